#pragma once
// Fixtures of the certification results tests: a floor whose habitable area and lighting
// are given, and an energy-type catalogue answering factors as the library writes them.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "results/VistaResultadosTB.h"

namespace pruebas {

// One floor whose habitable area and lighting (per m² of the building) are given.
class PlantaLuz : public Contenedor {
 public:
  PlantaLuz(double area, double objeto, double referencia)
      : Contenedor("P1"), area_(area), objeto_(objeto), referencia_(referencia) {
    tipo = 1;
  }
  double DameSuperficie() override { return area_; }
  double DameSuperficieHabitable() override { return area_; }
  void DameConsumoEspacios2(double& a, double& b) override { a = objeto_ * area_; b = referencia_ * area_; }

 private:
  double area_, objeto_, referencia_;
};

// An energy type answering its factors as the catalogue writes them (regional separator).
class TipoEnergiaPrueba : public ObjetoBase {
 public:
  TipoEnergiaPrueba(std::string n, std::map<std::string, std::string> f) : ObjetoBase(std::move(n)), factores(std::move(f)) {}
  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& p, std::string& v) override {
    if (auto it = factores.find(p); it != factores.end()) {
      v = it->second;
      ConfiguracionRegional::AjustaSeparadorDecimal(v);
    }
  }
  std::map<std::string, std::string> factores;
};

class CatalogoEnergias : public CatalogosCertificacion {
 public:
  Contenedor* DameSistemas() override { return nullptr; }
  Contenedor* DameDemandasACS() override { return nullptr; }
  ObjetoBase* DameTipoEnergia(const std::string& n) override {
    auto it = tipos.find(n);
    return it == tipos.end() ? nullptr : it->second.get();
  }
  void anade(const std::string& n, const char* pPen, const char* cPen, const char* pIns = "9,999",
             const char* cIns = "9,999") {
    tipos[n] = std::make_unique<TipoEnergiaPrueba>(
        n, std::map<std::string, std::string>{{"conversionEnergiaPrimariaPen", pPen},
                                              {"conversionEmisionesCO2Pen", cPen},
                                              {"conversionEnergiaPrimariaIns", pIns},
                                              {"conversionEmisionesCO2Ins", cIns}});
  }
  std::map<std::string, std::unique_ptr<ObjetoBase>> tipos;
};

}  // namespace pruebas

#pragma once
// What the system tests share beyond the equipment's: a locality catalogue whose
// localities carry a chosen solar zone and mean temperature, the building of the run
// with floors and spaces, empty demand and carrier catalogues, and XML as text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "AnoSolarPrueba.h"
#include "EntornoEquipos.h"
#include "core/Directorios.h"
#include "core/Version.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "site/Ciudad.h"
#include "systems/bdTipoEnergia.h"
#include "systems/equipment/Equipos.h"
#include "systems/bddemandaACS.h"

namespace pruebassistemas {

// A floor whose habitable area is given.
class PlantaPrueba : public Planta {
 public:
  PlantaPrueba(std::string n, double area) : Planta(std::move(n)), area_(area) {}
  double DameSuperficieHabitable() override { return area_; }

 private:
  double area_;
};

// An equipment of any kind code that writes an empty element of its own, first or last
// under the parent, named as the equipment's simulator elements are.
class EquipoPrueba : public Equipos {
 public:
  EquipoPrueba(std::string n, std::uint8_t tipoEquipo, std::string etiqueta, bool primero = true,
               std::string marca = {})
      : Equipos(std::move(n)), primero_(primero), marca_(std::move(marca)) {
    tipo = tipoEquipo;
    grupo = std::move(etiqueta);
  }
  void EscribeXMLNodo(pugi::xml_node& padre, bool simulador) override {
    pugi::xml_node e = primero_ ? padre.prepend_child("EQ") : padre.append_child("EQ");
    e.append_attribute("nombre").set_value(((simulador ? "EQ_" : "") + nombre + marca_).c_str());
  }
  // What a constant-efficiency equipment answers for its two flags.
  void DamePropiedad(const std::string& clave, std::string& valor) override {
    if (clave == "daCal") valor = daCal;
    if (clave == "daRef") valor = daRef;
  }
  std::string daCal = "True", daRef = "True";

 private:
  bool primero_;
  std::string marca_;
};

inline std::string texto(const pugi::xml_node& n) {
  std::ostringstream s;
  n.print(s, "", pugi::format_raw);
  return s.str();
}

class EntornoSistemas : public pruebasequipos::Entorno {
 protected:
  void SetUp() override {
    pruebasequipos::Entorno::SetUp();
    dir_ = std::filesystem::path(SUITE_TEST_WORK) / "sistemas";
    std::filesystem::create_directories(dir_ / "clima");
    std::ofstream(dir_ / "config.ini") << "MET = \"clima\\\"\r\nLIB = \"lib\\\"\r\n";
    // Localities "Zona0" to "Zona6" on the climate files "solar0.bin" to "solar6.bin"
    // (none there until a test writes them: AnosSolares) and a mean temperature of 10 + n.
    for (int zona = 0; zona <= 6; ++zona)
      std::filesystem::remove(dir_ / "clima" / ("solar" + std::to_string(zona) + ".bin"));
    std::ofstream f(dir_ / "clima" / "Localidades", std::ios::binary);
    f << "7\n";
    for (int zona = 0; zona <= 6; ++zona) {
      f << "Zona" << zona << ",solar" << zona << ".bin,40,-3,600,15,111100000011,000001110000,9,10,P,D3," << zona << ","
        << 10 + zona;
      for (int c = 15; c <= 38; ++c) f << "," << c;
      f << "\n";
    }
    f.close();
    Ciudad::BorraLocalidades();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_.string());
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    Edificio::Libera();
  }
  // The climate years of "Zona1" to "Zona5": a mean daily irradiation inside the
  // thresholds of solar zone n; "Zona0" and "Zona6" keep no readable year.
  void AnosSolares() {
    const double irradiacion[5] = {3.5, 4.0, 4.4, 4.8, 5.5};
    for (int zona = 1; zona <= 5; ++zona)
      prueba::EscribeAnoSolar((dir_ / "clima" / ("solar" + std::to_string(zona) + ".bin")).string(),
                              irradiacion[zona - 1]);
  }
  void TearDown() override {
    if (bddemandaACS* d = bddemandaACS::DameInstancia(3)) d->Libera();
    if (bdTipoEnergia* t = bdTipoEnergia::DameInstancia(0)) t->Libera();
    Edificio::Libera();
    Ciudad::BorraLocalidades();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
    pruebasequipos::Entorno::TearDown();
  }
  // "" leaves the project without a locality.
  static void localidad(const std::string& nombre) { Ciudad::DameInstancia()->AsignaValorCadena("Ciudad", nombre); }
  // The building of the run, of that type, with one floor of that habitable area.
  static PlantaPrueba* edificio(const std::string& tipo, double area, int multiplicador = 1) {
    Edificio* e = Edificio::DameInstancia("Edificio");
    e->PonPropiedad("Tipo edificio", tipo);
    auto* p = new PlantaPrueba("P01", area);
    p->PonPropiedad("Multiplicador", std::to_string(multiplicador));
    e->AnadeHijo(p);
    return p;
  }
  static Espacio* espacio(Planta* planta, const std::string& nombre, int repetidor = 1) {
    auto* s = new Espacio(nombre);
    s->PonPropiedad("Repetidor", std::to_string(repetidor));
    planta->AnadeHijo(s);
    return s;
  }

  std::filesystem::path dir_;
};

}  // namespace pruebassistemas

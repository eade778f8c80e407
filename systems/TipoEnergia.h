#pragma once
// An energy carrier: its price and its primary-energy and CO2 conversion factors, once
// for peninsular sites (Pen) and once for the others (Ins). Carriers come only from the
// systems library; they are no part of the project.
#include <cstdint>
#include <string>

#include "core/Contenedor.h"
#include "systems/ElementoXML.h"

class TipoEnergia : public Contenedor, public ElementoXML {
 public:
  static constexpr std::uint8_t kTipo = 92;

  explicit TipoEnergia(std::string nombre);

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  // The six field names, "0.000" with the regional separator; any other leaves valor.
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  // The six field names, and "precioEnergia", "conversionEnergiaPrimaria" and
  // "conversionEmisionesCO2" for both of a pair.
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  // The element "TipoEnergia", first under padre, with the Pen values when peninsular,
  // else the Ins values.
  void EscribeXMLElemento(pugi::xml_node& padre, bool peninsular) override;

  float precioEnergiaPen = 1.0f;
  float conversionEnergiaPrimariaPen = 1.0f;
  float conversionEmisionesCO2Pen = 1.0f;
  float precioEnergiaIns = 1.0f;
  float conversionEnergiaPrimariaIns = 1.0f;
  float conversionEmisionesCO2Ins = 1.0f;

 private:
  float* Campo(const std::string& clave);
};

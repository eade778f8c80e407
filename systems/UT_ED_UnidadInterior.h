#pragma once
// The indoor unit of a direct-expansion system: its nominal capacities, supply and
// outdoor air flows and thermostat band; it heats and cools by its own capacities.
#include "systems/UnidadesTerminales.h"

class UT_ED_UnidadInterior : public UnidadesTerminales {
 public:
  static constexpr std::uint8_t kTipo = 'Y';
  explicit UT_ED_UnidadInterior(std::string nombre);

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  // Bounds and defaults that name a field take its value at the call.
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  bool TieneCalefaccion() override { return capCalNom != 0.0f; }
  bool TieneRefrigeracion() override { return capTotRefNom != 0.0f; }
  void EscribeXMLElemento(pugi::xml_node& padre, bool prefijo) override;
  // The band width is read back as well: a reopened project keeps it.
  void LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento);
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using UnidadesTerminales::ImprimePropiedadesPDF;
  void ImprimePropiedadesPDF(InformeSistemas& documento) override;

  float capTotRefNom = 4.0f;
  float capSenRefNom;
  float capCalNom = 4.0f;
  float vImpulsionNom;
  float vVentilacion = 0.0f;
  float dtTermostato = 1.0f;

 protected:
  void DameTextoCopia(const std::string& clave, std::string& texto) override;

 private:
  float* Real(const std::string& clave);
};

#pragma once
// The electric single-zone heater: nominal capacity, nominal consumption (the capacity
// unless told otherwise), the thermostat's temperature difference and one
// correction-factor role, consumption against part load. Its energy carrier is always
// electricity and has no key.
#include "systems/equipment/Equipos.h"

class EQ_CalefaccionElectrica : public Equipos {
 public:
  static constexpr std::uint8_t kTipo = 76;

  explicit EQ_CalefaccionElectrica(std::string nombre);

  using Equipos::DamePropiedad;
  using Equipos::ImprimePropiedadesPDF;
  using Equipos::LeeTablaEquipo;
  using Equipos::PonPropiedad;

  const char* ElementoXML() const override { return "EQ_CalefaccionElectrica"; }
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void EscribeXMLNodo(pugi::xml_node& padre, bool simulador) override;
  void ImprimePropiedadesPDF(InformeSistemas& informe) override;
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo);

  float capNom = 4.0f;
  float conNom = 4.0f;
  float dtTermostato = 1.0f;
  std::string tipoEnergia = "Electricidad";

 protected:
  std::vector<Real> Reales() override;
  std::span<const char* const> Roles() override;
};

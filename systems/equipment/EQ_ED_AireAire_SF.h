#pragma once
// The direct-expansion air-to-air unit that only cools: nominal total and sensible
// capacities, consumption, supply air flow, thermostat difference and five
// correction-factor roles. Its energy carrier is always electricity and has no key.
#include "systems/equipment/Equipos.h"

class EQ_ED_AireAire_SF : public Equipos {
 public:
  static constexpr std::uint8_t kTipo = 74;

  explicit EQ_ED_AireAire_SF(std::string nombre);

  using Equipos::DamePropiedad;
  using Equipos::ImprimePropiedadesPDF;
  using Equipos::LeeTablaEquipo;
  using Equipos::PonPropiedad;

  const char* ElementoXML() const override { return "EQ_ED_AireAire_SF"; }
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void EscribeXMLNodo(pugi::xml_node& padre, bool simulador) override;
  void ImprimePropiedadesPDF(InformeSistemas& informe) override;
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo);

  float capTotRefNom = 4.0f;
  float capSenRefNom = Derivado(4.0f, 0.65L);
  float conRefNom = Derivado(4.0f, 0.4L);
  float vImpulsionNom = Derivado(4.0f, 300);
  float dtTermostato = 1.0f;
  std::string tipoEnergia = "Electricidad";

 protected:
  std::vector<Real> Reales() override;
  std::span<const char* const> Roles() override;
};

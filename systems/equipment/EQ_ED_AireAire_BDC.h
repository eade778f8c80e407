#pragma once
// The direct-expansion air-to-air heat pump, which cools and heats: nominal total and
// sensible cooling capacities, heating capacity, consumptions in cooling and heating,
// supply air flow, thermostat difference and eight correction-factor roles. Its energy
// carrier is always electricity and has no key.
#include "systems/equipment/Equipos.h"

class EQ_ED_AireAire_BDC : public Equipos {
 public:
  static constexpr std::uint8_t kTipo = 72;

  explicit EQ_ED_AireAire_BDC(std::string nombre);

  using Equipos::DamePropiedad;
  using Equipos::ImprimePropiedadesPDF;
  using Equipos::LeeTablaEquipo;
  using Equipos::PonPropiedad;

  const char* ElementoXML() const override { return "EQ_ED_AireAire_BDC"; }
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void EscribeXMLNodo(pugi::xml_node& padre, bool simulador) override;
  void ImprimePropiedadesPDF(InformeSistemas& informe) override;
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo);

  // The values derived from the capacities, at creation and when a set falls back.
  static float SensiblePorDefecto(float capTot) { return Derivado(capTot, 0.65L); }
  static float ConsumoRefPorDefecto(float capTot) { return Derivado(capTot, 1 / 2.5L); }
  static float ConsumoCalPorDefecto(float capCal) { return Derivado(capCal, 1 / 2.8L); }
  static float CaudalPorDefecto(float capTot) { return Derivado(capTot, 300); }

  float capTotRefNom = 4.0f;
  float capSenRefNom = SensiblePorDefecto(4.0f);
  float conRefNom = ConsumoRefPorDefecto(4.0f);
  float capCalNom = 4.0f;
  float conCalNom = ConsumoCalPorDefecto(4.0f);
  float vImpulsionNom = CaudalPorDefecto(4.0f);
  float dtTermostato = 1.0f;
  std::string tipoEnergia = "Electricidad";

 protected:
  std::vector<Real> Reales() override;
  std::span<const char* const> Roles() override;
};

#pragma once
// The outdoor unit of a direct-expansion system: nominal total and sensible cooling and
// heating capacities, the electric consumption at each, and eight correction-factor roles. It
// holds no link to indoor units or systems; a system names it among its equipment. Its
// energy carrier is always electricity and has no key.
#include "systems/equipment/Equipos.h"

class EQ_ED_UnidadExterior : public Equipos {
 public:
  static constexpr std::uint8_t kTipo = 78;

  explicit EQ_ED_UnidadExterior(std::string nombre);

  using Equipos::DamePropiedad;
  using Equipos::ImprimePropiedadesPDF;
  using Equipos::LeeTablaEquipo;
  using Equipos::PonPropiedad;

  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void EscribeXMLNodo(pugi::xml_node& padre, bool simulador) override;
  void ImprimePropiedadesPDF(InformeSistemas& informe) override;
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo);

  float capTotRefNom = 4.0f;
  // The sensible rating the simulator cools with, as the family's other direct-expansion
  // units carry it: without it one machine would be rated sensible at its total.
  float capSenRefNom = Derivado(4.0f, 0.65L);
  float conRefNom = Derivado(4.0f, 0.4L);
  float capCalNom = 4.0f;
  float conCalNom = Derivado(4.0f, 1 / 2.8L);
  std::string tipoEnergia = "Electricidad";

 protected:
  std::vector<Real> Reales() override;
  std::span<const char* const> Roles() override;
};

#pragma once
// The outdoor unit of a direct-expansion system: nominal total and sensible cooling and
// heating capacities, the electric consumption at each, and eight correction-factor roles. It
// holds no link to indoor units or systems; a system names it among its equipment. Its
// energy carrier is always electricity and has no key.
#include <cmath>
#include <limits>

#include "systems/equipment/Equipos.h"

class EQ_ED_UnidadExterior : public Equipos {
 public:
  static constexpr std::uint8_t kTipo = 78;

  explicit EQ_ED_UnidadExterior(std::string nombre);

  using Equipos::DamePropiedad;
  using Equipos::ImprimePropiedadesPDF;
  using Equipos::LeeTablaEquipo;
  using Equipos::PonPropiedad;

  const char* ElementoXML() const override { return "EQ_ED_UnidadExterior"; }
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void EscribeXMLNodo(pugi::xml_node& padre, bool simulador) override;
  void ImprimePropiedadesPDF(InformeSistemas& informe) override;
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo);

  float capTotRefNom = 4.0f;
  // The nominal sensible cooling capacity the simulator cools with. Not a number while
  // not given (an empty text, a file without it): the simulator then takes its indoor
  // units' sensible share of its total, never its total, and the files stay as they were.
  float capSenRefNom = std::numeric_limits<float>::quiet_NaN();
  bool TieneCapacidadSensible() const { return !std::isnan(capSenRefNom); }
  float conRefNom = Derivado(4.0f, 0.4L);
  float capCalNom = 4.0f;
  float conCalNom = Derivado(4.0f, 1 / 2.8L);
  std::string tipoEnergia = "Electricidad";

 protected:
  void DameTextoCopia(const std::string& clave, std::string& texto) override;
  std::vector<Real> Reales() override;
  std::span<const char* const> Roles() override;
};

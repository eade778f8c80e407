#pragma once
// The boiler, electric or fuel-fired: nominal capacity (kW), nominal efficiency, energy
// carrier and four correction-factor roles.
#include "systems/equipment/Equipos.h"

class EQ_Caldera : public Equipos {
 public:
  static constexpr std::uint8_t kTipo = 71;

  explicit EQ_Caldera(std::string nombre);

  using Equipos::DamePropiedad;
  using Equipos::ImprimePropiedadesPDF;
  using Equipos::LeeTablaEquipo;
  using Equipos::PonPropiedad;

  const char* ElementoXML() const override { return "EQ_Caldera"; }
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void EscribeXMLNodo(pugi::xml_node& padre, bool simulador) override;
  void EscribeXMLSistema(pugi::xml_node&) override {}
  void ImprimePropiedadesPDF(InformeSistemas& informe) override;
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  // Fills the object from its element of a project file or the library.
  void LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo);

  std::string tipoEnergia = "Electricidad";
  float capNom = 11.0f;
  float renNom = 0.92f;

 protected:
  void DameTextoCopia(const std::string& clave, std::string& texto) override;
  std::span<const char* const> Roles() override;
};

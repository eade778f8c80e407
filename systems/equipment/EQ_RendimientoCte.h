#pragma once
// A heat and/or cold generator described only by one constant efficiency and one energy
// carrier per service. The systems window gives it to the spaces the user's systems
// leave without heating or cooling, and to the reference building.
#include "systems/equipment/Equipos.h"

class EQ_RendimientoCte : public Equipos {
 public:
  static constexpr std::uint8_t kTipo = 75;

  explicit EQ_RendimientoCte(std::string nombre);

  using Equipos::DamePropiedad;
  using Equipos::ImprimeEquipoPDF;
  using Equipos::ImprimePropiedadesPDF;
  using Equipos::LeeTablaEquipo;
  using Equipos::PonPropiedad;

  const char* ElementoXML() const override { return "EQ_RendimientoCte"; }
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void EscribeXMLNodo(pugi::xml_node& padre, bool simulador) override;
  void ImprimePropiedadesPDF(InformeSistemas& informe) override;
  // Its entry in the report's constant-efficiency chapter, on a page of its own.
  void ImprimeEquipoPDF(InformeSistemas& informe) override;
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo);

  bool daCal = true;
  bool daRef = true;
  float renCal = 0.9f;
  float renRef = 2.5f;
  std::string tipoEnergiaRef = "Electricidad";
  std::string tipoEnergiaCal = "Gasoleo";
  float demandaMinLimCal = 0;
  float demandaMinLimRef = 0;

 protected:
  void DameTextoCopia(const std::string& clave, std::string& texto) override;
};

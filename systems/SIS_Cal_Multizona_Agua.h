#pragma once
// The multizone hot-water heating system: generators (lEquipos), an optional storage
// tank and hot-water emitters in the zones it heats (lZonas). It heats only and gives
// no ventilation air.
#include <cstdint>
#include <string>

#include "systems/SistemaBase.h"

class SIS_Cal_Multizona_Agua : public SistemaBase {
 public:
  static constexpr std::uint8_t kTipo = 'P';

  explicit SIS_Cal_Multizona_Agua(std::string nombre);
  ~SIS_Cal_Multizona_Agua() override;

  ListaCadenas* ListaUnidadesTerminales() override { return &lUnidadesTerminales; }
  void AnadeUnidadTerminal(const std::string& unidad) { lUnidadesTerminales.push_back(unidad); }

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  // "tipoControl" and "zonaControl" are accepted and ignored.
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  // An unknown key leaves valor as it was.
  void DamePropiedad(const std::string& clave, std::string& valor) override;

  std::string DameUnidadTerminal(int i) override { return lUnidadesTerminales.at(static_cast<size_t>(i)); }
  int DameNumeroUnidadesTerminales() override { return static_cast<int>(lUnidadesTerminales.size()); }
  // Empty for a unit the project's catalogue does not hold.
  std::string DameZonaUnidadTerminal(int i) override;
  float DameCaudalVentilacion() override { return 0.0f; }

  void EscribeXML(pugi::xml_node& padre) override;
  void LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento);
  void EscribeXMLSistema(pugi::xml_node& padre) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using SistemaBase::ImprimePropiedadesPDF;
  void ImprimePropiedadesPDF(InformeSistemas& documento) override;

  int multiplicador = 1;
  float tImpulsion = 80.0f;
  ListaCadenas lUnidadesTerminales;
  std::string Equipo = "Sin definir";
  std::string EquipoAcumulador = "ninguno";
};

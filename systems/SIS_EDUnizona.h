#pragma once
// The single-zone system: one equipment conditions one space and gives it an outdoor
// air flow. Whether the space counts as heated, cooled or both follows from the kind
// of the equipment.
#include <cstdint>
#include <string>

#include "systems/SistemaBase.h"

class SIS_EDUnizona : public SistemaBase {
 public:
  static constexpr std::uint8_t kTipo = 'O';

  explicit SIS_EDUnizona(std::string nombre);
  ~SIS_EDUnizona() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  // "Zona" and "equipo" (lower case) also make lZonas / lEquipos hold just that name.
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  // An unknown key leaves valor as it was.
  void DamePropiedad(const std::string& clave, std::string& valor) override;

  float DameCaudalVentilacion() override { return vVentilacion; }
  // Marks the served space heated and/or cooled by the equipment's kind and adds the
  // flow to it; a space no floor holds gets nothing.
  void AsignaSistemaAZona() override;

  void EscribeXML(pugi::xml_node& padre) override;
  void LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento);
  void EscribeXMLSistema(pugi::xml_node& padre) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using SistemaBase::ImprimePropiedadesPDF;
  void ImprimePropiedadesPDF(InformeSistemas& documento) override;

  // The heating and cooling marks an equipment gives its zone; none for null.
  static void MarcasEquipo(ObjetoBase* equipo, bool& calefaccion, bool& refrigeracion);

  int multiplicador = 1;
  float vVentilacion = 0.0f;
  std::string Zona = "No definida";
  std::string Equipo = "No definida";
};

#pragma once
// The multizone ducted system: one equipment supplies air through ducts to air-supply
// outlets in several zones, one of them the control zone. Its outdoor air flow is shared
// among its zones in proportion to the nominal supply flows of the outlets in each.
#include <cstdint>
#include <string>
#include <vector>

#include "systems/SistemaBase.h"

class SIS_Multizona_CD : public SistemaBase {
 public:
  static constexpr std::uint8_t kTipo = 'R';

  explicit SIS_Multizona_CD(std::string nombre);
  ~SIS_Multizona_CD() override;

  ListaCadenas* ListaUnidadesTerminales() override { return &lUnidadesTerminales; }
  void AnadeUnidadTerminal(const std::string& unidad) { lUnidadesTerminales.push_back(unidad); }

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  // An unknown key gives an empty text.
  void DamePropiedad(const std::string& clave, std::string& valor) override;

  // The units are looked up in the project's catalogue on every call; a unit it does
  // not hold serves no zone and supplies nothing.
  std::string DameUnidadTerminal(int i) override { return lUnidadesTerminales.at(static_cast<size_t>(i)); }
  int DameNumeroUnidadesTerminales() override { return static_cast<int>(lUnidadesTerminales.size()); }
  std::string DameZonaUnidadTerminal(int i) override;
  // vVentilacion x caudalZona / caudalTotal; 0 when the total is 0.
  float DameCaudalVentilacionZona(float caudalZona, float caudalTotal) override;
  // Each unit counts with its "vImpulsionNom" text (one decimal) read back.
  float DameCaudalImpulsionTotal() override;
  float DameCaudalImpulsionZona(const std::string& zona) override;
  float DameCaudalImpulsionUnidad(int i) override;
  int DameNumeroUnidadesZona(const std::string& zona) override;

  void EscribeXML(pugi::xml_node& padre) override;
  void LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento);
  // Outside a tertiary building the element carries a zero outdoor flow; the system
  // keeps its own.
  void EscribeXMLSistema(pugi::xml_node& padre) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using SistemaBase::ImprimePropiedadesPDF;
  void ImprimePropiedadesPDF(InformeSistemas& documento) override;

  int multiplicador = 1;
  float vVentilacion = 0.0f;
  std::string zonaControl = "Sin Definir";
  ListaCadenas lUnidadesTerminales;
  std::string Equipo = "Sin Definir";

 protected:
  // What the twin with return air, free cooling and heat recovery names differently.
  struct Variante {
    std::uint8_t tipo;
    const char* etiqueta;
    const char* ambito;
    const char* elemento;
    const char* tabla;
    const char* tablaZonas;
    const char* tablaEquipos;
  };
  SIS_Multizona_CD(std::string nombre, const Variante& variante);

  // The unit's nominal supply flow as its getter shows it; 0 for a unit the project
  // does not hold.
  static float CaudalImpulsion(const std::string& unidad);
  // The twin's own values after the outdoor flow: their keys (also their element
  // names) and texts, reals in the general form or, for the database, "0.00000".
  struct Propio {
    const char* clave;
    std::string texto;
  };
  virtual std::vector<Propio> Propios(bool baseDatos) const;
  // The element under padre, and inside it the equipment named by Equipo and the units
  // (their writers place their own elements).
  pugi::xml_node EscribeElementoSistema(pugi::xml_node& padre, const std::string& nombreElemento);
  void EscribeEquipoYUnidades(pugi::xml_node& elemento);
  // "Nombre", "Tipo", the equipment and the units.
  void FilasCabecera(InformeSistemas& documento);

  Variante variante_;
};

#pragma once
// The multizone direct-expansion (multi-split) system: one outdoor equipment and indoor
// units, each heating, cooling and ventilating the zone it names. The zone assignment
// asks it unit by unit.
#include <cstdint>
#include <string>

#include "systems/SistemaBase.h"

class UnidadesTerminales;

class SIS_Multizona_ED : public SistemaBase {
 public:
  static constexpr std::uint8_t kTipo = 'Q';

  explicit SIS_Multizona_ED(std::string nombre);
  ~SIS_Multizona_ED() override;

  ListaCadenas* ListaUnidadesTerminales() override { return &lUnidadesTerminales; }
  void AnadeUnidadTerminal(const std::string& unidad) { lUnidadesTerminales.push_back(unidad); }

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  // An unknown key leaves valor as it was.
  void DamePropiedad(const std::string& clave, std::string& valor) override;

  // A unit the project's catalogue does not hold: empty zone, false, false and 0.
  std::string DameUnidadTerminal(int i) override { return lUnidadesTerminales.at(static_cast<size_t>(i)); }
  int DameNumeroUnidadesTerminales() override { return static_cast<int>(lUnidadesTerminales.size()); }
  std::string DameZonaUnidadTerminal(int i) override;
  bool TieneCalefaccionUnidad(int i) override;
  bool TieneRefrigeracionUnidad(int i) override;
  // The unit's "vVentilacion" text (one decimal) read back as a number.
  float DameCaudalVentilacionUnidad(int i) override;

  void EscribeXML(pugi::xml_node& padre) override;
  void LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento);
  void EscribeXMLSistema(pugi::xml_node& padre) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using SistemaBase::ImprimePropiedadesPDF;
  void ImprimePropiedadesPDF(InformeSistemas& documento) override;

  int multiplicador = 1;
  ListaCadenas lUnidadesTerminales;
  std::string Equipo = "Sin Definir";

 protected:
  // What the twin with heat recovery changes.
  struct Variante {
    std::uint8_t tipo;
    const char* etiqueta;
    const char* ambito;
    const char* elemento;
    const char* tabla;
    const char* prefijo;
    float maximoVentilacion;
  };
  SIS_Multizona_ED(std::string nombre, const Variante& variante);
  UnidadesTerminales* Unidad(int i);
  // The twin's own columns and rows.
  virtual void AnadeColumnas(std::vector<std::string>& columnas, std::vector<std::string>& valores);
  void FilasComunes(InformeSistemas& documento);

  Variante variante_;
};

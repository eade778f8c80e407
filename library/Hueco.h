#pragma once
#include <utility>
#include <vector>
// An opening of the library: the glazing and the frame a window or door is built of,
// the frame's share of the area, the air permeability and whether it is a door. It
// finds its glazing and frame by name in the catalogues of its own list kind.
#include <string>

#include "core/ObjetoBase.h"

class TablaInforme;

class Hueco : public ObjetoBase {
 public:
  // Letters with accents and "ñ" too, as every library element (formatolibreria::nombreValido).
  bool NombreValido(const std::string& nombrePropuesto) override;
  static constexpr int kTipo = 16;

  explicit Hueco(std::string nombre);
  ~Hueco() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  using ObjetoBase::ImprimeElementoPDF;
  using ObjetoBase::ImprimePropiedadesPDF;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, bool& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, bool valor) override;

  void LeeBDL(LeerBDL& lector) override;
  void LeeLibreria(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLLibreria(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  void EscribeXML(pugi::xml_node& nodo) override;
  void ImprimePropiedadesPDF(DocumentoPDF& documento) override;
  // The opening's rows of the report.
  void ImprimePropiedadesPDF(TablaInforme& tabla);
  void Copia(ObjetoBase* origen) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void ImprimeElementoPDF(ListaCadenas& celdas) override;
  void DameFilaMarco(ListaCadenas& celdas) override;
  void DameFilaAcristalamiento(ListaCadenas& celdas) override;
  void PonCatalogosHueco(Contenedor* marcos, Contenedor* acristalamientos) override;
  bool UsaElementoLibreria(const std::string& nombreElemento) override;

  // Adds the named frame and glazing to the catalogues of the opening's kind when they
  // lack them, with the values of the like-named elements of the opening's catalogues.
  void CompletaAcristalamientoYMarco(const std::string& nombreMarco, const std::string& nombreAcristalamiento);
  // Records in the check log whether a used opening names its glazing and frame.
  void CompruebaDefinicion();
  // U in W/(m2K) and the solar factor from the glazing and frame of the opening's kind;
  // false, with nothing computed, when either of them cannot be found.
  bool CalculaTransmitancias(float& u, float& factor);
  // True when the opening's glazing, found by full name in the program's glazings, may
  // not be changed.
  bool VidrioNoModificable();

  // The opening's glazing and frame that its own list kind's catalogues lack, as pairs of
  // the file key and the name ("Ninguno", an empty name and "Otro" name nothing there).
  std::vector<std::pair<std::string, std::string>> ElementosNoEncontrados() const;

 private:
  void PonNombre(const std::string& texto);
  // The list kind of the catalogue holding the opening; -1 outside a catalogue.
  int TipoLista() const;
  Contenedor* AcristalamientosPropios() const;
  Contenedor* MarcosPropios() const;
  // The companions while they live, otherwise those of the own kind.
  Contenedor* CatalogoAcristalamientos();
  Contenedor* CatalogoMarcos();
  // By name first, then by full name.
  static ObjetoBase* Busca(Contenedor* catalogo, const std::string& nombreBuscado);

  Contenedor* catalogoAcristalamientos = nullptr;  // not owned
  Contenedor* catalogoMarcos = nullptr;            // not owned
  int estadoNombre = estadovalor::kPorDefecto;
  std::string gVidrios = "Ninguno";
  int estadoGVidrios = estadovalor::kPorDefecto;
  std::string acristalamiento = "Ninguno";
  int estadoAcristalamiento = estadovalor::kPorDefecto;
  float factorSolar = 0.85f;
  int estadoFactorSolar = estadovalor::kPorDefecto;
  float factorSolarVerano = 0;
  float conductanciaA = 5.6f;
  int estadoConductanciaA = estadovalor::kPorDefecto;
  std::string gMarcos = "Ninguno";
  int estadoGMarcos = estadovalor::kPorDefecto;
  std::string marco = "Ninguno";
  int estadoMarco = estadovalor::kPorDefecto;
  float conductanciaM = 0.6f;
  int estadoConductanciaM = estadovalor::kPorDefecto;
  float absortividad = 0.9f;
  int estadoAbsortividad = estadovalor::kPorDefecto;
  float porcentaje = 10.0f;
  int estadoPorcentaje = estadovalor::kPorDefecto;
  float permeabilidad = 50.0f;
  int estadoPermeabilidad = estadovalor::kPorDefecto;
  bool esPuerta = false;
  ListaCadenas capacidades;  // additional capacities
  int estadoCapacidades = estadovalor::kPorDefecto;
  int estadoGrupo = estadovalor::kPorDefecto;
  int estadoNombreCompleto = estadovalor::kPorDefecto;
};

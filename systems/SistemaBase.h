#pragma once
// Base of every heating, cooling and hot-water system: the names of the zones (spaces)
// it serves and of its equipment, the two mirrored equipment names, its scope of use,
// and the queries the zone assignment asks before a calculation. Systems refer to
// zones, equipment, terminal units and demands by name only.
//
// Texts are UTF-8 as the system-definition XML holds them. The type label, printed as
// "Tipo", is kept in the root's group text, as the equipment keep theirs.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "systems/equipment/EquiposDeSistema.h"

class InformeSistemas;
class UnidadesTerminales;

class SistemaBase : public Contenedor, public EquiposDeSistema {
 public:
  explicit SistemaBase(std::string nombre);
  ~SistemaBase() override;

  // ---- Lists. Indices outside a list throw std::out_of_range.
  const ListaCadenas& DameListaZonas() const { return lZonas; }
  int DameNumeroZonas() const { return static_cast<int>(lZonas.size()); }
  std::string DameZona(int i) const { return lZonas.at(static_cast<size_t>(i)); }
  void AnadeZona(const std::string& zona) { lZonas.push_back(zona); }
  void BorraZonas() { lZonas.clear(); }
  int DameNumeroEquipos() override { return static_cast<int>(lEquipos.size()); }
  std::string DameEquipo(int i) override { return lEquipos.at(static_cast<size_t>(i)); }
  void AnadeEquipo(const std::string& equipo) { lEquipos.push_back(equipo); }
  void BorraEquipos() { lEquipos.clear(); }
  std::string DameEquipoAcumulador() const { return EquipoAcumuladorS; }
  std::string DameAcumulador() override { return EquipoAcumuladorS; }

  // The system's own name lists of terminal units and of hot-water demands, for the
  // panel to rebuild; null for a kind that has none.
  virtual ListaCadenas* ListaUnidadesTerminales() { return nullptr; }
  virtual ListaCadenas* ListaDemandasACS() { return nullptr; }

  // ---- Queries of the zone assignment; the bodies here answer for a system without
  // terminal units.
  virtual std::string DameUnidadTerminal(int i);
  virtual int DameNumeroUnidadesTerminales();
  virtual std::string DameZonaUnidadTerminal(int i);
  virtual bool TieneCalefaccionUnidad(int i);
  virtual bool TieneRefrigeracionUnidad(int i);
  virtual float DameCaudalVentilacionUnidad(int i);
  virtual float DameCaudalVentilacion();
  virtual float DameCaudalVentilacionZona(float caudalZona, float caudalTotal);
  virtual void AsignaSistemaAZona();
  virtual float DameCaudalImpulsionTotal();
  virtual float DameCaudalImpulsionZona(const std::string& zona);
  virtual float DameCaudalImpulsionUnidad(int i);
  virtual int DameNumeroUnidadesZona(const std::string& zona);
  virtual void PonListaZonas(ListaCadenas lista);

  // Systems take no part in the building description, the library files or the
  // certification export.
  void LeeBDL(LeerBDL& lector) override;
  void LeeFicheroLibreria() override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2(std::ostream& salida) override;
  using ObjetoBase::ImprimeElementoPDF;
  void ImprimeElementoPDF(DocumentoPDF& documento) override;

  // The system's rows of the certification report's listing, and its summary row.
  using ObjetoBase::ImprimePropiedadesPDF;
  using ObjetoBase::ImprimeSistemaPDF;
  virtual void ImprimePropiedadesPDF(InformeSistemas& documento);
  virtual void ImprimeSistemaPDF(InformeSistemas& documento);

  // The element of that name among the catalogue's own (its name is none); null.
  static ObjetoBase* BuscaEn(Contenedor* catalogo, const std::string& nombreElemento);
  // The equipment of that name in the equipment catalogue of that kind.
  static ObjetoBase* BuscaEquipo(int tipoCatalogo, const std::string& nombreEquipo);

  // The terminal unit of that name in the project's unit catalogue; null when absent.
  static UnidadesTerminales* UnidadDelProyecto(const std::string& unidad);
  // Its zone; empty when the catalogue does not hold it.
  static std::string ZonaDeUnidad(const std::string& unidad);

  // How many times the building repeats the space of that name: its "Repetidor" times
  // its floor's "Multiplicador"; 1 when the building has no element of that name.
  static int RepeticionesZona(const std::string& zona);

  // The first comma of a number text becomes a point.
  static std::string CambiaComaPorPunto(const std::string& texto);

 protected:
  // ---- Shared pieces of the kinds' writers.
  // A child element holding the text at that position, or last when padre has fewer
  // children.
  static void InsertaTexto(pugi::xml_node padre, int posicion, const char* etiqueta, const std::string& texto);
  // Hands the text of each child of that name to PonPropiedad under the key.
  void LeePropiedad(const pugi::xml_node& elemento, const char* etiqueta, const std::string& clave);
  // The texts of the children (any name) of the wrapper element; none without it.
  static ListaCadenas LeeLista(const pugi::xml_node& elemento, const char* envoltorio);
  // A wrapper element with one child of that name per entry.
  static void EscribeLista(pugi::xml_node padre, const char* envoltorio, const char* etiqueta,
                           const ListaCadenas& lista);

  // The named object writes its simulator element under padre with its prefix; nothing
  // for a name no catalogue holds (null) or an object without an element.
  static void EscribeElemento(ObjetoBase* objeto, pugi::xml_node& padre);

  // A main row of the kind's table: its own columns and then EquipoS, EquipoAcumuladorS,
  // Ambito, multiplicador and nombre. Every value is bound as text; the row's id.
  std::int64_t InsertaFilaPrincipal(BaseDatosSQLite& bd, const std::string& tabla, std::vector<std::string> columnas,
                                    std::vector<std::string> valores, int multiplicador);
  // The rows of the kind's child tables: list k gives table k one row per entry i with
  // idPadre, then entry i of list k and of every later list (empty past a list's end).
  struct ListaHija {
    std::string tabla;
    std::string columna;
    const ListaCadenas* lista;
  };
  static void InsertaFilasHijas(BaseDatosSQLite& bd, std::int64_t idPadre, const std::vector<ListaHija>& listas);

  // A label and value row of the listing: label "Black" 0.4, value "Normal" 0.6; small
  // rows are followed by a rule.
  static void Fila(InformeSistemas& documento, const std::string& etiqueta, const std::string& valor);
  // "Nombre unidad terminal" and "Zona asociada" for each unit.
  void FilasUnidades(InformeSistemas& documento);
  // The hot-water systems' summary row: name, solar share and minimum ("0.0").
  void FilaResumen(InformeSistemas& documento, float porcentaje, float minimo) const;
  static void FilaPequena(InformeSistemas& documento, const std::string& etiqueta, const std::string& valor);
  // "Nombre Equipo" and "Tipo Equipo" for each name of lEquipos, the type label taken
  // from the project's equipment catalogue (empty when it is not there).
  void FilasEquipos(InformeSistemas& documento, bool pequenas) const;

  ListaCadenas lZonas;
  ListaCadenas lEquipos;
  std::string EquipoS;
  std::string EquipoAcumuladorS;
  std::string Ambito;
};

/*
 * Provides what the system kinds share: neutral answers to the zone assignment's queries,
 * catalogue searches by name, and helpers for XML, SQLite and the PDF listing. Systems hold names,
 * not pointers, so each use searches the catalogue again and must cope with a name that is no
 * longer there. A derived kind overrides the queries it can answer and builds its writers from the
 * helpers. For the database, InsertaFilaPrincipal comes first, since InsertaFilasHijas needs the
 * id it returns.
 */
#include "systems/SistemaBase.h"

#include <pugixml.hpp>
#include <utility>

#include "core/BaseDatosSQLite.h"
#include "model/Edificio.h"
#include "site/ContribucionSolar.h"
#include "systems/ElementoXML.h"
#include "systems/InformeSistemas.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"
#include "systems/Catalogos.h"
#include "systems/UnidadesTerminales.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/equipment/Equipos.h"

SistemaBase::SistemaBase(std::string n) : Contenedor(std::move(n)) {}

SistemaBase::~SistemaBase() = default;

// These defaults ignore the index and do not throw, unlike overrides that read a list with at().
std::string SistemaBase::DameUnidadTerminal(int) { return std::string(); }
int SistemaBase::DameNumeroUnidadesTerminales() { return 0; }
std::string SistemaBase::DameZonaUnidadTerminal(int) { return std::string(); }
bool SistemaBase::TieneCalefaccionUnidad(int) { return false; }
bool SistemaBase::TieneRefrigeracionUnidad(int) { return false; }
float SistemaBase::DameCaudalVentilacionUnidad(int) { return 0.0f; }
float SistemaBase::DameCaudalVentilacion() { return 0.0f; }
float SistemaBase::DameCaudalVentilacionZona(float, float) { return 0.0f; }
void SistemaBase::AsignaSistemaAZona() {}
float SistemaBase::DameCaudalImpulsionTotal() { return 0.0f; }
float SistemaBase::DameCaudalImpulsionZona(const std::string&) { return 0.0f; }
float SistemaBase::DameCaudalImpulsionUnidad(int) { return 0.0f; }
int SistemaBase::DameNumeroUnidadesZona(const std::string&) { return 0; }
// Replaces the whole list, whereas AnadeZona appends to it.
void SistemaBase::PonListaZonas(ListaCadenas lista) { lZonas = std::move(lista); }

void SistemaBase::LeeBDL(LeerBDL&) {}
void SistemaBase::LeeFicheroLibreria() {}
void SistemaBase::EscribeBDL(std::ostream&) {}
void SistemaBase::EscribePD2(std::ostream&) {}
void SistemaBase::ImprimeElementoPDF(DocumentoPDF&) {}
void SistemaBase::ImprimePropiedadesPDF(InformeSistemas&) {}
void SistemaBase::ImprimeSistemaPDF(InformeSistemas&) {}

// A space with "Repetidor" 2 on a floor with "Multiplicador" 3 counts 6 times. A space without a
// parent counts only its own repetitions.
int SistemaBase::RepeticionesZona(const std::string& zona) {
  ObjetoBase* espacio = Edificio::DameInstancia("Edificio")->BuscaElemento(zona);
  int repetidor = 1, multiplicador = 1;
  if (!espacio) return 1;
  espacio->DamePropiedad("Repetidor", repetidor);
  if (ObjetoBase* planta = espacio->DamePadre()) planta->DamePropiedad("Multiplicador", multiplicador);
  return repetidor * multiplicador;
}

std::string SistemaBase::CambiaComaPorPunto(const std::string& texto) { return textosnumero::ComaAPunto(texto); }

void SistemaBase::InsertaTexto(pugi::xml_node padre, int posicion, const char* etiqueta, const std::string& texto) {
  pugi::xml_node antes = padre.first_child();
  // With children A and B, position 1 inserts before B, while position 5 runs off the end, leaves
  // antes null and appends. Nodes of every type count as positions, not just elements.
  for (int i = 0; i < posicion && antes; ++i) antes = antes.next_sibling();
  pugi::xml_node n = antes ? padre.insert_child_before(etiqueta, antes) : padre.append_child(etiqueta);
  n.text().set(texto.c_str());
}

void SistemaBase::LeePropiedad(const pugi::xml_node& elemento, const char* etiqueta, const std::string& clave) {
  std::string texto;
  // When TextoHijo reports no text, PonPropiedad is not called and the member keeps its value. The
  // call is virtual, so a derived kind receives its own keys.
  if (xmlsistemas::TextoHijo(elemento, etiqueta, texto)) PonPropiedad(clave, texto);
}

ListaCadenas SistemaBase::LeeLista(const pugi::xml_node& elemento, const char* envoltorio) {
  ListaCadenas textos;
  const pugi::xml_node lista = elemento.child(envoltorio);
  // A missing wrapper is a null pugixml node with no children, so the result is empty. Comments
  // and loose text are skipped, but an empty element still adds an empty string.
  for (pugi::xml_node hijo = lista.first_child(); hijo; hijo = hijo.next_sibling())
    if (hijo.type() == pugi::node_element) textos.emplace_back(hijo.child_value());
  return textos;
}

// Keeps the order and any repeated names; an empty list still leaves its wrapper element.
void SistemaBase::EscribeLista(pugi::xml_node padre, const char* envoltorio, const char* etiqueta,
                               const ListaCadenas& lista) {
  pugi::xml_node n = padre.append_child(envoltorio);  // a wrapper has no "nombre"
  for (const std::string& s : lista) xmlsistemas::AnadeValor(n, etiqueta, s);
}

// Compares the catalogue's direct children in order and returns the first match, so of two with
// the same name the later one is never found here. A null catalogue is accepted.
ObjetoBase* SistemaBase::BuscaEn(Contenedor* catalogo, const std::string& nombreElemento) {
  if (!catalogo) return nullptr;
  for (int i = 0; i < catalogo->NumeroHijos(); ++i)
    if (catalogo->DameHijo(i)->TieneNombre(nombreElemento)) return catalogo->DameHijo(i);
  return nullptr;
}

ObjetoBase* SistemaBase::BuscaEquipo(int tipoCatalogo, const std::string& nombreEquipo) {
  return BuscaEn(bdEquipos::DameInstancia(tipoCatalogo), nombreEquipo);
}

UnidadesTerminales* SistemaBase::UnidadDelProyecto(const std::string& unidad) {
  // The cast also gives null for an element of another type, so callers have one case to test.
  return dynamic_cast<UnidadesTerminales*>(BuscaEn(bdUnidadesTerminales::DameInstancia(catalogos::kPrograma), unidad));
}

std::string SistemaBase::ZonaDeUnidad(const std::string& unidad) {
  const UnidadesTerminales* u = UnidadDelProyecto(unidad);
  return u ? u->DameZona() : std::string();
}

void SistemaBase::EscribeElemento(ObjetoBase* objeto, pugi::xml_node& padre) {
  // Equipment is tested first, so an object that is both types is written by EscribeXMLNodo.
  // Casting null gives null in both tests, and nothing is written.
  if (auto* equipo = dynamic_cast<Equipos*>(objeto))
    equipo->EscribeXMLNodo(padre, true);
  else if (auto* elemento = dynamic_cast<ElementoXML*>(objeto))
    elemento->EscribeXMLElemento(padre, true);
}

// The vectors are taken by value because the shared columns are appended to them; the caller's own
// lists stay as they were.
std::int64_t SistemaBase::InsertaFilaPrincipal(BaseDatosSQLite& bd, const std::string& tabla,
                                               std::vector<std::string> columnas, std::vector<std::string> valores,
                                               int multiplicador) {
  for (const char* c : {"EquipoS", "EquipoAcumuladorS", "Ambito", "multiplicador", "nombre"}) columnas.emplace_back(c);
  // Must follow the order of the column names above, as name and value are matched by position
  // alone.
  for (std::string v : {EquipoS, EquipoAcumuladorS, Ambito, std::to_string(multiplicador), nombre.str()})
    valores.push_back(std::move(v));
  return bd.inserta(tabla, columnas, valores);
}

// With units {U1, U2}, zones {Z1} and equipment {E1}, the first table gets (id, U1, Z1, E1) and
// (id, U2, "", ""), the second (id, Z1, E1) and the third (id, E1). Entries share a row by index
// only, so a unit's row does not tell which zone it serves.
void SistemaBase::InsertaFilasHijas(BaseDatosSQLite& bd, std::int64_t idPadre, const std::vector<ListaHija>& listas) {
  for (size_t k = 0; k < listas.size(); ++k) {
    // SQL cannot bind table or column names, so they go through identificador; the values are
    // bound below.
    std::string sql = "INSERT INTO " + BaseDatosSQLite::identificador(listas[k].tabla) + " (" +
                      BaseDatosSQLite::identificador("idPadre");
    std::string marcas = "?";
    for (size_t j = k; j < listas.size(); ++j) {
      sql += ", " + BaseDatosSQLite::identificador(listas[j].columna);
      marcas += ", ?";
    }
    sql += ") VALUES (" + marcas + ")";
    // List k alone sets the number of rows: an empty one gives its table none, and later lists'
    // entries beyond its length do not appear in that table.
    for (size_t i = 0; i < listas[k].lista->size(); ++i) {
      SentenciaSQLite s = bd.prepara(sql);
      s.enlaza(1, idPadre);
      for (size_t j = k; j < listas.size(); ++j) {
        const ListaCadenas& l = *listas[j].lista;
        // SQLite counts parameters from 1 and idPadre takes the first, so list j = k binds at 2,
        // the next at 3, and so on.
        s.enlaza(static_cast<int>(j - k + 2), i < l.size() ? l[i] : std::string());
      }
      s.paso();
    }
  }
}

void SistemaBase::Fila(InformeSistemas& documento, const std::string& etiqueta, const std::string& valor) {
  documento.EscribeFilaTabla({etiqueta, valor}, {"0.4", "0.6"}, {"Black", "Normal"});
}

void SistemaBase::FilaPequena(InformeSistemas& documento, const std::string& etiqueta, const std::string& valor) {
  documento.EscribeFilaTablaPequena({etiqueta, valor}, {"0.4", "0.6"}, {"Black", "Normal"}, 1.0f);
  documento.DibujaLineaHorizontal();
}

void SistemaBase::FilasUnidades(InformeSistemas& documento) {
  // Count, name and zone come from virtual methods, so a kind that does not override the count
  // prints no rows.
  for (int i = 0; i < DameNumeroUnidadesTerminales(); ++i) {
    Fila(documento, "Nombre unidad terminal", DameUnidadTerminal(i));
    Fila(documento, "Zona asociada", DameZonaUnidadTerminal(i));
  }
}

void SistemaBase::FilaResumen(InformeSistemas& documento, float porcentaje, float minimo) const {
  documento.DibujaLineaHorizontal();
  documento.EscribeFilaTabla({nombre, textosnumero::Fijo(porcentaje, 1),
                              contribucionsolar::Minima() ? textosnumero::Fijo(minimo, 1)
                                                          : std::string(contribucionsolar::kNoDisponible)},
                             {"0.3", "0.35", "0.35"}, {"Entero", "", ""});
}

void SistemaBase::FilasEquipos(InformeSistemas& documento, bool pequenas) const {
  for (const std::string& e : lEquipos) {
    const ObjetoBase* equipo = BuscaEquipo(catalogos::kPrograma, e);
    // Equipment missing from the project's catalogue still gets both rows, the second with an
    // empty type.
    const std::string tipoEquipo = equipo ? equipo->grupo : std::string();
    if (pequenas) {
      FilaPequena(documento, "Nombre Equipo", e);
      FilaPequena(documento, "Tipo Equipo", tipoEquipo);
    } else {
      Fila(documento, "Nombre Equipo", e);
      Fila(documento, "Tipo Equipo", tipoEquipo);
    }
  }
}

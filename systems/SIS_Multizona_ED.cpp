/*
 * Stores a direct-expansion system as names of its equipment, indoor units and zones, and looks
 * the objects up in the catalogues when a query or writer needs them. What differs between this
 * kind and its twin comes from variante_, fixed at construction, and from the AnadeColumnas hook,
 * which the project XML writer, the reader and the SQL insert all call. The simulator XML takes
 * another path: it embeds the elements of the equipment and units themselves instead of listing
 * their names.
 */
#include "systems/SIS_Multizona_ED.h"

#include <pugixml.hpp>
#include <utility>

#include "systems/Catalogos.h"
#include "systems/InformeSistemas.h"
#include "systems/UnidadesTerminales.h"
#include "systems/XMLSistemas.h"
#include "systems/bdUnidadesTerminales.h"


SIS_Multizona_ED::SIS_Multizona_ED(std::string n)
    : SIS_Multizona_ED(std::move(n), Variante{kTipo, "Climatización multizona por expansión directa", "Viviendas",
                                              "SIS_MULTIZONA_ED", "SIS_Multizona_ED", "S_", 1e20f}) {}

// Variante holds bare char pointers that are copied as they are, so they must point to text that
// outlives the system, as string literals do.
SIS_Multizona_ED::SIS_Multizona_ED(std::string n, const Variante& v) : SistemaBase(std::move(n)), variante_(v) {
  tipo = v.tipo;
  grupo = v.etiqueta;
  Ambito = v.ambito;
}

SIS_Multizona_ED::~SIS_Multizona_ED() = default;

void SIS_Multizona_ED::PonPropiedad(const std::string& clave, const std::string& valor) {
  int estado = 0;
  if (clave == "Equipo") {
    // Three members follow the one key: Equipo goes to the XML, EquipoS to the shared database
    // column and lEquipos to the listing and the child table. The list is replaced, not extended:
    // setting "A" and then "B" leaves only "B".
    Equipo = EquipoS = valor;
    lEquipos = {Equipo};
  } else if (clave == "Nombre") {
    nombre = valor;
  } else if (clave == "multiplicador") {
    AsignaCampo(multiplicador, estado, valor, "SIS_MULTIZONA_ED", "multiplicador", 1);
  }
}

// "Ambito" can be read here but has no branch in PonPropiedad, since the constructor sets it.
void SIS_Multizona_ED::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "Equipo")
    valor = Equipo;
  else if (clave == "Nombre")
    valor = nombre;
  else if (clave == "Ambito")
    valor = Ambito;
  else if (clave == "multiplicador")
    valor = std::to_string(multiplicador);
}

// Two failures differ: an index outside the list throws from at(), while a name missing from the
// project's catalogue gives null, which callers must test.
UnidadesTerminales* SIS_Multizona_ED::Unidad(int i) {
  return UnidadDelProyecto(DameUnidadTerminal(i));
}

std::string SIS_Multizona_ED::DameZonaUnidadTerminal(int i) { return ZonaDeUnidad(DameUnidadTerminal(i)); }

bool SIS_Multizona_ED::TieneCalefaccionUnidad(int i) {
  UnidadesTerminales* u = Unidad(i);
  return u && u->TieneCalefaccion();
}

bool SIS_Multizona_ED::TieneRefrigeracionUnidad(int i) {
  UnidadesTerminales* u = Unidad(i);
  return u && u->TieneRefrigeracion();
}

float SIS_Multizona_ED::DameCaudalVentilacionUnidad(int i) {
  UnidadesTerminales* u = Unidad(i);
  if (!u) return 0.0f;
  std::string texto;
  // The flow is taken from the unit's text property, so it carries the rounding of that text.
  u->DamePropiedad("vVentilacion", texto);
  float caudal = 0.0f;
  int estado = 0;
  // The limit depends on the variant: 1e20 for this kind and 1e18 for the twin.
  AsignaReal(caudal, estado, texto, 0.0f, variante_.maximoVentilacion, 0.0f);
  return caudal;
}

// This kind adds nothing; an override must append to both vectors equally, because they are paired
// by index.
void SIS_Multizona_ED::AnadeColumnas(std::vector<std::string>&, std::vector<std::string>&) {}

void SIS_Multizona_ED::EscribeXML(pugi::xml_node& padre) {
  pugi::xml_node e = xmlsistemas::Nodo(padre, variante_.elemento, nombre, false);
  xmlsistemas::AnadeValor(e, "Equipo", Equipo);
  std::vector<std::string> columnas, valores;
  AnadeColumnas(columnas, valores);
  for (size_t i = 0; i < columnas.size(); ++i) xmlsistemas::AnadeValor(e, columnas[i].c_str(), valores[i]);
  xmlsistemas::AnadeValor(e, "multiplicador", std::to_string(multiplicador));
  EscribeLista(e, "UnidadesTerminales", "Terminal", lUnidadesTerminales);
  EscribeLista(e, "Zonas", "Zona", lZonas);
}

void SIS_Multizona_ED::LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento) {
  nombre = nombreElemento;
  LeePropiedad(elemento, "Equipo", "Equipo");
  LeePropiedad(elemento, "multiplicador", "multiplicador");
  std::vector<std::string> columnas, valores;
  // Only the column names are used here, and each serves both as the XML tag and as the
  // PonPropiedad key, so an added column needs a branch of that name there.
  AnadeColumnas(columnas, valores);
  for (const std::string& c : columnas) LeePropiedad(elemento, c.c_str(), c);
  // Units and zones are appended without clearing the lists, so reading into a system that already
  // has some adds to them.
  for (const std::string& unidad : LeeLista(elemento, "UnidadesTerminales")) AnadeUnidadTerminal(unidad);
  for (const std::string& zona : LeeLista(elemento, "Zonas")) AnadeZona(zona);
}

void SIS_Multizona_ED::EscribeXMLSistema(pugi::xml_node& padre) {
  // The prefix applies to the simulator element only: a system "Casa" becomes "S_Casa" here and
  // stays "Casa" in EscribeXML.
  pugi::xml_node e = xmlsistemas::Nodo(padre, variante_.elemento, (variante_.prefijo + nombre), false);
  xmlsistemas::AnadeValor(e, "multiplicador", std::to_string(multiplicador));
  // A name the catalogue does not hold gives null, and EscribeElemento then writes nothing for it.
  EscribeElemento(BuscaEquipo(catalogos::kPrograma, Equipo), e);
  Contenedor* unidades = bdUnidadesTerminales::DameInstancia(catalogos::kPrograma);
  for (const std::string& unidad : lUnidadesTerminales) EscribeElemento(BuscaEn(unidades, unidad), e);
}

std::int64_t SIS_Multizona_ED::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  std::vector<std::string> columnas{"Equipo"}, valores{Equipo};
  AnadeColumnas(columnas, valores);
  const std::string tabla = variante_.tabla;
  const std::int64_t id = InsertaFilaPrincipal(bd, tabla, columnas, valores, multiplicador);
  // The main row goes first because its id links these rows. The order of the lists matters too:
  // each table also carries the columns of the lists after it, so the units table has all three
  // and the equipment table just its own.
  InsertaFilasHijas(bd, id,
                    {{tabla + "UT", "UT_ED_UnidadInterior", &lUnidadesTerminales},
                     {tabla + "Zonas", "lZonas", &lZonas},
                     {tabla + "Equipos", "lEquipos", &lEquipos}});
  return id;
}

// Leaves out the closing BajaLinea so that a derived kind can add its rows before it.
void SIS_Multizona_ED::FilasComunes(InformeSistemas& documento) {
  Fila(documento, "Nombre", nombre);
  Fila(documento, "Tipo", grupo);
  FilasEquipos(documento, false);
  FilasUnidades(documento);
}

void SIS_Multizona_ED::ImprimePropiedadesPDF(InformeSistemas& documento) {
  FilasComunes(documento);
  documento.BajaLinea();
}

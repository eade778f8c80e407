/*
 * Holds a ducted system and answers flow questions about its outlets. Flows and zones are never
 * cached: each question walks the unit names and looks the units up again, so edits to a unit show
 * at once. A caller gets a zone's outdoor air by asking for the zone's supply flow and the total,
 * then passing both to DameCaudalVentilacionZona. A derived system reuses the XML and database
 * code through the Variante names and the Propios hook.
 */
#include "systems/SIS_Multizona_CD.h"

#include <pugixml.hpp>
#include <utility>

#include "core/ConfiguracionRegional.h"
#include "model/Edificio.h"
#include "systems/Catalogos.h"
#include "systems/InformeSistemas.h"
#include "systems/UnidadesTerminales.h"
#include "systems/XMLSistemas.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;
using textosnumero::General;

namespace {

// The general form with the regional separator, as the listing shows it.
std::string GeneralRegional(float valor) {
  // General's point is swapped for the regional separator: with a comma, "12.5" is shown as
  // "12,5". The XML writers use General directly, so their text does not depend on the region.
  std::string texto = General(valor);
  for (char& c : texto)
    if (c == '.') c = ConfiguracionRegional::DameSeparadorDecimal();
  return texto;
}

}  // namespace

// Delegates to the protected constructor with this class's own type, texts, XML element and table
// names.
SIS_Multizona_CD::SIS_Multizona_CD(std::string n)
    : SIS_Multizona_CD(std::move(n), Variante{kTipo, "Climatización multizona por conductos", "Viviendas",
                                              "SIS_MULTIZONA_CD", "SIS_Multizona_CD", "SIS_Multizona_CDZona",
                                              "SIS_Multizona_CDEquipos"}) {}

// The Variante is copied but its texts are plain pointers, so they must outlive the system; string
// literals do.
SIS_Multizona_CD::SIS_Multizona_CD(std::string n, const Variante& v) : SistemaBase(std::move(n)), variante_(v) {
  tipo = v.tipo;
  grupo = v.etiqueta;
  Ambito = v.ambito;
}

SIS_Multizona_CD::~SIS_Multizona_CD() = default;

void SIS_Multizona_CD::PonPropiedad(const std::string& clave, const std::string& valor) {
  int estado = 0;
  if (clave == "Equipo") {
    Equipo = EquipoS = valor;
    // The list follows the single name, which is why LeeXML can restore it from the "Equipo"
    // element without a stored list.
    lEquipos = {Equipo};
  } else if (clave == "vVentilacion") {
    AsignaCampo(vVentilacion, estado, valor, "SIS_MULTIZONA_CD", "vVentilacion", 0.0f);
  } else if (clave == "zonaControl") {
    zonaControl = valor;
  } else if (clave == "Nombre") {
    nombre = valor;
  } else if (clave == "multiplicador") {
    AsignaCampo(multiplicador, estado, valor, "SIS_MULTIZONA_CD", "multiplicador", 1);
  }
}

void SIS_Multizona_CD::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "Equipo")
    valor = Equipo;
  else if (clave == "zonaControl")
    valor = zonaControl;
  else if (clave == "Nombre")
    valor = nombre;
  else if (clave == "Ambito")
    valor = Ambito;
  else if (clave == "vVentilacion")
    valor = Fijo(vVentilacion, 2);
  else if (clave == "multiplicador")
    valor = std::to_string(multiplicador);
  else
    valor.clear();  // "tipoControl" too
}

std::string SIS_Multizona_CD::DameZonaUnidadTerminal(int i) { return ZonaDeUnidad(DameUnidadTerminal(i)); }

// The flow is read from the unit's text property and parsed with the regional settings, so it
// carries the rounding of that text. A missing unit and a text that does not parse both count as
// 0, which lets the sums go on.
float SIS_Multizona_CD::CaudalImpulsion(const std::string& unidad) {
  UnidadesTerminales* u = UnidadDelProyecto(unidad);
  if (!u) return 0.0f;
  std::string texto;
  u->DamePropiedad("vImpulsionNom", texto);
  double caudal = 0.0;
  if (!ConfiguracionRegional::TextoAReal(texto, caudal)) return 0.0f;
  return static_cast<float>(caudal);
}

float SIS_Multizona_CD::DameCaudalImpulsionUnidad(int i) { return CaudalImpulsion(DameUnidadTerminal(i)); }

float SIS_Multizona_CD::DameCaudalImpulsionTotal() {
  float total = 0.0f;
  for (const std::string& unidad : lUnidadesTerminales) total += CaudalImpulsion(unidad);
  return total;
}

float SIS_Multizona_CD::DameCaudalImpulsionZona(const std::string& zona) {
  float total = 0.0f;
  for (const std::string& unidad : lUnidadesTerminales)
    if (ZonaDeUnidad(unidad) == zona) total += CaudalImpulsion(unidad);
  return total;
}

int SIS_Multizona_CD::DameNumeroUnidadesZona(const std::string& zona) {
  int n = 0;
  for (const std::string& unidad : lUnidadesTerminales)
    if (ZonaDeUnidad(unidad) == zona) ++n;
  return n;
}

float SIS_Multizona_CD::DameCaudalVentilacionZona(float caudalZona, float caudalTotal) {
  // Zones without units, or units that supply nothing, get no share rather than NaN.
  if (caudalTotal == 0.0f) return 0.0f;
  // With vVentilacion 300 and zones supplying 200 and 300 of a total of 500, the shares are 300 x
  // 200 / 500 = 120 and 180, which add up to 300 again. This holds only if caudalTotal is the sum
  // of the zone flows.
  return vVentilacion * caudalZona / caudalTotal;
}

// This system has no values of its own to add; a derived one overrides this and its values enter
// the stored XML and the database row.
std::vector<SIS_Multizona_CD::Propio> SIS_Multizona_CD::Propios(bool) const { return {}; }

void SIS_Multizona_CD::EscribeXML(pugi::xml_node& padre) {
  pugi::xml_node e = xmlsistemas::Nodo(padre, variante_.elemento, nombre, false);
  xmlsistemas::AnadeValor(e, "Equipo", Equipo);
  xmlsistemas::AnadeValor(e, "zonaControl", zonaControl);
  xmlsistemas::AnadeValor(e, "vVentilacion", General(vVentilacion));
  for (const Propio& p : Propios(false)) xmlsistemas::AnadeValor(e, p.clave, p.texto);
  xmlsistemas::AnadeValor(e, "multiplicador", std::to_string(multiplicador));
  EscribeLista(e, "UnidadesTerminales", "Terminal", lUnidadesTerminales);
  EscribeLista(e, "Zonas", "Zona", lZonas);
}

void SIS_Multizona_CD::LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento) {
  nombre = nombreElemento;
  for (const char* clave : {"Equipo", "multiplicador", "zonaControl", "vVentilacion"})
    LeePropiedad(elemento, clave, clave);
  // Only the keys matter when reading; the texts hold the values from before the load. A derived
  // class must accept these keys in its PonPropiedad for them to be restored.
  for (const Propio& p : Propios(false)) LeePropiedad(elemento, p.clave, p.clave);
  for (const std::string& unidad : LeeLista(elemento, "UnidadesTerminales")) AnadeUnidadTerminal(unidad);
  for (const std::string& zona : LeeLista(elemento, "Zonas")) AnadeZona(zona);
}

pugi::xml_node SIS_Multizona_CD::EscribeElementoSistema(pugi::xml_node& padre, const std::string& nombreElemento) {
  return xmlsistemas::Nodo(padre, variante_.elemento, nombreElemento, false);
}

void SIS_Multizona_CD::EscribeEquipoYUnidades(pugi::xml_node& elemento) {
  // The equipment goes in before the units, and just the one named by Equipo is written.
  EscribeElemento(BuscaEquipo(catalogos::kPrograma, Equipo), elemento);
  Contenedor* unidades = bdUnidadesTerminales::DameInstancia(catalogos::kPrograma);
  for (const std::string& unidad : lUnidadesTerminales) EscribeElemento(BuscaEn(unidades, unidad), elemento);
}

void SIS_Multizona_CD::EscribeXMLSistema(pugi::xml_node& padre) {
  pugi::xml_node e = EscribeElementoSistema(padre, "S_" + nombre);
  // Positions 0, 1 and 2 fix the order of these values, so one inserted between them means
  // renumbering those after it.
  InsertaTexto(e, 0, "zonaControl", "\"" + zonaControl + "\"");
  std::string tipoEdificio;
  Edificio::DameInstancia("Edificio")->DamePropiedad("Tipo edificio", tipoEdificio);
  // Only a tertiary building takes outdoor air from this system; the user's value stays.
  const float ventilacion = tipoEdificio == "Terciario" ? vVentilacion : 0.0f;
  InsertaTexto(e, 1, "vVentilacion", General(ventilacion));
  InsertaTexto(e, 2, "multiplicador", std::to_string(multiplicador));
  EscribeEquipoYUnidades(e);
}

std::int64_t SIS_Multizona_CD::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  std::vector<std::string> columnas{"vVentilacion", "zonaControl"}, valores{Fijo(vVentilacion, 5), zonaControl};
  // Each turn adds one column and one value, keeping the two lists aligned by position. The texts
  // can be moved out because the vector is a temporary made for this loop.
  for (Propio& p : Propios(true)) {
    columnas.emplace_back(p.clave);
    valores.push_back(std::move(p.texto));
  }
  columnas.emplace_back("Equipo");
  valores.push_back(Equipo);
  const std::string tabla = variante_.tabla;
  const std::int64_t id = InsertaFilaPrincipal(bd, tabla, columnas, valores, multiplicador);
  // The child rows need the id of the main row, so they come second. The units table is the main
  // table's name plus "UT", here "SIS_Multizona_CDUT"; the other two names come whole from the
  // Variante.
  InsertaFilasHijas(bd, id,
                    {{tabla + "UT", "UT_ImpulsionAire", &lUnidadesTerminales},
                     {variante_.tablaZonas, "lZonas", &lZonas},
                     {variante_.tablaEquipos, "lEquipos", &lEquipos}});
  return id;
}

void SIS_Multizona_CD::FilasCabecera(InformeSistemas& documento) {
  Fila(documento, "Nombre", nombre);
  Fila(documento, "Tipo", grupo);
  FilasEquipos(documento, false);
  FilasUnidades(documento);
}

void SIS_Multizona_CD::ImprimePropiedadesPDF(InformeSistemas& documento) {
  FilasCabecera(documento);
  Fila(documento, "Zona de control", zonaControl);
  const ListaCadenas caudal{"Caudal de aire exterior", GeneralRegional(vVentilacion)};
  documento.DibujaLineaHorizontal();
  documento.EscribeFilaTablaPequena(caudal, {"0.4", "0.6"}, {"Black", "Normal"}, 1.0f);
  // Continues the label of the row above, so it has a single cell of the label's width and no
  // value.
  documento.EscribeFilaTablaPequena({"impulsado (m³/h)"}, {"0.4"}, {"Black"}, 0.75f);
  // The two-line row closes the table: written once, under its rule (not again, open).
  documento.DibujaLineaHorizontal();
  documento.BajaLinea();
}

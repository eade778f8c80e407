/*
 * Keeps a factor table as text lists, one per independent variable plus a flat one of factor
 * values, next to a name and two limits per variable. Values from an element (LeeXML) and from
 * another table (CopiaDatos) both enter through AnadeValorVI and AnadeValorVD, so anade normalises
 * them all. Both routes append, so a table that already holds values needs BorraValores first.
 * Names and limits travel as text through PonPropiedad and DamePropiedad instead. The derived
 * kinds build their own element and report grid on EscribeCabecera and ImprimeCabeceraPDF.
 */
#include "systems/factors/TablaFactor.h"

#include <pugixml.hpp>

#include "core/ConfiguracionRegional.h"
#include "systems/InformeSistemas.h"
#include "systems/LugarSistemas.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;

namespace {
const std::string kSufijos[] = {"1", "2", "3"};

// The variable (0..2) a limit key names, and whether it is the minimum; -1 for no key.
int limite(const std::string& clave, bool& esMinimo) {
  for (int i = 0; i < 3; ++i) {
    const std::string& n = kSufijos[i];
    // Each limit answers to a long and a short spelling: "MaxVarInd2" and
    // "MaximoVariableIndependiente2" both return 1 with esMinimo false.
    if (clave == "MinimoVariableIndependiente" + n || clave == "MinVarInd" + n) {
      esMinimo = true;
      return i;
    }
    if (clave == "MaximoVariableIndependiente" + n || clave == "MaxVarInd" + n) {
      esMinimo = false;
      return i;
    }
  }
  // esMinimo keeps the caller's value here, so it means something only when the result is 0 or
  // more.
  return -1;
}
}  // namespace

// numero says how many of the three slots in each array are in use. It must be 1 to 3, because the
// loops index the arrays and kSufijos with it unchecked. Only the pointer nombreCopia is kept, so
// the text must outlive the table, as a string literal does.
TablaFactor::TablaFactor(std::string n, std::uint8_t tipoTabla, int variables, float minimoVI, float minimoVD,
                         const char* nombreCopia)
    : FactCorreccion(std::move(n)), numero(variables), minimoVI_(minimoVI), minimoVD_(minimoVD),
      nombreCopia_(nombreCopia) {
  tipo = tipoTabla;
}

std::string TablaFactor::ComaAPunto(const std::string& texto) { return textosnumero::ComaAPunto(texto); }

// Stores the text of the parsed float, not the text received, so an entry may read back with
// another spelling. Each call adds exactly one entry whatever estado says, which keeps positions
// in step with the source list.
void TablaFactor::anade(ListaCadenas& lista, const std::string& texto, float minimo) {
  float valor = 0;
  int estado = 0;
  AsignaReal(valor, estado, texto, minimo, 1000, 0);
  lista.push_back(textosnumero::G(valor));
}

void TablaFactor::AnadeValorVI(const std::string& texto, int i) {
  // Variables count from 1 here and slots from 0: i = 2 fills valoresVI[1]. A number above numero
  // is dropped, so the unused slots stay empty.
  if (i >= 1 && i <= numero) anade(valoresVI[static_cast<size_t>(i - 1)], texto, minimoVI_);
}

void TablaFactor::AnadeValorVD(const std::string& texto) { anade(valoresVD, texto, minimoVD_); }

void TablaFactor::BorraValores() {
  // Names, limits and the Modificado mark stay as they are; only the lists are emptied.
  for (auto& l : valoresVI) l.clear();
  valoresVD.clear();
}

std::string TablaFactor::DameValorVI(int posicion, int i) const {
  if (i < 1 || i > numero || posicion < 0) return {};
  const ListaCadenas& l = valoresVI[static_cast<size_t>(i - 1)];
  return static_cast<size_t>(posicion) < l.size() ? l[static_cast<size_t>(posicion)] : std::string();
}

std::string TablaFactor::DameValorVD(int posicion) const {
  return posicion >= 0 && static_cast<size_t>(posicion) < valoresVD.size() ? valoresVD[static_cast<size_t>(posicion)]
                                                                            : std::string();
}

int TablaFactor::DameNumeroValoresVI(int i) const {
  return i >= 1 && i <= numero ? static_cast<int>(valoresVI[static_cast<size_t>(i - 1)].size()) : 0;
}

// The result follows the regional separator, so it suits the property keys but not a file.
// EscribeXMLEquipo passes it through ComaAPunto for that reason.
std::string TablaFactor::TextoLimite(float valor) const {
  std::string t = textosnumero::General(valor);
  ConfiguracionRegional::AjustaSeparadorDecimal(t);
  return t;
}

// An unknown key leaves valor untouched, so the caller's initial value acts as the default. A
// limit of a variable the table lacks ends the same way: "MinVarInd3" on a two-variable table
// gives i = 2, which is not below numero, and no variable name matches it either.
void TablaFactor::DamePropiedad(const std::string& clave, std::string& valor) {
  bool esMinimo = false;
  if (clave == "Nombre") valor = nombre;
  else if (clave == "TipoTabla") valor = tipoObjeto;
  else if (clave == "Nombre completo") valor = nombreCompleto;
  else if (clave == "SubTipo") valor = tipoPropiedad;
  else if (const int i = limite(clave, esMinimo); i >= 0 && i < numero)
    valor = TextoLimite(esMinimo ? minVI[static_cast<size_t>(i)] : maxVI[static_cast<size_t>(i)]);
  else
    for (int k = 0; k < numero; ++k)
      if (clave == "nomVariable" + kSufijos[k]) valor = nombreVI[static_cast<size_t>(k)];
}

// "Nombre" can be read but has no branch here, so setting it changes nothing; other unknown keys
// are ignored too. "TipoTabla" also changes the group, through PonTipoObjeto. The estado of a
// limit is local and is not kept with the table.
void TablaFactor::PonPropiedad(const std::string& clave, const std::string& valor) {
  bool esMinimo = false;
  int estado = 0;
  if (clave == "TipoTabla") PonTipoObjeto(valor);
  else if (clave == "Nombre completo") nombreCompleto = valor;
  else if (clave == "SubTipo") tipoPropiedad = valor;
  else if (const int i = limite(clave, esMinimo); i >= 0 && i < numero)
    AsignaCampo(esMinimo ? minVI[static_cast<size_t>(i)] : maxVI[static_cast<size_t>(i)], estado, valor,
                "TablaComportamiento", ((esMinimo ? "minVI_" : "maxVI_") + kSufijos[i]).c_str(), 0.0f);
  else
    for (int k = 0; k < numero; ++k)
      if (clave == "nomVariable" + kSufijos[k]) nombreVI[static_cast<size_t>(k)] = valor;
}

// Returns the node so that each kind can append its own children after these.
pugi::xml_node TablaFactor::EscribeCabecera(pugi::xml_node& padre) {
  pugi::xml_node nodo = xmlsistemas::NodoPrimero(padre, "TablaComportamiento_Niveles", nombre);
  xmlsistemas::AnadeValor(nodo, "tipoObjeto", tipoObjeto);
  xmlsistemas::AnadeValor(nodo, "tipoPropiedad", tipoPropiedad);
  xmlsistemas::AnadeValor(nodo, "numeroVariablesIndependientes", std::to_string(numero));
  return nodo;
}

void TablaFactor::EscribeXMLEquipo(pugi::xml_node& padre) {
  pugi::xml_node nodo = xmlsistemas::NodoPrimero(padre, "TablaComportamiento", nombre);
  xmlsistemas::AnadeValor(nodo, "tipoObjeto", tipoObjeto);
  xmlsistemas::AnadeValor(nodo, "tipoPropiedad", tipoPropiedad);
  xmlsistemas::AnadeValor(nodo, "numeroVariablesIndependientes", std::to_string(numero));
  // Name, minimum and maximum go together for each variable, and the lists follow in a second
  // loop. With two variables the order is nombreVI_1, minVI_1, maxVI_1, nombreVI_2, minVI_2,
  // maxVI_2, valoresVI_1, valoresVI_2, valoresVD.
  for (size_t k = 0; k < static_cast<size_t>(numero); ++k) {
    xmlsistemas::AnadeValor(nodo, "nombreVI_" + kSufijos[k], nombreVI[k]);
    xmlsistemas::AnadeValor(nodo, "minVI_" + kSufijos[k], ComaAPunto(TextoLimite(minVI[k])));
    xmlsistemas::AnadeValor(nodo, "maxVI_" + kSufijos[k], ComaAPunto(TextoLimite(maxVI[k])));
  }
  for (size_t k = 0; k < static_cast<size_t>(numero); ++k)
    xmlsistemas::AnadeValor(nodo, "valoresVI_" + kSufijos[k], "\"" + xmlsistemas::Une(valoresVI[k], true) + "\"");
  xmlsistemas::AnadeValor(nodo, "valoresVD", "\"" + xmlsistemas::Une(valoresVD, true) + "\"");
}

void TablaFactor::LeeXML(const pugi::xml_node& nodo) {
  // A list in quotes, as the simulator's element holds it, is the same list.
  auto lista = [](const pugi::xml_node& h) { return lugarsistemas::sinComillas(h.text().get()); };
  // AnadeValorVI counts variables from 1, hence k + 1. A missing child adds nothing.
  for (int k = 0; k < numero; ++k)
    if (pugi::xml_node h = nodo.child(("valoresVI_" + kSufijos[k]).c_str()))
      xmlsistemas::AnadeTrozos(lista(h), [this, k](const std::string& t) { AnadeValorVI(t, k + 1); });
  if (pugi::xml_node h = nodo.child("valoresVD"))
    xmlsistemas::AnadeTrozos(lista(h), [this](const std::string& t) { AnadeValorVD(t); });
  // Names and limits go through the same keys as any other caller uses, so a limit is parsed in
  // one place only. A child that is absent leaves the current name or limit.
  for (int k = 0; k < numero; ++k) {
    const std::string& n = kSufijos[k];
    if (pugi::xml_node h = nodo.child(("nombreVI_" + n).c_str())) PonPropiedad("nomVariable" + n, h.text().get());
    if (pugi::xml_node h = nodo.child(("minVI_" + n).c_str()))
      PonPropiedad("MinimoVariableIndependiente" + n, h.text().get());
    if (pugi::xml_node h = nodo.child(("maxVI_" + n).c_str()))
      PonPropiedad("MaximoVariableIndependiente" + n, h.text().get());
  }
  // EscribeXMLEquipo writes no such child, so reading one of its elements keeps the mark the table
  // already had.
  if (pugi::xml_node h = nodo.child("Modificado")) PonPropiedad("Modificado", xmlsistemas::LeeLogico(h.text().get()));
}

// The cast is unchecked: the source must be a table of the same class, which is CreaCopia's
// condition for calling with a source. Values are appended after those already present.
void TablaFactor::CopiaDatos(FactCorreccion& f) {
  auto& fuente = static_cast<TablaFactor&>(f);
  for (int k = 0; k < numero; ++k)
    for (const std::string& v : fuente.valoresVI[static_cast<size_t>(k)]) AnadeValorVI(v, k + 1);
  for (const std::string& v : fuente.valoresVD) AnadeValorVD(v);
  // The full name and the Modificado mark are not among these keys, so this step does not carry
  // them over. A two-variable table gives 2 + 2 * 3 = 8 keys.
  std::vector<std::string> claves{"SubTipo", "TipoTabla"};
  for (int k = 0; k < numero; ++k)
    for (const char* c : {"nomVariable", "MaxVarInd", "MinVarInd"}) claves.push_back(c + kSufijos[k]);
  for (const std::string& clave : claves) {
    // Declared inside the loop so that a key the source does not answer passes an empty text and
    // not the previous key's value.
    std::string texto;
    fuente.DamePropiedad(clave, texto);
    PonPropiedad(clave, texto);
  }
}

std::string TablaFactor::CopiaEn(ObjetoBase* fuente, bool nombreNuevo, int tipoLista) {
  // An empty result means no copy was made, since CreaCopia returns null for a source of another
  // class.
  FactCorreccion* copia = CreaCopia(fuente, nombreNuevo, tipoLista, nombreCopia_);
  return copia ? copia->nombre : std::string();
}

// List kind 3 is the project catalogue and 4, below, the reference building's.
std::string TablaFactor::LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) { return CopiaEn(fuente, nombreNuevo, 3); }
std::string TablaFactor::LeeTabla(ObjetoBase* fuente, bool nombreNuevo) { return CopiaEn(fuente, nombreNuevo, 4); }

void TablaFactor::ImprimeCabeceraPDF(InformeSistemas& informe, const std::string& titulo) {
  const ListaCadenas anchos{"0.4", "0.6"}, estilos{"Black", "Normal"};
  informe.EscribeTitulo(titulo, 1);
  informe.EscribeTitulo("Propiedades de la tabla", 2);
  informe.EscribeFilaTabla({"Nombre", nombre}, anchos, estilos);
  informe.EscribeFilaTabla({"Tipo Equipo", tipoObjeto}, anchos, estilos);
  informe.EscribeFilaTabla({"Tipo Tabla", tipoPropiedad}, anchos, estilos);
  informe.EscribeTitulo("Propiedades variables", 2);
  // Column widths are fractions of the full width and add up to 1: 0.2 + 0.4 + 0.2 + 0.2. The
  // maximum comes before the minimum, so the rows below must keep that order.
  const ListaCadenas cuatro{"0.2", "0.4", "0.2", "0.2"};
  informe.EscribeFilaTabla({"", "Nombre", "Máximo", "Mínimo"}, cuatro, {"Black", "Black", "Black", "Black"});
  for (size_t k = 0; k < static_cast<size_t>(numero); ++k)
    informe.EscribeFilaTabla({"Vi" + kSufijos[k], nombreVI[k], Fijo(maxVI[k], 2), Fijo(minVI[k], 2)}, cuatro,
                             {"Black", "Normal", "Normal", "Normal"});
  informe.EscribeTitulo("Valor variables", 2);
}

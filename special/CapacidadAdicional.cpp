/*
 * Moves one capacity between its block text, its keyed properties and its database rows. The type
 * code steers the work: LeeBDL reads TYPE first and then the keys of that type, and Escribe
 * branches on the same code to write them back. List entries stay as text from reading to writing,
 * so numbers are not reformatted on the way. Several helpers and DameLista append to their target,
 * so whoever calls them must clear it first where a fresh list is wanted.
 */
#include "special/CapacidadAdicional.h"

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "core/AvisoCarga.h"
#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Util.h"

namespace {

// The comma expression calls Registra for its effect while this file's globals are initialised,
// which puts kind 94 in the factory without an explicit call.
const bool kRegistrado = (CapacidadAdicional::Registra(), true);

// Formulas are read back from X(n+1) on until the first key that is absent; a block
// never holds this many, so a text that repeats a key cannot keep the reader going.
constexpr int kMaximoFormulas = 100;

// These words must stay equal to the ones LeeBDL compares with, or a written block would not be
// read back as the same type. The null for any other code makes Escribe leave out the TYPE line.
const char* palabraTipo(char tipo) {
  switch (tipo) {
    case CapacidadAdicional::kHorario: return "SCHEDULE";
    case CapacidadAdicional::kFuncion: return "FUNCTION";
    case CapacidadAdicional::kConstante: return "CONSTANT";
    case CapacidadAdicional::kFichero: return "FILECA";
    case CapacidadAdicional::kTabla: return "TABLE";
    default: return nullptr;
  }
}

void anade(ListaCadenas& destino, const ListaCadenas& origen) { destino.insert(destino.end(), origen.begin(), origen.end()); }

// Each entry between double quotes, separated by ", ".
void listaEntreComillas(std::ostream& s, const ListaCadenas& lista) {
  for (size_t i = 0; i < lista.size(); ++i) s << (i ? ", " : "") << '"' << lista[i] << '"';
}

// A list of reals as the block holds it: each number as text in general format, up to
// 15 significant digits; a list that reads as one single 0 (empty parentheses read so)
// is empty. -1 when the key is absent.
int leeReales(const LeerBDL& lector, const std::string& clave, ListaCadenas& lista) {
  std::vector<double> valores;
  const int n = lector.LeeListaReales(clave, valores);
  if (n < 0) return -1;
  // Only a lone 0 is dropped: (0, 5) keeps both entries.
  if (n == 1 && valores.size() == 1 && valores[0] == 0.0) return 0;
  // Fifteen digits give the short form back, so 0.1 is stored as "0.1" and not with the tail of
  // its binary value.
  for (int i = 0; i < n && static_cast<size_t>(i) < valores.size(); ++i)
    lista.push_back(numeroc::formato("%.15g", valores[static_cast<size_t>(i)]));
  return static_cast<int>(lista.size());
}

// A list of texts whose only entry "0" counts as empty.
void leeTextos(ObjetoBase& o, const LeerBDL& lector, const std::string& clave, ListaCadenas& lista) {
  // The state is required by the call but not passed on; the lists read this way have none of
  // their own.
  int estado = 0;
  ListaCadenas leidos;
  o.LeeListaCadenas(&lector, clave, leidos, estado);
  if (leidos.size() == 1 && leidos[0] == "0") return;
  anade(lista, leidos);
}

// Changes valor only on success, so a caller's default survives an absent key. The surrounding
// quotes are removed before the text is handed over.
bool leeTexto(const LeerBDL& lector, const std::string& clave, std::string& valor) {
  std::string leido;
  if (lector.LeeCadena(clave, leido) != 0) return false;
  Util::QuitaComillas(leido);
  valor = leido;
  return true;
}

}  // namespace

CapacidadAdicional::CapacidadAdicional(std::string n) : ObjetoBase(std::move(n)) { tipo = kTipo; }

CapacidadAdicional::~CapacidadAdicional() = default;

void CapacidadAdicional::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<CapacidadAdicional>(n); });
}

// ---------------------------------------------------------------- properties

void CapacidadAdicional::DamePropiedad(const std::string& p, std::string& v) {
  // Unknown keys leave v unchanged. "Element" gives the last element set through PonPropiedad;
  // LeeBDL fills the list of elements without touching it.
  if (p == "Nombre") v = nombre;
  else if (p == "Grupo") v = grupo;
  else if (p == "VariableD") v = variableD;
  else if (p == "VariableI") v = variableI;
  else if (p == "Element") v = ultimoElemento;
  else if (p == "Fichero") v = fichero;
  else if (p == "Constante") v = ConfiguracionRegional::RealATextoFijo(static_cast<double>(constante), 2);
}

void CapacidadAdicional::DamePropiedad(const std::string& p, float& v) {
  if (p == "Constante") v = constante;
}

void CapacidadAdicional::DamePropiedad(const std::string& p, bool& v) {
  if (p == "Util") v = utilizado;
}

void CapacidadAdicional::DamePropiedad(const std::string& p, char& v) {
  if (p == "Tipo capacidad") v = tipoCapacidad;
}

// Keys without a state of their own, such as "Grupo" or "Element", leave e unchanged.
void CapacidadAdicional::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = colorNombre;
  else if (p == "VariableD") e = colorVariableD;
  else if (p == "VariableI") e = colorVariableI;
  else if (p == "Fichero") e = colorFichero;
  else if (p == "Constante") e = colorConstante;
  else if (p == "Formula") e = colorFormulas;
}

void CapacidadAdicional::DameLista(const std::string& p, ListaCadenas& lista) {
  if (p == "Element") anade(lista, elementos);
  else if (p == "Formula") anade(lista, formulas);
  else if (p == "Incognitas") anade(lista, incognitas);
  else if (p == "ValoresX") anade(lista, valoresX);
  else if (p == "ValoresY") anade(lista, valoresY);
  else if (p == "VariablesIndependientes") anade(lista, variablesIndependientes);
  else if (p == "PasosDeTiempo") anade(lista, pasosDeTiempo);
}

void CapacidadAdicional::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") {
    nombre = v;
    colorNombre = estadovalor::kTecleado;
  } else if (p == "VariableD") {
    variableD = v;
    colorVariableD = estadovalor::kTecleado;
  } else if (p == "VariableI") {
    // One key serves two types: a table uses the single variableI, a function the whole list.
    // Setting "A" and then "B" leaves variableI as "B" and the list as A, B.
    variableI = v;
    variablesIndependientes.push_back(v);
  } else if (p == "Element") {
    ultimoElemento = v;
    elementos.push_back(v);
  } else if (p == "Fichero") {
    fichero = v;
    colorFichero = estadovalor::kTecleado;
  } else if (p == "Formula") {
    // Formulas, elements and unknowns accumulate, one entry per call. The order of the calls
    // matters for formulas, whose position gives them their X number when written.
    formulas.push_back(v);
  } else if (p == "Incognitas") {
    incognitas.push_back(v);
  }
}

void CapacidadAdicional::PonPropiedad(const std::string& p, float v) {
  // Goes through text because AsignaReal takes its value that way, together with the limits and
  // the state to update.
  if (p == "Constante")
    AsignaReal(constante, colorConstante, ConfiguracionRegional::RealATexto(static_cast<double>(v)), -9999999.0f,
               9999999.0f, 0.0f);
}

void CapacidadAdicional::PonPropiedad(const std::string& p, bool v) {
  if (p == "Util") utilizado = v;
}

void CapacidadAdicional::PonPropiedad(const std::string& p, char v) {
  // Any code is accepted. One outside the five constants is written as a block with neither TYPE
  // nor value.
  if (p == "Tipo capacidad") tipoCapacidad = v;
}

// ---------------------------------------------------------------- reader

void CapacidadAdicional::LeeBDL(LeerBDL& l) {
  colorNombre = estadovalor::kLeido;
  std::string palabra;
  if (leeTexto(l, "TYPE ", palabra)) {
    // An unrecognised word stays as the group and leaves the type code as it was. For the five
    // known words the group becomes the Spanish heading, which is also what InsertaSQL stores as
    // the type.
    grupo = palabra;
    if (palabra == "SCHEDULE") {
      tipoCapacidad = kHorario;
      grupo = "Horarios";
    } else if (palabra == "FUNCTION") {
      tipoCapacidad = kFuncion;
      grupo = "Funciones";
    } else if (palabra == "CONSTANT") {
      tipoCapacidad = kConstante;
      grupo = "Constantes";
    } else if (palabra == "FILECA") {
      tipoCapacidad = kFichero;
      grupo = "Ficheros";
    } else if (palabra == "TABLE") {
      tipoCapacidad = kTabla;
      grupo = "Tablas";
    }
  }
  LeeCadena(&l, "VARIABLE ", variableD, colorVariableD);
  // Chosen by tipoCapacidad, so TYPE has to be read before this point. If the block has no TYPE,
  // the code the object already had decides.
  if (tipoCapacidad == kConstante) {
    LeeReal(&l, "VALUE ", constante, colorConstante);
  } else if (tipoCapacidad == kFichero) {
    LeeCadena(&l, "VALUE ", fichero, colorFichero);
  } else if (tipoCapacidad == kTabla) {
    // leeReales appends, so without clearing, a second read would double the table.
    valoresX.clear();
    valoresY.clear();
    LeeCadena(&l, "VARIABLE-INDEPENDIENTE ", variableI, colorVariableI);
    leeReales(l, "X ", valoresX);
    // The count comes from the ordinates: Y = (1, 2.5) gives 2, and an absent Y gives -1.
    nValores = leeReales(l, "Y ", valoresY);
  } else if (tipoCapacidad == kFuncion) {
    variablesIndependientes.clear();
    pasosDeTiempo.clear();
    incognitas.clear();
    formulas.clear();
    elementos.clear();
    leeTextos(*this, l, "VARIABLES-INDEPENDIENTES ", variablesIndependientes);
    // For a function nValores counts the time steps read, until EscribeFuncion replaces it with
    // the number of elements.
    nValores = leeReales(l, "TIMESTEP ", pasosDeTiempo);
    // The elements first: with n of them the formulas are X(n+1), X(n+2) ... in order
    // up to the first that is absent, duplicates and empty ones kept, so that the
    // numbers the CALCULATE text refers to stay where they were.
    leeTextos(*this, l, "ELEMENT ", elementos);
    // With two elements the first formula sought is X3, then X4. The count of formulas read is
    // kept apart from k so that the cap does not depend on the number of elements.
    for (int k = static_cast<int>(elementos.size()) + 1, leidas = 0; leidas < kMaximoFormulas; ++k, ++leidas) {
      std::string formula;
      if (!leeTexto(l, "X" + std::to_string(k) + " ", formula)) break;
      formulas.push_back(formula);
      colorFormulas = estadovalor::kLeido;
    }
    std::string objetivo;
    leeTexto(l, "CALCULATE ", objetivo);
    // Added even when CALCULATE is absent, so a function that has been read holds exactly one
    // entry. Several targets, as in "A, B", stay together in that one text.
    incognitas.push_back(objetivo);
  }
  std::string util;
  // Only the exact word YES marks the capacity as used; an absent key clears the flag.
  utilizado = leeTexto(l, "UTIL ", util) && util == "YES";
}

// ---------------------------------------------------------------- writers

void CapacidadAdicional::EscribeBDL(std::ostream& s) { Escribe(s, false); }

void CapacidadAdicional::EscribeBDLLibreria(std::ostream& s) { Escribe(s, true); }

void CapacidadAdicional::Escribe(std::ostream& s, bool libreria) {
  if (libreria) s << '"' << nombre << "\" = CAPACIDAD-ADICIONAL\n";
  else s << nombre << " = CAPACIDAD-ADICIONAL\n";
  if (const char* palabra = palabraTipo(tipoCapacidad)) s << "    TYPE = " << palabra << '\n';
  if (libreria) s << "    VARIABLE = \"" << variableD << "\"\n";
  else s << "VARIABLE = " << variableD << '\n';
  switch (tipoCapacidad) {
    case kConstante:
      s << "    VALUE = " << numeroc::formato("%f", static_cast<double>(constante)) << '\n';
      break;
    case kFichero:
      if (libreria) s << "    VALUE = \"" << fichero << "\"\n";
      else s << "    VALUE = " << fichero << '\n';
      break;
    case kTabla:
      EscribeTabla(s);
      break;
    case kFuncion:
      EscribeFuncion(s);
      break;
    // SCHEDULE ends here too: its block carries just the type and the variable.
    default:
      break;
  }
  s << "..\n";
}

void CapacidadAdicional::EscribeTabla(std::ostream& s) {
  // Writing refreshes the count from the abscissas; DameNumeroValores and InsertaSQL use this
  // figure afterwards.
  nValores = static_cast<int>(valoresX.size());
  s << "    VARIABLE-INDEPENDIENTE = \"" << variableI << "\"\n";
  s << "      X = (";
  for (size_t i = 0; i < valoresX.size(); ++i) s << (i ? ", " : "") << valoresX[i];
  s << ")\n";
  // One ordinate per abscissa; a table read with fewer ordinates writes those it has.
  const size_t n = std::min(valoresX.size(), valoresY.size());
  // A mismatch is reported but does not stop the writing: with three X and two Y the block holds
  // all three X and both Y.
  if (valoresY.size() != valoresX.size())
    AvisoCarga::AnadeError(kTipo, nombre + ": la tabla tiene " + std::to_string(valoresX.size()) + " valores X y " +
                                      std::to_string(valoresY.size()) + " valores Y.");
  s << "      Y = (";
  for (size_t i = 0; i < n; ++i) s << (i ? ", " : "") << valoresY[i];
  s << ")\n";
}

void CapacidadAdicional::EscribeFuncion(std::ostream& s) {
  s << "    VARIABLES-INDEPENDIENTES = (";
  listaEntreComillas(s, variablesIndependientes);
  s << ")\n";
  s << "    ELEMENT = (";
  listaEntreComillas(s, elementos);
  s << ")\n";
  nValores = static_cast<int>(elementos.size());
  s << "    TIMESTEP = (";
  // One 0 for each element, so two elements give (0, 0). The steps held in pasosDeTiempo are not
  // used here; they go to the database rows.
  for (size_t i = 0; i < elementos.size(); ++i) s << (i ? ", " : "") << '0';
  s << ")\n";
  // Mirrors the numbering in LeeBDL: with two elements the formulas become X3, X4 and so on.
  // Changing one side alone would shift the numbers that CALCULATE refers to.
  for (size_t i = 0; i < formulas.size(); ++i)
    s << "    X" << elementos.size() + i + 1 << " = \"" << formulas[i] << "\"\n";
  s << "    CALCULATE = \"";
  // Joins the entries into one quoted text, so "A, B" read as a single entry and A and B set
  // separately are written alike.
  for (size_t i = 0; i < incognitas.size(); ++i) s << (i ? ", " : "") << incognitas[i];
  s << "\"\n";
}

// ---------------------------------------------------------------- copy and rows

void CapacidadAdicional::Copia(ObjetoBase* o) {
  // Copying onto itself would insert each list into itself while reading from it, which vector
  // insertion does not allow.
  if (!o || o == this) return;
  // Only the state of the name is taken; the name itself identifies the target and stays.
  o->DameColor("Nombre", colorNombre);
  o->DamePropiedad("Grupo", grupo);
  o->DamePropiedad("Tipo capacidad", tipoCapacidad);
  o->DamePropiedad("VariableD", variableD);
  o->DameColor("VariableD", colorVariableD);
  o->DamePropiedad("VariableI", variableI);
  o->DameColor("VariableI", colorVariableI);
  o->DamePropiedad("Constante", constante);
  o->DameColor("Constante", colorConstante);
  o->DamePropiedad("Fichero", fichero);
  o->DameColor("Fichero", colorFichero);
  // DameLista appends, so entries the target already holds stay ahead of the copied ones; a target
  // with empty lists ends up with the same lists as the source.
  o->DameLista("ValoresX", valoresX);
  o->DameLista("ValoresY", valoresY);
  o->DameLista("Formula", formulas);
  o->DameColor("Formula", colorFormulas);
  o->DameLista("Element", elementos);
  o->DameLista("Incognitas", incognitas);
  o->DameLista("VariablesIndependientes", variablesIndependientes);
  o->DameLista("PasosDeTiempo", pasosDeTiempo);
}

std::int64_t CapacidadAdicional::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  // vFormula holds the formulas in order, one per line.
  std::string todas;
  for (size_t i = 0; i < formulas.size(); ++i) todas += (i ? "\n" : "") + formulas[i];
  // The column tipoCapacidad receives the group text, such as "Tablas", and not the character
  // code. This row goes first because its id links the rows below to it.
  const std::int64_t id =
      bd.inserta("CapacidadAdicional",
                 {"variableD", "nValores", "variableI", "vConstante", "vFichero", "vFormula", "nombre", "tipoCapacidad"},
                 {variableD, std::to_string(nValores), variableI,
                  numeroc::formato("%.5f", static_cast<double>(constante)), fichero, todas, nombre, grupo});
  const std::string padre = std::to_string(id);
  // One row per abscissa; an X without its Y gets an empty text.
  for (size_t i = 0; i < valoresX.size(); ++i)
    bd.inserta("CapacidadAdicionalTabla", {"idPadre", "ValoresX", "ValoresY"},
               {padre, valoresX[i], i < valoresY.size() ? valoresY[i] : std::string()});
  // A function read from a block may hold fewer independent variables or time steps
  // than targets: the missing entries are empty texts.
  auto entrada = [](const ListaCadenas& l, size_t i) { return i < l.size() ? l[i] : std::string(); };
  // The unknowns set the number of rows, and the other two lists are matched to them by position.
  for (size_t i = 0; i < incognitas.size(); ++i)
    bd.inserta("CapacidadAdicionalFuncion", {"idPadre", "Incognitas", "VariablesIndependientes", "PasosDeTiempo"},
               {padre, incognitas[i], entrada(variablesIndependientes, i), entrada(pasosDeTiempo, i)});
  return id;
}

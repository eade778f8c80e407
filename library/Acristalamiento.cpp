/*
 * Holds one glazing and carries its values between BDL text, XML, SQLite, the cells of a PDF and
 * callers that address each property by name. LeeBDL fills it from a block, turning the shading
 * coefficient into a solar factor, and EscribeBloque turns it back. A glazing given by a code gets
 * its values from LeeLibreria, which finishes in CalculaConductancia. Several values have an
 * estado beside them that tells whether they were read, typed or refused, and DameColor hands it
 * out. The flags deLibreria and utilizado decide which writers leave the glazing out.
 */
#include "library/Acristalamiento.h"

#include <ostream>
#include <pugixml.hpp>

#include "core/DeclaracionesBDL.h"
#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/AvisoCarga.h"
#include "library/FormatoLibreria.h"
#include "platform/BuscaFichero.h"

using formatolibreria::entreComillas;

namespace {

constexpr const char* kTipoCodigo = "GLASS-TYPE-CODE";

std::string fijo(float v, int decimales) { return ConfiguracionRegional::RealATextoFijo(v, decimales); }
// Seven significant digits, right-aligned in at least 14 characters, so the values of a block line
// up: 0.8 becomes eleven blanks and "0.8".
std::string g14(double v) { return numeroc::formato("%14.7g", v); }
// Five fixed decimals for the database, whatever the size of the number: 5.6 is stored as
// "5.60000".
std::string sql5(float v) { return numeroc::formato("%.5f", static_cast<double>(v)); }

}  // namespace

Acristalamiento::Acristalamiento(std::string nombre) : ObjetoBase(std::move(nombre)) {
  tipo = kTipo;
  directorios = Directorios::DameInstancia();
  // The parameter hides the member and has just been moved from, so the full name must be taken
  // through this->nombre.
  nombreCompleto = this->nombre;
  utilizado = false;
}

Acristalamiento::~Acristalamiento() = default;

// ---- Properties.

void Acristalamiento::DamePropiedad(const std::string& p, std::string& v) {
  // Numbers come out rounded for display; a caller that needs the stored value must use the float
  // overload. A name not listed leaves v as the caller set it, here and in the other getters.
  if (p == "Nombre") v = nombre;
  else if (p == "Nombre completo") v = nombreCompleto;
  else if (p == "Grupo") v = grupo;
  else if (p == "Brimsel") v = nombreBrimsel;
  else if (p == "Factor solar") v = fijo(factorSolar, 3);
  else if (p == "Conductancia") v = fijo(conductancia, 2);
  else if (p == "Tipo") v = tipoA;
  else if (p == "Glass tipo") v = fijo(glassTipo, 2);
}

void Acristalamiento::DamePropiedad(const std::string& p, float& v) {
  if (p == "Factor solar") v = factorSolar;
  else if (p == "Conductancia") v = conductancia;
  else if (p == "Glass tipo") v = glassTipo;
}

void Acristalamiento::DamePropiedad(const std::string& p, bool& v) {
  if (p == "puedeCambiar") v = puedeCambiar;
}

// Gives the origin of a value, not the value: the same property names as the getters, each mapped
// to its estado.
void Acristalamiento::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = estadoNombre;
  else if (p == "Nombre completo") e = estadoNombreCompleto;
  else if (p == "Grupo") e = estadoGrupo;
  else if (p == "Factor solar") e = estadoFactorSolar;
  else if (p == "Conductancia") e = estadoConductancia;
  else if (p == "Tipo") e = estadoTipoA;
  else if (p == "Glass tipo") e = estadoGlassTipo;
}

void Acristalamiento::DameLista(const std::string& p, ListaCadenas& lista) {
  if (p == "Capacidad") lista = capacidad;
}

bool Acristalamiento::NombreValido(const std::string& n) { return formatolibreria::nombreValido(n); }

void Acristalamiento::PonNombre(const std::string& texto) {
  // A refused name changes only the state and the error flag; the element keeps its former name.
  if (!NombreValido(texto)) {
    estadoNombre = estadovalor::kRechazado;
    conErrores = true;
    return;
  }
  estadoNombre = estadovalor::kTecleado;
  // Names stay unique within the parent list, so one already in use there is not taken. An element
  // with no parent has nothing to compare with.
  if (padre && padre->TieneNombre(texto)) return;
  nombre = texto;
}

void Acristalamiento::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") PonNombre(v);
  else if (p == "Nombre completo") nombreCompleto = v;
  else if (p == "Grupo") grupo = v;
  else if (p == "Brimsel") nombreBrimsel = v;
  else if (p == "Factor solar") {
    // The file holds the shading coefficient, the solar factor over clear glass's: the
    // factor goes as far as the coefficient's declared range lets it.
    const declaracionesbdl::Clave& c = declaracionesbdl::Declarada("GLASS-TYPE", "SHADING-COEF");
    // The limits are scaled because the user types g while the dictionary limits g / 0.85: a
    // declared maximum of 1 would allow a factor up to 0.85. The final -1 is the value the field
    // starts with, "not given".
    AsignaReal(factorSolar, estadoFactorSolar, v, static_cast<float>(c.minimo) * kRelacionSombra,
               static_cast<float>(c.maximo) * kRelacionSombra, -1.0f);
  }
  else if (p == "Conductancia")
    AsignaDeclarado(conductancia, estadoConductancia, v, "GLASS-TYPE", "GLASS-CONDUCTANCE", 5.6f);
}

// Stores the number as it comes, with no range check and no change of estado, unlike the text
// overload; the caller answers for the range.
void Acristalamiento::PonPropiedad(const std::string& p, float v) {
  if (p == "Factor solar") factorSolar = v;
  else if (p == "Conductancia") conductancia = v;
}

void Acristalamiento::PonPropiedad(const std::string& p, bool v) {
  if (p == "puedeCambiar") puedeCambiar = v;
  else if (p == "Utilizado") utilizado = v;
}

void Acristalamiento::PonLista(const std::string& p, const ListaCadenas& lista) {
  if (p != "Capacidad") return;
  // The new list replaces the old one, and blank entries are dropped.
  capacidad.clear();
  for (const std::string& e : lista)
    if (!e.empty()) capacidad.push_back(e);
}

// ---- Readers.

void Acristalamiento::LeeBDL(LeerBDL& l) {
  estadoNombre = estadovalor::kLeido;
  std::string t;
  int e = 0;
  LeeCadena(&l, "NAME ", nombreCompleto, estadoNombreCompleto);
  // EscribeBDL writes no NAME line, so a block may come without one; the short name then stands
  // in.
  if (nombreCompleto.empty()) nombreCompleto = nombre;
  // The group is read into a local so that an empty one can become "Otro": an element's group is
  // never left blank after reading.
  std::string g;
  LeeCadena(&l, "GROUP ", g, estadoGrupo);
  grupo = g.empty() ? "Otro" : g;
  // Only a coefficient read becomes a solar factor: a missing key keeps "not given"
  // and a second read of the same block does not scale the value twice.
  float coeficiente = 0;
  if (l.LeeReal("SHADING-COEF ", coeficiente) == 0) {
    factorSolar = coeficiente * kRelacionSombra;
    estadoFactorSolar = estadovalor::kLeido;
  }
  LeeReal(&l, "GLASS-CONDUCTANCE ", conductancia, estadoConductancia);
  LeeCadena(&l, "NAME_BRIMSEL ", nombreBrimsel, e);
  LeeCadena(&l, "LIBRARY ", t, e);
  if (t == "YES") deLibreria = true;
  // The used mark has a value of its own: a block without it is not used.
  t.clear();
  LeeCadena(&l, "UTIL ", t, e);
  utilizado = (t == "YES");
  // Cleared again so that a "NO" belonging to UTIL cannot be taken for CHANGE = NO, which would
  // lock the glazing. EscribeBloque writes CHANGE only for locked glazings, so the key is often
  // absent.
  t.clear();
  LeeCadena(&l, "CHANGE ", t, e);
  if (t == "NO") puedeCambiar = false;
}

void Acristalamiento::LeeLibreria(LeerBDL& l) {
  estadoNombre = estadovalor::kLeido;
  LeeCadena(&l, "TYPE", tipoA, estadoTipoA);
  // Any other type already has its values in its own block; only a code needs the lookup below.
  if (tipoA != kTipoCodigo) return;
  LeeReal(&l, kTipoCodigo, glassTipo, estadoGlassTipo);
  // Two steps: the index is searched for the code, then the entry's second field and the code
  // locate the data block. With no index file the glazing keeps its values.
  const std::string indice = buscafichero::busca(directorios->DameRutaLibreria("PloxLib.dat"));
  if (indice.empty()) return;
  LeerBDL entradas = LeerBDL::LeerBDLLiteral(indice);
  const int n = entradas.CuentaEntradasLibreria(kTipoCodigo);
  // Counting has gone through the entries, so reading must start again from the first.
  entradas.Rebobina();
  for (int i = 0; i < n; ++i) {
    std::string codigo, segundo, tercero;
    if (!entradas.LeeEntradaLibreria(kTipoCodigo, codigo, segundo, tercero)) break;
    double numero = 0;
    // An entry whose name is not a number names no code.
    if (!numeroc::leeReal(codigo, numero)) continue;
    // Compared as float because glassTipo is one: a code such as 2.1 read as a double differs from
    // the same code held as a float and would never match.
    if (static_cast<float>(numero) != glassTipo) continue;
    LeerBDL datos = LeerBDL::LeerBDLLibreria("Brimsel.Dat", kTipoCodigo, segundo, codigo);
    if (!datos.TieneTexto()) return;  // the code is listed but has no data: values kept
    float coeficiente = 0;
    if (datos.LeeReal("SHDCOF", coeficiente) == 0) {
      factorSolar = coeficiente * kRelacionSombra;
      estadoFactorSolar = estadovalor::kLeido;
    }
    ListaCadenas peliculas;
    // U-CENTER goes into conductancia first, so it remains as the result if the films turn out not
    // to be usable.
    LeeListaReales(&datos, "FILMS-COND", peliculas);
    LeeReal(&datos, "U-CENTER", conductancia, estadoConductancia);
    // The member is passed by value, so the method can overwrite it while still working from the
    // centre value.
    CalculaConductancia(peliculas, conductancia);
    return;
  }
}

// Takes the film resistances off the total one and inverts what is left. With films 4, 6 and 20
// and a centre value of 2.5: 1/2.5 - 1/(4+6) - 1/20 = 0.4 - 0.1 - 0.05 = 0.25, so the conductance
// is 4.
void Acristalamiento::CalculaConductancia(const ListaCadenas& peliculas, float uCentro) {
  if (peliculas.size() != 3) return;
  double h[3] = {0, 0, 0};
  for (size_t i = 0; i < 3; ++i)
    if (!ConfiguracionRegional::TextoAReal(peliculas[i], h[i])) return;
  // Handled apart because the resistance below divides by uCentro.
  if (uCentro == 0) {
    conductancia = 0;
    return;
  }
  const double interior = h[0] + h[1];
  // A film of no conductance would be an infinite resistance: inconsistent data.
  const float r = (interior > 0 && h[2] > 0)
                      ? static_cast<float>(1.0 / uCentro - 1.0 / interior - 1.0 / h[2])
                      : 0.0f;
  // Reached when the films alone resist as much as the whole glass or more: films 4, 6 and 20 with
  // a centre value of 10 leave 0.1 - 0.1 - 0.05 = -0.05. Written as a negation so that a NaN lands
  // here too.
  if (!(r > 0)) {
    conductancia = uCentro;
    AvisoCarga::AnadeError(kTipo, nombre + ": las conductancias de pel\xED" "cula no concuerdan con U-CENTER; se conserva U-CENTER.");
    return;
  }
  conductancia = 1.0f / r;
}

// ---- Writers.

void Acristalamiento::EscribeBloque(std::ostream& s, bool conNombreCompleto) {
  // Library glazings come from the standard catalogue and are not repeated.
  if (deLibreria) return;
  s << entreComillas(nombre) << " = GLASS-TYPE\n";
  if (conNombreCompleto) s << "     NAME              = " << entreComillas(nombreCompleto) << '\n';
  s << "     GROUP             = " << entreComillas(grupo) << '\n';
  s << "     TYPE              = SHADING-COEF\n";
  // The inverse of the scaling in LeeBDL, so a value survives saving and loading: 0.68 is written
  // as 0.8 and read back as 0.68. The type line above is fixed, so a glazing completed from a code
  // is saved by its resolved values and not by the code.
  s << "     SHADING-COEF      = " << g14(static_cast<double>(factorSolar) / static_cast<double>(kRelacionSombra))
    << '\n';
  s << "     GLASS-CONDUCTANCE = " << g14(conductancia) << '\n';
  s << "     NAME_BRIMSEL      = " << entreComillas(nombreBrimsel) << '\n';
  s << "     LIBRARY       =  NO\n";
  s << "    UTIL          =  " << formatolibreria::siNo(utilizado) << '\n';
  if (!puedeCambiar) s << "    CHANGE          =  NO\n";
  s << "    ..\n";
}

void Acristalamiento::EscribeBDL(std::ostream& salida) { EscribeBloque(salida, false); }

void Acristalamiento::EscribeBDLLibreria(std::ostream& salida) { EscribeBloque(salida, true); }

void Acristalamiento::EscribePD2Libreria(std::ostream& s) {
  if (!utilizado) return;
  s << entreComillas(nombre) << " = GLASS-TYPE\n";
  s << "     TYPE          = SHADING-COEF\n";
  s << "     SHADING-COEF  = " << g14(factorSolar) << '\n';
  s << "     GLASS-CONDUCT = " << g14(conductancia) << '\n';
  s << "     ..\n";
}

// Unlike the BDL blocks, library glazings are written here as well, marked by the library element.
void Acristalamiento::EscribeXML(pugi::xml_node& nodo) {
  auto texto = [](pugi::xml_node padreXml, const char* etiqueta, const std::string& valor) {
    padreXml.append_child(etiqueta).text().set(valor.c_str());
  };
  auto real = [](float v) { return ConfiguracionRegional::RealATexto(static_cast<double>(v), 15); };
  pugi::xml_node a = nodo.append_child("GLASS-TYPE");
  a.append_attribute("name").set_value(nombre.c_str());
  texto(a, "type", "SHADING-COEF");
  // The shading coefficient is the solar factor over clear glass's 0.85, both singles.
  const long double coeficiente = static_cast<long double>(factorSolar) / static_cast<long double>(0.85f);
  texto(a, "shadingCoef", ConfiguracionRegional::RealATexto(static_cast<double>(coeficiente), 15));
  texto(a, "glassConductance", real(conductancia));
  texto(a, "library", formatolibreria::siNo(deLibreria));
  texto(a, "group", grupo);
  texto(a, "nameBrimsel", nombreBrimsel);
  a.append_child("image").append_attribute("name").set_value("picture.jpg");
}

// The short name, the estados, the used and library marks and the capacity list stay those of this
// element; only the values below are taken. Copying from null or from itself does nothing.
void Acristalamiento::Copia(ObjetoBase* origen) {
  if (!origen || origen == this) return;
  // Values travel at full precision, through the number getters.
  origen->DamePropiedad("Factor solar", factorSolar);
  origen->DamePropiedad("Conductancia", conductancia);
  origen->DamePropiedad("Glass tipo", glassTipo);
  origen->DamePropiedad("puedeCambiar", puedeCambiar);
  origen->DamePropiedad("Tipo", tipoA);
  origen->DamePropiedad("Grupo", grupo);
  origen->DamePropiedad("Brimsel", nombreBrimsel);
  origen->DamePropiedad("Nombre completo", nombreCompleto);
}

// The values are bound in the order of the column list, so both must change together. True is
// stored as "-1". The row id is asked for right after the insert, before another one can replace
// it.
std::int64_t Acristalamiento::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  bd.ejecuta(
      "INSERT INTO Acristalamiento (factorSolar, conductancia, tipoA, glassTipo, puedeCambiar, idPadre, nombre) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)",
      {sql5(factorSolar), sql5(conductancia), tipoA, sql5(glassTipo), puedeCambiar ? "-1" : "0",
       std::to_string(idPadre), nombre});
  return bd.ultimoId();
}

// A used glazing adds exactly four cells in either language, which keeps the columns aligned; an
// unused one adds none. Only the Regional text tells library glazings apart, with "--".
void Acristalamiento::ImprimeElementoPDF(ListaCadenas& celdas) {
  if (!utilizado) return;
  celdas.push_back(nombreCompleto);
  celdas.push_back(fijo(conductancia, 2));
  celdas.push_back(fijo(factorSolar, 2));
  if (Idioma::DameInstancia()->DameIdioma() == Idioma::Regional)
    celdas.push_back(deLibreria ? "--" : "SI");
  else
    celdas.push_back("SI");
}

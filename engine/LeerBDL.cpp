/*
 * Loads building descriptions written in BDL into one normalized text and answers questions about
 * it by searching that text. Object and piece readers are cut out of a loaded text and keep their
 * own copy, with the type's defaults appended after an object's own keys. Values are reached by
 * finding a key, then its '=', then the word, list or vertices that follow, and a malformed value
 * ends the run with its file and line. The indexes are built on first use inside const methods and
 * hold views into the text, so the text must not change after the first lookup.
 */
#include "core/DeclaracionesBDL.h"
#include "engine/LeerBDL.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <new>
#include <unordered_map>

#include "core/NumeroC.h"
#include "core/TextoBDL.h"
#include "core/Texto1252.h"
#include "engine/Directorios.h"
#include "engine/Global2.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"

namespace motor {

namespace {

// Held without ownership: PonPrincipal just stores the pointer, and whoever sets it must clear it
// before the object goes away.
LeerBDL* principal = nullptr;

bool esFinDeLinea(char c) { return c == '\n' || c == '\r'; }
bool esEspacio(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The result is a view into the same characters, valid as long as they are.
std::string_view recorta(std::string_view s) {
  while (!s.empty() && esEspacio(s.front())) s.remove_prefix(1);
  while (!s.empty() && esEspacio(s.back())) s.remove_suffix(1);
  return s;
}

// The whole word as a finite real.
bool realEntero(std::string_view w, double& v) {
  // The finite test turns away infinities and NaN, which would otherwise pass as numbers.
  return !w.empty() && numeroc::leeReal(w, v) && std::isfinite(v);
}

// The word at pos, as scanf takes it: leading blanks and line ends skipped.
std::string_view palabraEn(std::string_view s, size_t pos) {
  while (pos < s.size() && esEspacio(s[pos])) ++pos;
  size_t fin = pos;
  while (fin < s.size() && !esEspacio(s[fin])) ++fin;
  // At the end of the text this is an empty word, which the number readers refuse.
  return s.substr(pos, fin - pos);
}

// The mark a description writes in place of a value to ask for the default.
bool esDefecto(std::string_view w) { return w == "&D" || w == "&d"; }

// First line end at or after pos (the text's end when none).
size_t finDeLinea(const std::string& t, size_t pos) {
  for (size_t i = pos; i < t.size(); ++i)
    if (esFinDeLinea(t[i])) return i;
  return t.size();
}

[[noreturn]] void sinMemoria() {
  std::fputs("No hay suficiente memoria.\n", stdout);
  std::fflush(stdout);
  Global2::FallaFatal("No hay suficiente memoria.\n");
}

}  // namespace

// Reduces each run of blanks to one, so that headers and keys have a fixed spacing the searches
// can count on. "A   B" becomes "A B", and a line end becomes blank, line end, blank. Tabs pass
// through unchanged.
std::string LeerBDL::Normaliza(std::string_view bytes) {
  std::string salida;
  salida.reserve(bytes.size() + bytes.size() / 8 + 16);
  for (char c : bytes) {
    if (esFinDeLinea(c)) {
      salida += ' ';  // the blank before a line end is always stored
      salida += c;
      // This blank swallows the indentation of the next line and gives a key at the start of a
      // line a blank before it, which search texts such as " TRA" need.
      salida += ' ';
    } else if (c == ' ') {
      if (salida.empty() || salida.back() != ' ') salida += ' ';
    } else {
      salida += c;
    }
  }
  return salida;
}

// Appends the normalized file to destino. A file that cannot be read leaves the text and hayTexto_
// as they were, and it is up to the caller to notice.
void LeerBDL::leeFichero(const std::string& fichero, std::string& destino) {
  std::string ruta = buscafichero::busca(fichero);
  // When the search finds nothing, the name is tried as given.
  if (ruta.empty()) ruta = fichero;
  std::string bytes;
  if (!ficheros::leeFichero(ruta, bytes)) return;
  // Must come before the append: destino.size() is still the position where this file's first line
  // will start.
  tramos_.push_back({destino.size(), fichero, 1});
  // text-mode reading: CR before LF dropped, byte 26 ends the text
  destino += Normaliza(texto1252::normalizaFinesDeLinea(bytes));
  hayTexto_ = true;
}

// The line index is built after the text is complete, since it stores positions in it. Running out
// of memory at any point ends the run.
LeerBDL::LeerBDL(const std::string& fichero) : vigiladoSinObjeto_(declaracionesbdl::FicheroDelLenguaje(fichero)) {
  try {
    leeFichero(fichero, texto_);
    indexaLineas();
  } catch (const std::bad_alloc&) {
    sinMemoria();
  }
}

// Joins the description and the catalogue in one text, the description first, so that a search
// from the start meets its objects before the catalogue's. The unnamed int just tells this
// constructor from the others.
LeerBDL::LeerBDL(int, const std::string& fichero, const std::string& catalogo)
    : vigiladoSinObjeto_(declaracionesbdl::FicheroDelLenguaje(fichero)) {
  try {
    leeFichero(fichero, texto_);
    bool descripcion = hayTexto_;
    hayTexto_ = false;
    leeFichero(catalogo, texto_);
    // One readable file of the two is enough to count as having text.
    hayTexto_ = hayTexto_ || descripcion;
    indexaLineas();
  } catch (const std::bad_alloc&) {
    sinMemoria();
  }
}

// Where every quoted name that may head an object stands: a '"' whose next '=' comes
// within two characters after it closes a name that opens at the '"' before it. The
// "SET-DEFAULT FOR " blocks of each type are remembered as they are asked for.
struct LeerBDL::Indice {
  // The keys are views into texto_, each with its quotes, and the positions are those of the
  // opening quotes in ascending order.
  std::unordered_map<std::string_view, std::vector<size_t>> nombres;
  // Holds npos for a type without a defaults block, so that its absence is also searched for once.
  std::unordered_map<std::string, size_t> defectos;
  // In a large text, on the first lookup that needs them: every stretch from one '"' to
  // the next, by its text (every place a quoted string without quotes inside stands), and
  // every place of each type word asked for, in the order of the text.
  std::unordered_map<std::string_view, std::vector<size_t>> citas;
  // Tells an index not yet built from one that was built and came out empty.
  bool conCitas = false;
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, std::vector<size_t>, std::less<>> tipos;
};

namespace {
// Below this size a search of the text costs less than indexing it.
constexpr size_t kTextoIndexado = 64 * 1024;
}  // namespace

// Collects the positions of a word once and keeps them. References returned earlier stay valid
// when other words are added, because map nodes do not move; localiza relies on that while it
// walks a list.
const std::vector<size_t>& LeerBDL::lugaresDe(std::string_view palabra) const {
  auto& tipos = indice().tipos;
  auto visto = tipos.find(palabra);
  if (visto != tipos.end()) return visto->second;
  std::vector<size_t> lugares;
  for (size_t p = texto_.find(palabra); p != npos; p = texto_.find(palabra, p + 1)) lugares.push_back(p);
  return tipos.emplace(std::string(palabra), std::move(lugares)).first->second;
}

// Gives the same answer as texto_.find, from the stored positions when the text is large. An empty
// word goes to find, as it has no list of places.
size_t LeerBDL::buscaPalabra(std::string_view palabra, size_t desde) const {
  if (texto_.size() < kTextoIndexado || palabra.empty()) return texto_.find(palabra, desde);
  const std::vector<size_t>& lugares = lugaresDe(palabra);
  const auto p = std::lower_bound(lugares.begin(), lugares.end(), desde);
  return p == lugares.end() ? npos : *p;
}

// Each closing quote also opens the next stretch, since the text alone does not tell which is
// which: "A" = "B" yields "A", then the piece between the two names with its quotes, then "B". The
// null result means the quoted string is nowhere in the text.
const std::vector<size_t>* LeerBDL::lugaresCita(std::string_view cita) const {
  Indice& i = indice();
  if (!i.conCitas) {
    i.conCitas = true;
    const std::string_view t(texto_);
    size_t abre = t.find('"');
    for (size_t c = abre == npos ? npos : t.find('"', abre + 1); c != npos; abre = c, c = t.find('"', c + 1))
      i.citas[t.substr(abre, c - abre + 1)].push_back(abre);
  }
  const auto lugares = i.citas.find(cita);
  return lugares == i.citas.end() ? nullptr : &lugares->second;
}

// Pairs each quote with the one before it and keeps the pair when an '=' follows closely. In "S3"
// = SPACE the closing quote is at 3 and the '=' at 5, within the limit of 3 + 3.
LeerBDL::Indice& LeerBDL::indice() const {
  if (indice_) return *indice_;
  indice_ = std::make_unique<Indice>();
  const std::string& t = texto_;
  size_t abre = npos;
  for (size_t c = t.find('"'); c != npos; c = t.find('"', c + 1)) {
    if (abre != npos) {
      const size_t igual = t.find('=', c + 1);
      if (igual != npos && igual <= c + 3)
        indice_->nombres[std::string_view(t).substr(abre, c - abre + 1)].push_back(abre);
    }
    // Set for rejected pairs too, so that a quote which closed a value can open the next name.
    abre = c;
  }
  return *indice_;
}

// Finds the place where nombre heads an object of type tipo, and stores in palabra where the type
// word stands. With objeto true the type must follow the '='; with false, a name is also accepted
// when the type does not appear anywhere after it, and palabra then stays npos. The two indexed
// branches must give the same answer as the plain scan at the end.
size_t LeerBDL::localiza(std::string_view tipo, std::string_view nombre, bool objeto, size_t* palabra) const {
  if (palabra) *palabra = npos;
  if (!hayTexto_ || nombre.empty()) return npos;
  // An object's quoted name, without quotes or '=' inside: only the places the index
  // holds can pass the test below, taken in the order of the text as the scan takes them.
  const bool indexable = objeto && nombre.size() >= 2 && nombre.front() == '"' && nombre.back() == '"' &&
                         nombre.substr(1, nombre.size() - 2).find_first_of("\"=") == std::string_view::npos;
  if (indexable) {
    const auto& nombres = indice().nombres;
    const auto lugares = nombres.find(nombre);
    if (lugares == nombres.end()) return npos;
    size_t desde = 0;
    for (size_t ocurrencia : lugares->second) {
      // The scan resumes at the '=' of a rejected header, so places before that point are passed
      // over here as well.
      if (ocurrencia < desde) continue;
      const size_t igual = texto_.find('=', ocurrencia + nombre.size());
      const size_t t = buscaPalabra(tipo, igual);
      // In "S3" = SPACE the '=' is at 5 and the type at 7, inside the limit of 8. A type found
      // further on belongs to another object.
      if (t != npos && t <= igual + 3) {
        if (palabra) *palabra = t;
        return ocurrencia;
      }
      desde = igual;
    }
    return npos;
  }
  // Any quoted name without quotes inside, in a large text: its places are those of the
  // index of quoted stretches, and whether the type follows within three characters or
  // nowhere after is read at the place instead of searching on.
  if (!objeto && !tipo.empty() && texto_.size() >= kTextoIndexado && nombre.size() >= 2 && nombre.front() == '"' &&
      nombre.back() == '"' && nombre.substr(1, nombre.size() - 2).find('"') == std::string_view::npos) {
    const std::vector<size_t>* lugares = lugaresCita(nombre);
    if (!lugares) return npos;
    // This reference and the list of quoted places are both walked below; neither is altered by
    // the loop.
    const std::vector<size_t>& deTipo = lugaresDe(tipo);
    size_t desde = 0;
    for (size_t ocurrencia : *lugares) {
      if (ocurrencia < desde) continue;
      const size_t igual = texto_.find('=', ocurrencia + nombre.size());
      if (igual == npos) return npos;
      // The name is a value here and not a header. The scan would go on one character later, so
      // desde is not moved.
      if (igual > ocurrencia + nombre.size() + 2) continue;
      const auto t = std::lower_bound(deTipo.begin(), deTipo.end(), igual);
      // No type word from here to the end: accepted without setting palabra, which callers must be
      // ready for.
      if (t == deTipo.end()) return ocurrencia;
      if (*t <= igual + 3) {
        if (palabra) *palabra = *t;
        return ocurrencia;
      }
      desde = igual;
    }
    return npos;
  }
  // Plain scan for what the indexes do not cover: names without quotes or with odd characters, and
  // small texts when objeto is false.
  size_t desde = 0;
  while (true) {
    size_t ocurrencia = texto_.find(nombre, desde);
    if (ocurrencia == npos) return npos;
    size_t finNombre = ocurrencia + nombre.size();
    size_t igual = texto_.find('=', finNombre);
    if (igual == npos) return npos;
    // Only a name followed by its '=' heads an object: a value such as NEXT-TO = "S3"
    // just before another object's header would take that object's place.
    if (igual > finNombre + 2) {
      desde = ocurrencia + 1;
      continue;
    }
    size_t t = texto_.find(tipo, igual);
    if ((t != npos && t <= igual + 3) || (!objeto && t == npos)) {
      if (palabra && t != npos && t <= igual + 3) *palabra = t;
      return ocurrencia;
    }
    // The name headed an object of another type, so the search goes on from its '='.
    desde = igual;
  }
}

// Goes from a type word back to the opening quote of its name. In "S3" = SPACE the type is at 7,
// the closing quote at 7 - 4 = 3 and the opening one at 0. The word must have passed esCabecera,
// or the subtraction could wrap. Without an opening quote the closing one is returned.
size_t LeerBDL::inicioCabecera(size_t palabra) const {
  const size_t cierre = palabra - 4;
  size_t apertura = cierre == 0 ? npos : texto_.rfind('"', cierre - 1);
  return apertura == npos ? cierre : apertura;
}

// Copies one object out of fuente, followed by the defaults block of its type. If the object is
// not found the reader stays without text, and its key lookups report the key as missing.
LeerBDL::LeerBDL(const LeerBDL& fuente, std::string_view tipo, std::string_view nombre) {
  size_t palabra = npos;
  size_t inicio = fuente.localiza(tipo, nombre, true, &palabra);
  if (inicio == npos) return;
  const std::string& t = fuente.texto_;
  // The search for the end starts after the name, so nothing inside the name can be taken for it.
  size_t fin = textobdl::finObjeto(t, inicio + nombre.size());
  tramoDe(fuente, inicio);
  objeto_ = nombre;
  // Blanks and '=' in the search text are not part of the class name that buscaClave reports.
  for (char c : tipo)
    if (c != ' ' && c != '=') clase_ += c;
  texto_ = t.substr(inicio, fin == npos ? npos : fin - inicio);
  hayTexto_ = true;
  // keys are looked for after the header line: the type word, then the line end
  size_t trasTipo = palabra - inicio + tipo.size();
  size_t linea = finDeLinea(texto_, trasTipo);
  // Starting past the header keeps a key from matching inside the object's own name or type. If
  // the text has no line end, keys start right after the type word.
  inicioClaves_ = linea < texto_.size() ? linea : trasTipo;

  // The defaults go after the object's own text, and a key search takes the first match, so a
  // value written in the object prevails over the default.
  std::string cabecera = "SET-DEFAULT FOR ";
  cabecera += tipo;
  auto& defectos = fuente.indice().defectos;
  auto visto = defectos.find(cabecera);
  if (visto == defectos.end()) visto = defectos.emplace(cabecera, t.find(cabecera)).first;
  const size_t defecto = visto->second;
  if (defecto != npos) {
    size_t finDefecto = textobdl::finObjeto(t, defecto);
    const size_t desde = texto_.size();
    tramoDe(fuente, defecto);
    // tramoDe records a start of 0, but this stretch begins where the defaults are appended. Lugar
    // needs the starts in ascending order.
    tramos_.back().desde = desde;
    texto_ += t.substr(defecto, finDefecto == npos ? npos : finDefecto - defecto);
  }
  indexaLineas();
}

// Cuts out the piece that starts with nombre. Busca answers 0 for not found, so that position
// cannot stand for a match; encontrado tells the caller the outcome.
LeerBDL::LeerBDL(const LeerBDL& fuente, std::string_view nombre, bool& encontrado) {
  encontrado = false;
  size_t inicio = fuente.Busca(nombre, 0);
  if (inicio == 0) return;
  const std::string& t = fuente.texto_;
  size_t fin = textobdl::finObjeto(t, inicio);
  tramoDe(fuente, inicio);
  texto_ = t.substr(inicio, fin == npos ? npos : fin - inicio);
  hayTexto_ = true;
  encontrado = true;
  // A piece is no one object's (the defaults' piece holds the keys outside objects).
  vigiladoSinObjeto_ = fuente.vigiladoSinObjeto_;
  // Keys are looked for after the first line of the piece, as in an object.
  size_t linea = finDeLinea(texto_, nombre.size());
  inicioClaves_ = linea < texto_.size() ? linea : nombre.size();
  indexaLineas();
}

// Reads one entry of a library file, matched by fixed columns of its header line: c must first
// appear at 15, a at 47 and b at 63. A b that starts with '*' matches anything. A missing file or
// entry ends the run.
LeerBDL::LeerBDL(const std::string& fichero, std::string_view a, std::string_view b, std::string_view c) {
  const std::string ruta = DameDirectorios()->DameRutaLib(fichero);
  std::string encontrada = buscafichero::busca(ruta);
  std::ifstream entrada(encontrada.empty() ? ruta : encontrada, std::ios::binary);
  if (!entrada) Global2::FallaFatal("Edificio mal definido. No se encuentra: " + fichero);
  std::string linea;
  bool dentro = false;
  int numero = 0;
  while (std::getline(entrada, linea)) {
    ++numero;
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (!dentro) {
      // rfind with position 0 tests the start of the line without searching the rest.
      if (linea.rfind("$LIBRARY-ENTRY", 0) != 0) continue;
      if (linea.find(a) != 47) continue;
      if ((b.empty() || b[0] != '*') && linea.find(b) != 63) continue;
      if (linea.find(c) != 15) continue;
      dentro = true;
      texto_ = linea;
      inicioClaves_ = linea.size();  // after the entry's header line
      hayTexto_ = true;
      tramos_.push_back({0, fichero, numero});
      objeto_ = std::string(c);
      for (char x : a)
        if (x != ' ') clase_ += x;
      continue;
    }
    // Lines are joined without their ends and without normalizing. With no line ends in the text,
    // places inside the entry are reported with the line number of its header.
    texto_ += linea;
    // The line that closes the entry is kept whole before the reading stops.
    if (textobdl::finObjeto(linea, 0) != std::string::npos) break;
  }
  if (!dentro)
    Global2::FallaFatal("Edificio mal definido. No se encuentra: " + std::string(c) + " (" + std::string(a) +
                        ") en " + fichero);
}

// Defined here because destroying indice_ needs the complete type Indice, which this file holds.
LeerBDL::~LeerBDL() = default;

LeerBDL* LeerBDL::DamePrincipal() { return principal; }
void LeerBDL::PonPrincipal(LeerBDL* p) { principal = p; }

// Returns 0 for not found, unlike the private searches, which use npos.
size_t LeerBDL::Busca(std::string_view patron, size_t desde) const {
  if (!hayTexto_ || patron.empty()) return 0;
  size_t p = texto_.find(patron, desde);
  return p == npos ? 0 : p;
}

// Finds the first appearance of the key after the header and notes it as read for its class. The
// match is on plain text, not on whole words, so a key that begins another one needs a blank in
// its search text.
size_t LeerBDL::buscaClave(std::string_view clave) const {
  if (!hayTexto_ || clave.empty()) return npos;
  if (!clase_.empty() || vigiladoSinObjeto_) declaracionesbdl::Leida(clase_, clave);
  size_t p = texto_.find(clave, inicioClaves_);
  if (p == npos || p == 0) return npos;
  return p;
}

// Takes the first '=' after the key and returns the position just past it.
size_t LeerBDL::valorDe(std::string_view clave) const {
  size_t p = buscaClave(clave);
  if (p == npos) return npos;
  size_t igual = texto_.find('=', p);
  return igual == npos ? npos : igual + 1;
}

// Returns -1 when the key is missing and 0 when it is present. With &D the result is 0 but valor
// keeps what the caller put in it, so callers load it with their default first.
int LeerBDL::LeeEntero(std::string_view clave, int& valor) const {
  size_t v = valorDe(clave);
  if (v == npos) return -1;
  entero(v, clave, valor);
  return 0;
}

int LeerBDL::LeeReal(std::string_view clave, float& valor) const {
  size_t v = valorDe(clave);
  if (v == npos) return -1;
  real(v, clave, valor);
  return 0;
}

// Starts from the declared default and lets LeeReal overwrite it, so a missing key and &D both end
// in the default.
float LeerBDL::RealDeclarado(std::string_view palabra, std::string_view clave) const {
  float v = static_cast<float>(declaracionesbdl::PorDefecto(std::string(palabra), std::string(clave)));
  LeeReal(clave, v);
  return v;
}

int LeerBDL::EnteroDeclarado(std::string_view palabra, std::string_view clave) const {
  int v = static_cast<int>(declaracionesbdl::PorDefecto(std::string(palabra), std::string(clave)));
  LeeEntero(clave, v);
  return v;
}

float LeerBDL::RealEnRango(std::string_view palabra, std::string_view clave, std::string_view que) const {
  float v = RealDeclarado(palabra, clave);
  // The range is checked when the key is written in the text; a default for a missing key is taken
  // without a check.
  if (valorDe(clave) != npos) CompruebaDeclarado(palabra, clave, v, que);
  return v;
}

int LeerBDL::EnteroEnRango(std::string_view palabra, std::string_view clave, std::string_view que) const {
  int v = EnteroDeclarado(palabra, clave);
  if (valorDe(clave) != npos) CompruebaDeclarado(palabra, clave, v, que);
  return v;
}

std::string LeerBDL::CadenaDeclarada(std::string_view palabra, std::string_view clave) const {
  std::string v = declaracionesbdl::PorDefectoTexto(std::string(palabra), std::string(clave));
  LeeCadena(clave, v);
  return v;
}

// Gives false for &D without touching valor. The bound of 3.0e38 is below the largest float, about
// 3.4e38, so the narrowing cannot overflow.
bool LeerBDL::real(size_t v, std::string_view clave, float& valor) const {
  const std::string_view w = palabraEn(texto_, v);
  if (esDefecto(w)) return false;
  double d = 0.0;
  if (!realEntero(w, d) || std::fabs(d) > 3.0e38)
    ValorNoValido(clave, w, "se esperaba un número real finito (con punto decimal)");
  valor = static_cast<float>(d);
  return true;
}

// A word that is not an integer is still accepted as a real without fraction, so 3.0 reads as 3
// and 3.5 ends the run. The longest valid integer, -2147483648, has 11 characters; words over 12
// are refused, even 5.00000000000.
bool LeerBDL::entero(size_t v, std::string_view clave, int& valor) const {
  const std::string_view w = palabraEn(texto_, v);
  if (esDefecto(w)) return false;
  long n = 0;
  double d = 0.0;
  if (numeroc::leeEntero(w, n)) {
    d = static_cast<double>(n);
  } else if (!realEntero(w, d) || d != std::floor(d)) {
    ValorNoValido(clave, w, "se esperaba un número entero");
  }
  // strtol clamps on overflow: the text's own digits decide
  if (d < INT_MIN || d > INT_MAX || w.size() > 12)
    ValorNoValido(clave, w, "el número entero no cabe entre -2147483648 y 2147483647");
  valor = static_cast<int>(d);
  return true;
}

// Ends an item at the next comma or at the list's end, whichever comes first; a comma past cierra
// belongs to later text.
size_t LeerBDL::finItem(size_t desde, size_t cierra) const {
  const size_t coma = texto_.find(',', desde);
  return coma == npos || coma > cierra ? cierra : coma;
}

// Reads the item between two positions. When defecto is given, &D sets it and returns -1; without
// it, &D must pass the number test like any other word. An empty item is refused.
float LeerBDL::item(size_t desde, size_t hasta, std::string_view clave, bool* defecto) const {
  hasta = std::min(hasta, texto_.size());
  const std::string_view w = recorta(std::string_view(texto_).substr(desde, hasta > desde ? hasta - desde : 0));
  if (defecto) {
    *defecto = esDefecto(w);
    if (*defecto) return -1.0f;
  }
  double d = 0.0;
  if (!realEntero(w, d) || std::fabs(d) > 3.0e38)
    ValorNoValido(clave, w, "se esperaba un número real finito en la lista");
  return static_cast<float>(d);
}

// Checks a value against the range declared for the key. busca is the text to look the key up by
// in the message, when it differs from clave.
void LeerBDL::CompruebaDeclarado(std::string_view palabra, std::string_view clave, double valor,
                                 std::string_view que, std::string_view busca) const {
  const declaracionesbdl::Clave& c = declaracionesbdl::Declarada(std::string(palabra), std::string(clave));
  // The value was read into a float: so are the bounds, or the bound itself (1e20)
  // would lie outside its own range.
  const double minimo = static_cast<float>(c.minimo), maximo = static_cast<float>(c.maximo);
  // The range's text only for a value outside it: every wall's materials pass here.
  if (enRango(valor, minimo, maximo, c.minimoAbierto)) return;
  CompruebaRango(busca.empty() ? clave : busca, valor, minimo, maximo,
                 std::string(que.empty() ? "debe ser " : que) + declaracionesbdl::Rango(c), c.minimoAbierto);
}

// The upper bound is always included; abierto excludes just the lower one. NaN and infinities are
// outside any range.
bool LeerBDL::enRango(double valor, double minimo, double maximo, bool abierto) {
  return std::isfinite(valor) && (abierto ? valor > minimo : valor >= minimo) && valor <= maximo;
}

void LeerBDL::CompruebaRango(std::string_view clave, double valor, double minimo, double maximo,
                             std::string_view que, bool abierto) const {
  if (enRango(valor, minimo, maximo, abierto)) return;
  // the value as written, when the text holds it (a list's item is given by its value)
  const size_t v = valorDe(clave);
  std::string escrito = v == npos ? numeroc::formato("%g", valor) : std::string(palabraEn(texto_, v));
  // For a list the word at the key starts with '(' and says nothing about the faulty item, so the
  // value itself is shown.
  if (escrito.empty() || escrito[0] == '(') escrito = numeroc::formato("%g", valor);
  ValorNoValido(clave, escrito, que);
}

// The positions come out ascending, which the binary searches of lineasEntre need. It has to run
// again whenever texto_ is replaced or extended.
void LeerBDL::indexaLineas() {
  finesLinea_.clear();
  for (size_t i = texto_.find('\n'); i != npos; i = texto_.find('\n', i + 1)) finesLinea_.push_back(i);
}

int LeerBDL::lineasEntre(size_t desde, size_t hasta) const {
  const auto a = std::lower_bound(finesLinea_.begin(), finesLinea_.end(), desde);
  const auto b = std::lower_bound(finesLinea_.begin(), finesLinea_.end(), hasta);
  return b > a ? static_cast<int>(b - a) : 0;
}

// Adds to this reader the file and line that a position of fuente came from, so that messages
// about a copy still name the source. The stretches ascend by start, so the first one met from the
// back that is not past the position contains it.
void LeerBDL::tramoDe(const LeerBDL& fuente, size_t posicion) {
  for (auto t = fuente.tramos_.rbegin(); t != fuente.tramos_.rend(); ++t) {
    if (t->desde > posicion) continue;
    tramos_.push_back({0, t->fichero, t->linea + fuente.lineasEntre(t->desde, posicion)});
    return;
  }
  // An empty file name marks an unknown origin, which Lugar turns into its general wording.
  tramos_.push_back({0, "", 0});
}

std::string LeerBDL::Lugar(size_t posicion) const {
  for (auto t = tramos_.rbegin(); t != tramos_.rend(); ++t) {
    if (t->desde > posicion) continue;
    if (t->fichero.empty()) break;
    return t->fichero + texto1252::desdeUtf8(", línea ") + std::to_string(t->linea + lineasEntre(t->desde, posicion));
  }
  return texto1252::desdeUtf8("la descripción");
}

std::string LeerBDL::lugarObjeto(size_t posicion) const {
  std::string l = Lugar(posicion);
  if (!objeto_.empty()) l += ", objeto " + objeto_;
  return l;
}

// A key that is absent is located at the start of the text, that is, at the object's header.
std::string LeerBDL::LugarClave(std::string_view clave) const {
  const size_t p = buscaClave(clave);
  return lugarObjeto(p == npos ? 0 : p);
}

// Ends the run with a message giving place, object, keyword, value and reason.
void LeerBDL::ValorNoValido(std::string_view clave, std::string_view valor, std::string_view que) const {
  // The keyword as written: a search text may be the start of it (" TRA" finds TRAN).
  std::string c(recorta(clave));
  if (const size_t p = buscaClave(clave); p != npos) {
    // Takes the word from the first character that is not blank up to a blank or '=': the search
    // text " TRA" on " TRAN = 0.5" shows TRAN.
    const size_t a = texto_.find_first_not_of(' ', p), b = texto_.find_first_of(" =", a);
    if (a != npos && b != npos && b > a) c = texto_.substr(a, b - a);
  }
  // The line of the value itself: a key found inside another line's value ("TYPE =
  // SHADING-COEF") reads the value of the line after it.
  const size_t v = valorDe(clave);
  Global2::FallaFatal((v == npos ? LugarClave(clave) : lugarObjeto(v)) + ": " + c + " = " + std::string(valor) + ": " +
                          texto1252::desdeUtf8(que) + "\n",
                      3);
}

// Returns a quoted string with its quotes, blanks inside included, or a bare word up to the next
// blank. Line ends are not skipped before the value. A quote that is not closed takes the rest of
// the text.
int LeerBDL::LeeCadena(std::string_view clave, std::string& valor) const {
  size_t v = valorDe(clave);
  if (v == npos) return -1;
  for (int vistos = 0; v < texto_.size() && texto_[v] == ' ' && vistos < 100; ++vistos) ++v;
  if (v < texto_.size() && texto_[v] == '"') {
    size_t cierre = texto_.find('"', v + 1);
    valor = texto_.substr(v, cierre == npos ? npos : cierre - v + 1);
  } else {
    size_t fin = texto_.find(' ', v);
    valor = texto_.substr(v, fin == npos ? npos : fin - v);
  }
  return 0;
}

// The list right after the key's '=': its '(' and its ')'. A key whose value is no list
// has none, rather than borrowing a later key's list.
bool LeerBDL::lista(std::string_view clave, size_t& abre, size_t& cierra) const {
  // There are three outcomes: false when the key is missing, true with both positions at npos when
  // its value is not a list, and true with the positions of the parentheses.
  size_t v = valorDe(clave);
  if (v == npos) return false;
  while (v < texto_.size() && esEspacio(texto_[v])) ++v;
  if (v >= texto_.size() || texto_[v] != '(') {
    abre = cierra = npos;
    return true;
  }
  abre = v;
  cierra = texto_.find(')', abre + 1);
  // An unclosed list runs to the end of the text.
  if (cierra == npos) cierra = texto_.size();
  return true;
}

// Counts commas plus one, so (1, 2, 3) gives 3 and "( )" gives 1. The result is -1 for a missing
// key and 0 for a value that is not a list.
int LeerBDL::CuentaValoresLista(std::string_view clave) const {
  size_t abre, cierra;
  if (!lista(clave, abre, cierra)) return -1;
  if (abre == npos) return 0;
  int comas = 0;
  for (size_t i = abre + 1; i < cierra; ++i)
    if (texto_[i] == ',') ++comas;
  return comas + 1;
}

// Returns what CuentaValoresLista counts and sizes valores to match, so "( )" comes back as a
// single 0. A missing key leaves valores untouched.
int LeerBDL::LeeListaReales(std::string_view clave, std::vector<float>& valores) const {
  int n = CuentaValoresLista(clave);
  if (n < 0) return -1;
  size_t abre, cierra;
  lista(clave, abre, cierra);
  valores.assign(static_cast<size_t>(n), 0.0f);
  if (abre == npos) return n;
  // "( )" is an empty list
  if (n == 1 && recorta(std::string_view(texto_).substr(abre + 1, cierra - abre - 1)).empty()) return n;
  size_t p = abre + 1;
  for (int i = 0; i < n; ++i) {
    const size_t f = finItem(p, cierra);
    valores[i] = item(p, f, clave);
    p = f + 1;
  }
  return n;
}

// As LeeListaReales, but an item &D becomes -1 and does not end the run, so callers must treat -1
// as the default mark.
int LeerBDL::LeeListaRealesDefecto(std::string_view clave, std::vector<float>& valores) const {
  int n = CuentaValoresLista(clave);
  if (n < 0) return -1;
  size_t abre, cierra;
  lista(clave, abre, cierra);
  valores.assign(static_cast<size_t>(n), 0.0f);
  if (abre == npos) return n;
  size_t p = abre + 1;
  for (int i = 0; i < n; ++i) {
    const size_t f = finItem(p, cierra);
    bool defecto = false;
    valores[i] = item(p, f, clave, &defecto);
    p = f + 1;
  }
  return n;
}

// Fills exactly n values. &D repeats the value before it and a short list is extended with its
// last value: with n = 5, (1, &D, 3) gives 1, 1, 3, 3, 3. Items beyond n are not read.
int LeerBDL::LeeValoresSchedule(std::string_view clave, int n, std::vector<float>& valores) const {
  size_t abre, cierra;
  if (!lista(clave, abre, cierra)) return -1;
  valores.assign(static_cast<size_t>(n > 0 ? n : 0), 0.0f);
  if (abre == npos || n <= 0) return 0;
  size_t p = abre + 1;
  int i = 0;
  while (i < n) {
    const size_t f = finItem(p, cierra);
    bool defecto = false;
    const float v = item(p, f, clave, &defecto);
    if (defecto) {
      // The first item has no earlier value to repeat.
      if (i == 0) Global2::FallaFatal("El schedule " + std::string(clave) + " esta mal definido");
      valores[i] = valores[i - 1];
    } else {
      valores[i] = v;
    }
    ++i;
    if (f >= cierra) break;
    p = f + 1;
  }
  // At least one value was stored before this point, since n is positive, so i - 1 is a valid
  // index.
  for (int k = i; k < n; ++k) valores[k] = valores[i - 1];
  return 0;
}

// The quoted strings between the list's '(' and the first ')' outside quotes; a list
// never runs into the text after it.
std::vector<std::string> LeerBDL::cadenasLista(std::string_view clave, bool& presente) const {
  std::vector<std::string> salida;
  size_t abre, cierra;
  presente = lista(clave, abre, cierra);
  // The ')' found by lista is not used, because it may lie inside a quoted name such as "A (1)";
  // the loop looks for its own.
  if (!presente || abre == npos) return salida;
  for (size_t p = abre + 1; p < texto_.size(); ++p) {
    char c = texto_[p];
    if (c == ')') break;
    if (c != '"') continue;
    size_t cierre = texto_.find('"', p + 1);
    if (cierre == npos) break;
    salida.push_back(texto_.substr(p, cierre - p + 1));
    // Jumps to the closing quote, so commas and parentheses inside the string are not examined.
    p = cierre;
  }
  return salida;
}

// The strings keep their quotes. A missing key gives -1 and leaves valores as it was, while a
// value that is not a list empties it.
int LeerBDL::LeeListaCadenas(std::string_view clave, std::vector<std::string>& valores) const {
  bool presente = false;
  std::vector<std::string> l = cadenasLista(clave, presente);
  if (!presente) return -1;
  valores = std::move(l);
  return static_cast<int>(valores.size());
}

int LeerBDL::CuentaCadenasLista(std::string_view clave) const {
  bool presente = false;
  std::vector<std::string> l = cadenasLista(clave, presente);
  return presente ? static_cast<int>(l.size()) : -1;
}

// Counts the opening parentheses from V1 to the end of the text, one for each vertex.
int LeerBDL::CuentaVertices() const {
  size_t v1 = buscaClave("V1");
  if (v1 == npos) return 0;
  int n = 0;
  for (size_t i = v1; i < texto_.size(); ++i)
    if (texto_[i] == '(') ++n;
  return n;
}

// Reads up to n coordinates from the '(' at abre. If the vertex has fewer, the rest keep the
// caller's values, which are zeros in both callers.
void LeerBDL::leeVertice(size_t abre, float* xyz, int n) const {
  size_t cierra = texto_.find(')', abre);
  if (cierra == npos) cierra = texto_.size();
  const size_t v = texto_.rfind('=', abre);
  // Finds the key's name for error messages: from the '=' it steps back over the blank and takes
  // the word before it, V2 in " V2 = (". If no blank precedes it, npos + 1 wraps to 0 and the word
  // starts with the text.
  const size_t inicio = v == npos ? 0 : texto_.rfind(' ', v >= 2 ? v - 2 : 0);
  const std::string_view clave =
      v == npos ? std::string_view("V") : recorta(std::string_view(texto_).substr(inicio + 1, v - inicio - 1));
  size_t p = abre + 1;
  for (int k = 0; k < n; ++k) {
    const size_t f = finItem(p, cierra);
    xyz[k] = item(p, f, clave);
    if (f >= cierra) break;
    p = f + 1;
  }
}

// Sizes puntos to n at once and returns how many vertices were found, so points past that count
// are zeros.
int LeerBDL::LeeVertices(std::vector<std::array<float, 3>>& puntos, int n) const {
  puntos.assign(static_cast<size_t>(n > 0 ? n : 0), {0.0f, 0.0f, 0.0f});
  size_t p = buscaClave("V1");
  if (p == npos) return 0;
  for (int i = 0; i < n; ++i) {
    p = texto_.find('(', p);
    if (p == npos) return i;
    leeVertice(p, puntos[i].data(), 3);
    // Steps past this '(' so that the next search finds the following vertex.
    ++p;
  }
  return n;
}

int LeerBDL::LeeVertices2D(std::vector<std::array<float, 2>>& puntos, int n) const {
  puntos.assign(static_cast<size_t>(n > 0 ? n : 0), {0.0f, 0.0f});
  size_t p = buscaClave("V1");
  if (p == npos) return 0;
  for (int i = 0; i < n; ++i) {
    p = texto_.find('(', p);
    if (p == npos) return i;
    leeVertice(p, puntos[i].data(), 2);
    ++p;
  }
  return n;
}

// Reads two lists of up to n values: the key's own into p, and the next parenthesis group into q.
// Short lists leave zeros at the end.
int LeerBDL::LeeLado(std::string_view clave, int n, std::vector<float>& p, std::vector<float>& q) const {
  size_t abre, cierra;
  if (!lista(clave, abre, cierra)) return -1;
  p.assign(static_cast<size_t>(n > 0 ? n : 0), 0.0f);
  q.assign(p.size(), 0.0f);
  if (abre == npos) return 0;
  auto leeN = [&](size_t desde, size_t hasta, std::vector<float>& destino) {
    size_t pos = desde + 1;
    for (int i = 0; i < n; ++i) {
      const size_t f = finItem(pos, hasta);
      destino[i] = item(pos, f, clave);
      if (f >= hasta) break;
      pos = f + 1;
    }
  };
  leeN(abre, cierra, p);
  size_t siguiente = cierra < texto_.size() ? texto_.find('(', cierra) : npos;
  if (siguiente == npos) {
    // With no group after the key's list, the first one from V1 on supplies q.
    size_t v1 = buscaClave("V1");
    siguiente = v1 == npos ? npos : texto_.find('(', v1);
  }
  if (siguiente != npos) {
    size_t fin = texto_.find(')', siguiente);
    leeN(siguiente, fin == npos ? texto_.size() : fin, q);
  }
  return 0;
}

// Tells a type word in a header from the same word elsewhere by the characters before it: quote,
// any character, '=', blank. This depends on the single blanks that Normaliza leaves, and pos >= 4
// keeps the indexing inside the text.
bool LeerBDL::esCabecera(size_t pos) const {
  return pos >= 4 && texto_[pos - 1] == ' ' && texto_[pos - 2] == '=' && texto_[pos - 4] == '"';
}

// First header of the type whose type word stands in [desde, hasta). Both branches give the same
// places; the large text uses the stored ones.
size_t LeerBDL::buscaCabecera(std::string_view tipo, size_t desde, size_t hasta) const {
  if (!hayTexto_ || tipo.empty()) return npos;
  if (texto_.size() >= kTextoIndexado) {
    const std::vector<size_t>& lugares = lugaresDe(tipo);
    for (auto p = std::lower_bound(lugares.begin(), lugares.end(), desde); p != lugares.end() && *p < hasta; ++p)
      if (esCabecera(*p)) return *p;
    return npos;
  }
  for (size_t p = texto_.find(tipo, desde); p != npos && p < hasta; p = texto_.find(tipo, p + 1))
    if (esCabecera(p)) return p;
  return npos;
}

int LeerBDL::CuentaObjetos(std::string_view tipo) const { return CuentaObjetosHasta(0, npos, tipo); }

int LeerBDL::CuentaObjetosHasta(size_t desde, size_t hasta, std::string_view tipo) const {
  int n = 0;
  // Restarting one past the last type word keeps the same header from being counted twice.
  for (size_t p = buscaCabecera(tipo, desde, hasta); p != npos; p = buscaCabecera(tipo, p + 1, hasta)) ++n;
  return n;
}

// Walks the headers of a type one call at a time through cursor_, which all types share, so a walk
// over another type goes on from where the last one stopped. At the end it returns false with an
// empty name.
bool LeerBDL::SiguienteNombre(std::string& nombre, std::string_view tipo) {
  nombre.clear();
  size_t p = buscaCabecera(tipo, cursor_, npos);
  if (p == npos) return false;
  cursor_ = p + 1;
  const size_t cierre = p - 4;
  size_t inicio = inicioCabecera(p);
  // If there was no opening quote, inicio equals cierre and the name comes out empty.
  if (inicio < cierre) ++inicio;  // past the opening quote
  nombre = texto_.substr(inicio, cierre - inicio);
  Global2::EntreComillas(nombre);
  return true;
}

// Gives where the named object begins and where the next header of the same type begins, with npos
// for the last one.
bool LeerBDL::LocalizaObjeto(std::string_view tipo, std::string_view nombre, size_t& inicio,
                             size_t& siguiente) const {
  size_t palabra = npos;
  inicio = localiza(tipo, nombre, false, &palabra);
  siguiente = npos;
  if (inicio == npos) return false;
  // Starting past the object's own type word keeps its header from being found as the next one;
  // with no type word known, the search starts after the name.
  size_t desde = palabra == npos ? inicio + nombre.size() : palabra + 1;
  size_t p = buscaCabecera(tipo, desde, npos);
  if (p != npos) siguiente = inicioCabecera(p);
  return true;
}

// As LocalizaObjeto, but the end is the nearest following header of any of the three types.
bool LeerBDL::LocalizaObjetoEntre(std::string_view tipo, std::string_view tipo2, std::string_view tipo3,
                                  std::string_view nombre, size_t& inicio, size_t& fin) const {
  size_t palabra = npos;
  inicio = localiza(tipo, nombre, false, &palabra);
  fin = npos;
  if (inicio == npos) return false;
  size_t desde = palabra == npos ? inicio + nombre.size() : palabra + 1;
  for (std::string_view t : {tipo, tipo2, tipo3}) {
    size_t p = buscaCabecera(t, desde, npos);
    // Compares where the headers open, not where their type words stand, so fin falls before the
    // next object's name.
    if (p != npos && (fin == npos || inicioCabecera(p) < fin)) fin = inicioCabecera(p);
  }
  return true;
}

}  // namespace motor

#include "core/LeerBDL.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

#include "core/CodigoIntegridad.h"
#include "core/ConfiguracionRegional.h"
#include "core/DeclaracionesBDL.h"
#include "core/Directorios.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "core/TextoBDL.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"

namespace {

bool esEspacio(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Reads an optionally signed decimal integer as "%d" does (white space skipped first).
bool leeEnteroEn(const std::string& t, size_t p, int& valor) {
  while (p < t.size() && esEspacio(t[p])) ++p;
  size_t q = p;
  bool negativo = false;
  if (q < t.size() && (t[q] == '+' || t[q] == '-')) {
    negativo = t[q] == '-';
    ++q;
  }
  if (q >= t.size() || t[q] < '0' || t[q] > '9') return false;
  long long v = 0;
  for (; q < t.size() && t[q] >= '0' && t[q] <= '9'; ++q) {
    if (v < static_cast<long long>(INT_MAX) + 1) v = v * 10 + (t[q] - '0');
  }
  if (negativo) v = -v;
  v = std::clamp<long long>(v, INT_MIN, INT_MAX);
  valor = static_cast<int>(v);
  return true;
}

// Reads a real written with a full stop as "%lf" does (white space skipped first).
bool leeRealEn(const std::string& t, size_t p, double& valor) {
  if (p >= t.size()) return false;
  while (p < t.size() && esEspacio(t[p])) ++p;
  if (p >= t.size()) return false;
  // strtod would take "inf"/"nan" and hexadecimal forms; the files hold decimals only.
  char c = t[p];
  if (c == '+' || c == '-') c = p + 1 < t.size() ? t[p + 1] : '\0';
  if (c == '.') {
    size_t s = (t[p] == '+' || t[p] == '-') ? p + 2 : p + 1;
    c = s < t.size() ? t[s] : '\0';
  }
  if (c < '0' || c > '9') return false;
  // A bounded window keeps the copy small on long texts.
  size_t fin = 0;
  double v = numeroc::strtodC(std::string_view(t).substr(p, 64), &fin);
  if (fin == 0) return false;
  valor = v;
  return true;
}

// The first n vertices "(x, y[, z])" after "V1", the list grown to n first. Each
// coordinate follows the "(" or a comma, blanks skipped (so a sign written without a
// blank counts). 1 when the last coordinate read is a number, 0 when the list is cut
// short or absent.
template <size_t N>
int leeVertices(bool tieneTexto, const std::string& t, size_t inicioValores,
                std::vector<std::array<double, N>>& vertices, int n) {
  if (n <= 0) return 0;
  if (vertices.size() < static_cast<size_t>(n)) vertices.resize(static_cast<size_t>(n), std::array<double, N>{});
  if (!tieneTexto) return 0;
  size_t v = t.find("V1", inicioValores);
  if (v == std::string::npos) return 0;
  int ok = 0;
  for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
    size_t a = t.find('(', v + 1);
    if (a == std::string::npos) return 0;
    size_t o = a + 1;
    bool leido = leeRealEn(t, o, vertices[i][0]);
    for (size_t k = 1; k < N; ++k) {
      const size_t coma = t.find(',', o);
      if (coma == std::string::npos) return 0;
      o = coma + 1;
      leido = leeRealEn(t, o, vertices[i][k]);
    }
    ok = leido ? 1 : 0;
    v = o;
  }
  return ok;
}

// The text of a field that ends before two blanks in a row.
std::string hastaDosBlancos(std::string_view campo) {
  size_t d = campo.find("  ");
  return std::string(d == std::string_view::npos ? campo : campo.substr(0, d));
}

size_t finDeLinea(const std::string& t, size_t p) {
  size_t f = t.find('\n', p);
  return f == std::string::npos ? t.size() : f;
}

// The kind word at column 48 of a header that starts at h, up to the next blank,
// within the header's own line.
std::string palabraColumna48(const std::string& t, size_t h) {
  size_t fl = finDeLinea(t, h);
  size_t a = h + 47;
  if (a >= fl) return {};
  size_t b = a;
  while (b < fl && t[b] != ' ' && t[b] != '\r') ++b;
  return t.substr(a, b - a);
}

// The header matches a field when the field's first occurrence in the line begins at the
// column and the field is whole there (followed by two blanks, the line end, or, for the
// code, the end of its 32 columns).
bool campoEnColumna(const std::string& linea, const std::string& campo, size_t columna, size_t finCampo,
                    bool palabra) {
  if (campo.empty()) return false;
  size_t p = linea.find(campo);
  if (p != columna - 1) return false;
  size_t tras = p + campo.size();
  if (tras >= linea.size() || tras >= finCampo) return true;
  if (palabra) return linea[tras] == ' ';
  return linea.compare(tras, 2, "  ") == 0 || tras + 1 == linea.size();
}

}  // namespace

LeerBDL::ErrorHorario::ErrorHorario(const std::string& clave)
    : std::runtime_error("\nEl schedule " + clave + " esta mal definido\n"), clave_(clave) {}

LeerBDL::LeerBDL() = default;

LeerBDL::LeerBDL(std::string texto, bool tieneTexto) : texto_(std::move(texto)), tieneTexto_(tieneTexto) {
  calculaInicioValores();
}

LeerBDL::LeerBDL(const std::string& ruta) {
  try {
    leeNormalizado(ruta);
  } catch (const std::bad_alloc&) {
    // Reported as the reader always did, but the caller decides what to do next.
    std::fputs("No hay suficiente memoria.\n", stdout);
    std::fflush(stdout);
    throw;
  }
}

void LeerBDL::leeNormalizado(const std::string& ruta) {
  std::string bytes;
  if (!ficheros::leeFichero(ruta, bytes)) return;
  digestoLeido_ = inspector::CalculaMD5Texto(bytes);
  bytes = texto1252::normalizaFinesDeLinea(bytes);
  // Line ends become blank, line end, blank; runs of blanks collapse into one. The blank
  // put before a line end is not collapsed.
  std::string t;
  t.reserve(bytes.size() + bytes.size() / 2 + 16);
  for (char c : bytes) {
    if (c == '\n' || c == '\r') {
      t += ' ';
      t += c;
      c = ' ';
    }
    if (!t.empty() && c == ' ' && t.back() == ' ') t.pop_back();
    t += c;
  }
  texto_ = std::move(t);
  tieneTexto_ = true;
  calculaInicioValores();
  clase_.clear();  // a whole file: any kind's keywords
  vigiladoSinObjeto_ = declaracionesbdl::FicheroDelLenguaje(ruta);
}


LeerBDL LeerBDL::LeerBDLLiteral(const std::string& ruta) {
  std::string bytes;
  if (!ficheros::leeFichero(ruta, bytes)) return LeerBDL();
  LeerBDL r(texto1252::normalizaFinesDeLinea(bytes), true);
  r.clase_.clear();  // a whole file: any kind's keywords
  r.vigiladoSinObjeto_ = declaracionesbdl::FicheroDelLenguaje(ruta);
  return r;
}

LeerBDL LeerBDL::DesdeTexto(std::string texto) { return LeerBDL(std::move(texto), true); }

void LeerBDL::calculaInicioValores() {
  inicioValores_ = 0;
  clase_.clear();
  const std::string& t = texto_;
  if (t.empty() || t[0] != '"') return;
  size_t q = t.find('"', 1);
  if (q == npos) return;
  size_t p = q + 1;
  while (p < t.size() && t[p] == ' ') ++p;
  if (p >= t.size() || t[p] != '=') return;
  ++p;
  while (p < t.size() && t[p] == ' ') ++p;
  size_t k = p;
  while (p < t.size() && !esEspacio(t[p])) ++p;
  if (p == k) return;  // no keyword: not an object line
  inicioValores_ = finDeLinea(t, p);
  clase_ = t.substr(k, p - k);
}

size_t LeerBDL::Busca(std::string_view que, size_t desde) const {
  if (!tieneTexto_ || desde > texto_.size()) return npos;
  return texto_.find(que, desde);
}

size_t LeerBDL::buscaClave(const std::string& clave) const {
  if (!tieneTexto_ || clave.empty()) return npos;
  if (!clase_.empty() || vigiladoSinObjeto_) declaracionesbdl::Leida(clase_, clave);
  return texto_.find(clave, inicioValores_);
}

size_t LeerBDL::valorDe(const std::string& clave, size_t* lugarClave) const {
  size_t k = buscaClave(clave);
  if (k == npos) return npos;
  if (lugarClave) *lugarClave = k;
  size_t e = texto_.find('=', k + 1);
  if (e == npos) return npos;
  return e + 1;
}

int LeerBDL::LeeEntero(const std::string& clave, int& valor) const {
  size_t v = valorDe(clave);
  if (v == npos) return -1;
  leeEnteroEn(texto_, v, valor);
  return 0;
}

int LeerBDL::LeeReal(const std::string& clave, double& valor) const {
  size_t v = valorDe(clave);
  if (v == npos) return -1;
  double leido = 0;
  if (!leeRealEn(texto_, v, leido)) return 0;
  // Through the regional converter: the value as regional text, separators adjusted,
  // back to a number. The result never depends on the regional separator.
  std::string s = ConfiguracionRegional::RealATexto(leido, 15);
  ConfiguracionRegional::AjustaSeparadorDecimal(s);
  double r = 0;
  valor = ConfiguracionRegional::TextoAReal(s, r) ? r : 0.0;
  return 0;
}

int LeerBDL::LeeReal(const std::string& clave, float& valor) const {
  double d = valor;
  int r = LeeReal(clave, d);
  valor = static_cast<float>(d);
  return r;
}

int LeerBDL::LeeCadena(const std::string& clave, std::string& valor) const {
  size_t v = valorDe(clave);
  if (v == npos) return -1;
  const std::string& t = texto_;
  size_t p = v;
  for (int saltados = 0; saltados < 100 && p < t.size() && t[p] == ' '; ++saltados) ++p;
  if (p >= t.size()) {
    valor.clear();
    return 0;
  }
  if (t[p] == '"') {
    size_t q = t.find('"', p + 1);
    size_t fin = q == npos ? t.size() : q + 1;
    valor = t.substr(p, fin - p);
  } else {
    // One word: up to the next blank; a line end also ends it (literal texts have no
    // blank before their line ends).
    size_t q = p;
    if (t[q] != ' ')
      while (q < t.size() && t[q] != ' ' && t[q] != '\n' && t[q] != '\r') ++q;
    valor = t.substr(p, q - p);
  }
  return 0;
}

int LeerBDL::LeeListaReales(const std::string& clave, std::vector<double>& valores, size_t maximo) const {
  size_t k = buscaClave(clave);
  if (k == npos) return -1;
  const std::string& t = texto_;
  size_t a = t.find('(', k + 1);
  if (a == npos) return 0;
  size_t o = a + 1;
  size_t cierre = o + 1 <= t.size() ? t.find(')', o + 1) : npos;
  size_t c = cierre == npos ? t.size() : cierre - 1;  // place before ")"
  size_t cuenta = 1;
  for (size_t i = o; i <= c && i < t.size(); ++i)
    if (t[i] == ',') ++cuenta;
  cuenta = std::min(cuenta, maximo);
  valores.resize(cuenta, 0.0);
  for (size_t i = 0; i < cuenta; ++i) {
    double x;
    if (leeRealEn(t, o, x) && o <= c) valores[i] = x;
    size_t coma = t.find(',', o);
    if (coma == npos) break;
    o = coma + 1;
  }
  return static_cast<int>(cuenta);
}

int LeerBDL::LeeListaCadenas(const std::string& clave, std::vector<std::string>& valores, size_t maximo) const {
  size_t k = buscaClave(clave);
  if (k == npos) return -1;
  const std::string& t = texto_;
  size_t a = t.find('(', k + 1);
  if (a == npos) return 0;
  size_t o = a + 1;
  size_t n = 0;
  while (n < maximo) {
    size_t q1 = t.find('"', o);
    if (q1 == npos) break;
    // The list has ended when its ")" comes before the next string.
    size_t par = t.find(')', o);
    if (par != npos && par < q1) break;
    size_t q2 = t.find('"', q1 + 1);
    if (q2 == npos) break;
    if (valores.size() <= n) valores.resize(n + 1);
    valores[n++] = t.substr(q1, q2 - q1 + 1);
    size_t r = t.find(')', q2);
    if (r == npos || r - q2 < 3) break;
    o = q2 + 1;
  }
  valores.resize(n);
  return static_cast<int>(n);
}

namespace {

// The token of a schedule list at o: leading blanks skipped, up to a blank, a comma or
// the list's ")", at most 1,999 characters.
std::string fichaHorario(const std::string& t, size_t o) {
  while (o < t.size() && t[o] == ' ') ++o;
  size_t f = o;
  while (f < t.size() && f - o < 1999 && t[f] != ' ' && t[f] != ',' && t[f] != ')' && t[f] != '\n') ++f;
  return t.substr(o, f - o);
}

bool esRepeticion(const std::string& ficha) { return ficha == "&D" || ficha == "&d"; }

}  // namespace

int LeerBDL::LeeHorarioReales(const std::string& clave, int n, std::vector<double>& valores) const {
  size_t k = buscaClave(clave);
  if (k == npos || texto_.find('=', k + 1) == npos) return -1;
  if (n <= 0) return 0;
  const std::string& t = texto_;
  size_t a = t.find('(', k + 1);
  if (a == npos) return 0;
  size_t o = a + 1;
  if (esRepeticion(fichaHorario(t, o))) throw ErrorHorario(clave);
  valores.resize(static_cast<size_t>(n), 0.0);
  size_t cierre = t.find(')', o + 1 <= t.size() ? o + 1 : t.size());
  size_t c = cierre == npos ? t.size() : cierre - 1;
  int leidos = 0;
  for (int i = 0; i < n; ++i) {
    std::string ficha = fichaHorario(t, o);
    if (esRepeticion(ficha)) {
      valores[i] = i > 0 ? valores[i - 1] : valores[i];
    } else {
      double x;
      if (leeRealEn(t, o, x)) valores[i] = x;
    }
    leidos = i + 1;
    size_t coma = t.find(',', o);
    if (coma == npos || coma > c) break;
    o = coma + 1;
  }
  for (int i = std::max(leidos, 1); i < n; ++i) valores[i] = valores[i - 1];
  return 0;
}

int LeerBDL::LeeHorarioEnteros(const std::string& clave, std::vector<int>& valores) const {
  size_t k = buscaClave(clave);
  if (k == npos || texto_.find('=', k + 1) == npos) return -1;
  const std::string& t = texto_;
  size_t a = t.find('(', k + 1);
  if (a == npos) return 0;
  size_t o = a + 1;
  size_t cierre = t.find(')', o + 1 <= t.size() ? o + 1 : t.size());
  size_t c = cierre == npos ? t.size() : cierre - 1;
  size_t cuenta = 1;
  for (size_t i = o; i <= c && i < t.size(); ++i)
    if (t[i] == ',') ++cuenta;
  size_t leidos = 0;
  for (size_t i = 0; i < cuenta; ++i) {
    std::string ficha = fichaHorario(t, o);
    if (esRepeticion(ficha)) {
      if (i == 0) {
        mensajes::muestra("El schedule esta mal definido", "Error", mensajes::Icono::Ninguno);
        return 0;
      }
      if (valores.size() < cuenta) valores.resize(cuenta, 0);
      valores[i] = valores[i - 1];
    } else {
      if (valores.size() < cuenta) valores.resize(cuenta, 0);
      int x;
      if (leeEnteroEn(t, o, x)) valores[i] = x;
    }
    leidos = i + 1;
    size_t coma = t.find(',', o);
    if (coma == npos || coma > c) break;
    o = coma + 1;
  }
  valores.resize(cuenta, 0);
  for (size_t i = std::max<size_t>(leidos, 1); i < cuenta; ++i) valores[i] = valores[i - 1];
  return static_cast<int>(cuenta);
}

int LeerBDL::CuentaVertices() const {
  if (!tieneTexto_) return 0;
  size_t v = texto_.find("V1", inicioValores_);
  if (v == npos) return 0;
  return static_cast<int>(std::count(texto_.begin() + static_cast<std::ptrdiff_t>(v), texto_.end(), '('));
}

int LeerBDL::LeeVertices2D(std::vector<std::array<double, 2>>& vertices, int n) const {
  return leeVertices(tieneTexto_, texto_, inicioValores_, vertices, n);
}

int LeerBDL::LeeVertices3D(std::vector<std::array<double, 3>>& vertices, int n) const {
  return leeVertices(tieneTexto_, texto_, inicioValores_, vertices, n);
}

bool LeerBDL::esLineaObjeto(size_t p) const {
  if (p < 4 || p > texto_.size()) return false;
  return texto_[p - 1] == ' ' && texto_[p - 2] == '=' && texto_[p - 4] == '"';
}

std::string LeerBDL::nombreDeObjeto(size_t p) const {
  size_t cierre = p - 4;
  if (cierre == 0) return {};
  size_t apertura = texto_.rfind('"', cierre - 1);
  if (apertura == npos) return {};
  return texto_.substr(apertura + 1, cierre - apertura - 1);
}

namespace {

// Every place a quoted name stands: each '"' with the next '"' after it, by the text
// between them quotes included. The places of each keyword asked for, and the
// "SET-DEFAULT FOR " block of a keyword, once found. A project of n objects looks up n
// names; a scan of the whole text for each would make opening it grow as n squared.
struct IndiceTexto {
  bool conNombres = false;
  std::unordered_map<std::string, std::vector<size_t>> nombres;
  std::unordered_map<std::string, std::vector<size_t>> palabras;
  std::unordered_map<std::string, size_t> defectos;

  const std::unordered_map<std::string, std::vector<size_t>>& dameNombres(const std::string& t) {
    if (conNombres) return nombres;
    conNombres = true;
    size_t abre = t.find('"');
    for (size_t c = abre == LeerBDL::npos ? LeerBDL::npos : t.find('"', abre + 1); c != LeerBDL::npos;
         c = t.find('"', c + 1)) {
      nombres[t.substr(abre, c - abre + 1)].push_back(abre);
      abre = c;
    }
    return nombres;
  }

  // t.find(palabra, desde), through the sorted places of palabra.
  size_t busca(const std::string& t, const std::string& palabra, size_t desde) {
    auto lugares = palabras.find(palabra);
    if (lugares == palabras.end()) {
      std::vector<size_t> v;
      for (size_t p = t.find(palabra); p != LeerBDL::npos; p = t.find(palabra, p + 1)) v.push_back(p);
      lugares = palabras.emplace(palabra, std::move(v)).first;
    }
    const auto& v = lugares->second;
    const auto it = std::lower_bound(v.begin(), v.end(), desde);
    return it == v.end() ? LeerBDL::npos : *it;
  }
};

// The index of each large reader, by the reader and the text it was built on (a text is
// never changed in place; a reader given another text gets another buffer). Small texts
// (an object's block) are searched as they are. Readers leave the table when destroyed.
struct EntradaIndice {
  const char* datos = nullptr;
  size_t largo = 0;
  std::unique_ptr<IndiceTexto> indice;
};
constexpr size_t kTextoGrande = 65536;

std::mutex& cerrojoIndices() {
  static std::mutex m;
  return m;
}
std::unordered_map<const LeerBDL*, EntradaIndice>& indices() {
  // Never destroyed, so it outlives static readers; made in the module's own storage, so
  // a library that holds it and is unloaded by its caller leaves nothing on the heap.
  using Tabla = std::unordered_map<const LeerBDL*, EntradaIndice>;
  alignas(Tabla) static unsigned char sitio[sizeof(Tabla)];
  static Tabla* m = new (sitio) Tabla();
  return *m;
}

// Null for a small text.
IndiceTexto* indiceDe(const LeerBDL* lector, const std::string& t) {
  if (t.size() < kTextoGrande) return nullptr;
  EntradaIndice& e = indices()[lector];
  if (!e.indice || e.datos != t.data() || e.largo != t.size()) {
    e.datos = t.data();
    e.largo = t.size();
    e.indice = std::make_unique<IndiceTexto>();
  }
  return e.indice.get();
}

size_t buscaPalabra(const LeerBDL* lector, const std::string& t, const std::string& palabra, size_t desde) {
  if (palabra.empty() || t.size() < kTextoGrande) return t.find(palabra, desde);
  std::lock_guard<std::mutex> cierre(cerrojoIndices());
  return indiceDe(lector, t)->busca(t, palabra, desde);
}

}  // namespace


LeerBDL::~LeerBDL() {
  std::lock_guard<std::mutex> cierre(cerrojoIndices());
  indices().erase(this);
}

size_t LeerBDL::siguienteObjeto(const std::string& palabra, size_t desde) const {
  if (!tieneTexto_ || palabra.empty()) return npos;
  for (size_t p = buscaPalabra(this, texto_, palabra, desde); p != npos; p = buscaPalabra(this, texto_, palabra, p + 1))
    if (esLineaObjeto(p)) return p;
  return npos;
}

int LeerBDL::CuentaObjetos(const std::string& palabra) const { return CuentaObjetosEnRango(0, npos, palabra); }

int LeerBDL::CuentaObjetosEnRango(size_t inicio, size_t fin, const std::string& palabra) const {
  int n = 0;
  for (size_t p = siguienteObjeto(palabra, inicio); p != npos && (fin == npos || p < fin);
       p = siguienteObjeto(palabra, p + 1))
    ++n;
  return n;
}

std::string LeerBDL::DameSiguienteObjeto(const std::string& palabra) {
  size_t p = siguienteObjeto(palabra, posicion_);
  if (p == npos) {
    posicion_ = texto_.size();
    return {};
  }
  posicion_ = p + 1;
  return nombreDeObjeto(p);
}

bool LeerBDL::LeeSiguienteObjeto(const std::string& palabra, std::string& nombre) {
  size_t p = siguienteObjeto(palabra, posicion_);
  if (p == npos) {
    posicion_ = texto_.size();
    return false;
  }
  posicion_ = p + 1;
  nombre = nombreDeObjeto(p);
  return true;
}


size_t LeerBDL::buscaObjeto(const std::string& nombre, const std::string& palabra, size_t holgura) const {
  if (!tieneTexto_ || nombre.empty() || palabra.empty()) return npos;
  auto pasa = [&](size_t n, size_t& e) {
    e = texto_.find('=', n);
    if (e == npos) return false;
    size_t k = texto_.find(palabra, e);
    return k != npos && k - e <= holgura;
  };
  // A quoted name without quotes inside stands only where the index has it; an
  // occurrence skipped by the scan below shares the '=' of the one before, so the
  // first that passes is the same.
  if (texto_.size() >= kTextoGrande && nombre.size() >= 2 && nombre.front() == '"' && nombre.back() == '"' &&
      nombre.find('"', 1) == nombre.size() - 1) {
    std::lock_guard<std::mutex> cierre(cerrojoIndices());
    const auto& nombres = indiceDe(this, texto_)->dameNombres(texto_);
    const auto lugares = nombres.find(nombre);
    if (lugares == nombres.end()) return npos;
    for (size_t n : lugares->second) {
      size_t e = npos;
      if (pasa(n, e)) return n;
      if (e == npos) return npos;
    }
    return npos;
  }
  size_t desde = 0;
  while (true) {
    size_t n = texto_.find(nombre, desde);
    if (n == npos) return npos;
    size_t e = npos;
    if (pasa(n, e)) return n;
    if (e == npos) return npos;
    desde = std::max(e, n + 1);
  }
}

bool LeerBDL::DameBloqueObjeto(const std::string& palabra, const std::string& nombre, size_t& inicio,
                               size_t& fin) const {
  inicio = fin = npos;
  size_t n = buscaObjeto(nombre, palabra, 3);
  if (n == npos) return false;
  inicio = n;
  size_t p = texto_.find(palabra, n);  // the object's own keyword
  if (p != npos) p = siguienteObjeto(palabra, p + 1);
  fin = p;
  return true;
}

bool LeerBDL::DameBloqueElemento(const std::string& palabra, const std::string& nombre, size_t& inicio,
                                 size_t& fin) const {
  inicio = fin = npos;
  size_t n = buscaObjeto(nombre, palabra, 2);
  if (n == npos) return false;
  inicio = n;
  // The windows that follow a wall are its own up to the next wall of any kind: a range
  // that ran on past a Trombe or ground-contact wall gave its windows to two walls.
  static const char* const kMuros[] = {"EXTERIOR-WALL", "TROMBE-WALL", "INTERIOR-WALL", "UNDERGROUND-WALL",
                                       "ROOF"};
  const size_t propia = buscaPalabra(this, texto_, palabra, n);
  const size_t desde = propia == npos ? n + 1 : propia + 1;
  const bool sinPatron = palabra == "TRANSFER-FUNCTION";
  size_t e = npos;
  const auto candidato = [&](const std::string& clave) {
    for (size_t p = buscaPalabra(this, texto_, clave, desde); p != npos && p < e;
         p = buscaPalabra(this, texto_, clave, p + 1))
      if (sinPatron || esLineaObjeto(p)) {
        e = p;
        return;
      }
  };
  candidato(palabra);
  for (const char* muro : kMuros) candidato(muro);
  fin = e;
  return true;
}

LeerBDL LeerBDL::LeerBDLBloque(const LeerBDL& fuente, const std::string& palabra, const std::string& nombre) {
  bool encontrado = false;
  return LeerBDLBloqueConDefectos(fuente, palabra, nombre, encontrado);
}

LeerBDL LeerBDL::LeerBDLBloqueConDefectos(const LeerBDL& fuente, const std::string& palabra,
                                          const std::string& nombre, bool& encontrado) {
  encontrado = false;
  size_t n = fuente.buscaObjeto(nombre, palabra, 3);
  if (n == npos) return LeerBDL();
  const std::string& t = fuente.texto_;
  size_t fin = textobdl::finObjeto(t, n);
  if (fin == npos) return LeerBDL();
  std::string bloque = t.substr(n, fin - n);
  const std::string cabecera = "SET-DEFAULT FOR " + palabra;
  size_t d = npos;
  {
    std::lock_guard<std::mutex> cierre(cerrojoIndices());
    IndiceTexto* indice = indiceDe(&fuente, t);
    if (!indice) {
      d = t.find(cabecera);
    } else {
      auto visto = indice->defectos.find(palabra);
      if (visto == indice->defectos.end()) visto = indice->defectos.emplace(palabra, t.find(cabecera)).first;
      d = visto->second;
    }
  }
  if (d != npos) {
    size_t fd = textobdl::finObjeto(t, d);
    bloque.append(t, d, (fd == npos ? t.size() : fd) - d);
  }
  encontrado = true;
  return LeerBDL(std::move(bloque), true);
}

LeerBDL LeerBDL::LeerBDLLibreria(const std::string& fichero, const std::string& tipoEntrada,
                                 const std::string& tipo, const std::string& codigo) {
  // The name comes from project and library files: it must stay in the library directory.
  if (!buscafichero::nombreSeguro(fichero)) return LeerBDL();
  std::string ruta = Directorios::DameInstancia()->DameRutaLibreria(fichero);
  std::string real = buscafichero::busca(ruta);
  std::string bytes;
  if (real.empty() || !ficheros::leeFichero(real, bytes)) return LeerBDL();
  const std::string t = texto1252::normalizaFinesDeLinea(bytes);

  const bool conTipo = tipo.empty() || tipo[0] != '*';
  size_t p = 0;
  while (p < t.size()) {
    size_t fl = finDeLinea(t, p);
    std::string linea = t.substr(p, fl - p);
    size_t siguiente = fl + 1;
    if (linea.compare(0, 14, "$LIBRARY-ENTRY") == 0 && campoEnColumna(linea, tipoEntrada, 48, npos, true) &&
        campoEnColumna(linea, codigo, 16, 47, false) && (!conTipo || campoEnColumna(linea, tipo, 64, npos, false))) {
      std::string entrada = linea;
      size_t q = siguiente;
      while (q < t.size()) {
        size_t f = finDeLinea(t, q);
        entrada.append(t, q, f - q);
        bool termina = textobdl::finObjeto(std::string_view(t).substr(q, f - q), 0) != std::string_view::npos;
        q = f + 1;
        if (entrada.size() > MaximoEntradaLibreria) break;
        if (termina) break;
      }
      if (entrada.size() > MaximoEntradaLibreria) {
        std::fputs("No hay memoria suficiente en Buffer\n", stdout);
        std::fflush(stdout);
        return LeerBDL();
      }
      LeerBDL r(std::move(entrada), true);
      r.clase_ = tipoEntrada;
      return r;
    }
    p = siguiente;
  }
  return LeerBDL();
}

int LeerBDL::CuentaEntradasLibreria(const std::string& tipoEntrada) const {
  if (!tieneTexto_) return 0;
  int n = 0;
  for (size_t h = texto_.find("$LIBRARY-ENTRY"); h != npos; h = texto_.find("$LIBRARY-ENTRY", h + 14))
    if (palabraColumna48(texto_, h) == tipoEntrada) ++n;
  return n;
}

bool LeerBDL::LeeEntradaLibreria(const std::string& tipoEntrada, std::string& codigo, std::string& tipo,
                                 std::string& tercero) {
  if (!tieneTexto_) return false;
  const std::string& t = texto_;
  size_t h = posicion_ <= t.size() ? t.find("$LIBRARY-ENTRY", posicion_) : npos;
  for (; h != npos; h = t.find("$LIBRARY-ENTRY", posicion_)) {
    posicion_ = h + 14;
    if (palabraColumna48(t, h) != tipoEntrada) continue;
    size_t fl = finDeLinea(t, h);
    std::string_view linea(t.data() + h, fl - h);
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    codigo = linea.size() > 15 ? hastaDosBlancos(linea.substr(15, 32)) : std::string();
    tipo = linea.size() > 63 ? hastaDosBlancos(linea.substr(63)) : std::string();
    if (fl < t.size()) {
      size_t sig = fl + 1;
      size_t fs = finDeLinea(t, sig);
      std::string_view otra(t.data() + sig, fs - sig);
      if (!otra.empty() && otra.back() == '\r') otra.remove_suffix(1);
      tercero = otra.size() > 1 ? hastaDosBlancos(otra.substr(1)) : std::string();
      // Go on from the next line itself: in an index file it may be the next header.
      posicion_ = sig;
    } else {
      tercero.clear();
      posicion_ = t.size();
    }
    return true;
  }
  posicion_ = t.size();
  return false;
}

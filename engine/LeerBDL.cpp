#include "engine/LeerBDL.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <fstream>
#include <new>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/Directorios.h"
#include "engine/Global2.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"

namespace motor {

namespace {

LeerBDL* principal = nullptr;

bool esFinDeLinea(char c) { return c == '\n' || c == '\r'; }
bool esEspacio(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A C-convention real at the start of s (blanks skipped); false when none is there.
bool realEn(std::string_view s, size_t pos, float& valor) {
  while (pos < s.size() && esEspacio(s[pos])) ++pos;
  if (pos >= s.size()) return false;
  size_t usados = 0;
  double v = numeroc::strtodC(s.substr(pos, 128), &usados);
  if (usados == 0) return false;
  valor = static_cast<float>(v);
  return true;
}

// A real as atof reads it: 0 when nothing can be read.
float atofEn(std::string_view s, size_t pos) {
  float v = 0.0f;
  return realEn(s, pos, v) ? v : 0.0f;
}

bool enteroEn(std::string_view s, size_t pos, int& valor) {
  while (pos < s.size() && esEspacio(s[pos])) ++pos;
  if (pos < s.size() && s[pos] == '+') ++pos;
  long long v = 0;
  auto r = std::from_chars(s.data() + pos, s.data() + s.size(), v);
  if (r.ec == std::errc::invalid_argument) return false;
  const bool negativo = s[pos] == '-';
  if (r.ec == std::errc::result_out_of_range) v = negativo ? LLONG_MIN : LLONG_MAX;
  // clamped like strtol on overflow
  valor = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
  return true;
}

// The word at pos, as scanf takes it: leading blanks and line ends skipped.
std::string_view palabraEn(std::string_view s, size_t pos) {
  while (pos < s.size() && esEspacio(s[pos])) ++pos;
  size_t fin = pos;
  while (fin < s.size() && !esEspacio(s[fin])) ++fin;
  return s.substr(pos, fin - pos);
}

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

std::string LeerBDL::Normaliza(std::string_view bytes) {
  std::string salida;
  salida.reserve(bytes.size() + bytes.size() / 8 + 16);
  for (char c : bytes) {
    if (esFinDeLinea(c)) {
      salida += ' ';  // the blank before a line end is always stored
      salida += c;
      salida += ' ';
    } else if (c == ' ') {
      if (salida.empty() || salida.back() != ' ') salida += ' ';
    } else {
      salida += c;
    }
  }
  return salida;
}

void LeerBDL::leeFichero(const std::string& fichero, std::string& destino) {
  std::string ruta = buscafichero::busca(fichero);
  if (ruta.empty()) ruta = fichero;
  std::string bytes;
  if (!ficheros::leeFichero(ruta, bytes)) return;
  // text-mode reading: CR before LF dropped, byte 26 ends the text
  destino += Normaliza(texto1252::normalizaFinesDeLinea(bytes));
  hayTexto_ = true;
}

LeerBDL::LeerBDL(const std::string& fichero) {
  try {
    leeFichero(fichero, texto_);
  } catch (const std::bad_alloc&) {
    sinMemoria();
  }
}

LeerBDL::LeerBDL(int, const std::string& fichero, const std::string& catalogo) {
  try {
    leeFichero(fichero, texto_);
    bool descripcion = hayTexto_;
    hayTexto_ = false;
    leeFichero(catalogo, texto_);
    hayTexto_ = hayTexto_ || descripcion;
  } catch (const std::bad_alloc&) {
    sinMemoria();
  }
}

size_t LeerBDL::localiza(std::string_view tipo, std::string_view nombre, bool objeto, size_t* palabra) const {
  if (palabra) *palabra = npos;
  if (!hayTexto_ || nombre.empty()) return npos;
  size_t desde = 0;
  while (true) {
    size_t ocurrencia = texto_.find(nombre, desde);
    if (ocurrencia == npos) return npos;
    size_t finNombre = ocurrencia + nombre.size();
    size_t igual = texto_.find('=', finNombre);
    if (igual == npos) return npos;
    if (objeto && igual > finNombre + 2) {
      desde = ocurrencia + 1;
      continue;
    }
    size_t t = texto_.find(tipo, igual);
    if ((t != npos && t <= igual + 3) || (!objeto && t == npos)) {
      if (palabra && t != npos && t <= igual + 3) *palabra = t;
      return ocurrencia;
    }
    desde = igual;
  }
}

size_t LeerBDL::inicioCabecera(size_t palabra) const {
  const size_t cierre = palabra - 4;
  size_t apertura = cierre == 0 ? npos : texto_.rfind('"', cierre - 1);
  return apertura == npos ? cierre : apertura;
}

LeerBDL::LeerBDL(const LeerBDL& fuente, std::string_view tipo, std::string_view nombre) {
  size_t palabra = npos;
  size_t inicio = fuente.localiza(tipo, nombre, true, &palabra);
  if (inicio == npos) return;
  const std::string& t = fuente.texto_;
  size_t fin = t.find("..", inicio + nombre.size());
  texto_ = t.substr(inicio, fin == npos ? npos : fin - inicio);
  hayTexto_ = true;
  // keys are looked for after the header line: the type word, then the line end
  size_t trasTipo = palabra - inicio + tipo.size();
  size_t linea = finDeLinea(texto_, trasTipo);
  inicioClaves_ = linea < texto_.size() ? linea : trasTipo;

  std::string cabecera = "SET-DEFAULT FOR ";
  cabecera += tipo;
  size_t defecto = t.find(cabecera);
  if (defecto != npos) {
    size_t finDefecto = t.find("..", defecto);
    texto_ += t.substr(defecto, finDefecto == npos ? npos : finDefecto - defecto);
  }
}

LeerBDL::LeerBDL(const LeerBDL& fuente, std::string_view nombre, bool& encontrado) {
  encontrado = false;
  size_t inicio = fuente.Busca(nombre, 0);
  if (inicio == 0) return;
  const std::string& t = fuente.texto_;
  size_t fin = t.find("..", inicio);
  texto_ = t.substr(inicio, fin == npos ? npos : fin - inicio);
  hayTexto_ = true;
  encontrado = true;
  size_t linea = finDeLinea(texto_, nombre.size());
  inicioClaves_ = linea < texto_.size() ? linea : nombre.size();
}

LeerBDL::LeerBDL(const std::string& fichero, std::string_view a, std::string_view b, std::string_view c) {
  const std::string ruta = DameDirectorios()->DameRutaLib(fichero);
  std::string encontrada = buscafichero::busca(ruta);
  std::ifstream entrada(encontrada.empty() ? ruta : encontrada, std::ios::binary);
  if (!entrada) Global2::FallaFatal("Edificio mal definido. No se encuentra: " + fichero);
  std::string linea;
  bool dentro = false;
  while (std::getline(entrada, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (!dentro) {
      if (linea.rfind("$LIBRARY-ENTRY", 0) != 0) continue;
      if (linea.find(a) != 47) continue;
      if ((b.empty() || b[0] != '*') && linea.find(b) != 63) continue;
      if (linea.find(c) != 15) continue;
      dentro = true;
      texto_ = linea;
      inicioClaves_ = linea.size();  // after the entry's header line
      hayTexto_ = true;
      continue;
    }
    texto_ += linea;
    if (linea.find("..") != std::string::npos) break;
  }
  if (!dentro)
    Global2::FallaFatal("Edificio mal definido. No se encuentra: " + std::string(c) + " (" + std::string(a) +
                        ") en " + fichero);
}

LeerBDL::~LeerBDL() = default;

LeerBDL* LeerBDL::DamePrincipal() { return principal; }
void LeerBDL::PonPrincipal(LeerBDL* p) { principal = p; }

size_t LeerBDL::Busca(std::string_view patron, size_t desde) const {
  if (!hayTexto_ || patron.empty()) return 0;
  size_t p = texto_.find(patron, desde);
  return p == npos ? 0 : p;
}

size_t LeerBDL::buscaClave(std::string_view clave) const {
  if (!hayTexto_ || clave.empty()) return npos;
  size_t p = texto_.find(clave, inicioClaves_);
  if (p == npos || p == 0) return npos;
  return p;
}

size_t LeerBDL::valorDe(std::string_view clave) const {
  size_t p = buscaClave(clave);
  if (p == npos) return npos;
  size_t igual = texto_.find('=', p);
  return igual == npos ? npos : igual + 1;
}

int LeerBDL::LeeEntero(std::string_view clave, int& valor) const {
  size_t v = valorDe(clave);
  if (v == npos) return -1;
  enteroEn(texto_, v, valor);
  return 0;
}

int LeerBDL::LeeReal(std::string_view clave, float& valor) const {
  size_t v = valorDe(clave);
  if (v == npos) return -1;
  realEn(texto_, v, valor);
  return 0;
}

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
  size_t v = valorDe(clave);
  if (v == npos) return false;
  while (v < texto_.size() && esEspacio(texto_[v])) ++v;
  if (v >= texto_.size() || texto_[v] != '(') {
    abre = cierra = npos;
    return true;
  }
  abre = v;
  cierra = texto_.find(')', abre + 1);
  if (cierra == npos) cierra = texto_.size();
  return true;
}

int LeerBDL::CuentaValoresLista(std::string_view clave) const {
  size_t abre, cierra;
  if (!lista(clave, abre, cierra)) return -1;
  if (abre == npos) return 0;
  int comas = 0;
  for (size_t i = abre + 1; i < cierra; ++i)
    if (texto_[i] == ',') ++comas;
  return comas + 1;
}

int LeerBDL::LeeListaReales(std::string_view clave, std::vector<float>& valores) const {
  int n = CuentaValoresLista(clave);
  if (n < 0) return -1;
  size_t abre, cierra;
  lista(clave, abre, cierra);
  valores.assign(static_cast<size_t>(n), 0.0f);
  size_t p = abre + 1;
  for (int i = 0; i < n; ++i) {
    valores[i] = atofEn(texto_, p);
    p = texto_.find(',', p) + 1;
  }
  return n;
}

int LeerBDL::LeeListaRealesDefecto(std::string_view clave, std::vector<float>& valores) const {
  int n = CuentaValoresLista(clave);
  if (n < 0) return -1;
  size_t abre, cierra;
  lista(clave, abre, cierra);
  valores.assign(static_cast<size_t>(n), 0.0f);
  size_t p = abre + 1;
  for (int i = 0; i < n; ++i) {
    std::string_view w = palabraEn(texto_, p);
    if (!w.empty() && w.back() == ',') w.remove_suffix(1);
    valores[i] = esDefecto(w) ? -1.0f : atofEn(w, 0);
    size_t coma = texto_.find(',', p);
    if (coma == npos || coma > cierra) {
      for (int k = i + 1; k < n; ++k) valores[k] = valores[i];
      break;
    }
    p = coma + 1;
  }
  return n;
}

int LeerBDL::LeeValoresSchedule(std::string_view clave, int n, std::vector<float>& valores) const {
  size_t abre, cierra;
  if (!lista(clave, abre, cierra)) return -1;
  valores.assign(static_cast<size_t>(n > 0 ? n : 0), 0.0f);
  if (abre == npos || n <= 0) return 0;
  size_t p = abre + 1;
  int i = 0;
  while (i < n) {
    std::string_view w = palabraEn(texto_, p);
    if (!w.empty() && w.back() == ',')
      w.remove_suffix(1);
    else if (!w.empty() && w.back() == ')')
      w.remove_suffix(1);
    if (esDefecto(w)) {
      if (i == 0) Global2::FallaFatal("El schedule " + std::string(clave) + " esta mal definido");
      valores[i] = valores[i - 1];
    } else {
      valores[i] = atofEn(w, 0);
    }
    ++i;
    size_t coma = texto_.find(',', p);
    if (coma == npos || coma > cierra) break;
    p = coma + 1;
  }
  for (int k = i; k < n; ++k) valores[k] = valores[i - 1];
  return 0;
}

// The quoted strings between the list's '(' and the first ')' outside quotes; a list
// never runs into the text after it.
std::vector<std::string> LeerBDL::cadenasLista(std::string_view clave, bool& presente) const {
  std::vector<std::string> salida;
  size_t abre, cierra;
  presente = lista(clave, abre, cierra);
  if (!presente || abre == npos) return salida;
  for (size_t p = abre + 1; p < texto_.size(); ++p) {
    char c = texto_[p];
    if (c == ')') break;
    if (c != '"') continue;
    size_t cierre = texto_.find('"', p + 1);
    if (cierre == npos) break;
    salida.push_back(texto_.substr(p, cierre - p + 1));
    p = cierre;
  }
  return salida;
}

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

int LeerBDL::CuentaVertices() const {
  size_t v1 = buscaClave("V1");
  if (v1 == npos) return 0;
  int n = 0;
  for (size_t i = v1; i < texto_.size(); ++i)
    if (texto_[i] == '(') ++n;
  return n;
}

int LeerBDL::LeeVertices(std::vector<std::array<float, 3>>& puntos, int n) const {
  puntos.assign(static_cast<size_t>(n > 0 ? n : 0), {0.0f, 0.0f, 0.0f});
  size_t p = buscaClave("V1");
  if (p == npos) return 0;
  for (int i = 0; i < n; ++i) {
    p = texto_.find('(', p);
    if (p == npos) return i;
    size_t y = texto_.find(',', p);
    size_t z = y == npos ? npos : texto_.find(',', y + 1);
    puntos[i][0] = atofEn(texto_, p + 1);
    if (y != npos) puntos[i][1] = atofEn(texto_, y + 1);
    if (z != npos) puntos[i][2] = atofEn(texto_, z + 1);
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
    size_t y = texto_.find(',', p);
    puntos[i][0] = atofEn(texto_, p + 1);
    if (y != npos) puntos[i][1] = atofEn(texto_, y + 1);
    ++p;
  }
  return n;
}

int LeerBDL::LeeLado(std::string_view clave, int n, std::vector<float>& p, std::vector<float>& q) const {
  size_t abre, cierra;
  if (!lista(clave, abre, cierra)) return -1;
  p.assign(static_cast<size_t>(n > 0 ? n : 0), 0.0f);
  q.assign(p.size(), 0.0f);
  if (abre == npos) return 0;
  auto leeN = [&](size_t desde, size_t hasta, std::vector<float>& destino) {
    size_t pos = desde + 1;
    for (int i = 0; i < n; ++i) {
      destino[i] = atofEn(texto_, pos);
      size_t coma = texto_.find(',', pos);
      if (coma == npos || coma > hasta) break;
      pos = coma + 1;
    }
  };
  leeN(abre, cierra, p);
  size_t siguiente = cierra < texto_.size() ? texto_.find('(', cierra) : npos;
  if (siguiente == npos) {
    size_t v1 = buscaClave("V1");
    siguiente = v1 == npos ? npos : texto_.find('(', v1);
  }
  if (siguiente != npos) {
    size_t fin = texto_.find(')', siguiente);
    leeN(siguiente, fin == npos ? texto_.size() : fin, q);
  }
  return 0;
}

bool LeerBDL::esCabecera(size_t pos) const {
  return pos >= 4 && texto_[pos - 1] == ' ' && texto_[pos - 2] == '=' && texto_[pos - 4] == '"';
}

size_t LeerBDL::buscaCabecera(std::string_view tipo, size_t desde, size_t hasta) const {
  if (!hayTexto_ || tipo.empty()) return npos;
  for (size_t p = texto_.find(tipo, desde); p != npos && p < hasta; p = texto_.find(tipo, p + 1))
    if (esCabecera(p)) return p;
  return npos;
}

int LeerBDL::CuentaObjetos(std::string_view tipo) const { return CuentaObjetosHasta(0, npos, tipo); }

int LeerBDL::CuentaObjetosHasta(size_t desde, size_t hasta, std::string_view tipo) const {
  int n = 0;
  for (size_t p = buscaCabecera(tipo, desde, hasta); p != npos; p = buscaCabecera(tipo, p + 1, hasta)) ++n;
  return n;
}

bool LeerBDL::SiguienteNombre(std::string& nombre, std::string_view tipo) {
  nombre.clear();
  size_t p = buscaCabecera(tipo, cursor_, npos);
  if (p == npos) return false;
  cursor_ = p + 1;
  const size_t cierre = p - 4;
  size_t inicio = inicioCabecera(p);
  if (inicio < cierre) ++inicio;  // past the opening quote
  nombre = texto_.substr(inicio, cierre - inicio);
  Global2::EntreComillas(nombre);
  return true;
}

bool LeerBDL::LocalizaObjeto(std::string_view tipo, std::string_view nombre, size_t& inicio,
                             size_t& siguiente) const {
  size_t palabra = npos;
  inicio = localiza(tipo, nombre, false, &palabra);
  siguiente = npos;
  if (inicio == npos) return false;
  size_t desde = palabra == npos ? inicio + nombre.size() : palabra + 1;
  size_t p = buscaCabecera(tipo, desde, npos);
  if (p != npos) siguiente = inicioCabecera(p);
  return true;
}

bool LeerBDL::LocalizaObjetoEntre(std::string_view tipo, std::string_view tipo2, std::string_view tipo3,
                                  std::string_view nombre, size_t& inicio, size_t& fin) const {
  size_t palabra = npos;
  inicio = localiza(tipo, nombre, false, &palabra);
  fin = npos;
  if (inicio == npos) return false;
  size_t desde = palabra == npos ? inicio + nombre.size() : palabra + 1;
  for (std::string_view t : {tipo, tipo2, tipo3}) {
    size_t p = buscaCabecera(t, desde, npos);
    if (p != npos && (fin == npos || inicioCabecera(p) < fin)) fin = inicioCabecera(p);
  }
  return true;
}

}  // namespace motor

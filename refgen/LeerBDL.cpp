/*
 * Loads a keyword file into one normalized string and answers each lookup by searching it. The
 * single-value readers go through buscaValor, which goes through buscaClave and Busca; the list
 * readers start from buscaClave and look for the parentheses themselves. LeerBDLBloqueConDefectos
 * cuts one object out into a reader of its own, with the type's defaults behind it.
 * LeeSiguienteObjeto is the one lookup that keeps a position between calls. Unusable values end
 * the run through Global2::FallaFatal.
 */
#include "refgen/LeerBDL.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "core/TextoBDL.h"
#include "platform/Ficheros.h"
#include "refgen/Global2.h"

namespace refgen {
namespace {

constexpr size_t npos = std::string::npos;

bool esRepeticion(std::string_view palabra) { return palabra == "&d" || palabra == "&D"; }

bool esEspacio(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The next word as "%s" reads it, from p on; p moves past it.
std::string_view siguientePalabra(const std::string& t, size_t& p) {
  while (p < t.size() && esEspacio(t[p])) ++p;
  const size_t inicio = p;
  while (p < t.size() && !esEspacio(t[p])) ++p;
  return std::string_view(t).substr(inicio, p - inicio);
}

std::string_view recorta(std::string_view s) {
  while (!s.empty() && esEspacio(s.front())) s.remove_prefix(1);
  while (!s.empty() && esEspacio(s.back())) s.remove_suffix(1);
  return s;
}

// The whole word as a finite real.
bool realEntero(std::string_view w, double& v) { return !w.empty() && numeroc::leeReal(w, v) && std::isfinite(v); }

}  // namespace

LeerBDL::LeerBDL(const std::string& fichero) : nombre_(fichero), fichero_(fichero) {
  std::string bruto;
  if (!ficheros::leeFichero(fichero, bruto)) {
    std::printf("Problemas con el fichero %s\n", fichero.c_str());
    return;
  }
  // Leaves an eighth spare, since the blanks put around line breaks can make the text longer than
  // the file.
  texto_.reserve(bruto.size() + bruto.size() / 8);
  auto pon = [this](char c) {
    // Drops a blank that follows a blank. "A = 5", CR, LF, "B" becomes "A = 5", blank, CR, blank,
    // LF, blank, "B", with one blank between the two breaks. Tabs are kept as they are.
    if (c == ' ' && !texto_.empty() && texto_.back() == ' ') return;
    texto_.push_back(c);
  };
  for (char c : bruto) {
    if (c == '\r' || c == '\n') {
      pon(' ');
      pon(c);
      pon(' ');
    } else {
      pon(c);
    }
  }
  hayTexto_ = true;
}

size_t LeerBDL::Busca(std::string_view texto, size_t desde) const {
  if (!hayTexto_ || texto.empty() || desde >= texto_.size()) return 0;
  const size_t p = texto_.find(texto, desde);
  return p == npos ? 0 : p;
}

size_t LeerBDL::buscaClave(std::string_view clave) const {
  // Translates Busca's 0 into npos, so the callers have a single "absent" value to test.
  const size_t p = Busca(clave, inicioClaves_);
  return p == 0 ? npos : p;
}

// The offset just after the first "=" that follows the key; npos when the key is absent.
size_t LeerBDL::buscaValor(std::string_view clave) const {
  const size_t p = buscaClave(clave);
  if (p == npos) return npos;
  const size_t igual = texto_.find('=', p + clave.size());
  // A key with no "=" after it still counts as present, with an empty value at the end of the
  // text; LeeReal then ends the run instead of returning -1.
  return igual == npos ? texto_.size() : igual + 1;
}

int LeerBDL::LeeEntero(std::string_view clave, int& valor) const {
  const size_t v = buscaValor(clave);
  if (v == npos) return -1;
  size_t q = v;
  const std::string_view w = siguientePalabra(texto_, q);
  // Returning 0 without touching valor lets whatever the caller stored beforehand stand.
  if (esRepeticion(w)) return 0;
  long n = 0;
  double d = 0;
  // A word that is not read as an integer gets a second chance as a real with no fraction, so
  // "12.0" gives 12 while "12.5" ends the run.
  if (numeroc::leeEntero(w, n))
    d = static_cast<double>(n);
  else if (!realEntero(w, d) || d != std::floor(d))
    ValorNoValido(clave, w, "se esperaba un número entero");
  // Tested while still a double, because converting an out-of-range double to int is undefined.
  // Words of more than 12 characters are refused as well.
  if (d < INT_MIN || d > INT_MAX || w.size() > 12)
    ValorNoValido(clave, w, "el número entero no cabe entre -2147483648 y 2147483647");
  valor = static_cast<int>(d);
  return 0;
}

int LeerBDL::LeeReal(std::string_view clave, double& valor) const {
  const size_t v = buscaValor(clave);
  if (v == npos) return -1;
  size_t q = v;
  const std::string_view w = siguientePalabra(texto_, q);
  if (esRepeticion(w)) return 0;
  double d = 0;
  if (!realEntero(w, d)) ValorNoValido(clave, w, "se esperaba un número real finito (con punto decimal)");
  valor = d;
  return 0;
}

std::string LeerBDL::Lugar(size_t posicion) const {
  const size_t hasta = std::min(posicion, texto_.size());
  const int lineas = static_cast<int>(std::count(texto_.begin(), texto_.begin() + static_cast<std::ptrdiff_t>(hasta), '\n'));
  std::string l = fichero_ + texto1252::desdeUtf8(", línea ") + std::to_string(linea_ + lineas);
  if (!objeto_.empty()) l += ", objeto " + (objeto_[0] == '"' ? objeto_ : "\"" + objeto_ + "\"");
  return l;
}

void LeerBDL::ValorNoValido(std::string_view clave, std::string_view valor, std::string_view que) const {
  // Looks the key up again only to find its line; if it is absent, the start of the text is
  // reported.
  const size_t p = buscaClave(clave);
  Global2::FallaFatal(Lugar(p == npos ? 0 : p) + ": " + std::string(recorta(clave)) + " = " + std::string(valor) +
                      ": " + texto1252::desdeUtf8(que));
}

int LeerBDL::LeeCadena(std::string_view clave, std::string& valor) const {
  size_t p = buscaValor(clave);
  if (p == npos) return -1;
  // Skips blanks only, 100 at most. A line break stops the skipping, so a value on the next line
  // is not reached.
  for (int saltados = 0; saltados < 100 && p < texto_.size() && texto_[p] == ' '; ++saltados) ++p;
  if (p < texto_.size() && texto_[p] == '"') {
    const size_t cierre = texto_.find('"', p + 1);
    // Without a closing quote the value runs to the end of the text.
    valor = texto_.substr(p, cierre == npos ? npos : cierre - p + 1);
  } else {
    const size_t blanco = texto_.find(' ', p);
    valor = texto_.substr(p, blanco == npos ? npos : blanco - p);
  }
  return 0;
}

int LeerBDL::LeeListaReales(std::string_view clave, int n, std::vector<double>& valores) const {
  const size_t p = buscaClave(clave);
  if (p == npos) return -1;
  const size_t abre = texto_.find('(', p + clave.size());
  if (abre == npos) return -1;
  const size_t cierra = texto_.find(')', abre);
  // The vector only grows: a longer one keeps its size, and its items from n on are not touched.
  if (static_cast<int>(valores.size()) < n) valores.resize(static_cast<size_t>(n), 0.0);
  size_t pos = abre + 1;
  int leidos = 0;
  while (leidos < n) {
    // An item ends at the nearer of the next comma and the closing parenthesis, or at the end of
    // the text if neither is left.
    size_t hasta = cierra == npos ? texto_.size() : cierra;
    const size_t coma0 = texto_.find(',', pos);
    if (coma0 != npos && coma0 < hasta) hasta = coma0;
    const std::string palabra(recorta(std::string_view(texto_).substr(pos, hasta - pos)));
    // With n = 5, "(1, &D, 3)" gives 1, 1, 3 here, and the loop after the list fills the last two
    // places with 3.
    if (esRepeticion(palabra)) {
      if (leidos == 0)
        Global2::FallaFatal("El schedule " + std::string(clave) + " esta mal definido");
      valores[static_cast<size_t>(leidos)] = valores[static_cast<size_t>(leidos - 1)];
    } else {
      double v = 0.0;
      if (!realEntero(palabra, v)) ValorNoValido(clave, palabra, "se esperaba un número real finito en la lista");
      valores[static_cast<size_t>(leidos)] = v;
    }
    ++leidos;
    const size_t coma = texto_.find(',', pos);
    if (coma == npos || (cierra != npos && coma > cierra)) break;
    pos = coma + 1;
  }
  // leidos is at least 1 whenever this loop has work: for n above 0 the first item is either
  // stored or ends the run, as the empty item of "()" does.
  for (int i = leidos; i < n; ++i) valores[static_cast<size_t>(i)] = valores[static_cast<size_t>(leidos - 1)];
  return 0;
}

int LeerBDL::LeeListaCadenas(std::string_view clave, std::vector<std::string>& valores) const {
  const size_t p = buscaClave(clave);
  if (p == npos) return -1;
  const size_t abre = texto_.find('(', p + clave.size());
  if (abre == npos) return -1;
  // Cleared only once the key and its parenthesis are found, so a return of -1 leaves the caller's
  // list as it was.
  valores.clear();
  size_t pos = abre + 1;
  while (pos < texto_.size()) {
    const size_t amp = texto_.find('&', pos);
    const size_t comilla = texto_.find('"', pos);
    // npos is the largest size_t, so min picks whichever mark exists and gives npos only when both
    // are missing.
    const size_t inicio = std::min(amp, comilla);
    // A list without its closing quote or parenthesis ends where nothing is left.
    if (inicio == npos) break;
    const size_t cierre = texto_.find(')', pos);
    if (cierre != npos && cierre < inicio) break;
    size_t finItem;
    if (amp != npos && (comilla == npos || amp < comilla)) {
      if (valores.empty()) Global2::FallaFatal("Uno de los Schedules esta mal definido");
      valores.push_back(valores.back());
      // Steps over the two characters of the repeat mark.
      finItem = std::min(amp + 2, texto_.size());
    } else {
      const size_t otra = texto_.find('"', comilla + 1);
      if (otra == npos) break;
      valores.push_back(texto_.substr(comilla, otra - comilla + 1));
      finItem = otra + 1;
    }
    const size_t siguiente = texto_.find(')', finItem);
    // A parenthesis within two characters after the item closes the list, as in "B" followed by a
    // blank and ")".
    if (siguiente != npos && siguiente - finItem < 3) break;
    pos = finItem;
  }
  return static_cast<int>(valores.size());
}

LeerBDL LeerBDL::LeerBDLBloqueConDefectos(const LeerBDL& fuente, std::string_view tipo, std::string_view nombre) {
  LeerBDL trozo;
  trozo.nombre_ = "trozoBDL";
  if (!fuente.hayTexto_ || nombre.empty()) return trozo;
  const std::string& t = fuente.texto_;
  size_t p = t.find(nombre);
  while (p != npos) {
    const size_t finNombre = p + nombre.size();
    const size_t igual = t.find('=', finNombre);
    // Tells the definition from mere mentions of the name. With the name quoted, "=" comes one
    // character after it; unquoted, the closing quote and a blank make it two. The type may
    // likewise start at most two characters after "=". Any other match is passed over and the
    // search goes on.
    if (igual != npos && igual - finNombre <= 2) {
      const size_t deTipo = t.find(tipo, igual);
      if (deTipo != npos && deTipo - igual <= 2) break;
    }
    p = t.find(nombre, p + 1);
  }
  if (p == npos) return trozo;
  const size_t fin = textobdl::finObjeto(t, p);
  trozo.fichero_ = fuente.fichero_;
  trozo.linea_ = fuente.linea_ + static_cast<int>(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(p), '\n'));
  trozo.objeto_ = std::string(nombre);
  trozo.texto_ = t.substr(p, fin == npos ? npos : fin - p);
  // Key searches start behind the name, while the text itself still begins with it.
  trozo.inicioClaves_ = nombre.size();
  const std::string defecto = "SET-DEFAULT FOR " + std::string(tipo);
  // The defaults are appended after the object, so a search meets the object's own value first and
  // reaches the default only when the object lacks the key.
  const size_t d = t.find(defecto);
  if (d != npos) {
    const size_t finD = textobdl::finObjeto(t, d);
    trozo.texto_ += t.substr(d, finD == npos ? npos : finD - d);
  }
  trozo.hayTexto_ = true;
  return trozo;
}

int LeerBDL::CuentaObjetos(std::string_view tipo) const {
  if (!hayTexto_) return 0;
  // Starts with the quote that closes the object's name. Loading has reduced runs of blanks to
  // one, so single blanks around "=" are enough.
  const std::string patron = "\" = " + std::string(tipo);
  int n = 0;
  for (size_t p = texto_.find(patron); p != npos; p = texto_.find(patron, p + 1)) ++n;
  return n;
}

bool LeerBDL::LeeSiguienteObjeto(std::string_view tipo, std::string& nombre) {
  if (!hayTexto_) return false;
  const std::string patron = "\" = " + std::string(tipo);
  const size_t p = texto_.find(patron, posicion_);
  if (p == npos) return false;
  // p is the closing quote, so the search for the opening one starts just before it. In "A1" =
  // FLOOR at offset 0, p is 3, the opening quote is at 0 and the name is the two characters
  // between. The test for 0 keeps p - 1 from wrapping round.
  const size_t abre = p == 0 ? npos : texto_.rfind('"', p - 1);
  if (abre == npos) return false;
  nombre = "\"" + texto_.substr(abre + 1, p - abre - 1) + "\"";
  // The next call continues behind this object; Rebobina must be called to start again from the
  // top.
  posicion_ = p + patron.size();
  return true;
}

}  // namespace refgen

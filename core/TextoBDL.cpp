#include "core/TextoBDL.h"

#include "core/Texto1252.h"

namespace textobdl {
namespace {

constexpr size_t npos = std::string_view::npos;

std::string_view recorta(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// '"name" = WORD' or "SET-DEFAULT FOR WORD": a line that opens an object.
bool abreObjeto(std::string_view l) {
  if (l.rfind("SET-DEFAULT FOR", 0) == 0) return true;
  if (l.empty() || l[0] != '"') return false;
  const size_t cierre = l.find('"', 1);
  if (cierre == npos) return false;
  std::string_view resto = recorta(l.substr(cierre + 1));
  if (resto.empty() || resto[0] != '=') return false;
  resto = recorta(resto.substr(1));
  return !resto.empty() && ((resto[0] >= 'A' && resto[0] <= 'Z') || (resto[0] >= 'a' && resto[0] <= 'z'));
}

}  // namespace

size_t finObjeto(std::string_view t, size_t desde) {
  bool comillas = false;
  for (size_t i = desde; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\n' || c == '\r')
      comillas = false;
    else if (c == '"')
      comillas = !comillas;
    else if (c == '.' && !comillas && i + 1 < t.size() && t[i + 1] == '.')
      return i;
  }
  return npos;
}

std::string defecto(std::string_view bytes, std::string_view banner) {
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
    return "no es un fichero de texto en Windows-1252 (está en UTF-16)";
  const std::string texto = texto1252::normalizaFinesDeLinea(bytes);
  bool vacio = true;
  for (unsigned char c : texto) {
    if (c == 0) return "no es un fichero de texto (contiene bytes nulos)";
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v')
      return "no es un fichero de texto (contiene bytes de control)";
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') vacio = false;
  }
  if (vacio) return "está vacío";

  size_t abierto = npos;  // line of the object still open (1-based)
  std::string cabecera;
  size_t numero = 0;
  for (size_t p = 0; p <= texto.size();) {
    size_t fin = texto.find('\n', p);
    if (fin == npos) fin = texto.size();
    const std::string_view l = recorta(std::string_view(texto).substr(p, fin - p));
    ++numero;
    p = fin + 1;
    if (!l.empty() && l[0] == '$') continue;
    if (abreObjeto(l)) {
      if (abierto != npos)
        return "el objeto " + texto1252::aUtf8(cabecera) + " de la línea " + std::to_string(abierto) +
               " no se cierra con \"..\" antes del objeto de la línea " + std::to_string(numero);
      abierto = numero;
      cabecera = std::string(l);
    }
    if (finObjeto(l, 0) != npos) abierto = npos;
  }
  if (abierto != npos)
    return "está incompleto: el objeto " + texto1252::aUtf8(cabecera) + " de la línea " + std::to_string(abierto) +
           " no se cierra con \"..\"";
  if (!banner.empty() && texto.find(banner) == npos)
    return "está incompleto: falta la línea final \"" + std::string(banner) + "\"";
  return {};
}

bool tieneValores(std::string_view bytes) {
  const std::string texto = texto1252::normalizaFinesDeLinea(bytes);
  for (size_t p = 0; p < texto.size();) {
    size_t fin = texto.find('\n', p);
    if (fin == npos) fin = texto.size();
    const std::string_view l = recorta(std::string_view(texto).substr(p, fin - p));
    p = fin + 1;
    if (l.empty() || l[0] == '$') continue;
    const size_t igual = l.find('=');
    if (igual != npos && igual > 0 && !recorta(l.substr(igual + 1)).empty()) return true;
  }
  return false;
}

bool tieneNoFinito(std::string_view t) {
  auto esParte = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '+' || c == '-' || c == '#';
  };
  bool comillas = false;
  for (size_t i = 0; i < t.size();) {
    const char c = t[i];
    if (c == '"') comillas = !comillas;
    if (c == '\n') comillas = false;
    if (!esParte(c)) {
      ++i;
      continue;
    }
    size_t f = i;
    while (f < t.size() && esParte(t[f])) ++f;
    if (!comillas) {
      std::string w;
      for (size_t k = i; k < f; ++k) w += static_cast<char>(t[k] >= 'A' && t[k] <= 'Z' ? t[k] - 'A' + 'a' : t[k]);
      while (!w.empty() && (w[0] == '+' || w[0] == '-')) w.erase(0, 1);
      if (w == "nan" || w == "inf" || w == "infinity" || w.rfind("nan(", 0) == 0 || w.find("#inf") != npos ||
          w.find("#ind") != npos || w.find("#qnan") != npos)
        return true;
    }
    i = f;
  }
  return false;
}

}  // namespace textobdl

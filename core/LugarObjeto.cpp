#include "core/LugarObjeto.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Texto1252.h"

namespace lugarobjeto {

namespace {

bool blanco(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view recorta(std::string_view l) {
  while (!l.empty() && blanco(l.front())) l.remove_prefix(1);
  while (!l.empty() && blanco(l.back())) l.remove_suffix(1);
  return l;
}

bool esObjeto(std::string_view l, std::string_view nombre, std::string_view palabra) {
  l = recorta(l);
  if (l.size() < nombre.size() + 2 || l[0] != '"' || l.substr(1, nombre.size()) != nombre ||
      l[nombre.size() + 1] != '"')
    return false;
  l = recorta(l.substr(nombre.size() + 2));
  if (l.empty() || l[0] != '=') return false;
  l = recorta(l.substr(1));
  return l.substr(0, palabra.size()) == palabra && (l.size() == palabra.size() || blanco(l[palabra.size()]));
}

bool esClave(std::string_view l, std::string_view clave) {
  l = recorta(l);
  if (l.substr(0, clave.size()) != clave) return false;
  if (l.size() == clave.size()) return true;
  const char c = l[clave.size()];
  return blanco(c) || c == '=';
}

// Where each object line of a text starts, by the object's name: a file of many
// objects is walked once, not once for every message that names one of them.
struct Indice {
  const char* datos = nullptr;
  size_t tamano = 0;
  size_t muestra = 0;
  std::unordered_map<std::string_view, std::vector<std::pair<size_t, int>>> objetos;  // offset, line
};

// A few of the text's bytes: the same buffer refilled with another text of its size is
// told apart (and every hit is checked against the text anyway).
size_t muestraDe(std::string_view texto) {
  const size_t n = std::min<size_t>(texto.size(), 256);
  return std::hash<std::string_view>{}(texto.substr(0, n)) ^
         (std::hash<std::string_view>{}(texto.substr(texto.size() - n)) << 1) ^
         (std::hash<std::string_view>{}(texto.substr(texto.size() / 2, std::min(n, texto.size() - texto.size() / 2))) << 2);
}

const Indice& indiceDe(std::string_view texto) {
  // A few texts at once: a check that asks the project, then the library, for each of
  // its elements would otherwise walk the whole project again for every element.
  constexpr size_t kIndices = 4;
  thread_local std::vector<Indice> indices;
  thread_local size_t siguiente = 0;
  const size_t muestra = muestraDe(texto);
  for (const Indice& i : indices)
    if (i.datos == texto.data() && i.tamano == texto.size() && i.muestra == muestra) return i;
  indices.reserve(kIndices);
  const bool lleno = indices.size() == kIndices;
  if (!lleno) indices.emplace_back();
  Indice& indice = lleno ? indices[siguiente++ % kIndices] : indices.back();
  indice = Indice{texto.data(), texto.size(), muestra, {}};
  size_t inicio = 0;
  int linea = 1;
  while (inicio <= texto.size()) {
    size_t fin = texto.find('\n', inicio);
    if (fin == std::string_view::npos) fin = texto.size();
    const std::string_view l = recorta(texto.substr(inicio, fin - inicio));
    if (l.size() > 2 && l[0] == '"') {
      const size_t cierre = l.find('"', 1);
      if (cierre != std::string_view::npos) indice.objetos[l.substr(1, cierre - 1)].emplace_back(inicio, linea);
    }
    inicio = fin + 1;
    ++linea;
  }
  return indice;
}

std::string_view lineaEn(std::string_view texto, size_t inicio) {
  size_t fin = texto.find('\n', inicio);
  if (fin == std::string_view::npos) fin = texto.size();
  return texto.substr(inicio, fin - inicio);
}

// The object's line, and its key's when one is asked for (in the object's own block).
void busca(std::string_view texto, const std::string& nombreUtf8, const std::string& palabra,
           const std::string& clave, int& lineaObjeto, int& lineaClave) {
  lineaObjeto = lineaClave = 0;
  const Indice& indice = indiceDe(texto);
  for (const std::string& nombre : {nombreUtf8, texto1252::desdeUtf8(nombreUtf8)}) {
    const auto hallado = indice.objetos.find(nombre);
    if (hallado == indice.objetos.end()) continue;
    for (const auto& [desde, linea] : hallado->second) {
      if (!esObjeto(lineaEn(texto, desde), nombre, palabra)) continue;
      lineaObjeto = linea;
      if (clave.empty()) return;
      size_t inicio = texto.find('\n', desde);
      for (int n = linea + 1; inicio != std::string_view::npos && inicio < texto.size(); ++n) {
        const std::string_view l = lineaEn(texto, ++inicio);
        if (recorta(l) == "..") return;
        if (esClave(l, clave)) {
          lineaClave = n;
          return;
        }
        inicio = texto.find('\n', inicio);
      }
      return;
    }
  }
}

}  // namespace

int LineaObjeto(std::string_view texto, const std::string& nombre, const std::string& palabra) {
  int objeto = 0, clave = 0;
  busca(texto, nombre, palabra, "", objeto, clave);
  return objeto;
}

int LineaClave(std::string_view texto, const std::string& nombre, const std::string& palabra,
               const std::string& clave) {
  int objeto = 0, linea = 0;
  busca(texto, nombre, palabra, clave, objeto, linea);
  return linea;
}

std::string Lugar(const std::string& fichero, std::string_view texto, const std::string& nombre,
                  const std::string& palabra, const std::string& clave) {
  int objeto = 0, linea = 0;
  busca(texto, nombre, palabra, clave, objeto, linea);
  if (!linea) linea = objeto;
  return linea ? fichero + ", línea " + std::to_string(linea) : fichero;
}

}  // namespace lugarobjeto

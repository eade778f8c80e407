#include "core/LugarObjeto.h"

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

// Walks the lines: the object's line, and its key's when one is asked for.
void busca(std::string_view texto, const std::string& nombreUtf8, const std::string& palabra,
           const std::string& clave, int& lineaObjeto, int& lineaClave) {
  lineaObjeto = lineaClave = 0;
  for (const std::string& nombre : {nombreUtf8, texto1252::desdeUtf8(nombreUtf8)}) {
    size_t inicio = 0;
    int linea = 1;
    bool dentro = false;
    while (inicio <= texto.size()) {
      size_t fin = texto.find('\n', inicio);
      if (fin == std::string_view::npos) fin = texto.size();
      const std::string_view l = texto.substr(inicio, fin - inicio);
      if (dentro) {
        if (recorta(l) == "..") return;
        if (!clave.empty() && esClave(l, clave)) {
          lineaClave = linea;
          return;
        }
      } else if (esObjeto(l, nombre, palabra)) {
        lineaObjeto = linea;
        if (clave.empty()) return;
        dentro = true;
      }
      inicio = fin + 1;
      ++linea;
    }
    if (lineaObjeto) return;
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

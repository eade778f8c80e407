/*
 * Holds an INI file in memory as a flat list of entries plus a list of section names. carga fills
 * both through escribe, lee searches the entries, and guarda writes them out again grouped by
 * section. Changes reach the disk only when guarda is called.
 */
#include "platform/FicheroIni.h"

#include <filesystem>
#include <system_error>

#include <cstdlib>
#include <strings.h>

#include "platform/Ficheros.h"
#include "platform/Instalacion.h"

namespace {

bool iguales(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

std::string recorta(const std::string& s) {
  // Trimming the carriage return lets the CRLF lines that guarda writes read back without it.
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

FicheroIni::FicheroIni(std::string ruta) : ruta_(std::move(ruta)) {}

bool FicheroIni::carga() {
  entradas_.clear();
  secciones_.clear();
  std::string bytes;
  if (!ficheros::leeFichero(ruta_, bytes)) return true;  // absent: empty
  const std::string& texto = bytes;
  std::string seccion;
  size_t pos = 0;
  while (pos <= texto.size()) {
    size_t fin = texto.find('\n', pos);
    if (fin == std::string::npos) fin = texto.size();
    std::string linea = recorta(texto.substr(pos, fin - pos));
    pos = fin + 1;
    // Comments and blank lines are not stored, so a later guarda writes the file without them.
    if (linea.empty() || linea[0] == ';' || linea[0] == '#') continue;
    if (linea.front() == '[' && linea.back() == ']') {
      seccion = linea.substr(1, linea.size() - 2);
      if (!tieneSeccion(seccion)) secciones_.push_back(seccion);
      continue;
    }
    size_t igual = linea.find('=');
    if (igual == std::string::npos) continue;
    // Only the first equals sign splits the line: "a=b=c" gives key "a" and value "b=c". A
    // repeated key keeps its first position and takes the last value.
    escribe(seccion, recorta(linea.substr(0, igual)), recorta(linea.substr(igual + 1)));
  }
  return true;
}

bool FicheroIni::guarda() const {
  std::string out;
  for (const auto& s : secciones_) {
    out += "[" + s + "]\r\n";
    // Sections match ignoring case, so entries stored under "Red" and "RED" come out together
    // under the spelling met first.
    for (const auto& e : entradas_)
      if (iguales(e.seccion, s)) out += e.clave + "=" + e.valor + "\r\n";
    out += "\r\n";
  }
  return ficheros::escribeFicheroAtomico(ruta_, out);
}

std::optional<std::string> FicheroIni::lee(const std::string& seccion, const std::string& clave) const {
  for (const auto& e : entradas_)
    if (iguales(e.seccion, seccion) && iguales(e.clave, clave)) return e.valor;
  return std::nullopt;
}

std::string FicheroIni::lee(const std::string& seccion, const std::string& clave, const std::string& defecto) const {
  auto v = lee(seccion, clave);
  return v ? *v : defecto;
}

void FicheroIni::escribe(const std::string& seccion, const std::string& clave, const std::string& valor) {
  // guarda walks the section list, so an entry whose section was not listed would never be
  // written.
  if (!tieneSeccion(seccion)) secciones_.push_back(seccion);
  for (auto& e : entradas_)
    if (iguales(e.seccion, seccion) && iguales(e.clave, clave)) {
      e.valor = valor;
      return;
    }
  entradas_.push_back({seccion, clave, valor});
}

bool FicheroIni::tieneSeccion(const std::string& seccion) const {
  for (const auto& s : secciones_)
    if (iguales(s, seccion)) return true;
  return false;
}

std::string FicheroIni::rutaRegistro() {
  return buscainstalacion::CarpetaConfiguracionUsuario() + buscainstalacion::kNombre + "/registro.ini";
}

std::string FicheroIni::rutaRegistroAntigua() { return buscainstalacion::CarpetaConfiguracionUsuario() + "registro.ini"; }

std::string FicheroIni::rutaRegistroVigente() {
  const std::string nueva = rutaRegistro(), antigua = rutaRegistroAntigua();
  std::error_code ec;
  // The old path is chosen only while the new one is missing and the old one is a regular file;
  // with neither present the new path is returned.
  if (!std::filesystem::exists(nueva, ec) && std::filesystem::is_regular_file(antigua, ec)) return antigua;
  return nueva;
}

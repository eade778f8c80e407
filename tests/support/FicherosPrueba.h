#pragma once
// A file's bytes for the tests' checks, and where a project keeps its own files.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace prueba {

// Empty when the file cannot be read: the check on its content then fails.
inline std::string lee(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The path, its folder made: what a test writes there as the programs would.
inline std::string enCarpeta(const std::string& ruta) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(ruta).parent_path(), ec);
  return ruta;
}

// A project's own file in a results or temporary folder: in the folder of the project's
// name followed by "-" and 16 hex digits (the one there; the first in name order when
// several projects of that name were calculated). A path that does not exist when none is.
inline std::filesystem::path propio(const std::filesystem::path& carpeta, const std::string& proyecto,
                                    const std::string& fichero) {
  std::filesystem::path hallada;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(carpeta, ec)) {
    const std::string n = e.path().filename().string();
    if (!e.is_directory() || n.size() != proyecto.size() + 17 || n.compare(0, proyecto.size() + 1, proyecto + "-") != 0)
      continue;
    if (hallada.empty() || e.path() < hallada) hallada = e.path();
  }
  return (hallada.empty() ? carpeta / (proyecto + "-sin-carpeta") : hallada) / fichero;
}

// A file of that name in the folder or in any project's folder inside it.
inline bool hayEn(const std::filesystem::path& carpeta, const std::string& fichero) {
  std::error_code ec;
  if (std::filesystem::exists(carpeta / fichero, ec)) return true;
  for (const auto& e : std::filesystem::directory_iterator(carpeta, ec))
    if (e.is_directory() && std::filesystem::exists(e.path() / fichero, ec)) return true;
  return false;
}

}  // namespace prueba

#pragma once
// A file's bytes for the tests' checks.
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

}  // namespace prueba

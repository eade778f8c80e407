#pragma once
// The user guide as the tests read it: every page of data/ayuda joined, and the row that
// describes a command (the element carrying its data-orden="window:name" attribute).
#include <filesystem>
#include <string>

#include "FicherosPrueba.h"

namespace prueba {

inline std::string GuiaEntera() {
  std::string todo;
  const std::filesystem::path carpeta = std::filesystem::path(SUITE_DATA_DIR) / "ayuda";
  for (const auto& e : std::filesystem::directory_iterator(carpeta))
    if (e.path().extension() == ".html") todo += lee(e.path());
  return todo;
}

// Empty when the guide does not describe the command.
inline std::string FilaGuia(const std::string& guia, const std::string& orden) {
  const size_t desde = guia.find("data-orden=\"" + orden + "\"");
  if (desde == std::string::npos) return {};
  const size_t hasta = guia.find("</tr>", desde);
  return guia.substr(desde, hasta == std::string::npos ? std::string::npos : hasta - desde);
}

}  // namespace prueba

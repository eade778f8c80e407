#pragma once
// The energy carriers' names as pages show them.
#include <string>

namespace tiposenergia {

// A carrier's name as a page shows it: the library's names are keys, written without their
// accents, that projects name.
inline std::string Visible(const std::string& nombre) {
  if (nombre == "Gasoleo") return "Gasóleo";
  if (nombre == "Carbon") return "Carbón";
  return nombre;
}

}  // namespace tiposenergia

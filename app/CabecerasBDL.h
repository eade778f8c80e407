#pragma once
// The rules and headings that open the sections of the description files the program
// writes (project, engine input, peak-load input, export, library exchange).
#include <ostream>

namespace cabecerasbdl {

// Without their line end.
inline constexpr const char* kReglaLarga = "$ ------------------------------------------------------------------";
inline constexpr const char* kReglaCorta = "$ -----------------------------------";

// A heading between long rules.
inline void Larga(std::ostream& s, const char* titulo) {
  s << kReglaLarga << '\n' << titulo << '\n' << kReglaLarga << '\n';
}

// A heading between short rules followed by a "$" line.
inline void Corta(std::ostream& s, const char* titulo) {
  s << kReglaCorta << '\n' << titulo << '\n' << kReglaCorta << '\n' << "$\n";
}

}  // namespace cabecerasbdl

#pragma once
// The hours of a packed climate year (DOE-2 packed weather layout: 24 records of 6208
// bytes, two a month of sixteen days each, four little-endian 32-bit words an hour), for
// the figures the main program derives from the climate year itself.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace climaempaquetado {

struct Hora {
  int mes = 1;                        // 1 to 12
  std::array<std::int32_t, 4> palabras{};
};

// The 8760 hours of the file in order; false (and nothing) when it is missing or short.
bool LeeHoras(const std::string& fichero, std::vector<Hora>& horas);

// The hour's outdoor dry-bulb, °C (the low byte of its first word, °F + 99).
double Seca(const Hora& h);
// The hour's global horizontal irradiation, Wh/m² (the top twelve bits of its second
// word, Btu/ft²).
double GlobalHorizontal(const Hora& h);

}  // namespace climaempaquetado

#pragma once
// A packed climate year (24 records of 6208 bytes, four little-endian words an hour) of
// 15 °C every hour whose global horizontal irradiation is the same in the twelve daylight
// hours of every day, so that its annual mean daily irradiation is the one asked, to
// within the format's whole Btu/ft².
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace prueba {

// The whole Btu/ft² of each of the twelve daylight hours for a mean daily H (kWh/m²).
// 1 Btu/ft² in Wh/m².
constexpr double kBtuPie = 1055.05585262 / 0.09290304 / 3600.0;
inline int btuPorHora(double h) { return int(std::lround(h * 1000.0 / 12.0 / kBtuPie)); }

// H the year written by EscribeAnoSolar(ruta, h) holds exactly, kWh/m² a day.
inline double irradiacionEscrita(double h) { return 12.0 * btuPorHora(h) * kBtuPie / 1000.0; }

inline void EscribeAnoSolar(const std::string& ruta, double h) {
  constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::vector<unsigned char> datos(24 * 6208, 0);
  const std::uint32_t palabra = std::uint32_t(btuPorHora(h)) << 20;  // the second word's top bits
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kDiasMes[m - 1]; ++d)
      for (int hora = 0; hora < 24; ++hora) {
        unsigned char* p = datos.data() + size_t(d <= 16 ? 2 * m - 2 : 2 * m - 1) * 6208 + 60 +
                           size_t(((d - 1) % 16) * 96 + hora * 4) * 4;
        p[0] = 59 + 99;  // the dry-bulb, °F + 99
        if (hora >= 6 && hora < 18)
          for (int b = 0; b < 4; ++b) p[4 + b] = (unsigned char)((palabra >> (8 * b)) & 0xFF);
      }
  std::ofstream(ruta, std::ios::binary)
      .write(reinterpret_cast<const char*>(datos.data()), std::streamsize(datos.size()));
}

}  // namespace prueba

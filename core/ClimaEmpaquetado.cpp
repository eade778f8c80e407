/*
 * Turns the packed climate file into one Hora per hour and decodes figures from its raw words.
 * LeeHoras reads the whole file at once and unpacks it in calendar order; Seca and
 * GlobalHorizontal then work on a single hour.
 */
#include "core/ClimaEmpaquetado.h"

#include <fstream>

namespace climaempaquetado {

namespace {
// 1 Btu/ft² in Wh/m²: 1055.05585262 J over 0.09290304 m², over 3600 s.
constexpr double kBtuPieAWhMetro = 1055.05585262 / 0.09290304 / 3600.0;
}  // namespace

bool LeeHoras(const std::string& fichero, std::vector<Hora>& horas) {
  constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  constexpr size_t kRegistro = 6208, kCabecera = 60;
  std::ifstream f(fichero, std::ios::binary);
  std::vector<unsigned char> datos(24 * kRegistro);
  if (!f || !f.read(reinterpret_cast<char*>(datos.data()), std::streamsize(datos.size()))) return false;
  horas.clear();
  horas.reserve(8760);
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kDiasMes[m - 1]; ++d) {
      // Days 1 to 16 lie in the month's first record, later days in its second. For 20 March that
      // is record 2·3-1 = 5, day slot 19 % 16 = 3.
      const unsigned char* palabras = datos.data() + size_t(d <= 16 ? 2 * m - 2 : 2 * m - 1) * kRegistro + kCabecera;
      for (int h = 0; h < 24; ++h) {
        Hora x;
        x.mes = m;
        for (size_t w = 0; w < 4; ++w) {
          const unsigned char* p = palabras + size_t(((d - 1) % 16) * 96 + h * 4) * 4 + 4 * w;
          x.palabras[w] = std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                       std::uint32_t(p[3]) << 24);
        }
        horas.push_back(x);
      }
    }
  return true;
}

// A low byte of 167 is 68 °F, which gives 20 °C.
double Seca(const Hora& h) { return (double(h.palabras[0] % 256 - 99) - 32.0) * 5.0 / 9.0; }

double GlobalHorizontal(const Hora& h) { return double(h.palabras[1] / 1048576) * kBtuPieAWhMetro; }

}  // namespace climaempaquetado

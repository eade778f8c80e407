#pragma once
// The climate year as the generator reads it, for the climate-zone classification only.
#include <array>
#include <string>
#include <vector>

namespace refgen {

// Monthly sums, month 0 January: degree-days on the base 20 °C, daylight hours and
// sunshine hours.
struct SumasMensuales {
  std::array<double, 12> hdd{}, cdd{}, N{}, n{};
};

class Meteo {
 public:
  static constexpr int kHoras = 8760;

  Meteo();
  ~Meteo();

  // Packed binary when the name ends exactly in ".bin", else the text layout. A file
  // that cannot be read, or holds fewer than 8760 hours, ends the run (exit code 3).
  void Lee(const std::string& fichero);
  void LeeTexto(const std::string& fichero);
  void LeeBinario(const std::string& fichero);

  // Fills the monthly sums; returns the latitude.
  double DatosMensuales(SumasMensuales& sumas) const;

  // Month (0 to 11) of an hour of the year.
  static int MesDeHora(int hora);

  std::vector<double> temperatura;        // °C
  std::vector<double> directaHorizontal;  // W/m²
  std::vector<double> difusaHorizontal;   // W/m²
  std::vector<double> cenit;              // degrees
  std::vector<double> azimut;             // degrees
  double latitud = 0;
};

}  // namespace refgen

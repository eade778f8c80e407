#pragma once
// Climate object of a locality in the main program: latitude and longitude terms,
// the summer-time shift and the hourly arrays of a year (never filled here; only the
// engine's climate object reads climate files). Converts clock hours into solar time.
#include <array>
#include <string>
#include <vector>

class Meteorologia {
 public:
  static constexpr int kHorasAno = 8760;
  static constexpr int kSeries = 10;

  // Window solar view: the third argument is minus the reference longitude, as the
  // caller passes it; summer-time shift 1 hour.
  Meteorologia(float latitud, float longitud, float terminoReferencia);
  // Extreme-day writer: the reference longitude itself and the summer-time shift.
  Meteorologia(float latitud, float longitud, float longitudReferencia, float horaVerano);

  // Solar hour of a clock hour on a day (day before month). Not wrapped into 0..24.
  float HoraSolar(int dia, int mes, float hora) const;

  std::string titulo = "Contenido vacio";
  float terminoReferencia = 0.0f;  // minus the reference longitude, degrees
  float latitud = 0.0f;
  float terminoLongitud = 0.0f;    // minus the locality's longitude, degrees
  // Hourly values of a year, indexed (day of year - 1) * 24 + hour; all zero.
  std::vector<std::array<float, kHorasAno>> horario;
  float horaVerano = 0.0f;         // hours, subtracted on days 91 to 304
};

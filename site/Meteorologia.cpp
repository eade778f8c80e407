/*
 * Converts a locality's clock hours into solar hours. Both constructors store longitudes with the
 * sign reversed, and HoraSolar relies on that when it takes their difference.
 */
#include "site/Meteorologia.h"

#include <cmath>

#include "core/EntradaSalida.h"

Meteorologia::Meteorologia(float latitud_, float longitud, float terminoReferencia_)
    : terminoReferencia(terminoReferencia_),
      latitud(latitud_),
      terminoLongitud(-longitud),
      horario(kSeries, std::array<float, kHorasAno>{}),
      horaVerano(1.0f) {}

Meteorologia::Meteorologia(float latitud_, float longitud, float longitudReferencia,
                           float horaVerano_)
    : terminoReferencia(-longitudReferencia),
      latitud(latitud_),
      terminoLongitud(-longitud),
      horario(kSeries, std::array<float, kHorasAno>{}),
      horaVerano(horaVerano_) {}

float Meteorologia::HoraSolar(int dia, int mes, float hora) const {
  const int n = EntradaSalida::DiaDelAno(dia, mes);
  const float b = static_cast<float>((n - 1) * 360.0 / 365.0);
  // The equation of time is fitted with this rounded pi.
  const double angulo = b * 3.141592654 / 180.0;
  const double e = 229.2 * (0.000075 + 0.001868 * std::cos(angulo) - 0.032077 * std::sin(angulo) -
                            0.014615 * std::cos(2.0 * angulo) - 0.04089 * std::sin(2.0 * angulo));
  // Longitude -6 against reference 0 gives terminoLongitud 6 and (0 - 6) / 15 = -0.4 h, so the sun
  // runs later west of the reference. e is in minutes, hence the 60.
  double solar = hora + (terminoReferencia - terminoLongitud) / 15.0 + e / 60.0;
  // Both bounds are exclusive and the shift applies to whole days, whatever the hour.
  if (n > 90 && n < 305) solar -= horaVerano;
  return static_cast<float>(solar);
}

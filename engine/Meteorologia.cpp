#include "engine/Meteorologia.h"

#include <cmath>
#include <cstring>

#include "engine/Global2.h"

namespace motor {

Meteorologia::Meteorologia(float lat, float lon, float lonRef)
    : longitudReferencia(-lonRef), longitud(-lon), latitud(lat) {
  std::memset(descripcion, 0, sizeof descripcion);
  std::memcpy(descripcion, "Contenido vacio", 15);
}

float Meteorologia::ecuacionDelTiempo(int dia, int mes) const {
  const double pi = 3.141592654;
  const int n = Global2::DiaDelAnyo(dia, mes);
  const double B = (n - 1) * 360.0 / 365.0 * pi / 180.0;
  return static_cast<float>(229.2 * (0.000075 + 0.001868 * std::cos(B) - 0.032077 * std::sin(B) -
                                     0.014615 * std::cos(2 * B) - 0.04089 * std::sin(2 * B)));
}

// The stored longitudes are both negated, so their difference is taken the other way
// round to give (longitude - reference) in the convention they were given in.
float Meteorologia::HoraSolar(int dia, int mes, float hora) const {
  return hora + (longitudReferencia - longitud) / 15.0f + ecuacionDelTiempo(dia, mes) / 60.0f;
}

float Meteorologia::HoraReloj(int dia, int mes, float hora) const {
  return hora - (longitudReferencia - longitud) / 15.0f - ecuacionDelTiempo(dia, mes) / 60.0f;
}

}  // namespace motor

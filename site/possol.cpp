/*
 * Computes the sun's position in three layers, each calling the one before: AlturaAzimutSolar
 * takes the direction cosines from VectorSolar, which takes sunrise and sunset from
 * HorasSalidaPuesta. The declination passes between them through the member that HorasSalidaPuesta
 * sets, so that call must come before any use of it.
 */
#include "site/possol.h"

#include <cmath>

#include "core/EntradaSalida.h"

void possol::HorasSalidaPuesta(float latitud, int mes, int dia, float& salida, float& puesta) {
  const int n = EntradaSalida::DiaDelAno(dia, mes);
  declinacion = 23.45 * std::sin(2.0 * pi * (n + 284) / 365.0);
  const float c = static_cast<float>(-std::tan(latitud * gradoRadian) *
                                     std::tan(declinacion * gradoRadian));
  if (c <= -1.0f || std::isnan(c)) {  // midnight sun
    salida = -1.0f;
    puesta = 25.0f;
  } else if (c >= 1.0f) {  // polar night
    salida = -1.0f;
    puesta = -1.0f;
  } else {
    double w = std::acos(c);
    if (w < 0.0) w += pi;
    salida = static_cast<float>(12.0 - w * 12.0 / pi);
    puesta = 24.0f - salida;
  }
}

void possol::VectorSolar(float latitud, int mes, int dia, float hora, float& sur, float& oeste,
                         float& arriba) {
  float salida = 0.0f, puesta = 0.0f;
  HorasSalidaPuesta(latitud, mes, dia, salida, puesta);
  // Written as a negated "is day" so that a NaN hour also counts as night.
  if (!(salida * 1.0001f < hora && hora < puesta * 0.99999f)) {
    esDeDia = 0;
    sur = oeste = arriba = 0.0f;
    return;
  }
  esDeDia = 1;
  // Hour angle in degrees, 15 per hour from noon: 15 h gives 45, 9 h gives -45.
  const float h = (hora - 12.0f) * 15.0f;
  const double fi = latitud * gradoRadian;
  const double de = declinacion * gradoRadian;
  const double ha = h * gradoRadian;
  const double r = std::sin(fi) * std::sin(de) + std::cos(fi) * std::cos(de) * std::cos(ha);
  const double q = std::cos(de) * std::sin(ha);
  const double suma = q * q + r * r;
  // South component from the unit length of the vector; rounding can push the sum past 1, where
  // the root would be NaN. The root loses the sign, which is restored next.
  double p = std::fabs(suma) <= 1.0 ? std::sqrt(1.0 - suma) : 0.0;
  // The sun stands north of the east-west line (tropics in summer, small latitudes).
  if (std::cos(ha) < std::tan(de) / std::tan(fi)) p = -p;
  sur = static_cast<float>(p);
  oeste = static_cast<float>(q);
  arriba = static_cast<float>(r);
}

void possol::AlturaAzimutSolar(float latitud, int mes, int dia, float hora, float& azimut,
                               float& altura, float& zenit) {
  float p = 0.0f, q = 0.0f, r = 0.0f;
  VectorSolar(latitud, mes, dia, hora, p, q, r);
  // Keeps the divisor below away from zero with the sun overhead; altitude thus stops near 87.4
  // degrees.
  if (r > 0.999f) r = 0.999f;
  const double alt = std::atan(r / std::sqrt(1.0 - static_cast<double>(r) * r));
  const float s = static_cast<float>(q / std::cos(alt));
  double az;
  // Near due east or west s approaches 1 in size and the root approaches 0, so the side is taken
  // from the hour.
  if (std::fabs(std::fabs(s) - 1.0f) >= 0.001f)
    az = std::atan(s / std::sqrt(1.0 - static_cast<double>(s) * s));
  else
    az = (hora >= 12.0f ? 90.0 : -90.0) * gradoRadian;
  // The arc tangent covers only -90 to 90; a sun in the north is mirrored, 60 becoming 120 and -60
  // becoming -120.
  if (az >= 0.0 && p < 0.0f)
    az = pi - az;
  else if (az < 0.0 && p < 0.0f)
    az = -pi - az;
  azimut = static_cast<float>(az / gradoRadian);
  altura = static_cast<float>(alt / gradoRadian);
  zenit = 90.0f - altura;
}

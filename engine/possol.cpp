/*
 * Sun angles come from a chain of calls: PosicionSolar converts the direction cosines of
 * VectorSolar, which first runs SalidaPuesta for the day's limits. SalidaPuesta also leaves the
 * declination in a member that VectorSolar reads next, so that order matters. Later calls
 * overwrite declinacion and esDeDia.
 */
#include "engine/possol.h"

#include <cmath>

namespace motor {

namespace {

const int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Counts from 1 without leap days: 1 March gives 31 + 28 + 1 = 60.
int diaDelAnyo(int mes, int dia) {
  int n = dia;
  for (int m = 1; m < mes && m <= 12; ++m) n += kDiasMes[m - 1];
  return n;
}

}  // namespace

void possol::SalidaPuesta(float latitud, int mes, int dia, float* salida, float* puesta) {
  const int n = diaDelAnyo(mes, dia);
  declinacion = static_cast<float>(23.45 * std::sin(2.0 * pi * (n + 284) / 365.0));
  const double x = -std::tan(latitud * gradosARadianes) * std::tan(declinacion * gradosARadianes);
  // With -1 / 25 every hour from 0 to 24 passes VectorSolar's day test; with -1 / -1 none does.
  if (x <= -1.0) {
    *salida = -1.0f;
    *puesta = 25.0f;
  } else if (x >= 1.0) {
    *salida = -1.0f;
    *puesta = -1.0f;
  } else {
    double ws = std::acos(x);
    if (ws < 0.0) ws += pi;
    *salida = static_cast<float>(12.0 - 12.0 * ws / pi);
    *puesta = 24.0f - *salida;
  }
}

void possol::VectorSolar(float latitud, int mes, int dia, float hora, float* p, float* q, float* r) {
  float salida = 0.0f, puesta = 0.0f;
  SalidaPuesta(latitud, mes, dia, &salida, &puesta);
  if (salida * 1.0001f >= hora || hora >= puesta * 0.99999f) {
    esDeDia = 0;
    *p = *q = *r = 0.0f;
    return;
  }
  esDeDia = 1;
  const double lat = latitud * gradosARadianes;
  const double dec = declinacion * gradosARadianes;
  const double h = (hora - 12.0) * 15.0 * gradosARadianes;
  const double rr = std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(h);
  const double qq = std::cos(dec) * std::sin(h);
  const double suma = qq * qq + rr * rr;
  double pp = std::fabs(suma) > 1.0 ? 0.0 : std::sqrt(1.0 - suma);
  // The root loses the sign of p. After both flips, south is positive in either hemisphere:
  // latitude -30, declination 0 at noon gives p < 0 and azimuth 180.
  if (std::cos(h) < std::tan(dec) / std::tan(lat)) pp = -pp;
  if (latitud < 0.0f) pp = -pp;
  *p = static_cast<float>(pp);
  *q = static_cast<float>(qq);
  *r = static_cast<float>(rr);
}

void possol::PosicionSolar(float latitud, int mes, int dia, float hora, float* azimut, float* altura, float* cenit) {
  float p = 0.0f, q = 0.0f, r = 0.0f;
  VectorSolar(latitud, mes, dia, hora, &p, &q, &r);
  // Keeps the root below nonzero; altitude therefore stops near 89.2 degrees.
  if (r > 0.9999f) r = 0.9999f;
  const double alt = std::atan(r / std::sqrt(1.0 - static_cast<double>(r) * r));
  const double g = q / std::cos(alt);
  double az;
  if (std::fabs(std::fabs(g) - 1.0) >= 0.001) {
    // |g| can exceed 1 by rounding only; beyond that the sun is due east or west.
    az = std::fabs(g) < 1.0 ? std::atan(g / std::sqrt(1.0 - g * g)) : (g > 0 ? pi / 2 : -pi / 2);
  } else {
    az = hora >= 12.0f ? pi / 2 : -pi / 2;
  }
  // The arctangent covers only -90 to 90, so a sun to the north is mirrored: 30 becomes 150, -30
  // becomes -150.
  if (p < 0.0f) az = az >= 0.0 ? pi - az : -az - pi;
  *azimut = static_cast<float>(az / gradosARadianes);
  *altura = static_cast<float>(alt / gradosARadianes);
  *cenit = 90.0f - *altura;
}

}  // namespace motor

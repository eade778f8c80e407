#pragma once

namespace motor {
// The sun's place in the sky from latitude, date and solar time: declination,
// sunrise and sunset, direction cosines, azimuth (from south, west positive),
// altitude and zenith angle, all in degrees.

class possol {
 public:
  float declinacion = 0.0f;  // of the last day computed, degrees
  double gradosARadianes = 0.0174532925199433;
  double pi = 3.141592654;
  int esDeDia = 0;  // the last VectorSolar call fell between sunrise and sunset

  // Declination of the day; sunrise and sunset in solar hours (-1 / 25 when the sun
  // never sets, -1 / -1 when it never rises).
  void SalidaPuesta(float latitud, int mes, int dia, float* salida, float* puesta);
  // r vertical, q east-west (west positive), p toward the equator; all 0 at night.
  void VectorSolar(float latitud, int mes, int dia, float hora, float* p, float* q, float* r);
  void PosicionSolar(float latitud, int mes, int dia, float hora, float* azimut, float* altura, float* cenit);
};

}  // namespace motor

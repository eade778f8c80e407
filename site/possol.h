#pragma once
// Sun position for a latitude, a date and a solar hour: declination, sunrise and
// sunset, the sun's direction cosines and its azimuth, altitude and zenith angle.
// A plain value: callers fill the four fields (the defaults below) and reuse it for
// every hour; only declinacion and esDeDia change between calls.

class possol {
 public:
  double declinacion = 0.0;                     // degrees, of the last computed day
  double gradoRadian = 0.017453292519943295;    // pi / 180
  double pi = 3.141592653589793;
  int esDeDia = 0;                              // the last hour lay between sunrise and sunset

  // Sunrise and sunset in solar hours. -1 / 25 when the sun does not set,
  // -1 / -1 when it does not rise.
  void HorasSalidaPuesta(float latitud, int mes, int dia, float& salida, float& puesta);

  // Direction cosines of the sun (south, west, up); all zero at night.
  void VectorSolar(float latitud, int mes, int dia, float hora, float& sur, float& oeste,
                   float& arriba);

  // Azimuth (from south, positive toward the west, -180 to 180), altitude and zenith
  // angle, in degrees. At night 0, 0 and 90.
  void AlturaAzimutSolar(float latitud, int mes, int dia, float hora, float& azimut,
                         float& altura, float& zenit);
};

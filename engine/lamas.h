#pragma once
// Optics of a slatted blind in front of a window (horizontal or vertical slats, flat,
// diffusely reflecting and transmitting): a constant diffuse transmittance, and a beam
// transmittance tabulated over seven days and the daylight of each, interpolated per
// hour of the run.
#include <vector>

#include "engine/possol.h"

namespace motor {

class lamas {
 public:
  static constexpr int kDias = 7;

  // w slat width (m), s distance between slats (m), phi slat angle (degrees), site
  // latitude (degrees), puntos / 7 points across the daylight (at least 2), tau and rho
  // the slat transmittance and reflectance.
  lamas(float w, float s, float phi, float latitud, int puntos, float tau, float rho,
        bool vertical);

  // Orients the blind with the window's azimuth (degrees) and builds its tables.
  void PonOrientacion(float azimut);
  float DameTransmitanciaDifusa() const { return transmitanciaDifusa; }
  // Beam transmittance at an hour of the run.
  float DameTransmitanciaDirecta(int hora);

  // Steps of the model, public for their own checks.
  float GeometriaHorizontal();
  float GeometriaVertical();
  float TransmitanciaPosicion();
  float CalculaDifusa();
  void CalculaTabla();
  // Crossed-string view factor from segment (p1, p2) to segment (q1, q2).
  static double FactorForma(const double p1[2], const double p2[2], const double q1[2],
                            const double q2[2]);

  float anchoLama, distanciaLamas, anguloLama, latitud;
  float reflectancia, transmitancia;
  bool vertical;
  float acimutVentana = 0.0f;
  float acimutSol = 0.0f, cenitSol = 0.0f;
  float longitudIluminada = 0.0f;
  float fraccionDirecta = 0.0f;
  float transmitanciaDifusa = 0.0f;
  int numeroPuntos;
  std::vector<float> fracciones;
  float coordenadasEstacion[kDias] = {};
  std::vector<float> tabla[kDias];

 private:
  struct Factores4 {
    double f10, f13, f30, f31, f20, f21, f23;
  };
  Factores4 FactoresCuatroSuperficies() const;
  // Four-surface enclosure: a radiosity of the front opening, b the beam share.
  double TransmitanciaCuatro(double a, double b) const;
  double TransmitanciaCuatroB(double a, double b) const;
  double cuatro(double a, double b, bool caraB) const;
  // Six-surface enclosure with the faces split at the lit length; a unit beam on strip 1
  // (A) or on strip 5 (B).
  double TransmitanciaSeisA() const;
  double TransmitanciaSeisB() const;
  double seis(bool caraB) const;
  // Noon altitude, sunrise and sunset of a day (1-based month and day).
  float alturaMediodia(int mes, int dia);
  float coordenada(float altura) const;

  possol sol;
  float alturaJunio = 0.0f, alturaDiciembre = 0.0f;
};

}  // namespace motor

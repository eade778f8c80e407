#pragma once

namespace motor {
// One step of the scalar root finder shared by the psychrometrics and the zone
// devices: a first move, then secant steps, and from the third point on the root of
// the parabola through the last three points when that parabola is trustworthy.

// What the finder remembers between steps. Callers start from a zeroed record
// with the relative tolerance set (1e-5).
struct EstadoRaiz {
  double x1 = 0.0;  // previous estimate
  double f1 = 0.0;  // its residual
  double x2 = 0.0;  // the estimate before that
  double f2 = 0.0;
  double tolerancia = 1e-5;
};

// Given the estimate x with residual f at step iteracion (0, 1, 2, ...), returns the
// next estimate; *convergido is set when x already is the root.
float PasoRaiz(EstadoRaiz& estado, float x, float f, int iteracion, bool* convergido);
inline float PasoRaiz(EstadoRaiz& estado, float x, float f, int iteracion, bool& convergido) {
  return PasoRaiz(estado, x, f, iteracion, &convergido);
}

}  // namespace motor

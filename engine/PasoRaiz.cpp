/*
 * Turns one estimate and its residual into the next estimate, working in double between float
 * ends. It stops on a small move or a zero residual. Otherwise it tries the parabola, then the
 * secant, then a plain first move, and last updates the two remembered points that the next call
 * relies on.
 */
#include "engine/PasoRaiz.h"

#include <cmath>

namespace motor {

namespace {

double primerPaso(double x) { return std::fabs(x) <= 0.01 ? 0.1 : 1.1 * x; }

bool signosOpuestos(double a, double b) { return a * b < 0.0; }
bool mismoSigno(double a, double b) { return a * b > 0.0; }

}  // namespace

float PasoRaiz(EstadoRaiz& estado, float xf, float ff, int iteracion, bool* convergido) {
  const double x = xf;
  const double f = ff;
  // The tolerance is relative down to |x| = 0.01 and fixed below, so it never shrinks to nothing
  // near zero: with 1e-5, x = 20 gives 2e-4.
  const double t = std::fabs(x) >= 0.01 ? std::fabs(x) * estado.tolerancia : 0.01 * estado.tolerancia;
  if ((std::fabs(x - estado.x1) < t && iteracion > 0) || f == 0.0) {
    if (convergido) *convergido = true;
    return xf;
  }
  if (convergido) *convergido = false;

  double siguiente = 0.0;
  bool parabola = false;
  int m = iteracion;
  if (m >= 2) {
    if (x == estado.x1) {
      estado.x1 = estado.x2;
      estado.f1 = estado.f2;
      m = 1;
    } else if (x == estado.x2) {
      m = 1;
    } else {
      // The parabola through the three last points, used when it is curved, fits the
      // previous point and has a real root.
      const double a =
          ((estado.f2 - f) / (estado.x2 - x) - (estado.f1 - f) / (estado.x1 - x)) / (estado.x2 - estado.x1);
      // Points (1, -3), (3, 5) and now (2.5, 2.25) give a = 1, b = 0, c = -4; of the roots 2 and
      // -2, the nearer to 2.5 is taken.
      const double b = (estado.f1 - f) / (estado.x1 - x) - (estado.x1 + x) * a;
      const double c = f - (a * x + b) * x;
      const double ajuste = std::fabs((estado.x1 * (b + a * estado.x1) + c - estado.f1) / estado.f1);
      const double D = b * b - 4.0 * a * c;
      if (std::fabs(a) > 1e-10 && ajuste <= 0.0001 && D >= 0.0) {
        parabola = true;
        if (D == 0.0) {
          siguiente = -b / (2.0 * a);
        } else {
          const double r1 = (-b + std::sqrt(D)) / (2.0 * a), r2 = (-b - std::sqrt(D)) / (2.0 * a);
          siguiente = std::fabs(r1 - x) <= std::fabs(r2 - x) ? r1 : r2;
        }
      } else {
        m = 1;
      }
    }
  }
  if (m == 1) {
    const double s = (estado.f1 - f) / (estado.x1 - x);
    if (s != 0.0 && std::isfinite(s))
      siguiente = x - f / s;
    else
      m = 0;  // no slope to follow: start again
  }
  if (m <= 0) siguiente = primerPaso(x);

  // After a parabola the older point survives when it is the one that still brackets the root with
  // x.
  if (!parabola) {
    estado.x2 = estado.x1;
    estado.f2 = estado.f1;
  } else if ((signosOpuestos(estado.f1, f) && !signosOpuestos(estado.f2, f)) ||
             (mismoSigno(estado.f1, f) && mismoSigno(estado.f2, f) &&
              std::fabs(estado.f2) > std::fabs(estado.f1))) {
    estado.x2 = estado.x1;
    estado.f2 = estado.f1;
  }
  estado.x1 = x;
  estado.f1 = f;
  return static_cast<float>(siguiente);
}

}  // namespace motor

#include "engine/PasoRaiz.h"

#include <cmath>

namespace motor {

namespace {

// A first move away from x when there is no slope to follow yet.
double primerPaso(double x) { return std::fabs(x) <= 0.01 ? 0.1 : x * 1.1; }

}  // namespace

float PasoRaiz(EstadoRaiz& estado, float xf, float ff, int iteracion, bool* convergido) {
  const double x = xf;
  const double f = ff;
  const double e = std::fabs(x) >= 0.01 ? std::fabs(x) * estado.tolerancia : 0.01 * estado.tolerancia;
  bool listo = (iteracion > 0 && std::fabs(x - estado.x1) < e) || f == 0.0;
  if (convergido) *convergido = listo;
  if (listo) return xf;

  double siguiente;
  if (iteracion <= 0) {
    siguiente = primerPaso(x);
  } else {
    // Secant through the previous point; a flat residual gives no slope, so move on.
    const double df = f - estado.f1;
    siguiente = df != 0.0 ? x - f * (x - estado.x1) / df : primerPaso(x);
    if (iteracion >= 2 && estado.x1 != estado.x2 && x != estado.x1 && x != estado.x2) {
      // f = a x^2 + b x + c through the three last points (divided differences).
      const double d01 = (f - estado.f1) / (x - estado.x1);
      const double d12 = (estado.f1 - estado.f2) / (estado.x1 - estado.x2);
      const double a = (d01 - d12) / (x - estado.x2);
      const double b = d01 - a * (x + estado.x1);
      const double c = f - a * x * x - b * x;
      if (std::fabs(a) <= 1e-10 && b != 0.0) {
        const double raiz = -c / b;
        const double error = a * raiz * raiz + b * raiz + c;
        if (std::fabs(error) <= 1e-4) siguiente = raiz;
      }
    }
  }
  estado.x2 = estado.x1;
  estado.f2 = estado.f1;
  estado.x1 = x;
  estado.f1 = f;
  return static_cast<float>(siguiente);
}

}  // namespace motor

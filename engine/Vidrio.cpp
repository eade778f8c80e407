/*
 * Evaluates and fits the two-coefficient angular curve of glazing properties, and gives the
 * derived glazings their owner's multipliers and the heating-period test.
 */
#include "engine/Vidrio.h"

#include "engine/Global2.h"

namespace motor {

const float Vidrio::kCosenos[Vidrio::kPuntos] = {1.0f,      0.984808f, 0.939693f, 0.866025f,
                                                 0.766044f, 0.642788f, 0.5f,      0.342020f,
                                                 0.173648f, 0.0f};

Vidrio::Vidrio() = default;
Vidrio::~Vidrio() = default;

// The curve is pinned at both ends whatever p and q are: 1 at c = 1 and 0 at c = 0.
float Vidrio::ModeloAngular(float c, float p, float q) {
  const float uno = 1.0f - c;
  const float v = c * (uno * uno * ((2.0f + c) * q + p) + (2.0f - c));
  return v > 1.0f ? 1.0f : v;
}

void Vidrio::AjustaModeloAngular(const float* y, float* p, float* q) {
  double s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0;
  // The residual z is fitted as p * t + q * r * t. t is 0 at c = 1 and c = 0, so the first and
  // last values of y carry no weight.
  for (int j = 0; j < kPuntos; ++j) {
    const double c = kCosenos[j];
    const double t = c * (1.0 - c) * (1.0 - c);
    const double r = c + 2.0;
    const double z = y[j] - c * (2.0 - c);
    s1 += r * r * t * t;
    s2 += r * t * t;
    s3 += r * t * z;
    s4 += t * t;
    s5 += t * z;
  }
  const double det = s1 * s4 - s2 * s2;
  *p = static_cast<float>((s1 * s5 - s2 * s3) / det);
  *q = static_cast<float>((s4 * s3 - s2 * s5) / det);
}

void Vidrio::PonMultiplicadores(const float c[4]) {
  for (int i = 0; i < 4; ++i) multiplicadores[i] = c[i];
}

bool Vidrio::esPeriodoCalefaccion(int hora) {
  const Global2* g = Global2::DameInstancia();
  return g && g->EsPeriodoCalefaccion(hora);
}

}  // namespace motor

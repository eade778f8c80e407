/*
 * Supplies the air values and turns temperatures and a length into convection coefficients. Both
 * correlations get the Rayleigh number from one helper and scale their result by conductivity over
 * length. Inicia or the setters must run before them, since with the default zeros they return 0.
 */
#include "engine/Properties.h"

#include <cmath>

namespace motor {

void Properties::Inicia() {
  densidad = 1.2042f;
  conductividad = 25.64e-3f;
  viscosidadDinamica = 18.17e-6f;
  viscosidadCinematica = 15.09e-6f;
  calorEspecifico = 1006.1f;
  // Derived from the values above, so it must come after them; the setters do not recompute it.
  difusividad = conductividad / (densidad * calorEspecifico);
  prandtl = 0.713f;
}

float Properties::Densidad(float t) const { return 29.0f / (0.082f * t); }

float Properties::PresionRelativa(float t, float d) const {
  return d * 0.082f * t / 29.0f * 101325.0f - 101325.0f;
}

float Properties::rayleigh(float tCelda, float tSuperficie, float l) const {
  return 9.8f * std::fabs(tCelda - tSuperficie) * l * l * l / (tCelda * viscosidadCinematica * difusividad);
}

// A cell at or below 0 K, or a face of no size, has no convection to speak of; the
// correlations would divide by zero there.
float Properties::CoeficienteHorizontal(int cara, float tCelda, float tSuperficie, float l) const {
  if (!(tCelda > 0.0f) || !(l > 0.0f) || viscosidadCinematica * difusividad <= 0.0f) return 0.0f;
  const float ra = rayleigh(tCelda, tSuperficie, l);
  float c = 0.27f, n = 0.25f;
  // A warm face 0 or a cold face 1 gets the stronger correlation; equal temperatures give ra = 0
  // and so a coefficient of 0.
  if ((cara == 0 && tSuperficie > tCelda) || (cara == 1 && tSuperficie < tCelda)) {
    c = 0.15f;
    n = 0.3333f;
  }
  return conductividad * c * std::pow(ra, n) / l;
}

float Properties::CoeficienteVertical(float tCelda, float tSuperficie, float h) const {
  if (!(tCelda > 0.0f) || !(h > 0.0f) || viscosidadCinematica * difusividad <= 0.0f || prandtl <= 0.0f)
    return 0.0f;
  const float ra = rayleigh(tCelda, tSuperficie, h);
  const float raiz = 0.825f + 0.387f * std::pow(ra, 0.1667f) /
                                  std::pow(1.0f + std::pow(0.492f / prandtl, 0.5625f), 0.2963f);
  return conductividad * raiz * raiz / h;
}

}  // namespace motor

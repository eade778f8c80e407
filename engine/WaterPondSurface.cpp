#include "engine/WaterPondSurface.h"

#include <algorithm>
#include <cmath>

#include "core/Texto1252.h"
#include "engine/Global2.h"

namespace motor {

namespace {
[[noreturn]] void noDisponible() {
  Global2::FallaFatal(texto1252::desdeUtf8("ROOFPOND: el estanque de cubierta no está disponible en este motor\n"), 3);
}
}  // namespace

void WaterPondSurface::CalculaPaso(int, int, float*, float, float, float, float, float, float, float, float,
                                   float, float, float, float, float) {
  noDisponible();
}
float WaterPondSurface::DameFactorDirecta(int, float) { noDisponible(); }
float WaterPondSurface::DameFactorDifusa(int) { noDisponible(); }

float WaterPondSurface::DameCoeficiente(float tEstanque, float tAire) {
  const float h = 217.2f * std::cbrt(std::fabs(tEstanque - tAire));
  return std::clamp(h, 100.0f, 500.0f);
}

}  // namespace motor

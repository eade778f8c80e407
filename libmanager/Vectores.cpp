/*
 * Gives the vector between two points and a vector's length, used for window outlines.
 */
#include "libmanager/Vectores.h"

#include <cmath>

namespace kalp::Vectores {

void Resta(const float a[3], const float b[3], float out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = b[i] - a[i];
}

float Modulo(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }

}  // namespace kalp::Vectores

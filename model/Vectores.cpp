#include "model/Vectores.h"

#include <cmath>

namespace Vectores {

Punto3D Suma(const Punto3D& p, const Punto3D& q) { return {p.x + q.x, p.y + q.y, p.z + q.z}; }

void Diferencia(float x1, float y1, float z1, float x2, float y2, float z2,
                float& dx, float& dy, float& dz) {
  dx = x2 - x1;
  dy = y2 - y1;
  dz = z2 - z1;
}

double Modulo(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

}  // namespace Vectores

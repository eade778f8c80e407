#pragma once
// Double-precision vector arithmetic for the plane-geometry code; results are stored
// back in the 4-byte points of the engine.
#include <cmath>

#include "engine/Punto.h"

namespace motor {

struct Vector3d {
  double x = 0.0, y = 0.0, z = 0.0;

  Vector3d() = default;
  Vector3d(double a, double b, double c) : x(a), y(b), z(c) {}
  explicit Vector3d(const Punto& p) : x(p.x), y(p.y), z(p.z) {}

  Punto aPunto() const { return Punto{float(x), float(y), float(z)}; }

  Vector3d operator+(const Vector3d& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3d operator-(const Vector3d& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3d operator*(double k) const { return {x * k, y * k, z * k}; }
  Vector3d operator-() const { return {-x, -y, -z}; }

  double punto(const Vector3d& o) const { return x * o.x + y * o.y + z * o.z; }
  Vector3d cruz(const Vector3d& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
  }
  double modulo() const { return std::sqrt(x * x + y * y + z * z); }

  // Divides by the length, or by 1 when the length is below 1e-10.
  Vector3d normalizado() const {
    double m = modulo();
    if (m < 1e-10) m = 1.0;
    return {x / m, y / m, z / m};
  }
};

}  // namespace motor

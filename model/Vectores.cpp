/*
 * Stateless vector arithmetic on Punto3D in single precision and on V3 in double. The lengths and
 * unit vectors are built from the component sums, and the two normalising functions differ only in
 * how they treat very short vectors.
 */
#include "model/Vectores.h"

#include <cmath>

namespace Vectores {

Punto3D Suma(const Punto3D& p, const Punto3D& q) { return {p.x + q.x, p.y + q.y, p.z + q.z}; }

// The operands run the other way from Resta: the first point is subtracted from the second, so
// (1,0,0) and (4,0,0) give dx = 3.
void Diferencia(float x1, float y1, float z1, float x2, float y2, float z2,
                float& dx, float& dy, float& dz) {
  dx = x2 - x1;
  dy = y2 - y1;
  dz = z2 - z1;
}

double Modulo(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

Punto3D Resta(const Punto3D& a, const Punto3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

Punto3D Cruz(const Punto3D& a, const Punto3D& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Escalar(const Punto3D& a, const Punto3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Punto3D Normaliza(Punto3D v) {
  float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (l < 1e-10f) l = 1.0f;
  return {v.x / l, v.y / l, v.z / l};
}

Punto3D Escala(float k, const Punto3D& v) { return {k * v.x, k * v.y, k * v.z}; }

float Longitud(const Punto3D& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Only an exact zero length is special here; a length of 1e-12 is still scaled to one, whereas
// Normaliza leaves it alone.
Punto3D Unitario(const Punto3D& v) {
  const float m = Longitud(v);
  return m == 0.0f ? Punto3D{} : Escala(1.0f / m, v);
}

V3 Doble(const Punto3D& p) { return {p.x, p.y, p.z}; }

Punto3D Simple(const V3& v) { return {float(v.x), float(v.y), float(v.z)}; }

// Widening before subtracting keeps the difference from being rounded to float.
V3 RestaDoble(const Punto3D& a, const Punto3D& b) {
  return {double(a.x) - double(b.x), double(a.y) - double(b.y), double(a.z) - double(b.z)};
}

V3 Cruz(const V3& a, const V3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

double Escalar(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double Modulo(const V3& a) { return std::sqrt(Escalar(a, a)); }

}  // namespace Vectores

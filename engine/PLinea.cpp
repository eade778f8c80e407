/*
 * Holds a polygon whose vertices are filled in one by one, and measures it in space. Contiene,
 * AreaProyectada and Longitud read through vertice, so an unset vertex they reach ends in
 * FallaFatal. The last vertex joins the first without being repeated.
 */
#include "engine/PLinea.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Global2.h"
#include "engine/Vector3d.h"

namespace motor {

namespace {
constexpr double kCoincide = 1e-10;

bool coinciden(const Punto& a, const Punto& b) {
  return std::fabs(double(a.x) - b.x) <= kCoincide && std::fabs(double(a.y) - b.y) <= kCoincide &&
         std::fabs(double(a.z) - b.z) <= kCoincide;
}
}  // namespace

PLinea::PLinea(int n) {
  try {
    // A negative n would become a huge size_t; throwing sends it to the same fatal message as a
    // failed allocation.
    if (n < 0) throw std::length_error("PLinea");
    vertices.resize(static_cast<size_t>(n));
  } catch (const std::exception&) {
    Global2::FallaFatal("No hay memoria para el objeto PLINEA");
  }
}

const Punto* PLinea::DameVertice(int i) const {
  if (i < 0 || i >= NumeroVertices() || !vertices[size_t(i)]) return nullptr;
  return &*vertices[size_t(i)];
}

void PLinea::PonVertice(int i, const Punto& p) {
  if (i < 0 || i >= NumeroVertices()) Global2::FallaFatal("Error");
  vertices[size_t(i)] = p;
}

const Punto& PLinea::vertice(int i) const {
  const Punto* v = DameVertice(i);
  if (!v) Global2::FallaFatal("Error");
  return *v;
}

bool PLinea::Contiene(const Punto& p, const Punto& normal) const {
  const int n = NumeroVertices();
  // Vertices come first because a point lying on one has no direction to it that could be
  // normalised.
  for (int j = 0; j < n; ++j)
    if (coinciden(vertice(j), p)) return true;

  const Vector3d q(p), nor(normal);
  double suma = 0.0;
  for (int j = 0; j < n; ++j) {
    const Vector3d va = Vector3d(vertice(j)) - q;
    const Vector3d vb = Vector3d(vertice((j + 1) % n)) - q;
    if (va.modulo() <= kCoincide || vb.modulo() <= kCoincide) Global2::FallaFatal("Error");
    const Vector3d a = va.normalizado(), b = vb.normalizado();
    const Vector3d c = a.cruz(b);
    const double d = a.punto(b);
    if (c.modulo() < kCoincide && d < 0.0) return true;  // on the edge
    const double s = c.punto(nor);
    const double signo = s > 0.0 ? 1.0 : (s < 0.0 ? -1.0 : 0.0);
    // Adds the signed angle under which p sees each edge. From the centre of a square, four right
    // angles make 6.28 or -6.28, depending on the winding; from outside they cancel to about 0.
    // The clamp keeps rounding from making acos return NaN.
    suma += std::acos(std::clamp(d, -1.0, 1.0)) * signo;
  }
  return suma <= -0.1 || suma >= 0.1;
}

float PLinea::AreaProyectada(const Punto& normal) const {
  const int n = NumeroVertices();
  if (n < 3) Global2::FallaFatal("Error");
  const Vector3d v0(vertice(0)), nor(normal);
  double area = 0.0;
  for (int i = 1; i + 1 < n; ++i) {
    const Vector3d c = (Vector3d(vertice(i)) - v0).cruz(Vector3d(vertice(i + 1)) - v0);
    const double mitad = 0.5 * c.modulo();
    // Triangles fan out from vertex 0, and those turning against the normal subtract, which makes
    // concave outlines come out right. A unit square gives 0.5 + 0.5 = 1, or -1 with the normal
    // reversed.
    area += c.punto(nor) >= 0.0 ? mitad : -mitad;
  }
  return float(area);
}

float PLinea::Longitud() const {
  const int n = NumeroVertices();
  double l = 0.0;
  for (int i = 0; i + 1 < n; ++i) l += (Vector3d(vertice(i + 1)) - Vector3d(vertice(i))).modulo();
  // Closes the outline, so two vertices 3 apart give 6.
  if (n > 1) l += (Vector3d(vertice(0)) - Vector3d(vertice(n - 1))).modulo();
  return float(l);
}

}  // namespace motor

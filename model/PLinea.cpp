/*
 * Answers geometric questions about a closed contour: where a point lies, whether the outline
 * crosses itself and what signed area it has. The point tests share Localiza, which adds up the
 * angles under which the sides are seen from the point; BuscaLado then repeats the search for the
 * side in plan. Self-crossing works in plan and ignores z, while location and area work in 3D
 * against a normal. Slots can be empty, so the vertices are checked before they are dereferenced.
 */
#include "model/PLinea.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <new>

#include "model/Vectores.h"

using namespace Vectores;

namespace {

// Sign of the plan cross product (b - a) x (c - a); exact for float inputs.
int orientacion(const Punto3D& a, const Punto3D& b, const Punto3D& c) {
  // Gives 1 when c lies to the left of a towards b, -1 to the right and 0 on the line: (0,0),
  // (1,0), (0,1) gives 1.
  const double v = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
  return (v > 0) - (v < 0);
}

// c lies on segment ab, given that the three are collinear.
bool enSegmento(const Punto3D& a, const Punto3D& b, const Punto3D& c) {
  return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
         c.y <= std::max(a.y, b.y);
}

bool segmentosSeTocan(const Punto3D& a, const Punto3D& b, const Punto3D& c, const Punto3D& d) {
  const int o1 = orientacion(a, b, c), o2 = orientacion(a, b, d);
  const int o3 = orientacion(c, d, a), o4 = orientacion(c, d, b);
  // A clean crossing has each segment's ends on opposite sides of the other. An end that touches,
  // or a collinear overlap, makes a product 0 and is left to the four tests below.
  if (o1 * o2 < 0 && o3 * o4 < 0) return true;
  if (o1 == 0 && enSegmento(a, b, c)) return true;
  if (o2 == 0 && enSegmento(a, b, d)) return true;
  if (o3 == 0 && enSegmento(c, d, a)) return true;
  if (o4 == 0 && enSegmento(c, d, b)) return true;
  return false;
}

bool mismoPuntoPlano(const Punto3D& a, const Punto3D& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

PLinea::PLinea(int n) {
  try {
    // A negative count gives an empty contour; the slots start out null.
    vertices_.resize(static_cast<size_t>(std::max(n, 0)));
  } catch (const std::bad_alloc&) {
    std::cout << "No hay memoria para el objeto PLINEA" << std::endl;
    throw;
  }
}

PLinea::~PLinea() = default;

const Punto3D* PLinea::DameVertice(int i) const {
  if (i < 0 || i >= DameNumeroVertices()) return nullptr;
  return vertices_[static_cast<size_t>(i)].get();
}

void PLinea::PonVertice(int i, const Punto3D& p) {
  if (i < 0 || i >= DameNumeroVertices()) return;
  // The old point is destroyed, so a pointer taken earlier from DameVertice for this slot is no
  // longer valid.
  vertices_[static_cast<size_t>(i)] = std::make_unique<Punto3D>(p);
}

void PLinea::QuitaVertice(int i) {
  if (i < 0 || i >= DameNumeroVertices()) return;
  // The slot stays and the vertex count does not change; the contour is merely incomplete until it
  // is filled again.
  vertices_[static_cast<size_t>(i)].reset();
}

bool PLinea::Completa() const {
  // True for a contour of no vertices too, so callers also test the count.
  return std::all_of(vertices_.begin(), vertices_.end(), [](const auto& v) { return v != nullptr; });
}

bool PLinea::PuntosIguales(const Punto3D& p, const Punto3D& q) {
  // Floats near 1 lie about 1e-7 apart, so at such coordinates this amounts to equality.
  return std::fabs(double(p.x) - q.x) < 1e-10 && std::fabs(double(p.y) - q.y) < 1e-10 &&
         std::fabs(double(p.z) - q.z) < 1e-10;
}

int PLinea::Localiza(const Punto3D& p, const Punto3D& normal, bool conLado, int* lado) const {
  const int n = DameNumeroVertices();
  for (const auto& v : vertices_) {
    // The walk ends at whichever comes first, an empty slot or a matching vertex. Past this loop
    // no slot is null.
    if (!v) return 0;
    if (PuntosIguales(*v, p)) return 2;
  }
  if (n == 0) return 0;
  const V3 N = Doble(normal);
  double suma = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    V3 a = RestaDoble(*vertices_[size_t(i)], p);
    V3 b = RestaDoble(*vertices_[size_t(j)], p);
    const double la = Modulo(a), lb = Modulo(b);
    if (la < 1e-10 || lb < 1e-10) return 0;
    a = {a.x / la, a.y / la, a.z / la};
    b = {b.x / lb, b.y / lb, b.z / lb};
    const V3 c = Cruz(a, b);
    // With unit vectors, s is the sine and d the cosine of the angle under which the side is seen.
    const double s = Modulo(c);
    double d = Escalar(a, b);
    // The side is seen under more than about 162.5 degrees.
    if (conLado && s < 0.3 && d < 0) {
      // The first side that passes wins, from inside or outside. Facing the middle of a side 4
      // long, a point within about 0.3 of it counts as on it.
      if (lado) *lado = i;
      return 3;
    }
    const double cn = Escalar(c, N);
    const double signo = cn > 0 ? 1.0 : (cn < 0 ? -1.0 : 0.0);
    // Rounding can push the cosine slightly past 1, and acos would then give NaN and spoil the
    // sum.
    d = std::clamp(d, -1.0, 1.0);
    suma += signo * std::acos(d);
  }
  // From the centre of a square four angles of pi/2 add up to 2 pi; from outside they cancel to
  // about 0. Both signs are accepted, so the direction of the outline does not matter.
  return (suma <= -0.1 || suma >= 0.1) ? 1 : 0;
}

int PLinea::LocalizaPunto(const Punto3D& p, const Punto3D& normal) const {
  return Localiza(p, normal, true, nullptr);
}

int PLinea::LocalizaPuntoConLado(const Punto3D& p, const Punto3D& normal, int& lado) const {
  return Localiza(p, normal, true, &lado);
}

int PLinea::LocalizaPuntoSinLado(const Punto3D& p, const Punto3D& normal) const {
  return Localiza(p, normal, false, nullptr);
}

int PLinea::BuscaLado(const Punto3D& p, const Punto3D& normal, int& lado) const {
  int provisional = -1;
  const int r = Localiza(p, normal, true, &provisional);
  // Codes 0, 1 and 2 go back with lado untouched. The provisional side is dropped and the bands
  // below decide.
  if (r != 3) return r;
  const int n = DameNumeroVertices();
  const float px = p.x, py = p.y;
  for (int i = 0; i < n; ++i) {
    const Punto3D& A = *vertices_[size_t(i)];
    const Punto3D& B = *vertices_[size_t((i + 1) % n)];
    bool dentro;
    // A side this close to vertical would have a huge or infinite slope, so a box round it is
    // tested instead of its line.
    if (std::fabs(A.x - B.x) < 0.2f) {
      const float banda = 1.0f;
      dentro = px >= A.x - banda && px <= A.x + banda && py >= std::min(A.y, B.y) - banda &&
               py <= std::max(A.y, B.y) + banda;
    } else {
      const float banda = 0.75f;
      float m, b;
      Recta(A.x, A.y, B.x, B.y, m, b);
      // The band is measured along y, not across the side: on a 45 degree side 0.75 leaves about
      // 0.53 of true distance.
      dentro = px >= std::min(A.x, B.x) - banda && px <= std::max(A.x, B.x) + banda &&
               std::fabs(m * px + b - py) <= banda;
    }
    if (dentro) {
      lado = i;
      return 3;
    }
  }
  // No band holds the point, so the 3 from Localiza turns into 0.
  lado = -1;
  return 0;
}

bool PLinea::SeAutoIntersecta() const {
  const int n = DameNumeroVertices();
  if (n < 3 || !Completa()) return false;
  for (int i = 0; i < n; ++i) {
    const Punto3D& A = *vertices_[size_t(i)];
    const Punto3D& B = *vertices_[size_t((i + 1) % n)];
    // Starting at i + 2 skips the next side, which shares a vertex with side i.
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the closing side shares vertex 0
      const Punto3D& C = *vertices_[size_t(j)];
      const Punto3D& D = *vertices_[size_t((j + 1) % n)];
      // A repeated point makes two sides meet end to end: they touch, they do not cross.
      if (mismoPuntoPlano(A, C) || mismoPuntoPlano(A, D) || mismoPuntoPlano(B, C) || mismoPuntoPlano(B, D))
        continue;
      if (segmentosSeTocan(A, B, C, D)) return true;
    }
  }
  return false;
}

void PLinea::Recta(float x1, float y1, float x2, float y2, float& m, float& b) {
  m = (y1 - y2) / (x1 - x2);
  b = y1 - m * x1;
}

double PLinea::DameArea(const Punto3D& normal) const {
  const int n = DameNumeroVertices();
  if (n < 3 || !Completa()) return 0.0;
  const V3 N = Doble(normal);
  const Punto3D& v0 = *vertices_[0];
  double area = 0.0;
  for (int k = 1; k <= n - 2; ++k) {
    const V3 c = Cruz(RestaDoble(*vertices_[size_t(k)], v0), RestaDoble(*vertices_[size_t(k + 1)], v0));
    const double t = Modulo(c) / 2.0;
    // Only the sign of the product with the normal is used, so its length does not matter. In a
    // concave outline the reversed triangles subtract; a 2 by 2 square gives 2 + 2 = 4, or -4 with
    // the normal turned round.
    area += Escalar(c, N) < 0 ? -t : t;
  }
  return area;
}

/*
 * Fits a local frame (origin, two axes in the plane, normal, u and v extents) to a planar polygon
 * and answers area, containment, ray and mesh queries with it. CalculaMarco builds the frame from
 * contour 0; the queries rely on it, so it has to succeed first and run again when that contour
 * changes. Contour 0 and the holes are queried with the same stored normal. A ray is first cut
 * with the plane, and the hit is then tested against the outline and the holes; mesh points go
 * through that same containment test.
 */
#include "model/PoliArea.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <new>

#include "model/PLinea.h"
#include "model/Vectores.h"

using namespace Vectores;

PoliArea::PoliArea(int nContornos) {
  try {
    // A negative count becomes 0 contours; cast directly to size_t it would ask for an enormous
    // vector.
    contornos_.assign(static_cast<size_t>(std::max(nContornos, 0)), nullptr);
  } catch (const std::bad_alloc&) {
    std::cout << "No hay memoria para el objeto POLIAREA" << std::endl;
    throw;
  }
}

PoliArea::~PoliArea() = default;

// An index out of range is ignored without notice. Storing a contour does not touch the frame.
void PoliArea::PonContorno(int i, PLinea* contorno) {
  if (i < 0 || i >= DameNumeroContornos()) return;
  contornos_[size_t(i)] = contorno;
}

// Null stands both for an index out of range and for a slot not filled yet, so callers test the
// result.
PLinea* PoliArea::DameContorno(int i) const {
  if (i < 0 || i >= DameNumeroContornos()) return nullptr;
  return contornos_[size_t(i)];
}

int PoliArea::Calcula() { return CalculaMarco(false); }

int PoliArea::CalculaBuscandoVertice() { return CalculaMarco(true); }

// On a return of 0 some members may already hold new values, so the frame must not be used then.
int PoliArea::CalculaMarco(bool buscandoVertice) {
  const PLinea* c = DameContorno(0);
  if (!c || c->DameNumeroVertices() < 3 || !c->DameVertice(0) || !c->DameVertice(1)) return 0;
  const int n = c->DameNumeroVertices();
  const Punto3D& v0 = *c->DameVertice(0);
  origen_ = v0;
  V3 u = RestaDoble(*c->DameVertice(1), v0);
  double lu = Modulo(u);
  // When the first two vertices coincide this avoids a division by zero; U is then practically
  // null, and so is N, which the plain mode refuses below.
  if (lu < 1e-10) lu = 1.0;
  ejeU_ = Simple({u.x / lu, u.y / lu, u.z / lu});
  const V3 U = Doble(ejeU_);

  const Punto3D* ultimo = c->DameVertice(n - 1);
  if (!ultimo) return 0;
  V3 N = Cruz(U, RestaDoble(*ultimo, v0));
  normal_ = Simple(N);
  // The plain mode gives up when the last vertex is collinear with the first side. The search mode
  // replaces N only while it is exactly zero: with 6 vertices it tries vertex 4, then 3.
  if (!buscandoVertice) {
    if (Modulo(N) < 1e-10) return 0;
  } else {
    // Vertices n - 2 down to 3 are tried; vertex 2 never is.
    for (int k = 2; Modulo(N) == 0.0 && k < n - 2; ++k) {
      const Punto3D* w = c->DameVertice(n - k);
      if (!w) return 0;
      N = Cruz(U, RestaDoble(*w, v0));
    }
  }
  double ln = Modulo(N);
  if (ln < 1e-10) ln = 1.0;
  N = {N.x / ln, N.y / ln, N.z / ln};
  normal_ = Simple(N);
  N = Doble(normal_);

  double area = 0.0;
  // Fans triangles out from vertex 0, each signed by its turn relative to N, so the excess at
  // concave parts cancels. A unit square adds 0, 0.5 and 0.5. The closing side needs no term
  // because it ends at the origin.
  for (int k = 0; k <= n - 2; ++k) {
    const Punto3D* a = c->DameVertice(k);
    const Punto3D* b = c->DameVertice(k + 1);
    if (!a || !b) return 0;
    const V3 cr = Cruz(RestaDoble(*a, origen_), RestaDoble(*b, origen_));
    const double t = Modulo(cr) / 2.0;
    area += Escalar(cr, N) < 0 ? -t : t;
  }
  if (std::fabs(area) < 1e-10) return 0;
  // The outline runs counter-clockwise seen from where the normal points.
  if (area < 0) normal_ = {-normal_.x, -normal_.y, -normal_.z};

  // Taken after the normal may have been flipped, so that U, V and the normal stay right-handed.
  ejeV_ = Simple(Cruz(Doble(normal_), Doble(ejeU_)));
  // Vertex 0 is the origin, with u = v = 0, so the extents start at zero and the loop at vertex 1.
  uMin_ = vMin_ = uMax_ = vMax_ = 0.0f;
  for (int k = 1; k < n; ++k) {
    const Punto3D* v = c->DameVertice(k);
    if (!v) break;
    const V3 d = RestaDoble(*v, origen_);
    const float uu = float(Escalar(d, Doble(ejeU_)));
    const float vv = float(Escalar(d, Doble(ejeV_)));
    uMin_ = std::min(uMin_, uu);
    uMax_ = std::max(uMax_, uu);
    vMin_ = std::min(vMin_, vv);
    vMax_ = std::max(vMax_, vv);
  }
  return 1;
}

double PoliArea::DameArea() const {
  const PLinea* c = DameContorno(0);
  if (!c) return 0.0;
  const double a = c->DameArea(normal_);
  if (a <= 0.0) return 0.0;
  double huecos = 0.0;
  for (int k = 1; k < DameNumeroContornos(); ++k) {
    // The absolute value makes a hole's winding irrelevant: an outline of 20 with holes measuring
    // -3 and 2 leaves 15.
    if (const PLinea* h = contornos_[size_t(k)]) huecos += std::fabs(h->DameArea(normal_));
  }
  return a - huecos;
}

int PoliArea::ContienePuntoEstricto(const Punto3D& p, bool estricto) const {
  const PLinea* c = DameContorno(0);
  if (!c) return 0;
  const int r = c->LocalizaPunto(p, normal_);
  if (r == 0 || (estricto && r != 1)) return 0;
  for (int k = 1; k < DameNumeroContornos(); ++k) {
    // Only a point strictly inside a hole (1) is excluded; the hole's edge still belongs to the
    // polygon, even with estricto, which acts on contour 0 alone.
    if (const PLinea* h = contornos_[size_t(k)]; h && h->LocalizaPunto(p, normal_) == 1) return 0;
  }
  return 1;
}

int PoliArea::ContienePunto(const Punto3D& p) const { return ContienePuntoEstricto(p, false); }

int PoliArea::LocalizaPuntoConLado(const Punto3D& p, int& lado) const {
  const PLinea* c = DameContorno(0);
  return c ? c->LocalizaPuntoConLado(p, normal_, lado) : 0;
}

int PoliArea::LocalizaPuntoSinLado(const Punto3D& p) const {
  const PLinea* c = DameContorno(0);
  return c ? c->LocalizaPuntoSinLado(p, normal_) : 0;
}

int PoliArea::BuscaLado(const Punto3D& p, int& lado) const {
  const PLinea* c = DameContorno(0);
  return c ? c->BuscaLado(p, normal_, lado) : 0;
}

bool PoliArea::SeAutoIntersecta() const {
  const PLinea* c = DameContorno(0);
  return c ? c->SeAutoIntersecta() : false;
}

std::optional<Punto3D> PoliArea::IntersecaRayo(const Rayo& rayo, float& t) const {
  const V3 N = Doble(normal_);
  const double d0 = Escalar(RestaDoble(rayo.origen, origen_), N);
  // The ray must start on the side the normal points to.
  if (d0 < 1e-10) return std::nullopt;
  // The direction must run against the normal; a parallel or receding ray has no hit. With d0 = 2
  // and dn = -0.5, t is 4, counted in lengths of the direction vector.
  const double dn = Escalar(N, Doble(rayo.direccion));
  if (dn > -1e-10) return std::nullopt;
  t = float(-d0 / dn);
  if (t <= 1e-10) return std::nullopt;
  const Punto3D paso{t * rayo.direccion.x, t * rayo.direccion.y, t * rayo.direccion.z};
  return Vectores::Suma(rayo.origen, paso);
}

int PoliArea::IntersecaRayoDentro(const Rayo& rayo, Punto3D& puntoCorte, float& t) const {
  const V3 N = Doble(normal_);
  const double d0 = Escalar(RestaDoble(rayo.origen, origen_), N);
  if (d0 < 1e-10) return 0;
  const double ld = Vectores::Modulo(rayo.direccion.x, rayo.direccion.y, rayo.direccion.z);
  // A unit direction is required, so that t is a true distance. On failure puntoCorte is left
  // alone, but t may have been overwritten.
  if (!(ld > 0.99999 && ld < 1.00001)) return 0;
  const auto corte = IntersecaRayo(rayo, t);
  if (!corte || !ContienePunto(*corte)) return 0;
  puntoCorte = *corte;
  return 1;
}

Punto3D PoliArea::AGlobal(const Punto3D& v) const {
  // Only rotates: origen_ is not added, so this suits directions. (0, 0, 1) gives the normal.
  return {v.x * ejeU_.x + v.y * ejeV_.x + v.z * normal_.x, v.x * ejeU_.y + v.y * ejeV_.y + v.z * normal_.y,
          v.x * ejeU_.z + v.y * ejeV_.z + v.z * normal_.z};
}

Punto3D PoliArea::DameCentro() const {
  const PLinea* c = DameContorno(0);
  if (!c) return {};
  double sx = 0, sy = 0, sz = 0;
  int cuenta = 0;
  for (int k = 0; k < std::min(4, c->DameNumeroVertices()); ++k) {
    const Punto3D* v = c->DameVertice(k);
    if (!v) continue;
    sx += v->x;
    sy += v->y;
    sz += v->z;
    ++cuenta;
  }
  if (cuenta == 0) return {};
  return {float(sx / cuenta), float(sy / cuenta), float(sz / cuenta)};
}

void PoliArea::DimensionaMalla(double densidad, int& nU, int& nV) const {
  const double du = double(uMax_) - uMin_, dv = double(vMax_) - vMin_;
  const double total = std::trunc(du * dv * densidad);
  // Written as a negation so that a NaN total also ends in an empty mesh.
  if (!(total >= 1.0) || du <= 0.0 || dv <= 0.0) {
    nU = nV = 0;
    return;
  }
  // Aims at nearly square cells with a * b = total. For du = 4, dv = 1 and density 4, total is 16,
  // a is 2 rows and b is 8 columns, cells of 0.5 by 0.5. A strip too thin for one row gets a
  // single row with all the cells, and likewise for columns.
  double a = std::sqrt(total * dv / du), b;
  if (a < 1.0) {
    a = 1.0;
    b = total;
  } else {
    b = a * du / dv;
  }
  if (b < 1.0) {
    b = 1.0;
    a = total;
  }
  nV = int(std::trunc(a));
  nU = int(std::trunc(b));
}

std::optional<Punto3D> PoliArea::DamePuntoMalla(int i, int nV, int j, int nU) const {
  if (nV <= 0 || nU <= 0) return std::nullopt;
  const double du = double(uMax_) - uMin_, dv = double(vMax_) - vMin_;
  // Takes the cell's centre: with uMin_ = 0, du = 8 and nU = 4, columns 0 to 3 fall at 1, 3, 5 and
  // 7. The rectangle covers the extents, so centres outside the outline or in a hole give none.
  const double u = uMin_ + (2.0 * j + 1.0) / (2.0 * nU) * du;
  const double v = vMin_ + (2.0 * i + 1.0) / (2.0 * nV) * dv;
  const Punto3D p{float(origen_.x + u * ejeU_.x + v * ejeV_.x), float(origen_.y + u * ejeU_.y + v * ejeV_.y),
                  float(origen_.z + u * ejeU_.z + v * ejeV_.z)};
  if (!ContienePunto(p)) return std::nullopt;
  return p;
}

/*
 * Gives a flat polygon with holes its own frame and answers geometry questions in it. Prepara must
 * run once the contours are stored: it derives origin, normal, axes and bounding box, and ends the
 * run on bad geometry. Ray crossing, area, sample points and conversion to global axes then read
 * that frame without recomputing it.
 */
#include "engine/PoliArea.h"

#include <cmath>
#include <stdexcept>

#include "core/Texto1252.h"
#include "engine/Global2.h"
#include "engine/Rayo.h"
#include "engine/Vector3d.h"

namespace motor {

namespace {
// Applied to each coordinate apart. Floats near 1 lie about 1e-7 apart, so there the test amounts
// to equality.
constexpr double kCoincide = 1e-10;

// The run's geometric tolerance (planarity, unit length, degenerate normals).
float tolerancia() {
  const Global2* g = Global2::DameInstancia();
  return g ? g->tolerancia : 0.01f;
}

// Broken geometry of the description ends the run naming the fault.
[[noreturn]] void falla(const char* causa) {
  Global2::FallaFatal(texto1252::desdeUtf8(std::string("Error en los polígonos: ") + causa));
}

bool coinciden(const Punto& a, const Punto& b) {
  return std::fabs(double(a.x) - b.x) <= kCoincide && std::fabs(double(a.y) - b.y) <= kCoincide &&
         std::fabs(double(a.z) - b.z) <= kCoincide;
}
}  // namespace

PoliArea::PoliArea(int numContornos) {
  try {
    // Thrown into the handler below, so a negative count and a failed allocation end the run with
    // the same message.
    if (numContornos < 0) throw std::length_error("PoliArea");
    contornos.resize(static_cast<size_t>(numContornos));
  } catch (const std::exception&) {
    Global2::FallaFatal("No hay memoria para el objeto POLIAREA");
  }
}

PoliArea::~PoliArea() = default;

// Takes ownership of the contour; one already stored in the slot is destroyed.
void PoliArea::PonContorno(int k, std::unique_ptr<PLinea> contorno) {
  if (k < 0 || k >= NumeroContornos()) Global2::FallaFatal("Error");
  contornos[size_t(k)] = std::move(contorno);
}

const PLinea* PoliArea::DameContorno(int k) const {
  if (k < 0 || k >= NumeroContornos()) return nullptr;
  return contornos[size_t(k)].get();
}

// The steps build on each other: the first edge gives e1, e1 gives the normal, the signed area
// settles its direction, and only then can e2 and the limits follow.
bool PoliArea::Prepara() {
  const PLinea* contorno = DameContorno(0);
  if (!contorno || contorno->NumeroVertices() <= 2) Global2::FallaFatal("Error");
  const int nv = contorno->NumeroVertices();
  auto vertice = [&](int k) -> const Punto& {
    const Punto* v = contorno->DameVertice(k);
    if (!v) Global2::FallaFatal("Error");
    return *v;
  };
  const double t = tolerancia();
  const Vector3d v0(vertice(0));
  p0 = vertice(0);
  const Vector3d eje1 = (Vector3d(vertice(1)) - v0).normalizado();
  e1 = eje1.aPunto();

  // The normal from the first edge and the latest vertex that is not in line with it.
  auto normalCon = [&](int k) { return eje1.cruz(Vector3d(vertice(k)) - v0); };
  // The search runs from the last vertex down to this index. With six vertices it tries 5, 4 and
  // 3, and vertex 2 is left for the fallback below.
  const int ultimo = nv == 3 ? 2 : 3;
  int k = nv - 1;
  Vector3d nn = normalCon(k);
  while (nn.modulo() < t && k > ultimo) nn = normalCon(--k);
  // Every later vertex in line with the first edge: the third vertex still fixes the plane.
  if (nn.modulo() < t && nv > 3) {
    const Vector3d otra = normalCon(2);
    if (otra.modulo() > nn.modulo()) nn = otra;
  }
  Vector3d normal = nn.normalizado();
  n = normal.aPunto();
  // A reflex corner can put the chosen vertex on the far side of the first edge. Turning the
  // normal makes the area of the outline positive, which Area demands.
  if (AreaConSigno() < 0.0f) {
    normal = -normal;
    n = normal.aPunto();
  }
  // Computed after any turn of the normal, so that e1, e2 and n stay a right-handed set.
  e2 = normal.cruz(eje1).aPunto();

  // Valida has to come before Limites, which dereferences the outline's vertices without a check.
  CompruebaPlano();
  Valida();
  Limites();
  return true;
}

float PoliArea::AreaConSigno() const { return contornos[0]->AreaProyectada(n); }

void PoliArea::CompruebaPlano() const {
  const double t = tolerancia();
  const Vector3d origen(p0), normal(n);
  // Missing contours and vertices and short contours are left to Valida, which names them.
  for (const auto& c : contornos) {
    if (!c) continue;
    for (int i = 0; i < c->NumeroVertices(); ++i) {
      const Punto* v = c->DameVertice(i);
      // Holes are measured against the outline's plane too; a vertex at a distance equal to the
      // tolerance already fails.
      if (v && std::fabs(normal.punto(Vector3d(*v) - origen)) >= t) Global2::FallaFatal("Error");
    }
  }
}

// The passes run in this order because the second and third dereference contours and vertices that
// the first has proved present.
void PoliArea::Valida() const {
  for (const auto& c : contornos) {
    bool completo = c != nullptr;
    for (int i = 0; completo && i < c->NumeroVertices(); ++i) completo = c->DameVertice(i) != nullptr;
    if (!completo) falla("Existe un nodo no especificado");
  }
  for (const auto& c : contornos) {
    if (c->NumeroVertices() <= 2) falla("Deben tener más de dos nodos");
  }
  std::vector<const Punto*> todos;
  for (const auto& c : contornos)
    for (int i = 0; i < c->NumeroVertices(); ++i) todos.push_back(c->DameVertice(i));
  // Compares across contours as well, so a hole may not share a vertex with the outline. Two
  // contours of four vertices make 28 comparisons.
  for (size_t a = 0; a < todos.size(); ++a)
    for (size_t b = a + 1; b < todos.size(); ++b)
      if (coinciden(*todos[a], *todos[b])) falla("No se pueden repetir nodos");
}

void PoliArea::Limites() {
  // The first vertex is the origin of the frame, so zero always belongs to both ranges and the
  // loop can start at vertex 1. A 4 by 3 rectangle listed from a corner gives 0..4 and 0..3.
  umin = vmin = umax = vmax = 0.0f;
  const PLinea* contorno = contornos[0].get();
  const Vector3d origen(p0), eje1(e1), eje2(e2);
  for (int i = 1; i < contorno->NumeroVertices(); ++i) {
    const Vector3d d = Vector3d(*contorno->DameVertice(i)) - origen;
    const float u = float(d.punto(eje1));
    const float w = float(d.punto(eje2));
    if (u < umin) umin = u;
    if (u > umax) umax = u;
    if (w < vmin) vmin = w;
    if (w > vmax) vmax = w;
  }
}

bool PoliArea::Contiene(const Punto& p) const {
  const PLinea* contorno = DameContorno(0);
  if (!contorno || !contorno->Contiene(p, n)) return false;
  // A contour counts its own edge as inside, so a point on the rim of a hole is not on the
  // polygon.
  for (size_t k = 1; k < contornos.size(); ++k)
    if (contornos[k] && contornos[k]->Contiene(p, n)) return false;
  return true;
}

bool PoliArea::Intersecta(const Rayo& rayo, Punto& punto, float& distancia) const {
  const Vector3d o(rayo.origen), d(rayo.direccion), normal(n);
  // Height of the ray's origin above the plane, on the side the normal points to.
  const double h = (o - Vector3d(p0)).punto(normal);
  if (h < 1e-10) return false;  // starts on or behind the plane
  const double t = tolerancia();
  const double largo = d.modulo();
  // A unit direction is what makes dist a length. The check comes after the early return, so rays
  // starting behind the plane are not tested.
  if (!(largo > 1.0 - t && largo < 1.0 + t)) Global2::FallaFatal("Error");
  const double m = normal.punto(d);
  if (m > -1e-10) return false;  // parallel or leaving
  // From a height of 3 and straight down, h = 3 and m = -1 give a distance of 3.
  const double dist = -h / m;
  const Punto cruce = (o + d * dist).aPunto();
  if (!Contiene(cruce)) return false;
  punto = cruce;
  distancia = float(dist);
  return dist >= 1e-10;
}

void PoliArea::AGlobales(Punto& global, const Punto& local) const {
  // Rotates without adding p0, so this converts directions, not positions: local (0, 0, 1) becomes
  // the normal.
  global = (Vector3d(e1) * local.x + Vector3d(e2) * local.y + Vector3d(n) * local.z).aPunto();
}

void PoliArea::DameNormal(Punto& normal) const { normal = n; }

std::optional<Punto> PoliArea::AGlobalesNueva(const Punto& local) const {
  Punto g;
  AGlobales(g, local);
  return g;
}

std::optional<Punto> PoliArea::DameNormalNueva() const { return n; }

void PoliArea::DivideMalla(float celdas, int& nu, int& nv) const {
  const double ancho = double(umax) - umin;
  const double alto = double(vmax) - vmin;
  if (!(ancho * alto > 0.0)) {  // an outline with no extent: one row of cells
    nu = 1;
    nv = int(std::floor(celdas));
    return;
  }
  // Aims at square cells: 12 cells on 4 by 3 give a = 1 and a 4 by 3 grid. On 10 by 0.1 with 4
  // cells nv rounds to 0, so the result becomes 4 by 1. Rounding means nu * nv need not equal
  // celdas.
  const double a = celdas / (ancho * alto);
  nu = int(std::floor(ancho * std::sqrt(a) + 0.5));
  if (nu < 1) {
    nu = 1;
    nv = int(std::floor(celdas));
  } else {
    nv = int(std::floor(alto * std::sqrt(a) + 0.5));
    if (nv < 1) {
      nv = 1;
      nu = int(std::floor(celdas));
    }
  }
}

// Cell centres measured from the first vertex, not from the corner of the box.
Punto PoliArea::puntoMalla(int i, int ni, int j, int nj) const {
  const double ancho = double(umax) - umin;
  const double alto = double(vmax) - vmin;
  // Column j of nj runs along e1 and row i of ni along e2, so the nu of DivideMalla belongs in nj.
  // With width 4 and nj = 4, column 0 lies at 0.5.
  const double fu = (2.0 * j + 1.0) / (2.0 * nj) * ancho;
  const double fv = (2.0 * i + 1.0) / (2.0 * ni) * alto;
  return (Vector3d(p0) + Vector3d(e1) * fu + Vector3d(e2) * fv).aPunto();
}

bool PoliArea::PuntoMalla(Punto& punto, int i, int ni, int j, int nj) const {
  // The point is written even when the answer is false, as for a centre that falls in a hole.
  punto = puntoMalla(i, ni, j, nj);
  return Contiene(punto);
}

std::optional<Punto> PoliArea::PuntoMallaNuevo(int i, int ni, int j, int nj) const {
  return puntoMalla(i, ni, j, nj);
}

float PoliArea::Area() const {
  const PLinea* contorno = DameContorno(0);
  if (!contorno) Global2::FallaFatal("Error");
  const float exterior = contorno->AreaProyectada(n);
  if (!(exterior > 0.0f)) Global2::FallaFatal("Error");
  double area = exterior;
  // The absolute value lets a hole be listed in either direction: 12 less a hole of 1 is 11 both
  // ways.
  for (size_t k = 1; k < contornos.size(); ++k)
    if (contornos[k]) area -= std::fabs(double(contornos[k]->AreaProyectada(n)));
  return float(area);
}

float PoliArea::Perimetro() const {
  const PLinea* contorno = DameContorno(0);
  if (!contorno) Global2::FallaFatal("Error");
  const float exterior = contorno->Longitud();
  if (!(exterior > 0.0f)) Global2::FallaFatal("Error");
  double l = exterior;
  // The rims of the holes add to the length: a 4 by 3 outline with a 1 by 1 hole gives 14 + 4 =
  // 18.
  for (size_t k = 1; k < contornos.size(); ++k)
    if (contornos[k]) l += contornos[k]->Longitud();
  return float(l);
}

// Mean of the first four vertices of the outline (of all of them for a triangle).
void PoliArea::Centro(Punto& centro) const {
  const PLinea* contorno = DameContorno(0);
  // Without an outline, or with no vertex filled, the caller's point stays as it was.
  if (!contorno) return;
  const int cuantos = contorno->NumeroVertices() < 4 ? contorno->NumeroVertices() : 4;
  Vector3d suma;
  int usados = 0;
  for (int i = 0; i < cuantos; ++i)
    if (const Punto* v = contorno->DameVertice(i)) {
      suma = suma + Vector3d(*v);
      ++usados;
    }
  if (usados > 0) centro = (suma * (1.0 / usados)).aPunto();
}

}  // namespace motor

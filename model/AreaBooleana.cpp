/*
 * Boolean operations on areas held as integer grid contours, carried out by Clipper. Each
 * operation checks the coordinate range, settles the empty cases itself and sends the rest through
 * ejecuta, whose result tree recogePiezas turns back into pieces. AnadePieza fixes the direction
 * of every contour, outer ones counterclockwise and holes clockwise, and both the area sums and
 * the non-zero fill rule depend on that. SeparaHuecos uses the same route to cut pieces until none
 * has a hole.
 */
#include "model/AreaBooleana.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/EscalaBooleana.h"
#include "platform/Mensajes.h"

namespace {

namespace cl = ClipperLib;

cl::Path aCamino(const AreaBooleana::Contorno& c) {
  cl::Path p;
  p.reserve(c.size());
  for (const auto& q : c) p.emplace_back(q.x, q.y);
  return p;
}

AreaBooleana::Contorno aContorno(const cl::Path& p) {
  AreaBooleana::Contorno c;
  c.reserve(p.size());
  for (const auto& q : p) c.push_back({static_cast<int32_t>(q.X), static_cast<int32_t>(q.Y)});
  return c;
}

// Flattens the pieces into one list; from here on only the direction of a contour tells a hole
// from an outer boundary.
cl::Paths aCaminos(const AreaBooleana& a) {
  cl::Paths r;
  for (const auto& pieza : a.DamePiezas())
    for (const auto& c : pieza.contornos) r.push_back(aCamino(c));
  return r;
}

// Pieces in tree order: each outer boundary with the holes it holds, then the
// islands inside those holes.
void recogePiezas(const cl::PolyNode& nodo, AreaBooleana& destino) {
  for (const cl::PolyNode* hijo : nodo.Childs) {
    // The children of a hole are islands, which are outer boundaries again, so the recursion
    // starts from each hole and gives every island a piece of its own.
    if (hijo->IsHole()) continue;
    AreaBooleana::Pieza pieza;
    pieza.contornos.push_back(aContorno(hijo->Contour));
    for (const cl::PolyNode* hueco : hijo->Childs) pieza.contornos.push_back(aContorno(hueco->Contour));
    destino.AnadePieza(std::move(pieza));
    for (const cl::PolyNode* hueco : hijo->Childs) recogePiezas(*hueco, destino);
  }
}

// The flag lets a caller tell a refusal from an empty result, since both come back as null. It is
// reset on entry, and a null area passes the check.
bool rangoAceptado(const AreaBooleana* a, const AreaBooleana* b, bool* rechazada) {
  if (rechazada) *rechazada = false;
  if ((a && !a->DentroDeRango()) || (b && !b->DentroDeRango())) {
    mensajes::muestra("Las coordenadas suministradas son demasiado grandes", "Error", mensajes::Icono::Error);
    if (rechazada) *rechazada = true;
    return false;
  }
  return true;
}

std::unique_ptr<AreaBooleana> ejecuta(cl::ClipType tipo, const AreaBooleana& a, const AreaBooleana& b) {
  try {
    cl::Clipper clipper;
    clipper.AddPaths(aCaminos(a), cl::ptSubject, true);
    clipper.AddPaths(aCaminos(b), cl::ptClip, true);
    cl::PolyTree arbol;
    // Under the non-zero rule an outer contour counts +1 and its hole -1, so the inside of the
    // hole sums to 0 and stays empty.
    if (!clipper.Execute(tipo, arbol, cl::pftNonZero, cl::pftNonZero)) return nullptr;
    auto r = std::make_unique<AreaBooleana>();
    recogePiezas(arbol, *r);
    // An empty outcome, such as the intersection of two areas that do not touch, is returned as
    // null and never as an empty object. A Clipper exception ends in null as well.
    if (r->EstaVacia()) return nullptr;
    return r;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

AreaBooleana::AreaBooleana(const Contorno& exterior) {
  if (exterior.size() >= 3) AnadePieza(Pieza{{exterior}});
}

void AreaBooleana::AnadePieza(Pieza pieza) {
  // Fewer than three points bound nothing: such a boundary makes no piece, such a hole no hole.
  if (pieza.contornos.empty() || pieza.contornos[0].size() < 3) return;
  std::erase_if(pieza.contornos, [](const Contorno& c) { return c.size() < 3; });
  for (size_t k = 0; k < pieza.contornos.size(); ++k) {
    auto& c = pieza.contornos[k];
    const bool antihorario = AreaContorno(c) > 0;
    // The first contour must have positive area and the others negative; whichever breaks that is
    // reversed. The holes erased above do not upset this, because contour 0 has already passed the
    // size check.
    if ((k == 0) != antihorario) std::reverse(c.begin(), c.end());
  }
  piezas_.push_back(std::move(pieza));
}

// Shoelace sum, positive for a counterclockwise contour. The square (0,0), (10,0), (10,10), (0,10)
// adds 0 + 100 + 100 + 0 = 200 and gives 100. The products are taken in double because they would
// overflow 32 bits.
double AreaBooleana::AreaContorno(const Contorno& c) {
  double doble = 0.0;
  const size_t n = c.size();
  for (size_t i = 0; i < n; ++i) {
    const auto& p = c[i];
    const auto& q = c[(i + 1) % n];
    doble += double(p.x) * q.y - double(q.x) * p.y;
  }
  return doble / 2.0;
}

double AreaBooleana::DameAreaRejilla() const {
  double total = 0.0;
  // Holes run clockwise and contribute negative areas, so a plain sum gives the net area.
  for (const auto& pieza : piezas_)
    for (const auto& c : pieza.contornos) total += AreaContorno(c);
  return total;
}

double AreaBooleana::DameAreaMetros() const {
  const double e = EscalaBooleana::Dame();
  // An area carries the scale twice: at 100 grid units per metre, 10000 square units are 1 square
  // metre.
  return DameAreaRejilla() / (e * e);
}

bool AreaBooleana::DentroDeRango() const {
  for (const auto& pieza : piezas_)
    for (const auto& c : pieza.contornos)
      for (const auto& p : c)
        if (p.x < kMinimo || p.x > kMaximo || p.y < kMinimo || p.y > kMaximo) return false;
  return true;
}

std::unique_ptr<AreaBooleana> AreaBooleana::Union(const AreaBooleana* a, const AreaBooleana* b,
                                                  bool* rechazada) {
  if (!rangoAceptado(a, b, rechazada)) return nullptr;
  const bool vaciaA = !a || a->EstaVacia(), vaciaB = !b || b->EstaVacia();
  if (vaciaA && vaciaB) return nullptr;
  // With one side empty the other is copied as it stands, without passing through Clipper, so
  // pieces that overlap within it are not merged.
  if (vaciaB) return std::make_unique<AreaBooleana>(*a);
  if (vaciaA) return std::make_unique<AreaBooleana>(*b);
  return ejecuta(cl::ctUnion, *a, *b);
}

std::unique_ptr<AreaBooleana> AreaBooleana::Interseccion(const AreaBooleana* a, const AreaBooleana* b,
                                                  bool* rechazada) {
  if (!rangoAceptado(a, b, rechazada)) return nullptr;
  if (!a || a->EstaVacia() || !b || b->EstaVacia()) return nullptr;
  return ejecuta(cl::ctIntersection, *a, *b);
}

std::unique_ptr<AreaBooleana> AreaBooleana::Diferencia(const AreaBooleana* a, const AreaBooleana* b,
                                                  bool* rechazada) {
  if (!rangoAceptado(a, b, rechazada)) return nullptr;
  if (!a || a->EstaVacia()) return nullptr;
  // Subtracting nothing gives a copy, so the caller owns its result in this case too.
  if (!b || b->EstaVacia()) return std::make_unique<AreaBooleana>(*a);
  return ejecuta(cl::ctDifference, *a, *b);
}

namespace {

// The pieces of a piece's contours on one side of an axis line (vertical at x = corte
// when vertical, horizontal at y = corte otherwise), added to destino.
void mitad(const cl::Paths& pieza, bool vertical, cl::cInt corte, bool menor, AreaBooleana& destino) {
  cl::cInt x0 = std::numeric_limits<int32_t>::max(), y0 = x0, x1 = std::numeric_limits<int32_t>::min(), y1 = x1;
  for (const auto& c : pieza)
    for (const auto& p : c) {
      x0 = std::min(x0, p.X), x1 = std::max(x1, p.X);
      y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
    }
  // The box starts as the extent of the whole piece, and then one side is moved to the cut: the
  // upper side for the lower half, the lower side for the upper half. Intersecting with it keeps
  // exactly that half.
  if (vertical) (menor ? x1 : x0) = corte;
  else (menor ? y1 : y0) = corte;
  const cl::Path caja{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  cl::Clipper clipper;
  clipper.AddPaths(pieza, cl::ptSubject, true);
  clipper.AddPath(caja, cl::ptClip, true);
  cl::PolyTree arbol;
  clipper.Execute(cl::ctIntersection, arbol, cl::pftNonZero, cl::pftNonZero);
  recogePiezas(arbol, destino);
}

}  // namespace

// Works through a stack of pending pieces: one without holes goes to the result, any other is cut
// through its first hole and both halves return to the stack. Unlike the operations above, an
// empty area gives an empty object, not null.
std::unique_ptr<AreaBooleana> AreaBooleana::SeparaHuecos() const {
  auto r = std::make_unique<AreaBooleana>();
  for (const Pieza& original : piezas_) {
    std::vector<Pieza> pendientes{original};
    // Every cut crosses a hole, so each half holds fewer holes than its piece; the
    // bound only guards against a kit that would not honour that.
    for (int vueltas = 0; !pendientes.empty() && vueltas < 100000; ++vueltas) {
      Pieza pieza = std::move(pendientes.back());
      pendientes.pop_back();
      if (pieza.contornos.size() < 2) {
        r->AnadePieza(std::move(pieza));
        continue;
      }
      const Contorno& hueco = pieza.contornos[1];
      int32_t x0 = hueco[0].x, x1 = x0, y0 = hueco[0].y, y1 = y0;
      for (const auto& p : hueco) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
      // A line strictly inside the hole's extent crosses the hole; a hole less than
      // two grid units across holds no grid area worth a cut and is dropped.
      const bool vertical = x1 - x0 >= 2;
      if (!vertical && y1 - y0 < 2) {
        // The reference hueco points into this vector, so it must not be read after the erase.
        pieza.contornos.erase(pieza.contornos.begin() + 1);
        pendientes.push_back(std::move(pieza));
        continue;
      }
      // The sum is widened first because two large 32-bit coordinates could overflow. From 10 to
      // 13 the cut is 23 / 2 = 11, still inside the hole.
      const cl::cInt corte = vertical ? (cl::cInt(x0) + x1) / 2 : (cl::cInt(y0) + y1) / 2;
      cl::Paths caminos;
      for (const auto& c : pieza.contornos) caminos.push_back(aCamino(c));
      AreaBooleana partes;
      mitad(caminos, vertical, corte, true, partes);
      mitad(caminos, vertical, corte, false, partes);
      for (auto& p : partes.piezas_) pendientes.push_back(std::move(p));
    }
  }
  return r;
}

int32_t AreaBooleana::ARejilla(float metros) {
  // The product is taken in single precision, as the outlines are stored.
  const float g = metros * EscalaBooleana::Dame();
  // NaN and values beyond the integer range are settled before the cast, which would be undefined
  // for them. As a float, 2147483647 rounds up to 2147483648, so the test catches exactly what
  // does not fit.
  if (std::isnan(g)) return std::numeric_limits<int32_t>::max();
  if (g >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (g <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  // Cuts towards zero and does not round: with a scale of 100, -0.019 m becomes -1.9 and then -1.
  return static_cast<int32_t>(std::trunc(g));
}

double AreaBooleana::AMetros(int32_t rejilla) { return double(rejilla) / EscalaBooleana::Dame(); }

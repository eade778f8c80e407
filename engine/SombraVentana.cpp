/*
 * Computes which fraction of a rectangular window is sunlit for one sun direction. Planes for the
 * reveals, fins and overhang are projected along the sun's direction onto the window and
 * subtracted in turn from a list of sunlit polygons, whose remaining area is divided by the
 * window's. Each subtraction finds the edge crossings, splits both outlines there, keeps the
 * pieces that bound the remainder and chains them into polygons. Chaining compares coordinates
 * exactly, so vertices must be copied between steps and not recalculated.
 */
#include "engine/SombraVentana.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/AleatorioC.h"

namespace motor {

namespace sombraventana {

namespace {

struct Punto3 {
  double x, y, z;
};
using Sombreador = std::array<Punto3, 4>;

// The edge numbers are the indexes of the start vertices. The positions are fractions of the edge,
// 0 at its start.
struct Interseccion {
  Vertice p;
  int aristaP = 0, aristaQ = 0;
  double posicionP = 0.0, posicionQ = 0.0;
};

// Repeatable nudges: the generator is reseeded on every search.
AleatorioC& generador() {
  static AleatorioC g;
  return g;
}

// Restarts allowed when edges keep lying on one line after being nudged.
constexpr int kMaxEmpujes = 64;

// No tolerance is needed because both split outlines receive the same stored crossing point.
bool iguales(const Vertice& a, const Vertice& b) { return a.x == b.x && a.y == b.y; }

// First end included, second excluded.
bool enTramo(double t, double a, double b) { return (t - a) * (t - b) < 0.0 || t == a; }

enum class Cruce { ninguno, punto, colineal };

// Solves both edges as lines y = m x + c, treating upright ones apart because their slope would
// divide by zero. Edges (0,0)-(4,0) and (1,-1)-(1,1) meet at (1,0), with posicionP 0.25 and
// posicionQ 0.5. The result colineal means the lines coincide, even where the edges themselves do
// not overlap.
Cruce cruzaAristas(const Vertice& a, const Vertice& b, const Vertice& c, const Vertice& d, Interseccion& r) {
  const bool verticalP = a.x == b.x;
  const bool verticalQ = c.x == d.x;
  double x = 0.0, y = 0.0;
  if (verticalP && verticalQ) return a.x == c.x ? Cruce::colineal : Cruce::ninguno;
  const double mP = verticalP ? 0.0 : (b.y - a.y) / (b.x - a.x);
  const double cP = a.y - mP * a.x;
  const double mQ = verticalQ ? 0.0 : (d.y - c.y) / (d.x - c.x);
  const double cQ = c.y - mQ * c.x;
  if (verticalP) {
    x = a.x;
    y = mQ * x + cQ;
  } else if (verticalQ) {
    x = c.x;
    y = mP * x + cP;
  } else {
    if (mP == mQ) return cP == cQ ? Cruce::colineal : Cruce::ninguno;
    x = (c.y - a.y + mP * a.x - mQ * c.x) / (mP - mQ);
    y = std::fabs(x - c.x) < std::fabs(x - a.x) ? mP * x + cP : mQ * x + cQ;
  }
  // Each edge is tested along an axis on which it has length. As the far end is excluded, a
  // crossing at a corner belongs to the edge that starts there and not also to the one that ends
  // there.
  const bool enP = verticalP ? enTramo(y, a.y, b.y) : enTramo(x, a.x, b.x);
  const bool enQ = verticalQ ? enTramo(y, c.y, d.y) : enTramo(x, c.x, d.x);
  if (!enP || !enQ) return Cruce::ninguno;
  r.posicionP = verticalP ? (y - a.y) / (b.y - a.y) : (x - a.x) / (b.x - a.x);
  r.posicionQ = verticalQ ? (y - c.y) / (d.y - c.y) : (x - c.x) / (d.x - c.x);
  // A crossing at a vertex takes the vertex itself, so the pieces of both outlines meet
  // exactly there.
  if (r.posicionP == 0.0)
    r.p = a;
  else if (r.posicionQ == 0.0)
    r.p = c;
  else
    r.p = Vertice{x, y};
  return Cruce::punto;
}

// Edge crossings of p and q. Edges of the two on one line make p move by a small draw
// and the search start again.
std::vector<Interseccion> BuscaIntersecciones(Poligono& p, const Poligono& q) {
  // A fixed seed makes the result depend on the two outlines alone, not on earlier searches.
  generador().Siembra(2);
  std::vector<Interseccion> puntos;
  const size_t np = p.size(), nq = q.size();
  for (int empuje = 0;; ++empuje) {
    // Crossings found before a nudge belong to the old place of p and must go.
    puntos.clear();
    bool colineal = false;
    for (size_t i = 0; i < np && !colineal; ++i) {
      for (size_t k = 0; k < nq; ++k) {
        Interseccion r;
        const Cruce c = cruzaAristas(p[i], p[(i + 1) % np], q[k], q[(k + 1) % nq], r);
        if (c == Cruce::colineal) {
          // Past the last allowed nudge such a pair counts as not crossing.
          if (empuje < kMaxEmpujes) {
            colineal = true;
            break;
          }
          // By now colineal can no longer be set, so this pass is the last and the loop ends.
          continue;
        }
        if (c == Cruce::punto) {
          r.aristaP = int(i);
          r.aristaQ = int(k);
          puntos.push_back(r);
        }
      }
    }
    if (!colineal) return puntos;
    // A move of at most a millimetre, the size of the margins of the devices.
    const double dx = generador().Siguiente() / double(AleatorioC::kMaximo) * 0.001;
    const double dy = generador().Siguiente() / double(AleatorioC::kMaximo) * 0.001;
    // The whole outline moves, so its shape and area stay the same. The caller's p moves too, and
    // later steps must use it, because the crossings refer to the moved edges.
    for (Vertice& v : p) {
      v.x += dx;
      v.y += dy;
    }
  }
}

// The outline with the crossings on each edge inserted after its start vertex, in
// order along the edge; crossings at the start vertex are the vertex itself.
Poligono InsertaIntersecciones(const Poligono& pol, const std::vector<Interseccion>& puntos, bool deP) {
  Poligono r;
  for (size_t i = 0; i < pol.size(); ++i) {
    r.push_back(pol[i]);
    std::vector<const Interseccion*> enArista;
    for (const Interseccion& s : puntos) {
      const int arista = deP ? s.aristaP : s.aristaQ;
      const double pos = deP ? s.posicionP : s.posicionQ;
      if (arista == int(i) && pos != 0.0) enArista.push_back(&s);
    }
    // A stable sort keeps crossings at equal positions in the order they were found.
    std::stable_sort(enArista.begin(), enArista.end(), [deP](const Interseccion* a, const Interseccion* b) {
      return deP ? a->posicionP < b->posicionP : a->posicionQ < b->posicionQ;
    });
    for (const Interseccion* s : enArista) r.push_back(s->p);
  }
  return r;
}

// Pieces of p's outline outside q and pieces of q's outline inside p.
void MarcaTramos(const Poligono& p, const Poligono& q, const Poligono& pAumentado, const Poligono& qAumentado,
                 std::vector<Tramo>& tramos) {
  auto marca = [&tramos](const Poligono& contorno, const Poligono& otro, bool fuera) {
    for (size_t j = 0; j < contorno.size(); ++j) {
      const Vertice& a = contorno[j];
      const Vertice& b = contorno[(j + 1) % contorno.size()];
      if (iguales(a, b)) continue;  // two crossings at one point: no piece between them
      // Once split at the crossings, a piece lies wholly on one side of the other outline, so its
      // midpoint decides for all of it. Its ends would not do, as they can lie on that outline.
      const Vertice medio{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
      // A midpoint on the other outline counts as inside, so such a piece is dropped from p and
      // kept from q.
      if (PuntoEnPoligono(medio, otro) != fuera) tramos.push_back(Tramo{a, b});
    }
  };
  marca(pAumentado, q, true);
  marca(qAumentado, p, false);
}

// Chains the kept pieces into closed polygons. Pieces that do not meet exactly would
// leave a polygon open for ever: a pass that adds nothing ends it as it stands.
std::vector<Poligono> enlaza(std::vector<Tramo>& tramos) {
  std::vector<Poligono> resultado;
  auto quedan = [&tramos] {
    return std::any_of(tramos.begin(), tramos.end(), [](const Tramo& t) { return !t.usado; });
  };
  // Each round uses at least one piece, because an empty polygon takes the first unused one, so
  // this loop ends.
  while (quedan()) {
    Poligono pol;
    bool cerrado = false;
    while (!cerrado) {
      bool avance = false;
      for (Tramo& t : tramos) {
        if (t.usado) continue;
        if (pol.empty()) {
          pol = {t.a, t.b};
          t.usado = avance = true;
          continue;
        }
        const Vertice primero = pol.front(), ultimo = pol.back();
        // The closing piece adds no vertex, since both its ends are already in the polygon. The
        // first piece set the direction; later ones fit either way round.
        if ((iguales(t.a, ultimo) && iguales(t.b, primero)) || (iguales(t.b, ultimo) && iguales(t.a, primero))) {
          t.usado = avance = cerrado = true;
          break;
        }
        if (iguales(t.a, ultimo)) {
          pol.push_back(t.b);
          t.usado = avance = true;
        } else if (iguales(t.b, ultimo)) {
          pol.push_back(t.a);
          t.usado = avance = true;
        }
      }
      if (!avance) break;
    }
    // Fewer than three vertices enclose no area, as when two equal pieces close on each other.
    // Their pieces stay used.
    if (pol.size() >= 3) resultado.push_back(std::move(pol));
  }
  return resultado;
}

// The window is centred on the origin at z = 0, with x to the right, y up and z growing outwards.
// The reveals reach z = S, where the fins and overhang begin. par must hold at least 19 values, as
// index 18 is read.
std::array<Sombreador, 7> ConstruyeSombreadores(const float* par) {
  const double pi = std::acos(-1.0);
  const double W = par[0], H = par[1], S = par[2];
  const double w2 = W / 2.0, h2 = H / 2.0;
  std::array<Sombreador, 7> s{};
  // Reveals: top, left, bottom, right.
  s[0] = {{{-w2 - 0.0015, h2 + 0.001, 0}, {w2 + 0.0015, h2 + 0.001, 0}, {w2 + 0.0015, h2 + 0.001, S},
           {-w2 - 0.0015, h2 + 0.001, S}}};
  // The reveal stands 1 mm outside the window edge and runs 1.5 mm past the corners, so its base
  // does not lie on the window's own edge and neighbouring reveals cross at the corners.
  const double xi = -w2 - 0.001;
  s[1] = {{{xi, h2 + 0.0015, 0}, {xi, -h2 - 0.0015, 0}, {xi, -h2 - 0.0015, S}, {xi, h2 + 0.0015, S}}};
  s[2] = {{{-w2 - 0.0015, -h2 - 0.001, 0}, {w2 + 0.0015, -h2 - 0.001, 0}, {w2 + 0.0015, -h2 - 0.001, S},
           {-w2 - 0.0015, -h2 - 0.001, S}}};
  const double xd = w2 + 0.001;
  s[3] = {{{xd, h2 + 0.0015, 0}, {xd, -h2 - 0.0015, 0}, {xd, -h2 - 0.0015, S}, {xd, h2 + 0.0015, S}}};
  // Fins.
  {
    // At 90 degrees the fin stands straight out from the wall; at 0 it lies parallel to the
    // window, pointing inwards. par[10] moves it away sideways, while par[11] and par[12] lengthen
    // it above and below.
    const double D = par[9], th = par[13] * pi / 180.0;
    const double xf = -w2 - 0.001 - par[10];
    const double yt = h2 + 0.0015 + par[11], yb = -h2 - 0.0015 - par[12];
    s[4] = {{{xf, yt, S}, {xf, yb, S}, {xf + D * std::cos(th), yb, S + D * std::sin(th)},
             {xf + D * std::cos(th), yt, S + D * std::sin(th)}}};
  }
  {
    const double D = par[14], th = par[18] * pi / 180.0;
    // Mirrors the left fin: the offset is added and the cosine subtracted, so equal angles lean
    // inwards on both sides.
    const double xf = w2 + 0.001 + par[15];
    const double yt = h2 + 0.0015 + par[16], yb = -h2 - 0.0015 - par[17];
    s[5] = {{{xf, yt, S}, {xf, yb, S}, {xf - D * std::cos(th), yb, S + D * std::sin(th)},
             {xf - D * std::cos(th), yt, S + D * std::sin(th)}}};
  }
  // Overhang.
  {
    // At 90 degrees the overhang is level, and smaller angles lower its outer edge: a length of 1
    // at 60 degrees drops 0.5 and reaches 0.866 beyond S. par[5] raises it, and par[6] and par[7]
    // widen it to the left and right.
    const double D = par[3], psi = par[8] * pi / 180.0;
    const double xl = -w2 - 0.0015 - par[6], xr = w2 + 0.0015 + par[7], yo = h2 + 0.001 + par[5];
    s[6] = {{{xl, yo, S}, {xr, yo, S}, {xr, yo - D * std::cos(psi), S + D * std::sin(psi)},
             {xl, yo - D * std::cos(psi), S + D * std::sin(psi)}}};
  }
  return s;
}

Poligono ProyectaPoligono(const Sombreador& s, double sx, double sy, double sz) {
  Poligono p;
  // Slides the corner along the sun's direction to z = 0: with sy = 0.5 and sz = 1, a corner at y
  // = 1, z = 0.4 lands at y = 0.8. sz must not be zero, which SombraVentana ensures.
  for (const Punto3& c : s) p.push_back(Vertice{c.x - c.z * sx / sz, c.y - c.z * sy / sz});
  return p;
}

}  // namespace

std::vector<Poligono> EnlazaPoligonos(std::vector<Tramo>& tramos) { return enlaza(tramos); }

// Adds the signed angles under which the point sees each edge: about 360 degrees from inside,
// about 0 from outside. From the centre of a square, four angles of 90 make 360. Points on the
// outline count as inside.
bool PuntoEnPoligono(const Vertice& punto, const Poligono& poligono) {
  // Has to come first: at a vertex one of the lengths below is zero and the cosine would be 0/0.
  for (const Vertice& v : poligono)
    if (iguales(v, punto)) return true;
  double suma = 0.0;
  const size_t n = poligono.size();
  for (size_t i = 0; i < n; ++i) {
    const double ax = poligono[i].x - punto.x, ay = poligono[i].y - punto.y;
    const double bx = poligono[(i + 1) % n].x - punto.x, by = poligono[(i + 1) % n].y - punto.y;
    const double cruz = ax * by - ay * bx;
    const double prod = ax * bx + ay * by;
    // In line with both ends and between them, so the point is on the edge.
    if (cruz == 0.0 && prod < 0.0) return true;
    // Rounding can take the quotient just past 1 or -1, where acos gives no number.
    const double c = std::clamp(prod / (std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by)), -1.0, 1.0);
    const double angulo = std::acos(c) * 57.29578;
    if (cruz > 0.0)
      suma += angulo;
    else if (cruz < 0.0)
      suma -= angulo;
  }
  // One degree of slack absorbs rounding, and the sign, which only tells the direction of the
  // outline, is ignored. A total near neither 0 nor 360 counts as outside.
  if (suma > -1.0 && suma < 1.0) return false;
  return std::fabs(suma) > 359.0 && std::fabs(suma) < 361.0;
}

double AreaPoligonos(const std::vector<Poligono>& poligonos) {
  double total = 0.0;
  for (const Poligono& p : poligonos) {
    double a = 0.0;
    // Fan of signed triangles from vertex 0, which also holds for concave outlines. A square of
    // side 2 gives 2 + 2 = 4. The absolute value is taken per polygon, since their directions can
    // differ.
    for (size_t b = 1; b + 1 < p.size(); ++b)
      a += ((p[b].x - p[0].x) * (p[b + 1].y - p[0].y) - (p[b].y - p[0].y) * (p[b + 1].x - p[0].x)) / 2.0;
    total += std::fabs(a);
  }
  return total;
}

std::vector<Poligono> RestaSombra(const Poligono& original, const Poligono& q) {
  // A copy, because the search may nudge it; the moved copy is also what gets returned.
  Poligono p = original;
  if (p.size() < 3 || q.size() < 3) return {p};
  const std::vector<Interseccion> puntos = BuscaIntersecciones(p, q);
  // Without crossings, p's outline lies wholly inside or wholly outside q, so one corner settles
  // it: nothing remains, or p comes back whole.
  if (puntos.empty()) {
    if (PuntoEnPoligono(p[0], q)) return {};
    return {p};
  }
  const Poligono pA = InsertaIntersecciones(p, puntos, true);
  const Poligono qA = InsertaIntersecciones(q, puntos, false);
  std::vector<Tramo> tramos;
  MarcaTramos(p, q, pA, qA, tramos);
  return EnlazaPoligonos(tramos);
}

}  // namespace sombraventana

void SombraVentana(float sx, float sy, float sz, const float* parametros, float* fraccion) {
  using namespace sombraventana;
  const double W = parametros[0], H = parametros[1], S = parametros[2];
  // Written as a negation so that a NaN size also leaves here; the sun test below does the same
  // for sz.
  if (!(W > 0.0 && H > 0.0)) {
    *fraccion = 1.0f;  // nothing to shade
    return;
  }
  if (!(sz > 0.0f)) {
    *fraccion = 0.0f;  // sun behind the window plane
    return;
  }
  const auto sombreadores = ConstruyeSombreadores(parametros);
  std::vector<Poligono> soleado{{{-W / 2, H / 2}, {W / 2, H / 2}, {W / 2, -H / 2}, {-W / 2, -H / 2}}};
  double area = W * H;
  // One polygon can split into several, so the list is rebuilt each time. area is not updated
  // here: callers must recalculate it before testing it again.
  auto aplica = [&](int k) {
    const Poligono sombra = ProyectaPoligono(sombreadores[size_t(k)], sx, sy, sz);
    std::vector<Poligono> nuevo;
    for (const Poligono& p : soleado)
      for (Poligono& r : RestaSombra(p, sombra)) nuevo.push_back(std::move(r));
    soleado = std::move(nuevo);
  };
  if (S != 0.0 && area != 0.0) {
    // Only the reveals on the sun's side can shade the glass: the top one with the sun above, the
    // left one with it to the left. A component of exactly zero skips both reveals of its pair.
    const bool aplicar[4] = {sy > 0.0f, sx < 0.0f, sy < 0.0f, sx > 0.0f};
    for (int k = 0; k < 4; ++k) {
      if (area == 0.0) break;
      if (!aplicar[k]) continue;
      aplica(k);
      area = AreaPoligonos(soleado);
    }
  }
  // Fins are chosen by length alone, whatever side the sun is on; a zero length means there is no
  // fin. One recalculation serves both, as nothing tests area between them.
  if (area != 0.0) {
    if (parametros[9] != 0.0f) aplica(4);
    if (parametros[14] != 0.0f) aplica(5);
    area = AreaPoligonos(soleado);
  }
  // The overhang comes last and is skipped once no sunlit area remains. With 1.5 left of a 2 by 1
  // window, the fraction is 0.75.
  if (area != 0.0 && parametros[3] != 0.0f) {
    aplica(6);
    area = AreaPoligonos(soleado);
  }
  *fraccion = static_cast<float>(std::clamp(area / W / H, 0.0, 1.0));
}

}  // namespace motor

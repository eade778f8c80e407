// The simplified solar distribution of a room: the room as a box of four walls, floor
// and ceiling with its windows grouped by orientation. Built-in coefficients share the
// beam among the walls and the floor, view factors by area share the diffuse, and an
// inter-reflection balance gives what each surface absorbs.
#include <algorithm>
#include <cmath>

#include "engine/Global2.h"
#include "engine/Radiacion.h"

namespace motor {

namespace {

using Fila = std::array<float, 5>;
// [season][family A, B, C][azimuth 0, 45, ..., 360][k0..k4]
using Tabla = std::array<std::array<std::array<Fila, 9>, 3>, 2>;

// An all-zero row makes both factors' fitted terms vanish, so the portion comes out as 0. Azimuths
// between such a row and a neighbour use coefficients faded linearly towards zero.
constexpr Fila kCero{0, 0, 0, 0, 0};

// Family B is family A read backwards (row i of one is row 8 - i of the other, as b135 in A's row
// 5 and B's row 3), and family C is symmetric about 180. Row 8 repeats row 0 so that 360 matches
// 0. Changing one row means changing its mirror too.
constexpr Tabla kCoeficientes = [] {
  Tabla t{};
  // Heating season.
  const Fila a0{-0.08887f, 0.1642f, -0.0238f, 0.1353f, 0.4778f};
  const Fila c0{0.3684f, 0.1337f, 0.0f, -0.1325f, 1.4077f};
  const Fila a45{-0.0492f, 0.0163f, -0.6367f, 0.903f, 0.3884f};
  const Fila b45{-0.1485f, 0.2602f, -0.073f, 0.385f, 0.5228f};
  const Fila c45{0.2091f, 0.3172f, 0.0255f, -0.2293f, 1.1788f};
  const Fila b90{-0.2825f, 0.6099f, -0.0389f, 0.3839f, 0.1024f};
  const Fila c90{0.3018f, 0.3172f, 0.0452f, -0.3627f, 1.2242f};
  const Fila b135{-0.1118f, 0.877f, 0.0f, 0.1249f, 0.0646f};
  const Fila c135{0.2573f, -0.2703f, 0.0f, -0.0943f, 1.3752f};
  t[0][0] = {a0, a45, kCero, kCero, kCero, b135, b90, b45, a0};
  t[0][1] = {a0, b45, b90, b135, kCero, kCero, kCero, a45, a0};
  t[0][2] = {c0, c45, c90, c135, kCero, c135, c90, c45, c0};
  // Cooling season.
  const Fila ra0{-0.058f, 0.0989f, -0.0794f, 0.3559f, 0.7023f};
  const Fila rc0{0.124f, -0.1231f, 0.0f, 0.0f, 0.0f};
  const Fila ra45{-0.1209f, 0.219f, -0.0374f, 0.1818f, 0.5656f};
  const Fila rb45{-0.0286f, 0.0192f, -0.198f, 0.5556f, 0.8275f};
  const Fila rc45{0.1531f, 0.0271f, 0.0092f, -0.1298f, 1.3798f};
  const Fila ra90{-0.0579f, 0.0273f, -1.0259f, 1.324f, 0.4705f};
  const Fila rb90{-0.0735f, 0.0644f, -0.1758f, 0.5621f, 0.7544f};
  const Fila rc90{0.1783f, 0.237f, 0.0368f, -0.3283f, 1.4573f};
  const Fila rb135{-0.2601f, 0.4454f, -0.064f, 0.3579f, 0.4482f};
  const Fila rc135{0.2249f, 0.0821f, 0.039f, -0.3442f, 1.4453f};
  const Fila r180{-0.0782f, 0.399f, -0.0312f, 0.3392f, 0.0004f};
  t[1][0] = {ra0, ra45, ra90, kCero, r180, rb135, rb90, rb45, ra0};
  t[1][1] = {ra0, rb45, rb90, rb135, r180, kCero, ra90, ra45, ra0};
  t[1][2] = {rc0, rc45, rc90, rc135, kCero, rc135, rc90, rc45, rc0};
  return t;
}();

// One subtraction is enough because the callers add at most 270 to an azimuth: 315 + 270 = 585
// gives 225.
float modulo360(float a) { return a >= 360.0f ? a - 360.0f : a; }
bool igual(float a, float b) { return std::fabs(a - b) < 0.01f; }

bool seleccionada(int temporada, int s) { return temporada == 2 || temporada == s; }

float directaDe(const Radiacion::SumasOrientacion& r, int s) { return s == 0 ? r.directaInvierno : r.directaVerano; }
float difusaDe(const Radiacion::SumasOrientacion& r, int s) { return s == 0 ? r.difusaInvierno : r.difusaVerano; }

}  // namespace

// Fills the shares of each orientation's beam for season s by interpolating the table. Ratios v[k]
// must be positive for the logarithm, and the floor area Af must not be zero.
void Radiacion::CalculaFraccionesDirecta(int s, int nOr, const float* az, const float* v, float Af) {
  for (int k = 0; k < nOr; ++k) {
    const float a = az[k];
    // j ends at the first 45-degree step not below the azimuth. For 100 it is 3, j0 is 2, and the
    // coefficient lies 10/45 of the way from the 90 row to the 135 row. An azimuth of exactly 0
    // reads row 0 directly.
    int j = 0;
    while (j < 8 && a > 45.0f * j) ++j;
    const int j0 = j == 0 ? 0 : j - 1;
    auto coef = [&](int familia, int i) {
      const float c0 = kCoeficientes[size_t(s)][size_t(familia)][size_t(j0)][size_t(i)];
      if (j == 0) return c0;
      const float c1 = kCoeficientes[size_t(s)][size_t(familia)][size_t(j)][size_t(i)];
      return c0 + (a - 45.0f * j0) * (c1 - c0) / 45.0f;
    };
    // The floor-area correction vanishes at Af = 10. With heating, azimuth 0, ratio 1 and Af = 10
    // the logarithm is 0 too, so A and B give 0.1642 each and C 0.1337, which leaves 0.5379 for
    // the floor.
    auto parte = [&](int familia) {
      const float r = v[k];
      const float f = (std::log(r) * coef(familia, 0) + coef(familia, 1)) *
                      (1.0f - (Af - 10.0f) * (coef(familia, 2) * r * r + coef(familia, 3) * r + coef(familia, 4)) / Af);
      return std::clamp(f, 0.0f, 1.0f);
    };
    fC[size_t(s)][size_t(k)] = parte(2);
    fA[size_t(s)][size_t(k)] = parte(0);
    fB[size_t(s)][size_t(k)] = parte(1);
    // The floor takes what the three walls leave, and nothing when their portions already add up
    // to 1 or more.
    fR[size_t(s)][size_t(k)] =
        std::clamp(1.0f - (fC[size_t(s)][size_t(k)] + fB[size_t(s)][size_t(k)] + fA[size_t(s)][size_t(k)]), 0.0f, 1.0f);
  }
}

// Needs the fractions of the same season and the gross wall areas, so it has to run before
// ReparteDifusa subtracts the windows from A. The ceiling's entry stays 0.
void Radiacion::ReparteDirecta(int s, const SumasOrientacion* reg, const std::vector<float>& A, const float* az,
                               const float* T, int nOr, float x) {
  const int n = int(A.size());
  std::vector<float>& e = E[size_t(s)];
  e.assign(size_t(n), 0.0f);
  // Portions aimed at the walls az + 270, az + 180, az + 90 and at the floor.
  std::vector<std::array<float, 4>> P(static_cast<size_t>(nOr));
  // M[k][m] is the azimuth that portion P[k][m] is aimed at, so both must keep the same order:
  // family A, C, B.
  std::vector<std::array<float, 3>> M(static_cast<size_t>(nOr));
  for (int k = 0; k < nOr; ++k) {
    const float W = directaDe(reg[k], s);
    P[size_t(k)] = {W * fA[size_t(s)][size_t(k)], W * fC[size_t(s)][size_t(k)], W * fB[size_t(s)][size_t(k)],
                    W * fR[size_t(s)][size_t(k)]};
    M[size_t(k)] = {modulo360(az[k] + 270.0f), modulo360(az[k] + 180.0f), modulo360(az[k] + 90.0f)};
  }
  // Box surface of the wall with that azimuth.
  auto superficieMuro = [&](float w) {
    if (igual(w, az[0])) return 0;
    for (int m = 0; m < 3; ++m)
      if (igual(M[0][size_t(m)], w)) return 1 + m;
    return -1;
  };
  auto recibido = [&](float w) {
    float y = 0.0f;
    for (int k = 0; k < nOr; ++k)
      for (int m = 0; m < 3; ++m)
        if (igual(M[size_t(k)][size_t(m)], w)) y += P[size_t(k)][size_t(m)];
    return y;
  };
  // A window's beam goes only to the other three walls, so a wall with windows can receive beam
  // only from another orientation.
  if (nOr > 1) {
    for (int g = 0; g < nOr; ++g) {
      const float Y = recibido(az[g]);
      const int sm = superficieMuro(az[g]);
      if (sm < 0) continue;
      const float bruta = A[size_t(sm)];
      // Window share of the gross wall. With a 12 m2 wall, a 3 m2 window and T = 0.8, a beam of
      // 100 puts 75 on the wall and 0.2 * 25 = 5 on the window; the other 20 leaves through the
      // glass.
      const float phi = bruta > 0.0f ? A[size_t(6 + g)] / bruta : 0.0f;
      e[size_t(sm)] += (1.0f - phi) * Y;
      e[size_t(6 + g)] = (1.0f - T[6 + g]) * phi * Y;
    }
  }
  if (nOr < 4) {
    // Walls without a window, each listed once: recibido() already adds up every orientation, so a
    // repeat would count the beam twice. Windows at 0 and 90 both aim at 270 and 180, yet each is
    // kept once.
    std::vector<float> sinVentana;
    for (int k = 0; k < nOr; ++k)
      for (int m = 0; m < 3; ++m) {
        const float w = M[size_t(k)][size_t(m)];
        bool conVentana = false;
        for (int g = 0; g < nOr; ++g) conVentana = conVentana || igual(az[g], w);
        bool visto = false;
        for (float o : sinVentana) visto = visto || igual(o, w);
        if (!conVentana && !visto) sinVentana.push_back(w);
      }
    for (float w : sinVentana) {
      const int sm = superficieMuro(w);
      if (sm >= 0) e[size_t(sm)] += recibido(w);
    }
  }
  float suelo = 0.0f;
  for (int k = 0; k < nOr; ++k) suelo += P[size_t(k)][3];
  e[4] = suelo;
  if (x > 0.0f) {
    // The furniture's part must be taken before the floor's entry is reduced.
    e[size_t(n - 1)] = x * e[4];
    e[4] = (1.0f - x) * e[4];
  }
}

// Changes A from gross to net areas in place, and the inter-reflection step relies on those net
// values. A second call on the same vector would subtract the windows again.
void Radiacion::ReparteDifusa(const SumasOrientacion* reg, std::vector<float>& A, const float* az, const float* T,
                              int nOr, float x) {
  const int n = int(A.size());
  const int nc = nOr + 6;
  // Surfaces with equal codes lie in one plane and do not see each other, as a wall and its own
  // window. The negative codes keep floor, ceiling and furniture from matching an azimuth.
  std::vector<float> h(size_t(n), 0.0f);
  h[0] = az[0];
  h[1] = modulo360(az[0] + 270.0f);
  h[2] = modulo360(az[0] + 180.0f);
  h[3] = modulo360(az[0] + 90.0f);
  h[4] = -4.0f;
  h[5] = -5.0f;
  for (int k = 0; k < nOr; ++k) h[size_t(6 + k)] = az[k];
  if (x > 0.0f) h[size_t(n - 1)] = -6.0f;
  // Net areas: walls without their windows, the floor without its separate part.
  for (int w = 0; w < 4; ++w)
    for (int k = 0; k < nOr; ++k)
      if (igual(az[k], h[size_t(w)])) A[size_t(w)] -= A[size_t(6 + k)];
  if (x > 0.0f) A[4] -= A[size_t(n - 1)];

  F.assign(size_t(n), std::vector<float>(size_t(n), 0.0f));
  // The factor from j to k is k's area over the total area j sees, so each row that sees something
  // adds up to 1. If a floor sees 74 m2 including a 20 m2 ceiling, its factor to the ceiling is
  // 0.27.
  for (int j = 0; j < nc; ++j) {
    float visto = 0.0f;
    for (int l = 0; l < nc; ++l)
      if (l != j && !igual(h[size_t(l)], h[size_t(j)])) visto += A[size_t(l)];
    for (int k = 0; k < nc; ++k)
      if (j != k && !igual(h[size_t(j)], h[size_t(k)]) && visto > 0.0f)
        F[size_t(j)][size_t(k)] = A[size_t(k)] / visto;
  }
  if (x > 0.0f) {
    const size_t u = size_t(n - 1);
    F[u][4] = 0.0f;
    F[4][u] = 0.0f;
    // The furniture sees what the floor sees, and the others' view of the floor is split x to 1 -
    // x, which keeps their row sums. F[j][u] must be set before F[j][4] shrinks.
    for (size_t j = 0; j < size_t(n); ++j) {
      F[u][j] = F[4][j];
      F[j][u] = x * F[j][4];
      F[j][4] = (1.0f - x) * F[j][4];
    }
  }
  for (int s = 0; s < 2; ++s) {
    std::vector<float>& d = Dd[size_t(s)];
    d.assign(size_t(n), 0.0f);
    for (int j = 0; j < nc; ++j) {
      // The ceiling gets no direct or diffuse source of its own; it is lit only through the
      // inter-reflections.
      if (j == 5) continue;
      float suma = 0.0f;
      for (int k = 0; k < nOr; ++k) suma += F[size_t(j)][size_t(6 + k)] * difusaDe(reg[k], s);
      d[size_t(j)] = (1.0f - T[j]) * suma;
    }
    if (x > 0.0f) {
      d[size_t(n - 1)] = x * d[4];
      d[4] = (1.0f - x) * d[4];
    }
  }
}

// Solves G = source + F * R * G for the flux G arriving per m2 on each surface, then turns it into
// the absorbed share. Needs E, Dd, F and the net areas already in place.
void Radiacion::ResuelveInterreflexiones(int s, std::vector<float>& salida, const SumasOrientacion* reg,
                                         const std::vector<float>& A, const float* R, const float* T, int nOr) {
  const int n = int(A.size());
  Global2::Matriz C(size_t(n), std::vector<float>(size_t(n), 0.0f));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) C[size_t(i)][size_t(j)] = (i == j ? 1.0f : 0.0f) - F[size_t(i)][size_t(j)] * R[j];
  std::vector<float> e(size_t(n), 0.0f);
  // Skips the division for a vanishing net area, such as a wall wholly covered by its window.
  for (int i = 0; i < n; ++i)
    if (A[size_t(i)] > 0.01f) e[size_t(i)] = (E[size_t(s)][size_t(i)] + Dd[size_t(s)][size_t(i)]) / A[size_t(i)];
  // The solver leaves the solution in e, which is read below as the arriving flux. A local solver
  // serves when there is no shared instance.
  if (Global2* g = Global2::DameInstancia()) {
    g->ResolverSistema(C, e);
  } else {
    Global2 local;
    local.ResolverSistema(C, e);
  }
  float total = 0.0f;
  for (int k = 0; k < nOr; ++k) total += directaDe(reg[k], s) + difusaDe(reg[k], s);
  salida.assign(size_t(n), 0.0f);
  for (int i = 0; i < n; ++i) {
    const float a = A[size_t(i)] * e[size_t(i)] * (1.0f - R[i] - T[i]);
    salida[size_t(i)] = total != 0.0f ? a / total : 0.0f;
  }
}

// Runs beam, diffuse and balance in that order. On return `areas` has been resized and holds net
// values, so a caller that needs the gross ones must keep a copy.
void Radiacion::ReparteSimplificado(std::vector<float> salida[2], const SumasOrientacion* registros,
                                    std::vector<float>& areas, const float* relaciones, const float* azimutes,
                                    const float* reflectancias, const float* transmitancias, int temporada, int nOr,
                                    float x) {
  const int n = nOr + 6 + (x > 0.0f ? 1 : 0);
  if (int(areas.size()) < n) areas.resize(size_t(n), 0.0f);
  // The steps take their surface count from this size and expect the furniture last: 2
  // orientations with x > 0 give n = 9, windows at 6 and 7, furniture at 8.
  areas.resize(size_t(n));
  for (int s = 0; s < 2; ++s) salida[s].assign(size_t(n), 0.0f);
  // Without windows the shares stay zero, and the steps below, which read azimutes[0], are not
  // reached.
  if (nOr < 1) return;
  for (int s = 0; s < 2; ++s) {
    E[size_t(s)].assign(size_t(n), 0.0f);
    if (!seleccionada(temporada, s)) continue;
    CalculaFraccionesDirecta(s, nOr, azimutes, relaciones, areas[4]);
    ReparteDirecta(s, registros, areas, azimutes, transmitancias, nOr, x);
  }
  // Called once for both seasons, after the loop, because the beam step needs gross areas.
  ReparteDifusa(registros, areas, azimutes, transmitancias, nOr, x);
  for (int s = 0; s < 2; ++s)
    if (seleccionada(temporada, s))
      ResuelveInterreflexiones(s, salida[s], registros, areas, reflectancias, transmitancias, nOr);
}

}  // namespace motor

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/SombraVentana.h"

using namespace motor;
using namespace motor::sombraventana;

namespace {

// Nineteen parameters of a 1 × 1 window with no devices, then the ones a case sets.
struct Ventana {
  float p[kParametrosSombraVentana] = {1, 1, 0, 0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 90, 0, 0, 0, 0, 90};
  Ventana& setback(float s) { p[2] = s; return *this; }
  Ventana& voladizo(float d, float b, float izq, float der) {
    p[3] = d; p[5] = b; p[6] = izq; p[7] = der;
    return *this;
  }
  Ventana& aletas(float d) { p[9] = d; p[14] = d; return *this; }
  float fraccion(double sx, double sy, double sz) const {
    const double m = std::sqrt(sx * sx + sy * sy + sz * sz);
    float f = -1.0f;
    SombraVentana(float(sx / m), float(sy / m), float(sz / m), p, &f);
    return f;
  }
};

Poligono cuadrado(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

}  // namespace

TEST(SombraVentana, ClosedFormShadowsOfRevealAndOverhang) {
  struct Caso {
    const char* nombre;
    Ventana v;
    double sx, sy, sz, esperado, tolerancia;
  } casos[] = {
      // Top reveal 0.2 deep, sun profile sy/sz = 0.5: a strip 0.1 less the 1 mm margin.
      {"reveal", Ventana().setback(0.2f), 0, 0.5, 1, 0.901, 1e-4},
      {"no setback", Ventana(), 0.3, 0.5, 1, 1.0, 0},
      // Overhang 0.5 deep right at the window top, 45-degree profile: 0.499 m shaded.
      {"overhang", Ventana().voladizo(0.5f, 0, 0, 0), 0, 1, 1, 0.501, 1e-4},
      // A wide overhang casts the same strip for a sun off to the side.
      {"overhang side sun", Ventana().voladizo(0.5f, 0, 2, 2), 0.6, 1, 1, 0.501, 1e-4},
      // Raised 0.2 above the top: only 0.3 - 0.001 of the window is shaded.
      {"raised overhang", Ventana().voladizo(0.5f, 0.2f, 0, 0), 0, 1, 1, 0.701, 1e-4},
      // Depth 0 with the other overhang values set: no overhang.
      {"no depth", Ventana().voladizo(0, 0.2f, 1, 1), 0, 1, 1, 1.0, 0},
      // Sun so low that the top reveal covers the glass.
      {"low sun", Ventana().setback(0.2f).voladizo(0.5f, 0, 0, 0), 0, 10, 1, 0.0, 0},
      // Sun along the normal: fins and overhang fall on their own footprints.
      {"normal sun", Ventana().setback(0.3f).aletas(0.4f).voladizo(0.5f, 0, 0.2f, 0.2f), 0, 0, 1, 1.0, 1e-6},
      {"behind", Ventana().setback(0.2f), 0, 0.5, -1, 0.0, 0},
  };
  for (const Caso& c : casos) EXPECT_NEAR(c.v.fraccion(c.sx, c.sy, c.sz), c.esperado, c.tolerancia) << c.nombre;
}

TEST(SombraVentana, SideFinShadowsAStripOfTheWidth) {
  // Right fin 0.5 deep at the window edge, sun from the right at 45 degrees in plan:
  // the shadow reaches 0.5 m into the window, less the 1 mm margin.
  Ventana v;
  v.p[14] = 0.5f;
  EXPECT_NEAR(v.fraccion(1, 0, 1), 0.501, 1e-4);
  // The left fin is applied too, whatever the sun's side; from the right it casts
  // its shadow away from the glass.
  v.p[9] = 0.5f;
  EXPECT_NEAR(v.fraccion(1, 0, 1), 0.501, 1e-4);
}

TEST(SombraVentana, CollinearEdgesAreNudgedRepeatably) {
  // The overhang sits on the reveal's outer edge: its near edge falls on the line of the
  // reveal's shadow edge, which makes the search move the sunlit polygon.
  const Ventana v = Ventana().setback(0.2f).voladizo(0.3f, 0, 0, 0);
  const float a = v.fraccion(0, 0.5, 1);
  const float b = v.fraccion(0, 0.5, 1);
  EXPECT_EQ(a, b);
  // Reveal and overhang together shade (0.2 + 0.3) × 0.5 less the margin, within the
  // millimetre of the nudge.
  EXPECT_NEAR(a, 0.751, 2e-3);
}

TEST(SombraVentana, ClippingKeepsWhatLiesOutsideTheShadow) {
  const Poligono p = cuadrado(0, 0, 1, 1);
  struct Caso {
    Poligono sombra;
    size_t piezas;
    double area;
  } casos[] = {
      {cuadrado(0.5, 0.5, 1.5, 1.5), 1, 0.75},     // a corner
      {cuadrado(0.4, -1, 0.6, 2), 2, 0.8},         // a strip through the middle
      {cuadrado(-1, -1, 2, 2), 0, 0.0},            // all of it
      {cuadrado(3, 3, 4, 4), 1, 1.0},              // none of it
      {cuadrado(0.25, 0.25, 0.75, 0.75), 1, 1.0},  // inside without crossing an edge: kept whole
  };
  for (const Caso& c : casos) {
    const auto r = RestaSombra(p, c.sombra);
    EXPECT_EQ(r.size(), c.piezas);
    EXPECT_NEAR(AreaPoligonos(r), c.area, 1e-9);
  }
}

TEST(SombraVentana, PointInPolygonCountsTheOutlineAsInside) {
  const Poligono p = cuadrado(0, 0, 1, 1);
  EXPECT_TRUE(PuntoEnPoligono({0, 0}, p));
  EXPECT_TRUE(PuntoEnPoligono({0.5, 0}, p));
  EXPECT_TRUE(PuntoEnPoligono({0.5, 0.5}, p));
  EXPECT_FALSE(PuntoEnPoligono({1.5, 0.5}, p));
  EXPECT_FALSE(PuntoEnPoligono({-0.5, -0.5}, p));
  EXPECT_NEAR(AreaPoligonos({p, cuadrado(2, 2, 4, 3)}), 3.0, 1e-12);
}

TEST(SombraVentana, ChainingEndsWhenNoPieceMeetsTheOpenPolygon) {
  // Three sides of a square and a stray piece: no piece closes the square.
  std::vector<Tramo> tramos = {{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {0, 1}}, {{0.5, 0.5}, {2, 2}}};
  const auto r = EnlazaPoligonos(tramos);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].size(), 4u);
  EXPECT_NEAR(AreaPoligonos(r), 1.0, 1e-12);
  for (const Tramo& t : tramos) EXPECT_TRUE(t.usado);
}

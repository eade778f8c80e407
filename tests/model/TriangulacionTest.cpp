/*
 * Checks the cutting of outlines into triangles given as vertex indices, with signed areas as an
 * independent control. Each outline is loaded with CargaVertices before Triangula is called, which
 * returns false and leaves the result empty when it finds no ear to cut. The fixed tolerance
 * tested on SignoArea also explains why some small outlines are refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "model/Triangulacion.h"

namespace {

using P = Triangulacion::tPunto;
using T = Triangulacion::Triangulo;

struct Caso {
  const char* nombre;
  std::vector<P> puntos;
  std::vector<T> esperados;
};

// Half the cross product of two sides, positive for counter-clockwise order. For (0,3), (0,0),
// (4,0) it gives 0.5 * 12 = 6.
double area(const std::vector<P>& p, const T& t) {
  const P &a = p[size_t(t[0])], &b = p[size_t(t[1])], &c = p[size_t(t[2])];
  return 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// Shoelace sum over the ring; the modulo joins the last vertex to the first. The sign follows the
// rotation, so a clockwise outline gives a negative area.
double area(const std::vector<P>& p) {
  double s = 0.0;
  for (size_t i = 0; i < p.size(); ++i) {
    const P& a = p[i];
    const P& b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return 0.5 * s;
}

TEST(Triangulacion, CutsEarsInRingOrderAndKeepsTheArea) {
  const std::vector<Caso> casos = {
      {"triangle", {{0, 0}, {4, 0}, {0, 3}}, {{2, 0, 1}}},
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 0, 1}, {3, 1, 2}}},
      // The first vertex's diagonal passes through the notch: cutting starts at vertex 1.
      {"L-shape",
       {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}},
       {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}}},
      {"vertex in mid-side", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, {{4, 0, 1}, {4, 1, 2}, {4, 2, 3}}},
      {"2 x 1 rectangle", {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {{3, 0, 1}, {3, 1, 2}}},
  };
  for (const auto& caso : casos) {
    Triangulacion t;
    t.CargaVertices(caso.puntos);
    std::vector<T> triangulos;
    ASSERT_TRUE(t.Triangula(triangulos)) << caso.nombre;
    // Order matters here, both of the triangles and within them: each is previous vertex, ear tip,
    // next vertex. Cutting the square at vertex 0 gives 3, 0, 1 and leaves 3, 1, 2.
    EXPECT_EQ(triangulos, caso.esperados) << caso.nombre;
    double suma = 0.0;
    for (const auto& tr : triangulos) {
      EXPECT_GT(area(caso.puntos, tr), 0.0) << caso.nombre << ": every triangle keeps the outline's rotation";
      suma += area(caso.puntos, tr);
    }
    // Together with the positive areas, this exposes a lost or overlapping triangle. The L-shape
    // gives 20 + 12 + 12 + 20 = 64.
    EXPECT_NEAR(suma, area(caso.puntos), 1e-6) << caso.nombre;
  }
}

// In the small rectangle, twice the area of each corner triangle is 1 * 0.5 = 0.5, which counts as
// zero; in the clockwise square every corner has negative area.
TEST(Triangulacion, ReportsOutlinesWithoutEarsInsteadOfLooping) {
  const std::vector<Caso> casos = {
      {"1 x 0.5 rectangle: ears thinner than the tolerance", {{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}}, {}},
      {"clockwise square", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {}},
      {"crossed outline", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {}},
  };
  for (const auto& caso : casos) {
    Triangulacion t;
    t.CargaVertices(caso.puntos);
    std::vector<T> triangulos;
    EXPECT_FALSE(t.Triangula(triangulos)) << caso.nombre;
    EXPECT_TRUE(triangulos.empty()) << caso.nombre;
  }
  Triangulacion dos;
  dos.CargaVertices(std::vector<P>{{0, 0}, {1, 0}});
  std::vector<T> triangulos;
  EXPECT_FALSE(dos.Triangula(triangulos));
}

TEST(Triangulacion, TriangulatesMoreThanFiftyPoints) {
  // A convex outline of 80 points on a large circle.
  std::vector<P> puntos;
  for (int i = 0; i < 80; ++i) {
    const double a = 2.0 * 3.14159265358979 * i / 80.0;
    // The radius must be large because neighbouring points form thin ears: at 100, twice an ear's
    // area is about 4.8, but at 10 it would be about 0.05, below the tolerance.
    puntos.push_back({static_cast<float>(100.0 * std::cos(a)), static_cast<float>(100.0 * std::sin(a))});
  }
  Triangulacion t;
  t.CargaVertices(puntos);
  std::vector<T> triangulos;
  ASSERT_TRUE(t.Triangula(triangulos));
  // A simple outline of n vertices gives n - 2 triangles, here 80 - 2.
  ASSERT_EQ(triangulos.size(), 78u);
  double suma = 0.0;
  for (const auto& tr : triangulos) suma += area(puntos, tr);
  // The margin is wider than for the small outlines because float rounding grows with an area of
  // about 31,384.
  EXPECT_NEAR(suma, area(puntos), 1e-2);
}

TEST(Triangulacion, PredicatesUseTheFixedAreaTolerance) {
  // Twice the area of (0,0), (1,0), (0,h) is h: 0.5 itself counts as zero.
  EXPECT_EQ(Triangulacion::SignoArea({0, 0}, {1, 0}, {0, 0.5f}), 0);
  EXPECT_EQ(Triangulacion::SignoArea({0, 0}, {1, 0}, {0, -0.5f}), 0);
  EXPECT_EQ(Triangulacion::SignoArea({0, 0}, {1, 0}, {0, 0.51f}), 1);
  EXPECT_EQ(Triangulacion::SignoArea({0, 0}, {1, 0}, {0, -0.51f}), -1);
  // Segments crossing inside both; sharing an end; touching in the middle of one.
  EXPECT_TRUE(Triangulacion::CortePropio({0, 0}, {10, 10}, {0, 10}, {10, 0}));
  EXPECT_FALSE(Triangulacion::CortePropio({0, 0}, {10, 0}, {10, 0}, {10, 10}));
  EXPECT_TRUE(Triangulacion::Corta({0, 0}, {10, 0}, {5, 0}, {5, 10}));
  EXPECT_TRUE(Triangulacion::Entre({0, 0}, {0, 10}, {0, 10}));
  // Entre includes the ends of the segment, as the previous line shows, but not a point beyond
  // them on the same line.
  EXPECT_FALSE(Triangulacion::Entre({0, 0}, {0, 10}, {0, 11}));
}

TEST(Triangulacion, ListsTheRingForDiagnosis) {
  Triangulacion t;
  t.CargaVertices(std::vector<P>{{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  // Marks the ears without cutting any, so the listing still shows all four vertices, each with
  // its flag at 1.
  t.InicializaOrejas();
  std::ostringstream s;
  t.ImprimePoligono(s);
  EXPECT_EQ(s.str(),
            "%Polygon circular list:\n"
            "% vnum=    0:\tear=1\n"
            "% vnum=    1:\tear=1\n"
            "% vnum=    2:\tear=1\n"
            "% vnum=    3:\tear=1\n");
}

}  // namespace

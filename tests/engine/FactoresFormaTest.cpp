/*
 * Checks the view-factor matrix of small enclosures against values worked out by hand from
 * centroid distances and areas. Each test builds polygons, hands them to one helper that fills an
 * enclosure and runs the calculation, and reads the result as a row-major n × n matrix, with entry
 * i * n + j going from surface i to surface j.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/FactoresForma.h"
#include "engine/PoliArea.h"
#include "engine/Recinto.h"

using namespace motor;

namespace {

std::unique_ptr<PoliArea> poligono(const std::vector<Punto>& v) {
  auto c = std::make_unique<PLinea>(int(v.size()));
  for (size_t i = 0; i < v.size(); ++i) c->PonVertice(int(i), v[i]);
  auto p = std::make_unique<PoliArea>(1);
  p->PonContorno(0, std::move(c));
  return p;
}

// A square of side l in the plane z = h, facing up or down.
std::unique_ptr<PoliArea> horizontal(float l, float h, bool arriba, float x0 = 0) {
  std::vector<Punto> v = {{x0, 0, h}, {x0 + l, 0, h}, {x0 + l, l, h}, {x0, l, h}};
  // Swapping the second and fourth vertices reverses the winding, which turns the normal from +z
  // to -z while the square stays in place.
  if (!arriba) std::swap(v[1], v[3]);
  return poligono(v);
}

// The caller's pointers keep owning the polygons, which must outlive this call; the matrix is
// returned by value because the calculator dies here.
std::vector<float> calcula(const std::vector<PoliArea*>& superficies) {
  Recinto r(int(superficies.size()));
  for (size_t i = 0; i < superficies.size(); ++i) r.PonSuperficie(int(i), superficies[i]);
  FactoresForma f;
  f.PonRecinto(&r);
  f.Calcula();
  return f.DameMatriz();
}

}  // namespace

TEST(FactoresForma, FacingSquaresOneMetreApart) {
  auto suelo = horizontal(1, 0, true), techo = horizontal(1, 1, false);
  auto m = calcula({suelo.get(), techo.get()});
  ASSERT_EQ(m.size(), 4u);
  EXPECT_NEAR(m[1], 1.0 / 3.1416, 1e-6);
  EXPECT_NEAR(m[2], 1.0 / 3.1416, 1e-6);
  EXPECT_EQ(m[0], 0.0f);
  EXPECT_EQ(m[3], 0.0f);
}

TEST(FactoresForma, ReciprocityWithUnequalAreas) {
  auto suelo = horizontal(1, 0, true), techo = horizontal(2, 2, false, -0.5f);
  auto m = calcula({suelo.get(), techo.get()});
  // Centroids (0.5, 0.5, 0) and (0.5, 1, 2): ρ² = 4.25, e = 2, d = -2.
  const double rho2 = 4.25;
  // The 4.0 is e times |d|, 2 × 2, so f = 4 / (18.0625 × 3.1416) = 0.0705 per square metre of
  // receiving surface. Times the ceiling's 4 m² that gives m[1] = 0.282, and reciprocity gives
  // m[2] = 0.282 × 1 / 4 = 0.0705.
  const double f = 4.0 / (rho2 * rho2 * 3.1416);
  EXPECT_NEAR(m[1], f * 4.0, 1e-6);
  EXPECT_NEAR(m[2], f * 4.0 * 1.0 / 4.0, 1e-6);
  EXPECT_NEAR(1.0 * m[1], 4.0 * m[2], 1e-6);
}

TEST(FactoresForma, SurfacesThatDoNotFaceEachOtherGetZero) {
  auto a = horizontal(1, 0, true), b = horizontal(1, 0, true, 2.0f);   // one plane
  // Here both normals point away from the other square, so both cosines are negative and their
  // product is positive: testing the product's sign alone would not give zero.
  auto arriba = horizontal(1, 1, true), abajo = horizontal(1, 0, false);  // back to back
  for (auto par : {std::vector<PoliArea*>{a.get(), b.get()}, std::vector<PoliArea*>{abajo.get(), arriba.get()}}) {
    auto m = calcula(par);
    for (float v : m) EXPECT_EQ(v, 0.0f);
  }
  // A box: floor, ceiling and a wall; the wall sees both, floor and ceiling see each other.
  auto suelo = horizontal(1, 0, true), techo = horizontal(1, 1, false);
  auto pared = poligono({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}});  // x = 0, faces +x
  auto m = calcula({suelo.get(), techo.get(), pared.get()});
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m[i * 3 + i], 0.0f);
    for (int j = 0; j < 3; ++j) {
      if (i != j) {
        EXPECT_GT(m[i * 3 + j], 0.0f) << i << "," << j;
      }
    }
  }
}

// Calculating with no enclosure set must leave the matrix empty and return normally.
TEST(FactoresForma, NoEnclosureGivesNoMatrix) {
  FactoresForma f;
  f.Calcula();
  EXPECT_TRUE(f.DameMatriz().empty());
}

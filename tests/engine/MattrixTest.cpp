#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/Mattrix.h"
#include "SuperficiesPrueba.h"

using namespace motor;
using pruebas::Escena;

TEST(Mattrix, OpenSkyGivesFullPatchesAndFullInterpolation) {
  Escena e;
  e.con(pruebas::horizontal());
  Mattrix m;
  m.PonRecinto(e.monta());
  m.CalculaMatriz(7, 11, 0);
  EXPECT_EQ(m.DamePuntos().size(), 81u);
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 11; ++j) EXPECT_EQ(m.Valor(i, j), 1.0f) << i << " " << j;
  for (float a : {0.0f, 77.0f, 180.0f, 300.0f})
    for (float b : {1.0f, 30.0f, 89.0f, 90.0f}) EXPECT_NEAR(m.Interpola(a, b, 0), 1.0f, 1e-6) << a << " " << b;
}

TEST(Mattrix, DirectionsBehindTheSurfaceSeeNothing) {
  Escena e;
  e.con(pruebas::muroSur());
  Mattrix m;
  m.PonRecinto(e.monta());
  m.CalculaMatriz(7, 11, 0);
  // Horizontal directions whose dot product with the south normal is -0.00002 and
  // -0.000005: the first is behind, the second still interpolates.
  const float detras = float(std::acos(-0.00002) * 180 / M_PI);
  const float rasante = float(std::acos(-0.000005) * 180 / M_PI);
  EXPECT_EQ(m.Interpola(detras, 0.0f, 0), 0.0f);
  EXPECT_NEAR(m.Interpola(rasante, 0.0f, 0), 1.0f, 1e-4);
  EXPECT_EQ(m.Interpola(180.0f, 30.0f, 0), 0.0f);  // sun in the north
  // The table holds the same values, azimuth-major.
  std::vector<float> t;
  m.TablaSoleada(t, 11, 7, 0);
  ASSERT_EQ(t.size(), 77u);
  EXPECT_NEAR(t[2 + 7 * 0], 1.0f, 1e-6);  // south, 30 degrees
  EXPECT_EQ(t[2 + 7 * 5], 0.0f);          // north, 30 degrees
  // Components of a south wall lie along y only.
  std::array<std::vector<float>, 3> c;
  m.TablasComponentes(c, 11, 7, 0);
  for (size_t k = 0; k < 77; ++k) {
    EXPECT_EQ(c[0][k], 0.0f);
    EXPECT_NEAR(c[1][k], t[k], 1e-6);
    EXPECT_EQ(c[2][k], 0.0f);
  }
}

TEST(Mattrix, AnObstructionBlocksThePatchesThatPointAtIt) {
  // A plane overhead blocks every upward ray of a south wall; downward rays are free.
  Escena e;
  e.con(pruebas::muroSur()).con(pruebas::techo(2.0f));
  Mattrix m;
  m.PonRecinto(e.monta());
  m.CalculaMatriz(7, 11, 0);
  // Local y of the wall is up: columns 1..4 (36..144 degrees) point up, 6..9 down; the
  // top row is the horizontal normal, which sees under the plane.
  for (int j = 0; j < 11; ++j) EXPECT_EQ(m.Valor(6, j), 1.0f);
  for (int i = 1; i < 6; ++i) {
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(m.Valor(i, j), 0.0f) << i << " " << j;
    for (int j = 6; j <= 9; ++j) EXPECT_EQ(m.Valor(i, j), 1.0f) << i << " " << j;
  }
  EXPECT_NEAR(m.Interpola(0.0f, 30.0f, 0), 0.0f, 1e-6);
  EXPECT_NEAR(m.Interpola(0.0f, -30.0f, 0), 1.0f, 1e-6);
}

TEST(Mattrix, OnePointOutsideAnLShapeLeavesEveryPatchOpen) {
  // The centre of the L's bounding box lies outside it: no sample point, so the
  // n × n fill gives 1 even under a plane that blocks the sky.
  Escena e;
  e.con(pruebas::superficie({{0, 0, 0}, {2, 0, 0}, {2, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, 2, 0}, {0, 2, 0}}))
      .con(pruebas::techo(1.0f));
  Mattrix m;
  m.PonRecinto(e.monta());
  m.CalculaMatrizPuntos(7, 11, 0, 1);
  EXPECT_TRUE(m.DamePuntos().empty());
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 11; ++j) EXPECT_EQ(m.Valor(i, j), 1.0f);
  m.CalculaMatrizPuntos(7, 11, 0, 3);
  EXPECT_FALSE(m.DamePuntos().empty());
  EXPECT_EQ(m.Valor(3, 2), 0.0f);
}

TEST(Mattrix, WindowDevicesRefineOpenPatches) {
  Escena e;
  e.con(pruebas::muroSur());
  Mattrix m;
  m.PonRecinto(e.monta());
  m.CalculaMatrizPuntos(7, 11, 0, 3);
  // 1 × 1 window, overhang 0.5 deep at the window top reaching 2 m beyond both edges.
  Mattrix::RegistroVentana v{};
  v[0] = 1;     // width
  v[1] = 1;     // height
  v[2] = 2;     // OVERHANG-A
  v[4] = 0.5f;  // OVERHANG-D
  v[5] = 90;    // OVERHANG-ANGLE
  v[6] = 5;     // OVERHANG-W
  // Patch at 45 degrees from the wall, 72 degrees round: the shadow depth is
  // 0.5 × (up component) / (normal component), less the 1 mm margin.
  Punto d;
  m.DireccionParche(d, 3, 2, 0);
  const double zw = -d.y, yw = d.z;
  const double esperado = 1.0 - (0.5 * yw / zw - 0.001);
  std::vector<float> salida;
  m.AplicaProtecciones(salida, 0, v);
  EXPECT_NEAR(m.Valor(3, 2), esperado, 1e-4);
  EXPECT_NEAR(esperado, 0.5255, 1e-3);
  // The whole refined table comes out: full sun below the overhang's reach, none behind.
  ASSERT_EQ(salida.size(), 77u);
  EXPECT_NEAR(salida[0 + 7 * 0], 1.0f, 1e-3);  // south, horizon
  EXPECT_EQ(salida[2 + 7 * 5], 0.0f);          // north
  EXPECT_LT(salida[3 + 7 * 0], 0.6f);          // south, 45 degrees: about half shaded
  EXPECT_GT(salida[3 + 7 * 0], 0.4f);
  for (float x : salida) {
    EXPECT_GE(x, 0.0f);
    EXPECT_LE(x, 1.0f);
  }
  // Column 0 points along the wall's first edge, horizontally: the overhang casts no
  // shadow on the glass.
  const std::array<float, 19> p = {1, 1, 0, 0.5f, 0, 0, 2, 2, 90, 0, 0, 0, 0, 90, 0, 0, 0, 0, 90};
  EXPECT_NEAR(m.FraccionProtecciones(p.data(), 3, 0, 0), 1.0f, 1e-6);
}

TEST(Mattrix, EachFinShadesTheSunOnItsOwnSide) {
  Escena e;
  e.con(pruebas::muroSur());
  Mattrix m;
  m.PonRecinto(e.monta());
  m.CalculaMatrizPuntos(7, 11, 0, 1);
  // A south window: column 0 points east (the window's right seen from outside),
  // column 5 west. A left fin 0.5 deep at the glass edge.
  std::array<float, 19> p = {1, 1, 0, 0, 0, 0, 0, 0, 90, 0.5f, 0, 0, 0, 90, 0, 0, 0, 0, 90};
  const float desdeDerecha = m.FraccionProtecciones(p.data(), 3, 0, 0);
  const float desdeIzquierda = m.FraccionProtecciones(p.data(), 3, 5, 0);
  EXPECT_NEAR(desdeDerecha, 1.0f, 1e-6);
  // 45 degrees off the wall, straight west: the shadow is 0.5 m wide, less the margin.
  EXPECT_NEAR(desdeIzquierda, 0.501f, 1e-3);
  // The same fin on the right mirrors the result.
  std::swap(p[9], p[14]);
  EXPECT_NEAR(m.FraccionProtecciones(p.data(), 3, 0, 0), desdeIzquierda, 1e-6);
  EXPECT_NEAR(m.FraccionProtecciones(p.data(), 3, 5, 0), 1.0f, 1e-6);
}

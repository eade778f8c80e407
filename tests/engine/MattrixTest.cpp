#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "engine/Mattrix.h"
#include "engine/PLinea.h"
#include "engine/PoliArea.h"
#include "engine/Rayo.h"
#include "engine/Recinto.h"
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

namespace {

// Two rows of three 4 × 8 × 3 m blocks across a 6 m street, the outer faces only
// (south and north walls, the end walls, the roofs), tilted canopies over the street,
// a south wall with a window-sized hole and a shade standing in front of it: rays find
// near and far surfaces, pass through the hole and over the canopy.
Escena calle() {
  Escena e;
  for (float y0 : {0.0f, 14.0f})
    for (int c = 0; c < 3; ++c) {
      const float x0 = 4.0f * float(c), x1 = x0 + 4.0f, y1 = y0 + 8.0f;
      e.con(pruebas::superficie({{x0, y0, 0}, {x1, y0, 0}, {x1, y0, 3}, {x0, y0, 3}}));  // south
      e.con(pruebas::superficie({{x1, y1, 0}, {x0, y1, 0}, {x0, y1, 3}, {x1, y1, 3}}));  // north
      e.con(pruebas::superficie({{x0, y0, 3}, {x1, y0, 3}, {x1, y1, 3}, {x0, y1, 3}}));  // roof
    }
  for (float y0 : {0.0f, 14.0f}) {
    e.con(pruebas::superficie({{0, y0 + 8, 0}, {0, y0, 0}, {0, y0, 3}, {0, y0 + 8, 3}}));     // west end
    e.con(pruebas::superficie({{12, y0, 0}, {12, y0 + 8, 0}, {12, y0 + 8, 3}, {12, y0, 3}}));  // east end
  }
  e.con(pruebas::superficie({{0, 8, 4}, {12, 8, 4}, {12, 14, 5}, {0, 14, 5}}));  // canopy, facing up
  // A second canopy warped 4 mm off its plane, inside the geometric tolerance.
  e.con(pruebas::superficie({{12, 8, 4}, {16, 8, 4}, {16, 14, 5}, {12, 14, 5.004f}}));
  // A 6 × 3 m south wall at x = 20 with a 2 × 1 m hole.
  auto c = std::make_unique<motor::PLinea>(4);
  const Punto marco[4] = {{20, 0, 0}, {26, 0, 0}, {26, 0, 3}, {20, 0, 3}};
  for (int i = 0; i < 4; ++i) c->PonVertice(i, marco[i]);
  auto h = std::make_unique<motor::PLinea>(4);
  const Punto hueco[4] = {{22, 0, 1}, {24, 0, 1}, {24, 0, 2}, {22, 0, 2}};
  for (int i = 0; i < 4; ++i) h->PonVertice(i, hueco[i]);
  auto muro = std::make_unique<motor::PoliArea>(2);
  muro->PonContorno(0, std::move(c));
  muro->PonContorno(1, std::move(h));
  muro->Prepara();
  e.con(std::move(muro));
  e.con(pruebas::superficie({{26, -5, 0}, {20, -5, 0}, {20, -5, 2.5f}, {26, -5, 2.5f}}));  // shade, facing north
  return e;
}

}  // namespace

TEST(Mattrix, TheIndexFindsTheSameObstructionsAsTryingEverySurface) {
  Escena e = calle();
  Recinto* r = e.monta();
  const IndiceRecinto indice(*r);
  int tapados = 0, libres = 0;
  for (int s = 0; s < r->NumeroSuperficies(); ++s) {
    for (int puntos : {0, 1, 5}) {  // 0: the 9 × 9 grid; 1: a single ray per patch
      Mattrix todas, culladas;
      todas.PonRecinto(r);
      culladas.PonRecinto(r);
      culladas.PonIndice(&indice);
      if (puntos == 0) {
        todas.CalculaMatriz(7, 13, s);
        culladas.CalculaMatriz(7, 13, s);
      } else {
        todas.CalculaMatrizPuntos(7, 13, s, puntos);
        culladas.CalculaMatrizPuntos(7, 13, s, puntos);
      }
      for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 13; ++j) {
          ASSERT_EQ(culladas.Valor(i, j), todas.Valor(i, j)) << "surface " << s << ", patch " << i << " " << j;
          (todas.Valor(i, j) < 1.0f ? tapados : libres)++;
        }
    }
  }
  // The fixture blocks some patches and leaves others open.
  EXPECT_GT(tapados, 100);
  EXPECT_GT(libres, 100);

  // Single rays from points around the scene, in and out of the hole, along the axes
  // (zero components) and grazing the roofs' plane.
  int hits = 0, rays = 0;
  for (float x : {-2.0f, 2.0f, 6.0f, 23.0f}) {
    for (float y : {-3.0f, 11.0f, 30.0f}) {
      for (float z : {0.5f, 1.5f, 3.0f, 8.0f}) {
        for (int a = 0; a < 24; ++a)
          for (int b = -3; b <= 3; ++b) {
            const double az = a * M_PI / 12, al = b * M_PI / 7;
            Rayo rayo;
            rayo.valido = 1;
            rayo.origen = {x, y, z};
            rayo.direccion = {float(std::cos(al) * std::cos(az)), float(std::cos(al) * std::sin(az)), float(std::sin(al))};
            Punto p;
            int k = -1;
            const bool esperado = r->Intersecta(rayo, p, k);
            ASSERT_EQ(indice.HayInterseccion(rayo), esperado) << x << " " << y << " " << z << " / " << a << " " << b;
            hits += esperado;
            ++rays;
          }
        for (Punto d : {Punto{1, 0, 0}, Punto{-1, 0, 0}, Punto{0, 1, 0}, Punto{0, -1, 0}, Punto{0, 0, 1}, Punto{0, 0, -1}}) {
          Rayo rayo;
          rayo.valido = 1;
          rayo.origen = {x, y, z};
          rayo.direccion = d;
          Punto p;
          int k = -1;
          const bool esperado = r->Intersecta(rayo, p, k);
          ASSERT_EQ(indice.HayInterseccion(rayo), esperado) << x << " " << y << " " << z << " axis";
          hits += esperado;
          ++rays;
        }
      }
    }
  }
  // Both answers occur often.
  EXPECT_GT(hits, 500);
  EXPECT_GT(rays - hits, 500);
}

TEST(Mattrix, AnEmptyIndexHitsNothing) {
  Recinto vacio(3);  // empty slots only
  const IndiceRecinto indice(vacio);
  Rayo rayo;
  rayo.valido = 1;
  rayo.direccion = {0, 0, 1};
  EXPECT_FALSE(indice.HayInterseccion(rayo));
}

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/PLinea.h"
#include "model/PoliArea.h"
#include "model/Vectores.h"

namespace {

// A polygon with its own contours, built from plan or 3D points.
struct Figura {
  std::vector<std::unique_ptr<PLinea>> contornos;
  std::unique_ptr<PoliArea> area;

  explicit Figura(const std::vector<std::vector<Punto3D>>& cs) {
    area = std::make_unique<PoliArea>(int(cs.size()));
    for (size_t k = 0; k < cs.size(); ++k) {
      contornos.push_back(std::make_unique<PLinea>(int(cs[k].size())));
      for (size_t i = 0; i < cs[k].size(); ++i) contornos.back()->PonVertice(int(i), cs[k][i]);
      area->PonContorno(int(k), contornos.back().get());
    }
  }
  ~Figura() { area.reset(); }  // the polygon goes before its contours
};

const std::vector<Punto3D> kCuadradoAntihorario{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
const std::vector<Punto3D> kCuadradoHorario{{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};

void esperaVector(const Punto3D& v, float x, float y, float z) {
  EXPECT_NEAR(v.x, x, 1e-6);
  EXPECT_NEAR(v.y, y, 1e-6);
  EXPECT_NEAR(v.z, z, 1e-6);
}

}  // namespace

TEST(Vectores, SumaDiferenciaModulo) {
  const Punto3D s = Vectores::Suma({1, 2, 3}, {0.5f, -2, 1});
  esperaVector(s, 1.5f, 0, 4);
  float dx, dy, dz;
  Vectores::Diferencia(1, 2, 3, 4, 6, 3, dx, dy, dz);
  esperaVector({dx, dy, dz}, 3, 4, 0);
  EXPECT_DOUBLE_EQ(Vectores::Modulo(3, 4, 12), 13.0);
}

TEST(PoliArea, FrameAndAreaDoNotDependOnWinding) {
  for (const auto& pts : {kCuadradoAntihorario, kCuadradoHorario}) {
    Figura f({pts});
    ASSERT_EQ(f.area->Calcula(), 1);
    EXPECT_NEAR(f.area->DameArea(), 100.0, 1e-9);
    const Punto3D n = f.area->DameNormal();
    // The outline runs counter-clockwise about the normal.
    esperaVector(n, 0, 0, pts[1].x > 0 ? 1.0f : -1.0f);
    esperaVector(f.area->DameOrigen(), 0, 0, 0);
    const Punto3D v = f.area->DameEjeV();
    const Punto3D u = f.area->DameEjeU();
    EXPECT_NEAR(u.x * v.x + u.y * v.y + u.z * v.z, 0.0, 1e-6);
    EXPECT_FLOAT_EQ(f.area->DameUMin(), 0);
    EXPECT_FLOAT_EQ(f.area->DameUMax(), 10);
    EXPECT_FLOAT_EQ(f.area->DameVMin(), 0);
    EXPECT_FLOAT_EQ(f.area->DameVMax(), 10);
  }
}

TEST(PoliArea, AreaSubtractsHolesWhateverTheirWinding) {
  Figura f({kCuadradoAntihorario, {{2, 2, 0}, {4, 2, 0}, {4, 4, 0}, {2, 4, 0}}, {{6, 6, 0}, {6, 7, 0}, {7, 7, 0}, {7, 6, 0}}});
  ASSERT_EQ(f.area->Calcula(), 1);
  EXPECT_NEAR(f.area->DameArea(), 100.0 - 4.0 - 1.0, 1e-9);
  EXPECT_EQ(f.area->ContienePunto({3, 3, 0}), 0);     // in a hole
  EXPECT_EQ(f.area->ContienePunto({2, 3, 0}), 1);     // on a hole's side
  EXPECT_EQ(f.area->ContienePunto({5, 5, 0}), 1);
  EXPECT_EQ(f.area->ContienePunto({0, 5, 0}), 1);     // on the outline
  EXPECT_EQ(f.area->ContienePuntoEstricto({0, 5, 0}, true), 0);
  EXPECT_EQ(f.area->ContienePuntoEstricto({0, 0, 0}, true), 0);
  EXPECT_EQ(f.area->ContienePuntoEstricto({5, 5, 0}, true), 1);
}

TEST(PoliArea, CollinearStartFailsPlainFrameButNotTheSearchingOne) {
  // A square whose first vertex lies in the middle of its bottom side.
  const std::vector<Punto3D> pts{{5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
  Figura a({pts});
  EXPECT_EQ(a.area->Calcula(), 0);
  Figura b({pts});
  ASSERT_EQ(b.area->CalculaBuscandoVertice(), 1);
  esperaVector(b.area->DameNormal(), 0, 0, 1);
  EXPECT_NEAR(b.area->DameArea(), 100.0, 1e-9);

  // A triangle has no further vertex to try: a degenerate one stays unframed.
  Figura t({{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}});
  EXPECT_EQ(t.area->CalculaBuscandoVertice(), 0);
}

TEST(PoliArea, DegenerateInputIsAnsweredNotReported) {
  Figura dosPuntos({{{0, 0, 0}, {1, 0, 0}}});
  EXPECT_EQ(dosPuntos.area->Calcula(), 0);
  PoliArea sinContorno(1);
  EXPECT_EQ(sinContorno.Calcula(), 0);
  EXPECT_EQ(sinContorno.DameArea(), 0.0);
  int lado = -7;
  EXPECT_EQ(sinContorno.LocalizaPuntoConLado({0, 0, 0}, lado), 0);
  EXPECT_FALSE(sinContorno.SeAutoIntersecta());
  // A missing vertex makes the point tests answer 0.
  PLinea incompleta(4);
  incompleta.PonVertice(0, 0, 0, 0);
  incompleta.PonVertice(1, 1, 0, 0);
  incompleta.PonVertice(3, 0, 1, 0);
  EXPECT_EQ(incompleta.LocalizaPunto({0.5f, 0.5f, 0}, {0, 0, 1}), 0);
  EXPECT_EQ(incompleta.DameArea({0, 0, 1}), 0.0);
  EXPECT_EQ(incompleta.DameVertice(2), nullptr);
  EXPECT_EQ(incompleta.DameVertice(9), nullptr);
  incompleta.PonVertice(9, 1, 1, 1);  // outside the contour: ignored
  EXPECT_EQ(incompleta.DameNumeroVertices(), 4);
  EXPECT_EQ(PLinea(-3).DameNumeroVertices(), 0);
  EXPECT_EQ(PoliArea(-1).DameNumeroContornos(), 0);
}

TEST(PLinea, PointLocation) {
  Figura f({kCuadradoHorario});
  ASSERT_EQ(f.area->Calcula(), 1);
  struct Caso {
    Punto3D p;
    int codigo;
    int lado;
  } casos[] = {
      {{0, 10, 0}, 2, -1},          // a vertex, before any angle is summed
      {{1e-11f, 0, 0}, 2, -1},          // within 1e-10 of vertex 0
      {{0, 5, 0}, 3, 0},            // middle of side 0 (vertex 0 to 1)
      {{10, 5, 0}, 3, 2},
      {{5, 0, 0}, 3, 3},            // the closing side
      {{5, -0.5f, 0}, 3, 3},        // just outside a long side, still seen under > 162.5 degrees
      {{5, 5, 0}, 1, -1},
      {{15, 5, 0}, 0, -1},
      {{-3, -3, 0}, 0, -1},
  };
  for (const auto& c : casos) {
    int lado = -1;
    EXPECT_EQ(f.area->LocalizaPuntoConLado(c.p, lado), c.codigo) << c.p.x << "," << c.p.y;
    EXPECT_EQ(lado, c.lado) << c.p.x << "," << c.p.y;
  }
  // Without the on-side test a point on a side counts as inside.
  EXPECT_EQ(f.area->LocalizaPuntoSinLado({0, 5, 0}), 1);
  EXPECT_EQ(f.area->LocalizaPuntoSinLado({0, 0, 0}), 2);
  // Inside whatever the reference normal's sign.
  EXPECT_EQ(f.contornos[0]->LocalizaPunto({5, 5, 0}, {0, 0, 1}), 1);
  EXPECT_EQ(f.contornos[0]->LocalizaPunto({5, 5, 0}, {0, 0, -1}), 1);
}

TEST(PLinea, BandSideSearch) {
  // An 8 x 4 rectangle; the point must first be seen on a side.
  Figura f({{{0, 0, 0}, {8, 0, 0}, {8, 4, 0}, {0, 4, 0}}});
  ASSERT_EQ(f.area->Calcula(), 1);
  int lado = 99;
  EXPECT_EQ(f.area->BuscaLado({4, 0.3f, 0}, lado), 3);
  EXPECT_EQ(lado, 0);
  lado = 99;
  // Inside and far from every side: not an on-side point, side untouched.
  EXPECT_EQ(f.area->BuscaLado({4, 2, 0}, lado), 1);
  EXPECT_EQ(lado, 99);
  // The vertical side 1 is tried with the wide band once side 0 fails.
  EXPECT_EQ(f.area->BuscaLado({8.1f, 2, 0}, lado), 3);
  EXPECT_EQ(lado, 1);
  EXPECT_EQ(f.area->BuscaLado({4, 3.9f, 0}, lado), 3);
  EXPECT_EQ(lado, 2);
}

TEST(PLinea, RectaAndFanArea) {
  float m, b;
  PLinea::Recta(0, 1, 2, 5, m, b);
  EXPECT_FLOAT_EQ(m, 2);
  EXPECT_FLOAT_EQ(b, 1);
  // An L shape: the fan signs the concave triangle negative.
  PLinea l(6);
  const Punto3D pts[] = {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};
  for (int i = 0; i < 6; ++i) l.PonVertice(i, pts[i]);
  EXPECT_NEAR(l.DameArea({0, 0, 1}), 6.0, 1e-9);
  EXPECT_NEAR(l.DameArea({0, 0, -1}), -6.0, 1e-9);
}

TEST(PLinea, SelfIntersection) {
  auto cruza = [](const std::vector<Punto3D>& pts) {
    PLinea c(int(pts.size()));
    for (size_t i = 0; i < pts.size(); ++i) c.PonVertice(int(i), pts[i]);
    return c.SeAutoIntersecta();
  };
  EXPECT_TRUE(cruza({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}));
  // A U-shaped plan whose two inner facades are vertical at x = 4 and 6 and
  // whose outer facades line up with the start x: a valid outline.
  EXPECT_FALSE(cruza({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {6, 10, 0}, {6, 4, 0}, {4, 4, 0}, {4, 10, 0}, {0, 10, 0}}));
  // Two facades on one vertical line that do not overlap.
  EXPECT_FALSE(cruza({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 6, 0}, {4, 6, 0}, {4, 8, 0}, {0, 8, 0}}));
  // A crossing on the line y = 0.
  EXPECT_TRUE(cruza({{-5, -5, 0}, {5, 5, 0}, {5, -5, 0}, {-5, 5, 0}}));
  EXPECT_TRUE(cruza({{0, -1, 0}, {4, 1, 0}, {4, -1, 0}, {0, 1, 0}}));
  // Vertical side 1 crossed by a slanted side 2.
  EXPECT_TRUE(cruza({{0, 0, 0}, {0, 10, 0}, {5, 10, 0}, {-5, 5, 0}, {-5, 0, 0}}));
  // Collinear overlap of two non-adjacent sides.
  EXPECT_TRUE(cruza({{0, 0, 0}, {6, 0, 0}, {6, 2, 0}, {4, 2, 0}, {4, 0, 0}, {2, 0, 0}, {2, -2, 0}, {0, -2, 0}}));
  EXPECT_FALSE(cruza(kCuadradoHorario));
  EXPECT_FALSE(cruza({{0, 0, 0}, {1, 0, 0}}));
  // A repeated point is no crossing.
  EXPECT_FALSE(cruza({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
}

TEST(PoliArea, RayHits) {
  Figura f({kCuadradoAntihorario});
  ASSERT_EQ(f.area->Calcula(), 1);  // normal +z
  float t = -1;
  auto hit = f.area->IntersecaRayo({{5, 5, 3}, {0, 0, -1}}, t);
  ASSERT_TRUE(hit.has_value());
  esperaVector(*hit, 5, 5, 0);
  EXPECT_FLOAT_EQ(t, 3);
  // Plane only: a point beyond the outline is still a hit.
  EXPECT_TRUE(f.area->IntersecaRayo({{50, 5, 3}, {0, 0, -2}}, t).has_value());
  EXPECT_FLOAT_EQ(t, 1.5f);

  Punto3D p;
  EXPECT_EQ(f.area->IntersecaRayoDentro({{5, 5, 3}, {0, 0, -1}}, p, t), 1);
  esperaVector(p, 5, 5, 0);
  EXPECT_EQ(f.area->IntersecaRayoDentro({{50, 5, 3}, {0, 0, -1}}, p, t), 0);  // outside the outline
  EXPECT_EQ(f.area->IntersecaRayoDentro({{5, 5, 3}, {0, 0, -2}}, p, t), 0);   // not a unit direction
  EXPECT_FALSE(f.area->IntersecaRayo({{5, 5, -3}, {0, 0, 1}}, t).has_value());  // starts behind
  EXPECT_FALSE(f.area->IntersecaRayo({{5, 5, 0}, {0, 0, -1}}, t).has_value());  // starts on the plane
  EXPECT_FALSE(f.area->IntersecaRayo({{5, 5, 3}, {1, 0, 0}}, t).has_value());   // parallel
  EXPECT_FALSE(f.area->IntersecaRayo({{5, 5, 3}, {0, 0, 1}}, t).has_value());   // travelling away
}

TEST(PoliArea, GlobalVectorAndCentre) {
  // An upright wall in the plane y = 0 facing -y.
  Figura f({{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}});
  ASSERT_EQ(f.area->Calcula(), 1);
  esperaVector(f.area->DameNormal(), 0, -1, 0);
  esperaVector(f.area->AGlobal({1, 0, 0}), 1, 0, 0);
  esperaVector(f.area->AGlobal({0, 1, 0}), 0, 0, 1);
  esperaVector(f.area->AGlobal({0, 0, 2}), 0, -2, 0);
  esperaVector(f.area->DameCentro(), 2, 0, 1.5f);
  Figura tri({{{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}});
  esperaVector(tri.area->DameCentro(), 1, 1, 0);  // fewer than four vertices: all of them
}

TEST(PoliArea, SampleGrid) {
  Figura f({kCuadradoAntihorario});
  ASSERT_EQ(f.area->Calcula(), 1);
  int nU = -1, nV = -1;
  f.area->DimensionaMalla(0.001, nU, nV);  // 100 m2 x 0.001 < 1
  EXPECT_EQ(nU, 0);
  EXPECT_EQ(nV, 0);
  f.area->DimensionaMalla(1.0, nU, nV);
  EXPECT_EQ(nU, 10);
  EXPECT_EQ(nV, 10);
  auto p = f.area->DamePuntoMalla(0, nV, 0, nU);
  ASSERT_TRUE(p.has_value());
  esperaVector(*p, 0.5f, 0.5f, 0);
  p = f.area->DamePuntoMalla(9, nV, 3, nU);
  ASSERT_TRUE(p.has_value());
  esperaVector(*p, 3.5f, 9.5f, 0);

  // A long thin rectangle gets one row of cells.
  Figura tira({{{0, 0, 0}, {20, 0, 0}, {20, 0.5f, 0}, {0, 0.5f, 0}}});
  ASSERT_EQ(tira.area->Calcula(), 1);
  tira.area->DimensionaMalla(0.5, nU, nV);  // N = 5
  EXPECT_EQ(nV, 1);
  EXPECT_EQ(nU, 5);

  // Cells of the bounding box outside an L shape give no point.
  Figura l({{{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}}});
  ASSERT_EQ(l.area->Calcula(), 1);
  l.area->DimensionaMalla(1.0, nU, nV);
  ASSERT_EQ(nU, 4);
  ASSERT_EQ(nV, 4);
  EXPECT_FALSE(l.area->DamePuntoMalla(3, nV, 3, nU).has_value());
  EXPECT_TRUE(l.area->DamePuntoMalla(0, nV, 3, nU).has_value());
}

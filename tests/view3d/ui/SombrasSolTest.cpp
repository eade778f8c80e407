// The scene shaded for a sun direction, checked against shadows worked out by hand: the
// faces turned away from the sun, a roof's shadow on the ground, an overhang's shadow
// on a wall, what casts nothing, and the cut at the plan extent.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <vector>

#include <vtkActor.h>
#include <vtkCell.h>
#include <vtkIdList.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPolygon.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include "AplicacionPrueba.h"
#include "core/Directorios.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Coordenadas.h"
#include "model/PLinea.h"
#include "model/PoliArea.h"
#include "model/Rayo.h"
#include "view3d/ui/Vedificio.h"

namespace {

namespace fs = std::filesystem;
using P = std::array<float, 3>;
using Rgb = std::array<double, 3>;

using Puntos = std::vector<P>;

Puntos lista(std::initializer_list<P> puntos) { return Puntos(puntos); }

// A horizontal rectangle facing up (its points anticlockwise seen from above).
Puntos losa(float x0, float y0, float x1, float y1, float z) {
  return lista({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}});
}

// The colour of an actor, to the precision the property keeps.
Rgb color(vtkActor* a) {
  Rgb c{};
  a->GetProperty()->GetColor(c.data());
  for (double& v : c) v = std::round(v * 1e6) / 1e6;
  return c;
}

constexpr Rgb kGris{0.3, 0.3, 0.3};

// Area and bounds of the polygon cells of a shadow lying on one plane.
struct Parte {
  double area = 0;
  double min[3] = {1e30, 1e30, 1e30}, max[3] = {-1e30, -1e30, -1e30};
  int poligonos = 0;
};

// The polygon cells whose points all satisfy the test, and their area.
template <class Prueba>
Parte parte(vtkPolyData* d, Prueba enPlano) {
  Parte r;
  if (!d) return r;
  for (vtkIdType c = 0; c < d->GetNumberOfCells(); ++c) {
    vtkCell* celda = d->GetCell(c);
    if (celda->GetCellDimension() != 2) continue;
    vtkPoints* pts = celda->GetPoints();
    bool dentro = true;
    for (vtkIdType i = 0; i < pts->GetNumberOfPoints(); ++i) dentro &= enPlano(pts->GetPoint(i));
    if (!dentro) continue;
    ++r.poligonos;
    double normal[3];
    r.area += vtkPolygon::ComputeArea(d->GetPoints(), celda->GetNumberOfPoints(),
                                      celda->GetPointIds()->GetPointer(0), normal);
    for (vtkIdType i = 0; i < pts->GetNumberOfPoints(); ++i)
      for (int k = 0; k < 3; ++k) {
        r.min[k] = std::min(r.min[k], pts->GetPoint(i)[k]);
        r.max[k] = std::max(r.max[k], pts->GetPoint(i)[k]);
      }
  }
  return r;
}

bool enSuelo(const double* p) { return std::fabs(p[2]) < 1e-4; }

class Sombras : public ::testing::Test {
 protected:
  void SetUp() override {
    aplicacion();
    raiz_ = fs::path(SUITE_TEST_WORK) / "sombras";
    fs::remove_all(raiz_);
    fs::create_directories(raiz_ / "temporal");
    std::ofstream(raiz_ / "config.ini", std::ios::binary) << "TMP = \"temporal\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(raiz_.string() + "/");
    panel_ = std::make_unique<BCBvtkRenderWindow>();
    ASSERT_TRUE(expuesta(*panel_, 300, 200));
    nueva();
  }
  void TearDown() override {
    escena.reset();
    panel_.reset();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }
  void nueva() {
    escena.reset();
    escena = std::make_unique<Vedificio>(panel_.get());
    escena->PreparaEscena();
    id_ = 0;
  }
  NodoVedificio* anade(const Puntos& puntos, int tipo, const std::string& nombre) {
    Coordenadas c;
    c.DimensionaPuntos(static_cast<int>(puntos.size()));
    int i = 0;
    for (const P& p : puntos) c.AsignaPunto(i++, p[0], p[1], p[2]);
    escena->AnadeElemento(c, ++id_, tipo, "P1", "E1", nombre, "", nullptr);
    return escena->Actual;
  }
  void sombrea(float x, float y, float z) {
    Rayo sol{{0, 0, 200}, {x, y, z}};
    escena->DibujaSombras(sol);
  }
  vtkPolyData* sombras() { return vtkPolyData::SafeDownCast(escena->MapperSombras->GetInput()); }
  bool enRenderer(vtkProp* p) { return panel_->GetRenderer()->HasViewProp(p); }
  std::string temporal(const char* fichero) {
    std::ifstream f(raiz_ / "temporal" / fichero, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }

  // A 4 x 3 box 3 high, walls facing out, a flat roof and a window in the south wall.
  void caja() {
    anade(lista({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}), 3, "Sur");
    anade(lista({{4, 0, 0}, {4, 3, 0}, {4, 3, 3}, {4, 0, 3}}), 3, "Este");
    anade(lista({{4, 3, 0}, {0, 3, 0}, {0, 3, 3}, {4, 3, 3}}), 3, "Norte");
    anade(lista({{0, 3, 0}, {0, 0, 0}, {0, 0, 3}, {0, 3, 3}}), 3, "Oeste");
    anade(losa(0, 0, 4, 3, 3), 8, "Techo");
    anade(lista({{1, 0, 1}, {2, 0, 1}, {2, 0, 2}, {1, 0, 2}}), 4, "Ventana");
  }
  NodoVedificio* nodo(const std::string& nombre) {
    for (NodoVedificio* n : escena->DameNodos())
      if (n->nombre == nombre) return n;
    return nullptr;
  }

  std::unique_ptr<Vedificio> escena;

 private:
  fs::path raiz_;
  std::unique_ptr<BCBvtkRenderWindow> panel_;
  int id_ = 0;
};

}  // namespace

TEST_F(Sombras, TheSunOverheadGreysTheWallsAndLightsTheRoof) {
  caja();
  ASSERT_TRUE(escena->SombrasPendientes);
  sombrea(0, 0, -1);
  // Edge-on to the sun counts as turned away.
  for (const char* muro : {"Sur", "Este", "Norte", "Oeste"}) {
    EXPECT_EQ(color(nodo(muro)->Actor), kGris) << muro;
    EXPECT_TRUE(nodo(muro)->EnSombra) << muro;
  }
  EXPECT_EQ(color(nodo("Techo")->Actor), (Rgb{0.8, 0.4, 0.4}));
  EXPECT_FALSE(nodo("Techo")->EnSombra);
  EXPECT_EQ(nodo("Techo")->Normal, (std::array<float, 3>{0, 0, 1}));
  EXPECT_EQ(color(nodo("Ventana")->Actor), kGris);
  EXPECT_EQ(color(nodo("Ventana")->ActorReverso), kGris);
  // Only the roof casts: its own outline on the ground.
  const Parte suelo = parte(sombras(), enSuelo);
  EXPECT_NEAR(suelo.area, 12.0, 1e-4);
  EXPECT_NEAR(suelo.min[0], 0, 1e-5);
  EXPECT_NEAR(suelo.max[0], 4, 1e-5);
  EXPECT_NEAR(suelo.max[1], 3, 1e-5);
  EXPECT_EQ(parte(sombras(), [](const double*) { return true; }).area, suelo.area);
  EXPECT_TRUE(enRenderer(escena->ActorSombras));
  EXPECT_FALSE(escena->SombrasPendientes);
  EXPECT_DOUBLE_EQ(escena->ActorSombras->GetProperty()->GetOpacity(), 1.0);
  // The record of ground projections is made, and stays empty for the level ground.
  EXPECT_TRUE(fs::exists(fs::path(SUITE_TEST_WORK) / "sombras" / "temporal" / "co3.txt"));
  EXPECT_EQ(temporal("co3.txt"), "");

  // The colours come back; the shadows stay on view until someone removes them.
  escena->RestauraColores();
  EXPECT_EQ(color(nodo("Sur")->Actor), (Rgb{0.5, 0.5, 0.5}));
  EXPECT_FALSE(nodo("Sur")->EnSombra);
  EXPECT_EQ(color(nodo("Ventana")->ActorReverso), (Rgb{0.05, 0.674, 1.0}));
  EXPECT_TRUE(enRenderer(escena->ActorSombras));
  EXPECT_NEAR(parte(sombras(), enSuelo).area, 12.0, 1e-4);

  escena->VuelcaNombres();
  EXPECT_EQ(temporal("Nombrec.txt"),
            "0 Sur 4 \r\n1 Este 4 \r\n2 Norte 4 \r\n3 Oeste 4 \r\n4 Techo 4 \r\n5 Ventana 4 \r\n");
}

TEST_F(Sombras, TheGroundShadowFollowsTheSunAndStopsAtThePlanExtent) {
  // Each corner of the roof moves along the light by its height over the light's fall.
  struct Caso {
    Puntos techo;
    P sol;
    double xmin, xmax, ymin, ymax;
  };
  const double t = 3.000001 / 0.866;  // the ground lies 0.000001 below level 0
  const Caso casos[] = {
      {losa(0, 0, 4, 3, 3), {-0.4f, -0.3f, -0.866f}, -0.4 * t, 4 - 0.4 * t, -0.3 * t, 3 - 0.3 * t},
      // Cut at -XMax and at +YMax.
      {losa(-29, 0, -25, 3, 3), {-1, 0, -1}, -30, -28, 0, 3},
      {losa(0, 25, 4, 29, 3), {0, 1, -1}, 0, 4, 28, 30},
  };
  for (const Caso& c : casos) {
    nueva();
    anade(c.techo, 8, "Techo");
    ASSERT_EQ(escena->XMax, 30);
    sombrea(c.sol[0], c.sol[1], c.sol[2]);
    const Parte s = parte(sombras(), enSuelo);
    EXPECT_NEAR(s.min[0], c.xmin, 1e-4) << c.xmin;
    EXPECT_NEAR(s.max[0], c.xmax, 1e-4) << c.xmin;
    EXPECT_NEAR(s.min[1], c.ymin, 1e-4) << c.xmin;
    EXPECT_NEAR(s.max[1], c.ymax, 1e-4) << c.xmin;
    EXPECT_NEAR(s.area, (c.xmax - c.xmin) * (c.ymax - c.ymin), 1e-3) << c.xmin;
  }
  // The corner of the hand check: (0, 0, 3) falls at (-1.3856, -1.0392).
  EXPECT_NEAR(casos[0].xmin, -1.3856, 1e-4);
  EXPECT_NEAR(casos[0].ymin, -1.0392, 1e-4);

  // No ground shadow: the light level or rising (the sun just under the horizon), or a
  // corner under the ground.
  nueva();
  NodoVedificio* techo = anade(losa(0, 0, 4, 3, 3), 8, "Techo");
  NodoVedificio* hundido = anade(lista({{0, 0, -1}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}), 3, "Hundido");
  PLinea contorno(4);
  contorno.PonVertice(0, -27, -27, -0.000001f);
  contorno.PonVertice(1, 27, -27, -0.000001f);
  contorno.PonVertice(2, 27, 27, -0.000001f);
  contorno.PonVertice(3, -27, 27, -0.000001f);
  PoliArea suelo(1);
  suelo.PonContorno(0, &contorno);
  ASSERT_TRUE(suelo.Calcula());
  for (const P& d : {P{1, 0, 0}, P{0.6f, 0.8f, 0.05f}}) {
    Rayo sol{{0, 0, 200}, {d[0], d[1], d[2]}};
    EXPECT_EQ(techo->SombraSobreSuelo(suelo, sol), nullptr) << d[2];
  }
  Rayo sol{{0, 0, 200}, {0, 0.5f, -1}};
  EXPECT_NE(techo->SombraSobreSuelo(suelo, sol), nullptr);
  EXPECT_EQ(hundido->SombraSobreSuelo(suelo, sol), nullptr);
}

TEST_F(Sombras, AnOverhangShadowsTheWallBelowItByHand) {
  // A 10 x 10 wall facing +x, a 2 m deep slab 5 m up, the sun at 45 degrees from +x.
  NodoVedificio* muro = anade(lista({{0, 0, 0}, {0, 10, 0}, {0, 10, 10}, {0, 0, 10}}), 3, "Muro");
  NodoVedificio* alero = anade(losa(0, 3, 2, 6, 5), 8, "Alero");
  const float luz[3] = {-1, 0, -1};
  vtkSmartPointer<vtkPolyData> s = escena->SombraSobreElemento(muro, alero, luz);
  ASSERT_NE(s, nullptr);
  // The slab's outer edge falls 2 m lower: y 3..6, z 3..5, 0.01 in front of the wall;
  // one more point, just above the wall's first corner, as a vertex.
  const auto enMuro = [](const double* p) { return std::fabs(p[0] - 0.01) < 1e-6; };
  Parte p = parte(s, enMuro);
  EXPECT_EQ(p.poligonos, 1);
  EXPECT_NEAR(p.area, 6.0, 1e-5);
  EXPECT_NEAR(p.min[1], 3, 1e-5);
  EXPECT_NEAR(p.max[1], 6, 1e-5);
  EXPECT_NEAR(p.min[2], 3, 1e-5);
  EXPECT_NEAR(p.max[2], 5, 1e-5);
  ASSERT_EQ(s->GetNumberOfVerts(), 1);
  double extra[3];
  s->GetPoint(s->GetNumberOfPoints() - 1, extra);
  EXPECT_NEAR(extra[0], 0, 1e-7);
  EXPECT_NEAR(extra[1], 0, 1e-7);
  EXPECT_NEAR(extra[2], 0.01, 1e-7);
  p = parte(escena->RecortaSombras(muro, s), enMuro);
  EXPECT_NEAR(p.area, 6.0, 1e-4);

  // A slab reaching past the wall's edge is cut at it: y 8..12 keeps 8..10.
  NodoVedificio* largo = anade(losa(0, 8, 2, 12, 5), 8, "Largo");
  p = parte(escena->RecortaSombras(muro, escena->SombraSobreElemento(muro, largo, luz)), enMuro);
  EXPECT_NEAR(p.area, 4.0, 1e-4);
  EXPECT_NEAR(p.max[1], 10, 1e-4);

  // The whole scene: on the wall the two slabs' pieces; on the ground the wall (10 x 10
  // laid back 10 m) and both slabs (each 5 m back); a sunlit window casts nothing.
  anade(lista({{0.003f, 1, 1}, {0.003f, 2, 1}, {0.003f, 2, 2}, {0.003f, 1, 2}}), 4, "Ventana");
  sombrea(-1, 0, -1);
  EXPECT_FALSE(nodo("Ventana")->EnSombra);
  EXPECT_NEAR(parte(sombras(), enMuro).area, 6.0 + 4.0, 1e-3);
  EXPECT_NEAR(parte(sombras(), enSuelo).area, 100.0 + 6.0 + 8.0, 1e-3);
  // A slab turned away from the sun (facing down) casts nowhere.
  anade(lista({{0, 0, 8}, {0, 2, 8}, {2, 2, 8}, {2, 0, 8}}), 8, "Boca abajo");
  sombrea(-1, 0, -1);
  EXPECT_TRUE(nodo("Boca abajo")->EnSombra);
  EXPECT_NEAR(parte(sombras(), enMuro).area, 10.0, 1e-3);
  EXPECT_NEAR(parte(sombras(), enSuelo).area, 114.0, 1e-3);
}

TEST_F(Sombras, WhatCastsNothingOnAWall) {
  NodoVedificio* muro = anade(lista({{0, 0, 0}, {0, 10, 0}, {0, 10, 10}, {0, 0, 10}}), 3, "Muro");
  struct Caso {
    const char* que;
    Puntos caster;
    P luz;
  } casos[] = {
      {"wholly behind", losa(-3, 3, -1, 6, 5), {-1, 0, -1}},
      {"lying in its plane", lista({{0, 3, 5}, {0, 6, 5}, {0, 6, 7}, {0, 3, 7}}), {-1, 0, -1}},
      {"touching it only", losa(0, 3, 0.0001f, 6, 5), {-1, 0, -1}},
      {"a grazing sun", losa(0, 3, 2, 6, 5), {0, -1, -1}},
      {"a sun under one hundredth", losa(0, 3, 2, 6, 5), {-0.009f, 0.7f, -0.7f}},
  };
  for (const Caso& c : casos) {
    NodoVedificio* otro = anade(c.caster, 8, c.que);
    EXPECT_EQ(escena->SombraSobreElemento(muro, otro, c.luz.data()), nullptr) << c.que;
  }
  // Just over the hundredth the wall receives the slab's shadow.
  const float luz[3] = {-0.011f, 0.7f, -0.7f};
  EXPECT_NE(escena->SombraSobreElemento(muro, nodo("a grazing sun"), luz), nullptr);
}

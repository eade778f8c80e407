// The manager's own plan geometry: polygons, vertex lists, placement and background plans.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/LeerBDL.h"
#include "libmanager/Colocacion.h"
#include "libmanager/Coordenadas.h"
#include "libmanager/Plano.h"
#include "libmanager/Poligono.h"
#include "libmanager/Vectores.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"

namespace {

using kalp::Coordenadas;
using kalp::Poligono;
namespace col = kalp::colocacion;

// Polygons of the process's polygon list, removed again with the fixture.
class ListaPoligonos : public ::testing::Test {
 protected:
  // The polygon list is one instance shared by the whole process, so a "SUELO" left behind by one
  // test would still be found by name in the next.
  void TearDown() override { bdPoligonos::DestruyeLista(bdPoligonos::DameInstancia()); }
  // The polygon is allocated here and handed to the list; neither the fixture nor the tests delete
  // it, so a returned pointer must not be used after TearDown.
  Poligono* Anade(const std::string& nombre, std::vector<std::array<float, 2>> v) {
    auto* p = new Poligono(nombre);
    p->PonVertices(v);
    bdPoligonos::DameInstancia()->AnadeHijo(p);
    return p;
  }
};

TEST(PoligonoKalp, ReadsVerticesAndWritesBlockOnlyWhenWellDefined) {
  LeerBDL lector = LeerBDL::DesdeTexto("\"P1\" = POLYGON\n V1 =( 0, 0 )\n V2 =( 4.5, 0 )\n V3 =( 4.5, 3 )\n ..\n");
  Poligono p("P1");
  p.LeeBDL(lector);
  // The same property is read through the int and the string overload, and both must report the
  // three vertices of the block.
  int n = 0;
  p.DamePropiedad("Numero puntos", n);
  EXPECT_EQ(n, 3);
  std::string t;
  p.DamePropiedad("Numero puntos", t);
  EXPECT_EQ(t, "3");
  EXPECT_EQ(p.DameTipo(), 9);

  // The recorder starts before the first write, so the empty check covers P1 and the single
  // message counted further down can only come from P2.
  mensajes::SumideroGrabador s;
  std::ostringstream o;
  p.EscribeBDL(o);
  EXPECT_EQ(o.str(),
            "\"P1\" = POLYGON\n"
            "    V1   =( 0, 0 )\n"
            "    V2   =( 4.5, 0 )\n"
            "    V3   =( 4.5, 3 )\n"
            "    ..\n");
  EXPECT_TRUE(s.mensajes.empty());

  // Two vertices enclose no area: nothing at all is written, not even the header line, and the
  // message names the polygon.
  Poligono corto("P2");
  corto.PonVertices({{0, 0}, {1, 0}});
  std::ostringstream o2;
  corto.EscribeBDL(o2);
  EXPECT_EQ(o2.str(), "");
  ASSERT_EQ(s.mensajes.size(), 1u);
  EXPECT_NE(s.mensajes[0].texto.find("\"P2\" no está bien definido"), std::string::npos) << s.mensajes[0].texto;
}

TEST(CoordenadasKalp, AreaOfPlanarOutlinesMatchesClosedForms) {
  struct Caso {
    const char* que;
    std::vector<std::array<float, 3>> puntos;
    float area;
  };
  // Half the square root of 2, so 2r = 1.41421; the tilted side then measures sqrt(2 + 2) = 2 and
  // the square keeps its area of 4.
  const float r = std::sqrt(0.5f);
  const std::vector<Caso> casos = {
      {"rectangle 4 x 3 in plan", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, 12.0f},
      {"L shape 4x1 + 1x2", {{0, 0, 2}, {4, 0, 2}, {4, 1, 2}, {1, 1, 2}, {1, 3, 2}, {0, 3, 2}}, 6.0f},
      {"vertical wall 2 x 3 facing y", {{0, 0, 0}, {2, 0, 0}, {2, 0, 3}, {0, 0, 3}}, 6.0f},
      // A 2 x 2 square tilted 45 degrees about the x axis.
      {"tilted square", {{0, 0, 0}, {2, 0, 0}, {2, 2 * r, 2 * r}, {0, 2 * r, 2 * r}}, 4.0f},
      {"right triangle 3-4", {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}}, 6.0f},
  };
  for (const Caso& c : casos) {
    Coordenadas k;
    k.DimensionaPuntos(static_cast<int>(c.puntos.size()));
    // Points are indexed from 0 and assigned only after DimensionaPuntos has set their number.
    for (size_t i = 0; i < c.puntos.size(); ++i) k.AsignaPunto(int(i), c.puntos[i][0], c.puntos[i][1], c.puntos[i][2]);
    EXPECT_NEAR(k.DameArea(), c.area, 1e-4) << c.que;
    const auto& n = k.DameNormal();
    EXPECT_NEAR(kalp::Vectores::Modulo(n[0], n[1], n[2]), 1.0f, 1e-5) << c.que;
  }
  Coordenadas plano;
  // Point 0 is not assigned in this outline or in the collinear one; both count on it lying at the
  // origin after DimensionaPuntos.
  plano.DimensionaPuntos(4);
  plano.AsignaPunto(1, 1, 0, 0);
  plano.AsignaPunto(2, 1, 1, 0);
  plano.AsignaPunto(3, 0, 1, 0);
  // Called for its effect, not its result: the area calculation also sets the normal that
  // DameOrientacion and DameNormal read next.
  plano.DameArea();
  EXPECT_EQ(plano.DameOrientacion(), "Horizontal");
  const auto& n = plano.DameNormal();
  // The sign of the normal depends on the direction in which the outline is run, so only its size
  // along z is checked.
  EXPECT_NEAR(std::fabs(n[2]), 1.0f, 1e-6);

  // Collinear points make no plane: 0, and the earlier normal stays.
  Coordenadas recta;
  // The "0.0" expected at the end is the orientation of this normal, which has to outlast both the
  // dimensioning and the failed area.
  recta.PonNormal(0, 1, 0);
  recta.DimensionaPuntos(3);
  recta.AsignaPunto(1, 1, 1, 0);
  recta.AsignaPunto(2, 2, 2, 0);
  EXPECT_EQ(recta.DameArea(), 0.0f);
  EXPECT_EQ(recta.DameOrientacion(), "0.0");
}

TEST(CoordenadasKalp, OrientationFromNormal) {
  const float s = std::sqrt(0.5f);
  // The angle runs clockwise from +y: (1, 0) gives 90 and (-s, s) gives -45, written as 315. A
  // normal along z has no such angle and reads "Horizontal" whichever way it points.
  struct Caso {
    float x, y, z;
    const char* texto;
  } casos[] = {{0, 0, -1, "Horizontal"}, {0, 0, 1, "Horizontal"}, {-1, 0, 0, "270.0"}, {0, 1, 0, "0.0"},
               {1, 0, 0, "90.0"},        {0, -1, 0, "180.0"},     {s, s, 0, "45.0"},     {-s, s, 0, "315.0"}};
  for (const Caso& c : casos) {
    Coordenadas k;
    k.PonNormal(c.x, c.y, c.z);
    EXPECT_EQ(k.DameOrientacion(), c.texto) << c.x << "," << c.y << "," << c.z;
  }
}

TEST(VectoresKalp, DifferenceAndLength) {
  const float a[3] = {1, 2, 3}, b[3] = {4, 6, 15};
  float d[3];
  // The first argument is subtracted from the second: 4-1, 6-2 and 15-3 give (3, 4, 12), whose
  // length is sqrt(9 + 16 + 144) = 13.
  kalp::Vectores::Resta(a, b, d);
  EXPECT_EQ(d[0], 3);
  EXPECT_EQ(d[1], 4);
  EXPECT_EQ(d[2], 12);
  EXPECT_FLOAT_EQ(kalp::Vectores::Modulo(d[0], d[1], d[2]), 13.0f);
}

TEST_F(ListaPoligonos, SideOfPolygonByVertexReference) {
  Anade("SUELO", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  // Vn is the side from vertex n, counted from 1, to the next one, so V4 wraps round to the first
  // vertex. V0 names no vertex and yields the unit axis, still with success. A prefix before the
  // dash does not change the side.
  struct Caso {
    const char* ref;
    col::Punto2 a, b;
  } casos[] = {{"V0", {0, 0}, {1, 0}},      {"V1", {0, 0}, {10, 0}},       {"V2", {10, 0}, {10, 8}},
               {"V4", {0, 8}, {0, 0}},      {"PLNTA-V3", {10, 8}, {0, 8}}, {"ESPCO-V2", {10, 0}, {10, 8}}};
  mensajes::SumideroGrabador s;
  for (const Caso& c : casos) {
    // Starting values that no case expects, so an output left unwritten shows up as a failure.
    col::Punto2 a{-9, -9}, b{-9, -9};
    EXPECT_TRUE(col::DameLadoPoligono("SUELO", c.ref, a, b)) << c.ref;
    EXPECT_EQ(a, c.a) << c.ref;
    EXPECT_EQ(b, c.b) << c.ref;
  }
  EXPECT_TRUE(s.mensajes.empty());
  EXPECT_EQ(col::NumeroVertice("V12"), 12);
  EXPECT_EQ(col::NumeroVertice("PLNTA-V12"), 12);
  // Without digits the number is 0, the same as for V0.
  EXPECT_EQ(col::NumeroVertice("Vx"), 0);

  // A polygon that is not in the list: message 8, and the unit axis rather than garbage.
  col::Punto2 a{-9, -9}, b{-9, -9};
  EXPECT_FALSE(col::DameLadoPoligono("NADA", "V2", a, b));
  EXPECT_EQ(a, (col::Punto2{0, 0}));
  EXPECT_EQ(b, (col::Punto2{1, 0}));
  // This recorder was still empty after the loop, so the one message belongs to the failed lookup.
  ASSERT_EQ(s.mensajes.size(), 1u);
  EXPECT_NE(s.mensajes[0].texto.find("\"NADA\" que está utilizando aun no ha sido definido"), std::string::npos);
}

TEST_F(ListaPoligonos, PlanTransformTurnsClockwiseAndOntoTheSide) {
  const col::Punto2 o{0, 0}, e{1, 0};
  auto transforma = [&](col::Punto2 a, col::Punto2 b, float az, float x, float y, col::Punto2 p) {
    float io[3] = {p[0], p[1], 7.5f};
    // Input and output are the same array, so the transform must also work in place. The 1 is the
    // number of points and the 3 the floats from one point to the next.
    col::TransformaPuntos(a, b, o, e, az, x, y, 1, io, io, 3);
    EXPECT_EQ(io[2], 7.5f);  // the height is not touched
    return col::Punto2{io[0], io[1]};
  };
  auto cerca = [](col::Punto2 p, col::Punto2 q) { return std::fabs(p[0] - q[0]) < 1e-5 && std::fabs(p[1] - q[1]) < 1e-5; };
  // Azimuth 90: (1, 0) goes to (0, -1), then the origin is added.
  EXPECT_TRUE(cerca(transforma(o, e, 90, 5, 7, {1, 0}), {5, 6}));
  EXPECT_TRUE(cerca(transforma(o, e, 90, 0, 0, {0, 1}), {1, 0}));
  // No azimuth: the local x axis is turned onto the side and moved to its start.
  EXPECT_TRUE(cerca(transforma({0, 0}, {0, 1}, col::kSinValor, col::kSinValor, col::kSinValor, {1, 0}), {0, 1}));
  // The side is 4 long but the point moves only 1 along it: the side gives direction and start,
  // never a scale.
  EXPECT_TRUE(cerca(transforma({2, 3}, {2, 7}, col::kSinValor, col::kSinValor, col::kSinValor, {1, 0}), {2, 4}));
  EXPECT_TRUE(cerca(transforma({4, 0}, {0, 0}, col::kSinValor, col::kSinValor, col::kSinValor, {1, 0}), {3, 0}));
  // A distance of sqrt(2) along the diagonal towards (3, -3) is one unit in x and one in y.
  EXPECT_TRUE(cerca(transforma({0, 0}, {3, -3}, col::kSinValor, col::kSinValor, col::kSinValor, {std::sqrt(2.0f), 0}),
                    {1, -1}));

  // On a side of a listed polygon, in place.
  Anade("SUELO", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  // Two points of three floats. V2 runs from (10, 0) towards +y, so local x becomes +y and local y
  // becomes -x, into the polygon: (1, 0) goes to (10, 1) and (0, 1) to (9, 0).
  float pts[6] = {1, 0, 0, 0, 1, 0};
  EXPECT_TRUE(col::ColocaSobreLado("SUELO", "V2", col::kSinValor, col::kSinValor, col::kSinValor, 2, pts, pts, 3));
  EXPECT_TRUE(cerca({pts[0], pts[1]}, {10, 1}));
  EXPECT_TRUE(cerca({pts[3], pts[4]}, {9, 0}));
}

TEST(PlanoKalp, BlockOfBmpAndDxfPlans) {
  LeerBDL bmp = LeerBDL::DesdeTexto(
      "\"Fondo\" = PLANE\n PLANE_TYPE = BMP\n FILE = \"planta baja.bmp\"\n UNIT = 0.5\n X = 2\n Y = -1\n Z = 3\n ..\n");
  kalp::Plano p("Fondo");
  p.LeeBDL(bmp);
  EXPECT_EQ(p.DameTipo(), 32);
  EXPECT_EQ(p.esDXF, 0);
  EXPECT_EQ(p.fichero, "planta baja.bmp");
  EXPECT_EQ(p.estadoX, estadovalor::kLeido);
  // Reading a BMP plan does not make it the current plan; the DXF plan below does become it.
  EXPECT_EQ(kalp::Plano::DamePlanoActual(), nullptr);
  std::ostringstream o;
  p.EscribeBDL(o);
  // Plan numbers carry six decimals, unlike polygon vertices, and a BMP block has neither
  // ACADLAYER nor FIRST.
  EXPECT_EQ(o.str(),
            "\"Fondo\" = PLANE \n"
            "    PLANE_TYPE = BMP\n"
            "    FILE = \"planta baja.bmp\"\n"
            "    UNIT = 0.500000\n"
            "    X    = 2.000000\n"
            "    Y    = -1.000000\n"
            "    Z    = 3.000000\n"
            "      ..\n");

  LeerBDL dxf = LeerBDL::DesdeTexto(
      "\"Cad\" = PLANE\n PLANE_TYPE = DXF\n FILE = \"p.dxf\"\n UNIT = 1\n"
      " ACADLAYER = ( \"MUROS\", \"HUECOS\" )\n FIRST = TRUE\n ..\n");
  {
    // The plan lives in an inner scope so that its destructor has run before the last check of the
    // current plan.
    kalp::Plano d("Cad");
    d.LeeBDL(dxf);
    EXPECT_EQ(d.esDXF, 1);
    ASSERT_TRUE(d.capas);
    EXPECT_EQ(*d.capas, (ListaCadenas{"MUROS", "HUECOS"}));
    EXPECT_EQ(kalp::Plano::DamePlanoActual(), &d);
    std::ostringstream o2;
    d.EscribeBDL(o2);
    EXPECT_NE(o2.str().find("    PLANE_TYPE = DXF\n"), std::string::npos);
    // The block read gave no Z, yet a line with 0 is written; each layer name after the first
    // starts on a new line.
    EXPECT_NE(o2.str().find("    Z    = 0.000000\n    ACADLAYER = (\"MUROS\",\n\"HUECOS\")\n    FIRST = TRUE\n      ..\n"),
              std::string::npos)
        << o2.str();
  }
  // A destroyed plan is no longer the current one.
  EXPECT_EQ(kalp::Plano::DamePlanoActual(), nullptr);
}

}  // namespace

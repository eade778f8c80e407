/*
 * Checks a list of 3D points used as an outline: storage, area, normal and orientation text,
 * comparison, point searches in plan, boolean operations and drawing on a bitmap. For boolean
 * work, PreparaPoligonoBooleano first turns the points into grid integers at the current scale,
 * and Interseccion then combines two prepared outlines. The grid scale, the selection radius and
 * the decimal separator are shared by the process, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "model/AreaBooleana.h"
#include "model/Coordenadas.h"
#include "model/EscalaBooleana.h"
#include "model/MapaBits.h"
#include "model/RadioSeleccion.h"
#include "platform/Mensajes.h"

namespace {

// Resizing comes first because AsignaPunto ignores an index outside the list.
void llena(Coordenadas& c, const std::vector<Punto3D>& pts) {
  c.DimensionaPuntos(int(pts.size()));
  for (size_t i = 0; i < pts.size(); ++i) c.AsignaPunto(int(i), pts[i].x, pts[i].y, pts[i].z);
}

// Counter-clockwise seen from above, so its normal points to +z.
const std::vector<Punto3D> kCuadrado{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

// Stands in for a real bitmap: it keeps the last pen colour, brush colour and polygon it was given
// and ignores the line calls.
class MapaGrabador : public MapaBits {
 public:
  int DameAncho() const override { return 200; }
  int DameAlto() const override { return 100; }
  void PonColorPluma(uint32_t c) override { pluma = c; }
  void PonColorBrocha(uint32_t c) override { brocha = c; }
  void DibujaPoligono(const std::vector<std::pair<int, int>>& p) override { pixeles = p; }
  void PonAnchoPluma(int) override {}
  void PonPlumaDiscontinua(bool) override {}
  void MueveA(int, int) override {}
  void LineaA(int, int) override {}
  // The pen starts as a value other than black, so finding black later proves that the drawing set
  // it.
  uint32_t pluma = 0xFFFFFFFF, brocha = 0;
  std::vector<std::pair<int, int>> pixeles;
};

}  // namespace

TEST(Coordenadas, StorageAndResizing) {
  Coordenadas c;
  EXPECT_EQ(c.DameNumeroPuntos(), 0);
  llena(c, {{1, 2, 3}, {4, 5, 6}});
  float x, y, z;
  c.DamePunto(1, x, y, z);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 5);
  EXPECT_EQ(z, 6);
  EXPECT_EQ(c.DameZ(0), 3);
  EXPECT_EQ(c.DamePuntos().size(), 2u);
  // Indexes outside the list neither write nor read past its end.
  c.AsignaPunto(2, 9, 9, 9);
  c.AsignaPunto(-1, 9, 9, 9);
  EXPECT_EQ(c.DameX(2), 0.0f);
  EXPECT_EQ(c.DameY(-1), 0.0f);
  c.DimensionaPuntos(0);
  EXPECT_EQ(c.DameNumeroPuntos(), 0);
  // The mean height of an empty list is 0 instead of a division by zero.
  EXPECT_EQ(c.DameZMedia(), 0.0f);
  c.DimensionaPuntos(3);
  EXPECT_EQ(c.DameX(2), 0.0f);
}

TEST(Coordenadas, AreaNormalAndHorizontal) {
  Coordenadas ccw, cw;
  llena(ccw, kCuadrado);
  llena(cw, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  EXPECT_NEAR(ccw.DameArea(), 1.0, 1e-9);
  // The area is positive whichever way the outline runs; the direction shows only in the sign of
  // the normal.
  EXPECT_NEAR(cw.DameArea(), 1.0, 1e-9);
  const Punto3D* n = ccw.CalculaNormal();
  ASSERT_NE(n, nullptr);
  EXPECT_FLOAT_EQ(n->z, 1.0f);
  n = cw.CalculaNormal();
  ASSERT_NE(n, nullptr);
  EXPECT_FLOAT_EQ(n->z, -1.0f);
  EXPECT_EQ(ccw.DameOrientacion(), "Horizontal");
  EXPECT_EQ(cw.DameOrientacion(), "Horizontal");
}

TEST(Coordenadas, ShortListsHaveNoNormal) {
  Coordenadas c;
  EXPECT_EQ(c.DameOrientacion(), "");
  llena(c, {{0, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(c.DameArea(), 0.0);
  // With fewer than three points there is no normal at all, unlike the collinear case below, which
  // returns one with zero components. Both leave the orientation text empty.
  EXPECT_EQ(c.CalculaNormal(), nullptr);
  EXPECT_EQ(c.DameOrientacion(), "");
  // Exactly collinear points: the raw normal is zero and the area 0.
  llena(c, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_EQ(c.DameArea(), 0.0);
  ASSERT_NE(c.CalculaNormal(), nullptr);
  EXPECT_EQ(c.CalculaNormal()->x, 0.0f);
  EXPECT_EQ(c.DameOrientacion(), "");
}

TEST(Coordenadas, OrientationText) {
  // Angles start at +y and grow toward +x, so (1, 1) gives 45.0. A slant of 0.005 is atan(0.005) =
  // 0.29 degrees, shown as 0.3, and one of 0.0001 rounds to 0.0.
  struct Caso {
    Punto3D normal;
    const char* texto;
  } casos[] = {
      {{1, 0, 0}, "90.0"},     {{0, -1, 0}, "180.0"},   {{-1, 0, 0}, "270.0"},
      {{0.0001f, 1, 0}, "0.0"}, {{0.005f, 1, 0}, "0.3"}, {{-0.005f, -1, 0}, "179.7"},
      {{0, 1, 0}, "0.0"},      {{1, 1, 0}, "45.0"},      {{-1, -1, 0}, "225.0"},
  };
  for (const auto& caso : casos) {
    // An upright rectangle whose outline runs counter-clockwise about the wanted normal.
    const float l = std::sqrt(caso.normal.x * caso.normal.x + caso.normal.y * caso.normal.y);
    const float nx = caso.normal.x / l, ny = caso.normal.y / l;
    // Going along the base and then up turns about the normal: for n = (1, 0) the base runs along
    // (0, 1), and y x z = x.
    const float ux = -ny, uy = nx;  // base direction: z x n
    Coordenadas c;
    llena(c, {{0, 0, 0}, {ux, uy, 0}, {ux, uy, 1}, {0, 0, 1}});
    EXPECT_NEAR(c.DameArea(), 1.0, 1e-6);
    EXPECT_EQ(c.DameOrientacion(), caso.texto) << caso.normal.x << "," << caso.normal.y;
  }
  // The text is shown to the user: it takes the regional separator.
  Coordenadas c;
  llena(c, {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}});  // faces +x
  c.DameArea();
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EXPECT_EQ(c.DameOrientacion(), "90,0");
  ConfiguracionRegional::PonSeparadorDecimal('.');
  EXPECT_EQ(c.DameOrientacion(), "90.0");
}

TEST(Coordenadas, ReversalAndEquality) {
  Coordenadas a, rotada, invertida;
  llena(a, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}});
  Coordenadas casiIgual;
  // The last point is off by 0.0005 and still counts as equal; the 0.002 in the outline further
  // down does not.
  llena(casiIgual, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3.0005f, 0}});
  llena(rotada, {{4, 3, 0}, {0, 3, 0}, {0, 0, 0}, {4, 0, 0}});
  llena(invertida, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}});
  // Point 0 stays first and the others are reversed, so the order becomes 0, 3, 2, 1.
  invertida.InvierteSentido();
  EXPECT_EQ(invertida.DameX(0), 0.0f);
  EXPECT_EQ(invertida.DameY(1), 3.0f);  // old point 3
  EXPECT_EQ(invertida.DameX(3), 4.0f);  // old point 1
  EXPECT_TRUE(a.Iguales(casiIgual));
  EXPECT_TRUE(casiIgual.Iguales(a));
  // The same outline started at another vertex is another list.
  EXPECT_FALSE(a.Iguales(rotada));
  EXPECT_FALSE(a.Iguales(invertida));
  Coordenadas corta, vacia1, vacia2;
  llena(corta, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}});
  EXPECT_FALSE(a.Iguales(corta));
  // Two empty lists are not equal to each other.
  EXPECT_FALSE(vacia1.Iguales(vacia2));
  Coordenadas lejos;
  llena(lejos, {{0, 0, 0}, {4, 0, 0}, {4, 3.002f, 0}, {0, 3, 0}});
  EXPECT_FALSE(a.Iguales(lejos));
}

TEST(Coordenadas, NearestVertexUsesTheSelectionRadius) {
  Coordenadas c;
  // The points lie at height 5, but the search takes only x and y.
  llena(c, {{0, 0, 5}, {3, 0, 5}, {3, 0.3f, 5}});
  int i = 99;
  const Punto3D* p = c.BuscaVerticeCercano(3.1f, 0.1f, i);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(i, 1);  // the first in index order, though point 2 is closer
  EXPECT_EQ(c.BuscaPuntoCercano(3.1f, 0.1f), p);
  EXPECT_EQ(c.BuscaVerticeCercano(1.5f, 0, i), nullptr);
  // A failed search overwrites the index with -1.
  EXPECT_EQ(i, -1);
  RadioSeleccion::Pon(2.0);
  // (1.5, 0) is 1.5 from both point 0 and point 1, beyond the default radius but within 2. The
  // lower index wins.
  EXPECT_NE(c.BuscaVerticeCercano(1.5f, 0, i), nullptr);
  EXPECT_EQ(i, 0);
  RadioSeleccion::Restablece();
}

TEST(Coordenadas, PlanPointLocation) {
  Coordenadas c;
  // A raised, tilted outline: only x and y count.
  llena(c, {{0, 0, 1}, {4, 0, 2}, {4, 4, 3}, {0, 4, 2}});
  int lado = -5;
  // The result is 0 outside, 1 inside, 2 on a vertex and 3 on a side. On a vertex the side number
  // is left alone, which the starting -5 shows.
  EXPECT_EQ(c.LocalizaPunto(4, 4, lado), 2);
  EXPECT_EQ(lado, -5);
  EXPECT_EQ(c.PuntoSobreLado(4, 4), 2);
  EXPECT_EQ(c.ContienePunto(4, 4), 1);
  EXPECT_EQ(c.LocalizaPunto(4, 2, lado), 3);
  // Side 1 runs from point 1 to point 2, here along x = 4.
  EXPECT_EQ(lado, 1);
  // The boundary counts as inside for ContienePunto.
  EXPECT_EQ(c.ContienePunto(4, 2), 1);
  EXPECT_EQ(c.PuntoSobreLado(4, 2), 3);
  EXPECT_EQ(c.LocalizaPunto(2, 2, lado), 1);
  EXPECT_EQ(c.ContienePunto(2, 2), 1);
  EXPECT_EQ(c.LocalizaPunto(6, 2, lado), 0);
  EXPECT_EQ(c.ContienePunto(6, 2), 0);
}

TEST(Coordenadas, BooleanCopyTruncatesTowardZero) {
  EscalaBooleana::Restablece();
  Coordenadas c;
  llena(c, {{-0.00005f, 0.7f, 0}, {1, 1, 0}, {1.23456f, -2.5f, 0}});
  c.PreparaPoligonoBooleano();
  // The copy holds x and y in turn, without z. -0.5 becomes 0 and 12345.6 becomes 12345. 0.7f is
  // slightly under 0.7: a float product rounds to 7000, while a double one would be cut to 6999.
  const std::vector<int32_t> esperado{0, 7000, 10000, 10000, 12345, -25000};
  EXPECT_EQ(c.DameCopiaRejilla(), esperado);
  ASSERT_NE(c.DamePoligonoBooleano(), nullptr);
  // The contour is handed over counter-clockwise (this one ran clockwise).
  const auto& pieza = c.DamePoligonoBooleano()->DamePiezas().at(0);
  EXPECT_GT(AreaBooleana::AreaContorno(pieza.contornos.at(0)), 0);

  EscalaBooleana::Pon(1000.0f);
  c.PreparaPoligonoBooleano();
  // Entry 4 is the x of point 2: 1.23456 x 1000 = 1234.56, cut to 1234.
  EXPECT_EQ(c.DameCopiaRejilla()[4], 1234);
  EscalaBooleana::Restablece();

  c.DimensionaPuntos(0);
  // Preparing an empty list drops the polygon and the copy left from the previous call.
  c.PreparaPoligonoBooleano();
  EXPECT_EQ(c.DamePoligonoBooleano(), nullptr);
  EXPECT_TRUE(c.DameCopiaRejilla().empty());
}

TEST(Coordenadas, IntersectionOfOverlappingSquares) {
  EscalaBooleana::Restablece();
  Coordenadas a, b, lejos, sinPreparar;
  llena(a, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
  llena(b, {{2, 2, 0}, {2, 6, 0}, {6, 6, 0}, {6, 2, 0}});  // clockwise
  llena(lejos, {{10, 10, 0}, {11, 10, 0}, {11, 11, 0}});
  llena(sinPreparar, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
  a.PreparaPoligonoBooleano();
  b.PreparaPoligonoBooleano();
  lejos.PreparaPoligonoBooleano();
  auto r = a.Interseccion(b);
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->DameNumeroPiezas(), 1);
  // The squares share the area from (2, 2) to (4, 4), which is 4 square metres, even though one
  // runs clockwise.
  EXPECT_NEAR(r->DameAreaMetros(), 4.0, 1e-9);
  EXPECT_EQ(a.Interseccion(lejos), nullptr);
  // An outline that was never prepared gives null, just like one that lies apart.
  EXPECT_EQ(a.Interseccion(sinPreparar), nullptr);
}

TEST(Coordenadas, IntersectionBeyondTheGridRangeIsRefused) {
  EscalaBooleana::Restablece();
  mensajes::SumideroGrabador grabador;
  Coordenadas a, b;
  llena(a, {{0, 0, 0}, {60, 0, 0}, {60, 4, 0}, {0, 4, 0}});  // 60 m: grid 600000
  llena(b, {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}});
  a.PreparaPoligonoBooleano();
  b.PreparaPoligonoBooleano();
  EXPECT_EQ(a.Interseccion(b), nullptr);
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_EQ(grabador.mensajes[0].texto, "Las coordenadas suministradas son demasiado grandes");
  EXPECT_EQ(grabador.mensajes[0].titulo, "Error");
  // At the lowered scale the same outline is accepted.
  EscalaBooleana::Pon(1000.0f);
  // Both outlines are prepared again because their grid copies were made at the old scale. 60 m is
  // now 60000.
  a.PreparaPoligonoBooleano();
  b.PreparaPoligonoBooleano();
  auto r = a.Interseccion(b);
  ASSERT_NE(r, nullptr);
  // The triangle has legs of 2 m and lies wholly inside the other outline: 2 x 2 / 2 = 2.
  EXPECT_NEAR(r->DameAreaMetros(), 2.0, 1e-9);
  EXPECT_EQ(grabador.mensajes.size(), 1u);
  EscalaBooleana::Restablece();
}

TEST(Coordenadas, BitmapDrawingMapsDecimetresUpwards) {
  Coordenadas c;
  llena(c, {{1, 1, 0}, {3, 1, 0}, {3, 2.5f, 0}});
  MapaGrabador m;
  // The last arguments are x0 = 5, y0 = 0 and scale 2, on a bitmap 100 high. Point (1, 1) lands at
  // x = (10 - 5) x 2 + 1 = 11 and y = 100 - 10 x 2 - 1 = 79.
  c.DibujaEnMapaBits(m, 0xF0CAA6, 5.0, 0.0, 2.0);
  EXPECT_EQ(m.pluma, 0x000000u);
  EXPECT_EQ(m.brocha, 0xF0CAA6u);
  // x: (10 x - x0) * escala + 1; y: H - (10 y - y0) * escala - 1.
  const std::vector<std::pair<int, int>> esperado{{11, 79}, {51, 79}, {51, 49}};
  EXPECT_EQ(m.pixeles, esperado);
}

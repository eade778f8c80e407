/*
 * Exercises ListaPoligono, a list of polygons with a working floor and a current polygon: naming,
 * overlap checks, copying, removal, floor values and reading from text. The fixture resets the
 * child factory and registers the list before each test, and most polygons are added with nuevo,
 * which relies on a new polygon becoming the current one. The numbers in the names come from
 * counters that start again when a container is destroyed, so the names expected depend on the
 * order in which containers come and go.
 */
#include "model/ListaPoligono.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "platform/Mensajes.h"

namespace {

class ListaPoligonoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first and the registration after it, so each test begins with the same
    // types.
    FabricaHijos::reiniciaParaPruebas();
    ListaPoligono::Registra();
  }
  // Asking for a new name also adds a polygon and makes it current. The returned name is ignored
  // because it lacks the counter; the polygon is reached through DamePoligonoActual instead. An
  // empty vertex list gives a polygon without vertices.
  static Poligono* nuevo(ListaPoligono& l, const std::string& base,
                         std::initializer_list<std::pair<double, double>> v) {
    l.DameNombreHijoNuevo(base);
    Poligono* p = l.DamePoligonoActual();
    for (auto [x, y] : v) p->AnadeVertice(x, y);
    return p;
  }
  mensajes::SumideroGrabador sumidero_;
};

}  // namespace

TEST_F(ListaPoligonoTest, ANewListAnswersItsFloorsDefaults) {
  ListaPoligono l("L");
  // Not empty, so that the empty answer is seen to be written.
  std::string s = "x";
  l.DamePropiedad("Nombre", s);
  EXPECT_EQ(s, "");
  EXPECT_EQ(l.CompruebaPoligonos(), 0);
  EXPECT_EQ(l.DameObjetoVinculado(), nullptr);
  // Both start at -1, which shows that a property without a value of its own is answered with 0
  // and not left alone.
  int m = -1, otro = -1;
  l.DamePropiedad("Multiplicador", m);
  l.DamePropiedad("Numero puntos", otro);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(otro, 0);
  float cota = 0;
  l.DamePropiedad("Cota", cota);
  EXPECT_FLOAT_EQ(cota, 3.0f);  // the floor height, not its elevation
  std::ostringstream o;
  l.EscribeBDL(o);
  EXPECT_EQ(o.str(), "");
}

TEST_F(ListaPoligonoTest, NewPolygonsTakeTheirNamesFromTheCounter) {
  ListaPoligono l("L");
  EXPECT_EQ(l.CreaPoligono(), "L_Poligono001");
  std::string pol;
  l.DamePlantaTrabajo()->DamePropiedad("Poligono", pol);
  EXPECT_EQ(pol, "L_Poligono001");
  EXPECT_EQ(l.DamePoligonoActual()->DameNombre(), "L_Poligono001");
  // The caller and the working floor get the plain "P1", while the polygon is stored with the
  // counter added, as "P1002".
  EXPECT_EQ(l.DameNombreHijoNuevo("P1"), "P1");
  EXPECT_EQ(l.DamePoligonoActual()->DameNombre(), "P1002");
  l.DamePlantaTrabajo()->DamePropiedad("Poligono", pol);
  EXPECT_EQ(pol, "P1");
  ListaCadenas espacios;
  l.BuscaEspacio(espacios);
  EXPECT_EQ(espacios, (ListaCadenas{"EspacioL_Poligono001", "EspacioP1002"}));
}

TEST_F(ListaPoligonoTest, CheckFindsAVertexInsideAnotherPolygon) {
  struct Caso {
    const char* que;
    std::initializer_list<std::pair<double, double>> b;
    int esperado;
  };
  // The answer 2 means a vertex of one polygon strictly inside another. Sharing the corner (10,10)
  // or the whole side x = 10 does not count.
  const Caso casos[] = {
      {"overlap", {{5, 5}, {15, 5}, {15, 15}, {5, 15}}, 2},
      {"shared vertex", {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, 0},
      {"side by side", {{10, 0}, {20, 0}, {20, 10}, {10, 10}}, 0},
  };
  for (const Caso& c : casos) {
    // A new list for each case, so polygons of the previous one do not enter the check.
    ListaPoligono l("L");
    nuevo(l, "A", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    nuevo(l, "B", c.b);
    EXPECT_EQ(l.CompruebaPoligonos(), c.esperado) << c.que;
  }
  ListaPoligono l("L");
  nuevo(l, "A", {{5, 5}, {6, 5}, {6, 6}, {5, 6}});
  nuevo(l, "X", {{0, 0}, {10, 10}, {10, 0}, {0, 10}});  // crosses itself, current
  // The vertex (6,5) of A also lies inside the right-hand half of X, so the answer 1 shows that a
  // polygon crossing itself is reported ahead of an overlap.
  EXPECT_EQ(l.CompruebaPoligonos(), 1);
}

TEST_F(ListaPoligonoTest, CopyTakesTheStemsAndVerticesOfAnotherContainer) {
  ListaPoligono origen("O");
  nuevo(origen, "Z_Poligono", {{0, 0}, {4, 0}, {4, 3}});
  nuevo(origen, "Patio", {{1, 1}, {2, 1}, {2, 2}});
  // Origin names: Z_Poligono001 and Patio002. Emptying the list replaces its working
  // floor, and destroying a container starts the counters again.
  ListaPoligono l("L");
  l.CopiaListaDesde(&origen);
  ASSERT_EQ(l.NumeroHijos(), 2);
  // The stem of "Z_Poligono001" begins at its underscore; "Patio002" has none and is kept whole.
  // The counter then adds 001 and 002.
  EXPECT_EQ(l.DameHijo(0)->DameNombre(), "_Poligono001001");
  EXPECT_EQ(l.DameHijo(1)->DameNombre(), "Patio002002");
  auto* a = dynamic_cast<Poligono*>(l.DameHijo(0));
  ASSERT_EQ(a->DameNumeroVertices(), 3);
  EXPECT_DOUBLE_EQ(a->DameX(1), 4.0);
  EXPECT_EQ(l.DamePoligonoActual(), l.DameHijo(1));
}

TEST_F(ListaPoligonoTest, TakingPolygonsOut) {
  ListaPoligono l("L");
  nuevo(l, "A", {});
  nuevo(l, "B", {});
  nuevo(l, "C", {});
  // Emptying also puts a new working floor in place, named "Planta" and 3 high, so a pointer to
  // the earlier floor must not be kept.
  l.Vacia();
  EXPECT_EQ(l.NumeroHijos(), 0);
  EXPECT_EQ(l.DamePoligonoActual(), nullptr);
  EXPECT_EQ(l.DamePlantaTrabajo()->DameNombre(), "Planta");
  float h = 0;
  l.DamePlantaTrabajo()->DamePropiedad("AlturaPlanta", h);
  EXPECT_FLOAT_EQ(h, 3.0f);

  nuevo(l, "A", {});
  nuevo(l, "B", {});
  nuevo(l, "C", {});
  l.EliminaPoligonoActual();  // C: the first one left becomes current
  ASSERT_EQ(l.NumeroHijos(), 2);
  EXPECT_EQ(l.DamePoligonoActual(), l.DameHijo(0));
  // Removes A, after which B is current; the next call removes B and leaves none.
  l.EliminaPoligonoActual();
  l.EliminaPoligonoActual();
  EXPECT_EQ(l.DamePoligonoActual(), nullptr);
  l.EliminaPoligonoActual();  // nothing current: nothing happens
  EXPECT_EQ(l.NumeroHijos(), 0);
}

TEST_F(ListaPoligonoTest, FloorValuesPassThroughTheWorkingFloor) {
  ListaPoligono l("L");
  l.PonPropiedad("Nombre", "Planta baja");
  EXPECT_EQ(l.DamePlantaTrabajo()->DameNombre(), "Planta baja");
  l.PonPropiedad("Cota", "2.755");
  float cota = 0;
  l.DamePropiedad("Cota", cota);
  // The value is rounded to two decimals: 2.755 comes back as 2.76.
  EXPECT_NEAR(cota, 2.76f, 1e-5);
  Planta otra("Otra");
  otra.PonPropiedad("Multiplicador", "4");
  l.CopiaDesde(&otra);
  int m = 0;
  l.DamePropiedad("Multiplicador", m);
  EXPECT_EQ(m, 4);
  ListaPoligono espacio("E");
  l.CopiaDesde(&espacio);  // not a floor: nothing changes
  l.DamePropiedad("Multiplicador", m);
  // Had E been taken for a floor, its default multiplier of 1 would have replaced the 4.
  EXPECT_EQ(m, 4);
}

TEST_F(ListaPoligonoTest, ReadingFillsTheNewPolygonFromItsBlock) {
  ListaPoligono l("L");
  // The working floor's "Poligono" names the block to read, so it has to be set before LeeBDL.
  l.DamePlantaTrabajo()->PonPropiedad("Poligono", "P0");
  LeerBDL lector = LeerBDL::DesdeTexto(
      "\"P0\" = POLYGON\n   V1 = ( 0, 0 )\n   V2 = ( 5, 0 )\n   V3 = ( 5, 4 )\n   ..\n");
  l.LeeBDL(lector);
  ASSERT_EQ(l.NumeroHijos(), 1);
  ASSERT_NE(l.DamePoligonoActual(), nullptr);
  EXPECT_EQ(l.DamePoligonoActual()->DameNumeroVertices(), 3);
  double area = 0;
  l.DameAreaContorno(area);
  // The three vertices form a right triangle with sides 5 and 4: 5 * 4 / 2 = 10.
  EXPECT_NEAR(area, 10.0, 1e-9);

  ListaPoligono sin("S");
  sin.DamePlantaTrabajo()->PonPropiedad("Poligono", "Falta");
  LeerBDL vacio = LeerBDL::DesdeTexto("");
  sin.LeeBDL(vacio);
  // A name without a block still gives a polygon, but one with no vertices.
  ASSERT_EQ(sin.NumeroHijos(), 1);
  EXPECT_EQ(sin.DamePoligonoActual()->DameNumeroVertices(), 0);
}

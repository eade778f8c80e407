/*
 * Checks Poligono from its text block to its drawing: vertices are filled in through property
 * setters, changed or searched by the method under test, and read back as a table of points, a
 * written block or recorded pen strokes. The fixture releases the shared Defectos object around
 * each test, because the vertex search takes its radius from there. Message boxes are caught by a
 * recorder that can also hold queued answers, so tests that delete a vertex or give bad input
 * create it before they call the polygon. Sides are numbered from their first vertex, and the last
 * side closes the outline.
 */
#include "model/Poligono.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/Defectos.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "model/MapaBits.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"

namespace {

class PoligonoTest : public ::testing::Test {
 protected:
  // Releasing on both sides keeps a DEFECTOS block read by one test from changing the search
  // radius in the next, even when an earlier test has left an instance behind.
  void SetUp() override { Defectos::Libera(); }
  void TearDown() override { Defectos::Libera(); }
  // The count goes in first, so the indexed setters have vertices to write to. Coordinates pass
  // through float: 10.5 and 7.25 survive exactly, while 10.05 arrives slightly rounded, so exact
  // comparisons need values that float can hold.
  static void llena(Poligono& p, const std::vector<std::pair<double, double>>& xy) {
    p.PonPropiedad("nVertices", static_cast<int>(xy.size()));
    for (size_t i = 0; i < xy.size(); ++i) {
      p.PonVertices("X", static_cast<int>(i), static_cast<float>(xy[i].first));
      p.PonVertices("Y", static_cast<int>(i), static_cast<float>(xy[i].second));
    }
  }
  static std::vector<std::pair<double, double>> puntos(Poligono& p) {
    TablaVertices filas;
    p.DameVertices("Vertices", filas);
    return filas;
  }
  // An empty result means that the polygon wrote nothing at all, which is how an outline that is
  // too short shows up.
  static std::string escribe(Poligono& p) {
    std::ostringstream s;
    p.EscribeBDL(s);
    return s.str();
  }
};

// Side 0 is the bottom, side 1 the right edge at x = 10, side 2 the top, and side 3 closes from
// (0, 10) back to (0, 0). Expected side numbers in the tests below rely on this order.
const std::vector<std::pair<double, double>> kCuadrado{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// Records the canvas calls of a drawing.
class MapaGrabador : public MapaBits {
 public:
  int DameAncho() const override { return 400; }
  int DameAlto() const override { return 400; }
  void PonColorPluma(uint32_t c) override { pluma = c; }
  void PonColorBrocha(uint32_t c) override { brocha = c; }
  void DibujaPoligono(const std::vector<std::pair<int, int>>&) override {}
  void PonAnchoPluma(int a) override { ancho = a; }
  void PonPlumaDiscontinua(bool d) override { discontinua = d; }
  void MueveA(int x, int y) override { posicion = {x, y}; }
  // Each stroke keeps the pen as it was when the line was drawn, so later pen changes do not alter
  // earlier records. The end point becomes the new position, so a second call without MueveA
  // continues from there.
  void LineaA(int x, int y) override {
    lineas.push_back({posicion.first, posicion.second, x, y, ancho, pluma, discontinua});
    posicion = {x, y};
  }
  // LineaA fills this by position in a braced list, so the order of the members must match the
  // order there.
  struct Linea {
    int x1, y1, x2, y2, ancho;
    uint32_t color;
    bool discontinua;
  };
  std::vector<Linea> lineas;
  std::pair<int, int> posicion{0, 0};
  uint32_t pluma = 0, brocha = 0;
  int ancho = 1;
  bool discontinua = false;
};

}  // namespace

TEST_F(PoligonoTest, NewPolygon) {
  Poligono p("P01");
  EXPECT_EQ(p.DameTipo(), 9);
  EXPECT_EQ(p.DameNumeroVertices(), 0);
  EXPECT_EQ(p.ladoSeleccionado, -1);
  // Starting from 0 proves that the 3 comes from the getter and is not left over.
  char c = 0;
  p.DamePropiedad("Enfriamiento", c);
  EXPECT_EQ(c, 3);
  std::string t;
  p.DamePropiedad("Nombre", t);
  EXPECT_EQ(t, "P01");
  p.DamePropiedad("Numero puntos", t);
  EXPECT_EQ(t, "0");
  // A property name the polygon does not know must leave the caller's variable as it was, so
  // callers can preset a fallback.
  t = "sin tocar";
  p.DamePropiedad("Otra", t);
  EXPECT_EQ(t, "sin tocar");
}

TEST_F(PoligonoTest, WritesItsBlockAndReadsItBack) {
  Poligono p("P01_1");
  llena(p, {{0, 0}, {10.5, 0}, {10.5, 7.25}, {0, 7.25}});
  const std::string bloque = escribe(p);
  EXPECT_EQ(bloque,
            "\"P01_1\" = POLYGON\n"
            "    V1   =( 0, 0 )\n"
            "    V2   =( 10.5, 0 )\n"
            "    V3   =( 10.5, 7.25 )\n"
            "    V4   =( 0, 7.25 )\n"
            "    ..\n");

  Poligono q("P01_1");
  // Reading a block replaces the vertices but must not disturb the side selection, hence a value
  // other than the initial -1.
  q.ladoSeleccionado = 2;
  LeerBDL lector = LeerBDL::LeerBDLBloque(LeerBDL::DesdeTexto(bloque), "POLYGON", "\"P01_1\"");
  q.LeeBDL(lector);
  EXPECT_EQ(q.DameNumeroVertices(), 4);
  EXPECT_EQ(puntos(q), puntos(p));
  std::vector<std::uint8_t> visibles;
  q.DamePropiedadIndice("Visible", visibles);
  // The block carries no flags; reading it marks each of the four vertices as visible.
  EXPECT_EQ(visibles, (std::vector<std::uint8_t>{1, 1, 1, 1}));
  EXPECT_EQ(q.ladoSeleccionado, 2);
  EXPECT_EQ(escribe(q), bloque);

  // The numbers keep the "=(" in one column from V10 on.
  Poligono diez("D10");
  std::vector<std::pair<double, double>> circulo;
  // Steps of 0.6283 radians are about 36 degrees, so ten points go once round the unit circle. V9
  // is index 8, with cosine 0.3089, and V10 is index 9, with cosine 0.8089; these give the "0.30"
  // and "0.80" looked for below.
  for (int i = 0; i < 10; ++i) circulo.emplace_back(std::cos(i * 0.6283), std::sin(i * 0.6283));
  llena(diez, circulo);
  EXPECT_NE(escribe(diez).find("\n    V9   =( 0.30"), std::string::npos);
  EXPECT_NE(escribe(diez).find("\n    V10  =( 0.80"), std::string::npos);

  // Two vertices are no outline: nothing is written.
  Poligono corto("C");
  llena(corto, {{0, 0}, {1, 0}});
  EXPECT_EQ(escribe(corto), "");
}

TEST_F(PoligonoTest, TheLibraryLoadsAndWritesRealPolygons) {
  FabricaHijos::reiniciaParaPruebas();
  // Registration has to come before the load, since the test expects the list's children to be
  // Poligono objects. The factory is reset before and after, so the registration neither depends
  // on nor reaches other tests.
  Poligono::Registra();
  LeerBDL lector(std::string(SUITE_TEST_FIXTURES) + "/poligonos_repetidos.cte");
  bdPoligonos* l = bdPoligonos::DameInstancia();
  l->LeeBDL(lector);
  ASSERT_EQ(l->NumeroHijos(), 3);
  auto* segundo = dynamic_cast<Poligono*>(l->DameHijo(1));
  ASSERT_NE(segundo, nullptr);
  EXPECT_EQ(segundo->DameNumeroVertices(), 5);
  // Index 4 is the V5 line of the block: file numbers start at 1, indices at 0.
  EXPECT_EQ(segundo->DameX(4), -1.0);
  EXPECT_EQ(segundo->DameY(4), 3.0);
  std::ostringstream s;
  l->EscribeBDL(s);
  EXPECT_NE(s.str().find("\"A001\" = POLYGON\n    V1   =( 0, 0 )\n    V2   =( 7, 0 )\n    V3   =( 7, 7 )\n"
                         "    V4   =( 0, 7 )\n    V5   =( -1, 3 )\n    ..\n\"B\" = POLYGON\n"),
            std::string::npos);
  // A floor's CreaPoligono builds a polygon too.
  EXPECT_EQ(l->CreaPoligono(), "ListaPoligonos_1");
  EXPECT_NE(dynamic_cast<Poligono*>(l->BuscaPorNombre("ListaPoligonos_1")), nullptr);
  // The list is destroyed before the factory is reset, so no loaded polygon stays behind for a
  // later test.
  bdPoligonos::DestruyeLista(l);
  FabricaHijos::reiniciaParaPruebas();
}

TEST_F(PoligonoTest, AppendAndInsertKeepVerticesApart) {
  Poligono p("P");
  llena(p, {{0, 0}, {10, 0}, {10, 10}});
  // One flag is raised first; otherwise the all-zero result below would not show that appending
  // clears the flags.
  p.PonPropiedadIndice("Visible", 0, 1);
  p.AnadeVertice(10.15, 10);  // 0.15 m from a vertex
  EXPECT_EQ(p.DameNumeroVertices(), 3);
  // This point is 0.25 from (10, 10) and is accepted, while the one at 0.15 was dropped without a
  // change to the count.
  p.AnadeVertice(10, 10.25);
  ASSERT_EQ(p.DameNumeroVertices(), 4);
  EXPECT_EQ(puntos(p).back(), (std::pair<double, double>{10, 10.25}));
  std::vector<std::uint8_t> visibles;
  p.DamePropiedadIndice("Visible", visibles);
  EXPECT_EQ(visibles, (std::vector<std::uint8_t>{0, 0, 0, 0}));  // new storage, flags cleared

  // InsertaVertice places the new point after vertex i, so -1 puts it first and n - 1 puts it
  // last. With three vertices the accepted range is -1 to 2; 3 and -2 leave the outline alone.
  struct Caso {
    int i;
    std::vector<std::pair<double, double>> resultado;
  } casos[] = {
      {3, {{0, 0}, {10, 0}, {10, 10}}},                  // i = n: nothing
      {-2, {{0, 0}, {10, 0}, {10, 10}}},                 // below -1: nothing
      {-1, {{5, -5}, {0, 0}, {10, 0}, {10, 10}}},        // first
      {0, {{0, 0}, {5, -5}, {10, 0}, {10, 10}}},         // second
      {2, {{0, 0}, {10, 0}, {10, 10}, {5, -5}}},         // last
  };
  for (const Caso& c : casos) {
    // A new polygon for each case keeps one insertion from shifting the indices of the next.
    Poligono q("Q");
    llena(q, {{0, 0}, {10, 0}, {10, 10}});
    q.InsertaVertice(5, -5, c.i);
    EXPECT_EQ(puntos(q), c.resultado) << c.i;
  }
  Poligono q("Q");
  llena(q, {{0, 0}, {10, 0}, {10, 10}});
  // The distance to (0, 0) is about 0.141, so the insertion is refused although the index is
  // valid.
  q.InsertaVertice(0.1, 0.1, 0);  // within 0.2 of vertex 0
  EXPECT_EQ(q.DameNumeroVertices(), 3);
}

TEST_F(PoligonoTest, DeletingAVertexAsksFirst) {
  mensajes::SumideroGrabador sumidero;
  Poligono p("P");
  llena(p, kCuadrado);
  EXPECT_EQ(p.EliminaVerticeCercano(5, 5, 0.5), -1);  // none near: nothing asked
  EXPECT_TRUE(sumidero.mensajes.empty());

  // Queued answers are used up in order. After No, the call returns -1, as if no vertex had been
  // near, and the outline stays whole.
  sumidero.respuestas.push_back(mensajes::Respuesta::No);
  EXPECT_EQ(p.EliminaVerticeCercano(10.1, 0, 0.5), -1);
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_EQ(sumidero.mensajes[0].texto, "¿Está seguro de que desea eliminar el vértice?");
  EXPECT_EQ(sumidero.mensajes[0].titulo, "Confirmación");
  EXPECT_EQ(sumidero.mensajes[0].botones, mensajes::Botones::SiNo);
  EXPECT_EQ(puntos(p), kCuadrado);

  // No answer is queued from here on and the deletions still go through, so the recorder's reply
  // with an empty queue counts as a yes.
  p.lineasContorno = {0, 1, 0, 1};
  EXPECT_EQ(p.EliminaVerticeCercano(10.1, 0, 0.5), 1);
  EXPECT_EQ(puntos(p), (std::vector<std::pair<double, double>>{{0, 0}, {10, 10}, {0, 10}}));
  std::vector<std::uint8_t> lineas;
  p.DamePropiedadIndice("Lineas contorno", lineas);
  // The flags lose their last entry, not the one of the deleted vertex: {0, 1, 0, 1} becomes {0,
  // 1, 0}, whereas following the vertices would give {0, 0, 1}.
  EXPECT_EQ(lineas, (std::vector<std::uint8_t>{0, 1, 0}));  // kept by position

  // Deleting goes on below three vertices, down to none, and the flag arrays must shrink along
  // with the vertices to empty.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) p.EliminaVerticeCercano(x, y, 0.5);
  EXPECT_EQ(p.DameNumeroVertices(), 0);
  EXPECT_TRUE(p.vertices.empty());
  EXPECT_TRUE(p.visibles.empty());
  EXPECT_TRUE(p.lineasContorno.empty());
}

TEST_F(PoligonoTest, VertexSearches) {
  Poligono p("P");
  llena(p, kCuadrado);
  int i = 7;
  // The exact search allows 0.01: an offset of 0.01 finds vertex 2 and 0.011 does not. A miss
  // returns null and also sets the index to -1, so a stale index is not mistaken for a hit.
  EXPECT_NE(p.BuscaVerticeExacto(10.01, 10, i), nullptr);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(p.BuscaVerticeExacto(10.011, 10, i), nullptr);
  EXPECT_EQ(i, -1);

  // The point is about 0.42 from vertex 3, inside the default radius, while the 0.57 tried below
  // is outside it.
  Poligono::Vertice* v = p.BuscaVerticeCercano(0.3, 9.7);
  ASSERT_NE(v, nullptr);
  (*v)[0] = -1;  // the caller moves the vertex it found
  // The search returns a pointer into the polygon's own storage, so a write through it moves the
  // vertex without a setter.
  EXPECT_EQ(p.DameX(3), -1);
  EXPECT_EQ(p.BuscaVerticeCercano(10.4, 0.4), nullptr);  // 0.57 m away

  // The radius is the project's: a DEFECTOS block that widens it reaches the search.
  LeerBDL bloque = LeerBDL::DesdeTexto("\"Por Defecto\" = DEFECTOS\n   RadioSeleccion  =            0.6\n   ..\n");
  Defectos::DameInstancia()->LeeBDL(bloque);
  // The same point at 0.57 is now within the 0.6 just read, and the result is the stored vertex 1
  // itself. TearDown drops the widened radius again.
  EXPECT_EQ(p.BuscaVerticeCercano(10.4, 0.4), &p.vertices[1]);
}

TEST_F(PoligonoTest, SideNearAPoint) {
  Poligono p("T");
  llena(p, {{0, 0}, {10, 0}, {5, 10}});
  // Points off the middle of the slanted sides, along their normals.
  const double nx = 2 / std::sqrt(5.0), ny = 1 / std::sqrt(5.0);
  // Side 1 runs from (10, 0) to (5, 10) with its middle at (7.5, 5) and outward normal (nx, ny).
  // The closing side has its middle at (2.5, 5), and (nx, -ny) points into the triangle. Adding
  // 0.05 or 0.1 times the normal therefore gives points at exactly that distance, on either side
  // of the 0.08 limit.
  struct Caso {
    double x, y;
    int lado;
  } casos[] = {
      {5, 0.005, 0},                            // a level side keeps y within 0.01
      {5, 0.02, -1},
      {7.5 + 0.05 * nx, 5 + 0.05 * ny, 1},      // 0.05 from the second side
      {7.5 + 0.1 * nx, 5 + 0.1 * ny, -1},
      {2.5 + 0.05 * nx, 5 - 0.05 * ny, 2},      // the closing side: found within 0.08 like the others
      {2.5 + 0.1 * nx, 5 - 0.1 * ny, -1},
      {2.5 - 0.07 * nx, 5 + 0.07 * ny, 2},      // on its outer side too
  };
  for (const Caso& c : casos) EXPECT_EQ(p.BuscaLadoCercano(c.x, c.y), c.lado) << c.x << " " << c.y;

  Poligono r("R");
  llena(r, {{0, 0}, {10, 0}, {10.05, 10}, {0, 10}});  // side 1 almost parallel to y: 0.1 across it
  // At y = 5 this side lies at x = 10.025, so the point is 0.065 away. It must be found although
  // 10.09 is outside the side's own x range of 10 to 10.05; the next point, 0.095 away, is too
  // far.
  EXPECT_EQ(r.BuscaLadoCercano(10.09, 5), 1);
  EXPECT_EQ(r.BuscaLadoCercano(10.12, 5), -1);
  EXPECT_EQ(r.BuscaLadoCercano(10.08, 10.5), -1);  // beyond its end

  Poligono dos("D");
  llena(dos, {{0, 0}, {10, 0}});
  // The point lies right on the segment, yet fewer than three vertices have no sides to find.
  EXPECT_EQ(dos.BuscaLadoCercano(5, 0), -1);
}

TEST_F(PoligonoTest, SideUnderAPoint) {
  Poligono p("P");
  llena(p, kCuadrado);
  p.ladoSeleccionado = 9;
  // The result is a location code, not a side number: 3 means on a side, and the side itself goes
  // into ladoSeleccionado. Here 0.0064 is too far, so the code is 0 and the old selection of 9
  // stays.
  EXPECT_EQ(p.BuscaLadoPorDistancia(5, 0.08), 0);  // squared distance 0.0064
  EXPECT_EQ(p.ladoSeleccionado, 9);
  EXPECT_EQ(p.BuscaLadoPorDistancia(5, 10.05), 3);  // 0.0025
  EXPECT_EQ(p.ladoSeleccionado, 2);
  EXPECT_EQ(p.BuscaLadoPorDistancia(0.05, 5), 3);  // the closing side
  EXPECT_EQ(p.ladoSeleccionado, 3);

  // With four sides the last number is 3. Asking for 5 leaves -1, the "none selected" value of a
  // new polygon, and the getter reports the same.
  p.PonPropiedad("Contorno", 5);
  EXPECT_EQ(p.ladoSeleccionado, -1);
  int lado = 0;
  p.DamePropiedad("Contorno", lado);
  EXPECT_EQ(lado, -1);
}

TEST_F(PoligonoTest, PointLocation) {
  Poligono p("P");
  llena(p, kCuadrado);
  int lado = -5;
  // The codes are 0 outside, 1 inside, 2 on a vertex and 3 on a side. For code 3 the side number
  // comes back through the last argument, here 1 for the edge at x = 10.
  EXPECT_EQ(p.ContienePunto(5, 5, lado), 1);
  EXPECT_EQ(p.ContienePunto(15, 5, lado), 0);
  EXPECT_EQ(p.ContienePunto(10, 10, lado), 2);
  EXPECT_EQ(p.ContienePunto(10, 5, lado), 3);
  EXPECT_EQ(lado, 1);

  // The last argument asks for strictly inside: with true, points on a side or a vertex give 0;
  // with false, a point on a side counts as inside.
  EXPECT_EQ(p.EsInterior(5, 5, true), 1);
  EXPECT_EQ(p.EsInterior(10, 5, false), 1);
  EXPECT_EQ(p.EsInterior(10, 5, true), 0);
  EXPECT_EQ(p.EsInterior(0, 0, true), 0);
  EXPECT_EQ(p.EsInterior(11, 5, false), 0);

  p.ladoSeleccionado = 7;
  // Uses the same codes as ContienePunto, but reports the side through ladoSeleccionado and writes
  // it only for code 3.
  EXPECT_EQ(p.BuscaLadoSobrePunto(5, 5), 1);
  EXPECT_EQ(p.ladoSeleccionado, 7);  // not on a side: untouched
  EXPECT_EQ(p.BuscaLadoSobrePunto(5, 0), 3);
  EXPECT_EQ(p.ladoSeleccionado, 0);
  Poligono vacio("V");
  EXPECT_EQ(vacio.BuscaLadoSobrePunto(0, 0), 0);

  Poligono dos("D");
  llena(dos, {{0, 0}, {10, 0}});
  EXPECT_EQ(dos.EsInterior(5, 0, false), 0);

  // A click in a corridor 20 x 2 m: from its middle each long side spans over 162.5
  // degrees, and no side's band holds the point; the click is inside.
  Poligono pasillo("C");
  // From (10, 1) each long side spans 2 * atan(10), about 168.6 degrees, which is what makes the
  // middle of a long, thin outline a special case for locating a click.
  llena(pasillo, {{0, 0}, {20, 0}, {20, 2}, {0, 2}});
  ASSERT_EQ(pasillo.BuscaLadoSobrePunto(10, 1), 0);
  ASSERT_EQ(pasillo.EsInterior(10, 1, true), 0);
  struct Caso {
    double x, y;
    int codigo, lado;
  };
  // A click may miss a side by half a metre and still select it, as at (10, -0.5), but not by 1.5.
  // Inside, (10, 0.1) goes to side 0 while (10, 1) counts as interior.
  for (const Caso& c : {Caso{10, 1, 1, -1}, Caso{5, 1.2, 1, -1}, Caso{10, 0.1, 3, 0}, Caso{10, -0.5, 3, 0},
                        Caso{20.05, 1, 3, 1}, Caso{10, -1.5, 0, -1}, Caso{30, 1, 0, -1}, Caso{0, 0, 2, -1}}) {
    // The preset 99 shows that the side argument is written in each case, with -1 for any code but
    // 3, while the polygon's own selection is left alone.
    int lado = 99;
    pasillo.ladoSeleccionado = 7;
    EXPECT_EQ(pasillo.LocalizaClic(c.x, c.y, lado), c.codigo) << c.x << ", " << c.y;
    EXPECT_EQ(lado, c.lado) << c.x << ", " << c.y;
    EXPECT_EQ(pasillo.ladoSeleccionado, 7);
  }
  lado = 99;
  EXPECT_EQ(vacio.LocalizaClic(0, 0, lado), 0);
}

TEST_F(PoligonoTest, CrossingAndArea) {
  Poligono lazo("L");
  // Side 0, from (0, 0) to (10, 10), and side 2, from (10, 0) to (0, 10), cross at (5, 5); true
  // means that such a crossing exists.
  llena(lazo, {{0, 0}, {10, 10}, {10, 0}, {0, 10}});
  EXPECT_TRUE(lazo.CompruebaPoligono());
  Poligono p("P");
  llena(p, {{0, 0}, {10.5, 0}, {10.5, 7.25}, {0, 7.25}});
  EXPECT_FALSE(p.CompruebaPoligono());
  double area = 0;
  // The return value is a status, 0 here, and the area comes back through the argument: 10.5 *
  // 7.25 = 76.125.
  EXPECT_EQ(p.DameAreaContorno(area), 0);
  EXPECT_NEAR(area, 76.125, 1e-4);
  Poligono dos("D");
  llena(dos, {{0, 0}, {10, 10}});
  EXPECT_FALSE(dos.CompruebaPoligono());
}

TEST_F(PoligonoTest, VertexAccessAndCoordinateTexts) {
  mensajes::SumideroGrabador sumidero;
  Poligono p("P");
  llena(p, kCuadrado);
  double x = 7, y = 7;
  // Index 4 is one past the last vertex. The call reports it and sets both outputs to 0, replacing
  // the preset 7s.
  p.DameVertice(4, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_EQ(sumidero.mensajes[0].texto, "Se ha solicitado un vértice que no pertenece al poligono");
  EXPECT_EQ(sumidero.mensajes[0].titulo, "Error");
  p.DameVertice(2, x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 10);

  // The earlier error is cleared so that the final count covers the coordinate texts alone: one
  // message for "abc" and one for "2000000", each of which stores 0.
  sumidero.limpia();
  p.PonVerticeTexto("X", 1, "12.5");
  EXPECT_EQ(p.DameX(1), 12.5);
  EXPECT_TRUE(sumidero.mensajes.empty());
  p.PonVerticeTexto("Y", 1, "abc");
  EXPECT_EQ(p.DameY(1), 0);
  p.PonVerticeTexto("Y", 2, "2000000");
  EXPECT_EQ(p.DameY(2), 0);
  EXPECT_EQ(sumidero.mensajes.size(), 2u);
}

TEST_F(PoligonoTest, ACountBeyondTheStorageGetsRoom) {
  Poligono p("P");
  llena(p, {{1, 1}, {2, 2}});
  p.PonPropiedad("Numero puntos", "5");
  ASSERT_EQ(p.DameNumeroVertices(), 5);
  // Storage may be larger than the count, so loops over the polygon go by DameNumeroVertices and
  // not by the size of the vector. Old vertices keep their values and the added ones start at 0.
  ASSERT_GE(p.vertices.size(), 5u);
  EXPECT_EQ(p.DameX(1), 2);
  EXPECT_EQ(p.DameX(4), 0);
  std::vector<std::uint8_t> visibles;
  p.DamePropiedadIndice("Visible", visibles);
  EXPECT_EQ(visibles.size(), 5u);
  p.PonPropiedad("Numero puntos", "-3");  // refused
  EXPECT_EQ(p.DameNumeroVertices(), 5);
  p.PonPropiedad("Numero puntos", "3");
  EXPECT_EQ(p.DameNumeroVertices(), 3);
  int n = 0;
  p.DamePropiedad("Numero puntos", n);
  EXPECT_EQ(n, 3);
}

TEST_F(PoligonoTest, CopyTakesTheVerticesNotTheFlags) {
  Poligono a("A");
  llena(a, kCuadrado);
  // The raised flag on the source would show up in b if flags were copied. The target also starts
  // with fewer vertices, so the copy has to grow it.
  a.PonPropiedadIndice("Visible", 2, 1);
  Poligono b("B");
  llena(b, {{5, 5}, {6, 6}, {7, 5}});
  b.Copia(&a);
  EXPECT_EQ(puntos(b), kCuadrado);
  std::vector<std::uint8_t> visibles;
  b.DamePropiedadIndice("Visible", visibles);
  EXPECT_EQ(visibles, (std::vector<std::uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(b.nombre, "B");
}

TEST_F(PoligonoTest, DrawingPens) {
  Poligono p("P");
  llena(p, kCuadrado);
  // Set after the fill, with one entry per vertex. Only side 1 is marked, and its width of 2
  // overrides the width that the colour would give.
  p.lineasContorno = {0, 1, 0, 0};
  // Colour given, side width, mark width and colour.
  const std::tuple<uint32_t, bool, int, int, uint32_t> casos[] = {
      {255, false, 3, 8, 255},           {0xff0000, false, 3, 8, 255},      {0x808080, false, 3, 3, 0x808080},
      {0x00ff00, false, 1, 4, 0xff0000}, {0xff0000, true, 3, 8, 255},       {0x808080, true, 1, 3, 0x808080},
      {255, true, 1, 4, 0xff0000},
  };
  for (const auto& [color, resaltado, lado, marca, colorMarca] : casos) {
    // A new recorder for each case starts with width 1 and a solid pen, so the checks after the
    // loop show that the drawing puts both back.
    MapaGrabador m;
    if (resaltado)
      p.DibujaResaltado(m, color, 100, 300, 0.5);
    else
      p.Dibuja(m, color, 100, 300, 0.5);
    // Mark, then side, for each vertex, and the closing side: 4 marks and 4 sides.
    ASSERT_EQ(m.lineas.size(), 8u);
    // The numbers passed are the pixel position of the model's origin and the scale. With 0.5, 10
    // m cover 200 pixels, and y grows upward in the model but downward on the canvas, so (0, 10)
    // lands on pixel (100, 100).
    const int px[] = {100, 300, 300, 100}, py[] = {300, 300, 100, 100};
    for (int i = 0; i < 4; ++i) {
      const auto& mk = m.lineas[static_cast<size_t>(2 * i)];
      // A mark is a line that starts and ends on the same pixel; its pen width alone gives it a
      // size.
      EXPECT_EQ(std::tie(mk.x1, mk.y1, mk.x2, mk.y2), std::tie(px[i], py[i], px[i], py[i]));
      EXPECT_EQ(mk.ancho, marca);
      EXPECT_EQ(mk.color, colorMarca);
      const auto& s = m.lineas[static_cast<size_t>(2 * i + 1)];
      // The remainder takes side 3 from the last vertex back to vertex 0.
      const int j = (i + 1) % 4;
      EXPECT_EQ(std::tie(s.x1, s.y1, s.x2, s.y2), std::tie(px[i], py[i], px[j], py[j]));
      EXPECT_EQ(s.ancho, i == 1 ? 2 : lado);  // side 1 is a contour line
      EXPECT_EQ(s.color, color);
      EXPECT_EQ(s.discontinua, resaltado);
    }
    EXPECT_EQ(m.ancho, 1);
    EXPECT_FALSE(m.discontinua);
    if (resaltado) {
      EXPECT_EQ(m.brocha, 0xffffffu);
    }
  }
  // Pixels are truncated toward zero.
  Poligono q("Q");
  llena(q, {{0.37, -0.37}, {1, 0}, {1, 1}});
  MapaGrabador m;
  // With scale 1 a metre takes 10 pixels: x is 0.5 + 3.7 = 4.2 and y is 0.5 + 3.7 = 4.2, since the
  // model's y is negative. Both are cut to 4.
  q.Dibuja(m, 0, 0.5, 0.5, 1);
  EXPECT_EQ(std::tie(m.lineas[0].x1, m.lineas[0].y1), std::make_tuple(4, 4));
}

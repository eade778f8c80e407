/*
 * Checks how a space's outline is placed in the building and handed to the 3D scene. The first
 * tests call the placement helpers directly: a side reference is resolved to two points, and local
 * points are turned and shifted onto that side. The later ones set properties on a building, floor
 * and space, redraw, and read back the placed vertices and the recorded scene calls. A property
 * change shows up in the vertices after the next Dibuja3D, so each check follows a redraw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntornoEdificio.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"

using namespace pruebasedificio;

namespace {

using P = Espacio::PuntoPlano;

void esperaPunto(const P& p, float x, float y, const std::string& que) {
  EXPECT_NEAR(p.x, x, 1e-4) << que;
  EXPECT_NEAR(p.y, y, 1e-4) << que;
}

// Reads the placed vertex, with i counted from 0, so the expected values include the placement by
// floor and building.
void esperaPunto(const Espacio& s, int i, float x, float y, float z) {
  float px, py, pz;
  s.DamePunto(i, px, py, pz);
  EXPECT_NEAR(px, x, 1e-4) << "vertex " << i;
  EXPECT_NEAR(py, y, 1e-4) << "vertex " << i;
  EXPECT_NEAR(pz, z, 1e-4) << "vertex " << i;
}

// A building with one floor on the square (0,0)-(10,10) at elevation 3, and a space on
// the unit square.
struct Arbol {
  Edificio edificio{"Edificio"};
  PlantaDoble* planta;
  Espacio* espacio;
  Arbol() {
    Entorno::poligono("PlantaP", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Entorno::poligono("EspacioP", {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    planta = new PlantaDoble("Planta1");
    planta->textos["Poligono"] = "PlantaP";
    planta->reales["Z"] = 3.0f;
    edificio.AnadeHijo(planta);
    espacio = nuevoEspacio("Espacio1", "EspacioP");
  }
  // The space is attached but not drawn, so a test can still set properties or count scene calls
  // before the first build.
  Espacio* nuevoEspacio(const std::string& nombre, const std::string& poligono) {
    auto* s = new Espacio(nombre);
    s->PonPropiedad("Poligono", poligono);
    planta->AnadeHijo(s);
    return s;
  }
};

}  // namespace

TEST(EspacioColocacion, SideReferencesPickTheirVertices) {
  Entorno entorno("lados");
  Entorno::poligono("Cuadro", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  std::vector<std::pair<double, double>> doce;
  // Vertex i lies at (i, i*i), so its coordinates reveal which index was read. V12 must start at
  // (11,121) and close on (0,0); reading a single digit would give V1 instead.
  for (int i = 0; i < 12; ++i) doce.push_back({i, i * i});
  Entorno::poligono("Doce", doce);
  Espacio s("S");
  struct Caso {
    const char* poligono;
    const char* lado;
    float x0, y0, x1, y1;
  };
  // Vn runs from the n-th vertex, counted from 1, to the next, and the last side wraps round to
  // the first vertex. V0 stands for the reference axis from (0,0) to (1,0).
  const Caso casos[] = {
      {"Cuadro", "V0", 0, 0, 1, 0},       {"Cuadro", "V1", 0, 0, 10, 0},
      {"Cuadro", "V4", 0, 10, 0, 0},      {"Cuadro", "ESPCO-V4", 0, 10, 0, 0},
      {"Doce", "V12", 11, 121, 0, 0},     {"Doce", "ESPCO-V12", 11, 121, 0, 0},
      {"Doce", "ESPCO-V3", 2, 4, 3, 9},   {"Doce", "V10", 9, 81, 10, 100},
      // Outside the reader's contract: the reference axis, never unset points.
      {"Cuadro", "V7", 0, 0, 1, 0},       {"Cuadro", "ESPCO-V", 0, 0, 1, 0},
      {"Cuadro", "Vx", 0, 0, 1, 0},       {"Cuadro", "V", 0, 0, 1, 0},
  };
  for (const Caso& c : casos) {
    // Both points start at a value no case expects, so an output left unwritten fails the check.
    P inicio{-7, -7}, fin{-7, -7};
    s.DameLadoPoligono(c.poligono, c.lado, inicio, fin);
    esperaPunto(inicio, c.x0, c.y0, std::string(c.lado) + " start");
    esperaPunto(fin, c.x1, c.y1, std::string(c.lado) + " end");
  }
  // References outside the range fall back on the axis silently; a missing polygon, tested next,
  // does report a message.
  EXPECT_TRUE(entorno.grabador.mensajes.empty());

  P inicio{-7, -7}, fin{-7, -7};
  s.DameLadoPoligono("Falta", "V1", inicio, fin);
  ASSERT_EQ(entorno.grabador.mensajes.size(), 1u);
  EXPECT_NE(entorno.grabador.mensajes[0].texto.find("Falta"), std::string::npos);
  esperaPunto(inicio, 0, 0, "missing polygon start");
  esperaPunto(fin, 1, 0, "missing polygon end");
}

TEST(EspacioColocacion, RotationAndTranslation) {
  Entorno entorno("gira");
  Espacio s("S");
  const P eje0{0, 0}, eje1{1, 0};
  std::vector<P> puntos{{1, 0}, {0, 1}};

  // Angle taken from the side: local x along the side, local y to its left.
  std::vector<P> salida(2);
  // The side points north from (2,2). Local (1,0) becomes (0,1) and lands on (2,3); local (0,1)
  // becomes (-1,0) and lands on (1,2).
  s.GiraYTraslada({2, 2}, {2, 5}, eje0, eje1, 2e8f, -1e10f, -1e10f, 2, salida.data(), puntos.data());
  esperaPunto(salida[0], 2, 3, "(1,0) on a north side");
  esperaPunto(salida[1], 1, 2, "(0,1) on a north side");

  // An explicit angle turns clockwise.
  s.GiraYTraslada(eje0, eje1, eje0, eje1, 90.0f, 0, 0, 2, salida.data(), puntos.data());
  esperaPunto(salida[0], 0, -1, "90 degrees");
  esperaPunto(salida[1], 1, 0, "90 degrees");

  // With angle 0 the points are just moved by (10,20), so (1,0) goes to (11,20).
  s.ColocaPuntos(eje0, eje1, 0.0f, 10, 20, 2, salida.data(), puntos.data());
  esperaPunto(salida[0], 11, 20, "shift only");
  esperaPunto(salida[1], 10, 21, "shift only");

  // A null side has the direction 3*pi/2: a quarter turn from the axis.
  s.GiraYTraslada({3, 3}, {3, 3}, eje0, eje1, -2e8f, 0, 0, 1, salida.data(), puntos.data());
  esperaPunto(salida[0], 0, -1, "null side");

  // The output may be the input.
  s.ColocaPuntos(eje0, eje1, 180.0f, -1e10f, 5, 2, puntos.data(), puntos.data());
  // (1,0) turned by 180 degrees is (-1,0), then y moves up by 5. Both coordinates of a point must
  // be read before either is written, or the second would be computed from an overwritten value.
  esperaPunto(puntos[0], -1, 5, "in place");
  esperaPunto(puntos[1], 0, 4, "in place");

  Entorno::poligono("Lado", {{2, 2}, {2, 5}, {0, 5}});
  std::vector<P> local{{1, 0}};
  // Names the polygon and side instead of passing two points. V1 of Lado is the north side used
  // first in this test, so the result is the same (2,3).
  s.ColocaPuntosEnLado("Lado", "V1", 2e8f, -1e10f, -1e10f, 1, salida.data(), local.data());
  esperaPunto(salida[0], 2, 3, "on side V1");
}

TEST(EspacioContorno, PlacementWithoutOrigin) {
  Entorno entorno("sinorigen");
  Arbol a;
  a.planta->reales["X"] = 100.0f;  // a floor's placement applies only to spaces on a vertex
  a.planta->reales["Azimuth"] = 30.0f;
  Espacio& s = *a.espacio;
  s.Dibuja3D();
  ASSERT_EQ(s.DameNumeroPuntos(), 4);
  esperaPunto(s, 1, 1, 0, 3);
  esperaPunto(s, 2, 1, 1, 3);
  EXPECT_NEAR(s.DameSuperficie(), 1.0, 1e-6);

  // Azimuth turns clockwise about the space's own origin: (1,0) goes to (0,-1), while the level
  // stays at 3.
  s.PonPropiedad("Azimuth", std::string("90"));
  s.Dibuja3D();
  esperaPunto(s, 1, 0, -1, 3);

  s.PonPropiedad("Azimuth", std::string("0"));
  s.PonPropiedad("X", std::string("5"));
  s.PonPropiedad("Y", std::string("2"));
  s.PonPropiedad("Z", std::string("0.5"));
  s.Dibuja3D();
  // The space's Z is added to the floor's level: 3 + 0.5 = 3.5.
  esperaPunto(s, 0, 5, 2, 3.5f);
  esperaPunto(s, 1, 6, 2, 3.5f);

  // The building's angle is applied before its reference shift. Vertex 1 goes from (1,0) to (0,-1)
  // and then to (100,-1); shifting first would swing the 100 m round as well.
  a.edificio.PonPropiedad("Building", 90.0f);
  a.edificio.xRef = 100.0f;
  s.PonPropiedad("X", std::string("0"));
  s.PonPropiedad("Y", std::string("0"));
  s.Dibuja3D();
  esperaPunto(s, 1, 100, -1, 3.5f);
}

TEST(EspacioContorno, PlacementOnAFloorVertex) {
  Entorno entorno("conorigen");
  Arbol a;
  Espacio& s = *a.espacio;
  s.PonPropiedad("Origen", std::string("PLNTA-V2"));
  s.Dibuja3D();
  esperaPunto(s, 1, 10, 1, 3);  // local x along (10,0)-(10,10)
  esperaPunto(s, 2, 9, 1, 3);

  // Then the floor's azimuth and offsets.
  a.planta->reales["Azimuth"] = 90.0f;
  a.planta->reales["X"] = 7.0f;
  a.planta->reales["Y"] = -2.0f;
  s.Dibuja3D();
  // The floor turns the point already placed on its side: (10,1) becomes (1,-10), and the offsets
  // 7 and -2 then give (8,-12).
  esperaPunto(s, 1, 1 + 7, -10 - 2, 3);

  // clear() drops the level along with the azimuth and offsets, so Z has to be set again.
  a.planta->reales.clear();
  a.planta->reales["Z"] = 3.0f;
  // All three give the plain position, since the floor's first side starts at (0,0) and runs along
  // x.
  for (const char* origen : {"FLOOR-SPACE", "PLNTA-SPACE", "PLNTA-V1"}) {
    s.PonPropiedad("Origen", std::string(origen));
    s.Dibuja3D();
    esperaPunto(s, 1, 1, 0, 3);
    esperaPunto(s, 2, 1, 1, 3);
  }
  s.PonPropiedad("Origen", std::string("PLNTA-V4"));
  s.Dibuja3D();
  esperaPunto(s, 1, 0, 9, 3);  // side from (0,10) running south

  // A vertex number in two digits, beyond this floor: placed on the axis.
  s.PonPropiedad("Origen", std::string("PLNTA-V12"));
  s.Dibuja3D();
  esperaPunto(s, 1, 1, 0, 3);
}

TEST(EspacioContorno, SingleVertexMissingPolygonAndEmptyPolygon) {
  Entorno entorno("casos");
  EscenaGrabadora escena;
  Arbol a;
  // With the floor at 0, the level of 2 expected further down comes from the space's own Z alone.
  a.planta->reales["Z"] = 0.0f;
  Espacio& s = *a.espacio;
  s.Dibuja3D();
  const auto llamadas = escena.llamadas.size();

  s.PonPropiedad("Poligono", std::string("NoExiste"));
  s.Dibuja3D();  // keeps its outline and scene element
  EXPECT_EQ(s.DameNumeroPuntos(), 4);
  EXPECT_EQ(escena.llamadas.size(), llamadas);

  Entorno::poligono("Uno", {{4, 5}});
  s.PonPropiedad("Poligono", std::string("Uno"));
  s.PonPropiedad("Z", std::string("2"));
  s.PonPropiedad("Azimuth", std::string("90"));
  s.PonPropiedad("X", std::string("30"));
  s.Dibuja3D();
  ASSERT_EQ(s.DameNumeroPuntos(), 1);
  // A lone vertex keeps its plan position: neither the azimuth of 90 nor the X of 30 moves it, and
  // just Z is applied.
  esperaPunto(s, 0, 4, 5, 2);

  Entorno::poligono("Vacio", {});
  s.PonPropiedad("Poligono", std::string("Vacio"));
  const auto antes = escena.llamadas.size();
  s.Dibuja3D();
  EXPECT_EQ(s.DameNumeroPuntos(), 0);
  // An empty polygon clears the outline without a scene call, not even one to remove the element.
  EXPECT_EQ(escena.llamadas.size(), antes);
}

TEST(EspacioContorno, FirstBuildAddsLaterBuildsUpdate) {
  Entorno entorno("escena");
  EscenaGrabadora escena;
  Arbol a;
  Espacio& s = *a.espacio;
  s.Dibuja3D();
  s.Dibuja3D();
  ASSERT_EQ(escena.llamadas.size(), 2u);
  const LlamadaEscena& alta = escena.llamadas[0];
  EXPECT_EQ(alta.operacion, "Anade");
  // The same code on both calls lets the scene find the element again: the second draw updates it
  // instead of adding a duplicate.
  EXPECT_EQ(alta.codigo, s.identificador3D);
  EXPECT_EQ(alta.tipo, 2);
  EXPECT_EQ(alta.planta, "Planta1");
  EXPECT_EQ(alta.espacio, "Espacio1");
  EXPECT_EQ(alta.elemento, "Espacio1");
  EXPECT_EQ(alta.texto, "NULL");
  EXPECT_EQ(alta.propietario, &s);
  EXPECT_EQ(alta.puntos.size(), 4u);
  EXPECT_EQ(escena.llamadas[1].operacion, "Actualiza");
  EXPECT_EQ(escena.llamadas[1].codigo, s.identificador3D);

  // Removing the element also makes the space forget that it was drawn, so the next draw adds it
  // again; an update would refer to an element that is gone.
  s.Borra3D();
  EXPECT_EQ(escena.cuenta("Elimina", s.identificador3D), 1);
  s.Dibuja3D();
  EXPECT_EQ(escena.llamadas.back().operacion, "Anade");
  // The Boolean copy follows the outline.
  ASSERT_NE(s.DameCoordenadas().DamePoligonoBooleano(), nullptr);
}

TEST(EspacioContorno, FarVertexSwitchesTheGridScaleOnceAndRedrawsTheBuilding) {
  Entorno entorno("escala");
  EscenaGrabadora escena;
  Arbol a;
  Espacio& cerca = *a.espacio;
  cerca.Dibuja3D();
  Entorno::poligono("Lejos", {{0, 0}, {60, 0}, {60, 1}});
  Espacio* lejos = a.nuevoEspacio("Lejos1", "Lejos");
  // Creating the space does not touch the scale. The switch comes with drawing its vertices at 60
  // m.
  ASSERT_EQ(EscalaBooleana::Dame(), 10000.0f);
  lejos->Dibuja3D();
  EXPECT_EQ(EscalaBooleana::Dame(), 1000.0f);
  // Outlines drawn earlier hold Boolean copies at the old scale, so the nearby space must be
  // redrawn too, although nothing about it changed.
  EXPECT_EQ(escena.cuenta("Actualiza", cerca.identificador3D), 1);  // one building redraw

  Espacio* otro = a.nuevoEspacio("Lejos2", "Lejos");
  otro->Dibuja3D();
  EXPECT_EQ(escena.cuenta("Actualiza", cerca.identificador3D), 1);  // no second switch
  EXPECT_EQ(EscalaBooleana::Dame(), 1000.0f);
}

// The same placement and clean-up with the floor class itself rather than its stand-in.
TEST(EspacioContorno, OnTheRealFloor) {
  Entorno entorno("plantareal");
  Entorno::poligono("PlantaP", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  Entorno::poligono("EspacioP", {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  Edificio edificio("Edificio");
  auto* planta = new Planta("Planta1");
  planta->PonPropiedad("Poligono", std::string("PlantaP"));
  planta->PonPropiedad("Z", std::string("3"));
  planta->PonPropiedad("X", std::string("5"));
  planta->PonPropiedad("Condición operación", std::string("Intensidad Media - 16h"));
  edificio.AnadeHijo(planta);
  auto* s = new Espacio("Espacio1");
  s->PonPropiedad("Poligono", std::string("EspacioP"));
  s->PonPropiedad("Origen", std::string("PLNTA-V2"));
  planta->AnadeHijo(s);

  s->Dibuja3D();
  // On the side from (10,0) to (10,10), vertex 1 lands on (10,1); the floor's X of 5 moves it to
  // (15,1).
  esperaPunto(*s, 1, 15, 1, 3);
  std::string condicion;
  s->DamePropiedad("CondicionesOperacionales", condicion);
  // The test sets no condition on the space itself, so this value comes from the floor.
  EXPECT_EQ(condicion, "Intensidad Media - 16h");
  EXPECT_EQ(edificio.CuentaUsosPoligono("EspacioP"), 1);
  EXPECT_EQ(edificio.CuentaUsosPoligono("PlantaP"), 1);

  // Cleaning the building also removes the polygons its elements used, not just the elements.
  edificio.Limpia();
  EXPECT_EQ(edificio.NumeroHijos(), 0);
  EXPECT_FALSE(Entorno::hayPoligono("EspacioP"));
  EXPECT_FALSE(Entorno::hayPoligono("PlantaP"));
}

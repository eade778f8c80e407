/*
 * Checks how a building description text becomes the geometry, zones, conditions and files held by
 * Edificio. Most tests join small text blocks made by the helpers below, hand them to Obra, call
 * construye() and then read the fields of the Edificio it returns. The placement tests call the
 * geometry functions directly with points, and some set the wall fields by hand first.
 * Descriptions with a fault are expected to end the run with 3 and a given message. Spaces belong
 * to the floor before them in the text, and walls to the space before them, so the order of the
 * blocks matters.
 */
#include "FicherosPrueba.h"
#include "engine/Edificio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ObraPrueba.h"
#include "TerminaMotor.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesSistemas.h"
#include "engine/Directorios.h"
#include "engine/Domain.h"
#include "engine/EntornoMotor.h"
#include "engine/Excitacion.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/PLinea.h"
#include "engine/PoliArea.h"
#include "engine/Recinto.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/Zona.h"
#include "engine/ZonalZone.h"

namespace fs = std::filesystem;
using namespace motor;

namespace {

struct Plano {
  float x, y;
};

// Vertices are numbered from V1, so v[0] is V1 and a LOCATION of FLOOR-V3 refers to v[2]. The
// number of points is not checked here, which lets a test write a polygon of one vertex.
std::string poligono(const std::string& nombre, const std::vector<Plano>& v) {
  std::string t = "\"" + nombre + "\" = POLYGON\r\n";
  for (size_t i = 0; i < v.size(); ++i) {
    std::ostringstream s;
    s << "   V" << i + 1 << " = ( " << v[i].x << ", " << v[i].y << " )\r\n";
    t += s.str();
  }
  return t + "   ..\r\n";
}

using pruebas::objeto;

// Both names are written without quotes on purpose: the quoted spelling is not matched. A space
// that is not multiplied and lacks either key ends the run, so tests about something else add this
// text.
const std::string kSinCondiciones =
    "   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\r\n";

// A 10 x 8 floor polygon, a 4 x 3 space polygon.
const std::string kPoligonos = poligono("PF", {{0, 0}, {10, 0}, {10, 8}, {0, 8}}) +
                               poligono("PS", {{0, 0}, {4, 0}, {4, 3}, {0, 3}});

// The extra keys go last and each must bring its own line ending. HEIGHT is already set to 2.5, so
// a test that needs a space without a height has to write its SPACE block with objeto instead.
std::string espacio(const std::string& nombre, const std::string& claves) {
  return objeto(nombre, "SPACE", "   POLYGON = \"PS\"\r\n   HEIGHT = 2.5\r\n" + kSinCondiciones + claves);
}

// The description of these tests: 24 hours of a reference building.
struct Obra : pruebas::ObraPrueba {
  // The two header keys come before the text of the test, so even an empty text gives a building
  // that can be constructed, with no floors or spaces. The 24 hours set the length of the series
  // checked further down.
  explicit Obra(const std::string& texto)
      : ObraPrueba("Edificio", std::string("NUM-HORAS = 24\r\nBUILDING-TYPE = REFERENCIA\r\n") + texto) {}
};

// The size is asserted first because the loop indexes both vectors. A failed ASSERT leaves only
// this helper, and the calling test goes on. Order counts: the same outline started at another
// vertex fails. The tolerance takes up the float rounding of the turns.
void esperaPuntos(const std::vector<Punto>& obtenidos, const std::vector<Punto>& esperados) {
  ASSERT_EQ(obtenidos.size(), esperados.size());
  for (size_t i = 0; i < esperados.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(obtenidos[i].x, esperados[i].x, 1e-4);
    EXPECT_NEAR(obtenidos[i].y, esperados[i].y, 1e-4);
    EXPECT_NEAR(obtenidos[i].z, esperados[i].z, 1e-4);
  }
}

// Copies the points of the first contour, in stored order, so the result can be compared after the
// face itself has been replaced.
std::vector<Punto> vertices(const PoliArea& p) {
  std::vector<Punto> v;
  const PLinea* c = p.DameContorno(0);
  for (int i = 0; i < c->NumeroVertices(); ++i) v.push_back(*c->DameVertice(i));
  return v;
}

using prueba::lee;

// Stands for a value that was not given, both as an argument to the placement functions and as the
// expected content of a field whose key is absent. Zero would not do, since it is a valid
// coordinate or angle.
constexpr float N = Edificio::kNoDado;

}  // namespace

TEST(EdificioColocacion, TurnsAndMovesPointsOntoTheirReference) {
  // Points are turned first and moved afterwards. In the third row P-Q points along +y, so (1, 0)
  // becomes (0, 1) and lands on (2, 4): the length of P-Q, 2, does not scale it. In the fourth,
  // (1, 1) is moved by the given X of 10 and by P.y of 3, giving (11, 4). The z coordinate passes
  // through unchanged.
  struct Caso {
    const char* que;
    Punto P, Q;
    float azimut, x, y;
    Punto entrada, esperado;
  } casos[] = {
      {"reference (0,0)-(1,0), nothing given", {0, 0, 0}, {1, 0, 0}, N, N, N, {3, 4, 1}, {3, 4, 1}},
      {"azimuth 90 turns clockwise", {0, 0, 0}, {1, 0, 0}, 90, N, N, {1, 0, 5}, {0, -1, 5}},
      {"local x axis along P-Q", {2, 3, 0}, {2, 5, 0}, N, N, N, {1, 0, 0}, {2, 4, 0}},
      {"given X replaces P.x, P.y still added", {2, 3, 0}, {3, 3, 0}, N, 10, N, {1, 1, 0}, {11, 4, 0}},
      {"an azimuth beyond 1e8 counts as not given", {0, 0, 0}, {0, 1, 0}, 2e8f, N, N, {1, 0, 0}, {0, 1, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::vector<Punto> p{c.entrada};
    // Input and output are the same array, as in the other placement calls here, so a point must
    // be read whole before its result is written.
    Edificio::ColocaSobreReferencia(c.P, c.Q, c.azimut, c.x, c.y, 1, p.data(), p.data());
    esperaPuntos(p, {c.esperado});
  }
}

TEST(EdificioColocacion, BottomFacesAreTheMirrorOfAnyOther) {
  const std::vector<Punto> p{{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}};
  const std::vector<Punto> inversa(p.rbegin(), p.rend());
  std::unique_ptr<PoliArea> a, b;
  // The first face keeps the order of the points and the second reverses it, except for BOTTOM,
  // where they change places. The order decides which way a face looks. Both pointers are filled
  // again by the second call, so nothing from the TOP pair may be kept past it.
  Edificio::CreaCaras("TOP", 4, p.data(), a, b);
  esperaPuntos(vertices(*a), p);
  esperaPuntos(vertices(*b), inversa);
  EXPECT_NEAR(a->Area(), 6.0f, 1e-5);
  Edificio::CreaCaras("BOTTOM", 4, p.data(), a, b);
  esperaPuntos(vertices(*a), inversa);
  esperaPuntos(vertices(*b), p);
}

TEST(EdificioColocacion, DomainSizeFromTheRunsOfSides) {
  LeerBDL vacio("");
  Domain d(vacio);
  const std::vector<Punto> rectangulo{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
  // The length comes from the first run of sides, the width from the next one, and the cosine and
  // sine from the direction of the first.
  Edificio::DimensionaDominio(d, rectangulo.data(), 4);
  EXPECT_FLOAT_EQ(d.largo, 4.0f);
  EXPECT_FLOAT_EQ(d.ancho, 3.0f);
  EXPECT_FLOAT_EQ(d.coseno, 1.0f);
  EXPECT_FLOAT_EQ(d.seno, 0.0f);
  // Two collinear first sides add up; so do two collinear second ones.
  const std::vector<Punto> partido{{0, 0, 0}, {0, 2, 0}, {0, 5, 0}, {-1, 5, 0}, {-3, 5, 0}, {-3, 0, 0}};
  // The first run is 2 + 3 = 5 along +y, which gives cosine 0 and sine 1. The second is 1 + 2 = 3
  // along -x. Taking single sides would give 2 and 1.
  Edificio::DimensionaDominio(d, partido.data(), 6);
  EXPECT_FLOAT_EQ(d.largo, 5.0f);
  EXPECT_FLOAT_EQ(d.ancho, 3.0f);
  EXPECT_FLOAT_EQ(d.coseno, 0.0f);
  EXPECT_FLOAT_EQ(d.seno, 1.0f);
}

TEST(EdificioColocacion, DomainInletAndOutletOnTheWallBeingRead) {
  Obra obra("");
  Edificio& e = obra.construye();
  LeerBDL vacio("");
  Domain d(vacio);
  d.entradaX = 1.5f;
  d.entradaY = 2.0f;
  d.salidaX = 3.0f;
  d.salidaY = 0.5f;
  // A vertical wall along +x from (1, 1) at elevation 3: the inlet lies 2 m above the
  // base, with no plan offset from the base line.
  e.p1Muro = {1, 1, 0};
  // This is the whole base vector, not a unit one, and the length set next to it agrees with it.
  // The inlet is expected at x = 1 + 1.5 = 2.5, so distances along the wall are in metres and not
  // fractions of it.
  e.direccionMuro = {5, 0, 0};
  e.longitudMuro = 5;
  // The tilt is held in radians, hence the factor: 90 degrees is a vertical wall and 0 a
  // horizontal one.
  e.inclinacionMuro = 90 * 0.017453292f;
  e.cotaBaseMuro = 3;
  e.PuntoEntradaRectangulo(d);
  e.PuntoSalidaRectangulo(d);
  esperaPuntos({d.puntoEntrada, d.puntoSalida}, {{2.5f, 1, 5}, {4, 1, 3.5f}});
  // A horizontal wall: the second coordinate runs to the left of the base in plan.
  e.inclinacionMuro = 0;
  // With no tilt the 2 m go into y, 1 + 2 = 3, and z stays at the base elevation of 3.
  e.PuntoEntradaRectangulo(d);
  esperaPuntos({d.puntoEntrada}, {{2.5f, 3, 3}});

  // Given by vertices: up the wall, or across it for TOP and BOTTOM.
  const std::vector<Punto> v{{0, 0, 1}, {2, 0, 1}, {2, 2, 1}};
  // The inlet goes 1.5 along the first side and 2 up from z = 1, giving (1.5, 0, 3). The outlet of
  // a TOP goes 3 along and 0.5 across at the same z. That 3 is past the end of the 2 m side, and
  // it is not clipped.
  Edificio::PuntoEntradaPoligono(d, "none", v.data());
  Edificio::PuntoSalidaPoligono(d, "TOP", v.data());
  esperaPuntos({d.puntoEntrada, d.puntoSalida}, {{1.5f, 0, 3}, {3, 0.5f, 1}});
}

TEST(EdificioEspacios, SpacesArePlacedOnTheSideOfTheirLocationVertex) {
  // The same 10 x 8 rectangle as PF, with extra points on its long sides. It needs twelve vertices
  // to have names of two digits, and its V12 is the corner that PF calls V4.
  std::vector<Plano> doce{{0, 0},  {2, 0},  {4, 0},  {6, 0}, {8, 0}, {10, 0},
                          {10, 4}, {10, 8}, {6, 8}, {4, 8}, {2, 8}, {0, 8}};
  Obra obra(kPoligonos + poligono("P12", doce) +
            objeto("PL1", "FLOOR", "   POLYGON = \"PF\"\r\n   Z = 3\r\n") +
            espacio("V3", "   LOCATION = FLOOR-V3\r\n") + espacio("V4", "   LOCATION = FLOOR-V4\r\n") +
            objeto("PL2", "FLOOR", "   POLYGON = \"P12\"\r\n") + espacio("V12", "   LOCATION = FLOOR-V12\r\n") +
            espacio("V99", "   LOCATION = FLOOR-V9\r\n   X = 1\r\n"));
  Edificio& e = obra.construye();
  ASSERT_EQ(e.numeroEspacios, 4);
  // V3 -> V4 runs along -x at y = 8; the last vertex V4 goes on to V1.
  std::vector<Punto> contornoV3{{10, 8, 3}, {6, 8, 3}, {6, 5, 3}, {10, 5, 3}};
  // The side from V4 to V1 runs along -y, so a local (x, y) lands on (y, 8 - x): the corner (4, 3)
  // goes to (3, 4).
  std::vector<Punto> contornoV4{{0, 8, 3}, {0, 4, 3}, {3, 4, 3}, {3, 8, 3}};
  // Each space's outline is gone once the next one is read: check the last one and the
  // areas, and read the first two again through the side helper.
  Punto P, Q;
  e.LeeLadoReferencia("\"PF\"", "V4", P, Q);
  esperaPuntos({P, Q}, {{0, 8, 0}, {0, 0, 0}});
  // An unknown vertex does not end the run. It gives the reference (0, 0)-(1, 0), which leaves
  // points where they are.
  e.LeeLadoReferencia("\"PF\"", "V7", P, Q);  // no such vertex
  esperaPuntos({P, Q}, {{0, 0, 0}, {1, 0, 0}});
  std::vector<Punto> p{{0, 0, 3}, {4, 0, 3}, {4, 3, 3}, {0, 3, 3}};
  // The points already carry the floor's elevation of 3. Placing them on a side changes only x and
  // y.
  e.ColocaSobreLado("\"PF\"", "V3", N, N, N, 4, p.data(), p.data());
  esperaPuntos(p, contornoV3);
  EXPECT_FLOAT_EQ(e.areaEspacio[0], 12.0f);
  // Floors are numbered from 0 in text order, and the elevations below are indexed by space, not
  // by floor. The third space is on the second floor, which has no Z and so lies at 0.
  EXPECT_EQ(e.plantaDeEspacio, (std::vector<int>{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(e.cotaDeEspacio[0], 3.0f);
  EXPECT_FLOAT_EQ(e.cotaDeEspacio[2], 0.0f);
  // V12 of the twelve-vertex floor is (0, 8) and closes on V1: the same side as V4 above.
  EXPECT_EQ(e.verticeUbicacion, "V9");  // the last space: "FLOOR-V9" gives V9
  // This floor has no Z, so the outline expected above at elevation 3 is brought down to 0.
  for (auto& q : contornoV4) q.z = 0;
  std::vector<Punto> p12{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
  e.ColocaSobreLado("\"P12\"", "V12", N, N, N, 4, p12.data(), p12.data());
  esperaPuntos(p12, contornoV4);
  // The last space: V9 = (6, 8) to V10 = (4, 8), with its X of 1 in place of P.x.
  esperaPuntos(e.contornoEspacio, {{1, 8, 0}, {-3, 8, 0}, {-3, 5, 0}, {1, 5, 0}});
}

TEST(EdificioEspacios, LocationVertexTakesOneOrTwoDigits) {
  std::vector<Plano> doce{{0, 0},  {2, 0},  {4, 0},  {6, 0}, {8, 0}, {10, 0},
                          {10, 4}, {10, 8}, {6, 8}, {4, 8}, {2, 8}, {0, 8}};
  Obra obra(kPoligonos + poligono("P12", doce) + objeto("PL", "FLOOR", "   POLYGON = \"P12\"\r\n") +
            espacio("S", "   LOCATION = FLOOR-V12\r\n"));
  // With a single space its outline is still held after construction, so the side and the outline
  // can be checked as they were left by the reading itself.
  Edificio& e = obra.construye();
  EXPECT_EQ(e.verticeUbicacion, "V12");
  EXPECT_FALSE(e.espacioSinPlanta);
  esperaPuntos({e.origenLado, e.finLado}, {{0, 8, 0}, {0, 0, 0}});
  esperaPuntos(e.contornoEspacio, {{0, 8, 0}, {0, 4, 0}, {3, 4, 0}, {3, 8, 0}});
}

TEST(EdificioEspacios, FloorPlacementAppliesOnlyToSpacesOnTheFloor) {
  // Turn, move and elevation are all given and all differ from their defaults, so each expected
  // outline shows which of them was applied.
  const std::string planta =
      objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n   AZIMUTH = 90\r\n   X = 100\r\n   Y = 50\r\n   Z = 3\r\n");
  {
    // On the floor: the floor's turn and move apply.
    Obra obra(kPoligonos + planta + espacio("S", "   LOCATION = FLOOR-SPACE\r\n"));
    Edificio& e = obra.construye();
    EXPECT_FALSE(e.espacioSinPlanta);
    // The turn sends the local corner (4, 0) to (0, -4), and the move by (100, 50) takes it to
    // (100, 46).
    esperaPuntos(e.contornoEspacio, {{100, 50, 3}, {100, 46, 3}, {103, 46, 3}, {103, 50, 3}});
  }
  {
    // No LOCATION: straight into the building's placement, but with the floor's Z.
    Obra obra(kPoligonos + planta + espacio("S", "   Z = 0.5\r\n"));
    Edificio& e = obra.construye();
    EXPECT_TRUE(e.espacioSinPlanta);
    EXPECT_EQ(e.ubicacionEspacio, "none");
    // The elevation is the floor's 3 plus the space's own 0.5. The floor's AZIMUTH, X and Y leave
    // no trace.
    esperaPuntos(e.contornoEspacio, {{0, 0, 3.5f}, {4, 0, 3.5f}, {4, 3, 3.5f}, {0, 3, 3.5f}});
  }
  {
    // The building's own placement turns everything.
    Obra obra(kPoligonos + "BUILD-PARAMETERS\r\n   AZIMUTH = 90\r\n   X-REF = 5\r\n   ..\r\n" +
              objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n") + espacio("S", ""));
    Edificio& e = obra.construye();
    // The corner (4, 3) turns to (3, -4) and X-REF moves it to (8, -4). Y-REF is absent and adds
    // nothing.
    esperaPuntos(e.contornoEspacio, {{5, 0, 0}, {5, -4, 0}, {8, -4, 0}, {8, 0, 0}});
  }
}

TEST(EdificioEspacios, HeightsMultipliersAndAreas) {
  Obra obra(kPoligonos +
            objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n   SPACE-HEIGHT = 3.2\r\n   MULTIPLIER = 3\r\n") +
            objeto("S1", "SPACE", "   POLYGON = \"PS\"\r\n   MULTIPLIER = 2\r\n" + kSinCondiciones) +
            espacio("S2", "   VOLUME = 300\r\n   AREA = 100\r\n") +
            espacio("S4", "   VOLUME = 300\r\n   AREA = 0\r\n") + espacio("S3", "   MULTIPLIED = 1\r\n") +
            objeto("M3", "EXTERIOR-WALL", "   LOCATION = SPACE-V1\r\n"));
  Edificio& e = obra.construye();
  // The floor's 3 multiplies the space's own value: 3 x 2 = 6 for S1, and 3 x 1 for the rest. The
  // arrays follow the text, where S4 comes before S3, so index 2 is S4 and index 3 is S3.
  EXPECT_EQ(e.multiplicadorEspacio, (std::vector<float>{6, 3, 3, 3}));
  // A VOLUME over no area leaves the space's height.
  EXPECT_FLOAT_EQ(e.alturaEfectivaEspacio[2], 2.5f);
  EXPECT_FLOAT_EQ(e.alturaEfectivaEspacio[0], 3.2f);  // the floor's SPACE-HEIGHT
  EXPECT_FLOAT_EQ(e.areaEspacio[0], 12.0f);
  // A given AREA replaces the 12 of the polygon.
  EXPECT_FLOAT_EQ(e.areaEspacio[1], 100.0f);
  // VOLUME over AREA, 300 / 100 = 3, wins over the HEIGHT of 2.5.
  EXPECT_FLOAT_EQ(e.alturaEfectivaEspacio[1], 3.0f);
  // The multiplied space: no domain, no zone, and its wall is not read at all.
  EXPECT_EQ(e.espacioMultiplicado, (std::vector<int>{0, 0, 0, 1}));
  // A multiplied space keeps its place in the arrays, with null pointers there, so code that goes
  // through domains or zones by space index must test for null.
  EXPECT_EQ(e.dominiosEspacio[3], nullptr);
  EXPECT_EQ(e.zonas[3], nullptr);
  EXPECT_EQ(e.numeroElementos, 0);
  // Its wall was counted but never read: no empty slot is left for the sky calculations.
  EXPECT_EQ(e.recintoSuperficies->NumeroSuperficies(), 0);
  EXPECT_EQ(e.recintoExteriores->NumeroSuperficies(), 0);
  ASSERT_NE(e.zonas[1], nullptr);
  EXPECT_FLOAT_EQ(e.zonas[1]->altura, 3.0f);
  EXPECT_FLOAT_EQ(e.dominiosEspacio[0]->altura, 3.2f);
}

TEST(EdificioEspacios, GeometryFaultsEndTheRun) {
  const std::string planta = objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n");
  {
    // Neither the space nor its floor gives a height, so it stays at 0.
    Obra obra(kPoligonos + planta + objeto("S1", "SPACE", "   POLYGON = \"PS\"\r\n" + kSinCondiciones));
    EXPECT_TERMINA(obra.construye(), 3,
                   "Error Grave de Definición Geométrica. La altura del espacio \"S1\" es = 0 y debe ser >0");
  }
  {
    // The space names no conditions either, which would also end the run. Getting this message
    // shows that the geometry is examined before the conditions are matched.
    Obra obra(kPoligonos + planta + objeto("S1", "SPACE", "   POLYGON = \"NADA\"\r\n   HEIGHT = 3\r\n"));
    EXPECT_TERMINA(obra.construye(), 3, "No se encuentra: \"NADA\"");
  }
  {
    // The name is found but one vertex makes no outline, so the message differs from that of an
    // unknown polygon.
    Obra obra(kPoligonos + poligono("P1", {{0, 0}}) + planta +
              objeto("S1", "SPACE", "   POLYGON = \"P1\"\r\n   HEIGHT = 3\r\n"));
    EXPECT_TERMINA(obra.construye(), 3, "Poligono mal definido: \"P1\"");
  }
  {
    Obra obra(kPoligonos + objeto("PL", "FLOOR", "   POLYGON = \"NADA\"\r\n"));
    EXPECT_TERMINA(obra.construye(), 3, "No se encuentra: \"NADA\"");
  }
  {
    // A space before the first floor would get no geometry.
    Obra obra(kPoligonos + espacio("S0", "") + planta + espacio("S1", ""));
    // The floor that follows S0 does not adopt it.
    EXPECT_TERMINA(obra.construye(), 3, "El espacio \"S0\" no pertenece a ninguna planta");
  }
  {
    Obra obra(kPoligonos + espacio("S0", ""));
    EXPECT_TERMINA(obra.construye(), 3, "El espacio \"S0\" no pertenece a ninguna planta");
  }
  {
    Obra obra(kPoligonos);
    EXPECT_TERMINA(obra.construye("MATRIX"), 3, "Método de cálculo desconocido: MATRIX");
  }
  {
    // A shade with neither a rectangle nor vertices has no geometry.
    Obra obra(kPoligonos + objeto("SOL", "BUILDING-SHADE", "   WIDTH = 1\r\n"));
    EXPECT_TERMINA(obra.construye(), 3, "\"SOL\": sin geometría");
  }
}

TEST(EdificioConstruccion, ZonesConditionsAndPerSpaceArrays) {
  Obra obra(kPoligonos + objeto("C1", "SPACE-CONDITIONS", "   TYPE = CONDITIONED\r\n") +
            objeto("A1", "SYSTEM-CONDITIONS", "   TYPE = CONDITIONED\r\n") +
            objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n   Z = 2\r\n") +
            objeto("S1", "SPACE",
                   "   POLYGON = \"PS\"\r\n   HEIGHT = 2.5\r\n   FLOOR-WEIGHT = 150\r\n   PILLARS-NUMBER = 4\r\n"
                   "   SPACE-CONDITIONS = \"C1\"\r\n   SYSTEM-CONDITIONS = \"A1\"\r\n") +
            espacio("S2", ""));
  Edificio& e = obra.construye();
  // Names from the text keep their quotes here and the default ones have none. That difference is
  // what tells a user's object from a default of the same name.
  EXPECT_EQ(e.nombresEspacio, (std::vector<std::string>{"\"S1\"", "\"S2\""}));
  EXPECT_EQ(e.nombresPlanta, (std::vector<std::string>{"\"PL\""}));
  // The user's conditions come first and the defaults after them, so S1 points to entry 0 and S2
  // to entry 1.
  EXPECT_EQ(e.nombresCondicionesOperacionales,
            (std::vector<std::string>{"\"C1\"", "SIN-FUENTES-INTERNAS-POR-DEFECTO"}));
  EXPECT_EQ(e.nombresCondicionesSistemas, (std::vector<std::string>{"\"A1\"", "NO-ACONDICIONADO-POR-DEFECTO"}));
  EXPECT_EQ(e.condicionesOperacionales.size(), 2u);
  EXPECT_EQ(obra.global->numEspacios, 2);
  ASSERT_EQ(e.zonas.size(), 2u);
  // The default method fills zonas and leaves zonasAire empty. DIRECTO does the opposite.
  EXPECT_TRUE(e.zonasAire.empty());
  const Zona& z1 = *e.zonas[0];
  // Zone codes are negative and start at -1: the space at index i has code -(i + 1), and
  // entorno::zona takes that code, not the index.
  EXPECT_EQ(z1.codigo, -1);
  EXPECT_EQ(z1.nombre, "\"S1\"");
  EXPECT_FLOAT_EQ(z1.pesoForjado, 150.0f);
  EXPECT_EQ(z1.pilares, 4);
  EXPECT_FLOAT_EQ(z1.area, 12.0f);
  EXPECT_FLOAT_EQ(z1.altura, 2.5f);
  // The zone points to the very object held by the building, so the building has to outlive any
  // use of this pointer.
  EXPECT_EQ(z1.condicionesOperacionales, e.condicionesOperacionales[0].get());
  EXPECT_EQ(z1.condicionesSistemas, e.condicionesSistemas[0].get());
  // The unquoted default name picks the default conditions; PILLARS-NUMBER from the defaults.
  const Zona& z2 = *e.zonas[1];
  EXPECT_EQ(z2.codigo, -2);
  EXPECT_EQ(z2.condicionesOperacionales, e.condicionesOperacionales[1].get());
  EXPECT_EQ(z2.condicionesSistemas, e.condicionesSistemas[1].get());
  EXPECT_EQ(z2.pilares, obra.defectos->pilaresPorZona);
  EXPECT_EQ(entorno::zona(-2), e.zonas[1].get());
  // Per-space series and temperatures, the latter starting at 0. Until the run reads
  // the air exchanged between zones only the outdoor air holds hours.
  ASSERT_EQ(e.seriesZona.size(), 2u);
  // The indices are space, origin of the air and hour. There is one origin, the outdoor air, with
  // the 24 values asked for by NUM-HORAS.
  EXPECT_EQ(e.seriesZona[0].size(), 1u);
  EXPECT_EQ(e.seriesZona[0][0].size(), 24u);
  EXPECT_EQ(e.origenesSerie, (std::vector<std::vector<int>>{{}, {}}));
  EXPECT_EQ(e.temperaturasZona, (std::vector<float>{0, 0}));
  // The list has its full capacity from the start, so its size says nothing about the floors in
  // use. That number is in numeroSuelosEspacio.
  EXPECT_EQ(e.suelosEspacio[0].size(), size_t(Edificio::kMaxSuelos));
  EXPECT_EQ(e.numeroSuelosEspacio, (std::vector<int>{0, 0}));
  // Registry and enclosures of a building without walls.
  EXPECT_EQ(e.numeroElementos, 0);
  EXPECT_EQ(e.recintosEspacio[0]->NumeroSuperficies(), 0);
}

TEST(EdificioConstruccion, ConditionsAreMatchedExactly) {
  const std::string planta = kPoligonos + objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n");
  const std::string sistema = "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\r\n";
  {
    // The name is right but quoted, so it counts as a user's object, and none is defined with that
    // name.
    Obra obra(planta + objeto("S1", "SPACE",
                              "   POLYGON = \"PS\"\r\n   HEIGHT = 3\r\n"
                              "   SPACE-CONDITIONS = \"SIN-FUENTES-INTERNAS-POR-DEFECTO\"\r\n" + sistema));
    EXPECT_TERMINA(obra.construye(), 3, "No se encuentra SPACE-CONDITIONS en zona: \"S1\"");
  }
  {
    // A missing key gives the same message as an unknown name.
    Obra obra(planta + objeto("S1", "SPACE", "   POLYGON = \"PS\"\r\n   HEIGHT = 3\r\n" + sistema));
    EXPECT_TERMINA(obra.construye(), 3, "No se encuentra SPACE-CONDITIONS en zona: \"S1\"");
  }
  {
    // The space conditions are valid here, so that the failure can only come from the system ones.
    Obra obra(planta + objeto("S1", "SPACE",
                              "   POLYGON = \"PS\"\r\n   HEIGHT = 3\r\n"
                              "   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n"
                              "   SYSTEM-CONDITIONS = \"OTRO\"\r\n"));
    EXPECT_TERMINA(obra.construye(), 3, "No se encuentra SYSTEM-CONDITIONS en zona: \"S1\"");
  }
  {
    // A multiplied space is never matched.
    Obra obra(planta + espacio("S1", "") +
              objeto("S2", "SPACE", "   POLYGON = \"PS\"\r\n   MULTIPLIED = 1\r\n   SPACE-CONDITIONS = \"NADA\"\r\n"));
    // S2 names conditions that do not exist and gives no system conditions, yet the building is
    // constructed and the space just has no zone.
    Edificio& e = obra.construye();
    EXPECT_NE(e.zonas[0], nullptr);
    EXPECT_EQ(e.zonas[1], nullptr);
  }
}

TEST(EdificioConstruccion, UserFunctionsExpandTheirExtraVariables) {
  // The value of an extra variable goes into the expression as a unit. F1 at X1 = 2 gives 2 * (2 +
  // 1) = 6, while pasting the bare text would give 2 * 2 + 1 = 5.
  Obra obra("\"F1\" = FUNCTION\r\n   VARIABLE = ( \"X1\", \"X2\" )\r\n   CALCULATE = \"X1 * X3\"\r\n"
            "   X3 = \"X1 + 1\"\r\n   ..\r\n"
            "\"F2\" = FUNCTION\r\n   VARIABLE = ( \"X1\" )\r\n   CALCULATE = \"X3 + 1\"\r\n"
            "   X3 = \"X2 * 2\"\r\n   X2 = \"X1 - 1\"\r\n   ..\r\n");
  obra.construye();
  Global2& g = *obra.global;
  ASSERT_EQ(g.NumeroFunciones(), 2);
  // X1 * (X1 + 1) at X1 = 2; X2 stays an argument.
  EXPECT_FLOAT_EQ(g.EvaluarFuncion(g.BuscaFuncion("F1"), {2.0, 100.0}), 6.0f);
  // ((X1 - 1) * 2) + 1 at X1 = 5: X2 comes back with X3's value and is expanded on
  // the next pass.
  EXPECT_FLOAT_EQ(g.EvaluarFuncion(g.BuscaFuncion("F2"), {5.0}), 9.0f);
  // Only the declared variables are listed as arguments. X3 is gone once expanded, and X2 stays
  // although the expression does not use it.
  EXPECT_EQ(entorno::variablesFuncion(0), (std::vector<std::string>{"X1", "X2"}));
}

TEST(EdificioConstruccion, UserFunctionsThatCannotBeExpandedEndTheRun) {
  {
    // X4 is neither a declared variable nor a key with a value, so there is nothing to replace it
    // with.
    Obra obra("\"F1\" = FUNCTION\r\n   VARIABLE = ( \"X1\" )\r\n   CALCULATE = \"X1 * X4\"\r\n   ..\r\n");
    EXPECT_TERMINA(obra.construye(), 3, "FUNCTION \"F1\": no se encuentra el valor de X4");
  }
  {
    // X2 is defined by itself, so each replacement brings in two more and the expansion would not
    // end. The limit on the length is what stops it.
    Obra obra("\"F1\" = FUNCTION\r\n   VARIABLE = ( \"X1\" )\r\n   CALCULATE = \"X1 * X2\"\r\n"
              "   X2 = \"X2 + X2\"\r\n   ..\r\n");
    EXPECT_TERMINA(obra.construye(), 3, "FUNCTION \"F1\": la expresión supera 249 caracteres");
  }
}

TEST(EdificioConstruccion, BuildingParametersAndHygrometry) {
  {
    Obra obra("");
    Edificio& e = obra.construye();
    EXPECT_EQ(e.azimutEdificio, N);
    EXPECT_EQ(e.xRef, N);
    EXPECT_EQ(e.yRef, N);
    EXPECT_FALSE(e.iluminacionNatural);
    EXPECT_EQ(e.tipoEdificio, "Unifamiliar");
    EXPECT_EQ(e.pararTrasRequisitos, obra.defectos->stopAfterMinimumRequirements);
    EXPECT_FLOAT_EQ(e.espesorAislamientoPerimetral, 0.0f);
  }
  {
    Obra obra("BUILD-PARAMETERS\r\n   TYPE-BUILD = Bloque-de-viviendas-largo\r\n"
              "   STOP-AFTER-MINIMUM-REQUIREMENTS = NO\r\n   DAYLIGHTING = YES\r\n   Y-REF = -3\r\n"
              "   D-AISLAMIENTO-PERIMETRAL = 0.5\r\n   RA-AISLAMIENTO-PERIMETRAL = 1.2\r\n   ..\r\n");
    Edificio& e = obra.construye();
    // A longer value is cut to 19 characters, not rejected.
    EXPECT_EQ(e.tipoEdificio, "Bloque-de-viviendas");  // 19 characters
    EXPECT_EQ(e.pararTrasRequisitos, "NO");
    EXPECT_TRUE(e.iluminacionNatural);
    // Giving Y-REF does not set the azimuth: each placement value keeps its own mark of not being
    // given.
    EXPECT_EQ(e.azimutEdificio, N);
    EXPECT_FLOAT_EQ(e.yRef, -3.0f);
    EXPECT_FLOAT_EQ(e.espesorAislamientoPerimetral, 0.5f);
    EXPECT_FLOAT_EQ(e.resistenciaAislamientoPerimetral, 1.2f);
  }
  // Three forms are accepted: a relative humidity, a G together with its n, or a class. The fields
  // of the other forms keep the mark of not given. A humidity of 0.6 is taken as a fraction and
  // stored as 60, while 55 is stored as it is. With no key the class is 5. The numbers in the
  // invalid rows are not compared, since the loop moves on before reaching them.
  struct Caso {
    const char* claves;
    bool valida;
    float hr, g, n, clase;
  } casos[] = {
      {"", true, N, N, N, 5},
      {"   HIGROMETRIA-HR = 0.6\r\n", true, 60, N, N, N},
      {"   HIGROMETRIA-HR = 55\r\n", true, 55, N, N, N},
      {"   HIGROMETRIA-G = 0.002\r\n   HIGROMETRIA-n = 0.5\r\n", true, N, 0.002f, 0.5f, N},
      {"   CLASE-HIGROMETRIA = 4\r\n", true, N, N, N, 4},
      {"   HIGROMETRIA-HR = 0\r\n", false, 0, 0, 0, 0},
      {"   HIGROMETRIA-G = 0.002\r\n", false, 0, 0, 0, 0},
      {"   CLASE-HIGROMETRIA = 2\r\n", false, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.claves);
    Obra obra(std::string("BUILD-PARAMETERS\r\n") + c.claves + "   ..\r\n");
    if (!c.valida) {
      EXPECT_TERMINA(obra.construye(), 3, "Error en definición de higrometría del edificio.");
      continue;
    }
    obra.construye();
    EXPECT_FLOAT_EQ(obra.global->higrometriaHR, c.hr);
    EXPECT_FLOAT_EQ(obra.global->higrometriaG, c.g);
    EXPECT_FLOAT_EQ(obra.global->higrometriaN, c.n);
    EXPECT_FLOAT_EQ(obra.global->claseHigrometria, c.clase);
  }
}

TEST(EdificioConstruccion, DirectoRunHasZoneAirNodesAndAnEmptyBridgeTrace) {
  // Exactly one of the three flags is set in each row. An unrecognised value such as OTRA is
  // treated as CUSTOM and does not end the run.
  struct Caso {
    const char* particiones;
    bool sobrescritas, anadidas, propias;
  } casos[] = {
      {"INTERNAL-PARTITIONS = DEFAULT-OVERWRITTEN\r\n", true, false, false},
      {"INTERNAL-PARTITIONS = DEFAULT-ADDED\r\n", false, true, false},
      {"INTERNAL-PARTITIONS = CUSTOM\r\n", false, false, true},
      {"INTERNAL-PARTITIONS = OTRA\r\n", false, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.particiones);
    Obra obra(c.particiones + kPoligonos + objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n") + espacio("S1", ""));
    Edificio& e = obra.construye("DIRECTO");
    EXPECT_EQ(e.particionesSobrescritas, c.sobrescritas);
    EXPECT_EQ(e.particionesAnadidas, c.anadidas);
    EXPECT_EQ(e.particionesPropias, c.propias);
    EXPECT_TRUE(e.zonas.empty());
    ASSERT_EQ(e.zonasAire.size(), 1u);
    const ZonalZone& z = *e.zonasAire[0];
    EXPECT_EQ(z.codigo, -1);
    EXPECT_FLOAT_EQ(z.area, 12.0f);
    // The air node and the building share one domain, so a change made through either is seen by
    // both.
    EXPECT_EQ(z.dominio, e.dominiosEspacio[0].get());
    EXPECT_EQ(obra.excitacion->DameMetodo(), 1);
    // Asserted because fs::file_size throws when the file does not exist. There are no walls here,
    // so the file is created but nothing is written to it.
    ASSERT_TRUE(fs::exists(obra.dir / "tmp" / "puentes.dat"));
    EXPECT_EQ(fs::file_size(obra.dir / "tmp" / "puentes.dat"), 0u);
  }
}

TEST(EdificioConstruccion, BridgeTraceLayout) {
  Obra obra("");
  Edificio& e = obra.construye();
  // The contours are set by hand to reach both layouts: six coordinates followed by a list of two
  // numbers, and the same with an empty list.
  e.contornos = {{{0, 0, 0, 2.5f, 0, 0}, {3, 7}}, {{1, 1, 1, 1, 1, 3}, {}}};
  e.EscribePuentes();
  // Each record begins with the line break, so the file starts with one and does not end with one.
  // The fields are the index from 0, the coordinates with six decimals and then the list, each
  // after a tab. With an empty list no tab is left at the end.
  EXPECT_EQ(lee(obra.dir / "tmp" / "puentes.dat"),
            "\r\n0\t0.000000\t0.000000\t0.000000\t2.500000\t0.000000\t0.000000\t3\t7"
            "\r\n1\t1.000000\t1.000000\t1.000000\t1.000000\t1.000000\t3.000000");
}

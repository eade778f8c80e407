/*
 * Exercises a roof element from its outline to its database row: cutting the outline into
 * triangles, writing and reading its text block, storing it with SQL and releasing the objects of
 * a roof view. The division tests run in CasaCubierta, because DivideEnTriangulos keeps one
 * triangle in the element and hangs the others beside it in the same space. Plane, orientation and
 * geometry are computed in that order, and a fresh run first needs the polygon released and the
 * two computed marks cleared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EntornoEdificio.h"
#include "ParedesPrueba.h"
#include "core/BaseDatosSQLite.h"
#include "core/Defectos.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "core/Version.h"
#include "model/Edificio.h"
#include "model/MuroCubierta.h"
#include "model/PanelCubiertas.h"
#include "model/bdPoligonos.h"

using namespace pruebasedificio;
using namespace pruebasparedes;

namespace {

using estadovalor::kLeido;
using estadovalor::kPorDefecto;

// A building with the floor "P1" at level 0 holding the space "S1".
struct CasaCubierta {
  // Members are built in this order and destroyed in reverse, so entorno is there before the scene
  // and the building and outlasts both.
  Entorno entorno;
  EscenaGrabadora escena;
  Edificio edificio{"Edificio"};
  PlantaDoble* planta;
  Espacio* espacio;
  explicit CasaCubierta(const std::string& nombre) : entorno(nombre) {
    MuroCubierta::Registra();
    Entorno::poligono("PlantaP", {{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    Entorno::poligono("S1P", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    planta = new PlantaDoble("P1");
    planta->textos["Poligono"] = "PlantaP";
    planta->reales["Z"] = 0.0f;
    edificio.AnadeHijo(planta);
    espacio = new Espacio("S1");
    espacio->PonPropiedad("Poligono", "S1P");
    espacio->PonPropiedad("Altura", "3");
    planta->AnadeHijo(espacio);
    // A new triangle takes this name while the kept one holds on to its own construction, so a
    // test can tell which is which.
    Defectos::DameInstancia()->CUConstruccion = "CubiertaPorDefecto";
  }
  // Defectos is one shared instance; without this the name set in the constructor would still be
  // there for the next test.
  ~CasaCubierta() { Defectos::Libera(); }
  // Fills puntos and nVertices by hand, the pair the division works from; the two must agree.
  // ElEspacio and LaPlanta are set because the new triangles take them over. The space keeps the
  // element.
  MuroCubierta* cubierta(const std::string& nombre, const std::vector<Punto3D>& p) {
    auto* c = new MuroCubierta(nombre);
    espacio->AnadeHijo(c);
    c->ElEspacio = "S1";
    c->LaPlanta = planta;
    c->puntos = p;
    c->nVertices = static_cast<int>(p.size());
    return c;
  }
  // Reads the children afresh in child order: index 0 is the first roof added and new triangles
  // follow. A list taken before a division does not show them.
  std::vector<MuroCubierta*> cubiertas() {
    std::vector<MuroCubierta*> r;
    for (int i = 0; i < espacio->NumeroHijos(); ++i)
      if (auto* c = dynamic_cast<MuroCubierta*>(espacio->DameHijo(i))) r.push_back(c);
    return r;
  }
};

// Measures the area in space and not in plan, so a sloped roof can be compared too.
double areaPuntos(const std::vector<Punto3D>& p) {
  Coordenadas c;
  c.DimensionaPuntos(static_cast<int>(p.size()));
  for (size_t i = 0; i < p.size(); ++i) c.AsignaPunto(static_cast<int>(i), p[i].x, p[i].y, p[i].z);
  return c.DameArea();
}

void esperaPuntos(const std::vector<Punto3D>& p, const std::vector<Punto3D>& esperados, const std::string& que) {
  // On a different count this ends the helper before the loop indexes past the shorter list; the
  // calling test still goes on.
  ASSERT_EQ(p.size(), esperados.size()) << que;
  for (size_t i = 0; i < p.size(); ++i) {
    EXPECT_NEAR(p[i].x, esperados[i].x, 1e-5) << que << " point " << i;
    EXPECT_NEAR(p[i].y, esperados[i].y, 1e-5) << que << " point " << i;
    EXPECT_NEAR(p[i].z, esperados[i].z, 1e-5) << que << " point " << i;
  }
}

// ---------------------------------------------------------------- division

TEST(MuroCubiertaDivision, SquareKeepsItsFirstTriangleAndGivesTheSecondToANewElement) {
  CasaCubierta casa("cubierta-cuadrado");
  MuroCubierta* c = casa.cubierta("R1", {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}});
  c->PonPropiedad("Construcción", "Propia");
  ASSERT_TRUE(c->DivideEnTriangulos());

  // The first cut takes the last, first and second vertices: (0,10), (0,0), (10,0). What is left
  // is the last, second and third: (0,10), (10,0), (10,10). Both halves measure 50.
  esperaPuntos(c->puntos, {{0, 10, 3}, {0, 0, 3}, {10, 0, 3}}, "kept");
  EXPECT_EQ(c->nVertices, 3);
  EXPECT_EQ(c->construccion, "Propia");
  auto todas = casa.cubiertas();
  ASSERT_EQ(todas.size(), 2u);
  MuroCubierta* nueva = todas[1];
  EXPECT_EQ(nueva->nombre.rfind("S1C", 0), 0u) << nueva->nombre;
  esperaPuntos(nueva->puntos, {{0, 10, 3}, {10, 0, 3}, {10, 10, 3}}, "new");
  EXPECT_EQ(nueva->construccion, "CubiertaPorDefecto");
  EXPECT_EQ(nueva->ElEspacio, "S1");
  EXPECT_EQ(nueva->LaPlanta, casa.planta);
  // The new element went through the plane, orientation and geometry computations.
  EXPECT_TRUE(nueva->PolCreado);
  EXPECT_TRUE(nueva->MuroCalculado);
  EXPECT_NEAR(nueva->inclinacion, 0.0f, 1e-4);
  EXPECT_NEAR(nueva->DameCoordenadas()->DameArea(), 50.0, 1e-3);
  EXPECT_EQ(casa.escena.cuenta("Anade", nueva->DameIdentificador3D()), 1);
  EXPECT_NEAR(areaPuntos(c->puntos) + areaPuntos(nueva->puntos), 100.0, 1e-3);
}

// An outline of n vertices must give n - 2 triangles, the original element included. The L has 6,
// so 4 triangles, and an area of 100 - 6 x 6 = 64. The second case has 5 and gives 3, although one
// vertex lies on a straight side. The slope is 8 wide and 4 x sqrt(2) long, about 45.25. A lost
// triangle would show in the sum.
TEST(MuroCubiertaDivision, KeepsTheAreaOfConcaveAndSlopedOutlines) {
  struct Caso {
    const char* nombre;
    std::vector<Punto3D> puntos;
    double area;
  };
  const float s = std::sqrt(2.0f);
  const std::vector<Caso> casos = {
      {"L-shape", {{0, 0, 3}, {10, 0, 3}, {10, 4, 3}, {4, 4, 3}, {4, 10, 3}, {0, 10, 3}}, 64.0},
      {"vertex in mid-side", {{0, 0, 3}, {5, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}}, 100.0},
      // Pitched at 45 degrees, rising towards +y.
      {"sloped", {{0, 0, 3}, {8, 0, 3}, {8, 4, 7}, {0, 4, 7}}, 32.0 * s},
  };
  for (const auto& caso : casos) {
    CasaCubierta casa(std::string("cubierta-area-") + caso.nombre);
    casa.cubierta("R1", caso.puntos);
    ASSERT_TRUE(casa.cubiertas()[0]->DivideEnTriangulos()) << caso.nombre;
    auto todas = casa.cubiertas();
    EXPECT_EQ(todas.size(), caso.puntos.size() - 2) << caso.nombre;
    double suma = 0.0;
    for (auto* c : todas) {
      EXPECT_EQ(c->nVertices, 3) << caso.nombre;
      suma += areaPuntos(c->puntos);
    }
    EXPECT_NEAR(suma, caso.area, 1e-3) << caso.nombre;
  }
}

TEST(MuroCubiertaDivision, TriangleRotatesAndOtherEditionsNameTheirConstruction) {
  CasaCubierta casa("cubierta-triangulo");
  // Three vertices leave nothing to cut off, but the outline is still turned so that its last
  // vertex comes first, and no sibling appears.
  MuroCubierta* t = casa.cubierta("R1", {{0, 0, 3}, {4, 0, 3}, {0, 3, 3}});
  ASSERT_TRUE(t->DivideEnTriangulos());
  esperaPuntos(t->puntos, {{0, 3, 3}, {0, 0, 3}, {4, 0, 3}}, "rotated");
  EXPECT_EQ(casa.cubiertas().size(), 1u);

  // The edition decides the construction of a new triangle: here a fixed name takes the place of
  // the one set in Defectos.
  Version::DameInstancia()->PonVersion(Version::Duskarel);
  MuroCubierta* c = casa.cubierta("R2", {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}});
  ASSERT_TRUE(c->DivideEnTriangulos());
  EXPECT_EQ(casa.cubiertas().back()->construccion, "LAY_referencia_Cubierta");
}

TEST(MuroCubiertaDivision, NoTriangleIsLostWithoutACreatorInTheFactory) {
  CasaCubierta casa("cubierta-sin-creador");
  // An empty creator replaces the registered one, so the factory has nothing to build the second
  // triangle with. It must appear all the same, named as usual.
  FabricaHijos::registra(MuroCubierta::kTipo, {});
  MuroCubierta* c = casa.cubierta("R1", {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}});
  ASSERT_TRUE(c->DivideEnTriangulos());
  // Put back ahead of the ASSERT below, which could leave the test; the constructor of
  // CasaCubierta registers it as well.
  MuroCubierta::Registra();
  ASSERT_EQ(casa.cubiertas().size(), 2u);
  EXPECT_EQ(casa.cubiertas()[1]->nombre.rfind("S1C", 0), 0u);
}

// A refused division must change nothing: the outline keeps its order, without even the turn a
// triangle gets, and no sibling is left in the space. In the crossed case the sides (0,0)-(10,10)
// and (10,0)-(0,10) meet at (5,5).
TEST(MuroCubiertaDivision, OutlinesThatCannotBeCutStayWhole) {
  struct Caso {
    const char* nombre;
    std::vector<Punto3D> puntos;
  };
  const std::vector<Caso> casos = {
      {"ears thinner than the tolerance", {{0, 0, 3}, {1, 0, 3}, {1, 0.5f, 3}, {0, 0.5f, 3}}},
      {"crossed", {{0, 0, 3}, {10, 10, 3}, {10, 0, 3}, {0, 10, 3}}},
  };
  for (const auto& caso : casos) {
    CasaCubierta casa(std::string("cubierta-entera-") + caso.nombre);
    MuroCubierta* c = casa.cubierta("R1", caso.puntos);
    EXPECT_FALSE(c->DivideEnTriangulos()) << caso.nombre;
    esperaPuntos(c->puntos, caso.puntos, caso.nombre);
    EXPECT_EQ(c->nVertices, 4) << caso.nombre;
    EXPECT_EQ(casa.cubiertas().size(), 1u) << caso.nombre;
  }
  // Without a space there is nowhere to put the new elements.
  MuroCubierta suelta("Suelta");
  suelta.puntos = {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}};
  suelta.nVertices = 4;
  EXPECT_FALSE(suelta.DivideEnTriangulos());
  EXPECT_EQ(suelta.nVertices, 4);
}

TEST(MuroCubiertaDivision, RedividingADrawnElementLeavesNoOrphanPolygon) {
  // What the 3D view's triangulate command does with an element drawn there.
  CasaCubierta casa("cubierta-orden");
  MuroCubierta* c = casa.cubierta("R1", {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}});
  // The plane comes first because it makes the polygon that Npoligono names; the angles and then
  // the vertices in the building follow from it.
  c->CalculaPlanoYPoligono();
  c->CalculaAzimutInclinacion();
  c->CalculaGeometria();
  const std::string anterior = c->Npoligono;
  ASSERT_FALSE(anterior.empty());

  // The square's polygon is found through Npoligono, which the next plane computation overwrites,
  // so the release comes first.
  c->BorraPoligono();
  // With the marks still set, the three calls after the division would leave the kept triangle
  // with the square's plane. The new triangle does not need those calls: it was computed inside
  // the division.
  c->PolCreado = false;
  c->MuroCalculado = false;
  ASSERT_TRUE(c->DivideEnTriangulos());
  c->CalculaPlanoYPoligono();
  c->CalculaAzimutInclinacion();
  c->CalculaGeometria();

  EXPECT_FALSE(Entorno::hayPoligono(anterior));
  auto todas = casa.cubiertas();
  ASSERT_EQ(todas.size(), 2u);
  for (auto* e : todas) {
    EXPECT_TRUE(Entorno::hayPoligono(e->Npoligono)) << e->nombre;
    EXPECT_NEAR(e->DameCoordenadas()->DameArea(), 50.0, 1e-3) << e->nombre;
  }
  EXPECT_NE(todas[0]->Npoligono, todas[1]->Npoligono);
  EXPECT_EQ(bdPoligonos::DameInstancia()->NumeroHijos(), 4) << "the floor's, the space's and one per triangle";
}

TEST(MuroCubiertaDivision, ReleasingThePlanePolygonSparesOneInUseElsewhere) {
  CasaCubierta casa("cubierta-poligono");
  MuroCubierta* c = casa.cubierta("R1", {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}});
  c->CalculaPlanoYPoligono();
  c->CalculaAzimutInclinacion();
  // A copy, because BorraPoligono empties Npoligono once it has released the polygon.
  const std::string propio = c->Npoligono;
  ASSERT_TRUE(Entorno::hayPoligono(propio));

  // A second element drawn on the same polygon keeps it alive.
  MuroCubierta* otra = casa.cubierta("R2", {});
  // The poligono field alone counts as a use, even in an element without points. A refused release
  // also leaves the name in c, so the second call below can still find the polygon.
  otra->poligono = propio;
  c->BorraPoligono();
  EXPECT_TRUE(Entorno::hayPoligono(propio));
  EXPECT_EQ(c->Npoligono, propio);

  otra->poligono = "Ninguno";
  c->BorraPoligono();
  EXPECT_FALSE(Entorno::hayPoligono(propio));
  EXPECT_EQ(c->Npoligono, "");
}

// ---------------------------------------------------------------- blocks

TEST(MuroCubiertaBloques, EachTargetGetsItsHeader) {
  Entorno entorno("cubierta-cabeceras");
  MuroCubierta c("R1");
  std::ostringstream proyecto, generico, motor, exportacion;
  // One element, four writers: the project and engine blocks are ROOF, the generic and exported
  // ones EXTERIOR-WALL. The generic block adds an absorptance line before the body, and the
  // exported one closes right after the header.
  c.EscribeCabeceraCubierta(proyecto);
  c.EscribeBDL(generico);
  c.EscribeBDLCerramiento(motor);
  c.EscribePD2(exportacion);
  EXPECT_EQ(proyecto.str(), std::string("            \"R1\" = ROOF\n") + kCuerpoNuevo);
  EXPECT_EQ(generico.str(), std::string("            \"R1\" = EXTERIOR-WALL\n"
                                        "                  ABSORPTANCE   =            0.6\n") +
                                kCuerpoNuevo);
  EXPECT_EQ(motor.str(), std::string("            \"R1\" = ROOF\n") + kCuerpoNuevo);
  EXPECT_EQ(exportacion.str(),
            "            \"R1\" = EXTERIOR-WALL\n"
            "                      ..\n");

  MuroCubierta sinNombre("");
  std::ostringstream s;
  sinNombre.EscribeCabeceraCubierta(s);
  EXPECT_EQ(s.str(), std::string("            \"\" = ROOF\n") + kCuerpoNuevo);
}

TEST(MuroCubiertaBloques, ProjectBlockReadsBackAsTheSameRoof) {
  Entorno entorno("cubierta-ida-vuelta");
  MuroCubierta c("R1");
  c.PonPropiedad("Construcción", "Teja");
  c.PonPropiedad("Origen", "TECHO");
  c.PonPropiedad("X", "1.5");
  c.PonPropiedad("Azimuth", "30");
  c.PonPropiedad("Inclinación", "20");
  c.PonPropiedad("Poligono", "R1_Poligono001");
  c.PonPropiedad("RoofPond", "Estanque");
  std::ostringstream primero;
  c.EscribeCabeceraCubierta(primero);

  MuroCubierta leida("R1");
  leeBloque(leida, "ROOF", primero.str());
  std::ostringstream segundo;
  leida.EscribeCabeceraCubierta(segundo);
  EXPECT_EQ(segundo.str(), primero.str());
  // Equal texts would also come from a writer that leaves a field out both times, so these two are
  // looked up in the element itself.
  EXPECT_EQ(leida.origen, "TECHO");
  EXPECT_EQ(leida.nombreRoofPond, "Estanque");
}

// Without TILT the location gives the tilt and the state stays at the default; a TILT in the block
// wins and counts as read. The angle in radians is the complement to 90 degrees: a tilt of 30
// leaves 60 x 0.017453289, about 1.047, and a tilt of 180 about -1.571.
TEST(MuroCubiertaBloques, ReaderTranslatesLocationsAndDerivesTheTilt) {
  Entorno entorno("cubierta-lectura");
  struct Caso {
    const char* lineas;
    const char* origen;
    float inclinacion;
    int estadoInclinacion;
  };
  const std::vector<Caso> casos = {
      {"LOCATION = TOP", "TECHO", 0.0f, kPorDefecto},
      {"LOCATION = BOTTOM", "SUELO", 180.0f, kPorDefecto},
      {"LOCATION = SPACE-V3", "ESPCO-V3", 90.0f, kPorDefecto},
      {"LOCATION = TOP\n TILT = 30", "TECHO", 30.0f, kLeido},
  };
  for (const auto& caso : casos) {
    MuroCubierta c("R1");
    leeBloque(c, "ROOF", std::string("\"R1\" = ROOF\n ") + caso.lineas + "\n ..\n");
    EXPECT_EQ(c.origen, caso.origen) << caso.lineas;
    EXPECT_EQ(c.colorOrigen, kLeido) << caso.lineas;
    EXPECT_FLOAT_EQ(c.inclinacion, caso.inclinacion) << caso.lineas;
    EXPECT_EQ(c.colorInclinacion, caso.estadoInclinacion) << caso.lineas;
    EXPECT_FLOAT_EQ(c.anguloRadianes, (90.0f - caso.inclinacion) * 0.017453289f) << caso.lineas;
  }
}

TEST(MuroCubiertaBloques, ReaderKeepsWhatTheBodyWroteAndMarksThePlaneAsComputed) {
  Entorno entorno("cubierta-lectura-cuerpo");
  Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  MuroCubierta c("R1");
  c.poligono = "Viejo";
  const std::string bloque =
      "\"R1\" = ROOF\n"
      "   CONSTRUCTION  = \"Teja\"  \n"
      "   X             =              2\n"
      "   AZIMUTH       =             45\n"
      "   LOCATION      = TOP  \n"
      "   POLYGON       = \"P1\"\n"
      "   ROOFPOND      = \"Estanque\"\n"
      "   PDEC              = \"Enfriador\"\n"
      "   CAPACIDADES-ADICIONALES = ( \"R1_CA_1\", \"R1_CA_2\")\n"
      "   ..\n";
  // Read twice on purpose: a reader that appended would end with four capacities.
  leeBloque(c, "ROOF", bloque);
  leeBloque(c, "ROOF", bloque);
  EXPECT_EQ(c.construccion, "Teja");
  EXPECT_FLOAT_EQ(c.x, 2.0f);
  EXPECT_EQ(c.colorX, kLeido);
  EXPECT_EQ(c.colorY, kPorDefecto);
  EXPECT_FLOAT_EQ(c.azimuth, 45.0f);
  EXPECT_EQ(c.poligono, "P1");
  EXPECT_EQ(c.colorPoligono, kLeido);
  EXPECT_EQ(c.nombreRoofPond, "Estanque");
  EXPECT_EQ(c.pdec, "Enfriador");
  EXPECT_EQ(c.lCapacidades, (ListaCadenas{"R1_CA_1", "R1_CA_2"})) << "a second reading replaces the list";
  EXPECT_TRUE(c.modificado);
  // The block already gives position and angles, so the marks keep the plane computation from
  // replacing them. Npoligono is empty because no polygon was made for the element.
  EXPECT_TRUE(c.PolCreado);
  EXPECT_TRUE(c.MuroCalculado);
  EXPECT_TRUE(c.Npoligono.empty());
  // The element's own state word of its name records the reading; the base's stays.
  EXPECT_EQ(c.colorNombre, kLeido);
  int e = -1;
  c.DameColor("Nombre", e);
  EXPECT_EQ(e, kPorDefecto);

  // A block without POLYGON takes back both the old name and its state, so the polygon of an
  // earlier reading does not survive.
  MuroCubierta sinPoligono("R2");
  sinPoligono.poligono = "Viejo";
  sinPoligono.colorPoligono = kLeido;
  leeBloque(sinPoligono, "ROOF", "\"R2\" = ROOF\n LOCATION = TOP\n ..\n");
  EXPECT_EQ(sinPoligono.poligono, "Ninguno");
  EXPECT_EQ(sinPoligono.colorPoligono, kPorDefecto);
}

TEST(MuroCubiertaBloques, ListsOnlyItsWindows) {
  Entorno entorno("cubierta-listas");
  // DameLista adds to the list it gets. Three keys must leave it alone, even Capacidad with an
  // entry in lCapacidades; the windows, children of type 4, go after what was there.
  MuroCubierta c("R1");
  c.lCapacidades = {"C1"};
  c.AnadeHijo(new Elemento("V1", 4));
  c.AnadeHijo(new Elemento("V2", 4));
  ListaCadenas l{"previo"};
  for (const char* clave : {"Capacidad", "TipoCapa", "Ventilacion"}) c.DameLista(clave, l);
  EXPECT_EQ(l, ListaCadenas{"previo"});
  c.DameLista("Ventanas", l);
  EXPECT_EQ(l, (ListaCadenas{"previo", "V1", "V2"}));
}

// ---------------------------------------------------------------- database row

TEST(MuroCubiertaSQL, RowHoldsTheThirtyFiveColumnsAsText) {
  Entorno entorno("cubierta-sql");
  BaseDatosSQLite bd(":memory:");
  creaTabla(bd, "MuroCubierta", columnasBase(true, {"idPadre", "nombre"}));

  // The name carries both kinds of quote and a statement of its own. The row must return it letter
  // for letter, and the second insert below still needs the table.
  MuroCubierta nueva("O'Brien \"); DROP TABLE MuroCubierta; --");
  nueva.PonPropiedad("Altura", "2.5");
  auto f = fila(bd, "MuroCubierta", nueva.InsertaSQL(bd, 7));
  EXPECT_EQ(f.size(), 36u);  // the row id and the 35 values
  EXPECT_EQ(f["nombre"], "O'Brien \"); DROP TABLE MuroCubierta; --");
  EXPECT_EQ(f["idPadre"], "7");
  // Values come back as text: reals with five decimals, booleans as -1 and 0.
  EXPECT_EQ(f["altura"], "2.50000");
  EXPECT_EQ(f["inclinacion"], "90.00000");
  EXPECT_EQ(f["AreaSuelo"], "-1.00000");
  EXPECT_EQ(f["crear"], "-1");
  EXPECT_EQ(f["RequisitosMinimos"], "-1");
  EXPECT_EQ(f["PolCreado"], "0");
  EXPECT_EQ(f["nVertices"], "0");
  EXPECT_EQ(f["colorNombre"], "32768");
  EXPECT_EQ(f["construccion"], "Ninguno");

  // After a reading PolCreado goes from 0 to -1 in the row, since the reader marks the plane as
  // computed.
  MuroCubierta leida("R1");
  leeBloque(leida, "ROOF", "\"R1\" = ROOF\n LOCATION = TOP\n ..\n");
  f = fila(bd, "MuroCubierta", leida.InsertaSQL(bd, 7));
  EXPECT_EQ(f["colorNombre"], "16711680");
  EXPECT_EQ(f["PolCreado"], "-1");
  EXPECT_EQ(f["origen"], "TECHO");
}

// ---------------------------------------------------------------- roof window objects

struct ObjetosGrabados : ObjetosCubierta {
  // Counts living pairs through a pointer into the panel, so a pair must be released before its
  // panel is destroyed.
  explicit ObjetosGrabados(int* vivos) : vivos(vivos) { ++*vivos; }
  ~ObjetosGrabados() override { --*vivos; }
  int* vivos;
  std::vector<Punto3D> puntos;
  bool enRenderer = true;
};

struct PanelGrabador : PanelCubiertas {
  std::unique_ptr<ObjetosCubierta> CreaObjetos(const std::vector<Punto3D>& p) override {
    auto o = std::make_unique<ObjetosGrabados>(&vivos);
    o->puntos = p;
    return o;
  }
  void QuitaActores(ObjetosCubierta& o) override {
    // The cast holds because CreaObjetos makes no other kind. Taking the actors out does not free
    // the pair, hence two separate counters.
    static_cast<ObjetosGrabados&>(o).enRenderer = false;
    ++quitados;
  }
  int vivos = 0;
  int quitados = 0;
};

TEST(MuroCubiertaVista, ObjectsAreBuiltHiddenAndReleased) {
  CasaCubierta casa("cubierta-vista");
  PanelGrabador panel;
  MuroCubierta* c = casa.cubierta("R1", {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}});
  c->CreaActor(&panel);
  auto* objetos = dynamic_cast<ObjetosGrabados*>(c->DameObjetosVista());
  ASSERT_NE(objetos, nullptr);
  EXPECT_EQ(objetos->puntos.size(), 3u);
  EXPECT_EQ(c->vistaCubiertas, &panel);

  // Out of the roof window and the building scene, but the pair stays with the element.
  c->Borra3D();
  EXPECT_FALSE(objetos->enRenderer);
  EXPECT_EQ(panel.vivos, 1);
  EXPECT_EQ(casa.escena.cuenta("Elimina", c->DameIdentificador3D()), 1);

  // Frees the pair, so objetos dangles from here on and the checks go through the panel and the
  // element.
  c->BorraActor();
  EXPECT_EQ(panel.vivos, 0);
  EXPECT_EQ(c->DameObjetosVista(), nullptr);
  EXPECT_EQ(c->vistaCubiertas, nullptr);
  c->BorraActor();  // nothing left to release
  // One removal comes from Borra3D and one from the first BorraActor; the repeated call adds none.
  EXPECT_EQ(panel.quitados, 2);

  c->CreaActor(&panel);
  EXPECT_EQ(panel.vivos, 1);
  casa.espacio->QuitaHijo(c);  // the space deletes its element, which releases its pair
  EXPECT_EQ(panel.vivos, 0);
}

}  // namespace

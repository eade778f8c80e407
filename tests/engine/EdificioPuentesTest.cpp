/*
 * Builds small buildings from description text, adds hand-made elements to them and checks two
 * kinds of work done on element edges: thermal bridge contours and automatic partitions. Contour
 * tests create the contours, classify them against the table of bridge rows and, where needed,
 * share the lengths out among the elements. Partition tests clear interior walls, look for floor
 * edges left open, assign spaces to them and create the walls. Both chains depend on their order,
 * because each step reads counts and lists that the previous one left in the Edificio. Other tests
 * let construye run the whole process from the description and check the finished building and the
 * trace files under tmp.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FicherosPrueba.h"
#include "ObraPrueba.h"
#include "TerminaMotor.h"
#include "engine/Edificio.h"
#include "engine/ElementContour.h"
#include "engine/Elemento.h"
#include "engine/Muro1D.h"
#include "engine/PoliArea.h"
#include "engine/RejillaContornos.h"
#include "engine/Underground.h"
#include "engine/Zona.h"

namespace fs = std::filesystem;
using namespace motor;

namespace {

using pruebas::objeto;

// Appended to the keywords of a SPACE. Both lines end in CRLF, so the text can be joined to
// further keywords without a separator.
const std::string kCondiciones =
    "   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\r\n";

// Two 4 x 3 spaces side by side on one floor, the second 1 m taller.
const std::string kDosEspacios =
    "\"PF\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 10, 0 )\r\n   V3 = ( 10, 8 )\r\n   V4 = ( 0, 8 )\r\n   ..\r\n"
    "\"PS\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 4, 0 )\r\n   V3 = ( 4, 3 )\r\n   V4 = ( 0, 3 )\r\n   ..\r\n" +
    objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n") +
    objeto("S1", "SPACE", "   POLYGON = \"PS\"\r\n   HEIGHT = 2.5\r\n" + kCondiciones) +
    objeto("S2", "SPACE", "   POLYGON = \"PS\"\r\n   HEIGHT = 3.5\r\n   X = 4\r\n" + kCondiciones);

// Puts the 24 hours and the building type in front of the test's own text, so even an empty text
// gives a building that can be constructed.
struct Obra : pruebas::ObraPrueba {
  explicit Obra(const std::string& texto)
      : ObraPrueba("EdificioPuentes", "NUM-HORAS = 24\r\nBUILDING-TYPE = REFERENCIA\r\n" + texto) {}
};

using prueba::lee;

// An element appended to the registry: face A through the corners, face B reversed.
Elemento* anade(Edificio& e, const std::vector<Punto>& esquinas, std::vector<int> codigos,
                const std::string& clase = "onedimensional_wall", const std::string& tipo = "") {
  // The areas are constants that do not follow the corners, so tests on these elements look at
  // edges, codes and order, not at their areas. In the codes, zero or more marks an outside face
  // and a negative code a zone: -1 is the zone at index 0, -2 the one at index 1.
  const float areas[2] = {1.0f, 4.0f};
  auto m = std::make_unique<Muro1D>(0, 2, areas, codigos.data());
  m->clase = clase;
  m->tipo = tipo.empty() ? "none" : tipo;
  std::unique_ptr<PoliArea> a, b;
  // a and b own the two faces only until this function returns; the element receives plain
  // pointers to them. The element itself passes to the registry, so the returned pointer is for
  // looking at and must not be deleted.
  Edificio::CreaCaras("TOP", int(esquinas.size()), esquinas.data(), a, b);
  m->PonCaraA(a.get(), b.get());
  m->PonCaraB(a.get(), b.get());
  return e.AnadeElemento(std::move(m));
}

// A vertical wall on the plan segment p-q from z0 to z1. Walking a plan outline
// counter-clockwise, face A looks outside.
std::vector<Punto> pared(float px, float py, float qx, float qy, float z0, float z1) {
  // Bottom p, bottom q, top q, top p. For p = (0, 0) and q = (4, 0) the first two sides run along
  // +x and +z, their cross product points to -y, and that is outside for a room lying at y > 0.
  // Swapping p and q turns the wall round.
  return {{px, py, z0}, {qx, qy, z0}, {qx, qy, z1}, {px, py, z1}};
}
// A horizontal rectangle at height z whose face A looks down.
std::vector<Punto> suelo(float x0, float y0, float x1, float y1, float z) {
  // The corners run clockwise seen from above: +y first, then +x, whose cross product points to
  // -z. Another order would turn face A upwards and exchange the meaning of the two codes.
  return {{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}};
}

// The name carries its quotes because names from a description do, and a THERMAL-BRIDGE object is
// matched to its row by that name. The ttl shows up later as a contour's valorPuente and the fixed
// frsi of 0.7 as its factorPuente.
ValoresPorDefecto::PuenteTermico fila(const std::string& nombre, const std::string& tipo, float minimo, float maximo,
                                      float ttl = 0.1f, const std::string& particion = "BOTH") {
  ValoresPorDefecto::PuenteTermico f;
  f.nombre = "\"" + nombre + "\"";
  f.tipo = tipo;
  f.anguloMinimo = minimo;
  f.anguloMaximo = maximo;
  f.ttl = ttl;
  f.frsi = 0.7f;
  f.particion = particion;
  return f;
}

// The capacity has to be set first, since merging edges stops the run once it is exceeded.
// Classification comes last because an edge's elements are complete only when every element has
// been merged.
void contornos(Edificio& e) {
  e.maximoContornos = e.MaximoContornos();
  e.numeroContornos = e.CreaContornos();
  for (int k = 0; k < e.numeroContornos; ++k) e.ClasificaPuente(k);
}

// The contour that holds both points as its ends.
const ElementContour* contornoEntre(const Edificio& e, const Punto& a, const Punto& b) {
  // Only a contour with exactly these ends is found; one that was split into pieces gives nullptr.
  // The pointer leads into the building's own list, so it is good only while that list is
  // unchanged.
  const ElementContour buscado(a, b);
  for (int k = 0; k < e.numeroContornos; ++k)
    if (e.contornosPuente[size_t(k)].MismosExtremos(buscado)) return &e.contornosPuente[size_t(k)];
  return nullptr;
}

// Gives the first row of the type, or -1 when there is none, the same value a contour's tipoPuente
// has when no row fits it.
int filaDeTipo(const ValoresPorDefecto& d, const std::string& tipo) {
  for (size_t r = 0; r < d.puentesTermicos.size(); ++r)
    if (d.puentesTermicos[r].tipo == tipo) return int(r);
  return -1;
}

}  // namespace

// The two elements lie apart, so none of their eight edges merge and each contour keeps a single
// element.
TEST(EdificioPuentes, LoneEdgesAreWindowFramesOrBare) {
  Obra obra("");
  Edificio& e = obra.construye();
  Elemento* ventana = anade(e, pared(1, 0, 2, 0, 1, 2), {0, -1}, "window");
  Elemento* muro = anade(e, pared(5, 0, 7, 0, 0, 1), {1, -1});
  contornos(e);
  // Two elements with four edges each make 8 edges, and the capacity is four times that, 32, which
  // leaves room for the pieces that splitting adds.
  EXPECT_EQ(e.maximoContornos, 4 * 8);
  ASSERT_EQ(e.numeroContornos, 8);
  const int marco = filaDeTipo(*obra.defectos, "WINDOW-FRAME");
  ASSERT_GE(marco, 0);
  for (int k = 0; k < 8; ++k) {
    const ElementContour& c = e.contornosPuente[size_t(k)];
    ASSERT_EQ(c.NumeroElementos(), 1);
    EXPECT_EQ(c.NumeroElementosPuente(), 1);
    // Contours appear in the order the elements were added, so the first four are the window's and
    // the last four the wall's.
    if (k < 4) {
      EXPECT_EQ(c.tipoPuente, marco);
      EXPECT_EQ(c.nombrePuente, obra.defectos->puentesTermicos[size_t(marco)].nombre);
    } else {
      EXPECT_EQ(c.tipoPuente, -1);  // no ISOLATED-WALL row in the defaults
      EXPECT_EQ(c.nombrePuente, "default");
      EXPECT_FLOAT_EQ(c.valorPuente, 0.0f);
      EXPECT_FLOAT_EQ(c.factorPuente, 1.0f);
    }
  }
  // Each edge's length goes to its element under the row of its contour: the 1 x 1 window collects
  // 4 m in the frame row. The 2 x 1 wall has no row, and its 6 m land in the last slot, kept for
  // edges without a type. All four frame edges share one value, so their mean equals the row's
  // ttl.
  e.RepartePuentes();
  EXPECT_FLOAT_EQ(ventana->longitudPuente[size_t(marco)], 4.0f);
  EXPECT_FLOAT_EQ(ventana->psiMedio[size_t(marco)], obra.defectos->puentesTermicos[size_t(marco)].ttl);
  EXPECT_FLOAT_EQ(muro->longitudPuente.back(), 6.0f);
}

TEST(EdificioPuentes, AngleBetweenTwoOutsideFacesPicksTheRow) {
  // fila is the index of the expected row in the table below, not an angle.
  struct Caso {
    const char* que;
    std::vector<Punto> segunda;
    int fila;
  } casos[] = {
      {"coplanar: 180", pared(-4, 0, 0, 0, 0, 3), 1},
      {"outside corner: 90", pared(0, 3, 0, 0, 0, 3), 0},
      {"inside corner: 270", pared(0, -3, 0, 0, 0, 3), 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Obra obra("");
    // The angle is measured through the building, not through the outside air. With the first wall
    // facing -y, a second wall facing -x encloses the room in a 90 degree corner, while one facing
    // +x leaves 90 degrees outside and 270 inside. The SLAB row spans all angles, yet no case
    // expects it for this vertical edge.
    obra.defectos->puentesTermicos = {fila("A90", "MASONRY", 85, 95), fila("A180", "MASONRY", 175, 185),
                                      fila("A270", "MASONRY", 265, 275), fila("LOSA", "SLAB", 0, 360)};
    Edificio& e = obra.construye();
    // This wall starts at the origin and each second wall ends there, so the vertical edge from z
    // = 0 to z = 3 is the one they share.
    anade(e, pared(0, 0, 4, 0, 0, 3), {0, -1});
    anade(e, c.segunda, {1, -1});
    contornos(e);
    const ElementContour* arista = contornoEntre(e, {0, 0, 0}, {0, 0, 3});
    ASSERT_NE(arista, nullptr);
    EXPECT_EQ(arista->NumeroElementos(), 2);
    EXPECT_EQ(arista->tipoPuente, c.fila);
  }
}

TEST(EdificioPuentes, SeveralOptionsAndTheDescriptionsOwnValues) {
  for (bool varias : {false, true}) {
    SCOPED_TRACE(varias);
    // Only R3 has an object in the description, so its 0.9 and 0.6 can be told apart from the
    // table's 0.3 and 0.7 for the same name.
    Obra obra(objeto("R3", "THERMAL-BRIDGE", "   TTL = 0.9\r\n   EFE = 0.6\r\n"));
    obra.defectos->puentesTermicos = {fila("R1", "MASONRY", 0, 360, 0.1f), fila("R2", "MASONRY", 0, 360, 0.5f),
                                      fila("R3", "MASONRY", 0, 360, 0.3f)};
    obra.defectos->severalOptions = varias;
    Edificio& e = obra.construye();
    anade(e, pared(0, 0, 4, 0, 0, 3), {0, -1});
    anade(e, pared(-4, 0, 0, 0, 0, 3), {1, -1});
    contornos(e);
    const ElementContour* arista = contornoEntre(e, {0, 0, 0}, {0, 0, 3});
    ASSERT_NE(arista, nullptr);
    // All three rows fit the 180 degree edge. Without several options the first one wins and keeps
    // its table values, as R1 has no object in the description.
    if (!varias) {
      EXPECT_EQ(arista->tipoPuente, 0);
      EXPECT_FLOAT_EQ(arista->valorPuente, 0.1f);
      EXPECT_FLOAT_EQ(arista->factorPuente, 0.7f);
    } else {
      // The first (0.1) and the last (0.3) are compared; the middle 0.5 is never seen.
      EXPECT_EQ(arista->tipoPuente, 2);
      EXPECT_EQ(arista->nombrePuente, "\"R3\"");
      EXPECT_FLOAT_EQ(arista->valorPuente, 0.9f);
      EXPECT_FLOAT_EQ(arista->factorPuente, 0.6f);
    }
  }
}

TEST(EdificioPuentes, SlabFrontsGroundJunctionsAndCrowdedEdges) {
  {
    SCOPED_TRACE("two walls one above the other with a floor behind the seam");
    Obra obra("");
    // The walls are coplanar, so the angle is 180 and both of the first two rows span it. The edge
    // must still reach row 2: the floor behind the seam calls for a row with partition YES, which
    // rules out row 0, and a MASONRY row does not serve a horizontal seam.
    obra.defectos->puentesTermicos = {fila("NO", "SLAB", 135, 225, 0.1f, "NO"), fila("MUROS", "MASONRY", 0, 360),
                                      fila("FRENTE", "HORIZONTAL-SLAB", 179.9995f, 180.0005f, 0.3f, "YES"),
                                      fila("OTRO", "SLAB", 0, 90)};
    Edificio& e = obra.construye();
    anade(e, pared(0, 0, 4, 0, 0, 3), {0, -1});
    anade(e, pared(0, 0, 4, 0, 3, 6), {1, -2});
    // Both codes of the floor are zones, so it touches the edge without an outside face. That is
    // why the contour has three elements but only two that count for the bridge.
    anade(e, suelo(0, 0, 4, 3, 3), {-2, -1});
    contornos(e);
    const ElementContour* arista = contornoEntre(e, {0, 0, 3}, {4, 0, 3});
    ASSERT_NE(arista, nullptr);
    EXPECT_EQ(arista->NumeroElementos(), 3);
    EXPECT_EQ(arista->NumeroElementosPuente(), 2);
    EXPECT_EQ(arista->tipoPuente, 2);
  }
  {
    SCOPED_TRACE("ground contact: one element takes the angle tolerance, two do not");
    for (int enterrados : {1, 2}) {
      Obra obra("");
      // Both ranges begin 0.0005 above the 180 degrees of the two coplanar walls, so a strict
      // comparison matches neither. With one buried wall the tolerance lets the UNDER-EXT row in;
      // with two, the limit holds and the type stays -1.
      obra.defectos->puentesTermicos = {fila("SUBTERRANEO", "UNDERGROUND", 180.0005f, 200),
                                        fila("BORDE", "UNDER-EXT", 180.0005f, 200)};
      Edificio& e = obra.construye();
      anade(e, pared(0, 0, 4, 0, 0, 3), {0, -1}, "underground_wall");
      anade(e, pared(-4, 0, 0, 0, 0, 3), {1, -1}, enterrados == 2 ? "underground_wall" : "onedimensional_wall");
      contornos(e);
      EXPECT_EQ(contornoEntre(e, {0, 0, 0}, {0, 0, 3})->tipoPuente, enterrados == 1 ? 1 : -1) << enterrados;
    }
  }
  {
    SCOPED_TRACE("three outside faces along one edge");
    Obra obra("");
    obra.defectos->puentesTermicos = {fila("TODO", "MASONRY", 0, 360)};
    Edificio& e = obra.construye();
    anade(e, pared(0, 0, 4, 0, 0, 3), {0, -1});
    anade(e, pared(-4, 0, 0, 0, 0, 3), {1, -1});
    anade(e, pared(0, -3, 0, 0, 0, 3), {2, -2});
    contornos(e);
    const ElementContour* arista = contornoEntre(e, {0, 0, 0}, {0, 0, 3});
    EXPECT_EQ(arista->NumeroElementosPuente(), 3);
    EXPECT_EQ(arista->tipoPuente, -1);
  }
}

TEST(EdificioPuentes, MergingSplitsOverlapsAndTheCapacityIsFull) {
  Obra obra("");
  Edificio& e = obra.construye();
  // Set by hand to exactly the number of contours the next three merges leave, so that one more
  // edge goes over the limit.
  e.maximoContornos = 3;
  std::vector<ElementContour> lista;
  int n = 0;
  // n is the number of contours in use and is updated by each call; the last number is the index
  // of the element that brings the edge.
  e.FusionaContorno(lista, ElementContour({0, 0, 0}, {4, 0, 0}), n, 0);
  e.FusionaContorno(lista, ElementContour({4, 0, 0}, {0, 0, 0}), n, 1);  // the same edge
  ASSERT_EQ(n, 1);
  EXPECT_EQ(lista[0].elementos, (std::vector<int>{0, 1}));
  // A shorter edge inside: the overlap keeps both lists and adds the new element; the
  // two pieces carry the new element alone.
  e.FusionaContorno(lista, ElementContour({1, 0, 0}, {2, 0, 0}), n, 2);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(lista[0].elementos, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(lista[0].MismosExtremos(ElementContour({1, 0, 0}, {2, 0, 0})));
  EXPECT_EQ(lista[1].elementos, (std::vector<int>{2}));
  EXPECT_EQ(lista[2].elementos, (std::vector<int>{2}));
  // The 4 m edge minus the overlap from 1 to 2 leaves pieces of 1 m and 2 m. The sum is checked
  // because the order of the two pieces is not part of the contract tested here.
  float l1 = 0, l2 = 0;
  lista[1].Longitud(&l1);
  lista[2].Longitud(&l2);
  EXPECT_FLOAT_EQ(l1 + l2, 3.0f);
  // Every slot may be used; one more stops the run.
  EXPECT_TERMINA(e.FusionaContorno(lista, ElementContour({0, 5, 0}, {1, 5, 0}), n, 3), 3,
                 "El numero maximo de puentes termicos se ha sobrepasado");
}

// The grid of the contour list only spares tries: edges along the axes and a diagonal,
// long and short, overlapping, sharing ends and lying a few centimetres off each other's
// line (the in-line test still takes some of these), merge into the same contours, with
// the same elements, bit for bit, as when every contour is tried.
TEST(EdificioPuentes, TheGridOfContoursMergesAsTryingEveryOne) {
  Obra obra("");
  Edificio& e = obra.construye();
  // Large enough that the many splits below do not reach the limit and end the run.
  e.maximoContornos = 100000;
  // A fixed seed makes the run repeatable. The unsigned product wraps round by definition, and the
  // upper bits are used because the low bits of such a generator repeat after very few steps.
  unsigned semilla = 12345;
  auto azar = [&](int n) {
    semilla = semilla * 1103515245u + 12345u;
    return int((semilla >> 16) % unsigned(n));
  };
  std::vector<ElementContour> segmentos;
  for (int i = 0; i < 800; ++i) {
    // Starts and lengths are multiples of 0.5, so that shared ends and overlaps are frequent
    // instead of accidental.
    const float a = 0.5f * float(azar(40)), largo = 0.5f * float(1 + azar(40));
    const float lado = 0.01f * float(azar(5)) * float(azar(2) ? 1 : -1);  // up to 4 cm off the line
    // Gives 1.97, 3.97 or 5.97. With an offset of up to 0.04 either way, a coordinate may fall on
    // either side of 2, 4 or 6: 1.97 + 0.04 = 2.01. Neighbours on one line can thus land in
    // different cells, where a careless lookup would miss them.
    const float linea = 2.0f * float(azar(3)) + 1.97f;  // near the edges of cells
    Punto p, q;
    switch (azar(4)) {
      case 0: p = {a, linea + lado, 0}, q = {a + largo, linea + lado, 0}; break;
      case 1: p = {linea, a, lado}, q = {linea + lado, a + largo, 0}; break;
      case 2: p = {linea, 0, a}, q = {linea, 0, a + largo}; break;
      default: p = {a, a + lado, linea}, q = {a + largo, a + largo, linea}; break;
    }
    segmentos.emplace_back(azar(2) ? p : q, azar(2) ? q : p);
  }
  // Both lists get the same edges in the same order. The grid belongs to cerca alone and lives
  // through the whole loop, since it has to keep up with each contour that is added or split.
  std::vector<ElementContour> todas, cerca;
  int nTodas = 0, nCerca = 0;
  RejillaContornos rejilla;
  for (size_t i = 0; i < segmentos.size(); ++i) {
    e.FusionaContorno(todas, segmentos[i], nTodas, int(i));
    e.FusionaContorno(cerca, segmentos[i], nCerca, int(i), &rejilla);
  }
  ASSERT_EQ(nCerca, nTodas);
  int unidos = 0;
  for (int k = 0; k < nTodas; ++k) {
    SCOPED_TRACE(k);
    const ElementContour &a = todas[size_t(k)], &b = cerca[size_t(k)];
    // Compares the bytes, which is stricter than ==: 0.0 and -0.0 would count as different. Any
    // change in the order of merging that moves a corner by one rounding step shows up here.
    EXPECT_EQ(std::memcmp(&a.puntoA, &b.puntoA, sizeof(Punto)), 0);
    EXPECT_EQ(std::memcmp(&a.puntoB, &b.puntoB, sizeof(Punto)), 0);
    EXPECT_EQ(a.elementos, b.elementos);
    // Counts contours with more than one element, so that the comparison cannot pass on a list
    // where nothing merged.
    unidos += a.NumeroElementos() > 1;
  }
  // Merges, splits and lone edges all occur.
  EXPECT_GT(unidos, 50);
  EXPECT_GT(nTodas, 600);
}

TEST(EdificioPuentes, GroundFloorsTakeTheirExposedPerimeter) {
  // A 5 x 4 space on the ground with its four outside walls.
  const std::string texto =
      "\"PF\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 10, 0 )\r\n   V3 = ( 10, 8 )\r\n   V4 = ( 0, 8 )\r\n   ..\r\n"
      "\"PQ\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 5, 0 )\r\n   V3 = ( 5, 4 )\r\n   V4 = ( 0, 4 )\r\n   ..\r\n"
      "\"C-U2\" = CONSTRUCTION\r\n   TYPE = U-VALUE\r\n   U-VALUE = 2.0\r\n   ..\r\n" +
      objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n") +
      objeto("S1", "SPACE",
             "   POLYGON = \"PQ\"\r\n   HEIGHT = 2.5\r\n   LOCATION = FLOOR-SPACE\r\n" + kCondiciones) +
      objeto("U1", "UNDERGROUND-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = BOTTOM\r\n") +
      objeto("M1", "EXTERIOR-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = SPACE-V1\r\n") +
      objeto("M2", "EXTERIOR-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = SPACE-V2\r\n") +
      objeto("M3", "EXTERIOR-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = SPACE-V3\r\n") +
      objeto("M4", "EXTERIOR-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = SPACE-V4\r\n");
  for (const char* metodo : {"INDIRECTO", "DIRECTO"}) {
    SCOPED_TRACE(metodo);
    Obra obra(texto);
    Edificio& e = obra.construye(metodo);
    // The ground floor and its four walls; no partition is added because no floor edge is open.
    ASSERT_EQ(e.numeroElementos, 5);
    const Underground* u = nullptr;
    for (int i = 0; i < e.numeroElementos; ++i)
      if (!u) u = dynamic_cast<const Underground*>(e.elementos[size_t(i)]);
    ASSERT_NE(u, nullptr);
    EXPECT_FLOAT_EQ(u->area, 20.0f);  // finished in both methods
    // The trace shows whether the contour step ran: DIRECTO leaves it empty and the perimeter at
    // 0, while INDIRECTO fills both.
    const std::string traza = lee(obra.dir / "tmp" / "puentes.dat");
    if (std::string(metodo) == "DIRECTO") {
      EXPECT_FLOAT_EQ(u->perimetro, 0.0f);
      EXPECT_TRUE(traza.empty());
    } else {
      // 5 + 4 + 5 + 4 = 18. The five elements bring 20 edges; the four floor edges coincide with
      // wall bottoms and each of the four corners is shared by two walls, so 20 - 4 - 4 = 12
      // contours remain.
      EXPECT_NEAR(u->perimetro, 18.0f, 1e-4f);
      // Four floor edges, four top edges and four corners.
      EXPECT_EQ(e.numeroContornos, 12);
      // One line is written for each contour.
      EXPECT_EQ(std::count(traza.begin(), traza.end(), '\n'), 12);
    }
  }
}

TEST(EdificioPuentes, AnEdgeOfTwoGroundFloorsIsNoExposedPerimeter) {
  // Two 5 x 4 spaces side by side on the ground, an interior wall between them and
  // outside walls round the 10 x 4 block. By ISO 13370 each floor's exposed perimeter is
  // the 14 m of its own outside walls, whichever space comes first; the 4 m they share
  // has ground on both sides.
  const std::string poligonos =
      "\"PF\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 10, 0 )\r\n   V3 = ( 10, 4 )\r\n   V4 = ( 0, 4 )\r\n   ..\r\n"
      "\"PQ1\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 5, 0 )\r\n   V3 = ( 5, 4 )\r\n   V4 = ( 0, 4 )\r\n   ..\r\n"
      "\"PQ2\" = POLYGON\r\n   V1 = ( 5, 0 )\r\n   V2 = ( 10, 0 )\r\n   V3 = ( 10, 4 )\r\n   V4 = ( 5, 4 )\r\n   ..\r\n"
      "\"C-U2\" = CONSTRUCTION\r\n   TYPE = U-VALUE\r\n   U-VALUE = 2.0\r\n   ..\r\n";
  auto muro = [](const std::string& n, const char* tipo, const std::string& claves) {
    return objeto(n, tipo, "   CONSTRUCTION = \"C-U2\"\r\n" + claves);
  };
  // Puts a space's text first and its elements after it, so each block stays whole when the order
  // of the two spaces is swapped.
  auto espacio = [&](const std::string& n, const std::string& poligono, std::initializer_list<const char*> lados,
                     const std::string& resto) {
    std::string t = objeto(n, "SPACE", "   POLYGON = \"" + poligono + "\"\r\n   HEIGHT = 2.5\r\n" + kCondiciones) +
                    muro(n + "-T", "UNDERGROUND-WALL", "   LOCATION = BOTTOM\r\n");
    for (const char* lado : lados) t += muro(n + "-" + lado, "EXTERIOR-WALL", std::string("   LOCATION = ") + lado + "\r\n");
    return t + resto;
  };
  // The interior wall is declared once, in S1's block, and names S2. With S1 first, that name
  // refers to a space that comes later in the text.
  const std::string s1 = espacio("S1", "PQ1", {"SPACE-V1", "SPACE-V3", "SPACE-V4"},
                                 muro("M12", "INTERIOR-WALL", "   LOCATION = SPACE-V2\r\n   NEXT-TO = \"S2\"\r\n"));
  // SPACE-V4 is left out because that side, at x = 5, is where S1's interior wall stands.
  const std::string s2 = espacio("S2", "PQ2", {"SPACE-V1", "SPACE-V2", "SPACE-V3"}, "");
  for (const bool alReves : {false, true}) {
    SCOPED_TRACE(alReves ? "S2 first" : "S1 first");
    Obra obra(poligonos + objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n") + (alReves ? s2 + s1 : s1 + s2));
    Edificio& e = obra.construye("INDIRECTO");
    int suelos = 0;
    for (int i = 0; i < e.numeroElementos; ++i)
      if (const auto* u = dynamic_cast<const Underground*>(e.elementos[size_t(i)])) {
        SCOPED_TRACE(u->nombre);
        // Counted so that the checks above cannot pass merely because no ground floor was found.
        ++suelos;
        EXPECT_FLOAT_EQ(u->area, 20.0f);
        EXPECT_NEAR(u->perimetro, 14.0f, 1e-4f);
      }
    EXPECT_EQ(suelos, 2);
  }
}

// ---- Automatic partitions ----

namespace {

// The two spaces' ground floors, with the outside walls of the 8 x 3 block they make
// except those listed as open (0 south, 1 east, 2 north, 3 west).
void dosSuelos(Edificio& e, std::vector<int> abiertos = {}) {
  // Face A looks down to the outside and face B up into the space. The floors meet at x = 4, where
  // no wall is added, and that edge is the candidate for a partition.
  anade(e, suelo(0, 0, 4, 3, 0), {0, -1});
  anade(e, suelo(4, 0, 8, 3, 0), {1, -2});
  const std::vector<std::vector<Punto>> muros{pared(0, 0, 8, 0, 0, 2.5f), pared(8, 0, 8, 3, 0, 2.5f),
                                              pared(8, 3, 0, 3, 0, 2.5f), pared(0, 3, 0, 0, 0, 2.5f)};
  // The floors use the outside codes 0 and 1, so the walls go on from 2. Each wall runs the full
  // side of the block, so the 8 m ones cover an edge of both floors.
  for (int k = 0; k < 4; ++k)
    if (std::find(abiertos.begin(), abiertos.end(), k) == abiertos.end()) anade(e, muros[size_t(k)], {2 + k, -1});
}

void particiones(Edificio& e) {
  e.nombrePlantaDeEspacio.assign(size_t(e.numeroEspacios), "\"PL\"");
  // Runs the partition steps by hand on the added elements. Interior walls go first, because one
  // left on an edge would close it and no partition would be found there.
  e.QuitaCerramientosInteriores(e.numeroElementos, e.elementos);
  e.maximoContornos = e.MaximoContornos();
  // Finding the open segments comes before giving them their spaces, and the count needs those
  // spaces. Creating the walls is last, as it adds elements to the registry that the earlier steps
  // read.
  e.numeroSegmentosParticion = e.BuscaSegmentosParticion(e.segmentosParticion);
  for (int k = 0; k < e.numeroSegmentosParticion; ++k) e.EspaciosSegmento(e.segmentosParticion, k, e.elementos);
  e.numeroParticiones = e.CuentaParticiones();
  e.CreaParticiones();
}

}  // namespace

TEST(EdificioParticiones, TwoRoomsSharingAFloorEdge) {
  Obra obra(kDosEspacios);
  Edificio& e = obra.construye();
  ASSERT_EQ(e.zonas.size(), 2u);
  dosSuelos(e);
  const int antes = e.numeroElementos;
  // Read before the partitions are made, because the name of a new one uses the next wall number.
  const int muro = obra.global->numeroMuro;
  particiones(e);
  ASSERT_EQ(e.numeroParticiones, 1);
  ASSERT_EQ(e.numeroElementos, antes + 1);
  const Elemento* p = e.elementos[size_t(antes)];
  // Adding 1000 and dropping the first digit pads the number to three places: with muro = 0, 1001
  // becomes 001.
  const std::string nombre = "PARTICION-" + std::to_string(1000 + muro + 1).substr(1) + "-E000-E001";
  EXPECT_EQ(p->nombre, nombre);
  EXPECT_EQ(p->codigos, (std::vector<int>{-1, -2}));
  // The mean of the two zones' heights.
  const float h = (e.zonas[0]->altura + e.zonas[1]->altura) / 2.0f;
  // (2.5 + 3.5) / 2 = 3, and the shared edge is 3 m long, which gives the area of 9.
  EXPECT_FLOAT_EQ(h, 3.0f);
  EXPECT_FLOAT_EQ(p->areas[0], 9.0f);
  EXPECT_FLOAT_EQ(p->areas[1], 12.0f);
  // Either end of the edge may come first in the segment. The corners go up at extremoA, across to
  // the other end and down, so both listings are right.
  const std::string esquinas = e.segmentosParticion[0].extremoA[1] == 0.0f
                                   ? "4.000000 0.000000 0.000000 4.000000 0.000000 3.000000 4.000000 3.000000 3.000000 "
                                     "4.000000 3.000000 0.000000 "
                                   : "4.000000 3.000000 0.000000 4.000000 3.000000 3.000000 4.000000 0.000000 3.000000 "
                                     "4.000000 0.000000 0.000000 ";
  // The file has one line for each partition, then an empty line and the count. Without partitions
  // only a line break and 0 remain.
  EXPECT_EQ(lee(obra.dir / "tmp" / "Particio.dat"), nombre + "*\"PL\"*\"S1\"*4 0 4 " + esquinas + "\n\n1");
}

TEST(EdificioParticiones, DeclaredWallsOnTheEdgeByMode) {
  struct Caso {
    const char* que;
    bool sobrescritas, anadidas;
    const char* tipo;
    int particiones;
  } casos[] = {
      {"added mode: the interior wall covers the edge", false, true, "none", 0},
      {"overwritten mode: the interior wall goes, the partition comes", true, false, "none", 1},
      {"a party wall closes the edge in any mode", true, false, "PARTY-WALL", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Obra obra(kDosEspacios);
    Edificio& e = obra.construye();
    e.particionesSobrescritas = c.sobrescritas;
    e.particionesAnadidas = c.anadidas;
    e.particionesPropias = false;
    dosSuelos(e);
    // The wall runs towards +y, so its face A looks to +x, into the second space; hence -2 comes
    // first.
    anade(e, pared(4, 0, 4, 3, 0, 2.5f), {-2, -1}, "onedimensional_wall", c.tipo);
    const int antes = e.numeroElementos;
    particiones(e);
    EXPECT_EQ(e.numeroParticiones, c.particiones);
    // A wall is removed only in overwritten mode, and a party wall not even then. In the second
    // case one wall goes and one partition comes, so the total is antes - 1 + 1. All three cases
    // end with antes elements, and only the partition count tells them apart.
    const bool quitado = c.sobrescritas && std::string(c.tipo) != "PARTY-WALL";
    EXPECT_EQ(e.numeroElementos, antes - (quitado ? 1 : 0) + c.particiones);
    if (c.particiones == 0) EXPECT_EQ(lee(obra.dir / "tmp" / "Particio.dat"), "\n0");
  }
}

TEST(EdificioParticiones, AnOpenEdgeOfOneSpaceAndTheThreeSpaceStop) {
  Obra obra(kDosEspacios);
  Edificio& e = obra.construye();
  // Only the first space gets elements, with walls on the south, east and north sides.
  anade(e, suelo(0, 0, 4, 3, 0), {0, -1});
  anade(e, pared(0, 0, 4, 0, 0, 2.5f), {1, -1});
  anade(e, pared(4, 0, 4, 3, 0, 2.5f), {2, -1});
  anade(e, pared(4, 3, 0, 3, 0, 2.5f), {3, -1});
  particiones(e);  // the west edge is open
  ASSERT_EQ(e.numeroParticiones, 1);
  const Elemento* p = e.elementos[size_t(e.numeroElementos - 1)];
  // With a single space on the edge, both faces take its code, and the name repeats its index.
  EXPECT_EQ(p->codigos, (std::vector<int>{-1, -1}));
  EXPECT_FLOAT_EQ(p->areas[0], 3.0f * e.zonas[0]->altura);
  EXPECT_NE(p->nombre.find("-E000-E000"), std::string::npos);

  // The list names only two different zones, but has three entries, and the number of entries is
  // what stops the run.
  const int tres[3] = {0, 1, 0};
  e.segmentosParticion[0].PonZonas(3, tres);
  EXPECT_TERMINA(e.CuentaParticiones(), 3, "el numero de zonas que separa el segmento-particion es tres o mas.");
}

TEST(EdificioParticiones, RegistryOrderedSpaceBySpaceAndWallsNumbered) {
  Obra obra(kDosEspacios);
  Edificio& e = obra.construye();
  // Added out of order on purpose. The wall between the spaces must go with the first of them, the
  // ground element behind the rest of its space though it was added earlier, and the wall with
  // code -7, which belongs to neither space, to the end.
  Elemento* muroS2 = anade(e, pared(8, 0, 8, 3, 0, 2.5f), {0, -2});
  Elemento* terrenoS1 = anade(e, suelo(0, 0, 4, 3, 0), {1, -1}, "underground_wall");
  Elemento* ventanaS1 = anade(e, pared(1, 0, 2, 0, 1, 2), {2, -1}, "window");
  Elemento* entreS1S2 = anade(e, pared(4, 0, 4, 3, 0, 2.5f), {-2, -1});
  Elemento* ajeno = anade(e, pared(0, 9, 1, 9, 0, 1), {3, -7});
  const int n = e.numeroElementos;
  e.OrdenaElementos(n, e.elementos);
  EXPECT_EQ(std::vector<Elemento*>(e.elementos.begin(), e.elementos.begin() + n),
            (std::vector<Elemento*>{ventanaS1, entreS1S2, terrenoS1, muroS2, ajeno}));
  // A multiplied copy takes no elements: they stay in the registry, behind.
  e.espacioMultiplicado[1] = 1;
  // S2 no longer claims its wall, which now stays behind with the unclaimed elements. They keep
  // their relative order, so the result is the same as before.
  e.OrdenaElementos(n, e.elementos);
  EXPECT_EQ(e.numeroElementos, n);
  EXPECT_EQ(std::vector<Elemento*>(e.elementos.begin(), e.elementos.begin() + n),
            (std::vector<Elemento*>{ventanaS1, entreS1S2, terrenoS1, muroS2, ajeno}));
  // Numbers follow the registry order from 1, so sorting has to come first. The window at the
  // front is passed over and keeps 0, and the wall after it gets 1.
  e.NumeraMuros();
  EXPECT_EQ(static_cast<Muro1D*>(entreS1S2)->numero, 1);
  EXPECT_EQ(static_cast<Muro1D*>(terrenoS1)->numero, 2);
  EXPECT_EQ(static_cast<Muro1D*>(muroS2)->numero, 3);
  EXPECT_EQ(static_cast<Muro1D*>(ajeno)->numero, 4);
  EXPECT_EQ(static_cast<Muro1D*>(ventanaS1)->numero, 0);
}

TEST(EdificioParticiones, BuiltWithTheBuildingFromItsDescription) {
  const std::string c = "   CONSTRUCTION = \"C-U2\"\r\n";
  auto muro = [&](const std::string& n, const char* lado) {
    return objeto(n, "EXTERIOR-WALL", c + "   LOCATION = SPACE-" + lado + "\r\n");
  };
  // Neither space declares a wall on the side they share: S1 omits SPACE-V2, and S2, moved 4 m
  // along x, omits SPACE-V4. Both are the line x = 4.
  const std::string texto =
      "INTERNAL-PARTITIONS = DEFAULT-OVERWRITTEN\r\n"
      "\"C-U2\" = CONSTRUCTION\r\n   TYPE = U-VALUE\r\n   U-VALUE = 2.0\r\n   ..\r\n"
      "\"PF\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 10, 0 )\r\n   V3 = ( 10, 8 )\r\n   V4 = ( 0, 8 )\r\n   ..\r\n"
      "\"PS\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 4, 0 )\r\n   V3 = ( 4, 3 )\r\n   V4 = ( 0, 3 )\r\n   ..\r\n" +
      objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n") +
      objeto("S1", "SPACE", "   POLYGON = \"PS\"\r\n   HEIGHT = 2.5\r\n" + kCondiciones) +
      objeto("U1", "UNDERGROUND-WALL", c + "   LOCATION = BOTTOM\r\n") + muro("A1", "V1") + muro("A3", "V3") +
      muro("A4", "V4") + objeto("S2", "SPACE", "   POLYGON = \"PS\"\r\n   HEIGHT = 2.5\r\n   X = 4\r\n" + kCondiciones) +
      objeto("U2", "UNDERGROUND-WALL", c + "   LOCATION = BOTTOM\r\n") + muro("B1", "V1") + muro("B2", "V2") +
      muro("B3", "V3");
  Obra obra(texto);
  Edificio& e = obra.construye();
  ASSERT_EQ(e.numeroParticiones, 1);
  // Each space has a ground element and three walls, 2 x 4 = 8, and the partition makes 9.
  ASSERT_EQ(e.numeroElementos, 9);
  const std::string fichero = lee(obra.dir / "tmp" / "Particio.dat");
  EXPECT_NE(fichero.find("-E000-E001*\"PL\"*\"S1\"*4 0 4 "), std::string::npos) << fichero;
  EXPECT_EQ(fichero.substr(fichero.size() - 3), "\n\n1");
  // The partition stands with its first space: S1's other elements, then its floor,
  // then S2's.
  std::vector<std::string> nombres;
  for (int i = 0; i < e.numeroElementos; ++i) nombres.push_back(e.elementos[size_t(i)]->nombre);
  ASSERT_EQ(nombres.size(), 9u);
  // S1's three walls take indices 0 to 2, so the partition is at 3 and U1 at 4. S2's walls follow
  // at 5 to 7 and U2 closes the list at 8.
  EXPECT_EQ(nombres[3].substr(0, 10), "PARTICION-");
  EXPECT_EQ(nombres[4], "\"U1\"");
  EXPECT_EQ(nombres[8], "\"U2\"");
  // Both zones see it.
  for (const auto& z : e.zonas) {
    // Compares pointers, so both zones must refer to the very element in the registry, not to one
    // that merely looks alike.
    const auto& el = z->elementos;
    EXPECT_NE(std::find(el.begin(), el.end(), e.elementos[3]), el.end());
  }
}

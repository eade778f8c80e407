#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ObraPrueba.h"
#include "TerminaMotor.h"
#include "core/DeclaracionesBDL.h"
#include "engine/CondicionesSistemas.h"
#include "engine/Directorios.h"
#include "engine/CoolPanel.h"
#include "engine/Edificio.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Excitacion.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/MuroTrombe.h"
#include "engine/ListaSchedule.h"
#include "engine/PLinea.h"
#include "engine/PoliArea.h"
#include "engine/Recinto.h"
#include "engine/Underground.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/Ventana.h"
#include "engine/Zona.h"

namespace fs = std::filesystem;
using namespace motor;

namespace {

using pruebas::objeto;

// A 10 x 8 floor, a 5 x 4 space on it (edges +x, +y, -x, -y from V1), a U-value
// construction and a glazing.
const std::string kBase =
    "\"PF\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 10, 0 )\r\n   V3 = ( 10, 8 )\r\n   V4 = ( 0, 8 )\r\n   ..\r\n"
    "\"PQ\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 5, 0 )\r\n   V3 = ( 5, 4 )\r\n   V4 = ( 0, 4 )\r\n   ..\r\n"
    "\"C-U2\" = CONSTRUCTION\r\n   TYPE = U-VALUE\r\n   U-VALUE = 2.0\r\n   ..\r\n"
    "\"G1\" = GLASS-TYPE\r\n   TYPE = SHADING-COEF\r\n   SHADING-COEF = 0.8\r\n   GLASS-CONDUCTANCE = 3.3\r\n   ..\r\n";

const std::string kCondiciones =
    "   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\r\n";

std::string planta(const std::string& claves = "") {
  return objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n" + claves);
}
std::string espacio(const std::string& nombre, const std::string& claves = "") {
  return objeto(nombre, "SPACE", "   POLYGON = \"PQ\"\r\n   HEIGHT = 2.5\r\n   LOCATION = FLOOR-SPACE\r\n" +
                                     kCondiciones + claves);
}
std::string muro(const std::string& tipo, const std::string& nombre, const std::string& claves) {
  return objeto(nombre, tipo, "   CONSTRUCTION = \"C-U2\"\r\n" + claves);
}
std::string ventana(const std::string& nombre, const std::string& claves) {
  return objeto(nombre, "WINDOW", "   GLASS-TYPE = \"G1\"\r\n" + claves);
}

// The description of these tests: 24 hours of a reference building.
struct Obra : pruebas::ObraPrueba {
  explicit Obra(const std::string& texto)
      : ObraPrueba("EdificioMuros", "NUM-HORAS = 24\r\nBUILDING-TYPE = REFERENCIA\r\n" + std::string(kBase) + texto) {}
};

std::vector<Punto> vertices(const Superficie* s) {
  std::vector<Punto> v;
  const PLinea* c = s->DameContorno(0);
  for (int i = 0; i < c->NumeroVertices(); ++i) v.push_back(*c->DameVertice(i));
  return v;
}

// The space-coordinate face A of element k.
std::vector<Punto> caraEspacio(const Edificio& e, int k) { return vertices(e.elementos[size_t(k)]->poligonoB.get()); }

void esperaPuntos(const std::vector<Punto>& obtenidos, const std::vector<Punto>& esperados) {
  ASSERT_EQ(obtenidos.size(), esperados.size());
  for (size_t i = 0; i < esperados.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(obtenidos[i].x, esperados[i].x, 1e-4);
    EXPECT_NEAR(obtenidos[i].y, esperados[i].y, 1e-4);
    EXPECT_NEAR(obtenidos[i].z, esperados[i].z, 1e-4);
  }
}

}  // namespace

TEST(EdificioMuros, EdgeWallsFollowTheirSideOfTheSpacePolygon) {
  Obra obra(planta() + espacio("S1") +
            muro("EXTERIOR-WALL", "M1", "   LOCATION = SPACE-V1\r\n   WIDTH = 2\r\n") +
            muro("EXTERIOR-WALL", "M2", "   LOCATION = SPACE-V2\r\n   WIDTH = 2\r\n") +
            muro("EXTERIOR-WALL", "M3", "   LOCATION = SPACE-V3\r\n   WIDTH = 2\r\n") +
            muro("EXTERIOR-WALL", "M4", "   LOCATION = SPACE-V4\r\n   WIDTH = 2\r\n") +
            muro("EXTERIOR-WALL", "M5", "   LOCATION = SPACE-V3\r\n") +
            muro("EXTERIOR-WALL", "M6", "   LOCATION = SPACE-V1\r\n   WIDTH = 2\r\n   X = 1\r\n   Y = 1\r\n") +
            muro("EXTERIOR-WALL", "M7", "   WIDTH = 3\r\n   X = 1\r\n   Y = 2\r\n   HEIGHT = 3\r\n"));
  Edificio& e = obra.construye();
  ASSERT_EQ(e.numeroElementos, 7);
  // The base of each wall: its first two vertices, at the floor's elevation; its height
  // goes straight up. The derived azimuths (180, 90, 0, -90 for +x, +y, -x, -y) turn a
  // WIDTH along the edge.
  struct Caso {
    Punto inicio, fin;
  } bases[] = {{{0, 0, 0}, {2, 0, 0}}, {{5, 0, 0}, {5, 2, 0}}, {{5, 4, 0}, {3, 4, 0}}, {{0, 4, 0}, {0, 2, 0}},
               {{5, 4, 0}, {0, 4, 0}}, {{1, 1, 0}, {3, 1, 0}}, {{1, 2, 0}, {-2, 2, 0}}};
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const std::vector<Punto> v = caraEspacio(e, k);
    Punto arriba = bases[k].fin;
    arriba.z = k == 6 ? 3.0f : 2.5f;
    esperaPuntos({v[0], v[1], v[2]}, {bases[k].inicio, bases[k].fin, arriba});
  }
  // Registration: one surface index each, in reading order, with its name.
  EXPECT_EQ(e.numeroSuperficies, 7);
  EXPECT_EQ(e.numeroExteriores, 7);
  EXPECT_EQ(e.superficiesEspacio[0], 7);
  EXPECT_EQ(e.nombresSuperficie[4], "\"M5\"");
  EXPECT_EQ(e.elementos[4]->codigos, (std::vector<int>{4, -1}));
  EXPECT_FLOAT_EQ(e.elementos[4]->areas[0], 12.5f);  // area, perimeter
  EXPECT_FLOAT_EQ(e.elementos[4]->areas[1], 15.0f);
  EXPECT_EQ(obra.global->numeroMuro, 6);  // numbers 0 to 6
}

TEST(EdificioMuros, RoofsOnTopAndFlippedInteriorWalls) {
  Obra obra(planta("   Z = 1\r\n") +
            espacio("S1") +
            muro("ROOF", "R1", "   LOCATION = TOP\r\n") +
            ventana("L1", "   X = 1\r\n   Y = 1\r\n   WIDTH = 1\r\n   HEIGHT = 2\r\n") +
            muro("INTERIOR-WALL", "MI", "   TILT = 180\r\n   Z = 3\r\n   WIDTH = 5\r\n   NEXT-TO = \"S2\"\r\n") +
            espacio("S2") + muro("ROOF", "R2", "   LOCATION = TOP\r\n   Z = 1\r\n"));
  Edificio& e = obra.construye();
  ASSERT_EQ(e.numeroElementos, 4);  // the window of R1, R1, MI, R2
  // A roof on top of the space: the whole polygon at the space's height, and its window in
  // the roof's plane.
  esperaPuntos(caraEspacio(e, 1), {{0, 0, 3.5f}, {5, 0, 3.5f}, {5, 4, 3.5f}, {0, 4, 3.5f}});
  esperaPuntos(caraEspacio(e, 0), {{1, 1, 3.5f}, {2, 1, 3.5f}, {2, 3, 3.5f}, {1, 3, 3.5f}});
  // With its own Z it lies that far above the floor.
  esperaPuntos(caraEspacio(e, 3), {{0, 0, 2}, {5, 0, 2}, {5, 4, 2}, {0, 4, 2}});
  EXPECT_EQ(e.techoEspacio[1], "\"R2\"");
  // Tilt 180 placed 3 m up: turned to face up, the top of S1 and a floor of S2, its faces
  // exchanged.
  EXPECT_EQ(e.techoEspacio[0], "\"MI\"");
  EXPECT_EQ(e.numeroSuelosEspacio[1], 1);
  EXPECT_EQ(e.suelosEspacio[1][0], "\"MI\"");
  EXPECT_EQ(e.numeroSuelosEspacio[0], 0);
  esperaPuntos(caraEspacio(e, 2), {{0, -2.5f, 4}, {-5, -2.5f, 4}, {-5, 0, 4}, {0, 0, 4}});
  EXPECT_EQ(e.elementos[2]->codigos, (std::vector<int>{-2, -1}));
  EXPECT_EQ(e.sueloElemento, (std::vector<unsigned char>{0, 0, 0, 0}));
}

TEST(EdificioMuros, WindowsArePlacedInTheirWall) {
  Obra obra(planta() + espacio("S1") + muro("EXTERIOR-WALL", "M1", "   LOCATION = SPACE-V1\r\n   HEIGHT = 2\r\n") +
            ventana("V1", "   X = 1\r\n   Y = 0.9\r\n   WIDTH = 1.2\r\n   HEIGHT = 1.0\r\n") +
            muro("EXTERIOR-WALL", "M2", "   LOCATION = SPACE-V3\r\n   HEIGHT = 2\r\n") +
            ventana("VA", "   WIDTH = 2.5\r\n   HEIGHT = 2\r\n") + ventana("VB", "   WIDTH = 2.5\r\n   HEIGHT = 2\r\n"));
  Edificio& e = obra.construye();
  ASSERT_EQ(e.numeroElementos, 5);  // V1, M1, VA, VB, M2: windows before their wall
  EXPECT_EQ(e.elementos[0]->clase, "window");
  esperaPuntos(caraEspacio(e, 0), {{1, 0, 0.9f}, {2.2f, 0, 0.9f}, {2.2f, 0, 1.9f}, {1, 0, 1.9f}});
  // The window takes the surface index just below its wall's.
  EXPECT_EQ(e.elementos[0]->codigos, (std::vector<int>{0, -1}));
  EXPECT_EQ(e.elementos[1]->codigos, (std::vector<int>{1, -1}));
  EXPECT_EQ(e.superficieVentana, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(e.numeroVentanas, 3);
  EXPECT_NEAR(e.elementos[1]->areas[0], 10.0f - 1.2f, 1e-4);
  // Two windows of 5 m² fill a 10 m² wall: the wall keeps none.
  EXPECT_NEAR(static_cast<Ventana*>(e.elementos[2])->area, 5.0f, 1e-4);
  EXPECT_NEAR(static_cast<Ventana*>(e.elementos[3])->area, 5.0f, 1e-4);
  EXPECT_FLOAT_EQ(e.elementos[4]->areas[0], 0.0f);
  // Each window also stands as an exterior surface and a face of its space.
  EXPECT_EQ(e.numeroExteriores, 5);
  EXPECT_EQ(e.superficiesEspacio[0], 5);
  // The zone is handed the whole registry and keeps what faces it.
  EXPECT_EQ(e.zonas[0]->elementos.size(), 5u);
}

TEST(EdificioMuros, ShadingDevicesAndRadiativePropertiesOfWindows) {
  Obra obra(planta() + espacio("S1") + muro("EXTERIOR-WALL", "M1", "   LOCATION = SPACE-V1\r\n") +
            ventana("V1", "   X = 1\r\n   Y = 0.5\r\n   WIDTH = 2\r\n   HEIGHT = 1\r\n   SETBACK = 0.2\r\n"
                          "   OVERHANG-D = 0.5\r\n   REF = 0.1\r\n   ABS = 0.2\r\n") +
            ventana("V2", "   X = 3.5\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n   LEFT-FIN-D = 0.3\r\n"
                          "   LEFT-FIN-H = 1\r\n   OVERHANG-D = 0.4\r\n   OVERHANG-W = 1.5\r\n"
                          "   OVERHANG-ANGLE = 90\r\n"));
  Edificio& e = obra.construye();
  // V1: the four reveals only (an overhang without width is none), top, left, bottom,
  // right.
  const Recinto& r1 = *e.recintosSuperficie[0];
  ASSERT_EQ(r1.NumeroSuperficies(), 4);
  for (const Punto& p : vertices(r1.DameSuperficie(0))) EXPECT_NEAR(p.z, 1.5f, 1e-4);  // Y + HEIGHT
  for (const Punto& p : vertices(r1.DameSuperficie(1))) EXPECT_NEAR(p.x, 1.2f, 1e-4);  // X, moved by SETBACK
  for (const Punto& p : vertices(r1.DameSuperficie(2))) EXPECT_NEAR(p.z, 0.5f, 1e-4);  // Y
  for (const Punto& p : vertices(r1.DameSuperficie(3))) EXPECT_NEAR(p.x, 3.0f, 1e-4);  // X + WIDTH
  const Edificio::Dispositivos& d1 = e.dispositivosVentana[0];
  EXPECT_FLOAT_EQ(d1[0], 2.0f);
  EXPECT_FLOAT_EQ(d1[1], 1.0f);
  EXPECT_FLOAT_EQ(d1[4], 0.5f);
  EXPECT_FLOAT_EQ(d1[15], 0.2f);
  // V2: overhang and left fin; the overhang, turned out of the wall's plane by its angle,
  // 0.4 deep over 1.5 m at the window's top, the fin 0.3 by 1.
  const Recinto& r2 = *e.recintosSuperficie[1];
  ASSERT_EQ(r2.NumeroSuperficies(), 2);
  for (const Punto& p : vertices(r2.DameSuperficie(0))) EXPECT_NEAR(p.z, 1.0f, 1e-4);
  EXPECT_NEAR(static_cast<const PoliArea*>(r2.DameSuperficie(0))->Area(), 0.6f, 1e-4);
  EXPECT_NEAR(static_cast<const PoliArea*>(r2.DameSuperficie(1))->Area(), 0.3f, 1e-4);
  // REF 0.1 with ABS 0.2: transmittance 0.7; devices reflect 0.7 and transmit nothing.
  const auto* p1 = e.DamePropiedades(static_cast<const PoliArea*>(e.recintoExteriores->DameSuperficie(0)));
  ASSERT_NE(p1, nullptr);
  EXPECT_NEAR(p1->transmitancia, 0.7f, 1e-6);
  EXPECT_NEAR(p1->reflectancia, 0.1f, 1e-6);
  EXPECT_EQ(p1->ficheroTransmitancia, "default.bulb");
  const auto* pd = e.DamePropiedades(static_cast<const PoliArea*>(r1.DameSuperficie(0)));
  ASSERT_NE(pd, nullptr);
  EXPECT_FLOAT_EQ(pd->transmitancia, 0.0f);
  EXPECT_FLOAT_EQ(pd->reflectancia, 0.7f);
  // A window without devices: an enclosure with no slots. The wall's inner face: 0.6.
  const auto* pm = e.DamePropiedades(static_cast<const PoliArea*>(e.recintoSuperficies->DameSuperficie(2)));
  ASSERT_NE(pm, nullptr);
  EXPECT_FLOAT_EQ(pm->reflectancia, 0.6f);
}

TEST(EdificioMuros, ShadesAndVirtualSurfaces) {
  const std::string sombra = "   X = 10\r\n   Y = 0\r\n   Z = 0\r\n   HEIGHT = 3\r\n   WIDTH = 4\r\n"
                             "   TILT = 90\r\n   AZIMUTH = 180\r\n   TRAN = 0.2\r\n   REFL = 0.3\r\n";
  const std::vector<Punto> rectangulo{{10, 0, 0}, {14, 0, 0}, {14, 0, 3}, {10, 0, 3}};
  // The fixed shade as the export writes it: X-REF, Y-REF and Z-REF, found by "X", "Y" and "Z".
  const std::string fija = "      X-REF        = 10.000000\r\n      Y-REF        = 0.000000\r\n"
                           "      Z-REF        = 0.000000\r\n      HEIGHT   = 3.000000\r\n"
                           "      WIDTH    = 4.000000\r\n      AZIMUTH  = 180.000000\r\n"
                           "      TILT     = 90.000000\r\n";
  Obra obra("BUILD-PARAMETERS\r\n   AZIMUTH = 90\r\n   ..\r\n" + objeto("B1", "BUILDING-SHADE", sombra) +
            objeto("F1", "FIXED-SHADE", fija) +
            objeto("VS1", "VIRTUAL-SURFACE", "   V1 = ( 0, 0, 1 )\r\n   V2 = ( 1, 0, 1 )\r\n   V3 = ( 1, 1, 1 )\r\n"));
  Edificio& e = obra.construye();
  EXPECT_EQ(e.numeroSuperficies, 5);
  EXPECT_EQ(e.numeroCarasSombra, 4);
  EXPECT_EQ(e.nombresSombrasEdificio, (std::vector<std::string>{"\"B1\""}));
  // The building shade turns with the building (azimuth 90: (x, y) -> (y, -x)); the fixed
  // one stays as read.
  esperaPuntos(vertices(e.recintoSombras->DameSuperficie(0)), {{0, -10, 0}, {0, -14, 0}, {0, -14, 3}, {0, -10, 3}});
  esperaPuntos(vertices(e.recintoSombras->DameSuperficie(2)), rectangulo);
  esperaPuntos(vertices(e.recintoSombras->DameSuperficie(3)),
               std::vector<Punto>(rectangulo.rbegin(), rectangulo.rend()));
  const Edificio::PropiedadesRadiantes* p =
      e.DamePropiedades(static_cast<const PoliArea*>(e.recintoSombras->DameSuperficie(2)));
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->transmitancia, 0.0f);
  EXPECT_FLOAT_EQ(p->reflectancia, 0.7f);
  p = e.DamePropiedades(static_cast<const PoliArea*>(e.recintoSombras->DameSuperficie(0)));
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->transmitancia, 0.2f);  // TRAN and REFL, found by " TRA" and " REF"
  EXPECT_FLOAT_EQ(p->reflectancia, 0.3f);
  // No space calculates its interior radiation: the virtual surface stands alone.
  EXPECT_EQ(e.numeroVirtuales, 1);
  EXPECT_EQ(e.superficieVirtual[4], 1);
  EXPECT_EQ(e.nombresSuperficie[4], "\"VS1\"");
  esperaPuntos(vertices(e.recintoVirtuales->DameSuperficie(0)), {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}});
}

TEST(EdificioMuros, VirtualSurfaceGoesToTheSpaceOfInteriorRadiation) {
  Obra obra(planta() + espacio("S1", "   VIRTUAL-SPACE = YES\r\n") +
            objeto("VS1", "VIRTUAL-SURFACE", "   V1 = ( 0, 0, 1 )\r\n   V2 = ( 1, 0, 1 )\r\n   V3 = ( 1, 1, 1 )\r\n"));
  Edificio& e = obra.construye();
  EXPECT_EQ(e.espacioRadiacion, 0);
  EXPECT_EQ(e.numeroVirtuales, 0);
  EXPECT_EQ(e.recintoVirtuales->NumeroSuperficies(), 0);
  EXPECT_EQ(e.superficiesEspacio[0], 1);
  EXPECT_EQ(e.recintosEspacio[0]->NumeroSuperficies(), 1);
  // Its index holds its face in the surface list too.
  ASSERT_EQ(e.recintoSuperficies->NumeroSuperficies(), 1);
  EXPECT_EQ(e.recintoSuperficies->DameSuperficie(0), e.recintosEspacio[0]->DameSuperficie(0));
}

TEST(EdificioMuros, BadWallsEndTheRun) {
  struct Caso {
    std::string texto, mensaje;
  } casos[] = {
      {muro("EXTERIOR-WALL", "M1", "   HEIGHT = 2\r\n"), "El elemento \"M1\" no está bien definido geométricamente"},
      {muro("EXTERIOR-WALL", "M1", "   POLYGON = \"NADA\"\r\n"), "No se encuentra: \"NADA\""},
      // A side the space's outline does not have, said in the file's code page.
      {muro("EXTERIOR-WALL", "M1", "   LOCATION = SPACE-V9\r\n"),
       "El elemento \"M1\" no está bien definido geométricamente: el polígono \"PQ\" no tiene el vértice V9"},
      {muro("INTERIOR-WALL", "M1", "   LOCATION = SPACE-V1\r\n   NEXT-TO = \"NADA\"\r\n"),
       "\"M1\": Cerramiento interior mal definido. No se encuentra el espacio \"NADA\""},
      {muro("INTERIOR-WALL", "M1", "   LOCATION = TOP\r\n   NEXT-TO = \"NADA\"\r\n"),
       "El cerramiento \"M1\" está mal definido. No se encuentra la zona \"NADA\""},
      {muro("EXTERIOR-WALL", "M1", "   LOCATION = SPACE-V1\r\n") + ventana("V1", "   WIDTH = 1\r\n"),
       "El elemento \"V1\" no está bien definido geométricamente"},
      {muro("EXTERIOR-WALL", "M1", "   LOCATION = SPACE-V1\r\n   BULB-REF = \"/etc/passwd\"\r\n"),
       "BULB-REF: nombre de fichero no válido: /etc/passwd"},
      // Windows larger than their wall (two of 6 m² in 10 m²), or of no size.
      {muro("EXTERIOR-WALL", "M2", "   LOCATION = SPACE-V3\r\n   HEIGHT = 2\r\n") +
           ventana("VA", "   WIDTH = 3\r\n   HEIGHT = 2\r\n") + ventana("VB", "   WIDTH = 3\r\n   HEIGHT = 2\r\n"),
       "ocupan 12 m2, más que el propio muro (10 m2)"},
      {muro("EXTERIOR-WALL", "M1", "   LOCATION = SPACE-V1\r\n") + ventana("V1", "   WIDTH = -1\r\n   HEIGHT = 1\r\n"),
       "objeto \"V1\": WIDTH = -1: el ancho de una ventana va de más de 0 a 1000 m"},
      // A radiant panel without its water circuit stops the run.
      {muro("COOL-PANEL", "P1", "   LOCATION = TOP\r\n"), "WATER-FLOW del panel radiante \"P1\" esta mal definido"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    Obra obra(planta() + espacio("S1") + c.texto);
    EXPECT_TERMINA(obra.construye(), 3, c.mensaje);
  }
}

TEST(EdificioMuros, OnlyAGroundFloorLiesOnTheGround) {
  // The building's floor mark reaches the ground-contact element: its floor is on the
  // ground, its basement wall and a buried roof are not.
  Obra obra(planta() + espacio("S1") + muro("UNDERGROUND-WALL", "U1", "   LOCATION = BOTTOM\r\n") +
            muro("UNDERGROUND-WALL", "U2", "   LOCATION = SPACE-V1\r\n   Z-GROUND = 2\r\n") +
            muro("UNDERGROUND-WALL", "U3", "   LOCATION = TOP\r\n   Z-GROUND = 3\r\n"));
  Edificio& e = obra.construye();
  ASSERT_EQ(e.numeroElementos, 3);
  const Zona& z = *e.zonas[0];
  for (int i = 0; i < e.numeroElementos; ++i) {
    const Elemento* u = e.elementos[size_t(i)];
    SCOPED_TRACE(u->nombre);
    const bool suelo = u->nombre == "\"U1\"";
    EXPECT_EQ(u->enTerreno, suelo ? 1 : 0);
    const auto j = std::find(z.elementos.begin(), z.elementos.end(), u) - z.elementos.begin();
    ASSERT_LT(size_t(j), z.elementos.size());
    EXPECT_EQ(z.TipoElemento(int(j)), suelo ? Zona::kSuelo : u->nombre == "\"U2\"" ? Zona::kMuro : Zona::kTecho);
  }
}

TEST(EdificioMuros, GroundAndTrombeWallsBecomeTheirOwnElements) {
  Obra obra(planta("   Z = 1.5\r\n") + espacio("S1") + muro("UNDERGROUND-WALL", "U1", "   LOCATION = BOTTOM\r\n") +
            muro("TROMBE-WALL", "T1", "   GLASS-TYPE = \"G1\"\r\n   LOCATION = SPACE-V1\r\n") +
            muro("TROMBE-WALL", "T2", "   GLASS-TYPE = \"G1\"\r\n   LOCATION = SPACE-V2\r\n"));
  Edificio& e = obra.construye();
  ASSERT_EQ(e.numeroElementos, 3);
  // The space reader takes Trombe walls before the ground-contact ones.
  const auto* t1 = dynamic_cast<const MuroTrombe*>(e.elementos[0]);
  const auto* t2 = dynamic_cast<const MuroTrombe*>(e.elementos[1]);
  const auto* u = dynamic_cast<const Underground*>(e.elementos[2]);
  ASSERT_TRUE(t1 && t2 && u);
  EXPECT_EQ(t1->nombre, "\"T1\"");
  EXPECT_EQ(t1->codigos, (std::vector<int>{0, -1}));
  EXPECT_EQ(t2->codigos, (std::vector<int>{1, -1}));
  EXPECT_NEAR(t1->areas[0], 5.0f * 2.5f, 1e-4f);
  EXPECT_EQ(u->codigos, (std::vector<int>{2, -1}));
  EXPECT_NEAR(u->areas[0], 20.0f, 1e-4f);
  EXPECT_NEAR(u->areas[1], 18.0f, 1e-4f);
  EXPECT_FLOAT_EQ(u->alturaEspacio, 2.5f);
  EXPECT_FLOAT_EQ(u->nivelEspacio, 1.5f);
  EXPECT_EQ(u->enTerreno, 1);
  // Trombe faces reach the solar surfaces only, not the exterior enclosure.
  EXPECT_EQ(e.numeroSuperficies, 3);
  EXPECT_EQ(e.numeroExteriores, 0);
  EXPECT_EQ(e.zonas[0]->elementos.size(), 3u);
}

TEST(EdificioMuros, DirectoBuildingGivesEverySurfaceItsSkyFactor) {
  Obra obra("CALCULATION-METHOD = DIRECTO\r\n" + planta() + espacio("S1") +
            muro("EXTERIOR-WALL", "M1", "   LOCATION = SPACE-V1\r\n") + muro("ROOF", "R1", "   LOCATION = TOP\r\n") +
            espacio("S2", "   MULTIPLIED = 1\r\n") + muro("EXTERIOR-WALL", "M2", "   LOCATION = SPACE-V1\r\n"));
  // The multiplied space's wall is counted but never read.
  Edificio& e = obra.construye("DIRECTO");
  EXPECT_EQ(e.numeroSuperficies, 2);
  ASSERT_EQ(obra.excitacion->factoresCielo.size(), 2u);
  EXPECT_NEAR(obra.excitacion->factoresCielo[0], 0.5f, 0.05f);  // a wall sees half the sky
  EXPECT_NEAR(obra.excitacion->factoresCielo[1], 1.0f, 0.05f);  // a roof all of it
}

TEST(EdificioMuros, CoolPanelBecomesItsElement) {
  const std::string agua =
      "   TRAN-FUNC-NAME = \"TF\"\r\n   WATER-TEMP = 16\r\n   WATER-FLOW = 0.1\r\n   DIAMETER = 0.02\r\n"
      "   LENGTH = 10\r\n   N-DUCTS = 5\r\n   WATER-FILM-COEF = 100\r\n   METHOD = TRANSFER_FUNCTION\r\n   N-EXC = 3\r\n";
  std::string series = objeto("TF", "TRANSFER-FUNCTION",
                              "   NUM-SERIES = ( \"N\", \"N\", \"N\", \"N\", \"N\", \"N\", \"N\", \"N\", \"N\" )\r\n"
                              "   DEN-SERIES = ( \"N\" )\r\n") +
                       objeto("N", "TRAN-FUNC-SERIES", "   VALUES = ( 1 )\r\n");
  Obra obra(planta() + espacio("S1") + muro("COOL-PANEL", "P1", "   LOCATION = SPACE-V1\r\n   NEXT-TO = \"S2\"\r\n" + agua) +
            espacio("S2") + series);
  Edificio& e = obra.construye();
  ASSERT_EQ(e.numeroElementos, 1);
  const auto* p = dynamic_cast<const CoolPanel*>(e.elementos[0]);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->clase, "cool_panel");
  EXPECT_EQ(p->codigos, (std::vector<int>{-2, -1}));
  EXPECT_NEAR(p->areas[0], 5.0f * 2.5f, 1e-4f);
  EXPECT_FLOAT_EQ(p->coeficientes[1][2], p->areas[0]);
}

// An engine object takes a keyword it does not give as the project language's dictionary
// declares it, and a value it gives outside the declared range ends the run, naming the
// object, the keyword, the value and the range.
TEST(LecturaDeclarada, DefaultsAndRangesOfTheEngineReadersAreTheDictionarys) {
  using declaracionesbdl::PorDefecto;
  const std::string kUno = "\"DUNO\" = DAY-SCHEDULE-PD\r\n   VALUES = ( 1 )\r\n   ..\r\n"
                           "\"WUNO\" = WEEK-SCHEDULE-PD\r\n   DAY-SCHEDULES = ( \"DUNO\" )\r\n   ..\r\n"
                           "\"UNO\" = SCHEDULE-PD\r\n   WEEK-SCHEDULES = ( \"WUNO\" )\r\n   MONTH = ( 12 )\r\n"
                           "   DAY = ( 31 )\r\n   ..\r\n";
  const std::string parametros = "\"P\" = BUILD-PARAMETERS\r\n   HR = 1\r\n   ..\r\n";
  const std::string sistema =
      objeto("SC", "SYSTEM-CONDITIONS", "   HEATING-SCHEDULE = \"UNO\"\r\n   COOLING-SCHEDULE = \"UNO\"\r\n");
  const std::string trombe = muro("TROMBE-WALL", "T1", "   GLASS-TYPE = \"G1\"\r\n   LOCATION = SPACE-V2\r\n");
  {
    // January is a month of both seasons here, so each capacity shows in hour 0.
    Obra obra("COOLING-PERIOD = ( 1 )\r\n" + kUno + parametros + planta() + espacio("S1") +
              muro("EXTERIOR-WALL", "M1", "   LOCATION = SPACE-V1\r\n") +
              ventana("V1", "   WIDTH = 1\r\n   HEIGHT = 1\r\n") + trombe +
              objeto("B1", "BUILDING-SHADE", "   HEIGHT = 3\r\n   WIDTH = 4\r\n") + sistema);
    Edificio& e = obra.construye();
    ASSERT_EQ(e.numeroElementos, 3);  // the window, the wall, the Trombe wall
    const std::vector<Punto> hueco = caraEspacio(e, 0);
    const Edificio::Dispositivos& d = e.dispositivosVentana[0];
    const std::vector<Punto> sombra = vertices(e.recintoSombras->DameSuperficie(0));
    const auto* radiantes = e.DamePropiedades(static_cast<const PoliArea*>(e.recintoSombras->DameSuperficie(0)));
    ASSERT_NE(radiantes, nullptr);
    const CondicionesSistemas& s = *e.condicionesSistemas[0];
    const auto* t1 = dynamic_cast<const MuroTrombe*>(e.elementos[2]);
    ASSERT_NE(t1, nullptr);
    const struct {
      const char *clase, *clave;
      double leido;
    } casos[] = {
        {"WINDOW", "X", hueco[0].x}, {"WINDOW", "Y", hueco[0].z},
        {"WINDOW", "OVERHANG-A", d[2]}, {"WINDOW", "OVERHANG-B", d[3]}, {"WINDOW", "OVERHANG-D", d[4]},
        {"WINDOW", "OVERHANG-ANGLE", d[5]}, {"WINDOW", "OVERHANG-W", d[6]}, {"WINDOW", "LEFT-FIN-A", d[7]},
        {"WINDOW", "LEFT-FIN-B", d[8]}, {"WINDOW", "LEFT-FIN-D", d[9]}, {"WINDOW", "LEFT-FIN-H", d[10]},
        {"WINDOW", "RIGHT-FIN-A", d[11]}, {"WINDOW", "RIGHT-FIN-B", d[12]}, {"WINDOW", "RIGHT-FIN-D", d[13]},
        {"WINDOW", "RIGHT-FIN-H", d[14]}, {"WINDOW", "SETBACK", d[15]},
        {"BUILDING-SHADE", "TRAN", radiantes->transmitancia}, {"BUILDING-SHADE", "REFL", radiantes->reflectancia},
        {"BUILDING-SHADE", "X", sombra[0].x}, {"BUILDING-SHADE", "Y", sombra[0].y},
        {"BUILDING-SHADE", "Z", sombra[0].z},
        {"BUILDING-SHADE", "TILT", std::asin((sombra[2].z - sombra[1].z) / 3.0) * 180.0 / M_PI},
        {"SYSTEM-CONDITIONS", "MAX-HEAT-RATE", s.potenciaCalefaccion[0]},
        {"SYSTEM-CONDITIONS", "MAX-COOL-RATE", s.potenciaRefrigeracion[0]},
        {"SYSTEM-CONDITIONS", "FLOW/AREA", s.caudalImpulsion * 3000.0},
        {"SYSTEM-CONDITIONS", "OUTSIDE-AIR-FLOW", s.caudalAireExterior * 3000.0},
        {"SYSTEM-CONDITIONS", "RECOV-TEMP", s.temperaturaRecuperacion},
        {"SYSTEM-CONDITIONS", "RECOV-KW", s.potenciaRecuperacion / 1000.0},
        {"SYSTEM-CONDITIONS", "RECOV-EFF", s.eficienciaRecuperacion},
        {"SYSTEM-CONDITIONS", "THROTTLING-RANGE", s.rangoEstrangulamiento},
        {"BUILD-PARAMETERS", "D-AISLAMIENTO-PERIMETRAL", e.espesorAislamientoPerimetral},
        {"BUILD-PARAMETERS", "RA-AISLAMIENTO-PERIMETRAL", e.resistenciaAislamientoPerimetral},
        {"BUILD-PARAMETERS", "CLASE-HIGROMETRIA", obra.global->claseHigrometria},
        {"SPACE", "MULTIPLIED", double(e.espacioMultiplicado[0])}, {"SPACE", "FLOOR-WEIGHT", e.pesoForjado},
        {"SPACE", "Z", e.cotaEspacio}, {"TROMBE-WALL", "AIR-FLOW-RATE", t1->caudalMasico * 3600.0 / 1.2},
    };
    for (const auto& c : casos) EXPECT_NEAR(c.leido, PorDefecto(c.clase, c.clave), 1e-4) << c.clase << " " << c.clave;
    EXPECT_EQ(e.tipoEdificio, declaracionesbdl::PorDefectoTexto("BUILD-PARAMETERS", "TYPE-BUILD"));
    // The words' codes: SISTEMA-IDEAL is the air model 5, IN-IN the vents 0, TEMP no enthalpy control.
    EXPECT_EQ(declaracionesbdl::PorDefectoTexto("SYSTEM-CONDITIONS", "ZONAL-ZONE-METHOD"), "SISTEMA-IDEAL");
    EXPECT_EQ(s.tipoZona, 5);
    EXPECT_EQ(declaracionesbdl::PorDefectoTexto("TROMBE-WALL", "TYPE-TROMBE"), "IN-IN");
    EXPECT_EQ(t1->tipoTrombe, 0);
    EXPECT_EQ(e.elementos[1]->compruebaRequisitos,
              declaracionesbdl::PorDefectoTexto("EXTERIOR-WALL", "COMPROBAR-REQUISITOS-MINIMOS") == "YES");
  }

  const std::string hueco = muro("EXTERIOR-WALL", "M1", "   LOCATION = SPACE-V1\r\n");
  const std::string medidas = "   WIDTH = 1\r\n   HEIGHT = 1\r\n";
  const struct {
    std::string texto, mensaje;
  } fuera[] = {
      {hueco + ventana("V1", medidas + "   SETBACK = -50\r\n"), "objeto \"V1\": SETBACK = -50: debe ser de 0 a 10 m"},
      {hueco + ventana("V1", medidas + "   OVERHANG-ANGLE = 500\r\n"), "OVERHANG-ANGLE = 500: debe ser de 0 a 180 °"},
      {hueco + ventana("V1", medidas + "   X = 20000\r\n"), "X = 20000: debe ser de -10000 a 10000 m"},
      {muro("ROOF", "R1", "   LOCATION = TOP\r\n   ABSORPTANCE = 2\r\n"),
       "objeto \"R1\": ABSORPTANCE = 2: la absortividad va de 0 a 1"},
      {muro("UNDERGROUND-WALL", "U1", "   LOCATION = BOTTOM\r\n   ABSORPTANCE = -1\r\n"),
       "objeto \"U1\": ABSORPTANCE = -1: la absortividad va de 0 a 1"},
      {muro("TROMBE-WALL", "T1", "   GLASS-TYPE = \"G1\"\r\n   LOCATION = SPACE-V1\r\n   ABSORPTANCE = 1.5\r\n"),
       "objeto \"T1\": ABSORPTANCE = 1.5: la absortividad va de 0 a 1"},
      {muro("TROMBE-WALL", "T1", "   GLASS-TYPE = \"G1\"\r\n   LOCATION = SPACE-V1\r\n   AIR-FLOW-RATE = -3\r\n"),
       "AIR-FLOW-RATE = -3: el caudal va de 0 a 1000000 m3/h"},
      // Found by " TRA" and " REF", named as written.
      {objeto("B1", "BUILDING-SHADE", "   HEIGHT = 3\r\n   WIDTH = 4\r\n   TRAN = 5\r\n"),
       "objeto \"B1\": TRAN = 5: la transmitancia va de 0 a 1"},
      {objeto("B1", "BUILDING-SHADE", "   HEIGHT = 3\r\n   WIDTH = 4\r\n   REFL = -0.5\r\n"),
       "REFL = -0.5: la reflectancia va de 0 a 1"},
      {objeto("CO", "SPACE-CONDITIONS", "   LIGHTING-W/AREA = 5000\r\n"),
       "objeto \"CO\": LIGHTING-W/AREA = 5000: la potencia de iluminación va de 0 a 1000 W/m2"},
      {objeto("CO", "SPACE-CONDITIONS", "   PEOPLE-SPLIT-CR = 2\r\n"), "PEOPLE-SPLIT-CR = 2: la fracción convectiva va de 0 a 1"},
      {objeto("SC", "SYSTEM-CONDITIONS", "   RECOV-EFF = 0.99\r\n"),
       "objeto \"SC\": RECOV-EFF = 0.99: la eficiencia de recuperación va de 0 a 0.95"},
      {objeto("SC", "SYSTEM-CONDITIONS", "   FLOW/AREA = -1\r\n"), "FLOW/AREA = -1: el caudal de impulsión va de 0 a 10000"},
      {objeto("SC", "SYSTEM-CONDITIONS", "   THROTTLING-RANGE = 80\r\n"), "THROTTLING-RANGE = 80: el rango"},
      {"\"P\" = BUILD-PARAMETERS\r\n   D-AISLAMIENTO-PERIMETRAL = -1\r\n   ..\r\n",
       "D-AISLAMIENTO-PERIMETRAL = -1: el ancho del aislamiento va de 0 a 10000 m"},
  };
  for (const auto& c : fuera) {
    SCOPED_TRACE(c.mensaje);
    Obra obra(kUno + planta() + espacio("S1") + c.texto);
    EXPECT_TERMINA(obra.construye(), 3, c.mensaje);
  }
  const struct {
    std::string claves, mensaje;
  } espacios[] = {
      {"   MULTIPLIED = 2\r\n", "objeto \"S1\": MULTIPLIED = 2: debe ser de 0 a 1"},
      {"   FLOOR-WEIGHT = -5\r\n", "FLOOR-WEIGHT = -5: el peso del forjado va de 0 a 100000 kg/m2"},
      {"   HEIGHT = 250\r\n", "HEIGHT = 250: la altura del espacio va de más de 0 a 100 m"},
  };
  for (const auto& c : espacios) {
    SCOPED_TRACE(c.mensaje);
    // The space's own HEIGHT comes first, so the one given here is the one read.
    Obra obra(planta() + objeto("S1", "SPACE", c.claves + "   POLYGON = \"PQ\"\r\n   HEIGHT = 2.5\r\n" + kCondiciones));
    EXPECT_TERMINA(obra.construye(), 3, c.mensaje);
  }

  // The run period, read from the whole description.
  const fs::path periodo = fs::path(SUITE_TEST_WORK) / "EdificioMuros" / "periodo.inp";
  fs::create_directories(periodo.parent_path());
  auto lee = [&](const std::string& claves, Global2& g) {
    std::ofstream(periodo, std::ios::binary) << "$ prueba\r\nBUILDING-TYPE = REFERENCIA\r\n" << claves;
    LeerBDL bdl(periodo.string());
    Global2::PonInstancia(&g);
    g.LeeParametrosCalculo(bdl, periodo.string());
  };
  {
    Global2 g;
    lee("START-MONTH = 12\r\n", g);
    Global2::PonInstancia(nullptr);
    EXPECT_EQ(g.mesFinal, PorDefecto("RUN-PERIOD-PD", "END-MONTH"));
    EXPECT_EQ(g.diaFinal, Global2::DiaDelAnyo(int(PorDefecto("RUN-PERIOD-PD", "END-DAY")), g.mesFinal));
  }
  for (const auto& [claves, mensaje] : {std::pair{"END-DAY = 32\r\n", "END-DAY = 32: el día final va de 1 a 31"},
                                        std::pair{"END-MONTH = 13\r\n", "END-MONTH = 13: el mes final va de 1 a 12"}}) {
    Global2 g;
    EXPECT_TERMINA(lee(claves, g), 3, mensaje);
    Global2::PonInstancia(nullptr);
  }
}

// The manager's own walls, windows and fixed shades, built through its factory and
// checked against hand-worked outlines and exact block texts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "core/Directorios.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "libmanager/Contenedor.h"
#include "libmanager/Espacio.h"
#include "libmanager/Muro.h"
#include "libmanager/Planta.h"
#include "libmanager/Poligono.h"
#include "libmanager/Ventana.h"
#include "library/Hueco.h"
#include "library/Marco.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "model/bdPoligonos.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"

namespace {

namespace fs = std::filesystem;
using kalp::Espacio;
using kalp::Muro;
using kalp::Planta;
using kalp::Ventana;

// Root of the fixture's tree: the floor is created in it, the space in the floor, walls in the
// space and windows in walls.
class EdificioPrueba : public kalp::Contenedor {
 public:
  EdificioPrueba() : kalp::Contenedor("EDIFICIO") {}
};

class ModeloMuros : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test works in a directory named after itself, emptied first so that files of an earlier
    // run cannot affect the result.
    dir = std::string(SUITE_TEST_WORK) + "/modelomuros/" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    fs::remove_all(dir);
    fs::create_directories(dir + "tmp");
    // TMP names the tmp folder created just above, relative to the program directory set below.
    ASSERT_TRUE(ficheros::escribeFicheroAtomico(dir + "config.ini", "TMP = \"tmp\\\"\r\n"));
    // Log, directories and language are held per process; what an earlier test left is released
    // before the new program directory is set.
    FicheroLog::Libera();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir);
    Idioma::Libera();
    // The counters are shared by all containers, so they are reset to make each test start from
    // the same state whatever ran before.
    kalp::Contenedor::ReiniciaContadores();
    // Both polygons are listed before the floor and space blocks that refer to them by name are
    // read.
    poligono("PLANTA", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
    // The space's second side runs from (0, 0) to (0, -4).
    poligono("ESPACIO", {{0, 4}, {0, 0}, {0, -4}, {6, -4}});
    planta = lee<Planta>(edificio, "P1", 1, "\"P1\" = FLOOR\n POLYGON = \"PLANTA\"\n Z = 0\n ..\n");
    espacio = lee<Espacio>(*planta, "E1", 2, "\"E1\" = SPACE\n POLYGON = \"ESPACIO\"\n HEIGHT = 3\n ..\n");
  }
  void TearDown() override {
    // Floors and walls let their children go; the test made them, so it frees them.
    for (ObjetoBase* v : ventanas) {
      // Windows go before the spaces, while the wall returned by DamePadre still exists; each is
      // taken out of its wall before it is deleted, so the wall keeps no pointer to it.
      if (v->DamePadre()) v->DamePadre()->QuitaHijo(v);
      delete v;
    }
    // Child 0 is taken each time because the list shrinks with every removal. The floor can be
    // null here: TearDown also runs when the assertion in SetUp has failed.
    while (planta && planta->NumeroHijos() > 0) {
      ObjetoBase* e = planta->DameHijo(0);
      planta->QuitaHijo(e);
      delete e;
    }
    // A test that uses no openings or frames may have no list registered under 3, hence the null
    // checks.
    if (bdHuecos* h = bdHuecos::Registrada(3)) h->Libera();
    if (bdMarcos* m = bdMarcos::Registrada(3)) m->Libera();
    bdPoligonos::DestruyeLista(bdPoligonos::DameInstancia());
    FicheroLog::Libera();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
    Idioma::Libera();
  }
  void poligono(const std::string& nombre, std::vector<std::array<float, 2>> v) {
    auto* p = new kalp::Poligono(nombre);
    p->PonVertices(v);
    bdPoligonos::DameInstancia()->AnadeHijo(p);
  }
  template <class T>
  T* lee(::Contenedor& padre, const std::string& nombre, int tipo, const std::string& bloque) {
    // The object is looked up by the name CreaHijo returns, not by the one asked for; the two need
    // not be equal when a test creates several walls as "M". The result is null if the object is
    // not a T, and then no block is read.
    const std::string n = kalp::Contenedor::CreaHijo(padre, nombre, tipo);
    auto* o = dynamic_cast<T*>(padre.BuscaPorNombre(n));
    LeerBDL l = LeerBDL::DesdeTexto(bloque);
    if (o) o->LeeBDL(l);
    return o;
  }
  // The block header is EXTERIOR-WALL whatever the type, since the type alone picks what the
  // factory builds. Each line of the body must end in a line break, because the closing dots are
  // appended directly.
  Muro* muro(const std::string& cuerpo, int tipo = 3) {
    return lee<Muro>(*espacio, "M", tipo, "\"M\" = EXTERIOR-WALL\n" + cuerpo + " ..\n");
  }
  Ventana* ventana(Muro* m, const std::string& cuerpo) {
    Ventana* v = lee<Ventana>(*m, "V", 4, "\"V\" = WINDOW\n" + cuerpo + " ..\n");
    // Recorded so that TearDown can detach and delete it.
    if (v) ventanas.push_back(v);
    return v;
  }
  // One helper for both output forms: the full block by default, the PD2 library form on request.
  static std::string bloque(ObjetoBase* o, bool pd2 = false) {
    std::ostringstream s;
    if (pd2) o->EscribePD2Libreria(s);
    else o->EscribeBDL(s);
    return s.str();
  }
  static int estado(ObjetoBase* o, const char* clave) {
    // Stays 0 if DameColor does not set a state for the key.
    int e = 0;
    o->DameColor(clave, e);
    return e;
  }
  // An opening refers to its glazing and frame by name only, so a test can name a frame that is in
  // no list. The list under 3 receives the opening and TearDown releases that list.
  Hueco* hueco(const std::string& nombre, const std::string& vidrio, const std::string& marco, float porcentaje) {
    auto* h = new Hueco(nombre);
    h->PonPropiedad("Acristalamiento", vidrio);
    h->PonPropiedad("Marco", marco);
    h->PonPropiedad("Porcentaje", std::to_string(porcentaje));
    h->PonPropiedad("Permeabilidad", std::string("27"));
    bdHuecos::DameLista(3)->AnadeHijo(h);
    return h;
  }

  std::string dir;
  EdificioPrueba edificio;
  Planta* planta = nullptr;
  Espacio* espacio = nullptr;
  std::vector<ObjetoBase*> ventanas;
  // Built with the fixture, before SetUp runs, so counts of messages in the tests include any box
  // raised while the floor and space are read.
  mensajes::SumideroGrabador cajas;
};

TEST_F(ModeloMuros, FactoryBuildsTheWallKindsWindowsAndShades) {
  kalp::Contenedor c("C");
  // Type numbers the factory takes, each with the keyword its block must open with.
  const std::pair<int, const char*> casos[] = {{3, "EXTERIOR-WALL"}, {5, "INTERIOR-WALL"}, {6, "UNDERGROUND-WALL"},
                                               {41, "TROMBE-WALL"}};
  for (const auto& [tipo, palabra] : casos) {
    const std::string n = c.CreaHijo("W" + std::to_string(tipo), tipo);
    auto* m = dynamic_cast<Muro*>(c.BuscaPorNombre(n));
    ASSERT_NE(m, nullptr) << tipo;
    EXPECT_EQ(m->DameTipo(), tipo);
    // Length of the compared prefix: 12 spaces, the name, 5 characters for two quotes and " = ",
    // then the keyword. The rest of the block is left out of the comparison.
    EXPECT_EQ(bloque(m).substr(0, 12 + n.size() + 5 + std::string(palabra).size()),
              "            \"" + n + "\" = " + palabra);
  }
  EXPECT_NE(dynamic_cast<Ventana*>(c.BuscaPorNombre(c.CreaHijo("V", 4))), nullptr);
  EXPECT_NE(dynamic_cast<kalp::Sombra*>(c.BuscaPorNombre(c.CreaHijo("S", 7))), nullptr);
}

TEST_F(ModeloMuros, WallBlocksReadAndWrite) {
  // TOP: tilt 0 with the default state, no TILT line; the height is the space's.
  Muro* techo = muro(" LOCATION = TOP\n CONSTRUCTION = \"Forjado\"\n");
  EXPECT_FLOAT_EQ(techo->inclinacion, 0.0f);
  EXPECT_EQ(estado(techo, "Inclinación"), 0x8000);
  EXPECT_FLOAT_EQ(techo->altura, 3.0f);
  EXPECT_EQ(bloque(techo).find("TILT"), std::string::npos);
  EXPECT_NE(bloque(techo).find("                  LOCATION      = TOP  \n"), std::string::npos);
  // Neither block has a TILT line: the tilt follows from LOCATION, 0 for TOP and 180 for BOTTOM.
  EXPECT_FLOAT_EQ(muro(" LOCATION = BOTTOM\n")->inclinacion, 180.0f);

  // A space side: stored ESPCO-V2, written SPACE-V2.
  Muro* lado = muro(" LOCATION = SPACE-V2\n");
  EXPECT_EQ(lado->origen, "ESPCO-V2");
  EXPECT_NE(bloque(lado).find("LOCATION      = SPACE-V2  \n"), std::string::npos);

  // An own polygon writes POLYGON and neither HEIGHT nor WIDTH.
  Muro* propio = muro(" POLYGON = \"PLANTA\"\n HEIGHT = 2.5\n WIDTH = 4\n LOCATION = SPACE-V1\n");
  const std::string conPoligono = bloque(propio);
  EXPECT_NE(conPoligono.find("                  POLYGON       = \"PLANTA\"\n"), std::string::npos);
  EXPECT_EQ(conPoligono.find("HEIGHT"), std::string::npos);
  EXPECT_EQ(conPoligono.find("WIDTH"), std::string::npos);

  // Without a construction: no CONSTRUCTION line in the body, the block "Ninguno" still
  // written, and the walls recorded as wrong.
  FicheroLog::DameInstancia()->Inicializa();
  Muro* sin = muro(" LOCATION = SPACE-V1\n HEIGHT = 2.5\n WIDTH = 4\n");
  EXPECT_EQ(bloque(sin),
            "            \"" + sin->nombre + "\" = EXTERIOR-WALL\n"
            "                  LOCATION      = SPACE-V1  \n"
            "                   HEIGHT        =            2.5\n"
            "                   WIDTH         =  " + std::string(13, ' ') + "4\n"
            "                      ..\n"
            "                  \"Ninguno\" =  CONSTRUCTION\n"
            "                        TYPE   = LAYERS  \n"
            "                        LAYERS = \"Ninguno\" \n"
            "                        ..\n");
  EXPECT_EQ(FicheroLog::DameInstancia()->DameEstado(FicheroLog::MuroExt), "mal");
  // The PD2 form: the construction with "-C", no construction block.
  sin->construccion = "Fachada";
  EXPECT_NE(bloque(sin, true).find("                  CONSTRUCTION  = \"Fachada-C\"  \n"), std::string::npos);
  EXPECT_EQ(bloque(sin, true).find("=  CONSTRUCTION"), std::string::npos);
}

TEST_F(ModeloMuros, VerticalWallOnASideAndAFarHorizontalElement) {
  // The side from (0, 0) to (0, -4) without azimuth: a = -90, 4 m towards -y, 3 m high.
  Muro* m = muro(" LOCATION = SPACE-V2\n");
  kalp::Coordenadas& c = m->DameCoordenadas();
  ASSERT_EQ(c.DameNumeroPuntos(), 4);
  // The outline starts where the side starts, follows it along the base, rises at its end and
  // comes back along the top.
  const float esperado[4][3] = {{0, 0, 0}, {0, -4, 0}, {0, -4, 3}, {0, 0, 3}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(c.DameX(i), esperado[i][0], 1e-4) << i;
    EXPECT_NEAR(c.DameY(i), esperado[i][1], 1e-4) << i;
    EXPECT_NEAR(c.DameZ(i), esperado[i][2], 1e-4) << i;
  }
  // Nothing has been reported so far, so the message found below comes from the far element.
  EXPECT_TRUE(cajas.mensajes.empty());

  // A free horizontal element 2500 m away.
  poligono("LEJOS", {{2500, 0}, {2510, 0}, {2510, 5}});
  Muro* lejos = muro(" LOCATION = BOTTOM\n POLYGON = \"LEJOS\"\n");
  ASSERT_FALSE(cajas.mensajes.empty());
  EXPECT_EQ(cajas.mensajes.back().texto, "Coordenadas erróneas");
  EXPECT_EQ(cajas.mensajes.back().titulo, "Error");
  // The message does not discard the element: its three points are still stored.
  EXPECT_EQ(lejos->DameCoordenadas().DameNumeroPuntos(), 3);
}

TEST_F(ModeloMuros, WindowFrameWidthGlazingNameSlatsAndCopy) {
  // w = (2 (W + H) - sqrt(4 (W + H)^2 - 0.16 p W H)) / 8 for 2 m x 1 m at 20 per cent.
  EXPECT_NEAR(Ventana::AnchoMarco(20, 2, 1), (6.0 - std::sqrt(29.6)) / 8.0, 1e-6);
  EXPECT_NEAR(Ventana::AnchoMarco(20, 2, 1), 0.06993, 1e-5);
  // With no size there is no band to work out, and the percentage comes back unchanged.
  EXPECT_FLOAT_EQ(Ventana::AnchoMarco(12, 0, 0), 12.0f);

  auto* marco = new Marco("MM");
  bdMarcos::DameLista(3)->AnadeHijo(marco);
  // H1 names the frame just added to the list; H2 names "Sin marco", which is never added, for the
  // missing frame case further down.
  hueco("H1", "Otro", "MM", 20);
  hueco("H2", "V1", "Sin marco", 20);
  Muro* m = muro(" LOCATION = SPACE-V2\n");
  // COEFF has three values here; the written block completes the list with a fourth, 0.
  Ventana* v = ventana(m, " X = 1\n Y = 0.5\n HEIGHT = 1\n WIDTH = 2\n GAP = \"H1\"\n SETBACK = 0.2\n"
                          " POSITION-LAMAS = EXTERIOR\n COEFF = ( 0.5, 0.6, 0.7)\n");
  ASSERT_NE(v, nullptr);
  const std::string completo = bloque(v);
  EXPECT_NE(completo.find("GLASS-TYPE     = \"Otro_H1\"\n"), std::string::npos);
  // The full form writes a setback of 0 for this window with exterior slats, although 0.2 was
  // read; the PD2 form below leaves out the slats and keeps the 0.2.
  EXPECT_NE(completo.find("SETBACK        =              0\n"), std::string::npos);
  EXPECT_NE(completo.find("POSITION-LAMAS      = EXTERIOR\n"), std::string::npos);
  EXPECT_NE(completo.find("COEFF = ( 0.500000, 0.600000, 0.700000, 0.000000)\n"), std::string::npos) << completo;
  float ancho = 0;
  marco->DamePropiedad("frameWidth", ancho);
  EXPECT_NEAR(ancho, 0.06993, 1e-5);  // the library frame takes the band's width
  const std::string pd2 = bloque(v, true);
  EXPECT_NE(pd2.find("SETBACK        =            0.2\n"), std::string::npos);
  EXPECT_EQ(pd2.find("POSITION-LAMAS"), std::string::npos);
  EXPECT_EQ(pd2.find("GAP "), std::string::npos);

  // The window's outline in the wall: 1 m along the base, 0.5 m up, 2 x 1.
  kalp::Coordenadas& c = v->DameCoordenadas();
  // The wall runs from y = 0 towards -y, so X = 1 puts the first corner at y = -1 and the width of
  // 2 puts the next at -3. In height, 0.5 + 1 gives 1.5.
  EXPECT_NEAR(c.DameY(0), -1.0f, 1e-4);
  EXPECT_NEAR(c.DameZ(0), 0.5f, 1e-4);
  EXPECT_NEAR(c.DameY(1), -3.0f, 1e-4);
  EXPECT_NEAR(c.DameZ(2), 1.5f, 1e-4);
  float area = 0;
  v->DamePropiedad("Area", area);
  EXPECT_NEAR(area, 2.0f, 1e-4);

  // A frame missing from the list: a temporary one named frame_opening.
  Ventana* otra = ventana(m, " HEIGHT = 1\n WIDTH = 1\n GAP = \"H2\"\n");
  EXPECT_NE(bloque(otra).find("\"Sin marco_H2\" = NAME-FRAME"), std::string::npos);

  // Copied states are 0x800080, the COEFF values keep theirs.
  Ventana copia("C");
  copia.Copia(v);
  EXPECT_EQ(estado(&copia, "X"), 0x800080);
  EXPECT_EQ(estado(&copia, "Hueco"), 0x800080);
  EXPECT_EQ(estado(&copia, "TransmisividadInvierno"), 0xff0000);
  float x = 0;
  copia.DamePropiedad("X", x);
  EXPECT_FLOAT_EQ(x, 1.0f);
}

TEST_F(ModeloMuros, WindowWithoutOrWithAMissingOpening) {
  FicheroLog::DameInstancia()->Inicializa();
  Muro* m = muro(" LOCATION = SPACE-V2\n");
  Ventana* sin = ventana(m, " HEIGHT = 1\n WIDTH = 1\n GAP = \"Ninguno\"\n");
  // Written only for its effects, the message box and the state in the log; the text is not used.
  bloque(sin);
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_NE(cajas.mensajes[0].texto.find("no tiene acristalamiento"), std::string::npos);
  // An opening of "Ninguno" warns but leaves the state "bien". This has to be checked before the
  // next window, whose missing opening turns it to "mal".
  EXPECT_EQ(FicheroLog::DameInstancia()->DameEstado(FicheroLog::Ventana), "bien");
  Ventana* falta = ventana(m, " HEIGHT = 1\n WIDTH = 1\n GAP = \"NoExiste\"\n");
  const std::string b = bloque(falta);
  // With no opening found under the name, the lines that depend on one are left out while the rest
  // of the block is still written.
  EXPECT_EQ(b.find("GLASS-TYPE"), std::string::npos);
  EXPECT_EQ(b.find("INF-COEF"), std::string::npos);
  EXPECT_EQ(FicheroLog::DameInstancia()->DameEstado(FicheroLog::Ventana), "mal");
}

TEST_F(ModeloMuros, ShadeOutlineAndBlock) {
  kalp::Sombra s("S1");
  LeerBDL l = LeerBDL::DesdeTexto("\"S1\" = FIXED-SHADE\n X = 5\n Y = 2\n Z = 1\n HEIGHT = 3\n WIDTH = 4\n"
                                  " TILT = 90\n AZIMUTH = 0\n ..\n");
  s.LeeBDL(l);
  kalp::Coordenadas& c = s.DameCoordenadas();
  // The shade has no parent, so X, Y and Z are used as they stand. With azimuth 0 the width runs
  // towards -x, 5 - 4 = 1, and with tilt 90 the height rises straight up, 1 + 3 = 4.
  const float esperado[4][3] = {{5, 2, 1}, {1, 2, 1}, {1, 2, 4}, {5, 2, 4}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(c.DameX(i), esperado[i][0], 1e-5) << i;
    EXPECT_NEAR(c.DameY(i), esperado[i][1], 1e-5) << i;
    EXPECT_NEAR(c.DameZ(i), esperado[i][2], 1e-5) << i;
  }
  EXPECT_EQ(bloque(&s),
            "\"S1\" = FIXED-SHADE\n      X = 5.000000\n      Y = 2.000000\n      Z = 1.000000\n"
            "      HEIGHT = 3.000000\n      WIDTH = 4.000000\n      TILT = 90.000000\n      AZIMUTH = 0.000000\n"
            "    ..\n");
  EXPECT_EQ(kalp::Sombra::DameSombras()->DameNombre(), "Sombras");
  // A shade constructed directly and read from a block does not enter the shared list "Sombras" by
  // itself.
  EXPECT_EQ(kalp::Sombra::DameSombras()->NumeroHijos(), 0);
}

}  // namespace

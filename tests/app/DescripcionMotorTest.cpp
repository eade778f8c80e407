// The engine input of a small model, written by the main program's writer and calculated
// by the real engine (and, from the generator's input, the reference building), through
// the script that runs the bundled example the same way.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "EntornoPrograma.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "core/LeerBDL.h"
#include "library/GestorBD.h"
#include "model/Espacio.h"
#include "model/MuroCubierta.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/Planta.h"
#include "model/bdPoligonos.h"
#include "platform/Ficheros.h"

#ifndef ZEMBRA_EXE
// Both macros depend on the test of the first one alone, so a build must define the two together
// or neither.
#define ZEMBRA_EXE ""
#define FALMET_EXE ""
#endif

namespace {

namespace fs = std::filesystem;

// Two rooms side by side under a flat roof, on the ground, with a partition between them.
const char* const kModelo =
    "\"P01_POL\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 8, 0 )\n V3 = ( 8, 4 )\n V4 = ( 0, 4 )\n ..\n"
    "\"E01_POL\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 4, 0 )\n V3 = ( 4, 4 )\n V4 = ( 0, 4 )\n ..\n"
    "\"E02_POL\" = POLYGON\n V1 = ( 4, 0 )\n V2 = ( 8, 0 )\n V3 = ( 8, 4 )\n V4 = ( 4, 4 )\n ..\n"
    "\"Casa\" = BUILD-PARAMETERS\n NOMBRE = \"Casa\"\n LATITUDE = 40.42\n ALTITUDE = 589\n"
    " LOCALIDAD = \"Madrid\"\n ZONE = \"D3\"\n STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"\n ..\n"
    "\"P01\" = FLOOR\n Z = 0\n POLYGON = \"P01_POL\"\n FLOOR-HEIGHT = 3\n SPACE-HEIGHT = 3\n MULTIPLIER = 1\n ..\n";

// The block refers to a polygon called n plus _POL, so n must be a space whose polygon is in
// kModelo: E01 leads to E01_POL.
std::string espacio(const std::string& n) {
  return "\"" + n + "\" = SPACE\n HEIGHT = 3\n SHAPE = POLYGON\n POLYGON = \"" + n +
         "_POL\"\n TYPE = CONDITIONED\n SPACE-TYPE = \"Residencial\"\n"
         " SYSTEM-CONDITIONS = \"Residencial\"\n SPACE-CONDITIONS = \"Residencial\"\n ..\n";
}

// The text in extra goes in just before the closing dots, so it must consist of whole lines, each
// ending in a newline.
std::string muro(const std::string& n, const char* palabra, const char* construccion, const char* lugar,
                 const std::string& extra = "") {
  return "\"" + n + "\" = " + palabra + "\n CONSTRUCTION = \"" + construccion + "\"\n LOCATION = " + lugar +
         "\n" + extra + " ..\n";
}

// Creates the object, hangs it from padre and only then reads its own block, found by keyword and
// quoted name. The pointer returned is for use while the parent keeps the object.
template <class T>
T* lee(Contenedor& padre, const LeerBDL& fuente, const char* palabra, const std::string& nombre) {
  auto* o = new T(nombre);
  padre.AnadeHijo(o);
  LeerBDL bloque = LeerBDL::LeerBDLBloque(fuente, palabra, "\"" + nombre + "\"");
  o->LeeBDL(bloque);
  return o;
}

class DescripcionMotorTest : public EntornoPrograma {
 protected:
  // The polygons live in a list shared by the process, so they are destroyed here, before the base
  // fixture is taken down.
  void TearDown() override {
    bdPoligonos::DestruyeLista(bdPoligonos::DameInstancia());
    EntornoPrograma::TearDown();
  }
};

TEST_F(DescripcionMotorTest, ElMotorCalculaLaEntradaEscritaConCadaEspacio) {
  ASSERT_STRNE(ZEMBRA_EXE, "") << "the engine is not built";
  instala(0, 0);
  VentanaDoble v;
  ProgramaPrincipal p(v);
  ASSERT_TRUE(p.FormCreate());

  // The installed libraries the model names: closures, conditions and their schedules.
  p.gestorBD->LeeTipoLibreria("BDCATALOGO.BDC");
  // One reader serves the four lists. They are filled from the daily schedules up to the weekly
  // and annual ones and last the operating conditions, which rest on schedules.
  LeerBDL cof(Directorios::DameInstancia()->DameRutaLibreria("COF.LIB"));
  bdHorariosDiarios::DameInstancia(0)->LeeBDL(cof);
  bdHorariosSemanales::DameInstancia(0)->LeeBDL(cof);
  bdHorariosAnuales::DameInstancia(0)->LeeBDL(cof);
  bdCondicionOperacion::DameInstancia(0)->LeeBDL(cof);

  const char* const kFachada = "F02 Fachada SATE y ladrillo";
  std::string texto = kModelo + espacio("E01") + espacio("E02");
  // Each room has four sides. E01 has three façades and the partition on V2, the edge x = 4; E02
  // has three façades and no wall of its own on V4, the same edge, because the partition is
  // written once and names E02 as its neighbour.
  texto += muro("E01_MS", "EXTERIOR-WALL", kFachada, "SPACE-V1") + muro("E01_MO", "EXTERIOR-WALL", kFachada, "SPACE-V4") +
           muro("E01_MN", "EXTERIOR-WALL", kFachada, "SPACE-V3") +
           muro("E01_MI", "INTERIOR-WALL", "P01 Tabique ladrillo hueco", "SPACE-V2", " NEXT-TO = \"E02\"\n") +
           muro("E02_MS", "EXTERIOR-WALL", kFachada, "SPACE-V1") + muro("E02_ME", "EXTERIOR-WALL", kFachada, "SPACE-V2") +
           muro("E02_MN", "EXTERIOR-WALL", kFachada, "SPACE-V3");
  for (const char* e : {"E01", "E02"}) {
    texto += muro(std::string(e) + "_CU", "ROOF", "C01 Cubierta plana invertida", "TOP");
    texto += muro(std::string(e) + "_SO", "UNDERGROUND-WALL", "T02 Solera aislada", "BOTTOM", " Z-GROUND = 0\n");
  }
  const std::string fuenteRuta = dir_ + "modelo.inp";
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(fuenteRuta, texto));
  LeerBDL fuente(fuenteRuta);
  // Polygons come first because the floor and the spaces read below refer to them by name.
  bdPoligonos::DameInstancia()->LeeBDL(fuente);
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  // The block is looked up as Casa, its name in the text, although the building object was asked
  // for as Edificio.
  LeerBDL bloqueEdificio = LeerBDL::LeerBDLBloque(fuente, "BUILD-PARAMETERS", "\"Casa\"");
  edificio->LeeBDL(bloqueEdificio);
  auto* planta = lee<Planta>(*edificio, fuente, "FLOOR", "P01");
  for (const char* nombre : {"E01", "E02"}) {
    auto* e = lee<Espacio>(*planta, fuente, "SPACE", nombre);
    const std::string n = nombre;
    // Tries all four suffixes and reads only the walls present in the text: E01 has no _ME and E02
    // has no _MO.
    for (const char* lado : {"_MS", "_MN", "_MO", "_ME"})
      if (texto.find("\"" + n + lado + "\"") != std::string::npos)
        lee<ParedExterior>(*e, fuente, "EXTERIOR-WALL", n + lado);
    // E02 does not exist yet when this wall is read, so at this point its neighbour can only be a
    // name.
    if (n == "E01") lee<ParedInterior>(*e, fuente, "INTERIOR-WALL", "E01_MI");
    lee<MuroCubierta>(*e, fuente, "ROOF", n + "_CU");
    lee<ParedContactoTerreno>(*e, fuente, "UNDERGROUND-WALL", n + "_SO");
  }

  // The example's layout: the engine's and the generator's inputs side by side.
  const fs::path ejemplo = fs::path(dir_) / "ejemplo";
  fs::create_directories(ejemplo);
  const std::string motor = Directorios::DameInstancia()->DameRutaDatos("NewBDL.inp");
  // The folder must exist before either input is written into it.
  fs::create_directories(fs::path(motor).parent_path());
  ASSERT_TRUE(p.EscribeBDL(motor, 0));
  ASSERT_TRUE(p.EscribeBDL2(Directorios::DameInstancia()->DameRutaDatos("NewBDL.inp2"), 0));
  fs::copy_file(motor, ejemplo / "NewBDL.inp");
  fs::copy_file(Directorios::DameInstancia()->DameRutaDatos("NewBDL.inp2"), ejemplo / "NewBDL.inp2");

  const fs::path salida = fs::path(dir_) / "calculo";
  const std::string log = dir_ + "calculo.log";
  // The display variables are removed so the programs run without a window system. Paths are in
  // single quotes to survive spaces, and both output streams go to the log.
  const std::string orden = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ZEMBRA='" + std::string(ZEMBRA_EXE) +
                            "' FALMET='" + std::string(FALMET_EXE) + "' bash '" + SUITE_SOURCE_DIR +
                            "/scripts/run-example.sh' '" + ejemplo.string() + "' '" + salida.string() + "' > '" + log +
                            "' 2>&1";
  const int estado = std::system(orden.c_str());
  // The log is read before the check so that a failed run shows what the programs said.
  std::string registro;
  ficheros::leeFichero(log, registro);
  // The value from system is a wait status, not an exit code: on Linux an exit code of 3 arrives
  // as 768. WEXITSTATUS only has meaning once WIFEXITED holds.
  ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << registro;

  // The script leaves one folder per building, and both must hold results for the two spaces, E01
  // as zone 1 and E02 as zone 2.
  for (const char* edificioCalculado : {"objeto", "referencia"}) {
    std::string resultados;
    ASSERT_TRUE(ficheros::leeFichero((salida / edificioCalculado / "newBDL.res").string(), resultados))
        << edificioCalculado;
    // A results section for each space, numbered in the order of the description.
    for (const char* zona : {"Zona 1, \"E01\"", "Zona 2, \"E02\""})
      EXPECT_NE(resultados.find(zona), std::string::npos) << edificioCalculado << " " << zona;
  }
}

// Walls of a space that lie on one another are paired before the project or the engine
// input is written, even in a space that the engine input leaves out; the generator's
// input leaves them as they are.
TEST_F(DescripcionMotorTest, MurosCoincidentesDeUnEspacioMultiplicado) {
  instala(0, 0);
  VentanaDoble v;
  ProgramaPrincipal p(v);
  ASSERT_TRUE(p.FormCreate());
  // A and B are both placed on SPACE-V1 of the same space, so they cover exactly the same
  // rectangle.
  const std::string texto = std::string(kModelo) + espacio("E01") + muro("A", "EXTERIOR-WALL", "F", "SPACE-V1") +
                            muro("B", "EXTERIOR-WALL", "F", "SPACE-V1");
  const std::string ruta = dir_ + "modelo.inp";
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(ruta, texto));
  LeerBDL fuente(ruta);
  bdPoligonos::DameInstancia()->LeeBDL(fuente);
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  auto* planta = lee<Planta>(*edificio, fuente, "FLOOR", "P01");
  auto* e = lee<Espacio>(*planta, fuente, "SPACE", "E01");
  // This property is what makes the engine input leave the space out, as the last checks confirm.
  e->PonPropiedad("Multiplicado", 1);
  e->Dibuja3D();
  // The geometry of each wall is worked out here, after the space has been drawn, so the walls
  // have positions that can be compared.
  for (const char* n : {"A", "B"}) lee<ParedExterior>(*e, fuente, "EXTERIOR-WALL", n)->CalculaGeometria();
  ASSERT_EQ(e->NumeroHijos(), 2);

  const std::string motor = Directorios::DameInstancia()->DameRutaDatos("NewBDL.inp");
  fs::create_directories(fs::path(motor).parent_path());
  // The generator's input has to be written first: EscribeBDL changes the model, taking the space
  // from two walls to one, and in the opposite order the count of two would fail.
  ASSERT_TRUE(p.EscribeBDL2(Directorios::DameInstancia()->DameRutaDatos("NewBDL.inp2"), 0));
  EXPECT_EQ(e->NumeroHijos(), 2);
  ASSERT_TRUE(p.EscribeBDL(motor, 0));
  EXPECT_EQ(e->NumeroHijos(), 1);
  std::string t;
  ASSERT_TRUE(ficheros::leeFichero(motor, t));
  // Neither the space nor wall A appears in the file, so the drop to one child shows that pairing
  // does not depend on the space being written.
  EXPECT_EQ(t.find("\"E01\" = SPACE"), std::string::npos);
  EXPECT_EQ(t.find("\"A\" = EXTERIOR-WALL"), std::string::npos);
}

}  // namespace

/*
 * Runs EdificioReferencia on small projects and checks the text of the reference building it
 * writes. Most tests go through genera, which writes the description, element table and limit
 * tables to scratch files, runs the prescriptive step, then the writer, and reads the result back.
 * The scratch names are fixed, so a later call replaces the files of an earlier one. Expected
 * texts are compared with their line ends and blanks, which are part of the format.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PruebaRefgen.h"
#include "refgen/EdificioReferencia.h"
#include "refgen/Global2.h"
#include "refgen/Progreso.h"

using refgen::EdificioReferencia;
using prueba::Elem;
using prueba::Esp;

namespace {

const std::string kFixtures = std::string(SUITE_TEST_FIXTURES) + "/referencia/";

// Records the progress the writer reports, so a test can check the sequence of positions and that
// the event count matches it.
struct Barra : refgen::Progreso {
  std::vector<int> posiciones;
  int eventos = 0;
  void PonPosicion(int p) override { posiciones.push_back(p); }
  void ProcesaEventos() override { ++eventos; }
};

// Runs the prescriptive step and the writer on a description and a table; answers the
// reference description.
std::string genera(const std::string& descripcion, const std::vector<Elem>& elementos, const std::vector<Esp>& espacios,
                   const std::string& tablas = "", Barra* barra = nullptr) {
  const std::string entrada = prueba::escribe("datos/proyecto.inp2", descripcion);
  const std::string tabla = prueba::escribe("res/NewBDLO.tbl", prueba::tabla(elementos, espacios));
  // Tests that do not care about limits pass no tables and get a C3 zone without values of its
  // own.
  const std::string t = prueba::escribe(
      "lib/Tablas.dat", prueba::conOrientaciones(tablas.empty() ? "$\r\n\"C3\" = ZONA\r\n  ..\r\n" : tablas, "C3"));
  {
    // The prescriptive step comes first because it is the one given the limit tables; the writer
    // receives just the progress bar. The block destroys the object before the reference is read
    // back.
    EdificioReferencia e(entrada, tabla, prueba::ruta("datos/newBDL.REF"), prueba::ruta("res/newBDL.pro"), "C3");
    e.EscribeMetodoPrescriptivo("C3", t);
    e.EscribeReferencia(barra);
  }
  return prueba::lee(prueba::ruta("datos/newBDL.REF"));
}

// The lines of the reference between the project's part and the appended library.
std::string cuerpo(const std::string& ref) {
  // A missing start makes substr throw, which fails the test; a missing end gives the rest of the
  // text.
  const size_t inicio = ref.find("  BUILDING-TYPE = REFERENCIA\r\n");
  const size_t fin = ref.find(" \"GT_referencia-3\" = GLASS-TYPE");
  return ref.substr(inicio, fin - inicio);
}

// The smallest start a description can have here: without BUILD-PARAMETERS the run ends with code
// 3.
const std::string kCabecera = "\"P\" = BUILD-PARAMETERS\r\n  ..\r\n";

}  // namespace

TEST(RefgenEscrituraReferencia, GoldenReferenceOfASmallProject) {
  const std::string dir = prueba::ruta("oro");
  // The fixtures are copied to a scratch folder because the outputs are written beside the inputs;
  // overwriting lets the test run again in the same place.
  std::filesystem::create_directories(dir);
  for (const char* f : {"proyecto.inp2", "NewBDLO.tbl", "Tablas.dat"})
    std::filesystem::copy_file(kFixtures + f, dir + "/" + f, std::filesystem::copy_options::overwrite_existing);
  Barra barra;
  {
    EdificioReferencia e(dir + "/proyecto.inp2", dir + "/NewBDLO.tbl", dir + "/newBDL.REF", dir + "/newBDL.pro", "C3");
    e.EscribeMetodoPrescriptivo("C3", dir + "/Tablas.dat");
    e.EscribeReferencia(&barra);
  }
  // The whole file must match the stored one, so any change in format, order or blanks shows up
  // here.
  EXPECT_EQ(prueba::lee(dir + "/newBDL.REF"), prueba::lee(kFixtures + "newBDL.REF"));
  // Ten elements: 150 / 11 = 13 per matching line, never past 100.
  ASSERT_FALSE(barra.posiciones.empty());
  EXPECT_EQ(barra.posiciones.front(), 13);
  // 100 is not a multiple of 13, so the last position shows the cap at work: seven steps give 91
  // and an eighth would give 104.
  EXPECT_EQ(barra.posiciones.back(), 100);
  EXPECT_EQ(barra.eventos, static_cast<int>(barra.posiciones.size()));
}

// An early stop leaves no half reference building: the message is in the log.
TEST(RefgenEscrituraReferencia, WithoutBuildParametersEndsTheRunAndLeavesNoReference) {
  const std::string log = prueba::ruta("Error.log");
  {
    // The log owner has to be alive while the run ends, since the final message goes to its file.
    // The block closes it before the log is read.
    refgen::Global2 global(log);
    EXPECT_TERMINA(genera("\"S\" = SPACE\r\n  ..\r\n", {}, {}), 3, "No se ha encontrado la clave: BUILD-PARAMETERS");
  }
  EXPECT_EQ(prueba::lee(log),
            " Error al generar el Edificio de Referencia No se ha encontrado la clave: BUILD-PARAMETERS\r\n");
  // Neither the final name nor a temporary file may remain in the output folder.
  EXPECT_FALSE(std::filesystem::exists(prueba::ruta("datos/newBDL.REF")));
  for (const auto& e : std::filesystem::directory_iterator(prueba::ruta("datos")))
    EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

TEST(RefgenEscrituraReferencia, BridgesGoAfterTheLastLineWhenTheProjectHasNone) {
  // The description has no thermal bridges, so their section follows its last line after a blank
  // one, and the library comes straight after the section.
  const std::string ref = genera(kCabecera + "$ fin\r\n", {}, {});
  EXPECT_NE(ref.find("$ fin\r\n\r\n$ PUENTES TERMICOS DE REFERENCIA\r\n"), std::string::npos);
  EXPECT_NE(ref.find("$ FIN DE PUENTES TERMICOS DE REFERENCIA\r\n\r\n \"GT_referencia-3\" = GLASS-TYPE"),
            std::string::npos);
}

TEST(RefgenEscrituraReferencia, SpaceGetsFloorWeightAndLongLinesPassWhole) {
  // A line of 5000 characters must come through uncut, which rules out a fixed line buffer that
  // truncates.
  const std::string largo = "  COMENTARIO = \"" + std::string(5000, 'x') + "\"";
  const std::string ref = genera(kCabecera + "\"S\" = SPACE\r\n  AREA = 10\r\n" + largo + "\r\n  ..\r\n", {},
                                 {{"\"S\"", 1, 10, 1}});
  // FLOOR-WEIGHT goes in just before the end of the object, and the closing line is written anew,
  // with a blank after the two dots.
  const std::string esperado = "  BUILDING-TYPE = REFERENCIA\r\n  ..\r\n\"S\" = SPACE\r\n  AREA = 10\r\n" + largo +
                               "\r\n  FLOOR-WEIGHT = 0\r\n  .. \r\n\r\n$ PUENTES TERMICOS DE REFERENCIA\r\n";
  // rfind from position 0 tests for a prefix without searching the rest.
  EXPECT_TRUE(cuerpo(ref).rfind(esperado, 0) == 0);
}

TEST(RefgenEscrituraReferencia, InputEndingInsideAnObjectEndsTheCopy) {
  const std::vector<Elem> elementos = {{"\"M\"", 10, 1, 1, 0, 0, 0, 90, 0, -1, 0},
                                       {"\"V\"", 90, 3, 0, 0.5, 0.5, 0, 90, 1, -1, 0}};
  // The two spaces differ in name and in their first number: "S" with 1 is written, while "U" with
  // 0 is left out entirely, so in its case the part ends at the header.
  const std::vector<Esp> espacios = {{"\"S\"", 1, 10, 1}, {"\"U\"", 0, 10, 1}};
  struct Caso {
    const char* cola;
    // For the first three cases the input stops before the two dots, yet the writer still adds its
    // own lines and closes the object.
    const char* ultima;  // last line of the project's part in the reference
  } casos[] = {
      {"\"M\" = EXTERIOR-WALL\r\n  CONSTRUCTION = \"X\"\r\n", "  .. \r\n"},
      {"\"V\" = WINDOW\r\n  WIDTH = 2\r\n", "  WIDTH = 2\r\n  GLASS-TYPE = \"GT_referencia0\"\r\n  INF-COEF = 100\r\n  .. \r\n"},
      {"\"S\" = SPACE\r\n  AREA = 10\r\n", "  FLOOR-WEIGHT = 0\r\n  .. \r\n"},
      {"\"U\" = SPACE\r\n  AREA = 10\r\n", "  BUILDING-TYPE = REFERENCIA\r\n  ..\r\n"},
  };
  for (const Caso& c : casos) {
    const std::string ref = genera(kCabecera + c.cola, elementos, espacios);
    // The search starts at the blank line before the heading, so the part keeps the line end of
    // its own last line.
    const std::string parte = ref.substr(0, ref.find("\r\n$ PUENTES TERMICOS DE REFERENCIA"));
    EXPECT_EQ(parte.substr(parte.size() - std::string(c.ultima).size()), c.ultima) << c.cola;
  }
}

TEST(RefgenEscrituraReferencia, WallConstructionsAndInsulation) {
  // A wall limit above 1/0.5378933 gives a negative thickness, written as 0.0001; the
  // density multiplier reaches every material.
  const std::string tablas =
      "$\r\n\"NORTE-C3\" = ORIENTACION\r\n  Transmitancia-media-muros = 2.0\r\n  ..\r\n"
      "\"C3\" = ZONA\r\n  Multiplicador-inercia = 0.5\r\n  ..\r\n";
  const std::string ref = genera(kCabecera +
                                     "\"T\" = TROMBE-WALL\r\n  CONSTRUCTION = \"Y\"\r\n  NEXT-TO = \"Z\"\r\n  ..\r\n"
                                     "\"G\" = UNDERGROUND-WALL\r\n  ..\r\n"
                                     "\"F\" = INTERIOR-WALL\r\n  NEXT-TO = \"S2\"\r\n  ..\r\n",
                                 {{"\"T\"", 10, 1, 1, 0, 0, 200, 90, 0, -1, 0},
                                  {"\"G\"", 10, 1, 1, 0, 0, 100, 90, -3, -1, 0},
                                  {"\"F\"", 10, 1, 1, 0, 0, 0, 0, -5, -1, -2}},
                                 {{"\"S1\"", 1, 10, 1}, {"\"S2\"", 1, 10, 1}}, tablas);
  // Trombe and underground walls both become exterior walls, and the Trombe wall loses its
  // NEXT-TO. The interior wall below keeps its type and its NEXT-TO.
  EXPECT_NE(ref.find(" \"T\" = EXTERIOR-WALL \r\n  CONSTRUCTION = \"CONST_referencia5\"\r\n  .. \r\n"),
            std::string::npos);
  // The suffixes -3 and -5 are the same numbers found in the table rows of "G" and "F"; "T" has 0
  // there and gets 5.
  EXPECT_NE(ref.find(" \"G\" = EXTERIOR-WALL \r\n  CONSTRUCTION = \"CONST_referencia-3\"\r\n"
                     "  ABSORPTANCE   =            0\r\n  .. \r\n"),
            std::string::npos);
  EXPECT_NE(ref.find(" \"F\" = INTERIOR-WALL \r\n  CONSTRUCTION = \"CONST_referencia-5\"\r\n  NEXT-TO = \"S2\"\r\n"),
            std::string::npos);
  // With a limit of 2.0 the resistance is 1 / 2.0 = 0.5, less than the 0.5378933 of the other
  // layers, so the insulation, third in the list, takes the minimum.
  EXPECT_NE(ref.find("  THICKNESS = ( 0.015, 0.115, 0.0001, 0.040, 0.015 )"), std::string::npos);
  // The multiplier 0.5 is already in the density: 15 is half of 30, as 1250 below is half of 2500.
  EXPECT_NE(ref.find(" \"AislanteREF\" = MATERIAL\r\n  TYPE = PROPERTIES\r\n  CONDUCTIVITY = 0.036\r\n"
                     "  DENSITY = 15\r\n  SPECIFIC-HEAT = 1800\r\n  ..\r\n"),
            std::string::npos);
  EXPECT_NE(ref.find("  DENSITY = 1250\r\n"), std::string::npos);  // SoleraREF
}

// A wall limit of 0 asks for insulation of infinite thickness: the reference is never
// written with it.
TEST(RefgenEscrituraReferencia, ANonFiniteValueIsNeverWritten) {
  const std::string tablas =
      "$\r\n\"NORTE-C3\" = ORIENTACION\r\n  Transmitancia-media-muros = 0\r\n  ..\r\n\"C3\" = ZONA\r\n  ..\r\n";
  // Just FinEjecucion is caught, so an exception of another type also fails the test.
  try {
    genera(kCabecera, {{"\"M\"", 10, 1, 1, 0, 0, 0, 90, 0, -1, 0}}, {{"\"S1\"", 1, 10, 1}}, tablas);
    ADD_FAILURE() << "the reference was written";
  } catch (const refgen::FinEjecucion& f) {
    EXPECT_EQ(f.codigo, 3);
    EXPECT_NE(f.mensaje.find("Valor no finito (nan o inf)"), std::string::npos) << f.mensaje;
  }
  EXPECT_EQ(prueba::lee(prueba::ruta("datos/newBDL.REF")).find("inf"), std::string::npos);
}

TEST(RefgenEscrituraReferencia, WindowResizing) {
  // North 25 % against a 25 % limit: at the limit nothing is resized. Skylights: 10 m2
  // against a roof area of 100 m2 (skylights included), over 5 %: the width factor
  // 0.05 x (100 + 10) / 10 = 0.55 brings them to 5 % of roof and skylights. A window that
  // must shrink but has no positive WIDTH keeps its line.
  const std::string tablas =
      "$\r\n\"NORTE-C3\" = ORIENTACION\r\n  Porcentaje-huecos-maximo = 25\r\n  ..\r\n"
      "\"C3\" = ZONA\r\n  Porcentaje-huecos-maximo = 5\r\n  ..\r\n";
  const std::string ref = genera(kCabecera +
                                     "\"VN\" = WINDOW\r\n  WIDTH = 2\r\n  ..\r\n"
                                     "\"L1\" = WINDOW\r\n  WIDTH = 3\r\n  COEFF = 2\r\n  ..\r\n"
                                     "\"L2\" = WINDOW\r\n  WIDTH = 0\r\n  ..\r\n",
                                 {{"\"M\"", 75, 1, 1, 0, 0, 0, 90, 0, -1, 0},
                                  {"\"VN\"", 25, 3, 0, 0.5, 0.5, 0, 90, 1, -1, 0},
                                  {"\"TE\"", 90, 1, 1, 0, 0, 0, 0, 0, -1, 0},
                                  {"\"L1\"", 5, 3, 0, 0.5, 0.5, 0, 0, 1, -1, 0},
                                  {"\"L2\"", 5, 3, 0, 0.5, 0.5, 0, 0, 1, -1, 0}},
                                 {{"\"S\"", 1, 100, 1}}, tablas);
  // North is 25 / (75 + 25) = 25 %, so WIDTH stays as it was, in its original place.
  EXPECT_NE(ref.find("\"VN\" = WINDOW\r\n  WIDTH = 2\r\n  GLASS-TYPE = \"GT_referencia0\"\r\n  INF-COEF = 100\r\n  .. \r\n"),
            std::string::npos);
  // 3 x 0.55 = 1.65. The resized width is written after the added lines, and the COEFF line is
  // gone.
  EXPECT_NE(ref.find("\"L1\" = WINDOW\r\n  GLASS-TYPE = \"GT_referencia-1\"\r\n  INF-COEF = 100\r\n"
                     "  WIDTH  = 1.65\r\n  .. \r\n"),
            std::string::npos);
  // The old width is moved to the end as well, but its text is unchanged: 0 x 0.55 would give no
  // usable width.
  EXPECT_NE(ref.find("\"L2\" = WINDOW\r\n  GLASS-TYPE = \"GT_referencia-1\"\r\n  INF-COEF = 100\r\n"
                     "  WIDTH = 0\r\n  .. \r\n"),
            std::string::npos);
}

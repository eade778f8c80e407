// Bad input through the real programs. Each case damages one input of a run that is
// otherwise sound (the bundled example for the engine, the generator's small reference
// fixture for the generator) and expects the program to stop: a non-zero exit, a
// message that names the file and the fault, and no results or reference building.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "FicherosPrueba.h"

#ifdef ZEMBRA_EXE

namespace fs = std::filesystem;

namespace {

using prueba::lee;

// Binary mode keeps the CRLF line ends and any odd bytes of the text as they are. The temporary
// stream closes at the end of the statement, so the whole text is on disk before a program is
// started on it. No folder is created here; the parent must exist.
void escribe(const fs::path& p, const std::string& t) { std::ofstream(p, std::ios::binary | std::ios::trunc) << t; }

// The inputs of one run, as bytes.
struct Entradas {
  std::string descripcion;  // the engine's NewBDL.inp or the generator's newBDL.inp2
  std::string tablas;       // Tablas(Plox).dat
  std::string defectos;     // defectos.inp
  // Passed on the command line, not written to a file. motor and generador set it to "D3" and
  // "C3"; a case may change it, as those with "Q7" do.
  std::string zona = "D3";
  // Left empty in engine runs. Only generador writes it to disk.
  std::string tabla;        // the generator's element table NewBDLO.tbl
};

// The first occurrence of de becomes a; the fixture must still hold de, so that a
// change to the example cannot quietly turn a case into a sound run.
void cambia(std::string& t, const std::string& de, const std::string& a) {
  const size_t p = t.find(de);
  // A fatal assertion returns only from this function, not from the case that called it, so the
  // loops in motor and generador check HasFatalFailure after each damage.
  ASSERT_NE(p, std::string::npos) << "the fixture no longer holds: " << de;
  // Only the first match changes, so de has to carry enough neighbouring text to pick out the
  // intended one. The line numbers expected in the messages hold only while no line break is added
  // or removed before them.
  t.replace(p, de.size(), a);
}

// The text up to, not including, the first occurrence of hasta.
void corta(std::string& t, const std::string& hasta) {
  const size_t p = t.find(hasta);
  ASSERT_NE(p, std::string::npos) << "the fixture no longer holds: " << hasta;
  t.resize(p);
}

// One damaged run: motor or generador builds sound inputs, lets dano alter them, runs the program
// and compares the outcome with mensaje.
struct Caso {
  const char* nombre;
  // Edits in place a set of inputs made for this case alone, so it can neither see nor affect the
  // damage of another case.
  std::function<void(Entradas&)> dano;
  // In generador an empty list turns the expectation round: the run must succeed. motor has no
  // such rule and expects a stop whatever the list holds.
  std::vector<std::string> mensaje;  // every piece must be in the program's standard error
};

// The outcome of one run. Standard output is discarded by ejecuta, so a message printed there
// would not count.
struct Salida {
  int codigo;
  std::string error;
};

// Runs exe with carpeta as its working folder and waits for it to end. argumentos goes in double
// quotes, so the program gets the whole line as a single argument, and the spaces and the
// parentheses of Tablas(Plox).dat do not reach the shell as syntax.
Salida ejecuta(const fs::path& carpeta, const std::string& exe, const std::string& argumentos) {
  const fs::path err = carpeta / "stderr.txt";
  // The cd takes place in the shell that system starts, so the test's own working folder does not
  // move. If it fails, the && keeps the program from running and the exit code is non-zero.
  const std::string orden = "cd '" + carpeta.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                            exe + "' \"" + argumentos + "\" 2> '" + err.string() + "' > /dev/null";
  const int estado = std::system(orden.c_str());
  // The status is that of the shell: -1 means the shell itself did not exit normally. A program
  // killed by a signal can also come back as an ordinary non-zero code, which is why the cases
  // check the message as well as the code.
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, lee(err)};
}

// Files the run left in a folder with something in them.
std::vector<std::string> conContenido(const fs::path& carpeta) {
  // Empty files are passed over, so a program may create its output and stop before writing to it.
  // Subfolders are not entered, and the order of the names is whatever the directory gives.
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(carpeta))
    if (e.is_regular_file() && fs::file_size(e.path()) > 0) v.push_back(e.path().filename().string());
  return v;
}

// The scratch installation of run-example.sh: data/ with the limit tables and the
// defaults in the library folder, the engine beside it.
class EntradasNoValidas : public ::testing::Test {
 protected:
  // Every test of the fixture uses this same folder and SetUp deletes it, so two of them must not
  // run at once.
  static fs::path inst() { return fs::path(SUITE_TEST_WORK) / "instalacion"; }

  // Runs before each test, not before each case: the cases of one test share this installation,
  // and pon puts it back in order between them.
  void SetUp() override {
    // Removes what an earlier test left, including library files it damaged. A folder that does
    // not exist is not an error.
    fs::remove_all(inst());
    fs::create_directories(inst());
    // As the target already exists, the contents of the data folder land directly in it, not in a
    // subfolder.
    fs::copy(SUITE_DATA_DIR, inst(), fs::copy_options::recursive);
    for (const char* d : {"datos", "resultados", "temporal"}) fs::create_directories(inst() / d);
    // Only the engine is copied in. The generator is run from where it was built, with this folder
    // as its working folder.
    fs::copy_file(ZEMBRA_EXE, inst() / "Zembra");
    fs::permissions(inst() / "Zembra", fs::perms::owner_all, fs::perm_options::add);
    // Read from the source data and not from the installation, whose library copies pon overwrites
    // in each case.
    tablas_ = lee(fs::path(SUITE_DATA_DIR) / "Tablas(Plox).dat");
    defectos_ = lee(fs::path(SUITE_DATA_DIR) / "defectos.inp");
  }

  // Empties the three working folders so that output of one case cannot be taken for output of the
  // next. The library folder is not touched here; pon rewrites its two files.
  void limpia() {
    for (const char* d : {"datos", "resultados", "temporal"}) {
      fs::remove_all(inst() / d);
      fs::create_directories(inst() / d);
    }
  }

  // Lays out the inputs of a case; the parameter descripcion is the file name and e.descripcion
  // its text. Both library files are written even when the case left them alone, which undoes the
  // damage of the case before. e.tabla is not written here.
  void pon(const Entradas& e, const char* descripcion) {
    limpia();
    escribe(inst() / "datos" / descripcion, e.descripcion);
    escribe(inst() / "librerias" / "Tablas(Plox).dat", e.tablas);
    escribe(inst() / "librerias" / "defectos.inp", e.defectos);
  }

  // Checks that the program stopped for the stated reason. The expectations are not fatal, so one
  // run reports every piece that is absent, and the pieces may appear in any order.
  void compruebaParada(const Caso& c, const Salida& s) {
    SCOPED_TRACE(c.nombre);
    EXPECT_NE(s.codigo, 0) << s.error;
    for (const std::string& m : c.mensaje) EXPECT_NE(s.error.find(m), std::string::npos) << m << "\n" << s.error;
    // A stop announced with this general text fails the case even if the exit code and all the
    // pieces are right.
    EXPECT_EQ(s.error.find("Error inesperado"), std::string::npos) << s.error;
  }

  // Engine cases on the example's description (NewBDL.inp), climate zone D3.
  void motor(const std::vector<Caso>& casos) {
    // Read as NewBDL.inp but written for the engine as newBDL.inp, and the expected messages use
    // the second spelling.
    const std::string ejemplo = lee(fs::path(SUITE_EXAMPLES_DIR) / "vivienda" / "NewBDL.inp");
    for (const Caso& c : casos) {
      // Built anew for each case, so damage does not add up.
      Entradas e{ejemplo, tablas_, defectos_, "D3", ""};
      c.dano(e);
      // The damage found nothing to change, so the run would prove nothing. The remaining cases of
      // the list are skipped too.
      if (::testing::Test::HasFatalFailure()) return;
      pon(e, "newBDL.inp");
      // Only the zone varies: the case with "Q7" runs "newBDL.inp zonaD3.bin Q7 rr
      // Tablas(Plox).dat", still with the zonaD3.bin name.
      const Salida s = ejecuta(inst(), (inst() / "Zembra").string(),
                               "newBDL.inp zonaD3.bin " + e.zona + " rr Tablas(Plox).dat");
      compruebaParada(c, s);
      // Neither the results file nor the report nor the element table holds anything.
      EXPECT_EQ(conContenido(inst() / "resultados"), std::vector<std::string>{}) << c.nombre;
    }
  }

  // Generator cases on its reference fixture (a one-space project and its element table).
  void generador(const std::vector<Caso>& casos, bool sanoPrimero = true) {
    const fs::path f = fs::path(SUITE_SOURCE_DIR) / "tests" / "refgen" / "fixtures" / "referencia";
    const std::string inp2 = lee(f / "proyecto.inp2");
    const std::string tabla = lee(f / "NewBDLO.tbl");
    // A copy, because the undamaged run may have to go in front of the caller's cases.
    std::vector<Caso> todos;
    // The fixture itself must run: each fault below is then the only cause of a stop.
    if (sanoPrimero) todos.push_back({"sound fixture", [](Entradas&) {}, {}});
    todos.insert(todos.end(), casos.begin(), casos.end());
    for (const Caso& c : todos) {
      Entradas e{inp2, tablas_, defectos_, "C3", tabla};
      c.dano(e);
      if (::testing::Test::HasFatalFailure()) return;
      pon(e, "newBDL.inp2");
      // Has to come after pon, which empties resultados first.
      escribe(inst() / "resultados" / "NewBDLO.tbl", e.tabla);
      const Salida s =
          ejecuta(inst(), FALMET_EXE, "newBDL.inp2 NewBDLO.tbl newBDL.REF " + e.zona + " Tablas(Plox).dat");
      // No message means the run must succeed and leave a reference building with something in it.
      // The assertions are fatal: if a sound run fails, the cases after it are not tried.
      if (c.mensaje.empty()) {
        ASSERT_EQ(s.codigo, 0) << s.error;
        ASSERT_GT(fs::file_size(inst() / "datos" / "newBDL.REF"), 0u);
        continue;
      }
      compruebaParada(c, s);
      // The files are checked by name because resultados already holds the element table written
      // above, so a test for an empty folder would always fail. Unlike in motor, even an empty
      // output file counts as a failure.
      EXPECT_FALSE(fs::exists(inst() / "datos" / "newBDL.REF")) << c.nombre;
      EXPECT_FALSE(fs::exists(inst() / "resultados" / "newBDL.pro")) << c.nombre;
    }
  }

  // The undamaged limit tables and defaults; each case works on copies of them.
  std::string tablas_, defectos_;
};

// Shared by the engine and generator cases. It is compared byte by byte, accents and inner spaces
// included.
const std::string kSinBanner = "falta la línea final \"$      Fin del Fichero de Datos\"";

}  // namespace

// Each case misspells the reference and leaves the definition alone. The expected line numbers are
// those of the example, so adding or removing a line there means updating them. Where a name may
// occur more than once, the search text runs on over the CRLF into the next line to choose the
// right place.
TEST_F(EntradasNoValidas, EngineRefusesNamesThatDoNotResolve) {
  motor({
      {"heating schedule that does not exist",
       [](Entradas& e) { cambia(e.descripcion, "HEATING-SCHEDULE   = \"Siempre encendido\"",
                                "HEATING-SCHEDULE   = \"Siempre encendid\""); },
       {"newBDL.inp, línea 1136, objeto \"Residencial\": HEATING-SCHEDULE = \"Siempre encendid\"",
        "no hay ningún horario anual"}},
      {"people schedule that does not exist",
       [](Entradas& e) { cambia(e.descripcion, "\"Residencial ocupacion\"\r\n    PEOPLE-HG-LAT",
                                "\"Residencial ocupacio\"\r\n    PEOPLE-HG-LAT"); },
       {"newBDL.inp, línea 1103", "PEOPLE-SCHEDULE = \"Residencial ocupacio\"", "no hay ningún horario anual"}},
      // Before, the object ended at the ".." of the note and the misspelt name after it
      // was never looked at.
      {"quoted '..' before a misspelt schedule",
       [](Entradas& e) {
         cambia(e.descripcion, "    NAME               = \"Residencial\"\r\n    ZONAL-ZONE-METHOD",
                "    NAME               = \"Casa... reforma\"\r\n    ZONAL-ZONE-METHOD");
         // The message for this name can only appear if the object is read on past the quoted
         // dots.
         cambia(e.descripcion, "HEATING-SCHEDULE   = \"Siempre encendido\"", "HEATING-SCHEDULE   = \"Nada\"");
       },
       {"línea 1136", "HEATING-SCHEDULE = \"Nada\"", "no hay ningún horario anual"}},
      {"construction that does not exist",
       [](Entradas& e) { cambia(e.descripcion, "CONSTRUCTION  = \"F02 Fachada SATE y ladrillo\"",
                                "CONSTRUCTION  = \"F02 Fachada\""); },
       {"newBDL.inp, línea 471, objeto \"P01_E01_MS\": CONSTRUCTION = \"F02 Fachada\"",
        "no hay ninguna construcción"}},
      {"glazing that does not exist",
       [](Entradas& e) { cambia(e.descripcion, "GLASS-TYPE     = \"Doble bajo emisivo 4-16-4 Ar\"",
                                "GLASS-TYPE     = \"Doble\""); },
       {"newBDL.inp, línea 486, objeto \"P01_E01_VS\": GLASS-TYPE = \"Doble\"", "no hay ningún vidrio"}},
      {"space conditions that do not exist",
       [](Entradas& e) { cambia(e.descripcion, "SPACE-CONDITIONS  = \"Residencial\"",
                                "SPACE-CONDITIONS  = \"Residencia\""); },
       {"No se encuentra SPACE-CONDITIONS en zona: \"P01_E01\"", "newBDL.inp, línea 459",
        "SPACE-CONDITIONS = \"Residencia\""}},
  });
}

TEST_F(EntradasNoValidas, EngineRefusesDamagedFiles) {
  motor({
      {"description cut inside its schedules",
       [](Entradas& e) { corta(e.descripcion, "WEEK-SCHEDULES = ( \"HA4_HS0_SS_\""); },
       {"newBDL.inp", "el objeto \"Residencial refrigeracion\" = SCHEDULE-PD de la línea 1344 no se cierra con \"..\""}},
      {"description cut between two objects",
       [](Entradas& e) {
         // Cuts at the start of an object, then trims back to just after the last "..", so every
         // object left is closed and only the final line of the file is absent. The case above
         // cuts inside an object and expects a different message.
         corta(e.descripcion, "\"Residencial refrigeracion\" = SCHEDULE-PD");
         e.descripcion.resize(e.descripcion.rfind("..") + 2);
         e.descripcion += "\r\n";
       },
       {"newBDL.inp", kSinBanner}},
      {"empty description", [](Entradas& e) { e.descripcion.clear(); }, {"newBDL.inp", "está vacío"}},
      {"UTF-16 description",
       [](Entradas& e) {
         // A little-endian byte order mark, then a zero after each of the first 2000 bytes: 'A'
         // becomes 41 00, and the file has 2 + 4000 bytes at most.
         std::string u = "\xFF\xFE";
         for (char c : e.descripcion.substr(0, 2000)) (u += c) += '\0';
         e.descripcion = u;
       },
       {"newBDL.inp", "UTF-16"}},
      {"garbage description",
       [](Entradas& e) {
         e.descripcion.clear();
         // A fixed sequence, the same in every run: i = 0 gives 13, i = 1 gives 252. As 7919 is
         // odd, each stretch of 256 steps goes through all the byte values, zero and control codes
         // included.
         for (int i = 0; i < 4096; ++i) e.descripcion += static_cast<char>((i * 7919 + 13) % 256);
       },
       {"newBDL.inp", "no es un fichero de texto"}},
      {"empty defaults file", [](Entradas& e) { e.defectos.clear(); }, {"defectos.inp", "está vacío"}},
      {"defaults file of comments only", [](Entradas& e) { e.defectos = "$ nada\r\n$ mas\r\n"; },
       {"defectos.inp", "no tiene ningún valor"}},
      {"empty limit tables", [](Entradas& e) { e.tablas.clear(); }, {"Tablas(Plox).dat", "está vacío"}},
      {"garbage limit tables", [](Entradas& e) { e.tablas = std::string("\x01\x02garbage\x00\x7f", 12); },
       {"Tablas(Plox).dat", "no es un fichero de texto"}},
      {"limit tables without the zone", [](Entradas& e) { cambia(e.tablas, "\"D3\" = ZONA", "\"D9\" = ZONA"); },
       {"Tablas(Plox).dat", "no tienen la zona climática \"D3\""}},
      {"unknown climate zone", [](Entradas& e) { e.zona = "Q7"; }, {"Tablas(Plox).dat", "Q7"}},
  });
}

// Two kinds of refusal are covered: text that is not wholly a finite number (nan, inf, "0,63",
// "2.5.5") and numbers that read well but fall outside the range of their keyword.
TEST_F(EntradasNoValidas, EngineReadsNumbersWholeAndInRange) {
  // Each replaces one value of the example; the message names the line of that value.
  struct Valor {
    const char* nombre;
    // Must match the example to the space, since the column padding is part of the search.
    const char* de;
    const char* a;
    const char* mensaje;
  };
  // The 100 m window is inside the 0 to 1000 m range and is refused only against its wall: 100 m
  // by 1.5 m is 150 m2, and the wall has 12 m2. The multiplier cases include the following
  // MULTIPLIED line in the search to select that one object, and 99999999999 is beyond a 32-bit
  // integer.
  const Valor valores[] = {
      {"temperature nan", "TEMPERATURE        = 22.5", "TEMPERATURE        = nan",
       "línea 1102, objeto \"Residencial\": TEMPERATURE = nan: se esperaba un número real finito"},
      {"temperature out of band", "TEMPERATURE        = 22.5", "TEMPERATURE        = 250",
       "TEMPERATURE = 250: la temperatura va de -60 a 100"},
      {"air changes nan", "AIR-CHANGES/HR        =           0.63", "AIR-CHANGES/HR        =           nan",
       "AIR-CHANGES/HR = nan: se esperaba un número real finito"},
      {"air changes with a comma", "AIR-CHANGES/HR        =           0.63", "AIR-CHANGES/HR        =  0,63",
       "AIR-CHANGES/HR = 0,63: se esperaba un número real finito (con punto decimal)"},
      {"conductivity 1e-8", "CONDUCTIVITY      =            1.3", "CONDUCTIVITY      =           1e-8",
       "línea 105, objeto \"Mortero de cemento\": CONDUCTIVITY = 1e-8: la conductividad va de 0.001 a 1000"},
      {"conductivity 1e38", "CONDUCTIVITY      =            1.3", "CONDUCTIVITY      =           1e38",
       "CONDUCTIVITY = 1e38: la conductividad va de 0.001 a 1000"},
      {"conductivity -1.3", "CONDUCTIVITY      =            1.3", "CONDUCTIVITY      =           -1.3",
       "CONDUCTIVITY = -1.3: la conductividad va de 0.001 a 1000"},
      {"conductivity 2.5.5", "CONDUCTIVITY      =            1.3", "CONDUCTIVITY      =          2.5.5",
       "CONDUCTIVITY = 2.5.5: se esperaba un número real finito"},
      {"conductivity 1.#INF", "CONDUCTIVITY      =            1.3", "CONDUCTIVITY      =          1.#INF",
       "CONDUCTIVITY = 1.#INF: se esperaba un número real finito"},
      {"density 1e30", "DENSITY           =           1900", "DENSITY           =           1e30",
       "DENSITY = 1e30: la densidad va de más de 0 a 25000"},
      {"window 1e30 wide", "WIDTH          =              2", "WIDTH          =           1e30",
       "objeto \"P01_E01_VS\": WIDTH = 1e30: el ancho de una ventana va de más de 0 a 1000 m"},
      {"window inf wide", "WIDTH          =              2", "WIDTH          =            inf",
       "objeto \"P01_E01_VS\": WIDTH = inf: se esperaba un número real finito"},
      {"negative window width", "WIDTH          =              2", "WIDTH          =             -2",
       "WIDTH = -2: el ancho de una ventana va de más de 0 a 1000 m"},
      {"window 100 m wide on a 4 m wall", "WIDTH          =              2", "WIDTH          =            100",
       "newBDL.inp, línea 470) ocupan 150 m2, más que el propio muro (12 m2)"},
      {"multiplier that overflows", "MULTIPLIER        = 1\r\n            MULTIPLIED",
       "MULTIPLIER        = 99999999999\r\n            MULTIPLIED", "MULTIPLIER = 99999999999"},
      {"multiplier -1", "MULTIPLIER        = 1\r\n            MULTIPLIED", "MULTIPLIER        = -1\r\n            MULTIPLIED",
       "MULTIPLIER = -1: el multiplicador va de 1 a 10000"},
      {"multiplier 0", "MULTIPLIER        = 1\r\n            MULTIPLIED", "MULTIPLIER        = 0\r\n            MULTIPLIED",
       "MULTIPLIER = 0: el multiplicador va de 1 a 10000"},
  };
  std::vector<Caso> casos;
  // The lambda captures v by value, so each case carries its own pointers to the literals and does
  // not depend on the loop's reference.
  for (const Valor& v : valores)
    casos.push_back({v.nombre, [v](Entradas& e) { cambia(e.descripcion, v.de, v.a); }, {"newBDL.inp", v.mensaje}});
  motor(casos);
}

// What a hand-written description takes from its library is held to the main program's
// rules: every material a closure names is there, one thickness for each layer, and
// absorptances, shading coefficients and transmittances inside their ranges.
TEST_F(EntradasNoValidas, EngineRefusesLibraryDataMissingOrImpossible) {
  struct Valor {
    const char* nombre;
    const char* de;
    const char* a;
    // Used as it stands, with no file name added, so a case that should check for newBDL.inp has
    // to include it.
    std::vector<std::string> mensaje;
  };
  const Valor valores[] = {
      {"material that does not exist", "MATERIAL     = (\"Mortero de cemento\",\"Poliestireno expandido EPS\"",
       "MATERIAL     = (\"Mortero de cementX\",\"Poliestireno expandido EPS\"",
       {"newBDL.inp, línea 337, objeto \"F02 Fachada SATE y ladrillo\": MATERIAL = ", "Mortero de cementX",
        "no hay ningún material (MATERIAL) con ese nombre"}},
      {"fewer thicknesses than layers", "THICKNESS = ( 0.010000, 0.080000, 0.240000,          0.015)",
       "THICKNESS = ( 0.010000, 0.080000, 0.240000)",
       {"newBDL.inp, línea 338, objeto \"F02 Fachada SATE y ladrillo\"",
        "THICKNESS da 3 espesores y MATERIAL 4 materiales: cada capa lleva un espesor"}},
      {"negative layer thickness", "THICKNESS = ( 0.010000, 0.080000", "THICKNESS = ( 0.010000, -0.040000",
       {"línea 338", "THICKNESS = -0.04", "el espesor va de más de 0 a 10 m"}},
      {"shading coefficient above 1", "SHADING-COEF      =         0.7294", "SHADING-COEF      =         1.7294",
       {"línea 396, objeto \"Doble bajo emisivo 4-16-4 Ar\"", "SHADING-COEF = 1.7294",
        "el factor solar va de 0 a 1"}},
      {"negative glass transmittance", "GLASS-CONDUCTANCE =            1.1", "GLASS-CONDUCTANCE =           -1.1",
       {"línea 397", "GLASS-CONDUCTANCE = -1.1", "la transmitancia del vidrio va de más de 0 a 10 W/m2K"}},
      {"frame absorptance above 1", "FRAME-ABS     =            0.4", "FRAME-ABS     =            1.4",
       {"línea 489, objeto \"P01_E01_VS\": FRAME-ABS = 1.4", "la absortividad del marco va de 0 a 1"}},
      {"bridge fRsi above 1", "         \"Run Period 1\" = RUN-PERIOD-PD",
       "\"FRENTE_FORJADO\" = THERMAL-BRIDGE\r\n      FRSI = 1.5\r\n    ..\r\n         \"Run Period 1\" = RUN-PERIOD-PD",
       {"línea 425, objeto \"FRENTE_FORJADO\": FRSI = 1.5", "el factor fRsi va de 0 a 1"}},
      {"wall absorptance above 1", "LOCATION      = SPACE-V1\r\n",
       "LOCATION      = SPACE-V1\r\n                  ABSORPTANCE   = 1.6\r\n",
       {"línea 473, objeto \"P01_E01_MS\": ABSORPTANCE = 1.6", "la absortividad va de 0 a 1"}},
  };
  std::vector<Caso> casos;
  for (const Valor& v : valores)
    casos.push_back({v.nombre, [v](Entradas& e) { cambia(e.descripcion, v.de, v.a); }, v.mensaje});
  motor(casos);
}

// The undamaged fixture runs first here, so a generator that refuses everything would fail at once
// instead of passing all the cases.
TEST_F(EntradasNoValidas, GeneratorRefusesWhatItCannotCalculate) {
  generador({
      {"input cut short",
       [](Entradas& e) { e.descripcion.resize(e.descripcion.find("Fin del Fichero de Datos") - 30); },
       {"newBDL.inp2", kSinBanner}},
      {"empty input", [](Entradas& e) { e.descripcion.clear(); }, {"newBDL.inp2", "está vacío"}},
      {"unknown climate zone", [](Entradas& e) { e.zona = "Q7"; },
       {"Tablas(Plox).dat", "no tienen la zona climática \"Q7\""}},
      {"limit tables without the zone", [](Entradas& e) { cambia(e.tablas, "\"C3\" = ZONA", "\"C9\" = ZONA"); },
       {"Tablas(Plox).dat", "no tienen la zona climática \"C3\""}},
      {"limit tables without an orientation of the zone",
       [](Entradas& e) { cambia(e.tablas, "\"SUR-C3\" = ORIENTACION", "\"SUR-C9\" = ORIENTACION"); },
       {"Tablas(Plox).dat", "no tienen la orientación \"SUR-C3\" de la zona climática \"C3\"",
        "(ningún objeto \"SUR-C3\" = ORIENTACION)"}},
      {"empty limit tables", [](Entradas& e) { e.tablas.clear(); }, {"Tablas(Plox).dat", "está vacío"}},
      {"truncated limit tables",
       [](Entradas& e) { e.tablas.resize(e.tablas.find("\"NORTE-C3\" = ORIENTACION") + 80); },
       {"Tablas(Plox).dat", "no se cierra con \"..\""}},
      {"garbage limit tables", [](Entradas& e) { e.tablas = std::string("\x01\x02garbage\x00\x7f", 12); },
       {"Tablas(Plox).dat", "no es un fichero de texto"}},
      {"limit with trailing text",
       [](Entradas& e) {
         // The zone is found first and the limit is searched from there, so that a limit of the
         // same name in an earlier zone is not the one changed.
         const size_t z = e.tablas.find("\"C3\" = ZONA");
         ASSERT_NE(z, std::string::npos);
         const size_t v = e.tablas.find("Transmitancia-media-cubierta = ", z);
         ASSERT_NE(v, std::string::npos);
         // The 35 characters are the 31 of the keyword with its " = " and 4 of the value. The new
         // text is also 35 long, so nothing after it moves.
         e.tablas.replace(v, 35, "Transmitancia-media-cubierta = 0.4x");
       },
       {"Tablas(Plox).dat, línea", "objeto \"C3\"", "Transmitancia-media-cubierta = 0.4x",
        "se esperaba un número real finito"}},
      {"empty defaults file", [](Entradas& e) { e.defectos.clear(); }, {"defectos.inp", "está vacío"}},
  });
}

// The element table comes from the engine's run on the same project: a table and a
// description that disagree would give a reference that keeps project constructions or
// drops conditioned spaces without a word.
TEST_F(EntradasNoValidas, GeneratorRefusesATableAndADescriptionOfTwoProjects) {
  // Damage goes to one side only, the description or the table, so the two disagree. In the
  // messages type 0 is matched with any of the five wall kinds and type 1 with WINDOW. The final
  // false leaves out the undamaged run; the last case, with no message, is the one that must
  // succeed.
  generador({
      {"element of the table missing from the description",
       [](Entradas& e) { cambia(e.descripcion, "\"MS\" = EXTERIOR-WALL", "\"MS2\" = EXTERIOR-WALL"); },
       {"NewBDLO.tbl, línea 10, elemento \"MS\" (tipo 0): no está en la descripción", "newBDL.inp2",
        "(se esperaba un objeto \"MS\" = EXTERIOR-WALL, ROOF, TROMBE-WALL, INTERIOR-WALL o UNDERGROUND-WALL)"}},
      {"window of the table that is a wall in the description",
       [](Entradas& e) { cambia(e.descripcion, "\"VN\" = WINDOW", "\"VN\" = EXTERIOR-WALL"); },
       {"NewBDLO.tbl, línea 6, elemento \"VN\" (tipo 1): en la descripción", "newBDL.inp2, línea 20, es un objeto EXTERIOR-WALL (se esperaba WINDOW)"}},
      {"wall of the table that is a window in the description",
       [](Entradas& e) { cambia(e.descripcion, "\"MU\" = EXTERIOR-WALL", "\"MU\" = WINDOW"); },
       {"NewBDLO.tbl, línea 20, elemento \"MU\" (tipo 0)", "newBDL.inp2, línea 54, es un objeto WINDOW"}},
      {"element of the table that names another kind of object",
       [](Entradas& e) { cambia(e.descripcion, "\"TE\" = ROOF", "\"TE\" = CONSTRUCTION"); },
       {"NewBDLO.tbl, línea 16, elemento \"TE\" (tipo 0): no está en la descripción",
        "la línea 44 es un objeto CONSTRUCTION"}},
      {"space of the table missing from the description",
       [](Entradas& e) { cambia(e.tabla, "\"P01_E02\"", "\"P01_E09\""); },
       {"NewBDLO.tbl, línea 26, espacio \"P01_E09\": no está en la descripción", "newBDL.inp2",
        "(se esperaba un objeto \"P01_E09\" = SPACE)"}},
      {"space of the description missing from the table",
       [](Entradas& e) { cambia(e.descripcion, "\"P02\" = FLOOR", "\"P01_E03\" = SPACE\r\n  AREA = 5\r\n  ..\r\n\"P02\" = FLOOR"); },
       {"newBDL.inp2, línea 60, objeto \"P01_E03\": el espacio no está en la tabla de elementos", "NewBDLO.tbl"}},
      // The engine leaves MULTIPLIED spaces out of its table.
      {"a MULTIPLIED space the table leaves out",
       [](Entradas& e) {
         // Much the same insertion as in the case before, but with MULTIPLIED = 1 in place of AREA
         // = 5, and the expected outcome changes from a stop to a finished run.
         cambia(e.descripcion, "\"P02\" = FLOOR", "\"P01_E03\" = SPACE\r\n  MULTIPLIED = 1\r\n  ..\r\n\"P02\" = FLOOR");
       },
       {}},
  }, false);
}

#endif

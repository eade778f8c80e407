#include "FicherosPrueba.h"
#include "engine/EjecutaCalculo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/CondicionesPolutantes.h"
#include "engine/Directorios.h"
#include "engine/EtapasCalculo.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/ProgresoTerminal.h"
#include "engine/ValoresPorDefecto.h"

namespace fs = std::filesystem;
using namespace motor;

namespace {

using prueba::lee;

// Records the steps the driver asks for; can fail at one of them.
struct EtapasGrabadas : EtapasCalculo {
  // Steps in call order, compared as a whole, so a missing, extra or swapped step fails the test.
  std::vector<std::string> pasos;
  std::string fallaEn;
  std::string metodo, programa, rutaTC, rutaResultados, rutaInforme;
  // Stays -1 when no pollutant conditions existed as the building was created, which tells "none"
  // apart from a count of 0.
  int polutantes = -1;
  int zonasReservadas = -1;
  bool global = false, horarios = false, defectos = false;

  // Records the name before throwing, so a step made to fail still appears in the list. An empty
  // fallaEn matches no step name, and nothing fails.
  void paso(const std::string& p) {
    pasos.push_back(p);
    if (p == fallaEn) throw std::runtime_error("fallo de prueba en " + p);
  }
  void CreaResultados(const std::string& r) override {
    rutaResultados = r;
    paso("resultados");
  }
  void AbrirFicherosCargas(const std::string& tc, const std::string&) override {
    rutaTC = tc;
    paso("abre cargas");
  }
  // The global instances are looked up here because they exist only during the run; by the time
  // the test gets control back they are null again.
  void CreaEdificio(const std::string& m, const std::string& p, const std::string&, Excitacion&) override {
    metodo = m;
    programa = p;
    global = Global2::DameInstancia() != nullptr;
    horarios = ListaSchedule::DameInstancia() != nullptr;
    defectos = ValoresPorDefecto::DameInstancia() != nullptr;
    if (auto* c = CondicionesPolutantes::DameInstancia()) polutantes = c->numeroPolutantes;
    paso("edificio");
  }
  // An arbitrary count that has to come back through ReservaCargas, which shows that the driver
  // passes on what the building reports.
  int NumeroZonas() override { return 3; }
  void ReservaCargas(int z) override {
    zonasReservadas = z;
    paso("reserva cargas");
  }
  // These expectations run in the middle of the driver's run, on the monthly climate it derived
  // from the weather file. Index 0 is January, so index 3 is April.
  void CompruebaRequerimientosMinimos(const ClimaMensual& c, const std::string&, const std::string&) override {
    EXPECT_LT(c.temperaturaExterior[0], c.temperaturaExterior[6]);  // January colder than July
    EXPECT_FLOAT_EQ(c.temperaturaInterior[3], 20.0f);
    EXPECT_FLOAT_EQ(c.humedadInterior[3], 75.0f);
    paso("requerimientos");
  }
  void SimulaConProgreso(Progreso&, const std::string&) override { paso("simula"); }
  void EscribeCargas() override { paso("escribe cargas"); }
  void ProcesaResultados(const std::string& r) override {
    rutaInforme = r;
    paso("informe");
  }
  void EscribeTablaElementos(const std::string&) override { paso("tabla"); }
  void EscribeResumen() override { paso("resumen"); }
  // Adds to the list directly and not through paso, so it cannot be made to throw: cleanup is
  // recorded even after another step has failed.
  void DestruyeEdificio() override { pasos.push_back("destruye edificio"); }
};

// A program folder with config.ini (DAT = "datos\", no RES key) and the run's inputs.
class EjecutaCalculoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test name, so tests do not see each other's files.
    prog = fs::path(SUITE_TEST_WORK) / "EjecutaCalculo" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Leftovers of an earlier run go first. A log from then could satisfy or break the checks on
    // tmp, and copy_file fails when its target already exists.
    fs::remove_all(prog);
    for (const char* d : {"datos", "lib", "met", "tmp"}) fs::create_directories(prog / d);
    fs::copy_file(fs::path(SUITE_TEST_FIXTURES) / "motor" / "config.ini", prog / "config.ini");
    fs::copy_file(fs::path(SUITE_DATA_DIR) / "meteo" / "zonaD3.met", prog / "met" / "zonaD3.met");
    fs::copy_file(fs::path(SUITE_DATA_DIR) / "defectos.inp", prog / "lib" / "defectos.inp");
    // The limit table holds the zone of the run: the minimum-requirements check reads it.
    std::ofstream(prog / "lib" / "Tablas.dat", std::ios::binary) << "$ tablas\r\n" << "\"D3\" = ZONA\r\n   ..\r\n\"NORTE-D3\" = ORIENTACION\r\n   ..\r\n\"ESTE/OESTE-D3\" = ORIENTACION\r\n   ..\r\n"
              "\"SURESTE/SUROESTE-D3\" = ORIENTACION\r\n   ..\r\n\"SUR-D3\" = ORIENTACION\r\n   ..\r\n";
    std::ofstream(prog / "lib" / "BDCatalogo.bdc", std::ios::binary) << "$ catalogo\r\n";
    descripcion("");
    // Kept from the first call only. The early-stops test calls SetUp again while the scratch
    // folder is the current one, and taking that as the starting folder would keep TearDown from
    // leading back to the real one.
    if (inicial.empty()) inicial = fs::current_path();
    fs::current_path(prog);
    PonDirectorioPrograma(prog.string() + "/");
    LiberaDirectorios();
    // Description, weather file, climate zone, results, limit table and defaults, in the order the
    // driver expects. All but the zone are bare file names that it looks up in the folders given
    // by config.ini.
    palabras = {"NewBDL.inp", "zonaD3.met", "D3", "r.res", "Tablas.dat", "defectos.inp"};
  }
  // Has to stand being called twice in a row: the early-stops test calls it after each case and
  // the framework once more at the end.
  void TearDown() override {
    fs::current_path(inicial);
    PonDirectorioPrograma("");
    LiberaDirectorios();
  }
  // Replaces the whole description file. The text lands between NUM-HORAS and the closing line, so
  // each of its lines must bring its own CR LF; binary mode keeps those bytes as written.
  void descripcion(const std::string& texto) {
    std::ofstream(prog / "datos" / "NewBDL.inp", std::ios::binary)
        << "$ prueba\r\nNUM-HORAS = 48\r\n" << texto << "$      Fin del Fichero de Datos\r\n";
  }
  // Exit code and what went to standard error.
  int ejecuta(EtapasCalculo& etapas, std::string* error = nullptr) {
    ::testing::internal::CaptureStderr();
    // The run changes palabras in place, which is how the tests read the resolved paths
    // afterwards.
    const int codigo = EjecutaCalculoProtegido(progreso, palabras, etapas);
    const std::string e = ::testing::internal::GetCapturedStderr();
    if (error) *error = e;
    return codigo;
  }
  std::string p(const std::string& relativa) const { return (prog / relativa).string(); }

  fs::path prog, inicial;
  std::array<std::string, 6> palabras;
  ProgresoTerminal progreso{nullptr};
};

}  // namespace

TEST_F(EjecutaCalculoTest, DefaultRunResolvesPathsAndCallsEveryStepInOrder) {
  EtapasGrabadas etapas;
  EXPECT_EQ(ejecuta(etapas), 0);
  EXPECT_EQ(etapas.pasos, (std::vector<std::string>{"resultados", "edificio", "requerimientos", "simula", "informe",
                                                    "tabla", "resumen", "destruye edificio"}));
  // The description names neither method nor program, so these two are the driver's defaults.
  EXPECT_EQ(etapas.metodo, "INDIRECTO");
  EXPECT_EQ(etapas.programa, "DEMANDA");
  EXPECT_EQ(progreso.DameTexto(), "Calculando Demanda...");
  EXPECT_EQ(palabras[0], p("datos/NewBDL.inp"));  // quoted folder, backslash, quotes gone
  EXPECT_EQ(palabras[1], p("met/zonaD3.met"));    // unquoted value
  EXPECT_EQ(palabras[3], p("r.res"));              // no RES key: the program folder
  EXPECT_EQ(palabras[4], p("lib/Tablas.dat"));
  // The report path takes the name of the description file but lies directly in the program
  // folder, not in datos.
  EXPECT_EQ(etapas.rutaInforme, p("NewBDL.inp"));
  EXPECT_TRUE(etapas.global && etapas.horarios && etapas.defectos);
  // Without a POLLUTANT-CONDITIONS block no such instance is created, so the recorder keeps its
  // starting value.
  EXPECT_EQ(etapas.polutantes, -1);
  EXPECT_EQ(fs::current_path(), prog);  // the program folder is the current one
  // No BUILDING-TYPE: an "OBJETO" run, with its logs and verdict.
  EXPECT_NE(lee(prog / "tmp" / "NewBDL.log").find("CUMPLE"), std::string::npos);
  EXPECT_TRUE(fs::exists(prog / "tmp" / "Error.log"));
  // Every slot is empty again.
  EXPECT_EQ(Global2::DameInstancia(), nullptr);
  EXPECT_EQ(LeerBDL::DamePrincipal(), nullptr);
  EXPECT_EQ(ListaSchedule::DameInstancia(), nullptr);
  EXPECT_EQ(ValoresPorDefecto::DameInstancia(), nullptr);
}

// Each row gives description lines, the exact steps and the progress label. PUNTA in capitals
// brings the load-file steps and drops the report; DIRECTO goes from the simulation straight to
// cleanup. The third and last rows share the building type REFERENCIA, yet only the last, with
// MATRICIAL and Tarvo, checks the requirements.
TEST_F(EjecutaCalculoTest, ModesAndMethodsChooseTheSteps) {
  struct Caso {
    const char* texto;
    std::vector<std::string> pasos;
    const char* etiqueta;
  } casos[] = {
      {"PROGRAM = PUNTA\r\nBUILDING-TYPE = REFERENCIA\r\n",
       {"resultados", "abre cargas", "edificio", "reserva cargas", "simula", "escribe cargas", "destruye edificio"},
       "Calculando Punta..."},
      // The design days of a peak-load run are no climate year: no requirements.
      {"PROGRAM = PUNTA\r\n",
       {"resultados", "abre cargas", "edificio", "reserva cargas", "simula", "escribe cargas", "destruye edificio"},
       "Calculando Punta..."},
      // Lower case is none of the modes: no load files, label by building type.
      {"PROGRAM = punta\r\nBUILDING-TYPE = REFERENCIA\r\n",
       {"resultados", "edificio", "simula", "informe", "tabla", "resumen", "destruye edificio"},
       "Calculando la Demanda del Edificio de Referencia..."},
      {"PROGRAM = punta\r\n",
       {"resultados", "edificio", "requerimientos", "simula", "informe", "tabla", "resumen", "destruye edificio"},
       "Calculando la Demanda del Edificio Objeto..."},
      {"CALCULATION-METHOD = DIRECTO\r\n", {"resultados", "edificio", "simula", "destruye edificio"},
       "Calculando Demanda..."},
      {"CALCULATION-METHOD = MATRICIAL\r\nPROGRAM = Tarvo\r\nBUILDING-TYPE = REFERENCIA\r\n",
       {"resultados", "edificio", "requerimientos", "simula", "informe", "tabla", "resumen", "destruye edificio"},
       "Calculando la Demanda del Edificio de Referencia..."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    descripcion(c.texto);
    // The previous case left full paths in palabras and its own label in progreso. Everything is
    // put back so that a case cannot pass on what the one before it left.
    LiberaDirectorios();
    fs::current_path(prog);
    palabras = {"NewBDL.inp", "zonaD3.met", "D3", "r.res", "Tablas.dat", "defectos.inp"};
    progreso.PonTexto("");
    EtapasGrabadas etapas;
    EXPECT_EQ(ejecuta(etapas), 0);
    EXPECT_EQ(etapas.pasos, c.pasos);
    EXPECT_EQ(progreso.DameTexto(), c.etiqueta);
    // Only the PUNTA rows reserve loads; in the others the count is still -1 and there is no load
    // file path to compare.
    if (etapas.zonasReservadas >= 0) {
      EXPECT_EQ(etapas.zonasReservadas, 3);
      EXPECT_EQ(etapas.rutaTC, p("tmp/cargas.TC"));
    }
  }
  // A "REFERENCIA" run writes no logs.
  fs::remove(prog / "tmp" / "NewBDL.log");
  descripcion("BUILDING-TYPE = REFERENCIA\r\n");
  LiberaDirectorios();
  fs::current_path(prog);
  palabras = {"NewBDL.inp", "zonaD3.met", "D3", "r.res", "Tablas.dat", "defectos.inp"};
  EtapasGrabadas etapas;
  EXPECT_EQ(ejecuta(etapas), 0);
  EXPECT_FALSE(fs::exists(prog / "tmp" / "NewBDL.log"));
}

// Each case spoils one condition of a good setup and expects the run to end before the building is
// created. The codes are all 3, so the message is what tells the cases apart. With two files
// missing, both have to be named in one go.
TEST_F(EjecutaCalculoTest, EarlyStopsExitWithTheirCodeAndMessage) {
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;
    int codigo;
    const char* mensaje;
  } casos[] = {
      {"catalogo", [&] { fs::remove(prog / "lib" / "BDCatalogo.bdc"); }, 3, "BDCatalogo.bdc no existe"},
      {"defectos", [&] { fs::remove(prog / "lib" / "defectos.inp"); }, 3,
       "El fichero defectos.inp no se encuentra."},
      {"descripcion y clima", [&] { palabras[0] = "Otra.inp"; palabras[1] = "nada.met"; }, 3,
       "El fichero Otra.inp no se encuentra.\nEl fichero nada.met no se encuentra."},
      {"config.ini", [&] { fs::current_path(prog / "datos"); }, 3, "No se pueden llevar a cabo los cálculos."},
      {"metodo", [&] { descripcion("CALCULATION-METHOD = Foo\r\n"); }, 3, "Método de cálculo desconocido: Foo"},
      {"fuera de su carpeta", [&] { palabras[3] = "../../r.res"; }, 3, "../../r.res"},
      {"ruta absoluta", [&] { palabras[1] = p("met/zonaD3.met"); }, 3, "no válido"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A fresh folder for each case, because the one before may have deleted files or moved the
    // current folder. prepara has to come after it, or SetUp would undo the change.
    SetUp();
    c.prepara();
    EtapasGrabadas etapas;
    std::string error;
    EXPECT_EQ(ejecuta(etapas, &error), c.codigo);
    EXPECT_NE(error.find(c.mensaje), std::string::npos) << error;
    // Only the building step is ruled out; earlier steps may have been recorded before the stop.
    EXPECT_EQ(std::count(etapas.pasos.begin(), etapas.pasos.end(), "edificio"), 0);
    EXPECT_EQ(Global2::DameInstancia(), nullptr);
    TearDown();
  }
}

// The list names two pollutants, so the building step must see a count of 2, and the instance must
// be gone once the run ends.
TEST_F(EjecutaCalculoTest, PollutantConditionsLiveThroughTheRun) {
  descripcion("\"P1\" = POLLUTANT-CONDITIONS\r\n  POLLUTANT-LIST = ( \"CO2\", \"H2O\" )\r\n  ..\r\n");
  EtapasGrabadas etapas;
  EXPECT_EQ(ejecuta(etapas), 0);
  EXPECT_EQ(etapas.polutantes, 2);
  EXPECT_EQ(CondicionesPolutantes::DameInstancia(), nullptr);
}

// The exception thrown by the step does not reach the caller: it becomes code 3, with its text on
// standard error and in Error.log.
TEST_F(EjecutaCalculoTest, AStepThatFailsEndsTheRunWithCode3) {
  EtapasGrabadas etapas;
  etapas.fallaEn = "simula";
  std::string error;
  EXPECT_EQ(ejecuta(etapas, &error), 3);
  EXPECT_NE(error.find("Error inesperado en el cálculo: fallo de prueba en simula"), std::string::npos) << error;
  EXPECT_NE(lee(prog / "tmp" / "Error.log").find("fallo de prueba en simula"), std::string::npos);
  // A broken run is never reported as compliant.
  EXPECT_EQ(lee(prog / "tmp" / "NewBDL.log").find("CUMPLE"), std::string::npos);
  // Cleanup still comes last, although the steps between the failure and it were skipped.
  EXPECT_EQ(etapas.pasos.back(), "destruye edificio");
  EXPECT_EQ(Global2::DameInstancia(), nullptr);
}

TEST_F(EjecutaCalculoTest, ABuildingWithoutConditionedSpacesStopsWithItsMessageInErrorLog) {
  // The base class itself, not the recorder, so the engine's own steps run on a description
  // without any spaces.
  EtapasCalculo reales;
  std::string error;
  EXPECT_EQ(ejecuta(reales, &error), 3);
  // The real steps run up to the time loop, which has nothing to condition.
  const std::string falta = "No existen espacios acondicionados en el edificio";
  EXPECT_NE(error.find(falta), std::string::npos) << error;
  EXPECT_NE(lee(prog / "tmp" / "Error.log").find(falta), std::string::npos);
  // An early end writes no verdict.
  EXPECT_EQ(lee(prog / "tmp" / "NewBDL.log").find("CUMPLE"), std::string::npos);
}

// The modes DEMANDA and PUNTA decide the label whatever the building type; any other mode leaves
// it to the type. With the quotes included "DEMANDA" is no longer that mode, and OTRO is no known
// type, so the text is empty.
TEST(EjecutaCalculo, ProgressTextByModeAndBuildingType) {
  EXPECT_EQ(TextoProgreso("DEMANDA", "REFERENCIA"), "Calculando Demanda...");
  EXPECT_EQ(TextoProgreso("PUNTA", "OBJETO"), "Calculando Punta...");
  EXPECT_EQ(TextoProgreso("Tarvo", "OBJETO"), "Calculando la Demanda del Edificio Objeto...");
  EXPECT_EQ(TextoProgreso("Tarvo", "REFERENCIA"), "Calculando la Demanda del Edificio de Referencia...");
  EXPECT_EQ(TextoProgreso("\"DEMANDA\"", "OTRO"), "");
}

TEST_F(EjecutaCalculoTest, InputsAreFoundWhateverTheirLetterCase) {
  fs::rename(prog / "datos" / "NewBDL.inp", prog / "datos" / "newbdl.inp");
  fs::rename(prog / "lib" / "BDCatalogo.bdc", prog / "lib" / "bdcatalogo.bdc");
  EtapasGrabadas etapas;
  EXPECT_EQ(ejecuta(etapas), 0);
  // The path carries the spelling found on disk, not the one asked for.
  EXPECT_EQ(palabras[0], p("datos/newbdl.inp"));
}

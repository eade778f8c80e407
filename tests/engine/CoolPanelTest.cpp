// The multi-node element and the radiant cooling panel.
#include "engine/CoolPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "TerminaMotor.h"
#include "engine/Directorios.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/ValoresPorDefecto.h"

using namespace motor;

namespace {

// Values are listed from the current step backwards: "5, -1" is 5 for the present value and -1 for
// the one before it.
std::string serie(const char* nombre, const char* valores) {
  return std::string("\"") + nombre + "\" = TRAN-FUNC-SERIES\r\n   VALUES = ( " + valores + " )\r\n   ..\r\n";
}

// The agua argument holds the line that says where the water comes from: a fixed temperature, a
// neighbouring zone or a radiator. Everything else is the same in each panel, so differences
// between tests come from that line, the transfer function or the extra keys.
std::string panel(const char* nombre, const char* funcion, const std::string& agua, const std::string& extra = "") {
  return std::string("\"") + nombre + "\" = COOL-PANEL\r\n   METHOD = TRANSFER_FUNCTION\r\n   TRAN-FUNC-NAME = \"" +
         funcion + "\"\r\n   N-EXC = 3\r\n" + agua +
         "   WATER-FLOW = 0.1\r\n   DIAMETER = 0.02\r\n   LENGTH = 10\r\n   N-DUCTS = 5\r\n"
         "   WATER-FILM-COEF = 100\r\n" +
         extra + "   ..\r\n";
}

// NUM-SERIES lists a 3 by 3 matrix, nodes 0 and 1 being the faces and node 2 the water. In TF the
// entries mirror each other across the diagonal. TFASIM has N11 in the fourth place instead of
// N01, so its terms between nodes 0 and 1 are 6 and -2.
const char* const kFunciones =
    "\"TF\" = TRANSFER-FUNCTION\r\n   NUM-SERIES = ( \"N00\", \"N01\", \"N02\", \"N01\", \"N11\", \"N12\", \"N02\", "
    "\"N12\", \"N22\" )\r\n   DEN-SERIES = ( \"D0\", \"D1\" )\r\n   ..\r\n"
    "\"TFASIM\" = TRANSFER-FUNCTION\r\n   NUM-SERIES = ( \"N00\", \"N01\", \"N02\", \"N11\", \"N11\", \"N12\", "
    "\"N02\", \"N12\", \"N22\" )\r\n   DEN-SERIES = ( \"D0\" )\r\n   ..\r\n";

}  // namespace

// Gives each test a fresh project file, reader, global state and schedule list. Both faces have
// area 2, so every numerator read from the file appears doubled in the panel.
struct Paneles : ::testing::Test {
  std::filesystem::path dir = std::filesystem::path(SUITE_TEST_WORK) / "panel";
  std::unique_ptr<LeerBDL> bdl;
  std::unique_ptr<Global2> global;
  std::unique_ptr<ListaSchedule> horarios;
  const float areas[2] = {2.0f, 2.0f};
  const int codigos[2] = {-1, -2};
  const std::vector<std::string> zonas{"\"Z1\"", "\"Z2\""};

  // The directory is set before anything runs because the panel writes its trace there. The file
  // has to be complete before the reader opens it, and the reader has to be published before the
  // schedules are loaded from it.
  void SetUp() override {
    std::filesystem::create_directories(dir);
    LiberaDirectorios();
    PonDirectorioPrograma(dir.string() + "/");
    const std::string ruta = (dir / "p.inp").string();
    std::ofstream(ruta, std::ios::binary)
        << panel("CP", "TF", "   WATER-TEMP = 16\r\n")
        << panel("CPZ", "TF", "   RP-NEXT-TO = \"Z2\"\r\n")
        << panel("CPX", "TF", "   RP-NEXT-TO = \"Z9\"\r\n")
        << panel("CPA", "TFASIM", "   WATER-TEMP = 16\r\n")
        << panel("CP0", "TF", "   WATER-TEMP = 16\r\n", "   FUNCTION-SCHEDULE = \"CERO\"\r\n")
        << panel("CPW", "TF", "   WATER-RADIATOR = \"WRSIN\"\r\n")
        << "\"WRSIN\" = WATER-RADIATOR\r\n   RADIATOR-LENGTH = 5\r\n   ..\r\n"
        << "\"SINFLUJO\" = COOL-PANEL\r\n   TRAN-FUNC-NAME = \"TF\"\r\n   WATER-TEMP = 16\r\n   ..\r\n"
        << kFunciones << serie("N00", "5, -1") << serie("N01", "-2") << serie("N02", "-3") << serie("N11", "6")
        << serie("N12", "-4") << serie("N22", "8") << serie("D0", "1, -0.5") << serie("D1", "7")
        << "\"DCERO\" = DAY-SCHEDULE-PD\r\n   VALUES = ( 0 )\r\n   ..\r\n"
           "\"WCERO\" = WEEK-SCHEDULE-PD\r\n   DAY-SCHEDULES = ( \"DCERO\" )\r\n   ..\r\n"
           "\"CERO\" = SCHEDULE-PD\r\n   WEEK-SCHEDULES = ( \"WCERO\" )\r\n   MONTH = ( 12 )\r\n"
           "   DAY = ( 31 )\r\n   ..\r\n";
    ValoresPorDefecto::PonInstancia(nullptr);
    bdl = std::make_unique<LeerBDL>(ruta);
    LeerBDL::PonPrincipal(bdl.get());
    global = std::make_unique<Global2>();
    // The fixture does not read calculation parameters, so the length of the run is set by hand,
    // before any panel sizes its storage from it.
    global->numHoras = 24;
    Global2::PonInstancia(global.get());
    horarios = std::make_unique<ListaSchedule>(bdl.get());
    ListaSchedule::PonInstancia(horarios.get());
  }
  // Runs before the fixture's members are destroyed, so the global pointers are cleared while
  // their objects are still alive.
  void TearDown() override {
    ListaSchedule::PonInstancia(nullptr);
    LeerBDL::PonPrincipal(nullptr);
    Global2::PonInstancia(nullptr);
    LiberaDirectorios();
  }
  // Builds a three-node panel between the two zones. The arrays passed in belong to the fixture
  // and outlive the panel.
  std::unique_ptr<CoolPanel> crea(const char* nombre) {
    return std::make_unique<CoolPanel>(std::string("\"") + nombre + "\"", 3, areas, codigos, zonas);
  }
};

TEST_F(Paneles, MultiNodeStorageFollowsTheTimeStep) {
  // Must come before the panel is created, since its histories are sized on construction: 24 hours
  // * 3600 / 1800 = 48 steps. They start filled with 22.
  global->pasoTiempo = 1800.0f;
  auto p = crea("CP");
  EXPECT_EQ(p->numeroPasos, 48);
  EXPECT_EQ(p->valoresNodos.size(), 3u);
  EXPECT_EQ(p->matrizNodos.size(), 3u);
  EXPECT_EQ(p->seriesNodos1[2].size(), 48u);
  EXPECT_EQ(p->seriesNodos2[0].size(), 48u);
  EXPECT_FLOAT_EQ(p->seriesNodos1[1][0], 22.0f);
  EXPECT_EQ(p->clase, "cool_panel");
}

TEST_F(Paneles, ReadsAndScalesTheTransferFunctions) {
  auto p = crea("CP");
  EXPECT_EQ(p->DameIndiceEntrada(), -1);
  EXPECT_FLOAT_EQ(p->temperaturaAgua, 16.0f);
  EXPECT_FLOAT_EQ(p->DameSalidaA(), 0.1f);
  // Each coefficient is the first numerator term times the area: 5 * 2 = 10 here and 8 * 2 = 16
  // for the water node. The second term of N00 becomes -1 * 2 = -2.
  EXPECT_FLOAT_EQ(p->coeficientes[0][0], 10.0f);
  EXPECT_FLOAT_EQ(p->coeficientes[2][2], 16.0f);
  EXPECT_FLOAT_EQ(p->numeradores[0][0][1], -2.0f);
  ASSERT_EQ(p->denominadores.size(), 2u);
  // With RP-NEXT-TO the index is the position of the zone in the list given, counted from 0, so
  // "Z2" is 1. A fixed water temperature gives -1.
  EXPECT_EQ(crea("CPZ")->DameIndiceEntrada(), 1);
  EXPECT_TERMINA(crea("CPX"), 3, "No se encuentra: \"Z9\"");
  EXPECT_TERMINA(crea("NINGUNO"), 3, "No se encuentra: \"NINGUNO\"");
  // A panel's water radiator reads its own block: one without its width is refused.
  EXPECT_TERMINA(crea("CPW"), 3, "WATER-RADIATOR mal definido");
  // The absent METHOD is reported on standard output and reading goes on, while the absent
  // WATER-FLOW ends the run. Capturing has to start before the panel is built.
  testing::internal::CaptureStdout();
  EXPECT_TERMINA(crea("SINFLUJO"), 3, "WATER-FLOW del panel radiante \"SINFLUJO\" esta mal definido");
  EXPECT_NE(testing::internal::GetCapturedStdout().find("\nMETHOD del panel radiante \"SINFLUJO\" esta mal definido"),
            std::string::npos);
}

TEST_F(Paneles, WaterNodeAndOutlet) {
  auto p = crea("CP");
  // The step is set by hand because the two calls below are made directly, without
  // PonTemperaturasNodos.
  p->paso = 1;
  p->ActualizaCoeficientePelicula();
  p->CalculaConductanciaAgua();
  EXPECT_NEAR(p->conductanciaAgua, 228.44f, 0.01f);

  p->PonTemperaturasNodos(1, 20, 24);
  const float k = p->conductanciaAgua;
  const auto& x = p->coeficientes;
  // Heat balance of the water node: the flow arriving through the matrix equals k * (t2 - 16).
  // With k = 228.44 this is (3655.04 - 120 - 192) / 212.44, about 15.74. No history enters, as
  // step 1 is the first one calculated.
  const float t2 = (k * 16 + x[2][0] * 20 + x[2][1] * 24) / (k - x[2][2]);
  EXPECT_NEAR(p->valoresNodos[2], t2, 1e-4f);
  // The water leaves at its inlet temperature plus the heat it took divided by flow times specific
  // heat, 0.1 * 4186. Here it cools slightly, to about 15.86.
  EXPECT_NEAR(p->DameSalidaB(), 16 + k * (t2 - 16) / (0.1f * 4186), 1e-4f);
  // The face fluxes agree with the eliminated coefficients.
  const float q0 = p->DameTerminoNodo(0) + p->DameConductanciaNodos(0, 0) * 20 + p->DameConductanciaNodos(0, 1) * 24;
  EXPECT_NEAR(p->seriesNodos2[0][0], q0, 1e-3f);
  EXPECT_NEAR(q0, x[0][0] * 20 + x[0][1] * 24 + x[0][2] * t2, 1e-2f);
}

TEST_F(Paneles, ScheduleOffLeavesTheWaterAsItCame) {
  auto p = crea("CP0");
  // With no exchange to the water, node 2 settles where its own fluxes cancel: (-6 * 20 - 8 * 24)
  // / -16 = 19.5.
  p->PonTemperaturasNodos(3, 20, 24);
  EXPECT_EQ(p->conductanciaAgua, 0.0f);
  EXPECT_FLOAT_EQ(p->DameSalidaB(), 16.0f);
  EXPECT_NEAR(p->valoresNodos[2], (p->coeficientes[2][0] * 20 + p->coeficientes[2][1] * 24) / -p->coeficientes[2][2],
              1e-5f);
}

TEST_F(Paneles, HistoryFromTheInitialValues) {
  auto p = crea("CP");
  p->PonTemperaturasNodos(0, 30, 30);
  // Step 0 builds the history before storing: only N00 has a second term (-2 after the
  // area), subtracted on its own node, against the initial 22; the fluxes start at 0.
  EXPECT_FLOAT_EQ(p->terminos[0], 44.0f);
  EXPECT_FLOAT_EQ(p->terminos[1], 0.0f);
  EXPECT_FLOAT_EQ(p->seriesNodos1[0][0], 30.0f);
  p->PonTemperaturasNodos(1, 25, 30);  // step 1 shares position 0
  EXPECT_FLOAT_EQ(p->seriesNodos1[0][0], 25.0f);
  // Moving on recalculates the history term: the factor 2 below is the second N00 coefficient, -2,
  // with its sign changed, and the past fluxes are subtracted with the denominators as weights.
  p->AvanzaPaso(2);
  // Only the first denominator series counts: d = (1, -0.5) against q0 at positions 1 and 0.
  const float esperado = 2.0f * p->seriesNodos1[0][1] - (1.0f * p->seriesNodos2[0][1] - 0.5f * p->seriesNodos2[0][0]);
  EXPECT_NEAR(p->terminos[0], esperado, 1e-3f);
}

TEST_F(Paneles, AsymmetricCoefficientsEndTheRun) {
  auto p = crea("CPA");
  // Entry (1, 0) is 6 * 2 = 12 and (0, 1) is -2 * 2 = -4, so the pair does not match. Index 3 lies
  // beyond the three nodes and ends with the same message.
  EXPECT_TERMINA(p->DameConductanciaNodos(1, 0), 3, "no es simétrica");
  EXPECT_TERMINA(p->DameConductanciaNodos(3, 0), 3, "no es simétrica");
}

TEST_F(Paneles, TraceStartsAtTheSecondStep) {
  {
    // The inner scope destroys the panel before its trace is opened for reading.
    auto p = crea("CP");
    for (int n = 1; n <= 4; ++n) p->PonTemperaturasNodos(n, 20, 24);
  }
  std::ifstream f((dir / "cp.txt").string(), std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  const std::string t = s.str();
  // Fatal because the last check starts at character 11, the length of this header with its CRLF.
  // Searching backwards from position 0 amounts to a "starts with" test.
  ASSERT_EQ(t.rfind("Tin\t Tout\r\n", 0), 0u);
  int lineas = 0;
  for (char c : t) lineas += c == '\n';
  EXPECT_EQ(lineas, 3);  // header, steps 2 and 4
  EXPECT_EQ(t.substr(11, 6), "16.00\t");
}

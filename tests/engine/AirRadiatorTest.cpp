/*
 * Checks an air radiator read from a small generated BDL description: its coefficients, hourly
 * outlet temperature, trace file, schedule and fatal input errors. The fixture writes the
 * description, then builds the reader, the global data and the schedule list, and installs each as
 * the current instance before a radiator is read. Tests fetch a radiator by block name, call its
 * calculations and compare them with formulas written out here or with the text of the trace.
 */
#include "engine/AirRadiator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <algorithm>

#include "core/NumeroC.h"

#include "engine/Directorios.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/ValoresPorDefecto.h"
#include "TerminaMotor.h"

using namespace motor;

namespace {

const std::string kHorario =
    "\"DMEDIO\" = DAY-SCHEDULE-PD\r\n   VALUES = ( 0.5 )\r\n   ..\r\n"
    "\"WMEDIO\" = WEEK-SCHEDULE-PD\r\n   DAY-SCHEDULES = ( \"DMEDIO\" )\r\n   ..\r\n"
    "\"MEDIO\" = SCHEDULE-PD\r\n   WEEK-SCHEDULES = ( \"WMEDIO\" )\r\n   MONTH = ( 12 )\r\n"
    "   DAY = ( 31 )\r\n   ..\r\n";

// A run over a description of radiators, with the temporary directory in the scratch
// folder.
struct Radiadores : ::testing::Test {
  std::filesystem::path dir = std::filesystem::path(SUITE_TEST_WORK) / "radiador";
  // Members are destroyed in reverse order, so the schedule list goes before the reader it was
  // built from.
  std::unique_ptr<LeerBDL> bdl;
  std::unique_ptr<Global2> global;
  std::unique_ptr<ListaSchedule> horarios;

  void SetUp() override {
    std::filesystem::create_directories(dir);
    LiberaDirectorios();
    PonDirectorioPrograma(dir.string() + "/");
    const std::string ruta = (dir / "radiador.inp").string();
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // LeerBDL opens it. Binary mode keeps the CRLF line ends exactly as written.
    std::ofstream(ruta, std::ios::binary)
        << "\"AR1\" = AIR-RADIATOR\r\n   RADIATOR-WIDTH = 1\r\n   ..\r\n"
           "\"AR2\" = AIR-RADIATOR\r\n   RADIATOR-WIDTH = 2\r\n   RADIATOR-LENGTH = 0\r\n"
           "   FUNCTION-SCHEDULE = \"MEDIO\"\r\n   ..\r\n"
           "\"SINANCHO\" = AIR-RADIATOR\r\n   RADIATOR-LENGTH = 5\r\n   ..\r\n"
           "\"MALHORARIO\" = AIR-RADIATOR\r\n   RADIATOR-WIDTH = 1\r\n"
           "   FUNCTION-SCHEDULE = \"NINGUNO\"\r\n   ..\r\n"
           "\"EMISIVO\" = AIR-RADIATOR\r\n   RADIATOR-WIDTH = 1\r\n   EMISIVITY-INT = 0\r\n   ..\r\n"
        << kHorario;
    ValoresPorDefecto::PonInstancia(nullptr);
    bdl = std::make_unique<LeerBDL>(ruta);
    LeerBDL::PonPrincipal(bdl.get());
    global = std::make_unique<Global2>();
    Global2::PonInstancia(global.get());
    horarios = std::make_unique<ListaSchedule>(bdl.get());
    ListaSchedule::PonInstancia(horarios.get());
  }
  void TearDown() override {
    // The instances are raw pointers to objects the fixture owns, so they are unset here, before
    // the unique_ptr members delete those objects.
    ListaSchedule::PonInstancia(nullptr);
    Global2::PonInstancia(nullptr);
    LeerBDL::PonPrincipal(nullptr);
    LiberaDirectorios();
    PonDirectorioPrograma("");
  }
  // Names keep their quotes, as in the description, and the same quoted name selects the block and
  // appears in the error messages. A block that cannot be used ends the process inside Lee, so
  // nothing is returned.
  std::unique_ptr<AirRadiator> radiador(const std::string& nombre) {
    auto r = std::make_unique<AirRadiator>();
    r->nombre = "\"" + nombre + "\"";
    LeerBDL bloque(*bdl, "AIR-RADIATOR", r->nombre);
    r->Lee(bloque);
    return r;
  }
  // A trace that does not exist reads as an empty string, which differs from one holding only its
  // header.
  std::string traza() const {
    std::ifstream f(dir / "ar.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

TEST_F(Radiadores, DefaultCoefficientsOfAOneMetreRadiator) {
  auto r = radiador("AR1");
  EXPECT_FLOAT_EQ(r->caudalPorAncho, 0.028f);
  // AR1 gives only its width, so this length is a default.
  EXPECT_FLOAT_EQ(r->longitud, 10.0f);
  // This matches the hydraulic diameter 2ab/(a+b) of a rectangular channel with sides 1 and 0.02:
  // 0.04 / 1.02 = 0.0392.
  EXPECT_NEAR(r->diametro, 2.0 * 0.02 / 1.02, 1e-6);
  EXPECT_NEAR(r->CalculaVelocidad(), 1.1814, 1e-4);
  EXPECT_NEAR(r->CalculaVelocidad() * r->diametro * 65359.477, 3028.0, 1.0);
  const double t3 = 293.15 * 293.15 * 293.15;
  EXPECT_NEAR(r->hr, t3 * 2.2712e-7 / 1.5, 1e-4);
  EXPECT_NEAR(r->hr, 3.814, 1e-3);
  EXPECT_NEAR(r->hs, t3 * 2.2712e-7 * 0.9 * 0.32, 1e-4);
  EXPECT_NEAR(r->hw, 3.8 * 2.0 + 5.7, 1e-5);
  // Velocity times diameter times the same factor as above gives a Reynolds number of about 3028,
  // and from it hc comes to about 8.08.
  const double re = 1.1814 * 0.0392157 * 65359.477;
  EXPECT_NEAR(r->hc, 0.02 * std::pow(re, 0.8) * 0.026 / 0.0392157, 0.01);

  // The wind law changes above 4 m/s.
  r->velocidadViento = 4.0f;
  // Exactly 4 still belongs to the linear law, 3.8 * 4 + 5.7 = 20.9; the power law would give
  // about 22.1 there.
  EXPECT_FLOAT_EQ(r->CalculaViento(), 20.9f);
  r->velocidadViento = 5.0f;
  EXPECT_NEAR(r->CalculaViento(), 7.3 * std::pow(5.0, 0.8), 1e-4);
}

TEST_F(Radiadores, OutletFromTheChannelBalance) {
  auto r = radiador("AR1");
  // With the air and the sky at the same temperature there is nothing to exchange, so the outlet
  // equals the inlet.
  r->CalculaHora(15.0f, 15.0f);
  EXPECT_FLOAT_EQ(r->temperaturaSalida, 15.0f);

  r->CalculaHora(20.0f, 0.0f);
  const double c = 0.028 * 1017.0, L = 10.0, k = r->hc * (r->hc + 2.0 * r->hr);
  // The last factor of the numerator, 20, is the air temperature minus the sky's 0. With hc near
  // 8.08 the drop is about 2.3, leaving an outlet near 17.7.
  const double esperado = 20.0 - 2.0 * L * k * r->hs * 20.0 /
                                     (2.0 * c * (k + (r->hc + r->hr) * (r->hw + r->hs)) +
                                      L * k * (r->hw + r->hs));
  EXPECT_NEAR(r->temperaturaSalida, esperado, 1e-4);
  EXPECT_LT(r->temperaturaSalida, 20.0f);  // the sky cools the air
  EXPECT_GT(r->temperaturaSalida, 0.0f);

  auto corto = radiador("AR2");  // no length: the air leaves as it came
  corto->CalculaHora(20.0f, -5.0f);
  EXPECT_FLOAT_EQ(corto->temperaturaSalida, 20.0f);
}

TEST_F(Radiadores, TraceWritesEverySecondHour) {
  const std::string cabecera = "Text\t Tcielo\t Tin\t Tout \r\n";
  auto r = radiador("AR1");
  EXPECT_EQ(traza(), cabecera);
  r->CalculaHora(20.0f, 5.0f);
  EXPECT_EQ(traza(), cabecera);  // nothing on the first hour
  r->CalculaHora(20.0f, 5.0f);
  // The first argument of CalculaHora fills both the Text and Tin columns, and the second fills
  // Tcielo.
  const std::string segunda =
      "20.00\t 5.00\t 20.00\t " + numeroc::formato("%2.2f", r->temperaturaSalida) + "\r\n";
  EXPECT_EQ(traza(), cabecera + segunda);
  r->CalculaHora(10.0f, 5.0f);
  EXPECT_EQ(traza(), cabecera + segunda);
  r->CalculaHora(10.0f, 5.0f);
  const std::string t = traza();
  // Three line ends are the header plus the rows of the second and fourth calls.
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 3);

  // A new radiator starts the trace afresh.
  auto otro = radiador("AR1");
  EXPECT_EQ(traza(), cabecera);
}

TEST_F(Radiadores, ScheduleSaysWhenItRuns) {
  auto r = radiador("AR2");
  float v = -1.0f;
  r->DameValorHorario("Funcionamiento", 100, &v);
  EXPECT_FLOAT_EQ(v, 0.5f);
  v = -1.0f;
  r->DameValorHorario("Caudal", 100, &v);
  // A name the radiator does not answer to leaves the caller's variable untouched, which the -1
  // set beforehand reveals.
  EXPECT_FLOAT_EQ(v, -1.0f);
  // Without a schedule the radiator runs every hour.
  auto siempre = radiador("AR1");
  siempre->DameValorHorario("Funcionamiento", 3, &v);
  EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(Radiadores, BlocksThatCannotWorkStopTheRun) {
  // Width is required, unlike length, so this block ends the run with code 3 while it is being
  // read.
  EXPECT_TERMINA(radiador("SINANCHO"), 3, "AIR-RADIATOR mal definido: \"SINANCHO\"");
  EXPECT_TERMINA(radiador("MALHORARIO"), 3, "No se encuentra: \"NINGUNO\"");
  // An interior emissivity of 0 would divide the radiant coefficient by zero.
  EXPECT_TERMINA(radiador("EMISIVO"), 3, "objeto \"EMISIVO\": EMISIVITY-INT = 0: la emisividad va de más de 0 a 1");
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FicherosPrueba.h"
#include "ObraPrueba.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/Directorios.h"
#include "engine/Edificio.h"
#include "engine/ZonalZone.h"

namespace fs = std::filesystem;
using namespace motor;

namespace {

using pruebas::objeto;

// One 4 x 3 space on a floor, its air node at the defaults' method.
const std::string kEdificio =
    "\"PF\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 10, 0 )\r\n   V3 = ( 10, 8 )\r\n   V4 = ( 0, 8 )\r\n   ..\r\n"
    "\"PS\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 4, 0 )\r\n   V3 = ( 4, 3 )\r\n   V4 = ( 0, 3 )\r\n   ..\r\n" +
    objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n") +
    objeto("S1", "SPACE",
           "   POLYGON = \"PS\"\r\n   HEIGHT = 2.5\r\n   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n"
           "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\r\n");

struct Obra : pruebas::ObraPrueba {
  explicit Obra(const std::string& cabecera)
      : ObraPrueba("EdificioDirecto", "BUILDING-TYPE = REFERENCIA\r\n" + cabecera + kEdificio) {
    for (const std::string& c : {DameDirectorios()->DameRutaRes(""), DameDirectorios()->DameRutaAuxiliar("")})
      fs::create_directories(fs::path(c).parent_path());
    construye("DIRECTO");
  }
};

using prueba::lee;

std::vector<std::string> lineas(const std::string& p) {
  std::vector<std::string> v;
  std::istringstream s(lee(p));
  for (std::string l; std::getline(s, l);) v.push_back(l);
  return v;
}

}  // namespace

TEST(EdificioDirecto, DrulmStepsTheHeatingMonthsAndAppendsItsFiles) {
  // 600 s steps: six per hour over a day of January, a heating month.
  Obra obra("NUM-HORAS = 24\r\nTIME-STEP = 600\r\n");
  Edificio& e = *obra.edificio;
  ASSERT_EQ(e.zonasAire.size(), 1u);
  ZonalZone& z = *e.zonasAire[0];
  e.programa = "Drulm";
  e.multiplicadorEspacio[0] = 2.0f;
  const Directorios* d = DameDirectorios();
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    // The node's savings of each step: 6000 W of savings per step, doubled by the
    // multiplier, over 6 steps per hour and 1000.
    z.ahorro = -6000.0f;
    z.confort23 = 12.0f;
    z.gasto = 0.5f;
    testing::internal::CaptureStdout();
    e.SimulaDirecto();
    const std::string consola = testing::internal::GetCapturedStdout();
    EXPECT_NE(consola.find("Drulm"), std::string::npos) << consola;
    EXPECT_FLOAT_EQ(e.ahorro, -144.0f * 2.0f);
    EXPECT_FLOAT_EQ(e.confort23, 2.0f);  // 12 steps are 2 hours, the only space's weight 1
    const auto ahorro = lineas(d->DameRutaRes("Ahorro.res"));
    ASSERT_EQ(ahorro.size(), size_t(vez));
    EXPECT_EQ(ahorro.back(), "-288.000000");
    for (const char* f : {"Comfort23.res", "Comfort25.res", "Comfort27.res", "ComfortMax.res", "ComfortMed.res"})
      EXPECT_EQ(lineas(d->DameRutaRes(f)).size(), size_t(vez)) << f;
    EXPECT_EQ(lineas(d->DameRutaRes("Comfort23.res")).back(), "2.000000");
    // The node's last cost value times the time step; rewritten by each run.
    EXPECT_EQ(lee(d->DameRutaRes("Gasto.res")), "300.000000\n");
    EXPECT_TRUE(e.confort23Espacio.empty());
    EXPECT_TRUE(fs::exists(d->DameRutaTmp("PDEC001.txt")));
  }
}

TEST(EdificioDirecto, MonthsOutsideBothSeasonsAreSkipped) {
  Obra obra("NUM-HORAS = 24\r\n");
  Edificio& e = *obra.edificio;
  std::fill(std::begin(obra.global->mesesCalefaccion), std::end(obra.global->mesesCalefaccion), 0);
  std::fill(std::begin(obra.global->mesesRefrigeracion), std::end(obra.global->mesesRefrigeracion), 0);
  e.programa = "Drulm";
  e.zonasAire[0]->ahorro = -1000.0f;
  testing::internal::CaptureStdout();
  e.SimulaDirecto();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FLOAT_EQ(e.ahorro, 0.0f);
  // No cost: no cost file.
  EXPECT_FALSE(fs::exists(DameDirectorios()->DameRutaRes("Gasto.res")));
}

TEST(EdificioDirecto, TreskWritesPeopleSchedulesAndSetPoints) {
  Obra obra("NUM-HORAS = 24\r\n");
  Edificio& e = *obra.edificio;
  e.programa = "Tresk";
  e.zonasAire[0]->area = 32.5f;
  e.condicionesOperacionales[0]->ocupantesSensibleHorario[9] = 20.0f;
  std::fill(std::begin(obra.global->mesesCalefaccion), std::end(obra.global->mesesCalefaccion), 0);
  std::fill(std::begin(obra.global->mesesRefrigeracion), std::end(obra.global->mesesRefrigeracion), 0);
  e.SimulaDirecto();
  const Directorios* d = DameDirectorios();
  const auto laborables = lineas(d->DameRutaAuxiliar("Weekdays.sch"));
  ASSERT_EQ(laborables.size(), 24u);
  EXPECT_EQ(laborables[9], "10");
  // A one-day run has no Saturday or Sunday: those hours hold no people.
  std::string ceros;
  for (int i = 0; i < 24; ++i) ceros += "0\n";
  EXPECT_EQ(lee(d->DameRutaAuxiliar("Saturdays.sch")), ceros);
  EXPECT_EQ(lineas(d->DameRutaAuxiliar("Sundays.sch")).size(), 24u);
  EXPECT_EQ(lineas(d->DameRutaAuxiliar("Consigna.txt")).size(), 2u);
}

TEST(EdificioDirecto, OneLetterOfTheModePerShareOfTheSteps) {
  // 8760 one-hour steps and a 5-letter mode: a letter after every 1460 steps, counted
  // on the stepped ones; January to March step up to hour 2159.
  Obra obra("NUM-HORAS = 8760\r\n");
  Edificio& e = *obra.edificio;
  std::fill(std::begin(obra.global->mesesCalefaccion), std::end(obra.global->mesesCalefaccion), 0);
  std::fill(std::begin(obra.global->mesesRefrigeracion), std::end(obra.global->mesesRefrigeracion), 0);
  for (int m : {0, 1, 2}) obra.global->mesesCalefaccion[m] = 1;
  e.programa = "Drulm";
  testing::internal::CaptureStdout();
  e.SimulaDirecto();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "D");
}

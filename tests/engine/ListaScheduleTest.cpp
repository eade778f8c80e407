/*
 * Checks that day, week and annual schedules from a description are expanded into one value per
 * hour. The helpers write the three kinds of object as text, a reader loads it, and
 * `ListaSchedule` resolves the names on construction, which is also when errors are thrown. The
 * period covered comes from the registered `Global2`, so its hours must be set before the list is
 * built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"

using namespace motor;

namespace {

std::string escribe(const std::string& nombre, const std::string& texto) {
  std::filesystem::create_directories(SUITE_TEST_WORK);
  const std::string ruta = std::string(SUITE_TEST_WORK) + "/" + nombre;
  std::ofstream(ruta, std::ios::binary) << texto;
  return ruta;
}

std::string dia(const std::string& nombre, const std::string& valores) {
  return "\"" + nombre + "\" = DAY-SCHEDULE-PD\r\n   VALUES = ( " + valores + " )\r\n   ..\r\n";
}
std::string semana(const std::string& nombre, const std::string& dias) {
  return "\"" + nombre + "\" = WEEK-SCHEDULE-PD\r\n   DAY-SCHEDULES = ( " + dias + " )\r\n   ..\r\n";
}
std::string anual(const std::string& nombre, const std::string& semanas, const std::string& meses,
                  const std::string& dias) {
  return "\"" + nombre + "\" = SCHEDULE-PD\r\n   WEEK-SCHEDULES = ( " + semanas + " )\r\n   MONTH = ( " + meses +
         " )\r\n   DAY = ( " + dias + " )\r\n   ..\r\n";
}

// The expected totals of 12 daily, 5 weekly and 6 annual schedules are counted from this text. T0
// to T6 hold their own day number, so a value read back tells which day type was used.
const std::string kDescripcion =
    dia("D0", "0") + dia("D1", "1") + dia("DA", "10") + dia("DB", "20") +
    dia("DOCE", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12") + dia("T0", "0") + dia("T1", "1") + dia("T2", "2") +
    dia("T3", "3") + dia("T4", "4") + dia("T5", "5") + dia("T6", "6") +
    semana("W0", "\"D0\"") + semana("W1", "\"D1\"") + semana("WAB", "\"DA\", \"DB\"") +
    semana("WDOCE", "\"DOCE\"") +
    semana("WTIPOS", "\"T0\", \"T1\", \"T2\", \"T3\", \"T4\", \"T5\", \"T6\"") +
    anual("TODO", "\"W1\"", "12", "31") + anual("PRIMAVERA", "\"W0\", \"W1\"", "3, 12", "31, 31") +
    anual("CORTO", "\"W0\", \"W1\"", "3, 6", "31, 30") + anual("AB", "\"WAB\"", "12", "31") +
    anual("DOCEH", "\"WDOCE\"", "12", "31") + anual("TIPOS", "\"WTIPOS\"", "12", "31");

// Registers its own Global2 for the length of a test and clears it afterwards, so the registered
// pointer does not outlive the object.
class ListaScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override { Global2::PonInstancia(&global); }
  void TearDown() override { Global2::PonInstancia(nullptr); }

  // Adds the quotes that names carry in the list. A missing schedule is recorded as a failure and
  // gives -999, so the remaining cases still run.
  float valor(const ListaSchedule& l, const std::string& nombre, int hora) {
    const float* v = l.Busca("\"" + nombre + "\"");
    EXPECT_NE(v, nullptr) << nombre;
    return v ? v[hora] : -999.0f;
  }

  Global2 global;
};

}  // namespace

TEST_F(ListaScheduleTest, PeriodsDayTypesAndShortLists) {
  LeerBDL bdl(escribe("schedules.inp", kDescripcion));
  ListaSchedule l(&bdl);
  EXPECT_EQ(l.NumeroDiarios(), 12);
  EXPECT_EQ(l.NumeroSemanales(), 5);
  EXPECT_EQ(l.NumeroAnuales(), 6);

  // Hours count from 0 at 1 January. January to March have 90 days, so 89 * 24 + 23 is the last
  // hour of March and 90 * 24 the first of April. Short lists repeat their last item: AB uses DA
  // on day 0, DB on days 1 to 6 and DA again on day 7, and DOCEH stays at 12 from hour 11 to 23.
  struct Caso {
    const char* nombre;
    int hora;
    float esperado;
  } casos[] = {
      {"TODO", 0, 1}, {"TODO", 8759, 1},
      {"PRIMAVERA", 89 * 24 + 23, 0}, {"PRIMAVERA", 90 * 24, 1},  // 31 March, 1 April
      {"CORTO", 181 * 24 - 1, 1}, {"CORTO", 200 * 24, 1}, {"CORTO", 8759, 1},  // last period to year end
      {"CORTO", 0, 0},
      {"AB", 0, 10}, {"AB", 24, 20}, {"AB", 2 * 24, 20}, {"AB", 6 * 24 + 5, 20}, {"AB", 7 * 24, 10},
      {"DOCEH", 11, 12}, {"DOCEH", 12, 12}, {"DOCEH", 23, 12}, {"DOCEH", 0, 1}, {"DOCEH", 24 + 5, 6},
      {"TIPOS", 0, 0}, {"TIPOS", 3 * 24, 3}, {"TIPOS", 364 * 24, 0},  // 364 mod 7 = 0: no holidays
  };
  for (const auto& c : casos) EXPECT_EQ(valor(l, c.nombre, c.hora), c.esperado) << c.nombre << " " << c.hora;

  EXPECT_EQ(l.Busca("TODO"), nullptr);  // names keep their quotes
  EXPECT_EQ(l.Busca("\"NINGUNO\""), nullptr);
  EXPECT_EQ(l.Busca("\"W1\""), nullptr);  // a week schedule is not an annual one
}

TEST_F(ListaScheduleTest, RunWindowStartsAtIndexZero) {
  // 4344 is 181 * 24, and 181 mod 7 is 6, hence the first value. Index 24 is day 182, type 0
  // again, and index 4415 is hour 8759 of the year.
  global.horaInicial = 4344;  // 1 July
  global.numHoras = 4416;
  global.horaFinal = 8759;
  LeerBDL bdl(escribe("schedules.inp", kDescripcion));
  ListaSchedule l(&bdl);
  EXPECT_EQ(valor(l, "TIPOS", 0), 6);  // day 181, day type 6
  EXPECT_EQ(valor(l, "TIPOS", 24), 0);
  EXPECT_EQ(valor(l, "TIPOS", 4415), 0);  // 31 December
  EXPECT_EQ(valor(l, "PRIMAVERA", 0), 1);
}

// Each text is valid up to the one step that must fail, so the message identifies that step. When
// the lists differ in length, the shorter one is blamed: two weeks with one month is an error in
// the months, one week with two months an error in the annual schedule.
TEST_F(ListaScheduleTest, BrokenSchedulesEndTheRun) {
  struct Caso {
    std::string texto;
    std::string mensaje;
  } casos[] = {
      {"\"DX\" = DAY-SCHEDULE-PD\r\n   ..\r\n", "Error leyendo schedule diario \"DX\""},
      {dia("DX", "&D, 1"), "El schedule VALUES esta mal definido"},
      {dia("D0", "0") + semana("W", "\"D0\", \"NADA\""), "No se encuentra el schedule diario \"NADA\""},
      {dia("D0", "0") + "\"W\" = WEEK-SCHEDULE-PD\r\n   ..\r\n", "Error leyendo schedule semanal \"W\""},
      {dia("D0", "0") + semana("W", "\"D0\"") + "\"A\" = SCHEDULE-PD\r\n   MONTH = ( 12 )\r\n   DAY = ( 31 )\r\n   ..\r\n",
       "Error leyendo schedule anual \"A\""},
      {dia("D0", "0") + semana("W", "\"D0\"") +
           "\"A\" = SCHEDULE-PD\r\n   WEEK-SCHEDULES = ( \"W\" )\r\n   DAY = ( 31 )\r\n   ..\r\n",
       "Error leyendo meses en schedule anual \"A\""},
      {dia("D0", "0") + semana("W", "\"D0\"") +
           "\"A\" = SCHEDULE-PD\r\n   WEEK-SCHEDULES = ( \"W\" )\r\n   MONTH = ( 12 )\r\n   ..\r\n",
       "Error leyendo dias en schedule anual \"A\""},
      {dia("D0", "0") + semana("W", "\"D0\"") + anual("A", "\"W\", \"WX\"", "3, 12", "31, 31"),
       "No se encuentra el schedule semanal \"WX\""},
      // A period without its end month or week schedule, or with a month that does not exist.
      {dia("D0", "0") + semana("W", "\"D0\"") + anual("A", "\"W\", \"W\"", "3", "31, 31"),
       "Error leyendo meses en schedule anual \"A\""},
      {dia("D0", "0") + semana("W", "\"D0\"") + anual("A", "\"W\"", "3, 12", "31, 31"),
       "Error leyendo schedule anual \"A\""},
      {dia("D0", "0") + semana("W", "\"D0\"") + anual("A", "\"W\"", "13", "31"),
       "Error leyendo meses en schedule anual \"A\""},
  };
  for (const auto& c : casos) {
    LeerBDL bdl(escribe("roto.inp", c.texto));
    try {
      ListaSchedule l(&bdl);
      // Reached only if construction succeeds, which would otherwise let the case pass unnoticed.
      ADD_FAILURE() << "no error for " << c.mensaje;
    } catch (const FinEjecucion& e) {
      EXPECT_EQ(e.codigo, 3);
      EXPECT_EQ(e.mensaje, c.mensaje);
    }
  }
}

// Having no schedules is valid and gives an empty list, and the name of another kind of object is
// not found in it.
TEST_F(ListaScheduleTest, DescriptionWithoutSchedules) {
  LeerBDL bdl(escribe("vacio.inp", "\"S\" = SPACE\r\n   AREA = 10\r\n   ..\r\n"));
  ListaSchedule l(&bdl);
  EXPECT_EQ(l.NumeroAnuales(), 0);
  EXPECT_EQ(l.Busca("\"S\""), nullptr);
  ListaSchedule::PonInstancia(&l);
  EXPECT_EQ(ListaSchedule::DameInstancia(), &l);
}

/*
 * Checks a weekly schedule, a list of daily schedule names, through text blocks, list properties,
 * one-line records and database rows. Reading a block stores its type in tipoLeido and leaves tipo
 * alone, and writing a block uses tipo, so the two can differ in one object. The read tests start
 * from an old day list to show that reading replaces it.
 */
#include "schedules/HorarioSemanal.h"

#include <sstream>

#include "EntornoHorarios.h"
#include "core/BaseDatosSQLite.h"

namespace {

class HorarioSemanalTest : public EntornoHorarios {};

// A block's list is brought to seven days. Five names A to E give E for days 6 and 7 as well, one
// name fills the whole week, and names after the seventh are dropped.
TEST_F(HorarioSemanalTest, DayListFillsTheWeek) {
  struct Caso {
    const char* lista;
    ListaCadenas esperado;
  };
  const Caso casos[] = {
      {"( \"D1\" )", ListaCadenas(7, "D1")},
      {"( \"L\", \"L\", \"L\", \"L\", \"L\", \"S\", \"D\" )", {"L", "L", "L", "L", "L", "S", "D"}},
      {"( \"A\", \"B\", \"C\", \"D\", \"E\" )", {"A", "B", "C", "D", "E", "E", "E"}},
      {"( \"1\", \"2\", \"3\", \"4\", \"5\", \"6\", \"7\", \"8\", \"9\" )", {"1", "2", "3", "4", "5", "6", "7"}},
      {"( \"Dia con blancos\" )", ListaCadenas(7, "Dia con blancos")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    HorarioSemanal h("S");
    h.diarios = {"viejo"};
    LeerBDL b = bloqueDe(std::string("\"S\" = WEEK-SCHEDULE-PD\n   TYPE = TEMPERATURE\n   DAY-SCHEDULES = ") + c.lista +
                             "\n   ..\n",
                         "WEEK-SCHEDULE-PD", "S");
    h.LeeBDL(b);
    EXPECT_EQ(h.diarios, c.esperado);
    EXPECT_EQ(h.tipoLeido, "TEMPERATURE");
    EXPECT_EQ(h.estadoTipoLeido, estadovalor::kLeido);
    EXPECT_EQ(h.tipo, "FRACCI\xD3N");
  }
}

TEST_F(HorarioSemanalTest, BlockWithoutDayListLeavesTheWeekEmpty) {
  HorarioSemanal h("S");
  h.diarios = {"viejo"};
  LeerBDL b = bloqueDe("\"S\" = WEEK-SCHEDULE-PD\n   TYPE = ON/OFF\n   ..\n", "WEEK-SCHEDULE-PD", "S");
  h.LeeBDL(b);
  EXPECT_TRUE(h.diarios.empty());
  std::ostringstream s;
  h.EscribeBDL(s);
  // The block said ON/OFF, yet FRACTION is written, since the word comes from tipo. With no days,
  // the DAY-SCHEDULES line is left out altogether.
  EXPECT_EQ(s.str(), "S = WEEK-SCHEDULE-PD\n    TYPE  = FRACTION\n    ..\n");
}

TEST_F(HorarioSemanalTest, WritesBlock) {
  HorarioSemanal h("Semana");
  h.PonLista("Diarios", {"A", "B", "C", "D", "E", "F", "G"});
  h.PonPropiedad("Tipo", "TEMPERATURA");
  std::ostringstream s;
  h.EscribeBDL(s);
  // The spacing is part of the expected text: a comma follows the first name directly, but later
  // names have a blank before it.
  EXPECT_EQ(s.str(),
            "Semana = WEEK-SCHEDULE-PD\n    TYPE  = TEMPERATURE\n"
            "    DAY-SCHEDULES = ( A, B , C , D , E , F , G )\n    ..\n");
  std::ostringstream pd2;
  h.EscribePD2(pd2);
  EXPECT_EQ(pd2.str(), s.str());
}

// DameLista replaces the caller's entries instead of appending, and an unknown property leaves the
// list empty.
TEST_F(HorarioSemanalTest, ListPropertyReplacesWhatTheListHeld) {
  HorarioSemanal h("S");
  h.diarios = {"X", "Y"};
  ListaCadenas l = {"otra", "cosa"};
  h.DameLista("Diarios", l);
  EXPECT_EQ(l, (ListaCadenas{"X", "Y"}));
  h.DameLista("Nada", l);
  EXPECT_TRUE(l.empty());
}

TEST_F(HorarioSemanalTest, RecordRoundTrip) {
  HorarioSemanal h("Semana tipo");
  h.diarios = {"Laboral de oficina", "L2", "", "L4"};
  std::ostringstream s;
  h.EscribeFichero(s);
  // The count 4 comes before the names, and the empty third name is written as a lone marker so
  // that it still occupies a field. The literal is split after \xCD because the letters d and e
  // would otherwise be taken as more hex digits.
  EXPECT_EQ(s.str(), "Semana\xCDtipo FRACCI\xD3N 4 Laboral\xCD" "de\xCDoficina L2 \xCD L4 \n");
  HorarioSemanal leido("x");
  // The extra word shows that reading stops after the counted names and leaves the rest of the
  // stream for the next reader.
  std::istringstream e(s.str() + "siguiente");
  leido.LeeFichero(e);
  EXPECT_FALSE(e.fail());
  EXPECT_EQ(leido.nombre, "Semana tipo");
  // The empty name comes back as one blank, because its marker is turned into a blank like the
  // others.
  EXPECT_EQ(leido.diarios, (ListaCadenas{"Laboral de oficina", "L2", " ", "L4"}));
  std::string resto;
  e >> resto;
  EXPECT_EQ(resto, "siguiente");
}

TEST_F(HorarioSemanalTest, DatabaseRows) {
  BaseDatosSQLite bd(dir_ + "proyecto.db");
  bd.ejecuta("CREATE TABLE HorarioSemanal (id INTEGER PRIMARY KEY, tipoS TEXT, tipoH TEXT, nombre TEXT, idPadre TEXT)");
  bd.ejecuta("CREATE TABLE HorarioSemanalCapacidad (id INTEGER PRIMARY KEY, idPadre INTEGER, lDiarios TEXT)");
  HorarioSemanal h("S'1");
  h.tipoLeido = "FRACTION";
  h.diarios = {"A", "B"};
  const std::int64_t id = h.InsertaSQL(bd, 5);
  // tipoS receives tipo and tipoH receives tipoLeido, so the different texts here would reveal a
  // swap.
  SentenciaSQLite s = bd.prepara("SELECT tipoS, tipoH, nombre, idPadre FROM HorarioSemanal");
  ASSERT_TRUE(s.paso());
  EXPECT_EQ(s.texto(0), "FRACCI\xD3N");
  EXPECT_EQ(s.texto(1), "FRACTION");
  EXPECT_EQ(s.texto(2), "S'1");
  EXPECT_EQ(s.texto(3), "5");
  SentenciaSQLite c = bd.prepara("SELECT COUNT(*) FROM HorarioSemanalCapacidad WHERE idPadre = ?");
  c.enlaza(1, id);
  ASSERT_TRUE(c.paso());
  EXPECT_EQ(c.entero(0), 2);
}

}  // namespace

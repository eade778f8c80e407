/*
 * Checks how an annual schedule turns daily and weekly schedule blocks into a map of 365 days.
 * Each entry of diaAnual is a slot number; diarios holds the daily name of that slot and valores
 * its 24 hourly values. Most tests compose a text with diario(), semanal() and anual() and pass it
 * to lee(), which loads the lists of one kind and returns the annual object. The others set up
 * objects directly to check properties, copying, date arithmetic and the way back from the day map
 * to periods. Loops that load several texts release the process-wide objects and set the program
 * folder again in each round.
 */
#include "schedules/HorarioAnual.h"

#include <sstream>

#include "EntornoHorarios.h"

namespace {

class HorarioAnualTest : public EntornoHorarios {
 protected:
  // The annual schedule "A" of a description read into the lists of kind 3.
  HorarioAnual* lee(const std::string& texto, unsigned char kind = 3, const std::string& nombre = "A") {
    // The weekly and daily lists are emptied once the annual one has been read, so whatever the
    // tests check afterwards must be stored in the annual object itself.
    leeDescripcion(texto, kind);
    return dynamic_cast<HorarioAnual*>(bdHorariosAnuales::DameInstancia(kind)->BuscaPorNombre(nombre));
  }
};

// Values are fractions in the text and percentages in the object: "0.1" is read as 10. The extra
// text must be whole lines with their line ends, as it goes in unchanged before VALUES.
std::string diario(const std::string& nombre, const std::string& valores, const std::string& extra = "") {
  return "\"" + nombre + "\" = DAY-SCHEDULE-PD\n   TYPE = FRACTION\n" + extra + "   VALUES = ( " + valores +
         " )\n   ..\n";
}

// The caller supplies the names already quoted and separated by commas. Fewer than seven will do:
// a single name also serves for the other days of the week.
std::string semanal(const std::string& nombre, const std::string& dias) {
  return "\"" + nombre + "\" = WEEK-SCHEDULE-PD\n   TYPE = FRACTION\n   DAY-SCHEDULES = ( " + dias + " )\n   ..\n";
}

std::string anual(const std::string& cuerpo, const std::string& nombre = "A") {
  return "\"" + nombre + "\" = SCHEDULE-PD\n" + cuerpo + "   ..\n";
}

TEST_F(HorarioAnualTest, NewSchedule) {
  HorarioAnual h("Oficinas");
  // A single blank, not an empty string, marks a slot without a name. A new schedule names slot 0
  // only.
  ListaCadenas esperado(10, " ");
  esperado[0] = "Diario";
  EXPECT_EQ(h.diarios, esperado);
  EXPECT_EQ(h.tipo, "FRACCI\xD3N");
  EXPECT_EQ(h.grupo, "Internas");
  EXPECT_FLOAT_EQ(h.caudal, 1.0f);
  EXPECT_EQ(h.DameTipo(), HorarioAnual::kTipo);
  EXPECT_FALSE(h.utilizado);
  EXPECT_EQ(h.codigo, "Ofic_8");
  for (int d = 0; d < HorarioAnual::kDias; ++d) ASSERT_EQ(h.diaAnual[d], 0);
  for (const auto& fila : h.valores)
    for (float v : fila) ASSERT_EQ(v, 0.0f);
}

TEST_F(HorarioAnualTest, OneWeekAllYear) {
  HorarioAnual* h = lee(diario("L", "1") + diario("F", "0.1") +
                        semanal("Sem", "\"L\", \"L\", \"L\", \"L\", \"L\", \"F\", \"F\"") +
                        anual("   TYPE = \"FRACTION\"\n   WEEK-SCHEDULES = ( \"Sem\" )\n"));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->diarios[0], "L");
  EXPECT_EQ(h->diarios[1], "F");
  EXPECT_EQ(h->indiceDiario[1], 1);
  EXPECT_FLOAT_EQ(h->valores[0][5], 100);
  EXPECT_FLOAT_EQ(h->valores[1][5], 10);
  // The map starts with the first day of the week list. Since 364 = 52 * 7, the 365th day falls on
  // that first entry again and gets slot 0.
  for (int i = 0; i < 364; ++i) ASSERT_EQ(h->diaAnual[i], i % 7 < 5 ? 0 : 1) << i;
  EXPECT_EQ(h->diaAnual[364], 0);
  // Without MONTH and DAY the single week runs in one period up to 31 December.
  EXPECT_EQ(h->numMeses, 1);
  EXPECT_EQ(h->meses[0], 12);
  EXPECT_EQ(h->dias[0], 31);
  EXPECT_EQ(h->tipo, "FRACTION");
  EXPECT_EQ(h->estadoTipo, estadovalor::kLeido);
  EXPECT_EQ(h->estadoSemanas, estadovalor::kLeido);
}

TEST_F(HorarioAnualTest, PeriodsEndOnTheirLastDay) {
  const std::string dias = diario("Inv", "0.2") + diario("Ver", "0.8") + semanal("S1", "\"Inv\"") +
                           semanal("S2", "\"Ver\"");
  HorarioAnual* h = lee(dias + anual("   WEEK-SCHEDULES = ( \"S1\", \"S2\" )\n   MONTH = ( 6, 12 )\n"
                                     "   DAY = ( 30, 31 )\n"));
  ASSERT_NE(h, nullptr);
  // The months up to June add up to 31 + 28 + 31 + 30 + 31 + 30 = 181 days, and the map counts
  // from 0, so the last day of the period is entry 180.
  EXPECT_EQ(h->diaAnual[180], 0);  // 30 June
  EXPECT_EQ(h->diaAnual[181], 1);  // 1 July
  EXPECT_EQ(h->diaAnual[364], 1);
  EXPECT_EQ(h->numDias, 2);
  EXPECT_EQ(h->estadoDias, estadovalor::kLeido);

  // A last period that ends early still runs to 31 December.
  HorarioAnual* corto = lee(dias + anual("   WEEK-SCHEDULES = ( \"S1\", \"S2\" )\n   MONTH = ( 3, 6 )\n"
                                         "   DAY = ( 31, 30 )\n", "B"), 3, "B");
  ASSERT_NE(corto, nullptr);
  // 31 March is day 31 + 28 + 31 = 90, entry 89. Entry 300 lies well past the written end, 30
  // June, and still belongs to the second week.
  EXPECT_EQ(corto->diaAnual[89], 0);
  EXPECT_EQ(corto->diaAnual[90], 1);
  EXPECT_EQ(corto->diaAnual[300], 1);

  // A period end far past any month (a damaged file) ends with the year, no overflow.
  HorarioAnual* lejos = lee(dias + anual("   WEEK-SCHEDULES = ( \"S1\", \"S2\" )\n   MONTH = ( 11, 12 )\n"
                                         "   DAY = ( 2147483647, 31 )\n", "C"), 3, "C");
  ASSERT_NE(lejos, nullptr);
  EXPECT_EQ(lejos->diaAnual[300], 0);
  // The sum stops at the largest int instead of wrapping round to a negative day.
  EXPECT_EQ(HorarioAnual::DiaDelAnio(2147483647, 12), 2147483647);
  // Needs no limit: the smallest int plus the 59 days before March still fits. It is written as a
  // subtraction because 2147483648 is no int literal.
  EXPECT_EQ(HorarioAnual::DiaDelAnio(-2147483647 - 1, 3), -2147483647 + 58);
}

TEST_F(HorarioAnualTest, SlotsByIndex) {
  // One round: the INDEX lines of the two daily schedules, the slots they should get, and whether
  // slot 0 keeps its initial name.
  struct Caso {
    const char* extraA;  // INDEX line of the daily schedule "DA"
    const char* extraB;
    int slotA, slotB;
    bool diarioQueda;
  };
  // Slot 0 counts as free although it holds "Diario". In the first row DA takes 4 and DB, without
  // an INDEX, takes 0 and replaces that name.
  const Caso casos[] = {
      {"   INDEX = 4\n", "", 4, 0, false},          // an INDEX first; the other the lowest free slot
      {"   INDEX = 1\n", "   INDEX = 2\n", 1, 2, true},  // slot 0 keeps "Diario"
      {"   INDEX = 12\n", "", 0, 1, false},        // outside the slots: the lowest free one
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.extraA);
    // Clears the lists and the log of the previous round. It releases the folder settings too,
    // which is why the program folder is set again before reading.
    liberaTodo();
    Directorios::PonDirectorioPrograma(dir_);
    HorarioAnual* h = lee(diario("DA", "0.5", c.extraA) + diario("DB", "0.25", c.extraB) +
                          semanal("S", "\"DA\", \"DB\"") + anual("   WEEK-SCHEDULES = ( \"S\" )\n"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->diarios[c.slotA], "DA");
    EXPECT_EQ(h->diarios[c.slotB], "DB");
    EXPECT_EQ(h->indiceDiario[c.slotA], c.slotA);
    EXPECT_FLOAT_EQ(h->valores[c.slotA][0], 50);
    EXPECT_FLOAT_EQ(h->valores[c.slotB][0], 25);
    EXPECT_EQ(h->diaAnual[0], c.slotA);
    EXPECT_EQ(h->diaAnual[1], c.slotB);
    if (c.diarioQueda) {
      EXPECT_EQ(h->diarios[0], "Diario");
      EXPECT_FLOAT_EQ(h->valores[0][0], 0);
    }
  }
  // The log is released at the start of each round, so only the last one is visible here. The row
  // with INDEX 12 must therefore stay last in the table.
  const auto& errores = erroresLog();
  EXPECT_NE(std::find(errores.begin(), errores.end(), "A: INDEX 12 de DA fuera de 0-9.\n"), errores.end());
}

TEST_F(HorarioAnualTest, SpaceVentilationIsDividedByTheFlow) {
  // A value of 0.5 is 50 percent, and a flow of 2 brings it down to 25. A flow of 0 must give 0,
  // not a division by zero.
  for (const auto& [caudal, esperado] : {std::pair<const char*, float>{"2", 25.0f}, {"0", 0.0f}}) {
    liberaTodo();
    Directorios::PonDirectorioPrograma(dir_);
    HorarioAnual* h = lee(diario("V", "0.5") + semanal("S", "\"V\"") +
                          anual(std::string("   GROUP = \"Ventilaci\xF3n-Espacio\"\n   CAUDAL = ") + caudal +
                                "\n   WEEK-SCHEDULES = ( \"S\" )\n"));
    ASSERT_NE(h, nullptr);
    EXPECT_FLOAT_EQ(h->valores[0][12], esperado) << caudal;
    EXPECT_EQ(h->estadoCaudal, estadovalor::kLeido);
  }
}

TEST_F(HorarioAnualTest, MissingWeeklyOrDailySchedulesGiveSlotZero) {
  // Combines a weekly schedule that names a missing daily one with a period that names a missing
  // weekly one. The second period starts at entry 181, so entry 200 tests the latter.
  HorarioAnual* h = lee(diario("Si", "1") + semanal("S", "\"Si\", \"No\"") +
                        anual("   WEEK-SCHEDULES = ( \"S\", \"Falta\" )\n   MONTH = ( 6, 12 )\n   DAY = ( 30, 31 )\n"));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->diarios[0], "Si");
  EXPECT_EQ(h->diarios[1], " ");
  EXPECT_EQ(h->diaAnual[1], 0);    // "No" is in no slot
  EXPECT_EQ(h->diaAnual[200], 0);  // "Falta" is no weekly schedule
}

TEST_F(HorarioAnualTest, GeneratedPrefixIsTakenOffNames) {
  struct Caso {
    const char* escrito;
    const char* leido;
  };
  const Caso casos[] = {
      {"HA3_SS_Oficina", "Oficina"},     // the list's own tag
      {"HA0_PP_Oficina", "Oficina"},     // another list's tag
      {"HA12_Oficina", "Oficina"},       // forms without a tag
      {"HA0_SS_Mi_horario", "Mi_horario"},
      {"HA1_Mi_horario", "Mi_horario"},  // a name with "_" comes back whole
      {"CHAPA_1", "CHAPA_1"},            // not a generated name
      {"Horario", "Horario"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escrito);
    liberaTodo();
    Directorios::PonDirectorioPrograma(dir_);
    const std::string n = std::string("\"") + c.escrito + "\"";
    // The prefixed name is used both for the daily block and in the week list, so the two match as
    // written, while the slot must receive the name without its prefix.
    HorarioAnual* h = lee(diario(c.escrito, "1") + semanal("S", n) + anual("   WEEK-SCHEDULES = ( \"S\" )\n"), 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->diarios[0], c.leido);
  }
}

TEST_F(HorarioAnualTest, InfiltrationRate) {
  HorarioAnual h("Inf");
  // Slot 2 and a day that points to it are filled in to show that setting the rate rewrites slots
  // 0 and 1 only, and leaves the day map alone.
  h.diarios[2] = "Otro";
  h.valores[2].fill(7);
  h.diaAnual[5] = 2;
  h.PonPropiedad("HR", 2.0f);
  for (int i = 0; i < 24; ++i) {
    EXPECT_FLOAT_EQ(h.valores[0][i], 100);
    EXPECT_FLOAT_EQ(h.valores[1][i], i < 8 ? 200 : 100);
  }
  EXPECT_FLOAT_EQ(h.valores[2][0], 7);
  EXPECT_EQ(h.diaAnual[5], 2);
  // A rate of zero still gives a finite number in the first eight hours; from hour 8 the value
  // stays at 100.
  h.PonPropiedad("HR", 0.0f);
  EXPECT_FLOAT_EQ(h.valores[1][0], 40000);
  EXPECT_FLOAT_EQ(h.valores[1][8], 100);
}

TEST_F(HorarioAnualTest, Calendar) {
  // 31 + 28 + 1 = 60. Days count from 1 here, so this one is entry 59 of diaAnual.
  EXPECT_EQ(HorarioAnual::DiaDelAnio(1, 3), 60);
  EXPECT_EQ(HorarioAnual::DiaDelAnio(1, 1), 1);
  EXPECT_EQ(HorarioAnual::DiaDelAnio(31, 12), 365);
  struct Caso {
    int dia, diaMes, mes;
  };
  // DiaMes is the inverse of DiaDelAnio. The cases sit on both sides of a month's end, such as 31
  // and 32, where an error of one day would show.
  for (const Caso& c : {Caso{1, 1, 1}, Caso{31, 31, 1}, Caso{32, 1, 2}, Caso{60, 1, 3}, Caso{181, 30, 6},
                        Caso{364, 30, 12}, Caso{365, 31, 12}}) {
    int d = 0, m = 0;
    HorarioAnual::DiaMes(c.dia, d, m);
    EXPECT_EQ(d, c.diaMes) << c.dia;
    EXPECT_EQ(m, c.mes) << c.dia;
  }
}

TEST_F(HorarioAnualTest, Properties) {
  HorarioAnual h("P");
  ConfiguracionRegional::PonSeparadorDecimal(',');
  // The old entry must disappear: DameLista replaces the content of the list instead of adding to
  // it.
  ListaCadenas l = {"x"};
  h.DameLista("Mes", l);
  EXPECT_EQ(l, ListaCadenas{"12,00"});
  h.DameLista("Dia", l);
  EXPECT_EQ(l, ListaCadenas{"31,00"});
  // An unknown list name empties the list, whereas an unknown property below leaves the text as it
  // was and shows a message.
  h.DameLista("Nada", l);
  EXPECT_TRUE(l.empty());
  h.DameLista("Semanales", l);
  EXPECT_EQ(l.size(), 10u);

  std::string t = "sin tocar";
  h.DamePropiedad("Desconocida", t);
  EXPECT_EQ(t, "sin tocar");
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "Atributo erroneo pedido a horario anual");
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Error");

  // Text is read and written with the regional separator, here the comma set above, and comes back
  // with two decimals.
  h.PonPropiedad("Caudal", "2,5");
  h.DamePropiedad("Caudal", t);
  EXPECT_EQ(t, "2,50");
  int estado = -1;
  h.DameColor("Caudal", estado);
  EXPECT_EQ(estado, estadovalor::kTecleado);
  h.PonPropiedad("Caudal", "150");  // above 100: the default, shown in red
  EXPECT_FLOAT_EQ(h.caudal, 1.0f);
  EXPECT_EQ(h.estadoCaudal, estadovalor::kRechazado);

  // The length of the list sets the number of periods, so two entries give numDias = 2.
  h.PonLista("Dia", {"30", "31"});
  h.PonLista("Mes", {"6", "12"});
  EXPECT_EQ(h.numDias, 2);
  EXPECT_EQ(h.dias[1], 31);
  EXPECT_EQ(h.meses[0], 6);

  h.PonPropiedad("Grupo", "Temperaturas");
  EXPECT_EQ(h.estadoGrupo, estadovalor::kTecleado);
  // Typing the default value counts as default again, not as typed.
  h.PonPropiedad("Grupo", "Internas");
  EXPECT_EQ(h.estadoGrupo, estadovalor::kPorDefecto);
  h.PonPropiedad("Utilizado", true);
  bool usado = false;
  h.DamePropiedad("Utilizado", usado);
  EXPECT_TRUE(usado);
  h.PonPropiedad("Nombre", "Nuevo");
  EXPECT_EQ(h.nombre, "Nuevo");
}

TEST_F(HorarioAnualTest, CopyTakesTheYearButNotTheIdentity) {
  HorarioAnual a("A"), b("B");
  a.diarios[3] = "Tres";
  // Row 11 lies beyond the ten names in diarios, so the copy has to take the whole table and not
  // just the named slots.
  a.valores[11][23] = 9;
  a.indiceDiario[11] = 11;
  a.diaAnual[100] = 3;
  a.tipo = "TEMPERATURA";
  a.grupo = "Temperaturas";
  // The flow is not copied: b keeps its default of 1, just as it keeps its name and its used flag.
  a.caudal = 5;
  b.utilizado = true;
  b.Copia(&a);
  EXPECT_EQ(b.nombre, "B");
  EXPECT_EQ(b.diarios, a.diarios);
  EXPECT_FLOAT_EQ(b.valores[11][23], 9);
  EXPECT_EQ(b.diaAnual[100], 3);
  EXPECT_EQ(b.tipo, "TEMPERATURA");
  EXPECT_EQ(b.grupo, "Temperaturas");
  EXPECT_FLOAT_EQ(b.caudal, 1);
  EXPECT_TRUE(b.utilizado);
}

TEST_F(HorarioAnualTest, DerivedPeriods) {
  HorarioAnual h("P");
  h.diaAnual[364] = 1;  // 52 equal weeks, the 365th day differs
  // Fills meses, dias and their counts in the object, and returns the distinct weekly patterns.
  HorarioAnual::Periodos p = h.DerivaPeriodos();
  ASSERT_EQ(h.numMeses, 2);
  EXPECT_EQ(h.meses[0], 12);
  EXPECT_EQ(h.dias[0], 30);
  EXPECT_EQ(h.meses[1], 12);
  EXPECT_EQ(h.dias[1], 31);
  ASSERT_EQ(p.patrones.size(), 2u);
  // The last period has one day only, and its pattern is filled up to seven days with that day's
  // slot.
  EXPECT_EQ(p.patrones[1], (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));

  // Weeks alternating between two patterns: one period per change.
  HorarioAnual alterna("Q");
  for (int i = 0; i < 365; ++i) alterna.diaAnual[i] = (i / 7) % 2;
  p = alterna.DerivaPeriodos();
  // Patterns are shared: 53 periods refer to just two of them.
  EXPECT_EQ(p.patrones.size(), 2u);
  ASSERT_EQ(alterna.numDias, 53);  // 52 weeks and the 365th day (slot 0 after a week of 1)
  EXPECT_EQ(alterna.dias[0], 7);
  EXPECT_EQ(alterna.meses[1], 1);
  EXPECT_EQ(alterna.dias[1], 14);
  // Week 52 ends on day 364, which is 30 December, and leaves 31 December as a period of its own.
  EXPECT_EQ(alterna.dias[51], 30);
  EXPECT_EQ(alterna.meses[52], 12);
  EXPECT_EQ(alterna.dias[52], 31);
}

}  // namespace

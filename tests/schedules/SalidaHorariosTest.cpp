// The annual schedule's report page and database rows, and the operating condition's
// report lines and database row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../reports/EntornoInforme.h"
#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "reports/DocumentoPDF.h"
#include "schedules/CondicionOperacion.h"
#include "schedules/HorarioAnual.h"

namespace {

// Gives each test an open report document whose drawing calls are recorded, and a database with
// the schedule tables.
class SalidaHorarios : public DocumentoAbierto {
 protected:
  // Runs the EntornoInforme setup directly, then sets the edition and opens the document itself.
  // The recorder is cleared last, so the tests see only what the schedule or condition prints.
  void SetUp() override {
    EntornoInforme::SetUp();
    ponEdicion(4, 0);
    abre("horarios");
    grabador_->limpia();
  }
  bool muestra(const std::string& t) const { return grabador_->texto(t) != nullptr; }
  // Apart from id, the columns have no declared type, so SQLite stores what is bound without
  // converting it. A numeric column would turn the text "0.50" into 0.5 and hide the two decimals
  // the tests look for.
  BaseDatosSQLite base() {
    BaseDatosSQLite bd(dir_ + "proyecto.sdb");
    bd.ejecuta("CREATE TABLE HorarioDiario (id INTEGER PRIMARY KEY, nombre, tipoD, tipoH, indice, " + horas() + ")");
    bd.ejecuta("CREATE TABLE HorarioSemanal (id INTEGER PRIMARY KEY, nombre, tipo, Dia1, Dia2, Dia3, Dia4, Dia5, "
               "Dia6, Dia7)");
    bd.ejecuta("CREATE TABLE HorarioAnual (id INTEGER PRIMARY KEY, nombre, tipo, grupo)");
    bd.ejecuta("CREATE TABLE HorarioAnualV (id INTEGER PRIMARY KEY, idPadre, mes, dia, horarioSemanal)");
    return bd;
  }
  static std::string horas() {
    std::string s;
    for (int h = 1; h <= 24; ++h) s += (h > 1 ? ", Hora" : "Hora") + std::to_string(h);
    return s;
  }
  // Returns the result as text, one inner vector per row, with columns in the order of the SELECT.
  static std::vector<std::vector<std::string>> filas(BaseDatosSQLite& bd, const std::string& sql) {
    std::vector<std::vector<std::string>> r;
    SentenciaSQLite s = bd.prepara(sql);
    while (s.paso()) {
      std::vector<std::string> f;
      for (int c = 0; c < s.columnas(); ++c) f.push_back(s.texto(c));
      r.push_back(f);
    }
    return r;
  }
};

}  // namespace

TEST_F(SalidaHorarios, ScheduleReportHasTheSlotTablesAndTheCalendar) {
  HorarioAnual h("Oficinas");
  h.diarios[0] = "Laborable";
  h.diarios[1] = " ";
  h.diarios[2] = "Festivo";
  h.valores[0][3] = 50.0f;
  h.valores[2][13] = 0.3f;
  // Days 0 to 4 of each group of seven use slot 0 and days 5 and 6 use slot 2, so slot 1 is never
  // referenced and its name is blank.
  for (int d = 0; d < HorarioAnual::kDias; ++d) h.diaAnual[size_t(d)] = d % 7 < 5 ? 0 : 2;
  h.EscribePDF(*doc_);
  const auto t = textos();
  EXPECT_TRUE(muestra("Nombre:    Oficinas"));
  EXPECT_TRUE(muestra("Tipo:    Internas"));
  EXPECT_TRUE(muestra("Laborable"));
  EXPECT_TRUE(muestra("Festivo"));
  EXPECT_TRUE(muestra("50"));
  EXPECT_TRUE(muestra("0.3"));  // the shortest text of the stored value
  // Slot 1 is free: two slots, each with two headers; the second header's corner is the
  // slot's number from 1.
  const auto calendario = std::find(t.begin(), t.end(), "Semana");
  // The label 23 occurs once for each printed slot, so two of them mean that slot 1 was skipped.
  // Counting stops where the calendar begins, which keeps its own numbers out.
  EXPECT_EQ(std::count(t.begin(), calendario, std::string("23")), 2);
  const auto it = std::find(t.begin(), t.end(), "Festivo");
  ASSERT_NE(it, t.end());
  EXPECT_NE(std::find(it, t.end(), "3"), t.end());
  EXPECT_EQ(grabador_->de("begin_page").size(), 1u);  // the calendar on a page of its own
  EXPECT_TRUE(muestra("Miercoles"));
  EXPECT_TRUE(muestra("01 Ene:  1"));   // 1 January, a Monday in the calendar, slot 0
  EXPECT_TRUE(muestra("06 Ene:  3"));   // Saturday: slot 2 prints as 3
  // 1 March has index 59, and 59 % 7 is 3, so slot 0 prints as 1. 31 December has index 364, which
  // is 52 full weeks, so it is again the first weekday.
  EXPECT_TRUE(muestra("01 Mar:  1"));   // day 60
  EXPECT_TRUE(muestra("31 Dic:  1"));   // day 365, Monday of week 53
  EXPECT_FALSE(muestra("32 Ene:  1"));
  EXPECT_NEAR(doc_->altoLinea, 0.43f * 28.34f, 1e-4);
}

// In edition 1 a schedule prints only once utilizado is set. The same object and document are used
// twice, so the flag alone makes the difference.
TEST_F(SalidaHorarios, UnusedScheduleAddsNothingInTheDemandEdition) {
  ponEdicion(1, 0);
  HorarioAnual h("Oficinas");
  h.EscribePDF(*doc_);
  EXPECT_TRUE(textos().empty());
  h.utilizado = true;
  h.EscribePDF(*doc_);
  EXPECT_FALSE(textos().empty());
}

// A schedule with one slot in use gives one day row, one week row naming that day, and one period.
// The third argument, 3, goes into the generated names, as in HA3_CC_Diario, and the stored 50
// percent is written as 0.50.
TEST_F(SalidaHorarios, ScheduleRowsLinkTheYearToItsWeekAndDays) {
  BaseDatosSQLite bd = base();
  HorarioAnual h("Aula 'A'");
  h.valores[0][0] = 50.0f;
  h.EscribeSQL(bd, 99, 3);
  const auto diarios = filas(bd, "SELECT nombre, tipoD, tipoH, indice, Hora1, Hora2 FROM HorarioDiario");
  ASSERT_EQ(diarios.size(), 1u);
  EXPECT_EQ(diarios[0], (std::vector<std::string>{"HA3_CC_Diario", "Internas", "FRACCI\xD3N",
                                                  std::to_string(h.indiceDiario[0]), "0.50", "0.00"}));
  const auto semanas = filas(bd, "SELECT nombre, tipo, Dia1, Dia7 FROM HorarioSemanal");
  ASSERT_EQ(semanas.size(), 1u);
  EXPECT_EQ(semanas[0], (std::vector<std::string>{"HA3_HS0_CC_", "FRACTION", "HA3_CC_Diario", "HA3_CC_Diario"}));
  const auto anual = filas(bd, "SELECT id, nombre, tipo, grupo FROM HorarioAnual");
  ASSERT_EQ(anual.size(), 1u);
  EXPECT_EQ(anual[0][1], "Aula 'A'");  // the quote stored as it is
  EXPECT_EQ(anual[0][2], "FRACTION");
  // EscribeSQL leaves the new row's id in codigo as text, and the period rows use it as idPadre.
  EXPECT_EQ(h.codigo, anual[0][0]);
  const auto periodos = filas(bd, "SELECT idPadre, mes, dia, horarioSemanal FROM HorarioAnualV");
  // The week does not change during the year, so a single period is written, dated with its last
  // day, 31 December.
  EXPECT_EQ(periodos, (std::vector<std::vector<std::string>>{{h.codigo, "12", "31", "HA3_HS0_CC_"}}));
}

// The hours are stored as formatted text, so a comma separator reaches the database as "0,50".
TEST_F(SalidaHorarios, FractionValuesUseTheRegionalSeparator) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  BaseDatosSQLite bd = base();
  HorarioAnual h("H");
  h.valores[0][0] = 50.0f;
  h.EscribeSQL(bd, 0, 0);
  EXPECT_EQ(filas(bd, "SELECT Hora1 FROM HorarioDiario")[0][0], "0,50");
}

TEST_F(SalidaHorarios, NewConditionPrintsItsTwentyNineLines) {
  CondicionOperacion c("Vivienda");
  c.ImprimeDescripcionPDF(*doc_);
  const auto t = textos();
  // The size is asserted first because the checks below index up to 28.
  ASSERT_EQ(t.size(), 29u);
  EXPECT_EQ(t[0], "Nombre: Vivienda");
  EXPECT_EQ(t[1], "Ocupación:    ");
  EXPECT_EQ(t[2], "Horario:   Ninguno");
  EXPECT_EQ(t[3], "Desglose:  Definido por usuario");
  EXPECT_EQ(t[4], "Potencia:   117.21");
  EXPECT_EQ(t[7], "Radiante:   31.00");
  EXPECT_EQ(t[9], "Tipo de Luminaria:   Fluorescente suspendida");
  EXPECT_EQ(t[11], "Potencia:  0.05");
  EXPECT_EQ(t[15], "Potencia:    5.00");
  EXPECT_EQ(t[19], "Peso del Mobiliario: 0.00");
  EXPECT_EQ(t[22], "Caudal: 0");
  EXPECT_EQ(t[23], "Método: Con Infiltración");
  EXPECT_EQ(t[28], "Tipo de Espacio: Acondicionado");
  // Indents: groups at 2 cm, their lines at 4 cm.
  const auto l = grabador_->de("show_xy");
  // Positions are in points, at 28.34 to the centimetre. l[1] is the group heading "Ocupación:"
  // and l[2] the schedule line below it.
  EXPECT_NEAR(l[1].v[0], 2 * 28.34f, 1e-3);
  EXPECT_NEAR(l[2].v[0], 4 * 28.34f, 1e-3);
  EXPECT_NEAR(doc_->altoLinea, 0.6f * 28.34f, 1e-4);
}

// With caudal off, the air line gives changes per hour instead of a flow, and with kwEqu off the
// equipment line gives power per square metre.
TEST_F(SalidaHorarios, ConditionLinesFollowTheFlowAndPowerFlags) {
  CondicionOperacion c("C");
  c.caudal = false;
  c.renovacion = 0.3f;
  c.kwEqu = false;
  c.valorEquipo = 4.5f;
  c.ImprimeDescripcionPDF(*doc_);
  EXPECT_TRUE(muestra("Renovaciones / hora: 0.3"));  // as typed, not the single-precision tail
  EXPECT_TRUE(muestra("Potencia / m²:    4.50"));
  // Clearing the recorder keeps the lines of the first print from satisfying the check on the
  // second.
  grabador_->limpia();
  c.renovacion = 0.5f;
  c.ImprimeDescripcionPDF(*doc_);
  EXPECT_TRUE(muestra("Renovaciones / hora: 0.5"));
}

TEST_F(SalidaHorarios, ConditionRowHoldsEveryValueAsText) {
  BaseDatosSQLite bd(dir_ + "condiciones.sdb");
  // The columns after id are untyped, so values keep the form in which InsertaSQL binds them, such
  // as "1.00000" with five decimals.
  std::string columnas = "id INTEGER PRIMARY KEY";
  for (const char* c : {"nombreSpace", "nombreSystem", "nombreV", "area", "horOcu", "desOcu", "valOcu", "latOcu",
                        "conOcu", "radOcu", "potOcu", "splitOcu", "esPersona", "horIlu", "valIlu", "tipIlu",
                        "esKWIlu", "splitIlu", "horAnualesIlu", "horEqu", "desEqu", "valEqu", "potEqu", "latEqu",
                        "conEqu", "radEqu", "esKWEqu", "mobiliario", "pesoMobiliario", "horInf", "renInf", "cauInf",
                        "metInf", "caudal", "fraccionSolar", "horMax", "horMin", "horFun", "tipEsp", "conCTE",
                        "tipoCargaPunta", "temInv", "temVer", "cal", "ref", "nivelMet", "idPadre"})
    columnas += std::string(", ") + c;
  bd.ejecuta("CREATE TABLE CondicionOperacion (" + columnas + ")");
  CondicionOperacion c("D'Or");
  c.nombreEspacio = "D'Or";
  const std::int64_t id = c.InsertaSQL(bd, 7);
  EXPECT_EQ(id, 1);
  const auto f = filas(bd, "SELECT nombreSpace, horOcu, desOcu, valOcu, splitOcu, splitIlu, esPersona, esKWIlu, "
                           "esKWEqu, caudal, nivelMet, idPadre FROM CondicionOperacion");
  ASSERT_EQ(f.size(), 1u);
  // True flags are stored as -1 and not 1. The 7 at the end is the parent id passed to InsertaSQL.
  EXPECT_EQ(f[0], (std::vector<std::string>{"D'Or", "Ninguno", "Definido por usuario", "1.00000", "0.40000",
                                            "0.20000", "-1", "-1", "-1", "-1", "1", "7"}));
}

/*
 * Checks the text an annual schedule writes in its three forms, and that the project form reads
 * back as the same year. nuevo() creates the schedule inside the list of one kind, the test sets
 * its slots, values and day map, and texto() returns one form as a string to compare whole or
 * search in parts. The forms differ in name prefixes, quoting, groups, the use of the flow and the
 * length of the year. Writing also changes the object, because the periods written are left in
 * meses and dias.
 */
#include <cmath>
#include <sstream>

#include "EntornoHorarios.h"
#include "schedules/FabricaHorarios.h"
#include "schedules/HorarioAnual.h"

namespace {

class HorarioAnualTextoTest : public EntornoHorarios {
 protected:
  // The factory is registered before the list is asked to create an object by type number. The
  // cast is unchecked, and relies on that number being the one of HorarioAnual.
  HorarioAnual* nuevo(unsigned char kind, const std::string& nombre) {
    FabricaHorarios::Registra();
    bdHorariosAnuales* l = bdHorariosAnuales::DameInstancia(kind);
    return static_cast<HorarioAnual*>(l->BuscaPorNombre(l->CreaHijoConNombre(nombre, HorarioAnual::kTipo, false)));
  }
  // Form 0 is the project form, 1 the peak load form and 2 the export form. The kind matters to
  // form 0 only, and any other form number gives an empty text.
  static std::string texto(HorarioAnual& h, int forma, unsigned char kind = 3) {
    std::ostringstream s;
    if (forma == 0) h.EscribeBDLLibreria(s, 0, kind);
    if (forma == 1) h.EscribeBDLIndice(s, 0);
    if (forma == 2) h.EscribeBDL(s, 0);
    return s.str();
  }
  static bool contiene(const std::string& t, const std::string& parte) { return t.find(parte) != std::string::npos; }
};

// Puts the separator between the copies only, so n copies have n - 1 separators. An n below 1
// still gives one copy.
std::string repite(const std::string& valor, const std::string& separador, int n) {
  std::string r = valor;
  for (int i = 1; i < n; ++i) r += separador + valor;
  return r;
}

TEST_F(HorarioAnualTextoTest, ProjectFormOfOneProfile) {
  HorarioAnual* h = nuevo(3, "Oficinas");
  h->diarios[0] = "Oficina";
  h->valores[0].fill(100);
  // The daily name is written behind a generated prefix that keeps it apart from those of other
  // schedules; reading takes the prefix off again.
  const std::string diarioQ = "\"HA0_PP_Oficina\"";
  // The whole text is compared, blanks included, so any change of layout shows. The 100 percent in
  // the slot is written as 1.00, and the unchanged day map gives one period that ends on 31
  // December.
  const std::string esperado =
      diarioQ + " = DAY-SCHEDULE-PD\n"
      "    TYPE  = \"FRACTION\"\n"
      "    GROUP = \"Internas\"\n"
      "    INDEX = 0\n"
      "    VALUES  = ( " + repite("1.00", ", ", 24) + ")\n"
      "    ..\n"
      "  \"HA0_HS0_PP_\" = WEEK-SCHEDULE-PD\n"
      "    TYPE  = FRACTION\n"
      "    DAY-SCHEDULES = ( " + repite(diarioQ, ",\n" + std::string(22, ' '), 7) + ")\n"
      "    ..\n"
      "\"Oficinas\" = SCHEDULE-PD\n"
      "    TYPE   = \"FRACTION\"\n"
      "    GROUP  = \"Internas\"\n"
      "    MONTH = ( 12)\n"
      "    DAY   = ( 31)\n"
      "    WEEK-SCHEDULES = ( \"HA0_HS0_PP_\")\n"
      "    ..\n";
  EXPECT_EQ(texto(*h, 0), esperado);
}

TEST_F(HorarioAnualTextoTest, ExportAndPeakFormsOfOneProfile) {
  HorarioAnual* h = nuevo(0, "Oficinas");
  h->valores[0].fill(50);
  // The export form breaks the 24 values into four rows of six, and writes neither a group nor an
  // index.
  const std::string v6 = repite("0.50", ", ", 6);
  EXPECT_EQ(texto(*h, 2),
            "\"HA0_Diario\" = DAY-SCHEDULE-PD\n"
            "    TYPE  = FRACTION\n"
            "    VALUES  = ( " + v6 + "\n, " + v6 + "\n, " + v6 + "\n, " + v6 + ")\n"
            "    ..\n"
            "  \"HA0_HS0\" = WEEK-SCHEDULE-PD\n"
            "    TYPE  = FRACTION\n"
            "    DAY-SCHEDULES = ( " + repite("\"HA0_Diario\"", ",\n" + std::string(22, ' '), 7) + ")\n"
            "    ..\n"
            "\"Oficinas\" = SCHEDULE-PD\n"
            "    TYPE  = FRACTION\n"
            "    MONTH = ( 12)\n"
            "    DAY   = ( 31)\n"
            "    WEEK-SCHEDULES = ( \"HA0_HS0\")\n"
            "    ..\n");
  const std::string punta = texto(*h, 1);
  EXPECT_TRUE(contiene(punta, "\"HA0_Diario\" = DAY-SCHEDULE-PD\n    TYPE  = FRACTION\n    GROUP = Internas\n"
                              "    INDEX = 0\n    VALUES  = ( " + repite("0.50", ", ", 24) + ")\n"));
  // The peak load form ends its year on 17 June instead of 31 December, even with a single period.
  EXPECT_TRUE(contiene(punta, "\"Oficinas\" = SCHEDULE-PD\n    TYPE  = FRACTION\n    GROUP = Internas\n"
                              "    MONTH = ( 6)\n    DAY   = ( 17)\n    WEEK-SCHEDULES = ( \"HA0_HS0\")\n"));
}

TEST_F(HorarioAnualTextoTest, ValuesGroupsAndFlowByForm) {
  HorarioAnual* h = nuevo(3, "V");
  h->valores[0].fill(100);
  h->grupo = "Ventilaci\xF3n-Espacio";
  h->caudal = 2;
  const std::string proyecto = texto(*h, 0);
  // The project form multiplies by the flow: 100 percent with a flow of 2 is written as 2.00.
  // Reading divides by it again, so both sides have to change together.
  EXPECT_TRUE(contiene(proyecto, "VALUES  = ( 2.00, 2.00"));
  EXPECT_TRUE(contiene(proyecto, "    GROUP = \"Ventilaci\xF3n-Espacio\"\n"));
  EXPECT_TRUE(contiene(proyecto, "    CAUDAL =    2\n"));
  for (int forma : {1, 2}) {
    const std::string t = texto(*h, forma);
    EXPECT_TRUE(contiene(t, "VALUES  = ( 1.00, 1.00")) << forma;
    EXPECT_FALSE(contiene(t, "CAUDAL")) << forma;
  }
  // In the peak load form this group is written as Internas, while the plain ventilation group
  // below keeps its name.
  EXPECT_TRUE(contiene(texto(*h, 1), "    GROUP = Internas\n"));

  h->grupo = "Ventilaci\xF3n";
  EXPECT_TRUE(contiene(texto(*h, 1), "    GROUP = Ventilaci\xF3n\n"));
  EXPECT_FALSE(contiene(texto(*h, 0), "CAUDAL"));

  // One round: the stored type and value, then the type word, the group and the number expected in
  // the text.
  struct Caso {
    const char* tipo;
    float valor;
    const char* palabra;
    const char* grupo;
    const char* escrito;
  };
  for (const Caso& c : {Caso{"TEMPERATURA", 21.5f, "TEMPERATURE", "Temperaturas", "21.5"},
                        Caso{"TEMPERATURE", 18.0f, "TEMPERATURE", "Temperaturas", "18.0"},
                        Caso{"ON/OFF", 1.0f, "ON/OFF", "Equipos", "1"},
                        Caso{"cualquiera", 0.0f, "ON/OFF", "Equipos", "0"},
                        Caso{"FRACTION", 37.0f, "FRACTION", "Internas", "0.37"}}) {
    SCOPED_TRACE(c.tipo);
    h->tipo = c.tipo;
    // Not a group the writer keeps, so the one written follows from the type. A type it does not
    // know, such as "cualquiera", comes out as ON/OFF.
    h->grupo = "Otra";
    h->valores[0].fill(c.valor);
    const std::string t = texto(*h, 0);
    EXPECT_TRUE(contiene(t, std::string("    TYPE  = \"") + c.palabra + "\"\n"));
    EXPECT_TRUE(contiene(t, std::string("    GROUP = \"") + c.grupo + "\"\n"));
    // The comma after the number is part of the search, so "1" cannot match the beginning of
    // "1.00".
    EXPECT_TRUE(contiene(t, std::string("VALUES  = ( ") + c.escrito + ", " + c.escrito + ","));
    EXPECT_TRUE(contiene(t, std::string("  = WEEK-SCHEDULE-PD\n    TYPE  = ") + c.palabra + "\n") ||
                contiene(t, std::string("\" = WEEK-SCHEDULE-PD\n    TYPE  = ") + c.palabra + "\n"));
  }
}

TEST_F(HorarioAnualTextoTest, UnusedScheduleInThePeakLoadEdition) {
  HorarioAnual* h = nuevo(3, "Libre");
  // In this edition the project form leaves out a schedule not marked as used, but the other two
  // forms still write it. The edition is process-wide and is released by TearDown.
  Version::DameInstancia()->PonVersion(Version::Hovnar);
  EXPECT_EQ(texto(*h, 0), "");
  EXPECT_TRUE(contiene(texto(*h, 1), "\"Libre\" = SCHEDULE-PD"));
  EXPECT_TRUE(contiene(texto(*h, 2), "\"Libre\" = SCHEDULE-PD"));
  h->utilizado = true;
  EXPECT_TRUE(contiene(texto(*h, 0), "\"Libre\" = SCHEDULE-PD"));
  Version::DameInstancia()->PonVersion(Version::Tarvo);
  h->utilizado = false;
  EXPECT_TRUE(contiene(texto(*h, 0), "\"Libre\" = SCHEDULE-PD"));
}

TEST_F(HorarioAnualTextoTest, PeakLoadFormSamplesTheFirstHalfYear) {
  HorarioAnual* h = nuevo(3, "Punta");
  h->diarios[1] = "B";
  h->diarios[2] = "C";
  // A new slot every week would make 53 periods over the whole year, more than the 24 this form
  // may write.
  for (int i = 0; i < 365; ++i) h->diaAnual[i] = (i / 7) % 3;
  // Must come before the checks on numMeses, meses and dias, since writing is what fills them.
  const std::string t = texto(*h, 1);
  EXPECT_LE(h->numMeses, 24);
  EXPECT_GT(h->numMeses, 1);
  EXPECT_EQ(h->meses[h->numMeses - 1], 6);
  EXPECT_EQ(h->dias[h->numDias - 1], 17);
  EXPECT_TRUE(contiene(t, ", 6)\n    DAY   = ( "));
  EXPECT_TRUE(contiene(t, ", 17)\n    WEEK-SCHEDULES"));
}

TEST_F(HorarioAnualTextoTest, NoSlotInUse) {
  HorarioAnual* h = nuevo(3, "Vacio");
  // Blanks the only name. The day map still points to slot 0, yet no daily block is written and
  // the group comes out empty.
  h->diarios[0] = " ";
  const std::string t = texto(*h, 0);
  EXPECT_FALSE(contiene(t, "DAY-SCHEDULE-PD"));
  EXPECT_TRUE(contiene(t, "    GROUP  = \"\"\n"));
}

TEST_F(HorarioAnualTextoTest, ProjectFormReadsBackTheSameYear) {
  for (const char* grupo : {"Internas", "Ventilaci\xF3n-Espacio"}) {
    SCOPED_TRACE(grupo);
    liberaTodo();
    Directorios::PonDirectorioPrograma(dir_);
    HorarioAnual* h = nuevo(3, "Residencial");
    h->grupo = grupo;
    h->caudal = 2;
    h->diarios[0] = "Laborable";
    // Slots 1, 2 and 4 stay free on purpose: the names must return to slots 0, 3 and 5, not move
    // up to the lowest free ones.
    h->diarios[1] = " ";
    h->diarios[3] = "Fin de semana";
    // The underscore belongs to the name and must survive when the generated prefix is taken off.
    h->diarios[5] = "Festivo_verano";
    h->indiceDiario[3] = 3;
    h->indiceDiario[5] = 5;
    for (int hora = 0; hora < 24; ++hora) {
      h->valores[0][hora] = hora < 8 ? 100.0f : 25.0f;
      h->valores[3][hora] = 50.0f + hora;
      h->valores[5][hora] = static_cast<float>(hora % 3) * 12.5f;
    }
    for (int i = 0; i < 365; ++i) {
      // Entries 181 to 242 run from 1 July to 31 August.
      const bool verano = i >= 181 && i < 243;
      h->diaAnual[i] = verano ? 5 : (i % 7 < 5 ? 0 : 3);
    }
    // Entry 100 is the third day of its week and would be slot 0. The change gives that week a
    // pattern of its own and splits the period around it.
    h->diaAnual[100] = 3;  // one odd week
    std::ostringstream s;
    bdHorariosAnuales::DameInstancia(3)->EscribeBDLLibreria(s, false);
    const std::string escrito = s.str();
    // Copies, because releasing the list below ends the life of h.
    const std::array<std::int32_t, 365> mapa = h->diaAnual;
    const auto valores = h->valores;

    bdHorariosAnuales::DameInstancia(3)->LiberaInstancia();
    leeDescripcion(escrito, 3);
    auto* leido = dynamic_cast<HorarioAnual*>(bdHorariosAnuales::DameInstancia(3)->BuscaPorNombre("Residencial"));
    ASSERT_NE(leido, nullptr) << escrito;
    EXPECT_EQ(leido->diaAnual, mapa);
    EXPECT_EQ(leido->diarios[0], "Laborable");
    EXPECT_EQ(leido->diarios[3], "Fin de semana");
    EXPECT_EQ(leido->diarios[5], "Festivo_verano");
    EXPECT_EQ(leido->grupo, grupo);
    for (int k : {0, 3, 5})
      for (int hora = 0; hora < 24; ++hora)
        EXPECT_NEAR(leido->valores[k][hora], valores[k][hora], 0.5) << k << " " << hora;  // percent: 0.005 as fraction
    EXPECT_GE(leido->numMeses, 3);
  }
}

}  // namespace

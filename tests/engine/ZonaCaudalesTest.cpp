#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Zona.h"
#include "tests/engine/TerminaMotor.h"
#include "tests/engine/ZonaPrueba.h"

namespace {

using motor::Zona;
using pruebas::espacio;
using pruebas::RunZona;

// A schedule of one value in every hour.
std::string horario(const std::string& nombre, const std::string& valor) {
  return "\"D-" + nombre + "\" = DAY-SCHEDULE-PD\r\n   VALUES = ( " + valor + " )\r\n   ..\r\n\"W-" + nombre +
         "\" = WEEK-SCHEDULE-PD\r\n   DAY-SCHEDULES = ( \"D-" + nombre + "\" )\r\n   ..\r\n\"" + nombre +
         "\" = SCHEDULE-PD\r\n   WEEK-SCHEDULES = ( \"W-" + nombre + "\" )\r\n   MONTH = ( 12 )\r\n   DAY = ( 31 )\r\n   ..\r\n";
}

// A whole-year run: every hour of the calendar can be asked for.
constexpr int kAnyo = 8760;

// The building's flow set of a zone: spaces + 1 series.
struct Caudales {
  Caudales(int espacios, int horas) : series(espacios + 1, std::vector<float>(horas, -1.0f)) {
    for (auto& s : series) punteros.push_back(s.data());
  }
  float** datos() { return punteros.data(); }
  std::vector<std::vector<float>> series;
  std::vector<float*> punteros;
};

TEST(ZonaCaudales, VentilacionDeLaHora) {
  RunZona run(espacio("S1", "   INF-FLOW/AREA = 3\r\n") + espacio("S2", "") +
                  espacio("S3", "   AIR-CHANGES/HR = 0.5\r\n"),
              "", 3);
  // The conditions: 2 m3/h per m2 times a schedule of 0.5 in hour 1.
  std::vector<float> horario(RunZona::kHoras, 1.0f);
  horario[1] = 0.5f;
  run.co->infiltracion = 2.0f;
  run.co->horarioInfiltracion = horario.data();
  for (int h = 0; h < RunZona::kHoras; ++h) run.co->infiltracionHoraria[h] = 2.0f * horario[h];

  auto s1 = run.zona("\"S1\"", -1);
  EXPECT_FLOAT_EQ(s1->CaudalVentilacion(0), 3.0f / 2.0f * 20.0f * 2.0f / 3600.0f);
  EXPECT_FLOAT_EQ(s1->CaudalVentilacion(1), 3.0f / 2.0f * 20.0f * 1.0f / 3600.0f);
  // Only the conditions' value: ratio 1, their series unchanged.
  auto s2 = run.zona("\"S2\"", -2);
  EXPECT_FLOAT_EQ(s2->CaudalVentilacion(1), 20.0f * 1.0f / 3600.0f);
  // Air changes over the net height (3 - 0.2).
  auto s3 = run.zona("\"S3\"", -3);
  EXPECT_FLOAT_EQ(s3->CaudalVentilacion(0), 0.5f / 2.0f * 20.0f * 2.0f / 3600.0f * 2.8f);

  // The conditions without a value: the zone's value times the schedule.
  run.co->infiltracion = 0.0f;
  auto s3b = run.zona("\"S3\"", -3);
  EXPECT_FLOAT_EQ(s3b->CaudalVentilacion(1), 0.5f * 0.5f * 20.0f / 3600.0f * 2.8f);
  // A zone lower than the slab thickness keeps its full height.
  auto baja = run.zona("\"S3\"", -3, {}, "", 0.0f, 20.0f, 0.15f);
  EXPECT_FLOAT_EQ(baja->AlturaNeta(), 0.15f);
  EXPECT_FLOAT_EQ(baja->CaudalVentilacion(0), 0.5f * 20.0f / 3600.0f * 0.15f);
}

// One hour of outdoor air by infiltration method.
TEST(ZonaCaudales, AireExteriorPorMetodo) {
  const int kMayo = 24 * 130 + 12;   // 11 May
  const int kEnero = 24 * 10 + 12;   // 11 January
  struct Caso {
    const char* que;
    int metodo, hora;
    float ocupantes;   // people gain of the hour
    float renovacion;  // ventilation, 1/h
    float esperada;    // outdoor air, 1/h
    float fraccion;    // infiltration share
  };
  const Caso casos[] = {
      {"crack: the larger, all infiltration", 0, kEnero, 0.0f, 0.5f, 0.5f, 1.0f},
      {"crack: infiltration above ventilation", 0, kEnero, 0.0f, 0.1f, 0.3f, 1.0f},
      {"crack-air-change, empty May hour: summer rate", 1, kMayo, 0.0f, 0.5f, 0.4f, 1.0f},
      {"crack-air-change, empty January hour: winter rate", 1, kEnero, 0.0f, 0.5f, 0.3f, 1.0f},
      {"crack-air-change, occupied: ventilation only", 1, kMayo, 80.0f, 0.5f, 0.5f, 0.0f},
      {"other: ventilation only", 2, kEnero, 0.0f, 0.5f, 0.5f, 0.0f},
      {"nothing at all", 2, kEnero, 0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    RunZona run(espacio("S1", ""), "", 1, kAnyo);
    run.global->programa = "DEMANDA";
    run.cs->temporada.assign(kAnyo, 1.0f);  // winter: crack takes the winter rate
    run.co->infiltracion = c.renovacion;
    run.co->infiltracionRenovaciones = 1;
    std::vector<float> uno(kAnyo, 1.0f);
    run.co->horarioInfiltracion = uno.data();
    run.co->infiltracionHoraria.assign(kAnyo, c.renovacion);
    run.co->metodoInfiltracion = static_cast<std::uint8_t>(c.metodo);
    run.co->ocupantesSensibleHorario.assign(kAnyo, c.ocupantes);
    auto z = run.zona("\"S1\"", -1);
    z->PonInfiltracion(0.3f);
    z->infiltracionVerano = 0.4f;
    Caudales q(1, kAnyo);
    float fraccion = -1.0f;
    z->CalculaCaudalExteriorHora(c.hora, q.datos(), &fraccion);
    EXPECT_NEAR(q.series[0][c.hora], c.esperada * 2.8f * 20.0f / 3600.0f, 1e-7);
    EXPECT_FLOAT_EQ(fraccion, c.fraccion);
  }
}

TEST(ZonaCaudales, VeranoSegunElPrograma) {
  // Crack method: the season picks the rate. DEMANDA reads the season schedule of the
  // system conditions, other programs the cooling months.
  for (const char* programa : {"DEMANDA", "CUALQUIERA"}) {
    SCOPED_TRACE(programa);
    RunZona run(espacio("S1", ""), "", 1, kAnyo);
    run.global->programa = programa;
    run.global->mesesRefrigeracion[0] = 1;  // January cools
    run.cs->temporada.assign(kAnyo, 1.0f);  // winter all year
    run.co->metodoInfiltracion = 0;
    auto z = run.zona("\"S1\"", -1);
    z->infiltracionInvierno = 0.2f;
    z->infiltracionVerano = 0.6f;
    Caudales q(1, kAnyo);
    float f = 0.0f;
    z->CalculaCaudalExteriorHora(5, q.datos(), &f);
    const float esperada = std::string(programa) == "DEMANDA" ? 0.2f : 0.6f;
    EXPECT_NEAR(q.series[0][5], esperada * 2.8f * 20.0f / 3600.0f, 1e-7);
  }
}

TEST(ZonaCaudales, LaRepeticionDeLaHoraDevuelveSuAireExterior) {
  // The later iterations of an hour put back the hour's outdoor air, as working it out
  // again did: what the first iteration took off for the conditioning element returns.
  RunZona run(espacio("S1", ""), "", 1, 48);
  run.co->metodoInfiltracion = 0;
  auto z = run.zona("\"S1\"", -1);
  z->infiltracionInvierno = 0.2f;
  z->infiltracionVerano = 0.2f;
  Caudales q(1, 48);
  float f = -1.0f;
  z->CalculaCaudalExteriorHora(7, q.datos(), &f);
  const float hora7 = q.series[0][7], fraccion7 = f;
  ASSERT_GT(hora7, 0.0f);
  q.series[0][7] = 0.25f * hora7;
  f = -1.0f;
  z->RepiteCaudalExteriorHora(7, q.datos(), &f);
  EXPECT_EQ(q.series[0][7], hora7);
  EXPECT_EQ(f, fraccion7);
  // Another hour is worked out, not copied.
  z->infiltracionInvierno = z->infiltracionVerano = 0.6f;
  z->RepiteCaudalExteriorHora(8, q.datos(), &f);
  EXPECT_NEAR(q.series[0][8], 0.6f * 2.8f * 20.0f / 3600.0f, 1e-7);
}

TEST(ZonaCaudales, MesDeLaHoraDelCalendario) {
  // A run that starts in May: its hour 0 is a May hour for the crack-air-change rule.
  RunZona run(espacio("S1", ""), "", 1, 48);
  run.global->horaInicial = 24 * 130;
  run.co->metodoInfiltracion = 1;
  auto z = run.zona("\"S1\"", -1);
  z->infiltracionInvierno = 0.2f;
  z->infiltracionVerano = 0.6f;
  Caudales q(1, 48);
  float f = 0.0f;
  z->CalculaCaudalExteriorHora(0, q.datos(), &f);
  EXPECT_NEAR(q.series[0][0], 0.6f * 2.8f * 20.0f / 3600.0f, 1e-7);
}

TEST(ZonaCaudales, AireEntreZonas) {
  const std::string descripcion =
      espacio("S1", "   AIR-FLOW-RATE = ( 36, 72, 180 )\r\n   AIR-FLOW-SCH = ( \"MITAD\", \"MITAD\", \"UNO\" )\r\n"
                    "   AIR-FLOW-FROM = ( \"S3\", \"S2\", \"S3\" )\r\n") +
      espacio("S2", "") + espacio("S3", "") +
      horario("MITAD", "0.5") + horario("UNO", "1");
  RunZona run(descripcion, "", 3);
  ASSERT_NE(run.schedules->Busca("\"MITAD\""), nullptr);
  auto s1 = run.zona("\"S1\"", -1);
  auto s2 = run.zona("\"S2\"", -2);
  auto s3 = run.zona("\"S3\"", -3);
  motor::entorno::ponZonas({s1.get(), s2.get(), s3.get()});
  Caudales q(3, RunZona::kHoras);
  s1->LeeVentilacionEntreZonas(q.datos());
  for (int h : {0, 47}) {
    EXPECT_FLOAT_EQ(q.series[0][h], 0.0f);
    EXPECT_FLOAT_EQ(q.series[1][h], 0.0f);
    EXPECT_FLOAT_EQ(q.series[2][h], 72.0f * 0.5f / 3600.0f);
    // The later entry for S3 replaces the earlier one.
    EXPECT_FLOAT_EQ(q.series[3][h], 180.0f / 3600.0f);
  }
  // No AIR-FLOW-RATE: only outdoor air, the rest 0.
  Caudales q2(3, RunZona::kHoras);
  s2->LeeVentilacionEntreZonas(q2.datos());
  EXPECT_FLOAT_EQ(q2.series[3][10], 0.0f);
  EXPECT_FLOAT_EQ(q2.series[1][10], 0.0f);

  // The series a zone needs: each origin once, ascending; none without AIR-FLOW.
  EXPECT_EQ(s1->OrigenesAire(), (std::vector<int>{2, 3}));
  EXPECT_TRUE(s2->OrigenesAire().empty());
  // A flow set holding only those series gets the same values and leaves the others
  // alone; the zone reads back just the series it holds.
  Caudales compacto(3, RunZona::kHoras);
  compacto.punteros[1] = nullptr;
  s1->LeeVentilacionEntreZonas(compacto.datos());
  EXPECT_EQ(compacto.series[2], q.series[2]);
  EXPECT_EQ(compacto.series[3], q.series[3]);
  EXPECT_FLOAT_EQ(compacto.series[1][0], -1.0f);
  EXPECT_EQ(s1->SeriesAire(compacto.datos(), 3), (std::vector<int>{2, 3}));
  EXPECT_EQ(s1->SeriesAire(q.datos(), 3), (std::vector<int>{1, 2, 3}));
  // Without a series the description names the run stops.
  compacto.punteros[2] = nullptr;
  EXPECT_TERMINA(s1->LeeVentilacionEntreZonas(compacto.datos()), 3,
                 "Error en definición de ventilación entre zonas \"S1\"");
}

TEST(ZonaCaudales, AireEntreZonasMalDefinido) {
  struct Caso {
    const char* claves;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"   AIR-FLOW-RATE = ( 36, 72 )\r\n   AIR-FLOW-SCH = ( \"H\" )\r\n   AIR-FLOW-FROM = ( \"S2\", \"S2\" )\r\n",
       "Error en definición de ventilación entre zonas \"S1\""},
      {"   AIR-FLOW-RATE = ( 36 )\r\n   AIR-FLOW-FROM = ( \"S2\" )\r\n",
       "Error en definición de ventilación entre zonas \"S1\""},
      {"   AIR-FLOW-RATE = ( 36 )\r\n   AIR-FLOW-SCH = ( \"H\" )\r\n   AIR-FLOW-FROM = ( \"S9\" )\r\n",
       "Error no se encuentra la zona \"S9\""},
      {"   AIR-FLOW-RATE = ( 36 )\r\n   AIR-FLOW-SCH = ( \"H\" )\r\n   AIR-FLOW-FROM = ( \"S2\" )\r\n",
       "Error no se encuentra el schedule \"H\""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.claves);
    RunZona run(espacio("S1", c.claves) + espacio("S2", ""), "", 2);
    auto s1 = run.zona("\"S1\"", -1);
    auto s2 = run.zona("\"S2\"", -2);
    motor::entorno::ponZonas({s1.get(), s2.get()});
    Caudales q(2, RunZona::kHoras);
    EXPECT_TERMINA(s1->LeeVentilacionEntreZonas(q.datos()), 3, c.mensaje);
  }
}

TEST(ZonaCaudales, TodasLasHorasYLaInfiltracion) {
  RunZona run(espacio("S1", ""), "", 1);
  run.co->metodoInfiltracion = 0;
  auto z = run.zona("\"S1\"", -1);
  z->PonInfiltracion(0.7f);
  EXPECT_FLOAT_EQ(z->infiltracionInvierno, 0.7f);
  EXPECT_FLOAT_EQ(z->infiltracionVerano, 0.7f);
  Caudales q(1, RunZona::kHoras);
  z->CalculaCaudalesExteriores(RunZona::kHoras, q.datos());
  for (int h = 0; h < RunZona::kHoras; ++h) EXPECT_NEAR(q.series[0][h], 0.7f * 2.8f * 20.0f / 3600.0f, 1e-7);
}

TEST(ZonaCaudales, HoraAFecha) {
  struct Caso {
    int hora, horaDia, dia, mes;
  };
  const Caso casos[] = {
      {0, 0, 0, 0},          {23, 23, 0, 0},        {24 * 30 + 5, 5, 30, 0}, {24 * 31, 0, 0, 1},
      {24 * 59 + 1, 1, 0, 2}, {24 * 130 + 12, 12, 10, 4}, {24 * 364 + 23, 23, 30, 11},
  };
  for (const Caso& c : casos) {
    int h = -1, d = -1, m = -1;
    Zona::HoraAFecha(c.hora, &h, &d, &m);
    EXPECT_EQ(h, c.horaDia) << c.hora;
    EXPECT_EQ(d, c.dia) << c.hora;
    EXPECT_EQ(m, c.mes) << c.hora;
  }
}

}  // namespace

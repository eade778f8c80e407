#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "ObraPrueba.h"
#include "TerminaMotor.h"
#include "engine/Underground.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesSistemas.h"
#include "engine/Edificio.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/EtapasCalculo.h"
#include "engine/PasosZona.h"
#include "engine/Progreso.h"
#include "engine/Ventana.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/Zona.h"

using namespace motor;

namespace {

using pruebas::objeto;

const std::string kPoligonos =
    "\"PF\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 10, 0 )\r\n   V3 = ( 10, 8 )\r\n   V4 = ( 0, 8 )\r\n   ..\r\n"
    "\"PS\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 4, 0 )\r\n   V3 = ( 4, 3 )\r\n   V4 = ( 0, 3 )\r\n   ..\r\n"
    "\"C-U2\" = CONSTRUCTION\r\n   TYPE = U-VALUE\r\n   U-VALUE = 2.0\r\n   ..\r\n";

std::string espacio(const std::string& nombre, const std::string& claves = "") {
  return objeto(nombre, "SPACE",
                "   POLYGON = \"PS\"\r\n   HEIGHT = 2.5\r\n   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n"
                "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\r\n" +
                    claves);
}

// A floor with the given spaces, over a run of the given hours.
std::string descripcion(int horas, const std::string& espacios) {
  return "NUM-HORAS = " + std::to_string(horas) + "\r\nBUILDING-TYPE = REFERENCIA\r\n" + kPoligonos +
         objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n") + espacios;
}

// Records what the time loop asks of the zones; the zone's air stays 1 K above its
// reference temperature, so the relaxed deviations show the iteration weights.
class PasosGrabados : public PasosZona {
 public:
  struct Solucion {
    int zona, hora;
    bool primera;
    float desviacion;  // the zone's own entry of the shared deviations
  };
  std::vector<std::string> llamadas;  // set-up and final calls, "operation zone"
  std::vector<Solucion> soluciones;
  std::vector<float> relajaciones;
  int horasIdeales = 0;

  static int indice(const Zona& z) { return z.indice; }
  void anota(const char* op, const Zona& z) { llamadas.push_back(std::string(op) + " " + std::to_string(z.indice)); }

  void IniciaSuperficies(Zona& z) override { anota("IniciaSuperficies", z); }
  void PonInfiltracion(Zona& z, float r) override {
    anota("PonInfiltracion", z);
    renovaciones = r;
  }
  void CalculaCargasVentilacion(Zona& z) override { anota("CalculaCargasVentilacion", z); }
  void LeeCondicionesPunta(Zona& z) override { anota("LeeCondicionesPunta", z); }
  void RelajaArranque(Zona&, float f) override { relajaciones.push_back(f); }
  float DameTemperaturaAire(Zona& z, int h) override {
    return z.condicionesOperacionales->temperaturaHoraria[h] + 1.0f;
  }
  void ResuelveHora(Zona& z, bool primera, int h, int, float**, float* d) override {
    soluciones.push_back({z.indice, h, primera, d[z.indice]});
  }
  void PasadaFinal(Zona& z) override { anota("PasadaFinal", z); }
  void EscalaCarga(Zona& z, float f, float* salida) override {
    anota("EscalaCarga", z);
    salida[0] = f;
  }
  void EscribeResultados(Zona& z) override { anota("EscribeResultados", z); }
  void ReservaAcumulados(Zona& z) override { anota("ReservaAcumulados", z); }
  void CalculaFactoresForma(Zona& z) override { anota("CalculaFactoresForma", z); }
  void PreparaFuncionZona(Zona& z) override { anota("PreparaFuncionZona", z); }
  void CalculaCargaIdeal(Zona& z, int h, float**) override {
    ++horasIdeales;
    z.carga[size_t(h)] = float(h) + 0.5f;
  }
  void LiberaAcumulados(Zona& z) override { anota("LiberaAcumulados", z); }

  float renovaciones = -1.0f;
};

class ProgresoGrabado : public Progreso {
 public:
  void PonTexto(const std::string& t) override { texto = t; }
  const std::string& DameTexto() const override { return texto; }
  void PonPosicion(int p) override { posiciones.push_back(p); }
  void ProcesaEventos() override { ++eventos; }
  std::string texto;
  std::vector<int> posiciones;
  int eventos = 0;
};

struct Corrida {
  pruebas::ObraPrueba obra;
  PasosGrabados* pasos = nullptr;
  ProgresoGrabado progreso;

  Corrida(int horas, const std::string& espacios, const std::string& programa = "DEMANDA",
          const std::string& metodo = "INDIRECTO")
      : obra("EdificioSimula", descripcion(horas, espacios), programa) {
    Edificio& e = obra.construye(metodo);
    auto p = std::make_unique<PasosGrabados>();
    pasos = p.get();
    e.PonPasosZona(std::move(p));
  }
  Edificio& edificio() { return *obra.edificio; }
  void simula() { edificio().SimulaConProgreso(&progreso, "defectos.inp"); }
  int veces(const std::string& llamada) const {
    int n = 0;
    for (const auto& l : pasos->llamadas) n += l == llamada;
    return n;
  }
};

}  // namespace

TEST(EdificioSimula, WarmUpRecomputesTheFirstDayFiveTimes) {
  struct Caso {
    int horas;
    std::vector<float> factores;
  } casos[] = {
      {8760, {1.2f, 1.0f, 0.8f, 0.6f, 0.4f}},
      {26, {1.2f, 1.0f, 0.8f, 0.6f, 0.4f}},
      {25, {}},
      {24, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.horas);
    Corrida r(c.horas, espacio("S1"));
    r.simula();
    const auto& s = r.pasos->soluciones;
    ASSERT_EQ(r.pasos->relajaciones.size(), c.factores.size());
    for (size_t i = 0; i < c.factores.size(); ++i) EXPECT_FLOAT_EQ(r.pasos->relajaciones[i], c.factores[i]);
    // One space outside PUNTA: one iteration per hour.
    const int primeras = c.factores.empty() ? c.horas : 6 * 25 + (c.horas - 25);
    ASSERT_EQ(int(s.size()), primeras);
    std::vector<int> vecesHora(size_t(c.horas), 0);
    for (const auto& x : s) ++vecesHora[size_t(x.hora)];
    for (int h = 0; h < c.horas; ++h) EXPECT_EQ(vecesHora[size_t(h)], !c.factores.empty() && h < 25 ? 6 : 1) << h;
    // The hours run 0..24 six times, then on to the end.
    if (!c.factores.empty()) {
      EXPECT_EQ(s[24].hora, 24);
      EXPECT_EQ(s[25].hora, 0);
      EXPECT_EQ(s[6 * 25].hora, 25);
      EXPECT_EQ(s.back().hora, c.horas - 1);
    }
  }
}

TEST(EdificioSimula, InterZoneIterationsAndTheirWeights) {
  {
    // One space: a single iteration of weight 1.
    Corrida r(24, espacio("S1"));
    r.simula();
    ASSERT_EQ(r.pasos->soluciones.size(), 24u);
    EXPECT_TRUE(r.pasos->soluciones[0].primera);
    EXPECT_FLOAT_EQ(r.pasos->soluciones[0].desviacion, 1.0f);
  }
  {
    // The same space in PUNTA: ten iterations weighted 0.1, 0.2, ... 1.0.
    Corrida r(24, espacio("S1"), "PUNTA");
    r.simula();
    ASSERT_EQ(r.pasos->soluciones.size(), 240u);
    EXPECT_EQ(r.veces("LeeCondicionesPunta 0"), 1);
    float t = 0.0f;
    for (int i = 0; i < 10; ++i) {
      const float w = float(i + 1) / 10.0f;
      t = w * 1.0f + (1.0f - w) * t;
      EXPECT_FLOAT_EQ(r.pasos->soluciones[size_t(i)].desviacion, t) << i;
      EXPECT_EQ(r.pasos->soluciones[size_t(i)].primera, i == 0);
    }
  }
}

TEST(EdificioSimula, NonHabitableZonesAreSolvedFirstInEveryIteration) {
  Corrida r(24, espacio("S1") + espacio("S2", "   TYPE = UNHABITED\r\n"));
  r.simula();
  const auto& s = r.pasos->soluciones;
  ASSERT_EQ(s.size(), 24u * 10u * 2u);
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(s[i].zona, i % 2 == 0 ? 1 : 0) << i;
  // The final pass goes the same way round.
  std::vector<std::string> finales;
  for (const auto& l : r.pasos->llamadas)
    if (l.rfind("PasadaFinal", 0) == 0) finales.push_back(l);
  EXPECT_EQ(finales, (std::vector<std::string>{"PasadaFinal 1", "PasadaFinal 0"}));
}

TEST(EdificioSimula, MultipliedSpacesAreSkippedButCountAProgressStep) {
  Corrida r(8760, espacio("S1") + espacio("S2", "   MULTIPLIED = 1\r\n   MULTIPLIER = 3\r\n"));
  r.simula();
  for (const auto& x : r.pasos->soluciones) ASSERT_EQ(x.zona, 0);
  for (const auto& l : r.pasos->llamadas) EXPECT_EQ(l.back(), '0') << l;
  EXPECT_EQ(r.veces("EscribeResultados 0"), 1);
  // 2 spaces, one of them simulated: 2 + 2 + 1 + 2 steps of a bar of 2 x 2 + 4.
  EXPECT_EQ(r.progreso.posiciones.size(), 7u);
  EXPECT_EQ(r.progreso.eventos, 7);
  EXPECT_EQ(r.progreso.posiciones.back(), 7 * 100 / 8);
}

TEST(EdificioSimula, ProgressStepsFillTheBar) {
  for (const std::string programa : {"DEMANDA", "Tarvo"}) {
    SCOPED_TRACE(programa);
    Corrida r(8760, espacio("S1") + espacio("S2") + espacio("S3"), programa);
    r.simula();
    // 2 n + 4 steps, n + 4 in Tarvo, where the zones complete no loads.
    const size_t pasos = programa == "Tarvo" ? 3 + 4 : 2 * 3 + 4;
    ASSERT_EQ(r.progreso.posiciones.size(), pasos);
    EXPECT_EQ(r.progreso.posiciones.back(), 100);
    EXPECT_EQ(r.veces("PasadaFinal 0"), programa == "Tarvo" ? 0 : 1);
    EXPECT_EQ(r.veces("EscribeResultados 2"), 1);
  }
}

TEST(EdificioSimula, SetUpOrderAndScaledLoads) {
  Corrida r(24, espacio("S1", "   MULTIPLIER = 2\r\n"));
  r.simula();
  EXPECT_EQ(r.pasos->llamadas,
            (std::vector<std::string>{"IniciaSuperficies 0", "PonInfiltracion 0", "CalculaCargasVentilacion 0",
                                      "PasadaFinal 0", "EscalaCarga 0", "EscribeResultados 0"}));
  // The zone's outdoor air was computed for every hour before the loop.
  EXPECT_GE(r.pasos->renovaciones, 0.0f);
  EXPECT_FLOAT_EQ(r.edificio().cargasEspacio[0][0], 2.0f);
  // Two runs of the same building give the same deviations (they start at 0).
  Corrida otra(24, espacio("S1", "   MULTIPLIER = 2\r\n"));
  otra.simula();
  ASSERT_EQ(otra.pasos->soluciones.size(), r.pasos->soluciones.size());
  for (size_t i = 0; i < r.pasos->soluciones.size(); ++i)
    EXPECT_EQ(otra.pasos->soluciones[i].desviacion, r.pasos->soluciones[i].desviacion);
}

TEST(EdificioSimula, OnlyTheAirAZoneReceivesGetsHourlySeries) {
  const std::string horario =
      "\"D-UNO\" = DAY-SCHEDULE-PD\r\n   VALUES = ( 1 )\r\n   ..\r\n\"W-UNO\" = WEEK-SCHEDULE-PD\r\n"
      "   DAY-SCHEDULES = ( \"D-UNO\" )\r\n   ..\r\n\"UNO\" = SCHEDULE-PD\r\n   WEEK-SCHEDULES = ( \"W-UNO\" )\r\n"
      "   MONTH = ( 12 )\r\n   DAY = ( 31 )\r\n   ..\r\n";
  for (const char* metodo : {"INDIRECTO", "MATRICIAL"}) {
    SCOPED_TRACE(metodo);
    Corrida r(24,
              espacio("S1", "   AIR-FLOW-RATE = ( 36 )\r\n   AIR-FLOW-SCH = ( \"UNO\" )\r\n"
                            "   AIR-FLOW-FROM = ( \"S3\" )\r\n") +
                  espacio("S2") + espacio("S3") + horario,
              "DEMANDA", metodo);
    r.simula();
    // The outdoor air, and S1 the air from S3: no series for the pairs that exchange none.
    const auto& series = r.edificio().seriesZona;
    EXPECT_EQ(r.edificio().origenesSerie, (std::vector<std::vector<int>>{{2}, {}, {}}));
    ASSERT_EQ(series.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
      ASSERT_EQ(series[k].size(), k == 0 ? 2u : 1u);
      for (const auto& serie : series[k]) EXPECT_EQ(serie.size(), 24u) << "zone " << k;
    }
    // 36 m3/h from S3 in every hour.
    for (float q : series[0][1]) EXPECT_FLOAT_EQ(q, 36.0f / 3600.0f);
  }
}

TEST(EdificioSimula, MatricialRunsItsOwnHourLoopAndStillWritesResults) {
  Corrida r(24, espacio("S1") + espacio("S2", "   MULTIPLIED = 1\r\n"), "DEMANDA", "MATRICIAL");
  r.simula();
  EXPECT_TRUE(r.pasos->soluciones.empty());
  EXPECT_TRUE(r.pasos->relajaciones.empty());
  // The warm-up runs the last two weeks first: all of a one-day run.
  EXPECT_EQ(r.pasos->horasIdeales, 2 * 24);
  EXPECT_EQ(r.pasos->llamadas,
            (std::vector<std::string>{"IniciaSuperficies 0", "PonInfiltracion 0", "ReservaAcumulados 0",
                                      "CalculaFactoresForma 0", "PreparaFuncionZona 0", "LiberaAcumulados 0",
                                      "EscribeResultados 0", "EscribeResultados 0"}));
  // The ideal load of each hour is what the system extracts.
  const Zona& z = *r.edificio().zonas[0];
  for (int h = 0; h < 24; ++h) EXPECT_FLOAT_EQ(z.extraccion[size_t(h)], float(h) + 0.5f);
}

TEST(EdificioSimula, RunsThatCannotGoOnStop) {
  {
    // The only conditioned space is a multiplied copy.
    Corrida r(24, espacio("S1", "   TYPE = UNCONDITIONED\r\n") + espacio("S2", "   MULTIPLIED = 1\r\n"));
    EXPECT_TERMINA(r.simula(), 3, "No existen espacios acondicionados en el edificio");
    EXPECT_TRUE(r.pasos->llamadas.empty());
  }
}

TEST(EdificioSimula, RealZonesGiveTheSameResultsEveryRun) {
  // Two spaces, the second one not conditioned, through the driver's step and the zones
  // themselves. The two partitions between them are the floor of each: elements with no
  // face outside, which need no hourly excitations.
  auto particion = [](const std::string& n, const std::string& lugar) {
    return objeto(n, "INTERIOR-WALL",
                  "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = " + lugar + "\r\n   NEXT-TO = \"S2\"\r\n");
  };
  const std::string texto =
      descripcion(48, espacio("S1", "   FLOOR-WEIGHT = 200\r\n") + particion("I1", "BOTTOM") + particion("I2", "TOP") +
                          espacio("S2", "   TYPE = UNCONDITIONED\r\n   FLOOR-WEIGHT = 200\r\n"));
  std::vector<std::string> ficheros[2];
  std::vector<float> temperaturas[2];
  for (int corrida = 0; corrida < 2; ++corrida) {
    pruebas::ObraPrueba obra("EdificioSimula", texto);
    EtapasCalculo etapas;
    etapas.CreaEdificio("INDIRECTO", "DEMANDA", obra.clima, *obra.excitacion);
    ProgresoGrabado progreso;
    etapas.SimulaConProgreso(progreso, "defectos.inp");
    EXPECT_EQ(progreso.posiciones.back(), 100);
    const Edificio& e = *etapas.DameEdificio();
    for (const auto& z : e.zonas)
      for (float t : z->temperaturaAire) {
        ASSERT_TRUE(std::isfinite(t));
        temperaturas[corrida].push_back(t);
      }
    for (const char* nombre : {"E001.txt", "E002.txt"}) {
      const auto ruta = obra.dir / "tmp" / nombre;
      ASSERT_TRUE(std::filesystem::exists(ruta)) << nombre;
      std::ifstream f(ruta, std::ios::binary);
      ficheros[corrida].emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
  }
  EXPECT_EQ(temperaturas[0], temperaturas[1]);
  EXPECT_EQ(ficheros[0], ficheros[1]);
}

TEST(EdificioSimula, WholeRunsWriteEveryOutputAndRepeatByteForByte) {
  // A conditioned space with two outside walls, one of them with a window, on the
  // ground, through the driver's steps from the results file to the zone summary.
  const std::string espacios =
      objeto("S1", "SPACE",
             "   POLYGON = \"PS\"\r\n   HEIGHT = 2.5\r\n   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n"
             "   SYSTEM-CONDITIONS = \"CALEFACTADO\"\r\n") +
      objeto("SUELO", "UNDERGROUND-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = BOTTOM\r\n") +
      objeto("SUR", "EXTERIOR-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = SPACE-V1\r\n") +
      objeto("V1", "WINDOW", "   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n") +
      objeto("OESTE", "EXTERIOR-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = SPACE-V4\r\n");
  const std::string vidrio =
      "\"G1\" = GLASS-TYPE\r\n   TYPE = SHADING-COEF\r\n   SHADING-COEF = 0.8\r\n   GLASS-CONDUCTANCE = 3.3\r\n   ..\r\n"
      "HEATING-PERIOD = ( 1, 2, 12 )\r\n";
  // Heating to 20 °C and cooling to 26 °C all day, in January.
  std::string sistema;
  for (const auto& [nombre, valor] : {std::pair{"UNO", "1"}, {"T20", "20"}, {"T26", "26"}})
    sistema += objeto(std::string("D") + nombre, "DAY-SCHEDULE-PD", std::string("   VALUES = ( ") + valor + " )\r\n") +
               objeto(std::string("W") + nombre, "WEEK-SCHEDULE-PD",
                      std::string("   DAY-SCHEDULES = ( \"D") + nombre + "\" )\r\n") +
               objeto(nombre, "SCHEDULE-PD",
                      std::string("   WEEK-SCHEDULES = ( \"W") + nombre + "\" )\r\n   MONTH = ( 12 )\r\n   DAY = ( 31 )\r\n");
  sistema += objeto("CALEFACTADO", "SYSTEM-CONDITIONS",
                    "   HEAT-TEMP-SCH = \"T20\"\r\n   COOL-TEMP-SCH = \"T26\"\r\n   HEATING-SCHEDULE = \"UNO\"\r\n"
                    "   COOLING-SCHEDULE = \"UNO\"\r\n   FAN-SCHEDULE = \"UNO\"\r\n   MAX-HEAT-RATE = 5000\r\n"
                    "   MAX-COOL-RATE = 5000\r\n");
  const char* salidas[] = {"resultados.txt", "obra.res", "obra.tbl", "tmp/ResumenRCC.bin", "tmp/E001.txt"};
  for (const std::string metodo : {"MATRICIAL", "INDIRECTO"}) {
    SCOPED_TRACE(metodo);
    std::vector<std::string> bytes[2];
    for (int corrida = 0; corrida < 2; ++corrida) {
      pruebas::ObraPrueba obra("EdificioSimula",
                               "CALCULATION-METHOD = " + metodo + "\r\n" + vidrio + sistema + descripcion(48, espacios));
      {
        EtapasCalculo etapas;
        etapas.CreaResultados((obra.dir / "resultados.txt").string());
        etapas.CreaEdificio(metodo, "DEMANDA", obra.clima, *obra.excitacion);
        ProgresoGrabado progreso;
        etapas.SimulaConProgreso(progreso, "defectos.inp");
        const Zona& z = *etapas.DameEdificio()->zonas[0];
        ASSERT_EQ(z.temperaturaAire.size(), 48u);
        ASSERT_EQ(z.extraccion.size(), 48u);
        // A January run: the zone stays between its set points, heated at night.
        for (size_t h = 0; h < 48; ++h) {
          ASSERT_TRUE(std::isfinite(z.temperaturaAire[h]) && std::isfinite(z.extraccion[h])) << h;
          EXPECT_GE(z.temperaturaAire[h], 20.0f - 1e-3f) << h;
          EXPECT_LE(z.temperaturaAire[h], 26.0f + 1e-3f) << h;
          EXPECT_LE(z.extraccion[h], 0.0f) << h;
        }
        for (size_t h : {0u, 4u, 24u, 47u}) EXPECT_NEAR(z.temperaturaAire[h], 20.0f, 1e-3f) << h;
        EXPECT_LT(z.extraccion[4], -100.0f);
        // The outside faces see the run's weather.
        const entorno::SeriesExterior ventana = entorno::seleccionaSuperficie(0);
        ASSERT_NE(ventana.temperatura, nullptr);
        for (size_t h = 0; h < 48; ++h) EXPECT_EQ(ventana.temperatura[h], obra.excitacion->temperaturaExterior[h]) << h;
        const std::string descripcionRes = (obra.dir / "obra.inp").string();
        etapas.ProcesaResultados(descripcionRes);
        etapas.EscribeTablaElementos(descripcionRes);
        etapas.EscribeResumen();
        etapas.CierraResultados();
        etapas.DestruyeEdificio();
        etapas.DestruyeResultados();
      }
      for (const char* nombre : salidas) {
        std::ifstream f(obra.dir / nombre, std::ios::binary);
        ASSERT_TRUE(f) << nombre;
        bytes[corrida].emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        const std::string& b = bytes[corrida].back();
        EXPECT_FALSE(b.empty()) << nombre;
        // A non-finite value prints as a word of its own.
        static const std::regex noFinito("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)", std::regex::icase);
        if (std::string(nombre).find(".bin") == std::string::npos) EXPECT_FALSE(std::regex_search(b, noFinito)) << nombre;
      }
    }
    for (size_t k = 0; k < std::size(salidas); ++k) EXPECT_TRUE(bytes[0][k] == bytes[1][k]) << salidas[k];
  }
}

// The demand-limitation run of the weighting-factor method holds an element's
// unweighted series only while its zones weigh them: once the year is run a window keeps
// its weighted fluxes and sun and a plain wall its weighted flux, the rest is gone; the
// ground, and any other program, keep everything.
TEST(EdificioSimula, TarvoKeepsOnlyTheWeightedSeriesOfItsElements) {
  const std::string texto =
      "HEATING-PERIOD = ( 1, 2, 12 )\r\n"
      "\"G1\" = GLASS-TYPE\r\n   TYPE = SHADING-COEF\r\n   SHADING-COEF = 0.8\r\n   GLASS-CONDUCTANCE = 3.3\r\n   ..\r\n" +
      descripcion(48, espacio("S1") +
                          objeto("SUELO", "UNDERGROUND-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = BOTTOM\r\n") +
                          objeto("SUR", "EXTERIOR-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = SPACE-V1\r\n") +
                          objeto("V1", "WINDOW", "   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n"));
  for (const std::string programa : {"Tarvo", "DEMANDA"}) {
    SCOPED_TRACE(programa);
    pruebas::ObraPrueba obra("EdificioSimula", texto, programa);
    EtapasCalculo etapas;
    etapas.CreaEdificio("INDIRECTO", programa, obra.clima, *obra.excitacion);
    ProgresoGrabado progreso;
    etapas.SimulaConProgreso(progreso, "defectos.inp");
    const Edificio& e = *etapas.DameEdificio();
    const size_t entradas = programa == "Tarvo" ? 0u : 48u;
    int vistos = 0;
    for (Elemento* el : e.zonas[0]->elementos) {
      SCOPED_TRACE(el->nombre);
      // Tarvo holds the weighted series in the run's store once the results are written.
      EXPECT_EQ(el->flujo[1].size(), programa == "Tarvo" ? 0u : 48u);
      el->TraeSeries();
      EXPECT_EQ(el->flujo[1].size(), 48u);
      // An element without bridges holds no weighted bridge series.
      if (el->flujoPuentes[1].empty()) {
        EXPECT_EQ(el->ConductanciaPuentes(), 0.0f);
      } else {
        EXPECT_EQ(el->flujoPuentes[1].size(), 48u);
      }
      if (const auto* v = dynamic_cast<const Ventana*>(el)) {
        ++vistos;
        EXPECT_EQ(v->flujo[0].size(), entradas);
        EXPECT_EQ(v->flujoPuentes[0].size(), entradas);
        EXPECT_EQ(v->solarDirecta.size(), entradas);
        EXPECT_EQ(v->solarDifusa.size(), entradas);
        // Where the inputs go, the two weighted sun series go to their sum.
        EXPECT_EQ(v->solarDirectaZona.size(), entradas);
        EXPECT_EQ(v->solarDifusaZona.size(), entradas);
        EXPECT_EQ(v->solarZona.size(), 48u - entradas);
      } else if (el->nombre == "\"SUR\"") {
        ++vistos;
        EXPECT_EQ(el->flujo[0].size(), entradas);
      } else if (el->nombre == "\"SUELO\"") {
        ++vistos;
        EXPECT_EQ(el->flujo[0].size(), 48u);
      }
    }
    EXPECT_EQ(vistos, 3);
  }
}

namespace {

// The system that heats to 20 °C and cools from 26 °C all day, with its schedules.
std::string sistemaCalefactado() {
  std::string sistema;
  for (const auto& [nombre, valor] : {std::pair{"UNO", "1"}, {"T20", "20"}, {"T26", "26"}})
    sistema += objeto(std::string("D") + nombre, "DAY-SCHEDULE-PD", std::string("   VALUES = ( ") + valor + " )\r\n") +
               objeto(std::string("W") + nombre, "WEEK-SCHEDULE-PD",
                      std::string("   DAY-SCHEDULES = ( \"D") + nombre + "\" )\r\n") +
               objeto(nombre, "SCHEDULE-PD",
                      std::string("   WEEK-SCHEDULES = ( \"W") + nombre + "\" )\r\n   MONTH = ( 12 )\r\n   DAY = ( 31 )\r\n");
  sistema += objeto("CALEFACTADO", "SYSTEM-CONDITIONS",
                    "   HEAT-TEMP-SCH = \"T20\"\r\n   COOL-TEMP-SCH = \"T26\"\r\n   HEATING-SCHEDULE = \"UNO\"\r\n"
                    "   COOLING-SCHEDULE = \"UNO\"\r\n   FAN-SCHEDULE = \"UNO\"\r\n   MAX-HEAT-RATE = 50000\r\n"
                    "   MAX-COOL-RATE = 50000\r\n");
  return sistema;
}

// A box of six outside faces of massless walls (or with its floor on the ground), heated
// to 20 °C (its reference temperature is 22 °C); the callers hold the weather steady.
std::string cajaCalefactada(const std::string& metodo, int horas = 72, bool sueloTerreno = false) {
  const std::string sistema = sistemaCalefactado();
  std::string espacios = objeto("S1", "SPACE",
                                "   POLYGON = \"PS\"\r\n   HEIGHT = 2.5\r\n"
                                "   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n"
                                "   SYSTEM-CONDITIONS = \"CALEFACTADO\"\r\n");
  for (const auto& [nombre, lugar] : {std::pair{"SUELO", "BOTTOM"}, {"TECHO", "TOP"}, {"SUR", "SPACE-V1"},
                                      {"ESTE", "SPACE-V2"}, {"NORTE", "SPACE-V3"}, {"OESTE", "SPACE-V4"}})
    espacios += objeto(nombre, sueloTerreno && std::string(lugar) == "BOTTOM" ? "UNDERGROUND-WALL" : "EXTERIOR-WALL",
                       "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = " + std::string(lugar) + "\r\n");
  return "CALCULATION-METHOD = " + metodo + "\r\nHEATING-PERIOD = ( 1, 2, 12 )\r\n" + sistema + descripcion(horas, espacios);
}

// A box run through the real time loop in a still, sunless outdoor temperature.
struct CajaEnClimaFijo {
  pruebas::ObraPrueba obra;
  EtapasCalculo etapas;
  // filmOrdinario: the ceiling and the floor take the ordinary inner film too,
  // whichever way their heat goes; ajusta changes the defaults before the building.
  CajaEnClimaFijo(const std::string& metodo, const std::string& texto, float exterior, bool filmOrdinario = false,
                  const std::function<void(ValoresPorDefecto&)>& ajusta = {})
      : obra("EdificioSimula", texto) {
    if (filmOrdinario) obra.defectos->hcIntHor = obra.defectos->hcInt;
    if (ajusta) ajusta(*obra.defectos);
    etapas.CreaEdificio(metodo, "DEMANDA", obra.clima, *obra.excitacion);
    Excitacion& clima = *obra.excitacion;
    for (auto* v : {&clima.temperaturaExterior, &clima.temperaturaCielo}) std::fill(v->begin(), v->end(), exterior);
    for (auto* v : {&clima.directaHorizontal, &clima.difusaHorizontal}) std::fill(v->begin(), v->end(), 0.0f);
    ProgresoGrabado progreso;
    etapas.SimulaConProgreso(progreso, "defectos.inp");
  }
  const Zona& zona(size_t i = 0) const { return *etapas.DameEdificio()->zonas[i]; }
};

}  // namespace

TEST(EdificioSimula, SteadyBoxOfMasslessWallsLosesWhatItsWallsConduct) {
  constexpr float kExterior = 0.0f, kConsigna = 20.0f;
  for (const std::string metodo : {"MATRICIAL", "INDIRECTO"}) {
    SCOPED_TRACE(metodo);
    CajaEnClimaFijo caja(metodo, cajaCalefactada(metodo), kExterior, true);
    const Zona& z = caja.zona();
    ASSERT_EQ(z.extraccion.size(), 72u);
    for (size_t h = 0; h < 72; ++h) ASSERT_NEAR(z.temperaturaAire[h], kConsigna, 1e-3f) << h;
    // Six faces alike radiate nothing to one another: each passes what its inner
    // convective film, the wall and the outer films let through. The box lets in no
    // outdoor air.
    const ValoresPorDefecto& d = entorno::defectos();
    const float u = 1.0f / (1.0f / d.hcInt + 1.0f / 2.0f + 1.0f / (d.hcExt + d.hrExt));
    const float muros = u * (2 * 12.0f + 2 * (4.0f + 3.0f) * 2.5f) * (kConsigna - kExterior);
    if (metodo == "MATRICIAL") {
      // From the first hour on, plus what the bridges conduct from the outside air to
      // the zone's: their conductance times 20 K.
      float k = 0.0f;
      for (const Elemento* e : z.elementos) k += e->ConductanciaPuentes();
      EXPECT_GT(k, 0.0f);
      const float puentes = k * (kConsigna - kExterior);
      for (size_t h = 0; h < 72; ++h) EXPECT_NEAR(z.extraccion[h], -muros - puentes, muros * 1e-3f) << h;
    } else {
      // After the warm-up, held 2 K below its reference temperature, the zone loses the
      // same through its walls plus what its thermal bridges carry at 20 °C.
      float puentes = 0.0f;
      for (const Elemento* e : z.elementos) puentes += e->areas[0] * (e->flujoPuentes[1].size() > 47 ? e->flujoPuentes[1][47] : 0.0f);
      EXPECT_LT(puentes, 0.0f);
      for (size_t h : {30u, 47u, 71u}) EXPECT_NEAR(z.extraccion[h], -muros + puentes, muros * 2e-3f) << h;
    }
  }
}

TEST(EdificioSimula, SurfaceBalanceOfABoxAtTheOutdoorTemperatureDrawsNothing) {
  // The floor on the ground starts at its boundary's temperature, the run's mean
  // outdoor air, where the box is held: nothing flows from the first hour on, instead of
  // a floor at 0 °C warming for weeks.
  CajaEnClimaFijo caja("MATRICIAL", cajaCalefactada("MATRICIAL", 700, true), 20.0f);
  const Zona& z = caja.zona();
  ASSERT_EQ(z.extraccion.size(), 700u);
  for (size_t h = 0; h < 700; ++h) ASSERT_LT(std::fabs(z.extraccion[h]), 0.01f) << h;
}

TEST(EdificioSimula, WeightingFactorsOfAZoneOnTheGroundStayStable) {
  // A zone of its own factors with a floor on the ground: its slow responses must not
  // turn into factors that make the steady load run away.
  CajaEnClimaFijo caja("INDIRECTO", cajaCalefactada("INDIRECTO", 99, true), 0.0f);
  const Zona& z = caja.zona();
  ASSERT_EQ(z.extraccion.size(), 99u);
  for (size_t h = 0; h < 99; ++h) ASSERT_TRUE(std::isfinite(z.extraccion[h])) << h;
  EXPECT_LT(z.extraccion[98], -500.0f);
  for (size_t h = 75; h < 99; ++h) EXPECT_NEAR(z.extraccion[h], z.extraccion[98], std::fabs(z.extraccion[98]) * 0.01f) << h;
}

// A 0.2 m concrete block wall and the polygon of the zone beside the first one.
const std::string kMuroBloque =
      "\"BLOQUE\" = MATERIAL\r\n   TYPE = PROPERTIES\r\n   THICKNESS = 0.2\r\n   CONDUCTIVITY = 0.51\r\n"
      "   DENSITY = 1400\r\n   SPECIFIC-HEAT = 1000\r\n   ..\r\n"
      "\"CAPAS-BLOQUE\" = LAYERS\r\n   MATERIAL = ( \"BLOQUE\" )\r\n   THICKNESS = ( 0.2 )\r\n   ..\r\n"
      "\"C-BLOQUE\" = CONSTRUCTION\r\n   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-BLOQUE\"\r\n   ..\r\n"
      "\"PS2\" = POLYGON\r\n   V1 = ( 4, 0 )\r\n   V2 = ( 8, 0 )\r\n   V3 = ( 8, 3 )\r\n   V4 = ( 4, 3 )\r\n   ..\r\n";

// Zones in a still climate, the heated ones by "CALEFACTADO", their faces exchanging no
// long wave and no bridges: each path is its films and its wall in series.
std::string textoEntreZonas(const std::string& metodo, const std::string& muros, const std::string& espacios,
                            int horas) {
  return "CALCULATION-METHOD = " + metodo + "\r\nHEATING-PERIOD = ( 1, 2, 12 )\r\n" + sistemaCalefactado() + muros +
         descripcion(horas, espacios);
}

void sinOndaLarga(ValoresPorDefecto& d) {
  d.hrInt = d.hrIntHor = 0.0f;
  d.puentesTermicos.clear();
}

// Air to air without long wave: a massless wall of U 2 W/m2K to the outside, the block wall
// between two zones.
float uMuroExterior() {
  const ValoresPorDefecto& d = entorno::defectos();
  return 1.0f / (1.0f / d.hcInt + 1.0f / 2.0f + 1.0f / (d.hcExt + d.hrExt));
}

float uMuroBloque() { return 1.0f / (2.0f / entorno::defectos().hcInt + 0.2f / 0.51f); }

TEST(EdificioSimula, TwoZonesSteadyStateMatchesTheirConductances) {
  // A heated zone and an unconditioned one side by side, sharing a 0.2 m concrete block
  // wall, the rest of their faces massless walls to a still 0 °C outside. The faces
  // exchange no long wave and the zones no air, so each path is its films and its wall
  // in series: the free zone settles where what it takes through the shared wall equals
  // what it loses outside, and the heated zone pays for both. Whichever zone comes first
  // and whichever declares the wall (and so lies on its second face).
  constexpr float kExterior = 0.0f, kConsigna = 20.0f;
  const std::string& muros = kMuroBloque;
  auto exterior = [](const std::string& n, const std::string& lugar) {
    return objeto(n, "EXTERIOR-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = " + lugar + "\r\n");
  };
  auto medianera = [](const std::string& lugar, const std::string& vecina) {
    return objeto("MEDIANERA", "INTERIOR-WALL",
                  "   CONSTRUCTION = \"C-BLOQUE\"\r\n   LOCATION = " + lugar + "\r\n   NEXT-TO = \"" + vecina +
                      "\"\r\n");
  };
  auto zonas = [&](bool calefactadaPrimero, bool declaraCalefactada) {
    const std::string calefactada =
        objeto("S1", "SPACE",
               "   POLYGON = \"PS\"\r\n   HEIGHT = 2.5\r\n   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n"
               "   SYSTEM-CONDITIONS = \"CALEFACTADO\"\r\n") +
        exterior("S1-SUR", "SPACE-V1") + exterior("S1-NORTE", "SPACE-V3") + exterior("S1-OESTE", "SPACE-V4") +
        exterior("S1-TECHO", "TOP") + exterior("S1-SUELO", "BOTTOM") +
        (declaraCalefactada ? medianera("SPACE-V2", "S2") : "");
    const std::string libre =
        objeto("S2", "SPACE",
               "   POLYGON = \"PS2\"\r\n   HEIGHT = 2.5\r\n   TYPE = UNCONDITIONED\r\n"
               "   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n"
               "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\r\n") +
        exterior("S2-SUR", "SPACE-V1") + exterior("S2-ESTE", "SPACE-V2") + exterior("S2-NORTE", "SPACE-V3") +
        exterior("S2-TECHO", "TOP") + exterior("S2-SUELO", "BOTTOM") +
        (declaraCalefactada ? "" : medianera("SPACE-V4", "S1"));
    return calefactadaPrimero ? calefactada + libre : libre + calefactada;
  };
  for (const std::string metodo : {"INDIRECTO", "MATRICIAL"})
    for (const auto [calefactadaPrimero, declaraCalefactada] :
         {std::pair{true, true}, {false, true}, {true, false}, {false, false}}) {
      SCOPED_TRACE(metodo + (calefactadaPrimero ? " S1 S2" : " S2 S1") + (declaraCalefactada ? " S1" : " S2"));
      constexpr int kHoras = 24 * 20;
      CajaEnClimaFijo caja(metodo, textoEntreZonas(metodo, muros, zonas(calefactadaPrimero, declaraCalefactada), kHoras),
                           kExterior, true, sinOndaLarga);
      const float uExterior = uMuroExterior(), uMedianera = uMuroBloque();
      // Each zone: roof and floor of 4 x 3 m, two walls of 4 m and one of 3 m, 2.5 m high.
      const float kFuera = uExterior * (2 * 12.0f + (2 * 4.0f + 3.0f) * 2.5f), kEntre = uMedianera * 3.0f * 2.5f;
      const float libre = (kFuera * kExterior + kEntre * kConsigna) / (kFuera + kEntre);
      const float carga = -(kFuera * (kConsigna - kExterior) + kEntre * (kConsigna - libre));
      const Zona& s1 = caja.zona(calefactadaPrimero ? 0 : 1);
      const Zona& s2 = caja.zona(calefactadaPrimero ? 1 : 0);
      for (size_t h = kHoras - 24; h < size_t(kHoras); ++h) {
        EXPECT_NEAR(s1.temperaturaAire[h], kConsigna, 1e-3f) << h;
        EXPECT_NEAR(s2.temperaturaAire[h], libre, 0.005f) << h;
        EXPECT_NEAR(s1.extraccion[h], carga, std::fabs(carga) * 2e-3f) << h;
        EXPECT_NEAR(s2.extraccion[h], 0.0f, 0.01f) << h;
      }
    }
}

TEST(EdificioSimula, ThreeZonesInARowSteadyStateWhateverTheirOrder) {
  // Three zones in a chain, S1 - S2 - S3, each wall between two of them a 0.2 m block
  // wall, every other face a massless wall to a still 0 °C outside; S1 heated, S2 free,
  // S3 heated or free. Without long wave every path is films and wall in series: the
  // free zones settle where what they take equals what they lose, in every order of the
  // zones.
  constexpr float kExterior = 0.0f, kConsigna = 20.0f;
  const std::string muros = kMuroBloque +
      "\"PS3\" = POLYGON\r\n   V1 = ( 4, 3 )\r\n   V2 = ( 8, 3 )\r\n   V3 = ( 8, 6 )\r\n   V4 = ( 4, 6 )\r\n   ..\r\n";
  auto exteriores = [](const std::string& s, std::initializer_list<const char*> lugares) {
    std::string t;
    int n = 0;
    for (const char* l : lugares)
      t += objeto(s + "-E" + std::to_string(++n), "EXTERIOR-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = " + std::string(l) + "\r\n");
    return t;
  };
  auto medianera = [](const std::string& n, const std::string& lugar, const std::string& vecina) {
    return objeto(n, "INTERIOR-WALL",
                  "   CONSTRUCTION = \"C-BLOQUE\"\r\n   LOCATION = " + lugar + "\r\n   NEXT-TO = \"" + vecina + "\"\r\n");
  };
  auto espacio3 = [](const std::string& n, const std::string& poligono, bool calefactado) {
    return objeto(n, "SPACE",
                  "   POLYGON = \"" + poligono + "\"\r\n   HEIGHT = 2.5\r\n" +
                      (calefactado ? "" : "   TYPE = UNCONDITIONED\r\n") +
                      "   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n   SYSTEM-CONDITIONS = " +
                      (calefactado ? "\"CALEFACTADO\"" : "NO-ACONDICIONADO-POR-DEFECTO") + "\r\n");
  };
  for (const std::string metodo : {"INDIRECTO", "MATRICIAL"})
    for (const bool s3Calefactado : {true, false})
      // Every order: a middle zone read first once found the next zone at its NEXT-TO.
      for (const std::vector<int>& orden : {std::vector<int>{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1},
                                            {2, 1, 0}}) {
        const std::string bloques[3] = {
            espacio3("S1", "PS", true) + exteriores("S1", {"SPACE-V1", "SPACE-V3", "SPACE-V4", "TOP", "BOTTOM"}) +
                medianera("M12", "SPACE-V2", "S2"),
            espacio3("S2", "PS2", false) + exteriores("S2", {"SPACE-V1", "SPACE-V2", "TOP", "BOTTOM"}) +
                medianera("M23", "SPACE-V3", "S3"),
            espacio3("S3", "PS3", s3Calefactado) +
                exteriores("S3", {"SPACE-V2", "SPACE-V3", "SPACE-V4", "TOP", "BOTTOM"})};
        std::string espacios;
        for (int k : orden) espacios += bloques[k];
        SCOPED_TRACE(metodo + (s3Calefactado ? " S3 calefactado" : " S3 libre") + " orden " +
                     std::to_string(orden[0]) + std::to_string(orden[1]) + std::to_string(orden[2]));
        constexpr int kHoras = 24 * 20;
        CajaEnClimaFijo caja(metodo, textoEntreZonas(metodo, muros, espacios, kHoras), kExterior, true, sinOndaLarga);
        const float uExterior = uMuroExterior(), uMedianera = uMuroBloque();
        // Outside: roofs and floors of 4 x 3 m and the free walls, 2.5 m high.
        const float k1 = uExterior * (24.0f + 11.0f * 2.5f), k2 = uExterior * (24.0f + 7.0f * 2.5f),
                    k3 = uExterior * (24.0f + 10.0f * 2.5f);
        const float k12 = uMedianera * 3.0f * 2.5f, k23 = uMedianera * 4.0f * 2.5f;
        // S2 (and S3 when free) by hand: each free zone's balance is linear.
        float t2 = 0.0f, t3 = kConsigna;
        if (s3Calefactado) {
          t2 = (k12 * kConsigna + k23 * kConsigna) / (k2 + k12 + k23);
        } else {
          // t3 = k23 t2 / (k3 + k23); t2 (k2 + k12 + k23) = k12 Tc + k23 t3.
          const float r = k23 / (k3 + k23);
          t2 = k12 * kConsigna / (k2 + k12 + k23 - k23 * r);
          t3 = r * t2;
        }
        const float q1 = -(k1 * kConsigna + k12 * (kConsigna - t2));
        const float q3 = s3Calefactado ? -(k3 * kConsigna + k23 * (kConsigna - t2)) : 0.0f;
        size_t donde[3];
        for (size_t i = 0; i < 3; ++i) donde[orden[i]] = i;
        const Zona &s1 = caja.zona(donde[0]), &s2 = caja.zona(donde[1]), &s3 = caja.zona(donde[2]);
        const size_t h = kHoras - 1;
        EXPECT_NEAR(s1.temperaturaAire[h], kConsigna, 1e-3f);
        EXPECT_NEAR(s2.temperaturaAire[h], t2, 0.005f);
        EXPECT_NEAR(s3.temperaturaAire[h], t3, 0.005f);
        EXPECT_NEAR(s1.extraccion[h], q1, std::fabs(q1) * 2e-3f);
        EXPECT_NEAR(s2.extraccion[h], 0.0f, 0.01f);
        EXPECT_NEAR(s3.extraccion[h], q3, std::fabs(q3) * 2e-3f + 0.01f);
      }
}

TEST(EdificioSimula, GroundFloorsSteadyWhateverTheOrderOfTheZones) {
  // Two heated zones side by side, each on an insulated slab on the ground, massless walls
  // and roofs to a still 0 °C outside, no long wave. The wall between the zones carries
  // nothing. Its ground's slow poles once let the surface
  // balance drift by what its flux history rounded away, differently in each order.
  constexpr float kExterior = 0.0f, kConsigna = 20.0f;
  const std::string muros =
      kMuroBloque +
      "\"HORMIGON\" = MATERIAL\r\n   TYPE = PROPERTIES\r\n   THICKNESS = 0.15\r\n   CONDUCTIVITY = 1.65\r\n"
      "   DENSITY = 2150\r\n   SPECIFIC-HEAT = 1000\r\n   ..\r\n"
      "\"AISLANTE\" = MATERIAL\r\n   TYPE = PROPERTIES\r\n   THICKNESS = 0.06\r\n   CONDUCTIVITY = 0.035\r\n"
      "   DENSITY = 30\r\n   SPECIFIC-HEAT = 1000\r\n   ..\r\n"
      "\"CAPAS-SOLERA\" = LAYERS\r\n   MATERIAL = ( \"AISLANTE\", \"HORMIGON\" )\r\n   ..\r\n"
      "\"C-SOLERA\" = CONSTRUCTION\r\n   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-SOLERA\"\r\n   ..\r\n";
  auto espacio = [](const std::string& n, const std::string& poligono, std::initializer_list<const char*> lados,
                    const std::string& resto) {
    std::string t = objeto(n, "SPACE",
                           "   POLYGON = \"" + poligono +
                               "\"\r\n   HEIGHT = 2.5\r\n   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n"
                               "   SYSTEM-CONDITIONS = \"CALEFACTADO\"\r\n");
    for (const char* lado : lados)
      t += objeto(n + "-" + lado, "EXTERIOR-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = " + std::string(lado) + "\r\n");
    return t + objeto(n + "-SOLERA", "UNDERGROUND-WALL",
                      "   CONSTRUCTION = \"C-SOLERA\"\r\n   LOCATION = BOTTOM\r\n   Z-GROUND = 0\r\n") + resto;
  };
  const std::string s1 = espacio("S1", "PS", {"SPACE-V1", "SPACE-V3", "SPACE-V4", "TOP"},
                                 objeto("M12", "INTERIOR-WALL",
                                        "   CONSTRUCTION = \"C-BLOQUE\"\r\n   LOCATION = SPACE-V2\r\n   NEXT-TO = \"S2\"\r\n"));
  const std::string s2 = espacio("S2", "PS2", {"SPACE-V1", "SPACE-V2", "SPACE-V3", "TOP"}, "");
  constexpr int kHoras = 24 * 30;
  for (const std::string metodo : {"MATRICIAL", "INDIRECTO"}) {
    float cargas[2][2] = {};
    for (const bool alReves : {false, true}) {
      SCOPED_TRACE(metodo + (alReves ? " S2 S1" : " S1 S2"));
      CajaEnClimaFijo caja(metodo, textoEntreZonas(metodo, muros, alReves ? s2 + s1 : s1 + s2, kHoras), kExterior,
                           true, sinOndaLarga);
      for (size_t k = 0; k < 2; ++k) {
        const Zona& z = caja.zona(alReves ? 1 - k : k);
        cargas[alReves][k] = z.extraccion[kHoras - 1];
        if (metodo != "MATRICIAL") continue;
        // The slab passes its ground conductance H (its own test checks the form), from
        // the air to the ground's boundary at the mean outdoor air.
        float H = 0.0f;
        for (const Elemento* e : z.elementos)
          if (const auto* u = dynamic_cast<const Underground*>(e)) H += u->conductanciaTerreno;
        EXPECT_GT(H, 0.0f);
        // Each zone: a roof of 4 x 3 m and walls of 4, 4 and 3 m, 2.5 m high.
        const float carga = -(uMuroExterior() * (12.0f + 11.0f * 2.5f) + H) * (kConsigna - kExterior);
        EXPECT_NEAR(z.temperaturaAire[kHoras - 1], kConsigna, 1e-3f);
        // After a month the ground's 1 m layer has all but settled.
        EXPECT_NEAR(z.extraccion[kHoras - 1], carga, std::fabs(carga) * 6e-3f);
      }
    }
    for (size_t k = 0; k < 2; ++k) EXPECT_NEAR(cargas[1][k], cargas[0][k], std::fabs(cargas[0][k]) * 1e-4f) << metodo;
  }
}

// The devices of the zone air node: the evaporative tower's settings, the root-search
// step, the water radiator and the roof pond.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "engine/CorrienteAire.h"
#include "engine/Directorios.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/Muro1D.h"
#include "engine/PasoRaiz.h"
#include "engine/Pdec.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/WaterPondSurface.h"
#include "engine/WaterRadiator.h"
#include "TerminaMotor.h"

using namespace motor;
namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------------
// Root-search step.

TEST(PasoRaiz, FirstStepsAndConvergence) {
  // A start close to zero moves to 0.1; otherwise the first step adds a tenth of x, as 20 to 22
  // and -20 to -22. A zero residual returns x unchanged and reports convergence.
  struct Caso {
    float x, f;
    float siguiente;
    bool convergido;
  } casos[] = {{0.005f, 1.0f, 0.1f, false}, {20.0f, 1.0f, 22.0f, false}, {-20.0f, 1.0f, -22.0f, false},
               {3.0f, 0.0f, 3.0f, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.x);
    EstadoRaiz e;
    // Starts as the opposite of the expected flag, so the check passes only if PasoRaiz writes it
    // in both outcomes.
    bool convergido = !c.convergido;
    EXPECT_FLOAT_EQ(PasoRaiz(e, c.x, c.f, 0, convergido), c.siguiente);
    EXPECT_EQ(convergido, c.convergido);
  }
}

// f(1) = -1 and f(1.1) = -0.8 give a slope of 2, so the secant goes to 1.1 + 0.8 / 2 = 1.5. That
// call judged the residual at 1.1, which is why convergence is reported only by the next one, when
// it receives f(1.5) = 0.
TEST(PasoRaiz, LinearFunctionReachesItsRootAfterOneSecantStep) {
  auto f = [](float x) { return 2.0f * x - 3.0f; };
  EstadoRaiz e;
  bool convergido = false;
  float x = 1.0f;
  x = PasoRaiz(e, x, f(x), 0, convergido);  // 1.1
  x = PasoRaiz(e, x, f(x), 1, convergido);  // the secant lands on the root
  EXPECT_FLOAT_EQ(x, 1.5f);
  EXPECT_FALSE(convergido);
  EXPECT_FLOAT_EQ(PasoRaiz(e, x, f(x), 2, convergido), 1.5f);
  EXPECT_TRUE(convergido);
}

TEST(PasoRaiz, CurvedFunctionsConvergeInAFewSteps) {
  const std::function<float(float)> funciones[] = {[](float x) { return x * x - 2.0f; },
                                                    [](float x) { return std::exp(x) - 5.0f; },
                                                    [](float x) { return x * x * x - x - 1.0f; }};
  const float raices[] = {std::sqrt(2.0f), std::log(5.0f), 1.3247180f};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EstadoRaiz e;
    bool convergido = false;
    float x = 1.0f;
    int k = 0;
    // The same EstadoRaiz must serve the whole search, because the secant needs the previous
    // point, and k tells PasoRaiz which step it is on. On leaving, k counts the calls made,
    // including the one that reported convergence; the cap of 20 only stops a search that fails.
    for (; k < 20 && !convergido; ++k) x = PasoRaiz(e, x, funciones[i](x), k, convergido);
    EXPECT_TRUE(convergido);
    EXPECT_LT(k, 12);
    EXPECT_NEAR(x, raices[i], 1e-4f);
  }
}

// ---------------------------------------------------------------------------------
// A run over a description of devices, with the temporary directory in the scratch
// folder and a "Night" schedule that runs from 0 to 8 h.

const std::string kDescripcion =
    "\"DNOCHE\" = DAY-SCHEDULE-PD\r\n   VALUES = ( 1, 1, 1, 1, 1, 1, 1, 1, 0 )\r\n   ..\r\n"
    "\"WNOCHE\" = WEEK-SCHEDULE-PD\r\n   DAY-SCHEDULES = ( \"DNOCHE\" )\r\n   ..\r\n"
    "\"Night\" = SCHEDULE-PD\r\n   WEEK-SCHEDULES = ( \"WNOCHE\" )\r\n   MONTH = ( 12 )\r\n"
    "   DAY = ( 31 )\r\n   ..\r\n"
    "\"T1\" = PDEC\r\n   RH-MAX-TOWER = 90\r\n   DESIGN-WATER-FLOW = 0.002\r\n   ..\r\n"
    "\"WR1\" = WATER-RADIATOR\r\n   RADIATOR-WIDTH = 2\r\n   ..\r\n"
    "\"WR0\" = WATER-RADIATOR\r\n   RADIATOR-WIDTH = 2\r\n   RADIATOR-LENGTH = 0\r\n   ..\r\n"
    "\"WRV\" = WATER-RADIATOR\r\n   RADIATOR-WIDTH = 2\r\n   WIND-VELOCITY = 4.01\r\n"
    "   EXTERIOR-PIPE-D = 0.014\r\n   ..\r\n"
    "\"SINANCHO\" = WATER-RADIATOR\r\n   RADIATOR-LENGTH = 5\r\n   ..\r\n"
    "\"C-U2\" = CONSTRUCTION\r\n   TYPE = U-VALUE\r\n   U-VALUE = 2.0\r\n   ..\r\n"
    "\"RP1\" = ROOFPOND\r\n   DEPTH = 0.2\r\n   CP-NEXT-TO = ( \"S2\", \"S3\" )\r\n   ..\r\n"
    "\"RP2\" = ROOFPOND\r\n   DEPTH = 0.3\r\n   WATER-RADIATOR = \"WR1\"\r\n   ..\r\n"
    "\"TECHO1\" = ROOF\r\n   CONSTRUCTION = \"C-U2\"\r\n   ROOFPOND = \"RP1\"\r\n   ..\r\n"
    "\"TECHO2\" = ROOF\r\n   CONSTRUCTION = \"C-U2\"\r\n   ROOFPOND = \"RP2\"\r\n   ..\r\n";

// Owns the objects that the engine reaches through its global instance pointers. The pointers are
// set in SetUp and cleared in TearDown, while the members still exist.
struct Dispositivos : ::testing::Test {
  fs::path dir = fs::path(SUITE_TEST_WORK) / "dispositivos";
  std::unique_ptr<LeerBDL> bdl;
  std::unique_ptr<Global2> global;
  std::unique_ptr<ValoresPorDefecto> defectos;
  std::unique_ptr<ListaSchedule> horarios;

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
    LiberaDirectorios();
    // No config.ini is put in this folder, so temporary files land directly in it, where lee looks
    // for wr.txt and rp.txt.
    PonDirectorioPrograma(dir.string() + "/");
    const std::string ruta = (dir / "dispositivos.inp").string();
    // The unnamed stream closes at the end of the statement, so the description is complete on
    // disk before LeerBDL opens it.
    std::ofstream(ruta, std::ios::binary) << kDescripcion;
    bdl = std::make_unique<LeerBDL>(ruta);
    LeerBDL::PonPrincipal(bdl.get());
    global = std::make_unique<Global2>();
    // Two days of hours, the length expected of the radiator's operation series and the length of
    // the series that estanque passes.
    global->numHoras = 48;
    Global2::PonInstancia(global.get());
    defectos = std::make_unique<ValoresPorDefecto>("");
    ValoresPorDefecto::PonInstancia(defectos.get());
    horarios = std::make_unique<ListaSchedule>(bdl.get());
    ListaSchedule::PonInstancia(horarios.get());
  }
  // Clears the instances in the reverse order of SetUp, so that no global pointer outlives its
  // object and reaches the next test.
  void TearDown() override {
    ListaSchedule::PonInstancia(nullptr);
    ValoresPorDefecto::PonInstancia(nullptr);
    Global2::PonInstancia(nullptr);
    LeerBDL::PonPrincipal(nullptr);
    LiberaDirectorios();
    PonDirectorioPrograma("");
  }
  // The quotes are part of an object's name in the description, so they are added here before the
  // lookup. Keys the block leaves out keep their defaults, which is what the tests on WR1 rely on.
  std::unique_ptr<WaterRadiator> radiador(const std::string& nombre) {
    auto r = std::make_unique<WaterRadiator>();
    r->nombre = "\"" + nombre + "\"";
    LeerBDL bloque(*bdl, "WATER-RADIATOR", r->nombre);
    r->Lee(bloque);
    return r;
  }
  // A pond 0.2 m deep, without spray, with the cover series given (covered when 1).
  std::unique_ptr<WaterPondSurface> estanque(std::vector<float> cubierta = std::vector<float>(48, 0.0f),
                                             float wch = 0.0f) {
    // The default series of zeros is not empty, so it describes a cover that exists but is never
    // drawn: the 0.8 solar factor and the 0.1 / 0.04 resistance are still passed. Only an empty
    // series gives a pond without a cover.
    const bool conCubierta = !cubierta.empty();
    return std::make_unique<WaterPondSurface>(0.001f, 0.2f, 1.0f, wch, std::vector<float>(48, 1.0f), cubierta,
                                              conCubierta ? 0.8f : 1.0f, conCubierta ? 0.1f : 0.0f,
                                              conCubierta ? 0.04f : 1.0f, false, 0.9f, "\"RP\"", 20.0f, 3600.0f,
                                              20.0f, 100.0f, std::vector<int>{1});
  }
  // Binary mode keeps the "\r\n" endings that lineas counts. A file that cannot be opened reads as
  // an empty string. Call it once the object writing the trace is gone, so its output is complete.
  std::string lee(const char* nombre) const {
    std::ifstream f(dir / nombre, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // Counts line endings, not pieces of text: a last line without "\r\n" is left out, so "a\r\nb"
  // counts as 1.
  static int lineas(const std::string& s) {
    int n = 0;
    for (size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p + 2)) ++n;
    return n;
  }
};

// ---------------------------------------------------------------------------------
// Evaporative tower settings.

TEST_F(Dispositivos, TowerReadsItsKeysAndWritesItsBlock) {
  // T1 gives only RH-MAX-TOWER and DESIGN-WATER-FLOW; the remaining values in the written block
  // are defaults. Numbers are right-aligned in 15 columns with up to seven significant digits, so
  // spacing changes break the comparison.
  Pdec p;
  p.nombre = "\"T1\"";
  LeerBDL bloque(*bdl, "PDEC", p.nombre);
  p.Lee(bloque);
  // "RH-MAX " is not found inside "RH-MAX-TOWER".
  EXPECT_FLOAT_EQ(p.humedadMaxima, 60.0f);
  EXPECT_FLOAT_EQ(p.humedadMaximaSalida, 90.0f);
  EXPECT_FLOAT_EQ(p.caudalAgua, 0.002f);
  EXPECT_EQ(p.Escribe(),
            "            \"T1\" = PDEC\r\n"
            "                  RH-MAX   =             60\r\n"
            "                  RH-MIN   =             50\r\n"
            "                  RH-MAX-TOWER      =             90\r\n"
            "                  SUPPLY-MAX-TOWER  =             35\r\n"
            "                  SUPPLY-MIN-TOWER  =             12\r\n"
            "                  DESIGN-AIR-FLOW   =      0.4621622\r\n"
            "                  DESIGN-DELTAT     =            4.6\r\n"
            "                  DESIGN-WATER-FLOW =          0.002\r\n"
            "                  ..\r\n");
}

TEST(Pdec, PropertiesByTheirExactName) {
  Pdec p;
  // -1 marks "not written": a name that differs only in its capital letter must leave the caller's
  // variable as it was.
  float v = -1.0f;
  p.DamePropiedad("Caudal agua", &v);
  EXPECT_FLOAT_EQ(v, 0.000851877f);
  v = -1.0f;
  p.DamePropiedad("caudal agua", &v);
  EXPECT_FLOAT_EQ(v, -1.0f);
  p.DameValor("Salto termico", &v);
  EXPECT_FLOAT_EQ(v, 4.6f);
}

// ---------------------------------------------------------------------------------
// Water radiator.

TEST_F(Dispositivos, RadiatorDerivedValuesAtTheDefaults) {
  // WR1 sets only its width, so the expected values below are rebuilt in double from the defaults.
  // Later ones use earlier results (UL feeds the fin efficiency, and both feed the efficiency and
  // evacuation factors), so one wrong coefficient makes several checks fail.
  auto r = radiador("WR1");
  const double t3s = 293.15 * 293.15 * 293.15 * 2.2712e-7;
  EXPECT_NEAR(r->velocidad, 0.231 / (3135.309468692 * 0.01 * 0.01 * 0.25), 1e-5);
  EXPECT_NEAR(r->hw, 3.8 * 2.0 + 5.7, 1e-5);
  EXPECT_NEAR(r->hr, t3s * 0.9 * (0.14 + 0.32 + 0.54), 1e-4);
  EXPECT_NEAR(r->hs, t3s * 0.9 * 0.32, 1e-4);
  // One side loses heat straight through hr + hw. The other has the same film in series with a
  // resistance of 0.02 / 0.04 = 0.5.
  const double ul = r->hr + r->hw + 1.0 / (1.0 / (r->hw + r->hr) + 0.02 / 0.04);
  EXPECT_NEAR(r->UL, ul, 1e-4);
  // The fin is half the gap between pipes: (0.2 - 0.012) / 2 = 0.094.
  const double X = std::sqrt(ul / (30.0 * 0.02)) * (0.2 - 0.012) / 2.0;
  EXPECT_NEAR(r->eficienciaAleta, std::tanh(X) / X, 1e-5);
  const double re = r->velocidad * 0.01 / 0.95e-6;
  // The Reynolds number is about 31000, beyond what a float holds to a small absolute error, so
  // this tolerance and the one for hf scale with the value.
  EXPECT_NEAR(r->reynolds, re, re * 1e-5);
  const double hf = 0.023 * std::pow(re, 0.8) * std::pow(6.5, 0.333) * 0.604 / 0.01;
  EXPECT_NEAR(r->hf, hf, hf * 1e-4);
  const double fp = (1.0 / ul) / (0.2 * (1.0 / (ul * (0.012 + 0.188 * r->eficienciaAleta)) + 0.03 +
                                         std::log(1.2) / (2.0 * M_PI * 30.0) + 1.0 / (M_PI * 0.01 * hf)));
  EXPECT_NEAR(r->factorEficiencia, fp, 1e-4);
  // a is the area, 15 * 0.2 * 10 = 30, and c is the heat capacity flow of the water, about 967.
  const double a = 15 * 0.2 * 10.0, c = 0.231 * 4186.0;
  EXPECT_NEAR(r->factorEvacuacion, c / (a * ul) * (1.0 - std::exp(-a * fp * ul / c)), 1e-4);
  // The "Night" schedule of the description, hour by hour.
  ASSERT_EQ(r->funcionamiento.size(), 48u);
  // DNOCHE lists eight ones and then a zero, so index 7 is the last hour in operation and index 8
  // the first one off.
  EXPECT_FLOAT_EQ(r->funcionamiento[7], 1.0f);
  EXPECT_FLOAT_EQ(r->funcionamiento[8], 0.0f);
}

TEST_F(Dispositivos, RadiatorLawsAtTheirEdges) {
  // With a = 0 the evacuation formula would be 0 / 0, so a radiator without length must give 1
  // instead.
  EXPECT_FLOAT_EQ(radiador("WR0")->factorEvacuacion, 1.0f);  // no length
  auto v = radiador("WRV");
  EXPECT_NEAR(v->hw, 7.3 * std::pow(4.01, 0.8), 1e-4);
  EXPECT_FLOAT_EQ(v->diametroExterior, 0.014f);
  // The linear wind law still holds at exactly 4: 3.8 * 4 + 5.7 = 20.9. Just above, at 4.01, the
  // power law takes over and gives about 22.2, so the boundary belongs to the linear side.
  v->velocidadViento = 4.0f;
  EXPECT_FLOAT_EQ(v->CalculaConveccionViento(), 20.9f);
}

TEST_F(Dispositivos, RadiatorStepAndTrace) {
  auto r = radiador("WR1");
  r->temperaturaEntrada = 15.0f;
  r->PasoHorario(15.0f, 15.0f);  // water, air and sky at one temperature: nothing removed
  EXPECT_FLOAT_EQ(r->calor, 0.0f);
  EXPECT_FLOAT_EQ(r->temperaturaSalida, 15.0f);
  r->temperaturaEntrada = 20.0f;
  r->PasoHorario(15.0f, 0.0f);
  // Water against air loses through UL, and air against sky through the radiative part. hs already
  // contains the factor 0.32, so dividing by it takes that factor out. The sum is multiplied by
  // the area of 30 and the evacuation factor.
  const double q = ((20.0 - 15.0) * r->UL + (15.0 - 0.0) * r->hs / 0.32) * 15 * 0.2 * 10.0 * r->factorEvacuacion;
  EXPECT_NEAR(r->calor, q, q * 1e-5);
  EXPECT_NEAR(r->temperaturaSalida, 20.0 - q / (0.231 * 4186.0), 1e-4);
  // These bring the total to four steps, which leave two lines in the trace. The radiator is then
  // destroyed so that wr.txt is complete when read.
  r->PasoHorario(15.0f, 0.0f);
  r->PasoHorario(15.0f, 0.0f);
  r.reset();
  const std::string t = lee("wr.txt");
  EXPECT_EQ(t.substr(0, t.find("\r\n") + 2), "Text\t Tcielo\t Tin\t Tout \r\n");
  EXPECT_EQ(lineas(t), 3);  // the header and every second step
  EXPECT_NE(t.find("\r\n15.00\t 0.00\t 20.00\t "), std::string::npos);
}

TEST_F(Dispositivos, RadiatorNeedsItsWidthAndTheNightSchedule) {
  EXPECT_TERMINA(radiador("SINANCHO"), 3, "WATER-RADIATOR mal definido: \"SINANCHO\"");
  // WR1 is otherwise well defined, so with the schedule list removed the only thing left to fail
  // is the lookup of "Night".
  ListaSchedule::PonInstancia(nullptr);
  EXPECT_TERMINA(radiador("WR1"), 3, "No se encuentra: \"Night\"");
}

// ---------------------------------------------------------------------------------
// Roof pond.

TEST_F(Dispositivos, PondSaturationPressureAndSolarShares) {
  // Hyland–Wexler over water and over ice, with the pond's own 273 K offset.
  EXPECT_NEAR(WaterPondSurface::PresionSaturacion(20.0f), CorrienteAire::psat(19.85f), 0.05f);
  // -10 + 273 = 263 K, which is -10.15 °C with the usual 273.15 offset. This point uses the ice
  // branch.
  EXPECT_NEAR(WaterPondSurface::PresionSaturacion(-10.0f), CorrienteAire::psat(-10.15f), 0.01f);
  EXPECT_NEAR(WaterPondSurface::PresionSaturacion(20.0f), 2317.4f, 1.0f);

  std::vector<float> cubierta(48, 0.0f);
  // Only hour 5 is covered, so hours 4 and 5 of the same pond can be compared.
  cubierta[5] = 1.0f;
  auto p = estanque(cubierta);
  const float l = std::log(0.2f);
  EXPECT_NEAR(p->DirectaAbsorbida(0.0f), (-0.0966f * l - 0.714f) + (0.144f * l + 1.0503f) + (0.0322f * l + 0.2394f),
              1e-6f);
  // A quadratic in the depth: 0.04 is 0.2 squared, and the result is about 0.468. The fraction
  // that reaches the roof in an open hour is that times the cover's 0.8, about 0.375.
  EXPECT_NEAR(p->DifusaTransmitida(), 0.1074f * 0.04f - 0.305f * 0.2f + 0.5252f, 1e-6f);
  EXPECT_NEAR(p->SolarDirectaFondo(4, 0.5f), p->DirectaTransmitida(0.5f) * 0.8f, 1e-6f);
  EXPECT_NEAR(p->DameFactorDifusa(4), p->DifusaTransmitida() * 0.8f, 1e-6f);
  // A covered hour lets no sun through, neither into the water nor to the roof.
  EXPECT_FLOAT_EQ(p->SolarDirectaFondo(5, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(p->SolarDifusaFondo(5), 0.0f);
  float t = 0.0f;
  // The sun passed here is not zero, so a cover that let it in would warm the water above 20.
  p->PasoHorario(5, 5, &t, 20.0f, 20.0f, 20.0f, 100.0f, 1.0f, 0.0f, 10.0f, 5.0f, 0.5f, 200.0f, 600.0f, 0.0f, 0.0f);
  EXPECT_NEAR(t, 20.0f, 1e-4f);  // water at the outdoor temperature in saturated air, no sun
  // The three pairs cover the lower limit of 100, a value between the limits and the upper limit
  // of 500.
  EXPECT_FLOAT_EQ(WaterPondSurface::CoeficienteConveccion(24.0f, 24.05f), 100.0f);
  EXPECT_NEAR(WaterPondSurface::CoeficienteConveccion(30.0f, 22.0f), 434.4f, 0.01f);
  EXPECT_FLOAT_EQ(WaterPondSurface::CoeficienteConveccion(100.0f, 0.0f), 500.0f);
}

TEST_F(Dispositivos, PondWaterIsBoundedToTenAndFiftyDegrees) {
  struct Caso {
    float calor, esperado;
  } casos[] = {{50000.0f, 50.0f}, {-50000.0f, 10.0f}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.calor);
    // A new pond for each case, so that the 50 degrees reached by the first is not the starting
    // point of the second.
    auto p = estanque();
    float t = 0.0f;
    p->PasoHorario(0, 0, &t, 20.0f, 20.0f, 20.0f, 100.0f, 1.0f, c.calor, 10.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                   0.0f);
    EXPECT_FLOAT_EQ(t, c.esperado);
    // The stored temperature must be bounded too, because the following step starts from it.
    EXPECT_FLOAT_EQ(p->temperaturas[0], c.esperado);
  }
}

TEST_F(Dispositivos, PondLosesBySprayOnlyWhenSprayed) {
  auto seco = estanque();
  // The 0.5 is the only difference from the dry pond, so the two losses differ by the spray term
  // alone.
  auto rociado = estanque(std::vector<float>(48, 0.0f), 0.5f);
  // Water at 25 °C under outdoor air at 20 °C and 50 %, wet bulb 14 °C.
  const float psw = WaterPondSurface::PresionSaturacion(25.0f), pso = WaterPondSurface::PresionSaturacion(20.0f);
  // Evaporation follows the difference between saturation at the water's 25 °C and half of
  // saturation at the air's 20 °C. Dividing E by the same 2501000 below turns the heat back into
  // the mass of water booked.
  const float E = (psw - 0.5f * pso) * 0.00938f * 2501000.0f / (293.0f * 461.89f);
  EXPECT_NEAR(seco->PerdidasAgua(3, 25.0f, 20.0f, 14.0f, 50.0f, 1.0f, true), -E, 1e-3f);
  EXPECT_NEAR(seco->aguaEvaporada, E / 2501000.0f, 1e-9f);
  const float conRociado = rociado->PerdidasAgua(3, 25.0f, 20.0f, 14.0f, 50.0f, 1.0f, false);
  const float h = 1.0f, r = 0.001f;
  const float eficacia =
      1.0f - std::exp(-0.73f * std::sqrt(h) * (0.2562f * std::sqrt(std::sqrt(1.0f + h * 9.81f * 0.5f) * r) + 0.0717f) /
                      (r * r));
  // Spraying moves 0.5 * 0.2 = 0.1 m of water an hour and can cool it at most to the wet bulb, 25
  // - 14 = 11 degrees. That limit is about 1277 W/m2, reduced by the efficacy.
  EXPECT_NEAR(conRociado, -E - eficacia * 0.5f * 0.2f / 3600.0f * 1000.0f * 4180.0f * 11.0f, 0.01f);
  EXPECT_FLOAT_EQ(rociado->aguaEvaporada, 0.0f);  // an untraced step books no water
}

TEST_F(Dispositivos, PondCoverBalance) {
  std::vector<float> cubierta(48, 1.0f);
  auto p = estanque(cubierta);
  float teq = 0.0f, u = 0.0f;
  // The equivalent temperature weighs air and sky by their films: (10 * 20 + 5 * 5) / 15 = 15. The
  // cover's resistance of 2.5 in series with the films leaves u at about 0.39.
  p->BalanceCubierta(0, 10.0f, 5.0f, 20.0f, 5.0f, &teq, &u);
  EXPECT_FLOAT_EQ(teq, 15.0f);
  EXPECT_NEAR(u, 1.0f / (0.1f / 0.04f + 1.0f / 15.0f), 1e-5f);
  // With an air gap under the cover, HRINT radiates across the gap.
  p->aireBajoCubierta = true;
  p->BalanceCubierta(0, 10.0f, 5.0f, 20.0f, 5.0f, &teq, &u);
  // l joins both outdoor films (10 + 5), k is the cover's 0.04 / 0.1 and s the two in series. The
  // gap raises u from about 0.39 to about 13.7, because the inner film of 10 and the radiation H
  // no longer pass through the cover.
  const float H = 5.7f, l = 15.0f, k = 0.4f, s = l * k / (l + k);
  const float v = 10.0f + H - H * H / (10.0f + H + s);
  EXPECT_NEAR(u, v, 1e-4f);
  EXPECT_NEAR(teq, (200.0f + (200.0f + 225.0f * k / (l + k)) * H / (s + 10.0f + H)) / v, 1e-4f);
  // Uncovered hours see the outdoor films alone.
  auto abierto = estanque();
  abierto->BalanceCubierta(0, 10.0f, 5.0f, 20.0f, 5.0f, &teq, &u);
  EXPECT_FLOAT_EQ(u, 15.0f);
}

TEST_F(Dispositivos, PondTraceHasALineEverySecondStep) {
  {
    // The inner block destroys the pond before rp.txt is read, so the trace is complete.
    auto p = estanque();
    float t = 0.0f;
    for (int paso = 0; paso < 5; ++paso)
      p->PasoHorario(paso, paso, &t, 20.0f, 10.0f, 14.0f, 50.0f, 1.0f, 0.0f, 10.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.1f,
                     18.0f);
    // Each step starts from the water the previous one left.
    EXPECT_LT(p->temperaturas[4], p->temperaturas[0]);
  }
  const std::string t = lee("rp.txt");
  EXPECT_EQ(t.substr(0, t.find("\r\n") + 2), "Text\t Tradext\t Twetbulb\t Tin\t Twater\t \r\n");
  // Five steps leave the header and two lines: steps two and four are written, and the odd fifth
  // leaves nothing.
  EXPECT_EQ(lineas(t), 3);
  EXPECT_NE(t.find("\r\n20.00\t 10.00\t 14.00\t 18.00\t "), std::string::npos);
}

TEST_F(Dispositivos, RoofsCreateTheirPonds) {
  Muro1D::RegistroMuro r;
  r.areas = {10.0f, 10.0f};
  r.codigos = {0, -1};
  // The pond stores return spaces as positions in this list, so CP-NEXT-TO = ( "S2", "S3" )
  // becomes {1, 2}. RP2 names none and gets the single entry -1.
  r.espacios = {"\"S1\"", "\"S2\"", "\"S3\""};
  r.nombre = "\"TECHO1\"";
  {
    Muro1D techo(r);
    ASSERT_NE(techo.estanque, nullptr);
    EXPECT_FLOAT_EQ(techo.estanque->profundidad, 0.2f);
    EXPECT_EQ(techo.estanque->espaciosRetorno, (std::vector<int>{1, 2}));
    EXPECT_FALSE(techo.estanque->tieneRadiador);
  }
  r.nombre = "\"TECHO2\"";
  Muro1D techo(r);
  ASSERT_NE(techo.estanque, nullptr);
  ASSERT_TRUE(techo.estanque->tieneRadiador);
  EXPECT_EQ(techo.estanque->espaciosRetorno, (std::vector<int>{-1}));
  EXPECT_FLOAT_EQ(techo.estanque->radiador->ancho, 2.0f);
  // No step has been run, so the file comes from creating the roof with its pond and radiator, not
  // from a traced step.
  EXPECT_TRUE(fs::exists(dir / "wr.txt"));
}

TEST_F(Dispositivos, PondFailures) {
  // A depth of zero is refused, and the message names the pond. The next case has a valid depth,
  // so it gets as far as looking up a radiator that the description does not contain.
  EXPECT_TERMINA(WaterPondSurface(0.0f, 0.0f, 0.0f, 0.0f, {}, {}, 1.0f, 0.0f, 1.0f, false, 0.9f, "\"RP\"", 20.0f,
                                  3600.0f, 20.0f, 100.0f, {-1}),
                 3, "ROOFPOND mal definido: \"RP\"");
  EXPECT_TERMINA(WaterPondSurface(0.0f, 0.2f, 0.0f, 0.0f, {}, {}, 1.0f, 0.0f, 1.0f, false, 0.9f, "\"RP\"", 20.0f,
                                  3600.0f, 20.0f, 100.0f, {-1}, "\"NINGUNO\""),
                 3, "No se encuentra: \"NINGUNO\"");
}

}  // namespace

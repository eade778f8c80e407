/*
 * Builds Trombe walls (a wall, an air channel and a glazing) from a text description written to
 * disk, and checks them against values worked out by hand. The fixture writes kDescripcion, has
 * LeerBDL parse it and installs the global objects; crea then makes a wall from one block by name.
 * Tests that step through the hours call PreparaExcitacion first, which takes the outside series
 * from the fixture's provider, and then CalculaCamaraHora, which leaves the wall's temperatures as
 * the starting point of the next call. The remaining tests call one formula or check directly on a
 * new wall.
 */
#include "engine/MuroTrombe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/Directorios.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/VidrioSimple.h"
#include "TerminaMotor.h"

using namespace motor;

namespace {

// One block: the quoted name, the type, the key lines as given and a closing line with two dots.
// claves must end with its own line break, or the dots would land on the last key's line.
std::string bloque(const std::string& tipo, const std::string& nombre, const std::string& claves) {
  return "\"" + nombre + "\" = " + tipo + "\r\n" + claves + "   ..\r\n";
}
std::string trombe(const std::string& nombre, const std::string& claves) {
  return bloque("TROMBE-WALL", nombre, claves);
}

// The walls differ by a few keys, so a result can be tied to one of them. Those used by
// MissingBlocksAndKeysStopTheRun lack one key, in the wall or in a block it points to, or name a
// block that is not here (V9, C-NOHAY). Adding such a key or block would break that test.
const std::string kDescripcion =
    bloque("MATERIAL", "HORMIGON",
           "   TYPE = PROPERTIES\r\n   THICKNESS = 0.3\r\n   CONDUCTIVITY = 1.5\r\n   DENSITY = 2300\r\n"
           "   SPECIFIC-HEAT = 1000\r\n") +
    bloque("LAYERS", "CAPAS-T", "   MATERIAL = ( \"HORMIGON\" )\r\n   THICKNESS = ( 0.25 )\r\n") +
    bloque("LAYERS", "CAPAS-SIN", "   THICKNESS = ( 0.25 )\r\n") +
    bloque("CONSTRUCTION", "C-T", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-T\"\r\n") +
    bloque("CONSTRUCTION", "C-SINMAT", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-SIN\"\r\n") +
    bloque("CONSTRUCTION", "C-U2", "   TYPE = U-VALUE\r\n   U-VALUE = 2.0\r\n") +
    bloque("CONSTRUCTION", "C-SINTIPO", "   U-VALUE = 2.0\r\n") +
    bloque("GLASS-TYPE", "V1", "   SHADING-COEF = 0.95\r\n   GLASS-CONDUCTANCE = 5.0\r\n") +
    bloque("GLASS-TYPE", "V2",
           "   SHADING-COEF = 0.9\r\n   SHADING-COEF-SUMMER = 0.5\r\n   GLASS-CONDUCTANCE = 3.0\r\n") +
    bloque("GLASS-TYPE", "V-SINSC", "   GLASS-CONDUCTANCE = 3.0\r\n") +
    bloque("GLASS-TYPE", "V-SINC", "   SHADING-COEF = 0.9\r\n") +
    trombe("T-U2",
           "   CONSTRUCTION = \"C-U2\"\r\n   GLASS-TYPE = \"V1\"\r\n   AIR-FLOW-RATE = 360\r\n"
           "   TYPE-TROMBE = OUT-IN\r\n   COEFF = ( 0.9, 0.8, 1.1, 1.2 )\r\n   ABSORPTANCE = 0.8\r\n") +
    trombe("T-DEF", "   CONSTRUCTION = \"C-U2\"\r\n   GLASS-TYPE = \"V2\"\r\n") +
    trombe("T-SIDE", "   CONSTRUCTION = \"C-U2\"\r\n   GLASS-TYPE = \"V1\"\r\n   TYPE-TROMBE = SIDE\r\n") +
    trombe("T-CAPAS", "   CONSTRUCTION = \"C-T\"\r\n   GLASS-TYPE = \"V1\"\r\n") +
    trombe("T-ININ", "   CONSTRUCTION = \"C-U2\"\r\n   GLASS-TYPE = \"V1\"\r\n   TYPE-TROMBE = IN-IN\r\n"
                     "   AIR-FLOW-RATE = 360\r\n") +
    trombe("T-INOUT", "   CONSTRUCTION = \"C-U2\"\r\n   GLASS-TYPE = \"V1\"\r\n   TYPE-TROMBE = IN-OUT\r\n"
                      "   AIR-FLOW-RATE = 360\r\n") +
    trombe("T-OUTOUT", "   CONSTRUCTION = \"C-U2\"\r\n   GLASS-TYPE = \"V1\"\r\n   TYPE-TROMBE = OUT-OUT\r\n"
                       "   AIR-FLOW-RATE = 360\r\n") +
    trombe("T-SINVIDRIO", "   CONSTRUCTION = \"C-U2\"\r\n") +
    trombe("T-VIDRIONOHAY", "   CONSTRUCTION = \"C-U2\"\r\n   GLASS-TYPE = \"V9\"\r\n") +
    trombe("T-SINSC", "   CONSTRUCTION = \"C-U2\"\r\n   GLASS-TYPE = \"V-SINSC\"\r\n") +
    trombe("T-SINC", "   CONSTRUCTION = \"C-U2\"\r\n   GLASS-TYPE = \"V-SINC\"\r\n") +
    trombe("T-SINCONS", "   GLASS-TYPE = \"V1\"\r\n") +
    trombe("T-CONSNOHAY", "   CONSTRUCTION = \"C-NOHAY\"\r\n   GLASS-TYPE = \"V1\"\r\n") +
    trombe("T-SINTIPO", "   CONSTRUCTION = \"C-SINTIPO\"\r\n   GLASS-TYPE = \"V1\"\r\n") +
    trombe("T-SINMAT", "   CONSTRUCTION = \"C-SINMAT\"\r\n   GLASS-TYPE = \"V1\"\r\n");

// Two days, so that hour 30 falls on the second day without being the last hour.
// HistoryAdvancesOncePerHour needs this to tell a warm-up restart from the end of the year.
constexpr int kHoras = 48;

struct Trombe : ::testing::Test {
  std::filesystem::path dir = std::filesystem::path(SUITE_TEST_WORK) / "trombe";
  std::unique_ptr<LeerBDL> bdl;
  std::unique_ptr<Global2> global;
  std::unique_ptr<ValoresPorDefecto> defectos;
  // The outside surface seen by every wall: a value per surface, one shared buffer.
  std::vector<float> directa = std::vector<float>(kHoras, 0.0f), difusa = directa, angulo = directa,
                     aire = directa, radiante = directa;
  // Counts the provider's calls, to show that a wall asks for its series once.
  int llamadas = 0;

  void SetUp() override {
    std::filesystem::create_directories(dir);
    LiberaDirectorios();
    PonDirectorioPrograma(dir.string() + "/");
    const std::string ruta = (dir / "trombe.inp").string();
    // The temporary stream closes at the end of this statement, so the file is complete before
    // LeerBDL reads it. Binary mode keeps the line ends as written.
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << kDescripcion;
    bdl = std::make_unique<LeerBDL>(ruta);
    LeerBDL::PonPrincipal(bdl.get());
    global = std::make_unique<Global2>();
    // The wall's hourly vectors take this length, so it has to be set before crea.
    global->numHoras = kHoras;
    global->numEspacios = 1;
    Global2::PonInstancia(global.get());
    defectos = std::make_unique<ValoresPorDefecto>("");
    ValoresPorDefecto::PonInstancia(defectos.get());
    entorno::reinicia();
    // Hands out pointers into the fixture's vectors, whatever the surface number. A test may
    // change the values with an assign of the same size, which keeps the storage. The lambda holds
    // this and must not be called once the fixture is gone.
    entorno::ponProveedorSuperficies([this](int) {
      ++llamadas;
      return entorno::SeriesExterior{directa.data(), difusa.data(), angulo.data(), aire.data(),
                                     radiante.data(), nullptr,      nullptr,       nullptr};
    });
  }
  void TearDown() override {
    // The globals are cleared here while the objects they refer to still exist; the unique_ptr
    // members free them only when the fixture is destroyed. Walls are locals of the test body and
    // are gone by now.
    entorno::reinicia();
    ValoresPorDefecto::PonInstancia(nullptr);
    Global2::PonInstancia(nullptr);
    LeerBDL::PonPrincipal(nullptr);
    LiberaDirectorios();
    PonDirectorioPrograma("");
  }
  // Outside surface 0 on the channel side, space 0 on the zone side, 10 m².
  std::unique_ptr<MuroTrombe> crea(const std::string& nombre, float area = 10.0f) {
    MuroTrombe::RegistroTrombe r;
    r.numero = 1;
    // The name is looked up with its quotes, as bloque writes it.
    r.nombre = "\"" + nombre + "\"";
    r.areas = {area, area};
    // A space is coded as minus its index minus one, which keeps space 0 apart from surface 0.
    r.codigos = {0, -1};
    return std::make_unique<MuroTrombe>(r);
  }
};

}  // namespace

TEST_F(Trombe, KeysOfTheWallAndItsGlazing) {
  auto t = crea("T-U2");
  EXPECT_EQ(t->clase, "trombe_wall");
  EXPECT_EQ(t->tieneCamara, 1);
  EXPECT_EQ(t->FraccionApertura().size(), size_t(kHoras));
  EXPECT_EQ(t->TemperaturaSalida().size(), size_t(kHoras));
  // The type codes checked in this test are 0 for SIDE and for a missing key, 1 for IN-OUT, 2 for
  // OUT-IN and 3 for OUT-OUT.
  EXPECT_EQ(t->tipoTrombe, 2);
  // 360 / 3600 * 1.2 = 0.12: the key is a volume per hour, the member a mass per second.
  EXPECT_FLOAT_EQ(t->caudalMasico, 0.12f);
  EXPECT_FLOAT_EQ(t->absortanciaA, 0.8f);
  // The block gives no emissivity for either face, so both show the default.
  EXPECT_FLOAT_EQ(t->emisividadA, 0.9f);
  EXPECT_FLOAT_EQ(t->emisividadB, 0.9f);
  EXPECT_FLOAT_EQ(t->vidrio->multiplicadores[0], 0.9f);
  EXPECT_FLOAT_EQ(t->vidrio->multiplicadores[3], 1.2f);
  EXPECT_FLOAT_EQ(t->vidrio->scVerano, 0.95f);  // no SHADING-COEF-SUMMER: SHADING-COEF
  EXPECT_FLOAT_EQ(t->vidrio->conductancia, 5.0f);
  // A vertical wall's glazing takes the vertical inside film.
  EXPECT_NEAR(t->vidrio->resistenciaVidrio, 1.0f / 5.0f - 1.0f / 24.63f - 1.0f / 7.7f, 1e-6);
  // A U-VALUE construction becomes a single term without storage: X = Z = -U, Y = U and D = 1,
  // with no mass.
  EXPECT_EQ(t->numeroTerminos, 1);
  EXPECT_FLOAT_EQ(t->X[0], -2.0f);
  EXPECT_FLOAT_EQ(t->Y[0], 2.0f);
  EXPECT_FLOAT_EQ(t->Z[0], -2.0f);
  EXPECT_FLOAT_EQ(t->D[0], 1.0f);
  // Starts at -1 so that a 0 can only come from the call.
  float masa = -1.0f;
  t->DameMasaSuperficial(&masa);
  EXPECT_FLOAT_EQ(masa, 0.0f);

  auto d = crea("T-DEF");
  EXPECT_EQ(d->tipoTrombe, 0);
  EXPECT_FLOAT_EQ(d->caudalMasico, 0.0f);
  EXPECT_FLOAT_EQ(d->vidrio->scVerano, 0.5f);
  for (float c : d->vidrio->multiplicadores) EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_EQ(crea("T-SIDE")->tipoTrombe, 0);
  EXPECT_EQ(crea("T-INOUT")->tipoTrombe, 1);
  EXPECT_EQ(crea("T-OUTOUT")->tipoTrombe, 3);

  // Layers: THICKNESS overrides; the series keep their roles whatever the method.
  auto c = crea("T-CAPAS");
  // U = 1.5 / 0.25 = 6 and the mass is 2300 * 0.25 = 575. With the material's own 0.3 they would
  // be 5 and 690.
  EXPECT_FLOAT_EQ(c->espesor[0], 0.25f);
  EXPECT_NEAR(c->U, 6.0f, 1e-5);
  EXPECT_NEAR(c->masa, 575.0f, 1e-3);
  ASSERT_GT(c->numeroTerminos, 1);
  const int n = c->numeroTerminos;
  // In steady state the series must reduce to sum(Y) / sum(D) = U, here within 0.2 %. The sums
  // stop at n, the number of terms in use.
  EXPECT_NEAR(std::accumulate(c->Y.begin(), c->Y.begin() + n, 0.0f) /
                  std::accumulate(c->D.begin(), c->D.begin() + n, 0.0f),
              6.0f, 6.0f * 2e-3);
  // Set before crea, so that the next walls are built under method 1. The wall c keeps the series
  // it already has and serves as the reference.
  entorno::ponMetodo(1);
  auto directo = crea("T-CAPAS");
  EXPECT_EQ(directo->resolucion, "FINITE-DIFFERENCES");
  EXPECT_FLOAT_EQ(directo->Y[0], c->Y[0]);
  EXPECT_FLOAT_EQ(directo->Z[0], c->Z[0]);
  EXPECT_FLOAT_EQ(crea("T-U2")->Y[0], 2.0f);
}

// With one defect per wall, the message shows which check stopped it. A dangling reference is
// reported by the missing block's name, but a bad CONSTRUCTION by the wall's: C-SINTIPO has a
// U-VALUE and no TYPE, and C-SINMAT leads to a LAYERS block without MATERIAL.
TEST_F(Trombe, MissingBlocksAndKeysStopTheRun) {
  EXPECT_TERMINA(crea("T-NOHAY"), 3, "No se encuentra el muro: \"T-NOHAY\"");
  EXPECT_TERMINA(crea("T-SINVIDRIO"), 3, "Muro Trombe mal definido, falta clave GLASS-TYPE");
  EXPECT_TERMINA(crea("T-VIDRIONOHAY"), 3, "No se encuentra: \"V9\"");
  EXPECT_TERMINA(crea("T-SINSC"), 3, "GLASS-TYPE mal definido falta SHADING-COEF");
  EXPECT_TERMINA(crea("T-SINC"), 3, "GLASS-TYPE mal definido falta GLASS-CONDUCTANCE");
  EXPECT_TERMINA(crea("T-SINCONS"), 3, "MURO TROMBE mal definido falta CONSTRUCTION");
  EXPECT_TERMINA(crea("T-CONSNOHAY"), 3, "No se encuentra: \"C-NOHAY\"");
  EXPECT_TERMINA(crea("T-SINTIPO"), 3, "CONSTRUCTION mal definido: \"T-SINTIPO\"");
  EXPECT_TERMINA(crea("T-SINMAT"), 3, "CONSTRUCTION mal definido: \"T-SINMAT\"");
}

TEST_F(Trombe, RadiationAndChannelAirFormulas) {
  auto t = crea("T-U2");
  t->RadiacionMuro(400.0f, 100.0f, 30.0f);
  // The same angle as in the call above, so that tb is the transmittance that applies to its beam.
  t->vidrio->PonAnguloIncidencia(30.0f);
  const float tb = t->vidrio->DameTransmitanciaDirecta(), td = t->vidrio->DameTransmitanciaDifusa();
  // The wall reflects rw = 1 - 0.8 = 0.2 and the glazing reflects rg back at it. The bounces
  // between them add up as 1 + rw rg + (rw rg)² + ..., whose sum is u.
  const float rw = 0.2f, rg = std::max(0.0f, 1.0f - t->vidrio->absInterior - td), u = 1.0f / (1.0f - rw * rg);
  // The beam's first arrival counts whole and u scales what follows. As 1 + u rw rg = u, the
  // result equals u (tb * 400 + td * 100), and the reflected part below is rw times that.
  EXPECT_NEAR(t->radiacionMuro, tb * 400 + u * (rw * rg * tb * 400 + td * 100), 1e-3);
  EXPECT_NEAR(t->radiacionReflejada, rw * u * (tb * 400 + td * 100), 1e-3);
  EXPECT_FLOAT_EQ(t->radiacionZona, 0.0f);

  float to = 0.0f, ta = 0.0f;
  t->TemperaturasCamara(0.0f, 5.0f, 30.0f, 40.0f, &to, &ta);  // no flow
  EXPECT_FLOAT_EQ(to, 35.0f);
  EXPECT_FLOAT_EQ(ta, 35.0f);
  // Half of the inlet's 5 °C survives to the outlet: 0.5 * 5 + 0.5 * 35 = 20. The channel air is
  // the mean of inlet and outlet, (5 + 20) / 2 = 12.5.
  t->TemperaturasCamara(0.5f, 5.0f, 30.0f, 40.0f, &to, &ta);
  EXPECT_FLOAT_EQ(to, 0.5f * 5.0f + 0.5f * 35.0f);
  EXPECT_FLOAT_EQ(ta, (5.0f + to) / 2.0f);
}

TEST_F(Trombe, SteadyHoursMatchTheThermalNetwork) {
  // No sun, outside at 0 °C, the zone at 20 °C, closed vents: the hourly step settles
  // on the network of wall, channel air and glazing.
  auto t = crea("T-DEF");
  t->PreparaExcitacion(0);
  float salida = 0.0f;
  for (int h = 0; h < kHoras; ++h) t->CalculaCamaraHora(h, &salida, 20.0f);
  // The reference is solved here in double, apart from the engine. Go and Gi are the conductances
  // on the two sides of the glazing, and Gi = hc + hr = 7.7.
  const double U = 2.0, hc = 2.0, hr = 5.7, h2 = 7.7, Go = 24.63, Gi = 7.7;
  const double R = t->vidrio->resistenciaVidrio, den = Go * Gi * R + Go + Gi;
  double T1 = 10, T2 = 15, Tg = 5, Ta = 7;
  // The starting guesses do not matter: each temperature is a weighted mean of the others and of
  // the 0 and 20 °C boundaries, so the loop converges to one solution.
  for (int k = 0; k < 20000; ++k) {
    // (U + h1) T1 = U T2 + hc Ta + hr Tg; (U + h2) T2 = U T1 + h2 Tz
    T1 = (U * T2 + hc * Ta + hr * Tg) / (U + hc + hr);
    T2 = (U * T1 + h2 * 20.0) / (U + h2);
    // Heat gained from air and wall equals the loss outwards through R and the outer film, Go / (1
    // + Go R). The outside temperature would add a term, but it is 0.
    Tg = (hc * Ta + hr * T1) * (1 + Go * R) / den;
    Ta = (Tg + T1) / 2;
  }
  EXPECT_NEAR(t->t1Camara, T1, 0.02);
  EXPECT_NEAR(t->t2Camara, T2, 0.02);
  EXPECT_NEAR(t->tVidrio, Tg, 0.02);
  EXPECT_NEAR(salida, Ta, 0.02);  // no flow: To = (Tg + T1) / 2
  EXPECT_FLOAT_EQ(salida, (t->tVidrio + t->t1Camara) / 2.0f);
  EXPECT_FLOAT_EQ(t->TemperaturaSalida()[kHoras - 1], salida);
  // The zone-side flux is the one-term conduction, and the zone film balance holds.
  EXPECT_NEAR(t->flujo[0][kHoras - 1], U * (T1 - T2), 0.05);
  // The zone is warmer than the wall face, so this flux is negative: heat leaves the zone.
  EXPECT_NEAR(t->flujo[0][kHoras - 1], h2 * (t->t2Camara - 20.0f), 1e-3);
  EXPECT_LE(t->pasadasCamara, 10);
}

TEST_F(Trombe, ChannelIterationStopsAfterTenPasses) {
  auto t = crea("T-DEF");
  t->PreparaExcitacion(0);
  // Far from its balance the wall moves by more than 0.01 at every pass of the hour.
  t->t1Camara = t->t2Camara = 500.0f;
  float salida = 0.0f;
  t->CalculaCamaraHora(0, &salida, 20.0f);
  // Ten passes is the cap: the hour returns with the temperatures of the last pass even though
  // they have not settled.
  EXPECT_EQ(t->pasadasCamara, 10);
  const float t1 = t->t1Camara;
  t->CalculaCamaraHora(0, &salida, 20.0f);  // a later pass of the hour starts from there
  EXPECT_LT(std::fabs(t->t1Camara - t1), std::fabs(t1 - 500.0f));
}

TEST_F(Trombe, ZoneFluxAddsTheChannelAirOnlyWhenItEntersTheZone) {
  struct Caso {
    const char* nombre;
    float area;
    bool conAire;
  };
  // The name reads inlet-outlet, so only IN-IN and OUT-IN blow into the zone.
  const Caso casos[] = {{"T-ININ", 10, true},    {"T-U2", 10, true},     {"T-INOUT", 10, false},
                        {"T-OUTOUT", 10, false}, {"T-ININ", 0, false}};
  for (const Caso& c : casos) {
    auto t = crea(c.nombre, c.area);
    // No hour is run, so the inputs are set by hand. The flux is taken from series 1, the one
    // AplicaRespuestaZona writes, and not from series 0.
    t->flujo[1][5] = 5.0f;
    t->flujoPuentes[1].assign(kHoras, 0.0f);  // held only once a bridge conducts
    t->flujoPuentes[1][5] = 1.0f;
    t->FraccionApertura()[5] = 0.5f;
    float f = 0.0f;
    t->DameFlujoCamara(5, &f, 30.0f, 20.0f);
    // Conduction and bridge give 5 + 1 = 6. The air adds 0.12 * 0.5 * 1017 * (30 - 20) / 10 =
    // 61.02 per m², so 67.02 in all. With area 0 there is nothing to divide by and the air term is
    // left out.
    const float aire = c.conAire ? 0.12f * 0.5f * 1017.0f * 10.0f / c.area : 0.0f;
    EXPECT_NEAR(f, 6.0f + aire, 1e-3) << c.nombre << " " << c.area;
  }
}

TEST_F(Trombe, OutletFollowsTheInletOfTheVentType) {
  aire.assign(kHoras, 0.0f);
  // Vents open, outside air at 0 °C: the OUT-IN outlet lies below the IN-IN one.
  auto dentro = crea("T-ININ"), fuera = crea("T-U2");
  float sDentro = 0.0f, sFuera = 0.0f;
  for (auto* t : {dentro.get(), fuera.get()}) {
    t->PreparaExcitacion(0);
    // Fully open, so that the whole 0.12 flows and the formula below needs no opening factor.
    t->FraccionApertura().assign(kHoras, 1.0f);
  }
  for (int h = 0; h < 24; ++h) {
    dentro->CalculaCamaraHora(h, &sDentro, 20.0f);
    fuera->CalculaCamaraHora(h, &sFuera, 20.0f);
  }
  EXPECT_LT(sFuera, sDentro);
  // The share of the inlet temperature left at the outlet is exp(-2 hc A / (m cp)) = exp(-40 /
  // 122.04) = 0.72; the 2 counts the two faces of the channel. The rest comes from the mean of
  // glazing and wall. The inlet is 0 °C for OUT-IN and 20 °C for IN-IN.
  const float Q = std::exp(-2.0f * 2.0f * 10.0f / (0.12f * 1017.0f));
  EXPECT_NEAR(sFuera, Q * 0.0f + (1 - Q) * (fuera->tVidrio + fuera->t1Camara) / 2, 1e-4);
  EXPECT_NEAR(sDentro, Q * 20.0f + (1 - Q) * (dentro->tVidrio + dentro->t1Camara) / 2, 1e-4);
}

TEST_F(Trombe, OpenStateIsAMovingMean) {
  auto t = crea("T-U2");
  auto& f = t->FraccionApertura();
  t->ActualizaEstadoCamara(3, 1, 25.0f, 20.0f);  // open: differs from the start state
  // The weights depend on whether the state changed. On a change the old mean counts double, (2 *
  // 0 + 1) / 3 = 0.333; on a repeat the state does, (2 * 1 + 0.333) / 3 = 0.778. Closing is a
  // change again, 2 * 0.778 / 3 = 0.519.
  EXPECT_NEAR(f[3], 1.0f / 3.0f, 1e-6);
  t->ActualizaEstadoCamara(3, 1, 25.0f, 20.0f);  // open again
  EXPECT_NEAR(f[3], (2.0f + 1.0f / 3.0f) / 3.0f, 1e-6);
  const float antes = f[3];
  t->ActualizaEstadoCamara(3, 1, 19.0f, 20.0f);  // a not above b: closed
  EXPECT_NEAR(f[3], 2.0f * antes / 3.0f, 1e-6);
  EXPECT_FLOAT_EQ(t->ultimoEstado, 0.0f);
}

TEST_F(Trombe, TwoWallsKeepTheirOwnExcitation) {
  auto a = crea("T-U2"), b = crea("T-DEF");
  directa.assign(kHoras, 100.0f);
  a->PreparaExcitacion(0);
  directa.assign(kHoras, 300.0f);  // the excitation reuses its arrays for surface 1
  b->PreparaExcitacion(1);
  EXPECT_EQ(llamadas, 2);
  a->PreparaExcitacion(0);
  EXPECT_EQ(llamadas, 2);  // kept, not asked again
  // The selection points into the wall's own copy; the shared buffer holds 300 by now.
  EXPECT_EQ(entorno::superficieSeleccionada().directa, a->directaExterior.data());
  EXPECT_FLOAT_EQ(entorno::superficieSeleccionada().directa[7], 100.0f);
  EXPECT_FLOAT_EQ(b->directaExterior[7], 300.0f);
  float s = 0.0f;
  a->CalculaCamaraHora(0, &s, 20.0f);
  const float eA = a->radiacionMuro;
  EXPECT_GT(eA, 0.0f);
  a->RadiacionMuro(100.0f, 0.0f, 0.0f);  // the hour ran on its own beam of 100
  EXPECT_FLOAT_EQ(a->radiacionMuro, eA);
}

TEST_F(Trombe, HistoryAdvancesOncePerHour) {
  auto t = crea("T-CAPAS");
  t->PreparaExcitacion(0);
  t->IniciaHistoria(20.0f, 0.0f);
  float s = 0.0f;
  t->CalculaCamaraHora(0, &s, 20.0f);
  EXPECT_EQ(t->ultimaHoraDesplazada, 0);
  // A marker: if the history shifted again in the same hour, historiaA[0] would take this 99.
  t->t1Camara = 99.0f;
  t->CalculaCamaraHora(0, &s, 20.0f);  // a second pass of hour 0: no shift
  EXPECT_NE(t->historiaA[0], 99.0f);
  for (int h = 1; h <= 30; ++h) t->CalculaCamaraHora(h, &s, 20.0f);
  const float t30 = t->t1Camara;
  // Hour 0 counts as a new hour only after the last one, 47. Coming from hour 30 it is a repeat,
  // so neither the history nor the hour counter moves.
  t->CalculaCamaraHora(0, &s, 20.0f);  // warm-up restart: the history stays
  EXPECT_EQ(t->ultimaHoraDesplazada, 30);
  EXPECT_NE(t->historiaA[0], t30);
  for (int h = 1; h < kHoras; ++h) t->CalculaCamaraHora(h, &s, 20.0f);
  const float ultima = t->t1Camara;
  t->CalculaCamaraHora(0, &s, 20.0f);  // the year restarts
  EXPECT_EQ(t->ultimaHoraDesplazada, 0);
  EXPECT_FLOAT_EQ(t->historiaA[0], ultima);
}

TEST_F(Trombe, ZoneFilteringChangesOnlyTheHour) {
  auto t = crea("T-U2");
  t->flujo[0].assign(kHoras, 10.0f);
  const float num[] = {0.5f}, den[] = {1.0f};
  // The filter 0.5 / 1 turns 10 into 5, and the 0.2 share then blends hour 3 into 0.2 * 10 + 0.8 *
  // 5 = 6. Hour 4 must stay untouched.
  t->AplicaRespuestaZona(3, 1, den, 1, num, 0.2f, 0, nullptr, 0, 0, 0, 0, false);
  EXPECT_FLOAT_EQ(t->flujo[1][3], 0.2f * 10.0f + 0.8f * 5.0f);
  EXPECT_FLOAT_EQ(t->flujo[1][2], 5.0f);  // the filter's own output
  EXPECT_FLOAT_EQ(t->flujo[1][4], 0.0f);
  t->AplicaRespuestaZona(30, 1, den, 1, num, 0.2f, 0, nullptr, 0, 0, 0, 0, false);
  EXPECT_FLOAT_EQ(t->flujo[1][30], 6.0f);
  EXPECT_FLOAT_EQ(t->flujo[1][29], 0.0f);  // one hour alone
}

TEST_F(Trombe, UnitResponseRunsTheHourlyStep) {
  auto t = crea("T-DEF");
  std::vector<float> s1(kHoras), s2(kHoras), s3(kHoras), s4(kHoras), hc(kHoras, 2.0f), hr(kHoras, 5.7f),
      cero(kHoras, 0.0f);
  // The -1 is the code crea gives to the zone side, the face that takes the unit pulse.
  t->CalculaRespuestaUnitaria(-1, kHoras, s1.data(), s2.data(), s3.data(), s4.data(), cero.data(),
                              cero.data(), hc.data(), hr.data());
  // The pulse comes at hour 1, so hour 0 is still at rest.
  EXPECT_FLOAT_EQ(s2[0], 0.0f);
  EXPECT_GT(s4[1], 0.0f);
  // 1 W/m² absorbed on the zone face: what the film does not take goes into the wall.
  EXPECT_NEAR(s2[1], 7.7f * s4[1] - 1.0f, 1e-4);
  // The slab stores nothing, so what enters by one face leaves by the other within the hour; by
  // hour 5 the response has died out.
  EXPECT_NEAR(s1[1], -s2[1], 1e-4);
  EXPECT_NEAR(s4[5], 0.0f, 0.02);
  // The run starts from the wall's own initial state.
  EXPECT_FLOAT_EQ(t->t1Camara, 20.0f);
  EXPECT_FLOAT_EQ(t->historiaA[0], 20.0f);
  EXPECT_FLOAT_EQ(t->historiaQB[0], 0.0f);
  EXPECT_EQ(t->ultimaHoraDesplazada, -1);
}

TEST_F(Trombe, FailingSurfaceFactorStopsTheRun) {
  auto t = crea("T-DEF");
  // 0.6 and 0.64 lie on either side of the wall's factor, so this call must return and the next
  // must stop.
  t->CompruebaFactorTemperatura(0.6f, 25.0f, 7.7f);  // fRsi 0.6268
  EXPECT_TERMINA(t->CompruebaFactorTemperatura(0.64f, 25.0f, 7.7f), 3,
                 "Error. El muro: \"T-DEF\" no cumple el requerimiento mínimo de condensaciones superficiales");
}

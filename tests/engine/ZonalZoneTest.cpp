/*
 * Drives single zone nodes through the Nodos fixture and compares their air, loads, face
 * temperatures and trace files with values worked out by hand. Most tests build elements and a
 * system, start the node with arranca and run hours with paso; others set tZona, hcZona and
 * temperaturaAire directly and call one method, which isolates a single balance. Results come back
 * through DameSalidas, the node's own vectors or the files in dir. The fixture's a1 to a6 carry
 * what spaces exchange, indexed by space, so a test changes a neighbour by writing its entry.
 * Element codes from 0 up pick an outdoor series, and -1, -2, -3 stand for spaces 0, 1 and 2.
 */
#include "engine/ZonalZone.h"

#include <gtest/gtest.h>

#include "NodosPrueba.h"

using namespace motor;
namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------------

TEST_F(Nodos, BoxAtTheInitialTemperatureStaysThereAndWritesItsTraces) {
  // Outside, walls and air all start at 22 °C, and 22 lies inside the 18 to 26 °C band. There is
  // neither a gradient nor a load, so any drift over the five steps comes from the balance itself.
  exteriorA(22.0f);
  auto m1 = muro("M1", {0, -1});
  auto m2 = muro("M2", {1, -1});
  Sistema sis(18.0f, 26.0f);
  auto n = nodo(0, {m1.get(), m2.get()}, sis.s.get());
  arranca(*n);
  for (int j = 0; j < 5; ++j) paso({n.get()}, j);
  EXPECT_NEAR(n->DameSalidas().tAire, 22.0f, 1e-4f);
  EXPECT_FLOAT_EQ(n->DameCargaTotal(), 0.0f);
  // The node is destroyed before its traces are read, so that nothing it wrote can still be
  // waiting in an open file. The references to its outputs die with it, which is why they are
  // checked above.
  n.reset();

  const std::string e = lee(dir / "E001.txt");
  EXPECT_EQ(e.substr(0, e.find("\r\n")), "0.000000 0.000000 22.000000 0.000000 0.000000 ");
  EXPECT_NE(e.find("4.000000 4.000000 22.000000 0.000000 0.000000 \r\n"), std::string::npos);
  const std::string s = lee(dir / "TemperaturasSuperficiales1.txt");
  EXPECT_EQ(s.substr(0, s.find("\r\n")), "\"M1\"\t\"M2\"\t22.000000\t22.000000\t");
}

// The failure is expected while the node is being built, before any step. The configuration has to
// be written first and LiberaDirectorios called after it, so that the node looks for its results
// folder under the new, nonexistent name.
TEST_F(Nodos, ResultsTraceThatCannotBeCreatedStopsTheRun) {
  std::ofstream(dir / "config.ini", std::ios::binary) << "$ carpetas\r\nRES = \"no-existe\\\"\r\n";
  LiberaDirectorios();
  ElementoPrueba m("onedimensional_wall", 0, -1, 10.0f);
  Sistema sis(18.0f, 26.0f);
  EXPECT_TERMINA(nodo(0, {&m}, sis.s.get()), 3, "No se puede abrir el fichero: ");
}

TEST_F(Nodos, SteadyLossOfTwoWallsAgainstTheirTransmittance) {
  // Outside at 0 °C, the ideal system holding 20 °C: all surfaces at one temperature,
  // so only the inside convection, the wall and the outside films are in series.
  exteriorA(0.0f);
  auto m1 = muro("M1", {0, -1});
  auto m2 = muro("M2", {1, -1});
  Sistema sis(20.0f, 26.0f);
  auto n = nodo(0, {m1.get(), m2.get()}, sis.s.get());
  arranca(*n);
  for (int j = 0; j < 30; ++j) paso({n.get()}, j);
  // The three resistances are 0.5 for the inside convection, 0.5 for the wall and 1 / 24.63 =
  // 0.0406 outside, so u is 0.961 W/m²K. Over 20 m² of wall and 20 K that makes a load of about
  // 384 W.
  const float u = 1.0f / (1.0f / 2.0f + 1.0f / 2.0f + 1.0f / (20.0f + 4.63f));
  EXPECT_NEAR(n->DameSalidas().tAire, 20.0f, 1e-3f);
  EXPECT_NEAR(n->DameSalidas().cargaSensible, u * 20.0f * 20.0f, 0.5f);
}

TEST_F(Nodos, MassiveWallsSettleOnTheSameSteadyLoss) {
  // 10 cm of concrete by finite differences: once its heat has settled, the loss is
  // that of its resistance in series with the films.
  exteriorA(0.0f);
  auto m1 = muro("MH1", {0, -1});
  auto m2 = muro("MH2", {1, -1});
  // Guards the purpose of the test: were the wall solved by another scheme, the steady loss could
  // still match and finite differences would go unchecked.
  ASSERT_EQ(m1->resolucion, "FINITE-DIFFERENCES");
  Sistema sis(20.0f, 26.0f);
  auto n = nodo(0, {m1.get(), m2.get()}, sis.s.get());
  arranca(*n);
  // The lighter walls above run for 30 hours; these take 150 because the concrete must first give
  // up its stored heat. The expected u is 1 / (0.2 + 0.5 + 0.0406) = 1.35 W/m²K, about 540 W, and
  // the tolerance of 1 % covers what has not yet settled.
  for (int j = 0; j < 150; ++j) paso({n.get()}, j);
  const float u = 1.0f / (0.1f / 0.5f + 1.0f / 2.0f + 1.0f / (20.0f + 4.63f));
  EXPECT_NEAR(n->DameSalidas().cargaSensible, u * 20.0f * 20.0f, 0.01f * u * 400.0f);
}

TEST_F(Nodos, IterationsFollowTheTimeStep) {
  // An hourly step makes four iterations and a 600 s step two, so the window counter must read 1 +
  // 4 = 5 or 1 + 2 = 3. A new element is made on each pass because the counter accumulates.
  for (float dt : {3600.0f, 600.0f}) {
    global->pasoTiempo = dt;
    ElementoPrueba v("window", 0, -1, 2.0f), m("onedimensional_wall", 1, -1, 10.0f);
    Sistema sis(18.0f, 26.0f);
    auto n = nodo(0, {&v, &m}, sis.s.get());
    arranca(*n);
    paso({n.get()}, 6);
    // The windows' step runs once before the iterations and once in each.
    EXPECT_EQ(v.llamadasVentana, dt >= 3600.0f ? 5 : 3);
    // The time is the step number times its length in hours: step 6 is hour 6 with 3600 s steps,
    // but 6 × 600 / 3600 = 1 with 600 s steps.
    EXPECT_FLOAT_EQ(n->DameTiempo(6), dt >= 3600.0f ? 6.0f : 1.0f);
  }
  int hora = 0, minuto = 0;
  // The fraction becomes minutes, 0.5 × 60 = 30, while the hour keeps counting from the start of
  // the run: 97 is not wrapped to an hour of the day.
  Clock::DameHoraMinuto(97.5f, &hora, &minuto);
  EXPECT_EQ(hora, 97);
  EXPECT_EQ(minuto, 30);
}

TEST_F(Nodos, UnknownElementClassStopsTheRun) {
  ElementoPrueba t("trombe_wall", 0, -1, 10.0f);
  Sistema sis(18.0f, 26.0f);
  // The class name is judged when the node is built, so an element it cannot treat stops the run
  // before any balance is made with it.
  EXPECT_TERMINA(nodo(0, {&t}, sis.s.get()), 3, "Error Grave: Elemento no identificado");
}

TEST_F(Nodos, CoolingPotentialFileOnlyAtItsStep) {
  global->pasoTiempo = 600.0f;
  exteriorA(22.0f);
  ElementoPrueba m("onedimensional_wall", 0, -1, 10.0f);
  Sistema sis(18.0f, 26.0f);
  auto n = nodo(0, {&m}, sis.s.get());
  arranca(*n);
  // The node is taken straight to the steps of interest, without the ones before. The first of
  // them must leave no file, which proves that the step number triggers the writing and not the
  // first call.
  paso({n.get()}, 39593);
  EXPECT_FALSE(fs::exists(dir / "FUlaw.txt"));
  paso({n.get()}, ZonalZone::kPasoEnfriamiento);
  const std::string f = lee(dir / "FUlaw.txt");
  int lineas = 0;
  // Each value line ends in a space and CR LF. Advancing by the three characters of that ending
  // moves the search past the match, so every line is counted once.
  for (size_t p = 0; (p = f.find(" \r\n", p)) != std::string::npos; p += 3) ++lineas;
  EXPECT_EQ(lineas, 8);
  // No cooling potential at all: the ratio line reads 0, never NaN.
  EXPECT_EQ(f.find("nan"), std::string::npos);
}

TEST_F(Nodos, CoolingPotentialSumsOfAnIdealSystem) {
  global->pasoTiempo = 600.0f;
  // The outdoor air behind the walls and the outdoor air used for humidity and wet bulb are
  // separate series, so both must be set to 30 °C for the sums below to describe one climate.
  exteriorA(30.0f);
  tExterior = Serie(30.0f);
  ElementoPrueba m("onedimensional_wall", 0, -1, 10.0f);
  Sistema sis(18.0f, 25.0f);
  CondicionesOperacionales op;
  op.gananciaConvectivaHoraria.assign(kHoras, 50.0f);  // 1000 W in the space
  auto n = nodo(0, {&m}, sis.s.get(), &op);
  arranca(*n);
  paso({n.get()}, ZonalZone::kPasoEnfriamiento);
  const auto& s = n->DameSalidas();
  std::istringstream f(lee(dir / "FUlaw.txt"));
  std::vector<double> v;
  for (double x; f >> x;) v.push_back(x);
  ASSERT_EQ(v.size(), 8u);
  // Length of the step in hours, 1/6, which turns the rates in W into Wh.
  const double u = 600.0 / 3600.0;
  // d is the wet-bulb depression, and tev the temperature of outdoor air cooled by three quarters
  // of it: with d = 12 K, 30 °C air would leave at 21 °C.
  const double d = s.tExterior - s.thExterior, tev = s.tExterior - 0.75 * d;
  // The two potentials below hold for outdoor air under 90 % humidity that can be cooled to less
  // than 26 °C. These checks stop the test if the climate leaves that range, instead of comparing
  // against formulas that no longer apply.
  ASSERT_LT(s.hrExterior, 90.0f);
  ASSERT_LT(tev, 26.0);
  // Cooling rates are negative, so the maximum picks the one nearer zero and a potential cannot
  // exceed the load. With tev at 21 °C, 0.1 kg/s would give -0.1 × 1017 × 5 = -508.5 W.
  const double p1 = std::max(-0.1 * 1017.0 * (26.0 - tev), double(s.cargaSensible));
  // Here the flow is not fixed: it grows with the square root of the temperature drop and equals
  // 0.1 kg/s when that drop, 0.75 d, is 5 K.
  const double p2 = std::max(-0.1 * std::sqrt(0.75 * d / 5.0) * 1017.0 * (26.0 - tev), double(s.cargaSensible));
  ASSERT_LT(s.cargaSensible, -700.0f);  // so that neither potential is cut by the load
  const double esperado[8] = {s.cargaSensible * u, u * p1, s.cargaSensible * u - u * p1, u * p2,
                              p2 / p1, u, u, (s.cargaSensible + s.cargaLatente) * u};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(v[size_t(i)], esperado[i], 1e-3 * std::max(1.0, std::fabs(esperado[i]))) << i;
}

// ---------------------------------------------------------------------------------
// Ideal system: one element of 10 m² at 30 °C, HCINT 2, no furniture, no infiltration.

TEST_F(Nodos, IdealSystemHoldsTheSetPointUpToItsRate) {
  // Without storage or infiltration the surface gives 10 m² × 2 W/m²K = 20 W per kelvin. Going
  // from 30 to 25 °C takes 20 × (25 - 30) = -100 W, and a limit of -50 W stops the air at 30 - 50
  // / 20 = 27.5 °C. A caudal below 0 means that the flow is not checked.
  struct Caso {
    const char* nombre;
    float ts, fan, qfr;
    float qsen, t, caudal;
  };
  // The flow of the first case is the load over the design difference of 15 K: 100 / (1017 × 15) =
  // 0.006555 kg/s.
  const Caso casos[] = {
      {"cooling to the set point", 30.0f, 1.0f, -1e6f, -100.0f, 25.0f, 0.006555f},
      {"cooling rate limit", 30.0f, 1.0f, -50.0f, -50.0f, 27.5f, -1.0f},
      {"a limit keeps its own sign", 30.0f, 1.0f, 50.0f, 50.0f, 32.5f, -1.0f},
      {"fan off floats", 30.0f, 0.0f, -1e6f, 0.0f, 30.0f, 0.0f},
      {"dead band", 22.0f, 1.0f, -1e6f, 0.0f, 22.0f, 0.0f},
      {"heating to the set point", 15.0f, 1.0f, -1e6f, 100.0f, 20.0f, -1.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ElementoPrueba m("onedimensional_wall", 0, -1, 10.0f);
    Sistema sis(20.0f, 25.0f);
    sis.s->ventiladorHorario.assign(kHoras, c.fan);
    sis.s->potenciaRefrigeracion.assign(kHoras, c.qfr);
    auto n = nodo(0, {&m}, sis.s.get());
    // The node is not started here, so surface temperature, film and air temperature are given by
    // hand; they are the state from which the method makes its balance.
    n->tZona[0][0] = c.ts;
    n->hcZona[0] = 2.0f;
    n->temperaturaAire = c.ts;
    n->MetodoSistemaIdeal(0, n->salidas.polutantes);
    const auto& s = n->DameSalidas();
    EXPECT_NEAR(s.cargaSensible, c.qsen, 1e-3f);
    EXPECT_NEAR(s.tAire, c.t, 1e-4f);
    if (c.caudal >= 0.0f) {
      EXPECT_NEAR(s.caudalTotal, c.caudal, 1e-6f);
    }
    // The method must also hand its result to the elements: what each of them takes as adjoining
    // air is the new zone temperature, not the one it started with.
    EXPECT_FLOAT_EQ(n->tAireLocal[0], s.tAire);
    // The outdoor stream reports the outdoor air, whether or not supply air is made.
    EXPECT_FLOAT_EQ(s.caudalExterior, 0.0f);
    CorrienteAire fuera;
    fuera.pontw(0.0f, 0.008f, 101325.0f);
    EXPECT_NEAR(s.hrExterior, fuera.dame("hr"), 1e-3f);
  }
}

TEST_F(Nodos, IdealSystemImposesHalfSaturationAtTheSetPoint) {
  ElementoPrueba m("onedimensional_wall", 0, -1, 10.0f);
  Sistema sis(20.0f, 25.0f);
  auto n = nodo(0, {&m}, sis.s.get());
  n->tZona[0][0] = 30.0f;
  n->hcZona[0] = 2.0f;
  n->MetodoSistemaIdeal(0, n->salidas.polutantes);
  // The return air is taken at the set point and 50 %; the design supply is 15 K below
  // and leaves what it cannot hold as condensate.
  const auto& sal = n->DameSalidas();
  CorrienteAire retorno, saturado;
  // At 25 °C and 50 % the humidity ratio is about 0.0099, so the moist heat capacity is 1805 ×
  // 0.0099 + 1006 = 1024 J/kgK and the supply lies 15 × 1017 / 1024 = 14.9 K lower, near 10.1 °C.
  // Saturated air there holds less water than the return air, hence the negative latent load.
  retorno.ponthr(25.0f, 50.0f, 101325.0f);
  EXPECT_NEAR(sal.wMezcla, retorno.dame("w"), 1e-6f);
  EXPECT_NEAR(sal.tImpulsion, 25.0f - 15.0f * 1017.0f / (1805.0f * sal.wMezcla + 1006.0f), 1e-3f);
  saturado.ponthr(sal.tImpulsion, 100.0f, 101325.0f);
  EXPECT_NEAR(sal.wImpulsion, saturado.dame("w"), 1e-6f);
  EXPECT_LT(sal.cargaLatente, 0.0f);
}

TEST_F(Nodos, IdealSystemDesignFlowWhereItsDifferenceVanishes) {
  // Cooling to 10 °C makes 15 - (T + 5) zero: the minimum flow is taken.
  ElementoPrueba m("onedimensional_wall", 0, -1, 10.0f);
  // The surface at 30 °C still asks for 20 × (10 - 30) = -400 W, so a flow taken as load over
  // difference would divide a real load by zero.
  Sistema sis(5.0f, 10.0f);
  auto n = nodo(0, {&m}, sis.s.get());
  n->tZona[0][0] = 30.0f;
  n->hcZona[0] = 2.0f;
  n->MetodoSistemaIdeal(0, n->salidas.polutantes);
  EXPECT_TRUE(std::isfinite(n->DameSalidas().caudalTotal));
  EXPECT_FLOAT_EQ(n->DameSalidas().caudalTotal, 0.0f);
  EXPECT_FLOAT_EQ(n->DameSalidas().tImpulsion, 0.0f);
}

// ---------------------------------------------------------------------------------
// Fully mixed: supply 0.2 kg/s of which 0.05 outdoor, throttling range 2 K.

TEST_F(Nodos, FullyMixedSupplyFollowsTheProportionalControl) {
  // The room is compared with the set points of 25 and 20 °C widened by half the throttling range,
  // 1 K. Limits of ±1e6 W leave the coil practically free, so that only the supply temperature
  // caps act; the last case makes the coil the tighter limit.
  struct Caso {
    const char* nombre;
    float peso, tz, qfr, qcal;
    float ts;  // < -50: the unlimited formula is checked instead
  };
  const Caso casos[] = {
      {"no furniture: stopped", 0.0f, 24.0f, -1e6f, 1e6f, 0.0f},
      {"far above the band: capped at 11", 10.0f, 30.0f, -1e6f, 1e6f, 11.0f},
      {"far below the band: capped at 30", 10.0f, 10.0f, -1e6f, 1e6f, 30.0f},
      {"above the band: the coil's limit", 10.0f, 30.0f, -1000.0f, 1e6f, -99.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ElementoPrueba m("onedimensional_wall", 0, -1, 10.0f);
    Sistema sis(20.0f, 25.0f, 4);
    sis.s->caudalImpulsion = 0.2f / 20.0f;
    sis.s->caudalAireExterior = 0.05f / 20.0f;
    sis.s->rangoEstrangulamiento = 2.0f;
    // With the recovery temperature this high no heat recovery takes part, and the mix depends on
    // the two flows alone.
    sis.s->temperaturaRecuperacion = 100.0f;
    sis.s->potenciaRefrigeracion.assign(kHoras, c.qfr);
    sis.s->potenciaCalefaccion.assign(kHoras, c.qcal);
    CondicionesOperacionales op;
    // The furniture weight is what starts or stops the system: at 0 the supply is off and
    // infiltration enters, while at 10 the supply runs and infiltration is left out.
    op.pesoMobiliario = c.peso;
    op.infiltracionHoraria.assign(kHoras, 1.0f);  // m³/h per m²
    auto n = nodo(0, {&m}, sis.s.get(), &op);
    n->tZona[0][0] = c.tz;
    n->hcZona[0] = 2.0f;
    n->temperaturaAire = c.tz;
    n->humedadAire = 0.008f;
    n->MetodoMezclaCompleta(0, n->salidas.polutantes);
    const auto& s = n->DameSalidas();
    if (c.peso == 0.0f) {
      EXPECT_FLOAT_EQ(s.tImpulsion, 0.0f);  // the outdoor air
      EXPECT_FLOAT_EQ(s.cargaSensible, 0.0f);
      EXPECT_NEAR(s.caudalTotal, 1.2f / 3600.0f * 20.0f, 1e-7f);  // infiltration only
      // No storage: the air settles between the surface and the outdoor air.
      const float mInf = 1.2f / 3600.0f * 20.0f;
      // The outdoor air is at 0 °C and so adds nothing to the numerator. With 0.00667 kg/s the air
      // settles at 480 / (20 + 6.78) = 17.9 °C.
      EXPECT_NEAR(s.tAire, 20.0f * 24.0f / (20.0f + 1017.0f * mInf), 1e-3f);
    } else {
      EXPECT_NEAR(s.caudalTotal, 0.2f, 1e-6f);  // infiltration ignored while running
      if (c.ts > -50.0f) {
        EXPECT_NEAR(s.tImpulsion, c.ts, 1e-4f);
      } else {
        // One part of outdoor air at 0 °C and three of room air at 30 °C mix to about 22.5 °C. The
        // coil takes 1000 / 0.2 = 5000 J from each kg, about 4.9 K, so the supply leaves near 17.6
        // °C, clear of the cap at 11.
        const float tM = s.tMezcla;
        EXPECT_NEAR(s.tImpulsion, tM + (-1000.0f / 0.2f) / (1805.0f * s.wMezcla + 1006.0f), 1e-3f);
        EXPECT_GT(s.tImpulsion, 11.0f);
      }
    }
  }
}

TEST_F(Nodos, FullyMixedWithoutSupplyAirStaysFinite) {
  ElementoPrueba m("onedimensional_wall", 0, -1, 10.0f);
  Sistema sis(20.0f, 25.0f, 4);  // running, but FLOW/AREA and OUTSIDE-AIR-FLOW absent
  CondicionesOperacionales op;
  op.pesoMobiliario = 10.0f;
  auto n = nodo(0, {&m}, sis.s.get(), &op);
  // A room at 30 °C is above the cooling set point, so the method goes through its cooling branch,
  // where both the mix and the coil's temperature drop are quotients by a flow that is zero here.
  n->tZona[0][0] = 30.0f;
  n->temperaturaAire = 30.0f;
  n->MetodoMezclaCompleta(0, n->salidas.polutantes);
  const auto& s = n->DameSalidas();
  EXPECT_TRUE(std::isfinite(s.tImpulsion));
  EXPECT_TRUE(std::isfinite(s.tAire));
  EXPECT_FLOAT_EQ(s.cargaSensible, 0.0f);
  EXPECT_FLOAT_EQ(s.caudalTotal, 0.0f);
}

TEST_F(Nodos, FullyMixedDeadBandSuppliesTheMixedAir) {
  ElementoPrueba m("onedimensional_wall", 0, -1, 10.0f);
  Sistema sis(20.0f, 25.0f, 4);
  sis.s->caudalImpulsion = 0.2f / 20.0f;
  sis.s->caudalAireExterior = 0.05f / 20.0f;
  sis.s->rangoEstrangulamiento = 2.0f;
  sis.s->temperaturaRecuperacion = 100.0f;
  CondicionesOperacionales op;
  op.pesoMobiliario = 10.0f;
  auto n = nodo(0, {&m}, sis.s.get(), &op);
  // Midway between the set points neither coil acts, so supply equals mix: (0.15 × 22.5) / 0.2 =
  // 16.9 °C. The load is counted from the mix to the supply and must be zero, although the supply
  // is colder than the room.
  n->tZona[0][0] = 22.5f;
  n->temperaturaAire = 22.5f;
  n->humedadAire = 0.008f;
  n->MetodoMezclaCompleta(0, n->salidas.polutantes);
  const auto& s = n->DameSalidas();
  EXPECT_FLOAT_EQ(s.tImpulsion, s.tMezcla);
  EXPECT_NEAR(s.tMezcla, (0.05f * 0.0f + 0.15f * 22.5f) / 0.2f, 0.05f);  // differs from Tz
  EXPECT_NEAR(s.cargaSensible, 0.0f, 1e-3f);
}

// ---------------------------------------------------------------------------------
// Surface coupling.

TEST_F(Nodos, FarFaceOfEachKindOfElement) {
  exteriores[3].aire = Serie(5.0f);
  exteriores[3].radiante = Serie(2.0f);
  exteriores[3].hc = Serie(15.0f);
  exteriores[3].directa = Serie(100.0f);
  exteriores[3].difusa = Serie(50.0f);
  ElementoPrueba fuera("onedimensional_wall", 3, -1, 10.0f);    // first code outside
  ElementoPrueba alReves("onedimensional_wall", -1, 3, 10.0f);  // only the second outside
  ElementoPrueba vecina("cool_panel", -2, -1, 10.0f);           // toward space 1
  // Distinct absorptances show which one is used: the first wall must absorb 0.4 × (100 + 50) = 60
  // W/m², while the second is expected to take the default absCorta.
  fuera.absortanciaA = 0.4f;
  Sistema sis(18.0f, 26.0f);
  auto n = nodo(0, {&fuera, &alReves, &vecina}, sis.s.get());
  arranca(*n);
  // Air temperature, radiant temperature and surface radiation left by each space. Entry 1 is the
  // neighbour the panel faces; its values differ from those of entries 0 and 2, so a wrong index
  // shows.
  a1 = {21.0f, 30.0f, 0.0f};
  a2 = {19.0f, 28.0f, 0.0f};
  a3 = {0.0f, 7.0f, 0.0f};
  paso({n.get()}, 3);
  EXPECT_FLOAT_EQ(n->tAireLejana[0], 5.0f);
  EXPECT_FLOAT_EQ(n->tRadianteLejana[0], 2.0f);
  EXPECT_FLOAT_EQ(n->hcLejana[0], 15.0f);
  EXPECT_FLOAT_EQ(n->qLejana[0], 0.4f * 150.0f);
  EXPECT_FLOAT_EQ(n->tAireLejana[1], 5.0f);
  EXPECT_FLOAT_EQ(n->qLejana[1], defectos->absCorta * 150.0f);
  EXPECT_FLOAT_EQ(n->tAireLejana[2], 30.0f);
  EXPECT_FLOAT_EQ(n->tRadianteLejana[2], 28.0f);
  EXPECT_FLOAT_EQ(n->qLejana[2], 7.0f);
  EXPECT_FLOAT_EQ(n->hcLejana[2], defectos->hcInt);
}

TEST_F(Nodos, PartitionsAreTheNodesOwnCopies) {
  auto propia = muro("I-PROPIA", {-1, -1});
  auto vecina = muro("I-VECINA", {-1, -2});
  Sistema sis(18.0f, 26.0f);
  auto n0 = nodo(0, {propia.get(), vecina.get()}, sis.s.get());
  auto n1 = nodo(1, {propia.get(), vecina.get()}, sis.s.get());
  // The second node gets one element because I-PROPIA has space 0 on both sides. Distinct pointers
  // matter because a node advances the state of its elements: a shared partition would be advanced
  // once by each space.
  ASSERT_EQ(n0->DameElementos().size(), 2u);  // the partition inside is copied once
  ASSERT_EQ(n1->DameElementos().size(), 1u);
  EXPECT_NE(n0->DameElementos()[0], propia.get());
  EXPECT_NE(n0->DameElementos()[1], vecina.get());
  EXPECT_NE(n1->DameElementos()[0], n0->DameElementos()[1]);
  EXPECT_EQ(n0->DameElementos()[1]->nombre, "\"I-VECINA\"");

  // The partition inside the space sees the node's own air, radiant temperature and
  // radiation on its far face; the one toward space 1 sees what space 1 left.
  n0->tAireLocal = {23.0f, 23.0f};
  n0->tRadiante = {19.5f, 19.5f};
  a1 = {21.0f, 30.0f, 0.0f};
  a2 = {20.0f, 28.0f, 0.0f};
  a3 = {0.0f, 7.0f, 0.0f};
  n0->CondicionesCaraLejana(0, a1.data(), a2.data());
  n0->RepartoRadiacion(a3.data());
  EXPECT_FLOAT_EQ(n0->tAireLejana[0], 23.0f);
  EXPECT_FLOAT_EQ(n0->tRadianteLejana[0], 19.5f);
  EXPECT_FLOAT_EQ(n0->qLejana[0], n0->qZona[0]);
  // For a partition toward another space both sides come from the exchanged vectors: entry 0
  // replaces the 23 and 19.5 °C set above on the near side, and entry 1 gives the far side.
  EXPECT_FLOAT_EQ(n0->tAireLocal[1], 21.0f);
  EXPECT_FLOAT_EQ(n0->tRadiante[1], 20.0f);
  EXPECT_FLOAT_EQ(n0->tAireLejana[1], 30.0f);
  EXPECT_FLOAT_EQ(n0->tRadianteLejana[1], 28.0f);
  EXPECT_FLOAT_EQ(n0->qLejana[1], 7.0f);
}

TEST_F(Nodos, RadiationIsSharedEvenlyOverTheSurface) {
  ElementoPrueba v("window", 0, -1, 2.0f), m1("onedimensional_wall", 1, -1, 10.0f),
      m2("onedimensional_wall", 2, -1, 28.0f);
  v.solar = 120.0f;
  CondicionesOperacionales op;
  op.iluminacionHoraria.assign(kHoras, 5.0f);  // W/m² of floor
  op.repartoIluminacion = 0.4f;
  Sistema sis(18.0f, 26.0f);
  auto n = nodo(0, {&v, &m1, &m2}, sis.s.get(), &op, 20.0f);
  arranca(*n);
  paso({n.get()}, 0);
  // The window's 120 W are a total, and the lighting adds the 60 % that is not convective: 20 m² ×
  // 5 × 0.6 = 60 W. Spread over 2 + 10 + 28 = 40 m² this gives 4.5 W/m² on every face, the window
  // included.
  const float q = (120.0f + 20.0f * 5.0f * 0.6f) / 40.0f;
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(n->qZona[size_t(i)], q);
  EXPECT_FLOAT_EQ(n->DameFlujoRadiante(), q);
  EXPECT_FLOAT_EQ(v.qVentana, q);
  EXPECT_FLOAT_EQ(n->qLejana[0], 0.0f);  // windows take no far-face radiation here
}

TEST_F(Nodos, DegenerateElementsKeepTheirFaces) {
  // A lone element sees itself; one whose coefficients cancel its films (D = 0) keeps
  // its temperatures instead of dividing by zero.
  exteriorA(22.0f);
  ElementoPrueba m("onedimensional_wall", -1, -1, 10.0f);
  m.clase = "underground_wall";  // kept as the building's element
  // Taking the films away from these coefficients leaves both diagonal terms of the two-face
  // system at zero, and cx = 0 clears the coupling, so its determinant vanishes.
  m.cz = defectos->hcInt + defectos->hrInt;
  m.cf = defectos->hcInt + defectos->hrInt;
  m.cx = 0.0f;
  Sistema sis(18.0f, 26.0f);
  auto n = nodo(0, {&m}, sis.s.get());
  arranca(*n);
  paso({n.get()}, 0);
  EXPECT_FLOAT_EQ(n->tZona[0][0], 22.0f);
  EXPECT_FLOAT_EQ(n->tRadiante[0], 22.0f);
  EXPECT_TRUE(std::isfinite(n->DameSalidas().tAire));

  // Elements without area: nothing to share the radiation over.
  ElementoPrueba sinArea("onedimensional_wall", 0, -1, 0.0f);
  CondicionesOperacionales op;
  op.iluminacionHoraria.assign(kHoras, 5.0f);
  auto vacio = nodo(1, {}, sis.s.get());
  // Code -3 ties the element to space 2, the node that receives it below.
  sinArea.codigos = {0, -3};
  auto n2 = nodo(2, {&sinArea}, sis.s.get(), &op);
  arranca(*n2);
  paso({n2.get()}, 0);
  EXPECT_FLOAT_EQ(n2->fraccionesArea[0], 0.0f);
  EXPECT_FLOAT_EQ(n2->qZona[0], 0.0f);
  EXPECT_TRUE(std::isfinite(n2->DameSalidas().tAire));
  paso({vacio.get()}, 0);  // a space with no element at all
  EXPECT_TRUE(std::isfinite(vacio->DameSalidas().tAire));
}

TEST_F(Nodos, PanelTakesItsInputAndGivesItsCoefficients) {
  ElementoPrueba p("cool_panel", -1, 2, 10.0f);
  // The panel picks its input from the vector by this index: entry 1 holds 14.5, unlike its
  // neighbours at 22.
  p.indiceEntrada = 1;
  a4 = {22.0f, 14.5f, 22.0f};
  Sistema sis(18.0f, 26.0f);
  auto n = nodo(0, {&p}, sis.s.get());
  arranca(*n);
  n->tZona[0][0] = 21.0f;
  n->tLejana[0][0] = 12.0f;
  n->AvanzaElementos(0, a4.data());
  EXPECT_FLOAT_EQ(p.entrada, 14.5f);
  EXPECT_FLOAT_EQ(p.nodo1, 21.0f);  // its first face is this space's: zone face first
  EXPECT_FLOAT_EQ(p.nodo2, 12.0f);
  // The far-face and zone-face coefficients differ slightly, 1.0 against 2.1 and 10.0 against
  // 10.1, so exchanging the two faces on the way into the node would be noticed.
  EXPECT_FLOAT_EQ(n->cF[0], 1.0f);
  EXPECT_FLOAT_EQ(n->cZ[0], 2.1f);
  EXPECT_FLOAT_EQ(n->cX[0], 2.0f);
  EXPECT_FLOAT_EQ(n->hF[0], 10.0f);
  EXPECT_FLOAT_EQ(n->hZ[0], 10.1f);
  EXPECT_FLOAT_EQ(n->DameSalidaPanelB(), 17.0f);
  EXPECT_FLOAT_EQ(n->DameSalidaPanelA(), 0.3f);
}

// A pond that records what the node hands it.
struct EstanquePrueba : WaterPondSurface {
  // Fixes the water at 24 °C, whatever it receives, so that the far-face balance can be worked out
  // by hand, and keeps the returned flow and temperature for the test. The initial -1 values would
  // reveal that the step was not called.
  void CalculaPaso(int, int, float* t, float, float, float, float, float, float, float, float, float, float,
                   float, float caudal, float temperatura) override {
    *t = 24.0f;
    caudalRetorno = caudal;
    temperaturaRetorno = temperatura;
  }
  // The two factors differ so that direct and diffuse radiation cannot be exchanged unnoticed: 100
  // × 0.5 + 40 × 0.25 = 60 W/m², against 45 the other way round.
  float DameFactorDirecta(int, float) override { return 0.5f; }
  float DameFactorDifusa(int) override { return 0.25f; }
  float caudalRetorno = -1.0f, temperaturaRetorno = -1.0f;
};

TEST_F(Nodos, PondTakesTheWaterReturnedByItsSpaces) {
  exteriores[0].directa = Serie(100.0f);
  exteriores[0].difusa = Serie(40.0f);
  ElementoPrueba techo("onedimensional_wall", 0, -1, 10.0f);
  techo.tieneEstanque = 1;
  Sistema sis(18.0f, 26.0f);
  {
    // The roof is marked as having a pond but no pond object is attached yet. Building and
    // starting the node must succeed; it is the step that stops the run.
    auto n = nodo(0, {&techo}, sis.s.get());
    arranca(*n);
    // The pond's own model is not part of this engine.
    EXPECT_TERMINA(paso({n.get()}, 0), 3, "ROOFPOND");
  }
  EstanquePrueba estanque;
  // Spaces 1 and 2 send water back. Space 1 counts twice through its multiplier, so the flow
  // handed over is 0.2 × 2 + 0.1 = 0.5 kg/s.
  estanque.espaciosRetorno = {1, 2};
  // Evaporation is per m² of pond: over the roof's 10 m² the node must book 0.01.
  estanque.aguaEvaporada = 0.001f;
  techo.estanque = &estanque;
  ZonalZone::Registro r;
  r.codigo = -1;
  r.nombre = "\"S1\"";
  r.area = 20.0f;
  r.muros = {&techo};
  r.sistemas = sis.s.get();
  r.multiplicadores = {1.0f, 2.0f, 1.0f};
  exteriores[0].aire = Serie(24.0f);  // the pond's water meets air at its own temperature
  ZonalZone n(r);
  arranca(n);
  a5 = {22.0f, 30.0f, 20.0f};
  a6 = {0.0f, 0.2f, 0.1f};
  // The order matters: the balance uses the films, the radiant temperatures, the far-face
  // conditions, the element coefficients and the shared radiation left by the calls before it.
  // Running them one by one leaves these values as the balance saw them.
  n.CoeficientesPelicula();
  n.CalculaTemperaturasRadiantes();
  n.CondicionesCaraLejana(0, a1.data(), a2.data());
  n.AvanzaElementos(0, a4.data());
  n.RepartoRadiacion(a3.data());
  n.BalanceSuperficies(0, a5.data(), a6.data());
  EXPECT_FLOAT_EQ(estanque.caudalRetorno, 0.2f * 2.0f + 0.1f);
  EXPECT_FLOAT_EQ(estanque.temperaturaRetorno, (0.2f * 30.0f + 0.1f * 20.0f) / 0.5f);
  EXPECT_FLOAT_EQ(n.DameTemperaturaEstanque(), 24.0f);
  EXPECT_FLOAT_EQ(n.DameAguaConsumida(), 0.01f);
  // The far face now meets the pond water: its coefficient, no sky exchange.
  const float hx = estanque.DameCoeficiente(24.0f, n.tAireLejana[0]);
  EXPECT_FLOAT_EQ(hx, 100.0f);
  const float qx = 40.0f * 0.25f + 100.0f * 0.5f;
  // The two faces solve G·far + H·zone = E and H·far + L·zone = W. Eliminating the zone face gives
  // the quotient checked below. The second index of tLejana holds the new temperature, the first
  // the one the step started from.
  const float G = n.cF[0] - hx, H = n.cX[0], L = n.cZ[0] - n.hcZona[0] - n.hrZona[0];
  const float E = -n.hF[0] - hx * 24.0f - qx;
  const float W = -n.hZ[0] - n.hcZona[0] * n.tAireLocal[0] - n.hrZona[0] * n.tRadiante[0] - n.qZona[0];
  EXPECT_NEAR(n.tLejana[0][1], (L * E - H * W) / (G * L - H * H), 1e-4f);
}

// ---------------------------------------------------------------------------------
// Per-space state and conditions.

TEST_F(Nodos, PollutantBalanceOfTheMixedAir) {
  LeerBDL bloque(*bdl, "POLLUTANT-CONDITIONS", "\"PC\"");
  CondicionesPolutantes cp(bloque, "\"PC\"");
  ASSERT_EQ(cp.numeroPolutantes, 1);
  // The conditions are registered before any node is built, because the tests below write to the
  // node's pollutant arrays right after building it.
  CondicionesPolutantes::PonInstancia(&cp);
  struct Caso {
    const char* nombre;
    int metodo;
    float mSup, mOA;
  };
  const Caso casos[] = {{"ideal, no supply air", 5, 0.0f, 0.0f}, {"fully mixed supply", 4, 0.2f, 0.05f}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ElementoPrueba m("onedimensional_wall", 0, -1, 10.0f);
    m.emision = 5e-4f;
    Sistema sis(20.0f, 25.0f, c.metodo);
    // The fan is off in both cases. That stops the supply of the ideal system, while the fully
    // mixed method takes its flow from caudalImpulsion and still supplies 0.2 kg/s.
    sis.s->ventiladorHorario.assign(kHoras, 0.0f);
    sis.s->caudalImpulsion = c.mSup / 20.0f;
    sis.s->caudalAireExterior = c.mOA / 20.0f;
    CondicionesOperacionales op;
    op.pesoMobiliario = 10.0f;
    auto n = nodo(0, {&m}, sis.s.get(), &op);
    n->polZona[0][0][0] = 2.0f;
    n->pZ[0][0] = 0.01f;
    n->concentracionesZona[0] = 0.3f;
    n->temperaturaAire = 22.5f;
    n->tZona[0][0] = 22.5f;
    if (c.metodo == 5)
      n->MetodoSistemaIdeal(0, n->salidas.polutantes);
    else
      n->MetodoMezclaCompleta(0, n->salidas.polutantes);
    // The 72 kg of air over an hour weigh 0.02 kg/s, the surface exchange 0.12 kg/s. Without
    // supply the result is (0.005 + 0.24 + 0.006) / 0.14 = 1.79.
    const float mAire = 3.0f * 20.0f * 1.2f, dt = 3600.0f;
    const float P = 1.2f * 10.0f * 0.01f * 2.0f, Ok = 1.2f * 10.0f * 0.01f, G = 10.0f * 5e-4f;
    // The outdoor share brings no pollutant, so the supply carries 0.15 × 0.3 / 0.2 = 0.225. With
    // it the balance gives (0.005 + 0.24 + 0.006 + 0.045) / 0.34 = 0.871.
    const float cin = c.mSup > 0.0f ? (c.mSup - c.mOA) * 0.3f / c.mSup : 0.3f;
    const float esperado = (G + P + mAire / dt * 0.3f + c.mSup * cin) / (mAire / dt + Ok + c.mSup);
    ASSERT_EQ(n->DameSalidas().polutantes.size(), 1u);
    EXPECT_NEAR(n->DameSalidas().polutantes[0], esperado, 1e-5f);
    // The result must also be stored as the zone's concentration, the starting value of the next
    // balance.
    EXPECT_FLOAT_EQ(n->concentracionesZona[0], n->DameSalidas().polutantes[0]);
  }
}

TEST_F(Nodos, SpacesDoNotShareTheirAirState) {
  exteriorA(5.0f);
  // Builds everything anew for each order, so the sequence of the two spaces is the sole
  // difference between the runs. If one space left its air state where the other reads it, the
  // results would change with the order.
  auto corre = [&](bool alReves) {
    auto ma = muro("M1", {0, -1});
    auto mb = muro("M2", {1, -2});
    Sistema calido(24.0f, 26.0f), templado(15.0f, 30.0f);
    auto na = nodo(0, {ma.get()}, calido.s.get());
    auto nb = nodo(1, {mb.get()}, templado.s.get());
    arranca(*na);
    arranca(*nb);
    std::vector<ZonalZone*> orden = alReves ? std::vector<ZonalZone*>{nb.get(), na.get()}
                                            : std::vector<ZonalZone*>{na.get(), nb.get()};
    for (int j = 0; j < 3; ++j) paso(orden, j);
    return std::vector<float>{na->DameSalidas().tAire, na->DameSalidas().cargaSensible, nb->DameSalidas().tAire,
                              nb->DameSalidas().cargaSensible};
  };
  const std::vector<float> directo = corre(false), inverso = corre(true);
  for (size_t i = 0; i < directo.size(); ++i) EXPECT_FLOAT_EQ(directo[i], inverso[i]) << i;
  // Both spaces must really reach their different heating set points; otherwise equal results in
  // the two orders would prove little.
  EXPECT_NEAR(directo[0], 24.0f, 1e-3f);
  EXPECT_NEAR(directo[2], 15.0f, 1e-3f);
}

TEST_F(Nodos, SharedConditionsAreDividedByEachSpacesOwnArea) {
  CondicionesOperacionales op;
  op.ocupacionAbsoluta = 1;
  op.ocupantesSensibleHorario.assign(kHoras, 400.0f);  // W for the space
  ElementoPrueba m0("onedimensional_wall", 0, -1, 10.0f), m1("onedimensional_wall", 1, -2, 10.0f);
  Sistema sis(18.0f, 26.0f);
  auto n0 = nodo(0, {&m0}, sis.s.get(), &op, 20.0f);
  auto n1 = nodo(1, {&m1}, sis.s.get(), &op, 40.0f);
  // Each node divides the 400 W by its own area: 400 / 20 = 20 and 400 / 40 = 10 W/m². The shared
  // series must stay at 400, since dividing it in place would leave the second space with 20 / 40
  // = 0.5.
  EXPECT_FLOAT_EQ(n0->gananciaPersonas[5], 20.0f);
  EXPECT_FLOAT_EQ(n1->gananciaPersonas[5], 10.0f);
  EXPECT_FLOAT_EQ(op.ocupantesSensibleHorario[5], 400.0f);
}

TEST_F(Nodos, NotHabitableSpaces) {
  struct Caso {
    const char* listado;
    const char* condiciones;
    bool habitable;
  };
  // A listed name is compared with the space and with its conditions, and for the conditions
  // either name may contain the other. The quotes have to be taken off first: with them,
  // \"GARAJE\" does not lie inside \"GARAJE-COMUN\".
  const Caso casos[] = {
      {"\"S1\"", "\"OFICINA\"", false},             // the space itself
      {"\"GARAJE-COMUN\"", "\"GARAJE\"", false},    // the conditions' name lies inside
      {"\"GARAJE\"", "\"GARAJE-COMUN\"", false},    // inside the conditions' name
      {"\"ALMACEN\"", "\"OFICINA\"", true},
      {"\"\"", "\"OFICINA\"", true},                // an empty name matches nothing
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.listado);
    defectos->noHabitables = {c.listado};
    CondicionesOperacionales op;
    op.nombre = c.condiciones;
    ElementoPrueba m("onedimensional_wall", 0, -1, 10.0f);
    Sistema sis(18.0f, 26.0f);
    auto n = nodo(0, {&m}, sis.s.get(), &op, 20.0f, "\"S1\"");
    EXPECT_EQ(n->EsHabitable(), c.habitable);
    // Being habitable and being conditioned are separate properties: the space keeps its system
    // even when the list excludes it.
    EXPECT_TRUE(n->EsAcondicionada());
  }
  // Only the text between the quotes is kept and what follows them is dropped; a name without
  // quotes comes back unchanged.
  EXPECT_EQ(ZonalZone::QuitaComillas("\"Muro\" resto"), "Muro");
  EXPECT_EQ(ZonalZone::QuitaComillas("Muro"), "Muro");
}

TEST_F(Nodos, MissingMethodKeyRunsTheIdealSystem) {
  exteriorA(0.0f);
  ElementoPrueba m("onedimensional_wall", 0, -1, 10.0f);
  Sistema sis(20.0f, 26.0f);
  CondicionesSistemas sinClave;  // ZONAL-ZONE-METHOD absent
  EXPECT_EQ(sinClave.tipoZona, 5);
  sis.s->tipoZona = 9;  // any other code too
  auto n = nodo(0, {&m}, sis.s.get());
  arranca(*n);
  paso({n.get()}, 0);
  EXPECT_NEAR(n->DameSalidas().tAire, 20.0f, 1e-3f);
  EXPECT_GT(n->DameSalidas().cargaSensible, 0.0f);
}

TEST_F(Nodos, DomainReceivesTheEnclosures) {
  ElementoPrueba v("window", 0, -1, 2.0f), m1("onedimensional_wall", 1, -1, 10.0f), p("cool_panel", -1, 2, 5.0f);
  Sistema sis(18.0f, 26.0f);
  auto n = nodo(0, {&m1, &v, &p}, sis.s.get());
  // A fatal check, because the next lines read through the pointer. The node hands over its
  // enclosures while it is being built, so no step is needed.
  ASSERT_NE(dominio.recintoHuecos, nullptr);
  EXPECT_EQ(dominio.recintoHuecos->NumeroSuperficies(), 2);
  EXPECT_EQ(dominio.recintoGeneral->NumeroSuperficies(), 4);
  EXPECT_EQ(dominio.marcas, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(dominio.numeroElementos, 3);
  // Fractions follow the order of the list given to the node, in which the wall comes before the
  // window: 10 / (10 + 2 + 5) = 0.588.
  EXPECT_FLOAT_EQ(n->fraccionesArea[0], 10.0f / 17.0f);
}

}  // namespace

// The conditioning methods built on the fully mixed and ideal balances: free cooling,
// the evaporative tower, the air radiator, and the hand-over to the zonal model.
#include <gtest/gtest.h>

#include <cstdio>

#include "NodosPrueba.h"
#include "engine/AirRadiator.h"
#include "engine/Pdec.h"
#include "engine/ZonalModel.h"

namespace {

constexpr float kCp = 1017.0f;

struct Metodos : Nodos {
  ElementoPrueba pared{"onedimensional_wall", 0, -1, 10.0f, "\"P\""};
  CondicionesOperacionales op;
  std::unique_ptr<Sistema> sis;

  // A space of 20 m² with furniture (so the system runs), 0.2 kg/s of supply air of
  // which 0.04 kg/s is outdoor air, cooling from 25 °C (unless told) with a 2 K band.
  std::unique_ptr<ZonalZone> espacio(int metodo, float mueble = 10.0f, float frio = 25.0f) {
    sis = std::make_unique<Sistema>(18.0f, frio, metodo);
    sis->s->caudalImpulsion = 0.01f;
    sis->s->caudalAireExterior = 0.002f;
    sis->s->rangoEstrangulamiento = 2.0f;
    sis->s->temperaturaRecuperacion = 100.0f;  // no heat recovery
    op.pesoMobiliario = mueble;
    op.infiltracionHoraria.assign(kHoras, 0.0f);
    auto n = nodo(0, {&pared}, sis->s.get(), &op);
    arranca(*n);
    return n;
  }
  void aire(ZonalZone& n, float t, float w = 0.008f) {
    n.CoeficientesPelicula();
    n.temperaturaAire = t;
    n.humedadAire = w;
  }
  void exterior(float t, float w) {
    tExterior = Serie(t);
    humedad = Serie(w);
  }
  // The cooling rate that makes the coil's lowest supply temperature Ts for the mix of
  // outdoor air (tO, mOA) and room air (tZ).
  void limiteFrio(float tO, float tZ, float w, float Ts) {
    CorrienteAire O, R, M;
    O.pontw(tO, w, 101325.0f);
    O.ponm(0.04f, "kg/s");
    R.pontw(tZ, w, 101325.0f);
    R.ponm(0.16f, "kg/s");
    mezclar(O, R, M);
    const float q = (Ts - M.dame("t")) * 0.2f * (1805.0f * M.dame("w") + 1006.0f);
    sis->s->potenciaRefrigeracion.assign(kHoras, q);
  }
};

// ---------------------------------------------------------------------------------
// Free cooling.

TEST_F(Metodos, EconomiserTakesOutdoorAirBeforeTheCoil) {
  std::vector<float> pol;
  {
    // Outdoor 20 °C, room 24 °C, supply 16 °C: all outdoor air, cooled by the coil.
    auto n = espacio(1, 10.0f, 22.0f);
    exterior(20.0f, 0.008f);
    limiteFrio(20.0f, 24.0f, 0.008f, 16.0f);
    aire(*n, 24.0f);
    n->MetodoEnfriamientoGratuito(0, pol);
    const auto& s = n->DameSalidas();
    EXPECT_FLOAT_EQ(s.caudalExterior, 0.2f);
    EXPECT_NEAR(s.tMezcla, 20.0f, 1e-3f);
    EXPECT_NEAR(s.tImpulsion, 16.0f, 1e-3f);
    EXPECT_LT(s.cargaSensible, 0.0f);
  }
  {
    // Outdoor 15 °C, room 24 °C, target 18 °C: the economiser mixes to 18 °C with at
    // least the minimum outdoor air, and the coil has nothing left to do.
    auto n = espacio(1, 10.0f, 22.0f);
    exterior(15.0f, 0.008f);
    limiteFrio(15.0f, 24.0f, 0.008f, 18.0f);
    aire(*n, 24.0f);
    n->MetodoEnfriamientoGratuito(0, pol);
    const auto& s = n->DameSalidas();
    EXPECT_NEAR(s.tMezcla, 18.0f, 0.01f);
    EXPECT_GE(s.caudalExterior, 0.04f);
    EXPECT_LT(s.caudalExterior, 0.2f);
    EXPECT_NEAR(s.cargaSensible, 0.0f, 2.0f);
  }
}

TEST_F(Metodos, EnthalpyControlUsesHotDryOutdoorAir) {
  // Outdoor 26 °C and dry against a humid room at 24 °C: warmer, yet of lower enthalpy.
  for (const bool entalpia : {false, true}) {
    SCOPED_TRACE(entalpia);
    std::vector<float> pol;
    auto n = espacio(1, 10.0f, 22.0f);
    sis->s->controlEntalpia = entalpia ? 1 : 0;
    exterior(26.0f, 0.004f);
    sis->s->potenciaRefrigeracion.assign(kHoras, -4000.0f);
    aire(*n, 24.0f, 0.012f);
    n->MetodoEnfriamientoGratuito(0, pol);
    EXPECT_FLOAT_EQ(n->DameSalidas().caudalExterior, entalpia ? 0.2f : 0.04f);
  }
}

TEST_F(Metodos, CoolingModeNeverHeatsTheSupply) {
  // Whatever the outdoor air, a room above its cooling band gets supply air no warmer
  // than the mix the economiser chose, and the coil only cools.
  for (const float tExt : {-5.0f, 5.0f, 12.0f, 18.0f, 22.0f, 26.0f, 30.0f, 35.0f}) {
    SCOPED_TRACE(tExt);
    std::vector<float> pol;
    auto n = espacio(1, 10.0f, 22.0f);
    exterior(tExt, 0.006f);
    sis->s->potenciaRefrigeracion.assign(kHoras, -2000.0f);
    aire(*n, 28.0f, 0.008f);
    n->MetodoEnfriamientoGratuito(0, pol);
    const auto& s = n->DameSalidas();
    EXPECT_LE(s.cargaSensible, 1.0f);
    EXPECT_LE(s.tImpulsion, std::max(s.tMezcla, 11.0f) + 0.01f);
    EXPECT_LT(s.tAire, 28.0f);
  }
}

TEST_F(Metodos, ControlIntegralRestartsAtSixAndAddsTheTruncatedExcess) {
  std::vector<float> pol;
  auto n = espacio(1);
  exterior(30.0f, 0.008f);
  const float Tref = 18.0f - 1.0f;  // heating set point less half the band (system running)
  // Hour of the day 6.0, in the cooling band: the integral starts from 0.
  aire(*n, 25.5f);
  n->integralControl = 5000.0f;
  n->MetodoEnfriamientoGratuito(6, pol);
  const float primero = std::trunc((n->DameSalidas().tAire - Tref) * 3600.0f);
  EXPECT_FLOAT_EQ(n->integralControl, primero);
  // The next hour, still in the band: it grows by the truncated excess of that step,
  // and its share corrects the supply temperature.
  aire(*n, 25.5f);
  n->MetodoEnfriamientoGratuito(7, pol);
  EXPECT_FLOAT_EQ(n->integralControl, primero + std::trunc((n->DameSalidas().tAire - Tref) * 3600.0f));
  // Above the band the control saturates and the integral is dropped before it adds.
  aire(*n, 30.0f);
  n->MetodoEnfriamientoGratuito(8, pol);
  EXPECT_FLOAT_EQ(n->integralControl, std::trunc((n->DameSalidas().tAire - Tref) * 3600.0f));
}

TEST_F(Metodos, MoistureOfAStrongSupplyStaysBetweenRoomAndSupply) {
  // 0.2 kg/s into 72 kg of air over an hour is ten room volumes a step: the humidity
  // ratio must settle toward what enters, not swing past it.
  for (const int metodo : {1, 6}) {
    SCOPED_TRACE(metodo);
    std::vector<float> pol;
    auto n = espacio(metodo);
    exterior(20.0f, 0.006f);
    aire(*n, 22.0f, 0.012f);
    if (metodo == 1)
      n->MetodoEnfriamientoGratuito(0, pol);
    else
      n->MetodoMezclaCompletaRadiador(0, pol);
    const auto& s = n->DameSalidas();
    EXPECT_GE(s.wAire, std::min(s.wImpulsion, 0.006f) - 1e-6f);
    EXPECT_LE(s.wAire, 0.012f);
  }
}

// ---------------------------------------------------------------------------------
// Evaporative tower.

struct Torre : Metodos {
  Pdec pdec;
  std::unique_ptr<ZonalZone> espacioTorre(int metodo, float mueble = 10.0f) {
    pared.pdec = &pdec;
    auto n = espacio(metodo, mueble);
    // The outdoor-air flow of the tower's design.
    sis->s->caudalAireExterior = pdec.caudalAire / 20.0f;
    sis->s->caudalImpulsion = 2.0f * pdec.caudalAire / 20.0f;
    return n;
  }
};

TEST_F(Torre, NominalEvaporationCoolsTheDesignAirByTheDesignDrop) {
  std::vector<float> pol;
  auto n = espacioTorre(2);
  exterior(30.0f, 0.008f);
  aire(*n, 25.0f);  // within 1 K of the outlet: the tower stays at its nominal rate
  n->humedadRelativa = 50.0f;
  n->MetodoMezclaCompletaPDEC(100, pol);
  const auto& s = n->DameSalidas();
  EXPECT_EQ(n->contadorPdec, 0);
  EXPECT_NEAR(s.tMezcla, 30.0f - 4.6f, 1e-3f);
  EXPECT_NEAR(s.caudalExterior, 0.4621622f, 1e-5f);
  // u = 0.4621622 × 1017 × 4.6 / 2501000 of water, all of it in the tower air.
  EXPECT_NEAR((s.wMezcla - 0.008f) * s.caudalExterior, 8.645e-4f, 1e-6f);
}

TEST_F(Torre, ModulatedEvaporationNeverCoolsBelowTheWetBulb) {
  pdec.caudalAgua = 1.0f;  // water is never short
  for (const float humedadExt : {0.004f, 0.008f, 0.012f}) {
    SCOPED_TRACE(humedadExt);
    std::vector<float> pol;
    auto n = espacioTorre(2);
    exterior(32.0f, humedadExt);
    aire(*n, 30.0f);  // far warmer than the outlet: modulated evaporation
    n->humedadRelativa = 30.0f;
    n->MetodoMezclaCompletaPDEC(100, pol);
    const auto& s = n->DameSalidas();
    ASSERT_GT(s.caudalExterior, 0.0f);
    EXPECT_EQ(n->contadorPdec, 1);
    EXPECT_GE(s.tMezcla, s.thExterior - 1e-3f);
    // Dry enough that it evaporates up to RH-MAX-TOWER at the outdoor enthalpy.
    CorrienteAire o;
    o.pontw(32.0f, humedadExt, 101325.0f);
    const float h = o.dame("h");
    o.ponhr_h(80.0f, h, 101325.0f);
    EXPECT_NEAR(s.tMezcla, o.dame("t"), 0.05f);
  }
}

TEST_F(Torre, NoTowerAirOutsideItsLimits) {
  struct Caso {
    const char* que;
    float tExt, wExt, agua, tMax;
  } casos[] = {
      {"outdoor below SUPPLY-MIN-TOWER", 11.0f, 0.006f, 0.000851877f, 35.0f},
      {"outdoor above RH-MAX-TOWER", 20.0f, 0.0135f, 0.000851877f, 35.0f},
      {"no design water", 30.0f, 0.008f, 0.0f, 35.0f},
      {"outlet above SUPPLY-MAX-TOWER", 30.0f, 0.008f, 0.000851877f, 24.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::vector<float> pol;
    pdec.caudalAgua = c.agua;
    pdec.temperaturaMaximaSalida = c.tMax;
    auto n = espacioTorre(2);
    exterior(c.tExt, c.wExt);
    aire(*n, 25.0f);
    n->MetodoMezclaCompletaPDEC(100, pol);
    EXPECT_FLOAT_EQ(n->DameSalidas().caudalExterior, 0.0f);
    EXPECT_NEAR(n->DameSalidas().tMezcla, c.tExt, 1e-4f);
  }
}

TEST_F(Torre, TowerStateSwitchesWithOneKelvinOfHysteresis) {
  // Outlet at 25.4 °C with nominal evaporation.
  struct Caso {
    int antes;
    float tZona;
    int despues;
  } casos[] = {{0, 27.0f, 1}, {0, 26.0f, 0}, {1, 24.0f, 0}, {1, 25.0f, 1}, {1, 23.0f, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.antes << " at " << c.tZona);
    std::vector<float> pol;
    auto n = espacioTorre(2);
    exterior(30.0f, 0.008f);
    aire(*n, c.tZona);
    n->contadorPdec = c.antes;
    n->humedadRelativa = 55.0f;
    n->MetodoMezclaCompletaPDEC(100, pol);
    EXPECT_EQ(n->contadorPdec, c.despues);
  }
}

TEST_F(Torre, StoppedSystemLetsTheInfiltrationInAndResetsTheTower) {
  std::vector<float> pol;
  auto n = espacioTorre(2, 0.0f);
  op.infiltracionHoraria.assign(kHoras, 3.0f);  // m³/h per m²
  exterior(30.0f, 0.008f);
  aire(*n, 25.0f);
  n->contadorPdec = 1;
  n->MetodoMezclaCompletaPDEC(100, pol);
  const auto& s = n->DameSalidas();
  EXPECT_EQ(n->contadorPdec, 0);
  EXPECT_NEAR(s.caudalExterior, 3.0f * 1.2f / 3600.0f * 20.0f, 1e-6f);
  EXPECT_FLOAT_EQ(s.caudalTotal, 0.0f);
  EXPECT_FLOAT_EQ(s.tImpulsion, 30.0f);
  EXPECT_FLOAT_EQ(s.cargaSensible, 0.0f);
}

TEST_F(Torre, IdealSystemCoolsOnlyWhatTheTowerLeaves) {
  // The same warm space, once with a tower able to bring it below the set point and
  // once without water: only the second needs the ideal system's cooling.
  float cargas[2];
  for (int i = 0; i < 2; ++i) {
    std::vector<float> pol;
    pdec.caudalAgua = i == 0 ? 1.0f : 0.0f;  // water enough to reach RH-MAX-TOWER, or none
    auto n = espacioTorre(3);
    exterior(30.0f, 0.008f);
    aire(*n, 26.0f);
    n->contadorPdec = 1;
    n->humedadRelativa = 30.0f;
    n->MetodoSistemaIdealPDEC(100, pol);
    cargas[i] = n->DameSalidas().cargaSensible;
    if (i == 0) {
      EXPECT_LT(n->DameSalidas().tAire, 25.0f);
      EXPECT_GT(n->DameSalidas().caudalExterior, 0.0f);
    } else {
      EXPECT_NEAR(n->DameSalidas().tAire, 25.0f, 1e-3f);
    }
  }
  EXPECT_FLOAT_EQ(cargas[0], 0.0f);
  EXPECT_LT(cargas[1], 0.0f);
}

TEST_F(Torre, TraceHasALinePerIterationInTheYearsHours) {
  const fs::path ruta = dir / "PDEC001.txt";
  std::FILE* f = std::fopen(ruta.string().c_str(), "wb");
  ASSERT_NE(f, nullptr);
  exterior(30.0f, 0.008f);
  exteriorA(30.0f);
  auto n = espacioTorre(2);
  n->PonFicheroPdec(f);
  paso({n.get()}, 0);  // hour 0: no line
  paso({n.get()}, 1);  // hour 1: one per iteration (four with hourly steps)
  std::fclose(f);
  const std::string texto = lee(ruta);
  size_t lineas = 0;
  for (size_t p = texto.find("\r\n"); p != std::string::npos; p = texto.find("\r\n", p + 2)) ++lineas;
  EXPECT_EQ(lineas, 4u);
  // The outdoor humidity as the tower left it: moved to RH-MAX-TOWER.
  EXPECT_EQ(texto.substr(0, 29), "1.000000 30.000000 80.000000 ");
  // Sixteen values, the last four in exponent form.
  std::istringstream primera(texto.substr(0, texto.find("\r\n")));
  std::vector<std::string> campos;
  for (std::string c; primera >> c;) campos.push_back(c);
  ASSERT_EQ(campos.size(), 16u);
  EXPECT_NE(campos[15].find("e-04"), std::string::npos);
}

TEST_F(Torre, FullyMixedTowerLeavesThePollutantsAsTheyAre) {
  LeerBDL bloque(*bdl, "POLLUTANT-CONDITIONS", "\"PC\"");
  CondicionesPolutantes cp(bloque, "\"PC\"");
  CondicionesPolutantes::PonInstancia(&cp);
  std::vector<float> pol;
  auto n = espacioTorre(2);
  n->concentracionesZona = {0.25f};
  exterior(30.0f, 0.008f);
  n->MetodoMezclaCompletaPDEC(100, pol);
  EXPECT_EQ(pol, (std::vector<float>{0.25f}));
}

// ---------------------------------------------------------------------------------
// Air radiator.

struct Radiador : Metodos {
  std::vector<float> horario = std::vector<float>(kHoras, 1.0f);
  std::unique_ptr<AirRadiator> radiador() {
    auto r = std::make_unique<AirRadiator>();
    r->ancho = 2.0f;
    r->caudalPorAncho = 0.05f;
    r->horario = horario.data();
    r->hc = r->CalculaConveccionCanal();
    r->hr = r->CalculaRadiacionInterior();
    r->hw = r->CalculaViento();
    r->hs = r->CalculaRadiacionCielo();
    return r;
  }
};

TEST_F(Radiador, ScheduleDecidesTheAirButTheRadiatorAlwaysRuns) {
  auto r = radiador();
  pared.radiadorAire = r.get();
  exterior(20.0f, 0.008f);
  for (const float valor : {1.0f, 0.5f, 0.0f}) {
    SCOPED_TRACE(valor);
    std::vector<float> pol;
    horario.assign(kHoras, valor);
    r->temperaturaSalida = -99.0f;
    auto n = espacio(6);
    aire(*n, 24.0f);
    n->MetodoMezclaCompletaRadiador(100, pol);
    EXPECT_LT(r->temperaturaSalida, 20.0f);  // stepped against the -10 °C sky
    EXPECT_GT(r->temperaturaSalida, -10.0f);
    EXPECT_FLOAT_EQ(n->DameSalidas().caudalTotal, 0.2f + (valor == 1.0f ? 0.1f : 0.0f));
  }
}

TEST_F(Radiador, OnlyTheFirstRadiatorOfTheSpaceCounts) {
  auto r1 = radiador(), r2 = radiador();
  r2->caudalPorAncho = 0.5f;
  r2->temperaturaSalida = -99.0f;
  ElementoPrueba otra("onedimensional_wall", 1, -1, 10.0f, "\"Q\"");
  pared.radiadorAire = r1.get();
  otra.radiadorAire = r2.get();
  sis = std::make_unique<Sistema>(18.0f, 25.0f, 6);
  op.pesoMobiliario = 0.0f;
  auto n = nodo(0, {&pared, &otra}, sis->s.get(), &op);
  arranca(*n);
  exterior(20.0f, 0.008f);
  std::vector<float> pol;
  n->MetodoMezclaCompletaRadiador(100, pol);
  EXPECT_FLOAT_EQ(r2->temperaturaSalida, -99.0f);
  EXPECT_FLOAT_EQ(n->DameSalidas().caudalTotal, 0.1f);
}

TEST_F(Radiador, StoppedSystemStillLetsTheRadiatorAirIn) {
  auto r = radiador();
  pared.radiadorAire = r.get();
  exterior(20.0f, 0.008f);
  std::vector<float> pol;
  auto n = espacio(6, 0.0f);
  aire(*n, 24.0f);
  n->MetodoMezclaCompletaRadiador(100, pol);
  const auto& s = n->DameSalidas();
  EXPECT_FLOAT_EQ(s.caudalTotal, 0.1f);
  EXPECT_FLOAT_EQ(s.tImpulsion, r->temperaturaSalida);
  EXPECT_FLOAT_EQ(s.cargaSensible, 0.0f);
  // With no storage the air settles between the walls and the cooled radiator air.
  double SA = 2.0 * 10.0;
  const float esperado = float((SA * 22.0 + kCp * 0.1f * r->temperaturaSalida) / (SA + kCp * 0.1f));
  EXPECT_NEAR(s.tAire, esperado, 1e-3f);
}

TEST_F(Radiador, WithoutRadiatorNoAirComes) {
  for (const int metodo : {6, 7}) {
    SCOPED_TRACE(metodo);
    std::vector<float> pol;
    auto n = espacio(metodo, 0.0f);
    op.infiltracionHoraria.assign(kHoras, 3.0f);  // replaced by the radiator's (none)
    exterior(20.0f, 0.008f);
    aire(*n, 22.0f);
    n->PonTemperaturas(22.0f);
    if (metodo == 6)
      n->MetodoMezclaCompletaRadiador(100, pol);
    else
      n->MetodoSistemaIdealRadiador(100, pol);
    EXPECT_FLOAT_EQ(n->DameSalidas().caudalTotal, 0.0f);
    EXPECT_NEAR(n->DameSalidas().tAire, 22.0f, 1e-4f);
  }
}

TEST_F(Radiador, IdealSystemHoldsTheSetPointWithTheRadiatorAir) {
  auto r = radiador();
  pared.radiadorAire = r.get();
  exterior(30.0f, 0.008f);
  std::vector<float> pol;
  auto n = espacio(7);
  aire(*n, 27.0f);
  n->MetodoSistemaIdealRadiador(100, pol);
  const auto& s = n->DameSalidas();
  EXPECT_NEAR(s.tAire, 25.0f, 1e-3f);
  EXPECT_LT(s.cargaSensible, 0.0f);
  EXPECT_GT(s.caudalTotal, 0.1f);  // the ideal supply plus the radiator's 0.1 kg/s
}

// ---------------------------------------------------------------------------------
// Every method through the node's steps.

TEST_F(Torre, EveryMethodRunsADayOfStepsWithFiniteAir) {
  AirRadiator radiador;
  radiador.ancho = 1.0f;
  radiador.hc = radiador.CalculaConveccionCanal();
  radiador.hr = radiador.CalculaRadiacionInterior();
  radiador.hw = radiador.CalculaViento();
  radiador.hs = radiador.CalculaRadiacionCielo();
  pared.radiadorAire = &radiador;
  for (std::size_t h = 0; h < tExterior.v.size(); ++h) tExterior.v[h] = 22.0f + 8.0f * std::sin(float(h) * 0.26f);
  exteriores[0].aire = tExterior;
  exteriores[0].radiante = tExterior;
  for (const int metodo : {1, 2, 3, 6, 7}) {
    SCOPED_TRACE(metodo);
    auto n = espacioTorre(metodo);
    for (int j = 0; j < 24; ++j) paso({n.get()}, j);
    const auto& s = n->DameSalidas();
    EXPECT_TRUE(std::isfinite(s.tAire) && std::isfinite(s.wAire) && std::isfinite(s.cargaSensible));
    EXPECT_GT(s.tAire, 5.0f);
    EXPECT_LT(s.tAire, 40.0f);
  }
}

TEST_F(Metodos, RoofPondUnderTheNodeCoolsByEvaporation) {
  // Warm dry air over a pond of water at 20 °C: it evaporates, and the node books the
  // water of every traced step over the roof's area.
  exteriorA(30.0f);
  exterior(30.0f, 0.004f);
  WaterPondSurface estanque(0.0f, 0.2f, 0.0f, 0.0f, std::vector<float>(kHoras, 0.0f), std::vector<float>(kHoras, 0.0f),
                            1.0f, 0.0f, 1.0f, false, 0.9f, "\"RP\"", 20.0f, 3600.0f, 20.0f, 100.0f, {-1});
  ElementoPrueba techo("onedimensional_wall", 0, -1, 10.0f, "\"T\"");
  techo.tieneEstanque = 1;
  techo.estanque = &estanque;
  Sistema s(18.0f, 26.0f);
  auto n = nodo(0, {&techo}, s.s.get());
  arranca(*n);
  paso({n.get()}, 0);
  EXPECT_GT(n->DameAguaConsumida(), 0.0f);
  EXPECT_NE(n->DameTemperaturaEstanque(), 22.0f);
  EXPECT_FLOAT_EQ(n->DameTemperaturaEstanque(), estanque.temperaturas[0]);
}

// ---------------------------------------------------------------------------------
// Zonal model.

struct DominioPrueba : Domain {
  void EscribeCorrespondencia() override { ++correspondencias; }
  float TemperaturaJuntoSuperficie(int e) const override { return 300.0f + float(e); }
  float ConcentracionJuntoSuperficie(int, int) const override { return 0.0f; }
  int correspondencias = 0;
};

struct ModeloPrueba : ZonalModel {
  using ZonalModel::ZonalModel;
  void Avanza(int p, float dt, float h, int modo) override {
    ++pasos;
    paso = p;
    pasoTiempo = dt;
    horas = h;
    modoVentilador = modo;
  }
  int DameNumeroCeldas() const override { return 5; }
  void ResuelveConcentraciones(float**) override {}
  float DameTemperaturaMedia() const override { return 299.15f; }
  const float* DameConcentracionesMedias() const override { return nullptr; }
  void CierraPaso() override { ++cierres; }
  int pasos = 0, paso = -1, modoVentilador = -1, cierres = 0;
  float pasoTiempo = 0.0f, horas = 0.0f;
};

TEST_F(Metodos, ZonalModelTakesOverAtHourNinetySix) {
  exteriorA(22.0f);
  DominioPrueba dominioZonal;
  Sistema sz(18.0f, 26.0f, 0);
  sz.s->ventiladorHorario.assign(kHoras, 0.7f);
  ElementoPrueba a("onedimensional_wall", 0, -1, 10.0f, "\"A\""), b("onedimensional_wall", 1, -1, 10.0f, "\"B\"");
  ZonalZone::Registro r;
  r.codigo = -1;
  r.nombre = "\"S1\"";
  r.area = 20.0f;
  r.muros = {&a, &b};
  r.dominio = &dominioZonal;
  r.sistemas = sz.s.get();
  auto n = std::make_unique<ZonalZone>(r);
  arranca(*n);
  auto modelo = std::make_unique<ModeloPrueba>(&dominioZonal);
  ModeloPrueba* m = modelo.get();
  n->modeloZonal = std::move(modelo);

  paso({n.get()}, 95);  // still fully mixed
  EXPECT_EQ(m->pasos, 0);
  EXPECT_NEAR(n->temperaturaMedia, 22.0f, 1e-3f);
  EXPECT_FALSE(fs::exists(dir / "$$$RESU001.txt"));

  paso({n.get()}, 96);
  EXPECT_EQ(m->pasos, 4);  // once per iteration
  EXPECT_EQ(m->cierres, 4);
  EXPECT_EQ(dominioZonal.correspondencias, 4);
  EXPECT_EQ(m->paso, 96);
  EXPECT_FLOAT_EQ(m->pasoTiempo, 3600.0f);
  EXPECT_FLOAT_EQ(m->horas, 96.0f);
  EXPECT_EQ(m->modoVentilador, 0);  // 0.7 truncated
  EXPECT_EQ(n->numeroCeldas, 5);
  EXPECT_NEAR(dominioZonal.temperaturasSuperficie[1], n->tZona[1][0] + 273.15f, 0.05f);
  EXPECT_NEAR(n->temperaturaMedia, 26.0f, 1e-4f);
  EXPECT_NEAR(dominioZonal.temperaturaReferencia, 299.15f, 1e-3f);

  // Without pollutants: the temperature lines, twelve zeros and the line end.
  EXPECT_EQ(lee(dir / "$$$RESU001.txt"),
            "0 26.850006\r\n1 27.850006\r\n"
            "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                "0.000000 0.000000 \r\n");
  // The results trace shows the model's mean at hour 96, and the outputs the fully
  // mixed method left (its hour of the day among them).
  n.reset();
  const std::string e = lee(dir / "E001.txt");
  EXPECT_NE(e.find("96.000000 23.000000 26.000000 "), std::string::npos) << e;
}

}  // namespace

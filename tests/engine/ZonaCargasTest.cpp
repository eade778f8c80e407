#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/CargasPunta.h"
#include "engine/FuncTran.h"
#include "engine/Zona.h"
#include "engine/ZonaComun.h"
#include "tests/engine/TerminaMotor.h"
#include "tests/engine/ZonaPrueba.h"

namespace {

using motor::Zona;
using pruebas::espacio;
using pruebas::ElementoRespuesta;
using pruebas::RunZona;

// Exterior surface 7 holds windows.
void ventanasEnLaSuperficie7() {
  motor::entorno::ponClasificadorCaras([](const int* c) {
    if (c[0] < 0 && c[1] < 0) return 1;
    return (c[0] >= 0 ? c[0] : c[1]) == 7 ? 4 : 0;
  });
}

// ---- Loads at the reference temperature ----

TEST(ZonaCargas, FactorDeAbsorcionOpaca) {
  struct Caso {
    const char* que;
    float areaOpaca, areaVentana, factor;
  };
  // Opaque: absorptance 0.6; windows: absorptance 0.1, transmittance 0.7 (reflectance 0.2).
  const Caso casos[] = {
      {"only windows", 0.0f, 10.0f, 1.0f},
      {"no windows", 30.0f, 0.0f, 1.0f},
      {"both", 30.0f, 10.0f, 0.867925f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    RunZona run(espacio("S1"));
    ventanasEnLaSuperficie7();
    auto z = run.zona("\"S1\"", -1, {}, "", 300.0f);
    ElementoRespuesta opaco("\"M\"", {0, -1}, c.areaOpaca, pruebas::haciaSur());
    ElementoRespuesta ventana("\"V\"", {7, -1}, c.areaVentana, pruebas::haciaSur(), 3.0f, "window");
    ventana.absortancia = 0.1f;
    ventana.transmitancia = 0.7f;
    std::vector<motor::Elemento*> lista;
    if (c.areaOpaca > 0.0f) lista.push_back(&opaco);
    if (c.areaVentana > 0.0f) lista.push_back(&ventana);
    z->IniciaElementos(int(lista.size()), lista.data());
    z->CalculaRespuestaEnvolvente(true, RunZona::kHoras);
    EXPECT_NEAR(z->factorAbsorcion, c.factor, 1e-5);
  }
}

TEST(ZonaCargas, RespuestaDeLaEnvolvente) {
  RunZona run(espacio("S1", "   MULTIPLIER = 3\r\n"));
  run.co->fraccionSolarSuelo = 0.5f;
  run.co->fraccionMobiliario = 0.4f;
  ElementoRespuesta muro("\"M\"", {0, -1}, 10.0f, pruebas::haciaSur());
  ElementoRespuesta tabique("\"T\"", {-2, -1}, 4.0f, pruebas::haciaEste());
  ElementoRespuesta trombe("\"TR\"", {1, -1}, 6.0f, pruebas::haciaSur());
  muro.flujoZona = {2.0f};
  tabique.flujoZona = {-1.0f};
  trombe.flujoZona = {100.0f};
  trombe.tieneCamara = 1;
  std::vector<motor::Elemento*> lista{&muro, &tabique, &trombe};
  const float c = run.defectos->hcInt / (run.defectos->hcInt + run.defectos->hrInt);

  // Precalculated factors: conduction set, no immediate share, the solar set.
  auto z = run.zona("\"S1\"", -1, {}, "", 300.0f);
  z->IniciaElementos(3, lista.data());
  z->CalculaRespuestaEnvolvente(false, 24);
  const std::vector<float> precalculados{24, 2, 3, z->conduccion[0], 0, 3, z->solar[0], 0, 1, 0};
  EXPECT_EQ(muro.ponderacion, precalculados);
  EXPECT_TRUE(trombe.ponderacion.empty());  // the conditioning element is left alone
  // Q = weight x area x heat to the zone: the partition counts with the multiplier.
  EXPECT_FLOAT_EQ(z->carga[0], 10.0f * 2.0f + 3.0f * 4.0f * -1.0f);
  EXPECT_FLOAT_EQ(z->carga[23], z->carga[0]);
  EXPECT_FLOAT_EQ(z->carga[24], 0.0f);
  EXPECT_EQ(z->cargaBase, z->carga);

  // Own factors: the first own set with the convective share, the second, the
  // furniture share of the sun.
  auto p = run.zona("\"S1\"", -1, {}, "", 0.0f);
  p->IniciaElementos(3, lista.data());
  p->propios[0][0] = 0.3f;
  p->propios[1][0] = 0.6f;
  p->numPropios[0] = 5;
  p->numPropios[1] = 4;
  p->CalculaRespuestaEnvolvente(true, 48);
  const std::vector<float> propios{48, 2, 5, 0.3f, c, 4, 0.6f, 0.2f, 1, 1};
  EXPECT_EQ(muro.ponderacion, propios);
}

TEST(ZonaCargas, GananciasInternasConstantesPasanEnteras) {
  // With the precalculated factors (their numerators add up to their denominator) a
  // steady gain reaches the air whole, every hour; a negative floor weight takes the
  // medium factors for the gains as it does for the air.
  RunZona run(espacio("S1"));
  run.co->ocupantesSensibleHorario.assign(RunZona::kHoras, 6.0f);
  run.co->equiposSensibleHorario.assign(RunZona::kHoras, 4.0f);
  run.co->iluminacionHoraria.assign(RunZona::kHoras, 5.0f);
  run.co->repartoOcupantes = 0.3f;
  run.co->repartoEquipos = 0.0f;
  run.co->repartoIluminacion = 0.5f;
  for (float peso : {-5.0f, 100.0f, 300.0f, 600.0f}) {
    SCOPED_TRACE(peso);
    auto z = run.zona("\"S1\"", -1, {}, "", peso);
    z->IniciaElementos(0, nullptr);
    z->CalculaCargaBase();
    for (int h : {0, 7, 47}) {
      EXPECT_NEAR(z->carga[h], 20.0f * 15.0f, 0.01);
      EXPECT_NEAR(z->convectivaOcupantes[h], 6.0f, 1e-4);
      EXPECT_NEAR(z->convectivaIluminacion[h], 5.0f, 1e-4);
    }
    EXPECT_EQ(z->cargaBase, z->carga);
  }
}

// Once the loads are done the zone keeps only the sum of its three convective gains:
// the internal-gain component of every hour keeps its bits.
TEST(ZonaCargas, LasConvectivasReunidasDanLosMismosComponentes) {
  RunZona run(espacio("S1"));
  for (auto* v : {&run.co->ocupantesSensibleHorario, &run.co->equiposSensibleHorario, &run.co->iluminacionHoraria})
    v->assign(RunZona::kHoras, 0.0f);
  for (int h = 0; h < RunZona::kHoras; ++h) {
    run.co->ocupantesSensibleHorario[size_t(h)] = h % 24 >= 8 && h % 24 < 18 ? 7.3f : 0.1f;
    run.co->equiposSensibleHorario[size_t(h)] = 0.37f * float(h % 5);
    run.co->iluminacionHoraria[size_t(h)] = h % 24 >= 18 ? 4.9f : 0.0f;
  }
  run.co->repartoOcupantes = 0.3f;
  run.co->repartoEquipos = 0.6f;
  run.co->repartoIluminacion = 0.1f;
  auto z = run.zona("\"S1\"", -1, {}, "", 300.0f);
  z->IniciaElementos(0, nullptr);
  z->CalculaCargaBase();
  auto internas = [&] {
    std::vector<float> v;
    for (int h = 0; h < RunZona::kHoras; ++h) {
      float c[motor::Zona::kComponentes];
      z->CalculaComponentes(h, c);
      v.push_back(c[motor::zona::kInternas]);
    }
    return v;
  };
  const std::vector<float> antes = internas();
  ASSERT_GT(antes[12], antes[3]);
  z->ReuneConvectivas();
  EXPECT_TRUE(z->convectivaOcupantes.empty());
  EXPECT_TRUE(z->convectivaEquipos.empty());
  EXPECT_TRUE(z->convectivaIluminacion.empty());
  const std::vector<float> despues = internas();
  ASSERT_EQ(despues.size(), antes.size());
  EXPECT_EQ(std::memcmp(despues.data(), antes.data(), sizeof(float) * antes.size()), 0);
  // Weighting again holds them apart.
  z->CalculaCargaBase();
  EXPECT_TRUE(z->convectivasSumadas.empty());
  EXPECT_EQ(z->convectivaOcupantes.size(), size_t(RunZona::kHoras));
}

TEST(ZonaCargas, RepartoInmediatoYRetardado) {
  RunZona run(espacio("S1"));
  std::vector<float> personas(RunZona::kHoras, 0.0f);
  for (int h = 0; h < RunZona::kHoras; ++h) personas[h] = (h % 24 >= 8 && h % 24 < 18) ? 10.0f : 0.0f;
  run.co->ocupantesSensibleHorario = personas;

  // Split 1: the gain is all immediate.
  run.co->repartoOcupantes = 1.0f;
  auto inmediata = run.zona("\"S1\"", -1, {}, "", 300.0f);
  inmediata->IniciaElementos(0, nullptr);
  inmediata->CalculaCargaBase();
  EXPECT_EQ(inmediata->convectivaOcupantes, personas);

  // Split 0: all through the solar set, periodic from the first day; the day's energy
  // is kept while the peak is delayed and lower.
  run.co->repartoOcupantes = 0.0f;
  auto retardada = run.zona("\"S1\"", -1, {}, "", 300.0f);
  retardada->IniciaElementos(0, nullptr);
  retardada->CalculaCargaBase();
  const auto& g = retardada->convectivaOcupantes;
  EXPECT_NEAR(std::accumulate(g.begin() + 24, g.end(), 0.0f), 100.0f, 1e-2);
  EXPECT_LT(g[8], 10.0f);
  EXPECT_GT(g[18], 0.0f);
  EXPECT_NEAR(g[3], g[27], 1e-4);  // the first day already periodic
  motor::FuncTran ft(RunZona::kHoras);
  std::vector<float> esperada(RunZona::kHoras);
  ft.AplicaFuncionTransferencia(retardada->numSolar, retardada->solar.data(), 2, retardada->denominadores.data(),
                                RunZona::kHoras, personas.data(), esperada.data(), true);
  EXPECT_EQ(g, esperada);
}

TEST(ZonaCargas, ReglasDeIluminacionYValoresAbsolutos) {
  struct Caso {
    const char* que;
    const char* claves;          // the SPACE's own keys
    float potenciaCondiciones;   // the conditions' lighting power
    bool luzAbsoluta, personasAbsolutas;
    float luz, personas;         // expected, per m2
  };
  const Caso casos[] = {
      {"POWER scales the lighting", "   POWER = 8\r\n", 4.0f, false, false, 6.0f, 2.0f},
      {"POWER with no lighting power", "   POWER = 8\r\n", 0.0f, false, false, 3.0f, 2.0f},
      {"absolute lighting with POWER", "   POWER = 8\r\n", 4.0f, true, false, 6.0f, 2.0f},
      {"absolute lighting without POWER", "", 4.0f, true, false, 3.0f / 20.0f, 2.0f},
      {"number of people", "", 4.0f, false, true, 3.0f, 2.0f / 20.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    RunZona run(espacio("S1", c.claves));
    run.co->iluminacionHoraria.assign(RunZona::kHoras, 3.0f);
    run.co->ocupantesSensibleHorario.assign(RunZona::kHoras, 2.0f);
    run.co->potenciaIluminacion = c.potenciaCondiciones;
    run.co->iluminacionAbsoluta = c.luzAbsoluta;
    run.co->ocupacionAbsoluta = c.personasAbsolutas;
    run.co->repartoIluminacion = run.co->repartoOcupantes = 0.25f;
    auto z = run.zona("\"S1\"", -1, {}, "", 300.0f);
    z->IniciaElementos(0, nullptr);
    z->CalculaCargaBase();
    EXPECT_NEAR(z->convectivaIluminacion[30], c.luz, 1e-4);
    EXPECT_NEAR(z->convectivaOcupantes[30], c.personas, 1e-4);
    // The hour's split for the surface balance: immediate part stored, radiant returned.
    EXPECT_NEAR(z->CalculaGananciasConvectivas(30), 20.0f * 0.25f * (c.luz + c.personas), 1e-3);
    EXPECT_NEAR(z->convectivaOcupantes[30], 0.25f * c.personas, 1e-5);
    EXPECT_NEAR(z->CalculaGananciasRadiantes(30), 20.0f * 0.75f * (c.luz + c.personas), 1e-3);
  }
}

TEST(ZonaCargas, PonderacionDePuntaPorTemporada) {
  RunZona run(espacio("S1"));
  run.global->programa = "PUNTA";
  run.co->equiposSensibleHorario.assign(RunZona::kHoras, 10.0f);
  run.co->repartoEquipos = 1.0f;
  run.co->ponderacionCalefaccion = 0.5f;
  run.co->ponderacionRefrigeracion = 2.0f;
  run.cs->temporada.assign(RunZona::kHoras, 0.0f);
  run.cs->temporada[3] = 1.0f;  // a winter hour
  auto z = run.zona("\"S1\"", -1, {}, "", 300.0f);
  z->IniciaElementos(0, nullptr);
  z->CalculaCargaBase();
  EXPECT_FLOAT_EQ(z->convectivaEquipos[3], 5.0f);
  EXPECT_FLOAT_EQ(z->convectivaEquipos[4], 20.0f);
  EXPECT_FLOAT_EQ(z->carga[4], 400.0f);
  run.global->programa = "DEMANDA";
  EXPECT_FLOAT_EQ(z->FactorPunta(3), 1.0f);
}

// Records what the zone writes into the peak-load tables.
struct TablasPrueba : motor::TablasCargasPunta {
  struct Fila {
    int hora, zona;
    float sensible, latente, temperatura;
  };
  void AnotarCargasTC(int h, int z, float s, float l, float t) override { tc.push_back({h, z, s, l, t}); }
  void AnotarCargasTV(int h, int z, float s, float l, float t) override { tv.push_back({h, z, s, l, t}); }
  void AnotarComponentesTC(int h, int, const Componentes& c, float x) override { ctc.push_back({h, c, x}); }
  void AnotarComponentesTV(int h, int, const Componentes& c, float x) override { ctv.push_back({h, c, x}); }
  struct Componente {
    int hora;
    Componentes valores;
    float adicional;
  };
  std::vector<Fila> tc, tv;
  std::vector<Componente> ctc, ctv;
};

TEST(ZonaCargas, PasadaFinal) {
  RunZona run(espacio("S1") + espacio("S2"));
  run.global->programa = "PUNTA";
  TablasPrueba tablas;
  motor::entorno::ponTablasCargasPunta(&tablas);
  auto z = run.zona("\"S1\"", -2, {}, "", 300.0f);
  ElementoRespuesta muro("\"M\"", {0, -2}, 10.0f, pruebas::haciaSur());
  ElementoRespuesta sinArea("\"X\"", {0, -2}, 0.0f, pruebas::haciaSur());
  ElementoRespuesta trombe("\"TR\"", {1, -2}, 5.0f, pruebas::haciaSur());
  muro.flujoZona = {1.5f};
  trombe.tieneCamara = 1;
  trombe.camaraFlujo = 4.0f;
  trombe.camara[1].assign(RunZona::kHoras, 31.0f);
  std::vector<motor::Elemento*> lista{&muro, &sinArea, &trombe};
  z->IniciaElementos(3, lista.data());
  for (int h = 0; h < RunZona::kHoras; ++h) {
    z->extraccion[h] = 100.0f + h;
    z->temperaturaAire[h] = 20.0f + 0.1f * h;
    z->carga[h] = 1e6f;
  }
  z->PasadaFinal();
  motor::entorno::ponTablasCargasPunta(nullptr);

  ASSERT_EQ(tablas.tv.size(), size_t(RunZona::kHoras));
  EXPECT_EQ(tablas.tv[5].hora, 5);
  EXPECT_EQ(tablas.tv[5].zona, 1);
  EXPECT_FLOAT_EQ(tablas.tv[5].sensible, 105.0f);
  EXPECT_FLOAT_EQ(tablas.tv[5].latente, 99.0f);
  EXPECT_FLOAT_EQ(tablas.tv[5].temperatura, 20.5f);
  // The elements of positive area run their final pass for the zone, the conditioning
  // element books its own heat, and every element is asked for its results.
  EXPECT_EQ(muro.llamadasZonas, 1);
  EXPECT_EQ(muro.codigoPedido, -2);
  EXPECT_EQ(sinArea.llamadasZonas, 0);
  EXPECT_EQ(trombe.llamadasZonas, 0);
  EXPECT_FLOAT_EQ(trombe.salidaPedida, 31.0f);
  EXPECT_FLOAT_EQ(trombe.zonaPedida, 20.0f + 0.1f * 47);
  for (const ElementoRespuesta* e : {&muro, &sinArea, &trombe}) EXPECT_EQ(e->conResultados, 1);
  EXPECT_FLOAT_EQ(z->carga[10], 4.0f * 5.0f + 1.5f * 10.0f);
  EXPECT_EQ(z->cargaBase, z->carga);

  std::vector<float> escalada(RunZona::kHoras);
  z->EscalaCarga(2.5f, escalada.data());
  EXPECT_FLOAT_EQ(escalada[10], 2.5f * 35.0f);
}

TEST(ZonaCargas, CargasDeVentilacionPreparanLosElementos) {
  RunZona run(espacio("S1"));
  run.co->temperaturaHoraria.assign(RunZona::kHoras, 21.5f);
  auto z = run.zona("\"S1\"", -1, {}, "", 300.0f);
  ElementoRespuesta muro("\"M\"", {0, -1}, 10.0f, pruebas::haciaSur());
  ElementoRespuesta sinArea("\"X\"", {0, -1}, 0.0f, pruebas::haciaSur());
  muro.flujoZona = {3.0f};
  std::vector<motor::Elemento*> lista{&muro, &sinArea};
  z->IniciaElementos(2, lista.data());
  z->CalculaCargasVentilacion();
  EXPECT_EQ(muro.llamadasClima, 1);
  EXPECT_FLOAT_EQ(muro.temperaturaRecibida, 21.5f);
  EXPECT_EQ(sinArea.llamadasClima, 0);
  EXPECT_EQ(muro.horasUnitarias, 0);  // precalculated factors: no own fit
  EXPECT_FLOAT_EQ(z->cargaBase[40], 30.0f);
}

// ---- Own weighting factors ----

// One exterior element of 10 m2 whose face warms by R4(k) = 0.2 x 0.5^(k-1) after a
// unit pulse, and whose step response at 22.5 K loses 4 W/K.
struct ZonaDeUnElemento {
  explicit ZonaDeUnElemento(const std::string& defectos = "", float r4Uno = 0.2f)
      : run(espacio("S1"), defectos), muro("\"M\"", {0, -1}, 10.0f, pruebas::haciaSur()) {
    const int N = run.defectos->nintWf;
    muro.r4.assign(N, 0.0f);
    for (int k = 1; k < N; ++k) muro.r4[k] = r4Uno * std::pow(0.5f, float(k - 1));
    muro.flujoZona = {-4.0f * 22.5f / 10.0f};
    muro.PonValorZona(-1, 0, 1.0f);
    muro.PonValorZona(-1, 1, 1.0f);
    zona = run.zona("\"S1\"", -1, {}, "", 0.0f);
    std::vector<motor::Elemento*> lista{&muro};
    zona->IniciaElementos(1, lista.data());
  }
  // The impulse response of a fitted pair.
  std::vector<float> respuesta(int nNum, const float* num, int n) {
    std::vector<float> impulso(n, 0.0f), y(n, 0.0f);
    impulso[0] = 1.0f;
    motor::FuncTran ft(n);
    ft.AplicaFuncionTransferencia(nNum, num, zona->numDenominadores, zona->denominadores.data(), n, impulso.data(),
                                  y.data(), false);
    return y;
  }
  RunZona run;
  ElementoRespuesta muro;
  std::unique_ptr<Zona> zona;
};

TEST(ZonaFactoresPropios, UnElemento) {
  ZonaDeUnElemento caso;
  Zona& z = *caso.zona;
  // Alone in the zone, the element sees nothing of the others: its own response.
  z.ReservaRespuestas(100);
  z.CalculaRespuestasUnitarias(100);
  z.RespuestaPulso(100, 0, 1);
  EXPECT_EQ(z.pasadasPulso, 1);
  EXPECT_EQ(z.mediaRecinto, std::vector<float>(100, 0.0f));
  EXPECT_EQ(std::vector<float>(z.RespuestaAire(0), z.RespuestaAire(0) + 100), caso.muro.r4);

  z.CalculaFactoresPropios();
  EXPECT_EQ(caso.muro.horasUnitarias, 100);
  EXPECT_TRUE(z.respuestaAire.empty());  // the tables are freed
  const float hc = caso.run.defectos->hcInt;
  ASSERT_GT(z.numDenominadores, 0);
  EXPECT_FLOAT_EQ(z.denominadores[0], 1.0f);
  // Both gain sets reproduce hc x R4 one hour ahead: 0.4 x 0.5^k.
  for (int s = 0; s < 2; ++s) {
    const auto y = caso.respuesta(z.numPropios[s], z.propios[s].data(), 24);
    for (int k = 0; k < 20; ++k) EXPECT_NEAR(y[k], hc * 0.2f * std::pow(0.5f, float(k)), 1e-4) << s << " " << k;
  }
  // The air set: (1 - 0.4) G first, then -G hc R4, closed on the step loss of 4 W/K.
  const float G = hc * 10.0f;
  const auto y = caso.respuesta(z.numG, z.g.data(), 24);
  EXPECT_NEAR(y[0], 0.6f * G, 1e-3);
  for (int k = 1; k < 20; ++k) EXPECT_NEAR(y[k], -G * hc * 0.2f * std::pow(0.5f, float(k)), 1e-3) << k;
  float sumaG = 0.0f, sumaP = 0.0f;
  for (int i = 0; i < z.numG; ++i) sumaG += z.g[i];
  for (int i = 0; i < z.numDenominadores; ++i) sumaP += z.denominadores[i];
  EXPECT_NEAR(sumaG / sumaP, 4.0f, 4e-3);
  EXPECT_EQ(z.gCorregido, z.g);
  // The step response ran over the fit's length, and the load was cleared after it.
  EXPECT_EQ(caso.muro.horasReferencia, RunZona::kHoras);
  EXPECT_EQ(z.carga, std::vector<float>(RunZona::kHoras, 0.0f));
}

TEST(ZonaFactoresPropios, ElAireLibreSeAsientaEnLaPerdidaDelEscalon) {
  // The own air set closes on the step loss (4 W/K): a steady 8 W lifts the free air
  // 2 K above the reference, furniture or not.
  for (float mobiliario : {0.0f, 3.0f}) {
    SCOPED_TRACE(mobiliario);
    ZonaDeUnElemento caso;
    caso.run.co->pesoMobiliario = mobiliario;
    Zona& z = *caso.zona;
    z.CalculaFactoresPropios();
    z.cargaBase.assign(RunZona::kHoras, 8.0f);
    std::vector<float> serie0(RunZona::kHoras, 0.0f), serie1(RunZona::kHoras, 0.0f), serie2(RunZona::kHoras, 0.0f),
        serie3(RunZona::kHoras, 0.0f);
    float* caudales[] = {serie0.data(), serie1.data(), serie2.data(), serie3.data()};
    std::vector<float> desviaciones(3, 0.0f);
    for (int h = 0; h < RunZona::kHoras; ++h) z.ResuelveHora(true, h, 3, caudales, desviaciones.data());
    EXPECT_NEAR(z.temperaturaAire[RunZona::kHoras - 1], 22.0f + 2.0f, 0.02f);
    EXPECT_EQ(z.sistemaActua[RunZona::kHoras - 1], 0);
  }
}

TEST(ZonaFactoresPropios, SerieDe24Terminos) {
  ZonaDeUnElemento caso("NINT-WF = 24");
  caso.zona->CalculaFactoresPropios();
  EXPECT_EQ(caso.muro.horasUnitarias, 24);
  for (int n : {caso.zona->numPropios[0], caso.zona->numPropios[1], caso.zona->numG}) {
    EXPECT_GT(n, 0);
    EXPECT_LE(n, 24);
  }
}

TEST(ZonaFactoresPropios, RespuestaImposibleTerminaElCalculo) {
  // hc x R4(1) = 2 x 0.6 is not below 1: more heat would reach the air than the pulse.
  ZonaDeUnElemento caso("", 0.6f);
  EXPECT_TERMINA(caso.zona->CalculaFactoresPropios(), 3,
                 "Error en la definición geométrica y/o constructiva del espacio: \"S1\"");
}

// A zone of many surfaces settles each pulse's exchange by solving it directly: every
// response the passes settle on (to their tolerance, 1e-4 of the sums) comes out of the
// direct solve, for surfaces of several sizes, some of them between two zones.
TEST(ZonaFactoresPropios, LaSolucionDirectaDaLoQueLasPasadas) {
  const int N = 24;
  for (int n : {50, 200, 500}) {
    SCOPED_TRACE(n);
    RunZona run(espacio("S1"), "NINT-WF = 24");
    std::vector<std::unique_ptr<ElementoRespuesta>> superficies;
    std::vector<motor::Elemento*> lista;
    for (int i = 0; i < n; ++i) {
      const bool interior = i % 5 == 3;
      auto e = std::make_unique<ElementoRespuesta>("\"M" + std::to_string(i) + "\"", interior ? std::vector<int>{-1, -2}
                                                                                           : std::vector<int>{0, -1},
                                                   2.0f + float(i * 7 % 13), pruebas::haciaSur());
      e->r4.assign(N, 0.0f);
      e->r3.assign(N, 0.0f);
      for (int k = 1; k < N; ++k) {
        e->r4[k] = 0.06f * (1.0f + 0.3f * float(i % 3)) * std::pow(0.6f, float(k - 1));
        if (interior) e->r3[k] = 0.02f * std::pow(0.5f, float(k - 1));
      }
      e->r4[0] = 0.3f;
      lista.push_back(e.get());
      superficies.push_back(std::move(e));
    }
    auto z = run.zona("\"S1\"", -1);
    z->IniciaElementos(n, lista.data());
    z->ReservaRespuestas(N);
    z->CalculaRespuestasUnitarias(N);
    ASSERT_TRUE(z->PreparaPulsoDirecto(N));
    for (int e : {0, 3, n / 2, n - 1}) {
      SCOPED_TRACE(e);
      z->RespuestaPulso(N, e, 1);
      ASSERT_LT(z->pasadasPulso, 100);
      const std::vector<float> pasadas = z->respuestaAire;
      ASSERT_TRUE(z->RespuestaPulsoDirecta(N, e));
      float maximo = 0.0f;
      for (float x : pasadas) maximo = std::max(maximo, std::fabs(x));
      ASSERT_GT(maximo, 0.0f);
      for (int j = 0; j < n; ++j)
        for (int k = 0; k < N; ++k)
          ASSERT_NEAR(z->RespuestaAire(j)[k], pasadas[size_t(j) * z->pasoRespuesta + size_t(k)], 1e-4f * maximo)
              << j << " " << k;
    }
  }
}

// A zone like an earlier one takes that one's pulse sums; a zone that differs from it in
// any value the exchange reads gets its own sums, the ones its own exchange gives.
TEST(ZonaFactoresPropios, UnaZonaComoOtraTomaSusSumasYLaQueDifiereLasSuyas) {
  const int N = 24;
  using Elementos = std::vector<std::unique_ptr<ElementoRespuesta>>;
  struct Variante {
    const char* que;
    std::function<void(Elementos&)> cambia;
  };
  const Variante variantes[] = {
      {"alike", [](Elementos&) {}},
      {"one term of a response", [](Elementos& e) { e[1]->r4[3] *= 1.01f; }},
      {"one term of the other side's response", [](Elementos& e) { e[2]->r3[2] *= 1.01f; }},
      {"one area", [](Elementos& e) { e[0]->areas[0] = 10.5f; }},
      {"no longer between two zones", [](Elementos& e) { e[2]->codigos = {0, -1}; }},
      {"an area share", [](Elementos& e) { e[0]->PonValorZona(-1, 1, 0.7f); }},
      {"a solar share", [](Elementos& e) { e[1]->PonValorZona(-1, 0, 0.2f); }},
  };
  std::vector<float> primera1, primera0;
  auto prueba = [&](const Variante& v, const std::string& defectos) {
    SCOPED_TRACE(v.que);
    RunZona run(espacio("S1"), defectos);
    Elementos e;
    e.push_back(std::make_unique<ElementoRespuesta>("\"A\"", std::vector<int>{0, -1}, 10.0f, pruebas::haciaSur()));
    e.push_back(std::make_unique<ElementoRespuesta>("\"B\"", std::vector<int>{0, -1}, 30.0f, pruebas::haciaNorte()));
    e.push_back(std::make_unique<ElementoRespuesta>("\"C\"", std::vector<int>{-1, -2}, 12.0f, pruebas::haciaEste()));
    for (size_t i = 0; i < e.size(); ++i) {
      e[i]->r4.assign(N, 0.0f);
      e[i]->r3.assign(N, 0.0f);
      e[i]->r4[0] = 0.3f;
      for (int k = 1; k < N; ++k) {
        e[i]->r4[k] = 0.05f * (1.0f + 0.4f * float(i)) * std::pow(0.6f, float(k - 1));
        e[i]->r3[k] = 0.02f * std::pow(0.5f, float(k - 1));
      }
      e[i]->PonValorZona(-1, 0, 0.5f);
      e[i]->PonValorZona(-1, 1, 0.25f + 0.25f * float(i));
    }
    v.cambia(e);
    auto z = run.zona("\"S1\"", -1);
    std::vector<motor::Elemento*> lista;
    for (auto& x : e) lista.push_back(x.get());
    z->IniciaElementos(int(lista.size()), lista.data());
    z->ReservaRespuestas(N);
    z->CalculaRespuestasUnitarias(N);
    std::vector<float> w1(e.size()), w0(e.size());
    z->DameValoresElementos(1, w1.data());
    z->DameValoresElementos(0, w0.data());
    std::vector<float> propia1(N, 0.0f), propia0(N, 0.0f), dada1(N, 0.0f), dada0(N, 0.0f);
    z->IntercambiaPulsos(N, w1.data(), w0.data(), propia1, propia0);
    z->SumaPulsos(N, w1.data(), w0.data(), dada1, dada0);
    EXPECT_EQ(std::memcmp(dada1.data(), propia1.data(), N * sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(dada0.data(), propia0.data(), N * sizeof(float)), 0);
    if (primera1.empty()) {
      primera1 = propia1;
      primera0 = propia0;
    } else if (std::string(v.que) != "alike") {
      EXPECT_TRUE(propia1 != primera1 || propia0 != primera0);  // the change matters
    }
  };
  prueba(variantes[0], "NINT-WF = 24");  // the first of its kind
  for (const Variante& v : variantes) prueba(v, "NINT-WF = 24");
  prueba({"another radiative film", [](Elementos&) {}}, "NINT-WF = 24\r\nHRINT = 5.5");
}

TEST(ZonaFactoresPropios, IntercambioEntreSuperficies) {
  struct Caso {
    float r4;
    bool converge;
  };
  // The surfaces answer in the pulse's hour. A weak answer settles at once; one that
  // gives back more than it gets keeps growing with every bounce, and the exchange
  // stops at 100 passes.
  const int N = 24;
  for (const Caso& c : {Caso{0.001f, true}, Caso{0.185f, false}}) {
    SCOPED_TRACE(c.r4);
    RunZona run(espacio("S1"), "NINT-WF = 24");
    ElementoRespuesta a("\"A\"", {0, -1}, 10.0f, pruebas::haciaSur());
    ElementoRespuesta b("\"B\"", {0, -1}, 30.0f, pruebas::haciaNorte());
    a.r4.assign(N, 0.0f);
    a.r4[1] = c.r4;
    b.r4 = a.r4;
    auto z = run.zona("\"S1\"", -1);
    std::vector<motor::Elemento*> lista{&a, &b};
    z->IniciaElementos(2, lista.data());
    z->ReservaRespuestas(N);
    z->CalculaRespuestasUnitarias(N);
    // One pass: the pulsed surface sees no one yet and keeps its own response; the
    // other sees what the first radiates, through its own response.
    std::vector<float> sumas(2, 0.0f);
    z->IniciaPulso(N, 0);
    z->PasoRespuestaRecinto(N, 0, 1, sumas.data());
    const float hr = run.defectos->hrInt;
    EXPECT_EQ(std::vector<float>(z->RespuestaAire(0), z->RespuestaAire(0) + N), a.r4);
    EXPECT_NEAR(z->RespuestaAire(1)[1], c.r4 * hr * c.r4, 1e-7);
    EXPECT_FLOAT_EQ(z->RespuestaAire(1)[2], 0.0f);
    EXPECT_NEAR(sumas[1], c.r4, 1e-7);  // the mean seen by the second: all of the first

    z->RespuestaPulso(N, 0, 1);
    if (c.converge) {
      EXPECT_LT(z->pasadasPulso, 10);
    } else {
      EXPECT_EQ(z->pasadasPulso, 100);
    }
    for (int k = 0; k < N; ++k) EXPECT_TRUE(std::isfinite(z->RespuestaAire(1)[k]));
  }
}

}  // namespace

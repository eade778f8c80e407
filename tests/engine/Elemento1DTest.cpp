#include "engine/Elemento1D.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/EntornoMotor.h"
#include "engine/FuncTran.h"
#include "engine/Global2.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/Zona.h"

using namespace motor;

namespace {

constexpr int kHoras = 48;

// A face's series as the element handed them over.
struct Copia {
  std::vector<float> rdir, rdif, ang, t1, t2, hc, hr;
  Copia() = default;
  Copia(const SeriesCara& s, int n) {
    auto c = [n](const float* p) { return p ? std::vector<float>(p, p + n) : std::vector<float>(n, 0.0f); };
    rdir = c(s.rdir), rdif = c(s.rdif), ang = c(s.ang), t1 = c(s.t1), t2 = c(s.t2),
    hc = c(s.hc), hr = c(s.hr);
  }
};

// A one-term wall of U = 2 between its surfaces, solved through the transfer-function
// hour loop; it keeps copies of the sets it was given.
class ParedU : public Elemento1D {
 public:
  ParedU(int c0, int c1, float area = 10.0f) {
    clase = "onedimensional_wall";
    ReservaCaras(2);
    codigos = {c0, c1};
    areas = {area, area};
    ReservaCoeficientesInteriores();
  }
  void AplicaExcitaciones(int horas, int zona, const SeriesCara& a, const SeriesCara& b,
                          int periodico) override {
    ++llamadas;
    setA = Copia(a, horas);
    setB = Copia(b, horas);
    FuncTran ft(horas);
    const float X[] = {-2.0f}, Y[] = {2.0f}, Z[] = {-2.0f}, D[] = {1.0f};
    ft.PonSeries(1, X, Y, Z, D);
    ft.PonAbsortancia(absortanciaA, absortanciaB);
    ft.PonCoeficientes(a.hc, a.hr, b.hc, b.hr);
    ft.PonExcitaciones(horas, a.rdir, a.rdif, a.t1, a.t2, b.rdir, b.rdif, b.t1, b.t2);
    ft.Calcula(periodico == 1);
    if (zona == codigos[0])
      ft.DameFlujosExteriores(flujo[0].data());
    else
      ft.DameFlujosInteriores(flujo[0].data());
  }
  void CalculaRespuestaUnitaria(int, int, float* s1, float* s2, float* s3, float* s4,
                                const float* hcA, const float*, const float* hcB,
                                const float*) override {
    s1[0] = 1.0f;
    s2[0] = 2.0f;
    s3[0] = 3.0f;
    s4[0] = 4.0f;
    hcCaraA = hcA[0];
    hcCaraB = hcB[0];
  }
  int llamadas = 0;
  Copia setA, setB;
  float hcCaraA = 0.0f, hcCaraB = 0.0f;
};

struct Run : ::testing::Test {
  std::unique_ptr<Global2> global;
  std::unique_ptr<ValoresPorDefecto> defectos;
  std::vector<float> directa, difusa, angulo, text, trext, hcext, hrext, viento;
  Zona z1{"\"Z1\"", -1}, z2{"\"Z2\"", -2};

  void SetUp() override {
    global = std::make_unique<Global2>();
    global->numHoras = kHoras;
    global->numEspacios = 2;
    Global2::PonInstancia(global.get());
    defectos = std::make_unique<ValoresPorDefecto>("");
    ValoresPorDefecto::PonInstancia(defectos.get());
    entorno::reinicia();
    directa.assign(kHoras, 0.0f);
    difusa.assign(kHoras, 0.0f);
    angulo.assign(kHoras, 0.0f);
    text.assign(kHoras, 0.0f);
    trext.assign(kHoras, 0.0f);
    hcext.assign(kHoras, 20.0f);
    hrext.assign(kHoras, 4.63f);
    viento.assign(kHoras, 3.0f);
    entorno::ponProveedorSuperficies([this](int) {
      return entorno::SeriesExterior{directa.data(), difusa.data(), angulo.data(),
                                     text.data(),    trext.data(),  hcext.data(),
                                     hrext.data(),   viento.data()};
    });
    z1.temperaturaAire.assign(kHoras, 20.0f);
    z2.temperaturaAire.assign(kHoras, 10.0f);
    entorno::ponZonas({&z1, &z2});
  }
  void TearDown() override {
    entorno::reinicia();
    ValoresPorDefecto::PonInstancia(nullptr);
    Global2::PonInstancia(nullptr);
  }
};

using Elemento1DTest = Run;

TEST_F(Elemento1DTest, FacesAndInteriorSeriesFollowTheCodes) {
  defectos->hcInt = 3.0f;
  ParedU exterior(4, -1);
  EXPECT_EQ(exterior.carasHaciaEspacios, 1);
  ASSERT_EQ(exterior.hcInterior.size(), 1u);
  EXPECT_EQ(exterior.hcInterior[0], 3.0f);
  EXPECT_EQ(exterior.hrInterior[0], 5.7f);
  ParedU particion(-1, -2);
  EXPECT_EQ(particion.carasHaciaEspacios, 2);
  EXPECT_EQ(particion.flujo[0].size(), static_cast<size_t>(kHoras));
  EXPECT_TRUE(particion.flujoPuentes[1].empty());  // zeros until a bridge conducts
}

TEST_F(Elemento1DTest, ClimateResponseOfAnExteriorWallOnEitherFace) {
  // Outside at 0 °C, the zone at 20 °C: heat leaves the zone through its face.
  const float ut = 1.0f / (1.0f / 2.0f + 1.0f / 24.63f + 1.0f / 7.7f);
  for (bool zonaEnPrimera : {true, false}) {
    ParedU p(zonaEnPrimera ? -1 : 3, zonaEnPrimera ? 3 : -1);
    p.CalculaRespuestaClima(-1, z1.temperaturaAire.data());
    EXPECT_EQ(p.llamadas, 1);
    EXPECT_NEAR(p.flujo[0][kHoras - 1], -ut * 20.0f, 2e-3) << zonaEnPrimera;
    // The zone's face gets the zone air twice and the first interior series.
    const Copia& propia = zonaEnPrimera ? p.setA : p.setB;
    const Copia& fuera = zonaEnPrimera ? p.setB : p.setA;
    EXPECT_EQ(propia.t1[5], 20.0f);
    EXPECT_EQ(propia.t2[5], 20.0f);
    EXPECT_EQ(propia.hc[5], 2.0f);
    EXPECT_EQ(propia.rdir[5], 0.0f);
    EXPECT_EQ(fuera.hc[5], 20.0f);
    EXPECT_EQ(fuera.hr[5], 4.63f);
  }
}

TEST_F(Elemento1DTest, PartitionsBetweenSpacesGetNoClimateSeriesUnlessTheyAreWindows) {
  ParedU p(-1, -2);
  p.tipo = "partition";
  p.flujo[0].assign(kHoras, 5.0f);
  p.CalculaRespuestaClima(-1, z1.temperaturaAire.data());
  EXPECT_EQ(p.llamadas, 0);
  EXPECT_EQ(p.flujo[0][0], 0.0f);  // the series are cleared all the same
  p.tipo = "window";
  p.CalculaRespuestaClima(-1, z1.temperaturaAire.data());
  EXPECT_EQ(p.llamadas, 1);
}

TEST_F(Elemento1DTest, ElementsWithAnAirChannelKeepTheirSeries) {
  ParedU p(3, -1);
  p.tieneCamara = 1;
  p.flujo[0].assign(kHoras, 5.0f);
  p.flujoPuentes[0].assign(kHoras, 6.0f);
  p.CalculaRespuestaClima(-1, z1.temperaturaAire.data());
  p.CalculaRespuestaReferencia(-1, kHoras);
  p.CalculaRespuestaZonas(-1);
  EXPECT_EQ(p.llamadas, 0);
  EXPECT_EQ(p.flujo[0][7], 5.0f);
  EXPECT_EQ(p.flujoPuentes[0][7], 6.0f);
}

TEST_F(Elemento1DTest, ZoneResponseOfAPartitionLosesHeatToTheColderSpace) {
  // Zone 1 at 20 °C, zone 2 at 10 °C; with films of 2 + 5.7 on both faces.
  const float ut = 1.0f / (1.0f / 2.0f + 2.0f / 7.7f);
  for (bool zonaEnPrimera : {true, false}) {
    ParedU p(zonaEnPrimera ? -1 : -2, zonaEnPrimera ? -2 : -1);
    p.CalculaRespuestaZonas(-1);
    EXPECT_NEAR(p.flujo[0][kHoras - 1], -ut * 10.0f, 2e-3) << zonaEnPrimera;
    // Seen from the colder space the same partition brings heat in.
    p.CalculaRespuestaZonas(-2);
    EXPECT_NEAR(p.flujo[0][kHoras - 1], ut * 10.0f, 2e-3) << zonaEnPrimera;
  }
  // Both faces in one zone: the far face sees that zone's own air.
  ParedU interior(-1, -1);
  interior.CalculaRespuestaZonas(-1);
  EXPECT_NEAR(interior.flujo[0][kHoras - 1], 0.0f, 1e-4);
}

TEST_F(Elemento1DTest, ReferenceResponseHoldsTheZoneAt22_5) {
  defectos->hcExt = 15.0f;
  defectos->hrExt = 5.0f;
  ParedU p(-1, 2);
  p.CalculaRespuestaReferencia(-1, kHoras);
  EXPECT_EQ(p.setA.t1[3], 22.5f);
  EXPECT_EQ(p.setB.t1[3], 0.0f);
  EXPECT_EQ(p.setB.hc[3], 15.0f);
  EXPECT_EQ(p.setB.hr[3], 5.0f);
  const float ut = 1.0f / (1.0f / 2.0f + 1.0f / 20.0f + 1.0f / 7.7f);
  EXPECT_NEAR(p.flujo[0][kHoras - 1], -ut * 22.5f, 2e-3);
  // Between two spaces both faces are held at 22.5: nothing flows, no bridge series.
  ParedU q(-1, -2);
  q.AcumulaPuenteTermico(-1, 0.5f, 1.0f, 3.0f, 1.0f);
  q.CalculaRespuestaReferencia(-1, kHoras);
  EXPECT_EQ(q.setB.t1[3], 22.5f);
  EXPECT_NEAR(q.flujo[0][kHoras - 1], 0.0f, 1e-4);
}

TEST_F(Elemento1DTest, BridgeFluxFollowsTheBridgeConductance) {
  ParedU sinPuentes(3, -1);
  sinPuentes.CalculaRespuestaClima(-1, z1.temperaturaAire.data());
  for (float v : sinPuentes.flujoPuentes[0]) EXPECT_EQ(v, 0.0f);

  // The default bridge types of the built-in defaults file: none; add one.
  ValoresPorDefecto::PuenteTermico t;
  t.nombre = "\"PILAR\"";
  defectos->puentesTermicos = {t};
  ParedU p(3, -1, 4.0f);
  p.AcumulaPuenteTermico(0, 0.5f, 0.8f, 2.0f, 1.0f);  // K = 1 W/K
  p.CalculaRespuestaClima(-1, z1.temperaturaAire.data());
  // Outside set first: K (0 - 20) / 4 m².
  EXPECT_NEAR(p.flujoPuentes[0][10], -5.0f, 1e-5);
  // With sun on the outside face the sol-air temperature rises by a I / (hc + hr).
  directa.assign(kHoras, 246.3f);
  p.CalculaRespuestaClima(-1, z1.temperaturaAire.data());
  const float solAire = 0.7f * 246.3f / 24.63f;
  EXPECT_NEAR(p.flujoPuentes[0][10], 1.0f * (solAire - 20.0f) / 4.0f, 1e-4);

  // RestaPuentes moves that flux from the first output to the second.
  std::vector<float> uno(kHoras, 1.0f), dos(kHoras, 2.0f), ta(kHoras, 30.0f), tb(kHoras, 10.0f),
      h(kHoras, 5.0f);
  SeriesCara a{nullptr, nullptr, nullptr, ta.data(), ta.data(), h.data(), h.data()};
  SeriesCara b{nullptr, nullptr, nullptr, tb.data(), tb.data(), h.data(), h.data()};
  p.RestaPuentes(kHoras, -1, a, b, uno.data(), dos.data());
  EXPECT_NEAR(uno[0], 1.0f - 5.0f, 1e-5);
  EXPECT_NEAR(dos[0], 2.0f + 5.0f, 1e-5);
  ParedU sinArea(3, -1, 0.0f);
  sinArea.RestaPuentes(kHoras, -1, a, b, uno.data(), dos.data());
  EXPECT_EQ(uno[3], 0.0f);
  EXPECT_EQ(dos[3], 0.0f);
}

TEST_F(Elemento1DTest, UnitResponsesSwapTheOutputsForTheFirstFace) {
  std::vector<float> s1(kHoras), s2(kHoras), s3(kHoras), s4(kHoras);
  ParedU primera(-1, 2);
  primera.CalculaRespuestasUnitarias(-1, kHoras, s1.data(), s2.data(), s3.data(), s4.data());
  EXPECT_EQ(s1[0], 2.0f);
  EXPECT_EQ(s2[0], 1.0f);
  EXPECT_EQ(s3[0], 4.0f);
  EXPECT_EQ(s4[0], 3.0f);
  EXPECT_EQ(primera.hcCaraA, 2.0f);   // interior pair on the zone's face
  EXPECT_EQ(primera.hcCaraB, 20.0f);  // outside pair on the outside face
  ParedU segunda(2, -1);
  segunda.CalculaRespuestasUnitarias(-1, kHoras, s1.data(), s2.data(), s3.data(), s4.data());
  EXPECT_EQ(s1[0], 1.0f);
  EXPECT_EQ(s4[0], 4.0f);
  EXPECT_EQ(segunda.hcCaraA, 20.0f);
  EXPECT_EQ(segunda.hcCaraB, 2.0f);
}

TEST_F(Elemento1DTest, UserFunctionsSeeTheElementsVariables) {
  global->CreaFunciones({"\"F\"", "\"G\""}, {"X1", "X1*100+X2+X3"},
                        {{"RGLO"}, {"HCINT", "VEXT", "TINT"}});
  entorno::ponVariablesFunciones({{"RGLO"}, {"HCINT", "VEXT", "TINT"}});
  ParedU p(3, -1);
  EXPECT_FLOAT_EQ(p.EvaluaFuncion(0, -1, 5, 0.0f, 0.0f, 100.0f, 50.0f, 0.0f), 150.0f);
  entorno::seleccionaSuperficie(3);
  EXPECT_FLOAT_EQ(p.EvaluaFuncion(1, -1, 5, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f),
                  2.0f * 100.0f + 3.0f + 20.0f);

  // A FUNCTION as the outside convection coefficient.
  global->CreaFunciones({"\"HC\""}, {"5+X1"}, {{"TEXT"}});
  entorno::ponVariablesFunciones({{"TEXT"}});
  text.assign(kHoras, 4.0f);
  p.funcionConveccion = 0;
  p.CalculaRespuestaClima(-1, z1.temperaturaAire.data());
  EXPECT_FLOAT_EQ(p.setA.hc[7], 9.0f);
  EXPECT_FLOAT_EQ(p.setA.hr[7], 4.63f);
}

TEST_F(Elemento1DTest, WindowRadiationOfAZoneIsSummedByFaceCodes) {
  ParedU ventana(2, -1);
  ventana.tipo = "window";
  ParedU otraVentana(-2, 1);  // outside on the second face, seen from zone 2
  otraVentana.tipo = "window";
  ParedU muro(5, -1);
  z1.elementos = {&ventana, &muro};
  directa.assign(kHoras, 100.0f);
  difusa.assign(kHoras, 40.0f);
  angulo.assign(kHoras, 30.0f);
  // The share of zone 1's window sun that reaches the element asking.
  ParedU particion(-1, -2);
  particion.tipo = "window";
  particion.PonValorZona(-1, 0, 0.5f);
  ventana.PonValorZona(-1, 0, 0.9f);
  std::vector<float> a(kHoras), b(kHoras), c(kHoras);
  particion.SumaRadiacionVentanas(-1, a.data(), b.data(), c.data());
  // First code outside: weighted by the asking element's entry 0 for the zone; the third
  // unweighted.
  EXPECT_FLOAT_EQ(a[4], 50.0f);
  EXPECT_FLOAT_EQ(b[4], 20.0f);
  EXPECT_FLOAT_EQ(c[4], 30.0f);
  z2.elementos = {&otraVentana};
  otraVentana.SumaRadiacionVentanas(-2, a.data(), b.data(), c.data());
  EXPECT_FLOAT_EQ(a[4], 100.0f);
  EXPECT_FLOAT_EQ(b[4], 40.0f);
}

}  // namespace

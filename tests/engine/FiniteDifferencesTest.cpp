#include "engine/FiniteDifferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "core/Texto1252.h"
#include "engine/EntornoMotor.h"
#include "engine/FuncTran.h"

using namespace motor;

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(FiniteDifferencesTest, NodesPerLayerFollowTheFourierNumber) {
  struct Caso {
    double fo;
    int nodos;
  } casos[] = {{1.0, 3},   {5.0, 3},    {0.6, 6},   {0.5, 7},   {0.4, 7},   {0.2, 10},
               {0.12, 11}, {0.1, 14},   {0.05, 15}, {0.03, 16}, {0.015, 20}, {0.01, 20},
               {0.005, 25}, {1e-9, 150}};
  for (const auto& c : casos) EXPECT_EQ(FiniteDifferences::NodosCapa(c.fo), c.nodos) << c.fo;

  // Through the constructor: Fo = lambda / (rho c) dt / e^2 per layer.
  const float lambda[] = {1.0f, 0.5f, 1.0f}, rho[] = {1000.0f, 1000.0f, 1000.0f},
              c[] = {1000.0f, 1000.0f, 1000.0f};
  const float dt = 3600.0f;
  // e chosen for Fo = 1, 0.5 and 0.005.
  const float e[] = {std::sqrt(1.0f * dt / 1e6f), std::sqrt(0.5f * dt / 1e6f / 0.5f),
                     std::sqrt(1.0f * dt / 1e6f / 0.005f)};
  FiniteDifferences fd("THERMAL", "constant", 3, lambda, rho, c, e, 20.0f, dt);
  int nodos[3];
  fd.DameNodos(nodos);
  EXPECT_EQ(nodos[0], 3);
  EXPECT_EQ(nodos[1], 7);
  EXPECT_EQ(nodos[2], 25);
  EXPECT_EQ(fd.DameNumeroNodos(), 35);
}

TEST(FiniteDifferencesTest, BoundariesHeldAtTheStartKeepEveryNode) {
  const float lambda[] = {0.5f, 0.04f}, rho[] = {1000.0f, 30.0f}, c[] = {1000.0f, 1400.0f},
              e[] = {0.1f, 0.05f};
  FiniteDifferences fd("THERMAL", "constant", 2, lambda, rho, c, e, 18.5f, 3600.0f);
  for (int k = 0; k < 200; ++k) fd.Avanza(18.5f, 18.5f);
  std::vector<float> T(fd.DameNumeroNodos());
  int n = 0;
  fd.DameEstado(T.data(), &n);
  ASSERT_EQ(n, static_cast<int>(T.size()));
  for (float t : T) EXPECT_NEAR(t, 18.5f, 1e-4);
  EXPECT_NEAR(fd.DameFlujoInterior(), 0.0f, 1e-4);
  float mitad = 0.0f;
  fd.DameMitad(&mitad);
  EXPECT_NEAR(mitad, 9.25f, 1e-4);
}

// Walls of one construction take copies of one model: each copy steps on its own, and
// a copy stepped from the start gives the bits of a model built afresh.
TEST(FiniteDifferencesTest, CopiesOfAModelStepOnTheirOwn) {
  const float lambda[] = {0.5f, 0.04f}, rho[] = {1000.0f, 30.0f}, c[] = {1000.0f, 1400.0f},
              e[] = {0.1f, 0.05f};
  const FiniteDifferences modelo("THERMAL", "constant", 2, lambda, rho, c, e, 20.0f, 3600.0f);
  FiniteDifferences a(modelo), b(modelo);
  FiniteDifferences nuevo("THERMAL", "constant", 2, lambda, rho, c, e, 20.0f, 3600.0f);
  for (int k = 0; k < 48; ++k) {
    const float exterior = 5.0f + 10.0f * std::sin(0.26f * float(k));
    a.Avanza(exterior, 20.0f);
    nuevo.Avanza(exterior, 20.0f);
    b.Avanza(30.0f, 20.0f);
  }
  EXPECT_EQ(a.DameFlujoInterior(), nuevo.DameFlujoInterior());
  EXPECT_EQ(a.DameTerminoInterior(), nuevo.DameTerminoInterior());
  EXPECT_NE(a.DameFlujoInterior(), b.DameFlujoInterior());
  // The model itself was never stepped.
  std::vector<float> T(modelo.DameNumeroNodos());
  int n = 0;
  modelo.DameEstado(T.data(), &n);
  for (float t : T) EXPECT_EQ(t, 20.0f);
  EXPECT_EQ(a.DameAutovalores(), modelo.DameAutovalores());
}

TEST(FiniteDifferencesTest, LayeredWallReachesItsSteadyTransmittance) {
  // 0.1 m at 0.5 W/mK and 0.05 m at 0.04 W/mK: surface to surface U = 1/1.45.
  const float lambda[] = {0.5f, 0.04f}, rho[] = {1000.0f, 30.0f}, c[] = {1000.0f, 1400.0f},
              e[] = {0.1f, 0.05f};
  FiniteDifferences fd("THERMAL", "constant", 2, lambda, rho, c, e, 0.0f, 3600.0f);
  const int n = 1500;
  std::vector<float> tExt(n, 0.0f), tInt(n, 20.0f), qE(n), qI(n);
  fd.AvanzaHoras(qE.data(), qI.data(), tExt.data(), tInt.data(), n);
  const float U = 1.0f / (0.1f / 0.5f + 0.05f / 0.04f);
  EXPECT_NEAR(U, 0.6897f, 1e-4);
  EXPECT_NEAR(qI[n - 1], -U * 20.0f, 1e-3);
  EXPECT_NEAR(qE[n - 1], U * 20.0f, 1e-3);
  // The fluxes predicted from the coefficients are those of the step itself.
  EXPECT_NEAR(qI[n - 1], fd.DameFlujoInterior(), 1e-4);
  EXPECT_NEAR(qE[n - 1], fd.DameFlujoExterior(), 1e-4);
  // Reciprocity of the two cross coefficients, and a steady wall has no net history
  // beyond the own and cross parts.
  EXPECT_NEAR(fd.DameCoeficienteCruzado() * 20.0f + fd.DameCoeficienteExteriorPropio() * 0.0f +
                  fd.DameTerminoExterior(),
              qE[n - 1], 1e-3);
}

// Inside flux of a homogeneous slab (inside face held at 0) after the outside face rises
// from 0 to 1 linearly over the first step and stays there.
double flujoAnalitico(double t, double dt, double lambda, double alfa, double L) {
  double s = 1.0;
  for (int n = 1; n < 200; ++n) {
    const double beta = n * n * kPi * kPi * alfa / (L * L);
    s += 2.0 * ((n % 2) ? -1.0 : 1.0) * std::exp(-beta * t) * (std::exp(beta * dt) - 1.0) /
         (beta * dt);
  }
  return lambda / L * s;
}

TEST(FiniteDifferencesTest, HomogeneousLayerFollowsTheAnalyticalStepResponse) {
  // 0.2 m of dense concrete; a 15 minute step, so that the slab's response is resolved.
  const double lambda = 1.4, rho = 2000.0, cp = 1000.0, L = 0.2, dt = 900.0;
  const float fl[] = {1.4f}, fr[] = {2000.0f}, fc[] = {1000.0f}, fe[] = {0.2f};
  FiniteDifferences fd("THERMAL", "constant", 1, fl, fr, fc, fe, 0.0f, static_cast<float>(dt));
  const double alfa = lambda / (rho * cp);
  double peor = 0.0;
  for (int k = 1; k <= 300; ++k) {
    fd.Avanza(1.0f, 0.0f);
    // Out of the wall into the inside: the heat the analytic series brings across.
    const double fdFlujo = fd.DameFlujoInterior();
    const double exacto = flujoAnalitico(k * dt, dt, lambda, alfa, L);
    if (k >= 4) peor = std::max(peor, std::fabs(fdFlujo - exacto));
  }
  // Within 1 % of the steady flux lambda / L = 7 W/m²K once the front has crossed.
  EXPECT_LT(peor, 0.07);
  EXPECT_NEAR(fd.DameFlujoInterior(), 7.0f, 1e-3);
}

TEST(FiniteDifferencesTest, TransferSeriesFittedToTheNodeModelKeepTheSteadyGain) {
  // Response of the inside flux to a unit triangular pulse of the outside surface.
  const float fl[] = {1.4f}, fr[] = {2000.0f}, fc[] = {1000.0f}, fe[] = {0.2f};
  FiniteDifferences fd("THERMAL", "constant", 1, fl, fr, fc, fe, 0.0f, 3600.0f);
  const int n = 48;
  std::vector<float> y(n);
  for (int k = 0; k < n; ++k) {
    fd.Avanza(k == 1 ? 1.0f : 0.0f, 0.0f);
    y[k] = fd.DameFlujoInterior();
  }
  const float U = 1.4f / 0.2f;
  EXPECT_NEAR(std::accumulate(y.begin(), y.end(), 0.0f), U, 1e-3);

  // Roots of the two slowest modes of the slab.
  const double alfa = 1.4 / 2e6;
  const float raices[] = {static_cast<float>(std::exp(-kPi * kPi * alfa * 3600.0 / 0.04)),
                          static_cast<float>(std::exp(-4.0 * kPi * kPi * alfa * 3600.0 / 0.04))};
  FuncTran ft(1);
  // The pulse peaks at hour 1: fit the response from there.
  ft.DesdeRaices(1, n - 1, y.data() + 1, 2, raices, U, 0);
  int nN = 0, nD = 0;
  float num[48], den[4];
  ft.DameNumeradores(&nN, num);
  ft.DameDenominadores(&nD, den);
  const float sN = std::accumulate(num, num + nN, 0.0f);
  const float sD = std::accumulate(den, den + nD, 0.0f);
  EXPECT_NEAR(sN / sD, U, U * 1e-4);

  // The fitted pair applied to a step reproduces the node model's step response.
  FiniteDifferences paso("THERMAL", "constant", 1, fl, fr, fc, fe, 0.0f, 3600.0f);
  std::vector<float> x(n, 1.0f), salida(n);
  x[0] = 0.0f;
  ft.AplicaFuncionTransferencia(nN, num, nD, den, n - 1, x.data() + 1, salida.data(), false);
  for (int k = 1; k < n; ++k) {
    paso.Avanza(1.0f, 0.0f);
    if (k >= 4) {
      EXPECT_NEAR(salida[k - 1], paso.DameFlujoInterior(), 0.02f * U) << k;
    }
  }
  EXPECT_NEAR(salida[n - 2], U, 1e-2);
}

TEST(FiniteDifferencesTest, OppositeNodeCapacitiesStopTheRunWithTheFigi2Message) {
  const float lambda[] = {1.0f, 1.0f}, rho[] = {1000.0f, 1000.0f}, c[] = {1000.0f, 1000.0f},
              e[] = {0.1f, -0.1f};
  try {
    FiniteDifferences fd("THERMAL", "constant", 2, lambda, rho, c, e, 20.0f, 3600.0f);
    FAIL() << "no error";
  } catch (const FinEjecucion& f) {
    EXPECT_EQ(f.codigo, 3);
    EXPECT_EQ(f.mensaje,
              texto1252::desdeUtf8("Error en Definición Constructiva: Error en FIGI2. Puede que T(I,1)*T(I-1,3) sea "
              "negativo,o bien T(I,1)*T(I-1,3) es cero con alguno de los factores no "
              "negativo."));
  }
  // A layer without thickness has no node equation: the run stops instead of dividing
  // by zero.
  const float sinEspesor[] = {0.1f, 0.0f};
  EXPECT_THROW(FiniteDifferences("THERMAL", "constant", 2, lambda, rho, c, sinEspesor, 20.0f,
                                 3600.0f),
               FinEjecucion);
}

}  // namespace

namespace {

// Response factors of the node model to unit triangular pulses peaking at hour 1.
struct Respuestas {
  std::vector<float> x, y, z;  // outside flux / outside pulse, inside / outside, inside / inside
};

Respuestas respuestas(int capas, const float* l, const float* r, const float* c, const float* e,
                      int n) {
  Respuestas s;
  FiniteDifferences fe("THERMAL", "constant", capas, l, r, c, e, 0.0f, 3600.0f);
  FiniteDifferences fi("THERMAL", "constant", capas, l, r, c, e, 0.0f, 3600.0f);
  for (int k = 0; k <= n; ++k) {
    fe.Avanza(k == 1 ? 1.0f : 0.0f, 0.0f);
    fi.Avanza(0.0f, k == 1 ? 1.0f : 0.0f);
    if (k >= 1) {
      s.x.push_back(fe.DameFlujoExterior());
      s.y.push_back(fe.DameFlujoInterior());
      s.z.push_back(fi.DameFlujoInterior());
    }
  }
  return s;
}

TEST(FiniteDifferencesTest, LayeredWallSeriesGiveTheAirToAirTransmittance) {
  // 0.1 m at 0.5 W/mK, 1000 kg/m³, 1000 J/kgK and 0.05 m at 0.04 W/mK, 30 kg/m³, 1400 J/kgK.
  const float l[] = {0.5f, 0.04f}, r[] = {1000.0f, 30.0f}, c[] = {1000.0f, 1400.0f},
              e[] = {0.1f, 0.05f};
  const int n = 200;
  const Respuestas s = respuestas(2, l, r, c, e, n);
  const float U = 1.0f / (0.1f / 0.5f + 0.05f / 0.04f);
  EXPECT_NEAR(std::accumulate(s.y.begin(), s.y.end(), 0.0f), U, 1e-3);
  EXPECT_NEAR(std::accumulate(s.x.begin(), s.x.end(), 0.0f), -U, 1e-3);
  EXPECT_NEAR(std::accumulate(s.z.begin(), s.z.end(), 0.0f), -U, 1e-3);

  // The slowest mode from the tail of the cross response.
  const float raiz = s.y[60] / s.y[59];
  ASSERT_GT(raiz, 0.0f);
  ASSERT_LT(raiz, 1.0f);
  FuncTran ajuste(1);
  int nX, nY, nZ, nD;
  float X[64], Y[64], Z[64], D[64];
  ajuste.DesdeRaices(1, n, s.x.data(), 1, &raiz, U, 1);
  ajuste.DameNumeradores(&nX, X);
  ajuste.DesdeRaices(1, n, s.y.data(), 1, &raiz, U, 0);
  ajuste.DameNumeradores(&nY, Y);
  ajuste.DameDenominadores(&nD, D);
  ajuste.DesdeRaices(1, n, s.z.data(), 1, &raiz, U, 1);
  ajuste.DameNumeradores(&nZ, Z);
  // The steady identity sum(Y) / sum(d) = U.
  const float sD = std::accumulate(D, D + nD, 0.0f);
  EXPECT_NEAR(std::accumulate(Y, Y + nY, 0.0f) / sD, U, U * 1e-4);

  // One series length for the hour loop, padded with zeros.
  const int nS = std::max({nX, nY, nZ, nD});
  std::vector<float> sx(nS, 0.0f), sy(nS, 0.0f), sz(nS, 0.0f), sd(nS, 0.0f);
  std::copy(X, X + nX, sx.begin());
  std::copy(Y, Y + nY, sy.begin());
  std::copy(Z, Z + nZ, sz.begin());
  std::copy(D, D + nD, sd.begin());

  // A constant 20 K difference with films 24.63 and 7.7.
  const int horas = 24 * 20;
  FuncTran ft(horas);
  ft.PonSeries(nS, sx.data(), sy.data(), sz.data(), sd.data());
  ft.PonAbsortancia(0.7f, 0.7f);
  std::vector<float> ho(horas, 24.63f), hi(horas, 7.7f), cero(horas, 0.0f), tInt(horas, 20.0f);
  ft.PonCoeficientes(ho.data(), cero.data(), hi.data(), cero.data());
  ft.PonExcitaciones(horas, cero.data(), cero.data(), cero.data(), cero.data(), cero.data(),
                     cero.data(), tInt.data(), tInt.data());
  ft.Calcula(true);
  std::vector<float> qi(horas);
  ft.DameFlujosInteriores(qi.data());
  const float ut = 1.0f / (1.0f / U + 1.0f / 24.63f + 1.0f / 7.7f);
  EXPECT_NEAR(qi[horas - 1], -ut * 20.0f, ut * 20.0f * 0.005f);
  EXPECT_NEAR(qi[0], -ut * 20.0f, ut * 20.0f * 0.005f);  // periodic start: already steady
}

}  // namespace

#include "engine/FuncTran.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

#include "core/Texto1252.h"
#include "engine/EntornoMotor.h"

using namespace motor;

namespace {

struct Entorno : ::testing::Test {
  void SetUp() override { entorno::reinicia(); }
  void TearDown() override { entorno::reinicia(); }
};

using FuncTranTest = Entorno;

// A one-term wall with outside and inside films and constant equivalent temperatures.
struct ParedUnTermino {
  int nH;
  std::vector<float> hcE, hrE, hcI, hrI, cero, aireE, aireI, dirE;
  FuncTran ft;
  ParedUnTermino(int horas, float ho, float hi, float tExt, float tInt)
      : nH(horas), hcE(horas, ho), hrE(horas, 0.0f), hcI(horas, hi), hrI(horas, 0.0f),
        cero(horas, 0.0f), aireE(horas, tExt), aireI(horas, tInt), dirE(horas, 0.0f),
        ft(horas) {
    const float X[] = {-2.0f}, Y[] = {2.0f}, Z[] = {-2.0f}, D[] = {1.0f};
    ft.PonSeries(1, X, Y, Z, D);
    ft.PonAbsortancia(1.0f, 1.0f);
    ft.PonCoeficientes(hcE.data(), hrE.data(), hcI.data(), hrI.data());
  }
  void Resuelve(bool periodico) {
    ft.PonExcitaciones(nH, dirE.data(), cero.data(), aireE.data(), aireE.data(), cero.data(),
                       cero.data(), aireI.data(), aireI.data());
    ft.Calcula(periodico);
  }
};

TEST_F(FuncTranTest, OneTermWallReachesTheSurfaceBalanceSteadyState) {
  ParedUnTermino p(48, 24.63f, 7.7f, 0.0f, 20.0f);
  p.Resuelve(false);
  std::vector<float> tE(48), tI(48), qE(48), qI(48);
  p.ft.DameTemperaturasExteriores(tE.data());
  p.ft.DameTemperaturasInteriores(tI.data());
  p.ft.DameFlujosExteriores(qE.data());
  p.ft.DameFlujosInteriores(qI.data());
  for (int j : {0, 47}) {
    EXPECT_NEAR(tE[j], 1.2111f, 1e-4);
    EXPECT_NEAR(tI[j], 16.1260f, 1e-4);
    EXPECT_NEAR(qI[j], -29.830f, 1e-3);
    // Air to air: U_total = 1/(1/2 + 1/24.63 + 1/7.7) = 1.49149.
    EXPECT_NEAR(qI[j], -1.49149f * 20.0f, 2e-3);
    EXPECT_NEAR(qE[j], -qI[j], 1e-3);
  }
}

TEST_F(FuncTranTest, FilmsOfAThousandthOrLessTakeTheAirTemperatureAndNoRadiation) {
  ParedUnTermino conSol(24, 0.0005f, 7.7f, 5.0f, 20.0f);
  std::fill(conSol.hrE.begin(), conSol.hrE.end(), 0.0005f);
  conSol.ft.PonCoeficientes(conSol.hcE.data(), conSol.hrE.data(), conSol.hcI.data(),
                            conSol.hrI.data());
  std::fill(conSol.dirE.begin(), conSol.dirE.end(), 800.0f);
  conSol.Resuelve(false);
  ParedUnTermino sinSol(24, 0.0005f, 7.7f, 5.0f, 20.0f);
  std::fill(sinSol.hrE.begin(), sinSol.hrE.end(), 0.0005f);
  sinSol.ft.PonCoeficientes(sinSol.hcE.data(), sinSol.hrE.data(), sinSol.hcI.data(),
                            sinSol.hrI.data());
  sinSol.Resuelve(false);
  std::vector<float> a(24), b(24);
  conSol.ft.DameTemperaturasExteriores(a.data());
  sinSol.ft.DameTemperaturasExteriores(b.data());
  EXPECT_EQ(a, b);
  // With a film above the threshold the sun does heat the surface.
  ParedUnTermino normal(24, 20.0f, 7.7f, 5.0f, 20.0f);
  std::fill(normal.dirE.begin(), normal.dirE.end(), 800.0f);
  normal.Resuelve(false);
  normal.ft.DameTemperaturasExteriores(a.data());
  EXPECT_GT(a[0], 20.0f);
}

TEST_F(FuncTranTest, PeriodicRunsMakeTheFirstDayEqualALaterDay) {
  // A two-term wall with memory, driven by a 24-hour periodic outside temperature.
  const int nH = 24 * 10;
  FuncTran ft(nH);
  const float X[] = {-3.0f, -1.0f}, Y[] = {1.5f, 0.5f}, Z[] = {-3.0f, -1.0f},
              D[] = {1.0f, -0.5f};
  ft.PonSeries(2, X, Y, Z, D);
  ft.PonAbsortancia(0.7f, 0.7f);
  std::vector<float> hc(nH, 20.0f), hr(nH, 4.0f), hi(nH, 2.0f), hri(nH, 5.7f), cero(nH, 0.0f);
  ft.PonCoeficientes(hc.data(), hr.data(), hi.data(), hri.data());
  std::vector<float> tExt(nH), tInt(nH, 20.0f);
  for (int j = 0; j < nH; ++j) tExt[j] = 10.0f + 8.0f * std::sin(2.0f * 3.14159265f * (j % 24) / 24.0f);
  ft.PonExcitaciones(nH, cero.data(), cero.data(), tExt.data(), tExt.data(), cero.data(),
                     cero.data(), tInt.data(), tInt.data());
  ft.Calcula(true);
  std::vector<float> q(nH);
  ft.DameFlujosInteriores(q.data());
  for (int h = 0; h < 24; ++h) EXPECT_NEAR(q[h], q[24 * 7 + h], 1e-3) << h;

  // Without the periodic start the first day still carries the start from zero.
  FuncTran fresca(nH);
  fresca.PonSeries(2, X, Y, Z, D);
  fresca.PonAbsortancia(0.7f, 0.7f);
  fresca.PonCoeficientes(hc.data(), hr.data(), hi.data(), hri.data());
  fresca.PonExcitaciones(nH, cero.data(), cero.data(), tExt.data(), tExt.data(), cero.data(),
                         cero.data(), tInt.data(), tInt.data());
  fresca.Calcula(false);
  std::vector<float> q2(nH);
  fresca.DameFlujosInteriores(q2.data());
  EXPECT_NEAR(q2[24 * 8], q[24 * 8], 1e-3);
  EXPECT_GT(std::fabs(q2[0] - q2[24 * 7]), 1e-2);
}

TEST_F(FuncTranTest, SingularBalancesStopTheRunAndShortRunsStayInside) {
  // No films and no conduction: the two surface balances have no solution.
  ParedUnTermino sinNada(24, 0.0f, 0.0f, 0.0f, 20.0f);
  const float cero[] = {0.0f}, uno[] = {1.0f};
  sinNada.ft.PonSeries(1, cero, cero, cero, uno);
  try {
    sinNada.Resuelve(false);
    FAIL() << "no error";
  } catch (const FinEjecucion& f) {
    EXPECT_EQ(f.codigo, 3);
  }
  // A periodic run shorter than a day, with a long series, reads no hour past its end.
  FuncTran corta(10);
  std::vector<float> X(30, -0.1f), Y(30, 0.1f), Z(30, -0.1f), D(30, 0.0f);
  X[0] = Z[0] = -2.0f;
  Y[0] = 2.0f;
  D[0] = 1.0f;
  corta.PonSeries(30, X.data(), Y.data(), Z.data(), D.data());
  std::vector<float> h(10, 8.0f), t(10, 20.0f), c(10, 0.0f);
  corta.PonCoeficientes(h.data(), c.data(), h.data(), c.data());
  corta.PonExcitaciones(10, c.data(), c.data(), c.data(), c.data(), c.data(), c.data(),
                        t.data(), t.data());
  corta.Calcula(true);
  std::vector<float> q(10);
  corta.DameFlujosInteriores(q.data());
  EXPECT_LT(q[9], 0.0f);
}

TEST_F(FuncTranTest, SeriesApplication) {
  FuncTran ft(1);
  const int n = 60;
  std::vector<float> x(n), y(n), yPaso(n, 0.0f);
  for (int j = 0; j < n; ++j) x[j] = static_cast<float>((j * 7) % 11) - 3.0f;

  // Identity.
  const float uno[] = {1.0f};
  ft.AplicaFuncionTransferencia(1, uno, 1, uno, n, x.data(), y.data(), false);
  EXPECT_EQ(x, y);

  // 30 numerator terms: the series application uses 24 of them, the single step all.
  std::vector<float> num(30, 1.0f);
  ft.AplicaFuncionTransferencia(30, num.data(), 1, uno, n, x.data(), y.data(), false);
  for (int t = 0; t < n; ++t) ft.AplicaPaso(30, num.data(), 1, uno, t, n, x.data(), yPaso.data());
  const int t = 40;
  float s24 = 0.0f, s30 = 0.0f;
  for (int k = 0; k < 30; ++k) {
    if (k < 24) s24 += x[t - k];
    s30 += x[t - k];
  }
  EXPECT_FLOAT_EQ(y[t], s24);
  EXPECT_FLOAT_EQ(yPaso[t], s30);
  // Hours before the first are left out of the single step.
  EXPECT_FLOAT_EQ(yPaso[2], x[0] + x[1] + x[2]);
  // Nothing at or past the limit.
  float fuera = 123.0f;
  ft.AplicaPaso(1, uno, 1, uno, 0, 0, x.data(), &fuera);
  EXPECT_EQ(fuera, 123.0f);

  // Denominator feedback: y[j] = x[j] + 0.5 y[j-1].
  const float den[] = {1.0f, -0.5f};
  ft.AplicaFuncionTransferencia(1, uno, 2, den, n, x.data(), y.data(), false);
  EXPECT_FLOAT_EQ(y[0], x[0]);
  EXPECT_FLOAT_EQ(y[5], x[5] + 0.5f * y[4]);

  // Periodic: with a 24-hour periodic input the first day equals a later one.
  std::vector<float> xp(24 * 8), yp(24 * 8);
  for (size_t j = 0; j < xp.size(); ++j) xp[j] = static_cast<float>(j % 24);
  ft.AplicaFuncionTransferencia(1, uno, 2, den, 24 * 8, xp.data(), yp.data(), true);
  for (int h = 0; h < 24; ++h) EXPECT_NEAR(yp[h], yp[24 * 6 + h], 1e-3);
}

// The series application, term by term as its definition reads: every sum in the order
// of k, the numerator before the denominator, the hours before 0 from the histories.
std::vector<float> filtroDefinicion(const std::vector<float>& num, const std::vector<float>& den,
                                    const std::vector<float>& x, bool periodico) {
  const int n = int(x.size()), kN = std::min(int(num.size()), 24), kD = std::min(int(den.size()), 24);
  std::vector<float> y(x.size(), 0.0f);
  float hx[24] = {}, hy[24] = {};
  int reinicios = 0;
  for (int j = 0; j < n; ++j) {
    if (periodico && j == 24 && reinicios < 5) {
      for (int k = 1; k < 24; ++k) {
        hx[k] = x[size_t(24 - k)];
        hy[k] = y[size_t(24 - k)];
      }
      ++reinicios;
      j = 0;
    }
    float s = 0.0f;
    for (int k = 0; k < kN; ++k) s += num[size_t(k)] * (j >= k ? x[size_t(j - k)] : hx[k - j]);
    for (int k = 1; k < kD; ++k) s -= den[size_t(k)] * (j >= k ? y[size_t(j - k)] : hy[k - j]);
    y[size_t(j)] = s;
  }
  return y;
}

// The application must give every hour to the bit as the definition does, whatever the
// numerator's length (none, short, past 24), the run's length (shorter than a day, one
// hour past it, days and a remainder) and the periodic start.
TEST_F(FuncTranTest, SeriesApplicationMatchesItsDefinitionBitForBit) {
  const std::vector<float> den = {1.0f, -0.83f, 0.21f};
  const std::vector<std::vector<float>> nums = {
      {}, {0.31f, -0.12f, 0.05f}, std::vector<float>(30, 0.0371f), {1.7f, 0.4f, -0.9f, 0.33f, 0.01f, -0.002f, 0.0007f}};
  for (const auto& num : nums)
    for (int n : {10, 24, 25, 24 * 9 + 5})
      for (bool periodico : {false, true}) {
        std::vector<float> x(size_t(n), 0.0f), y(size_t(n), -1.0f);
        for (int j = 0; j < n; ++j) x[size_t(j)] = std::sin(0.37f * float(j)) * 3.0f + 0.1f * float(j % 24);
        FuncTran ft(n);
        // The second application of the same input is answered from the stored first; the
        // third, with one hour changed, must not be.
        for (int vez = 0; vez < 3; ++vez) {
          if (vez == 2) x[size_t(n - 1)] += 1.0f;
          std::fill(y.begin(), y.end(), -1.0f);
          const std::vector<float> esperada = filtroDefinicion(num, den, x, periodico);
          ft.AplicaFuncionTransferencia(int(num.size()), num.data(), int(den.size()), den.data(), n, x.data(),
                                        y.data(), periodico);
          for (int j = 0; j < n; ++j)
            ASSERT_EQ(std::memcmp(&esperada[size_t(j)], &y[size_t(j)], sizeof(float)), 0)
                << "hour " << j << " of " << n << ", " << num.size() << " numerator terms, periodic " << periodico
                << ", application " << vez;
        }
      }
}

TEST_F(FuncTranTest, DenominatorFromRootsDropsNegligibleTerms) {
  FuncTran ft(1);
  std::vector<float> resp = {0.1f, 0.5f, 0.3f, 0.15f, 0.07f, 0.03f};
  const float raices[] = {0.5f, 0.2f};
  ft.DesdeRaices(1, 6, resp.data(), 2, raices, 0.0f, 0);
  int nD = 0;
  float d[8];
  ft.DameDenominadores(&nD, d);
  ASSERT_EQ(nD, 3);
  EXPECT_FLOAT_EQ(d[0], 1.0f);
  EXPECT_NEAR(d[1], -0.7f, 1e-6);
  EXPECT_NEAR(d[2], 0.1f, 1e-6);

  // 0.5 and 0.001: the product 0.0005 is removed.
  const float otras[] = {0.5f, 0.001f};
  ft.DesdeRaices(1, 6, resp.data(), 2, otras, 0.0f, 0);
  ft.DameDenominadores(&nD, d);
  ASSERT_EQ(nD, 2);
  EXPECT_NEAR(d[1], -0.501f, 1e-6);

  // Three roots: the coefficients of (1 - 0.5z)(1 - 0.4z)(1 - 0.3z).
  const float tres[] = {0.5f, 0.4f, 0.3f};
  ft.DesdeRaices(1, 6, resp.data(), 3, tres, 0.0f, 0);
  ft.DameDenominadores(&nD, d);
  ASSERT_EQ(nD, 4);
  EXPECT_NEAR(d[1], -1.2, 1e-6);
  EXPECT_NEAR(d[2], 0.47, 1e-6);
  EXPECT_NEAR(d[3], -0.06, 1e-6);
}

// Sixty equal roots: (1 - 0.9z)^60 has the coefficients C(60,p)(-0.9)^p; a build that
// sums every combination of roots would never end.
TEST_F(FuncTranTest, DenominatorOfSixtyRootsIsTheBinomialExpansion) {
  FuncTran ft(1);
  std::vector<float> resp(80, 0.0f);
  resp[1] = 1.0f;
  const std::vector<float> raices(60, 0.9f);
  ft.DesdeRaices(1, 80, resp.data(), 60, raices.data(), 0.0f, 0);
  int nD = 0;
  std::vector<float> d(64);
  ft.DameDenominadores(&nD, d.data());
  ASSERT_EQ(nD, 61);  // |C(60,p) 0.9^p| >= 0.001 for every p
  double binomial = 1.0;
  for (int p = 0; p <= 60; ++p) {
    if (p > 0) binomial *= (60.0 - p + 1) / p;
    const double esperado = binomial * std::pow(-0.9, p);
    EXPECT_NEAR(d[size_t(p)], esperado, 1e-5 * std::max(1.0, std::fabs(esperado))) << p;
  }
}

TEST_F(FuncTranTest, AllZeroResponses) {
  FuncTran ft(1);
  std::vector<float> ceros(10, 0.0f);
  int n = 0;
  float c[30];
  const float raices[] = {0.5f};
  ft.DesdeRaices(3, 10, ceros.data(), 1, raices, 2.0f, 1);
  ft.DameDenominadores(&n, c);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(c[0], 1.0f);
  ft.DameNumeradores(&n, c);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(c[0], 0.0f);
  EXPECT_EQ(c[2], 0.0f);

  ft.DesdePolinomio(0, 4, 0, 10, ceros.data(), 0.0f);
  ft.DameNumeradores(&n, c);
  EXPECT_EQ(n, 4);
  ft.DameDenominadores(&n, c);
  EXPECT_EQ(n, 1);

  // The polynomial variant with a given denominator leaves its denominator alone.
  const float den[] = {1.0f, -0.6f};
  std::vector<float> r = {1.0f, 0.6f, 0.36f, 0.2f};
  ft.DesdePolinomios(1, 0, 2, den, 4, r.data(), 0.0f);
  ft.DesdePolinomios(2, 0, 2, den, 10, ceros.data(), 0.0f);
  ft.DameDenominadores(&n, c);
  EXPECT_EQ(n, 2);
  EXPECT_NEAR(c[1], -0.6f, 1e-7);
  ft.DameNumeradores(&n, c);
  EXPECT_EQ(n, 2);
}

// A response of two decaying modes.
std::vector<float> dosModos(int n, float a, float r1, float b, float r2) {
  std::vector<float> x(n);
  for (int k = 0; k < n; ++k) x[k] = a * std::pow(r1, k) + b * std::pow(r2, k);
  return x;
}

TEST_F(FuncTranTest, FittedPairsKeepTheSteadyGain) {
  FuncTran ft(1);
  // Wall variant: the adjusted numerator sums to gain x sum(d) within 1e-5.
  auto x = dosModos(40, 0.3f, 0.8f, 0.2f, 0.3f);
  const float raices[] = {0.8f, 0.3f};
  const float U = 2.0f;
  ft.DesdeRaices(1, 40, x.data(), 2, raices, U, 0);
  int nN = 0, nD = 0;
  float num[40], den[8];
  ft.DameNumeradores(&nN, num);
  ft.DameDenominadores(&nD, den);
  const float sN = std::accumulate(num, num + nN, 0.0f);
  const float sD = std::accumulate(den, den + nD, 0.0f);
  EXPECT_NEAR(sN / sD, U, U * 1e-5);
  EXPECT_TRUE(ft.DameAjustado());

  // With ajuste 1 the series is negative; the terms keep the reversed sign except n0.
  std::vector<float> neg(x.size());
  for (size_t i = 0; i < x.size(); ++i) neg[i] = -x[i];
  neg[0] = -1.0f;
  ft.DesdeRaices(1, 40, neg.data(), 2, raices, U, 1);
  ft.DameNumeradores(&nN, num);
  ASSERT_GE(nN, 2);
  EXPECT_LT(num[0], 0.0f);
  float s = -num[0];
  for (int i = 1; i < nN; ++i) s += num[i];
  EXPECT_NEAR(s / sD, U, U * 1e-5);

  // Zone variant: the root search finds the slow mode and the gain is the response sum.
  auto z = dosModos(60, 1.0f, 0.8f, 1.0f, 0.3f);
  ft.DesdePolinomio(0, 1, 0, 60, z.data(), 0.0f);
  ASSERT_GE(ft.DameNumeroRaices(), 1);
  EXPECT_NEAR(ft.DameRaices()[0], 0.8f, 2e-3);
  const float suma = std::accumulate(z.begin(), z.end(), 0.0f);
  EXPECT_NEAR(ft.DameGanancia(), suma, 1e-4);
  ft.DameNumeradores(&nN, num);
  ft.DameDenominadores(&nD, den);
  EXPECT_LE(nD, entorno::defectos().maxDen);
  EXPECT_NEAR(std::accumulate(num, num + nN, 0.0f) / std::accumulate(den, den + nD, 0.0f),
              suma, suma * 1e-3);

  // Two slow modes and room for one: the denominator keeps the slowest root and stays
  // stable, instead of the cut polynomial's 1 - (r1 + r2) z.
  auto lentos = dosModos(100, 1.0f, 0.98f, 1.0f, 0.9f);
  ft.DesdePolinomio(0, 1, 0, 100, lentos.data(), 0.0f);
  ASSERT_GE(ft.DameNumeroRaices(), 2);
  ft.DameDenominadores(&nD, den);
  ASSERT_EQ(nD, entorno::defectos().maxDen);
  ASSERT_EQ(nD, 2);
  EXPECT_NEAR(den[1], -ft.DameRaices()[0], 1e-6);
  EXPECT_LT(std::fabs(den[1]), 1.0f);

  // Zone variant, an instantaneous response closed by a last term beyond the numerator's
  // reach: the first term takes the whole gain.
  std::vector<float> inmediata(100, 0.0f);
  inmediata[0] = 56.7f;
  inmediata[99] = 8.6f;
  const float uno[] = {1.0f};
  ft.DesdePolinomios(entorno::defectos().minNum + 4, entorno::defectos().maxNum, 1, uno, 100, inmediata.data(), 0.0f);
  ft.DameNumeradores(&nN, num);
  ASSERT_GE(nN, 1);
  EXPECT_NEAR(num[0], 65.3f, 1e-3f);
  EXPECT_NEAR(std::accumulate(num, num + nN, 0.0f), 65.3f, 1e-3f);
}

// Two slow modes (0.96 and 0.93, a heavy room) with room for two denominator terms
// only: the denominator keeps the slow root, so the recursion it drives stays stable
// and the pair keeps the response's gain.
TEST_F(FuncTranTest, ZoneDenominatorCutShortKeepsItsPolesInsideTheUnitCircle) {
  ASSERT_EQ(entorno::defectos().maxDen, 2);
  FuncTran ft(1);
  auto z = dosModos(100, 1.0f, 0.96f, 1.0f, 0.93f);
  ft.DesdePolinomio(entorno::defectos().maxDen, 8, 24, 100, z.data(), 0.0f);
  ASSERT_EQ(ft.DameNumeroRaices(), 2);
  int nN = 0, nD = 0;
  float num[64], den[8];
  ft.DameNumeradores(&nN, num);
  ft.DameDenominadores(&nD, den);
  ASSERT_EQ(nD, 2);
  EXPECT_FLOAT_EQ(den[0], 1.0f);
  EXPECT_NEAR(den[1], -ft.DameRaices()[0], 1e-6);
  EXPECT_LT(std::fabs(den[1]), 1.0f);
  // The recursion y_t = sum num_i u_(t-i) - den_1 y_(t-1) on a unit step settles on
  // the gain.
  double y = 0.0;
  for (int t = 0; t < 2000; ++t) {
    double u = 0.0;
    for (int i = 0; i < nN && i <= t; ++i) u += num[i];
    y = u - den[1] * y;
  }
  const float suma = std::accumulate(z.begin(), z.end(), 0.0f);
  EXPECT_TRUE(std::isfinite(y));
  EXPECT_NEAR(y, suma, suma * 0.02);
}

TEST_F(FuncTranTest, RootSearchLooksAtTheFirstHundredValuesOnly) {
  FuncTran ft(1);
  auto a = dosModos(150, 1.0f, 0.9f, 1.0f, 0.5f);
  auto b = a;
  for (int k = 100; k < 150; ++k) b[k] = (k % 2) ? 5.0f : 0.001f;
  ft.DesdePolinomio(0, 1, 24, 150, a.data(), 1.0f);
  const auto ra = ft.DameRaices();
  ft.DesdePolinomio(0, 1, 24, 150, b.data(), 1.0f);
  EXPECT_EQ(ra, ft.DameRaices());
  ASSERT_FALSE(ra.empty());
}

}  // namespace

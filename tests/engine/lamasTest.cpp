#include "engine/lamas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Global2.h"

using motor::lamas;

namespace {

constexpr double kPi = 3.14159265358979;

// A blind facing south (window azimuth 180) at latitude 40.
lamas persiana(float w, float s, float phi, float tau, float rho, bool vertical = false) {
  lamas l(w, s, phi, 40.0f, 70, tau, rho, vertical);
  l.acimutVentana = 0.0f;
  return l;
}

}  // namespace

TEST(lamas, DifusaDeLamasNegrasEsElFactorEntreAberturas) {
  lamas l = persiana(0.05f, 0.05f, 0.0f, 0.0f, 0.0f);
  EXPECT_NEAR(l.CalculaDifusa(), std::sqrt(2.0) - 1.0, 1e-6);
  // Slats at 45 degrees: the openings are s apart across a parallelogram.
  lamas g = persiana(0.05f, 0.04f, 45.0f, 0.0f, 0.0f);
  const double w = 0.05, s = 0.04, c = std::cos(kPi / 4), sn = std::sin(kPi / 4);
  const double d1 = std::hypot(w * c, w * sn + s), d2 = std::hypot(w * c, w * sn - s);
  EXPECT_NEAR(g.CalculaDifusa(), (d1 + d2 - 2 * w) / (2 * s), 1e-6);
  // Reflecting slats pass more, and never more than everything.
  lamas b = persiana(0.05f, 0.05f, 0.0f, 0.1f, 0.8f);
  EXPECT_GT(b.CalculaDifusa(), l.CalculaDifusa());
  EXPECT_LT(b.CalculaDifusa(), 1.0f);
  // Perfectly transmitting slats still scatter: with w = s and φ = 0, J1 = J3 =
  // F10 / (1 - F13) = 1/2 and T = F20 + 2 F21 / 2 = √2 / 2.
  lamas t = persiana(0.05f, 0.05f, 0.0f, 1.0f, 0.0f);
  EXPECT_NEAR(t.CalculaDifusa(), std::sqrt(0.5), 1e-6);
}

TEST(lamas, GeometriaHorizontal) {
  lamas l = persiana(0.05f, 0.05f, 0.0f, 0.0f, 0.0f);
  // Sun straight in front at 30 degrees: D = sin β, x = -s / tan β (L = 0.0866 > w).
  l.acimutSol = 0.0f;
  l.cenitSol = 60.0f;
  const float x = l.GeometriaHorizontal();
  EXPECT_NEAR(x, -0.05 / std::tan(kPi / 6), 1e-5);
  EXPECT_FLOAT_EQ(l.longitudIluminada, 0.05f);
  const double h = 0.05 - 0.05 * std::tan(kPi / 6);
  EXPECT_NEAR(l.fraccionDirecta, h / 0.05, 1e-5);
  // ρ = τ = 0: the transmittance is the direct share alone.
  EXPECT_NEAR(l.TransmitanciaPosicion(), h / 0.05, 1e-5);
  // A high sun lights part of the slat only: no direct share.
  l.cenitSol = 20.0f;
  l.GeometriaHorizontal();
  EXPECT_NEAR(l.longitudIluminada, 0.05 * std::tan(20 * kPi / 180), 1e-5);
  EXPECT_EQ(l.fraccionDirecta, 0.0f);
  EXPECT_NEAR(l.TransmitanciaPosicion(), 0.0, 1e-7) << "black slats, partly lit";
  // Sun behind the window or below the horizon.
  for (auto [az, cen] : {std::pair{120.0f, 60.0f}, {-100.0f, 60.0f}, {0.0f, 95.0f}}) {
    l.acimutSol = az;
    l.cenitSol = cen;
    EXPECT_EQ(l.GeometriaHorizontal(), 0.0f);
    EXPECT_EQ(l.longitudIluminada, 0.0f);
    EXPECT_EQ(l.TransmitanciaPosicion(), 0.0f) << az << " " << cen;
  }
  // Profile along the slats (D = 0): all the beam passes.
  lamas d = persiana(0.05f, 0.05f, -45.0f, 0.0f, 0.0f);
  d.acimutSol = 0.0f;
  d.cenitSol = 45.0f;
  EXPECT_NEAR(std::sin(kPi / 4) + std::tan(-kPi / 4) * std::cos(kPi / 4), 0.0, 1e-7);
  d.GeometriaHorizontal();
  if (d.fraccionDirecta != 1.0f) {
    // Rounding may leave D a hair from 0; the limit is the same.
    EXPECT_GT(d.longitudIluminada, 1.0f);
  } else {
    EXPECT_FLOAT_EQ(d.longitudIluminada, 0.05f);
  }
}

TEST(lamas, LamasReflectantesParcialmenteIluminadas) {
  lamas l = persiana(0.05f, 0.05f, 0.0f, 0.0f, 0.7f);
  l.acimutSol = 0.0f;
  l.cenitSol = 20.0f;  // partly lit: six surfaces
  const float t = l.TransmitanciaPosicion();
  EXPECT_GT(t, 0.0f);
  EXPECT_LT(t, 0.7f);
  // The beam that lands at the front of the slat escapes to the front more: a longer
  // lit strip (lower sun) lets more reach the back.
  l.cenitSol = 10.0f;
  EXPECT_LT(l.TransmitanciaPosicion(), t);
}

TEST(lamas, VerticalesFrenteAlSol) {
  lamas l = persiana(0.05f, 0.05f, 0.0f, 0.0f, 0.0f, true);
  l.acimutSol = 0.0f;  // sun straight in front: D = -sin γ = 0
  l.cenitSol = 40.0f;
  EXPECT_EQ(l.GeometriaVertical(), 0.0f);
  EXPECT_EQ(l.fraccionDirecta, 1.0f);
  EXPECT_NEAR(l.TransmitanciaPosicion(), 1.0, 1e-6);
  l.acimutSol = 30.0f;
  l.GeometriaVertical();
  EXPECT_GE(l.fraccionDirecta, 0.0f);
  EXPECT_LE(l.fraccionDirecta, 1.0f);
}

TEST(lamas, TablaYHorasDelAnyo) {
  motor::Global2 g;
  motor::Global2::PonInstancia(&g);
  lamas l(0.05f, 0.05f, 0.0f, 40.0f, 70, 0.0f, 0.5f, false);
  l.PonOrientacion(180.0f);
  EXPECT_EQ(l.numeroPuntos, 10);
  EXPECT_FLOAT_EQ(l.fracciones[0], 0.1f);
  EXPECT_FLOAT_EQ(l.fracciones[9], 0.9f);
  EXPECT_FLOAT_EQ(l.coordenadasEstacion[0], 0.0f);
  EXPECT_NEAR(l.coordenadasEstacion[6], 1.0f, 1e-6);
  for (int k = 1; k < 7; ++k) EXPECT_GT(l.coordenadasEstacion[k], l.coordenadasEstacion[k - 1]);
  // Night and the edges of the day give nothing; midday of the 21st of June is the
  // table's own value.
  const int junio21 = (151 + 20) * 24;
  EXPECT_EQ(l.DameTransmitanciaDirecta(junio21 + 2), 0.0f);
  EXPECT_EQ(l.DameTransmitanciaDirecta(junio21 + 5), 0.0f) << "sunrise near 4.6 h: under 10 %";
  EXPECT_NEAR(l.DameTransmitanciaDirecta(junio21 + 12),
              (l.tabla[6][4] + l.tabla[6][5]) / 2, 1e-4);
  // Days after the summer solstice fall on the rows of the days before it.
  const int julio21 = (181 + 20) * 24, mayo22 = (120 + 21) * 24;
  EXPECT_NEAR(l.DameTransmitanciaDirecta(julio21 + 12), l.DameTransmitanciaDirecta(mayo22 + 12), 2e-3);
  float dif = l.DameTransmitanciaDifusa();
  EXPECT_GT(dif, 0.41f);
  for (int h = 0; h < 8760; h += 7) {
    const float t = l.DameTransmitanciaDirecta(h);
    ASSERT_GE(t, 0.0f) << h;
    ASSERT_LE(t, 1.0f) << h;
  }
  motor::Global2::PonInstancia(nullptr);
}

#include "engine/Meteo.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace motor;

namespace {

struct Mensual {
  float latitud = 0.0f, gc[12], gr[12], dh[12], dv[8][12], fh[12], cl[12], hs[12];
  void calcula(Meteo& m) { m.DatosMensuales(nullptr, &latitud, gc, gr, dh, dv, fh, cl, hs); }
};

// A year at constant temperature, 50 % humidity and the sun below the horizon.
void anyo(Meteo& m, float t) {
  for (int i = 0; i < 8760; ++i) {
    m.temperatura[i] = t;
    m.humedadRelativa[i] = 50.0f;
    m.cenit[i] = 120.0f;
    m.directaHorizontal[i] = m.difusaHorizontal[i] = 0.0f;
  }
}

}  // namespace

TEST(MeteoMensual, DegreeDaysAndMeans) {
  Meteo m;
  anyo(m, 10.0f);
  for (int i = 744; i < 744 + 672; ++i) m.temperatura[i] = 25.0f;  // February
  m.latitud = 40.0f;
  Mensual d;
  d.calcula(m);
  EXPECT_FLOAT_EQ(d.gc[0], 310.0f);
  EXPECT_FLOAT_EQ(d.gr[0], 0.0f);
  EXPECT_FLOAT_EQ(d.gc[1], 0.0f);
  EXPECT_FLOAT_EQ(d.gr[1], 140.0f);
  EXPECT_FLOAT_EQ(d.gc[11], 310.0f);
  EXPECT_FLOAT_EQ(m.temperaturaMensual[0], 10.0f);
  EXPECT_FLOAT_EQ(m.temperaturaMensual[1], 25.0f);
  EXPECT_FLOAT_EQ(m.humedadMensual[6], 50.0f);
  EXPECT_FLOAT_EQ(m.temperaturaEnero, 10.0f);
  EXPECT_FLOAT_EQ(m.humedadEnero, 50.0f);
  EXPECT_NEAR(m.temperaturaAnual, (10.0f * (8760 - 672) + 25.0f * 672) / 8760.0f, 1e-3);
  // Degrees out, radians kept, once.
  EXPECT_FLOAT_EQ(d.latitud, 40.0f);
  EXPECT_NEAR(m.latitud, 40.0f * 3.14159f / 180.0f, 1e-6);
  d.calcula(m);
  EXPECT_NEAR(d.latitud, 40.0f, 1e-4);
  EXPECT_NEAR(m.latitud, 40.0f * 3.14159f / 180.0f, 1e-6);
}

TEST(MeteoMensual, IrradiationAndClearness) {
  Meteo m;
  anyo(m, 20.0f);
  const float c = 0.5f;  // zenith 60 degrees
  const float claro = c * 1058.07f / std::exp(0.142f / c);  // January clear-sky horizontal
  // Three January hours: beyond the clear sky, half of it, and a twilight hour.
  const int h1 = 12, h2 = 36, h3 = 60;
  for (int h : {h1, h2}) {
    m.cenit[h] = 60.0f;
    m.azimut[h] = 0.0f;  // due south
    m.difusaHorizontal[h] = 50.0f;
  }
  m.directaHorizontal[h1] = claro * 1.5f;
  m.directaHorizontal[h2] = claro * 0.5f;
  m.cenit[h3] = 95.0f;
  m.difusaHorizontal[h3] = 10.0f;
  m.directaHorizontal[h3] = 5.0f;
  Mensual d;
  d.calcula(m);
  EXPECT_FLOAT_EQ(d.gc[0], 0.0f);
  EXPECT_FLOAT_EQ(d.gr[0], 0.0f);
  EXPECT_FLOAT_EQ(d.hs[0], 3.0f);
  EXPECT_NEAR(d.cl[0], 1.0f + 0.5f, 1e-4);
  EXPECT_NEAR(d.fh[0], 110.0f / 24.0f, 1e-4);
  EXPECT_NEAR(d.dh[0], (claro * 2.0f + 5.0f) / 24.0f, 1e-3);
  // Vertical surfaces: the south one (k = 4) gets Dh tan z; 45 degrees off, cos 45 of it;
  // the north one and a sun below the horizon nothing.
  const float sur = claro * 2.0f * std::tan(60.0f * 3.14159f / 180.0f) / 24.0f;
  EXPECT_NEAR(d.dv[4][0], sur, sur * 1e-4);
  EXPECT_NEAR(d.dv[3][0], sur * std::cos(45.0f * 3.14159f / 180.0f), sur * 1e-4);
  EXPECT_FLOAT_EQ(d.dv[0][0], 0.0f);
  EXPECT_FLOAT_EQ(d.dv[1][0], 0.0f);
  EXPECT_NEAR(d.dv[2][0], 0.0f, sur * 1e-4);  // edge-on
  EXPECT_FLOAT_EQ(d.hs[1], 0.0f);
}

TEST(MeteoMensual, SeveritiesFollowTheirRegressions) {
  Meteo m;
  float gc[12] = {}, gr[12] = {}, cl[12] = {}, hs[12] = {};
  gc[0] = 300;
  gc[1] = 240;
  gc[11] = 360;
  cl[0] = 100;
  cl[1] = 100;
  cl[11] = 100;
  hs[0] = hs[1] = hs[11] = 500;
  for (int k = 5; k <= 8; ++k) {
    gr[k] = 100.0f + 10 * k;
    cl[k] = 200;
    hs[k] = 400;
  }
  const double r = 300.0 / 1500.0, G = 900.0 / 3.0;
  const double sci = -1.1111146 * r + 0.00239515 * G + 1.88547e-6 * G * G + 0.7025703 * r * r + 0.05708794;
  EXPECT_NEAR(m.SeveridadInvierno(gc, cl, hs), sci, 1e-5);
  const double rv = 800.0 / 1600.0, Gv = 0.25 * (150 + 160 + 170 + 180);
  const double scv = 1.0227436 * rv + 0.010901764 * Gv - 0.0000163829 * Gv * Gv - 0.59771353 * rv * rv - 0.33700135;
  EXPECT_NEAR(m.SeveridadVerano(gr, cl, hs), scv, 1e-5);
  // A season without daylight hours has a clearness ratio of 0, not a division by 0.
  const float ninguna[12] = {};
  EXPECT_NEAR(m.SeveridadInvierno(gc, cl, ninguna), 0.00239515 * G + 1.88547e-6 * G * G + 0.05708794, 1e-5);
  EXPECT_TRUE(std::isfinite(m.SeveridadVerano(gr, cl, ninguna)));
}

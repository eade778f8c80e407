#include <gtest/gtest.h>

#include <cmath>

#include "engine/Meteorologia.h"
#include "engine/possol.h"

namespace {

using namespace motor;

TEST(possol, SummerSolsticeAtLatitudeForty) {
  possol sol;
  float salida = 0, puesta = 0;
  sol.SalidaPuesta(40, 6, 21, &salida, &puesta);  // day 172
  EXPECT_NEAR(sol.declinacion, 23.45f, 0.01f);
  EXPECT_NEAR(salida, 4.58f, 0.02f);
  EXPECT_NEAR(puesta, 19.42f, 0.02f);
  EXPECT_FLOAT_EQ(salida + puesta, 24.0f);

  float az, alt, cenit;
  sol.PosicionSolar(40, 6, 21, 12, &az, &alt, &cenit);
  EXPECT_NEAR(az, 0.0f, 1e-3);
  EXPECT_NEAR(cenit, 40.0f - sol.declinacion, 1e-2);
  EXPECT_NEAR(alt + cenit, 90.0f, 1e-4);
  EXPECT_EQ(sol.esDeDia, 1);
}

TEST(possol, MorningEastAfternoonWestSymmetric) {
  possol sol;
  float az9, alt9, z9, az15, alt15, z15;
  sol.PosicionSolar(40, 3, 10, 9, &az9, &alt9, &z9);
  sol.PosicionSolar(40, 3, 10, 15, &az15, &alt15, &z15);
  EXPECT_LT(az9, 0.0f);
  EXPECT_NEAR(az9, -az15, 1e-3);
  EXPECT_NEAR(alt9, alt15, 1e-3);
  // Direction cosines: west positive in the afternoon, toward the equator at noon.
  float p, q, r;
  sol.VectorSolar(40, 3, 10, 15, &p, &q, &r);
  EXPECT_GT(q, 0.0f);
  EXPECT_GT(p, 0.0f);
  EXPECT_NEAR(p * p + q * q + r * r, 1.0f, 1e-5);
  EXPECT_NEAR(std::asin(r) * 180 / 3.14159265, alt15, 0.01);
}

TEST(possol, SummerMorningSunRisesNorthOfEast) {
  // At latitude 40 in June the sun rises and sets north of the east-west line.
  possol sol;
  float az, alt, cenit;
  sol.PosicionSolar(40, 6, 21, 5.5f, &az, &alt, &cenit);
  EXPECT_LT(az, -90.0f);
  EXPECT_GT(az, -180.0f);
  sol.PosicionSolar(40, 6, 21, 18.5f, &az, &alt, &cenit);
  EXPECT_GT(az, 90.0f);
}

TEST(possol, PolarDayAndNight) {
  possol sol;
  float salida, puesta, p, q, r;
  sol.SalidaPuesta(80, 6, 21, &salida, &puesta);
  EXPECT_FLOAT_EQ(salida, -1.0f);
  EXPECT_FLOAT_EQ(puesta, 25.0f);
  for (float hora : {0.5f, 12.0f, 23.5f}) {
    sol.VectorSolar(80, 6, 21, hora, &p, &q, &r);
    EXPECT_EQ(sol.esDeDia, 1) << hora;
  }
  sol.SalidaPuesta(80, 12, 21, &salida, &puesta);
  EXPECT_FLOAT_EQ(salida, -1.0f);
  EXPECT_FLOAT_EQ(puesta, -1.0f);
  float az, alt, cenit;
  sol.PosicionSolar(80, 12, 21, 12, &az, &alt, &cenit);
  EXPECT_EQ(sol.esDeDia, 0);
  EXPECT_FLOAT_EQ(az, 0.0f);
  EXPECT_FLOAT_EQ(alt, 0.0f);
  EXPECT_FLOAT_EQ(cenit, 90.0f);
}

TEST(possol, HoursAtTheEdgesOfTheDayCountAsNight) {
  possol sol;
  float salida, puesta, p, q, r;
  sol.SalidaPuesta(40, 6, 21, &salida, &puesta);
  const struct {
    float hora;
    int dia;
  } casos[] = {{salida * 1.00005f, 0}, {salida * 1.0002f, 1}, {puesta * 0.999995f, 0}, {puesta * 0.9999f, 1}};
  for (const auto& c : casos) {
    sol.VectorSolar(40, 6, 21, c.hora, &p, &q, &r);
    EXPECT_EQ(sol.esDeDia, c.dia) << c.hora;
  }
}

TEST(possol, SunDueEastOrWestAtTheEquatorOnTheEquinox) {
  // Declination near 0 on 21 March: at the equator the sun runs along the east-west line.
  possol sol;
  float az, alt, cenit;
  sol.PosicionSolar(0, 3, 21, 9, &az, &alt, &cenit);
  EXPECT_FLOAT_EQ(az, -90.0f);
  sol.PosicionSolar(0, 3, 21, 15, &az, &alt, &cenit);
  EXPECT_FLOAT_EQ(az, 90.0f);
  EXPECT_NEAR(alt, 45.0f, 0.1f);
}

TEST(Meteorologia, EquationOfTimeAndLongitude) {
  // Published extremes of the equation of time: about -14.2 min on 11 February and
  // +16.4 min on 3 November.
  const Meteorologia enMeridiano(40, 15, 15);
  EXPECT_NEAR(enMeridiano.HoraSolar(11, 2, 12), 12 - 14.2f / 60, 0.02f);
  EXPECT_NEAR(enMeridiano.HoraSolar(3, 11, 12), 12 + 16.4f / 60, 0.02f);
  // Madrid, 3.68 W on the 15 E meridian: solar noon about 13:15 clock time in April.
  const Meteorologia madrid(40.41f, -3.68f, 15);
  EXPECT_NEAR(madrid.HoraSolar(15, 4, 13.25f), 12.0f, 0.02f);
  for (float h : {0.5f, 7.0f, 13.3f, 23.9f})
    EXPECT_NEAR(madrid.HoraReloj(20, 8, madrid.HoraSolar(20, 8, h)), h, 1e-5f);
  EXPECT_STREQ(madrid.descripcion, "Contenido vacio");
}

}  // namespace

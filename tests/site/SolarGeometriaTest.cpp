/*
 * Checks solar time and sun position against values worked out by hand. Meteorologia turns a clock
 * hour into solar time from its longitude, reference and summer time terms; possol turns latitude,
 * date and hour into sunrise, sunset, angles or a direction vector. A possol object keeps state:
 * declinacion and esDeDia describe its last calculation, so the tests read them right after the
 * call they concern.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "site/Meteorologia.h"
#include "site/possol.h"

namespace {

// The starting -99 differs from the 0, 0 and 90 expected at night, so an output left unwritten
// makes the test fail.
struct Angulos {
  float azimut = -99.0f, altura = -99.0f, zenit = -99.0f;
};

// Takes sol by reference so that the caller can read esDeDia and declinacion afterwards. Month
// comes before day here, whereas HoraSolar takes the day first.
Angulos angulos(possol& sol, float latitud, int mes, int dia, float hora) {
  Angulos a;
  sol.AlturaAzimutSolar(latitud, mes, dia, hora, a.azimut, a.altura, a.zenit);
  return a;
}

}  // namespace

TEST(Meteorologia, ConstructorsStoreTheTermsAsTheirCallersPassThem) {
  // The three-argument form stores the reference term as given, while the four-argument form
  // negates it: 15 becomes -15. Both flip the sign of the longitude.
  const Meteorologia vista(40.0f, -3.7f, -15.0f);  // the caller passes minus the reference
  EXPECT_EQ(vista.titulo, "Contenido vacio");
  EXPECT_FLOAT_EQ(vista.terminoReferencia, -15.0f);
  EXPECT_FLOAT_EQ(vista.latitud, 40.0f);
  EXPECT_FLOAT_EQ(vista.terminoLongitud, 3.7f);
  EXPECT_FLOAT_EQ(vista.horaVerano, 1.0f);
  // Ten hourly series, each of 365 x 24 = 8760 values; there is no room for a leap day.
  ASSERT_EQ(vista.horario.size(), 10u);
  for (const auto& serie : vista.horario) {
    ASSERT_EQ(serie.size(), 8760u);
    for (float v : serie) ASSERT_EQ(v, 0.0f);
  }

  const Meteorologia extremos(40.0f, -3.7f, 15.0f, 0.5f);
  EXPECT_FLOAT_EQ(extremos.terminoReferencia, -15.0f);
  EXPECT_FLOAT_EQ(extremos.horaVerano, 0.5f);
  // Both forms give the same solar time for the same site.
  EXPECT_FLOAT_EQ(Meteorologia(40.0f, -3.7f, -15.0f).HoraSolar(3, 2, 10.0f),
                  Meteorologia(40.0f, -3.7f, 15.0f, 1.0f).HoraSolar(3, 2, 10.0f));
}

TEST(Meteorologia, SolarHourAddsLongitudeCorrectionAndEquationOfTime) {
  const Meteorologia m(40.0f, -3.7f, 15.0f, 1.0f);
  // 1 January: B = 0, E = 229.2 (0.000075 + 0.001868 - 0.014615) minutes.
  const double e = 229.2 * (0.000075 + 0.001868 - 0.014615);
  EXPECT_NEAR(e, -2.904, 0.001);
  // Worked through: 12 - 18.7/15 = 10.753, and -2.904/60 takes off another 0.048, giving 10.705.
  EXPECT_NEAR(m.HoraSolar(1, 1, 12.0f), 12.0 + (-3.7 - 15.0) / 15.0 + e / 60.0, 1e-5);
  EXPECT_NEAR(m.HoraSolar(1, 1, 12.0f), 10.705, 0.001);
  // 21 June (n = 172), summer time in force.
  EXPECT_NEAR(m.HoraSolar(21, 6, 12.0f), 9.731, 0.001);
  // No wrap into 0..24.
  EXPECT_LT(m.HoraSolar(1, 1, 0.5f), 0.0f);
}

// Days are counted in a 365-day year: 31 March is day 90, 1 April 91, 31 October 304 and 1
// November 305, so each limit is tested on both sides.
TEST(Meteorologia, SummerTimeFromDay91ToDay304) {
  const Meteorologia conVerano(40.0f, -3.7f, 15.0f, 1.0f);
  const Meteorologia sinVerano(40.0f, -3.7f, 15.0f, 0.0f);
  struct Caso {
    int dia, mes;
    float desplazamiento;
  };
  // Site and hour are equal in both objects, so the subtraction cancels everything except the
  // summer hour.
  for (const Caso& c : {Caso{31, 3, 0.0f}, Caso{1, 4, 1.0f}, Caso{31, 10, 1.0f}, Caso{1, 11, 0.0f}})
    EXPECT_NEAR(sinVerano.HoraSolar(c.dia, c.mes, 12.0f) - conVerano.HoraSolar(c.dia, c.mes, 12.0f),
                c.desplazamiento, 1e-5)
        << c.dia << "/" << c.mes;
}

TEST(possol, StartsWithTheCallersConstants) {
  const possol sol;
  EXPECT_EQ(sol.declinacion, 0.0);
  EXPECT_DOUBLE_EQ(sol.gradoRadian, 0.017453292519943295);
  EXPECT_DOUBLE_EQ(sol.pi, 3.141592653589793);
  EXPECT_EQ(sol.esDeDia, 0);
}

TEST(possol, EquinoxAtLatitude40) {
  possol sol;
  float salida = 0.0f, puesta = 0.0f;
  sol.HorasSalidaPuesta(40.0f, 3, 21, salida, puesta);
  // The declination is about -0.4 degrees on this date, so the day is slightly shorter than twelve
  // hours and sunrise falls just after 6.
  EXPECT_NEAR(salida, 6.02, 0.01);
  EXPECT_NEAR(salida + puesta, 24.0, 1e-5);
  const Angulos mediodia = angulos(sol, 40.0f, 3, 21, 12.0f);
  EXPECT_EQ(sol.esDeDia, 1);
  EXPECT_NEAR(mediodia.azimut, 0.0, 1e-3);
  EXPECT_NEAR(mediodia.altura, 90.0 - 40.0 + sol.declinacion, 1e-3);
  EXPECT_NEAR(mediodia.altura, 49.60, 0.05);
  EXPECT_NEAR(mediodia.zenit, 90.0 - mediodia.altura, 1e-5);
}

TEST(possol, AzimuthIsWestPositiveAndSymmetricAboutNoon) {
  possol sol;
  const Angulos tarde = angulos(sol, 40.0f, 6, 21, 15.0f);
  const Angulos manana = angulos(sol, 40.0f, 6, 21, 9.0f);
  EXPECT_GT(tarde.azimut, 0.0f);
  EXPECT_NEAR(manana.azimut, -tarde.azimut, 1e-3);
  EXPECT_NEAR(manana.altura, tarde.altura, 1e-3);
  // Early on a summer morning the sun rises north of east.
  EXPECT_LT(angulos(sol, 40.0f, 6, 21, 6.0f).azimut, -90.0f);

  float p = 0, q = 0, r = 0;
  sol.VectorSolar(40.0f, 6, 21, 15.0f, p, q, r);
  EXPECT_NEAR(p * p + q * q + r * r, 1.0, 1e-5);
  EXPECT_GT(q, 0.0f);  // afternoon sun in the west
}

TEST(possol, PolarDayAndPolarNight) {
  possol sol;
  float salida = 0.0f, puesta = 0.0f;
  // The markers -1 and 25 lie outside the day, so each hour from 0 to 24 falls between them. In
  // polar night both are -1 and no such hour does.
  sol.HorasSalidaPuesta(70.0f, 6, 21, salida, puesta);
  EXPECT_EQ(salida, -1.0f);
  EXPECT_EQ(puesta, 25.0f);
  for (float h = 0.0f; h <= 24.0f; h += 1.0f) {
    angulos(sol, 70.0f, 6, 21, h);
    EXPECT_EQ(sol.esDeDia, 1) << h;
  }

  sol.HorasSalidaPuesta(70.0f, 12, 21, salida, puesta);
  EXPECT_EQ(salida, -1.0f);
  EXPECT_EQ(puesta, -1.0f);
  for (float h = 0.0f; h <= 24.0f; h += 1.0f) {
    const Angulos a = angulos(sol, 70.0f, 12, 21, h);
    EXPECT_EQ(sol.esDeDia, 0) << h;
    EXPECT_EQ(a.azimut, 0.0f);
    EXPECT_EQ(a.altura, 0.0f);
    EXPECT_EQ(a.zenit, 90.0f);
  }
}

TEST(possol, NightGivesZeroVector) {
  possol sol;
  float p = 1, q = 1, r = 1;
  sol.VectorSolar(40.0f, 1, 15, 3.0f, p, q, r);
  EXPECT_EQ(sol.esDeDia, 0);
  EXPECT_EQ(p, 0.0f);
  EXPECT_EQ(q, 0.0f);
  EXPECT_EQ(r, 0.0f);
}

TEST(possol, NoonSunNorthOfTheEastWestLine) {
  possol sol;
  const Angulos a = angulos(sol, 10.0f, 6, 21, 12.0f);
  // Due north can come out as 180 or -180, hence the absolute value.
  EXPECT_NEAR(std::fabs(a.azimut), 180.0, 1e-3);
  EXPECT_NEAR(a.altura, 90.0 - (sol.declinacion - 10.0), 1e-3);
}

TEST(possol, AltitudeClampedNearTheZenith) {
  possol sol;
  // At the tropic on the solstice the sun passes the zenith; the sine is used as 0.999.
  const Angulos a = angulos(sol, 23.45f, 6, 21, 12.0f);
  // This is the arcsine of 0.999 written as an arctangent; a sine of exactly 1 would make the
  // divisor zero.
  EXPECT_NEAR(a.altura, std::atan(0.999 / std::sqrt(1.0 - 0.999 * 0.999)) * 180.0 / M_PI, 1e-3);
  EXPECT_NEAR(a.altura, 87.44, 0.01);
}

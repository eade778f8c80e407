/*
 * Checks how a year of weather becomes a climate zone: hourly values are reduced to monthly
 * degree-days and sunshine sums, those to a winter and a summer severity, and the severities to a
 * letter and a number. The letter has to be known first, because the summer number depends on it.
 * Meteo::Lee takes a text year as well as a packed binary one and must run before sums or hourly
 * arrays are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PruebaRefgen.h"
#include "engine/MeteoBinDOE2.h"
#include "refgen/EdificioReferencia.h"
#include "refgen/Meteo.h"

using refgen::EdificioReferencia;
using refgen::Meteo;

TEST(RefgenClima, ZoneThresholdsAndAdjustments) {
  struct Invierno {
    double sci;
    char letra;
  } invierno[] = {{0.2999, 'A'}, {0.3, 'B'}, {0.5999, 'B'}, {0.6, 'C'}, {0.9499, 'C'},
                  {0.95, 'D'},   {1.2999, 'D'}, {1.3, 'E'},  {-2, 'A'}};
  // Each threshold belongs to the class above it: 0.2999 is still A and 0.3 already B. A negative
  // severity stays in A.
  for (const Invierno& c : invierno) EXPECT_EQ(EdificioReferencia::LetraInvierno(c.sci), c.letra) << c.sci;

  struct Verano {
    double scv;
    char letra;
    int numero;
  } verano[] = {
      {0.5999, 'C', 1}, {0.6, 'C', 2}, {0.8999, 'C', 2}, {0.9, 'C', 3}, {1.2499, 'C', 3}, {1.25, 'C', 4},
      {1.25, 'D', 3},   {1.25, 'E', 1}, {0.7, 'E', 1},   {0.1, 'A', 3}, {0.7, 'B', 3},    {1.3, 'A', 4},
      {0.1, 'D', 1},    {0.95, 'B', 3},
  };
  // The thresholds 0.6, 0.9 and 1.25 give a number that the letter then corrects: A and B go no
  // lower than 3, D no higher than 3, and E stays at 1. So 1.25 gives 4 with C, 3 with D and 1
  // with E.
  for (const Verano& c : verano)
    EXPECT_EQ(EdificioReferencia::NumeroVerano(c.scv, c.letra), c.numero) << c.scv << c.letra;
  EXPECT_EQ(EdificioReferencia::DameZonaClimatica('A', EdificioReferencia::NumeroVerano(0.1, 'A')), "A3");
}

TEST(RefgenClima, SeverityIndicesFromMonthlySums) {
  double hdd[12], cdd[12], n[12], N[12];
  for (int m = 0; m < 12; ++m) {
    hdd[m] = cdd[m] = 100;
    n[m] = 0.5;
    N[m] = 1;
  }
  char letra = 'X';
  int numero = 0;
  EXPECT_NEAR(EdificioReferencia::SeveridadInvierno(hdd, n, N, letra), -0.0644571, 1e-6);
  EXPECT_EQ(letra, 'A');
  EXPECT_NEAR(EdificioReferencia::SeveridadVerano(cdd, n, N, 'C', numero), 0.9512894, 1e-6);
  EXPECT_EQ(numero, 3);

  // A season without any daylight hour cannot be classified.
  for (int m : {0, 1, 11}) N[m] = 0;
  EXPECT_TERMINA(EdificioReferencia::SeveridadInvierno(hdd, n, N, letra), 3, "no tiene horas de sol");
}

TEST(RefgenClima, TextYearMonthlySums) {
  const double beam = 1058.07 / std::exp(0.142);  // clear-sky beam of January with the sun overhead
  const std::string f = prueba::clima("meteo/clima.met", [&](int h, double& T, double& directa, double& difusa,
                                                               double& cenit) {
    if (Meteo::MesDeHora(h) == 0 || Meteo::MesDeHora(h) == 11) T = 8;  // 12 degree-days a day
    if (Meteo::MesDeHora(h) == 6) T = 26;
    if (h == 12) directa = 2000, difusa = 50, cenit = 0;         // a full sunshine hour
    if (h == 36) directa = beam / 2, difusa = 50, cenit = 0;     // half of it
    if (h == 60) directa = 100, difusa = 50, cenit = 89.5;       // the sun too low for the model
  });
  Meteo meteo;
  meteo.Lee(f);
  refgen::SumasMensuales s;
  EXPECT_DOUBLE_EQ(meteo.DatosMensuales(s), 40);
  EXPECT_NEAR(s.hdd[0], 31 * 12, 1e-9);
  EXPECT_NEAR(s.hdd[11], 31 * 12, 1e-9);
  EXPECT_EQ(s.hdd[1], 0);
  EXPECT_NEAR(s.cdd[6], 31 * 6, 1e-9);
  // The three hours with radiation count in N. In n the first is held to 1, although 2000 exceeds
  // the clear-sky beam, the second adds 0.5 and the low sun nothing: 1.5 in total.
  EXPECT_EQ(s.N[0], 3);
  EXPECT_NEAR(s.n[0], 1.5, 1e-6);
  EXPECT_EQ(Meteo::MesDeHora(31 * 24 - 1), 0);
  EXPECT_EQ(Meteo::MesDeHora(31 * 24), 1);
  EXPECT_EQ(Meteo::MesDeHora(8759), 11);

  const std::string corto = prueba::clima("meteo/corto.met", [](int, double&, double&, double&, double&) {}, 100);
  Meteo otro;
  EXPECT_TERMINA(otro.Lee(corto), 3, "tiene 100 horas");
}

TEST(RefgenClima, PackedBinaryYearInSIUnits) {
  motor::AnyoDOE2 a;
  a.estacion = "PRUEBA";
  a.anyo = 2000;
  a.latitud = 40;
  a.longitud = 3.7f;
  a.huso = -1;
  motor::HoraDOE2 hora;
  hora.seca = 50;  // 10 °C
  hora.global = 100;
  hora.directaNormal = 0;
  a.horas.assign(8760, hora);
  a.horas[12].directaNormal = 200;  // noon of January 1st
  const std::string ruta = prueba::ruta("clima.bin");
  std::string error;
  ASSERT_TRUE(motor::EscribeMeteoBinDOE2(ruta, a, &error)) << error;

  Meteo m;
  m.Lee(ruta);
  const double conversion = 1055.05585262 * 0.0029899751157527;
  EXPECT_NEAR(m.latitud, 40, 1e-3);
  EXPECT_NEAR(m.temperatura[0], 10, 1e-4);
  // With no direct beam the whole global value is diffuse. The factor is about 3.1546, so 100
  // becomes about 315.46.
  EXPECT_NEAR(m.difusaHorizontal[0], 100 * conversion, 1e-3);
  EXPECT_GT(m.cenit[12], 0);
  EXPECT_LT(m.cenit[12], 90);
  // The file holds the beam normal to the sun, so its horizontal part is scaled by the cosine of
  // the zenith angle; the diffuse part is what then remains of the global value.
  EXPECT_NEAR(m.directaHorizontal[12], 200 * conversion * std::cos(m.cenit[12] * 3.14159 / 180), 1e-3);
  EXPECT_NEAR(m.difusaHorizontal[12], 100 * conversion - m.directaHorizontal[12], 1e-3);
}

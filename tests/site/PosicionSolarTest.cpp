/*
 * Checks sunrise, sunset and day or night for a latitude, month, day and hour, and the access to
 * the inputs by key. The solar results are worked out when the object is built, so setting a
 * property later changes the stored value and its state but not those results. Getters exist for
 * several types and leave the output alone when the key or type does not match, which the tests
 * detect with marker values. The decimal separator is global, so the test that changes it also
 * puts it back.
 */
#include <gtest/gtest.h>

#include "core/ConfiguracionRegional.h"
#include "platform/Mensajes.h"
#include "site/PosicionSolar.h"

TEST(PosicionSolar, WinterNoonInSeville) {
  PosicionSolar p(37.4f, 1, 15, 12.0f);
  EXPECT_EQ(p.DameNombre(), "PosicionSolar");
  // Agrees with 23.45 * sin(360 * (284 + 15) / 365) = -21.27 degrees. The half day is then
  // acos(-tan 37.4 * tan -21.27) = 72.7 degrees, or 4.85 hours at 15 degrees an hour, so the sun
  // rises at 7.15.
  EXPECT_NEAR(static_cast<double>(p.DameDeclinacion()), -21.27, 0.01);
  EXPECT_NEAR(p.DameHoraSalida(), 7.15, 0.01);
  // Solar time puts noon at 12, so sunrise and sunset are equally far from it and add up to 24.
  EXPECT_NEAR(p.DameHoraSalida() + p.DameHoraPuesta(), 24.0, 1e-5);
  EXPECT_TRUE(p.EsDeDia());
  std::string texto;
  p.DamePropiedad("Es de día", texto);
  EXPECT_EQ(texto, "Es de día");
  bool dia = false;
  p.DamePropiedad("Es de día", dia);
  EXPECT_TRUE(dia);
}

TEST(PosicionSolar, SunriseHourItselfCountsAsNight) {
  PosicionSolar ecuador(0.0f, 3, 21, 12.0f);
  EXPECT_NEAR(ecuador.DameHoraSalida(), 6.0, 1e-5);
  EXPECT_NEAR(ecuador.DameHoraPuesta(), 18.0, 1e-5);
  // Built with the very float that was returned, so the hours are equal and only a strict
  // comparison gives night. Sunset behaves the same way.
  PosicionSolar alba(0.0f, 3, 21, ecuador.DameHoraSalida());
  EXPECT_FALSE(alba.EsDeDia());
  std::string texto;
  alba.DamePropiedad("Es de día", texto);
  EXPECT_EQ(texto, "Es de noche");
  EXPECT_TRUE(PosicionSolar(0.0f, 3, 21, 6.01f).EsDeDia());
  EXPECT_FALSE(PosicionSolar(0.0f, 3, 21, ecuador.DameHoraPuesta()).EsDeDia());
}

TEST(PosicionSolar, PolarDayAndNight) {
  // Special values replace the times: -1 and 25 enclose the hours from 0 to 24, ends included,
  // while -1 and -1 enclose none.
  for (float h : {0.0f, 12.0f, 24.0f}) {
    PosicionSolar verano(80.0f, 6, 15, h);
    EXPECT_EQ(verano.DameHoraSalida(), -1.0f);
    EXPECT_EQ(verano.DameHoraPuesta(), 25.0f);
    EXPECT_TRUE(verano.EsDeDia()) << h;
    PosicionSolar invierno(80.0f, 12, 15, h);
    EXPECT_EQ(invierno.DameHoraSalida(), -1.0f);
    EXPECT_EQ(invierno.DameHoraPuesta(), -1.0f);
    EXPECT_FALSE(invierno.EsDeDia()) << h;
  }
}

TEST(PosicionSolar, PropertiesByKeyWithTheirStartValues) {
  PosicionSolar p(37.4f, 1, 15, 12.0f);
  struct Caso {
    const char* clave;
    const char* texto;
  };
  for (const Caso& c : {Caso{"Latitud", "37.40"}, Caso{"Hora", "12.00"}, Caso{"Acimut", "0.00"},
                        Caso{"Altura", "0.00"}, Caso{"Inclinación", "90.00"},
                        Caso{"Orientación", "0.00"}, Caso{"Albedo", "0.20"}, Caso{"Mes", "1"},
                        Caso{"Día", "15"}}) {
    std::string texto = "sin tocar";
    p.DamePropiedad(c.clave, texto);
    EXPECT_EQ(texto, c.texto) << c.clave;
  }
  for (const char* clave : {"Latitud", "Mes", "Día", "Hora", "Acimut", "Altura", "Es de día",
                            "Inclinación", "Orientación", "Albedo"}) {
    int estado = -1;
    p.DameColor(clave, estado);
    EXPECT_EQ(estado, estadovalor::kPorDefecto) << clave;
  }
  float real = 0.0f;
  p.DamePropiedad("Albedo", real);
  EXPECT_FLOAT_EQ(real, 0.2f);
  int entero = 0;
  p.DamePropiedad("Día", entero);
  EXPECT_EQ(entero, 15);

  // Keys it does not know, or of another type, leave the output alone.
  std::string texto = "sin tocar";
  p.DamePropiedad("latitud", texto);
  EXPECT_EQ(texto, "sin tocar");
  real = -5.0f;
  p.DamePropiedad("Mes", real);
  EXPECT_EQ(real, -5.0f);
  int estado = -1;
  p.DameColor("Declinación", estado);
  EXPECT_EQ(estado, -1);
}

TEST(PosicionSolar, TextSetterChecksLimitsAndDoesNotRecompute) {
  mensajes::SumideroGrabador grabador;
  PosicionSolar p(37.4f, 1, 15, 12.0f);
  const float salida = p.DameHoraSalida();

  // A rejected text stores the default, 0 for the hour, and not the nearest limit. One message is
  // raised.
  p.PonPropiedad("Hora", std::string("30"));
  float hora = -1.0f;
  p.DamePropiedad("Hora", hora);
  EXPECT_EQ(hora, 0.0f);
  int estado = 0;
  p.DameColor("Hora", estado);
  EXPECT_EQ(estado, estadovalor::kRechazado);
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_EQ(grabador.mensajes[0].titulo, "Error");
  EXPECT_TRUE(p.EsDeDia());  // as computed when built

  // At latitude 80 in December the sun does not rise, so recomputing would give -1 and night; the
  // unchanged sunrise shows that nothing was recomputed.
  p.PonPropiedad("Latitud", std::string("80"));
  p.PonPropiedad("Mes", std::string("12"));
  EXPECT_EQ(p.DameHoraSalida(), salida);
  EXPECT_TRUE(p.EsDeDia());

  struct Caso {
    const char* clave;
    const char* texto;
    const char* leido;
    int estado;
  };
  grabador.limpia();
  // The rows run in order on one object. A rejected value goes to the default of its property,
  // which for the latitude is 1 and not the one given when built. An empty text also restores the
  // default, but without counting as a rejection.
  for (const Caso& c : {Caso{"Albedo", "0.5", "0.50", estadovalor::kTecleado},
                        Caso{"Albedo", "2", "0.20", estadovalor::kRechazado},
                        Caso{"Orientación", "-200", "0.00", estadovalor::kRechazado},
                        Caso{"Orientación", "-45", "-45.00", estadovalor::kTecleado},
                        Caso{"Inclinación", "", "90.00", estadovalor::kPorDefecto},
                        Caso{"Día", "32", "1", estadovalor::kRechazado},
                        Caso{"Día", "31", "31", estadovalor::kTecleado},
                        Caso{"Mes", "0", "1", estadovalor::kRechazado},
                        Caso{"Latitud", "-90", "1.00", estadovalor::kRechazado},
                        Caso{"Acimut", "abc", "0.00", estadovalor::kRechazado}}) {
    p.PonPropiedad(c.clave, std::string(c.texto));
    std::string texto;
    p.DamePropiedad(c.clave, texto);
    EXPECT_EQ(texto, c.leido) << c.clave << " " << c.texto;
    int e = -1;
    p.DameColor(c.clave, e);
    EXPECT_EQ(e, c.estado) << c.clave << " " << c.texto;
  }
  // One message for each of the six rejected rows; the empty text and the accepted values raise
  // none.
  EXPECT_EQ(grabador.mensajes.size(), 6u);
}

TEST(PosicionSolar, TextsUseTheRegionalSeparator) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  PosicionSolar p(37.4f, 1, 15, 12.5f);
  std::string texto;
  p.DamePropiedad("Hora", texto);
  // The point is restored before the check, so later tests do not inherit the comma.
  ConfiguracionRegional::PonSeparadorDecimal('.');
  EXPECT_EQ(texto, "12,50");
}

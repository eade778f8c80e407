#include <gtest/gtest.h>

#include "PruebaRefgen.h"
#include "refgen/Global2.h"
#include "refgen/Tablas.h"

using refgen::Tablas;

TEST(RefgenTablas, ZoneObjectWithoutKeysTakesEveryDefault) {
  const Tablas t("C3", prueba::escribe("vacia.dat", "$ nada\n\"C3\" = ZONA\n  ..\n"));
  for (int s = 0; s < Tablas::kSectores; ++s) {
    EXPECT_DOUBLE_EQ(t.TransmitanciaMuros(s), 0.94);
    EXPECT_EQ(t.PorcentajeHuecosMaximo(s), 100);
  }
  EXPECT_DOUBLE_EQ(t.TransmitanciaCubierta(), 0.5);
  EXPECT_DOUBLE_EQ(t.TransmitanciaSuelos(), 0.53);
  EXPECT_DOUBLE_EQ(t.FactorSolarLucernarios(), 0.32);
  EXPECT_DOUBLE_EQ(t.TransmitanciaLucernarios(), 0.5);
  EXPECT_EQ(t.PorcentajeHuecosMaximoZona(), 100);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMaximaMurosYSuelos(), 0.94);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMaximaCubiertas(), 0.5);
  EXPECT_DOUBLE_EQ(t.PermeabilidadMaximaHuecos(), 100);
  EXPECT_DOUBLE_EQ(t.MultiplicadorInercia(), 1);
  const double ttl[] = {0.6, 0.45, 0.45, 0.15, -0.15, 0.4, 0.7, 0.15};
  for (int i = 0; i < Tablas::kPuentes; ++i) EXPECT_DOUBLE_EQ(t.TTL(i), ttl[i]) << Tablas::ClaveTTL(i);
}

// Tables that do not hold the zone give no limits: the run stops, naming the file.
TEST(RefgenTablas, ZoneTheTablesDoNotHoldEndsTheRun) {
  const std::string f = prueba::escribe("otra.dat", "$\n\"C3\" = ZONA\n  ..\n\"NORTE-C4\" = ORIENTACION\n  ..\n");
  for (const char* zona : {"C4", "3", "Q7"}) {
    try {
      const Tablas t(zona, f);
      ADD_FAILURE() << zona << " was taken";
    } catch (const refgen::FinEjecucion& e) {
      EXPECT_EQ(e.codigo, 3);
      EXPECT_NE(e.mensaje.find(f + " no tienen la zona clim\xE1tica \"" + zona + "\""), std::string::npos) << e.mensaje;
    }
  }
}

TEST(RefgenTablas, ChainedDefaultsListsAndSetDefault) {
  const Tablas t("B4", prueba::escribe("t.dat",
                                       "$\n"
                                       "\"B4\" = ZONA\n  Transmitancia-media-cubierta = 0.38\n  TTL-PILAR = 0.9\n  ..\n"
                                       "\"NORTE-B4\" = ORIENTACION\n  Transmitancia-media-muros = 0.8\n"
                                       "  Transmitancia-media-de-huecos = ( 3.5, 3.1 )\n"
                                       "  Factor-solar-modificado-de-huecos-alto = ( 0.5, &D, 0.4 )\n  ..\n"
                                       "\"SET-DEFAULT FOR ORIENTACION\" = ORIENTACION\n"
                                       "  Porcentaje-huecos-maximo = 35\n  ..\n"));
  EXPECT_DOUBLE_EQ(t.TransmitanciaLucernarios(), 0.38);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMaximaCubiertas(), 0.38);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMaximaMurosYSuelos(), 0.8);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMaximaHuecos(), 3.5);
  EXPECT_DOUBLE_EQ(t.TTL(6), 0.9);
  const double huecos[] = {3.5, 3.1, 3.1, 3.1, 3.1, 3.1};
  const double alto[] = {0.5, 0.5, 0.4, 0.4, 0.4, 0.4};
  for (int b = 0; b < Tablas::kBandas; ++b) {
    EXPECT_DOUBLE_EQ(t.TransmitanciaHuecos(0, b), huecos[b]);
    EXPECT_DOUBLE_EQ(t.FactorSolarAlto(0, b), alto[b]);
  }
  // The set-default object fills what the zone's own object lacks; a missing object reads
  // as one without keys.
  EXPECT_EQ(t.PorcentajeHuecosMaximo(0), 35);
  EXPECT_EQ(t.PorcentajeHuecosMaximo(1), 100);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMuros(1), 0.94);
}

TEST(RefgenTablas, ShippedTablesOfC3) {
  const Tablas t("C3", std::string(SUITE_DATA_DIR) + "/Tablas(Plox).dat");
  EXPECT_DOUBLE_EQ(t.TransmitanciaCubierta(), 0.41);
  EXPECT_DOUBLE_EQ(t.TransmitanciaSuelos(), 0.50);
  EXPECT_DOUBLE_EQ(t.FactorSolarLucernarios(), 0.28);
  EXPECT_EQ(t.PorcentajeHuecosMaximoZona(), 5);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMaximaHuecos(), 4.40);
  EXPECT_DOUBLE_EQ(t.PermeabilidadMaximaHuecos(), 27);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMuros(0), 0.73);
  EXPECT_EQ(t.PorcentajeHuecosMaximo(0), 60);
  EXPECT_DOUBLE_EQ(t.TransmitanciaHuecos(0, 2), 2.90);
}

/*
 * Checks how refgen::Tablas turns a limit table file into the limits of one climate zone. The
 * constructor takes the zone name and the file's path, and either gives an object whose getters
 * are compared with worked figures or ends the run by throwing FinEjecucion. Three tests write
 * their own small table through escribe, with conOrientaciones adding the orientation objects
 * without which the constructor throws; the last reads the table in the data folder.
 */
#include <gtest/gtest.h>

#include "PruebaRefgen.h"
#include "refgen/Global2.h"
#include "refgen/Tablas.h"

using refgen::Tablas;

TEST(RefgenTablas, ZoneObjectWithoutKeysTakesEveryDefault) {
  const Tablas t("C3", prueba::escribe("vacia.dat", prueba::conOrientaciones("$ nada\n\"C3\" = ZONA\n  ..\n", "C3")));
  for (int s = 0; s < Tablas::kSectores; ++s) {
    EXPECT_DOUBLE_EQ(t.TransmitanciaMuros(s), 0.94);
    EXPECT_EQ(t.PorcentajeHuecosMaximo(s), 100);
  }
  EXPECT_DOUBLE_EQ(t.TransmitanciaCubierta(), 0.5);
  EXPECT_DOUBLE_EQ(t.TransmitanciaSuelos(), 0.53);
  EXPECT_DOUBLE_EQ(t.FactorSolarLucernarios(), 0.32);
  // No key gives the skylight's figure, so it equals the roof's 0.5; the chained defaults test
  // shows it follow a roof of 0.38.
  EXPECT_DOUBLE_EQ(t.TransmitanciaLucernarios(), 0.5);
  EXPECT_EQ(t.PorcentajeHuecosMaximoZona(), 100);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMaximaMurosYSuelos(), 0.94);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMaximaCubiertas(), 0.5);
  EXPECT_DOUBLE_EQ(t.PermeabilidadMaximaHuecos(), 100);
  EXPECT_DOUBLE_EQ(t.MultiplicadorInercia(), 1);
  const double ttl[] = {0.6, 0.45, 0.45, 0.15, -0.15, 0.4, 0.7, 0.15};
  for (int i = 0; i < Tablas::kPuentes; ++i) EXPECT_DOUBLE_EQ(t.TTL(i), ttl[i]) << Tablas::ClaveTTL(i);
}

// Tables that do not hold the zone, or one of its orientations, give no limits: the run
// stops, naming the file and the missing object; a set-default object stands for none.
TEST(RefgenTablas, ZoneOrOrientationTheTablesDoNotHoldEndsTheRun) {
  // One file serves every case: C3 is complete, while C4 lacks just its SURESTE/SUROESTE object.
  // The set-default object comes last, to show that it does not fill that gap.
  const std::string f = prueba::escribe(
      "otra.dat", prueba::conOrientaciones("$\n\"C3\" = ZONA\n  ..\n\"NORTE-C4\" = ORIENTACION\n  ..\n", "C3") +
                      "\"C4\" = ZONA\n  ..\n\"ESTE/OESTE-C4\" = ORIENTACION\n  ..\n\"SUR-C4\" = ORIENTACION\n  ..\n"
                      "\"SET-DEFAULT FOR ORIENTACION\" = ORIENTACION\n  Porcentaje-huecos-maximo = 35\n  ..\n");
  // Zone "3" is the tail of "C3", so it fails only if names are compared whole. Messages are
  // spelled in Windows-1252 bytes, as the exception carries them.
  struct Caso {
    const char* zona;
    std::string mensaje;
  } casos[] = {
      {"C5", " no tienen la zona clim\xE1tica \"C5\" (ning\xFAn objeto \"C5\" = ZONA)"},
      {"3", " no tienen la zona clim\xE1tica \"3\""},
      {"Q7", " no tienen la zona clim\xE1tica \"Q7\""},
      {"C4", " no tienen la orientaci\xF3n \"SURESTE/SUROESTE-C4\" de la zona clim\xE1tica \"C4\" "
             "(ning\xFAn objeto \"SURESTE/SUROESTE-C4\" = ORIENTACION)"},
  };
  for (const Caso& c : casos) {
    try {
      const Tablas t(c.zona, f);
      ADD_FAILURE() << c.zona << " was taken";
    } catch (const refgen::FinEjecucion& e) {
      EXPECT_EQ(e.codigo, 3);
      EXPECT_NE(e.mensaje.find("Las tablas de l\xEDmites " + f + c.mensaje), std::string::npos) << e.mensaje;
    }
  }
  // The same file still loads for C3, so the failures above come from the zone asked for and not
  // from the file.
  EXPECT_NO_FATAL_FAILURE(Tablas("C3", f));
}

TEST(RefgenTablas, ChainedDefaultsListsAndSetDefault) {
  const Tablas t("B4", prueba::escribe("t.dat", prueba::conOrientaciones(
                                       "$\n"
                                       "\"B4\" = ZONA\n  Transmitancia-media-cubierta = 0.38\n  TTL-PILAR = 0.9\n  ..\n"
                                       "\"NORTE-B4\" = ORIENTACION\n  Transmitancia-media-muros = 0.8\n"
                                       "  Transmitancia-media-de-huecos = ( 3.5, 3.1 )\n"
                                       "  Factor-solar-modificado-de-huecos-alto = ( 0.5, &D, 0.4 )\n  ..\n"
                                       "\"SET-DEFAULT FOR ORIENTACION\" = ORIENTACION\n"
                                       "  Porcentaje-huecos-maximo = 35\n  ..\n", "B4")));
  EXPECT_DOUBLE_EQ(t.TransmitanciaLucernarios(), 0.38);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMaximaCubiertas(), 0.38);
  // This is the north's 0.8, although sector 1 reads 0.94 below: the figure is not the highest
  // over all sectors.
  EXPECT_DOUBLE_EQ(t.TransmitanciaMaximaMurosYSuelos(), 0.8);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMaximaHuecos(), 3.5);
  // Index 6 is TTL-PILAR, whose default is 0.7.
  EXPECT_DOUBLE_EQ(t.TTL(6), 0.9);
  // A list shorter than the bands repeats its last value: 3.5, 3.1 goes on as 3.1 up to the sixth
  // band.
  const double huecos[] = {3.5, 3.1, 3.1, 3.1, 3.1, 3.1};
  // The &D in second place reads as the 0.5 of the band before it; 0.4 then fills the rest.
  const double alto[] = {0.5, 0.5, 0.4, 0.4, 0.4, 0.4};
  for (int b = 0; b < Tablas::kBandas; ++b) {
    EXPECT_DOUBLE_EQ(t.TransmitanciaHuecos(0, b), huecos[b]);
    EXPECT_DOUBLE_EQ(t.FactorSolarAlto(0, b), alto[b]);
  }
  // The set-default object fills what the zone's own objects lack, even when they have no
  // keys; what neither gives takes its default.
  EXPECT_EQ(t.PorcentajeHuecosMaximo(0), 35);
  EXPECT_EQ(t.PorcentajeHuecosMaximo(1), 35);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMuros(1), 0.94);
}

TEST(RefgenTablas, ShippedTablesOfC3) {
  // These figures are tied to the data file, so a change to its C3 entries must be matched here.
  const Tablas t("C3", std::string(SUITE_DATA_DIR) + "/Tablas(Plox).dat");
  EXPECT_DOUBLE_EQ(t.TransmitanciaCubierta(), 0.41);
  EXPECT_DOUBLE_EQ(t.TransmitanciaSuelos(), 0.50);
  EXPECT_DOUBLE_EQ(t.FactorSolarLucernarios(), 0.28);
  // The zone's own percentage is separate from the sectors': 5 here against 60 for sector 0.
  EXPECT_EQ(t.PorcentajeHuecosMaximoZona(), 5);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMaximaHuecos(), 4.40);
  EXPECT_DOUBLE_EQ(t.PermeabilidadMaximaHuecos(), 27);
  EXPECT_DOUBLE_EQ(t.TransmitanciaMuros(0), 0.73);
  EXPECT_EQ(t.PorcentajeHuecosMaximo(0), 60);
  EXPECT_DOUBLE_EQ(t.TransmitanciaHuecos(0, 2), 2.90);
}

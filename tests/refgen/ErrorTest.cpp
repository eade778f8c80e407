/*
 * Checks the message catalogue, the defaults file and the installation directories, each through
 * small inputs and exact expected texts. Messages are caught by a recorder instead of being shown,
 * and scratch files stand in for the configuration and defaults. Bad data is expected to end the
 * run with code 3 rather than return an error.
 */
#include <gtest/gtest.h>

#include "PruebaRefgen.h"
#include "platform/Mensajes.h"
#include "refgen/Directorios.h"
#include "refgen/Error.h"
#include "refgen/ValoresPorDefecto.h"

using refgen::Error;

TEST(RefgenError, CatalogueMessagesCaptionsAndIcons) {
  // The recorder must exist before the calls to Muestra. It keeps messages in call order, so index
  // 0 belongs to code 34 and index 3 to code 36.
  mensajes::SumideroGrabador grabador;
  Error::DameInstancia()->Muestra(34, "NewBDLO.tbl");
  Error::DameInstancia()->Muestra(2, "");
  Error::DameInstancia()->Muestra(25, "x");
  Error::DameInstancia()->Muestra(36, "x");
  ASSERT_EQ(grabador.mensajes.size(), 4u);
  EXPECT_EQ(grabador.mensajes[0].texto, "El fichero NewBDLO.tbl no se encuentra.\n");
  EXPECT_EQ(grabador.mensajes[0].titulo, "Información");
  EXPECT_EQ(grabador.mensajes[0].icono, mensajes::Icono::Informacion);
  EXPECT_EQ(grabador.mensajes[1].icono, mensajes::Icono::Error);
  // Codes 25 and 36 are still delivered, but with empty text and title; the argument "x" does not
  // leak into them.
  for (int i : {2, 3}) {
    EXPECT_EQ(grabador.mensajes[static_cast<size_t>(i)].texto, "");
    EXPECT_EQ(grabador.mensajes[static_cast<size_t>(i)].titulo, "");
  }
  EXPECT_EQ(Error::Texto(4, ""), "No se pueden llevar a cabo los cálculos.\n");
  EXPECT_EQ(Error::Texto(11, "X"), "El Edificio X no está bien definido.\nNo se puede realizar  NBE.\n");
  EXPECT_EQ(Error::Titulo(6), "Error de omisión");
  EXPECT_FALSE(Error::EsError(17));
  EXPECT_TRUE(Error::EsError(32));
  Error::Libera();
  // After Libera, asking for the instance must work again.
  EXPECT_NE(Error::DameInstancia(), nullptr);
  Error::Libera();
}

TEST(RefgenValoresPorDefecto, ShippedFileAndBadNoHabitablesList) {
  const refgen::ValoresPorDefecto shipped(std::string(SUITE_DATA_DIR) + "/defectos.inp");
  EXPECT_EQ(shipped.noHabitables, std::vector<std::string>{"\"No habitable\""});
  // With no keys in the file, hcExt falls back to its built-in 20.
  const refgen::ValoresPorDefecto vacio(prueba::escribe("vacio.inp", "$\r\n"));
  EXPECT_DOUBLE_EQ(vacio.hcExt, 20);
  // &D repeats the previous entry, and here there is none to repeat.
  EXPECT_TERMINA(refgen::ValoresPorDefecto(prueba::escribe("mal.inp", "$\r\nNO-HABITABLES = ( &D, \"A\" )\r\n")), 3,
                 "Uno de los Schedules esta mal definido");
}

TEST(RefgenDirectorios, KeysQuotesAndSecondResultsDirectory) {
  // The values mix unquoted, quoted and missing final backslash; the paths below must come out
  // alike, with forward slashes and one separator.
  prueba::escribe("inst/config.ini",
                  "$ instalacion\r\nDAT = Datos\\\r\nLIB = \"librerias\\\"\r\nRES = \"res\"\r\nMET = \"meteo\\\"\r\n"
                  "TMP = \"tmp\\\"\r\n");
  const std::string base = prueba::ruta("inst/");
  const refgen::Directorios d(base);
  EXPECT_EQ(d.DameRutaDat("a.inp2"), base + "Datos/a.inp2");
  EXPECT_EQ(d.DameRutaLib("t.dat"), base + "librerias/t.dat");
  EXPECT_EQ(d.DameRutaRes("x.tbl"), base + "res/x.tbl");
  // Without a STV key this directory is the one of RES.
  EXPECT_EQ(d.DameRutaStv("x"), base + "res/x");
  EXPECT_EQ(d.DameRutaMet("c.met"), base + "meteo/c.met");
  EXPECT_EQ(d.DameRutaTmp("Error.log"), base + "tmp/Error.log");
  EXPECT_EQ(d.DameRutaImg("i"), base + "i");  // absent key: the base directory

  // Once STV is present it wins over RES.
  prueba::escribe("inst2/config.ini", "$\r\nRES = \"r\\\"\r\nSTV = \"s\\\"\r\n");
  EXPECT_EQ(refgen::Directorios(prueba::ruta("inst2/")).DameRutaStv("x"), prueba::ruta("inst2/") + "s/x");
}

/*
 * Loads a polygon file with one broken entry and checks that the two good polygons are kept and
 * the failed one is named in the log.
 */
#include "core/AvisoCarga.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Directorios.h"
#include "core/FabricaHijos.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "platform/Ficheros.h"

namespace fs = std::filesystem;

// With no receptor of its own installed, a loader's report lands in the check log.
TEST(AvisoCarga, ReportsReachTheCheckLog) {
  const std::string dir = std::string(SUITE_TEST_WORK) + "/avisocarga/";
  fs::remove_all(dir);
  fs::create_directories(dir + "tmp");
  // TMP is relative to the program folder, so the log is written under this test's own directory.
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(dir + "config.ini", "TMP = \"tmp\\\"\r\n"));
  FicheroLog::Libera();
  Directorios::Libera();
  Directorios::PonDirectorioPrograma(dir);
  AvisoCarga::Instala(nullptr);
  FabricaHijos::reiniciaParaPruebas();
  // The factory has just been reset, so the polygon class must be registered again before the file
  // is read.
  Poligono::Registra();

  LeerBDL lector(std::string(SUITE_TEST_FIXTURES) + "/poligonos_final_roto.cte");
  bdPoligonos::DameInstancia()->LeeBDL(lector);
  EXPECT_EQ(bdPoligonos::DameInstancia()->NumeroHijos(), 2);
  std::string log;
  ASSERT_TRUE(ficheros::leeFichero(dir + "tmp/VaveRoz.log", log));
  EXPECT_NE(log.find("**** LISTA DE ERRORES **** \r\nP03 no se ha podido cargar.\r\n****"), std::string::npos) << log;

  // Clears the shared list, factory, log and folders for later tests.
  bdPoligonos::DestruyeLista(bdPoligonos::DameInstancia());
  FabricaHijos::reiniciaParaPruebas();
  FicheroLog::Libera();
  Directorios::Libera();
  Directorios::PonDirectorioPrograma("");
}

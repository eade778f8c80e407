/*
 * Checks how motor::Directorios turns the keys of config.ini into full paths under a program
 * folder. Each case gets a freshly emptied folder from programa, builds Directorios on it and
 * compares the returned paths. A key that is absent gives the program folder itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Directorios.h"

namespace fs = std::filesystem;

namespace {

// Wiping the folder first lets a rerun copy config.ini again, since copy_file fails on an existing
// target. The returned path ends in "/", so names are appended directly.
std::string programa(const std::string& nombre, const std::string& config) {
  const fs::path d = fs::path(SUITE_TEST_WORK) / "DirectoriosMotor" / nombre;
  fs::remove_all(d);
  fs::create_directories(d);
  if (!config.empty()) std::ofstream(d / "config.ini", std::ios::binary) << config;
  return d.string() + "/";
}

}  // namespace

TEST(DirectoriosMotor, EntriesFromConfigIni) {
  const std::string p = programa("fixture", "");
  fs::copy_file(fs::path(SUITE_TEST_FIXTURES) / "motor" / "config.ini", p + "config.ini");
  const motor::Directorios d(p);
  EXPECT_TRUE(d.HayConfiguracion());
  EXPECT_EQ(d.DameRutaDat("NewBDL.inp"), p + "datos/NewBDL.inp");
  EXPECT_EQ(d.DameRutaLib("BDCatalogo.bdc"), p + "lib/BDCatalogo.bdc");
  EXPECT_EQ(d.DameRutaMet("zonaD3.bin"), p + "met/zonaD3.bin");
  EXPECT_EQ(d.DameRutaTmp("Error.log"), p + "tmp/Error.log");
  EXPECT_EQ(d.DameRutaRes("newbdl.res"), p + "newbdl.res");  // no RES key
  EXPECT_EQ(d.DameRutaAuxiliar("PDEC.txt"), p + "PDEC.txt");  // no key fills it
}

TEST(DirectoriosMotor, FirstOccurrenceOfAKeyWinsAndMissingFileLeavesAllEmpty) {
  // "DAT" also occurs inside FOTDAT, which comes first, so the data path becomes fotos/.
  const std::string p = programa("primera", "FOTDAT = \"fotos\\\"\r\nDAT = \"datos\\\"\r\n");
  EXPECT_EQ(motor::Directorios(p).DameRutaDat("x"), p + "fotos/x");

  const std::string sin = programa("sin", "");
  const motor::Directorios d(sin);
  EXPECT_FALSE(d.HayConfiguracion());
  EXPECT_EQ(d.DameRutaDat("x"), sin + "x");
  EXPECT_EQ(d.DameRutaMet("x"), sin + "x");
}

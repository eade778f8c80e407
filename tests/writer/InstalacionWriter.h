#pragma once
// A scratch installation for the integrity-code library: config.ini naming the library,
// documents and climate folders, and helpers to write and read its files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FicherosPrueba.h"
#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"

namespace fs = std::filesystem;

inline void escribe(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << bytes;
}

using prueba::lee;

// Signed and unsigned sums of bytes, the reference the tests check codes against.
inline double sumaConSigno(const std::string& bytes) {
  double s = 0;
  for (char c : bytes) s += static_cast<std::int8_t>(c);
  return s;
}

class InstalacionWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz = fs::path(SUITE_TEST_WORK) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(raiz);
    escribe(raiz / "config.ini", "LIB = \"lib\\\"\r\nDOC = \"doc\\\"\r\nMET = \"met\\\"\r\n");
    fs::create_directories(raiz / "lib");
    fs::create_directories(raiz / "doc");
    fs::create_directories(raiz / "met");
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(raiz.string());
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }
  void TearDown() override {
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }

  fs::path raiz;
};

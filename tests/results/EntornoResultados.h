/*
 * Gives each test a folder of its own and a clean set of shared objects. SetUp empties the folder,
 * releases what an earlier test left and only then points Directorios at the new place; TearDown
 * releases everything again. Tests add input through resultado or escribeResultado and get
 * expected text from leeFixture. Message boxes land in sumidero_, which exists only between SetUp
 * and TearDown.
 */
#pragma once
// Scratch installation for the results tests: a program folder with config.ini and its
// results, library and documents folders, recorded message boxes, the language code
// back to 0 and every process-wide object released between tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "model/Edificio.h"
#include "platform/Mensajes.h"
#include "results/CaleRefri.h"

class EntornoResultados : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The closing slash matters: every path below is made by appending to dir_ without a
    // separator.
    dir_ = std::string(SUITE_TEST_WORK) + "/" + info->test_suite_name() + "_" + info->name() + "/";
    // Leftovers of an earlier run would make a plain copy_file throw, since it refuses an existing
    // target.
    std::filesystem::remove_all(dir_);
    for (const char* d : {"resultados", "librerias", "documentos", "temporal"})
      std::filesystem::create_directories(dir_ + d);
    std::ofstream(dir_ + "config.ini") << "LIB = \"librerias\\\"\r\nRES = \"resultados\\\"\r\n"
                                          "DOC = \"documentos\\\"\r\nTMP = \"temporal\\\"\r\n";
    // This comes before the program folder is set because libera also releases Directorios.
    libera();
    Directorios::PonDirectorioPrograma(dir_);
    ConfiguracionRegional::PonSeparadorDecimal('.');
    sumidero_ = std::make_unique<mensajes::SumideroGrabador>();
  }

  void TearDown() override {
    sumidero_.reset();
    libera();
    Directorios::PonDirectorioPrograma("");
  }

  static void libera() {
    Idioma::DameInstancia()->PonIdioma(0);
    CaleRefri::LiberaParaPruebas();
    Edificio::Libera();
    Error::Libera();
    Directorios::Libera();
  }

  // A fixture copied into the results folder under the given name.
  void resultado(const std::string& fixture, const std::string& nombre) {
    std::filesystem::copy_file(std::string(SUITE_TEST_FIXTURES) + "/" + fixture, dir_ + "resultados/" + nombre,
                               std::filesystem::copy_options::overwrite_existing);
  }
  void escribeResultado(const std::string& nombre, const std::string& texto) {
    // Binary mode keeps the line ends exactly as the test wrote them.
    std::ofstream(dir_ + "resultados/" + nombre, std::ios::binary) << texto;
  }
  static std::string leeFixture(const std::string& fixture) {
    std::ifstream entrada(std::string(SUITE_TEST_FIXTURES) + "/" + fixture, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
  }

  std::string dir_;
  std::unique_ptr<mensajes::SumideroGrabador> sumidero_;
};

#pragma once
// Scratch installation for the schedule tests: a program folder with config.ini, a
// library and a temporary folder, recorded message boxes, and every schedule list and
// process-wide object released between tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/Version.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "schedules/bdHorariosAnuales.h"
#include "schedules/bdHorariosDiarios.h"
#include "schedules/bdHorariosSemanales.h"

class EntornoHorarios : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::string(SUITE_TEST_WORK) + "/" + info->test_suite_name() + "_" + info->name() + "/";
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ + "librerias");
    std::filesystem::create_directories(dir_ + "temporal");
    std::ofstream(dir_ + "config.ini") << "LIB = \"librerias\\\"\r\nTMP = \"temporal\\\"\r\n";
    liberaTodo();
    Directorios::PonDirectorioPrograma(dir_);
    ConfiguracionRegional::PonSeparadorDecimal('.');
    sumidero_ = std::make_unique<mensajes::SumideroGrabador>();
  }

  void TearDown() override {
    sumidero_.reset();
    liberaTodo();
    Directorios::PonDirectorioPrograma("");
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }

  static void liberaTodo() {
    for (unsigned char k : {0, 1, 2, 3, 5, 7}) {
      bdHorariosAnuales::DameInstancia(k)->LiberaInstancia();
      bdHorariosSemanales::DameInstancia(k)->LiberaInstancia();
      bdHorariosDiarios::DameInstancia(k)->LiberaInstancia();
    }
    FicheroLog::Libera();
    Error::Libera();
    Directorios::Libera();
    Version::Libera();
  }

  // A description as the program reads it from a file (line ends normalised).
  LeerBDL lectorDe(const std::string& texto, const std::string& fichero = "entrada.inp") {
    const std::string ruta = dir_ + fichero;
    std::ofstream(ruta, std::ios::binary) << texto;
    return LeerBDL(ruta);
  }

  // The block of one object, as the lists cut it out.
  LeerBDL bloqueDe(const std::string& texto, const std::string& palabra, const std::string& nombre) {
    LeerBDL todo = lectorDe(texto);
    bool encontrado = false;
    LeerBDL b = LeerBDL::LeerBDLBloqueConDefectos(todo, palabra, "\"" + nombre + "\"", encontrado);
    EXPECT_TRUE(encontrado) << nombre;
    return b;
  }

  // Reads a description into the lists of one kind in the order every reader follows.
  void leeDescripcion(const std::string& texto, unsigned char kind) {
    LeerBDL lector = lectorDe(texto);
    bdHorariosSemanales::DameInstancia(kind)->LeeBDL(lector);
    bdHorariosDiarios::DameInstancia(kind)->LeeBDL(lector);
    bdHorariosAnuales::DameInstancia(kind)->LeeBDL(lector);
    bdHorariosSemanales::DameInstancia(kind)->Vacia();
    bdHorariosDiarios::DameInstancia(kind)->Vacia();
  }

  std::string libreria(const std::string& fichero) const { return dir_ + "librerias/" + fichero; }

  std::string leeLibreria(const std::string& fichero) const {
    std::string bytes;
    ficheros::leeFichero(libreria(fichero), bytes);
    return bytes;
  }

  const std::vector<std::string>& erroresLog() { return FicheroLog::DameInstancia()->DameErrores(); }

  std::string dir_;
  std::unique_ptr<mensajes::SumideroGrabador> sumidero_;
};

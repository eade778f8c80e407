/*
 * Builds a small installation for each test and points the program's process-wide objects at it.
 * SetUp creates the folder, drops the cached settings and installs the notice handler; the tests
 * then add files with lector and ponCatalogoEstandar. TearDown releases the catalogues first, then
 * removes the handler and resets the settings. The free constants and bloqueMaterial supply
 * library text that the tests load or compare with.
 */
#pragma once
// Shared set-up of the library tests: an installation in a scratch folder (config.ini
// and a library folder), recorded message boxes and check-log lines, and every
// catalogue released afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/FabricaHijos.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/Version.h"
#include "core/AvisoCarga.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"
#include "platform/Mensajes.h"

class EntornoLibreria : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name make the folder distinct for each test. File names are appended
    // directly, so the path must keep its final slash.
    dir_ = std::string(SUITE_TEST_WORK) + "/" + info->test_suite_name() + "_" + info->name() + "/";
    for (char& c : dir_)
      if (c == '\\') c = '_';
    // Files left by an earlier run would otherwise be found by this one.
    fs::remove_all(dir_);
    fs::create_directories(dir_ + "librerias");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(dir_ + "config.ini") << "LIB = \"librerias\\\"\nIMG = \"imagenes\\\"\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_);
    Version::Libera();
    Idioma::Libera();
    ConfiguracionRegional::PonSeparadorDecimal('.');
    // The handler captures this fixture, so TearDown has to remove it before the object is
    // destroyed.
    AvisoCarga::Instala([this](int tipo, const std::string& t) { avisos.emplace_back(tipo, t); });
  }

  void TearDown() override {
    liberaCatalogos();
    AvisoCarga::Instala(nullptr);
    ConfiguracionRegional::PonSeparadorDecimal('.');
    Version::Libera();
    Idioma::Libera();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }

  // Registrada looks a list up without creating it, so kinds that a test did not touch stay
  // absent. Closures go before the materials they refer to, and openings before glazing and
  // frames. A test that uses another kind has to add it here.
  static void liberaCatalogos() {
    for (std::uint8_t k : {0, 2, 3, 6}) {
      if (auto* c = bdCerramientos::Registrada(k)) c->Libera();
      if (auto* m = bdMateriales::Registrada(k)) m->Libera();
      if (auto* h = bdHuecos::Registrada(k)) h->Libera();
      if (auto* a = bdAcristalamientos::Registrada(k)) a->Libera();
      if (auto* f = bdMarcos::Registrada(k)) f->Libera();
      if (auto* p = bdPuentesTermicos::Registrada(k)) p->Libera();
    }
  }

  // A text as a file of the scratch folder, read as the program reads files.
  LeerBDL lector(const std::string& texto, const std::string& nombre = "entrada.inp") {
    // Binary mode keeps the line ends as given, which the byte comparisons depend on. A second
    // call with the same name overwrites the file.
    std::ofstream(dir_ + nombre, std::ios::binary) << texto;
    return LeerBDL(dir_ + nombre);
  }

  // Has to run before the load that looks for the standard catalogue.
  void ponCatalogoEstandar(const std::string& texto) {
    std::ofstream(dir_ + "librerias/BDCATALOGO.BDC", std::ios::binary) << texto;
  }

  // T is deduced from both arguments, so the method must be declared in the object's own class and
  // not inherited.
  template <class T>
  static std::string escribe(T& objeto, void (T::*metodo)(std::ostream&)) {
    std::ostringstream s;
    (objeto.*metodo)(s);
    return s.str();
  }

  std::string dir_;
  // Kind number and text of each notice, in order of arrival.
  std::vector<std::pair<int, std::string>> avisos;
  mensajes::SumideroGrabador sumidero;
};

// The framing of a library file around its six sections.
inline const std::string kInicio =
    "\n$\n$ -----------------------------------\n$      Datos de Base de Datos\n$ -----------------------------------\n$\n";
inline const std::string kFinal =
    "$ ------------------------------------------------------------------\n$ Final de la base de datos \n"
    "$ ------------------------------------------------------------------\n";

// A material block as the library form writes it, with the values that matter here.
inline std::string bloqueMaterial(const std::string& nombre, double espesor, double lambda,
                                  const std::string& completo = "", const std::string& extra = "") {
  // An empty completo makes NAME repeat nombre. The text in extra goes in as it stands, so it must
  // bring its own line end.
  std::ostringstream s;
  s << '"' << nombre << "\" = MATERIAL\n    TYPE              = PROPERTIES\n"
    << "    THICKNESS         = " << espesor << "\n    CONDUCTIVITY      = " << lambda << "\n"
    << "    DENSITY           = 1000\n    SPECIFIC-HEAT     = 1000\n"
    << "    NAME          = \"" << (completo.empty() ? nombre : completo) << "\"\n"
    << extra << "    LIBRARY       = NO\n    UTIL          =  NO\n    ..\n";
  return s.str();
}

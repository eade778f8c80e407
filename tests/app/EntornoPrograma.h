#pragma once
// Scratch installation for the main program's logic: a program folder whose library
// and climate folders are the delivered ones (linked, or copied when a test damages
// them), its own temporary folder, recorded message boxes, and every process-wide
// object released between tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include "app/Subsistemas.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/Registro.h"
#include "core/Version.h"
#include "library/bdPuentesTermicos.h"
#include "model/Edificio.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "platform/Mensajes.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/bdHorariosAnuales.h"
#include "schedules/bdHorariosDiarios.h"
#include "schedules/bdHorariosSemanales.h"
#include "site/Ciudad.h"
#include "systems/vistaGeneral.h"

// Empties the program's model as the test ends, whichever way it ends: in use the
// program's close does it.
template <class Programa>
struct VaciaModelo {
  Programa& p;
  ~VaciaModelo() { p.LimpiaModelo(); }
};

class EntornoPrograma : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::string(SUITE_TEST_WORK) + "/" + info->test_suite_name() + "_" + info->name() + "/";
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ + "temporal");
    // The registry stand-in of the scratch user: no program of the family installed.
    setenv("XDG_CONFIG_HOME", (dir_ + "configuracion").c_str(), 1);
    // A start-up of an earlier test in this process handed its installation on to the
    // programs it starts; each test starts as a process of its own does.
    for (const char* v : {"BRIMSEL_QYT_INSTALACION", "BRIMSEL_QYT_COMPARTIDA"}) unsetenv(v);
    liberaTodo();
    sumidero_ = std::make_unique<mensajes::SumideroGrabador>();
  }

  void TearDown() override {
    sumidero_.reset();
    liberaTodo();
    Directorios::PonDirectorioPrograma("");
  }

  // The example house copied into the test's folder as a user's project; its path.
  std::string copiaEjemplo() {
    std::filesystem::create_directories(dir_ + "obra");
    std::filesystem::copy_file(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte", dir_ + "obra/vivienda.cte");
    return dir_ + "obra/vivienda.cte";
  }

  // The installation: config.ini, the delivered library and climate folders (copied
  // when the test changes them), the edition and language codes.
  void instala(int edicion, int idioma, bool copiaLibreria = false, bool conConfiguracion = true,
               bool copiaMeteo = false) {
    namespace fs = std::filesystem;
    const fs::path datos(SUITE_DATA_DIR);
    if (copiaLibreria)
      fs::copy(datos / "librerias", dir_ + "librerias", fs::copy_options::recursive);
    else
      fs::create_directory_symlink(datos / "librerias", dir_ + "librerias");
    if (copiaMeteo)
      fs::copy(datos / "meteo", dir_ + "meteo", fs::copy_options::recursive);
    else
      fs::create_directory_symlink(datos / "meteo", dir_ + "meteo");
    for (const char* carpeta : {"datos", "resultados", "documentos"}) fs::create_directories(dir_ + carpeta);
    // The user guide; a second installation in the same folder keeps the link it has.
    std::error_code sinGuia;
    fs::create_directory_symlink(datos / "ayuda", dir_ + "ayuda", sinGuia);
    if (conConfiguracion)
      std::ofstream(dir_ + "config.ini") << "LIB = \"librerias\\\"\r\nMET = \"meteo\\\"\r\nTMP = \"temporal\\\"\r\n"
                                         << "RES = \"resultados\\\"\r\nDAT = \"datos\\\"\r\nDOC = \"documentos\\\"\r\n"
                                         << "EXE = \"\"\r\nEDICION = " << edicion << "\r\nIDIOMA = " << idioma
                                         << "\r\n";
    Directorios::PonDirectorioPrograma(dir_);
    Directorios::AplicaEdicionIdioma();
  }

  // The installation as delivered: data/ copied whole with the engine's tables in its
  // library, config.ini in an edition, and the built programs beside it (each program's
  // path and the name it is installed under).
  void instalaEntregada(int edicion, std::initializer_list<std::pair<const char*, const char*>> programas) {
    namespace fs = std::filesystem;
    fs::copy(SUITE_DATA_DIR, dir_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* f : {"Tablas(Plox).dat", "defectos.inp"})
      fs::copy_file(fs::path(SUITE_DATA_DIR) / f, dir_ + "librerias/" + f, fs::copy_options::overwrite_existing);
    std::stringstream leido;
    leido << std::ifstream(dir_ + "config.ini", std::ios::binary).rdbuf();
    std::string ini = std::regex_replace(leido.str(), std::regex("EXE = [^\r\n]*"), "EXE = \"\"");
    ini = std::regex_replace(ini, std::regex("EDICION = [0-9]+"), "EDICION = " + std::to_string(edicion));
    std::ofstream(dir_ + "config.ini", std::ios::binary) << ini;
    for (const auto& [programa, nombre] : programas) fs::copy_file(programa, dir_ + nombre);
    Directorios::PonDirectorioPrograma(dir_);
    Directorios::AplicaEdicionIdioma();
  }

  static void liberaTodo() {
    for (unsigned char k : {0, 1, 2, 3, 5, 7}) {
      bdHorariosAnuales::DameInstancia(k)->LiberaInstancia();
      bdHorariosSemanales::DameInstancia(k)->LiberaInstancia();
      bdHorariosDiarios::DameInstancia(k)->LiberaInstancia();
    }
    for (unsigned char k : {0, 3}) bdCondicionOperacion::DameInstancia(k)->LiberaInstancia();
    for (unsigned char k : {0, 2, 3})
      if (bdPuentesTermicos* p = bdPuentesTermicos::Registrada(k)) p->Libera();
    bdDescripcionCondicion::LiberaInstancia();
    Edificio::Libera();
    // The shade lists are the project's, emptied by the program's open and new project
    // only: a test that fills them and ends leaves them to the next one.
    if (bdBuildingShades::Existe()) bdBuildingShades::Libera(bdBuildingShades::DameLista());
    if (bdSombras::Existe()) bdSombras::DameInstancia()->Libera();
    Ciudad::BorraLocalidades();
    Cambios::Libera();
    Defectos::Libera();
    FicheroLog::Libera();
    Registro::Libera();
    Error::Libera();
    Directorios::Libera();
    Idioma::Libera();
    Version::Libera();
    subsistemas::PonComandosProyecto(nullptr);
    subsistemas::PonControladorSistemas(nullptr);
    vistaGeneral::DameInstanciaModo(0)->VaciaTodasLasListas();
    vistaGeneral::Libera();
    subsistemas::PonFabricaResultados(nullptr);
    subsistemas::PonListasCapacidades(nullptr);
  }

  // Messages whose text contains the piece.
  int cuenta(const std::string& trozo) const {
    int n = 0;
    for (const auto& m : sumidero_->mensajes) n += m.texto.find(trozo) != std::string::npos;
    return n;
  }

  std::string dir_;
  std::unique_ptr<mensajes::SumideroGrabador> sumidero_;
};

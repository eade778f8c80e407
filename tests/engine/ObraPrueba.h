#pragma once
// The run-wide objects of a run over a small description written to the scratch
// folder, and its building; everything is released with the object.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Directorios.h"
#include "engine/Edificio.h"
#include "engine/EntornoMotor.h"
#include "engine/Excitacion.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/ValoresPorDefecto.h"

namespace pruebas {

// One object of a description: its name, its type and its keyword lines.
inline std::string objeto(const std::string& nombre, const std::string& tipo, const std::string& claves) {
  return "\"" + nombre + "\" = " + tipo + "\r\n" + claves + "   ..\r\n";
}

struct ObraPrueba {
  std::filesystem::path dir;
  std::string clima;
  std::unique_ptr<motor::LeerBDL> bdl;
  std::unique_ptr<motor::ValoresPorDefecto> defectos;
  std::unique_ptr<motor::Global2> global;
  std::unique_ptr<motor::ListaSchedule> horarios;
  std::unique_ptr<motor::Excitacion> excitacion;
  std::unique_ptr<motor::Edificio> edificio;

  // carpeta: the scratch folder's name; texto: the description after its first line.
  // descripcion: where the description goes within the folder (default <carpeta>.inp);
  // informe: the run's report within the folder, none when empty.
  ObraPrueba(const std::string& carpeta, const std::string& texto, const std::string& programa = "DEMANDA",
             const std::string& descripcion = "", const std::string& informe = "") {
    namespace fs = std::filesystem;
    dir = fs::path(SUITE_TEST_WORK) / carpeta;
    fs::remove_all(dir);
    fs::create_directories(dir / "tmp");
    fs::copy_file(fs::path(SUITE_TEST_FIXTURES) / "motor" / "config.ini", dir / "config.ini");
    motor::PonDirectorioPrograma(dir.string() + "/");
    motor::LiberaDirectorios();
    const std::string ruta = (dir / (descripcion.empty() ? carpeta + ".inp" : descripcion)).string();
    std::ofstream(ruta, std::ios::binary) << "$ prueba\r\n" << texto;
    clima = (fs::path(SUITE_DATA_DIR) / "meteo" / "zonaD3.met").string();
    bdl = std::make_unique<motor::LeerBDL>(ruta);
    motor::LeerBDL::PonPrincipal(bdl.get());
    defectos = std::make_unique<motor::ValoresPorDefecto>((fs::path(SUITE_DATA_DIR) / "defectos.inp").string());
    motor::ValoresPorDefecto::PonInstancia(defectos.get());
    global = informe.empty() ? std::make_unique<motor::Global2>()
                             : std::make_unique<motor::Global2>((dir / informe).string());
    motor::Global2::PonInstancia(global.get());
    global->PonPrograma(programa);
    global->LeeParametrosCalculo(*bdl, ruta);
    horarios = std::make_unique<motor::ListaSchedule>(bdl.get());
    motor::ListaSchedule::PonInstancia(horarios.get());
    excitacion = std::make_unique<motor::Excitacion>(clima.c_str(), 1);
  }
  motor::Edificio& construye(const std::string& metodo = "INDIRECTO") {
    edificio = std::make_unique<motor::Edificio>(metodo, global->programa, clima, *excitacion);
    return *edificio;
  }
  ~ObraPrueba() {
    edificio.reset();
    excitacion.reset();
    motor::ListaSchedule::PonInstancia(nullptr);
    global.reset();  // a named run writes its verdict while its folders are still set
    motor::Global2::PonInstancia(nullptr);
    motor::ValoresPorDefecto::PonInstancia(nullptr);
    motor::LeerBDL::PonPrincipal(nullptr);
    motor::entorno::reinicia();
    motor::PonDirectorioPrograma("");
    motor::LiberaDirectorios();
  }
};

}  // namespace pruebas

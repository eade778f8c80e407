#pragma once
// The example house's engine runs with no program object and no window: the engine
// inputs are the example's own (written by copying them), for a house in Madrid, and what
// the runs ask of their caller is recorded.
#include <filesystem>
#include <string>
#include <vector>

#include "EntornoPrograma.h"
#include "app/CargaResultados.h"
#include "app/EjecucionMotor.h"
#include "core/Directorios.h"
#include "model/Edificio.h"

namespace ejemplo {

// The house of the project file at ruta as the runs see it.
inline EjecucionMotor::Proyecto Vivienda(const std::string& ruta, const std::string& localidad = "Madrid") {
  EjecucionMotor::Proyecto p;
  p.edificio = Edificio::DameInstancia("Vivienda");
  if (!localidad.empty()) p.edificio->PonPropiedad("Localidad", localidad);
  p.directorios = Directorios::DameInstancia();
  p.ruta = ruta;
  p.nombre = "vivienda";
  p.objeto = "viviendaO";
  p.referencia = "viviendaR";
  return p;
}

// The example's own engine input (the generator's with generador) written at ruta.
inline bool EscribeEntrada(const std::string& ruta, bool generador) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path ejemplo = fs::path(SUITE_EXAMPLES_DIR) / "vivienda" / (generador ? "NewBDL.inp2" : "NewBDL.inp");
  return fs::copy_file(ejemplo, ruta, fs::copy_options::overwrite_existing, ec);
}

// The loads of the house's kept results, over that factory.
inline CargaResultados::Proyecto Carga(FabricaResultados* fabrica, bool propios, unsigned char edicion = 0) {
  CargaResultados::Proyecto p;
  p.fabrica = fabrica;
  p.directorios = Directorios::DameInstancia();
  p.nombre = "vivienda";
  p.objeto = "viviendaO";
  p.referencia = "viviendaR";
  p.edicion = edicion;
  p.propios = propios;
  p.registroMotor = Directorios::DameInstancia()->DameRutaTemporalProyecto("vivienda.log");
  return p;
}

}  // namespace ejemplo

class EjecucionEjemplo : public EntornoPrograma {
 protected:
  EjecucionMotor motor(const std::string& localidad = "Madrid") {
    EjecucionMotor::Pasos pasos;
    pasos.compruebaEntradas = [] { return true; };
    pasos.escribeEntrada = ejemplo::EscribeEntrada;
    pasos.borraRegistro = [this] { hechos_.push_back("borra"); };
    pasos.sellaRegistro = [this] {
      hechos_.push_back("sella");
      return true;
    };
    pasos.etapa = [this](const std::string& que) { hechos_.push_back(que); };
    return EjecucionMotor(ejemplo::Vivienda(dir_ + "obra/vivienda.cte", localidad), std::move(pasos));
  }
  std::vector<std::string> hechos_;
};

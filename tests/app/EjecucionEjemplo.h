#pragma once
// The example house's engine runs with no program object and no window: the engine
// inputs are the example's own (written by copying them), for a house in Madrid, and what
// the runs ask of their caller is recorded.
#include <filesystem>
#include <string>
#include <vector>

#include "EntornoPrograma.h"
#include "app/EjecucionMotor.h"
#include "core/Directorios.h"
#include "model/Edificio.h"

class EjecucionEjemplo : public EntornoPrograma {
 protected:
  EjecucionMotor motor(const std::string& localidad = "Madrid") {
    namespace fs = std::filesystem;
    EjecucionMotor::Proyecto p;
    p.edificio = Edificio::DameInstancia("Vivienda");
    if (!localidad.empty()) p.edificio->PonPropiedad("Localidad", localidad);
    p.directorios = Directorios::DameInstancia();
    p.ruta = dir_ + "obra/vivienda.cte";
    p.nombre = "vivienda";
    p.objeto = "viviendaO";
    p.referencia = "viviendaR";
    EjecucionMotor::Pasos pasos;
    pasos.compruebaEntradas = [] { return true; };
    pasos.escribeEntrada = [](const std::string& ruta, bool generador) {
      std::error_code ec;
      const fs::path ejemplo = fs::path(SUITE_EXAMPLES_DIR) / "vivienda" / (generador ? "NewBDL.inp2" : "NewBDL.inp");
      return fs::copy_file(ejemplo, ruta, fs::copy_options::overwrite_existing, ec);
    };
    pasos.borraRegistro = [this] { hechos_.push_back("borra"); };
    pasos.sellaRegistro = [this] {
      hechos_.push_back("sella");
      return true;
    };
    pasos.etapa = [this](const std::string& que) { hechos_.push_back(que); };
    return EjecucionMotor(std::move(p), std::move(pasos));
  }
  std::vector<std::string> hechos_;
};

#pragma once
// The generator's directories, read from "config.ini" in its base directory (the current
// directory, or the installation found from there: platform/Instalacion.h). A full path
// is the kind's folder + the file name; a "\" in config.ini reads as "/", and a
// directory value always ends with "/" unless empty.
#include <string>

#include "platform/Instalacion.h"

namespace refgen {

class Directorios {
 public:
  // base ends with "/"; empty = the current directory.
  explicit Directorios(std::string base = "");

  bool HayConfiguracion() const { return instalacion_.Encontrada(); }
  const std::string& DameConfiguracionBuscada() const { return instalacion_.buscado; }

  const std::string& DameBase() const { return base_; }
  std::string DameRutaDat(const std::string& nombre) const { return dat_ + nombre; }
  std::string DameRutaLib(const std::string& nombre) const { return lib_ + nombre; }
  std::string DameRutaRes(const std::string& nombre) const { return res_ + nombre; }
  std::string DameRutaMet(const std::string& nombre) const { return met_ + nombre; }
  std::string DameRutaTmp(const std::string& nombre) const { return tmp_ + nombre; }
  std::string DameRutaImg(const std::string& nombre) const { return img_ + nombre; }
  std::string DameRutaExe(const std::string& nombre) const { return exe_ + nombre; }
  std::string DameRutaStv(const std::string& nombre) const { return stv_ + nombre; }

  // The base directory of a run: the current directory with "/".
  static std::string DirectorioActual();

 private:
  buscainstalacion::Instalacion instalacion_;
  std::string base_, dat_, lib_, res_, met_, tmp_, img_, exe_, stv_;
};

}  // namespace refgen

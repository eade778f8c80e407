#pragma once
// The generator's directories, read from "config.ini" in its base directory (the current
// directory). A full path is base + the kind's directory + the file name; a "\" in
// config.ini reads as "/", and a directory value always ends with "/" unless empty.
#include <string>

namespace refgen {

class Directorios {
 public:
  // base ends with "/"; empty = the current directory.
  explicit Directorios(std::string base = "");

  const std::string& DameBase() const { return base_; }
  std::string DameRutaDat(const std::string& nombre) const { return base_ + dat_ + nombre; }
  std::string DameRutaLib(const std::string& nombre) const { return base_ + lib_ + nombre; }
  std::string DameRutaRes(const std::string& nombre) const { return base_ + res_ + nombre; }
  std::string DameRutaMet(const std::string& nombre) const { return base_ + met_ + nombre; }
  std::string DameRutaTmp(const std::string& nombre) const { return base_ + tmp_ + nombre; }
  std::string DameRutaImg(const std::string& nombre) const { return base_ + img_ + nombre; }
  std::string DameRutaExe(const std::string& nombre) const { return base_ + exe_ + nombre; }
  std::string DameRutaStv(const std::string& nombre) const { return base_ + stv_ + nombre; }

  // The base directory of a run: the current directory with "/".
  static std::string DirectorioActual();

 private:
  std::string base_, dat_, lib_, res_, met_, tmp_, img_, exe_, stv_;
};

}  // namespace refgen

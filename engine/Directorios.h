#pragma once
// The engine's directories, read once from "config.ini" of its installation (beside
// the program, handed down by the program that started it, or installed: see
// platform/Instalacion.h). A full path is the kind's folder + the file name; directory
// values use "/" (a "\" in config.ini reads as "/") and end with "/" unless empty.
#include <string>

#include "platform/Instalacion.h"

namespace motor {

class Directorios {
 public:
  // Reads config.ini in the given folder (with its trailing "/"), or, unless soloAqui,
  // of the installation found from there; none found leaves every directory empty, so
  // every path lies in the given folder.
  explicit Directorios(std::string directorioPrograma, bool soloAqui = true);

  const std::string& DameDirectorioPrograma() const { return programa_; }
  bool HayConfiguracion() const { return hayConfiguracion_; }
  // True when the installation is not the given folder's own but the one handed down by
  // the program that started the engine, or the installed one.
  bool DeOtraCarpeta() const { return instalacion_.Encontrada() && !instalacion_.propia; }
  // Every config.ini looked for.
  const std::string& DameConfiguracionBuscada() const { return instalacion_.buscado; }

  std::string DameRutaTmp(const std::string& nombre) const;  // "TMP " key
  std::string DameRutaRes(const std::string& nombre) const;  // "RES " key
  std::string DameRutaLib(const std::string& nombre) const;  // "LIB " key
  std::string DameRutaDat(const std::string& nombre) const;  // "DAT " key
  std::string DameRutaMet(const std::string& nombre) const;  // "MET " key
  // No key fills the auxiliary directory: these paths lie in the program directory.
  std::string DameRutaAuxiliar(const std::string& nombre) const;

  // Installation folder of "Vosk", "Plox", "Brimsel" or "Hovnar" as the registry gave it
  // at creation; empty when unknown.
  std::string DameCarpetaFamilia(const std::string& nombre) const;

 private:
  buscainstalacion::Instalacion instalacion_;
  std::string programa_, tmp_, res_, lib_, dat_, met_, metRelativa_, auxiliar_;
  std::string vosk_, plox_, brimsel_, hovnar_;
  bool hayConfiguracion_ = false;
};

// The run's directories, created on the first call from the folder of the running
// program (or the folder given to PonDirectorioPrograma).
Directorios* DameDirectorios();
void LiberaDirectorios();
// The program directory the next DameDirectorios takes; empty = the executable's folder.
void PonDirectorioPrograma(const std::string& directorio);

}  // namespace motor

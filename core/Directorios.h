#pragma once
// Directories of the installation, read once from "config.ini" beside the program.
// Every path builder gives program directory + the kind's directory + the file name.
// Directory values use "/" (a "\" in config.ini is read as "/") and end with "/".
//
// The same file also names the edition and language codes in force at start
// ("EDICION" and "IDIOMA", defaults 4 and 0); AplicaEdicionIdioma puts them in place.
#include <string>

class Directorios {
 public:
  static Directorios* DameInstancia();
  static void Libera();
  // The folder the next instance takes as program directory (tests, scripts); empty
  // means the folder of the running program.
  static void PonDirectorioPrograma(const std::string& directorio);

  bool HayConfiguracion() const { return hayConfiguracion_; }
  const std::string& DameDirectorioPrograma() const { return dirPrograma_; }

  std::string DameRutaEjecutables(const std::string& fichero) const;
  std::string DameRutaLibreria(const std::string& fichero) const;
  std::string DameRutaMeteo(const std::string& fichero) const;
  std::string DameRutaResultados(const std::string& fichero) const;
  std::string DameRutaTemporal(const std::string& fichero) const;
  std::string DameRutaDatos(const std::string& fichero) const;
  std::string DameRutaImagenes(const std::string& fichero) const;
  std::string DameRutaPlanos(const std::string& fichero) const;
  std::string DameRutaDocumentos(const std::string& fichero) const;
  // Documents folder + "BRIMSEL-GT/" + name when the GT version is installed,
  // otherwise the BRIMSEL folder + name.
  std::string DameRutaBrimselGT(const std::string& fichero) const;
  std::string DameRutaInstalacionBrimsel(const std::string& fichero) const;

  // The directory values held without a path builder.
  const std::string& DameDirectorioPER() const { return per_; }
  const std::string& DameDirectorioFOT() const { return fot_; }
  const std::string& DameDirectorioBIN() const { return bin_; }
  const std::string& DameDirectorioIMT() const { return imt_; }

  // Edition and language codes named by config.ini (4 and 0 when absent or invalid).
  int DameEdicionInicial() const { return edicionInicial_; }
  int DameIdiomaInicial() const { return idiomaInicial_; }
  // Sets Version and Idioma from them; called once at start-up.
  static void AplicaEdicionIdioma();

 private:
  Directorios();
  std::string ruta(const std::string& dir, const std::string& fichero) const;

  bool hayConfiguracion_ = true;
  std::string dirPrograma_;
  std::string per_, met_, tmp_, res_, lib_, exe_, dat_, img_, fot_, doc_, bin_, imt_, pla_;
  std::string dirVosk_, dirTarvo_, dirBrimsel_, dirHovnar_, misDocumentos_;
  bool nuevaVersionBRM_ = false;
  int edicionInicial_ = 4;
  int idiomaInicial_ = 0;
};

#pragma once
// Directories of the installation, read once from its "config.ini" (found as
// platform/Instalacion.h says: beside the program, handed down by the program that
// started this one, or installed). Every path builder gives the kind's folder + the file
// name: the installation's folder + the kind's directory, or, in a shared installation,
// the user's folder for what the programs write. Directory values use "/" (a "\" in
// config.ini is read as "/") and end with "/".
//
// The same file also names the edition and language codes in force at start
// ("EDICION" and "IDIOMA", defaults 4 and 0); AplicaEdicionIdioma puts them in place
// (an edition code that is none leaves 4: the main program refuses it at start).
// In a shared installation the user's own config.ini ($XDG_CONFIG_HOME/brimsel-qyt/)
// stands in front of the installation's, key by key; an edition given on the command
// line ("--edicion N") stands in front of both.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace buscainstalacion {
struct Instalacion;
}

class Directorios {
 public:
  static Directorios* DameInstancia();
  static void Libera();
  // The folder the next instance takes as program directory (tests, scripts); empty
  // means the folder of the running program.
  static void PonDirectorioPrograma(const std::string& directorio);

  bool HayConfiguracion() const { return hayConfiguracion_ && rechazoCasa_.empty(); }
  // Why this user has no home for his files (platform/CarpetasUsuario.h): checked before
  // anything else is read; the programs do not start then. "" when he has one.
  const std::string& DameRechazoCasa() const { return rechazoCasa_; }
  // Why a folder the programs write into (the results, engine inputs, documents and
  // temporary folders, and in a shared installation the user's plans, images, libraries
  // and settings) is not a real folder of the user's: "" when every one is (made when
  // missing).
  std::string RechazoCarpetas() const;
  // The same for a project's own folders in the results, data, temporary and documents
  // folders, of which nothing is made (their writers make them, real, when missing).
  std::string RechazoCarpetasProyecto(const std::string& rutaProyecto) const;
  // An installed (or build-tree) installation, whose folders are not the user's to write:
  // what the programs write goes to the user's folders.
  bool Compartida() const;
  // A path inside such an installation's own folders (its root or its programs), which
  // nothing the user does may write into.
  bool EnInstalacion(const std::string& ruta) const;
  // Every config.ini looked for, when none was found.
  const std::string& DameConfiguracionBuscada() const { return buscado_; }
  const std::string& DameDirectorioPrograma() const { return dirPrograma_; }

  std::string DameRutaEjecutables(const std::string& fichero) const;
  std::string DameRutaLibreria(const std::string& fichero) const;
  std::string DameRutaMeteo(const std::string& fichero) const;
  // Where the program writes a climate it derives (the extreme days): the user's own
  // climates folder in a shared installation, which DameRutaMeteo then reads first.
  std::string DameRutaMeteoPropia(const std::string& fichero) const;
  std::string DameRutaResultados(const std::string& fichero) const;
  // The temporary folder; with a project, that project's own folder in it, so that
  // every scratch file of a run (the check log, the charts, the simulator's log) is the
  // project's and different projects calculate at once.
  std::string DameRutaTemporal(const std::string& fichero) const;
  // The temporary folder every project shares: what belongs to no one project (the
  // comparison of a base project with its capacities).
  std::string DameRutaTemporalComun(const std::string& fichero) const;

  // The project whose results are kept (its file's path; empty or "Defecto": none). A
  // project keeps its results, records and logs in a folder of its own inside the
  // results and the temporary folders, named after its file and its absolute path, so
  // two projects of one name in two folders never read each other's files. Its folder
  // of the results folder is made by what writes into it first; those of the data,
  // temporary and documents folders by their path builders below.
  void PonProyecto(const std::string& rutaProyecto);
  // Another number whenever the folders it answers may have changed: another instance,
  // another project.
  std::uint64_t Version() const { return version_; }
  const std::string& DameProyecto() const { return proyecto_; }
  // "<name>-<16 hex digits of the digest of the absolute path>/", "" for no project.
  static std::string CarpetaProyecto(const std::string& rutaProyecto);
  std::string DameRutaResultadosProyecto(const std::string& fichero) const;
  std::string DameRutaTemporalProyecto(const std::string& fichero) const;
  // The engine's, the generator's and the systems simulator's inputs and outputs, and the
  // reports a calculation writes for itself, lie in the project's own folder of the data,
  // results, temporary and documents folders: projects of one name never share them,
  // wherever the data and cache folders lie.
  std::string DameRutaDatosProyecto(const std::string& fichero) const;
  std::string DameRutaDocumentosProyecto(const std::string& fichero) const;
  // The same for another project's file, its folder made on first use.
  std::string DameRutaDocumentosDe(const std::string& rutaProyecto, const std::string& fichero) const;
  // What a child of the calculation is given in its environment so that its data,
  // results and temporary folders are the project's (empty for no project).
  std::vector<std::string> DameEntornoProyecto() const;
  // The same for another project's file (the averaging program's list).
  std::string DameRutaResultadosDe(const std::string& rutaProyecto, const std::string& fichero) const;
  std::string DameRutaTemporalDe(const std::string& rutaProyecto, const std::string& fichero) const;
  std::string DameRutaDatos(const std::string& fichero) const;
  std::string DameRutaImagenes(const std::string& fichero) const;
  std::string DameRutaPlanos(const std::string& fichero) const;
  std::string DameRutaDocumentos(const std::string& fichero) const;
  // Where the user's own libraries are saved: the library folder, or in a shared
  // installation the user's copy of it.
  std::string DameCarpetaLibreriaUsuario() const;
  // Documents folder + "BRIMSEL-GT/" + name when the GT version is installed,
  // otherwise the BRIMSEL folder + name.
  std::string DameRutaBrimselGT(const std::string& fichero) const;
  std::string DameRutaInstalacionBrimsel(const std::string& fichero) const;

  // The directory values held without a path builder.
  const std::string& DameDirectorioPER() const { return per_; }
  const std::string& DameDirectorioFOT() const { return fot_; }
  const std::string& DameDirectorioBIN() const { return bin_; }
  const std::string& DameDirectorioIMT() const { return imt_; }

  // A value of the configuration without its quotes, as written (Windows-1252): the
  // user's config.ini first, then the installation's. False when neither holds the key.
  bool LeeAjuste(const std::string& clave, std::string& valor) const;
  // The user's config.ini read in front of the installation's; empty when none applies.
  const std::string& DameConfiguracionUsuario() const { return configUsuario_; }

  // Edition code asked for at start (4 when none is), as it was asked for even when it is
  // no edition, and the config.ini that asked for it (empty: the command line or none).
  // The language code of config.ini (0 when absent or invalid).
  int DameEdicionInicial() const { return edicionInicial_; }
  // The code EDICION asks for when it is no number (DameEdicionInicial is then
  // kEdicionIlegible, no edition); "" otherwise.
  static constexpr int kEdicionIlegible = 1000;
  const std::string& DameEdicionEscrita() const { return edicionEscrita_; }
  const std::string& DameOrigenEdicion() const { return origenEdicion_; }
  int DameIdiomaInicial() const { return idiomaInicial_; }
  // Sets Version and Idioma from them; called once at start-up.
  static void AplicaEdicionIdioma();

 private:
  Directorios();
  ~Directorios();
  std::string ruta(const char* clave, const std::string& dir, const std::string& fichero) const;
  std::string creadaProyecto(const char* clave, const std::string& dir, const std::string& fichero) const;
  static std::uint64_t nuevaVersion();

  std::unique_ptr<buscainstalacion::Instalacion> instalacion_;
  std::string buscado_;
  std::string rechazoCasa_;
  std::string configUsuario_;
  std::string proyecto_;
  std::string carpetaProyecto_;  // CarpetaProyecto(proyecto_), found once
  std::uint64_t version_;

  bool hayConfiguracion_ = true;
  std::string dirPrograma_;
  std::string per_, met_, tmp_, res_, lib_, exe_, dat_, img_, fot_, doc_, bin_, imt_, pla_;
  std::string dirVosk_, dirTarvo_, dirBrimsel_, dirHovnar_, misDocumentos_;
  bool nuevaVersionBRM_ = false;
  int edicionInicial_ = 4;
  std::string origenEdicion_, edicionEscrita_;
  int idiomaInicial_ = 0;
};

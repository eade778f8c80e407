#pragma once
// Where a program of the suite finds its installation (the folder of config.ini and the
// read-only data) and where it keeps what it writes.
//
// Looked for in this order:
//  1. config.ini in the program's own folder (the executable's, or the working folder
//     for the generator): a scratch installation, which also holds what is written;
//  2. the installation of the program that started this one (it hands it down in the
//     environment), so that every program of a run agrees;
//  3. PREFIX/share/brimsel-qyt/config.ini for a program in PREFIX/bin (installed), or
//     the prefix named by "arbol-compilacion.ini" beside a program of the build tree.
// An installation found by 3 is shared: results, temporary files, documents, engine
// inputs, plans and the user's libraries go to the user's folders under the XDG base-directory
// rules, made on first use, and the programs are those of PREFIX/bin.
#include <string>

namespace buscainstalacion {

// The suite's folder under share/ and under the user's XDG folders.
extern const char* const kNombre;

struct Instalacion {
  std::string raiz;       // folder of config.ini, ending with "/"; empty when not found
  std::string programas;  // the suite's programs of a shared installation ("/"-ended)
  std::string usuario;    // the user's data folder of a shared installation ("/"-ended)
  std::string cache;      // the user's temporary folder of a shared installation
  std::string buscado;    // every config.ini looked for, for the message when not found
  bool propia = false;    // found in the program's own folder
  // The project folder ("<name>-<digest>/") a calculation handed down to this program:
  // its data, results and temporary folders are that project's own; empty for none.
  std::string proyecto;

  bool Encontrada() const { return !raiz.empty(); }
  bool Compartida() const { return !usuario.empty(); }
  // The full folder of one config.ini key ("EXE", "RES", "TMP", ...; trailing blanks
  // ignored) whose value (already with "/") is relativo. A folder of the user's is made
  // when missing.
  std::string Carpeta(const std::string& clave, const std::string& relativo) const;
  // Why the folder Carpeta gives for that key, or with extra ("<name>-<digest>/") the
  // project's own folder in it, cannot be written into (made when missing through real
  // folders of the user's, see CarpetasUsuario.h); "" when it can, and for a folder the
  // user only reads.
  // With crea false nothing is made (what is missing is no fault).
  std::string Prepara(const std::string& clave, const std::string& relativo, const std::string& extra = {},
                      bool crea = true) const;
  // The user's own copy of the library folder (shared installations only), made when
  // missing; empty otherwise.
  std::string LibreriaUsuario(const std::string& relativo) const;
  std::string PreparaLibreriaUsuario(const std::string& relativo) const;
  // A file of an installed folder (library, climates) as this user reads it: in a shared
  // installation, whose folders are read-only, the user's own copy stands in front of
  // the installed file.
  std::string Lee(const std::string& clave, const std::string& relativo, const std::string& fichero) const;
  // Where this user writes such a file: the user's copy in a shared installation.
  std::string Escribe(const std::string& clave, const std::string& relativo, const std::string& fichero) const;
  // The user's own config.ini of a shared installation, whose keys stand in front of the
  // installation's one by one (the installed file is not the user's to write); empty for
  // a scratch installation, whose config.ini is its user's own.
  std::string ConfiguracionUsuario() const;

 private:
  // A folder as a root the user trusts (his XDG home, a scratch installation's folder)
  // and the steps below it, walked as real folders; base "" for a folder only read.
  // hace: made on first use.
  struct Lugar {
    std::string base, resto;
    bool hace = true;
  };
  Lugar Ubica(const std::string& clave, const std::string& relativo, const std::string& extra = {}) const;
};

// local: the folder where the program's own config.ini would lie. soloLocal: a folder
// given on purpose (tests, scripts) is the only place looked at.
Instalacion Busca(const std::string& local, bool soloLocal = false);

// The environment entry ("NAME=value") that hands a project's own folder down to a
// child of its calculation; empty when carpeta is no single folder name.
std::string EntornoProyecto(const std::string& carpeta);

// Hands the installation down to the programs this process starts.
void Transmite(const Instalacion& i);

// The folder of the running program, ending with "/".
std::string CarpetaEjecutable();

// The user's home: HOME when absolute, the account's when HOME is unset, "" otherwise.
std::string CarpetaPersonal();
// The user's XDG folders (XDG_DATA_HOME, XDG_CACHE_HOME, XDG_CONFIG_HOME and their
// defaults under HOME), ending with "/"; "" with no home.
std::string CarpetaDatosUsuario();
std::string CarpetaCacheUsuario();
std::string CarpetaConfiguracionUsuario();
// Where a user keeps his own config.ini: $XDG_CONFIG_HOME/brimsel-qyt/config.ini.
std::string FicheroConfiguracionUsuario();
// The user's documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs in the configuration
// folder, or ~/Documents.
std::string CarpetaDocumentosUsuario();

}  // namespace buscainstalacion

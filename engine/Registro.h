#pragma once
// The engine's reader of the installation folders of the programs of the family: the
// "App" value of the subkeys Tarvo, Vosk, Brimsel and Hovnar of the maker's key under
// the local machine's "SOFTWARE" key. The registry is the INI stand-in of platform/
// (FicheroIni::rutaRegistro(), key paths as sections). It is read only; a missing file,
// key or value leaves that folder empty.
#include <string>

namespace motor {

class Registro {
 public:
  struct Programa {
    std::string carpeta;
    bool leido = false;
  };

  // Created and filled (LeeRegistro) on first use.
  static Registro* DameInstancia();
  static void Libera();

  // "Plox" the Tarvo folder, "Vosk", "Brimsel", "Hovnar" their folders, "Path actual"
  // an empty text; any other name (compared exactly) leaves valor unchanged.
  void DameValor(const std::string& nombre, std::string* valor) const;

  void LeeRegistro();
  void LeeRegistro(const std::string& rutaIni);

  Programa tarvo, vosk, brimsel, hovnar;
};

}  // namespace motor

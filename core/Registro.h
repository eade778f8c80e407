#pragma once
// The few values the program takes from the system registry: the user's documents
// folder and the installation folders of the programs of its family. The registry is
// the INI file FicheroIni::rutaRegistro(), with the registry's key paths as sections
// (e.g. [HKEY_LOCAL_MACHINE\SOFTWARE\Quenvar\TARVO], value App). The first start makes
// it with the user's documents folder; a name it does not hold is an empty folder and a
// false flag. Folders use "/" and end with one.
#include <string>

class Registro {
 public:
  static Registro* DameInstancia();
  static void Libera();

  // Folder of "PLOX" (the TARVO folder), "VOSK", "BRIMSEL", "Hovnar" or "MisDocumentos";
  // any other name leaves 'valor' as it was.
  void DameValor(const std::string& nombre, std::string& valor) const;
  // Installed flag of "PLOX", "VOSK", "BRIMSEL", "Hovnar", or "NuevaVersionBRM";
  // any other name leaves 'indicador' as it was.
  void DameIndicador(const std::string& nombre, bool& indicador) const;

  // Reads the registry stand-in at the given path (the constructor reads the default one).
  void Lee(const std::string& rutaIni);

 private:
  Registro();

  std::string misDocumentos_;
  bool tarvo_ = false, vosk_ = false, brimsel_ = false, hovnar_ = false, nuevaVersionBRM_ = false;
  std::string dirTarvo_, dirVosk_, dirBrimsel_, dirHovnar_;
};

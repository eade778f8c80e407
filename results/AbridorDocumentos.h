#pragma once
// Opens a written file in the desktop's own program for it (the text exports of the
// results). The default starts "xdg-open" from the PATH with the file as its only
// argument, through the process layer: no shell, nothing waited for. Tests install
// their own.
#include <string>

class AbridorDocumentos {
 public:
  virtual ~AbridorDocumentos() = default;
  // False when nothing could be started.
  virtual bool Abre(const std::string& ruta) = 0;

  // The one in force; the desktop opener until another is installed.
  static AbridorDocumentos& Actual();
  // Installs one (not owned); nullptr restores the desktop opener.
  static void Instala(AbridorDocumentos* abridor);
};

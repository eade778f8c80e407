#pragma once
// Opens a written text file in the desktop's editor (the text exports of the results).
// The default goes through ShellAbre with "notepad.exe": the file is handed to the
// desktop's opener as one argument, no shell, nothing waited for. Tests install their
// own.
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

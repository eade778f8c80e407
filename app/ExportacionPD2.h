#pragma once
// The export for the outside certification program written from what a calculation works
// on (SesionProyecto), with no window: a project folder holding the project file
// <name>.PD2 and the building file <name>.INP in that program's input language.
#include <iosfwd>
#include <string>

class SesionProyecto;

class ExportacionPD2 {
 public:
  explicit ExportacionPD2(SesionProyecto& sesion);

  // The folder chosen (its last component the name, trailing separators aside) made, with
  // <name>.PD2 (the library's template "PD2.PD2" after the project line) and <name>.INP.
  // False after a message when a file cannot be made; without the template the project
  // file is left there empty and no building file is written.
  bool Escribe(std::string elegido);
  // The building file of the export (the .INP text, line ends as "\n").
  void EscribeINP(std::ostream& salida);

 private:
  SesionProyecto& s_;
};

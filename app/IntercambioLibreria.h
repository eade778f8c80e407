#pragma once
// The library exchange with the library manager over what a calculation works on
// (SesionProyecto), with no window: the project's library written into a file of the
// temporary folder, and the file the manager leaves read back.
#include <string>

class SesionProyecto;

class IntercambioLibreria {
 public:
  explicit IntercambioLibreria(SesionProyecto& sesion);

  // The running edition's library (the construction database, or the additional
  // capacities' manager) as the temporary folder's file nombre. False after a message
  // when it cannot be written.
  bool Escribe(const std::string& nombre);
  // That file read back into the library; a change saved in the manager marks the project
  // modified. False, with the library untouched, when the file cannot be read or does not
  // hold a whole library.
  bool Recarga(const std::string& nombre);

 private:
  SesionProyecto& s_;
};

#pragma once
// The code of a report: the code form of the MD5 of the report file's bytes, kept in a
// code file of exactly 32 characters with no line end.
#include <string>

#include "core/CodigoIntegridad.h"

class inspectorPDF : public inspector {
 public:
  inspectorPDF() = default;

  // Sets nombreFichero, md5Fichero and codigo. Throws std::runtime_error naming the
  // report when it cannot be read.
  void CalculaCodigo(const std::string& rutaInforme);
  // Writes codigo into the code file (replacing it whole). False when there is no code
  // or the file cannot be written.
  bool EscribeCodigo(const std::string& rutaCodigo) const;

  std::string nombreFichero;
  std::string md5Fichero;
  std::string codigo;
};

#pragma once
// The code that ties an engine results file to the description it was computed from:
// a side file beside the results (same stem, extension ".cl", results directory) with
// 32 characters of code and the 32-digit digest of the description's data section, raw
// bytes, no separator and no line end.
#include <string>

#include "core/CodigoIntegridad.h"

class inspectorResultados : public inspector {
 public:
  inspectorResultados() = default;

  // The code of the results file 'nombre'.res with the digest of the description's data
  // section (read afresh when conDescripcion, else the one stored in the side file). A
  // results file that cannot be read leaves codigoCalculado empty: nothing to write and
  // nothing that verifies.
  void CalculaCodigo(const std::string& nombre, const std::string& rutaDescripcion, bool conDescripcion);
  // Writes codigoCalculado and md5Descripcion into the side file (whole or not at all).
  // False when there is no code or the file cannot be written.
  bool EscribeCodigo();
  // Reads the side file into codigoGuardado (characters 1 to 32) and
  // md5DescripcionGuardado (33 to 64), shorter when the file is. False, both empty,
  // when it cannot be read.
  bool LeeCodigo();
  // True when codigoGuardado is not empty and equals codigoCalculado.
  bool ComparaCodigo() const;

  // The results file and the side file of a results name, in the results directory.
  static std::string RutaResultados(const std::string& nombre);
  static std::string RutaCodigo(const std::string& nombre);

  std::string nombre;
  std::string md5Resultados;
  std::string md5Descripcion;
  std::string codigoCalculado;
  std::string codigoGuardado;
  std::string md5DescripcionGuardado;
};

#pragma once
// The stamp of a building description: a last line "$CODE = " with the code of the
// description's data section, the text from the banner "$          Datos Generales" up to
// the banner "$      Fin del Fichero de Datos". The heading before and the closing lines
// after lie outside, so they may change without breaking the stamp.
#include <string>

#include "core/CodigoIntegridad.h"

class inspectorCTE : public inspector {
 public:
  inspectorCTE() = default;

  // The code of the file's data section, kept in codigo (and its digest in md5Datos).
  void CalculaCodigoDescripcion(const std::string& ruta);
  // Appends a line end (CR LF, as the files are written), "$CODE = " and codigo, with no
  // line end after it, to nombreFichero. False, and nothing written, when the file cannot
  // be opened for appending; false when writing fails.
  bool EscribeCodigoDescripcion();
  // codigo becomes the 32 characters after the first "$CODE = " of nombreFichero (fewer
  // when the text ends sooner; empty without one). False when the file cannot be read.
  bool LeeCodigoDescripcion();
  // True when the stored code equals the code computed afresh from the data section. A file
  // whose data section cannot be cut (no end banner, or the end before the start) never
  // verifies: its stamp would cover nothing.
  bool CompruebaCodigoDescripcion();

  // The code of a description text held in memory (the same reading, cut and digest),
  // so a writer can put the stamp into the file it writes whole.
  std::string CodigoDeTexto(const std::string& bytesFichero) const;

  static constexpr const char* kMarca = "$CODE = ";

  std::string nombreFichero;
  std::string md5Datos;
  std::string codigo;
};

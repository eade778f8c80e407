#pragma once
// The stamp of a building description: a last line "$CODE = " with the code of the
// description's data part, the text from the banner "$          Datos Generales" up to
// the banner "$      Fin del Fichero de Datos". The heading before and the closing lines
// after lie outside, so the CAMBIO lines may change without breaking the stamp.
#include <string>

#include "core/inspector.h"

class inspectorCTE : public inspector {
 public:
  inspectorCTE() = default;

  // The code of the file's data part, kept in codigo (and its digest in md5Datos).
  void CalculaCodigoDescripcion(const std::string& ruta);
  // Appends "\n$CODE = " and codigo (no line end after it) to nombreFichero, the line end
  // written as on disk (CR LF). False when the file cannot be opened or written.
  bool EscribeCodigoDescripcion();
  // The 32 characters after the first "$CODE = " of nombreFichero (empty without one).
  // False when the file cannot be read.
  bool LeeCodigoDescripcion();
  // True when the stored code equals the code computed afresh from the data part.
  bool CompruebaCodigoDescripcion();

  // The code of a description text held in memory (the same cut and digest), so a writer
  // can put the stamp into the file it writes whole.
  std::string CodigoDeTexto(const std::string& textoFichero) const;

  std::string nombreFichero;
  std::string md5Datos;
  std::string codigo;
};

#pragma once
// The surface the demand reports paint a space's plan picture on: the space with its
// floor, the space filled in red, saved as a JPEG file for the report to place.
#include <string>

class ObjetoBase;

class ImagenParaPDF {
 public:
  // The picture of a model space (an Espacio on a floor with an outline), as big as its
  // floor's drawing, written to ruta through a temporary file in the same folder and a
  // rename, so a link planted under that name is replaced, never followed. False when
  // there is nothing to paint or the file could not be written; ruta is then untouched.
  static bool GuardaEspacio(ObjetoBase& espacio, const std::string& ruta);
};

#pragma once
// Short reads of one property of a model object; a missing object reads as the default.
#include <string>

#include "core/ObjetoBase.h"

inline float realDe(ObjetoBase* o, const std::string& clave, float porDefecto = 0.0f) {
  float v = porDefecto;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

inline std::string textoDe(ObjetoBase* o, const std::string& clave) {
  std::string v;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

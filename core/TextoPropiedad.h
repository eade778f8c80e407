#pragma once
// One text property of an object the caller may not have (no building yet, no results).
#include <string>

#include "core/ObjetoBase.h"

// The property's text; empty when there is no object or it has no such property.
inline std::string TextoPropiedad(ObjetoBase* objeto, const std::string& propiedad) {
  std::string valor;
  if (objeto) objeto->DamePropiedad(propiedad, valor);
  return valor;
}

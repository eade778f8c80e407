#pragma once
// A ray cast against polygons and enclosures. It holds its origin and direction by
// value, so a ray made to point at a caller's point never frees what it does not own.
#include "engine/Punto.h"

namespace motor {

struct Rayo {
  int valido = 0;      // 1 once origin and direction are set by the ray tracer
  Punto origen;        // global frame
  Punto direccion;     // global frame; unit length where the makers normalise it
};

}  // namespace motor

#pragma once
#include "model/Punto3D.h"

// A half-line: where it starts and where it travels.
struct Rayo {
  Punto3D origen;
  Punto3D direccion;
};

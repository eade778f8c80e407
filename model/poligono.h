#pragma once
// A node of a 3D scene's node list: the element it draws (kind code and names), the
// element's vertices in model coordinates (metres) and, for a window node, its 16
// geometry values and its normal. The 3D editor's nodes add their actor; the window
// solar view keeps a list of its own.
#include <array>
#include <string>
#include <vector>

#include "model/Punto3D.h"

class ObjetoBase;

struct poligono {
  virtual ~poligono() = default;

  int tipo = 0;  // element kind code: 4 window, 7 shade, 64 building shade, ...
  int codigo = 0;
  ObjetoBase* elemento = nullptr;  // not owned
  std::string planta, espacio, nombre;
  std::vector<Punto3D> puntos;
  std::vector<float> geometria;
  std::array<float, 3> vector{};
};

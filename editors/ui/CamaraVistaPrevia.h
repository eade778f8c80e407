#pragma once
// Where the exterior-wall preview looks from: from in front of the wall's centre, along
// its normal, at the distance that shows the whole wall, then a little closer.
#include <vector>

class vtkRenderer;

namespace vistaprevia {

struct Punto {
  double x = 0.0, y = 0.0, z = 0.0;
};

// The renderer's active camera placed for a wall of these vertices. 'normalEscena' is the
// normal of the wall's polygon as the scene draws it (null when the scene has none: the
// cross product of the first two edges stands for it). False, with the camera left as
// it was, when an edge from the first vertex has no length.
bool ColocaCamara(vtkRenderer* renderer, const std::vector<Punto>& vertices, const Punto* normalEscena);

// The polygon's normal by Newell's sum, not normalised (zero for a degenerate one).
Punto NormalPoligono(const std::vector<Punto>& vertices);

}  // namespace vistaprevia

#pragma once
// A closed contour of vertices: the last vertex joins back to the first and no vertex
// repeats. Slots start empty; the builder stores the vertices one by one.
#include <optional>
#include <vector>

#include "engine/Punto.h"

namespace motor {

class PLinea {
 public:
  explicit PLinea(int n);

  int NumeroVertices() const { return static_cast<int>(vertices.size()); }
  // Null when the slot is still empty or the index lies outside the contour.
  const Punto* DameVertice(int i) const;
  void PonVertice(int i, const Punto& p);

  // Whether p lies inside the contour, on an edge or on a vertex (winding angle about
  // the given normal).
  bool Contiene(const Punto& p, const Punto& normal) const;
  // Signed fan area about the first vertex, each triangle signed by the normal.
  float AreaProyectada(const Punto& normal) const;
  // Length of the closed contour.
  float Longitud() const;

 private:
  const Punto& vertice(int i) const;  // ends the run when the slot is empty
  std::vector<std::optional<Punto>> vertices;
};

}  // namespace motor

#pragma once
#include <memory>
#include <vector>

#include "model/Punto3D.h"

// One closed contour of 3D points. Vertex order is the outline's order; the
// closing side runs from the last vertex back to the first. A vertex slot may
// be empty until the builder fills it; the point tests answer 0 then.
class PLinea {
 public:
  explicit PLinea(int n);
  ~PLinea();
  PLinea(const PLinea&) = delete;
  PLinea& operator=(const PLinea&) = delete;

  int DameNumeroVertices() const { return static_cast<int>(vertices_.size()); }
  // Null for an empty slot or an index outside the contour.
  const Punto3D* DameVertice(int i) const;
  // Fills slot i (indexes outside the contour are ignored).
  void PonVertice(int i, const Punto3D& p);
  void PonVertice(int i, float x, float y, float z) { PonVertice(i, Punto3D{x, y, z}); }
  void QuitaVertice(int i);

  // Each coordinate differs by less than 1e-10.
  static bool PuntosIguales(const Punto3D& p, const Punto3D& q);

  // Location codes: 0 outside, 1 inside, 2 on a vertex, 3 on a side.
  int LocalizaPunto(const Punto3D& p, const Punto3D& normal) const;
  // As LocalizaPunto; on 3 also the side (from vertex i to vertex i + 1).
  int LocalizaPuntoConLado(const Punto3D& p, const Punto3D& normal, int& lado) const;
  // 0, 1 or 2: no on-side test.
  int LocalizaPuntoSinLado(const Punto3D& p, const Punto3D& normal) const;
  // LocalizaPunto, then the side is looked for in a band around each side.
  int BuscaLado(const Punto3D& p, const Punto3D& normal, int& lado) const;

  // True when two sides that share no vertex cross or overlap in plan.
  bool SeAutoIntersecta() const;

  // Line through two plan points with x1 != x2: y = m x + b.
  static void Recta(float x1, float y1, float x2, float y2, float& m, float& b);

  // Fan area from the first vertex, each triangle signed against the normal.
  double DameArea(const Punto3D& normal) const;

 private:
  int Localiza(const Punto3D& p, const Punto3D& normal, bool conLado, int* lado) const;
  bool Completa() const;

  std::vector<std::unique_ptr<Punto3D>> vertices_;
};

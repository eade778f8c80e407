#pragma once
#include <optional>

#include "model/Punto3D.h"
#include "model/Rayo.h"

// What every planar surface of the geometry answers: its frame, area, ray hits
// and a sample grid over it.
class Superficie {
 public:
  virtual ~Superficie() = default;

  // 1 with the hit point when the ray meets the surface inside its outline, else 0.
  virtual int IntersecaRayoDentro(const Rayo& rayo, Punto3D& punto, float& t) const = 0;
  // 1 when the frame could be computed.
  virtual int Calcula() = 0;
  // A vector given in the surface frame (U, V, N), turned into global axes.
  virtual Punto3D AGlobal(const Punto3D& v) const = 0;
  virtual Punto3D DameNormal() const = 0;
  virtual void DimensionaMalla(double densidad, int& nU, int& nV) const = 0;
  virtual std::optional<Punto3D> DamePuntoMalla(int i, int nV, int j, int nU) const = 0;
  virtual double DameArea() const = 0;
  virtual Punto3D DameCentro() const = 0;
};

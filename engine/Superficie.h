#pragma once
// The surface interface that enclosures cast rays against. The base answers "nothing":
// no hit, no frame, no grid; every surface class must give its own area.
#include <optional>

#include "engine/Punto.h"

namespace motor {

class PLinea;
struct Rayo;

class Superficie {
 public:
  virtual ~Superficie();

  // Nearest crossing of the ray: hit point and distance along the ray.
  virtual bool Intersecta(const Rayo& rayo, Punto& punto, float& distancia) const;
  // Builds the frame and validates the outline.
  virtual bool Prepara();
  // Local direction (x along the first edge, z along the normal) to the global frame.
  virtual void AGlobales(Punto& global, const Punto& local) const;
  virtual void DameNormal(Punto& normal) const;
  virtual std::optional<Punto> AGlobalesNueva(const Punto& local) const;
  virtual std::optional<Punto> DameNormalNueva() const;
  virtual std::optional<Punto> PuntoMallaNuevo(int i, int ni, int j, int nj) const;
  virtual void DivideMalla(float celdas, int& nu, int& nv) const;
  // Grid point (i, j) of an ni × nj grid; true when it lies on the surface.
  virtual bool PuntoMalla(Punto& punto, int i, int ni, int j, int nj) const;
  virtual float Area() const = 0;
  virtual void Centro(Punto& centro) const;
  virtual const PLinea* DameContorno(int k) const;
};

}  // namespace motor

#pragma once
// One four-cornered polygon of the window view's shading computation: a glass, a
// protection, a reveal or a projected shadow, held as a one-contour area with its frame.
#include "model/PLinea.h"
#include "model/PoliArea.h"

class PoligonoSombra {
 public:
  PoligonoSombra();
  PoligonoSombra(const PoligonoSombra&) = delete;
  PoligonoSombra& operator=(const PoligonoSombra&) = delete;

  // Four corners (12 floats) from valores[indice]; the area is recomputed. Returns
  // indice + 12.
  int Asigna(const float* valores, int indice);
  // As Asigna, each corner's second coordinate lowered by 0.0001 (a caster lying on a
  // plane moves just in front of it).
  int AsignaDesplazado(const float* valores, int indice);

  const PoliArea& DameArea() const { return area; }
  const Punto3D& DameVertice(int i) const { return *contorno.DameVertice(i); }
  bool Creado() const { return creado != 0; }

 private:
  int asigna(const float* valores, int indice, float bajada);

  PoliArea area{1};
  PLinea contorno{4};
  int creado = 0;
};

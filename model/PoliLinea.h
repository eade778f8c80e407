#pragma once
// An auxiliary polyline of the editors: the points the user placed, in order, in the plan
// coordinates of the 3D scene, how each end was placed, and whether the user is still
// adding points. The 3D view's cutting tool hands a finished one to Espacio::Divide.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "model/Punto3D.h"

class Espacio;

class PoliLinea : public Contenedor {
 public:
  static constexpr std::uint8_t kTipo = 37;

  explicit PoliLinea(std::string nombre);

  // Registers the polyline's creator with the child factory (done at start-up).
  static void Registra();

  // The first space of the floor, in its order, whose outline strictly holds the midpoint
  // of the first segment; null with fewer than two points or when none holds it.
  Espacio* BuscaEspacioContenedor(ObjetoBase* planta) const;
  // The crossing of the straight line through the last segment (points n-2 and n-1) with
  // the straight line through p and q; false when they are parallel (slopes within 1e-6)
  // or both vertical.
  bool IntersecaSegmentos(const Punto3D& p, const Punto3D& q, Punto3D& x) const;
  // The vertex within the selection radius of (x, y) in plan: the first point, the
  // second, then the others in order; null when none.
  const Punto3D* BuscaVerticeCercano(float x, float y) const;

  std::vector<Punto3D> puntos;
  // Below 1: the end was placed freely; above: snapped onto the geometry.
  int estadoInicio = 0;
  int estadoFin = 0;
  bool enCurso = false;  // the user is still adding points
};

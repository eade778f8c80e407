#pragma once
// A remote obstacle of the site, such as a neighbouring building: a rectangle given as a
// shading obstacle's, or a plane polygon of 3D vertices. Which one is told by the state
// word of the origin's x: default means polygon (so a new obstacle is a polygon without
// vertices); read, typed or rejected means rectangle. The catalogue bdBuildingShades
// holds every one.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "model/Punto3D.h"
#include "model/Sombra.h"

class BuildingShade : public Sombra {
 public:
  static constexpr std::uint8_t kTipoRemota = 64;

  explicit BuildingShade(std::string nombre);

  static void Registra();

  void LeeBDL(LeerBDL& lector) override;
  // Nothing for an obstacle without height or width whose outline has no area.
  void EscribeBDL(std::ostream& salida) override;
  // The FIXED-SHADE block of a rectangle; nothing for a polygon, which the export leaves out.
  void EscribePD2(std::ostream& salida) override;

  // True for a polygon.
  bool EsPorDefecto() const;
  // A rectangle's corners and its place in the 3D scene; nothing for a polygon.
  void CalculaRectangulo();
  // The outline from the points; fewer than three are refused with a message.
  void CalculaPoligono(const Punto3D* puntos, int n);
  // The outline copied from a vertex list (the 3D editor makes one from a wall's).
  void ActualizaEscena(const Coordenadas& puntos);

 protected:
  void TrasActualiza() override { CalculaRectangulo(); }

 private:
  void EscenaPoligono();
};

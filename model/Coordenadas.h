#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Punto3D.h"

class AreaBooleana;
class MapaBits;

// The 3D vertex list of a geometric element: area, normal and orientation,
// plan point queries, the integer copy for the polygon Boolean kit and a
// filled drawing on a bitmap.
class Coordenadas {
 public:
  Coordenadas();
  ~Coordenadas();
  Coordenadas(const Coordenadas&) = delete;
  Coordenadas& operator=(const Coordenadas&) = delete;

  // Storage. New points are (0, 0, 0) until assigned; indexes outside the list
  // are ignored by the setter and read as 0 by the getters.
  void DimensionaPuntos(int n);
  void AsignaPunto(int i, float x, float y, float z);
  void DamePunto(int i, float& x, float& y, float& z) const;
  float DameX(int i) const;
  float DameY(int i) const;
  float DameZ(int i) const;
  int DameNumeroPuntos() const { return static_cast<int>(puntos_.size()); }
  const std::vector<Punto3D>& DamePuntos() const { return puntos_; }

  // Geometry. The area also replaces the stored normal; with fewer than three
  // points it is 0 and there is no normal.
  double DameArea();
  // The stored unit normal about which the outline runs counter-clockwise;
  // null when the list has fewer than three points.
  const Punto3D* CalculaNormal();
  // "Horizontal" or the azimuth of the stored normal in degrees ("0.0");
  // empty when no normal has been computed or the points are exactly collinear.
  std::string DameOrientacion() const;
  // Mean z of the points; 0 for an empty list.
  float DameZMedia() const;
  // Reverses the order of the points, keeping the first one first.
  void InvierteSentido();
  // Same count and every point within 0.001 of the other list's point of the same index.
  bool Iguales(const Coordenadas& otra) const;

  // Plan queries (x and y only).
  // The first point within the selection radius of (x, y), with its index; null and -1 when none.
  const Punto3D* BuscaVerticeCercano(float x, float y, int& indice) const;
  const Punto3D* BuscaPuntoCercano(float x, float y) const;
  // 0 outside, 1 inside, 2 on a vertex, 3 on a side (lado set only then).
  int LocalizaPunto(float x, float y, int& lado) const;
  // 1 inside or on the outline, 0 otherwise.
  int ContienePunto(float x, float y) const;
  // The location code with the band side search.
  int PuntoSobreLado(float x, float y) const;

  // Boolean copy at the current grid scale.
  void PreparaPoligonoBooleano();
  const AreaBooleana* DamePoligonoBooleano() const { return areaBooleana_.get(); }
  const std::vector<int32_t>& DameCopiaRejilla() const { return rejilla_; }
  // This list's area intersected with the other's; null when they do not
  // overlap, when either has not been prepared, or when the kit refuses them.
  std::unique_ptr<AreaBooleana> Interseccion(const Coordenadas& otra) const;

  // Fills the outline on the bitmap; x0, y0 and escala are in decimetres, as
  // the floor's drawing gives them.
  void DibujaEnMapaBits(MapaBits& mapa, uint32_t color, double x0, double y0, double escala) const;

 private:
  std::vector<Punto3D> puntos_;
  std::unique_ptr<Punto3D> normal_;
  std::unique_ptr<AreaBooleana> areaBooleana_;
  std::vector<int32_t> rejilla_;
};

#pragma once
// The 3D vertex list of a floor, space, wall, window or shade of the manager's model,
// with the unit normal its area computation leaves behind.
#include <array>
#include <string>
#include <vector>

namespace kalp {

class Coordenadas {
 public:
  Coordenadas() = default;

  // n points, (0, 0, 0) until assigned; the normal is kept.
  void DimensionaPuntos(int n);
  // The index is the caller's to keep within 0 .. count - 1.
  void AsignaPunto(int i, float x, float y, float z);
  float DameX(int i) const { return puntos_[static_cast<size_t>(i)][0]; }
  float DameY(int i) const { return puntos_[static_cast<size_t>(i)][1]; }
  float DameZ(int i) const { return puntos_[static_cast<size_t>(i)][2]; }
  void DamePunto(int i, float& x, float& y, float& z) const;
  int DameNumeroPuntos() const { return static_cast<int>(puntos_.size()); }

  // Area of the planar polygon through the points; stores its unit normal. 0, and
  // the normal kept, when the points make no plane.
  float DameArea();
  // "Horizontal" or the azimuth of the stored normal, "0.0" style (after DameArea).
  std::string DameOrientacion() const;

  const std::array<float, 3>& DameNormal() const { return normal_; }
  void PonNormal(float x, float y, float z) { normal_ = {x, y, z}; }

 private:
  std::vector<std::array<float, 3>> puntos_;
  std::array<float, 3> normal_{0.0f, 0.0f, 0.0f};
};

}  // namespace kalp

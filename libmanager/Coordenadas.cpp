/*
 * Keeps the outline of a building element as 3D points and works out its area and the compass
 * direction it faces. The two results are linked through a stored normal: the area computation
 * writes it and the orientation reads it, so DameArea or PonNormal has to run before an azimuth
 * means anything.
 */
#include "libmanager/Coordenadas.h"

#include <cmath>

#include "core/ConfiguracionRegional.h"
#include "model/PLinea.h"
#include "model/PoliArea.h"

namespace kalp {

void Coordenadas::DimensionaPuntos(int n) {
  puntos_.assign(static_cast<size_t>(n > 0 ? n : 0), {0.0f, 0.0f, 0.0f});
}

void Coordenadas::AsignaPunto(int i, float x, float y, float z) { puntos_[static_cast<size_t>(i)] = {x, y, z}; }

void Coordenadas::DamePunto(int i, float& x, float& y, float& z) const {
  const auto& p = puntos_[static_cast<size_t>(i)];
  x = p[0];
  y = p[1];
  z = p[2];
}

float Coordenadas::DameArea() {
  const int n = DameNumeroPuntos();
  if (n < 3) return 0.0f;
  PLinea contorno(n);
  for (int i = 0; i < n; ++i) contorno.PonVertice(i, puntos_[i][0], puntos_[i][1], puntos_[i][2]);
  PoliArea area(1);
  area.PonContorno(0, &contorno);
  // A first side collinear with the last vertex need not mean a degenerate outline.
  if (area.Calcula() == 0 && area.CalculaBuscandoVertice() == 0) return 0.0f;
  const Punto3D nrm = area.DameNormal();
  normal_ = {static_cast<float>(nrm.x), static_cast<float>(nrm.y), static_cast<float>(nrm.z)};
  return static_cast<float>(std::fabs(area.DameArea()));
}

// The azimuth runs from +Y towards +X: the arc cosine of ny gives 0 to 180, and a negative nx
// mirrors it into the other half. A normal of (-1, 0, 0) gives 90, then 270, hence "270.0".
std::string Coordenadas::DameOrientacion() const {
  const float nx = normal_[0], ny = normal_[1], nz = normal_[2];
  if (std::fabs(1.0 - std::fabs(static_cast<double>(nz))) < 0.01) return "Horizontal";
  double c = ny;
  if (c > 1.0) c = 1.0;
  if (c < -1.0) c = -1.0;
  double a = std::acos(c) * 57.2957795786;
  if (nx < -0.01) a = 360.0 - a;
  if (std::fabs(a - 90.0) < 0.01)
    a = 90.0;
  else if (std::fabs(a - 180.0) < 0.01)
    a = 180.0;
  else if (std::fabs(a - 270.0) < 0.01)
    a = 270.0;
  else if (std::fabs(a) < 0.01)
    a = 0.0;
  return ConfiguracionRegional::RealATextoFijo(a, 1);
}

}  // namespace kalp

#pragma once
// Sunlit fraction of a rectangular window under its own devices: the four faces of the
// setback reveal, a left and a right fin and an overhang. Each device is projected along
// the sun onto the window plane and clipped away from what is still sunlit.
//
// Window frame: origin at the centre of the glazing, x horizontal, y up, z the outward
// normal (m). The wall face lies at z = SETBACK.
#include <vector>

namespace motor {

// The nineteen parameters, in order: width, height, setback, overhang depth, overhang
// drop (unused), height of the overhang above the window top, overhang extensions beyond
// the left and the right edge, overhang angle (degrees, 90 = perpendicular to the wall);
// left fin depth, distance from the window's left edge, top offset (added to the top),
// extension below the window, angle (degrees); the same five for the right fin.
inline constexpr int kParametrosSombraVentana = 19;

// (sx, sy, sz): unit vector towards the sun in the window frame. The result is 0..1;
// a sun behind the window plane gives 0, a window with no area gives 1.
void SombraVentana(float sx, float sy, float sz, const float* parametros, float* fraccion);

namespace sombraventana {

struct Vertice {
  double x = 0.0, y = 0.0;
};
using Poligono = std::vector<Vertice>;

// Winding-angle test; a point on a vertex or an edge is inside.
bool PuntoEnPoligono(const Vertice& punto, const Poligono& poligono);
// Sum of the polygons' areas.
double AreaPoligonos(const std::vector<Poligono>& poligonos);
// A piece of outline kept by the clipping, from a to b.
struct Tramo {
  Vertice a, b;
  bool usado = false;
};
// Chains pieces that meet end to end into closed polygons. A polygon that no remaining
// piece can extend is ended as it stands (kept when it has three vertices or more).
std::vector<Poligono> EnlazaPoligonos(std::vector<Tramo>& tramos);

// The parts of p that lie outside q (q is the shadow).
std::vector<Poligono> RestaSombra(const Poligono& p, const Poligono& q);

}  // namespace sombraventana

}  // namespace motor

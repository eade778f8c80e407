#pragma once
// The climate object's interior solar distribution of one space, as the zone drives it:
// the ray tracer over the space's surfaces and the simplified model over an equivalent
// box. The zone reaches it through entorno::radiacionInterior().
#include <vector>

namespace motor {

class Elemento;

// The equivalent box of a zone: surfaces 0 to 3 the walls (azimuths o, o + 270, o + 180
// and o + 90 of the first window orientation o), 4 the floor, 5 the ceiling, 6 + k the
// windows of orientation k, and a last furniture surface when fraccionMobiliario > 0.
struct CajaSolar {
  std::vector<float> orientaciones;   // distinct window orientations, ascending
  std::vector<int> caraVentana;       // first face code of a window of each orientation
  std::vector<float> proporciones;    // shape ratio of each orientation
  std::vector<float> areas;           // per box surface, m2
  std::vector<float> reflectancias;
  std::vector<float> transmitancias;
  float fraccionMobiliario = 0.0f;
  int NumeroSuperficies() const { return static_cast<int>(areas.size()); }
};

class RadiacionInterior {
 public:
  virtual ~RadiacionInterior() = default;
  // Builds the tracer of space `espacio` (index -code-1); nRayos may be rounded down.
  virtual void CreaRadiacion(int espacio, int nx, int ny, int nz, int* nRayos) = 0;
  // Traces every target surface of the space.
  virtual void PreparaRadiacion(const std::vector<Elemento*>& objetivos, int espacio) = 0;
  // Shares of the entering sun of each target: fracciones[0] winter, [1] summer.
  virtual void CalculaRadiacion(int directa, int iluminacion, std::vector<float> fracciones[2]) = 0;
  // Simplified model: the share of each box surface for the season (0 heating, 1
  // cooling, 2 both) into row 0 (heating) and row 1 (cooling).
  virtual void ReparteRadiacion(const CajaSolar& caja, int temporada, std::vector<float> fracciones[2]) = 0;
  virtual void BorraRadiacion() = 0;
};

}  // namespace motor

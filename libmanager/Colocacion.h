#pragma once
// Placement of plan points in the manager's model: the side of a named polygon of the
// polygon list, and the plan transform that turns and moves local points onto it. Spaces
// and walls each expose this set as their own operations.
#include <array>
#include <string>

class ObjetoBase;

namespace kalp::colocacion {

using Punto2 = std::array<float, 2>;
// The unset value of a position or azimuth.
constexpr float kSinValor = -1e10f;

// The named polygon of the process's polygon list (either program's polygon class);
// null when absent. Its vertex count ("Numero puntos") and vertex i ((0, 0) outside it).
ObjetoBase* BuscaPoligono(const std::string& nombre);
int PuntosPoligono(ObjetoBase* poligono);
void VerticePoligono(ObjetoBase* poligono, int i, float& x, float& y);

// The side of the named polygon that starts at the referenced vertex ("V0": (0, 0) to
// (1, 0)). A polygon missing from the list shows message 8; A and B are then (0, 0) and
// (1, 0), and the result is false.
bool DameLadoPoligono(const std::string& poligono, const std::string& referencia, Punto2& a, Punto2& b);

// Vertex number of a reference text (V3, V12, PLNTA-V3, PLNTA-V12); 0 when it has none.
int NumeroVertice(const std::string& referencia);

// Rotates and translates 'n' points (x, y at 3-float strides when 'paso' is 3, else
// pairs); 'salida' may be 'entrada'.
void TransformaPuntos(Punto2 a, Punto2 b, Punto2 c, Punto2 d, float azimuth, float x, float y, int n,
                      float* salida, const float* entrada, int paso);
bool ColocaSobreLado(const std::string& poligono, const std::string& referencia, float azimuth, float x,
                     float y, int n, float* salida, const float* entrada, int paso);
void ColocaSobreEje(Punto2 a, Punto2 b, float azimuth, float x, float y, int n, float* salida,
                    const float* entrada, int paso);

}  // namespace kalp::colocacion

namespace kalp {

// The placement operations spaces and walls each offer as their own, on the process's
// polygon list and with points at 3-float strides.
struct Colocable {
  static bool DameLadoPoligono(const std::string& poligono, const std::string& referencia, colocacion::Punto2& a,
                               colocacion::Punto2& b) {
    return colocacion::DameLadoPoligono(poligono, referencia, a, b);
  }
  static void TransformaPuntos(colocacion::Punto2 a, colocacion::Punto2 b, colocacion::Punto2 c,
                               colocacion::Punto2 d, float azimuth, float x, float y, int n, float* salida,
                               const float* entrada) {
    colocacion::TransformaPuntos(a, b, c, d, azimuth, x, y, n, salida, entrada, 3);
  }
  static void ColocaSobreLado(const std::string& poligono, const std::string& referencia, float azimuth, float x,
                              float y, int n, float* salida, const float* entrada) {
    colocacion::ColocaSobreLado(poligono, referencia, azimuth, x, y, n, salida, entrada, 3);
  }
  static void ColocaSobreEje(colocacion::Punto2 a, colocacion::Punto2 b, float azimuth, float x, float y, int n,
                             float* salida, const float* entrada) {
    colocacion::ColocaSobreEje(a, b, azimuth, x, y, n, salida, entrada, 3);
  }
};

}  // namespace kalp

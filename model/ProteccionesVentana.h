#pragma once
// What each length of a window's overhang and side fins measures, as the engine places
// them: seen from outside, the window's left edge is the one nearer its wall's start. The
// window forms show these as their fields' hints and the guide says the same.
#include <cstring>

namespace proteccionesventana {

// The hint of a field by its code ("OA", "LB", "Angulo"...); empty for an unknown code.
inline const char* Explica(const char* codigo) {
  static const struct {
    const char* codigo;
    const char* texto;
  } kTextos[] = {
      {"OA", "Voladizo: lo que se prolonga a la izquierda del borde izquierdo de la ventana, vista desde fuera (m)."},
      {"OB", "Voladizo: su altura sobre el borde superior de la ventana (m)."},
      {"OD", "Voladizo: su vuelo, lo que sale del muro (m)."},
      {"OW", "Voladizo: su longitud a lo largo del muro (m)."},
      {"Angulo", "Voladizo: su ángulo con el muro, en grados (90: perpendicular al muro)."},
      {"LA", "Saliente izquierdo: su distancia al borde izquierdo de la ventana, vista desde fuera (m)."},
      {"LB", "Saliente izquierdo: lo que su extremo superior queda por debajo del borde superior de la "
             "ventana (m)."},
      {"LH", "Saliente izquierdo: su altura (m)."},
      {"LD", "Saliente izquierdo: su vuelo, lo que sale del muro (m)."},
      {"RA", "Saliente derecho: su distancia al borde derecho de la ventana, vista desde fuera (m)."},
      {"RB", "Saliente derecho: lo que su extremo superior queda por debajo del borde superior de la "
             "ventana (m)."},
      {"RH", "Saliente derecho: su altura (m)."},
      {"RD", "Saliente derecho: su vuelo, lo que sale del muro (m)."},
  };
  for (const auto& t : kTextos)
    if (std::strcmp(t.codigo, codigo) == 0) return t.texto;
  return "";
}

}  // namespace proteccionesventana

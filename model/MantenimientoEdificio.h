#pragma once
// The upkeep the building gets before its description is written or calculated: the
// ground-contact floor slabs grouped into contiguous slabs of one construction (their
// total area and exposed perimeter on every element), the interior walls' flag for the
// minimum-requirements check, and the space of a floor under a plan point. The 3D editor
// delegates to these; the main window calls them also in a run without a display, so
// nothing here needs a window or a render window.
#include <string>

class ObjetoBase;

class MantenimientoEdificio {
 public:
  // Sets slab area and slab perimeter of every ground-contact element that is the floor
  // of its space. Elements of one construction (letter case disregarded) that touch, on
  // any floors, form one slab; an element that touches nothing is a slab by itself.
  static void AgrupaSolerasContiguas(ObjetoBase& edificio);

  // Sets the minimum-requirements flag of every interior wall from the neighbour's type
  // and the multipliers. A neighbour that names no space of the building leaves its type
  // unknown: the wall is checked and the check log says so.
  static void ActualizaParticionesInteriores(ObjetoBase& edificio);

  // True, with the space's "Nombre" in 'espacio', when a space of the floor other than
  // the excluded one holds the plan point in its polygon; with 'estricto' a point on a
  // vertex or side is outside. 'espacio' is untouched when none does.
  static bool BuscaEspacioVecino(ObjetoBase& edificio, const std::string& planta, const std::string& excluido,
                                 float x, float y, std::string& espacio, bool estricto);
};

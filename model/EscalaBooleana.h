#pragma once

// The process-wide grid scale of the polygon Boolean kit, in grid units per
// metre: 10000 at start, for a new project and for an opened one; the floors
// lower it to 1000 once an outline reaches far from the origin.
// The main window takes this value over when it exists; until then it lives here.
class EscalaBooleana {
 public:
  static constexpr float kInicial = 10000.0f;
  static float Dame();
  static void Pon(float escala);
  // Back to 10000 (start, new project, project opened).
  static void Restablece();
};

#pragma once

// The selection radius in metres within which a plan point picks a vertex: the
// project default "RadioSeleccion" (0.5 unless the project's defaults set
// another). A thin accessor over the defaults, for the geometry code.
class RadioSeleccion {
 public:
  static constexpr double kPorDefecto = 0.5;
  static double Dame();
  // Negative radii are refused.
  static void Pon(double radio);
  static void Restablece();
};

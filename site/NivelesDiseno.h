#pragma once
// The design-day levels of the peak-load runs, held by the project description: level 1
// always runs; levels 2 and 3 only when enabled. Each has a winter and a summer
// percentage (the heating and cooling percentiles of its design days).
struct NivelesDiseno {
  bool nivel2 = false;
  bool nivel3 = false;
  float invierno[3] = {99.0f, 0.0f, 0.0f};
  float verano[3] = {1.0f, 0.0f, 0.0f};
  // 1, plus one for each enabled level.
  int NumeroCalculos() const { return 1 + (nivel2 ? 1 : 0) + (nivel3 ? 1 : 0); }
};

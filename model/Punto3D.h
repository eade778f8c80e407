#pragma once

// A point or a vector of the model's geometry, in metres (plan in x and y, z up).
struct Punto3D {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

#pragma once

namespace motor {

// A point or a direction of the engine's geometry, in metres: x east, y north, z up.

struct Punto {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

}  // namespace motor

#pragma once
// A window's frame as the engine sees it.

namespace motor {

class Marco {
 public:
  Marco(float conductancia, float absortancia, float ancho);
  virtual ~Marco();
  float conductancia;  // W/m²K
  float absortancia;
  float ancho;         // m
};

}  // namespace motor

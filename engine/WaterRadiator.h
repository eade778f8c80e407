#pragma once
// A water radiator that cools the water of a radiant panel or a roof pond against the
// night sky. Only the face the zone air node uses is here; its hourly balance is not
// part of this engine yet and stops the run when asked for.
#include <vector>

namespace motor {

class WaterRadiator {
 public:
  WaterRadiator() = default;
  virtual ~WaterRadiator() = default;

  WaterRadiator(const WaterRadiator&) = delete;
  WaterRadiator& operator=(const WaterRadiator&) = delete;

  // One step against the outdoor air and sky temperatures (°C).
  virtual void CalculaHora(float tExterior, float tCielo);

  float temperaturaSalida = 0.0f;      // water leaving the radiator, °C
  float temperaturaAlmacenada = 0.0f;  // water stored, °C (set from the pond)
  std::vector<float> funcionamiento;   // operation value per hour of the run
  float factorCaudal1 = 0.0f, factorCaudal2 = 0.0f;
};

}  // namespace motor

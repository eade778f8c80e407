#pragma once
// The water pond on a roof, as the zone air node reaches it. The pond's own step and
// optics are not part of this engine yet and stop the run when asked for.
#include <vector>

namespace motor {

class WaterRadiator;

class WaterPondSurface {
 public:
  WaterPondSurface() = default;
  virtual ~WaterPondSurface() = default;

  WaterPondSurface(const WaterPondSurface&) = delete;
  WaterPondSurface& operator=(const WaterPondSurface&) = delete;

  // One step of the pond; tEstanque is updated.
  virtual void CalculaPaso(int paso, int hora, float* tEstanque, float tAire, float tRadiante,
                           float tHumeda, float hrExterior, float factor, float conduccion,
                           float hc, float hr, float angulo, float difusa, float directa,
                           float caudalRetorno, float temperaturaRetorno);
  virtual float DameFactorDirecta(int hora, float angulo);
  virtual float DameFactorDifusa(int hora);
  // 217.2 |tEstanque - tAire|^(1/3), bounded to 100..500 W/m²K.
  virtual float DameCoeficiente(float tEstanque, float tAire);

  float aguaEvaporada = 0.0f;         // of the last step, per m² of pond
  std::vector<int> espaciosRetorno;   // spaces whose panels return water to the pond
  bool tieneRadiador = false;
  WaterRadiator* radiador = nullptr;  // not owned here
};

}  // namespace motor

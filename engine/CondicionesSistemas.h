#pragma once
// The system conditions of a space (one SYSTEM-CONDITIONS block): set points,
// capacities, air flows, heat recovery and the kind of zone air model.
#include <cstdint>
#include <string>
#include <vector>

namespace motor {

class LeerBDL;

class CondicionesSistemas {
 public:
  // The default conditions: a space that is not conditioned.
  CondicionesSistemas();
  explicit CondicionesSistemas(const LeerBDL& bloque);
  virtual ~CondicionesSistemas();

  CondicionesSistemas(const CondicionesSistemas&) = delete;
  CondicionesSistemas& operator=(const CondicionesSistemas&) = delete;

  // Set points: the block's own hourly copies, or the schedule of MIN-/MAX-INTERNAL-
  // TEMPERATURE-SCH itself (then the own-set-point flag is false).
  const float* consignaRefrigeracion = nullptr;
  const float* consignaCalefaccion = nullptr;
  std::uint8_t consignasPropiasCalefaccion = 0;
  std::uint8_t consignasPropiasRefrigeracion = 0;
  std::vector<float> potenciaCalefaccion;
  std::vector<float> potenciaRefrigeracion;
  std::vector<float> ceros;
  float caudalImpulsion = 0.0f, caudalAireExterior = 0.0f;
  float temperaturaRecuperacion = 0.0f, potenciaRecuperacion = 0.0f, eficienciaRecuperacion = 0.0f;
  std::vector<float> ventiladorHorario;
  const float* horarioCalefaccion = nullptr;
  const float* horarioRefrigeracion = nullptr;
  std::vector<float> temporada;  // zero when the block has no SEASON-SCH
  float rangoEstrangulamiento = 0.0f;
  std::uint8_t tipoZona = 5;
  std::uint8_t controlEntalpia = 0;

  int NumeroHoras() const { return static_cast<int>(ceros.size()); }

 private:
  void iniciaPorDefecto();

  std::vector<float> consignaRefrigeracionPropia, consignaCalefaccionPropia;
};

}  // namespace motor

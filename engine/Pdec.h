#pragma once
// Settings of a PDEC evaporative-cooling tower attached to an element.
#include <string>

namespace motor {

class LeerBDL;

class Pdec {
 public:
  Pdec() = default;
  virtual ~Pdec() = default;

  // Keys absent from the block keep the built-in values.
  void Lee(const LeerBDL& bloque);
  // Writes the setting of that name; an unknown name writes nothing.
  void DameValor(const char* nombre, float* valor) const;

  std::string nombre;
  float humedadMaxima = 60.0f;          // RH-MAX
  float humedadMinima = 50.0f;          // RH-MIN
  float humedadMaximaSalida = 80.0f;    // RH-MAX-TOWER
  float temperaturaMaximaSalida = 35.0f;  // SUPPLY-MAX-TOWER
  float temperaturaMinimaSalida = 12.0f;  // SUPPLY-MIN-TOWER
  float caudalAire = 0.4621622f;        // DESIGN-AIR-FLOW
  float saltoTermico = 4.6f;            // DESIGN-DELTAT
  float caudalAgua = 0.000851877f;      // DESIGN-WATER-FLOW
};

}  // namespace motor

#pragma once
// A window's spacer: only its linear transmittance, kept for the record.

namespace motor {

class Espaciador {
 public:
  explicit Espaciador(float transmitanciaLineal);
  virtual ~Espaciador();
  float transmitanciaLineal;  // W/mK
};

}  // namespace motor

#pragma once
// Settings of a PDEC evaporative-cooling tower attached to an element: read from the
// element's PDEC block, written back as one, and asked for by property name.
#include <cstdio>
#include <string>

namespace motor {

class LeerBDL;

class Pdec {
 public:
  Pdec() = default;
  virtual ~Pdec() = default;

  // Keys absent from the block keep the built-in values.
  void Lee(const LeerBDL& bloque);
  // The PDEC block in the description language, CRLF line ends.
  std::string Escribe() const;
  void Escribe(std::FILE* fichero) const;
  // Writes the setting whose property name matches exactly; another name writes nothing.
  void DamePropiedad(const char* nombre, float* valor) const;
  void DameValor(const char* nombre, float* valor) const { DamePropiedad(nombre, valor); }

  std::string nombre;  // as in the description, quotes included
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

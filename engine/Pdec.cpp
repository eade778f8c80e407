#include "engine/Pdec.h"

#include <string_view>

#include "engine/LeerBDL.h"

namespace motor {

void Pdec::Lee(const LeerBDL& bloque) {
  bloque.LeeReal("RH-MAX ", humedadMaxima);
  bloque.LeeReal("RH-MIN ", humedadMinima);
  bloque.LeeReal("RH-MAX-TOWER ", humedadMaximaSalida);
  bloque.LeeReal("SUPPLY-MAX-TOWER ", temperaturaMaximaSalida);
  bloque.LeeReal("SUPPLY-MIN-TOWER ", temperaturaMinimaSalida);
  bloque.LeeReal("DESIGN-AIR-FLOW ", caudalAire);
  bloque.LeeReal("DESIGN-DELTAT ", saltoTermico);
  bloque.LeeReal("DESIGN-WATER-FLOW ", caudalAgua);
}

void Pdec::DameValor(const char* n, float* valor) const {
  if (!n || !valor) return;
  const std::string_view s(n);
  if (s == "Humedad relativa maxima") *valor = humedadMaxima;
  else if (s == "Humedad relativa minima") *valor = humedadMinima;
  else if (s == "Humedad relativa maxima salida") *valor = humedadMaximaSalida;
  else if (s == "Temperatura maxima salida") *valor = temperaturaMaximaSalida;
  else if (s == "Temperatura minima salida") *valor = temperaturaMinimaSalida;
  else if (s == "Caudal aire") *valor = caudalAire;
  else if (s == "Salto termico") *valor = saltoTermico;
  else if (s == "Caudal agua") *valor = caudalAgua;
}

}  // namespace motor

/*
 * Moves the tower settings between the fields and the block text, and looks them up by name.
 * Reading and writing use the same eight keys, so a new setting has to be added to both, and to
 * the name lookup if it is to be asked for.
 */
#include "engine/Pdec.h"

#include <string_view>

#include "core/NumeroC.h"
#include "engine/LeerBDL.h"

namespace motor {

void Pdec::Lee(const LeerBDL& bloque) {
  // Each key with its trailing blank, so "RH-MAX " does not find "RH-MAX-TOWER".
  bloque.LeeReal("RH-MAX ", humedadMaxima);
  bloque.LeeReal("RH-MIN ", humedadMinima);
  bloque.LeeReal("RH-MAX-TOWER ", humedadMaximaSalida);
  bloque.LeeReal("SUPPLY-MAX-TOWER ", temperaturaMaximaSalida);
  bloque.LeeReal("SUPPLY-MIN-TOWER ", temperaturaMinimaSalida);
  bloque.LeeReal("DESIGN-AIR-FLOW ", caudalAire);
  bloque.LeeReal("DESIGN-DELTAT ", saltoTermico);
  bloque.LeeReal("DESIGN-WATER-FLOW ", caudalAgua);
}

std::string Pdec::Escribe() const {
  const std::string sangria(18, ' ');
  // A bare name gains quotes and a quoted one stays as it is: Torre and "Torre" both come out as
  // "Torre".
  const std::string nombreEntre = !nombre.empty() && nombre.front() == '"' ? nombre : "\"" + nombre + "\"";
  std::string s = std::string(12, ' ') + nombreEntre + " = PDEC\r\n";
  // Every key text has a blank after the key, which the trailing blank in the keys of Lee needs to
  // find it again.
  auto linea = [&](const char* clave, float v) { s += sangria + clave + numeroc::formato("%14.7g", v) + "\r\n"; };
  linea("RH-MAX   = ", humedadMaxima);
  linea("RH-MIN   = ", humedadMinima);
  linea("RH-MAX-TOWER      = ", humedadMaximaSalida);
  linea("SUPPLY-MAX-TOWER  = ", temperaturaMaximaSalida);
  linea("SUPPLY-MIN-TOWER  = ", temperaturaMinimaSalida);
  linea("DESIGN-AIR-FLOW   = ", caudalAire);
  linea("DESIGN-DELTAT     = ", saltoTermico);
  linea("DESIGN-WATER-FLOW = ", caudalAgua);
  s += sangria + "..\r\n";
  return s;
}

void Pdec::Escribe(std::FILE* fichero) const {
  if (!fichero) return;
  const std::string s = Escribe();
  // The text already carries CRLF, so a Windows stream opened in text mode would double the
  // carriage returns.
  std::fwrite(s.data(), 1, s.size(), fichero);
}

void Pdec::DamePropiedad(const char* n, float* valor) const {
  if (!n || !valor) return;
  // Comparison is exact, including case; an unknown name leaves the caller's value standing.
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

/*
 * Clamps each position to 0..100 and prints only on a change of tenth: 34 prints "30 %", 38
 * nothing.
 */
#include "refgen/ProgresoTerminal.h"

namespace refgen {

void ProgresoTerminal::PonPosicion(int posicion) {
  if (posicion < 0) posicion = 0;
  if (posicion > 100) posicion = 100;
  const int decena = posicion / 10;
  if (decena == ultimaDecena_) return;
  ultimaDecena_ = decena;
  if (salida_) std::fprintf(salida_, "%d %%\n", decena * 10);
}

}  // namespace refgen

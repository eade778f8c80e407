/*
 * Prints progress as lines on a stream, dropping repeated captions and positions within the same
 * tenth.
 */
#include "engine/ProgresoTerminal.h"

namespace motor {

void ProgresoTerminal::PonTexto(const std::string& texto) {
  if (texto == texto_) return;
  texto_ = texto;
  if (salida_ && !texto.empty()) std::fprintf(salida_, "%s\n", texto.c_str());
}

void ProgresoTerminal::PonPosicion(int posicion) {
  if (posicion < 0) posicion = 0;
  if (posicion > 100) posicion = 100;
  const int decena = posicion / 10;
  // A fall to a lower tenth prints too, so a bar that starts over shows up again.
  if (decena == ultimaDecena_) return;
  ultimaDecena_ = decena;
  if (salida_) std::fprintf(salida_, "%d %%\n", decena * 10);
}

}  // namespace motor

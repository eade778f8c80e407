#pragma once
// Progress on standard error, for runs without a display.
#include <cstdio>

#include "refgen/Progreso.h"

namespace refgen {

class ProgresoTerminal : public Progreso {
 public:
  explicit ProgresoTerminal(std::FILE* salida = stderr) : salida_(salida) {}
  // Writes a line only when the position reaches a further tenth.
  void PonPosicion(int posicion) override;
  void ProcesaEventos() override {}

 private:
  std::FILE* salida_;
  int ultimaDecena_ = -1;
};

}  // namespace refgen

#pragma once
// Progress on standard error, for runs without a display.
#include <cstdio>
#include <string>

#include "engine/Progreso.h"

namespace motor {

class ProgresoTerminal : public Progreso {
 public:
  explicit ProgresoTerminal(std::FILE* salida = stderr) : salida_(salida) {}

  void PonTexto(const std::string& texto) override;
  const std::string& DameTexto() const override { return texto_; }
  // Writes a line only when the position reaches a further tenth.
  void PonPosicion(int posicion) override;
  void ProcesaEventos() override {}

 private:
  std::FILE* salida_;
  std::string texto_;
  int ultimaDecena_ = -1;
};

}  // namespace motor

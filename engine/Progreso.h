#pragma once
// What the run shows while it works: the progress window, or standard error when
// there is no display.
#include <string>

namespace motor {

class Progreso {
 public:
  virtual ~Progreso() = default;
  // The caption of the window's label (UTF-8).
  virtual void PonTexto(const std::string& texto) = 0;
  virtual const std::string& DameTexto() const = 0;
  // Position of the bar, 0 to 100.
  virtual void PonPosicion(int posicion) = 0;
  // Lets the window repaint.
  virtual void ProcesaEventos() = 0;
};

}  // namespace motor

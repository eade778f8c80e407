#pragma once
// Where the writer shows how far it got: the progress window's bar, or standard error
// when there is no display.
namespace refgen {

class Progreso {
 public:
  virtual ~Progreso() = default;
  // Position of the bar, 0 to 100.
  virtual void PonPosicion(int posicion) = 0;
  // Lets the window repaint.
  virtual void ProcesaEventos() = 0;
};

}  // namespace refgen

#pragma once
// What the space results read from and hand to the space results window
// (TforResEspacio): the left edges of its two grids, the vertical axes of its hourly charts and the months it shows first. The window
// implements it; the criteria of a peak that the window's radio groups hold are passed
// in by whoever asks the space results for a day.
#include <string>

#include "results/VentanaResultados.h"

class FormularioResEspacio : public VentanaResultados {
 public:
  // Left position (pixels) of the grid "sgComponentes" or "sgConceptos".
  virtual int IzquierdaRejilla(const std::string& rejilla) = 0;
  // Vertical axis of a chart ("HorarioC1Ver", "ChartTemp1", ...), automatic limits off.
  virtual void PonEjeVertical(const std::string& grafico, double minimo, double maximo) = 0;
  virtual void Repinta(const std::string& grafico) = 0;
  // The window's "mesMaximoRefTV", "mesMaximoCalTV", "mesMaximoRefTC", "mesMaximoCalTC".
  virtual void PonMesMaximo(const std::string& miembro, int mes) = 0;
};

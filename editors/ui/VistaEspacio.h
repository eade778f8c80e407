#pragma once
// What the space dialog asks of the space view that created it: writing the form back,
// relaying it for the chosen space type, the ventilation element and its flow schedule
// (colour grid, hourly grid and chart, annual grid) and the radiant elements. The view
// that edits a space implements it; the form forwards its events here.
#include "core/Vista.h"

class QPainter;
class QRect;

class VistaEspacio : public Vista {
 public:
  // Removes the ventilation element, its flow schedule and the radiant element that
  // belong to the space (the dialog was cancelled).
  virtual void Cancelar() = 0;

  // The annual grid of the ventilation schedule.
  virtual void CuadAnDblClick() = 0;
  virtual void CuadAnDrawCell(QPainter& pintor, int columna, int fila, const QRect& rectangulo) = 0;
  virtual void CuadAnMouseDown(bool pulsado) = 0;

  // The colour grid and its assign button.
  virtual void CuadriculaColorClick() = 0;
  virtual void CuadriculaColorDblClick() = 0;
  virtual void CuadriculaColorDrawCell(QPainter& pintor, int columna, int fila, const QRect& rectangulo) = 0;
  virtual void CuadriculaColorSetEditText(int columna, int fila) = 0;
  virtual void BtnAsignarClick() = 0;

  // An hourly value typed (already known to be a number) into the hourly grid.
  virtual void CuadriculaSetEditText(int columna, int fila) = 0;

  // Dragging a bar of the hourly chart changes that hour's value; a drag runs only while
  // the dragging flag is set and a series (0 or more) is held.
  virtual void GraficoClickSeries(int indiceValor, int y) = 0;
  virtual void PonArrastrando(bool arrastrando) = 0;
  virtual void PonSerieSeleccionada(int indice) = 0;
  virtual void GraficoMouseMove(int x, int y) = 0;

  virtual void HabilitaVentilacion(bool habilitada) = 0;
};

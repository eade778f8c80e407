#pragma once
// Where the demand edition's result windows (building, space, window) show: maximised
// children of the main window's MDI area, under its toolbar and beside its results tree,
// the one shown last in front. Without an area (a test of a single window) a window shows
// on its own.
class QMdiArea;
class QWidget;

namespace arearesultados {
// The main window puts its area at creation and takes it away (nullptr) before it goes.
void PonArea(QMdiArea* area);
QMdiArea* Area();
// Shows the window in the area (framed the first time, frameless as designed) maximised
// and in front; the keyboard stays with the control that had it outside the area (the
// results tree walked with the arrow keys).
void Muestra(QWidget* formulario);
// Takes the result windows out of the area, hidden: they live until the program ends,
// after the main window.
void Suelta();
}  // namespace arearesultados

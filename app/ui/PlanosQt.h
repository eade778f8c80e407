#pragma once
// The background plans of the desktop program: the plan kind in the containers' factory,
// the 3D view's panel that read plans are shown on, and the plans list "Planos" made at
// start-up with its ways into the 3D view.
class QWidget;
class TFormVisualizacion3D;

namespace planosqt {

void Instala(QWidget* principal, TFormVisualizacion3D* vista3D);
void Retira();

// The 3D view's plan loading until it has its own: the plans directory's open dialog,
// the unit for a drawing, the plan made at the view's elevation, and the calibration of a
// first picture.
void CargaPlano(TFormVisualizacion3D* vista3D);

}  // namespace planosqt

/*
 * Sets up the plans window at start-up and links it to the 3D view through callbacks, then takes
 * both down in Retira.
 */
#include "app/ui/PlanosQt.h"

#include <QLabel>

#include "core/FabricaHijos.h"
#include "editors/ui/Plano.h"
#include "editors/ui/TforVentanaPlanos.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace planosqt {

void CargaPlano(TFormVisualizacion3D* v) {
  if (v) v->CargaPlano();
}

void Instala(QWidget* principal, TFormVisualizacion3D* v) {
  Plano::Registra();
  Plano::PonVentanaEscena(v ? v->VentanaVisualizacion : nullptr);
  // A repeated call keeps the existing window and, given a view, just replaces its callbacks.
  if (!forVentanaPlanos) forVentanaPlanos = new TforVentanaPlanos(principal);
  forVentanaPlanos->hide();
  if (!v) return;
  // Both callbacks hold the bare view pointer, so Retira has to run before the view is destroyed.
  forVentanaPlanos->cargaPlano = [v] { CargaPlano(v); };
  forVentanaPlanos->referenciaPlano = [v](Plano* plano, const std::string& estado) {
    v->PlanoReferencia = plano;
    v->ModoReferenciaPlano = true;
    v->PanelEstado0->setText(QString::fromStdString(estado));
  };
}

void Retira() {
  delete forVentanaPlanos;
  forVentanaPlanos = nullptr;
  Plano::PonVentanaEscena(nullptr);
}

}  // namespace planosqt

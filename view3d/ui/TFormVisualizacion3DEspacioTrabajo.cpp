// The work plane in the 3D view: its pipelines built into the view's panel when the form
// is made, following the current floor while "Llevar espacio de Trabajo a la Planta
// actual" is ticked, turned by the project's angle, and the view's plan extent and axes
// following its size.
#include <QAction>
#include <QMenu>

#include "model/Edificio.h"
#include "model/EspacioTrabajo.h"
#include "view3d/ui/DibujoEspacioTrabajo.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

void TFormVisualizacion3D::PreparaEspacioTrabajo() {
  DibujoPlano = new DibujoEspacioTrabajo();
  DibujoPlano->CotaPlanta = [this](float& cota) {
    QAction* a = PopupPlantaSeleccionada->findChild<QAction*>("LlevarespaciodeTrabajoalacotaactual1");
    if (!a || !a->isChecked()) return false;
    cota = CotaPlantaActual;
    return true;
  };
  DibujoPlano->AnguloProyecto = [this] {
    std::string angulo = "0";
    if (Edificio* e = EdificioModelo ? EdificioModelo : Edificio::DameInstanciaExistente())
      e->DamePropiedad("Ángulo", angulo);
    return angulo;
  };
  DibujoPlano->Extension = [this](float anchura, float altura) {
    Escena->XMin = -anchura / 2;
    Escena->XMax = anchura / 2;
    Escena->YMin = -altura / 2;
    Escena->YMax = altura / 2;
    Escena->ActualizaEjes();
  };
  EspacioTrabajo& plano = EspacioTrabajo::DameInstancia();
  plano.PonPanel(VentanaVisualizacion);
  plano.PonDibujo(DibujoPlano);
  plano.Crea();
}

void TFormVisualizacion3D::SueltaEspacioTrabajo() {
  EspacioTrabajo& plano = EspacioTrabajo::DameInstancia();
  if (plano.DameDibujo() == DibujoPlano) {
    plano.PonDibujo(nullptr);
    plano.PonPanel(nullptr);
  }
  delete DibujoPlano;
  DibujoPlano = nullptr;
}

// The viewpoint tools of the 3D view's toolbar (pan, zoom, free rotation), the ruler,
// the point-coordinates button, and the reset of the tool state with the project.
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include <vtkRenderWindowInteractor.h>

#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

// What tells the three navigation modes apart.
struct Navegacion {
  bool TFormVisualizacion3D::*modo;
  QToolButton* TFormVisualizacion3D::*boton;
  Qt::CursorShape cursor;
  const char* estado;
};

const Navegacion kDesplazar{&TFormVisualizacion3D::ModoDesplazar, &TFormVisualizacion3D::btnDesplazar3,
                            Qt::SizeAllCursor,
                            "Desplazar. Pulse el botón izquierdo del ratón y arrástrelo para "
                            "desplazar el punto de vista"};
const Navegacion kZoom{&TFormVisualizacion3D::ModoZoom, &TFormVisualizacion3D::btnZoom3, Qt::SplitVCursor,
                       "Zoom. Pulse el botón izquierdo del ratón y desplácelo arriba o abajo "
                       "para acercar o alejar"};
const Navegacion kTrackball{&TFormVisualizacion3D::ModoTrackball, &TFormVisualizacion3D::btnTrackball3,
                            Qt::PointingHandCursor, "Movimiento libre del punto de vista"};

void conmuta(TFormVisualizacion3D& f, const Navegacion& n) {
  const Navegacion* todas[] = {&kDesplazar, &kZoom, &kTrackball};
  if (!(f.*n.modo)) {
    f.ModoNavegacion = true;
    f.btnMover->setChecked(true);
    for (const Navegacion* o : todas) {
      (f.*o->boton)->setChecked(o == &n);
      f.*o->modo = o == &n;
    }
    f.VentanaVisualizacion->setCursor(n.cursor);
    f.PanelEstado0->setText(QString::fromUtf8(n.estado));
  } else {
    f.PanelEstado0->setText(" ");
    f.ModoNavegacion = false;
    f.btnMover->setChecked(false);
    for (const Navegacion* o : todas) {
      (f.*o->boton)->setChecked(false);
      f.*o->modo = false;
    }
    f.VentanaVisualizacion->setCursor(Qt::ArrowCursor);
  }
  // Both calls do nothing when already done.
  if (vtkRenderWindowInteractor* i = f.VentanaVisualizacion->GetInteractor()) {
    i->Initialize();
    i->Enable();
  }
}

}  // namespace

void TFormVisualizacion3D::ToolButton14Click() { conmuta(*this, kDesplazar); }
void TFormVisualizacion3D::ToolButton15Click() { conmuta(*this, kZoom); }
void TFormVisualizacion3D::ToolButton16Click() { conmuta(*this, kTrackball); }

void TFormVisualizacion3D::btnReglaClick() {
  ModoNavegacion = ModoZoom = ModoTrackball = ModoDesplazar = false;
  for (QToolButton* b : {btnMover, btnZoom3, btnDesplazar3, btnTrackball3}) b->setChecked(false);
  if (ModoRegla) {
    btnRegla->setChecked(false);
    ModoRegla = false;
    PanelEstado0->setText(" ");
    return;
  }
  PanelEstado0->setText(
      QString::fromUtf8("Pulse el ratón sobre los dos puntos entre los que quiere medir la distancia"));
  btnRegla->setChecked(true);
  ModoRegla = true;
  // One group with the coordinates button: at most one of the two is down.
  btnCoordenadas->setChecked(false);
}

void TFormVisualizacion3D::btnCoordenadasClick() {
  if (!MuestraCoordenadas) {
    btnCoordenadas->setChecked(false);
    mensajes::AvisaNoDisponible("La orden \"Definir vértices\"");
    return;
  }
  const bool visible = CoordenadasVisibles ? CoordenadasVisibles() : !btnCoordenadas->isChecked();
  if (visible) {
    btnCoordenadas->setChecked(false);
    MuestraCoordenadas(false);
    return;
  }
  btnCoordenadas->setChecked(true);
  btnRegla->setChecked(false);  // the ruler keeps its flag
  MuestraCoordenadas(true);
}

void TFormVisualizacion3D::ReiniciaHerramientas() {
  cbListaPlantas->clear();
  NombreEspacioActual.clear();
  NombrePlantaActual.clear();
  PoligonoActual = nullptr;
  NumeroVertices = 0;
  btnCrearEspacio->setChecked(false);
  btnPoliLinea->setChecked(false);
  TforVentanaPoligono::plantasCreadas = 0;
  FactorCalibracion = 1.0f;
  ElementoNuevo = false;
  PlanoCargado = false;
  ModoCalibracion = false;
}

void TFormVisualizacion3D::ConectaNavegacion() {
  connect(btnDesplazar3, &QToolButton::clicked, this, [this] { ToolButton14Click(); });
  connect(btnZoom3, &QToolButton::clicked, this, [this] { ToolButton15Click(); });
  connect(btnTrackball3, &QToolButton::clicked, this, [this] { ToolButton16Click(); });
  connect(btnRegla, &QToolButton::clicked, this, [this] { btnReglaClick(); });
  connect(btnCoordenadas, &QToolButton::clicked, this, [this] { btnCoordenadasClick(); });
}

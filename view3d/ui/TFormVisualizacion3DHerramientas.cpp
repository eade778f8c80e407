// The drawing tools' buttons and menu items of the 3D view bound to their handlers, and
// the items of the right-button menu that finish the element being drawn.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "core/ui/BCBvtkRenderWindow.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"

// Meant to run once: the connections are lambdas, which Qt does not merge, so a second call would
// make each click run its handler twice.
void TFormVisualizacion3D::ConectaHerramientas() {
  connect(btnCoordenadas, &QToolButton::clicked, this, [this] {
    // The button has already toggled when clicked arrives, so isChecked gives the state just asked
    // for.
    if (MuestraCoordenadas) {
      MuestraCoordenadas(btnCoordenadas->isChecked());
    } else {
      // With no callback set, the button is released again, or it would look pressed for a command
      // that did not run.
      btnCoordenadas->setChecked(false);
      mensajes::AvisaNoDisponible("La orden \"Definir vértices\"");
    }
  });
  connect(btnBorrar, &QToolButton::clicked, this, [this] { btnBorrarClick(); });
  connect(btnInsertarVertice, &QToolButton::clicked, this, [this] { btnInsertarVerticeClick(); });
  connect(btnPoliLinea, &QToolButton::clicked, this, [this] { btnPoliLineaClick(); });
  connect(btnCrearCubiertas, &QToolButton::clicked, this, [this] { btnCrearCubiertasClick(btnCrearCubiertas); });
  ConectaForjados();

  // The popup's items are looked up by object name and a missing one is skipped. Each action is
  // captured by value, so Cubierta2Click learns which type was chosen.
  if (QMenu* tipo = PopupDerecho->findChild<QMenu*>("TipodeCerramiento1"))
    for (QAction* a : tipo->actions())
      connect(a, &QAction::triggered, this, [this, a] { Cubierta2Click(a); });
  if (QAction* a = PopupDerecho->findChild<QAction*>("btnNuevoElemento"))
    connect(a, &QAction::triggered, this, [this] { btnNuevoElementoClick(); });
  if (QAction* a = PopupDerecho->findChild<QAction*>("btnFin"))
    connect(a, &QAction::triggered, this, [this] { btnFinClick(); });
  if (QAction* a = PopUpZoom->findChild<QAction*>("btnFin1"))
    connect(a, &QAction::triggered, this, [this] { btnFin1Click(); });
  connect(btnCrearPlanta, &QToolButton::clicked, this, [this] { btnCrearPlanta1Click(false); });
  connect(btnCrearEspacio, &QToolButton::clicked, this, [this] { btnCrearEspacioClick(false); });
  connect(btnCrearMuros, &QToolButton::clicked, this, [this] { btnCrearMurosClick(); });
  for (QToolButton* b : {btnForjadosA, ToolButton5})
    connect(b, &QToolButton::clicked, this, [this, b] {
      // Both buttons act as plain push buttons here: they are released before the shared handler
      // runs.
      b->setChecked(false);
      ToolButton5Click(false);
    });
  connect(ForjadoAutomtico1, &QAction::triggered, this, [this] { ToolButton5Click(false); });
}

void TFormVisualizacion3D::ArbolCambiado() {
  // Without the tree showing, nothing is done or noted for later.
  if (btnArbol->isChecked() && forVentanaArbol) forVentanaArbol->RellenaArbol();
}

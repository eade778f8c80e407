// The drawing tools' buttons and menu items of the 3D view bound to their handlers, and
// the items of the right-button menu that finish the element being drawn.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "core/ui/BCBvtkRenderWindow.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"

void TFormVisualizacion3D::ConectaHerramientas() {
  connect(btnCoordenadas, &QToolButton::clicked, this, [this] {
    if (MuestraCoordenadas) {
      MuestraCoordenadas(btnCoordenadas->isChecked());
    } else {
      btnCoordenadas->setChecked(false);
      mensajes::AvisaNoDisponible("La orden \"Definir vértices\"");
    }
  });
  connect(btnBorrar, &QToolButton::clicked, this, [this] { btnBorrarClick(); });
  connect(btnInsertarVertice, &QToolButton::clicked, this, [this] { btnInsertarVerticeClick(); });
  connect(btnPoliLinea, &QToolButton::clicked, this, [this] { btnPoliLineaClick(); });
  connect(btnCrearCubiertas, &QToolButton::clicked, this, [this] { btnCrearCubiertasClick(btnCrearCubiertas); });
  connect(btnForjados, &QToolButton::clicked, this, [this] { btnForjadosClick(btnForjados); });

  const char* const tipos[9] = {nullptr,       "btnSueloCT",  "btnSueloInt",     "btnSueloExt",    "btnTechoCT",
                                "btnTechoInt", "btnTechoExt", "SueloAdiabatico", "TechoAdiabatico"};
  for (int i = 1; i < 9; ++i)
    if (QAction* a = PopupForjados->findChild<QAction*>(tipos[i]))
      connect(a, &QAction::triggered, this, [this, i] { TipoForjadoClick(i); });
  if (QAction* a = PopupForjados->findChild<QAction*>("btnForjadoAutomatico"))
    connect(a, &QAction::triggered, this, [this] { ForjadoAutomaticoClick(false); });
  if (QAction* a = PopupForjados->findChild<QAction*>("btnForjadoManual"))
    connect(a, &QAction::triggered, this, [this] { ForjadoAutomaticoClick(true); });
  if (QAction* a = PopupForjados->findChild<QAction*>("btnFin2"))
    connect(a, &QAction::triggered, this, [this] {
      if (ModoForjados) btnForjadosClick(nullptr);
    });

  if (QMenu* tipo = PopupDerecho->findChild<QMenu*>("TipodeCerramiento1"))
    for (QAction* a : tipo->actions())
      connect(a, &QAction::triggered, this, [this, a] { Cubierta2Click(a); });
  if (QAction* a = PopupDerecho->findChild<QAction*>("btnNuevoElemento"))
    connect(a, &QAction::triggered, this, [this] { btnNuevoElementoClick(); });
  if (QAction* a = PopupDerecho->findChild<QAction*>("btnFin"))
    connect(a, &QAction::triggered, this, [this] { btnFinClick(); });
}

void TFormVisualizacion3D::ArbolCambiado() {
  if (btnArbol->isChecked() && forVentanaArbol) forVentanaArbol->RellenaArbol();
}

void TFormVisualizacion3D::btnNuevoElementoClick() {
  if (btnCrearCubiertas->isChecked()) {
    // The element is finished and the next one starts; the tool stays on.
    if (ElementoActual) TerminaCerramientoSingular();
    else if (QAction* s = ItemTipoElemento("ElementodeSombra1"); s && s->isChecked()) CreaSombraDePuntos(nullptr);
    ElementoActual = nullptr;
    ElementoNuevo = true;
    NumeroPuntos = 0;
    Puntos.clear();
    ElementoIniciado = false;
  }
  ArbolCambiado();
}

void TFormVisualizacion3D::btnFinClick() {
  ModoNavegacion = false;
  for (QToolButton* b : {btnMover, btnZoom3, btnDesplazar3, btnTrackball3}) b->setChecked(false);
  ModoZoom = ModoDesplazar = ModoTrackball = false;
  VentanaVisualizacion->setCursor(Qt::ArrowCursor);
  PanelEstado0->setText(QString());
  CierraHerramientaCerramientos();
  for (QToolButton* b : {btnCrearEspacio, btnCrearCubiertas, btnLinea, btnPoliLinea, btnCrearPlanta})
    b->setChecked(false);
  ModoEspacio = ModoCubiertas = ModoLinea2D = ModoPoligono = ModoPlanta = false;
  for (QToolButton* b : {btnBorrar, btnPoliLinea, btnInsertarVertice}) b->setEnabled(false);
  ArbolCambiado();
}

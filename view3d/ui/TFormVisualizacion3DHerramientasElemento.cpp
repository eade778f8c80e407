// The element tools of the 3D editor: the question that cancels an auxiliary line being
// drawn, the remote-shade and window tools with the window tool's menu, and the element
// commands of the popups (multiplied space, roof triangulation, the pick menu's choice).
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <vtkActor.h>
#include <vtkProperty.h>

#include "core/Cambios.h"
#include "core/ListaCadenas.h"
#include "core/Texto1252.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"
#include "model/bdLineas.h"
#include "model/ui/vistas/DamePanelVista.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

namespace {

constexpr const char* kInformacion = "Información";

void informa(const char* texto) { mensajes::muestra(texto, kInformacion, mensajes::Icono::Informacion); }

// A null actor is accepted, since a node of the scene may have none.
void colorea(vtkActor* a, double r, double g, double b) {
  if (a) a->GetProperty()->SetColor(r, g, b);
}

void cambios() { Cambios::DameInstancia()->PonIndicador("Cambios", true); }

}  // namespace

// ---------------------------------------------------------------- the line being drawn

bool TFormVisualizacion3D::CancelaLineaAuxiliar() {
  // The result tells the caller whether to stop: true means the user keeps the half-drawn line,
  // false means there was none or it has just been dropped. The tool handlers therefore call this
  // first and return on true.
  if (!PrimerPuntoLinea) return false;
  if (mensajes::muestra("Va a cancelar la creación de una línea auxiliar ¿Desea continuar?",
                        kInformacion, mensajes::Icono::Pregunta,
                        mensajes::Botones::SiNo) != mensajes::Respuesta::Si)
    return true;
  // Cleared before the search, so the tool does not stay waiting for a second point when the line
  // is not found.
  PrimerPuntoLinea = false;
  Lineas = bdLineas::DameInstancia();
  ListaCadenas nombres;
  Lineas->LlenaListaHijos(nombres);
  // The line under construction is the last one of the list.
  if (!nombres.empty())
    if (auto* linea = dynamic_cast<Linea*>(Lineas->BuscaPorNombre(nombres.back())); linea && linea->DamePadre() == Lineas) {
      // Both drawings are removed while the line still exists; after QuitaHijo the pointer must
      // not be used.
      linea->QuitaProvisional(DamePanelVista(*VentanaVisualizacion));
      linea->QuitaDeEscena();
      Lineas->QuitaHijo(linea);  // the list destroys it
    }
  RenderizaVista3D();
  return false;
}

// ---------------------------------------------------------------- remote shades

void TFormVisualizacion3D::btnSombraClick() {
  // The click switches the remote-shade tool on or off. It is refused, with nothing changed, while
  // an auxiliary line is kept or a floor or a space is being drawn.
  if (CancelaLineaAuxiliar()) return;
  if (btnCrearPlanta->isChecked()) return informa("Termine de crear la Planta antes de crear Sombras");
  if (btnCrearEspacio->isChecked()) return informa("Termine de crear el Espacio antes de crear Sombras");
  VentanaVisualizacion->setCursor(Qt::ArrowCursor);
  // The dividing tool is released on the way in and on the way out, as it stands before the test
  // of ModoSombra.
  btnHacha->setChecked(false);
  ModoDividir = false;
  if (ModoSombra) {
    ModoSombra = false;
    btnSombra->setChecked(false);
    PanelEstado0->setText(" ");
    return;
  }
  // Only switching the tool on marks the project as changed; the branch above returns before this.
  cambios();
  ModoSombra = true;
  btnSombra->setChecked(true);
  PanelEstado0->setText(QString::fromUtf8(
      "Creando Sombras Lejanas. Pulse el botón izquierdo del ratón en el primer extremo, y suéltelo "
      "en el segundo"));
  // ModoSombra is already true here, so SueltaCreacionYCamara must leave that flag alone or the
  // tool would be off at once. The lines below release the rival tools one by one, each button
  // together with its mode flag, because a flag left on would keep its tool active behind a
  // released button.
  SueltaCreacionYCamara();
  btnDesplazar3->setChecked(false);
  btnZoom3->setChecked(false);
  btnTrackball3->setChecked(false);
  ModoTrackball = false;
  btnPoliLinea->setChecked(false);
  ModoPoligono = false;
  btnLineaCumbre->setChecked(false);
  ModoLinea3D = false;
  btnLinea->setChecked(false);
  ModoLinea2D = false;
  ModoVentana = false;
  btnForjados->setChecked(false);
  ModoForjados = false;
  btnCrearVentana->setChecked(false);
  // Called only while the mode is on, and with a null sender in place of the button that a real
  // click passes.
  if (ModoCubiertas) btnCrearCubiertasClick(nullptr);
}

// ---------------------------------------------------------------- windows

void TFormVisualizacion3D::btnCrearVentanaClick() {
  // The same refusals as for the shades come first, so a refused click leaves every mode as it
  // was.
  if (CancelaLineaAuxiliar()) return;
  if (btnCrearPlanta->isChecked()) return informa("Termine de crear la Planta antes de crear una Ventana");
  if (btnCrearEspacio->isChecked()) return informa("Termine de crear el Espacio antes de crear una Ventana");
  if (btnCrearCubiertas->isChecked()) CierraHerramientaCerramientos();
  btnBorrar->setChecked(false);
  ModoBorrarVertices = false;
  btnHacha->setChecked(false);
  ModoDividir = false;
  // The flag, not the button, decides between on and off. After btnSeleccionarEspacioClick the
  // button is still down but ModoVentana is false, so the next click enters this branch and
  // resumes drawing windows instead of closing the tool.
  if (!ModoVentana) {
    cambios();
    ModoVentana = true;
    btnCrearVentana->setChecked(true);
    SueltaCreacionYCamara();
    PanelEstado0->setText(
        QString::fromUtf8("Creando Ventanas. Pulse el ratón en el comienzo de la misma y levántelo al final"));
    return;
  }
  ModoVentana = false;
  btnCrearVentana->setChecked(false);
  PanelEstado0->setText(" ");
}

void TFormVisualizacion3D::btnDefinirVentanaClick() {
  // The two menu items are alternatives and are both set here, so the marks are also right when
  // code calls the method without a click. The items must exist in PopupVentanas, as the lookups
  // are used directly.
  ModoVentana = true;
  PopupVentanas->findChild<QAction*>("btnDefinirVentana")->setChecked(true);
  PopupVentanas->findChild<QAction*>("btnSeleccionarEspacio")->setChecked(false);
}

void TFormVisualizacion3D::btnSeleccionarEspacioClick() {
  // Clicks select elements; the tool stays on.
  ModoVentana = false;
  // btnCrearVentana is left as it is: only the meaning of a click changes, and
  // btnDefinirVentanaClick brings window drawing back.
  PopupVentanas->findChild<QAction*>("btnSeleccionarEspacio")->setChecked(true);
  PopupVentanas->findChild<QAction*>("btnDefinirVentana")->setChecked(false);
}

void TFormVisualizacion3D::mnuigualmuroClick() {
  // The method flips the mark itself, so it can be called without a click; the binding in
  // ConectaHerramientasElemento makes up for the flip that Qt does.
  QAction* igual = PopupVentanas->findChild<QAction*>("mnuigualmuro");
  igual->setChecked(!igual->isChecked());
}

void TFormVisualizacion3D::btnFin3Click() {
  ModoVentana = false;
  btnCrearVentana->setChecked(false);
}

// ---------------------------------------------------------------- element commands

void TFormVisualizacion3D::EspacioMultiplicado(poligono* nodo) {
  // A null node, a node without an element and an element that is not a space all end here without
  // a message.
  auto* espacio = nodo ? dynamic_cast<Espacio*>(nodo->elemento) : nullptr;
  if (!espacio) return;
  ListaCadenas hijos;
  espacio->LlenaListaHijos(hijos);
  // A space that has any child is refused, and its properties stay untouched.
  if (!hijos.empty()) {
    mensajes::muestra("No se puede marcar como Multiplicado un espacio que tiene cerramientos definidos", "Error",
                      mensajes::Icono::Error);
    return;
  }
  // Zero stands in when the property gives no value, so such a space counts as not multiplied.
  int multiplicado = 0;
  espacio->DamePropiedad("Multiplicado", multiplicado);
  int nuevo;
  // The command is a toggle. From 0 the space gets the kind "Multiplicado" and the value 1; from
  // any other value it gets "Acondicionado" and 0. The earlier kind is not kept, so a "No
  // habitable" space marked and then unmarked ends as "Acondicionado".
  if (multiplicado == 0) {
    espacio->PonPropiedad("TipoEspacio", std::string("Multiplicado"));
    nuevo = 1;
  } else {
    espacio->PonPropiedad("TipoEspacio", std::string("Acondicionado"));
    nuevo = 0;
  }
  espacio->PonPropiedad("Multiplicado", nuevo);
  // The tree is refilled after both properties are written, so it reads the new state.
  ArbolCambiado();
  cambios();
}

void TFormVisualizacion3D::TriangularCubierta(poligono* nodo) {
  auto* cubierta = nodo ? dynamic_cast<MuroCubierta*>(nodo->elemento) : nullptr;
  if (!cubierta) return;
  // An empty Npoligono means there is nothing to triangulate; the roof is left as it was and the
  // project is not marked as changed.
  if (cubierta->Npoligono.empty()) {
    informa("La cubierta seleccionada no necesita triangulación");
    return;
  }
  // The old polygon goes and both flags are cleared before the recalculation, so the calls below
  // do not find the roof marked as done. The plane and polygon come first, then the orientation,
  // then the geometry.
  cubierta->BorraPoligono();
  cubierta->PolCreado = cubierta->MuroCalculado = false;
  cubierta->CalculaPlanoYPoligono();
  cubierta->CalculaAzimutInclinacion();
  cubierta->CalculaGeometria();
  RenderizaVista3D();
  cambios();
}

void TFormVisualizacion3D::MarcaCandidato(QAction* item) {
  if (!item || item->data().toString().isEmpty()) return;
  Planta* planta = DamePlantaActual();
  if (!planta) return;
  auto nodoDe = [this, planta](const QVariant& dato) -> NodoVedificio* {
    // The menu data is Unicode while the scene is searched with 1252 text, so an accented name
    // would not match without the conversion. Empty data gives null.
    const std::string n = texto1252::desdeUtf8(dato.toString().toStdString());
    return n.empty() ? nullptr : Escena->BuscaElemento(n.c_str(), planta->nombre, n, 0);
  };
  // All the candidates turn green first and the chosen one blue afterwards. In the other order the
  // green pass would paint over the choice, which is one of the menu's items too.
  for (QAction* a : PopupMenu->actions())
    if (NodoVedificio* n = nodoDe(a->data())) colorea(n->Actor, 0, 0.6, 0);
  NodoVedificio* elegido = nodoDe(item->data());
  if (elegido) colorea(elegido->Actor, 0, 0, 1);
  // This becomes null when the chosen name has no node, so an earlier choice does not survive.
  NodoEspacioElegido = elegido;
  RenderizaVista3D();
}

// ---------------------------------------------------------------- bindings

void TFormVisualizacion3D::ConectaHerramientasElemento() {
  // A click has toggled the button already: the handlers set it from the tool's state.
  for (auto [boton, orden] : {std::pair{btnSombra, &TFormVisualizacion3D::btnSombraClick},
                              std::pair{btnCrearVentana, &TFormVisualizacion3D::btnCrearVentanaClick}})
    connect(boton, &QToolButton::clicked, this, [this, b = boton, o = orden] {
      // Undoing Qt's toggle gives the handler the state from before the click. A refused click on
      // a released button goes released, pressed, released, and the handler returns early with the
      // button correctly up.
      b->setChecked(!b->isChecked());
      (this->*o)();
    });
  QAction* definir = PopupVentanas->findChild<QAction*>("btnDefinirVentana");
  QAction* seleccionar = PopupVentanas->findChild<QAction*>("btnSeleccionarEspacio");
  QAction* igual = PopupVentanas->findChild<QAction*>("mnuigualmuro");
  seleccionar->setCheckable(true);
  igual->setCheckable(true);
  // A QActionGroup is exclusive by default, so ticking one of its two items unticks the other. The
  // popup owns the group.
  auto* grupo = new QActionGroup(PopupVentanas);
  grupo->addAction(definir);
  grupo->addAction(seleccionar);
  connect(definir, &QAction::triggered, this, [this] { btnDefinirVentanaClick(); });
  connect(seleccionar, &QAction::triggered, this, [this] { btnSeleccionarEspacioClick(); });
  connect(igual, &QAction::triggered, this, [this, igual] {
    // Two flips cancel out: from unticked, Qt ticks the item, this line unticks it and
    // mnuigualmuroClick ticks it again.
    igual->setChecked(!igual->isChecked());
    mnuigualmuroClick();
  });
  connect(PopupVentanas->findChild<QAction*>("btnFin3"), &QAction::triggered, this, [this] { btnFin3Click(); });
}

// The 3D auxiliary-line and divide-spaces tools, and marking and deleting the auxiliary
// lines and dividing polylines picked in the element menu.
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkProperty.h>

#include "core/Cambios.h"
#include "core/Texto1252.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Linea.h"
#include "model/PoliLinea.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"
#include "model/ui/PanelVtk.h"
#include "model/ui/vistas/DamePanelVista.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

// Switches the 3D auxiliary-line and space-dividing tools on and off, and lets dividing polylines
// be marked and deleted from the element menu. Each tool's mode flag is the truth and its button
// follows it; before a tool starts, unfinished floors or spaces refuse it and rival tools are
// closed. The menu commands reach a polyline through the bdPoliLineas list, recolour or delete it,
// and render the view again. Deletion asks for confirmation first and raises the change flag
// afterwards.
const char* const kTermineEspacio = "Termine de crear el Espacio antes de crear una nueva Planta";
const char* const kTerminePlanta = "Termine de crear la Planta antes de crear un nuevo Espacio";
constexpr double kRojo[3] = {1, 0, 0};
constexpr double kCian[3] = {0.729, 0.957, 0.945};

void informa(const char* texto) { mensajes::muestra(texto, "Información", mensajes::Icono::Informacion); }

void marcaCambios() { Cambios::DameInstancia()->PonIndicador("Cambios", true); }

}  // namespace

// Names are kept in code page 1252 and converted to UTF-8 only for display. Any answer other than
// Si counts as a refusal.
bool TFormVisualizacion3D::ConfirmaEliminarLinea(const std::string& nombre) {
  return mensajes::muestra("¿Está seguro de que desea eliminar la  " + texto1252::aUtf8(nombre) + "?",
                           "Confirmación", mensajes::Icono::Pregunta,
                           mensajes::Botones::SiNo) == mensajes::Respuesta::Si;
}

namespace {

// Does nothing when the view has no VTK panel or the actor is not found in it. It does not render,
// so several actors can be recoloured before one redraw.
void colorea(BCBvtkRenderWindow* ventana, PanelVista3D::Actor actor, const double color[3]) {
  auto* panel = dynamic_cast<PanelVtk*>(DamePanelVista(*ventana));
  if (vtkActor* a = panel ? panel->DameActor(actor) : nullptr) a->GetProperty()->SetColor(color[0], color[1], color[2]);
}

}  // namespace

void TFormVisualizacion3D::btnLineaCumbreClick() {
  // The click has already toggled the button: it shows the tool's state until it changes.
  btnLineaCumbre->setChecked(ModoLinea3D);
  // PrimerPuntoLinea is read after the call, so it reflects what the call left. When a line is
  // still under way its tool stays on.
  if (CancelaLineaAuxiliar() && PrimerPuntoLinea) {
    btnLineaCumbre->setChecked(true);
    return;
  }
  if (btnCrearEspacio->isChecked()) {
    informa(kTermineEspacio);
    return;
  }
  if (btnCrearPlanta->isChecked()) {
    informa(kTerminePlanta);
    return;
  }
  // Finishes or discards the enclosure being drawn and clears ModoCubiertas. The test further down
  // covers the mode being on with its button unticked.
  if (btnCrearCubiertas->isChecked()) CierraHerramientaCerramientos();
  SueltaCreacionYCamara();
  btnPoliLinea->setChecked(false);
  ModoPoligono = false;
  btnLinea->setChecked(false);
  ModoLinea2D = false;
  ModoVentana = false;
  btnCrearVentana->setChecked(false);
  btnHacha->setChecked(false);
  ModoDividir = false;
  if (ModoCubiertas) btnCrearCubiertasClick(btnCrearCubiertas);
  // ModoLinea3D has not been touched so far, so it still tells whether this click opens or closes
  // the tool.
  if (!ModoLinea3D) {
    marcaCambios();
    PanelEstado0->setText(QString::fromUtf8(
        "Creando Linea Auxiliar 3D. Pulse el ratón para definir cada extremo de la línea. Luego "
        "introduzca las cotas"));
    ModoLinea3D = true;
    btnLineaCumbre->setChecked(true);
  } else {
    ModoLinea3D = false;
    btnLineaCumbre->setChecked(false);
    PanelEstado0->setText(" ");
  }
}

void TFormVisualizacion3D::btnHachaClick() {
  // Undoes the button's own toggle, so the early returns below leave it showing the real mode.
  btnHacha->setChecked(ModoDividir);
  if (btnCrearPlanta->isChecked()) {
    informa(kTerminePlanta);
    return;
  }
  if (btnCrearEspacio->isChecked()) {
    informa(kTermineEspacio);
    return;
  }
  // Has to come before the button and mode are cleared below, because it reads them to know
  // whether there is an element to finish.
  if (btnCrearCubiertas->isChecked()) CierraHerramientaCerramientos();
  btnBorrar->setChecked(false);
  ModoBorrarVertices = false;
  btnInsertarVertice->setChecked(false);
  ModoInsertarVertice = false;
  btnPoliLinea->setChecked(false);
  ModoPoligono = false;
  btnCrearEspacio->setChecked(false);
  ModoEspacio = false;
  btnCrearCubiertas->setChecked(false);
  ModoCubiertas = false;
  btnLinea->setChecked(false);
  ModoLinea2D = false;
  btnForjados->setChecked(false);
  ModoForjados = false;
  btnCrearVentana->setChecked(false);
  ModoVentana = false;
  if (btnLineaCumbre->isChecked()) {
    if (CancelaLineaAuxiliar() && PrimerPuntoLinea) {
      // The line being drawn is kept, and so is its tool: the cut does not start.
      btnLineaCumbre->setChecked(true);
      btnHacha->setChecked(false);
      ModoDividir = false;
      return;
    }
    btnLineaCumbre->setChecked(false);
    ModoLinea3D = false;
  }
  if (!ModoDividir) {
    marcaCambios();
    // The cut works on a floor. On this return the mode is still false and the button already
    // unticked, so nothing needs undoing.
    if (NombrePlantaActual.empty()) {
      mensajes::muestra("Debe seleccionar una planta antes de crear Líneas Auxiliares", "Error",
                        mensajes::Icono::Error);
      return;
    }
    PanelEstado0->setText(QString::fromUtf8(
        "Dividiendo Espacios. Pulse el botón izquierdo del ratón para añadir vértices a "
        "la línea de división"));
    ModoDividir = true;
    btnHacha->setChecked(true);
    SueltaCreacionYCamara();
    btnLinea->setChecked(false);
    ModoLinea2D = false;
  } else {
    ModoDividir = false;
    btnHacha->setChecked(false);
    PanelEstado0->setText(" ");
  }
}

// Everything goes back to cyan before the chosen one turns red, so at most one listed polyline
// stays marked. Null just clears the marks.
void TFormVisualizacion3D::MarcarPoliLinea(PoliLinea* poliLinea) {
  for (PoliLinea* p : bdPoliLineas::DameInstancia()->DamePoliLineas())
    if (p->actor) colorea(VentanaVisualizacion, p->actor, kCian);
  if (poliLinea && poliLinea->actor) colorea(VentanaVisualizacion, poliLinea->actor, kRojo);
  RenderizaVista3D();
}

void TFormVisualizacion3D::EliminarPoliLinea(PoliLinea* poliLinea) {
  PoliLineas = bdPoliLineas::DameInstancia();
  // Only a polyline that belongs to the list is deleted; null or one with another parent is
  // ignored.
  if (!poliLinea || poliLinea->DamePadre() != PoliLineas) return;
  if (!ConfirmaEliminarLinea(poliLinea->DameNombre())) return;
  // The actors are removed while the polyline still exists. This list does not destroy what it
  // lets go, unlike a space, so the delete is done here.
  poliLinea->BorraActores();
  PoliLineas->QuitaHijo(poliLinea);
  delete poliLinea;
  marcaCambios();
  RenderizaVista3D();
}

// Adds a submenu for each polyline whose actor is among those picked and returns how many were
// added; 0 when there is no panel or no collection.
int TFormVisualizacion3D::AnadePoliLineasMenu(vtkActorCollection* tocados) {
  auto* panel = dynamic_cast<PanelVtk*>(DamePanelVista(*VentanaVisualizacion));
  if (!panel || !tocados) return 0;
  int entradas = 0;
  for (PoliLinea* p : bdPoliLineas::DameInstancia()->DamePoliLineas()) {
    vtkActor* a = p->actor ? panel->DameActor(p->actor) : nullptr;
    if (!a || !tocados->IsItemPresent(a)) continue;
    ++entradas;
    // The commands find the polyline again by its name: it may be gone by then.
    const std::string nombre = p->DameNombre();
    // Searches by the stored name, not by the UTF-8 text shown in the menu, and gives null if the
    // polyline has gone.
    auto busca = [nombre]() -> PoliLinea* {
      return dynamic_cast<PoliLinea*>(bdPoliLineas::DameInstancia()->BuscaPorNombre(nombre));
    };
    QMenu* e = PopupMenu2->addMenu(QString::fromStdString(texto1252::aUtf8(nombre)));
    // Opening the submenu is enough to mark the polyline, so the user sees which one Eliminar
    // would remove.
    connect(e, &QMenu::aboutToShow, this, [this, busca] {
      if (PoliLinea* q = busca()) MarcarPoliLinea(q);
    });
    QAction* eliminar = e->addAction(QString::fromUtf8("Eliminar"));
    connect(eliminar, &QAction::triggered, this, [this, busca] {
      if (PoliLinea* q = busca()) EliminarPoliLinea(q);
    });
  }
  return entradas;
}

void TFormVisualizacion3D::SueltaPoliLineas() {
  // May be null, and then there is nothing to let go.
  bdPoliLineas* lista = bdPoliLineas::Existente();
  if (!lista) return;
  PanelVista3D* panel = DamePanelVista(*VentanaVisualizacion);
  for (PoliLinea* p : lista->DamePoliLineas())
    if (p->ventana == panel) {
      // Only polylines drawn in this form's panel are released; those of another panel keep their
      // actors. With ventana cleared, a second call passes over them.
      p->BorraActores();
      p->ventana = nullptr;
    }
}

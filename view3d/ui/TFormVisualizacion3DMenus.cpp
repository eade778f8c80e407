// The 3D view's element context menu (what lies under the pointer, with the commands of
// each element's kind), the camera modes of the drawing menus, the toolbar's floor list
// and the menus' check marks.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <cmath>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCoordinate.h>
#include <vtkPicker.h>
#include <vtkPoints.h>
#include <vtkProperty.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/Idioma.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Espacio.h"
#include "model/Edificio.h"
#include "model/Linea.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/ui/PanelVtk.h"
#include "model/ui/vistas/DamePanelVista.h"
#include "platform/Mensajes.h"
#include "schedules/bdCondicionOperacion.h"
#include "model/EspacioTrabajo.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

namespace {

// OrdenNodo takes this value to mean that the entry has no image.
constexpr int kSinImagen = -1;
// The colour lines go back to when another one is marked, as red, green and blue from 0 to 1.
const double kColorLinea[3] = {0.729, 0.957, 0.945};

// The two converters are not interchangeable: u expects UTF-8, as in this source, and m expects
// the 1252 text of the model's names. An accented name passed to u would come out garbled.
QString u(const std::string& texto) { return QString::fromStdString(texto); }
QString m(const std::string& texto) { return QString::fromStdString(texto1252::aUtf8(texto)); }

std::string texto(ObjetoBase* o, const char* propiedad) {
  std::string v;
  // A null object gives an empty string, so callers need not test for one.
  if (o) o->DamePropiedad(propiedad, v);
  return v;
}

vtkActor* actorDeLinea(BCBvtkRenderWindow* panel, const Linea* linea) {
  auto* vtk = dynamic_cast<PanelVtk*>(DamePanelVista(*panel));
  // Null when the panel is not a VTK one or when the line has no actor yet, so the result must be
  // tested before use.
  return vtk && linea->actor ? vtk->DameActor(linea->actor) : nullptr;
}

void colorLinea(BCBvtkRenderWindow* panel, const Linea* linea, const double* c) {
  if (vtkActor* a = actorDeLinea(panel, linea)) a->GetProperty()->SetColor(c[0], c[1], c[2]);
}

}  // namespace

void TFormVisualizacion3D::ReiniciaInteractor() {
  vtkRenderWindowInteractor* i = VentanaVisualizacion->GetInteractor();
  // Without an interactor the call does nothing, so it can be made before the window has one.
  if (!i) return;
  i->ReInitialize();
  i->Enable();
}

// ---------------------------------------------------------------- element context menu

// A command on a node reads the node back when clicked, and only while it is drawn.
bool TFormVisualizacion3D::NodoDibujado(NodoVedificio* nodo) const {
  // Only the pointer's value is compared and the node is not read, so the question can be asked
  // about a node that the scene has already dropped.
  const auto vivos = Escena->DameNodos();
  return std::find(vivos.begin(), vivos.end(), nodo) != vivos.end();
}

QAction* TFormVisualizacion3D::OrdenNodo(QMenu* menu, const char* caption, NodoVedificio* nodo,
                                         void (TFormVisualizacion3D::*orden)(poligono*), int imagen) {
  // The captions are UTF-8 literals. The action is returned so that MenuEspacio can make it
  // checkable or disable it.
  QAction* a = menu->addAction(QString::fromUtf8(caption));
  if (imagen != kSinImagen) PonImagen(a, imagen);
  // A null command leaves an entry that does nothing when chosen. Otherwise the node is looked up
  // again at the click, since the scene may have been rebuilt after the menu was filled.
  if (orden)
    connect(a, &QAction::triggered, this, [this, nodo, orden] {
      if (NodoDibujado(nodo)) (this->*orden)(nodo);
    });
  return a;
}

// "Cambiar a...": the kinds a wall may become.
void TFormVisualizacion3D::MenuCambiarA(QMenu* menu, NodoVedificio* nodo, bool exterior, bool cubierta,
                                        bool terreno) {
  // A wall on a side that another space of its floor shares may become their partition.
  auto entreEspacios = [](NodoVedificio* n) {
    // The space is the wall's parent. A node without an element, or one whose parent is not a
    // space, gives false. The side number is required by the call and not used here.
    auto* espacio = n->elemento ? dynamic_cast<Espacio*>(n->elemento->DamePadre()) : nullptr;
    int lado = -1;
    return espacio && espacio->VecinoDeMuro(*n->elemento, lado) != nullptr;
  };
  QMenu* c = menu->addMenu(QString::fromUtf8("Cambiar a..."));
  // The caller passes false for the kind the wall already has, so a wall is not offered a change
  // into itself; MenuElemento passes exterior as false for kind 3, for instance.
  if (exterior) OrdenNodo(c, "Cerramiento Exterior", nodo, &TFormVisualizacion3D::CambiarAMuroExt, 3);
  // Kind 5 has the same image as this entry and is left out here rather than by a parameter. Other
  // kinds get the entry only when VecinoDeMuro finds a neighbour.
  if (nodo->tipo != 5 && entreEspacios(nodo))
    OrdenNodo(c, "Cerramiento Interior", nodo, &TFormVisualizacion3D::CambiarAMuroInt, 4);
  if (cubierta) OrdenNodo(c, "Cubierta", nodo, &TFormVisualizacion3D::CambiarAMuroCub, 35);
  if (terreno)
    OrdenNodo(c, "Cerramiento en Contacto con el Terreno", nodo, &TFormVisualizacion3D::CambiarAMuroTer, 21);
  // This entry has no condition, so the submenu is never empty.
  OrdenNodo(c, "Medianera", nodo, &TFormVisualizacion3D::CambiarAMuroMed, 21);
}

int TFormVisualizacion3D::LlenaMenuElementos(const std::vector<NodoVedificio*>& nodos,
                                             const std::vector<Linea*>& lineas) {
  // Rebuilds the menu on each call and returns how many elements and lines it lists, which the
  // double click uses to choose the menu to open. Clearing alone would leave the old submenus
  // behind as children of the popup, and they would pile up.
  PopupMenu2->clear();
  // An action that stands for a submenu is skipped here, because it belongs to that submenu and
  // goes with it in the next loop. The submenus must still exist while this test runs.
  for (QAction* a : PopupMenu2->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
    if (!a->menu()) delete a;
  for (QMenu* sub : PopupMenu2->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) delete sub;
  const unsigned char edicion = VersionPrograma->DameVersion();
  int entradas = 0;
  for (NodoVedificio* nodo : nodos) {
    const int tipo = nodo->tipo;
    // The edition limits what is listed: one shows spaces only, the other kinds 2, 3 and 5.
    // Skipped nodes are not counted, so a double click that meets nothing else can still end with
    // 0 entries.
    if (edicion == Version::SegundaMarca && tipo != 2) continue;
    if (edicion == Version::CapacidadesAdicionales && tipo != 2 && tipo != 3 && tipo != 5) continue;
    ++entradas;
    // Floors and spaces are titled by the names in their own fields, other elements by nombre.
    const std::string titulo = tipo == 1 ? nodo->planta : tipo == 2 ? nodo->espacio : nodo->nombre;
    // Kinds without commands get a plain entry; the others a submenu that marks the
    // element when it opens, as a click on the entry does.
    const bool conOrdenes = (tipo >= 1 && tipo <= 8) || tipo == 40 || tipo == 41 || tipo == 64 ||
                            (tipo > 41 && tipo != 54);
    // For example, kinds 9 and 54 get a plain entry, while 3, 40 and 42 get a submenu.
    if (!conOrdenes) {
      QAction* a = PopupMenu2->addAction(m(titulo));
      PonImagen(a, kSinImagen);
      // The entry marks the element only if its node is still drawn when it is chosen.
      connect(a, &QAction::triggered, this, [this, nodo] {
        if (NodoDibujado(nodo)) MarcarElemento(nodo);
      });
      continue;
    }
    // Opening the submenu marks the element in the view, so the user sees which one the commands
    // will act on before choosing.
    QMenu* e = PopupMenu2->addMenu(m(titulo));
    connect(e, &QMenu::aboutToShow, this, [this, nodo] {
      if (NodoDibujado(nodo)) MarcarElemento(nodo);
    });
    MenuElemento(e, nodo);
  }
  // Lines follow the elements and are not filtered by edition.
  for (Linea* linea : lineas) {
    ++entradas;
    QMenu* e = PopupMenu2->addMenu(m(texto(linea, "Nombre")));
    // The menu keeps the line's pointer, so the lines listed must outlive the menu's use.
    connect(e, &QMenu::aboutToShow, this, [this, linea] { MarcarLinea(linea); });
    QAction* eliminar = e->addAction(QString::fromUtf8("Eliminar"));
    connect(eliminar, &QAction::triggered, this, [this, linea] { EliminarLinea(linea); });
  }
  return entradas;
}

// The commands of one element's submenu, by its kind.
void TFormVisualizacion3D::MenuElemento(QMenu* e, NodoVedificio* nodo) {
  // The edition decides which commands are added at all; an unavailable one is left out rather
  // than disabled.
  const unsigned char edicion = VersionPrograma->DameVersion();
  const bool e8 = edicion == Version::CapacidadesAdicionales;
  const bool e7 = edicion == Version::Duskarel;
  auto imagen = [&](int i) { PonImagen(e->menuAction(), i); };
  switch (nodo->tipo) {
    case 1:
      imagen(0);
      // In this edition a floor can be deleted and hidden but has no entry for editing.
      if (!e7) OrdenNodo(e, "Editar", nodo, &TFormVisualizacion3D::EditarElemento);
      OrdenNodo(e, "Eliminar", nodo, &TFormVisualizacion3D::EliminarElemento);
      OrdenNodo(e, "Eliminar Cerramientos", nodo, &TFormVisualizacion3D::EliminarMuros);
      OrdenNodo(e, "Ocultar", nodo, &TFormVisualizacion3D::NoVisible1Click);
      OrdenNodo(e, "Mostrar Planta Completa", nodo, &TFormVisualizacion3D::MostrarFloor1Click);
      OrdenNodo(e, "Ocultar Planta Completa", nodo, &TFormVisualizacion3D::OcultarFloor1Click);
      break;
    case 2:
      MenuEspacio(e, nodo);
      break;
    case 3:
      imagen(3);
      OrdenNodo(e, "Editar", nodo, &TFormVisualizacion3D::EditarElemento);
      // Here walls can be edited and hidden, but neither deleted nor turned into another kind. The
      // same test guards kind 5.
      if (!e8) {
        OrdenNodo(e, "Eliminar", nodo, &TFormVisualizacion3D::EliminarElemento);
        // The first flag is false because kind 3 is the exterior wall itself.
        MenuCambiarA(e, nodo, false, true, true);
      }
      OrdenNodo(e, "Ocultar", nodo, &TFormVisualizacion3D::NoVisible1Click);
      OrdenNodo(e, "Mostrar la normal exterior", nodo, &TFormVisualizacion3D::MostrarNormal);
      break;
    case 4:
      imagen(2);
      OrdenNodo(e, "Editar", nodo, &TFormVisualizacion3D::EditarElemento);
      OrdenNodo(e, "Eliminar", nodo, &TFormVisualizacion3D::EliminarElemento);
      OrdenNodo(e, "Ocultar", nodo, &TFormVisualizacion3D::NoVisible1Click);
      OrdenNodo(e, "Mostrar la normal exterior", nodo, &TFormVisualizacion3D::MostrarNormal);
      break;
    case 5:
      imagen(4);
      OrdenNodo(e, "Editar", nodo, &TFormVisualizacion3D::EditarElemento);
      if (!e8) {
        OrdenNodo(e, "Eliminar", nodo, &TFormVisualizacion3D::EliminarElemento);
        MenuCambiarA(e, nodo, true, true, true);
      }
      OrdenNodo(e, "Mostrar la normal exterior", nodo, &TFormVisualizacion3D::MostrarNormal);
      OrdenNodo(e, "Ocultar", nodo, &TFormVisualizacion3D::NoVisible1Click);
      break;
    case 6:
      imagen(21);
      OrdenNodo(e, "Editar", nodo, &TFormVisualizacion3D::EditarElemento);
      OrdenNodo(e, "Eliminar", nodo, &TFormVisualizacion3D::EliminarElemento);
      // The last flag is false: this kind is already the one in contact with the ground, as its
      // image shows.
      MenuCambiarA(e, nodo, true, true, false);
      OrdenNodo(e, "Ocultar", nodo, &TFormVisualizacion3D::NoVisible1Click);
      OrdenNodo(e, "Mostrar la normal exterior", nodo, &TFormVisualizacion3D::MostrarNormal);
      break;
    // These two kinds share their commands and have no change of kind and no normal to show.
    case 7:
    case 64:
      imagen(34);
      OrdenNodo(e, "Editar", nodo, &TFormVisualizacion3D::EditarElemento);
      OrdenNodo(e, "Eliminar", nodo, &TFormVisualizacion3D::EliminarElemento);
      OrdenNodo(e, "Ocultar", nodo, &TFormVisualizacion3D::NoVisible1Click);
      break;
    case 8:
    case 40:
      imagen(35);
      OrdenNodo(e, "Editar", nodo, &TFormVisualizacion3D::EditarElemento);
      OrdenNodo(e, "Eliminar", nodo, &TFormVisualizacion3D::EliminarElemento);
      OrdenNodo(e, "Triangular", nodo, &TFormVisualizacion3D::Triangular);
      // The roof flag is false, since both kinds of this case are roofs already. They are also the
      // ones offered the triangulation.
      MenuCambiarA(e, nodo, true, false, true);
      OrdenNodo(e, "Ocultar", nodo, &TFormVisualizacion3D::NoVisible1Click);
      OrdenNodo(e, "Mostrar la normal exterior", nodo, &TFormVisualizacion3D::MostrarNormal);
      break;
    case 41:
      imagen(59);
      OrdenNodo(e, "Editar", nodo, &TFormVisualizacion3D::EditarElemento);
      OrdenNodo(e, "Eliminar", nodo, &TFormVisualizacion3D::EliminarElemento);
      // None of the three kinds in the flags is this wall's own, so all are offered.
      MenuCambiarA(e, nodo, true, true, true);
      OrdenNodo(e, "Ocultar", nodo, &TFormVisualizacion3D::NoVisible1Click);
      OrdenNodo(e, "Mostrar la normal exterior", nodo, &TFormVisualizacion3D::MostrarNormal);
      break;
    // With the filter of LlenaMenuElementos, what arrives here are the kinds above 41 other than
    // 54 and 64.
    default:
      MenuMarcador(e, nodo);
      break;
  }
}

// A space's commands: its kind (with the conditions of each kind in the peak-load
// edition), deleting, multiplying, editing, showing and hiding.
void TFormVisualizacion3D::MenuEspacio(QMenu* e, NodoVedificio* nodo) {
  const unsigned char edicion = VersionPrograma->DameVersion();
  const bool e7 = edicion == Version::Duskarel;
  const int idioma = IdiomaPrograma->DameIdioma();
  const std::string tipoEdificio = texto(EdificioModelo, "Tipo edificio");
  PonImagen(e->menuAction(), 1);
  // The element may be null; texto then gives empty strings and no kind appears ticked.
  ObjetoBase* espacio = nodo->elemento;
  const std::string tipoEspacio = texto(espacio, "TipoEspacio");
  const std::string condicion = texto(espacio, "CondicionesOperacionales");
  // Two editions get neither the kinds of space nor the commands for deleting and multiplying. For
  // them tipos stays null, and the code further down tests that pointer.
  const bool conTipos = edicion != Version::CapacidadesAdicionales && edicion != Version::SegundaMarca;
  QMenu* tipos = nullptr;
  QAction* editar = nullptr;
  if (conTipos) {
    tipos = e->addMenu(QString::fromUtf8("Tipo de Espacio"));
    // Each caption is also the value compared with TipoEspacio and the key used to look up the
    // conditions. Rewording one would lose its tick and its conditions.
    const std::pair<const char*, void (TFormVisualizacion3D::*)(poligono*)> clases[] = {
        {"Acondicionado", &TFormVisualizacion3D::Acondicionado},
        {"No acondicionado", &TFormVisualizacion3D::NoAcondicionado},
        {"No habitable", &TFormVisualizacion3D::NoHabitable}};
    for (const auto& [caption, orden] : clases) {
      QAction* a = nullptr;
      // In this edition each kind opens a submenu with its operating conditions. The kind itself
      // then has no command, and the space is set by picking a condition; the other editions set
      // the kind directly.
      if (edicion == Version::Hovnar) {
        QMenu* condiciones = tipos->addMenu(QString::fromUtf8(caption));
        a = condiciones->menuAction();
        ListaCadenas nombres;
        bdCondicionOperacion::DameInstancia(3)->DameNombresPorTipo(nombres, caption, false);
        for (const std::string& n : nombres) {
          // The caption as the menu shows it: its access key first, a "&" of the name doubled.
          QAction* c = condiciones->addAction("&" + m(n).replace("&", "&&"));
          c->setCheckable(true);
          // The comparison uses the raw name, before the ampersands are added for display.
          c->setChecked(n == condicion);
          // The name is captured by value because the list ends with this pass of the loop. It is
          // handed on with a leading "&" but with its own ampersands not doubled, unlike the
          // caption shown.
          connect(c, &QAction::triggered, this, [this, nodo, n] {
            if (NodoDibujado(nodo)) ListarCondiciones(nodo, "&" + n);
          });
        }
      } else {
        a = OrdenNodo(tipos, caption, nodo, orden);
      }
      // Here a is either the plain entry or the submenu's own action, so the tick shows on the
      // kind in both forms.
      a->setCheckable(true);
      a->setChecked(tipoEspacio == caption);
      // The entry is hidden, not removed. In these two editions it shows only in language 2 or for
      // a building of type "Terciario".
      if (std::string(caption) == "No acondicionado" &&
          (edicion == Version::Tarvo || edicion == Version::Brimsel))
        a->setVisible(idioma == 2 || tipoEdificio == "Terciario");
    }
    OrdenNodo(e, "Eliminar", nodo, &TFormVisualizacion3D::EliminarElemento);
    if (idioma != 2) {
      QAction* multiplicado = OrdenNodo(e, "Espacio Multiplicado", nodo, &TFormVisualizacion3D::EspacioMultiplicado);
      // Stays 0 when there is no element or no value, which leaves the entry unticked.
      int n = 0;
      if (espacio) espacio->DamePropiedad("Multiplicado", n);
      multiplicado->setCheckable(true);
      multiplicado->setChecked(n != 0);
    }
  }
  // With a null command the entry is still listed but does nothing in this edition.
  editar = OrdenNodo(e, "Editar", nodo, e7 ? nullptr : &TFormVisualizacion3D::EditarElemento);
  // A multiplied space can be neither edited nor given another kind. The entry that unmarks it
  // stays enabled where it is shown, so the state can be undone from the same menu. Editions
  // without the kinds skip this block.
  if (tipos) {
    int n = 0;
    if (espacio) espacio->DamePropiedad("Multiplicado", n);
    if (n != 0) {
      editar->setEnabled(false);
      tipos->menuAction()->setEnabled(false);
    }
  }
  OrdenNodo(e, "Ocultar", nodo, &TFormVisualizacion3D::NoVisible1Click);
  OrdenNodo(e, "Mostrar Espacio Completo", nodo, &TFormVisualizacion3D::MostrarSpace1Click);
  OrdenNodo(e, "Ocultar Espacio Completo", nodo, &TFormVisualizacion3D::OcultarSpaceClick);
  OrdenNodo(e, "Mostrar la normal exterior", nodo, &TFormVisualizacion3D::MostrarNormal);
}

// Thermal bridges and the other marker kinds: their length and their type's.
void TFormVisualizacion3D::MenuMarcador(QMenu* e, NodoVedificio* nodo) {
  const int tipo = nodo->tipo;
  // The images follow the kinds at a fixed distance: kind 42 uses image 22 and kind 43 image 23. A
  // new kind needs its image at the matching place.
  PonImagen(e->menuAction(), tipo - 20);
  // The length is the straight distance between the first two points. From (0, 0, 0) to (3, 4, 0)
  // it is 5. With no points, or just one, it stays 0.
  double longitud = 0;
  if (nodo->Puntos && nodo->Puntos->GetNumberOfPoints() >= 2) {
    double a[3], b[3];
    nodo->Puntos->GetPoint(0, a);
    nodo->Puntos->GetPoint(1, b);
    longitud = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                         (a[2] - b[2]) * (a[2] - b[2]));
  }
  // This entry has no command; it only shows the figure with two decimals.
  e->addAction(u("Longitud: " + ConfiguracionRegional::RealATextoFijo(longitud, 2)));
  // A kind outside the types read has no total to show.
  const std::size_t indice = static_cast<std::size_t>(tipo - 42);
  // Kind 42 reads the first total. The test of tipo matters because a lower kind would give a
  // negative number, which wraps to a huge index when made unsigned; the second test covers kinds
  // beyond the end of the list.
  if (tipo >= 42 && indice < Escena->LongitudesPuente.size())
    e->addAction(
        u("Longitud Total: " + ConfiguracionRegional::RealATextoFijo(Escena->LongitudesPuente[indice], 2)));
}

void TFormVisualizacion3D::VentanaVisualizacionDblClick(QObject*) {
  // Drawing tools use the clicks for their own points, so a double click does not open a menu
  // while one is active.
  if (btnHacha->isChecked() || ModoLinea3D || ModoLinea2D || ModoPlanta || ModoEspacio) return;
  ReiniciaInteractor();
  // The scene's own interactor is preferred, with the window's as the fallback. If neither exists,
  // the position stays at (0, 0).
  vtkRenderWindowInteractor* interactor = Escena->Interactor ? Escena->Interactor : VentanaVisualizacion->GetInteractor();
  int x = 0, y = 0;
  if (interactor) interactor->GetLastEventPosition(x, y);
  vtkRenderer* renderer = VentanaVisualizacion->GetRenderer();
  if (Seleccion->isChecked()) {
    // The world point under the pointer into the coordinates readout.
    const double z = renderer->GetZ(x, y);
    Coordenada->SetCoordinateSystemToDisplay();
    Coordenada->SetValue(x, y, z);
    // The pointer refers to storage inside Coordenada, valid until its next calculation, so the
    // three values are shown at once.
    const double* w = Coordenada->GetComputedWorldValue(renderer);
    stX->setText(u(ConfiguracionRegional::RealATextoFijo(w[0], 2)));
    stY->setText(u(ConfiguracionRegional::RealATextoFijo(w[1], 2)));
    stZ->setText(u(ConfiguracionRegional::RealATextoFijo(w[2], 2)));
    // Every actor along the ray counts.
    Escena->Selector->Pick(x, y, 0, renderer);
    // The collection belongs to the picker and holds the result of its last pick. It is used down
    // to AnadePoliLineasMenu, so no other pick may be made in between.
    vtkActorCollection* tocados = Escena->Selector->GetActors();
    // With no first node in the scene the double click ends here, after the coordinates have been
    // shown.
    if (!Escena->Primero) return;
    std::vector<NodoVedificio*> nodos;
    // Nodes are taken in the scene's order, not by distance to the viewer, and those without an
    // actor cannot be hit.
    for (NodoVedificio* n : Escena->DameNodos())
      if (n->Actor && tocados->IsItemPresent(n->Actor)) nodos.push_back(n);
    std::vector<Linea*> lineas;
    Lineas = bdLineas::DameInstancia();
    ListaCadenas nombres;
    Lineas->LlenaListaHijos(nombres);
    for (const std::string& n : nombres)
      if (auto* l = dynamic_cast<Linea*>(Lineas->BuscaPorNombre(n)))
        if (vtkActor* a = actorDeLinea(VentanaVisualizacion, l); a && tocados->IsItemPresent(a)) lineas.push_back(l);
    const int entradas = LlenaMenuElementos(nodos, lineas) + AnadePoliLineasMenu(tocados);
    // Nothing listed means that the click fell on empty ground: the lines return to their base
    // colour and the general menu opens in place of the elements' one.
    if (entradas == 0) {
      Escena->MarcaElemento(-1);
      for (const std::string& n : nombres)
        if (auto* l = dynamic_cast<Linea*>(Lineas->BuscaPorNombre(n))) colorLinea(VentanaVisualizacion, l, kColorLinea);
    }
    ReiniciaInteractor();
    VentanaVisualizacion->setFocus();
    QMenu* menu = entradas == 0 ? PopupPlantaSeleccionada : PopupMenu2;
    // EjecutaMenu, when set, replaces the modal call. exec returns only once the menu has closed
    // and the chosen command may have changed the scene, so the nodes collected above must not be
    // used after it.
    if (EjecutaMenu) EjecutaMenu(*menu);
    else menu->exec(QCursor::pos());
    TrasDobleClick = true;
  }
  if (btnMover->isChecked()) ReiniciaInteractor();
  if (TrayectoriaSolarVisible) EligePosicionSolar(x, y);
  ReiniciaInteractor();
  CursorEspera(false);
}

// The line marked before is not remembered, so every line is repainted: those of type 1 in red,
// the others in the base colour, and the chosen one last in red.
void TFormVisualizacion3D::MarcarLinea(Linea* linea) {
  const double rojo[3] = {1, 0, 0};
  ListaCadenas nombres;
  Lineas = bdLineas::DameInstancia();
  Lineas->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* l = dynamic_cast<Linea*>(Lineas->BuscaPorNombre(n))) {
      if (l == linea) continue;
      colorLinea(VentanaVisualizacion, l, l->tipoLinea == 1 ? rojo : kColorLinea);
    }
  colorLinea(VentanaVisualizacion, linea, rojo);
  RenderizaVista3D();
}

void TFormVisualizacion3D::EliminarLinea(Linea* linea) {
  Lineas = bdLineas::DameInstancia();
  // The line must still hang directly from the list; otherwise nothing is asked or removed.
  if (!linea || linea->DamePadre() != Lineas) return;
  // Asked before anything is touched, so a refusal leaves the scene and the project as they were.
  if (!ConfirmaEliminarLinea(linea->DameNombre())) return;
  // The line leaves the scene while it still exists, as the next call destroys it.
  linea->QuitaDeEscena();
  Lineas->QuitaHijo(linea);  // the list destroys it
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  RenderizaVista3D();
}

// ---------------------------------------------------------------- camera modes

namespace {
void marca(QMenu* menu, const char* nombre, bool marcado) {
  // A name that the menu does not have is ignored, so the callers can set marks without testing.
  // Making the item checkable each time ensures that the tick can show.
  if (QAction* a = menu->findChild<QAction*>(QString::fromLatin1(nombre))) {
    a->setCheckable(true);
    a->setChecked(marcado);
  }
}
}  // namespace

void TFormVisualizacion3D::btnZoomClick() {
  // Zooming and panning exclude each other, so each handler sets its own flag and clears the
  // other's.
  ModoZoom = true;
  ModoDesplazar = false;
  // Qt has already flipped the item that was clicked. Setting every mark explicitly keeps the
  // active mode ticked when its item is chosen twice, and keeps the two popups and the toolbar
  // button in step whichever of them was used.
  marca(PopupDerecho, "btnZoom", true);
  marca(PopupForjados, "btnZoom2", true);
  btnZoom3->setChecked(true);
  marca(PopupDerecho, "btnDesplazar", false);
  marca(PopupForjados, "btnDesplazar2", false);
  btnDesplazar3->setChecked(false);
  btnTrackball3->setChecked(false);
  marca(PopupDerecho, "btnDefinirPuntos", false);
  marca(PopupForjados, "btnDefinirPuntos2", false);
  VentanaVisualizacion->setCursor(Qt::SplitVCursor);
  ReiniciaInteractor();
}

void TFormVisualizacion3D::btnDesplazarClick() {
  ModoDesplazar = true;
  ModoZoom = false;
  // The same command has a different item name in each menu, with the ending 2 in PopupForjados.
  marca(PopupDerecho, "btnDesplazar", true);
  marca(PopupForjados, "btnDesplazar2", true);
  btnDesplazar3->setChecked(true);
  marca(PopupDerecho, "btnZoom", false);
  marca(PopupForjados, "btnZoom2", false);
  btnZoom3->setChecked(false);
  btnTrackball3->setChecked(false);
  marca(PopupDerecho, "btnDefinirPuntos", false);
  marca(PopupForjados, "btnDefinirPuntos2", false);
  VentanaVisualizacion->setCursor(Qt::SizeAllCursor);
}

void TFormVisualizacion3D::btnTrackballClick() {
  ModoTrackball = true;
  // Rotation replaces both other camera modes.
  ModoZoom = ModoDesplazar = false;
  marca(PopupDerecho, "btnTrackball", true);
  btnTrackball3->setChecked(true);
  marca(PopupDerecho, "btnDesplazar", false);
  btnDesplazar3->setChecked(false);
  marca(PopupDerecho, "btnZoom", false);
  btnZoom3->setChecked(false);
  marca(PopupDerecho, "btnDefinirPuntos", false);
  VentanaVisualizacion->setCursor(Qt::ArrowCursor);
}

void TFormVisualizacion3D::btnDefinirPuntosClick() {
  // Clears all the camera flags, so the mouse serves again to define points.
  ModoNavegacion = ModoZoom = ModoDesplazar = ModoTrackball = false;
  btnMover->setChecked(false);
  marca(PopupDerecho, "btnDefinirPuntos", true);
  marca(PopupForjados, "btnDefinirPuntos2", true);
  for (const char* n : {"btnZoom", "btnDesplazar"}) marca(PopupDerecho, n, false);
  for (const char* n : {"btnZoom2", "btnDesplazar2"}) marca(PopupForjados, n, false);
  VentanaVisualizacion->setCursor(Qt::ArrowCursor);
}

void TFormVisualizacion3D::btnMoverClick() {
  // A toggle: the first click starts navigation with panning, the second clears every camera flag,
  // including one chosen from a menu in the meantime.
  if (!ModoNavegacion) {
    ModoNavegacion = ModoDesplazar = true;
    ModoZoom = ModoTrackball = false;
    btnMover->setChecked(true);
    VentanaVisualizacion->setCursor(Qt::SizeAllCursor);
  } else {
    ModoNavegacion = ModoZoom = ModoDesplazar = ModoTrackball = false;
    btnMover->setChecked(false);
    VentanaVisualizacion->setCursor(Qt::ArrowCursor);
  }
  // The interactor is started again after either change, if the window has one.
  if (vtkRenderWindowInteractor* i = VentanaVisualizacion->GetInteractor()) {
    i->Initialize();
    i->Enable();
  }
}

void TFormVisualizacion3D::VistaenPlanta1Click() { PVPlantaClick(); }

void TFormVisualizacion3D::cbListaPlantasChange() {
  // The current floor may not change while something is being drawn on it, so the list goes back
  // to the floor in use.
  if (ModoPlanta || ModoEspacio || ModoLinea2D || ModoCubiertas) {
    // Signals are held back so that restoring the old entry is not announced as a new choice. The
    // blocker lifts this when the block ends.
    QSignalBlocker bloqueo(cbListaPlantas);
    cbListaPlantas->setCurrentIndex(cbListaPlantas->findText(m(NombrePlantaActual)));
    return;
  }
  // The list shows Unicode text and the model is searched with 1252 names, hence the conversion.
  const std::string elegida = texto1252::desdeUtf8(cbListaPlantas->currentText().toStdString());
  if (EdificioModelo)
    if (auto* planta = dynamic_cast<Planta*>(EdificioModelo->BuscaPorNombre(elegida));
        planta && planta->DamePadre() == EdificioModelo) {
      // The name, elevation and outline of the current floor change together, because the drawing
      // tools combine them. They stay as they were when the chosen text is not a floor directly
      // under the building.
      NombrePlantaActual = elegida;
      CotaPlantaActual = planta->DameCota();
      PoligonoActual = dynamic_cast<Poligono*>(bdPoligonos::DameInstancia()->BuscaPorNombre(texto(planta, "Poligono")));
    }
  // Comes after the change of floor, so the work space is updated with the new floor already in
  // place.
  EspacioTrabajo::DameInstancia().Actualiza();
  if (VersionPrograma->DameVersion() == Version::SegundaMarca) {
    // This edition views one floor at a time: everything is shown first, and the last call then
    // leaves only the chosen floor.
    btnMostrarTodoClick();
    BotonElementosVisiblesClick();
    MostrarPlantaSeleccionada1Click();
  }
}

void TFormVisualizacion3D::PopupDerechoPopup() {
  // Point definition is ticked first and unticked below if a camera mode is on. With ModoZoom
  // true, "btnZoom" ends ticked and "btnDefinirPuntos" unticked; with no mode on, the tick stays.
  marca(PopupDerecho, "btnDefinirPuntos", true);
  // There is no new element to start while the 2D line tool is on. The separator named N1 is
  // hidden with the entry.
  const bool nuevo = !btnLinea->isChecked();
  if (QAction* a = PopupDerecho->findChild<QAction*>("btnNuevoElemento")) a->setVisible(nuevo);
  if (QAction* s = PopupDerecho->findChild<QAction*>("N1")) s->setVisible(nuevo);
  for (auto [nombre, modo] : {std::pair{"btnZoom", ModoZoom}, {"btnDesplazar", ModoDesplazar},
                              {"btnTrackball", ModoTrackball}}) {
    marca(PopupDerecho, nombre, modo);
    if (modo) marca(PopupDerecho, "btnDefinirPuntos", false);
  }
  // The choice of enclosure type makes sense only with the roof tool pressed.
  if (auto* tipo = PopupDerecho->findChild<QMenu*>("TipodeCerramiento1"))
    tipo->menuAction()->setVisible(btnCrearCubiertas->isChecked());
}

void TFormVisualizacion3D::PopUpZoomPopup() {
  // The marks are taken from the flags at each opening, so modes changed from elsewhere show
  // correctly.
  marca(PopUpZoom, "btnZoom1", ModoZoom);
  marca(PopUpZoom, "btnDesplazar1", ModoDesplazar);
  marca(PopUpZoom, "btnTrackball1", ModoTrackball);
}

void TFormVisualizacion3D::MostrarPlantaSeleccionada1Click() {
  // With no floor chosen the view is left alone, rather than showing only a floor with an empty
  // name.
  if (cbListaPlantas->currentText().isEmpty()) return;
  Escena->MuestraSoloPlanta(texto1252::desdeUtf8(cbListaPlantas->currentText().toStdString()), true);
}

// The item is checkable: a click ticks or unticks it before this runs (toggling it here
// as well would leave it ticked for good).
void TFormVisualizacion3D::LlevarespaciodeTrabajoalacotaactual1Click() { EspacioTrabajo::DameInstancia().Actualiza(); }

void TFormVisualizacion3D::ConectaMenus() {
  using Orden = void (TFormVisualizacion3D::*)();
  // One handler serves the matching items of several menus, so a new item needs only a row here
  // with its menu and object name.
  const std::tuple<QMenu*, const char*, Orden> items[] = {
      {PopupDerecho, "btnDefinirPuntos", &TFormVisualizacion3D::btnDefinirPuntosClick},
      {PopupDerecho, "btnZoom", &TFormVisualizacion3D::btnZoomClick},
      {PopupDerecho, "btnDesplazar", &TFormVisualizacion3D::btnDesplazarClick},
      {PopupDerecho, "btnTrackball", &TFormVisualizacion3D::btnTrackballClick},
      {PopupDerecho, "VistaenPlanta1", &TFormVisualizacion3D::VistaenPlanta1Click},
      {PopupDerecho, "MostrarPlantaSeleccionada1", &TFormVisualizacion3D::MostrarPlantaSeleccionada1Click},
      {PopUpZoom, "btnZoom1", &TFormVisualizacion3D::btnZoomClick},
      {PopUpZoom, "btnDesplazar1", &TFormVisualizacion3D::btnDesplazarClick},
      {PopUpZoom, "btnTrackball1", &TFormVisualizacion3D::btnTrackballClick},
      {PopUpZoom, "MenuItem8", &TFormVisualizacion3D::VistaenPlanta1Click},
      {PopUpZoom, "MostrarSloPlantaActual1", &TFormVisualizacion3D::MostrarPlantaSeleccionada1Click},
      {PopupForjados, "btnDefinirPuntos2", &TFormVisualizacion3D::btnDefinirPuntosClick},
      {PopupForjados, "btnZoom2", &TFormVisualizacion3D::btnZoomClick},
      {PopupForjados, "btnDesplazar2", &TFormVisualizacion3D::btnDesplazarClick},
      {PopupPlantaSeleccionada, "MostrarSlolaPlantaActual1", &TFormVisualizacion3D::MostrarPlantaSeleccionada1Click},
      {PopupPlantaSeleccionada, "LlevarespaciodeTrabajoalacotaactual1",
       &TFormVisualizacion3D::LlevarespaciodeTrabajoalacotaactual1Click},
  };
  for (const auto& [menu, nombre, orden] : items) {
    QAction* a = menu->findChild<QAction*>(QString::fromLatin1(nombre));
    // An item that a menu does not have is left unconnected, without a message.
    if (!a) continue;
    // The method pointer is copied because the lambda runs long after the table, a local array,
    // has gone.
    const Orden metodo = orden;
    connect(a, &QAction::triggered, this, [this, metodo] { (this->*metodo)(); });
  }
  // Besides unticking the camera items, this makes them checkable from the start.
  for (const char* n : {"btnZoom", "btnDesplazar", "btnTrackball"}) marca(PopupDerecho, n, false);
  for (const char* n : {"btnZoom1", "btnDesplazar1", "btnTrackball1"}) marca(PopUpZoom, n, false);
  for (const char* n : {"btnZoom2", "btnDesplazar2"}) marca(PopupForjados, n, false);
  // The separator after "Nuevo Elemento" goes with it.
  if (QAction* definir = PopupDerecho->findChild<QAction*>("btnDefinirPuntos"))
    PopupDerecho->insertSeparator(definir)->setObjectName("N1");
  // The marks are brought up to date each time the popup is about to open, not when a mode
  // changes.
  connect(PopupDerecho, &QMenu::aboutToShow, this, [this] { PopupDerechoPopup(); });
  connect(PopUpZoom, &QMenu::aboutToShow, this, [this] { PopUpZoomPopup(); });
  connect(btnMover, &QToolButton::clicked, this, [this] { btnMoverClick(); });
  // activated is sent only when the user picks an entry, even the same one again. Code that fills
  // the list or sets its index does not change the current floor.
  connect(cbListaPlantas, QOverload<int>::of(&QComboBox::activated), this, [this] { cbListaPlantasChange(); });
}

/*
 * Runs the library database window: it fills the tree from the database's lists, turns the current
 * node into an element and its editor, and carries out the form's menu and button commands. The
 * tree has a fixed depth on which the code relies: project 0, family 1, section 2, group 3,
 * element 4. A command reads the tree's current node, changes the database through the branch of
 * that kind or through the copy routines, and raises the "Cambios" indicator, which closing and
 * saving consult. The dialogs get a pointer to this controller, and the controller keeps a pointer
 * to the open dialog while it runs. Loading from and saving to another library share one copy
 * path, CopiaConDependencias, with source and target exchanged; the solution import ends in it
 * too.
 */
#include "libmanager/ui/VistaGestorBD.h"

#include "libmanager/ui/CeldaTabla.h"
#include "libmanager/ui/Orden.h"
#include "libmanager/ui/TextoQt.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStackedWidget>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Texto1252.h"
#include "libmanager/Contenedor.h"
#include "libmanager/GestorBD.h"
#include "libmanager/Pregunta.h"
#include "libmanager/Util.h"
#include "libmanager/ui/DialogoModal.h"
#include "libmanager/ui/NodosArbol.h"
#include "libmanager/ui/TforImportarSolucion.h"
#include "libmanager/ui/TforLibreria.h"
#include "libmanager/ui/LargoNombre.h"
#include "libmanager/ui/TforNombreGrupo.h"
#include "libmanager/ui/TforGestorBD.h"
#include "libmanager/ui/Vistabd.h"
#include "core/Util.h"
#include "library/Layers.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"

namespace kalp {

namespace {

// One text for the two places that need it: PreguntaGuardar shows it when saving on close, and
// MensajeVidriosIncompletos hands it to callers elsewhere, so the two cannot drift apart.
const char* const kMensajeVidrios =
    "Existen acristalamientos sin el factor solar definido\nPor favor complételos para continuar";

// Page and menu index of a kind: materials, closures, glazings, frames, openings.
int paginaDe(int tipo) {
  // The result indexes the page array of Aceptar and the three action arrays of
  // PreparaMenuContextual, so their order must follow this one. Kind 63, the thermal bridges, has
  // no index here and gives -1; Aceptar gives it the sixth page itself, and the other callers
  // treat -1 as nothing to do.
  switch (tipo) {
    case 13: return 0;
    case 12: return 1;
    case 10: return 2;
    case 11: return 3;
    case 16: return 4;
    default: return -1;
  }
}

void ponIcono(QTreeWidgetItem* n, int icono) { PonIconoNodo(n, icono); }
QTreeWidgetItem* nuevoNodo(QTreeWidget* arbol, QTreeWidgetItem* padre, const QString& texto, int icono) {
  return NuevoNodo(arbol, padre, texto, icono);
}
int icono(QTreeWidgetItem* n) { return DameIconoNodo(n); }


}  // namespace

// The six branches, in the order they are created.
struct VistaGestorBD::Ramas {
  std::unique_ptr<VistabdMateriales> materiales;
  std::unique_ptr<VistabdCerramientos> cerramientos;
  std::unique_ptr<VistabdAcristalamientos> acristalamientos;
  std::unique_ptr<VistabdMarcos> marcos;
  std::unique_ptr<VistabdHuecos> huecos;
  std::unique_ptr<VistabdPuentesTermicos> puentes;
  // Lends the branch of a kind, which stays owned by this struct, so the pointer is good until
  // ramas is reset. An unknown kind gives null, and so do the tree kinds 0 and 62, which is why
  // callers test the result or rule those kinds out first.
  VistabdComun* rama(int tipo) const {
    switch (tipo) {
      case 13: return materiales.get();
      case 12: return cerramientos.get();
      case 10: return acristalamientos.get();
      case 11: return marcos.get();
      case 16: return huecos.get();
      case 63: return puentes.get();
      default: return nullptr;
    }
  }
};

// The form must exist before the branches, which keep a pointer to it, and the lists they show
// come from the database, which is not owned here. With an area the form lives inside a subwindow;
// without one it is a window of its own. In both cases the outermost widget is the one that
// deletes itself on closing. The change indicators are reset last, so a window just built has
// nothing to save.
VistaGestorBD::VistaGestorBD(GestorBD* bd, QMdiArea* area)
    : baseDatos(bd), mensajes(::Error::DameInstancia()), cambios(Cambios::DameInstancia()) {
  ventana = new TforGestorBD(this);
  if (area) {
    subventana = area->addSubWindow(ventana);
    subventana->setAttribute(Qt::WA_DeleteOnClose);
  } else {
    ventana->setAttribute(Qt::WA_DeleteOnClose);
  }
  ramas = std::make_unique<Ramas>();
  ramas->materiales = std::make_unique<VistabdMateriales>(baseDatos->DameMateriales(), ventana);
  ramas->cerramientos = std::make_unique<VistabdCerramientos>(baseDatos->DameCerramientos(), ventana);
  ramas->acristalamientos = std::make_unique<VistabdAcristalamientos>(baseDatos->DameAcristalamientos(), ventana);
  ramas->marcos = std::make_unique<VistabdMarcos>(baseDatos->DameMarcos(), ventana);
  // The openings branch also gets the glazing and frame lists, since an opening names one of each
  // and its page has to offer them.
  ramas->huecos = std::make_unique<VistabdHuecos>(baseDatos->DameHuecos(), baseDatos->DameAcristalamientos(),
                                                  baseDatos->DameMarcos(), ventana, *Idioma::DameInstancia());
  ramas->puentes = std::make_unique<VistabdPuentesTermicos>(baseDatos->DamePuentesTermicos(), ventana);
  cambios->Inicializa();
}

// The form is told to forget this controller while both still exist. Then just the outermost
// widget is deleted: the subwindow is the form's Qt parent and takes the form with it, so deleting
// both would be one deletion too many.
VistaGestorBD::~VistaGestorBD() {
  if (ventana) ventana->OlvidaControlador();
  if (subventana) delete subventana.data();
  else if (ventana) delete ventana.data();
}

TforGestorBD* VistaGestorBD::DameVentana() const { return ventana.data(); }
QMdiSubWindow* VistaGestorBD::DameSubventana() const { return subventana.data(); }

// For when the form goes first. The branches hold a pointer to the form, so they are dropped
// before the pointers are cleared; from then on the methods that test ventana or ramas return
// without doing anything.
void VistaGestorBD::OlvidaVentana() {
  ramas.reset();
  elementoActual = nullptr;
  ventana = nullptr;
  subventana = nullptr;
}

// Counts the ancestors: an element inside project, family, section and group gives 4. A null node
// gives 0, like the root, so a caller that must tell them apart tests the pointer itself.
int VistaGestorBD::Nivel(QTreeWidgetItem* nodo) {
  int n = 0;
  for (QTreeWidgetItem* p = nodo ? nodo->parent() : nullptr; p; p = p->parent()) ++n;
  return n;
}

// Finds the kind from the section's title, looked for in the node, its parent and its grandparent,
// since the section is the node itself at level 2, the parent of a group and the grandparent of an
// element. An element "V1" in group "Dobles" under "Vidrios" gives the three texts "V1", "Dobles",
// "Vidrios" and so kind 10. A family gives 0; a null node, the root and depths beyond 4 give 62.
int VistaGestorBD::TipoNodo(QTreeWidgetItem* nodo) {
  if (!nodo || !nodo->parent()) return 62;
  const int nivel = Nivel(nodo);
  if (nivel == 1) return 0;
  if (nivel < 2 || nivel > 4) return 62;
  const QString textos[3] = {nodo->text(0), nodo->parent()->text(0),
                             nodo->parent()->parent() ? nodo->parent()->parent()->text(0) : QString()};
  // These titles have to agree with tituloSeccion and with the texts the branches give their
  // section nodes; a title changed in one place alone would leave its nodes without a kind.
  const std::pair<const char*, int> secciones[] = {{"Materiales y productos", 13},
                                                   {"Cerramientos y particiones interiores", 12},
                                                   {"Marcos", 11},
                                                   {"Vidrios", 10},
                                                   {"Huecos y lucernarios", 16}};
  for (const auto& [titulo, tipo] : secciones)
    for (const QString& t : textos)
      if (t == QString::fromUtf8(titulo)) return tipo;
  return 0;
}

// ---- Tree.

void VistaGestorBD::Mostrar() {
  // Rebuilds the tree from nothing. Clearing it deletes the old items, so node pointers kept from
  // before are no longer valid, and the current element is forgotten because no node stands for it
  // now. The families are created before LlenaRamas, which hangs the sections under them.
  if (!ventana) return;
  QTreeWidget* arbol = ventana->tvBaseDatos;
  arbol->clear();
  elementoActual = nullptr;
  QTreeWidgetItem* raiz = nuevoNodo(arbol, nullptr, "Proyecto: " + QString::fromStdString(nombreCorto), 15);
  QTreeWidgetItem* opacos = nuevoNodo(arbol, raiz, QStringLiteral("Opacos"), 8);
  QTreeWidgetItem* semitransparentes = nuevoNodo(arbol, raiz, QStringLiteral("Semitransparentes"), 8);
  LlenaRamas(opacos, semitransparentes);
  raiz->setExpanded(true);
  opacos->setExpanded(true);
  semitransparentes->setExpanded(true);
  if (subventana) subventana->showMaximized();
  else ventana->showMaximized();
}

void VistaGestorBD::LlenaRamas(QTreeWidgetItem* opacos, QTreeWidgetItem* semitransparentes) {
  // Five branches are filled here. The thermal bridges are left out: they have an editor page but
  // no section in the tree.
  if (!ramas) return;
  ramas->materiales->LlenaRama(opacos);
  ramas->cerramientos->LlenaRama(opacos);
  ramas->acristalamientos->LlenaRama(semitransparentes);
  ramas->marcos->LlenaRama(semitransparentes);
  ramas->huecos->LlenaRama(semitransparentes);
}

// Icons 7 and 8 are the pair for an open and a closed folder-like node. The test on the present
// icon leaves nodes with another icon, such as the project's 15 or an element's, as they are;
// NodoDesplegado makes the opposite change.
void VistaGestorBD::NodoPlegado(QTreeWidgetItem* nodo) {
  if (nodo && icono(nodo) == 7) ponIcono(nodo, 8);
}

void VistaGestorBD::NodoDesplegado(QTreeWidgetItem* nodo) {
  if (nodo && icono(nodo) == 8) ponIcono(nodo, 7);
}

void VistaGestorBD::Selecciona(QTreeWidgetItem* nodo) {
  if (!ventana) return;
  if (nodo) ventana->tvBaseDatos->setCurrentItem(nodo);
  else ventana->tvBaseDatos->setCurrentItem(nullptr);
}

// Starts by hiding the editor and forgetting the element, so each early return below leaves the
// window with no element to edit. The editor comes back when the node is an element that the
// database can find by the node's text, which is why the text of a node must stay equal to the
// name its list is searched by.
void VistaGestorBD::SeleccionaNodo(QTreeWidgetItem* nodo) {
  if (!ventana) return;
  ventana->pcBaseDatos->hide();
  elementoActual = nullptr;
  if (!nodo || !nodo->parent() || Nivel(nodo) < 3) return;
  const int tipo = TipoNodo(nodo);
  if (Nivel(nodo) == 3) return;  // a group
  elementoActual = baseDatos->BuscaElemento(tipo, deQt(nodo->text(0)));
  if (!elementoActual) return;
  ventana->pcBaseDatos->show();
  MuestraElemento(tipo);
}

// Shows the current element in the page of its kind; a kind without a branch is ignored.
// ActualizaEditor has the same guards but asks the branch to reconfigure an editor for the same
// element, as after a new picture has been chosen.
void VistaGestorBD::MuestraElemento(int tipo) {
  if (!ventana || !ramas || !elementoActual) return;
  if (VistabdComun* rama = ramas->rama(tipo)) rama->Muestra(elementoActual);
}

void VistaGestorBD::ActualizaEditor(int tipo) {
  if (!ventana || !ramas || !elementoActual) return;
  if (VistabdComun* rama = ramas->rama(tipo)) rama->Reconfigura(elementoActual);
}

// ---- The closure page's layers.

void VistaGestorBD::AnadeCapa(int tipo) {
  // The layer buttons work on closures alone, so a kind other than 12 does nothing, nor does a
  // click while no element is chosen. The next four methods keep the same guard, and the work is
  // done by the closures branch on the current element.
  if (tipo == 12 && ramas && elementoActual) ramas->cerramientos->AnadeCapa(elementoActual);
}
void VistaGestorBD::CambiaCapa(int tipo) {
  if (tipo == 12 && ramas && elementoActual) ramas->cerramientos->CambiaCapa(elementoActual);
}
void VistaGestorBD::EliminaCapa(int tipo) {
  if (tipo == 12 && ramas && elementoActual) ramas->cerramientos->EliminaCapa(elementoActual);
}
void VistaGestorBD::SubeCapa(int tipo) {
  if (tipo == 12 && ramas && elementoActual) ramas->cerramientos->SubeCapa(elementoActual);
}
void VistaGestorBD::BajaCapa(int tipo) {
  if (tipo == 12 && ramas && elementoActual) ramas->cerramientos->BajaCapa(elementoActual);
}
void VistaGestorBD::CalculaU() {
  if (ramas) ramas->cerramientos->CalculaU();
}
// The name arrives in UTF-8 and is turned into the Windows-1252 text the library holds before the
// branch looks for it. Without branches or a current element the answer is false.
bool VistaGestorBD::CompruebaCapa(const std::string& nombreMaterial) {
  return ramas && elementoActual && ramas->cerramientos->SeleccionaCapa(texto1252::desdeUtf8(nombreMaterial));
}

// ---- Commands.

void VistaGestorBD::Aceptar(int tipo) {
  // Enables the page of the kind and disables the others, then lets the branch store the fields. A
  // refusal leaves the "Cambios" indicator as it was. After a success, a changed name or full name
  // is carried to the elements that cite it, for otherwise they would point to a name that no
  // longer exists.
  const int pagina = paginaDe(tipo);
  if (!ventana || (pagina < 0 && tipo != 63)) return;
  TforGestorBD* v = ventana;
  // Same order as paginaDe, with the bridges' page added at the end as index 5, reached when the
  // kind is 63.
  QWidget* paginas[6] = {v->tsMateriales, v->tsCerramientos, v->tsVidrios, v->tsMarcos, v->tsHuecos, v->tsPuentes};
  for (QWidget* p : paginas) p->setEnabled(false);
  paginas[pagina < 0 ? 5 : pagina]->setEnabled(true);
  bool hecho = false;
  ObjetoBase* elemento = elementoActual;
  // Both names are copied before the branch accepts, because accepting can overwrite them in the
  // element and LlevaNombre needs the old ones to recognise the references.
  const std::string nombre = elemento ? elemento->nombre : std::string();
  const std::string completo = elemento ? elemento->nombreCompleto : std::string();
  if (ramas && elementoActual)
    if (VistabdComun* rama = ramas->rama(tipo)) hecho = rama->Acepta(elementoActual);
  // A refused accept stored nothing.
  if (!hecho) return;
  cambios->PonIndicador("Cambios", true);
  // Materials are cited by their full name from here on, the other kinds by their name, so the
  // third argument depends on the kind.
  if (elemento && (elemento->nombre != nombre || elemento->nombreCompleto != completo))
    LlevaNombre(tipo, {nombre, completo}, tipo == 13 ? elemento->nombreCompleto : elemento->nombre);
}

// Openings name a glazing and a frame, and closures name their materials, so kinds 10, 11 and 13
// have followers and the others return with nothing done. If glazing "V1" becomes "V2", an opening
// whose "Acristalamiento" is "V1" is set to "V2". A reference counts when it equals the old name
// or the old full name, since both forms occur; an empty old name matches nothing, so unset
// references stay unset.
void VistaGestorBD::LlevaNombre(int tipo, const std::pair<std::string, std::string>& antes, const std::string& nuevo) {
  // The elements that name a renamed one follow it, so none loses its glazing, frame or
  // layer when the library is read again.
  auto era = [&](const std::string& n) { return !n.empty() && (n == antes.first || n == antes.second); };
  if (tipo == 10 || tipo == 11) {
    ::Contenedor* huecos = baseDatos->DameHuecos();
    const char* clave = tipo == 10 ? "Acristalamiento" : "Marco";
    for (int i = 0; huecos && i < huecos->NumeroHijos(); ++i) {
      std::string n;
      huecos->DameHijo(i)->DamePropiedad(clave, n);
      if (era(n)) huecos->DameHijo(i)->PonPropiedad(clave, nuevo);
    }
  } else if (tipo == 13) {
    ::Contenedor* cerramientos = baseDatos->DameCerramientos();
    for (int i = 0; cerramientos && i < cerramientos->NumeroHijos(); ++i) {
      // The layers are edited in a copy, which is handed back when at least one of them changed.
      // The number and order of layers stay the same, so the list of thicknesses still matches. A
      // material used in two layers is replaced in both.
      ListaCadenas capas;
      cerramientos->DameHijo(i)->DameLista("Materiales", capas);
      bool cambia = false;
      for (std::string& c : capas)
        if (era(c)) {
          c = nuevo;
          cambia = true;
        }
      if (cambia) cerramientos->DameHijo(i)->PonLista("Materiales", capas);
    }
  }
}

void VistaGestorBD::CreaElemento(int tipo) {
  // The test on the page index also rules out the kinds without a branch, so rama(tipo) can be
  // used below without a check of its own.
  if (!ventana || !ramas || paginaDe(tipo) < 0) return;
  // An empty name from the branch means no element was made: the indicator and the page stay as
  // they are.
  if (ramas->rama(tipo)->CreaElemento().empty()) return;
  // A new element is a change of the library, so closing asks to save it.
  cambios->PonIndicador("Cambios", true);
  SeleccionaNodo(ventana->tvBaseDatos->currentItem());
}

void VistaGestorBD::DameGrupos(int tipo, ListaCadenas& lista) const {
  if (ramas && ramas->rama(tipo)) ramas->rama(tipo)->DameGrupos(lista);
}

// ---- Groups.

void VistaGestorBD::CreaGrupo(int tipo) {
  // Prepares what AceptaNombreGrupo will read when the user accepts: the mode, the kind and the
  // names in use, which are collected afresh for the duplicate check. The dialog is a local
  // object, so the pointer to it is set just for the modal run and cleared before the object is
  // destroyed.
  if (!ventana || !ramas || !ramas->rama(tipo)) return;
  nombresGrupo.clear();
  modoCambioGrupo = false;
  tipoGrupo = tipo;
  ramas->rama(tipo)->DameGrupos(nombresGrupo);
  TforNombreGrupo dialogo(ventana, this);
  dialogoGrupo = &dialogo;
  EjecutaModal(dialogo);
  dialogoGrupo = nullptr;
}

// The same dialog in rename mode. The current node is taken to be the group, and its text is kept
// as the old name by which RenombraGrupo will find the group's elements. The dialog's title and
// text are set after dialogoGrupo is assigned, since PreparaDialogoCambioGrupo writes through that
// pointer.
void VistaGestorBD::CambiaGrupo(int tipo) {
  if (!ventana || !ramas || !ramas->rama(tipo)) return;
  QTreeWidgetItem* nodo = ventana->tvBaseDatos->currentItem();
  if (!nodo) return;
  nombresGrupo.clear();
  modoCambioGrupo = true;
  tipoGrupo = tipo;
  grupoAntiguo = deQt(nodo->text(0));
  ramas->rama(tipo)->DameGrupos(nombresGrupo);
  TforNombreGrupo dialogo(ventana, this);
  dialogoGrupo = &dialogo;
  PreparaDialogoCambioGrupo();
  EjecutaModal(dialogo);
  dialogoGrupo = nullptr;
}

void VistaGestorBD::PreparaDialogoCambioGrupo() {
  if (!dialogoGrupo) return;
  dialogoGrupo->setWindowTitle(QStringLiteral("Cambiar grupo "));
  dialogoGrupo->edGrupo->setText(aQt(grupoAntiguo));
}

// Answers whether the name was taken. The length check stands before the choice of mode, so it
// covers a new group and a renamed one alike. An empty name is refused without a message.
bool VistaGestorBD::AceptaNombreGrupo() {
  if (!dialogoGrupo || !ventana) return false;
  // A name too long is said, never cut; the dialog stays open with it.
  const std::string largo =
      AvisoNombreLargo("El nombre del grupo es incorrecto.", deQt(dialogoGrupo->edGrupo->text()));
  if (!largo.empty()) {
    mensajes::muestra(largo, "Información", mensajes::Icono::Informacion);
    return false;
  }
  if (modoCambioGrupo) return RenombraGrupo();
  const std::string nombre = deQt(dialogoGrupo->edGrupo->text());
  if (nombre.empty()) return false;
  // The current node is the section the new group goes under. The names collected from the branch
  // come first and the section's own child nodes second, because a group made a moment ago may
  // exist just as a node.
  QTreeWidgetItem* seleccionado = ventana->tvBaseDatos->currentItem();
  if (!seleccionado) return false;
  // Also an empty group made before: one node per group name.
  bool usado = Util::Posicion(nombresGrupo, nombre) >= 0;
  for (int i = 0; i < seleccionado->childCount() && !usado; ++i)
    usado = Util::Iguales(deQt(seleccionado->child(i)->text(0)), nombre);
  if (usado) {
    mensajes::muestra("El nombre del grupo ya está siendo utilizado", "Infomación");
    return false;
  }
  // A new group is a tree node and nothing else: it enters the library when an element bears its
  // name, so the change indicator is not raised here.
  QTreeWidgetItem* grupo = nuevoNodo(ventana->tvBaseDatos, seleccionado, aQt(nombre), 8);
  seleccionado->setExpanded(true);
  Selecciona(grupo);
  return true;
}

// A group is no object of its own but the "Grupo" text its elements share, so renaming rewrites
// that property in the elements and then the node. With "Muros" renamed to "Fachadas", an element
// whose group is "Muros" is changed and one of "Cubiertas" is passed over. An empty or unchanged
// name is refused without a message.
bool VistaGestorBD::RenombraGrupo() {
  if (!dialogoGrupo || !ventana || !ramas || !ramas->rama(tipoGrupo)) return false;
  const std::string nuevo = deQt(dialogoGrupo->edGrupo->text());
  if (nuevo.empty() || nuevo == grupoAntiguo) return false;
  // Two groups of one name (letter case aside) would be one: said, and the dialog stays open.
  if (const int usado = Util::Posicion(nombresGrupo, nuevo); usado >= 0) {
    mensajes::muestra("El nombre del grupo es incorrecto. \"" + texto1252::aUtf8(nuevo) + "\" ya lo lleva el grupo \"" +
                          texto1252::aUtf8(nombresGrupo[usado]) +
                          "\" (sin distinguir mayúsculas de minúsculas); el nombre no cambia. Escriba otro.",
                      "Información", mensajes::Icono::Informacion);
    return false;
  }
  ::Contenedor* lista = ramas->rama(tipoGrupo)->DameLista();
  int cambiados = 0;
  for (int i = 0; lista && i < lista->NumeroHijos(); ++i) {
    ObjetoBase* e = lista->DameHijo(i);
    std::string g;
    e->DamePropiedad("Grupo", g);
    // The old group is compared exactly, and obsolete elements keep the group they had. The
    // counter below then tells a group with elements, which is a change to save, from an empty
    // one.
    if (g != grupoAntiguo || e->obsoleto) continue;
    e->PonPropiedad("Grupo", nuevo);
    ++cambiados;
  }
  if (QTreeWidgetItem* nodo = ventana->tvBaseDatos->currentItem()) nodo->setText(0, aQt(nuevo));
  // A group with nothing in it yet is its node alone: renamed, with nothing to save.
  if (cambiados == 0) return true;
  // The elements carry the new name: the file no longer says what it said.
  cambios->PonIndicador("Cambios", true);
  return true;
}

// ---- Library subsets.

namespace {

::Contenedor* listaDeTipo(GestorBD& bd, int tipo) {
  // Kind 63 has no list here, so bridges take no part in the library copies. Callers must cope
  // with the null given for it and for unknown kinds.
  switch (tipo) {
    case 10: return bd.DameAcristalamientos();
    case 11: return bd.DameMarcos();
    case 12: return bd.DameCerramientos();
    case 13: return bd.DameMateriales();
    case 16: return bd.DameHuecos();
    default: return nullptr;
  }
}

// The name the choice lists show: the full name, the name when there is none.
std::string nombreVisible(ObjetoBase* e) { return e->nombreCompleto.empty() ? e->nombre : e->nombreCompleto; }

// A child by its shown name, else by its name (never the list itself).
ObjetoBase* buscaHijo(::Contenedor* lista, const std::string& n) {
  // Two passes on purpose: a match on the shown name anywhere in the list wins over a match on the
  // plain name. If the first child is named "X" but shown as "Y", and the second is shown as "X",
  // then "X" finds the second. A null list or an empty text gives null.
  if (!lista || n.empty()) return nullptr;
  for (int i = 0; i < lista->NumeroHijos(); ++i)
    if (nombreVisible(lista->DameHijo(i)) == n) return lista->DameHijo(i);
  for (int i = 0; i < lista->NumeroHijos(); ++i)
    if (lista->DameHijo(i)->nombre == n) return lista->DameHijo(i);
  return nullptr;
}

// Exact comparison with the name, first match, null for a null list. Unlike buscaHijo it pays no
// heed to the full name, which makes it the test for a name being taken. hijoCompleto does the
// same with the full name, by which materials are told apart.
ObjetoBase* hijoLlamado(::Contenedor* lista, const std::string& n) {
  for (int i = 0; lista && i < lista->NumeroHijos(); ++i)
    if (lista->DameHijo(i)->nombre == n) return lista->DameHijo(i);
  return nullptr;
}

ObjetoBase* hijoCompleto(::Contenedor* lista, const std::string& n) {
  for (int i = 0; lista && i < lista->NumeroHijos(); ++i)
    if (lista->DameHijo(i)->nombreCompleto == n) return lista->DameHijo(i);
  return nullptr;
}

// The inverse of TipoNodo's table. The titles are compared with node texts in CargaLibreria and
// hermana, so they must stay equal to the texts shown in the tree.
const char* tituloSeccion(int tipo) {
  switch (tipo) {
    case 10: return "Vidrios";
    case 11: return "Marcos";
    case 12: return "Cerramientos y particiones interiores";
    case 13: return "Materiales y productos";
    case 16: return "Huecos y lucernarios";
    default: return "";
  }
}

int iconoTipo(int tipo) {
  switch (tipo) {
    case 10: return 12;
    case 11: return 13;
    case 12: return 19;
    case 13: return 9;
    case 16: return 2;
    default: return 0;
  }
}

// Finds another section under the same family, as dependencies need: materials stand beside
// closures, and glazings and frames beside openings. A null section gives null, and CopiaElemento
// then copies without adding a node, which is how a copy to a file leaves the tree alone.
QTreeWidgetItem* hermana(QTreeWidgetItem* seccion, const char* titulo) {
  QTreeWidgetItem* familia = seccion ? seccion->parent() : nullptr;
  for (int i = 0; familia && i < familia->childCount(); ++i)
    if (familia->child(i)->text(0) == QString::fromUtf8(titulo)) return familia->child(i);
  return nullptr;
}

void ordenaSinMayusculas(ListaCadenas& l) { Ordena(l); }

}  // namespace

QString CarpetaGuardar() {
  // An installed suite's library folder cannot be written: a library is saved among the
  // user's own, which stand in front of the installed ones.
  return QString::fromStdString(Directorios::DameInstancia()->DameCarpetaLibreriaUsuario());
}

// Completes a request to open a library: it starts in the user's own folder if that exists, else
// in the installed one, and offers both as shortcuts. The request is taken by value, so the
// caller's is not changed.
PeticionFichero PeticionAbrirLibreria(PeticionFichero p) {
  const QString instaladas = QString::fromStdString(Directorios::DameInstancia()->DameRutaLibreria(""));
  const QString propias = CarpetaGuardar();
  p.carpeta = QFileInfo(propias).isDir() ? propias : instaladas;
  p.accesos = QStringList{propias, instaladas};
  return p;
}

void VistaGestorBD::CargarLibreria() {
  if (!ventana) return;
  const PeticionFichero p = PeticionAbrirLibreria(TforGestorBD::odCargarLibreria());
  const QString elegido = PideFichero(ventana, p);
  if (elegido.isEmpty()) return;
  if (CargaLibreria(elegido.toStdString())) ImportaDeLibreria();
}

// Replaces the second library, the one that is read from or saved into. False means the file was
// turned down and the library loaded before is still in place.
bool VistaGestorBD::CargaLibreria(const std::string& rutaLibreria) {
  // Closures come from the catalogue only through the technical-solution import.
  QTreeWidgetItem* nodo = ventana ? ventana->tvBaseDatos->currentItem() : nullptr;
  const std::string catalogo = Directorios::DameInstancia()->DameRutaLibreria("BDCatalogo.bdc");
  // The catalogue is turned down for closures alone; the other sections may load it like any
  // library. The paths are compared without regard to letter case, so "bdcatalogo.BDC" is
  // recognised too.
  if (nodo && nodo->text(0) == QString::fromUtf8(tituloSeccion(12)) &&
      QString::compare(QString::fromStdString(rutaLibreria), QString::fromStdString(catalogo), Qt::CaseInsensitive) == 0) {
    // Said, not silently skipped: the user learns where the catalogue's closures come in.
    mensajes::muestra("Los cerramientos del catálogo no se cargan como librería: son soluciones "
                      "constructivas, que se importan con \"Importar\" del menú del botón derecho "
                      "sobre \"Cerramientos\".",
                      "Información", mensajes::Icono::Informacion);
    return false;
  }
  // The old library is released before the new one is built. With the assignment alone, the new
  // one would be constructed first and both would be in memory together.
  libreria.reset();
  libreria = std::make_unique<GestorBD>("Libreria", 2);
  libreria->CargaFichero(rutaLibreria);
  return true;
}

// Brings elements of the loaded library into the open one, under the section that is current. The
// source and the kind have to be set before the dialog runs, since its lists are filled from them.
// The copy may keep elements the open library already had; those are gathered in the two lists of
// kept elements and told in one message at the end.
void VistaGestorBD::ImportaDeLibreria() {
  if (!ventana || !libreria) return;
  QTreeWidgetItem* seccion = ventana->tvBaseDatos->currentItem();
  if (!seccion || Nivel(seccion) != 2) return;
  PreparaSeleccion(libreria.get());
  PonDato("Tipo", TipoNodo(seccion));
  if (!EjecutaDialogoLibreria()) return;
  ListaCadenas nombres;
  DameElegidos(nombres);
  CopiaElementosEnArbol(nombres, tipoEleccion, seccion, DameListaOrigen());
  if (!nombres.empty()) cambios->PonIndicador("Cambios", true);
  if (materialesConservados.empty() && cerramientosConservados.empty()) return;
  std::string lista;
  for (const std::string& m : materialesConservados) lista += "\n" + m;
  for (const std::string& c : cerramientosConservados) lista += "\n" + c;
  mensajes::muestra("Estos elementos de la librería cargada ya están en esta con el mismo nombre y otros valores: "
                    "se conserva el de esta librería, y lo que se ha traído lo usa." + lista,
                    "Información", mensajes::Icono::Informacion);
}

// Saves a selection into another library. The chosen file is loaded first and the selection is
// added to what it holds, so the write at the end keeps its other elements. A standard library is
// refused before the user is asked to choose anything.
void VistaGestorBD::GuardaEnLibreria() {
  if (!ventana) return;
  PeticionFichero p = TforGestorBD::sdGuardarLibreria();
  p.carpeta = CarpetaGuardar();
  const QString elegido = PideFichero(ventana, p);
  if (elegido.isEmpty()) return;
  const std::string rutaLibreria = elegido.toStdString();
  if (!CargaLibreria(rutaLibreria)) return;
  if (libreria->EsEstandar()) {
    mensajes->Muestra(64, ::Util::DameNombreSinExtension(rutaLibreria));
    return;
  }
  // Only a confirmed choice is written: a cancelled one leaves the file as it was.
  if (EligeParaLibreria()) GuardaLibreria(rutaLibreria);
}

// The mirror of ImportaDeLibreria: here the open database is the source and the second library the
// target. The copy runs without a section, so the tree gains no nodes and no question is put about
// closures already in the target.
bool VistaGestorBD::EligeParaLibreria() {
  if (!ventana || !libreria) return false;
  QTreeWidgetItem* seccion = ventana->tvBaseDatos->currentItem();
  if (!seccion || Nivel(seccion) != 2) return false;
  PreparaSeleccion(baseDatos);
  PonDato("Tipo", TipoNodo(seccion));
  if (!EjecutaDialogoLibreria()) return false;
  ListaCadenas nombres;
  DameElegidos(nombres);
  CopiaElementos(nombres, tipoEleccion, *baseDatos, *libreria);
  if (nombres.empty()) return false;
  cambios->PonIndicador("Cambios", true);
  return true;
}

// The whole text is built in memory first and then written with CR LF line ends in one atomic
// step, so a failed write does not leave half a library in the file. A failure is told with the
// path.
bool VistaGestorBD::GuardaLibreria(const std::string& rutaLibreria) {
  if (!libreria) return false;
  std::ostringstream s;
  libreria->EscribeBDL(s);
  if (!ficheros::escribeFicheroAtomico(rutaLibreria, texto1252::aCrLf(s.str()))) {
    mensajes->Muestra(0, rutaLibreria);
    return false;
  }
  return true;
}

// Lends the source of the next choice. The pointer is not owned, so the source must outlive the
// dialog; together with the kind from PonDato it decides what DameListaOrigen returns.
void VistaGestorBD::PreparaSeleccion(GestorBD* fuente) { fuenteEleccion = fuente; }

void VistaGestorBD::PonDato(const std::string& clave, int valor) {
  if (clave == "Tipo") tipoEleccion = valor;
}

::Contenedor* VistaGestorBD::DameListaOrigen() const {
  return fuenteEleccion ? listaDeTipo(*fuenteEleccion, tipoEleccion) : nullptr;
}

bool VistaGestorBD::EjecutaDialogoLibreria() {
  if (!ventana) return false;
  VaciaListasLibreria();
  TforLibreria dialogo(ventana, this);
  dialogoLibreria = &dialogo;
  LlenaDialogoLibreria();
  dialogo.edTipo->setText(QString::fromUtf8(tituloSeccion(tipoEleccion)));
  disponibles = todosLibreria;
  elegidos.clear();
  FiltraPorGrupo(dialogo.cbGrupo->currentText().toStdString());
  EjecutaModal(dialogo);
  dialogoLibreria = nullptr;
  // Cancel and the close box choose nothing.
  if (dialogo.result() != QDialog::Accepted) elegidos.clear();
  return dialogo.result() == QDialog::Accepted && !elegidos.empty();
}

void VistaGestorBD::LlenaDialogoLibreria() {
  todosLibreria.clear();
  gruposLibreria.clear();
  ::Contenedor* lista = DameListaOrigen();
  for (int i = 0; lista && i < lista->NumeroHijos(); ++i) {
    ObjetoBase* e = lista->DameHijo(i);
    // The element "AT" and the obsolete ones are not offered. Their groups are skipped with them,
    // so a group holding nothing else does not appear in the list of groups.
    if (e->nombre == "AT" || e->obsoleto) continue;
    todosLibreria.push_back(nombreVisible(e));
    std::string g;
    e->DamePropiedad("Grupo", g);
    if (std::find(gruposLibreria.begin(), gruposLibreria.end(), g) == gruposLibreria.end()) gruposLibreria.push_back(g);
  }
  ordenaSinMayusculas(todosLibreria);
  ordenaSinMayusculas(gruposLibreria);
  // Added after sorting so that it stands first whatever the groups are called; index 0, chosen
  // below, therefore shows everything. FiltraPorGrupo compares with this same text.
  gruposLibreria.insert(gruposLibreria.begin(), "- Todos -");
  if (!dialogoLibreria) return;
  dialogoLibreria->cbGrupo->clear();
  for (const std::string& g : gruposLibreria) dialogoLibreria->cbGrupo->addItem(aQt(g));
  dialogoLibreria->cbGrupo->setCurrentIndex(0);
}

void VistaGestorBD::FiltraPorGrupo(const std::string& grupoUtf8) {
  if (!dialogoLibreria) return;
  const std::string grupo = texto1252::desdeUtf8(grupoUtf8);
  ::Contenedor* lista = DameListaOrigen();
  ListaCadenas quedan;
  for (const std::string& n : disponibles) {
    ObjetoBase* e = buscaHijo(lista, n);
    if (!e) continue;
    std::string g;
    e->DamePropiedad("Grupo", g);
    if (grupo == "- Todos -" || g == grupo) quedan.push_back(n);
  }
  ordenaSinMayusculas(quedan);
  dialogoLibreria->lbNSeleccionados->clear();
  for (const std::string& n : quedan) dialogoLibreria->lbNSeleccionados->addItem(aQt(n));
  ListaCadenas derecha = elegidos;
  ordenaSinMayusculas(derecha);
  dialogoLibreria->lbSeleccionados->clear();
  for (const std::string& n : derecha) dialogoLibreria->lbSeleccionados->addItem(aQt(n));
}

namespace {
// The first equal line leaves one list, the name joins the other.
void mueve(ListaCadenas& de, ListaCadenas& a, const std::string& n) {
  Util::QuitaDeLista(de, n);
  Util::AnadeALista(a, n);
}
}  // namespace

// Moves names between the two lists and leaves the widgets alone until the loop is over. Refilling
// them sooner would delete the very items being walked through. QuitaSeleccionados works the same
// way in the other direction.
void VistaGestorBD::AgregaSeleccionados() {
  if (!dialogoLibreria) return;
  for (QListWidgetItem* i : dialogoLibreria->lbNSeleccionados->selectedItems())
    mueve(disponibles, elegidos, deQt(i->text()));
  RellenaListasLibreria();
}

void VistaGestorBD::AgregaTodos() {
  if (!dialogoLibreria) return;
  // Takes the lines now shown on the left and not the whole of disponibles, so with a group
  // filtered it is that group's elements that move.
  QListWidget* izquierda = dialogoLibreria->lbNSeleccionados;
  for (int i = 0; i < izquierda->count(); ++i) mueve(disponibles, elegidos, deQt(izquierda->item(i)->text()));
  RellenaListasLibreria();
}

void VistaGestorBD::QuitaSeleccionados() {
  if (!dialogoLibreria) return;
  for (QListWidgetItem* i : dialogoLibreria->lbSeleccionados->selectedItems())
    mueve(elegidos, disponibles, deQt(i->text()));
  RellenaListasLibreria();
}

void VistaGestorBD::QuitaTodos() {
  Util::CopiaLista(elegidos, disponibles);
  Util::VaciaLista(elegidos);
  RellenaListasLibreria();
}

void VistaGestorBD::RellenaListasLibreria() {
  if (!dialogoLibreria) return;
  ordenaSinMayusculas(disponibles);
  ordenaSinMayusculas(elegidos);
  dialogoLibreria->lbNSeleccionados->clear();
  for (const std::string& n : disponibles) dialogoLibreria->lbNSeleccionados->addItem(aQt(n));
  dialogoLibreria->lbSeleccionados->clear();
  for (const std::string& n : elegidos) dialogoLibreria->lbSeleccionados->addItem(aQt(n));
}

void VistaGestorBD::VaciaListasLibreria() {
  Util::VaciaLista(disponibles);
  Util::VaciaLista(elegidos);
}

// Adds to the end of the caller's list without emptying it; the callers here pass a new one.
void VistaGestorBD::DameElegidos(ListaCadenas& lista) const { lista.insert(lista.end(), elegidos.begin(), elegidos.end()); }

// Hangs an element's node under its group, reusing the group node with exactly that text or making
// one if the section lacks it. Importing two elements of a new group "Muros" therefore gives one
// group node with two children.
void VistaGestorBD::AnadeNodoElemento(int tipo, const std::string& grupo, const std::string& nombre,
                                      QTreeWidgetItem* seccion) {
  if (!ventana || !seccion) return;
  QTreeWidgetItem* nodoGrupo = nullptr;
  for (int i = 0; i < seccion->childCount() && !nodoGrupo; ++i)
    if (seccion->child(i)->text(0) == aQt(grupo)) nodoGrupo = seccion->child(i);
  if (!nodoGrupo) nodoGrupo = nuevoNodo(ventana->tvBaseDatos, seccion, aQt(grupo), 7);
  nuevoNodo(ventana->tvBaseDatos, nodoGrupo, aQt(nombre), iconoTipo(tipo));
}

// Copy between two libraries with no section given: no nodes are made, and an element the target
// already has stays as it is. CopiaElementosEnArbol differs by giving the section, which adds the
// nodes and lets the user decide about closures that differ.
void VistaGestorBD::CopiaElementos(const ListaCadenas& nombres, int tipo, GestorBD& origen, GestorBD& destino) {
  CopiaConDependencias(nombres, tipo, origen, listaDeTipo(origen, tipo), destino, nullptr);
}

void VistaGestorBD::CopiaElementosEnArbol(const ListaCadenas& nombres, int tipo, QTreeWidgetItem* seccion,
                                         ::Contenedor* listaOrigen) {
  if (!fuenteEleccion) return;
  CopiaConDependencias(nombres, tipo, *fuenteEleccion, listaOrigen, *baseDatos, seccion);
}

namespace {

// A closure's U from its layers and the materials of its own library, with the code's
// one figure for the two surfaces; not a number when a layer cannot be resolved.
double uDeCerramiento(ObjetoBase& cerramiento, ::Contenedor* materiales) {
  // U is one over the sum of resistances: the surfaces' figure, then thickness over conductivity
  // for a layer given by properties, or the material's own resistance for the rest. A layer of
  // 0.02 m with conductivity 0.04 adds 0.5. Layers are paired with thicknesses by position. A
  // missing material, a missing or unreadable thickness, or a conductivity not above zero gives
  // NAN, since a sum without that layer would look like a real U.
  ListaCadenas capas, espesores;
  cerramiento.DameLista("Materiales", capas);
  cerramiento.DameLista("Espesores", espesores);
  double r = static_cast<double>(Layers::kResistenciasSuperficiales);
  for (size_t i = 0; i < capas.size(); ++i) {
    ObjetoBase* m = hijoLlamado(materiales, capas[i]);
    if (!m) m = hijoCompleto(materiales, capas[i]);
    if (!m) return NAN;
    std::string tipologia;
    m->DamePropiedad("Tipologia", tipologia);
    float valor = 0;
    // For a material given by its resistance the thickness is not read, so a missing one does no
    // harm there.
    if (tipologia == "PROPIEDADES") {
      m->DamePropiedad("Conductividad", valor);
      double espesor = 0;
      if (i >= espesores.size() || !::Util::TextoAReal(espesores[i], espesor) || !(valor > 0)) return NAN;
      r += espesor / valor;
    } else {
      m->DamePropiedad("Resistencia", valor);
      r += valor;
    }
  }
  return 1.0 / r;
}

// Turns the NAN of uDeCerramiento into words, so the question about a closure can still be put
// when its U cannot be worked out. Otherwise it shows two decimals, the precision
// ResuelveCerramientoPresente compares with.
std::string textoU(double u) {
  return std::isnan(u) ? std::string("sin U") : "U " + ConfiguracionRegional::RealATextoFijo(u, 2) + " W/m²K";
}

std::string grupoDe(ObjetoBase* e) {
  std::string g;
  e->DamePropiedad("Grupo", g);
  return g;
}

float propiedadReal(ObjetoBase* m, const char* p) {
  float v = 0;
  m->DamePropiedad(p, v);
  return v;
}

}  // namespace

// Each element keeps its own name in the target, so that what names it (an opening its
// frame and glazing, a closure its materials) still finds it there and after a reload.
void VistaGestorBD::CopiaConDependencias(const ListaCadenas& nombres, int tipo, GestorBD& S, ::Contenedor* L,
                                         GestorBD& T, QTreeWidgetItem* seccion) {
  // Restarted on entry, before an early return is possible, so that what ImportaDeLibreria reports
  // belongs to this copy and not to an earlier one.
  materialesConservados.clear();
  cerramientosConservados.clear();
  ::Contenedor* destino = listaDeTipo(T, tipo);
  if (!destino || !L) return;
  for (const std::string& n : nombres) {
    ObjetoBase* fuente = buscaHijo(L, n);
    if (!fuente) continue;
    // A material is the same one when its full name agrees, another kind when its name does. A
    // name given twice is copied once: the second time it is found present.
    ObjetoBase* presente = tipo == 13 ? hijoCompleto(destino, fuente->nombreCompleto) : hijoLlamado(destino, fuente->nombre);
    // Only a closure being brought into the open library, with its section at hand, is put to the
    // user. In the other cases the target's element is kept, and a material that differs is noted.
    if (presente && tipo == 12 && seccion) {
      ResuelveCerramientoPresente(fuente, presente, S, T, seccion);
      continue;
    }
    if (presente) {
      if (tipo == 13) ConservaMaterial(fuente, presente);
      continue;
    }
    // What the element cites is copied before the element itself, so the frame, glazing or
    // materials are already in the target's lists when CopiaElemento connects the new element to
    // them. An opening brings a frame and a glazing, a closure its materials.
    if (tipo == 16) {
      CopiaMarcoYAcristalamiento(fuente, S, T, seccion);
    } else if (tipo == 12) {
      ListaCadenas capas;
      fuente->DameLista("Materiales", capas);
      CopiaMateriales(capas, S, T, seccion);
    }
    CopiaElemento(tipo, fuente, destino, T, seccion);
  }
}

// A copy of the source element into the target list, with its tree node.
void VistaGestorBD::CopiaElemento(int kind, ObjetoBase* fuente, ::Contenedor* lista, GestorBD& T,
                                  QTreeWidgetItem* nodoSeccion) {
  // The child is created under the source's name and looked up by the name CreaHijo returns, which
  // is the one it really got. If no such child is found, nothing more is done.
  const std::string creado = Contenedor::CreaHijo(*lista, fuente->nombre, kind);
  ObjetoBase* nuevo = hijoLlamado(lista, creado);
  if (!nuevo) return;
  // The catalogues are set before Copia and are the target's own, not the source's: the second
  // library is replaced at the next load, and an element tied to its lists would be left pointing
  // at nothing.
  if (kind == 16) nuevo->PonCatalogosHueco(T.DameMarcos(), T.DameAcristalamientos());
  if (kind == 12) nuevo->PonCatalogoMateriales(T.DameMateriales());
  nuevo->Copia(fuente);
  nuevo->nombreCompleto = fuente->nombreCompleto;
  // The node's text follows what the section shows: full name for a material, name for the other
  // kinds. SeleccionaNodo later searches the database with this text.
  if (nodoSeccion) AnadeNodoElemento(kind, grupoDe(nuevo), kind == 13 ? nombreVisible(nuevo) : nuevo->nombre, nodoSeccion);
}

// A material the target holds already stays as it is there; told when it differs.
void VistaGestorBD::ConservaMaterial(ObjetoBase* fuente, ObjetoBase* propio) {
  // Compares four figures with a tolerance relative to the material's own value but not below
  // 1e-6: a density of 1000 allows a difference of 0.001, a conductivity of 0.04 one of 0.000001.
  // This absorbs rounding of floats read from text. The target's material is changed in neither
  // case; a difference adds one line to the notice.
  bool distinto = false;
  for (const char* p : {"Conductividad", "Densidad", "Calor especifico", "Resistencia"})
    distinto = distinto ||
               std::fabs(propiedadReal(fuente, p) - propiedadReal(propio, p)) > 1e-6f * std::max(1.0f, std::fabs(propiedadReal(propio, p)));
  if (!distinto) return;
  const auto lambda = [&](ObjetoBase* m) { return ConfiguracionRegional::RealATexto(propiedadReal(m, "Conductividad")); };
  materialesConservados.push_back(texto1252::aUtf8(nombreVisible(propio)) + " (λ " + lambda(propio) +
                                  " W/mK; la librería cargada, " + lambda(fuente) + ")");
}

// Brings the materials of a closure's layers. A layer may cite its material by name or by full
// name, so both are tried in that order, and a layer the source cannot resolve is skipped. A
// material used by two layers is copied once: at the second layer it is already in the target,
// with equal values, and nothing is noted.
void VistaGestorBD::CopiaMateriales(const ListaCadenas& capas, GestorBD& S, GestorBD& T, QTreeWidgetItem* seccion) {
  for (const std::string& capa : capas) {
    ::Contenedor* materialesS = S.DameMateriales();
    ObjetoBase* m = hijoLlamado(materialesS, capa);
    if (!m) m = hijoCompleto(materialesS, capa);
    if (!m) continue;
    if (ObjetoBase* propio = hijoCompleto(T.DameMateriales(), m->nombreCompleto)) {
      ConservaMaterial(m, propio);
      continue;
    }
    CopiaElemento(13, m, T.DameMateriales(), T, hermana(seccion, tituloSeccion(13)));
  }
}

// A closure loaded over one of its name that differs: both are shown, and the user
// takes the loaded library's or keeps this one's (kept, it is listed with the rest).
void VistaGestorBD::ResuelveCerramientoPresente(ObjetoBase* fuente, ObjetoBase* presente, GestorBD& S, GestorBD& T,
                                                QTreeWidgetItem* seccion) {
  // Layers, thicknesses and U are all compared, since each can differ alone: a changed
  // conductivity alters U with the same lists, and two different builds can share a U. If the
  // three agree, nothing is asked.
  ListaCadenas capasFuente, capasPropias, espesoresFuente, espesoresPropios;
  fuente->DameLista("Materiales", capasFuente);
  presente->DameLista("Materiales", capasPropias);
  fuente->DameLista("Espesores", espesoresFuente);
  presente->DameLista("Espesores", espesoresPropios);
  const double uFuente = uDeCerramiento(*fuente, S.DameMateriales());
  const double uPropia = uDeCerramiento(*presente, T.DameMateriales());
  // Two U values count as equal when less than 0.005 apart, half of the last decimal shown: 0.412
  // and 0.415 are the same, 0.41 and 0.42 are not. Two closures without a U also agree, but one
  // with and one without do not. NAN has to be tested apart because no comparison with it is true.
  const bool mismaU = std::isnan(uFuente) == std::isnan(uPropia) &&
                      (std::isnan(uFuente) || std::fabs(uFuente - uPropia) < 0.005);
  if (mismaU && capasFuente == capasPropias && espesoresFuente == espesoresPropios) return;
  const std::string n = texto1252::aUtf8(fuente->nombre);
  const std::string pregunta = "El cerramiento \"" + n + "\" ya está en esta librería con otros valores:\n" +
                               "en esta, " + textoU(uPropia) + ";\nen la librería cargada, " + textoU(uFuente) +
                               ".\n¿Desea tomar el de la librería cargada?";
  // Any answer but yes, closing the box included, keeps this library's closure and adds it to the
  // notice at the end of the import.
  if (mensajes::muestra(pregunta, "Confirmación", mensajes::Icono::Pregunta, mensajes::Botones::SiNo) !=
      mensajes::Respuesta::Si) {
    cerramientosConservados.push_back(n + " (" + textoU(uPropia) + "; la librería cargada, " + textoU(uFuente) + ")");
    return;
  }
  // Taken: its materials come as for a new closure, and it replaces this one's values.
  CopiaMateriales(capasFuente, S, T, seccion);
  // The values are copied into the existing object, which keeps its place in the list and its tree
  // node; creating another would leave two closures of one name.
  presente->Copia(fuente);
  presente->nombreCompleto = fuente->nombreCompleto;
  cambios->PonIndicador("Cambios", true);
}

// The frame and glazing an opening names, when the target lacks them.
void VistaGestorBD::CopiaMarcoYAcristalamiento(ObjetoBase* hueco, GestorBD& S, GestorBD& T,
                                               QTreeWidgetItem* seccion) {
  // A dependency is skipped when the opening names none or when the target already has one of that
  // name, which the copied opening will then use. One that the source lacks as well is passed
  // over. The new node goes to the sibling section of its own kind, if a tree section was given.
  const std::pair<const char*, int> dependencias[] = {{"Marco", 11}, {"Acristalamiento", 10}};
  for (const auto& [propiedad, kind] : dependencias) {
    std::string nombreDependencia;
    hueco->DamePropiedad(propiedad, nombreDependencia);
    ::Contenedor* listaT = listaDeTipo(T, kind);
    if (nombreDependencia.empty() || hijoLlamado(listaT, nombreDependencia)) continue;
    if (ObjetoBase* d = hijoLlamado(listaDeTipo(S, kind), nombreDependencia))
      CopiaElemento(kind, d, listaT, T, hermana(seccion, tituloSeccion(kind)));
  }
}

// ---- Technical-solution import.

namespace {

// The placeholder layer of a solution, as the catalogue names it or by its full name.
const char* const kAquiAislante = "Aqu\xed va el aislante";

// The two names of the placeholder are compared in the library's Windows-1252 text, where the
// escaped byte in the constant above is the accented i. The same words in UTF-8 would not match.
bool esHueco(const std::string& capa) { return capa == "AT" || capa == kAquiAislante; }

std::string texto3(double v) { return ConfiguracionRegional::RealATextoFijo(static_cast<float>(v), 3); }

// An edited number: empty or unreadable text is 0.
// The closure holds these layers, each of the same thickness to the millimetre's tenth.
bool mismasCapas(ObjetoBase& cerramiento, const ListaCadenas& capas, const ListaCadenas& espesores) {
  // The layers must agree in name and order. The thicknesses are compared as numbers because one
  // value can be written in two ways: "0,02" and "0.020" both read as 0.02 once the comma is a
  // point. The tolerance of 1e-4 is in metres.
  ListaCadenas suyas, suyos;
  cerramiento.DameLista("Materiales", suyas);
  cerramiento.DameLista("Espesores", suyos);
  if (suyas != capas || suyos.size() != espesores.size()) return false;
  const auto valor = [](std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return std::atof(t.c_str());
  };
  for (size_t i = 0; i < suyos.size(); ++i)
    if (std::fabs(valor(suyos[i]) - valor(espesores[i])) > 1e-4) return false;
  return true;
}

// "<name> (k)", within the name limit.
std::string nombreNumerado(const std::string& nombre, int k) {
  // The suffix is kept whole and the name gives way: a name at the limit loses its last four
  // characters to " (2)" and five to " (10)". The min keeps the unsigned subtraction from wrapping
  // round if the suffix were longer than the limit.
  const std::string sufijo = " (" + std::to_string(k) + ")";
  return nombre.substr(0, kLargoNombreLibreria - std::min(kLargoNombreLibreria, sufijo.size())) + sufijo;
}

// "<name> (2)", "(3)"... the first no element of the list bears.
std::string nombreLibre(::Contenedor* lista, const std::string& nombre) {
  // Starts at 2 because the caller has already found the bare name taken. It ends at the first
  // free number, which exists since the list is finite.
  for (int k = 2;; ++k)
    if (const std::string n = nombreNumerado(nombre, k); !hijoLlamado(lista, n)) return n;
}

// Empty or unreadable text gives 0 instead of an error, so a caller that needs a real figure has
// to test for a value above zero, as AceptaSolucion does with the thickness.
double numeroEditado(const QString& t) {
  double v = 0;
  const std::string s = t.trimmed().toStdString();
  if (s.empty() || !ConfiguracionRegional::TextoAReal(s, v)) return 0;
  return v;
}

}  // namespace

void VistaGestorBD::ImportaSolucion() {
  // The catalogue is read again for each import and not kept from the last one, because
  // AceptaSolucion edits the chosen solution in place: its layers, its thicknesses and at times
  // its name. A second import from the same copy would start from the edited solution.
  soluciones.reset();
  soluciones = std::make_unique<GestorBD>("Soluciones", 6);
  soluciones->CargaFichero(Directorios::DameInstancia()->DameRutaLibreria("BDCatalogo.bdc"));
  EjecutaImportarSolucion();
}

// Needs a section as the current node, since its kind decides what is offered. The dialog is
// local, so its pointer is cleared after the run, and the source is cleared too, so that a later
// choice does not go on reading the solutions.
void VistaGestorBD::EjecutaImportarSolucion() {
  if (!ventana || !soluciones) return;
  QTreeWidgetItem* seccion = ventana->tvBaseDatos->currentItem();
  if (!seccion || Nivel(seccion) != 2) return;
  TforImportarSolucion dialogo(ventana, this);
  dialogoSolucion = &dialogo;
  PreparaSeleccion(soluciones.get());
  PonDato("Tipo", TipoNodo(seccion));
  MuestraDialogoSolucion();
  dialogoSolucion = nullptr;
  fuenteEleccion = nullptr;
}

void VistaGestorBD::MuestraDialogoSolucion() {
  if (!dialogoSolucion) return;
  VaciaListasLibreria();
  LlenaDialogoSolucion();
  if (tipoEleccion == 12) disponibles = todosLibreria;
  FiltraSoluciones(dialogoSolucion->cbGrupo->currentText().toStdString());
  EjecutaModal(*dialogoSolucion);
}

// Collects the catalogue's closures and the groups they belong to, without "AT" and obsolete ones.
// There is no entry for all groups here, so the first group is chosen at the start, or none if
// there is none.
void VistaGestorBD::LlenaDialogoSolucion() {
  if (!dialogoSolucion || !soluciones) return;
  todosLibreria.clear();
  ListaCadenas grupos;
  ::Contenedor* cerramientos = soluciones->DameCerramientos();
  for (int i = 0; cerramientos && i < cerramientos->NumeroHijos(); ++i) {
    ObjetoBase* c = cerramientos->DameHijo(i);
    if (c->nombre == "AT" || c->obsoleto) continue;
    todosLibreria.push_back(nombreVisible(c));
    std::string g;
    c->DamePropiedad("Grupo", g);
    if (std::find(grupos.begin(), grupos.end(), g) == grupos.end()) grupos.push_back(g);
  }
  ordenaSinMayusculas(grupos);
  dialogoSolucion->cbGrupo->clear();
  for (const std::string& g : grupos) dialogoSolucion->cbGrupo->addItem(aQt(g));
  dialogoSolucion->cbGrupo->setCurrentIndex(grupos.empty() ? -1 : 0);
}

void VistaGestorBD::FiltraSoluciones(const std::string& grupoUtf8) {
  if (!dialogoSolucion || !soluciones) return;
  const std::string grupo = texto1252::desdeUtf8(grupoUtf8);
  dialogoSolucion->cbSolucion->clear();
  for (const std::string& n : disponibles) {
    ObjetoBase* c = buscaHijo(soluciones->DameCerramientos(), n);
    if (!c) continue;
    std::string g;
    c->DamePropiedad("Grupo", g);
    // The combo shows the plain name, not the full one, because MuestraSolucion and AceptaSolucion
    // find the solution again by that name.
    if (g == grupo) dialogoSolucion->cbSolucion->addItem(aQt(c->nombre));
  }
  dialogoSolucion->cbSolucion->setCurrentIndex(dialogoSolucion->cbSolucion->count() > 0 ? 0 : -1);
  MuestraSolucion();
}

// Fills the table for the chosen solution and works out where the insulation goes. Row 0 holds the
// titles, row i + 1 holds layer i, and one empty row follows to take an added layer: three layers
// make five rows, numbered 0 to 4. The insulation row is reset first, so without a solution there
// is none.
void VistaGestorBD::MuestraSolucion() {
  if (!dialogoSolucion || !soluciones) return;
  filaAislante = -1;
  ObjetoBase* plantilla =
      hijoLlamado(soluciones->DameCerramientos(), deQt(dialogoSolucion->cbSolucion->currentText()));
  if (!plantilla) return;
  capasSolucion.clear();
  espesoresSolucion.clear();
  plantilla->DameLista("Materiales", capasSolucion);
  plantilla->DameLista("Espesores", espesoresSolucion);
  QTableWidget* g = dialogoSolucion->SG_Camaras;
  g->setEnabled(true);
  g->clear();
  const int n = static_cast<int>(capasSolucion.size());
  g->setRowCount(n + 2);
  static const char* const titulos[7] = {"Nº", "Material", "Espesor", "Conductividad", "Densidad", "Cp",
                                         "Res.Térmica"};
  for (int c = 0; c < 7; ++c) {
    auto* t = new QTableWidgetItem(QString::fromUtf8(titulos[c]));
    t->setTextAlignment(Qt::AlignCenter);
    g->setItem(0, c, t);
  }
  ::Contenedor* materiales = soluciones->DameMateriales();
  // The layer the insulation goes to: the placeholder, else the solution's own insulation.
  int primerAislante = -1;
  ObjetoBase* aislanteActual = nullptr;
  for (int i = 0; i < n; ++i) {
    const int r = i + 1;
    const std::string& capa = capasSolucion[i];
    g->setItem(r, 0, CeldaTabla(std::to_string(r), true));
    g->setItem(r, 1, CeldaTabla(capa, false));
    ObjetoBase* m = hijoLlamado(materiales, capa);
    if (!m) m = hijoCompleto(materiales, capa);
    // The placeholder is looked for before the material test below, so it counts even when the
    // catalogue has no material of that name. With several placeholders the last one is used.
    if (esHueco(capa)) filaAislante = r;
    if (!m) continue;
    std::string tipologia, t, grupoCapa;
    m->DamePropiedad("Grupo", grupoCapa);
    // Remembers the first real insulation layer, in case the solution has no placeholder.
    if (grupoCapa == "Aislantes" && !esHueco(capa) && primerAislante == -1) {
      primerAislante = r;
      aislanteActual = m;
    }
    m->DamePropiedad("Tipologia", tipologia);
    // A material given by properties shows thickness, conductivity, density and specific heat, and
    // its resistance is worked out from thickness and conductivity. One given by its resistance
    // fills the last column alone. The placeholder is shown like the first sort so that its
    // thickness can be seen.
    if (tipologia == "PROPIEDADES" || esHueco(capa)) {
      g->setItem(r, 2, CeldaTabla(i < static_cast<int>(espesoresSolucion.size()) ? espesoresSolucion[i] : "", true));
      const char* propiedades[3] = {"Conductividad", "Densidad", "Calor especifico"};
      for (int c = 0; c < 3; ++c) {
        t.clear();
        m->DamePropiedad(propiedades[c], t);
        g->setItem(r, 3 + c, CeldaTabla(t, true));
      }
      float conductividad = 0;
      m->DamePropiedad("Conductividad", conductividad);
      g->setItem(r, 6, CeldaTabla(ResistenciaCapa(g->item(r, 2) ? deQt(g->item(r, 2)->text()) : "", conductividad), true));
    } else {
      m->DamePropiedad("Resistencia", t);
      g->setItem(r, 6, CeldaTabla(t, true));
    }
  }
  g->setItem(n + 1, 0, CeldaTabla(std::to_string(n + 1), true));
  g->setItem(n + 1, 1, CeldaTabla("", false));
  // A placeholder wins over the solution's own insulation. In that case aislanteActual is cleared
  // in the else, so the fields keep the starting values set below and are not filled from a layer
  // that is not being replaced.
  if (filaAislante == -1) filaAislante = primerAislante;
  else aislanteActual = nullptr;
  if (filaAislante != -1) g->setCurrentCell(filaAislante, 1);
  else g->setCurrentItem(nullptr);
  // The insulation materials: the catalogue's "Aislantes", obsolete ones and "AT" left out.
  ListaCadenas aislantes;
  for (int i = 0; materiales && i < materiales->NumeroHijos(); ++i) {
    ObjetoBase* m = materiales->DameHijo(i);
    std::string grupo;
    m->DamePropiedad("Grupo", grupo);
    if (grupo == "Aislantes" && !m->obsoleto && m->nombre != "AT") aislantes.push_back(nombreVisible(m));
  }
  ordenaSinMayusculas(aislantes);
  dialogoSolucion->cbMateriales->clear();
  for (const std::string& a : aislantes) dialogoSolucion->cbMateriales->addItem(aQt(a));
  dialogoSolucion->cbMateriales->setCurrentIndex(aislantes.empty() ? -1 : 0);
  dialogoSolucion->edEspesor->setText(aQt(texto3(0.02)));
  dialogoSolucion->edResistencia->setText(aQt(texto3(0.135)));
  // A solution with its own insulation shows it: accepted as it stands, it is the catalogue's.
  if (aislanteActual) {
    const int indice = dialogoSolucion->cbMateriales->findText(aQt(nombreVisible(aislanteActual)));
    // Back from table row to layer index: row 2 is layer 1. The check against the thickness list
    // matters because that list may be shorter than the list of layers. The material is chosen
    // before AcoplaEspesorResistencia runs, since it takes the conductivity from that choice.
    const size_t capa = static_cast<size_t>(filaAislante - 1);
    if (indice >= 0 && capa < espesoresSolucion.size()) {
      dialogoSolucion->cbMateriales->setCurrentIndex(indice);
      dialogoSolucion->edEspesor->setText(aQt(texto3(numeroEditado(aQt(espesoresSolucion[capa])))));
      AcoplaEspesorResistencia(1);
    }
  }
}

// Keeps the two fields consistent with the chosen material: sense 1 derives the resistance from
// the thickness, another value derives the thickness from the resistance. With a conductivity of
// 0.04, a thickness of 0.02 gives 0.500, and a resistance of 1.5 gives 0.060. A conductivity of
// zero gives resistance 0 and avoids the division. Without a matching material both fields stay as
// typed.
void VistaGestorBD::AcoplaEspesorResistencia(int sentido) {
  if (!dialogoSolucion || !soluciones) return;
  ObjetoBase* m = hijoCompleto(soluciones->DameMateriales(), deQt(dialogoSolucion->cbMateriales->currentText()));
  if (!m) return;
  float lambda = 0;
  m->DamePropiedad("Conductividad", lambda);
  if (sentido == 1) {
    const double d = numeroEditado(dialogoSolucion->edEspesor->text());
    const float r = lambda != 0 ? static_cast<float>(d / lambda) : 0.0f;
    dialogoSolucion->edResistencia->setText(aQt(texto3(r)));
  } else {
    const double r = numeroEditado(dialogoSolucion->edResistencia->text());
    dialogoSolucion->edEspesor->setText(aQt(texto3(static_cast<float>(lambda * r))));
  }
}

void VistaGestorBD::FijaFilaAislante() {
  if (!dialogoSolucion) return;
  QTableWidget* g = dialogoSolucion->SG_Camaras;
  // A layer's row, or the empty row after the last to add the insulation there; the
  // titles' row keeps the choice made.
  const int r = g->currentRow();
  // With three layers the rows 1 to 4 are accepted, 4 being the empty one. Row 0, or no current
  // cell at all, puts the selection back on the row chosen before.
  if (r >= 1 && r <= static_cast<int>(capasSolucion.size()) + 1) filaAislante = r;
  else if (filaAislante != -1) g->setCurrentCell(filaAislante, 1);
}

// False means something is still to be chosen or corrected, and the user has been told what. Those
// checks come before the first change to the layers, so after a refusal the solution shown is
// still untouched and can be accepted again.
bool VistaGestorBD::AceptaSolucion() {
  if (!dialogoSolucion || !soluciones || !ventana) return true;
  ObjetoBase* plantilla =
      hijoLlamado(soluciones->DameCerramientos(), deQt(dialogoSolucion->cbSolucion->currentText()));
  if (!plantilla) {
    mensajes::muestra("Elija una solución técnica.", "Información", mensajes::Icono::Informacion);
    return false;
  }
  ObjetoBase* aislante = hijoCompleto(soluciones->DameMateriales(), deQt(dialogoSolucion->cbMateriales->currentText()));
  if (!aislante) {
    mensajes::muestra("Elija el material aislante.", "Información", mensajes::Icono::Informacion);
    return false;
  }
  if (filaAislante < 1 || filaAislante > static_cast<int>(capasSolucion.size()) + 1) {
    mensajes::muestra("Elija en la tabla la capa que ocupa el aislante (la fila vacía del final lo añade como "
                      "última capa).",
                      "Información", mensajes::Icono::Informacion);
    return false;
  }
  std::string tipologia;
  aislante->DamePropiedad("Tipologia", tipologia);
  const double d = numeroEditado(dialogoSolucion->edEspesor->text());
  // A material given by its resistance needs no thickness, so a zero or unreadable one is refused
  // for the others alone.
  if (tipologia != "RESISTENCIA" && !(d > 0)) {
    mensajes::muestra("El espesor del aislante ha de ser un número mayor que cero.", "Información",
                      mensajes::Icono::Informacion);
    return false;
  }
  // The chosen layer becomes the insulation; the empty last row adds it after the others.
  const size_t i = static_cast<size_t>(filaAislante - 1);
  // The two lists are made equally long first, so that erasing and inserting at one position keeps
  // each thickness beside its layer.
  espesoresSolucion.resize(capasSolucion.size());
  if (i < capasSolucion.size()) {
    capasSolucion.erase(capasSolucion.begin() + static_cast<long>(i));
    espesoresSolucion.erase(espesoresSolucion.begin() + static_cast<long>(i));
  }
  // Replacing is an erase and an insert at the same index. With layers A, AT, B and row 2, index 1
  // is erased and the result is A, insulation, B. With row 4 the index is 3, nothing is erased,
  // and the insulation goes after B.
  capasSolucion.insert(capasSolucion.begin() + static_cast<long>(i), nombreVisible(aislante));
  espesoresSolucion.insert(espesoresSolucion.begin() + static_cast<long>(i),
                           tipologia == "RESISTENCIA" ? std::string("0.05") : texto3(d));
  // Imported, the closure is the user's own: it can be changed like any other.
  plantilla->QuitaDeLibreria();
  // Both lists are emptied before the new ones are set, so at no moment do new layers stand beside
  // the old thicknesses. The catalogue of materials is given first, so the layers are set with the
  // solution's own materials at hand.
  plantilla->PonLista("Materiales", {});
  plantilla->PonLista("Espesores", {});
  plantilla->PonCatalogoMateriales(soluciones->DameMateriales());
  plantilla->PonLista("Materiales", capasSolucion);
  plantilla->PonLista("Espesores", espesoresSolucion);
  // A closure of that name already in the database is never changed behind the user's
  // back: the same layers add nothing, other layers come in under a free name; either
  // way the user is told.
  const std::string pedido = plantilla->nombre;
  if (hijoLlamado(baseDatos->DameCerramientos(), pedido)) {
    // The solution imported before under this name or a numbered one.
    for (int k = 1;; ++k) {
      // Tries the name, then "(2)", "(3)" and so on until one is free. If "M1" exists with other
      // layers and "M1 (2)" with these, the second is recognised as this solution imported before
      // and nothing is added. If neither has these layers, the solution comes in as "M1 (3)".
      const std::string n = k == 1 ? pedido : nombreNumerado(pedido, k);
      ObjetoBase* existente = hijoLlamado(baseDatos->DameCerramientos(), n);
      if (!existente) break;
      if (!mismasCapas(*existente, capasSolucion, espesoresSolucion)) continue;
      mensajes::muestra("La librería ya tiene el cerramiento \"" + texto1252::aUtf8(n) +
                            "\" con estas mismas capas: no se añade nada.",
                        "Información", mensajes::Icono::Informacion);
      return true;
    }
    const std::string libre = nombreLibre(baseDatos->DameCerramientos(), pedido);
    // The full name follows when it was the same as the name, and a distinct full name is kept.
    // The comparison has to come before the name is changed in the next statement.
    if (plantilla->nombreCompleto == plantilla->nombre) plantilla->nombreCompleto = libre;
    plantilla->nombre = libre;
  }
  QTreeWidgetItem* seccion = ventana->tvBaseDatos->currentItem();
  // Copied under its final name, which is free in the database by now, so the copy adds a new
  // closure and does not ask about an existing one. Its materials come with it.
  CopiaConDependencias({plantilla->nombre}, 12, *soluciones, soluciones->DameCerramientos(), *baseDatos, seccion);
  // The database now holds a closure it did not hold: closing asks to save it.
  cambios->PonIndicador("Cambios", true);
  // A name other than the one asked for means the solution came in numbered, and the user has to
  // be told where to find it.
  if (plantilla->nombre != pedido)
    mensajes::muestra("La librería ya tiene un cerramiento \"" + texto1252::aUtf8(pedido) +
                          "\" con otras capas, que no se cambia: la solución importada, con " +
                          texto1252::aUtf8(nombreVisible(aislante)) + " de " + texto3(d) + " m, es el cerramiento \"" +
                          texto1252::aUtf8(plantilla->nombre) + "\".",
                      "Información", mensajes::Icono::Informacion);
  return true;
}

// Works on the current node: projects, families and sections are not deleted. A group goes only
// when it has no child nodes, and then just its node is removed, with no change to save. An
// element is asked about first and is removed from the database and then from the tree.
void VistaGestorBD::Elimina() {
  if (!ventana) return;
  QTreeWidgetItem* nodo = ventana->tvBaseDatos->currentItem();
  if (!nodo) return;
  const int nivel = Nivel(nodo);
  if (nivel < 3) return;
  if (EsEstandar()) {
    // A standard library is not edited, not even with the Delete key.
    mensajes->Muestra(64, nombreCorto);
    return;
  }
  if (nivel == 3) {
    if (nodo->childCount() > 0) {
      mensajes::muestra("No se puede eliminar el grupo. Debe eliminar todos sus componentes antes.",
                        "Información", mensajes::Icono::Informacion);
      return;
    }
    delete nodo;
    return;
  }
  if (nivel != 4) return;
  const std::string texto = nodo->text(0).toStdString();
  if (Error::Pregunta("¿Realmente desea eliminar  " + texto + "? ", "Confirmación",
                      Error::kSiNo + Error::kIconoPregunta) != Error::kRespuestaSi)
    return;
  // The kind is read while the node still hangs in the tree, since it comes from the titles of its
  // ancestors.
  const int tipo = TipoNodo(nodo);
  if (baseDatos->BorraElemento(tipo, texto1252::desdeUtf8(texto))) {
    // Cleared before the node is deleted: deleting the current node moves the selection, and the
    // pointer would by then refer to an element that is gone from the database.
    elementoActual = nullptr;
    delete nodo;
    // The file no longer holds what it held: closing asks to save.
    cambios->PonIndicador("Cambios", true);
    CambiaPestana();
  } else {
    mensajes->Muestra(59, texto);
  }
}

// Hides the actions and then shows those that suit the node's level: on a section loading, saving
// and creating a group, with the solution import for closures; on a group creating an element,
// changing the group and deleting; on an element deleting. The arrays are in paginaDe's order, so
// one index picks the action of the right kind, and an index of -1 is kept away from them.
void VistaGestorBD::PreparaMenuContextual(QTreeWidgetItem* nodo) {
  if (!ventana) return;
  TforGestorBD* v = ventana;
  QAction* crea[5] = {v->pmnuMateriales, v->pmnuCerramientos, v->pmnuVidrios, v->pmnuMarcos, v->pmnuHuecos};
  QAction* creaGrupo[5] = {v->pmnuCGMat, v->pmnuCGCer, v->pmnuCGVid, v->pmnuCGMar, v->pmnuCGHue};
  QAction* cambiaGrupo[5] = {v->pmnuCambiarGMaterial, v->pmnuCambiarGCerramiento, v->pmnuCambiarGVidrio,
                             v->pmnuCambiarGMarco, v->pmnuCambiarGHueco};
  for (int i = 0; i < 5; ++i) {
    crea[i]->setVisible(false);
    creaGrupo[i]->setVisible(false);
    cambiaGrupo[i]->setVisible(false);
  }
  for (QAction* a : {v->pmnuEliminar, v->pmCargarLibreria, v->pmnuGuardarLibreria, v->pmnuImportar})
    a->setVisible(false);
  if (!nodo) return;
  const int nivel = Nivel(nodo);
  const int tipo = TipoNodo(nodo);
  const int pagina = paginaDe(tipo);
  if (nivel == 2 && pagina >= 0) {
    v->pmCargarLibreria->setVisible(true);
    v->pmnuGuardarLibreria->setVisible(true);
    creaGrupo[pagina]->setVisible(true);
    if (tipo == 12) v->pmnuImportar->setVisible(true);
  } else if (nivel == 3 && pagina >= 0) {
    v->pmnuEliminar->setVisible(true);
    crea[pagina]->setVisible(true);
    cambiaGrupo[pagina]->setVisible(true);
  } else if (nivel == 4) {
    v->pmnuEliminar->setVisible(true);
  }
}

void VistaGestorBD::Configura() {
  if (!ventana) return;
  TforGestorBD* v = ventana;
  if (EsEstandar()) {
    for (QAction* a : {v->pmnuMateriales, v->pmnuCerramientos, v->pmnuVidrios, v->pmnuMarcos, v->pmnuHuecos,
                       v->pmnuCGMat, v->pmnuCGCer, v->pmnuCGVid, v->pmnuCGMar, v->pmnuCGHue, v->pmnuEliminar,
                       v->pmCargarLibreria})
      a->setVisible(false);
    v->pmnuGuardarLibreria->setVisible(true);
    mensajes->Muestra(64, nombreCorto);
  }
  v->lbPorcentajeHue->setText(QStringLiteral("%") + QStringLiteral("hueco") + QStringLiteral(" cubierto por el marco"));
}

// Searches the whole tree by title and then keeps the hit at level 2, because a group or an
// element may carry the same text as a section. A kind without a branch gives null, as does a
// section not in the tree.
QTreeWidgetItem* VistaGestorBD::Seccion(int tipo) const {
  VistabdComun* r = ramas ? ramas->rama(tipo) : nullptr;
  if (!ventana || !r) return nullptr;
  const QList<QTreeWidgetItem*> hallados =
      ventana->tvBaseDatos->findItems(aQt(r->DameTexto()), Qt::MatchExactly | Qt::MatchRecursive);
  for (QTreeWidgetItem* n : hallados)
    if (Nivel(n) == 2) return n;
  return nullptr;
}

// Looks in the first group and no further: if that one is empty the answer is null, even when a
// later group has elements.
QTreeWidgetItem* VistaGestorBD::PrimerElemento(QTreeWidgetItem* seccion) const {
  if (!seccion || seccion->childCount() == 0) return nullptr;
  QTreeWidgetItem* grupo = seccion->child(0);
  return grupo->childCount() > 0 ? grupo->child(0) : nullptr;
}

// Brings the tree into step with the page on view: the titles of the family page and of the page
// inside it give the kind, and a node of that section is selected. If the section is missing or
// empty, the current node is simply shown again.
void VistaGestorBD::CambiaPestana() {
  if (!ventana) return;
  TforGestorBD* v = ventana;
  const QString familia = v->pcBaseDatos->currentWidget() ? v->pcBaseDatos->currentWidget()->windowTitle() : QString();
  QStackedWidget* interior = familia == QStringLiteral("Opacos") ? v->pcOpacos : v->pcSemitransparentes;
  const QString seccion = interior->currentWidget() ? interior->currentWidget()->windowTitle() : QString();
  // The section is found by its title: the tree is sorted, so position says nothing.
  int tipo = 0;
  if (familia == QStringLiteral("Semitransparentes")) {
    if (seccion == QStringLiteral("Vidrios")) tipo = 10;
    else if (seccion == QStringLiteral("Marcos")) tipo = 11;
    else if (seccion == QStringLiteral("Huecos y lucernarios")) tipo = 16;
  } else if (familia == QStringLiteral("Opacos")) {
    if (seccion == QStringLiteral("Materiales y productos")) tipo = 13;
    else if (seccion == QStringLiteral("Cerramientos y particiones interiores")) tipo = 12;
  }
  QTreeWidgetItem* s = Seccion(tipo);
  if (!s || s->childCount() == 0) {
    SeleccionaNodo(v->tvBaseDatos->currentItem());
    return;
  }
  // For glazings and frames, a name held by the openings branch comes first, so that passing from
  // an opening to one of these pages lands on the element it uses. Without such a name the
  // section's first element is selected.
  if (tipo == 10 || tipo == 11) {
    const std::string nombre = ramas ? (tipo == 10 ? ramas->huecos->DameAcristalamiento() : ramas->huecos->DameMarco())
                                     : std::string();
    if (!nombre.empty()) {
      BuscaNodoElemento(s->child(0), nombre);
      return;
    }
  }
  Selecciona(PrimerElemento(s));
}

// The group given serves to reach its section; the element is then looked for in all groups of
// that section. When it is not found, the selection is cleared as well as null returned, so no
// unrelated element stays on view.
QTreeWidgetItem* VistaGestorBD::BuscaNodoElemento(QTreeWidgetItem* grupo, const std::string& nombreElemento) {
  if (!ventana) return nullptr;
  QTreeWidgetItem* seccion = grupo ? grupo->parent() : nullptr;
  const QString buscado = aQt(nombreElemento);
  if (seccion)
    for (int g = 0; g < seccion->childCount(); ++g)
      for (int e = 0; e < seccion->child(g)->childCount(); ++e)
        if (seccion->child(g)->child(e)->text(0) == buscado) {
          Selecciona(seccion->child(g)->child(e));
          return seccion->child(g)->child(e);
        }
  Selecciona(nullptr);
  return nullptr;
}

// Materials and thermal bridges have a picture, and each kind starts in its own folder of the
// images directory. A cancelled choice or a path that is not a file changes nothing. Both ways end
// in ActualizaEditor, so that the page takes up the new path.
void VistaGestorBD::EligeImagen(int tipo) {
  if ((tipo != 13 && tipo != 63) || !ventana) return;
  PeticionFichero p = TforGestorBD::abrirImagenes();
  p.carpeta = QString::fromStdString(Directorios::DameInstancia()->DameRutaImagenes(tipo == 13 ? "Materiales/" : "Puentes/"));
  const QString elegido = PideFichero(ventana, p);
  if (elegido.isEmpty() || !QFileInfo(elegido).isFile()) return;
  if (tipo == 63) {
    ventana->edImagenPue->setText(elegido);
    ActualizaEditor(63);
    return;
  }
  PonImagen(elegido.toStdString());
}

void VistaGestorBD::PonImagen(const std::string& fichero) {
  if (!ventana) return;
  ventana->edImagenMat->setText(QString::fromStdString(fichero));
  // The editor shows the picture when the materials folder holds a file of that name.
  ActualizaEditor(13);
}

bool VistaGestorBD::ExportaXML(const std::string& rutaXML) {
  if (!baseDatos) return false;
  if (baseDatos->ExportaXML(rutaXML, documentoXML)) return true;
  mensajes->Muestra(0, rutaXML);
  return false;
}

// ---- File.

bool VistaGestorBD::HayCatalogo(const std::string& rutaFichero, const char* que) const {
  // The argument que is the verb that ends the sentence "no se ...": "abre" when a library is
  // opened, "guarda" when one is saved. True means the catalogue was found, and then nothing is
  // said.
  const std::string catalogo = Directorios::DameInstancia()->DameRutaLibreria("BDCatalogo.bdc");
  if (!buscafichero::busca(catalogo).empty()) return true;
  // The library's elements name the catalogue's materials: without it they could only be
  // made up, and a save would write them so.
  ::mensajes::muestra("No se encuentra el catálogo de la librería " + catalogo + ": la librería " +
                          rutaFichero + " no se " + que + ".\n",
                      "Error", ::mensajes::Icono::Error);
  return false;
}

// Takes over the path, loads the file if it is a library, and shows the tree even when the load
// was refused. The refusal is remembered in rechazada, which makes GuardaFichero decline until a
// later load succeeds. A file with another extension is not read here, and the tree shows what the
// database holds. The indicators are reset last, so what loading did does not count as a change by
// the user.
void VistaGestorBD::CargaFichero(const std::string& rutaFichero) {
  PonFichero(rutaFichero);
  const size_t punto = rutaFichero.rfind('.');
  const QString extension =
      punto == std::string::npos ? QString() : QString::fromStdString(rutaFichero.substr(punto + 1)).toUpper();
  rechazada = extension == QStringLiteral("BDC") && !HayCatalogo(rutaFichero, "abre");
  // A file refused holds the user's library still: it is not saved over with what was shown.
  if (extension == QStringLiteral("BDC") && !rechazada) rechazada = !baseDatos->CargaFichero(rutaFichero);
  Mostrar();
  if (ventana) ventana->setWindowTitle(QString::fromStdString(nombreCorto));
  cambios->Inicializa();
  guardadoConCambios_ = false;
}

// Keeps the full path for saving and derives the short name for the titles: "C:\obras\Casa.v2.bdc"
// gives "Casa.v2", since only the text from the last point on is removed. The root node is renamed
// in place, so the tree need not be built again.
void VistaGestorBD::PonFichero(const std::string& rutaFichero) {
  ruta = rutaFichero;
  // The file's name without folder and extension (either separator).
  const size_t barra = rutaFichero.find_last_of("/\\");
  std::string nombre = barra == std::string::npos ? rutaFichero : rutaFichero.substr(barra + 1);
  const size_t punto = nombre.rfind('.');
  if (punto != std::string::npos) nombre.erase(punto);
  nombreCorto = nombre;
  if (!ventana) return;
  ventana->setWindowTitle(QString::fromStdString(nombreCorto));
  if (QTreeWidgetItem* raiz = ventana->tvBaseDatos->topLevelItem(0))
    raiz->setText(0, "Proyecto: " + QString::fromStdString(nombreCorto));
}

// Checks everything before the file is touched: the library was opened, the catalogue is there,
// the closures have layers, and the text passes the dictionary. On failure the "Cambios" indicator
// stays raised if it was, so closing will still ask, and the user has been told the reason.
bool VistaGestorBD::GuardaFichero(const std::string& rutaFichero) {
  // A library that was refused is not there to write, and without the catalogue no
  // element could be written whole.
  if (rechazada) {
    ::mensajes::muestra("La librería " + ruta + " no se abrió: no se guarda, y el fichero queda como estaba.\n",
                        "Error", ::mensajes::Icono::Error);
    return false;
  }
  if (!HayCatalogo(rutaFichero, "guarda")) return false;
  // A closure is its layers: one left without any would be dropped by the writer without
  // a word, so the save is refused naming it.
  if (bdCerramientos* cerramientos = baseDatos->DameCerramientos())
    for (int i = 0; i < cerramientos->NumeroHijos(); ++i)
      if (auto* c = dynamic_cast<Layers*>(cerramientos->DameHijo(i)); c && c->NumeroCapas() == 0) {
        ::mensajes::muestra("La librería " + rutaFichero + " no se ha guardado: el cerramiento \"" +
                                texto1252::aUtf8(c->DameNombre()) +
                                "\" no tiene capas, y un cerramiento necesita al menos una. Añádale sus capas o "
                                "bórrelo.\n",
                            "Error", ::mensajes::Icono::Error);
        return false;
      }
  // "CAMBIO" tells whoever handed over the file whether the library changed since it
  // was opened here; the manager calculates nothing, so an unchanged library reads NO.
  const bool cambiada = cambios->DameIndicador("Cambios") || guardadoConCambios_;
  // The text begins with the change marks and continues with the database. A save clears the
  // indicator, so guardadoConCambios_ remembers that an earlier save of this session had changes:
  // after change, save, save, the second file still reads SI. CargaFichero sets it back.
  std::ostringstream s;
  s << "$\nCAMBIO = " << (cambiada ? "SI" : "NO") << "\nCAMBIO-BRIMSEL = " << (cambiada ? "SI" : "NO") << '\n';
  baseDatos->EscribeBDL(s);
  // Nothing the project language refuses is written: the file on disk stays as it was.
  if (const std::string rechazo = GestorBD::RechazoDiccionario(rutaFichero, s.str(), "no se ha guardado");
      !rechazo.empty()) {
    ::mensajes::muestra(rechazo, "Error", ::mensajes::Icono::Error);
    return false;
  }
  // Written beside the file and renamed over it: a failed save leaves the old file whole.
  if (rutaFichero.empty() || !ficheros::escribeFicheroAtomico(rutaFichero, texto1252::aCrLf(s.str()))) {
    mensajes->Muestra(0, rutaFichero);
    return false;
  }
  cambios->PonIndicador("Cambios", false);
  guardadoConCambios_ = cambiada;
  return true;
}

bool VistaGestorBD::TieneFicheroLibreria() const {
  const size_t punto = ruta.rfind('.');
  return punto != std::string::npos && QString::fromStdString(ruta.substr(punto + 1)).toUpper() == "BDC";
}

// The new path is adopted after the save has succeeded. If the user cancels or the save fails, the
// window goes on belonging to the file it had.
bool VistaGestorBD::GuardaComo() {
  PeticionFichero p;
  p.guardar = true;
  p.carpeta = CarpetaGuardar();
  p.filtro = QStringLiteral("Ficheros BDC (*.bdc *.BDC)");
  p.extension = QStringLiteral("bdc");
  const QString elegido = PideFichero(ventana, p);
  if (elegido.isEmpty() || !GuardaFichero(elegido.toStdString())) return false;
  PonFichero(elegido.toStdString());
  return true;
}

// Answers the key "Fichero" alone; with another key the caller's value is left as it was.
void VistaGestorBD::DameDato(const std::string& clave, std::string& valor) const {
  if (clave == "Fichero") valor = ruta;
}

bool VistaGestorBD::EsEstandar() const { return baseDatos && baseDatos->EsEstandar(); }

bool VistaGestorBD::VidriosCompletos() const { return !baseDatos || baseDatos->VidriosCompletos(); }

// Answers whether the window may close. No discards the changes, cancel keeps the window, and yes
// closes it only if the glazings are complete and the save succeeds. A standard library, or one
// without changes, closes without a question.
bool VistaGestorBD::PreguntaGuardar() {
  bool cerrar = true;
  if (!EsEstandar() && cambios->DameIndicador("Cambios")) {
    const int r = Error::Pregunta("¿Desea guardar los cambios?", "Información",
                                  Error::kSiNoCancelar + Error::kIconoInformacion);
    if (r == Error::kRespuestaCancelar) {
      cerrar = false;
    } else if (r == Error::kRespuestaSi) {
      if (!VidriosCompletos()) {
        mensajes::muestra(kMensajeVidrios, "");
        cerrar = false;
      } else {
        // A save that failed keeps the window, and its changes, open. A database without a
        // library file of its own asks for one; in exchange mode there is no other file.
        if (TieneFicheroLibreria()) {
          cerrar = GuardaFichero(ruta);
        } else if (modoIntercambio) {
          mensajes->Muestra(0, ruta);
          cerrar = false;
        } else {
          cerrar = GuardaComo();
        }
      }
    }
  }
  // The branches are released as soon as closing is settled, while the form they point to still
  // exists. When the answer is to stay they are kept, since the window goes on being used.
  if (cerrar) ramas.reset();
  puedeCerrar = cerrar;
  return cerrar;
}

void VistaGestorBD::PreparaModoIntercambio() {
  modoIntercambio = true;
  // No system menu, minimise, maximise or close box: the run ends from the main window.
  if (subventana) subventana->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

const char* MensajeVidriosIncompletos() { return kMensajeVidrios; }

}  // namespace kalp

/*
 * Shows the project as a tree of floors, spaces, walls, wall children and remote obstacles, and
 * passes clicks, the Delete key and a context menu on to the 3D view. Each node carries an icon
 * code and the address of its model object; the code doubles as the node's kind and decides
 * selection, marking and menus. RellenaArbol rebuilds the tree from the model and is where those
 * addresses are set, so it must run again after model objects are replaced. The menu is built
 * afresh from the current selection at each opening.
 */
#include "app/ui/TforVentanaArbol.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QColor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/Cambios.h"
#include "core/Contenedor.h"
#include "core/HijosObjeto.h"
#include "core/Idioma.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "editors/ui/TforVentanaCerramientoMuros.h"
#include "editors/ui/TforVentanaHuecoVentanas.h"
#include "model/BuildingShade.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/MuroCubierta.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
#include "model/Planta.h"
#include "model/Sombra.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "model/poligono.h"
#include "platform/Mensajes.h"
#include "schedules/bdCondicionOperacion.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

// The icons that select in 3D.
bool seleccionaEn3D(int icono) {
  // The codes are those RellenaArbol gives: 0 floor, 1 space, 2 wall child, 3 exterior, 4
  // interior, 5 ground contact, 11 remote obstacle, 18 roof. Code 17, the Trombe wall, is not
  // among them, so clicking one marks nothing.
  switch (icono) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 11: case 18: return true;
    default: return false;
  }
}

// The images of the image lists by index: a small square of its own colour.
QIcon imagen(int indice) {
  // A negative index gives an empty icon, which is how nodes and menu items without an image are
  // made.
  if (indice < 0) return QIcon();
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  // Steps of 47 degrees round the colour wheel keep neighbouring indices apart: 3 gives hue 141, 4
  // gives 188, and 18 gives 846, which wraps to 126.
  pintor.setBrush(QColor::fromHsv((indice * 47) % 360, 200, 200));
  pintor.drawRect(2, 2, 11, 11);
  return QIcon(p);
}

// The model keeps its names in code page 1252 and Qt takes Unicode, so model text passes through
// here before it is shown.
QString q(const std::string& texto1252) { return QString::fromStdString(texto1252::aUtf8(texto1252)); }

// A node with its text, its icon as both its normal and selected image, and its object.
QTreeWidgetItem* nodo(QTreeWidgetItem* padre, const std::string& texto, int icono, ObjetoBase* objeto) {
  auto* n = new QTreeWidgetItem(padre);
  n->setText(0, q(texto));
  n->setData(0, TforVentanaArbol::kRolIcono, icono);
  // The address is stored as a plain number: the node does not own the object or notice its
  // deletion.
  n->setData(0, TforVentanaArbol::kRolObjeto, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(objeto)));
  n->setIcon(0, imagen(icono));
  return n;
}

// The object must not be null. A property that writes nothing leaves the result empty, and the
// callers read that as no value.
std::string texto(ObjetoBase* o, const std::string& clave) {
  std::string v;
  o->DamePropiedad(clave, v);
  return v;
}

// Marked names are drawn blue and bold, the others black, selected or not.
class DibujoMarcados : public QStyledItemDelegate {
 public:
  // The window is also the delegate's parent and frees it, since the tree does not take ownership
  // of a delegate.
  explicit DibujoMarcados(TforVentanaArbol* ventana) : QStyledItemDelegate(ventana), ventana_(ventana) {}
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
    // The base call fills the palette and font from the item, so it has to run before they are
    // changed.
    QStyledItemDelegate::initStyleOption(opcion, indice);
    QColor color;
    bool negrita = false;
    // The style goes by the shown text and not by the object, so every node with a marked name is
    // drawn as marked.
    ventana_->EstiloNodo(indice.data().toString(), color, negrita);
    opcion->palette.setColor(QPalette::Text, color);
    opcion->palette.setColor(QPalette::HighlightedText, color);
    opcion->font.setBold(negrita);
  }

 private:
  TforVentanaArbol* ventana_;
};

}  // namespace

// The 3D view is borrowed and may be null; the handlers test it before they use it. The tree stays
// empty until the first show event fills it.
TforVentanaArbol::TforVentanaArbol(Vista3DArbol* vista3D, QWidget* owner)
    // A tool window floats over its owner's window, and the dialogs opened from it come in
    // front of it: kept on top of every window it would hide them.
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      vista3D_(vista3D) {
  setObjectName("forVentanaArbol");
  setWindowTitle("Elementos del Edificio");
  setGeometry(328, 147, 280, 540);
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  tvGeometria = new QTreeWidget(this);
  tvGeometria->setObjectName("tvGeometria");
  tvGeometria->setHeaderHidden(true);
  tvGeometria->setMinimumHeight(20);
  tvGeometria->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tvGeometria->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvGeometria->setIndentation(19);
  tvGeometria->setIconSize(QSize(16, 16));
  tvGeometria->setItemDelegate(new DibujoMarcados(this));
  // Without this policy the tree would not emit the request signal that the menu is connected to.
  tvGeometria->setContextMenuPolicy(Qt::CustomContextMenu);
  columna->addWidget(tvGeometria);
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName("PopupMenu2");

  connect(tvGeometria, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int) { tvGeometriaClick(); });
  // Two filters are needed: mouse releases arrive at the viewport, key presses at the tree itself.
  tvGeometria->viewport()->installEventFilter(this);
  tvGeometria->installEventFilter(this);
  connect(tvGeometria, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
    // A right click selects the node under the pointer first.
    if (QTreeWidgetItem* n = tvGeometria->itemAt(punto); n && !n->isSelected()) {
      tvGeometria->clearSelection();
      tvGeometria->setCurrentItem(n);
      n->setSelected(true);
    }
    PopupMenu2Popup();
    // An empty menu is not opened. That covers a node without commands as well as a wall that
    // building the menu has just removed.
    if (!PopupMenu2->isEmpty()) PopupMenu2->popup(tvGeometria->viewport()->mapToGlobal(punto));
  });
}

TforVentanaArbol::~TforVentanaArbol() = default;

// Gives the 3D view a function that creates this window, so it has to run before that view first
// asks for the tree.
void TforVentanaArbol::Registra() {
  TFormVisualizacion3D::RegistraVentanaArbol(
      [](Vista3DArbol* vista3D, QWidget* dueno) -> VentanaArbol* { return new TforVentanaArbol(vista3D, dueno); });
}

// A null node answers -1, the same code as a wall of unknown kind.
int TforVentanaArbol::Icono(QTreeWidgetItem* n) { return n ? n->data(0, kRolIcono).toInt() : -1; }

// Null for a null node, for the root, which never gets this role, and for nodes stored without an
// object, such as the building.
ObjetoBase* TforVentanaArbol::Objeto(QTreeWidgetItem* n) {
  return n ? reinterpret_cast<ObjetoBase*>(n->data(0, kRolObjeto).value<quintptr>()) : nullptr;
}

bool TforVentanaArbol::Marcado(const std::string& nombre) const {
  return std::find(marcados.begin(), marcados.end(), nombre) != marcados.end();
}

void TforVentanaArbol::EstiloNodo(const QString& texto, QColor& color, bool& negrita) const {
  // The shown text goes back to code page 1252, because marcados holds the names as the model
  // writes them.
  negrita = Marcado(texto1252::desdeUtf8(texto.toStdString()));
  color = negrita ? QColor(0, 0, 255) : QColor(Qt::black);
}

// Each show event rebuilds the tree, so changes made while it was hidden appear; the earlier
// selection is lost with the old nodes.
void TforVentanaArbol::showEvent(QShowEvent* evento) {
  RellenaArbol();
  QWidget::showEvent(evento);
}

void TforVentanaArbol::closeEvent(QCloseEvent* evento) {
  // The callers stop rebuilding a tree nobody sees.
  if (vista3D_) vista3D_->SueltaBotonArbol();
  QWidget::closeEvent(evento);
  // The focus goes back to the 3D view the tree floats over, not to whichever window the
  // desktop picks next.
  if (isActiveWindow()) devuelveFoco();
}

// Does nothing without a visible owner. Otherwise it first brings the owner's main window to the
// front, then its MDI frame, then the owner itself.
void TforVentanaArbol::devuelveFoco() {
  QWidget* dueno = parentWidget();
  if (!dueno || !dueno->isVisible()) return;
  QWidget* ventana = dueno->window();
  ventana->raise();
  ventana->activateWindow();
  // Inside the main window's area the 3D view's frame is made the active one.
  for (QWidget* w = dueno; w && w != ventana; w = w->parentWidget())
    if (auto* marco = qobject_cast<QMdiSubWindow*>(w)) {
      if (QMdiArea* area = marco->mdiArea()) area->setActiveSubWindow(marco);
      // Only the nearest frame counts, so the climb through the parents stops at the first one.
      break;
    }
  // The focus is set last, because activating a window or frame may give it to another widget.
  dueno->setFocus(Qt::ActiveWindowFocusReason);
}

// The filter sees a release before the tree does, so tvGeometriaMouseUp runs ahead of
// tvGeometriaClick. The release is passed on, or the tree would miss its click; Delete is
// consumed.
bool TforVentanaArbol::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == tvGeometria->viewport() && evento->type() == QEvent::MouseButtonRelease)
    tvGeometriaMouseUp(static_cast<QMouseEvent*>(evento)->button());
  if (objeto == tvGeometria && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
    eliminaSeleccionado();
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

void TforVentanaArbol::RellenaArbol() {
  Edificio* edificio = Edificio::DameInstancia("");
  const unsigned char edicion = Version::DameInstancia()->DameVersion();
  // The marked names belong to one filling of the tree and are collected again below.
  marcados.clear();
  // This deletes all the nodes, so a node pointer kept from before the call must not be used after
  // it.
  tvGeometria->clear();
  auto* raiz = new QTreeWidgetItem(tvGeometria);
  raiz->setText(0, "Proyecto");
  raiz->setData(0, kRolIcono, 15);
  raiz->setIcon(0, imagen(15));
  // The building node has code 6 and no object, and the methods that need an object test for that.
  QTreeWidgetItem* nodoEdificio = nodo(raiz, "Edificio", 6, nullptr);
  for (const std::string& nombrePlanta : hijos::Nombres(*edificio)) {
    ObjetoBase* planta = hijos::Llamado(*edificio, nombrePlanta);
    if (!planta) continue;
    QTreeWidgetItem* nodoPlanta = nodo(nodoEdificio, nombrePlanta, 0, planta);
    for (const std::string& nombreEspacio : hijos::Nombres(*planta)) {
      ObjetoBase* espacio = hijos::Llamado(*planta, nombreEspacio);
      if (!espacio) continue;
      // In edition 8 a space that has a reference is drawn as marked.
      if (edicion == 8 && espacio->TieneReferencia()) marcados.push_back(nombreEspacio);
      QTreeWidgetItem* nodoEspacio = nodo(nodoPlanta, nombreEspacio, 1, espacio);
      // In edition 10 the tree stops at the spaces.
      if (edicion == 10) continue;
      for (const std::string& nombreMuro : hijos::Nombres(*espacio)) {
        ObjetoBase* muro = hijos::Llamado(*espacio, nombreMuro);
        if (!muro) continue;
        if (edicion == 8) {
          // A wall that meets both conditions is listed twice, which changes nothing because the
          // list is only searched for a name.
          if (!texto(muro, "TipoElementoCA").empty()) marcados.push_back(nombreMuro);
          if (muro->TieneReferencia()) marcados.push_back(nombreMuro);
        }
        // A wall of a kind not listed below keeps -1 and is stored without its object: it is
        // shown, but it has no menu and can't be marked or deleted from here.
        int icono = -1;
        bool conHijos = false;
        switch (muro->DameTipo()) {
          case ParedExterior::kTipo: icono = 3; conHijos = true; break;
          case ParedContactoTerreno::kTipo: icono = 5; break;
          case ParedTrombe::kTipo: icono = 17; break;
          case MuroCubierta::kTipo: icono = 18; conHijos = true; break;
          case ParedInterior::kTipo: icono = 4; conHijos = true; break;
          default: break;
        }
        QTreeWidgetItem* nodoMuro = nodo(nodoEspacio, nombreMuro, icono, icono < 0 ? nullptr : muro);
        // Only exterior, roof and interior walls get child nodes.
        if (!conHijos) continue;
        for (const std::string& nombreHijo : hijos::Nombres(*muro))
          if (ObjetoBase* h = hijos::Llamado(*muro, nombreHijo)) nodo(nodoMuro, nombreHijo, 2, h);
      }
    }
  }
  // The literal is split because a hexadecimal escape takes every hex digit that follows: the c of
  // the next part would otherwise become part of the character code.
  QTreeWidgetItem* obstaculos = nodo(raiz, "Obst\xE1" "culos Remotos", 8, nullptr);
  // Both lists hang under one node with the same code 11, so nothing in the tree tells their
  // objects apart by icon.
  for (Contenedor* lista : {static_cast<Contenedor*>(bdBuildingShades::DameLista()),
                            static_cast<Contenedor*>(bdSombras::DameInstancia())})
    for (const std::string& n : hijos::Nombres(*lista))
      if (ObjetoBase* o = hijos::Llamado(*lista, n)) nodo(obstaculos, n, 11, o);
  tvGeometria->expandAll();
}

// True when the selected nodes can share one command; an empty selection passes too. At the first
// node of another kind it shows an error, takes the first selected node out of the selection and
// returns false, on which the callers stop.
bool TforVentanaArbol::CompruebaMismoTipo() {
  const QList<QTreeWidgetItem*> seleccion = tvGeometria->selectedItems();
  if (seleccion.isEmpty()) return true;
  // Exterior and roof walls may be selected together.
  auto clase = [](QTreeWidgetItem* n) { return Icono(n) == 18 ? 3 : Icono(n); };
  const int referencia = clase(seleccion.first());
  for (int i = 1; i < seleccion.size(); ++i) {
    if (clase(seleccion[i]) == referencia) continue;
    mensajes::muestra("El elemento seleccionado no es del mismo tipo que los anteriores", "Error",
                      mensajes::Icono::Error);
    seleccion.first()->setSelected(false);
    return false;
  }
  return true;
}

// Handles the click on a single node; several nodes have already been marked by
// tvGeometriaMouseUp.
void TforVentanaArbol::tvGeometriaClick() {
  const QList<QTreeWidgetItem*> seleccion = tvGeometria->selectedItems();
  if (seleccion.isEmpty() || !vista3D_) return;
  QTreeWidgetItem* n = seleccion.size() == 1 ? seleccion.first() : nodoSeleccionado();
  ObjetoBase* o = Objeto(n);
  if (seleccionaEn3D(Icono(n)) && o) {
    const int identificador = o->DameIdentificador3D();
    // With several nodes selected nothing is touched, or the marks just set on the group would be
    // lost.
    if (seleccion.size() == 1) {
      // The colours are restored first, so that the mark of the previous node goes away.
      vista3D_->RestauraColores();
      vista3D_->MarcaEspacio(identificador);
    }
    return;
  }
  // Reached for nodes that have nothing to mark, such as the root, the building or a Trombe wall:
  // the old mark is cleared and the scene redrawn.
  vista3D_->RestauraColores();
  vista3D_->RenderizaVista3D();
}

// Serves the left button only, as the right one opens the menu. An empty selection clears the
// marks, a single node is left to tvGeometriaClick, and a group of one kind is marked together.
void TforVentanaArbol::tvGeometriaMouseUp(Qt::MouseButton boton) {
  if (boton != Qt::LeftButton || !vista3D_) return;
  const QList<QTreeWidgetItem*> seleccion = tvGeometria->selectedItems();
  if (seleccion.isEmpty()) {
    vista3D_->RestauraColores();
    vista3D_->RenderizaVista3D();
    return;
  }
  if (seleccion.size() == 1 || !CompruebaMismoTipo()) return;
  std::vector<std::string> identificadores;
  // Nodes without an object or outside the 3D kinds are left out of the list.
  for (QTreeWidgetItem* n : tvGeometria->selectedItems())
    if (seleccionaEn3D(Icono(n)) && Objeto(n)) identificadores.push_back(std::to_string(Objeto(n)->DameIdentificador3D()));
  vista3D_->RestauraColores();
  vista3D_->MarcaElementoArbol(identificadores);
}

// The current node comes first, but only while it is selected: removing it from a group with Ctrl
// leaves it current and unselected. Then the first selected node is used, or null if there is
// none.
QTreeWidgetItem* TforVentanaArbol::nodoSeleccionado() const {
  QTreeWidgetItem* actual = tvGeometria->currentItem();
  if (actual && actual->isSelected()) return actual;
  const QList<QTreeWidgetItem*> seleccion = tvGeometria->selectedItems();
  return seleccion.isEmpty() ? nullptr : seleccion.first();
}

// ---------------------------------------------------------------- context menu

namespace {

// An empty order gives an item that is shown and does nothing. The action is the context of the
// connection, so the connection ends when the menu is cleared and the action goes.
QAction* item(QMenu* menu, const QString& titulo, int imagenItem, std::function<void()> orden) {
  QAction* a = menu->addAction(imagen(imagenItem), titulo);
  if (orden) QObject::connect(a, &QAction::triggered, a, [orden] { orden(); });
  return a;
}

// A sub-menu's title with a command of its own. Qt only opens the sub-menu when its title
// is clicked or hovered and never triggers its action, so the command runs as the sub-menu
// opens, once per opening; a trigger from code or a shortcut runs it too, unless the open
// sub-menu has already run it.
void ordenDelTitulo(QMenu* sub, std::function<void()> orden) {
  // The flag is shared by the three functions below, which outlive this call, and is freed with
  // the last of them.
  auto hecha = std::make_shared<bool>(false);
  QObject::connect(sub, &QMenu::aboutToShow, sub, [orden, hecha] {
    *hecha = true;
    orden();
  });
  // Closing the sub-menu resets the flag, so the next opening runs the command again.
  QObject::connect(sub, &QMenu::aboutToHide, sub, [hecha] { *hecha = false; });
  QObject::connect(sub->menuAction(), &QAction::triggered, sub, [orden, hecha] {
    if (!*hecha) orden();
  });
}

// The commands of one element's menu in the tree, each run on the element when chosen.
struct OrdenesElemento {
  // This value reaches the default branch of cambiar, so it must differ from the four wall kinds
  // listed there.
  static constexpr int kMedianera = 0;
  Vista3DArbol* v;
  poligono* p;
  std::function<void()> orden(void (Vista3DArbol::*metodo)(poligono*)) const {
    // The view and element pointers are copied into the command, since this object is gone by the
    // time the user chooses. The element itself must still exist then.
    return [v = v, p = p, metodo] { (v->*metodo)(p); };
  }
  QAction* editar(QMenu* m) const { return item(m, "Editar", -1, orden(&Vista3DArbol::EditarElemento)); }
  void eliminar(QMenu* m) const { item(m, "Eliminar", -1, orden(&Vista3DArbol::EliminarElemento)); }
  void ocultar(QMenu* m) const { item(m, "Ocultar", -1, orden(&Vista3DArbol::NoVisible1Click)); }
  void normal(QMenu* m) const { item(m, "Mostrar la normal exterior", -1, orden(&Vista3DArbol::MostrarNormal)); }
  // The entries follow the order of destinos, which the callers fill without the wall's own kind.
  void cambiar(QMenu* m, std::initializer_list<int> destinos) const {
    QMenu* c = m->addMenu("Cambiar a...");
    for (int d : destinos) {
      switch (d) {
        case ParedExterior::kTipo: item(c, "Cerramiento Exterior", 3, orden(&Vista3DArbol::CambiarAMuroExt)); break;
        case ParedInterior::kTipo: item(c, "Cerramiento Interior", 4, orden(&Vista3DArbol::CambiarAMuroInt)); break;
        case MuroCubierta::kTipo: item(c, "Cubierta", 35, orden(&Vista3DArbol::CambiarAMuroCub)); break;
        case ParedContactoTerreno::kTipo:
          item(c, "Cerramiento en Contacto con el Terreno", 21, orden(&Vista3DArbol::CambiarAMuroTer));
          break;
        default: item(c, "Medianera", 21, orden(&Vista3DArbol::CambiarAMuroMed)); break;
      }
    }
  }
  // The element item marks the element; its sub-items follow its kind and the edition.
  QMenu* elemento(QMenu* popup, const std::string& titulo, int imagenItem) const {
    QMenu* m = popup->addMenu(imagen(imagenItem), q(titulo));
    // Opening this sub-menu is what marks the element in the 3D view.
    ordenDelTitulo(m, orden(&Vista3DArbol::MarcarElemento));
    return m;
  }
  void sinHijos(QMenu* popup, const std::string& titulo, int imagenItem) const {
    item(popup, q(titulo), imagenItem, orden(&Vista3DArbol::MarcarElemento));
  }
};

// The additional-capacities edition: spaces and walls, shown and edited only.
void menuCapacidades(const OrdenesElemento& o, QMenu* popup) {
  // Serves editions 8 and 10, as menuElemento treats the second like the first. No command here
  // deletes or converts an element.
  switch (o.p->tipo) {
    case Espacio::kTipo: {
      QMenu* m = o.elemento(popup, o.p->espacio, 1);
      o.editar(m);
      o.ocultar(m);
      item(m, "Mostrar Espacio Completo", -1, o.orden(&Vista3DArbol::MostrarSpace1Click));
      item(m, "Ocultar Espacio Completo", -1, o.orden(&Vista3DArbol::OcultarSpaceClick));
      o.normal(m);
      break;
    }
    case ParedExterior::kTipo: {
      QMenu* m = o.elemento(popup, o.p->nombre, 3);
      o.editar(m);
      o.ocultar(m);
      o.normal(m);
      break;
    }
    case ParedInterior::kTipo: {
      QMenu* m = o.elemento(popup, o.p->nombre, 4);
      o.editar(m);
      o.normal(m);
      o.ocultar(m);
      break;
    }
    default: o.sinHijos(popup, "", -1); break;
  }
}

// A space: its kind (with the conditions of each kind in the demand edition), multiplied,
// deleted, edited, shown and hidden.
void menuEspacio(const OrdenesElemento& o, QMenu* popup, unsigned char edicionReal, unsigned char idioma) {
  QMenu* m = o.elemento(popup, o.p->espacio, 1);
  // The model object may be missing. The menu is then built with the default type and no ticks
  // that depend on its properties.
  ObjetoBase* espacio = o.p->elemento;
  QMenu* tipo = m->addMenu("Tipo de Espacio");
  const std::string tipoEspacio = espacio ? texto(espacio, "TipoEspacio") : std::string();
  const std::string condicion = espacio ? texto(espacio, "CondicionesOperacionales") : std::string();
  // Any other text, an empty one included, counts as 0. For example, No habitable gives 2 and
  // ticks the third entry.
  const int actual = tipoEspacio == "No acondicionado" ? 1 : tipoEspacio == "No habitable" ? 2 : 0;
  struct Tipo {
    const char* titulo;
    void (Vista3DArbol::*metodo)(poligono*);
  };
  const Tipo tipos[] = {{"Acondicionado", &Vista3DArbol::Acondicionado},
                        {"No acondicionado", &Vista3DArbol::NoAcondicionado},
                        {"No habitable", &Vista3DArbol::NoHabitable}};
  for (int i = 0; i < 3; ++i) {
    QAction* a;
    // In this edition each type is a sub-menu, and opening it already sets the type through
    // ordenDelTitulo; in the others it is a plain item.
    if (edicionReal == 1) {
      // The demand edition offers the conditions of each type under it.
      QMenu* sub = tipo->addMenu(tipos[i].titulo);
      a = sub->menuAction();
      ordenDelTitulo(sub, o.orden(tipos[i].metodo));
      ListaCadenas nombres;
      bdCondicionOperacion::DameInstancia(3)->DameNombresPorTipo(nombres, tipos[i].titulo, false);
      // Ampersands in a name are doubled for the caption only, because Qt reads a single one as an
      // access key. The name A&B is captioned &A&&B, while the command receives &A&B.
      for (const std::string& c : nombres) {
        // The caption with its access key first, as the command reads it.
        QAction* ac = item(sub, "&" + q(c).replace("&", "&&"), -1,
                           [v = o.v, p = o.p, c] { v->ListarCondiciones(p, "&" + c); });
        ac->setCheckable(true);
        ac->setChecked(c == condicion);
      }
    } else {
      a = item(tipo, tipos[i].titulo, -1, o.orden(tipos[i].metodo));
    }
    a->setCheckable(true);
    // Ticks the current type. The menu is rebuilt at each opening, so the tick always comes from
    // the model.
    a->setChecked(actual == i);
    // Editions 0 and 4, except with language code 2, show the unconditioned type only when the
    // building type is Terciario.
    if (i == 1 && (edicionReal == 0 || edicionReal == 4) && idioma != 2) {
      Edificio* e = Edificio::DameInstancia("");
      a->setVisible(texto(e, "Tipo edificio") == "Terciario");
    }
  }
  QAction* multiplicado = item(m, "Espacio Multiplicado", -1, o.orden(&Vista3DArbol::EspacioMultiplicado));
  multiplicado->setCheckable(true);
  o.eliminar(m);
  // With edition code 7 the space's "Editar" is shown without a command.
  QAction* edita = edicionReal == 7 ? item(m, "Editar", -1, nullptr) : o.editar(m);
  o.ocultar(m);
  item(m, "Mostrar Espacio Completo", -1, o.orden(&Vista3DArbol::MostrarSpace1Click));
  item(m, "Ocultar Espacio Completo", -1, o.orden(&Vista3DArbol::OcultarSpaceClick));
  o.normal(m);
  // Starts at 0, so a missing object or a property that writes nothing counts as not multiplied.
  int veces = 0;
  if (espacio) espacio->DamePropiedad("Multiplicado", veces);
  // A multiplied space shows its tick and can be neither edited nor given another type. Disabling
  // the sub-menu's title also keeps it from opening, so none of the type commands can run.
  if (veces != 0) {
    multiplicado->setChecked(true);
    edita->setEnabled(false);
    tipo->menuAction()->setEnabled(false);
  }
}

// Builds the full menu by the kind of the 3D element and not by the node's icon. The commands
// offered for a wall leave out the conversion into its own kind.
void menuPorTipo(const OrdenesElemento& o, QMenu* popup, unsigned char edicionReal, unsigned char idioma) {
  constexpr int kMedianera = OrdenesElemento::kMedianera;
  switch (o.p->tipo) {
    case Planta::kTipo: {
      QMenu* m = o.elemento(popup, o.p->planta, 0);
      if (edicionReal != 7) o.editar(m);
      o.eliminar(m);
      item(m, "Eliminar Cerramientos", -1, o.orden(&Vista3DArbol::EliminarMuros));
      o.ocultar(m);
      item(m, "Mostrar Planta Completa", -1, o.orden(&Vista3DArbol::MostrarFloor1Click));
      item(m, "Ocultar Planta Completa", -1, o.orden(&Vista3DArbol::OcultarFloor1Click));
      break;
    }
    case Espacio::kTipo:
      menuEspacio(o, popup, edicionReal, idioma);
      break;
    case ParedExterior::kTipo: {
      QMenu* m = o.elemento(popup, o.p->nombre, 3);
      o.editar(m);
      o.eliminar(m);
      // A wall on a side another space of the floor shares may become their partition.
      auto* espacio = o.p->elemento ? dynamic_cast<Espacio*>(o.p->elemento->DamePadre()) : nullptr;
      int lado = -1;
      // Only the yes or no of the neighbour matters; the side written into lado is not used. A
      // wall whose parent is not a space is simply not offered the interior kind.
      if (espacio && espacio->VecinoDeMuro(*o.p->elemento, lado))
        o.cambiar(m, {ParedInterior::kTipo, MuroCubierta::kTipo, ParedContactoTerreno::kTipo, kMedianera});
      else
        o.cambiar(m, {MuroCubierta::kTipo, ParedContactoTerreno::kTipo, kMedianera});
      o.ocultar(m);
      o.normal(m);
      break;
    }
    case ParedTrombe::kTipo: {
      QMenu* m = o.elemento(popup, o.p->nombre, 59);
      o.editar(m);
      o.eliminar(m);
      o.cambiar(m, {ParedExterior::kTipo, ParedInterior::kTipo, MuroCubierta::kTipo, ParedContactoTerreno::kTipo, kMedianera});
      o.ocultar(m);
      o.normal(m);
      break;
    }
    // Both kinds of shade share one menu, which has no conversions.
    case Sombra::kTipo:
    case BuildingShade::kTipoRemota: {
      QMenu* m = o.elemento(popup, o.p->nombre, 34);
      o.editar(m);
      o.eliminar(m);
      o.ocultar(m);
      break;
    }
    case ParedInterior::kTipo: {
      QMenu* m = o.elemento(popup, o.p->nombre, 4);
      o.editar(m);
      o.eliminar(m);
      o.cambiar(m, {ParedExterior::kTipo, MuroCubierta::kTipo, ParedContactoTerreno::kTipo, kMedianera});
      o.normal(m);
      o.ocultar(m);
      break;
    }
    case Ventana::kTipo: {
      QMenu* m = o.elemento(popup, o.p->nombre, 2);
      o.editar(m);
      o.eliminar(m);
      o.ocultar(m);
      o.normal(m);
      break;
    }
    case ParedContactoTerreno::kTipo: {
      QMenu* m = o.elemento(popup, o.p->nombre, 5);
      o.editar(m);
      o.eliminar(m);
      o.cambiar(m, {ParedExterior::kTipo, ParedInterior::kTipo, MuroCubierta::kTipo, kMedianera});
      o.ocultar(m);
      o.normal(m);
      break;
    }
    case MuroCubierta::kTipo: {
      QMenu* m = o.elemento(popup, o.p->nombre, 35);
      o.editar(m);
      o.eliminar(m);
      // Offered for roofs only.
      item(m, "Triangular", -1, o.orden(&Vista3DArbol::Triangular));
      o.cambiar(m, {ParedExterior::kTipo, ParedInterior::kTipo, ParedContactoTerreno::kTipo, kMedianera});
      o.ocultar(m);
      o.normal(m);
      break;
    }
    // Any other kind gets a single item, which marks the element.
    default: o.sinHijos(popup, o.p->nombre, -1); break;
  }
}

}  // namespace

// Fills the menu but does not open it; the caller opens it if something was added. The old
// sub-menus are removed with deleteLater, which waits for the event loop, so one that is still
// handling a signal is not destroyed under it.
void TforVentanaArbol::PopupMenu2Popup() {
  // clear() drops the actions but leaves the sub-menus of the last opening behind.
  for (QMenu* sub : PopupMenu2->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) sub->deleteLater();
  PopupMenu2->clear();
  QTreeWidgetItem* n = nodoSeleccionado();
  if (!n) return;
  const int icono = Icono(n);
  // The group tells menuVarios which conversion to leave out. It stays -1 for nodes that are not
  // one of these four walls, and the building gets 0.
  int grupo = -1;
  switch (icono) {
    case 3: grupo = 1; break;
    case 18: grupo = 2; break;
    case 4: grupo = 3; break;
    case 5: grupo = 5; break;
    case 6: grupo = 0; break;
    default: break;
  }
  int identificador = 0;
  // The building has no object, so it skips the test that the other nodes must pass.
  if (icono != 6) {
    static const int kConObjeto[] = {0, 1, 2, 3, 4, 5, 11, 17, 18};
    if (std::find(std::begin(kConObjeto), std::end(kConObjeto), icono) == std::end(kConObjeto) || !Objeto(n)) return;
    identificador = Objeto(n)->DameIdentificador3D();
  }
  if (tvGeometria->selectedItems().size() > 1 || icono == 6)
    menuVarios(grupo);
  else
    menuElemento(n, identificador);
}

// Builds the menu for a group of nodes, and for the building node even when it is alone. A mixed
// selection leaves the menu empty.
void TforVentanaArbol::menuVarios(int grupo) {
  if (!CompruebaMismoTipo()) return;
  if (Version::DameInstancia()->DameVersion() == 8) {
    QMenu* capacidades = PopupMenu2->addMenu("Definir Capacidades Adicionales");
    // The entry is shown without a command.
    item(capacidades, QString::fromUtf8("Definición de ventilación"), -1, nullptr);
  }
  const unsigned char edicion = Version::DameInstancia()->DameVersion();
  // One opening type for all the selected windows, in the editions whose window menu
  // offers the window's dialog.
  if (Icono(nodoSeleccionado()) == 2 && vista3D_ && edicion != 8 && edicion != 10) {
    // The selection is read when the command runs, not now.
    item(PopupMenu2, "Asignar tipo de hueco...", -1, [this] { asignaHueco(); });
    return;
  }
  // The building, floors, spaces and obstacles have no conversions, so their menu ends here.
  if (grupo <= 0 || !vista3D_) return;
  // One construction for all the selected walls, where the edition lets a wall's be chosen.
  if (edicion != 7 && edicion != 8 && edicion != 10)
    item(PopupMenu2, QString::fromUtf8("Asignar composición de cerramiento..."), -1, [this] { asignaCerramiento(); });
  QMenu* cambiar = PopupMenu2->addMenu("Cambiar a...");
  Vista3DArbol* v = vista3D_;
  QTreeWidget* arbol = tvGeometria;
  // The group comes from one node, so with exterior and roof walls selected and a roof as the
  // current one, the exterior entry is offered and the roof entry is not. For interior walls,
  // group 3, all four entries appear.
  if (grupo != 1) item(cambiar, "Cerramiento Exterior", 3, [v, arbol] { v->CambiarAMuroExtLista(arbol); });
  if (grupo != 2) item(cambiar, "Cubierta", 35, [v, arbol] { v->CambiarAMuroCubLista(arbol); });
  if (grupo != 5)
    item(cambiar, "Cerramiento en Contacto con el Terreno", 21, [v, arbol] { v->CambiarAMuroTerLista(arbol); });
  item(cambiar, "Medianera", 21, [v, arbol] { v->CambiarAMuroMedLista(arbol); });
}

// The cast drops nodes that have no object or whose object is not a wall.
void TforVentanaArbol::asignaCerramiento() {
  std::vector<Muro*> muros;
  for (QTreeWidgetItem* n : tvGeometria->selectedItems())
    if (auto* m = dynamic_cast<Muro*>(Objeto(n))) muros.push_back(m);
  // Over the main window, in front of this one.
  QWidget* dueno = parentWidget() ? parentWidget()->window() : nullptr;
  TforVentanaCerramientoMuros::Asigna(muros, dueno);
}

void TforVentanaArbol::asignaHueco() {
  std::vector<::Ventana*> ventanas;
  // Other objects can share the icon of the windows, so the real class decides which ones enter
  // the list.
  for (QTreeWidgetItem* n : tvGeometria->selectedItems())
    if (auto* v = dynamic_cast<::Ventana*>(Objeto(n))) ventanas.push_back(v);
  QWidget* dueno = parentWidget() ? parentWidget()->window() : nullptr;
  TforVentanaHuecoVentanas::Asigna(ventanas, dueno);
}

// Looks the node up in the 3D scene by its identifier. If it is found, the menu depends on the
// edition; if not, only a wall gets any treatment.
void TforVentanaArbol::menuElemento(QTreeWidgetItem* n, int identificador) {
  if (!vista3D_) return;
  poligono* p = vista3D_->BuscaElemento(identificador);
  if (!p) {
    const int icono = Icono(n);
    const bool esMuro = icono == 3 || icono == 4 || icono == 5 || icono == 17 || icono == 18;
    if (!esMuro) return;
    // A wall the scene has no picture of can still be taken out of the model.
    if (!vista3D_->EscenaConstruida()) {
      // While the scene is not built a missing element is expected, so deletion is offered and not
      // forced.
      QMenu* m = PopupMenu2->addMenu(imagen(icono), n->text(0));
      // The command keeps the node's pointer, so the tree must not be refilled while this menu is
      // open.
      item(m, "Eliminar", -1, [this, n] { eliminaDelModelo(n); });
      return;
    }
    // In a built scene a wall without its element is taken out of the model at once, after this
    // notice and without a question. The menu stays empty and is not opened.
    mensajes::muestra("El elemento seleccionado está corrupto, y será eliminado",
                      "Información", mensajes::Icono::Informacion);
    eliminaDelModelo(n);
    return;
  }
  const unsigned char edicionReal = Version::DameInstancia()->DameVersion();
  // Edition 10 uses the same menus as edition 8.
  const unsigned char edicion = edicionReal == 10 ? 8 : edicionReal;
  const unsigned char idioma = Idioma::DameInstancia()->DameIdioma();
  const OrdenesElemento o{vista3D_, p};
  if (edicion == 8)
    menuCapacidades(o, PopupMenu2);
  else
    menuPorTipo(o, PopupMenu2, edicionReal, idioma);
}

// Serves the Delete key and acts on one node, even when several are selected.
void TforVentanaArbol::eliminaSeleccionado() {
  QTreeWidgetItem* n = nodoSeleccionado();
  ObjetoBase* o = Objeto(n);
  if (!o || !vista3D_ || Icono(n) == 6 || Icono(n) == 15) return;
  if (poligono* p = vista3D_->BuscaElemento(o->DameIdentificador3D())) {
    vista3D_->EliminarElemento(p);
    // The tree is rebuilt at once, since its nodes may still hold the addresses of what was just
    // deleted.
    RellenaArbol();
    return;
  }
  const int icono = Icono(n);
  // What the scene does not know is removed directly only if it is a wall; for other kinds the key
  // does nothing.
  if (icono == 3 || icono == 4 || icono == 5 || icono == 17 || icono == 18) eliminaDelModelo(n);
}

// Takes a wall out of its space without the 3D view's delete command. It returns false and changes
// nothing if the node or an object is missing, or if the wall's parent in the model is not the
// space of the parent node.
bool TforVentanaArbol::eliminaDelModelo(QTreeWidgetItem* n) {
  ObjetoBase* muro = Objeto(n);
  ObjetoBase* espacio = n ? Objeto(n->parent()) : nullptr;
  if (!muro || !espacio || muro->DamePadre() != espacio) return false;
  // The 3D data of the children and of the wall is cleared while the wall still belongs to its
  // space; after QuitaHijo the wall is not used again.
  for (ObjetoBase* h : hijos::Todos(muro)) h->Borra3D();
  muro->Borra3D();
  espacio->QuitaHijo(muro);
  // The element is gone from the model: the project has to be saved again.
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  // Deleting the node also removes it and its child nodes from the tree, so a caller must not use
  // n after a true result.
  delete n;
  return true;
}

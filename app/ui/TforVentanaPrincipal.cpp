/*
 * Builds the main window around a QMdiArea: a table-driven toolbar, a side panel with two result
 * trees and the tool windows, and passes what the user does on to ProgramaPrincipal. Toolbar
 * clicks arrive at pulsa and tree-menu choices at ordenPopup, and most of them end in a call on
 * programa_. In the other direction the program drives the window through methods that take a
 * control's name and look it up in controles_, which creaBarra, creaPanel and creaPopupResultados
 * fill. Order matters at both ends: the controls exist before programa_ is created, FormCreate
 * builds the forms only after the program has started, and the destructor removes the widgets
 * before FormDestroy. When sinPantalla_ is set, the dialogs are skipped, counted as cancelled or
 * replaced by text.
 */
#include "app/ui/TforVentanaPrincipal.h"

#include "app/ui/PuentesOpciones.h"
#include "app/ui/TCargando.h"
#include "app/ui/TforAcercaDe.h"
#include "app/ui/TforInformacion.h"
#include "app/ui/TforOpcPreBrimsel.h"
#include "app/ui/TforVentanaCoordenadasPuntos.h"
#include "app/ui/TforVentanaCopiar.h"
#include "app/ui/TforVentanaDescripcion.h"
#include "app/ui/TforVentanaOpciones.h"
#include "app/ui/VistasOpciones.h"
#include "editors/ui/TforGrafico.h"
#include "editors/ui/TforVentanaBlanca.h"
#include "results/ui/NombresEnteros.h"
#include "results/ui/AreaResultados.h"
#include "editors/ui/TforVentanaEspacio.h"
#include "editors/ui/TforVentanaUnionEspacios.h"
#include "editors/ui/TforVentanaFichero.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QProgressDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>

#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "core/Idioma.h"
#include "editors/ui/VistaDatosGenerales.h"
#include "core/Version.h"
#include "core/ui/UtilUi.h"
#include "platform/Escritorio.h"
#include "platform/Mensajes.h"
#include "platform/ui/Guia.h"
#include "platform/ui/Iconos.h"
#include "results/ArbolResultados.h"
#include "results/Resultados.h"
#include "results/UnionResEspacio.h"
#include "results/ui/ArbolResultadosQt.h"
#include "results/ui/TforVentanaComparar.h"
#include "results/ui/TforVentanaCompararEspacios.h"
#include "results/ui/TforVentanaUnionResEspacio.h"
#include "results/ui/TforVentanaVideo.h"
#include "results/ui/TforVentanaVisualizarFotos.h"
#include "site/Descripcion.h"
#include "systems/ui/TSplash_Form.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The toolbar in its design state, in order; separators by their names after the
// button they follow.
struct DisenoBoton {
  // Key of the button in controles_ and its Qt object name; pulsa also chooses the command by it,
  // so renaming one here means renaming it there.
  const char* nombre;
  const char* titulo;
  // Index looked up in kDibujosBotones; -1 has no entry there, so such a button needs a picture
  // from dibujoPropio.
  int imagen;
  bool habilitado, visible;
  const char* pista;
  // Null when no separator follows; otherwise the name under which the separator can be shown or
  // hidden like a button.
  const char* separadorDespues;
};
// Titles and picture indices repeat, names do not: "Exportar" is the title of both btnExportar and
// btnExportarTarvo, and index 26 belongs to btnExportar and btnBrimsel. Anything that has to tell
// two buttons apart must use the name.
const DisenoBoton kBotones[] = {
    {"btnNuevo", "Nuevo", 1, true, true, "Nuevo Proyecto, Nuevo Caso", nullptr},
    {"btnAbrir", "Abrir", 25, true, true, "Abrir un proyecto guardado (fichero .cte)", nullptr},
    {"btnGuardar", "Guardar", 11, false, true, "Guardar el Proyecto", "ToolButton6"},
    {"btnComparar", "Descripción", 3, false, true,
     "Datos generales del proyecto: localidad, tipo de edificio, autor y cliente", nullptr},
    {"btnBaseDatos", "BD", 29, false, true,
     "Base de datos del proyecto: materiales, cerramientos, huecos y puentes térmicos en el gestor de librerías",
     nullptr},
    {"btnOpciones", "Opciones", 22, false, true,
     "Opciones del edificio: puentes térmicos, orientación y definición geométrica", nullptr},
    {"btnGeometria", "Geometría", -1, false, true,
     "Abre la definición geométrica: plantas, espacios, muros y ventanas del proyecto", nullptr},
    {"btn3D", "3D", 28, false, true, "Vista 3D del edificio: ver y editar plantas, espacios, muros y ventanas",
     "btnSeparador2"},
    {"btnCOF", "COF", 30, false, false, "Condiciones operacionales y funcionales de los espacios", nullptr},
    {"btnSistema", "Sistema", 35, false, false, "Sistemas de climatización y agua caliente del proyecto",
     nullptr},
    {"btnCalcular", "Calcular", 14, false, false,
     "Calcular la demanda del edificio y la del edificio de referencia, y verificar el cumplimiento", nullptr},
    {"btnResultados", "Resultados", 15, false, false, "Resultados del cálculo por plantas y espacios", nullptr},
    {"btnPDF", "PDF", 17, false, true, "Informe del proyecto en PDF: resumido o detallado", nullptr},
    {"btnGrabarDiscos", "GD", 27, false, true,
     "Copia de los ficheros administrativos del proyecto en una carpeta o un disco", "btnSeparador3"},
    {"btnExportar", "Exportar", 26, false, true,
     "Exportar el edificio para el programa de certificación de grandes edificios (.PD2 e .INP)", nullptr},
    {"btnExportarTarvo", "Exportar", 31, false, false,
     "Guardar el edificio como proyecto de limitación de demanda (.cte)", "btnSeparador4"},
    {"btnVentana", "Ventana", -1, true, true,
     "Lista de las ventanas abiertas (la activa marcada): la elegida pasa al frente", nullptr},
    {"btnAyuda", "Ayuda", 34, true, true, "Abrir la guía del usuario en el navegador", nullptr},
    {"btnSalir", "Acerca", 24, true, true, "Acerca de ...", "ToolButton1"},
    {"btnCambiar", "Tarvo", 38, true, false, "", nullptr},
    {"btnBrimsel", "Brimsel GT", 26, true, true,
     "Abrir el programa de certificación de grandes edificios", nullptr},
    {"btnCompare", "Comparar", 3, true, false, "Comparar dos proyectos", nullptr},
};

// The picture of a toolbar button: by the image list's index the program gives it,
// except the outside program's button, which shares the export's index.
struct DibujoBoton {
  int imagen;
  const char* clave;
  // Where the picture changes what the button does, its hint changes with it.
  const char* pista;
};
// Indices 36 and 37 are not the design picture of any button in kBotones; they come into use when
// PonImagenBoton is called with them.
const DibujoBoton kDibujosBotones[] = {
    {1, "nuevo", nullptr},
    {25, "abrir", nullptr},
    {11, "guardar", nullptr},
    {3, "descripcion", nullptr},
    {29, "libreria", nullptr},
    {22, "opciones", nullptr},
    {28, "vista3d", nullptr},
    {30, "condiciones", nullptr},
    {35, "sistemas", nullptr},
    {14, "calcular", nullptr},
    {36, "calificar", "Calcular el edificio y sus sistemas y calificar su eficiencia energética"},
    {15, "resultados", nullptr},
    {17, "informe", nullptr},
    {27, "copia", nullptr},
    {26, "exportar", nullptr},
    {31, "exportar-limitacion", nullptr},
    {34, "ayuda", nullptr},
    {24, "acerca", nullptr},
    {37, "edicion-limitacion", "Pasar a la edición de limitación de demanda"},
    {38, "edicion-certificacion", "Pasar a la edición de certificación"},
};

// The result points into the static table, so it stays valid and must not be freed. An index
// without an entry, such as -1, gives null.
const DibujoBoton* dibujoBoton(int imagen) {
  for (const DibujoBoton& d : kDibujosBotones)
    if (d.imagen == imagen) return &d;
  return nullptr;
}

// Buttons whose picture is their own, whatever index they carry: the outside program's
// (which shares the export's index) and the commands this program adds.
const char* dibujoPropio(const std::string& boton) {
  if (boton == "btnBrimsel") return "programa-externo";
  if (boton == "btnGeometria") return "geometria";
  if (boton == "btnVentana") return "ventanas";
  return nullptr;
}

}  // namespace

// The toolbar and the panel come first because ProgramaPrincipal receives this window by
// reference, and by then controles_ is already filled. The slots connected in creaBarra and
// creaPanel use programa_ only when they run, not while they are being connected.
TforVentanaPrincipal::TforVentanaPrincipal(QWidget* owner) : QMainWindow(owner) {
  setObjectName("forVentanaPrincipal");
  setWindowIcon(iconos::Programa("brimsel-qyt"));
  creaBarra();
  creaPanel();
  resize(1024, 700);
  programa_ = std::make_unique<ProgramaPrincipal>(*this);
  blancaResultados_.ventana = this;
  ventanasresultados::PonForVentanaBlanca(&blancaResultados_);
  // A group edited from its node opens the group window on it; the node follows its name.
  agrupaciones::PonEditor([this](UnionResEspacio* grupo) {
    // The tree node is found by comparing group pointers under the "Agrupaciones" root. If the
    // root or the node is missing, nodo stays null and the group window opens without one.
    NodoResultados* raiz = programa_->DameArbolResultados().BuscaRaiz("Agrupaciones");
    NodoResultados* nodo = nullptr;
    if (raiz)
      for (const auto& n : raiz->hijos)
        if (n->agrupacion == grupo) nodo = n.get();
    if (AbreVentanaUnionResEspacio(this, programa_->DameResultados(), &programa_->DameArbolResultados(), grupo, nodo))
      RellenaArbolResultados();
  });
}

// Tears down in dependency order: first the global hooks that lead back to this window, then the
// widgets that show the program's objects, and the program's own cleanup last.
TforVentanaPrincipal::~TforVentanaPrincipal() {
  // Withdrawn only if the registered window is still this one, so another that has registered
  // since is left in place.
  if (ventanasresultados::forVentanaBlanca() == &blancaResultados_) ventanasresultados::PonForVentanaBlanca(nullptr);
  agrupaciones::PonEditor(nullptr);
  // The function installed by creaFormularios captures this; an empty one replaces it so that no
  // later call reaches a destroyed window.
  VistaDatosGenerales::PonLocalidadComun({});
  // The override cursor belongs to the whole application, so a wait still in force would outlive
  // the window.
  if (cursorEspera_) QApplication::restoreOverrideCursor();
  // The forms in the MDI area show the program's objects (the description window leaves
  // the project description it fills): they go while the program still holds them, not
  // after it with the window's other children.
  programa_->formularioDescripcion = nullptr;
  programa_->LiberaVistaResultados();
  // The result windows outlive the main window (the results that name them go later).
  if (arearesultados::Area() == mdi_) arearesultados::PonArea(nullptr);
  // Deleting the central widget takes the side panel, the trees, the MDI area and its subwindows
  // with it. The members that pointed into it are cleared right after, so code run by FormDestroy
  // can test them.
  delete centralWidget();
  mdi_ = nullptr;
  ventanaBlanca_ = subDescripcion_ = ventanaOpciones_ = nullptr;
  forVentanaDescripcion_ = nullptr;
  opciones_ = nullptr;
  programa_->FormDestroy();
}

// Creates every button and separator of kBotones and registers each in controles_, then attaches
// the menus of btnPDF and btnGuardar, which are looked up through that same map.
void TforVentanaPrincipal::creaBarra() {
  barra_ = new QToolBar("ToolBar", this);
  barra_->setObjectName("ToolBar");
  barra_->setMovable(false);
  barra_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  addToolBar(Qt::TopToolBarArea, barra_);
  for (const DisenoBoton& b : kBotones) {
    auto* boton = new QToolButton(barra_);
    boton->setObjectName(b.nombre);
    boton->setText(q(b.titulo));
    boton->setToolTip(q(b.pista));
    // A checkable button toggles itself before clicked is emitted, so the handlers have to put the
    // pressed state right with LevantaBotones or PonPulsado.
    boton->setCheckable(true);
    boton->setAutoRaise(true);
    boton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    boton->setMinimumSize(63, 36);
    boton->setCursor(Qt::PointingHandCursor);
    boton->setEnabled(b.habilitado);
    // A widget inside a QToolBar is shown and hidden through the action returned here, not through
    // the widget itself; that is why both are kept in the Control.
    QAction* accion = barra_->addWidget(boton);
    accion->setVisible(b.visible);
    // Registration has to come before PonImagenBoton, which finds the button through this map and
    // would otherwise return without setting a picture.
    controles_[b.nombre] = Control{accion, boton, b.imagen};
    PonImagenBoton(b.nombre, b.imagen);
    // The lambda keeps its own copies. The title is the design one, so the notice in pulsa shows
    // it even after PonTituloBoton has changed the text on the button.
    const std::string nombre = b.nombre, titulo = b.titulo;
    QObject::connect(boton, &QToolButton::clicked, this, [this, nombre, titulo] { pulsa(nombre, titulo); });
    if (b.separadorDespues) {
      QAction* separador = barra_->addSeparator();
      separador->setObjectName(b.separadorDespues);
      // Without a widget, a separator answers to PonVisible but is ignored by PonHabilitado and
      // PonPulsado.
      controles_[b.separadorDespues] = Control{separador, nullptr, -1};
    }
  }
  // The report menu of the PDF button does not pop up by itself.
  pmnuInforme_ = new QMenu(this);
  pmnuInforme_->setObjectName("pmnuInforme");
  QAction* resumido = pmnuInforme_->addAction(q("Informe resumido"));
  resumido->setObjectName("Informeresumido1");
  QObject::connect(resumido, &QAction::triggered, this, [this] { programa_->Informeresumido1Click(); });
  QAction* detallado = pmnuInforme_->addAction(q("Informe detallado"));
  detallado->setObjectName("Informedetallado1");
  QObject::connect(detallado, &QAction::triggered, this, [this] { programa_->Informedetallado1Click(); });
  Boton("btnPDF")->setMenu(pmnuInforme_);
  // In this mode the body of the button still emits clicked and reaches pulsa, while only the
  // arrow opens the menu.
  Boton("btnPDF")->setPopupMode(QToolButton::MenuButtonPopup);
  // "Guardar" saves to the project's file; its menu saves under another name.
  auto* menuGuardar = new QMenu(this);
  menuGuardar->setObjectName("pmnuGuardar");
  QAction* como = menuGuardar->addAction(iconos::Orden("exportar-limitacion"), q("Guardar como..."));
  como->setObjectName("GuardarComo1");
  como->setToolTip(q("Guarda el proyecto en otro fichero, que pasa a ser el suyo"));
  QObject::connect(como, &QAction::triggered, this, [this] {
    programa_->LevantaBotones();
    programa_->GuardarComoClick();
  });
  Boton("btnGuardar")->setMenu(menuGuardar);
  Boton("btnGuardar")->setPopupMode(QToolButton::MenuButtonPopup);
}

// Lays out the side panel, a thin line and the MDI area in one row. The panel and the line start
// hidden and are registered by name so that the program can show them.
void TforVentanaPrincipal::creaPanel() {
  auto* centro = new QWidget(this);
  auto* fila = new QHBoxLayout(centro);
  fila->setContentsMargins(0, 0, 0, 0);
  fila->setSpacing(0);
  auto* panel = new QWidget(centro);
  panel->setObjectName("Panel1");
  panel->setFixedWidth(193);
  auto* columna = new QVBoxLayout(panel);
  columna->setContentsMargins(0, 0, 0, 0);
  // Both trees share the column and start hidden; whichever is made visible takes the space.
  for (const char* nombre : {"tvResultados", "tvResultadosTarvo"}) {
    auto* arbol = new QTreeWidget(panel);
    arbol->setObjectName(nombre);
    arbol->setHeaderHidden(true);
    arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    arbol->setVisible(false);
    nombresenteros::Arbol(arbol);
    if (std::string(nombre) == "tvResultadosTarvo") arbol->setProperty("contextoAyuda", 6);
    columna->addWidget(arbol);
    controles_[nombre] = Control{nullptr, arbol, -1};
  }
  auto* separador = new QFrame(centro);
  separador->setObjectName("Splitter1");
  separador->setFrameShape(QFrame::VLine);
  separador->setFixedWidth(3);
  mdi_ = new QMdiArea(centro);
  mdi_->setObjectName("mdiArea");
  // Publishes the area for the result windows; the destructor withdraws it before the area is
  // deleted.
  arearesultados::PonArea(mdi_);
  fila->addWidget(panel);
  fila->addWidget(separador);
  // The stretch of 1 gives the MDI area all the width left by the fixed 193-pixel panel and the
  // 3-pixel line.
  fila->addWidget(mdi_, 1);
  panel->setVisible(false);
  separador->setVisible(false);
  controles_["Panel1"] = Control{nullptr, panel, -1};
  controles_["Splitter1"] = Control{nullptr, separador, -1};
  setCentralWidget(centro);
  // Needs tvResultados in controles_, so it has to follow the loop that creates the trees.
  creaPopupResultados();

  // Folder nodes of the demand-limitation tree show whether they are open.
  auto* tarvo = ArbolTvResultadosTarvo();
  QObject::connect(tarvo, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* n) {
    // Picture 7 stands for an expanded folder and 8 for a collapsed one. Only nodes that carry one
    // of the two are switched, so nodes with other pictures keep theirs.
    if (UtilUi::DameIconoNodo(n) == 7) UtilUi::PonIconoNodo(n, 8);
  });
  QObject::connect(tarvo, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* n) {
    if (UtilUi::DameIconoNodo(n) == 8) UtilUi::PonIconoNodo(n, 7);
  });
}

// Builds the context menu of the results tree and connects the tree's selection. The entries go
// into controles_ as actions without a widget, so they can be shown or hidden by name.
void TforVentanaPrincipal::creaPopupResultados() {
  popupResultados_ = new QMenu(this);
  popupResultados_->setObjectName("popupResultados");
  struct Elemento {
    const char* nombre;
    const char* titulo;
    bool visible;
  };
  const Elemento elementos[] = {
      {"CompararEspacios1", "Comparar Espacios", false},
      {"VisualizarImgenes1", "Visualizar Imágenes", true},
      {"Comparar1", "Comparar", true},
      {"VerPlanta1", "Ver Planta", true},
      {"N1", nullptr, false},
      {"btnCrearAgrupacion", "Crear Agrupación de Espacios", false},
      {"btnEliminarAgrupacion", "Eliminar Agrupación de Espacios", false},
      {"btnEditarAgrupacion", "Editar Agrupación de Espacios", false},
  };
  for (const Elemento& e : elementos) {
    // A null title marks a separator, which gets a name and a visibility like the rest but no
    // command.
    QAction* a = e.titulo ? popupResultados_->addAction(q(e.titulo)) : popupResultados_->addSeparator();
    a->setObjectName(e.nombre);
    a->setVisible(e.visible);
    controles_[e.nombre] = Control{a, nullptr, -1};
    if (!e.titulo) continue;
    const std::string nombre = e.nombre, titulo = e.titulo;
    QObject::connect(a, &QAction::triggered, this, [this, nombre, titulo] { ordenPopup(nombre, titulo); });
  }
  QTreeWidget* arbol = ArbolTvResultados();
  // tvResultadosChange: the node chosen goes to the results reader of the moment.
  QObject::connect(arbol, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* actual, QTreeWidgetItem*) {
    // Both the node and the current reader are checked, since the selection can change while the
    // tree is being emptied or when there are no results.
    NodoResultados* nodo = arbolresultadosqt::Nodo(actual);
    if (Resultados* resultados = programa_->DameResultados(); nodo && resultados) resultados->MuestraSeleccion(nodo);
  });
  arbol->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(arbol, &QWidget::customContextMenuRequested, this, [this, arbol](const QPoint& donde) {
    // The program adjusts the entries for the current node first; otherwise the menu would open as
    // the previous node left it. The point received is relative to the viewport, hence the mapping
    // from there.
    popupResultadosPopup();
    popupResultados_->popup(arbol->viewport()->mapToGlobal(donde));
  });
}

// Looked up on each call; null if the name is not registered or does not belong to a tree.
QTreeWidget* TforVentanaPrincipal::ArbolTvResultados() const {
  const Control* c = control("tvResultados");
  return c ? qobject_cast<QTreeWidget*>(c->widget) : nullptr;
}

QTreeWidget* TforVentanaPrincipal::ArbolTvResultadosTarvo() const {
  const Control* c = control("tvResultadosTarvo");
  return c ? qobject_cast<QTreeWidget*>(c->widget) : nullptr;
}

// With no current item the program is still told, with a null node.
void TforVentanaPrincipal::popupResultadosPopup() {
  QTreeWidgetItem* actual = ArbolTvResultados()->currentItem();
  programa_->popupResultadosPopup(actual ? arbolresultadosqt::Nodo(actual) : nullptr);
}

// Runs a context-menu command on the current node, choosing by the entry's object name. The title
// serves only for the notice at the end, so changing a visible text does not break the dispatch.
void TforVentanaPrincipal::ordenPopup(const std::string& nombre, const std::string& titulo) {
  QTreeWidget* arbol = ArbolTvResultados();
  QTreeWidgetItem* actual = arbol->currentItem();
  NodoResultados* nodo = actual ? arbolresultadosqt::Nodo(actual) : nullptr;
  if (nombre == "VisualizarImgenes1") {
    TforVentanaVisualizarFotos* fotos = forVentanaVisualizarFotos();
    fotos->show();
    fotos->raise();
  } else if (nombre == "btnCrearAgrupacion") {
    // The group window for the run's results; an accepted group shows in the tree.
    if (AbreVentanaUnionResEspacio(this, programa_->DameResultados(), &programa_->DameArbolResultados()))
      RellenaArbolResultados();
  } else if (nombre == "CompararEspacios1") {
    TforVentanaCompararEspacios* comparar = forVentanaCompararEspacios();
    // The tree and the results of the moment are handed over on each use, before showing, so a
    // window reused from an earlier command does not open on old data.
    comparar->Inicializa(arbol, programa_->DameResultados());
    comparar->show();
    comparar->raise();
  } else if (nombre == "Comparar1") {
    TforVentanaComparar* comparar = forVentanaComparar();
    comparar->Inicializa(arbol, programa_->DameResultados());
    comparar->show();
    comparar->raise();
  } else if (nombre == "VerPlanta1") {
    // A new viewer on each use, kept by the main window.
    auto* video = new TforVentanaVideo(this, programa_->DameResultados(), arbol);
    video->exec();
  } else if (nombre == "btnEditarAgrupacion") {
    programa_->btnEditarAgrupacionClick(nodo);
  } else if (nombre == "btnEliminarAgrupacion") {
    // The tree item is removed only if the program reports that the group is gone. Deleting a
    // QTreeWidgetItem takes it out of its tree, so no refill is needed here.
    if (programa_->btnEliminarAgrupacionClick(nodo)) delete actual;
  } else {
    // Any other order is not built into this program yet.
    mensajes::AvisaNoDisponible("La orden \"" + titulo + "\"");
  }
}

// Null for unknown names and also for registered controls that are not buttons, such as the trees,
// the separators and the menu entries; callers test for it.
QToolButton* TforVentanaPrincipal::Boton(const std::string& nombre) const {
  const Control* c = control(nombre);
  return c ? qobject_cast<QToolButton*>(c->widget) : nullptr;
}

// Finds without inserting: indexing the map with an unknown name would create an empty entry.
const TforVentanaPrincipal::Control* TforVentanaPrincipal::control(const std::string& nombre) const {
  auto it = controles_.find(nombre);
  return it == controles_.end() ? nullptr : &it->second;
}

// Takes each button's command to the program, by object name. A branch returns once its command is
// done; of the buttons in kBotones only btnCompare has no branch and falls through to the notice
// at the end.
void TforVentanaPrincipal::pulsa(const std::string& boton, const std::string& orden) {
  if (boton == "btnAyuda") {
    programa_->btnAyudaClick();
    return;
  }
  if (boton == "btnCambiar") {
    programa_->btnCambiarClick();
    return;
  }
  if (boton == "btnGuardar") {
    programa_->btnGuardarClick();
    return;
  }
  if (boton == "btnNuevo") {
    programa_->btnNuevoClick();
    return;
  }
  if (boton == "btnAbrir") {
    programa_->btnAbrirClick();
    return;
  }
  if (boton == "btnCalcular") {
    programa_->btnCalcularClick();
    return;
  }
  if (boton == "btnResultados") {
    programa_->btnResultadosClick();
    return;
  }
  if (boton == "btnSalir") {
    // The click has already checked the button, so the toolbar is released before the dialog
    // opens.
    programa_->LevantaBotones();
    TforAcercaDe::Muestra(this);
    return;
  }
  if (boton == "btnExportarTarvo") {
    programa_->btnExportarTarvoClick();
    return;
  }
  if (boton == "btnPDF") {
    programa_->btnPDFClick(true);
    return;
  }
  if (boton == "btnBaseDatos") {
    programa_->btnBaseDatosClick();
    return;
  }
  if (boton == "btnExportar") {
    programa_->btnExportarClick();
    return;
  }
  if (boton == "btnComparar") {
    programa_->btnCompararClick();
    return;
  }
  if (boton == "btn3D") {
    programa_->btn3DClick();
    return;
  }
  if (boton == "btnGeometria") {
    programa_->LevantaBotones();
    programa_->ToolButtonGeometriaClick();
    return;
  }
  if (boton == "btnVentana") {
    // This button opens a list and has no lasting state, so the check made by the click is undone
    // at once.
    PonPulsado(boton, false);
    muestraListaVentanas();
    return;
  }
  if (boton == "btnCOF") {
    programa_->btnCOFClick();
    return;
  }
  if (boton == "btnSistema") {
    programa_->btnSistemaClick();
    return;
  }
  if (boton == "btnBrimsel") {
    programa_->btnBrimselClick();
    return;
  }
  if (boton == "btnOpciones") {
    // The program decides first; the options window opens only when it answers true.
    if (programa_->btnOpcionesClick()) muestraOpciones();
    return;
  }
  if (boton == "btnGrabarDiscos") {
    TforVentanaCopiar copiar(this, programa_->nombreProyecto);
    copiar.informe = programa_->rutaInformeEscrito;
    // Modal, so the button stays pressed while the copy dialog is open and is released when it
    // closes, whatever its outcome.
    copiar.exec();
    PonPulsado(boton, false);
    return;
  }
  // Every command releases the toolbar and presses its own button; the commands of the
  // subsystems not built into this program say so.
  programa_->LevantaBotones();
  PonPulsado(boton, true);
  mensajes::AvisaNoDisponible("La orden \"" + orden + "\"");
  PonPulsado(boton, false);
}

// Rebuilds the window menu on each use from the subwindows that are visible and titled, with the
// active one checked.
void TforVentanaPrincipal::muestraListaVentanas() {
  if (!menuVentanas_) {
    menuVentanas_ = new QMenu(this);
    menuVentanas_->setObjectName("menuVentanas");
  }
  // Clearing deletes the actions the menu owns, and with them the connections made for the
  // previous list.
  menuVentanas_->clear();
  QMdiSubWindow* activa = mdi_->activeSubWindow();
  for (QMdiSubWindow* s : mdi_->subWindowList()) {
    // Hidden frames stay in the area's list, for instance the description window before its first
    // use, and must not be offered.
    if (!s->widget() || !s->isVisible()) continue;
    const QString titulo = s->widget()->windowTitle();
    if (titulo.isEmpty()) continue;
    QAction* a = menuVentanas_->addAction(titulo);
    a->setCheckable(true);
    a->setChecked(s == activa);
    // The menu does not block, so a window can be destroyed between listing and choosing; the
    // guarded pointer is then null and the choice does nothing.
    QPointer<QMdiSubWindow> marco(s);
    QObject::connect(a, &QAction::triggered, this, [this, marco] {
      if (!marco) return;
      // Activating a minimised frame would leave it minimised, so it is restored first.
      if (marco->isMinimized()) marco->showNormal();
      mdi_->setActiveSubWindow(marco);
      marco->raise();
      marco->widget()->setFocus();
    });
  }
  // A disabled line stands in for an empty list, so the click always gives a visible answer.
  if (menuVentanas_->isEmpty()) menuVentanas_->addAction(q("(ninguna ventana abierta)"))->setEnabled(false);
  // Not exec: the list never holds the toolbar in a loop of its own.
  QToolButton* boton = Boton("btnVentana");
  // The point (0, height) is the button's lower left corner, so the list drops down beneath it.
  menuVentanas_->popup(boton->mapToGlobal(QPoint(0, boton->height())));
}

// Creates the options window on first use and reuses it afterwards. The scene and the views are
// assigned anew on each call and before showing, because activation runs FormActivate, which
// reloads the form from what it edits.
void TforVentanaPrincipal::muestraOpciones() {
  if (!opciones_) {
    opciones_ = new TforVentanaOpciones;
    opciones_->alSiguiente = [this] { programa_->ToolButtonGeometriaClick(); };
    // A frame with its title bar: closed by its button or Ctrl+F4, shown again by the command.
    ventanaOpciones_ = mdi_->addSubWindow(opciones_);
    // Closing must only hide the frame: opciones_ and ventanaOpciones_ are used again by the next
    // command and would otherwise point to deleted objects.
    ventanaOpciones_->setAttribute(Qt::WA_DeleteOnClose, false);
    ventanaOpciones_->setObjectName("forVentanaOpciones_marco");
    // Every activation maximises the window and reloads it from the values it edits. Not
    // its showing: the area shows the frame again as it restores it behind the window it
    // activates, and maximised there it would take the keyboard and come back in front.
    QObject::connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
      // The signal covers every subwindow and also arrives with null when none is active. While
      // CierraVentanas hides the windows one after another, activation can pass to this one, and
      // cerrando_ keeps it from being maximised and reloaded then.
      if (!w || w != ventanaOpciones_ || cerrando_) return;
      if (!w->isMaximized()) w->showMaximized();
      opciones_->FormActivate();
    });
  }
  opciones_->AsignaEscena(vistasopciones::DameEscena());
  // Views registered by a neighbour come first; otherwise the window's own pair over the
  // building's thermal-bridge set.
  if (!vistasPuentes_) vistasPuentes_ = std::make_unique<VistasPuentesPrograma>();
  // The two views are chosen separately: if only the bridge view is registered, the calculator
  // still comes from vistasPuentes_, and the reverse.
  VistaPuentesOpciones* puentes = vistasopciones::DameVistaPuentes();
  VistaCalculadorOpciones* calculador = vistasopciones::DameVistaCalculador();
  opciones_->AsignaVistaPuentes(puentes ? puentes : vistasPuentes_->DameVistaPuentes());
  // The command opens the window: its activations and acceptances refill it without
  // repeating that the building has no zone, a new "Opciones" may say it again.
  if (VistaPuentesOpciones* v = puentes ? puentes : vistasPuentes_->DameVistaPuentes()) v->AvisaDeNuevo();
  opciones_->AsignaVistaCalculador(calculador ? calculador : vistasPuentes_->DameVistaCalculador());
  // The form is shown as well as its frame, since closing the frame hides the form inside it.
  opciones_->show();
  ventanaOpciones_->showMaximized();
  mdi_->setActiveSubWindow(ventanaOpciones_);
}

// The splash goes up first so that it covers the program's start. If the program refuses to start,
// false is returned and none of the forms is created.
bool TforVentanaPrincipal::FormCreate() {
  muestraSplash();
  if (!programa_->FormCreate()) return false;
  creaFormularios();
  return true;
}

// Creates the windows that live as long as the main one. The null checks let it run again without
// duplicating them; only the plan editor's Crea is called each time.
void TforVentanaPrincipal::creaFormularios() {
  // The plan editor comes first, shown maximised behind the windows that follow.
  if (EditorPlanos* planos = subsistemas::DameEditorPlanos()) planos->Crea();
  if (!forVentanaDescripcion_) {
    forVentanaDescripcion_ = new TforVentanaDescripcion;
    // Asks the program on each call instead of storing the pointer, so the form follows the
    // current description when another project replaces it.
    forVentanaDescripcion_->dameDescripcion = [this] { return programa_->descripcion.get(); };
    // The general-data dialog takes the project description's common locality.
    VistaDatosGenerales::PonLocalidadComun([this] {
      return programa_->descripcion ? programa_->descripcion->localidadElegida : std::string();
    });
    // The description form lives in an MDI frame that is kept when closed, so
    // forVentanaDescripcion_ and subDescripcion_ remain usable by btnCompararClick.
    subDescripcion_ = mdi_->addSubWindow(forVentanaDescripcion_);
    subDescripcion_->setObjectName("subVentanaDescripcion");
    subDescripcion_->setAttribute(Qt::WA_DeleteOnClose, false);
    subDescripcion_->hide();
    // Every activation reloads the building's values.
    QObject::connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
      // The visibility check leaves out activations that reach the frame while its form is hidden.
      if (w && w == subDescripcion_ && forVentanaDescripcion_->isVisible()) forVentanaDescripcion_->FormActivate();
    });
    // The program keeps the form for its own use, and a description that already exists is
    // connected to it here. The destructor clears this pointer before the form is deleted.
    programa_->formularioDescripcion = forVentanaDescripcion_;
    if (programa_->descripcion) programa_->descripcion->PonFormulario(forVentanaDescripcion_);
  }
  // Hidden until asked for: the rating options, the point entry of the 3D view (which
  // gives it its mouse-down handler when it is built in) and the plain space form.
  if (!forOpcPreBrimsel_) forOpcPreBrimsel_ = new TforOpcPreBrimsel(this);
  if (!forVentanaCoordenadasPuntos_) forVentanaCoordenadasPuntos_ = new TforVentanaCoordenadasPuntos(this);
  if (!forVentanaEspacio_) forVentanaEspacio_ = new TforVentanaEspacio(this);
  // The join-spaces window of the 3D view, hidden until its tool shows it.
  if (!forVentanaUnionEspacios_) forVentanaUnionEspacios_ = new TforVentanaUnionEspacios(this);
  // The file-option dialog, shown without blocking by the description window's
  // "previous" handler, and the chart window, which nothing shows.
  if (!forVentanaFichero_) {
    forVentanaFichero_ = new TforVentanaFichero(this);
    forVentanaFichero_->hide();
    // The dialog knows nothing of the program: these three functions give it the new project, the
    // opening of a file and the enabling of a toolbar button by name.
    forVentanaFichero_->nuevoProyecto = [this] { programa_->NuevoProyecto(); };
    forVentanaFichero_->abrirProyecto = [this](const std::string& f) { programa_->AbrirProyecto(f); };
    forVentanaFichero_->habilitaBoton = [this](const std::string& b) { PonHabilitado(b, true); };
  }
  if (!forGrafico_) {
    forGrafico_ = new TforGrafico(this);
    forGrafico_->hide();
  }
}

// Asks for the rating options and returns whether they were accepted. The three outputs are
// written even on cancelling, so the caller must look at the result first; without a display or a
// dialog all three are false, and so is the result.
bool TforVentanaPrincipal::OpcionesPreprocesador(bool& base, bool& modificada, bool& pdf) {
  base = modificada = pdf = false;
  if (sinPantalla_ || !forOpcPreBrimsel_) return false;
  const bool aceptado = forOpcPreBrimsel_->exec() == QDialog::Accepted;
  base = forOpcPreBrimsel_->calificacionBase;
  modificada = forOpcPreBrimsel_->calificacionModificada;
  pdf = forOpcPreBrimsel_->informePDF;
  return aceptado;
}

// Does nothing until creaFormularios has made the form. The values are loaded before it is shown,
// and the frame is then maximised and activated.
void TforVentanaPrincipal::btnCompararClick() {
  if (!forVentanaDescripcion_) return;
  forVentanaDescripcion_->CargaDatosEdificio();
  // Closing the frame with its button hid the form inside it as well.
  forVentanaDescripcion_->show();
  subDescripcion_->showMaximized();
  mdi_->setActiveSubWindow(subDescripcion_);
}

void TforVentanaPrincipal::MuestraDescripcion() { btnCompararClick(); }

// Shows the start-up picture for the current version and language. Having no picture to show, or
// failing to load it, never stops the start; a failed load only beeps.
void TforVentanaPrincipal::muestraSplash() {
  std::string imagen;
  int ancho = 0, alto = 0;
  if (!ProgramaPrincipal::DameSplash(Version::DameInstancia()->DameVersion(), Idioma::DameInstancia()->DameIdioma(),
                                     imagen, ancho, alto))
    return;
  QPixmap dibujo;
  if (!dibujo.load(q(imagen))) {
    QApplication::beep();
    return;
  }
  // Shown for three seconds beside the start-up instead of holding it.
  auto* splash = new TSplash_Form(this, TSplash_Form::EstiloBorde::bsNone, ancho, alto,
                                  TSplash_Form::Posicion::poScreenCenter, true, true);
  splash->Dibuja(0, 0, dibujo);
  // The splash may be gone before the three seconds are up; the guarded pointer is then null and
  // deleting it has no effect. With this as context, the timer's function does not run once the
  // main window is destroyed.
  QPointer<TSplash_Form> vigilado(splash);
  QTimer::singleShot(3000, Qt::PreciseTimer, this, [vigilado] { delete vigilado.data(); });
}

// ---------------------------------------------------------------- VentanaPrograma

void TforVentanaPrincipal::PonVisible(const std::string& nombre, bool visible) {
  const Control* c = control(nombre);
  if (!c) return;
  // The action takes precedence because a toolbar button's visibility depends on it; trees and
  // panels have no action and use the widget.
  if (c->accion)
    c->accion->setVisible(visible);
  else if (c->widget)
    c->widget->setVisible(visible);
}

// For plain widgets it answers whether the control itself was hidden, not whether it is on screen.
// A results tree made visible inside a hidden Panel1 gives true here, where isVisible would give
// false.
bool TforVentanaPrincipal::DameVisible(const std::string& nombre) const {
  const Control* c = control(nombre);
  if (!c) return false;
  if (c->accion) return c->accion->isVisible();
  return c->widget && !c->widget->isHidden();
}

// Works on widgets only: menu entries and separators are registered without one and are left as
// they are.
void TforVentanaPrincipal::PonHabilitado(const std::string& nombre, bool habilitado) {
  const Control* c = control(nombre);
  if (c && c->widget) c->widget->setEnabled(habilitado);
}

// False for unknown names and for controls without a widget; a widget also counts as disabled when
// its parent is.
bool TforVentanaPrincipal::DameHabilitado(const std::string& nombre) const {
  const Control* c = control(nombre);
  return c && c->widget && c->widget->isEnabled();
}

// setChecked does not emit clicked, so changing the pressed state from code never runs the command
// in pulsa.
void TforVentanaPrincipal::PonPulsado(const std::string& nombre, bool pulsado) {
  if (QToolButton* b = Boton(nombre)) b->setChecked(pulsado);
}

bool TforVentanaPrincipal::DamePulsado(const std::string& nombre) const {
  QToolButton* b = Boton(nombre);
  return b && b->isChecked();
}

void TforVentanaPrincipal::PonTituloBoton(const std::string& nombre, const std::string& titulo) {
  if (QToolButton* b = Boton(nombre)) b->setText(q(titulo));
}

std::string TforVentanaPrincipal::DameTituloBoton(const std::string& nombre) const {
  QToolButton* b = Boton(nombre);
  return b ? b->text().toStdString() : std::string();
}

// Sets a button's picture by index, and its hint where the picture changes what the button does.
// It is used both while the toolbar is built and later by the program.
void TforVentanaPrincipal::PonImagenBoton(const std::string& nombre, int indice) {
  auto it = controles_.find(nombre);
  if (it == controles_.end() || !it->second.widget) return;
  // The index is stored even if it has no picture or the button uses its own, so DameImagenBoton
  // returns exactly what was set.
  it->second.imagen = indice;
  auto* boton = qobject_cast<QToolButton*>(it->second.widget);
  if (!boton) return;
  const DibujoBoton* d = dibujoBoton(indice);
  const char* propio = dibujoPropio(nombre);
  // The button's own picture wins over the index: btnBrimsel with 26 shows "programa-externo"
  // while btnExportar with 26 shows "exportar". With neither, the icon is emptied.
  boton->setIcon(propio ? iconos::Orden(propio) : d ? iconos::Orden(d->clave) : QIcon());
  // For example, btnCalcular set to 36 takes the hint about rating; set back to 14, whose entry
  // has no hint, it recovers its text from kBotones. Other buttons keep the hint they had when the
  // new picture brings none.
  if (d && d->pista) boton->setToolTip(QString::fromUtf8(d->pista));
  // The calculation's picture of the demand editions brings its own hint back.
  else if (nombre == "btnCalcular")
    for (const DisenoBoton& b : kBotones)
      if (nombre == b.nombre) boton->setToolTip(QString::fromUtf8(b.pista));
}

// Unknown names give -1, the same value as a control registered without a picture.
int TforVentanaPrincipal::DameImagenBoton(const std::string& nombre) const {
  const Control* c = control(nombre);
  return c ? c->imagen : -1;
}

// Pending clicks and timers are handled too, so slots of this window can run before the call
// returns.
void TforVentanaPrincipal::ProcesaMensajes() { QCoreApplication::processEvents(); }

// The application name follows the window title, so Qt facilities that use that name see the
// change as well.
void TforVentanaPrincipal::PonTitulo(const std::string& titulo) {
  setWindowTitle(q(titulo));
  QCoreApplication::setApplicationName(q(titulo));
}

std::string TforVentanaPrincipal::DameTitulo() const { return windowTitle().toStdString(); }

// If the file does not exist the present icon stays, at first the one set in the constructor.
void TforVentanaPrincipal::PonIconoVentana(const std::string& ruta) {
  if (QFile::exists(q(ruta))) setWindowIcon(QIcon(q(ruta)));
}

void TforVentanaPrincipal::PonIconoAplicacion(const std::string& ruta) {
  if (QFile::exists(q(ruta))) QApplication::setWindowIcon(QIcon(q(ruta)));
}

// Qt keeps override cursors on a stack. Ignoring a repeated request means at most one is pushed
// from here: two calls with true followed by one with false restore the normal cursor.
void TforVentanaPrincipal::PonCursorEspera(bool espera) {
  if (espera == cursorEspera_) return;
  cursorEspera_ = espera;
  if (espera)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

// Names that are unknown or do not belong to a tree are ignored.
void TforVentanaPrincipal::VaciaArbol(const std::string& nombre) {
  auto it = controles_.find(nombre);
  if (it == controles_.end()) return;
  if (auto* arbol = qobject_cast<QTreeWidget*>(it->second.widget)) arbol->clear();
}

void TforVentanaPrincipal::RellenaArbolResultados() {
  // The pictures of the 3D view's image list.
  static const std::vector<QIcon> ninguna;
  // Fills the tree from the program's result model, so a change made there shows only after this
  // call. While the 3D view does not exist, an empty picture list is passed.
  arbolresultadosqt::Llena(ArbolTvResultados(), programa_->DameArbolResultados(),
                           FormVisualizacion3D ? FormVisualizacion3D->ImageList1 : ninguna);
}

// Creates the blank window on first use, as a frameless subwindow, and shows it maximised on each
// call.
void TforVentanaPrincipal::MuestraVentanaBlanca() {
  if (!ventanaBlanca_) {
    auto* blanca = new TforVentanaBlanca;
    ventanaBlanca_ = mdi_->addSubWindow(blanca, Qt::FramelessWindowHint);
    // Whenever it is activated it maximises itself.
    QMdiSubWindow* marco = ventanaBlanca_;
    // The form is the connection's context object, so the connection ends with it and the lambda
    // cannot run on a deleted form.
    QObject::connect(mdi_, &QMdiArea::subWindowActivated, blanca, [blanca, marco](QMdiSubWindow* w) {
      if (w == marco) blanca->FormActivate();
    });
  }
  ventanaBlanca_->showMaximized();
}

void TforVentanaPrincipal::AbreFichero(const std::string& ruta) {
  // Without a desktop that can open it the file is still where it was written: the
  // user is told where, instead of a line on standard error.
  if (sinPantalla_ || !escritorio::Abre(ruta))
    mensajes::muestra(escritorio::NoSeMuestra(ruta), "Información", mensajes::Icono::Informacion);
}

// Without a display this ends in AbreFichero's message with the file's location. The folder is
// joined as it comes, so it has to end in a separator: "datos/" and "guia.html" give
// "datos/ayuda/guia.html".
void TforVentanaPrincipal::AbreGuia(const std::string& carpeta, const std::string& capitulo) {
  if (sinPantalla_) {
    AbreFichero(carpeta + "ayuda/" + capitulo);
    return;
  }
  guia::Abre(carpeta, capitulo);
}

// Shows a titled list in a modal dialog; without a display the same text goes to standard error,
// with the lines indented by two spaces.
void TforVentanaPrincipal::MuestraListaInformacion(const std::string& titulo, const std::string& cabecera,
                                                   const std::vector<std::string>& lineas) {
  if (sinPantalla_) {
    std::fprintf(stderr, "[%s] %s\n", titulo.c_str(), cabecera.c_str());
    for (const auto& l : lineas) std::fprintf(stderr, "  %s\n", l.c_str());
    return;
  }
  TforInformacion forma(titulo, cabecera, lineas, this);
  forma.exec();
}

QStringList TforVentanaPrincipal::FiltroQt(const std::string& filtro) {
  const QStringList partes = q(filtro).split('|');
  QStringList lineas;
  // Takes the pieces two at a time; a last piece without its pair is left out.
  for (int i = 0; i + 1 < partes.size(); i += 2) {
    QString texto = partes[i].trimmed();
    const int parentesis = texto.lastIndexOf('(');
    // Only a parenthesis after some text is cut; a text that begins with its only one is kept
    // whole, so the filter does not lose its name.
    if (parentesis > 0) texto = texto.left(parentesis).trimmed();
    QStringList patrones;
    for (const QString& patron : partes[i + 1].split(';', Qt::SkipEmptyParts))
      for (const QString& forma : {patron.toLower(), patron.toUpper()})
        if (!patrones.contains(forma)) patrones << forma;
    lineas << texto + " (" + patrones.join(' ') + ")";
  }
  return lineas;
}

// Common body of DialogoAbrir and DialogoGuardar. On false, fichero keeps the value it had, so
// callers must use it only after true.
bool TforVentanaPrincipal::dialogoFichero(const DialogoFichero& d, bool guardar, std::string& fichero) {
  // Nobody can answer a dialog without a display: it counts as cancelled.
  if (sinPantalla_) return false;
  // Paths travel as bytes in the file system's encoding: decodeName turns them into Qt text here
  // and encodeName reverses it for the result, so accented names survive the round trip.
  QFileDialog dialogo(this, q(d.titulo), QFile::decodeName(d.directorio.c_str()));
  dialogo.setObjectName(q(!d.objeto.empty() ? d.objeto : guardar ? "cdGuardar" : "cdAbrir"));
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving accepts a name that does not exist yet; opening requires an existing file.
  dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialogo.setNameFilters(FiltroQt(d.filtro));
  // Qt adds this suffix when the user types a name without one.
  if (!d.extension.empty()) dialogo.setDefaultSuffix(q(d.extension));
  if (!d.nombre.empty()) dialogo.selectFile(QFile::decodeName(d.nombre.c_str()));
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return false;
  fichero = QFile::encodeName(dialogo.selectedFiles().first()).toStdString();
  return true;
}

bool TforVentanaPrincipal::DialogoAbrir(const DialogoFichero& d, std::string& fichero) {
  return dialogoFichero(d, false, fichero);
}

bool TforVentanaPrincipal::DialogoGuardar(const DialogoFichero& d, std::string& fichero) {
  return dialogoFichero(d, true, fichero);
}

// Any earlier notice is removed first, so repeated calls with true leave a single one, and a call
// with false just clears it.
void TforVentanaPrincipal::MuestraCargando(bool visible) {
  delete cargando_;
  cargando_ = nullptr;
  if (!visible || sinPantalla_) return;
  cargando_ = new TCargando(this);
  cargando_->show();
  // Lets the notice be painted now, since the caller may keep the event loop busy afterwards.
  QApplication::processEvents();
}

// Records the request and queues the quit, so the current handler finishes first. A direct quit
// before the event loop starts would have no effect, whereas the queued one waits for it.
void TforVentanaPrincipal::Termina() {
  terminaPedido_ = true;
  QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TforVentanaPrincipal::CierraVentanas() {
  // Set before anything is hidden, because hiding one window can activate the next, and the
  // options window's activation handler checks this flag.
  cerrando_ = true;
  // Hidden, not closed: the windows' owners free them with the project and the program.
  if (mdi_)
    for (QMdiSubWindow* w : mdi_->subWindowList()) w->hide();
}

// The program has the last word on closing: if FormClose answers false, the event is ignored and
// the window stays open.
void TforVentanaPrincipal::closeEvent(QCloseEvent* evento) {
  if (programa_->FormClose())
    evento->accept();
  else
    evento->ignore();
}

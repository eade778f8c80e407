/*
 * Builds the systems window, with two trees on the left and hidden editor panels on the right, and
 * turns their clicks into calls on the controller. The fixed panels are made once and found by
 * name in paneles_, while the system panel is rebuilt from a section and must be cleared before
 * the next load. OcultaPaneles returns the window to its resting state by hiding, clearing and
 * lifting the read-only mode. The trees are refilled whole from the catalogues under roots that
 * FormCreate makes once. The controller pointer can become null, so it is tested before each use.
 */
#include "systems/ui/TFormVentanaSistemas.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "core/Cambios.h"
#include "platform/Mensajes.h"
#include "systems/Catalogos.h"
#include "systems/SistemaBase.h"
#include "systems/SIS_EDUnizona.h"
#include "systems/UnidadesTerminales.h"
#include "systems/UsoSistemas.h"
#include "systems/UT_AguaCaliente.h"
#include "systems/UT_ED_UnidadInterior.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/bddemandaACS.h"
#include "systems/equipment/EQ_Acumulador_AC.h"
#include "systems/equipment/EQ_Caldera.h"
#include "systems/equipment/EQ_CalefaccionElectrica.h"
#include "systems/equipment/EQ_ED_AireAire_BDC.h"
#include "systems/equipment/EQ_ED_AireAire_SF.h"
#include "systems/equipment/EQ_ED_UnidadExterior.h"
#include "systems/equipment/Equipos.h"
#include "systems/factors/Curvas.h"
#include "systems/factors/TablasTip1.h"
#include "systems/factors/TablasTip2.h"
#include "systems/factors/TablasTip3.h"
#include "systems/ui/PanelPropiedades.h"

namespace {

// Together with s() this converts between the model's UTF-8 std::string and the toolkit's QString;
// both directions use UTF-8, so accented names survive the round trip.
QString q(const std::string& t) { return QString::fromStdString(t); }
std::string s(const QString& t) { return t.toStdString(); }

// The pictures of the trees: one small drawn square per index.
std::vector<QIcon> ImagenesArbol() {
  std::vector<QIcon> iconos;
  // The 36 indices, 0 to 35, are the range that image numbers must stay in. 47 shares no factor
  // with 360, so every index gets a hue of its own: index 7 gives 329, and index 8 gives 376 % 360
  // = 16.
  for (int i = 0; i < 36; ++i) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setPen(Qt::darkGray);
    pintor.setBrush(QColor::fromHsv((i * 47) % 360, 140, 220));
    pintor.drawRoundedRect(1, 1, 13, 13, 3, 3);
    // The painter has to finish before the pixmap is copied into an icon, as a pixmap should not
    // be copied while it is being painted on.
    pintor.end();
    iconos.emplace_back(p);
  }
  return iconos;
}

// The -1 for an unknown type is a signal and not an image: both tree builders skip the factor when
// they get it, so it has no node at all.
int ImagenFactor(int tipo) {
  switch (tipo) {
    case TablasTip1::kTipo: return 7;
    case TablasTip2::kTipo: return 8;
    case TablasTip3::kTipo: return 10;
    case Curvas::kTipo: return 13;
    default: return -1;
  }
}

// Unlike ImagenFactor, an unknown type gets a general image, 3, so equipment is not dropped from a
// tree for its type. The heat pump and the cooling-only unit share image 28.
int ImagenEquipo(int tipo) {
  switch (tipo) {
    case EQ_Caldera::kTipo: return 1;
    case EQ_Acumulador_AC::kTipo: return 14;
    case EQ_ED_AireAire_BDC::kTipo:
    case EQ_ED_AireAire_SF::kTipo: return 28;
    case EQ_CalefaccionElectrica::kTipo: return 33;
    case EQ_ED_UnidadExterior::kTipo: return 31;
    default: return 3;
  }
}

int ImagenUnidad(int tipo) {
  switch (tipo) {
    case UT_AguaCaliente::kTipo: return 34;
    case UT_ED_UnidadInterior::kTipo: return 30;
    default: return 32;
  }
}

// The project's earlier expansion of a root.
bool Expandido(QTreeWidgetItem* n) { return n && n->isExpanded(); }

// takeChildren detaches the children before they are deleted, and deleting a node deletes its own
// subtree. The root itself survives, so the root pointers held by the window stay valid across
// refreshes.
void VaciaHijos(QTreeWidgetItem* n) { qDeleteAll(n->takeChildren()); }

// A node's children sorted by text, with all their levels.
void OrdenaTodo(QTreeWidgetItem* n) {
  // Sorting only changes the order of the items and does not recreate them, so pointers to groups
  // or leaves held by a caller remain good after the call.
  n->sortChildren(0, Qt::AscendingOrder);
  for (int i = 0; i < n->childCount(); ++i) OrdenaTodo(n->child(i));
}

}  // namespace

TFormVentanaSistemas::TFormVentanaSistemas(QWidget* propietario, vistaGeneral* controlador)
    : QWidget(propietario), controlador_(controlador), panel_(std::make_unique<PanelPropiedades>(this)) {
  setObjectName("FormVentanaSistemas");
  setWindowTitle(QString());
  resize(1024, 700);
  // Nodo and PonImagenTipoEquipo index this vector, so it must be filled before the first tree
  // refresh.
  eq = ImagenesArbol();

  panelArbol_ = new QWidget(this);
  panelArbol_->setObjectName("PanelArbol");
  panelArbol_->setGeometry(0, 0, kAnchoArbol, height());
  CompletarSistemasReferencia = new QTabWidget(panelArbol_);
  CompletarSistemasReferencia->setObjectName("CompletarSistemasReferencia");
  CompletarSistemasReferencia->setGeometry(0, 0, kAnchoArbol, height());
  // The loop goes over the addresses of the two members, so each pass stores its new tree in the
  // window's own pointer. The trees start without a parent; addTab below gives them one, which
  // then owns them.
  for (QTreeWidget** arbol : {&tvBaseDatos, &tvProyecto}) {
    auto* t = new QTreeWidget;
    t->setHeaderHidden(true);
    t->setColumnCount(1);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    *arbol = t;
  }
  tvBaseDatos->setObjectName("tvBaseDatos");
  tvProyecto->setObjectName("tvProyecto");
  CompletarSistemasReferencia->addTab(tvBaseDatos, "Base de Datos");
  CompletarSistemasReferencia->addTab(tvProyecto, "Proyecto");
  // Mouse events of an item view arrive at its viewport, so a filter on the tree itself would not
  // see the presses and releases that eventFilter looks for.
  tvProyecto->viewport()->installEventFilter(this);
  tvBaseDatos->viewport()->installEventFilter(this);
  connect(CompletarSistemasReferencia, &QTabWidget::currentChanged, this,
          [this](int) { CompletarSistemasReferenciaChange(); });
  // A right click only selects the node (the project's opens its menu): the panel being
  // edited stays.
  connect(tvBaseDatos, &QTreeWidget::itemClicked, this, [this] {
    // itemClicked does not say which button was used. eventFilter recorded it at the press, which
    // comes before this signal.
    if (botonArbol_ == Qt::LeftButton) tvBaseDatosClick();
  });
  connect(tvProyecto, &QTreeWidget::itemClicked, this, [this] {
    if (botonArbol_ == Qt::LeftButton) tvProyectoClick();
  });

  CreaPanelesElementos();
  CreaPanelesSistema();
  CreaMenus();
  ConectaNuevosElementos();
  auto* oculto = new QPushButton("Button1", this);
  oculto->setObjectName("Button1");
  oculto->hide();
  connect(oculto, &QPushButton::clicked, this, [this] { Button1Click(); });
  // Comes last because it adds the roots to both trees and sets a span in ListaVal2, all of which
  // must exist by then.
  FormCreate();
}

TFormVentanaSistemas::~TFormVentanaSistemas() {
  // The controller is told to drop its pointer to this window. After OlvidaControlador the pointer
  // is null and the call is skipped, so either side may go first.
  if (controlador_) controlador_->OlvidaVentana(this);
}

// ---------------------------------------------------------------- layout

QFrame* TFormVentanaSistemas::CreaPanel(const std::string& nombre, const std::string& titulo,
                                        const std::string& boton, void (TFormVentanaSistemas::*acepta)()) {
  // Panels start hidden and are registered by name, which is how DamePanel and OcultaPaneles reach
  // them later. The name should begin with "Panel", since PonPanelesSoloLectura picks its frames
  // by that prefix, and it must be unique, because a second panel with the same name would take
  // over the entry in paneles_.
  auto* p = new QFrame(this);
  p->setObjectName(q(nombre));
  p->setFrameShape(QFrame::StyledPanel);
  p->setGeometry(kAnchoArbol + 3, 0, 600, 520);
  if (!titulo.empty()) {
    auto* t = new QLabel(q(titulo), p);
    t->setObjectName(q(nombre + "_Titulo"));
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    t->move(16, 10);
  }
  if (!boton.empty()) {
    auto* b = new QPushButton("Aceptar", p);
    b->setObjectName(q(boton));
    b->setGeometry(480, 480, 100, 28);
    // The method pointer is captured by value and called without a test, so a caller that gives a
    // button name must give a handler too.
    connect(b, &QPushButton::clicked, this, [this, acepta] { (this->*acepta)(); });
  }
  p->hide();
  paneles_[nombre] = p;
  return p;
}

void TFormVentanaSistemas::CreaPanelesElementos() {
  struct Elemento {
    const char* panel;
    const char* titulo;
    const char* boton;
    bool unidadTerminal;
  };
  static const Elemento kElementos[] = {
      {"PanelEQ_Caldera", "Equipo caldera eléctrica o combustible", "Cal_Aceptar", false},
      {"PanelEQ_ED_AireAire_BDC", "Equipo aire aire bomba de calor", "AA_BDC_Aceptar", false},
      {"PanelEQ_ED_AireAgua_BDC", "Bomba de calor para la producción de agua caliente", "BDC_Aceptar", false},
      {"PanelEQ_ED_AireAire_SF", "Equipo aire-aire sólo frío", "AceptarAireAire", false},
      {"PanelEQ_RendimientoCte", "Equipo ideal de rendimiento constante", "Ren_Aceptar", false},
      {"PanelEQ_CalefaccionElectrica", "Equipo calefacción por efecto Joule", "Calf_Aceptar", false},
      {"PanelEQ_Acu_AC", "Equipo acumulación agua caliente", "Acu_Aceptar", false},
      {"PanelEQ_ED_UnidadExterior", "Unidad exterior de equipo autónomo aire-aire", "UniE_Aceptar", false},
      {"PanelUT_AguaCaliente", "Unidad terminal agua caliente", "AceptarUT_AguaCaliente", true},
      {"PanelUT_ImpulsionAire", "Unidad terminal impulsión de aire", "UT_imp_Aceptar", true},
      {"PanelUT_ED_UnidadInterior", "Unidad terminal en expansión directa", "UTED_Aceptar", true},
  };
  // The empty button name makes CreaPanel skip its own button and connection, so the null handler
  // passed here is never called. The "Aceptar" button is made here under the panel's particular
  // name.
  for (const Elemento& e : kElementos) {
    QFrame* p = CreaPanel(e.panel, e.titulo, "", nullptr);
    auto* b = new QPushButton("Aceptar", p);
    b->setObjectName(e.boton);
    b->setGeometry(480, 480, 100, 28);
  }
  QFrame* demanda = CreaPanel("PaneldemandaACS", "Demanda de ACS", "", nullptr);
  auto* b8 = new QPushButton("Aceptar", demanda);
  b8->setObjectName("Button8");
  b8->setGeometry(480, 480, 100, 28);

  // Whether the constant-efficiency equipment is given its efficiency for heating and
  // for cooling: "Si" (0) enables the value.
  QFrame* rendimiento = DamePanel("PanelEQ_RendimientoCte");
  // The last reference parameters are the window's own members, so the calls below fill
  // Ren_sumCal, Ren_renCal and their cooling pair. The box and the button group share one object
  // name, and a search by name has to give the type to tell them apart. The field sits 12 below
  // the top of its box: y 40 puts it at 52, y 100 at 112.
  auto sumCaso = [this, rendimiento](const char* grupo, const char* edicion, int y, QButtonGroup*& botones,
                                      QLineEdit*& valor, void (TFormVentanaSistemas::*clic)()) {
    auto* caja = new QGroupBox(rendimiento);
    caja->setObjectName(grupo);
    caja->setGeometry(16, y, 160, 44);
    botones = new QButtonGroup(caja);
    botones->setObjectName(grupo);
    auto* si = new QRadioButton("Si", caja);
    auto* no = new QRadioButton("No", caja);
    si->setGeometry(10, 14, 60, 24);
    no->setGeometry(80, 14, 60, 24);
    // The ids are the contract with Ren_sumCalClick and Ren_sumRefClick, which compare checkedId
    // with 0.
    botones->addButton(si, 0);
    botones->addButton(no, 1);
    valor = new QLineEdit(rendimiento);
    valor->setObjectName(edicion);
    valor->setGeometry(190, y + 12, 80, 24);
    // buttonClicked is overloaded, hence the explicit choice of the int version. The handler
    // pointer is copied into the connection because the parameter ends when sumCaso returns.
    connect(botones, QOverload<int>::of(&QButtonGroup::buttonClicked), this, [this, clic](int) { (this->*clic)(); });
  };
  sumCaso("Ren_sumCal", "Ren_renCal", 40, Ren_sumCal, Ren_renCal, &TFormVentanaSistemas::Ren_sumCalClick);
  sumCaso("Ren_sumRef", "Ren_renRef", 100, Ren_sumRef, Ren_renRef, &TFormVentanaSistemas::Ren_sumRefClick);

  CreaEditoresFactores();
  CreaControlesElementos();
}

void TFormVentanaSistemas::CreaPanelesSistema() {
  QFrame* pie = CreaPanel("PanelSistemaPie", "", "", nullptr);
  // Replaces the geometry CreaPanel gave. The foot covers y 340 to 384, and the multizone, demand
  // and generator editors all take the same 550 by 220 rectangle from y 390, so two of them shown
  // together would cover each other.
  pie->setGeometry(kAnchoArbol + 3, 340, 550, 44);
  auto* aceptar = new QPushButton("Aceptar", pie);
  aceptar->setObjectName("BitBtn7");
  aceptar->setGeometry(440, 8, 100, 28);
  connect(aceptar, &QPushButton::clicked, this, [this] { AceptarClick(); });
  auto* avanzadas = new QPushButton("Propiedades Avanzadas", pie);
  avanzadas->setObjectName("PAvanzadas");
  avanzadas->setGeometry(8, 8, 180, 28);
  avanzadas->hide();

  QFrame* multizona = CreaPanel("PanelSISMultizona", "", "", nullptr);
  multizona->setGeometry(kAnchoArbol + 3, 390, 550, 220);
  // Column 0 holds the terminal unit and column 1 its zone; the handlers below read rows by these
  // positions. A row can also carry kRolCopia, set by AnadirTerminalZonaClick.
  ListaTerminales = new QTreeWidget(multizona);
  ListaTerminales->setObjectName("ListaTerminales");
  ListaTerminales->setColumnCount(2);
  ListaTerminales->setHeaderLabels({"Terminales", "Zonas"});
  ListaTerminales->setRootIsDecorated(false);
  ListaTerminales->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListaTerminales->setGeometry(8, 8, 300, 200);
  Terminales = new QComboBox(multizona);
  Terminales->setObjectName("Terminales");
  Terminales->setGeometry(320, 8, 220, 24);
  Zonas = new QComboBox(multizona);
  Zonas->setObjectName("Zonas");
  Zonas->setGeometry(320, 40, 220, 24);
  struct Boton {
    const char* nombre;
    const char* texto;
    int y;
    void (TFormVentanaSistemas::*clic)();
  };
  for (const Boton& b : {Boton{"AnadirTerminalZona", "Agregar", 80, &TFormVentanaSistemas::AnadirTerminalZonaClick},
                         Boton{"Button9", "Actualizar", 112, &TFormVentanaSistemas::Button9Click},
                         Boton{"Button5", "Borrar", 144, &TFormVentanaSistemas::Button5Click}}) {
    auto* w = new QPushButton(b.texto, multizona);
    w->setObjectName(b.nombre);
    w->setGeometry(320, b.y, 100, 26);
    // The loop variable refers to an element of a temporary list that is gone after the loop. The
    // method pointer is therefore copied, and the connection holds the copy.
    auto clic = b.clic;
    connect(w, &QPushButton::clicked, this, [this, clic] { (this->*clic)(); });
  }
  connect(ListaTerminales, &QTreeWidget::itemClicked, this, [this] { ListaTerminalesClick(); });
  GridTerminalZona = new QTableWidget(0, 2, multizona);
  GridTerminalZona->setObjectName("GridTerminalZona");
  GridTerminalZona->hide();

  // The hot-water demands and the generators of a system: the same small editor.
  auto lista = [this](const char* panel, const char* lista, const char* combo, const char* agregar,
                      const char* borrar, QListWidget*& l, QComboBox*& c, void (TFormVentanaSistemas::*anade)(),
                      void (TFormVentanaSistemas::*quita)(), void (TFormVentanaSistemas::*clic)()) {
    // The parameters l and c are references to window members, so one body creates both the demand
    // and the generator lists. The frame comes from CreaPanel and is therefore hidden and
    // registered under its name.
    QFrame* p = CreaPanel(panel, "", "", nullptr);
    p->setGeometry(kAnchoArbol + 3, 390, 550, 220);
    l = new QListWidget(p);
    l->setObjectName(lista);
    l->setGeometry(8, 8, 300, 200);
    c = new QComboBox(p);
    c->setObjectName(combo);
    c->setGeometry(320, 8, 220, 24);
    auto* a = new QPushButton("Agregar", p);
    a->setObjectName(agregar);
    a->setGeometry(320, 48, 100, 26);
    auto* b = new QPushButton("Borrar", p);
    b->setObjectName(borrar);
    b->setGeometry(320, 80, 100, 26);
    // The three method pointers are captured by value, because the lambda's parameters no longer
    // exist when a button is pressed.
    connect(a, &QPushButton::clicked, this, [this, anade] { (this->*anade)(); });
    connect(b, &QPushButton::clicked, this, [this, quita] { (this->*quita)(); });
    connect(l, &QListWidget::itemClicked, this, [this, clic] { (this->*clic)(); });
  };
  // The handlers given here and in the next call are thin: both editors end in the same Anade,
  // Quita and Elige helpers, each with its own list and combo.
  lista("PanelDemandas", "ListaDemandas", "Demandas", "Agregar", "Borrar", ListaDemandas, Demandas,
        &TFormVentanaSistemas::AgregarClick, &TFormVentanaSistemas::BorrarClick,
        &TFormVentanaSistemas::ListaDemandasClick);
  lista("PanelCalderas", "ListaCalderas", "Calderas", "AceptarCalder", "BorrarCalder", ListaCalderas, Calderas,
        &TFormVentanaSistemas::AceptarCalderClick, &TFormVentanaSistemas::BorrarCalderClick,
        &TFormVentanaSistemas::ListaCalderasClick);
}

void TFormVentanaSistemas::CreaMenus() {
  auto menu = [this](const char* nombre) {
    auto* m = new QMenu(this);
    m->setObjectName(nombre);
    return m;
  };
  // A null handler is allowed and gives an item that does nothing when chosen. The action belongs
  // to its menu, and the returned pointer is only needed by a caller that wants to keep it.
  auto accion = [this](QMenu* m, const char* nombre, const char* texto, void (TFormVentanaSistemas::*clic)()) {
    QAction* a = m->addAction(texto);
    a->setObjectName(nombre);
    if (clic) connect(a, &QAction::triggered, this, [this, clic] { (this->*clic)(); });
    return a;
  };
  // The type items of the element families start with this handler, so on their own they only set
  // the changed flag.
  auto cambio = &TFormVentanaSistemas::MarcaCambio;

  MenuSistemaPR = menu("MenuSistemaPR");
  QMenu* anadeSistema = MenuSistemaPR->addMenu("Añadir Sistema");
  anadeSistema->setObjectName("AadirSistema1");
  // The name goes on the submenu and on its action in the parent menu, so a search by name finds
  // it as a QMenu or as a QAction.
  anadeSistema->menuAction()->setObjectName("AadirSistema1");
  connect(anadeSistema, &QMenu::aboutToShow, this, [this] { AadirSistema1Click(); });
  struct ItemSistema {
    const char* nombre;
    const char* texto;
    void (TFormVentanaSistemas::*clic)();
  };
  static const ItemSistema kSistemas[] = {
      {"SIS_Uni", "Sistema de climatización unizona", &TFormVentanaSistemas::SIS_UniClick},
      {"SIS_Cal", "Sistema de calefacción multizona por agua", &TFormVentanaSistemas::SIS_CalClick},
      {"SIS_ED", "Sistema de climatización multizona por expansión directa", &TFormVentanaSistemas::SIS_EDClick},
      {"SIS_CD", "Sistema de climatización multizona por conductos", &TFormVentanaSistemas::SIS_CDClick},
      {"SIS_ACS", "Sistema de agua caliente sanitaria", &TFormVentanaSistemas::SIS_ACSClick},
      {"SIS_Mixto", "Sistema mixto de calefacción y agua caliente sanitaria", &TFormVentanaSistemas::SIS_MixtoClick},
      {"SIS_ED2", "Sistema de climatización multizona por expansión directa 2", &TFormVentanaSistemas::SIS_ED2Click},
      {"SIS_CD2", "Sistema de climatización multizona por conductos 2", &TFormVentanaSistemas::SIS_CD2Click},
  };
  for (const auto& k : kSistemas) {
    QAction* a = accion(anadeSistema, k.nombre, k.texto, k.clic);
    // The name is turned into a std::string because comparing two char pointers would compare
    // addresses. These two actions are kept since HabilitaMenusSistemas enables and disables them.
    if (std::string(k.nombre) == "SIS_ED2") SIS_ED2 = a;
    if (std::string(k.nombre) == "SIS_CD2") SIS_CD2 = a;
  }
  accion(MenuSistemaPR, "BorrarSistema1", "Borrar Sistema", &TFormVentanaSistemas::BorrarSistema1Click);

  // The add, delete and import items of an element family.
  auto familia = [&](QMenu*& m, const char* nombre, const char* anadir, std::initializer_list<const char*> tipos,
                     const char* borrarNombre, const char* borrar, void (TFormVentanaSistemas::*borra)(),
                     const char* importarNombre, const char* importar, QMenu** importa,
                     void (TFormVentanaSistemas::*abre)()) {
    // The member is assigned through the reference m. The add submenu goes in first, then the
    // delete item, then the import submenu if a place for it is given; the code that rewires the
    // factor menu depends on the add submenu being action 0.
    m = menu(nombre);
    QMenu* sub = m->addMenu(anadir);
    for (const char* t : tipos) accion(sub, "", t, cambio);
    accion(m, borrarNombre, borrar, borra);
    if (importa) {
      *importa = m->addMenu(importar);
      (*importa)->setObjectName(importarNombre);
      (*importa)->menuAction()->setObjectName(importarNombre);
      // Opening the import item itself imports nothing, and marks the project.
      connect(*importa, &QMenu::aboutToShow, this, [this, abre] { (this->*abre)(); });
    }
  };
  familia(MenuEquiposPR, "MenuEquiposPR", "Añadir Equipo",
          {"Aire-aire bomba de calor", "Aire-aire sólo frío unizona", "Aire-agua bomba de calor",
           "Caldera eléctrica o combustible", "Calefacción eléctrica unizona", "De acumulación de agua caliente",
           "De rendimiento constante", "Unidad exterior en expansión directa"},
          "BorrarEquipos1", "Borrar Equipo", &TFormVentanaSistemas::BorrarEquipos1Click, "ImportarEquipo", "Importar Equipo",
          &ImportarEquipo, &TFormVentanaSistemas::ImportarEquipoClick);
  familia(MenuTerminalesPR, "MenuTerminalesPR", "Añadir Unidad Terminal",
          {"Unidad terminal de agua caliente", "Unidad terminal de impulsión de aire",
           "Unidad terminal de expansión directa"},
          "BorrarUT", "Borrar Unidad Terminal", &TFormVentanaSistemas::BorrarUTClick, "ImportarUT",
          "Importar Unidad Terminal", &ImportarUT, &TFormVentanaSistemas::ImportarUTClick);
  familia(MenuTablasPR, "MenuTablasPR", "Añadir Factor de Corrección",
          {"Tabla de Comportamiento", "Curva de Comportamiento"}, "BorrarTabla1", "Borrar Factor de Corrección",
          &TFormVentanaSistemas::BorrarTabla1Click, "ImportarTabla", "Importar Factor de Corrección", &ImportarTabla,
          &TFormVentanaSistemas::ImportarTablaClick);
  {
    // The new table and the new curve open their choice panels.
    const QList<QAction*> nuevos = MenuTablasPR->actions()[0]->menu()->actions();
    // Removes the link to MarcaCambio that familia made through accion. Without this, a click
    // would set the changed flag as well as open the choice panel. The null slot cuts all the
    // links from triggered to this window, so it must come before the new connections.
    disconnect(nuevos[0], &QAction::triggered, this, nullptr);
    disconnect(nuevos[1], &QAction::triggered, this, nullptr);
    connect(nuevos[0], &QAction::triggered, this, [this] { tabladeComportamiento1Click(); });
    connect(nuevos[1], &QAction::triggered, this, [this] { CurvadeComportamiento1Click(); });
  }
  MenudemandaACSPR = menu("MenudemandaACSPR");
  accion(MenudemandaACSPR, "AnadirDemandaACS", "Añadir demanda ACS", cambio);
  accion(MenudemandaACSPR, "BorrarDemandaACS", "Borrar demanda ACS", &TFormVentanaSistemas::BorrarDemandaACSClick);

  // Older menus that nothing pops up.
  MenuSistemas = menu("MenuSistemas");
  accion(MenuSistemas, "", "Añadir Sistema", &TFormVentanaSistemas::AadirSistema1Click);
  accion(MenuSistemas, "", "Borrar Sistema", &TFormVentanaSistemas::BorrarSistema1Click);
  MenuEquipos = menu("MenuEquipos");
  accion(MenuEquipos, "", "Añadir Equipos", nullptr);
  accion(MenuEquipos, "", "Borrar Equipos", &TFormVentanaSistemas::BorrarEquipos1Click);
  MenuTablas = menu("MenuTablas");
  accion(MenuTablas, "", "Añadir Tabla", nullptr);
  accion(MenuTablas, "", "Borrar Tabla", &TFormVentanaSistemas::BorrarTabla1Click);
  MenuTerminales = menu("MenuTerminales");
  accion(MenuTerminales, "", "Añadir Unidad Terminal", nullptr);
  accion(MenuTerminales, "", "Borrar Unidad Terminal", &TFormVentanaSistemas::BorrarTabla1Click);
}

void TFormVentanaSistemas::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  // No layout manages these two widgets, so their height is set by hand here. The width stays at
  // kAnchoArbol, which the panels' left edge is computed from.
  panelArbol_->setGeometry(0, 0, kAnchoArbol, height());
  CompletarSistemasReferencia->setGeometry(0, 0, kAnchoArbol, height());
}

bool TFormVentanaSistemas::eventFilter(QObject* objeto, QEvent* evento) {
  if ((objeto == tvProyecto->viewport() || objeto == tvBaseDatos->viewport()) &&
      (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick))
    botonArbol_ = static_cast<QMouseEvent*>(evento)->button();
  // The filter sees the release before the tree does, and itemClicked comes out of the tree's
  // handling of it. A right click thus reaches the menu call first, and the click handler then
  // finds the right button in botonArbol_ and does nothing.
  if (objeto == tvProyecto->viewport() && evento->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(evento);
    tvProyectoMouseUp(m->button(), m->pos().x(), m->pos().y());
  }
  // The tree must still get the event to select and expand its nodes, so it is not consumed here.
  return QWidget::eventFilter(objeto, evento);
}

QFrame* TFormVentanaSistemas::DamePanel(const std::string& nombre) const {
  // find is used so that an unknown name gives null and adds no entry to the map.
  auto i = paneles_.find(nombre);
  return i == paneles_.end() ? nullptr : i->second;
}

// ---------------------------------------------------------------- controller's side

void TFormVentanaSistemas::Muestra() {
  // In an MDI area the parent is the frame, with a visibility of its own; both must be shown for
  // the window to appear. Without a frame only the widget is shown.
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) marco->show();
  show();
}

void TFormVentanaSistemas::MuestraMaximizada() {
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    marco->showMaximized();
    // A frame taken out of its area has no mdiArea, hence the test before activating it.
    if (marco->mdiArea()) marco->mdiArea()->setActiveSubWindow(marco);
  } else {
    showMaximized();
  }
  show();
}

bool TFormVentanaSistemas::CargaSeccion(const std::string& seccion) { return panel_->CargaSeccion(seccion); }
void TFormVentanaSistemas::ActualizaPanel() { panel_->ActualizaPanel(); }
void TFormVentanaSistemas::VaciaPanel() {
  // Must come before the controls are destroyed. CambiaSeccion connected each page control to the
  // controller's CambiaPestana, which would otherwise be called while the panel is half gone. The
  // signals stay blocked, as the page controls do not outlive the clearing.
  CallaPaginas();
  panel_->VaciaPanel();
}

void TFormVentanaSistemas::CallaPaginas() {
  // Deleting a page makes the next one current; its list must not come back on show.
  for (const PanelPropiedades::ListaDeControles& c : panel_->Controles())
    if (c.clase == "TPageControl" && c.control) c.control->blockSignals(true);
}

bool TFormVentanaSistemas::CambiaSeccion(const std::string& seccion) {
  // The panel loads only when it has been cleared, so VaciaPanel or OcultaPaneles has to run
  // first. On failure nothing below happens: no connection is made and the controller is not told.
  if (!panel_->CambiaSeccion(seccion)) return false;
  // Every page control of the panel tells its page changes to the controller.
  for (const PanelPropiedades::ListaDeControles& c : panel_->Controles())
    if (auto* paginas = qobject_cast<QTabWidget*>(c.control); paginas && c.clase == "TPageControl")
      connect(paginas, &QTabWidget::currentChanged, this, [this, paginas](int i) {
        // The controller is given the tab's caption and not its index. The connection is made
        // after the load, so page changes while the panel is being built do not reach it. The
        // pointer is tested at call time because OlvidaControlador may have run since.
        if (controlador_) controlador_->CambiaPestana(s(paginas->tabText(i)));
      });
  if (controlador_) controlador_->BorraPanel();
  Muestra();
  return true;
}

float TFormVentanaSistemas::EvaluaExpresion(const std::string& expresion) {
  // Called without the 'valida' argument, so a caller here gets only the number and no word on
  // whether the calculator failed.
  return panel_->EvaluaExpresion(expresion);
}

bool TFormVentanaSistemas::EvaluaCondicion(const std::string& condicion) {
  return panel_->EvaluaCondicion(condicion);
}

// From here on the tree clicks and the accept handlers skip their controller calls, and the
// destructor makes no call back.
void TFormVentanaSistemas::OlvidaControlador() { controlador_ = nullptr; }

void TFormVentanaSistemas::OcultaPaneles() {
  for (const char* p :
       {"PanelTabTip1", "PanelTabTip2", "PanelTabTip3", "PanelElegirTabla", "PanelSistemaPie", "PanelSISMultizona",
        "PanelEQ_ED_AireAgua_BDC", "PanelEQ_Caldera", "PanelEQ_CalefaccionElectrica", "PanelEQ_Acu_AC",
        "PanelEQ_RendimientoCte", "PanelEQ_ED_UnidadExterior", "PanelEQ_ED_AireAire_SF", "PanelEQ_ED_AireAire_BDC",
        "PanelUT_AguaCaliente", "PanelUT_ImpulsionAire", "PanelUT_ED_UnidadInterior", "PanelElegirCurva",
        "PanelCurva", "PaneldemandaACS", "PanelDemandas", "PanelCalderas"})
    if (QFrame* f = DamePanel(p)) f->setVisible(false);
  // The clearing precedes the read-only reset. Controls destroyed here leave null entries in
  // soloLectura_, since it holds QPointers, and the reset steps over them.
  VaciaPanel();
  PonPanelesSoloLectura(false);
}

void TFormVentanaSistemas::PonPanelesSoloLectura(bool soloLectura) {
  // Going back uses the list recorded on the way in and does not search the panels again. It
  // therefore also reaches fields in panels hidden in the meantime, which the visibility test
  // below would pass over.
  if (!soloLectura) {
    // Back only what was made read-only here: a field the panel itself disables stays so.
    for (const QPointer<QWidget>& w : soloLectura_) {
      if (!w) continue;
      if (auto* e = qobject_cast<QLineEdit*>(w.data())) e->setReadOnly(false);
      else if (auto* t = qobject_cast<QTableWidget*>(w.data())) t->setEditTriggers(QAbstractItemView::AllEditTriggers);
      else w->setEnabled(true);
    }
    soloLectura_.clear();
    return;
  }
  for (QFrame* panel : findChildren<QFrame*>()) {
    // Labels, lists and tables are QFrames too, so the name prefix is what picks the panels.
    // isVisibleTo asks whether a panel would show once the window does, so the mode can be set
    // before the window appears. The trees are not reached, since "PanelArbol" is a plain QWidget.
    if (!panel->isVisibleTo(this) || !panel->objectName().startsWith(QLatin1String("Panel"))) continue;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // A field that is read-only already is left out of the list, so it does not become
        // editable on the way back. This also makes a second call harmless: nothing is recorded
        // twice. The inner field of an editable combo is skipped, as the combo is disabled as a
        // whole.
        if (e->isReadOnly() || qobject_cast<QComboBox*>(e->parentWidget())) continue;
        e->setReadOnly(true);
      } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
        // A table that never allowed editing is not recorded; otherwise the way back would give it
        // all edit triggers.
        if (t->editTriggers() == QAbstractItemView::NoEditTriggers) continue;
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
      } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
                 qobject_cast<QAbstractSpinBox*>(w)) {
        // Push buttons stay: "Importar", and the pages of a table.
        if (!w->isEnabled()) continue;
        w->setEnabled(false);
      } else {
        continue;
      }
      // Reached only by widgets changed in this pass, which is the rule that the restoring branch
      // relies on.
      soloLectura_.emplace_back(w);
    }
  }
}

void TFormVentanaSistemas::HabilitaMenusSistemas() {
  // Both second-version systems are offered only for a tertiary building. The two actions are set
  // in CreaMenus, which must have run before.
  const bool residencial = !PanelPropiedades::EsTerciario();
  SIS_CD2->setEnabled(!residencial);
  SIS_ED2->setEnabled(!residencial);
}

// ---------------------------------------------------------------- trees

int TFormVentanaSistemas::ImagenTipoEquipo(const std::string& etiqueta) {
  return vistaGeneral::IconoTipoEquipo(etiqueta);
}

void TFormVentanaSistemas::PonImagenTipoEquipo(QTreeWidgetItem* nodo, const std::string& etiqueta) {
  // The index has to lie within eq, 0 to 35, because the vector is accessed below without the
  // range test that Nodo has.
  const int imagen = ImagenTipoEquipo(etiqueta);
  nodo->setData(0, kRolImagen, imagen);
  nodo->setIcon(0, eq[static_cast<size_t>(imagen)]);
}

QTreeWidgetItem* TFormVentanaSistemas::Nodo(QTreeWidgetItem* padre, const std::string& texto, int imagen) {
  // Giving the parent to the constructor appends the node and hands over its ownership. An image
  // of -1 leaves the node without an icon but still stores the number in kRolImagen; the group
  // nodes use this and get their image from PonImagenTipoEquipo right after.
  auto* n = new QTreeWidgetItem(padre, QStringList(q(texto)));
  n->setData(0, kRolImagen, imagen);
  if (imagen >= 0 && imagen < static_cast<int>(eq.size())) n->setIcon(0, eq[static_cast<size_t>(imagen)]);
  return n;
}

void TFormVentanaSistemas::PonCortado(QTreeWidgetItem* nodo, bool cortado) {
  // The state is stored in a role of its own next to the colour, so it can be read back without
  // comparing brushes. A used element gets an empty brush, that is, no colour of its own.
  nodo->setData(0, kRolCortado, cortado);
  nodo->setForeground(0, cortado ? palette().brush(QPalette::Disabled, QPalette::Text) : QBrush());
}

namespace {

// Tells the shared loops of both trees which caption, image and use test apply to a branch, and
// when it is sorted and expanded.
enum class Familia { Factores, Equipos, Unidades };

}  // namespace

void TFormVentanaSistemas::ActualizaArbolLibreria() {
  // The branches are emptied first, so a second refresh does not double the nodes. The roots must
  // exist, which means FormCreate has run.
  for (QTreeWidgetItem* r : {raizFactoresLibreria, raizUnidadesLibreria, raizEquiposLibreria}) VaciaHijos(r);
  struct Rama {
    QTreeWidgetItem* raiz;
    Contenedor* catalogo;
    Familia familia;
  };
  const Rama ramas[] = {
      {raizFactoresLibreria, bdTablas::DameInstancia(catalogos::kEstandar), Familia::Factores},
      {raizEquiposLibreria, bdEquipos::DameInstancia(catalogos::kEstandar), Familia::Equipos},
      {raizUnidadesLibreria, bdUnidadesTerminales::DameInstancia(catalogos::kEstandar), Familia::Unidades},
  };
  for (const Rama& rama : ramas) {
    ListaCadenas grupos;
    rama.catalogo->AnadeNombresNoRepetidos(grupos);
    // Two levels are built: each group name gives a node, and LlenaListaSi then fills the names
    // belonging to that group. The lists are new in every pass, so nothing carries over from the
    // previous group or branch.
    for (const std::string& g : grupos) {
      ListaCadenas nombres;
      rama.catalogo->LlenaListaSi(g, nombres);
      QTreeWidgetItem* grupo = nullptr;
      switch (rama.familia) {
        case Familia::Factores: {
          // Only the caption is translated. LlenaListaSi above was asked with the catalogue's own
          // key g, which the caption cannot replace.
          const std::string etiqueta = vistaGeneral::DameNombreTipoEquipo(g);
          grupo = Nodo(rama.raiz, etiqueta, -1);
          PonImagenTipoEquipo(grupo, etiqueta);
          break;
        }
        case Familia::Equipos:
          grupo = Nodo(rama.raiz, g, -1);
          PonImagenTipoEquipo(grupo, g);
          break;
        case Familia::Unidades: grupo = Nodo(rama.raiz, g, 11); break;
      }
      for (const std::string& n : nombres) {
        ObjetoBase* o = rama.catalogo->BuscaPorNombre(n);
        // A name that the catalogue no longer resolves is left out, and the rest of the group is
        // still built.
        if (!o) continue;
        if (rama.familia == Familia::Factores) {
          const int imagen = ImagenFactor(o->DameTipo());
          if (imagen < 0) continue;
          Nodo(grupo, o->nombre, imagen);
          rama.raiz->setExpanded(true);
          // Repeated after each factor added. The sort may move the group among its siblings, but
          // grupo still points to the same item, so the next factor lands in the right place.
          OrdenaTodo(rama.raiz);
          grupo->setExpanded(true);
        } else if (rama.familia == Familia::Equipos) {
          auto* e = dynamic_cast<Equipos*>(o);
          // The cast gives access to the equipment's display name; an object of another class
          // falls back on its plain name.
          Nodo(grupo, e ? e->DameNombreEquipo() : o->nombre, ImagenEquipo(o->DameTipo()));
        } else {
          auto* u = dynamic_cast<UnidadesTerminales*>(o);
          Nodo(grupo, u ? u->DameNombreUnidad() : o->nombre, ImagenUnidad(o->DameTipo()));
        }
      }
      if (rama.familia != Familia::Factores) grupo->setExpanded(true);
    }
    // Factors were already expanded and sorted in the loop. Units are expanded only, so in this
    // tree they keep the catalogue's order.
    if (rama.familia == Familia::Equipos) {
      rama.raiz->setExpanded(true);
      OrdenaTodo(rama.raiz);
    } else if (rama.familia == Familia::Unidades) {
      rama.raiz->setExpanded(true);
    }
  }
  tvBaseDatos->viewport()->update();
}

void TFormVentanaSistemas::ActualizaArbolProyecto() {
  // These states are read before the children are removed and given back after the refill, so that
  // storing an element does not open or close the user's branches. On the first fill the roots are
  // closed and stay closed.
  const bool antesDemandas = Expandido(raizDemandas);
  const bool antesUnidades = Expandido(raizUnidades);
  const bool antesEquipos = Expandido(raizEquipos);
  const bool antesSistemas = Expandido(raizSistemas);
  const bool antesFactores = Expandido(raizFactores);
  for (QTreeWidgetItem* r : {raizDemandas, raizUnidades, raizEquipos, raizSistemas, raizFactores}) VaciaHijos(r);

  // The grouped branches, each element dimmed when nothing in the project uses it.
  auto rama = [this](QTreeWidgetItem* raiz, Contenedor* catalogo, Familia familia, bool antes) {
    ListaCadenas grupos;
    catalogo->AnadeNombresNoRepetidos(grupos);
    for (const std::string& g : grupos) {
      ListaCadenas nombres;
      catalogo->LlenaListaSi(g, nombres);
      QTreeWidgetItem* grupo = nullptr;
      if (familia == Familia::Factores) {
        // As in the library tree, the translated caption is for display, while the key g selects
        // the members of the group.
        const std::string etiqueta = vistaGeneral::DameNombreTipoEquipo(g);
        grupo = Nodo(raiz, etiqueta, -1);
        PonImagenTipoEquipo(grupo, etiqueta);
      } else if (familia == Familia::Equipos) {
        grupo = Nodo(raiz, g, -1);
        PonImagenTipoEquipo(grupo, g);
      } else {
        grupo = Nodo(raiz, g, 11);
      }
      for (const std::string& n : nombres) {
        ObjetoBase* o = catalogo->BuscaPorNombre(n);
        if (!o) continue;
        if (familia == Familia::Factores) {
          const int imagen = ImagenFactor(o->DameTipo());
          if (imagen < 0) continue;
          // Nodo returns the new leaf so it can be dimmed at once. A factor that no equipment uses
          // gives FactorUsadoPorEquipo false and so cortado true.
          PonCortado(Nodo(grupo, o->nombre, imagen), !usos::FactorUsadoPorEquipo(o->nombre));
          raiz->setExpanded(antes);
          OrdenaTodo(raiz);
          grupo->setExpanded(true);
        } else if (familia == Familia::Equipos) {
          auto* e = dynamic_cast<Equipos*>(o);
          // The node shows the display name, but the use test asks with the object's own nombre,
          // the same one the catalogue was searched by.
          PonCortado(Nodo(grupo, e ? e->DameNombreEquipo() : o->nombre, ImagenEquipo(o->DameTipo())),
                     !usos::EquipoUsadoPorSistema(o->nombre));
        } else {
          auto* u = dynamic_cast<UnidadesTerminales*>(o);
          PonCortado(Nodo(grupo, u ? u->DameNombreUnidad() : o->nombre, ImagenUnidad(o->DameTipo())),
                     !usos::UnidadTerminalUsadaPorSistema(o->nombre));
        }
      }
      if (familia != Familia::Factores) grupo->setExpanded(true);
    }
    if (familia != Familia::Factores) {
      // Done after the leaves are in, once per group. The root takes its earlier state, while the
      // group nodes are opened each time, so only the roots remember a closed state.
      raiz->setExpanded(antes);
      OrdenaTodo(raiz);
    }
  };

  rama(raizFactores, bdTablas::DameInstancia(catalogos::kPrograma), Familia::Factores, antesFactores);

  bdSistemaBase* sistemas = bdSistemaBase::DameInstancia(catalogos::kPrograma);
  // Systems are listed straight under their root without groups, in the catalogue's order, and are
  // not dimmed, since they are what uses the other elements.
  for (int i = 0; i < sistemas->NumeroHijos(); ++i) {
    ObjetoBase* sistema = sistemas->DameHijo(i);
    QTreeWidgetItem* nodo = Nodo(raizSistemas, sistema->nombre, 6);
    raizSistemas->setExpanded(antesSistemas);
    ListaCadenas zonas;
    // The single-zone system keeps its zone in the property "Zona", so a list of one is made from
    // it. The others give their own list. An object that is neither gets an empty list and a node
    // without children.
    if (sistema->DameTipo() == SIS_EDUnizona::kTipo) {
      std::string zona;
      sistema->DamePropiedad("Zona", zona);
      zonas.push_back(zona);
    } else if (auto* s = dynamic_cast<SistemaBase*>(sistema)) {
      zonas = s->DameListaZonas();
    }
    for (const std::string& z : zonas) {
      Nodo(nodo, z, 9);
      // Inside the loop, so a system is expanded only once it has a zone under it.
      nodo->setExpanded(true);
    }
  }

  rama(raizEquipos, bdEquipos::DameInstancia(catalogos::kPrograma), Familia::Equipos, antesEquipos);
  rama(raizUnidades, bdUnidadesTerminales::DameInstancia(catalogos::kPrograma), Familia::Unidades, antesUnidades);
  tvProyecto->viewport()->update();

  bddemandaACS* demandas = bddemandaACS::DameInstancia(catalogos::kPrograma);
  ListaCadenas nombres;
  demandas->LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    // Demands are flat like the systems: one leaf per name directly under the root, dimmed when no
    // system uses it.
    ObjetoBase* d = demandas->BuscaPorNombre(n);
    if (!d) continue;
    PonCortado(Nodo(raizDemandas, d->nombre, 29), !usos::DemandaUsadaPorSistema(d->nombre));
  }
  raizDemandas->setExpanded(true);
  // This second call decides the outcome: the root ends in the state read at the start, open or
  // closed.
  raizDemandas->setExpanded(antesDemandas);
}

// ---------------------------------------------------------------- handlers

void TFormVentanaSistemas::FormCreate() {
  cambios = Cambios::DameInstancia();
  // The roots are created here once and then kept in members for as long as the window lives; the
  // refreshes only replace what hangs below them.
  raizFactoresLibreria = new QTreeWidgetItem(tvBaseDatos, QStringList("Factores de Corrección"));
  raizUnidadesLibreria = new QTreeWidgetItem(tvBaseDatos, QStringList("Unidades Terminales"));
  raizEquiposLibreria = new QTreeWidgetItem(tvBaseDatos, QStringList("Equipos"));
  raizDemandas = new QTreeWidgetItem(tvProyecto, QStringList("Demandas ACS"));
  raizUnidades = new QTreeWidgetItem(tvProyecto, QStringList("Unidades Terminales"));
  raizEquipos = new QTreeWidgetItem(tvProyecto, QStringList("Equipos"));
  raizSistemas = new QTreeWidgetItem(tvProyecto, QStringList("Sistemas"));
  raizFactores = new QTreeWidgetItem(tvProyecto, QStringList("Factores de Corrección"));
  // Sorts the roots present at this moment and does not switch on lasting sorting. The library
  // then reads "Equipos", "Factores de Corrección", "Unidades Terminales". The members still point
  // to their own roots, whatever their new positions.
  tvBaseDatos->sortItems(0, Qt::AscendingOrder);
  tvProyecto->sortItems(0, Qt::AscendingOrder);
  // Row 0, column 1 is stretched over one row and three columns, so it covers columns 1 to 3.
  ListaVal2->setSpan(0, 1, 1, 3);
}

void TFormVentanaSistemas::FormActivate() {
  if (controlador_) OcultaPaneles();
}

// Switching trees closes the open editor and clears the built panel; entries not yet accepted are
// not stored on this path.
void TFormVentanaSistemas::CompletarSistemasReferenciaChange() { OcultaPaneles(); }

void TFormVentanaSistemas::tvBaseDatosClick() {
  if (controlador_) controlador_->MuestraElementoLibreria();
}

void TFormVentanaSistemas::tvProyectoClick() {
  if (controlador_) controlador_->MuestraElementoProyecto();
}

void TFormVentanaSistemas::tvProyectoMouseUp(Qt::MouseButton boton, int x, int y) {
  // The position is relative to the viewport of the project tree, because it comes from the event
  // caught there, and not to the window or the screen.
  if (boton == Qt::RightButton && controlador_) controlador_->MenuArbolProyecto(x, y);
}

void TFormVentanaSistemas::MarcaCambio() {
  // Taken again: the flags object may have been made anew since.
  cambios = Cambios::DameInstancia();
  cambios->PonIndicador("Cambios Brimsel", true);
}

void TFormVentanaSistemas::AceptarClick() {
  // The fields are checked against their limits first: a value out of range or no
  // number is told and nothing is stored.
  if (controlador_) {
    // Computed fields are brought up to date first, so that the check sees their current values
    // and not those from before the last edit.
    controlador_->ActualizaPanel();
    if (!ValidaCampos(true)) {
      MarcaCambio();
      return;
    }
  }
  if (controlador_ && controlador_->AceptaSistema("")) {
    // nuevoElemento was set by the menu command that opened the editor. It decides between making
    // a new system and writing the panel into the existing sistemaActual.
    if (nuevoElemento)
      controlador_->CreaSistema();
    else
      controlador_->LeePanel(sistemaActual);
    // Only after the data has been handled: OcultaPaneles destroys the panel's controls, so
    // running it earlier would take them away from CreaSistema or LeePanel. When AceptaSistema
    // refuses, neither call is made and the editor stays open with its entries.
    ActualizaArbolProyecto();
    OcultaPaneles();
  }
  // Set whatever the outcome of the accept.
  MarcaCambio();
}

void TFormVentanaSistemas::btnAceptarClick() {
  if (!controlador_) return;
  // Refresh and check only, in the same order as AceptarClick; this handler itself creates no
  // system and rebuilds no tree.
  controlador_->ActualizaPanel();
  controlador_->ValidaValores();
}

// Each new-system command: the editor of that type, as a new element, and the mark.
#define NUEVO_SISTEMA(clic, operacion)                                  \
  void TFormVentanaSistemas::clic() {                                   \
    nuevoElemento = true;                                               \
    if (controlador_) controlador_->operacion(nuevoElemento, nombreActual); \
    SiguePagina();                                                      \
    MarcaCambio();                                                      \
  }
// Each of these lines defines a complete handler. The flag is raised before the controller is
// called, as it is passed along and AceptarClick reads it later to choose CreaSistema. The flag
// and the changed mark are set even without a controller.
NUEVO_SISTEMA(SIS_UniClick, NuevoSistemaUnizona)
NUEVO_SISTEMA(SIS_CalClick, NuevoSistemaCalMultizonaAgua)
NUEVO_SISTEMA(SIS_EDClick, NuevoSistemaMultizonaED)
NUEVO_SISTEMA(SIS_CDClick, NuevoSistemaMultizonaCD)
NUEVO_SISTEMA(SIS_ACSClick, NuevoSistemaACS)
NUEVO_SISTEMA(SIS_MixtoClick, NuevoSistemaMixto)
NUEVO_SISTEMA(SIS_ED2Click, NuevoSistemaMultizonaED2)
NUEVO_SISTEMA(SIS_CD2Click, NuevoSistemaMultizonaCD2)
#undef NUEVO_SISTEMA

void TFormVentanaSistemas::AadirSistema1Click() { nuevoElemento = true; }

void TFormVentanaSistemas::AnadirTerminalZonaClick() {
  const QString terminal = Terminales->currentText();
  const QString zona = Zonas->currentText();
  // A unit serves one zone: one that serves another zone already (in this system or in
  // another one) serves this one through a copy of its own, made when the system is
  // stored. Only the same unit for the same zone is a repetition.
  bool copia = false;
  // The loop goes on after finding the unit with another zone, since a later row may still hold
  // the exact pair. With the row UT1/Z1 present, adding UT1/Z2 marks a copy, while adding UT1/Z1
  // again stops with the message.
  for (int i = 0; i < ListaTerminales->topLevelItemCount(); ++i) {
    if (ListaTerminales->topLevelItem(i)->text(0) != terminal) continue;
    if (ListaTerminales->topLevelItem(i)->text(1) == zona) {
      mensajes::muestra("Ya existe ese terminal", "");
      return;
    }
    copia = true;
  }
  // An empty combo gives an empty text, so both must have a choice before a row is made.
  if (terminal.isEmpty() || zona.isEmpty()) {
    mensajes::muestra("Debe completar todos los campos", "");
    return;
  }
  auto* fila = new QTreeWidgetItem(ListaTerminales, QStringList{terminal, zona});
  // The list above covers only the rows of this editor; UnidadDeOtroSistema adds the other
  // systems. The mark travels with the row until the system is stored.
  if (copia || UnidadDeOtroSistema(s(terminal))) fila->setData(0, kRolCopia, true);
  Terminales->setCurrentIndex(-1);
  Zonas->setCurrentIndex(-1);
}

void TFormVentanaSistemas::Button9Click() {
  // The row is found by the unit's name in the combo and not by the current row, and the search
  // ends at the first match. Without a match the list is unchanged and both combos are still
  // cleared.
  for (int i = 0; i < ListaTerminales->topLevelItemCount(); ++i) {
    QTreeWidgetItem* fila = ListaTerminales->topLevelItem(i);
    if (fila->text(0) == Terminales->currentText()) {
      fila->setText(1, Zonas->currentText());
      break;
    }
  }
  Terminales->setCurrentIndex(-1);
  Zonas->setCurrentIndex(-1);
}

void TFormVentanaSistemas::Button5Click() {
  // Deleting the item also takes it out of the list. With no current row nothing is removed.
  if (QTreeWidgetItem* fila = ListaTerminales->currentItem()) delete fila;
  Terminales->setCurrentIndex(-1);
  Zonas->setCurrentIndex(-1);
}

void TFormVentanaSistemas::ListaTerminalesClick() {
  QTreeWidgetItem* fila = ListaTerminales->currentItem();
  if (!fila) return;
  // Copies the row into the combos, ready for "Actualizar". findText gives -1 for a text that the
  // combo does not offer, which leaves that combo without a choice.
  Terminales->setCurrentIndex(Terminales->findText(fila->text(0), Qt::MatchExactly));
  Zonas->setCurrentIndex(Zonas->findText(fila->text(1), Qt::MatchExactly));
}

namespace {

void Anade(QListWidget* lista, QComboBox* combo) {
  const QString t = combo->currentText();
  // An empty choice or a name already in the list is ignored without a message, and the combo then
  // keeps its choice. The comparison is exact, so names that differ only in case count as
  // different.
  if (t.isEmpty() || !lista->findItems(t, Qt::MatchExactly).isEmpty()) return;
  TFormVentanaSistemas::AnadeOrdenado(lista, t);
  combo->setCurrentIndex(-1);
}

void Quita(QListWidget* lista, QComboBox* combo) {
  // Deleting the item removes its row from the list; the combo is cleared whether or not a row was
  // current.
  if (QListWidgetItem* e = lista->currentItem()) delete e;
  combo->setCurrentIndex(-1);
}

void Elige(QListWidget* lista, QComboBox* combo) {
  if (QListWidgetItem* e = lista->currentItem()) combo->setCurrentIndex(combo->findText(e->text(), Qt::MatchExactly));
}

}  // namespace

bool TFormVentanaSistemas::AntesSinMayusculas(const QString& a, const QString& b) {
  // Strictly less, so for two names that differ only in case neither comes before the other.
  return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

void TFormVentanaSistemas::AnadeOrdenado(QListWidget* lista, const QString& nombre) {
  // Looks for the place from the end backwards, which needs a list already in this order. Adding
  // "B" to "A", "c" starts at 2, passes "c" to 1, stops at "A" and inserts at 1. A name equal to
  // an existing one goes after it, and an empty list takes it at 0.
  int fila = lista->count();
  while (fila > 0 && AntesSinMayusculas(nombre, lista->item(fila - 1)->text())) --fila;
  lista->insertItem(fila, nombre);
}

void TFormVentanaSistemas::AgregarClick() { Anade(ListaDemandas, Demandas); }
void TFormVentanaSistemas::BorrarClick() { Quita(ListaDemandas, Demandas); }
void TFormVentanaSistemas::ListaDemandasClick() { Elige(ListaDemandas, Demandas); }
// In spite of its name this is the "Agregar" button of the generators' panel: it adds the chosen
// name to the list and accepts nothing.
void TFormVentanaSistemas::AceptarCalderClick() { Anade(ListaCalderas, Calderas); }
void TFormVentanaSistemas::BorrarCalderClick() { Quita(ListaCalderas, Calderas); }
void TFormVentanaSistemas::ListaCalderasClick() { Elige(ListaCalderas, Calderas); }

// Id 0 is "Si", so the efficiency can be typed only with that answer. "No" gives 1 and a group
// with no choice gives -1; both disable the field, and its text is kept.
void TFormVentanaSistemas::Ren_sumCalClick() { Ren_renCal->setEnabled(Ren_sumCal->checkedId() == 0); }
void TFormVentanaSistemas::Ren_sumRefClick() { Ren_renRef->setEnabled(Ren_sumRef->checkedId() == 0); }

/*
 * Builds the database window, a tree beside a stack of element pages, and turns what the user does
 * there into calls on a controller. The constructor makes the pages and the popup menu first and
 * connects them last, since the connections need the controls to exist. Most handlers only pass on
 * a kind number or a node and leave the work to the controller. They test the controller pointer
 * when they run, because closeEvent clears it once the close is agreed. Signals that only the
 * user's actions raise are preferred for the editors, so that filling a form does not call back
 * into the controller.
 */
#include "libmanager/ui/TforGestorBD.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "libmanager/ui/VistaElemento.h"
#include "libmanager/ui/VistaGestorBD.h"
#include "platform/Mensajes.h"

namespace kalp {

namespace {

// The menu owns the action. The object name is set so that the action can be found by name as well
// as through its member.
QAction* accion(QMenu* menu, const char* nombre, const QString& texto) {
  QAction* a = menu->addAction(texto);
  a->setObjectName(QString::fromLatin1(nombre));
  return a;
}

// A page that holds nothing but a second stack, handed back through interior. The page has no
// parent yet; the stack it is added to takes ownership.
QWidget* paginaContenedora(const QString& titulo, QStackedWidget*& interior) {
  auto* p = new QWidget;
  p->setWindowTitle(titulo);
  auto* l = new QVBoxLayout(p);
  l->setContentsMargins(0, 0, 0, 0);
  interior = new QStackedWidget(p);
  l->addWidget(interior);
  return p;
}

}  // namespace

// The pictures are painted on the first call and then shared, not made as a plain static, because
// a QPixmap needs the running application.
QIcon TforGestorBD::Icono(int indice) {
  static std::vector<QIcon> iconos;
  if (iconos.empty()) {
    // One colour per picture, so the kinds and the open and closed groups tell apart.
    for (int i = 0; i < 21; ++i) {
      QPixmap p(16, 16);
      p.fill(Qt::transparent);
      QPainter pintor(&p);
      pintor.setPen(Qt::black);
      // Steps of 47 degrees round the colour wheel keep neighbouring pictures apart: picture 1 has
      // hue 47, and picture 8 has 376 % 360 = 16.
      pintor.setBrush(QColor::fromHsv((i * 47) % 360, 160, 220));
      if (i == 7 || i == 8) {
        pintor.drawRect(1, 4, 13, 10);  // a folder, open or closed
        if (i == 7) pintor.drawLine(1, 8, 14, 8);
      } else {
        pintor.drawEllipse(2, 2, 11, 11);
      }
      iconos.emplace_back(p);
    }
  }
  // An index outside 0 to 20 gives an empty icon instead of reading past the vector.
  return (indice >= 0 && indice < static_cast<int>(iconos.size())) ? iconos[indice] : QIcon();
}

// The values fill PeticionFichero in the order of its fields: guardar, title, folder, filter and
// suffix. The side-panel folders are left out and stay empty; a field added in the middle of the
// struct would shift them all.
PeticionFichero TforGestorBD::abrirImagenes() {
  return {false, QString(), QString(), QStringLiteral("Im\u00e1genes (*.jpg *.JPG *.jpeg *.JPEG)"),
          QStringLiteral("jpg")};
}

PeticionFichero TforGestorBD::odCargarLibreria() {
  return {false, QStringLiteral("Abrir librer\u00eda "), QString(), QStringLiteral("Ficheros Kalp ( *.bdc *.BDC)"),
          QStringLiteral("BDC")};
}

PeticionFichero TforGestorBD::sdGuardarLibreria() {
  // The suffix is the one the open dialogs list: a library saved is found again.
  return {true, QStringLiteral("Guardar a librer\u00eda"), QString(), QStringLiteral("Ficheros Kalp ( *.bdc *.BDC)"),
          QStringLiteral("bdc")};
}

// Builds what the five element pages share and stores the group label and name field under indice.
// The form has four rows when it returns: group 0, name 1, Aceptar 2 and the filler 3. Page
// builders that insert rows by number rely on this order.
QWidget* TforGestorBD::creaPagina(int indice, const QString& titulo, QPushButton*& aceptar,
                                  const char* nombreAceptar) {
  auto* p = new QWidget;
  p->setWindowTitle(titulo);
  auto* l = new QFormLayout(p);
  l->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The order must match the indices the constructor passes: index 2 is the glazing page, so its
  // name field is called edNombreAcr.
  static const char* const sufijos[5] = {"Mat", "Cer", "Acr", "Mar", "Hue"};
  edGrupo[indice] = new QLabel(p);
  edGrupo[indice]->setObjectName(QStringLiteral("edGrupo") + sufijos[indice]);
  edNombre[indice] = new QLineEdit(p);
  edNombre[indice]->setObjectName(QStringLiteral("edNombre") + sufijos[indice]);
  // No length limit on typing: a name longer than the library takes is refused with a
  // word on "Aceptar" (and one read from a file is shown whole), never cut.
  l->addRow(QStringLiteral("Grupo"), edGrupo[indice]);
  l->addRow(QStringLiteral("Nombre"), edNombre[indice]);
  aceptar = new QPushButton(QStringLiteral("Aceptar"), p);
  aceptar->setObjectName(QString::fromLatin1(nombreAceptar));
  l->addRow(aceptar);
  // The page's spare height stays below its controls.
  auto* relleno = new QWidget(p);
  relleno->setObjectName("relleno");
  // Only the filler expands vertically, so it takes the height the other rows do not need.
  relleno->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  l->addRow(relleno);
  return p;
}

// Builds everything in dependency order: tree, nested stacks, pages, menu and then the
// connections. The controller is only stored here, not called.
TforGestorBD::TforGestorBD(VistaGestorBD* controladorBD, QWidget* padre) : QWidget(padre), controlador(controladorBD) {
  setWindowTitle(QStringLiteral("Base de datos - "));
  auto* disposicion = new QHBoxLayout(this);
  auto* divisor = new QSplitter(this);
  disposicion->addWidget(divisor);

  tvBaseDatos = new QTreeWidget(divisor);
  tvBaseDatos->setObjectName("tvBaseDatos");
  tvBaseDatos->setHeaderHidden(true);
  // The column as wide as its longest name, scrolled sideways: a name is never cut.
  tvBaseDatos->header()->setStretchLastSection(false);
  tvBaseDatos->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tvBaseDatos->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  tvBaseDatos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvBaseDatos->setSelectionBehavior(QAbstractItemView::SelectRows);
  tvBaseDatos->setContextMenuPolicy(Qt::CustomContextMenu);
  // Sorting stays on, so nodes added later take their place without a call to sort; the comparison
  // is the one the node class defines.
  tvBaseDatos->setSortingEnabled(true);
  tvBaseDatos->sortByColumn(0, Qt::AscendingOrder);
  // The tree has the keyboard focus, so its key releases never arrive at this window by
  // themselves; the filter lets the window see them.
  tvBaseDatos->installEventFilter(this);

  // The stacks are nested, so showing a page takes two choices. The frames page, for example, is
  // page 1 of pcSemitransparentes, which is itself inside page 1 of pcBaseDatos.
  pcBaseDatos = new QStackedWidget(divisor);
  pcBaseDatos->setObjectName("pcBaseDatos");
  tsOpacos = paginaContenedora(QStringLiteral("Opacos"), pcOpacos);
  tsSemitransparentes = paginaContenedora(QStringLiteral("Semitransparentes"), pcSemitransparentes);
  pcBaseDatos->addWidget(tsOpacos);
  pcBaseDatos->addWidget(tsSemitransparentes);

  tsMateriales = creaPagina(0, QStringLiteral("Materiales y productos"), btnAceptarMat, "btnAceptarMat");
  tsCerramientos = creaPagina(1, QStringLiteral("Cerramientos y particiones interiores"), btnAceptarCer, "btnAceptarCer");
  tsVidrios = creaPagina(2, QStringLiteral("Vidrios"), btnAceptarAcr, "btnAceptarAcr");
  tsMarcos = creaPagina(3, QStringLiteral("Marcos"), btnAceptarMar, "btnAceptarMar");
  tsHuecos = creaPagina(4, QStringLiteral("Huecos y lucernarios"), btnAceptarHue, "btnAceptarHue");
  pcOpacos->addWidget(tsMateriales);
  pcOpacos->addWidget(tsCerramientos);
  pcSemitransparentes->addWidget(tsVidrios);
  pcSemitransparentes->addWidget(tsMarcos);
  pcSemitransparentes->addWidget(tsHuecos);

  creaPaginaMateriales();

  creaPaginaCerramientos();
  creaPaginasSemitransparentes();
  creaPaginaPuentes();

  // The page area starts hidden, leaving the tree alone in the window. The stretch factor then
  // gives extra width to the pages, not to the tree.
  pcBaseDatos->hide();
  divisor->setStretchFactor(1, 1);

  creaMenuBaseDatos();
  conectaMenu();
  conectaEditores();
}

// The closure page: the layer grid, the material chooser, the layer buttons and U.
void TforGestorBD::creaPaginaCerramientos() {
  // The cast is valid because creaPagina gives each of its pages a QFormLayout; a page with
  // another layout would break it without any error.
  auto* formaCer = static_cast<QFormLayout*>(tsCerramientos->layout());
  auto* orden = new QLabel(QString::fromUtf8("Verticales (Materiales ordenados de exterior a interior).\n"
                                             "Horizontales (Materiales ordenados de arriba hacia abajo)."),
                           tsCerramientos);
  // The grid starts with a single row. Elsewhere in this class row 0 is no layer, the layers run
  // from row 1 to the last but one, and the last row is the entry row for a new layer.
  SG_Camaras = new QTableWidget(1, 7, tsCerramientos);
  SG_Camaras->setObjectName("SG_Camaras");
  SG_Camaras->setSelectionBehavior(QAbstractItemView::SelectRows);
  SG_Camaras->setSelectionMode(QAbstractItemView::SingleSelection);
  SG_Camaras->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SG_Camaras->horizontalHeader()->hide();
  SG_Camaras->verticalHeader()->hide();
  // Every column as wide as its longest text, so no material's name is cut; the grid
  // takes the page's spare height.
  SG_Camaras->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  SG_Camaras->horizontalHeader()->setStretchLastSection(true);
  SG_Camaras->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  SG_Camaras->setMinimumHeight(6 * SG_Camaras->verticalHeader()->defaultSectionSize());
  // The filler would share the spare height with the grid, which is set to expand here, so it is
  // hidden on this page.
  if (QWidget* relleno = tsCerramientos->findChild<QWidget*>("relleno")) relleno->hide();
  cbGrupoMaterial = new QComboBox(tsCerramientos);
  cbGrupoMaterial->setObjectName("cbGrupoMaterial");
  losMateriales = new QComboBox(tsCerramientos);
  losMateriales->setObjectName("losMateriales");
  Edit1 = new QLineEdit(tsCerramientos);
  Edit1->setObjectName("Edit1");
  lbEdit1 = new QLabel(QStringLiteral("Espesor (m)"), tsCerramientos);
  auto* botones = new QHBoxLayout;
  // Makes a button and adds it to the row, so the order of the calls below is the order on screen.
  auto boton = [&](const char* nombre, const char* texto) {
    auto* b = new QPushButton(QString::fromUtf8(texto), tsCerramientos);
    b->setObjectName(QString::fromLatin1(nombre));
    botones->addWidget(b);
    return b;
  };
  btnNuevoMaterial = boton("btnNuevoMaterial", "Añadir");
  btnCambiarCer = boton("btnCambiarCer", "Cambiar");
  btnEliminarCer = boton("btnEliminarCer", "Eliminar");
  btnSubir = boton("btnSubir", "Subir");
  btnBajar = boton("btnBajar", "Bajar");
  edU = new QLineEdit(tsCerramientos);
  edU->setObjectName("edU");
  edU->setEnabled(false);
  edU->setFixedWidth(90);
  rbVertical = new QRadioButton(QStringLiteral("Vertical"), tsCerramientos);
  rbVertical->setObjectName("rbVertical");
  rbHorizontal = new QRadioButton(QStringLiteral("Horizontal"), tsCerramientos);
  rbHorizontal->setObjectName("rbHorizontal");
  // These two are in no layout, so without hide they would be drawn over the page's top left
  // corner. They still exist as members and stay connected.
  rbVertical->hide();
  rbHorizontal->hide();
  // Inserted in rising order from row 2, right after group and name. Each insertion pushes Aceptar
  // and the filler down, so after row 9 Aceptar has moved from row 2 to row 10 and the filler from
  // 3 to 11.
  formaCer->insertRow(2, orden);
  formaCer->insertRow(3, SG_Camaras);
  formaCer->insertRow(4, QStringLiteral("Grupo de materiales"), cbGrupoMaterial);
  formaCer->insertRow(5, QStringLiteral("Material"), losMateriales);
  formaCer->insertRow(6, lbEdit1, Edit1);
  formaCer->insertRow(7, botones);
  lbResistenciasU = new QLabel(tsCerramientos);
  lbResistenciasU->setObjectName("lbResistenciasU");
  // Wrapped, so that the statement never widens the page over the tree.
  lbResistenciasU->setWordWrap(true);
  auto* filaU = new QHBoxLayout;
  filaU->addWidget(edU);
  // The stretch of 1 gives the statement all the width that the fixed 90 pixels of edU leave.
  filaU->addWidget(lbResistenciasU, 1);
  formaCer->insertRow(8, QString::fromUtf8("U (W/(m²K))"), filaU);
  pnCapas = new QWidget(tsCerramientos);
  pnCapas->setObjectName("pnCapas");
  pnCapas->setFixedHeight(130);
  formaCer->insertRow(9, pnCapas);
}

// The tree's popup menu.
void TforGestorBD::creaMenuBaseDatos() {
  pmBaseDatos = new QMenu(this);
  pmBaseDatos->setObjectName("pmBaseDatos");
  pmnuMateriales = accion(pmBaseDatos, "pmnuMateriales", QStringLiteral("Crear Material"));
  pmnuCerramientos = accion(pmBaseDatos, "pmnuCerramientos", QStringLiteral("Crear Cerramiento"));
  pmnuVidrios = accion(pmBaseDatos, "pmnuVidrios", QStringLiteral("Crear Vidrio"));
  pmnuMarcos = accion(pmBaseDatos, "pmnuMarcos", QStringLiteral("Crear Marco"));
  pmnuHuecos = accion(pmBaseDatos, "pmnuHuecos", QStringLiteral("Crear Hueco"));
  pmnuCGMat = accion(pmBaseDatos, "pmnuCGMat", QStringLiteral("Crear grupo Material"));
  pmnuCGCer = accion(pmBaseDatos, "pmnuCGCer", QStringLiteral("Crear grupo Cerramiento"));
  pmnuCGVid = accion(pmBaseDatos, "pmnuCGVid", QStringLiteral("Crear grupo Vidrio"));
  pmnuCGMar = accion(pmBaseDatos, "pmnuCGMar", QStringLiteral("Crear grupo Marco"));
  pmnuCGHue = accion(pmBaseDatos, "pmnuCGHue", QStringLiteral("Crear grupo Hueco"));
  pmnuCambiarGMaterial = accion(pmBaseDatos, "pmnuCambiarGMaterial", QStringLiteral("Cambiar grupo Material"));
  pmnuCambiarGCerramiento = accion(pmBaseDatos, "pmnuCambiarGCerramiento", QStringLiteral("Cambiar grupo Cerramiento"));
  pmnuCambiarGVidrio = accion(pmBaseDatos, "pmnuCambiarGVidrio", QStringLiteral("Cambiar grupo Vidrio"));
  pmnuCambiarGMarco = accion(pmBaseDatos, "pmnuCambiarGMarco", QStringLiteral("Cambiar grupo Marco"));
  pmnuCambiarGHueco = accion(pmBaseDatos, "pmnuCambiarGHueco", QStringLiteral("Cambiar grupo Hueco"));
  pmnuEliminar = accion(pmBaseDatos, "pmnuEliminar", QStringLiteral("Eliminar"));
  pmCargarLibreria = accion(pmBaseDatos, "pmCargarLibreria", QStringLiteral("Cargar librer\u00eda"));
  pmnuGuardarLibreria = accion(pmBaseDatos, "pmnuGuardarLibreria", QStringLiteral("Guardar libreria"));
  pmnuImportar = accion(pmBaseDatos, "pmnuImportar", QStringLiteral("Importar"));
}

void TforGestorBD::conectaMenu() {
  // The five create items and the five Aceptar buttons, kind by kind.
  const int tipos[5] = {13, 12, 10, 11, 16};
  // These arrays and the kinds above are read by the same index, so their orders must agree: index
  // 0 is 13 for materials, 1 is 12 for closures, 2 is 10 for glazing, 3 is 11 for frames and 4 is
  // 16 for openings. An entry out of place would send a command to another kind.
  QAction* crea[5] = {pmnuMateriales, pmnuCerramientos, pmnuVidrios, pmnuMarcos, pmnuHuecos};
  QPushButton* aceptar[5] = {btnAceptarMat, btnAceptarCer, btnAceptarAcr, btnAceptarMar, btnAceptarHue};
  for (int i = 0; i < 5; ++i) {
    // A copy for each turn, captured by value, because the lambdas run long after the loop has
    // ended. The controller is reached through this instead, so they see it cleared after closing.
    const int tipo = tipos[i];
    connect(crea[i], &QAction::triggered, this, [this, tipo] {
      if (controlador) controlador->CreaElemento(tipo);
    });
    connect(aceptar[i], &QPushButton::clicked, this, [this, tipo] {
      if (controlador) controlador->Aceptar(tipo);
    });
  }
  connect(pmnuEliminar, &QAction::triggered, this, [this] {
    if (controlador) controlador->Elimina();
  });
  // The group commands, kind by kind.
  QAction* creaGrupo[5] = {pmnuCGMat, pmnuCGCer, pmnuCGVid, pmnuCGMar, pmnuCGHue};
  QAction* cambiaGrupo[5] = {pmnuCambiarGMaterial, pmnuCambiarGCerramiento, pmnuCambiarGVidrio, pmnuCambiarGMarco,
                             pmnuCambiarGHueco};
  for (int i = 0; i < 5; ++i) {
    const int tipo = tipos[i];
    connect(creaGrupo[i], &QAction::triggered, this, [this, tipo] {
      if (controlador) controlador->CreaGrupo(tipo);
    });
    connect(cambiaGrupo[i], &QAction::triggered, this, [this, tipo] {
      if (controlador) controlador->CambiaGrupo(tipo);
    });
  }
  // The library subsets and the technical-solution import.
  connect(pmCargarLibreria, &QAction::triggered, this, [this] {
    if (controlador) controlador->CargarLibreria();
  });
  connect(pmnuGuardarLibreria, &QAction::triggered, this, [this] {
    if (controlador) controlador->GuardaEnLibreria();
  });
  connect(pmnuImportar, &QAction::triggered, this, [this] {
    if (controlador) controlador->ImportaSolucion();
  });
}

// The tree and the element editors.
void TforGestorBD::conectaEditores() {
  // Follows the current item however it changes, by mouse, keyboard or program. The new item is
  // null when the tree is left without a current one, and that null goes on to the controller.
  connect(tvBaseDatos, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* nuevo, QTreeWidgetItem*) { tvBaseDatosChange(nuevo); });
  connect(tvBaseDatos, &QTreeWidget::itemCollapsed, this, &TforGestorBD::tvBaseDatosCollapsed);
  connect(tvBaseDatos, &QTreeWidget::itemExpanded, this, &TforGestorBD::tvBaseDatosExpanded);
  // The menu is prepared for the current node before it appears. The point comes in the viewport's
  // coordinates, so it is mapped from the viewport and not from the tree.
  connect(tvBaseDatos, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    pmBaseDatosPopup();
    pmBaseDatos->popup(tvBaseDatos->viewport()->mapToGlobal(p));
  });
  connect(btnDibujoMat, &QPushButton::clicked, this, &TforGestorBD::btnDibujoMatClick);
  connect(btnDibujoPue, &QPushButton::clicked, this, &TforGestorBD::btnDibujoPueClick);
  // The Pue page is outside the five-kind loop of conectaMenu, so its button passes its own kind,
  // 63, here.
  connect(btnAceptarPue, &QPushButton::clicked, this, [this] {
    if (controlador) controlador->Aceptar(63);
  });
  // The material type and the opening's groups: only the user's choices reach the
  // controller, so the editors' own settings never run it again.
  connect(cbTipoMat, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    if (controlador) controlador->ActualizaEditor(13);
  });
  for (QRadioButton* rb : {rbPropiedades, rbResistencia})
    connect(rb, &QRadioButton::clicked, this, [this] {
      if (controlador) controlador->ActualizaEditor(13);
    });
  // textEdited is raised by typing but not by setText, so the resistance is worked out anew only
  // while the user edits one of the two fields.
  for (QLineEdit* campo : {edEspesor, edConductividad})
    connect(campo, &QLineEdit::textEdited, this, [this] { MuestraResistenciaCalculada(this); });
  for (QComboBox* cb : {cbGrupoVidrio, cbGrupoMarco})
    connect(cb, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
      if (controlador) controlador->ActualizaEditor(16);
    });
  // The closure page. Only the user's choices reach the controller, so that the editor's
  // own refills of the combos never run it again.
  connect(cbGrupoMaterial, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    if (controlador) controlador->ActualizaEditor(12);
  });
  connect(losMateriales, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    if (controlador) controlador->ActualizaEditor(12);
  });
  // Adding, changing or removing a layer is followed by CalculaU, in that order, so U is asked for
  // once the controller has dealt with the layer. The pointer is tested once for both calls. Subir
  // and Bajar do not ask for U.
  connect(btnNuevoMaterial, &QPushButton::clicked, this, [this] {
    if (!controlador) return;
    controlador->AnadeCapa(12);
    controlador->CalculaU();
  });
  connect(btnCambiarCer, &QPushButton::clicked, this, [this] {
    if (!controlador) return;
    controlador->CambiaCapa(12);
    controlador->CalculaU();
  });
  connect(btnEliminarCer, &QPushButton::clicked, this, [this] {
    if (!controlador) return;
    controlador->EliminaCapa(12);
    controlador->CalculaU();
  });
  connect(btnSubir, &QPushButton::clicked, this, [this] {
    if (controlador) controlador->SubeCapa(12);
  });
  connect(btnBajar, &QPushButton::clicked, this, [this] {
    if (controlador) controlador->BajaCapa(12);
  });
  // clicked is not raised by setChecked, so selecting a position from code does not start the
  // calculation.
  for (QRadioButton* rb : {rbVertical, rbHorizontal})
    connect(rb, &QRadioButton::clicked, this, [this] {
      if (controlador) controlador->CalculaU();
    });
  // Raised by program changes to the grid too, such as a refill, and with row -1 when no cell is
  // current; SG_CamarasSelectCell returns at once for that row.
  connect(SG_Camaras, &QTableWidget::currentCellChanged, this,
          [this](int fila, int, int, int) { SG_CamarasSelectCell(fila); });
  // With clicked instead of toggled, ticking the box from code leaves the permeability field
  // alone; code that does so must set the field itself.
  connect(ChcPuerta, &QCheckBox::clicked, this, &TforGestorBD::ChcPuertaClick);
}

// This handler and the two after it pass the node on as it comes, null included, and do nothing
// once the window has let go of its controller.
void TforGestorBD::tvBaseDatosChange(QTreeWidgetItem* nodo) {
  if (controlador) controlador->SeleccionaNodo(nodo);
}

void TforGestorBD::tvBaseDatosCollapsed(QTreeWidgetItem* nodo) {
  if (controlador) controlador->NodoPlegado(nodo);
}

void TforGestorBD::tvBaseDatosExpanded(QTreeWidgetItem* nodo) {
  if (controlador) controlador->NodoDesplegado(nodo);
}

void TforGestorBD::tvBaseDatosKeyUp(int tecla) {
  if (tecla == Qt::Key_Delete && controlador) controlador->Elimina();
}

// Works on the tree's current node, not on the point clicked. The context is prepared first and
// Configura runs after it, both before the menu is shown.
void TforGestorBD::pmBaseDatosPopup() {
  if (!controlador) return;
  controlador->PreparaMenuContextual(tvBaseDatos->currentItem());
  controlador->Configura();
}

void TforGestorBD::pcSemitransparentesChange() {
  if (controlador) controlador->CambiaPestana();
}

void TforGestorBD::btnDibujoMatClick() {
  if (controlador) controlador->EligeImagen(13);
}

void TforGestorBD::btnDibujoPueClick() {
  if (controlador) controlador->EligeImagen(63);
}

// Brings the layer buttons and the thickness field into line with the chosen row. A material the
// controller recognises takes the first branch; the entry row and unknown materials take the
// second.
void TforGestorBD::SG_CamarasSelectCell(int fila) {
  if (!controlador || fila < 0) return;
  // A cell that was never filled has no item, so the pointer can be null; it then counts as an
  // empty name.
  QTableWidgetItem* celda = SG_Camaras->item(fila, 1);
  if (controlador->CompruebaCapa(celda ? celda->text().toStdString() : std::string())) {
    // The first layer cannot go up and the last cannot go down. With five rows the layers are 1 to
    // 3: row 1 turns Subir off and row 3, which is 5 - 2, turns Bajar off.
    btnSubir->setEnabled(fila != 1);
    btnBajar->setEnabled(fila != SG_Camaras->rowCount() - 2);
    QTableWidgetItem* espesor = SG_Camaras->item(fila, 2);
    Edit1->setText(espesor ? espesor->text() : QString());
  } else {
    // The entry row, or a layer whose material is in no catalogue: the material list
    // stays as it is, so a layer can still be added or put in its place.
    const bool capa = fila >= 1 && fila < SG_Camaras->rowCount() - 1;
    // Column 2 holds the thickness. It is read only for a real layer, since the entry row has none
    // of its own.
    QTableWidgetItem* espesor = capa ? SG_Camaras->item(fila, 2) : nullptr;
    if (capa) Edit1->setText(espesor ? espesor->text() : QString());
    else controlador->ActualizaEditor(12);  // the chosen material's own thickness
    // "Añadir" is enabled exactly when the closure may be edited.
    const bool editable = btnNuevoMaterial->isEnabled();
    // Both buttons also need a real layer here. With five rows, row 4 is the entry row, so capa is
    // false and both go off; row 2 leaves both on if the closure can be edited.
    btnSubir->setEnabled(editable && capa && fila != 1);
    btnBajar->setEnabled(editable && capa && fila != SG_Camaras->rowCount() - 2);
  }
}

// Ticking writes 60 and locks the field. Unticking only unlocks it: the 60 stays until something
// else is written, and the value held before the tick is not brought back.
void TforGestorBD::ChcPuertaClick() {
  if (ChcPuerta->isChecked()) {
    edPermeabilidadHue->setEnabled(false);
    edPermeabilidadHue->setText(QStringLiteral("60"));
  } else {
    edPermeabilidadHue->setEnabled(true);
  }
}

// The controller may refuse the close, and then nothing changes. Otherwise it is told to forget
// this window before the pointer is cleared; in the other order it could not be told. From then on
// the handlers find null and do nothing.
void TforGestorBD::closeEvent(QCloseEvent* evento) {
  if (controlador && !controlador->PreguntaGuardar()) {
    evento->ignore();
    return;
  }
  if (controlador) controlador->OlvidaVentana();
  controlador = nullptr;
  evento->accept();
}

// Holding a key down produces repeated releases. Those marked as auto-repeat are skipped, so
// holding Delete asks for one deletion, when the key is really let go. The event still goes on to
// the tree, because the result is the base class's.
bool TforGestorBD::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == tvBaseDatos && evento->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(evento)->isAutoRepeat())
    tvBaseDatosKeyUp(static_cast<QKeyEvent*>(evento)->key());
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace kalp

/*
 * Builds the schedule editor and passes its events to VistaHorario, which holds the schedule shown
 * and does the editing. The window joins a tree of annual schedules, a list of up to ten profiles,
 * a chart and a grid of 24 values, and a calendar of the year. Small delegates and widget
 * subclasses turn painting, typing and mouse events into calls on the window or the view. The
 * constructor makes the view first, then the controls, and connects the signals last. The window
 * works on the project lists of kind 3 and empties and releases them when it is destroyed.
 */
#include "schedules/ui/TforVentanaHorarios.h"

#include <QColorDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/ui/UtilUi.h"
#include "platform/Mensajes.h"
#include "schedules/HorarioAnual.h"
#include "schedules/bdHorariosAnuales.h"
#include "schedules/bdHorariosDiarios.h"
#include "schedules/ui/ArbolCeldas.h"
#include "schedules/ui/TextoHorarios.h"

using namespace QtCharts;
using arbolceldas::celda;

namespace {

// Draws a cell in the colours its grid gives, text centred; the editor reports every
// keystroke.
class DelegadoCelda : public QStyledItemDelegate {
 public:
  using Colores = std::function<bool(int r, int c, bool seleccionada, QColor& fondo, QColor& texto)>;
  using Tecla = std::function<void(int r, int c, const QString& texto)>;
  // The colour function may be empty or return false to leave a cell to the default painting.
  // editorAbierto is the address of a pointer that will name the open editor, so the variable it
  // points to must stay valid while the delegate makes editors.
  DelegadoCelda(QObject* padre, Colores colores, Tecla tecla, QLineEdit** editorAbierto = nullptr)
      : QStyledItemDelegate(padre), colores_(std::move(colores)), tecla_(std::move(tecla)), editor_(editorAbierto) {}

  void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& i) const override {
    QColor fondo, texto;
    const bool seleccionada = opcion.state & QStyle::State_Selected;
    // On false the colours are still unset and must not be used. The hour grid takes this way for
    // its heading row and column.
    if (!colores_ || !colores_(i.row(), i.column(), seleccionada, fondo, texto)) {
      QStyledItemDelegate::paint(p, opcion, i);
      return;
    }
    p->fillRect(opcion.rect, fondo);
    p->setPen(texto);
    p->drawText(opcion.rect, Qt::AlignCenter | Qt::TextSingleLine, i.data().toString());
  }

  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex& i) const override {
    auto* e = new QLineEdit(padre);
    e->setFrame(false);
    e->setAlignment(Qt::AlignCenter);
    const int r = i.row(), c = i.column();
    // textEdited reports typing but not setText, so a handler may rewrite the editor's text
    // without calling itself again. With the editor as context, the connection ends when the
    // editor is destroyed.
    if (tecla_) connect(e, &QLineEdit::textEdited, e, [this, r, c](const QString& t) { tecla_(r, c, t); });
    if (editor_) {
      *editor_ = e;
      QLineEdit** destino = editor_;
      connect(e, &QObject::destroyed, [destino, e] {
        // A second editor can open before the first is destroyed. The comparison stops the late
        // end of the old one from wiping the pointer to the new one.
        if (*destino == e) *destino = nullptr;
      });
    }
    return e;
  }

 private:
  Colores colores_;
  Tecla tecla_;
  QLineEdit** editor_;
};

// The tree's label editor: a typed label goes through the rename rule, never straight
// into the node.
class DelegadoArbol : public QStyledItemDelegate {
 public:
  DelegadoArbol(QTreeWidget* arbol, TforVentanaHorarios* ventana) : QStyledItemDelegate(arbol), arbol_(arbol), ventana_(ventana) {}
  // The base version is not called, so the node keeps its old label unless ArbolEdited accepts the
  // new one.
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& i) const override {
    auto* e = qobject_cast<QLineEdit*>(editor);
    // The node from the index's path of rows.
    std::vector<int> filas;
    // Parents are put in front, which gives the path from the top: the third schedule of the
    // second group yields 0, 1, 2. The walk below then follows those rows through the tree's
    // items.
    for (QModelIndex k = i; k.isValid(); k = k.parent()) filas.insert(filas.begin(), k.row());
    QTreeWidgetItem* nodo = filas.empty() ? nullptr : arbol_->topLevelItem(filas[0]);
    for (size_t f = 1; nodo && f < filas.size(); ++f) nodo = nodo->child(filas[f]);
    if (e && nodo) ventana_->ArbolEdited(nodo, e->text());
  }

 private:
  QTreeWidget* arbol_;
  TforVentanaHorarios* ventana_;
};

class Calendario : public QTableWidget {
 public:
  Calendario(int filas, int columnas, TforVentanaHorarios* v) : QTableWidget(filas, columnas), v_(v) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // The base class handles each event first, so the selection is up to date when the window's
    // handler reads and adjusts it. The other three handlers keep the same order.
    QTableWidget::mousePressEvent(e);
    v_->CuadAnMouseDown();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QTableWidget::mouseReleaseEvent(e);
    v_->CuadAnMouseUp();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QTableWidget::mouseDoubleClickEvent(e);
    v_->CuadAnDblClick();
  }
  void keyPressEvent(QKeyEvent* e) override {
    QTableWidget::keyPressEvent(e);
    v_->CuadAnSelectCell();
  }

 private:
  TforVentanaHorarios* v_;
};

class GraficoHorario : public QChartView {
 public:
  GraficoHorario(QChart* chart, TforVentanaHorarios* v) : QChartView(chart), v_(v) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    VistaHorario& vista = *v_->vista;
    if (!isEnabled()) return;
    // Dragging starts with any press on the enabled chart, whereas a point is picked up only if
    // the press lands near one.
    vista.PonArrastre();
    // A press near a point of the series is a click on it.
    const QPointF valor = chart()->mapToValue(e->pos());
    // The x axis counts hours, so the nearest whole number is the index of the point: a press at
    // 7.4 tests point 7. The press must then lie within 12 pixels of that point both across and
    // down.
    const int i = qRound(valor.x());
    if (i >= 0 && i < VistaHorario::kHoras && vista.serie) {
      const QPointF punto = chart()->mapToPosition(vista.serie->at(i));
      if (std::abs(punto.x() - e->pos().x()) <= 12 && std::abs(punto.y() - e->pos().y()) <= 12)
        vista.PulsaPunto(i, e->pos().y());
    }
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // Only the height is passed on, so a drag changes a value and cannot move a point to another
    // hour.
    if (isEnabled()) v_->vista->ArrastraPunto(e->pos().y());
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    // -1 stands for no point, so mouse moves after the release have no picked point to act on.
    if (isEnabled()) v_->vista->PonPunto(-1);
  }

 private:
  TforVentanaHorarios* v_;
};

void fijaCelda(QTableWidget* t, int r, int c, const QString& texto) {
  QTableWidgetItem* i = celda(t, r, c);
  i->setText(texto);
  // Removing the editable flag locks this single cell; the grid's edit triggers still work for the
  // others.
  i->setFlags(i->flags() & ~Qt::ItemIsEditable);
}

// Entry 0 heads the week column and entries 1 to 7 the days, matching the calendar's column
// numbers.
const char* const kDiasSemana[8] = {"Sem", "Lun", "Mar", "Mie", "Jue", "Vie", "Sab", "Dom"};
const char* const kMeses[12] = {" Ene", " Feb", " Mar", " Abr", " May", " Jun",
                                " Jul", " Ago", " Sep", " Oct", " Nov", " Dic"};

}  // namespace

const std::array<const char*, 10>& TforVentanaHorarios::BotonesPrincipales() {
  static const std::array<const char*, 10> b = {"btnNuevo",  "btnAbrir",     "btnGuardar",  "btnComparar", "btnOpciones",
                                                "btn3D",     "btnBaseDatos", "btnExportar", "btnCOF",      "btnCalcular"};
  return b;
}

TforVentanaHorarios::TforVentanaHorarios(QWidget* propietario) : QWidget(propietario) {
  setWindowTitle(QStringLiteral("Horarios"));
  setWindowFlags(windowFlags() & ~(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
  // The view has to exist before the controls: creaGrafico stores the series in it and the
  // delegates call it. PonEdicion waits until all controls are made, and the signals come last so
  // that building the window does not set off its own handlers.
  vista = std::make_unique<VistaHorario>(this);

  creaArbol();
  creaListaPerfiles();
  creaGrafico();
  creaCuadriculaHoras();
  creaCalendario();
  creaBotones();
  disponeControles();
  vista->PonEdicion(false);
  conectaEventos();
}

// Tree with its four groups.
void TforVentanaHorarios::creaArbol() {
  Arbol = new QTreeWidget;
  Arbol->setObjectName("Arbol");
  Arbol->setHeaderHidden(true);
  Arbol->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  Arbol->setItemDelegate(new DelegadoArbol(Arbol, this));
  Arbol->setContextMenuPolicy(Qt::CustomContextMenu);
  // Tree items are not editable by default. The root and the groups stay that way, and
  // RellenaArbol adds the flag to the schedule nodes.
  auto* raiz = new QTreeWidgetItem(Arbol, QStringList(QStringLiteral("Horarios Anuales")));
  UtilUi::PonIconoNodo(raiz, 10);
  const int imagenes[4] = {5, 8, 7, 9};
  // The group nodes follow the order of VistaHorario::Grupos(), and RellenaArbol uses an index in
  // that table as the child number. Adding or moving a group means changing the icons here and
  // that table together.
  for (int g = 0; g < 4; ++g) {
    auto* n = new QTreeWidgetItem(raiz, QStringList(QString::fromUtf8(VistaHorario::Grupos()[size_t(g)].etiqueta)));
    UtilUi::PonIconoNodo(n, imagenes[g]);
  }
  raiz->setExpanded(true);
  PopUpArbol = new QMenu(this);
  mnuNuevoHorario = PopUpArbol->addAction(QStringLiteral("Nuevo Horario"));
  mnuCargarHorario = PopUpArbol->addAction(QStringLiteral("Cargar Horario"));
  mnuGuardarHorario = PopUpArbol->addAction(QStringLiteral("Guardar Horario"));
  mnuEliminarHorario = PopUpArbol->addAction(QStringLiteral("Eliminar Horario"));
}

// Profile list: row 0 headings, rows 1-10 the profiles (colour, name).
void TforVentanaHorarios::creaListaPerfiles() {
  cuadriculaColor = new QTableWidget(11, 2);
  cuadriculaColor->setObjectName("cuadriculaColor");
  cuadriculaColor->horizontalHeader()->hide();
  cuadriculaColor->verticalHeader()->hide();
  cuadriculaColor->setSelectionMode(QAbstractItemView::SingleSelection);
  cuadriculaColor->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
  cuadriculaColor->setContextMenuPolicy(Qt::CustomContextMenu);
  fijaCelda(cuadriculaColor, 0, 0, QStringLiteral("Color"));
  fijaCelda(cuadriculaColor, 0, 1, QStringLiteral("Esquema horario"));
  for (int r = 1; r <= 10; ++r) {
    fijaCelda(cuadriculaColor, r, 0, QString());
    // The name cell is created but not locked, so profiles can be renamed in place, while the
    // colour cell beside it is read-only.
    celda(cuadriculaColor, r, 1);
  }
  cuadriculaColor->setItemDelegate(new DelegadoCelda(
      cuadriculaColor,
      [this](int r, int c, bool sel, QColor& f, QColor& t) {
        vista->ColoresCeldaPerfil(r, c, sel, f, t);
        return true;
      },
      [this](int r, int, const QString& texto) { cuadriculaColorSetEditText(r, texto); }));
  cuadriculaColor->setColumnWidth(1, 160);
  PopUpColores = new QMenu(this);
  btnGuardarPerfil = PopUpColores->addAction(QStringLiteral("Guardar Perfil"));
  btnCargarPefil = PopUpColores->addAction(QStringLiteral("CargarPerfil"));
}

// Chart of the 24 values.
void TforVentanaHorarios::creaGrafico() {
  auto* chart = new QChart;
  chart->setTitle(QStringLiteral("Valores horarios"));
  chart->legend()->hide();
  vista->serie = new QLineSeries;
  vista->serie->setPointsVisible(true);
  // All 24 points are added at the start, with the hour as both x and index. The mouse handling
  // reads them by hour and relies on none being missing.
  for (int h = 0; h < 24; ++h) vista->serie->append(h, 0);
  chart->addSeries(vista->serie);
  auto* ejeX = new QValueAxis;
  ejeX->setRange(0, 24);
  // Thirteen ticks over 0 to 24 leave twelve gaps of two hours each.
  ejeX->setTickCount(13);
  ejeX->setLabelFormat("%d");
  ejeIzquierdo = new QValueAxis;
  // The axes are added to the chart before the series is attached to them, because Qt attaches a
  // series only to axes its chart already has.
  chart->addAxis(ejeX, Qt::AlignBottom);
  chart->addAxis(ejeIzquierdo, Qt::AlignLeft);
  vista->serie->attachAxis(ejeX);
  vista->serie->attachAxis(ejeIzquierdo);
  grafico = new GraficoHorario(chart, this);
  grafico->setObjectName("grafico");
  // The starting range is set once ejeIzquierdo exists.
  vista->PonRango(0, 100, 20);
}

// Hour grid: row 0 and column 0 headings, row 1 the values.
void TforVentanaHorarios::creaCuadriculaHoras() {
  cuadricula = new QTableWidget(2, 25);
  cuadricula->setObjectName("cuadricula");
  cuadricula->horizontalHeader()->hide();
  cuadricula->verticalHeader()->hide();
  cuadricula->setFont(QFont(QStringLiteral("Arial")));
  cuadricula->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
  fijaCelda(cuadricula, 0, 0, QStringLiteral("Hora"));
  fijaCelda(cuadricula, 1, 0, QStringLiteral("Valor"));
  for (int c = 1; c <= 24; ++c) {
    // Column numbers equal the hours shown, from 1:00 to 24:00, whereas the chart's points count
    // from 0.
    fijaCelda(cuadricula, 0, c, QString::number(c) + QStringLiteral(":00"));
    celda(cuadricula, 1, c);
    cuadricula->setColumnWidth(c, 44);
  }
  cuadricula->setItemDelegate(new DelegadoCelda(
      cuadricula,
      [this](int r, int c, bool sel, QColor& f, QColor& t) {
        if (r == 0 || c == 0) return false;
        const QPalette& p = palette();
        f = sel ? p.color(QPalette::Highlight) : p.color(QPalette::Base);
        t = sel ? p.color(QPalette::HighlightedText) : QColor(Qt::black);
        return true;
      },
      [this](int, int c, const QString& texto) { cuadriculaSetEditText(c, texto); }, &editorHora));
}

// Calendar: row 0 weekdays, column 0 weeks with the month of their first day.
void TforVentanaHorarios::creaCalendario() {
  // 52 weeks cover 364 days, so day 365 needs a 53rd row. With the headings that makes 54 rows and
  // 8 columns.
  CuadAn = new Calendario(54, 8, this);
  CuadAn->setObjectName("CuadAn");
  CuadAn->horizontalHeader()->hide();
  CuadAn->verticalHeader()->hide();
  CuadAn->setSelectionMode(QAbstractItemView::ContiguousSelection);
  CuadAn->setEditTriggers(QAbstractItemView::NoEditTriggers);
  CuadAn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CuadAn->setMinimumWidth(350);
  CuadAn->horizontalHeader()->setDefaultSectionSize(40);
  CuadAn->verticalHeader()->setDefaultSectionSize(16);
  for (int c = 0; c < 8; ++c) fijaCelda(CuadAn, 0, c, QString::fromLatin1(kDiasSemana[c]));
  for (int r = 1; r <= 53; ++r) {
    int diaMes = 0, mes = 0;
    HorarioAnual::DiaMes(7 * (r - 1) + 1, diaMes, mes);  // day numbers count from 1
    // Row 6 starts at day 7 * 5 + 1 = 36, which is 5 February, so its heading reads "6 Feb". The
    // space comes from the month text.
    fijaCelda(CuadAn, r, 0, QString::number(r) + QString::fromLatin1(kMeses[(mes - 1) % 12]));
    for (int c = 1; c <= 7; ++c) {
      // d counts from 0 while DiaMes counts from 1, hence the d + 1 below. In row 53 column 1
      // gives d = 364, the last day; column 2 gives 365 and is left blank.
      const int d = 7 * (r - 1) + (c - 1);
      if (d < VistaHorario::kDias) {
        HorarioAnual::DiaMes(d + 1, diaMes, mes);
        fijaCelda(CuadAn, r, c, QString::number(diaMes));
      } else {
        fijaCelda(CuadAn, r, c, QString());
      }
    }
  }
  // The empty third argument means that no keystrokes are reported; the calendar has no edit
  // triggers anyway.
  CuadAn->setItemDelegate(new DelegadoCelda(CuadAn, [this](int r, int c, bool sel, QColor& f, QColor& t) {
    vista->ColoresCeldaCalendario(r, c, sel, f, t);
    return true;
  }, {}));
}

void TforVentanaHorarios::creaBotones() {
  btnAsignar = new QPushButton(QStringLiteral("Asignar"));
  btnAsignar->setObjectName("btnAsignar");
  btnAsignar->setEnabled(false);
  btnAceptar = new QPushButton(QStringLiteral("Aceptar"));
  btnAceptar->setObjectName("btnAceptar");
  Visualizar = new QPushButton(QStringLiteral("Visualizar"));
  Visualizar->setObjectName("Visualizar");
  Visualizar->setVisible(false);
  // The colour dialog is created once, hidden, and belongs to the window.
  color = new QColorDialog(this);
  color->setVisible(false);
}

// Layout: tree | profiles, values and chart | calendar.
void TforVentanaHorarios::disponeControles() {
  // Most controls were made without a parent. Adding them to these layouts and to the splitter
  // gives them one, so they are destroyed with the window.
  auto* centro = new QWidget;
  auto* capaCentro = new QVBoxLayout(centro);
  capaCentro->addWidget(cuadriculaColor, 2);
  capaCentro->addWidget(grafico, 3);
  capaCentro->addWidget(cuadricula, 1);
  auto* derecha = new QWidget;
  auto* capaDerecha = new QVBoxLayout(derecha);
  capaDerecha->addWidget(CuadAn, 1);
  auto* botones = new QHBoxLayout;
  botones->addWidget(btnAsignar);
  botones->addWidget(Visualizar);
  botones->addStretch();
  botones->addWidget(btnAceptar);
  capaDerecha->addLayout(botones);
  auto* divisor = new QSplitter;
  divisor->addWidget(Arbol);
  divisor->addWidget(centro);
  divisor->addWidget(derecha);
  auto* capa = new QHBoxLayout(this);
  capa->addWidget(divisor);
}

// Events.
void TforVentanaHorarios::conectaEventos() {
  connect(Arbol, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* n, QTreeWidgetItem*) { ArbolChange(n); });
  connect(Arbol, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    // The menu commands act on the current node, so the node under the pointer is made current
    // before the menu is prepared. A click on empty space keeps the node that was current.
    if (QTreeWidgetItem* n = Arbol->itemAt(p)) Arbol->setCurrentItem(n);
    PopUpArbolPopup();
    PopUpArbol->popup(Arbol->viewport()->mapToGlobal(p));
  });
  connect(mnuNuevoHorario, &QAction::triggered, this, [this] { mnuNuevoHorarioClick(); });
  connect(mnuCargarHorario, &QAction::triggered, this, [this] { mnuCargarHorarioClick(); });
  connect(mnuGuardarHorario, &QAction::triggered, this, [this] { mnuGuardarHorarioClick(); });
  connect(mnuEliminarHorario, &QAction::triggered, this, [this] { mnuEliminarHorarioClick(); });
  connect(cuadriculaColor, &QTableWidget::cellClicked, this, [this](int r, int) {
    // Row 0 holds the headings and is no profile, so clicks there are dropped.
    if (r >= 1) cuadriculaColorClick();
  });
  connect(cuadriculaColor, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
    if (r >= 1) cuadriculaColorDblClick();
  });
  connect(cuadriculaColor, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopUpColores->popup(cuadriculaColor->viewport()->mapToGlobal(p)); });
  connect(btnCargarPefil, &QAction::triggered, this, [this] { btnCargarPefilClick(); });
  connect(btnGuardarPerfil, &QAction::triggered, this, [this] { btnGuardarPerfilClick(); });
  connect(btnAsignar, &QPushButton::clicked, this, [this] { btnAsignarClick(); });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(Visualizar, &QPushButton::clicked, this, [this] { VisualizarClick(); });
}

TforVentanaHorarios::~TforVentanaHorarios() {
  bdHorariosAnuales* anuales = bdHorariosAnuales::DameInstancia(3);
  // The lists are shared instances that would outlast the window, so each is emptied and then
  // released.
  anuales->Vacia();
  anuales->LiberaInstancia();
  bdHorariosDiarios* diarios = bdHorariosDiarios::DameInstancia(3);
  diarios->Vacia();
  diarios->LiberaInstancia();
}

void TforVentanaHorarios::RellenaArbol() {
  QTreeWidgetItem* raiz = Arbol->topLevelItem(0);
  // Deleting nodes can move the tree's current item. The flag makes ArbolChange ignore that, or
  // the view would be asked to handle nodes while they are being removed.
  rellenando_ = true;
  for (int g = 0; g < raiz->childCount(); ++g) qDeleteAll(raiz->child(g)->takeChildren());
  rellenando_ = false;
  // The view forgets its schedule, as the nodes are rebuilt and none has been selected yet.
  vista->horario = nullptr;
  bdHorariosAnuales* lista = bdHorariosAnuales::DameInstancia(3);
  ListaCadenas nombres;
  lista->LlenaListaHijos(nombres);
  for (const std::string& nombre : nombres) {
    ObjetoBase* h = lista->BuscaPorNombre(nombre);
    if (!h || h == lista) break;
    std::string grupo;
    h->DamePropiedad("Grupo", grupo);
    // The tree's groups stand in the table's order; an unknown group goes to the last.
    int g = 3;
    for (int i = 0; i < int(VistaHorario::Grupos().size()); ++i)
      if (VistaHorario::Grupos()[size_t(i)].grupo == grupo) {
        g = i;
        break;
      }
    auto* n = new QTreeWidgetItem(raiz->child(g), QStringList(textoui::aQt(nombre)));
    // This flag is what lets a schedule be renamed in the tree.
    n->setFlags(n->flags() | Qt::ItemIsEditable);
    UtilUi::PonIconoNodo(n, 3);
  }
}

void TforVentanaHorarios::ArbolChange(QTreeWidgetItem* nodo) {
  if (rellenando_) return;
  // CargaDatos has to run before SeleccionaNodo, which moves the view on to the newly chosen node.
  vista->CargaDatos();
  vista->SeleccionaNodo(nodo);
}

void TforVentanaHorarios::ArbolEdited(QTreeWidgetItem* nodo, const QString& etiqueta) {
  bool repetida = etiqueta.trimmed().isEmpty();
  // The walk covers the whole tree, so a schedule cannot take the label of the root, of a group or
  // of a schedule in another group. The comparison is exact, including upper and lower case.
  for (QTreeWidgetItemIterator it(Arbol); *it && !repetida; ++it) repetida = (*it)->text(0) == etiqueta;
  if (repetida) {
    mensajes::muestra("El nombre no es válido", "Error", mensajes::Icono::Error);
    return;
  }
  // Only a schedule node names a schedule; the root and the groups are not edited.
  if (!nodo->parent() || !nodo->parent()->parent()) return;
  // This is worked out before the node's text changes, since it recognises the displayed schedule
  // by its old name.
  const bool mostrado = vista->horario && textoui::aQt(vista->horario->nombre) == nodo->text(0);
  nodo->setText(0, etiqueta);
  if (mostrado) vista->PonPropiedad("Nombre", textoui::aModelo(etiqueta));
}

void TforVentanaHorarios::PopUpArbolPopup() {
  // Everything is switched off first, then the depth of the node decides: nothing for the root,
  // new and load for a group, save and delete for a schedule.
  for (QAction* a : {mnuNuevoHorario, mnuCargarHorario, mnuGuardarHorario, mnuEliminarHorario}) a->setEnabled(false);
  QTreeWidgetItem* n = Arbol->currentItem();
  if (!n || !n->parent()) return;
  if (!n->parent()->parent()) {
    mnuNuevoHorario->setEnabled(true);
    mnuCargarHorario->setEnabled(true);
  } else {
    mnuGuardarHorario->setEnabled(true);
    mnuEliminarHorario->setEnabled(true);
  }
}

void TforVentanaHorarios::mnuNuevoHorarioClick() { vista->NuevoHorario(Arbol->currentItem()); }
void TforVentanaHorarios::mnuCargarHorarioClick() { vista->CargaHorario(Arbol->currentItem()); }
void TforVentanaHorarios::mnuGuardarHorarioClick() { vista->GuardaHorario(Arbol->currentItem()); }
// Deleting a schedule is offered but does nothing: conditions and spaces may name it.
void TforVentanaHorarios::mnuEliminarHorarioClick() {}

void TforVentanaHorarios::ponBotones(bool habilitados) {
  // The callback is optional: with none set, the window works without touching the main window's
  // buttons.
  if (!ponBotonPrincipal) return;
  for (const char* b : BotonesPrincipales()) ponBotonPrincipal(b, habilitados);
}

// Undoes what FormActivate did to the main buttons, lets the host move on through
// muestraAsignacion when that is set, and marks the project as changed.
void TforVentanaHorarios::btnAceptarClick() {
  vista->CargaDatos();
  ponBotones(true);
  if (muestraAsignacion) muestraAsignacion();
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
}

// Runs on every showing and activation. The main buttons stay disabled while this window is in
// use, until btnAceptarClick enables them again.
void TforVentanaHorarios::FormActivate() {
  if (QWidget* marco = parentWidget()) marco->setWindowState(marco->windowState() | Qt::WindowMaximized);
  ponBotones(false);
}

void TforVentanaHorarios::FormResize() {
  // Shares the width among the 8 columns after keeping 27 pixels back: at the minimum width of 350
  // each gets (350 - 27) / 8 = 40. The lower limit of 1 guards against a zero or negative size in
  // a very narrow window.
  CuadAn->horizontalHeader()->setDefaultSectionSize(std::max(1, (CuadAn->width() - 27) / 8));
}

void TforVentanaHorarios::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  FormActivate();
}

void TforVentanaHorarios::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  FormResize();
}

bool TforVentanaHorarios::event(QEvent* e) {
  // Coming back to a window that is already visible sends no show event, so activation is caught
  // here as well.
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(e);
}

void TforVentanaHorarios::cuadriculaColorClick() { vista->SeleccionaPerfil(); }
void TforVentanaHorarios::cuadriculaColorDblClick() { vista->MuestraPerfil(); }

void TforVentanaHorarios::cuadriculaColorSetEditText(int fila, const QString& texto) {
  if (fila < 1 || fila > 10) return;
  // The row is made current with NoUpdate so that typing does not disturb the selection. The text
  // is put into the item at once because Qt would store it only when editing ends, and then the
  // view is told.
  cuadriculaColor->setCurrentCell(fila, 1, QItemSelectionModel::NoUpdate);
  celda(cuadriculaColor, fila, 1)->setText(texto);
  vista->NombrePerfil();
}

void TforVentanaHorarios::btnCargarPefilClick() { vista->CargaPerfil(); }
void TforVentanaHorarios::btnGuardarPerfilClick() { vista->GuardaPerfil(); }

QString TforVentanaHorarios::TextoHora(int columna) const {
  // While the cell is being edited, the editor holds the latest text and the item may lag behind,
  // so the editor is preferred.
  if (editorHora && cuadricula->currentColumn() == columna) return editorHora->text();
  return cuadricula->item(1, columna) ? cuadricula->item(1, columna)->text() : QString();
}

void TforVentanaHorarios::cuadriculaSetEditText(int columna, const QString& texto) {
  if (columna < 1 || columna > 24) return;
  QTableWidgetItem* i = celda(cuadricula, 1, columna);
  // Writes the item and the open editor alike, so both show the same text. The editor is left
  // alone when it already matches, because setText would move the cursor to the end at each
  // keystroke.
  auto escribe = [&](const QString& t) {
    i->setText(t);
    if (editorHora && cuadricula->currentColumn() == columna && editorHora->text() != t) editorHora->setText(t);
  };
  // An emptied cell is left without a new value, which lets the user clear it and type another
  // number.
  if (texto.isEmpty()) return;
  double v = 0;
  if (!ConfiguracionRegional::TextoAReal(textoui::aModelo(texto), v)) {
    // Text that is not a number in the regional format, such as "abc", is wiped from the cell and
    // the view hears nothing of it.
    escribe(QString());
    return;
  }
  // The text must be in place before the view is told, because the view receives the column and
  // not the value.
  escribe(texto);
  vista->CambiaValorHora(columna);
}

void TforVentanaHorarios::CuadAnMouseDown() {
  const auto rangos = CuadAn->selectedRanges();
  if (rangos.isEmpty()) return;
  const QTableWidgetSelectionRange s = rangos.first();
  // A press on a weekday heading selects that day in all 53 weeks, and a press on a week heading
  // selects its seven days. The headings themselves are left out, as they stand for no date.
  if (s.topRow() == 0) {
    const int c = CuadAn->currentColumn();
    CuadAn->clearSelection();
    CuadAn->setRangeSelected(QTableWidgetSelectionRange(1, c, 53, c), true);
  } else if (s.leftColumn() == 0) {
    const int r = CuadAn->currentRow();
    CuadAn->clearSelection();
    CuadAn->setRangeSelected(QTableWidgetSelectionRange(r, 1, r, 7), true);
  }
}

void TforVentanaHorarios::CuadAnSelectCell() {
  const auto rangos = CuadAn->selectedRanges();
  // Key presses that leave the selection among the days end here; the rest concerns a selection
  // that has reached the heading row.
  if (rangos.isEmpty() || rangos.first().topRow() != 0) return;
  const int c = CuadAn->currentColumn();
  CuadAn->clearSelection();
  CuadAn->setRangeSelected(QTableWidgetSelectionRange(3, c, 53, c), true);
}

void TforVentanaHorarios::CuadAnMouseUp() {
  const auto rangos = CuadAn->selectedRanges();
  if (rangos.isEmpty()) return;
  const QTableWidgetSelectionRange s = rangos.first();
  // A selection that spans the full height, headings included, is cut to rows 1 to 53 over the
  // same columns. One that touches the week column is replaced by whole weeks, days 1 to 7.
  if (s.topRow() == 0 && s.bottomRow() == 53) {
    CuadAn->clearSelection();
    CuadAn->setRangeSelected(QTableWidgetSelectionRange(1, s.leftColumn(), 53, s.rightColumn()), true);
  } else if (s.leftColumn() == 0) {
    CuadAn->clearSelection();
    CuadAn->setRangeSelected(QTableWidgetSelectionRange(CuadAn->currentRow(), 1, s.bottomRow(), 7), true);
  }
}

// The view handles these last three actions itself; the window adds no checks of its own.
void TforVentanaHorarios::CuadAnDblClick() { vista->MuestraPerfilDia(); }
void TforVentanaHorarios::btnAsignarClick() { vista->Asigna(); }
void TforVentanaHorarios::VisualizarClick() { vista->Visualizar(); }

/*
 * Builds the tabbed dialog of a space (properties, lighting, ventilation and radiant system) and
 * forwards what the user does in it to a VistaEspacio. The widgets are created first and the view
 * is attached afterwards, so the handlers that use the view test it for null. Two delegates draw
 * the ventilation grids and pass on their edits, and an event filter watches the mouse over the
 * yearly grid and the chart. The selection rules are functions of a range and a cell, kept apart
 * from the events that apply them.
 */
#include "editors/ui/PaginaVentilacion.h"
#include "editors/ui/TforVentanaEspacio.h"

#include <QApplication>
#include <QBarSet>
#include <QCursor>
#include <algorithm>
#include <initializer_list>
#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "editors/ui/VistaEspacio.h"
#include "platform/ui/BotonesDialogo.h"

using namespace QtCharts;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// The hourly grid: user edits reach the form, and cells are drawn by its rules.
class DelegadoCuadricula : public QStyledItemDelegate {
 public:
  explicit DelegadoCuadricula(TforVentanaEspacio* forma) : QStyledItemDelegate(forma), forma_(forma) {}
  // The base class writes the editor's text into the model first, because the form then reads it
  // back from the cell. Note the order: the form takes column and row, where Qt mostly gives row
  // and column.
  void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override {
    QStyledItemDelegate::setModelData(editor, modelo, indice);
    forma_->cuadriculaSetEditText(indice.column(), indice.row());
  }
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    const bool seleccionada = opcion.state & QStyle::State_Selected;
    const TforVentanaEspacio::EstiloCelda e = forma_->EstiloCuadricula(indice.column(), indice.row(), seleccionada);
    // With propio set, the standard delegate draws the cell and only the text colour is replaced,
    // on a copy because the option is const. Otherwise the cell is painted by hand below,
    // background first and then the centred text.
    if (e.propio) {
      QStyleOptionViewItem o = opcion;
      o.palette.setColor(QPalette::Text, e.texto);
      QStyledItemDelegate::paint(pintor, o, indice);
      return;
    }
    // The table uses one painter for many cells, so the pen and font set here are undone by
    // restore() before the next cell is drawn.
    pintor->save();
    pintor->fillRect(opcion.rect, e.fondo);
    pintor->setPen(e.texto);
    pintor->setFont(opcion.font);
    pintor->drawText(opcion.rect, Qt::AlignCenter | Qt::TextSingleLine, indice.data().toString());
    pintor->restore();
  }

 private:
  TforVentanaEspacio* forma_;
};

// A grid whose cells the view draws, and whose edits the view takes.
class DelegadoVista : public QStyledItemDelegate {
 public:
  // Color passes its edits on to the view; Anual is only drawn by it.
  enum class Rejilla { Color, Anual };
  DelegadoVista(TforVentanaEspacio* forma, Rejilla rejilla)
      : QStyledItemDelegate(forma), forma_(forma), rejilla_(rejilla) {}
  void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override {
    QStyledItemDelegate::setModelData(editor, modelo, indice);
    if (rejilla_ == Rejilla::Color && forma_->vista)
      forma_->vista->CuadriculaColorSetEditText(indice.column(), indice.row());
  }
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    // The standard drawing comes first and the view paints over it. Without a view the plain cell
    // remains.
    QStyledItemDelegate::paint(pintor, opcion, indice);
    if (!forma_->vista) return;
    if (rejilla_ == Rejilla::Color)
      forma_->vista->CuadriculaColorDrawCell(*pintor, indice.column(), indice.row(), opcion.rect);
    else
      forma_->vista->CuadAnDrawCell(*pintor, indice.column(), indice.row(), opcion.rect);
  }

 private:
  TforVentanaEspacio* forma_;
  Rejilla rejilla_;
};

// Takes columns before rows, while the QTableWidget constructor wants rows first; the call below
// swaps them.
QTableWidget* rejilla(QWidget* padre, const char* nombre, int columnas, int filas, bool editable) {
  auto* t = new QTableWidget(filas, columnas, padre);
  t->setObjectName(nombre);
  t->horizontalHeader()->setVisible(false);
  t->verticalHeader()->setVisible(false);
  t->setEditTriggers(editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
  t->verticalHeader()->setDefaultSectionSize(20);
  // A QTableWidget starts with null items. Filling every cell lets later code call item(row,
  // column) and get an object; the table owns them.
  for (int f = 0; f < filas; ++f)
    for (int c = 0; c < columnas; ++c) t->setItem(f, c, new QTableWidgetItem);
  return t;
}

// Each caption of the properties page ends before its field, whatever the desktop's font:
// a label of the left column moves left (not past the page's margin), one of the right
// column keeps its place; a field its label still reaches moves right.
void alineaEtiquetas(QWidget& pagina) {
  // The names are object names, looked up on the page at run time. A pair with a name that is not
  // found is skipped without notice, so renaming a control in creaPropiedades means changing it
  // here too.
  static const struct {
    const char *etiqueta, *campo;
    bool izquierda;
  } kPares[] = {{"lbNombre", "EdNombre", true},          {"lbMultiplicador", "edRepetidor", true},
                {"Label5", "CB_TipoEspacio", true},      {"Label7", "cbSpaceConditions", true},
                {"lbPilares", "edPilares", true},        {"lbAltura", "edAltura", false},
                {"lbArea", "edArea", false},             {"lbVolumen", "edVolumen", false}};
  constexpr int kHueco = 4, kMargen = 8;
  for (const auto& p : kPares) {
    auto* l = pagina.findChild<QLabel*>(p.etiqueta);
    auto* c = pagina.findChild<QWidget*>(p.campo);
    if (!l || !c) continue;
    l->adjustSize();
    // For a field at x = 119 and a left label at 54 that is 70 wide, 54 + 70 + 4 = 128 goes past
    // the field, so the label moves to 119 - 4 - 70 = 45 and the field stays. A label 120 wide
    // would need -5, is held at the margin 8, and pushes the field to 8 + 120 + 4 = 132.
    if (l->x() + l->width() + kHueco <= c->x()) continue;
    if (p.izquierda) l->move(std::max(kMargen, c->x() - kHueco - l->width()), l->y());
    if (l->x() + l->width() + kHueco > c->x()) c->move(l->x() + l->width() + kHueco, c->y());
  }
}

}  // namespace

// The controls must exist before anything is moved, and alineaEtiquetas goes last because it
// corrects the final positions for the font in use; a move made after it could bring back an
// overlap.
TforVentanaEspacio::TforVentanaEspacio(QWidget* owner) : QDialog(owner) {
  setObjectName("forVentanaEspacio");
  setProperty("contextoAyuda", kContextoAyuda);
  creaControles();
  // The properties' fields line up with their labels at these places.
  for (QWidget* w : {static_cast<QWidget*>(CB_TipoEspacio), static_cast<QWidget*>(cbSpaceConditions),
                     static_cast<QWidget*>(edRepetidor), static_cast<QWidget*>(edPilares)})
    w->move(119, w->y());
  Label5->move(36, Label5->y());
  Label7->move(57, Label7->y());
  lbMultiplicador->move(54, lbMultiplicador->y());
  lbPilares->move(53, lbPilares->y());
  alineaEtiquetas(*tsPropiedades);
}

// Builds the whole form through the other constructor and only then stores the view, so no view
// method is called while the controls are being created.
TforVentanaEspacio::TforVentanaEspacio(QWidget* owner, VistaEspacio* v) : TforVentanaEspacio(owner) {
  vista = v;
  resize(666, 639);
}

void TforVentanaEspacio::creaControles() {
  auto* columna = new QVBoxLayout(this);
  pcPropiedades = new QTabWidget(this);
  pcPropiedades->setObjectName("pcPropiedades");
  columna->addWidget(pcPropiedades, 1);
  // The tabs appear in the order of these steps: properties, lighting, ventilation and radiant
  // system.
  creaPropiedades();
  tsIluminarias = new QWidget;
  tsIluminarias->setObjectName("tsIluminarias");
  auto* gi = new QGridLayout(tsIluminarias);
  auto fila = [](QGridLayout* g, int r, QWidget* padre, const char* nombre, const char* texto, const char* unidad) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(nombre);
    g->addWidget(new QLabel(u8(texto), padre), r, 0);
    g->addWidget(e, r, 1);
    g->addWidget(new QLabel(u8(unidad), padre), r, 2);
    return e;
  };
  edPotencia = fila(gi, 0, tsIluminarias, "edPotencia", "Potencia instalada", "W/m²");
  edVEEIObj = fila(gi, 1, tsIluminarias, "edVEEIObj", "Valor de eficiencia energética de la instalación",
                   "W/(m²100 lux)");
  edVEEIRef = fila(gi, 2, tsIluminarias, "edVEEIRef", "Valor límite", "W/(m²100 lux)");
  // The empty row 3 takes the spare height and keeps the three fields at the top of the page.
  gi->setRowStretch(3, 1);
  pcPropiedades->addTab(tsIluminarias, u8("Iluminación  "));
  creaVentilacion();
  creaRadiante();

  btnAceptar = new QPushButton("Aceptar", this);
  btnAceptar->setObjectName("btnAceptar");
  btnCancelar = new QPushButton("Cancelar", this);
  btnCancelar->setObjectName("btnCancelar");
  // In a QDialog, push buttons are auto-default unless told otherwise, and Enter in a field could
  // then press Aceptar or Cancelar.
  for (QPushButton* b : {btnAceptar, btnCancelar}) b->setAutoDefault(false);
  columna->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar));
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

void TforVentanaEspacio::creaPropiedades() {
  tsPropiedades = new QWidget;
  tsPropiedades->setObjectName("tsPropiedades");
  // The page has no layout to work out its size, so it is given by hand. It must cover the lowest
  // and widest box: gbRenovaciones ends at x = 10 + 600 = 610 and y = 440 + 50 = 490.
  tsPropiedades->setMinimumSize(620, 520);
  // Placed by position, as the form lays them out.
  auto etiqueta = [this](const char* nombre, const char* texto, int x, int y) {
    auto* l = new QLabel(u8(texto), tsPropiedades);
    l->setObjectName(nombre);
    l->move(x, y);
    // Placed outside a layout, a label keeps its default width unless sized to its text.
    l->adjustSize();
    return l;
  };
  auto edit = [this](const char* nombre, int x, int y, int ancho = 180) {
    auto* e = new QLineEdit(tsPropiedades);
    e->setObjectName(nombre);
    e->setGeometry(x, y, ancho, 22);
    return e;
  };
  auto combo = [this](const char* nombre, int x, int y) {
    auto* c = new QComboBox(tsPropiedades);
    c->setObjectName(nombre);
    c->setGeometry(x, y, 260, 22);
    return c;
  };
  // This label and those of height, area and volume have no member of their own; they are reached
  // by object name, as alineaEtiquetas does.
  etiqueta("lbNombre", "Nombre:", 60, 14);
  EdNombre = edit("EdNombre", 110, 10, 300);
  lbMultiplicador = etiqueta("lbMultiplicador", "Multiplicador:", 20, 44);
  edRepetidor = edit("edRepetidor", 110, 40, 80);
  Label5 = etiqueta("Label5", "Tipo de espacio:", 20, 74);
  CB_TipoEspacio = combo("CB_TipoEspacio", 110, 70);
  Label7 = etiqueta("Label7", "Tipo de uso:", 20, 104);
  cbSpaceConditions = combo("cbSpaceConditions", 110, 100);
  lbPilares = etiqueta("lbPilares", "Nº pilares:", 20, 134);
  edPilares = edit("edPilares", 110, 130, 80);
  etiqueta("lbAltura", "Altura (m):", 420, 44);
  edAltura = edit("edAltura", 500, 40, 90);
  etiqueta("lbArea", "Área (m²):", 420, 74);
  edArea = edit("edArea", 500, 70, 90);
  etiqueta("lbVolumen", "Volumen (m³):", 420, 104);
  edVolumen = edit("edVolumen", 500, 100, 90);
  // Read-only fields still let the user select and copy the text, and code can still set it.
  for (QLineEdit* e : {edAltura, edArea, edVolumen}) e->setReadOnly(true);

  creaRedistribucion();
  creaCondicionesHigrometricas();
  creaRenovaciones();
  // What the view keeps in the form without showing it.
  E_Altura = edit("E_Altura", 0, 0, 60);
  E_Pesado = edit("E_Pesado", 0, 0, 60);
  edX = edit("edX", 0, 0, 60);
  edY = edit("edY", 0, 0, 60);
  edZ = edit("edZ", 0, 0, 60);
  edAzimuth = edit("edAzimuth", 0, 0, 60);
  CB_Poligono = combo("CB_Poligono", 0, 0);
  CB_Inicio = combo("CB_Inicio", 0, 0);
  // These were all placed at (0, 0). As children outside any layout they would show with the page,
  // on top of its upper left corner, if they were not hidden explicitly.
  for (QWidget* w : std::initializer_list<QWidget*>{E_Altura, E_Pesado, edX, edY, edZ, edAzimuth, CB_Poligono,
                                                    CB_Inicio})
    w->setVisible(false);
  pcPropiedades->addTab(tsPropiedades, "Propiedades  ");

  // activated fires when the user picks an item and not when code sets the index, so filling the
  // list does not call the view. The radio buttons use clicked for the same reason, and they must
  // already have been made by creaCondicionesHigrometricas.
  connect(CB_TipoEspacio, QOverload<int>::of(&QComboBox::activated), this, [this](int) { CB_TipoEspacioChange(); });
  for (QRadioButton* r : {rbClaseHigro, rbRitmo, rbHumedad})
    connect(r, &QRadioButton::clicked, this, [this] { CB_TipoEspacioChange(); });
}

// How the sun through the windows is shared among the space's surfaces.
void TforVentanaEspacio::creaRedistribucion() {
  gbRedistribucion = new QGroupBox(u8("Redistribución de la radiación solar"), tsPropiedades);
  gbRedistribucion->setObjectName("gbRedistribucion");
  gbRedistribucion->setGeometry(10, 165, 600, 95);
  auto* fr = new QVBoxLayout(gbRedistribucion);
  // Radio buttons with the same parent exclude each other, so the group box is what makes these
  // three one choice. None is checked here; the group stays without a choice until one is set.
  rbPrefijada = new QRadioButton(u8("Prefijada (60% al suelo, resto proporcional a las áreas)"), gbRedistribucion);
  rbPrefijada->setObjectName("rbPrefijada");
  rbAproximada = new QRadioButton("Aproximada (a partir de correlaciones)", gbRedistribucion);
  rbAproximada->setObjectName("rbAproximada");
  rbCalculada = new QRadioButton(u8("Calculada (método Backward Ray Tracing)"), gbRedistribucion);
  rbCalculada->setObjectName("rbCalculada");
  for (QRadioButton* r : {rbPrefijada, rbAproximada, rbCalculada}) fr->addWidget(r);
}

// The moisture inside: its class, its production rate or its relative humidity.
void TforVentanaEspacio::creaCondicionesHigrometricas() {
  gbCondiciones = new QGroupBox(u8("Condiciones higrométricas interiores "), tsPropiedades);
  gbCondiciones->setObjectName("gbCondiciones");
  gbCondiciones->setGeometry(10, 265, 600, 170);
  auto* fc = new QGridLayout(gbCondiciones);
  rbClaseHigro = new QRadioButton(u8("Clase de higrometría"), gbCondiciones);
  rbClaseHigro->setObjectName("rbClaseHigro");
  // The nested box keeps the three classes as a choice of their own. With gbCondiciones as their
  // parent, picking a class would uncheck rbClaseHigro.
  gbClase = new QGroupBox(gbCondiciones);
  gbClase->setObjectName("gbClase");
  auto* fcl = new QHBoxLayout(gbClase);
  rbClase3 = new QRadioButton("Clase 3", gbClase);
  rbClase3->setObjectName("rbClase3");
  rbClase4 = new QRadioButton("Clase 4", gbClase);
  rbClase4->setObjectName("rbClase4");
  rbClase5 = new QRadioButton("Clase 5", gbClase);
  rbClase5->setObjectName("rbClase5");
  for (QRadioButton* r : {rbClase3, rbClase4, rbClase5}) fcl->addWidget(r);
  rbRitmo = new QRadioButton(u8("Ritmo de producción de humedad"), gbCondiciones);
  rbRitmo->setObjectName("rbRitmo");
  edRitmo = new QLineEdit(gbCondiciones);
  edRitmo->setObjectName("edRitmo");
  rbHumedad = new QRadioButton("Humedad relativa", gbCondiciones);
  rbHumedad->setObjectName("rbHumedad");
  edHumedad = new QLineEdit(gbCondiciones);
  edHumedad->setObjectName("edHumedad");
  edTasa = new QLineEdit(gbCondiciones);
  edTasa->setObjectName("edTasa");
  auto etiquetaC = [this](const char* nombre, const char* texto) {
    auto* l = new QLabel(u8(texto), gbCondiciones);
    l->setObjectName(nombre);
    return l;
  };
  lbRitmoM = etiquetaC("lbRitmoM", "kg/h");
  lbHumedadM = etiquetaC("lbHumedadM", "%");
  lbTasa = etiquetaC("lbTasa", "Tasa de renovación de aire");
  lbTasaM = etiquetaC("lbTasaM", "1/h");
  fc->addWidget(rbClaseHigro, 0, 0);
  fc->addWidget(gbClase, 0, 1, 1, 2);
  fc->addWidget(rbRitmo, 1, 0);
  fc->addWidget(edRitmo, 1, 1);
  fc->addWidget(lbRitmoM, 1, 2);
  fc->addWidget(rbHumedad, 2, 0);
  fc->addWidget(edHumedad, 2, 1);
  fc->addWidget(lbHumedadM, 2, 2);
  fc->addWidget(lbTasa, 3, 0);
  fc->addWidget(edTasa, 3, 1);
  fc->addWidget(lbTasaM, 3, 2);
}

void TforVentanaEspacio::creaRenovaciones() {
  gbRenovaciones = new QGroupBox(tsPropiedades);
  gbRenovaciones->setObjectName("gbRenovaciones");
  // The boxes are stacked by hand with 5 pixels between them: 165 + 95 = 260 and the next starts
  // at 265, 265 + 170 = 435 and this one starts at 440. A change in the height of one means moving
  // those below it.
  gbRenovaciones->setGeometry(10, 440, 600, 50);
  auto* fren = new QHBoxLayout(gbRenovaciones);
  lbRenovaciones = new QLabel(u8("Número de renovaciones hora requerido"), gbRenovaciones);
  lbRenovaciones->setObjectName("lbRenovaciones");
  fren->addWidget(lbRenovaciones);
  edRenovaciones = new QLineEdit(gbRenovaciones);
  edRenovaciones->setObjectName("edRenovaciones");
  fren->addWidget(edRenovaciones);
}

void TforVentanaEspacio::creaVentilacion() {
  tsVentilacion = new QWidget;
  tsVentilacion->setObjectName("tsVentilacion");
  auto* g = new QGridLayout(tsVentilacion);
  rbExiste = new QRadioButton("Con extractor", tsVentilacion);
  rbExiste->setObjectName("rbExiste");
  rbNoExiste = new QRadioButton("Sin extractor", tsVentilacion);
  rbNoExiste->setObjectName("rbNoExiste");
  // Only checks the button: setChecked does not emit clicked, so HabilitaVentilacion is not called
  // from here.
  rbNoExiste->setChecked(true);
  edCaudal = new QLineEdit("1", tsVentilacion);
  edCaudal->setObjectName("edCaudal");
  g->addWidget(rbExiste, 0, 0);
  g->addWidget(rbNoExiste, 0, 1);
  g->addWidget(new QLabel("Caudal nominal", tsVentilacion), 0, 2);
  g->addWidget(edCaudal, 0, 3);
  g->addWidget(new QLabel(u8("m³/h"), tsVentilacion), 0, 4);

  cuadriculaColor = rejilla(tsVentilacion, "cuadriculaColor", 2, 11, true);
  // A table does not own its item delegate; the form, passed as parent, is what destroys it.
  cuadriculaColor->setItemDelegate(new DelegadoVista(this, DelegadoVista::Rejilla::Color));
  cuadriculaColor->setContextMenuPolicy(Qt::CustomContextMenu);
  popupColor = new QMenu(this);
  popupColor->setObjectName("PopupMenu1");
  // Offered as the form has them; neither does anything.
  popupColor->addAction("Guardar Perfil")->setObjectName("GuardarPerfil1");
  popupColor->addAction("CargarPerfil")->setObjectName("CargarPerfil1");
  // For a scroll area such as a table this signal gives the point in viewport coordinates, so it
  // is mapped from the viewport; mapping from the table itself could shift the menu.
  connect(cuadriculaColor, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { popupColor->popup(cuadriculaColor->viewport()->mapToGlobal(p)); });
  btnAsignar = new QPushButton("Asignar", tsVentilacion);
  btnAsignar->setObjectName("btnAsignar");
  btnAsignar->setEnabled(false);
  cuadriculaColor->setColumnWidth(0, 40);
  cuadriculaColor->horizontalHeader()->setStretchLastSection(true);
  g->addWidget(cuadriculaColor, 1, 0, 2, 2);
  g->addWidget(btnAsignar, 3, 0);

  // Column 0 holds the row headings and columns 1 to 24 match the 24 bars of the chart. At 60 + 24
  // * 34 = 876 pixels the columns are wider than the dialog's 666, so the grid scrolls sideways.
  cuadricula = rejilla(tsVentilacion, "cuadricula", 25, 2, true);
  cuadricula->setItemDelegate(new DelegadoCuadricula(this));
  cuadricula->horizontalHeader()->setDefaultSectionSize(34);
  cuadricula->setColumnWidth(0, 60);
  cuadricula->setFixedHeight(60);
  g->addWidget(cuadricula, 1, 2, 1, 3);

  graficoChart = new QChart;
  graficoChart->setTitle("Valores horarios");
  graficoChart->legend()->setVisible(false);
  serie = new QBarSeries(graficoChart);
  auto* valores = new QBarSet("Valores horarios");
  // The set gets its 24 bars from the start, so the index reported by a click runs from 0 to 23.
  for (int h = 0; h < 24; ++h) *valores << 0.0;
  serie->append(valores);
  graficoChart->addSeries(serie);
  auto* eje = new QValueAxis(graficoChart);
  eje->setRange(0, 100);
  eje->setTickCount(6);  // a step of 20
  // The axis and the series must both belong to the chart before attachAxis can join them.
  graficoChart->addAxis(eje, Qt::AlignLeft);
  serie->attachAxis(eje);
  grafico = new QChartView(graficoChart, tsVentilacion);
  grafico->setObjectName("grafico");
  grafico->setMinimumHeight(200);
  grafico->viewport()->installEventFilter(this);
  grafico->viewport()->setMouseTracking(true);
  g->addWidget(grafico, 2, 2, 2, 3);
  // The signal tells which bar was clicked but not where, so the height comes from the cursor, in
  // the same viewport coordinates the mouse moves are given in.
  connect(serie, &QBarSeries::clicked, this, [this](int indice, QBarSet*) {
    const QPoint p = grafico->viewport()->mapFromGlobal(QCursor::pos());
    if (vista) vista->GraficoClickSeries(indice, p.y());
  });

  CuadAn = rejilla(tsVentilacion, "CuadAn", 8, 54, false);
  // Keeps the selection to one rectangle, which SeleccionCuadAn relies on when it reads just the
  // first range. Row 0 and column 0 are headings, which leaves columns 1 to 7 and rows 1 to 53 for
  // the content.
  CuadAn->setSelectionMode(QAbstractItemView::ContiguousSelection);
  CuadAn->horizontalHeader()->setDefaultSectionSize(72);
  CuadAn->setColumnWidth(0, 60);
  CuadAn->setItemDelegate(new DelegadoVista(this, DelegadoVista::Rejilla::Anual));
  CuadAn->viewport()->installEventFilter(this);
  g->addWidget(CuadAn, 4, 0, 1, 5);
  auto* aviso = new QLabel(QString::fromUtf8(PaginaVentilacion::kAvisoVentilacion), tsVentilacion);
  aviso->setObjectName("lbAvisoVentilacion");
  aviso->setWordWrap(true);
  g->addWidget(aviso, 5, 0, 1, 5);
  pcPropiedades->addTab(tsVentilacion, u8("Ventilación  "));

  connect(rbExiste, &QRadioButton::clicked, this, [this] { rbExisteClick(); });
  connect(rbNoExiste, &QRadioButton::clicked, this, [this] { rbNoExisteClick(); });
  connect(cuadriculaColor, &QTableWidget::cellClicked, this, [this](int, int) {
    if (vista) vista->CuadriculaColorClick();
  });
  connect(cuadriculaColor, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
    if (vista) vista->CuadriculaColorDblClick();
  });
  connect(btnAsignar, &QPushButton::clicked, this, [this] {
    if (vista) vista->BtnAsignarClick();
  });
  connect(CuadAn, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
    if (vista) vista->CuadAnDblClick();
  });
  // Covers changes of cell made without a mouse press, such as with the arrow keys. During a press
  // the flag is on and CuadAnMouseDown applies its own rule instead.
  connect(CuadAn, &QTableWidget::currentCellChanged, this, [this](int, int columna, int, int) {
    if (!pulsandoCuadAn_) CuadAnSelectCell(columna);
  });
}

void TforVentanaEspacio::creaRadiante() {
  tsERadiante = new QWidget;
  tsERadiante->setObjectName("tsERadiante");
  auto* g = new QVBoxLayout(tsERadiante);
  gbTratamiento = new QGroupBox("Tratamiento", tsERadiante);
  gbTratamiento->setObjectName("gbTratamiento");
  auto* ft = new QHBoxLayout(gbTratamiento);
  rbPlanta = new QRadioButton("Toda la planta", gbTratamiento);
  rbPlanta->setObjectName("rbPlanta");
  rbHueco = new QRadioButton(u8("Sólo el hueco elegido"), gbTratamiento);
  rbHueco->setObjectName("rbHueco");
  rbHueco->setChecked(true);
  rbEdificio = new QRadioButton("Todo el edificio", gbTratamiento);
  rbEdificio->setObjectName("rbEdificio");
  ckCalefaccion = new QCheckBox(u8("Calefacción"), gbTratamiento);
  ckCalefaccion->setObjectName("ckCalefaccion");
  ckRefrigeracion = new QCheckBox(u8("Refrigeración"), gbTratamiento);
  ckRefrigeracion->setObjectName("ckRefrigeracion");
  for (QWidget* w : {static_cast<QWidget*>(rbPlanta), static_cast<QWidget*>(rbHueco),
                     static_cast<QWidget*>(rbEdificio), static_cast<QWidget*>(ckCalefaccion),
                     static_cast<QWidget*>(ckRefrigeracion)})
    ft->addWidget(w);
  ckCalefaccion->setChecked(true);
  ckRefrigeracion->setChecked(true);
  g->addWidget(gbTratamiento);
  // Holds the addresses of the form's own pointers, so that one lambda can create both the heating
  // and the cooling group and store each control in its member. The braces at the two calls fill
  // it by position, in this order.
  struct Controles {
    QCheckBox **suelo, **techo;
    QLineEdit **tSuelo, **tTecho;
    QRadioButton **sinControl, **exterior, **demanda;
  };
  auto grupo = [this](const char* nombre, const char* titulo, const char* const nombres[7], Controles c) {
    auto* gb = new QGroupBox(u8(titulo), tsERadiante);
    gb->setObjectName(nombre);
    auto* r = new QGridLayout(gb);
    auto casilla = [gb](const char* n, const char* t) {
      auto* k = new QCheckBox(u8(t), gb);
      k->setObjectName(n);
      k->setChecked(true);
      return k;
    };
    *c.suelo = casilla(nombres[0], "Suelo");
    *c.techo = casilla(nombres[1], "Techo");
    r->addWidget(*c.suelo, 0, 0);
    r->addWidget(*c.techo, 0, 1);
    QLineEdit** campos[2] = {c.tSuelo, c.tTecho};
    const char* rotulos[2] = {"T.Superficial del suelo", "T.Superficial del Techo"};
    // The seven names are read by position: 0 and 1 are the check boxes, 2 and 3 these fields, 4
    // to 6 the radio buttons. For i = 1 the ceiling field takes nombres[3] and goes to row 2.
    for (int i = 0; i < 2; ++i) {
      *campos[i] = new QLineEdit(gb);
      (*campos[i])->setObjectName(nombres[2 + i]);
      r->addWidget(new QLabel(u8(rotulos[i]), gb), i + 1, 0);
      r->addWidget(*campos[i], i + 1, 1);
      r->addWidget(new QLabel(u8("°C"), gb), i + 1, 2);
    }
    QRadioButton** opciones[3] = {c.sinControl, c.exterior, c.demanda};
    const char* textos[3] = {"Sin control", "Función de la temperatura exterior",
                             "Temperatura superficial en función de la demanda"};
    // The options go below the fields: i = 2 takes nombres[6] and row 5, across the three columns.
    for (int i = 0; i < 3; ++i) {
      *opciones[i] = new QRadioButton(u8(textos[i]), gb);
      (*opciones[i])->setObjectName(nombres[4 + i]);
      r->addWidget(*opciones[i], 3 + i, 0, 1, 3);
    }
    (*c.sinControl)->setChecked(true);
    return gb;
  };
  static const char* const nombresCal[7] = {"CheckBox2", "CheckBox3", "Edit1", "Edit2",
                                            "rbSinControl", "rbFuncTExt", "RadioButton3"};
  static const char* const nombresRef[7] = {"CheckBox4", "CheckBox5", "Edit3", "Edit4",
                                            "RadioButton1", "RadioButton2", "RadioButton4"};
  gbCalefaccion = grupo("gbCalefaccion", "Calefacción", nombresCal,
                        {&CheckBox2, &CheckBox3, &Edit1, &Edit2, &rbSinControl, &rbFuncTExt, &RadioButton3});
  gbRefrigeracion = grupo("gbRefrigeracion", "Refrigeración", nombresRef,
                          {&CheckBox4, &CheckBox5, &Edit3, &Edit4, &RadioButton1, &RadioButton2, &RadioButton4});
  g->addWidget(gbCalefaccion);
  g->addWidget(gbRefrigeracion);
  g->addStretch(1);
  pcPropiedades->addTab(tsERadiante, "Sistema Elementos Radiantes");
  connect(ckCalefaccion, &QCheckBox::clicked, this, [this] { ckCalefaccionClick(); });
  connect(ckRefrigeracion, &QCheckBox::clicked, this, [this] { ckRefrigeracionClick(); });
}

// ---------------------------------------------------------------- rules

TforVentanaEspacio::Rango TforVentanaEspacio::SeleccionAlPulsar(Rango s, int columna, int fila) {
  // Ranges are written left, top, right, bottom. Pressing the heading of column 3 selects {3, 1,
  // 3, 53}, the column without its heading; pressing the heading of row 5 selects {1, 5, 7, 5}.
  // The corner cell meets both tests and is treated as a column heading.
  if (s.arriba == 0) return {columna, 1, columna, 53};
  if (s.izquierda == 0) return {1, fila, 7, fila};
  return s;
}

TforVentanaEspacio::Rango TforVentanaEspacio::SeleccionAlSoltar(Rango s, int fila) {
  // Whole columns swept over with their heading lose only the heading row: {2, 0, 4, 53} becomes
  // {2, 1, 4, 53}.
  if (s.arriba == 0 && s.abajo == 53) return {s.izquierda, 1, s.derecha, 53};
  if (s.izquierda == 0) return {1, fila, 7, s.abajo};
  return s;
}

TforVentanaEspacio::Rango TforVentanaEspacio::SeleccionAlElegirCelda(Rango s, int columna) {
  // A selection that touches the heading row in column 4 becomes {4, 3, 4, 53}. Any other is
  // returned unchanged, which is how CuadAnSelectCell knows there is nothing to rewrite.
  if (s.arriba == 0) return {columna, 3, columna, 53};
  return s;
}

TforVentanaEspacio::EstiloCelda TforVentanaEspacio::EstiloCuadricula(int columna, int fila, bool seleccionada) const {
  const QPalette p = cuadricula->palette();
  // The order of the tests decides: row 0 keeps its heading look even when selected, while a
  // selected cell of column 0 is shown highlighted. The first field, propio, tells the delegate to
  // draw the cell the standard way with this text colour.
  if (fila == 0) return {true, p.color(QPalette::Button), Qt::white};
  if (seleccionada) return {false, p.color(QPalette::Highlight), p.color(QPalette::HighlightedText)};
  if (columna == 0) return {true, p.color(QPalette::Button), p.color(QPalette::Text)};
  return {false, fila % 2 ? p.color(QPalette::Base) : QColor(224, 255, 224), Qt::black};
}

TforVentanaEspacio::Rango TforVentanaEspacio::SeleccionCuadAn() const {
  const QList<QTableWidgetSelectionRange> rangos = CuadAn->selectedRanges();
  if (rangos.isEmpty()) {
    // With nothing selected the current cell stands for the range. Qt gives -1 when there is no
    // current cell either, and that becomes 0.
    const int f = std::max(0, CuadAn->currentRow()), c = std::max(0, CuadAn->currentColumn());
    return {c, f, c, f};
  }
  const QTableWidgetSelectionRange& r = rangos.front();
  return {r.leftColumn(), r.topRow(), r.rightColumn(), r.bottomRow()};
}

void TforVentanaEspacio::PonSeleccionCuadAn(const Rango& r) {
  // setRangeSelected adds to what is selected, so the old range has to go first. The current cell
  // does not move, so currentCellChanged is not fired again from here.
  CuadAn->clearSelection();
  CuadAn->setRangeSelected(QTableWidgetSelectionRange(r.arriba, r.izquierda, r.abajo, r.derecha), true);
}

// ---------------------------------------------------------------- events

void TforVentanaEspacio::CB_TipoEspacioChange() {
  if (vista) vista->Configura();
}

void TforVentanaEspacio::btnAceptarClick() {
  if (!vista) return;
  // True means the view refused the data: the dialog stays open and the change mark is not set.
  // Without a view the button does nothing.
  if (!vista->Aceptar()) {
    Cambios::DameInstancia()->PonIndicador("Cambios", true);
    accept();
  }
}

void TforVentanaEspacio::btnCancelarClick() {
  // The view is told before the dialog closes; without one the dialog still closes.
  if (vista) vista->Cancelar();
  reject();
}

void TforVentanaEspacio::cuadriculaSetEditText(int columna, int fila) {
  QTableWidgetItem* celda = cuadricula->item(fila, columna);
  if (!celda) return;
  const std::string texto = celda->text().trimmed().toStdString();
  if (texto.empty()) return;
  double valor = 0.0;
  // The number itself is not used here; the conversion only decides whether the text is valid. A
  // text such as "abc" empties the cell and does not reach the view, while a blank cell was
  // already left alone above.
  if (!ConfiguracionRegional::TextoAReal(texto, valor)) {
    celda->setText(QString());
    return;
  }
  if (vista) vista->CuadriculaSetEditText(columna, fila);
  grafico->viewport()->update();
}

void TforVentanaEspacio::CuadAnMouseDown(int columna, int fila, bool izquierdo) {
  // Only the left button is reported to the view, and before the selection is widened; the
  // widening itself applies to every button.
  if (izquierdo && vista) vista->CuadAnMouseDown(true);
  PonSeleccionCuadAn(SeleccionAlPulsar(SeleccionCuadAn(), columna, fila));
}

void TforVentanaEspacio::CuadAnMouseUp(int fila) { PonSeleccionCuadAn(SeleccionAlSoltar(SeleccionCuadAn(), fila)); }

void TforVentanaEspacio::CuadAnSelectCell(int columna) {
  const Rango s = SeleccionCuadAn();
  const Rango n = SeleccionAlElegirCelda(s, columna);
  if (!(n == s)) PonSeleccionCuadAn(n);
}

void TforVentanaEspacio::rbExisteClick() {
  if (vista) vista->HabilitaVentilacion(true);
}

void TforVentanaEspacio::rbNoExisteClick() {
  if (vista) vista->HabilitaVentilacion(false);
}

// Disabling the group box disables everything inside it, and its controls keep their values for
// when it is enabled again.
void TforVentanaEspacio::ckCalefaccionClick() { gbCalefaccion->setEnabled(ckCalefaccion->isChecked()); }

void TforVentanaEspacio::ckRefrigeracionClick() { gbRefrigeracion->setEnabled(ckRefrigeracion->isChecked()); }

void TforVentanaEspacio::graficoMouseDown() {
  if (vista) vista->PonArrastrando(true);
}

void TforVentanaEspacio::graficoMouseUp() {
  if (!vista) return;
  vista->PonArrastrando(true);
  vista->PonSerieSeleccionada(-1);
}

bool TforVentanaEspacio::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == CuadAn->viewport()) {
    // Null for an event that is not a mouse event, which the tests below use to let it through.
    auto* raton = dynamic_cast<QMouseEvent*>(evento);
    if (raton && evento->type() == QEvent::MouseButtonPress) {
      // The grid selects the pressed cell first; the rules then widen it.
      pulsandoCuadAn_ = true;
      // The filter is taken off while the event is sent on; otherwise the event would come
      // straight back here without end. The table updates its current cell inside sendEvent, with
      // pulsandoCuadAn_ still on, so CuadAnSelectCell stays out of it.
      CuadAn->viewport()->removeEventFilter(this);
      QApplication::sendEvent(CuadAn->viewport(), evento);
      CuadAn->viewport()->installEventFilter(this);
      pulsandoCuadAn_ = false;
      const QModelIndex i = CuadAn->indexAt(raton->pos());
      // A press outside the cells gives an invalid index, and the selection is left as the table
      // made it.
      if (i.isValid()) CuadAnMouseDown(i.column(), i.row(), raton->button() == Qt::LeftButton);
      // The table has already handled the press, so true stops it from being delivered twice.
      // Double clicks are another event type and pass through, so cellDoubleClicked still works.
      return true;
    }
    if (raton && evento->type() == QEvent::MouseButtonRelease) {
      CuadAn->viewport()->removeEventFilter(this);
      QApplication::sendEvent(CuadAn->viewport(), evento);
      CuadAn->viewport()->installEventFilter(this);
      const QModelIndex i = CuadAn->indexAt(raton->pos());
      // A release outside the cells, for instance after dragging past the last row, has no row of
      // its own and uses the current one.
      CuadAnMouseUp(i.isValid() ? i.row() : CuadAn->currentRow());
      return true;
    }
  } else if (objeto == grafico->viewport()) {
    auto* raton = dynamic_cast<QMouseEvent*>(evento);
    // Chart events are only watched: they go on to the chart afterwards, so the bars' clicked
    // signal still fires. With mouse tracking on, moves arrive even when no button is held.
    if (raton && evento->type() == QEvent::MouseButtonPress) graficoMouseDown();
    else if (raton && evento->type() == QEvent::MouseButtonRelease) graficoMouseUp();
    else if (raton && evento->type() == QEvent::MouseMove && vista)
      vista->GraficoMouseMove(raton->pos().x(), raton->pos().y());
  }
  return QDialog::eventFilter(objeto, evento);
}

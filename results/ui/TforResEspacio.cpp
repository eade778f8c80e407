// The space results window: construction, the demand pages and what the results hand over.
#include "results/ui/TforResEspacio.h"

#include "results/ui/AreaResultados.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/ConfiguracionRegional.h"
#include "platform/Mensajes.h"
#include "results/ResEspacio.h"
#include "results/SerieResultados.h"
#include "results/UnionResEspacio.h"
#include "results/ui/ControlesResultados.h"
#include "results/ui/GraficoImagen.h"
#include "results/ui/GrupoRadio.h"
#include "results/ui/MenuGraficos.h"
#include "results/ui/TforVentanaImagen.h"
#include "results/ui/TforVentanaVisualizarFotos.h"

using namespace QtCharts;

namespace {

// The one window handed out by forResEspacio. The destructor clears it, so a later call builds a
// new window instead of returning a dead pointer.
TforResEspacio* instancia = nullptr;

// Takes 0xRRGGBB and fills in an opaque alpha byte: 0x008000 becomes 0xFF008000, a green.
QColor color(std::uint32_t rgb) { return QColor(QRgb(0xFF000000u | rgb)); }

QString q(const std::string& s) { return QString::fromStdString(s); }

// Starting colours only; PonConcepto overwrites them with the colour each result series brings.
const std::uint32_t kColoresConceptos[8] = {0x0000FF, 0xFF0000, 0x008000, 0xFF00FF,
                                            0x00FFFF, 0xFFFF00, 0x800080, 0x800000};

QLabel* rotulo(QWidget* padre, const char* texto, int x, int y, int ancho, bool negrita = false) {
  return controlesresultados::Rotulo(padre, QString::fromUtf8(texto), x, y, ancho, negrita);
}

void regla(QWidget* padre, int x, int y, int ancho) {
  auto* r = new QFrame(padre);
  r->setFrameShape(QFrame::HLine);
  r->setGeometry(x, y, ancho, 2);
}

// Makes a chart with its axes but no series. The month axis stays empty until PonSeriesMensuales
// gives it its categories, and the axes survive when the series are removed, so they are built
// just once.
QChartView* creaGraficoBarras(QWidget* padre, const char* nombre, const char* tituloEje) {
  auto* g = new QChartView(padre);
  g->setObjectName(nombre);
  QChart* c = g->chart();
  c->legend()->hide();
  c->setAnimationOptions(QChart::NoAnimation);
  c->setBackgroundBrush(QColor(0xC0, 0xC0, 0xC0));  // silver
  c->setPlotAreaBackgroundBrush(Qt::white);
  c->setPlotAreaBackgroundVisible(true);
  c->setMargins(QMargins(2, 2, 2, 2));
  c->layout()->setContentsMargins(0, 0, 0, 0);
  c->setBackgroundRoundness(0);
  auto* eje = new QValueAxis(c);
  QFont negrita = eje->titleFont();
  negrita.setBold(true);
  eje->setTitleFont(negrita);
  eje->setTitleText(QString::fromUtf8(tituloEje));
  eje->setLabelFormat("%.1f");
  auto* meses = new QBarCategoryAxis(c);
  c->addAxis(eje, Qt::AlignLeft);
  c->addAxis(meses, Qt::AlignBottom);
  // With this policy Qt reports a right click as a signal, which lets the shared chart menu open
  // instead of a default one.
  g->setContextMenuPolicy(Qt::CustomContextMenu);
  g->setRubberBand(QChartView::NoRubberBand);  // panning off
  return g;
}

QLabel* cabecera(QWidget* padre, const char* texto, int x, int y, int ancho, int alto = 20) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setAlignment(Qt::AlignCenter);
  l->setGeometry(x, y, ancho, alto);
  return l;
}

// The six headings of a breakdown table: heating and cooling, each over gains, losses
// and net.
void cabecerasDesglose(QWidget* pagina, int x, const int anchos[7]) {
  // anchos[0] is the title column, which gets no heading. With x = 16 and widths 119, 64, 65, 64,
  // 68, 64, 64, heating starts at 135 and is 193 wide, and cooling starts at 328 and is 196 wide.
  // The same widths must go to rejillaDesglose or the headings drift off their columns.
  int xc = x + anchos[0];
  cabecera(pagina, "Calefacción", xc, 28, anchos[1] + anchos[2] + anchos[3]);
  cabecera(pagina, "Refrigeración", xc + anchos[1] + anchos[2] + anchos[3], 28, anchos[4] + anchos[5] + anchos[6]);
  const char* sub[6] = {"Ganancias", "Pérdidas", "Neto", "Ganancias", "Pérdidas", "Neto"};
  for (int c = 0; c < 6; ++c) {
    cabecera(pagina, sub[c], xc, 48, anchos[c + 1]);
    xc += anchos[c + 1];
  }
}

QTableWidget* rejillaDesglose(QWidget* pagina, const char* nombre, const int anchos[7], int filas, int x, int y) {
  auto* t = new QTableWidget(filas, 7, pagina);
  t->setObjectName(nombre);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  // Lowers the style's own minimum section size, which could otherwise widen a column or heighten
  // a row beyond what is asked for below.
  t->horizontalHeader()->setMinimumSectionSize(1);
  t->verticalHeader()->setMinimumSectionSize(1);
  t->horizontalHeader()->setSectionsMovable(true);
  t->verticalHeader()->setSectionsMovable(true);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  t->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette p = t->palette();
  p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));  // info background
  t->setPalette(p);
  int suma = 0;
  for (int c = 0; c < 7; ++c) {
    t->setColumnWidth(c, anchos[c]);
    suma += anchos[c];
  }
  for (int r = 0; r < filas; ++r) t->setRowHeight(r, 25);
  // The frame is added on both sides so that the cells fit exactly without scroll bars: widths
  // adding up to 508 and eight rows of 25 give 510 × 202 with a frame of 1.
  t->setGeometry(x, y, suma + 2 * t->frameWidth(), 25 * filas + 2 * t->frameWidth());
  return t;
}

}  // namespace

// The order matters: the pages create the charts, the menu and the handlers then use them, and the
// event filter goes in last, when everything it compares against exists.
TforResEspacio::TforResEspacio(QWidget* propietario) : QWidget(propietario) {
  setObjectName("forResEspacio");
  setWindowTitle("Resultados de Espacios");
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  setFont(QFont("MS Sans Serif", 8));
  resize(790, 534);
  nombreResultadoActual.clear();
  numeroConceptos = 16;
  numeroTemperaturas = 4;
  esAgrupacion = false;

  PageControl1 = new QTabWidget(this);
  PageControl1->setGeometry(0, 0, 790, 534);
  tsDemanda = new QWidget;
  tsDemanda->setObjectName("tsDemanda");
  tsPuntaVar = new QWidget;
  tsPuntaVar->setObjectName("tsPuntaVar");
  tsPuntaCte = new QWidget;
  tsPuntaCte->setObjectName("tsPuntaCte");
  PageControl1->addTab(tsDemanda, "Demanda");
  PageControl1->addTab(tsPuntaVar, "Carga Punta a T Var.");
  PageControl1->addTab(tsPuntaCte, "Carga Punta a T Cte.");

  PageControl2 = new QTabWidget(tsDemanda);
  PageControl2->setGeometry(0, 0, 784, 506);
  TabSheet3 = new QWidget;
  TabSheet3->setObjectName("TabSheet3");
  TabSheet7 = new QWidget;
  TabSheet7->setObjectName("TabSheet7");
  tsConceptos = new QWidget;
  tsConceptos->setObjectName("tsConceptos");
  tsComponentes = new QWidget;
  tsComponentes->setObjectName("tsComponentes");
  PageControl2->addTab(TabSheet3, "Mensuales");
  PageControl2->addTab(TabSheet7, QString::fromUtf8("Conceptos Gráfico"));
  PageControl2->addTab(tsConceptos, "Conceptos  Tabla");
  PageControl2->addTab(tsComponentes, "Componentes  ");
  PageControl2->setCurrentIndex(0);

  creaPaginaMensuales();
  creaPaginaConceptosGrafico();
  // The initial monthly pair, owned by their charts and not shown.
  serieMensualCalActual = new QBarSeries(ChartCal->chart());
  // Neither series has a bar set, so pistaBarra returns at once for them until PonSeriesMensuales
  // puts real ones in their place.
  serieMensualRefActual = new QBarSeries(ChartRef->chart());
  creaPaginaConceptosTabla();
  creaPaginaComponentes();

  // The charts' menu.
  menuGraficos_ = std::make_unique<MenuGraficos>(
      this, [this](QChartView* g) { return leyenda(g); },
      MenuGraficos::Acciones{[this] { GuardarImagen1Click(); }, [this] { FormVisualizacion3DAadiraListadeImgenes1Click(); },
                             [this] { VisualizarenVentana1Click(); }});
  PopupMenu1 = menuGraficos_->Menu();

  // The title lists, colours, hourly series, their check lists and the table headings.
  creaPaginasPunta();
  // 0 means per square metre and matches the index chosen in creaPaginaMensuales. It records the
  // unit the bars are in, which rgUnidadesClick compares with the radio buttons.
  unidadesMensuales = 0;
  escribeCabecerasTablas();
  cbSeriesRefClick();
  cbSeriesCalClick();
  cbSeriesRefCClick();
  cbSeriesCalCClick();

  // Nine charts share one menu. The hourly and temperature ones are not made by the page builders
  // above, so this has to follow creaPaginasPunta.
  menuGraficos_->Conecta({ChartCal, ChartRef, chartGrafico, HorarioC1Inv, HorarioC1Ver, HorarioC1InvC, HorarioC1VerC,
                          ChartTemp1, ChartTemp1C},
                         [this](QChartView* g, const QPoint& p) { ChartRefContextPopup(g, p); });
  for (QWidget* w : {TabSheet3, TabSheet7}) {
    // Without tracking, Qt sends mouse moves only while a button is held, and the hints would not
    // be cleared by merely moving off a chart.
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
}

// "Mensuales": the monthly demand charts and the unit switch.
void TforResEspacio::creaPaginaMensuales() {
  Label4 = rotulo(TabSheet3, "Demanda mensual ( KWh/m²)", 16, 4, 300, true);
  Label4->setObjectName("Label4");
  regla(TabSheet3, 16, 22, 740);
  ChartCal = creaGraficoBarras(TabSheet3, "ChartCal", "Calefacción");
  ChartCal->setGeometry(16, 26, 609, 225);
  ChartRef = creaGraficoBarras(TabSheet3, "ChartRef", "Refrigeración");
  ChartRef->setGeometry(16, 252, 609, 225);
  rgUnidades = new GrupoRadio("Unidades", {QString::fromUtf8("Kwh/m²"), "Kwh"}, 2, TabSheet3);
  rgUnidades->setObjectName("rgUnidades");
  rgUnidades->setGeometry(636, 26, 130, 44);
  // Chosen before the handler is assigned, because unidadesMensuales, which the handler reads,
  // gets its value later in the constructor.
  rgUnidades->PonItemIndex(0);
  rgUnidades->alPulsar = [this] { rgUnidadesClick(); };
}

// "Conceptos Gráfico": the breakdown chart and its check list.
void TforResEspacio::creaPaginaConceptosGrafico() {
  rotulo(TabSheet7, "Conceptos", 4, 4, 120, true);
  CheckConceptos = new QListWidget(TabSheet7);
  CheckConceptos->setObjectName("CheckConceptos");
  CheckConceptos->setGeometry(4, 24, 124, 200);
  chartGrafico = new QChartView(TabSheet7);
  chartGrafico->setObjectName("chartGrafico");
  chartGrafico->setGeometry(134, 4, 640, 470);  // 753 × 481 in the design, beside the list here
  chartGrafico->setContextMenuPolicy(Qt::CustomContextMenu);
  {
    QChart* c = chartGrafico->chart();
    // The title heads the two halves of the chart: the first three positions are heating, the last
    // three cooling. Non-breaking spaces hold the halves apart, since rich text collapses ordinary
    // runs of blanks.
    c->setTitle(QString::fromUtf8("<br>Calefacción&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"
                                  "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Refrigeración<br>"
                                  "- - - - - - - - - - - - - -&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"
                                  "- - - - - - - - - - - - - -"));
    c->legend()->setAlignment(Qt::AlignBottom);
    c->setMargins(QMargins(2, 2, 2, 2));
    c->setBackgroundRoundness(0);
    // One series holds all the concepts, each as a bar set with one value per position, so the
    // concepts stand side by side within a position.
    barrasConceptos_ = new QBarSeries(c);
    c->addSeries(barrasConceptos_);
    auto* eje = new QValueAxis(c);
    eje->setLabelFormat("%.1f");
    // One category per bar position; the second three carry a trailing blank so the
    // axis keeps all six.
    auto* posiciones = new QBarCategoryAxis(c);
    posiciones->setCategories({"Ganancias", QString::fromUtf8("Pérdidas"), "Neto", "Ganancias ",
                               QString::fromUtf8("Pérdidas "), "Neto "});
    c->addAxis(eje, Qt::AlignLeft);
    c->addAxis(posiciones, Qt::AlignBottom);
    barrasConceptos_->attachAxis(eje);
    barrasConceptos_->attachAxis(posiciones);
    // The signal passes the index first and the set second; the handler takes them the other way
    // round.
    connect(barrasConceptos_, &QBarSeries::clicked, this,
            [this](int i, QBarSet* s) { chartGraficoClickSeries(s, i); });
  }
  // The eight concept series, not yet in the chart.
  for (std::size_t i = 0; i < 8; ++i) {
    // These sets live as long as the window and are moved in and out of the series.
    // conceptoEnGrafico_ records which are in, and with that who has to delete them.
    seriesConceptos[i] = new QBarSet(QString());
    seriesConceptos[i]->setColor(color(kColoresConceptos[i]));
  }
  // Which row changed does not matter, as the handler compares the whole list with the chart. Code
  // that fills the list has to block this signal.
  connect(CheckConceptos, &QListWidget::itemChanged, this, [this](QListWidgetItem*) { CheckConceptosClick(); });
}

// "Conceptos  Tabla": the breakdown by concept and its totals.
void TforResEspacio::creaPaginaConceptosTabla() {
  rotulo(tsConceptos, "kWh/m²", 16, 8, 100);
  const int anchos[7] = {119, 64, 65, 64, 68, 64, 64};
  cabecerasDesglose(tsConceptos, 16, anchos);
  sgConceptos = rejillaDesglose(tsConceptos, "sgConceptos", anchos, 8, 16, 70);
  sgConceptos->setRowHeight(0, 24);
  sgConceptos->setRowHeight(7, 24);
  sgConceptos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The totals sit 4 below the table: with a frame of 1 that is 70 + 202 + 4 = 276.
  const int yTotal = 70 + sgConceptos->height() + 4;
  rotulo(tsConceptos, "Total:", 16 + anchos[0] - 50, yTotal, 46);
  int x = 16 + anchos[0];
  // Members and names run in the order of the table's columns, so label k stands under column k +
  // 1. The object name is what PonTexto finds the label by.
  QLabel** totales[6] = {&stCalGan, &stCalPer, &stCalNet, &stRefGan, &stRefPer, &stRefNet};
  const char* nombres[6] = {"stCalGan", "stCalPer", "stCalNet", "stRefGan", "stRefPer", "stRefNet"};
  for (int k = 0; k < 6; ++k) {
    auto* l = new QLabel(tsConceptos);
    l->setObjectName(nombres[k]);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setGeometry(x, yTotal, anchos[k + 1], 20);
    x += anchos[k + 1];
    *totales[k] = l;
  }
}

// "Componentes  ": the breakdown by component.
void TforResEspacio::creaPaginaComponentes() {
  rotulo(tsComponentes, "kWh/m²", 16, 8, 100);
  const int anchos[7] = {118, 64, 65, 66, 66, 67, 64};
  cabecerasDesglose(tsComponentes, 16, anchos);
  sgComponentes = rejillaDesglose(tsComponentes, "sgComponentes", anchos, 9, 16, 70);
  // Rows and height can be set independently through PonGeometriaRejilla, so the table may hold
  // more rows than it shows.
  sgComponentes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Runs before QWidget deletes the children. The charts go with them and take the sets they still
// own, so deleting one of those here would free it twice.
TforResEspacio::~TforResEspacio() {
  // The concept series out of the chart are ours; the chart frees the others.
  for (std::size_t i = 0; i < seriesConceptos.size(); ++i)
    if (!conceptoEnGrafico_[i]) delete seriesConceptos[i];
  seriesConceptos.fill(nullptr);
  // Each shared pointer is withdrawn only if it refers to this window, so destroying another
  // instance leaves the registered one alone.
  if (ventanasresultados::forResEspacio() == this) ventanasresultados::PonForResEspacio(nullptr);
  if (instancia == this) instancia = nullptr;
}

// ---------------------------------------------------------------- handed over

void TforResEspacio::Mostrar() { arearesultados::Muestra(this); }

int TforResEspacio::IzquierdaRejilla(const std::string& nombre) {
  QTableWidget* t = rejilla(nombre);
  return t ? t->x() : 0;
}

// Returns the first vertical axis, or null when there is no chart, no such axis, or one that is
// not a value axis. Callers have to test the result.
QValueAxis* TforResEspacio::ejeVertical(QChartView* g) const {
  if (!g) return nullptr;
  const QList<QAbstractAxis*> ejes = g->chart()->axes(Qt::Vertical);
  return ejes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(ejes.front());
}

// Sets a fixed range. The negated comparison catches equal and reversed limits and also a maximum
// that is not a number: 0 and 0 become 0 to 1, and 5 and 2 become 5 to 6.
void TforResEspacio::PonEjeVertical(const std::string& nombre, double minimo, double maximo) {
  QValueAxis* eje = ejeVertical(grafico(nombre));
  if (!eje) return;
  // An axis without extent (no results yet) still needs one to draw.
  if (!(maximo > minimo)) maximo = minimo + 1.0;
  eje->setRange(minimo, maximo);
}

void TforResEspacio::PonEjeAutomatico(const std::string& nombre) { controlesresultados::EjeAutomatico(grafico(nombre)); }

void TforResEspacio::Repinta(const std::string& nombre) {
  if (QChartView* g = grafico(nombre)) g->viewport()->update();
}

void TforResEspacio::PonMesMaximo(const std::string& miembro, int m) {
  if (miembro == "mesMaximoRefTV") mesMaximoRefTV = m;
  else if (miembro == "mesMaximoCalTV") mesMaximoCalTV = m;
  else if (miembro == "mesMaximoRefTC") mesMaximoRefTC = m;
  else if (miembro == "mesMaximoCalTC") mesMaximoCalTC = m;
}

// The window keeps the pointer but does not delete it, so the result must remain alive while it is
// current: rgUnidadesClick reads its area. esAgrupacion decides which of the two current pointers
// is used there.
void TforResEspacio::PonResultadoActual(ResEspacio* r) {
  resultadoActual = r;
  etiqueta = r;
  esAgrupacion = false;
}

// The single result stays stored, but rgUnidadesClick ignores it while esAgrupacion is true.
void TforResEspacio::PonAgrupacionActual(UnionResEspacio* g) {
  agrupacionActual = g;
  esAgrupacion = true;
}

void TforResEspacio::PonRellenosAgrupacion(RellenoAgrupacion tv, RellenoAgrupacion tc) {
  rellenaAgrupacionTV = std::move(tv);
  rellenaAgrupacionTC = std::move(tc);
}

void TforResEspacio::PonTitulo(const std::string& titulo) { setWindowTitle(q(titulo)); }

void TforResEspacio::PonNombreResultado(const std::string& nombre) { nombreResultadoActual = q(nombre); }

// Looks for an edit of that name first and a label second, among all descendants. A name that
// matches neither is ignored.
void TforResEspacio::PonTexto(const std::string& control, const std::string& texto) {
  const QString nombre = q(control);
  if (auto* e = findChild<QLineEdit*>(nombre))
    e->setText(q(texto));
  else if (auto* l = findChild<QLabel*>(nombre))
    l->setText(q(texto));
}

// Object names are the only link between the results code and the controls. After a rename this
// returns null and the callers quietly skip their work.
QTableWidget* TforResEspacio::rejilla(const std::string& nombre) const { return findChild<QTableWidget*>(q(nombre)); }

QChartView* TforResEspacio::grafico(const std::string& nombre) const { return findChild<QChartView*>(q(nombre)); }

void TforResEspacio::LimpiaRejilla(const std::string& nombre) {
  // Deletes the cells' items but keeps rows, columns and sizes; PonCelda then makes new items as
  // needed.
  if (QTableWidget* t = rejilla(nombre)) t->clearContents();
}

// Column comes before row here, the reverse of Qt's own order. Positions outside the table are
// ignored.
void TforResEspacio::PonCelda(const std::string& nombre, int columna, int fila, const std::string& texto) {
  QTableWidget* t = rejilla(nombre);
  if (!t || columna < 0 || fila < 0 || columna >= t->columnCount() || fila >= t->rowCount()) return;
  QTableWidgetItem* item = t->item(fila, columna);
  if (!item) {
    item = new QTableWidgetItem;
    // Alignment is set once, when the item is made: titles in column 0 to the left, figures to the
    // right. Later calls change only the text.
    item->setTextAlignment(int((columna == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
    t->setItem(fila, columna, item);
  }
  item->setText(q(texto));
}

// Carries no vertical position, and PonGeometriaRejilla accordingly leaves the table's y as it is.
// For an unknown name the structure comes back as constructed.
GeometriaRejillaEspacio TforResEspacio::DameGeometriaRejilla(const std::string& nombre) const {
  GeometriaRejillaEspacio g;
  if (QTableWidget* t = rejilla(nombre)) {
    g.izquierda = t->x();
    g.ancho = t->width();
    g.alto = t->height();
    g.filas = t->rowCount();
    g.anchoColumna0 = t->columnWidth(0);
  }
  return g;
}

void TforResEspacio::PonGeometriaRejilla(const std::string& nombre, const GeometriaRejillaEspacio& g) {
  QTableWidget* t = rejilla(nombre);
  if (!t) return;
  // Rows get the height of 25 again only when their number changes, so single heights set
  // elsewhere, such as the 24 of two rows in sgConceptos, survive a call with the same number.
  if (t->rowCount() != g.filas) {
    t->setRowCount(g.filas);
    for (int r = 0; r < g.filas; ++r) t->setRowHeight(r, 25);
  }
  t->setColumnWidth(0, g.anchoColumna0);
  t->setGeometry(g.izquierda, t->y(), g.ancho, g.alto);
}

void TforResEspacio::VaciaConceptos() {
  for (std::size_t i = 0; i < seriesConceptos.size(); ++i)
    if (conceptoEnGrafico_[i]) {
      // take releases the set without deleting it, which keeps the pointer in seriesConceptos
      // usable for the next result. Qt's remove would delete it.
      barrasConceptos_->take(seriesConceptos[i]);
      conceptoEnGrafico_[i] = false;
    }
  QSignalBlocker bloqueo(CheckConceptos);
  CheckConceptos->clear();
}

// Call it with 0, 1, 2 and so on, after VaciaConceptos: the list entry goes to the end, while
// CheckConceptosClick pairs row i with set i. A skipped or repeated index would make a tick act on
// another concept. Indexes outside 0 to 7 are ignored.
void TforResEspacio::PonConcepto(int i, const SerieResultados& barras) {
  if (i < 0 || i >= 8) return;
  const std::size_t k = static_cast<std::size_t>(i);
  {
    // Setting flags and check state emits itemChanged, which would run CheckConceptosClick and put
    // the set in the chart before its new values are in.
    QSignalBlocker bloqueo(CheckConceptos);
    auto* item = new QListWidgetItem(q(barras.titulo), CheckConceptos);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  QBarSet* s = seriesConceptos[k];
  // The set is reused from one result to the next. Old values left in it would keep the six
  // positions and push the new ones beyond them.
  if (s->count() > 0) s->remove(0, s->count());
  s->setLabel(q(barras.titulo));
  s->setColor(color(barras.color));
  for (const PuntoSerie& p : barras.puntos) s->append(p.valor);
  if (!conceptoEnGrafico_[k]) {
    barrasConceptos_->append(s);
    conceptoEnGrafico_[k] = true;
  }
  // The value axis follows the bars shown.
  double minimo = 0.0, maximo = 0.0;
  // Both limits start at 0, so the zero line is always in range: bars from -12.5 to 30 give that
  // range, bars that are all negative give an axis ending at 0, and bars that are all zero give 0
  // to 1.
  for (QBarSet* b : barrasConceptos_->barSets())
    for (int j = 0; j < b->count(); ++j) minimo = std::min(minimo, b->at(j)), maximo = std::max(maximo, b->at(j));
  if (QValueAxis* eje = ejeVertical(chartGrafico)) eje->setRange(minimo, maximo > minimo ? maximo : minimo + 1.0);
}

// removeAllSeries also deletes the series, so the two current monthly pointers become valid again
// only when PonSeriesMensuales has run. Treat the two calls as a pair.
void TforResEspacio::QuitaSeriesMensuales() {
  ChartCal->chart()->removeAllSeries();
  ChartRef->chart()->removeAllSeries();
}

// Adds new series without removing earlier ones, so QuitaSeriesMensuales comes first;
// rgUnidadesClick converts only the first series of each chart.
void TforResEspacio::PonSeriesMensuales(const SerieResultados& cal, const SerieResultados& ref) {
  auto crea = [this](const SerieResultados& s, QChartView* g, bool refrigeracion) {
    auto* serie = new QBarSeries;
    auto* conjunto = new QBarSet(q(s.titulo));
    conjunto->setColor(color(s.color));
    conjunto->setBorderColor(Qt::black);
    QStringList etiquetas;
    for (const PuntoSerie& p : s.puntos) {
      conjunto->append(p.valor);
      // Labels are collected in step with the values, so bar i stands over category i.
      etiquetas << q(p.etiqueta);
    }
    serie->append(conjunto);
    serie->setLabelsVisible(s.marcasVisibles);
    QChart* c = g->chart();
    // The series has to be in the chart before it can be attached to the axes, and its legend
    // markers exist only from then on.
    c->addSeries(serie);
    for (QAbstractAxis* eje : c->axes()) {
      if (auto* meses = qobject_cast<QBarCategoryAxis*>(eje)) meses->setCategories(etiquetas);
      serie->attachAxis(eje);
    }
    for (QLegendMarker* m : c->legend()->markers(serie)) m->setVisible(s.enLeyenda);
    // Captures which chart it is and not the series, so the click handlers use whichever series is
    // current.
    connect(serie, &QBarSeries::clicked, this, [this, refrigeracion](int i, QBarSet*) {
      if (refrigeracion)
        ChartRefClickSeries(i);
      else
        ChartCalClickSeries(i);
    });
    return serie;
  };
  serieMensualCalActual = crea(cal, ChartCal, false);
  serieMensualRefActual = crea(ref, ChartRef, true);
}

// -1 means there is no group of that name.
int TforResEspacio::DameIndice(const std::string& nombre) const {
  const GrupoRadio* g = findChild<GrupoRadio*>(q(nombre));
  return g ? g->ItemIndex() : -1;
}

void TforResEspacio::PonIndice(const std::string& nombre, int indice) {
  if (GrupoRadio* g = findChild<GrupoRadio*>(q(nombre))) g->PonItemIndex(indice);
}

bool TforResEspacio::Marcado(const std::string& nombre) const {
  const QCheckBox* c = findChild<QCheckBox*>(q(nombre));
  return c && c->isChecked();
}

// Lets the results code run a maximum box's handler by name, as if it had been clicked. Other
// names do nothing.
void TforResEspacio::PulsaMaximo(const std::string& nombre) {
  if (nombre == "cbMaximoRef") cbMaximoRefClick();
  else if (nombre == "cbMaximoCal") cbMaximoCalClick();
  else if (nombre == "cbMaximoRefC") cbMaximoRefCClick();
  else if (nombre == "cbMaximoCalC") cbMaximoCalCClick();
}

void TforResEspacio::PonPaginasPunta(bool visibles) {
  PageControl1->setTabVisible(PageControl1->indexOf(tsPuntaVar), visibles);
  PageControl1->setTabVisible(PageControl1->indexOf(tsPuntaCte), visibles);
}

// ---------------------------------------------------------------- the demand pages

void TforResEspacio::FormActivate() { setWindowState(windowState() | Qt::WindowMaximized); }

void TforResEspacio::FormClose() {}

void TforResEspacio::closeEvent(QCloseEvent* evento) {
  // The window stays for the whole run; a close request leaves it in place.
  FormClose();
  evento->ignore();
}

// Shows one bar's value with two decimals. The text is also left as the chart's tool tip, so it
// reappears on hovering until a press on the background or a move over the page clears it. An
// index beyond the bars is ignored.
void TforResEspacio::pistaBarra(QChartView* g, QBarSeries* serie, int indice) {
  if (!serie || serie->barSets().isEmpty()) return;
  QBarSet* conjunto = serie->barSets().front();
  if (indice < 0 || indice >= conjunto->count()) return;
  const QString texto = q(ConfiguracionRegional::RealATextoFijo(conjunto->at(indice), 2));
  g->setToolTip(texto);
  if (g->isVisible()) QToolTip::showText(QCursor::pos(), texto, g);
}

void TforResEspacio::ChartRefClickSeries(int indice) { pistaBarra(ChartRef, serieMensualRefActual, indice); }

void TforResEspacio::ChartCalClickSeries(int indice) { pistaBarra(ChartCal, serieMensualCalActual, indice); }

// Takes the set directly, unlike pistaBarra, because this chart holds up to eight sets and the
// first need not be the one clicked.
void TforResEspacio::chartGraficoClickSeries(QBarSet* serie, int indice) {
  if (!serie || indice < 0 || indice >= serie->count()) return;
  const QString texto = q(ConfiguracionRegional::RealATextoFijo(serie->at(indice), 2));
  chartGrafico->setToolTip(texto);
  if (chartGrafico->isVisible()) QToolTip::showText(QCursor::pos(), texto, chartGrafico);
}

void TforResEspacio::ChartRefClickBackground() { TabSheet3MouseMove(); }

void TforResEspacio::ChartCalClickBackground() { TabSheet3MouseMove(); }

void TforResEspacio::chartGraficoClickBackground() { TabSheet1MouseMove(); }

void TforResEspacio::TabSheet3MouseMove() {
  ChartRef->setToolTip(QString());
  ChartCal->setToolTip(QString());
}

void TforResEspacio::TabSheet1MouseMove() { chartGrafico->setToolTip(QString()); }

// Brings the chart into line with the ticks. The flag makes a repeated call harmless, since a set
// is neither added nor taken twice. A row missing from the list counts as unticked, and the value
// axis keeps the range PonConcepto gave it.
void TforResEspacio::CheckConceptosClick() {
  for (std::size_t i = 0; i < seriesConceptos.size(); ++i) {
    QListWidgetItem* item = CheckConceptos->item(static_cast<int>(i));
    const bool marcado = item && item->checkState() == Qt::Checked;
    if (marcado && !conceptoEnGrafico_[i]) {
      barrasConceptos_->append(seriesConceptos[i]);
      conceptoEnGrafico_[i] = true;
    } else if (!marcado && conceptoEnGrafico_[i]) {
      barrasConceptos_->take(seriesConceptos[i]);
      conceptoEnGrafico_[i] = false;
    }
  }
}

// Converts the bars in place, so the stored unit and the values must change together. With an area
// of 80, a bar of 5 kWh/m² becomes 400 kWh, and switching back multiplies by 1/80 and gives 5
// again, within rounding.
void TforResEspacio::rgUnidadesClick() {
  const int elegido = rgUnidades->ItemIndex();
  // Choosing the unit already in force must not multiply the values a second time.
  if (elegido == unidadesMensuales) return;
  const float area = esAgrupacion ? (agrupacionActual ? agrupacionActual->superficie : 0.0f)
                                  : (resultadoActual ? resultadoActual->superficie : 0.0f);
  // Without an area the values cannot be converted: the charts and units stay as they are.
  if (!(area > 0.0f) || !std::isfinite(area)) {
    // Puts the radio button back on the unit the bars are really in. Should this call the handler
    // again, it stops at the first test, because the indexes now agree.
    rgUnidades->PonItemIndex(unidadesMensuales);
    return;
  }
  float factor;
  if (unidadesMensuales == 0) {
    factor = area;
    unidadesMensuales = 1;
    Label4->setText("Demanda Mensual (KWh)");
  } else {
    factor = 1.0f / area;
    unidadesMensuales = 0;
    Label4->setText(QString::fromUtf8("Demanda Mensual (KWh/m²)"));
  }
  for (QChartView* g : {ChartRef, ChartCal}) {
    const QList<QAbstractSeries*> series = g->chart()->series();
    if (!series.isEmpty())
      if (auto* barras = qobject_cast<QBarSeries*>(series.front()); barras && !barras->barSets().isEmpty()) {
        QBarSet* conjunto = barras->barSets().front();
        // Stops at twelve months or at the end of a shorter set.
        for (int i = 0; i < 12 && i < conjunto->count(); ++i) conjunto->replace(i, conjunto->at(i) * factor);
      }
  }
  for (QChartView* g : {ChartRef, ChartCal}) {
    // Scaling the limits by the same factor keeps the drawn bars at the same height; only the
    // figures on the axis change.
    if (QValueAxis* eje = ejeVertical(g)) eje->setRange(eje->min() * factor, eje->max() * factor);
    g->viewport()->update();
  }
}

void TforResEspacio::ChartRefDblClick() {
  const QString texto = "D. Ref. " + nombreResultadoActual;
  TforVentanaVisualizarFotos* fotos = forVentanaVisualizarFotos();
  fotos->AnadeImagen(graficoimagen::Dibuja(ChartRef), texto);
  fotos->show();
  // The window may already be open behind this one, and show alone would not bring it forward.
  fotos->raise();
}

void TforResEspacio::ChartRefContextPopup(QChartView* g, const QPoint& posicion) { menuGraficos_->Abre(g, posicion); }

QFileDialog* TforResEspacio::sdFoto() { return menuGraficos_->Dialogo(); }

QChartView* TforResEspacio::graficoSeleccionado() const { return menuGraficos_->Seleccionado(); }

void TforResEspacio::GuardarImagen1Click() { menuGraficos_->Guarda(); }

// Supplies the chart menu with a caption: a prefix for the chart followed by the current result's
// name, such as "D. Cal. " and the name for ChartCal. A chart not in this list gets an empty
// caption without the name.
QString TforResEspacio::leyenda(QChartView* g) const {
  QString prefijo;
  if (g == chartGrafico) prefijo = "Desglose ";
  else if (g == ChartTemp1) prefijo = "Temperaturas ";
  else if (g == HorarioC1Ver) prefijo = "C. Ref. Ext. ";
  else if (g == HorarioC1Inv) prefijo = "C. Cal. Ext. ";
  else if (g == ChartCal) prefijo = "D. Cal. ";
  else if (g == ChartRef) prefijo = "D. Ref. ";
  else if (g == ChartTemp1C) prefijo = "Temperaturas T=cte ";
  else if (g == HorarioC1VerC) prefijo = "C. Ref. Ext. T=cte ";
  else if (g == HorarioC1InvC) prefijo = "C. Cal. Ext. T=cte ";
  else return QString();
  return prefijo + nombreResultadoActual;
}

void TforResEspacio::FormVisualizacion3DAadiraListadeImgenes1Click() { menuGraficos_->AnadeALista(); }

void TforResEspacio::VisualizarenVentana1Click() { menuGraficos_->MuestraEnVentana(); }

bool TforResEspacio::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (tipo == QEvent::MouseMove) {
    // A move that reaches the page itself means the pointer is outside the charts, so their hints
    // no longer apply.
    if (objeto == TabSheet3) TabSheet3MouseMove();
    if (objeto == TabSheet7) TabSheet1MouseMove();
  }
  // The type is tested first, as the cast to a mouse event holds only for mouse events.
  if (tipo == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
    // A press empties the hints; a press on a bar then sets its own.
    if (objeto == ChartRef->viewport()) ChartRefClickBackground();
    if (objeto == ChartCal->viewport()) ChartCalClickBackground();
    if (objeto == chartGrafico->viewport()) chartGraficoClickBackground();
    // Height within the viewport, which the handlers of the hourly and temperature charts receive
    // along with the chart that was pressed.
    const int y = static_cast<QMouseEvent*>(evento)->pos().y();
    for (QChartView* g : {HorarioC1Inv, HorarioC1InvC})
      if (objeto == g->viewport()) HorarioC1InvMouseDown(g, y);
    for (QChartView* g : {HorarioC1Ver, HorarioC1VerC})
      if (objeto == g->viewport()) HorarioC1VerMouseDown(g, y);
    for (QChartView* g : {ChartTemp1, ChartTemp1C})
      if (objeto == g->viewport()) ChartTemp1MouseDown(g, y);
  }
  if (tipo == QEvent::MouseButtonDblClick && objeto == ChartRef->viewport()) ChartRefDblClick();
  // The event is passed on and not swallowed; otherwise a chart would not get the press and its
  // bars could not report a click.
  return QWidget::eventFilter(objeto, evento);
}

// Builds the window on first use and registers it with ventanasresultados. It is created without
// an owner, so no parent widget deletes it and LiberaForResEspacio has to.
TforResEspacio* forResEspacio() {
  if (!instancia) {
    instancia = new TforResEspacio;
    ventanasresultados::PonForResEspacio(instancia);
  }
  return instancia;
}

// The destructor resets instancia and the registered pointer, so a second call deletes null, which
// does nothing, and forResEspacio can build the window anew.
void LiberaForResEspacio() { delete instancia; }

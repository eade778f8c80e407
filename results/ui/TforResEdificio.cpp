/*
 * Builds the building results window in code and fills it through the VentanaResEdificio
 * interface. The constructor makes the pages, the charts and their menu; afterwards the results
 * push texts, monthly series, axis ranges and table cells in through the Pon methods. Table layout
 * goes out through DameRejilla and comes back through PonRejilla. Clicks on bars end in pista,
 * which shows the bar's value as a tooltip, and the chart menu's actions pass through the window's
 * handlers to menuGraficos_. A file-level pointer holds the single instance that forResEdificio
 * creates and the destructor clears.
 */
#include "results/ui/TforResEdificio.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QGraphicsLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include "results/ui/AreaResultados.h"
#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "platform/Mensajes.h"
#include "results/SerieResultados.h"
#include "results/ui/ControlesResultados.h"
#include "results/ui/GraficoImagen.h"
#include "results/ui/MenuGraficos.h"
#include "results/ui/NombresEnteros.h"
#include "results/ui/TforVentanaImagen.h"
#include "results/ui/TforVentanaVisualizarFotos.h"

using namespace QtCharts;

namespace {

// Takes 0xRRGGBB and forces the alpha byte to opaque: 0x00FF00 becomes 0xFF00FF00, solid green.
QColor color(std::uint32_t rgb) { return QColor(QRgb(0xFF000000u | rgb)); }

// Even rows light green, odd ones the grid's colour; the selection in the highlight
// colours; names left-aligned, numbers right-aligned, one line, vertically centred.
class DibujoEspacios : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Colours and font come from the grid itself when the option carries it, so odd rows take the
  // Base colour that creaPaginaEspacios puts in the grid's palette. The option's own values serve
  // only when there is no widget.
  void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    const QWidget* rejilla = opcion.widget;
    const QPalette paleta = rejilla ? rejilla->palette() : opcion.palette;
    p->save();
    p->setFont(rejilla ? rejilla->font() : opcion.font);
    QColor fondo, texto;
    if (opcion.state & QStyle::State_Selected) {
      fondo = paleta.color(QPalette::Highlight);
      texto = paleta.color(QPalette::HighlightedText);
    } else {
      fondo = indice.row() % 2 == 1 ? paleta.color(QPalette::Base) : QColor(0xE0, 0xFF, 0xE0);
      texto = paleta.color(QPalette::Text);
    }
    p->fillRect(opcion.rect, fondo);
    p->setPen(texto);
    const Qt::Alignment a = (indice.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    // A name with too little room keeps both its ends: "Despacho Norte 1" and "... 2" stay apart.
    const QString t = p->fontMetrics().elidedText(indice.data().toString(), Qt::ElideMiddle, opcion.rect.width());
    p->drawText(opcion.rect, int(a | Qt::TextSingleLine), t);
    p->restore();
  }
};

// Returns a chart that has its axes but no series. The value axis and the category axis go back
// through eje and meses, because PonSeriesMensuales must attach every new series to them and
// PonEjesMensuales sets the range. The chart owns both axes.
QChartView* creaGrafico(QWidget* padre, const char* nombre, const char* tituloEje, QValueAxis*& eje,
                        QBarCategoryAxis*& meses) {
  auto* grafico = new QChartView(padre);
  grafico->setObjectName(nombre);
  QChart* c = grafico->chart();
  c->legend()->hide();
  c->setTitle(QString());
  c->setAnimationOptions(QChart::NoAnimation);
  c->setBackgroundBrush(QColor(0xC0, 0xC0, 0xC0));  // silver
  c->setPlotAreaBackgroundBrush(Qt::white);
  c->setPlotAreaBackgroundVisible(true);
  // A chart 129 pixels high keeps its room for the bars.
  c->setMargins(QMargins(2, 2, 2, 2));
  c->layout()->setContentsMargins(0, 0, 0, 0);
  c->setBackgroundRoundness(0);
  QFont pequena;
  pequena.setPointSize(7);
  eje = new QValueAxis(c);
  eje->setTitleText(QString::fromUtf8(tituloEje));
  eje->setTitleFont(pequena);
  eje->setLabelsFont(pequena);
  eje->setLabelFormat("%.0f");
  meses = new QBarCategoryAxis(c);
  meses->setLabelsFont(pequena);
  c->addAxis(eje, Qt::AlignLeft);
  c->addAxis(meses, Qt::AlignBottom);
  grafico->resize(545, 129);
  grafico->setContextMenuPolicy(Qt::CustomContextMenu);
  grafico->viewport()->setMouseTracking(true);
  return grafico;
}

QLabel* etiquetaFija(QWidget* padre, const char* texto, int x, int y, int ancho, bool negrita = false) {
  return controlesresultados::Rotulo(padre, QString::fromUtf8(texto), x, y, ancho, negrita);
}

// The label is made at y 0; creaPaginaEspacios moves it under the table, and PonRejilla moves it
// again when the table changes height. The object name is what PonTexto looks it up by.
QLabel* total(QWidget* padre, const char* nombre, int x, int ancho) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  l->setAlignment(Qt::AlignCenter);
  l->setAutoFillBackground(true);
  l->setBackgroundRole(QPalette::ToolTipBase);
  l->setGeometry(x, 0, ancho, 17);
  return l;
}

// Set by forResEdificio and reset by the destructor, so it never outlives the window it points to.
TforResEdificio* instancia = nullptr;

}  // namespace

// The order of the steps matters: the pages must exist before they are filled, and
// creaMenuGraficos comes last because it hands over the chart pointers that creaPaginaGlobal
// creates.
TforResEdificio::TforResEdificio(QWidget* propietario) : QWidget(propietario) {
  setObjectName("forResEdificio");
  setWindowTitle("Resultados Edificio");
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  setFont(QFont("MS Sans Serif", 8));
  resize(790, 536);
  creaPaginaPunta();

  pcPrincipal = new QTabWidget(this);
  pcPrincipal->setGeometry(0, 0, 790, 536);
  tsDemanda = new QWidget;
  tsDemanda->setObjectName("tsDemanda");
  pcPrincipal->addTab(tsDemanda, "Demanda");
  pcEdificio = new QTabWidget(tsDemanda);
  pcEdificio->setGeometry(0, 0, 782, 508);
  // Right-to-left layout places the first tab, Global, at the right end of the bar.
  pcEdificio->tabBar()->setLayoutDirection(Qt::RightToLeft);
  tsGlobal = new QWidget;
  tsGlobal->setObjectName("tsGlobal");
  tsZonas = new QWidget;
  tsZonas->setObjectName("tsZonas");
  pcEdificio->addTab(tsGlobal, "Global  ");
  pcEdificio->addTab(tsZonas, "Nivel de espacios ");

  creaPaginaGlobal();
  creaPaginaEspacios();
  creaMenuGraficos();
}

// "Global  ": annual demand and the two monthly charts.
void TforResEdificio::creaPaginaGlobal() {
  etiquetaFija(tsGlobal, "Demanda anual ", 16, 8, 200, true);
  auto* regla1 = new QFrame(tsGlobal);
  regla1->setFrameShape(QFrame::HLine);
  regla1->setGeometry(16, 26, 740, 2);
  etiquetaFija(tsGlobal, "Calefacción", 40, 40, 90);
  etiquetaFija(tsGlobal, "Refrigeración", 40, 66, 90);
  edCalObj = new QLineEdit(tsGlobal);
  edCalObj->setObjectName("edCalObj");
  edCalRef = new QLineEdit(tsGlobal);
  edCalRef->setObjectName("edCalRef");
  // The edits are disabled because they only show results; the white disabled Base keeps them from
  // looking greyed out.
  for (QLineEdit* e : {edCalObj, edCalRef}) {
    e->setEnabled(false);
    QPalette p = e->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    e->setPalette(p);
  }
  edCalObj->setGeometry(140, 38, 90, 21);
  edCalRef->setGeometry(140, 64, 90, 21);
  etiquetaFija(tsGlobal, "(kWh/m² Edificio)", 240, 40, 120);
  etiquetaFija(tsGlobal, "(kWh/m² Edificio)", 240, 66, 120);
  etiquetaFija(tsGlobal, "Demanda mensual", 16, 98, 200, true);
  auto* regla2 = new QFrame(tsGlobal);
  regla2->setFrameShape(QFrame::HLine);
  regla2->setGeometry(16, 116, 740, 2);
  chartGraficoCal = creaGrafico(tsGlobal, "chartGraficoCal", "Calefacción", ejeCal_, mesesCal_);
  chartGraficoCal->move(40, 124);
  chartGrafico = creaGrafico(tsGlobal, "chartGrafico", "Refrigeración", ejeRef_, mesesRef_);
  chartGrafico->move(40, 258);
  // With tracking on, the page receives moves with no button held, so eventFilter can clear the
  // charts' tooltips once the pointer is back over the page. The filter goes in after both charts
  // exist, since it dereferences them.
  tsGlobal->setMouseTracking(true);
  tsGlobal->installEventFilter(this);
}

// "Nivel de espacios ": the table of the spaces and its totals.
void TforResEdificio::creaPaginaEspacios() {
  // The visible headings are plain labels above the table, whose own header is hidden. Labels and
  // columns share the widths in anchos, so heading and column line up: they start at x 208 and the
  // seven widths add up to 516.
  const char* cabeceras[7] = {"Espacios", "m²", "Nº espacios iguales", "Calefacción", "", "Refrigeración", ""};
  const int anchos[7] = {92, 74, 70, 70, 70, 70, 70};
  int x = 208;
  for (int c = 0; c < 7; ++c) {
    auto* l = new QLabel(QString::fromUtf8(cabeceras[c]), tsZonas);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setGeometry(x, 22, anchos[c], 26);
    x += anchos[c];
  }
  etiquetaFija(tsZonas, "(kWh/m² Espacio)", 208 + 92 + 74 + 70 + 40, 4, 200);
  sgEspacios = new QTableWidget(0, 7, tsZonas);
  sgEspacios->setObjectName("sgEspacios");
  sgEspacios->horizontalHeader()->hide();
  sgEspacios->verticalHeader()->hide();
  sgEspacios->verticalHeader()->setDefaultSectionSize(25);
  // A minimum of one pixel lets PonRejilla set rows and columns narrower than the style would
  // otherwise allow.
  sgEspacios->verticalHeader()->setMinimumSectionSize(1);
  sgEspacios->horizontalHeader()->setMinimumSectionSize(1);
  sgEspacios->horizontalHeader()->setSectionsMovable(true);
  sgEspacios->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgEspacios->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgEspacios->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgEspacios->setItemDelegate(new DibujoEspacios(sgEspacios));
  nombresenteros::Columna(sgEspacios, 0);
  {
    // DibujoEspacios reads Base from this palette for odd rows, so this change gives them the
    // tooltip background colour.
    QPalette p = sgEspacios->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    sgEspacios->setPalette(p);
  }
  int suma = 0;
  for (int c = 0; c < 7; ++c) {
    sgEspacios->setColumnWidth(c, anchos[c]);
    suma += anchos[c];
  }
  // Ten pixels more than the columns need: 516 + 10 = 526.
  sgEspacios->setGeometry(208, 48, suma + 10, 200);
  stTotal = etiquetaFija(tsZonas, "Total:", 150, 0, 50);
  stTotal->setObjectName("stTotal");
  stM2 = total(tsZonas, "stM2", 208 + 92, 74);
  stCalefaccion = total(tsZonas, "stCalefaccion", 208 + 92 + 74 + 70, 70);
  stValCalefaccion = total(tsZonas, "stValCalefaccion", 208 + 92 + 74 + 140, 70);
  stRefrigeracion = total(tsZonas, "stRefrigeracion", 208 + 92 + 74 + 210, 70);
  stValRefrigeracion = total(tsZonas, "stValRefrigeracion", 208 + 92 + 74 + 280, 70);
  stUnidades = etiquetaFija(tsZonas, "kWh/m² Edificio)", 208 + 92 + 74 + 70, 0, 200);
  stUnidades->setObjectName("stUnidades");
  // The table ends at 48 + 200 = 248, so the totals sit two pixels below it. They are 17 high,
  // which puts the units line at 250 + 17 + 2 = 269.
  for (QLabel* l : {stTotal, stM2, stCalefaccion, stValCalefaccion, stRefrigeracion, stValRefrigeracion})
    l->move(l->x(), 250);
  stUnidades->move(stUnidades->x(), 269);
}

// The charts' menu.
void TforResEdificio::creaMenuGraficos() {
  menuGraficos_ = std::make_unique<MenuGraficos>(
      this, [this](QChartView* g) { return leyenda(g); },
      MenuGraficos::Acciones{[this] { GuardarImagen1Click(); }, [this] { AadiraListadeImgenes1Click(); },
                             [this] { forVentanaVisualizarFotosVisualizarenVentana2Click(); }});
  PopupMenu1 = menuGraficos_->Menu();
  menuGraficos_->Conecta({chartGraficoCal, chartGrafico},
                         [this](QChartView* g, const QPoint& p) { chartGraficoContextPopup(g, p); });
}

// Clears the shared pointer only if it refers to this window, so destroying another instance
// leaves it alone. The next forResEdificio call then builds a new window instead of returning a
// dangling pointer.
TforResEdificio::~TforResEdificio() {
  if (instancia == this) instancia = nullptr;
}

void TforResEdificio::PonTitulo(const std::string& titulo) { setWindowTitle(QString::fromStdString(titulo)); }

// Finds the control by its object name anywhere in the window, trying line edits before labels. An
// unknown name is ignored without notice, so renaming a control with setObjectName silently cuts
// it off from the results.
void TforResEdificio::PonTexto(const std::string& control, const std::string& texto) {
  const QString nombre = QString::fromStdString(control);
  const QString t = QString::fromStdString(texto);
  if (auto* e = findChild<QLineEdit*>(nombre))
    e->setText(t);
  else if (auto* l = findChild<QLabel*>(nombre))
    l->setText(t);
}

// Replaces the series of both charts. removeAllSeries deletes the old ones, which leaves
// serieMensualCalEdificio and serieMensualRefEdificio dangling until they are reassigned below,
// and drops their click connections, which is why the connections are made anew each time. Both
// arguments are dereferenced, so neither may be null.
void TforResEdificio::PonSeriesMensuales(const SerieResultados* cal, const SerieResultados* ref) {
  chartGrafico->chart()->removeAllSeries();
  chartGraficoCal->chart()->removeAllSeries();
  auto crea = [](const SerieResultados* s, QChartView* grafico, QValueAxis* eje, QBarCategoryAxis* meses) {
    auto* serie = new QBarSeries;
    auto* conjunto = new QBarSet(QString::fromStdString(s->titulo));
    conjunto->setColor(color(s->color));
    conjunto->setBorderColor(Qt::black);
    QStringList etiquetas;
    // One bar and one category per point keeps positions aligned: the index a click reports is the
    // same index pista reads from the bar set.
    for (const PuntoSerie& p : s->puntos) {
      conjunto->append(p.valor);
      etiquetas << QString::fromStdString(p.etiqueta);
    }
    serie->append(conjunto);
    serie->setLabelsVisible(s->marcasVisibles);
    meses->setCategories(etiquetas);
    // The series must belong to the chart before it is attached, because attachAxis only works
    // when series and axis are in the same chart.
    grafico->chart()->addSeries(serie);
    serie->attachAxis(meses);
    serie->attachAxis(eje);
    return serie;
  };
  serieMensualCalEdificio = crea(cal, chartGraficoCal, ejeCal_, mesesCal_);
  serieMensualRefEdificio = crea(ref, chartGrafico, ejeRef_, mesesRef_);
  connect(serieMensualCalEdificio, &QBarSeries::clicked, this,
          [this](int i, QBarSet*) { chartGraficoCalClickSeries(i); });
  connect(serieMensualRefEdificio, &QBarSeries::clicked, this, [this](int i, QBarSet*) { chartGraficoClickSeries(i); });
}

void TforResEdificio::PonEjesMensuales(double minCal, double maxCal, double minRef, double maxRef) {
  ejeCal_->setRange(minCal, maxCal);
  ejeRef_->setRange(minRef, maxRef);
  chartGraficoCal->update();
  chartGrafico->update();
}

// A snapshot of the table's layout for the caller to adjust and hand back to PonRejilla. The top
// of stCalefaccion stands for the whole totals row, as those labels are moved together. The page
// width and the height of the totals are information only; PonRejilla does not apply them.
GeometriaRejilla TforResEdificio::DameRejilla() const {
  GeometriaRejilla g;
  g.filas = sgEspacios->rowCount();
  g.izquierda = sgEspacios->x();
  g.arriba = sgEspacios->y();
  g.ancho = sgEspacios->width();
  g.alto = sgEspacios->height();
  for (int c = 0; c < GeometriaRejilla::kColumnas; ++c) g.anchosColumnas[size_t(c)] = sgEspacios->columnWidth(c);
  // Reports the policy, not whether a bar is on the screen: PonRejilla sets the bar either always
  // on or always off, so the value survives the round trip.
  g.barraVertical = sgEspacios->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
  g.anchoPagina = tsZonas->width();
  g.arribaTotales = stCalefaccion->y();
  g.altoTotales = stCalefaccion->height();
  g.arribaUnidades = stUnidades->y();
  return g;
}

// Shrinking the row count deletes the items beyond it; growing it leaves the new cells without
// items until PonCelda creates them. Of the totals and the units line only the top changes; their
// x stays as built.
void TforResEdificio::PonRejilla(const GeometriaRejilla& g) {
  sgEspacios->setRowCount(g.filas);
  for (int c = 0; c < GeometriaRejilla::kColumnas; ++c) sgEspacios->setColumnWidth(c, g.anchosColumnas[size_t(c)]);
  sgEspacios->setVerticalScrollBarPolicy(g.barraVertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  sgEspacios->setGeometry(g.izquierda, g.arriba, g.ancho, g.alto);
  for (QLabel* l : {stTotal, stM2, stCalefaccion, stValCalefaccion, stRefrigeracion, stValRefrigeracion})
    l->move(l->x(), g.arribaTotales);
  stUnidades->move(stUnidades->x(), g.arribaUnidades);
}

// Takes column before row, the reverse of the table's own calls. The item is created on the first
// write, is then owned by the table and is reused later. The row must already exist, so PonRejilla
// has to set the row count first.
void TforResEdificio::PonCelda(int columna, int fila, const std::string& texto) {
  QTableWidgetItem* item = sgEspacios->item(fila, columna);
  if (!item) {
    item = new QTableWidgetItem;
    sgEspacios->setItem(fila, columna, item);
  }
  item->setText(QString::fromStdString(texto));
}

// Measures with the table's font, the one DibujoEspacios paints with, so a column at least this
// wide shows the name without eliding it.
int TforResEdificio::AnchoNombre(const std::string& nombre) const {
  return sgEspacios->fontMetrics().horizontalAdvance(QString::fromStdString(nombre));
}

// Both saves run before the results are tested, so a failure of the first does not skip the
// second, and a single message covers either or both.
void TforResEdificio::GuardaGraficos() {
  Directorios* d = Directorios::DameInstancia();
  const bool ref = graficoimagen::Guarda(chartGrafico, QString::fromStdString(d->DameRutaTemporal("RefrigEdi.jpg")));
  const bool cal = graficoimagen::Guarda(chartGraficoCal, QString::fromStdString(d->DameRutaTemporal("CalEdi.jpg")));
  if (!ref || !cal)
    mensajes::muestra("No se pudieron guardar las imágenes de los gráficos en " + d->DameRutaTemporal(""),
                      "Resultados Edificio", mensajes::Icono::Error);
}

void TforResEdificio::Mostrar() { arearesultados::Muestra(this); }

void TforResEdificio::FormActivate() {
  setWindowState(windowState() | Qt::WindowMaximized);
  chartGraficoCal->update();
}

// Shows the value of one bar with two decimals. The text is stored as the chart's tooltip, where
// it stays until tsGlobalMouseMove empties it, and is also shown at once at the pointer if the
// chart is visible. A missing series, an empty one or an index outside the bars does nothing.
void TforResEdificio::pista(QChartView* grafico, QBarSeries* serie, int indice) {
  if (!serie || serie->barSets().isEmpty()) return;
  QBarSet* conjunto = serie->barSets().front();
  if (indice < 0 || indice >= conjunto->count()) return;
  const QString texto = QString::fromStdString(ConfiguracionRegional::RealATextoFijo(conjunto->at(indice), 2));
  grafico->setToolTip(texto);
  if (grafico->isVisible()) QToolTip::showText(QCursor::pos(), texto, grafico);
}

// chartGrafico is the cooling chart and chartGraficoCal the heating one; each must be paired with
// its own series, or the tooltip would show the other chart's value.
void TforResEdificio::chartGraficoClickSeries(int indice) { pista(chartGrafico, serieMensualRefEdificio, indice); }
void TforResEdificio::chartGraficoCalClickSeries(int indice) {
  pista(chartGraficoCal, serieMensualCalEdificio, indice);
}

void TforResEdificio::chartGraficoClickBackground() { tsGlobalMouseMove(); }

void TforResEdificio::tsGlobalMouseMove() {
  chartGrafico->setToolTip(QString());
  chartGraficoCal->setToolTip(QString());
}

// Only watches: the base class returns false, so each event still goes on to its target. That is
// how a press can first clear the old tooltip here and then reach the bar under the pointer.
bool TforResEdificio::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == tsGlobal && evento->type() == QEvent::MouseMove) tsGlobalMouseMove();
  // A press empties the hints; a press on a bar then sets its own.
  if (evento->type() == QEvent::MouseButtonPress &&
      (objeto == chartGrafico->viewport() || objeto == chartGraficoCal->viewport()))
    chartGraficoClickBackground();
  return QWidget::eventFilter(objeto, evento);
}

void TforResEdificio::chartGraficoContextPopup(QChartView* grafico, const QPoint& posicion) {
  menuGraficos_->Abre(grafico, posicion);
}

QFileDialog* TforResEdificio::sdFoto() { return menuGraficos_->Dialogo(); }

void TforResEdificio::GuardarImagen1Click() { menuGraficos_->Guarda(); }

// Supplies the menu with a caption for the chart it was opened on, identified by comparing
// pointers; a chart that is neither of the two gets an empty string.
QString TforResEdificio::leyenda(QChartView* grafico) const {
  if (grafico == chartGraficoCal) return "Demanda Anual Cal.";
  if (grafico == chartGrafico) return "Demanda Anual Ref.";
  return QString();
}

void TforResEdificio::AadiraListadeImgenes1Click() { menuGraficos_->AnadeALista(); }

void TforResEdificio::forVentanaVisualizarFotosVisualizarenVentana2Click() { menuGraficos_->MuestraEnVentana(); }

// The window has no parent to delete it, so it lives until LiberaForResEdificio. PonVentana
// registers it at creation, so the results reach it through the interface.
TforResEdificio* forResEdificio() {
  if (!instancia) {
    instancia = new TforResEdificio;
    VentanaResEdificio::PonVentana(instancia);
  }
  return instancia;
}

// Deleting a null pointer does nothing, so this may be called when no window was made, or twice;
// the destructor resets instancia.
void LiberaForResEdificio() { delete instancia; }

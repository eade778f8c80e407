/*
 * Shows a window's hourly results on three charts: six stages for summer, the same six for winter,
 * and four temperature curves. MuestraSeries replaces the curves, and the check boxes then take a
 * stage off both hourly charts or put it back. A chart owns the series it holds and the form owns
 * those taken off, so seriesVentanaActual and enGrafico_ must change together. Mouse events from
 * the charts and tab pages pass through eventFilter, which shows or clears a value tool tip. One
 * shared instance is created on first request.
 */
#include "results/ui/TforResVentana.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolTip>
#include <QGraphicsLayout>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "results/ui/AreaResultados.h"
#include "core/ConfiguracionRegional.h"
#include "platform/Mensajes.h"
#include "results/ResVentana.h"
#include "results/SerieResultados.h"
#include "results/ui/ControlesResultados.h"
#include "results/ui/GraficoImagen.h"

using namespace QtCharts;

namespace {
TforResVentana* instancia = nullptr;

// Reads the number as 0xRRGGBB and makes it opaque: 0x0000FF gives solid blue.
QColor color(std::uint32_t rgb) { return QColor(QRgb(0xFF000000u | rgb)); }

QChartView* creaGrafico(QWidget* padre, const char* nombre) {
  QChartView* g = controlesresultados::GraficoLimpio(padre, nombre);
  QChart* c = g->chart();
  auto* x = new QValueAxis(c);
  x->setRange(0, 24);
  // Thirteen ticks over 0 to 24 leave twelve gaps, so the labels fall every two hours: 0, 2, 4 up
  // to 24.
  x->setTickCount(13);
  x->setLabelFormat("%d");
  auto* y = new QValueAxis(c);
  y->setLabelFormat("%.0f");
  QFont pequena;
  pequena.setPointSize(7);
  x->setLabelsFont(pequena);
  y->setLabelsFont(pequena);
  c->legend()->setFont(pequena);
  // The chart takes ownership of both axes here. They must be on the chart before a series is
  // added, since anade attaches each series to the axes it finds there.
  c->addAxis(x, Qt::AlignBottom);
  c->addAxis(y, Qt::AlignLeft);
  return g;
}

QLineSeries* creaSerie(const SerieResultados& s) {
  auto* serie = new QLineSeries;
  serie->setName(QString::fromStdString(s.titulo));
  QPen lapiz(color(s.color));
  lapiz.setWidth(s.anchoLapiz);
  serie->setPen(lapiz);
  serie->setPointsVisible(s.marcasVisibles);
  // The x value is the point's index, so 24 points run from 0 to 23.
  for (int i = 0; i < s.NumeroPuntos(); ++i) serie->append(i, s.Valor(i));
  // Kept on the series because its legend markers exist only while it is on a chart; anade reads
  // it back each time.
  serie->setProperty("enLeyenda", s.enLeyenda);
  return serie;
}

// Row k must match colour k below and the stage at offset k from both kVerano and kInvierno,
// because the index alone links a box to its curves.
const char* const kCajas[6][2] = {{"CheckBox1", "Antes Obs. Remot."}, {"CheckBox2", "Tras Obs. Remotos"},
                                  {"CheckBox3", "Tras Obs. Fachada"}, {"CheckBox4", "Tras Vidrio"},
                                  {"CheckBox5", "Ganancia Vidrio"},   {"CheckBox6", "Ganancia Marco"}};
const std::uint32_t kColoresCajas[6] = {colorserie::kRojo,       colorserie::kAzul,     colorserie::kVerde,
                                        colorserie::kAguamarina, colorserie::kAmarillo, colorserie::kNegro};
}  // namespace

TforResVentana::TforResVentana(QWidget* propietario) : QWidget(propietario) {
  setObjectName("forResVentana");
  setWindowTitle("Resultados de Ventanas");
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  setFont(QFont("MS Sans Serif", 8));
  resize(790, 536);
  PageControl1 = new QTabWidget(this);
  (new QVBoxLayout(this))->addWidget(PageControl1);
  TabSheet4 = new QWidget;
  TabSheet4->setObjectName("TabSheet4");
  TabSheet6 = new QWidget;
  TabSheet6->setObjectName("TabSheet6");
  PageControl1->addTab(TabSheet4, "Horarios");
  PageControl1->addTab(TabSheet6, "Temperaturas");

  auto* horarios = new QVBoxLayout(TabSheet4);
  auto* titulo = new QLabel(QString::fromUtf8("Resultados Horarios de Días Extremos (W/m²)"), TabSheet4);
  QFont negrita = titulo->font();
  negrita.setBold(true);
  titulo->setFont(negrita);
  horarios->addWidget(titulo);
  horarios->addWidget(new QLabel("Verano", TabSheet4));
  HorarioC1Ver = creaGrafico(TabSheet4, "HorarioC1Ver");
  horarios->addWidget(HorarioC1Ver, 1);
  horarios->addWidget(new QLabel("Invierno", TabSheet4));
  HorarioC1Inv = creaGrafico(TabSheet4, "HorarioC1Inv");
  horarios->addWidget(HorarioC1Inv, 1);
  auto* panel = new QWidget(TabSheet4);
  auto* cajas = new QHBoxLayout(panel);
  for (int k = 0; k < 6; ++k) {
    auto* c = new QCheckBox(QString::fromUtf8(kCajas[k][1]), panel);
    c->setObjectName(kCajas[k][0]);
    c->setChecked(true);
    // The last box has a black background, so its text is white.
    c->setStyleSheet(QString("QCheckBox { background-color: %1; color: %2; }")
                         .arg(color(kColoresCajas[k]).name(), k == 5 ? "white" : "black"));
    // The clicked signal fires for user clicks but not for setChecked, so MuestraSeries can tick
    // the boxes without running CheckBoxClick. The handler counts from 1, hence k + 1.
    connect(c, &QCheckBox::clicked, this, [this, k] { CheckBoxClick(k + 1); });
    cajas->addWidget(c);
    CheckBoxes[size_t(k)] = c;
  }
  horarios->addWidget(panel);
  auto* temperaturas = new QVBoxLayout(TabSheet6);
  ChartTemp1 = creaGrafico(TabSheet6, "ChartTemp1");
  temperaturas->addWidget(ChartTemp1);
  // A chart view receives its mouse events on its viewport, so the filter goes there and not on
  // the view.
  for (QChartView* g : {HorarioC1Ver, HorarioC1Inv, ChartTemp1}) g->viewport()->installEventFilter(this);
  for (QWidget* w : {TabSheet4, TabSheet6}) {
    // Without tracking, a page would report moves only while a button is held down, and the tool
    // tips would not be cleared on plain hovering.
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
}

// The charts are child widgets and still exist during this body; they free the series they hold
// afterwards, so deleting those here would free them twice.
TforResVentana::~TforResVentana() {
  // Series taken off a chart by a check box are ours to free.
  for (QLineSeries* s : seriesVentanaActual)
    if (s && !enGrafico_.value(s, false)) delete s;
  // LiberaForResVentana relies on this reset, and it also covers a form deleted by other means.
  if (instancia == this) instancia = nullptr;
}

void TforResVentana::PonTitulo(const std::string& titulo) { setWindowTitle(QString::fromStdString(titulo)); }

// Puts a series on a chart and hands over its ownership; a series already on a chart is left
// alone. The series must join the chart before its axes can be attached. Its legend markers are
// made anew on each addition, so their visibility has to be set again.
void TforResVentana::anade(QChartView* grafico, QLineSeries* serie) {
  if (serie->chart()) return;
  QChart* c = grafico->chart();
  c->addSeries(serie);
  enGrafico_[serie] = true;
  for (QAbstractAxis* eje : c->axes()) serie->attachAxis(eje);
  const bool enLeyenda = serie->property("enLeyenda").toBool();
  for (QLegendMarker* m : c->legend()->markers(serie)) m->setVisible(enLeyenda);
}

// Takes a series off without destroying it: removeSeries returns ownership to the caller, which
// the false flag records. The same object, with its points, goes back when the box is ticked. A
// series that is not on this chart is ignored.
void TforResVentana::quita(QChartView* grafico, QLineSeries* serie) {
  if (serie->chart() != grafico->chart()) return;
  grafico->chart()->removeSeries(serie);
  enGrafico_[serie] = false;
}

// Replaces all curves in a strict order: empty the charts, free the detached series, clear the
// flags, then create and place the new ones. After the first step some stored pointers refer to
// freed series, so they serve only as lookup keys until they are reset.
void TforResVentana::MuestraSeries(const Series& series) {
  for (QChartView* g : {HorarioC1Inv, ChartTemp1, HorarioC1Ver}) g->chart()->removeAllSeries();
  // What the charts held they have freed; a series a check box took off is ours.
  for (QLineSeries*& s : seriesVentanaActual) {
    if (s && !enGrafico_.value(s, false)) delete s;
    s = nullptr;
  }
  // A new series may be given the address of a freed one and must not inherit its flag.
  enGrafico_.clear();
  // A null entry becomes an empty series, because anade uses its argument without a null check.
  for (size_t i = 0; i < series.size(); ++i) seriesVentanaActual[i] = series[i] ? creaSerie(*series[i]) : new QLineSeries;
  for (int k = 0; k < 6; ++k) anade(HorarioC1Inv, seriesVentanaActual[size_t(ResVentana::kInvierno + k)]);
  anade(ChartTemp1, seriesVentanaActual[ResVentana::kTempVidrioInvierno]);
  anade(ChartTemp1, seriesVentanaActual[ResVentana::kTempExteriorInvierno]);
  for (int k = 0; k < 6; ++k) anade(HorarioC1Ver, seriesVentanaActual[size_t(ResVentana::kVerano + k)]);
  anade(ChartTemp1, seriesVentanaActual[ResVentana::kTempVidrioVerano]);
  anade(ChartTemp1, seriesVentanaActual[ResVentana::kTempExteriorVerano]);
  // All six stages are shown, so every box is ticked.
  for (QCheckBox* c : CheckBoxes) c->setChecked(true);
  // The value axes follow the window shown.
  for (QChartView* g : {HorarioC1Inv, ChartTemp1, HorarioC1Ver}) {
    double minimo = 0.0, maximo = 0.0;
    // The first point sets both limits. Starting from 0 instead would stretch the axis, so values
    // from 12 to 30 would be drawn on 0 to 30.
    bool primero = true;
    for (QAbstractSeries* a : g->chart()->series())
      for (const QPointF& p : static_cast<QLineSeries*>(a)->points()) {
        minimo = primero ? p.y() : std::min(minimo, p.y());
        maximo = primero ? p.y() : std::max(maximo, p.y());
        primero = false;
      }
    // Keeps the range from being empty: a flat curve at 5 gets 5 to 6, and a chart without points
    // gets 0 to 1.
    if (maximo <= minimo) maximo = minimo + 1.0;
    for (QAbstractAxis* eje : g->chart()->axes(Qt::Vertical)) eje->setRange(minimo, maximo);
  }
}

// Applies the current state of box k, from 1 to 6, to both seasons so they show the same stages.
// For k = 2 it uses the slots kVerano + 1 and kInvierno + 1. It does not recompute the axis
// ranges.
void TforResVentana::CheckBoxClick(int k) {
  if (k < 1 || k > 6) return;
  QLineSeries* verano = seriesVentanaActual[size_t(ResVentana::kVerano + k - 1)];
  QLineSeries* invierno = seriesVentanaActual[size_t(ResVentana::kInvierno + k - 1)];
  if (!verano || !invierno) return;
  if (CheckBoxes[size_t(k - 1)]->isChecked()) {
    anade(HorarioC1Ver, verano);
    anade(HorarioC1Inv, invierno);
  } else {
    quita(HorarioC1Ver, verano);
    quita(HorarioC1Inv, invierno);
  }
}

// Selects the chart by its object name. An unknown name is ignored silently, while a failed save
// shows an error message.
void TforResVentana::GuardaGrafico(const std::string& grafico, const std::string& ruta) {
  QChartView* g = grafico == "HorarioC1Ver"   ? HorarioC1Ver
                  : grafico == "HorarioC1Inv" ? HorarioC1Inv
                  : grafico == "ChartTemp1"   ? ChartTemp1
                                              : nullptr;
  if (!g) return;
  if (!graficoimagen::Guarda(g, QString::fromStdString(ruta)))
    mensajes::muestra("No se pudo guardar la imagen " + ruta, "Resultados de Ventanas", mensajes::Icono::Error);
}

void TforResVentana::Mostrar() { arearesultados::Muestra(this); }

void TforResVentana::FormActivate() { setWindowState(windowState() | Qt::WindowMaximized); }

// Turns the pressed height into a value on the vertical axis, going from viewport to scene to
// chart coordinates. The x passed is 0 because only the height counts, and the first series will
// do because all series of a chart share its axes.
void TforResVentana::ChartMouseDown(QChartView* grafico, int y) {
  const QList<QAbstractSeries*> series = grafico->chart()->series();
  if (series.isEmpty()) return;  // nothing to read a value from
  const QPointF escena = grafico->mapToScene(QPoint(0, y));
  const QPointF valor = grafico->chart()->mapToValue(grafico->chart()->mapFromScene(escena), series.front());
  const QString texto = QString::fromStdString(ConfiguracionRegional::RealATextoFijo(valor.y(), 2));
  grafico->setToolTip(texto);
  // Shows the text at once; the tool tip set above would otherwise wait for the pointer to rest.
  if (grafico->isVisible()) QToolTip::showText(QCursor::pos(), texto, grafico);
}

void TforResVentana::TabSheet4MouseMove() {
  HorarioC1Inv->setToolTip(QString());
  HorarioC1Ver->setToolTip(QString());
}

void TforResVentana::TabSheet6MouseMove() { ChartTemp1->setToolTip(QString()); }

bool TforResVentana::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseMove) {
    if (objeto == TabSheet4) TabSheet4MouseMove();
    if (objeto == TabSheet6) TabSheet6MouseMove();
  }
  if (evento->type() == QEvent::MouseButtonPress) {
    const int y = static_cast<QMouseEvent*>(evento)->pos().y();
    for (QChartView* g : {HorarioC1Ver, HorarioC1Inv, ChartTemp1})
      if (objeto == g->viewport()) ChartMouseDown(g, y);
  }
  // The press or move is only observed here, and the base class result decides whether it goes on
  // to its target.
  return QWidget::eventFilter(objeto, evento);
}

TforResVentana* forResVentana() {
  if (!instancia) {
    // The pointer is set before the form is registered, so a call to forResVentana from PonVentana
    // would get this form and not build a second one.
    instancia = new TforResVentana;
    VentanaResVentana::PonVentana(instancia);
  }
  return instancia;
}

// Does nothing when no form exists; otherwise the destructor clears the pointer.
void LiberaForResVentana() { delete instancia; }

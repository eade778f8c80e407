/*
 * Builds a two-tab results window by hand-placed coordinates: a global page with figures, charts
 * and a limitations panel, and a page with a grid per space. Each control is placed from the
 * measured size of the ones before it, so the order of creation in the constructor is also the
 * order of the layout. An event filter on the global page then calls DisponGlobal at each resize,
 * which stretches the panel and the monthly chart and leaves the rest in place. Activating the
 * window maximises it, which in turn leads to such a resize.
 */
#include "results/ui/NombresEnteros.h"
#include "results/ui/TforResEdificioTarvo.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <algorithm>

#include "results/ui/FormulariosTarvo.h"

using namespace formulariostarvo;

namespace {
// Bold text is wider, so the label is fitted again after the font changes. Callers read width()
// straight afterwards to place the next label beside it.
void negrita(QLabel* titulo) {
  QFont letra = titulo->font();
  letra.setBold(true);
  titulo->setFont(letra);
  AjustaAncho(titulo);
}
}  // namespace

TforResEdificioTarvo::TforResEdificioTarvo(VistaResultadosTarvo* v, QWidget* propietario)
    : QWidget(propietario), vista(v) {
  setWindowTitle(QStringLiteral("Resultados Edificio"));
  resize(900, 740);
  pcEdificio = new QTabWidget(this);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(pcEdificio);

  tsGlobal = new QWidget;
  pcEdificio->addTab(tsGlobal, QStringLiteral("Global  "));
  lbCumple = Etiqueta(tsGlobal, QString(), 17, 8, 500);
  lbPorcentaje = Etiqueta(tsGlobal, QStringLiteral("% de la demanda de Referencia"), 17, 60);
  lbProporcion = Etiqueta(tsGlobal, QStringLiteral("Proporción relativa calefacción refrigeración"), 17, 90);
  // The annual demands themselves, per square metre of the building.
  QLabel* demandaObjeto = Etiqueta(tsGlobal, QStringLiteral("Demanda Objeto (kWh/m² año)"), 17, 120);
  QLabel* demandaReferencia = Etiqueta(tsGlobal, QStringLiteral("Demanda Referencial (kWh/m² año)"), 17, 150);
  // The edits stand right of the longest row label, whatever the font makes of it.
  const int x1 = 17 +
                 std::max({lbPorcentaje->width(), lbProporcion->width(), demandaObjeto->width(),
                           demandaReferencia->width()}) +
                 12;
  QLabel* calefaccion = Etiqueta(tsGlobal, QStringLiteral("Calefacción"), x1, 36, 80);
  // With a longest row label 230 wide, x1 is 17 + 230 + 12 = 259; with a heading 80 wide, x2 is
  // 259 + 80 + 12 = 351.
  const int x2 = x1 + calefaccion->width() + 12;
  Etiqueta(tsGlobal, QStringLiteral("Refrigeración"), x2, 36, 80);
  // Each pair of edits shares its y with a row label above: 60, 90, 120 and 150. Moving a row
  // means changing both.
  edCalObj = Edicion(tsGlobal, x1, 60);
  edRefObj = Edicion(tsGlobal, x2, 60);
  edCalRef = Edicion(tsGlobal, x1, 90);
  edRefRef = Edicion(tsGlobal, x2, 90);
  edCalefaccion = Edicion(tsGlobal, x1, 120);
  edRefrigeracion = Edicion(tsGlobal, x2, 120);
  // Despite their names, these two stand in the row labelled "Demanda Referencial" and hold the
  // reference's demands.
  edCaleMinima = Edicion(tsGlobal, x1, 150);
  edRefriMinima = Edicion(tsGlobal, x2, 150);

  // The annual demands of object and reference on one scale, keyed below, with the other
  // limitations beside them; under both the monthly demands per square metre.
  QLabel* anual = Etiqueta(tsGlobal, QStringLiteral("Demanda anual "), 17, 190);
  negrita(anual);
  // The bars' scale: the object's whole annual demand is 100.
  lbEscalaAnual = Etiqueta(tsGlobal, QStringLiteral("(% de la demanda anual del Objeto)"),
                           anual->x() + anual->width() + 6, anual->y());
  charGrafico2 = Grafico(tsGlobal, 17, anual->y() + anual->height() + 4);
  charGrafico2->resize(400, 230);
  const int claves = charGrafico2->y() + charGrafico2->height() + 4;
  lbClaveObjeto = Clave(tsGlobal, 60, claves);
  QLabel* objeto = Etiqueta(tsGlobal, QStringLiteral("Objeto"), 80, claves);
  lbClaveReferencia = Clave(tsGlobal, objeto->x() + objeto->width() + 30, claves);
  Etiqueta(tsGlobal, QStringLiteral("Referencial"), lbClaveReferencia->x() + 20, claves);
  // The key's colours are fixed here, so the bars of charGrafico2 have to use green for the object
  // and cyan for the reference.
  PintaClave(lbClaveObjeto, {Qt::green});
  PintaClave(lbClaveReferencia, {Qt::cyan});

  // The chart ends at 17 + 400 = 417, so 430 clears it; a scale label ending at 450 pushes the
  // panel to 462.
  lbCondensaciones = Etiqueta(tsGlobal, QStringLiteral("Otras limitaciones "),
                             std::max(430, lbEscalaAnual->x() + lbEscalaAnual->width() + 12), anual->y(), 300);
  bvCondensaciones = new QFrame(tsGlobal);
  bvCondensaciones->setFrameShape(QFrame::HLine);
  bvCondensaciones->setGeometry(lbCondensaciones->x(), lbCondensaciones->y() + lbCondensaciones->height() + 2, 440, 2);
  mmCondensaciones = new QPlainTextEdit(tsGlobal);
  mmCondensaciones->setReadOnly(true);
  // The height is chosen so that the text ends level with the bottom of the annual chart.
  mmCondensaciones->setGeometry(lbCondensaciones->x(), bvCondensaciones->y() + 6, 440, charGrafico2->y() + charGrafico2->height() -
                                                                       bvCondensaciones->y() - 6);
  // Explicitly hidden children stay hidden when the page is shown, until something makes them
  // visible.
  for (QWidget* w : {static_cast<QWidget*>(lbCondensaciones), static_cast<QWidget*>(bvCondensaciones),
                     static_cast<QWidget*>(mmCondensaciones)})
    w->setVisible(false);

  // Kept in a member because DisponGlobal measures the monthly chart's top from it.
  QLabel* mensual = lbMensual =
      Etiqueta(tsGlobal, QStringLiteral("Demanda mensual"), 17, objeto->y() + objeto->height() + 8);
  negrita(mensual);
  QLabel* unidad =
      Etiqueta(tsGlobal, QStringLiteral("(kWh/m² Edificio)"), mensual->x() + mensual->width() + 6, mensual->y());
  negrita(unidad);
  chartGrafico = Grafico(tsGlobal, 17, mensual->y() + mensual->height() + 4);
  chartGrafico->resize(853, 200);
  // Installed once everything DisponGlobal reads exists, since a resize leads straight there.
  tsGlobal->installEventFilter(this);

  tsZonas = new QWidget;
  pcEdificio->addTab(tsZonas, QStringLiteral("Por espacios "));
  sgEspacios = Rejilla(tsZonas, 7, {}, {});
  // The groups 3 + 2 + 2 cover the seven columns.
  CabeceraEspacios(sgEspacios, {122, 80, 80, 80, 80, 80, 80},
                   {{0, 3, QString()}, {3, 2, QStringLiteral("Calefacción")}, {5, 2, QStringLiteral("Refrigeración")}},
                   {QStringLiteral("Espacios"), QStringLiteral("m²"), QStringLiteral("nº espacios iguales"),
                    QStringLiteral("% de max"), QStringLiteral("% de ref"), QStringLiteral("% de max"),
                    QStringLiteral("% de ref")},
                   622);
  nombresenteros::Columna(sgEspacios, 0);
}

bool TforResEdificioTarvo::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate && formulariostarvo::EnFrente(this)) FormActivate();
  return QWidget::event(evento);
}

// The event is only observed: it goes on to the page afterwards.
bool TforResEdificioTarvo::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == tsGlobal && evento->type() == QEvent::Resize) DisponGlobal();
  return QWidget::eventFilter(objeto, evento);
}

// Only x, widths and the monthly chart's height change. If the annual chart's right edge is 417
// and reaches furthest, the panel starts at 429; a page 1200 wide gives it 1200 - 17 - 429 = 754,
// while one 600 wide gives the minimum of 300 and the panel runs past the edge.
void TforResEdificioTarvo::DisponGlobal() {
  constexpr int margen = 17, hueco = 12;
  const int ancho = tsGlobal->width(), alto = tsGlobal->height();
  const int derecha = std::max(charGrafico2->x() + charGrafico2->width(), lbEscalaAnual->x() + lbEscalaAnual->width()) + hueco;
  const int anchoPanel = std::max(300, ancho - margen - derecha);
  lbCondensaciones->move(derecha, lbCondensaciones->y());
  bvCondensaciones->setGeometry(derecha, bvCondensaciones->y(), anchoPanel, 2);
  mmCondensaciones->setGeometry(derecha, mmCondensaciones->y(), anchoPanel, mmCondensaciones->height());
  // The monthly chart takes what is left, never less than its design size.
  const int y = lbMensual->y() + lbMensual->height() + 4;
  // With y at 480 and a page 700 high the chart gets 700 - 480 - 8 = 212; below 200 the minimum
  // applies.
  chartGrafico->setGeometry(chartGrafico->x(), y, std::max(853, ancho - margen - chartGrafico->x()),
                            std::max(200, alto - y - 8));
}

// The OR keeps the other window state flags.
void TforResEdificioTarvo::FormActivate() { setWindowState(windowState() | Qt::WindowMaximized); }

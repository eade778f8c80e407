/*
 * Lays out a building results form whose positions are computed from the sizes of its labels, so
 * longer texts push their neighbours aside. The constructor builds the Global tab in three steps
 * that pass a page width along, then the spaces tab with its table. From then on the form reacts
 * to events: a resize of the Global page rearranges it through DisponGlobal, activation maximises
 * the window, and a change of radio button asks the view to reconfigure itself.
 */
#include "results/ui/NombresEnteros.h"
#include "results/ui/TforResEdificioKweltTarvo.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <algorithm>

#include "results/ui/FormulariosTarvo.h"
#include "results/ui/VistaResultadosTarvo.h"

using namespace formulariostarvo;

// The three steps for the Global tab must keep this order: the first returns the width its page
// needs, the second may widen it and sizes pcGlobal, and the third places its controls by that
// geometry.
TforResEdificioKweltTarvo::TforResEdificioKweltTarvo(VistaResultadosTarvo* v, QWidget* propietario)
    : QWidget(propietario), vista(v) {
  setWindowTitle(QStringLiteral("Resultados Edificio"));
  resize(900, 740);
  pcEdificio = new QTabWidget(this);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(pcEdificio);
  tsGlobal = new QWidget;
  pcEdificio->addTab(tsGlobal, QStringLiteral("Global  "));
  lbCumple = Etiqueta(tsGlobal, QString(), 17, 8, 600);
  rbDemanda = new QRadioButton(QStringLiteral("Demanda"), tsGlobal);
  rbConsumo = new QRadioButton(QStringLiteral("Consumo energético"), tsGlobal);
  rbUnidad = new QRadioButton(QStringLiteral("Unidad de combustible"), tsGlobal);
  int x = 17;
  for (QRadioButton* rb : {rbDemanda, rbConsumo, rbUnidad}) {
    rb->setGeometry(x, 32, 170, 20);
    rb->setVisible(false);
    // Choosing a button makes two of them emit toggled, the one switched off and the one switched
    // on. Acting only on the latter gives one reconfiguration per change. A change made from code
    // emits the signal too.
    QObject::connect(rb, &QRadioButton::toggled, this, [this](bool activo) {
      if (activo) rbDemandaClick();
    });
    x += 180;
  }
  pcGlobal = new QTabWidget(tsGlobal);
  int ancho = creaPaginaDemanda();
  QLabel* nota2 = creaPaginaConsumo(ancho);
  creaLimitacionesYMensual(ancho);

  mmKwelt = new QPlainTextEdit(tsConsumo);
  mmKwelt->setReadOnly(true);
  // Placed ten pixels below the note's last line, whose position depends on how the text wrapped;
  // hence the label returned by creaPaginaConsumo.
  mmKwelt->setGeometry(17, nota2->y() + nota2->height() + 10, 400, 120);
  mmKwelt->setVisible(false);

  tsZonas = new QWidget;
  pcEdificio->addTab(tsZonas, QStringLiteral("Espacios  "));
  sgEspacios = Rejilla(tsZonas, 6, {}, {});
  CabeceraEspacios(sgEspacios, {122, 80, 100, 100, 100, 100},
                   {{0, 2, QString()},
                    {2, 2, QStringLiteral("Demanda Calefacción")},
                    {4, 2, QStringLiteral("Demanda Refrigeración")}},
                   {QStringLiteral("Espacios"), QStringLiteral("m²"), QStringLiteral("Proyecto (KWh/m² año)"),
                    QStringLiteral("Referencia (KWh/m² año)"), QStringLiteral(" Proyecto (KWh/m² año)"),
                    QStringLiteral("Referencia (KWh/m² año)")},
                   650);
  nombresenteros::Columna(sgEspacios, 0);
}

// The demand page; its width, the widest of its rows and chart.
int TforResEdificioKweltTarvo::creaPaginaDemanda() {
  tsDemanda = new QWidget;
  pcGlobal->addTab(tsDemanda, QStringLiteral("Demanda  "));
  // Each page: its row labels, then two columns of edits right of the longest of them.
  QLabel* proyecto = Etiqueta(tsDemanda, QStringLiteral("Proyecto"), 17, 30);
  lbPorcentaje = Etiqueta(tsDemanda, QStringLiteral("% Ahorro respecto a la Referencia"), 17, 60);
  QLabel* proporcion = Etiqueta(tsDemanda, QStringLiteral("Proporción relativa"), 17, 90);
  QLabel* referencial = Etiqueta(tsDemanda, QStringLiteral("Referencial"), 17, 120);
  // The columns follow the widest row label. If that is 200 wide and the heading 80, x1 is 17 + 12
  // + 200 = 229 and x2 is 229 + 80 + 12 = 321.
  int x1 = 17 + 12 + std::max({proyecto->width(), lbPorcentaje->width(), proporcion->width(), referencial->width()});
  QLabel* calefaccion = Etiqueta(tsDemanda, QStringLiteral("Calefacción"), x1, 8, 80);
  int x2 = x1 + calefaccion->width() + 12;
  QLabel* refrigeracion = Etiqueta(tsDemanda, QStringLiteral("Refrigeración"), x2, 8, 80);
  edCalefaccion = Edicion(tsDemanda, x1, 30);
  edRefrigeracion = Edicion(tsDemanda, x2, 30);
  edCalObj = Edicion(tsDemanda, x1, 60);
  edRefObj = Edicion(tsDemanda, x2, 60);
  edCalRef = Edicion(tsDemanda, x1, 90);
  edRefRef = Edicion(tsDemanda, x2, 90);
  edCaleMinima = Edicion(tsDemanda, x1, 120);
  edRefriMinima = Edicion(tsDemanda, x2, 120);
  charGrafico2 = Grafico(tsDemanda, 8, 160);
  charGrafico2->resize(400, 200);
  // The chart is resized first because its width counts here. With x2 at 321 and a heading 80
  // wide, the candidates are 445, 421 and 420, so the page stays at 445.
  return std::max({445, x2 + refrigeracion->width() + 20, charGrafico2->width() + 20});
}

// The consumption page, widening the pages to fit it; its note's last line.
QLabel* TforResEdificioKweltTarvo::creaPaginaConsumo(int& ancho) {
  tsConsumo = new QWidget;
  pcGlobal->addTab(tsConsumo, QStringLiteral("Consumo  "));
  QLabel* consumoCal = Etiqueta(tsConsumo, QStringLiteral("Consumo energía final en calefacción"), 17, 30);
  QLabel* consumoRef = Etiqueta(tsConsumo, QStringLiteral("Consumo energía final en refrigeración"), 17, 60);
  const int x1 = 17 + 12 + std::max(consumoCal->width(), consumoRef->width());
  QLabel* objeto = Etiqueta(tsConsumo, QStringLiteral("Objeto"), x1, 8, 80);
  const int x2 = x1 + objeto->width() + 12;
  QLabel* referencia = Etiqueta(tsConsumo, QStringLiteral("Referencia"), x2, 8, 80);
  edConCalObj = Edicion(tsConsumo, x1, 30);
  edConCalRef = Edicion(tsConsumo, x2, 30);
  edConRefObj = Edicion(tsConsumo, x1, 60);
  edConRefRef = Edicion(tsConsumo, x2, 60);
  // The note's two lines wrap within the page.
  QLabel* nota = Parrafo(
      tsConsumo, QStringLiteral("Nota: Consumo final genérico. Se asumen rendimientos medios estacionales de 0.75 y 2.0 "),
      17, 100, 400);
  // Starts two pixels under the first paragraph's actual height, so the lines do not overlap if
  // that one wraps.
  QLabel* nota2 =
      Parrafo(tsConsumo, QStringLiteral("para el cálculo de los consumos de calefacción y refrigeración respectivamente."),
              17, nota->y() + nota->height() + 2, 400);
  ancho = std::max(ancho, x2 + referencia->width() + 20);
  pcGlobal->setGeometry(8, 60, ancho, 400);
  return nota2;
}

void TforResEdificioKweltTarvo::creaLimitacionesYMensual(int ancho) {
  // Right of the pages: the other limitations above the monthly demands.
  const int derecha = pcGlobal->x() + ancho + 12;
  lbCondensaciones = Etiqueta(tsGlobal, QStringLiteral("Otras limitaciones "), derecha, 60, 360);
  bvCondensaciones = new QFrame(tsGlobal);
  bvCondensaciones->setFrameShape(QFrame::HLine);
  bvCondensaciones->setGeometry(derecha, lbCondensaciones->y() + lbCondensaciones->height() + 2, 380, 2);
  mmCondensaciones = new QPlainTextEdit(tsGlobal);
  mmCondensaciones->setReadOnly(true);
  // The height is what remains down to the bottom edge of pcGlobal, so both end level.
  mmCondensaciones->setGeometry(derecha, bvCondensaciones->y() + 6, 380,
                                pcGlobal->y() + pcGlobal->height() - bvCondensaciones->y() - 6);
  for (QWidget* w : {static_cast<QWidget*>(lbCondensaciones), static_cast<QWidget*>(bvCondensaciones),
                     static_cast<QWidget*>(mmCondensaciones)})
    w->setVisible(false);
  // Under them, the monthly demands per square metre.
  chartGrafico = Grafico(tsGlobal, 8, pcGlobal->y() + pcGlobal->height() + 8);
  chartGrafico->resize(862, 200);
  // Installed last: a resize runs DisponGlobal, which dereferences the controls created above.
  tsGlobal->installEventFilter(this);
}

// Shared by all three radio buttons. It passes no choice along, only the view to be reconfigured.
void TforResEdificioKweltTarvo::rbDemandaClick() { VistaResultadosTarvo::Reconfigura(vista); }

// Activation maximises the window only when EnFrente accepts it. The event goes on to the base
// class in either case.
bool TforResEdificioKweltTarvo::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate && formulariostarvo::EnFrente(this)) FormActivate();
  return QWidget::event(evento);
}

bool TforResEdificioKweltTarvo::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == tsGlobal && evento->type() == QEvent::Resize) DisponGlobal();
  return QWidget::eventFilter(objeto, evento);
}

// Stretches the right-hand block and the monthly chart to the page, leaving 17 pixels at the right
// and 8 at the bottom. The sizes given at construction are the minimum, so a small page cuts
// controls off rather than squeezing them. With the block at 465, a page 1200 wide gives it 1200 -
// 17 - 465 = 718, while one of 800 would give 318 and so keeps 380. Left and top edges do not
// move.
void TforResEdificioKweltTarvo::DisponGlobal() {
  const int ancho = tsGlobal->width(), alto = tsGlobal->height();
  const int derecha = lbCondensaciones->x();
  const int anchoPanel = std::max(380, ancho - 17 - derecha);
  bvCondensaciones->setGeometry(derecha, bvCondensaciones->y(), anchoPanel, 2);
  mmCondensaciones->setGeometry(derecha, mmCondensaciones->y(), anchoPanel, mmCondensaciones->height());
  chartGrafico->resize(std::max(862, ancho - 17 - chartGrafico->x()), std::max(200, alto - chartGrafico->y() - 8));
}

// Adds the maximised flag and keeps the other state flags, so repeated activations change nothing
// more.
void TforResEdificioKweltTarvo::FormActivate() { setWindowState(windowState() | Qt::WindowMaximized); }

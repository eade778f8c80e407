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

#include "results/ui/FormulariosTarvo.h"

using namespace formulariostarvo;

TforResEdificioTarvo::TforResEdificioTarvo(VistaResultadosTarvo* v, QWidget* propietario)
    : QWidget(propietario), vista(v) {
  setWindowTitle(QStringLiteral("Resultados Edificio"));
  resize(900, 720);
  pcEdificio = new QTabWidget(this);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(pcEdificio);

  tsGlobal = new QWidget;
  pcEdificio->addTab(tsGlobal, QStringLiteral("Global  "));
  lbCumple = Etiqueta(tsGlobal, QString(), 17, 8, 500);
  lbPorcentaje = Etiqueta(tsGlobal, QStringLiteral("% de la demanda de Referencia"), 17, 60, 220);
  lbProporcion = Etiqueta(tsGlobal, QStringLiteral("Proporción relativa calefacción refrigeración"), 17, 90, 260);
  Etiqueta(tsGlobal, QStringLiteral("Calefacción"), 280, 36, 90);
  Etiqueta(tsGlobal, QStringLiteral("Refrigeración"), 380, 36, 90);
  edCalObj = Edicion(tsGlobal, 280, 60);
  edRefObj = Edicion(tsGlobal, 380, 60);
  edCalRef = Edicion(tsGlobal, 280, 90);
  edRefRef = Edicion(tsGlobal, 380, 90);
  edCalefaccion = Edicion(tsGlobal, 480, 60, false);
  edCaleMinima = Edicion(tsGlobal, 480, 90, false);
  edRefrigeracion = Edicion(tsGlobal, 570, 60, false);
  edRefriMinima = Edicion(tsGlobal, 570, 90, false);
  Etiqueta(tsGlobal, QStringLiteral("Demanda anual "), 17, 130, 120);
  Etiqueta(tsGlobal, QStringLiteral("(kWh/m² Edificio)"), 140, 130, 150);
  charGrafico2 = Grafico(tsGlobal, 17, 150);
  Etiqueta(tsGlobal, QStringLiteral("Objeto"), 60, 412, 80);
  Etiqueta(tsGlobal, QStringLiteral("Referencial"), 160, 412, 100);
  Etiqueta(tsGlobal, QStringLiteral("Demanda mensual"), 440, 400, 200);
  chartGrafico = Grafico(tsGlobal, 440, 420);
  lbCondensaciones = Etiqueta(tsGlobal, QStringLiteral("Otras limitaciones "), 440, 130, 300);
  bvCondensaciones = new QFrame(tsGlobal);
  bvCondensaciones->setFrameShape(QFrame::HLine);
  bvCondensaciones->setGeometry(440, 152, 400, 2);
  mmCondensaciones = new QPlainTextEdit(tsGlobal);
  mmCondensaciones->setReadOnly(true);
  mmCondensaciones->setGeometry(440, 158, 400, 232);
  for (QWidget* w : {static_cast<QWidget*>(lbCondensaciones), static_cast<QWidget*>(bvCondensaciones),
                     static_cast<QWidget*>(mmCondensaciones)})
    w->setVisible(false);

  tsZonas = new QWidget;
  pcEdificio->addTab(tsZonas, QStringLiteral("Por espacios "));
  sgEspacios = Rejilla(tsZonas, 7, {}, {});
  CabeceraEspacios(sgEspacios, {122, 80, 80, 80, 80, 80, 80},
                   {{0, 3, QString()}, {3, 2, QStringLiteral("Calefacción")}, {5, 2, QStringLiteral("Refrigeración")}},
                   {QStringLiteral("Espacios"), QStringLiteral("m²"), QStringLiteral("nº espacios iguales"),
                    QStringLiteral("% de max"), QStringLiteral("% de ref"), QStringLiteral("% de max"),
                    QStringLiteral("% de ref")},
                   622);
}

bool TforResEdificioTarvo::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(evento);
}

void TforResEdificioTarvo::FormActivate() { setWindowState(windowState() | Qt::WindowMaximized); }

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

#include "results/ui/FormulariosTarvo.h"
#include "results/ui/VistaResultadosTarvo.h"

using namespace formulariostarvo;

TforResEdificioKweltTarvo::TforResEdificioKweltTarvo(VistaResultadosTarvo* v, QWidget* propietario)
    : QWidget(propietario), vista(v) {
  setWindowTitle(QStringLiteral("Resultados Edificio"));
  resize(900, 700);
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
    QObject::connect(rb, &QRadioButton::toggled, this, [this](bool activo) {
      if (activo) rbDemandaClick();
    });
    x += 180;
  }
  lbCondensaciones = Etiqueta(tsGlobal, QStringLiteral("Otras limitaciones "), 460, 60, 360);
  bvCondensaciones = new QFrame(tsGlobal);
  bvCondensaciones->setFrameShape(QFrame::HLine);
  bvCondensaciones->setGeometry(460, 82, 380, 2);
  mmCondensaciones = new QPlainTextEdit(tsGlobal);
  mmCondensaciones->setReadOnly(true);
  mmCondensaciones->setGeometry(460, 88, 380, 300);
  for (QWidget* w : {static_cast<QWidget*>(lbCondensaciones), static_cast<QWidget*>(bvCondensaciones),
                     static_cast<QWidget*>(mmCondensaciones)})
    w->setVisible(false);
  chartGrafico = Grafico(tsGlobal, 460, 400);

  pcGlobal = new QTabWidget(tsGlobal);
  pcGlobal->setGeometry(8, 60, 445, 560);
  tsDemanda = new QWidget;
  pcGlobal->addTab(tsDemanda, QStringLiteral("Demanda  "));
  Etiqueta(tsDemanda, QStringLiteral("Calefacción"), 240, 8, 90);
  Etiqueta(tsDemanda, QStringLiteral("Refrigeración"), 335, 8, 90);
  Etiqueta(tsDemanda, QStringLiteral("Proyecto"), 17, 30, 220);
  edCalefaccion = Edicion(tsDemanda, 240, 30);
  edRefrigeracion = Edicion(tsDemanda, 335, 30);
  lbPorcentaje = Etiqueta(tsDemanda, QStringLiteral("% Ahorro respecto a la Referencia"), 17, 60, 220);
  edCalObj = Edicion(tsDemanda, 240, 60);
  edRefObj = Edicion(tsDemanda, 335, 60);
  Etiqueta(tsDemanda, QStringLiteral("Proporción relativa"), 17, 90, 220);
  edCalRef = Edicion(tsDemanda, 240, 90);
  edRefRef = Edicion(tsDemanda, 335, 90);
  Etiqueta(tsDemanda, QStringLiteral("Referencial"), 17, 120, 220);
  edCaleMinima = Edicion(tsDemanda, 240, 120);
  edRefriMinima = Edicion(tsDemanda, 335, 120);
  charGrafico2 = Grafico(tsDemanda, 8, 160);

  tsConsumo = new QWidget;
  pcGlobal->addTab(tsConsumo, QStringLiteral("Consumo  "));
  Etiqueta(tsConsumo, QStringLiteral("Objeto"), 240, 8, 90);
  Etiqueta(tsConsumo, QStringLiteral("Referencia"), 335, 8, 90);
  Etiqueta(tsConsumo, QStringLiteral("Consumo energía final en calefacción"), 17, 30, 220);
  edConCalObj = Edicion(tsConsumo, 240, 30);
  edConCalRef = Edicion(tsConsumo, 335, 30);
  Etiqueta(tsConsumo, QStringLiteral("Consumo energía final en refrigeración"), 17, 60, 220);
  edConRefObj = Edicion(tsConsumo, 240, 60);
  edConRefRef = Edicion(tsConsumo, 335, 60);
  Etiqueta(tsConsumo,
           QStringLiteral("Nota: Consumo final genérico. Se asumen rendimientos medios estacionales de 0.75 y 2.0 "),
           17, 100, 420);
  Etiqueta(tsConsumo, QStringLiteral("para el cálculo de los consumos de calefacción y refrigeración respectivamente."),
           17, 120, 420);
  mmKwelt = new QPlainTextEdit(tsConsumo);
  mmKwelt->setReadOnly(true);
  mmKwelt->setGeometry(17, 150, 400, 120);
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
}

void TforResEdificioKweltTarvo::rbDemandaClick() { VistaResultadosTarvo::Reconfigura(vista); }

bool TforResEdificioKweltTarvo::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(evento);
}

void TforResEdificioKweltTarvo::FormActivate() { setWindowState(windowState() | Qt::WindowMaximized); }

#include "results/ui/TforResEdificioKweltTarvo.h"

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
  auto* exterior = new QTabWidget(this);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(exterior);
  tsGlobal = new QWidget;
  exterior->addTab(tsGlobal, QStringLiteral("Global  "));
  lbCumple = Etiqueta(tsGlobal, QString(), 17, 8, 600);
  rbDemanda = new QRadioButton(QStringLiteral("Demanda"), tsGlobal);
  rbConsumo = new QRadioButton(QStringLiteral("Consumo energético"), tsGlobal);
  rbUnidad = new QRadioButton(QStringLiteral("Unidad de combustible"), tsGlobal);
  int x = 17;
  for (QRadioButton* rb : {rbDemanda, rbConsumo, rbUnidad}) {
    rb->setGeometry(x, 32, 170, 20);
    rb->setVisible(false);
    QObject::connect(rb, &QRadioButton::toggled, this, [this](bool activo) {
      if (activo) VistaResultadosTarvo::Reconfigura(vista);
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

  pcEdificio = new QTabWidget(tsGlobal);
  pcEdificio->setGeometry(8, 60, 445, 520);
  tsDemanda = new QWidget;
  pcEdificio->addTab(tsDemanda, QStringLiteral("Demanda "));
  lbPorcentaje = Etiqueta(tsDemanda, QStringLiteral("% Ahorro respecto a la Referencia"), 17, 60, 220);
  Etiqueta(tsDemanda, QStringLiteral("Calefacción"), 240, 8, 90);
  Etiqueta(tsDemanda, QStringLiteral("Refrigeración"), 335, 8, 90);
  Etiqueta(tsDemanda, QStringLiteral("Demanda (kWh/m²)"), 17, 30, 220);
  edCalefaccion = Edicion(tsDemanda, 240, 30);
  edRefrigeracion = Edicion(tsDemanda, 335, 30);
  edCalObj = Edicion(tsDemanda, 240, 60);
  edRefObj = Edicion(tsDemanda, 335, 60);
  Etiqueta(tsDemanda, QStringLiteral("Proporción relativa"), 17, 90, 220);
  edCalRef = Edicion(tsDemanda, 240, 90);
  edRefRef = Edicion(tsDemanda, 335, 90);
  Etiqueta(tsDemanda, QStringLiteral("Referencia (kWh/m²)"), 17, 120, 220);
  edCaleMinima = Edicion(tsDemanda, 240, 120);
  edRefriMinima = Edicion(tsDemanda, 335, 120);
  charGrafico2 = Grafico(tsDemanda, 8, 160);

  tsConsumo = new QWidget;
  pcEdificio->addTab(tsConsumo, QStringLiteral("Consumo "));
  Etiqueta(tsConsumo, QStringLiteral("Calefacción"), 240, 8, 90);
  Etiqueta(tsConsumo, QStringLiteral("Refrigeración"), 335, 8, 90);
  Etiqueta(tsConsumo, QStringLiteral("Objeto (kWh/m²)"), 17, 30, 220);
  edConCalObj = Edicion(tsConsumo, 240, 30);
  edConRefObj = Edicion(tsConsumo, 335, 30);
  Etiqueta(tsConsumo, QStringLiteral("Referencia (kWh/m²)"), 17, 60, 220);
  edConCalRef = Edicion(tsConsumo, 240, 60);
  edConRefRef = Edicion(tsConsumo, 335, 60);
  mmKwelt = new QPlainTextEdit(tsConsumo);
  mmKwelt->setReadOnly(true);
  mmKwelt->setGeometry(17, 100, 400, 120);
  mmKwelt->setVisible(false);

  tsZonas = new QWidget;
  pcEdificio->addTab(tsZonas, QStringLiteral("Espacios "));
  sgEspacios = Rejilla(tsZonas, 6,
                       {QStringLiteral("Espacio"), QStringLiteral("Área"), QStringLiteral("Calefacción"), QString(),
                        QStringLiteral("Refrigeración"), QString()},
                       {QString(), QStringLiteral("(m²)"), QStringLiteral("% edificio"), QStringLiteral("% referencia"),
                        QStringLiteral("% edificio"), QStringLiteral("% referencia")});
}

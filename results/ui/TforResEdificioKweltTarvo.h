#pragma once
// The regional demand-limitation building results form: verdict, demand and consumption
// against the reference, the chart, the other-limitations panel and the per-space grid.
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class VistaResultadosTarvo;
namespace QtCharts {
class QChartView;
}

class TforResEdificioKweltTarvo : public QWidget {
 public:
  explicit TforResEdificioKweltTarvo(VistaResultadosTarvo* vista, QWidget* propietario = nullptr);

  VistaResultadosTarvo* vista;
  QTabWidget* pcEdificio;
  QWidget* tsGlobal;
  QWidget* tsDemanda;
  QWidget* tsConsumo;
  QWidget* tsZonas;
  QLabel* lbCumple;
  QRadioButton *rbDemanda, *rbConsumo, *rbUnidad;  // hidden
  QLabel* lbPorcentaje;
  QLineEdit *edCalObj, *edRefObj, *edCalRef, *edRefRef;
  QLineEdit *edCalefaccion, *edCaleMinima, *edRefrigeracion, *edRefriMinima;
  QLineEdit *edConCalObj, *edConCalRef, *edConRefObj, *edConRefRef;
  QPlainTextEdit* mmKwelt;
  QtCharts::QChartView* charGrafico2;
  QLabel* lbCondensaciones;
  QFrame* bvCondensaciones;
  QPlainTextEdit* mmCondensaciones;
  QTableWidget* sgEspacios;
};

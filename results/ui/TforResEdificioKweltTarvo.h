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

 protected:
  // Shown maximised whenever it is activated.
  bool event(QEvent* evento) override;
  // The monthly chart and the other limitations follow the global page's size.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 public:
  void FormActivate();
  // The three radio buttons: the view redraws the chart for the chosen quantity.
  void rbDemandaClick();
  VistaResultadosTarvo* vista;
  QTabWidget* pcEdificio;
  QWidget* tsGlobal;
  QTabWidget* pcGlobal;  // "Demanda  " and "Consumo  "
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
  QtCharts::QChartView* chartGrafico;
  QLabel* lbCondensaciones;
  QFrame* bvCondensaciones;
  QPlainTextEdit* mmCondensaciones;
  QTableWidget* sgEspacios;

  void DisponGlobal();

 private:
  // Steps of the constructor: the global tab's two pages, then what lies right of and
  // under them.
  int creaPaginaDemanda();
  QLabel* creaPaginaConsumo(int& ancho);
  void creaLimitacionesYMensual(int ancho);
};

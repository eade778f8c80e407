#pragma once
// The demand-limitation building results form: verdict, demand against the reference,
// the chart, the other-limitations panel and the per-space grid. Its view fills it.
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class VistaResultadosTarvo;
namespace QtCharts {
class QChartView;
}

class TforResEdificioTarvo : public QWidget {
 public:
  explicit TforResEdificioTarvo(VistaResultadosTarvo* vista, QWidget* propietario = nullptr);

 protected:
  // Shown maximised whenever it is activated.
  bool event(QEvent* evento) override;
  // The global page's charts and panel follow the page's size.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 public:
  void FormActivate();
  VistaResultadosTarvo* vista;
  QTabWidget* pcEdificio;
  QWidget* tsGlobal;
  QWidget* tsZonas;
  QLabel* lbCumple;
  QLabel* lbPorcentaje;  // the label above the first row of edits
  QLabel* lbProporcion;
  QLineEdit *edCalObj, *edRefObj, *edCalRef, *edRefRef;
  // The annual demands in kWh/m²: object heating and cooling, reference heating and cooling.
  QLineEdit *edCalefaccion, *edCaleMinima, *edRefrigeracion, *edRefriMinima;
  QtCharts::QChartView* charGrafico2;
  QtCharts::QChartView* chartGrafico;  // the monthly demand
  QLabel* lbEscalaAnual;               // what charGrafico2's axis measures
  QLabel* lbClaveObjeto;               // colour keys of charGrafico2's bars
  QLabel* lbClaveReferencia;
  QLabel* lbCondensaciones;
  QFrame* bvCondensaciones;
  QPlainTextEdit* mmCondensaciones;
  QTableWidget* sgEspacios;

  // The global page laid out for its size: the annual chart keeps the size the report
  // prints it at; the other limitations take the width beside it, the monthly chart the
  // width and the height under it.
  void DisponGlobal();

 private:
  QLabel* lbMensual = nullptr;
};

#pragma once
// Controls the result windows build alike: fixed captions and the bare hourly chart.
class QLabel;
class QRadioButton;
class QString;
class QWidget;
namespace QtCharts {
class QChartView;
}

namespace controlesresultados {
// A caption 17 pixels high at (x, y), bold when asked.
QLabel* Rotulo(QWidget* padre, const QString& texto, int x, int y, int ancho, bool negrita = false);
// A chart with its legend below, no animation, square corners and 2-pixel margins.
QtCharts::QChartView* GraficoLimpio(QWidget* padre, const QString& nombre);
// The vertical axis over the values of the chart's visible line series (a range of 1 above
// a single value); nothing without a chart or a value axis.
void EjeAutomatico(QtCharts::QChartView* grafico);
// A tab with the "Refrigeración" (chosen) and "Calefacción" buttons over the chart, which
// the tab takes.
QWidget* PaginaRefrigeracionCalefaccion(QRadioButton*& ref, const char* nombreRef, QRadioButton*& cal,
                                        const char* nombreCal, QtCharts::QChartView* grafico);
}  // namespace controlesresultados

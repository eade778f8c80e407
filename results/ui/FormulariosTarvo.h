#pragma once
// Controls the two demand-limitation building forms share (absolute placement, as the
// grid sizing rules move and resize the grid by pixels).
#include <QString>

class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;
namespace QtCharts {
class QChartView;
}

namespace formulariostarvo {

QLabel* Etiqueta(QWidget* padre, const QString& texto, int x, int y, int ancho = 200);
QLineEdit* Edicion(QWidget* padre, int x, int y, bool visible = true);
// No title, no legend; the left axis is set by the chart drawing.
QtCharts::QChartView* Grafico(QWidget* padre, int x, int y);
// Two fixed rows of header texts, row height 21, first column 76.
QTableWidget* Rejilla(QWidget* padre, int columnas, const QStringList& cabecera1, const QStringList& cabecera2);

}  // namespace formulariostarvo

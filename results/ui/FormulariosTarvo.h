#pragma once
// Controls the two demand-limitation building forms share (absolute placement, as the
// grid sizing rules move and resize the grid by pixels).
#include <QList>
#include <QString>
#include <QStringList>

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

// One merged cell of a header row: first column, number of columns, text.
struct Fusion {
  int columna;
  int columnas;
  QString texto;
};
// The two header rows of a per-space grid: column widths, the merged cells of row 0, the
// texts of row 1 (40 pixels high), every header cell centred, the grid's width.
void CabeceraEspacios(QTableWidget* rejilla, const QList<int>& anchos, const QList<Fusion>& fila0,
                      const QStringList& fila1, int ancho);

}  // namespace formulariostarvo

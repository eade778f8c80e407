#pragma once
// Controls the two demand-limitation building forms share (absolute placement, as the
// grid sizing rules move and resize the grid by pixels).
#include <QColor>
#include <QFont>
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

// At least ancho wide, and always wide enough for its whole text.
QLabel* Etiqueta(QWidget* padre, const QString& texto, int x, int y, int ancho = 0);
// A label that wraps its text within ancho, as high as the text needs.
QLabel* Parrafo(QWidget* padre, const QString& texto, int x, int y, int ancho);
// The form is a window of its own, or the main window's child in front: every widget of
// the main window hears its activation, and a form behind another child must not answer
// it by coming forward.
bool EnFrente(const QWidget* formulario);
// Widens a label whose text no longer fits.
void AjustaAncho(QLabel* etiqueta);
// A small square of the colours given, side by side: the colour key of a chart's bars.
QLabel* Clave(QWidget* padre, int x, int y);
void PintaClave(QLabel* clave, const QList<QColor>& colores);
QLineEdit* Edicion(QWidget* padre, int x, int y, bool visible = true);
// No title, no legend; the left axis is set by the chart drawing.
QtCharts::QChartView* Grafico(QWidget* padre, int x, int y);
// The letter of the charts' axes and legends: small enough for their labels to show whole.
QFont LetraGrafico();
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

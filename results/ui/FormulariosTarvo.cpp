/*
 * Makes the labels, fields, charts and grids that the forms place by pixel, and draws the header
 * rows and colour keys that go with them. Widgets are created under the given parent, which owns
 * them. Rejilla makes a grid with plain headers, while CabeceraEspacios rewrites the first two
 * rows of a grid with merged headings, and measures the texts in the grid's font to widen columns
 * and raise the row where needed.
 */
#include "results/ui/FormulariosTarvo.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QTableWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <algorithm>

#include "results/graficos/GraficoDemandaEdificio.h"

namespace formulariostarvo {

QLabel* Etiqueta(QWidget* padre, const QString& texto, int x, int y, int ancho) {
  auto* l = new QLabel(texto, padre);
  l->setGeometry(x, y, ancho, 20);
  AjustaAncho(l);
  return l;
}

QLabel* Parrafo(QWidget* padre, const QString& texto, int x, int y, int ancho) {
  auto* l = new QLabel(texto, padre);
  l->setWordWrap(true);
  // Word wrap has to be on before heightForWidth is asked, since a label without it has no height
  // that depends on its width.
  l->setGeometry(x, y, ancho, l->heightForWidth(ancho));
  return l;
}

// Looks up the parents for the nearest MDI frame and compares it with the area's active one. A
// form that is neither a window nor inside a frame counts as in front.
bool EnFrente(const QWidget* formulario) {
  if (formulario->isWindow()) return true;
  for (const QWidget* w = formulario->parentWidget(); w; w = w->parentWidget())
    if (auto* marco = qobject_cast<const QMdiSubWindow*>(w)) return marco->mdiArea() && marco->mdiArea()->activeSubWindow() == marco;
  return true;
}

void AjustaAncho(QLabel* l) {
  // The label grows to its size hint in either direction but never shrinks, so a shorter text
  // later keeps the wider label.
  const QSize necesario = l->sizeHint();
  if (l->width() < necesario.width() || l->height() < necesario.height())
    l->resize(std::max(l->width(), necesario.width()), std::max(l->height(), necesario.height()));
}

QLabel* Clave(QWidget* padre, int x, int y) {
  auto* c = new QLabel(padre);
  // Three pixels down, the 14-pixel square is centred on the 20-pixel height of a label at the
  // same y: 3 + 14 + 3.
  c->setGeometry(x, y + 3, 14, 14);
  return c;
}

void PintaClave(QLabel* clave, const QList<QColor>& colores) {
  QPixmap muestra(clave->size());
  muestra.fill(Qt::transparent);
  QPainter pintor(&muestra);
  // At least 1 as the divisor; with no colours the loop doesn't run and the key is an empty
  // outlined square.
  const int n = std::max(1, int(colores.size()));
  for (int i = 0; i < colores.size(); ++i) {
    // Each stripe starts where the one before ends, so rounding leaves no gap: three colours over
    // 14 pixels take 0..4, 4..9 and 9..14, widths 4, 5 and 5.
    const int x0 = muestra.width() * i / n, x1 = muestra.width() * (i + 1) / n;
    pintor.fillRect(x0, 0, x1 - x0, muestra.height(), colores[i]);
  }
  pintor.setPen(Qt::black);
  // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so both are
  // reduced by 1 to keep it inside the pixmap.
  pintor.drawRect(0, 0, muestra.width() - 1, muestra.height() - 1);
  // The painter must finish before the pixmap it draws on is handed to the label.
  pintor.end();
  clave->setPixmap(muestra);
}

QLineEdit* Edicion(QWidget* padre, int x, int y, bool visible) {
  auto* e = new QLineEdit(padre);
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  e->setGeometry(x, y, 80, 22);
  e->setVisible(visible);
  return e;
}

QtCharts::QChartView* Grafico(QWidget* padre, int x, int y) {
  auto* chart = new QtCharts::QChart();
  chart->setTitle(QString());
  chart->legend()->setVisible(false);
  auto* v = new QtCharts::QChartView(chart, padre);
  v->setGeometry(x, y, 400, 260);
  return v;
}

QFont LetraGrafico() { return graficodemanda::Letra(); }

QTableWidget* Rejilla(QWidget* padre, int columnas, const QStringList& cabecera1, const QStringList& cabecera2) {
  auto* g = new QTableWidget(2, columnas, padre);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  // The style's own minimum section size may exceed the row height wanted; lowering it first lets
  // the 21 pixels stand.
  g->verticalHeader()->setMinimumSectionSize(1);
  g->verticalHeader()->setDefaultSectionSize(21);
  g->horizontalHeader()->setDefaultSectionSize(90);
  g->setColumnWidth(0, 76);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int c = 0; c < columnas; ++c) {
    g->setItem(0, c, new QTableWidgetItem(c < cabecera1.size() ? cabecera1[c] : QString()));
    g->setItem(1, c, new QTableWidgetItem(c < cabecera2.size() ? cabecera2[c] : QString()));
  }
  g->setGeometry(8, 8, 622, 75);
  return g;
}

// Rewrites rows 0 and 1 and leaves the rows below. Each Fusion must start at a column within
// anchos, because its text goes into the item created for that column.
void CabeceraEspacios(QTableWidget* g, const QList<int>& anchos, const QList<Fusion>& fila0, const QStringList& fila1,
                      int ancho) {
  g->setColumnCount(anchos.size());
  if (g->rowCount() < 2) g->setRowCount(2);
  for (int c = 0; c < anchos.size(); ++c) g->setColumnWidth(c, anchos[c]);
  // Spans from an earlier call would go on merging cells of the new layout.
  g->clearSpans();
  for (int c = 0; c < anchos.size(); ++c) {
    // New items replace the old ones in every header cell, so the texts and alignments set below
    // always find an item.
    g->setItem(0, c, new QTableWidgetItem);
    g->setItem(1, c, new QTableWidgetItem(c < fila1.size() ? fila1[c] : QString()));
  }
  for (const Fusion& f : fila0) {
    // A span of one cell is no merge, and Qt warns about it, so it is left out.
    if (f.columnas > 1) g->setSpan(0, f.columna, 1, f.columnas);
    g->item(0, f.columna)->setText(f.texto);
  }
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < anchos.size(); ++c) g->item(r, c)->setTextAlignment(Qt::AlignCenter);
  g->setRowHeight(1, 40);
  // A heading wraps at its blanks; a column narrower than the heading's longest word
  // would cut it, so it is widened to it (and the grid with it).
  // The heading row grows to the lines its wrapped headings take.
  const QFontMetrics medida(g->font());
  // The row starts from the 40 pixels just set, so short headings keep that height.
  int total = 0, alto = g->rowHeight(1);
  for (int c = 0; c < anchos.size(); ++c) {
    const QString texto = g->item(1, c)->text();
    // The longest word plus 10 pixels of cell margin: a word of 52 pixels in a column of 50 needs
    // 62, so the column becomes 62.
    int necesario = 0;
    for (const QString& palabra : texto.split(' ', Qt::SkipEmptyParts))
      necesario = std::max(necesario, medida.horizontalAdvance(palabra) + 10);
    if (necesario > g->columnWidth(c)) g->setColumnWidth(c, necesario);
    total += g->columnWidth(c);
    // Measures the wrapped text in the final column width less the same 10 pixels; the height of
    // 1000 leaves room for the lines to run down. A heading 48 pixels high then raises the row to
    // 54.
    const QRect ocupa = medida.boundingRect(QRect(0, 0, g->columnWidth(c) - 10, 1000),
                                            Qt::AlignCenter | Qt::TextWordWrap, texto);
    alto = std::max(alto, ocupa.height() + 6);
  }
  g->setRowHeight(1, alto);
  // The width asked for is a minimum; wider columns, plus the frame on both sides, enlarge the
  // grid.
  g->resize(std::max(ancho, total + 2 * g->frameWidth()), g->height());
}

}  // namespace formulariostarvo

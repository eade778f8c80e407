/*
 * Lets the user read names too long for their place: trees size their columns to the contents,
 * item views elide in the middle and show the full name as a tooltip, and line edits repeat their
 * text as a tooltip. Sugerencia does the work for item views by filtering the tooltip events of
 * the viewport.
 */
#include "results/ui/NombresEnteros.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolTip>
#include <QTreeView>

namespace {

// The whole name of the cell under the pointer, when the cell does not show it whole.
class Sugerencia : public QObject {
 public:
  // The view is the parent and so deletes the filter. A negative columna covers all columns.
  Sugerencia(QAbstractItemView* vista, int columna) : QObject(vista), vista_(vista), columna_(columna) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // Tooltip events come to the viewport, in its coordinates, as indexAt expects. Returning false
    // passes the event on, so filters for other columns and the view itself still get it.
    if (evento->type() != QEvent::ToolTip || objeto != vista_->viewport()) return false;
    auto* ayuda = static_cast<QHelpEvent*>(evento);
    const QModelIndex i = vista_->indexAt(ayuda->pos());
    // A cell with its own tooltip keeps it.
    if (!i.isValid() || (columna_ >= 0 && i.column() != columna_) || i.data(Qt::ToolTipRole).isValid()) return false;
    const QString nombre = i.data(Qt::DisplayRole).toString();
    const QRect celda = vista_->visualRect(i);
    // Whole means that the text fits the cell and the cell is fully in sight: a hint of 120 pixels
    // in a cell of 90 fails, and so does a wide cell partly scrolled away.
    const bool entera = vista_->sizeHintForIndex(i).width() <= celda.width() && vista_->viewport()->rect().contains(celda);
    if (nombre.isEmpty() || entera) {
      // Hides the tooltip left from another cell, and returning true ends the event here.
      QToolTip::hideText();
      return true;
    }
    QToolTip::showText(ayuda->globalPos(), nombre, vista_->viewport(), celda);
    return true;
  }

 private:
  QAbstractItemView* vista_;
  int columna_;
};

}  // namespace

namespace nombresenteros {

void Arbol(QTreeView* arbol) {
  // A stretched last section would follow the view's width instead of the contents, and long names
  // would be cut rather than scrolled to.
  arbol->header()->setStretchLastSection(false);
  arbol->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  arbol->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Columna(arbol, 0);
}

void Columna(QAbstractItemView* vista, int columna) {
  vista->setTextElideMode(Qt::ElideMiddle);
  vista->viewport()->installEventFilter(new Sugerencia(vista, columna));
}

void Campo(QLineEdit* campo) {
  QObject::connect(campo, &QLineEdit::textChanged, campo, [campo](const QString& t) { campo->setToolTip(t); });
  // textChanged reports later changes, so the text already there is copied once by hand.
  campo->setToolTip(campo->text());
}

int Ancho(const QAbstractItemView* vista, const QString& nombre) {
  // The text and the margins a view's cell draws around it.
  const int margen = vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
  // The margin counts on both sides: a name of 80 pixels with a margin of 3 needs 86.
  return vista->fontMetrics().horizontalAdvance(nombre) + 2 * margen;
}

}  // namespace nombresenteros

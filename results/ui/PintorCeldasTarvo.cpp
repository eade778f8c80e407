/*
 * Draws grid cells itself instead of leaving them to the style: paint chooses background, pen and
 * alignment from the cell's position and selection state, then draws its text on one line.
 * PintaDegradado is a static helper that fills a rectangle with horizontal lines; paint uses it
 * for the header row. Both restore the painter's state before returning.
 */
#include "results/ui/PintorCeldasTarvo.h"

#include <QPainter>
#include <QStyleOptionViewItem>

const QColor PintorCeldasTarvo::kVerdeClaro(224, 255, 224);

PintorCeldasTarvo::PintorCeldasTarvo(int filasFijas, int columnasFijas, QObject* padre)
    : QStyledItemDelegate(padre), filasFijas_(filasFijas), columnasFijas_(columnasFijas) {}

void PintorCeldasTarvo::PintaDegradado(QPainter& pintor, const QRect& r, const QColor& inicio, const QColor& fin,
                                       int pasos) {
  const int alto = r.height();
  if (alto <= 0 || pasos <= 0) return;
  pintor.save();
  for (int y = 0; y < alto; ++y) {
    // The step stays below pasos, so fin itself is never quite reached; with alto 25 and pasos 32,
    // row 10 gives 320 / 25 = 12. The product is taken in long long so that it cannot overflow an
    // int.
    const int s = int((long long)y * pasos / alto);
    auto canal = [&](int a, int b) { return a + s * (b - a) / pasos; };
    pintor.setPen(QColor(canal(inicio.red(), fin.red()), canal(inicio.green(), fin.green()),
                         canal(inicio.blue(), fin.blue())));
    pintor.drawLine(r.left(), r.top() + y, r.right(), r.top() + y);
  }
  pintor.restore();
}

void PintorCeldasTarvo::paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
                              const QModelIndex& indice) const {
  const int fila = indice.row(), columna = indice.column();
  // Only a fixed cell in row 0 gets the header look; one in a lower row is painted like its
  // neighbours.
  const bool fija = fila < filasFijas_ || columna < columnasFijas_;
  const QString texto = indice.data(Qt::DisplayRole).toString();
  QRect r = opcion.rect;
  pintor->save();
  int alineacion = Qt::AlignVCenter | Qt::TextSingleLine;
  if (fija && fila == 0) {
    // Widened by a pixel to cover the grid line to its right and below.
    r.adjust(0, 0, 1, 1);
    PintaDegradado(*pintor, r, QColor(0, 0, 255), QColor(0, 0, 255), 32);
    pintor->setPen(Qt::white);
    alineacion |= Qt::AlignHCenter;
  } else {
    if (opcion.state & QStyle::State_Selected) {
      pintor->fillRect(r, opcion.palette.color(QPalette::Highlight));
      pintor->setPen(opcion.palette.color(QPalette::HighlightedText));
    } else {
      pintor->fillRect(r, fila % 2 ? opcion.palette.color(QPalette::Base) : kVerdeClaro);
      pintor->setPen(opcion.palette.color(QPalette::Text));
    }
    alineacion |= columna == 0 ? Qt::AlignLeft : Qt::AlignRight;
  }
  pintor->setFont(opcion.font);
  pintor->drawText(r.adjusted(2, 0, -2, 0), alineacion, texto);
  pintor->restore();
}

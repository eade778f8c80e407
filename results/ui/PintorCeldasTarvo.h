#pragma once
// The owner-drawn cells of the result grids: a solid blue header row in white, the
// selection in the highlight colours, other rows alternately in the grid's colour and
// light green; column 0 left-aligned, the others right-aligned, one line.
#include <QColor>
#include <QStyledItemDelegate>

class QPainter;

class PintorCeldasTarvo : public QStyledItemDelegate {
 public:
  // filasFijas, columnasFijas: the grid's fixed cells; a fixed cell of row 0 is a header.
  PintorCeldasTarvo(int filasFijas, int columnasFijas, QObject* padre = nullptr);

  void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

  // For each pixel row y of the rectangle, with s = trunc(y × pasos / height), every
  // channel is inicio + s × (fin − inicio) / pasos; one horizontal line in that colour.
  static void PintaDegradado(QPainter& pintor, const QRect& rectangulo, const QColor& inicio, const QColor& fin,
                             int pasos);

  static const QColor kVerdeClaro;  // 224, 255, 224

 private:
  int filasFijas_;
  int columnasFijas_;
};

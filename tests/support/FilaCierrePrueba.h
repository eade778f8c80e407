#pragma once
// The closing buttons as every dialog of the suite shows them: on one row, the accepting
// one first, the row flush right (at the dialog's edge unless the row closes one column of
// it). A hidden cancel button leaves the accepting one there.
#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace filacierre {

inline QRect En(QWidget& dialogo, QWidget* w) { return QRect(w->mapTo(&dialogo, QPoint(0, 0)), w->size()); }

inline void Comprueba(QWidget& dialogo, QPushButton* aceptar, QPushButton* cancelar, bool alBorde = true) {
  ASSERT_NE(aceptar, nullptr);
  QApplication::processEvents();
  const QRect ra = En(dialogo, aceptar);
  QRect ultimo = ra;
  if (cancelar && cancelar->isVisibleTo(&dialogo)) {
    const QRect rc = En(dialogo, cancelar);
    EXPECT_EQ(rc.center().y(), ra.center().y()) << "one row";
    EXPECT_LT(ra.right(), rc.left()) << "the accepting button first";
    EXPECT_LT(rc.left() - ra.right(), 24) << "side by side";
    ultimo = rc;
  }
  if (alBorde) EXPECT_LT(dialogo.width() - 1 - ultimo.right(), 24) << "flush right";
  EXPECT_GT(aceptar->geometry().left(), 24) << "room left of the row";
}

}  // namespace filacierre

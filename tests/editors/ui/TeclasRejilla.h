#pragma once
// A cell of a table typed into as a user does: F2 opens the current cell, its text is
// replaced by keys, and a key (Tab, Return) leaves it.
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace prueba {

inline void tecleaCelda(QTableWidget* tabla, const char* texto, Qt::Key salida) {
  // The editor of the cell left before goes first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QTest::keyClick(tabla, Qt::Key_F2);
  auto* editor = tabla->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, texto);
  QTest::keyClick(editor, salida);
  QApplication::processEvents();
}

}  // namespace prueba

#pragma once
// A button pressed as a user presses it: it must be on the screen and enabled, and the
// mouse clicks it (a test that forces a disabled button on proves nothing a user can do).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

[[nodiscard]] inline ::testing::AssertionResult pulsa(QAbstractButton* boton) {
  if (!boton) return ::testing::AssertionFailure() << "no such button";
  const std::string nombre = boton->objectName().toStdString();
  if (!boton->isVisible()) return ::testing::AssertionFailure() << nombre << " is not visible";
  if (!boton->isEnabled()) return ::testing::AssertionFailure() << nombre << " is not enabled";
  QTest::mouseClick(boton, Qt::LeftButton);
  return ::testing::AssertionSuccess();
}

// The entry of that caption of the popup menu open now, chosen with the pointer. A submenu
// opens under the pointer: the next choice is made in it.
[[nodiscard]] inline bool eligeEnMenu(const QString& titulo) {
  QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 3000);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  for (QAction* a : menu->actions())
    if (a->text() == titulo && a->isEnabled() && a->isVisible()) {
      const QPoint centro = menu->actionGeometry(a).center();
      QTest::mouseMove(menu, centro);
      QTest::mouseClick(menu, Qt::LeftButton, {}, centro);
      if (a->menu()) return QTest::qWaitFor([a] { return QApplication::activePopupWidget() == a->menu(); }, 3000);
      QApplication::processEvents();
      return true;
    }
  return false;
}

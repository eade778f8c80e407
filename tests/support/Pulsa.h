#pragma once
// A button pressed as a user presses it: it must be on the screen and enabled, and the
// mouse clicks it (a test that forces a disabled button on proves nothing a user can do).
#include <QAbstractButton>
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

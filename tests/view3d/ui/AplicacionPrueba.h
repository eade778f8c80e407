#pragma once
// The one application of the 3D view's widget tests. They render, so they run under an
// X server (xvfb-run); without one they draw offscreen.
#include <QApplication>
#include <QSurfaceFormat>
#include <QTest>
#include <QWidget>
#include <QVTKOpenGLNativeWidget.h>

inline QApplication& aplicacion() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // VTK draws through an OpenGL core profile; the format is fixed before the application.
  static const bool formato = [] {
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    return true;
  }();
  (void)formato;
  static int argc = 1;
  static char nombre[] = "view3d_ui_tests";
  static char* argv[] = {nombre, nullptr};
  // Never destroyed: its exit routines would run after the GUI library's statics.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// A window shown at its size and on the screen; a busy machine is slow to expose it.
inline bool expuesta(QWidget& w, int ancho, int alto) {
  w.resize(ancho, alto);
  w.show();
  return QTest::qWaitForWindowExposed(&w, 20000);
}

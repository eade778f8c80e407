#pragma once
// The desktop programs' application object: an exception of an event handler is shown
// (under the application's name) and the message loop goes on. And whether there is a
// display someone can use.
#include <QApplication>

class AplicacionEscritorio : public QApplication {
 public:
  AplicacionEscritorio(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receptor, QEvent* evento) override;
};

// False on the offscreen and minimal platforms (batch runs and tests).
bool HayPantalla();

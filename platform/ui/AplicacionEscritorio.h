#pragma once
// The desktop programs' application object: an exception of an event handler is shown
// (under the application's name) and the message loop goes on. And whether there is a
// display someone can use. Without a display (no DISPLAY, no WAYLAND_DISPLAY, no platform
// asked for) the offscreen platform is taken, so that a batch run needs no variable set;
// the programs it starts choose theirs the same way.
#include <QApplication>

class AplicacionEscritorio : public QApplication {
 public:
  AplicacionEscritorio(int& argc, char** argv);
  bool notify(QObject* receptor, QEvent* evento) override;

 private:
  static int& EligePlataforma(int& argc);
};

// False on the offscreen and minimal platforms (batch runs and tests).
bool HayPantalla();

class QTranslator;

// Qt's own texts (file dialogs, standard buttons, context menus) in Spanish: the
// catalogue of Qt's base texts installed in the application. The translator (owned by
// the application) is null when the catalogue is not installed.
QTranslator* InstalaQtEnEspanol(QCoreApplication& aplicacion);
// What every program of the suite puts in place at its start: the icon theme and the
// program's own window icon ("brimsel-qyt", "kalp", "tolvane").
void PreparaEscritorio(const char* programa);

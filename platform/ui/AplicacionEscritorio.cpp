/*
 * Builds the application object so that it also starts without a display, and keeps the event loop
 * alive when a handler throws. EligePlataforma must run before the base class is constructed, so
 * its result travels to the constructor body in a static flag, not in a member.
 */
#include "platform/ui/AplicacionEscritorio.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <exception>

#include "platform/Mensajes.h"
#include "platform/ui/Iconos.h"

namespace {

bool& plataformaPuesta() {
  static bool puesta = false;
  return puesta;
}

// A variable set to an empty string counts as not set.
bool hayVariable(const char* nombre) {
  const char* v = std::getenv(nombre);
  return v && *v;
}

}  // namespace

int& AplicacionEscritorio::EligePlataforma(int& argc) {
  plataformaPuesta() = false;
  if (!hayVariable("DISPLAY") && !hayVariable("WAYLAND_DISPLAY") && !hayVariable("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    plataformaPuesta() = true;
  }
  // Returned by reference because QApplication holds on to argc itself; the caller's variable must
  // outlive the application object.
  return argc;
}

AplicacionEscritorio::AplicacionEscritorio(int& argc, char** argv) : QApplication(EligePlataforma(argc), argv) {
  // Read once by the application object: the child programs see the environment as it was.
  if (plataformaPuesta()) unsetenv("QT_QPA_PLATFORM");
}

bool AplicacionEscritorio::notify(QObject* receptor, QEvent* evento) {
  try {
    return QApplication::notify(receptor, evento);
  } catch (const std::exception& e) {
    mensajes::muestra(e.what(), applicationName().toStdString(), mensajes::Icono::Error);
  }
  // Tells Qt the event was not handled. Exceptions not derived from std::exception still leave
  // notify.
  return false;
}

bool HayPantalla() {
  const QString plataforma = QGuiApplication::platformName();
  return plataforma != "offscreen" && plataforma != "minimal";
}

QTranslator* InstalaQtEnEspanol(QCoreApplication& aplicacion) {
  auto* traductor = new QTranslator(&aplicacion);
  if (!traductor->load("qtbase_es", QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
    delete traductor;
    return nullptr;
  }
  aplicacion.installTranslator(traductor);
  return traductor;
}

void PreparaEscritorio(const char* programa) {
  iconos::PreparaTema();
  QApplication::setWindowIcon(iconos::Programa(programa));
}

#include "platform/ui/AplicacionEscritorio.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

#include "platform/Mensajes.h"
#include "platform/ui/Iconos.h"

bool AplicacionEscritorio::notify(QObject* receptor, QEvent* evento) {
  try {
    return QApplication::notify(receptor, evento);
  } catch (const std::exception& e) {
    mensajes::muestra(e.what(), applicationName().toStdString(), mensajes::Icono::Error);
  }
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

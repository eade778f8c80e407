#include "platform/ui/AplicacionEscritorio.h"

#include <QGuiApplication>
#include <exception>

#include "platform/Mensajes.h"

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

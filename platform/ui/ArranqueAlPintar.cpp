#include "platform/ui/ArranqueAlPintar.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "platform/ui/AplicacionEscritorio.h"

ArranqueAlPintar::ArranqueAlPintar(QWidget& ventana, QTimer& temporizador)
    : QObject(&ventana), temporizador_(temporizador) {
  ventana.installEventFilter(this);
}

void ArranqueAlPintar::Muestra() { temporizador_.start(HayPantalla() ? temporizador_.interval() : 0); }

bool ArranqueAlPintar::eventFilter(QObject* objeto, QEvent* evento) {
  // The timer fires once the event loop is back, after this paint has reached the screen.
  if (evento->type() == QEvent::Paint && !pintada_ && temporizador_.isActive()) {
    pintada_ = true;
    temporizador_.start(0);
  }
  return QObject::eventFilter(objeto, evento);
}

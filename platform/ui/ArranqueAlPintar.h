#pragma once
// The one run of a progress window starts as soon as the window has been painted once
// (without a display, at once): the window's timer is then started with no delay. Its
// own interval stays as the fallback for a window the desktop never paints (one shown on
// another workspace).
#include <QObject>

class QTimer;
class QWidget;

class ArranqueAlPintar : public QObject {
 public:
  ArranqueAlPintar(QWidget& ventana, QTimer& temporizador);
  // From the window's show event.
  void Muestra();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QTimer& temporizador_;
  bool pintada_ = false;
};

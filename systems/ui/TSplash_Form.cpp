/*
 * Keeps the picture in an off-screen pixmap: Dibuja paints into it and requests a repaint, and
 * paintEvent copies it to the window. The pixmap follows the window's size through AjustaLienzo.
 */
#include "systems/ui/TSplash_Form.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

TSplash_Form::TSplash_Form(QWidget* propietario, EstiloBorde estiloBorde, int ancho, int alto, Posicion posicion,
                           bool visible, bool habilitado)
    : QWidget(propietario, Qt::Window) {
  setObjectName("TSplash_Form");
  switch (estiloBorde) {
    case EstiloBorde::bsNone:
      setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
      break;
    case EstiloBorde::bsSingle:
      setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
      break;
    case EstiloBorde::bsSizeable:
      setWindowFlags(Qt::Window);
      break;
  }
  resize(ancho, alto);
  if (estiloBorde == EstiloBorde::bsSingle) setFixedSize(ancho, alto);
  if (posicion == Posicion::poScreenCenter) {
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
      QRect marco(0, 0, ancho, alto);
      marco.moveCenter(pantalla->geometry().center());
      move(marco.topLeft());
    }
  }
  setVisible(visible);
  setEnabled(habilitado);
}

void TSplash_Form::Dibuja(int x, int y, const QPixmap& grafico) {
  // Qt holds back the resize event of a window not yet shown, so the canvas may still be null or
  // of an old size here.
  if (lienzo_.size() != size()) AjustaLienzo();
  QPainter pintor(&lienzo_);
  pintor.drawPixmap(x, y, grafico);
  update();
}

void TSplash_Form::resizeEvent(QResizeEvent*) { AjustaLienzo(); }

void TSplash_Form::AjustaLienzo() {
  QPixmap nuevo(size());
  nuevo.fill(palette().color(QPalette::Window));
  // Old content stays at the top left corner: growing adds background, shrinking cuts off the
  // rest.
  if (!lienzo_.isNull()) QPainter(&nuevo).drawPixmap(0, 0, lienzo_);
  lienzo_ = nuevo;
}

void TSplash_Form::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, lienzo_); }

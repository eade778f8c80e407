/*
 * Builds a frameless window painted in the palette's button colour, with one centred label filling
 * it, and maximises its frame on activation.
 */
#include "editors/ui/TforVentanaBlanca.h"

#include <QLabel>
#include <QVBoxLayout>

TforVentanaBlanca::TforVentanaBlanca(QWidget* owner) : QWidget(owner) {
  setObjectName("TforVentanaBlanca");
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, p.color(QPalette::Button));
  setPalette(p);
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setAlignment(Qt::AlignCenter);
  columna->addWidget(Image1);
}

void TforVentanaBlanca::FormActivate() {
  // Inside an MDI area the parent is the frame, so that is what must be maximised.
  QWidget* marco = parentWidget() ? parentWidget() : this;
  if (!marco->isMaximized()) marco->showMaximized();
}

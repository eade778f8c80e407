/*
 * Builds a small fixed-size dialog with a waiting text over an endless bar; it has no button and
 * does no work of its own, so whoever creates it shows and closes it.
 */
#include "app/ui/TCargando.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TCargando::TCargando(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName("TCargando");
  setWindowTitle("Cargando ...");
  setFixedSize(220, 66);
  auto* columna = new QVBoxLayout(this);
  Label1 = new QLabel("Por favor espere ...", this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  // Range (0, 0): the bar runs without end and shows no percentage.
  Barra = new QProgressBar(this);
  Barra->setObjectName("Barra");
  Barra->setRange(0, 0);
  Barra->setTextVisible(false);
  columna->addWidget(Label1);
  columna->addWidget(Barra);
  // Without an owner the placing is left to the window system.
  if (owner) move(owner->geometry().center() - rect().center());
}

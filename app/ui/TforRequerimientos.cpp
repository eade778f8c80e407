/*
 * Shows the minimum-requirements text of a view in a modal window. Instala registers a function
 * that creates the window for the view it is given and runs it; the constructor places the widgets
 * and Refresca copies the view's state into them.
 */
#include "app/ui/TforRequerimientos.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "app/VistaRequerimientos.h"

TforRequerimientos::TforRequerimientos(VistaRequerimientos* vista, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint), vista_(vista) {
  setObjectName("TforRequerimientos");
  setFixedSize(560, 400);
  mmCondensaciones = new QPlainTextEdit(this);
  mmCondensaciones->setObjectName("mmCondensaciones");
  mmCondensaciones->setReadOnly(true);
  mmCondensaciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mmCondensaciones->setGeometry(16, 16, 521, 302);
  btnAceptar = new QPushButton("Aceptar", this);
  btnAceptar->setObjectName("btnAceptar");
  btnAceptar->setGeometry(240, 340, 80, 28);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  // Comes last, because it writes into the memo created above.
  Refresca();
}

void TforRequerimientos::Refresca() {
  // Without a view the window keeps its empty memo and no caption.
  if (!vista_) return;
  const VistaRequerimientos::Formulario& f = vista_->DameFormulario();
  setWindowTitle(QString::fromStdString(f.titulo));
  mmCondensaciones->setVisible(f.memoVisible);
  QStringList lineas;
  for (const std::string& l : f.memo) lineas << QString::fromStdString(l);
  mmCondensaciones->setPlainText(lineas.join('\n'));
}

void TforRequerimientos::btnAceptarClick() { close(); }

void TforRequerimientos::Instala() {
  // The window lives on the stack only while exec() runs, so the view it points to is in use for
  // just that long.
  VistaRequerimientos::PonPresentador([](VistaRequerimientos& vista) {
    TforRequerimientos forma(&vista, QApplication::activeWindow());
    forma.exec();
  });
}

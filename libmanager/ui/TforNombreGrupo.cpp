/*
 * Asks for a group name in a fixed-size dialog and closes it as accepted only if the controller's
 * AceptaNombreGrupo returns true. Cancelling closes it without calling the controller.
 */
#include "libmanager/ui/TforNombreGrupo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "libmanager/ui/VistaGestorBD.h"

namespace kalp {

TforNombreGrupo::TforNombreGrupo(QWidget* padre, VistaGestorBD* c) : QDialog(padre), controlador(c) {
  setObjectName("TforNombreGrupo");
  setWindowTitle(QStringLiteral("Nuevo grupo"));
  auto* l = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  Label1 = new QLabel(QStringLiteral("Nombre del grupo"), this);
  edGrupo = new QLineEdit(QStringLiteral("Grupo nuevo"), this);
  edGrupo->setObjectName("edGrupo");
  fila->addWidget(Label1);
  fila->addWidget(edGrupo, 1);
  l->addLayout(fila);
  auto* botones = new QHBoxLayout;
  btnAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  btnAceptar->setObjectName("btnAceptar");
  btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  btnCancelar->setObjectName("btnCancelar");
  botones->addStretch();
  botones->addWidget(btnAceptar);
  botones->addWidget(btnCancelar);
  l->addLayout(botones);
  setFixedSize(412, 117);
  connect(btnAceptar, &QPushButton::clicked, this, &TforNombreGrupo::btnAceptarClick);
  connect(btnCancelar, &QPushButton::clicked, this, &TforNombreGrupo::btnCancelarClick);
}

void TforNombreGrupo::btnAceptarClick() {
  // With no controller the test fails, so this button leaves the dialog open and btnCancelar or
  // the close box is the way out.
  if (controlador && controlador->AceptaNombreGrupo()) accept();
}

void TforNombreGrupo::btnCancelarClick() { reject(); }

void TforNombreGrupo::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Done at each showing, not in the constructor, so a name put in edGrupo in between is selected
  // too.
  edGrupo->setFocus();
  edGrupo->selectAll();
}

}  // namespace kalp

/*
 * Builds the dialog that moves elements between an offered list and a chosen list, and hands the
 * work to the controller. The dialog keeps no copy of the choice: a click on an arrow calls one of
 * the controller's add or remove methods and then FiltraPorGrupo with the group shown in cbGrupo.
 * The widgets are public, so code outside the class can fill and read them. Without a controller
 * the arrows do nothing, while btnAceptar and btnCancelar still close the dialog.
 */
#include "libmanager/ui/TforLibreria.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "libmanager/ui/VistaGestorBD.h"

namespace kalp {

namespace {
// In a QDialog an auto-default button takes Enter while it has the focus. Turned off here, so
// Enter on an arrow still goes to btnCancelar, the default button.
QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setAutoDefault(false);
  return b;
}
QListWidget* lista(QWidget* padre, const char* nombre) {
  auto* l = new QListWidget(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  // ExtendedSelection lets several rows be picked with Ctrl or Shift before one click on an arrow.
  l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return l;
}
}  // namespace

TforLibreria::TforLibreria(QWidget* padre, VistaGestorBD* c) : QDialog(padre), controlador(c) {
  setObjectName("TforLibreria");
  setWindowTitle(QString::fromUtf8("Elementos de la librería"));
  auto* l = new QGridLayout(this);
  edTipo = new QLineEdit(this);
  edTipo->setObjectName("edTipo");
  edTipo->setEnabled(false);
  cbGrupo = new QComboBox(this);
  cbGrupo->setObjectName("cbGrupo");
  lbNSeleccionados = lista(this, "lbNSeleccionados");
  lbSeleccionados = lista(this, "lbSeleccionados");
  btnAgregar = boton(this, "btnAgregar", QStringLiteral(">"));
  btnAgregarTodo = boton(this, "btnAgregarTodo", QStringLiteral(">>"));
  btnEliminar = boton(this, "btnEliminar", QStringLiteral("<"));
  btnEliminarTodo = boton(this, "btnEliminarTodo", QStringLiteral("<<"));
  btnAceptar = boton(this, "btnAceptar", QStringLiteral("&Aceptar"));
  btnCancelar = boton(this, "btnCancelar", QStringLiteral("&Cancelar"));
  btnCancelar->setDefault(true);
  l->addWidget(new QLabel(QStringLiteral("Tipo"), this), 0, 0);
  l->addWidget(edTipo, 0, 1, 1, 3);
  l->addWidget(new QLabel(QStringLiteral("Grupo"), this), 1, 0);
  l->addWidget(cbGrupo, 1, 1, 1, 3);
  l->addWidget(new QLabel(QStringLiteral("Elementos:"), this), 2, 0, 1, 2);
  l->addWidget(new QLabel(QStringLiteral("Elementos seleccionados"), this), 2, 3);
  l->addWidget(lbNSeleccionados, 3, 0, 1, 2);
  auto* flechas = new QVBoxLayout;
  for (QPushButton* b : {btnAgregar, btnAgregarTodo, btnEliminar, btnEliminarTodo}) flechas->addWidget(b);
  flechas->addStretch();
  l->addLayout(flechas, 3, 2);
  l->addWidget(lbSeleccionados, 3, 3);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(btnAceptar);
  botones->addWidget(btnCancelar);
  l->addLayout(botones, 4, 0, 1, 4);
  resize(622, 388);
  // activated is emitted for a choice made by the user, not when code fills cbGrupo or sets its
  // index, so filling the combo starts no filter.
  connect(cbGrupo, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbGrupoChange(); });
  connect(btnAgregar, &QPushButton::clicked, this, &TforLibreria::btnAgregarClick);
  connect(btnAgregarTodo, &QPushButton::clicked, this, &TforLibreria::btnAgregarTodoClick);
  connect(btnEliminar, &QPushButton::clicked, this, &TforLibreria::btnEliminarClick);
  connect(btnEliminarTodo, &QPushButton::clicked, this, &TforLibreria::btnEliminarTodoClick);
  connect(btnAceptar, &QPushButton::clicked, this, &TforLibreria::btnAceptarClick);
  connect(btnCancelar, &QPushButton::clicked, this, &TforLibreria::btnCancelarClick);
}

void TforLibreria::cbGrupoChange() {
  if (controlador && !cbGrupo->currentText().isEmpty()) controlador->FiltraPorGrupo(cbGrupo->currentText().toStdString());
}

// The filter runs after the move, so it works on the changed choice; the other arrow handlers keep
// the same order. Unlike cbGrupoChange, they pass the group text even when it is empty.
void TforLibreria::btnAgregarClick() {
  if (!controlador) return;
  controlador->AgregaSeleccionados();
  controlador->FiltraPorGrupo(cbGrupo->currentText().toStdString());
}

void TforLibreria::btnAgregarTodoClick() {
  if (!controlador) return;
  controlador->AgregaTodos();
  controlador->FiltraPorGrupo(cbGrupo->currentText().toStdString());
}

void TforLibreria::btnEliminarClick() {
  if (!controlador) return;
  controlador->QuitaSeleccionados();
  controlador->FiltraPorGrupo(cbGrupo->currentText().toStdString());
}

void TforLibreria::btnEliminarTodoClick() {
  if (!controlador) return;
  controlador->QuitaTodos();
  controlador->FiltraPorGrupo(cbGrupo->currentText().toStdString());
}

void TforLibreria::btnAceptarClick() {
  // Called before accept() ends the dialog; btnCancelarClick makes no call to the controller.
  if (controlador) controlador->AceptaLibreria();
  accept();
}

void TforLibreria::btnCancelarClick() { reject(); }

}  // namespace kalp

/*
 * Asks for one elevation in a modal dialog and writes it through the pointer the caller passed,
 * which must stay valid until the dialog is done. Aceptar and Enter in the field both end in
 * btnAceptarClick, which parses the text, marks the project as changed and closes. Cancelar closes
 * and leaves the value alone.
 */
#include "editors/ui/TforVentanaCotaPlano.h"
#include "platform/ui/BotonesDialogo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Cambios.h"
#include "core/Util.h"

TforVentanaCotaPlano::TforVentanaCotaPlano(QWidget* propietario, float* cota) : QDialog(propietario), cota_(cota) {
  setObjectName("forVentanaCotaPlano");
  setWindowTitle("Cota del Plano");
  setModal(true);
  resize(251, 203);
  auto* g = new QGridLayout(this);
  Label1 = new QLabel("Cota:", this);
  edtCota = new QLineEdit(this);
  edtCota->setObjectName("edtCota");
  Label2 = new QLabel("m", this);
  btnAceptar = new QPushButton("Aceptar", this);
  btnAceptar->setObjectName("btnAceptar");
  // With autoDefault off, Enter in the field does not press this button as well; the returnPressed
  // connection below is what accepts.
  btnAceptar->setAutoDefault(false);
  btnCancelar = new QPushButton("Cancelar", this);
  btnCancelar->setObjectName("btnCancelar");
  btnCancelar->setAutoDefault(false);
  g->addWidget(Label1, 0, 0);
  g->addWidget(edtCota, 0, 1);
  g->addWidget(Label2, 0, 2);
  g->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar), 1, 0, 1, 3);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
  connect(edtCota, &QLineEdit::returnPressed, this, [this] { edtCotaKeyDown(13); });
}

void TforVentanaCotaPlano::edtCotaKeyDown(int tecla) {
  if (tecla == 13) btnAceptarClick();
}

void TforVentanaCotaPlano::btnAceptarClick() {
  // Parsing works on a double copy; the caller's float is written, narrowed, only when TextoAReal
  // succeeds.
  double v = *cota_;
  // A text that is no number has been reported and leaves the elevation as it was.
  if (Util::TextoAReal(edtCota->text().toStdString(), v)) *cota_ = static_cast<float>(v);
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

void TforVentanaCotaPlano::btnCancelarClick() { reject(); }

/*
 * Edits two heights in metres that belong to the caller. The constructor shows their current
 * values, and btnAceptarClick converts the fields in order and stores the results through the kept
 * pointers. The first text that does not convert ends the handler with the form still open.
 */
#include "editors/ui/TforVentanaCota.h"
#include "platform/ui/BotonesDialogo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"

// The references are kept as pointers, so both floats must outlive the form.
TforVentanaCota::TforVentanaCota(QWidget* owner, float& cota1, float& cota2)
    : QDialog(owner), cota1_(&cota1), cota2_(&cota2) {
  setObjectName("forVentanaCota");
  setWindowTitle("Cota");
  resize(308, 191);
  auto* columna = new QVBoxLayout(this);
  auto* rejilla = new QGridLayout;
  Label1 = new QLabel("Cota Primer Punto:", this);
  Label1->setObjectName("Label1");
  edtCota1 = new QLineEdit(this);
  edtCota1->setObjectName("edtCota1");
  Label3 = new QLabel("Cota Segundo Punto:", this);
  Label3->setObjectName("Label3");
  edtCota2 = new QLineEdit(this);
  edtCota2->setObjectName("edtCota2");
  rejilla->addWidget(Label1, 0, 0);
  rejilla->addWidget(edtCota1, 0, 1);
  rejilla->addWidget(new QLabel("m", this), 0, 2);
  rejilla->addWidget(Label3, 1, 0);
  rejilla->addWidget(edtCota2, 1, 1);
  rejilla->addWidget(new QLabel("m", this), 1, 2);
  columna->addLayout(rejilla);
  btnAceptar = new QPushButton("Aceptar", this);
  btnAceptar->setObjectName("btnAceptar");
  btnAceptar->setAutoDefault(false);
  columna->addLayout(botonesdialogo::Fila(btnAceptar, nullptr));
  setTabOrder(edtCota1, edtCota2);
  setTabOrder(edtCota2, btnAceptar);
  edtCota1->setText(QString::fromStdString(ConfiguracionRegional::RealATextoFijo(cota1, 2)));
  edtCota2->setText(QString::fromStdString(ConfiguracionRegional::RealATextoFijo(cota2, 2)));
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
}

void TforVentanaCota::btnAceptarClick() {
  for (auto [campo, destino] : {std::pair{edtCota1, cota1_}, std::pair{edtCota2, cota2_}}) {
    std::string texto = campo->text().toStdString();
    // Adjusts the local copy in place before it is converted, leaving the field as the user typed
    // it.
    ConfiguracionRegional::AjustaSeparadorDecimal(texto);
    double valor = 0.0;
    if (!ConfiguracionRegional::TextoAReal(texto, valor)) {
      // Unreadable text is replaced by 1.0 for the user to correct or accept; "0." stays, as the
      // start of a number such as 0.5.
      if (campo->text() != "0.") campo->setText("1.0");
      return;
    }
    *destino = static_cast<float>(valor);
  }
  // Reached only when both fields converted, and raised even if the heights are the same as
  // before.
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

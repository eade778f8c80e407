/*
 * Asks with three check boxes which calculations to run and publishes the answer in three flags.
 * The boxes are the working state and the flags the result: accepting copies the one into the
 * other, cancelling clears the flags.
 */
#include "app/ui/TforOpcPreBrimsel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/BotonesDialogo.h"

TforOpcPreBrimsel::TforOpcPreBrimsel(QWidget* propietario) : QDialog(propietario) {
  setObjectName("forOpcPreBrimsel");
  setWindowTitle("Opciones prebrimsel");
  setFixedSize(229, 156);
  auto* columna = new QVBoxLayout(this);
  ChkBase = new QCheckBox("Calcular calificacion base", this);
  ChkBase->setObjectName("ChkBase");
  ChkModificado = new QCheckBox("Calcular calificacion modificada", this);
  ChkModificado->setObjectName("ChkModificado");
  ChkInforme = new QCheckBox("Informe PDF", this);
  ChkInforme->setObjectName("ChkInforme");
  for (QCheckBox* c : {ChkBase, ChkModificado, ChkInforme}) columna->addWidget(c);
  Button1 = new QPushButton("Aceptar", this);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  Button2 = new QPushButton("Cancelar", this);
  Button2->setObjectName("Button2");
  columna->addLayout(botonesdialogo::Fila(Button1, Button2));
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

// The flags are filled before accept(), because the caller may read them as soon as exec()
// returns.
void TforOpcPreBrimsel::Button1Click() {
  calificacionBase = ChkBase->isChecked();
  calificacionModificada = ChkModificado->isChecked();
  informePDF = ChkInforme->isChecked();
  accept();
}

void TforOpcPreBrimsel::Button2Click() {
  calificacionBase = calificacionModificada = informePDF = false;
  // The base class is named on purpose: a plain reject() would come back here through the override
  // and never end. The boxes keep their ticks although the flags are now false.
  QDialog::reject();
}

void TforOpcPreBrimsel::reject() { Button2Click(); }

/*
 * Offers the names in ListaHA for loading and leaves the work to the view, which reads the
 * controls and decides whether the choice holds. The selection drives btnAceptar, and acceptance
 * marks the project as changed before the dialog closes.
 */
#include "schedules/ui/TforCargarHA.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "platform/ui/BotonesDialogo.h"
#include "schedules/ui/VistaCargarHA.h"

TforCargarHA::TforCargarHA(QWidget* propietario, VistaCargarHA* v) : QDialog(propietario), vista(v) {
  setWindowTitle(QStringLiteral("Cargar Horario Anual"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(288, 341);
  ListaHA = new QListWidget(this);
  ListaHA->setObjectName("ListaHA");
  btnAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  btnAceptar->setObjectName("btnAceptar");
  btnAceptar->setEnabled(false);
  btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  btnCancelar->setObjectName("btnCancelar");
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(ListaHA);
  capa->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar));
  connect(ListaHA, &QListWidget::itemSelectionChanged, this, [this] { ListaHAClick(); });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

void TforCargarHA::btnAceptarClick() {
  // A true result means the view refused the choice: the dialog then stays open and the view loads
  // its data again.
  if (!vista->Aceptar()) {
    Cambios::DameInstancia()->PonIndicador("Cambios", true);
    accept();
  } else {
    vista->CargaDatos();
  }
}

void TforCargarHA::btnCancelarClick() {
  // Clearing both the current row and the selection leaves no name chosen for code that reads the
  // list after the dialog closes.
  ListaHA->setCurrentRow(-1);
  ListaHA->clearSelection();
  reject();
}

void TforCargarHA::ListaHAClick() { btnAceptar->setEnabled(!ListaHA->selectedItems().isEmpty()); }

/*
 * Builds the interior wall's modal dialog in code and ties it to its VistaParedInterior, which
 * receives the clicks of the ventilation page and decides whether the dialog may be accepted. The
 * constructor lays out the widgets, sets the translated captions and connects the buttons.
 * Accepting goes through the view first and closes the dialog only when the view returns false;
 * cancelling goes straight to reject().
 */
#include "editors/ui/TforVentanaParedInterior.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/Idioma.h"
#include "editors/ui/PaginaVentilacion.h"
#include "editors/ui/VistaParedInterior.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/ui/BotonesDialogo.h"

TforVentanaParedInterior::TforVentanaParedInterior(QWidget* propietario, VistaParedInterior* vista_)
    : QDialog(propietario), vista(vista_), idioma(Idioma::DameInstancia()) {
  setObjectName("forVentanaParedInterior");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  auto* cabeza = new QGridLayout;
  lbCerramiento = new QLabel(QString::fromUtf8("Comp. Cerramiento:"), this);
  cbCerramiento = new QComboBox(this);
  cbCerramiento->setObjectName("cbCerramiento");
  lbTipo = new QLabel(QString::fromUtf8("Tipo:"), this);
  cbTipoParamento = new QComboBox(this);
  cbTipoParamento->setObjectName("cbTipoParamento");
  // Both roles are set because a style may draw a combo box's text with either of them.
  QPalette marino = cbTipoParamento->palette();
  marino.setColor(QPalette::Text, QColor(0, 0, 128));
  marino.setColor(QPalette::ButtonText, QColor(0, 0, 128));
  cbTipoParamento->setPalette(marino);
  cabeza->addWidget(lbCerramiento, 0, 0);
  cabeza->addWidget(cbCerramiento, 0, 1);
  cabeza->addWidget(lbTipo, 1, 0);
  cabeza->addWidget(cbTipoParamento, 1, 1);
  cabeza->setColumnStretch(1, 1);
  raiz->addLayout(cabeza);

  pcCapacidad = new QTabWidget(this);
  pcCapacidad->setObjectName("pcCapacidad");
  tsCapacidad = new QWidget;
  tsVentilacion = new PaginaVentilacion(false);
  // The lambda uses vista when the page calls it, not now, so the view must stay alive for as long
  // as the page can be clicked.
  tsVentilacion->alPulsar = [this](const std::string& clave, bool existe) {
    vista->HabilitaVentilacion(clave, existe);
  };
  pcCapacidad->addTab(tsCapacidad, QStringLiteral("Capacidad adicional"));
  pcCapacidad->addTab(tsVentilacion, QString::fromUtf8("Ventilación  "));
  raiz->addWidget(pcCapacidad, 1);

  btnAceptar = new QPushButton(this);
  btnAceptar->setObjectName("btnAceptar");
  btnCancelar = new QPushButton(this);
  btnCancelar->setObjectName("btnCancelar");
  raiz->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar));
  setFixedSize(558, 419);
  vistas::CentraEnPantalla(this);

  // These captions replace the ones the labels were built with, and give the two buttons their
  // first text.
  setWindowTitle(QString::fromStdString(idioma->TraduceParedInterior("Nombre")));
  lbCerramiento->setText(QString::fromStdString(idioma->TraduceParedInterior("Cerramiento")));
  lbTipo->setText(QString::fromStdString(idioma->TraduceParedInterior("Tipo")));
  btnAceptar->setText(QString::fromStdString(idioma->TraduceBotones("Aceptar")));
  btnCancelar->setText(QString::fromStdString(idioma->TraduceBotones("Cancelar")));
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

// A true result from the view means the data was not accepted: the view loads its data again and
// the dialog stays open. Only a false result sets the project's changes flag and ends the dialog
// as accepted.
void TforVentanaParedInterior::btnAceptarClick() {
  if (vista->Aceptar()) {
    vista->CargaDatos();
    return;
  }
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

void TforVentanaParedInterior::btnCancelarClick() { reject(); }

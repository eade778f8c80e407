/*
 * Asks for a name and copies it to the caller's string once it passes two checks. The button and
 * the Enter key both end in btnAceptarClick, the key by way of the event filter on the text field.
 * The string is held by address, so it must outlive the dialog.
 */
#include "editors/ui/TforVentanaNombre.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/Util.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/Mensajes.h"

TforVentanaNombre::TforVentanaNombre(QWidget* owner, std::string& nombre) : QDialog(owner), nombre_(&nombre) {
  setObjectName("forVentanaNombre");
  setWindowTitle("Nombre");
  resize(315, 193);
  auto* columna = new QVBoxLayout(this);
  Label2 = new QLabel("Introduzca el nombre del elemento", this);
  Label2->setObjectName("Label2");
  QFont negrita = Label2->font();
  negrita.setBold(true);
  Label2->setFont(negrita);
  columna->addWidget(Label2);
  auto* fila = new QHBoxLayout;
  Label1 = new QLabel("Nombre:", this);
  Label1->setObjectName("Label1");
  edtNombre = new QLineEdit(this);
  edtNombre->setObjectName("edtNombre");
  edtNombre->installEventFilter(this);
  fila->addWidget(Label1);
  fila->addWidget(edtNombre, 1);
  columna->addLayout(fila);
  btnAceptar = new QPushButton("Aceptar", this);
  btnAceptar->setObjectName("btnAceptar");
  // With auto-default off, QDialog's own Enter handling has no button to press, so Enter in the
  // field works only through the event filter.
  btnAceptar->setAutoDefault(false);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(btnAceptar);
  botones->addStretch(1);
  columna->addLayout(botones);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  if (QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());
  FormCreate();
}

void TforVentanaNombre::FormCreate() {
  // The project is marked changed when a name is accepted, not for merely asking.
}

void TforVentanaNombre::btnAceptarClick() {
  // The checks run on the converted model text, which is also what gets stored; the message below
  // shows the field's text as UTF-8 instead.
  const std::string texto = vistas::AModelo(edtNombre->text());
  if (texto.empty()) return;
  if (!Util::CabeEntreComillas(texto)) {
    mensajes::muestra("\"" + edtNombre->text().toStdString() +
                          "\"\nEl texto no puede contener comillas ni saltos de línea.",
                      "Error");
    // Returning without accept keeps the dialog open with the typed text, ready to be corrected.
    return;
  }
  *nombre_ = texto;
  // Set on every accepted name, even one equal to the caller's previous text, since the two are
  // not compared.
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

void TforVentanaNombre::edtNombreKeyDown(int tecla) {
  if (tecla == 13) btnAceptarClick();
}

bool TforVentanaNombre::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == edtNombre && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // Qt reports the main Enter key and the keypad's as different codes; both become 13.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      edtNombreKeyDown(13);
      // Returning true consumes the key press, so neither the field nor the dialog handles it a
      // second time.
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

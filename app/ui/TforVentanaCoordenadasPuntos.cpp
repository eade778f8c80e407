/*
 * Takes a vertex typed in metres, turns it into scaled integer units and hands it to the
 * ratonPulsado callback as if the mouse had been pressed there. The fields whose names end in R
 * hold the last point, typed or picked, and in relative mode they are the base the entry is added
 * to, so btnAceptarClick and PuntoElegido both keep them current. Cancel, Escape and the close box
 * all pass through FormClose, which calls liberaBoton. Both callbacks are optional and are tested
 * before use. Showing the window again resets the entry fields but not the reference.
 */
#include "app/ui/TforVentanaCoordenadasPuntos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "model/EscalaBooleana.h"
#include "platform/Mensajes.h"
#include "platform/ui/BotonesDialogo.h"

namespace {

// Returned by reference so that the constructor and the destructor can assign the pointer; it is
// null before the first window.
TforVentanaCoordenadasPuntos*& instancia() {
  static TforVentanaCoordenadasPuntos* unica = nullptr;
  return unica;
}

QString fijo(double v) { return QString::fromStdString(ConfiguracionRegional::RealATextoFijo(v, 2)); }

}  // namespace

TforVentanaCoordenadasPuntos* TforVentanaCoordenadasPuntos::Instancia() { return instancia(); }

TforVentanaCoordenadasPuntos::TforVentanaCoordenadasPuntos(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("forVentanaCoordenadasPuntos");
  setWindowTitle("Coordenadas");
  setModal(false);
  instancia() = this;
  auto* rejilla = new QGridLayout(this);
  auto edit = [this](const char* nombre) {
    auto* e = new QLineEdit("0.0", this);
    e->setObjectName(nombre);
    return e;
  };
  lbX = new QLabel("X", this);
  lbY = new QLabel("Y", this);
  lbZ = new QLabel("Z", this);
  edtX = edit("edtX");
  edtY = edit("edtY");
  edtZ = edit("edtZ");
  edtXR = edit("edtXR");
  edtYR = edit("edtYR");
  edtZR = edit("edtZR");
  // Disabled because only code writes them: the user sees the reference point but cannot edit it.
  // They stay hidden until relative mode is chosen.
  for (QLineEdit* r : {edtXR, edtYR, edtZR}) {
    r->setEnabled(false);
    r->setVisible(false);
  }
  // Z is hidden but btnAceptarClick still parses it, so its text must remain a valid number;
  // nothing here puts anything but zero in it.
  lbZ->setVisible(false);
  edtZ->setVisible(false);
  chkRelativas = new QCheckBox("Relativas", this);
  chkRelativas->setObjectName("chkRelativas");
  btnAceptar = new QPushButton(QString::fromUtf8("Añadir"), this);
  btnAceptar->setObjectName("btnAceptar");
  btnAceptar->setDefault(true);
  btnCancelar = new QPushButton("Cancelar", this);
  btnCancelar->setObjectName("btnCancelar");
  btnCancelar->setVisible(false);
  rejilla->addWidget(lbX, 0, 0);
  rejilla->addWidget(edtX, 0, 1);
  rejilla->addWidget(edtXR, 0, 2);
  rejilla->addWidget(lbY, 1, 0);
  rejilla->addWidget(edtY, 1, 1);
  rejilla->addWidget(edtYR, 1, 2);
  rejilla->addWidget(lbZ, 2, 0);
  rejilla->addWidget(edtZ, 2, 1);
  rejilla->addWidget(edtZR, 2, 2);
  rejilla->addWidget(chkRelativas, 3, 0, 1, 3);
  rejilla->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar), 4, 0, 1, 3);
  connect(chkRelativas, &QCheckBox::clicked, this, [this] { chkRelativasClick(); });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

TforVentanaCoordenadasPuntos::~TforVentanaCoordenadasPuntos() {
  // The test keeps the end of an older window from clearing the pointer of a newer one.
  if (instancia() == this) instancia() = nullptr;
}

void TforVentanaCoordenadasPuntos::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TforVentanaCoordenadasPuntos::closeEvent(QCloseEvent* evento) {
  FormClose();
  // Not the dialog's close, which would reject and so release the button twice.
  QWidget::closeEvent(evento);
}

void TforVentanaCoordenadasPuntos::FormShow() {
  for (QLineEdit* e : {edtX, edtY, edtZ}) e->setText("0.00");
}

void TforVentanaCoordenadasPuntos::FormClose() {
  if (liberaBoton) liberaBoton();
}

void TforVentanaCoordenadasPuntos::btnCancelarClick() {
  // hide() sends no close event, so the button has to be released here explicitly.
  FormClose();
  hide();
}

void TforVentanaCoordenadasPuntos::chkRelativasClick() {
  if (chkRelativas->isChecked()) {
    // The entry is now an offset. At zero, accepting at once would repeat the last vertex instead
    // of adding the old absolute position to it.
    for (QLineEdit* e : {edtX, edtY, edtZ}) e->setText("0.00");
    edtXR->setVisible(true);
    edtYR->setVisible(true);
    edtZR->setVisible(false);
  } else {
    // The absolute fields start from the last vertex.
    edtX->setText(edtXR->text());
    edtY->setText(edtYR->text());
    edtZ->setText(edtZR->text());
    for (QLineEdit* r : {edtXR, edtYR, edtZR}) r->setVisible(false);
  }
}

int TforVentanaCoordenadasPuntos::Escala(double metros, double escala) {
  // A typed decimal seldom has an exact binary value (1.1 m times 10000 comes out a hair
  // above 11000): such a hair must not round up to the next unit.
  const double v = metros * escala;
  // The margin grows with the value: around 11000 it is about 0.000011, so 11000.000000000002
  // gives 11000 while 11000.4 still gives 11001. Negative values also go upwards: -2.5 gives -2.
  return static_cast<int>(std::ceil(v - 1e-9 * std::max(1.0, std::fabs(v))));
}

void TforVentanaCoordenadasPuntos::btnAceptarClick() {
  // A typo must not become a vertex: only an empty field counts as 0.
  double valores[6] = {};
  QLineEdit* campos[6] = {edtX, edtY, edtZ, edtXR, edtYR, edtZR};
  // All six fields are parsed before anything is changed, so one bad text leaves the entry, the
  // reference and the drawing as they were.
  for (int i = 0; i < 6; ++i) {
    const std::string texto = campos[i]->text().trimmed().toStdString();
    if (texto.empty()) continue;
    if (!ConfiguracionRegional::TextoAReal(texto, valores[i])) {
      mensajes::muestra("\"" + texto + "\" no es una coordenada válida.", "Error");
      campos[i]->setFocus();
      return;
    }
  }
  const bool relativas = chkRelativas->isChecked();
  // With a reference of 3.00 and an entry of 1.50, relative mode gives 4.50 and absolute mode
  // 1.50. Z takes no reference.
  const double x = relativas ? valores[0] + valores[3] : valores[0];
  const double y = relativas ? valores[1] + valores[4] : valores[1];
  const double z = valores[2];
  if (relativas) {
    for (QLineEdit* e : {edtX, edtY, edtZ}) e->setText("0.00");
  } else {
    edtX->setText(fijo(x));
    edtY->setText(fijo(y));
    edtZ->setText(fijo(z));
  }
  edtXR->setText(fijo(x));
  edtYR->setText(fijo(y));
  edtZR->setText(fijo(z));
  const double escala = EscalaBooleana::Dame();
  // At a scale of 10000, a point at 4.50 m goes out as 45000.
  if (ratonPulsado) ratonPulsado(Escala(x, escala), Escala(y, escala));
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
}

void TforVentanaCoordenadasPuntos::PuntoElegido(double x, double y) {
  // In relative mode the entry holds an offset, which a picked point must not overwrite; only the
  // reference moves.
  if (!chkRelativas->isChecked()) {
    edtX->setText(fijo(x));
    edtY->setText(fijo(y));
  }
  edtXR->setText(fijo(x));
  edtYR->setText(fijo(y));
}

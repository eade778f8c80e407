/*
 * Asks for the real distance between two points and turns it into a scale written through the
 * caller's pointer. The button and the Enter key both end in btnAceptarClick, which checks the
 * text, then the measured distance, then the typed one, and writes only when all three pass. A
 * success also raises the Cambios indicator and makes Aceptado true.
 */
#include "editors/ui/TforVentanaCalibrar.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "platform/Mensajes.h"

// escala is kept as a pointer and written on acceptance, so it must be non-null and outlive the
// form.
TforVentanaCalibrar::TforVentanaCalibrar(QWidget* propietario, float* escala, float distanciaMedida)
    : QDialog(propietario), escala_(escala), distanciaMedida_(distanciaMedida) {
  setObjectName("forVentanaCalibrar");
  setWindowTitle("Distancia Real");
  setModal(true);
  resize(242, 182);
  auto* g = new QGridLayout(this);
  Label1 = new QLabel("Distancia:", this);
  edtDistancia = new QLineEdit(this);
  edtDistancia->setObjectName("edtDistancia");
  Label2 = new QLabel("m", this);
  btnAceptar = new QPushButton("Aceptar", this);
  btnAceptar->setObjectName("btnAceptar");
  // Keeps Enter in the field from also pressing the button, since returnPressed already runs the
  // same handler.
  btnAceptar->setAutoDefault(false);
  g->addWidget(Label1, 0, 0);
  g->addWidget(edtDistancia, 0, 1);
  g->addWidget(Label2, 0, 2);
  g->addWidget(btnAceptar, 1, 1);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(edtDistancia, &QLineEdit::returnPressed, this, [this] { edtDistanciaKeyDown(13); });
}

void TforVentanaCalibrar::edtDistanciaKeyDown(int tecla) {
  if (tecla == 13) btnAceptarClick();
}

void TforVentanaCalibrar::btnAceptarClick() {
  const std::string texto = edtDistancia->text().toStdString();
  double distancia = 0;
  // "0." counts as a number not yet typed.
  if (texto == "0.") {
    edtDistancia->setText("1.0");
    return;
  }
  if (!ConfiguracionRegional::TextoAReal(texto, distancia)) return;
  // Two points at one place, or a distance of nothing, give no scale.
  if (!(distanciaMedida_ > 0)) {
    mensajes::muestra("Los dos puntos marcados coinciden: marque dos puntos distintos", "Error");
    reject();
    return;
  }
  // 5 typed over a measured 2 stores 0.1 x 5 / 2 = 0.25.
  if (!(distancia > 0)) return;
  *escala_ = static_cast<float>(0.1 * distancia / distanciaMedida_);
  aceptado_ = true;
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

std::string BuscaFicheroDXF(QWidget* padre) {
  // Nobody can answer a modal dialog on these platforms, so return empty at once.
  if (QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal") return {};
  const QString f = QFileDialog::getOpenFileName(padre, "Abrir Fichero DXF", QString(),
                                                 "Ficheros DXF ( *.dxf *.DXF)");
  return f.toStdString();
}

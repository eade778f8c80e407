/*
 * Shows a modal form with an X and a Y field and, on acceptance, hands the resulting pair to the
 * plan it was built with. The constructor lays out the widgets and keeps the plan pointer.
 * btnAceptarClick asks that plan for its mark, turns both texts into numbers and has the plan
 * moved, so nothing reaches the plan until the button is pressed.
 */
#include "editors/ui/TforVentanaSituarPlano.h"

#include <QFrame>
#include <QVBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/ObjetoBase.h"
#include "editors/ui/Plano.h"

TforVentanaSituarPlano::TforVentanaSituarPlano(QWidget* propietario, Plano* plano)
    : QDialog(propietario), plano_(plano) {
  setObjectName("forVentanaSituarPlano");
  setWindowTitle("Situar Plano");
  setModal(true);
  resize(234, 261);
  auto* todo = new QVBoxLayout(this);
  Label1 = new QLabel("Coordenadas del punto", this);
  QFont f = Label1->font();
  f.setBold(true);
  Label1->setFont(f);
  todo->addWidget(Label1);
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  auto* g = new QGridLayout(panel);
  edtX = new QLineEdit(panel);
  edtX->setObjectName("edtX");
  edtY = new QLineEdit(panel);
  edtY->setObjectName("edtY");
  g->addWidget(new QLabel("X", panel), 0, 0);
  g->addWidget(edtX, 0, 1);
  g->addWidget(new QLabel("m", panel), 0, 2);
  g->addWidget(new QLabel("Y", panel), 1, 0);
  g->addWidget(edtY, 1, 1);
  g->addWidget(new QLabel("m", panel), 1, 2);
  todo->addWidget(panel);
  btnAceptar = new QPushButton("Aceptar", this);
  btnAceptar->setObjectName("btnAceptar");
  // Without this, Enter in a coordinate field would press the button and place the plan before the
  // other field is filled in.
  btnAceptar->setAutoDefault(false);
  todo->addWidget(btnAceptar, 0, Qt::AlignHCenter);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
}

void TforVentanaSituarPlano::btnAceptarClick() {
  double centro[3] = {0, 0, 0};
  // The null test comes first, so without a plan marcado is false and the Situa call below is not
  // reached.
  const bool marcado = plano_ && plano_->DameCentroMarca(1, centro);
  ObjetoBase auxiliar("Situar");
  int estado = 0;
  // With the mark at (3, 4), an empty X and 12 in Y give (3, 12).
  auto lee = [&](QLineEdit* campo, double actual) {
    std::string texto = campo->text().toStdString();
    if (texto.empty()) return static_cast<float>(actual);
    ConfiguracionRegional::AjustaSeparadorDecimal(texto);
    float v = 0;
    auxiliar.AsignaReal(v, estado, texto, -500.0f, 500.0f, 0.0f);
    return v;
  };
  const float x = lee(edtX, centro[0]);
  const float y = lee(edtY, centro[1]);
  if (marcado) plano_->Situa(x, y);
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

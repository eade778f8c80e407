#include "editors/ui/TforVentanaUnidadesDXF.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/ConfiguracionRegional.h"
#include "platform/Mensajes.h"

TforVentanaUnidadesDXF::TforVentanaUnidadesDXF(QWidget* propietario, float* unidad)
    : QDialog(propietario), unidad_(unidad) {
  setObjectName("forVentanaUnidadesDXF");
  setWindowTitle("Unidad");
  resize(490, 268);
  Label1 = new QLabel("Indique la equivalencia de la unidad de dibujo del fichero DXF", this);
  QFont f = Label1->font();
  f.setPixelSize(13);
  Label1->setFont(f);
  label = new QLabel("1 Unidad de Dibujo = ", this);
  label->setObjectName("label");
  edtUnidad = new QLineEdit(QString::fromStdString(ConfiguracionRegional::RealATextoFijo(1, 3)), this);
  edtUnidad->setObjectName("edtUnidad");
  m = new QLabel("m", this);
  m->setObjectName("m");
  Button1 = new QPushButton("Aceptar", this);
  Button1->setObjectName("Button1");
  Button1->setAutoDefault(false);
  Grupo = new QGroupBox("Unidad", this);
  Grupo->setObjectName("Grupo");
  auto* columnas = new QHBoxLayout(Grupo);
  columnas->addWidget(new QRadioButton("Metros", Grupo));
  columnas->addWidget(new QRadioButton("Milímetros", Grupo));
  Grupo->hide();

  auto* todo = new QVBoxLayout(this);
  todo->addWidget(Label1);
  auto* fila = new QHBoxLayout;
  fila->addWidget(label);
  fila->addWidget(edtUnidad);
  fila->addWidget(m);
  todo->addLayout(fila);
  todo->addWidget(Grupo);
  todo->addStretch();
  todo->addWidget(Button1, 0, Qt::AlignHCenter);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// True when the unit written is above 0. A text that is no number writes nothing and
// keeps the form open with the same message.
bool TforVentanaUnidadesDXF::Valida() {
  std::string texto = edtUnidad->text().toStdString();
  ConfiguracionRegional::AjustaSeparadorDecimal(texto);
  double v = 0;
  const bool numero = ConfiguracionRegional::TextoAReal(texto, v);
  if (numero) *unidad_ = static_cast<float>(v);
  if (numero && *unidad_ > 0) return true;
  mensajes::muestra("Valor no valido", "");
  return false;
}

void TforVentanaUnidadesDXF::Button1Click() {
  if (Valida()) QDialog::accept();
}

void TforVentanaUnidadesDXF::FormClose(QCloseEvent* e) {
  if (Valida())
    e->accept();
  else
    e->ignore();
}

// The window's close button: only with a positive unit, which then counts as accepted.
void TforVentanaUnidadesDXF::closeEvent(QCloseEvent* e) {
  FormClose(e);
  if (e->isAccepted()) setResult(QDialog::Accepted);
}

// Escape closes like the window's close button: only with a positive unit.
void TforVentanaUnidadesDXF::reject() {
  if (Valida()) QDialog::accept();
}

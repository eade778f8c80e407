/*
 * Builds the new floor's dialog and keeps its fields in step while the user edits them. The
 * previous floor is tracked in seleccion_, an index into the caller's referencia list, from which
 * cbPlantaAnteriorChange writes the elevation; referencia must therefore be set before the dialog
 * is shown and outlive its use. The two check boxes exclude each other. Accept asks
 * VistaPlanta::Aceptar and closes only on a false result, while the ways of cancelling meet in
 * reject(), which tells the view.
 */
#include "editors/ui/TforVentanaPlanta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "editors/ui/VistaPlanta.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/ui/BotonesDialogo.h"

namespace {

QLabel* etiqueta(QWidget* padre, const char* texto) { return new QLabel(QString::fromUtf8(texto), padre); }

}  // namespace

TforVentanaPlanta::TforVentanaPlanta(QWidget* propietario, VistaPlanta* vista) : QDialog(propietario), vista_(vista) {
  setObjectName("forVentanaPlanta");
  setWindowTitle(QString::fromUtf8("Propiedades de la Planta"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  auto* raiz = new QVBoxLayout(this);

  lbPropiedades = etiqueta(this, "Propiedades de la Planta");
  QFont negrita = lbPropiedades->font();
  negrita.setBold(true);
  lbPropiedades->setFont(negrita);
  // Hidden, the heading takes no room in the layout.
  lbPropiedades->hide();
  raiz->addWidget(lbPropiedades);

  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* p1 = new QGridLayout(Panel1);
  Label1 = etiqueta(Panel1, "Nombre");
  edtNombre = new QLineEdit(Panel1);
  edtNombre->setObjectName("edtNombre");
  edtNombre->setReadOnly(true);
  // The name is given by the program: the field must not look as if typing changed it.
  edtNombre->setFocusPolicy(Qt::NoFocus);
  {
    QPalette gris = edtNombre->palette();
    gris.setColor(QPalette::Base, gris.color(QPalette::Window));
    edtNombre->setPalette(gris);
  }
  lbPlantaAnterior = etiqueta(Panel1, "Planta Anterior");
  cbPlantaAnterior = new QComboBox(Panel1);
  cbPlantaAnterior->setObjectName("cbPlantaAnterior");
  cbPlantaAnterior->setEditable(true);
  // The field can be typed in, but Enter must not add the typed name as an item: the list's
  // positions have to keep matching those of referencia.
  cbPlantaAnterior->setInsertPolicy(QComboBox::NoInsert);
  lbMultiplicador = etiqueta(Panel1, "Multiplicador");
  edMultiplicador = new QLineEdit(Panel1);
  edMultiplicador->setObjectName("edMultiplicador");
  Label3 = etiqueta(Panel1, "Altura de los Espacios");
  edtAltura = new QLineEdit(Panel1);
  edtAltura->setObjectName("edtAltura");
  Label2 = etiqueta(Panel1, "m");
  Label5 = etiqueta(Panel1, "Cota");
  edtCota = new QLineEdit(Panel1);
  edtCota->setObjectName("edtCota");
  Label4 = etiqueta(Panel1, "m");
  p1->addWidget(Label1, 0, 0);
  p1->addWidget(edtNombre, 0, 1);
  p1->addWidget(lbPlantaAnterior, 1, 0);
  p1->addWidget(cbPlantaAnterior, 1, 1);
  p1->addWidget(lbMultiplicador, 2, 0);
  p1->addWidget(edMultiplicador, 2, 1);
  p1->addWidget(Label3, 3, 0);
  p1->addWidget(edtAltura, 3, 1);
  p1->addWidget(Label2, 3, 2);
  p1->addWidget(Label5, 4, 0);
  p1->addWidget(edtCota, 4, 1);
  p1->addWidget(Label4, 4, 2);
  raiz->addWidget(Panel1);

  raiz->addWidget(creaPanelIgual());

  btnAceptar = new QPushButton(QString::fromUtf8("Aceptar"), this);
  btnAceptar->setObjectName("btnAceptar");
  btnCancelar = new QPushButton(QString::fromUtf8("Cancelar"), this);
  btnCancelar->setObjectName("btnCancelar");
  raiz->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar));
  setFixedSize(395, 386);

  // This comes last because it connects and orders widgets made above, those of creaPanelIgual
  // included.
  conectaControles();
}

// "Igual a Planta" and what the new floor takes from it.
QFrame* TforVentanaPlanta::creaPanelIgual() {
  Panel2 = new QFrame(this);
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* p2 = new QGridLayout(Panel2);
  lbIgualPlanta = etiqueta(Panel2, "Igual a Planta");
  cbPlanta = new QComboBox(Panel2);
  cbPlanta->setObjectName("cbPlanta");
  cbEspIgualPlanta = new QCheckBox(QString::fromUtf8("Crear espacio igual a la planta"), Panel2);
  cbEspIgualPlanta->setObjectName("cbEspIgualPlanta");
  cbEspIgualPlanta->setChecked(true);
  cbEspacio = new QCheckBox(QString::fromUtf8("Aceptar Espacios Anteriores"), Panel2);
  cbEspacio->setObjectName("cbEspacio");
  p2->addWidget(lbIgualPlanta, 0, 0);
  p2->addWidget(cbPlanta, 0, 1);
  p2->addWidget(cbEspIgualPlanta, 1, 0, 1, 2);
  p2->addWidget(cbEspacio, 2, 0, 1, 2);
  return Panel2;
}

// The tab order and the handlers of the user's own changes.
void TforVentanaPlanta::conectaControles() {
  setTabOrder(btnAceptar, Panel1);
  setTabOrder(edtNombre, cbPlantaAnterior);
  setTabOrder(cbPlantaAnterior, edMultiplicador);
  setTabOrder(edMultiplicador, edtAltura);
  setTabOrder(edtAltura, edtCota);
  setTabOrder(edtCota, cbPlanta);
  setTabOrder(cbPlanta, cbEspIgualPlanta);
  setTabOrder(cbEspIgualPlanta, cbEspacio);
  setTabOrder(cbEspacio, btnCancelar);

  edtAltura->installEventFilter(this);
  edtCota->installEventFilter(this);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
  // activated is sent only for the user's own choice, even when the same item is picked again, so
  // the elevation is then written anew.
  connect(cbPlantaAnterior, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
    seleccion_ = i;
    cbPlantaAnteriorChange();
  });
  // This signal also comes when the program fills the list or sets its index. Only the position is
  // noted; the elevation follows when FormShow runs.
  connect(cbPlantaAnterior, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          [this](int i) { seleccion_ = i; });
  // textEdited is sent for typing, not for text set by the program. A typed name has no position
  // in referencia, so the elevation falls back to zero.
  connect(cbPlantaAnterior->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
    seleccion_ = -1;
    cbPlantaAnteriorChange();
  });
  // clicked is not sent by setChecked, so when one box clears the other, the other's handler does
  // not run in turn.
  connect(cbEspIgualPlanta, &QCheckBox::clicked, this, [this] { cbEspIgualPlantaClick(); });
  connect(cbEspacio, &QCheckBox::clicked, this, [this] { cbEspacioClick(); });
}

// With n = 2, "3.5" has one character after the separator and gives true; "3.50" has two and gives
// false, so a third decimal cannot be typed.
bool TforVentanaPlanta::AdmiteDecimales(const QString& texto, int n) {
  int separador = texto.indexOf('.');
  if (separador < 0) separador = texto.indexOf(',');
  if (separador < 0) return true;
  return texto.size() - separador - 1 < n;
}

// Guards the height and elevation fields against a third decimal. Once a field holds two, a typed
// character is swallowed wherever the cursor stands, until something is deleted or selected; with
// a selection the character is let through because it replaces text.
bool TforVentanaPlanta::eventFilter(QObject* objeto, QEvent* evento) {
  if ((objeto == edtAltura || objeto == edtCota) && evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    auto* campo = static_cast<QLineEdit*>(objeto);
    // Only keys that type a character reach the filter, as in a key-press handler.
    if (!tecla->text().isEmpty() && tecla->key() != Qt::Key_Backspace && !campo->hasSelectedText() &&
        !AdmiteDecimales(campo->text(), 2))
      return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TforVentanaPlanta::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // A spontaneous show event comes from the window system, as when a minimised window is restored.
  // Running FormShow then would overwrite an elevation the user had typed.
  if (!evento->spontaneous()) FormShow();
}

void TforVentanaPlanta::FormShow() { cbPlantaAnteriorChange(); }

// Writes the elevation that belongs to seleccion_. If referencia holds "0.00" and "3.00" and
// seleccion_ is 1, the field gets 3 with two decimals. No selection, no list, a position past its
// end or a text that is not a number all give zero.
void TforVentanaPlanta::cbPlantaAnteriorChange() {
  double cota = 0.0;
  if (seleccion_ >= 0 && referencia && seleccion_ < static_cast<int>(referencia->size())) {
    // A copy is used because the separator is adjusted in place and the caller's list is const.
    std::string texto = (*referencia)[seleccion_];
    ConfiguracionRegional::AjustaSeparadorDecimal(texto);
    if (!ConfiguracionRegional::TextoAReal(texto, cota)) cota = 0.0;
  }
  edtCota->setText(QString::fromStdString(ConfiguracionRegional::RealATextoFijo(cota, 2)));
}

// Ticking this box clears the other. Clearing it leaves the other alone, so both may be off but a
// click never leaves both on.
void TforVentanaPlanta::cbEspIgualPlantaClick() {
  if (cbEspIgualPlanta->isChecked()) cbEspacio->setChecked(false);
}

void TforVentanaPlanta::cbEspacioClick() {
  if (cbEspacio->isChecked()) cbEspIgualPlanta->setChecked(false);
}

void TforVentanaPlanta::btnAceptarClick() {
  // True means the view did not accept the data: the dialog stays open and the changes flag is not
  // touched.
  if (vista_->Aceptar()) return;
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  QDialog::accept();
}

void TforVentanaPlanta::btnCancelarClick() { reject(); }

void TforVentanaPlanta::reject() {
  // The view is told before the base class closes the dialog, so the mark is already there when
  // exec() returns to the caller.
  vista_->PonCancelado(true);
  QDialog::reject();
}

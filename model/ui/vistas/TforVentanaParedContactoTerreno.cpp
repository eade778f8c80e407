/*
 * Builds a fixed-size modal dialog and links it to the view object it is given, which does the
 * loading and saving. The constructor creates the controls, and PonTextos then fills in the
 * translated captions. Accepting asks the view to store the data and closes only if the view
 * raises no objection; cancelling closes without calling the view.
 */
#include "model/ui/vistas/TforVentanaParedContactoTerreno.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/Idioma.h"
#include "model/ui/vistas/UtilVistas.h"
#include "model/ui/vistas/VistaParedContactoTerreno.h"
#include "platform/ui/BotonesDialogo.h"

// Keeps the view pointer without taking ownership, so the view must outlive the dialog's clicks.
// The controls are deleted through Qt's parent chain.
TforVentanaParedContactoTerreno::TforVentanaParedContactoTerreno(QWidget* propietario,
                                                                 VistaParedContactoTerreno* vista)
    : QDialog(propietario), vista_(vista) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  auto* arriba = new QGridLayout;
  lbCerramiento = new QLabel(this);
  cbCerramiento = new QComboBox(this);
  lbTipo = new QLabel(this);
  cbTipoParamento = new QComboBox(this);
  // The type row exists but stays hidden. PonTextos still writes to lbTipo, so the label has to be
  // created even though it takes no room in the grid.
  lbTipo->hide();
  cbTipoParamento->hide();
  arriba->addWidget(lbCerramiento, 0, 0);
  arriba->addWidget(cbCerramiento, 0, 1);
  arriba->addWidget(lbTipo, 1, 0);
  arriba->addWidget(cbTipoParamento, 1, 1);
  raiz->addLayout(arriba);

  pcCapacidad = new QTabWidget(this);
  // Made without a parent: addTab below hands both pages to the tab widget, which then owns them.
  tsDimension = new QWidget;
  auto* dim = new QGridLayout(tsDimension);
  lbProfundidad = new QLabel(tsDimension);
  edProfundidad = new QLineEdit(QStringLiteral("0"), tsDimension);
  // Disabled, so the depth can be shown but not typed; it reads "0" until something else writes to
  // it.
  edProfundidad->setEnabled(false);
  lbProfundidadM = new QLabel(QStringLiteral("m"), tsDimension);
  imgTipo = new QLabel(tsDimension);
  imgTipo->setAlignment(Qt::AlignCenter);
  imgTipo->setPixmap(vistas::DibujoPropio(240, 160, QString::fromUtf8("Suelo en contacto con el terreno")));
  dim->addWidget(lbProfundidad, 0, 0);
  dim->addWidget(edProfundidad, 0, 1);
  dim->addWidget(lbProfundidadM, 0, 2);
  dim->addWidget(imgTipo, 1, 0, 1, 3);
  tsCapacidad = new QWidget;
  pcCapacidad->addTab(tsDimension, QString::fromUtf8("Dimensión"));
  pcCapacidad->addTab(tsCapacidad, QString::fromUtf8("Capacidad adicional"));
  raiz->addWidget(pcCapacidad);

  btnAceptar = new QPushButton(this);
  btnCancelar = new QPushButton(this);
  raiz->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar));
  setFixedSize(535, 381);
  vistas::CentraEnPantalla(this);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
  // Must come after all the controls exist, because it writes to their pointers unchecked.
  PonTextos();
}

void TforVentanaParedContactoTerreno::PonTextos() {
  const Idioma* idioma = Idioma::DameInstancia();
  setWindowTitle(QString::fromStdString(idioma->TraduceParedTerreno("Nombre")));
  lbCerramiento->setText(QString::fromStdString(idioma->TraduceParedTerreno("Cerramiento")));
  lbTipo->setText(QString::fromStdString(idioma->TraduceParedTerreno("Tipo")));
  lbProfundidad->setText(QString::fromStdString(idioma->TraduceParedTerreno("Profundidad")));
  btnAceptar->setText(QString::fromStdString(idioma->TraduceBotones("Aceptar")));
  btnCancelar->setText(QString::fromStdString(idioma->TraduceBotones("Cancelar")));
}

void TforVentanaParedContactoTerreno::btnAceptarClick() {
  // True means the dialog must stay open: the fields are reloaded and the change flag is left
  // alone.
  if (vista_->Aceptar()) {
    // The form shows what the wall kept.
    vista_->CargaDatos();
    return;
  }
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

void TforVentanaParedContactoTerreno::btnCancelarClick() { reject(); }

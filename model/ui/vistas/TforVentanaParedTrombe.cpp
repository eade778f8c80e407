/*
 * Builds a modal dialog with one tab of properties and passes the work on the data to the view
 * object it is given. Choosing another type makes the view reconfigure the form, and accepting
 * makes it store the data. The dialog closes on acceptance only when the view returns false;
 * cancelling calls nothing in the view.
 */
#include "model/ui/vistas/TforVentanaParedTrombe.h"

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
#include "model/ui/vistas/VistaParedTrombe.h"
#include "platform/ui/BotonesDialogo.h"

TforVentanaParedTrombe::TforVentanaParedTrombe(QWidget* propietario, VistaParedTrombe* vista)
    : QDialog(propietario), vista_(vista), idioma_(Idioma::DameInstancia()) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  setWindowTitle(QStringLiteral("Pared Trombe"));
  resize(550, 294);
  vistas::CentraEnPantalla(this);
  auto* raiz = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  tsPropiedades = new QWidget;
  PageControl1->addTab(tsPropiedades, QStringLiteral("Propiedades   "));
  raiz->addWidget(PageControl1);

  auto* g = new QGridLayout(tsPropiedades);
  // Lays out one row: the new label goes into column 0 and the control into column 1. The label
  // pointer is taken by reference, so the call also fills in the member passed to it, for instance
  // lbTipo in row 2.
  auto fila = [&](int f, QLabel*& etiqueta, const char* texto, QWidget* control) {
    etiqueta = new QLabel(QString::fromUtf8(texto), tsPropiedades);
    g->addWidget(etiqueta, f, 0);
    g->addWidget(control, f, 1);
  };
  cbCerramiento = new QComboBox(tsPropiedades);
  cbAcristalamiento = new QComboBox(tsPropiedades);
  cbTipo = new QComboBox(tsPropiedades);
  edCaudalAire = new QLineEdit(tsPropiedades);
  fila(0, lbCerramiento, "Comp. Cerramiento:", cbCerramiento);
  fila(1, lbDefinicionHueco, "Acristalamiento:", cbAcristalamiento);
  fila(2, lbTipo, "Tipo:", cbTipo);
  fila(3, lbCaudalAire, "Caudal aire:", edCaudalAire);
  Label6 = new QLabel(QString::fromUtf8("m³/h"), tsPropiedades);
  g->addWidget(Label6, 3, 2);
  imgTipo = new QLabel(tsPropiedades);
  imgTipo->setAlignment(Qt::AlignCenter);
  imgTipo->setPixmap(vistas::DibujoPropio(200, 150, QStringLiteral("Trombe")));
  // Column 3, spanning rows 0 to 4, leaves column 2 free for the air-flow unit in row 3.
  g->addWidget(imgTipo, 0, 3, 5, 1);

  edNombre = new QLineEdit(tsPropiedades);
  CB_Localizacion = new QComboBox(tsPropiedades);
  cbPoligono = new QComboBox(tsPropiedades);
  // The list holds the addresses of the members, so that each new edit is stored in the member
  // itself and not in a copy of the pointer.
  for (QLineEdit** e : {&edX, &edY, &edZ, &edAzimuth, &edInclinacion, &edAltura, &edAnchura, &edAbsortividad})
    *e = new QLineEdit(tsPropiedades);
  lbAltura = new QLabel(tsPropiedades);
  lbAnchura = new QLabel(tsPropiedades);
  // These controls are in no layout. Left visible, they would pile up in the page's top left
  // corner.
  for (QWidget* w : std::initializer_list<QWidget*>{edNombre, CB_Localizacion, cbPoligono, edX, edY, edZ, edAzimuth,
                                                    edInclinacion, edAltura, edAnchura, edAbsortividad, lbAltura,
                                                    lbAnchura})
    w->hide();

  btnAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  raiz->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar));
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
  // Qt emits this signal for changes made by code too, so filling an empty cbTipo also reaches
  // Configura, not just a choice by the user.
  connect(cbTipo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { cbTipoChange(); });
  PonTextos();
}

// Overwrites the title and the button texts set in the constructor. The glazing and air-flow
// captions are not touched here and keep their first text.
void TforVentanaParedTrombe::PonTextos() {
  auto t = [](const std::string& s) { return QString::fromStdString(s); };
  setWindowTitle(t(idioma_->TraduceParedTrombe("Nombre")));
  lbCerramiento->setText(t(idioma_->TraduceParedTrombe("Cerramiento")));
  lbTipo->setText(t(idioma_->TraduceParedTrombe("Tipo")));
  lbAltura->setText(t(idioma_->TraduceParedTrombe("Alto")));
  lbAnchura->setText(t(idioma_->TraduceParedTrombe("Ancho")));
  btnAceptar->setText(t(idioma_->TraduceBotones("Aceptar")));
  btnCancelar->setText(t(idioma_->TraduceBotones("Cancelar")));
}

void TforVentanaParedTrombe::btnAceptarClick() {
  // True keeps the dialog open with the view's data loaded again; the change flag is set only on
  // the path that closes.
  if (vista_->Aceptar()) {
    vista_->CargaDatos();
    return;
  }
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

void TforVentanaParedTrombe::btnCancelarClick() { reject(); }

void TforVentanaParedTrombe::cbTipoChange() { vista_->Configura(); }

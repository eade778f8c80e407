/*
 * Shows an existing floor in a fixed-size modal dialog and leaves the checking and storing to a
 * VistaEditarPlanta. The constructor puts the visible rows in the left columns of one grid and a
 * hidden block of location fields in the columns to their right. Aceptar asks the view first: a
 * true result means refused and keeps the dialog open, while false marks the project as changed
 * and closes it.
 */
#include "editors/ui/TforVentanaEditarPlanta.h"

#include <QComboBox>
#include <iterator>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "editors/ui/VistaEditarPlanta.h"
#include "platform/ui/BotonesDialogo.h"

TforVentanaEditarPlanta::TforVentanaEditarPlanta(QWidget* propietario, VistaEditarPlanta* vista)
    : QDialog(propietario), vista_(vista) {
  setObjectName("forVentanaEditarPlanta");
  setWindowTitle(QString::fromUtf8("Propiedades de la Planta"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  // The parent is an argument because the heading belongs to the dialog and the other labels to
  // Panel1.
  auto etiqueta = [](QWidget* padre, const char* texto) { return new QLabel(QString::fromUtf8(texto), padre); };
  auto campo = [](QWidget* padre, const char* nombre) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(nombre);
    return e;
  };
  lbPropiedades = etiqueta(this, "Propiedades de la Planta");
  lbPropiedades->hide();
  raiz->addWidget(lbPropiedades);

  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setFixedSize(545, 161);
  auto* g = new QGridLayout(Panel1);
  Label1 = etiqueta(Panel1, "Nombre:");
  edtNombre = campo(Panel1, "edtNombre");
  lbPlantaAnterior = etiqueta(Panel1, "Planta Anterior");
  edtPlantaAnterior = campo(Panel1, "edtPlantaAnterior");
  Label3 = etiqueta(Panel1, "Altura de los Espacios");
  edtAltura = campo(Panel1, "edtAltura");
  Label2 = etiqueta(Panel1, "m");
  Label5 = etiqueta(Panel1, "Cota");
  edtCota = campo(Panel1, "edtCota");
  Label4 = etiqueta(Panel1, "m");
  lbMultiplicador = etiqueta(Panel1, "Multiplicador:");
  edMultiplicador = campo(Panel1, "edMultiplicador");
  // The name, the floor below, the height and the elevation can be read but not edited. The
  // multiplier is left out of the list, so it is the only visible field that takes input.
  for (QWidget* w : std::initializer_list<QWidget*>{edtNombre, edtPlantaAnterior, Label3, edtAltura, Label2, Label5,
                                                    edtCota, Label4})
    w->setEnabled(false);
  g->addWidget(Label1, 0, 0);
  g->addWidget(edtNombre, 0, 1);
  g->addWidget(lbPlantaAnterior, 1, 0);
  g->addWidget(edtPlantaAnterior, 1, 1);
  g->addWidget(Label3, 2, 0);
  g->addWidget(edtAltura, 2, 1);
  g->addWidget(Label2, 2, 2);
  g->addWidget(Label5, 3, 0);
  g->addWidget(edtCota, 3, 1);
  g->addWidget(Label4, 3, 2);
  g->addWidget(lbMultiplicador, 4, 0);
  g->addWidget(edMultiplicador, 4, 1);

  Label7 = etiqueta(Panel1, "Localización y Geometría:");
  Bevel1 = new QFrame(Panel1);
  Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Label8 = etiqueta(Panel1, "Polígono:");
  cbPoligono = new QComboBox(Panel1);
  cbPoligono->setObjectName("cbPoligono");
  Label9 = etiqueta(Panel1, "X:");
  edX = campo(Panel1, "edX");
  Label19 = etiqueta(Panel1, "m");
  Label11 = etiqueta(Panel1, "Y:");
  edY = campo(Panel1, "edY");
  Label10 = etiqueta(Panel1, "m");
  Label12 = etiqueta(Panel1, "Altura a la que se encuentra:");
  edZ = campo(Panel1, "edZ");
  Label13 = etiqueta(Panel1, "m");
  Label15 = etiqueta(Panel1, "Azimut:");
  edAzimuth = campo(Panel1, "edAzimuth");
  Label14 = etiqueta(Panel1, "grados");
  // The hidden block fills the grid downwards, five rows to a column, starting at position 3.
  // Label7 goes to row 3 % 5 = 3, column 3 + 3 / 5 = 3; Label8, at position 5, to row 0, column 4;
  // the last, at 18, to row 3, column 6. No cell falls in columns 0 to 2, which hold the visible
  // rows.
  int columna = 3;
  for (QWidget* w : std::initializer_list<QWidget*>{Label7, Bevel1, Label8, cbPoligono, Label9, edX, Label19, Label11,
                                                    edY, Label10, Label12, edZ, Label13, Label15, edAzimuth, Label14}) {
    g->addWidget(w, columna % 5, 3 + columna / 5);
    ++columna;
    w->hide();
  }
  raiz->addWidget(Panel1);

  btnAceptar = new QPushButton(QString::fromUtf8("Aceptar"), this);
  btnAceptar->setObjectName("btnAceptar");
  btnCancelar = new QPushButton(QString::fromUtf8("Cancelar"), this);
  btnCancelar->setObjectName("btnCancelar");
  raiz->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar));
  setFixedSize(577, 258);

  // Twelve widgets are chained by 11 calls. Tab skips the disabled and hidden ones, so in practice
  // it goes from edMultiplicador to Aceptar and then Cancelar.
  QWidget* orden[] = {edtNombre, edtAltura, edtCota, edtPlantaAnterior, edMultiplicador, cbPoligono,
                      edX,       edY,       edZ,     edAzimuth,         btnAceptar,      btnCancelar};
  for (size_t i = 0; i + 1 < std::size(orden); ++i) setTabOrder(orden[i], orden[i + 1]);

  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

void TforVentanaEditarPlanta::btnAceptarClick() {
  // Unlike a successful acceptance, a refusal returns at once: the fields keep what was typed and
  // the change mark is not set.
  if (vista_->Aceptar()) return;
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

void TforVentanaEditarPlanta::btnCancelarClick() { reject(); }

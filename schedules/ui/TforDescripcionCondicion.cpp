/*
 * Builds the fixed-size form for one internal-gain description and passes its events to the view.
 * The constructor places the controls by pixel, sets the tab order and connects the signals last.
 * Saving asks the view, which can refuse, and a change of name makes the view look up the matching
 * description unless the view itself is filling the combo.
 */
#include "schedules/ui/TforDescripcionCondicion.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/BotonesDialogo.h"
#include "schedules/ui/VistaDescripcionCondicion.h"

TforDescripcionCondicion::TforDescripcionCondicion(QWidget* propietario, VistaDescripcionCondicion* v)
    : QDialog(propietario), vista(v) {
  setWindowTitle(QString::fromUtf8("Descripción de Fuentes internas"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(510, 303);
  auto etiqueta = [this](const char* texto, int x, int y) {
    auto* l = new QLabel(QString::fromUtf8(texto), this);
    l->move(x, y);
    l->adjustSize();
    return l;
  };
  auto edicion = [this](const char* nombre, int x, int y) {
    auto* e = new QLineEdit(this);
    e->setObjectName(nombre);
    e->setGeometry(x, y, 81, 21);
    return e;
  };
  Label1 = etiqueta("Nombre", 103, 24);
  cbNombre = new QComboBox(this);
  cbNombre->setObjectName("cbNombre");
  cbNombre->setEditable(true);
  // The combo is editable so that a new name can be typed; NoInsert keeps Enter from adding that
  // text to the drop-down entries.
  cbNombre->setInsertPolicy(QComboBox::NoInsert);
  cbNombre->setGeometry(152, 21, 297, 21);
  lbLatente = etiqueta("Fracción latente", 32, 56);
  edLatente = edicion("edLatente", 152, 96);
  lbSensible = etiqueta("Fracción sensible", 32, 144);
  lbConvectiva = etiqueta("Fracción convectiva", 43, 182);
  edConvectiva = edicion("edConvectiva", 152, 178);
  lbRadiante = etiqueta("Fracción radiante", 58, 216);
  edRadiante = edicion("edRadiante", 152, 212);
  lbLat = etiqueta("W/persona", 240, 100);
  lbCon = etiqueta("W/persona", 240, 180);
  lbRad = etiqueta("W/persona", 240, 214);
  lbLatP = etiqueta("%", 240, 100);
  lbConP = etiqueta("%", 240, 180);
  lbRadP = etiqueta("%", 240, 214);
  // Each "%" label shares its position with a "W/persona" label, for example lbLat and lbLatP at
  // (240, 100). All six start hidden, and showing both labels of a pair would print one over the
  // other.
  for (QLabel* l : {lbLat, lbCon, lbRad, lbLatP, lbConP, lbRadP}) l->hide();
  btnAceptar = new QPushButton(QStringLiteral("Guardar"), this);
  btnAceptar->setObjectName("btnAceptar");
  btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  btnCancelar->setObjectName("btnCancelar");
  botonesdialogo::FilaEn(this, QRect(24, 250, 477, 36), btnAceptar, btnCancelar);
  Bevel1 = new QFrame(this);
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setGeometry(24, 80, 449, 3);
  bvl2 = new QFrame(this);
  bvl2->setFrameShape(QFrame::HLine);
  bvl2->setGeometry(24, 160, 449, 3);
  setTabOrder(btnAceptar, btnCancelar);
  setTabOrder(btnCancelar, edLatente);
  setTabOrder(edLatente, edConvectiva);
  setTabOrder(edConvectiva, edRadiante);
  setTabOrder(edRadiante, cbNombre);

  connect(cbNombre, &QComboBox::editTextChanged, this, [this] { cbNombreChange(); });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

void TforDescripcionCondicion::btnAceptarClick() {
  // Aceptar returns true when the view refuses the values. The dialog then stays open and its
  // fields are loaded again.
  if (!vista->Aceptar())
    accept();
  else
    vista->CargaDatos();
}

void TforDescripcionCondicion::btnCancelarClick() { reject(); }

void TforDescripcionCondicion::cbNombreChange() {
  // editTextChanged fires for changes made by code as well as by typing, so without this flag
  // filling the combo would start a selection for each intermediate text.
  if (!rellenando) vista->SeleccionaDescripcion();
}

/*
 * Builds a fixed-size choice dialog with two radio buttons and turns the accepted choice into
 * calls on callbacks that are installed from outside. The constructor registers the object in a
 * function-local pointer, which Instancia reads and the destructor clears. The button group's ids
 * tie the constructor to btnAceptarClick, so the two must change together.
 */
#include "editors/ui/TforVentanaFichero.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

TforVentanaFichero*& instancia() {
  static TforVentanaFichero* f = nullptr;
  return f;
}

}  // namespace

TforVentanaFichero::TforVentanaFichero(QWidget* owner) : QDialog(owner) {
  setObjectName("forVentanaFichero");
  setWindowTitle("Vosk");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(392, 323);
  auto* columna = new QVBoxLayout(this);
  Label1 = new QLabel(QString::fromUtf8("Seleccione la Opción Deseada"), this);
  Label1->setObjectName("Label1");
  QFont letra = Label1->font();
  letra.setBold(true);
  letra.setPointSizeF(letra.pointSizeF() * 1.4);
  Label1->setFont(letra);
  columna->addWidget(Label1, 0, Qt::AlignHCenter);
  rgFichero = new QGroupBox(this);
  rgFichero->setObjectName("rgFichero");
  auto* opciones = new QVBoxLayout(rgFichero);
  rbNuevo = new QRadioButton("Crear un Proyecto Nuevo", rgFichero);
  rbExistente = new QRadioButton("Abrir un Proyecto Existente", rgFichero);
  grupo = new QButtonGroup(this);
  // The explicit ids are what ItemElegido returns. Neither button is checked here, so until the
  // user picks one checkedId gives -1.
  grupo->addButton(rbNuevo, 0);
  grupo->addButton(rbExistente, 1);
  opciones->addWidget(rbNuevo);
  opciones->addWidget(rbExistente);
  columna->addWidget(rgFichero, 1);
  btnAceptar = new QPushButton("Aceptar", this);
  btnAceptar->setObjectName("btnAceptar");
  btnAceptar->setAutoDefault(false);
  columna->addWidget(btnAceptar, 0, Qt::AlignHCenter);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  if (QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());
  // Only the first dialog registers. A second one leaves the pointer alone, and destroying it
  // clears nothing, because the destructor compares before resetting.
  if (!instancia()) instancia() = this;
}

TforVentanaFichero::~TforVentanaFichero() {
  if (instancia() == this) instancia() = nullptr;
}

TforVentanaFichero* TforVentanaFichero::Instancia() { return instancia(); }

int TforVentanaFichero::ItemElegido() const { return grupo->checkedId(); }

void TforVentanaFichero::btnAceptarClick() {
  const int item = ItemElegido();
  // Each callback is tested because calling an empty std::function throws std::bad_function_call.
  if (item == 0 && nuevoProyecto) nuevoProyecto();
  else if (item == 1 && abrirProyecto) abrirProyecto("");
  hide();
  if (habilitaBoton)
    for (const char* b : {"btn3D", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones"}) habilitaBoton(b);
}

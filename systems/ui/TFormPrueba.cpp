/*
 * Opens a trial systems window for the section name typed in Edit1. The button and Enter both end
 * in btnEjecutarClick, which makes a controller for that section and keeps it in pruebas_ only
 * when the section was built. Otherwise controller and window are destroyed again.
 */
#include "systems/ui/TFormPrueba.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include "systems/vistaGeneral.h"

TFormPrueba::TFormPrueba(QWidget* propietario) : QDialog(propietario) {
  setObjectName("FormPrueba");
  setWindowTitle("Demo. Versión 0.0");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setFont(QFont("MS Sans Serif"));
  setFixedSize(371, 235);
  struct Etiqueta {
    const char* nombre;
    int x, y, ancho, alto;
    const char* texto;
  };
  for (const Etiqueta& e : {Etiqueta{"Label1", 72, 8, 247, 13, "Indicar el nombre de la sección del fichero "},
                            Etiqueta{"Label2", 104, 24, 162, 13, "CONTROL.TXT a comprobar"},
                            Etiqueta{"Label3", 32, 48, 128, 13, "Ejemplos por defecto: "},
                            Etiqueta{"Label4", 176, 48, 153, 13, "Aire exterior y Ventiladores"}}) {
    auto* l = new QLabel(e.texto, this);
    l->setObjectName(e.nombre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setGeometry(e.x, e.y, e.ancho, e.alto);
  }
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(96, 120, 185, 21);
  Edit1->setToolTip("Indica nombre de la sección");
  Edit1->installEventFilter(this);
  btnEjecutar = new QPushButton("Probar", this);
  btnEjecutar->setObjectName("btnEjecutar");
  btnEjecutar->setGeometry(144, 168, 89, 41);
  btnEjecutar->setAutoDefault(false);
  setTabOrder(Edit1, btnEjecutar);
  connect(btnEjecutar, &QPushButton::clicked, this, [this] { btnEjecutarClick(); });
}

TFormPrueba::~TFormPrueba() = default;

void TFormPrueba::btnEjecutarClick() {
  auto prueba = std::make_unique<vistaGeneral>(Edit1->text().toStdString());
  if (prueba->DameSeccion().empty()) {
    // The section could not be built (the reader said why): no window is left behind.
    auto* ventana = dynamic_cast<QWidget*>(prueba->DameVentana());
    // The window pointer is fetched before this reset, since the controller can no longer be asked
    // for it afterwards.
    prueba.reset();
    if (!ventana) return;
    auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
    // Inside an MDI area the frame is deleted and takes the window, its child, with it; deleting
    // the window alone would leave an empty frame.
    delete (marco ? static_cast<QWidget*>(marco) : ventana);
    return;
  }
  pruebas_.push_back(std::move(prueba));
}

void TFormPrueba::Aire(int tecla) {
  if (tecla == 13) btnEjecutarClick();
}

bool TFormPrueba::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Edit1 && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // Key_Return is the main key and Key_Enter the keypad's. Returning true consumes the press, so
    // the dialog does not handle it as well.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      Aire(13);
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

#pragma once
// The element-choice dialog: the elements of one kind offered from a library (left) and
// those chosen (right), with a group filter. Its buttons go to the database window's
// controller; "&Aceptar" confirms the choice, "&Cancelar" and the close box drop it.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kalp {

class VistaGestorBD;

class TforLibreria : public QDialog {
  Q_OBJECT
 public:
  explicit TforLibreria(QWidget* padre, VistaGestorBD* controlador = nullptr);

  QLineEdit* edTipo;
  QComboBox* cbGrupo;
  QListWidget* lbNSeleccionados;
  QListWidget* lbSeleccionados;
  QPushButton* btnAgregar;
  QPushButton* btnAgregarTodo;
  QPushButton* btnEliminar;
  QPushButton* btnEliminarTodo;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

  void cbGrupoChange();
  void btnAgregarClick();
  void btnAgregarTodoClick();
  void btnEliminarClick();
  void btnEliminarTodoClick();
  void btnAceptarClick();
  void btnCancelarClick();

 private:
  VistaGestorBD* controlador;
};

}  // namespace kalp

#pragma once
// The group-name dialog: the name of a new group, or the new name of a group. Its
// buttons go to the database window's controller.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalp {

class VistaGestorBD;

class TforNombreGrupo : public QDialog {
  Q_OBJECT
 public:
  explicit TforNombreGrupo(QWidget* padre, VistaGestorBD* controlador = nullptr);

  QLabel* Label1;
  QLineEdit* edGrupo;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

  // Closes only when the controller takes the name.
  void btnAceptarClick();
  void btnCancelarClick();

 protected:
  // The proposed name comes selected: what is typed replaces it.
  void showEvent(QShowEvent* evento) override;

 private:
  VistaGestorBD* controlador;
};

}  // namespace kalp

#pragma once
// One opening type for several windows at once: the windows selected together in the
// project tree get the type chosen here from the project's list, as each window's own
// dialog would give it. A form accepted without a choice, or with the type they all have
// already, changes nothing.
#include <QDialog>
#include <vector>

class Ventana;
class QComboBox;
class QLabel;
class QPushButton;

class TforVentanaHuecoVentanas : public QDialog {
 public:
  TforVentanaHuecoVentanas(const std::vector<Ventana*>& ventanas, QWidget* propietario);

  // Shows the form modally over the owner's window, centred on the screen; the number of
  // windows it changed.
  static int Asigna(const std::vector<Ventana*>& ventanas, QWidget* propietario);

  void btnAceptarClick();
  int Cambiadas() const { return cambiadas_; }

  QLabel* lbHueco;
  QComboBox* cbHueco;
  QLabel* lbVentanas;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 private:
  std::vector<Ventana*> ventanas_;
  int cambiadas_ = 0;
};

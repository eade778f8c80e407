#pragma once
// One construction for several walls at once: the walls selected together in the project
// tree get the construction chosen here, each as its own dialog would give it. The list
// offers the closures that suit every one of them; a form accepted without a choice, or
// with the construction they all have already, changes nothing.
#include <QDialog>
#include <string>
#include <vector>

class Muro;
class QComboBox;
class QLabel;
class QPushButton;

class TforVentanaCerramientoMuros : public QDialog {
 public:
  TforVentanaCerramientoMuros(const std::vector<Muro*>& muros, QWidget* propietario);

  // Shows the form modally over the owner's window, centred on the screen; the number of
  // walls it changed.
  static int Asigna(const std::vector<Muro*>& muros, QWidget* propietario);

  void btnAceptarClick();
  int Cambiados() const { return cambiados_; }

  QLabel* lbCerramiento;
  QComboBox* cbCerramiento;
  QLabel* lbMuros;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 private:
  std::vector<Muro*> muros_;
  int cambiados_ = 0;
};

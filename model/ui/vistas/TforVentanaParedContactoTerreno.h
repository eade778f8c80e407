#pragma once
// The properties dialog of a ground-contact wall: its construction, and on the tab
// "Dimensión" its depth below the ground (read-only) beside a picture of the element.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class VistaParedContactoTerreno;

class TforVentanaParedContactoTerreno : public QDialog {
 public:
  TforVentanaParedContactoTerreno(QWidget* propietario, VistaParedContactoTerreno* vista);

  void btnAceptarClick();
  void btnCancelarClick();

  QLabel* lbCerramiento;
  QComboBox* cbCerramiento;
  QLabel* lbTipo;
  QComboBox* cbTipoParamento;
  QTabWidget* pcCapacidad;
  QWidget* tsDimension;
  QWidget* tsCapacidad;
  QLabel* lbProfundidad;
  QLineEdit* edProfundidad;
  QLabel* lbProfundidadM;
  QLabel* imgTipo;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 private:
  void PonTextos();
  VistaParedContactoTerreno* vista_;
};

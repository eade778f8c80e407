#pragma once
// The dialog of a Trombe wall: construction, glazing, vent arrangement and air flow, with
// a picture of the chosen arrangement.
#include <QDialog>

class Idioma;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class VistaParedTrombe;

class TforVentanaParedTrombe : public QDialog {
 public:
  TforVentanaParedTrombe(QWidget* propietario, VistaParedTrombe* vista);

  void btnAceptarClick();
  void btnCancelarClick();
  void cbTipoChange();

  QTabWidget* PageControl1;
  QWidget* tsPropiedades;
  QLabel* lbCerramiento;
  QComboBox* cbCerramiento;
  QLabel* lbDefinicionHueco;
  QComboBox* cbAcristalamiento;
  QLabel* lbTipo;
  QComboBox* cbTipo;
  QLabel* lbCaudalAire;
  QLineEdit* edCaudalAire;
  QLabel* Label6;
  QLabel* imgTipo;
  // Present on the form, never shown.
  QLineEdit* edNombre;
  QComboBox* CB_Localizacion;
  QComboBox* cbPoligono;
  QLineEdit *edX, *edY, *edZ, *edAzimuth, *edInclinacion, *edAltura, *edAnchura, *edAbsortividad;
  QLabel* lbAltura;
  QLabel* lbAnchura;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 private:
  void PonTextos();
  VistaParedTrombe* vista_;
  Idioma* idioma_;
};

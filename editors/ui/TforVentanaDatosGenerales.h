#pragma once
// The general-data dialog "Datos generales": the building's orientation with respect to
// north and the default spaces height; the name, locality, day and month travel through
// it hidden.
#include <QDialog>

class Idioma;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class VistaDatosGenerales;

class TforVentanaDatosGenerales : public QDialog {
 public:
  TforVentanaDatosGenerales(QWidget* propietario, VistaDatosGenerales* vista);

  // Captions by language.
  void Traduce();
  void btnAceptarClick();
  void btnCancelarClick();

  QLabel* lbNombre;
  QLineEdit* edNombre;
  QLabel* lbLocalidad;
  QComboBox* cbLocalidad;
  QLabel *Label1, *Label2;
  QLineEdit* edBuilding;
  QLabel *lbAlturaEspacios, *lbAlturaEspaciosM;
  QLineEdit* edAlturaEspacios;
  QLabel* lbDia;
  QLineEdit* edDia;
  QLabel* lbMes;
  QComboBox* cbMes;
  QPushButton* btnCancelar;
  QPushButton* btnAceptar;

 private:
  VistaDatosGenerales* vista_;
  Idioma* idioma_;
};

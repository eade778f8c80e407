#pragma once
// The dialog of an existing floor, "Propiedades de la Planta": its name, the floor below,
// the spaces height and the elevation shown for reference, and the multiplier to edit.
#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class VistaEditarPlanta;

class TforVentanaEditarPlanta : public QDialog {
 public:
  TforVentanaEditarPlanta(QWidget* propietario, VistaEditarPlanta* vista);

  void btnAceptarClick();
  void btnCancelarClick();

  QLabel* lbPropiedades;
  QFrame* Panel1;
  QLabel* Label1;
  QLineEdit* edtNombre;
  QLabel* lbPlantaAnterior;
  QLineEdit* edtPlantaAnterior;
  QLabel *Label3, *Label2;
  QLineEdit* edtAltura;
  QLabel *Label5, *Label4;
  QLineEdit* edtCota;
  QLabel* lbMultiplicador;
  QLineEdit* edMultiplicador;
  // Location and geometry, hidden.
  QLabel* Label7;
  QFrame* Bevel1;
  QLabel* Label8;
  QComboBox* cbPoligono;
  QLabel *Label9, *Label19;
  QLineEdit* edX;
  QLabel *Label11, *Label10;
  QLineEdit* edY;
  QLabel *Label12, *Label13;
  QLineEdit* edZ;  // never filled
  QLabel *Label15, *Label14;
  QLineEdit* edAzimuth;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 private:
  VistaEditarPlanta* vista_;
};

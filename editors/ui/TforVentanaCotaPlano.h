#pragma once
// "Cota del Plano": a background plan's elevation, written into the caller's value.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TforVentanaCotaPlano : public QDialog {
 public:
  TforVentanaCotaPlano(QWidget* propietario, float* cota);

  // An empty text gives 0; a text that is no number says so and keeps the elevation
  // as it was. Closes in every case.
  void btnAceptarClick();
  void btnCancelarClick();
  void edtCotaKeyDown(int tecla);

  QLabel* Label1;
  QLineEdit* edtCota;
  QLabel* Label2;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 private:
  float* cota_;
};

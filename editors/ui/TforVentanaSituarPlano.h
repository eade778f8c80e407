#pragma once
// "Situar Plano": the real coordinates of a background plan's first reference point;
// the plan is moved so that the point lies there.
#include <QDialog>

class Plano;
class QLabel;
class QLineEdit;
class QPushButton;

class TforVentanaSituarPlano : public QDialog {
 public:
  TforVentanaSituarPlano(QWidget* propietario, Plano* plano);

  // X and Y in metres within ±500 (beyond a bound: the message and 0; no number: 0); an
  // empty field keeps the point's coordinate.
  void btnAceptarClick();

  QLabel* Label1;
  QLineEdit* edtX;
  QLineEdit* edtY;
  QPushButton* btnAceptar;

 private:
  Plano* plano_;
};

#pragma once
// The floor-height dialog "Altura de la Planta": the current floor's height and its
// spaces height, edited and written into the floor itself (no view object).
#include <QDialog>

class Planta;
class QLabel;
class QLineEdit;
class QPushButton;

class TforVentanaAlturaPlanta : public QDialog {
 public:
  // The floor must exist; it is not owned.
  TforVentanaAlturaPlanta(QWidget* propietario, Planta* planta);

  // Writes both heights; closes and marks the project changed only when the floor took
  // them. A field that is no number goes back to the floor's value and keeps it open.
  void btnAceptarClick();

  QLabel *Label1, *Label2;
  QLineEdit* edtAPlanta;
  QLabel *Label3, *Label4;
  QLineEdit* edtAEspacio;
  QPushButton* btnAceptar;

 private:
  Planta* planta_;
};

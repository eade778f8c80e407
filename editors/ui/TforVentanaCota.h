#pragma once
// The elevation dialog "Cota": the elevations of the two end points of a line, edited in
// the caller's own variables (metres).
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TforVentanaCota : public QDialog {
 public:
  // Both variables are the caller's, not owned; they are shown formatted "0.00".
  TforVentanaCota(QWidget* owner, float& cota1, float& cota2);

  // Each field in turn, with the regional separator: a text that is no number becomes
  // "1.0" (unless it is "0.") and the dialog stays open, keeping what was stored before;
  // after both, the project is marked changed and the dialog closes.
  void btnAceptarClick();

  QLabel *Label1, *Label3;
  QLineEdit *edtCota1, *edtCota2;
  QPushButton* btnAceptar;

 private:
  float* cota1_;
  float* cota2_;
};

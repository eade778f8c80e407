#pragma once
// "Unidad": metres per drawing unit of a DXF drawing loaded as a background plan. It can
// only be left with a unit above zero.
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TforVentanaUnidadesDXF : public QDialog {
 public:
  TforVentanaUnidadesDXF(QWidget* propietario, float* unidad);

  // Writes the typed unit; closes when it is above 0, otherwise says "Valor no valido".
  void Button1Click();

  QLabel* Label1;
  QLabel* label;
  QLineEdit* edtUnidad;
  QLabel* m;
  QPushButton* Button1;
  QGroupBox* Grupo;  // hidden and never used

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void FormClose(QCloseEvent* e);
  bool Valida();
  float* unidad_;
};

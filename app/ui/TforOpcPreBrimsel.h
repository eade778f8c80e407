#pragma once
// The preprocessor edition's choice of what its calculation button does: the base
// rating, the modified rating, the PDF report. Created once at start-up; it keeps the
// boxes as the user left them, and its flags are set anew on each "Aceptar".
#include <QDialog>

class QCheckBox;
class QPushButton;

class TforOpcPreBrimsel : public QDialog {
 public:
  explicit TforOpcPreBrimsel(QWidget* propietario = nullptr);

  void Button1Click();
  void Button2Click();

  // In order: calculate the base rating, the modified rating, write the PDF report.
  bool calificacionBase = false;
  bool calificacionModificada = false;
  bool informePDF = false;

  QCheckBox *ChkBase, *ChkModificado, *ChkInforme;
  QPushButton *Button1, *Button2;

 protected:
  // Closing by the close box is a cancel.
  void reject() override;
};

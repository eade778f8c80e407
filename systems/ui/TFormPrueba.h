#pragma once
// A developer's window for trying a section of "control.txt": the section typed opens
// a systems window of its own whose panel is built from it. Made hidden at start-up;
// no command of the program shows it.
#include <QDialog>
#include <memory>
#include <vector>

class QLineEdit;
class QPushButton;
class vistaGeneral;

class TFormPrueba : public QDialog {
  Q_OBJECT

 public:
  explicit TFormPrueba(QWidget* propietario = nullptr);
  ~TFormPrueba() override;

  // A new controller with its own window on the section typed in Edit1.
  void btnEjecutarClick();
  // Key press of Edit1: Enter (13) does what the button does.
  void Aire(int tecla);

  QLineEdit* Edit1 = nullptr;
  QPushButton* btnEjecutar = nullptr;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The controllers of the tests, each apart from the program's own; they go with
  // this window, and their windows stay with the application.
  std::vector<std::unique_ptr<vistaGeneral>> pruebas_;
};

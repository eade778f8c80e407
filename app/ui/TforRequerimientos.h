#pragma once
// The minimum-requirements window over its view: the memo of failing elements grouped
// by requirement (hidden when there is nothing to show) and "Aceptar".
#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class VistaRequerimientos;

class TforRequerimientos : public QDialog {
 public:
  explicit TforRequerimientos(VistaRequerimientos* vista, QWidget* owner = nullptr);

  // The view's caption, memo and memo visibility shown.
  void Refresca();
  void btnAceptarClick();
  // Installs the window as the views' presenter (shown modally).
  static void Instala();

  QPlainTextEdit* mmCondensaciones;
  QPushButton* btnAceptar;

 private:
  VistaRequerimientos* vista_;
};

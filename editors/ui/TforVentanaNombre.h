#pragma once
// The name dialog "Nombre": asks for the name of a new element. The caller's text
// variable receives the name when a non-empty one is accepted; closing the dialog any
// other way leaves it as it was.
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TforVentanaNombre : public QDialog {
 public:
  // The variable (model text, Windows-1252) is the caller's, not owned.
  TforVentanaNombre(QWidget* owner, std::string& nombre);

  void FormCreate();
  // An empty name is ignored; a name that could not stand between quotes in a project
  // file is refused with a message; any other is written to the variable and the
  // dialog closes, marking the project changed.
  void btnAceptarClick();
  // Enter (key code 13) does what the button does.
  void edtNombreKeyDown(int tecla);

  QLabel *Label1, *Label2;
  QLineEdit* edtNombre;
  QPushButton* btnAceptar;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::string* nombre_;
};

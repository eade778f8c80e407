#pragma once
// The About box of the regional edition (language code 2): the program's name, its
// purpose and version, its logo and a memo of texts; "OK" closes it.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TforAcercadeKwelt : public QDialog {
 public:
  explicit TforAcercadeKwelt(QWidget* propietario = nullptr);

  void OKButtonClick();

  QLabel *ProductName, *Comments, *Version, *ProgramIcon;
  QPlainTextEdit* Memo1;
  QPushButton* OKButton;

 protected:
  // Escape presses the cancel button, which is "OK" too.
  void reject() override { OKButtonClick(); }
};

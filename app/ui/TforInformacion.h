#pragma once
// The read-only list window of the information lists: heading, a memo of one entry per
// line in a fixed-pitch font, and "Aceptar".
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TforInformacion : public QDialog {
 public:
  TforInformacion(const std::string& titulo, const std::string& cabecera, const std::vector<std::string>& lineas,
                  QWidget* owner = nullptr);

  QLabel* lbInformacion;
  QPlainTextEdit* ListaErrores;
  QPushButton* Aceptar;
};

#pragma once
// "Capas": which layers of a DXF drawing to draw. Every layer starts checked; the
// unchecked ones leave the reader's list when Aceptar is pressed.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class TforVentanaCapas : public QDialog {
 public:
  TforVentanaCapas(QWidget* propietario, std::vector<std::string>* capas);

  void Button1Click();

  QLabel* Label1;
  QListWidget* checkcapas;
  QPushButton* Button1;

 protected:
  // No close button: a close by other means keeps every layer.
  void reject() override;

 private:
  std::vector<std::string>* capas_;
};

#pragma once
// "Guardar Horario Diario": stores the profile being edited in the user's library
// HDiario.bin under a name, replacing a stored profile of that name after a question.
// The library is loaded into a fresh daily user list when the dialog is made and
// released with it.
#include <QDialog>
#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class bdHorariosDiarios;

class TforVentanaGuardarHD : public QDialog {
 public:
  // tipo: the profile's type word; valores: the caller's 24 values (kept by
  // reference, read on acceptance); nombre: the proposed name. Model texts.
  TforVentanaGuardarHD(QWidget* propietario, const std::string& tipo, const std::array<float, 24>& valores,
                       const std::string& nombre);
  ~TforVentanaGuardarHD() override;  // empties and releases the daily user list

  void btnAceptarClick();
  void Button1Click();  // "Cancelar"
  // The name typed (model text).
  std::string DameNombre() const;

  QLabel* Label1 = nullptr;
  QLineEdit* edtNombre = nullptr;
  QLabel* Label2 = nullptr;
  QTreeWidget* Arbol = nullptr;
  QListWidget* Lista = nullptr;  // hidden: the stored names
  QPushButton* btnAceptar = nullptr;
  QPushButton* Button1 = nullptr;

  bdHorariosDiarios* lista = nullptr;
  std::string tipo;
  const std::array<float, 24>& valores;
};

#pragma once
// The file-option dialog "Vosk": a new project or an existing one. Made hidden once at
// start-up; the project description window's "previous" handler shows it without
// blocking, and it hides itself when accepted.
#include <QDialog>
#include <functional>
#include <string>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TforVentanaFichero : public QDialog {
 public:
  explicit TforVentanaFichero(QWidget* owner = nullptr);
  ~TforVentanaFichero() override;

  // The process-wide dialog (null before the program makes it).
  static TforVentanaFichero* Instancia();

  // Item 0 starts a new project, item 1 opens one (asking for the file), none does
  // neither; in every case the dialog hides and the main window's btn3D, btnGuardar,
  // btnComparar, btnBaseDatos and btnOpciones are enabled, in this order.
  void btnAceptarClick();
  // The chosen item, -1 for none.
  int ItemElegido() const;

  // The main window's part, installed by the program.
  std::function<void()> nuevoProyecto;
  std::function<void(const std::string& fichero)> abrirProyecto;
  std::function<void(const std::string& boton)> habilitaBoton;

  QLabel* Label1;
  QGroupBox* rgFichero;
  QRadioButton *rbNuevo, *rbExistente;
  QButtonGroup* grupo;
  QPushButton* btnAceptar;
};

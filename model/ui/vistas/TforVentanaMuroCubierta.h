#pragma once
// The dialog "Cubierta" of a roof element: its construction, the windows set into it
// (one grid row each, added, changed and deleted with the edits below the grid) and a 3D
// preview of the roof and its windows.
#include <QDialog>

class BCBvtkRenderWindow;
class Idioma;
class QComboBox;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class VistaMuroCubierta;

class TforVentanaMuroCubierta : public QDialog {
 public:
  static constexpr int kFilas = 50;

  TforVentanaMuroCubierta(QWidget* propietario, VistaMuroCubierta* vista);

  void FormCreate();
  void FormShow();
  void btnAceptarClick();
  void btnCancelarClick();
  void sgHuecosSelectCell(int fila);
  void btnAnadirClick();
  void btnCambiarClick();
  void btnEliminarClick();
  void btnHuecoClick();
  void Button2Click();  // "+"
  void Button1Click();  // "-"
  // Closing from the title bar or with Escape undoes the provisional windows, as Cancel.
  void reject() override;

  // The grid's selected row (0 when none).
  int FilaSeleccionada() const;

  QLabel* lbCerramiento;
  QComboBox* cbCerramiento;
  QLabel* lbTipoParamento;
  QComboBox* cbTipoParamento;
  QLineEdit* edtInclinacion;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* lbHuecos;
  QFrame* Bevel1;
  QTableWidget* sgHuecos;
  QComboBox* cbHuecos;
  QLineEdit *edX, *edY, *edAlto, *edAncho, *edRetran;
  QPushButton *btnAnadir, *btnCambiar, *btnEliminar, *btnHueco;
  BCBvtkRenderWindow* VentanaRep;
  QPushButton* Button2;
  QPushButton* Button1;
  QLabel* lbZoom;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void PonTextos();
  // Steps of the constructor, by group of controls.
  QLayout* creaCabecera();
  QLayout* creaEdicionYComandos();
  QLayout* creaVistaPrevia();
  void conectaControles();
  VistaMuroCubierta* vista_;
  Idioma* idioma_;
  bool cerrando_ = false;
};

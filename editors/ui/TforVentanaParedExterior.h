#pragma once
// The dialog "Pared exterior" of an exterior wall: its construction, its openings (a grid
// edited with the fields below it, with a 3D preview of the wall), and in the
// additional-capacities edition its special element and its airflow openings.
#include <QDialog>

class BCBvtkRenderWindow;
class Idioma;
class PaginaVentilacion;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTextBrowser;
class QVBoxLayout;
class VistaParedExterior;

class TforVentanaParedExterior : public QDialog {
 public:
  // One header row above fifty openings.
  static constexpr int kFilas = 51;

  TforVentanaParedExterior(QWidget* propietario, VistaParedExterior* vista);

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
  // The special element's page (the view binds the list's choice and "Definir").
  void cbTipoElementoChange();
  void btnDefinirClick();
  // The close box and Escape run Cancel: what the dialog added or changed is undone.
  void reject() override;

  // The grid's selected row (0 when none).
  int FilaSeleccionada() const;
  VistaParedExterior* DameVista() const { return vista; }

  QLabel* lbCerramiento;
  QComboBox* cbCerramiento;
  QLabel* lbTipoParamento;
  QComboBox* cbTipoParamento;
  QLabel* lbInclinacion;
  QLineEdit* edtInclinacion;
  QLabel* lbInclinacionM;
  QTabWidget* PageControl1;
  QWidget* tsHuecos;
  QWidget* tsCapacidad;
  PaginaVentilacion* tsVentilacion;
  QLabel* lbHuecos;
  QTableWidget* sgHuecos;
  QComboBox* cbHuecos;
  QLineEdit *edX, *edY, *edAlto, *edAncho, *edRetran;
  QPushButton *btnAnadir, *btnCambiar, *btnEliminar, *btnHueco;
  BCBvtkRenderWindow* VentanaRep;
  QPushButton* Button2;
  QPushButton* Button1;
  QLabel* lbZoom;
  QComboBox* cbTipoElemento;
  QPushButton* btnDefinir;
  QTextBrowser* HTMLInforme;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void ConstruyeCabecera(QVBoxLayout* raiz);
  void ConstruyePaginaHuecos();
  void ConstruyePaginaCapacidad();
  void PonTextos();
  void ConectaControles();

  VistaParedExterior* vista;
  Idioma* idioma;
  bool cerrando_ = false;
};

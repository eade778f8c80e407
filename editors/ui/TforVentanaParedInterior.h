#pragma once
// The dialog "Pared interior" of an interior wall: its construction and face type, and in
// the additional-capacities edition its grille and crack.
#include <QDialog>

class Idioma;
class PaginaVentilacion;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class VistaParedInterior;

class TforVentanaParedInterior : public QDialog {
 public:
  TforVentanaParedInterior(QWidget* propietario, VistaParedInterior* vista);

  void btnAceptarClick();
  void btnCancelarClick();

  QLabel* lbCerramiento;
  QComboBox* cbCerramiento;
  QLabel* lbTipo;
  QComboBox* cbTipoParamento;
  QTabWidget* pcCapacidad;
  QWidget* tsCapacidad;  // the page the edition never shows
  PaginaVentilacion* tsVentilacion;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 private:
  VistaParedInterior* vista;
  Idioma* idioma;
};

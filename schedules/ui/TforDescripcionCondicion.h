#pragma once
// "Descripción de Fuentes internas": the name and the latent, convective and radiant
// values of one internal-gain description, per person or in percent.
#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class VistaDescripcionCondicion;

class TforDescripcionCondicion : public QDialog {
 public:
  TforDescripcionCondicion(QWidget* propietario, VistaDescripcionCondicion* vista);

  void btnAceptarClick();  // "Guardar"
  void btnCancelarClick();
  void cbNombreChange();

  QLabel* Label1 = nullptr;
  QComboBox* cbNombre = nullptr;
  QLabel* lbLatente = nullptr;
  QLineEdit* edLatente = nullptr;
  QLabel* lbSensible = nullptr;
  QLabel* lbConvectiva = nullptr;
  QLineEdit* edConvectiva = nullptr;
  QLabel* lbRadiante = nullptr;
  QLineEdit* edRadiante = nullptr;
  QLabel *lbLat = nullptr, *lbCon = nullptr, *lbRad = nullptr;     // "W/persona"
  QLabel *lbLatP = nullptr, *lbConP = nullptr, *lbRadP = nullptr;  // "%"
  QPushButton* btnAceptar = nullptr;
  QPushButton* btnCancelar = nullptr;
  QFrame *Bevel1 = nullptr, *bvl2 = nullptr;

  VistaDescripcionCondicion* vista = nullptr;
  bool rellenando = false;  // the view is filling the combo: no change to handle
};

#pragma once
// The technical-solution import dialog: a solution of the catalogue by group, its layers,
// and the insulation (material, thickness or thermal resistance) that takes the place of
// its placeholder layer. Its events go to the database window's controller.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kalp {

class VistaGestorBD;

class TforImportarSolucion : public QDialog {
  Q_OBJECT
 public:
  explicit TforImportarSolucion(QWidget* padre, VistaGestorBD* controlador = nullptr);

  QComboBox* cbGrupo;
  QComboBox* cbSolucion;
  QTableWidget* SG_Camaras;
  QComboBox* cbMateriales;
  QLineEdit* edEspesor;
  QLineEdit* edResistencia;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 private:
  VistaGestorBD* controlador;
};

}  // namespace kalp

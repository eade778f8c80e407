#pragma once
// The new floor's dialog "Propiedades de la Planta": its elevation, height, multiplier,
// the floor below and the model floor whose outline or spaces it takes over. The
// elevation follows the floor chosen below from the caller's list of floor tops.
#include <string>
#include <vector>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class VistaPlanta;

class TforVentanaPlanta : public QDialog {
 public:
  TforVentanaPlanta(QWidget* propietario, VistaPlanta* vista);

  // True while fewer than n characters follow the text's decimal separator (its first
  // '.', else its first ','), or when it has none.
  static bool AdmiteDecimales(const QString& texto, int n);

  void btnAceptarClick();
  void btnCancelarClick();
  void cbPlantaAnteriorChange();
  void cbEspIgualPlantaClick();
  void cbEspacioClick();
  void FormShow();

  // The candidate elevations, one per previous-floor item (the caller's list).
  const std::vector<std::string>* referencia = nullptr;

  QLabel* lbPropiedades;
  QPushButton* btnAceptar;
  QFrame* Panel1;
  QLabel* Label1;
  QLineEdit* edtNombre;
  QLabel* lbPlantaAnterior;
  QComboBox* cbPlantaAnterior;
  QLabel* lbMultiplicador;
  QLineEdit* edMultiplicador;
  QLabel *Label3, *Label2;
  QLineEdit* edtAltura;
  QLabel *Label5, *Label4;
  QLineEdit* edtCota;
  QFrame* Panel2;
  QLabel* lbIgualPlanta;
  QComboBox* cbPlanta;
  QCheckBox* cbEspIgualPlanta;
  QCheckBox* cbEspacio;
  QPushButton* btnCancelar;

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // The close box and Escape leave like the cancel button.
  void reject() override;

 private:
  QFrame* creaPanelIgual();
  void conectaControles();
  VistaPlanta* vista_;
  // The previous floor chosen from the list; -1 once a name is typed.
  int seleccion_ = -1;
};

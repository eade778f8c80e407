#pragma once
// The special-walls dialog ("Muros Especiales"): the sheet of the four cavity walls and
// the sheet of the glazed gallery, one shown at a time with no tab headers. It holds no
// model data: its view fills it, and its handlers switch controls, put colour
// absorptances into their fields, ask the view for the picture of the part being edited
// and run the acceptance. Shown without blocking; every close has the view reload the
// exterior-wall dialog.
#include <QComboBox>
#include <QDialog>
#include <functional>
#include <map>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class VistaMurosEspeciales;

// A drop-down list that tells before its list opens (the list may be refilled then).
class ComboDesplegable : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void showPopup() override;
  std::function<void()> alDesplegar;
};

class TVentanaMurosEspecialesForm : public QDialog {
 public:
  TVentanaMurosEspecialesForm(QWidget* owner, VistaMurosEspeciales* vista);

  // ---- Acceptance and closing.
  void btnAceptClick();
  void Button1Click();
  void Button14Click();
  void btnCancelClick();
  void Button15Click();
  // ---- Outer leaf, glazing lists and colours.
  void rbOpacoClick();
  void rbTransparenteClick();
  void cargaDatos();
  void rellenaCombo();
  void cargaColoresExt();
  void cargaColoresInt();
  void cbColorSueloChange();
  void cbColorOpacoExtChange();
  void cbColorTechoChange();
  void cbColorIntGalChange();
  // ---- Convection, sides and the gallery's opaque lists.
  void RadioButton1Click();
  void RadioButton2Click();
  void ckExtIntDerClick();
  void ckExtIntIzqClick();
  void cbOpacoExtClick();
  void cbTechoClick();
  void cbSueloClick();

  VistaMurosEspeciales* vista;
  QTabWidget* PageControl1;
  QWidget *tsFachadaVentilada, *tsInvernadero, *tsGaleriaAcristalada;

  // Cavity walls.
  QLabel* imgMuros;
  QGroupBox *GroupBox3, *GroupBox4, *GroupBox5, *GroupBox1;
  QRadioButton *rbOpaco, *rbTransparente;
  ComboDesplegable* cbTipoVidrio;
  QLabel *lbU, *lbUUnidad, *lbALPHA, *lbg;
  QLineEdit *edU, *edALPHAg;
  ComboDesplegable *cbColorHExt, *cbColorHInt;
  QLabel* lbALPHAint;
  QLineEdit* edALPHAint;
  QLabel *lbAltura, *lbEspesor;
  QLineEdit *edAltura, *edEspesor, *edVelocidad, *edPorcentaje;
  QRadioButton *RadioButton1, *RadioButton2;
  QLabel *lbVelocidad, *Label53, *lbPorcentaje, *lbPorciento;
  QRadioButton *rbCamCerrada, *rbCamAbierta;
  QLabel* Label1;
  QLineEdit* edFS;
  QPushButton *btnAcept, *btnCancel;

  // Glazed gallery.
  QLabel* Image5;
  // Under the picture of each page: what the calculation does with the capacities.
  QLabel* lbAvisoCapacidades = nullptr;
  QLabel* lbAvisoCapacidadesGaleria = nullptr;
  static const char* const kAvisoCapacidades;
  QGroupBox *GroupBox12, *GroupBox13, *GroupBox2, *GroupBox6;
  ComboDesplegable *cbSuelo, *cbColorSuelo, *cbOpacoExt, *cbColorOpacoExt, *cbTecho, *cbColorTecho, *cbTransparente,
      *cbColorIntGal;
  QLineEdit *edALPHASuelo, *edALPHAOpacoExt, *edALPHATecho, *edUtranspGal, *edgTranspGal, *edALPHAintGal;
  QLineEdit *edX1, *edX2, *edY1, *edY2, *edFSgaleria;
  QCheckBox *ckExtIntDer, *ckExtIntIzq;
  QPushButton *Button1, *Button15;

 protected:
  // Every close, whatever closed the form (the title bar's, Escape, the buttons): the
  // view reloads the exterior-wall dialog.
  void done(int resultado) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void FormClose();
  void creaFachada();
  void creaGaleria();
  // The acceptance of either sheet, with its own ending of the warning.
  void acepta(const char* aviso);
  // The absorptance of a colour list's choice into its field, "0" without a choice.
  void ponAbsortividad(QComboBox* colores, QLineEdit* campo);
  void imagen(const char* codigo);
  // The picture code each control asks for on a click, a key up or a mouse up.
  std::map<QObject*, std::string> codigos_;
  bool cerrando_ = false;
};

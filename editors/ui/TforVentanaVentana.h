#pragma once
// The dialog of one window or opening of a wall ("Hueco"): its properties, side fins and
// overhang, slat device and, in the additional-capacities edition, the capacities page.
// Its view fills and reads every field; the form's own handlers only move between pages,
// enable the slat fields and call the view.
#include <QDialog>
#include <functional>

class QHBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QTabWidget;
class Vista;

class TforVentanaVentana : public QDialog {
 public:
  static constexpr int kContextoAyuda = 85;

  TforVentanaVentana(QWidget* owner, Vista* vista);

  void FormCreate();
  void Button1Click();
  void btnCancelarClick();
  void btnAnimacionClick();
  void tsPropiedadesShow();
  void tsSalientesShow();
  void tsSalientesHide();
  void tsLamasShow();
  void rbNingunoClick();
  void rbHorizontalClick();
  void rbVerticalClick();

  // What the "Animación" button opens (the view's sun and shading dialog).
  std::function<void()> abreDialogoGeometria;

  Vista* vista;
  QTabWidget* PageControl1;
  QWidget *tsPropiedades, *tsSalientes, *tsLamas, *tsCapacidadAdicional;
  QLineEdit *edNombre, *edX, *edY, *edAltura, *edAnchura, *edRetranqueo;
  QLabel *lbTipoHueco, *lbDefinicionHueco, *lbCoeficiente, *lbInvierno, *lbVerano, *lbFactorSolar,
      *lbTransmisividad, *lbPersiana;
  QWidget* bvLinea;
  QComboBox *cbHueco, *cbPersiana;
  QLineEdit *edTransmisividadInvierno, *edTransmisividadVerano, *edConductanciaInvierno, *edConductanciaVerano,
      *edTransmisividad, *edConductancia;
  QLineEdit *edLD, *edLA, *edLB, *edLH, *edOD, *edOA, *edOB, *edOW, *edAngulo, *edRD, *edRA, *edRB, *edRH;
  QGroupBox* rgLamas;
  QRadioButton *rbNinguno, *rbHorizontal, *rbVertical;
  QLabel* imagen;
  QLineEdit *edAnchoLama, *edDistanciaLama, *edAnguloLama, *edTransmisividadLama, *edReflectividadLama;
  QLabel *Label12, *Label19, *Label20, *Label21, *Label22, *Label53, *Label54, *Label55;
  QComboBox *cbHCEXT, *cbHCINT, *cbHREXT, *cbHRINT, *cbINF, *cbFABS, *cbFCON, *cbCFSI, *cbCFSV, *cbCUI, *cbCUV;
  QPushButton *Button1, *btnAnimacion, *btnCancelar;

 private:
  void creaControles();
  // The steps of creaControles: one page each, the buttons, the handlers.
  void creaPaginaPropiedades();
  void creaPaginaSalientes();
  void creaPaginaLamas();
  void creaPaginaCapacidades();
  QHBoxLayout* creaBotones();
  void conectaControles();
  void habilitaLamas(bool habilitadas);
  void cargaImagenLamas(const char* fichero);
  int paginaAnterior_ = 0;
};

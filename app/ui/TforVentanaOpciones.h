#pragma once
// The options window "Opciones y Valores por Defecto": the editor's working options and
// the values new elements start from. It keeps no state of its own: every activation
// copies the defaults object, the building, the work plane and the thermal-bridge views
// into the controls, and "Aceptar" writes them back.
#include <QWidget>
#include <functional>
#include <string>

#include "app/ui/ControlesMostrados.h"
#include "app/ui/VistasOpciones.h"

class Edificio;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QWidget;

class TforVentanaOpciones : public QWidget {
 public:
  explicit TforVentanaOpciones(QWidget* owner = nullptr);
  ~TforVentanaOpciones() override;

  void AsignaVistaPuentes(VistaPuentesOpciones* vista) { vistaPuentes_ = vista; }
  void AsignaVistaCalculador(VistaCalculadorOpciones* vista) { vistaCalculador_ = vista; }
  // The 3D view's work plane and scene; without one the window keeps a plane of its own.
  void AsignaEscena(EscenaOpciones* escena);
  // The main window's geometry command, run by the hidden "Siguiente".
  std::function<void()> alSiguiente;

  // ---- Handlers.
  void FormActivate();
  void btnAceptarClick();
  void cbDemandaClick();
  void cbPuntaClick();
  void cbInformeDemandaClick();
  void cbInformePuntaClick();
  void cbResEspClick();
  void cbAislamientoClick();
  void rbNingunoClick();
  void rbHorizontalClick();
  void rbVerticalClick();
  void btnMasHuecoClick();
  void btnCerrarClick();
  void CuadroColorClick();
  void SpeedButton1Click() { CuadroColorClick(); }
  void btnSiguienteClick();
  void btnAnteriorClick() {}
  void FormDestroy();
  void MuestraPuentes();
  void MuestraCalculadorPuentes();

  // ---- The thermal-bridge tabs.
  // A new bridge chosen for the kind whose picture index is given.
  void cbPuenteChange(int indiceImagen);
  void btnValoresPorDefectoClick();
  void gChange();
  void pcConstruccionChange();
  void cbTipoPuenteChange();
  // A cell about to be edited: the drop-down of column 1 is filled by the calculator view.
  void grdPuentesGetEditorType(int columna, int fila, QComboBox* lista);
  void grdPuentesComboObjectChange(int columna, int fila, int indice, const std::string& texto);
  // The remaining length of an edited row (column 2, row 2 or more).
  void grdPuentesEditChange(int columna, int fila, const std::string& texto);
  void grdPuentesClickCell(int, int) {}
  // The controls of one junction kind (0 to 8, in the order of their picture index).
  void ControlesPuente(int tipo, QComboBox*& puente, QLineEdit*& trans, QLineEdit*& efe, QLineEdit*& longitud,
                       QLabel*& imagen) const;
  // The calculator tab shown or hidden; its view decides which.
  void MuestraPestanaCalculador(bool visible);

  // A control by its name (the bridge views fill and read them so).
  template <class T>
  T* Control(const char* nombre) const {
    return findChild<T*>(QString::fromLatin1(nombre));
  }

 protected:
  void showEvent(QShowEvent* evento) override;
  // Escape closes the window as its title bar's button does; nothing typed is accepted.
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  // Steps of FormActivate.
  void muestraPlano();
  void muestraConstrucciones();
  void muestraEdificio();
  // Steps of btnAceptarClick.
  void redibujaConRadio(float radio);
  void aceptaPosicionLamas();
  void aceptaEdificio(Edificio& edificio);
  struct PlanoPropio;
  // A page whose controls are taller than a common screen leaves them scrolls, so the
  // window's buttons stay in sight.
  static QWidget* desplazable(QWidget* contenido, QWidget* padre);
  void creaEspacioTrabajo(QWidget* pagina);
  void creaCalculos(QWidget* pagina);
  void creaInforme(QWidget* pagina);
  void creaCerramientos(QWidget* pagina);
  void creaVentana(QWidget* pagina);
  void creaPuentes(QWidget* pagina);
  void creaCalculador(QWidget* pagina);
  void adaptaEdicion();
  void aplicaLamas(int tipo);
  void ponColor(unsigned int rgb);
  EscenaOpciones& escena();

  QTabWidget* g = nullptr;
  QTabWidget* pcConstruccion = nullptr;
  QTabWidget* pcPuentes = nullptr;
  QWidget *tsEspacioTrabajo = nullptr, *tsCalculos = nullptr, *tsResultados = nullptr, *tsInforme = nullptr,
          *tsConstruccion = nullptr, *tsCerramientos = nullptr, *tsPuentesTermicos = nullptr,
          *tsCalculadorPuentes = nullptr;
  QWidget* pnVentana = nullptr;
  QTableWidget* grdPuentes = nullptr;
  QPushButton* btnValoresPorDefecto = nullptr;
  VistaPuentesOpciones* vistaPuentes_ = nullptr;
  VistaCalculadorOpciones* vistaCalculador_ = nullptr;
  EscenaOpciones* escena_ = nullptr;
  PlanoPropio* planoPropio_ = nullptr;
  bool aceptando_ = false;
  bool activando_ = false;
  ControlesMostrados mostrado_;
};

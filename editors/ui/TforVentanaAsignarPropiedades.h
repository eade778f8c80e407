#pragma once
// "Condición operacional": the building, its floors and spaces and the project's
// operating conditions in a tree; for the node selected, the condition it uses in seven
// pages of values. "Aceptar" stores the values into a condition of the project list and
// assigns it to the node; Delete on a condition node removes an unused condition; the
// two "Desglose" buttons edit the internal-gain descriptions of occupancy and equipment.
#include <QWidget>
#include <functional>
#include <string>

#include "schedules/FormularioCondicion.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class CondicionOperacion;
class bdCondicionOperacion;
class bdDescripcionCondicion;

class TforVentanaAsignarPropiedades : public QWidget, public FormularioCondicion {
 public:
  // Loads the description library from its file and installs itself as the conditions'
  // form.
  explicit TforVentanaAsignarPropiedades(QWidget* propietario = nullptr);
  // Destroys the temporary condition, if one is shown.
  ~TforVentanaAsignarPropiedades() override;

  // The tree rebuilt from the building and the project's condition list.
  void RellenaArbol();
  // n items "Nivel1" ... "Nivel<n>", the first selected.
  void RellenaNiveles(int n);
  // Nothing to clear: the window keeps no model object between selections.
  void Limpia() {}
  // Whether the building, a floor or a space uses the condition of that name (model text).
  bool CondicionUtilizada(const std::string& nombreCondicion);

  // ---- The conditions' form.
  void Muestra(CondicionOperacion& condicion) override;
  void Actualiza(CondicionOperacion& condicion) override;
  void PintaFormulario(CondicionOperacion& condicion) override;

  // ---- Handlers.
  void tvGeometriaChange(QTreeWidgetItem* nodo);
  void btnAceptarClick();
  void cbNombreClick();
  // Key released on the tree (a Qt key code; Delete acts on a condition node).
  void tvGeometriaKeyUp(int tecla);
  void btnDescripcionOClick();
  void btnDescripcionEClick();
  void FormShow();
  void FormActivate();
  void rbPersonasClick();
  void rbKWIluClick();
  void rbKWEquClick();
  void rbCaudalClick();
  void rbAcondicionadoClick();
  void rbNoAcondicionadoClick();
  void rbTemperaturaClick();
  void cbTipEspClick();
  void cbDescripcionClick();
  void Splitter1Moved();
  void MuestraCargaPunta(CondicionOperacion& c);
  void ActualizaAcondicionado();
  void ActualizaTemperaturas();

  // ---- Controls.
  QSplitter* Splitter1 = nullptr;
  QTreeWidget* tvGeometria = nullptr;
  QWidget* Panel2 = nullptr;
  QComboBox* cbNombre = nullptr;
  QTabWidget* pcPagina = nullptr;
  QPushButton* btnAceptar = nullptr;
  // Cargas internas
  QComboBox* cbDescripcionO = nullptr;
  QPushButton* btnDescripcionO = nullptr;
  QLineEdit* edPotOcu = nullptr;
  QComboBox* cbHorarioO = nullptr;
  QPushButton* btnHorarioO = nullptr;
  QRadioButton* rbPersonas = nullptr;
  QLineEdit* edPersonas = nullptr;
  QRadioButton* rbAreaPersonas = nullptr;
  QLineEdit* edAreaPersonas = nullptr;
  QComboBox* cbTipoIluminacion = nullptr;
  QComboBox* cbHorarioI = nullptr;
  QPushButton* btnHorarioI = nullptr;
  QRadioButton* rbKWIlu = nullptr;
  QLineEdit* edKWIlu = nullptr;
  QRadioButton* rbWAreaIlu = nullptr;
  QLineEdit* edWAreaIlu = nullptr;
  QComboBox* cbDescripcionE = nullptr;
  QPushButton* btnDescripcionE = nullptr;
  QLabel* lbPotEqu = nullptr;
  QLineEdit* edPotEqu = nullptr;
  QComboBox* cbHorarioE = nullptr;
  QPushButton* btnHorarioE = nullptr;
  QRadioButton* rbKWEqu = nullptr;
  QLineEdit* edKWEqu = nullptr;
  QRadioButton* rbWAreaEqu = nullptr;
  QLineEdit* edWAreaEqu = nullptr;
  // Mobiliario
  QLineEdit* edPeso = nullptr;
  // Ventilación/ Infiltración
  QComboBox* cbMetodo = nullptr;
  QComboBox* cbHorarioF = nullptr;
  QPushButton* Button1 = nullptr;
  QRadioButton* rbCaudal = nullptr;
  QLineEdit* edCaudal = nullptr;
  QRadioButton* rbRenovaciones = nullptr;
  QLineEdit* edRenovaciones = nullptr;
  // Redistribución solar
  QLineEdit* edSolar = nullptr;
  // Equipo de acondicionamiento
  QComboBox* cbTipEsp = nullptr;
  QLabel* lbHorMax = nullptr;
  QComboBox* cbHorMax = nullptr;
  QPushButton* btnHorMax = nullptr;
  QLabel* lbHorMin = nullptr;
  QComboBox* cbHorMin = nullptr;
  QPushButton* btnHorMin = nullptr;
  QLabel* lbHorFun = nullptr;
  QComboBox* cbHorFun = nullptr;
  QPushButton* btnHorFun = nullptr;
  // Carga punta
  QRadioButton* rbAcondicionado = nullptr;
  QRadioButton* rbNoAcondicionado = nullptr;
  QRadioButton* rbNoHabitable = nullptr;
  QWidget* pnAcondicionado = nullptr;
  QRadioButton* rbMultizona = nullptr;
  QRadioButton* rbTemImp = nullptr;
  QRadioButton* rbTemMed = nullptr;
  QRadioButton* rbTemMedPon = nullptr;
  QLabel* lbTemVer = nullptr;
  QLineEdit* edTemVer = nullptr;
  QLabel* lbTemVerC = nullptr;
  QLabel* lbTemInv = nullptr;
  QLineEdit* edTemInv = nullptr;
  QLabel* lbTemInvC = nullptr;
  QLineEdit* edCal = nullptr;
  QLineEdit* edRef = nullptr;
  QWidget* rgNiveles = nullptr;
  QButtonGroup* niveles = nullptr;
  // Tarvo
  QComboBox* cbConCTE = nullptr;

  // What the window asks of the program: the schedules window brought forward.
  std::function<void()> muestraHorarios;

  // ---- State.
  CondicionOperacion* condicionAsignada = nullptr;  // not owned
  CondicionOperacion* condicionActual = nullptr;    // owned while temporal
  bdCondicionOperacion* libreriaCondiciones = nullptr;
  bdDescripcionCondicion* libreriaDescripciones = nullptr;
  bool modificado = false;
  bool temporal = false;
  QTreeWidgetItem* nodoCondiciones = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void construye();
  // The steps of construye: one page of the tabs each, then the handlers.
  void creaPaginaCargasInternas();
  void creaPaginaMobiliario();
  void creaPaginaVentilacion();
  void creaPaginaRedistribucionSolar();
  void creaPaginaEquipo();
  void creaPaginaCargaPunta();
  void creaPaginaTarvo();
  void conectaControles();
  void marca() { modificado = true; }
  void desglose(bool ocupacion);
  // Every schedule box refilled from the list, its text kept.
  void rellenaHorarios();
  void destruyeTemporal();
  QTreeWidgetItem* anadeCondicion(const std::string& nombre);
  QButtonGroup* grupoCarga_ = nullptr;
  QButtonGroup* grupoModo_ = nullptr;
};

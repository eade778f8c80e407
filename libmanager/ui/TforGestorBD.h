#pragma once
// The database window: the tree of the database's sections, groups and elements on the
// left, the element editor pages on the right (hidden until an element is selected).
// Every event goes to the controller.
#include <QWidget>

#include "libmanager/ui/DialogoFichero.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QRadioButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kalp {

class VistaGestorBD;

class TforGestorBD : public QWidget {
  Q_OBJECT
 public:
  explicit TforGestorBD(VistaGestorBD* controlador, QWidget* padre = nullptr);

  // The tree's pictures ("imglIconos"), 21 of them.
  static QIcon Icono(int indice);

  VistaGestorBD* DameControlador() const { return controlador; }
  void OlvidaControlador() { controlador = nullptr; }

  QTreeWidget* tvBaseDatos;
  QStackedWidget* pcBaseDatos;
  QWidget* tsOpacos;
  QStackedWidget* pcOpacos;
  QWidget* tsMateriales;
  QWidget* tsCerramientos;
  QWidget* tsSemitransparentes;
  QStackedWidget* pcSemitransparentes;
  QWidget* tsVidrios;
  QWidget* tsMarcos;
  QWidget* tsHuecos;

  // The popup menu and its items.
  QMenu* pmBaseDatos;
  QAction* pmnuMateriales;
  QAction* pmnuCerramientos;
  QAction* pmnuVidrios;
  QAction* pmnuMarcos;
  QAction* pmnuHuecos;
  QAction* pmnuCGMat;
  QAction* pmnuCGCer;
  QAction* pmnuCGVid;
  QAction* pmnuCGMar;
  QAction* pmnuCGHue;
  QAction* pmnuCambiarGMaterial;
  QAction* pmnuCambiarGCerramiento;
  QAction* pmnuCambiarGVidrio;
  QAction* pmnuCambiarGMarco;
  QAction* pmnuCambiarGHueco;
  QAction* pmnuEliminar;
  QAction* pmCargarLibreria;
  QAction* pmnuGuardarLibreria;
  QAction* pmnuImportar;

  // Each page's group label (edGrupoMat, edGrupoCer, edGrupoAcr, edGrupoMar, edGrupoHue),
  // name field (edNombreMat, ...) and Aceptar, by page: materials, closures, glazings,
  // frames, openings.
  QLabel* edGrupo[5];
  QLineEdit* edNombre[5];
  QPushButton* btnAceptarMat;
  QPushButton* btnAceptarCer;
  QPushButton* btnAceptarAcr;
  QPushButton* btnAceptarMar;
  QPushButton* btnAceptarHue;
  // Material page: the type, the values and the picture. Each value field lies in a row
  // of its own with its label and unit (its parent widget), which the editors enable or
  // hide as one.
  QComboBox* cbTipoMat;
  QRadioButton* rbPropiedades;
  QRadioButton* rbResistencia;
  QLineEdit* edEspesor;
  QLineEdit* edConductividad;
  QLineEdit* edDensidad;
  QLineEdit* edCalor;
  QLineEdit* edResistencia;
  QLineEdit* edVaporP;
  QLineEdit* edVaporR;
  QLineEdit* edImagenMat;
  QLabel* imgDibujo;
  QPushButton* btnDibujoMat;
  // Glazing page.
  QLineEdit* edConductanciaAcr;
  QLineEdit* edFactorSolarAcr;
  // Frame page.
  QLineEdit* edFrameConduct;
  QLineEdit* edFrameAbs;
  QLineEdit* edFrameWidth;
  // Closure page: the layers, the material to add or change and the U value.
  QTableWidget* SG_Camaras;
  QComboBox* cbGrupoMaterial;
  QComboBox* losMateriales;
  QLabel* lbEdit1;
  QLineEdit* Edit1;
  QPushButton* btnNuevoMaterial;
  QPushButton* btnCambiarCer;
  QPushButton* btnEliminarCer;
  QPushButton* btnSubir;
  QPushButton* btnBajar;
  QLineEdit* edU;
  // Beside U: the total resistance and the surface resistances it includes.
  QLabel* lbResistenciasU;
  // Below the controls: the strip of the layers' pictures.
  QWidget* pnCapas;
  QRadioButton* rbVertical;
  QRadioButton* rbHorizontal;
  // Opening page; its four hidden value fields are filled by no editor.
  QComboBox* cbGrupoVidrio;
  QComboBox* cbAcristalamiento;
  QComboBox* cbGrupoMarco;
  QComboBox* cbMarco;
  QLabel* lbPorcentajeHue;
  QLineEdit* edPorcentajeHue;
  QLineEdit* edPermeabilidadHue;
  QCheckBox* ChcPuerta;
  QLineEdit* edOcultosHue[4];
  // Thermal-bridge page, the third of pcBaseDatos (no tab of its own).
  QWidget* tsPuentes;
  QLabel* edGrupoPue;
  QLineEdit* edNombrePue;
  QLineEdit* edFi;
  QLineEdit* edEfe;
  QComboBox* cbZona;
  QLineEdit* edImagenPue;
  QLabel* imgDibujoPue;
  QPushButton* btnDibujoPue;
  QPushButton* btnAceptarPue;

  // The dialogs.
  static PeticionFichero abrirImagenes();
  static PeticionFichero odCargarLibreria();
  static PeticionFichero sdGuardarLibreria();

  // Handlers.
  void tvBaseDatosChange(QTreeWidgetItem* nodo);
  void tvBaseDatosCollapsed(QTreeWidgetItem* nodo);
  void tvBaseDatosExpanded(QTreeWidgetItem* nodo);
  void tvBaseDatosKeyUp(int tecla);
  // Prepares the popup for the selected node (what the popup event does before it shows).
  void pmBaseDatosPopup();
  void pcSemitransparentesChange();
  void btnDibujoMatClick();
  void btnDibujoPueClick();
  void SG_CamarasSelectCell(int fila);
  void ChcPuertaClick();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* creaPagina(int indice, const QString& titulo, QPushButton*& aceptar, const char* nombreAceptar);
  void creaPaginaMateriales();
  void creaPaginasSemitransparentes();
  void creaPaginaPuentes();
  void creaPaginaCerramientos();
  void creaMenuBaseDatos();
  void conectaMenu();
  void conectaEditores();

  VistaGestorBD* controlador;
};

}  // namespace kalp

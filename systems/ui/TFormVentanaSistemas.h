#pragma once
// The systems window: the library and project trees on the left, one editor panel at a
// time on the right (a designed element panel or the system property panel built from
// "control.txt"), the popup menus of the project tree and the small list editors of the
// system panels. Its handlers forward to the systems controller and mark the project
// changed. It belongs to the application, not to the controller.
#include <QIcon>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "systems/ui/FormularioActualizable.h"
#include "systems/vistaGeneral.h"

class Cambios;
class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class PanelPropiedades;

class TFormVentanaSistemas : public QWidget, public VentanaSistemas, public FormularioActualizable {
  Q_OBJECT

 public:
  // The picture index and the dimmed mark of a tree node, in its data.
  static constexpr int kRolImagen = Qt::UserRole;
  static constexpr int kRolCortado = Qt::UserRole + 1;
  // Width of the tree panel.
  static constexpr int kAnchoArbol = 377;

  TFormVentanaSistemas(QWidget* propietario, vistaGeneral* controlador);
  ~TFormVentanaSistemas() override;

  // ---- What the controller asks of its window.
  void Muestra() override;
  void MuestraMaximizada() override;
  bool CargaSeccion(const std::string& seccion) override;
  void ActualizaPanel() override;
  void VaciaPanel() override;
  bool CambiaSeccion(const std::string& seccion) override;
  float EvaluaExpresion(const std::string& expresion) override;
  bool EvaluaCondicion(const std::string& condicion) override;
  void ActualizaArbolLibreria() override;
  void ActualizaArbolProyecto() override;
  void OcultaPaneles() override;
  void HabilitaMenusSistemas() override;
  void OlvidaControlador() override;
  // A panel control's click re-evaluates nothing.
  void Actualiza() override {}

  vistaGeneral* Controlador() const { return controlador_; }
  PanelPropiedades& Panel() { return *panel_; }
  // A designed panel by its name; null for any other name.
  QFrame* DamePanel(const std::string& nombre) const;
  // The picture of a tree node (index into eq) by an equipment type label.
  static int ImagenTipoEquipo(const std::string& etiqueta);
  void PonImagenTipoEquipo(QTreeWidgetItem* nodo, const std::string& etiqueta);
  // Which popup menu the project tree gives for the node at that place, shown there.
  void MenuContextualProyecto(int x, int y);

  // ---- Handlers.
  void FormCreate();
  void FormActivate();
  void CompletarSistemasReferenciaChange();
  void tvBaseDatosClick();
  void tvProyectoClick();
  void tvProyectoMouseUp(Qt::MouseButton boton, int x, int y);
  void AceptarClick();
  void AadirSistema1Click();
  void AnadirTerminalZonaClick();
  void Button9Click();
  void Button5Click();
  void ListaTerminalesClick();
  void AgregarClick();
  void BorrarClick();
  void ListaDemandasClick();
  void AceptarCalderClick();
  void BorrarCalderClick();
  void ListaCalderasClick();
  void Ren_sumCalClick();
  void Ren_sumRefClick();
  // "Cambios Brimsel" set: the project has changed.
  void MarcaCambio();

  // ---- Components, named as designed.
  QTabWidget* CompletarSistemasReferencia = nullptr;
  QTreeWidget* tvBaseDatos = nullptr;
  QTreeWidget* tvProyecto = nullptr;
  std::vector<QIcon> eq;
  // Side panels of the system panels.
  QTreeWidget* ListaTerminales = nullptr;
  QComboBox* Terminales = nullptr;
  QComboBox* Zonas = nullptr;
  QTableWidget* GridTerminalZona = nullptr;
  QListWidget* ListaDemandas = nullptr;
  QComboBox* Demandas = nullptr;
  QListWidget* ListaCalderas = nullptr;
  QComboBox* Calderas = nullptr;
  QTableWidget* ListaVal2 = nullptr;
  QButtonGroup* Ren_sumCal = nullptr;
  QButtonGroup* Ren_sumRef = nullptr;
  QLineEdit* Ren_renCal = nullptr;
  QLineEdit* Ren_renRef = nullptr;
  QMenu* MenuSistemaPR = nullptr;
  QMenu* MenuEquiposPR = nullptr;
  QMenu* MenuTerminalesPR = nullptr;
  QMenu* MenuTablasPR = nullptr;
  QMenu* MenudemandaACSPR = nullptr;
  QMenu* MenuSistemas = nullptr;
  QMenu* MenuEquipos = nullptr;
  QMenu* MenuTablas = nullptr;
  QMenu* MenuTerminales = nullptr;
  QAction* SIS_ED2 = nullptr;
  QAction* SIS_CD2 = nullptr;
  // The import items of the three menus; their sub-items are the library's elements.
  QMenu* ImportarEquipo = nullptr;
  QMenu* ImportarUT = nullptr;
  QMenu* ImportarTabla = nullptr;

  // ---- Window state shared with the controller.
  Cambios* cambios = nullptr;
  bool nuevoElemento = false;
  std::string nombreActual;
  std::string sistemaActual;
  bool factorCambiado = false;
  // Paging of the three-variable tables and their dependent values.
  int paginaTabla3 = 0;
  int paginasTabla3 = 0;
  std::vector<std::string> valoresDependientes;
  // The library roots, then the project roots.
  QTreeWidgetItem* raizFactoresLibreria = nullptr;
  QTreeWidgetItem* raizUnidadesLibreria = nullptr;
  QTreeWidgetItem* raizEquiposLibreria = nullptr;
  QTreeWidgetItem* raizDemandas = nullptr;
  QTreeWidgetItem* raizUnidades = nullptr;
  QTreeWidgetItem* raizEquipos = nullptr;
  QTreeWidgetItem* raizSistemas = nullptr;
  QTreeWidgetItem* raizFactores = nullptr;

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QFrame* CreaPanel(const std::string& nombre, const std::string& titulo, const std::string& boton,
                    void (TFormVentanaSistemas::*acepta)());
  void CreaPanelesElementos();
  void CreaPanelesSistema();
  void CreaMenus();
  QTreeWidgetItem* Nodo(QTreeWidgetItem* padre, const std::string& texto, int imagen);
  void PonCortado(QTreeWidgetItem* nodo, bool cortado);
  // The accept of an element panel: the change mark; for terminal units also the
  // project tree and the hidden panels.
  void AceptaElemento(bool unidadTerminal);

  vistaGeneral* controlador_;
  std::unique_ptr<PanelPropiedades> panel_;
  QWidget* panelArbol_ = nullptr;
  std::map<std::string, QFrame*> paneles_;
};

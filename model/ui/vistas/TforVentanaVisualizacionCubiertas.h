#pragma once
// The window "Definición de Cubiertas": the spaces of one floor in 3D with markers at the
// corners of their outlines, the roof elements already over them and the end markers of
// the auxiliary roof lines. New roof elements are defined by picking markers one after
// the other; existing ones are picked to highlight, edit or delete them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QIcon>
#include <QWidget>

#include "model/Punto3D.h"

class BCBvtkRenderWindow;
class Espacio;
class MuroCubierta;
class PanelCubiertasVTK;
class PanelVtk;
class Contenedor;
class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class vtkActor;

class TforVentanaVisualizacionCubiertas : public QWidget {
 public:
  // Points a roof element can hold.
  static constexpr int kMaximoPuntos = 100;

  explicit TforVentanaVisualizacionCubiertas(QWidget* propietario = nullptr);
  ~TforVentanaVisualizacionCubiertas() override;

  // What the plan editor's roof button does for its current floor: the view emptied of
  // the previous floor, then the floor, its spaces with their markers and roof elements
  // and the roof lines' end markers put in, the window shown and the camera fitted.
  // False, with the window not shown, without a floor or at a space of fewer than three
  // points (the spaces before it stay in the view).
  bool DefineCubiertas(Contenedor* plantaEditada);
  void QuitaEspaciosDeEscena();

  void btnCrearClick();
  void btnFinCrearClick();
  void btnVistaEnPlantaClick();
  // A click in the view: picks at the last mouse position, then ProcesaClick.
  void VentanaCubiertaClick();
  // The rest of a click, given the actors the pick ray met.
  void ProcesaClick(const std::vector<vtkActor*>& elegidos);
  void MuestraMenuCubiertas(const std::vector<vtkActor*>& elegidos);
  bool EmpiezaCubierta(const std::vector<Espacio*>& candidatos);
  void FormDeactivate();

  // Menu item handlers; the item's object is named in its data.
  void ColorearElementoCubierta(MuroCubierta* cubierta);
  void SeleccionarElementoCubierta(MuroCubierta* cubierta);
  void EliminarElementoCubierta(MuroCubierta* cubierta);
  void ColorearEspacio(QMenu* nivel, Espacio* espacio);
  void AsignarEspacio(Espacio* espacio);

  // How the popup menu is run: at the mouse cursor until a test installs its own.
  std::function<void(QMenu&)> EjecutaMenu;
  // How a roof element is opened for editing: its dialog, until a test installs its own.
  std::function<void(MuroCubierta&)> EditaCubierta;

  QToolBar* ToolBar1;
  QToolButton* btnCrear;
  QToolButton* btnFinCrear;
  QToolButton* btnVistaEnPlanta;
  BCBvtkRenderWindow* VentanaCubierta;
  QMenu* PopupMenu;
  std::vector<QIcon> ImageList1;

  bool definiendo = false;
  std::string nombreEspacioAsignado;
  std::int32_t numeroPuntos = 0;
  std::vector<Punto3D> puntosElegidos;
  Espacio* espacioResaltado = nullptr;
  bool espacioElegido = false;
  Contenedor* planta = nullptr;  // the floor shown; not owned
  MuroCubierta* cubiertaActual = nullptr;

  PanelVtk* DamePanelMarcas();
  PanelCubiertasVTK* DamePanelCubiertas() const { return panelCubiertas_.get(); }
  bool DameLlenada() const { return llenada_; }

 protected:
  void changeEvent(QEvent* evento) override;

 private:
  std::vector<Espacio*> Espacios();
  Espacio* BuscaEspacio(const std::string& nombre);
  void Redibuja();
  void AnadeMenuEspacio(Espacio* espacio);
  // Finishes or drops the element being defined (no buttons touched).
  void TerminaElemento();
  void ColorActor(vtkActor* actor, double r, double g, double b);
  void ColorSuperficieEspacio(Espacio* espacio, double r, double g, double b);

  std::unique_ptr<PanelCubiertasVTK> panelCubiertas_;
  bool llenada_ = false;
  bool ultimoDerecho_ = false;
  int ultimoX_ = 0, ultimoY_ = 0;
};

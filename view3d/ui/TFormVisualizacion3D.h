#pragma once
// The 3D building editor: its render-window panel, the scene of the building it shows,
// the tool buttons with their tool flags, and the commands that push the whole model
// into the scene, show results, switch the picture's file type and the visible
// elements. The pre-calculation upkeep it offers is MantenimientoEdificio's.
#include <QWidget>
#include <array>

class AccesoResultados;
class BCBvtkRenderWindow;
class ObjetoBase;
class QAction;
class QFileDialog;
class QToolButton;
class Vedificio;

class TFormVisualizacion3D : public QWidget {
 public:
  explicit TFormVisualizacion3D(QWidget* padre = nullptr);
  ~TFormVisualizacion3D() override;

  // Pushes the building into the scene with the tools reset and disabled; the auxiliary
  // lines are taken out of the scene.
  void DibujaEdificio();
  // The same with the tools enabled, the auxiliary lines drawn into the panel and the
  // building taken afresh from the process-wide accessor.
  void RedibujaEdificio();
  // The results of the space or window whose scene code the item's data carries.
  void MostrarResultados(QAction* item);
  // The image dialog's default suffix from its chosen file type.
  void sdFotoTypeChange(QFileDialog* dialogo);
  void BotonElementosVisiblesClick();

  // Visibility commands.
  void btnMostrarTodoClick();
  void CubiertasVisibles1Click();
  void MurosInteriores1Click();
  void MurosExteriores1Click();
  void ParedesCTerreno1Click();
  void Ventanas1Click();
  void ToldosVisibles1Click();
  void ObjetosLejanos2Click();
  void PuentesTrmicos1Click();
  void btnEsferasClick();

  // The pre-calculation upkeep on the building the editor holds (nothing without one).
  void AgrupaSolerasContiguas();
  void ActualizaParticionesInteriores();

  // The image save dialog, built as the form description gives it.
  QFileDialog* sdFoto();

  BCBvtkRenderWindow* VentanaVisualizacion;
  Vedificio* Vedificio_;
  ObjetoBase* edificio = nullptr;             // shown building; not owned
  AccesoResultados* principal = nullptr;      // the main window; not owned

  // The tool buttons, in the order the drawing resets them.
  QToolButton *btnCrearVentana, *btnBorrar, *btnLinea, *btnCrearPlanta, *btnPoliLinea, *btnInsertarVertice,
      *btnCrearEspacio, *btnCrearMuros, *btnLineaCumbre, *btnCrearCubiertas, *btnForjados, *btnForjadosA,
      *btnUnirEspacios;
  std::array<QToolButton*, 13> BotonesHerramientas() const;
  QToolButton* btnElementosVisibles;

  // Tool flags.
  bool ventanaActiva = false, borrarActivo = false, lineaActiva = false, plantaActiva = false,
       espacioActivo = false, lineaCumbreActiva = false, cubiertaActiva = false, forjadoActivo = false,
       poliLineaActiva = false, insertarVerticeActivo = false;
  int CubiertasVisibles = 1;
  bool esferasVisibles = true;

 private:
  void ReiniciaHerramientas(bool habilitadas);
  void RecorreEdificio();
  QFileDialog* sdFoto_ = nullptr;
};

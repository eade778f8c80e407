#pragma once
// The 3D building editor: its render-window panel, the scene of the building it shows,
// the tool buttons with their tool flags, and the commands that push the whole model
// into the scene, show results, switch the picture's file type and the visible
// elements. The pre-calculation upkeep it offers is MantenimientoEdificio's. It is the
// project tree window's 3D view: its tree button opens and closes that window, and it
// answers the window's scene requests and element commands.
#include <QWidget>
#include <array>
#include <functional>

#include "view3d/ui/Vista3DArbol.h"

class AccesoResultados;
class BCBvtkRenderWindow;
class ObjetoBase;
class QAction;
class QFileDialog;
class QToolButton;
class Vedificio;

class TFormVisualizacion3D : public QWidget, public Vista3DArbol {
 public:
  // Makes the one project tree window over a 3D view; registered by the program, which
  // owns the window's code.
  using CreadorVentanaArbol = std::function<VentanaArbol*(Vista3DArbol* vista3D, QWidget* dueno)>;
  static void RegistraVentanaArbol(CreadorVentanaArbol creador);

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
  // Shows the tree window (made on the first click) with the button down when it is
  // hidden; otherwise releases the button, hides it and restores the scene colours.
  void btnArbolClick();

  // ---- What the tree window asks of the view.
  void RestauraColores() override;
  void MarcaEspacio(int identificador) override;
  void MarcaElementoArbol(const std::vector<std::string>& identificadores) override;
  void RenderizaVista3D() override;
  poligono* BuscaElemento(int identificador) override;
  bool EscenaConstruida() const override { return escenaConstruida_; }
  void SueltaBotonArbol() override;
  void MarcarElemento(poligono* elemento) override;
  // The commands below need 3D-view operations not built yet: each says so.
  void EditarElemento(poligono* elemento) override;
  void EliminarElemento(poligono* elemento) override;
  void EliminarMuros(poligono* elemento) override;
  void NoVisible1Click(poligono* elemento) override;
  void MostrarFloor1Click(poligono* elemento) override;
  void OcultarFloor1Click(poligono* elemento) override;
  void MostrarSpace1Click(poligono* elemento) override;
  void OcultarSpaceClick(poligono* elemento) override;
  void MostrarNormal(poligono* elemento) override;
  void EspacioMultiplicado(poligono* elemento) override;
  void Acondicionado(poligono* elemento) override;
  void NoAcondicionado(poligono* elemento) override;
  void NoHabitable(poligono* elemento) override;
  void ListarCondiciones(poligono* elemento, const std::string& condicion) override;
  void CambiarAMuroExt(poligono* elemento) override;
  void CambiarAMuroInt(poligono* elemento) override;
  void CambiarAMuroCub(poligono* elemento) override;
  void CambiarAMuroTer(poligono* elemento) override;
  void CambiarAMuroMed(poligono* elemento) override;
  void Triangular(poligono* elemento) override;
  void CambiarAMuroExtLista(QTreeWidget* arbol) override;
  void CambiarAMuroCubLista(QTreeWidget* arbol) override;
  void CambiarAMuroTerLista(QTreeWidget* arbol) override;
  void CambiarAMuroMedLista(QTreeWidget* arbol) override;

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
  // Down while the project tree window is shown.
  QToolButton* btnArbol;
  VentanaArbol* forVentanaArbol = nullptr;  // owned by the form through its window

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
  bool escenaConstruida_ = false;
};

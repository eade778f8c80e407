#pragma once
// The 3D view of the building ("Visualización del Edificio"): the render-window panel
// with the scene of the building (Escena) and the interactor style, the view and
// editing toolbars with their drop-down menus, the camera presets and the picture
// export, the display modes, the tool flags the pointer tools share, and the commands
// that push the whole model into the scene. It is the project tree window's 3D view:
// its tree button opens and closes that window, and it answers the window's scene
// requests and element commands. One form for the run, reached as FormVisualizacion3D.
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "view3d/ui/Vista3DArbol.h"

class AccesoResultados;
class BCBvtkRenderWindow;
class DatosGenerales;
class Defectos;
class Directorios;
class Edificio;
class Error;
class EsferasAuxiliares;
class Idioma;
class Muro;
class ObjetoBase;
class Plano;
class Poligono;
class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QIcon;
class QImage;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QVBoxLayout;
class QToolBar;
class QToolButton;
class VVentana;
class Linea;
struct NodoVedificio;
class Vista;
class TforVentanaPoligono;
class Vedificio;
class Version;
class VistaPlanta;
class bdBuildingShades;
class bdLineas;
class bdPlanos;
class bdPoligonos;
class bdPoliLineas;
class PoliLinea;
class vtkActorCollection;
class Espacio;
class Planta;
class QObject;
class vtkPicker;
class vtkCamera;
class vtkCoordinate;
class vtkInteractorStyleZudo;
class vtkRenderWindowInteractor;
class vtkRenderer;
// The sun tools' markers (TFormVisualizacion3DSol.cpp).
class vtkActor;
class vtkDataSetMapper;
class vtkPoints;
class vtkPolyDataMapper;
class vtkSphereSource;
class vtkUnstructuredGrid;

class TFormVisualizacion3D : public QWidget, public Vista3DArbol {
 public:
  // Makes the one project tree window over a 3D view; registered by the program, which
  // owns the window's code.
  using CreadorVentanaArbol = std::function<VentanaArbol*(Vista3DArbol* vista3D, QWidget* dueno)>;
  static void RegistraVentanaArbol(CreadorVentanaArbol creador);

  explicit TFormVisualizacion3D(QWidget* padre = nullptr);
  ~TFormVisualizacion3D() override;

  // The floor list refreshed from the building, the first floor chosen when none is.
  void FormActivate();
  // Releases the form's auxiliary objects (the background plans, the building shades,
  // the solar view's actors); a second call releases nothing twice.
  void FormClose();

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

  // ---- Display modes, camera presets, picture.
  void TransparenteClick();
  void OpacoClick();
  bool ModoTransparente() const { return transparente_; }
  void PVPlantaClick();
  void PVNorteClick();
  void PVSurClick();
  void PVEsteClick();
  void FachadaOeste1Click();
  // Saves what the view shows as BMP or JPEG, by the dialog's chosen file type.
  void ObtenerBMPdelEdificio1Click();
  // Writes the view's picture: the first type a BMP, any other a JPEG of quality 100,
  // under the name as it is. False, with the reason, when nothing could be written.
  bool GuardaImagen(const std::string& fichero, int tipo, std::string& motivo);

  // ---- Cursor and calibration.
  static void CursorEspera(bool espera);
  void IniciaCalibracion();
  // Shows the background plans list without blocking.
  void btnCargarPlanoClick();

  // ---- The pointer in the view (TFormVisualizacion3DPuntero.cpp). A null sender is a
  // point typed in the coordinates dialog: X and Y are then its coordinates times the
  // grid scale, rounded up.
  void VentanaVisualizacionMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                                     int Y);
  void VentanaVisualizacionMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void VentanaVisualizacionMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                                   int Y);
  void VentanaVisualizacionClick(QObject* Sender);
  // The element context menu under the pointer (or a sun-position pick).
  void VentanaVisualizacionDblClick(QObject* Sender);
  // The world point under panel pixel (X, Y): the depth from the z-buffer.
  std::array<double, 3> PuntoEnMundo(int X, int Y);
  // The Z read-out of a value: "0.00" with the regional separator, zero where it would
  // read minus 0.01.
  static QString LecturaZ(double z);
  // The ruler tool on and off.
  void btnReglaClick();
  void CalibraPorDistancia(float x, float y);
  void Regla(float x, float y);
  void ReferenciaPlano(float x, float y, bool segundo);
  // The calibration dialog on the measured distance: true when accepted, with the factor
  // (typed distance x 0.1 / measured distance); and the scaling of the plan of that name.
  std::function<bool(float distancia, float& factor)> DialogoCalibrar;
  std::function<void(const std::string& plano, float factor)> EscalaPlano;
  // The placing dialog of a plan's first reference point; modal until a test installs its own.
  std::function<void(Plano* plano)> SituaPlano;
  // How a popup is run: at the mouse cursor until a test installs its own.
  std::function<void(QMenu&)> EjecutaMenu;
  // The point of each click echoed into the coordinates dialog (absolute entry only when
  // it is not relative); installed by the program.
  std::function<void(double x, double y)> EcoCoordenadas;
  // Shows or hides the coordinates dialog ("Definir vértices"); installed by the program.
  std::function<void(bool visible)> MuestraCoordenadas;

  // ---- Snapping plan points (TFormVisualizacion3DAjuste.cpp).
  bool AjustaPuntoCercano(float& x, float& y);
  // 0 nothing found, 1 snapped onto the current floor, 2 elsewhere.
  int AjustaPuntoPoliLinea(float& x, float& y);
  bool AjustaPuntoALado(float& x, float& y, Poligono* poligono);

  // ---- Outline vertices (TFormVisualizacion3DVertices.cpp).
  void AnadeVerticeContorno(float x, float y, bool tecleado);
  void InsertaVerticeContorno(float x, float y, bool tecleado);
  void BorraVerticeContorno(float x, float y);
  // Messages 52 and 53 of the catalogue before a vertex is added to an outline of that
  // many vertices (none under the regional language).
  void AvisaVerticesCompatibles(int vertices);
  // The camera's clipping range reset, then a render.
  void ReiniciaYRenderiza();
  // The current floor drawn again with its spaces, walls and windows.
  void RedibujaPlantaActual();
  void btnBorrarClick();
  void btnInsertarVerticeClick();
  void btnPoliLineaClick();
  // The current floor (NombrePlantaActual) of the building; null when none.
  Planta* DamePlantaActual();

  // ---- The slab tool (TFormVisualizacion3DForjados.cpp): slabs by clicks, its modes,
  // kinds, level views and the auxiliary spheres.
  bool BuscaEspacioEnPunto(const std::string& nombrePlanta, float x, float y, std::string& nombreEspacio);
  void ForjadoEnPunto(float x, float y, int X, int Yd);
  void ForjadoManualEnPunto(int X, int Yd);
  void ConectaForjados();
  void btnForjadosClick(QObject* Sender);
  void btnForjadoAutomaticoClick();
  void btnForjadoManualClick();
  void btnFin2Click();
  void btnSueloClick();
  void btnTechoClick();
  void btnSueloCTClick() { EligeTipoForjado(1); }
  void btnSueloIntClick() { EligeTipoForjado(2); }
  void btnSueloExtClick() { EligeTipoForjado(3); }
  void btnTechoCTClick() { EligeTipoForjado(4); }
  void btnTechoIntClick() { EligeTipoForjado(5); }
  void btnTechoExtClick() { EligeTipoForjado(6); }
  void SueloAdiabaticoClick() { EligeTipoForjado(7); }
  void TechoAdiabaticoClick() { EligeTipoForjado(8); }
  // The kind items' common step: the pending element closed, then the kind k chosen.
  void EligeTipoForjado(int k);
  // How a pending slab is closed: "Fin" tells of one under three vertices, the automatic
  // switch sets no reference construction, the kind items do neither.
  enum class CierreForjado { Fin, Automatico, Tipo };
  // Closes the pending element of the current kind's group: 0 none, 1 discarded (under
  // three vertices), 2 closed.
  int CierraForjadoPendiente(CierreForjado como);
  // The group field holding the pending slab of the current kind (null for kind 0).
  Muro** ForjadoDelGrupo();
  // The floors above (the first whose previous floor is this one) and below.
  Planta* PlantaSuperior(Planta* planta);
  Planta* PlantaInferior(Planta* planta);
  EsferasAuxiliares* Esferas = nullptr;  // owned; made by the constructor, freed by FormClose
  // Vertex-marker picking at display pixel (X, Yd): true with the point when a marker was
  // picked; the spaces of the picked markers, in picking order, and their menu items.
  bool EligeMarcador(int X, int Yd, bool esferas, bool soloVisibles, std::array<float, 3>& punto,
                     std::vector<std::string>& espacios);
  // The menu items of a space in PopupMenu: its name, and "Asignar Espacio" under it.
  void AnadeEspacioMenu(Espacio* espacio);
  // A space item of PopupMenu chosen: the listed spaces green, the chosen one blue.
  void MarcaCandidato(QAction* item);
  void AsignaEspacioMenu(const std::string& nombreEspacio);

  // ---- Singular enclosures (TFormVisualizacion3DCerramientos.cpp).
  void CerramientoEnPunto(int X, int Yd);
  void TerminaCerramientoSingular();
  void btnCrearCubiertasClick(QObject* Sender);
  void Cubierta2Click(QAction* item);
  // The finished enclosure replaced by an element of its final kind, which leaves its
  // space and the scene; null when it could not be made.
  Muro* ConvierteEnCerramientoExterior(Muro* elemento);
  Muro* ConvierteEnMedianera(Muro* elemento);
  Muro* ConvierteEnMuroTrombe(Muro* elemento);
  Muro* ConvierteEnContactoTerreno(Muro* elemento);
  // A building shade from the clicked points (null) or from a wall, which then leaves;
  // fewer than three points leave no shade behind.
  void CreaElementoSombra(Muro* muro);
  // Gives false, or true when the user keeps the auxiliary line being drawn.
  bool CancelaLineaAuxiliar();
  // The singular-enclosure tool closed by another tool: the element finished, the markers
  // of the floor's spaces out of the scene, the button up.
  void CierraHerramientaCerramientos();
  // ---- Creating floors and spaces (TFormVisualizacion3DCreacion.cpp). With programa
  // the next element starts at once ("Nuevo Elemento").
  void btnCrearPlanta1Click(bool programa);
  void btnCrearEspacioClick(bool programa);
  // "Nuevo Elemento" and "Fin" of the right-button menu, "Fin" of the camera menu.
  void btnNuevoElementoClick();
  void btnFinClick();
  void btnFin1Click();
  void CopiaContornoPlantaIgual();
  // How the new floor's dialog and the name dialog are shown: modally until a test
  // installs its own.
  std::function<void(VistaPlanta&)> MuestraVistaPlanta;
  std::function<void(std::string& nombre)> PideNombre;
  void BotonesContorno(bool activos);
  // Another tool takes over: floor and space drawing end, the vertex tools go grey and
  // the camera tool lets go.
  void SueltaCreacionYCamara();
  void ApagaCamara();
  void TerminaModoPlanta();
  // The floor being drawn out of the model, its spaces and unshared outlines with it.
  void DescartaPlanta();
  // The space being drawn out of the model when its outline has fewer than 3 vertices.
  void DescartaEspacio();
  // The space being drawn drawn again without the markers' colour of the space being drawn.
  void RedibujaSinMarcas();
  // The last open polyline of the cutting tool divides the space it lies in.
  void DivideConPoliLinea();

  // ---- Whole floors (TFormVisualizacion3DPlanta.cpp): automatic slabs, the spaces of a
  // model floor, the walls of the current floor. A false argument is a click.
  void ToolButton5Click(bool programa);
  void CopiaEspaciosPlantaIgual();
  void btnCrearMurosClick();
  // The tree window rebuilt while the tree button is down.
  void ArbolCambiado();
  // The kind item of "Tipo de Elemento" by name.
  QAction* ItemTipoElemento(const char* nombre) const;
  // The view drawn without multisampling and with plain blending of what is see-through.
  void PreparaDibujoRapido();
  bdPoliLineas* PoliLineas = nullptr;

  // ---- What the tree window asks of the view.
  void RestauraColores() override;
  void MarcaEspacio(int identificador) override;
  void MarcaElementoArbol(const std::vector<std::string>& identificadores) override;
  void RenderizaVista3D() override;
  poligono* BuscaElemento(int identificador) override;
  bool EscenaConstruida() const override { return escenaConstruida_; }
  void SueltaBotonArbol() override;
  void MarcarElemento(poligono* elemento) override;
  // Opens the editor of the element's kind on its model object; nothing for a node
  // without one (markers, shading devices) or a window of an interior wall.
  void EditarElemento(poligono* elemento) override;
  // Asks, then deletes the element with everything that hangs from it, renders, refills
  // the tree while it is shown and marks the project changed.
  void EliminarElemento(poligono* elemento) override;
  void EliminarMuro(poligono* elemento);
  void EliminarVentana(poligono* elemento);
  void EliminarEspacio();
  void EliminarPlanta();
  // Loads the thermal-bridge layer, or removes it when a layer is shown.
  void btnPuentesTermicosClick();
  // The editors of kinds whose views are built elsewhere (space, exterior and interior
  // walls, shades, building shades): each opens its editor modally on the object.
  using EditorElemento = std::function<void(ObjetoBase* objeto)>;
  static void RegistraEditor(int tipo, EditorElemento editor);
  // How an element's view is shown: its Mostrar unless a test replaces it.
  std::function<void(Vista& vista)> MuestraVista;
  // The plan editor of the run (null without one), and the main window's buttons.
  std::function<TforVentanaPoligono*()> EditorPlano;
  std::function<void(const std::string& boton, bool habilitado)> HabilitaBotonPrincipal;

  void Visible1Click() {}
  void NoVisible1Click(poligono* elemento) override;
  void MostrarFloor1Click(poligono* elemento) override;
  void OcultarFloor1Click(poligono* elemento) override;
  void MostrarSpace1Click(poligono* elemento) override;
  void OcultarSpaceClick(poligono* elemento) override;
  // Deletes the walls (with their windows) of every space of the floor.
  void EliminarMuros(poligono* elemento) override;
  void MostrarNormal(poligono* elemento) override;
  // A space without elements toggled between multiplied and conditioned.
  void EspacioMultiplicado(poligono* elemento) override;
  // Space types and conditions, and the wall-kind changes.
  void Acondicionado(poligono* elemento) override;
  void NoAcondicionado(poligono* elemento) override;
  void NoHabitable(poligono* elemento) override;
  void ListarCondiciones(poligono* elemento, const std::string& condicion) override;
  void CambiarAMuroExt(poligono* elemento) override;
  void CambiarAMuroInt(poligono* elemento) override;
  void CambiarAMuroCub(poligono* elemento) override;
  void CambiarAMuroTer(poligono* elemento) override;
  void CambiarAMuroMed(poligono* elemento) override;
  // The roof's own polygon made again (TriangularCubierta).
  void Triangular(poligono* elemento) override { TriangularCubierta(elemento); }
  void CambiarAMuroExtLista(QTreeWidget* arbol) override;
  void CambiarAMuroCubLista(QTreeWidget* arbol) override;
  void CambiarAMuroTerLista(QTreeWidget* arbol) override;
  void CambiarAMuroMedLista(QTreeWidget* arbol) override;

  // Visibility commands: each item shows its kinds when its flag is 0 and hides them
  // otherwise, with the caption and image to match.
  void btnMostrarTodoClick();
  void Plantas1Click();
  void Espacios1Click();
  void CubiertasVisibles1Click();
  void MurosInteriores1Click();
  void MurosExteriores1Click();
  void ParedesCTerreno1Click();
  void Ventanas1Click();
  void ToldosVisibles1Click();
  void ObjetosLejanos2Click();
  void MalladeAlambre1Click();
  void Puentestrmicostipo11Click();
  void Puentestrmicostipo21Click();
  void Puentestrmicostipo31Click();
  void Puentestrmicostipo41Click();
  void Puentestrmicostipo51Click();
  void Puentestrmicostipo61Click();
  void Puentestrmicostipo71Click();
  void Puentestrmicostipo81Click();
  void Puentestrmicostipo91Click();
  // Loads the partitions once.
  void PuentesTrmicos1Click();
  void SeleccinActiva1Click();
  void SeleccinDesactivada1Click();
  // Hides the vertex spheres of the scene, or shows them again.
  void btnEsferasClick();

  // ---- The element context menu, the camera modes, the floor list and the popups.
  // The right click without a creation tool (VentanaVisualizacionDblClick) shows the menu
  // of the elements and lines under the pointer, or the floor popup when there is none.
  // PopupMenu2 emptied and filled with one entry per node and line, in that order, as
  // the edition and language give them; the number of entries.
  int LlenaMenuElementos(const std::vector<NodoVedificio*>& nodos, const std::vector<Linea*>& lineas);
  // The steps of LlenaMenuElementos: one element's submenu by its kind, a space's, a
  // marker's, and the kinds a wall may become.
  void MenuElemento(QMenu* e, NodoVedificio* nodo);
  void MenuEspacio(QMenu* e, NodoVedificio* nodo);
  void MenuMarcador(QMenu* e, NodoVedificio* nodo);
  void MenuCambiarA(QMenu* menu, NodoVedificio* nodo, bool exterior, bool cubierta, bool terreno);
  // A command on a node of the menu; -1 for no image.
  QAction* OrdenNodo(QMenu* menu, const char* caption, NodoVedificio* nodo,
                     void (TFormVisualizacion3D::*orden)(poligono*), int imagen = -1);
  bool NodoDibujado(NodoVedificio* nodo) const;
  void MarcarLinea(Linea* linea);
  void EliminarLinea(Linea* linea);
  // ---- polilin: the 3D-line and cutting toggles, polylines in the menu (TFormVisualizacion3DCorte.cpp),
  // plant deletion (TFormVisualizacion3DEliminaPlanta.cpp), background plans (TFormVisualizacion3DPlanos.cpp).
  void btnLineaCumbreClick();
  void btnHachaClick();
  // "¿Está seguro de que desea eliminar la  " and the name: true on Yes.
  static bool ConfirmaEliminarLinea(const std::string& nombre);
  void MarcarPoliLinea(PoliLinea* poliLinea);
  void EliminarPoliLinea(PoliLinea* poliLinea);
  // One entry in PopupMenu2 for each polyline among the picked actors; their number.
  int AnadePoliLineasMenu(vtkActorCollection* tocados);
  // The polylines drawn into this view's panel let go of it (the view is closing).
  void SueltaPoliLineas();
  // Delete in the floor list deletes the current floor; other keys keep it chosen.
  void cbListaPlantasKeyDown(int tecla);
  void ConectaListaPlantas();
  void EliminarPlantaActual();
  // "Cargar" of the plans list: a DXF drawing or a bitmap chosen, made a plan and shown.
  void CargaPlano();
  // How the units dialog of a DXF drawing is run: modally until a test installs its own.
  std::function<float()> PideUnidadDXF;
  // How the open dialog is run: modally until a test installs its own (the file and the
  // filter index, 1 DXF and 2 BMP; false when cancelled).
  std::function<bool(std::string& fichero, int& filtro)> EligePlano;
  // How the layers of a drawing are chosen: the layers dialog until a test installs its own.
  std::function<void(std::vector<std::string>& capas)> EligeCapasDXF;
  bool PlanoCargado = false;
  std::string NombrePlanoActual;
  void btnZoomClick();
  void btnDesplazarClick();
  void btnTrackballClick();
  void btnDefinirPuntosClick();
  void btnMoverClick();
  void VistaenPlanta1Click();
  // The floor chosen in the toolbar's list becomes current, unless an outline, a 2D line
  // or a singular enclosure is being drawn.
  void cbListaPlantasChange();
  void PopupDerechoPopup();
  void PopUpZoomPopup();
  void MostrarPlantaSeleccionada1Click();
  void LlevarespaciodeTrabajoalacotaactual1Click();

  // ---- Auxiliary lines, dividing spaces, windows and shades by the mouse, line tools
  // (raton: TFormVisualizacion3DLineas.cpp, TFormVisualizacion3DVentanas.cpp).
  void InicioLinea(float x, float y, bool tresD);
  void FinLinea2D(float x, float y);
  void FinLinea3D(float x, float y);
  void PuntoPoliLineaDivision(float x, float y);
  void AjustaExtremosLinea(Linea* linea);
  void btnLineaClick();
  void btnMostrarLineasClick();
  void ToolButton7Click();
  void VentanaEnPunto(float x, float y);
  void SombraEnPunto(float x, float y);
  // What a release completes at world point (x, y): the shade, else the window; false
  // when nothing was placed (no such tool, or it stopped), the project then unmarked.
  bool SueltaEnPunto(float x, float y);
  bool ColocaSombra(float x, float y);
  bool ColocaVentana(float x, float y);
  void DescartaVentana();
  // The elevation dialog of a 3D line and the shade's name form: modal until a test
  // installs its own; the property-assignment window, installed by the program.
  std::function<void(float& z0, float& z1)> PideCotasLinea;
  std::function<std::string()> PideNombreSombra;
  std::function<void()> MuestraAsignarPropiedades;

  // The pre-calculation upkeep on the building the editor holds (nothing without one).
  void AgrupaSolerasContiguas();
  void ActualizaParticionesInteriores();

  // ---- Wall-kind changes, space conditioning and the work plane (plano: …CambioTipo.cpp,
  // …Acondicionamiento.cpp, …EspacioTrabajo.cpp).
  // The element replaced by a new one of the target kind in its space (false, nothing
  // changed, when it was refused); the view refreshed by TerminaCambioTipo.
  enum class DestinoCambio { Exterior, Interior, Cubierta, Medianera, Terreno, Trombe };
  bool CambiaTipoMuro(Muro* elemento, DestinoCambio destino);
  void TerminaCambioTipo();
  void CambiaTipoLista(QTreeWidget* arbol, DestinoCambio destino);
  void CambiarAMuroTrombe(poligono* elemento);
  // The first condition of a space type in the edition's list (its "NombreV" but in the
  // demand and peak-load edition); empty when the list has none.
  std::string PrimeraCondicionDeTipo(const std::string& tipoEspacio);
  void PonTipoEspacio(poligono* elemento, const std::string& tipoEspacio);
  // The work plane drawn into this view's panel, and taken out of it.
  void PreparaEspacioTrabajo();
  void SueltaEspacioTrabajo();
  class DibujoEspacioTrabajo* DibujoPlano = nullptr;

  // The image save dialog, built as the form description gives it.
  QFileDialog* sdFoto();
  // How the picture command runs its dialog: true with the chosen name and type (1 the
  // bitmap, 2 JPEG) when accepted. The form's own dialog unless a test replaces it.
  std::function<bool(std::string& fichero, int& tipo)> EjecutaSdFoto;

  // ---- Published components.
  BCBvtkRenderWindow* VentanaVisualizacion;
  QLabel* Label1;
  QWidget* Panel1;
  QLabel* Label2;
  QCheckBox* Seleccion;
  QToolBar* ToolBar1;
  QLabel* lbPlantaActual;
  QComboBox* cbListaPlantas;
  QToolButton *btnArbol, *btnDesplazar3, *btnZoom3, *btnTrackball3, *BotonPVista, *BotonElementosVisibles,
      *BotonModoVisualizacion, *BotonModoSeleccion, *ToolButton2, *ToolButton1, *Botonimagen, *btnCargarPlano,
      *btnRegla, *btnCoordenadas, *btnPuentesTermicos, *ToolButton5, *ToolButton7;
  QLabel *Label5, *Label4, *Label3;
  QLineEdit *stX, *stY, *stZ;
  QToolBar* ToolBar2;
  QToolButton *btnMover, *btnCrearPlanta, *btnCrearEspacio, *btnCrearMuros, *btnCrearVentana, *btnForjadosA,
      *btnForjados, *btnSombra, *btnCrearCubiertas, *btnLinea, *btnLineaCumbre, *btnHacha, *btnUnirEspacios,
      *btnBorrar, *btnPoliLinea, *btnInsertarVertice;
  QStatusBar* BarraEstado;
  QLabel* PanelEstado0;  // panel 0 of the status bar
  std::vector<QIcon> ImageList1;
  QMenu *PopupMenu1, *PopupMenu2, *popElementosVisibles, *popModoVisualizacion, *popModoSeleccion, *popImagen,
      *PopupPVista, *PopUpZoom, *PopupMenu, *PopupForjados, *PopupVentanas, *popupCubiertas, *PopupDerecho,
      *PopupPlantaSeleccionada;
  QAction *Transparente2, *Opaco2, *SeleccinActiva2, *SeleccinDesactivada2, *ObtenerBMPdelEdificio2, *PVPlanta,
      *PVNorte, *PVSur, *PVEste, *FachadaOeste1, *btnEsferas, *btnMostrarTodo, *ForjadoAutomtico1;
  QFileDialog* cdAbrirPlano;
  // A toolbar control shown or hidden (through its toolbar entry), and whether it is
  // shown on its form.
  void PonVisible(QWidget* control, bool visible);
  bool DameVisible(const QWidget* control) const;
  // The image a menu item shows (10 the check mark), -1 for none.
  static int DameImagen(const QAction* item);
  void PonImagen(QAction* item, int indice);

  // The tool buttons, in the order the drawing resets them.
  std::array<QToolButton*, 13> BotonesHerramientas() const;
  VentanaArbol* forVentanaArbol = nullptr;  // owned by the form through its window

  // ---- Sun tools (TFormVisualizacion3DSol.cpp): the hidden toolbar buttons of the sun
  // animation (ToolButton2) and of the sun-position markers (ToolButton1), both over the
  // positions of the temporary folder's "Posicion.dat", and the right click's pick of a
  // marker, which shades the scene for it or, missing every marker, clears the shading.
  void ToolButton2Click();
  void ToolButton1Click();
  void EligePosicionSolar(int x, int y);
  void ConectaSol();
  // The markers' VTK objects out of the renderer and released (the form's destructor).
  void LiberaSol();
  int NumeroSoles = 0;
  std::vector<vtkSphereSource*> EsferasSol;
  std::vector<vtkPolyDataMapper*> MappersSol;
  std::vector<vtkActor*> ActoresSol;
  vtkPoints* PuntosTrayectoriaSolar = nullptr;
  vtkUnstructuredGrid* RejillaTrayectoriaSolar = nullptr;
  vtkDataSetMapper* MapperTrayectoriaSolar = nullptr;
  vtkActor* ActorTrayectoriaSolar = nullptr;

  // ---- Private fields of the form (public for the tools of the other commands).
  bool TrayectoriaSolarCreada = false;
  QImage* Imagen = nullptr;
  float CalibracionX = 0, CalibracionY = 0;
  bool ModoCalibracion = false, CalibracionPuntoMarcado = false;
  std::string NombrePlanoCalibracion;
  bool MovimientoAlterno = false;
  bool EsferasVisibles = true, LineasVisibles = true;
  Muro* MuroVentana = nullptr;
  // The press made MuroVentana on a bare side: a refused window takes it away again.
  bool MuroVentanaNuevo = false;
  bool CrearEspacioAlTerminarPlanta = false;
  bool TrasDobleClick = false;
  Version* VersionPrograma = nullptr;
  Idioma* IdiomaPrograma = nullptr;
  Error* Errores = nullptr;
  Vedificio* Escena = nullptr;
  bool PuentesCargados = false;
  bool PrimerPuntoLinea = false, ModoLinea2D = false, ModoNavegacion = false, ModoPoligono = false,
       ModoDividir = false, ModoCubiertas = false, ModoEspacio = false, ModoPlanta = false,
       ModoBorrarVertices = false, ModoSombra = false, ModoVentana = false, ModoLinea3D = false,
       ModoForjados = false, ModoInsertarVertice = false;
  bool InsertarEligeVertice = true;
  int VerticeInsercion = 0;
  float ReglaX = 0, ReglaY = 0;
  bool ModoRegla = false, ReglaPrimerPunto = true;
  int TipoForjado = 0;
  Muro *ForjadoInterior = nullptr, *ForjadoExterior = nullptr, *ForjadoTerreno = nullptr;
  bool ForjadoManual = false;
  Muro* ElementoActual = nullptr;
  bdPlanos* Planos = nullptr;
  vtkInteractorStyleZudo* Estilo = nullptr;
  float CotaPlantaActual = 0;
  bool BotonPulsado = false;
  vtkRenderWindowInteractor* InteractorPanel = nullptr;
  vtkCamera* Camara = nullptr;
  vtkRenderer* Renderizador = nullptr;
  vtkRenderWindowInteractor* Interactor = nullptr;
  VVentana* VistaSolarVentana = nullptr;
  int VerObjetosLejanos = 1, VerPlantas = 1, VerEspacios = 1, VerCerramientosInteriores = 1,
      VerCerramientosExteriores = 1, VerCerramientosTerreno = 1, VerVentanas = 1, VerMalla = 1, VerCubiertas = 1,
      VerProtecciones = 1;
  std::array<int, 12> VerPuentes{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  bool TrayectoriaSolarVisible = false;
  vtkCoordinate* Coordenada = nullptr;
  Directorios* DirectoriosPrograma = nullptr;
  Poligono* PoligonoActual = nullptr;
  bdPoligonos* Poligonos = nullptr;
  bdLineas* Lineas = nullptr;
  Edificio* EdificioModelo = nullptr;
  int NumeroVertices = 0;
  DatosGenerales* Datos = nullptr;
  std::string NombrePlantaActual, NombreEspacioActual;
  float FactorCalibracion = 1.0f;
  ObjetoBase* PlanoReferencia = nullptr;
  bool ModoReferenciaPlano = false, ReferenciaPlanoSegundo = false;
  bool ModoZoom = false, ModoDesplazar = false, ModoTrackball = false;
  bool ElementoNuevo = true;
  std::string NombreElementoActual;
  std::vector<int> VerticesElegidos;
  int NumeroPuntos = 0;
  std::vector<std::array<float, 3>> Puntos;
  void* NodoEspacioElegido = nullptr;
  Defectos* DefectosProyecto = nullptr;
  bool ElementoIniciado = false;
  bdBuildingShades* SombrasEdificio = nullptr;

  ObjetoBase* edificio = nullptr;         // shown building; not owned
  AccesoResultados* principal = nullptr;  // the main window; not owned

  // ---- Navigation, ruler and the element tools (TFormVisualizacion3DNavegacion.cpp,
  // TFormVisualizacion3DHerramientasElemento.cpp).
  void ToolButton14Click();  // pan
  void ToolButton15Click();  // zoom
  void ToolButton16Click();  // free rotation
  void btnDesplazar3Click() { ToolButton14Click(); }
  void btnZoom3Click() { ToolButton15Click(); }
  void btnTrackball3Click() { ToolButton16Click(); }
  void btnCoordenadasClick();
  // Whether the coordinates dialog is shown; installed by the program with MuestraCoordenadas.
  std::function<bool()> CoordenadasVisibles;
  // The tool state back to a fresh project's (the main window's project reset).
  void ReiniciaHerramientas();
  void btnSombraClick();
  void btnCrearVentanaClick();
  void btnDefinirVentanaClick();
  void btnSeleccionarEspacioClick();
  void mnuigualmuroClick();
  void btnFin3Click();
  void TriangularCubierta(poligono* elemento);
  void Cubierta1Click(QAction* item);

  // Tool flags of the drawing reset.
  bool ventanaActiva = false, borrarActivo = false, lineaActiva = false, plantaActiva = false,
       espacioActivo = false, lineaCumbreActiva = false, cubiertaActiva = false, forjadoActivo = false,
       poliLineaActiva = false, insertarVerticeActivo = false;

 private:
  void ConectaVisibilidad();
  void ConectaMenus();
  void ReiniciaInteractor();
  // Shows or hides the join-spaces window ("Unión de Espacios").
  void btnUnirEspaciosClick();
  void MuestraVistaElemento(Vista& vista);
  bool EliminaPlanta(ObjetoBase* planta, const std::string& nombre);
  void EliminaEspacio(ObjetoBase* espacio, const std::string& nombre);
  void QuitaPoligonoSinUso(Edificio* modelo, const std::string& nombrePoligono);
  void CreaComponentes();
  // The steps of CreaComponentes, in its order.
  void CreaBarraVista(QVBoxLayout* columna);
  void CreaBarraEdicion(QVBoxLayout* columna);
  void CreaVentanaYEstado(QVBoxLayout* columna);
  void CreaMenusVista();
  void CreaMenusEdicion();
  void CreaMenusElementos();
  void ConectaBotones();
  // Steps of the constructor.
  void OcultaHerramientasEdicion();
  // Steps of creating a floor and a space.
  void EmpiezaModoPlanta();
  bool CotasPlantasAnteriores(std::vector<std::string>& cotas);
  void AceptaCosasPlanta(Planta& planta);
  std::string NombreEspacioNuevo(const Planta& planta);
  void PonTextosRegionales();
  void ConectaPuntero();
  void ConectaHerramientas();
  void ConectaNavegacion();
  void ConectaHerramientasElemento();
  void ReiniciaHerramientas(bool habilitadas);
  void RecorreEdificio();
  // False when one of its spaces could not be found.
  bool DibujaPlanta(ObjetoBase* planta);
  QFileDialog* sdFoto_ = nullptr;
  bool escenaConstruida_ = false;
  bool transparente_ = false;
  bool cerrado_ = false;
};

// The one 3D form of the run; null while there is none.
extern TFormVisualizacion3D* FormVisualizacion3D;
// Renders the view of the 3D form (nothing without one).
void RenderizaVista3D();

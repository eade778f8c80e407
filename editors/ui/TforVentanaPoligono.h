#pragma once
// The plan editor "Definición Geométrica": the building drawn plant by plant in plan over
// a metric dot grid, the vertex grid of the outline being edited, the layers of outlines,
// shades and lines, and the pointer tools that draw and edit outlines. It edits the
// building, the polygon library and the line and shade lists in place and keeps only
// names across operations.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QWidget>

class Coordenadas;
class DatosGenerales;
class Espacio;
class Edificio;
class Linea;
class Muro;
class ObjetoBase;
class Poligono;
class Sombra;
class TforVentanaVisualizacionCubiertas;
class Ventana;
class bdLineas;
class bdPoligonos;
class QComboBox;
class QLabel;
class QLineEdit;
class QAction;
class QFileDialog;
class QGridLayout;
class QGroupBox;
class QMenu;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QToolBar;
class QToolButton;
struct Punto3D;

class TforVentanaPoligono : public QWidget {
 public:
  explicit TforVentanaPoligono(QWidget* propietario = nullptr);
  ~TforVentanaPoligono() override;

  // ---- Frame.
  void FormActivate();

  // ---- Plants.
  // The plant chosen in cbListaPlantas becomes current, its spaces listed in cbEspacio.
  void cbListaPlantasChange();
  // The space chosen in cbEspacio becomes current, its vertices listed.
  void cbEspacioChange();
  // Enter (13) stores edCota as the current plant's elevation.
  void edCotaKeyDown(int tecla);
  void btnCrearPlantaClick();
  // The outline of the plant below copied into the current outline.
  void cbPlantaAnteriorClick();
  void btnEliminarPlantaClick();
  // Delete (46) on the plant selector deletes the current plant.
  void cbListaPlantasKeyDown(int tecla);
  bool EsPlantaInicial(const std::string& planta);
  bool TienePlantaSiguiente();
  bool TieneTecho();

  // ---- Spaces.
  // conEmisor: a click on btnCrearEspacio, which cancels an outline being drawn.
  void btnCrearEspacioClick(bool conEmisor);
  void btnEliminarEspacioClick();
  // Delete (46) on the space selector deletes the current space.
  void cbEspacioKeyDown(int tecla);
  void btnAcondicionadoClick();
  void btnNoAcondicionadoClick();
  void btnNoHabitableClick();
  // The spaces of the plant below, with their walls and windows, copied onto the current plant.
  void btnAceptarEspaciosAnterioresClick();

  // The new-plant dialog on a plant's view: the plant selector's entries and the current
  // plant, the reference elevations, and whether the plant below is "Ninguna". The floor
  // dialog installs it; without one the plant keeps what it was created with.
  std::function<void(ObjetoBase* planta, const std::vector<std::string>& plantas, const std::string& actual,
                     const std::vector<std::string>& referencias, bool ningunaAnterior)>
      dialogoPlanta;
  // The name for manual names (tests answer it); without one the name dialog asks.
  std::function<std::string()> pideNombre;
  // Plants proposed since start-up or the last reset for a new project.
  static inline int plantasCreadas = 0;
  // Image pixel of metres along "X" or "Y"; any other axis truncates the value.
  int APixel(const std::string& eje, float valor) const;
  // Metres of a pointer pixel (image pixel times zoom) along "X" or "Y".
  float AMetros(const std::string& eje, float pixel) const;
  // Truncated toward zero onto the 10-pixel grid.
  static int AjustaARejilla(int pixel);
  void Redibuja();
  // White paper with a dot per grid cell (or the background plan), the axes and the
  // vertex grid's header.
  void DibujaFondo();

  // ---- Layers.
  void DibujaPoligonosPlanta(const std::string& planta);
  void DibujaSombras();
  void DibujaLineasAuxiliares();
  void DibujaLineasCubierta();
  // The other plants' outlines in grey under the current one, the plant below in full.
  void DibujaPlantasReferencia();
  void DibujaLineasVentana();

  // ---- Vertex grid.
  void LimpiaVertices();
  void MuestraVertices();
  bool GuardaVertices();
  bool ValidaVertices();
  void VerticesACoordenadas();
  void BorraVertice(int fila);
  void SG_CapasSelectCell(int columna, int fila, bool& permitir);
  void SG_CapasKeyPress(int tecla);
  // A cell the user typed into and left (Return, Tab or a click elsewhere): a number is
  // applied to the outline once its vertex has both; anything else is refused, naming it.
  void CeldaEditada(int columna, int fila);
  void AvisaValorNoValido(int columna, int fila);
  void Edit1KeyDown(int tecla);
  void FormMouseMove();

  // ---- Outline checks of the current plant.
  // False, with messages 18 or 19, when the current outline crosses itself or a space's
  // outline overlaps another's.
  bool CompruebaPoligonosPlanta();
  // The first space of the current plant whose outline holds the point off its sides.
  bool BuscaEspacioEnPunto(float x, float y, std::string& nombre);

  // ---- Pointer (X, Y in pixels of Imagen).
  void ImagenMouseDown(Qt::MouseButton boton, Qt::KeyboardModifiers teclas, int X, int Y);
  void ImagenMouseMove(Qt::MouseButtons botones, Qt::KeyboardModifiers teclas, int X, int Y);
  void ImagenMouseUp(Qt::MouseButton boton, Qt::KeyboardModifiers teclas, int X, int Y);
  void ImagenDblClick() {}
  void DrawShape(int X, int Y);
  void Desplaza(int X, int Y);
  void PoliLinea(int X, int Y, bool escribe, bool dibuja);
  // The polyline press at a point already drawn: on the first vertex it closes the
  // outline, on another it is refused. True when the press was taken so.
  bool CierraORechazaPunto(int X, int Y);
  // The current space when it has no outline of three vertices and no element: removed.
  bool QuitaEspacioSinContorno(ObjetoBase* planta);
  // A new space of the floor on the floor's whole outline.
  void EspacioIgualAPlanta(ObjetoBase* planta);

  // ---- Drawing aids.
  void btnLineaClick();
  void btnLineaCubiertaClick();
  void btnPoliLineaClick();
  void btnRectanguloClick();
  void btnDesplazaClick();
  void btnBorraClick();
  void btnReglaClick();
  void btnVentanaClick();
  void DibujaLineaProvisional(int X, int Y, int tipo);
  void DibujaSombraProvisional(int X, int Y);
  void DibujaLineaCalibracion(int X, int Y);
  void DibujaVentanaProvisional(int X, int Y);
  void Regla(int X, int Y, bool final);
  // The vertex of the plant outline or the line end within snapping distance; false when none.
  bool BuscaPuntoDeAjuste(float x, float y, Punto3D& punto);
  // The plan point (metres) a click of the outline tools at pointer pixel (X, Y) stands for:
  // a vertex of the plant or of its spaces, or a line's end, within kPixelesAjuste pixels;
  // else the nearest point of an auxiliary line of the plant; else a grid point; else the
  // point under the pointer. Vertex `excluido` of `sinVertice` (the one being moved) is no
  // target.
  static constexpr float kPixelesAjuste = 6.0f;
  // The closest two grid dots are drawn, in image pixels.
  static constexpr double kPixelesPuntoRejilla = 4.0;
  void PuntoAjustado(int X, int Y, float& x, float& y, const Poligono* sinVertice = nullptr, int excluido = -1);
  void AjustaLineaAuxiliar(Linea* linea);
  // Where (xMetros, yMetros) lies on the current outline (Poligono::LocalizaClic); on a
  // side, that side becomes the outline's selected one.
  int LocalizaPuntoActual();
  int LadoCercanoPuntoActual();
  Muro* MuroDeLaVentana(bool& nuevo);
  void MuestraMenuPlanta();

  // ---- Context menus.
  // What lies under (xMetros, yMetros) opens its menu; true for the shade and line menus,
  // after which the plan is redrawn.
  bool MenuContextual();
  void HabilitaMenus(bool habilitado);
  void PreparaMenuLado();
  void PreparaMenuEspacio();
  void MuestraMenuExterior();
  void Editar1Click();
  // The picked shade leaves the list and the 3D scene.
  void Eliminar1Click();
  void mnuDatosGeneralesClick();
  void EditarEspacioClick();
  // The toolbar's line telling what the last command made (text in Windows-1252).
  void AnunciaHecho(const std::string& texto);
  // An edit of the model in the plan: the project has changes to save.
  void MarcaCambio();
  void btnSombraClick();
  // Opens a menu; without a hook at the cursor (tests record the menu instead).
  std::function<void(QMenu*)> abreMenu;
  // The shade-properties form and the general data, built elsewhere; without them the
  // item says it is not available yet.
  std::function<void(Sombra*)> editaSombra;
  std::function<void()> muestraDatosGenerales;
  std::function<void()> editaAlturas;

  // ---- Enclosure kinds of the current space.
  // The current space ("Espacio", 2 are the only arguments taken); null without one.
  ObjetoBase* DameElemento(const std::string& palabra, int tipo);
  // The floor (or ceiling) of a space by the origin its factory gave it; null for none.
  static Muro* SueloOTecho(ObjetoBase* espacio, bool suelo);
  void CambiaContornoAExterior();
  void mnuContornoClick();
  void Medianero1Click();
  void ContactoconTerreno2Click();
  void OtroEspacio2Click();
  // The space across the selected side of the current space, or none.
  Espacio* VecinoDelLado();
  void mnuContactoTerrenoClick();
  void mnuOtroEspacioClick();
  void mnuExteriorClick();
  void mnuTechoConvencionalClick();
  void OtroEspacio1Click();
  void ContactoconTerreno1Click();
  void btnCubiertaClick();
  // Walls and floors of every space of the current plant, ceilings of the plant below.
  void Muros1Click();
  // Opens the exterior wall's dialog in place of the editor's own (tests put theirs).
  std::function<void(Muro*)> muestraParedExterior;

  // The drawing bitmap, in image pixels.
  const QImage& Dibujo() const { return dibujo_; }

  // ---- View control, background plan and reset.
  // The captions and hints of the language, and in the regional language the form cut
  // down to its drawing tools.
  void TraduceTextos();
  void btnArribaClick();
  void btnAbajoClick();
  void btnIzquierdaClick();
  void btnDerechaClick();
  void btnAumentarClick();
  void btnReducirClick();
  void edtFactorZoomChange();
  void btnAjustarClick();
  void ActivaZoom();
  const QImage& ImagenAmpliada() const;
  void btnCargarPlanoClick();
  void IniciaCalibracion();
  // Back to the state of a new project (the zoom panel, its text and the picture stay).
  void Reinicia();
  // The plan open dialog: the chosen file and the filter index (1 bitmap, 2 DXF); false
  // when cancelled. Without a hook cdAbrirPlano runs.
  std::function<bool(std::string& fichero, int& filtro)> ejecutaAbrirPlano;
  // The DXF open dialog offered when a drawing cannot be opened; without one the reader
  // runs the plain "Abrir Fichero DXF" dialog.
  std::function<std::string()> buscaDXF;
  // The real-distance form of the calibration (measured image pixels, the scale field it
  // writes); false when nothing was accepted. Without a hook TforVentanaCalibrar runs.
  std::function<bool(float distanciaMedida, float* escala)> pideDistancia;
  // ---- Placement tools and roofs.
  void PulsaLinea(int X, int Y);
  void SueltaLinea(int X, int Y);
  void PulsaSombra(int X, int Y);
  void SueltaSombra(int X, int Y);
  void PulsaVentana(int X, int Y);
  void SueltaVentana(int X, int Y);
  void btnEditarLineaCubiertaClick();
  void btnEliminarLineaCubiertaClick();
  void btnDefinirCubiertasClick();
  // The roof window; without a hook the editor makes its own.
  TforVentanaVisualizacionCubiertas* VentanaCubiertas();
  std::function<TforVentanaVisualizacionCubiertas*()> ventanaCubiertas;
  // A roof line's two end elevations (tests answer them); without it the "Cota" form asks.
  std::function<bool(float& z0, float& z1)> pideCotas;
  // Zoom limits: the factor a step may reach and the largest side of the stretched image.
  static constexpr float kZoomMinimo = 0.05f;
  static constexpr float kZoomMaximo = 20.0f;
  static constexpr int kLadoMaximoImagen = 32767;
  QWidget* CoolBar1 = nullptr;
  QToolBar* ToolBar1 = nullptr;  // the outline tools
  QToolBar* ToolBar2 = nullptr;  // plant, line, space, wall, roof, shade, window, plan, ruler
  QLabel* lbPlanta = nullptr;
  QLabel* lbHecho = nullptr;
  QLabel* lbCota = nullptr;
  QLabel* lbEspacio = nullptr;
  QLabel* lbTamano = nullptr;
  QGroupBox* PanelEjes = nullptr;
  QToolButton* btnArriba = nullptr;
  QToolButton* btnAbajo = nullptr;
  QToolButton* btnIzquierda = nullptr;
  QToolButton* btnDerecha = nullptr;
  QGroupBox* PanelZoom = nullptr;
  QLabel* lbZoom = nullptr;
  QPushButton* btnAumentar = nullptr;
  QPushButton* btnReducir = nullptr;
  QLineEdit* edtFactorZoom = nullptr;
  QLabel* lbPorciento = nullptr;
  QPushButton* btnAjustar = nullptr;
  QToolButton* btnCargarPlano = nullptr;
  QFileDialog* cdAbrirPlano = nullptr;

  // ---- State.
  std::string plantaActual;
  std::string espacioActual;
  Poligono* poligonoActual = nullptr;
  int numVertices = 0;
  int verticeSeleccionado = 0;
  bool polilineaEnCurso = false;
  // Metres from one grid point to the next (the grid-size field, the defaults' TamCuad):
  // the dots drawn and the points a click snaps to. It leaves the scale alone.
  float tamRejilla = 1.0f;
  // The drawing's scale, metres per 10 image pixels (10 pixels a metre at 1); the
  // calibration of a background plan sets it.
  float escala = 1.0f;
  int origenX = 300;
  int origenY = 300;
  int anchoImagen = 600;
  int altoImagen = 600;
  float zoom = 1.0f;
  float factorZoom = 1.1f;
  QImage planoFondo;
  bool hayPlano = false;
  bool calibrandoPlano = false;
  bool movimientoAlterno = false;
  bool modoCubierta = false;
  QImage imagenRespaldo;
  int xInicio = 0, yInicio = 0;
  float xPulsado = 0, yPulsado = 0;
  float xMetros = 0, yMetros = 0;
  Muro* muroVentana = nullptr;
  float anchoVentana = 0, posicionVentana = 0;
  Linea* lineaSeleccionada = nullptr;
  // The window whose line was picked with the right button (its menu's "Editar" opens it).
  Ventana* ventanaSeleccionada = nullptr;
  Sombra* sombraSeleccionada = nullptr;
  Coordenadas* coordenadas = nullptr;
  Edificio* edificio = nullptr;
  bdPoligonos* bdPoligonos_ = nullptr;
  bdLineas* bdLineas_ = nullptr;
  DatosGenerales* datosGenerales = nullptr;

  QLabel* Imagen = nullptr;
  QScrollArea* Scroll = nullptr;
  QComboBox* cbListaPlantas = nullptr;
  QLineEdit* edCota = nullptr;
  QComboBox* cbEspacio = nullptr;
  QTableWidget* SG_Capas = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* edX = nullptr;
  QLineEdit* edY = nullptr;
  QToolButton* btnRectangulo = nullptr;
  QToolButton* btnPoliLinea = nullptr;
  QToolButton* btnDesplaza = nullptr;
  QToolButton* btnBorra = nullptr;
  QToolButton* btnLinea = nullptr;
  QToolButton* btnLineaCubierta = nullptr;
  QToolButton* btnSombra = nullptr;
  QToolButton* btnRegla = nullptr;
  QToolButton* btnVentana = nullptr;
  QToolButton* btnCrearEspacio = nullptr;
  QToolButton* btnCrearPlanta = nullptr;
  QToolButton* btnCrearMuros = nullptr;
  QToolButton* btnDefCubierta = nullptr;
  QPushButton* btnAceptarEspaciosAnteriores = nullptr;
  // ---- Context menus.
  QMenu* pmPlanta = nullptr;
  QMenu* pmPropiedades = nullptr;
  QMenu* pmPropiedadesExternas = nullptr;
  QMenu* popupSombras = nullptr;
  QMenu* popupCubiertas = nullptr;
  QAction* mnuContorno = nullptr;
  QAction* Exterior1 = nullptr;
  QAction* Medianero1 = nullptr;
  QAction* ContactoconTerreno2 = nullptr;
  QAction* OtroEspacio2 = nullptr;
  QAction* mnuSuelo = nullptr;
  QAction* mnuContactoTerreno = nullptr;
  QAction* mnuOtroEspacio = nullptr;
  QAction* mnuExterior = nullptr;
  QAction* mnuTechoRoofsol = nullptr;
  QAction* mnuTechoConvencional = nullptr;
  QAction* OtroEspacio1 = nullptr;
  QAction* btnCubierta = nullptr;
  QAction* ContactoconTerreno1 = nullptr;
  QAction* btnAcondicionado = nullptr;
  QAction* btnNoAcondicionado = nullptr;
  QAction* btnNoHabitable = nullptr;
  QAction* btnEliminarEspacio2 = nullptr;
  QAction* EditarEspacio1 = nullptr;
  QAction* Muros1 = nullptr;
  QAction* mnuDatosGenerales = nullptr;
  QAction* mnuCondicionesOperacionales = nullptr;
  QAction* CrearPlanta1 = nullptr;
  QAction* Editar1 = nullptr;
  QAction* Eliminar1 = nullptr;
  QAction* btnEditarLineaCubierta = nullptr;
  QAction* btnEliminarLineaCubierta = nullptr;
  QAction* AlturaPlanta1 = nullptr;
  QAction* btnEliminarPlanta1 = nullptr;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  void BuscaModelo();
  void CreaHerramientas();
  void CreaCabecera(QGridLayout* rejilla);
  void CreaAreaDibujo(QGridLayout* rejilla);
  void ConectaControles();
  void IniciaDibujo();
  QToolButton* CreaHerramienta(const char* nombre, const char* pista, int grupo);
  // A button goes down or up; down puts up the others of its group.
  void PonAbajo(QToolButton* boton, bool abajo);
  static bool Abajo(const QToolButton* boton);
  void LevantaBotones(std::initializer_list<QToolButton*> botones);
  std::string Celda(int columna, int fila) const;
  void PonCelda(int columna, int fila, const std::string& texto);
  void PonFilas(int filas);
  void EscribeCabecera();
  bool FilaCompleta(int fila) const;
  // The vertices up to the last complete row: a started row counts once both cells are filled.
  int VerticesCompletos() const;
  // The last row holding a vertex: the last row, or up to two before it when incomplete.
  int UltimaFilaCompleta() const;
  // The vertex row nearest the point, with its squared distance; 0 when no row measures.
  int FilaMasCercana(int ultima, float x, float y, float& d2) const;
  Poligono* PoligonoDePlanta() const;
  // The window of the current plant drawn by that window line; null when none.
  Ventana* VentanaDeLinea(const Linea& linea);
  void MarcaTipoEspacio(QAction* item, const char* tipo);
  void CreaMenus();
  // The wall of the selected side of the current space made of that kind.
  Muro* CambiaContorno(const char* palabra, int tipo);
  void CambiaSueloOTecho(bool suelo, const char* palabra, int tipo);
  void AbreMenu(QMenu* menu);
  // Takes an element of a space, with its windows, out of the model and the 3D scene.
  static void QuitaElemento(ObjetoBase* espacio, ObjetoBase* elemento);
  // A space of the current plant with the automatic name, its height and its empty outline.
  ObjetoBase* NuevoEspacio(ObjetoBase* planta, const std::string& nombrePedido);
  void DibujaLineas(int tipo, std::uint32_t color);
  void PuntoGrueso(int x, int y, int ancho, std::uint32_t color);
  void Banda(int x0, int y0, int X, int Y, std::uint32_t color, int ancho);
  void RestauraRespaldo();
  // Flips movimientoAlterno; true when this move draws.
  bool Alterna();
  void GuardaCopiaContorno();
  void RestauraCopiaContorno();
  void MuestraDibujo();
  void CreaPanelesVista();
  // Imagen sized to the background picture times the zoom, the zoom kept within its limits.
  void AjustaImagenAlZoom();
  // The distance calibration of the picture once its two points are marked.
  void CalibraPlano(int X, int Y);
  void ConectaColocacion();
  // The roof line's end elevations through the hook or the "Cota" form; true when accepted.
  bool PideCotas(float& z0, float& z1);
  // A new line of the type from the press point (snapped), owned by the current plant.
  Linea* NuevaLinea(int tipo, const std::string& espacio, bool conPunto, int X, int Y);
  Linea* UltimaLinea();
  void FinLinea(Linea* linea, int X, int Y);
  std::unique_ptr<TforVentanaVisualizacionCubiertas> ventanaCubiertas_;
  bool ladoVentana_ = false;  // the window press found a side
  int contornoVentana_ = 0;   // that side, whose wall is made only when the window is placed
  QImage dibujo_;
  // The outline as it was at the press of an outline tool, put back when the edit is refused.
  std::vector<std::pair<double, double>> copiaContorno_;
  Poligono* contornoCopiado_ = nullptr;
};

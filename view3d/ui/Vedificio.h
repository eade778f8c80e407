#pragma once
// The building scene of the 3D view: a singly linked list of nodes, one per drawn
// element (floor and space outlines, walls, windows, shades, a window's overhang and
// fins), each owning the VTK pipeline that draws it in the view panel's renderer; the
// plan extent of what was added, the axis indicator that follows it, the camera presets
// and the display modes. The model reaches it through EscenaEdificio once the 3D form
// installs it.
#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <vtkSmartPointer.h>

#include "model/EscenaEdificio.h"
#include "model/poligono.h"

class BCBvtkRenderWindow;
class ObjetoBase;
class PoliArea;
struct Rayo;
class vtkActor;
class vtkCamera;
class EscenaCombinada;
class vtkConeSource;
class vtkTransform;
class vtkCellArray;
class vtkFollower;
class vtkLight;
class vtkLightCollection;
class vtkPicker;
class vtkPoints;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkProp;
class vtkRenderWindowInteractor;
class vtkSphereSource;
class vtkTriangleFilter;
class vtkTubeFilter;
class vtkVectorText;

// A scene node. The shared node fields carry its identity: `tipo` the node kind, `codigo`
// the scene id (0 none), `planta`, `espacio` and `nombre` the floor, space and element
// names, `elemento` the model object that pushed it (null for markers and devices).
struct NodoVedificio : poligono {
  NodoVedificio();
  ~NodoVedificio() override;
  NodoVedificio(const NodoVedificio&) = delete;
  NodoVedificio& operator=(const NodoVedificio&) = delete;

  int Indice = 0;    // the scene's element count when the node was filled
  int EnEscena = 0;  // 1 while the surface actor is in the renderer
  std::array<float, 3> Normal{};
  vtkSmartPointer<vtkActor> Actor;
  vtkSmartPointer<vtkActor> ActorReverso;  // in the renderer for windows only
  vtkSmartPointer<vtkActor> ActorContorno;
  vtkSmartPointer<vtkPoints> Puntos;
  vtkSmartPointer<vtkPolyDataMapper> MapeadorContorno;
  vtkSmartPointer<vtkTriangleFilter> Triangulador;
  vtkSmartPointer<vtkCellArray> Celdas;
  vtkSmartPointer<vtkPolyData> Datos;
  vtkSmartPointer<vtkPolyDataMapper> Mapeador;
  vtkSmartPointer<vtkTubeFilter> Tubo;  // thermal-bridge markers only
  NodoVedificio* Siguiente = nullptr;
  NodoVedificio* Anterior = nullptr;
  bool EnSombra = false;
  std::vector<vtkSmartPointer<vtkPolyDataMapper>> MapeadoresVertices;
  std::vector<vtkSmartPointer<vtkSphereSource>> EsferasVertices;
  std::vector<vtkSmartPointer<vtkActor>> ActoresVertices;
  int NumeroVertices = 0;
  vtkSmartPointer<vtkTriangleFilter> FiltroSombra;
  // A thermal-bridge or partition marker: no model object, and out of reach of the
  // model's id lookups (a partition's id is only the engine's number).
  bool Marcador = false;

  // The vertex spheres into the panel's renderer (each once), or out of it.
  void MuestraEsferas(BCBvtkRenderWindow* panel);
  void OcultaEsferas(BCBvtkRenderWindow* panel);
  std::vector<vtkProp*> Esferas() const;
  // The unit normal of the node's polygon, right-handed about its points; zero for
  // points on one line.
  void CalculaNormal(float normal[3]) const;

  // The renderer that the destructor takes the vertex spheres out of.
  BCBvtkRenderWindow* panel = nullptr;

  // ---- Sun shadows (VedificioSombras.cpp).
  // True, with EnSombra set, when the face is turned away from the sun or edge-on to it;
  // writes Normal.
  bool EnSombraPropia(const Rayo& sol);
  // The node's shadow on the ground along the sun ray (whose origin serves as scratch),
  // triangulated; null when a corner does not reach the ground.
  vtkSmartPointer<vtkPolyData> SombraSobreSuelo(const PoliArea& suelo, Rayo& sol);
};

class Vedificio : public EscenaEdificio {
 public:
  explicit Vedificio(BCBvtkRenderWindow* panel);
  ~Vedificio() override;
  Vedificio(const Vedificio&) = delete;
  Vedificio& operator=(const Vedificio&) = delete;

  // What the scene reads of its form: the transparent display mode and the current space
  // (the green vertex spheres). Unset, the scene is opaque with no current space.
  std::function<bool()> DameTransparente;
  std::function<std::string()> DameEspacioActual;

  // ---- The model's pushes.
  void AnadeElemento(const Coordenadas& coordenadas, int id, int tipo, const std::string& nombrePlanta,
                     const std::string& nombreEspacio, const std::string& nombreElemento, const std::string& texto,
                     ObjetoBase* objeto) override;
  void ActualizaElemento(const Coordenadas& coordenadas, int id, int tipo, const std::string& nombrePlanta,
                         const std::string& nombreEspacio, const std::string& nombreElemento,
                         const std::string& texto) override;
  // A window's shading device (kind 54): built like an element, without model object or
  // vertex spheres; the camera narrows when it has points.
  void AnadeVentana(const Coordenadas& coordenadas, int id, int tipo, const std::string& nombrePlanta,
                    const std::string& nombreEspacio, const std::string& nombreElemento,
                    const std::string& muro) override;
  void EliminaElemento(int id) override;
  // Removes and destroys the first node of that id: the id when one was removed, else 0.
  int Elimina(int id);
  // ---- Marking (VedificioMarcas.cpp). The element of the id red, the one marked
  // before back to its kind colour; a hidden element stays shown. Renders unless id is -1.
  void MarcaElemento(int id) override;
  // The same for the tree window's single choice: a hidden element shows only while it
  // stays marked. Always renders.
  void MarcaEspacio(int id);
  void MarcaEspacio(int idEspacio, int marca) override;
  // Every listed element (ids as decimal text) red; nothing is unmarked.
  void MarcaElementoArbol(const std::vector<std::string>& ids);
  // ---- The normal arrow: one at a time, gone when an element is marked.
  void DibujaNormal(NodoVedificio* nodo);
  // Takes the arrow away and renders; nothing without one.
  void QuitaNormal();
  // ---- Sun shadows (VedificioSombras.cpp). The faces turned away from the sun grey,
  // the shadows of the sunlit ones on the ground and on each other into ActorSombras
  // (added to the renderer while SombrasPendientes); renders.
  void DibujaSombras(Rayo& sol);
  // C's shadow on R's plane, 0.01 in front of it; null when none falls there.
  vtkSmartPointer<vtkPolyData> SombraSobreElemento(NodoVedificio* R, NodoVedificio* C, const float direccion[3]);
  // The gathered shadows cut to R's outline; null when R has no triangle.
  vtkSmartPointer<vtkPolyData> RecortaSombras(NodoVedificio* R, vtkPolyData* sombras);
  // "Nombrec.txt" in the temporary folder: one line per node.
  void VuelcaNombres();
  // The surface colour of a kind; false for a kind that keeps the colour it has.
  static bool ColorTipo(int tipo, double rgb[3]);

  // ---- Lookup.
  // By id when it is not 0; else, with an element name, the first node whose three names
  // all match; null otherwise.
  NodoVedificio* BuscaElemento(const char* nombreElemento, const std::string& nombrePlanta,
                               const std::string& nombreEspacio, int id);
  NodoVedificio* BuscaNodo(int id) { return id ? BuscaElemento(nullptr, "", "", id) : nullptr; }
  // The nodes in list order.
  std::vector<NodoVedificio*> DameNodos() const;
  // 1 when every vertex lies at its floor's level, 2 when none does, 0 otherwise.
  int AlturaRespectoPlanta(const NodoVedificio* nodo) const;

  // ---- Set-up, axes, camera.
  void PreparaEscena();
  void PreparaSeleccion(vtkRenderWindowInteractor* interactor);
  void ActualizaEjes();
  void VistaPlanta();
  void VistaNorte();
  void VistaSur();
  void VistaEste();
  void VistaOeste();

  // ---- Display.
  void PonTransparente();
  void PonOpaco();
  void DibujaTodo();
  void RepresentaPuntos();
  void RepresentaSuperficies();
  void MuestraEsferas(BCBvtkRenderWindow* panel);
  void OcultaEsferas(BCBvtkRenderWindow* panel);
  // Every node back to the colour of its kind.
  void RestauraColores();
  void RenderizaVista3D();

  // ---- Visibility (each renders once at its end; OcultaElemento only when it hid).
  // A node is shown by putting its actors into the renderer and hidden by taking them
  // out; the edge actors only follow the mesh commands. The marked node's actor is left
  // to the marking.
  void MuestraTipo(int tipo);
  void OcultaTipo(int tipo);
  void MuestraMalla();
  void OcultaMalla();
  void MuestraPlanta(const std::string& planta);
  void OcultaPlanta(const std::string& planta);
  void MuestraEspacio(const std::string& planta, const std::string& espacio);
  void OcultaEspacio(const std::string& planta, const std::string& espacio);
  void MuestraSoloPlanta(const std::string& planta, bool solo);
  void OcultaElemento(NodoVedificio* nodo);

  // ---- Thermal bridges and partitions.
  // The bridge types of the library's TPUENTES.DAT (the constructor reads them).
  void LeeTiposPuentes();
  // The bridges of the temporary folder's PUENTES.DAT as tubes: the number the file
  // announces, 0 (with the message) when it cannot be opened.
  int LeePuentesTermicos();
  // Every bridge marker out of the scene (no render).
  void EliminaPuentesTermicos();
  // The partitions of the temporary folder's Particio.dat; renders. Nothing without it.
  void LeeParticiones();
  // One marker node of n points (x, y, z each) at the end of the list.
  void AnadeMarcador(const float* puntos, int n, int tipo, const std::string& nombrePlanta,
                     const std::string& nombreEspacio, const std::string& nombreElemento, int id);
  int NumeroTiposPuente = 0;
  std::vector<std::string> NombresTiposPuente, DescripcionesTiposPuente;
  int NumeroNombresOtros = 0;
  std::vector<std::string> NombresOtros;
  std::vector<float> LongitudesPuente;  // per type, of the bridges last loaded

  vtkRenderWindowInteractor* Interactor = nullptr;
  vtkCamera* Camara = nullptr;
  vtkLight* Luz = nullptr;
  vtkLightCollection* Luces = nullptr;
  bool SombrasPendientes = true;
  vtkSmartPointer<vtkPicker> Selector;
  NodoVedificio* Primero = nullptr;
  NodoVedificio* Actual = nullptr;
  NodoVedificio* Ultimo = nullptr;  // the list's tail, where the next node goes
  int NumeroElementos = 0;
  int NumeroSombras = 0;
  int IdMarcado = -1;
  float XMin = -30, XMax = 30, YMin = -30, YMax = 30;

  // The axis indicator, replaced by every rebuild.
  vtkSmartPointer<vtkPoints> PuntosEjes;
  vtkSmartPointer<vtkCellArray> LineasEjes;
  vtkSmartPointer<vtkPolyData> DatosEjes;
  vtkSmartPointer<vtkPolyDataMapper> MapeadorEjes;
  vtkSmartPointer<vtkActor> ActorEjes;
  std::array<vtkSmartPointer<vtkVectorText>, 4> TextosEtiquetas;
  std::array<vtkSmartPointer<vtkPolyDataMapper>, 4> MapeadoresEtiquetas;
  std::array<vtkSmartPointer<vtkFollower>, 4> EtiquetasEjes;

  unsigned char NormalVisible = 0;
  vtkSmartPointer<vtkPoints> PuntosNormal;
  vtkSmartPointer<vtkCellArray> LineaNormal;
  vtkSmartPointer<vtkPolyData> DatosNormal;
  vtkSmartPointer<vtkTubeFilter> TuboNormal;
  vtkSmartPointer<vtkPolyDataMapper> MapperFlechaNormal, MapperPuntaNormal;
  vtkSmartPointer<vtkActor> ActorFlechaNormal, ActorPuntaNormal;
  vtkSmartPointer<vtkConeSource> ConoNormal;
  vtkSmartPointer<vtkTransform> TransformacionNormal;

  vtkSmartPointer<vtkActor> ActorSombras;
  vtkSmartPointer<vtkPolyDataMapper> MapperSombras;
  // Draws the elements' actors present in the renderer, a few calls for them all.
  vtkSmartPointer<EscenaCombinada> Combinada;

 private:
  NodoVedificio* NuevoNodo();
  vtkSmartPointer<vtkActor> NuevoActor();
  void LlenaNodo(NodoVedificio* nodo, const Coordenadas& coordenadas, int id, int tipo,
                 const std::string& nombrePlanta, const std::string& nombreEspacio,
                 const std::string& nombreElemento, ObjetoBase* objeto, bool vertices);
  bool Ensancha(float x, float y);
  void ConstruyeEjes();
  void DibujaVertices(NodoVedificio* nodo);
  // Steps of LlenaNodo.
  void MontaSuperficie(NodoVedificio* nodo, int n);
  bool CambiaPuntos(NodoVedificio* nodo, const Coordenadas& coordenadas);
  void ColocaSegunTipo(NodoVedificio* nodo, bool vertices);
  void MuestraVentana(NodoVedificio* nodo);
  void ColoreaTipo(NodoVedificio* nodo);
  void PonColorTipo(NodoVedificio* nodo);
  void DesmarcaAnterior(bool ocultaSiOculto);
  // Removes the arrow without rendering and makes its objects anew.
  void RetiraNormal();
  void Preset(int cual);
  bool Transparente() const { return DameTransparente && DameTransparente(); }
  void MuestraNodo(NodoVedificio* nodo);
  void OcultaNodo(NodoVedificio* nodo, std::vector<vtkProp*>& salen);
  // Every node the test picks hidden, in one pass over the renderer.
  void OcultaSi(const std::function<bool(const NodoVedificio*)>& oculta);
  void Desengancha(NodoVedificio* anterior, NodoVedificio* nodo);
  // The level of each floor (the first point of its first floor node), worked out in one
  // walk of the list when asked for after a floor node changed.
  const std::unordered_map<std::string, float>& CotasPlanta() const;
  void OlvidaCotas() { cotasValidas_ = false; }
  void Indexa(NodoVedificio* nodo);
  void Desindexa(NodoVedificio* nodo);

  BCBvtkRenderWindow* panel_;
  mutable std::unordered_map<std::string, float> cotasPlanta_;
  mutable bool cotasValidas_ = false;
  std::unordered_map<int, NodoVedificio*> porId_;
  std::unordered_set<int> idsRepetidos_;
};

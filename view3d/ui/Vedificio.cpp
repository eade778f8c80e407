/*
 * Keeps a building's 3D scene as a doubly linked list of nodes, each with its points, surface,
 * outline and vertex spheres. LlenaNodo fills a new node, colours and shifts it by kind and puts
 * its actors in the panel's renderer; ActualizaElemento rewrites the points in place, and Elimina
 * takes the actors out and frees the node. The index by id and the cache of floor levels spare
 * walks of the list and must follow its changes. The points also widen a plan extent, from which
 * the axes and the camera views are made.
 */
#include "view3d/ui/Vedificio.h"

#include <algorithm>
#include <cmath>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCamera.h>
#include <vtkCullerCollection.h>
#include <vtkCellArray.h>
#include <vtkFollower.h>
#include <vtkLight.h>
#include <vtkLightCollection.h>
#include <vtkMath.h>
#include <vtkPicker.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>
#include <vtkTriangleFilter.h>
#include <vtkTubeFilter.h>
#include <vtkVectorText.h>

#include "core/Defectos.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Coordenadas.h"
#include "view3d/ui/ActoresEscena.h"
#include "view3d/ui/EscenaCombinada.h"

namespace {

constexpr int kPlanta = 1;
constexpr int kEspacio = 2;
constexpr int kVentana = 4;

// Twelve kinds, 42 to 53. The colour table in colorSuperficie has one entry for each, so the range
// and the table must change together.
bool esPuente(int tipo) { return tipo >= 42 && tipo <= 53; }
// LlenaNodo and Desengancha both use this test to keep NumeroSombras, so an element has to answer
// the same when it leaves as when it came.
bool esSombra(int tipo) { return tipo == 7 || tipo == 39 || tipo == 64; }
bool esMuro(int tipo) { return tipo == 3 || tipo == 5 || tipo == 6; }

struct Rgb {
  double r, g, b;
};

constexpr Rgb kRojo{1.0, 0.0, 0.0};
constexpr Rgb kContornoOscuro{0.042, 0.169, 0.143};

// Surface colour of a kind; false for a kind that keeps VTK's default.
bool colorSuperficie(int tipo, Rgb& c) {
  static const Rgb puentes[12] = {{0.01, 0.674, 0.21},   {0.2561, 0.345, 0.821}, {0.81, 0.274, 0.521},
                                  {1.0, 1.0, 0.221},     {0.988, 0.355, 0.207},  {0.273, 0.5, 0.031},
                                  {0.55, 0.761, 0.957},  {0.953, 0.593, 0.933},  {0.644, 0.535, 0.019},
                                  {0.035, 0.425, 0.449}, {0.984, 0.601, 0.257},  {0.66, 0.0, 0.738}};
  if (esPuente(tipo)) {
    // Kind 42 takes entry 0 and kind 53 entry 11; the esPuente test keeps the index inside the
    // table.
    c = puentes[tipo - 42];
    return true;
  }
  switch (tipo) {
    case 1: c = {0.09, 0.02, 0.7}; return true;
    case 2: c = {0.678, 0.976, 0.356}; return true;
    case 3: c = {0.5, 0.5, 0.5}; return true;
    case 4: c = {0.05, 0.674, 1.0}; return true;
    case 5: c = {0.5, 0.5, 0.0}; return true;
    case 6: c = {0.996, 0.828, 0.773}; return true;
    case 7:
    case 39:
    case 64: c = {0.142, 0.169, 0.043}; return true;
    case 8:
    case 40: c = {0.8, 0.4, 0.4}; return true;
    case 41: c = {0.0, 1.0, 0.0}; return true;
    case 54: c = {0.98, 0.699, 0.3}; return true;
    case 55: c = {0.8, 0.8, 0.8}; return true;
    default: return false;
  }
}

}  // namespace

// When the kind has no colour of its own the result is false and rgb is left as the caller had it.
bool Vedificio::ColorTipo(int tipo, double rgb[3]) {
  Rgb c;
  if (!colorSuperficie(tipo, c)) return false;
  rgb[0] = c.r;
  rgb[1] = c.g;
  rgb[2] = c.b;
  return true;
}

namespace {

Rgb colorContorno(int tipo) {
  if (esSombra(tipo) || tipo == 8 || tipo == 40 || tipo == 41) return kContornoOscuro;
  if (tipo == 54) return {0.042, 0.069, 0.043};
  return kRojo;
}

void pon(vtkActor* a, const Rgb& c) { a->GetProperty()->SetColor(c.r, c.g, c.b); }

// The shift is added to the position the actor has, so repeated calls add up. It is meant for
// actors fresh from LlenaNodo, which start at the origin.
void desplaza(vtkActor* a, double dx, double dy, double dz) {
  double p[3];
  a->GetPosition(p);
  a->SetPosition(p[0] + dx, p[1] + dy, p[2] + dz);
}

// Unit normal of the polygon (Newell's sum), zero for a degenerate one.
std::array<double, 3> normalDe(vtkPoints* puntos) {
  // Summing over the edges works for concave outlines too, where a cross product at one corner
  // could point the wrong way. For the unit square (0,0), (1,0), (1,1), (0,1) the z terms add up
  // to 2, twice the area, and give (0, 0, 1): counterclockwise seen from above points up.
  std::array<double, 3> n{0, 0, 0};
  const vtkIdType k = puntos->GetNumberOfPoints();
  for (vtkIdType i = 0; i < k; ++i) {
    double a[3], b[3];
    puntos->GetPoint(i, a);
    // The remainder joins the last point to the first, closing the polygon.
    puntos->GetPoint((i + 1) % k, b);
    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
  }
  const double m = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // A single point or a straight line sums to zero; skipping the division leaves a zero vector
  // instead of not-a-number values.
  if (m > 0)
    for (double& v : n) v /= m;
  return n;
}

// The renderer's fit of the whole scene, keeping the camera's view angle: VTK's own
// reset sets the angle to 30 degrees and fits for that, so the camera is moved along
// its direction to the distance that gives the same fit at the angle it had.
void ajustaCamara(vtkRenderer* r) {
  vtkCamera* c = r->GetActiveCamera();
  // Read before ResetCamera, which replaces the angle.
  const double angulo = c->GetViewAngle();
  r->ResetCamera();
  const double visto = c->GetViewAngle();
  // In parallel projection the size comes from the scale and not from the distance, and with an
  // unchanged angle the reset has already given the wanted fit.
  if (c->GetParallelProjection() || angulo == visto) return;
  double aspecto[2];
  r->GetAspect(aspecto);
  auto efectivo = [&](double grados) {
    const double a = vtkMath::RadiansFromDegrees(grados);
    return aspecto[0] < 1.0 ? 2.0 * std::atan(std::tan(a * 0.5) / aspecto[0]) : a;
  };
  // A sphere fits a view angle at a distance of its radius over the sine of half the angle, so the
  // distance scales by the ratio of the sines. From 30 to 45 degrees in a wide window that is
  // 0.259 / 0.383, about 0.68 of the distance.
  const double distancia = c->GetDistance() * std::sin(efectivo(visto) * 0.5) / std::sin(efectivo(angulo) * 0.5);
  double foco[3], direccion[3];
  c->GetFocalPoint(foco);
  c->GetDirectionOfProjection(direccion);
  c->SetViewAngle(angulo);
  c->SetPosition(foco[0] - distancia * direccion[0], foco[1] - distancia * direccion[1],
                 foco[2] - distancia * direccion[2]);
  // The reset fitted the clipping planes to its own camera position, so they are fitted again
  // after the move.
  r->ResetCameraClippingRange();
}

// The mapper set-up shared by every mapper of the scene.
vtkSmartPointer<vtkPolyDataMapper> nuevoMapeador() { return vtkSmartPointer<vtkPolyDataMapper>::New(); }

}  // namespace

// ---------------------------------------------------------------- node

NodoVedificio::NodoVedificio() = default;

// Takes the spheres out of the renderer unless panel is null. Code that removes them in a larger
// pass sets panel to null before the delete, so the renderer is not searched twice.
NodoVedificio::~NodoVedificio() {
  if (panel) OcultaEsferas(panel);
}

// Plain pointers for the renderer calls; the node goes on owning the actors, so the list must not
// outlive it.
std::vector<vtkProp*> NodoVedificio::Esferas() const { return {ActoresVertices.begin(), ActoresVertices.end()}; }

// Relies on NumeroVertices being the length of ActoresVertices, which DibujaVertices keeps true by
// changing both together.
void NodoVedificio::MuestraEsferas(BCBvtkRenderWindow* p) {
  vtkRenderer* r = p->GetRenderer();
  for (int i = 0; i < NumeroVertices; ++i) actoresescena::Anade(r, ActoresVertices[i]);
}

void NodoVedificio::OcultaEsferas(BCBvtkRenderWindow* p) {
  actoresescena::Quita(p->GetRenderer(), Esferas());
}

// ---------------------------------------------------------------- scene

Vedificio::Vedificio(BCBvtkRenderWindow* panel) : panel_(panel) {
  Selector = vtkSmartPointer<vtkPicker>::New();
  ActorSombras = vtkSmartPointer<vtkActor>::New();
  MapperSombras = vtkSmartPointer<vtkPolyDataMapper>::New();
  ActorSombras->SetMapper(MapperSombras);
  ActorSombras->GetProperty()->SetColor(0.3, 0.3, 0.3);
  // Lifted a little from level 0, so that shadows do not fight for depth with what lies on the
  // ground plane.
  ActorSombras->SetPosition(0, 0, 0.001);
  ActorSombras->GetProperty()->SetDiffuse(0.3);
  ActorSombras->GetProperty()->SetAmbient(0.7);
  LeeTiposPuentes();
  RetiraNormal();
  Combinada = vtkSmartPointer<EscenaCombinada>::New();
  // The layer asks for its actors through this callback, which holds this scene's pointer; the
  // destructor therefore takes the layer out of the renderer before it frees the nodes.
  Combinada->Prepara(panel_->GetRenderer(), [this](std::vector<vtkActor*>& actores) {
    NodoVedificio* n = Primero;
    // Bounded by the counter as well as by the links: NuevoNodo links a node before LlenaNodo has
    // filled and counted it, and a walk by the counter stops short of it.
    for (int i = 0; i < NumeroElementos && n; ++i, n = n->Siguiente) {
      if (n->Marcador) continue;
      actores.insert(actores.end(), {n->Actor.Get(), n->ActorReverso.Get(), n->ActorContorno.Get()});
      for (auto& a : n->ActoresVertices) actores.push_back(a);
    }
  });
  actoresescena::Anade(panel_->GetRenderer(), Combinada);
  // No culling: the view shows its whole building, and the culler asked every element's
  // pipeline for its bounds on every frame, most of a frame of a large building.
  panel_->GetRenderer()->GetCullers()->RemoveAllItems();
}

// An element's actor, drawn in this scene's renderer by the gathered layer.
vtkSmartPointer<vtkActor> Vedificio::NuevoActor() {
  auto a = vtkSmartPointer<ActorNodo>::New();
  a->Combinado = panel_->GetRenderer();
  return a;
}

Vedificio::~Vedificio() {
  // The shared instance is cleared only if it is this scene, so closing an old view does not
  // detach a newer one.
  if (EscenaEdificio::DameInstancia() == this) EscenaEdificio::PonEscena(nullptr);
  vtkRenderer* r = panel_->GetRenderer();
  // The actors are gathered first and leave in a single call, in place of one removal for each
  // node.
  std::vector<vtkProp*> actores;
  for (NodoVedificio* n = Primero; n; n = n->Siguiente) {
    for (vtkActor* a : {n->Actor.Get(), n->ActorReverso.Get(), n->ActorContorno.Get()})
      if (a) actores.push_back(a);
    for (auto& a : n->ActoresVertices) actores.push_back(a);
    n->panel = nullptr;  // its spheres go out with the rest, in one pass
  }
  actores.push_back(Combinada);
  actoresescena::Quita(r, actores);
  for (NodoVedificio* n = Primero; n;) {
    // Read before the delete, after which the link is gone.
    NodoVedificio* siguiente = n->Siguiente;
    delete n;
    n = siguiente;
  }
  Primero = Actual = Ultimo = nullptr;
  porId_.clear();
  NumeroElementos = 0;
  if (ActorEjes) r->RemoveActor(ActorEjes);
  for (auto& e : EtiquetasEjes)
    if (e) r->RemoveActor(e);
  if (NormalVisible) {
    r->RemoveActor(ActorFlechaNormal);
    r->RemoveActor(ActorPuntaNormal);
  }
}

void Vedificio::RenderizaVista3D() { panel_->GetRenderWindow()->Render(); }

// A copy of the list's order, so a caller may change the nodes while going through it. Deleting
// nodes during such a walk would leave dangling pointers in the copy.
std::vector<NodoVedificio*> Vedificio::DameNodos() const {
  std::vector<NodoVedificio*> v;
  NodoVedificio* n = Primero;
  for (int i = 0; i < NumeroElementos && n; ++i, n = n->Siguiente) v.push_back(n);
  return v;
}

NodoVedificio* Vedificio::BuscaElemento(const char* nombreElemento, const std::string& nombrePlanta,
                                        const std::string& nombreEspacio, int id) {
  // A nonzero id decides alone: the names are not compared, and an unknown id gives null without
  // falling back on them. Id 0 asks for a search by name, floor and space together.
  if (id != 0) {
    const auto encontrado = porId_.find(id);
    return encontrado == porId_.end() ? nullptr : encontrado->second;
  }
  NodoVedificio* n = Primero;
  if (!nombreElemento) return nullptr;
  for (int i = 0; i < NumeroElementos && n; ++i, n = n->Siguiente)
    if (n->nombre == nombreElemento && n->planta == nombrePlanta && n->espacio == nombreEspacio) return n;
  return nullptr;
}

// Appends at the end, so the list keeps the order of creation on which Indexa and Desindexa rely.
// NumeroElementos rises only in LlenaNodo, which must follow.
NodoVedificio* Vedificio::NuevoNodo() {
  auto* nodo = new NodoVedificio;
  nodo->panel = panel_;
  if (!Primero) Primero = nodo;
  else Ultimo->Siguiente = nodo;
  // Ultimo still names the previous tail here, or null for the first node, so it has to be read
  // before the next line replaces it.
  nodo->Anterior = Ultimo;
  Ultimo = Actual = nodo;
  return nodo;
}

// True tells the caller that the axes are now too short. A point on the border or inside changes
// nothing.
bool Vedificio::Ensancha(float x, float y) {
  bool crece = false;
  if (x < XMin) XMin = x, crece = true;
  if (x > XMax) XMax = x, crece = true;
  if (y < YMin) YMin = y, crece = true;
  if (y > YMax) YMax = y, crece = true;
  return crece;
}

namespace {

bool tieneCota(const NodoVedificio* n) {
  return n->tipo == kPlanta && n->Puntos && n->Puntos->GetNumberOfPoints() > 0;
}

}  // namespace

// Built on the first request after OlvidaCotas, from the first point of the floor nodes. emplace
// keeps the first entry, so of two floors with one name the earlier sets the level.
const std::unordered_map<std::string, float>& Vedificio::CotasPlanta() const {
  if (!cotasValidas_) {
    cotasPlanta_.clear();
    NodoVedificio* n = Primero;
    for (int i = 0; i < NumeroElementos && n; ++i, n = n->Siguiente)
      if (tieneCota(n)) cotasPlanta_.emplace(n->planta, static_cast<float>(n->Puntos->GetPoint(0)[2]));
    cotasValidas_ = true;
  }
  return cotasPlanta_;
}

// Gives 1 when all the points lie within 0.01 of the floor's level, 2 when none does and 0 when
// some do. On a floor at 3.0, points at 3, 3, 6, 6 give 0, all at 3 give 1 and all at 6 give 2.
int Vedificio::AlturaRespectoPlanta(const NodoVedificio* nodo) const {
  // A wall of a floor that has no node is taken as lying at level 0.
  const auto& cotas = CotasPlanta();
  const auto encontrada = cotas.find(nodo->planta);
  const float cota = encontrada == cotas.end() ? 0.0f : encontrada->second;
  const vtkIdType k = nodo->Puntos ? nodo->Puntos->GetNumberOfPoints() : 0;
  int enCota = 0;
  for (vtkIdType i = 0; i < k; ++i)
    if (std::fabs(nodo->Puntos->GetPoint(i)[2] - cota) < 0.01) ++enCota;
  // Tested before the full match, so a node without points, where both counts are 0, gives 2.
  if (enCota == 0) return 2;
  if (enCota == k) return 1;
  return 0;
}

// A kind without a colour leaves the surface as it is, while the outline gets one in any case. The
// reverse actor matters only for windows, the kind that shows it.
void Vedificio::ColoreaTipo(NodoVedificio* nodo) {
  Rgb c;
  if (colorSuperficie(nodo->tipo, c)) {
    pon(nodo->Actor, c);
    if (nodo->tipo == kVentana) pon(nodo->ActorReverso, c);
  }
  pon(nodo->ActorContorno, colorContorno(nodo->tipo));
}

// New spheres are made only when the number of points changes; an outline that merely moved keeps
// its actors and gets new centres, radii and colours.
void Vedificio::DibujaVertices(NodoVedificio* nodo) {
  vtkRenderer* r = panel_->GetRenderer();
  const int n = static_cast<int>(nodo->Puntos->GetNumberOfPoints());
  if (nodo->NumeroVertices != n) {
    // The spheres must leave the renderer while the list still holds them: Esferas reads that
    // list, and it is emptied on the next line.
    actoresescena::Quita(r, nodo->Esferas());
    nodo->ActoresVertices.clear();
    nodo->MapeadoresVertices.clear();
    nodo->EsferasVertices.clear();
    for (int i = 0; i < n; ++i) {
      auto esfera = vtkSmartPointer<vtkSphereSource>::New();
      esfera->SetThetaResolution(6);
      esfera->SetPhiResolution(6);
      nodo->EsferasVertices.push_back(esfera);
      nodo->MapeadoresVertices.push_back(nuevoMapeador());
      nodo->ActoresVertices.push_back(NuevoActor());
    }
    nodo->NumeroVertices = n;
  }
  const float radio = Defectos::DameInstancia()->Radio;
  // The callback is optional. Without it the current name is empty, and spaces with a name of
  // their own are drawn in blue.
  const std::string actual = DameEspacioActual ? DameEspacioActual() : std::string();
  for (int i = 0; i < n; ++i) {
    vtkActor* a = nodo->ActoresVertices[i];
    vtkSphereSource* s = nodo->EsferasVertices[i];
    s->SetCenter(nodo->Puntos->GetPoint(i));
    if (nodo->tipo == kPlanta) {
      s->SetRadius(radio);
      a->GetProperty()->SetColor(1, 0, 0);
    } else {
      // Slightly larger than a floor's sphere, so that where a space and its floor share a corner
      // the space's colour covers the red: a radius of 0.2 becomes 0.204.
      s->SetRadius(radio * 1.02);
      if (nodo->espacio == actual) a->GetProperty()->SetColor(0, 1, 0);
      else a->GetProperty()->SetColor(0, 0, 1);
    }
    nodo->MapeadoresVertices[i]->SetInputConnection(s->GetOutputPort());
    a->SetMapper(nodo->MapeadoresVertices[i]);
    actoresescena::Anade(r, a);
  }
  Combinada->Cambiado();  // the spheres' centres
}

// The order matters: the code is set before Indexa reads it, the points and the outline's mapper
// exist before MontaSuperficie joins them, and the surface is ready before a bridge swaps its
// input for a tube.
void Vedificio::LlenaNodo(NodoVedificio* nodo, const Coordenadas& c, int id, int tipo, const std::string& nombrePlanta,
                          const std::string& nombreEspacio, const std::string& nombreElemento, ObjetoBase* objeto,
                          bool vertices) {
  vtkRenderer* r = panel_->GetRenderer();
  const int n = c.DameNumeroPuntos();
  nodo->planta = nombrePlanta;
  nodo->espacio = nombreEspacio;
  nodo->nombre = nombreElemento;
  nodo->tipo = tipo;
  nodo->EnEscena = 0;
  nodo->codigo = id;
  // The count before this node is added, so the first node gets 0. Later removals do not renumber
  // the others.
  nodo->Indice = NumeroElementos;
  nodo->elemento = objeto;
  Indexa(nodo);

  nodo->Actor = NuevoActor();
  nodo->ActorReverso = NuevoActor();
  nodo->ActorContorno = NuevoActor();
  nodo->MapeadorContorno = nuevoMapeador();
  nodo->Puntos = vtkSmartPointer<vtkPoints>::New();
  nodo->Puntos->SetNumberOfPoints(n);
  pon(nodo->ActorContorno, kRojo);

  bool crece = false;
  for (int i = 0; i < n; ++i) {
    float x, y, z;
    c.DamePunto(i, x, y, z);
    // The operator |= evaluates its right side each time; a short-circuiting form would stop
    // widening the extent after the first point that grew it.
    crece |= Ensancha(x, y);
    nodo->Puntos->SetPoint(i, x, y, z);
  }
  nodo->puntos = c.DamePuntos();

  MontaSuperficie(nodo, n);

  ColocaSegunTipo(nodo, vertices);
  if (esSombra(tipo)) ++NumeroSombras;

  // A bridge is drawn as a capped six-sided tube along its points. The same cells are given as
  // lines too, because the tube filter works on lines and not on polygons.
  if (esPuente(tipo)) {
    nodo->Tubo = vtkSmartPointer<vtkTubeFilter>::New();
    nodo->Tubo->SetNumberOfSides(6);
    nodo->Tubo->SetRadius(0.2);
    nodo->Tubo->CappingOn();
    nodo->Datos->SetLines(nodo->Celdas);
    nodo->Tubo->SetInputData(nodo->Datos);
    nodo->Mapeador->SetInputConnection(nodo->Tubo->GetOutputPort());
    nodo->Actor->SetMapper(nodo->Mapeador);
  }

  nodo->ActorContorno->SetMapper(nodo->MapeadorContorno);
  nodo->ActorContorno->GetProperty()->SetRepresentationToWireframe();
  nodo->Actor->GetProperty()->SetDiffuse(0.3);
  nodo->Actor->GetProperty()->SetAmbient(0.7);
  nodo->Actor->GetProperty()->SetSpecular(0.0);

  // From here on the walks bounded by the counter reach the node.
  ++NumeroElementos;

  const double opacidad = Transparente() ? 0.5 : 1.0;
  nodo->Actor->GetProperty()->SetOpacity(opacidad);
  if (tipo == kVentana) nodo->ActorReverso->GetProperty()->SetOpacity(opacidad);
  // Comes last so that it wins over the scene's setting: a space is created half transparent even
  // in an opaque scene.
  if (tipo == kEspacio) nodo->Actor->GetProperty()->SetOpacity(0.5);

  // A valid cache is extended instead of being thrown away for each new floor. If it is not valid
  // nothing is needed, since the next request walks the list and meets this node.
  if (tipo == kPlanta && cotasValidas_ && n > 0) cotasPlanta_.emplace(nombrePlanta, nodo->Puntos->GetPoint(0)[2]);

  // An element without points stays in the list, the index and the count, but with EnEscena at 0
  // and no surface or outline in the renderer.
  if (n == 0) return;
  if (crece) ActualizaEjes();
  // The actors are new: into the renderer without a search. A window's back face goes
  // first, its front face and edge after it.
  if (tipo == kVentana) MuestraVentana(nodo);
  actoresescena::Anade(r, nodo->Actor);
  // A single point has no edge to draw.
  if (n > 1 || tipo == kVentana) actoresescena::Anade(r, nodo->ActorContorno);
  nodo->EnEscena = 1;
}

// The element's polygon as one cell of its points, triangulated for its faces (a bridge
// has none) and drawn whole for its outline.
void Vedificio::MontaSuperficie(NodoVedificio* nodo, int n) {
  // For four points the cell is 0, 1, 2, 3. The points, cells and data are kept in the node so
  // that CambiaPuntos can rewrite them without building the pipeline again.
  nodo->Triangulador = vtkSmartPointer<vtkTriangleFilter>::New();
  nodo->Datos = vtkSmartPointer<vtkPolyData>::New();
  nodo->Mapeador = nuevoMapeador();
  nodo->Celdas = vtkSmartPointer<vtkCellArray>::New();
  nodo->Celdas->InsertNextCell(n);
  for (int i = 0; i < n; ++i) nodo->Celdas->InsertCellPoint(i);
  nodo->Datos->SetPoints(nodo->Puntos);
  nodo->Datos->SetPolys(nodo->Celdas);
  nodo->Triangulador->SetInputData(nodo->Datos);
  if (!esPuente(nodo->tipo)) nodo->Mapeador->SetInputConnection(nodo->Triangulador->GetOutputPort());
  // The outline takes the polygon before triangulation; fed from the filter, its wireframe would
  // show the inner diagonals.
  nodo->MapeadorContorno->SetInputData(nodo->Datos);
  nodo->Actor->SetMapper(nodo->Mapeador);
  // Both faces share one mapper, so a change of the points reaches the two of them.
  nodo->ActorReverso->SetMapper(nodo->Mapeador);
}

// The colour of the element's kind, and the small offsets that keep floors, spaces and
// walls of one plane from hiding each other.
void Vedificio::ColocaSegunTipo(NodoVedificio* nodo, bool vertices) {
  // The heights form layers: floors go down 0.004, spaces up 0.004, and walls lying wholly at
  // floor level up 0.006, above both. Walls with no point at that level go down 0.006, and those
  // with some go up 0.001.
  const int tipo = nodo->tipo;
  ColoreaTipo(nodo);
  if (tipo == kPlanta) {
    desplaza(nodo->Actor, 0, 0, -0.004);
    desplaza(nodo->ActorContorno, 0, 0, -0.004);
  } else if (tipo == kEspacio) {
    desplaza(nodo->Actor, 0, 0, 0.004);
    desplaza(nodo->ActorContorno, 0, 0, 0.004);
  }
  if (vertices && (tipo == kPlanta || tipo == kEspacio)) DibujaVertices(nodo);
  if (esMuro(tipo)) {
    // Looks up the floor by the node's planta, so the floor should be added before its walls;
    // otherwise they are measured from level 0.
    const int nivel = AlturaRespectoPlanta(nodo);
    const double dz = nivel == 1 ? 0.006 : nivel == 2 ? -0.006 : 0.001;
    desplaza(nodo->Actor, 0, 0, dz);
    desplaza(nodo->ActorContorno, 0, 0, dz);
  }
}

// A window is blue on both faces, each face a little off the wall on its own side. No
// render here: a building's windows each rendering the scene made its opening
// quadratic; the caller's redraw shows them.
void Vedificio::MuestraVentana(NodoVedificio* nodo) {
  vtkRenderer* r = panel_->GetRenderer();
  actoresescena::Anade(r, nodo->ActorReverso);
  Rgb azul;
  colorSuperficie(kVentana, azul);
  pon(nodo->Actor, azul);
  pon(nodo->ActorReverso, azul);
  const auto nv = normalDe(nodo->Puntos);
  // Kept in the node as well as used for the shifts below. A degenerate window has a zero normal,
  // and its faces then stay in one place.
  for (int i = 0; i < 3; ++i) nodo->Normal[i] = static_cast<float>(nv[i]);
  desplaza(nodo->Actor, 0.003 * nv[0], 0.003 * nv[1], 0.003 * nv[2]);
  desplaza(nodo->ActorContorno, 0.003 * nv[0], 0.003 * nv[1], 0.003 * nv[2]);
  // Opposite in sign to the front face, which leaves the two faces 0.006 apart with the window's
  // own plane between them.
  desplaza(nodo->ActorReverso, -0.003 * nv[0], -0.003 * nv[1], -0.003 * nv[2]);
}

void Vedificio::AnadeElemento(const Coordenadas& c, int id, int tipo, const std::string& nombrePlanta,
                              const std::string& nombreEspacio, const std::string& nombreElemento, const std::string&,
                              ObjetoBase* objeto) {
  LlenaNodo(NuevoNodo(), c, id, tipo, nombrePlanta, nombreEspacio, nombreElemento, objeto, true);
}

// Windows go in without an object and without vertex spheres, the two things that differ from
// AnadeElemento besides the camera.
void Vedificio::AnadeVentana(const Coordenadas& c, int id, int tipo, const std::string& nombrePlanta,
                             const std::string& nombreEspacio, const std::string& nombreElemento, const std::string&) {
  LlenaNodo(NuevoNodo(), c, id, tipo, nombrePlanta, nombreEspacio, nombreElemento, nullptr, false);
  if (c.DameNumeroPuntos() > 0) {
    vtkCamera* camara = panel_->GetRenderer()->GetActiveCamera();
    // In perspective Zoom divides the view angle, here to 45 / 1.3, about 34.6 degrees. Setting 45
    // first keeps a run of added windows from narrowing the view further with each one.
    camara->SetViewAngle(45.0);
    camara->Zoom(1.3);
  }
}

// The node's points and polygon made those of the list, in the objects it has: a new
// point array would make its mappers drop their buffers, and VTK finds a buffer it drops
// by a walk of every buffer of the window. Nothing changes when the points are the
// same. True when the scene's extent grew.
bool Vedificio::CambiaPuntos(NodoVedificio* nodo, const Coordenadas& c) {
  const int n = c.DameNumeroPuntos();
  vtkPoints* p = nodo->Puntos;
  // A different count settles it at once, and the loop stops at the first point that differs. The
  // comparison is exact, so the smallest move counts as a change.
  bool iguales = p->GetNumberOfPoints() == n;
  for (int i = 0; i < n && iguales; ++i) {
    float x, y, z;
    c.DamePunto(i, x, y, z);
    double q[3];
    p->GetPoint(i, q);
    iguales = q[0] == x && q[1] == y && q[2] == z;
  }
  // Refreshed even when the coordinates are equal, before the early return.
  nodo->puntos = c.DamePuntos();
  if (iguales) return false;
  bool crece = false;
  p->SetNumberOfPoints(n);
  for (int i = 0; i < n; ++i) {
    float x, y, z;
    c.DamePunto(i, x, y, z);
    crece |= Ensancha(x, y);
    p->SetPoint(i, x, y, z);
  }
  // SetPoint does not mark the array as changed; without this call VTK would go on drawing the old
  // shape.
  p->Modified();
  Combinada->Cambiado();
  nodo->Celdas->Reset();
  nodo->Celdas->InsertNextCell(n);
  for (int i = 0; i < n; ++i) nodo->Celdas->InsertCellPoint(i);
  nodo->Celdas->Modified();
  // With one point or none the data gets an empty cell array, so neither a surface nor an outline
  // comes out of it.
  nodo->Datos->SetPolys(n > 1 ? nodo->Celdas.Get() : vtkSmartPointer<vtkCellArray>::New().Get());
  nodo->Datos->Modified();
  return crece;
}

void Vedificio::ActualizaElemento(const Coordenadas& c, int id, int tipo, const std::string& nombrePlanta,
                                  const std::string& nombreEspacio, const std::string& nombreElemento,
                                  const std::string&) {
  // With a nonzero id the node is found under its old name, which is what lets nombreElemento
  // bring a new one.
  NodoVedificio* nodo = BuscaElemento(nombreElemento.c_str(), nombrePlanta, nombreEspacio, id);
  if (!nodo) return;
  // The cached levels may be wrong if the node was a floor or becomes one, so both kinds are
  // tested, before tipo is overwritten.
  if (tipo == kPlanta || nodo->tipo == kPlanta) OlvidaCotas();
  vtkRenderer* r = panel_->GetRenderer();
  const int n = c.DameNumeroPuntos();
  nodo->tipo = tipo;
  const bool crece = CambiaPuntos(nodo, c);
  // The actors stay where they are in the renderer: only their input changed.
  if (n > 1) actoresescena::Anade(r, nodo->ActorContorno);
  else actoresescena::Quita(r, {nodo->ActorContorno});
  // A hidden element takes its new shape but stays hidden.
  if (nodo->EnEscena == 1) {
    actoresescena::Anade(r, nodo->Actor);
    if (tipo == kVentana) actoresescena::Anade(r, nodo->ActorReverso);
  }
  if (crece) ActualizaEjes();

  // A renamed floor or space renames itself in every node that belongs to it.
  if (tipo == kPlanta && nodo->planta != nombreElemento) {
    // A copy is needed: the loop also renames this very node, and comparing with its own field
    // would then stop matching the rest.
    const std::string antigua = nodo->planta;
    for (NodoVedificio* m : DameNodos())
      if (m->planta == antigua) m->planta = nombreElemento;
  } else if (tipo == kEspacio && nodo->espacio != nombreElemento) {
    const std::string antiguo = nodo->espacio;
    for (NodoVedificio* m : DameNodos())
      if (m->espacio == antiguo) m->espacio = nombreElemento;
  }
  nodo->nombre = nombreElemento;
  // After the renaming, because the spheres' colour depends on whether the space's name is the
  // current one.
  if (tipo == kPlanta || tipo == kEspacio) DibujaVertices(nodo);
}

// The first node of each id (markers aside) is found without a walk; ids given to more
// than one node are remembered, so that removing the first finds the next.
void Vedificio::Indexa(NodoVedificio* nodo) {
  // emplace leaves an existing entry alone, so the earliest node keeps the id and the repeat is
  // only noted in idsRepetidos_.
  if (nodo->Marcador) return;
  if (!porId_.emplace(nodo->codigo, nodo).second) idsRepetidos_.insert(nodo->codigo);
}

void Vedificio::Desindexa(NodoVedificio* nodo) {
  // Must run while the node is still linked, as the search for a successor starts from its
  // Siguiente. If two nodes share id 7, removing the first points 7 at the second.
  const auto encontrado = porId_.find(nodo->codigo);
  // The index names another node, or none, so this one can go without a change to it.
  if (encontrado == porId_.end() || encontrado->second != nodo) return;
  porId_.erase(encontrado);
  if (!idsRepetidos_.count(nodo->codigo)) return;
  // Looking forward is enough: nodes are appended, so the indexed one is the earliest with its id.
  for (NodoVedificio* m = nodo->Siguiente; m; m = m->Siguiente)
    if (m->codigo == nodo->codigo && !m->Marcador) {
      porId_.emplace(m->codigo, m);
      return;
    }
  idsRepetidos_.erase(nodo->codigo);
}

// Removes one node, the first with that id, and returns the id, or 0 when there is none. Another
// node with the same id takes its place in the index.
int Vedificio::Elimina(int id) {
  const auto encontrado = porId_.find(id);
  if (encontrado == porId_.end()) return 0;
  NodoVedificio* n = encontrado->second;
  NodoVedificio* anterior = n->Anterior;
  std::vector<vtkProp*> salen{n->ActorContorno};
  // The surface of a hidden node is not in the renderer and is left out of the removal. The marked
  // node is included whatever its flag says, and its mark is cleared so that IdMarcado does not
  // name a node that is gone.
  if (n->EnEscena == 1 || n->codigo == IdMarcado) {
    if (n->codigo == IdMarcado) IdMarcado = -1;
    salen.push_back(n->Actor);
    if (n->tipo == kVentana) salen.push_back(n->ActorReverso);
  }
  for (vtkProp* a : n->Esferas()) salen.push_back(a);
  n->panel = nullptr;  // its spheres go in the same pass
  actoresescena::Quita(panel_->GetRenderer(), salen);
  // Comes after Quita, since this call deletes the node and with it its hold on the actors just
  // listed.
  Desengancha(anterior, n);
  return id;
}

void Vedificio::Desengancha(NodoVedificio* anterior, NodoVedificio* n) {
  // First, while the links that Desindexa follows are intact and the node can still be read.
  Desindexa(n);
  if (anterior) anterior->Siguiente = n->Siguiente;
  else Primero = n->Siguiente;
  if (n->Siguiente) n->Siguiente->Anterior = anterior;
  // Primero has already been updated, so removing the first node moves Actual to the new first
  // one, or to null when the list is empty.
  if (Actual == n) Actual = anterior ? anterior : Primero;
  if (Ultimo == n) Ultimo = anterior;
  if (n->tipo == kPlanta) OlvidaCotas();
  --NumeroElementos;
  if (esSombra(n->tipo)) --NumeroSombras;
  // The caller's pointer is dead after this; the kind and the counters above had to be read and
  // changed before.
  delete n;
}

void Vedificio::EliminaElemento(int id) { Elimina(id); }

// ---------------------------------------------------------------- axes and camera

void Vedificio::ConstruyeEjes() {
  // Makes new actors and drops the old ones, so callers must take those out of the renderer
  // beforehand, while the members still name them.
  vtkRenderer* r = panel_->GetRenderer();
  LineasEjes = vtkSmartPointer<vtkCellArray>::New();
  PuntosEjes = vtkSmartPointer<vtkPoints>::New();
  ActorEjes = vtkSmartPointer<vtkActor>::New();
  MapeadorEjes = nuevoMapeador();
  DatosEjes = vtkSmartPointer<vtkPolyData>::New();
  for (int i = 0; i < 4; ++i) {
    MapeadoresEtiquetas[i] = nuevoMapeador();
    TextosEtiquetas[i] = vtkSmartPointer<vtkVectorText>::New();
    EtiquetasEjes[i] = vtkSmartPointer<vtkFollower>::New();
  }
  // Symmetric about the origin: the camera presets aim at the extent's centre.
  if (std::fabs(XMin) > XMax) XMax = -XMin;
  else XMin = -XMax;
  // The larger side wins and is mirrored: from -30 to 50 becomes -50 to 50, and from -45 to 30
  // becomes -45 to 45.
  if (std::fabs(YMin) > YMax) YMax = -YMin;
  else YMin = -YMax;
  // The lines run a tenth past the extent, to 33 for an extent of 30, and lie just above level 0.
  PuntosEjes->InsertNextPoint(1.1 * XMin, 0, 0.001);
  PuntosEjes->InsertNextPoint(1.1 * XMax, 0, 0.001);
  PuntosEjes->InsertNextPoint(0, 1.1 * YMin, 0.001);
  PuntosEjes->InsertNextPoint(0, 1.1 * YMax, 0.001);
  const vtkIdType ejeY[2] = {2, 3}, ejeX[2] = {0, 1};
  LineasEjes->InsertNextCell(2, ejeY);
  LineasEjes->InsertNextCell(2, ejeX);
  DatosEjes->SetPoints(PuntosEjes);
  DatosEjes->SetLines(LineasEjes);
  ActorEjes->GetProperty()->SetColor(0.1, 0.1, 0.1);
  MapeadorEjes->SetInputData(DatosEjes);
  ActorEjes->SetMapper(MapeadorEjes);
  static const char* const textos[4] = {"Y", "X", "-X", "-Y"};
  // In the order of textos, each half a unit past the end of its line: for an extent of 30, "Y"
  // stands at 33.5.
  const double lugares[4][3] = {{-0.5, 1.1 * YMax + 0.5, -0.1},
                                {1.1 * XMax + 0.5, -0.5, -0.1},
                                {1.1 * XMin - 0.5, -0.5, -0.1},
                                {-0.5, 1.1 * YMin - 0.5, -0.1}};
  for (int i = 0; i < 4; ++i) {
    vtkFollower* e = EtiquetasEjes[i];
    // A follower keeps its text turned towards this camera as the view rotates.
    e->SetCamera(r->GetActiveCamera());
    TextosEtiquetas[i]->SetText(textos[i]);
    MapeadoresEtiquetas[i]->SetInputConnection(TextosEtiquetas[i]->GetOutputPort());
    e->SetMapper(MapeadoresEtiquetas[i]);
    e->GetProperty()->SetColor(0, 0, 0);
    e->GetProperty()->SetSpecular(1.0);
    e->GetProperty()->SetAmbient(1.0);
    // The text has no geometry until the pipeline runs, so the centre could not be read without
    // this. As the origin, that centre makes the label turn and scale about its middle.
    MapeadoresEtiquetas[i]->Update();
    double centro[3];
    MapeadoresEtiquetas[i]->GetInput()->GetCenter(centro);
    e->SetOrigin(centro);
    e->SetPosition(lugares[i][0], lugares[i][1], lugares[i][2]);
    e->SetScale(1.5, 1.5, 1.5);
  }
}

// The removal comes before ConstruyeEjes, which overwrites the members; afterwards the old actors
// could no longer be found and would stay on screen.
void Vedificio::ActualizaEjes() {
  vtkRenderer* r = panel_->GetRenderer();
  for (auto& e : EtiquetasEjes)
    if (e) r->RemoveActor(e);
  if (ActorEjes) r->RemoveActor(ActorEjes);
  ConstruyeEjes();
  for (auto& e : EtiquetasEjes) r->AddActor(e);
  r->AddActor(ActorEjes);
}

// The interactor may be null; the tolerance is set all the same. VTK reads it as a fraction of the
// window's size, so picking has to be close.
void Vedificio::PreparaSeleccion(vtkRenderWindowInteractor* interactor) {
  Interactor = interactor;
  Selector->SetTolerance(0.001);
  if (Interactor) Interactor->SetPicker(Selector);
}

// Puts the extent back to 60 by 60 about the origin without looking at the nodes, so it belongs
// before the elements are added; their points then widen it again.
void Vedificio::PreparaEscena() {
  vtkRenderer* r = panel_->GetRenderer();
  XMin = -30;
  XMax = 30;
  YMin = -30;
  YMax = 30;
  for (auto& e : EtiquetasEjes)
    if (e) r->RemoveActor(e);
  if (ActorEjes) r->RemoveActor(ActorEjes);
  ConstruyeEjes();
  r->AddActor(ActorEjes);
  for (auto& e : EtiquetasEjes) r->AddActor(e);
  Camara = r->GetActiveCamera();
  Camara->ParallelProjectionOff();
  const double cx = std::trunc((XMin + XMax) * 0.5), cy = std::trunc((YMin + YMax) * 0.5);
  Camara->SetFocalPoint(cx, cy, 0);
  // The 5 only sets the direction, straight down on the plan. ajustaCamara replaces the distance
  // with one that fits the scene.
  Camara->SetPosition(cx, cy, 5.0);
  Camara->SetViewUp(0, 1, 0);
  Camara->ComputeViewPlaneNormal();
  Camara->OrthogonalizeViewUp();
  // Set before ajustaCamara, which keeps the angle it finds. The zoom after it narrows 45 degrees
  // to about 32, enlarging the fitted scene by 1.4.
  Camara->SetViewAngle(45.0);
  ajustaCamara(r);
  Camara->Zoom(1.4);
  RenderizaVista3D();
}

// 0 plan, 1 north ("Alzado Y"), 2 south, 3 east ("Alzado X"), 4 west.
void Vedificio::Preset(int cual) {
  vtkRenderer* r = panel_->GetRenderer();
  Camara = r->GetActiveCamera();
  // ConstruyeEjes makes the extent symmetric, so the centre comes out at 0 and the side views
  // below look at the origin from one unit away.
  const double cx = std::trunc((XMin + XMax) * 0.5), cy = std::trunc((YMin + YMax) * 0.5);
  Camara->SetFocalPoint(cx, cy, 0);
  switch (cual) {
    case 0:
      Camara->SetPosition(cx, cy, 5);
      // Looking down the z axis the upward direction cannot be z, so the plan uses y; the side
      // views use z.
      Camara->SetViewUp(0, 1, 0);
      break;
    case 1:
      Camara->SetPosition(0, cy + 1, 0);
      Camara->SetViewUp(0, 0, 1);
      break;
    case 2:
      Camara->SetPosition(0, -(cy + 1), 0);
      Camara->SetViewUp(0, 0, 1);
      break;
    case 3:
      Camara->SetPosition(cx + 1, 0, 0);
      Camara->SetViewUp(0, 0, 1);
      break;
    default:
      Camara->SetPosition(-(cx + 1), 0, 0);
      Camara->SetViewUp(0, 0, 1);
      break;
  }
  // Only the plan goes back to 45 degrees. The side views keep the angle the camera has.
  if (cual == 0) {
    Camara->ComputeViewPlaneNormal();
    Camara->OrthogonalizeViewUp();
    Camara->SetViewAngle(45.0);
  }
  ajustaCamara(r);
  Camara->Zoom(1.4);
  Luces = r->GetLights();
  // GetNextItem goes on from the collection's cursor, so the cursor is reset to get the first
  // light. That light then follows the camera, and the sides facing the viewer are lit.
  Luces->InitTraversal();
  Luz = Luces->GetNextItem();
  if (Luz) {
    Luz->SetPosition(Camara->GetPosition());
    Luz->SetFocalPoint(Camara->GetFocalPoint());
  }
  RenderizaVista3D();
}

void Vedificio::VistaPlanta() { Preset(0); }
void Vedificio::VistaNorte() { Preset(1); }
void Vedificio::VistaSur() { Preset(2); }
void Vedificio::VistaEste() { Preset(3); }
void Vedificio::VistaOeste() { Preset(4); }

// ---------------------------------------------------------------- display

void Vedificio::PonTransparente() {
  // Windows fade on their two faces, the other kinds on surface and outline. Hidden nodes are
  // changed too, so they come back with the same opacity.
  for (NodoVedificio* n : DameNodos()) {
    if (n->tipo == kVentana) {
      n->Actor->GetProperty()->SetOpacity(0.5);
      n->ActorReverso->GetProperty()->SetOpacity(0.5);
    } else {
      n->Actor->GetProperty()->SetOpacity(0.5);
      n->ActorContorno->GetProperty()->SetOpacity(0.5);
    }
  }
  RenderizaVista3D();
}

void Vedificio::PonOpaco() {
  for (NodoVedificio* n : DameNodos()) {
    if (n->tipo == kVentana) {
      n->Actor->GetProperty()->SetOpacity(1.0);
      n->ActorReverso->GetProperty()->SetOpacity(1.0);
    } else {
      n->Actor->GetProperty()->SetOpacity(1.0);
      n->ActorContorno->GetProperty()->SetOpacity(1.0);
    }
  }
  RenderizaVista3D();
}

// Only nodes marked as out of the scene are added, and their mark is set at the same time. With no
// nodes it returns without a render.
void Vedificio::DibujaTodo() {
  if (!Primero) return;
  vtkRenderer* r = panel_->GetRenderer();
  for (NodoVedificio* n : DameNodos())
    if (n->EnEscena == 0) {
      n->EnEscena = 1;
      actoresescena::Anade(r, n->Actor);
      if (n->tipo == kVentana) actoresescena::Anade(r, n->ActorReverso);
    }
  RenderizaVista3D();
}

// Changes the surfaces only, and does not render: the new look appears with the caller's next one.
void Vedificio::RepresentaPuntos() {
  for (NodoVedificio* n : DameNodos()) n->Actor->GetProperty()->SetRepresentationToPoints();
}

void Vedificio::RepresentaSuperficies() {
  for (NodoVedificio* n : DameNodos()) n->Actor->GetProperty()->SetRepresentationToSurface();
}

void Vedificio::MuestraEsferas(BCBvtkRenderWindow* panel) {
  // The nodes only add their spheres; the single render after the loop shows them all.
  for (NodoVedificio* n : DameNodos()) n->MuestraEsferas(panel);
  panel->GetRenderWindow()->Render();
}

void Vedificio::OcultaEsferas(BCBvtkRenderWindow* panel) {
  // Gathered into one list so that the renderer is gone through once for the whole building, and
  // not once for each node. The nodes keep their spheres, ready for MuestraEsferas.
  std::vector<vtkProp*> esferas;
  for (NodoVedificio* n : DameNodos())
    for (auto& a : n->ActoresVertices) esferas.push_back(a);
  actoresescena::Quita(panel->GetRenderer(), esferas);
  panel->GetRenderWindow()->Render();
}

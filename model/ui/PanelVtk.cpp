/*
 * Builds tubes, spheres and filled outlines as VTK actors and hands out integer handles for them.
 * Creating an actor just stores it in the handle map; AnadeActor puts it in the scene, QuitaActor
 * takes it out and LiberaActor also forgets it. The Rehace methods swap the geometry behind a
 * handle that already exists. Nothing appears on screen until Renderiza is called.
 */
#include "model/ui/PanelVtk.h"

#include <vtkActor.h>
#include <vtkAppendPolyData.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkSphereSource.h>
#include <vtkTriangleFilter.h>
#include <vtkTubeFilter.h>

namespace {

// VTK objects are made through New; the smart pointer holds that reference and drops it at scope
// end, so an object lives on through whatever it was connected to.
template <class T>
vtkSmartPointer<T> nuevo() {
  return vtkSmartPointer<T>::New();
}

vtkSmartPointer<vtkSphereSource> esfera(const Punto3D& c, double radio, int divisiones) {
  auto s = nuevo<vtkSphereSource>();
  s->SetCenter(c.x, c.y, c.z);
  s->SetRadius(radio);
  s->SetThetaResolution(divisiones);
  s->SetPhiResolution(divisiones);
  return s;
}

// A tube along the points, in their order.
vtkSmartPointer<vtkTubeFilter> tubo(const std::vector<Punto3D>& lista, double radio, int lados) {
  const auto n = static_cast<vtkIdType>(lista.size());
  auto puntos = nuevo<vtkPoints>();
  puntos->SetNumberOfPoints(n);
  auto celdas = nuevo<vtkCellArray>();
  // A single polyline cell holds all n points, so the tube bends at inner points instead of being
  // cut into separate pieces.
  celdas->InsertNextCell(n);
  for (vtkIdType i = 0; i < n; ++i) {
    const Punto3D& p = lista[static_cast<size_t>(i)];
    puntos->SetPoint(i, p.x, p.y, p.z);
    celdas->InsertCellPoint(i);
  }
  auto linea = nuevo<vtkPolyData>();
  linea->SetPoints(puntos);
  linea->SetLines(celdas);
  auto t = nuevo<vtkTubeFilter>();
  t->SetInputData(linea);
  t->SetNumberOfSides(lados);
  t->SetRadius(radio);
  return t;
}

// The segment's tube and its two end spheres, appended into the mapper's input.
void conectaTubo(vtkPolyDataMapper* mapper, const Punto3D& a, const Punto3D& b, double radioTubo, int lados,
                 double radioEsferas, int divisiones) {
  auto junta = nuevo<vtkAppendPolyData>();
  // The temporary filter pointers die at the end of each statement; the pipeline connection keeps
  // the filters alive.
  junta->AddInputConnection(tubo({a, b}, radioTubo, lados)->GetOutputPort());
  junta->AddInputConnection(esfera(a, radioEsferas, divisiones)->GetOutputPort());
  junta->AddInputConnection(esfera(b, radioEsferas, divisiones)->GetOutputPort());
  // Setting the input connection replaces the previous one, which lets creation and rebuilding
  // share this function.
  mapper->SetInputConnection(junta->GetOutputPort());
}

// The polyline's capped tube and its spheres, appended into the mapper's input.
void conectaPoliTubo(vtkPolyDataMapper* mapper, const std::vector<Punto3D>& lista, double radioTubo, int lados,
                     const std::vector<Punto3D>& esferas, double radioEsferas, int divisiones) {
  auto junta = nuevo<vtkAppendPolyData>();
  for (const Punto3D& c : esferas) junta->AddInputConnection(esfera(c, radioEsferas, divisiones)->GetOutputPort());
  // A tube needs two points. With fewer, just the spheres are drawn.
  if (lista.size() >= 2) {
    auto t = tubo(lista, radioTubo, lados);
    t->CappingOn();
    junta->AddInputConnection(t->GetOutputPort());
  }
  mapper->SetInputConnection(junta->GetOutputPort());
}

}  // namespace

// Kept out of the header so that VTK's types stay in this source. The map's references keep an
// actor alive while it is out of the scene.
struct PanelVtk::Actores {
  std::map<Actor, vtkSmartPointer<vtkActor>> porId;
};

PanelVtk::PanelVtk(vtkRenderer* renderer, vtkRenderWindow* ventana)
    : actores_(std::make_unique<Actores>()), renderer_(renderer), ventana_(ventana) {}

// Must be defined where Actores is complete, because the unique_ptr deletes it here.
PanelVtk::~PanelVtk() = default;

// Uses find rather than operator[], so asking for an unknown handle does not add an empty entry.
vtkActor* PanelVtk::DameActor(Actor actor) const {
  auto it = actores_->porId.find(actor);
  return it == actores_->porId.end() ? nullptr : it->second.Get();
}

PanelVista3D::Actor PanelVtk::CreaTuboConEsferas(const Punto3D& a, const Punto3D& b, double radioTubo, int lados,
                                                 double radioEsferas, int divisiones, Color color) {
  auto mapper = nuevo<vtkPolyDataMapper>();
  conectaTubo(mapper, a, b, radioTubo, lados, radioEsferas, divisiones);
  auto actor = nuevo<vtkActor>();
  actor->SetMapper(mapper);
  actor->GetProperty()->SetColor(color.r, color.g, color.b);
  // Incremented before use: the first handle is 1, so 0 never names an actor, and released handles
  // are not given out again.
  actores_->porId[++ultimo_] = actor;
  return ultimo_;
}

// The actor object stays the same, so its handle and its place in the scene survive the change. An
// unknown handle is ignored.
void PanelVtk::RehaceTuboConEsferas(Actor id, const Punto3D& a, const Punto3D& b, double radioTubo, int lados,
                                    double radioEsferas, int divisiones, Color color) {
  vtkActor* actor = DameActor(id);
  if (!actor) return;
  auto* mapper = vtkPolyDataMapper::SafeDownCast(actor->GetMapper());
  if (!mapper) return;
  conectaTubo(mapper, a, b, radioTubo, lados, radioEsferas, divisiones);
  actor->GetProperty()->SetColor(color.r, color.g, color.b);
}

PanelVista3D::Actor PanelVtk::CreaPoliTubo(const std::vector<Punto3D>& puntos, double radioTubo, int lados,
                                           const std::vector<Punto3D>& esferas, double radioEsferas, int divisiones,
                                           Color color) {
  auto mapper = nuevo<vtkPolyDataMapper>();
  conectaPoliTubo(mapper, puntos, radioTubo, lados, esferas, radioEsferas, divisiones);
  auto actor = nuevo<vtkActor>();
  actor->SetMapper(mapper);
  actor->GetProperty()->SetColor(color.r, color.g, color.b);
  actores_->porId[++ultimo_] = actor;
  return ultimo_;
}

void PanelVtk::RehacePoliTubo(Actor id, const std::vector<Punto3D>& puntos, double radioTubo, int lados,
                              const std::vector<Punto3D>& esferas, double radioEsferas, int divisiones, Color color) {
  vtkActor* actor = DameActor(id);
  // An unknown handle gives a null mapper too, so one test covers both cases.
  auto* mapper = actor ? vtkPolyDataMapper::SafeDownCast(actor->GetMapper()) : nullptr;
  if (!mapper) return;
  conectaPoliTubo(mapper, puntos, radioTubo, lados, esferas, radioEsferas, divisiones);
  actor->GetProperty()->SetColor(color.r, color.g, color.b);
}

PanelVista3D::Actor PanelVtk::CreaEsfera(const Punto3D& centro, double radio, int divisiones, Color color) {
  auto mapper = nuevo<vtkPolyDataMapper>();
  // The mapper's connection keeps the sphere source alive after this statement.
  mapper->SetInputConnection(esfera(centro, radio, divisiones)->GetOutputPort());
  auto actor = nuevo<vtkActor>();
  actor->SetMapper(mapper);
  actor->GetProperty()->SetColor(color.r, color.g, color.b);
  actores_->porId[++ultimo_] = actor;
  return ultimo_;
}

// Makes two actors over one polygon, neither added to the scene yet. The fill is triangulated so
// that concave outlines are covered correctly, while the line actor reads the raw polygon and
// shows its border alone. They get separate consecutive handles, for example 5 and 6 when the last
// one was 4, and each must be added and released on its own.
void PanelVtk::CreaContorno(const std::vector<Punto3D>& puntos, Color relleno, double opacidad, Color lineas,
                            Actor& actorRelleno, Actor& actorLineas) {
  const auto n = static_cast<vtkIdType>(puntos.size());
  auto conjunto = nuevo<vtkPoints>();
  conjunto->SetNumberOfPoints(n);
  for (vtkIdType i = 0; i < n; ++i) {
    const Punto3D& p = puntos[static_cast<size_t>(i)];
    conjunto->SetPoint(i, p.x, p.y, p.z);
  }
  auto celdas = nuevo<vtkCellArray>();
  celdas->InsertNextCell(n);
  for (vtkIdType i = 0; i < n; ++i) celdas->InsertCellPoint(i);
  auto datos = nuevo<vtkPolyData>();
  datos->SetPoints(conjunto);
  datos->SetPolys(celdas);
  auto filtro = nuevo<vtkTriangleFilter>();
  filtro->SetInputData(datos);

  auto mapperRelleno = nuevo<vtkPolyDataMapper>();
  mapperRelleno->SetInputConnection(filtro->GetOutputPort());
  auto relleno3D = nuevo<vtkActor>();
  relleno3D->SetMapper(mapperRelleno);
  relleno3D->GetProperty()->SetColor(relleno.r, relleno.g, relleno.b);
  // Opacity applies to the fill; the lines stay opaque.
  relleno3D->GetProperty()->SetOpacity(opacidad);

  auto mapperLineas = nuevo<vtkPolyDataMapper>();
  mapperLineas->SetInputData(datos);
  auto lineas3D = nuevo<vtkActor>();
  lineas3D->SetMapper(mapperLineas);
  lineas3D->GetProperty()->SetColor(lineas.r, lineas.g, lineas.b);
  lineas3D->GetProperty()->SetRepresentationToWireframe();

  actores_->porId[++ultimo_] = relleno3D;
  actorRelleno = ultimo_;
  actores_->porId[++ultimo_] = lineas3D;
  actorLineas = ultimo_;
}

// An unknown handle or a null renderer makes this a no-op.
void PanelVtk::AnadeActor(Actor id) {
  if (vtkActor* a = DameActor(id); a && renderer_) renderer_->AddActor(a);
}

void PanelVtk::QuitaActor(Actor id) {
  if (vtkActor* a = DameActor(id); a && renderer_) renderer_->RemoveActor(a);
}

// The actor must leave the renderer first: once its entry is erased the handle finds nothing, and
// the renderer's own reference would keep it drawn.
void PanelVtk::LiberaActor(Actor id) {
  QuitaActor(id);
  actores_->porId.erase(id);
}

// Refits the near and far planes to the visible actors, so that geometry added or moved since the
// last fit is not cut off. The viewpoint does not change.
void PanelVtk::ReiniciaRecorteCamara() {
  if (renderer_) renderer_->ResetCameraClippingRange();
}

void PanelVtk::Renderiza() {
  if (ventana_) ventana_->Render();
}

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
#include <vtkTubeFilter.h>

namespace {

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

// The segment's tube and its two end spheres, appended into the mapper's input.
void conectaTubo(vtkPolyDataMapper* mapper, const Punto3D& a, const Punto3D& b, double radioTubo, int lados,
                 double radioEsferas, int divisiones) {
  auto puntos = nuevo<vtkPoints>();
  puntos->SetNumberOfPoints(2);
  puntos->SetPoint(0, a.x, a.y, a.z);
  puntos->SetPoint(1, b.x, b.y, b.z);
  auto celdas = nuevo<vtkCellArray>();
  const vtkIdType ids[2] = {0, 1};
  celdas->InsertNextCell(2, ids);
  auto linea = nuevo<vtkPolyData>();
  linea->SetPoints(puntos);
  linea->SetLines(celdas);
  auto tubo = nuevo<vtkTubeFilter>();
  tubo->SetInputData(linea);
  tubo->SetNumberOfSides(lados);
  tubo->SetRadius(radioTubo);
  auto junta = nuevo<vtkAppendPolyData>();
  junta->AddInputConnection(tubo->GetOutputPort());
  junta->AddInputConnection(esfera(a, radioEsferas, divisiones)->GetOutputPort());
  junta->AddInputConnection(esfera(b, radioEsferas, divisiones)->GetOutputPort());
  mapper->SetInputConnection(junta->GetOutputPort());
}

}  // namespace

struct PanelVtk::Actores {
  std::map<Actor, vtkSmartPointer<vtkActor>> porId;
};

PanelVtk::PanelVtk(vtkRenderer* renderer, vtkRenderWindow* ventana)
    : actores_(std::make_unique<Actores>()), renderer_(renderer), ventana_(ventana) {}

PanelVtk::~PanelVtk() = default;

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
  actores_->porId[++ultimo_] = actor;
  return ultimo_;
}

void PanelVtk::RehaceTuboConEsferas(Actor id, const Punto3D& a, const Punto3D& b, double radioTubo, int lados,
                                    double radioEsferas, int divisiones, Color color) {
  vtkActor* actor = DameActor(id);
  if (!actor) return;
  auto* mapper = vtkPolyDataMapper::SafeDownCast(actor->GetMapper());
  if (!mapper) return;
  conectaTubo(mapper, a, b, radioTubo, lados, radioEsferas, divisiones);
  actor->GetProperty()->SetColor(color.r, color.g, color.b);
}

PanelVista3D::Actor PanelVtk::CreaEsfera(const Punto3D& centro, double radio, int divisiones, Color color) {
  auto mapper = nuevo<vtkPolyDataMapper>();
  mapper->SetInputConnection(esfera(centro, radio, divisiones)->GetOutputPort());
  auto actor = nuevo<vtkActor>();
  actor->SetMapper(mapper);
  actor->GetProperty()->SetColor(color.r, color.g, color.b);
  actores_->porId[++ultimo_] = actor;
  return ultimo_;
}

void PanelVtk::AnadeActor(Actor id) {
  if (vtkActor* a = DameActor(id); a && renderer_) renderer_->AddActor(a);
}

void PanelVtk::QuitaActor(Actor id) {
  if (vtkActor* a = DameActor(id); a && renderer_) renderer_->RemoveActor(a);
}

void PanelVtk::LiberaActor(Actor id) {
  QuitaActor(id);
  actores_->porId.erase(id);
}

void PanelVtk::ReiniciaRecorteCamara() {
  if (renderer_) renderer_->ResetCameraClippingRange();
}

void PanelVtk::Renderiza() {
  if (ventana_) ventana_->Render();
}

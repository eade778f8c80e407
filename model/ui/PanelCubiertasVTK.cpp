/*
 * Builds the VTK pipeline for one roof polygon, a filled surface and a wireframe outline over the
 * same points, and adds both actors to the renderer. The caller owns the returned bundle and hands
 * it back to QuitaActores to take the actors out of the scene.
 */
#include "model/ui/PanelCubiertasVTK.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTriangleFilter.h>

// Defined here, where the VTK classes are complete; the header just forward-declares them.
ObjetosCubiertaVTK::~ObjetosCubiertaVTK() = default;

PanelCubiertasVTK::PanelCubiertasVTK(vtkRenderer* renderer) : renderer_(renderer) {}

PanelCubiertasVTK::~PanelCubiertasVTK() = default;

vtkRenderer* PanelCubiertasVTK::DameRenderer() const { return renderer_; }

std::unique_ptr<ObjetosCubierta> PanelCubiertasVTK::CreaObjetos(const std::vector<Punto3D>& puntos) {
  auto o = std::make_unique<ObjetosCubiertaVTK>();
  o->actorSuperficie = vtkSmartPointer<vtkActor>::New();
  o->mapeadorContorno = vtkSmartPointer<vtkPolyDataMapper>::New();
  o->puntosEscena = vtkSmartPointer<vtkPoints>::New();
  o->puntosEscena->SetNumberOfPoints(static_cast<vtkIdType>(puntos.size()));
  for (size_t i = 0; i < puntos.size(); ++i)
    o->puntosEscena->SetPoint(static_cast<vtkIdType>(i), puntos[i].x, puntos[i].y, puntos[i].z);
  o->actorContorno = vtkSmartPointer<vtkActor>::New();

  o->actorContorno->GetProperty()->SetColor(1.0, 0.0, 0.0);
  o->actorSuperficie->GetProperty()->SetColor(0.8, 0.4, 0.4);

  o->filtroTriangulos = vtkSmartPointer<vtkTriangleFilter>::New();
  o->datosPoligono = vtkSmartPointer<vtkPolyData>::New();
  o->mapeadorSuperficie = vtkSmartPointer<vtkPolyDataMapper>::New();
  o->celdas = vtkSmartPointer<vtkCellArray>::New();
  // One polygon cell joins the points in the order given, closing from the last to the first.
  o->celdas->InsertNextCell(static_cast<vtkIdType>(puntos.size()));
  for (size_t i = 0; i < puntos.size(); ++i) o->celdas->InsertCellPoint(static_cast<vtkIdType>(i));
  o->datosPoligono->SetPoints(o->puntosEscena);
  o->datosPoligono->SetPolys(o->celdas);

  // The surface goes through triangulation because VTK draws a raw polygon as if convex; the
  // outline uses the raw polygon so that no inner triangle edges show.
  o->filtroTriangulos->SetInputData(o->datosPoligono);
  o->mapeadorContorno->SetInputData(o->datosPoligono);
  o->actorSuperficie->SetMapper(o->mapeadorSuperficie);
  o->actorContorno->SetMapper(o->mapeadorContorno);
  o->actorContorno->GetProperty()->SetRepresentationToWireframe();
  o->mapeadorSuperficie->SetInputConnection(o->filtroTriangulos->GetOutputPort());

  if (renderer_) {
    renderer_->AddActor(o->actorSuperficie);
    renderer_->AddActor(o->actorContorno);
  }
  return o;
}

// The renderer holds its own references, so dropping the bundle alone would leave the actors
// drawn. A bundle of another class, or a null renderer, is ignored.
void PanelCubiertasVTK::QuitaActores(ObjetosCubierta& objetos) {
  auto* o = dynamic_cast<ObjetosCubiertaVTK*>(&objetos);
  if (!o || !renderer_) return;
  renderer_->RemoveActor(o->actorSuperficie);
  renderer_->RemoveActor(o->actorContorno);
}

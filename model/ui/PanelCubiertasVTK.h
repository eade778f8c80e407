#pragma once
// The roof definition window's panel over VTK: each roof element's filled surface and red
// wireframe outline in the panel's renderer.
#include <memory>
#include <vector>

#include <vtkSmartPointer.h>

#include "model/PanelCubiertas.h"

class vtkActor;
class vtkCellArray;
class vtkPoints;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkRenderer;
class vtkTriangleFilter;

// The eight toolkit objects of one roof element; released with it.
class ObjetosCubiertaVTK : public ObjetosCubierta {
 public:
  ~ObjetosCubiertaVTK() override;

  vtkSmartPointer<vtkPolyDataMapper> mapeadorContorno;
  vtkSmartPointer<vtkPoints> puntosEscena;
  vtkSmartPointer<vtkTriangleFilter> filtroTriangulos;
  vtkSmartPointer<vtkPolyData> datosPoligono;
  vtkSmartPointer<vtkPolyDataMapper> mapeadorSuperficie;
  vtkSmartPointer<vtkCellArray> celdas;
  vtkSmartPointer<vtkActor> actorSuperficie;  // colour (0.8, 0.4, 0.4)
  vtkSmartPointer<vtkActor> actorContorno;    // colour (1, 0, 0), wireframe
};

class PanelCubiertasVTK : public PanelCubiertas {
 public:
  // The renderer of the roof window's render-window panel.
  explicit PanelCubiertasVTK(vtkRenderer* renderer);
  ~PanelCubiertasVTK() override;

  std::unique_ptr<ObjetosCubierta> CreaObjetos(const std::vector<Punto3D>& puntos) override;
  void QuitaActores(ObjetosCubierta& objetos) override;

  vtkRenderer* DameRenderer() const;

 private:
  vtkSmartPointer<vtkRenderer> renderer_;
};

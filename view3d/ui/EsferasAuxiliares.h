#pragma once
// The snap spheres of the slab tool: blue ones on the outline points of the floors above
// and below the current one (those of the floor below raised by their space's height),
// red ones where two outline edges at the current floor's floor level, or two at its
// ceiling level, cross. Each sphere has its own source, mapper and actor in the panel's
// renderer; a hidden sphere is out of the renderer, so it cannot be picked. Nothing here
// renders: the caller refreshes the view. One set for the 3D editor's life.
#include <vector>

class BCBvtkRenderWindow;
class Contenedor;
class vtkActor;
class vtkPolyDataMapper;
class vtkSphereSource;

class EsferasAuxiliares {
 public:
  EsferasAuxiliares() = default;
  ~EsferasAuxiliares();
  EsferasAuxiliares(const EsferasAuxiliares&) = delete;
  EsferasAuxiliares& operator=(const EsferasAuxiliares&) = delete;

  // The blue spheres, radius 0.98 r: first the floor above's points, then the floor
  // below's, raised by each space's "Altura". Either floor may be null.
  void CreaEsferasVertices(BCBvtkRenderWindow* panel, float radio, Contenedor* plantaSuperior,
                           Contenedor* plantaInferior);
  // The red spheres (radius Radio of the defaults) at the crossings of the current
  // floor's edges with each other and with the neighbours' edges, level by level; records
  // the floor and ceiling levels.
  void CreaEsferasCruces(BCBvtkRenderWindow* panel, Contenedor* plantaActual, Contenedor* plantaSuperior,
                         Contenedor* plantaInferior);
  void BorraEsferas();
  void MuestraNivelSuelo(BCBvtkRenderWindow* panel);
  void MuestraNivelTecho(BCBvtkRenderWindow* panel);
  // Every vertex sphere to the current Radio of the defaults, and into the renderer.
  void ActualizaRadio();

  // Fields in their order.
  int NumeroEsferasVertices = 0;
  int NumeroEsferasSuperior = 0;  // the first ones of the vertex arrays
  int NumeroEsferasInferior = 0;  // the rest
  int NumeroEsferasCruces = 0;
  std::vector<vtkPolyDataMapper*> MappersVertices;
  std::vector<vtkSphereSource*> FuentesVertices;
  std::vector<vtkActor*> ActoresVertices;
  std::vector<vtkActor*> ActoresCruces;
  std::vector<vtkPolyDataMapper*> MappersCruces;
  std::vector<vtkSphereSource*> FuentesCruces;
  float NivelSuelo = 0.0f;
  float NivelTecho = 0.0f;
  BCBvtkRenderWindow* Panel = nullptr;  // not owned

 private:
  void Muestra(vtkActor* actor, bool visible);
};

#pragma once
// The scene's elements drawn by a few actors. Every element keeps its own actors (their
// colour, opacity, offset, representation and presence in the renderer are what the
// commands change and what picking and the camera read), made as ActorNodo, which do not
// draw themselves in the scene's renderer; before each frame, or when VTK asks for its
// bounds, the layer gathers those present in the renderer, by their look, into one data
// set each with the colour of every cell: a building of thousands of elements is drawn
// in a few calls instead of one per element. Another renderer (the results video) that
// holds an element's actor sees it draw itself as usual.
#include <cstdint>
#include <functional>
#include <vector>

#include <vtkOpenGLActor.h>
#include <vtkPropAssembly.h>
#include <vtkSmartPointer.h>

class vtkActor;
class vtkPolyData;
class vtkRenderer;

// An element's actor: drawn by the layer in the scene's renderer, by itself elsewhere.
class ActorNodo : public vtkOpenGLActor {
 public:
  static ActorNodo* New();
  vtkTypeMacro(ActorNodo, vtkOpenGLActor);
  int RenderOpaqueGeometry(vtkViewport* v) override;
  int RenderTranslucentPolygonalGeometry(vtkViewport* v) override;
  vtkTypeBool HasTranslucentPolygonalGeometry() override;
  vtkTypeBool HasOpaqueGeometry() override;
  // The renderer whose layer draws it (null: it draws itself everywhere).
  vtkRenderer* Combinado = nullptr;

 private:
  bool SoloCombinado();
};

class EscenaCombinada : public vtkPropAssembly {
 public:
  static EscenaCombinada* New();
  vtkTypeMacro(EscenaCombinada, vtkPropAssembly);
  // The renderer it draws for and the element actors it may gather (each call lists them
  // all; those the renderer does not hold are left out).
  void Prepara(vtkRenderer* r, std::function<void(std::vector<vtkActor*>&)> actores);
  // An element's geometry changed without its actor being touched.
  void Cambiado() { ++epoca_; }
  // The gathered data sets made again when anything changed.
  void Refresca();

  int RenderOpaqueGeometry(vtkViewport* v) override;
  int RenderTranslucentPolygonalGeometry(vtkViewport* v) override;
  vtkTypeBool HasTranslucentPolygonalGeometry() override;
  double* GetBounds() override;
  // The gathered data sets, one per look, as last made.
  int NumeroGrupos() const { return static_cast<int>(grupos_.size()); }
  vtkPolyData* DatosGrupo(int i) const;

 protected:
  EscenaCombinada();
  ~EscenaCombinada() override;

 private:
  struct Grupo;
  void Reconstruye(const std::vector<vtkActor*>& presentes);
  vtkRenderer* renderer_ = nullptr;
  std::function<void(std::vector<vtkActor*>&)> actores_;
  std::uint64_t firma_ = 0, epoca_ = 1, epocaHecha_ = 0;
  std::vector<Grupo*> grupos_;
  std::vector<unsigned long> observadores_;
  bool enFotograma_ = false;
};

#pragma once
// The work plane as the 3D view draws it: a teal rectangle a little under the working
// level, and in its upper left corner a black orientation arrow inside a ring, turned by
// the project's angle. The level is the current floor's while the view's item "Llevar
// espacio de Trabajo a la Planta actual" is ticked, the plane's own Z otherwise.
#include <functional>

#include "model/EspacioTrabajo.h"

class vtkActor;
class vtkCellArray;
class vtkDiskSource;
class vtkPoints;
class vtkPolyData;
class vtkPolyDataMapper;

class DibujoEspacioTrabajo : public EspacioTrabajo::Dibujo {
 public:
  // The arrow's size as a share of the plane and its half-angle in radians.
  static constexpr float kTamano = 0.1f;
  static constexpr float kSemiangulo = 0.52f;

  DibujoEspacioTrabajo();
  ~DibujoEspacioTrabajo() override;
  DibujoEspacioTrabajo(const DibujoEspacioTrabajo&) = delete;
  DibujoEspacioTrabajo& operator=(const DibujoEspacioTrabajo&) = delete;

  void Crea(EspacioTrabajo& plano) override;
  void Actualiza(EspacioTrabajo& plano) override;
  void Colorea(EspacioTrabajo& plano) override;
  void AjustaExtension(EspacioTrabajo& plano) override;

  // The level the plane follows when it is not its own Z: true with the current floor's
  // level while the view asks for it. The project's angle as text ("Ángulo"). Both
  // installed by the 3D view.
  std::function<bool(float& cota)> CotaPlanta;
  std::function<std::string()> AnguloProyecto;
  std::function<void(float anchura, float altura)> Extension;

  vtkActor* Plano = nullptr;
  vtkPoints* PuntosPlano = nullptr;
  vtkCellArray* CeldasPlano = nullptr;
  vtkPolyDataMapper* MapeadorPlano = nullptr;
  vtkPolyData* DatosPlano = nullptr;
  vtkActor* Flecha = nullptr;
  vtkPoints* PuntosFlecha = nullptr;
  vtkCellArray* CeldasFlecha = nullptr;
  vtkPolyDataMapper* MapeadorFlecha = nullptr;
  vtkPolyData* DatosFlecha = nullptr;
  vtkDiskSource* Disco = nullptr;
  vtkPolyDataMapper* MapeadorAnillo = nullptr;
  vtkActor* Anillo = nullptr;

 private:
  void PuntosRectangulo(const EspacioTrabajo& plano, float nivel);
  void PuntosDeFlecha(const EspacioTrabajo& plano, float nivel);
  void FormaAnillo(const EspacioTrabajo& plano);
  void ColorRectangulo(const EspacioTrabajo& plano, double ambiente, double difuso, double especular);
};

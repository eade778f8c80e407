#pragma once
// The model's drawing panel over a VTK renderer and its render window: the 3D view's
// render-window panel hands its renderer and window to one of these, and the auxiliary
// lines draw through it. VTK stays inside the source file.
#include <map>
#include <memory>

#include "model/PanelVista3D.h"

class vtkActor;
class vtkRenderer;
class vtkRenderWindow;

class PanelVtk : public PanelVista3D {
 public:
  // Neither is owned; the window may be null (nothing is rendered then).
  PanelVtk(vtkRenderer* renderer, vtkRenderWindow* ventana);
  ~PanelVtk() override;

  Actor CreaTuboConEsferas(const Punto3D& a, const Punto3D& b, double radioTubo, int lados, double radioEsferas,
                           int divisiones, Color color) override;
  void RehaceTuboConEsferas(Actor actor, const Punto3D& a, const Punto3D& b, double radioTubo, int lados,
                            double radioEsferas, int divisiones, Color color) override;
  Actor CreaPoliTubo(const std::vector<Punto3D>& puntos, double radioTubo, int lados,
                     const std::vector<Punto3D>& esferas, double radioEsferas, int divisiones, Color color) override;
  void RehacePoliTubo(Actor actor, const std::vector<Punto3D>& puntos, double radioTubo, int lados,
                      const std::vector<Punto3D>& esferas, double radioEsferas, int divisiones, Color color) override;
  Actor CreaEsfera(const Punto3D& centro, double radio, int divisiones, Color color) override;
  void CreaContorno(const std::vector<Punto3D>& puntos, Color relleno, double opacidad, Color lineas,
                    Actor& actorRelleno, Actor& actorLineas) override;
  void AnadeActor(Actor actor) override;
  void QuitaActor(Actor actor) override;
  void LiberaActor(Actor actor) override;
  void ReiniciaRecorteCamara() override;
  void Renderiza() override;

  // The VTK actor behind a handle (null when there is none).
  vtkActor* DameActor(Actor actor) const;

 private:
  struct Actores;
  std::unique_ptr<Actores> actores_;
  vtkRenderer* renderer_;
  vtkRenderWindow* ventana_;
  Actor ultimo_ = 0;
};

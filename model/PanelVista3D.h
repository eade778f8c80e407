#pragma once
// The render-window panel of a 3D view as the model's own drawings (auxiliary lines, their
// markers and the spaces' vertex markers) see it: actors made from simple sources, put into and taken out of the
// panel's renderer, and a render on request. The 3D view's panel implements it over VTK
// (model/ui/PanelVtk); the model never includes VTK.
#include <vector>

#include "model/Punto3D.h"

class PanelVista3D {
 public:
  using Actor = int;  // 0: none
  struct Color {
    double r = 0.0, g = 0.0, b = 0.0;
  };

  virtual ~PanelVista3D();

  // A segment drawn as a tube of 'lados' sides round it, with a sphere at each end, the
  // three appended into one actor of one colour.
  virtual Actor CreaTuboConEsferas(const Punto3D& a, const Punto3D& b, double radioTubo, int lados,
                                   double radioEsferas, int divisiones, Color color) = 0;
  // The same geometry and colour rebuilt into an existing actor (and its mapper).
  virtual void RehaceTuboConEsferas(Actor actor, const Punto3D& a, const Punto3D& b, double radioTubo, int lados,
                                    double radioEsferas, int divisiones, Color color) = 0;
  // A line through the points in order drawn as a tube of 'lados' sides with capped ends,
  // appended with a sphere on each of 'esferas', into one actor of one colour. A single
  // point gives no tube.
  virtual Actor CreaPoliTubo(const std::vector<Punto3D>& puntos, double radioTubo, int lados,
                             const std::vector<Punto3D>& esferas, double radioEsferas, int divisiones,
                             Color color) = 0;
  virtual void RehacePoliTubo(Actor actor, const std::vector<Punto3D>& puntos, double radioTubo, int lados,
                              const std::vector<Punto3D>& esferas, double radioEsferas, int divisiones,
                              Color color) = 0;
  // A sphere with as many divisions in both angles.
  virtual Actor CreaEsfera(const Punto3D& centro, double radio, int divisiones, Color color) = 0;
  // A plane outline drawn twice from one point set holding one polygon: filled (through a
  // polygon filter) with a colour and an opacity, and as a wireframe of another colour.
  // Neither actor is put into the renderer yet.
  virtual void CreaContorno(const std::vector<Punto3D>& puntos, Color relleno, double opacidad, Color lineas,
                            Actor& actorRelleno, Actor& actorLineas) = 0;
  virtual void AnadeActor(Actor actor) = 0;   // into the renderer
  virtual void QuitaActor(Actor actor) = 0;   // out of the renderer; the actor is kept
  virtual void LiberaActor(Actor actor) = 0;  // the actor and everything that feeds it
  virtual void ReiniciaRecorteCamara() = 0;   // the camera's clipping range to the scene
  virtual void Renderiza() = 0;
};

#pragma once
// The roof definition window's 3D panel as the roof elements see it. Each roof element
// shown there owns a pair of objects in the panel's renderer, a filled surface and a red
// outline, which the window colours to show selection. The 3D layer implements the panel
// over its toolkit; the model only asks it to build, hide and release the pair.
#include <memory>
#include <vector>

#include "model/Punto3D.h"

// One element's toolkit objects; destroying it releases them.
class ObjetosCubierta {
 public:
  virtual ~ObjetosCubierta();
};

class PanelCubiertas {
 public:
  virtual ~PanelCubiertas();
  // Builds the pair from the element's outline and adds the surface, then the outline,
  // to the renderer. Nothing is drawn: the caller renders.
  virtual std::unique_ptr<ObjetosCubierta> CreaObjetos(const std::vector<Punto3D>& puntos) = 0;
  // Takes both actors out of the renderer; the objects stay with the element.
  virtual void QuitaActores(ObjetosCubierta& objetos) = 0;
};

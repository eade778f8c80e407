// The scene's visibility commands: whole kinds, floors, spaces or one node in and out of
// the renderer, and the mesh of edge actors.
#include <vtkActor.h>
#include <vtkRenderer.h>

#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "view3d/ui/Vedificio.h"

namespace {
constexpr int kVentana = 4;
}

void Vedificio::MuestraNodo(NodoVedificio* n) {
  if (n->EnEscena != 0) return;
  n->EnEscena = 1;
  // The marked element is shown by the marking's own actors.
  if (n->codigo == IdMarcado) return;
  vtkRenderer* r = panel_->GetRenderer();
  r->AddActor(n->Actor);
  if (n->tipo == kVentana) r->AddActor(n->ActorReverso);
}

void Vedificio::OcultaNodo(NodoVedificio* n) {
  if (n->EnEscena != 1) return;
  n->EnEscena = 0;
  vtkRenderer* r = panel_->GetRenderer();
  r->RemoveActor(n->Actor);
  if (n->tipo == kVentana) r->RemoveActor(n->ActorReverso);
}

void Vedificio::MuestraTipo(int tipo) {
  for (NodoVedificio* n : DameNodos())
    if (n->tipo == tipo) MuestraNodo(n);
  RenderizaVista3D();
}

void Vedificio::OcultaTipo(int tipo) {
  for (NodoVedificio* n : DameNodos())
    if (n->tipo == tipo) OcultaNodo(n);
  RenderizaVista3D();
}

void Vedificio::MuestraMalla() {
  vtkRenderer* r = panel_->GetRenderer();
  for (NodoVedificio* n : DameNodos()) r->AddActor(n->ActorContorno);
  RenderizaVista3D();
}

void Vedificio::OcultaMalla() {
  vtkRenderer* r = panel_->GetRenderer();
  for (NodoVedificio* n : DameNodos()) r->RemoveActor(n->ActorContorno);
  RenderizaVista3D();
}

void Vedificio::MuestraPlanta(const std::string& planta) {
  for (NodoVedificio* n : DameNodos())
    if (n->planta == planta) MuestraNodo(n);
  RenderizaVista3D();
}

void Vedificio::OcultaPlanta(const std::string& planta) {
  for (NodoVedificio* n : DameNodos())
    if (n->planta == planta) OcultaNodo(n);
  RenderizaVista3D();
}

void Vedificio::MuestraEspacio(const std::string& planta, const std::string& espacio) {
  for (NodoVedificio* n : DameNodos())
    if (n->planta == planta && n->espacio == espacio) MuestraNodo(n);
  RenderizaVista3D();
}

void Vedificio::OcultaEspacio(const std::string& planta, const std::string& espacio) {
  for (NodoVedificio* n : DameNodos())
    if (n->planta == planta && n->espacio == espacio) OcultaNodo(n);
  RenderizaVista3D();
}

void Vedificio::MuestraSoloPlanta(const std::string& planta, bool solo) {
  // The second brand's edition leaves the chosen floor as the user left it.
  const bool muestra = Version::DameInstancia()->DameVersion() != Version::SegundaMarca;
  vtkRenderer* r = panel_->GetRenderer();
  for (NodoVedificio* n : DameNodos()) {
    if (n->planta == planta) {
      if (muestra) MuestraNodo(n);
    } else if (solo && n->codigo != IdMarcado) {
      r->RemoveActor(n->Actor);
      if (n->tipo == kVentana) r->RemoveActor(n->ActorReverso);
      n->EnEscena = 0;
    }
  }
  RenderizaVista3D();
}

void Vedificio::OcultaElemento(NodoVedificio* nodo) {
  if (!nodo || nodo->EnEscena != 1) return;
  OcultaNodo(nodo);
  RenderizaVista3D();
}

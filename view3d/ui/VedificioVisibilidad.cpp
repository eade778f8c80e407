// The scene's visibility commands: whole kinds, floors, spaces or one node in and out of
// the renderer, and the mesh of edge actors.
#include <vtkActor.h>
#include <vtkRenderer.h>

#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "view3d/ui/ActoresEscena.h"
#include "view3d/ui/Vedificio.h"

namespace {
// Nodes of this type carry a second surface actor, ActorReverso, which has to enter and leave the
// renderer together with Actor.
constexpr int kVentana = 4;
}

// Acts just on a node whose EnEscena is 0, so a repeated call adds nothing twice. It does not
// render: the commands call it in a loop and render once at the end.
void Vedificio::MuestraNodo(NodoVedificio* n) {
  if (n->EnEscena != 0) return;
  // Set before the marked element is turned away below, so that element counts as in the scene
  // although its own actors are not added here.
  n->EnEscena = 1;
  // The marked element is shown by the marking's own actors.
  if (n->codigo == IdMarcado) return;
  vtkRenderer* r = panel_->GetRenderer();
  actoresescena::Anade(r, n->Actor);
  if (n->tipo == kVentana) actoresescena::Anade(r, n->ActorReverso);
}

// The node's surface actors are listed to go out of the renderer in one pass.
void Vedificio::OcultaNodo(NodoVedificio* n, std::vector<vtkProp*>& salen) {
  if (n->EnEscena != 1) return;
  n->EnEscena = 0;
  salen.push_back(n->Actor);
  if (n->tipo == kVentana) salen.push_back(n->ActorReverso);
}

// Gathers the actors of the nodes that satisfy the predicate and takes them out with a single
// Quita; rendering is left to the caller.
void Vedificio::OcultaSi(const std::function<bool(const NodoVedificio*)>& oculta) {
  std::vector<vtkProp*> salen;
  for (NodoVedificio* n : DameNodos())
    if (oculta(n)) OcultaNodo(n, salen);
  actoresescena::Quita(panel_->GetRenderer(), salen);
}

void Vedificio::MuestraTipo(int tipo) {
  for (NodoVedificio* n : DameNodos())
    if (n->tipo == tipo) MuestraNodo(n);
  RenderizaVista3D();
}

void Vedificio::OcultaTipo(int tipo) {
  OcultaSi([tipo](const NodoVedificio* n) { return n->tipo == tipo; });
  RenderizaVista3D();
}

void Vedificio::MuestraMalla() {
  vtkRenderer* r = panel_->GetRenderer();
  // EnEscena plays no part here: the edges of hidden nodes are added too, and hiding a node leaves
  // its edges in place.
  for (NodoVedificio* n : DameNodos()) actoresescena::Anade(r, n->ActorContorno);
  RenderizaVista3D();
}

void Vedificio::OcultaMalla() {
  std::vector<vtkProp*> salen;
  for (NodoVedificio* n : DameNodos()) salen.push_back(n->ActorContorno);
  actoresescena::Quita(panel_->GetRenderer(), salen);
  RenderizaVista3D();
}

void Vedificio::MuestraPlanta(const std::string& planta) {
  for (NodoVedificio* n : DameNodos())
    if (n->planta == planta) MuestraNodo(n);
  RenderizaVista3D();
}

void Vedificio::OcultaPlanta(const std::string& planta) {
  OcultaSi([&](const NodoVedificio* n) { return n->planta == planta; });
  RenderizaVista3D();
}

void Vedificio::MuestraEspacio(const std::string& planta, const std::string& espacio) {
  for (NodoVedificio* n : DameNodos())
    if (n->planta == planta && n->espacio == espacio) MuestraNodo(n);
  RenderizaVista3D();
}

void Vedificio::OcultaEspacio(const std::string& planta, const std::string& espacio) {
  OcultaSi([&](const NodoVedificio* n) { return n->planta == planta && n->espacio == espacio; });
  RenderizaVista3D();
}

// With solo false the nodes of other floors stay as they are; with solo true they go out, except
// the marked element.
void Vedificio::MuestraSoloPlanta(const std::string& planta, bool solo) {
  // The second brand's edition leaves the chosen floor as the user left it.
  const bool muestra = Version::DameInstancia()->DameVersion() != Version::SegundaMarca;
  std::vector<vtkProp*> salen;
  for (NodoVedificio* n : DameNodos()) {
    if (n->planta == planta) {
      if (muestra) MuestraNodo(n);
    } else if (solo && n->codigo != IdMarcado) {
      // Unlike OcultaNodo, this does not consult EnEscena: actors already out are listed as well,
      // and the flag ends at 0, so MuestraNodo can bring the node back.
      salen.push_back(n->Actor);
      if (n->tipo == kVentana) salen.push_back(n->ActorReverso);
      n->EnEscena = 0;
    }
  }
  actoresescena::Quita(panel_->GetRenderer(), salen);
  RenderizaVista3D();
}

void Vedificio::OcultaElemento(NodoVedificio* nodo) {
  if (!nodo || nodo->EnEscena != 1) return;
  std::vector<vtkProp*> salen;
  OcultaNodo(nodo, salen);
  actoresescena::Quita(panel_->GetRenderer(), salen);
  RenderizaVista3D();
}

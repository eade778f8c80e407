#include "app/ui/EditoresVista3D.h"

#include "editors/ui/VistaParedExterior.h"
#include "editors/ui/VistaParedInterior.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace editoresvista3d {
namespace {

// Through the 3D view's own way of showing a dialog when it has one (tests answer there).
void Muestra(Vista& vista) {
  if (FormVisualizacion3D && FormVisualizacion3D->MuestraVista) FormVisualizacion3D->MuestraVista(vista);
  else vista.Mostrar();
}

}  // namespace

void Registra() {
  TFormVisualizacion3D::RegistraEditor(ParedExterior::kTipo, [](ObjetoBase* objeto) {
    auto* pared = dynamic_cast<ParedExterior*>(objeto);
    if (!pared) return;
    pared->CalculaGeometria();
    VistaParedExterior vista(pared, FormVisualizacion3D);
    Muestra(vista);
  });
  TFormVisualizacion3D::RegistraEditor(ParedInterior::kTipo, [](ObjetoBase* objeto) {
    auto* pared = dynamic_cast<ParedInterior*>(objeto);
    if (!pared) return;
    VistaParedInterior vista(pared, FormVisualizacion3D);
    Muestra(vista);
  });
}

void Retira() {
  TFormVisualizacion3D::RegistraEditor(ParedExterior::kTipo, nullptr);
  TFormVisualizacion3D::RegistraEditor(ParedInterior::kTipo, nullptr);
}

}  // namespace editoresvista3d

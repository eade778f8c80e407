#include "app/ui/EditoresVista3D.h"

#include "editors/ui/TforVentanaSombra.h"
#include "editors/ui/VistaEspacio.h"
#include "editors/ui/VistaParedExterior.h"
#include "editors/ui/VistaParedInterior.h"
#include "model/BuildingShade.h"
#include "model/Espacio.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace editoresvista3d {
namespace {

// The element dialogs are owned by the main window, so they come in front of it and of
// the tool windows floating over it (the project tree).
QWidget* dueno() { return FormVisualizacion3D ? FormVisualizacion3D->window() : nullptr; }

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
    VistaParedExterior vista(pared, dueno());
    Muestra(vista);
  });
  TFormVisualizacion3D::RegistraEditor(ParedInterior::kTipo, [](ObjetoBase* objeto) {
    auto* pared = dynamic_cast<ParedInterior*>(objeto);
    if (!pared) return;
    VistaParedInterior vista(pared, dueno());
    Muestra(vista);
  });
  TFormVisualizacion3D::RegistraEditor(Espacio::kTipo, [](ObjetoBase* objeto) {
    auto* espacio = dynamic_cast<Espacio*>(objeto);
    if (!espacio) return;
    VistaEspacio vista(espacio);
    Muestra(vista);
  });
  // The shade form has no view: the obstacle fills it (kinds 7 and 39 reach it as 7).
  TFormVisualizacion3D::RegistraEditor(Sombra::kTipo, [](ObjetoBase* objeto) {
    TforVentanaSombra::EditaSombra(dynamic_cast<Sombra*>(objeto));
  });
  TFormVisualizacion3D::RegistraEditor(BuildingShade::kTipoRemota, [](ObjetoBase* objeto) {
    TforVentanaSombra::EditaRemota(dynamic_cast<BuildingShade*>(objeto));
  });
}

void Retira() {
  TFormVisualizacion3D::RegistraEditor(ParedExterior::kTipo, nullptr);
  TFormVisualizacion3D::RegistraEditor(ParedInterior::kTipo, nullptr);
  for (int tipo : {static_cast<int>(Espacio::kTipo), static_cast<int>(Sombra::kTipo),
                   static_cast<int>(BuildingShade::kTipoRemota)})
    TFormVisualizacion3D::RegistraEditor(tipo, nullptr);
}

}  // namespace editoresvista3d

/*
 * Gives each render window one drawing panel, stored as the window's attachment and reused on
 * later calls.
 */
#include "model/ui/vistas/DamePanelVista.h"

#include <memory>

#include "core/ui/BCBvtkRenderWindow.h"
#include "model/ui/PanelVtk.h"

namespace {
struct AnexoPanelVtk : BCBvtkRenderWindow::Anexo {
  AnexoPanelVtk(vtkRenderer* renderer, vtkRenderWindow* ventana) : panel(renderer, ventana) {}
  PanelVtk panel;
};
}  // namespace

PanelVista3D* DamePanelVista(BCBvtkRenderWindow& ventana) {
  // A null attachment also fails the cast and leads to creation.
  if (auto* anexo = dynamic_cast<AnexoPanelVtk*>(ventana.DameAnexo())) return &anexo->panel;
  auto anexo = std::make_unique<AnexoPanelVtk>(ventana.GetRenderer(), ventana.GetRenderWindow());
  // Taken before the move; the heap object keeps its address, so the pointer stays valid.
  PanelVista3D* panel = &anexo->panel;
  ventana.PonAnexo(std::move(anexo));
  return panel;
}

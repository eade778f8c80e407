#include "model/ui/PanelVtk.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include "core/Defectos.h"
#include "model/Linea.h"
#include "model/bdLineas.h"

namespace {

// The bounds of what an actor draws.
std::array<double, 6> limites(vtkActor* actor) {
  vtkMapper* m = actor->GetMapper();
  m->GetInputAlgorithm()->Update();
  std::array<double, 6> b{};
  m->GetInput()->GetBounds(b.data());
  return b;
}

// A sphere of six divisions is a polyhedron: along the axes it reaches a little short of
// its radius.
void alcance(double desde, double borde, double radio, const char* que) {
  const double d = std::abs(borde - desde);
  EXPECT_LE(d, radio + 1e-6) << que;
  EXPECT_GE(d, 0.8 * radio) << que;
}

}  // namespace

// A line drawn into a renderer without a window: one actor, the tube and the end spheres
// in one geometry, its colour; markers; everything gone with the line.
TEST(PanelVtk, AuxiliaryLineActors) {
  Defectos::DameInstancia()->Inicializa();  // marker radius 0.2
  auto renderer = vtkSmartPointer<vtkRenderer>::New();
  PanelVtk panel(renderer, nullptr);
  bdLineas* lista = bdLineas::DameInstancia();
  auto* l = dynamic_cast<Linea*>(lista->BuscaPorNombre(lista->CreaHijo("Linea", Linea::kTipo)));
  ASSERT_NE(l, nullptr);
  l->p1 = {4, 0, 0};
  l->tipoLinea = 1;
  l->Dibuja3D(&panel);
  ASSERT_EQ(renderer->GetActors()->GetNumberOfItems(), 1);
  vtkActor* actor = panel.DameActor(l->actor);
  ASSERT_NE(actor, nullptr);
  const auto b = limites(actor);
  alcance(0, b[0], 0.198, "start sphere");
  alcance(4, b[1], 0.198, "end sphere");
  alcance(0, b[3], 0.198, "across");
  double c[3];
  actor->GetProperty()->GetColor(c);
  EXPECT_DOUBLE_EQ(c[1], 0.2);

  // Redrawn after a change of the marker radius: same actor, new geometry.
  Defectos::DameInstancia()->Radio = 0.5f;
  lista->RedibujaTodas(&panel);
  EXPECT_EQ(renderer->GetActors()->GetNumberOfItems(), 1);
  alcance(4, limites(actor)[1], 0.495, "redrawn end sphere");

  l->CreaMarcasExtremos(&panel, 0.3f);
  EXPECT_EQ(renderer->GetActors()->GetNumberOfItems(), 3);
  alcance(4, limites(panel.DameActor(l->marca1))[0], 0.3, "end marker");
  lista->QuitaHijo(l);
  EXPECT_EQ(renderer->GetActors()->GetNumberOfItems(), 0);
  lista->Libera();
  Defectos::Libera();
}

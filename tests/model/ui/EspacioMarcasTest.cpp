// The space's vertex markers in a VTK renderer (no window: nothing is drawn).
#include <gtest/gtest.h>

#include <array>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include "../CasaMuros.h"
#include "model/MuroCubierta.h"
#include "model/ui/PanelCubiertasVTK.h"
#include "model/ui/PanelVtk.h"

using namespace pruebasmuros;

namespace {

std::array<double, 6> limites(vtkActor* actor) {
  vtkMapper* m = actor->GetMapper();
  m->GetInputAlgorithm()->Update();
  std::array<double, 6> b{};
  m->GetInput()->GetBounds(b.data());
  return b;
}

int actores(vtkRenderer* r) { return r->GetActors()->GetNumberOfItems(); }

struct Escena {
  Casa casa{"marcas", {{0, 0}, {20, 0}, {20, 10}, {0, 10}}, 1.0f};
  vtkSmartPointer<vtkRenderer> renderer = vtkSmartPointer<vtkRenderer>::New();
  PanelVtk panel{renderer, nullptr};
  Espacio* e;
  Escena() {
    casa.planta->reales["AlturaEspacios"] = 2.5f;
    e = casa.espacio("E", {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
  }
  vtkActor* marca(int i) { return panel.DameActor(e->marcasVertices.at(size_t(i))); }
  bool visible(int i) { return renderer->GetActors()->IsItemPresent(marca(i)) != 0; }
};

}  // namespace

// Four outline points: four spheres on them, four raised by the floor's space height, the
// outline filled and as lines.
TEST(EspacioMarcas, SpheresOnTheOutlineAtFloorAndTopLevel) {
  Escena s;
  s.e->CreaMarcasVertices(&s.panel, 0.2f);
  ASSERT_EQ(s.e->marcasVertices.size(), 8u);
  EXPECT_EQ(actores(s.renderer), 10);
  const double esquinas[4][2] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
  for (int i = 0; i < 8; ++i) {
    const auto b = limites(s.marca(i));
    const double z = i < 4 ? 1.0 : 3.5;
    EXPECT_NEAR((b[0] + b[1]) / 2, esquinas[i % 4][0], 1e-6) << i;
    EXPECT_NEAR((b[2] + b[3]) / 2, esquinas[i % 4][1], 1e-6) << i;
    EXPECT_NEAR((b[4] + b[5]) / 2, z, 1e-6) << i;
    EXPECT_LE(b[5] - b[4], 0.4 + 1e-6) << i;
    EXPECT_GE(b[5] - b[4], 0.3) << i;
    double c[3];
    s.marca(i)->GetProperty()->GetColor(c);
    EXPECT_EQ(c[2], 1.0) << i;
  }

  vtkActor* relleno = s.panel.DameActor(s.e->contornoRelleno);
  vtkActor* lineas = s.panel.DameActor(s.e->contornoLineas);
  ASSERT_NE(relleno, nullptr);
  ASSERT_NE(lineas, nullptr);
  const auto b = limites(relleno);
  EXPECT_NEAR(b[0], 0, 1e-6);
  EXPECT_NEAR(b[1], 4, 1e-6);
  EXPECT_NEAR(b[3], 3, 1e-6);
  EXPECT_NEAR(b[4], 1, 1e-6);
  EXPECT_NEAR(b[5], 1, 1e-6);
  // The filled outline is cut into triangles; the line outline keeps its one polygon.
  EXPECT_EQ(relleno->GetMapper()->GetInput()->GetNumberOfCells(), 2);
  EXPECT_EQ(lineas->GetMapper()->GetInput()->GetNumberOfCells(), 1);
  double c[3];
  relleno->GetProperty()->GetColor(c);
  EXPECT_DOUBLE_EQ(c[1], 0.6);
  EXPECT_DOUBLE_EQ(relleno->GetProperty()->GetOpacity(), 0.5);
  lineas->GetProperty()->GetColor(c);
  EXPECT_EQ(c[0], 1.0);
  EXPECT_EQ(lineas->GetProperty()->GetRepresentation(), VTK_WIREFRAME);
}

TEST(EspacioMarcas, SphereSettingsLeaveTheirRowOutOfTheRenderer) {
  Escena s;
  Defectos::DameInstancia()->EsferasNivelEspacio = false;
  s.e->CreaMarcasVertices(&s.panel, 0.2f);
  EXPECT_EQ(actores(s.renderer), 6);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s.visible(i), i >= 4) << i;
  // The floor button still shows them: they were built.
  s.e->ActualizaSueloEnEscena();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s.visible(i), i < 4) << i;
}

TEST(EspacioMarcas, FloorAndCeilingButtonsSwapTheRows) {
  Escena s;
  s.e->ActualizaSueloEnEscena();  // no markers: nothing to show
  EXPECT_EQ(actores(s.renderer), 0);
  s.e->CreaMarcasVertices(&s.panel, 0.2f);
  s.e->ActualizaSueloEnEscena();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s.visible(i), i < 4) << i;
  s.e->ActualizaTechoEnEscena();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s.visible(i), i >= 4) << i;
  EXPECT_EQ(actores(s.renderer), 6);
}

// Removal takes every marker built, even after the outline lost a point, and the objects
// of every roof element of the space; without markers it does nothing at all.
TEST(EspacioMarcas, RemovalTakesWhatWasBuiltAndTheRoofElements) {
  Escena s;
  PanelCubiertasVTK cubiertas(s.renderer);
  auto* c = new MuroCubierta("R1");
  s.e->AnadeHijo(c);
  c->puntos = {{0, 0, 3}, {4, 0, 3}, {4, 3, 3}};
  c->nVertices = 3;
  c->CreaActor(&cubiertas);
  ASSERT_EQ(actores(s.renderer), 2);
  s.e->QuitaDeEscena();
  EXPECT_EQ(actores(s.renderer), 2);

  s.e->CreaMarcasVertices(&s.panel, 0.2f);
  ASSERT_EQ(actores(s.renderer), 12);
  s.casa.entorno.grabador.respuestas.push_back(mensajes::Respuesta::Si);
  s.e->EliminaVertice(4, 3, 0.2f);
  s.e->Dibuja3D();
  ASSERT_EQ(s.e->DameCoordenadas().DameNumeroPuntos(), 3);
  s.e->QuitaDeEscena();
  EXPECT_EQ(actores(s.renderer), 0);
  EXPECT_TRUE(s.e->marcasVertices.empty());
  EXPECT_EQ(s.e->panelMarcas, nullptr);
  EXPECT_EQ(c->DameObjetosVista(), nullptr);

  // The space's removal from the 3D view takes its markers too.
  s.e->CreaMarcasVertices(&s.panel, 0.2f);
  EXPECT_EQ(actores(s.renderer), 8);
  s.e->Borra3D();
  EXPECT_EQ(actores(s.renderer), 0);
}

/*
 * Builds a flat four-point roof element, has it draw itself into a VTK renderer without a window,
 * and checks the VTK objects it then holds. CreaActor makes the ObjetosCubiertaVTK that
 * DameObjetosVista returns. Inside it the points feed one polygon, which reaches the surface
 * mapper through a triangle filter and the outline mapper directly. Removal has two steps: Borra3D
 * empties the renderer, and BorraActor then drops the objects.
 */
#include <gtest/gtest.h>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTriangleFilter.h>

#include "model/MuroCubierta.h"
#include "model/ui/PanelCubiertasVTK.h"

namespace {

void esperaColor(vtkActor* a, double r, double g, double b) {
  double c[3];
  a->GetProperty()->GetColor(c);
  EXPECT_DOUBLE_EQ(c[0], r);
  EXPECT_DOUBLE_EQ(c[1], g);
  EXPECT_DOUBLE_EQ(c[2], b);
}

TEST(PanelCubiertasVTK, RoofElementShowsASurfaceAndARedOutline) {
  auto renderer = vtkSmartPointer<vtkRenderer>::New();
  PanelCubiertasVTK panel(renderer);
  MuroCubierta c("R1");
  c.puntos = {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}};
  c.nVertices = 4;
  c.CreaActor(&panel);

  auto* o = dynamic_cast<ObjetosCubiertaVTK*>(c.DameObjetosVista());
  ASSERT_NE(o, nullptr);
  ASSERT_NE(o->actorSuperficie, nullptr);
  ASSERT_NE(o->actorContorno, nullptr);
  vtkActorCollection* actores = renderer->GetActors();
  ASSERT_EQ(actores->GetNumberOfItems(), 2);
  // GetNextActor moves a cursor kept inside the collection, so the walk has to be reset before the
  // first call.
  actores->InitTraversal();
  EXPECT_EQ(actores->GetNextActor(), o->actorSuperficie.Get()) << "the surface goes in first";
  EXPECT_EQ(actores->GetNextActor(), o->actorContorno.Get());

  esperaColor(o->actorSuperficie, 0.8, 0.4, 0.4);
  esperaColor(o->actorContorno, 1.0, 0.0, 0.0);
  EXPECT_EQ(o->actorContorno->GetProperty()->GetRepresentation(), VTK_WIREFRAME);

  // One polygon through the points in order; the surface is drawn through the triangle
  // filter, the outline from the polygon itself.
  ASSERT_EQ(o->puntosEscena->GetNumberOfPoints(), 4);
  double p[3];
  o->puntosEscena->GetPoint(2, p);
  EXPECT_DOUBLE_EQ(p[0], 10.0);
  EXPECT_DOUBLE_EQ(p[1], 10.0);
  EXPECT_DOUBLE_EQ(p[2], 3.0);
  EXPECT_EQ(o->datosPoligono->GetNumberOfPolys(), 1);
  EXPECT_EQ(o->celdas->GetNumberOfCells(), 1);
  EXPECT_EQ(o->mapeadorContorno->GetInput(), o->datosPoligono.Get());
  // Nothing is rendered here, so the filter has to be run by hand before its output is read. A
  // convex polygon of n points gives n - 2 triangles: 4 - 2 = 2.
  o->filtroTriangulos->Update();
  EXPECT_EQ(o->filtroTriangulos->GetOutput()->GetNumberOfPolys(), 2);
  EXPECT_EQ(o->mapeadorSuperficie->GetInputConnection(0, 0), o->filtroTriangulos->GetOutputPort());

  c.Borra3D();
  EXPECT_EQ(renderer->GetActors()->GetNumberOfItems(), 0);
  EXPECT_NE(c.DameObjetosVista(), nullptr) << "taken out of the view, not released";
  c.BorraActor();
  EXPECT_EQ(c.DameObjetosVista(), nullptr);
}

}  // namespace

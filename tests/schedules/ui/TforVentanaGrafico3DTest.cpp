/*
 * Draws whole years of hourly values in the 3D plot form and reads the result back from its VTK
 * objects: point positions, scalar range and actors. Each test calls aplicacion() before building
 * the form, since Qt widgets need an application object, and shows the form before drawing or
 * clicking.
 */
#include "schedules/ui/TforVentanaGrafico3D.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include <vtkActor.h>
#include <vtkFollower.h>
#include <vtkMapper.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>

#include "../../view3d/ui/AplicacionPrueba.h"
#include "core/ui/BCBvtkRenderWindow.h"

namespace {

// Builds a year in the order Dibuja takes it, day by day: day d, hour h is at 24 * d + h, so day
// 10, hour 5 is element 245.
std::vector<float> anio(float (*f)(int d, int h)) {
  std::vector<float> v(365 * 24);
  for (int d = 0; d < 365; ++d)
    for (int h = 0; h < 24; ++h) v[size_t(24 * d + h)] = f(d, h);
  return v;
}

void alturas(const TforVentanaGrafico3D& g, double& zMin, double& zMax) {
  double b[6];
  // VTK gives bounds as xmin, xmax, ymin, ymax, zmin, zmax, so heights are the last pair.
  g.datos->GetPoints()->GetBounds(b);
  zMin = b[4];
  zMax = b[5];
}

}  // namespace

TEST(TforVentanaGrafico3D, AFractionYearRunsFromZeroToFive) {
  aplicacion();
  TforVentanaGrafico3D g;
  g.show();
  g.Dibuja(anio([](int d, int h) { return float((d * 24 + h) % 101); }));
  ASSERT_EQ(g.datos->GetNumberOfPoints(), 8760);
  // The span is brought to a height of 5: 100 / 5 = 20. The mapper's range below stays at 0 to
  // 100, in the values' own units.
  EXPECT_FLOAT_EQ(g.escala, 20.0f);
  double z0, z1;
  alturas(g, z0, z1);
  EXPECT_NEAR(z0, 0.0, 1e-6);
  EXPECT_NEAR(z1, 5.0, 1e-6);
  // Day 10, hour 5 sits at (1.0, 5).
  double p[3];
  g.datos->GetPoint(10 * 24 + 5, p);
  EXPECT_NEAR(p[0], 1.0, 1e-6);
  EXPECT_NEAR(p[1], 5.0, 1e-6);
  double rango[2];
  g.superficie->GetMapper()->GetScalarRange(rango);
  EXPECT_DOUBLE_EQ(rango[0], 0.0);
  EXPECT_DOUBLE_EQ(rango[1], 100.0);
}

TEST(TforVentanaGrafico3D, TemperaturesScaleByTheirSpanAndAFlatYearByOne) {
  aplicacion();
  TforVentanaGrafico3D g;
  g.show();
  g.Dibuja(anio([](int, int h) { return h < 8 ? 18.0f : 26.0f; }));
  // (26 - 18) / 5 = 1.6, with heights measured from the minimum: 18 lies at 0 and 26 at 8 / 1.6 =
  // 5. A flat year has no span to divide by, hence the fixed scale of 1 further down.
  EXPECT_NEAR(g.escala, 1.6f, 1e-5);
  double z0, z1;
  alturas(g, z0, z1);
  EXPECT_NEAR(z0, 0.0, 1e-5);
  EXPECT_NEAR(z1, 5.0, 1e-5);

  g.Dibuja(anio([](int, int) { return 100.0f; }));
  EXPECT_FLOAT_EQ(g.escala, 1.0f);
  EXPECT_FLOAT_EQ(g.minimo, 0.0f);
  EXPECT_FLOAT_EQ(g.maximo, 0.0f);
  alturas(g, z0, z1);
  EXPECT_NEAR(z0, 100.0, 1e-5);  // flat at the value itself
  EXPECT_NEAR(z1, 100.0, 1e-5);
}

TEST(TforVentanaGrafico3D, DrawingAgainReplacesTheLastPlot) {
  aplicacion();
  TforVentanaGrafico3D g;
  g.show();
  g.Dibuja(anio([](int d, int) { return float(d % 50); }));
  g.Dibuja(anio([](int, int h) { return float(h); }));
  vtkPropCollection* props = g.BCB->GetRenderer()->GetViewProps();
  int actores = 0, seguidores = 0;
  props->InitTraversal();
  while (vtkProp* p = props->GetNextProp()) {
    // vtkFollower derives from vtkActor, so it has to be tried first or the labels would count as
    // actors.
    if (vtkFollower::SafeDownCast(p)) ++seguidores;
    else if (vtkActor::SafeDownCast(p)) ++actores;
  }
  EXPECT_EQ(actores, 2);     // surface and frame
  EXPECT_EQ(seguidores, 4);  // "Ene", "Dic", "1", "24"
}

TEST(TforVentanaGrafico3D, AClickGivesThePlotTheWholeWindow) {
  aplicacion();
  TforVentanaGrafico3D g;
  g.show();
  EXPECT_EQ(g.windowTitle(), QString::fromUtf8("Gráfico"));
  EXPECT_EQ(g.Panel1->size(), QSize(377, 329));
  EXPECT_TRUE(g.edtMax->isVisible());
  EXPECT_FALSE(g.edtMax->isEnabled());
  g.Dibuja(anio([](int, int h) { return float(h); }));
  g.BCBClick();
  EXPECT_EQ(g.Panel1->size(), QSize(785, 450));
  for (QWidget* w : {g.Panel2, static_cast<QWidget*>(g.edtMax), static_cast<QWidget*>(g.edtMin),
                     static_cast<QWidget*>(g.lbMax), static_cast<QWidget*>(g.lbMinimo)})
    EXPECT_FALSE(w->isVisible());
}

// The work plane drawn in the program's 3D view: its rectangle, arrow and ring when the
// view is made, the level it follows, the project's angle and the extent of a project's
// plane.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTest>

#include <vtkActor.h>
#include <vtkDiskSource.h>
#include <vtkPoints.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include "../ObraPrueba.h"
#include "AplicacionPrueba.h"
#include "core/ConfiguracionRegional.h"
#include "core/LeerBDL.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/EspacioTrabajo.h"
#include "view3d/ui/DibujoEspacioTrabajo.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

using namespace pruebasvista;

namespace {

// Fixture that builds a two-floor project and a shown view around the work plane. The plane is one
// shared instance reached through DameInstancia(), so it outlives each test, while the project and
// the form are made anew every time.
class PlanoTrabajo : public ::testing::Test {
 protected:
  void SetUp() override {
    aplicacion();
    EspacioTrabajo& p = plano();
    // Earlier tests leave their own size, level and colour in the shared plane. These values are
    // put back before the form exists, because the drawing made with the view is checked against
    // them.
    p.PonAnchura(60);
    p.PonAltura(60);
    p.Z = 0;
    p.anguloFlecha = 0;
    p.PonColor(0x808000);
    obra = std::make_unique<Obra>(::testing::UnitTest::GetInstance()->current_test_info()->name());
    obra->planta("P1", 0);
    obra->planta("P2", 3.5f);
    obra->edificio.PonPropiedad("Ángulo", "30");
    forma = std::make_unique<TFormVisualizacion3D>();
    ASSERT_TRUE(expuesta(*forma, 400, 300));
    forma->edificio = forma->EdificioModelo = &obra->edificio;
    // List positions matter to the level test: index 0 is P1 at 0 and index 1 is P2 at 3.5.
    for (const char* n : {"P1", "P2"}) forma->cbListaPlantas->addItem(n);
    d = forma->DibujoPlano;
    ASSERT_NE(d, nullptr);
  }
  // The form goes first, since it holds pointers to the building inside obra.
  void TearDown() override {
    forma.reset();
    obra.reset();
  }
  static EspacioTrabajo& plano() { return EspacioTrabajo::DameInstancia(); }
  bool enRenderer(vtkProp* p) { return forma->VentanaVisualizacion->GetRenderer()->HasViewProp(p); }
  // Height of corner i of the rectangle, read from the drawn points and not from the plane's Z.
  double zRectangulo(int i) { return d->PuntosPlano->GetPoint(i)[2]; }
  QAction* llevar() {
    return forma->PopupPlantaSeleccionada->findChild<QAction*>("LlevarespaciodeTrabajoalacotaactual1");
  }

  std::unique_ptr<Obra> obra;
  std::unique_ptr<TFormVisualizacion3D> forma;
  // Borrowed from the form, so it must not be used once forma is reset.
  DibujoEspacioTrabajo* d = nullptr;
};

}  // namespace

TEST_F(PlanoTrabajo, TheViewDrawsTheRectangleArrowAndRing) {
  EXPECT_TRUE(plano().Dibujado());
  EXPECT_EQ(plano().DamePanel(), forma->VentanaVisualizacion);
  for (vtkActor* a : {d->Plano, d->Flecha, d->Anillo}) EXPECT_TRUE(enRenderer(a));
  // Half of 60 on each side of the origin, with the rectangle 0.01 under the level; the arrow's
  // points lie 0.01 over it.
  const double esperados[4][3] = {{-30, -30, -0.01}, {30, -30, -0.01}, {30, 30, -0.01}, {-30, 30, -0.01}};
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(d->PuntosPlano->GetPoint(i)[k], esperados[i][k], 1e-6) << i << k;
  // The arrow: tip, left, notch, right, a tenth of the plane's half length.
  const double l = 3.0, sa = std::sin(0.52), ca = std::cos(0.52);
  // Half length 30 gives l = 3. The two side points lie at 0.52 rad from the negative y axis, and
  // the notch sits 1.5 behind the centre.
  const double flecha[4][2] = {{0, l}, {-sa * l, -ca * l}, {0, -l / 2}, {sa * l, -ca * l}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(d->PuntosFlecha->GetPoint(i)[0], flecha[i][0], 1e-6) << i;
    EXPECT_NEAR(d->PuntosFlecha->GetPoint(i)[1], flecha[i][1], 1e-6) << i;
    EXPECT_NEAR(d->PuntosFlecha->GetPoint(i)[2], 0.01, 1e-6) << i;
  }
  // The arrow stands at nine tenths of the half extents, near the left far corner: 0.9 * 30 = 27.
  EXPECT_NEAR(d->Flecha->GetPosition()[0], -27, 1e-6);
  EXPECT_NEAR(d->Flecha->GetPosition()[1], 27, 1e-6);
  EXPECT_NEAR(d->Disco->GetInnerRadius(), 2.4, 1e-6);
  EXPECT_NEAR(d->Disco->GetOuterRadius(), 2.52, 1e-6);
  EXPECT_EQ(d->Disco->GetCircumferentialResolution(), 80);
  // 0x808000 is teal: no red, half green, half blue.
  double c[3];
  d->Plano->GetProperty()->GetColor(c);
  EXPECT_NEAR(c[0], 0, 1e-9);
  EXPECT_NEAR(c[1], 128 / 255.0, 1e-9);
  EXPECT_NEAR(c[2], 128 / 255.0, 1e-9);
  d->Flecha->GetProperty()->GetColor(c);
  EXPECT_EQ(c[0] + c[1] + c[2], 0.0);
  // A new colour reaches the drawn rectangle.
  plano().PonColor(0x0000ff);
  // The low byte is red, so 0x0000ff reads back as full red. No Actualiza() comes in between:
  // PonColor alone must reach the actor.
  d->Plano->GetProperty()->GetColor(c);
  EXPECT_NEAR(c[0], 1, 1e-9);
  EXPECT_NEAR(c[2], 0, 1e-9);
}

TEST_F(PlanoTrabajo, TheLevelFollowsTheCurrentFloorOnlyWhileTheItemIsTicked) {
  plano().Z = 1.25f;
  forma->cbListaPlantas->setCurrentIndex(1);
  forma->cbListaPlantasChange();
  EXPECT_NEAR(zRectangulo(0), 1.24, 1e-6) << "not ticked: Z alone decides";
  // Triggering the item ticks it and moves the drawing at once to P2's level: 3.5 - 0.01 = 3.49
  // for the rectangle, 3.5 + 0.01 = 3.51 for the arrow and ring.
  llevar()->trigger();
  ASSERT_TRUE(llevar()->isChecked());
  EXPECT_NEAR(zRectangulo(2), 3.49, 1e-6);
  EXPECT_NEAR(d->PuntosFlecha->GetPoint(0)[2], 3.51, 1e-6);
  EXPECT_NEAR(d->Anillo->GetPosition()[2], 3.51, 1e-6);
  forma->cbListaPlantas->setCurrentIndex(0);
  forma->cbListaPlantasChange();
  EXPECT_NEAR(zRectangulo(0), -0.01, 1e-6) << "whatever Z holds";
  // Unticking returns to 1.25 - 0.01 = 1.24, which shows that following the floors did not
  // overwrite Z.
  llevar()->trigger();
  EXPECT_NEAR(zRectangulo(0), 1.24, 1e-6);
}

TEST_F(PlanoTrabajo, TheArrowTurnsByTheProjectAngleNotByTheSumOfItsChanges) {
  // The angle "45,5" is written with a decimal comma, so the separator has to match before it is
  // read.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  plano().Actualiza();
  EXPECT_NEAR(d->Flecha->GetOrientation()[2], 30, 1e-4);
  obra->edificio.PonPropiedad("Ángulo", "45,5");
  // Going from 30 to 45.5 must give 45.5, where adding the angles would give 75.5. The repeated
  // call below checks that an unchanged angle turns nothing further.
  plano().Actualiza();
  EXPECT_NEAR(d->Flecha->GetOrientation()[2], 45.5, 1e-4);
  plano().Actualiza();
  EXPECT_NEAR(d->Flecha->GetOrientation()[2], 45.5, 1e-4);
  EXPECT_FLOAT_EQ(plano().anguloFlecha, 45.5f);
  // The separator is shared state that SetUp does not reset, so it is put back here for the
  // following tests.
  ConfiguracionRegional::PonSeparadorDecimal('.');
}

TEST_F(PlanoTrabajo, AProjectsPlaneSetsTheViewExtent) {
  LeerBDL l = LeerBDL::DesdeTexto(
      "\"Espacio de Trabajo\" = WORK-SPACE\n    WIDTH      =  40\n    HIGHT      =  24\n    Z          = -2\n    ..\n");
  // Reading the block is enough to update both scene and drawing: width 40 gives x from -20 to 20,
  // height 24 gives y from -12 to 12, and the arrow moves to 0.9 of those halves, (-18, 10.8).
  plano().Lee(l);
  EXPECT_FLOAT_EQ(forma->Escena->XMin, -20);
  EXPECT_FLOAT_EQ(forma->Escena->XMax, 20);
  EXPECT_FLOAT_EQ(forma->Escena->YMin, -12);
  EXPECT_FLOAT_EQ(forma->Escena->YMax, 12);
  EXPECT_NEAR(d->PuntosPlano->GetPoint(2)[0], 20, 1e-6);
  EXPECT_NEAR(d->PuntosPlano->GetPoint(2)[1], 12, 1e-6);
  EXPECT_NEAR(zRectangulo(2), -2.01, 1e-6);
  EXPECT_NEAR(d->Flecha->GetPosition()[0], -18, 1e-6);
  EXPECT_NEAR(d->Flecha->GetPosition()[1], 10.8, 1e-6);
  for (vtkActor* a : {d->Plano, d->Flecha, d->Anillo}) EXPECT_TRUE(enRenderer(a));
}

TEST_F(PlanoTrabajo, AClosedViewLeavesThePlaneWithoutDrawing) {
  forma.reset();
  // With the form gone the plane must hold neither drawing nor panel, so that the size changes
  // below work on the plane's data alone.
  EXPECT_EQ(plano().DameDibujo(), nullptr);
  EXPECT_EQ(plano().DamePanel(), nullptr);
  plano().PonAnchura(33);  // nothing left to draw into
  plano().PonAnchura(60);
}

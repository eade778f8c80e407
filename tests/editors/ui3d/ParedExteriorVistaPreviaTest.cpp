// The exterior-wall dialog shown for real, with its 3D preview (run under an X server):
// opened from the plan editor's "Contorno" > "Exterior", the preview's walls, roofs,
// axes and openings, its camera and zoom, and the close box.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkFollower.h>
#include <vtkImageData.h>
#include <vtkPNGWriter.h>
#include <cstdlib>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkWindowToImageFilter.h>

#include "../ui/ParedesPrueba.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/TVentanaMurosEspecialesForm.h"
#include "editors/ui/TforVentanaParedExterior.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "editors/ui/VistaParedExterior.h"

using namespace paredes;

namespace {

// Pixels of the rendered preview that are not its white background.
int PixelesDibujados(BCBvtkRenderWindow* panel) {
  panel->GetRenderWindow()->Render();
  vtkNew<vtkWindowToImageFilter> captura;
  captura->SetInput(panel->GetRenderWindow());
  captura->ReadFrontBufferOff();
  captura->Update();
  if (const char* ruta = std::getenv("VISTA_PREVIA_PNG")) {
    vtkNew<vtkPNGWriter> w;
    w->SetFileName(ruta);
    w->SetInputConnection(captura->GetOutputPort());
    w->Write();
  }
  vtkImageData* imagen = captura->GetOutput();
  int dim[3];
  imagen->GetDimensions(dim);
  const int componentes = imagen->GetNumberOfScalarComponents();
  auto* p = static_cast<unsigned char*>(imagen->GetScalarPointer());
  int dibujados = 0;
  for (int i = 0; i < dim[0] * dim[1]; ++i)
    if (p[i * componentes] < 250 || p[i * componentes + 1] < 250 || p[i * componentes + 2] < 250) ++dibujados;
  return dibujados;
}

// What the panel shows on screen (its GL child's picture, not a render read back from
// VTK): pixels that are white, black and anything else.
struct EnPantalla {
  int blancos = 0, negros = 0, otros = 0;
};
EnPantalla Pantalla(BCBvtkRenderWindow* panel) {
  for (int i = 0; i < 10; ++i) QTest::qWait(10);
  EnPantalla r;
  auto* gl = panel->findChild<QVTKOpenGLNativeWidget*>();
  if (!gl) return r;
  const QImage imagen = gl->grabFramebuffer();
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      const QRgb p = imagen.pixel(x, y) & 0xffffff;
      if (p == 0xffffff) ++r.blancos;
      else if (p == 0) ++r.negros;
      else ++r.otros;
    }
  return r;
}

class VistaPrevia : public ParedesTest {};

TEST_F(VistaPrevia, ContornoExteriorOpensTheWallsDialog) {
  ParedExterior* m = pared(2);
  TforVentanaPoligono editor;
  editor.show();
  editor.FormActivate();
  editor.cbEspacio->setCurrentIndex(1);
  editor.cbEspacioChange();
  ASSERT_EQ(editor.espacioActual, "S1");
  editor.xMetros = 5;
  editor.yMetros = 0;
  ASSERT_EQ(editor.LocalizaPuntoActual(), 3);
  int filas = 0;
  std::string cabecera, construccion;
  cuandoAparezca([&](QWidget* w) {
    auto* f = dynamic_cast<TforVentanaParedExterior*>(w);
    ASSERT_NE(f, nullptr);
    for (int c = 1; c < 7; ++c) cabecera += celda(f->sgHuecos, 0, c) + "|";
    while (filas < 50 && !celda(f->sgHuecos, filas + 1, 0).empty()) ++filas;
    // The preview shows the wall on white, also after "+" (it stayed black, the GL panel
    // being made once the dialog was on screen).
    for (QPushButton* zoom : {static_cast<QPushButton*>(nullptr), f->Button2}) {
      if (zoom) QTest::mouseClick(zoom, Qt::LeftButton);
      const EnPantalla p = Pantalla(f->VentanaRep);
      EXPECT_GT(p.blancos, 617 * 203 / 4) << (zoom ? "after +" : "opened");
      EXPECT_GT(p.otros, 617 * 203 / 20) << (zoom ? "after +" : "opened");
    }
    guarda(f, "pared-exterior");
    f->cbCerramiento->setCurrentIndex(1);
    f->btnAceptar->click();
  });
  editor.Exterior1->trigger();
  EXPECT_EQ(cabecera, "Hueco|X (m)|Y (m)|Alto|Ancho|Retranqueo|");
  EXPECT_EQ(filas, 2);
  ASSERT_EQ(espacio->NumeroHijos(), 1);
  EXPECT_EQ(espacio->DameHijo(0), m) << "the side's exterior wall is kept";
  EXPECT_EQ(texto(m, "Construcción"), "C2");
  EXPECT_TRUE(cambios());
  EXPECT_TRUE(grabador.mensajes.empty()) << grabador.mensajes[0].texto;
}

TEST_F(VistaPrevia, ThePreviewShowsTheWallItsOpeningsAndItsSurroundings) {
  ParedExterior* m = pared(1);
  VistaParedExterior v(m);
  v.CargaDatos();
  auto& f = *v.DameFormulario();
  f.show();
  QApplication::processEvents();
  vtkRenderer* r = f.VentanaRep->GetRenderer();
  // One exterior wall: its outline, four labels, the axes and its surface.
  ASSERT_EQ(v.DameActoresEntorno().size(), 7u);
  int etiquetas = 0;
  for (const auto& a : v.DameActoresEntorno()) {
    EXPECT_TRUE(r->HasViewProp(a));
    if (auto* e = vtkFollower::SafeDownCast(a)) {
      ++etiquetas;
      EXPECT_EQ(e->GetCamera(), r->GetActiveCamera()) << "the labels face the preview's camera";
    }
  }
  EXPECT_EQ(etiquetas, 4);
  EXPECT_EQ(v.DameActoresHuecos().size(), 2u) << "the window's surface and outline";
  // The wall fills a good part of the panel.
  EXPECT_GT(PixelesDibujados(f.VentanaRep), 617 * 203 / 10);

  // The camera looks at the wall from outside (-y), x along the screen, z up.
  vtkCamera* camara = r->GetActiveCamera();
  double p[3], fp[3], u[3];
  camara->GetPosition(p);
  camara->GetFocalPoint(fp);
  camara->GetViewUp(u);
  EXPECT_LT(p[1], fp[1]);
  EXPECT_NEAR(p[0], fp[0], 1e-6);
  EXPECT_NEAR(u[2], 1.0, 1e-6);
  EXPECT_NEAR(camara->GetViewAngle(), 45.0 / 1.4 / 1.0001, 1e-6);
  f.Button2->click();
  EXPECT_NEAR(camara->GetViewAngle(), 45.0 / 1.4 / 1.0001 / 1.1, 1e-6);
  f.Button1->click();
  EXPECT_NEAR(camara->GetViewAngle(), 45.0 / 1.4 / 1.0001 / 1.1 / 0.9, 1e-6);

  // An added opening joins the preview at once.
  f.edX->setText("5");
  f.edAlto->setText("1");
  f.edAncho->setText("1");
  f.btnAnadir->click();
  EXPECT_EQ(v.DameActoresHuecos().size(), 4u);
  for (const auto& a : v.DameActoresHuecos()) EXPECT_TRUE(r->HasViewProp(a));
  guarda(&f, "pared-exterior-vista-previa");
  f.btnCancelar->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(m->NumeroHijos(), 1);
}

TEST_F(VistaPrevia, TheCloseBoxUndoesWhatTheDialogAddedOrChanged) {
  ParedExterior* m = pared(1);
  VistaParedExterior v(m);
  v.CargaDatos();
  auto& f = *v.DameFormulario();
  f.show();
  f.sgHuecos->setCurrentCell(1, 1);
  f.edX->setText("3");
  f.btnCambiar->click();
  EXPECT_EQ(texto(m->DameHijo(0), "X"), "3.00");
  f.btnAnadir->click();
  ASSERT_EQ(m->NumeroHijos(), 2);
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(m->NumeroHijos(), 1);
  EXPECT_EQ(texto(m->DameHijo(0), "X"), "1.00");
  EXPECT_FALSE(cambios());

  // Escape too.
  v.CargaDatos();
  f.show();
  f.btnAnadir->click();
  ASSERT_EQ(m->NumeroHijos(), 2);
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(m->NumeroHijos(), 1);
}

TEST_F(VistaPrevia, DefinirOpensTheSpecialWallsDialogOverTheWallsDialog) {
  Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  ParedExterior* m = pared();
  VistaParedExterior v(m);
  v.CargaDatos();
  auto& f = *v.DameFormulario();
  f.show();
  const int solar = f.cbTipoElemento->findText("Muro solar");
  ASSERT_GE(solar, 0);
  f.cbTipoElemento->setCurrentIndex(solar);
  emit f.cbTipoElemento->activated(solar);
  EXPECT_TRUE(f.btnDefinir->isEnabled());
  EXPECT_FALSE(f.btnAceptar->isEnabled()) << "a kind is no special wall yet";
  f.btnDefinir->click();
  TVentanaMurosEspecialesForm* especial = v.FormularioMurosEspeciales();
  ASSERT_NE(especial, nullptr);
  EXPECT_TRUE(especial->isVisible());
  EXPECT_FALSE(f.isEnabled());
  especial->close();
  EXPECT_FALSE(especial->isVisible());
  EXPECT_TRUE(f.isEnabled()) << "the wall's dialog is back";
  f.btnCancelar->click();
}

}  // namespace

// The 3D view form as it is built (editions, language, floor list), its display modes,
// the picture export, the wait cursor and the start of a calibration, and the
// interactor style driven by events on the panel's interactor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <fstream>
#include <vector>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkProperty.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include "../ObraPrueba.h"
#include "AplicacionPrueba.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Coordenadas.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"
#include "view3d/ui/vtkInteractorStyleZudo.h"

using namespace pruebasvista;

namespace {

// The ASSERT ends only this helper, not the calling test, so a form that never gets exposed is
// reported as a failure and the test still goes on.
void muestra(TFormVisualizacion3D& f) {
  ASSERT_TRUE(expuesta(f, 500, 400));
}

// Fills c with a level 4 × 3 rectangle at height z, in ring order from the origin. It hands back
// the same object, so a call can stand directly as the coordinates argument of AnadeElemento.
Coordenadas& cuadro(Coordenadas& c, float z = 0) {
  c.DimensionaPuntos(4);
  c.AsignaPunto(0, 0, 0, z);
  c.AsignaPunto(1, 4, 0, z);
  c.AsignaPunto(2, 4, 3, z);
  c.AsignaPunto(3, 0, 3, z);
  return c;
}

// Returns the first n bytes of the file, or an empty string if it can't be opened or holds fewer
// than n. A short read sets the stream's fail state, so a missing or cut picture can never match
// an expected signature.
std::string cabecera(const std::string& fichero, size_t n) {
  std::ifstream f(fichero, std::ios::binary);
  std::string s(n, '\0');
  f.read(s.data(), static_cast<std::streamsize>(n));
  return f ? s : std::string();
}

}  // namespace

// What each edition and the regional language leave of the toolbars.
TEST(FormaVista3D, EdicionesEIdioma) {
  aplicacion();
  // hacha says whether the edition keeps the btnHacha tool, edicionVisible whether it keeps the
  // editing controls. The button needs both: the last two editions have hacha true and still
  // expect it hidden.
  struct Caso {
    unsigned char edicion;
    bool hacha, edicionVisible;
  };
  for (const Caso c : {Caso{Version::Brimsel, true, true}, Caso{Version::Tarvo, true, true},
                       Caso{Version::Duskarel, false, true}, Caso{Version::CapacidadesAdicionales, true, false},
                       Caso{Version::SegundaMarca, true, false}}) {
    // The edition has to be set before the form is constructed, so each case builds its own form
    // after this call.
    Version::DameInstancia()->PonVersion(c.edicion);
    TFormVisualizacion3D f;
    muestra(f);
    // An unsigned char would be streamed into the failure message as a character; the int copy
    // prints the edition's number.
    const int e = c.edicion;
    EXPECT_EQ(f.windowTitle().toStdString(), "Visualización del Edificio");
    EXPECT_EQ(f.DameVisible(f.btnHacha), c.hacha && c.edicionVisible) << e;
    EXPECT_EQ(f.ToolBar2->isVisible(), c.edicionVisible) << e;
    for (QWidget* w : std::vector<QWidget*>{f.btnCargarPlano, f.btnRegla, f.btnCoordenadas, f.stX, f.stY, f.stZ,
                                            f.Label3, f.Label4, f.Label5})
      EXPECT_EQ(f.DameVisible(w), c.edicionVisible) << e << " " << w->objectName().toStdString();
    EXPECT_TRUE(f.DameVisible(f.BotonPVista)) << e;
    EXPECT_FALSE(f.DameVisible(f.btnPuentesTermicos)) << e;
    EXPECT_FALSE(f.btnBorrar->isEnabled());
    // A new form starts opaque: the item of the mode in force carries image 10 and the other one
    // -1. ModosDeVisualizacion expects the two to swap on a click.
    EXPECT_EQ(f.DameImagen(f.Opaco2), 10);
    EXPECT_EQ(f.DameImagen(f.Transparente2), -1);
    EXPECT_FALSE(f.ModoTrackball || f.ModoZoom || f.ModoDesplazar || f.ModoCalibracion);
    if (c.edicion == Version::Brimsel) f.grab().save(QString::fromUtf8(SUITE_TEST_WORK) + "/vista3d.png");
  }
  // The edition belongs to a shared instance and outlives the forms, so it is put back for the
  // tests that follow.
  Version::DameInstancia()->PonVersion(Version::Brimsel);

  Idioma::DameInstancia()->PonIdioma(2);
  {
    // The texts are checked on a form built while language 2 is set. The inner block destroys it
    // before the language goes back, and the form after the block shows that a new one has the
    // ordinary texts again.
    TFormVisualizacion3D f;
    EXPECT_EQ(f.btnForjados->toolTip().toStdString(), "Crear Losas");
    EXPECT_EQ(f.btnForjadosA->toolTip().toStdString(), "Crear Losas Automáticas");
    EXPECT_EQ(f.ForjadoAutomtico1->text().toStdString(), "Losa automática");
  }
  Idioma::DameInstancia()->PonIdioma(0);
  TFormVisualizacion3D f;
  EXPECT_EQ(f.btnForjados->toolTip().toStdString(), "Crear Forjados");
}

// Activation lists the building's floors and chooses the first, keeping a later choice.
TEST(FormaVista3D, ActivarListaLasPlantas) {
  aplicacion();
  Obra obra("activar");
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  for (const char* p : {"Baja", "Primera", "Segunda"}) edificio->AnadeHijo(new Planta(p));
  TFormVisualizacion3D f;
  // FormActivate takes the floors from this model, so the model must be set first.
  f.EdificioModelo = edificio;
  f.FormActivate();
  ASSERT_EQ(f.cbListaPlantas->count(), 3);
  EXPECT_EQ(f.cbListaPlantas->currentText(), "Baja");
  EXPECT_EQ(f.NombrePlantaActual, "Baja");
  EXPECT_TRUE(f.lbPlantaActual->text().endsWith(" actual"));
  // Index 1 is "Primera". The second activation must neither append the floors again, which would
  // make the count 6, nor fall back to the first one.
  f.cbListaPlantas->setCurrentIndex(1);
  f.FormActivate();
  EXPECT_EQ(f.cbListaPlantas->count(), 3);
  EXPECT_EQ(f.cbListaPlantas->currentText(), "Primera");
  f.FormClose();
  f.FormClose();  // nothing twice
  // The building came from the shared DameInstancia, not from a local object, so the test releases
  // it itself.
  Edificio::Libera();
}

// Transparent and opaque: the mode's check image, new nodes, edge actors and windows.
TEST(FormaVista3D, ModosDeVisualizacion) {
  aplicacion();
  TFormVisualizacion3D f;
  muestra(f);
  Vedificio& e = *f.Escena;
  Coordenadas c, v;
  cuadro(c);
  v.DimensionaPuntos(4);
  // The window is a unit square standing in the plane y = 0, with x and z both from 1 to 2, while
  // c lies flat at z = 0.
  v.AsignaPunto(0, 1, 0, 1);
  v.AsignaPunto(1, 2, 0, 1);
  v.AsignaPunto(2, 2, 0, 2);
  v.AsignaPunto(3, 1, 0, 2);
  // The second argument is the id that BuscaNodo looks up later and the third is the element's
  // kind. Here 3 is a wall, 4 a window and, further down, 2 a space.
  e.AnadeElemento(c, 1, 3, "P1", "E1", "M1", "", nullptr);
  e.AnadeElemento(v, 2, 4, "P1", "E1", "V1", "", nullptr);
  f.TransparenteClick();
  EXPECT_TRUE(f.ModoTransparente());
  EXPECT_EQ(f.DameImagen(f.Transparente2), 10);
  EXPECT_EQ(f.DameImagen(f.Opaco2), -1);
  auto opacidad = [](vtkActor* a) { return a->GetProperty()->GetOpacity(); };
  // Both elements existed before the click, so these checks show that changing the mode reaches
  // nodes already in the scene. The wall's edge turns half transparent with it, the window's does
  // not.
  EXPECT_DOUBLE_EQ(opacidad(e.BuscaNodo(1)->ActorContorno), 0.5);
  EXPECT_DOUBLE_EQ(opacidad(e.BuscaNodo(2)->ActorReverso), 0.5);
  EXPECT_DOUBLE_EQ(opacidad(e.BuscaNodo(2)->ActorContorno), 1.0) << "a window's edge stays opaque";
  // Added after the click: a new node must take its opacity from the mode in force, not from a
  // fixed default.
  e.AnadeElemento(c, 3, 8, "P1", "E1", "C1", "", nullptr);
  EXPECT_DOUBLE_EQ(opacidad(e.BuscaNodo(3)->Actor), 0.5);
  f.OpacoClick();
  EXPECT_FALSE(f.ModoTransparente());
  EXPECT_EQ(f.DameImagen(f.Opaco2), 10);
  for (int id : {1, 2, 3}) EXPECT_DOUBLE_EQ(opacidad(e.BuscaNodo(id)->Actor), 1.0);
  // The form is opaque again at this point, so the 0.5 comes from the kind of element and not from
  // the mode.
  e.AnadeElemento(c, 4, 2, "P1", "E2", "E2", "", nullptr);
  EXPECT_DOUBLE_EQ(opacidad(e.BuscaNodo(4)->Actor), 0.5) << "a space always";

  // Everything drawn: hidden surfaces back, no edge added.
  vtkRenderer* r = f.VentanaVisualizacion->GetRenderer();
  NodoVedificio* muro = e.BuscaNodo(1);
  // The wall is taken out by hand, surface and edge. The renderer knows nothing of the node's
  // EnEscena mark, so it is cleared separately; DibujaTodo must then restore the surface and the
  // mark but leave the edge out.
  r->RemoveActor(muro->Actor);
  r->RemoveActor(muro->ActorContorno);
  muro->EnEscena = 0;
  e.DibujaTodo();
  EXPECT_EQ(muro->EnEscena, 1);
  EXPECT_TRUE(r->HasViewProp(muro->Actor));
  EXPECT_FALSE(r->HasViewProp(muro->ActorContorno));

  // The spheres item hides and shows the vertex spheres.
  NodoVedificio* espacio = e.BuscaNodo(4);
  f.btnEsferas->trigger();
  EXPECT_FALSE(f.EsferasVisibles);
  // The item's text names what the next trigger will do, so it reads "Mostrar" while the spheres
  // are hidden and "Ocultar" while they are shown.
  EXPECT_EQ(f.btnEsferas->text().toStdString(), "Mostrar Esferas");
  EXPECT_FALSE(r->HasViewProp(espacio->ActoresVertices[0]));
  f.btnEsferas->trigger();
  EXPECT_TRUE(r->HasViewProp(espacio->ActoresVertices[0]));
  EXPECT_EQ(f.btnEsferas->text().toStdString(), "Ocultar Esferas");
}

// The picture follows the chosen type, not the name; a cancel or an unwritable name
// writes nothing, the latter saying why.
TEST(FormaVista3D, ImagenDelEdificio) {
  aplicacion();
  Obra obra("imagen");
  TFormVisualizacion3D f;
  muestra(f);
  Coordenadas c;
  f.Escena->AnadeElemento(cuadro(c), 1, 1, "P1", "P1", "P1", "", nullptr);
  f.PVPlantaClick();
  const std::string dir = SUITE_TEST_WORK;
  struct Caso {
    std::string nombre;
    int tipo;
    std::string cabecera;
  };
  // Name and type disagree on purpose. Type 2 under a .bmp name must still begin with the JPEG
  // bytes FF D8, and type 1 under a .JPG name with the "BM" of a bitmap.
  for (const Caso& k : {Caso{dir + "/jpeg.bmp", 2, "\xFF\xD8"}, Caso{dir + "/mapa.JPG", 1, "BM"}}) {
    // A picture left by an earlier run would pass the signature check even if nothing were written
    // now.
    QFile::remove(QString::fromStdString(k.nombre));
    // Stands in for the save dialog: it fills in name and type and returns true for accepted. It
    // holds k by reference, so it must not be called once the loop is over; the next assignment
    // replaces it before the form asks again.
    f.EjecutaSdFoto = [&](std::string& fichero, int& tipo) {
      fichero = k.nombre;
      tipo = k.tipo;
      return true;
    };
    // Goes through the first action of the popup menu, which also tests that the menu is
    // connected; the later cases call the handler directly.
    f.popImagen->actions().first()->trigger();
    EXPECT_EQ(cabecera(k.nombre, 2), k.cabecera) << k.nombre;
  }
  QFile::remove(QString::fromStdString(dir + "/nada.bmp"));
  // The name is filled in although the answer is false, so the test shows that the return value
  // decides and not an empty name.
  f.EjecutaSdFoto = [&](std::string& fichero, int&) {
    fichero = dir + "/nada.bmp";
    return false;
  };
  f.ObtenerBMPdelEdificio1Click();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir + "/nada.bmp")));

  // Cleared so that the count of one below covers only the message of this failed export.
  obra.entorno.grabador.limpia();
  f.EjecutaSdFoto = [&](std::string& fichero, int& tipo) {
    // The file can't be opened because its folder doesn't exist.
    fichero = dir + "/no-existe/foto.bmp";
    tipo = 1;
    return true;
  };
  f.ObtenerBMPdelEdificio1Click();
  ASSERT_EQ(obra.entorno.grabador.mensajes.size(), 1u);
  EXPECT_EQ(obra.entorno.grabador.mensajes[0].titulo, "Error");
  EXPECT_NE(obra.entorno.grabador.mensajes[0].texto.find("no-existe/foto.bmp"), std::string::npos);
}

// The hourglass and back to the default, whatever was shown; a calibration leaves the
// camera tools off.
TEST(FormaVista3D, CursorYCalibracion) {
  aplicacion();
  Obra obra("calibrar");
  // Qt keeps override cursors on a stack. With a cross already on it, taking off only the wait
  // cursor would bring the cross back, so the null expected after CursorEspera(false) means that
  // the whole stack is emptied.
  QApplication::setOverrideCursor(Qt::CrossCursor);
  TFormVisualizacion3D::CursorEspera(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  TFormVisualizacion3D::CursorEspera(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  TFormVisualizacion3D f;
  muestra(f);
  // Turns a camera tool on first, so that IniciaCalibracion has something to turn off; both the
  // mode flag and the button's checked state must follow.
  f.btnZoom3->click();
  EXPECT_TRUE(f.ModoZoom);
  obra.entorno.grabador.limpia();
  f.IniciaCalibracion();
  EXPECT_TRUE(f.ModoCalibracion);
  EXPECT_FALSE(f.ModoZoom || f.ModoNavegacion);
  EXPECT_FALSE(f.btnZoom3->isChecked());
  ASSERT_EQ(obra.entorno.grabador.mensajes.size(), 1u);
  EXPECT_EQ(obra.entorno.grabador.mensajes[0].texto,
            "Haga click sobre dos puntos, e indique la distancia real entre ellos.\n");
  EXPECT_EQ(obra.entorno.grabador.mensajes[0].titulo, "Información");
  // The user has yet to click the two points in the view, so the interactor must still be taking
  // events.
  EXPECT_TRUE(f.VentanaVisualizacion->GetInteractor()->GetEnabled());
}

// The style as the panel's interactor delivers events: the pan and zoom tools move the
// camera whatever the drag began with, a held right button freezes them, and the
// free rotation draws points while it drags.
TEST(EstiloZudo, HerramientasDeCamara) {
  aplicacion();
  TFormVisualizacion3D f;
  muestra(f);
  vtkRenderWindowInteractor* i = f.VentanaVisualizacion->GetInteractor();
  // SafeDownCast gives null for any other style, so this ASSERT guards the uses of estilo below.
  ASSERT_TRUE(vtkInteractorStyleZudo::SafeDownCast(i->GetInteractorStyle()));
  auto* estilo = vtkInteractorStyleZudo::SafeDownCast(i->GetInteractorStyle());
  EXPECT_STREQ(estilo->GetClassName(), "vtkInteractorStyleZudo");
  EXPECT_TRUE(estilo->IsA("vtkInteractorStyle"));
  EXPECT_FLOAT_EQ(estilo->MotionFactor, 10.0f);
  Coordenadas c;
  f.Escena->AnadeElemento(cuadro(c), 1, 3, "P1", "E1", "M1", "", nullptr);
  f.PVPlantaClick();
  vtkCamera* camara = f.VentanaVisualizacion->GetRenderer()->GetActiveCamera();
  const int* tam = i->GetSize();
  const int cx = tam[0] / 2, cy = tam[1] / 2;
  // The position and the key flags go into the interactor first, because the style reads them from
  // there when the event arrives. The interactor also keeps the previous position, so a move's
  // length is the difference between two successive calls.
  auto evento = [&](unsigned long cual, int x, int y, int ctrl = 0, int shift = 0) {
    i->SetEventInformation(x, y, ctrl, shift);
    i->InvokeEvent(cual);
  };
  // GetFocalPoint returns a pointer into the camera. Without the copy, the values before and after
  // a move would be the same storage and compare equal.
  auto foco = [&] {
    const double* p = camara->GetFocalPoint();
    return std::array<double, 3>{p[0], p[1], p[2]};
  };

  f.ModoDesplazar = true;
  evento(vtkCommand::LeftButtonPressEvent, cx, cy, 1);  // a Ctrl press would spin
  auto antes = foco();
  evento(vtkCommand::MouseMoveEvent, cx + 30, cy, 1);
  EXPECT_NE(foco(), antes) << "the pan tool pans";
  evento(vtkCommand::LeftButtonReleaseEvent, cx + 30, cy, 1);
  EXPECT_EQ(estilo->GetState(), VTKIS_NONE);

  // Pan and zoom both set: it pans.
  f.ModoZoom = true;
  antes = foco();
  const double distancia = camara->GetDistance();
  // No button is down here, since the release came earlier: with a tool set, the move alone drives
  // the camera. The unchanged distance shows that the zoom took no part.
  evento(vtkCommand::MouseMoveEvent, cx, cy + 30);
  EXPECT_NE(foco(), antes);
  EXPECT_NEAR(camara->GetDistance(), distancia, 1e-6);

  // A right button held freezes the moves; a left press clears the freeze.
  evento(vtkCommand::RightButtonPressEvent, cx, cy);
  EXPECT_TRUE(estilo->BotonDerecho);
  antes = foco();
  evento(vtkCommand::MouseMoveEvent, cx + 40, cy + 40);
  EXPECT_EQ(foco(), antes);
  // No right release is ever sent, so the left press alone has to clear BotonDerecho, or the zoom
  // moves below would stay frozen.
  evento(vtkCommand::LeftButtonPressEvent, cx, cy);
  EXPECT_FALSE(estilo->BotonDerecho);
  evento(vtkCommand::LeftButtonReleaseEvent, cx, cy);

  // Zoom alone dollies.
  f.ModoDesplazar = false;
  const double lejos = camara->GetDistance();
  // The last position was (cx, cy), so this is a move of 50 pixels upwards, which brings the
  // camera closer.
  evento(vtkCommand::MouseMoveEvent, cx, cy + 50);
  EXPECT_LT(camara->GetDistance(), lejos);
  f.ModoZoom = false;

  // Free rotation: a right drag dollies with the scene drawn as points until release.
  f.ModoTrackball = true;
  vtkProperty* p = f.Escena->BuscaNodo(1)->Actor->GetProperty();
  evento(vtkCommand::RightButtonPressEvent, cx, cy);
  EXPECT_EQ(p->GetRepresentation(), VTK_POINTS);
  EXPECT_EQ(estilo->GetState(), VTKIS_DOLLY);
  const double d0 = camara->GetDistance();
  evento(vtkCommand::MouseMoveEvent, cx, cy + 20);
  EXPECT_NE(camara->GetDistance(), d0);
  evento(vtkCommand::RightButtonReleaseEvent, cx, cy + 20);
  EXPECT_EQ(p->GetRepresentation(), VTK_SURFACE);
  EXPECT_EQ(estilo->GetState(), VTKIS_NONE);
  // A left drag rotates; a release restores surfaces even without a drag.
  const double* dir0 = camara->GetDirectionOfProjection();
  // Copied for the same reason as in foco: dir1 will point to the same three numbers as dir0.
  const std::array<double, 3> d{dir0[0], dir0[1], dir0[2]};
  evento(vtkCommand::LeftButtonPressEvent, cx, cy);
  EXPECT_EQ(estilo->GetState(), VTKIS_ROTATE);
  evento(vtkCommand::MouseMoveEvent, cx + 25, cy);
  const double* dir1 = camara->GetDirectionOfProjection();
  EXPECT_GT(std::fabs(dir1[0] - d[0]) + std::fabs(dir1[1] - d[1]) + std::fabs(dir1[2] - d[2]), 1e-3);
  evento(vtkCommand::LeftButtonReleaseEvent, cx + 25, cy);
  // Points are set by hand and a release is sent with no press before it, so only the release
  // itself can bring the surfaces back.
  p->SetRepresentationToPoints();
  evento(vtkCommand::LeftButtonReleaseEvent, cx, cy);
  EXPECT_EQ(p->GetRepresentation(), VTK_SURFACE);
}

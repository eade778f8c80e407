// The 3D editor's pointer: the order in which a press reaches the tools, typed points
// and the grid scale, the ruler and the plan calibration, snapping, the outline vertex
// tools and the move read-outs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkActor.h>
#include <vtkCallbackCommand.h>
#include <vtkProperty.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include "EditorPrueba.h"
#include "core/Idioma.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Linea.h"
#include "model/PoliLinea.h"
#include "model/Poligono.h"
#include "editors/ui/Plano.h"
#include "model/bdLineas.h"
#include "model/bdPlanos.h"
#include "model/bdPoliLineas.h"
#include "view3d/ui/Vedificio.h"

using namespace pruebaseditor;

namespace {

// An outline for the vertex tools, in the library under that name.
Poligono* contorno(const std::string& nombre, const Vertices& xy) { return pruebasedificio::Entorno::poligono(nombre, xy); }

}  // namespace

// The first tool of the order takes the point; a right click opens the popup of the
// tool button that is down, else the element menu; a middle click is a left one.
TEST(PunteroVista3D, OrdenDeLasHerramientas) {
  Editor ed("orden");
  TFormVisualizacion3D& f = *ed.forma;
  Planta* p1 = ed.planta("P1", 0, rectangulo(0, 0, 10, 10));
  (void)p1;
  f.NombrePlantaActual = "P1";
  f.PoligonoActual = contorno("Nuevo", {});
  f.ModoRegla = f.ModoPoligono = true;
  ed.teclea(1, 1);
  EXPECT_FALSE(f.ReglaPrimerPunto) << "the ruler comes first";
  EXPECT_EQ(f.PoligonoActual->DameNumeroVertices(), 0);
  EXPECT_TRUE(f.BotonPulsado);
  f.ModoRegla = false;
  ed.teclea(2, 1);
  EXPECT_EQ(f.PoligonoActual->DameNumeroVertices(), 1) << "then the outline";

  std::vector<QMenu*> menus;
  f.EjecutaMenu = [&](QMenu& m) { menus.push_back(&m); };
  f.btnCrearCubiertas->setChecked(true);
  f.VentanaVisualizacionMouseDown(f.VentanaVisualizacion, Qt::RightButton, {}, 5, 5);
  f.btnCrearCubiertas->setChecked(false);
  f.btnForjados->setChecked(true);
  f.VentanaVisualizacionMouseDown(f.VentanaVisualizacion, Qt::RightButton, {}, 5, 5);
  f.btnForjados->setChecked(false);
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[0], f.PopupDerecho);
  EXPECT_EQ(menus[1], f.PopupForjados);
  // No tool button down: the element menu (or the floor popup when nothing lies under
  // the pointer), whatever flag is set; nothing reaches a tool.
  f.VentanaVisualizacionMouseDown(f.VentanaVisualizacion, Qt::RightButton, {}, 5, 5);
  ASSERT_EQ(menus.size(), 3u);
  EXPECT_TRUE(menus[2] == f.PopupMenu2 || menus[2] == f.PopupPlantaSeleccionada);
  EXPECT_EQ(f.PoligonoActual->DameNumeroVertices(), 1);
  menus.pop_back();
  // The free-rotation tool takes the right button for the camera.
  f.BotonPulsado = false;
  f.ModoTrackball = true;
  f.VentanaVisualizacionMouseDown(f.VentanaVisualizacion, Qt::RightButton, {}, 5, 5);
  EXPECT_TRUE(f.BotonPulsado);
  EXPECT_EQ(menus.size(), 2u);
  f.ModoTrackball = false;

  f.ModoRegla = true;
  f.ReglaPrimerPunto = true;
  f.VentanaVisualizacionMouseDown(nullptr, Qt::MiddleButton, {}, 30000, 0);
  EXPECT_FALSE(f.ReglaPrimerPunto) << "the middle button clicks";
  EXPECT_FLOAT_EQ(f.ReglaX, 3.0f);
}

// A typed point keeps the dialog's precision and is not echoed back; beyond 52 m the
// grid scale drops to 1000 once and the building is drawn again.
TEST(PunteroVista3D, PuntoTecleadoYEscalaDeLaRejilla) {
  Editor ed("escala");
  TFormVisualizacion3D& f = *ed.forma;
  ed.planta("P1", 0, rectangulo(0, 0, 10, 10));
  int ecos = 0;
  f.EcoCoordenadas = [&](double, double) { ++ecos; };
  f.ModoRegla = true;
  ed.teclea(1.23456, 0);
  EXPECT_FLOAT_EQ(f.ReglaX, 1.2346f);
  EXPECT_EQ(ecos, 0);
  EXPECT_FLOAT_EQ(EscalaBooleana::Dame(), 10000.0f);

  ed.teclea(60, 0);
  EXPECT_FLOAT_EQ(EscalaBooleana::Dame(), 1000.0f);
  ed.teclea(100, 0);
  EXPECT_FLOAT_EQ(EscalaBooleana::Dame(), 1000.0f) << "it never goes back up";
  EXPECT_FLOAT_EQ(f.ReglaX, 100.0f) << "the third point started a new measure";

  // A click in the view is echoed.
  f.VentanaVisualizacionMouseDown(f.VentanaVisualizacion, Qt::LeftButton, {}, 250, 200);
  EXPECT_EQ(ecos, 1);
}

// The ruler measures in plan; the calibration applies typed x 0.1 / measured / 3.2 to
// the plan and refuses two clicks on one point.
TEST(PunteroVista3D, ReglaYCalibracion) {
  Editor ed("regla");
  TFormVisualizacion3D& f = *ed.forma;
  f.btnRegla->click();
  EXPECT_TRUE(f.ModoRegla);
  EXPECT_EQ(f.PanelEstado0->text(), "Pulse el ratón sobre los dos puntos entre los que quiere medir la distancia");
  ed.teclea(0, 0);
  EXPECT_EQ(f.PanelEstado0->text(), "Primer Punto Marcado. Pulse el ratón sobre el segundo");
  ed.teclea(3, 4);
  ASSERT_EQ(ed.grabador().mensajes.size(), 1u);
  EXPECT_EQ(ed.grabador().mensajes[0].texto, "La distancia entre los puntos marcados es: 5,00");
  EXPECT_EQ(ed.grabador().mensajes[0].titulo, "Información");
  EXPECT_TRUE(f.ReglaPrimerPunto);
  f.btnRegla->click();
  EXPECT_FALSE(f.ModoRegla);

  float aplicado = 0;
  std::string plano;
  f.DialogoCalibrar = [](float medida, float& factor) {
    factor = 5 * 0.1f / medida;  // the user types 5
    return true;
  };
  f.EscalaPlano = [&](const std::string& nombre, float factor) {
    plano = nombre;
    aplicado = factor;
  };
  f.NombrePlanoCalibracion = "Plano1";
  f.ModoCalibracion = true;
  ed.grabador().limpia();
  ed.teclea(2, 2);
  ed.teclea(2, 2);
  EXPECT_TRUE(f.ModoCalibracion) << "no distance measured";
  ASSERT_EQ(ed.grabador().mensajes.size(), 1u);
  ed.teclea(12, 2);
  EXPECT_FALSE(f.ModoCalibracion || f.CalibracionPuntoMarcado);
  EXPECT_EQ(plano, "Plano1");
  EXPECT_FLOAT_EQ(aplicado, 0.015625f);
}

// The reference points of a background plan: a drawing is placed by its first point; the
// first bitmap becomes the plan the others fit onto and takes a second point.
TEST(PunteroVista3D, PuntosDeReferenciaDeUnPlano) {
  Editor ed("referencia");
  TFormVisualizacion3D& f = *ed.forma;
  bdPlanos* planos = bdPlanos::DameInstancia();
  auto* dibujo = new Plano("Dibujo");
  dibujo->tipoPlano = 1;
  auto* imagen = new Plano("Imagen");
  planos->AnadeHijo(dibujo);
  planos->AnadeHijo(imagen);
  std::vector<Plano*> situados;
  f.SituaPlano = [&](Plano* p) { situados.push_back(p); };
  f.PlanoReferencia = dibujo;
  f.ModoReferenciaPlano = true;
  ed.teclea(1, 2);
  EXPECT_EQ(situados, std::vector<Plano*>{dibujo});
  EXPECT_FALSE(f.ModoReferenciaPlano || f.ReferenciaPlanoSegundo);
  double centro[3];
  ASSERT_TRUE(dibujo->DameCentroMarca(1, centro));
  EXPECT_DOUBLE_EQ(centro[0], 1.0);

  f.PlanoReferencia = imagen;
  f.ModoReferenciaPlano = true;
  ed.teclea(3, 4);
  EXPECT_EQ(situados.size(), 2u);
  EXPECT_EQ(planos->primerPlano, imagen);
  EXPECT_TRUE(imagen->primero);
  EXPECT_TRUE(f.ReferenciaPlanoSegundo);
  EXPECT_EQ(f.PanelEstado0->text(), "Haga clic en el segundo punto de referencia");
  ed.teclea(5, 4);
  EXPECT_FALSE(f.ReferenciaPlanoSegundo);
  EXPECT_EQ(f.PanelEstado0->text(), " ");
  // Without a plan the click does nothing and the mode stays.
  f.PlanoReferencia = nullptr;
  f.ModoReferenciaPlano = true;
  ed.teclea(1, 1);
  EXPECT_TRUE(f.ModoReferenciaPlano);
  f.ModoReferenciaPlano = false;
  planos->primerPlano = nullptr;
  planos->Vacia();
}

// Snapping: a table of points against floors, spaces, lines and polylines, with both
// operations.
TEST(PunteroVista3D, AjusteDePuntos) {
  Editor ed("ajuste");
  TFormVisualizacion3D& f = *ed.forma;
  Planta* p1 = ed.planta("P1", 0, rectangulo(0, 0, 10, 10));
  ed.espacio(p1, "A", {{0.3, 0}, {5, 0}, {5, 4}, {0.3, 4}});
  // The upper floor: a sloped side (20,0)-(30,5) and an upright one (20,10)-(20,0).
  ed.planta("P2", 3, {{20, 0}, {30, 5}, {20, 10}}, "P1");
  bdLineas* lineas = bdLineas::DameInstancia();
  for (auto [tipo, x] : {std::pair{2, 60.0f}, {0, 70.0f}}) {
    auto* l = dynamic_cast<Linea*>(lineas->BuscaPorNombre(lineas->CreaHijo("L", Linea::kTipo)));
    ASSERT_NE(l, nullptr);
    l->tipoLinea = tipo;
    l->p0 = {x, x, 0};
    l->p1 = {x + 5, x, 0};
  }
  for (float x : {40.2f, 39.8f}) {
    auto* pl = new PoliLinea("PL");
    pl->PonPuntos({{x, 40, 0}, {x + 3, 43, 0}});
    f.PoliLineas->AnadeHijo(pl);
  }

  struct Caso {
    const char* que;
    const char* planta;
    float x, y;
    bool movido;
    float ex, ey;
    int poli;  // what the polyline variant answers
  };
  const Caso casos[] = {
      {"floor vertex before space vertex", "P1", 0.2f, 0.1f, true, 0, 0, 1},
      {"space vertex", "P1", 5.2f, 4.1f, true, 5, 4, 1},
      {"sloped side: the foot of the perpendicular", "P2", 24, 2.04f, true, 24.016f, 2.008f, 1},
      {"upright side: its x", "P2", 20.05f, 5, true, 20, 5, 1},
      {"inside, off the sides", "P2", 23, 5, false, 23, 5, 0},
      {"the window tool's line attracts nothing", "P1", 60.1f, 60.1f, false, 60.1f, 60.1f, 0},
      {"an auxiliary line's end", "P1", 70.1f, 70.1f, true, 70, 70, 2},
      {"the polyline drawn last", "P1", 40, 40.1f, true, 39.8f, 40, 2},
      {"the previous floor's vertex", "P2", 0.1f, 9.9f, true, 0, 10, 2},
      {"no current floor", "", 0.1f, 0.1f, false, 0.1f, 0.1f, 0},
  };
  for (const Caso& c : casos) {
    f.NombrePlantaActual = c.planta;
    f.ModoPlanta = false;
    float x = c.x, y = c.y;
    EXPECT_EQ(f.AjustaPuntoCercano(x, y), c.movido) << c.que;
    EXPECT_NEAR(x, c.ex, 1e-3) << c.que;
    EXPECT_NEAR(y, c.ey, 1e-3) << c.que;
    x = c.x;
    y = c.y;
    EXPECT_EQ(f.AjustaPuntoPoliLinea(x, y), c.poli) << c.que;
    EXPECT_NEAR(x, c.ex, 1e-3) << c.que;
    EXPECT_NEAR(y, c.ey, 1e-3) << c.que;
  }
  // While the floor's own outline is drawn its sides attract only the polyline tool.
  f.NombrePlantaActual = "P2";
  f.ModoPlanta = true;
  float x = 24, y = 2.04f;
  EXPECT_FALSE(f.AjustaPuntoCercano(x, y));
  EXPECT_EQ(f.AjustaPuntoPoliLinea(x, y), 1);
  EXPECT_NEAR(y, 2.008f, 1e-3);
  while (lineas->NumeroHijos() > 0) lineas->QuitaHijo(lineas->DameHijo(0));
  while (f.PoliLineas->NumeroHijos() > 0) {
    ObjetoBase* pl = f.PoliLineas->DameHijo(0);
    f.PoliLineas->QuitaHijo(pl);
    delete pl;
  }
}

// Adding outline vertices: the 30-vertex messages, the 0.2 m refusal, the question for
// a vertex inside another space, the third vertex showing the new space.
TEST(PunteroVista3D, VerticesDelContorno) {
  Editor ed("vertices");
  TFormVisualizacion3D& f = *ed.forma;
  Planta* p1 = ed.planta("P1", 0, rectangulo(0, 0, 40, 40));
  ed.espacio(p1, "A", rectangulo(20, 20, 5, 5));
  f.NombrePlantaActual = "P1";
  f.ModoPoligono = true;

  Vertices muchos;
  for (int i = 0; i < 29; ++i) muchos.push_back({i, 0});  // 28 m of 1 m steps
  f.PoligonoActual = contorno("Largo", muchos);
  for (int idioma : {0, 2}) {
    Idioma::DameInstancia()->PonIdioma(idioma == 2 ? Idioma::Regional : Idioma::Espanol);
    ed.grabador().limpia();
    ed.teclea(30 + idioma, 35);
    ed.teclea(30 + idioma, 37);
    const auto t = ed.textos();
    if (idioma == 2) {
      EXPECT_TRUE(t.empty());
    } else {
      ASSERT_EQ(t.size(), 2u);
      EXPECT_EQ(t[0].rfind("Ha definido un elemento con 30 vértices", 0), 0u) << t[0];
      EXPECT_EQ(t[1].rfind("Ha definido un elemento con más de 30 vértices", 0), 0u) << t[1];
    }
  }
  EXPECT_EQ(f.PoligonoActual->DameNumeroVertices(), 33) << "the warnings never stop a vertex";
  Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);

  // A new space of the floor: the third vertex makes its surface appear.
  Espacio* b = ed.espacio(p1, "B", {});
  f.PoligonoActual = bdPoligonos::DameInstancia()->DamePoligono("BP");
  ASSERT_NE(f.PoligonoActual, nullptr);
  f.NombreEspacioActual = "B";
  ed.grabador().limpia();
  ed.teclea(1, 1);
  ed.teclea(1.15, 1);
  EXPECT_EQ(ed.textos(), std::vector<std::string>{
                             "El vértice definido no se insertará. Distancia menor de 0,2m a uno ya existente"});
  EXPECT_EQ(f.PoligonoActual->DameNumeroVertices(), 1);
  // Inside space A: asked, "No" refuses, "Yes" adds.
  ed.grabador().limpia();
  ed.grabador().respuestas = {mensajes::Respuesta::No};
  ed.teclea(22, 22);
  ASSERT_EQ(ed.grabador().mensajes.size(), 1u);
  EXPECT_EQ(ed.grabador().mensajes[0].texto,
            "No debe insertar el vértice definido, pues es interior a un espacio ya existente\n¿Realmente desea "
            "insertarlo?");
  EXPECT_EQ(ed.grabador().mensajes[0].titulo, "Confirmación");
  EXPECT_EQ(f.PoligonoActual->DameNumeroVertices(), 1);
  ed.teclea(10, 1);
  ed.grabador().respuestas = {mensajes::Respuesta::Si};
  ed.teclea(22, 22);
  EXPECT_EQ(f.PoligonoActual->DameNumeroVertices(), 3);
  EXPECT_TRUE(f.ModoEspacio);
  NodoVedificio* nodo = f.Escena->BuscaElemento("B", "P1", "B", 0);
  ASSERT_NE(nodo, nullptr);
  EXPECT_EQ(b->DameNumeroPuntos(), 3);
  EXPECT_DOUBLE_EQ(nodo->Actor->GetProperty()->GetOpacity(), 0.5);
  EXPECT_EQ(nodo->EnEscena, 1);
  EXPECT_TRUE(f.VentanaVisualizacion->GetRenderer()->HasViewProp(nodo->Actor));
}

// Inserting takes a vertex first (a click 0.02 away picks none), then the new point goes
// after it; deleting with the space tool works on the floor's last space.
TEST(PunteroVista3D, InsertarYBorrarVertices) {
  Editor ed("insertar");
  TFormVisualizacion3D& f = *ed.forma;
  Planta* p1 = ed.planta("P1", 0, rectangulo(0, 0, 40, 40));
  Espacio* a = ed.espacio(p1, "A", rectangulo(0, 0, 4, 4));
  Espacio* b = ed.espacio(p1, "B", rectangulo(10, 0, 4, 4));
  f.NombrePlantaActual = "P1";
  f.PoligonoActual = bdPoligonos::DameInstancia()->DamePoligono("AP");
  f.btnInsertarVertice->setEnabled(true);
  f.btnInsertarVertice->click();
  EXPECT_TRUE(f.ModoInsertarVertice);
  // Typed, so the point is not snapped onto the vertex.
  ed.teclea(4.02, 0);
  EXPECT_TRUE(f.InsertarEligeVertice) << "no vertex within 0.01";
  ed.teclea(4, 0);
  EXPECT_FALSE(f.InsertarEligeVertice);
  EXPECT_EQ(f.VerticeInsercion, 1);
  ed.teclea(4.5, 2);
  EXPECT_TRUE(f.InsertarEligeVertice);
  ASSERT_EQ(f.PoligonoActual->DameNumeroVertices(), 5);
  EXPECT_DOUBLE_EQ(f.PoligonoActual->DameX(2), 4.5);
  EXPECT_EQ(a->DameNumeroPuntos(), 5) << "the floor was drawn again";

  f.btnInsertarVertice->click();
  f.btnBorrar->setEnabled(true);
  f.btnBorrar->click();
  EXPECT_TRUE(f.ModoBorrarVertices);
  f.ModoEspacio = true;
  ed.grabador().respuestas = {mensajes::Respuesta::Si};
  // Near a vertex of A, but B is the space being drawn: B loses its nearest vertex.
  ed.teclea(0.1, 0.1);
  EXPECT_EQ(bdPoligonos::DameInstancia()->DamePoligono("AP")->DameNumeroVertices(), 5);
  (void)b;
  ed.teclea(10.1, 0.1);
  EXPECT_EQ(bdPoligonos::DameInstancia()->DamePoligono("BP")->DameNumeroVertices(), 3);
}

// The read-outs follow the pointer unless a button is held; a camera drag passes the
// move to the interactor with Shift and Ctrl; after the element menu the first move
// renders and clicks once.
TEST(PunteroVista3D, MovimientoDelPuntero) {
  Editor ed("movimiento");
  TFormVisualizacion3D& f = *ed.forma;
  f.PVPlantaClick();
  vtkRenderWindowInteractor* i = f.VentanaVisualizacion->GetInteractor();
  int movimientos = 0, ctrl = -1, shift = -1;
  auto observador = vtkSmartPointer<vtkCallbackCommand>::New();
  struct Datos {
    int* n;
    int* c;
    int* s;
  } datos{&movimientos, &ctrl, &shift};
  observador->SetClientData(&datos);
  observador->SetCallback([](vtkObject* o, unsigned long, void* d, void*) {
    auto* x = static_cast<Datos*>(d);
    auto* in = static_cast<vtkRenderWindowInteractor*>(o);
    ++*x->n;
    *x->c = in->GetControlKey();
    *x->s = in->GetShiftKey();
  });
  i->AddObserver(vtkCommand::MouseMoveEvent, observador);

  f.ModoZoom = f.ModoNavegacion = true;
  f.BotonPulsado = false;
  f.stX->clear();
  f.VentanaVisualizacionMouseMove(f.VentanaVisualizacion, {}, 250, 200);
  EXPECT_EQ(movimientos, 0) << "no button held: only the read-outs";
  EXPECT_FALSE(f.stX->text().isEmpty());
  EXPECT_TRUE(f.stX->text().contains(',')) << f.stX->text().toStdString();

  f.BotonPulsado = true;
  const QString antes = f.stX->text();
  f.VentanaVisualizacionMouseMove(f.VentanaVisualizacion, Qt::ShiftModifier | Qt::ControlModifier, 260, 210);
  EXPECT_EQ(movimientos, 1);
  EXPECT_EQ(ctrl, 1);
  EXPECT_EQ(shift, 1);
  EXPECT_EQ(BCBvtkRenderWindow::BanderasTeclas(Qt::ShiftModifier | Qt::ControlModifier), 12);
  EXPECT_EQ(f.stX->text(), antes);
  f.ModoZoom = f.ModoNavegacion = false;

  // The polyline read-out comes on every second move, in the general number format.
  f.btnPoliLinea->setChecked(true);
  f.stZ->setText("z");
  f.stX->clear();
  f.VentanaVisualizacionMouseMove(f.VentanaVisualizacion, {}, 250, 200);
  EXPECT_TRUE(f.stX->text().isEmpty());
  f.VentanaVisualizacionMouseMove(f.VentanaVisualizacion, {}, 250, 200);
  EXPECT_FALSE(f.stX->text().isEmpty());
  EXPECT_EQ(f.stZ->text(), "z");
  f.btnPoliLinea->setChecked(false);

  f.TrasDobleClick = true;
  f.VentanaVisualizacionMouseMove(f.VentanaVisualizacion, {}, 250, 200);
  EXPECT_FALSE(f.TrasDobleClick);
  EXPECT_FALSE(f.BotonPulsado);
  i->RemoveObserver(observador);

  // A release ends the press and, outside the camera tools, changes the project.
  f.BotonPulsado = true;
  f.VentanaVisualizacionMouseUp(f.VentanaVisualizacion, Qt::RightButton, {}, 1, 1);
  EXPECT_FALSE(f.BotonPulsado);
}

// The Z read-out shows "0,00" where it would read "-0,01".
TEST(PunteroVista3D, LecturaDeZ) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EXPECT_EQ(TFormVisualizacion3D::LecturaZ(-0.01), "0,00");
  EXPECT_EQ(TFormVisualizacion3D::LecturaZ(-0.012), "0,00");
  EXPECT_EQ(TFormVisualizacion3D::LecturaZ(-0.02), "-0,02");
  EXPECT_EQ(TFormVisualizacion3D::LecturaZ(3.456), "3,46");
  ConfiguracionRegional::PonSeparadorDecimal('.');
  EXPECT_EQ(TFormVisualizacion3D::LecturaZ(-0.01), "0.00");
}

// A press in the real panel reaches the tools through the panel's own events.
TEST(PunteroVista3D, ElPanelLlevaLaPulsacionAlRegla) {
  Editor ed("panel");
  TFormVisualizacion3D& f = *ed.forma;
  f.ModoRegla = true;
  int ecos = 0;
  f.EcoCoordenadas = [&](double, double) { ++ecos; };
  auto* superficie = f.VentanaVisualizacion->findChild<QVTKOpenGLNativeWidget*>();
  ASSERT_NE(superficie, nullptr);
  QTest::mousePress(superficie, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseRelease(superficie, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_FALSE(f.ReglaPrimerPunto);
  EXPECT_EQ(ecos, 1);
  EXPECT_FALSE(f.BotonPulsado) << "the release ended the press";
}

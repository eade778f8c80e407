// The plan editor's placement tools offscreen: shades by their drag direction, windows on
// the selected space's sides with their width and position, auxiliary and roof lines, and
// the roof line's popup.
#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PlanoPrueba.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/HijosObjeto.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Sombra.h"
#include "model/Ventana.h"
#include "model/bdLineas.h"
#include "model/bdSombras.h"
#include "platform/Mensajes.h"

namespace {

class ColocacionPlano : public PlanoTest {
 protected:
  void SetUp() override {
    PlanoTest::SetUp();
    Defectos::DameInstancia()->Inicializa();
    editor = std::make_unique<TforVentanaPoligono>();
    // The roof window renders: its own test runs under an X server.
    editor->ventanaCubiertas = [] { return nullptr; };
  }
  void TearDown() override {
    editor.reset();
    Defectos::DameInstancia()->NombresAutomaticos = 1;
    PlanoTest::TearDown();
  }
  // Plant "P1" 10 x 10 m with the space "E1" over all of it, current in the editor.
  Espacio* casa() {
    poligono("PP1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    auto* p = new Planta("P1");
    p->poligono = "PP1";
    p->alturaEspacios = 3.0f;
    edificio->AnadeHijo(p);
    Poligono* pol = poligono("PE1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    auto* e = new Espacio("E1");
    p->AnadeHijo(e);
    e->PonPropiedad("Poligono", "PE1");
    Planta::DameOperacionesEspacio().ponPoligono(*e, pol);
    ed().show();
    ed().espacioActual = "E1";
    ed().FormActivate();
    return e;
  }
  static QPoint px(double x, double y) { return QPoint(300 + static_cast<int>(std::lround(x * 10)), 300 - static_cast<int>(std::lround(y * 10))); }
  void arrastra(QPoint a, QPoint b) {
    QTest::mousePress(ed().Imagen, Qt::LeftButton, Qt::NoModifier, a);
    QMouseEvent e(QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ed().Imagen, &e);
    QTest::mouseRelease(ed().Imagen, Qt::LeftButton, Qt::NoModifier, b);
  }
  static std::vector<Ventana*> ventanas(Espacio* e) {
    std::vector<Ventana*> r;
    for (ObjetoBase* m : hijos::Todos(e))
      if (auto* c = dynamic_cast<Contenedor*>(m))
        for (ObjetoBase* v : hijos::Todos(c))
          if (auto* w = dynamic_cast<Ventana*>(v)) r.push_back(w);
    return r;
  }
  std::unique_ptr<TforVentanaPoligono> editor;
  TforVentanaPoligono& ed() { return *editor; }
  mensajes::SumideroGrabador avisos;
};

TEST_F(ColocacionPlano, LaSombraTomaSuAzimutDeLaDireccionDelArrastre) {
  casa();
  struct Caso {
    double dx, dy, azimut;
  };
  for (const Caso& c : {Caso{5, 0, 180}, Caso{0, 5, 90}, Caso{0, -5, 270}, Caso{-5, 0, 0}}) {
    bdSombras::DameInstancia()->Libera();
    ed().btnSombra->click();
    arrastra(px(2, 2), px(2 + c.dx, 2 + c.dy));
    ASSERT_EQ(bdSombras::DameInstancia()->NumeroHijos(), 1) << c.azimut;
    auto* s = dynamic_cast<Sombra*>(bdSombras::DameInstancia()->DameHijo(0));
    float azimut = -1, anchura = 0, altura = 0;
    s->DamePropiedad("Azimuth", azimut);
    s->DamePropiedad("Anchura", anchura);
    s->DamePropiedad("Altura", altura);
    EXPECT_NEAR(azimut, c.azimut, 1e-3) << c.dx << " " << c.dy;
    EXPECT_NEAR(anchura, 5.0f, 1e-4);
    EXPECT_FLOAT_EQ(altura, 5.0f);
    EXPECT_FALSE(ed().btnSombra->isChecked());
  }
  // Shorter than a centimetre: gone again. The pointer moves in tenths at this zoom, so
  // the release lands a half pixel away at zoom 20.
  bdSombras::DameInstancia()->Libera();
  ed().zoom = 20.0f;
  ed().btnSombra->click();
  ed().ImagenMouseDown(Qt::LeftButton, Qt::NoModifier, 6000, 6000);
  ed().ImagenMouseUp(Qt::LeftButton, Qt::NoModifier, 6001, 6000);
  EXPECT_EQ(bdSombras::DameInstancia()->NumeroHijos(), 0);
}

TEST_F(ColocacionPlano, ConNombresManualesElDialogoDaElNombreDeLaSombra) {
  casa();
  Defectos::DameInstancia()->NombresAutomaticos = 0;
  ed().pideNombre = [] { return std::string("Toldo sur"); };
  ed().btnSombra->click();
  arrastra(px(1, 1), px(4, 1));
  ASSERT_EQ(bdSombras::DameInstancia()->NumeroHijos(), 1);
  EXPECT_EQ(bdSombras::DameInstancia()->DameHijo(0)->DameNombre(), "Toldo sur");
}

TEST_F(ColocacionPlano, VentanasSobreLosLadosDelEspacio) {
  Espacio* e = casa();
  ed().btnVentana->click();
  ASSERT_TRUE(ed().btnVentana->isChecked());
  // 1.24 m along the bottom side: a window 1.2 m wide, 2 m from the side's start.
  arrastra(px(2, 0), px(3.24, 0));
  std::vector<Ventana*> v = ventanas(e);
  ASSERT_EQ(v.size(), 1u);
  float anchura = 0, x = 0;
  v[0]->DamePropiedad("Anchura", anchura);
  v[0]->DamePropiedad("X", x);
  EXPECT_NEAR(anchura, 1.2f, 1e-5);
  EXPECT_NEAR(x, 2.0f, 1e-5);
  ASSERT_NE(v[0]->DameLinea(), nullptr);
  auto* linea = dynamic_cast<Linea*>(v[0]->DameLinea());
  EXPECT_EQ(linea->tipoLinea, 2);
  EXPECT_FALSE(linea->enCreacion);
  EXPECT_EQ(linea->OWNERS, "E1");
  // A second window on the same side goes into the same wall under another name.
  arrastra(px(6, 0), px(7, 0));
  v = ventanas(e);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0]->DamePadre(), v[1]->DamePadre());
  EXPECT_NE(v[0]->DameNombre(), v[1]->DameNombre());
  // 5 cm is no window and leaves no line.
  const int lineas = bdLineas::DameInstancia()->NumeroHijos();
  ed().ImagenMouseDown(Qt::LeftButton, Qt::NoModifier, 340, 300);
  ed().ImagenMouseUp(Qt::LeftButton, Qt::NoModifier, 340, 300);
  EXPECT_EQ(ventanas(e).size(), 2u);
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), lineas);
  // A press away from every side: the message on release, and nothing touched.
  avisos.limpia();
  ed().Redibuja();
  const QImage antesDeArrastrar = ed().Dibujo();
  arrastra(px(5, 5), px(7, 5));
  ASSERT_EQ(avisos.mensajes.size(), 1u);
  // It says what a window needs, and the plan keeps no band of the drag.
  EXPECT_EQ(avisos.mensajes[0].texto.rfind("Imposible situar la ventana.\nUna ventana se dibuja pulsando sobre un lado", 0), 0u)
      << avisos.mensajes[0].texto;
  EXPECT_EQ(ed().Dibujo(), antesDeArrastrar);
  EXPECT_EQ(avisos.mensajes[0].titulo, "Error");
  EXPECT_EQ(ventanas(e).size(), 2u);
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), lineas);
  // At zoom 2 twenty pointer pixels on a 1 m grid are one metre.
  ed().zoom = 2.0f;
  ed().ImagenMouseDown(Qt::LeftButton, Qt::NoModifier, 600, 600);
  ed().ImagenMouseUp(Qt::LeftButton, Qt::NoModifier, 620, 600);
  EXPECT_FLOAT_EQ(ed().anchoVentana, 1.0f);
  EXPECT_EQ(ventanas(e).size(), 3u);
  // Without a space selected the release says so.
  ed().espacioActual.clear();
  avisos.limpia();
  ed().ImagenMouseDown(Qt::LeftButton, Qt::NoModifier, 600, 600);
  ed().ImagenMouseUp(Qt::LeftButton, Qt::NoModifier, 640, 600);
  ASSERT_EQ(avisos.mensajes.size(), 1u);
  EXPECT_EQ(avisos.mensajes[0].texto, "Seleccione un espacio antes de situar la ventana");
}

// A drag past an end of the side stops at the wall's end: the window stays inside its
// wall, and its line on the plan ends there too; a drag inside keeps its own extent.
TEST_F(ColocacionPlano, UnaVentanaArrastradaMasAllaDelLadoSeQuedaEnSuMuro) {
  struct Caso {
    const char* que;
    double ax, ay, bx, by;  // press and release, plan metres
    float x, anchura;       // along the wall, from its start
    float x0, y0, x1, y1;   // the window line's ends
  };
  const Caso casos[] = {
      {"past the south side's end", 8.5, 0, 12, 0, 8.5f, 1.5f, 8.5f, 0, 10, 0},
      {"back past the south side's start", 1, 0, -2, 0, 0.0f, 1.0f, 0, 0, 1, 0},
      {"inside the south side", 5, 0, 6.5, 0, 5.0f, 1.5f, 5, 0, 6.5f, 0},
      {"up past the east side's end", 10, 8.8, 10, 10.7, 8.8f, 1.2f, 10, 8.8f, 10, 10},
  };
  Espacio* e = casa();
  ed().btnVentana->click();
  size_t n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    arrastra(px(c.ax, c.ay), px(c.bx, c.by));
    // The south wall's windows come first: each case's is the last one.
    const std::vector<Ventana*> v = ventanas(e);
    ASSERT_EQ(v.size(), ++n);
    float x = -1, anchura = -1;
    v.back()->DamePropiedad("X", x);
    v.back()->DamePropiedad("Anchura", anchura);
    EXPECT_NEAR(x, c.x, 1e-5);
    EXPECT_NEAR(anchura, c.anchura, 1e-5);
    EXPECT_LE(x + anchura, 10.0f + 1e-5f);
    auto* linea = dynamic_cast<Linea*>(v.back()->DameLinea());
    ASSERT_NE(linea, nullptr);
    EXPECT_NEAR(linea->p0.x, c.x0, 1e-4);
    EXPECT_NEAR(linea->p0.y, c.y0, 1e-4);
    EXPECT_NEAR(linea->p1.x, c.x1, 1e-4);
    EXPECT_NEAR(linea->p1.y, c.y1, 1e-4);
  }
}

// A window refused on release leaves the side as it was: the press makes no wall of its
// own, and a wall already there keeps its windows.
TEST_F(ColocacionPlano, UnaVentanaRechazadaNoCreaNingunMuro) {
  Espacio* e = casa();
  ed().btnVentana->click();
  Cambios::DameInstancia()->Inicializa();
  const int lineas = bdLineas::DameInstancia()->NumeroHijos();
  // Clicks on the east and the north sides: no drag, no window.
  QTest::mouseClick(ed().Imagen, Qt::LeftButton, Qt::NoModifier, px(10, 5));
  QTest::mouseClick(ed().Imagen, Qt::LeftButton, Qt::NoModifier, px(4, 10));
  EXPECT_EQ(e->NumeroHijos(), 0) << "no wall made for a refused window";
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), lineas);
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios")) << "nothing changed";
  // A placed window makes its wall; a refused one on the same side leaves it alone.
  arrastra(px(2, 10), px(3, 10));
  ASSERT_EQ(e->NumeroHijos(), 1);
  QTest::mouseClick(ed().Imagen, Qt::LeftButton, Qt::NoModifier, px(6, 10));
  EXPECT_EQ(e->NumeroHijos(), 1);
  EXPECT_EQ(ventanas(e).size(), 1u);
}

// Windows are on the plan, over the current space's highlight: one placed by the tool at
// once, one added to its wall with no line of the plan (as the wall's dialog does) where
// it stands on the wall's side.
TEST_F(ColocacionPlano, LasVentanasSeVenEnElPlano) {
  Espacio* e = casa();
  const auto amarillo = [&](QPoint p, bool vertical) {
    int n = 0;
    for (int d = -1; d <= 1; ++d)
      n += ed().Dibujo().pixel(p.x() + (vertical ? d : 0), p.y() + (vertical ? 0 : d)) == qRgb(255, 255, 0);
    return n;
  };
  ed().btnVentana->click();
  arrastra(px(2, 0), px(3.24, 0));
  ASSERT_EQ(ventanas(e).size(), 1u);
  EXPECT_GE(amarillo(px(2.6, 0), false), 1);
  EXPECT_EQ(amarillo(px(5, 0), false), 0);

  e->contorno = 1;
  Muro* este = e->GeneraCerramientos("ParedExterior", 3);
  ASSERT_NE(este, nullptr);
  este->CalculaGeometria();
  auto* v = dynamic_cast<Ventana*>(este->BuscaPorNombre(este->CreaHijoVentana("E1_PE_V", 0, Ventana::kTipo)));
  ASSERT_NE(v, nullptr);
  v->PonPropiedad("X", std::string("4"));
  v->PonPropiedad("Anchura", std::string("2"));
  ed().Redibuja();
  EXPECT_GE(amarillo(px(10, 5), true), 1);
  EXPECT_EQ(amarillo(px(10, 3), true), 0);
  EXPECT_EQ(amarillo(px(10, 7), true), 0);
}

TEST_F(ColocacionPlano, LineasAuxiliaresYDeCubierta) {
  casa();
  // An auxiliary line from a vertex of the plant: its start snaps there.
  ed().btnLinea->click();
  arrastra(px(10.2, 9.9), px(14, 5));
  ASSERT_EQ(bdLineas::DameInstancia()->NumeroHijos(), 1);
  auto* a = dynamic_cast<Linea*>(bdLineas::DameInstancia()->DameHijo(0));
  EXPECT_EQ(a->tipoLinea, 0);
  EXPECT_EQ(a->OWNERF, "P1");
  EXPECT_EQ(a->estado0, Linea::EnPunto);
  EXPECT_FLOAT_EQ(a->p0.x, 10.0f);
  EXPECT_FALSE(a->enCreacion);
  EXPECT_TRUE(ed().btnLinea->isChecked()) << "the tool stays down";
  // A second auxiliary line across the first splits both where they cross.
  arrastra(px(11, 9), px(13, 9));
  arrastra(px(12, 4), px(12, 10));
  EXPECT_GT(bdLineas::DameInstancia()->NumeroHijos(), 3);
  // A roof line asks for its end elevations; closed without accepting they stay.
  bdLineas::DameInstancia()->Libera();
  ed().btnLineaCubierta->click();
  ed().pideCotas = [](float& z0, float& z1) {
    z0 = 2.5f;
    z1 = 4.0f;
    return true;
  };
  arrastra(px(0, 12), px(10, 12));
  auto* c = dynamic_cast<Linea*>(bdLineas::DameInstancia()->DameHijo(0));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->tipoLinea, 1);
  EXPECT_FLOAT_EQ(c->p0.z, 2.5f);
  EXPECT_FLOAT_EQ(c->p1.z, 4.0f);
  ed().pideCotas = [](float& z0, float&) {
    z0 = 9;
    return false;
  };
  arrastra(px(0, 14), px(10, 14));
  auto* d = dynamic_cast<Linea*>(bdLineas::DameInstancia()->DameHijo(1));
  EXPECT_FLOAT_EQ(d->p0.z, 0.0f);
  // Its popup edits both heights, and deletes it.
  ed().lineaSeleccionada = c;
  ed().pideCotas = [](float& z0, float& z1) {
    z0 += 1;
    z1 += 1;
    return true;
  };
  ed().btnEditarLineaCubierta->trigger();
  EXPECT_FLOAT_EQ(c->p0.z, 3.5f);
  EXPECT_FLOAT_EQ(c->p1.z, 5.0f);
  ed().btnEliminarLineaCubierta->trigger();
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), 1);
  EXPECT_EQ(ed().lineaSeleccionada, nullptr);
}

}  // namespace

// Marking elements red and back, and the normal arrow, over a bare view panel.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <initializer_list>
#include <memory>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCallbackCommand.h>
#include <vtkMatrix4x4.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "AplicacionPrueba.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Coordenadas.h"
#include "view3d/ui/Vedificio.h"

namespace {

using Rgb = std::array<double, 3>;

struct Lista {
  Coordenadas c;
  Lista(std::initializer_list<std::array<float, 3>> puntos) {
    c.DimensionaPuntos(static_cast<int>(puntos.size()));
    int i = 0;
    for (const auto& p : puntos) c.AsignaPunto(i++, p[0], p[1], p[2]);
  }
};

const Lista kSuelo{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
const Lista kFachada{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}};

class Marcas : public ::testing::Test {
 protected:
  void SetUp() override {
    aplicacion();
    panel = std::make_unique<BCBvtkRenderWindow>();
    ASSERT_TRUE(expuesta(*panel, 300, 200));
    escena = std::make_unique<Vedificio>(panel.get());
    escena->PreparaEscena();
    // Every render of the window is counted.
    contador = vtkSmartPointer<vtkCallbackCommand>::New();
    contador->SetClientData(&renders);
    contador->SetCallback([](vtkObject*, unsigned long, void* n, void*) { ++*static_cast<int*>(n); });
    panel->GetRenderWindow()->AddObserver(vtkCommand::StartEvent, contador);
  }
  void TearDown() override {
    escena.reset();
    panel.reset();
  }
  NodoVedificio* anade(const Lista& p, int id, int tipo, const std::string& nombre) {
    escena->AnadeElemento(p.c, id, tipo, "P1", "E1", nombre, "", nullptr);
    return escena->Actual;
  }
  static Rgb color(vtkActor* a) {
    Rgb c{};
    a->GetProperty()->GetColor(c.data());
    return c;
  }
  static bool igual(const Rgb& a, const Rgb& b) {
    for (int i = 0; i < 3; ++i)
      if (std::fabs(a[i] - b[i]) > 1e-6) return false;
    return true;
  }
  bool enRenderer(vtkProp* p) { return panel->GetRenderer()->HasViewProp(p); }
  // A node taken out of the view, as the visibility commands do.
  void oculta(NodoVedificio* n) {
    panel->GetRenderer()->RemoveActor(n->Actor);
    if (n->ActorReverso) panel->GetRenderer()->RemoveActor(n->ActorReverso);
    n->EnEscena = 0;
  }
  int actoresFlecha() {
    int n = 0;
    vtkActorCollection* c = panel->GetRenderer()->GetActors();
    c->InitTraversal();
    while (vtkActor* a = c->GetNextActor()) {
      Rgb k = color(a);
      n += igual(k, {0, 1, 0.3});
    }
    return n;
  }
  // Where the head of the arrow points: the cone's axis (+x) through its user matrix.
  Rgb punta() {
    vtkMatrix4x4* m = escena->ActorPuntaNormal->GetUserMatrix();
    const double eje[4] = {1, 0, 0, 0};
    double d[4];
    m->MultiplyPoint(eje, d);
    return {d[0], d[1], d[2]};
  }
  Rgb posicionPunta() {
    vtkMatrix4x4* m = escena->ActorPuntaNormal->GetUserMatrix();
    return {m->GetElement(0, 3), m->GetElement(1, 3), m->GetElement(2, 3)};
  }

  std::unique_ptr<BCBvtkRenderWindow> panel;
  std::unique_ptr<Vedificio> escena;
  vtkSmartPointer<vtkCallbackCommand> contador;
  int renders = 0;
};

}  // namespace

// A window turns red on both faces and gets its colour back on both; marking the
// marked element again keeps it red; the id -1 unmarks without rendering.
TEST_F(Marcas, UnaVentanaSeMarcaPorSusDosCarasYSeDesmarcaSinRender) {
  NodoVedificio* ventana = anade(kFachada, 4, 4, "V");
  anade(kFachada, 5, 3, "M");
  escena->MarcaElemento(4);
  EXPECT_TRUE(igual(color(ventana->Actor), {1, 0, 0}));
  EXPECT_TRUE(igual(color(ventana->ActorReverso), {1, 0, 0}));
  escena->MarcaElemento(4);
  EXPECT_TRUE(igual(color(ventana->Actor), {1, 0, 0})) << "marked again";
  renders = 0;
  escena->MarcaElemento(-1);
  EXPECT_EQ(renders, 0);
  EXPECT_EQ(escena->IdMarcado, -1);
  EXPECT_TRUE(igual(color(ventana->Actor), {0.05, 0.674, 1.0}));
  EXPECT_TRUE(igual(color(ventana->ActorReverso), {0.05, 0.674, 1.0}));
  escena->MarcaElemento(5);
  EXPECT_GT(renders, 0) << "any other id renders";
}

// A hidden element: shown for good by MarcaElemento, only while marked by MarcaEspacio,
// added to the renderer by MarcaElementoArbol without being counted as shown.
TEST_F(Marcas, ElementosOcultosSegunLaOperacion) {
  NodoVedificio* a = anade(kFachada, 10, 3, "A");
  NodoVedificio* b = anade(kFachada, 11, 3, "B");
  oculta(a);
  escena->MarcaEspacio(10);
  EXPECT_TRUE(enRenderer(a->Actor));
  EXPECT_EQ(a->EnEscena, 0);
  escena->MarcaEspacio(11);
  EXPECT_FALSE(enRenderer(a->Actor)) << "hidden again once another is marked";
  EXPECT_TRUE(igual(color(b->Actor), {1, 0, 0}));

  escena->MarcaElemento(10);
  EXPECT_EQ(a->EnEscena, 1);
  escena->MarcaElemento(11);
  EXPECT_TRUE(enRenderer(a->Actor)) << "shown for good";
  EXPECT_TRUE(igual(color(a->Actor), {0.5, 0.5, 0.5}));

  oculta(a);
  escena->RestauraColores();
  escena->MarcaElementoArbol({"10", "11"});
  EXPECT_TRUE(igual(color(a->Actor), {1, 0, 0}));
  EXPECT_TRUE(igual(color(b->Actor), {1, 0, 0}));
  EXPECT_EQ(escena->IdMarcado, 11);
  escena->RestauraColores();
  EXPECT_TRUE(enRenderer(a->Actor));
  EXPECT_EQ(a->EnEscena, 0);
  EXPECT_TRUE(igual(color(a->Actor), {0.5, 0.5, 0.5}));
  EXPECT_EQ(escena->IdMarcado, 11) << "restoring leaves the mark's id";
}

// Unmarking darkens the outline of shades and Trombe walls; restoring touches no
// outline, keeps a space's opacity and clears the sun-shading flag.
TEST_F(Marcas, ContornosOpacidadYSombraPropia) {
  NodoVedificio* sombra = anade(kFachada, 20, 7, "S");
  NodoVedificio* espacio = anade(kSuelo, 21, 2, "E1");
  const Rgb antes = color(sombra->ActorContorno);
  escena->MarcaElemento(20);
  EXPECT_TRUE(igual(color(sombra->ActorContorno), antes)) << "marking leaves the outline";
  escena->MarcaElemento(21);
  EXPECT_TRUE(igual(color(sombra->ActorContorno), {0.042, 0.069, 0.043}));
  EXPECT_DOUBLE_EQ(espacio->Actor->GetProperty()->GetOpacity(), 0.5);
  espacio->EnSombra = true;
  espacio->Actor->GetProperty()->SetColor(0.3, 0.3, 0.3);
  renders = 0;
  escena->RestauraColores();
  EXPECT_EQ(renders, 0);
  EXPECT_FALSE(espacio->EnSombra);
  EXPECT_TRUE(igual(color(espacio->Actor), {0.678, 0.976, 0.356}));
  EXPECT_DOUBLE_EQ(espacio->Actor->GetProperty()->GetOpacity(), 0.5);
  EXPECT_TRUE(igual(color(sombra->ActorContorno), {0.042, 0.069, 0.043}));
}

// The arrow starts at the first point, one metre along the normal, its head along the
// normal (a tilted roof included); one arrow at a time; marking takes it away.
TEST_F(Marcas, FlechaDeLaNormal) {
  struct Caso {
    const char* que;
    Lista puntos;
    Rgb normal;
  };
  const double s = std::sqrt(0.5);
  const Caso casos[] = {
      {"suelo", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, {0, 0, 1}},
      {"fachada este", {{2, 0, 0}, {2, 4, 0}, {2, 4, 3}, {2, 0, 3}}, {1, 0, 0}},
      {"fachada sur", {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, {0, -1, 0}},
      {"faldón a 45 grados", {{0, 0, 3}, {4, 0, 3}, {4, 3, 6}, {0, 3, 6}}, {0, -s, s}},
  };
  int id = 30;
  for (const Caso& c : casos) {
    NodoVedificio* n = anade(c.puntos, id++, 3, c.que);
    escena->DibujaNormal(n);
    EXPECT_EQ(escena->NormalVisible, 1) << c.que;
    const Rgb d = punta();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(d[i], c.normal[i], 1e-5) << c.que << " " << i;
    const Rgb h = posicionPunta();
    float p[3];
    c.puntos.c.DamePunto(0, p[0], p[1], p[2]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(h[i], p[i] + 1.4 * c.normal[i], 1e-5) << c.que;
    EXPECT_EQ(actoresFlecha(), 2) << c.que << ": shaft and head only";
  }
  escena->MarcaElemento(30);
  EXPECT_EQ(escena->NormalVisible, 0);
  EXPECT_EQ(actoresFlecha(), 0);
  renders = 0;
  escena->QuitaNormal();
  EXPECT_EQ(renders, 0) << "no arrow: nothing to render";

  // Points on one line: no normal, the head at the first point along +x.
  NodoVedificio* recta = anade(Lista{{1, 1, 0}, {2, 1, 0}, {3, 1, 0}}, 40, 3, "recta");
  escena->DibujaNormal(recta);
  const Rgb h = posicionPunta(), d = punta();
  EXPECT_NEAR(h[0], 1, 1e-6);
  EXPECT_NEAR(h[1], 1, 1e-6);
  EXPECT_NEAR(d[0], 1, 1e-6);
  escena->QuitaNormal();
  EXPECT_EQ(escena->NormalVisible, 0);
  EXPECT_EQ(actoresFlecha(), 0);
}

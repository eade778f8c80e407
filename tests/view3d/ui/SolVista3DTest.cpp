// The 3D view's sun tools on the program's own form: the sun-position markers of the
// hidden toolbar button, the right click that picks one of them, and the sun animation,
// over the positions the window's solar view writes for a locality.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <QVTKOpenGLNativeWidget.h>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>
#include <vtkUnstructuredGrid.h>

#include "../ObraPrueba.h"
#include "AplicacionPrueba.h"
#include "core/Directorios.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Coordenadas.h"
#include "model/VVentana.h"
#include "model/EspacioTrabajo.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

using namespace pruebasvista;

namespace {

using Rgb = std::array<double, 3>;
using Pos = std::array<float, 3>;

// The colour of an actor, to the precision the property keeps.
Rgb color(vtkActor* a) {
  Rgb c{};
  a->GetProperty()->GetColor(c.data());
  for (double& v : c) v = std::round(v * 1e6) / 1e6;
  return c;
}

// A click of a hidden toolbar button: its hidden action keeps it disabled, so the button's
// own signal is sent.
void pulsa(QToolButton* b) { emit b->clicked(!b->isChecked()); }

double distancia(const double* c) { return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]); }

std::string lee(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

class Sol : public ::testing::Test {
 protected:
  void SetUp() override {
    aplicacion();
    obra = std::make_unique<Obra>(::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(nuevaForma());
    // A 4 x 3 flat roof 3 m up.
    Coordenadas c;
    c.DimensionaPuntos(4);
    c.AsignaPunto(0, 0, 0, 3);
    c.AsignaPunto(1, 4, 0, 3);
    c.AsignaPunto(2, 4, 3, 3);
    c.AsignaPunto(3, 0, 3, 3);
    forma->Escena->AnadeElemento(c, 1, 8, "P1", "E1", "Techo", "", nullptr);
    techo = forma->Escena->Actual;
    posiciones = Directorios::DameInstancia()->DameRutaTemporal("Posicion.dat");
  }
  void TearDown() override {
    EspacioTrabajo::DameInstancia().PonAnchura(60);
    forma.reset();
    obra.reset();
  }
  bool nuevaForma() {
    forma.reset();
    forma = std::make_unique<TFormVisualizacion3D>();
    forma->EjecutaMenu = [](QMenu&) {};
    return expuesta(*forma, 500, 400);
  }
  vtkRenderer* renderer() { return forma->VentanaVisualizacion->GetRenderer(); }
  bool enRenderer(vtkProp* p) { return renderer()->HasViewProp(p); }

  // The file as the window's solar view writes it, with these positions in these slots
  // and the sun under the horizon elsewhere.
  void escribe(const std::vector<std::pair<int, Pos>>& arriba, int total = 72) {
    std::ofstream f(posiciones, std::ios::binary);
    f << "0.000000 1.000000 " << total << "\n";
    for (int k = 0; k < total; ++k) {
      Pos p{0, 1, -0.2f};
      for (const auto& [s, q] : arriba)
        if (s == k) p = q;
      f << p[0] << ' ' << p[1] << ' ' << p[2] << "\n";
    }
  }
  // The positions of a file, as the test reads them.
  std::vector<Pos> posicionesDe() {
    std::istringstream f(lee(posiciones));
    double a, b;
    int n;
    f >> a >> b >> n;
    std::vector<Pos> v(static_cast<size_t>(n));
    for (Pos& p : v) f >> p[0] >> p[1] >> p[2];
    return v;
  }
  // The pointer over a world point, and the right click of the element menu.
  void clicSobre(const double* punto) {
    renderer()->SetWorldPoint(punto[0], punto[1], punto[2], 1.0);
    renderer()->WorldToDisplay();
    const double* d = renderer()->GetDisplayPoint();
    clicEn(static_cast<int>(std::lround(d[0])), static_cast<int>(std::lround(d[1])));
  }
  void clicEn(int x, int y) {
    vtkRenderWindowInteractor* i = forma->Escena->Interactor;
    i->SetEventPosition(x, y);
    i->SetEventPosition(x, y);
    forma->VentanaVisualizacionDblClick(nullptr);
  }
  // Bounds of what the shadow actor shows.
  std::array<double, 6> limitesSombras() {
    std::array<double, 6> b{};
    vtkPolyData::SafeDownCast(forma->Escena->MapperSombras->GetInput())->GetBounds(b.data());
    return b;
  }
  void marcadoresApagados(int salvo = -1) {
    for (int i = 0; i < forma->NumeroSoles; ++i) {
      vtkActor* a = forma->ActoresSol[size_t(i)];
      EXPECT_EQ(color(a), i == salvo ? (Rgb{1, 1, 0}) : (Rgb{0.1, 0.1, 0})) << i;
      EXPECT_DOUBLE_EQ(a->GetProperty()->GetOpacity(), i == salvo ? 1.0 : 0.1) << i;
    }
  }

  std::unique_ptr<Obra> obra;
  std::unique_ptr<TFormVisualizacion3D> forma;
  NodoVedificio* techo = nullptr;
  std::string posiciones;
};

// Every render of the window, with the yellow sun sphere's centre when it is on view and
// whether the shadows are.
struct Renders {
  struct Vista {
    bool sol = false;
    double centro[3] = {};
    bool sombras = false;
  };
  std::vector<Vista> vistas;
  vtkRenderWindow* ventana = nullptr;
  vtkRenderer* renderer = nullptr;
  vtkActor* sombras = nullptr;
  vtkSmartPointer<vtkCallbackCommand> orden;
  unsigned long etiqueta = 0;

  Renders(vtkRenderWindow* v, vtkRenderer* r, vtkActor* s) : ventana(v), renderer(r), sombras(s) {
    orden = vtkSmartPointer<vtkCallbackCommand>::New();
    orden->SetClientData(this);
    orden->SetCallback([](vtkObject*, unsigned long, void* yo, void*) {
      auto* self = static_cast<Renders*>(yo);
      Vista v;
      v.sombras = self->renderer->HasViewProp(self->sombras);
      vtkActorCollection* actores = self->renderer->GetActors();
      actores->InitTraversal();
      while (vtkActor* a = actores->GetNextActor())
        if (color(a) == Rgb{1, 1, 0} && a->GetProperty()->GetOpacity() == 1.0) {
          v.sol = true;
          double b[6];
          a->GetBounds(b);
          for (int k = 0; k < 3; ++k) v.centro[k] = (b[2 * k] + b[2 * k + 1]) / 2;
        }
      self->vistas.push_back(v);
    });
    etiqueta = ventana->AddObserver(vtkCommand::StartEvent, orden);
  }
  ~Renders() { ventana->RemoveObserver(etiqueta); }
};

}  // namespace

TEST_F(Sol, TheMarkersStandForTheSunPositionsOfTheWindowView) {
  // Both sun buttons are on the toolbar, hidden.
  EXPECT_FALSE(forma->DameVisible(forma->ToolButton1));
  EXPECT_FALSE(forma->DameVisible(forma->ToolButton2));
  EXPECT_EQ(forma->ToolButton1->text().toStdString(), "btnMallaSol");
  EXPECT_EQ(forma->ToolButton2->text().toStdString(), "ToolButton2");
  EXPECT_TRUE(forma->ToolButton1->isCheckable());

  // No file yet: nothing built, nothing shown, and the next click tries again.
  pulsa(forma->ToolButton1);
  EXPECT_FALSE(forma->TrayectoriaSolarCreada);
  EXPECT_FALSE(forma->TrayectoriaSolarVisible);
  EXPECT_FALSE(forma->ToolButton1->isChecked());

  // The window's solar view writes the positions of a locality at latitude 40.
  VVentana vista;
  ASSERT_TRUE(vista.CalculaPosicionesSolares(40.0f, -3.7f, 0.0f));
  const std::vector<Pos> leidas = posicionesDe();
  ASSERT_EQ(leidas.size(), 72u);
  int arriba = 0;
  for (int s = 0; s < 72; ++s) arriba += s % 24 != 23 && leidas[size_t(s)][2] > -0.1f;
  ASSERT_GT(arriba, 20);
  pulsa(forma->ToolButton1);
  ASSERT_TRUE(forma->TrayectoriaSolarCreada);
  EXPECT_TRUE(forma->TrayectoriaSolarVisible);
  EXPECT_TRUE(forma->ToolButton1->isChecked());
  ASSERT_EQ(forma->NumeroSoles, arriba);
  // With the work plane 60 wide every marker stands 42 from the origin.
  for (int i = 0; i < forma->NumeroSoles; ++i) {
    EXPECT_TRUE(enRenderer(forma->ActoresSol[size_t(i)])) << i;
    EXPECT_NEAR(distancia(forma->EsferasSol[size_t(i)]->GetCenter()), 42.0, 1e-3) << i;
    EXPECT_DOUBLE_EQ(forma->EsferasSol[size_t(i)]->GetRadius(), 2.0);
  }
  marcadoresApagados();
  EXPECT_FALSE(enRenderer(forma->ActorTrayectoriaSolar)) << "the path shows as markers only";

  // A newer file is not read: the second click hides, the third shows the same markers.
  escribe({});
  pulsa(forma->ToolButton1);
  EXPECT_FALSE(forma->TrayectoriaSolarVisible);
  EXPECT_FALSE(forma->ToolButton1->isChecked());
  for (vtkActor* a : forma->ActoresSol) EXPECT_FALSE(enRenderer(a));
  pulsa(forma->ToolButton1);
  EXPECT_EQ(forma->NumeroSoles, arriba);
  EXPECT_TRUE(enRenderer(forma->ActoresSol.back()));
}

TEST_F(Sol, TheMarkerTableHasSeventyTwoSlotsAndNoneAtHourTwentyThree) {
  struct Caso {
    int total;
    int marcadores;
    vtkIdType lineas;
  } casos[] = {
      // Every hour of the three days up: 23 hours with markers; per hour the next hour of
      // each day (none into hour 23) and the next day.
      {72, 69, 3 * 22 + 2 * 23},
      // More positions than slots: the table takes 72.
      {100, 69, 3 * 22 + 2 * 23},
      // Ten positions: hours 0 to 9 of the first day.
      {10, 10, 9},
  };
  for (const Caso& c : casos) {
    ASSERT_TRUE(nuevaForma());
    std::vector<std::pair<int, Pos>> todas;
    for (int s = 0; s < c.total; ++s) todas.push_back({s, Pos{0.6f, 0.0f, 0.8f}});
    escribe(todas, c.total);
    pulsa(forma->ToolButton1);
    ASSERT_TRUE(forma->TrayectoriaSolarCreada) << c.total;
    EXPECT_EQ(forma->NumeroSoles, c.marcadores) << c.total;
    EXPECT_EQ(forma->RejillaTrayectoriaSolar->GetNumberOfCells(), c.lineas) << c.total;
    ASSERT_EQ(forma->PuntosTrayectoriaSolar->GetNumberOfPoints(), 72) << c.total;
    for (int s : {23, 47, 71}) EXPECT_EQ(distancia(forma->PuntosTrayectoriaSolar->GetPoint(s)), 0.0) << s;
    EXPECT_NEAR(distancia(forma->PuntosTrayectoriaSolar->GetPoint(0)), 42.0, 1e-3);
  }
  // A wider work plane moves the markers out in proportion.
  ASSERT_TRUE(nuevaForma());
  EspacioTrabajo::DameInstancia().PonAnchura(90);
  pulsa(forma->ToolButton1);
  EXPECT_NEAR(distancia(forma->EsferasSol[0]->GetCenter()), 63.0, 1e-3);
}

TEST_F(Sol, ARightClickOnAMarkerShadesTheSceneForIt) {
  // Three suns at noon of the three days; the last is too close to the origin to count.
  escribe({{12, {0.48f, 0.36f, 0.8f}}, {36, {-0.6f, 0.0f, 0.8f}}, {60, {0.2f, 0.2f, 0.2f}}});
  pulsa(forma->ToolButton1);
  ASSERT_EQ(forma->NumeroSoles, 3);
  renderer()->ResetCamera();
  forma->RenderizaVista3D();

  // The roof's shadow: each corner moves by 3 / 0.8 of the position's plan part.
  clicSobre(forma->EsferasSol[0]->GetCenter());
  marcadoresApagados(0);
  ASSERT_TRUE(enRenderer(forma->Escena->ActorSombras));
  auto b = limitesSombras();
  const double t = 3.000001 / 0.8;
  EXPECT_NEAR(b[0], 0.48 * t, 1e-3);
  EXPECT_NEAR(b[1], 4 + 0.48 * t, 1e-3);
  EXPECT_NEAR(b[2], 0.36 * t, 1e-3);
  EXPECT_NEAR(b[3], 3 + 0.36 * t, 1e-3);
  // For a person to look at: the picked sun, the others dim, the roof's shadow.
  forma->RenderizaVista3D();
  if (auto* s = forma->VentanaVisualizacion->findChild<QVTKOpenGLNativeWidget*>())
    s->grabFramebuffer().save(QString::fromUtf8(SUITE_TEST_WORK) + "/sol-marcador.png");

  // A click on empty sky takes the shadows away.
  clicEn(2, 2);
  marcadoresApagados();
  EXPECT_FALSE(enRenderer(forma->Escena->ActorSombras));
  EXPECT_TRUE(forma->Escena->SombrasPendientes);

  // With element selection off the pick still works.
  forma->SeleccinDesactivada2->trigger();
  clicSobre(forma->EsferasSol[1]->GetCenter());
  marcadoresApagados(1);
  ASSERT_TRUE(enRenderer(forma->Escena->ActorSombras));
  b = limitesSombras();
  EXPECT_NEAR(b[0], -0.6 * t, 1e-3);
  EXPECT_NEAR(b[1], 4 - 0.6 * t, 1e-3);
  EXPECT_NEAR(b[2], 0.0, 1e-3);

  // Hiding the markers restores the colours and leaves the shadows on view.
  techo->Actor->GetProperty()->SetColor(1, 0, 0);
  pulsa(forma->ToolButton1);
  EXPECT_EQ(color(techo->Actor), (Rgb{0.8, 0.4, 0.4}));
  EXPECT_TRUE(enRenderer(forma->Escena->ActorSombras));
  pulsa(forma->ToolButton1);

  // A marker within sqrt(0.2) x 0.7 W of the origin counts as a miss.
  clicSobre(forma->EsferasSol[2]->GetCenter());
  marcadoresApagados();
  EXPECT_FALSE(enRenderer(forma->Escena->ActorSombras));
  EXPECT_TRUE(forma->Escena->SombrasPendientes);
}

TEST_F(Sol, TheAnimationPlaysTheSunOverTheBuildingAndLeavesNothing) {
  VVentana vista;
  ASSERT_TRUE(vista.CalculaPosicionesSolares(40.0f, -3.7f, 0.0f));
  int arriba = 0;
  for (const Pos& p : posicionesDe()) arriba += p[2] > -0.1f;
  ASSERT_GT(arriba, 20);
  {
    Renders renders(forma->VentanaVisualizacion->GetRenderWindow(), renderer(), forma->Escena->ActorSombras);
    pulsa(forma->ToolButton2);
    // One shaded view per sun above the horizon, the sun 42 out; then a last one clean.
    ASSERT_EQ(renders.vistas.size(), size_t(arriba) + 1);
    for (int i = 0; i < arriba; ++i) {
      EXPECT_TRUE(renders.vistas[size_t(i)].sol) << i;
      EXPECT_TRUE(renders.vistas[size_t(i)].sombras) << i;
      EXPECT_NEAR(distancia(renders.vistas[size_t(i)].centro), 42.0, 1e-3) << i;
    }
    EXPECT_FALSE(renders.vistas.back().sol);
    EXPECT_FALSE(renders.vistas.back().sombras);
  }
  EXPECT_FALSE(enRenderer(forma->Escena->ActorSombras));
  EXPECT_TRUE(forma->Escena->SombrasPendientes);
  EXPECT_EQ(color(techo->Actor), (Rgb{0.8, 0.4, 0.4}));
  EXPECT_FALSE(techo->EnSombra);
  EXPECT_EQ(lee(Directorios::DameInstancia()->DameRutaTemporal("Nombrec.txt")), "0 Techo 4 \r\n");

  // No sun above the horizon: no sun sphere and no shading, only the colours restored.
  escribe({});
  {
    Renders renders(forma->VentanaVisualizacion->GetRenderWindow(), renderer(), forma->Escena->ActorSombras);
    pulsa(forma->ToolButton2);
    ASSERT_EQ(renders.vistas.size(), 1u);
    EXPECT_FALSE(renders.vistas[0].sol || renders.vistas[0].sombras);
  }
  // No file: the list of nodes is written and nothing else happens.
  std::filesystem::remove(posiciones);
  std::filesystem::remove(Directorios::DameInstancia()->DameRutaTemporal("Nombrec.txt"));
  {
    Renders renders(forma->VentanaVisualizacion->GetRenderWindow(), renderer(), forma->Escena->ActorSombras);
    pulsa(forma->ToolButton2);
    EXPECT_TRUE(renders.vistas.empty());
  }
  EXPECT_EQ(lee(Directorios::DameInstancia()->DameRutaTemporal("Nombrec.txt")), "0 Techo 4 \r\n");
}

// The building scene over a bare view panel: nodes and their lookup, the kind colours and
// offsets, renames and removals, the axis indicator, a window's shading devices, the
// vertex spheres and the camera presets.
#include "view3d/ui/Vedificio.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <initializer_list>
#include <memory>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCamera.h>
#include <vtkFollower.h>
#include <vtkCell.h>
#include <vtkCellData.h>
#include <vtkDataArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkRenderWindow.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>

#include "AplicacionPrueba.h"
#include "core/Defectos.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Coordenadas.h"
#include "view3d/ui/EscenaCombinada.h"

namespace {

struct P {
  float x, y, z;
};

struct Puntos {
  Coordenadas c;
  Puntos(std::initializer_list<P> puntos) {
    c.DimensionaPuntos(static_cast<int>(puntos.size()));
    int i = 0;
    for (const P& p : puntos) c.AsignaPunto(i++, p.x, p.y, p.z);
  }
};

class EscenaPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    aplicacion();
    panel_ = std::make_unique<BCBvtkRenderWindow>();
    ASSERT_TRUE(expuesta(*panel_, 300, 200));
    escena = std::make_unique<Vedificio>(panel_.get());
    escena->PreparaEscena();
  }
  void TearDown() override {
    escena.reset();
    panel_.reset();
  }

  vtkRenderer* r() { return panel_->GetRenderer(); }
  bool enRenderer(vtkProp* p) { return r()->HasViewProp(p); }
  static std::array<double, 3> color(vtkActor* a) {
    std::array<double, 3> c{};
    a->GetProperty()->GetColor(c.data());
    return c;
  }
  // Colours as the property gives them back (within a float's rounding).
  static bool igual(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    for (int i = 0; i < 3; ++i)
      if (std::fabs(a[i] - b[i]) > 1e-6) return false;
    return true;
  }
  static double z(vtkActor* a) { return a->GetPosition()[2]; }
  // Copies of one actor in the renderer.
  int veces(vtkActor* a) {
    int n = 0;
    vtkActorCollection* c = r()->GetActors();
    c->InitTraversal();
    while (vtkActor* b = c->GetNextActor()) n += b == a;
    return n;
  }
  NodoVedificio* anade(const Puntos& p, int id, int tipo, const std::string& planta, const std::string& espacio,
                       const std::string& nombre) {
    escena->AnadeElemento(p.c, id, tipo, planta, espacio, nombre, "", nullptr);
    return escena->Actual;
  }

  std::unique_ptr<BCBvtkRenderWindow> panel_;
  std::unique_ptr<Vedificio> escena;
};

const Puntos kSuelo{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};

TEST_F(EscenaPrueba, NodosYBusqueda) {
  EXPECT_EQ(escena->BuscaElemento("P1", "P1", "P1", 0), nullptr);
  EXPECT_EQ(escena->BuscaNodo(7), nullptr);

  NodoVedificio* planta = anade(kSuelo, 7, 1, "P1", "P1", "P1");
  EXPECT_EQ(planta->tipo, 1);
  EXPECT_EQ(planta->EnEscena, 1);
  EXPECT_EQ(planta->Indice, 0);
  EXPECT_TRUE(igual(color(planta->Actor), {0.09, 0.02, 0.7}));
  EXPECT_TRUE(igual(color(planta->ActorContorno), {1, 0, 0}));
  EXPECT_NEAR(z(planta->Actor), -0.004, 1e-9);
  EXPECT_NEAR(z(planta->ActorContorno), -0.004, 1e-9);
  EXPECT_EQ(planta->ActorContorno->GetProperty()->GetRepresentation(), VTK_WIREFRAME);
  EXPECT_DOUBLE_EQ(planta->Actor->GetProperty()->GetAmbient(), 0.7);
  ASSERT_EQ(planta->NumeroVertices, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(planta->EsferasVertices[i]->GetRadius(), Defectos::DameInstancia()->Radio);
    EXPECT_TRUE(igual(color(planta->ActoresVertices[i]), {1, 0, 0}));
    EXPECT_TRUE(enRenderer(planta->ActoresVertices[i]));
  }
  EXPECT_FLOAT_EQ(Defectos::DameInstancia()->Radio, 0.2f);

  // A second node of the same names: the first by names, itself by its id.
  NodoVedificio* gemelo = anade(kSuelo, 8, 5, "P1", "P1", "P1");
  EXPECT_EQ(escena->BuscaElemento("P1", "P1", "P1", 0), planta);
  EXPECT_EQ(escena->BuscaElemento("P1", "P1", "P1", 8), gemelo);
  EXPECT_EQ(escena->BuscaElemento("P1", "P1", "otro", 0), nullptr);
  // No id and no name: nothing, even over a node with empty names.
  anade(kSuelo, 9, 3, "", "", "");
  EXPECT_EQ(escena->BuscaElemento(nullptr, "", "", 0), nullptr);
  EXPECT_EQ(escena->NumeroElementos, 3);
  EXPECT_EQ(escena->DameNodos().size(), 3u);
}

TEST_F(EscenaPrueba, DesplazamientosPorTipo) {
  anade(kSuelo, 1, 1, "P1", "P1", "P1");
  NodoVedificio* espacio = anade(kSuelo, 2, 2, "P1", "E1", "E1");
  EXPECT_NEAR(z(espacio->Actor), 0.004, 1e-9);
  EXPECT_DOUBLE_EQ(espacio->Actor->GetProperty()->GetOpacity(), 0.5) << "a space even when opaque";
  EXPECT_DOUBLE_EQ(espacio->EsferasVertices[0]->GetRadius(), 1.02 * Defectos::DameInstancia()->Radio);
  EXPECT_TRUE(igual(color(espacio->ActoresVertices[0]), {0, 0, 1})) << "not the current space";

  struct Caso {
    Puntos puntos;
    double dz;
  };
  const Caso casos[] = {
      {{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, 0.006},                 // floor slab at its floor's level
      {{{0, 0, 3}, {4, 0, 3}, {4, 3, 3}}, -0.006},                // ceiling at the floor above
      {{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, 0.001},      // upright wall
  };
  int id = 10;
  for (const Caso& c : casos) {
    ++id;
    NodoVedificio* muro = anade(c.puntos, id, 3, "P1", "E1", "M" + std::to_string(id));
    EXPECT_NEAR(z(muro->Actor), c.dz, 1e-9) << id;
    EXPECT_NEAR(z(muro->ActorContorno), c.dz, 1e-9) << id;
    EXPECT_DOUBLE_EQ(muro->Actor->GetProperty()->GetOpacity(), 1.0);
  }

  // A window in the plane y = 0, on both sides of it.
  NodoVedificio* v = anade(Puntos{{1, 0, 1}, {2, 0, 1}, {2, 0, 2}, {1, 0, 2}}, 20, 4, "P1", "E1", "V1");
  EXPECT_TRUE(enRenderer(v->ActorReverso));
  EXPECT_TRUE(igual(color(v->ActorReverso), {0.05, 0.674, 1.0}));
  const double* a = v->Actor->GetPosition();
  const double* b = v->ActorReverso->GetPosition();
  EXPECT_NEAR(std::fabs(a[1]), 0.003, 1e-9);
  EXPECT_NEAR(a[1], -b[1], 1e-12);
  EXPECT_NEAR(std::fabs(v->Normal[1]), 1.0f, 1e-6);
  EXPECT_EQ(v->NumeroVertices, 0) << "spheres only on floors and spaces";

  // One point: a surface but no edge; none: a node that is never drawn.
  NodoVedificio* uno = anade(Puntos{{1, 1, 0}}, 30, 7, "La planta", "El espacio", "S1");
  EXPECT_TRUE(enRenderer(uno->Actor));
  EXPECT_FALSE(enRenderer(uno->ActorContorno));
  EXPECT_EQ(escena->NumeroSombras, 1);
  NodoVedificio* vacio = anade(Puntos{}, 31, 8, "P1", "E1", "C1");
  EXPECT_EQ(vacio->EnEscena, 0);
  EXPECT_FALSE(enRenderer(vacio->Actor));
  EXPECT_EQ(escena->BuscaNodo(31), vacio);
  EXPECT_EQ(escena->Elimina(31), 31);
  EXPECT_EQ(escena->BuscaNodo(31), nullptr);
}

TEST_F(EscenaPrueba, RenombresYEliminaciones) {
  anade(kSuelo, 1, 1, "P1", "P1", "P1");
  anade(kSuelo, 2, 2, "P1", "E1", "E1");
  anade(kSuelo, 3, 3, "P1", "E1", "M1");
  anade(kSuelo, 4, 3, "P1", "E1", "M2");
  anade(kSuelo, 5, 2, "P2", "E2", "E2");

  escena->ActualizaElemento(kSuelo.c, 1, 1, "P1", "P1", "Baja", "");
  escena->ActualizaElemento(kSuelo.c, 2, 2, "Baja", "E1", "Sala", "");
  for (int id : {1, 2, 3, 4}) EXPECT_EQ(escena->BuscaNodo(id)->planta, "Baja") << id;
  EXPECT_EQ(escena->BuscaNodo(1)->nombre, "Baja");
  for (int id : {2, 3, 4}) EXPECT_EQ(escena->BuscaNodo(id)->espacio, "Sala") << id;
  EXPECT_EQ(escena->BuscaNodo(5)->planta, "P2");
  EXPECT_EQ(escena->BuscaNodo(5)->espacio, "E2");

  // An update of what is not there, a removal of an absent id: nothing changes.
  escena->ActualizaElemento(kSuelo.c, 99, 3, "P1", "E1", "X", "");
  EXPECT_EQ(escena->NumeroElementos, 5);
  EXPECT_EQ(escena->Elimina(99), 0);

  escena->MarcaElemento(3);
  EXPECT_EQ(escena->IdMarcado, 3);
  vtkActor* marcado = escena->BuscaNodo(3)->Actor;
  EXPECT_EQ(escena->Elimina(3), 3);
  EXPECT_EQ(escena->IdMarcado, -1);
  EXPECT_FALSE(enRenderer(marcado));
  for (int id : {1, 2, 4, 5}) escena->EliminaElemento(id);
  EXPECT_EQ(escena->NumeroElementos, 0);
  EXPECT_EQ(escena->Primero, nullptr);
  NodoVedificio* nuevo = anade(kSuelo, 6, 1, "P3", "P3", "P3");
  EXPECT_EQ(escena->Primero, nuevo);
  EXPECT_EQ(escena->NumeroElementos, 1);
}

// An update moves the points of the objects the node has; the floor levels, the lookup
// by id and the list's tail follow every change.
TEST_F(EscenaPrueba, CambiosDeGeometriaYDeLista) {
  NodoVedificio* planta = anade(kSuelo, 1, 1, "P1", "P1", "P1");
  NodoVedificio* losa = anade(Puntos{{0, 0, 3}, {4, 0, 3}, {4, 3, 3}}, 2, 3, "P1", "E1", "M1");
  EXPECT_EQ(escena->AlturaRespectoPlanta(losa), 2);
  vtkPoints* puntos = planta->Puntos;
  const Puntos arriba{{0, 0, 3}, {4, 0, 3}, {4, 3, 3}, {0, 3, 3}};
  escena->ActualizaElemento(arriba.c, 1, 1, "P1", "P1", "P1", "");
  EXPECT_EQ(planta->Puntos.Get(), puntos);
  EXPECT_DOUBLE_EQ(planta->Puntos->GetPoint(2)[2], 3);
  EXPECT_EQ(escena->AlturaRespectoPlanta(losa), 1) << "the floor's new level";
  planta->Mapeador->Update();
  EXPECT_DOUBLE_EQ(planta->Mapeador->GetInput()->GetBounds()[4], 3) << "the surface drawn anew";
  EXPECT_EQ(planta->Mapeador->GetInput()->GetNumberOfPolys(), 2);
  EXPECT_DOUBLE_EQ(planta->EsferasVertices[0]->GetCenter()[2], 3);
  // One point: no polygon and no edge; four again: both back.
  escena->ActualizaElemento(Puntos{{1, 1, 3}}.c, 2, 3, "P1", "E1", "M1", "");
  EXPECT_EQ(losa->Datos->GetNumberOfPolys(), 0);
  EXPECT_FALSE(enRenderer(losa->ActorContorno));
  escena->ActualizaElemento(arriba.c, 2, 3, "P1", "E1", "M1", "");
  EXPECT_EQ(losa->Datos->GetNumberOfPolys(), 1);
  EXPECT_TRUE(enRenderer(losa->ActorContorno));
  EXPECT_TRUE(enRenderer(losa->Actor));

  // A second floor node of the same floor: the first gives the level until it goes.
  anade(Puntos{{0, 0, 6}, {4, 0, 6}, {4, 3, 6}}, 3, 1, "P1", "P1", "P1b");
  EXPECT_EQ(escena->AlturaRespectoPlanta(losa), 1);
  escena->Elimina(1);
  EXPECT_EQ(escena->AlturaRespectoPlanta(losa), 2);

  // Two nodes of one id: the first is found and removed, then the second.
  NodoVedificio* uno = anade(kSuelo, 7, 3, "P1", "E1", "A");
  NodoVedificio* otro = anade(kSuelo, 7, 3, "P1", "E1", "B");
  EXPECT_EQ(escena->BuscaNodo(7), uno);
  EXPECT_EQ(escena->Elimina(7), 7);
  EXPECT_EQ(escena->BuscaNodo(7), otro);
  // The last node removed, the next one goes at the end of what is left.
  EXPECT_EQ(escena->Elimina(7), 7);
  EXPECT_EQ(escena->BuscaNodo(7), nullptr);
  NodoVedificio* ultimo = anade(kSuelo, 8, 3, "P1", "E1", "C");
  const std::vector<NodoVedificio*> nodos = escena->DameNodos();
  ASSERT_EQ(nodos.size(), 3u);
  EXPECT_EQ(nodos.back(), ultimo);
  EXPECT_EQ(escena->BuscaNodo(8), ultimo);
}

// The elements are drawn by the gathered layer, which follows every change of their
// actors: colour, presence in the renderer, points; another renderer that holds an
// element's actor sees it draw itself.
TEST_F(EscenaPrueba, CapaCombinadaSigueALosActores) {
  NodoVedificio* planta = anade(kSuelo, 1, 1, "P1", "P1", "P1");
  anade(kSuelo, 2, 2, "P1", "E1", "E1");
  NodoVedificio* muro = anade(Puntos{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, 3, 3, "P1", "E1", "M1");
  // Cells of one colour (as 0..255) over every gathered data set, and the z of the last.
  auto celdas = [&](std::array<int, 3> rgb, double* z = nullptr) {
    panel_->GetRenderWindow()->Render();
    int n = 0;
    for (int g = 0; g < escena->Combinada->NumeroGrupos(); ++g) {
      vtkPolyData* d = escena->Combinada->DatosGrupo(g);
      vtkDataArray* c = d->GetCellData()->GetScalars();
      for (vtkIdType i = 0; c && i < c->GetNumberOfTuples(); ++i) {
        const double* t = c->GetTuple3(i);
        if (t[0] == rgb[0] && t[1] == rgb[1] && t[2] == rgb[2]) {
          ++n;
          if (z) *z = d->GetCell(i)->GetBounds()[4];
        }
      }
    }
    return n;
  };
  const std::array<int, 3> azul{23, 5, 179}, gris{128, 128, 128}, rojo{255, 0, 0};
  double z = 0;
  EXPECT_EQ(celdas(azul, &z), 2) << "the floor's two triangles";
  EXPECT_NEAR(z, -0.004, 1e-6) << "moved as its actor is";
  EXPECT_EQ(celdas(gris), 2);
  EXPECT_GE(escena->Combinada->NumeroGrupos(), 3) << "opaque, half-transparent and edge looks";
  const int rojas = celdas(rojo);
  escena->MarcaElemento(3);
  EXPECT_EQ(celdas(gris), 0);
  EXPECT_EQ(celdas(rojo), rojas + 2);
  escena->MarcaElemento(1);
  EXPECT_EQ(celdas(gris), 2) << "unmarked, its colour back";
  escena->OcultaTipo(3);
  EXPECT_EQ(celdas(gris), 0) << "out of the renderer, out of the layer";
  escena->MuestraTipo(3);
  escena->ActualizaElemento(Puntos{{0, 0, 5}, {4, 0, 5}, {4, 0, 8}}.c, 3, 3, "P1", "E1", "M1", "");
  EXPECT_EQ(celdas(gris, &z), 1);
  EXPECT_NEAR(z, 5.001, 1e-5);

  // In the scene's renderer the element's actor leaves the drawing to the layer; in
  // another one it draws itself.
  EXPECT_EQ(muro->Actor->RenderOpaqueGeometry(r()), 0);
  vtkNew<vtkRenderer> otro;
  panel_->GetRenderWindow()->AddRenderer(otro);
  otro->AddActor(planta->Actor);
  panel_->GetRenderWindow()->Render();
  EXPECT_GT(planta->Actor->RenderOpaqueGeometry(otro), 0);
  panel_->GetRenderWindow()->RemoveRenderer(otro);
}

TEST_F(EscenaPrueba, IndicadorDeEjes) {
  auto punto = [&](int i) {
    double p[3];
    escena->PuntosEjes->GetPoint(i, p);
    return std::array<double, 3>{p[0], p[1], p[2]};
  };
  auto lugar = [&](int i) {
    const double* p = escena->EtiquetasEjes[i]->GetPosition();
    return std::array<double, 3>{p[0], p[1], p[2]};
  };
  auto cerca = [](std::array<double, 3> a, std::array<double, 3> b) {
    for (int i = 0; i < 3; ++i)
      if (std::fabs(a[i] - b[i]) > 1e-5) return false;
    return true;
  };
  EXPECT_TRUE(cerca(punto(0), {-33, 0, 0.001}));
  EXPECT_TRUE(cerca(punto(1), {33, 0, 0.001}));
  EXPECT_TRUE(cerca(lugar(1), {33.5, -0.5, -0.1})) << "X";
  EXPECT_TRUE(cerca(lugar(0), {-0.5, 33.5, -0.1})) << "Y";

  // Each axis made symmetric by itself.
  struct Caso {
    float min, max, minEsperado, maxEsperado;
  };
  for (const Caso& c : {Caso{-5, 12, -12, 12}, Caso{-20, 8, -20, 20}}) {
    escena->XMin = c.min;
    escena->XMax = c.max;
    escena->ActualizaEjes();
    EXPECT_FLOAT_EQ(escena->XMin, c.minEsperado);
    EXPECT_FLOAT_EQ(escena->XMax, c.maxEsperado);
  }
  escena->XMin = -5;
  escena->XMax = 12;
  escena->ActualizaEjes();
  EXPECT_TRUE(cerca(punto(0), {-13.2, 0, 0.001}));
  EXPECT_TRUE(cerca(lugar(2), {-13.7, -0.5, -0.1})) << "-X";

  // Inside the extent nothing is rebuilt; beyond it once, and one indicator stays.
  vtkActor* ejes = escena->ActorEjes;
  anade(kSuelo, 1, 3, "P1", "E1", "M1");
  EXPECT_EQ(escena->ActorEjes.Get(), ejes);
  anade(Puntos{{0, 0, 0}, {40, 0, 0}, {40, 0, 3}}, 2, 3, "P1", "E1", "M2");
  EXPECT_NE(escena->ActorEjes.Get(), ejes);
  EXPECT_FLOAT_EQ(escena->XMin, -40);
  EXPECT_FALSE(enRenderer(ejes));
  int etiquetas = 0, lineas = 0;
  vtkActorCollection* actores = r()->GetActors();
  actores->InitTraversal();
  while (vtkActor* a = actores->GetNextActor()) {
    etiquetas += vtkFollower::SafeDownCast(a) != nullptr;
    lineas += a == escena->ActorEjes.Get();
  }
  EXPECT_EQ(etiquetas, 4);
  EXPECT_EQ(lineas, 1);
}

TEST_F(EscenaPrueba, EsferasDeVertices) {
  NodoVedificio* planta = anade(kSuelo, 1, 1, "P1", "P1", "P1");
  NodoVedificio* muro = anade(kSuelo, 2, 3, "P1", "E1", "M1");
  escena->MuestraEsferas(panel_.get());
  escena->MuestraEsferas(panel_.get());
  for (vtkActor* a : planta->ActoresVertices) EXPECT_EQ(veces(a), 1);
  EXPECT_EQ(muro->NumeroVertices, 0);
  escena->OcultaEsferas(panel_.get());
  for (vtkActor* a : planta->ActoresVertices) EXPECT_EQ(veces(a), 0);
  // Added or changed while hidden: shown at once, and hidden by the next hide.
  NodoVedificio* espacio = anade(kSuelo, 3, 2, "P1", "E1", "E1");
  for (vtkActor* a : espacio->ActoresVertices) EXPECT_EQ(veces(a), 1);
  escena->ActualizaElemento(kSuelo.c, 1, 1, "P1", "P1", "P1", "");
  for (vtkActor* a : planta->ActoresVertices) EXPECT_EQ(veces(a), 1);
  escena->OcultaEsferas(panel_.get());
  for (NodoVedificio* n : {planta, espacio})
    for (vtkActor* a : n->ActoresVertices) EXPECT_EQ(veces(a), 0);
}

TEST_F(EscenaPrueba, DispositivoSinPuntosNoTocaLaCamara) {
  vtkCamera* c = r()->GetActiveCamera();
  c->SetViewAngle(20);
  escena->AnadeVentana(Puntos{}.c, 5, 54, "P1", "E1", "OVERHANG", "M1");
  EXPECT_DOUBLE_EQ(c->GetViewAngle(), 20);
  EXPECT_EQ(escena->Actual->EnEscena, 0);
  EXPECT_EQ(escena->Actual->elemento, nullptr);
  escena->AnadeVentana(kSuelo.c, 6, 54, "P1", "E1", "LEFTFIN", "M1");
  EXPECT_NEAR(c->GetViewAngle(), 45 / 1.3, 1e-9);
  EXPECT_TRUE(igual(color(escena->Actual->Actor), {0.98, 0.699, 0.3}));
  EXPECT_TRUE(igual(color(escena->Actual->ActorContorno), {0.042, 0.069, 0.043}));
  EXPECT_EQ(escena->Actual->NumeroVertices, 0);
}

TEST_F(EscenaPrueba, PuntosDeVista) {
  vtkCamera* c = r()->GetActiveCamera();
  auto direccion = [&] {
    const double* d = c->GetDirectionOfProjection();
    return std::array<double, 3>{d[0], d[1], d[2]};
  };
  anade(kSuelo, 1, 1, "P1", "P1", "P1");
  escena->VistaPlanta();
  EXPECT_NEAR(c->GetViewAngle(), 45 / 1.4, 1e-9);
  EXPECT_NEAR(direccion()[2], -1, 1e-9) << "straight down";
  EXPECT_NEAR(c->GetViewUp()[1], 1, 1e-9);

  escena->VistaSur();  // from (0, -1, 0): looking along +Y
  EXPECT_NEAR(direccion()[1], 1, 1e-9);
  EXPECT_NEAR(c->GetViewUp()[2], 1, 1e-9);
  escena->VistaEste();
  EXPECT_NEAR(direccion()[0], -1, 1e-9);
  escena->VistaOeste();
  EXPECT_NEAR(direccion()[0], 1, 1e-9);

  // The elevations narrow the angle further; the plan view starts again from 45 degrees.
  escena->VistaPlanta();
  const double antes = c->GetViewAngle();
  escena->VistaNorte();
  escena->VistaNorte();
  EXPECT_NEAR(antes / c->GetViewAngle(), 1.96, 1e-9);
  EXPECT_NEAR(direccion()[1], -1, 1e-9);
  escena->VistaPlanta();
  EXPECT_NEAR(c->GetViewAngle(), 45 / 1.4, 1e-9);

  // An extent not made symmetric: the centre truncated, x from -3 to 8 gives 2.
  escena->XMin = -3;
  escena->XMax = 8;
  escena->VistaNorte();
  EXPECT_NEAR(direccion()[0], 2 / std::sqrt(5.0), 1e-9);
  EXPECT_NEAR(direccion()[1], -1 / std::sqrt(5.0), 1e-9);
}

}  // namespace

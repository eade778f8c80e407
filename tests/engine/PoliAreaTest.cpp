/*
 * Checks planar polygons built from an outer outline and optional holes: normal, local axes, area,
 * perimeter, ray hits, sample grids and centre. The helpers copy vertex lists into outlines, hand
 * these to a polygon and call Prepara, so the tests query a polygon that is already prepared.
 * Invalid outlines and rays end the run through an exception, which a small wrapper turns into an
 * exit code and message to compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/PoliArea.h"
#include "core/Texto1252.h"
#include "engine/Global2.h"
#include "engine/Rayo.h"

using namespace motor;

namespace {

// The vertex count is fixed at construction and every slot is filled here; Prepara ends the run on
// a slot left unset.
std::unique_ptr<PLinea> contorno(const std::vector<Punto>& v) {
  auto c = std::make_unique<PLinea>(int(v.size()));
  for (size_t i = 0; i < v.size(); ++i) c->PonVertice(int(i), v[i]);
  return c;
}

// The first list is the outer border and later ones are holes. A false Prepara is recorded as a
// failure without stopping, so the caller still gets the polygon.
std::unique_ptr<PoliArea> poligono(const std::vector<std::vector<Punto>>& contornos) {
  auto p = std::make_unique<PoliArea>(int(contornos.size()));
  for (size_t k = 0; k < contornos.size(); ++k) p->PonContorno(int(k), contorno(contornos[k]));
  EXPECT_TRUE(p->Prepara());
  return p;
}

const std::vector<Punto> kCuadrado = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
// Side 0.5, so it takes 0.25 from the area and adds 2 to the perimeter. It turns the same way as
// the outer square.
const std::vector<Punto> kHueco = {{0.25f, 0.25f, 0}, {0.75f, 0.25f, 0}, {0.75f, 0.75f, 0}, {0.25f, 0.75f, 0}};

void esperaPunto(const Punto& p, float x, float y, float z) {
  EXPECT_NEAR(p.x, x, 1e-6);
  EXPECT_NEAR(p.y, y, 1e-6);
  EXPECT_NEAR(p.z, z, 1e-6);
}

// The direction must come in with unit length: Intersecta ends the run on one that is clearly
// longer.
Rayo rayo(Punto o, Punto d) {
  Rayo r;
  r.origen = o;
  r.direccion = d;
  return r;
}

}  // namespace

// The normal obeys the right-hand rule on the vertex order, the first axis follows the first edge
// and the second is normal × first axis.
TEST(PoliArea, NormalFollowsTheTurnOfTheOutlineAndFrameIsRightHanded) {
  auto antihorario = poligono({kCuadrado});
  Punto n;
  antihorario->DameNormal(n);
  esperaPunto(n, 0, 0, 1);
  esperaPunto(antihorario->DameEje1(), 1, 0, 0);
  esperaPunto(antihorario->DameEje2(), 0, 1, 0);

  // Clockwise, the first edge runs along +y and the normal is -z, so the second axis comes out as
  // +x. The area stays positive.
  auto horario = poligono({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}});
  horario->DameNormal(n);
  esperaPunto(n, 0, 0, -1);
  esperaPunto(horario->DameEje1(), 0, 1, 0);
  esperaPunto(horario->DameEje2(), 1, 0, 0);  // n × e1
  EXPECT_NEAR(horario->Area(), 1.0f, 1e-6);

  // A vertical wall facing south (-y), listed counter-clockwise seen from outside.
  auto muro = poligono({{{0, 0, 0}, {2, 0, 0}, {2, 0, 3}, {0, 0, 3}}});
  muro->DameNormal(n);
  esperaPunto(n, 0, -1, 0);
  EXPECT_NEAR(muro->Area(), 6.0f, 1e-5);
  EXPECT_FLOAT_EQ(muro->DameUMax(), 2.0f);
  EXPECT_FLOAT_EQ(muro->DameVMax(), 3.0f);
}

TEST(PoliArea, NormalFoundPastVerticesInLineWithTheFirstEdge) {
  // First three vertices in a line; the fourth fixes the plane.
  auto p = poligono({{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}}});
  Punto n;
  p->DameNormal(n);
  esperaPunto(n, 0, 0, 1);
  EXPECT_NEAR(p->Area(), 1.0f, 1e-6);

  // The last vertex in line with the first edge (the outline starts mid-side): the
  // third vertex still gives the plane instead of a null normal.
  auto q = poligono({{{1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {0, 0, 0}}});
  q->DameNormal(n);
  esperaPunto(n, 0, 0, 1);
  EXPECT_NEAR(q->Area(), 1.0f, 1e-6);
}

TEST(PoliArea, AreaAndPerimeterCountHoles) {
  auto solo = poligono({kCuadrado});
  EXPECT_NEAR(solo->Area(), 1.0f, 1e-6);
  EXPECT_NEAR(solo->Perimetro(), 4.0f, 1e-6);

  auto conHueco = poligono({kCuadrado, kHueco});
  EXPECT_NEAR(conHueco->Area(), 0.75f, 1e-6);
  EXPECT_NEAR(conHueco->Perimetro(), 6.0f, 1e-6);

  // A hole listed the other way round still takes its area away.
  std::vector<Punto> huecoHorario(kHueco.rbegin(), kHueco.rend());
  EXPECT_NEAR(poligono({kCuadrado, huecoHorario})->Area(), 0.75f, 1e-6);
}

TEST(PoliArea, PointLocation) {
  auto p = poligono({kCuadrado, kHueco});
  struct Caso {
    Punto punto;
    bool dentro;
  } casos[] = {
      {{0.1f, 0.1f, 0}, true},  {{0.5f, 0.0f, 0}, true},  // on an edge
      {{1, 1, 0}, true},                                   // on a vertex
      {{1.2f, 0.5f, 0}, false}, {{0.5f, 0.5f, 0}, false},  // outside; inside the hole
      {{0.2f, 0.5f, 0}, true},
  };
  Punto centro;
  EXPECT_FALSE(p->PuntoMalla(centro, 0, 1, 0, 1));  // the centre lies in the hole
  for (const auto& c : casos) {
    // Each point is tested by dropping a vertical ray on it from z = 1; borders count as inside.
    auto r = rayo({c.punto.x, c.punto.y, 1.0f}, {0, 0, -1});
    Punto hit;
    float d = 0;
    EXPECT_EQ(p->Intersecta(r, hit, d), c.dentro) << c.punto.x << "," << c.punto.y;
  }
}

TEST(PoliArea, RayCrossing) {
  auto p = poligono({kCuadrado});
  Punto hit{9, 9, 9};
  float d = -1;

  ASSERT_TRUE(p->Intersecta(rayo({0.5f, 0.5f, 2}, {0, 0, -1}), hit, d));
  esperaPunto(hit, 0.5f, 0.5f, 0);
  EXPECT_NEAR(d, 2.0f, 1e-6);

  // Oblique ray: 45° down towards +x.
  const float s = 0.70710678f;
  // Falling 0.5 at 45° takes 0.5 / 0.7071 = 0.7071 along the ray and moves x from 0 to 0.5.
  ASSERT_TRUE(p->Intersecta(rayo({0, 0.5f, 0.5f}, {s, 0, -s}), hit, d));
  esperaPunto(hit, 0.5f, 0.5f, 0);
  EXPECT_NEAR(d, 0.70710678f, 1e-5);

  // Reset to a mark no hit could give, so the check after the five misses proves the hit point is
  // left untouched.
  hit = {9, 9, 9};
  EXPECT_FALSE(p->Intersecta(rayo({0.5f, 0.5f, 0}, {0, 0, -1}), hit, d));   // starts on the plane
  EXPECT_FALSE(p->Intersecta(rayo({0.5f, 0.5f, 1}, {1, 0, 0}), hit, d));    // parallel
  EXPECT_FALSE(p->Intersecta(rayo({0.5f, 0.5f, 1}, {0, 0, 1}), hit, d));    // leaving
  EXPECT_FALSE(p->Intersecta(rayo({0.5f, 0.5f, -1}, {0, 0, 1}), hit, d));   // from behind
  EXPECT_FALSE(p->Intersecta(rayo({3, 0.5f, 1}, {0, 0, -1}), hit, d));      // misses the outline
  esperaPunto(hit, 9, 9, 9);
}

TEST(PoliArea, GridOfSamplePoints) {
  auto p = poligono({{{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}});
  int nu = 0, nv = 0;
  // Eight cells on 4 × 2 are squares of side 1: four along the first axis, two along the second.
  p->DivideMalla(8, nu, nv);
  EXPECT_EQ(nu, 4);
  EXPECT_EQ(nv, 2);

  Punto q;
  // The arguments are row, rows, column, columns, counted from 0: row 1 of 2 gives 1.5 × 2 / 2 =
  // 1.5 and column 3 of 4 gives 3.5 × 4 / 4 = 3.5.
  EXPECT_TRUE(p->PuntoMalla(q, 1, 2, 3, 4));
  esperaPunto(q, 3.5f, 1.5f, 0);
  auto nuevo = p->PuntoMallaNuevo(0, 2, 0, 4);
  ASSERT_TRUE(nuevo);
  esperaPunto(*nuevo, 0.5f, 0.5f, 0);

  // A long thin strip: fewer cells than its width asks for fall back to one row.
  auto tira = poligono({{{0, 0, 0}, {10, 0, 0}, {10, 0.1f, 0}, {0, 0.1f, 0}}});
  tira->DivideMalla(4, nu, nv);
  EXPECT_EQ(nv, 1);
  EXPECT_EQ(nu, 4);

  // Cells of an L-shaped outline outside the outline are reported as such.
  auto ele = poligono({{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}});
  EXPECT_TRUE(ele->PuntoMalla(q, 0, 2, 0, 2));
  EXPECT_FALSE(ele->PuntoMalla(q, 1, 2, 1, 2));
  // The point is written even when the answer is false.
  esperaPunto(q, 1.5f, 1.5f, 0);
}

TEST(PoliArea, LocalFrameAndCentre) {
  auto muro = poligono({{{0, 0, 0}, {0, 2, 0}, {0, 2, 3}, {0, 0, 3}}});  // faces +x
  Punto g;
  // Local coordinates are first axis, second axis, normal; for this wall they map to +y, +z and
  // +x.
  muro->AGlobales(g, {0, 0, 1});
  esperaPunto(g, 1, 0, 0);
  muro->AGlobales(g, {1, 0, 0});
  esperaPunto(g, 0, 1, 0);
  auto nuevo = muro->AGlobalesNueva({0, 1, 0});
  ASSERT_TRUE(nuevo);
  esperaPunto(*nuevo, 0, 0, 1);
  auto normal = muro->DameNormalNueva();
  ASSERT_TRUE(normal);
  esperaPunto(*normal, 1, 0, 0);

  Punto c;
  muro->Centro(c);
  esperaPunto(c, 0, 1, 1.5f);
  // Only the first four vertices count.
  auto penta = poligono({{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {-1, 1, 0}}});
  // The mean of the first four is (1, 1); counting the fifth would give x = 0.6.
  penta->Centro(c);
  esperaPunto(c, 1, 1, 0);
  auto triangulo = poligono({{{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}});
  triangulo->Centro(c);
  esperaPunto(c, 1, 1, 0);
}

// A surface has to supply only its area; the other queries answer false or null and leave the
// output arguments at their starting marks.
TEST(Superficie, BaseAnswersNothing) {
  struct Plana : Superficie {
    float Area() const override { return 2.0f; }
  } s;
  Punto p{7, 7, 7};
  float d = 5;
  int nu = -1, nv = -1;
  EXPECT_FALSE(s.Intersecta(Rayo{}, p, d));
  EXPECT_FALSE(s.Prepara());
  EXPECT_FALSE(s.PuntoMalla(p, 0, 1, 0, 1));
  EXPECT_FALSE(s.AGlobalesNueva({1, 0, 0}));
  EXPECT_FALSE(s.DameNormalNueva());
  EXPECT_FALSE(s.PuntoMallaNuevo(0, 1, 0, 1));
  EXPECT_EQ(s.DameContorno(0), nullptr);
  s.DivideMalla(8, nu, nv);
  s.AGlobales(p, {1, 0, 0});
  s.DameNormal(p);
  s.Centro(p);
  EXPECT_EQ(nu, -1);
  esperaPunto(p, 7, 7, 7);
}

namespace {
// Runs f and returns how the run ended: exit code and message (code 0 if it did not).
template <class F>
std::pair<int, std::string> fin(F f) {
  // Other exceptions pass through, so code 0 means that f returned normally.
  try {
    f();
  } catch (const motor::FinEjecucion& e) {
    return {e.codigo, e.mensaje};
  }
  return {0, ""};
}
}  // namespace

TEST(PoliArea, BrokenOutlinesEndTheRun) {
  auto prepara = [](std::vector<std::unique_ptr<PLinea>> contornos) {
    return fin([&] {
      PoliArea p(int(contornos.size()));
      for (size_t k = 0; k < contornos.size(); ++k) p.PonContorno(int(k), std::move(contornos[k]));
      p.Prepara();
    });
  };
  auto poligonos = [](const char* causa) {
    return std::make_pair(3, texto1252::desdeUtf8(std::string("Error en los polígonos: ") + causa));
  };
  // Elements of an initializer list are const and a unique_ptr can't be copied out of them, so
  // addresses are passed and the outlines moved through those, leaving the callers' pointers null.
  auto lista = [](std::initializer_list<std::unique_ptr<PLinea>*> l) {
    std::vector<std::unique_ptr<PLinea>> v;
    for (auto* c : l) v.push_back(std::move(*c));
    return v;
  };
  {
    // Outlines close by themselves; repeating the first vertex at the end counts as a duplicate.
    auto c = contorno({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}});
    EXPECT_EQ(prepara(lista({&c})), poligonos("No se pueden repetir nodos"));
  }
  {
    auto c = contorno(kCuadrado), h = contorno({{0.5f, 0.5f, 0}, {0, 1, 0}, {0.6f, 0.6f, 0}});  // shares a vertex
    EXPECT_EQ(prepara(lista({&c, &h})), poligonos("No se pueden repetir nodos"));
  }
  {
    auto c = contorno(kCuadrado);
    auto h = std::make_unique<PLinea>(3);
    h->PonVertice(0, {0.2f, 0.2f, 0});
    h->PonVertice(1, {0.4f, 0.2f, 0});
    EXPECT_EQ(prepara(lista({&c, &h})), poligonos("Existe un nodo no especificado"));
  }
  {
    auto c = contorno(kCuadrado);
    std::unique_ptr<PLinea> nulo;
    EXPECT_EQ(prepara(lista({&c, &nulo})), poligonos("Existe un nodo no especificado"));
  }
  {
    auto c = contorno(kCuadrado), h = contorno({{0.2f, 0.2f, 0}, {0.4f, 0.2f, 0}});
    EXPECT_EQ(prepara(lista({&c, &h})), poligonos("Deben tener más de dos nodos"));
  }
  {
    auto c = contorno({{0, 0, 0}, {1, 0, 0}, {1, 1, 0.5f}, {0, 1, 0}});  // not planar
    EXPECT_EQ(prepara(lista({&c})), std::make_pair(3, std::string("Error")));
  }
  {
    auto c = contorno({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(prepara(lista({&c})).first, 3);
  }
  EXPECT_EQ(prepara({}).first, 3);  // no outline at all
}

// Length 2 is refused, while 1.005 passes, which leaves room for rounding in computed directions.
TEST(PoliArea, RayOfNonUnitDirectionEndsTheRun) {
  auto p = poligono({kCuadrado});
  Punto hit;
  float d;
  EXPECT_EQ(fin([&] { p->Intersecta(rayo({0.5f, 0.5f, 1}, {0, 0, -2}), hit, d); }).first, 3);
  EXPECT_EQ(fin([&] { p->Intersecta(rayo({0.5f, 0.5f, 1}, {0, 0, -1.005f}), hit, d); }).first, 0);
}

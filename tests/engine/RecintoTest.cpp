/*
 * Checks how an enclosure picks the surface a ray meets first, mostly with stub surfaces that
 * answer a preset distance, so the expected winner follows from the numbers alone. A small holder
 * fills an enclosure with the stubs in order, and such enclosures are also attached to another one
 * as groups. The last test repeats the search with real polygons, where the ray's origin and
 * direction count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/PoliArea.h"
#include "engine/Rayo.h"
#include "engine/Recinto.h"

using namespace motor;

namespace {

// A surface hit at a fixed distance, whatever the ray; 0 means it is missed.
struct SuperficieFija : Superficie {
  explicit SuperficieFija(float d) : distancia(d) {}
  bool Intersecta(const Rayo&, Punto& p, float& d) const override {
    if (distancia == 0.0f) return false;
    p = Punto{distancia, 0, 0};
    d = distancia;
    return true;
  }
  float Area() const override { return 1.0f; }
  float distancia;
};

// Owns the stubs; the enclosure is given plain pointers, so a Lista has to outlive the searches
// made through it, also when its enclosure is attached to another as a group. Position i in the
// distances is index i in the enclosure.
struct Lista {
  explicit Lista(const std::vector<float>& distancias) : recinto(int(distancias.size())) {
    for (size_t i = 0; i < distancias.size(); ++i) {
      superficies.push_back(std::make_unique<SuperficieFija>(distancias[i]));
      recinto.PonSuperficie(int(i), superficies.back().get());
    }
  }
  std::vector<std::unique_ptr<SuperficieFija>> superficies;
  Recinto recinto;
};

}  // namespace

TEST(Recinto, EmptyEnclosureHitsNothingAndWritesNothing) {
  Recinto vacio(0);
  Punto p{5, 5, 5};
  // The 42s and the fives are sentinels: a miss must leave the outputs as the caller set them.
  int indice = 42, cara = 42, grupo = 42;
  EXPECT_FALSE(vacio.IntersectaMasCercana(Rayo{}, indice));
  EXPECT_FALSE(vacio.Intersecta(Rayo{}, p, indice));
  EXPECT_FALSE(vacio.IntersectaRayo(Rayo{}, p, cara, grupo));
  EXPECT_EQ(indice, 42);
  EXPECT_EQ(cara, 42);
  EXPECT_EQ(grupo, 42);
  EXPECT_FLOAT_EQ(p.x, 5);

  // Empty slots are skipped, not dereferenced.
  Recinto huecos(3);
  EXPECT_FALSE(huecos.IntersectaMasCercana(Rayo{}, indice));
}

TEST(Recinto, NearestSurfaceKeepsTheEarlierOnTies) {
  // Index 1 is a miss. The 2.0 at index 2 replaces the 3.0, and the equal distance at index 3 does
  // not replace it.
  Lista l({3.0f, 0.0f, 2.0f, 2.0f, 2.5f});
  int indice = -1;
  Punto p;
  ASSERT_TRUE(l.recinto.IntersectaMasCercana(Rayo{}, indice));
  EXPECT_EQ(indice, 2);
  indice = -1;
  ASSERT_TRUE(l.recinto.Intersecta(Rayo{}, p, indice));
  EXPECT_EQ(indice, 2);
  EXPECT_FLOAT_EQ(p.x, 2.0f);
}

TEST(Recinto, RayAgainstGroupsAndListWithMargins) {
  struct Caso {
    std::vector<float> grupo0, grupo1, lista;
    int cara, grupo;
  } casos[] = {
      {{5.0f}, {}, {4.995f}, 0, 0},                    // the list must win by more than 0.01
      {{5.0f}, {}, {4.98f}, 0, Recinto::kGrupoPropio},  // it does
      {{0.0005f, 7.0f}, {}, {}, 1, 0},                 // a group hit at 0.0005 is the start surface
      {{}, {}, {0.005f, 8.0f}, 1, Recinto::kGrupoPropio},  // so is a list hit at 0.005
      {{6.0f}, {3.0f, 3.0f}, {}, 0, 1},                // nearest group wins, earlier face on ties
      {{}, {}, {2.0f, 1.995f, 1.5f}, 2, Recinto::kGrupoPropio},
  };
  // In the last row 1.995 beats 2.0 by only 0.005, less than the 0.01 margin, so face 0 holds
  // until 1.5 takes over as face 2.
  for (const auto& c : casos) {
    Lista g0(c.grupo0), g1(c.grupo1), propia(c.lista);
    propia.recinto.AnadeGrupo(&g0.recinto);
    propia.recinto.AnadeGrupo(&g1.recinto);
    Punto p;
    int cara = -1, grupo = -1;
    ASSERT_TRUE(propia.recinto.IntersectaRayo(Rayo{}, p, cara, grupo));
    EXPECT_EQ(cara, c.cara);
    EXPECT_EQ(grupo, c.grupo);
  }
  Lista soloArranque({0.0005f});
  Punto p;
  int cara = -1, grupo = -1;
  Recinto r(0);
  r.AnadeGrupo(&soloArranque.recinto);
  EXPECT_FALSE(r.IntersectaRayo(Rayo{}, p, cara, grupo));
}

TEST(Recinto, RealPolygonsFirstSurfaceAlongTheRay) {
  // The vertices run counter-clockwise seen from above, so the normal points up, towards the
  // origin of the first ray.
  auto plano = [](float z) {
    auto c = std::make_unique<PLinea>(4);
    c->PonVertice(0, {0, 0, z});
    c->PonVertice(1, {1, 0, z});
    c->PonVertice(2, {1, 1, z});
    c->PonVertice(3, {0, 1, z});
    auto p = std::make_unique<PoliArea>(1);
    p->PonContorno(0, std::move(c));
    p->Prepara();
    return p;
  };
  auto suelo = plano(0.0f), medio = plano(1.0f);
  Recinto r(2);
  r.PonSuperficie(0, suelo.get());
  r.PonSuperficie(1, medio.get());
  Rayo rayo;
  rayo.origen = {0.5f, 0.5f, 3.0f};
  rayo.direccion = {0, 0, -1};
  Punto p;
  int indice = -1;
  ASSERT_TRUE(r.Intersecta(rayo, p, indice));
  EXPECT_EQ(indice, 1);
  EXPECT_FLOAT_EQ(p.z, 1.0f);
  rayo.origen = {0.5f, 0.5f, 0.5f};  // between the two: only the floor faces it
  ASSERT_TRUE(r.Intersecta(rayo, p, indice));
  EXPECT_EQ(indice, 0);
}

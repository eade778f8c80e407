#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "CasaMuros.h"
#include "model/Coordenadas.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"

using namespace pruebasmuros;

namespace {

using Contorno = std::vector<std::pair<double, double>>;

const Contorno kPlanta = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};

// The side numbers of the walls of a kind, in list order.
std::vector<std::string> origenes(Espacio& e, int tipo) {
  std::vector<std::string> r;
  for (Muro* m : muros(e))
    if (m->DameTipo() == tipo) r.push_back(texto(m, "Origen"));
  return r;
}

void esperaArista(Muro* m, float x0, float y0, float x1, float y1, const std::string& que) {
  ASSERT_GE(m->DameNumeroVertices(), 2) << que;
  float x, y, z;
  m->DameVertice(0, x, y, z);
  EXPECT_NEAR(x, x0, 1e-4) << que;
  EXPECT_NEAR(y, y0, 1e-4) << que;
  m->DameVertice(1, x, y, z);
  EXPECT_NEAR(x, x1, 1e-4) << que;
  EXPECT_NEAR(y, y1, 1e-4) << que;
}

float zMinima(Muro* m) {
  float r = 1e9f;
  for (int i = 0; i < m->DameNumeroVertices(); ++i) {
    float x, y, z;
    m->DameVertice(i, x, y, z);
    r = std::min(r, z);
  }
  return r;
}

float zMaxima(Muro* m) {
  float r = -1e9f;
  for (int i = 0; i < m->DameNumeroVertices(); ++i) {
    float x, y, z;
    m->DameVertice(i, x, y, z);
    r = std::max(r, z);
  }
  return r;
}

}  // namespace

// Which sides lie on the floor's outline: the ends on one floor side, or leaving and
// arriving along the same side at a corner.
TEST(EspacioMuros, OutlineSidesGetExteriorWalls) {
  struct Caso {
    const char* nombre;
    Contorno espacio;
    std::vector<std::string> exteriores;
    std::vector<std::string> interiores;  // with the interior-walls flag
  };
  const Caso casos[] = {
      {"same direction, part of a floor side", {{2, 0}, {7, 0}, {7, 5}, {2, 5}},
       {"ESPCO-V1"}, {"ESPCO-V2", "ESPCO-V3", "ESPCO-V4"}},
      {"opposite direction, part of a floor side", {{7, 0}, {2, 0}, {2, 5}, {7, 5}},
       {"ESPCO-V1"}, {"ESPCO-V2", "ESPCO-V3", "ESPCO-V4"}},
      {"opposite direction between floor corners", {{20, 0}, {0, 0}, {0, 10}, {20, 10}},
       {}, {"ESPCO-V1", "ESPCO-V2", "ESPCO-V3", "ESPCO-V4"}},
      {"corner to corner along the floor", {{0, 0}, {20, 0}, {20, 10}},
       {"ESPCO-V1", "ESPCO-V2"}, {"ESPCO-V3"}},  // the last side is a diagonal
      {"reaching the closing floor side", {{0, 0}, {5, 0}, {5, 5}, {0, 5}},
       {"ESPCO-V1", "ESPCO-V4"}, {"ESPCO-V2", "ESPCO-V3"}},
  };
  for (const Caso& c : casos) {
    for (const bool interiores : {false, true}) {
      Casa casa("muros-contorno", kPlanta);
      Espacio* e = casa.espacio("E", c.espacio);
      e->GeneraMurosConInteriores(interiores);
      EXPECT_EQ(origenes(*e, 3), c.exteriores) << c.nombre;
      EXPECT_EQ(origenes(*e, 5), interiores ? c.interiores : std::vector<std::string>{}) << c.nombre;
      EXPECT_TRUE(origenes(*e, 6).empty()) << c.nombre;
      // Each wall stands on the side its origin names.
      for (Muro* m : muros(*e)) {
        const int k = std::stoi(texto(m, "Origen").substr(7)) - 1;
        const auto& a = c.espacio[size_t(k)];
        const auto& b = c.espacio[size_t(k + 1) % c.espacio.size()];
        esperaArista(m, float(a.first), float(a.second), float(b.first), float(b.second), c.nombre);
      }
      // Generating again finds every wall in place.
      const int hijos = e->NumeroHijos();
      e->GeneraMurosConInteriores(interiores);
      EXPECT_EQ(e->NumeroHijos(), hijos) << c.nombre;
    }
  }
}

// A second pass after the outline changed leaves one wall set for the outline as it is: the
// wall of a side no longer there goes, a side of no length gets none, an inside side that
// held an exterior wall gets its partition, and a party wall chosen on the outline stays.
TEST(EspacioMuros, ASecondPassReplacesTheWallsOfTheOldOutline) {
  Casa casa("muros-segunda", kPlanta);
  Espacio* e = casa.espacio("E", {{0, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 0}});
  e->GeneraMurosConInteriores(true);
  // The closing side from V5 to V1 has no length: no wall stands on it.
  EXPECT_EQ(origenes(*e, 3), (std::vector<std::string>{"ESPCO-V1", "ESPCO-V4"}));
  EXPECT_EQ(origenes(*e, 5), (std::vector<std::string>{"ESPCO-V2", "ESPCO-V3"}));
  // The repeated vertex taken away by hand, a party wall chosen on side 1, and an exterior
  // wall put on the inside side 2.
  Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(texto(e, "Poligono"));
  ASSERT_NE(p, nullptr);
  p->PonPropiedad("nVertices", 4);
  const float xy[4][2] = {{0, 0}, {5, 0}, {5, 5}, {0, 5}};
  for (int i = 0; i < 4; ++i) {
    p->PonVertices("X", i, xy[i][0]);
    p->PonVertices("Y", i, xy[i][1]);
  }
  for (Muro* m : muros(*e))
    if (texto(m, "Origen") == "ESPCO-V1" || texto(m, "Origen") == "ESPCO-V2") e->QuitaHijo(m);
  e->PonPropiedad("Contorno", 0);
  e->GeneraCerramientos("ParedInterior", 5)->CalculaGeometria();
  e->PonPropiedad("Contorno", 1);
  e->GeneraCerramientos("ParedExterior", 3)->CalculaGeometria();
  // A wall left from a fifth side.
  e->PonPropiedad("Contorno", 4);
  e->GeneraCerramientos("ParedInterior", 5)->CalculaGeometria();
  e->GeneraMurosConInteriores(true);
  std::multiset<std::string> hechos;
  for (Muro* m : muros(*e)) hechos.insert(texto(m, "Origen") + " " + std::to_string(m->DameTipo()));
  EXPECT_EQ(hechos, (std::multiset<std::string>{"ESPCO-V1 5", "ESPCO-V2 5", "ESPCO-V3 5", "ESPCO-V4 3"}));
}

// How deep the space lies decides the walls of an outline side and their heights.
TEST(EspacioMuros, WallsByLevelBelowGround) {
  struct Caso {
    float cotaPlanta;
    const char* altura;
    bool exterior, terreno;
  };
  const Caso casos[] = {
      // A space is more than 0 m high, as the dictionary declares: the lowest here 0.5.
      {0.0f, "3", true, false}, {0.0f, "0.5", true, false}, {2.0f, "3", true, false},
      {-1.0f, "3", true, true}, {-3.0f, "3", false, true}, {-5.0f, "3", false, true},
  };
  for (const Caso& c : casos) {
    const std::string caso = "floor at " + std::to_string(c.cotaPlanta) + ", height " + c.altura;
    Casa casa("muros-nivel", kPlanta, c.cotaPlanta);
    Espacio* e = casa.espacio("E", {{2, 0}, {7, 0}, {7, 5}, {2, 5}}, c.altura);
    e->GeneraMuros();
    const auto exteriores = murosCon(*e, 3, "ESPCO-V1");
    const auto terrenos = murosCon(*e, 6, "ESPCO-V1");
    ASSERT_EQ(exteriores.size(), c.exterior ? 1u : 0u) << caso;
    ASSERT_EQ(terrenos.size(), c.terreno ? 1u : 0u) << caso;
    EXPECT_EQ(e->NumeroHijos(), int(exteriores.size() + terrenos.size())) << caso;
    const float h = std::stof(c.altura);
    if (c.exterior && c.terreno) {
      // Above ground from level 0 up, below it from the floor up to level 0.
      EXPECT_FLOAT_EQ(real(exteriores[0], "Altura"), 2.0f) << caso;
      EXPECT_FLOAT_EQ(real(exteriores[0], "Z"), 1.0f) << caso;
      EXPECT_FLOAT_EQ(real(terrenos[0], "Altura"), 1.0f) << caso;
      EXPECT_NEAR(zMinima(exteriores[0]), 0.0f, 1e-5) << caso;
      EXPECT_NEAR(zMaxima(exteriores[0]), 2.0f, 1e-5) << caso;
      EXPECT_NEAR(zMinima(terrenos[0]), -1.0f, 1e-5) << caso;
      EXPECT_NEAR(zMaxima(terrenos[0]), 0.0f, 1e-5) << caso;
    } else {
      Muro* m = c.exterior ? exteriores[0] : terrenos[0];
      EXPECT_NEAR(zMinima(m), c.cotaPlanta, 1e-5) << caso;
      EXPECT_NEAR(zMaxima(m), c.cotaPlanta + h, 1e-5) << caso;
    }
  }
}

TEST(EspacioMuros, NothingWithoutAUsableFloorPolygon) {
  {
    Casa casa("muros-sin-planta", kPlanta);
    casa.planta->textos["Poligono"] = "NoExiste";
    Espacio* e = casa.espacio("E", {{2, 0}, {7, 0}, {7, 5}, {2, 5}});
    e->GeneraMurosConInteriores(true);
    EXPECT_EQ(e->NumeroHijos(), 0);
  }
  {
    Casa casa("muros-planta-corta", {{0, 0}, {20, 0}});
    Espacio* e = casa.espacio("E", {{0, 0}, {20, 0}, {20, 10}});
    e->GeneraMuros();
    EXPECT_EQ(e->NumeroHijos(), 0);
    e->GeneraMurosConInteriores(true);
    EXPECT_EQ(origenes(*e, 5), (std::vector<std::string>{"ESPCO-V1", "ESPCO-V2", "ESPCO-V3"}));
  }
}

TEST(EspacioMuros, GeneratedWallOfTheCurrentSide) {
  Casa casa("muros-buscar", kPlanta);
  Espacio* e = casa.espacio("E", {{2, 0}, {7, 0}, {7, 5}, {2, 5}});
  e->CreaHijoConNombre("E_PE2", 3, false);
  e->CreaHijoConNombre("E_PCT2", 6, false);
  e->PonPropiedad("Contorno", 2);
  EXPECT_EQ(e->BuscaMuroGenerado()->nombre, "E_PCT2");
  e->CreaHijoConNombre("E_MED2", 5, false);
  EXPECT_EQ(e->BuscaMuroGenerado()->nombre, "E_MED2");
  // Walls named by the element factory are found by their side.
  e->PonPropiedad("Contorno", 0);
  EXPECT_EQ(e->BuscaMuroGenerado(), nullptr);
  e->GeneraMuros();
  Muro* m = e->BuscaMuroGenerado();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->nombre, "E_PE001");
}

// Deleting a vertex merges the two sides that met there: the elements of the side that
// began at it go, every later side number drops by one whatever the wall's kind, names
// stay unique, and every element follows the new outline.
TEST(EspacioMuros, VertexDeletionRenumbersEverySide) {
  const Contorno hexagono = {{0, 0}, {10, 0}, {10, 4}, {6, 4}, {6, 8}, {0, 8}};
  for (const int borrado : {1, 0, 5}) {
    Casa casa("muros-vertice", kPlanta);
    Espacio* e = casa.espacio("E", hexagono);
    const std::pair<const char*, int> lados[] = {{"ParedExterior", 3}, {"ParedExterior", 3}, {"ParedInterior", 5},
                                                 {"ContactoTerreno", 6}, {"ParedTrombe", 41}, {"ParedExterior", 3}};
    for (int k = 0; k < 6; ++k) {
      e->PonPropiedad("Contorno", k);
      e->GeneraCerramientos(lados[k].first, static_cast<std::uint8_t>(lados[k].second))->CalculaGeometria();
    }
    e->CreaSuelo();
    Muro* suelo = e->DameSuelo();
    ASSERT_NE(suelo, nullptr);
    const int codigoQuitado = murosCon(*e, lados[borrado].second, "ESPCO-V" + std::to_string(borrado + 1))[0]
                                  ->identificador3D;

    casa.entorno.grabador.respuestas.push_back(mensajes::Respuesta::Si);
    const auto [vx, vy] = hexagono[size_t(borrado)];
    e->EliminaVertice(float(vx) + 0.05f, float(vy), 0.2f);
    const std::string caso = "vertex " + std::to_string(borrado);

    ASSERT_EQ(e->NumeroHijos(), 6) << caso;
    EXPECT_EQ(casa.escena.cuenta("Elimina", codigoQuitado), 1) << caso;
    Contorno nuevo = hexagono;
    nuevo.erase(nuevo.begin() + borrado);
    std::set<std::string> nombres, numeros;
    for (Muro* m : muros(*e)) {
      EXPECT_TRUE(nombres.insert(m->nombre).second) << caso << " " << m->nombre;
      if (m == suelo) continue;
      const std::string origen = texto(m, "Origen");
      EXPECT_TRUE(numeros.insert(origen).second) << caso << " " << origen;
      const int k = std::stoi(origen.substr(7)) - 1;
      ASSERT_LT(k, 5) << caso;
      const auto& a = nuevo[size_t(k)];
      const auto& b = nuevo[size_t(k + 1) % nuevo.size()];
      esperaArista(m, float(a.first), float(a.second), float(b.first), float(b.second), caso + " " + origen);
    }
    EXPECT_EQ(numeros.size(), 5u) << caso;
    EXPECT_EQ(suelo->DameNumeroVertices(), 5) << caso;
  }
}

TEST(EspacioMuros, VertexDeletionDeclinedOrMissedChangesNothing) {
  Casa casa("muros-vertice-no", kPlanta);
  Espacio* e = casa.espacio("E", {{2, 0}, {7, 0}, {7, 5}, {2, 5}});
  e->GeneraMurosConInteriores(true);
  casa.entorno.grabador.respuestas.push_back(mensajes::Respuesta::No);
  e->EliminaVertice(7, 0, 0.2f);
  e->EliminaVertice(4, 4, 0.2f);  // no vertex near
  EXPECT_EQ(e->NumeroHijos(), 4);
  EXPECT_EQ(e->poligonoActual->DameNumeroVertices(), 4);
  EXPECT_EQ(origenes(*e, 5), (std::vector<std::string>{"ESPCO-V2", "ESPCO-V3", "ESPCO-V4"}));
}

// ---------------------------------------------------------------- Regeneration

namespace {

// Two spaces side by side filling the floor; A's side 2 and B's side 4 are shared.
struct Pareja {
  Casa casa;
  Espacio* a;
  Espacio* b;
  explicit Pareja(const std::string& nombre, float cota = 0.0f, float orientacion = 0.0f)
      : casa(nombre, kPlanta, cota) {
    casa.edificio.anguloEdificio = orientacion;
    a = casa.espacio("A", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    b = casa.espacio("B", {{10, 0}, {20, 0}, {20, 10}, {10, 10}});
    a->GeneraMurosConInteriores(true);
    b->GeneraMurosConInteriores(true);
  }
};

}  // namespace

TEST(EspacioRegeneraMuros, SharedSideIsHeldOnceByTheEarlierSpace) {
  // A turned building places walls and outlines alike: the pairing does not depend on it.
  for (const float orientacion : {0.0f, 30.0f}) {
    SCOPED_TRACE(orientacion);
    Pareja p("regenera-pareja", 0.0f, orientacion);
    ASSERT_EQ(origenes(*p.a, 5), std::vector<std::string>{"ESPCO-V2"});
    ASSERT_EQ(origenes(*p.b, 5), std::vector<std::string>{"ESPCO-V4"});
    const int codigoEspejo = murosCon(*p.b, 5, "ESPCO-V4")[0]->identificador3D;
    // The wall tool's lists: the spaces after this one.
    p.a->RegeneraMuros({"Nadie", "B"});
    p.b->RegeneraMuros({});
    const auto compartida = murosCon(*p.a, 5, "ESPCO-V2");
    ASSERT_EQ(compartida.size(), 1u);
    EXPECT_EQ(texto(compartida[0], "Vecino"), "B");
    EXPECT_EQ(texto(compartida[0], "TipoParamento"), "ESTANDAR");
    EXPECT_TRUE(origenes(*p.b, 5).empty());
    EXPECT_EQ(p.b->NumeroHijos(), 3);
    EXPECT_EQ(p.casa.escena.cuenta("Elimina", codigoEspejo), 1);
  }
}

TEST(EspacioRegeneraMuros, MultipliedNeighbourMakesAnAdiabaticFace) {
  Pareja p("regenera-multiplicado");
  p.b->PonPropiedad("Multiplicado", 2);
  p.a->RegeneraMuros({"B"});
  const auto compartida = murosCon(*p.a, 5, "ESPCO-V2");
  ASSERT_EQ(compartida.size(), 1u);
  EXPECT_EQ(texto(compartida[0], "TipoParamento"), "ADIABATICO");
  EXPECT_EQ(texto(compartida[0], "Vecino"), "A");
  EXPECT_TRUE(origenes(*p.b, 5).empty());
  // Without neighbours an adiabatic face stays as it is.
  p.a->RegeneraMuros({});
  EXPECT_EQ(murosCon(*p.a, 5, "ESPCO-V2").size(), 1u);
}

// A shared side the user had made exterior on both spaces becomes one partition again;
// a side no other space shares is left as it is.
TEST(EspacioParticionDeLado, BothSpacesWallsGiveWayToOnePartition) {
  struct Caso {
    int multiplicado;
    const char *vecino, *paramento;
  };
  for (const Caso& c : {Caso{0, "B", "ESTANDAR"}, Caso{2, "A", "ADIABATICO"}}) {
    SCOPED_TRACE(c.multiplicado);
    Pareja p("particion-lado");
    p.b->PonPropiedad("Multiplicado", c.multiplicado);
    for (auto [e, lado] : {std::pair{p.a, 1}, std::pair{p.b, 3}}) {
      e->QuitaMurosDeLado(lado);
      e->contorno = lado;
      ASSERT_NE(e->GeneraCerramientos("ParedExterior", 3), nullptr);
    }
    int ladoVecino = -1;
    EXPECT_EQ(p.a->VecinoDeLado(1, ladoVecino), p.b);
    EXPECT_EQ(ladoVecino, 3);
    EXPECT_EQ(p.a->VecinoDeLado(0, ladoVecino), nullptr);
    EXPECT_EQ(p.a->ParticionDeLado(0), nullptr);
    EXPECT_EQ(murosCon(*p.a, 3, "ESPCO-V1").size(), 1u);

    Muro* particion = p.a->ParticionDeLado(1);
    ASSERT_NE(particion, nullptr);
    EXPECT_EQ(murosCon(*p.a, 5, "ESPCO-V2"), std::vector<Muro*>{particion});
    EXPECT_TRUE(murosCon(*p.a, 3, "ESPCO-V2").empty());
    EXPECT_TRUE(murosCon(*p.b, 3, "ESPCO-V4").empty());
    EXPECT_TRUE(murosCon(*p.b, 5, "ESPCO-V4").empty());
    EXPECT_EQ(texto(particion, "Vecino"), c.vecino);
    EXPECT_EQ(texto(particion, "TipoParamento"), c.paramento);
    esperaArista(particion, 10, 0, 10, 10, "partition");
  }
}

// A side whose neighbour is gone becomes exterior, ground-contact or both, by level.
TEST(EspacioRegeneraMuros, LostNeighbourGivesWallsByLevel) {
  struct Caso {
    float cota;
    bool exterior, terreno;
  };
  for (const Caso& c : {Caso{3.0f, true, false}, Caso{-1.0f, true, true}, Caso{-3.0f, false, true}}) {
    const std::string caso = "floor at " + std::to_string(c.cota);
    Pareja p("regenera-perdido", c.cota);
    const int contornoAntes = p.a->contorno;
    p.a->RegeneraMuros({});
    EXPECT_TRUE(origenes(*p.a, 5).empty()) << caso;
    const auto exteriores = murosCon(*p.a, 3, "ESPCO-V2");
    const auto terrenos = murosCon(*p.a, 6, "ESPCO-V2");
    ASSERT_EQ(exteriores.size(), c.exterior ? 1u : 0u) << caso;
    ASSERT_EQ(terrenos.size(), c.terreno ? 1u : 0u) << caso;
    if (c.exterior && c.terreno) {
      EXPECT_FLOAT_EQ(real(exteriores[0], "Altura"), 2.0f) << caso;
      EXPECT_FLOAT_EQ(real(exteriores[0], "Z"), 1.0f) << caso;
      EXPECT_FLOAT_EQ(real(terrenos[0], "Altura"), 1.0f) << caso;
    }
    for (Muro* m : exteriores) esperaArista(m, 10, 0, 10, 10, caso);
    for (Muro* m : terrenos) esperaArista(m, 10, 0, 10, 10, caso);
    EXPECT_EQ(p.a->contorno, contornoAntes) << caso;
  }
}

// Walls the user or a file placed are no contour walls; a wall without vertices is
// passed over and the walls after it are still paired; replacing walls on the way loses
// none of the later ones.
TEST(EspacioRegeneraMuros, OnlyContourWallsAndEveryOneOfThem) {
  {
    Pareja p("regenera-inclinacion");
    Muro* tecleado = murosCon(*p.a, 5, "ESPCO-V2")[0];
    tecleado->PonPropiedad("Inclinación", "89");
    Muro* leido = murosCon(*p.b, 5, "ESPCO-V4")[0];
    leido->AsignaColorPropiedad("colorInclinación", estadovalor::kLeido);
    p.a->RegeneraMuros({});

    p.b->RegeneraMuros({});
    EXPECT_EQ(murosCon(*p.a, 5, "ESPCO-V2").size(), 1u);
    EXPECT_EQ(murosCon(*p.b, 5, "ESPCO-V4").size(), 1u);
    EXPECT_EQ(texto(tecleado, "TipoParamento"), texto(leido, "TipoParamento"));
  }
  {
    Casa casa("regenera-corta", kPlanta);
    Espacio* a = casa.espacio("A", {{2, 2}, {8, 2}, {8, 8}, {2, 8}});
    Espacio* b = casa.espacio("B", {{8, 2}, {14, 2}, {14, 8}, {8, 8}});
    a->GeneraMurosConInteriores(true);
    b->GeneraMurosConInteriores(true);
    // A side the outline does not have: its wall gets no vertices.
    a->PonPropiedad("Contorno", 8);
    a->GeneraCerramientos("ParedInterior", 5)->CalculaGeometria();
    ASSERT_EQ(origenes(*a, 5).size(), 5u);
    a->RegeneraMuros({"B"});
    // Side 2 is shared with B; sides 1, 3 and 4 lost their neighbour and are exterior now.
    EXPECT_EQ(origenes(*a, 5), (std::vector<std::string>{"ESPCO-V2", "ESPCO-V9"}));
    EXPECT_EQ(texto(murosCon(*a, 5, "ESPCO-V2")[0], "Vecino"), "B");
    EXPECT_EQ(origenes(*a, 3), (std::vector<std::string>{"ESPCO-V1", "ESPCO-V3", "ESPCO-V4"}));
    EXPECT_TRUE(murosCon(*b, 5, "ESPCO-V4").empty());
  }
}

// ---------------------------------------------------------------- A whole floor

namespace {

// Each wall of a space as "kind (x0,y0)-(x1,y1) neighbour", its base in plan.
std::multiset<std::string> paredes(Espacio& e) {
  std::multiset<std::string> r;
  auto cifra = [](float v) {
    const long n = std::lround(v * 10.0f);
    return std::to_string(n / 10) + (n % 10 ? "." + std::to_string(std::labs(n % 10)) : "");
  };
  for (Muro* m : muros(e)) {
    if (m->DameNumeroVertices() < 2) {
      r.insert(std::to_string(m->DameTipo()) + " sin vertices");
      continue;
    }
    float x0, y0, x1, y1, z;
    m->DameVertice(0, x0, y0, z);
    m->DameVertice(1, x1, y1, z);
    std::string s = std::to_string(m->DameTipo()) + " (" + cifra(x0) + "," + cifra(y0) + ")-(" + cifra(x1) + "," +
                    cifra(y1) + ")";
    if (m->DameTipo() == 5) s += " " + texto(m, "Vecino");
    r.insert(s);
  }
  return r;
}

}  // namespace

// A side that several spaces share is cut at their corners: one partition per neighbour,
// held once, and the stretch of it along the floor's outline an exterior wall. A second
// pass finds every wall in place.
TEST(EspacioMurosPlanta, ASideSharedWithSeveralSpacesIsCutAtTheirCorners) {
  struct Espacio_ {
    const char* nombre;
    Contorno contorno;
    std::multiset<std::string> paredes;
  };
  struct Caso {
    const char* nombre;
    Contorno planta;
    std::vector<Espacio_> espacios;
  };
  const Caso casos[] = {
      {"T-junction",
       {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
       {{"A",
         {{0, 0}, {5, 0}, {5, 10}, {0, 10}},
         {"3 (0,0)-(5,0)", "5 (5,0)-(5,5) B", "5 (5,5)-(5,10) C", "3 (5,10)-(0,10)", "3 (0,10)-(0,0)"}},
        {"B", {{5, 0}, {10, 0}, {10, 5}, {5, 5}}, {"3 (5,0)-(10,0)", "3 (10,0)-(10,5)", "5 (10,5)-(5,5) C"}},
        {"C", {{5, 5}, {10, 5}, {10, 10}, {5, 10}}, {"3 (10,5)-(10,10)", "3 (10,10)-(5,10)"}}}},
      {"three spaces along one side",
       {{0, 0}, {10, 0}, {10, 9}, {0, 9}},
       {{"A",
         {{0, 0}, {5, 0}, {5, 9}, {0, 9}},
         {"3 (0,0)-(5,0)", "5 (5,0)-(5,3) B", "5 (5,3)-(5,6) C", "5 (5,6)-(5,9) D", "3 (5,9)-(0,9)",
          "3 (0,9)-(0,0)"}},
        {"B", {{5, 0}, {10, 0}, {10, 3}, {5, 3}}, {"3 (5,0)-(10,0)", "3 (10,0)-(10,3)", "5 (10,3)-(5,3) C"}},
        {"C", {{5, 3}, {10, 3}, {10, 6}, {5, 6}}, {"3 (10,3)-(10,6)", "5 (10,6)-(5,6) D"}},
        {"D", {{5, 6}, {10, 6}, {10, 9}, {5, 9}}, {"3 (10,6)-(10,9)", "3 (10,9)-(5,9)"}}}},
      {"a side partly along the floor's outline",
       {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}},
       {{"A",
         {{0, 0}, {5, 0}, {5, 10}, {0, 10}},
         {"3 (0,0)-(5,0)", "5 (5,0)-(5,5) B", "3 (5,5)-(5,10)", "3 (5,10)-(0,10)", "3 (0,10)-(0,0)"}},
        {"B", {{5, 0}, {10, 0}, {10, 5}, {5, 5}}, {"3 (5,0)-(10,0)", "3 (10,0)-(10,5)", "3 (10,5)-(5,5)"}}}},
      {"negative plan coordinates",
       {{-10, -10}, {0, -10}, {0, 0}, {-10, 0}},
       {{"A",
         {{-10, -10}, {-5, -10}, {-5, 0}, {-10, 0}},
         {"3 (-10,-10)-(-5,-10)", "5 (-5,-10)-(-5,-5) B", "5 (-5,-5)-(-5,0) C", "3 (-5,0)-(-10,0)",
          "3 (-10,0)-(-10,-10)"}},
        {"B", {{-5, -10}, {0, -10}, {0, -5}, {-5, -5}}, {"3 (-5,-10)-(0,-10)", "3 (0,-10)-(0,-5)", "5 (0,-5)-(-5,-5) C"}},
        {"C", {{-5, -5}, {0, -5}, {0, 0}, {-5, 0}}, {"3 (0,-5)-(0,0)", "3 (0,0)-(-5,0)"}}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Casa casa(std::string("muros-planta-") + c.nombre, c.planta);
    for (const Espacio_& e : c.espacios) casa.espacio(e.nombre, e.contorno);
    for (int pasada = 1; pasada <= 2; ++pasada) {
      SCOPED_TRACE(pasada);
      Espacio::GeneraMurosPlanta(*casa.planta);
      for (const Espacio_& e : c.espacios) {
        auto* s = dynamic_cast<Espacio*>(casa.planta->BuscaPorNombre(e.nombre));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(paredes(*s), e.paredes) << e.nombre;
      }
    }
    EXPECT_TRUE(casa.entorno.grabador.mensajes.empty());
  }
}

// A non-habitable space hands each stretch of a cut side to the neighbour along it, as
// the whole of that neighbour's side; a partition written to the project keeps its stretch.
TEST(EspacioMurosPlanta, StretchesOfANonHabitableSpaceGoToEachNeighbour) {
  Casa casa("muros-planta-no-habitable", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  Espacio* a = casa.espacio("A", {{0, 0}, {5, 0}, {5, 10}, {0, 10}});
  a->PonPropiedad("TipoEspacio", "No habitable");
  Espacio* b = casa.espacio("B", {{5, 0}, {10, 0}, {10, 5}, {5, 5}});
  Espacio* c = casa.espacio("C", {{5, 5}, {10, 5}, {10, 10}, {5, 10}});
  Espacio::GeneraMurosPlanta(*casa.planta);
  EXPECT_EQ(paredes(*a), (std::multiset<std::string>{"3 (0,0)-(5,0)", "3 (5,10)-(0,10)", "3 (0,10)-(0,0)"}));
  EXPECT_EQ(paredes(*b), (std::multiset<std::string>{"3 (5,0)-(10,0)", "3 (10,0)-(10,5)", "5 (10,5)-(5,5) C",
                                                     "5 (5,5)-(5,0) A"}));
  EXPECT_EQ(paredes(*c), (std::multiset<std::string>{"3 (10,5)-(10,10)", "3 (10,10)-(5,10)", "5 (5,10)-(5,5) A"}));
  EXPECT_TRUE(casa.entorno.grabador.mensajes.empty());
}

TEST(EspacioMurosPlanta, APartitionOnAStretchIsWrittenWithItsStartAndWidth) {
  Casa casa("muros-planta-bloque", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  Espacio* a = casa.espacio("A", {{0, 0}, {5, 0}, {5, 10}, {0, 10}});
  casa.espacio("B", {{5, 0}, {10, 0}, {10, 5}, {5, 5}});
  casa.espacio("C", {{5, 5}, {10, 5}, {10, 10}, {5, 10}});
  Espacio::GeneraMurosPlanta(*casa.planta);
  std::vector<std::string> bloques;
  for (Muro* m : murosCon(*a, 5, "ESPCO-V2")) {
    std::ostringstream s;
    m->EscribeBDL(s);
    bloques.push_back(s.str());
  }
  ASSERT_EQ(bloques.size(), 2u);
  // The value of a key of the block, as written.
  auto valor = [](const std::string& bloque, const std::string& clave) {
    std::istringstream lineas(bloque);
    for (std::string l; std::getline(lineas, l);) {
      std::istringstream campos(l);
      std::string k, igual, v;
      if (campos >> k >> igual >> v && k == clave && igual == "=") return v;
    }
    return std::string("(falta)");
  };
  for (const auto& [bloque, y] : {std::pair{bloques[0], "0"}, std::pair{bloques[1], "5"}}) {
    EXPECT_EQ(valor(bloque, "LOCATION"), "SPACE-V2") << bloque;
    EXPECT_EQ(valor(bloque, "X"), "5") << bloque;
    EXPECT_EQ(valor(bloque, "Y"), y) << bloque;
    EXPECT_EQ(valor(bloque, "WIDTH"), "5") << bloque;
  }
}

// Renamed, a space gives its new name to the walls named after it; a name another element
// of the building has already is left as it was.
TEST(EspacioMurosPlanta, RenamedSpaceGivesItsNameToItsWalls) {
  Casa casa("muros-renombra", {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
  Espacio* a = casa.espacio("A", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
  Espacio* b = casa.espacio("B", {{5, 0}, {10, 0}, {10, 5}, {5, 5}});
  Espacio::GeneraMurosPlanta(*casa.planta);
  std::vector<std::string> antes;
  for (Muro* m : muros(*a)) antes.push_back(m->DameNombre());
  ASSERT_EQ(antes.size(), 4u);
  for (const std::string& n : antes) ASSERT_EQ(n.rfind("A_", 0), 0u) << n;
  // B already has an element under the name A's first wall would take.
  const std::string tomado = "Tienda" + antes[0].substr(1);
  b->CreaHijoConNombre(tomado, 3, false);
  std::string motivo;
  ASSERT_TRUE(a->Renombra("Tienda", motivo)) << motivo;
  const std::vector<Muro*> despues = muros(*a);
  ASSERT_EQ(despues.size(), 4u);
  EXPECT_EQ(despues[0]->DameNombre(), antes[0]);
  for (size_t i = 1; i < despues.size(); ++i) EXPECT_EQ(despues[i]->DameNombre(), "Tienda" + antes[i].substr(1));
  for (Muro* m : murosCon(*a, 5, "ESPCO-V2")) EXPECT_EQ(texto(m, "Vecino"), "B");
}

// A wall the user placed on part of a side, with its window, is the side's wall still: a
// new pass neither removes it nor lays a second wall beside it.
TEST(EspacioMurosPlanta, AWallTheUserPlacedOnASideStaysWithItsWindow) {
  Casa casa("muros-planta-propio", kPlanta);
  Espacio* e = casa.espacio("E", {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
  Espacio::GeneraMurosPlanta(*casa.planta);
  ASSERT_EQ(murosCon(*e, 3, "ESPCO-V1").size(), 1u);
  Muro* sur = murosCon(*e, 3, "ESPCO-V1")[0];
  for (auto [clave, valor] : {std::pair{"X", "2"}, {"Y", "0"}, {"Anchura", "6"}}) sur->PonPropiedad(clave, valor);
  sur->CalculaGeometria();
  Ventana::Registra();
  sur->CreaHijo("Ventana", Ventana::kTipo);
  Espacio::GeneraMurosPlanta(*casa.planta);
  EXPECT_EQ(murosCon(*e, 3, "ESPCO-V1"), std::vector<Muro*>{sur});
  EXPECT_EQ(sur->NumeroHijos(), 1);
  esperaArista(sur, 2, 0, 8, 0, "the user's wall");
}

namespace {

// Each window of the space as "name: kind neighbour x=<X>", X to the centimetre.
std::set<std::string> ventanas(Espacio& e) {
  std::set<std::string> r;
  for (Muro* m : muros(e))
    for (int i = 0; i < m->NumeroHijos(); ++i) {
      ObjetoBase* v = m->DameHijo(i);
      const long x = std::lround(real(v, "X") * 100.0f);
      r.insert(v->DameNombre() + ": " + std::to_string(m->DameTipo()) + " " + texto(m, "Vecino") +
               " x=" + std::to_string(x / 100) + "." + (x % 100 < 10 ? "0" : "") + std::to_string(x % 100));
    }
  return r;
}

}  // namespace

// A wall that ran the whole side, cut anew when spaces are drawn along it, hands each
// window to the piece holding it (its larger part, moved inside, when it stood across the
// cut); a window no piece can hold refuses the change, naming it, and nothing moves.
TEST(EspacioMurosPlanta, TheWindowsOfASideCutAnewGoWithTheirPiece) {
  struct Hueco {
    const char* nombre;
    const char* x;
    const char* anchura;
  };
  const std::vector<Hueco> enPiezas = {{"V_B", "1", "2"}, {"V_C", "6", "2"}, {"V_Corte", "4.6", "1"},
                                       {"V_Antes", "3.9", "1"}};
  for (bool demasiadoAncha : {false, true}) {
    SCOPED_TRACE(demasiadoAncha);
    Casa casa(demasiadoAncha ? "muros-huecos-ancha" : "muros-huecos", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Espacio* a = casa.espacio("A", {{0, 0}, {5, 0}, {5, 10}, {0, 10}});
    ASSERT_TRUE(Espacio::GeneraMurosPlanta(*casa.planta));
    ASSERT_EQ(murosCon(*a, 3, "ESPCO-V2").size(), 1u);
    Muro* este = murosCon(*a, 3, "ESPCO-V2")[0];
    Ventana::Registra();
    std::vector<Hueco> huecos = enPiezas;
    if (demasiadoAncha) huecos.push_back({"V_Ancha", "2", "5.5"});
    for (const Hueco& h : huecos) {
      ObjetoBase* v = este->BuscaPorNombre(este->CreaHijo(h.nombre, Ventana::kTipo));
      ASSERT_NE(v, nullptr);
      v->nombre = h.nombre;
      for (auto [clave, valor] : {std::pair{"X", h.x}, {"Y", "0.5"}, {"Anchura", h.anchura}, {"Altura", "1.2"}})
        v->PonPropiedad(clave, std::string(valor));
    }
    const std::set<std::string> antes = ventanas(*a);
    Espacio* b = casa.espacio("B", {{5, 0}, {10, 0}, {10, 5}, {5, 5}});
    casa.espacio("C", {{5, 5}, {10, 5}, {10, 10}, {5, 10}});
    casa.entorno.grabador.limpia();
    if (demasiadoAncha) {
      EXPECT_FALSE(Espacio::GeneraMurosPlanta(*casa.planta));
      ASSERT_EQ(casa.entorno.grabador.mensajes.size(), 1u);
      EXPECT_NE(casa.entorno.grabador.mensajes[0].texto.find("V_Ancha de " + este->DameNombre() + " (A)"),
                std::string::npos)
          << casa.entorno.grabador.mensajes[0].texto;
      EXPECT_EQ(ventanas(*a), antes);
      EXPECT_EQ(murosCon(*a, 3, "ESPCO-V2"), std::vector<Muro*>{este});
      EXPECT_EQ(b->NumeroHijos(), 0);
      continue;
    }
    ASSERT_TRUE(Espacio::GeneraMurosPlanta(*casa.planta));
    EXPECT_TRUE(casa.entorno.grabador.mensajes.empty());
    EXPECT_EQ(ventanas(*a), (std::set<std::string>{"V_B: 5 B x=1.00", "V_Antes: 5 B x=3.90", "V_C: 5 C x=1.00",
                                                   "V_Corte: 5 C x=0.00"}));
    // A second pass finds every window where the first left it.
    ASSERT_TRUE(Espacio::GeneraMurosPlanta(*casa.planta));
    EXPECT_EQ(ventanas(*a).size(), 4u);
  }
}

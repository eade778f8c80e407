#include "model/MantenimientoEdificio.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../view3d/ObraPrueba.h"
#include "core/FicheroLog.h"
#include "model/Coordenadas.h"
#include "model/Poligono.h"
#include "model/PropiedadesDe.h"
#include "model/RejillaPlanta.h"
#include "model/TextoReal.h"
#include "model/bdPoligonos.h"

using namespace pruebasvista;

namespace {

std::string bloque(Muro* m) {
  std::ostringstream s;
  m->EscribeBDL(s);
  return s.str();
}

bool contiene(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

std::string lineaArea(float v) { return "AREA          =  " + TextoRealBloque(v) + "\n"; }
std::string lineaPerimetro(float v) { return "PERIMETRO     =  " + TextoRealBloque(v) + "\n"; }

}  // namespace

// Two 5 x 4 ground floors of adjacent spaces whose constructions differ only in case
// share an edge: one slab of 40 m2 and 28 m exposed (5 + 4 + 5 on each side of the shared
// 4 m), written on both blocks; also for a project read or calculated without the 3D view,
// whose spaces' outlines no view has placed.
TEST(AgrupaSolerasContiguas, AdjacentSlabsShareAreaAndExposedPerimeter) {
  for (const bool conVista : {true, false}) {
    SCOPED_TRACE(conVista);
    Obra obra("soleras-contiguas");
    Planta* p = obra.planta("P1", 0);
    Espacio* ea = obra.espacio(p, "A", rectangulo(0, 0, 5, 4));
    Espacio* eb = obra.espacio(p, "B", rectangulo(5, 0, 5, 4));
    auto* a = obra.solera(ea, "SA", "LAY_A");
    auto* b = obra.solera(eb, "SB", "lay_a");
    if (!conVista)
      for (Espacio* e : {ea, eb}) e->DameCoordenadas().DimensionaPuntos(0);
    ASSERT_TRUE(a->EsSuelo());
    MantenimientoEdificio::AgrupaSolerasContiguas(obra.edificio);
    for (Muro* m : {static_cast<Muro*>(a), static_cast<Muro*>(b)}) {
      EXPECT_FLOAT_EQ(m->AreaSuelo, 40.0f) << m->DameNombre();
      EXPECT_FLOAT_EQ(m->PerimetroSuelo, 28.0f) << m->DameNombre();
      const std::string texto = bloque(m);
      EXPECT_TRUE(contiene(texto, lineaArea(40))) << texto;
      EXPECT_TRUE(contiene(texto, lineaPerimetro(28))) << texto;
    }
  }
}

// The touching test in plan, with the default tolerance of 0.5: which slabs join.
TEST(AgrupaSolerasContiguas, WhichSlabsJoin) {
  struct Caso {
    const char* que;
    Vertices segunda;
    const char* construccion;
    float areaPrimera;
  };
  const Caso casos[] = {
      {"shifted 0.4 still touches", rectangulo(5.4, 0, 5, 4), "LAY_A", 40},
      {"shifted 0.6 stays apart", rectangulo(5.6, 0, 5, 4), "LAY_A", 20},
      {"a shared corner only", rectangulo(5, 4, 5, 4), "LAY_A", 20},
      {"another construction", rectangulo(5, 0, 5, 4), "LAY_B", 20},
  };
  for (const Caso& c : casos) {
    Obra obra(std::string("soleras-") + std::to_string(&c - casos));
    Planta* p = obra.planta("P1", 0);
    auto* a = obra.solera(obra.espacio(p, "A", rectangulo(0, 0, 5, 4)), "SA", "LAY_A");
    auto* b = obra.solera(obra.espacio(p, "B", c.segunda), "SB", c.construccion);
    MantenimientoEdificio::AgrupaSolerasContiguas(obra.edificio);
    EXPECT_FLOAT_EQ(a->AreaSuelo, c.areaPrimera) << c.que;
    EXPECT_FLOAT_EQ(b->AreaSuelo, c.areaPrimera) << c.que;
    if (c.areaPrimera == 20) {
      EXPECT_FALSE(contiene(bloque(a), "LAY_B")) << c.que;
    }
  }
}

// A chain A-B-C where A and C do not touch is one slab; a slab on another floor that
// coincides in plan joins it as well, since heights are not compared. Vertical
// ground-contact walls and ceilings keep their values.
TEST(AgrupaSolerasContiguas, ChainsAcrossFloorsAndWhatIsLeftAlone) {
  Obra obra("soleras-cadena");
  Planta* p1 = obra.planta("P1", 0);
  Planta* p2 = obra.planta("P2", 3, 1, "P1");
  auto* a = obra.solera(obra.espacio(p1, "A", rectangulo(0, 0, 5, 4)), "SA", "LAY_A");
  Espacio* eb = obra.espacio(p1, "B", rectangulo(5, 0, 5, 4));
  auto* b = obra.solera(eb, "SB", "LAY_A");
  auto* c = obra.solera(obra.espacio(p1, "C", rectangulo(10, 0, 5, 4)), "SC", "LAY_A");
  auto* d = obra.solera(obra.espacio(p2, "D", rectangulo(15, 0, 5, 4)), "SD", "LAY_A");
  auto* pared = obra.elemento<ParedContactoTerreno>(eb, "PB", "ESPCO-V1", {{"Construcción", "LAY_A"}});
  auto* techo = obra.elemento<ParedContactoTerreno>(eb, "TB", "TECHO", {{"Construcción", "LAY_A"}});
  ASSERT_FALSE(Muro::VerticesComunes(*a, *c));
  ASSERT_TRUE(d->EsSuelo());
  MantenimientoEdificio::AgrupaSolerasContiguas(obra.edificio);
  for (Muro* m : {static_cast<Muro*>(a), static_cast<Muro*>(b), static_cast<Muro*>(c), static_cast<Muro*>(d)})
    EXPECT_FLOAT_EQ(m->AreaSuelo, 80.0f) << m->DameNombre();
  // Each floor's exposed edges: A and C 14 each, B 10 between them; D stands alone on
  // its floor, 18.
  EXPECT_FLOAT_EQ(a->PerimetroSuelo, 14 + 10 + 14 + 18.0f);
  EXPECT_FLOAT_EQ(pared->AreaSuelo, -1.0f);
  EXPECT_FLOAT_EQ(techo->AreaSuelo, -1.0f);
  EXPECT_FALSE(contiene(bloque(techo), "AREA "));
}

namespace {

struct Particion {
  const char* que;
  int multiplicadorPropio;
  int multiplicadorVecino;  // of the floor below (floor element) or above (ceiling)
  const char* origen;       // "ESPCO-V1", "SUELO" or "TECHO"
  const char* vecino;       // "Ninguno", a space name or a missing one
  const char* tipoVecino;
  bool comprobar;
};

}  // namespace

// The minimum-requirements flag of interior walls, as the interior wall's block says it.
// The floor's grid answers as the walk over every child of the floor, for points
// inside, outside, on sides and vertices and just off them: rooms of several sizes, a
// large space over some of them, a turned one, one whose outline no view has placed.
TEST(RejillaPlanta, AnswersAsTheWalkOverEveryChildOfTheFloor) {
  Obra obra("rejilla-planta");
  Planta* p = obra.planta("P1", 0);
  std::vector<Espacio*> espacios;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 5; ++j)
      espacios.push_back(obra.espacio(p, "R" + std::to_string(i) + std::to_string(j),
                                      rectangulo(4.0 * i, 3.0 * j, i == 2 ? 2.5 : 4.0, j == 3 ? 1.5 : 3.0)));
  espacios.push_back(obra.espacio(p, "Grande", rectangulo(-2, 5, 19, 7)));
  espacios.push_back(obra.espacio(p, "Girado", {{30, 0}, {34, 3}, {31, 7}, {27, 4}}));
  espacios[7]->DameCoordenadas().DimensionaPuntos(0);
  bdPoligonos* lista = bdPoligonos::DameInstancia();

  std::vector<std::pair<float, float>> puntos;
  std::mt19937 azar(11);
  std::uniform_real_distribution<float> x(-5, 40), y(-5, 20);
  for (int k = 0; k < 400; ++k) puntos.emplace_back(x(azar), y(azar));
  for (Espacio* s : espacios) {
    const Coordenadas& c = s->DameCoordenadas();
    for (int k = 0; k < c.DameNumeroPuntos(); ++k) {
      const int l = (k + 1) % c.DameNumeroPuntos();
      const float mx = (c.DameX(k) + c.DameX(l)) / 2, my = (c.DameY(k) + c.DameY(l)) / 2;
      for (float d : {0.0f, 0.05f, -0.05f, 0.3f, -0.3f}) puntos.emplace_back(mx + d, my - d);
      puntos.emplace_back(c.DameX(k), c.DameY(k));
    }
  }

  const RejillaPlanta rejilla(p);
  for (const auto& [px, py] : puntos) {
    for (const std::string excluido : {"R00", "Grande", "R21"}) {
      bool esperado = false;
      for (int i = 0; i < p->NumeroHijos() && !esperado; ++i) {
        auto* s = dynamic_cast<Espacio*>(p->DameHijo(i));
        if (!s || s->DameNombre() == excluido) continue;
        if (s->DameCoordenadas().DameNumeroPuntos() < 3 && !s->ColocaContorno()) continue;
        esperado = s->DameCoordenadas().ContienePunto(px, py) == 1;
      }
      EXPECT_EQ(rejilla.HayEspacioVecino(excluido, px, py), esperado) << px << " " << py << " " << excluido;
    }
    ObjetoBase* esperado = nullptr;
    for (int i = 0; i < p->NumeroHijos() && !esperado; ++i) {
      Poligono* pol = lista->DamePoligono(textoDe(p->DameHijo(i), "Poligono"));
      if (pol && pol->BuscaLadoPorDistancia(px, py) == 3) esperado = p->DameHijo(i);
    }
    Poligono* hallado = nullptr;
    EXPECT_EQ(rejilla.EspacioConLado(px, py, hallado), esperado) << px << " " << py;
    if (esperado) EXPECT_EQ(hallado, lista->DamePoligono(textoDe(esperado, "Poligono")));
  }
}

TEST(ActualizaParticionesInteriores, FlagByNeighbourAndMultipliers) {
  const Particion casos[] = {
      {"same type", 1, 1, "ESPCO-V1", "v", "Acondicionado", false},
      {"same type, multiplied floor", 3, 1, "ESPCO-V1", "V", "Acondicionado", false},
      {"another type", 1, 1, "ESPCO-V1", "V", "No habitable", true},
      {"party wall", 1, 1, "ESPCO-V1", "Ninguno", "", true},
      {"party wall, multiplied floor", 2, 1, "ESPCO-V1", "Ninguno", "", false},
      {"party wall, side ignores the floor below", 1, 2, "ESPCO-V1", "Ninguno", "", true},
      {"party floor, multiplied floor below", 1, 2, "SUELO", "Ninguno", "", false},
      {"party floor, plain floor below", 1, 1, "SUELO", "Ninguno", "", true},
      {"party ceiling, multiplied floor above", 1, 4, "TECHO", "Ninguno", "", false},
      {"missing neighbour", 1, 1, "ESPCO-V1", "Nadie", "", true},
  };
  for (const Particion& c : casos) {
    Obra obra(std::string("particiones-") + std::to_string(&c - casos));
    FicheroLog::DameInstancia()->Inicializa();
    const bool techo = std::string(c.origen) == "TECHO";
    // The floor with the wall, its neighbour floor below or above, and the space "V".
    Planta* abajo = obra.planta("P0", 0, techo ? 1 : c.multiplicadorVecino);
    Planta* propia = obra.planta("P1", 3, c.multiplicadorPropio, "P0");
    if (techo) obra.planta("P2", 6, c.multiplicadorVecino, "P1");
    obra.espacio(abajo, "V", rectangulo(0, 0, 5, 4), *c.tipoVecino ? c.tipoVecino : "Acondicionado");
    Espacio* s = obra.espacio(propia, "S", rectangulo(0, 0, 5, 4));
    auto* w = obra.elemento<ParedInterior>(s, "W", c.origen, {{"Vecino", c.vecino}, {"Altura", "3"}});
    w->RequisitosMinimos = !c.comprobar;
    MantenimientoEdificio::ActualizaParticionesInteriores(obra.edificio);
    EXPECT_EQ(w->RequisitosMinimos, c.comprobar) << c.que;
    std::ostringstream texto;
    w->EscribeBDL(texto);
    EXPECT_TRUE(contiene(texto.str(), c.comprobar ? "COMPROBAR-REQUISITOS-MINIMOS = YES"
                                                  : "COMPROBAR-REQUISITOS-MINIMOS = NO"))
        << c.que;
    bool enRegistro = false;
    for (const auto& l : FicheroLog::DameInstancia()->DameErrores()) enRegistro |= contiene(l, "Nadie");
    EXPECT_EQ(enRegistro, std::string(c.vecino) == "Nadie") << c.que;
  }
}

// A dangling neighbour after a wall that decided NO does not inherit that decision.
TEST(ActualizaParticionesInteriores, DanglingNeighbourDoesNotInheritTheLastType) {
  Obra obra("particiones-colgante");
  Planta* p = obra.planta("P1", 0);
  Espacio* s = obra.espacio(p, "S", rectangulo(0, 0, 5, 4));
  obra.espacio(p, "T", rectangulo(5, 0, 5, 4));
  auto* igual = obra.elemento<ParedInterior>(s, "W1", "ESPCO-V2", {{"Vecino", "T"}, {"Altura", "3"}});
  auto* colgante = obra.elemento<ParedInterior>(s, "W2", "ESPCO-V3", {{"Vecino", "Borrado"}, {"Altura", "3"}});
  colgante->RequisitosMinimos = false;
  MantenimientoEdificio::ActualizaParticionesInteriores(obra.edificio);
  EXPECT_FALSE(igual->RequisitosMinimos);
  EXPECT_TRUE(colgante->RequisitosMinimos);
}

TEST(BuscaEspacioVecino, FindsTheSpaceUnderThePoint) {
  Obra obra("vecino");
  Planta* p = obra.planta("P1", 0);
  obra.espacio(p, "A", rectangulo(0, 0, 5, 4));
  obra.espacio(p, "B", rectangulo(5, 0, 5, 4));
  std::string hallado = "sin tocar";
  EXPECT_FALSE(MantenimientoEdificio::BuscaEspacioVecino(obra.edificio, "P9", "", 1, 1, hallado, false));
  EXPECT_FALSE(MantenimientoEdificio::BuscaEspacioVecino(obra.edificio, "P1", "A", 1, 1, hallado, false));
  EXPECT_EQ(hallado, "sin tocar");
  EXPECT_TRUE(MantenimientoEdificio::BuscaEspacioVecino(obra.edificio, "P1", "A", 7, 1, hallado, false));
  EXPECT_EQ(hallado, "B");
  // On the shared side: inside for the loose test, outside for the strict one.
  hallado.clear();
  EXPECT_TRUE(MantenimientoEdificio::BuscaEspacioVecino(obra.edificio, "P1", "A", 5, 2, hallado, false));
  EXPECT_EQ(hallado, "B");
  EXPECT_FALSE(MantenimientoEdificio::BuscaEspacioVecino(obra.edificio, "P1", "A", 5, 2, hallado, true));
}

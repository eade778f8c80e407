// Cutting a space in two along a line: the two polygons, the walls and windows that follow
// them, the partitions, the neighbours, the refusals and the slabs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CasaMuros.h"
#include "core/FabricaHijos.h"
#include "model/Coordenadas.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
#include "model/PoliLinea.h"
#include "model/Poligono.h"
#include "model/Ventana.h"

using namespace pruebasmuros;

namespace {

using Contorno = std::vector<std::pair<double, double>>;

const Contorno kCuadrado = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::string kNoValida =
    "La línea definida no es válida.Debe tener sus extremos en el contorno del espacio a cortar";

std::unique_ptr<PoliLinea> linea(const Contorno& puntos, int estado = 1) {
  auto l = std::make_unique<PoliLinea>("L");
  std::vector<Punto3D> lista;
  for (const auto& [x, y] : puntos) lista.push_back({static_cast<float>(x), static_cast<float>(y), 0.0f});
  l->PonPuntos(lista);
  l->tipoInicio = l->tipoFin = estado;
  return l;
}

Contorno al_reves(Contorno c) { return {c.rbegin(), c.rend()}; }

Contorno vertices(Espacio& e) {
  Contorno r;
  auto* p = dynamic_cast<Poligono*>(bdPoligonos::DameInstancia()->BuscaPorNombre(e.poligono));
  for (int i = 0; p && i < p->DameNumeroVertices(); ++i)
    r.push_back({std::round(p->DameX(i) * 1000) / 1000, std::round(p->DameY(i) * 1000) / 1000});
  return r;
}

void paredes(Espacio& e) {
  for (int k = 0; k < e.DameNumeroPuntos(); ++k) {
    e.PonPropiedad("Contorno", k);
    e.GeneraCerramientos("ParedExterior", ParedExterior::kTipo)->CalculaGeometria();
  }
}

Muro* enLado(Espacio& e, int lado) {
  for (Muro* m : muros(e))
    if (texto(m, "Origen") == "ESPCO-V" + std::to_string(lado)) return m;
  return nullptr;
}

ObjetoBase* ventana(Muro* m, float x) {
  auto* v = m->BuscaPorNombre(m->CreaHijo(m->DameNombre() + "_V", Ventana::kTipo));
  v->PonPropiedad("X", std::to_string(static_cast<int>(x)));
  return v;
}

std::vector<float> xVentanas(Muro* m) {
  std::vector<float> r;
  for (int i = 0; m && i < m->NumeroHijos(); ++i) r.push_back(real(m->DameHijo(i), "X"));
  return r;
}

// Each side wall stands on the side its origin names; each side holds one, but the
// sides listed as held by the other space.
void esperaLados(Espacio& e, std::set<int> vacios = {}) {
  const Coordenadas& c = e.DameCoordenadas();
  const int n = c.DameNumeroPuntos();
  std::vector<int> porLado(static_cast<size_t>(n + 1), 0);
  for (Muro* m : muros(e)) {
    const std::string o = texto(m, "Origen");
    if (o.rfind("ESPCO-V", 0) != 0) continue;
    const int k = std::stoi(o.substr(7));
    ASSERT_TRUE(k >= 1 && k <= n) << e.DameNombre() << " " << o;
    ++porLado[static_cast<size_t>(k)];
    float x0, y0, z0, x1, y1, z1;
    m->DameVertice(0, x0, y0, z0);
    m->DameVertice(1, x1, y1, z1);
    EXPECT_NEAR(x0, c.DameX(k - 1), 1e-3) << e.DameNombre() << " " << o;
    EXPECT_NEAR(y0, c.DameY(k - 1), 1e-3) << e.DameNombre() << " " << o;
    EXPECT_NEAR(x1, c.DameX(k % n), 1e-3) << e.DameNombre() << " " << o;
    EXPECT_NEAR(y1, c.DameY(k % n), 1e-3) << e.DameNombre() << " " << o;
  }
  for (int k = 1; k <= n; ++k)
    EXPECT_EQ(porLado[static_cast<size_t>(k)], vacios.count(k) ? 0 : 1) << e.DameNombre() << " lado " << k;
}

std::string estado(PlantaDoble& planta) {
  std::ostringstream s;
  bdPoligonos::DameInstancia()->EscribeBDL(s);
  for (int i = 0; i < planta.NumeroHijos(); ++i) {
    auto* e = dynamic_cast<Espacio*>(planta.DameHijo(i));
    s << e->DameNombre() << ' ' << e->poligono << '\n';
    for (Muro* m : muros(*e)) s << "  " << m->DameNombre() << ' ' << texto(m, "Origen") << ' ' << m->NumeroHijos() << '\n';
  }
  return s.str();
}

struct Corte : Casa {
  explicit Corte(const std::string& nombre) : Casa(nombre, {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}) {
    Ventana::Registra();
    planta->textos["AlturaEspacios"] = "2.70";
  }
  Espacio* nuevo() { return dynamic_cast<Espacio*>(planta->DameHijo(planta->NumeroHijos() - 1)); }
};

}  // namespace

// The crossing cut: each wall keeps its side, moves to the new space or is split at an end
// of the line with its windows shared out by their position; the line drawn either way.
TEST(EspacioDivide, CorteDeLadoALado) {
  for (const Contorno& trazo : {Contorno{{4, 0}, {6, 10}}, Contorno{{6, 10}, {4, 0}}}) {
    Corte casa("divide_cruce");
    Espacio* S = casa.espacio("S", kCuadrado);
    paredes(*S);
    S->CreaSuelo();
    S->GeneraCerramientos("TechoExterior", 3)->CalculaGeometria();
    Muro* v1 = enLado(*S, 1);
    Muro* v2 = enLado(*S, 2);
    Muro* v3 = enLado(*S, 3);
    Muro* v4 = enLado(*S, 4);
    ventana(v1, 1);
    ventana(v1, 5);
    ventana(v3, 1);
    ventana(v3, 6);
    v1->PonPropiedad("Construcción", "Muro1");
    auto l = linea(trazo);

    ASSERT_TRUE(S->Divide(*l));
    Espacio* T = casa.nuevo();
    EXPECT_EQ(vertices(*S), (Contorno{{4, 0}, {6, 10}, {0, 10}, {0, 0}}));
    EXPECT_EQ(vertices(*T), (Contorno{{6, 10}, {4, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(v1->DamePadre(), S);
    EXPECT_EQ(texto(v1, "Origen"), "ESPCO-V4");
    EXPECT_EQ(xVentanas(v1), std::vector<float>{1});
    Muro* parejaA = enLado(*T, 2);
    ASSERT_NE(parejaA, nullptr);
    EXPECT_EQ(texto(parejaA, "Construcción"), "Muro1");
    EXPECT_EQ(xVentanas(parejaA), std::vector<float>{1});
    EXPECT_EQ(v2->DamePadre(), T);
    EXPECT_EQ(texto(v2, "Origen"), "ESPCO-V3");
    EXPECT_EQ(v3->DamePadre(), T);
    EXPECT_EQ(texto(v3, "Origen"), "ESPCO-V4");
    EXPECT_EQ(xVentanas(v3), std::vector<float>{1});
    EXPECT_EQ(xVentanas(enLado(*S, 2)), std::vector<float>{2});
    EXPECT_EQ(texto(v4, "Origen"), "ESPCO-V3");
    Muro* particion = enLado(*S, 1);
    ASSERT_NE(particion, nullptr);
    EXPECT_EQ(particion->DameTipo(), ParedInterior::kTipo);
    EXPECT_EQ(texto(particion, "Vecino"), T->DameNombre());
    esperaLados(*S);
    esperaLados(*T, {1});
    // The floor and the roof went with the cut and are made again for both parts.
    for (Espacio* e : {S, T}) {
      EXPECT_EQ(murosCon(*e, ParedContactoTerreno::kTipo, "SUELO").size(), 1u) << e->DameNombre();
      EXPECT_EQ(murosCon(*e, ParedExterior::kTipo, "TECHO").size(), 1u) << e->DameNombre();
    }
  }
}

// The notch: the cut side keeps its wall up to the line, the rest of that side becomes
// one new wall in each space (the windows shared out by position), the partitions are the
// new space's.
TEST(EspacioDivide, MuescaEnUnLado) {
  const Contorno trazo = {{3, 0}, {3, 4}, {6, 4}, {6, 0}};
  for (const Contorno& t : {trazo, al_reves(trazo)}) {
    Corte casa("divide_muesca");
    Espacio* S = casa.espacio("S", kCuadrado);
    paredes(*S);
    Muro* v1 = enLado(*S, 1);
    v1->PonPropiedad("Construcción", "Muro1");
    ventana(v1, 1);
    ventana(v1, 4);
    ventana(v1, 8);
    Muro* v2 = enLado(*S, 2);
    auto l = linea(t);

    ASSERT_TRUE(S->Divide(*l));
    Espacio* T = casa.nuevo();
    EXPECT_EQ(vertices(*S), (Contorno{{0, 0}, {3, 0}, {3, 4}, {6, 4}, {6, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_EQ(vertices(*T), (Contorno{{6, 0}, {6, 4}, {3, 4}, {3, 0}}));
    EXPECT_EQ(texto(v1, "Origen"), "ESPCO-V1");
    EXPECT_EQ(texto(v2, "Origen"), "ESPCO-V6");
    EXPECT_EQ(xVentanas(v1), std::vector<float>{1});
    for (int k = 1; k <= 3; ++k) {
      Muro* p = enLado(*T, k);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->DameTipo(), ParedInterior::kTipo);
      EXPECT_EQ(texto(p, "Vecino"), "S");
    }
    EXPECT_EQ(T->contorno, 3);
    EXPECT_EQ(S->contorno, 4);
    Muro* enT = enLado(*T, 4);
    Muro* enS = enLado(*S, 5);
    ASSERT_TRUE(enT && enS);
    EXPECT_EQ(enT->DameTipo(), ParedExterior::kTipo);
    EXPECT_NE(texto(enT, "Construcción"), "Muro1");
    EXPECT_EQ(xVentanas(enT), std::vector<float>{1});
    EXPECT_EQ(xVentanas(enS), std::vector<float>{2});
    esperaLados(*S, {2, 3, 4});
    esperaLados(*T);
  }
}

TEST(EspacioDivide, ExtremosEnVertices) {
  {
    Corte casa("divide_vertice");
    Espacio* S = casa.espacio("S", kCuadrado);
    auto l = linea({{0.3, 0}, {10, 5}});
    ASSERT_TRUE(S->Divide(*l));
    EXPECT_EQ(vertices(*S), (Contorno{{0, 0}, {10, 5}, {10, 10}, {0, 10}}));
    EXPECT_EQ(vertices(*casa.nuevo()), (Contorno{{10, 5}, {0, 0}, {10, 0}}));
  }
  // From vertex 3 back to a point of the side that starts there: the vertex end is A
  // whichever end was drawn first.
  const Contorno trazo = {{0, 10}, {4, 6}, {0, 5}};
  for (const Contorno& t : {trazo, al_reves(trazo)}) {
    Corte casa("divide_vuelta");
    Espacio* S = casa.espacio("S", kCuadrado);
    auto l = linea(t);
    ASSERT_TRUE(S->Divide(*l));
    EXPECT_EQ(vertices(*S), (Contorno{{0, 10}, {4, 6}, {0, 5}, {0, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(vertices(*casa.nuevo()), (Contorno{{0, 5}, {4, 6}, {0, 10}}));
  }
}

// The new space: the floor's name with "_E" and the kind's counter, the floor's space
// height, and the constructor's type whatever the cut space's.
TEST(EspacioDivide, NombreYAlturaDelEspacioNuevo) {
  Corte casa("divide_nombre");
  Espacio* S = casa.espacio("S", kCuadrado);
  S->PonPropiedad("TipoEspacio", "No habitable");
  FabricaHijos::reiniciaContadores();
  FabricaHijos::siguienteContador(Espacio::kTipo);
  FabricaHijos::siguienteContador(Espacio::kTipo);
  auto l = linea({{4, 0}, {6, 10}});
  ASSERT_TRUE(S->Divide(*l));
  Espacio* T = casa.nuevo();
  EXPECT_EQ(T->DameNombre(), "P1_E03");
  EXPECT_EQ(T->poligono.rfind("P1_E03_Pol", 0), 0u);
  EXPECT_FLOAT_EQ(T->altura, 2.7f);
  EXPECT_EQ(T->tipoEspacio, "Acondicionado");
}

// A neighbour whose side holds a cut point gets it as a vertex: its later walls move up,
// the wall of that side ends at the point and a partition covers the rest, facing
// whichever part of the cut space lies there.
TEST(EspacioDivide, PuntoDeCorteEnElVecino) {
  Corte casa("divide_vecino");
  Espacio* S = casa.espacio("S", kCuadrado);
  paredes(*S);
  Espacio* U = casa.espacio("U", {{20, 0}, {20, 10}, {10, 10}, {10, 0}});
  paredes(*U);
  Muro* u3 = enLado(*U, 3);
  U->Contenedor::QuitaHijo(u3);
  delete u3;
  U->PonPropiedad("Contorno", 2);
  u3 = U->GeneraCerramientos("ParedInterior", ParedInterior::kTipo);
  u3->PonPropiedad("Vecino", "S");
  u3->PonPropiedad("Construcción", "Tabique");
  u3->CalculaGeometria();
  Muro* u4 = enLado(*U, 4);
  auto l = linea({{4, 0}, {10, 5}});

  ASSERT_TRUE(S->Divide(*l));
  Espacio* T = casa.nuevo();
  EXPECT_EQ(vertices(*U), (Contorno{{20, 0}, {20, 10}, {10, 10}, {10, 5}, {10, 0}}));
  EXPECT_EQ(texto(u4, "Origen"), "ESPCO-V5");
  EXPECT_EQ(texto(u3, "Origen"), "ESPCO-V3");
  EXPECT_EQ(texto(u3, "Vecino"), "S");
  Muro* resto = enLado(*U, 4);
  ASSERT_NE(resto, nullptr);
  EXPECT_EQ(resto->DameNombre().rfind("U_PI", 0), 0u);
  EXPECT_EQ(texto(resto, "Construcción"), "Tabique");
  EXPECT_EQ(texto(resto, "Vecino"), T->DameNombre());
  esperaLados(*U);
}

// Every refused line shows the message once and leaves the polygons and walls as they were.
TEST(EspacioDivide, LineasNoValidasNoCambianNada) {
  struct Caso {
    const char* que;
    Contorno puntos;
    int estado;
    bool desplazado;
  };
  const std::vector<Caso> casos = {
      {"extremo libre dentro", {{4, 0}, {5, 5}}, 0, false},
      {"primer extremo dentro", {{5, 5}, {6, 10}}, 1, false},
      {"punto junto a un vertice", {{4, 0}, {9.9, 9.85}, {6, 10}}, 1, false},
      {"se cruza", {{4, 0}, {4, 8}, {7, 5}, {1, 5}, {6, 10}}, 1, false},
      {"espacio desplazado", {{4, 0}, {6, 10}}, 1, true},
  };
  for (const Caso& c : casos) {
    Corte casa("divide_no_valida");
    Espacio* S = casa.espacio("S", kCuadrado);
    paredes(*S);
    if (c.desplazado) {
      S->PonPropiedad("X", "1");
      S->Dibuja3D();
    }
    const std::string antes = estado(*casa.planta);
    casa.entorno.grabador.limpia();
    auto l = linea(c.puntos, c.estado);
    EXPECT_FALSE(S->Divide(*l)) << c.que;
    EXPECT_EQ(estado(*casa.planta), antes) << c.que;
    ASSERT_EQ(casa.entorno.grabador.mensajes.size(), 1u) << c.que;
    EXPECT_EQ(casa.entorno.grabador.mensajes[0].texto, kNoValida) << c.que;
    EXPECT_EQ(casa.entorno.grabador.mensajes[0].titulo, "Error") << c.que;
  }
}

// Free elements stay with the cut space, each reported once.
TEST(EspacioDivide, ElementosLibresSeAvisan) {
  Corte casa("divide_libres");
  Espacio* S = casa.espacio("S", kCuadrado);
  paredes(*S);
  for (int k = 0; k < 2; ++k) {
    auto* m = dynamic_cast<Muro*>(S->BuscaPorNombre(S->CreaHijo("S_Libre", ParedExterior::kTipo)));
    m->PonPropiedad("Origen", "Ninguno");
  }
  casa.entorno.grabador.limpia();
  auto l = linea({{4, 0}, {6, 10}});
  ASSERT_TRUE(S->Divide(*l));
  int avisos = 0;
  for (const auto& m : casa.entorno.grabador.mensajes)
    avisos += m.texto.find("cerramientos especiales") != std::string::npos ? 1 : 0;
  EXPECT_EQ(avisos, 2);
  EXPECT_EQ(murosCon(*S, ParedExterior::kTipo, "Ninguno").size(), 2u);
}

TEST(EspacioDivide, EliminaMurosConSusVentanas) {
  Corte casa("divide_elimina");
  Espacio* S = casa.espacio("S", kCuadrado);
  paredes(*S);
  std::vector<int> codigos;
  for (int k = 1; k <= 3; ++k) {
    Muro* m = enLado(*S, k);
    codigos.push_back(m->identificador3D);
    codigos.push_back(ventana(m, 1)->identificador3D);
  }
  S->QuitaHijo(enLado(*S, 4));
  S->EliminaMuros();
  EXPECT_EQ(S->NumeroHijos(), 0);
  for (int c : codigos) EXPECT_GE(casa.escena.cuenta("Elimina", c), 1) << c;
}

// Under a floor above, the upper spaces' floors are cut again over the two parts, and the
// two parts get no roof of their own.
TEST(EspacioDivide, ForjadosDeLaPlantaSuperior) {
  Corte casa("divide_superior");
  auto* arriba = new PlantaDoble("P2");
  arriba->textos["Poligono"] = "PlantaP";
  arriba->textos["PlantaAnterior"] = "P1";
  arriba->reales["Z"] = 3.0f;
  casa.edificio.AnadeHijo(arriba);
  Espacio* S = casa.espacio("S", kCuadrado);
  paredes(*S);
  Entorno::poligono("AP", kCuadrado);
  auto* A = new Espacio("A");
  A->PonPropiedad("Poligono", "AP");
  A->PonPropiedad("Altura", "3");
  arriba->AnadeHijo(A);
  A->Dibuja3D();
  A->GeneraForjadosInferiores("P1");
  ASSERT_EQ(murosCon(*A, ParedInterior::kTipo, "SUELO").size(), 1u);

  auto l = linea({{4, 0}, {6, 10}});
  ASSERT_TRUE(S->Divide(*l));
  Espacio* T = dynamic_cast<Espacio*>(casa.planta->DameHijo(casa.planta->NumeroHijos() - 1));
  std::multiset<std::string> vecinos;
  for (Muro* m : muros(*A))
    if (m->DameTipo() == ParedInterior::kTipo) vecinos.insert(texto(m, "Vecino"));
  EXPECT_EQ(vecinos, (std::multiset<std::string>{"S", T->DameNombre()}));
  EXPECT_EQ(S->DameTecho(), nullptr);
  EXPECT_EQ(T->DameTecho(), nullptr);
}

// Joining two spaces of a floor: the merged outline, the walls that follow it, the
// refusals and the floor made again.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CasaMuros.h"
#include "model/Coordenadas.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
#include "model/Poligono.h"
#include "model/Ventana.h"

using namespace pruebasmuros;

namespace {

using Contorno = std::vector<std::pair<double, double>>;

Contorno cuadrado(double x0, double y0, double lado = 1.0) {
  return {{x0, y0}, {x0 + lado, y0}, {x0 + lado, y0 + lado}, {x0, y0 + lado}};
}

// A wall of the word on every side, made by the space's own factory.
void paredes(Espacio& e, const std::string& palabra = "ParedExterior", std::uint8_t tipo = 3) {
  for (int k = 0; k < e.DameNumeroPuntos(); ++k) {
    e.PonPropiedad("Contorno", k);
    if (Muro* m = e.GeneraCerramientos(palabra, tipo)) m->CalculaGeometria();
  }
}

Muro* enLado(Espacio& e, int lado) {
  for (Muro* m : muros(e))
    if (texto(m, "Origen") == "ESPCO-V" + std::to_string(lado)) return m;
  return nullptr;
}

Contorno vertices(Espacio& e) {
  Contorno r;
  auto* p = dynamic_cast<Poligono*>(bdPoligonos::DameInstancia()->BuscaPorNombre(e.poligono));
  for (int i = 0; p && i < p->DameNumeroVertices(); ++i) r.push_back({p->DameX(i), p->DameY(i)});
  return r;
}

// Every side wall stands on the side its origin names, and each side holds one.
void esperaParedesEnSusLados(Espacio& e) {
  const Coordenadas& c = e.DameCoordenadas();
  const int n = c.DameNumeroPuntos();
  std::vector<int> porLado(static_cast<size_t>(n + 1), 0);
  for (Muro* m : muros(e)) {
    const std::string o = texto(m, "Origen");
    if (o.rfind("ESPCO-V", 0) != 0) continue;
    const int k = std::stoi(o.substr(7));
    ASSERT_TRUE(k >= 1 && k <= n) << o;
    ++porLado[static_cast<size_t>(k)];
    float x0, y0, z0, x1, y1, z1;
    m->DameVertice(0, x0, y0, z0);
    m->DameVertice(1, x1, y1, z1);
    EXPECT_NEAR(x0, c.DameX(k - 1), 1e-4) << m->DameNombre() << " " << o;
    EXPECT_NEAR(y0, c.DameY(k - 1), 1e-4) << m->DameNombre() << " " << o;
    EXPECT_NEAR(x1, c.DameX(k % n), 1e-4) << m->DameNombre() << " " << o;
    EXPECT_NEAR(y1, c.DameY(k % n), 1e-4) << m->DameNombre() << " " << o;
  }
  for (int k = 1; k <= n; ++k) EXPECT_EQ(porLado[static_cast<size_t>(k)], 1) << "lado " << k;
}

// What a refused join must leave as it was: the polygons and every element of the floor.
std::string estado(PlantaDoble& planta) {
  std::ostringstream s;
  bdPoligonos::DameInstancia()->EscribeBDL(s);
  for (int i = 0; i < planta.NumeroHijos(); ++i) {
    auto* e = dynamic_cast<Espacio*>(planta.DameHijo(i));
    s << e->DameNombre() << ' ' << e->poligono << '\n';
    for (Muro* m : muros(*e)) {
      s << "  " << m->DameNombre() << ' ' << texto(m, "Origen") << ' ' << texto(m, "Vecino") << ' '
        << m->NumeroHijos();
      for (int v = 0; v < m->DameNumeroVertices(); ++v) {
        float x, y, z;
        m->DameVertice(v, x, y, z);
        s << " (" << x << ',' << y << ',' << z << ')';
      }
      s << '\n';
    }
  }
  return s.str();
}

struct Union : Casa {
  explicit Union(const std::string& nombre) : Casa(nombre, {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}) {
    Ventana::Registra();
  }
};

}  // namespace

TEST(EspacioUne, DosCuadradosJuntanSusContornosYSusParedes) {
  Union casa("une_cuadrados");
  Espacio* B = casa.espacio("B", cuadrado(0, 0));
  Espacio* U = casa.espacio("U", cuadrado(1, 0));
  paredes(*B);
  paredes(*U);
  // A window on U's far side, and a third space whose partition faces U.
  Muro* lejana = enLado(*U, 2);
  lejana->CreaHijo("V", Ventana::kTipo);
  Espacio* C = casa.espacio("C", cuadrado(1, 1));
  C->PonPropiedad("Contorno", 0);
  Muro* particion = C->GeneraCerramientos("ParedInterior", 5);
  particion->PonPropiedad("Vecino", "U");
  // Which wall was where before the join, by name.
  const std::string bLado1 = enLado(*B, 1)->DameNombre(), bLado3 = enLado(*B, 3)->DameNombre(),
                    bLado4 = enLado(*B, 4)->DameNombre(), uLado2 = lejana->DameNombre();

  ASSERT_TRUE(B->Une(U));

  EXPECT_EQ(vertices(*B), (Contorno{{1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}}));
  ASSERT_EQ(casa.planta->NumeroHijos(), 2);  // U is gone
  EXPECT_EQ(casa.planta->BuscaPorNombre("U"), nullptr);
  EXPECT_FALSE(Entorno::hayPoligono("UP"));
  EXPECT_EQ(texto(B->BuscaPorNombre(bLado1), "Origen"), "ESPCO-V3");
  EXPECT_EQ(texto(B->BuscaPorNombre(bLado3), "Origen"), "ESPCO-V1");
  EXPECT_EQ(texto(B->BuscaPorNombre(bLado4), "Origen"), "ESPCO-V2");
  Muro* movida = dynamic_cast<Muro*>(B->BuscaPorNombre(uLado2));
  ASSERT_NE(movida, nullptr);
  EXPECT_EQ(movida->DamePadre(), B);
  EXPECT_EQ(texto(movida, "Origen"), "ESPCO-V5");
  EXPECT_EQ(movida->NumeroHijos(), 1);  // the window came with it
  esperaParedesEnSusLados(*B);
  EXPECT_EQ(texto(particion, "Vecino"), "B");
  for (Muro* m : muros(*B)) EXPECT_NE(texto(m, "Vecino"), "B") << m->DameNombre();
  // On the ground with no floor below: one ground floor and an exterior roof.
  EXPECT_EQ(murosCon(*B, ParedContactoTerreno::kTipo, "SUELO").size(), 1u);
  EXPECT_EQ(murosCon(*B, ParedExterior::kTipo, "TECHO").size(), 1u);
}

// Ground-contact, Trombe and interior walls all follow their side; the partition between
// the two spaces goes from whichever space holds it.
TEST(EspacioUne, CadaClaseDeParedSigueASuLado) {
  Union casa("une_clases");
  Espacio* B = casa.espacio("B", cuadrado(0, 0));
  Espacio* U = casa.espacio("U", cuadrado(1, 0));
  paredes(*B, "ContactoTerreno", ParedContactoTerreno::kTipo);
  for (int k : {0, 1, 2}) {
    U->PonPropiedad("Contorno", k);
    const char* palabra = k == 0 ? "ParedTrombe" : k == 1 ? "ContactoTerreno" : "ParedInterior";
    const std::uint8_t tipo = k == 0 ? ParedTrombe::kTipo : k == 1 ? ParedContactoTerreno::kTipo : 5;
    U->GeneraCerramientos(palabra, tipo)->CalculaGeometria();
  }
  U->PonPropiedad("Contorno", 3);
  Muro* entre = U->GeneraCerramientos("ParedInterior", 5);
  entre->PonPropiedad("Vecino", "B");
  entre->CalculaGeometria();

  ASSERT_TRUE(B->Une(U));
  esperaParedesEnSusLados(*B);
  EXPECT_EQ(enLado(*B, 4)->DameTipo(), ParedTrombe::kTipo);
  EXPECT_EQ(enLado(*B, 5)->DameTipo(), ParedContactoTerreno::kTipo);
  EXPECT_EQ(enLado(*B, 6)->DameTipo(), ParedInterior::kTipo);
}

// Each refusal asks for the virtual join and leaves every polygon and element as it was;
// No answers true, Yes false.
TEST(EspacioUne, RechazosNoCambianNada) {
  const std::string kNoSe = "No se pueden unir los espacios. ¿Desea unirlos de virtualmente?";
  struct Caso {
    const char* que;
    Contorno b, u;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {"un solo vertice", cuadrado(0, 0), cuadrado(1, 1), kNoSe},
      {"a 0,6 m", cuadrado(0, 0), cuadrado(1.6, 0), kNoSe},
      {"sentidos opuestos", cuadrado(0, 0), {{1, 0}, {1, 1}, {2, 1}, {2, 0}}, kNoSe},
      {"vertices salteados", {{0, 0}, {1, 0}, {4, 4}, {1, 1}, {0, 1}}, cuadrado(1, 0), kNoSe},
      {"todos los del que se une", cuadrado(0, 0, 2), {{0, 0}, {2, 0}, {2, 2}},
       "Todos los vértices del espacio a unir son comunes. No se pueden unir los espacios. ¿"
       "Desea unirlos de virtualmente?"},
      {"todos los de la base", {{0, 0}, {2, 0}, {2, 2}}, cuadrado(0, 0, 2),
       "Todos los vértices del espacio Base son comunes. No se pueden unir los espacios. ¿"
       "Desea unirlos de virtualmente?"},
  };
  for (const Caso& c : casos) {
    for (auto respuesta : {mensajes::Respuesta::No, mensajes::Respuesta::Si}) {
      Union casa(std::string("une_rechazo"));
      Espacio* B = casa.espacio("B", c.b);
      Espacio* U = casa.espacio("U", c.u);
      paredes(*B);
      paredes(*U);
      const std::string antes = estado(*casa.planta);
      casa.entorno.grabador.limpia();
      casa.entorno.grabador.respuestas.push_back(respuesta);
      EXPECT_EQ(B->Une(U), respuesta == mensajes::Respuesta::No) << c.que;
      ASSERT_EQ(casa.entorno.grabador.mensajes.size(), 1u) << c.que;
      EXPECT_EQ(casa.entorno.grabador.mensajes[0].texto, c.mensaje) << c.que;
      EXPECT_EQ(casa.entorno.grabador.mensajes[0].titulo, "Información");
      EXPECT_EQ(casa.entorno.grabador.mensajes[0].botones, mensajes::Botones::SiNo);
      EXPECT_EQ(estado(*casa.planta), antes) << c.que;
    }
  }
}

// A space placed by its own X, Y or azimuth has an outline that is not its polygon: the
// merge would mix two frames.
TEST(EspacioUne, EspacioColocadoPorSuCuentaSeRechaza) {
  Union casa("une_colocado");
  Espacio* B = casa.espacio("B", cuadrado(0, 0));
  Espacio* U = casa.espacio("U", cuadrado(0, 0));
  U->PonPropiedad("X", "1");
  U->Dibuja3D();
  const std::string antes = estado(*casa.planta);
  casa.entorno.grabador.limpia();
  casa.entorno.grabador.respuestas.push_back(mensajes::Respuesta::No);
  EXPECT_TRUE(B->Une(U));
  EXPECT_EQ(estado(*casa.planta), antes);
  EXPECT_EQ(casa.entorno.grabador.mensajes.size(), 1u);
}

// The floor made again: an adiabatic interior floor over a repeated floor, a ground floor
// on the ground, none for a multiplied space.
TEST(EspacioUne, SueloDespuesDeUnir) {
  {
    Union casa("une_suelo_repetida");
    auto* abajo = new PlantaDoble("P0");
    abajo->textos["Poligono"] = "PlantaP";
    abajo->enteros["Multiplicador"] = 2;
    abajo->reales["Z"] = -3.0f;
    casa.edificio.AnadeHijo(abajo);
    casa.planta->textos["PlantaAnterior"] = "P0";
    Espacio* B = casa.espacio("B", cuadrado(0, 0));
    Espacio* U = casa.espacio("U", cuadrado(1, 0));
    ASSERT_TRUE(B->Une(U));
    const auto suelos = murosCon(*B, ParedInterior::kTipo, "SUELO");
    ASSERT_EQ(suelos.size(), 1u);
    EXPECT_EQ(texto(suelos[0], "TipoParamento"), "ADIABATICO");
    EXPECT_EQ(suelos[0]->inclinacion, 0.0f);
    EXPECT_EQ(suelos[0]->colorInclinacion, estadovalor::kPorDefecto);
  }
  {
    Union casa("une_suelo_multiplicado");
    Espacio* B = casa.espacio("B", cuadrado(0, 0));
    Espacio* U = casa.espacio("U", cuadrado(1, 0));
    B->PonPropiedad("Multiplicado", 1);
    ASSERT_TRUE(B->Une(U));
    EXPECT_EQ(B->DameSuelo(), nullptr);
  }
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntornoVentana.h"

using namespace pruebasventana;

namespace {

// The wall (0,0,0) (4,0,0) (4,0,3) (0,0,3) in the space "S1" of the floor "P1", holding
// the window "V1" at X 1, Y 0.8, 1.2 wide and 1.0 high.
struct Fachada {
  EntornoVentana e;
  EscenaGrabadora escena;
  ParedExterior* muro;
  Ventana* v;
  explicit Fachada(const std::string& nombre, const std::vector<P3>& vertices = {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}})
      : e(nombre) {
    muro = e.muro("M1", vertices);
    v = EntornoVentana::ventana(*muro, "V1");
    for (const auto& [clave, valor] : {std::pair{"X", "1"}, {"Y", "0.8"}, {"Anchura", "1.2"}, {"Altura", "1.0"}})
      v->PonPropiedad(clave, valor);
  }
  void ponVoladizo(const char* angulo) {
    for (const auto& [clave, valor] :
         {std::pair{"longOA", "0.1"}, {"longOB", "0.2"}, {"longOW", "1.4"}, {"longOD", "0.5"}, {"Angulo", angulo}})
      v->PonPropiedad(clave, valor);
  }
};

const std::vector<P3> kRectangulo = {{1, 0, 0.8f}, {2.2f, 0, 0.8f}, {2.2f, 0, 1.8f}, {1, 0, 1.8f}};

}  // namespace

TEST(VentanaGeometria, RectangleInTheWallPlane) {
  Fachada f("rectangulo");
  f.v->CalculaGeometria();
  esperaPuntos(*f.v->coordenadas, kRectangulo, "window");
  // The setback does not move the rectangle.
  f.v->PonPropiedad("Retranqueo", "0.3");
  f.v->CalculaGeometria();
  esperaPuntos(*f.v->coordenadas, kRectangulo, "window with setback");
}

TEST(VentanaGeometria, OverhangFollowsItsAngle) {
  struct Caso {
    const char* angulo;
    P3 segunda, tercera;
  };
  for (const Caso& c : {Caso{"90", {0.9f, -0.5f, 2.0f}, {2.3f, -0.5f, 2.0f}},
                        Caso{"0", {0.9f, 0, 1.5f}, {2.3f, 0, 1.5f}},
                        Caso{"45", {0.9f, -0.3536f, 1.6464f}, {2.3f, -0.3536f, 1.6464f}}}) {
    Fachada f(std::string("voladizo") + c.angulo);
    f.ponVoladizo(c.angulo);
    f.v->CalculaGeometria();
    esperaPuntos(*f.v->coordenadasToldo, {{0.9f, 0, 2.0f}, c.segunda, c.tercera, {2.3f, 0, 2.0f}},
                 std::string("overhang at ") + c.angulo);
  }
}

TEST(VentanaGeometria, FinsRunOutAndDown) {
  Fachada f("aletas");
  for (const auto& [clave, valor] : {std::pair{"longRA", "0.1"}, {"longRB", "0"}, {"longRH", "1.0"}, {"longRD", "0.3"},
                                     {"longLA", "0.1"}, {"longLB", "0"}, {"longLH", "1.0"}, {"longLD", "0.3"}})
    f.v->PonPropiedad(clave, valor);
  f.v->CalculaGeometria();
  esperaPuntos(*f.v->coordenadasRFin, {{2.3f, 0, 1.8f}, {2.3f, -0.3f, 1.8f}, {2.3f, -0.3f, 0.8f}, {2.3f, 0, 0.8f}},
               "right fin");
  esperaPuntos(*f.v->coordenadasLFin, {{0.9f, 0, 1.8f}, {0.9f, 0, 0.8f}, {0.9f, -0.3f, 0.8f}, {0.9f, -0.3f, 1.8f}},
               "left fin");
  // No overhang was asked for: its list was never filled.
  EXPECT_EQ(f.v->coordenadasToldo->DameNumeroPuntos(), 0);
}

TEST(VentanaGeometria, WallWithCollinearStartUsesItsLastVertex) {
  // The first three vertices lie on the base; the last one rises from the start.
  Fachada f("colineal", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}});
  f.v->CalculaGeometria();
  esperaPuntos(*f.v->coordenadas, kRectangulo, "window");
  EXPECT_EQ(f.escena.cuenta("Anade", f.v->DameIdentificador3D()), 1);

  // With fewer than five vertices such a wall places nothing and draws nothing.
  Fachada g("colineal-corto", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 0, 3}});
  g.v->CalculaGeometria();
  EXPECT_EQ(g.v->coordenadas->DameNumeroPuntos(), 4);
  EXPECT_TRUE(g.escena.llamadas.empty());
  EXPECT_TRUE(g.v->crear);
}

TEST(VentanaGeometria, SceneAddsOnceThenUpdatesAndRemovesDevices) {
  Fachada f("escena");
  f.ponVoladizo("90");
  f.v->CalculaGeometria();
  ASSERT_EQ(f.escena.llamadas.size(), 2u);
  const auto& ventana = f.escena.llamadas[0];
  EXPECT_EQ(ventana.operacion, "Anade");
  EXPECT_EQ(ventana.codigo, f.v->DameIdentificador3D());
  EXPECT_EQ(ventana.tipo, 4);
  EXPECT_EQ(ventana.planta, "P1");
  EXPECT_EQ(ventana.espacio, "S1");
  EXPECT_EQ(ventana.elemento, "V1");
  EXPECT_EQ(ventana.texto, "M1");
  EXPECT_EQ(ventana.propietario, f.v);
  const auto& toldo = f.escena.llamadas[1];
  EXPECT_EQ(toldo.codigo, f.v->codigoToldo);
  EXPECT_EQ(toldo.tipo, Ventana::kTipoProteccion);
  EXPECT_EQ(toldo.elemento, "OVERHANG");
  EXPECT_EQ(toldo.texto, "M1");

  f.v->CalculaGeometria();
  EXPECT_EQ(f.escena.cuenta("Actualiza", f.v->DameIdentificador3D()), 1);
  EXPECT_EQ(f.escena.cuenta("Actualiza", f.v->codigoToldo), 1);

  // Width 0: the overhang leaves the scene once, keeps its corners, and comes back.
  f.v->PonPropiedad("longOW", "0");
  f.v->CalculaGeometria();
  f.v->CalculaGeometria();
  EXPECT_EQ(f.escena.cuenta("Elimina", f.v->codigoToldo), 1);
  EXPECT_TRUE(f.v->crearToldo);
  EXPECT_EQ(f.v->coordenadasToldo->DameNumeroPuntos(), 4);
  f.v->PonPropiedad("longOW", "1.4");
  f.v->CalculaGeometria();
  EXPECT_FALSE(f.v->crearToldo);
  // The fins were never there and are never removed.
  EXPECT_EQ(f.escena.cuenta("Elimina", f.v->codigoRFin) + f.escena.cuenta("Elimina", f.v->codigoLFin), 0);

  // Borra3D takes out all four, whatever the flags say, and leaves the flags.
  f.escena.llamadas.clear();
  f.v->Borra3D();
  for (int codigo : {f.v->DameIdentificador3D(), f.v->codigoToldo, f.v->codigoRFin, f.v->codigoLFin})
    EXPECT_EQ(f.escena.cuenta("Elimina", codigo), 1);
  EXPECT_FALSE(f.v->crear);
  EXPECT_TRUE(f.v->crearRFin);
}

TEST(VentanaGeometria, HorizontalWindowWithOverhangStopsBeforeTheScene) {
  Fachada f("horizontal", {{0, 0, 3}, {4, 0, 3}, {4, 4, 3}, {0, 4, 3}});
  f.ponVoladizo("90");
  f.v->CalculaGeometria();
  esperaPuntos(*f.v->coordenadas, {{1, 0.8f, 3}, {2.2f, 0.8f, 3}, {2.2f, 1.8f, 3}, {1, 1.8f, 3}}, "skylight");
  EXPECT_TRUE(f.escena.llamadas.empty());
  // Without an overhang the same window is drawn.
  f.v->PonPropiedad("longOW", "0");
  f.v->CalculaGeometria();
  EXPECT_EQ(f.escena.cuenta("Anade", f.v->DameIdentificador3D()), 1);
}

TEST(VentanaGeometria, WallGeometryPlacesItsWindows) {
  Fachada f("desde-muro");
  // A window of no size has no axes for its devices: they stay finite.
  Ventana* vacia = EntornoVentana::ventana(*f.muro, "V2");
  vacia->PonPropiedad("longRD", "0.3");
  vacia->PonPropiedad("longRH", "1");
  f.muro->CalculaGeometriaConHuecos();
  esperaPuntos(*f.v->coordenadas, kRectangulo, "window placed by its wall");
  float x, y, z;
  vacia->coordenadasRFin->DamePunto(1, x, y, z);
  EXPECT_TRUE(x == x && y == y && z == z);
}

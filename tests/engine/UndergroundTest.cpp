#include "engine/Underground.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Directorios.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ValoresPorDefecto.h"
#include "TerminaMotor.h"

using namespace motor;

namespace {

std::string bloque(const std::string& tipo, const std::string& nombre, const std::string& claves) {
  return "\"" + nombre + "\" = " + tipo + "\r\n" + claves + "   ..\r\n";
}

const std::string kDescripcion =
    bloque("MATERIAL", "HORMIGON",
           "   TYPE = PROPERTIES\r\n   THICKNESS = 0.2\r\n   CONDUCTIVITY = 1.0\r\n   DENSITY = 2000\r\n"
           "   SPECIFIC-HEAT = 1000\r\n   VAPOUR-DIFFUSIVITY-FACTOR = 1000000\r\n") +
    bloque("MATERIAL", "SINDENSIDAD",
           "   TYPE = PROPERTIES\r\n   THICKNESS = 0.05\r\n   CONDUCTIVITY = 0.04\r\n") +
    bloque("MATERIAL", "AISLANTE",
           "   TYPE = PROPERTIES\r\n   THICKNESS = 0.06\r\n   CONDUCTIVITY = 0.035\r\n   DENSITY = 30\r\n"
           "   SPECIFIC-HEAT = 1000\r\n") +
    bloque("LAYERS", "CAPAS-LOSA", "   MATERIAL = ( \"HORMIGON\" )\r\n") +
    bloque("LAYERS", "CAPAS-AISLADA", "   MATERIAL = ( \"AISLANTE\", \"HORMIGON\" )\r\n") +
    bloque("LAYERS", "CAPAS-AISLADA-INV", "   MATERIAL = ( \"HORMIGON\", \"AISLANTE\" )\r\n") +
    bloque("LAYERS", "CAPAS-DOS", "   MATERIAL = ( \"HORMIGON\", \"HORMIGON\" )\r\n") +
    bloque("LAYERS", "CAPAS-SD", "   MATERIAL = ( \"SINDENSIDAD\", \"HORMIGON\" )\r\n") +
    bloque("CONSTRUCTION", "C-LOSA", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-LOSA\"\r\n") +
    bloque("CONSTRUCTION", "C-AISLADA", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-AISLADA\"\r\n") +
    bloque("CONSTRUCTION", "C-AISLADA-INV", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-AISLADA-INV\"\r\n") +
    bloque("CONSTRUCTION", "C-DOS", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-DOS\"\r\n") +
    bloque("CONSTRUCTION", "C-SD", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-SD\"\r\n") +
    bloque("CONSTRUCTION", "C-U05", "   TYPE = U-VALUE\r\n   U-VALUE = 0.5\r\n") +
    bloque("CONSTRUCTION", "C-SINTIPO", "   U-VALUE = 0.5\r\n") +
    bloque("UNDERGROUND-WALL", "SOLERA",
           "   CONSTRUCTION = \"C-LOSA\"\r\n   LOCATION = BOTTOM\r\n   Z-GROUND = 0\r\n") +
    bloque("UNDERGROUND-WALL", "SOLERA-AISLADA",
           "   CONSTRUCTION = \"C-AISLADA\"\r\n   LOCATION = BOTTOM\r\n   Z-GROUND = 0\r\n") +
    bloque("UNDERGROUND-WALL", "SOLERA-AISLADA-INV",
           "   CONSTRUCTION = \"C-AISLADA-INV\"\r\n   LOCATION = BOTTOM\r\n   Z-GROUND = 0\r\n") +
    bloque("UNDERGROUND-WALL", "SOLERA-DOS",
           "   CONSTRUCTION = \"C-DOS\"\r\n   LOCATION = BOTTOM\r\n   Z-GROUND = 0\r\n") +
    bloque("UNDERGROUND-WALL", "SOLERA-U", "   CONSTRUCTION = \"C-U05\"\r\n   LOCATION = BOTTOM\r\n") +
    bloque("UNDERGROUND-WALL", "SOLERA-SD", "   CONSTRUCTION = \"C-SD\"\r\n   LOCATION = BOTTOM\r\n") +
    bloque("UNDERGROUND-WALL", "CON-U",
           "   CONSTRUCTION = \"C-LOSA\"\r\n   LOCATION = BOTTOM\r\n   U-VALUE = 35\r\n") +
    bloque("UNDERGROUND-WALL", "SOTANO",
           "   CONSTRUCTION = \"C-LOSA\"\r\n   TILT = 90\r\n   Z-GROUND = 3.0\r\n   HEIGHT = 2.5\r\n"
           "   EDGE-INSU-TRANSM = 0.3\r\n") +
    bloque("UNDERGROUND-WALL", "MURO-SUPERFICIE",
           "   CONSTRUCTION = \"C-LOSA\"\r\n   TILT = 90\r\n   Z-GROUND = 0\r\n") +
    bloque("UNDERGROUND-WALL", "ENTERRADO",
           "   CONSTRUCTION = \"C-LOSA\"\r\n   LOCATION = TOP\r\n   Z-GROUND = -4\r\n") +
    bloque("UNDERGROUND-WALL", "SOMERO",
           "   CONSTRUCTION = \"C-LOSA\"\r\n   LOCATION = TOP\r\n   Z-GROUND = 0.5\r\n") +
    bloque("UNDERGROUND-WALL", "MURO-ALTO",
           "   CONSTRUCTION = \"C-LOSA\"\r\n   TILT = 90\r\n   Z-GROUND = 0.5\r\n   HEIGHT = 4\r\n") +
    bloque("UNDERGROUND-WALL", "SIN-TILT", "   CONSTRUCTION = \"C-LOSA\"\r\n") +
    bloque("UNDERGROUND-WALL", "SIN-CONS", "   CONSTRUCTION = \"C-NOHAY\"\r\n   LOCATION = BOTTOM\r\n") +
    bloque("UNDERGROUND-WALL", "SIN-TIPO", "   CONSTRUCTION = \"C-SINTIPO\"\r\n   LOCATION = BOTTOM\r\n") +
    bloque("UNDERGROUND-WALL", "G-SIDE", "   LOCATION = SIDE\r\n") +
    bloque("UNDERGROUND-WALL", "G-T0", "   TILT = 0\r\n") +
    bloque("UNDERGROUND-WALL", "G-T45", "   TILT = 45\r\n") +
    bloque("UNDERGROUND-WALL", "G-T135", "   TILT = 135\r\n") +
    bloque("UNDERGROUND-WALL", "G-T180", "   TILT = 180\r\n") +
    bloque("UNDERGROUND-WALL", "G-T270", "   TILT = 270\r\n") +
    bloque("UNDERGROUND-WALL", "G-T300", "   TILT = 300\r\n");

constexpr int kHoras = 48;

struct Terreno : ::testing::Test {
  std::filesystem::path dir = std::filesystem::path(SUITE_TEST_WORK) / "terreno";
  std::unique_ptr<LeerBDL> bdl;
  std::unique_ptr<Global2> global;
  std::unique_ptr<ValoresPorDefecto> defectos;

  void SetUp() override {
    std::filesystem::create_directories(dir);
    LiberaDirectorios();
    PonDirectorioPrograma(dir.string() + "/");
    global = std::make_unique<Global2>();
    global->numHoras = kHoras;
    global->numEspacios = 1;
    Global2::PonInstancia(global.get());
    defectos = std::make_unique<ValoresPorDefecto>("");
    ValoresPorDefecto::PonInstancia(defectos.get());
    entorno::reinicia();
    abre("");
  }
  void TearDown() override {
    entorno::reinicia();
    ValoresPorDefecto::PonInstancia(nullptr);
    Global2::PonInstancia(nullptr);
    LeerBDL::PonPrincipal(nullptr);
    LiberaDirectorios();
    PonDirectorioPrograma("");
  }
  // The description, headed by the building's perimeter insulation when given.
  void abre(const std::string& aislamiento) {
    const std::string ruta = (dir / "terreno.inp").string();
    std::string texto = kDescripcion;
    if (!aislamiento.empty())
      texto = bloque("BUILD-PARAMETERS", "Edificio", aislamiento) + texto;
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << texto;
    bdl = std::make_unique<LeerBDL>(ruta);
    LeerBDL::PonPrincipal(bdl.get());
  }
  // Outside surface 0 on the first face, space 0 on the second: 100 m², perimeter 40 m,
  // a space 3 m high with its floor at -2.5 m.
  std::unique_ptr<Underground> crea(const std::string& nombre) {
    Underground::RegistroTerreno r;
    r.nombre = "\"" + nombre + "\"";
    r.areas = {100.0f, 40.0f};
    r.codigos = {0, -1};
    r.alturaEspacio = 3.0f;
    r.nivelEspacio = -2.5f;
    return std::make_unique<Underground>(r);
  }
};

float resistenciaCapa(const Underground& u, int j) {
  return u.conductividad[j] > 0.0f ? u.espesor[j] / u.conductividad[j] : u.resistencia[j];
}

}  // namespace

TEST_F(Terreno, GroundLayerGoesFirstAndKeepsTheMaterialsAsRead) {
  auto u = crea("SOLERA-DOS");
  EXPECT_EQ(u->clase, "underground_wall");
  EXPECT_EQ(u->esSuelo, 1);
  ASSERT_EQ(u->numeroCapas, 3);
  EXPECT_FLOAT_EQ(u->espesor[0], 1.0f);
  EXPECT_FLOAT_EQ(u->conductividad[0], 2.0f);
  EXPECT_FLOAT_EQ(u->densidad[0], 2000.0f);
  EXPECT_FLOAT_EQ(u->calorEspecifico[0], 1000.0f);
  EXPECT_FLOAT_EQ(u->espesor[1], 0.2f);
  EXPECT_FLOAT_EQ(u->espesor[2], 0.2f);
  EXPECT_FLOAT_EQ(u->pasoTiempo, 3600.0f);
  // Uc runs through every layer, ground included, without films.
  EXPECT_NEAR(u->Uc, 1.0f / (0.5f + 0.2f + 0.2f), 1e-5);
  // Vapour resistance: factor times thickness, with no upper bound.
  EXPECT_FLOAT_EQ(u->resistenciaVapor[0], 1.0f);
  EXPECT_FLOAT_EQ(u->resistenciaVapor[2], 200000.0f);
  // A material without heat capacity keeps its properties: no pure resistance.
  auto sd = crea("SOLERA-SD");
  EXPECT_FLOAT_EQ(sd->espesor[1], 0.05f);
  EXPECT_FLOAT_EQ(sd->conductividad[1], 0.04f);
  EXPECT_FLOAT_EQ(sd->resistencia[1], 0.0f);
  EXPECT_GT(sd->numeroTerminos, 1);
  for (float y : sd->Y) EXPECT_TRUE(std::isfinite(y));

  auto v = crea("SOLERA-U");
  ASSERT_EQ(v->numeroCapas, 2);
  EXPECT_FLOAT_EQ(v->resistencia[1], 2.0f);
  EXPECT_FLOAT_EQ(v->resistenciaAislamiento, 2.0f);
  EXPECT_FLOAT_EQ(v->anchoAislamiento, 1.5f);
}

TEST_F(Terreno, PerimeterInsulationIsTheSlabsEdgeInsulation) {
  // ISO 13370's horizontal edge insulation: psi = -lambda / pi (ln(D / dt + 1) -
  // ln(D / (dt + d') + 1)), d' = Ra lambda, with dt = lambda (Rse + 0.4 + Rsi) = 1.1409 m
  // for the two concrete layers; U0 A = 63.92 W/K (B' = 5 m).
  struct Caso {
    const char* parametros;
    float D, Ra;  // as kept for the queries
    double H;     // W/K, P = 40 m
  };
  const Caso casos[] = {
      {"   D-AISLAMIENTO-PERIMETRAL = 0.75\r\n   RA-AISLAMIENTO-PERIMETRAL = 2.0\r\n", 0.75f, 2.0f, 63.919 - 0.23494 * 40},
      {"   D-AISLAMIENTO-PERIMETRAL = 2.0\r\n   RA-AISLAMIENTO-PERIMETRAL = 1.5\r\n", 2.0f, 1.5f, 63.919 - 0.39382 * 40},
      {"", 1.5f, 0.2f, 63.919},
      {"   D-AISLAMIENTO-PERIMETRAL = 0.75\r\n", 1.5f, 0.2f, 63.919},
  };
  for (const Caso& c : casos) {
    abre(c.parametros);
    auto u = crea("SOLERA-DOS");
    // The insulation runs along the edge only: every layer keeps its own resistance.
    EXPECT_NEAR(resistenciaCapa(*u, 1), 0.2f, 1e-6) << c.parametros;
    EXPECT_NEAR(resistenciaCapa(*u, 2), 0.2f, 1e-6) << c.parametros;
    EXPECT_NEAR(resistenciaCapa(*u, 0), 0.5f, 1e-6) << c.parametros;
    EXPECT_FLOAT_EQ(u->anchoAislamiento, c.D) << c.parametros;
    EXPECT_NEAR(u->resistenciaAislamiento, c.Ra, 1e-6) << c.parametros;
    u->AnadePerimetro(40.0f);
    u->PreparaTerreno();
    EXPECT_NEAR(u->conductanciaTerreno, c.H, 0.01) << c.parametros;
  }
}

TEST_F(Terreno, KindFromLocationOrFoldedTilt) {
  auto u = crea("SOLERA");
  struct Caso {
    const char* nombre;
    int muro, techo, suelo;
  };
  const Caso casos[] = {{"SOLERA", 0, 0, 1},  {"ENTERRADO", 0, 1, 0}, {"G-SIDE", 1, 0, 0},
                        {"G-T0", 0, 1, 0},    {"G-T45", 1, 0, 0},     {"G-T135", 1, 0, 0},
                        {"G-T180", 0, 0, 1},  {"G-T270", 1, 0, 0},    {"G-T300", 1, 0, 0},
                        {"SOTANO", 1, 0, 0}};
  for (const Caso& c : casos) {
    LeerBDL b(*bdl, "UNDERGROUND-WALL", std::string("\"") + c.nombre + "\"");
    u->LeeGeometria(b);
    EXPECT_EQ(u->esMuro, c.muro) << c.nombre;
    EXPECT_EQ(u->esTecho, c.techo) << c.nombre;
    EXPECT_EQ(u->esSuelo, c.suelo) << c.nombre;
  }
}

TEST_F(Terreno, DepthHeightAndMissingTilt) {
  const std::string informe = (dir / "informe.txt").string();
  global->informe.Abre(informe);
  auto s = crea("SOTANO");
  EXPECT_FLOAT_EQ(s->profundidad, -3.0f);  // Z-GROUND 3.0 is a depth
  EXPECT_FLOAT_EQ(s->altura, 2.5f);
  auto t = crea("SIN-TILT");
  EXPECT_EQ(t->esMuro, 1);
  EXPECT_FLOAT_EQ(t->profundidad, -2.5f);  // minus the space's floor level
  EXPECT_FLOAT_EQ(t->altura, 3.0f);        // the space's height
  EXPECT_FLOAT_EQ(crea("ENTERRADO")->profundidad, -4.0f);
  global->informe.Confirma();
  std::ifstream f(informe, std::ios::binary);
  const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(texto, texto1252::desdeUtf8("El cerramiento en contacto con el terreno \"SIN-TILT\" está mal "
                                        "definido\r\nfalta TILT. Se tomará por defecto  90"));
}

TEST_F(Terreno, MissingBlocksStopTheRun) {
  EXPECT_TERMINA(crea("NOHAY"), 3, "No se encuentra: \"NOHAY\"");
  EXPECT_TERMINA(crea("SIN-CONS"), 3, "No se encuentra: \"C-NOHAY\"");
  EXPECT_TERMINA(crea("SIN-TIPO"), 3, "CONSTRUCTION mal definido: \"SIN-TIPO\"");
}

TEST_F(Terreno, GroundConductanceOfEachKind) {
  const double lambda = 2.0, rse = 1.0 / 24.63, rsi = 1.0 / 7.7, pi = 3.141592;
  // A slab on the ground: dt = w + lambda (Rse + Rf + Rsi), Rf the construction's 0.2 m of
  // concrete (not the engine's ground layer), w the walls' thickness along the perimeter:
  // 25 m of 0.3 m and 15 m of 0.1 m, 0.225 m.
  auto s = crea("SOLERA");
  s->AnadePerimetro(25.0f, 0.3f);
  s->AnadePerimetro(15.0f, 0.1f);
  s->PreparaTerreno();
  const double dt = 0.225 + lambda * (rse + 0.2 + rsi);
  EXPECT_NEAR(s->espesorEquivalente, 0.96594, 1e-4);
  EXPECT_NEAR(s->espesorEquivalente, dt, 1e-5);
  EXPECT_FLOAT_EQ(s->dimensionCaracteristica, 5.0f);
  EXPECT_NEAR(s->conductanciaTerreno, 68.33, 0.01);
  EXPECT_NEAR(s->conductanciaTerreno, 100.0 * 2 * lambda / (pi * 5 + dt) * std::log(pi * 5 / dt + 1), 1e-3);
  // The same layers in the other order give the same conductance.
  auto a = crea("SOLERA-AISLADA"), b = crea("SOLERA-AISLADA-INV");
  for (auto* e : {a.get(), b.get()}) {
    e->AnadePerimetro(40.0f);
    e->PreparaTerreno();
  }
  EXPECT_NEAR(a->resistenciaCapas, 0.2 + 0.06 / 0.035, 1e-5);
  EXPECT_FLOAT_EQ(a->conductanciaTerreno, b->conductanciaTerreno);

  // No perimeter: no conductance; U-VALUE in the block is H itself.
  auto sinP = crea("SOLERA");
  sinP->PreparaTerreno();
  EXPECT_FLOAT_EQ(sinP->conductanciaTerreno, 0.0f);
  auto conU = crea("CON-U");
  conU->PreparaTerreno();
  EXPECT_FLOAT_EQ(conU->conductanciaTerreno, 35.0f);

  // A basement wall 2.5 m high reaching 3 m down (and the edge transmittance on P).
  auto w = crea("SOTANO");
  w->AnadePerimetro(10.0f);
  w->PreparaTerreno();
  const double dtw = lambda * (rse + 0.2 + rsi);
  auto F = [&](double x) { return std::log(x / dtw + 1) * (0.5 * dtw / (dtw + x) + 1); };
  const double uw = 2 * lambda / (pi * 2.5) * (F(3.0) - F(0.5));
  EXPECT_NEAR(w->conductanciaTerreno, uw * 100 + 0.3 * 10, 1e-3);
  // The wall's form needs no perimeter: the building gives walls none.
  auto w0 = crea("SOTANO");
  w0->PreparaTerreno();
  EXPECT_NEAR(w0->conductanciaTerreno, uw * 100, 1e-3);

  // A buried top element 4 m down (no walls along its perimeter).
  const double dtt = lambda * (rse + 0.2 + rsi);
  auto t = crea("ENTERRADO");
  t->AnadePerimetro(40.0f);
  t->PreparaTerreno();
  EXPECT_NEAR(t->conductanciaTerreno, 100 * lambda / (4.0 - dtt), 1e-3);
}

TEST_F(Terreno, DepthsOutsideTheFormsStopTheRun) {
  auto t = crea("SOMERO");
  t->AnadePerimetro(40.0f);
  EXPECT_TERMINA(t->PreparaTerreno(), 3, "\"SOMERO\" está mal definido: la profundidad (Z-GROUND)");
  auto w = crea("MURO-ALTO");
  EXPECT_TERMINA(w->PreparaTerreno(), 3, "\"MURO-ALTO\" está mal definido: su altura (HEIGHT)");
}

TEST_F(Terreno, SimplifiedTransmittanceOfTheQueries) {
  // Slab at ground level, no insulation given: D 1.5 and Ra the concrete's 0.2.
  auto s = crea("SOLERA");
  const double Bp = 100.0 / 20.0, r1 = 0.0, Ra = 0.2, D = 1.5;
  const double u = (2 / Bp) * 0.6366 *
                   (std::log((1.5708 * Bp + 0.295 + r1) / (0.295 + r1)) -
                    std::log((1.5708 * D + 0.295 + r1) / (0.295 + r1)) +
                    std::log((1.5708 * D + 0.295 + Ra) / (0.295 + Ra)));
  float ua = 0.0f;
  s->DameUATotal(&ua, 25.0f, 7.7f);
  EXPECT_NEAR(ua, u * 100, 1e-3);
  s->DameUA(&ua);
  EXPECT_NEAR(ua, 100.0f / 0.7f, 1e-3);
  s->DameUATotalB(&ua, 25.0f, 7.7f);
  EXPECT_NEAR(ua, 100.0f / (0.7f + 1 / 7.7f + 1 / 25.0f), 1e-3);

  // A floor whose block leaves it no perimeter transmits nothing (no division by zero).
  Underground::RegistroTerreno r;
  r.nombre = "\"SOLERA\"";
  r.areas = {100.0f, 0.0f};
  r.codigos = {0, -1};
  Underground sinPerimetro(r);
  sinPerimetro.DameUATotal(&ua, 25.0f, 7.7f);
  EXPECT_FLOAT_EQ(ua, 0.0f);

  // A wall at ground level is Uc; a buried one follows the wall form.
  auto w0 = crea("MURO-SUPERFICIE");
  w0->DameUATotal(&ua, 25.0f, 7.7f);
  EXPECT_NEAR(ua, 100.0f / 0.7f, 1e-3);
  auto w = crea("SOTANO");
  w->DameUATotal(&ua, 25.0f, 7.7f);
  EXPECT_NEAR(ua, 100 * (1.2738853503184713 / 3.0) * std::log((0.2 + 0.785 * 3.0) / 0.2), 1e-3);
}

TEST_F(Terreno, SteadyFluxComesFromTheMeansAndH) {
  auto s = crea("SOLERA");
  s->AnadePerimetro(40.0f);
  s->PreparaTerreno();
  std::vector<float> exterior(kHoras), t20(kHoras, 20.0f), hc(kHoras, 2.0f), hr(kHoras, 5.7f),
      cero(kHoras, 0.0f);
  // Outside air swinging 0/10: only its mean, 5, reaches the zone.
  for (int j = 0; j < kHoras; ++j) exterior[j] = j % 2 ? 10.0f : 0.0f;
  SeriesCara a, b;
  a.t1 = a.t2 = exterior.data();
  a.hc = a.hr = cero.data();
  b.t1 = b.t2 = t20.data();
  b.hc = hc.data();
  b.hr = hr.data();
  s->AplicaExcitaciones(kHoras, -1, a, b, 1);
  for (int j = 0; j < kHoras; ++j)
    ASSERT_NEAR(s->flujo[0][j], (5.0f - 20.0f) * s->conductanciaTerreno / 100.0f, 1e-4) << j;
}

TEST_F(Terreno, CondensationChecksLeaveTheSurfaceFactorOut) {
  auto s = crea("SOLERA");
  const float te[12] = {5, 6, 8, 10, 14, 18, 22, 22, 18, 13, 8, 6};
  const float ti[12] = {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
  const float hre[12] = {80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80};
  const float hri[12] = {55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55};
  s->CompruebaCondensaciones(0.99f, 25.0f, 7.7f, te, ti, hre, hri);
  EXPECT_TRUE(global->Notas(1).empty());
  s->CompruebaFactorTemperatura(0.99f, 25.0f, 7.7f);
  ASSERT_EQ(global->Notas(1).size(), 1u);
  EXPECT_EQ(global->Notas(1)[0].rfind("\"SOLERA\": fRsi = ", 0), 0u);
}

TEST_F(Terreno, ZonalHistoryPairsEachTermWithItsEntry) {
  auto s = crea("SOLERA-U");
  ASSERT_GT(s->numeroTerminos, 1);
  s->IniciaHistoria(0.0f, 0.0f);
  s->ActualizaHistoriaZonal(10.0f, 20.0f);
  float c1, c2, c3, h1, h2;
  s->DameCoeficientesFlujoZonal(&c1, &c2, &c3, &h1, &h2);
  EXPECT_FLOAT_EQ(c1, s->Y[0]);
  EXPECT_FLOAT_EQ(c2, s->X[0]);
  EXPECT_FLOAT_EQ(c3, s->Z[0]);
  EXPECT_FLOAT_EQ(h1, 0.0f);
  EXPECT_FLOAT_EQ(h2, 0.0f);
  const float qA = s->X[0] * 10 + s->Z[0] * 20, qB = s->Z[0] * 10 + s->Y[0] * 20;
  EXPECT_FLOAT_EQ(s->historiaQA[0], qA);
  EXPECT_FLOAT_EQ(s->historiaQB[0], qB);
  s->ActualizaHistoriaZonal(11.0f, 21.0f);
  EXPECT_FLOAT_EQ(s->historiaA[0], 11.0f);
  s->DameCoeficientesFlujoZonal(&c1, &c2, &c3, &h1, &h2);
  // The history sums in double.
  EXPECT_NEAR(h2, -double(s->X[1]) * 10 + double(s->Z[1]) * 20 - double(s->D[1]) * qA, 1e-4);
  EXPECT_NEAR(h1, double(s->Z[1]) * 10 - double(s->Y[1]) * 20 - double(s->D[1]) * qB, 1e-4);
}

TEST_F(Terreno, UnitResponseWithTheOutsideFaceWithoutFilms) {
  auto s = crea("SOLERA");
  std::vector<float> s1(kHoras), s2(kHoras), s3(kHoras), s4(kHoras), hcA(kHoras, 20.0f),
      hrA(kHoras, 4.63f), hcB(kHoras, 2.0f), hrB(kHoras, 5.7f);
  s->CalculaRespuestaUnitaria(-1, kHoras, s1.data(), s2.data(), s3.data(), s4.data(), hcA.data(),
                              hrA.data(), hcB.data(), hrB.data());
  // The pulse is absorbed on the zone face; the outside face, without films, passes no heat.
  EXPECT_FLOAT_EQ(s2[0], 0.0f);
  EXPECT_GT(s4[1], 0.0f);
  for (int j = 0; j < kHoras; ++j) ASSERT_NEAR(s1[j], 0.0f, 1e-4) << j;
  EXPECT_LT(s2[1], 0.0f);  // into the wall first
}

// A wall at one uniform temperature passes no heat, and across a steady difference it
// passes U times it: the stored series keep their steady gain even when the ground's
// slow poles make the denominator's sum tiny.
TEST_F(Terreno, StoredSeriesKeepTheSteadyGain) {
  for (const char* nombre : {"SOLERA", "SOLERA-DOS", "SOLERA-SD", "SOTANO", "ENTERRADO"}) {
    SCOPED_TRACE(nombre);
    auto s = crea(nombre);
    const int n = s->numeroTerminos;
    double sx = -s->X[0], sy = 0.0, sz = -s->Z[0], sd = 0.0;
    for (int k = 0; k < n; ++k) {
      sy += s->Y[k];
      sd += s->D[k];
      if (k > 0) {
        sx += s->X[k];
        sz += s->Z[k];
      }
    }
    ASSERT_GT(sd, 0.0);
    EXPECT_NEAR(sx / sd, s->U, 1e-3 * s->U);
    EXPECT_NEAR(sy / sd, s->U, 1e-3 * s->U);
    EXPECT_NEAR(sz / sd, s->U, 1e-3 * s->U);

    s->IniciaHistoria(20.0f, 0.0f);
    s->ActualizaHistoria(20.0f, 20.0f);
    EXPECT_NEAR(s->historiaQA[0], 0.0f, 1e-3f);
    EXPECT_NEAR(s->historiaQB[0], 0.0f, 1e-3f);
    // Steady 5 / 20 C on the faces, fluxes at U (tA - tB) as the history starts.
    const float q = s->U * (5.0f - 20.0f);
    s->historiaA.assign(n, 5.0f);
    s->historiaB.assign(n, 20.0f);
    s->historiaQA.assign(n, -q);
    s->historiaQB.assign(n, q);
    s->ActualizaHistoria(5.0f, 20.0f);
    EXPECT_NEAR(s->historiaQB[0], q, 1e-3f * std::fabs(q) + 1e-3f);
    EXPECT_NEAR(s->historiaQA[0], -q, 1e-3f * std::fabs(q) + 1e-3f);
  }
}

// Stepped hour by hour at steady face temperatures, a ground floor passes U times the
// difference all year. Its ground's slow poles make the denominator sum to millionths:
// a flux history kept in single precision drifted by the inverse of that times what
// each hour rounded away, tens of percent within weeks.
TEST_F(Terreno, SteadyFacesKeepTheSteadyFluxAllYear) {
  for (const char* nombre : {"SOLERA", "SOLERA-AISLADA", "SOTANO"}) {
    SCOPED_TRACE(nombre);
    auto s = crea(nombre);
    const int n = s->numeroTerminos;
    const float q = s->U * (5.0f - 20.0f);
    s->historiaA.assign(n, 5.0f);
    s->historiaB.assign(n, 20.0f);
    s->historiaQA.assign(n, -q);
    s->historiaQB.assign(n, q);
    for (int h = 0; h < 8760; ++h) s->ActualizaHistoria(5.0f, 20.0f);
    EXPECT_NEAR(s->historiaQB[0], q, 1e-3 * std::fabs(q));
    EXPECT_NEAR(s->historiaQA[0], -q, 1e-3 * std::fabs(q));
  }
}

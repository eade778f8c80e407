#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/EntornoMotor.h"
#include "engine/Excitacion.h"
#include "engine/ValoresPorDefecto.h"
#include "SuperficiesPrueba.h"
#include "TerminaMotor.h"

using namespace motor;
using pruebas::Escena;

namespace {

struct Hora {
  float aire, cielo, directa, difusa, azimut, cenit;
};

// An excitation with the given hours of weather and no climate file read.
void ponHoras(Excitacion& e, const std::vector<Hora>& horas) {
  for (const Hora& h : horas) {
    e.temperaturaExterior.push_back(h.aire);
    e.temperaturaCielo.push_back(h.cielo);
    e.directaHorizontal.push_back(h.directa);
    e.difusaHorizontal.push_back(h.difusa);
    e.azimutSolar.push_back(h.azimut);
    e.cenitSolar.push_back(h.cenit);
    e.humedadAbsoluta.push_back(0.008f);
    e.velocidadViento.push_back(3.0f);
    e.direccionViento.push_back(90.0f);
  }
}

// Noon sun at 30 degrees; sun at 1 degree; night.
const std::vector<Hora> kHoras = {
    {20, 20, 100, 50, 0, 60}, {10, 0, 100, 50, 0, 89}, {5, -10, 0, 0, 0, 120}};

void sitio(Excitacion& e, Recinto* r, std::vector<int> ventanas = {},
           std::vector<Excitacion::RegistroVentana> registros = {}) {
  e.PonSitio(r, ventanas.data(), nullptr, registros.data(), int(ventanas.size()), 0);
}

float factorCieloAbierto(std::unique_ptr<PoliArea> s) {
  Escena esc;
  esc.con(std::move(s));
  Excitacion e("clima.txt");
  sitio(e, esc.monta());
  e.PonMetodo("DIRECTO");
  e.CalculaFactoresCielo("OBJETO");
  return e.factoresCielo.at(0);
}

}  // namespace

TEST(Excitacion, MethodFollowsTheFirstLetterOnly) {
  Excitacion e("clima.txt");
  EXPECT_EQ(e.DameMetodo(), 0);
  EXPECT_EQ(e.DameNombre(), "Excitacion");
  struct Caso {
    const char* palabra;
    int esperado;
  } casos[] = {{"MATRICIAL", 0}, {"DIRECTO", 1}, {"MATRICIAL", 1}, {"Dxyz", 1}, {"", 1},
               {"INDIRECTO", 0}, {"I", 0},       {"directo", 0}};
  for (const Caso& c : casos) {
    e.PonMetodo(c.palabra);
    EXPECT_EQ(e.DameMetodo(), c.esperado) << c.palabra;
  }
}

TEST(Excitacion, FacesAreClassifiedByTheWindowAndDoorLists) {
  Escena esc;
  for (int i = 0; i < 8; ++i) esc.con(pruebas::muroSur(float(i)));
  Excitacion e("clima.txt");
  const int ventanas[] = {2, 5}, puertas[] = {3};
  e.PonSitio(esc.monta(), ventanas, puertas, nullptr, 2, 1);
  struct Caso {
    int a, b, clase;
    bool exterior;
  } casos[] = {{-1, -2, 1, false}, {5, -1, 4, true}, {-1, 2, 4, true}, {3, 5, 2, false},
               {4, 2, 0, false},   {7, -1, 0, false}, {-3, 0, 0, false}};
  for (const Caso& c : casos) {
    const int caras[2] = {c.a, c.b};
    EXPECT_EQ(e.ClasificaCaras(caras), c.clase) << c.a << " " << c.b;
    EXPECT_EQ(e.EsCaraExterior(c.a, c.b), c.exterior) << c.a << " " << c.b;
  }
}

TEST(Excitacion, SkyViewFactorsOfOpenSurfaces) {
  // The isotropic (1 + cos b) / 2 of a surface of tilt b.
  struct Caso {
    const char* que;
    std::unique_ptr<PoliArea> s;
    double esperado;
  } casos[] = {{"horizontal", pruebas::horizontal(), 1.0},
               {"vertical", pruebas::muroSur(), 0.5},
               {"tilted 45", pruebas::inclinada(45), (1 + std::cos(M_PI / 4)) / 2},
               {"tilted 90", pruebas::inclinada(90), 0.5}};
  for (Caso& c : casos) EXPECT_NEAR(factorCieloAbierto(std::move(c.s)), c.esperado, 1e-3) << c.que;
}

// A 1 x 1 m south window right under a 0.5 m deep overhang 5 m wide. By hand, for a
// long overhang of depth d over a window of height H (two dimensions): a point z under
// the edge sees the sky below elevation atan(z / d), sin of it over 2, and over the
// glass F = (sqrt(H^2 + d^2) - d) / (2 H) = 0.309; the overhang's ends add 0.001.
TEST(Excitacion, OverhangHidesTheWindowsSkyByItsViewFactor) {
  Escena esc;
  esc.con(pruebas::muroSur());
  Excitacion::RegistroVentana v{};
  v[0] = v[1] = 1;  // width, height
  v[2] = 2;         // OVERHANG-A
  v[4] = 0.5f;      // OVERHANG-D
  v[5] = 90;        // OVERHANG-ANGLE
  v[6] = 5;         // OVERHANG-W
  Excitacion e("clima.txt", 1);
  ponHoras(e, {{0, -20, 0, 100, 0, 120}});  // an overcast hour: diffuse sky only
  sitio(e, esc.monta(), {0}, {v});
  e.Calcula();
  const double F = (std::sqrt(1.0 + 0.25) - 0.5) / 2;
  EXPECT_NEAR(e.factorVentana, F, 0.02);
  EXPECT_NEAR(e.factorSuperficie, 0.5, 1e-3);
  EXPECT_NEAR(e.DameSerie(Excitacion::kDifusaVentana, 0)[0], F * 100 + 0.2 * (1 - F) * 100, 2.0);
}

TEST(Excitacion, SouthWallAtSolarNoon) {
  Escena esc;
  esc.con(pruebas::muroSur()).con(pruebas::muroNorte(5));
  Excitacion e("clima.txt");
  ponHoras(e, kHoras);
  sitio(e, esc.monta());
  e.Calcula();
  ASSERT_TRUE(e.TablasCalculadas());
  const auto& directa = e.DameSerie(Excitacion::kDirecta, 0);
  const auto& difusa = e.DameSerie(Excitacion::kDifusa, 0);
  const auto& angulo = e.DameSerie(Excitacion::kAngulo, 0);
  // c = cos 30, s_z = 0.5: beam = 1.732 × Idir.
  EXPECT_NEAR(directa[0], 173.205f, 1e-2);
  EXPECT_NEAR(angulo[0], 30.0f, 1e-3);
  // The wall faces away from the north wall at y = 5, which stands behind it: its sky is
  // the open half sky, and the diffuse follows ρg (1 - Fs)(Idir + Idif) + Fs Idif.
  const float fs = [&] {
    const float d = difusa[0];
    return (d - 0.2f * 150.0f) / (50.0f - 0.2f * 150.0f);
  }();
  EXPECT_NEAR(fs, 0.5f, 0.01f);
  EXPECT_NEAR(difusa[0], 40.0f, 0.3f);
  // Radiant temperature with Tsky = Tair = 20, and hr = 0.9 × 2.268e-7 × 293.15³.
  EXPECT_NEAR(e.DameSerie(Excitacion::kRadiante, 0)[0], 20.0f, 1e-4);
  EXPECT_NEAR(e.DameSerie(Excitacion::kRadiacion, 0)[0], 5.142f, 1e-3);
  EXPECT_EQ(e.DameSerie(Excitacion::kConveccion, 0)[0], 20.0f);
  EXPECT_EQ(e.DameSerie(Excitacion::kAire, 0)[1], 10.0f);
  EXPECT_EQ(e.DameSerie(Excitacion::kHumedad, 0)[2], 0.008f);
  // Radiant temperature from the sky factor: Fs Tsky + (1 - Fs) Tair.
  EXPECT_NEAR(e.DameSerie(Excitacion::kRadiante, 0)[1], fs * 0 + (1 - fs) * 10, 0.02);
  // Sun at 1 degree: no beam and no angle, the diffuse is still there.
  EXPECT_EQ(directa[1], 0.0f);
  EXPECT_EQ(angulo[1], 0.0f);
  EXPECT_GT(difusa[1], 30.0f);
  // Night.
  EXPECT_EQ(directa[2], 0.0f);
  EXPECT_EQ(difusa[2], 0.0f);
  // The north-facing wall gets no beam from a southern sun.
  EXPECT_EQ(e.DameSerie(Excitacion::kDirecta, 1)[0], 0.0f);
  EXPECT_EQ(e.DameSerie(Excitacion::kAngulo, 1)[0], 0.0f);
  // Walls have no window series.
  EXPECT_EQ(e.DameSerie(Excitacion::kDifusaVentanaConstante, 0)[0], 0.0f);
}

TEST(Excitacion, SurfacesShareOnlySeriesEqualToTheBit) {
  // Two south walls side by side see the same sky and sun; a north wall does not.
  Escena esc;
  esc.con(pruebas::muroSur())
      .con(pruebas::superficie({{2, 0, 0}, {3, 0, 0}, {3, 0, 1}, {2, 0, 1}}))
      .con(pruebas::muroNorte(5));
  Excitacion e("clima.txt");
  ponHoras(e, kHoras);
  sitio(e, esc.monta());
  e.Calcula();
  auto serie = [&](Excitacion::Serie s, int i) { return &e.DameSerie(s, i); };
  for (auto s : {Excitacion::kAire, Excitacion::kHumedad, Excitacion::kConveccion}) {
    EXPECT_EQ(serie(s, 0), serie(s, 1));
    EXPECT_EQ(serie(s, 0), serie(s, 2));
  }
  EXPECT_EQ(serie(Excitacion::kDirecta, 0), serie(Excitacion::kDirecta, 1));
  EXPECT_NE(serie(Excitacion::kDirecta, 0), serie(Excitacion::kDirecta, 2));
  EXPECT_NEAR(e.DameSerie(Excitacion::kDirecta, 0)[0], 173.205f, 1e-2);
  EXPECT_EQ(e.DameSerie(Excitacion::kDirecta, 2), std::vector<float>(3, 0.0f));
  EXPECT_NE(serie(Excitacion::kAngulo, 0), serie(Excitacion::kAngulo, 2));
  // The walls' window series: one series of zeros, as long as the run.
  EXPECT_EQ(serie(Excitacion::kDirectaVentana, 0), serie(Excitacion::kDifusaVentana, 2));
  EXPECT_EQ(e.DameSerie(Excitacion::kDirectaVentana, 1), std::vector<float>(3, 0.0f));
}

TEST(Excitacion, SunlitFractionAppliesOnlyWithShading) {
  // A screen in front of the south wall hides the sun and most of the sky.
  for (int sombras : {0, 1}) {
    Escena esc;
    esc.con(pruebas::muroSur()).con(pruebas::pantallaSur(-1.0f));
    Excitacion e("clima.txt", sombras);
    ponHoras(e, kHoras);
    sitio(e, esc.monta());
    e.Calcula();
    EXPECT_NEAR(e.DameSerie(Excitacion::kDirecta, 0)[0], sombras ? 0.0f : 173.205f, 1e-2) << sombras;
    // Only directions grazing the wall still see the sky: the diffuse is nearly the
    // ground's reflection alone.
    EXPECT_NEAR(e.DameSerie(Excitacion::kDifusa, 0)[0], 0.2f * 150.0f, 3.0f);
    const Excitacion::MatricesSuperficie* m = e.DameMatrices(0);
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(e.FraccionSoleada(0.0f, 30.0f, m->superficie.data()), 0.0f, 1e-6);
  }
}

TEST(Excitacion, WindowSeriesUseTheWindowsOwnDevices) {
  Escena esc;
  esc.con(pruebas::muroSur());
  Excitacion::RegistroVentana v{};
  v[0] = 1;     // width
  v[1] = 1;     // height
  v[2] = 2;     // OVERHANG-A
  v[4] = 0.5f;  // OVERHANG-D
  v[5] = 90;    // OVERHANG-ANGLE
  v[6] = 5;     // OVERHANG-W
  Excitacion e("clima.txt", 1);
  ponHoras(e, kHoras);
  sitio(e, esc.monta(), {0}, {v});
  e.Calcula();
  const float sinSombra = e.DameSerie(Excitacion::kDirectaVentana, 0)[0];
  const float conSombra = e.DameSerie(Excitacion::kDirectaVentanaSombra, 0)[0];
  EXPECT_NEAR(sinSombra, 173.205f, 1e-2);
  // Closed form of the overhang at 30 degrees: 0.5 tan 30 - 0.001 shaded; the patch
  // table interpolates around it.
  const float esperado = float(1.0 - (0.5 * std::tan(M_PI / 6) - 0.001));
  EXPECT_NEAR(conSombra / sinSombra, esperado, 0.08);
  EXPECT_LT(conSombra, sinSombra);
  // The wall's own beam ignores the window devices.
  EXPECT_NEAR(e.DameSerie(Excitacion::kDirecta, 0)[0], 173.205f, 1e-2);
  // FF-SKY-C 0.5: 0.2 × 0.5 × 150 + 0.5 × 50.
  EXPECT_NEAR(e.DameSerie(Excitacion::kDifusaVentanaConstante, 0)[0], 40.0f, 1e-4);
  EXPECT_LT(e.DameSerie(Excitacion::kDifusaVentana, 0)[0], e.DameSerie(Excitacion::kDifusa, 0)[0]);
  ASSERT_NE(e.DameMatrices(0), nullptr);
  EXPECT_EQ(e.DameMatrices(0)->ventana.size(), 77u);
}

// A 1 x 1 m south window under its own devices, one sun at a time: what the window
// element reads of its face is the beam the geometry leaves on the glass. Sky tables of
// 5 degrees keep the interpolation between patches well under the shadows compared.
TEST(Excitacion, WindowDevicesShadeTheBeamTheWindowReads) {
  ValoresPorDefecto fina("");
  fina.discrFi = 73;
  fina.discrTe = 19;
  ValoresPorDefecto::PonInstancia(&fina);
  auto ventana = [](std::initializer_list<std::pair<int, float>> claves) {
    Excitacion::RegistroVentana v{};
    v[0] = v[1] = 1;  // width, height
    for (const auto& [k, x] : claves) v[size_t(k)] = x;
    return v;
  };
  // Fins 0.4 m deep and 3 m tall, from 1 m above the head (LEFT-FIN-B -1, H 3): their
  // shadows cross the whole glass. The overhang 0.5 m deep over the head, 5 m wide.
  const auto voladizo = ventana({{2, 2}, {4, 0.5f}, {5, 90}, {6, 5}});
  const auto aletaIzquierda = ventana({{8, -1}, {9, 0.4f}, {10, 3}});
  const auto aletaDerecha = ventana({{12, -1}, {13, 0.4f}, {14, 3}});
  struct Caso {
    const char* que;
    Excitacion::RegistroVentana v;
    float azimut, altura;  // degrees, from south, west positive
    double soleada;        // the sunlit share of the glass, by hand
  } casos[] = {
      // Noon sun 30 degrees high: the overhang's shadow drops 0.5 tan 30, less the
      // device's 1 mm margin.
      {"overhang at noon", voladizo, 0, 30, 1 - (0.5 * std::tan(M_PI / 6) - 0.001)},
      // A sun 45 degrees west of south: the left fin (west, seen from outside) shades
      // 0.4 tan 45 of the width, at any altitude; the right fin nothing.
      {"left fin, sun from the west", aletaIzquierda, 45, 20, 1 - (0.4 - 0.001)},
      {"right fin, sun from the west", aletaDerecha, 45, 20, 1},
      {"right fin, sun from the east", aletaDerecha, -30, 40, 1 - (0.4 * std::tan(M_PI / 6) - 0.001)},
      // A 0.2 m setback at noon: only the head's reveal shades, 0.2 tan 30.
      {"setback at noon", ventana({{15, 0.2f}}), 0, 30, 1 - (0.2 * std::tan(M_PI / 6) - 0.001)},
      {"no devices", ventana({}), 45, 20, 1},
  };
  for (const Caso& c : casos) {
    Escena esc;
    esc.con(pruebas::muroSur());
    Excitacion e("clima.txt", 1);
    ponHoras(e, {{20, 10, 100, 50, c.azimut, 90 - c.altura}});
    sitio(e, esc.monta(), {0}, {c.v});
    e.Calcula();
    const double a = c.azimut * M_PI / 180, b = c.altura * M_PI / 180;
    const double R = std::cos(b) * std::cos(a) / std::sin(b);  // cos(incidence) / sin(altitude)
    const entorno::SeriesExterior s = entorno::seleccionaSuperficie(0);
    ASSERT_NE(s.directa, nullptr) << c.que;
    EXPECT_NEAR(s.directa[0], c.soleada * R * 100, 0.005 * R * 100) << c.que;
    // The sky the devices hide is the window's own sky factor's; a window without
    // devices keeps the very series of its surface.
    const bool propias = c.v != ventana({});
    EXPECT_EQ(s.directa, e.DameSerie(propias ? Excitacion::kDirectaVentanaSombra : Excitacion::kDirecta, 0).data())
        << c.que;
    EXPECT_EQ(s.difusa, e.DameSerie(propias ? Excitacion::kDifusaVentana : Excitacion::kDifusa, 0).data()) << c.que;
    if (propias && c.v[4] != 0) EXPECT_LT(s.difusa[0], e.DameSerie(Excitacion::kDifusa, 0)[0]) << c.que;
  }
  ValoresPorDefecto::PonInstancia(nullptr);
}

TEST(Excitacion, GivenMatricesAreUsedInsteadOfTracing) {
  Escena esc;
  esc.con(pruebas::muroSur());
  Excitacion e("clima.txt", 1);
  ponHoras(e, kHoras);
  sitio(e, esc.monta());
  Excitacion::MatricesSuperficie m;
  m.superficie.assign(77, 0.25f);
  e.PonMatrices(0, m);
  e.Calcula();
  EXPECT_NEAR(e.DameSerie(Excitacion::kDirecta, 0)[0], 0.25f * 173.205f, 1e-2);
  m.superficie.assign(10, 1.0f);
  e.PonMatrices(0, m);
  EXPECT_TERMINA(e.Calcula(), 3, "otro tamaño");
}

TEST(Excitacion, ElementsReadTheCurrentSurfaceThroughTheEnvironment) {
  Escena esc;
  esc.con(pruebas::muroSur()).con(pruebas::muroNorte(5));
  {
    Excitacion e("clima.txt");
    ponHoras(e, kHoras);
    sitio(e, esc.monta());
    e.Calcula();
    // The site connects the excitation to the elements.
    const entorno::SeriesExterior s = entorno::seleccionaSuperficie(1);
    EXPECT_EQ(s.directa, e.DameSerie(Excitacion::kDirecta, 1).data());
    EXPECT_EQ(s.difusa, e.DameSerie(Excitacion::kDifusa, 1).data());
    EXPECT_EQ(s.angulo, e.DameSerie(Excitacion::kAngulo, 1).data());
    EXPECT_EQ(s.temperatura, e.DameSerie(Excitacion::kAire, 1).data());
    EXPECT_EQ(s.radiante, e.DameSerie(Excitacion::kRadiante, 1).data());
    EXPECT_EQ(s.conveccion, e.DameSerie(Excitacion::kConveccion, 1).data());
    EXPECT_EQ(s.radiacion, e.DameSerie(Excitacion::kRadiacion, 1).data());
    EXPECT_EQ(s.viento, e.velocidadViento.data());
    EXPECT_EQ(entorno::superficieSeleccionada().directa, s.directa);
    EXPECT_TERMINA(entorno::seleccionaSuperficie(2), 3, "no existe la superficie exterior 2");
    EXPECT_TERMINA(entorno::seleccionaSuperficie(-1), 3, "no existe la superficie exterior -1");
  }
  // Gone with the excitation.
  EXPECT_EQ(entorno::seleccionaSuperficie(0).directa, nullptr);
  entorno::reinicia();
}

TEST(Excitacion, DirectVariantComputesTheSurfaceOnDemand) {
  Escena esc;
  esc.con(pruebas::muroSur());
  Excitacion e("clima.txt");
  ponHoras(e, kHoras);
  sitio(e, esc.monta());
  e.PonMetodo("DIRECTO");
  e.CalculaFactoresCielo("OBJETO");
  EXPECT_EQ(e.plintovar, 0);
  e.CalculaSuperficie(0);
  const entorno::SeriesExterior s = e.SeriesActuales();
  const float v = e.factoresCielo[0];
  ASSERT_NE(s.directa, nullptr);
  // Components of an open south wall: beam = |s_y| Idir / s_z.
  EXPECT_NEAR(s.directa[0], 173.205f, 1e-2);
  EXPECT_NEAR(s.angulo[0], 30.0f, 1e-3);
  EXPECT_NEAR(s.difusa[0], 50.0f * v, 1e-4);
  EXPECT_EQ(s.temperatura[1], 20.0f);
  EXPECT_NEAR(s.radiante[1], v * 0.0f + (1 - v) * 20.0f, 1e-4);
  EXPECT_NEAR(s.difusa[2], 0.0f, 1e-6);
  EXPECT_EQ(s.directa[1], 0.0f);
}

TEST(Excitacion, InterReflectionsOnlyInThePlintovarMode) {
  Escena esc;
  esc.con(pruebas::muroSur()).con(pruebas::muroNorte(-1));
  for (const char* programa : {"Plintovar", "plintovar", "PLINTOVAR", "OBJETO"}) {
    Excitacion e("clima.txt");
    ponHoras(e, kHoras);
    sitio(e, esc.monta());
    e.PonReflectancias({0.5f, 0.5f});
    e.CalculaFactoresCielo(programa);
    const bool espera = programa[0] == 'P' ? programa[1] == 'l' : programa[0] == 'p';
    EXPECT_EQ(e.plintovar, espera ? 1 : 0) << programa;
    EXPECT_EQ(!e.inversaInterreflexion.empty(), espera) << programa;
    if (espera) {
      // Two facing squares 1 m apart exchange F = 0.3183: the inverse of
      // [[1, -a], [-a, 1]] with a = 0.5 F.
      const double a = 0.5 * 0.3183;
      EXPECT_NEAR(e.inversaInterreflexion[0][0], 1 / (1 - a * a), 2e-3);
      EXPECT_NEAR(e.inversaInterreflexion[0][1], a / (1 - a * a), 2e-3);
    }
  }
  Excitacion sin("clima.txt");
  sitio(sin, esc.monta());
  EXPECT_TERMINA(sin.CalculaFactoresCielo("Plintovar"), 3, "reflectancias");
}

TEST(Excitacion, IndirectVariantNeedsItsMatrixAndATextClimate) {
  Escena esc;
  esc.con(pruebas::muroSur());
  {
    Excitacion e("clima.txt");
    ponHoras(e, kHoras);
    sitio(e, esc.monta());
    EXPECT_TERMINA(e.CalculaSuperficie(0), 3, "matriz de interreflexiones");
    Excitacion b("zona.bin");
    ponHoras(b, kHoras);
    sitio(b, esc.monta());
    b.PonReflectancias({0.0f});
    b.CalculaFactoresCielo("Plintovar");
    EXPECT_TERMINA(b.CalculaSuperficie(0), 3, "fichero de clima de texto");
  }
  const std::string dir = std::string(SUITE_TEST_WORK) + "/excitacion";
  std::filesystem::create_directories(dir);
  const std::string ruta = dir + "/indirecto.txt";
  {
    std::ofstream f(ruta, std::ios::binary);
    f << "Clima de prueba a b c d e\r\n40.0 -3.7 650\r\n";
    f << "6 21 12 25 15 100 50 0.01 0 2 90 0 60 0\r\n";
    f << "6 21 13 25 15 0 40 0.01 0 2 90 20 89 0\r\n";
  }
  Excitacion e(ruta.c_str());
  ponHoras(e, {kHoras[0], kHoras[1]});
  sitio(e, esc.monta());
  e.PonReflectancias({0.0f});  // no reflection: the surface's own matrices
  e.CalculaFactoresCielo("Plintovar");
  e.CalculaSuperficie(0);
  const entorno::SeriesExterior s = e.SeriesActuales();
  const float Fs = e.factoresCielo[0];
  EXPECT_NEAR(s.directa[0], 173.205f, 1e-2);
  EXPECT_NEAR(s.difusa[0], 50.0f * Fs, 1e-4);
  EXPECT_EQ(s.temperatura[0], 20.0f);
  EXPECT_NEAR(s.radiante[0], Fs * 15 + (1 - Fs) * 20, 1e-4);
  EXPECT_EQ(s.directa[1], 0.0f);
  EXPECT_NEAR(s.difusa[1], 40.0f * Fs, 1e-4);

  // A file shorter than the run ends it, naming the file.
  Excitacion corto(ruta.c_str());
  ponHoras(corto, kHoras);
  sitio(corto, esc.monta());
  corto.PonReflectancias({0.0f});
  corto.CalculaFactoresCielo("plintovar");
  EXPECT_TERMINA(corto.CalculaSuperficie(0), 3, "Error en fichero " + ruta);
}

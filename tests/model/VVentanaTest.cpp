#include "model/VVentana.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Directorios.h"
#include "model/Coordenadas.h"
#include "model/PLinea.h"

namespace fs = std::filesystem;

namespace {

// A scratch installation whose temporary folder takes the view's files.
class VVentanaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(SUITE_TEST_WORK) / "vventana";
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "temporal");
    std::ofstream(dir_ / "config.ini") << "TMP = \"temporal\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_.string() + "/");
  }
  void TearDown() override {
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }
  std::string temporal(const std::string& f) const { return (dir_ / "temporal" / f).string(); }
  static std::vector<std::string> lineas(const std::string& ruta) {
    std::ifstream f(ruta);
    std::vector<std::string> v;
    for (std::string l; std::getline(f, l);) v.push_back(l);
    return v;
  }
  fs::path dir_;
};

// The 16 values of a window (cm, radians): width, height, overhang OA, OB, OD, angle, OW,
// left fin LA, LB, LD, LH, right fin RA, RB, RD, RH, setback.
std::vector<float> geometria(float W, float H, float OD, float retranqueo = 0.0f) {
  return {W, H, 1000, 0, OD, float(M_PI / 2), 2100, 0, 0, 0, 0, 0, 0, 0, 0, retranqueo};
}

// A vertical window facing the site's y axis, captured and built as the dialog does.
void muestra(VVentana& v, const std::vector<float>& g, std::array<float, 3> n = {0, 1, 0}) {
  poligono portador;
  portador.vector = n;
  portador.geometria = g;
  v.CargaVentana(portador);
  v.Dibuja3D(*v.nodos.front());
  v.radioEstereo = 1000.0;
  v.CalculaObservador();
}

struct Registro : DibujoVentana {
  struct Punto {
    int hora;
    float fraccion;
    int dia;
  };
  std::vector<Punto> puntos;
  int marcas = 0, quitadas = 0;
  void MarcaSol(const std::array<double, 3>&, double) override { ++marcas; }
  void QuitaSombras() override { ++quitadas; }
  void AnadePuntoGrafico(int hora, float fraccion, int dia) override { puntos.push_back({hora, fraccion, dia}); }
};

}  // namespace

TEST_F(VVentanaTest, StereographicProjectionPutsTheNormalAtTheCentreAndTheGlassPlaneOnTheRim) {
  VVentana v;
  muestra(v, geometria(100, 100, 0, 20));
  const auto& o = v.observador;
  EXPECT_DOUBLE_EQ(o[0], 50.0);
  EXPECT_DOUBLE_EQ(o[1], 20.0);
  EXPECT_DOUBLE_EQ(o[2], 50.0);
  v.ProyectaPunto({o[0], o[1] - 500.0, o[2]}, 0);
  EXPECT_NEAR(v.proyectado[0], 0.0, 1e-3);
  EXPECT_NEAR(v.proyectado[1], 0.0, 1e-3);
  v.ProyectaPunto({o[0] + 300.0, o[1], o[2] + 100.0}, 0);
  EXPECT_NEAR(std::hypot(v.proyectado[0], v.proyectado[1]), 1000.0, 1e-3);
  // 45 degrees off the normal: R tan(22.5 degrees); a point to the right lands left.
  v.ProyectaPunto({o[0] + 100.0, o[1] - 100.0, o[2]}, 0);
  EXPECT_NEAR(v.proyectado[0], -1000.0 * std::tan(M_PI / 8), 1e-3);
  EXPECT_NEAR(v.proyectado[1], 0.0, 1e-3);
  // Behind the glass with the limit: on the rim.
  v.ProyectaPunto({o[0] + 10.0, o[1] + 50.0, o[2]}, 1);
  EXPECT_NEAR(std::hypot(v.proyectado[0], v.proyectado[1]), 1000.0, 1e-6);
}

TEST_F(VVentanaTest, CaptureClearsTheFlagsOfAbsentElementsAndTheZeroSetback) {
  VVentana v;
  std::vector<float> g = geometria(120, 80, 0);
  g[VVentana::kLongLD] = 15;  // a left fin with depth but no height is absent
  g[VVentana::kLongRH] = 40;  // a right fin with height but no depth is absent
  muestra(v, g);
  EXPECT_EQ(v.hayVoladizo, 0);
  EXPECT_EQ(v.hayAletaIzquierda, 0);
  EXPECT_EQ(v.hayAletaDerecha, 0);
  EXPECT_EQ(v.hayRetranqueo, 0);
  EXPECT_FLOAT_EQ(v.nodos.front()->geometria[VVentana::kRetranqueo], 0.01f);
  EXPECT_EQ(v.nodos.front()->nombre, "Un nombre");
  EXPECT_EQ(v.nodos.front()->tipo, 4);
  // The glass lies at the setback; the reveals copy the glass and outer-face corners.
  EXPECT_FLOAT_EQ(v.puntos[2][0], 120.0f);
  EXPECT_FLOAT_EQ(v.puntos[2][1], 0.01f);
  EXPECT_FLOAT_EQ(v.puntos[2][2], 80.0f);
  EXPECT_EQ(v.puntos[25], v.puntos[19]);
  EXPECT_EQ(v.puntos[35], v.puntos[1]);
  // Wall piece: margin W/4, top H + OB + W/4, bottom -H/2 (b = min(...) - H/4 > 0 gives 0).
  EXPECT_FLOAT_EQ(v.margen, 30.0f);
  EXPECT_FLOAT_EQ(v.nivelSuperior, 110.0f);
  EXPECT_FLOAT_EQ(v.nivelInferior, -20.0f);
}

TEST_F(VVentanaTest, ShadedFractionOfAHorizontalOverhangMatchesTheHandCount) {
  VVentana v;
  muestra(v, geometria(100, 100, 50));
  const Rayo rayo{{0, 0, 0}, {0, 0.70710678f, -0.70710678f}};
  // The shadow edge falls at z = 49.99: 16 of the 31 rows of a 31 x 32 grid.
  EXPECT_NEAR(v.CalculaFraccionSombra(rayo), 16.0 / 31.0, 1e-6);
  EXPECT_NEAR(v.CalculaFraccionSombra(rayo), 0.5, 0.02);

  VVentana sin;
  muestra(sin, geometria(100, 100, 0));
  EXPECT_EQ(sin.CalculaFraccionSombra(rayo), 0.0f);

  // A window 5000 wide and 1 high still samples the glass.
  VVentana ancha;
  muestra(ancha, geometria(5000, 1, 0));
  const float f = ancha.CalculaFraccionSombra(rayo);
  EXPECT_TRUE(std::isfinite(f));
  EXPECT_EQ(f, 0.0f);
}

TEST_F(VVentanaTest, ASetbackShadesTheGlassFromASlantingSun) {
  VVentana v;
  muestra(v, geometria(100, 100, 0, 20));
  // Sun from straight above the window's x axis at 45 degrees down: the top reveal,
  // 20 cm deep, shades the top 20 cm of the glass.
  const float f = v.CalculaFraccionSombra({{0, 0, 0}, {0, 0.70710678f, -0.70710678f}});
  EXPECT_NEAR(f, 0.2, 0.02);
}

TEST_F(VVentanaTest, EdgeDivisionStartsAtItsFirstCornerAndStepsAtEqualAngles) {
  VVentana v;
  muestra(v, geometria(100, 100, 50));
  for (const auto& [a, b] : {std::pair<Punto3D, Punto3D>{{-1000, 0, 100}, {-1000, -50, 100}},
                             {{-1000, -50, 100}, {1100, -50, 100}}, {{300, -80, -40}, {-200, -10, 90}}}) {
    PLinea linea(20);
    const auto p = v.DivideLado(a, b, linea);
    ASSERT_EQ(p.size(), 20u);
    EXPECT_EQ(p[0].x, a.x);
    EXPECT_EQ(p[0].y, a.y);
    EXPECT_EQ(p[0].z, a.z);
    auto desde = [&](const Punto3D& q) {
      return std::array<double, 3>{q.x - v.observador[0], q.y - v.observador[1], q.z - v.observador[2]};
    };
    auto angulo = [](const std::array<double, 3>& x, const std::array<double, 3>& y) {
      const double c = (x[0] * y[0] + x[1] * y[1] + x[2] * y[2]) /
                       (std::hypot(x[0], x[1], x[2]) * std::hypot(y[0], y[1], y[2]));
      return std::acos(std::clamp(c, -1.0, 1.0));
    };
    const double total = angulo(desde(a), desde(b));
    for (int i = 1; i < 20; ++i) {
      EXPECT_NEAR(angulo(desde(p[size_t(i - 1)]), desde(p[size_t(i)])), total / 20.0, 1e-4) << i;
      // On the segment from a to b.
      const double ab = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
      const double ap = std::hypot(p[size_t(i)].x - a.x, p[size_t(i)].y - a.y, p[size_t(i)].z - a.z);
      const double pb = std::hypot(b.x - p[size_t(i)].x, b.y - p[size_t(i)].y, b.z - p[size_t(i)].z);
      EXPECT_NEAR(ap + pb, ab, 1e-2 * ab / 100.0 + 1e-3);
      EXPECT_TRUE(linea.DameVertice(i) && linea.DameVertice(i)->x == p[size_t(i)].x);
    }
  }
}

TEST_F(VVentanaTest, OutlinesOfTheChartHaveTwentyPointsASideAndTheRimLiesAtTheRadius) {
  VVentana v;
  muestra(v, geometria(100, 100, 50, 20));
  v.DibujaEstereografica();
  for (const auto& p : v.estereo[VVentana::kEstBorde].puntos)
    EXPECT_NEAR(std::hypot(p[0], p[1]), 1000.0, 1e-2);
  // The overhang's first chart point is its first corner projected.
  v.ProyectaPunto({v.puntos[4][0], v.puntos[4][1], v.puntos[4][2]}, 0);
  EXPECT_NEAR(v.estereo[VVentana::kEstVoladizo].puntos[0][0], v.proyectado[0], 1e-3);
  EXPECT_NEAR(v.estereo[VVentana::kEstVoladizo].puntos[0][1], v.proyectado[1], 1e-3);
  // Above the window: the overhang's chart points lie in the upper half.
  for (const auto& p : v.estereo[VVentana::kEstVoladizo].puntos) EXPECT_GT(p[1], 0.0f);
  EXPECT_EQ(v.estereo[0].ids[79], 79);
}

TEST_F(VVentanaTest, SunPositionsOfTheThreeDays) {
  VVentana v;
  ASSERT_TRUE(v.CalculaPosicionesSolares(40.0f, -3.7f, 15.0f));
  const auto l = lineas(temporal("Posicion.dat"));
  ASSERT_EQ(l.size(), 73u);
  EXPECT_EQ(l[0], "0.000000 1.000000 72");
  EXPECT_EQ(l[1], "0.000000 1.000000 -0.200000");  // 21 December, midnight
  std::istringstream junio(l[1 + 48 + 12]);
  double x, y, z;
  junio >> x >> y >> z;
  EXPECT_NEAR(x, 0.0, 0.002);
  EXPECT_NEAR(y, 0.285, 0.002);
  EXPECT_NEAR(z, 0.959, 0.002);

  ASSERT_TRUE(v.CalculaPosicionesSolares(-40.0f, -3.7f, 15.0f));
  const auto s = lineas(temporal("Posicion.dat"));
  ASSERT_EQ(s.size(), 73u);
  EXPECT_EQ(s[1], "0.000000 -1.000000 -0.200000");
  // Noon of 21 December at 40 S: the sun stands north (-y) at 73.45 degrees.
  std::istringstream diciembre(s[1 + 12]);
  diciembre >> x >> y >> z;
  EXPECT_NEAR(x, 0.0, 0.002);
  EXPECT_NEAR(y, -std::cos(73.45 * M_PI / 180), 0.003);
  EXPECT_NEAR(z, std::sin(73.45 * M_PI / 180), 0.003);
}

TEST_F(VVentanaTest, PlaybackShadesOnlyVisibleHoursAndFilesThemByDay) {
  VVentana v;
  Registro r;
  v.PonDibujo(&r);
  muestra(v, geometria(100, 100, 50));  // facing the site's y axis: the sun side at 40 N
  ASSERT_TRUE(v.CalculaPosicionesSolares(40.0f, -3.7f, 15.0f));
  ASSERT_TRUE(v.ReproducePosiciones());
  ASSERT_EQ(r.puntos.size(), 72u);
  int visibles = 0;
  for (size_t i = 0; i < 72; ++i) {
    EXPECT_EQ(r.puntos[i].hora, int(i));
    EXPECT_EQ(r.puntos[i].dia, int(i / 24));
    EXPECT_GE(r.puntos[i].fraccion, 0.0f);
    EXPECT_LE(r.puntos[i].fraccion, 1.0f);
    if (r.puntos[i].fraccion < 1.0f) ++visibles;
  }
  EXPECT_EQ(r.puntos[0].fraccion, 1.0f);  // midnight
  EXPECT_EQ(v.numPosicionesVistas, r.marcas);
  EXPECT_GT(v.numPosicionesVistas, 20);
  EXPECT_EQ(r.quitadas, v.numPosicionesVistas - 1);
  // At noon in June the 50 cm overhang over a 1 m window shades more than in December.
  EXPECT_GT(r.puntos[48 + 12].fraccion, r.puntos[12].fraccion);
  EXPECT_GT(visibles, 0);
  v.BorraMarcasSol();
  EXPECT_EQ(v.numPosicionesVistas, 0);
  EXPECT_EQ(v.numMarcasSol, 0);
}

TEST_F(VVentanaTest, MissingFilesAreErrorsNotAnExit) {
  VVentana v;
  std::string error;
  fs::current_path(dir_);
  EXPECT_FALSE(v.LeeVentana(&error));
  fs::current_path(SUITE_TEST_WORK);
  EXPECT_NE(error.find("VENTANA.DAT"), std::string::npos);
  EXPECT_FALSE(v.ReproducePosiciones(&error));
  EXPECT_NE(error.find("Posicion.dat"), std::string::npos);
  EXPECT_FALSE(v.LeeObstaculos());
}

TEST_F(VVentanaTest, WindowFileIsReadInMetres) {
  std::ofstream(dir_ / "VENTANA.DAT") << "0 1 0  1.2 1.0 0 0 0.5 1.5707963 0 0 0 0 0 0 0 0 0 0.2\n";
  fs::current_path(dir_);
  VVentana v;
  const bool leida = v.LeeVentana();
  fs::current_path(SUITE_TEST_WORK);
  ASSERT_TRUE(leida);
  const auto& g = v.nodos.front()->geometria;
  EXPECT_FLOAT_EQ(g[VVentana::kAnchura], 120.0f);
  EXPECT_FLOAT_EQ(g[VVentana::kLongOD], 50.0f);
  EXPECT_FLOAT_EQ(g[VVentana::kAngulo], 1.5707963f);  // the angle is not scaled
  EXPECT_FLOAT_EQ(g[VVentana::kRetranqueo], 20.0f);
  EXPECT_EQ(v.normal[1], 1.0f);
}

TEST_F(VVentanaTest, ObstructionFileCountsWhatItHoldsAndTheReaderPacksTheShadesInFront) {
  // A window 1 m wide and 1 m high in the plane y = 0 of the site, facing -y.
  Coordenadas ventana;
  ventana.DimensionaPuntos(4);
  ventana.AsignaPunto(0, 0, 0, 0);
  ventana.AsignaPunto(1, 1, 0, 0);
  ventana.AsignaPunto(2, 1, 0, 1);
  ventana.AsignaPunto(3, 0, 0, 1);
  auto sombra = [](float y) {
    auto n = std::make_unique<poligono>();
    n->tipo = 7;
    n->puntos = {{-1, y, 2}, {2, y, 2}, {2, y - 1, 2}, {-1, y - 1, 2}};
    return n;
  };
  auto detras = sombra(5.0f);     // wholly behind the glass (into the wall)
  auto delante = sombra(-1.0f);   // in front
  poligono hueco;
  hueco.tipo = 4;
  hueco.puntos = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  VVentana v;
  muestra(v, geometria(100, 100, 0, 10));
  ASSERT_TRUE(v.EscribeObstaculos(ventana, {detras.get(), &hueco, delante.get()}));
  const auto l = lineas(temporal("Objetos.dat"));
  ASSERT_EQ(l.size(), 11u);
  EXPECT_EQ(l[0], "2");
  EXPECT_EQ(l[1], "4");
  // d.u, d.n, d.v: n = v x u points into the wall (+y here).
  EXPECT_EQ(l[2], "-1.000000 5.000000 2.000000");
  ASSERT_TRUE(v.LeeObstaculos());
  EXPECT_EQ(v.numObstaculos, 1);
  ASSERT_EQ(v.obstaculos.size(), 1u);
  // The kept shade (above and in front) is drawn in the upper half of the chart.
  for (const auto& p : v.obstaculos[0].puntos) EXPECT_GE(p[1], 0.0f);

  // Twelve shades in front are all kept.
  std::vector<std::unique_ptr<poligono>> doce;
  std::vector<const poligono*> lista;
  for (int k = 0; k < 12; ++k) {
    doce.push_back(sombra(-1.0f - k));
    lista.push_back(doce.back().get());
  }
  ASSERT_TRUE(v.EscribeObstaculos(ventana, lista));
  ASSERT_TRUE(v.LeeObstaculos());
  EXPECT_EQ(v.numObstaculos, 12);
  EXPECT_EQ(v.obstaculos.size(), 12u);

  // A degenerate window writes only the count line, 0.
  Coordenadas punto;
  punto.DimensionaPuntos(4);
  ASSERT_TRUE(v.EscribeObstaculos(punto, lista));
  EXPECT_EQ(lineas(temporal("Objetos.dat")), std::vector<std::string>{"0"});
  ASSERT_TRUE(v.LeeObstaculos());
  EXPECT_EQ(v.numObstaculos, 0);
}

TEST_F(VVentanaTest, ATruncatedObstructionFileStopsAtItsEnd) {
  std::ofstream(temporal("Objetos.dat")) << "3\n4\n-1 -1 2\n2 -1 2\n2 -2 2\n-1 -2 2\n4\n0 -1\n";
  VVentana v;
  muestra(v, geometria(100, 100, 0, 10));
  ASSERT_TRUE(v.LeeObstaculos());
  EXPECT_EQ(v.numObstaculos, 1);
  EXPECT_EQ(v.obstaculos.size(), 1u);
}

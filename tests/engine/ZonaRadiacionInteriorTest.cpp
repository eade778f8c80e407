#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "engine/Directorios.h"
#include "engine/EntornoMotor.h"
#include "engine/Excitacion.h"
#include "engine/Recinto.h"
#include "engine/Zona.h"
#include "tests/engine/ZonaPrueba.h"

using namespace motor;
using pruebas::ElementoPrueba;
using pruebas::superficie;

namespace {

// A 2 × 2 × 2 m room (space 0) under the real climate object: floor, roof, four walls
// over the outside, and a 1 m2 south window (x 0.5..1.5, z 0.5..1.5). Outward outlines
// as the building gives them; exterior surface i is element i, the window is 6.
struct Sala {
  explicit Sala(const std::string& metodo)
      : run("\"S1\" = SPACE\r\n   AREA = 4\r\n   INTERIOR-RADIATION = " + metodo + "\r\n   ..\r\n") {
    std::filesystem::copy_file(std::filesystem::path(SUITE_DATA_DIR) / "librerias" / "DistribucionDifusa.txt",
                               run.dir / "DistribucionDifusa.txt",
                               std::filesystem::copy_options::overwrite_existing);
    LiberaDirectorios();
    PonDirectorioPrograma(run.dir.string() + "/");
    auto e = [&](const char* n, int cara, float area, std::unique_ptr<PoliArea> p, const char* clase) {
      elementos.push_back(std::make_unique<ElementoPrueba>(n, std::vector<int>{cara, -1}, area, std::move(p), 1.0f, clase));
    };
    const char* muro = "onedimensional_wall";
    e("\"SUELO\"", 0, 4, superficie({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}}), muro);
    e("\"TECHO\"", 1, 4, superficie({{0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}}), muro);
    e("\"SUR\"", 2, 3, superficie({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}), muro);
    e("\"NORTE\"", 3, 4, superficie({{2, 2, 0}, {0, 2, 0}, {0, 2, 2}, {2, 2, 2}}), muro);
    e("\"ESTE\"", 4, 4, superficie({{2, 0, 0}, {2, 2, 0}, {2, 2, 2}, {2, 0, 2}}), muro);
    e("\"OESTE\"", 5, 4, superficie({{0, 2, 0}, {0, 0, 0}, {0, 0, 2}, {0, 2, 2}}), muro);
    e("\"V\"", 6, 1, superficie({{0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, {1.5f, 0, 1.5f}, {0.5f, 0, 1.5f}}), "window");
    elementos.back()->absortancia = 0.1f;
    elementos.back()->transmitancia = 0.8f;
    exteriores = std::make_unique<Recinto>(7);
    for (int i = 0; i < 7; ++i) exteriores->PonSuperficie(i, elementos[size_t(i)]->poligonoA.get());

    clima.latitud = 40.0f;
    // Two January days: sun from 7 to 16 h (solar hours 7.5 to 16.5), due south at noon.
    for (int t = 0; t < pruebas::RunZona::kHoras; ++t) {
      const int h = t % 24;
      const bool dia = h >= 7 && h <= 16;
      clima.temperaturaExterior.push_back(8);
      clima.temperaturaCielo.push_back(-5);
      clima.directaHorizontal.push_back(dia ? 300.0f : 0.0f);
      clima.difusaHorizontal.push_back(dia ? 80.0f : 0.0f);
      clima.azimutSolar.push_back(15.0f * float(h - 12));
      clima.cenitSolar.push_back(dia ? 65.0f : 100.0f);
      clima.humedadAbsoluta.push_back(0.006f);
      clima.velocidadViento.push_back(2);
      clima.direccionViento.push_back(0);
    }
    const int ventanas[] = {6};
    clima.PonSitio(exteriores.get(), ventanas, nullptr, nullptr, 1, 0);
    clima.Calcula();
    clima.puntosPorMetro = 2.0f;

    zona = run.zona("\"S1\"", -1, {"\"SUELO\""}, "\"TECHO\"", 0.0f, 4.0f, 2.0f);
    for (auto& el : elementos) lista.push_back(el.get());
    zona->IniciaElementos(int(lista.size()), lista.data());
  }
  ~Sala() {
    LiberaDirectorios();
    PonDirectorioPrograma("");
  }
  pruebas::RunZona run;
  std::vector<std::unique_ptr<ElementoPrueba>> elementos;
  std::vector<Elemento*> lista;
  std::unique_ptr<Recinto> exteriores;
  Excitacion clima{"clima.txt"};
  std::unique_ptr<Zona> zona;
};

float suma(const std::vector<float>& v) { return std::accumulate(v.begin(), v.end(), 0.0f); }

}  // namespace

TEST(ZonaRadiacionInterior, MetodoCalculadoConElTrazador) {
  Sala s("CALCULATED");
  ASSERT_EQ(entorno::radiacionInterior(), &s.clima);
  s.zona->IniciaSuperficies();
  const auto& f = s.zona->repartoSolar;
  ASSERT_EQ(f.size(), size_t(7));
  EXPECT_NEAR(suma(f), 1.0f, 1e-5);
  for (float v : f) EXPECT_GE(v, 0.0f);
  // Sun hours symmetric about noon and a room symmetric about its north-south axis:
  // east and west walls take the same share; the low January sun lights the floor and
  // the north wall more than the ceiling, which only gets reflections and sky.
  // (within the spread of the sampled reflections, whose directions follow each face)
  EXPECT_NEAR(f[4], f[5], 0.01f);
  EXPECT_GT(f[0], f[1]);
  EXPECT_GT(f[3], f[1]);
  // The trace files of the distribution go to the temporary directory.
  EXPECT_TRUE(std::filesystem::exists(DameDirectorios()->DameRutaTmp("radDirecta.sal")));
}

TEST(ZonaRadiacionInterior, MetodoAproximadoConLaCaja) {
  Sala s("APPROACHED");
  s.zona->IniciaSuperficies();
  const auto& f = s.zona->repartoSolar;
  ASSERT_EQ(f.size(), size_t(7));
  EXPECT_NEAR(suma(f), 1.0f, 1e-5);
  for (float v : f) EXPECT_GE(v, 0.0f);
  // In a 4 m2 room the box coefficients send the whole beam to the side and opposite
  // walls (the floor's rest clips at 0): those take the most, the side walls alike.
  EXPECT_FLOAT_EQ(f[4], f[5]);
  EXPECT_GT(f[3], f[0]);
  EXPECT_GT(f[3], f[1]);
}

TEST(ZonaRadiacionInterior, CaraHaciaElEspacio) {
  // The traced face is the outline turned toward the space: a floor over the outside
  // faces up into the room; a face whose first side looks into the space keeps its
  // outline.
  Sala s("CALCULATED");
  int n = 49;
  s.clima.CreaRadiacion(0, 13, 5, 7, &n);
  s.clima.puntosPorMetro = 1.0f;
  auto propia = std::make_unique<ElementoPrueba>("\"P\"", std::vector<int>{-1, 9}, 4.0f,
                                                 superficie({{0, 0, 2}, {0, 2, 2}, {2, 2, 2}, {2, 0, 2}}));
  s.clima.PreparaRadiacion({s.lista[0], propia.get()}, 0);
  Punto normal;
  s.clima.DameSuperficieRadiacion(0)->DameNormal(normal);
  EXPECT_FLOAT_EQ(normal.z, 1.0f);
  s.clima.DameSuperficieRadiacion(1)->DameNormal(normal);
  EXPECT_FLOAT_EQ(normal.z, -1.0f);
  std::vector<float> f[2];
  s.clima.CalculaRadiacion(0, 0, f);
  EXPECT_NEAR(suma(f[0]), 1.0f, 1e-5);
  s.clima.BorraRadiacion();
}

TEST(ZonaRadiacionInterior, LasFraccionesPesanElArea) {
  // Two open faces under the same sky, 1 and 4 m2, black: the same irradiance, so the
  // absorbed shares follow the areas.
  pruebas::RunZona run("");
  LiberaDirectorios();
  PonDirectorioPrograma(run.dir.string() + "/");
  Excitacion e("clima.txt");
  e.latitud = 40.0f;
  for (int t = 0; t < pruebas::RunZona::kHoras; ++t) {
    e.directaHorizontal.push_back(t % 24 >= 8 && t % 24 <= 16 ? 300.0f : 0.0f);
    e.difusaHorizontal.push_back(t % 24 >= 8 && t % 24 <= 16 ? 80.0f : 0.0f);
  }
  ElementoPrueba a("\"A\"", {0, -1}, 1.0f, pruebas::horizontal());
  ElementoPrueba b("\"B\"", {1, -1}, 4.0f, superficie({{5, 0, 0}, {7, 0, 0}, {7, 2, 0}, {5, 2, 0}}));
  a.absortancia = b.absortancia = 1.0f;
  int n = 49;
  e.CreaRadiacion(-1, 13, 5, 7, &n);
  e.PreparaRadiacion({&a, &b}, -1);
  std::vector<float> f[2];
  e.CalculaRadiacion(0, 0, f);
  EXPECT_NEAR(f[0][0], 0.2f, 1e-5);
  EXPECT_NEAR(f[0][1], 0.8f, 1e-5);
  // No summer hour in the run: the summer row stays 0.
  EXPECT_EQ(f[1], std::vector<float>(2, 0.0f));

  // Asked for them, the trace files get the grid points of each face with its header,
  // then one line per hour of the year and face.
  std::filesystem::remove(run.dir / "radDirecta.sal");
  std::filesystem::remove(run.dir / "Iluminacion.sal");
  e.CalculaRadiacion(1, 1, f);
  auto lineas = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<std::string> v;
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  };
  const auto rad = lineas(run.dir / "radDirecta.sal");
  ASSERT_EQ(rad.size(), size_t(4 + 1 + 16 + 1 + 8760 * 2));
  EXPECT_EQ(rad[4], ",RD,Rd,RrD,Rrd\r");
  EXPECT_EQ(rad[0], ",0.250000,0.250000,0.000000\r");
  const auto ilu = lineas(run.dir / "Iluminacion.sal");
  ASSERT_EQ(ilu.size(), size_t(8760 * 2));
  EXPECT_EQ(std::count(ilu[20].begin(), ilu[20].end(), ','), 6);
  LiberaDirectorios();
  PonDirectorioPrograma("");
}

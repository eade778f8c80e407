#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/ConfiguracionRegional.h"
#include "engine/AleatorioC.h"
#include "engine/Directorios.h"
#include "engine/PropRadVariables.h"
#include "engine/Rayo.h"
#include "SuperficiesPrueba.h"
#include "TerminaMotor.h"

using namespace motor;

namespace {

// A library folder (the program folder without config.ini) holding a distribution whose
// angle grows linearly with the probability: angle = 90 p.
class Biblioteca {
 public:
  Biblioteca() {
    dir = std::filesystem::path(SUITE_TEST_WORK) / "proprad";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "lineal.dis", std::ios::binary) << "3\r\n0 0\r\n45 0.5\r\n90 1\r\n";
    LiberaDirectorios();
    PonDirectorioPrograma(dir.string() + "/");
  }
  ~Biblioteca() {
    LiberaDirectorios();
    PonDirectorioPrograma("");
  }
  std::filesystem::path dir;
};

}  // namespace

TEST(PropRadVariables, AjustaMallaEligeElPatronMasCercano) {
  struct Caso {
    int n, ajustado, anillos, sectores;
  };
  // 49: 3·16+1 = 49 against 37 and 46. 13 and 5: the layouts of the two ray sets.
  const Caso casos[] = {{49, 49, 4, 12}, {13, 13, 2, 6}, {5, 5, 1, 4}, {40, 37, 3, 12}};
  PropRadVariables p(1, "", "", 0.0f, 0.0f);
  for (const Caso& c : casos) {
    int n = c.n, anillos = 0, sectores = 0;
    p.AjustaMalla(&n, &anillos, &sectores);
    EXPECT_EQ(n, c.ajustado) << c.n;
    EXPECT_EQ(anillos, c.anillos) << c.n;
    EXPECT_EQ(sectores, c.sectores) << c.n;
  }
}

TEST(PropRadVariables, SinFactoresNoLeeFicheros) {
  // No file exists anywhere: nothing is read, the surface is black and its patches null.
  PropRadVariables p(9, "no-existe.dis", "tampoco.dis", 0.0f, 0.0f);
  EXPECT_FALSE(p.leidoF1);
  EXPECT_FALSE(p.leidoF2);
  EXPECT_FLOAT_EQ(p.Absortancia(), 1.0f);
  EXPECT_EQ(p.DameNumeroPuntos(), 9);
  float a = -1, z = -1;
  p.DireccionPatch(3, 13, &a, &z);
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(z, 0.0f);
}

TEST(PropRadVariables, DistribucionesYParches) {
  Biblioteca b;
  PropRadVariables p(4, "lineal.dis", "lineal.dis", 0.7f, 0.2f);
  ASSERT_TRUE(p.leidoF1 && p.leidoF2);
  EXPECT_EQ(p.transmision.n, 3);
  EXPECT_FLOAT_EQ(p.transmision.angulos[1], 45.0f);
  EXPECT_NEAR(p.Absortancia(), 0.1f, 1e-6);
  EXPECT_FLOAT_EQ(p.DameTransmitancia(0.3f), 0.7f);
  EXPECT_FLOAT_EQ(p.DameReflectancia(0.3f), 0.2f);
  // Patches of 13: the pole, then ring 1 (index 1..6) and ring 2 (7..12), six sectors.
  struct Caso {
    int indice;
    float angulo, azimut;
  };
  const Caso casos[] = {{0, 90.0f, 0.0f},
                        {1, 90.0f * 12 / 13, 0.0f},
                        {4, 90.0f * 9 / 13, 180.0f},
                        {7, 90.0f * 6 / 13, 30.0f},
                        {12, 90.0f * 1 / 13, 330.0f}};
  for (const Caso& c : casos) {
    float a = 0, z = 0;
    p.DireccionPatch(c.indice, 13, &a, &z);
    EXPECT_NEAR(a, c.angulo, 1e-4) << c.indice;
    EXPECT_NEAR(z, c.azimut, 1e-4) << c.indice;
  }
  // Only a reflection file: the absorptance loses the reflectance only.
  PropRadVariables r(1, "", "lineal.dis", 0.0f, 0.3f);
  EXPECT_NEAR(r.Absortancia(), 0.7f, 1e-6);
}

TEST(PropRadVariables, SorteosDeDirecciones) {
  Biblioteca b;
  auto suelo = pruebas::horizontal();
  PropRadVariables p(1, "", "lineal.dis", 0.0f, 0.5f, suelo.get());
  EXPECT_EQ(PropRad::DameDe(suelo.get()), &p);
  AleatorioC::DelProceso().Siembra(7);
  for (int i = 0; i < 50; ++i) {
    const Punto d = p.DireccionDifusa();
    EXPECT_NEAR(d.x * d.x + d.y * d.y + d.z * d.z, 1.0f, 1e-5);
    EXPECT_GE(d.z, 0.0f);  // into the hemisphere in front of the floor
    float a = -1, z = -1;
    p.SorteaAngulos(&a, &z);
    EXPECT_TRUE(a == 0.0f || a == 45.0f) << a;  // one point back from the first above the draw
    EXPECT_GE(z, 0.0f);
    EXPECT_LE(z, 360.0f);
  }
  Rayo rayo;
  rayo.direccion = {1, 2, 3};
  int tipo = 0;
  EXPECT_EQ(p.Refleja(&tipo, rayo), 1);  // not a reflection: the ray is left alone
  EXPECT_EQ(rayo.direccion.x, 1.0f);
  tipo = 1;
  EXPECT_EQ(p.Refleja(&tipo, rayo), 1);
  EXPECT_EQ(rayo.valido, 1);
  EXPECT_NEAR(rayo.direccion.x * rayo.direccion.x + rayo.direccion.y * rayo.direccion.y +
                  rayo.direccion.z * rayo.direccion.z,
              1.0f, 1e-5);
  p.umbral = 1.1f;  // every draw absorbed
  EXPECT_EQ(p.Refleja(&tipo, rayo), 0);
}

TEST(PropRadVariables, FicheroQueFaltaOMalNombradoTerminaElCalculo) {
  Biblioteca b;
  EXPECT_TERMINA(PropRadVariables(1, "falta.dis", "", 0.5f, 0.0f), 3, "ERROR AL ABRIR EL FICHERO");
  // A name that would leave the library folder is refused before anything is opened.
  EXPECT_TERMINA(PropRadVariables(1, "", "../proprad/lineal.dis", 0.0f, 0.5f), 3, "ERROR AL ABRIR EL FICHERO");
  std::ofstream(b.dir / "corto.dis", std::ios::binary) << "4\r\n0 0\r\n90 1\r\n";
  EXPECT_TERMINA(PropRadVariables(1, "corto.dis", "", 0.5f, 0.0f), 3, "corto.dis");
  std::ofstream(b.dir / "desordenado.dis", std::ios::binary) << "2\r\n0 0.5\r\n90 0.2\r\n";
  EXPECT_TERMINA(PropRadVariables(1, "desordenado.dis", "", 0.5f, 0.0f), 3, "orden creciente");
}

TEST(PropRadVariables, CorrigeSeparadorDecimal) {
  const char original = ConfiguracionRegional::DameSeparadorDecimal();
  std::string s;
  ConfiguracionRegional::PonSeparadorDecimal('.');
  EXPECT_EQ(CorrigeSeparadorDecimal("1,5", s), 1);
  EXPECT_EQ(s, "1.5");
  ConfiguracionRegional::PonSeparadorDecimal(',');
  CorrigeSeparadorDecimal("1.5", s);
  EXPECT_EQ(s, "1,5");
  ConfiguracionRegional::PonSeparadorDecimal(original);
}

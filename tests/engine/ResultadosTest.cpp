// The engine's writer of titled numeric blocks.
#include "engine/Resultados.h"

#include <gtest/gtest.h>

#include <limits>

#include "SalidasPrueba.h"
#include "TerminaMotor.h"

namespace {

using namespace salidas;
using motor::Resultados;

// The line end comes first, so pieces can be joined without separators: the expected file opens
// with a line end and has none after its last row.
const std::string kBanner = "\r\n//***********************************";

TEST(Resultados, BlocksAreTitledBetweenBannersAndLinesBeginWithALineEnd) {
  const fs::path dir = fs::path(SUITE_TEST_WORK) / "Resultados";
  fs::create_directories(dir);
  const fs::path ruta = dir / "res.txt";
  std::vector<std::vector<float>> tabla(12, std::vector<float>{1.0f, -2.5f, 3.0f});
  std::vector<const float*> filas;
  // These pointers refer to the rows inside tabla, so tabla must not be resized or destroyed while
  // filas is in use.
  for (const auto& f : tabla) filas.push_back(f.data());
  const float a[2] = {0, 1}, b[2] = {1, 1}, c[2] = {1, 1}, d[2] = {0, 1}, e[2] = {5, 6}, f[2] = {20, 21},
              gg[2] = {22, 23};
  {
    Resultados r(ruta.string());
    r.EscribeTabla("Tabla", filas.data(), 12, 3);
    // Zero rows still produce the title between its two banners, with nothing under it.
    r.EscribeTabla("Vacia", filas.data(), 0, 3);
    r.EscribeSerie("Serie", a, b, c, d, e, f, gg, 2);
    EXPECT_FALSE(fs::exists(ruta));  // whole or not at all
    r.Cierra();
  }
  std::string esperado = kBanner + "\r\nTabla" + kBanner;
  // Table rows carry a space before the first value and a comma after the last; the series rows
  // below have neither.
  for (int i = 0; i < 12; ++i) esperado += "\r\n 1.000000, -2.500000, 3.000000,";
  esperado += kBanner + "\r\nVacia" + kBanner;
  esperado += kBanner + "\r\nSerie" + kBanner;
  // Row i takes element i of each of the seven arrays, so the first row is 0, 1, 1, 0, 5, 20, 22.
  esperado += "\r\n0.000000, 1.000000, 1.000000, 0.000000, 5.000000, 20.000000, 22.000000";
  esperado += "\r\n1.000000, 1.000000, 1.000000, 1.000000, 6.000000, 21.000000, 23.000000";
  EXPECT_EQ(lee(ruta), esperado);
}

TEST(Resultados, AMultipliedSpaceHasNoTemperatureColumn) {
  const fs::path dir = fs::path(SUITE_TEST_WORK) / "Resultados";
  fs::create_directories(dir);
  motor::Zona z1("\"A\"", -1), z3("\"C\"", -3);
  z1.temperaturaAire = {20.0f, 21.0f};
  z3.temperaturaAire = {18.0f, 19.5f};
  motor::Zona* zonas[3] = {&z1, nullptr, &z3};
  // The flag at index 1 matches the null zone pointer. Each output row is one hour across the
  // remaining zones: 20 and 18, then 21 and 19.5.
  const int multiplicada[3] = {0, 1, 0};
  {
    Resultados r((dir / "t.txt").string());
    r.EscribeTemperaturasZonas("Temperatura real de cada zona", zonas, 3, 2, multiplicada);
    r.Cierra();
  }
  // An early stop unwinds before the file is closed: nothing is left, no temporary either.
  {
    Resultados r((dir / "parada.txt").string());
    r.EscribeTemperaturasZonas("Temperatura real de cada zona", zonas, 3, 2, multiplicada);
  }
  EXPECT_FALSE(fs::exists(dir / "parada.txt"));
  // The tests here share this directory, so the check is on the extension: other results may be
  // present, but a leftover temporary with another extension fails.
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().extension(), ".txt") << e.path();
  EXPECT_EQ(lee(dir / "t.txt"), kBanner + "\r\nTemperatura real de cada zona" + kBanner +
                                    "\r\n20.000000, 18.000000, \r\n21.000000, 19.500000, ");
}

// A result that is not a number stops the run before its block reaches the file.
TEST(Resultados, ANonFiniteResultIsNeverWritten) {
  const fs::path dir = fs::path(SUITE_TEST_WORK) / "Resultados";
  fs::create_directories(dir);
  for (const float malo : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
    const float fila[3] = {1.0f, malo, 3.0f};
    const float* filas[1] = {fila};
    Resultados r((dir / "nf.txt").string());
    EXPECT_TERMINA(r.EscribeTabla("Tabla", filas, 1, 3), 3, "Resultado no finito (nan o inf)");
    // Neither the title nor the valid 1.0 ahead of the bad value may show up in the file.
    EXPECT_EQ(lee(dir / "nf.txt"), "");
  }
}

TEST(Resultados, AFileThatCannotBeCreatedEndsTheRun) {
  // Nothing here creates the directory "falta", so the constructor itself must end the run, before
  // any block is written.
  EXPECT_TERMINA(Resultados r((fs::path(SUITE_TEST_WORK) / "falta" / "r.txt").string()), 3,
                 "No se puede abrir el fichero: ");
}

}  // namespace

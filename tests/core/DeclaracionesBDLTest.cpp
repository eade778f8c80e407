// The declared values of the project language: the office, each case one change of it,
// refused naming the file, the line, the object, the keyword, the value and what was
// expected; the bundled projects as they stand are sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FicherosPrueba.h"
#include "core/DeclaracionesBDL.h"

namespace {

TEST(DeclaracionesBDL, CadaValorFueraDeSuDeclaracionSeRechaza) {
  for (const char* ejemplo : {"oficina", "vivienda", "pareada"}) {
    const std::string ruta = std::string(SUITE_EXAMPLES_DIR) + "/" + ejemplo + "/" + ejemplo + ".cte";
    const std::string texto = prueba::lee(ruta);
    ASSERT_FALSE(texto.empty()) << ruta;
    EXPECT_EQ(declaracionesbdl::Comprueba(ruta, texto), std::vector<std::string>{}) << ejemplo;
  }
  const std::string oficina = prueba::lee(std::string(SUITE_EXAMPLES_DIR) + "/oficina/oficina.cte");
  auto cambia = [&](const std::string& de, const std::string& a) {
    std::string t = oficina;
    const size_t p = t.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    return p == std::string::npos ? t : t.replace(p, de.size(), a);
  };
  std::string capas = "( 0.010000";
  for (int i = 1; i < 200; ++i) capas += ", 0.01";
  struct Caso {
    const char* clase;
    std::string texto, fallo;
  };
  const std::string ventana = "p.cte, línea 439, objeto \"P01_E01_VS\": ";
  const Caso casos[] = {
      {"el marco de U negativa", cambia("FRAME-CONDUCT =              2", "FRAME-CONDUCT = -2"),
       ventana + "FRAME-CONDUCT = -2: la transmitancia del marco va de más de 0 a 10 W/m2K"},
      {"la infiltración negativa", cambia("INF-COEF       =              9", "INF-COEF = -9"),
       "p.cte, línea 441, objeto \"P01_E01_VS\": INF-COEF = -9: la permeabilidad al aire no puede ser negativa"},
      {"la solera de área negativa", cambia("AREA          =             120", "AREA = -120"),
       "p.cte, línea 557, objeto \"P01_E01_SO\": AREA = -120: el área no puede ser negativa"},
      {"la planta multiplicada por 1.5", cambia("      MULTIPLIER    = 1", "      MULTIPLIER    = 1.5"),
       "p.cte, línea 397, objeto \"P01\": MULTIPLIER = 1.5: el multiplicador de la planta es un número entero de 1 a "
       "10000"},
      {"la planta multiplicada por 0", cambia("      MULTIPLIER    = 1", "      MULTIPLIER    = 0"),
       "p.cte, línea 397, objeto \"P01\": MULTIPLIER = 0: el multiplicador"},
      {"una capa de un millón de metros", cambia("( 0.010000, 0.080000", "( 0.010000, 1e6"),
       "p.cte, línea 249, objeto \"F02 Fachada SATE y ladrillo\": THICKNESS: el valor 2 (1e6) cada espesor es a lo "
       "sumo de 10 m"},
      {"doscientas capas", cambia("( 0.010000, 0.080000, 0.240000,          0.015)", capas + ")"),
       "p.cte, línea 249, objeto \"F02 Fachada SATE y ladrillo\": THICKNESS da 200 valores"},
      {"un valor que no es número", cambia("INF-COEF       =              9", "INF-COEF = nueve"),
       "p.cte, línea 441, objeto \"P01_E01_VS\": INF-COEF = nueve: no es un número"},
      {"una clave dada dos veces", cambia("INF-COEF       =              9", "INF-COEF = 9\n INF-COEF = 90"),
       "p.cte, línea 442, objeto \"P01_E01_VS\": INF-COEF = 90: la clave se da otra vez"},
  };
  for (const Caso& c : casos) {
    const auto fallos = declaracionesbdl::Comprueba("p.cte", c.texto);
    ASSERT_EQ(fallos.size(), 1u) << c.clase << (fallos.empty() ? "" : "\n" + fallos[0]);
    EXPECT_EQ(fallos[0].rfind(c.fallo, 0), 0u) << c.clase << "\n" << fallos[0];
  }
}

}  // namespace

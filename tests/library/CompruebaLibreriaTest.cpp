// The check of a library read: every element an element names is found, every value with
// a physical range is inside it, and absent values that took their defaults are told.
#include <gtest/gtest.h>

#include <algorithm>

#include "EntornoLibreria.h"
#include "FicherosPrueba.h"
#include "library/CompruebaLibreria.h"
#include "library/GestorBD.h"
#include "library/Layers.h"
#include "library/Material.h"

namespace {

// The path is also part of the expected messages, so the tests build those from this constant.
const std::string kFichero = std::string(SUITE_TEST_FIXTURES) + "/libreria_imposible.inp";

class CompruebaLibreriaTest : public EntornoLibreria {};

// The catalogues are loaded first. Comprueba then goes over the program kind, with the path and
// text of the file beside it, and fills the report with failures and defaults.
TEST_F(CompruebaLibreriaTest, CadaFalloNombraFicheroLineaElementoYCampo) {
  GestorBD bd("Programa", bdLibreria::Programa);
  bd.LeeTipoLibreria(kFichero);
  // Nothing is made up for a name that no catalogue holds.
  EXPECT_EQ(bdMateriales::Registrada(bdLibreria::Programa)->BuscaPorNombre("Nadie"), nullptr);
  // The opening H1 names a glazing and a frame that do not exist. The counts stay at the one of
  // each that the file defines, so neither was created to satisfy it.
  EXPECT_EQ(bdAcristalamientos::Registrada(bdLibreria::Programa)->NumeroHijos(), 1);
  EXPECT_EQ(bdMarcos::Registrada(bdLibreria::Programa)->NumeroHijos(), 1);

  compruebalibreria::Informe informe;
  compruebalibreria::Comprueba(bdLibreria::Programa, {{kFichero, prueba::lee(kFichero)}}, "en el fichero", informe);
  const std::string f = kFichero + ", línea ";
  const std::vector<std::string> esperados = {
      f + "6, objeto \"A\": CONDUCTIVITY = -1.3: la conductividad va de 0.001 a 1000 W/mK",
      f + "18, objeto \"R\": RESISTANCE = 0: la resistencia va de más de 0 a 100 m2K/W",
      f + "21, objeto \"F1\": MATERIAL = \"Nadie\": no hay ningún material (MATERIAL) con ese nombre en el "
          "fichero",
      f + "26, objeto \"F2\": THICKNESS: el espesor -0.04 de la capa 2 (B) va de más de 0 a 10 m",
      f + "30, objeto \"F3\": THICKNESS da 2 espesores y MATERIAL 3 materiales: cada capa lleva un espesor",
      f + "37, objeto \"VD\": SHADING-COEF = 1.5: el coeficiente de sombra va de 0 a 1",
      f + "43, objeto \"MP\": FRAME-ABS = 2: la absortividad va de 0 a 1",
      f + "48, objeto \"H1\": PORCENTAGE = 150: la fracción de marco va de 0 a 100 %",
      f + "46, objeto \"H1\": GLASS-TYPE = \"Ninguno conocido\": no hay ningún vidrio (GLASS-TYPE) con ese "
          "nombre en el fichero",
      f + "47, objeto \"H1\": NAME-FRAME = \"MQ\": no hay ningún marco (NAME-FRAME) con ese nombre en el "
          "fichero",
  };
  EXPECT_EQ(informe.fallos, esperados);

  // Values the file leaves out take their defaults, and the check log is told.
  const std::vector<std::pair<int, std::string>> defectos = {
      {Material::kTipo, "B: DENSITY no figura en " + kFichero + "; se toma el valor por defecto 1500."},
      {Layers::kTipo, "F4: THICKNESS no figura en " + kFichero + "; cada capa toma el espesor de su material."},
  };
  // Left-out values are kept apart from the failures. The missing DENSITY of "B" is reported here
  // with the 1500 it took and adds nothing to fallos.
  EXPECT_EQ(informe.defectos, defectos);
}

TEST_F(CompruebaLibreriaTest, UnaLibreriaSanaNoTieneFallosNiDefectos) {
  const std::string sana = std::string(SUITE_TEST_FIXTURES) + "/libreria_seis.inp";
  GestorBD bd("Programa", bdLibreria::Programa);
  bd.LeeTipoLibreria(sana);
  compruebalibreria::Informe informe;
  compruebalibreria::Comprueba(bdLibreria::Programa, {{sana, prueba::lee(sana)}}, "en el fichero", informe);
  // Comparing with an empty vector makes a failing run print the unexpected messages, which a
  // check on empty() would not.
  EXPECT_EQ(informe.fallos, std::vector<std::string>{});
  EXPECT_TRUE(informe.defectos.empty());
}

}  // namespace

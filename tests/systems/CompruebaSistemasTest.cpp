// The check of a project's systems file: the bundled examples pass, a factor the file
// defines satisfies the role that names it, and what the loaders could not build is
// refused with its line. The per-rule refusals run through the whole program in the
// certification end-to-end test.
#include <gtest/gtest.h>

#include <string>

#include "FicherosPrueba.h"
#include "systems/CompruebaSistemas.h"

namespace {

using compruebasistemas::Comprueba;

compruebasistemas::Contexto contexto() {
  compruebasistemas::Contexto c;
  for (const char* e : {"P01_E01", "P01_E02", "P01_E03", "P02_E01", "P02_E02", "P02_E03"}) c.espacios.insert(e);
  c.tiposEnergia = compruebasistemas::TiposEnergia(prueba::lee(std::string(SUITE_DATA_DIR) + "/librerias/BDTablasyEquipos.xml"));
  return c;
}

TEST(CompruebaSistemas, LosEjemplosNoTienenFallos) {
  EXPECT_TRUE(contexto().tiposEnergia.count("Gas Natural"));
  for (const char* ejemplo : {"vivienda", "oficina"}) {
    const std::string ruta = std::string(SUITE_EXAMPLES_DIR) + "/" + ejemplo + "/" + ejemplo + ".xml";
    EXPECT_EQ(Comprueba(ruta, prueba::lee(ruta), contexto()), std::vector<std::string>{}) << ejemplo;
  }
}

TEST(CompruebaSistemas, UnFactorDefinidoSirveYUnoIlegibleNo) {
  const std::string xml =
      "<Definicion_Sistema>\n <Edificio nombre=\"p\">\n  <Contenedor nombre=\"FactoresDeCorreccion\">\n"
      "   <CurvaComportamiento nombre=\"Curva T\">\n    <numeroVariablesIndependientes>1</numeroVariablesIndependientes>\n"
      "   </CurvaComportamiento>\n"
      "   <TablaComportamiento nombre=\"Tabla cuatro\">\n"
      "    <numeroVariablesIndependientes>4</numeroVariablesIndependientes>\n   </TablaComportamiento>\n"
      "  </Contenedor>\n  <Contenedor nombre=\"Equipos\">\n   <EQ_Caldera nombre=\"C\">\n"
      "    <cap_T>\"Curva T\"</cap_T>\n    <ren_T>\"Tabla cuatro\"</ren_T>\n    <renNom>0,9</renNom>\n"
      "   </EQ_Caldera>\n  </Contenedor>\n </Edificio>\n</Definicion_Sistema>\n";
  EXPECT_EQ(Comprueba("s.xml", xml, contexto()),
            (std::vector<std::string>{
                "s.xml, l\xC3\xADnea 8, TablaComportamiento \"Tabla cuatro\": numeroVariablesIndependientes = \"4\": un "
                "factor de correcci\xC3\xB3n tiene 1, 2 o 3 variables",
                "s.xml, l\xC3\xADnea 14, EQ_Caldera \"C\": ren_T = \"Tabla cuatro\": no hay ning\xC3\xBAn factor de "
                "correcci\xC3\xB3n con ese nombre en el fichero de sistemas"}));
}

TEST(CompruebaSistemas, UnFicheroQueNoEsXMLEsUnFallo) {
  const auto f = Comprueba("s.xml", "<Definicion_Sistema>\n <Edificio>\n", contexto());
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].rfind("s.xml, l\xC3\xADnea 2: no es un fichero XML legible (", 0), 0u) << f[0];
}

}  // namespace

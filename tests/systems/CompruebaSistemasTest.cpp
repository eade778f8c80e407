// The check of a project's systems file: the bundled examples pass, a factor the file
// defines satisfies the role that names it, and a factor the loader leaves out does not. The per-rule refusals run through the whole program in the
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

// A factor the loader leaves out (its count is not "1", "2" or "3") is a fault only when
// an equipment names it.
TEST(CompruebaSistemas, UnFactorDefinidoSirveYUnoQueNoSeCargaNo) {
  const std::string xml =
      "<Definicion_Sistema>\n <Edificio nombre=\"p\">\n  <Contenedor nombre=\"FactoresDeCorreccion\">\n"
      "   <CurvaComportamiento nombre=\"Curva T\">\n    <numeroVariablesIndependientes>1</numeroVariablesIndependientes>\n"
      "   </CurvaComportamiento>\n"
      "   <TablaComportamiento nombre=\"Tabla cuatro\">\n"
      "    <numeroVariablesIndependientes>4</numeroVariablesIndependientes>\n   </TablaComportamiento>\n"
      "   <TablaComportamiento nombre=\"Sin usar\">\n"
      "    <numeroVariablesIndependientes>02</numeroVariablesIndependientes>\n   </TablaComportamiento>\n"
      "  </Contenedor>\n  <Contenedor nombre=\"Equipos\">\n   <EQ_Caldera nombre=\"C\">\n"
      "    <cap_T>\"Curva T\"</cap_T>\n    <ren_T>\"Tabla cuatro\"</ren_T>\n    <renNom>0,9</renNom>\n"
      "   </EQ_Caldera>\n  </Contenedor>\n </Edificio>\n</Definicion_Sistema>\n";
  EXPECT_EQ(Comprueba("s.xml", xml, contexto()),
            (std::vector<std::string>{"s.xml, l\xC3\xADnea 17, EQ_Caldera \"C\": ren_T = \"Tabla cuatro\": el factor de "
                                      "correcci\xC3\xB3n tiene numeroVariablesIndependientes = \"4\" y ha de tener 1, 2 o 3 "
                                      "variables"}));
}

// A file that is no XML is its loader's to refuse.
TEST(CompruebaSistemas, UnFicheroQueNoEsXMLLoDejaAlCargador) {
  EXPECT_TRUE(Comprueba("s.xml", "<Definicion_Sistema>\n <Edificio>\n", contexto()).empty());
}

}  // namespace

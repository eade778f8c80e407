// The check of a project's systems file: the bundled examples pass, a factor the file
// defines satisfies the role that names it, and a factor the loader leaves out does not. The per-rule refusals run through the whole program in the
// certification end-to-end test. The installation's neutral factors, one for every role, and the
// examples' equipment naming them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>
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
      "   <CurvaComportamiento nombre=\"Curva T\">\n    <numeroVariablesIndependientes>1</numeroVariablesIndependientes>"
      "<coeficientes>1</coeficientes><exponentes>0</exponentes>\n"
      "   </CurvaComportamiento>\n"
      "   <TablaComportamiento nombre=\"Tabla cuatro\">\n"
      "    <numeroVariablesIndependientes>4</numeroVariablesIndependientes>\n   </TablaComportamiento>\n"
      "   <TablaComportamiento nombre=\"Sin usar\">\n"
      "    <numeroVariablesIndependientes>02</numeroVariablesIndependientes>\n   </TablaComportamiento>\n"
      "  </Contenedor>\n  <Contenedor nombre=\"Equipos\">\n   <EQ_Caldera nombre=\"C\">\n"
      "    <cap_T>\"Curva T\"</cap_T>\n    <ren_T>\"Tabla cuatro\"</ren_T>\n    <renNom>0,9</renNom><capNom>20</capNom>\n"
      "   </EQ_Caldera>\n  </Contenedor>\n </Edificio>\n</Definicion_Sistema>\n";
  EXPECT_EQ(Comprueba("s.xml", xml, contexto()),
            (std::vector<std::string>{"s.xml, línea 17, EQ_Caldera \"C\": ren_T = \"Tabla cuatro\": el factor de "
                                      "corrección tiene numeroVariablesIndependientes = \"4\" y ha de tener 1, 2 o 3 "
                                      "variables"}));
}

// Every factor over the inputs it declares (a part load never outside 0 to 1): finite, and
// positive wherever it multiplies (0 only at no part load); the text in its declared
// encoding.
TEST(CompruebaSistemas, LosFactoresFueraDeRangoYLosBytesQueNoSonUTF8SeRechazan) {
  auto conFactor = [](const std::string& factor) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Definicion_Sistema>\n <Edificio nombre=\"p\">\n"
           "  <Contenedor nombre=\"FactoresDeCorreccion\">\n" + factor +
           "\n  </Contenedor>\n </Edificio>\n</Definicion_Sistema>\n";
  };
  auto curva = [](const std::string& rol, const std::string& coeficientes, const std::string& exponentes,
                  const std::string& rango = "<minVI_1>0</minVI_1><maxVI_1>1</maxVI_1>") {
    return "   <CurvaComportamiento nombre=\"F\"><tipoPropiedad>" + rol +
           "</tipoPropiedad><numeroVariablesIndependientes>1</numeroVariablesIndependientes><nombreVI_1>x</nombreVI_1>" +
           rango + "<coeficientes>" + coeficientes + "</coeficientes><exponentes>" + exponentes +
           "</exponentes></CurvaComportamiento>";
  };
  const std::string f = "s.xml, línea 5, CurvaComportamiento \"F\": el factor de corrección ";
  const std::string rango = " y ha de ser un número finito mayor que 0 o 0 sin carga en todo su rango";
  struct Caso {
    std::string texto, fallo;  // empty: no fault
  };
  const Caso casos[] = {
      // Input proportional to part load is 0 at no load, and good.
      {conFactor(curva("conRef_FCP", "0;1", "0;1")), ""},
      {conFactor(curva("conRef_FCP", "-5;1", "0;1")), f + "da -5 con x = 0" + rango},
      {conFactor(curva("conCal_FCP", "0", "0")), f + "da 0 con x = 0.1" + rango},
      {conFactor(curva("conCal_FCP", "1e308;1e308", "0;1")), f + "da inf con x = 0.8" + rango},
      // A temperature curve over its declared range, and over -20 to 60 without one.
      {conFactor(curva("cap_T", "1;-0.02", "0;1", "<minVI_1>-10</minVI_1><maxVI_1>40</maxVI_1>")), ""},
      {conFactor(curva("cap_T", "1;-0.02", "0;1", "")),
       "s.xml, línea 5, CurvaComportamiento \"F\": el factor de corrección da -0.04 con x = 52 y ha de ser un "
       "número finito mayor que 0 en todo su rango"},
      {conFactor(curva("conRef_FCP", "nan;1", "0;1")),
       "s.xml, línea 5, CurvaComportamiento \"F\": coeficientes: \"nan\" no es un número finito"},
      {conFactor(curva("conRef_FCP", "1;1", "0")),
       "s.xml, línea 5, CurvaComportamiento \"F\": la curva tiene 2 coeficientes y 1 exponentes, y ha de tener 1 "
       "exponentes por coeficiente"},
      {conFactor("   <TablaComportamiento nombre=\"T\"><tipoPropiedad>ren_T</tipoPropiedad><numeroVariablesIndependientes>1"
                 "</numeroVariablesIndependientes><valoresVI_1>40;60</valoresVI_1><valoresVD>1;-0.5</valoresVD>"
                 "</TablaComportamiento>"),
       "s.xml, línea 5, TablaComportamiento \"T\": el factor de corrección tiene el valor -0.5 y sus valores "
       "han de ser mayores que 0"},
      {conFactor("   <!-- Caldera de condensaci\xF3n -->"),
       "s.xml, línea 5: el byte 0xF3 no es UTF-8 válido, y el fichero se declara en UTF-8"},
      // A factor an equipment names for a part-load role takes its input as a part load,
      // whatever range it declares: 0.8 + 0.2 x is positive from 0 to 1.
      {conFactor(curva("x", "0.8;0.2", "0;1", "<minVI_1>-20</minVI_1><maxVI_1>90</maxVI_1>") +
                 "\n  </Contenedor>\n  <Contenedor nombre=\"Equipos\">\n   <EQ_Caldera nombre=\"C\"><capNom>20</capNom>"
                 "<renNom>0.9</renNom><ren_FCP_Potencia>\"F\"</ren_FCP_Potencia></EQ_Caldera>"),
       ""},
      // Declared in Latin-1, the same byte is a letter.
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Definicion_Sistema><Edificio nombre=\"Sal\xF3n\"/>"
       "</Definicion_Sistema>\n",
       ""},
  };
  for (const Caso& c : casos) {
    const auto fallos = Comprueba("s.xml", c.texto, contexto());
    EXPECT_EQ(fallos, c.fallo.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.fallo}) << c.texto;
  }
}

// A file that is no XML is its loader's to refuse.
TEST(CompruebaSistemas, UnFicheroQueNoEsXMLLoDejaAlCargador) {
  EXPECT_TRUE(Comprueba("s.xml", "<Definicion_Sistema>\n <Edificio>\n", contexto()).empty());
}

// The installation's library carries, for every correction-factor role of every
// equipment class, one neutral factor: 1 at every condition, or (a consumption at part
// load) the part load itself. The examples' equipment name a factor for every role, of
// its own class and role, and their copies of a neutral factor are the library's.
TEST(CompruebaSistemas, CadaPapelTieneSuFactorNeutroYLosEjemplosLosUsan) {
  // Each class's roles; true where the neutral input is proportional to the part load.
  const std::map<std::string, std::map<std::string, bool>> roles = {
      {"EQ_Caldera", {{"cap_T", false}, {"ren_T", false}, {"ren_FCP_Potencia", false}, {"ren_FCP_Tiempo", false}}},
      {"EQ_CalefaccionElectrica", {{"con_FCP", true}}},
      {"EQ_ED_AireAgua_BDC", {{"cap_T", false}, {"con_T", false}, {"con_FCP", true}}},
      {"EQ_ED_AireAire_SF",
       {{"capTotRef_T", false}, {"capTotRef_FCP", false}, {"capSenRef_T", false}, {"conRef_T", false},
        {"conRef_FCP", true}}},
      {"EQ_ED_AireAire_BDC",
       {{"capTotRef_T", false}, {"capTotRef_FCP", false}, {"capSenRef_T", false}, {"conRef_T", false},
        {"conRef_FCP", true}, {"capCal_T", false}, {"conCal_T", false}, {"conCal_FCP", true}}},
      {"EQ_ED_UnidadExterior",
       {{"capTotRef_T", false}, {"capTotRef_FCP", false}, {"capSenRef_T", false}, {"conRef_T", false},
        {"conRef_FCP", true}, {"capCal_T", false}, {"conCal_T", false}, {"conCal_FCP", true}}},
  };
  auto lista = [](const pugi::xml_node& n, const char* clave) {
    std::vector<double> v;
    std::stringstream s(n.child(clave).text().get());
    for (std::string t; std::getline(s, t, ';');) v.push_back(std::stod(t));
    return v;
  };
  // The curve's value at x for every one of its variables.
  auto valor = [&](const pugi::xml_node& curva, double x) {
    const std::vector<double> c = lista(curva, "coeficientes"), e = lista(curva, "exponentes");
    const int variables = curva.child("numeroVariablesIndependientes").text().as_int();
    double suma = 0;
    for (size_t t = 0; t < c.size(); ++t) {
      double termino = c[t];
      for (int i = 0; i < variables; ++i) termino *= std::pow(x, e.at(t * variables + size_t(i)));
      suma += termino;
    }
    return suma;
  };
  pugi::xml_document libreria;
  ASSERT_TRUE(libreria.load_file((std::string(SUITE_DATA_DIR) + "/librerias/BDTablasyEquipos.xml").c_str()));
  std::map<std::string, pugi::xml_node> deLibreria;
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> neutros;
  for (pugi::xpath_node x : libreria.select_nodes("//Contenedor[@nombre='FactoresDeCorreccion']/*")) {
    const pugi::xml_node f = x.node();
    const std::string nombre = f.attribute("nombre").value();
    deLibreria[nombre] = f;
    if (nombre.rfind("Neutro", 0) != 0) continue;
    const std::string clase = f.child("tipoObjeto").text().get(), rol = f.child("tipoPropiedad").text().get();
    neutros[{clase, rol}].push_back(nombre);
    ASSERT_TRUE(roles.count(clase) && roles.at(clase).count(rol)) << nombre << ": " << clase << " " << rol;
    const bool proporcional = roles.at(clase).at(rol);
    EXPECT_EQ(nombre.rfind(proporcional ? "Neutro (proporcional a la carga) - " : "Neutro (1) - ", 0), 0u) << nombre;
    EXPECT_EQ(std::string(f.name()), "CurvaComportamiento") << nombre;
    const double minimo = f.child("minVI_1").text().as_double(), maximo = f.child("maxVI_1").text().as_double();
    for (double x : {minimo, 0.5 * (minimo + maximo), maximo})
      EXPECT_DOUBLE_EQ(valor(f, x), proporcional ? x : 1.0) << nombre << " at " << x;
  }
  for (const auto& [clase, papeles] : roles)
    for (const auto& [rol, proporcional] : papeles)
      EXPECT_EQ((neutros[{clase, rol}].size()), 1u) << clase << " " << rol;

  for (const char* ejemplo : {"vivienda", "oficina"}) {
    SCOPED_TRACE(ejemplo);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((std::string(SUITE_EXAMPLES_DIR) + "/" + ejemplo + "/" + ejemplo + ".xml").c_str()));
    std::map<std::string, pugi::xml_node> propios;
    for (pugi::xpath_node x : doc.select_nodes("//Contenedor[@nombre='FactoresDeCorreccion']/*"))
      propios[x.node().attribute("nombre").value()] = x.node();
    int equipos = 0;
    for (pugi::xpath_node x : doc.select_nodes("//Contenedor[@nombre='Equipos']/*")) {
      const pugi::xml_node eq = x.node();
      if (!roles.count(eq.name())) continue;
      ++equipos;
      for (const auto& [rol, proporcional] : roles.at(eq.name())) {
        std::string nombre = eq.child(rol.c_str()).text().get();
        if (nombre.size() >= 2 && nombre.front() == '"' && nombre.back() == '"') nombre = nombre.substr(1, nombre.size() - 2);
        const std::string donde = std::string(eq.name()) + " " + eq.attribute("nombre").value() + " " + rol;
        ASSERT_TRUE(propios.count(nombre) || deLibreria.count(nombre)) << donde << " = \"" << nombre << "\"";
        const pugi::xml_node f = propios.count(nombre) ? propios[nombre] : deLibreria[nombre];
        EXPECT_EQ(std::string(f.child("tipoObjeto").text().get()), eq.name()) << donde;
        EXPECT_EQ(std::string(f.child("tipoPropiedad").text().get()), rol) << donde;
        if (nombre.rfind("Neutro", 0) == 0 && propios.count(nombre)) {
          ASSERT_TRUE(deLibreria.count(nombre)) << donde;
          for (const char* clave : {"coeficientes", "exponentes", "numeroVariablesIndependientes"})
            EXPECT_EQ(std::string(f.child(clave).text().get()), deLibreria[nombre].child(clave).text().get())
                << donde << " " << clave;
        }
      }
    }
    EXPECT_GT(equipos, 0);
  }
}

}  // namespace

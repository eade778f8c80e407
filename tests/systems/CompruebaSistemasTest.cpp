// The check of a project's systems file: the bundled examples pass, a factor the file
// defines satisfies the role that names it, and a factor the loader leaves out does not. The per-rule refusals run through the whole program in the
// certification end-to-end test. The installation's neutral factors, one for every role, and the
// examples' equipment naming them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "FicherosPrueba.h"
#include "core/DocumentoXML.h"
#include "systems/CompruebaSistemas.h"

namespace {

using compruebasistemas::Comprueba;

// Each call builds a fresh context by value, so a test can add to its own copy without touching
// the others. The building's name is left unset, and the documents below that call their building
// "p" still come out with no fault; the test that checks the name sets it itself.
compruebasistemas::Contexto contexto() {
  compruebasistemas::Contexto c;
  for (const char* e : {"P01_E01", "P01_E02", "P01_E03", "P02_E01", "P02_E02", "P02_E03"}) c.espacios.insert(e);
  c.tiposEnergia = compruebasistemas::TiposEnergia(prueba::lee(std::string(SUITE_DATA_DIR) + "/librerias/BDTablasyEquipos.xml"));
  return c;
}

TEST(CompruebaSistemas, LosEjemplosNoTienenFallos) {
  // Shows that the library was found and its energy types parsed before anything is concluded from
  // an empty fault list. The absorption cases further down also name this fuel.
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
      "    <cap_T>\"Curva T\"</cap_T>\n    <ren_T>\"Tabla cuatro\"</ren_T>\n    <renNom>0.9</renNom><capNom>20</capNom>\n"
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
  // Builds a curve of one variable on a single line, with the fixed name F that the equipment case
  // refers to. Its value is the sum of each coefficient times x raised to its exponent, so "-5;1"
  // with "0;1" is -5 + x. An empty rango leaves out both limits, which is not the same as passing
  // 0 and 1.
  auto curva = [](const std::string& rol, const std::string& coeficientes, const std::string& exponentes,
                  const std::string& rango = "<minVI_1>0</minVI_1><maxVI_1>1</maxVI_1>") {
    return "   <CurvaComportamiento nombre=\"F\"><tipoPropiedad>" + rol +
           "</tipoPropiedad><numeroVariablesIndependientes>1</numeroVariablesIndependientes><nombreVI_1>x</nombreVI_1>" +
           rango + "<coeficientes>" + coeficientes + "</coeficientes><exponentes>" + exponentes +
           "</exponentes></CurvaComportamiento>";
  };
  const std::string f = "s.xml, línea 5, CurvaComportamiento \"F\": el factor de corrección ";
  // This ending belongs to the part-load roles, where 0 is accepted at x = 0. The temperature
  // curve's message is spelled out in its case because it has no such exception.
  const std::string rango = " y ha de ser un número finito mayor que 0 o 0 sin carga en todo su rango";
  struct Caso {
    std::string texto, fallo;  // empty: no fault
  };
  // The constant 0 passes at x = 0 and is caught at 0.1. 1e308 + 1e308 x is still finite at 0.7,
  // but at 0.8 it is past the largest double, near 1.797e308. The curve 1 - 0.02 x goes from 1.2
  // to 0.2 between -10 and 40; without limits it reaches -0.04 at 52. In UTF-8 the byte 0xF3 opens
  // a four-byte sequence, which the n after it cannot continue. That n also ends the hex escape: a
  // letter from a to f there would be read as part of it.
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
       "s.xml, línea 5, CurvaComportamiento \"F\": coeficientes = \"nan;1\": no es una lista de números finitos con "
       "punto decimal separados por \";\""},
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

// The office's systems document, each case one change of it: every class of bad input
// is refused naming the file, the line, the element and what was expected; the document
// as it stands is sound.
TEST(CompruebaSistemas, CadaClaseDeEntradaMalaSeRechazaEnElDocumento) {
  const std::string ruta = std::string(SUITE_EXAMPLES_DIR) + "/oficina/oficina.xml";
  const std::string oficina = prueba::lee(ruta);
  ASSERT_FALSE(oficina.empty());
  // Returns the document with the first occurrence of de replaced by a; later ones stay. If de is
  // not in the example, the failure is recorded and the document comes back unchanged. EXPECT is
  // used because an ASSERT macro returns without a value and does not compile in a lambda that
  // returns a string.
  auto cambia = [&](const std::string& de, const std::string& a) {
    std::string t = oficina;
    const size_t p = t.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    return p == std::string::npos ? t : t.replace(p, de.size(), a);
  };
  // The same struct serves two lists with different matching: for the check, fallo may sit
  // anywhere in the message, while for the loader the message has to begin with it.
  struct Caso {
    const char* clase;
    std::string texto;
    std::string fallo;  // a piece of the one fault; empty: sound
  };
  // The line numbers in these cases are those of the office example itself. They hold because no
  // replacement adds or removes a line break, so an edit to the example that moves its lines means
  // new numbers here.
  const std::string linea99 = "s.xml, línea 99, EQ_ED_AireAire_BDC \"Bomba de calor compacta\": ";
  auto frio = [](const char* eer, const char* vector) {
    return std::string("<EQ_RendimientoCte nombre=\"Absorcion\"><daCal>False</daCal><daRef>True</daRef><renRef>") +
           eer + "</renRef><tipoEnergiaRef>\"" + vector + "\"</tipoEnergiaRef><tipoEnergiaCal>\"Electricidad\"" +
           "</tipoEnergiaCal></EQ_RendimientoCte>";
  };
  auto conEquipo = [&](const std::string& equipo) {
    return cambia("<Contenedor nombre=\"Equipos\">", "<Contenedor nombre=\"Equipos\">" + equipo);
  };
  const Caso casos[] = {
      {"el documento tal cual", oficina, ""},
      {"un texto partido por una sección CDATA se lee entero",
       cambia("<capCalNom>21</capCalNom>", "<capCalNom>2<![CDATA[1]]></capCalNom>"), ""},
      {"y entero no es un número", cambia("<capCalNom>21</capCalNom>", "<capCalNom>2<![CDATA[x]]></capCalNom>"),
       linea99 + "capCalNom = \"2x\""},
      {"un texto partido por un comentario", cambia("<capCalNom>21</capCalNom>", "<capCalNom>2<!-- x -->-1</capCalNom>"),
       linea99 + "capCalNom"},
      {"un valor dado dos veces", cambia("<capCalNom>21</capCalNom>", "<capCalNom>21</capCalNom><capCalNom>2</capCalNom>"),
       linea99 + "capCalNom = \"2\": el valor se da otra vez en el elemento"},
      {"un grupo dado dos veces", cambia("<Contenedor nombre=\"DemandasACS\" />", "<Contenedor nombre=\"Equipos\" />"),
       "s.xml, línea 145, Contenedor \"Equipos\": hay otro grupo con el mismo nombre"},
      {"un edificio sin nombre", cambia("<Edificio nombre=\"oficina\">", "<Edificio>"),
       "s.xml, línea 3: falta el atributo nombre del elemento Edificio"},
      {"el documento de otro edificio", cambia("<Edificio nombre=\"oficina\">", "<Edificio nombre=\"vivienda\">"),
       "s.xml, línea 3, Edificio \"vivienda\": el documento define los sistemas del edificio \"vivienda\" y el "
       "proyecto es \"oficina\""},
      {"una capacidad nula", cambia("<capCalNom>21</capCalNom>", "<capCalNom>0</capCalNom>"),
       linea99 + "capCalNom = 0: ha de ser mayor que 0"},
      {"un caudal nulo", cambia("<vImpulsionNom>560</vImpulsionNom>", "<vImpulsionNom>0</vImpulsionNom>"),
       "s.xml, línea 116, UT_ImpulsionAire \"Impulsion P02_E03\": vImpulsionNom = 0: ha de ser mayor que 0"},
      {"un combustible vacío", cambia("<capCalNom>21</capCalNom>", "<capCalNom>21</capCalNom><tipoEnergia>\"\"</tipoEnergia>"),
       "s.xml, línea 99, EQ_ED_AireAire_BDC \"Bomba de calor compacta\": tipoEnergia = \"\": falta el tipo de energía"},
      {"un sistema sin equipo", cambia("<Equipo>Bomba de calor compacta</Equipo>", ""),
       "s.xml, línea 147, SIS_MULTIZONA_CD \"Climatizacion todo aire\": el sistema no nombra ningún equipo"},
      {"un equipo vacío", cambia("<Equipo>Bomba de calor compacta</Equipo>", "<Equipo></Equipo>"),
       "s.xml, línea 148, SIS_MULTIZONA_CD \"Climatizacion todo aire\": el sistema no nombra ningún equipo"},
      {"un sistema con comillas en su nombre",
       cambia("<SIS_MULTIZONA_CD nombre=\"Climatizacion todo aire\">",
              "<SIS_MULTIZONA_CD nombre=\"Climatizacion &quot;todo&quot; aire\">"),
       "s.xml, línea 147, SIS_MULTIZONA_CD \"Climatizacion \"todo\" aire\": el nombre de un sistema no puede llevar "
       "comillas dobles"},
      {"una inclusión dentro de un valor", cambia("<capCalNom>21</capCalNom>",
                                                 "<capCalNom><xi:include xmlns:xi=\"http://www.w3.org/2001/XInclude\" "
                                                 "href=\"v.xml\"/>1</capCalNom>"),
       linea99 + "capCalNom: el valor es solo el texto del elemento, y lleva otro elemento dentro"},
      {"un elemento dentro de un valor", cambia("<capCalNom>21</capCalNom>", "<capCalNom>2<b>9</b>1</capCalNom>"),
       linea99 + "capCalNom: el valor es solo el texto del elemento"},
      {"una coma decimal", cambia("<vVentilacion>864</vVentilacion>", "<vVentilacion>1,000</vVentilacion>"),
       "vVentilacion = \"1,000\": no es un número: se escribe con punto decimal"},
      {"un campo mal escrito", cambia("<vVentilacion>864</vVentilacion>", "<vVentilacionn>864</vVentilacionn>"),
       "el elemento vVentilacionn no es ninguno de los que admite el elemento SIS_MULTIZONA_CD (¿quería decir "
       "vVentilacion?)"},
      {"un atributo que no es de la clase",
       cambia("<EQ_ED_AireAire_BDC nombre=\"Bomba de calor compacta\">",
              "<EQ_ED_AireAire_BDC nombre=\"Bomba de calor compacta\" capCalNom=\"2\">"),
       "el atributo capCalNom no es ninguno de los que admite el elemento EQ_ED_AireAire_BDC"},
      {"un grupo que no existe", cambia("<Contenedor nombre=\"DemandasACS\" />", "<Contenedor nombre=\"Demandas\" />"),
       "Contenedor nombre = \"Demandas\": no es ninguno de los valores posibles"},
      {"una bomba de calor de COP 0.15", cambia("<conCalNom>6.5</conCalNom>", "<conCalNom>140</conCalNom>"),
       "capCalNom / conCalNom = 21 / 140 = 0.15: el COP nominal ha de ser al menos 1"},
      {"una curva de capacidad de calefacción donde va una de carga parcial",
       cambia("<capTotRef_FCP>\"Neutro (1) - bomba de calor aire-aire - capacidad total de refrigeración a carga "
              "parcial\"</capTotRef_FCP>",
              "<capTotRef_FCP>\"Neutro (1) - bomba de calor aire-aire - capacidad de calefacción\"</capTotRef_FCP>"),
       "capTotRef_FCP = \"Neutro (1) - bomba de calor aire-aire - capacidad de calefacción\": el factor de corrección "
       "corrige capCal_T (tipoPropiedad), y capTotRef_FCP pide un factor de capTotRef_FCP"},
      // No heat-driven machine cools at 3; at 2, or on electricity, it is sound.
      {"frío de absorción imposible", conEquipo(frio("3", "Gas Natural")),
       "s.xml, línea 94, EQ_RendimientoCte \"Absorcion\": renRef = 3: con tipoEnergiaRef \"Gas Natural\" no puede ser "
       "mayor que 2"},
      {"frío de absorción", conEquipo(frio("2", "Gas Natural")), ""},
      {"frío eléctrico", conEquipo(frio("3", "Electricidad")), ""},
      {"la zona de control sin acondicionar", cambia("<zonaControl>P01_E02", "<zonaControl>P01_E04"),
       "s.xml, línea 149, SIS_MULTIZONA_CD \"Climatizacion todo aire\": zonaControl = \"P01_E04\": el espacio no está "
       "acondicionado"},
  };
  compruebasistemas::Contexto c = contexto();
  c.edificio = "oficina";
  c.espacios.insert("P01_E04");
  // P01_E04 is listed as a space and also as one without conditioning, the combination the
  // control-zone case needs: the name is known, and the refusal is about its conditioning.
  c.noAcondicionados.insert("P01_E04");
  // What is not XML as XML reads it the loader refuses, naming the line; the check leaves
  // it to the loader.
  const std::string s = std::string(SUITE_TEST_WORK) + "/s.xml";
  // Widens ASCII text to little-endian UTF-32: each character is followed by three zero bytes, so
  // < becomes 3C 00 00 00. Text beyond ASCII would need real decoding.
  auto utf32 = [](const std::string& ascii) {
    // The length of 4 has to be given, because the constructor without it stops at the first zero
    // byte and would leave only FF FE, which is the mark of UTF-16.
    std::string t("\xFF\xFE\0\0", 4);
    for (char ch : ascii) t += std::string(1, ch) + std::string(3, '\0');
    return t;
  };
  const Caso delCargador[] = {
      {"otro elemento raíz", oficina + "<Definicion_Sistema/>\n",
       s + ", línea 172: hay otro elemento raíz tras el final del documento"},
      {"UTF-16 declarado sobre bytes de 8 bits", cambia("encoding=\"UTF-8\"", "encoding=\"UTF-16\""),
       s + ", línea 1: el documento se declara en UTF-16 y está escrito en una codificación de 8 bits"},
      {"UTF-32 declarado en UTF-16", utf32("<?xml version=\"1.0\" encoding=\"UTF-16\"?><Definicion_Sistema/>"),
       s + ", línea 1: el documento se declara en UTF-16 y está escrito en UTF-32"},
      {"XML mal formado", cambia("</Contenedor>", ""), s + ", línea 170: el texto no es XML bien formado"},
  };
  for (const Caso& caso : delCargador) {
    EXPECT_EQ(Comprueba(s, caso.texto, c), std::vector<std::string>{}) << caso.clase;
    // The stream is a temporary destroyed at the end of this statement, so the file is flushed and
    // closed before Abre reads it. Binary mode keeps the bytes as built, with no newline
    // translation.
    std::ofstream(s, std::ios::binary) << caso.texto;
    pugi::xml_document d;
    try {
      DocumentoXML(d).Abre(s);
      ADD_FAILURE() << caso.clase;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).rfind(caso.fallo, 0), 0u) << caso.clase << "\n" << e.what();
    }
  }
  for (const Caso& caso : casos) {
    const auto fallos = Comprueba("s.xml", caso.texto, c);
    // An empty expected text cannot be searched for, since find would succeed in any message. The
    // sound cases are therefore compared with the empty list and skip the rest.
    if (caso.fallo.empty()) {
      EXPECT_EQ(fallos, std::vector<std::string>{}) << caso.clase;
      continue;
    }
    // One change must give exactly one fault and set off no others. The assertion stops the test
    // because the next line reads fallos[0], and its message shows the first and last faults when
    // there are several.
    ASSERT_EQ(fallos.size(), 1u) << caso.clase << (fallos.empty() ? "" : "\n" + fallos[0] + "\n" + fallos.back());
    EXPECT_NE(fallos[0].find(caso.fallo), std::string::npos) << caso.clase << "\n" << fallos[0];
  }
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
  // Splits a semicolon list into numbers. A missing element reads as empty text and gives an empty
  // list; a piece that does not start with a number makes stod throw, which fails the test.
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
      // Exponents are stored term by term, one per variable: with two variables, term 1 uses
      // positions 2 and 3. A list that is too short makes at throw instead of reading past the
      // end. pow(0, 0) is 1, so a constant term keeps its value at x = 0.
      for (int i = 0; i < variables; ++i) termino *= std::pow(x, e.at(t * variables + size_t(i)));
      suma += termino;
    }
    return suma;
  };
  pugi::xml_document libreria;
  ASSERT_TRUE(libreria.load_file((std::string(SUITE_DATA_DIR) + "/librerias/BDTablasyEquipos.xml").c_str()));
  // The nodes are handles into the document that owns them, so libreria has to live as long as
  // this map. It keeps the neutral factors and the others alike, for the lookups by the examples'
  // equipment.
  std::map<std::string, pugi::xml_node> deLibreria;
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> neutros;
  for (pugi::xpath_node x : libreria.select_nodes("//Contenedor[@nombre='FactoresDeCorreccion']/*")) {
    const pugi::xml_node f = x.node();
    const std::string nombre = f.attribute("nombre").value();
    deLibreria[nombre] = f;
    if (nombre.rfind("Neutro", 0) != 0) continue;
    const std::string clase = f.child("tipoObjeto").text().get(), rol = f.child("tipoPropiedad").text().get();
    neutros[{clase, rol}].push_back(nombre);
    // This has to come before the calls to at on the next line, which would throw on a class or
    // role outside the table without telling which factor caused it.
    ASSERT_TRUE(roles.count(clase) && roles.at(clase).count(rol)) << nombre << ": " << clase << " " << rol;
    const bool proporcional = roles.at(clase).at(rol);
    EXPECT_EQ(nombre.rfind(proporcional ? "Neutro (proporcional a la carga) - " : "Neutro (1) - ", 0), 0u) << nombre;
    EXPECT_EQ(std::string(f.name()), "CurvaComportamiento") << nombre;
    const double minimo = f.child("minVI_1").text().as_double(), maximo = f.child("maxVI_1").text().as_double();
    // Both ends and the middle of the first variable's range: for 0 to 1 the proportional curve
    // has to give 0, 0.5 and 1. When a curve has more variables, valor gives them all this same x.
    for (double x : {minimo, 0.5 * (minimo + maximo), maximo})
      EXPECT_DOUBLE_EQ(valor(f, x), proporcional ? x : 1.0) << nombre << " at " << x;
  }
  // The index operator creates an empty list for a pair the library lacks, so a missing factor
  // shows as 0 and a repeated one as 2. The extra parentheses around the size keep the comma
  // between clase and rol from splitting the macro's arguments.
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
    // Without this count, an example whose equipment matched no class in the table would pass with
    // nothing checked.
    int equipos = 0;
    for (pugi::xpath_node x : doc.select_nodes("//Contenedor[@nombre='Equipos']/*")) {
      const pugi::xml_node eq = x.node();
      if (!roles.count(eq.name())) continue;
      ++equipos;
      for (const auto& [rol, proporcional] : roles.at(eq.name())) {
        std::string nombre = eq.child(rol.c_str()).text().get();
        // The examples may write these names inside double quotes, which are not part of the name.
        // The size test keeps a lone quote from counting as both ends.
        if (nombre.size() >= 2 && nombre.front() == '"' && nombre.back() == '"') nombre = nombre.substr(1, nombre.size() - 2);
        const std::string donde = std::string(eq.name()) + " " + eq.attribute("nombre").value() + " " + rol;
        ASSERT_TRUE(propios.count(nombre) || deLibreria.count(nombre)) << donde << " = \"" << nombre << "\"";
        // The example's own definition wins over the library's when both have the name. The two
        // checks that follow ask that its class and role be those of the equipment naming it, so a
        // heating curve in a cooling role fails.
        const pugi::xml_node f = propios.count(nombre) ? propios[nombre] : deLibreria[nombre];
        EXPECT_EQ(std::string(f.child("tipoObjeto").text().get()), eq.name()) << donde;
        EXPECT_EQ(std::string(f.child("tipoPropiedad").text().get()), rol) << donde;
        if (nombre.rfind("Neutro", 0) == 0 && propios.count(nombre)) {
          ASSERT_TRUE(deLibreria.count(nombre)) << donde;
          // The copies are compared as text, so 1 and 1.0 would count as different. Limits and
          // variable names are not compared.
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

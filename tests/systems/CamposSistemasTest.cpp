// The systems document's schema, made from the table of its classes and fields: for
// every class, what the open refuses (a misspelt field, a value past either end of its
// range, a word for a number, an attribute, an element inside a value, a decimal comma)
// and a sound element it takes; and every systems document of the repository holds no
// element or attribute the schema does not declare.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FicherosPrueba.h"
#include "core/CamposSistemas.h"
#include "core/FabricaHijos.h"
#include "core/ObjetoBase.h"
#include "systems/InstanciasCatalogo.h"
#include "systems/LectoresXML.h"
#include "systems/demandaACS.h"
#include "systems/factors/Curvas.h"
#include "systems/factors/TablasTip1.h"
#include "systems/factors/TablasTip2.h"
#include "systems/factors/TablasTip3.h"

namespace {

using campossistemas::Campo;
using campossistemas::Clase;
using campossistemas::Tipo;

bool numerico(const Campo& c) { return c.tipo == Tipo::Real || c.tipo == Tipo::Entero; }

std::string cifra(double v, bool entero) {
  char b[40];
  std::snprintf(b, sizeof b, entero ? "%.0f" : "%.10g", v);
  return b;
}

// A value inside the range: the middle, whole for an integer.
std::string dentro(const Campo& c) {
  const double m = c.tipo == Tipo::Entero ? std::ceil(c.rango.minimo) : (c.rango.minimo + c.rango.maximo) / 2;
  return cifra(m, c.tipo == Tipo::Entero);
}

std::string documento(const Clase& k, const std::string& campos, const std::string& atributos = "") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Definicion_Sistema>\n <Edificio nombre=\"p\">\n"
         "  <Contenedor nombre=\"" + std::string(k.grupo) + "\">\n   <" + k.elemento + " nombre=\"E\"" + atributos +
         ">\n" + campos + "   </" + k.elemento + ">\n  </Contenedor>\n </Edificio>\n</Definicion_Sistema>\n";
}

std::string campo(const char* clave, const std::string& valor, const std::string& atributos = "") {
  return "    <" + std::string(clave) + atributos + ">" + valor + "</" + clave + ">\n";
}

// Every field of the class with a value it takes.
std::string sano(const Clase& k) {
  std::string s;
  for (const Campo& c : k.campos) {
    if (numerico(c)) s += campo(c.clave, dentro(c));
    else if (c.tipo == Tipo::Logico) s += campo(c.clave, "True");
    else if (c.tipo == Tipo::Lista) s += campo(c.clave, "\"0.5;1;2e-3\"");
    else if (c.tipo != Tipo::Nombres) s += campo(c.clave, "\"algo\"");
  }
  return s;
}

std::vector<std::string> fallos(const std::string& texto) {
  return campossistemas::Fallos("s.xml", texto);
}

std::string junta(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& f : v) s += f + "\n";
  return s;
}

const Campo& primerNumero(const Clase& k) {
  for (const Campo& c : k.campos)
    if (c.tipo == Tipo::Real) return c;
  for (const Campo& c : k.campos)
    if (numerico(c)) return c;
  throw std::logic_error(k.elemento);
}

TEST(CamposSistemas, CadaClaseRechazaLoQueNoDeclaraYTomaLoQueSi) {
  ASSERT_GE(campossistemas::Clases().size(), 20u);
  for (const Clase& k : campossistemas::Clases()) {
    SCOPED_TRACE(k.elemento);
    EXPECT_EQ(fallos(documento(k, sano(k))), std::vector<std::string>{});

    // Each numeric field just past either end of its range, all at once: one fault each,
    // the value and the range it has.
    for (const bool debajo : {true, false}) {
      auto fuera = [&](const Campo& c) {
        const campossistemas::Rango& r = c.rango;
        return cifra(debajo ? (r.minimoAbierto ? r.minimo : r.minimo - 1) : (r.maximoAbierto ? r.maximo : r.maximo + 1),
                     c.tipo == Tipo::Entero);
      };
      std::string s;
      size_t n = 0;
      for (const Campo& c : k.campos)
        if (numerico(c)) s += campo(c.clave, fuera(c)), ++n;
      const std::string f = junta(fallos(documento(k, s)));
      EXPECT_EQ(std::count(f.begin(), f.end(), '\n'), long(n)) << f;
      for (const Campo& c : k.campos)
        if (numerico(c))
          EXPECT_NE(f.find(std::string(c.clave) + " = " + fuera(c) + ": " + c.rango.Esperado()), std::string::npos)
              << c.clave << "\n" << f;
    }

    const Campo& c = primerNumero(k);
    const std::string clave = c.clave;
    struct Caso {
      std::string campos, atributos, fallo;
    };
    const Caso casos[] = {
        {campo((clave + "x").c_str(), dentro(c)), "",
         "el elemento " + clave + "x no es ninguno de los que admite el elemento " + k.elemento + " (¿quería decir " +
             clave + "?)"},
        {campo(c.clave, "mucho"), "", clave + " = \"mucho\": no es un número"},
        {campo(c.clave, "2 kW"), "", clave + " = \"2 kW\": no es un número"},
        {campo(c.clave, "1,5"), "", "se escribe con punto decimal"},
        {campo(c.clave, "1<b>2</b>"), "", clave + ": el valor es solo el texto del elemento, y lleva otro elemento dentro"},
        {campo(c.clave, "<xi:include xmlns:xi=\"http://www.w3.org/2001/XInclude\" href=\"v.xml\"/>1"), "",
         "lleva otro elemento dentro"},
        {campo(c.clave, dentro(c), " unidad=\"kW\""), "", "el atributo unidad no es ninguno de los que admite el elemento " + clave},
        {sano(k), " " + clave + "=\"2\"", "el atributo " + clave + " no es ninguno de los que admite el elemento " + k.elemento},
    };
    for (const Caso& x : casos) {
      const std::vector<std::string> f = fallos(documento(k, x.campos, x.atributos));
      ASSERT_EQ(f.size(), 1u) << x.campos << junta(f);
      EXPECT_EQ(f[0].rfind("s.xml, línea ", 0), 0u) << f[0];
      EXPECT_NE(f[0].find(std::string(k.elemento) + " \"E\""), std::string::npos) << f[0];
      EXPECT_NE(f[0].find(x.fallo), std::string::npos) << f[0];
    }
  }
}

// A field given twice, a group or class the document does not have, a name listed that no
// element of its group has: each refused with the word.
TEST(CamposSistemas, GruposNombresYRepeticiones) {
  const std::string cabeza = "<Definicion_Sistema><Edificio nombre=\"p\">\n";
  const std::string pie = "</Edificio></Definicion_Sistema>\n";
  const std::string caldera = "<Contenedor nombre=\"Equipos\"><EQ_Caldera nombre=\"C\"><capNom>20</capNom></EQ_Caldera></Contenedor>\n";
  struct Caso {
    std::string cuerpo, fallo;
  };
  const Caso casos[] = {
      {"<Contenedor nombre=\"sistemas\"/>", "no es ninguno de los valores posibles"},
      {"<Contenedor nombre=\"Equipos\"><EQ_Calderaa nombre=\"C\"/></Contenedor>",
       "la clase EQ_Calderaa no es ninguna de las que conoce el programa (¿quería decir EQ_Caldera?)"},
      {"<Contenedor nombre=\"Equipos\"><EQ_Caldera nombre=\"C\"><capNom>20</capNom><capNom>21</capNom></EQ_Caldera></Contenedor>",
       "capNom = \"21\": el valor se da otra vez en el elemento"},
      {"<Contenedor nombre=\"Equipos\"><EQ_Caldera nombre=\"C\"><potenciaMagica>2</potenciaMagica></EQ_Caldera></Contenedor>",
       "el elemento potenciaMagica no es ninguno de los que admite el elemento EQ_Caldera\n"},
      {caldera + "<Contenedor nombre=\"Sistemas\"><SIS_ACS nombre=\"S\"><Equipos><Equipo>D</Equipo></Equipos></SIS_ACS></Contenedor>",
       "Equipo = \"D\": no hay ningún equipo con ese nombre en el fichero de sistemas"},
      {"<Contenedor nombre=\"Sistemas\"><SIS_MULTIZONA_ED nombre=\"S\"><UnidadesTerminales><Terminal>U</Terminal>"
       "</UnidadesTerminales></SIS_MULTIZONA_ED></Contenedor>",
       "Terminal = \"U\": no hay ninguna unidad terminal con ese nombre en el fichero de sistemas"},
      {caldera + "<Contenedor nombre=\"Equipos\"/>", "hay otro grupo con el mismo nombre"},
      {"<Contenedor nombre=\"Equipos\"><EQ_Caldera nombre=\"C\"/><EQ_RendimientoCte nombre=\"C\"/></Contenedor>",
       "hay otro equipo con el mismo nombre"},
  };
  for (const Caso& c : casos) {
    const std::string f = junta(fallos(cabeza + c.cuerpo + pie));
    EXPECT_NE((f + "\n").find(c.fallo), std::string::npos) << c.cuerpo << "\n" << f;
  }
}

// The systems documents the program opens: the bundled projects' and the tests'
// fixtures. Only undeclared words are looked for here: a fixture may hold an impossible
// value on purpose.
TEST(CamposSistemas, LosDocumentosDelRepositorioSoloUsanLoDeclarado) {
  const std::string raiz = std::string(SUITE_EXAMPLES_DIR) + "/..";
  size_t vistos = 0;
  for (const char* carpeta : {"/examples", "/tests"})
    for (const auto& e : std::filesystem::recursive_directory_iterator(raiz + carpeta)) {
      if (e.path().extension() != ".xml") continue;
      const std::string texto = prueba::lee(e.path().string());
      // The simulator's own documents embed the elements in their systems: not this document.
      if (texto.find("<Definicion_Sistema") == std::string::npos || texto.find("<Edificio") == std::string::npos ||
          e.path().string().find("/simulador/") != std::string::npos)
        continue;
      ++vistos;
      for (const std::string& f : fallos(texto))
        EXPECT_TRUE(f.find("no es ninguno de los que admite") == std::string::npos &&
                    f.find("no es ninguno de los valores posibles") == std::string::npos)
            << f;
    }
  EXPECT_GE(vistos, 4u);
}

// What the program writes it can open again: each class of the table, new, through its
// own project writer, is a sound element of the document.
TEST(CamposSistemas, LoQueEscribeCadaClaseLoAdmiteElEsquema) {
  catalogos::RegistraClases();
  const struct {
    const char* grupo;
    lectoresxml::Grupo cual;
  } kGrupos[] = {{"Equipos", lectoresxml::Grupo::Equipos},
                 {"UnidadesTerminales", lectoresxml::Grupo::UnidadesTerminales},
                 {"Sistemas", lectoresxml::Grupo::Sistemas}};
  size_t escritas = 0;
  for (const Clase& k : campossistemas::Clases()) {
    std::unique_ptr<ObjetoBase> o;
    for (const auto& g : kGrupos)
      if (std::string_view(k.grupo) == g.grupo)
        if (const lectoresxml::Lector* l = lectoresxml::Busca(g.cual, k.elemento)) o = FabricaHijos::crea(l->tipo, l->temporal);
    const std::string_view e = k.elemento;
    if (e == "DemandaACS") o = std::make_unique<demandaACS>("D");
    if (e == "CurvaComportamiento") o = std::make_unique<Curvas>("C");
    if (e == "TablaComportamiento_Niveles") o = std::make_unique<TablasTip2>("T");
    if (!o) continue;
    pugi::xml_document d;
    pugi::xml_node edificio = d.append_child("Definicion_Sistema").append_child("Edificio");
    edificio.append_attribute("nombre") = "p";
    pugi::xml_node grupo = edificio.append_child("Contenedor");
    grupo.append_attribute("nombre") = k.grupo;
    o->EscribeXML(grupo);
    ASSERT_TRUE(grupo.child(k.elemento)) << k.elemento;
    std::ostringstream texto;
    d.save(texto);
    EXPECT_EQ(fallos(texto.str()), std::vector<std::string>{}) << texto.str();
    ++escritas;
  }
  // All but the simulator's name of a table, the profile and the carrier.
  EXPECT_GE(escritas, campossistemas::Clases().size() - 3);
}

TEST(CamposSistemas, LosLectoresTomanLosLimitesDeLaTabla) {
  EXPECT_EQ(campossistemas::MinimoEntero("SIS_ACS", "multiplicador"), 1);
  EXPECT_EQ(campossistemas::MaximoEntero("UT_AguaCaliente", "multiplicador"), 10000);
  // An open end: the smallest single above it.
  EXPECT_GT(campossistemas::MinimoReal("EQ_Caldera", "capNom"), 0.0f);
  EXPECT_LT(campossistemas::MinimoReal("EQ_Caldera", "capNom"), 1e-30f);
  EXPECT_FLOAT_EQ(campossistemas::MaximoReal("EQ_Caldera", "renNom"), 1.1f);
  EXPECT_THROW(campossistemas::RangoDe("EQ_Caldera", "capNomm"), std::logic_error);
}

}  // namespace

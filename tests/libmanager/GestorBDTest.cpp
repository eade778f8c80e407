#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "EntornoLibreria.h"
#include "libmanager/Contenedor.h"
#include "libmanager/GestorBD.h"

namespace {

// The six section titles in the order of a library file.
const char* const kSecciones[] = {"MATERIALES", "CERRAMIENTOS", "ACRISTALAMIENTOS", "MARCOS", "HUECOS",
                                  "PUENTES TERMICOS"};

std::string fixture(const char* nombre) { return std::string(SUITE_TEST_FIXTURES) + "/" + nombre; }

std::string texto(kalp::GestorBD& bd) {
  std::ostringstream s;
  bd.EscribeBDL(s);
  return s.str();
}

void seccionesEnOrden(const std::string& t) {
  size_t desde = 0;
  for (const char* s : kSecciones) {
    const size_t p = t.find(s, desde);
    ASSERT_NE(p, std::string::npos) << s;
    desde = p;
  }
}

ListaCadenas nombres(::Contenedor* lista) {
  ListaCadenas l;
  if (lista) kalp::Contenedor::LlenaListaHijos(*lista, l);
  return l;
}

class GestorKalp : public EntornoLibreria {
 protected:
  std::string copia(const std::string& texto, const std::string& nombre) {
    std::ofstream(dir_ + nombre, std::ios::binary) << texto;
    return dir_ + nombre;
  }
  static std::string lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

TEST_F(GestorKalp, EmptyDatabaseWritesTheWholeFramingAndSixBanners) {
  kalp::GestorBD bd("BD", 3);
  const std::string t = texto(bd);
  EXPECT_EQ(t.substr(0, kInicio.size() + 16), kInicio + "TEMPLARY = USER\n");
  ASSERT_GE(t.size(), kFinal.size());
  EXPECT_EQ(t.substr(t.size() - kFinal.size()), kFinal);
  seccionesEnOrden(t);
}

TEST_F(GestorKalp, LoadWriteReloadGivesTheSameBytes) {
  std::string primera;
  {
    kalp::GestorBD bd("BD", 3);
    bd.CargaFichero(fixture("libreria_dos.bdc"));
    EXPECT_EQ(nombres(bd.DameMateriales()), (ListaCadenas{"A", "B", "C"}));
    EXPECT_EQ(nombres(bd.DameCerramientos()), (ListaCadenas{"F1", "F2"}));
    EXPECT_EQ(nombres(bd.DameAcristalamientos()), (ListaCadenas{"VD", "VS"}));
    EXPECT_EQ(nombres(bd.DameMarcos()), (ListaCadenas{"MP", "MM"}));
    EXPECT_EQ(nombres(bd.DameHuecos()), (ListaCadenas{"H1", "H2"}));
    EXPECT_EQ(nombres(bd.DamePuentesTermicos()), (ListaCadenas{"PT1", "PT2"}));
    primera = texto(bd);
  }
  EXPECT_EQ(primera.substr(0, kInicio.size() + 16), kInicio + "TEMPLARY = USER\n");
  EXPECT_EQ(primera.substr(primera.size() - kFinal.size()), kFinal);
  seccionesEnOrden(primera);
  for (const char* n : {"\"Ladrillo perforado\"", "\"Marco madera\"", "\"Ventana doble madera\""})
    EXPECT_NE(primera.find(n), std::string::npos) << n;
  // The database's lists went with it: the next one starts empty and reads its own file.
  kalp::GestorBD otra("BD", 3);
  EXPECT_EQ(otra.DameMateriales()->NumeroHijos(), 0);
  otra.CargaFichero(copia(primera, "guardada.bdc"));
  EXPECT_EQ(texto(otra), primera);
  EXPECT_TRUE(avisos.empty());
}

TEST_F(GestorKalp, StandardProtectsAndALaterUserLoadKeepsIt) {
  struct Caso {
    const char* templary;
    bool protegida;
  } casos[] = {{"TEMPLARY = STANDARD\n", true},
               {"TEMPLARY = USER\n", false},
               {"TEMPLARY = \"STANDARD\"\n", true},
               {"TEMPLARY = standard\n", false},
               {"", false}};
  for (const Caso& c : casos) {
    kalp::GestorBD bd("BD", 3);
    bd.CargaFichero(copia(std::string("$\n") + c.templary + bloqueMaterial("M", 0.1, 1.0), "t.bdc"));
    EXPECT_EQ(bd.EsEstandar(), c.protegida) << c.templary;
    bd.CargaFichero(copia("TEMPLARY = USER\n", "u.bdc"));
    EXPECT_EQ(bd.EsEstandar(), c.protegida) << c.templary;
    std::ostringstream s;
    bd.EscribeBDL(s);
    EXPECT_NE(s.str().find(c.protegida ? "TEMPLARY = STANDARD\n" : "TEMPLARY = USER\n"), std::string::npos);
  }
}

TEST_F(GestorKalp, ModesReadOnlyTheirLists) {
  {
    kalp::GestorBD bd("BD", 6);
    bd.CargaFichero(fixture("libreria_dos.bdc"));
    EXPECT_EQ(bd.DameMateriales()->NumeroHijos(), 3);
    EXPECT_EQ(bd.DameCerramientos()->NumeroHijos(), 2);
    EXPECT_EQ(bd.DameAcristalamientos(), nullptr);
    EXPECT_EQ(bd.DameMarcos(), nullptr);
    EXPECT_EQ(bd.DameHuecos(), nullptr);
    EXPECT_EQ(bd.DamePuentesTermicos(), nullptr);
    EXPECT_EQ(bd.BuscaElemento(10, "VD"), nullptr);
  }
  kalp::GestorBD bd("BD", 0);
  bd.CargaFichero(fixture("libreria_dos.bdc"));
  EXPECT_EQ(bd.DameMateriales()->NumeroHijos(), 3);
  EXPECT_EQ(bd.DameCerramientos()->NumeroHijos(), 0);
  EXPECT_EQ(bd.DameAcristalamientos()->NumeroHijos(), 0);
  EXPECT_EQ(bd.DamePuentesTermicos()->NumeroHijos(), 0);
}

TEST_F(GestorKalp, TwoDatabasesOfAModeShareListsAndTheLastReleasesThem) {
  auto primera = std::make_unique<kalp::GestorBD>("BD1", 2);
  auto segunda = std::make_unique<kalp::GestorBD>("BD2", 2);
  primera->CargaFichero(fixture("libreria_dos.bdc"));
  EXPECT_EQ(segunda->DameMateriales(), primera->DameMateriales());
  primera.reset();
  // The lists outlive the database that made them while another one uses them.
  ASSERT_TRUE(bdLibreria::EstaViva(segunda->DameHuecos()));
  EXPECT_EQ(segunda->DameHuecos()->NumeroHijos(), 2);
  EXPECT_NE(segunda->BuscaElemento(13, "Ladrillo perforado"), nullptr);
  EXPECT_TRUE(segunda->BorraElemento(63, "PT2"));
  segunda.reset();
  EXPECT_EQ(bdMateriales::Registrada(2), nullptr);
  EXPECT_EQ(bdHuecos::Registrada(2), nullptr);
}

TEST_F(GestorKalp, MissingFileIsSilentAnUnreadableOneShowsMessageZero) {
  kalp::GestorBD bd("BD", 3);
  bd.CargaFichero(dir_ + "no_existe.bdc");
  EXPECT_TRUE(sumidero.mensajes.empty());
  std::filesystem::create_directories(dir_ + "carpeta.bdc");
  bd.CargaFichero(dir_ + "carpeta.bdc");
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_EQ(sumidero.mensajes[0].texto, "No se puede abrir el fichero: " + dir_ + "carpeta.bdc.\n");
  EXPECT_EQ(sumidero.mensajes[0].titulo, "Información");
  EXPECT_EQ(bd.DameMateriales()->NumeroHijos(), 0);
}

// A library the project language refuses is refused whole, before an element is taken:
// the box names the file, the line, the object, the keyword, the value and what is
// expected, and the lists hold what they held.
TEST_F(GestorKalp, ALibraryTheLanguageRefusesLoadsNothingAndSaysWhere) {
  kalp::GestorBD bd("BD", 3);
  ASSERT_TRUE(bd.CargaFichero(fixture("libreria_dos.bdc")));
  texto(bd);  // writing marks the materials a closure names as used
  const std::string antes = texto(bd);
  struct Caso {
    std::string bloque;
    const char* dice;
  } casos[] = {
      {bloqueMaterial("X", 0.1, 0.0001), "línea 6, objeto \"X\" (MATERIAL): CONDUCTIVITY = 0.0001: "},
      {"\"Vacio\" = LAYERS\n    GROUP = \"Vacios\"\n    ..\n", "objeto \"Vacio\" (LAYERS)"},
      {bloqueMaterial("X", 0.1, 0.04, "", "    DENSITI = 30\n"), "línea 10, objeto \"X\" (MATERIAL): DENSITI = 30: DENSITI no es una clave de MATERIAL; ¿quería decir DENSITY?"},
      {bloqueMaterial("X", 0.1, 0.04, "", "    FRAME-ABS = 0.5\n"), "FRAME-ABS"},
      {"\"M\" = NAME-FRAME\n    FRAME-CONDUCT = 2,2\n    ..\n", "línea 4, objeto \"M\" (NAME-FRAME): FRAME-CONDUCT = 2,2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dice);
    sumidero.limpia();
    const std::string ruta = copia("$ mala\nTEMPLARY = USER\n" + c.bloque, "mala.bdc");
    const std::string original = lee(ruta);
    EXPECT_FALSE(bd.CargaFichero(ruta));
    ASSERT_EQ(sumidero.mensajes.size(), 1u);
    const std::string& m = sumidero.mensajes[0].texto;
    EXPECT_EQ(m.rfind("La librería " + ruta + " no se abre: lleva lo que el lenguaje de la librería no declara.\n" +
                          ruta + ", ",
                      0),
              0u)
        << m;
    EXPECT_NE(m.find(c.dice), std::string::npos) << m;
    EXPECT_EQ(texto(bd), antes);
    EXPECT_EQ(lee(ruta), original);
  }
}

TEST_F(GestorKalp, ADuplicatedGlazingDoesNotStopTheGlazingsAfterIt) {
  const auto vidrio = [] {
    auto bloque = [](const char* n, const char* f) {
      return std::string("\"") + n + "\" = GLASS-TYPE\n     NAME = \"" + n + "\"\n     TYPE = SHADING-COEF\n" +
             "     SHADING-COEF = " + f + "\n     GLASS-CONDUCTANCE = 2.8\n    ..\n";
    };
    return std::make_pair(bloque("V1", "0.5"), bloque("V1", "0.6") + bloque("V2", "0.7") + bloque("V3", "0.75"));
  }();
  // A file names each element once; a second file may name one the lists already hold.
  kalp::GestorBD bd("BD", 3);
  ASSERT_TRUE(bd.CargaFichero(copia("TEMPLARY = USER\n" + vidrio.first, "d.bdc")));
  ASSERT_TRUE(bd.CargaFichero(copia("TEMPLARY = USER\n" + vidrio.second, "e.bdc")));
  const ListaCadenas n = nombres(bd.DameAcristalamientos());
  ASSERT_EQ(n.size(), 4u);
  EXPECT_EQ(n[0], "V1");
  EXPECT_NE(n[1], "V1");  // kept under a numbered name
  EXPECT_EQ(n[2], "V2");
  EXPECT_EQ(n[3], "V3");
  float f = 0.0f;
  bd.BuscaElemento(10, "V3")->DamePropiedad("Factor solar", f);
  EXPECT_FLOAT_EQ(f, 0.75f * 0.85f);  // the file holds the shading coefficient
}

TEST_F(GestorKalp, DeleteRule) {
  kalp::GestorBD bd("BD", 3);
  bd.CargaFichero(fixture("libreria_dos.bdc"));
  // A glazing named like a frame that an opening uses: names only are compared.
  bd.DameAcristalamientos()->CreaHijoConNombre("MM", 10, false);
  bd.BuscaElemento(13, "Lana mineral")->utilizado = true;
  struct Caso {
    int tipo;
    const char* nombre;
    bool borrado;
  } casos[] = {
      {10, "VD", false},                 // used by both openings
      {10, "MM", false},                 // H2's frame bears its name
      {11, "MP", false},                 // frame of H1
      {13, "A", false},                  // layer of F1 and F2
      {13, "Ladrillo perforado", false}, // full name of B, a layer of F1
      {13, "Lana mineral", false},       // no closure uses it, but marked used
      {16, "H2", false},                 // marked used in the file
      {99, "VD", false},                 // no such kind
      {10, "No hay", false},
      {10, "VS", true},
      {12, "F1", true},                  // closures have no dependants
      {13, "Ladrillo perforado", true},  // F1 is gone: found by its full name
      {16, "H1", true},
      {11, "MP", true},                  // H1 is gone
      {63, "PT1", true},
  };
  for (const Caso& c : casos) {
    const int antes = bd.DameMateriales()->NumeroHijos() + bd.DameAcristalamientos()->NumeroHijos() +
                      bd.DameCerramientos()->NumeroHijos() + bd.DameHuecos()->NumeroHijos() +
                      bd.DameMarcos()->NumeroHijos() + bd.DamePuentesTermicos()->NumeroHijos();
    EXPECT_EQ(bd.BorraElemento(c.tipo, c.nombre), c.borrado) << c.tipo << " " << c.nombre;
    const int despues = bd.DameMateriales()->NumeroHijos() + bd.DameAcristalamientos()->NumeroHijos() +
                        bd.DameCerramientos()->NumeroHijos() + bd.DameHuecos()->NumeroHijos() +
                        bd.DameMarcos()->NumeroHijos() + bd.DamePuentesTermicos()->NumeroHijos();
    EXPECT_EQ(antes - despues, c.borrado ? 1 : 0) << c.tipo << " " << c.nombre;
  }
  EXPECT_EQ(bd.BuscaElemento(13, "B"), nullptr);  // materials are looked up by full name
  EXPECT_EQ(bd.BuscaElemento(63, "PT1"), nullptr);
  EXPECT_NE(bd.BuscaElemento(63, "PT2"), nullptr);
  EXPECT_EQ(bd.BuscaElemento(42, "PT2"), nullptr);
}

TEST_F(GestorKalp, GlazingsWithoutSolarFactorFailTheCheck) {
  kalp::GestorBD bd("BD", 3);
  EXPECT_TRUE(bd.VidriosCompletos());
  bd.CargaFichero(fixture("libreria_dos.bdc"));
  EXPECT_TRUE(bd.VidriosCompletos());
  kalp::Contenedor::CreaHijo(*bd.DameAcristalamientos(), "Nuevo", 10);
  EXPECT_FALSE(bd.VidriosCompletos());
}

}  // namespace

/*
 * Checks one thermal bridge through its setters, block reader, text and XML writers, database row,
 * copy and report cells, then the catalogue that builds bridges from blocks, and last the
 * installed data files. A property has a value and a state, and the tests follow both: 0x8000
 * stands for a default, 0 for an accepted entry, 255 for a refused one and 0xff0000 for a value
 * read from a block. Written blocks are fed back to the reader to show that nothing changes on the
 * way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "EntornoLibreria.h"
#include "core/BaseDatosSQLite.h"
#include "core/NumeroC.h"
#include "library/PuenteTermico.h"

namespace {

// Adds short readers for one property at a time. They start from -99, "sin tocar" and -1, so a key
// that the object does not answer shows up as that start value. They take ObjetoBase&, which lets
// them serve catalogue children as well.
class PuenteTermicoTest : public EntornoLibreria {
 protected:
  static float real(ObjetoBase& o, const char* clave) {
    float v = -99;
    o.DamePropiedad(clave, v);
    return v;
  }
  static std::string texto(ObjetoBase& o, const char* clave) {
    std::string v = "sin tocar";
    o.DamePropiedad(clave, v);
    return v;
  }
  static int estado(ObjetoBase& o, const char* clave) {
    int e = -1;
    o.DameColor(clave, e);
    return e;
  }
  // The header uses the bridge's own name, and the closing ".." follows the body directly, so
  // cuerpo must end in a line break.
  void lee(PuenteTermico& p, const std::string& cuerpo) {
    LeerBDL l = lector("\"" + p.DameNombre() + "\" = BRIDGE\n" + cuerpo + "    ..\n");
    p.LeeBDL(l);
  }
};

TEST_F(PuenteTermicoTest, NewBridgeBlocksAndStates) {
  PuenteTermico p("PT1");
  EXPECT_EQ(p.DameTipo(), 63);
  // A new bridge writes its object name as NAME and "_" as GROUP, although neither was set. The
  // other form, EscribePD2, carries the library line alone.
  EXPECT_EQ(escribe<PuenteTermico>(p, &PuenteTermico::EscribeBDL),
            "\"PT1\" = BRIDGE\n"
            "    FRSI         =            0.4\n"
            "    FI          =            0.4\n"
            "    NAME          = \"PT1\"\n"
            "    GROUP         = \"_\"\n"
            "    ZONE          = \"\"\n"
            "    IMAGE          = \"\"\n"
            "    LIBRARY       = NO\n"
            "    ..\n");
  EXPECT_EQ(escribe<PuenteTermico>(p, &PuenteTermico::EscribePD2),
            "\"PT1\" = PUENTETERMICO\n    LIBRARY       = NO\n    ..\n");
  EXPECT_EQ(texto(p, "Fi"), "0.40");
  EXPECT_EQ(texto(p, "Efe"), "0.40");
  EXPECT_EQ(texto(p, "Desconocida"), "sin tocar");
  EXPECT_FLOAT_EQ(real(p, "Desconocida"), -99);
  for (const char* k : {"Nombre", "Fi", "Efe", "Zona", "Grupo", "Nombre completo", "Imagen", "Otra"})
    EXPECT_EQ(estado(p, k), 0x8000) << k;
}

// Both setters hold the keyword's one range (FI -10 to 10 W/mK, FRSI 0 to 1); each keeps
// its own default for a refused value.
TEST_F(PuenteTermicoTest, TextAndNumberSettersShareTheDeclaredRange) {
  struct Caso {
    const char* clave;
    bool comoTexto;
    double valor;
    float esperado;
    const char* aviso;  // part of the message, or nullptr for none
  };
  // A refused value gives 0.4 when it came as text, but 0.45 for Fi and 0.25 for Efe when it came
  // as a number. So 1.5 for Efe ends as 0.4 or 0.25 by the setter used. The message parts skip the
  // accented letter, which keeps the match free of the encoding.
  const Caso casos[] = {
      {"Fi", true, -12, 0.4f, "nimo"},   {"Fi", true, -1.5, -1.5f, nullptr},  {"Fi", false, -1.5, -1.5f, nullptr},
      {"Fi", false, 12, 0.45f, "ximo"},
      {"Fi", true, 0.75, 0.75f, nullptr}, {"Efe", true, 1.5, 0.4f, "ximo"},    {"Efe", false, 1.5, 0.25f, "ximo"},
      {"Efe", false, 0.62, 0.62f, nullptr},
  };
  for (const Caso& c : casos) {
    // A fresh bridge for each case keeps an earlier accepted value or state from passing for the
    // result of this one.
    PuenteTermico p("P");
    sumidero.limpia();
    if (c.comoTexto)
      p.PonPropiedad(c.clave, numeroc::formato("%g", c.valor));
    else
      p.PonPropiedad(c.clave, static_cast<float>(c.valor));
    const std::string caso = std::string(c.clave) + (c.comoTexto ? " text " : " real ") + std::to_string(c.valor);
    EXPECT_FLOAT_EQ(real(p, c.clave), c.esperado) << caso;
    if (c.aviso) {
      ASSERT_EQ(sumidero.mensajes.size(), 1u) << caso;
      EXPECT_NE(sumidero.mensajes[0].texto.find(c.aviso), std::string::npos) << caso;
      EXPECT_EQ(estado(p, c.clave), 255) << caso;
    } else {
      EXPECT_TRUE(sumidero.mensajes.empty()) << caso;
      EXPECT_EQ(estado(p, c.clave), 0) << caso;
    }
  }
  PuenteTermico p("P");
  p.PonPropiedad("Zona", "D");
  EXPECT_EQ(texto(p, "Zona"), "D");
  EXPECT_EQ(estado(p, "Zona"), 0);
  // An empty zone counts as not given, so the state returns from typed to default.
  p.PonPropiedad("Zona", "");
  EXPECT_EQ(estado(p, "Zona"), 0x8000);
  p.PonPropiedad("Nombre", "Otro nombre");
  EXPECT_EQ(p.DameNombre(), "Otro nombre");
}

TEST_F(PuenteTermicoTest, ReaderFindsKeysAsPropertiesOnly) {
  // Keys occur inside the object's name and inside the texts: only the properties count.
  PuenteTermico p("FIx FRSI");
  // Both FI and FRSI are planted in the object name and in quoted texts with other numbers. A
  // plain search for the key would find 0.9 or 0.1 first, as those texts come before the real
  // properties.
  lee(p, "    NAME          = \"FI = 0.9 GROUP = x\"\n"
         "    GROUP         = \"Floors\"\n"
         "    ZONE          = \"D\"\n"
         "    IMAGE          = \"FRSI = 0.1.jpg\"\n"
         "    FRSI         =           0.71\n"
         "    FI          =           0.56\n"
         "    LIBRARY       = YES\n");
  EXPECT_FLOAT_EQ(real(p, "Fi"), 0.56f);
  EXPECT_FLOAT_EQ(real(p, "Efe"), 0.71f);
  EXPECT_EQ(texto(p, "Nombre completo"), "FI = 0.9 GROUP = x");
  EXPECT_EQ(texto(p, "Grupo"), "Floors");
  EXPECT_EQ(texto(p, "Zona"), "D");
  EXPECT_EQ(texto(p, "Imagen"), "FRSI = 0.1.jpg");
  EXPECT_TRUE(p.EsDeLibreria());
  for (const char* k : {"Nombre", "Fi", "Efe", "Zona", "Grupo", "Nombre completo"})
    EXPECT_EQ(estado(p, k), 0xff0000) << k;
  // The picture is read like the rest, yet its state stays at the default one.
  EXPECT_EQ(estado(p, "Imagen"), 0x8000);

  const std::string bloque = escribe<PuenteTermico>(p, &PuenteTermico::EscribeBDL);
  EXPECT_NE(bloque.find("\n    LIBRARY       = YES\n"), std::string::npos);
  EXPECT_NE(escribe<PuenteTermico>(p, &PuenteTermico::EscribePD2).find("\n    LIBRARY       = YES\n"),
            std::string::npos);
  // The written block reads back to the same block.
  PuenteTermico otra("FIx FRSI");
  LeerBDL l = lector(bloque, "vuelta.inp");
  otra.LeeBDL(l);
  EXPECT_EQ(escribe<PuenteTermico>(otra, &PuenteTermico::EscribeBDL), bloque);
}

TEST_F(PuenteTermicoTest, MissingOrBadValuesKeepWhatWasThere) {
  PuenteTermico p("P");
  p.PonPropiedad("Fi", "0.3");
  // "abc" is no number, so Fi keeps the 0.3 typed before; FRSI and NAME are missing and keep the
  // constructor's values. The empty GROUP is different: it replaces the "_" of a new bridge.
  lee(p, "    FI          = abc\n    GROUP         = \"\"\n    LIBRARY       = NO\n");
  EXPECT_FLOAT_EQ(real(p, "Fi"), 0.3f);
  EXPECT_FLOAT_EQ(real(p, "Efe"), 0.4f);
  EXPECT_EQ(texto(p, "Grupo"), "");  // an empty GROUP is taken as it is
  EXPECT_EQ(texto(p, "Nombre completo"), "P");
  EXPECT_FALSE(p.EsDeLibreria());
  // No range check on reading.
  lee(p, "    FI          = 3.5\n");
  EXPECT_FLOAT_EQ(real(p, "Fi"), 3.5f);
}

TEST_F(PuenteTermicoTest, XmlRowCellsAndCopy) {
  PuenteTermico p("a'); DROP TABLE PuenteTermico;--");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("LIB");
  p.EscribeXML(raiz);
  pugi::xml_node b = raiz.child("BRIDGE");
  EXPECT_STREQ(b.attribute("name").value(), "a'); DROP TABLE PuenteTermico;--");
  std::vector<std::string> hijos;
  for (pugi::xml_node h : b.children()) hijos.emplace_back(h.name());
  EXPECT_EQ(hijos, (std::vector<std::string>{"efe", "fi", "zone", "group", "image", "library"}));
  // XML carries the float widened to double with 15 significant digits, so 0.4 appears as
  // 0.400000005960464. The database row rounds the same value to five decimals, 0.40000.
  EXPECT_STREQ(b.child("efe").text().get(), "0.400000005960464");
  EXPECT_STREQ(b.child("fi").text().get(), "0.400000005960464");
  EXPECT_STREQ(b.child("group").text().get(), "_");
  EXPECT_STREQ(b.child("library").text().get(), "NO");

  BaseDatosSQLite bd(":memory:");
  bd.ejecuta("CREATE TABLE PuenteTermico (id INTEGER PRIMARY KEY, fi, efe, zona, imagen, idPadre, nombre)");
  p.PonPropiedad("Zona", "E1");
  const std::int64_t id = p.InsertaSQL(bd, 7);
  SentenciaSQLite s = bd.prepara("SELECT fi, efe, zona, imagen, idPadre, nombre FROM PuenteTermico WHERE id = ?");
  s.enlaza(1, id);
  ASSERT_TRUE(s.paso());
  EXPECT_EQ(s.texto(0), "0.40000");
  EXPECT_EQ(s.texto(1), "0.40000");
  EXPECT_EQ(s.texto(2), "E1");
  EXPECT_EQ(s.texto(3), "");
  EXPECT_EQ(s.texto(4), "7");
  EXPECT_EQ(s.texto(5), "a'); DROP TABLE PuenteTermico;--");

  PuenteTermico fuente("F");
  lee(fuente, "    NAME          = \"Frente de forjado\"\n    GROUP         = \"Floors\"\n    ZONE          = \"C\"\n"
              "    IMAGE          = \"For1.jpg\"\n    FRSI         = 0.123456789\n    FI          = 0.987654321\n"
              "    LIBRARY       = YES\n");
  PuenteTermico copia("C");
  copia.Copia(&fuente);
  // The copy keeps its own object name C, while the full name, a separate property, comes from the
  // source.
  EXPECT_EQ(copia.DameNombre(), "C");
  EXPECT_EQ(real(copia, "Efe"), real(fuente, "Efe"));  // full precision, not "0.12"
  EXPECT_EQ(real(copia, "Fi"), real(fuente, "Fi"));
  EXPECT_EQ(texto(copia, "Nombre completo"), "Frente de forjado");
  EXPECT_EQ(texto(copia, "Imagen"), "For1.jpg");
  EXPECT_EQ(texto(copia, "Zona"), "C");
  EXPECT_TRUE(copia.EsDeLibreria());
  // Values are copied but states are not: the source's Fi is marked as read, the copy's still as
  // default.
  EXPECT_EQ(estado(copia, "Fi"), 0x8000);

  ListaCadenas celdas{"antes"};
  copia.ImprimeElementoPDF(celdas);
  // The cells are added after what the list already holds. 0.987654321 is rounded to 0.99, and the
  // last cell is "--" for a library bridge and "SI" for one that is not, as with p below.
  EXPECT_EQ(celdas, (ListaCadenas{"antes", "Frente de forjado", "0.12", "0.99", "--"}));
  ListaCadenas otras;
  p.ImprimeElementoPDF(otras);
  EXPECT_EQ(otras.back(), "SI");
}

TEST_F(PuenteTermicoTest, CatalogueBuildsBridgesFromBlocks) {
  // DameLista(0) hands out a shared catalogue, so children left by an earlier user would upset the
  // count of 2.
  bdPuentesTermicos* c = bdPuentesTermicos::DameLista(0);
  LeerBDL l = lector("\"B1\" = BRIDGE\n    FI          = 0.6\n    ..\n\"B2\" = BRIDGE\n    GROUP         = \"Pillars\"\n    ..\n");
  c->LeeBDL(l);
  ASSERT_EQ(c->NumeroHijos(), 2);
  auto* b1 = dynamic_cast<PuenteTermico*>(c->BuscaPorNombre("B1"));
  ASSERT_NE(b1, nullptr);
  EXPECT_FLOAT_EQ(real(*b1, "Fi"), 0.6f);
  ListaCadenas pilares;
  c->LlenaListaSi("Pillars", pilares);
  EXPECT_EQ(pilares, (ListaCadenas{"B2"}));
}

}  // namespace

namespace {

// The installed standard bridges: every family of junctions the editor offers has
// bridges for every zone letter, with values the editor accepts and a picture on disk.
TEST_F(PuenteTermicoTest, InstalledStandardBridges) {
  const std::string datos = SUITE_DATA_DIR;
  for (const char* fichero : {"/librerias/Puentes.inp", "/librerias/BDCATALOGO.BDC"}) {
    // The catalogue is shared, so it is emptied before each file; otherwise bridges of the first
    // file could satisfy the checks on the second.
    liberaCatalogos();
    bdPuentesTermicos* c = bdPuentesTermicos::DameLista(0);
    LeerBDL l(datos + fichero);
    c->LeeBDL(l);
    ASSERT_GT(c->NumeroHijos(), 0) << fichero;
    EXPECT_TRUE(avisos.empty()) << fichero;
    for (const char* grupo : {"Floors", "Roofs1", "Roofs2", "Corners1", "Corners2", "Window and Door Openings",
                              "Pillars", "Solera"})
      for (const char* zona : {"A3", "B4", "C1", "D3", "E1"}) {
        // The editor offers a bridge whose zone text occurs inside the building's zone.
        ListaCadenas nombres;
        c->LlenaListaSi(grupo, nombres);
        // A bridge for zone "D" serves D3 because "D" occurs in it. The empty zone has to be ruled
        // out first, since find with an empty string succeeds at 0 and would make such a bridge
        // fit everywhere.
        const bool hay = std::any_of(nombres.begin(), nombres.end(), [&](const std::string& n) {
          const std::string z = texto(*c->BuscaPorNombre(n), "Zona");
          return !z.empty() && std::string(zona).find(z) != std::string::npos;
        });
        EXPECT_TRUE(hay) << fichero << " " << grupo << " " << zona;
      }
    for (int i = 0; i < c->NumeroHijos(); ++i) {
      ObjetoBase* p = c->DameHijo(i);
      EXPECT_TRUE(p->EsDeLibreria()) << p->DameNombre();
      EXPECT_TRUE(p->NombreValido(p->DameNombre())) << p->DameNombre();
      // These bounds on Fi are tighter than the -10 to 10 the setters take, and Efe must be above
      // 0.
      const float fi = real(*p, "Fi"), efe = real(*p, "Efe");
      EXPECT_TRUE(fi >= -1 && fi <= 1 && efe > 0 && efe <= 1) << p->DameNombre();
      const std::string imagen = texto(*p, "Imagen");
      // The picture must exist under the same file name in both folders.
      EXPECT_TRUE(std::filesystem::exists(datos + "/imagenes/Puentes/" + imagen)) << imagen;
      EXPECT_TRUE(std::filesystem::exists(datos + "/imagenes/PuentesBMP/" + imagen)) << imagen;
    }
  }
}

}  // namespace

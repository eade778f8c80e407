/*
 * Tests frames on their own: default values, the block read and written back, the checks on typed
 * values, and the XML, database and table forms. A frame is usually built directly and filled
 * either by a short NAME-FRAME block or by setting properties; the rename test uses a list, since
 * the list's name matters there. Besides the value, the tests follow a state per property that
 * tells a default, a value read from a block, an accepted edit and a refused one apart.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "EntornoLibreria.h"
#include "core/BaseDatosSQLite.h"
#include "library/Marco.h"

namespace {

class MarcoTest : public EntornoLibreria {
 protected:
  // Wraps the lines in a block headed by the frame's own name. The text must end in a line break,
  // or the closing dots would join its last line.
  void lee(Marco& m, const std::string& cuerpo) {
    LeerBDL l = lector(" \"" + m.DameNombre() + "\" = NAME-FRAME\n" + cuerpo + "..\n");
    m.LeeBDL(l);
  }
  // The start value lies outside the range of the properties read here, so a key that isn't
  // recognised shows up as -99 and not as a believable 0.
  static float real(ObjetoBase& o, const char* clave) {
    float v = -99;
    o.DamePropiedad(clave, v);
    return v;
  }
  static int estado(ObjetoBase& o, const char* clave) {
    int e = -1;
    o.DameColor(clave, e);
    return e;
  }
};

// These defaults are what a refused edit falls back on in the tests below. Asked for as text, the
// conductance comes with two decimals.
TEST_F(MarcoTest, NewFrameValues) {
  Marco m("PVC");
  EXPECT_EQ(m.DameTipo(), 11);
  EXPECT_FLOAT_EQ(real(m, "frameWidth"), 0.1f);
  EXPECT_FLOAT_EQ(real(m, "frameConduct"), 5.6f);
  EXPECT_FLOAT_EQ(real(m, "frameAbs"), 0.9f);
  std::string g;
  m.DamePropiedad("Grupo", g);
  EXPECT_EQ(g, "Otro");
  for (const char* k : {"Nombre", "Grupo", "Nombre completo", "frameWidth", "frameConduct", "frameAbs"})
    EXPECT_EQ(estado(m, k), 0x8000) << k;
  m.DamePropiedad("frameConduct", g);
  EXPECT_EQ(g, "5.60");
}

// The library form must survive a full cycle: writing, reading into a second frame and writing
// again give the same text. The plain form differs from it in the spacing of the NAME line.
TEST_F(MarcoTest, BlockFormsAndRoundTrip) {
  Marco m("M1");
  lee(m, "      NAME          = \"Metalico RPT\"\n      GROUP         = \"Metalicos\"\n"
         "      FRAME-WIDTH   = 0.12\n      FRAME-CONDUCT = 3.2\n      FRAME-ABS     = 0.7\n"
         "      NAME_BRIMSEL  = \"MRPT\"\n    UTIL          =  YES\n");
  // 0xff0000 marks a value that came from the block, as opposed to 0x8000 for one still at its
  // default.
  EXPECT_EQ(estado(m, "frameConduct"), 0xff0000);
  const std::string libreria = escribe<Marco>(m, &Marco::EscribeBDLLibreria);
  EXPECT_EQ(libreria,
            " \"M1\" = NAME-FRAME\n"
            "      NAME          = \"Metalico RPT\"\n"
            "      GROUP         = \"Metalicos\"\n"
            "      FRAME-WIDTH   =           0.12\n"
            "      FRAME-CONDUCT =            3.2\n"
            "      FRAME-ABS     =            0.7\n"
            "      NAME_BRIMSEL  = \"MRPT\"\n"
            "                LIBRARY       = NO\n"
            "    UTIL          =  YES\n"
            "..\n");
  EXPECT_NE(escribe<Marco>(m, &Marco::EscribeBDL).find("      NAME         = \"Metalico RPT\"\n"), std::string::npos);
  Marco otra("M1");
  LeerBDL l = lector(libreria, "vuelta.inp");
  otra.LeeBDL(l);
  EXPECT_EQ(escribe<Marco>(otra, &Marco::EscribeBDLLibreria), libreria);

  // An empty NAME and a missing GROUP: the name and "Otro"; no UTIL: not used.
  Marco vacio("M2");
  lee(vacio, "      NAME          = \"\"\n      LIBRARY       = YES\n");
  std::string t;
  vacio.DamePropiedad("Nombre completo", t);
  EXPECT_EQ(t, "M2");
  vacio.DamePropiedad("Grupo", t);
  EXPECT_EQ(t, "Otro");
  EXPECT_FALSE(vacio.EsUtilizado());
  EXPECT_TRUE(vacio.EsDeLibreria());
  // A library frame that isn't in use is left out of both written forms.
  EXPECT_EQ(escribe<Marco>(vacio, &Marco::EscribeBDL), "");
  EXPECT_EQ(escribe<Marco>(vacio, &Marco::EscribeBDLLibreria), "");
}

// An unused frame exports nothing. A used one gives its width and conductance but not its
// absorptance.
TEST_F(MarcoTest, ExportLinesOnlyWhenUsed) {
  Marco m("M");
  EXPECT_EQ(escribe<Marco>(m, &Marco::EscribePD2Libreria), "");
  m.PonPropiedad("Utilizado", true);
  EXPECT_EQ(escribe<Marco>(m, &Marco::EscribePD2Libreria),
            "      FRAME-WIDTH   =            0.1\n      FRAME-CONDUCT =            5.6\n");
  // A window's width goes into its lines only; the frame keeps its own.
  std::ostringstream s;
  m.EscribePD2ConAncho(s, 0.25f);
  EXPECT_EQ(s.str(), "      FRAME-WIDTH   =           0.25\n      FRAME-CONDUCT =            5.6\n");
  EXPECT_FLOAT_EQ(real(m, "frameWidth"), 0.1f);
}

// A value inside its range is taken and sets the state to 0. One outside leaves the old value,
// sets 255 and sends a single message.
TEST_F(MarcoTest, TypedValuesAndRename) {
  struct Caso {
    const char* clave;
    const char* texto;
    float valor;
    int estado;
  };
  // The ranges of the frame's keywords: U above 0 up to 10 W/m2K, width 0 to 5 m.
  for (const Caso& c : {Caso{"frameConduct", "11", 5.6f, 255}, Caso{"frameConduct", "0", 5.6f, 255},
                        Caso{"frameConduct", "7.1", 7.1f, 0}, Caso{"frameWidth", "0", 0.0f, 0},
                        Caso{"frameWidth", "6", 0.1f, 255}, Caso{"frameAbs", "1.5", 0.9f, 255},
                        Caso{"frameAbs", "0.4", 0.4f, 0}}) {
    // A new frame for each case, so that a refused value is compared with the default and not with
    // what an earlier case left behind.
    Marco m("M");
    sumidero.limpia();
    m.PonPropiedad(c.clave, c.texto);
    EXPECT_FLOAT_EQ(real(m, c.clave), c.valor) << c.clave << " " << c.texto;
    EXPECT_EQ(estado(m, c.clave), c.estado) << c.clave << " " << c.texto;
    EXPECT_EQ(sumidero.mensajes.size(), c.estado == 255 ? 1u : 0u) << c.clave << " " << c.texto;
  }
  bdMarcos* lista = bdMarcos::DameLista(3);
  lista->CreaHijoConNombre("M", 11, false);
  ObjetoBase* m = lista->BuscaPorNombre("M");
  ASSERT_NE(m, nullptr);
  // The list's own name is not taken as a frame name. Nor is one with a quote, which would end the
  // quoted name early in a written block; that one also marks the state 255.
  m->PonPropiedad("Nombre", "ListaPrograma");
  EXPECT_EQ(m->DameNombre(), "M");
  m->PonPropiedad("Nombre", "bad\"name");
  EXPECT_EQ(m->DameNombre(), "M");
  int e = 0;
  m->DameColor("Nombre", e);
  EXPECT_EQ(e, 255);
  m->PonPropiedad("Libreria", "YES");
  EXPECT_TRUE(m->EsDeLibreria());
  // The lower-case text counts as well, and it has to switch off the mark set just before.
  m->PonPropiedad("Libreria", "no");
  EXPECT_FALSE(m->EsDeLibreria());
}

// Checks the forms in which a frame leaves the program, and what a copy keeps.
TEST_F(MarcoTest, XmlCopyRowAndCells) {
  Marco m("M");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Library");
  m.EscribeXML(raiz);
  pugi::xml_node x = raiz.child("Name-Frame");
  // The float 0.1 is written with fifteen digits after widening, so its rounding error becomes
  // visible. Comparing with "0.1" would fail.
  EXPECT_STREQ(x.child("frameWidth").text().get(), "0.100000001490116");
  EXPECT_STREQ(x.child("frameAns").text().get(), "0.899999976158142");
  int grupos = 0;
  for (pugi::xml_node c : x.children("group")) grupos += (std::string(c.text().get()) == "Otro");
  EXPECT_EQ(grupos, 2);
  EXPECT_STREQ(x.last_child().attribute("name").value(), "picture.jpg");
  // XML numbers follow the program's decimal separator. The setting is shared, so it is put back
  // to a point before the block and the expected texts below, which use points.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  pugi::xml_node raiz2 = doc.append_child("Otra");
  m.EscribeXML(raiz2);
  EXPECT_STREQ(raiz2.child("Name-Frame").child("frameWidth").text().get(), "0,100000001490116");
  ConfiguracionRegional::PonSeparadorDecimal('.');

  Marco fuente("F");
  lee(fuente, "      GROUP = \"G\"\n      FRAME-CONDUCT = 1.234567\n      LIBRARY = YES\n      UTIL = YES\n");
  Marco copia("x'); DROP TABLE Marco;--");
  // The copy keeps the library mark but not the used one, and its name stays its own.
  copia.Copia(&fuente);
  EXPECT_FLOAT_EQ(real(copia, "frameConduct"), 1.234567f);
  EXPECT_TRUE(copia.EsDeLibreria());
  EXPECT_FALSE(copia.EsUtilizado());

  BaseDatosSQLite bd(":memory:");
  bd.ejecuta("CREATE TABLE Marco (id INTEGER PRIMARY KEY, frameWidth, frameConduct, frameAbs, nombreCompleto, idPadre, nombre)");
  const std::int64_t id = copia.InsertaSQL(bd, 9);
  SentenciaSQLite s = bd.prepara("SELECT frameWidth, frameConduct, idPadre, nombre FROM Marco WHERE id = ?");
  s.enlaza(1, id);
  ASSERT_TRUE(s.paso());
  // Numbers are stored with five decimals, so 1.234567 comes back as 1.23457. The name with a
  // quote has to return unchanged, which shows that it was stored as plain text.
  EXPECT_EQ(s.texto(0), "0.10000");
  EXPECT_EQ(s.texto(1), "1.23457");
  EXPECT_EQ(s.texto(2), "9");
  EXPECT_EQ(s.texto(3), "x'); DROP TABLE Marco;--");

  ListaCadenas celdas;
  // An unused frame adds no cells, so the same list can be passed again after marking it.
  copia.ImprimeElementoPDF(celdas);
  EXPECT_TRUE(celdas.empty());
  copia.PonPropiedad("Utilizado", true);
  copia.ImprimeElementoPDF(celdas);
  EXPECT_EQ(celdas, (ListaCadenas{"x'); DROP TABLE Marco;--", "1.23", "--"}));
}

}  // namespace

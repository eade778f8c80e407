/*
 * Puts Material through its typed and numeric setters, block reading and writing, a database
 * insert, the report row and copying, and compares the results with exact text, state codes and
 * recorded messages. The tools come from EntornoLibreria: lector makes a reader from a string,
 * escribe collects what a writer method puts out, and sumidero records messages until limpia
 * empties it. DameColor gives a property's state, seen here as 0 after an accepted typed value,
 * 255 after a refused one and 0xff0000 after a read.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "EntornoLibreria.h"
#include "core/BaseDatosSQLite.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/Marco.h"
#include "library/Material.h"
#include "library/bdMateriales.h"

namespace {

class MaterialTest : public EntornoLibreria {};

TEST_F(MaterialTest, TypedValuesAreCheckedUnderBothSeparators) {
  for (char separador : {'.', ','}) {
    SCOPED_TRACE(separador);
    ConfiguracionRegional::PonSeparadorDecimal(separador);
    Material m("M");
    int estado = 0;
    sumidero.limpia();
    // 2000 is over the upper limit, so the default 0.6 stands, the state turns to 255 and one
    // message is sent. The search for "(máximo)" compares bytes, so this source and the message
    // must share an encoding.
    m.PonPropiedad("Conductividad", std::string("2000"));
    float v = 0;
    m.DamePropiedad("Conductividad", v);
    EXPECT_FLOAT_EQ(v, 0.6f);
    m.DameColor("Conductividad", estado);
    EXPECT_EQ(estado, 255);
    ASSERT_EQ(sumidero.mensajes.size(), 1u);
    EXPECT_NE(sumidero.mensajes[0].texto.find("(máximo)"), std::string::npos);

    sumidero.limpia();
    m.PonPropiedad("Conductividad", std::string("abc"));
    m.DamePropiedad("Conductividad", v);
    EXPECT_FLOAT_EQ(v, 0.6f);
    ASSERT_EQ(sumidero.mensajes.size(), 1u);
    EXPECT_NE(sumidero.mensajes[0].texto.find("No es un flotante"), std::string::npos);

    sumidero.limpia();
    m.PonPropiedad("Conductividad", std::string(separador == '.' ? "0.037" : "0,037"));
    m.DamePropiedad("Conductividad", v);
    EXPECT_FLOAT_EQ(v, 0.037f);
    m.DameColor("Conductividad", estado);
    EXPECT_EQ(estado, 0);
    EXPECT_TRUE(sumidero.mensajes.empty());

    // The number of decimals depends on the property: density 1234.56 shows as 1235, the untouched
    // thickness 0.1 with three decimals. An unknown key empties the string, which still held the
    // thickness; PuenteTermico leaves the string alone in that case.
    m.PonPropiedad("Densidad", 1234.56f);
    m.PonPropiedad("Vapor P", 1.0f);
    std::string t;
    m.DamePropiedad("Densidad", t);
    EXPECT_EQ(t, "1235");
    m.DamePropiedad("Vapor P", t);
    EXPECT_EQ(t, "1");
    m.DamePropiedad("Espesor", t);
    EXPECT_EQ(t, separador == '.' ? "0.100" : "0,100");
    m.DamePropiedad("Clave desconocida", t);
    EXPECT_EQ(t, "");
  }
}

TEST_F(MaterialTest, ThicknessLimitsAcceptConsistentValues) {
  Material m("M");
  m.PonPropiedad("EspesorMinimo", std::string("0.01"));
  m.PonPropiedad("EspesorMaximo", std::string("0.5"));
  float mn = 0, mx = 0;
  m.DamePropiedad("EspesorMinimo", mn);
  m.DamePropiedad("EspesorMaximo", mx);
  EXPECT_FLOAT_EQ(mn, 0.01f);
  EXPECT_FLOAT_EQ(mx, 0.5f);
  EXPECT_TRUE(sumidero.mensajes.empty());
  // The smallest may not pass the largest.
  m.PonPropiedad("EspesorMinimo", std::string("0.8"));
  // 0.8 is over the 0.5 set above, so the minimum goes back to its default 0.001, not to the 0.01
  // accepted earlier.
  m.DamePropiedad("EspesorMinimo", mn);
  EXPECT_FLOAT_EQ(mn, 0.001f);
  EXPECT_EQ(sumidero.mensajes.size(), 1u);
}

// One name rule for every library element: letters with accents and "ñ" (Windows-1252)
// are taken; "×", "/" and the list's own name are not.
TEST_F(MaterialTest, EveryLibraryElementTakesAccentsAndRefusesOtherSigns) {
  Material material("Ladrillo");
  Layers cerramiento("Muro");
  Acristalamiento vidrio("Vidrio");
  Marco marco("Marco");
  Hueco hueco("Ventana");
  bdMateriales* lista = bdMateriales::DameLista(3);
  lista->CreaHijoConNombre("Ladrillo", 13, false);
  ObjetoBase* enLista = lista->BuscaPorNombre("Ladrillo");
  ASSERT_NE(enLista, nullptr);
  // A braced list in a range for needs one element type, hence the casts of the different classes
  // to ObjetoBase*.
  for (ObjetoBase* e : {static_cast<ObjetoBase*>(&material), static_cast<ObjetoBase*>(&cerramiento),
                        static_cast<ObjetoBase*>(&vidrio), static_cast<ObjetoBase*>(&marco),
                        static_cast<ObjetoBase*>(&hueco), enLista}) {
    const std::string antes = e->DameNombre();
    SCOPED_TRACE(antes);
    int estado = 0;
    for (const char* malo : {"Ladrillo \xd7 2", "Ladrillo/2", "Ladrillo (2)"}) {
      e->PonPropiedad("Nombre", std::string(malo));
      e->DameColor("Nombre", estado);
      EXPECT_EQ(estado, 255) << malo;
      EXPECT_EQ(e->DameNombre(), antes) << malo;
    }
    // The bytes are Windows-1252 for "Cañón de sótano Ámbar Ü-2, cámara.". A hex escape swallows
    // the hex digits that follow it, so a digit or a letter from a to f right after one would need
    // the literal split.
    const std::string acentuado = "Ca\xf1\xf3n de s\xf3tano \xc1mbar \xdc-2, c\xe1mara.";
    e->PonPropiedad("Nombre", acentuado);
    e->DameColor("Nombre", estado);
    EXPECT_EQ(estado, 0);
    EXPECT_EQ(e->DameNombre(), acentuado);
  }
  // A name alike another element's but for its accents is that element's for an old file:
  // the name stays, as for the very same name.
  lista->CreaHijoConNombre("C\xe1mara", 13, false);
  // By now the child carries the accented name from the loop. "Camara" equals its new sibling
  // "Cámara" once accents are dropped, so the rename is refused and the loop's name stays.
  const std::string antes = enLista->DameNombre();
  enLista->PonPropiedad("Nombre", std::string("Camara"));
  EXPECT_EQ(enLista->DameNombre(), antes);
  // The list's own name is no element's.
  enLista->PonPropiedad("Nombre", std::string("programa"));
  EXPECT_NE(enLista->DameNombre(), "programa");
}

TEST_F(MaterialTest, ReadsTheLongKeys) {
  // NAME, GROUP and UTIL are absent from this block: the full name then falls back to the object's
  // name R1, the group to Otro, and the material counts as not used.
  LeerBDL l = lector(
      "\"R1\" = MATERIAL\n    TYPE               = RESISTANCE\n    RESISTANCE         =           0.18\n"
      "    VAPOUR-RESISTIVITY =              1\n    LIBRARY       = YES\n    ..\n");
  bool encontrado = false;
  LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(l, "MATERIAL ", "\"R1\"", encontrado);
  ASSERT_TRUE(encontrado);
  Material m("R1");
  m.LeeBDL(bloque);
  std::string t;
  m.DamePropiedad("Tipologia", t);
  EXPECT_EQ(t, "RESISTENCIA");
  m.DamePropiedad("Nombre completo", t);
  EXPECT_EQ(t, "R1");
  m.DamePropiedad("Grupo", t);
  EXPECT_EQ(t, "Otro");
  float r = 0;
  m.DamePropiedad("Resistencia", r);
  EXPECT_FLOAT_EQ(r, 0.18f);
  int estado = 0;
  m.DameColor("Resistencia", estado);
  EXPECT_EQ(estado, 0xff0000);
  EXPECT_TRUE(m.EsDeLibreria());
  // The used mark has its own key: LIBRARY = YES alone does not mark the material used.
  EXPECT_FALSE(m.EsUtilizado());

  LeerBDL conUso = lector("\"R1\" = MATERIAL\n    LIBRARY = YES\n    UTIL = YES\n    ..\n");
  m.LeeBDL(conUso);
  EXPECT_TRUE(m.EsUtilizado());
}

TEST_F(MaterialTest, PictureNamesStayInTheImagesFolder) {
  const std::string imagenes = Directorios::DameInstancia()->DameRutaImagenes("");
  struct Caso {
    const char* leido;
    std::string esperado;
  };
  // Just the last part of a path survives, with either kind of slash: ../../etc/passwd becomes
  // passwd in the images folder. ".." has no file name to keep and gives an empty text.
  for (const Caso& c : {Caso{"C:\\\\x\\\\Ladrillo.bmp", imagenes + "Ladrillo.bmp"},
                        Caso{"../../etc/passwd", imagenes + "passwd"}, Caso{"..", ""},
                        Caso{"/etc/shadow", imagenes + "shadow"}}) {
    Material m("M");
    LeerBDL l = lector(std::string("\"M\" = MATERIAL\n    IMAGE = \"") + c.leido + "\"\n    ..\n");
    m.LeeBDL(l);
    std::string t;
    m.DamePropiedad("Imagen", t);
    EXPECT_EQ(t, c.esperado) << c.leido;
  }
}

TEST_F(MaterialTest, BlockFormsDifferOnlyInTheThicknessChangeLine) {
  Material m("Mortero");
  m.PonPropiedad("Conductividad", 1.3f);
  m.PonPropiedad("Espesor", 0.015f);
  const std::string libreria = escribe<ObjetoBase>(m, &ObjetoBase::EscribeBDLLibreria);
  const std::string elemento = escribe<ObjetoBase>(m, &ObjetoBase::EscribeBDL);
  const std::string imagen = Directorios::DameInstancia()->DameRutaImagenes("Ladrillo.bmp");
  const std::string esperado =
      "\"Mortero\" = MATERIAL\n"
      "    TYPE              = PROPERTIES\n"
      "    THICKNESS         =          0.015\n"
      "    THICKNESS_CHANGE         = YES\n"
      "    THICKNESS_MAX         =              2\n"
      "    THICKNESS_MIN         =          0.001\n"
      "    CONDUCTIVITY      =            1.3\n"
      "    DENSITY           =           1500\n"
      "    SPECIFIC-HEAT     =            800\n"
      "    VAPOUR-DIFFUSIVITY-FACTOR =              1\n"
      "    NAME          = \"Mortero\"\n"
      "    GROUP         = \"Otro\"\n"
      "    IMAGE          = \"" + imagen + "\"\n"
      "    NAME_BRIMSEL   = \"\"\n"
      "    LIBRARY       = NO\n"
      "    UTIL          =  NO\n"
      "    OBSOLETE      = NO\n"
      "    ..\n";
  EXPECT_EQ(libreria, esperado);
  std::string otro = esperado;
  // 34 is the length of the replaced line without its line end: 4 spaces, 16 for the key, 9 spaces
  // and 5 for "= YES". If that line changes in esperado and not here, find returns npos and
  // replace throws.
  otro.replace(otro.find("    THICKNESS_CHANGE         = YES"), 34, "    THICKNESS_CHANGE  =        YES");
  EXPECT_EQ(elemento, otro);

  // Written and read back, the material is the same.
  Material leido("Mortero");
  LeerBDL l = lector(libreria);
  leido.LeeBDL(l);
  EXPECT_EQ(escribe<ObjetoBase>(leido, &ObjetoBase::EscribeBDLLibreria), libreria);

  // With the library mark on and the used mark off, neither form writes the material.
  m.PonDeLibreria();
  EXPECT_EQ(escribe<ObjetoBase>(m, &ObjetoBase::EscribeBDLLibreria), "");
  EXPECT_EQ(escribe<ObjetoBase>(m, &ObjetoBase::EscribeBDL), "");
}

TEST_F(MaterialTest, QuotesInTextsCannotBreakTheBlock) {
  Material m("M");
  // A raw quote would end the text early, and the next line would read back as a property of its
  // own. The writer turns quotes into apostrophes and the line break into one space, which makes
  // five with the four already there.
  m.PonPropiedad("Nombre completo", std::string("Panel \"x\"\n    LIBRARY = YES"));
  const std::string texto = escribe<ObjetoBase>(m, &ObjetoBase::EscribeBDLLibreria);
  EXPECT_NE(texto.find("    NAME          = \"Panel 'x'     LIBRARY = YES\"\n"), std::string::npos);
}

TEST_F(MaterialTest, ExportFormUsesTheLast32CharactersOfALongName) {
  const std::string nombre = "Ladrillo perforado de medio pie 115 mm";  // 38 characters
  Material m(nombre);
  EXPECT_EQ(escribe<ObjetoBase>(m, &ObjetoBase::EscribePD2Libreria), "");  // not used
  m.PonPropiedad("Utilizado", true);
  const std::string texto = escribe<ObjetoBase>(m, &ObjetoBase::EscribePD2Libreria);
  const std::string corto = nombre.substr(nombre.size() - 32);
  EXPECT_EQ(texto.rfind("\"" + corto + "\" = MATERIAL\n    TYPE              = PROPERTIES\n", 0), 0u) << texto;
  std::string brimsel;
  m.DamePropiedad("Brimsel", brimsel);
  EXPECT_EQ(brimsel, corto);
}

TEST_F(MaterialTest, DatabaseRowBindsEveryValue) {
  BaseDatosSQLite bd(":memory:");
  // Columns without a declared type make SQLite keep values as they were bound. With a numeric
  // type "0.03700" would come back as 0.037 and the text checks would fail.
  bd.ejecuta(
      "CREATE TABLE Material (id INTEGER PRIMARY KEY, tipologia, espeso, ceSubPe, laCa, laRo, vaporP, vaporR, "
      "resistance, EspesorMinimo, EspesorMaximo, imagen, CambioEspesor, idPadre, nombre)");
  Material m("a'); DROP TABLE Material;--");
  m.PonPropiedad("Conductividad", 0.037f);
  const std::int64_t id = m.InsertaSQL(bd, 7);
  EXPECT_GT(id, 0);
  SentenciaSQLite s = bd.prepara("SELECT nombre, CambioEspesor, laCa, idPadre, espeso FROM Material WHERE id = ?");
  s.enlaza(1, id);
  ASSERT_TRUE(s.paso());
  EXPECT_EQ(s.texto(0), "a'); DROP TABLE Material;--");
  // The thickness change, on by default, is stored as -1 and not as 1 or YES.
  EXPECT_EQ(s.texto(1), "-1");
  EXPECT_EQ(s.texto(2), "0.03700");
  EXPECT_EQ(s.texto(3), "7");
  EXPECT_EQ(s.texto(4), "0.10000");
}

TEST_F(MaterialTest, ReportRowAndCopy) {
  Material fuente("Lana");
  fuente.PonPropiedad("Conductividad", 0.0375f);
  fuente.PonPropiedad("Grupo", std::string("Aislantes"));
  fuente.PonDeLibreria();
  ListaCadenas celdas;
  fuente.ImprimeElementoPDF(celdas);
  EXPECT_TRUE(celdas.empty());  // not used
  // The used mark is what brings the row out, for a library material too. Numbers are rounded for
  // display: 0.0375 becomes 0.038.
  fuente.PonPropiedad("Utilizado", true);
  fuente.ImprimeElementoPDF(celdas);
  EXPECT_EQ(celdas, (ListaCadenas{"Lana", "PROPIEDADES", "0.038", "1500.00", "800.00", "1", "0.20", "SI"}));

  Material copia("otro");
  // Copia takes over the name and the library mark but not the used mark, which the source has.
  // PuenteTermico::Copia differs: there the target keeps its own name.
  copia.Copia(&fuente);
  float lambda = 0;
  copia.DamePropiedad("Conductividad", lambda);
  EXPECT_EQ(lambda, 0.0375f);  // full precision, not the shown "0.038"
  EXPECT_EQ(copia.DameNombre(), "Lana");
  EXPECT_TRUE(copia.EsDeLibreria());
  EXPECT_FALSE(copia.EsUtilizado());
}

}  // namespace

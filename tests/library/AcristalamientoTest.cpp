/*
 * Checks a glazing object end to end: defaults, reading and writing BDL text, checks on typed
 * values, completion from glass-code files, copying and database storage. The fixture builds
 * blocks and library files as text, feeds them through the two readers, and looks values up by
 * key. One relation runs through most tests: BDL text holds the shading coefficient while the
 * object keeps the solar factor, which is 0.85 times that. State codes are compared beside the
 * values, because they tell a default from a value that was read, accepted or refused.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "EntornoLibreria.h"
#include "core/BaseDatosSQLite.h"
#include "library/Acristalamiento.h"

namespace {

class AcristalamientoTest : public EntornoLibreria {
 protected:
  // A glazing read from one GLASS-TYPE block.
  void lee(Acristalamiento& a, const std::string& cuerpo) {
    // The closing dots are appended straight after cuerpo, so its last line has to bring its own
    // newline.
    LeerBDL l = lector("\"" + a.DameNombre() + "\" = GLASS-TYPE\n" + cuerpo + "    ..\n");
    a.LeeBDL(l);
  }

  // A header line of a glazing-code file: name at column 16, type at 48, second field at 64.
  static std::string cabecera(const std::string& codigo, const std::string& segundo) {
    std::string l = "$LIBRARY-ENTRY";
    // Each resize pads up to the next field, and would cut a longer one: a code has 32 characters,
    // from index 15 to 46, before the type starts at index 47.
    l.resize(15, ' ');
    l += codigo;
    l.resize(47, ' ');
    l += "GLASS-TYPE-CODE";
    l.resize(63, ' ');
    return l + segundo + "\n";
  }

  // Both files list 1000 and 2001, and only entry 2001 of Brimsel.Dat varies with the arguments.
  // Opening the streams truncates, so a second call replaces the earlier files, and the
  // temporaries close at the end of each statement, so the text is on disk before a glazing reads
  // it.
  void ponFicherosCodigo(const std::string& peliculas, const std::string& uCentro) {
    std::ofstream(dir_ + "librerias/PloxLib.dat", std::ios::binary)
        << cabecera("1000", "SIMPLE") << " Monolitico\n" << cabecera("x", "DOBLE") << " Sin codigo\n"
        << cabecera("2001", "DOBLE") << " Doble 4-12-4\n";
    std::ofstream(dir_ + "librerias/Brimsel.Dat", std::ios::binary)
        << cabecera("1000", "SIMPLE") << "   SHDCOF = 1.0\n   U-CENTER = 5.8\n   ..\n"
        << cabecera("2001", "DOBLE") << "   SHDCOF = 0.9\n   FILMS-COND = ( " << peliculas
        << " )\n   U-CENTER = " << uCentro << "\n   ..\n";
  }

  // A glazing completed from the code files through a block naming that code.
  Acristalamiento* completa(Acristalamiento& a, const std::string& codigo) {
    // The block gives nothing but type and code, so any conductance or solar factor found
    // afterwards came from the code files, which have to be written first.
    LeerBDL l = lector("\"" + a.DameNombre() + "\" = GLASS-TYPE\n    TYPE = GLASS-TYPE-CODE\n    GLASS-TYPE-CODE = " +
                       codigo + "\n    ..\n");
    a.LeeLibreria(l);
    return &a;
  }

  static float real(ObjetoBase& o, const char* clave) {
    // No test expects -99, so a key that leaves the variable untouched shows up as a failure; the
    // -1 in estado does the same for states.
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

TEST_F(AcristalamientoTest, NewGlazingValues) {
  Acristalamiento a("Doble");
  EXPECT_EQ(a.DameTipo(), 10);
  EXPECT_FLOAT_EQ(real(a, "Factor solar"), -1.0f);
  EXPECT_FLOAT_EQ(real(a, "Conductancia"), 5.6f);
  EXPECT_FLOAT_EQ(real(a, "Glass tipo"), -1.0f);
  bool cambia = false;
  a.DamePropiedad("puedeCambiar", cambia);
  EXPECT_TRUE(cambia);
  // Starts non-empty so that the empty group must really be written by the call.
  std::string t = "x";
  a.DamePropiedad("Grupo", t);
  EXPECT_EQ(t, "");
  a.DamePropiedad("Nombre completo", t);
  EXPECT_EQ(t, "Doble");
  for (const char* k : {"Nombre", "Nombre completo", "Grupo", "Factor solar", "Conductancia", "Tipo", "Glass tipo"})
    EXPECT_EQ(estado(a, k), 0x8000) << k;
  t = "sin tocar";
  a.DamePropiedad("factor solar", t);  // keys are exact
  EXPECT_EQ(t, "sin tocar");
}

TEST_F(AcristalamientoTest, ShadingCoefficientAndSolarFactor) {
  Acristalamiento a("VD");
  lee(a, "    NAME = \"Vidrio doble\"\n    GROUP = \"Dobles\"\n    SHADING-COEF = 0.8\n"
         "    GLASS-CONDUCTANCE = 2.8\n    LIBRARY = NO\n    UTIL = YES\n    CHANGE = NO\n");
  // 0.8 * 0.85 = 0.68.
  EXPECT_NEAR(real(a, "Factor solar"), 0.68f, 1e-6);
  EXPECT_EQ(estado(a, "Factor solar"), 0xff0000);
  EXPECT_EQ(estado(a, "Nombre"), 0xff0000);
  EXPECT_EQ(escribe<Acristalamiento>(a, &Acristalamiento::EscribeBDLLibreria),
            "\"VD\" = GLASS-TYPE\n"
            "     NAME              = \"Vidrio doble\"\n"
            "     GROUP             = \"Dobles\"\n"
            "     TYPE              = SHADING-COEF\n"
            "     SHADING-COEF      =            0.8\n"
            "     GLASS-CONDUCTANCE =            2.8\n"
            "     NAME_BRIMSEL      = \"\"\n"
            "     LIBRARY       =  NO\n"
            "    UTIL          =  YES\n"
            "    CHANGE          =  NO\n"
            "    ..\n");
  // Kept as text because it is both the input and the expected output of the round trip below. The
  // blank in the search for NAME stops it from matching NAME_BRIMSEL.
  const std::string primera = escribe<Acristalamiento>(a, &Acristalamiento::EscribeBDL);
  EXPECT_EQ(primera.find("NAME "), std::string::npos);
  // Unlike the BDL text, this form writes the solar factor itself under SHADING-COEF, 0.68 and not
  // 0.8.
  EXPECT_EQ(escribe<Acristalamiento>(a, &Acristalamiento::EscribePD2Libreria),
            "\"VD\" = GLASS-TYPE\n     TYPE          = SHADING-COEF\n     SHADING-COEF  =           0.68\n"
            "     GLASS-CONDUCT =            2.8\n     ..\n");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Library");
  a.EscribeXML(raiz);
  pugi::xml_node x = raiz.child("GLASS-TYPE");
  EXPECT_STREQ(x.attribute("name").value(), "VD");
  // The export gives the shading coefficient, the solar factor over 0.85.
  EXPECT_NEAR(std::stod(x.child("shadingCoef").text().get()), 0.8, 1e-7);
  EXPECT_STREQ(x.child("type").text().get(), "SHADING-COEF");
  EXPECT_STREQ(x.last_child().name(), "image");
  EXPECT_STREQ(x.last_child().attribute("name").value(), "picture.jpg");

  // Reading its own text again gives the same glazing, not a factor scaled twice.
  LeerBDL otra = lector(primera, "vuelta.inp");
  // If the text carried 0.68 instead of 0.8, this second read would give 0.68 * 0.85 = 0.578.
  a.LeeBDL(otra);
  EXPECT_NEAR(real(a, "Factor solar"), 0.68f, 1e-6);
  EXPECT_EQ(escribe<Acristalamiento>(a, &Acristalamiento::EscribeBDL), primera);
}

TEST_F(AcristalamientoTest, MissingCoefficientKeepsNotGiven) {
  Acristalamiento a("S");
  lee(a, "    GLASS-CONDUCTANCE = 5.7\n");
  // The -1 mark must not be scaled, or it would turn into -0.85 and no longer be recognised as not
  // given.
  EXPECT_FLOAT_EQ(real(a, "Factor solar"), -1.0f);
  EXPECT_EQ(estado(a, "Factor solar"), 0x8000);
  std::string g;
  a.DamePropiedad("Grupo", g);
  // A block without GROUP sets this group, whereas a glazing that has read nothing has an empty
  // one.
  EXPECT_EQ(g, "Otro");
  // No CHANGE key: no CHANGE line; no UTIL key: not used.
  EXPECT_EQ(escribe<Acristalamiento>(a, &Acristalamiento::EscribeBDL).find("CHANGE"), std::string::npos);
  EXPECT_FALSE(a.EsUtilizado());
}

TEST_F(AcristalamientoTest, LibraryAndUsedFlagsDecideWhatIsWritten) {
  Acristalamiento lib("L");
  lee(lib, "    SHADING-COEF = 0.8\n    LIBRARY = YES\n    UTIL = YES\n");
  EXPECT_TRUE(lib.EsDeLibreria());
  // Being used does not help here: a library glazing writes no BDL in either form.
  EXPECT_EQ(escribe<Acristalamiento>(lib, &Acristalamiento::EscribeBDL), "");
  EXPECT_EQ(escribe<Acristalamiento>(lib, &Acristalamiento::EscribeBDLLibreria), "");
  Acristalamiento libSinUso("M");
  lee(libSinUso, "    LIBRARY = YES\n");
  EXPECT_FALSE(libSinUso.EsUtilizado());  // the used mark does not follow LIBRARY

  Acristalamiento usuario("U");
  // Until Utilizado is set, the PD2 text is empty and no PDF cells are added.
  EXPECT_EQ(escribe<Acristalamiento>(usuario, &Acristalamiento::EscribePD2Libreria), "");
  ListaCadenas celdas;
  usuario.ImprimeElementoPDF(celdas);
  EXPECT_TRUE(celdas.empty());

  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  usuario.PonPropiedad("Utilizado", true);
  usuario.PonPropiedad("Factor solar", 0.756f);
  usuario.ImprimeElementoPDF(celdas);
  // The cells are rounded to two decimals: 0.756 prints as 0.76, and the untouched default
  // conductance as 5.60.
  EXPECT_EQ(celdas, (ListaCadenas{"U", "5.60", "0.76", "SI"}));
  celdas.clear();
  lib.ImprimeElementoPDF(celdas);
  EXPECT_EQ(celdas.back(), "--");
  // The language belongs to the shared instance, not to the glazing, so the same library glazing
  // now prints another last cell.
  Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
  celdas.clear();
  lib.ImprimeElementoPDF(celdas);
  EXPECT_EQ(celdas.back(), "SI");
}

TEST_F(AcristalamientoTest, TypedValuesAreChecked) {
  // A refused text leaves the default in place, sets state 255 and sends one message; an accepted
  // one sets state 0 and sends none.
  struct Caso {
    const char* clave;
    const char* texto;
    float valor;
    int estado;
    size_t mensajes;
  };
  // The solar factor is written as the shading coefficient, g / 0.85, which goes up to 1.
  for (const Caso& c : {Caso{"Conductancia", "11", 5.6f, 255, 1}, Caso{"Conductancia", "10", 10.0f, 0, 0},
                        Caso{"Conductancia", "0", 5.6f, 255, 1}, Caso{"Factor solar", "0.9", -1.0f, 255, 1},
                        Caso{"Factor solar", "0.85", 0.85f, 0, 0}, Caso{"Factor solar", "0.5", 0.5f, 0, 0},
                        Caso{"Factor solar", "abc", -1.0f, 255, 1}}) {
    // A fresh glazing per case makes the default the expected value after a refusal. For the solar
    // factor, 0.9 / 0.85 is about 1.06 and is refused, while 0.85 / 0.85 is exactly the limit and
    // passes. Conductance accepts 10 but neither 11 nor 0.
    Acristalamiento a("A");
    sumidero.limpia();
    a.PonPropiedad(c.clave, c.texto);
    EXPECT_FLOAT_EQ(real(a, c.clave), c.valor) << c.clave << " " << c.texto;
    EXPECT_EQ(estado(a, c.clave), c.estado) << c.clave << " " << c.texto;
    EXPECT_EQ(sumidero.mensajes.size(), c.mensajes) << c.clave << " " << c.texto;
  }
  Acristalamiento a("A");
  a.PonPropiedad("Conductancia", "11");
  // Has to stop the test here, since back() on an empty list is undefined.
  ASSERT_FALSE(sumidero.mensajes.empty());
  EXPECT_NE(sumidero.mensajes.back().texto.find("(máximo)"), std::string::npos);
  a.PonPropiedad("Nombre", "mal/nombre");
  // A name with a slash is refused and the old one stays; the valid name below then replaces it
  // and clears the error state.
  EXPECT_EQ(a.DameNombre(), "A");
  EXPECT_EQ(estado(a, "Nombre"), 255);
  EXPECT_TRUE(a.conErrores);
  a.PonPropiedad("Nombre", "Bueno 1");
  EXPECT_EQ(a.DameNombre(), "Bueno 1");
  EXPECT_EQ(estado(a, "Nombre"), 0);
}

TEST_F(AcristalamientoTest, GlassCodeCompletion) {
  struct Caso {
    std::string peliculas;
    std::string uCentro;
    float esperado;
    bool aviso;
  };
  // Takes the first and third film values off the centre value as resistances: 0.3571 - 0.1206 -
  // 0.04 = 0.1965, whose inverse is about 5.09.
  const double consistente = 1.0 / (1.0 / 2.8 - 1.0 / 8.29 - 1.0 / 25.0);
  for (const Caso& c : {Caso{"8.29, 0, 25", "2.8", static_cast<float>(consistente), false},
                        Caso{"8.29, 25", "2.8", 2.8f, false}, Caso{"8.29, 0, 25", "0", 0.0f, false},
                        Caso{"8.29, 0, 25", "9", 9.0f, true}}) {
    // With two film values, or a centre value of 0, the centre value is taken as it stands. With 9
    // the remainder is 0.1111 - 0.1606, which is negative, so 9 is kept and a warning is raised.
    ponFicherosCodigo(c.peliculas, c.uCentro);
    avisos.clear();
    Acristalamiento a("C");
    completa(a, "2001");
    EXPECT_NEAR(real(a, "Conductancia"), c.esperado, 1e-4) << c.peliculas << " / " << c.uCentro;
    EXPECT_NEAR(real(a, "Factor solar"), 0.9f * 0.85f, 1e-6);
    EXPECT_FLOAT_EQ(real(a, "Glass tipo"), 2001.0f);
    EXPECT_EQ(avisos.empty(), !c.aviso) << c.peliculas << " / " << c.uCentro;
  }
  // Pins the expected value to a number, as the cases above only compare against the formula in
  // this test.
  EXPECT_NEAR(consistente, 5.09, 0.01);

  // A code no entry lists, or no code files at all: only the type and code change.
  Acristalamiento otro("D");
  completa(otro, "3000");
  EXPECT_FLOAT_EQ(real(otro, "Conductancia"), 5.6f);
  EXPECT_FLOAT_EQ(real(otro, "Factor solar"), -1.0f);
  // Brimsel.Dat still lists 2001 with a centre value of 9 from the last pass, so keeping 5.6 shows
  // that one missing file is enough to stop the completion.
  std::filesystem::remove(dir_ + "librerias/PloxLib.dat");
  Acristalamiento sinFicheros("E");
  completa(sinFicheros, "2001");
  EXPECT_FLOAT_EQ(real(sinFicheros, "Conductancia"), 5.6f);
  std::string t;
  sinFicheros.DamePropiedad("Tipo", t);
  EXPECT_EQ(t, "GLASS-TYPE-CODE");
  // A glazing of another type is left alone.
  Acristalamiento normal("F");
  LeerBDL l = lector("\"F\" = GLASS-TYPE\n    TYPE = SHADING-COEF\n    GLASS-TYPE-CODE = 2001\n    ..\n");
  normal.LeeLibreria(l);
  EXPECT_FLOAT_EQ(real(normal, "Glass tipo"), -1.0f);
}

TEST_F(AcristalamientoTest, CopyDatabaseRowAndCapacities) {
  Acristalamiento fuente("F");
  lee(fuente, "    NAME = \"Completo\"\n    GROUP = \"G\"\n    SHADING-COEF = 0.7\n    GLASS-CONDUCTANCE = 1.234567\n"
              "    NAME_BRIMSEL = \"B\"\n    LIBRARY = YES\n    UTIL = YES\n    CHANGE = NO\n");
  // The quotes and semicolon must survive as plain data, both through the copy and through the
  // insertion below.
  Acristalamiento copia("a'); DROP TABLE Acristalamiento;--");
  copia.Copia(&fuente);
  EXPECT_EQ(copia.DameNombre(), "a'); DROP TABLE Acristalamiento;--");
  EXPECT_FLOAT_EQ(real(copia, "Conductancia"), 1.234567f);  // full precision
  EXPECT_FLOAT_EQ(real(copia, "Factor solar"), real(fuente, "Factor solar"));
  // The source has LIBRARY and UTIL set to YES, but neither mark is copied; the CHANGE setting is.
  EXPECT_FALSE(copia.EsDeLibreria());
  EXPECT_FALSE(copia.EsUtilizado());
  std::string t;
  copia.DamePropiedad("Nombre completo", t);
  EXPECT_EQ(t, "Completo");
  bool cambia = true;
  copia.DamePropiedad("puedeCambiar", cambia);
  EXPECT_FALSE(cambia);

  BaseDatosSQLite bd(":memory:");
  // The columns have no declared type, so SQLite keeps the inserted text as it is; a numeric
  // column would turn 0.59500 into 0.595.
  bd.ejecuta("CREATE TABLE Acristalamiento (id INTEGER PRIMARY KEY, factorSolar, conductancia, tipoA, glassTipo, "
             "puedeCambiar, idPadre, nombre)");
  const std::int64_t id = copia.InsertaSQL(bd, 4);
  SentenciaSQLite s = bd.prepara(
      "SELECT factorSolar, conductancia, glassTipo, puedeCambiar, idPadre, nombre FROM Acristalamiento WHERE id = ?");
  s.enlaza(1, id);
  ASSERT_TRUE(s.paso());
  // 0.7 * 0.85 = 0.595, stored with five decimals, so the database row is less precise than the
  // copy. A glass type not given is stored as -1.
  EXPECT_EQ(s.texto(0), "0.59500");
  EXPECT_EQ(s.texto(1), "1.23457");
  EXPECT_EQ(s.texto(2), "-1.00000");
  EXPECT_EQ(s.texto(3), "0");
  EXPECT_EQ(s.texto(4), "4");
  EXPECT_EQ(s.texto(5), "a'); DROP TABLE Acristalamiento;--");

  // Empty entries are dropped and the order of the rest is kept.
  copia.PonLista("Capacidad", {"A", "", "B"});
  ListaCadenas l;
  copia.DameLista("Capacidad", l);
  EXPECT_EQ(l, (ListaCadenas{"A", "B"}));
}

}  // namespace

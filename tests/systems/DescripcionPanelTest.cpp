// The panel description reader: sections, fields, keywords, continuation lines, limits
// of the fixed buffers, Latin-1, and the shipped "control.txt".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Directorios.h"
#include "platform/Mensajes.h"
#include "systems/panel/DescripcionPanel.h"
#include "systems/panel/Polaco.h"

using panel::LeeSeccion;
using panel::TipoLinea;

namespace {

// A missing section is recorded as a failure but still yields an empty one, because dereferencing
// an empty optional would be undefined behaviour.
panel::Seccion lee(const std::string& texto, const std::string& nombre) {
  std::optional<panel::Seccion> s = LeeSeccion(texto, nombre);
  EXPECT_TRUE(s) << nombre;
  return s ? *s : panel::Seccion{};
}

}  // namespace

// The name must fill the brackets exactly, including case; text after the closing bracket is
// ignored.
TEST(DescripcionPanel, SectionHeadersMatchExactlyAndTheFirstOfTwoWins) {
  const std::string f =
      "[SIS_ACSX]\nLabel,1,no,i,0,0,Otra,no,\n"
      "[SIS_ACS] ; nota\nLabel,2,no,i,0,0,Primera,no,\n"
      "[sis_acs]\nLabel,3,no,i,0,0,Minusculas,no,\n"
      "[SIS_ACS]\nLabel,4,no,i,0,0,Segunda,no,\n";
  // Any header ends the section, even one that differs from it only by case, so neither
  // "Minusculas" nor "Segunda" gets in.
  const panel::Seccion s = lee(f, "SIS_ACS");
  ASSERT_EQ(s.lineas.size(), 1u);  // ends before "[sis_acs]"
  EXPECT_EQ(s.lineas[0].Entero(1), 2);
  EXPECT_EQ(s.lineas[0].Campo(6), "Primera");
  // Line numbers start at 1 and count from the top of the whole text, not from the header: the two
  // lines of SIS_ACSX and the header come before this one.
  EXPECT_EQ(s.lineas[0].linea, 4);
  // A shorter name, a name with a stray bracket and a header never closed all count as not found.
  EXPECT_FALSE(LeeSeccion(f, "SIS"));
  EXPECT_FALSE(LeeSeccion(f, "SIS_ACSX]"));
  EXPECT_FALSE(LeeSeccion("[Vacio", "Vacio"));
}

TEST(DescripcionPanel, FieldsKeywordsCommentsAndIgnoredLines) {
  const std::string f =
      "[S]\r\n"
      "; Label,9,no,i,0,0,comentario,no,\r\n"
      " Label,8,no,i,0,0,sangrada,no,\r\n"
      "\r\n"
      "Form,1,2,3\r\n"
      "Desconocido,7\r\n"
      "Labelx,1,  clave ,\td,200, 30,Texto con, coma,c 5 == 1,T\r\n"
      "Line,2,i,10,20,300,no\r\n"
      "Pagina,3,40,300\r\n";
  // Three of the eight lines after the header survive. Comments, indented lines, blanks and
  // unknown keywords are dropped without ending the section, and "Labelx" passes because a keyword
  // only has to match the beginning.
  const panel::Seccion s = lee(f, "S");
  ASSERT_EQ(s.lineas.size(), 3u);
  const panel::LineaPanel& l = s.lineas[0];
  EXPECT_EQ(l.tipo, TipoLinea::Label);
  EXPECT_EQ(l.Campo(0), "Labelx");
  EXPECT_EQ(l.Campo(2), "clave ");  // blanks after a comma skipped, before one kept
  EXPECT_EQ(l.Campo(3), "d");
  EXPECT_EQ(l.Entero(4), 200);
  EXPECT_EQ(l.Campo(6), "Texto con");
  EXPECT_EQ(l.Campo(7), "coma");
  EXPECT_EQ(l.Campo(8), "c 5 == 1");
  // The last field is a bare "T", so the carriage return of a Windows line ending does not stick
  // to it.
  EXPECT_EQ(l.Campo(9), "T");
  // Asking beyond the last field is allowed and gives empty text or 0, so callers need not check
  // the field count.
  EXPECT_EQ(l.Campo(12), "");
  EXPECT_EQ(l.Entero(12), 0);
  EXPECT_EQ(s.lineas[1].tipo, TipoLinea::Line);
  EXPECT_EQ(s.lineas[2].tipo, TipoLinea::Pagina);
  EXPECT_EQ(s.lineas[2].Entero(3), 300);
}

TEST(DescripcionPanel, SplittingAndLeadingIntegers) {
  struct Caso {
    const char* linea;
    std::vector<std::string> campos;
    int comas;
  };
  // A trailing comma produces one more, empty field: "#3,#4,+," has four fields but three commas.
  // The comma count therefore tells how many fields were actually terminated.
  const Caso casos[] = {
      {"a,b", {"a", "b"}, 1},
      {"a, \t b ,c", {"a", "b ", "c"}, 2},
      {"a, ,b", {"a", ",b"}, 1},  // the character after the blanks starts a field, even a comma
      {"#3,#4,+,", {"#3", "#4", "+", ""}, 3},
      {"", {""}, 0},
  };
  for (const Caso& c : casos) {
    // Starting at -1 shows that the count is written even for an empty line, where it must be 0.
    int comas = -1;
    EXPECT_EQ(panel::DivideCampos(c.linea, 20, 69, nullptr, &comas), c.campos) << c.linea;
    EXPECT_EQ(comas, c.comas) << c.linea;
  }
  // Leading blanks and a sign are accepted, reading stops at the first other character, text
  // without digits gives 0, and a number too large stays at the greatest 32-bit value.
  const std::pair<const char*, int> enteros[] = {{"  -12abc", -12}, {"+7", 7}, {"x3", 0}, {"", 0},
                                                 {"99999999999", 2147483647}};
  for (const auto& [t, v] : enteros) EXPECT_EQ(panel::EnteroInicial(t), v) << t;
}

// An Edit takes the next line as format, minimum, maximum and default. Only the default -999 makes
// it take one more line, the expression; with 25.5 the following line is read as a new control.
TEST(DescripcionPanel, EditReadsLimitsAndExpressionEvenBeforeTheNextHeader) {
  const std::string f =
      "[S]\n"
      "Edit,1,vVentilacion,Caudal,i,10,20,80,no,\n"
      "%6.2f 0 100 25.5 resto ignorado\n"
      "Edit,3,tImpulsion,no,i,10,50,80,no,PyMT\n"
      "%5.1f 0 100 -999\n"
      "[#3,#4,+,\n"
      "[T]\n";
  const panel::Seccion s = lee(f, "S");
  ASSERT_EQ(s.lineas.size(), 2u);
  const panel::LineaPanel& a = s.lineas[0];
  EXPECT_EQ(a.limites.formato, "%6.2f");
  EXPECT_FLOAT_EQ(a.limites.maximo, 100);
  EXPECT_FLOAT_EQ(a.limites.defecto, 25.5f);
  EXPECT_TRUE(a.tokens.empty());
  const panel::LineaPanel& b = s.lineas[1];
  EXPECT_EQ(b.Campo(9), "PyMT");
  EXPECT_FLOAT_EQ(b.limites.defecto, -999);
  // The continuation line is taken before headers are looked for, so a leading bracket does not
  // end the section. The bracket stays in the first token, and the empty field after the last
  // comma is no token.
  EXPECT_EQ(b.expresion, "[#3,#4,+,");
  EXPECT_EQ(b.tokens, (std::vector<std::string>{"[#3", "#4", "+"}));
}

// A positive count is followed by that many texts and then the selection; 0 is followed by the
// selection alone, -1 by nothing, and -999 by the name of a program list. A wrong count would
// shift every later control, which the labels in between detect.
TEST(DescripcionPanel, ComboCountsDecideTheContinuationLines) {
  const std::string f =
      "[S]\n"
      "Combo,1,no,no,i,0,0,100,no\n-1\n"
      "Label,2,no,i,0,0,tras -1,no\n"
      "Combo,3,no,no,i,0,0,100,no\n0\nLabel,no se lee como control\n"
      "Combo,4,tipoControl,no,i,0,0,100,% 1 2 x 5 1 0\n2 ; dos\nTemperatura\nCaudal\n2\n"
      "Combo,5,Equipo,no,i,0,0,100,no\n-999\nListaEquiposTipo2\n"
      "Label,6,no,i,0,0,fin,no\n";
  const panel::Seccion s = lee(f, "S");
  ASSERT_EQ(s.lineas.size(), 6u);
  EXPECT_EQ(s.lineas[0].cuenta, -1);
  EXPECT_EQ(s.lineas[1].Entero(1), 2);
  EXPECT_EQ(s.lineas[2].cuenta, 0);
  EXPECT_TRUE(s.lineas[2].elementos.empty());
  // The line taken as the selection starts with "Label", which has no leading integer, hence 0.
  EXPECT_EQ(s.lineas[2].seleccion, 0);
  const panel::LineaPanel& c = s.lineas[3];
  EXPECT_EQ(c.Campo(8), "% 1 2 x 5 1 0");
  EXPECT_EQ(c.elementos, (std::vector<std::string>{"Temperatura", "Caudal"}));
  EXPECT_EQ(c.seleccion, 2);
  EXPECT_EQ(s.lineas[4].listaPrograma, "ListaEquiposTipo2");
  EXPECT_TRUE(s.lineas[4].elementos.empty());
  EXPECT_EQ(s.lineas[5].Entero(1), 6);
}

TEST(DescripcionPanel, OversizedLinesAreCutAtTheLimitsAndALastLineWithoutBreakCounts) {
  std::string f = "[S]\nLabel";
  // Field i is 200 copies of the letter i places after 'a', so field 1 is made of 'b' and field 19
  // of 't'. Each is cut to 69 characters.
  for (int i = 1; i < 40; ++i) f += "," + std::string(200, static_cast<char>('a' + i % 26));
  f += "\nCombo,1,no,no,i,0,0,10,no\n1\n" + std::string(1000, 'x') + "\n1\n";
  f += "Edit,2,no,no,i,0,0,10,no\n%" + std::string(30, '9') + "f 0 1 -999\n";
  // This line has 40 × 61 = 2440 characters and is cut to 99: 60 letters, a comma and 38 letters.
  // Only the first piece ends in a comma, so there is one token, itself cut to 49.
  for (int i = 0; i < 40; ++i) f += std::string(60, 'n') + ",";
  f += "\nLabel,3,no,i,0,0,sin salto,no";
  const panel::Seccion s = lee(f, "S");
  ASSERT_EQ(s.lineas.size(), 4u);
  const panel::LineaPanel& l = s.lineas[0];
  EXPECT_EQ(l.Campo(1), std::string(69, 'b'));
  EXPECT_EQ(l.Campo(19), std::string(69, 't'));
  EXPECT_EQ(s.lineas[1].elementos, std::vector<std::string>{std::string(99, 'x')});
  EXPECT_EQ(s.lineas[1].seleccion, 1);
  EXPECT_EQ(s.lineas[2].limites.formato.size(), 19u);
  EXPECT_EQ(s.lineas[2].expresion.size(), 99u);
  ASSERT_EQ(s.lineas[2].tokens.size(), 1u);  // a 99-character line holds one whole token and its comma
  EXPECT_EQ(s.lineas[2].tokens[0], std::string(49, 'n'));
  EXPECT_EQ(s.lineas[3].Campo(6), "sin salto");
  // Cuts do not stop the reading, but they are noted here so that a caller can tell.
  EXPECT_FALSE(s.recortes.empty());
}

TEST(DescripcionPanel, Latin1KeywordAndTextsAreDecoded) {
  // The literal is split after \xF1 because a hexadecimal escape takes as many hex digits as
  // follow, and the "a" would become part of it.
  const std::string f = "[S]\nPesta\xF1" "a,1,Calefacci\xF3n\nLabel,2,no,i,0,0,Pesta\xF1" "a,no,\n";
  const panel::Seccion s = lee(f, "S");
  ASSERT_EQ(s.lineas.size(), 2u);
  EXPECT_EQ(s.lineas[0].tipo, TipoLinea::Pestana);
  EXPECT_EQ(s.lineas[0].Campo(2), "Calefacción");
  EXPECT_EQ(s.lineas[1].Campo(6), "Pestaña");
  // In UTF-8 the "ñ" is two bytes, which do not match the Latin-1 keyword, so the line is ignored
  // although the section itself is found.
  EXPECT_FALSE(LeeSeccion("[S]\nPestaña,1,utf8\n", "S")->lineas.size());
}

TEST(DescripcionPanel, ExpressionTokensFeedTheCalculatorOnlyUpToTheLastComma) {
  // What the builder does with "#n": the value shown by control n.
  auto evalua = [](const std::string& expresion) {
    // The default -999 is what makes the Edit read the expression line.
    const panel::Seccion s = lee("[S]\nEdit,9,no,no,i,0,0,9,no\n%f 0 9 -999\n" + expresion + "\n", "S");
    std::vector<std::string> tokens = s.lineas.at(0).tokens;
    for (std::string& t : tokens)
      if (t == "#3") t = "1.5";
      else if (t == "#4") t = "2";
    Polaco p;
    return p.Evalua(static_cast<int>(tokens.size()), tokens);
  };
  // The tokens 1.5, 2 and + add up to 3.5. Without the final comma the "+" is not a token, so
  // nothing is added and the result is the last value, 2.
  EXPECT_DOUBLE_EQ(evalua("#3,#4,+,"), 3.5);
  EXPECT_DOUBLE_EQ(evalua("#3, #4, +"), 2);
}

TEST(DescripcionPanel, MissingFileAndMissingSectionAreReported) {
  mensajes::SumideroGrabador grabador;
  const std::filesystem::path dir = std::filesystem::path(SUITE_TEST_WORK) / "panel";
  std::filesystem::create_directories(dir);
  // The message names "Control" whatever path was asked for.
  EXPECT_FALSE(panel::CargaSeccionFichero((dir / "no-existe.txt").string(), "Vacio"));
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_EQ(grabador.mensajes[0].texto, "No se puede abrir el fichero: Control.\n");
  // The temporary stream is destroyed at the end of this statement, so the text is on disk before
  // the next line reads it.
  std::ofstream(dir / "control.txt") << "[Vacio]\n";
  EXPECT_FALSE(panel::CargaSeccionFichero((dir / "control.txt").string(), "NoExiste"));
  ASSERT_EQ(grabador.mensajes.size(), 2u);
  EXPECT_EQ(grabador.mensajes[1].texto, "La sección no ha sido encontrada.");
  EXPECT_EQ(grabador.mensajes[1].titulo, "Información");
  EXPECT_EQ(grabador.mensajes[1].icono, mensajes::Icono::Informacion);
}

// Every section the program asks for is in the shipped file, found from the library
// folder; within each container the labels, pictures and lines come first, so every
// control gets its own line's condition.
TEST(DescripcionPanel, ShippedFileHoldsEverySectionLabelsFirst) {
  // The program folder is shared state: it is released and pointed at the shipped data here, then
  // released and emptied at the end.
  Directorios::Libera();
  Directorios::PonDirectorioPrograma(SUITE_DATA_DIR);
  mensajes::SumideroGrabador grabador;
  for (const char* nombre : {"Vacio", "SIS_EDUnizona", "SIS_CAL_MULTIZONA_AGUA", "SIS_MULTIZONA_CD",
                             "SIS_MULTIZONA_ED", "SIS_MULTIZONA_CD2", "SIS_MULTIZONA_ED2", "SIS_ACS",
                             "SIS_MIXTO"}) {
    SCOPED_TRACE(nombre);
    std::optional<panel::Seccion> s = panel::CargaSeccionControl(nombre);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->recortes.empty());
    bool otros = false;
    int enGrupo = 0;
    bool otrosEnGrupo = false;
    for (const panel::LineaPanel& l : s->lineas) {
      const bool sinVentana =
          l.tipo == TipoLinea::Label || l.tipo == TipoLinea::Imagen || l.tipo == TipoLinea::Line;
      // Order is tracked separately for a group and for the page around it, so a control inside a
      // group does not forbid a later label outside, and the reverse.
      bool& vistos = enGrupo > 0 ? otrosEnGrupo : otros;
      if (l.tipo == TipoLinea::Pestana || l.tipo == TipoLinea::Pagina) {
        // A tab or page opens a new container, so labels may come first again.
        otros = false;
      } else if (sinVentana) {
        EXPECT_FALSE(vistos) << "line " << l.linea;
      } else {
        vistos = true;
      }
      // The count drops before a group sets its own, so the group's line is not one of its
      // members. With a count of 2, the next two lines use the group's flag and the third returns
      // to the page's.
      if (enGrupo > 0) --enGrupo;
      if (l.tipo == TipoLinea::Grupo) {
        enGrupo = l.Entero(2);
        otrosEnGrupo = false;
      }
      // Such a combo gets its entries by list name, so a misspelt name in the shipped file is
      // caught here.
      if (l.tipo == TipoLinea::Combo && l.cuenta == panel::kCuentaListaPrograma)
        EXPECT_TRUE(l.listaPrograma.rfind("ListaEquiposTipo", 0) == 0 || l.listaPrograma == "ListaAcumuladores" ||
                    l.listaPrograma == "LZonas")
            << l.listaPrograma;
    }
    if (std::string(nombre) != "Vacio") EXPECT_GT(s->lineas.size(), 3u);
    // A system panel names its system: one text field of key "Nombre", which the accept
    // reads the name from.
    int nombres = 0;
    for (const panel::LineaPanel& l : s->lineas)
      if (l.tipo == TipoLinea::Edit && l.Campo(2) == "Nombre") {
        ++nombres;
        EXPECT_EQ(l.limites.formato, "%s") << "line " << l.linea;
        // No longer than two lines of the certificate's narrowest column hold.
        EXPECT_EQ(l.limites.maximo, 40.0f) << "line " << l.linea;
      }
    // The empty panel has no system to name, hence 0.
    EXPECT_EQ(nombres, std::string(nombre) == "Vacio" ? 0 : 1);
  }
  EXPECT_TRUE(grabador.mensajes.empty());
  Directorios::Libera();
  Directorios::PonDirectorioPrograma("");
}

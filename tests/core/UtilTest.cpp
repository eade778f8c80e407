/*
 * Checks the general helpers: decimal separators, quotes and blanks, path pieces, lists, file
 * copying and dates. Most are plain calls compared with tables of expected results. Two kinds of
 * shared state need care: the decimal separator, which the fixture puts back after each test, and
 * the message sink, replaced by a recorder where messages are counted.
 */
#include "core/Util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "core/EntradaSalida.h"
#include "core/Fecha.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;

namespace {

class RegionalSeparator : public ::testing::Test {
 protected:
  // The separator is set through a static call and outlasts the test, so it goes back to a full
  // stop even when an expectation has failed.
  void TearDown() override { ConfiguracionRegional::PonSeparadorDecimal('.'); }
};

// Commas and full stops alike become the separator, with no notion of digit grouping: "1.5,2" with
// a comma gives "1,5,2".
TEST_F(RegionalSeparator, AdjustsEveryCharacter) {
  struct Caso {
    char sep;
    std::string entrada, salida;
  } casos[] = {
      {',', "3.5", "3,5"}, {',', "12.", "12,"}, {',', "1.5,2", "1,5,2"},
      {'.', "3,5", "3.5"}, {'.', "1,2,3", "1.2.3"}, {'.', "4.25", "4.25"},
  };
  for (const auto& c : casos) {
    ConfiguracionRegional::PonSeparadorDecimal(c.sep);
    std::string t = c.entrada;
    EXPECT_TRUE(ConfiguracionRegional::AjustaSeparadorDecimal(t));
    EXPECT_EQ(t, c.salida) << c.sep << " " << c.entrada;
  }
}

TEST_F(RegionalSeparator, TypedNumbers) {
  mensajes::SumideroGrabador sumidero;
  for (char sep : {'.', ','}) {
    ConfiguracionRegional::PonSeparadorDecimal(sep);
    // Starts away from zero to show that empty text is accepted and stores 0.
    double v = 9;
    EXPECT_TRUE(Util::TextoAReal("", v));
    EXPECT_EQ(v, 0);
    // A typed comma or full stop is understood under either setting; the setting decides how
    // numbers are written.
    EXPECT_TRUE(Util::TextoAReal("2,5", v));
    EXPECT_EQ(v, 2.5);
    EXPECT_TRUE(Util::TextoAReal("-0.75", v));
    EXPECT_EQ(v, -0.75);
    EXPECT_EQ(ConfiguracionRegional::RealATextoFijo(1.5, 2), sep == ',' ? "1,50" : "1.50");
  }
  EXPECT_TRUE(sumidero.mensajes.empty());

  // Text that is no number leaves the variable at its earlier value and sends one message.
  double v = 4;
  EXPECT_FALSE(Util::TextoAReal("abc", v));
  EXPECT_EQ(v, 4);
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_EQ(sumidero.mensajes[0].texto, "abc no es un flotante");
  EXPECT_EQ(sumidero.mensajes[0].titulo, "Error");
  EXPECT_EQ(sumidero.mensajes[0].icono, mensajes::Icono::Ninguno);
}

TEST(TextUtilities, QuotesAndBlankProtection) {
  std::string s = "\"Muro 1\" resto";
  // What follows the closing quote is dropped along with the quotes; text without quotes stays as
  // it is.
  Util::QuitaComillas(s);
  EXPECT_EQ(s, "Muro 1");
  s = "sin";
  Util::QuitaComillas(s);
  EXPECT_EQ(s, "sin");
  Util::PonComillas(s);
  EXPECT_EQ(s, "\"sin\"");

  s = "a b  c";
  // Each blank becomes one \xCD byte, so the length is kept. The string is changed in place as
  // well as returned.
  EXPECT_EQ(Util::ProtegeEspacios(s), "a\xCD" "b\xCD\xCD" "c");
  EXPECT_EQ(s, "a\xCD" "b\xCD\xCD" "c");
  EXPECT_EQ(Util::RestauraEspacios(s), "a b  c");
}

TEST(TextUtilities, PathPieces) {
  EXPECT_EQ(Util::DameNombreSinExtension("C:\\obras\\casa.cte"), "casa");
  EXPECT_EQ(Util::DameNombreSinExtension("/obras/a.cte"), "a");
  EXPECT_EQ(Util::DameNombreSinExtension("/obras/plano"), "plano");
  EXPECT_EQ(Util::DameNombreSinExtension("/obras.2024/plano"), "plano");  // folders may hold full stops
  EXPECT_EQ(Util::DameNombreFichero("C:\\obras\\casa.cte"), "casa.cte");
  EXPECT_EQ(Util::DameNombreFichero("casa.cte"), "casa.cte");
  EXPECT_EQ(Util::DameDirectorio("C:\\obras\\a.cte"), "C:\\obras");
  EXPECT_EQ(Util::DameDirectorio("/home/u/obras/a.cte"), "/home/u/obras");
  EXPECT_EQ(Util::DameDirectorio("a.cte"), "");
  // The extension is what follows the last full stop of the file name, whereas CambiaExtension
  // below cuts at the first one.
  EXPECT_EQ(Util::DameExtension("/x/casa.v2.cte"), "cte");
  EXPECT_EQ(Util::DameExtension("/x.d/casa"), "");

  struct Caso {
    std::string nombre, ext, esperado;
  } casos[] = {
      {"casa.cte", "res", "casa.res"},
      {"casa.v2.cte", "res", "casa.res"},  // only what precedes the first full stop stays
      {"casa", "res", "casa.res"},
      {"/home/u/obras.2024/casa.cte", "bdc", "/home/u/obras.2024/casa.bdc"},
      {"/home/u/obras.2024/casa", "bdc", "/home/u/obras.2024/casa.bdc"},
  };
  for (const auto& c : casos) {
    std::string n = c.nombre;
    Util::CambiaExtension(n, c.ext);
    EXPECT_EQ(n, c.esperado) << c.nombre;
  }
}

TEST(TextUtilities, ListsAndFields) {
  std::vector<std::string> lista = {"Residencial", "Intensidad Alta - 8h", "Otra"};
  // Finds the first argument's entry by a part of its text, with case counting, and gives its
  // index or -1.
  EXPECT_EQ(Util::BuscaEnLista(lista, "Alta"), 1);
  EXPECT_EQ(Util::BuscaEnLista(lista, "alta"), -1);

  int n = -1;
  std::vector<std::string> campos;
  // n counts the commas, so there are n + 1 fields. Blanks and tabs before a field go, those after
  // it stay, and reading stops at the line feed: "c\r" keeps its CR and "resto" is not read.
  Util::SeparaCampos("sin comas\n", n, campos);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(campos[0], "sin comas");
  Util::SeparaCampos("a , \t b,c\r\nresto", n, campos);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(campos, (std::vector<std::string>{"a ", "b", "c\r"}));
  Util::SeparaCampos("x,,", n, campos);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(campos, (std::vector<std::string>{"x", "", ""}));
}

TEST(TextUtilities, CopyIntoADirectoryNeverOverwrites) {
  const std::string dir = std::string(SUITE_TEST_WORK) + "/copia/";
  // A copy left by an earlier run would take plano_1.dxf and change the names expected below.
  fs::remove_all(dir);
  fs::create_directories(dir + "planos/sub");
  fs::create_directories(dir + "fuera");
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(dir + "fuera/plano.dxf", "nuevo"));
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(dir + "planos/sub/ya.dxf", "dentro"));
  mensajes::SumideroGrabador sumidero;
  bool copiado = false;

  // Already inside: its path relative to the directory, nothing copied.
  EXPECT_EQ(Util::CopiaFichero(dir + "planos/sub/ya.dxf", dir + "planos/", &copiado), "sub/ya.dxf");
  // The flag also reads true when no copy was needed, so it tells that the file is available in
  // the directory.
  EXPECT_TRUE(copiado);
  // A sibling folder whose name begins like the directory is not inside it.
  fs::create_directories(dir + "planos2");
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(dir + "planos2/b.dxf", "b"));
  EXPECT_EQ(Util::CopiaFichero(dir + "planos2/b.dxf", dir + "planos", &copiado), "b.dxf");
  EXPECT_TRUE(fs::exists(dir + "planos/b.dxf"));

  EXPECT_EQ(Util::CopiaFichero(dir + "fuera/plano.dxf", dir + "planos/", &copiado), "plano.dxf");
  std::string c;
  ASSERT_TRUE(ficheros::leeFichero(dir + "planos/plano.dxf", c));
  EXPECT_EQ(c, "nuevo");
  // The same file again: reused.
  EXPECT_EQ(Util::CopiaFichero(dir + "fuera/plano.dxf", dir + "planos/", &copiado), "plano.dxf");
  // A different file of that name: the old one stays, the new one gets a free name.
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(dir + "fuera/plano.dxf", "otro"));
  EXPECT_EQ(Util::CopiaFichero(dir + "fuera/plano.dxf", dir + "planos/", &copiado), "plano_1.dxf");
  ASSERT_TRUE(ficheros::leeFichero(dir + "planos/plano.dxf", c));
  EXPECT_EQ(c, "nuevo");
  ASSERT_TRUE(ficheros::leeFichero(dir + "planos/plano_1.dxf", c));
  EXPECT_EQ(c, "otro");
  EXPECT_TRUE(sumidero.mensajes.empty());

  // A failed copy is reported, and the name still comes back.
  EXPECT_EQ(Util::CopiaFichero(dir + "fuera/no-existe.dxf", dir + "planos/", &copiado), "no-existe.dxf");
  EXPECT_FALSE(copiado);
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_EQ(sumidero.mensajes[0].titulo, "Error");
}

TEST(CalendarUtilities, DatesAndNames) {
  // 14 January is the earliest date accepted here, and 29 February is refused.
  struct Valida {
    int dia, mes;
    bool ok;
  } validas[] = {{13, 1, false}, {14, 1, true}, {31, 1, true}, {28, 2, true}, {29, 2, false},
                 {30, 4, true},  {31, 4, false}, {31, 12, true}, {1, 13, false}, {0, 3, false}};
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  for (const auto& v : validas) EXPECT_EQ((Fecha{v.dia, v.mes}.EsValida()), v.ok) << v.dia << "/" << v.mes;

  struct Resta {
    int dia, mes, n, d, m;
  } restas[] = {{5, 3, 13, 20, 2}, {13, 5, 13, 30, 4}, {20, 5, 13, 7, 5}, {14, 1, 13, 1, 1}, {10, 8, 13, 28, 7}};
  // Going below day 1 borrows the length of the month before: 5 March less 13 is -8, and -8 + 28
  // gives 20 February. A result of exactly 0 borrows too, so 13 May gives 30 April.
  for (const auto& r : restas) {
    int d = 0, m = 0;
    Fecha{r.dia, r.mes}.RestaDias(r.n, d, m);
    EXPECT_EQ(d, r.d) << r.dia << "/" << r.mes;
    EXPECT_EQ(m, r.m) << r.dia << "/" << r.mes;
  }

  // 31 + 28 + 1 = 60, a year without 29 February.
  EXPECT_EQ(EntradaSalida::DiaDelAno(1, 3), 60);
  EXPECT_EQ(EntradaSalida::DiaDelAno(31, 12), 365);
  EXPECT_EQ(EntradaSalida::NombreMes(1), "enero");
  EXPECT_EQ(EntradaSalida::NombreMes(13), "Error");
  // Weekday numbers start at 0 with Tuesday, while month numbers start at 1; a number past the end
  // gives "Error".
  EXPECT_EQ(EntradaSalida::NombreDiaSemana(0), "martes");
  EXPECT_EQ(EntradaSalida::NombreDiaSemana(1), "miércoles");
  EXPECT_EQ(EntradaSalida::NombreDiaSemana(6), "lunes");
  EXPECT_EQ(EntradaSalida::NombreDiaSemana(7), "Error");

  // With one entry already there, January lands at index 1 and the index equals the month number.
  std::vector<std::string> meses = {"previo"};
  Fecha::LlenaMeses(meses);
  ASSERT_EQ(meses.size(), 13u);
  EXPECT_EQ(meses[1], "Enero");
  EXPECT_EQ(meses[12], "Diciembre");
}

}  // namespace

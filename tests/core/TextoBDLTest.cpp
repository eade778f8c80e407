/*
 * Checks the scanning of keyword text, where objects close with ".." and quoted text must not
 * count as syntax. The same quoting rule is tried on the object finder, the fault finder, the
 * search for non-finite numbers and LeerBDL.
 */
#include "core/TextoBDL.h"

#include <gtest/gtest.h>

#include <string>

#include "core/LeerBDL.h"

using namespace std::string_literals;

TEST(TextoBDL, ObjectsEndAtDotsOutsideQuotes) {
  // The result is the index of the first closing dot: the quoted dots at 6 and 7 are passed over
  // and 17 is returned.
  EXPECT_EQ(textobdl::finObjeto("A = \"x..y\" B = 1 ..", 0), 17u);
  EXPECT_EQ(textobdl::finObjeto("A = \"x..y\"", 0), std::string::npos);
  // a stray quote ends with its line
  EXPECT_EQ(textobdl::finObjeto("A = \"x\n ..", 0), 8u);
  // from the position given, outside quotes
  EXPECT_EQ(textobdl::finObjeto("\"a..b\" = SPACE ..", 0), 15u);
}

TEST(TextoBDL, FaultsOfAKeywordFile) {
  const std::string banner(textobdl::kBannerFinal);
  const std::string sano = "$ x\r\n\"A\" = SPACE\r\n  H = 1\r\n  ..\r\nSET-DEFAULT FOR SPACE\r\n  ..\r\n" + banner + "\r\n";
  // An empty answer means no fault. An empty banner turns off the check of the final line.
  EXPECT_EQ(textobdl::defecto(sano, banner), "");
  EXPECT_EQ(textobdl::defecto(sano.substr(0, sano.find(banner)), ""), "");
  struct Caso {
    std::string bytes, fallo;
  };
  // The s suffix keeps the bytes after an embedded NUL, which a plain literal would lose on
  // conversion to std::string.
  const Caso casos[] = {
      {"", "está vacío"},
      {" \r\n\t\n", "está vacío"},
      {"\xFF\xFE$\0 \0"s, "UTF-16"},
      {"$ a\0b"s, "bytes nulos"},
      {"$ a\x01\x02", "bytes de control"},
      {sano.substr(0, sano.find("  ..")), "está incompleto: el objeto \"A\" = SPACE de la línea 2 no se cierra"},
      {"\"A\" = SPACE\n\"B\" = SPACE\n ..\n" + banner, "el objeto \"A\" = SPACE de la línea 1 no se cierra con \"..\" "
                                                      "antes del objeto de la línea 2"},
      {sano.substr(0, sano.find(banner)), "falta la línea final"},
      // a ".." inside a quoted value closes nothing
      {"\"A\" = SPACE\n N = \"x..\"\n" + banner, "no se cierra"},
  };
  for (const Caso& c : casos) {
    const std::string f = textobdl::defecto(c.bytes, banner);
    EXPECT_NE(f.find(c.fallo), std::string::npos) << "[" << c.bytes << "] -> " << f;
  }
  EXPECT_TRUE(textobdl::tieneValores("$ c\nK = 1\n"));
  // Neither a comment line nor a key with nothing after its equals sign counts as a value.
  EXPECT_FALSE(textobdl::tieneValores("$ K = 1\nK =\n\n"));
}

TEST(TextoBDL, NonFiniteNumbersOutsideQuotes) {
  for (const char* t : {"1.0, nan, 2", "x = -nan\n", "inf", " -INF,", "1.#INF", "-1.#IND", "nan(0x8)"})
    EXPECT_TRUE(textobdl::tieneNoFinito(t)) << t;
  // The word must stand whole: "nano" and "INF-SCHEDULE" merely begin like a non-finite number.
  for (const char* t : {"Infiltracion 1.5", "\"nan\" = SPACE", "informe, 2e10", "INF-SCHEDULE = 3", "nano"})
    EXPECT_FALSE(textobdl::tieneNoFinito(t)) << t;
}

// The main program's reader ends a block where the engine's does: a quoted ".." is text.
TEST(TextoBDL, MainReaderKeepsKeysAfterAQuotedDots) {
  // HEIGHT stands after the quoted dots, so a reader that closed the block at them would not find
  // it.
  LeerBDL r = LeerBDL::DesdeTexto("\"Casa... reforma\" = SPACE \n NOTA = \"a .. b\" \n HEIGHT = 3 \n .. \n ");
  bool encontrado = false;
  LeerBDL b = LeerBDL::LeerBDLBloqueConDefectos(r, "SPACE", "\"Casa... reforma\"", encontrado);
  ASSERT_TRUE(encontrado);
  double h = 0;
  EXPECT_EQ(b.LeeReal("HEIGHT", h), 0);
  EXPECT_EQ(h, 3);
}

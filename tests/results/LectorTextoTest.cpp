/*
 * Checks LectorTexto as a cursor over a text held in memory, where each successful read moves on
 * and the next call starts from there. The order of the calls therefore follows the layout of the
 * sample text.
 */
#include <gtest/gtest.h>

#include "results/LectorTexto.h"

TEST(LectorTexto, LinesReadAlikeWithCrLfAndLfAndANewlineInTheFormatSwallowsEmptyLines) {
  for (const char* fin : {"\n", "\r\n"}) {
    SCOPED_TRACE(fin[0] == '\r' ? "CRLF" : "LF");
    const std::string f = fin;
    LectorTexto l("Numero de plantas" + f + "2" + f + f + f + "\"Planta 1\", x" + f + "1.5, -2.25" + f + "ultima");
    std::string linea;
    ASSERT_TRUE(l.LeeLinea(linea));
    EXPECT_EQ(linea, "Numero de plantas");
    int n = 0;
    ASSERT_TRUE(l.LeeEnteroYFinLinea(n));  // "%d\n" also takes the two empty lines
    EXPECT_EQ(n, 2);
    ASSERT_TRUE(l.LeeLinea(linea));
    EXPECT_EQ(linea, "\"Planta 1\", x");
    float a = 0, b = 0;
    ASSERT_TRUE(l.LeeReal(a));
    ASSERT_TRUE(l.Literal(','));
    ASSERT_TRUE(l.LeeReal(b));  // the blank after the comma is taken by the conversion
    EXPECT_EQ(a, 1.5f);
    EXPECT_EQ(b, -2.25f);
    l.SaltaBlancos();
    EXPECT_EQ(l.NumeroLinea(), 7);
    ASSERT_TRUE(l.LeeLinea(linea));
    EXPECT_EQ(linea, "ultima");  // a last line without line end
    EXPECT_FALSE(l.LeeLinea(linea));
    EXPECT_TRUE(l.Fin());
  }
}

TEST(LectorTexto, AFailedConversionLeavesValueAndPositionAlone) {
  LectorTexto l("TOTAL, 3\n");
  // The 7s are markers: a failed read that stored 0 would show.
  int n = 7;
  float x = 7;
  EXPECT_FALSE(l.LeeEntero(n));
  EXPECT_FALSE(l.LeeReal(x));
  EXPECT_EQ(n, 7);
  EXPECT_EQ(x, 7.0f);
  EXPECT_FALSE(l.Literal(','));
  std::string linea;
  ASSERT_TRUE(l.LeeLinea(linea));
  EXPECT_EQ(linea, "TOTAL, 3");
  EXPECT_FALSE(l.LeeEntero(n));  // end of the text
  EXPECT_FALSE(l.SaltaLineas(1));
}

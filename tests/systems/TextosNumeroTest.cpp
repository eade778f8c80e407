// The number texts of the equipment and factors, in the C locale and with a decimal comma.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "core/ConfiguracionRegional.h"
#include "systems/equipment/TextosNumero.h"

using namespace textosnumero;

TEST(TextosNumero, GeneralFormOfTheSingleWidened) {
  struct Caso {
    double valor;
    const char* texto;
  };
  const Caso casos[] = {
      {0.1f, "0.100000001490116"},  {2.6f, "2.59999990463257"},     {1.6f, "1.60000002384186"},
      {4.0f, "4"},                  {1.4285715f, "1.42857146263123"}, {1e16, "1E16"},
      {0.00001, "0.00001"},         {0.00001f, "9.99999974737875E-6"}, {0, "0"},
      {-12.5, "-12.5"},             {123456789012345.0, "123456789012345"}, {1e15, "1E15"},
  };
  for (const Caso& c : casos) EXPECT_EQ(General(c.valor), c.texto) << c.valor;
}

// What the systems files write: the shortest text that reads back as the same single.
TEST(TextosNumero, ShortFormReadsBackAsTheSameSingle) {
  struct Caso {
    float valor;
    const char* texto;
  };
  const Caso casos[] = {{1.32f, "1.32"}, {0.1f, "0.1"}, {2.6f, "2.6"}, {1.4285715f, "1.4285715"},
                        {4.0f, "4"},     {0.0f, "0"},   {0.00001f, "0.00001"}, {-12.5f, "-12.5"}};
  for (const Caso& c : casos) {
    EXPECT_EQ(Corto(c.valor), c.texto) << c.valor;
    EXPECT_EQ(std::strtof(Corto(c.valor).c_str(), nullptr), c.valor) << c.valor;
  }
}

TEST(TextosNumero, CFormOfTheSingle) {
  EXPECT_EQ(G(0.123456789f), "0.123457");
  EXPECT_EQ(G(0.00001f), "1e-05");
  EXPECT_EQ(G(5e-05f), "5e-05");
  EXPECT_EQ(G(2.5f), "2.5");
}

// The process locale may carry a comma (Qt sets it from the environment); no form
// may follow it, and only the fixed patterns follow the regional separator.
TEST(TextosNumero, FixedPatternsTakeTheRegionalSeparatorOnly) {
  const char* anterior = std::setlocale(LC_NUMERIC, nullptr);
  const std::string guardado = anterior ? anterior : "C";
  std::setlocale(LC_NUMERIC, "es_ES.UTF-8");
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EXPECT_EQ(Fijo(24.37f, 1), "24,4");
  EXPECT_EQ(Fijo(0.92f, 2), "0,92");
  EXPECT_EQ(Fijo(0.9f, 5), "0,90000");
  EXPECT_EQ(General(2.6f), "2.59999990463257");
  EXPECT_EQ(G(0.5f), "0.5");
  EXPECT_EQ(ComaAPunto(Fijo(12.5f, 2)), "12.50");
  ConfiguracionRegional::PonSeparadorDecimal('.');
  EXPECT_EQ(Fijo(24.37f, 1), "24.4");
  std::setlocale(LC_NUMERIC, guardado.c_str());
}

TEST(TextosNumero, CommaToPointAndLogicalTexts) {
  EXPECT_EQ(ComaAPunto("12,5,3"), "12.5,3");
  EXPECT_EQ(ComaAPunto("abc"), "abc");
  EXPECT_TRUE(LeeLogico("True"));
  for (const char* t : {"true", "TRUE", "-1", "1", ""}) EXPECT_FALSE(LeeLogico(t)) << t;
  EXPECT_STREQ(Logico(false), "False");
  EXPECT_STREQ(LogicoSQL(true), "-1");
}

// The number-to-text conversions the stored codes are compared in.
#include <gtest/gtest.h>

#include "writer/FormatoCodigo.h"

using formatocodigo::FloatToStr;
using formatocodigo::FormatFloat;

// The cases sit on both sides of the changes of notation: fifteen integer digits stay positional
// and a sixteenth brings the exponent, while 0.000015 stays positional and 0.0000015 becomes
// 1,5E-6. The separator also applies inside the mantissa.
TEST(FormatoCodigo, GeneralFormatFifteenDigits) {
  struct Caso {
    long double valor;
    char separador;
    const char* texto;
  } casos[] = {
      {0.0L, '.', "0"},
      {12345.0L, '.', "12345"},
      {-12345.0L, '.', "-12345"},
      {0.5L, ',', "0,5"},
      {1234.5L, ',', "1234,5"},
      {1.0L / 3.0L, '.', "0.333333333333333"},
      {2.0L / 3.0L, '.', "0.666666666666667"},
      {123456789012.34567L, '.', "123456789012.346"},
      {999999999999999.5L, '.', "1E15"},      // the rounding carries into a sixteenth digit
      {123456789012345.0L, '.', "123456789012345"},
      {1234567890123456.0L, '.', "1.23456789012346E15"},
      {1e20L, '.', "1E20"},
      {0.00001L, '.', "0.00001"},
      {0.000015L, ',', "0,000015"},
      {0.0000015L, ',', "1,5E-6"},
      {-0.0000001L, '.', "-1E-7"},
      {0.0001234L, '.', "0.0001234"},
      {100.25L, '.', "100.25"},
  };
  for (const auto& c : casos) EXPECT_EQ(FloatToStr(c.valor, c.separador), c.texto) << static_cast<double>(c.valor);
}

// -0.04 checks that a value rounding to zero loses its sign, and 99.96 that the carry can add an
// integer digit.
TEST(FormatoCodigo, PatternOneDecimalHalvesAwayFromZero) {
  struct Caso {
    long double valor;
    char separador;
    const char* texto;
  } casos[] = {
      {0.0L, '.', "0.0"},      {0.25L, '.', "0.3"},  {-0.25L, '.', "-0.3"},   {0.24L, ',', "0,2"},
      {12.75L, '.', "12.8"},   {99.96L, '.', "100.0"}, {-0.04L, '.', "0.0"},   {1234567.125L, ',', "1234567,1"},
      {7.0L, '.', "7.0"},      {-1234.5L, '.', "-1234.5"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FormatFloat("0.0", c.valor, c.separador), c.texto) << static_cast<double>(c.valor);
  // 2.625 and 2.5 are exact in binary, so these are true halves; rounding to even would give 2.62
  // and 2.
  EXPECT_EQ(FormatFloat("0.00", 2.625L, '.'), "2.63");
  EXPECT_EQ(FormatFloat("0", 2.5L, '.'), "3");
}

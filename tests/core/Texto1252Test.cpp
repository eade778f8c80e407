/*
 * Checks conversion between Windows-1252 and UTF-8, and the line-end helpers.
 */
#include "core/Texto1252.h"

#include <gtest/gtest.h>

TEST(Texto1252, RoundTripsEveryDefinedByte) {
  std::string todos;
  // Starts at 1, so the NUL byte is not part of the round trip.
  for (int b = 1; b < 256; ++b) todos += static_cast<char>(b);
  EXPECT_EQ(texto1252::desdeUtf8(texto1252::aUtf8(todos)), todos);
}

TEST(Texto1252, MapsAccentsEuroAndBlankMarker) {
  EXPECT_EQ(texto1252::aUtf8("Condici\xF3n"), "Condición");
  EXPECT_EQ(texto1252::aUtf8("\x80"), "€");
  EXPECT_EQ(texto1252::aUtf8("\xCD"), "Í");
  EXPECT_EQ(texto1252::desdeUtf8("año €"), "a\xF1o \x80");
  EXPECT_EQ(texto1252::desdeUtf8("日"), "?");
}

TEST(Texto1252, InvalidUtf8IsKeptByteByByte) {
  EXPECT_EQ(texto1252::desdeUtf8("a\xF3z"), "a\xF3z");
}

// Byte 26 ends the text, while a NUL is kept. Of "\r\r\n" one CR survives, and aCrLf does not
// double a CR already there.
TEST(Texto1252, LineEnds) {
  EXPECT_EQ(texto1252::normalizaFinesDeLinea("a\r\nb\rc\n\x1A tail"), "a\nb\rc\n");
  EXPECT_EQ(texto1252::normalizaFinesDeLinea("\r\r\n\r"), "\r\n\r");
  EXPECT_EQ(texto1252::normalizaFinesDeLinea("a\r\x1A\nb"), "a\r");
  EXPECT_EQ(texto1252::normalizaFinesDeLinea(std::string_view("x\0y\r\n", 5)), std::string("x\0y\n", 4));
  EXPECT_EQ(texto1252::aCrLf("a\nb\r\nc"), "a\r\nb\r\nc");
}

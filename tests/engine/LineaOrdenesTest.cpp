/*
 * Checks how a command line is split into at most six words, with a default for the sixth and a
 * message when it cannot be used.
 */
#include "engine/LineaOrdenes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using motor::LineaOrdenes;

// Five words suffice and a seventh is dropped. A word may have 299 characters; 300 is refused.
TEST(LineaOrdenes, WordsDefaultsAndLimits) {
  const LineaOrdenes vacia("   ");
  EXPECT_TRUE(vacia.Vacia());

  const LineaOrdenes cinco("NewBDL.inp zonaD3.bin D3 newbdl.res Tablas(Plox).dat");
  EXPECT_EQ(cinco.Numero(), 5);
  EXPECT_EQ(cinco.Fallo(), "");
  EXPECT_EQ(cinco.palabras[4], "Tablas(Plox).dat");
  EXPECT_EQ(cinco.palabras[5], "defectos.inp");

  const LineaOrdenes siete("a  b\tc d e f g");
  EXPECT_EQ(siete.Numero(), 6);
  EXPECT_EQ(siete.palabras, (std::array<std::string, 6>{"a", "b", "c", "d", "e", "f"}));

  const LineaOrdenes tres("a b c");
  EXPECT_NE(tres.Fallo().find("hay 3"), std::string::npos);

  const LineaOrdenes larga(std::string(300, 'x') + " b c d e");
  EXPECT_NE(larga.Fallo(), "");
  EXPECT_EQ(LineaOrdenes(std::string(299, 'x') + " b c d e").Fallo(), "");
}

// The program name is skipped, and one string holding all the words equals separate arguments.
TEST(LineaOrdenes, OneArgumentStringOrSeparateWords) {
  const char* una[] = {"Zembra", "NewBDL.inp zonaD3.bin D3 r.res T.dat mis.inp"};
  const char* varias[] = {"Zembra", "NewBDL.inp", "zonaD3.bin", "D3", "r.res", "T.dat", "mis.inp"};
  EXPECT_EQ(LineaOrdenes(2, una).palabras, LineaOrdenes(7, varias).palabras);
  EXPECT_EQ(LineaOrdenes(7, varias).palabras[5], "mis.inp");
  EXPECT_TRUE(LineaOrdenes(1, una).Vacia());
}

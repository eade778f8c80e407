#include "core/LugarObjeto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A check asks several files in turn (the project, then each library file) for every
// element: each answer must come from the text asked, whichever was asked before.
TEST(LugarObjeto, TextsAskedInTurnAnswerEachForItself) {
  std::vector<std::string> textos;
  for (int i = 0; i < 6; ++i) {
    std::string t;
    for (int k = 0; k < i; ++k) t += "$ comentario\n";
    t += "\"M\" = MATERIAL\n  CONDUCTIVITY = 1\n  ..\n\"C" + std::to_string(i) + "\" = LAYERS\n  MATERIAL = ( \"M\" )\n  ..\n";
    textos.push_back(t);
  }
  for (int vuelta = 0; vuelta < 3; ++vuelta)
    for (size_t i = 0; i < textos.size(); ++i) {
      const int n = static_cast<int>(i);
      EXPECT_EQ(lugarobjeto::LineaObjeto(textos[i], "M", "MATERIAL"), n + 1) << i;
      EXPECT_EQ(lugarobjeto::LineaClave(textos[i], "M", "MATERIAL", "CONDUCTIVITY"), n + 2) << i;
      EXPECT_EQ(lugarobjeto::LineaObjeto(textos[i], "C" + std::to_string(i), "LAYERS"), n + 4) << i;
      EXPECT_EQ(lugarobjeto::LineaObjeto(textos[i], "C" + std::to_string((i + 1) % textos.size()), "LAYERS"), 0) << i;
    }
  // The same buffer refilled with another text of its size is another text.
  std::string t = textos[2];
  EXPECT_EQ(lugarobjeto::LineaObjeto(t, "C2", "LAYERS"), 6);
  const size_t p = t.find("\"C2\"");
  t.replace(p, 4, "\"D2\"");
  EXPECT_EQ(lugarobjeto::LineaObjeto(t, "C2", "LAYERS"), 0);
  EXPECT_EQ(lugarobjeto::LineaObjeto(t, "D2", "LAYERS"), 6);
}

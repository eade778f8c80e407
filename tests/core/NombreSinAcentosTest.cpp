#include <gtest/gtest.h>

#include "core/NombreSinAcentos.h"

// Names that a reader takes for one another, in the files' Windows-1252 and in UTF-8.
TEST(NombreSinAcentos, AccentsEnyeAndCaseDoNotCountAnythingElseDoes) {
  struct Caso {
    const char* a;
    const char* b;
    bool iguales;
  };
  for (const Caso& c : {Caso{"Avila", "\xC1vila", true},                    // cp1252 Á
                        Caso{"Avila", "Ávila", true},                // UTF-8 Á
                        Caso{"AVILA", "ávila", true},
                        Caso{"A Coruna", "A Coru\xF1" "a", true},           // ñ ≈ n
                        Caso{"a coruna", "A CORUÑA", true},
                        Caso{"Logrono", "Logroño", true},
                        Caso{"Hormigon armado", "Hormig\xF3n armado", true},
                        Caso{"Camara de aire vertical 5 cm", "C\xE1mara de aire vertical 5 cm", true},
                        Caso{"Baldosa ceramica", "baldosa cerámica", true},
                        Caso{"Pinguino", "Ping\xFCino", true},              // ü
                        Caso{"Madrid", "Madrid ", false},                    // blanks count
                        Caso{"Vila", "\xC1vila", false},                     // a part is no name
                        Caso{"Leon", "Le\xF3n de Nicaragua", false},
                        Caso{"Camara 1", "Camara 2", false},
                        Caso{"", "", true}}) {
    EXPECT_EQ(nombresinacentos::Iguales(c.a, c.b), c.iguales) << c.a << " / " << c.b;
    EXPECT_EQ(nombresinacentos::Iguales(c.b, c.a), c.iguales) << c.b << " / " << c.a;
  }
  EXPECT_EQ(nombresinacentos::Clave("Le\xF3n"), "leon");
  EXPECT_EQ(nombresinacentos::Clave("Cáceres"), "caceres");
}

// The library's names: alike but for accents and "ñ", while letter case still counts.
TEST(NombreSinAcentos, LibraryNamesAlikeButForAccentsKeepTheirCase) {
  EXPECT_EQ(nombresinacentos::SinAcentos("T03 Muro de s\xF3tano de hormig\xF3n"), "T03 Muro de sotano de hormigon");
  EXPECT_EQ(nombresinacentos::SinAcentos("\xC1mbar \xD1u"), "Ambar Nu");
  EXPECT_EQ(nombresinacentos::SinAcentos("Ámbar Ñu"), "Ambar Nu");  // UTF-8
  EXPECT_TRUE(nombresinacentos::IgualesSinAcentos("PVC dos c\xE1maras", "PVC dos camaras"));
  EXPECT_FALSE(nombresinacentos::IgualesSinAcentos("PVC dos c\xE1maras", "pvc dos camaras"));
}

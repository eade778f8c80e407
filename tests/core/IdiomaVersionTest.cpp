/*
 * Checks two process-wide singletons: the edition, which starts at 4, and the interface language,
 * which starts at 0 and decides what each translation function answers for a key. The fixture
 * releases both around every test, so a code set in one does not reach the next. The translations
 * are checked from a table that is run once per language code.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Idioma.h"
#include "core/Version.h"

namespace {

class EditionLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Idioma::Libera();
    Version::Libera();
  }
  void TearDown() override {
    Idioma::Libera();
    Version::Libera();
  }
};

TEST_F(EditionLanguageTest, FreshObjectsReportEdition4AndLanguage0) {
  EXPECT_EQ(Version::DameInstancia()->DameVersion(), 4);
  EXPECT_EQ(Idioma::DameInstancia()->DameIdioma(), 0);
  Version::DameInstancia()->PonVersion(0);
  EXPECT_EQ(Version::DameInstancia()->DameVersion(), 0);
  Version::Libera();
  // Libera discards the object together with the 0 stored in it, so the next DameInstancia builds
  // one with the starting edition. The instance is fetched anew each time because a pointer kept
  // from before Libera would no longer be valid.
  EXPECT_EQ(Version::DameInstancia()->DameVersion(), 4);
  // Valid codes are not a simple range up to a maximum: 10 is accepted while the smaller 5 is not.
  EXPECT_TRUE(Version::EsCodigoValido(10));
  EXPECT_FALSE(Version::EsCodigoValido(5));
}

// One row per key: the answers for language codes 0, 1, 2 and 3.
struct Fila {
  // A pointer to member lets one table cover all the translation functions, provided they share
  // this const signature.
  std::string (Idioma::*funcion)(const std::string&) const;
  // Used only to name the function in a failure message, as a member pointer cannot be printed
  // usefully.
  const char* nombre;
  std::string clave;
  std::string r0, r1, r2, r3;
};

TEST_F(EditionLanguageTest, TranslationTables) {
  // Each group of text is looked up separately and the key need not equal the text: in
  // ParedExterior, "Añadir" gives "Añadir hueco", "Add Opening" and "Añadir vano" for codes 0, 1
  // and 2.
  const Fila filas[] = {
      {&Idioma::TraduceBotones, "Botones", "Aceptar", "Aceptar", "OK", "Aceptar", ""},
      {&Idioma::TraduceBotones, "Botones", "Salir", "", "", "", ""},
      {&Idioma::TraduceMenu, "Menu", "Pdec", "Pdec", "", "Pdec", ""},
      {&Idioma::TraduceMenu, "Menu", "Tamaño", "Tam cuadrícula(m)", "Cell size(m)", "Tam cuadrícula(m)", ""},
      {&Idioma::TraduceMenu, "Menu", "archivo", "", "", "", ""},  // keys are exact
      {&Idioma::TraduceDatosGenerales, "DatosGenerales", "Día", "Día", "Day", "Día", ""},
      {&Idioma::TraduceCerramientos, "Cerramientos", "Tipo", "Tipo", "Type", "", ""},
      {&Idioma::TraduceParedExterior, "ParedExterior", "Alto", "Alto", "Height", "Alto", ""},
      {&Idioma::TraduceParedExterior, "ParedExterior", "Hueco", "Hueco", "Opening", "Vano", ""},
      {&Idioma::TraduceParedExterior, "ParedExterior", "Añadir", "Añadir hueco", "Add Opening", "Añadir vano", ""},
      {&Idioma::TraduceParedTerreno, "ParedTerreno", "Profundidad", "Profundidad", "Depth", "Profundidad", ""},
      {&Idioma::TraduceParedTerreno, "ParedTerreno", "Ancho", "Ancho", "Width", "Ancho", ""},
      {&Idioma::TraduceParedInterior, "ParedInterior", "Nombre", "Pared interior", "Interior wall", "Pared interior",
       ""},
      {&Idioma::TraduceParedTrombe, "ParedTrombe", "Nombre", "Pared trombe ", "Trombe wall", "Pared trombe ", ""},
      {&Idioma::TraduceValores, "Valores", "Plantas", "", "", "Pisos", ""},
      {&Idioma::TraduceValores, "Valores", "Planta", "Planta", "Floor", "Piso", "Planta"},
      {&Idioma::TraduceValores, "Valores", "Adiabatico", "ADIABATICO", "ADIABATIC", "", "ADIABATICO"},
      {&Idioma::TraduceValores, "Valores", "Suelo", "SUELO", "BOTTOM", "", "SUELO"},
  };
  for (const Fila& f : filas) {
    const std::string esperado[4] = {f.r0, f.r1, f.r2, f.r3};
    for (unsigned char c = 0; c < 4; ++c) {
      // The functions take no language argument and read the current one, so it must be set before
      // each call.
      Idioma::DameInstancia()->PonIdioma(c);
      // The parentheses around the member access are required, because a call binds tighter than
      // ->*. The code is converted to int for the message, or it would print as a character.
      EXPECT_EQ((Idioma::DameInstancia()->*f.funcion)(f.clave), esperado[c])
          << f.nombre << "(" << f.clave << ") code " << int(c);
    }
  }
}

}  // namespace

/*
 * Checks the change flags of a project and the two lines that store them. The flags come in two
 * pairs, changed and calculated, one plain and one named Brimsel; each pair is written as a single
 * SI or NO, so reading has to rebuild two flags from one word. The tests go through the single
 * shared instance, by its setters, by writing to a string and by reading text back, and also
 * follow the separate unsaved state.
 */
#include "core/Cambios.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/LeerBDL.h"

namespace {

class CambiosTest : public ::testing::Test {
 protected:
  // The instance is shared by the whole process, so it is released on both sides of each test;
  // otherwise flags raised in one would still be up in the next.
  void SetUp() override { Cambios::Libera(); }
  void TearDown() override { Cambios::Libera(); }
  static Cambios* c() { return Cambios::DameInstancia(); }
  static std::string escribe() {
    std::ostringstream s;
    c()->EscribeBDL(s);
    return s.str();
  }
  static void lee(const std::string& texto) {
    LeerBDL lector = LeerBDL::DesdeTexto(texto);
    c()->LeeBDL(lector);
  }
};

}  // namespace

TEST_F(CambiosTest, SettingChangedClearsCalculatedOnly) {
  EXPECT_FALSE(c()->DameIndicador("Cambios"));
  c()->PonIndicador("Calculado", true);
  c()->PonIndicador("Calculado Brimsel", true);
  c()->PonIndicador("Cambios", false);
  EXPECT_TRUE(c()->DameIndicador("Calculado"));
  c()->PonPropiedad("Cambios", true);  // the model interface's boolean setter
  EXPECT_TRUE(c()->DameIndicador("Cambios"));
  EXPECT_FALSE(c()->DameIndicador("Calculado"));
  // The pairs are independent: raising Cambios took down Calculado but left its Brimsel
  // counterpart up.
  EXPECT_TRUE(c()->DameIndicador("Calculado Brimsel"));
  EXPECT_FALSE(c()->DameIndicador("Cambios Brimsel"));

  c()->PonIndicador("cambios", false);  // names are exact
  c()->PonIndicador("Otro", true);
  EXPECT_TRUE(c()->DameIndicador("Cambios"));
  EXPECT_FALSE(c()->DameIndicador("Otro"));
  c()->Inicializa();
  for (const char* n : {"Cambios", "Calculado", "Cambios Brimsel", "Calculado Brimsel"})
    EXPECT_FALSE(c()->DameIndicador(n)) << n;
}

TEST_F(CambiosTest, LinesWrittenForEachCombination) {
  // NO needs both conditions, unchanged and calculated; the other three combinations give SI.
  struct Caso {
    bool cambios, calculado;
    const char* valor;
  } casos[] = {{false, true, "NO"}, {false, false, "SI"}, {true, true, "SI"}, {true, false, "SI"}};
  for (const Caso& a : casos)
    for (const Caso& b : casos) {
      c()->Inicializa();
      c()->PonIndicador("Calculado", a.calculado);
      c()->PonIndicador("Cambios", a.cambios);
      // Raising Cambios has just cleared Calculado, so the row with both flags up needs Calculado
      // set a second time. The Brimsel pair is not set again, as its expected word is SI whether
      // or not its calculated flag survives.
      if (a.cambios && a.calculado) c()->PonIndicador("Calculado", true);
      c()->PonIndicador("Calculado Brimsel", b.calculado);
      c()->PonIndicador("Cambios Brimsel", b.cambios);
      EXPECT_EQ(escribe(), std::string("$\nCAMBIO = ") + a.valor + "\nCAMBIO-BRIMSEL = " + b.valor + "\n");
    }
}

TEST_F(CambiosTest, ReadingTheLines) {
  struct Caso {
    const char* texto;
    bool cambios, calculado, cambiosBrimsel, calculadoBrimsel;
  } casos[] = {
      {"CAMBIO = SI\nCAMBIO-BRIMSEL = NO\n", true, false, false, true},
      {"CAMBIO = \"SI\"\nCAMBIO-BRIMSEL = \"SI\"\n", true, false, true, false},
      {"CAMBIO = NO\nCAMBIO-BRIMSEL = SI\n", false, true, true, false},
      {"CAMBIO = SI\n", true, false, true, false},  // the certification flags follow CAMBIO
      {"CAMBIO = NO\n", false, true, false, true},
      {"$ sin lineas\n", false, true, false, true},  // unchanged and calculated
      {"CAMBIO = si\n", false, true, false, true},   // exact words
  };
  for (const Caso& k : casos) {
    c()->Inicializa();
    lee(k.texto);
    EXPECT_EQ(c()->DameIndicador("Cambios"), k.cambios) << k.texto;
    EXPECT_EQ(c()->DameIndicador("Calculado"), k.calculado) << k.texto;
    EXPECT_EQ(c()->DameIndicador("Cambios Brimsel"), k.cambiosBrimsel) << k.texto;
    EXPECT_EQ(c()->DameIndicador("Calculado Brimsel"), k.calculadoBrimsel) << k.texto;
  }
  // "SI" leaves the calculated flag as it was.
  c()->Inicializa();
  // The SI rows above end with Calculado down only because Inicializa left it down; starting with
  // it up shows that the read does not touch it.
  c()->PonIndicador("Calculado", true);
  lee("CAMBIO = SI\n");
  EXPECT_TRUE(c()->DameIndicador("Calculado"));
}

TEST_F(CambiosTest, AProjectReopensWithItsFlags) {
  c()->PonIndicador("Calculado", true);
  c()->PonIndicador("Cambios Brimsel", true);
  const std::string escrito = escribe();
  c()->Inicializa();
  // A building block comes first, so the reader must get past it to reach the flag lines. The
  // flags were written as CAMBIO = NO and CAMBIO-BRIMSEL = SI, and must come out the same.
  lee("\"Edificio\" = BUILDING\n   ..\n" + escrito);
  EXPECT_EQ(escribe(), escrito);
}

// The unsaved state outlives a calculation clearing the flags; a save, a fresh model or a
// project read ends it.
TEST_F(CambiosTest, UnsavedSurvivesClearedFlagsUntilSavedOrRead) {
  EXPECT_FALSE(c()->DameSinGuardar());
  c()->PonIndicador("Cambios Brimsel", true);
  c()->PonIndicador("Cambios Brimsel", false);
  c()->PonIndicador("Cambios", false);
  EXPECT_TRUE(c()->DameSinGuardar());
  c()->MarcaGuardado();
  EXPECT_FALSE(c()->DameSinGuardar());
  // Raised again so that the read below has an unsaved state to end; the read leaves Cambios up
  // but the model counts as saved.
  c()->PonIndicador("Cambios", true);
  lee("CAMBIO = SI\nCAMBIO-BRIMSEL = SI\n");
  EXPECT_TRUE(c()->DameIndicador("Cambios"));
  EXPECT_FALSE(c()->DameSinGuardar());
  c()->PonIndicador("Cambios", true);
  c()->Inicializa();
  EXPECT_FALSE(c()->DameSinGuardar());
}

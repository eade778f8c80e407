/*
 * Tests PuentesTermicos, the set that holds a bridge name, a psi and an fRsi for nine kinds of
 * junction. The constructor takes bridge names from Defectos.inp; after that, setters and LeeBDL
 * change the data, and EscribeBDL writes it out. Properties are addressed as a prefix plus a
 * field, such as "CPil trans", and Dato gives the same data by index: 0 is the slab front, 5 the
 * window, 6 the pillar and 7 the buried vertical junction.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "EntornoLibreria.h"
#include "library/PuentesTermicos.h"

using estadovalor::kLeido;
using estadovalor::kPorDefecto;
using estadovalor::kTecleado;

namespace {

class PuentesTermicosTest : public EntornoLibreria {
 protected:
  // Must run before the set is built, because the names are taken from the file at construction.
  // Binary mode keeps the \r\n of the text as given on every platform.
  void defectos(const std::string& texto) { std::ofstream(dir_ + "librerias/Defectos.inp", std::ios::binary) << texto; }
  static std::string texto(PuentesTermicos& p, const std::string& clave) {
    std::string v = "<none>";
    p.DamePropiedad(clave, v);
    return v;
  }
  static int color(PuentesTermicos& p, const std::string& clave) {
    int e = -1;
    p.DameColor(clave, e);
    return e;
  }
};

// What the set writes, by hand from the layout: eight objects, pillar before window,
// never the buried vertical junction.
const char* const kEscrito =
    "\"FRENTE_FORJADO\" = THERMAL-BRIDGE\n"
    "      BRIDGE-NAME = \"FOR2-D\"\n"
    "      TTL         = 0.500000\n"
    "      FRSI        = 0.750000\n"
    "      ANGLE-MIN   = 135\n"
    "      ANGLE-MAX   = 225\n"
    "      TYPE        = SLAB\n"
    "      PARTITION   = YES\n"
    "    ..\n"
    "\"UNION_CUBIERTA\" = THERMAL-BRIDGE\n"
    "      BRIDGE-NAME = \"\"\n"
    "      TTL         = 0.000000\n"
    "      FRSI        = 0.000000\n"
    "      ANGLE-MIN   = 0\n"
    "      ANGLE-MAX   = 135\n"
    "      TYPE        = SLAB\n"
    "      PARTITION   = BOTH\n"
    "    ..\n"
    "\"ESQUINA_CONVEXA_FORJADO\" = THERMAL-BRIDGE\n"
    "      BRIDGE-NAME = \"\"\n"
    "      TTL         = 0.000000\n"
    "      FRSI        = 0.000000\n"
    "      ANGLE-MIN   = 225\n"
    "      ANGLE-MAX   = 360\n"
    "      TYPE        = SLAB\n"
    "      PARTITION   = BOTH\n"
    "    ..\n"
    "\"ESQUINA_CONCAVA_CERRAMIENTO\" = THERMAL-BRIDGE\n"
    "      BRIDGE-NAME = \"\"\n"
    "      TTL         = 0.000000\n"
    "      FRSI        = 0.000000\n"
    "      ANGLE-MIN   = 0\n"
    "      ANGLE-MAX   = 135\n"
    "      TYPE        = MASONRY\n"
    "      PARTITION   = BOTH\n"
    "    ..\n"
    "\"ESQUINA_CONVEXA_CERRAMIENTO\" = THERMAL-BRIDGE\n"
    "      BRIDGE-NAME = \"\"\n"
    "      TTL         = 0.000000\n"
    "      FRSI        = 0.000000\n"
    "      ANGLE-MIN   = 225\n"
    "      ANGLE-MAX   = 360\n"
    "      TYPE        = MASONRY\n"
    "      PARTITION   = BOTH\n"
    "    ..\n"
    "\"PILAR\" = THERMAL-BRIDGE\n"
    "      BRIDGE-NAME = \"X\"\n"
    "      TTL         = -1.250000\n"
    "      FRSI        = 0.600000\n"
    "      TYPE        = PILLAR\n"
    "    ..\n"
    "\"HUECO_VENTANA\" = THERMAL-BRIDGE\n"
    "      BRIDGE-NAME = \"\"\n"
    "      TTL         = 0.000000\n"
    "      FRSI        = 0.000000\n"
    "      TYPE        = WINDOW-FRAME\n"
    "    ..\n"
    "\"UNION_SOLERA_PAREDEXT\" = THERMAL-BRIDGE\n"
    "      BRIDGE-NAME = \"\"\n"
    "      TTL         = 0.000000\n"
    "      FRSI        = 0.000000\n"
    "      ANGLE-MIN   = 135\n"
    "      ANGLE-MAX   = 225\n"
    "      TYPE        = UNDER-EXT\n"
    "      PARTITION   = BOTH\n"
    "    ..\n";

}  // namespace

TEST_F(PuentesTermicosTest, StartsFromTheDefaultNamesWithNoLengths) {
  // TTL = 0.9 is there to be ignored: the pillar takes the name X and its psi stays 0. OTRO is the
  // name of no kind, so its bridge Y ends up nowhere and raises no message.
  defectos("$ defaults\r\n\"PILAR\" = THERMAL-BRIDGE\r\n      BRIDGE-NAME = \"X\"\r\n      TTL = 0.9\r\n    ..\r\n"
           "\"OTRO\" = THERMAL-BRIDGE\r\n      BRIDGE-NAME = \"Y\"\r\n    ..\r\n");
  PuentesTermicos p("Puentes");
  EXPECT_EQ(texto(p, "CPil puente"), "X");
  EXPECT_EQ(color(p, "CPil puente"), kPorDefecto);
  EXPECT_FLOAT_EQ(p.Dato(6).trans, 0.0f) << "only the name comes from the defaults";
  EXPECT_EQ(texto(p, "For puente"), "");
  EXPECT_EQ(p.nombresTipo[7], "UNION_VERTICAL_ENT_EXT");
  EXPECT_EQ(texto(p, "For longitud"), "-1.00");
  float l = 0;
  p.DamePropiedad("For longitud", l);
  EXPECT_FLOAT_EQ(l, -1.0f);
  // The text setter leaves lengths alone, so the -1 that a new set gives for a length is still
  // there afterwards.
  p.PonPropiedad("For longitud", std::string("12"));
  p.DamePropiedad("For longitud", l);
  EXPECT_FLOAT_EQ(l, -1.0f) << "a length is not set from text";
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EXPECT_EQ(texto(p, "UniSol longitud"), "-1,00");
  EXPECT_EQ(texto(p, "Nada puente"), "<none>");
  EXPECT_TRUE(sumidero.mensajes.empty());
}

TEST_F(PuentesTermicosTest, TheInstalledDefaultsNameBridgesOfTheStandardList) {
  // The old instance is dropped before the new program folder is set, so that the next
  // DameInstancia works with the installed data instead of the fixture's folder.
  Directorios::Libera();
  Directorios::PonDirectorioPrograma(SUITE_DATA_DIR);
  PuentesTermicos p("Puentes");
  LeerBDL estandar(Directorios::DameInstancia()->DameRutaLibreria("Puentes.inp"));
  ASSERT_TRUE(estandar.TieneTexto());
  for (const auto& t : PuentesTermicos::Tipos()) {
    const std::string nombre = texto(p, std::string(t.prefijo) + " puente");
    EXPECT_FALSE(nombre.empty()) << t.palabra;
    // The search includes the quotes and "= BRIDGE", so a longer name that merely contains this
    // one, or a mention elsewhere, does not count.
    EXPECT_NE(estandar.Texto().find("\"" + nombre + "\" = BRIDGE"), std::string::npos) << nombre;
  }
}

TEST_F(PuentesTermicosTest, TextSetterKeepsItsRangesAndFallsBackToTheDefault) {
  PuentesTermicos p("Puentes");
  // The numeric setter fixes the default that the text setter falls back to. After 0.3, the text
  // "3" is over the limit and gives 0.3 again, while "0.5" is taken and marked as typed; an empty
  // text then returns to 0.3 and to the default state.
  p.PonPropiedad("For trans", 0.3f);
  EXPECT_FLOAT_EQ(p.Dato(0).transDefecto, 0.3f);
  EXPECT_EQ(color(p, "For trans"), kPorDefecto) << "the real setter changes no state";
  p.PonPropiedad("For trans", std::string("3"));
  EXPECT_FLOAT_EQ(p.Dato(0).trans, 0.3f);
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_NE(sumidero.mensajes[0].texto.find("(máximo)"), std::string::npos);
  p.PonPropiedad("For trans", std::string("0.5"));
  EXPECT_FLOAT_EQ(p.Dato(0).trans, 0.5f);
  EXPECT_EQ(color(p, "For trans"), kTecleado);
  p.PonPropiedad("For trans", std::string(""));
  EXPECT_EQ(color(p, "For trans"), kPorDefecto);
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EXPECT_EQ(texto(p, "For trans"), "0,30");
  ConfiguracionRegional::PonSeparadorDecimal('.');
  // Every kind's psi and fRsi the same way.
  for (const auto& t : PuentesTermicos::Tipos()) {
    // The empty text must bring back 0.25 for psi without touching the 0.7 of fRsi, which shows
    // that the two fields have separate defaults.
    const std::string pre = t.prefijo;
    p.PonPropiedad(pre + " trans", 0.25f);
    p.PonPropiedad(pre + " efe", 0.7f);
    p.PonPropiedad(pre + " trans", std::string(""));
    EXPECT_EQ(texto(p, pre + " trans"), "0.25") << pre;
    EXPECT_EQ(texto(p, pre + " efe"), "0.70") << pre;
  }
  sumidero.limpia();
  // 1.5 is refused and gives 0.7, the default that the loop above left for the window.
  p.PonPropiedad("CHue efe", std::string("1.5"));
  EXPECT_FLOAT_EQ(p.Dato(5).efe, 0.7f);
  EXPECT_EQ(sumidero.mensajes.size(), 1u);
  p.PonPropiedad("CHue puente", std::string("HUE2-D"));
  EXPECT_EQ(texto(p, "CHue puente"), "HUE2-D");
  EXPECT_EQ(color(p, "CHue puente"), kTecleado);
}

TEST_F(PuentesTermicosTest, WritesEightObjectsAndReadsThemBack) {
  PuentesTermicos p("Puentes");
  p.PonPropiedad("For puente", std::string("FOR2-D"));
  p.PonPropiedad("For trans", std::string("0.5"));
  p.PonPropiedad("For efe", std::string("0.75"));
  p.PonPropiedad("CPil puente", std::string("X"));
  p.PonPropiedad("CPil trans", std::string("-1.25"));
  p.PonPropiedad("CPil efe", std::string("0.6"));
  // This name is set but must not appear in the output, so after the round trip index 7 holds just
  // its default.
  p.PonPropiedad("UniVer puente", std::string("SOL2-D"));
  EXPECT_EQ(escribe(p, &PuentesTermicos::EscribeBDL), kEscrito);

  PuentesTermicos leido("Puentes");
  // The leading "$" line stands before the first object and must not disturb the reading.
  LeerBDL l = lector(std::string("$ project\n") + kEscrito);
  leido.LeeBDL(l);
  EXPECT_EQ(leido.Dato(0).puente, "FOR2-D");
  EXPECT_FLOAT_EQ(leido.Dato(0).trans, 0.5f);
  EXPECT_FLOAT_EQ(leido.Dato(0).efe, 0.75f);
  EXPECT_EQ(leido.Dato(6).puente, "X");
  EXPECT_FLOAT_EQ(leido.Dato(6).trans, -1.25f);
  for (const char* k : {"For puente", "For trans", "For efe", "CPil efe", "UniSol trans"})
    EXPECT_EQ(color(leido, k), kLeido) << k;
  EXPECT_EQ(leido.Dato(7).puente, "") << "never written: only its default";
  EXPECT_EQ(color(leido, "UniVer puente"), kPorDefecto);
  // Writing the set again also covers the angles, types and partitions, which have no check of
  // their own here.
  EXPECT_EQ(escribe(leido, &PuentesTermicos::EscribeBDL), kEscrito);
}

TEST_F(PuentesTermicosTest, TheLaterOfTwoObjectsOfOneKindWins) {
  PuentesTermicos p("Puentes");
  // The second PILAR has a name but no TTL, so the result mixes the two objects: B from the later
  // one, 0.1 from the earlier one.
  LeerBDL l = lector(
      "\"PILAR\" = THERMAL-BRIDGE\n      BRIDGE-NAME = \"A\"\n      TTL = 0.1\n    ..\n"
      "\"UNION_VERTICAL_ENT_EXT\" = THERMAL-BRIDGE\n      BRIDGE-NAME = \"V\"\n      FRSI = 0.4\n    ..\n"
      "\"PILAR\" = THERMAL-BRIDGE\n      BRIDGE-NAME = \"B\"\n    ..\n");
  p.LeeBDL(l);
  EXPECT_EQ(p.Dato(6).puente, "B");
  EXPECT_FLOAT_EQ(p.Dato(6).trans, 0.1f) << "an absent key keeps what the earlier object gave";
  EXPECT_EQ(p.Dato(7).puente, "V") << "the buried junction is read like the others";
  EXPECT_FLOAT_EQ(p.Dato(7).efe, 0.4f);
}

TEST_F(PuentesTermicosTest, FlagsMarkKindsAndListTheirLabels) {
  PuentesTermicos p("Puentes");
  // Being given a flag is what marks a kind, whatever its value: CHue gets false and is still
  // listed. UniVer gets true and stays out, as it does when writing. The labels come in writing
  // order, pillar before window, and not in the order of these calls.
  p.PonPropiedad("CHue", false);
  p.PonPropiedad("UniVer", true);
  p.PonPropiedad("Forjado", true);
  p.PonPropiedad("CPil", true);
  ListaCadenas lista;
  p.ImprimeElementoPDF(lista);
  EXPECT_EQ(lista, (ListaCadenas{"Forjado", "Pilar", "Hueco ventana"}));
  p.PonModificados(false);
  // Emptied by hand, so that labels from the first call cannot be taken for new ones.
  lista.clear();
  p.ImprimeElementoPDF(lista);
  EXPECT_TRUE(lista.empty());
}

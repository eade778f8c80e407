/*
 * Tests how an opening combines a glazing and a frame that it knows by name, and what it then
 * prints, exports, stores and logs. One group of tests builds the three program lists through
 * preparaPrograma, changes a property or two and compares the exact text that comes out. The other
 * group reads GAP blocks, where the names have to be resolved against lists or a standard
 * catalogue put in place beforehand. Lists, edition, language and log are reached through static
 * calls, so they are shared state: the fixture clears the log around each test, and edition or
 * language is set before the step that depends on it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "EntornoLibreria.h"
#include "core/BaseDatosSQLite.h"
#include "core/FicheroLog.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Marco.h"
#include "library/TablaInforme.h"

namespace {

// Records the rows an element prints.
class TablaGrabadora : public TablaInforme {
 public:
  // Checks the layout while it stores the text, so a wrong column split or style fails in
  // whichever test is printing. The two fractions add up to 1, the full width of the table.
  void EscribeFilaTabla(const ListaCadenas& textos, const ListaCadenas& fracciones,
                        const ListaCadenas& estilos) override {
    filas.push_back(textos);
    EXPECT_EQ(fracciones, (ListaCadenas{"0.4", "0.6"}));
    EXPECT_EQ(estilos, (ListaCadenas{"Black-Izq", "Normal"}));
    // The row is already stored here, so the counts agree only if one line was drawn before each
    // row, the first included. Two rows in a row with no line between them give 1 against 2. The
    // flag stays set, so a later extra line cannot hide the gap.
    if (lineas != static_cast<int>(filas.size())) faltaLinea = true;
  }
  void DibujaLineaHorizontal() override { ++lineas; }
  void BajaLinea() override { ++bajadas; }
  TablaCeldas filas;
  int lineas = 0;
  int bajadas = 0;
  bool faltaLinea = false;
};

// Adds a fresh check log to the library environment. Tests here compare the log's state and its
// exact number of errors, so entries left by an earlier test would change their result.
class HuecoTest : public EntornoLibreria {
 protected:
  // The base environment is set up first and torn down last, so the log is released while that
  // environment is still in place.
  void SetUp() override {
    EntornoLibreria::SetUp();
    FicheroLog::Libera();
  }
  void TearDown() override {
    FicheroLog::Libera();
    EntornoLibreria::TearDown();
  }

  // Glazing "V" and frame "M" in the program catalogues, and an opening of them.
  Hueco* preparaPrograma(float ug, float g, float uf, float alfa, const char* porcentaje) {
    // The lists fetched with 3 are the ones the tests query again later with the same number,
    // which is how they reach "V" and "M" without being handed pointers.
    bdAcristalamientos* vidrios = bdAcristalamientos::DameLista(3);
    vidrios->CreaHijoConNombre("V", 10, false);
    vidrios->BuscaPorNombre("V")->PonPropiedad("Conductancia", ug);
    vidrios->BuscaPorNombre("V")->PonPropiedad("Factor solar", g);
    bdMarcos* marcos = bdMarcos::DameLista(3);
    marcos->CreaHijoConNombre("M", 11, false);
    marcos->BuscaPorNombre("M")->PonPropiedad("frameConduct", uf);
    marcos->BuscaPorNombre("M")->PonPropiedad("frameAbs", alfa);
    bdHuecos* huecos = bdHuecos::DameLista(3);
    huecos->CreaHijoConNombre("H", 16, false);
    // The lookup gives the base type. The cast relies on the list having created a Hueco for the
    // child added just above.
    auto* h = static_cast<Hueco*>(huecos->BuscaPorNombre("H"));
    h->PonPropiedad("Acristalamiento", "V");
    h->PonPropiedad("Marco", "M");
    h->PonPropiedad("Porcentaje", porcentaje);
    // Set after the two names because marking the opening as used also marks the glazing and frame
    // it names at that moment. Set earlier, there would be no names to follow and "V" and "M"
    // would stay unused.
    h->PonPropiedad("Utilizado", true);
    return h;
  }

  // Returns the second cell of the first row whose label matches. The "(none)" result differs from
  // the "--" printed for a figure that can't be computed, so a missing row and a missing figure
  // give different failures. Each stored row needs at least two cells.
  static std::string valor(const TablaGrabadora& t, const std::string& etiqueta) {
    for (const ListaCadenas& f : t.filas)
      if (f[0] == etiqueta) return f[1];
    return "(none)";
  }

  // A block laid out exactly as the writer produces it, down to the spacing, so that it serves
  // both as input and as expected output. It is built once and returned by reference; a test that
  // needs a variant takes a copy.
  static const std::string& gap() {
    static const std::string texto =
        "\"H1\" = GAP\n"
        "     NAME          = \"Ventana doble\"\n"
        "     GROUP          = \"Ventanas\"\n"
        "     GROUP-GLASS         = \"Dobles\"\n"
        "     GLASS-TYPE          = \"VD\"\n"
        "     GROUP-FRAME       = \"PVC\"\n"
        "     NAME-FRAME        = \"MP\"\n"
        "     PORCENTAGE        = 25.000000\n"
        "     INF-COEF          = 9.000000\n"
        "     NAME_BRIMSEL      = \"\"\n"
        "     LIBRARY           =  NO\n"
        "     UTIL              =  YES\n"
        "     ISDOOR            = NO\n"
        "    ..\n";
    return texto;
  }
};

// Follows one opening through three report layouts and then the limits of the frame percentage.
// The U value is weighted by area: with 10 % of frame, 0.9 × 3.3 + 0.1 × 5.7 = 3.54.
TEST_F(HuecoTest, TransmittanceAndSolarFactorRows) {
  Hueco* h = preparaPrograma(3.3f, 0.75f, 5.7f, 0.6f, "10");
  TablaGrabadora t;
  h->ImprimePropiedadesPDF(t);
  EXPECT_EQ(valor(t, "U (W/m²K)"), "3.54");
  // The glazed part gives 0.9 × 0.75 = 0.675. The frame adds 0.1 × 0.04 × 5.7 × 0.6 = 0.014, which
  // brings the sum to 0.689, printed as 0.69.
  EXPECT_EQ(valor(t, "Factor solar"), "0.69");
  EXPECT_EQ(valor(t, "% Hueco"), "10.00");
  EXPECT_EQ(valor(t, "Permeabilidad m³/hm² a 100Pa"), "50.00");
  EXPECT_EQ(t.filas.size(), 7u);  // the certification edition has no justification row
  EXPECT_EQ(t.filas[0], (ListaCadenas{"Nombre", "H"}));
  EXPECT_FALSE(t.faltaLinea);
  EXPECT_EQ(t.bajadas, 1);

  // The opening is unchanged; the edition alone adds the eighth row, at the end, so the positions
  // of the first seven don't move.
  Version::DameInstancia()->PonVersion(Version::Tarvo);
  TablaGrabadora todas;
  h->ImprimePropiedadesPDF(todas);
  ASSERT_EQ(todas.filas.size(), 8u);
  EXPECT_EQ(todas.filas[7], (ListaCadenas{"Justificación", "SI"}));

  // The language shortens the table to five rows and rewords the percentage label, so rows are
  // checked by position here and not looked up by label.
  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  TablaGrabadora regional;
  h->ImprimePropiedadesPDF(regional);
  ASSERT_EQ(regional.filas.size(), 5u);
  EXPECT_EQ(regional.filas[3][0], "% de Marco con respecto a Vano Total");
  EXPECT_EQ(regional.filas[4][0], "U (W/m²K)");

  struct Caso {
    const char* p;
    std::string u, f;
  };
  // The limits isolate one part at a time. At 0 the figures are those of the glazing; at 100 they
  // are those of the frame, with U 5.70 and a solar factor of 0.04 × 5.7 × 0.6 = 0.137, printed as
  // 0.14.
  for (const Caso& c : {Caso{"0", "3.30", "0.75"}, Caso{"100", "5.70", "0.14"}}) {
    h->PonPropiedad("Porcentaje", c.p);
    float u = 0, f = 0;
    ASSERT_TRUE(h->CalculaTransmitancias(u, f));
    EXPECT_EQ(ConfiguracionRegional::RealATextoFijo(u, 2), c.u) << c.p;
    EXPECT_EQ(ConfiguracionRegional::RealATextoFijo(f, 2), c.f) << c.p;
  }

  h->PonPropiedad("Utilizado", false);
  TablaGrabadora nada;
  h->ImprimePropiedadesPDF(nada);
  EXPECT_TRUE(nada.filas.empty());
}

// A name that leads to no glazing must give dashes, not a figure worked out from the frame alone,
// and must leave a trace in the check log.
TEST_F(HuecoTest, MissingGlazingPrintsNoFigure) {
  Hueco* h = preparaPrograma(3.3f, 0.75f, 5.7f, 0.6f, "10");
  h->PonPropiedad("Acristalamiento", "NoExiste");
  // The mark is set again after the name has changed, so that it is applied with the new glazing
  // name in place.
  h->PonPropiedad("Utilizado", true);
  TablaGrabadora t;
  h->ImprimePropiedadesPDF(t);
  EXPECT_EQ(valor(t, "U (W/m²K)"), "--");
  EXPECT_EQ(valor(t, "Factor solar"), "--");
  EXPECT_EQ(FicheroLog::DameInstancia()->DameEstado(FicheroLog::Hueco), "mal");
  EXPECT_FALSE(FicheroLog::DameInstancia()->DameErrores().empty());
}

// The used mark travels from the opening to what it names, in both directions: setting it marks
// "V" and "M", and clearing the list of openings clears them in the other two lists. Clearing
// doesn't break the link, since the opening still reports that it uses both names, though not its
// own.
TEST_F(HuecoTest, UsedMarkReachesGlazingAndFrame) {
  Hueco* h = preparaPrograma(3.3f, 0.75f, 5.7f, 0.6f, "10");
  ObjetoBase* v = bdAcristalamientos::DameLista(3)->BuscaPorNombre("V");
  ObjetoBase* m = bdMarcos::DameLista(3)->BuscaPorNombre("M");
  EXPECT_TRUE(v->EsUtilizado());
  EXPECT_TRUE(m->EsUtilizado());
  bdHuecos::DameLista(3)->LimpiaUtilizados();
  EXPECT_FALSE(h->EsUtilizado());
  EXPECT_FALSE(v->EsUtilizado());
  EXPECT_FALSE(m->EsUtilizado());
  EXPECT_TRUE(h->UsaElementoLibreria("V"));
  EXPECT_TRUE(h->UsaElementoLibreria("M"));
  EXPECT_FALSE(h->UsaElementoLibreria("H"));
}

// A window exports its glazing as a GLASS-TYPE block. A door has no glass to export, so its frame
// is written as a CONSTRUCTION with a fixed U value and the absorptance. An unused opening exports
// nothing.
TEST_F(HuecoTest, ExportFormsOfWindowAndDoor) {
  Hueco* h = preparaPrograma(3.3f, 0.75f, 5.7f, 0.6f, "10");
  const std::string ventana = escribe<Hueco>(*h, &Hueco::EscribePD2Libreria);
  // Position 0 means that the block opens the text; a find that merely succeeded would also accept
  // something written before it.
  EXPECT_EQ(ventana.find("\"V\" = GLASS-TYPE\n"), 0u);
  EXPECT_EQ(ventana.find("CONSTRUCTION"), std::string::npos);

  h->PonPropiedad("esPuerta", true);
  EXPECT_EQ(escribe<Hueco>(*h, &Hueco::EscribePD2Libreria),
            "    \"M\" =  CONSTRUCTION\n    TYPE   = U-VALUE  \n      C-C-U =            5.7\n"
            "      ABSORPTANCE     =            0.6\n    ..\n");
  // A glazing found by its full name is exported too.
  h->PonPropiedad("esPuerta", false);
  // The block is still headed by the short name "V", although the opening now refers to the
  // glazing as "Vidrio V".
  bdAcristalamientos::DameLista(3)->BuscaPorNombre("V")->PonPropiedad("Nombre completo", "Vidrio V");
  h->PonPropiedad("Acristalamiento", "Vidrio V");
  EXPECT_EQ(escribe<Hueco>(*h, &Hueco::EscribePD2Libreria).find("\"V\" = GLASS-TYPE\n"), 0u);

  h->PonPropiedad("Utilizado", false);
  EXPECT_EQ(escribe<Hueco>(*h, &Hueco::EscribePD2Libreria), "");
}

// Reading a GAP block and writing it back must reproduce it character for character in both
// written forms. The second half follows the additional capacities, whose handling depends on the
// edition in force while reading.
TEST_F(HuecoTest, GapBlockRoundTripAndCapacities) {
  bdHuecos* huecos = bdHuecos::DameLista(3);
  LeerBDL l = lector(gap());
  huecos->LeeBDL(l);
  auto* h = static_cast<Hueco*>(huecos->BuscaPorNombre("H1"));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(escribe<Hueco>(*h, &Hueco::EscribeBDL), gap());
  EXPECT_EQ(escribe<Hueco>(*h, &Hueco::EscribeBDLLibreria), gap());
  // The glazing and frame it names are in no catalogue: nothing is made up for them, and
  // the opening says they are missing.
  EXPECT_EQ(bdAcristalamientos::DameLista(3)->BuscaPorNombre("VD"), nullptr);
  EXPECT_EQ(bdMarcos::DameLista(3)->BuscaPorNombre("MP"), nullptr);
  using Faltan = std::vector<std::pair<std::string, std::string>>;
  // Each pair holds the keyword and the name that found nothing, glazing first.
  EXPECT_EQ(h->ElementosNoEncontrados(), (Faltan{{"GLASS-TYPE", "VD"}, {"NAME-FRAME", "MP"}}));

  std::string conCapacidades = gap();
  // The closing line, four spaces, two dots and a line break, is 7 characters long, so the
  // insertion point falls just before it and the new line stays inside the block.
  conCapacidades.insert(conCapacidades.size() - 7,
                        "                   CAPACIDADES-ADICIONALES = (  \"Ninguna\", \"A\" )\n");
  // In both editions "Ninguna" is dropped from the list and "A" is kept, so the written line
  // differs from the one read.
  for (unsigned char edicion : {Version::CapacidadesAdicionales, Version::Preprocesador}) {
    Version::DameInstancia()->PonVersion(edicion);
    Hueco otro("H1");
    LeerBDL lc = lector(conCapacidades, "capacidades.inp");
    otro.LeeBDL(lc);
    const std::string texto = escribe<Hueco>(otro, &Hueco::EscribeBDL);
    EXPECT_NE(texto.find("                   CAPACIDADES-ADICIONALES = (  \"A\" )\n    ..\n"), std::string::npos)
        << int(edicion) << texto;
  }
  // The block is read under one edition and written under another that does write capacities.
  // Their absence therefore shows that they were discarded on reading, not merely left out on
  // writing.
  Version::DameInstancia()->PonVersion(Version::Brimsel);
  Hueco fuera("H1");
  LeerBDL lc = lector(conCapacidades, "capacidades.inp");
  fuera.LeeBDL(lc);
  Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  EXPECT_EQ(escribe<Hueco>(fuera, &Hueco::EscribeBDL).find("CAPACIDADES"), std::string::npos);
}

// Reading an opening brings the glazing and frame it names from the standard catalogue into the
// lists of its own kind, here 2. The standard catalogue has to be in place before the read.
TEST_F(HuecoTest, ReadingAddsTheGlazingFromTheStandardCatalogue) {
  ponCatalogoEstandar(
      "\"VS\" = GLASS-TYPE\n     NAME              = \"VS\"\n     SHADING-COEF      = 0.8\n"
      "     GLASS-CONDUCTANCE = 3.3\n     LIBRARY       =  YES\n    UTIL          =  NO\n    ..\n"
      " \"MS\" = NAME-FRAME\n      FRAME-CONDUCT = 5.7\n                LIBRARY       = YES\n    UTIL          =  NO\n..\n");
  bdHuecos* usuario = bdHuecos::DameLista(2);
  LeerBDL l = lector(
      "\"HU\" = GAP\n     GLASS-TYPE          = \"VS\"\n     NAME-FRAME        = \"MS\"\n     UTIL              =  YES\n    ..\n"
      "\"HN\" = GAP\n     GLASS-TYPE          = \"Ninguno\"\n     NAME-FRAME        = \"\"\n    ..\n");
  usuario->LeeBDL(l);
  ObjetoBase* v = bdAcristalamientos::DameLista(2)->BuscaPorNombre("VS");
  ASSERT_NE(v, nullptr);
  float ug = 0, g = 0, uf = 0;
  v->DamePropiedad("Conductancia", ug);
  v->DamePropiedad("Factor solar", g);
  EXPECT_FLOAT_EQ(ug, 3.3f);
  // The catalogue gives a shading coefficient, not a solar factor: 0.8 × 0.85 = 0.68.
  EXPECT_NEAR(g, 0.68f, 1e-6);
  ObjetoBase* m = bdMarcos::DameLista(2)->BuscaPorNombre("MS");
  ASSERT_NE(m, nullptr);
  m->DamePropiedad("frameConduct", uf);
  EXPECT_FLOAT_EQ(uf, 5.7f);
  // "Ninguno" and an empty name make up no glazing or frame.
  EXPECT_EQ(bdAcristalamientos::DameLista(2)->NumeroHijos(), 1);
  EXPECT_EQ(bdMarcos::DameLista(2)->NumeroHijos(), 1);
  // The opening still computes from its own kind once the standard lists are gone.
  auto* h = static_cast<Hueco*>(usuario->BuscaPorNombre("HU"));
  // The block has no PORCENTAGE, so the default of 10 % applies and gives 0.9 × 3.3 + 0.1 × 5.7 =
  // 3.54.
  float u = 0, f = 0;
  EXPECT_TRUE(h->CalculaTransmitancias(u, f));
  EXPECT_NEAR(u, 0.9f * 3.3f + 0.1f * 5.7f, 1e-5);
}

// The faulty opening comes first on purpose: the complete one written after it must not turn the
// state back from "mal". Exactly one error also shows that the unused opening, which names neither
// glazing nor frame, isn't reported.
TEST_F(HuecoTest, CheckLogKeepsAnEarlierFault) {
  bdHuecos* huecos = bdHuecos::DameLista(3);
  LeerBDL l = lector(
      "\"SinMarco\" = GAP\n     GLASS-TYPE          = \"V\"\n     UTIL              =  YES\n    ..\n"
      "\"Completo\" = GAP\n     GLASS-TYPE          = \"V\"\n     NAME-FRAME        = \"M\"\n     UTIL              =  YES\n    ..\n"
      "\"NoUsado\" = GAP\n     UTIL              =  NO\n    ..\n");
  huecos->LeeBDL(l);
  std::ostringstream s;
  // The check runs as part of writing the list, so the log has to be read after this call.
  huecos->EscribeBDL(s);
  FicheroLog* log = FicheroLog::DameInstancia();
  EXPECT_EQ(log->DameEstado(FicheroLog::Hueco), "mal");
  ASSERT_EQ(log->DameErrores().size(), 1u);
  EXPECT_EQ(log->DameErrores()[0], "HUECO: SinMarco: no tiene definido el marco.\n");
  EXPECT_NE(s.str().find("\"NoUsado\" = GAP"), std::string::npos);  // written all the same
}

// Takes one door through table cells, XML, the database and a copy. The cells are cleared between
// calls so that each comparison sees a single row.
TEST_F(HuecoTest, TableCellsXmlRowAndCopy) {
  Hueco* h = preparaPrograma(3.3f, 0.75f, 5.7f, 0.6f, "12.5");
  ListaCadenas celdas;
  h->ImprimeElementoPDF(celdas);
  EXPECT_EQ(celdas, (ListaCadenas{"H", "V", "M", "12.50", "50.00", "SI"}));
  celdas.clear();
  h->DameFilaAcristalamiento(celdas);
  EXPECT_EQ(celdas, (ListaCadenas{"V", "H", "3.30", "0.75", "SI"}));
  celdas.clear();
  h->DameFilaMarco(celdas);
  EXPECT_EQ(celdas, (ListaCadenas{"M", "H", "5.70", "SI"}));

  h->PonPropiedad("esPuerta", true);
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Library");
  h->EscribeXML(raiz);
  pugi::xml_node x = raiz.child("Gap");
  EXPECT_STREQ(x.attribute("name").value(), "H");
  EXPECT_STREQ(x.child("porcentage").text().get(), "12.50");
  EXPECT_STREQ(x.child("door").text().get(), "YES");
  EXPECT_STREQ(x.child("util").text().get(), "YES");
  EXPECT_STREQ(x.last_child().attribute("name").value(), "picture.jpg");

  BaseDatosSQLite bd(":memory:");
  bd.ejecuta("CREATE TABLE Hueco (id INTEGER PRIMARY KEY, gVidrios, acristalamiento, factorSolar, factorSolarVerano, "
             "conductanciaA, gMarcos, marco, conductanciaM, absortividad, porcentaje, permeabilidad, esPuerta, "
             "idPadre, nombre)");
  // The quote and semicolon in the name would end an SQL text early if the name were pasted into
  // the statement. It has to come back from the table, and later from DameNombre, unchanged.
  Hueco ventana("w'); DROP TABLE Hueco;--");
  for (Hueco* e : {h, &ventana}) {
    const std::int64_t id = e->InsertaSQL(bd, 3);
    SentenciaSQLite s = bd.prepara("SELECT esPuerta, porcentaje, idPadre, nombre FROM Hueco WHERE id = ?");
    s.enlaza(1, id);
    ASSERT_TRUE(s.paso());
    // A door is stored as -1 and a window as 0, so a query for 1 would find no doors. Percentages
    // go in as text with five decimals, and the second opening still has the default of 10.
    EXPECT_EQ(s.texto(0), e == h ? "-1" : "0");
    EXPECT_EQ(s.texto(1), e == h ? "12.50000" : "10.00000");
    EXPECT_EQ(s.texto(3), e->DameNombre());
  }

  // A copy takes over the properties but keeps its own name and starts unused, even though the
  // source is marked as used.
  ventana.Copia(h);
  float p = 0;
  ventana.DamePropiedad("Porcentaje", p);
  EXPECT_FLOAT_EQ(p, 12.5f);
  std::string t;
  ventana.DamePropiedad("Marco", t);
  EXPECT_EQ(t, "M");
  bool puerta = false;
  ventana.DamePropiedad("esPuerta", puerta);
  EXPECT_TRUE(puerta);
  EXPECT_FALSE(ventana.EsUtilizado());
  EXPECT_EQ(ventana.DameNombre(), "w'); DROP TABLE Hueco;--");

  // The messages are cleared first so that the count covers this one assignment. A value of 11 is
  // refused: the property still reads 5.6 and one message goes out.
  sumidero.limpia();
  ventana.PonPropiedad("ConductanciaA", "11");
  float ua = 0;
  ventana.DamePropiedad("ConductanciaA", ua);
  EXPECT_FLOAT_EQ(ua, 5.6f);
  EXPECT_EQ(sumidero.mensajes.size(), 1u);
}

// Checks the shipped catalogue as a whole: it loads without warnings, its openings name glazings
// and frames that it contains, and the figures computed from them are plausible.
TEST_F(HuecoTest, ShippedCatalogueOpeningsNameItsGlazingsAndFrames) {
  std::ifstream f(std::string(SUITE_DATA_DIR) + "/librerias/BDCATALOGO.BDC", std::ios::binary);
  ASSERT_TRUE(f.good());
  std::stringstream contenido;
  contenido << f.rdbuf();
  ponCatalogoEstandar(contenido.str());
  LeerBDL l(dir_ + "librerias/BDCATALOGO.BDC");
  bdAcristalamientos* vidrios = bdAcristalamientos::DameLista(0);
  bdMarcos* marcos = bdMarcos::DameLista(0);
  // Glazings and frames are loaded before the openings, from the same reader, so that the openings
  // find them by name. The counts taken next are the reference for showing that reading the
  // openings added none.
  vidrios->LeeBDL(l);
  marcos->LeeBDL(l);
  const int nVidrios = vidrios->NumeroHijos();
  const int nMarcos = marcos->NumeroHijos();
  EXPECT_GE(nVidrios, 8);
  EXPECT_GE(nMarcos, 6);
  bdHuecos* huecos = bdHuecos::DameLista(0);
  huecos->LeeBDL(l);
  EXPECT_GE(huecos->NumeroHijos(), 8);
  EXPECT_TRUE(avisos.empty());
  // Reading the openings made up no glazing or frame: each one they name is in the file.
  EXPECT_EQ(vidrios->NumeroHijos(), nVidrios);
  EXPECT_EQ(marcos->NumeroHijos(), nMarcos);
  for (ObjetoBase* lista : {static_cast<ObjetoBase*>(vidrios), static_cast<ObjetoBase*>(marcos)})
    for (int i = 0; i < lista->NumeroHijos(); ++i) {
      ObjetoBase* e = lista->DameHijo(i);
      EXPECT_TRUE(e->EsDeLibreria()) << e->DameNombre();
      EXPECT_TRUE(e->NombreValido(e->DameNombre())) << e->DameNombre();
    }
  for (int i = 0; i < huecos->NumeroHijos(); ++i) {
    auto* h = static_cast<Hueco*>(huecos->DameHijo(i));
    std::string vidrio, marco;
    h->DamePropiedad("Acristalamiento", vidrio);
    h->DamePropiedad("Marco", marco);
    ObjetoBase* v = vidrios->BuscaPorNombre(vidrio);
    ObjetoBase* m = marcos->BuscaPorNombre(marco);
    // These two stop the test at once, because the glazing is dereferenced below; the message
    // gives the opening and the name it failed to find.
    ASSERT_NE(v, nullptr) << h->DameNombre() << ": " << vidrio;
    ASSERT_NE(m, nullptr) << h->DameNombre() << ": " << marco;
    EXPECT_TRUE(h->EsDeLibreria()) << h->DameNombre();
    float g = 0, u = 0, factor = 0;
    v->DamePropiedad("Factor solar", g);
    // Wide limits that catch a wrong unit or a swapped field without tying the test to particular
    // catalogue values.
    EXPECT_GT(g, 0.3f) << vidrio;
    EXPECT_LT(g, 0.9f) << vidrio;
    ASSERT_TRUE(h->CalculaTransmitancias(u, factor)) << h->DameNombre();
    EXPECT_GT(u, 0.5f) << h->DameNombre();
    EXPECT_LT(u, 6.0f) << h->DameNombre();
  }
}

}  // namespace

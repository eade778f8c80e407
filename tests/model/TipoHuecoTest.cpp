/*
 * Checks that openings, cases, frames and glasses survive the trip to and from BDL text, that
 * named properties accept or refuse text, and that general data validates its date. The reading
 * tests cut one block out of a shared text, load an object from it and then inspect both its
 * values and their states. The PDF test puts a frame and a glass into the lists returned by
 * DameLista, which stay the same between calls, so it has to take them out again at the end.
 */
#include "model/TipoHueco.h"

#include <gtest/gtest.h>

#include <sstream>

#include "../reports/EntornoInforme.h"
#include "core/LeerBDL.h"
#include "model/DatosGenerales.h"
#include "reports/DocumentoPDF.h"

namespace {

// Selects one block from a text that may hold several, by keyword and name. The quotes are added
// here because names are quoted in the text, so callers pass T1 and not "T1" with its quotes.
LeerBDL bloque(const std::string& texto, const std::string& palabra, const std::string& nombre) {
  return LeerBDL::LeerBDLBloque(LeerBDL::DesdeTexto(texto), palabra, "\"" + nombre + "\"");
}

}  // namespace

TEST(TipoHueco, BlocksAreWrittenAsTheLibraryFileHoldsThem) {
  TipoHueco t("T1");
  t.vidrio = "Doble";
  t.marco = "Alu";
  Caso c("C1");
  // The index is zero-based while the written keys count from one: casos[1] comes out as CASE-2.
  c.casos[1] = "Norte";
  MarcoK m("M1");
  m.anchoPerfil = 0.06f;
  m.transmitancia = 5.7f;
  m.infiltracion = 3.0f;
  Vidrio v("V1");
  v.factorSolar = 0.75f;
  v.transmitancia = 3.3f;
  std::ostringstream s;
  t.EscribeBDL(s);
  c.EscribeBDL(s);
  m.EscribeBDL(s);
  v.EscribeBDL(s);
  // The comparison is exact, so column widths, indentation and the differing indents of the
  // closing dots are part of the format. Values not set above, such as PORCENTAGE 3, COSTETH 10
  // and FRAME-ABS 0.7, pin the defaults of new objects.
  EXPECT_EQ(s.str(),
            "\"T1\" = TYPE-GAP\n"
            "     GLASS-TYPE        = \"Doble\"\n"
            "     NAME-FRAME        = \"Alu\"\n"
            "     PORCENTAGE        =              3\n"
            "     COSTETH           =             10\n"
            "    ..\n"
            "\"C1\" = CASE-TYPE\n"
            "     CASE-1        = \"Ninguno\"\n"
            "     CASE-2        = \"Norte\"\n"
            "     CASE-3        = \"Ninguno\"\n"
            "    ..\n"
            "   \"M1\" = FRAMEK\n"
            "       FRAME-WIDTH   =           0.06\n"
            "       FRAME-CONDUCT =            5.7\n"
            "       FRAME-ABS     =            0.7\n"
            "       INF-COEF      =              3\n"
            "       ..\n"
            "   \"V1\" = GLASS-TYPE\n"
            "       TYPE              = SHADING-COEF\n"
            "       SHADING-COEF      =           0.75\n"
            "       GLASS-CONDUCTANCE =            3.3\n"
            "       LIBRARY           = NO\n"
            "        ..\n");
}

TEST(TipoHueco, ReadingTakesTheKeysPresentAndMarksThemRead) {
  // Each block omits some keys on purpose, so one pass shows both what is read and what a missing
  // key leaves behind.
  const std::string texto =
      "\"T1\" = TYPE-GAP\n  GLASS-TYPE = \"Doble\"\n  PORCENTAGE = 25\n  ..\n"
      "\"C1\" = CASE-TYPE\n  CASE-3 = \"Sur\"\n  ..\n"
      "\"M1\" = FRAMEK\n  FRAME-WIDTH = 0.08\n  FRAME-ABS = 0.2\n  INF-COEF = 27\n  ..\n"
      "\"V1\" = GLASS-TYPE\n  SHADING-COEF = 0.6\n  ..\n";
  TipoHueco t("T1");
  LeerBDL lt = bloque(texto, "TYPE-GAP", "T1");
  t.LeeBDL(lt);
  // The block counts as read even though NAME-FRAME and COSTETH are absent; the state of each
  // field tells the two situations apart.
  EXPECT_EQ(t.estadoBloque, estadovalor::kLeido);
  EXPECT_EQ(t.vidrio, "Doble");
  EXPECT_EQ(t.colorVidrio, estadovalor::kLeido);
  EXPECT_EQ(t.marco, "Otro");  // missing: kept with its state
  EXPECT_EQ(t.colorMarco, estadovalor::kPorDefecto);
  EXPECT_FLOAT_EQ(t.porcentaje, 25.0f);
  EXPECT_FLOAT_EQ(t.costeTH, 10.0f);

  Caso c("C1");
  LeerBDL lc = bloque(texto, "CASE-TYPE", "C1");
  c.LeeBDL(lc);
  EXPECT_EQ(c.casos[2], "Sur");
  int n = -1;
  c.DamePropiedad("NumeroDeCasos", n);
  // The count is of filled cases, not the highest position used: only CASE-3 is given, and the
  // answer is 1.
  EXPECT_EQ(n, 1);

  MarcoK m("M1");
  LeerBDL lm = bloque(texto, "FRAMEK", "M1");
  m.LeeBDL(lm);
  EXPECT_FLOAT_EQ(m.anchoPerfil, 0.08f);
  EXPECT_FLOAT_EQ(m.infiltracion, 27.0f);
  EXPECT_FLOAT_EQ(m.transmitancia, 0.0f);

  Vidrio v("V1");
  LeerBDL lv = bloque(texto, "GLASS-TYPE", "V1");
  v.LeeBDL(lv);
  std::string fs, u;
  v.DamePropiedad("FACTORSOLAR", fs);
  v.DamePropiedad("U", u);
  // The text form has two decimals, so 0.6 reads "0.60", and the absent GLASS-CONDUCTANCE reads
  // "0.00".
  EXPECT_EQ(fs, "0.60");
  EXPECT_EQ(u, "0.00");
}

TEST(TipoHueco, PropertiesParseWithTheirLimits) {
  mensajes::SumideroGrabador sumidero;
  TipoHueco t("T1");
  std::string s;
  t.DamePropiedad("Porcentaje", s);
  EXPECT_EQ(s, "3");
  t.PonPropiedad("Porcentaje", "12.5");
  float f = 0;
  t.DamePropiedad("Porcentaje", f);
  EXPECT_FLOAT_EQ(f, 12.5f);
  EXPECT_EQ(t.colorPorcentaje, estadovalor::kTecleado);
  t.PonPropiedad("Porcentaje", "abc");  // not a number: the setter's default 30
  t.DamePropiedad("Porcentaje", f);
  // 30 differs from both the initial 3 and the 12.5 accepted just before, which proves that a
  // refused text neither keeps the old value nor restores the constructor's.
  EXPECT_FLOAT_EQ(f, 30.0f);
  EXPECT_EQ(t.colorPorcentaje, estadovalor::kRechazado);
  // An unknown property name must leave the output argument alone, so it is filled with a marker
  // first.
  s = "sin tocar";
  t.DamePropiedad("Desconocida", s);
  EXPECT_EQ(s, "sin tocar");

  Caso c("C1");
  c.PonPropiedad("CASO1", "A");
  // An empty text does not count as a case, so only CASO1 adds to the total.
  c.PonPropiedad("CASO2", "");
  int n = 0;
  c.DamePropiedad("NumeroDeCasos", n);
  EXPECT_EQ(n, 1);
}

TEST(TipoHueco, ListsAreTheTwoNamedOnesOfEachKind) {
  EXPECT_EQ(bdMarcosK::DameLista(0)->nombre, "ListaMarEstandar");
  EXPECT_EQ(bdMarcosK::DameLista(2)->nombre, "ListaMarUsuario");
  EXPECT_EQ(bdVidrios::DameLista(0)->nombre, "ListaMarEstandar");
  // Repeated calls must give the same list object, otherwise items added through one call would be
  // invisible to the next.
  EXPECT_EQ(bdMarcosK::DameLista(0), bdMarcosK::DameLista(0));
  EXPECT_EQ(bdMarcosK::DameLista(3), nullptr);
  EXPECT_EQ(bdVidrios::DameLista(1), nullptr);
}

class TipoHuecoPDF : public EntornoInforme {};

TEST_F(TipoHuecoPDF, DescriptionNamesTheFrameAndGlassOfTheStandardLists) {
  auto g = std::make_unique<PDFGrabador>();
  // Ownership of the recorder moves into the document on the next line; this plain pointer stays
  // usable only while doc is alive.
  PDFGrabador* grabador = g.get();
  DocumentoPDF doc(std::move(g));
  ASSERT_TRUE(doc.Abre(dir_ + "documentos/huecos.pdf"));
  doc.NuevaPagina();
  auto* m = new MarcoK("Alu");
  m->anchoPerfil = 0.06f;
  m->transmitancia = 5.7f;
  m->infiltracion = 3.0f;
  bdMarcosK::DameLista(0)->AnadeHijo(m);
  auto* v = new Vidrio("Doble");
  v->factorSolar = 0.75f;
  v->transmitancia = 3.3f;
  bdVidrios::DameLista(0)->AnadeHijo(v);
  TipoHueco t("T1");
  t.marco = "Alu";
  t.vidrio = "Doble";
  // Drops whatever opening the document and page recorded, so that only the description's own
  // calls are compared.
  grabador->limpia();
  t.ImprimeDescripcionPDF(doc);
  std::vector<std::string> textos;
  for (const auto& l : grabador->de("show_xy")) textos.push_back(l.texto);
  EXPECT_EQ(textos, (std::vector<std::string>{"Nombre: T1", "Perfil: Alu", "Ancho del perfil: 0.06",
                                              "Coeficiente de transferencia: 5.70",
                                              "Coeficiente de infiltración: 3.00", "Vidrio: Doble",
                                              "Factor solar: 0.75", "Coeficiente de transferencia: 3.30"}));
  ASSERT_EQ(grabador->de("show_xy").size(), 8u);
  // Checks the indent of the detail lines as a ratio of the name's x: a name at 40 would put the
  // frame at 55.
  EXPECT_FLOAT_EQ(grabador->de("show_xy")[1].v[0], grabador->de("show_xy")[0].v[0] * 5.5f / 4.0f);
  // A frame type not in the standard list prints only the name line.
  TipoHueco otro("T2");
  otro.marco = "Madera";
  grabador->limpia();
  otro.ImprimeDescripcionPDF(doc);
  EXPECT_EQ(grabador->de("show_xy").size(), 1u);
  // The lists outlive this test, so both items must be removed before they are deleted; otherwise
  // later lookups would follow dangling pointers.
  bdMarcosK::DameLista(0)->QuitaHijo(m);
  bdVidrios::DameLista(0)->QuitaHijo(v);
  delete m;
  delete v;
  doc.Cierra();
}

TEST(DatosGenerales, NewObjectShowsItsDefaultsAndAValidDate) {
  DatosGenerales d("Datos");
  std::string s;
  d.DamePropiedad("Altura espacios", s);
  EXPECT_EQ(s, "3.00");
  d.DamePropiedad("Building", s);
  EXPECT_EQ(s, "0.00");
  d.DamePropiedad("Dia", s);
  EXPECT_EQ(s, "15");
  d.DamePropiedad("Mes", s);
  EXPECT_EQ(s, "1");
  d.CalculaDiaAnterior();
  int e = -1;
  d.DameColor("Dia", e);
  // The default date, 15 January, passes the check and ends up marked as typed.
  EXPECT_EQ(e, estadovalor::kTecleado);
  e = 7;
  d.DameColor("Nombre", e);
  // "Nombre" reports no colour, so the 7 placed in e beforehand survives.
  EXPECT_EQ(e, 7);
  std::vector<std::string> meses;
  DatosGenerales::LlenaMeses(meses);
  ASSERT_EQ(meses.size(), 12u);
  EXPECT_EQ(meses[8], "Septiembre");
}

TEST(DatosGenerales, DateCheckMarksBothFieldsAndTheObject) {
  // This local type hides the model's Caso inside the test.
  struct Caso {
    const char* dia;
    const char* mes;
    bool valida;
  };
  // The January limit lies between 13 and 14. The others cover 29 February, which is refused, a
  // 30-day month against a 31-day one, and day zero.
  for (const Caso& c : {Caso{"13", "1", false}, Caso{"14", "1", true}, Caso{"29", "2", false},
                        Caso{"31", "4", false}, Caso{"31", "5", true}, Caso{"0", "6", false}}) {
    DatosGenerales d("Datos");
    d.PonPropiedad("Dia", c.dia);
    d.PonPropiedad("Mes", c.mes);
    EXPECT_FALSE(d.conErrores) << c.dia << "/" << c.mes;  // the setters accepted both
    // Whether a day is valid depends on its month, so the pair is judged here and not in the
    // setters; both fields then take the same state.
    d.CalculaDiaAnterior();
    int ed = -1, em = -1;
    d.DameColor("Dia", ed);
    d.DameColor("Mes", em);
    const int esperado = c.valida ? estadovalor::kTecleado : estadovalor::kRechazado;
    EXPECT_EQ(ed, esperado) << c.dia << "/" << c.mes;
    EXPECT_EQ(em, esperado) << c.dia << "/" << c.mes;
    EXPECT_EQ(d.conErrores, !c.valida) << c.dia << "/" << c.mes;
    int dia = -1;
    d.DamePropiedad("Dia", dia);
    EXPECT_EQ(std::to_string(dia), c.dia);  // the values are kept
  }
}

TEST(DatosGenerales, OutOfRangeTextsTakeTheSettersDefaults) {
  mensajes::SumideroGrabador sumidero;
  DatosGenerales d("Datos");
  d.PonPropiedad("Building", "400");
  d.PonPropiedad("Altura espacios", "25");
  float b = -1, h = -1;
  d.DamePropiedad("Building", b);
  d.DamePropiedad("Altura espacios", h);
  // Both texts are valid numbers but out of range. The height becomes 0, not the 3.00 of a new
  // object, and the error flag is set without any date check.
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(h, 0.0f);
  EXPECT_TRUE(d.conErrores);
}

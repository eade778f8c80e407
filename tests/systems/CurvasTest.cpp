// The performance curve and what every correction factor shares: the description block
// and the library flag, the element cells, both XML forms and the reader, the copies,
// the comparison, the report section and the database rows.
#include <gtest/gtest.h>

#include <sstream>

#include "BaseProyecto.h"
#include "EntornoEquipos.h"
#include "core/AvisoCarga.h"
#include "core/LeerBDL.h"
#include "systems/factors/Curvas.h"

using namespace pruebasequipos;

namespace {

// Fixture that adds to Entorno a record of load warnings. Messages about refused numbers are read
// from sumidero, while warnings that come through AvisoCarga go to avisos, so a test can check
// each path separately.
class Curva : public Entorno {
 protected:
  void SetUp() override {
    Entorno::SetUp();
    // The handler keeps this, so it must not outlive the fixture object; TearDown replaces it with
    // an empty one before the base is taken down.
    AvisoCarga::Instala([this](int, const std::string& t) { avisos.push_back(t); });
  }
  void TearDown() override {
    AvisoCarga::Instala({});
    Entorno::TearDown();
  }
  std::vector<std::string> avisos;
};

// Two variables, three terms: c = 1, 2.5, -0.75; exponents 1..6.
void llena(Curvas& c) {
  c.PonPropiedad("numeroVariablesIndependientes", "2");
  c.PonPropiedad("tipoObjeto", "EQ_Caldera");
  c.PonPropiedad("tipoPropiedad", "cap_T");
  c.AnadeNombreVI("Temperatura exterior");
  c.AnadeNombreVI("FCP");
  for (const char* m : {"-10", "0.1"}) c.AnadeMinVI(m);
  for (const char* m : {"40", "1"}) c.AnadeMaxVI(m);
  for (const char* k : {"1", "2,5", "-0.75"}) c.AnadeCoeficiente(k);
  // Six exponents for three terms of two variables: 1 and 2 belong to the first term, 3 and 4 to
  // the second, 5 and 6 to the third.
  for (const char* e : {"1", "2", "3", "4", "5", "6"}) c.AnadeExponente(e);
}

}  // namespace

TEST_F(Curva, NewCurveAndItsNumbers) {
  Curvas c("C");
  EXPECT_EQ(c.DameTipo(), 65);
  EXPECT_EQ(c.numeroVariablesIndependientes, 1);
  EXPECT_EQ(c.tipoObjeto, "Sin Definir");
  EXPECT_EQ(c.tipoPropiedad, "Sin Definir");
  EXPECT_EQ(c.nombreCompleto, "C");
  // Numbers are stored as text with six significant digits: 0.123456789 becomes 0.123457 and
  // 0.00001 becomes 1e-05.
  c.AnadeCoeficiente("0.123456789");
  c.AnadeCoeficiente("1,5");
  c.AnadeCoeficiente("0.00001");
  EXPECT_TRUE(sumidero.mensajes.empty());
  // A refused coefficient still takes its place in the list, as 0, so the ones after it keep their
  // positions. 1e17 is over the maximum and abc is not a number, and each leaves one message.
  c.AnadeCoeficiente("1e17");
  c.AnadeCoeficiente("abc");
  EXPECT_EQ(c.coeficientes, (ListaCadenas{"0.123457", "1.5", "1e-05", "0", "0"}));
  ASSERT_EQ(sumidero.mensajes.size(), 2u);
  EXPECT_NE(sumidero.mensajes[0].texto.find("(máximo)"), std::string::npos);
  EXPECT_EQ(sumidero.mensajes[1].texto, "abc No es un flotante, valor por defecto: 0.000000");
  EXPECT_EQ(c.DameCoeficiente(9), "");

  c.PonPropiedad("tipoObjeto", "EQ_Caldera");
  EXPECT_EQ(c.grupo, "EQ_Caldera");
  // The numeric form accepts a name that is no property and still sets the count of variables,
  // with 2.9 cut to 2.
  c.PonPropiedad("cualquiera", 2.9f);
  EXPECT_EQ(c.numeroVariablesIndependientes, 2);
  // Starting from true tells the two calls apart: an unknown name leaves the variable as it was,
  // and Modificado overwrites it with the curve's flag.
  bool b = true;
  c.DamePropiedad("Otro", b);
  EXPECT_TRUE(b);
  c.DamePropiedad("Modificado", b);
  EXPECT_FALSE(b);
}

TEST_F(Curva, CountThatIsNoNumberOrBelowOneIsRefused) {
  Curvas c("C");
  c.PonPropiedad("numeroVariablesIndependientes", "3");
  sumidero.limpia();
  // Each refusal leaves the previous count of 3, which is also the default quoted in the messages.
  // The value 0.5 further down is cut to 0 and so breaks the minimum of 1, giving the same text as
  // 0 does.
  c.PonPropiedad("numeroVariablesIndependientes", "abc");
  c.PonPropiedad("numeroVariablesIndependientes", "0");
  c.PonPropiedad("x", 0.5f);
  EXPECT_EQ(c.numeroVariablesIndependientes, 3);
  EXPECT_EQ(textos(), (std::vector<std::string>{"abc No es un flotante, valor por defecto: 3.000000",
                                                "0 < 1 (mínimo), valor por defecto: 3",
                                                "0 < 1 (mínimo), valor por defecto: 3"}));
}

TEST_F(Curva, DescriptionBlockLibraryFlagAndElementCells) {
  Curvas c("C");
  c.nombreCompleto = "Curva A";
  LeerBDL bloque = LeerBDL::DesdeTexto("\"Curva A\" = CURVE\n     LIBRARY       =  YES\n    ..\n");
  c.LeeBDL(bloque);
  EXPECT_TRUE(c.EsDeLibreria());
  EXPECT_EQ(c.estadoNombre, 0xff0000);
  std::ostringstream bdl, pd2;
  c.EscribeBDL(bdl);
  // The PD2 form writes no LIBRARY line even for a curve that has the flag, unlike the BDL form.
  c.EscribePD2Libreria(pd2);
  EXPECT_EQ(bdl.str(), "\"Curva A\" = CURVE\n     LIBRARY       =  YES\n    ..\n");
  EXPECT_EQ(pd2.str(), "\"Curva A\" = CURVE\n    ..\n");
  ListaCadenas celdas;
  c.ImprimeElementoPDF(celdas);
  EXPECT_EQ(celdas, (ListaCadenas{"Curva A", "--"}));

  Curvas otra("D");
  LeerBDL sinClave = LeerBDL::DesdeTexto("\"D\" = CURVE\n     LIBRARY       =  NO\n    ..\n");
  otra.LeeBDL(sinClave);
  EXPECT_FALSE(otra.EsDeLibreria());
  std::ostringstream texto;
  otra.EscribeBDL(texto);
  EXPECT_EQ(texto.str(), "\"D\" = CURVE\n     LIBRARY       =  NO\n    ..\n");
  celdas.clear();
  otra.ImprimeElementoPDF(celdas);
  EXPECT_EQ(celdas, (ListaCadenas{"D", "SI"}));
  otra.Copia(&c);  // the curve keeps its own full name, takes the flag
  EXPECT_EQ(otra.nombreCompleto, "D");
  EXPECT_TRUE(otra.EsDeLibreria());
}

// Written by hand from the element layouts, under a decimal comma.
TEST_F(Curva, ProjectAndSimulatorElements) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  Curvas c("C1");
  llena(c);
  pugi::xml_document doc;
  pugi::xml_node factores = doc.append_child("FactoresDeCorreccion");
  c.EscribeXML(factores);
  // In the expected text this element comes first although it is written second. It is the one
  // with quoted lists, no Modificado and no exponents for the first term.
  c.EscribeXMLEquipo(factores);
  const std::string comun =
      "<tipoObjeto>EQ_Caldera</tipoObjeto><tipoPropiedad>cap_T</tipoPropiedad>"
      "<numeroVariablesIndependientes>2</numeroVariablesIndependientes>";
  const std::string variables =
      "<nombreVI_1>Temperatura exterior</nombreVI_1><nombreVI_2>FCP</nombreVI_2><minVI_1>-10</minVI_1>"
      "<minVI_2>0.1</minVI_2><maxVI_1>40</maxVI_1><maxVI_2>1</maxVI_2>";
  EXPECT_EQ(xml(factores),
            "<FactoresDeCorreccion><CurvaComportamiento nombre=\"C1\">" + comun + variables +
                "<coeficientes>\"1;2.5;-0.75\"</coeficientes><exponentes>\"3/4;5/6\"</exponentes>"
                "</CurvaComportamiento><CurvaComportamiento nombre=\"C1\">" +
                comun + "<Modificado>False</Modificado>" + variables +
                "<coeficientes>1;2.5;-0.75</coeficientes><exponentes>1;2;3;4;5;6</exponentes>"
                "</CurvaComportamiento></FactoresDeCorreccion>");
}

TEST_F(Curva, SimulatorExponentsLeaveOutTheFirstTerm) {
  struct Caso {
    int variables;
    std::vector<const char*> exponentes;
    const char* texto;
  };
  // A slash separates the exponents of one term and a semicolon the terms. With one variable, 0,
  // 1, 2 loses its first and gives 1;2; with two, 1 and 2 are dropped and 3/4;5/6 remains; with
  // three, the only term is the one left out. An empty list still gives the pair of quotes.
  const Caso casos[] = {
      {1, {"0", "1", "2"}, "\"1;2\""},
      {2, {"1", "2", "3", "4", "5", "6"}, "\"3/4;5/6\""},
      {3, {"1", "2", "3"}, "\"\""},
      {2, {}, "\"\""},
  };
  for (const Caso& c : casos) {
    Curvas curva("C");
    curva.numeroVariablesIndependientes = c.variables;
    for (const char* e : c.exponentes) curva.AnadeExponente(e);
    pugi::xml_document doc;
    pugi::xml_node raiz = doc.append_child("R");
    curva.EscribeXMLEquipo(raiz);
    EXPECT_STREQ(raiz.first_child().child("exponentes").text().get(), c.texto) << c.variables;
  }
  EXPECT_EQ(Curvas::ComaAPunto("1,5,2"), "1.5,2");
  // A count of 0 from a file never reaches the writer's arithmetic.
  Curvas cero("Z");
  // Set on the field itself, because PonPropiedad refuses a count under 1.
  cero.numeroVariablesIndependientes = 0;
  cero.AnadeExponente("1");
  cero.AnadeExponente("2");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("R");
  cero.EscribeXMLEquipo(raiz);
  EXPECT_STREQ(raiz.first_child().child("exponentes").text().get(), "\"\"");
}

TEST_F(Curva, ReadBackTheLoadersWayAndCompare) {
  Curvas original("C1");
  llena(original);
  original.Modificado = true;
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("FactoresDeCorreccion");
  original.EscribeXML(raiz);
  const pugi::xml_node e = raiz.first_child();

  Curvas leida(e.attribute("nombre").value());
  leida.PonPropiedad("tipoObjeto", e.child("tipoObjeto").text().get());
  leida.PonPropiedad("tipoPropiedad", e.child("tipoPropiedad").text().get());
  // The caller sets the name and the two kinds. LeeXML takes the count and fills in the rest, the
  // Modificado flag included, or the comparison below would fail.
  leida.LeeXML(e.child("numeroVariablesIndependientes").text().as_int(), e);
  EXPECT_TRUE(Curvas::SonIguales(leida, original));
  EXPECT_EQ(leida.DameTextoCurva(), original.DameTextoCurva());
  // The pieces run together with no separator: after the leading 20 come the two names, the minima
  // -10 and 0.1, the maxima 40 and 1, the three coefficients and the six exponents.
  EXPECT_EQ(leida.DameTextoCurva(), "20Temperatura exteriorFCP-100.140112.5-0.75123456");
  leida.Modificado = false;
  EXPECT_FALSE(Curvas::SonIguales(leida, original));
  // Name and kinds are no part of the comparison.
  Curvas otra("Otra");
  Curvas::Copia(otra, original);
  otra.Modificado = true;
  otra.PonPropiedad("tipoPropiedad", "ren_T");
  EXPECT_TRUE(Curvas::SonIguales(otra, original));

  // Lists that only run together alike are different curves.
  Curvas a("A"), b("B");
  // The lists 1, 23 and 12, 3 both join into 123, so the text of a curve cannot stand in for
  // SonIguales.
  a.AnadeCoeficiente("1");
  a.AnadeCoeficiente("23");
  b.AnadeCoeficiente("12");
  b.AnadeCoeficiente("3");
  EXPECT_EQ(a.DameTextoCurva(), b.DameTextoCurva());
  EXPECT_FALSE(Curvas::SonIguales(a, b));

  // The reader appends, skips empty pieces.
  pugi::xml_document otro;
  ASSERT_TRUE(otro.load_string("<CurvaComportamiento><coeficientes>1;;2</coeficientes>"
                               "<Modificado>true</Modificado></CurvaComportamiento>"));
  Curvas r("R");
  // The 9 stays ahead of what is read, so a curve has to start with empty lists if it is to hold
  // only the element's values.
  r.AnadeCoeficiente("9");
  r.LeeXML(1, otro.first_child());
  EXPECT_EQ(r.coeficientes, (ListaCadenas{"9", "1", "2"}));
  EXPECT_TRUE(r.Modificado);
}

TEST_F(Curva, CopiesIntoTheProjectAndTheReference) {
  bdTablas* libreria = bdTablas::DameInstancia(0);
  libreria->CreaHijoConNombre("C1", Curvas::kTipo, false);
  auto* fuente = static_cast<Curvas*>(libreria->BuscaPorNombre("C1"));
  llena(*fuente);
  fuente->Modificado = true;

  // LeeTablaEquipo leaves its copy in instance 3 and returns the name it got there, which is the
  // one to search for, since it can differ from the source's.
  const std::string n = fuente->LeeTablaEquipo(fuente, false);
  EXPECT_EQ(n, "C1");
  auto* copia = static_cast<Curvas*>(bdTablas::DameInstancia(3)->BuscaPorNombre(n));
  ASSERT_NE(copia, nullptr);
  copia->Modificado = true;
  EXPECT_TRUE(Curvas::SonIguales(*copia, *fuente));
  copia->Modificado = false;
  const std::string otra = fuente->LeeTablaEquipo(fuente, false);
  EXPECT_NE(otra, "C1");  // the taken name gives way to a default name
  // LeeTabla copies into instance 4, where C1 is still free, so the name is kept although instance
  // 3 already has it.
  const std::string referencia = fuente->LeeTabla(fuente, false);
  EXPECT_EQ(referencia, "C1");
  EXPECT_NE(bdTablas::DameInstancia(4)->BuscaPorNombre("C1"), nullptr);

  // A source whose variable lists are short copies what it has.
  Curvas corta("K");
  corta.PonPropiedad("numeroVariablesIndependientes", "3");
  corta.AnadeNombreVI("T");
  Curvas destino("D");
  // The 7 must disappear: the copy replaces the destination's lists instead of appending to them,
  // while the destination keeps its own name.
  destino.AnadeCoeficiente("7");
  EXPECT_EQ(Curvas::Copia(destino, corta), "D");
  EXPECT_EQ(destino.nombresVI, (ListaCadenas{"T"}));
  EXPECT_TRUE(destino.coeficientes.empty());
  EXPECT_EQ(destino.numeroVariablesIndependientes, 3);
}

TEST_F(Curva, ReportSectionOnlyWhenChanged) {
  Curvas c("C1");
  llena(c);
  InformeGrabador nada;
  c.ImprimePropiedadesPDF(nada);
  EXPECT_TRUE(nada.lineas.empty());
  c.Modificado = true;
  InformeGrabador informe;
  c.ImprimePropiedadesPDF(informe);
  // Four equal columns, one for the term's label, one for the coefficient and one for each of the
  // two variables, so each is a quarter wide. The exponents are taken in pairs, and term 2 shows 3
  // and 4.
  const std::string w = "0.250000000;0.250000000;0.250000000;0.250000000";
  EXPECT_EQ(informe.lineas,
            (std::vector<std::string>{
                "titulo 1|Definición del factor de corrección: Curvas", "titulo 2|Propiedades de la curva",
                "fila|Nombre;C1|0.4;0.6|Black;Normal", "fila|Tipo Equipo;EQ_Caldera|0.4;0.6|Black;Normal",
                "fila|Tipo curva;cap_T|0.4;0.6|Black;Normal", "titulo 2|Propiedades variables", "fila|Vi1|1|Black",
                "fila|Nombre;Temperatura exterior|0.4;0.6|Black;Normal", "fila|Máximo;40|0.4;0.6|Black;Normal",
                "fila|Mínimo;-10|0.4;0.6|Black;Normal", "fila|Vi2|1|Black", "fila|Nombre;FCP|0.4;0.6|Black;Normal",
                "fila|Máximo;1|0.4;0.6|Black;Normal", "fila|Mínimo;0.1|0.4;0.6|Black;Normal",
                "titulo 2|Valor variables", "fila|;Coeficientes;Exp. Vi1;Exp. Vi2|" + w + "|Black;Black;Black;Black",
                "fila|Término 1;1;1;2|" + w + "|Black;Normal;Normal;Normal",
                "fila|Término 2;2.5;3;4|" + w + "|Black;Normal;Normal;Normal",
                "fila|Término 3;-0.75;5;6|" + w + "|Black;Normal;Normal;Normal", "baja"}));
}

TEST_F(Curva, DatabaseRowsByPosition) {
  BaseDatosSQLite bd;
  abreBaseProyecto(bd, "curvas.sdb");
  Curvas c("O'Curva");
  llena(c);
  c.Modificado = true;
  const std::int64_t id = c.InsertaSQL(bd, 0);
  EXPECT_EQ(filas(bd, "Curvas"), (std::vector<std::string>{"O'Curva|2|-1|0"}));
  const std::string p = std::to_string(id);
  // The fields after the name are matched by position alone: the second row takes the second
  // maximum, minimum, coefficient and exponent, which are 1, 0.1, 2.5 and 2. The third
  // coefficient, -0.75, appears in no row here, as there are only two variables.
  EXPECT_EQ(filas(bd, "CurvasVI"), (std::vector<std::string>{p + "|Temperatura exterior|40|-10|1|1", p + "|FCP|1|0.1|2.5|2"}));
  EXPECT_EQ(filas(bd, "CurvasMax"), (std::vector<std::string>{p + "|40|-10|1|1", p + "|1|0.1|2.5|2"}));
  EXPECT_EQ(filas(bd, "CurvasMin"), (std::vector<std::string>{p + "|-10|1|1", p + "|0.1|2.5|2"}));
  EXPECT_EQ(filas(bd, "Curvascoeficientes").size(), 3u);
  EXPECT_EQ(filas(bd, "CurvasExponentes").size(), 6u);
  EXPECT_EQ(filas(bd, "CurvasExponentes").back(), p + "|6");
  EXPECT_TRUE(avisos.empty());

  // Three names, one coefficient: the missing entries go as empty texts, reported once.
  Curvas corta("K");
  for (const char* n : {"a", "b", "c"}) corta.AnadeNombreVI(n);
  corta.AnadeCoeficiente("1");
  const std::int64_t k = corta.InsertaSQL(bd, 0);
  std::vector<std::string> vi = filas(bd, "CurvasVI");
  EXPECT_EQ(vi.back(), std::to_string(k) + "|c||||");
  // The list was empty until this insertion, so the single warning covers all its missing entries
  // and not one per field.
  EXPECT_EQ(avisos.size(), 1u);
}

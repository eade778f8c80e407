// The tables over two and three variables: their ranges, the order of the dependent
// values in the report grids, both XML forms, the database rows and the copies.
#include <gtest/gtest.h>

#include "BaseProyecto.h"
#include "EntornoEquipos.h"
#include "systems/factors/TablasTip2.h"
#include "systems/factors/TablasTip3.h"

using namespace pruebasequipos;

namespace {
class Tablas23 : public Entorno {};

// The report lines from the "Valor variables" heading on.
std::vector<std::string> valores(const InformeGrabador& informe) {
  // The result starts one past the heading, so index 0 is the first line under it. The heading
  // must be present in the report, because the iterator is advanced without a test.
  auto it = std::find(informe.lineas.begin(), informe.lineas.end(), "titulo 2|Valor variables");
  return {it + 1, informe.lineas.end()};
}
}  // namespace

TEST_F(Tablas23, RangesOfTheVariablesAndTheFactor) {
  TablasTip2 t2("T2");
  TablasTip3 t3("T3");
  // The second argument numbers the variables from 1 while valoresVI counts from 0, so variable 1
  // lands in valoresVI[0].
  t2.AnadeValorVI("-1000", 1);
  t2.AnadeValorVI("1500", 2);
  t2.AnadeValorVD("-2");
  // The range of the dependent value depends on the table: with three variables it reaches down to
  // -1000, while the table over two variables turns -2 into 0.
  t3.AnadeValorVD("-1000");
  t3.AnadeValorVI("07.50", 3);
  t3.AnadeValorVD("2000");
  EXPECT_EQ(t2.valoresVI[0], (ListaCadenas{"-1000"}));
  EXPECT_EQ(t2.valoresVI[1], (ListaCadenas{"0"}));
  EXPECT_EQ(t2.valoresVD, (ListaCadenas{"0"}));
  EXPECT_EQ(t3.valoresVD, (ListaCadenas{"-1000", "0"}));
  EXPECT_EQ(t3.valoresVI[2], (ListaCadenas{"7.5"}));
  // The messages come in call order across both tables. The two -1000 values lie on the lower
  // limit and are accepted without one, as is 07.50, which is only rewritten as 7.5.
  EXPECT_EQ(textos(), (std::vector<std::string>{"1500.000000 > 1000.000000 (máximo), valor por defecto: 0.000000",
                                                "-2.000000 < 0.000000 (mínimo), valor por defecto: 0.000000",
                                                "2000.000000 > 1000.000000 (máximo), valor por defecto: 0.000000"}));
  std::string g = "(sin tocar)";
  t3.PonPropiedad("TipoTabla", "EQ_ED_AireAire_BDC");
  // Keys are case-sensitive. "Grupo" leaves the text as it was, while "grupo" returns the value
  // set as TipoTabla, and only for the table over three variables.
  t3.DamePropiedad("Grupo", g);
  EXPECT_EQ(g, "(sin tocar)");
  t3.DamePropiedad("grupo", g);
  EXPECT_EQ(g, "EQ_ED_AireAire_BDC");
  // The assignment in the argument resets g and passes that same variable on, so an unanswered key
  // is recognised by the marker still being there.
  t2.DamePropiedad("grupo", g = "(sin tocar)");
  EXPECT_EQ(g, "(sin tocar)");
  t3.PonPropiedad("MaxVarInd3", "1e7");
  EXPECT_FLOAT_EQ(t3.maxVI[2], 0);
  t3.PonPropiedad("MinVarInd2", "-3.5");
  std::string a, b;
  t3.DamePropiedad("MinVarInd2", a);
  // Short and long key names lead to the same field for the second variable too. -3.5 is exact in
  // single precision, so its text has no rounding digits.
  t3.DamePropiedad("MinimoVariableIndependiente2", b);
  EXPECT_EQ(a, "-3.5");
  EXPECT_EQ(a, b);
}

TEST_F(Tablas23, TwoVariableGridRowByRow) {
  TablasTip2 t("T2");
  t.Modificado = true;
  for (const char* v : {"10", "20", "30"}) t.AnadeValorVI(v, 1);
  for (const char* v : {"1", "2"}) t.AnadeValorVI(v, 2);
  // The dependent values are stored row by row: the first variable runs fastest, across the
  // columns, and the second picks the row. With three columns, row 2 starts at index 3, which
  // holds 0.4.
  for (const char* v : {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}) t.AnadeValorVD(v);
  InformeGrabador informe;
  t.ImprimePropiedadesPDF(informe);
  const std::string w3 = "0.250;0.250;0.250;0.250";
  // The four columns, one for the labels and one for each of the three values of the first
  // variable, share the width equally: 1 / 4 = 0.250.
  EXPECT_EQ(valores(informe), (std::vector<std::string>{
                                  "fila|;Vi1|0.2500;0.75000|Black;Black",
                                  "fila|Vi2;10;20;30|" + w3 + "|Black;Black;Black;Black",
                                  "fila|1;0.1;0.2;0.3|" + w3 + "|Black;Normal;Normal;Normal",
                                  "fila|2;0.4;0.5;0.6|" + w3 + "|Black;Normal;Normal;Normal", "baja"}));

  // Five dependent values over two rows: two a row, the fifth not shown.
  t.valoresVD.pop_back();
  InformeGrabador corto;
  // The row length comes from the dependent values, 5 / 2 = 2 in whole numbers, and not from the
  // three values of the first variable. A missing value therefore moves the later rows: the second
  // starts at 0.3 instead of 0.4. The column width stays 0.250.
  t.ImprimePropiedadesPDF(corto);
  const std::vector<std::string> v = valores(corto);
  EXPECT_EQ(v[2], "fila|1;0.1;0.2|0.250;0.250;0.250|Black;Normal;Normal");
  EXPECT_EQ(v[3], "fila|2;0.3;0.4|0.250;0.250;0.250|Black;Normal;Normal");
}

TEST_F(Tablas23, ThreeVariableSlicesAndAnIncompleteTable) {
  // The first variable changes slowest, then the third, and the second fastest: 1 * (3 * 2) + 1 *
  // 3 + 0 = 9. The report below follows the same order, as the row for the third variable's 5 in
  // the second slice begins with 9.
  EXPECT_EQ(TablasTip3::Posicion(1, 0, 1, 3, 2), 9u);  // VI1 #2, VI3 #2, VI2 #1 with N2=3, N3=2
  TablasTip3 t("T3");
  t.Modificado = true;
  for (const char* v : {"1", "2"}) t.AnadeValorVI(v, 1);
  for (const char* v : {"10", "20", "30"}) t.AnadeValorVI(v, 2);
  for (const char* v : {"-5", "5"}) t.AnadeValorVI(v, 3);
  // Each stored number equals its own position, so the cells of the report show directly which
  // index was read. The full table would need 2 * 3 * 2 = 12 values.
  for (int k = 0; k < 11; ++k) t.AnadeValorVD(std::to_string(k));  // one value short
  InformeGrabador informe;
  t.ImprimePropiedadesPDF(informe);
  const std::string w = "0.250;0.250;0.250;0.250", e = "|Black;Normal;Normal;Normal";
  // There is one grid per value of the first variable, each closed by its own "baja", and a last
  // one closes the report. The missing twelfth value leaves an empty cell at the end of "5;9;10;"
  // and moves nothing, unlike the shortened table over two variables.
  EXPECT_EQ(valores(informe),
            (std::vector<std::string>{
                "fila|Vi1;1|0.2500;0.75000|Black;Normal", "fila|;Vi3|0.2500;0.75000|Black;Black",
                "fila|Vi2;10;20;30|" + w + "|Black;Black;Black;Black", "fila|-5;0;1;2|" + w + e,
                "fila|5;3;4;5|" + w + e, "baja", "fila|Vi1;2|0.2500;0.75000|Black;Normal",
                "fila|;Vi3|0.2500;0.75000|Black;Black", "fila|Vi2;10;20;30|" + w + "|Black;Black;Black;Black",
                "fila|-5;6;7;8|" + w + e, "fila|5;9;10;|" + w + e, "baja", "baja"}));
}

TEST_F(Tablas23, SimulatorFormUnderADecimalComma) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  TablasTip2 t("T2");
  t.PonPropiedad("MinVarInd1", "0,1");
  t.PonPropiedad("MaxVarInd2", "12,5");
  for (const char* v : {"10", "20,5", "35"}) t.AnadeValorVI(v, 1);
  t.AnadeValorVI("1", 2);
  for (const char* v : {"1", "0,5", "0.25"}) t.AnadeValorVD(v);
  t.Modificado = true;
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("FactoresDeCorreccion");
  t.EscribeXMLEquipo(raiz);
  // The simulator form groups name, minimum and maximum variable by variable and writes numbers
  // with a point although the separator is a comma. Kinds that were never set still give empty
  // elements, and the Modificado flag is left out.
  EXPECT_EQ(xml(raiz.first_child()),
            "<TablaComportamiento nombre=\"T2\"><tipoObjeto></tipoObjeto><tipoPropiedad></tipoPropiedad>"
            "<numeroVariablesIndependientes>2</numeroVariablesIndependientes><nombreVI_1>Sin definir</nombreVI_1>"
            "<minVI_1>0.100000001490116</minVI_1><maxVI_1>0</maxVI_1><nombreVI_2>Sin definir</nombreVI_2>"
            "<minVI_2>0</minVI_2><maxVI_2>12.5</maxVI_2><valoresVI_1>\"10;20.5;35\"</valoresVI_1>"
            "<valoresVI_2>\"1\"</valoresVI_2><valoresVD>\"1;0.5;0.25\"</valoresVD></TablaComportamiento>");
  // The simulator element is still in raiz, and first_child nevertheless finds the new one:
  // elements are put in front of those already there. The lines below rely on this.
  t.EscribeXML(raiz);
  EXPECT_STREQ(raiz.first_child().last_child().name(), "Modificado");
  // Unlike the simulator form, the project form lists all the variable names before the first
  // limit, and here Modificado comes last.
  EXPECT_STREQ(raiz.first_child().child("nombreVI_2").next_sibling().name(), "minVI_1");

  TablasTip2 leida("tabla1");
  leida.LeeXML(raiz.first_child());
  EXPECT_EQ(leida.valoresVI, t.valoresVI);
  EXPECT_EQ(leida.valoresVD, t.valoresVD);
  EXPECT_FLOAT_EQ(leida.maxVI[1], 12.5f);
  EXPECT_TRUE(leida.Modificado);

  TablasTip3 t3("T3");
  t3.EscribeXML(raiz);
  // Again the newest element is the first child, ahead of both elements written for t2's kind of
  // table.
  const pugi::xml_node e3 = raiz.first_child();
  EXPECT_STREQ(e3.child("numeroVariablesIndependientes").text().get(), "3");
  EXPECT_STREQ(e3.last_child().name(), "Modificado");
  EXPECT_STREQ(e3.child("nombreVI_3").next_sibling().name(), "minVI_1");
  TablasTip3 vacia("tabla2");
  vacia.LeeXML(e3);  // empty lists in the file give one 0 each
  EXPECT_EQ(vacia.valoresVD, (ListaCadenas{"0"}));
  EXPECT_EQ(vacia.valoresVI[2], (ListaCadenas{"0"}));
}

TEST_F(Tablas23, DatabaseRowsAndCopies) {
  BaseDatosSQLite bd;
  abreBaseProyecto(bd, "tablas23.sdb");
  TablasTip2 t2("T2");
  t2.PonPropiedad("nomVariable2", "Temp. 'exterior'");
  t2.PonPropiedad("MaxVarInd2", "40");
  t2.InsertaSQL(bd, 0);
  TablasTip3 t3("T'3");
  t3.Modificado = true;
  t3.InsertaSQL(bd, 0);
  // The limits come first, then the variable names, the flags and, at the end, the table's name;
  // in TablasTip1 the name comes first. The maximum of the second variable, 40, is the fourth
  // value.
  EXPECT_EQ(filas(bd, "TablasTip2"),
            (std::vector<std::string>{"0.00000|0.00000|0.00000|40.00000|Sin definir|Temp. 'exterior'|0|0|T2"}));
  EXPECT_EQ(filas(bd, "TablasTip3"),
            (std::vector<std::string>{
                "0.00000|0.00000|0.00000|0.00000|0.00000|0.00000|Sin definir|Sin definir|Sin definir|-1|0|T'3"}));

  bdTablas* libreria = bdTablas::DameInstancia(0);
  libreria->CreaHijoConNombre("F", TablasTip3::kTipo, false);
  auto* fuente = static_cast<TablasTip3*>(libreria->BuscaPorNombre("F"));
  // The variables receive 2, 3 and 4 values, so a complete table needs the 2 * 3 * 4 = 24
  // dependent values added next.
  for (int k = 1; k <= 3; ++k)
    for (int v = 0; v < k + 1; ++v) fuente->AnadeValorVI(std::to_string(v), k);
  for (int v = 0; v < 24; ++v) fuente->AnadeValorVD(std::to_string(v));
  fuente->PonPropiedad("nomVariable3", "FCP");
  fuente->PonPropiedad("MinVarInd3", "0.2");
  fuente->Modificado = true;
  fuente->PonDeLibreria();
  // The table holding the name is of another kind, which shows that names must be unique in the
  // catalogue across table kinds.
  bdTablas::DameInstancia(3)->AnadeHijo(new TablasTip2("F"));  // the name is taken in the project
  const std::string n = fuente->LeeTablaEquipo(fuente, false);
  EXPECT_NE(n, "F");
  auto* copia = static_cast<TablasTip3*>(bdTablas::DameInstancia(3)->BuscaPorNombre(n));
  ASSERT_NE(copia, nullptr);
  EXPECT_EQ(copia->valoresVI, fuente->valoresVI);
  EXPECT_EQ(copia->valoresVD, fuente->valoresVD);
  EXPECT_EQ(copia->nombreVI[2], "FCP");
  EXPECT_FLOAT_EQ(copia->minVI[2], 0.2f);
  EXPECT_FALSE(copia->Modificado);
  // The source carries the library mark, but its copy in the project does not, in contrast to the
  // direct Copia below.
  EXPECT_FALSE(copia->EsDeLibreria());
  EXPECT_EQ(copia->nombreCompleto.rfind("Tabla3", 0), 0u);

  TablasTip2 destino("D");
  destino.AnadeValorVD("1");
  // Copying from a table of another kind transfers the library mark and nothing else checked here:
  // the full name stays "D" and the single value "1" is not replaced by the source's 24.
  destino.Copia(fuente);
  EXPECT_TRUE(destino.EsDeLibreria());
  EXPECT_EQ(destino.nombreCompleto, "D");
  EXPECT_EQ(destino.valoresVD, (ListaCadenas{"1"}));
}

// The one-variable table: its values and keys, both XML forms and the reader, the copies
// without twin names, the report section and the database row.
#include <gtest/gtest.h>

#include "BaseProyecto.h"
#include "EntornoEquipos.h"
#include "systems/factors/TablasTip1.h"

using namespace pruebasequipos;

namespace {
// It adds nothing to Entorno, so the tests below share its set-up and run under their own suite
// name.
class Tabla1 : public Entorno {};

}  // namespace

// A text that cannot be used still takes a place in the list: out of range, not a number or empty,
// it is stored as 0, so the list grows by one per call. Only the empty text does so without a
// message. Accepted values are kept as text with six significant digits, so 0.1234567 becomes
// 0.123457 and 0.00001 becomes 1e-05, and a comma is read as the decimal sign.
TEST_F(Tabla1, ValuesWithinTheirRange) {
  struct Caso {
    const char* texto;
    const char* queda;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"2.50", "2.5", ""},
      {"1000", "1000", ""},
      {"1500", "0", "1500.000000 > 1000.000000 (máximo), valor por defecto: 0.000000"},
      {"-2", "0", "-2.000000 < 0.000000 (mínimo), valor por defecto: 0.000000"},
      {"abc", "0", "abc No es un flotante, valor por defecto: 0.000000"},
      {"", "0", ""},
      {"0.1234567", "0.123457", ""},
      {"7,5", "7.5", ""},
      {"0.00001", "1e-05", ""},
  };
  for (const Caso& c : casos) {
    TablasTip1 t("T");
    // The sink keeps its messages between cases, and the exact comparison below would fail on
    // those of the case before.
    sumidero.limpia();
    t.AnadeValorVD(c.texto);
    ASSERT_EQ(t.valoresVD.size(), 1u);
    EXPECT_EQ(t.valoresVD[0], c.queda) << c.texto;
    // An empty mensaje stands for no message at all, so it is compared with an empty vector and
    // not with a vector that holds one empty text.
    EXPECT_EQ(textos(), *c.mensaje ? std::vector<std::string>{c.mensaje} : std::vector<std::string>{}) << c.texto;
  }
}

TEST_F(Tabla1, KeysAndLimits) {
  TablasTip1 t("T");
  EXPECT_EQ(t.DameTipo(), 67);
  EXPECT_EQ(dame(t, "Nombre"), "T");
  EXPECT_EQ(dame(t, "nomVariable1"), "Sin definir");
  // The marker text is what remains when the table does not answer a key, so "Grupo" is unknown to
  // this kind of table.
  EXPECT_EQ(dame(t, "Grupo"), "(sin tocar)");
  t.PonPropiedad("TipoTabla", "EQ_Caldera");
  EXPECT_EQ(t.tipoObjeto, "EQ_Caldera");
  EXPECT_EQ(dame(t, "TipoTabla"), "EQ_Caldera");
  // The name can be read by key but not set by key: the call is ignored, and renaming goes through
  // the field nombre.
  t.PonPropiedad("Nombre", "Otro");
  EXPECT_EQ(t.nombre, "T");
  // The short and the long key reach the same limit. The value is held in single precision and
  // shown widened to 15 significant digits, which is why 0.1 reads back as 0.100000001490116.
  t.PonPropiedad("MinVarInd1", "0.1");
  EXPECT_EQ(dame(t, "MinimoVariableIndependiente1"), "0.100000001490116");
  // 1e7 is not taken as a limit; the field reads 0, which is also what a new table holds.
  t.PonPropiedad("MaximoVariableIndependiente1", "1e7");
  EXPECT_FLOAT_EQ(t.maxVI[0], 0);
  int estado = 0;
  t.DameColor("Nombre", estado);
  EXPECT_EQ(estado, 0x8000);
}

TEST_F(Tabla1, ReaderCutsTheListsAndAppends) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<TablaComportamiento_Niveles nombre=\"T\"><valoresVI_1>10;20;;30;</valoresVI_1>"
                              "<valoresVD></valoresVD><nombreVI_1>Text</nombreVI_1><minVI_1>-5,5</minVI_1>"
                              "</TablaComportamiento_Niveles>"));
  TablasTip1 t("tabla1");
  t.LeeXML(doc.first_child());
  // Empty pieces between or after semicolons are dropped, so "10;20;;30;" gives three values and
  // not five.
  EXPECT_EQ(t.valoresVI[0], (ListaCadenas{"10", "20", "30"}));
  // An empty list element is not the same as no values: it adds a single 0, as an empty text does
  // through AnadeValorVD.
  EXPECT_EQ(t.valoresVD, (ListaCadenas{"0"}));
  EXPECT_EQ(t.DameNumeroFilas(), 1);  // rows only as far as both lists go
  // Rows count from 0. With three independent values and one dependent value only row 0 exists,
  // and asking for row 1 gives an empty result instead of failing.
  EXPECT_TRUE(t.DameFila(1).empty());
  EXPECT_EQ(t.nombreVI[0], "Text");
  EXPECT_FLOAT_EQ(t.minVI[0], -5.5f);
  // The element has no Modificado child, and the flag stays false.
  EXPECT_FALSE(t.Modificado);
  // Reading does not clear the lists first: the second pass adds its three values to the three
  // already there. Code that reads an element again must start from a new table to avoid doubled
  // values.
  t.LeeXML(doc.first_child());
  EXPECT_EQ(t.valoresVI[0].size(), 6u);
}

// Written by hand from the element layouts, under a decimal comma.
TEST_F(Tabla1, ProjectAndSimulatorElementsRoundTrip) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  TablasTip1 t("T1");
  t.PonPropiedad("TipoTabla", "EQ_Caldera");
  t.PonPropiedad("SubTipo", "ren_FCP_Potencia");
  t.PonPropiedad("nomVariable1", "FCP");
  t.PonPropiedad("MinVarInd1", "0,1");
  t.PonPropiedad("MaxVarInd1", "1");
  // Both decimal signs are accepted in the same list, whatever the regional separator is, and the
  // stored texts all use the point.
  for (const char* v : {"0,25", "0.5", "1"}) t.AnadeValorVI(v);
  for (const char* v : {"0.8", "0.9", "1"}) t.AnadeValorVD(v);
  // The flag is set so that the two forms can be told apart: the simulator element expected below
  // leaves it out, while the project element carries it.
  t.Modificado = true;
  pugi::xml_document doc;
  pugi::xml_node factores = doc.append_child("FactoresDeCorreccion");
  t.EscribeXMLEquipo(factores);
  EXPECT_EQ(xml(factores.first_child()),
            "<TablaComportamiento nombre=\"T1\"><tipoObjeto>EQ_Caldera</tipoObjeto>"
            "<tipoPropiedad>ren_FCP_Potencia</tipoPropiedad><numeroVariablesIndependientes>1"
            "</numeroVariablesIndependientes><nombreVI_1>FCP</nombreVI_1><minVI_1>0.100000001490116</minVI_1>"
            "<maxVI_1>1</maxVI_1><valoresVI_1>\"0.25;0.5;1\"</valoresVI_1><valoresVD>\"0.8;0.9;1\"</valoresVD>"
            "</TablaComportamiento>");
  // Its quoted lists read back as the same values.
  TablasTip1 citada("tabla1");
  // The reader has to strip the double quotes around each list; otherwise the first and last
  // pieces, such as "0.25 with its quote, would not match the values of t.
  citada.LeeXML(factores.first_child());
  EXPECT_EQ(citada.valoresVI, t.valoresVI);
  EXPECT_EQ(citada.valoresVD, t.valoresVD);
  // The simulator element is removed so that first_child below can only be the project element.
  // Node handles taken before this point are no longer valid.
  factores.remove_children();
  t.EscribeXML(factores);
  const pugi::xml_node e = factores.first_child();
  EXPECT_STREQ(e.name(), "TablaComportamiento_Niveles");
  // This pins the position of Modificado in the project form: it is the fourth child, ahead of the
  // variables' own elements.
  EXPECT_STREQ(e.first_child().next_sibling().next_sibling().next_sibling().name(), "Modificado");

  // The loaders' way: create, read the children, then name and kinds.
  TablasTip1 leida("tabla1");
  leida.LeeXML(e);
  // LeeXML brings the lists, the limits and the flag, but name and kinds are left to the caller.
  // The name is assigned to the field because the key "Nombre" ignores writes, and starting from
  // "tabla1" shows that it really changes.
  leida.nombre = e.attribute("nombre").value();
  leida.PonPropiedad("SubTipo", e.child("tipoPropiedad").text().get());
  leida.PonPropiedad("TipoTabla", e.child("tipoObjeto").text().get());
  EXPECT_EQ(leida.valoresVI, t.valoresVI);
  EXPECT_EQ(leida.valoresVD, t.valoresVD);
  for (const char* clave : {"Nombre", "TipoTabla", "SubTipo", "nomVariable1", "MinVarInd1", "MaxVarInd1"})
    EXPECT_EQ(dame(leida, clave), dame(t, clave)) << clave;
  EXPECT_TRUE(leida.Modificado);
}

TEST_F(Tabla1, CopiesNeverLeaveTwinNames) {
  bdTablas* libreria = bdTablas::DameInstancia(0);
  libreria->CreaHijoConNombre("T", TablasTip1::kTipo, false);
  // The cast is sound because the child was created just above under this name with TablasTip1's
  // own kind.
  auto* fuente = static_cast<TablasTip1*>(libreria->BuscaPorNombre("T"));
  fuente->AnadeValorVI("5");
  fuente->AnadeValorVD("0.5");
  fuente->PonPropiedad("SubTipo", "cap_T");
  fuente->Modificado = true;

  // The table is copied into catalogue 3 and the call returns the name the copy received. The name
  // "T" is still free there, so it is kept.
  const std::string n = fuente->LeeTablaEquipo(fuente, false);
  EXPECT_EQ(n, "T");
  auto* copia = static_cast<TablasTip1*>(bdTablas::DameInstancia(3)->BuscaPorNombre("T"));
  ASSERT_NE(copia, nullptr);
  EXPECT_EQ(copia->valoresVI[0], fuente->valoresVI[0]);
  EXPECT_EQ(copia->tipoPropiedad, "cap_T");
  // The source has the flag set, so a false here shows that the copy starts as unmodified.
  EXPECT_FALSE(copia->Modificado);
  // rfind with position 0 is a prefix test: the full name of the copy begins with "Tabla1",
  // whatever follows.
  EXPECT_EQ(copia->nombreCompleto.rfind("Tabla1", 0), 0u) << copia->nombreCompleto;

  // "T" is now taken in catalogue 3, so the second copy gets another name. Callers must go on with
  // the returned name and not with the source's.
  const std::string otra = fuente->LeeTablaEquipo(fuente, false);
  EXPECT_NE(otra, "T");
  ListaCadenas nombres;
  bdTablas::DameInstancia(3)->LlenaListaHijos(nombres);
  EXPECT_EQ(nombres.size(), 2u);
  EXPECT_NE(nombres[0], nombres[1]);

  TablasTip1 destino("D");
  // A direct Copia takes over the full name and the library mark, so both are set on the source
  // first to make the transfer visible.
  fuente->nombreCompleto = "Tabla de la biblioteca";
  fuente->PonDeLibreria();
  destino.Copia(fuente);
  EXPECT_EQ(destino.nombreCompleto, "Tabla de la biblioteca");
  EXPECT_TRUE(destino.EsDeLibreria());
}

TEST_F(Tabla1, ReportAndDatabaseRow) {
  TablasTip1 t("O'T");
  InformeGrabador nada;
  // A table as created, without values and with the flag unset, adds no line to the report, not
  // even a title.
  t.ImprimePropiedadesPDF(nada);
  EXPECT_TRUE(nada.lineas.empty());
  t.AnadeValorVI("10");
  t.AnadeValorVD("0.9");
  t.PonPropiedad("MaxVarInd1", "40");
  t.Modificado = true;
  InformeGrabador informe;
  t.ImprimePropiedadesPDF(informe);
  // A "fila" entry holds the cell texts, then the column widths, then the styles, with one width
  // and one style per cell. Limits are printed with two decimals, 40 as 40.00, while the values
  // appear as their stored texts. The maximum comes before the minimum here, the reverse of the
  // database row below.
  EXPECT_EQ(informe.lineas,
            (std::vector<std::string>{"titulo 1|Definicion del factor de corrección: Tabla tipo 1",
                                      "titulo 2|Propiedades de la tabla", "fila|Nombre;O'T|0.4;0.6|Black;Normal",
                                      "fila|Tipo Equipo;|0.4;0.6|Black;Normal", "fila|Tipo Tabla;|0.4;0.6|Black;Normal",
                                      "titulo 2|Propiedades variables",
                                      "fila|;Nombre;Máximo;Mínimo|0.2;0.4;0.2;0.2|Black;Black;Black;Black",
                                      "fila|Vi1;Sin definir;40.00;0.00|0.2;0.4;0.2;0.2|Black;Normal;Normal;Normal",
                                      "titulo 2|Valor variables", "fila|Vi1;Valor|0.5;0.5|Black;Black",
                                      "fila|10;0.9|0.5;0.5|Normal;Normal", "baja"}));

  BaseDatosSQLite bd;
  abreBaseProyecto(bd, "tabla1.sdb");
  TablasTip1("Nueva").InsertaSQL(bd, 0);
  t.InsertaSQL(bd, 0);
  // True is stored as -1 and false as 0, and limits have five decimals. The apostrophe in O'T has
  // to survive the insert statement, and the row comes back with it unchanged.
  EXPECT_EQ(filas(bd, "TablasTip1"), (std::vector<std::string>{"Nueva|0.00000|0.00000|Sin definir|0|0",
                                                               "O'T|0.00000|40.00000|Sin definir|-1|0"}));
}

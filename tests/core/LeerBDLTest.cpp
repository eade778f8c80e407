#include "core/LeerBDL.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "platform/Mensajes.h"

namespace {

const std::string kFixtures = SUITE_TEST_FIXTURES;

LeerBDL texto(const std::string& t) { return LeerBDL::DesdeTexto(t); }

TEST(DescriptionReader, NormalisesLineEndsAndBlanksButKeepsTabsAndBytes) {
  LeerBDL r(kFixtures + "/normaliza.inp");
  ASSERT_TRUE(r.TieneTexto());
  EXPECT_EQ(r.Texto(), "\"S1\" = SPACE \n HEIGHT\t= 3.5  \n NOMBRE = \"Sal\xf3n\" \n .. \n ");

  LeerBDL literal = LeerBDL::LeerBDLLiteral(kFixtures + "/normaliza.inp");
  EXPECT_EQ(literal.Texto(), "\"S1\" =  SPACE\n   HEIGHT\t=   3.5 \n   NOMBRE = \"Sal\xf3n\"\n   ..\n");

  std::string nombre;
  EXPECT_EQ(r.LeeCadena("NOMBRE", nombre), 0);
  EXPECT_EQ(nombre, "\"Sal\xf3n\"");
}

TEST(DescriptionReader, MissingFileGivesAReaderThatFindsNothing) {
  for (LeerBDL r : {LeerBDL(kFixtures + "/no-existe.inp"), LeerBDL::LeerBDLLiteral(kFixtures + "/no-existe.inp")}) {
    EXPECT_FALSE(r.TieneTexto());
    EXPECT_EQ(r.DameTexto(), nullptr);
    int i = 7;
    double d = 1.5;
    std::string s = "x";
    std::vector<double> lista;
    EXPECT_EQ(r.LeeEntero("A", i), -1);
    EXPECT_EQ(r.LeeReal("A", d), -1);
    EXPECT_EQ(r.LeeCadena("A", s), -1);
    EXPECT_EQ(r.LeeListaReales("A", lista), -1);
    EXPECT_EQ(r.LeeHorarioReales("A", 24, lista), -1);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(s, "x");
    EXPECT_EQ(r.CuentaObjetos("SPACE"), 0);
    EXPECT_EQ(r.CuentaVertices(), 0);
    EXPECT_EQ(r.DameSiguienteObjeto("SPACE "), "");
    EXPECT_EQ(r.Busca("x"), LeerBDL::npos);
  }
}

TEST(DescriptionReader, KeyLookupIsAFirstSubstringMatch) {
  // A comment that comes first shadows the real key.
  LeerBDL comentario = texto("$ HEIGHT de todos = 9 \n HEIGHT = 3 \n");
  double h = 0;
  EXPECT_EQ(comentario.LeeReal("HEIGHT", h), 0);
  EXPECT_EQ(h, 9);

  // A key at the very first character of a text is found.
  LeerBDL primero = texto("PER = \"per\\\" \n");
  std::string per;
  EXPECT_EQ(primero.LeeCadena("PER ", per), 0);
  EXPECT_EQ(per, "\"per\\\"");

  // Case matters, and a trailing blank keeps "PER " from matching "PERIOD".
  LeerBDL caso = texto("PERIOD = 2 \n per = 3 \n");
  int n = -1;
  EXPECT_EQ(caso.LeeEntero("PER ", n), -1);
  EXPECT_EQ(caso.LeeEntero("PER", n), 0);
  EXPECT_EQ(n, 2);
}

TEST(DescriptionReader, ValueKeysAreSearchedAfterTheObjectLine) {
  // The space is named like a key: its own X line must still be read.
  LeerBDL espacio = texto("\"SALA X 1\" = SPACE \n X = 5.5 \n Y = 2 \n .. \n ");
  double x = 0;
  EXPECT_EQ(espacio.LeeReal("X ", x), 0);
  EXPECT_EQ(x, 5.5);

  // TYPE inside the keyword GLASS-TYPE does not hide the TYPE line.
  LeerBDL vidrio = texto("\"V4\" = GLASS-TYPE \n SHADING-COEF = 0.8 \n TYPE = SHADING-COEF \n .. \n ");
  std::string tipo;
  EXPECT_EQ(vidrio.LeeCadena("TYPE", tipo), 0);
  EXPECT_EQ(tipo, "SHADING-COEF");
}

TEST(DescriptionReader, ReadsWordsAndQuotedTexts) {
  std::string v;
  struct Caso {
    std::string texto, esperado;
  } casos[] = {
      {"K = \"dos palabras\" \n", "\"dos palabras\""},
      {"K = YES \n", "YES"},
      {"K = abc\nL = 1", "abc"},  // literal text: the line end ends the word
      {"K =" + std::string(100, ' ') + "abc def", "abc"},
      {"K =" + std::string(101, ' ') + "abc", ""},  // read from the 101st character, a blank
      {"K = \"sin cierre", "\"sin cierre"},
  };
  for (const auto& c : casos) {
    v = "previo";
    EXPECT_EQ(texto(c.texto).LeeCadena("K", v), 0) << c.texto;
    EXPECT_EQ(v, c.esperado) << c.texto;
  }
}

TEST(DescriptionReader, ReadsIntegersAndRealsWhateverTheRegionalSeparator) {
  LeerBDL r = texto("N = -12 \n M = abc \n R = 1234.5678901 \n E = 1.5e3 \n Q = x \n");
  int n = 0, m = 4;
  EXPECT_EQ(r.LeeEntero("N", n), 0);
  EXPECT_EQ(n, -12);
  EXPECT_EQ(r.LeeEntero("M", m), 0);  // present but unreadable: unchanged, still 0
  EXPECT_EQ(m, 4);

  for (char sep : {'.', ','}) {
    ConfiguracionRegional::PonSeparadorDecimal(sep);
    double d = 0, e = 0, q = 7;
    EXPECT_EQ(r.LeeReal("R", d), 0);
    EXPECT_DOUBLE_EQ(d, 1234.5678901) << sep;
    EXPECT_EQ(r.LeeReal("E", e), 0);
    EXPECT_EQ(e, 1500);
    EXPECT_EQ(r.LeeReal("Q", q), 0);
    EXPECT_EQ(q, 7);
  }
  ConfiguracionRegional::PonSeparadorDecimal('.');
}

TEST(DescriptionReader, ListsOfReals) {
  std::vector<double> v;
  EXPECT_EQ(texto("L = ( 3, 10, 12) \n").LeeListaReales("L", v), 3);
  EXPECT_EQ(v, (std::vector<double>{3, 10, 12}));

  v.assign(1, 42);
  EXPECT_EQ(texto("L = ( 5.5 ) \n").LeeListaReales("L", v), 1);
  EXPECT_EQ(v[0], 5.5);

  v.assign(1, 42);  // one blank between the parentheses: one value that reads nothing
  EXPECT_EQ(texto("L = ( ) \n X = 9 \n").LeeListaReales("L", v), 1);
  EXPECT_EQ(v[0], 42);

  v.clear();  // a bound keeps a long list out of a short table
  EXPECT_EQ(texto("L = ( 1, 2, 3, 4, 5 ) \n").LeeListaReales("L", v, 2), 2);
  EXPECT_EQ(v, (std::vector<double>{1, 2}));
}

TEST(DescriptionReader, ListsOfQuotedNamesEndAtTheirParenthesis) {
  std::vector<std::string> v;
  EXPECT_EQ(texto("D = ( \"a\", \"b (2)\", \"c\") \n").LeeListaCadenas("D", v), 3);
  EXPECT_EQ(v, (std::vector<std::string>{"\"a\"", "\"b (2)\"", "\"c\""}));

  v.clear();
  EXPECT_EQ(texto("D = ( \"a\", \"b\" ) \n").LeeListaCadenas("D", v), 2);

  // Three blanks before ")" do not end the list by the quote rule, yet the list's own
  // parenthesis still does: the next object's name is not taken into it.
  v.clear();
  EXPECT_EQ(texto("D = ( \"a\", \"b\"   ) \n .. \n \"Otro\" = WEEK-SCHEDULE \n").LeeListaCadenas("D", v), 2);
  EXPECT_EQ(v.back(), "\"b\"");

  v.clear();
  EXPECT_EQ(texto("D = ( ) \n N = \"lejos\" \n").LeeListaCadenas("D", v), 0);
}

TEST(DescriptionReader, RealSchedulesRepeatAndFillToN) {
  std::vector<double> v;
  EXPECT_EQ(texto("H = ( 1, 2, 3) \n").LeeHorarioReales("H", 24, v), 0);
  ASSERT_EQ(v.size(), 24u);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 2);
  for (int i = 2; i < 24; ++i) EXPECT_EQ(v[i], 3) << i;

  EXPECT_EQ(texto("H = ( 0.5, &D, &d, 4, &D) \n").LeeHorarioReales("H", 6, v), 0);
  EXPECT_EQ(v, (std::vector<double>{0.5, 0.5, 0.5, 4, 4, 4}));

  // More values than asked: only n are read.
  v.clear();
  EXPECT_EQ(texto("H = ( 1, 2, 3, 4) \n").LeeHorarioReales("H", 2, v), 0);
  EXPECT_EQ(v, (std::vector<double>{1, 2}));
}

TEST(DescriptionReader, RealScheduleBeginningWithARepeatIsReportedNotFatal) {
  std::vector<double> v;
  try {
    texto("HOR = ( &D, 2) \n").LeeHorarioReales("HOR", 24, v);
    FAIL() << "expected an error";
  } catch (const LeerBDL::ErrorHorario& e) {
    EXPECT_STREQ(e.what(), "\nEl schedule HOR esta mal definido\n");
    EXPECT_EQ(e.clave(), "HOR");
  }
}

TEST(DescriptionReader, IntegerSchedules) {
  mensajes::SumideroGrabador sumidero;
  std::vector<int> v;
  EXPECT_EQ(texto("H = ( 1, &D, 3 ) \n").LeeHorarioEnteros("H", v), 3);
  EXPECT_EQ(v, (std::vector<int>{1, 1, 3}));
  EXPECT_TRUE(sumidero.mensajes.empty());

  v.assign(2, 8);
  EXPECT_EQ(texto("H = ( &D, 3 ) \n").LeeHorarioEnteros("H", v), 0);
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_EQ(sumidero.mensajes[0].texto, "El schedule esta mal definido");
  EXPECT_EQ(sumidero.mensajes[0].titulo, "Error");
  EXPECT_EQ(sumidero.mensajes[0].icono, mensajes::Icono::Ninguno);
  EXPECT_EQ(v, (std::vector<int>{8, 8}));
}

TEST(DescriptionReader, Vertices) {
  LeerBDL p = texto("\"V1\" = POLYGON \n V1 =( 0, 0 ) \n V2 =( 10.5, -2 ) \n V3 =( 4, 6 ) \n .. \n ");
  ASSERT_EQ(p.CuentaVertices(), 3);
  std::vector<std::array<double, 2>> v2;
  EXPECT_EQ(p.LeeVertices2D(v2, 3), 1);
  EXPECT_EQ(v2[1][0], 10.5);
  EXPECT_EQ(v2[1][1], -2);
  EXPECT_EQ(v2[2][1], 6);
  EXPECT_EQ(p.LeeVertices2D(v2, 0), 0);
  // Asking for more vertices than the block holds never reads past the text.
  EXPECT_EQ(p.LeeVertices2D(v2, 5), 0);

  LeerBDL q = texto("\"S\" = SHADE \n V1 =( 1, 2, 3 ) \n V2 =( 4, 5,-6 ) \n .. \n ");
  std::vector<std::array<double, 3>> v3;
  EXPECT_EQ(q.LeeVertices3D(v3, 2), 1);
  EXPECT_EQ(v3[0], (std::array<double, 3>{1, 2, 3}));
  EXPECT_EQ(v3[1], (std::array<double, 3>{4, 5, -6}));
}

TEST(DescriptionReader, CountsAndWalksObjects) {
  LeerBDL r(kFixtures + "/proyecto.inp");
  ASSERT_TRUE(r.TieneTexto());
  EXPECT_EQ(r.CuentaObjetos("FLOOR"), 2);
  EXPECT_EQ(r.CuentaObjetos("SPACE"), 3);  // the defaults block is no object
  EXPECT_EQ(r.CuentaObjetos("EXTERIOR-WALL"), 2);

  std::vector<std::string> nombres;
  r.Rebobina();
  for (int i = 0; i < 3; ++i) nombres.push_back(r.DameSiguienteObjeto("SPACE "));
  EXPECT_EQ(nombres, (std::vector<std::string>{"E10", "E1", "E20"}));
  EXPECT_EQ(r.DameSiguienteObjeto("SPACE "), "");
  EXPECT_EQ(r.DamePosicion(), r.Texto().size());

  std::string nombre = "sin tocar";
  EXPECT_FALSE(r.LeeSiguienteObjeto("SPACE ", nombre));
  EXPECT_EQ(nombre, "sin tocar");
  r.Rebobina();
  EXPECT_TRUE(r.LeeSiguienteObjeto("FLOOR ", nombre));
  EXPECT_EQ(nombre, "P01");

  size_t inicio, fin;
  ASSERT_TRUE(r.DameBloqueObjeto("FLOOR", "\"P01\"", inicio, fin));
  EXPECT_EQ(r.Texto().compare(inicio, 5, "\"P01\""), 0);
  EXPECT_EQ(r.Texto().compare(fin, 5, "FLOOR"), 0);
  EXPECT_EQ(r.CuentaObjetosEnRango(inicio, fin, "SPACE"), 2);
  EXPECT_EQ(fin, r.Busca("FLOOR", r.Busca("\"P02\"")));  // the next floor's keyword

  ASSERT_TRUE(r.DameBloqueObjeto("FLOOR", "\"P02\"", inicio, fin));
  EXPECT_EQ(fin, LeerBDL::npos);
  EXPECT_EQ(r.CuentaObjetosEnRango(inicio, fin, "SPACE"), 1);
  EXPECT_FALSE(r.DameBloqueObjeto("FLOOR", "\"P09\"", inicio, fin));
  EXPECT_EQ(inicio, LeerBDL::npos);
}

TEST(DescriptionReader, BlockReaderTakesTheQuotedNameAndAppendsDefaults) {
  LeerBDL r(kFixtures + "/proyecto.inp");
  bool encontrado = false;
  // "E1" occurs first inside "E10" (unquoted) and then as a POLYGON: both are passed over.
  LeerBDL e1 = LeerBDL::LeerBDLBloqueConDefectos(r, "SPACE", "\"E1\"", encontrado);
  ASSERT_TRUE(encontrado);
  EXPECT_EQ(e1.Texto().rfind("\"E1\" = SPACE", 0), 0u);
  double h = 0, area = 0;
  EXPECT_EQ(e1.LeeReal("HEIGHT", h), 0);
  EXPECT_EQ(h, 3.1);  // the object's own value wins over the default
  EXPECT_EQ(e1.LeeReal("AREA", area), 0);
  EXPECT_EQ(area, 12.5);  // filled from SET-DEFAULT FOR SPACE

  LeerBDL e20 = LeerBDL::LeerBDLBloque(r, "SPACE", "\"E20\"");
  EXPECT_EQ(e20.LeeReal("HEIGHT", h), 0);
  EXPECT_EQ(h, 9.9);

  LeerBDL ninguno = LeerBDL::LeerBDLBloqueConDefectos(r, "SPACE", "\"E99\"", encontrado);
  EXPECT_FALSE(encontrado);
  EXPECT_FALSE(ninguno.TieneTexto());

  LeerBDL sinFin = LeerBDL::DesdeTexto("\"A\" = SPACE \n HEIGHT = 1 \n");
  LeerBDL b = LeerBDL::LeerBDLBloqueConDefectos(sinFin, "SPACE", "\"A\"", encontrado);
  EXPECT_FALSE(encontrado);
  EXPECT_FALSE(b.TieneTexto());

  // The block is a copy: it outlives its source.
  LeerBDL copia;
  {
    LeerBDL fuente = LeerBDL::DesdeTexto("\"Z\" = FLOOR \n Z = 4 \n .. \n ");
    copia = LeerBDL::LeerBDLBloque(fuente, "FLOOR", "\"Z\"");
  }
  double z = 0;
  EXPECT_EQ(copia.LeeReal("Z ", z), 0);
  EXPECT_EQ(z, 4);
}

TEST(DescriptionReader, WallBlocksEndAtTheNextWallKind) {
  LeerBDL r(kFixtures + "/proyecto.inp");
  const std::string& t = r.Texto();
  size_t inicio, fin;
  // An exterior wall and its window end at the following roof.
  ASSERT_TRUE(r.DameBloqueElemento("EXTERIOR-WALL", "\"E1_PE001\"", inicio, fin));
  EXPECT_EQ(t.compare(fin, 4, "ROOF"), 0);
  EXPECT_EQ(r.CuentaObjetosEnRango(inicio, fin, "WINDOW"), 1);
  EXPECT_EQ(fin, r.Busca("ROOF", inicio));

  // Every wall ends at the next wall, whatever its kind: the roof at the Trombe wall, the
  // Trombe wall at the exterior wall, that one at the interior wall.
  ASSERT_TRUE(r.DameBloqueElemento("ROOF", "\"E1_TE001\"", inicio, fin));
  EXPECT_EQ(fin, r.Busca("TROMBE-WALL", inicio));
  ASSERT_TRUE(r.DameBloqueElemento("TROMBE-WALL", "\"E1_TR001\"", inicio, fin));
  EXPECT_EQ(fin, r.Busca("EXTERIOR-WALL", inicio));
  ASSERT_TRUE(r.DameBloqueElemento("EXTERIOR-WALL", "\"E1_PE002\"", inicio, fin));
  EXPECT_EQ(fin, r.Busca("INTERIOR-WALL", inicio));

  // A Trombe or ground-contact wall's window is not also counted under the wall before it.
  for (const char* muro : {"TROMBE-WALL", "UNDERGROUND-WALL"}) {
    SCOPED_TRACE(muro);
    const LeerBDL d = LeerBDL::DesdeTexto(std::string("\"A\" = EXTERIOR-WALL\n ..\n\"B\" = ") + muro +
                                          "\n ..\n\"V\" = WINDOW\n ..\n\"C\" = INTERIOR-WALL\n ..\n");
    ASSERT_TRUE(d.DameBloqueElemento("EXTERIOR-WALL", "\"A\"", inicio, fin));
    EXPECT_EQ(d.CuentaObjetosEnRango(inicio, fin, "WINDOW"), 0);
    ASSERT_TRUE(d.DameBloqueElemento(muro, "\"B\"", inicio, fin));
    EXPECT_EQ(d.CuentaObjetosEnRango(inicio, fin, "WINDOW"), 1);
  }
}

// A header line with its fields at columns 16, 48 and 64.
std::string cabecera(const std::string& codigo, const std::string& tipoEntrada, const std::string& tipo) {
  std::string l = "$LIBRARY-ENTRY ";
  l += codigo;
  l.resize(47, ' ');
  l += tipoEntrada;
  if (l.size() < 63) l.resize(63, ' ');
  else l += ' ';
  l += tipo;
  return l;
}

TEST(DescriptionReader, LibraryEntriesAreReadByColumns) {
  std::string t = "$ catalogo\n" + cabecera("VID_4", "GLASS-TYPE-CODE", "SIMPLE  resto") + "\n" +
                  " Vidrio simple 4 mm  (comentario)\n" + "   ..\n" + cabecera("MAT_1", "MATERIAL", "LADRILLO") +
                  "\n" + " tercero\n" + "   ..\n" + cabecera("VID_6", "GLASS-TYPE-CODE", "DOBLE") + "\n" +
                  " Doble\n" + "   ..\n";
  LeerBDL r = LeerBDL::DesdeTexto(t);
  EXPECT_EQ(r.CuentaEntradasLibreria("GLASS-TYPE-CODE"), 2);
  EXPECT_EQ(r.CuentaEntradasLibreria("MATERIAL"), 1);
  EXPECT_EQ(r.CuentaEntradasLibreria("GLASS"), 0);

  std::string codigo, tipo, tercero;
  r.Rebobina();
  ASSERT_TRUE(r.LeeEntradaLibreria("GLASS-TYPE-CODE", codigo, tipo, tercero));
  EXPECT_EQ(codigo, "VID_4");
  EXPECT_EQ(tipo, "SIMPLE");
  EXPECT_EQ(tercero, "Vidrio simple 4 mm");
  ASSERT_TRUE(r.LeeEntradaLibreria("GLASS-TYPE-CODE", codigo, tipo, tercero));
  EXPECT_EQ(codigo, "VID_6");
  EXPECT_EQ(tercero, "Doble");
  EXPECT_FALSE(r.LeeEntradaLibreria("GLASS-TYPE-CODE", codigo, tipo, tercero));
  EXPECT_EQ(codigo, "VID_6");  // unchanged
  EXPECT_EQ(r.DamePosicion(), t.size());

  // Index files put headers on consecutive lines: none may be skipped.
  LeerBDL indice = LeerBDL::DesdeTexto(cabecera("A1", "GLASS-TYPE-CODE", "X") + "\n" +
                                       cabecera("A2", "GLASS-TYPE-CODE", "Y") + "\n" +
                                       cabecera("A3", "GLASS-TYPE-CODE", "Z") + "\n");
  std::vector<std::string> codigos;
  while (indice.LeeEntradaLibreria("GLASS-TYPE-CODE", codigo, tipo, tercero)) codigos.push_back(codigo);
  EXPECT_EQ(codigos, (std::vector<std::string>{"A1", "A2", "A3"}));

  // A header cut short before column 48 has no kind word and is never matched.
  LeerBDL corta = LeerBDL::DesdeTexto("$LIBRARY-ENTRY X\nGLASS-TYPE-CODE\n");
  EXPECT_EQ(corta.CuentaEntradasLibreria("GLASS-TYPE-CODE"), 0);
}


TEST(DescriptionReader, TruncatedTextsNeverReadPastTheirEnd) {
  // Every prefix of a project and of a catalogue goes through every reader; the sanitizer
  // build turns any read past the text into a failure.
  LeerBDL proyecto(kFixtures + "/proyecto.inp");
  const std::string completo = proyecto.Texto() + " \"H\" = DAY-SCHEDULE \n VALUES = ( 1, &D, 2.5, \n" +
                               " D = ( \"a\", \"b\" \n \"W\" = POLYGON \n V1 =( 1, 2, 3 ) \n V2 =( 4,\n" +
                               cabecera("C", "MATERIAL", "T") + "\n x\n";
  mensajes::SumideroGrabador sumidero;
  for (size_t n = 0; n <= completo.size(); ++n) {
    LeerBDL r = LeerBDL::DesdeTexto(completo.substr(0, n));
    int i = 0;
    double d = 0;
    std::string s, a, b, c;
    std::vector<double> vd;
    std::vector<int> vi;
    std::vector<std::string> vs;
    std::vector<std::array<double, 2>> v2;
    std::vector<std::array<double, 3>> v3;
    r.LeeEntero("Z", i);
    r.LeeReal("HEIGHT", d);
    r.LeeCadena("CONSTRUCTION", s);
    r.LeeCadena("..", s);
    r.LeeListaReales("VALUES", vd);
    r.LeeListaCadenas("D ", vs);
    r.LeeHorarioReales("VALUES", 24, vd);
    r.LeeHorarioEnteros("VALUES", vi);
    r.LeeVertices2D(v2, r.CuentaVertices() + 1);
    r.LeeVertices3D(v3, 3);
    r.CuentaObjetos("SPACE");
    while (!r.DameSiguienteObjeto("SPACE ").empty()) {
    }
    size_t x, y;
    r.DameBloqueObjeto("FLOOR", "\"P01\"", x, y);
    r.DameBloqueElemento("EXTERIOR-WALL", "\"E1_PE001\"", x, y);
    r.DameBloqueObjeto("SPACE", "=", x, y);  // a name made of "=" still ends the search
    bool f;
    LeerBDL::LeerBDLBloqueConDefectos(r, "SPACE", "\"E1\"", f);
    r.CuentaEntradasLibreria("MATERIAL");
    r.Rebobina();
    r.LeeEntradaLibreria("MATERIAL", a, b, c);
    r.PonPosicion(n + 10);
    r.LeeEntradaLibreria("MATERIAL", a, b, c);
    r.DameSiguienteObjeto("FLOOR ");
  }
}

}  // namespace

// Lookups by name in a large text go through an index of the quoted names and of the
// keywords' places: the place found is still the one a scan of the text from its start
// finds, as in a small text.
TEST(DescriptionReader, LookupsByNameFindTheFirstPlaceThatPasses) {
  const std::string texto =
      "\"A\" = POLYGON \n V1 = ( 0, 0 ) \n .. \n"
      "\"B\" = SPACE \n NEXT-TO = \"A\" \n .. \n"  // "A" as a value: its next '=' heads a FLOOR
      "\"D\" = FLOOR \n .. \n"
      "\"A\" =  SPACE \n HEIGHT = 2 \n .. \n"  // two blanks: still within the slack
      "\"A\" = SPACE \n HEIGHT = 3 \n .. \n"
      "\"C\"\"A\" = SPACE \n HEIGHT = 4 \n .. \n";
  struct Caso {
    const char* palabra;
    const char* nombre;
    const char* esperado;  // the text at the place found, "" for none
  };
  const Caso casos[] = {{"SPACE", "\"A\"", "\"A\" =  SPACE"},
                        {"POLYGON", "\"A\"", "\"A\" = POLYGON"},
                        {"SPACE", "\"B\"", "\"B\" = SPACE"},
                        {"FLOOR", "\"A\"", "\"A\" \n .. \n\"D\""},
                        {"ROOF", "\"A\"", ""},
                        {"SPACE", "\"C\"\"A\"", "\"C\"\"A\" = SPACE"},
                        {"SPACE", "A\"", "A\" =  SPACE"},
                        {"SPACE", "\"Z\"", ""}};
  // The same text, and the same text followed by a long comment.
  for (const std::string& t : {texto, texto + "$ " + std::string(70000, 'x') + " \n"}) {
    const LeerBDL r = LeerBDL::DesdeTexto(t);
    for (const Caso& c : casos) {
      size_t inicio = 0, fin = 0;
      const bool hay = r.DameBloqueObjeto(c.palabra, c.nombre, inicio, fin);
      SCOPED_TRACE(std::string(c.palabra) + " " + c.nombre + " in " + std::to_string(t.size()) + " bytes");
      if (!*c.esperado) {
        EXPECT_FALSE(hay);
        continue;
      }
      ASSERT_TRUE(hay);
      EXPECT_EQ(r.Texto().compare(inicio, std::strlen(c.esperado), c.esperado), 0) << r.Texto().substr(inicio, 20);
    }
    EXPECT_EQ(r.CuentaObjetos("SPACE"), 3);  // two blanks after '=' head no object line
    size_t inicio = 0, fin = 0;
    ASSERT_TRUE(r.DameBloqueElemento("SPACE", "\"B\"", inicio, fin));
    EXPECT_EQ(r.Texto().compare(fin, 5, "SPACE"), 0);
    EXPECT_EQ(fin, r.Texto().find("SPACE", r.Texto().find("\"A\" = SPACE \n HEIGHT = 3")));
  }

  // A copy keeps answering after its source is gone, the index built or not.
  LeerBDL copia;
  {
    const LeerBDL fuente = LeerBDL::DesdeTexto(texto + "$ " + std::string(70000, 'x') + " \n");
    bool encontrado = false;
    LeerBDL::LeerBDLBloqueConDefectos(fuente, "SPACE", "\"A\"", encontrado);
    ASSERT_TRUE(encontrado);
    copia = fuente;
  }
  bool encontrado = false;
  const LeerBDL a = LeerBDL::LeerBDLBloqueConDefectos(copia, "SPACE", "\"A\"", encontrado);
  ASSERT_TRUE(encontrado);
  double h = 0;
  EXPECT_EQ(a.LeeReal("HEIGHT", h), 0);
  EXPECT_EQ(h, 2);
}

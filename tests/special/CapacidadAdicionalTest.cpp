/*
 * Reads capacity blocks into the user catalogue and checks what comes out: the text written back,
 * the properties and lists, and the database rows. The blocks are fixed texts, so reader and
 * writer are both held to one layout and not merely to each other. Most tests go through Lee, then
 * Capacidad to find an element and Lista to fetch one of its lists; others build a capacity
 * directly with PonPropiedad. A catalogue is written in the quoted library form, whereas a lone
 * capacity is written plain unless prueba::libreria is used.
 */
#include "special/CapacidadAdicional.h"

#include <fstream>
#include <sstream>

#include "PruebaEspecial.h"
#include "core/BaseDatosSQLite.h"
#include "special/bdCapacidadAdicional.h"

namespace {

using prueba::escrito;
using prueba::lectorDe;

// The banner is part of what the catalogue writes, trailing spaces included, so a text must start
// with it to survive the round trip byte for byte.
const std::string kBanner =
    "$++++++++++++++++++++++++++++++\n$    CAPACIDADES ADICIONALES     \n$++++++++++++++++++++++++++++++\n";

// One block of every type in the library form, written by hand from the block's layout.
const std::string kHorario = "\"H1\" = CAPACIDAD-ADICIONAL\n    TYPE = SCHEDULE\n    VARIABLE = \"TINT\"\n..\n";
// A constant is written with six decimals, so the sample must have them as well.
const std::string kConstante = "\"C1\" = CAPACIDAD-ADICIONAL\n    TYPE = CONSTANT\n    VARIABLE = \"HCEXT\"\n"
                               "    VALUE = 12.500000\n..\n";
// A capacity without a file still writes its VALUE line, with empty quotes.
const std::string kFicheroVacio = "\"F0\" = CAPACIDAD-ADICIONAL\n    TYPE = FILECA\n    VARIABLE = \"ABS\"\n"
                                  "    VALUE = \"\"\n..\n";
const std::string kFichero = "\"F1\" = CAPACIDAD-ADICIONAL\n    TYPE = FILECA\n    VARIABLE = \"ABS\"\n"
                             "    VALUE = \"datos.txt\"\n..\n";
// Table numbers return exactly as typed, -5 and 2.5 for instance, without the six decimals of a
// constant.
const std::string kTabla = "\"T1\" = CAPACIDAD-ADICIONAL\n    TYPE = TABLE\n    VARIABLE = \"HREXT\"\n"
                           "    VARIABLE-INDEPENDIENTE = \"TEXT\"\n      X = (-5, 2.5, 10)\n      Y = (0.1, 0.25, 3)\n..\n";
// Formula numbers continue after the independent variables: two of them take X1 and X2, so the
// first formula is X3. ELEMENT and TIMESTEP hold one entry for each variable.
const std::string kFuncion2 = "\"FN2\" = CAPACIDAD-ADICIONAL\n    TYPE = FUNCTION\n    VARIABLE = \"HCEXT\"\n"
                              "    VARIABLES-INDEPENDIENTES = (\"TEXT\", \"TINT\")\n"
                              "    ELEMENT = (\"EXTERIOR\", \"P01_E01\")\n    TIMESTEP = (0, 0)\n"
                              "    X3 = \"X1-X2\"\n    X4 = \"X3*2\"\n    CALCULATE = \"X4\"\n..\n";
// One element: its formula is X2.
const std::string kFuncion1 = "\"FN1\" = CAPACIDAD-ADICIONAL\n    TYPE = FUNCTION\n    VARIABLE = \"ABS\"\n"
                              "    VARIABLES-INDEPENDIENTES = (\"MES\")\n    ELEMENT = (\"EXTERIOR\")\n"
                              "    TIMESTEP = (0)\n    X2 = \"X1 + 1\"\n    CALCULATE = \"X2\"\n..\n";
// Seven formulas, X3 to X9, one repeated and one empty; two targets joined in one value.
const std::string kFuncion7 =
    "\"FN7\" = CAPACIDAD-ADICIONAL\n    TYPE = FUNCTION\n    VARIABLE = \"TEMP\"\n"
    "    VARIABLES-INDEPENDIENTES = (\"TEXT\", \"HORA\")\n    ELEMENT = (\"EXTERIOR\", \"EXTERIOR\")\n"
    "    TIMESTEP = (0, 0)\n    X3 = \"X1 + X2\"\n    X4 = \"X1 + X2\"\n    X5 = \"\"\n    X6 = \"X3 * X4\"\n"
    "    X7 = \"X6 / 2\"\n    X8 = \"X7 - 1\"\n    X9 = \"if(X2<9, X8, X1)\"\n    CALCULATE = \"X9, X3\"\n..\n";

class Capacidades : public prueba::EntornoEspecial {
 protected:
  // Adds to whatever list 2 already holds, as it does not empty it first; each test here calls it
  // once. The result is the shared catalogue itself and not a copy.
  bdCapacidadAdicional& Lee(const std::string& texto) {
    bdCapacidadAdicional& l = *bdCapacidadAdicional::DameLista(2);
    LeerBDL lector = lectorDe(texto);
    l.LeeBDL(lector);
    return l;
  }
  // The name must belong to a capacity already in l, because the reference is taken straight from
  // the lookup result.
  CapacidadAdicional& Capacidad(bdCapacidadAdicional& l, const std::string& nombre) {
    auto* c = dynamic_cast<CapacidadAdicional*>(l.BuscaPorNombre(nombre));
    EXPECT_NE(c, nullptr) << nombre;
    return *c;
  }
  // The member DameLista used here fills a list by property name, unlike the static one that
  // returns a catalogue.
  ListaCadenas Lista(ObjetoBase& o, const char* nombre) {
    ListaCadenas l;
    o.DameLista(nombre, l);
    return l;
  }
};

TEST_F(Capacidades, EveryTypeWrittenReadAndWrittenAgainGivesTheSameBytes) {
  const std::string texto =
      kBanner + kHorario + kConstante + kFicheroVacio + kFichero + kTabla + kFuncion2 + kFuncion1 + kFuncion7;
  bdCapacidadAdicional& l = Lee(texto);
  ASSERT_EQ(l.NumeroHijos(), 8);
  // The blocks must also come back in the order they were read, as the whole text is compared at
  // once.
  EXPECT_EQ(escrito(l), texto);
  EXPECT_TRUE(avisos.empty());
}

TEST_F(Capacidades, ReadingSetsTypeCodeGroupAndLists) {
  bdCapacidadAdicional& l = Lee(kBanner + kHorario + kConstante + kTabla + kFuncion2 + kFuncion7);
  struct Caso {
    const char* nombre;
    char codigo;
    const char* grupo;
  };
  // TYPE is turned into a numeric code and a group name when it is read: SCHEDULE gives 33 and
  // Horarios, TABLE gives 97 and Tablas.
  for (const Caso& c : {Caso{"H1", 33, "Horarios"}, Caso{"C1", 95, "Constantes"}, Caso{"T1", 97, "Tablas"},
                        Caso{"FN2", 98, "Funciones"}}) {
    CapacidadAdicional& cap = Capacidad(l, c.nombre);
    char codigo = 0;
    cap.DamePropiedad("Tipo capacidad", codigo);
    std::string grupo;
    cap.DamePropiedad("Grupo", grupo);
    EXPECT_EQ(codigo, c.codigo) << c.nombre;
    EXPECT_EQ(grupo, c.grupo) << c.nombre;
    int estado = 0;
    cap.DameColor("Nombre", estado);
    // Values that come from a text are marked kLeido; a number refused for its range is marked
    // kRechazado instead, as a later test shows.
    EXPECT_EQ(estado, estadovalor::kLeido);
  }
  CapacidadAdicional& constante = Capacidad(l, "C1");
  float valor = 0;
  constante.DamePropiedad("Constante", valor);
  EXPECT_FLOAT_EQ(valor, 12.5f);

  CapacidadAdicional& tabla = Capacidad(l, "T1");
  // X and Y are kept as texts in two parallel lists, where equal positions form one point of the
  // table: 2.5 goes with 0.25.
  EXPECT_EQ(Lista(tabla, "ValoresX"), (ListaCadenas{"-5", "2.5", "10"}));
  EXPECT_EQ(Lista(tabla, "ValoresY"), (ListaCadenas{"0.1", "0.25", "3"}));
  EXPECT_EQ(tabla.DameNumeroValores(), 3);

  CapacidadAdicional& f = Capacidad(l, "FN2");
  EXPECT_EQ(Lista(f, "VariablesIndependientes"), (ListaCadenas{"TEXT", "TINT"}));
  EXPECT_EQ(Lista(f, "Element"), (ListaCadenas{"EXTERIOR", "P01_E01"}));
  // Formulas are stored without their labels, and the CALCULATE target goes to a separate list,
  // Incognitas.
  EXPECT_EQ(Lista(f, "Formula"), (ListaCadenas{"X1-X2", "X3*2"}));
  EXPECT_EQ(Lista(f, "Incognitas"), (ListaCadenas{"X4"}));
  EXPECT_EQ(Lista(f, "PasosDeTiempo"), (ListaCadenas{"0", "0"}));

  // The formulas keep their numbers: a repeated and an empty one are kept, and the two
  // targets come back as the one text they were written as.
  CapacidadAdicional& f7 = Capacidad(l, "FN7");
  // Position stands for the number: index 0 is X3 and the empty text at index 2 is X5. Dropping it
  // would turn X6 into X5, and the next formula, X6 / 2, would point to the wrong one.
  EXPECT_EQ(Lista(f7, "Formula"),
            (ListaCadenas{"X1 + X2", "X1 + X2", "", "X3 * X4", "X6 / 2", "X7 - 1", "if(X2<9, X8, X1)"}));
  EXPECT_EQ(Lista(f7, "Incognitas"), (ListaCadenas{"X9, X3"}));
}

TEST_F(Capacidades, EmptyOrZeroListsReadAsEmptyAndUtilNeedsYes) {
  // The lambda is called on the spot with an empty X, a Y holding a single 0 and the UTIL line.
  const std::string tabla = [](const char* x, const char* y, const char* util) {
    return std::string("\"T\" = CAPACIDAD-ADICIONAL\n    TYPE = TABLE\n    VARIABLE = \"ABS\"\n") +
           "    VARIABLE-INDEPENDIENTE = \"TEXT\"\n      X = " + x + "\n      Y = " + y + "\n" + util + "..\n";
  }("()", "(0)", "    UTIL = YES\n");
  bdCapacidadAdicional& l = Lee(tabla + "\"S\" = CAPACIDAD-ADICIONAL\n    TYPE = SCHEDULE\n    UTIL = NO\n..\n");
  CapacidadAdicional& t = Capacidad(l, "T");
  EXPECT_TRUE(Lista(t, "ValoresX").empty());
  // A lone 0 counts as no values, so a table can't hold 0 as its only ordinate after reading.
  EXPECT_TRUE(Lista(t, "ValoresY").empty());
  bool util = false;
  t.DamePropiedad("Util", util);
  EXPECT_TRUE(util);
  // util is still true from T, so a false result proves that the property was really delivered.
  Capacidad(l, "S").DamePropiedad("Util", util);
  EXPECT_FALSE(util);
  // LimpiaUtilizados clears this catalogue's flags only.
  bdCapacidadAdicional& otra = *bdCapacidadAdicional::DameLista(3);
  LeerBDL lector = lectorDe(tabla, "otra.inp");
  otra.LeeBDL(lector);
  l.LimpiaUtilizados();
  t.DamePropiedad("Util", util);
  EXPECT_FALSE(util);
  // util is false at this point, so the true expected below has to come from the other catalogue,
  // which kept its flag.
  otra.DameHijo(0)->DamePropiedad("Util", util);
  EXPECT_TRUE(util);
}

TEST_F(Capacidades, PlainFormUnquotesNameVariableAndFile) {
  CapacidadAdicional c("LOBBY");
  c.PonPropiedad("Tipo capacidad", CapacidadAdicional::kFichero);
  c.PonPropiedad("VariableD", "HCINT");
  // In the plain form VARIABLE also loses its indent, and the missing file leaves nothing after
  // the equals sign.
  EXPECT_EQ(escrito(c), "LOBBY = CAPACIDAD-ADICIONAL\n    TYPE = FILECA\nVARIABLE = HCINT\n    VALUE = \n..\n");
  c.PonPropiedad("Fichero", "tabla.dat");
  EXPECT_EQ(prueba::libreria(c),
            "\"LOBBY\" = CAPACIDAD-ADICIONAL\n    TYPE = FILECA\n    VARIABLE = \"HCINT\"\n    VALUE = \"tabla.dat\"\n..\n");
  // No type yet: the header, the variable and the end only.
  CapacidadAdicional nueva("N");
  EXPECT_EQ(prueba::libreria(nueva), "\"N\" = CAPACIDAD-ADICIONAL\n    VARIABLE = \"ABS\"\n..\n");
}

TEST_F(Capacidades, ConstantShownWithTwoDecimalsAndKeptInRange) {
  // The separator is a static setting that reaches beyond this capacity, and it decides how the
  // number is shown as text.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  CapacidadAdicional c("C");
  c.PonPropiedad("Constante", 3.14159f);
  std::string texto;
  c.DamePropiedad("Constante", texto);
  EXPECT_EQ(texto, "3,14");
  EXPECT_TRUE(cajas.mensajes.empty());
  // A value above the maximum is neither clamped nor ignored: the constant becomes 0 and the
  // earlier 3.14159 is lost. valor starts at -1 so that the 0 must come from the property.
  c.PonPropiedad("Constante", 1.0e8f);
  float valor = -1;
  c.DamePropiedad("Constante", valor);
  EXPECT_EQ(valor, 0.0f);
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_NE(cajas.mensajes[0].texto.find("(máximo), valor por defecto: 0"), std::string::npos);
  int estado = 0;
  c.DameColor("Constante", estado);
  EXPECT_EQ(estado, estadovalor::kRechazado);
}

TEST_F(Capacidades, CopyTakesEverythingButNameUsedFlagAndCount) {
  bdCapacidadAdicional& l = Lee(kBanner + kTabla + kFuncion2);
  for (const char* nombre : {"T1", "FN2"}) {
    // The copy is built with the source's name because Copia leaves the name alone; otherwise the
    // two texts would differ in their first line.
    CapacidadAdicional copia(nombre);
    copia.Copia(&Capacidad(l, nombre));
    EXPECT_EQ(prueba::libreria(copia), prueba::libreria(Capacidad(l, nombre)));
  }
  CapacidadAdicional otra("OTRA");
  otra.Copia(&Capacidad(l, "T1"));
  EXPECT_EQ(otra.nombre, "OTRA");
}

TEST_F(Capacidades, DatabaseRowsOfTableAndFunction) {
  BaseDatosSQLite bd(":memory:");
  std::ifstream esquema(std::string(SUITE_DATA_DIR) + "/librerias/Modelo.sql");
  std::stringstream sql;
  sql << esquema.rdbuf();
  // An unreadable schema file would give an empty text, so the test stops here instead of failing
  // later on absent tables.
  ASSERT_FALSE(sql.str().empty());
  bd.ejecuta(sql.str());
  // A function without independent variables nor time steps still has one target.
  bdCapacidadAdicional& l = Lee(kBanner + kTabla + kConstante +
                                "\"FS\" = CAPACIDAD-ADICIONAL\n    TYPE = FUNCTION\n    VARIABLE = \"ABS\"\n"
                                "    CALCULATE = \"1\"\n..\n");
  // The returned identifiers are kept because the child rows refer to their capacity through
  // idPadre.
  const std::int64_t idTabla = Capacidad(l, "T1").InsertaSQL(bd, 77);
  Capacidad(l, "C1").InsertaSQL(bd, 77);
  const std::int64_t idFuncion = Capacidad(l, "FS").InsertaSQL(bd, 77);

  // Runs a query and returns each row as a list of texts, so numbers are compared in their textual
  // form, such as 12.50000.
  auto filas = [&bd](const std::string& consulta) {
    std::vector<ListaCadenas> r;
    auto s = bd.prepara(consulta);
    while (s.paso()) {
      ListaCadenas fila;
      for (int i = 0; i < s.columnas(); ++i) fila.push_back(s.texto(i));
      r.push_back(fila);
    }
    return r;
  };
  // nValores is 3 for the three points of T1, 0 for the constant and -1 for the function. C1 and
  // FS name no independent variable, yet their rows hold TEXT.
  EXPECT_EQ(filas("SELECT variableD, nValores, variableI, vConstante, nombre, tipoCapacidad FROM CapacidadAdicional "
                  "ORDER BY id"),
            (std::vector<ListaCadenas>{{"HREXT", "3", "TEXT", "0.00000", "T1", "Tablas"},
                                       {"HCEXT", "0", "TEXT", "12.50000", "C1", "Constantes"},
                                       {"ABS", "-1", "TEXT", "0.00000", "FS", "Funciones"}}));
  // One row for each pair of X and Y, in table order, all carrying the identifier of T1.
  EXPECT_EQ(filas("SELECT idPadre, ValoresX, ValoresY FROM CapacidadAdicionalTabla ORDER BY id"),
            (std::vector<ListaCadenas>{{std::to_string(idTabla), "-5", "0.1"},
                                       {std::to_string(idTabla), "2.5", "0.25"},
                                       {std::to_string(idTabla), "10", "3"}}));
  // The single target makes one row, and the lists that have no entry for it leave their columns
  // empty.
  EXPECT_EQ(filas("SELECT idPadre, Incognitas, VariablesIndependientes, PasosDeTiempo FROM CapacidadAdicionalFuncion"),
            (std::vector<ListaCadenas>{{std::to_string(idFuncion), "1", "", ""}}));
}

TEST_F(Capacidades, TableWithFewerOrdinatesWritesThoseItHasAndSaysSo) {
  bdCapacidadAdicional& l = Lee("\"T\" = CAPACIDAD-ADICIONAL\n    TYPE = TABLE\n    VARIABLE = \"ABS\"\n"
                                "    VARIABLE-INDEPENDIENTE = \"TEXT\"\n      X = (1, 2, 3)\n      Y = (5)\n..\n");
  const std::string texto = prueba::libreria(*l.DameHijo(0));
  // Y is written with its single value, neither padded to three nor causing X to be cut to one.
  EXPECT_NE(texto.find("      X = (1, 2, 3)\n      Y = (5)\n"), std::string::npos);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].first, CapacidadAdicional::kTipo);
}

}  // namespace

/*
 * Checks how an object's values change, from text typed by a user or from the keywords of a BDL
 * block, along with the state kept beside a value: default, typed, read or rejected. The assigning
 * and reading calls take value and state by reference, so a test prepares the pair, makes the call
 * and compares both. Messages land in a recording sink held by the fixture. Parsing and printing
 * depend on a shared decimal separator, which the fixture sets to a full stop after each of its
 * tests. Comma splitting and name validation need neither and use plain tests.
 */
#include <gtest/gtest.h>

#include "core/ConfiguracionRegional.h"
#include "core/LeerBDL.h"
#include "core/ObjetoBase.h"
#include "platform/Mensajes.h"

namespace {

// Comments further down name these states by colour: typed is black, read is blue and rejected is
// red.
constexpr int kDefecto = estadovalor::kPorDefecto;
constexpr int kTecleado = estadovalor::kTecleado;
constexpr int kLeido = estadovalor::kLeido;
constexpr int kRojo = estadovalor::kRechazado;

class Material : public ObjetoBase {
 public:
  Material() : ObjetoBase("Material") { tipo = 13; }
};

class ValuedPropertyTest : public ::testing::Test {
 protected:
  // The separator outlives the fixture, so a test that sets the comma would otherwise change how
  // later tests print their numbers.
  void TearDown() override { ConfiguracionRegional::PonSeparadorDecimal('.'); }
  // GoogleTest builds a new fixture for each test, so the message list starts empty without a call
  // to limpia.
  mensajes::SumideroGrabador sumidero;
  Material objeto;
};

// One row of the table: value and state before the call, the typed text, then the value, state and
// message expected afterwards.
struct CasoReal {
  float valor;
  int estado;
  const char* texto;
  float esperado;
  int estadoEsperado;
  const char* mensaje;  // nullptr: no message
};

// Limits are inclusive, so 0 and 100 pass. The whole text must be a finite decimal number: inf,
// nan and 0x10 are refused although strtod would take them, and so is the unit in "2 m". Either
// decimal mark is accepted, so "3,5" gives 3.5 here. The percent signs of "50%s%n" must reach the
// message unchanged, which shows that typed text is not used as a format string.
TEST_F(ValuedPropertyTest, AssignRealFromTypedText) {
  // limits 0 to 100, default 3
  const CasoReal casos[] = {
      {5, kLeido, "5", 5, kLeido, nullptr},  // confirmed unchanged: stays blue
      {5, kLeido, "6", 6, kTecleado, nullptr},
      {5, kTecleado, "abc", 3, kRojo, "abc No es un flotante, valor por defecto: 3.000000"},
      {5, kTecleado, "500", 3, kRojo, "500.000000 > 100.000000 (máximo), valor por defecto: 3.000000"},
      {5, kTecleado, "100", 100, kTecleado, nullptr},
      {5, kTecleado, "0", 0, kTecleado, nullptr},
      {5, kTecleado, "-1", 3, kRojo, "-1.000000 < 0.000000 (mínimo), valor por defecto: 3.000000"},
      {7, kTecleado, "", 3, kDefecto, nullptr},  // empty puts the default back
      {3, kDefecto, "", 3, kDefecto, nullptr},
      {3, kTecleado, "", 3, kTecleado, nullptr},  // already the default: nothing changes
      {3, kRojo, "3", 3, kTecleado, nullptr},     // a red value typed again turns black
      {5, kTecleado, "3,5", 3.5f, kTecleado, nullptr},
      {5, kTecleado, " 2.5 ", 2.5f, kTecleado, nullptr},
      {5, kTecleado, "1e1", 10, kTecleado, nullptr},
      {5, kTecleado, "inf", 3, kRojo, "inf No es un flotante, valor por defecto: 3.000000"},
      {5, kTecleado, "nan", 3, kRojo, "nan No es un flotante, valor por defecto: 3.000000"},
      {5, kTecleado, "0x10", 3, kRojo, "0x10 No es un flotante, valor por defecto: 3.000000"},
      {5, kTecleado, "1e999", 3, kRojo, "1e999 No es un flotante, valor por defecto: 3.000000"},
      {5, kTecleado, "2 m", 3, kRojo, "2 m No es un flotante, valor por defecto: 3.000000"},
      {5, kTecleado, "50%s%n", 3, kRojo, "50%s%n No es un flotante, valor por defecto: 3.000000"},
  };
  for (const CasoReal& c : casos) {
    SCOPED_TRACE(c.texto);
    sumidero.limpia();
    // A new object for each row, because conErrores stays set after a rejection and would fail the
    // flag check of the next accepted text.
    Material m;
    float valor = c.valor;
    int estado = c.estado;
    m.AsignaReal(valor, estado, c.texto, 0, 100, 3);
    EXPECT_FLOAT_EQ(valor, c.esperado);
    EXPECT_EQ(estado, c.estadoEsperado);
    // AsignaReal leaves errorLectura down even when it rejects the text, unlike a direct call to
    // ConvierteReal; the lasting trace of a rejection is conErrores.
    EXPECT_FALSE(m.errorLectura);
    EXPECT_EQ(m.conErrores, c.mensaje != nullptr);
    if (c.mensaje) {
      // The assertion ends the test on a wrong count, because the lines below index the first
      // message.
      ASSERT_EQ(sumidero.mensajes.size(), 1u);
      EXPECT_EQ(sumidero.mensajes[0].texto, c.mensaje);
      EXPECT_EQ(sumidero.mensajes[0].titulo, "Error");
      EXPECT_EQ(sumidero.mensajes[0].icono, mensajes::Icono::Ninguno);
      EXPECT_EQ(sumidero.mensajes[0].botones, mensajes::Botones::Ok);
    } else {
      EXPECT_TRUE(sumidero.mensajes.empty());
    }
  }
}

TEST_F(ValuedPropertyTest, LimitsAreComparedAtTheStoredPrecision) {
  // 7.14 is no exact float: the typed maximum itself must still be accepted, and a
  // text that is no number gives one message even when the default is off limits.
  Material m;
  float valor = 1;
  int estado = kTecleado;
  // The nearest float to 7.14 lies slightly below it. Compared as a double, the typed 7.14 would
  // exceed its own maximum 7.14f and be rejected.
  m.AsignaReal(valor, estado, "7.14", 0, 7.14f, 3);
  EXPECT_FLOAT_EQ(valor, 7.14f);
  EXPECT_TRUE(sumidero.mensajes.empty());
  // The opposite case at the minimum: 0.1f lies slightly above 0.1, so the typed text would fall
  // below the limit if it were not rounded to float first.
  m.AsignaReal(valor, estado, "0.1", 0.1f, 7.14f, 3);
  EXPECT_FLOAT_EQ(valor, 0.1f);
  EXPECT_TRUE(sumidero.mensajes.empty());
  // The default is stored without a check against the limits: -1 goes in although the range is 0
  // to 1.
  m.AsignaReal(valor, estado, "abc", 0, 1, -1);
  EXPECT_FLOAT_EQ(valor, -1);
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_EQ(sumidero.mensajes[0].texto, "abc No es un flotante, valor por defecto: -1.000000");
}

TEST_F(ValuedPropertyTest, TypedNumbersFollowTheRegionalSeparator) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  float valor = 0;
  int estado = kDefecto;
  // With the comma in force a typed full stop still works as decimal mark, so 2.5 and 1,25 are
  // both read.
  objeto.AsignaReal(valor, estado, "2.5", -10, 10, 0);
  EXPECT_FLOAT_EQ(valor, 2.5f);
  objeto.AsignaReal(valor, estado, "1,25", -10, 10, 0);
  EXPECT_FLOAT_EQ(valor, 1.25f);
  EXPECT_TRUE(sumidero.mensajes.empty());
  objeto.AsignaReal(valor, estado, "1.000,5", -10000, 10000, 0);  // two separators
  EXPECT_EQ(estado, kRojo);
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  // The message quotes the text after its full stop has become the regional comma, so 1.000,5
  // appears as 1,000,5. Digit grouping is not understood, and the default in the message keeps its
  // full stop.
  EXPECT_EQ(sumidero.mensajes[0].texto, "1,000,5 No es un flotante, valor por defecto: 0.000000");
}

TEST_F(ValuedPropertyTest, ErrorFlagsOfTheObject) {
  // Empty text is a valid answer meaning the default, so it raises neither flag, whereas "x"
  // returns the same 0.5 and raises both.
  EXPECT_FLOAT_EQ(objeto.ConvierteReal("", 0, 1, 0.5f), 0.5f);
  EXPECT_FALSE(objeto.errorLectura);
  EXPECT_FALSE(objeto.conErrores);
  EXPECT_FLOAT_EQ(objeto.ConvierteReal("x", 0, 1, 0.5f), 0.5f);
  EXPECT_TRUE(objeto.errorLectura);
  EXPECT_TRUE(objeto.conErrores);
  // a later good parse clears the last-parse flag, never the object's record
  EXPECT_FLOAT_EQ(objeto.ConvierteReal("0.25", 0, 1, 0.5f), 0.25f);
  EXPECT_FALSE(objeto.errorLectura);
  EXPECT_TRUE(objeto.conErrores);
  float valor = 0.25f;
  int estado = kLeido;
  // The text gives the value already held, so the read state survives even though this object has
  // had an error before.
  objeto.AsignaReal(valor, estado, "0.25", 0, 1, 0.5f);
  EXPECT_EQ(estado, kLeido);
}

// A fraction is refused rather than cut, so "2.5" gives the default 3 and not 2. 99999999999 does
// not fit a 32-bit int and is reported as no number instead of as above the maximum. The messages
// keep the wording used for reals but print the numbers without decimals.
TEST_F(ValuedPropertyTest, AssignIntegerFromTypedText) {
  struct Caso {
    const char* texto;
    int esperado;
    int estadoEsperado;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"12", 12, kTecleado, nullptr},
      {"", 3, kDefecto, nullptr},
      {"abc", 3, kRojo, "abc No es un flotante, valor por defecto: 3"},
      {"2.5", 3, kRojo, "2.5 No es un flotante, valor por defecto: 3"},
      {"99999999999", 3, kRojo, "99999999999 No es un flotante, valor por defecto: 3"},
      {"500", 3, kRojo, "500 > 100 (máximo), valor por defecto: 3"},
      {"-4", 3, kRojo, "-4 < 0 (mínimo), valor por defecto: 3"},
      {"100", 100, kTecleado, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    sumidero.limpia();
    int valor = 7;
    int estado = kTecleado;
    objeto.AsignaEntero(valor, estado, c.texto, 0, 100, 3);
    EXPECT_EQ(valor, c.esperado);
    EXPECT_EQ(estado, c.estadoEsperado);
    if (c.mensaje) {
      ASSERT_EQ(sumidero.mensajes.size(), 1u);
      EXPECT_EQ(sumidero.mensajes[0].texto, c.mensaje);
    } else {
      EXPECT_TRUE(sumidero.mensajes.empty());
    }
  }
  int valor = 12;
  int estado = kLeido;
  // Typing the 12 that was read from the file confirms it, so the state stays read, as it does for
  // reals.
  objeto.AsignaEntero(valor, estado, "12", 0, 100, 3);
  EXPECT_EQ(estado, kLeido);
}

// The new text is compared with the old one first: if equal, the state is left alone. A changed
// text gets the default state when it matches the default and the typed state otherwise, so going
// from "Oficina" back to "Ninguno" ends as default.
TEST_F(ValuedPropertyTest, AssignText) {
  std::string valor = "Ninguno";
  int estado = kDefecto;
  objeto.AsignaCadena(valor, estado, "Oficina", "Ninguno");
  EXPECT_EQ(valor, "Oficina");
  EXPECT_EQ(estado, kTecleado);
  objeto.AsignaCadena(valor, estado, "Ninguno", "Ninguno");  // changed, but to the default
  EXPECT_EQ(valor, "Ninguno");
  EXPECT_EQ(estado, kDefecto);
  valor = "Leido";
  estado = kLeido;
  objeto.AsignaCadena(valor, estado, "Leido", "Ninguno");
  EXPECT_EQ(estado, kLeido);
}

// One block with a quoted text, a bare word, numbers and two lists, closed by the two dots. The
// test below also asks for AREA, DESCRIPCION and OTRA, which it does not contain.
const char* kBloque =
    "\"E1\" = SPACE \n"
    "   HEIGHT = 3.5 \n"
    "   NOMBRE = \"Sala grande\" \n"
    "   TIPO = CONDICIONADO \n"
    "   PISO = 2 \n"
    "   LISTA = ( \"a\", \"b b\", \"c\" ) \n"
    "   CAPAS = ( 0.25, 2, 1.5, 7 ) \n"
    "   .. \n";

TEST_F(ValuedPropertyTest, ValuesReadFromABlockTurnBlue) {
  const LeerBDL lector = LeerBDL::DesdeTexto(kBloque);
  float altura = 3;
  int estadoAltura = kDefecto;
  objeto.LeeReal(&lector, "HEIGHT", altura, estadoAltura);
  EXPECT_FLOAT_EQ(altura, 3.5f);
  EXPECT_EQ(estadoAltura, kLeido);

  float area = 9;
  int estadoArea = kDefecto;
  // A missing keyword leaves value and state as they were, so the caller must put its default in
  // place before reading.
  objeto.LeeReal(&lector, "AREA", area, estadoArea);
  EXPECT_FLOAT_EQ(area, 9);
  EXPECT_EQ(estadoArea, kDefecto);
  // A null reader behaves like a missing keyword: the area stays at 9 and its state at default.
  objeto.LeeReal(nullptr, "HEIGHT", area, estadoArea);
  EXPECT_FLOAT_EQ(area, 9);
  EXPECT_EQ(estadoArea, kDefecto);

  int piso = 0, estadoPiso = kDefecto;
  objeto.LeeEntero(&lector, "PISO", piso, estadoPiso);
  EXPECT_EQ(piso, 2);
  EXPECT_EQ(estadoPiso, kLeido);

  std::string nombre = "Ninguno", tipoEspacio = "Ninguno", ausente = "Ninguno";
  int estadoNombre = kDefecto, estadoTipo = kDefecto, estadoAusente = kDefecto;
  // The quotes around the text are removed, so the stored name is Sala grande; the bare word read
  // next comes back as written.
  objeto.LeeCadena(&lector, "NOMBRE", nombre, estadoNombre);
  objeto.LeeCadenaLarga(&lector, "TIPO", tipoEspacio, estadoTipo);
  objeto.LeeCadena(&lector, "DESCRIPCION", ausente, estadoAusente);
  EXPECT_EQ(nombre, "Sala grande");
  EXPECT_EQ(estadoNombre, kLeido);
  EXPECT_EQ(tipoEspacio, "CONDICIONADO");
  EXPECT_EQ(estadoTipo, kLeido);
  EXPECT_EQ(ausente, "Ninguno");
  EXPECT_EQ(estadoAusente, kDefecto);

  ListaCadenas lista;
  int estadoLista = kDefecto;
  objeto.LeeListaCadenas(&lector, "LISTA", lista, estadoLista);
  // Blanks around the items are dropped but those inside quotes belong to the item, so "b b" stays
  // whole.
  EXPECT_EQ(lista, (ListaCadenas{"a", "b b", "c"}));
  EXPECT_EQ(estadoLista, kLeido);
  ListaCadenas vacia;
  int estadoVacia = kDefecto;
  objeto.LeeListaCadenas(&lector, "OTRA", vacia, estadoVacia);
  EXPECT_TRUE(vacia.empty());
  EXPECT_EQ(estadoVacia, kDefecto);

  ListaCadenas reales;
  // The numbers come back as text with two decimals, and there is no state argument. CAPAS has
  // four items, so the final 7 is left out.
  objeto.LeeListaReales(&lector, "CAPAS", reales);
  EXPECT_EQ(reales, (ListaCadenas{"0.25", "2.00", "1.50"}));  // at most three
  // The separator is looked up when the list is read, not when the reader was built: the same
  // block now yields 0,25, while its own full stops are still understood.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  reales.clear();
  objeto.LeeListaReales(&lector, "CAPAS", reales);
  EXPECT_EQ(reales, (ListaCadenas{"0,25", "2,00", "1,50"}));
  EXPECT_TRUE(sumidero.mensajes.empty());
}

// The block holds 151 names, n0 to n149 and then ultimo. The first hundred are kept in order, so
// the last one stored is n99.
TEST_F(ValuedPropertyTest, LongListsAreCutAtAHundredItems) {
  std::string texto = "\"L\" = LISTA \n   NOMBRES = ( ";
  for (int i = 0; i < 150; ++i) texto += "\"n" + std::to_string(i) + "\", ";
  texto += "\"ultimo\" ) \n   .. \n";
  const LeerBDL lector = LeerBDL::DesdeTexto(texto);
  ListaCadenas lista;
  int estado = kDefecto;
  objeto.LeeListaCadenas(&lector, "NOMBRES", lista, estado);
  ASSERT_EQ(lista.size(), 100u);
  EXPECT_EQ(lista.front(), "n0");
  EXPECT_EQ(lista.back(), "n99");
}

// The count is that of the commas, one less than the fields, and the return value is the length of
// the last field: "a, b,c" gives 2 and 1, and "a," gives 1 and 0. Blanks before a field are
// dropped but one after it is kept, hence "dos " with length 4. A line break ends the reading, so
// "tres" is ignored. An empty line still yields one empty field.
TEST(ObjectRootNamesTest, SplitAtCommas) {
  struct Caso {
    const char* linea;
    ListaCadenas campos;
    int n;
    int longitud;
  };
  const Caso casos[] = {
      {"a, b,c", {"a", "b", "c"}, 2, 1},
      {"abc", {"abc"}, 0, 3},
      {"", {""}, 0, 0},
      {"uno,\t dos \n tres", {"uno", "dos "}, 1, 4},
      {"x,y\r\n", {"x", "y"}, 1, 1},
      {"a,,b", {"a", "", "b"}, 2, 1},
      {"a,", {"a", ""}, 1, 0},
      {"\"E1\", 12.5, 3", {"\"E1\"", "12.5", "3"}, 2, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    // The list and the count start with stale values, because the call must replace what it is
    // given rather than add to it.
    ListaCadenas campos = {"viejo"};
    int n = -1;
    EXPECT_EQ(ObjetoBase::SeparaPorComas(c.linea, n, campos), c.longitud);
    EXPECT_EQ(n, c.n);
    EXPECT_EQ(campos, c.campos);
  }
}

// Unaccented letters, digits, underscore, hyphen, blank, comma and full stop are accepted.
// Accented letters fail in either encoding, since their bytes lie outside that set. Empty and very
// long names pass, so a caller that needs a name to be present must check that itself.
TEST(ObjectRootNamesTest, ValidNames) {
  Material m;
  struct Caso {
    const char* nombre;
    bool valido;
  };
  const Caso casos[] = {
      {"Planta_1-A, b.", true},
      {"", true},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890_- ,.", true},
      {"Año", false},  // UTF-8
      {"A\xf1o", false},      // Windows-1252
      {"Café", false},
      {"a/b", false},
      {"tab\there", false},
      {"comilla\"", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(m.NombreValido(c.nombre), c.valido) << c.nombre;
  // The explicit length keeps the zero byte inside the string; without it the text would end after
  // "nul" and count as valid.
  EXPECT_FALSE(m.NombreValido(std::string("nul\0l", 5)));
  EXPECT_TRUE(m.NombreValido(std::string(5000, 'a')));
}

}  // namespace

namespace {

// The road of a project file: the file reader, the block of one object with its
// keyword's defaults, and the object's value readers.
TEST_F(ValuedPropertyTest, BlockOfAProjectFileWithItsDefaults) {
  const LeerBDL fichero(std::string(SUITE_TEST_FIXTURES) + "/espacios_valores.inp");
  // Stops at once if the fixture file could not be loaded, instead of failing on each value below.
  ASSERT_TRUE(fichero.TieneTexto());
  bool encontrado = false;
  // The object name is passed with its quotes, as it stands in the file, and encontrado reports
  // whether the block was found.
  const LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(fichero, "SPACE", "\"E1\"", encontrado);
  ASSERT_TRUE(encontrado);

  float altura = 3, area = 0, volumen = 0;
  int estadoAltura = kDefecto, estadoArea = kDefecto, estadoVolumen = kDefecto;
  objeto.LeeReal(&bloque, "HEIGHT", altura, estadoAltura);  // its own value, not E10's nor the default
  objeto.LeeReal(&bloque, "AREA", area, estadoArea);        // from the defaults
  // Neither the block nor the defaults supply a volume, so the 0 and its default state remain.
  objeto.LeeReal(&bloque, "VOLUME", volumen, estadoVolumen);
  EXPECT_FLOAT_EQ(altura, 3.25f);
  EXPECT_EQ(estadoAltura, kLeido);
  EXPECT_FLOAT_EQ(area, 12);
  EXPECT_EQ(estadoArea, kLeido);
  EXPECT_FLOAT_EQ(volumen, 0);
  EXPECT_EQ(estadoVolumen, kDefecto);

  std::string nombre, tipoEspacio;
  int estadoNombre = kDefecto, estadoTipo = kDefecto;
  objeto.LeeCadena(&bloque, "NOMBRE", nombre, estadoNombre);
  objeto.LeeCadena(&bloque, "TYPE", tipoEspacio, estadoTipo);
  // The bytes are kept as read, without conversion to UTF-8. The hex escape ends at the s; a
  // letter from a to f there would be taken as part of it.
  EXPECT_EQ(nombre, "Sala \xe9ste");  // Windows-1252 bytes as in the file
  EXPECT_EQ(tipoEspacio, "CONDITIONED");
  ListaCadenas dias;
  int estadoDias = kDefecto;
  objeto.LeeListaCadenas(&bloque, "DIAS", dias, estadoDias);
  EXPECT_EQ(dias, (ListaCadenas{"Lunes", "Martes"}));
}

}  // namespace

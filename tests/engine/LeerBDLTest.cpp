/*
 * Exercises the BDL text reader by writing small descriptions to disk, opening them and checking
 * what comes back. Text goes through `escribe` into a folder freshly made by `carpeta`, `sobre`
 * opens a reader on that file, and `fin` turns the exception that ends a run into a value to
 * inspect. Tests then read keys from the whole text or from a second reader narrowed to one named
 * object. Two outcomes are kept apart: an absent key gives -1, while a malformed value ends the
 * run with code 3.
 */
#include "engine/LeerBDL.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Directorios.h"
#include "engine/Global2.h"

namespace fs = std::filesystem;
using motor::FinEjecucion;
using motor::LeerBDL;

namespace {

// Wipes the folder before making it again, so nothing from an earlier run is left. Calling it
// twice with one name deletes what the first call's user wrote there.
fs::path carpeta(const std::string& nombre) {
  fs::path d = fs::path(SUITE_TEST_WORK) / "LeerBDL" / nombre;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// Binary mode keeps the bytes as given, which the CRLF tests depend on. The stream is a temporary,
// so it is flushed and closed before the path is returned and the file can be opened at once.
std::string escribe(const fs::path& ruta, const std::string& bytes) {
  std::ofstream(ruta, std::ios::binary) << bytes;
  return ruta.string();
}

// A reader over text given in the test, through a real file.
LeerBDL sobre(const std::string& texto, const std::string& nombre = "t.inp") {
  return LeerBDL(escribe(carpeta("texto") / nombre, texto));
}

// Runs `f` and hands back a copy of the FinEjecucion it throws. When `f` returns normally the code
// is -1, which cannot be mistaken for the 3 the tests expect; other exceptions pass through and
// fail the test.
template <typename F>
FinEjecucion fin(F&& f) {
  try {
    f();
  } catch (const FinEjecucion& e) {
    return e;
  }
  return {-1, "no termina"};
}

// Shared description whose details matter to several tests. The "$" line keeps TIME-STEP off the
// first character, where a key counts as absent. "SALA X 1" contains the text of a key,
// SPACE-CONDITIONS begins with another type word, and LISTA shares its line with a second list.
// Adding objects or lines changes expected counts and the line number checked in an error message.
const char* kDescripcion =
    "$ prueba\n"
    "TIME-STEP    =      900\n"
    "\"Planta 1\" = FLOOR\n"
    "   Z = 0\n"
    "   ..\n"
    "\"SALA X 1\" = SPACE\n"
    "   X = 2.5\n"
    "   TYPE = CONDITIONED\n"
    "   NOMBRE = \"con espacios\"\n"
    "   MONTH = ( 1, 3, 12 )\n"
    "   ..\n"
    "\"Cond\" = SPACE-CONDITIONS\n"
    "   LISTA = ( 7 ) OTRA = ( 8, 9 )\n"
    "   ..\n"
    "\"Planta 2\" = FLOOR\n"
    "   ..\n"
    "\"Sala 2\" = SPACE\n"
    "   X = 4\n"
    "   ..\n"
    "\"V1\" = WINDOW\n"
    "   WIDTH = 1.5\n"
    "   ..\n"
    "SET-DEFAULT FOR WINDOW\n"
    "   HEIGHT = 1.2\n"
    "   WIDTH = 9\n"
    "   ..\n";

}  // namespace

TEST(LeerBDL, ValoresTrasLaClave) {
  LeerBDL bdl = sobre(kDescripcion);
  ASSERT_NE(bdl.DameTexto(), nullptr);
  float paso = 0;
  EXPECT_EQ(bdl.LeeReal("TIME-STEP", paso), 0);
  EXPECT_EQ(paso, 900.0f);

  // Narrows the reader to one object. The name is passed with its quotes, as it stands in the
  // text, and string values come back with theirs too.
  LeerBDL sala(bdl, "SPACE", "\"SALA X 1\"");
  std::string s;
  EXPECT_EQ(sala.LeeCadena("NOMBRE", s), 0);
  EXPECT_EQ(s, "\"con espacios\"");
  EXPECT_EQ(sala.LeeCadena("TYPE", s), 0);
  EXPECT_EQ(s, "CONDITIONED");
  // the name holds "X 1": the key is looked for after the name line
  float x = 0;
  EXPECT_EQ(sala.LeeReal("X ", x), 0);
  EXPECT_EQ(x, 2.5f);

  // The 7 is a marker: an absent key returns -1 and must leave the caller's variable as it was, so
  // callers can preset a default.
  int n = 7;
  EXPECT_EQ(sala.LeeEntero("AUSENTE", n), -1);
  EXPECT_EQ(n, 7);
  // present but not a number: the run stops at the file, line, object and key
  const FinEjecucion f = fin([&] { sala.LeeEntero("TYPE", n); });
  EXPECT_EQ(f.codigo, 3);
  EXPECT_NE(f.mensaje.find("t.inp, l\xEDnea 8, objeto \"SALA X 1\": TYPE = CONDITIONED: se esperaba un n\xFAmero entero"),
            std::string::npos)
      << f.mensaje;
}

// Values are read whole; anything but a finite number of the kind asked for is refused.
TEST(LeerBDL, NumerosEnteros) {
  struct Caso {
    const char* valor;
    bool real, entero;  // accepted as a real, as an integer
    float comoReal;
  };
  // The two flags differ where a number fits one kind only: 2.5 has a fraction, and 99999999999
  // fits a float but overflows int. "1.0" and "-1e3" pass as integers because their value is
  // whole. 1e39 is refused because it exceeds the largest float, about 3.4e38.
  const Caso casos[] = {
      {"2.5", true, false, 2.5f},     {"-1e3", true, true, -1000.0f}, {"7", true, true, 7.0f},
      {"1.0", true, true, 1.0f},      {"+4", true, true, 4.0f},       {"2.5.5", false, false, 0},
      {"2,5", false, false, 0},       {"1.#INF", false, false, 0},    {"nan", false, false, 0},
      {"-inf", false, false, 0},      {"1e39", false, false, 0},      {"99999999999", true, false, 1e11f},
      {"12abc", false, false, 0},     {"\"3\"", false, false, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    LeerBDL b = sobre(std::string("$ x\n\"O\" = SPACE\n   K = ") + c.valor + "\n   ..\n");
    LeerBDL o(b, "SPACE", "\"O\"");
    // Starts from -5, a value no case expects, so a read that reports success without storing
    // anything is caught.
    float r = -5;
    int e = -5;
    if (c.real) {
      EXPECT_EQ(o.LeeReal("K", r), 0);
      EXPECT_FLOAT_EQ(r, c.comoReal);
    } else {
      const FinEjecucion f = fin([&] { o.LeeReal("K", r); });
      EXPECT_EQ(f.codigo, 3);
      EXPECT_NE(f.mensaje.find(std::string("t.inp, l\xEDnea 3, objeto \"O\": K = ") + c.valor), std::string::npos)
          << f.mensaje;
    }
    if (c.entero) {
      EXPECT_EQ(o.LeeEntero("K", e), 0);
      EXPECT_EQ(e, static_cast<int>(c.comoReal));
    } else {
      EXPECT_EQ(fin([&] { o.LeeEntero("K", e); }).codigo, 3);
    }
  }
  // "&D" keeps the value it had
  LeerBDL b = sobre("\"O\" = SPACE\n   K = &D\n   L = ( 1, &D, 3 )\n   ..\n");
  LeerBDL o(b, "SPACE", "\"O\"");
  float r = 4;
  EXPECT_EQ(o.LeeReal("K", r), 0);
  EXPECT_EQ(r, 4.0f);
  std::vector<float> l;
  EXPECT_EQ(o.LeeListaRealesDefecto("L", l), 3);
  EXPECT_EQ(l, (std::vector<float>{1.0f, -1.0f, 3.0f}));
  EXPECT_EQ(fin([&] { o.LeeListaReales("L", l); }).codigo, 3);

  // Lists and vertices item by item.
  LeerBDL p = sobre("\"P\" = POLYGON\n   V1 = ( 0, 0 )\n   V2 = ( 4, 1e400 )\n   ..\n");
  LeerBDL pol(p, "POLYGON", "\"P\"");
  std::vector<std::array<float, 2>> v;
  const FinEjecucion f = fin([&] { pol.LeeVertices2D(v, 2); });
  EXPECT_EQ(f.codigo, 3);
  EXPECT_NE(f.mensaje.find("V2 = 1e400"), std::string::npos) << f.mensaje;
}

// ".." ends an object only outside quoted values; a line end closes a stray quote.
TEST(LeerBDL, ObjetoTerminaEnPuntosFueraDeComillas) {
  LeerBDL b = sobre(
      "\"Casa... reforma\" = SYSTEM-CONDITIONS\n   NOTA = \"ver .. luego\"\n   MAX-HEAT-RATE = 5\n   ..\n"
      "\"S\" = SPACE\n   NOMBRE = \"sin cerrar\n   X = 1 ..\n   Y = 2\n");
  LeerBDL s(b, "SYSTEM-CONDITIONS", "\"Casa... reforma\"");
  ASSERT_NE(s.DameTexto(), nullptr);
  float v = 0;
  EXPECT_EQ(s.LeeReal("MAX-HEAT-RATE", v), 0);
  EXPECT_EQ(v, 5.0f);
  LeerBDL e(b, "SPACE", "\"S\"");
  EXPECT_EQ(e.LeeReal("X ", v), 0);
  EXPECT_EQ(e.LeeReal("Y ", v), -1) << "the object ended at the '..' after X";
}

// Rebuilds the description with a carriage return before each line feed. Both readers must hold
// identical text, so that offsets and lookups do not depend on the line ending of the file.
TEST(LeerBDL, CrlfSeLeeComoLf) {
  std::string crlf;
  for (const char* p = kDescripcion; *p; ++p) {
    if (*p == '\n') crlf += '\r';
    crlf += *p;
  }
  LeerBDL lf = sobre(kDescripcion, "lf.inp");
  LeerBDL dos = sobre(crlf, "crlf.inp");
  EXPECT_EQ(lf.Texto(), dos.Texto());
}

// Runs of blanks shrink to one, and a line feed then gains a blank on either side. In "x \n" the
// existing blank is kept beside the added one, which gives two. Tabs pass unchanged. Positions in
// normalized text therefore differ from positions in the file.
TEST(LeerBDL, Normalizacion) {
  EXPECT_EQ(LeerBDL::Normaliza("A   =  1\nB"), "A = 1 \n B");
  EXPECT_EQ(LeerBDL::Normaliza("x \n"), "x  \n ");  // the blank before a line end stays
  EXPECT_EQ(LeerBDL::Normaliza("a\tb"), "a\tb");
}

// A key at offset 0 is reported as absent and the variable is untouched. This is why many texts in
// these tests open with a "$" line; an object header at offset 0 is still found.
TEST(LeerBDL, ClaveEnElPrimerCaracterEsAusente) {
  LeerBDL bdl = sobre("TIME-STEP = 60\n");
  float paso = 1;
  EXPECT_EQ(bdl.LeeReal("TIME-STEP", paso), -1);
  EXPECT_EQ(paso, 1.0f);
}

// The return value is the number of items. LISTA gives 1 although OTRA follows on the same line,
// since reading stops at the closing parenthesis. A missing key gives -1, whereas a key that is
// present without a list gives 0.
TEST(LeerBDL, ListasDeReales) {
  LeerBDL bdl = sobre(kDescripcion);
  std::vector<float> v;
  EXPECT_EQ(bdl.LeeListaReales("MONTH", v), 3);
  EXPECT_EQ(v, (std::vector<float>{1, 3, 12}));
  EXPECT_EQ(bdl.LeeListaReales("LISTA", v), 1);
  EXPECT_EQ(v, (std::vector<float>{7}));
  EXPECT_EQ(bdl.CuentaValoresLista("MONTH"), 3);
  EXPECT_EQ(bdl.LeeListaReales("NADA", v), -1);
  // a key without a list does not borrow the next key's list
  LeerBDL sin = sobre("$\n HEATING-PERIOD = 1\n OTRA = ( 5, 6 )\n");
  EXPECT_EQ(sin.LeeListaReales("HEATING-PERIOD", v), 0);
}

// A default item becomes -1 in the result and still counts, so positions are kept. Both "&D" and
// "&d" are accepted, and a list may run on to the next line.
TEST(LeerBDL, ListaConDefectos) {
  LeerBDL bdl = sobre("$\nVALORES = ( &D, 0.5 )\nDOS = (&d,\n 2 )\n");
  std::vector<float> v;
  EXPECT_EQ(bdl.LeeListaRealesDefecto("VALORES", v), 2);
  EXPECT_EQ(v, (std::vector<float>{-1.0f, 0.5f}));
  EXPECT_EQ(bdl.LeeListaRealesDefecto("DOS", v), 2);
  EXPECT_EQ(v, (std::vector<float>{-1.0f, 2.0f}));
}

// Expands a list to the requested length. "&D" repeats the value before it and the last value
// fills the rest: "( 1, 2, 3, &d )" gives 1, 2, 3, 3 and then 3 up to hour 23. Success returns 0
// here, not a count.
TEST(LeerBDL, ValoresDeHorario) {
  struct Caso {
    const char* lista;
    std::vector<float> esperados;
  } casos[] = {
      {"( 0, 0, &D, 1 )", {0, 0, 0, 1}},
      {"( 1, 2,\n 3, &d )", {1, 2, 3, 3}},
      {"(5)", {5, 5, 5, 5}},
  };
  for (const auto& c : casos) {
    LeerBDL bdl = sobre(std::string("$\nVALUES = ") + c.lista + "\n");
    std::vector<float> v;
    EXPECT_EQ(bdl.LeeValoresSchedule("VALUES", 24, v), 0) << c.lista;
    ASSERT_EQ(v.size(), 24u);
    for (size_t i = 0; i < 24; ++i) {
      float esperado = i < c.esperados.size() ? c.esperados[i] : c.esperados.back();
      EXPECT_EQ(v[i], esperado) << c.lista << " hora " << i;
    }
  }
  LeerBDL bdl = sobre("$\nVALUES = ( 1 )\n");
  std::vector<float> v;
  EXPECT_EQ(bdl.LeeValoresSchedule("OTRO", 24, v), -1);
}

// With "&D" in first place there is no earlier value to repeat, so the run ends instead of filling
// the day with a guess. The Global2 instance is cleared first so that the error is raised with
// none registered.
TEST(LeerBDL, HorarioQueEmpiezaPorDefectoTerminaLaEjecucion) {
  motor::Global2::PonInstancia(nullptr);
  LeerBDL bdl = sobre("$\nVALUES = ( &D, 1 )\n");
  std::vector<float> v;
  FinEjecucion f = fin([&] { bdl.LeeValoresSchedule("VALUES", 24, v); });
  EXPECT_EQ(f.codigo, 3);
  EXPECT_EQ(f.mensaje, "El schedule VALUES esta mal definido");
}

// Items keep their quotes. TRAS follows UNA directly with more quoted strings, so a reader that
// ran past the parenthesis would return more than one item for UNA.
TEST(LeerBDL, ListasDeCadenas) {
  LeerBDL bdl = sobre("$\nNOMBRES = ( \"A b\", \"C\" )\nUNA = ( \"X\"\n )\nTRAS = \"Y\" \"Z\"\n");
  std::vector<std::string> v;
  EXPECT_EQ(bdl.LeeListaCadenas("NOMBRES", v), 2);
  EXPECT_EQ(v, (std::vector<std::string>{"\"A b\"", "\"C\""}));
  // the list ends at its parenthesis even when it closes on the next line
  EXPECT_EQ(bdl.LeeListaCadenas("UNA", v), 1);
  EXPECT_EQ(v, (std::vector<std::string>{"\"X\""}));
  EXPECT_EQ(bdl.CuentaCadenasLista("UNA"), 1);
  EXPECT_EQ(bdl.CuentaCadenasLista("NADA"), -1);
}

TEST(LeerBDL, ObjetosYCabeceras) {
  LeerBDL bdl = sobre(kDescripcion);
  // Types match by prefix, so a trailing blank is what restricts the search to the exact word:
  // "SPACE" counts 3 and "SPACE " counts 2.
  EXPECT_EQ(bdl.CuentaObjetos("SPACE"), 3) << "SPACE also matches SPACE-CONDITIONS";
  EXPECT_EQ(bdl.CuentaObjetos("SPACE "), 2);
  EXPECT_EQ(bdl.CuentaObjetos("FLOOR"), 2);

  // `SiguienteNombre` advances a cursor held in the reader, so it is put back at the start before
  // walking. When no object is left, the call returns false and empties the name.
  bdl.Rebobina();
  std::string nombre;
  std::vector<std::string> nombres;
  while (bdl.SiguienteNombre(nombre, "SPACE ")) nombres.push_back(nombre);
  EXPECT_EQ(nombres, (std::vector<std::string>{"\"SALA X 1\"", "\"Sala 2\""}));
  EXPECT_TRUE(nombre.empty());

  // the spaces of the first floor: from its header to the next floor's
  size_t inicio = 0, siguiente = 0;
  // `siguiente` is the offset of the next header of the same type, here "Planta 2". Offsets refer
  // to `Texto()`, and the pair can be passed straight to `CuentaObjetosHasta` to count what lies
  // on that floor.
  ASSERT_TRUE(bdl.LocalizaObjeto("FLOOR", "\"Planta 1\"", inicio, siguiente));
  EXPECT_EQ(bdl.Texto().compare(siguiente, 10, "\"Planta 2\""), 0);
  EXPECT_EQ(bdl.CuentaObjetosHasta(inicio, siguiente, "SPACE "), 1);
  EXPECT_EQ(bdl.CuentaObjetosHasta(siguiente, LeerBDL::npos, "SPACE "), 1);

  // This variable hides the helper function `fin` for the rest of the test. The lookup below ends
  // its range at a header of another given type, so "Sala 2" stops at the window "V1".
  size_t fin = 0;
  ASSERT_TRUE(bdl.LocalizaObjetoEntre("SPACE", "FLOOR", "WINDOW", "\"Sala 2\"", inicio, fin));
  EXPECT_EQ(bdl.Texto().compare(fin, 4, "\"V1\""), 0);
  // A failed lookup overwrites `inicio` with npos, so an offset from an earlier success does not
  // survive it.
  EXPECT_FALSE(bdl.LocalizaObjeto("FLOOR", "\"Nadie\"", inicio, siguiente));
  EXPECT_EQ(inicio, LeerBDL::npos);
}

// A space's name as the last value of the space before another space's header is no
// header of its own: the space is found at its own header, in a small and a large text.
TEST(LeerBDL, UnNombreComoValorNoEsLaCabecera) {
  const std::string texto =
      "$ x\n\"S2\" = SPACE\n   NEXT-TO = \"S3\"\n   ..\n\"S1\" = SPACE\n   X = 1\n   ..\n"
      "\"S3\" = SPACE\n   X = 3\n   ..\n";
  std::string grande = texto;
  while (grande.size() < 70000) grande += "$ relleno 0123456789 abcdefghij klmnopqrst\n";
  // The casts give both list elements one pointer type, without which the loop's list could not be
  // deduced; `texto` is const and `grande` is not.
  for (const std::string* t : {static_cast<const std::string*>(&texto), static_cast<const std::string*>(&grande)}) {
    LeerBDL bdl = sobre(*t, t == &texto ? "p.inp" : "g.inp");
    // The expected offset is looked up in the reader's own text, because normalizing moves
    // positions away from those in the source string.
    const size_t cabecera = bdl.Texto().find("\"S3\" = SPACE");
    ASSERT_NE(cabecera, std::string::npos);
    size_t inicio = 0, siguiente = 0, fin = 0;
    ASSERT_TRUE(bdl.LocalizaObjeto("SPACE ", "\"S3\"", inicio, siguiente));
    EXPECT_EQ(inicio, cabecera);
    // No SPACE header follows S3, so its end is reported as npos, meaning up to the end of the
    // text.
    EXPECT_EQ(siguiente, LeerBDL::npos);
    ASSERT_TRUE(bdl.LocalizaObjetoEntre("SPACE ", "FLOOR", "WINDOW", "\"S3\"", inicio, fin));
    EXPECT_EQ(inicio, cabecera);
    // S1's range ends where S3's header starts.
    ASSERT_TRUE(bdl.LocalizaObjeto("SPACE ", "\"S1\"", inicio, siguiente));
    EXPECT_EQ(siguiente, cabecera);
  }
}

// V1 has no HEIGHT, so the 1.2 comes from the SET-DEFAULT block for its type. WIDTH is in both
// places and the object's 1.5 beats the default 9.
TEST(LeerBDL, LectorDeObjetoConDefectosDelTipo) {
  LeerBDL bdl = sobre(kDescripcion);
  LeerBDL ventana(bdl, "WINDOW", "\"V1\"");
  float alto = 0, ancho = 0;
  EXPECT_EQ(ventana.LeeReal("HEIGHT", alto), 0);
  EXPECT_EQ(alto, 1.2f);
  EXPECT_EQ(ventana.LeeReal("WIDTH", ancho), 0);
  EXPECT_EQ(ancho, 1.5f) << "the object's own key wins";

  // Asking for an object that does not exist is not an error. The reader has null text, its reads
  // return -1 and its counts are 0, so callers must check `DameTexto` to tell this from an object
  // without the key.
  LeerBDL nadie(bdl, "SPACE", "\"No existe\"");
  EXPECT_EQ(nadie.DameTexto(), nullptr);
  EXPECT_EQ(nadie.LeeReal("X", alto), -1);
  EXPECT_EQ(nadie.CuentaObjetos("SPACE"), 0);

  // A bool as third argument selects the constructor that finds a piece of text by its heading and
  // reports success through that flag.
  bool encontrado = false;
  LeerBDL pieza(bdl, "SET-DEFAULT FOR WINDOW", encontrado);
  EXPECT_TRUE(encontrado);
  EXPECT_EQ(pieza.LeeReal("WIDTH", ancho), 0);
  EXPECT_EQ(ancho, 9.0f);
  LeerBDL ninguna(bdl, "DEFECTOS", encontrado);
  EXPECT_FALSE(encontrado);
  EXPECT_EQ(ninguna.DameTexto(), nullptr);
}

TEST(LeerBDL, DescripcionConCatalogo) {
  fs::path d = carpeta("catalogo");
  std::string desc = escribe(d / "d.inp", "$\nA = 1\n");
  // B opens its own file, yet it is read, so it cannot be at offset 0 of the combined text: the
  // description comes before the catalogue.
  std::string cat = escribe(d / "BDCatalogo.bdc", "B = 2\n");
  LeerBDL bdl(0, desc, (d / "bdcatalogo.bdc").string());  // found whatever the case
  float a = 0, b = 0;
  EXPECT_EQ(bdl.LeeReal("A", a), 0);
  EXPECT_EQ(bdl.LeeReal("B", b), 0);
  EXPECT_EQ(b, 2.0f);
  // A missing description yields a reader with null text and does not end the run, unlike a
  // missing library file.
  LeerBDL falta((d / "no.inp").string());
  EXPECT_EQ(falta.DameTexto(), nullptr);
}

// Vertices are numbered from 1 in the text and from 0 in the vectors, so v[2] is V3. The return
// value is how many were read, which may be fewer than requested. The 2D form keeps the first two
// coordinates of three.
TEST(LeerBDL, Vertices) {
  LeerBDL bdl = sobre(
      "\"P1\" = POLYGON\n"
      "   V1 = ( 0, 0, 0 )\n   V2 = ( 4, 0, 0 )\n   V3 = ( 4, 3, 1 )\n   V4 = ( 0, 3, 1 )\n   ..\n");
  LeerBDL p(bdl, "POLYGON", "\"P1\"");
  EXPECT_EQ(p.CuentaVertices(), 4);
  std::vector<std::array<float, 3>> v;
  EXPECT_EQ(p.LeeVertices(v, 4), 4);
  EXPECT_EQ(v[2], (std::array<float, 3>{4, 3, 1}));
  EXPECT_EQ(p.LeeVertices(v, 6), 4) << "no more vertices than the text holds";
  std::vector<std::array<float, 2>> v2;
  EXPECT_EQ(p.LeeVertices2D(v2, 4), 4);
  EXPECT_EQ(v2[1], (std::array<float, 2>{4, 0}));

  std::vector<float> a, b;
  // A side is named by its starting vertex and runs to the next one, V2 to V3. V4 has no
  // successor, so its side returns to V1. The 3 is the number of coordinates per point.
  EXPECT_EQ(p.LeeLado("V4", 3, a, b), 0);
  EXPECT_EQ(a, (std::vector<float>{0, 3, 1}));
  EXPECT_EQ(b, (std::vector<float>{0, 0, 0})) << "the last side closes on V1";
  EXPECT_EQ(p.LeeLado("V2", 3, a, b), 0);
  EXPECT_EQ(b, (std::vector<float>{4, 3, 1}));
}

TEST(LeerBDL, EntradaDeBiblioteca) {
  fs::path d = carpeta("biblioteca");
  fs::create_directories(d / "lib");
  // The library folder is found through the LIB entry of config.ini in the program directory, with
  // a trailing backslash in the value, and not through a path given to the reader.
  escribe(d / "config.ini", "$ directorios\nLIB = \"lib\\\"\n");
  // Builds an entry header in fixed columns, counted from 0: the code at 15, the type at 47 and
  // the second field at 63. `resize` pads with blanks but would also cut a longer field, so a code
  // must fit in 32 characters and a type in 16.
  auto cabecera = [](const std::string& codigo, const std::string& tipo, const std::string& segundo) {
    std::string l = "$LIBRARY-ENTRY";
    l.resize(15, ' ');
    l += codigo;
    l.resize(47, ' ');
    l += tipo;
    l.resize(63, ' ');
    return l + segundo + "\r\n";
  };
  // TSOL stands after this long line in the entry, so it can be read only if the 5000 characters
  // are taken in whole.
  std::string largo(5000, 'x');  // longer than any fixed buffer
  escribe(d / "lib" / "BDLLIB.DAT",
          cabecera("1001", "GLASS-TYPE-CODE", "DOBLE") + "  descripcion\r\n   NLAYER = 1\r\n   ..\r\n" +
              cabecera("2002", "GLASS-TYPE-CODE", "DOBLE") + "  descripcion\r\n   NLAYER = 2\r\n   U-CENTER = 2.8\r\n" +
              "   NOTA = " + largo + "\r\n   TSOL = ( 0.7, 0.6 )\r\n   ..\r\n   NLAYER = 9\r\n");
  motor::Global2::PonInstancia(nullptr);
  // Directories held from earlier are released before the new program directory is set. The same
  // pair of calls at the end keeps later tests from using this folder.
  motor::LiberaDirectorios();
  motor::PonDirectorioPrograma(d.string());

  // "*" accepts any second field, so the code alone chooses between the two entries; the other
  // reader names "DOBLE" and reaches entry 1001.
  LeerBDL e("BDLLIB.DAT", "GLASS-TYPE-CODE", "*", "2002");
  int capas = 0;
  float u = 0;
  EXPECT_EQ(e.LeeEntero("NLAYER", capas), 0);
  EXPECT_EQ(capas, 2);
  EXPECT_EQ(e.LeeReal("U-CENTER", u), 0);
  EXPECT_FLOAT_EQ(u, 2.8f);
  std::vector<float> tsol;
  EXPECT_EQ(e.LeeValoresSchedule("TSOL", 2, tsol), 0);
  EXPECT_FLOAT_EQ(tsol[1], 0.6f);
  LeerBDL conSegundo("BDLLIB.DAT", "GLASS-TYPE-CODE", "DOBLE", "1001");
  EXPECT_EQ(conSegundo.LeeEntero("NLAYER", capas), 0);
  EXPECT_EQ(capas, 1);

  // An unknown code and an absent file both end the run with code 3, since a building cannot be
  // calculated without the entry it refers to.
  FinEjecucion sinEntrada = fin([] { LeerBDL x("BDLLIB.DAT", "GLASS-TYPE-CODE", "*", "3003"); });
  EXPECT_EQ(sinEntrada.codigo, 3);
  FinEjecucion sinFichero = fin([] { LeerBDL x("NOHAY.DAT", "GLASS-TYPE-CODE", "*", "2002"); });
  EXPECT_EQ(sinFichero.codigo, 3);
  EXPECT_EQ(sinFichero.mensaje, "Edificio mal definido. No se encuentra: NOHAY.DAT");
  motor::LiberaDirectorios();
  motor::PonDirectorioPrograma("");
}

// Object readers look names up through an index of the quoted names that head
// something: the object found is still the first that a scan from the start accepts.
TEST(LeerBDL, LectorDeObjetoTomaElPrimeroQueCasa) {
  LeerBDL bdl = sobre(
      "\"A\" = POLYGON\n   V1 = ( 0, 0 )\n   ..\n"
      "\"B\" = SPACE\n   NEXT-TO = \"A\"\n   ..\n"  // "A" as a value, far from any '='
      "\"A\" = SPACE-CONDITIONS\n   X = 1\n   ..\n"  // SPACE is the start of its type word
      "\"A\" = SPACE\n   X = 2\n   ..\n"
      "\"C\"\"A\" = SPACE\n   X = 3\n   ..\n"
      "SET-DEFAULT FOR SPACE\n   Y = 7\n   ..\n");
  struct Caso {
    const char* tipo;
    const char* nombre;
    const char* inicio;  // how the object's text begins; "" when none is found
  };
  for (const Caso& c : {Caso{"SPACE", "\"A\"", "\"A\" = SPACE-CONDITIONS"},
                        Caso{"SPACE-CONDITIONS", "\"A\"", "\"A\" = SPACE-CONDITIONS"},
                        Caso{"POLYGON", "\"A\"", "\"A\" = POLYGON"}, Caso{"SPACE", "\"B\"", "\"B\" = SPACE"},
                        Caso{"ROOF", "\"A\"", ""}, Caso{"SPACE", "\"C\"\"A\"", "\"C\"\"A\" = SPACE"},
                        Caso{"SPACE", "A\"", "A\" = SPACE-CONDITIONS"}, Caso{"SPACE", "\"Z\"", ""}}) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.nombre);
    LeerBDL o(bdl, c.tipo, c.nombre);
    if (!*c.inicio) {
      EXPECT_EQ(o.DameTexto(), nullptr);
      continue;
    }
    ASSERT_NE(o.DameTexto(), nullptr);
    // `rfind` with position 0 tests whether the text starts with the expected header, without
    // searching further.
    EXPECT_EQ(o.Texto().rfind(c.inicio, 0), 0u) << o.Texto().substr(0, 30);
    float y = 0.0f;
    // Defaults follow the type asked for, not the header found: SPACE "A" lands on a
    // SPACE-CONDITIONS object and still gets Y from the SPACE defaults. Asking for the other types
    // returns -1.
    EXPECT_EQ(o.LeeReal("Y", y), std::string(c.tipo) == "SPACE" ? 0 : -1) << "the defaults of its type follow";
  }
}

// A large text is searched through indexes: every lookup answers as over the same text
// small enough to be searched directly (the filler after it holds no quote or type word).
TEST(LeerBDL, UnTextoGrandeResponde) {
  const std::string pequeno = std::string(kDescripcion) +
                              "\"A\" = POLYGON\n   V1 = ( 0, 0 )\n   ..\n"
                              "\"B\" = SPACE\n   NEXT-TO = \"A\"\n   ..\n"
                              "\"A\" = SPACE-CONDITIONS\n   X = 1\n   ..\n"
                              "\"A\" = SPACE\n   X = 2\n   ..\n"
                              "\"C\"\"A\" = SPACE\n   X = 3\n   ..\n"
                              "\"W\" = EXTERIOR-WALL\n   ..\n\"V2\" = WINDOW\n   ..\n\"R\" = ROOF\n   ..\n";
  std::string grande = pequeno;
  while (grande.size() < 70000) grande += "$ relleno 0123456789 abcdefghij klmnopqrst\n";
  LeerBDL a = sobre(pequeno, "p.inp"), b = sobre(grande, "g.inp");
  // Keeps the two readers on opposite sides of 65536 characters. If both fell on one side, they
  // would be searched alike and the comparison would show nothing.
  ASSERT_GE(b.Texto().size(), 65536u);
  ASSERT_LT(a.Texto().size(), 65536u);

  for (const char* tipo : {"SPACE", "SPACE ", "FLOOR", "WINDOW", "ROOF", "EXTERIOR-WALL", "POLYGON", "COOL-PANEL"}) {
    SCOPED_TRACE(tipo);
    EXPECT_EQ(a.CuentaObjetos(tipo), b.CuentaObjetos(tipo));
    // Some pairs put `hasta` before `desde`, such as 300 and 100, so inverted ranges have to agree
    // as well.
    for (size_t desde : {size_t(0), size_t(40), size_t(300), size_t(600)})
      for (size_t hasta : {size_t(100), size_t(500), LeerBDL::npos})
        EXPECT_EQ(a.CuentaObjetosHasta(desde, hasta, tipo), b.CuentaObjetosHasta(desde, hasta, tipo));
    std::string na, nb;
    a.Rebobina();
    b.Rebobina();
    // Walks both readers in step and compares the cursor after each call, including the last one
    // that finds nothing. The ASSERT stops the test when one runs out before the other.
    while (true) {
      const bool sa = a.SiguienteNombre(na, tipo), sb = b.SiguienteNombre(nb, tipo);
      ASSERT_EQ(sa, sb);
      EXPECT_EQ(na, nb);
      EXPECT_EQ(a.DameCursor(), b.DameCursor());
      if (!sa) break;
    }
    // "A" stands as a value, as a name before other types and without the type after it.
    for (const char* nombre : {"\"A\"", "\"B\"", "\"C\"\"A\"", "\"W\"", "\"V2\"", "\"R\"", "\"Sala 2\"", "\"Nadie\"",
                               "A\"", "\"con espacios\""}) {
      SCOPED_TRACE(nombre);
      // The outputs start from different values in the two readers, so a lookup that leaves one
      // unset shows up as a mismatch.
      size_t ia = 1, sa = 1, ib = 2, sb = 2;
      EXPECT_EQ(a.LocalizaObjeto(tipo, nombre, ia, sa), b.LocalizaObjeto(tipo, nombre, ib, sb));
      EXPECT_EQ(ia, ib);
      EXPECT_EQ(sa, sb);
      EXPECT_EQ(a.LocalizaObjetoEntre(tipo, "ROOF", "WINDOW", nombre, ia, sa),
                b.LocalizaObjetoEntre(tipo, "ROOF", "WINDOW", nombre, ib, sb));
      EXPECT_EQ(ia, ib);
      EXPECT_EQ(sa, sb);
      const LeerBDL oa(a, tipo, nombre), ob(b, tipo, nombre);
      EXPECT_EQ(oa.Texto(), ob.Texto());
    }
  }
}

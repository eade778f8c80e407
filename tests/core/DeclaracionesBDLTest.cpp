// The dictionary of the project language: every keyword of every kind refused misspelt,
// below and above its range and of the wrong type, and taken sound; the faults the
// office can be given by hand, each named by file, line, object, keyword and value; every
// description file of the repository written only in declared words.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "FicherosPrueba.h"
#include "core/DeclaracionesBDL.h"
#include "core/LeerBDL.h"

namespace {

namespace d = declaracionesbdl;
namespace fs = std::filesystem;

// Prints at most ten significant digits, so whole numbers come out without a point (7, not 7.0)
// and pass where an integer is declared. The 40-byte buffer is ample for any double in this
// format.
std::string numero(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.10g", v);
  return b;
}

// A sound value of the declaration, and the objects a reference of it needs.
std::string sano(const d::Clase& k, const d::Clave& c) {
  // Values the declaration alone cannot give. The periods of a year must end on 31 December, and
  // the midpoint of the month range 1 to 12 would give 7. One period ending 12/31, with one week,
  // keeps the three lists the same length.
  static const std::map<std::string, std::string> propios = {
      {"SCHEDULE-PD MONTH", "( 12)"}, {"SCHEDULE-PD DAY", "( 31)"}, {"SCHEDULE-PD WEEK-SCHEDULES", "( \"r\")"},
  };
  // The key is the kind and the keyword parted by a blank, so a keyword of the same name in
  // another kind still takes the general rule below.
  if (auto it = propios.find(std::string(k.palabra) + " " + c.clave); it != propios.end()) return it->second;
  // Takes the middle of the range, which lies inside even where a bound is open. A limit of 1e29
  // or beyond counts as no limit and is replaced by a window two wide: no limits gives -1 to 1 and
  // so 0, a minimum of 0 alone gives 1, a maximum of 10 alone gives 8 to 10 and so 9.
  auto uno = [&]() -> std::string {
    const bool entero = c.tipo == d::Tipo::Entero || c.tipo == d::Tipo::ListaEnteros;
    double lo = c.minimo <= -1e29 ? -1 : c.minimo, hi = c.maximo >= 1e29 ? lo + 2 : c.maximo;
    if (c.minimo <= -1e29 && c.maximo < 1e29) lo = hi - 2;
    double v = (lo + hi) / 2;
    // Rounds up so that a half becomes whole: 1 to 12 has its middle at 6.5 and gives 7. With a
    // whole maximum the result cannot pass it.
    if (entero) v = std::ceil(v);
    return numero(v);
  };
  // A list repeats one value up to its minimum length, and holds at least one value when no
  // minimum is declared. With a minimum of 3 and the value 7 it reads "( 7, 7, 7)". The helpers in
  // the test below cut this text at its first comma or bracket, so its shape must stay.
  const int n = std::max(c.valoresMinimos, 1);
  auto lista = [&](const std::string& x) {
    std::string s = "( " + x;
    for (int i = 1; i < n; ++i) s += ", " + x;
    return s + ")";
  };
  switch (c.tipo) {
    case d::Tipo::Real:
    case d::Tipo::Entero: return uno();
    case d::Tipo::Texto: return "\"t\"";
    // The allowed words are kept in one text, parted by '|', and the first is taken. With a single
    // word there is no '|', find gives npos and the whole text is returned.
    case d::Tipo::Palabra: return std::string(c.palabras).substr(0, std::string(c.palabras).find('|'));
    case d::Tipo::Referencia: return "\"r\"";
    case d::Tipo::ListaReales:
    case d::Tipo::ListaEnteros: return lista(uno());
    case d::Tipo::ListaTextos: return lista("\"t\"");
    case d::Tipo::ListaReferencias: return lista("\"r\"");
    case d::Tipo::Vertice: return "( 0, 0)";
    case d::Tipo::Linea: return "un texto libre";
  }
  return "";
}

// One object named "r" of each kind a reference names: required keys only.
std::string referidos() {
  std::string s;
  for (const d::Clase& k : d::Diccionario()) {
    // The entry with an empty kind word holds the keywords written outside objects, so there is no
    // object to name.
    if (!*k.palabra) continue;
    s += "\"r\" = " + std::string(k.palabra) + "\n";
    // Kinds with vertices get a triangle, whose corners are numbered keys and do not come from the
    // list of keywords.
    if (k.vertices) s += "  V1 = ( 0, 0)\n  V2 = ( 1, 0)\n  V3 = ( 1, 1)\n";
    for (const d::Clave& c : k.claves)
      if (c.requerida) s += "  " + std::string(c.clave) + " = " + sano(k, c) + "\n";
    s += "  ..\n";
  }
  return s;
}

// The kind's object "o" with its required keys and the one line under test, at line 2.
std::string objeto(const d::Clase& k, const std::string& clave, const std::string& valor) {
  // The keywords outside any object have no opening line, so a "$" line takes its place. The
  // tested line is then the second in both cases, which the expected line number depends on.
  std::string s = *k.palabra ? "\"o\" = " + std::string(k.palabra) + "\n" : "$\n";
  s += "  " + clave + " = " + valor + "\n";
  if (k.vertices) s += "  V1 = ( 0, 0)\n  V2 = ( 1, 0)\n  V3 = ( 1, 1)\n";
  // The tested keyword is left out here because it is already written, and giving it twice is a
  // fault of its own. When the test passes a misspelt keyword, the comparison does not match and
  // the required one is still added, so the misspelling remains the single fault.
  for (const d::Clave& c : k.claves)
    if (c.requerida && clave != c.clave) s += "  " + std::string(c.clave) + " = " + sano(k, c) + "\n";
  return s + "  ..\n";
}

// Builds its cases from the dictionary itself, so a newly declared keyword is tested without
// touching this code. For every keyword the sound value must give no fault, and then each broken
// variant must give exactly one, with the right position and reason.
TEST(DeclaracionesBDL, CadaClaveDeCadaTipoSeRechazaFueraDeSuDeclaracionYSeTomaSana) {
  const std::string antes = referidos();
  // The object under test follows this text, so it opens at line lineaAntes + 1 and its tested
  // line is lineaAntes + 2. Without counting these lines the position in the message could not be
  // checked.
  const int lineaAntes = static_cast<int>(std::count(antes.begin(), antes.end(), '\n'));
  int probadas = 0;
  for (const d::Clase& k : d::Diccionario()) {
    const std::string donde = "p.cte, línea " + std::to_string(lineaAntes + 2) + ", " +
                              (*k.palabra ? "objeto \"o\" (" + std::string(k.palabra) + "): " : "fuera de un objeto: ");
    for (const d::Clave& c : k.claves) {
      const std::string nombre = std::string(k.palabra) + " " + c.clave;
      // Checks the referred objects and the object under test as one file. An empty clave stands
      // for the keyword itself; the misspelling case passes its own.
      auto fallos = [&](const std::string& valor, const std::string& clave = "") {
        return d::Comprueba("p.cte", antes + objeto(k, clave.empty() ? c.clave : clave, valor));
      };
      // Sound.
      EXPECT_EQ(fallos(sano(k, c)), std::vector<std::string>{}) << nombre << " = " << sano(k, c);
      struct Caso {
        std::string clave, valor, fallo;
      };
      std::vector<Caso> casos;
      const std::string clave = c.clave;
      // The misspelling drops the last letter. Keywords of three letters or fewer are passed over,
      // and so are those whose shortened form is itself declared for the kind, since that would be
      // no fault.
      if (clave.size() > 3 && !d::DameClave(k.palabra, clave.substr(0, clave.size() - 1)))
        casos.push_back({clave.substr(0, clave.size() - 1), sano(k, c),
                         clave.substr(0, clave.size() - 1) + " = " + sano(k, c) + ": " +
                             clave.substr(0, clave.size() - 1) + " no es una clave de "});
      const bool numerica = c.tipo == d::Tipo::Real || c.tipo == d::Tipo::Entero;
      const bool listaNumeros = c.tipo == d::Tipo::ListaReales || c.tipo == d::Tipo::ListaEnteros;
      if (numerica || listaNumeros) {
        // Puts the bad value in first place and keeps the rest of a sound list: for "( 7, 7, 7)"
        // and the value 2 m it gives "( 2 m, 7, 7)". The length stays right, so no second fault
        // about the count appears.
        auto en = [&](const std::string& v) {
          if (!listaNumeros) return v;
          std::string s = sano(k, c);
          return "( " + v + s.substr(s.find_first_of(",)")) ;
        };
        // An absent limit has no outside to test, so the case is added for a real minimum only.
        if (c.minimo > -1e29) {
          // When the minimum is open the bound itself is already refused, so it is the sharpest
          // case. When it is closed the step is at least 1 and grows with the bound: 0 gives -1
          // and -90 gives -180. A fixed step of 1 could vanish in the ten digits printed for a
          // very large bound.
          const std::string bajo = numero(c.minimoAbierto ? c.minimo : c.minimo - std::max(1.0, std::fabs(c.minimo)));
          casos.push_back({clave, en(bajo), "fuera de su rango"});
        }
        if (c.maximo < 1e29)
          casos.push_back({clave, en(numero(c.maximo + std::max(1.0, std::fabs(c.maximo)))), "fuera de su rango"});
        // In a list a comma parts values.
        if (!listaNumeros) casos.push_back({clave, "1,5", "no es un número (los decimales van con punto, no con coma)"});
        casos.push_back({clave, en("2 m"), "no es un número (sin unidad ni otro texto)"});
        // It is written as a number but exceeds what a double can hold, so it must be refused as
        // no number and not reach the range check as infinity.
        casos.push_back({clave, en("1e400"), "no es un número"});
        if (c.tipo == d::Tipo::Entero || c.tipo == d::Tipo::ListaEnteros) {
          // Half a unit above the minimum, for instance 1.5 for a minimum of 1, so that the
          // refusal comes from the fraction and not from falling below the range.
          const double lo = c.minimo <= -1e29 ? 0 : c.minimo;
          casos.push_back({clave, en(numero(lo + 0.5)), "se espera un número entero"});
        }
      }
      if (c.tipo == d::Tipo::Palabra) {
        const std::string w = sano(k, c);
        casos.push_back({clave, w + "X", "se espera una de estas palabras"});
      }
      if (c.tipo == d::Tipo::Texto) casos.push_back({clave, "dos palabras", "se espera un texto entre comillas"});
      if (c.tipo == d::Tipo::ListaReales || c.tipo == d::Tipo::ListaTextos || c.tipo == d::Tipo::ListaReferencias ||
          c.tipo == d::Tipo::ListaEnteros) {
        casos.push_back({clave, "\"t\"", "se espera una lista entre paréntesis"});
        // A maximum of 0 means that the length is not limited, so there is no list too long to
        // try.
        if (c.valoresMaximos) {
          std::string muchos = "( ";
          // Cuts the first value out of the sound list: it starts after the two characters "( "
          // and ends before the first comma or bracket. From "( 7, 7)" it takes 7.
          const std::string uno = sano(k, c).substr(2, sano(k, c).find_first_of(",)") - 2);
          // The loop includes the maximum and so writes one value too many: a limit of 4 gives 5
          // values.
          for (int i = 0; i <= c.valoresMaximos; ++i) muchos += (i ? ", " : "") + uno;
          casos.push_back({clave, muchos + ")", "valores, y la lista lleva"});
        }
      }
      if (c.tipo == d::Tipo::Referencia || c.tipo == d::Tipo::ListaReferencias) {
        // The name of an object of a kind it does not refer to.
        const std::string otro = std::string(c.palabras).find("DAY-SCHEDULE-PD") == 0 ? "WORK-SPACE" : "DAY-SCHEDULE-PD";
        std::string texto = antes + objeto(k, clave, c.tipo == d::Tipo::Referencia ? "\"x\"" : "( \"x\")") +
                            "\"x\" = " + otro + "\n  VALUES = ( 1)\n  ..\n";
        // The text above gives the object a VALUES line meant for a day schedule. For WORK-SPACE
        // it is built again with an object that has no keywords.
        if (otro == "WORK-SPACE") texto = antes + objeto(k, clave, "( \"x\")") + "\"x\" = WORK-SPACE\n  ..\n";
        const auto f = d::Comprueba("p.cte", texto);
        ASSERT_EQ(f.size(), 1u) << nombre << ::testing::PrintToString(f);
        EXPECT_NE(f[0].find("\"x\" es " + otro + ", y se espera el nombre de"), std::string::npos) << f[0];
        // A name found nowhere is tried just for references marked as having to be in the same
        // file.
        if (c.enFichero) casos.push_back({clave, c.tipo == d::Tipo::Referencia ? "\"nadie\"" : "( \"nadie\")",
                                          "el fichero no tiene"});
      }
      for (const Caso& caso : casos) {
        const auto f = fallos(caso.valor, caso.clave);
        // Exactly one fault is asked for: none would mean the bad value was taken, and more would
        // mean that one mistake sets off others. This is an ASSERT because the next lines read
        // f[0].
        ASSERT_EQ(f.size(), 1u) << nombre << " = " << caso.valor << ::testing::PrintToString(f);
        // Searching backwards from position 0 can match at the start alone, so this checks that
        // the message begins with the file, line, object and keyword.
        EXPECT_EQ(f[0].rfind(donde + caso.clave + " = ", 0), 0u) << nombre << "\n" << f[0];
        EXPECT_NE(f[0].find(caso.fallo), std::string::npos) << nombre << "\n" << f[0];
        ++probadas;
      }
    }
  }
  // Guards against passing without testing, as would happen if the dictionary came back empty or
  // the conditions above left out most cases.
  EXPECT_GT(probadas, 1000);
}

// Read from disk at the first call and kept for the rest of the run. The reference is constant
// because the cases share the text; cambia works on a copy.
const std::string& oficina() {
  static const std::string t = prueba::lee(std::string(SUITE_EXAMPLES_DIR) + "/oficina/oficina.cte");
  return t;
}

// Changes the first appearance of the text, which must match byte for byte, with its blanks and
// its CR LF line ends. If it is not there the failure is recorded and the text goes back
// unchanged. EXPECT is used because ASSERT cannot stand in a function that returns a value.
std::string cambia(const std::string& de, const std::string& a) {
  std::string t = oficina();
  const size_t p = t.find(de);
  EXPECT_NE(p, std::string::npos) << de;
  return p == std::string::npos ? t : t.replace(p, de.size(), a);
}

TEST(DeclaracionesBDL, LoQueSeEscribeMalEnUnProyectoSeNombraConLoQueSeEspera) {
  // The line numbers expected in this test are those of the bundled example. Adding or removing
  // lines in that file above this window means updating them here.
  const std::string ventana = "p.cte, línea 439, objeto \"P01_E01_VS\" (WINDOW): ";
  struct Caso {
    const char* clase;
    std::string texto, fallo;
  };
  // Each entry makes one change to the sound office, and the expected text may be just part of the
  // message. A few also fix what must not be reported: with the kind misspelt as WINDWO, the
  // keywords inside that object add no faults of their own.
  const Caso casos[] = {
      {"una clase mal escrita", cambia("\"P01_E01_VS\" = WINDOW", "\"P01_E01_VS\" = WINDWO"),
       "p.cte, línea 429, objeto \"P01_E01_VS\" (WINDWO): \"P01_E01_VS\" = WINDWO: no hay objetos WINDWO en el "
       "lenguaje del proyecto; ¿quería decir WINDOW?"},
      {"una clase que no existe", cambia("\"P01_E01_VS\" = WINDOW", "\"P01_E01_VS\" = FOO-THING"),
       "no hay objetos FOO-THING en el lenguaje del proyecto"},
      {"una clave mal escrita", cambia("FRAME-CONDUCT =              2", "FRAME-CONDUC = 2"),
       ventana + "FRAME-CONDUC = 2: FRAME-CONDUC no es una clave de WINDOW; ¿quería decir FRAME-CONDUCT?"},
      {"una clave de otra clase", cambia("FRAME-CONDUCT =              2", "MULTIPLIER = 2"),
       ventana + "MULTIPLIER = 2: MULTIPLIER no es una clave de WINDOW (es una clave de FLOOR, SPACE)"},
      {"una coma decimal", cambia("HEIGHT         =            1.5", "HEIGHT = 1,5"),
       "p.cte, línea 433, objeto \"P01_E01_VS\" (WINDOW): HEIGHT = 1,5: no es un número (los decimales van con "
       "punto, no con coma): se espera un número de más de 0 a 1000 m"},
      {"una unidad", cambia("HEIGHT         =            1.5", "HEIGHT = 2m"), "HEIGHT = 2m: no es un número (sin unidad"},
      {"una ventana de alto negativo", cambia("HEIGHT         =            1.5", "HEIGHT = -1.5"),
       "HEIGHT = -1.5: fuera de su rango: se espera de más de 0 a 1000 m"},
      {"una clave dada dos veces", cambia("HEIGHT         =            1.5", "HEIGHT = 1.5\n HEIGHT = 2"),
       "p.cte, línea 434, objeto \"P01_E01_VS\" (WINDOW): HEIGHT = 2: la clave ya se da en la línea 433"},
      {"una lista corta", cambia("COEFF = ( 1.000000, 1.000000, 1.000000, 1.000000)", "COEFF = ( 1, 1, 1)"),
       "COEFF = ( 1, 1, 1): da 3 valores, y la lista lleva 4"},
      {"una palabra mal escrita", cambia("TYPE              = CONDITIONED", "TYPE = CONDITIONNED"),
       "TYPE = CONDITIONNED: se espera una de estas palabras: CONDITIONED,UNCONDITIONED,UNHABITED; ¿quería decir "
       "CONDITIONED?"},
      {"un vidrio que es un cerramiento",
       cambia("GLASS-TYPE     = \"Doble bajo emisivo 4-16-4 Ar\"", "GLASS-TYPE = \"F02 Fachada SATE y ladrillo\""),
       "GLASS-TYPE = \"F02 Fachada SATE y ladrillo\": \"F02 Fachada SATE y ladrillo\" es LAYERS, CONSTRUCTION, y se "
       "espera el nombre de el vidrio (GLASS-TYPE)"},
      {"un polígono que no está", cambia("POLYGON       =  \"P01_POL\"", "POLYGON = \"P09_POL\""),
       "POLYGON = \"P09_POL\": el fichero no tiene el polígono (POLYGON) con ese nombre"},
      {"un objeto sin su fin", cambia("      PREVIOUS      =  \"\"\r\n      ..", "      PREVIOUS      =  \"\""),
       "objeto \"P01\" (FLOOR): el objeto no se cierra: le falta su línea \"..\""},
      {"un objeto dado dos veces", cambia("\"P02\" = FLOOR", "\"P01\" = FLOOR"),
       "objeto \"P01\" (FLOOR): el objeto se da otra vez (antes en la línea 392)"},
      {"una semana de seis días", cambia(",\r\n                      \"HA0_SS_Residencial ocupacion festivo\")", ")"),
       "DAY-SCHEDULES: la semana da 6 días, y lleva 7"},
      {"una semana que nombra un día que no está",
       cambia("( \"SSHDV\")", "( \"SSHDX\")"), "el fichero no tiene el horario diario (DAY-SCHEDULE-PD) con ese nombre"},
      {"un año que acaba en el mes 13", cambia("MONTH = ( 12)", "MONTH = ( 13)"),
       "MONTH = ( 13): el valor 1 (13) fuera de su rango: se espera de 1 a 12"},
      {"un año que acaba el 31 de febrero",
       cambia("MONTH = ( 3, 10, 12)\r\n  DAY   = ( 31, 31, 31)", "MONTH = ( 2, 10, 12)\r\n  DAY   = ( 31, 31, 31)"),
       "DAY = ( 31, 31, 31): el periodo 1 acaba el 31/2, y el mes 2 tiene 28 días"},
      {"un año que acaba antes de diciembre", cambia("MONTH = ( 3, 10, 12)\r\n  DAY   = ( 31, 31, 31)", "MONTH = ( 3, 10, 11)\r\n  DAY   = ( 31, 31, 30)"),
       "el último periodo acaba el 30/11, y el horario anual cubre el año hasta el 31/12"},
      {"una temperatura infinita", cambia("TEMPERATURE        = 22.5", "TEMPERATURE = 1e400"),
       "TEMPERATURE = 1e400: no es un número"},
      {"una temperatura con su unidad", cambia("TEMPERATURE        = 22.5", "TEMPERATURE = 22.5 C"),
       "TEMPERATURE = 22.5 C: no es un número (sin unidad"},
      {"una clave sin su igual", cambia("FRAME-CONDUCT =              2", "FRAME-CONDUCT 2"),
       "p.cte, línea 439: \"FRAME-CONDUCT 2\" no es ni un objeto"},
  };
  for (const Caso& c : casos) {
    const auto fallos = d::Comprueba("p.cte", c.texto);
    // The office has no faults as it stands, so a single message shows that the change was found
    // and that nothing else was blamed for it.
    ASSERT_EQ(fallos.size(), 1u) << c.clase << ::testing::PrintToString(fallos);
    EXPECT_NE(fallos[0].find(c.fallo), std::string::npos) << c.clase << "\n" << fallos[0];
  }

  // Floors that precede each other have no first floor.
  std::string t = cambia("PREVIOUS      =  \"\"", "PREVIOUS      =  \"P02\"");
  // The first empty PREVIOUS was filled just above, so this search finds the next one, that of the
  // second floor. Now \"P01\" follows \"P02\" and \"P02\" follows \"P01\".
  const size_t p = t.find("PREVIOUS      =  \"\"");
  ASSERT_NE(p, std::string::npos);
  t.replace(p, 20, "PREVIOUS      =  \"P01\"");
  const auto fallos = d::Comprueba("p.cte", t);
  ASSERT_EQ(fallos.size(), 1u) << ::testing::PrintToString(fallos);
  EXPECT_NE(fallos[0].find("PREVIOUS: las plantas se preceden en círculo (\"P01\" → \"P02\" → \"P01\")"), std::string::npos)
      << fallos[0];
}

// The project's copy of a condition against the library's: numbers by value, texts
// without their quotes; a keyword the library lacks takes its default.
TEST(DeclaracionesBDL, LaCopiaDelProyectoQueDifiereDeLaLibreriaSeNombra) {
  // Holds one object of each of the two kinds compared, with a number, a word, a reference and a
  // list, so that the ways of comparing values are all used.
  const std::string libreria = "\"C\" = SPACE-CONDITIONS\n  TEMPERATURE = 22.5\n  LIGHTING-TYPE = SUS-FLUOR\n"
                               "  PEOPLE-SCHEDULE = \"H\"\n  ..\n\"D\" = DAY-SCHEDULE-PD\n  VALUES = ( 1, 0.5)\n  ..\n";
  const std::vector<std::string> clases = {"SPACE-CONDITIONS", "DAY-SCHEDULE-PD"};
  // Written differently but equal in value: 22.50 for 22.5, a word in quotes, 5e-1 for 0.5. The
  // object "Otra" has no counterpart in the library and must not be reported.
  const std::string igual = "\"C\" = SPACE-CONDITIONS\n  TEMPERATURE = 22.50\n  LIGHTING-TYPE = \"SUS-FLUOR\"\n"
                            "  PEOPLE-SCHEDULE = \"H\"\n  ..\n\"D\" = DAY-SCHEDULE-PD\n  VALUES = ( 1.0, 5e-1)\n  ..\n"
                            "\"Otra\" = SPACE-CONDITIONS\n  TEMPERATURE = 30\n  ..\n";
  EXPECT_EQ(d::Distintas(igual, libreria, clases), std::vector<std::string>{});
  // Leaves out LIGHTING-TYPE and PEOPLE-SCHEDULE, which the library does give. No message is
  // expected for them: the comparison goes through what the project writes.
  const std::string distinta = "\"C\" = SPACE-CONDITIONS\n  TEMPERATURE = 25\n  FURN-FRACTION = 0.2\n  ..\n"
                               "\"D\" = DAY-SCHEDULE-PD\n  VALUES = ( 1, 0.6)\n  ..\n";
  EXPECT_EQ(d::Distintas(distinta, libreria, clases),
            (std::vector<std::string>{
                "\"C\" (SPACE-CONDITIONS): TEMPERATURE = 25 en el proyecto; se calcula con 22.5",
                "\"C\" (SPACE-CONDITIONS): FURN-FRACTION = 0.2 en el proyecto; se calcula con el de los valores por defecto "
                "(la librería no lo da)",
                "\"D\" (DAY-SCHEDULE-PD): VALUES = ( 1, 0.6) en el proyecto; se calcula con ( 1, 0.5)",
            }));
  // The same differing text gives nothing when its kinds are not among those asked for.
  EXPECT_EQ(d::Distintas(distinta, libreria, {"WEEK-SCHEDULE-PD"}), std::vector<std::string>{});
}

// Every description file of the repository is written in declared words only; the
// bundled projects are sound as they stand.
TEST(DeclaracionesBDL, CadaFicheroDelRepositorioSoloUsaPalabrasDeclaradas) {
  const fs::path raiz = fs::path(SUITE_EXAMPLES_DIR).parent_path();
  int ficheros = 0;
  for (const char* carpeta : {"examples", "tests", "data"})
    for (const auto& e : fs::recursive_directory_iterator(raiz / carpeta)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || !d::FicheroDelLenguaje(e.path().string())) continue;
      // A fuzz seed of library entries mixes kinds on purpose.
      if (e.path().string().find("/fuzz/corpus/") != std::string::npos && ext != ".inp" && ext != ".cte") continue;
      ++ficheros;
      const std::string ruta = e.path().string();
      for (const std::string& f : d::Comprueba(ruta, prueba::lee(ruta), 100000)) {
        // Other faults are let through on purpose, since files kept for tests may be incomplete or
        // wrong in other ways. What may not appear is a keyword or a kind that the dictionary
        // lacks.
        EXPECT_EQ(f.find("no es una clave de"), std::string::npos) << f;
        EXPECT_EQ(f.find("en el lenguaje del proyecto"), std::string::npos) << f;
      }
    }
  // A wrong root or a filter that drops too much would leave nothing to check and the test would
  // pass; this count prevents it.
  EXPECT_GT(ficheros, 40);
  for (const char* ejemplo : {"oficina", "vivienda", "pareada"}) {
    const std::string ruta = std::string(SUITE_EXAMPLES_DIR) + "/" + ejemplo + "/" + ejemplo + ".cte";
    EXPECT_EQ(d::Comprueba(ruta, prueba::lee(ruta)), std::vector<std::string>{}) << ejemplo;
  }
}

// The installation's files in the project language (the catalogue, the conditions and
// schedules, the defaults, the bridges) are sound as they ship: the open checks them too.
TEST(DeclaracionesBDL, LosFicherosDeLaInstalacionSonSanos) {
  const fs::path raiz = fs::path(SUITE_EXAMPLES_DIR).parent_path() / "data";
  for (const char* f : d::FicherosInstalacion()) {
    // The engine's defaults ship beside the library folder, and an installation copies them in.
    const std::string ruta = (fs::exists(raiz / "librerias" / f) ? raiz / "librerias" / f : raiz / f).string();
    // Stops at a missing file, which would otherwise be checked as whatever text the failed read
    // gives.
    ASSERT_TRUE(fs::exists(ruta)) << ruta;
    EXPECT_EQ(d::CompruebaLibreria(ruta, prueba::lee(ruta)), std::vector<std::string>{}) << ruta;
  }
}

// A reader takes a value only through its declaration: a keyword its object's kind does
// not declare (or, in a text of no one object, no kind declares) is caught by the watch,
// whatever the file holds; vertices and numbered keys of the kinds that take them are.
// Each kind and keyword is found as the dictionary lists it (the first of its name),
// the keyword also as a reader writes it, with blanks and its "="; what it does not
// declare is found nowhere.
TEST(DeclaracionesBDL, CadaClaseYClaveSeEncuentraPorSuNombre) {
  // emplace does not replace an existing entry, so the first kind of each name stays. The pointers
  // are used after the loop and compared with those of the lookups, so the dictionary must be one
  // lasting table and not a copy made at each call.
  std::map<std::string, const d::Clase*> primeras;
  for (const d::Clase& k : d::Diccionario()) {
    primeras.emplace(k.palabra, &k);
    std::map<std::string, const d::Clave*> claves;
    for (const d::Clave& c : k.claves) claves.emplace(c.clave, &c);
    // A later kind with a name already seen is passed over, because a lookup by name leads to the
    // first.
    if (primeras.at(k.palabra) != &k) continue;
    for (const auto& [clave, c] : claves) {
      // Compares addresses and not contents: the lookup must return the very entry of the
      // dictionary.
      EXPECT_EQ(d::DameClave(k.palabra, clave), c) << k.palabra << " " << clave;
      EXPECT_EQ(d::DameClave(k.palabra, "  " + clave + " = "), c) << k.palabra << " " << clave;
    }
    EXPECT_EQ(d::DameClave(k.palabra, "NO-DECLARADA"), nullptr) << k.palabra;
  }
  for (const auto& [palabra, k] : primeras) EXPECT_EQ(d::DameClase(palabra), k) << palabra;
  EXPECT_GT(primeras.size(), 10u);
  EXPECT_EQ(d::DameClase("NO-DECLARADA"), nullptr);
  EXPECT_EQ(d::DameClave("NO-DECLARADA", "HEIGHT"), nullptr);
  // One letter more than a declared keyword, so a match by prefix would be caught here.
  EXPECT_EQ(d::DameClave("WINDOW", "HEIGHTS"), nullptr);
}

TEST(DeclaracionesBDL, UnLectorSoloPideLoQueSuClaseDeclara) {
  // The watch is a setting of the whole process and not of one reader, so it is turned on before
  // the first read and off again below, before the notes are collected.
  d::Vigila(d::Vigilancia::Anota);
  const LeerBDL ventana = LeerBDL::DesdeTexto("\"V\" = WINDOW\n  HEIGHT = 1\n  MULTIPLIER = 2\n  ..\n");
  ASSERT_EQ(ventana.Clase(), "WINDOW");
  double v = 0;
  EXPECT_EQ(ventana.LeeReal(" HEIGHT ", v), 0);
  EXPECT_EQ(ventana.LeeReal("MULTIPLIER", v), 0);  // in the text, but no window's keyword
  std::vector<double> lista;
  // The window's text has no COEFF. Asking for a declared keyword that is absent must not be
  // noted, since the watch looks at what is asked and not at what is found.
  ventana.LeeListaReales("COEFF", lista);
  const LeerBDL poligono = LeerBDL::DesdeTexto("\"P\" = POLYGON\n  V1 = ( 0, 0)\n  V2 = ( 1, 0)\n  ..\n");
  EXPECT_EQ(poligono.LeeReal("V2", v), 0);
  // A whole file of the project language holds any kind's keywords; another file
  // (the installation's settings) is no business of the dictionary's.
  const fs::path dir = fs::temp_directory_path() / ("lectura-vigilada-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const char* f : {"p.cte", "config.ini"}) std::ofstream(dir / f) << "LATITUDE = 40\nFOO-BAR = 1\n";
  // Both files hold the same text and differ in name alone, which shows that the name decides
  // whether the dictionary applies.
  const LeerBDL suelto((dir / "p.cte").string()), ajustes((dir / "config.ini").string());
  EXPECT_EQ(suelto.Clase(), "");
  EXPECT_EQ(ajustes.LeeReal("FOO-BAR", v), 0);
  // The files can go before the next reads because the readers already hold their text.
  fs::remove_all(dir);
  EXPECT_EQ(suelto.LeeReal("LATITUDE", v), 0);
  suelto.LeeReal("FOO-BAR", v);
  suelto.LeeReal("FOO-BAR =", v);  // told once
  d::Vigila(d::Vigilancia::Nada);
  // The expected order is alphabetical, not the order of reading: MULTIPLIER was asked for before
  // FOO-BAR. The FOO-BAR asked of config.ini leaves no entry.
  EXPECT_EQ(d::NoDeclaradas(), (std::vector<std::string>{"(sin objeto) FOO-BAR", "WINDOW MULTIPLIER"}));
  suelto.LeeReal("OTRA", v);  // unwatched
  // The list is empty for two reasons: the call above handed over its notes and cleared them, and
  // OTRA was read with the watch off.
  EXPECT_EQ(d::NoDeclaradas(), std::vector<std::string>{});
}

}  // namespace

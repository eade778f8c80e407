/*
 * Checks how one space's results are read from text: a breakdown block of nine concepts and a
 * variable list of components, then monthly heating and cooling lines. Each test puts text in a
 * LectorTexto, hands that one reader to ResEspacio objects and reads on from it, so the stored
 * values and the position left behind are both checked. The reader's position is shared state, so
 * the calls must follow the order of the text. The monthly lines also feed the MaxMin instance
 * reached through static calls, which is why that test releases it before and after.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "results/LectorTexto.h"
#include "results/MaxMin.h"
#include "results/ResEspacio.h"

namespace {

// A zone block as the engine writes it, with the line that follows it.
const char* kBloque =
    "45.500000\n"
    "Concepto, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n"
    "Paredes Exteriores, 0.100000, -1.100000, -1.000000, 0.200000, -0.300000, -0.100000\n"
    "Cubiertas, 1.000000, 2.000000, 3.000000, 4.000000, 5.000000, 6.000000\n"
    "Suelos, 1.100000, 2.100000, 3.100000, 4.100000, 5.100000, 6.100000\n"
    "Puentes T\xe9rmicos, 1.200000, 2.200000, 3.200000, 4.200000, 5.200000, 6.200000\n"
    "Solar Ventanas, 1.300000, 2.300000, 3.300000, 4.300000, 5.300000, 6.300000\n"
    "Transmisi\xf3n Ventanas, 1.400000, 2.400000, 3.400000, 4.400000, 5.400000, 6.400000\n"
    "Fuentes Internas, 1.500000, 2.500000, 3.500000, 4.500000, 5.500000, 6.500000\n"
    "Infiltraci\xf3n, 1.600000, 2.600000, 3.600000, 4.600000, 5.600000, 6.600000\n"
    "TOTAL, 9.000000, -9.500000, -0.500000, 8.000000, -8.500000, -0.500000\n"
    "\n"
    "Numero de Componentes\n"
    "3\n"
    "Componente, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n"
    "P01_E01_PE001, 0.010000, -0.020000, -0.010000, 0.030000, -0.040000, -0.010000\n"
    "P01_E01_C001, 0.110000, -0.120000, -0.010000, 0.130000, -0.140000, -0.010000\n"
    "P01_E01_PE001_V, 0.210000, -0.220000, -0.010000, 0.230000, -0.240000, 1234.500000\n"
    "\n"
    "siguiente\n";

// Lets one LF literal serve both line-end cases. The text must hold no \r yet, or a pair would
// become \r\r\n.
std::string ConCrLf(const std::string& t) {
  std::string s;
  for (char c : t) s += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return s;
}

}  // namespace

TEST(ResEspacio, BreakdownBlockGivesEveryNameAndValueInCrLfAndLf) {
  for (bool crlf : {false, true}) {
    SCOPED_TRACE(crlf ? "CRLF" : "LF");
    LectorTexto f(crlf ? ConCrLf(kBloque) : std::string(kBloque));
    ResEspacio e("P01_E01");
    EXPECT_EQ(e.DameTipo(), 2);
    e.LeeDesglose(f);
    const char* conceptos[9] = {"Paredes Exteriores", "Cubiertas",        "Suelos",
                                "Puentes T\xe9rmicos", "Solar Ventanas",   "Transmisi\xf3n Ventanas",
                                "Fuentes Internas",   "Infiltraci\xf3n", "TOTAL"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(e.nombresConceptos[size_t(i)], conceptos[i]);
    EXPECT_FLOAT_EQ(e.conceptoCalGanancias[0], 0.1f);
    EXPECT_FLOAT_EQ(e.conceptoCalPerdidas[0], -1.1f);
    EXPECT_FLOAT_EQ(e.conceptoRefNeto[0], -0.1f);
    for (int i = 1; i < 8; ++i) {
      // Rows 1 to 7 of the block follow a pattern: row i starts at 1.0 + 0.1·(i − 1) and each
      // further column adds 1. Row 3 gives b = 1.2, so its columns are 1.2, 2.2, 3.2, 4.2, 5.2 and
      // 6.2. Rows 0 and 8 do not fit it and are checked apart.
      const float b = 1.0f + 0.1f * float(i - 1);
      EXPECT_FLOAT_EQ(e.conceptoCalGanancias[size_t(i)], b);
      EXPECT_FLOAT_EQ(e.conceptoCalPerdidas[size_t(i)], b + 1);
      EXPECT_FLOAT_EQ(e.conceptoCalNeto[size_t(i)], b + 2);
      EXPECT_FLOAT_EQ(e.conceptoRefGanancias[size_t(i)], b + 3);
      EXPECT_FLOAT_EQ(e.conceptoRefPerdidas[size_t(i)], b + 4);
      EXPECT_FLOAT_EQ(e.conceptoRefNeto[size_t(i)], b + 5);
    }
    // The total line is stored at index 8 like any other.
    EXPECT_FLOAT_EQ(e.conceptoCalGanancias[8], 9.0f);
    EXPECT_FLOAT_EQ(e.conceptoCalPerdidas[8], -9.5f);
    EXPECT_FLOAT_EQ(e.conceptoRefPerdidas[8], -8.5f);
    // An ASSERT, because the component vectors are indexed up to 2 below and a smaller count would
    // read past their end.
    ASSERT_EQ(e.numComponentes, 3);
    EXPECT_EQ(e.nombresComponentes, (std::vector<std::string>{"P01_E01_PE001", "P01_E01_C001", "P01_E01_PE001_V"}));
    EXPECT_FLOAT_EQ(e.componenteCalGanancias[1], 0.11f);
    EXPECT_FLOAT_EQ(e.componenteCalPerdidas[2], -0.22f);
    EXPECT_FLOAT_EQ(e.componenteRefGanancias[0], 0.03f);
    EXPECT_FLOAT_EQ(e.componenteRefNeto[2], 1234.5f);
    // The caller's one line after the block is the empty line.
    std::string linea;
    f.LeeLinea(linea);
    EXPECT_EQ(linea, "");
    f.LeeLinea(linea);
    EXPECT_EQ(linea, "siguiente");
  }
}

TEST(ResEspacio, NoComponentsLongNamesAndShortLines) {
  std::string t = kBloque;
  // The line ends in the pattern make it match the count line alone and not a 3 inside some value.
  t.replace(t.find("\n3\n"), 3, "\n0\n");
  // Takes out the three component rows; the + 1 also removes the last row's own line end. Without
  // it two empty lines would stand before "siguiente" instead of one.
  t.erase(t.find("P01_E01_PE001,"), t.find("\n\nsiguiente") - t.find("P01_E01_PE001,") + 1);
  // A concept name over 49 characters is cut; missing fields read 0.
  const std::string cubiertas = "Cubiertas, 1.000000, 2.000000, 3.000000, 4.000000, 5.000000, 6.000000";
  // Row 1 now has one value where six are expected. That 7.5 goes to the first column, and row 8
  // still being TOTAL shows that a short line takes no fields from the next one.
  t.replace(t.find(cubiertas), cubiertas.size(), std::string(60, 'C') + ", 7.5");
  LectorTexto f(t);
  ResEspacio e("E");
  e.LeeDesglose(f);
  EXPECT_EQ(e.numComponentes, 0);
  EXPECT_TRUE(e.nombresComponentes.empty());
  EXPECT_TRUE(e.componenteCalGanancias.empty());
  EXPECT_EQ(e.nombresConceptos[1], std::string(49, 'C'));
  EXPECT_FLOAT_EQ(e.conceptoCalGanancias[1], 7.5f);
  EXPECT_EQ(e.conceptoCalPerdidas[1], 0.0f);
  EXPECT_EQ(e.nombresConceptos[8], "TOTAL");
  std::string linea;
  // The component header is taken even when the count is 0, so this first read gets the empty line
  // and the second the text after it.
  f.LeeLinea(linea);
  f.LeeLinea(linea);
  EXPECT_EQ(linea, "siguiente");

  ResEspacio negativo("N");
  // A negative count must act as none; turned into an unsigned vector size, -2 would be enormous.
  negativo.CreaComponentes(-2);
  EXPECT_TRUE(negativo.nombresComponentes.empty());
}

TEST(ResEspacio, MonthlyLinesWithOrWithoutBlanksAndTheCommonMonthlyRanges) {
  // Ranges left by an earlier test would widen the ones checked at the end.
  MaxMin::Libera();
  LectorTexto f(
      "-1.000000, -2.000000, -3.000000, -4.000000, -5.000000, -6.000000, -7.000000, -8.000000, -9.000000, "
      "-10.000000, -11.000000, -12.500000\n"
      "-0.5,-0.25,0,0,0,0,0,0,0,0,-0.125,-3\n"
      "\n"
      "Refrigeraci\xf3n mensual por zonas\n"
      "0.000000, 0.000000, 0.000000, 0.000000, 0.000000, 1.000000, 7.250000, 6.000000, 0.500000, 0.000000, "
      "0.000000, 0.000000\n"
      "0,0,0,0,0,2,3,4,0,0,0,0\n");
  ResEspacio a("A"), b("B");
  a.LeeMensualCalefaccion(f);
  b.LeeMensualCalefaccion(f);  // the empty line after it goes with the conversion's "\n"
  std::string linea;
  f.LeeLinea(linea);
  EXPECT_EQ(linea, "Refrigeraci\xf3n mensual por zonas");
  a.LeeMensualRefrigeracion(f);
  b.LeeMensualRefrigeracion(f);
  // Up to November the value is minus the month number: m = 0 gives -1, m = 10 gives -11. December
  // is -12.5, outside the pattern, and so has its own check.
  for (int m = 0; m < 11; ++m) EXPECT_FLOAT_EQ(a.demandaMensualCal[size_t(m)], -float(m + 1));
  EXPECT_FLOAT_EQ(a.demandaMensualCal[11], -12.5f);
  EXPECT_FLOAT_EQ(b.demandaMensualCal[1], -0.25f);
  EXPECT_FLOAT_EQ(b.demandaMensualCal[10], -0.125f);
  EXPECT_FLOAT_EQ(b.demandaMensualCal[11], -3.0f);
  EXPECT_FLOAT_EQ(a.demandaMensualRef[6], 7.25f);
  EXPECT_FLOAT_EQ(b.demandaMensualRef[7], 4.0f);
  // The ranges span both spaces: heating goes from a's -12.5 up to the zeros of b, cooling from 0
  // to a's 7.25, which is above b's highest, 4.
  const MaxMin* r = MaxMin::DameInstancia();
  EXPECT_FLOAT_EQ(r->minEspMInv, -12.5f);
  EXPECT_EQ(r->maxEspMInv, 0.0f);
  EXPECT_FLOAT_EQ(r->maxEspMVer, 7.25f);
  EXPECT_EQ(r->minEspMVer, 0.0f);
  MaxMin::Libera();
}

// The engine's own file: its zone blocks follow one another as the reader expects.
TEST(ResEspacio, ZoneBlocksOfTheEnginesOwnResultsFile) {
  // Binary mode keeps the line ends as they are in the file on every platform.
  std::ifstream entrada(std::string(SUITE_TEST_FIXTURES) + "/motor/Demanda.res", std::ios::binary);
  ASSERT_TRUE(entrada);
  LectorTexto f(entrada);
  std::string linea;
  f.SaltaLineas(6);  // up to the space count of the first floor
  int espacios = 0;
  ASSERT_TRUE(f.LeeEnteroYFinLinea(espacios));
  EXPECT_EQ(espacios, 2);
  for (const char* nombre : {"\"P01_E01\"", "\"P01_E02\""}) {
    ASSERT_TRUE(f.LeeLinea(linea));
    // Character 7 of the quoted name is the last digit of the space, which is also its zone number
    // here: "P01_E02" gives Zona 2.
    EXPECT_EQ(linea, std::string("Zona ") + (nombre[7] == '1' ? "1" : "2") + ", " + nombre);
    ResEspacio e(nombre);
    e.LeeDesglose(f);
    EXPECT_EQ(e.nombresConceptos[0], "Paredes Exteriores");
    EXPECT_EQ(e.nombresConceptos[5], "Transmisi\xf3n Ventanas");
    EXPECT_EQ(e.nombresConceptos[8], "TOTAL");
    // These checks sit inside the loop, so both zone blocks must hold the same values at these
    // places.
    EXPECT_FLOAT_EQ(e.conceptoCalPerdidas[1], -27.233375f);
    EXPECT_FLOAT_EQ(e.conceptoRefNeto[8], 55.376156f);
    ASSERT_EQ(e.numComponentes, 4);
    EXPECT_EQ(e.nombresComponentes[3].substr(0, 2), "\"V");  // names as the engine writes them
    EXPECT_FLOAT_EQ(e.componenteRefGanancias[3], 11.967988f);
    // Passes the empty line after the block, so the reader stands at the next zone's title or,
    // after the second space, at the next floor's name.
    f.SaltaLineas(1);
  }
  ASSERT_TRUE(f.LeeLinea(linea));
  EXPECT_EQ(linea, "\"P02\"");
}

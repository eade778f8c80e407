/*
 * Builds small buildings from input text, runs the minimum requirements check on them and compares
 * the recorded notes and the log with values worked out from the same film coefficients. The text
 * helpers put together spaces, walls and a table of limits; Obra writes the table to disk,
 * constructs the building and runs the check with fixed monthly climate data. Some tests alter
 * elements between construction and check, so that a limit is met or missed by a known amount. A
 * run that goes on must have its log confirmed before the test reads it. A few calculations are
 * also called directly, without a building.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FicherosPrueba.h"
#include "ObraPrueba.h"
#include "TerminaMotor.h"
#include "core/NumeroC.h"
#include "engine/Edificio.h"
#include "engine/Elemento.h"
#include "engine/Ventana.h"
#include "engine/Zona.h"

namespace fs = std::filesystem;
using namespace motor;

namespace {

using pruebas::objeto;

const std::string kCondiciones =
    "   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\r\n";

// A 10 x 8 floor, a 5 x 4 space, constructions of U 2 and 0.5 and a glazing.
const std::string kBase =
    "\"PF\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 10, 0 )\r\n   V3 = ( 10, 8 )\r\n   V4 = ( 0, 8 )\r\n   ..\r\n"
    "\"PQ\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 5, 0 )\r\n   V3 = ( 5, 4 )\r\n   V4 = ( 0, 4 )\r\n   ..\r\n"
    "\"C-U2\" = CONSTRUCTION\r\n   TYPE = U-VALUE\r\n   U-VALUE = 2.0\r\n   ..\r\n"
    "\"C-U05\" = CONSTRUCTION\r\n   TYPE = U-VALUE\r\n   U-VALUE = 0.5\r\n   ..\r\n"
    "\"PL\" = FLOOR\r\n   POLYGON = \"PF\"\r\n   ..\r\n";

// The extra keys go after the common ones, inside the same object, so each must end in its own
// line break.
std::string espacio(const std::string& nombre, const std::string& claves = "") {
  return objeto(nombre, "SPACE",
                "   POLYGON = \"PQ\"\r\n   HEIGHT = 2.5\r\n   LOCATION = FLOOR-SPACE\r\n" + kCondiciones + claves);
}
std::string muro(const std::string& nombre, const std::string& construccion, const std::string& claves) {
  return objeto(nombre, "EXTERIOR-WALL", "   CONSTRUCTION = \"" + construccion + "\"\r\n" + claves);
}

// A limit table with one zone and its four orientation objects.
std::string tabla(const std::string& zona, const std::string& claves) {
  // The orientation objects are named by prefix and zone, for example NORTE-D3 and SUR-D3 for zone
  // D3, and carry no keys of their own.
  std::string t = objeto(zona, "ZONA", claves);
  for (const char* o : {"NORTE-", "ESTE/OESTE-", "SURESTE/SUROESTE-", "SUR-"}) t += objeto(o + zona, "ORIENTACION", "");
  return t;
}

// A building on disk and in memory together with its table of limits. The check can be repeated on
// the same object, and the notes of earlier runs stay in the list.
struct Obra : pruebas::ObraPrueba {
  std::string tablas;

  // The header lines come before the polygons and constructions of kBase, and the objects of the
  // test come last, since they refer to those by name.
  Obra(const std::string& cabecera, const std::string& texto, const std::string& tablaTexto)
      : ObraPrueba("RequisitosMinimos", "NUM-HORAS = 24\r\n" + cabecera + kBase + texto, "DEMANDA",
                   "tmp/requisitos.inp", "tmp/Error.log") {
    tablas = (dir / "tablas.dat").string();
    std::ofstream(tablas, std::ios::binary) << tablaTexto;
    construye();
  }
  // Twelve months with 5 to 16 degrees outside, a constant 20 inside and constant humidities. The
  // values are the same for each test, so differences in the notes come from the building, the
  // zone or the table.
  void comprueba(const std::string& zona) {
    float te[12], ti[12], hre[12], hri[12];
    for (int m = 0; m < 12; ++m) {
      te[m] = 5.0f + float(m);
      ti[m] = 20.0f;
      hre[m] = 70.0f;
      hri[m] = 75.0f;
    }
    edificio->CompruebaRequerimientosMinimos(te, 12.0f, ti, hre, hri, zona, tablas);
  }
  // U of a wall of construction U between outside and inside films.
  float uConPelicula(float u) const {
    // Resistances in series: the wall's 1 / u plus one film on each side. A wall of U 2 has 0.5
    // m2K/W by itself, so with the films its U is always below 2.
    const float he = defectos->hcExt + defectos->hrExt, hi = defectos->hcInt + defectos->hrInt;
    return 1.0f / (1.0f / u + 1.0f / he + 1.0f / hi);
  }
  const std::vector<std::string>& notas() const { return global->Notas(0); }
  // Compares whole notes, not fragments, so an expected text must match in its units, spacing and
  // rounding too.
  bool anotada(const std::string& texto) const {
    return std::find(notas().begin(), notas().end(), texto) != notas().end();
  }
};

using prueba::lee;

std::string f2(float v) { return numeroc::formato("%1.2f", double(v)); }

// The three fRsi limits belong to the hygrometry classes 3, 4 and 5, in that order.
const std::string kTablaD3 = tabla("D3", "   Transmitancia-maxima-muros = 0.74\r\n   fRsi-minimo = ( 0.64, 0.78, 0.9 )\r\n");

}  // namespace

TEST(RequisitosMinimos, WallsOverTheLimitAreRecordedOnceAndTheFlagSkipsThem) {
  // M1 is over the limit of 0.74. M2 starts at 0.5 and the films can only lower it, so it passes.
  // M3 has the same construction as M1 and differs in the flag, which is what keeps it out of the
  // notes.
  const std::string texto = espacio("S1") + muro("M1", "C-U2", "   LOCATION = SPACE-V1\r\n") +
                            muro("M2", "C-U05", "   LOCATION = SPACE-V2\r\n") +
                            muro("M3", "C-U2", "   LOCATION = SPACE-V3\r\n   COMPROBAR-REQUISITOS-MINIMOS = NO\r\n");
  Obra obra("BUILDING-TYPE = REFERENCIA\r\n", texto, kTablaD3);
  obra.comprueba("D3");
  obra.comprueba("D3");  // met twice, recorded once
  const std::string m1 = "\"M1\": U = " + f2(obra.uConPelicula(2.0f)) + "W/m2K Ulimite = 0.74W/m2K";
  EXPECT_EQ(std::count(obra.notas().begin(), obra.notas().end(), m1), 1);
  for (const std::string& n : obra.notas()) {
    EXPECT_EQ(n.find("\"M2\""), std::string::npos) << n;
    EXPECT_EQ(n.find("\"M3\""), std::string::npos) << n;
  }
  EXPECT_TRUE(obra.global->incumple);
}

// The run ends only when both conditions hold: an OBJETO building and the YES key. In the other
// two cases the check returns to the caller, but the failure must still be kept in incumple.
TEST(RequisitosMinimos, StopAfterTheCheckOnlyWhenAskedInObjectRuns) {
  const std::string muros = espacio("S1") + muro("M1", "C-U2", "   LOCATION = SPACE-V1\r\n");
  struct Caso {
    const char* cabecera;
    const char* parar;
    bool termina;
  } casos[] = {
      {"BUILDING-TYPE = OBJETO\r\n", "YES", true},
      {"BUILDING-TYPE = OBJETO\r\n", "NO", false},
      {"BUILDING-TYPE = REFERENCIA\r\n", "YES", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cabecera) + c.parar);
    Obra obra(c.cabecera,
              objeto("EDIFICIO", "BUILD-PARAMETERS", std::string("   STOP-AFTER-MINIMUM-REQUIREMENTS = ") + c.parar + "\r\n") +
                  muros,
              kTablaD3);
    if (c.termina) {
      // The logs are read below without a Confirma call, so the ending run itself has to leave
      // them complete on disk.
      EXPECT_TERMINA(obra.comprueba("D3"), 2, "");
      // The verdict and the failed requirements are in the logs.
      const std::string registro = lee(obra.dir / "tmp" / "requisitos.log");
      EXPECT_NE(registro.find("NO CUMPLE"), std::string::npos);
      EXPECT_NE(registro.find("\"M1\": U = "), std::string::npos);
      EXPECT_NE(lee(obra.dir / "tmp" / "Error.log").find("NO CUMPLE"), std::string::npos);
    } else {
      obra.comprueba("D3");
      EXPECT_TRUE(obra.global->incumple);
    }
  }
}

TEST(RequisitosMinimos, MinimumFRsiOfASpace) {
  // By hygrometry class.
  for (int clase : {3, 4, 5}) {
    SCOPED_TRACE(clase);
    const std::string texto = espacio("S1", "   CLASE-HIGROMETRIA = " + std::to_string(clase) + "\r\n") +
                              muro("M1", "C-U05", "   LOCATION = SPACE-V1\r\n");
    Obra obra("BUILDING-TYPE = REFERENCIA\r\n", texto, kTablaD3);
    obra.comprueba("D3");
    // A bridge with fRsi 0.7 fails the classes 4 and 5 only.
    Elemento* e = obra.edificio->elementos[0];
    // Every bridge gets the same 0.7, keeping the size of the list. That is above the 0.64 of
    // class 3 and below 0.78 and 0.9, so the second check must separate the classes.
    e->fRsiPuente.assign(e->fRsiPuente.size(), 0.7f);
    obra.comprueba("D3");
    const float esperado = clase == 3 ? 0.64f : clase == 4 ? 0.78f : 0.9f;
    bool falla = false;
    // The limit is printed in the note with two decimals, so finding the expected one also shows
    // that the right entry of the table was used for the class.
    for (const std::string& n : obra.global->Notas(4))
      if (n.find("fRsi_minimo = " + f2(esperado)) != std::string::npos) falla = true;
    EXPECT_EQ(falla, clase != 3);
  }
  // From the indoor humidity: (tsat(1.25 HRi / 100 * 2337) - Te) / (20 - Te).
  float f = 0.0f;
  // With 0 degrees outside the formula shrinks to tsat / 20: 15.4 / 20 is about 0.77.
  Edificio::FRsiMinimo(0.0f, 60.0f, f);
  EXPECT_NEAR(f, 0.771f, 0.005f);  // tsat(1752.75 Pa) is about 15.4 C
  float hri = 0.0f;
  // The expected humidity takes the outdoor vapour pressure, half of the 611.2 Pa of saturation at
  // 0 degrees, to the 2337 Pa of saturation at 20: 305.6 / 2337 is about 13.1 %.
  Edificio::FRsiProduccion(20.0f, 0.0f, 50.0f, 100.0f, 0.0f, 1.0f, f, hri);
  EXPECT_NEAR(hri, 100.0f * 0.5f * 611.2f / 2337.0f, 0.6f);
}

TEST(RequisitosMinimos, TransmittanceListKeepsDistinctRoundedValues) {
  // The list starts with one 0.0 while the count is 0, and the first value overwrites that slot.
  // Values are rounded to two decimals before they are compared: 0.801 and 0.8049 both become 0.80
  // and take one entry, and the maximum is the rounded 1.23, not 1.234.
  std::vector<float> lista{0.0f};
  int n = 0;
  float maximo = 0.0f;
  for (float u : {0.801f, 0.8049f, 0.55f, 1.234f}) Edificio::AnadeTransmitancia(n, lista, maximo, u);
  ASSERT_EQ(n, 3);
  EXPECT_FLOAT_EQ(lista[0], 0.8f);
  EXPECT_FLOAT_EQ(lista[1], 0.55f);
  EXPECT_FLOAT_EQ(lista[2], 1.23f);
  EXPECT_FLOAT_EQ(maximo, 1.23f);
}

TEST(RequisitosMinimos, SecondRuleSetSummaryInTheLog) {
  const std::string cabecera = "BUILDING-TYPE = OBJETO\r\nLONGITUD-DE-REFERENCIA = 70\r\n";
  const std::string texto = objeto("EDIFICIO", "BUILD-PARAMETERS", "   STOP-AFTER-MINIMUM-REQUIREMENTS = NO\r\n") +
                            espacio("S1") + muro("M1", "C-U2", "   LOCATION = SPACE-V1\r\n") +
                            muro("M2", "C-U2", "   LOCATION = SPACE-V2\r\n   COMPROBAR-REQUISITOS-MINIMOS = NO\r\n");
  Obra obra(cabecera, texto, tabla("4", ""));
  // The test relies on this state: a reference longitude of 70 has to leave the flag false, or the
  // summary checked below would not be the one under test.
  ASSERT_FALSE(obra.global->longitudEnRango);
  try {
    obra.comprueba("4");
  } catch (const FinEjecucion& f) {
    FAIL() << f.codigo << " " << f.mensaje;
  }
  ASSERT_TRUE(obra.global->informe.Confirma());  // the file appears when closed
  const std::string informe = lee(obra.dir / "tmp" / "Error.log");
  const std::string u = f2(obra.uConPelicula(2.0f));
  // Both walls count here, the flag aside; equal values are listed once.
  EXPECT_NE(informe.find("UMUROS = ( " + u + " )"), std::string::npos) << informe;
  // The table for zone 4 was written without keys, so this 0.60 and the 0.32 for floors cannot
  // come from it.
  EXPECT_NE(informe.find("UMUROS-MAXIMA = 0.60"), std::string::npos);
  // With no roof in the building the list still prints a single 0.00, yet no note about roofs may
  // appear, as the last loop checks.
  EXPECT_NE(informe.find("UTECHUMBRES = ( 0.00 )"), std::string::npos);
  EXPECT_NE(informe.find("UPISOS-MAXIMA = 0.32"), std::string::npos);
  EXPECT_NE(informe.find("UPONDERADA = 0\r\nUPONDERADA-MAXIMA = 0"), std::string::npos);
  EXPECT_NE(informe.find("PORCENTAJE-MONOLITICO = 0\r\nPORCENTAJE-MONOLITICO-MAXIMO = 0"), std::string::npos);
  // The notes are kept in the 1252 code page, where an accented letter is one byte, so the UTF-8
  // literals have to be converted before comparing.
  EXPECT_TRUE(obra.anotada("\"M2\": U = " + u + texto1252::desdeUtf8("W/m2K U máximo permitido muros = 0.60W/m2K")));
  EXPECT_TRUE(obra.anotada(texto1252::desdeUtf8("Transmitancia Térmica de muros: ") + u +
                           texto1252::desdeUtf8(" W/m2K Máxima permitida: 0.60 W/m2K")));
  for (const std::string& n : obra.notas()) EXPECT_EQ(n.find("techumbres:"), std::string::npos) << n;
}

TEST(RequisitosMinimos, GlazingKindsAndTheWeightedRule) {
  // One wall with a 4 x 2 window: 8 m2 of glazing over 12.5 m2 of facade.
  const std::string texto =
      objeto("EDIFICIO", "BUILD-PARAMETERS", "   STOP-AFTER-MINIMUM-REQUIREMENTS = NO\r\n") + espacio("S1") +
      muro("M1", "C-U05", "   LOCATION = SPACE-V1\r\n") +
      objeto("V1", "WINDOW", "   GLASS-TYPE = \"G1\"\r\n   X = 0.5\r\n   Y = 0.2\r\n   WIDTH = 4\r\n   HEIGHT = 2\r\n");
  const std::string vidrio =
      "\"G1\" = GLASS-TYPE\r\n   TYPE = SHADING-COEF\r\n   SHADING-COEF = 0.8\r\n   GLASS-CONDUCTANCE = 3.3\r\n   ..\r\n";
  struct Caso {
    float u;
    const char* clave;
    const char* zona;
  } casos[] = {
      {3.7f, "PORCENTAJE-MONOLITICO", "2"},
      {3.6f, "PORCENTAJE-HERMETICO", "2"},
      {2.4f, "PORCENTAJE-HERMETICO-BE", "2"},
      // Within the weighted limit the windows count as monolithic against its own share.
      {2.4f, "PORCENTAJE-MONOLITICO", "4"},
  };
  // The first three rows fix the edges between kinds: 3.7 is monolithic, exactly 3.6 is already
  // hermetic and 2.4 is the BE kind. The last row repeats 2.4 in zone 4, where the weighted limit
  // of 5 is met and the class changes.
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.clave) + " zone " + c.zona);
    Obra obra("BUILDING-TYPE = OBJETO\r\nLONGITUD-DE-REFERENCIA = 70\r\n", vidrio + texto,
              tabla(c.zona, "   Transmitancia-maxima-ponderada = 5\r\n"));
    Edificio& e = *obra.edificio;
    Elemento* ventana = nullptr;
    Elemento* pared = nullptr;
    // The conditional picks which pointer to assign: the window goes to one, anything else to the
    // other. This works because the building has just these two elements.
    for (int i = 0; i < e.numeroElementos; ++i)
      (e.elementos[size_t(i)]->clase == "window" ? ventana : pared) = e.elementos[size_t(i)];
    ASSERT_TRUE(ventana && pared);
    // The window's U set exactly: all frame.
    auto* v = dynamic_cast<Ventana*>(ventana);
    ASSERT_NE(v, nullptr);
    v->fraccionVidrio = 0.0f;
    v->fraccionMarco = 1.0f;
    v->conductanciaMarco = c.u;
    obra.comprueba(c.zona);
    ASSERT_TRUE(obra.global->informe.Confirma());  // the file appears when closed
    const std::string informe = lee(obra.dir / "tmp" / "Error.log");
    for (const char* k : {"PORCENTAJE-MONOLITICO", "PORCENTAJE-HERMETICO", "PORCENTAJE-HERMETICO-BE"}) {
      // The line breaks on both sides make this match a whole line, so a value that merely begins
      // with 0 does not count as zero. Exactly one of the three shares may be other than 0.
      const bool cero = informe.find(std::string("\r\n") + k + " = 0\r\n") != std::string::npos;
      EXPECT_EQ(cero, std::string(k) != c.clave) << k << "\n" << informe;
    }
    // 64 % of the facade exceeds every kind's maximum; only zones other than 1 and 2
    // weigh the transmittance, the glazing below 3.6 counting as 3.6.
    float uaPared = 0.0f;
    pared->DameUATotal(&uaPared, obra.defectos->hcExt + obra.defectos->hrExt, obra.defectos->hcInt + obra.defectos->hrInt);
    // Area-weighted mean of wall and glazing. For a U of 2.4 the window enters with 3.6 x 8 = 28.8
    // W/K, and the 8 m2 are added to the wall's area because that holds only the opaque part.
    const float ponderada = (uaPared + std::max(c.u, 3.6f) * 8.0f) / (pared->areas[0] + 8.0f);
    if (std::string(c.zona) == "2") {
      EXPECT_NE(informe.find("UPONDERADA = 0\r\n"), std::string::npos);
    } else {
      EXPECT_NE(informe.find("UPONDERADA = " + f2(ponderada) + "\r\n"), std::string::npos) << informe;
      EXPECT_NE(informe.find("PORCENTAJE-MONOLITICO-MAXIMO = 17\r\n"), std::string::npos) << informe;
    }
  }
}

// The same wall is tried next to a habitable and an uninhabited space. In the first case it must
// leave no note, although its construction is the one that fails elsewhere.
TEST(RequisitosMinimos, WallsBetweenSpacesOnlyCountNextToANonHabitableOne) {
  for (bool habitable : {true, false}) {
    SCOPED_TRACE(habitable);
    const std::string texto =
        espacio("S1") + objeto("MI", "INTERIOR-WALL",
                               "   CONSTRUCTION = \"C-U2\"\r\n   NEXT-TO = \"S2\"\r\n   LOCATION = SPACE-V2\r\n") +
        espacio("S2", std::string("   X = 5\r\n   AIR-CHANGES/HR = 1\r\n") + (habitable ? "" : "   TYPE = UNHABITED\r\n")) +
        muro("ME", "C-U2", "   LOCATION = SPACE-V2\r\n");
    Obra obra("BUILDING-TYPE = REFERENCIA\r\n", texto, kTablaD3);
    obra.comprueba("D3");
    if (habitable) {
      for (const std::string& n : obra.notas()) EXPECT_EQ(n.find("\"MI\""), std::string::npos) << n;
      continue;
    }
    // Its U between two inner films, reduced by the share of the unheated space's
    // losses that go outside: its outside wall and its air change.
    Edificio& e = *obra.edificio;
    Elemento* mi = nullptr;
    Elemento* me = nullptr;
    for (int i = 0; i < e.numeroElementos; ++i) (e.elementos[size_t(i)]->nombre == "\"MI\"" ? mi : me) = e.elementos[size_t(i)];
    ASSERT_TRUE(mi && me);
    const Zona& z = *e.zonas[1];
    ASSERT_FALSE(z.habitable);
    const float hi = obra.defectos->hcInt + obra.defectos->hrInt;
    const float area = mi->areas[0];
    // Conductance in W/K through the partition: 0.5 is the resistance of the U 2 construction, and
    // both faces have the indoor film.
    const float hiu = area / (0.5f + 2.0f / hi);
    float heu = obra.uConPelicula(2.0f) * me->areas[0] + 0.34f * z.ventilacion * z.area;
    if (z.ventilacionRenovaciones && z.altura > obra.defectos->alturaForjado)
      heu += 0.34f * z.ventilacion * z.area * (z.altura - obra.defectos->alturaForjado);
    // The factor heu / (hiu + heu) lies between 0 and 1. If the losses to the outside equalled
    // those through the partition it would be 0.5 and halve the U; with no outside losses U would
    // be 0, hence the check that follows.
    const float u = (hiu / area) * heu / (hiu + heu);
    ASSERT_GT(heu, 0.0f);
    const std::string nota = "\"MI\": U = " + f2(u) + "W/m2K Ulimite = 0.74W/m2K";
    // Makes sure the case is clearly over the 0.74 limit, so that a note is due at all.
    EXPECT_GT(u, 0.75f);
    EXPECT_TRUE(obra.anotada(nota)) << nota << ::testing::PrintToString(obra.notas());
  }
}

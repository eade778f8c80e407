/*
 * Checks how Tablas fills a climate zone's limit values: built-in figures first, then whatever the
 * zone object and its orientation objects in a text file replace. Most tests compose a small file
 * from objeto and orientaciones, save it with escribe, construct a Tablas on it and compare its
 * public fields. The fixture installs a Global2 beforehand, whose longitude fields select between
 * two sets of maximum values. Missing objects are checked through the FinEjecucion they raise, and
 * the last test reads the data files themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Texto1252.h"
#include "engine/Global2.h"
#include "engine/Tablas.h"
#include "platform/Ficheros.h"

using namespace motor;

namespace {

// Files share one folder and an existing one is overwritten, so each test uses names of its own.
// Binary mode keeps the CRLF ends as given, and the temporary stream closes before the path is
// returned.
std::string escribe(const std::string& nombre, const std::string& texto) {
  std::filesystem::create_directories(SUITE_TEST_WORK);
  const std::string ruta = std::string(SUITE_TEST_WORK) + "/" + nombre;
  std::ofstream(ruta, std::ios::binary) << texto;
  return ruta;
}

// One object in the file's syntax: objeto("Z1", "ZONA") gives the line "Z1" = ZONA and then a line
// with the closing two dots. The keys must bring their own CRLF ends, as nothing is added between
// them.
std::string objeto(const std::string& nombre, const std::string& tipo, const std::string& claves = "") {
  return "\"" + nombre + "\" = " + tipo + "\r\n" + claves + "   ..\r\n";
}

// The four orientation objects of a zone, without keys: enough for the lookup to succeed while the
// built-in values stay. conSur = false leaves out the south one to provoke the missing-object
// error.
std::string orientaciones(const std::string& zona, bool conSur = true) {
  return objeto("NORTE-" + zona, "ORIENTACION") + objeto("ESTE/OESTE-" + zona, "ORIENTACION") +
         objeto("SURESTE/SUROESTE-" + zona, "ORIENTACION") + (conSur ? objeto("SUR-" + zona, "ORIENTACION") : "");
}

// Returns the message with which construction ended the run, still in Windows-1252, or an empty
// string if it finished, which then fails the comparison with the expected text.
std::string fin(const std::string& zona, const std::string& fichero) {
  try {
    Tablas t(zona, fichero);
  } catch (const FinEjecucion& e) {
    EXPECT_EQ(e.codigo, 3);
    return e.mensaje;
  }
  return "";
}

class TablasTest : public ::testing::Test {
 protected:
  void SetUp() override { Global2::PonInstancia(&global); }
  // Clears the global pointer while the member is still alive, so it never points at a destroyed
  // object. GoogleTest builds a new fixture for each test, so a longitude changed in one does not
  // reach the next.
  void TearDown() override { Global2::PonInstancia(nullptr); }
  Global2 global;
};

}  // namespace

TEST_F(TablasTest, ZoneWithoutKeysKeepsTheBuiltInTables) {
  const std::string f = escribe("vacia.dat", objeto("Z1", "ZONA") + orientaciones("Z1"));
  Tablas t("Z1", f);
  EXPECT_EQ(t.porcentajeHuecosMaximo, 100);
  EXPECT_EQ(t.porcentajeHuecosMaximoNorte, 100);
  EXPECT_FLOAT_EQ(t.transmitanciaMediaCubierta, 0.5f);
  EXPECT_FLOAT_EQ(t.transmitanciaMediaSuelos, 0.53f);
  EXPECT_FLOAT_EQ(t.transmitanciaMediaMuros, 0.94f);
  EXPECT_FLOAT_EQ(t.transmitanciaFija, 0.67f);
  EXPECT_FLOAT_EQ(t.transmitanciaHuecosNorte, 5.7f);
  EXPECT_FLOAT_EQ(t.factorSolarLucernarios, 0.32f);
  // Rooflights have no figure of their own here: they take the roof's 0.5, and the next test shows
  // them following a roof value read from the file.
  EXPECT_FLOAT_EQ(t.transmitanciaMediaLucernarios, 0.5f);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaMedianeras, 1.0f);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaMuros, 0.74f);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaSuelos, 0.62f);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaCubiertas, 0.46f);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaHuecos, 3.1f);
  EXPECT_FLOAT_EQ(t.permeabilidadMaximaHuecos, 27.0f);
  EXPECT_FLOAT_EQ(t.fRsiMinimo[0], 0.64f);
  EXPECT_FLOAT_EQ(t.fRsiMinimo[1], 0.78f);
  EXPECT_FLOAT_EQ(t.fRsiMinimo[2], 0.9f);
  EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[1], 28.0f);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaPonderada, 0.0f);
  EXPECT_FLOAT_EQ(t.porcentajeMaximoPonderadoVentanas, 16.8f);

  // The window tables are indexed by orientation group, row and glazing band; these are row 2 of
  // the north group and row 0 of east/west.
  const float norte2[] = {5.7f, 5.6f, 4.6f, 4.1f, 3.8f, 3.6f};
  const float esteOeste0[] = {5.7f, 5.7f, 5.5f, 5.2f, 5.0f, 4.8f};
  for (int k = 0; k < Tablas::kFranjas; ++k) {
    EXPECT_FLOAT_EQ(t.transmitanciaHuecos[Tablas::kNorte][2][k], norte2[k]);
    EXPECT_FLOAT_EQ(t.transmitanciaHuecos[Tablas::kEsteOeste][0][k], esteOeste0[k]);
    EXPECT_FLOAT_EQ(t.transmitanciaHuecos[Tablas::kEsteOeste][3][k], 5.7f);
    EXPECT_FLOAT_EQ(t.transmitanciaHuecos[Tablas::kSuresteSuroeste][1][k], 5.7f);
    for (int nivel = 0; nivel < 3; ++nivel) EXPECT_FLOAT_EQ(t.factorSolarHuecos[Tablas::kNorte][nivel][k], 0.61f);
  }
  // Single cells picked from the solar factor table, mostly where a limit is tighter than the 0.61
  // found elsewhere, so a swapped level or band shows up.
  struct Celda {
    int orientacion, nivel, franja;
    float valor;
  } celdas[] = {
      {Tablas::kEsteOeste, Tablas::kAlto, 2, 0.6f},        {Tablas::kEsteOeste, Tablas::kMedio, 3, 0.56f},
      {Tablas::kEsteOeste, Tablas::kBajo, 4, 0.57f},       {Tablas::kEsteOeste, Tablas::kAlto, 5, 0.36f},
      {Tablas::kSuresteSuroeste, Tablas::kAlto, 3, 0.51f}, {Tablas::kSuresteSuroeste, Tablas::kMedio, 5, 0.45f},
      {Tablas::kSur, Tablas::kAlto, 4, 0.57f},             {Tablas::kSur, Tablas::kMedio, 5, 0.59f},
      {Tablas::kSur, Tablas::kBajo, 5, 0.61f},             {Tablas::kEsteOeste, Tablas::kAlto, 1, 0.61f},
  };
  for (const auto& c : celdas)
    EXPECT_FLOAT_EQ(t.factorSolarHuecos[c.orientacion][c.nivel][c.franja], c.valor)
        << c.orientacion << " " << c.nivel << " " << c.franja;
}

// Covers keys in the zone object, keys in an orientation object, and lists with fewer values than
// the table has bands.
TEST_F(TablasTest, ZoneAndOrientationKeysReplaceTheBuiltIns) {
  const std::string zona = objeto("Z1", "ZONA",
                                  "   Transmitancia-media-cubierta = 0.38\r\n"
                                  "   Porcentaje-huecos-maximo = 5\r\n"
                                  "   Transmitancia-maxima-muros = 0.95\r\n"
                                  "   Permeabilidad-maxima-huecos = 50\r\n"
                                  "   fRsi-minimo = ( 0.56, 0.69 )\r\n");
  // The mean wall transmittance is read from the north object, not from the zone.
  // Porcentaje-huecos-maximo appears in both: the zone's 5 goes to the general limit and this 60
  // to the north one.
  const std::string norte = objeto("NORTE-Z1", "ORIENTACION",
                                   "   Transmitancia-media-muros = 0.73\r\n"
                                   "   Porcentaje-huecos-maximo = 60\r\n"
                                   "   Transmitancia-media-de-huecos = ( 4.4, 3.4, 2.9 )\r\n"
                                   "   Factor-solar-modificado-de-huecos-alto = ( 0.61, &D, 0.5, 0.4, 0.3, 0.2 )\r\n");
  const std::string sur = objeto("SUR-Z1", "ORIENTACION",
                                 "   Transmitancia-media-de-huecos = ( 1, 1, 1, 1, 1, 1 )\r\n"
                                 "   Factor-solar-modificado-de-huecos-bajo = ( 0.4 )\r\n");
  const std::string f = escribe("claves.dat", zona + norte + objeto("ESTE/OESTE-Z1", "ORIENTACION") +
                                                   objeto("SURESTE/SUROESTE-Z1", "ORIENTACION") + sur);
  Tablas t("Z1", f);
  EXPECT_FLOAT_EQ(t.transmitanciaMediaCubierta, 0.38f);
  EXPECT_FLOAT_EQ(t.transmitanciaMediaLucernarios, 0.38f);  // follows the roof read from the file
  EXPECT_EQ(t.porcentajeHuecosMaximo, 5);
  EXPECT_EQ(t.porcentajeHuecosMaximoNorte, 60);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaMuros, 0.95f);
  EXPECT_FLOAT_EQ(t.permeabilidadMaximaHuecos, 50.0f);
  EXPECT_FLOAT_EQ(t.fRsiMinimo[0], 0.56f);
  EXPECT_FLOAT_EQ(t.fRsiMinimo[2], 0.69f);  // a short list repeats its last value
  EXPECT_FLOAT_EQ(t.transmitanciaMediaMuros, 0.73f);
  // Three values for six bands: the last one, 2.9, fills bands 3 to 5.
  const float norte0[] = {4.4f, 3.4f, 2.9f, 2.9f, 2.9f, 2.9f};
  // The &D entry in second place comes out as 0.61, equal to both the built-in figure and the
  // entry before it.
  const float alto[] = {0.61f, 0.61f, 0.5f, 0.4f, 0.3f, 0.2f};
  for (int k = 0; k < Tablas::kFranjas; ++k) {
    EXPECT_FLOAT_EQ(t.transmitanciaHuecos[Tablas::kNorte][0][k], norte0[k]);
    EXPECT_FLOAT_EQ(t.factorSolarHuecos[Tablas::kNorte][Tablas::kAlto][k], alto[k]);
    // A list of one value fills all the bands.
    EXPECT_FLOAT_EQ(t.factorSolarHuecos[Tablas::kSur][Tablas::kBajo][k], 0.4f);
  }
  EXPECT_FLOAT_EQ(t.transmitanciaHuecos[Tablas::kNorte][1][1], 5.3f);  // rows 1 to 3 stay built in
  // The single north figure is the first entry of the north list.
  EXPECT_FLOAT_EQ(t.transmitanciaHuecosNorte, 4.4f);
  // The south object's window list belongs to no group.
  EXPECT_FLOAT_EQ(t.transmitanciaHuecos[Tablas::kSuresteSuroeste][0][0], 5.7f);
}

// Outside the longitude range another set of built-in maxima applies, for example 0.6 for walls
// instead of 0.74, and a zone without orientation objects is accepted.
TEST_F(TablasTest, SitesOutsideTheReferenceLongitudes) {
  // Both fields are set by hand before Tablas is constructed, because the constructor does all the
  // reading.
  global.longitudReferencia = -70.0f;
  global.longitudEnRango = false;
  const std::string f = escribe("fuera.dat", objeto("Z2", "ZONA"));  // no orientation objects
  Tablas t("Z2", f);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaCubiertas, 0.25f);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaMuros, 0.6f);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaSuelos, 0.32f);
  EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[0], 12.0f);

  // Keys in the file still win over this second set. The roof limit is read here from the key for
  // techumbres, and the weighted window percentage, which has no key in this file, stays at 16.8.
  const std::string g = escribe("fuera2.dat", objeto("Z2", "ZONA",
                                                     "   Transmitancia-maxima-muros = 0.8\r\n"
                                                     "   Transmitancia-maxima-techumbres = 0.3\r\n"
                                                     "   Porcentaje-maximo-ventanas-2 = 30\r\n"
                                                     "   Transmitancia-maxima-ponderada = 2.5\r\n"));
  Tablas u("Z2", g);
  EXPECT_FLOAT_EQ(u.transmitanciaMaximaMuros, 0.8f);
  EXPECT_FLOAT_EQ(u.transmitanciaMaximaCubiertas, 0.3f);
  EXPECT_FLOAT_EQ(u.porcentajeMaximoVentanas[1], 30.0f);
  EXPECT_FLOAT_EQ(u.transmitanciaMaximaPonderada, 2.5f);
  EXPECT_FLOAT_EQ(u.porcentajeMaximoPonderadoVentanas, 16.8f);
}

TEST_F(TablasTest, MissingObjectsEndTheRun) {
  const std::string sinSur = escribe("sinsur.dat", objeto("Z1", "ZONA") + orientaciones("Z1", false));
  const std::string noExiste = std::string(SUITE_TEST_WORK) + "/no-existe.dat";
  // Builds the expected message from UTF-8 pieces and converts it whole, since the engine's text
  // is compared byte for byte in Windows-1252.
  const auto falta = [](const std::string& fichero, const std::string& que, const std::string& nombre,
                        const std::string& tipo) {
    return texto1252::desdeUtf8("Las tablas de límites " + fichero + " no tienen " + que + " \"" + nombre +
                                "\" (ningún objeto \"" + nombre + "\" = " + tipo + ")");
  };
  EXPECT_EQ(fin("Z1", sinSur), falta(sinSur, "la orientación", "SUR-Z1", "ORIENTACION"));
  // Z9 lacks its orientations as well, so this also fixes the order of the checks: the zone is
  // looked for first.
  EXPECT_EQ(fin("Z9", sinSur), falta(sinSur, "la zona climática", "Z9", "ZONA"));
  // A file that does not exist is reported as a missing zone, with the same text as a file without
  // that object.
  EXPECT_EQ(fin("Z1", noExiste), falta(noExiste, "la zona climática", "Z1", "ZONA"));
  // An orientation object is not the zone.
  EXPECT_EQ(fin("NORTE-Z1", sinSur), falta(sinSur, "la zona climática", "NORTE-Z1", "ZONA"));
}

// Runs with the default Global2, so each zone must have its orientation objects in the file. The
// bounds in the loop are loose; exact figures are checked for C3 and E1 only.
TEST_F(TablasTest, ShippedTablesReadForEveryZone) {
  const std::string plox = std::string(SUITE_DATA_DIR) + "/Tablas(Plox).dat";
  const char* zonas[] = {"A3", "A4", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2", "D3", "E1"};
  for (const char* z : zonas) {
    Tablas t(z, plox);
    EXPECT_GT(t.transmitanciaMediaMuros, 0.5f) << z;
    EXPECT_LE(t.transmitanciaMaximaHuecos, 5.7f) << z;
    EXPECT_EQ(t.porcentajeHuecosMaximoNorte, 60) << z;
    // Window U limits never rise with the glazed share.
    for (int g = 0; g < 3; ++g)
      for (int k = 1; k < Tablas::kFranjas; ++k)
        EXPECT_LE(t.transmitanciaHuecos[g][0][k], t.transmitanciaHuecos[g][0][k - 1]) << z;
  }
  Tablas c3("C3", plox);
  EXPECT_FLOAT_EQ(c3.transmitanciaMediaMuros, 0.73f);
  EXPECT_FLOAT_EQ(c3.transmitanciaMaximaMuros, 0.95f);
  EXPECT_FLOAT_EQ(c3.permeabilidadMaximaHuecos, 27.0f);
  EXPECT_FLOAT_EQ(c3.fRsiMinimo[0], 0.56f);
  EXPECT_FLOAT_EQ(c3.transmitanciaHuecosNorte, 4.4f);
  // This figure equals the built-in one, so it shows the final value and not where it came from.
  EXPECT_FLOAT_EQ(c3.factorSolarHuecos[Tablas::kEsteOeste][Tablas::kAlto][5], 0.36f);
  Tablas e1("E1", plox);
  EXPECT_FLOAT_EQ(e1.transmitanciaMaximaCubiertas, 0.46f);
  EXPECT_FLOAT_EQ(e1.fRsiMinimo[1], 0.78f);

  std::string a, b;
  // Stops the test on a failed read; otherwise two empty strings would compare equal below.
  ASSERT_TRUE(ficheros::leeFichero(plox, a));
  ASSERT_TRUE(ficheros::leeFichero(std::string(SUITE_DATA_DIR) + "/Tablas(Kwelt).dat", b));
  // The two data files must stay byte for byte the same, so an edit to one has to be made in the
  // other.
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("\r\n"), std::string::npos);
}

/*
 * Builds small building models from text and checks the motor's comfort scores, results sections,
 * zone summary file and air change rate against values worked out by hand. The helpers at the top
 * compose the input text and read the output back, either as titled text blocks or as raw bytes.
 * Tests that need a building go through pruebas::ObraPrueba, build it, set zone or global data by
 * hand where a case needs it, and then call Edificio. The formula tests call its static functions
 * with no building at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ObraPrueba.h"
#include "TerminaMotor.h"
#include "engine/Edificio.h"
#include "engine/Elemento.h"
#include "engine/Recinto.h"
#include "engine/Resultados.h"
#include "engine/Zona.h"

namespace fs = std::filesystem;
using namespace motor;

namespace {

using pruebas::objeto;

// Shared input for every model. PS measures 4 by 3, and its area of 12 returns in the expected
// values: 12.0 in each summary record and 2.3 * 12 as ventilated volume. The FLOOR comes last
// because no space names its floor, so spaces have to be appended right after it.
const std::string kBase =
    "\"PF\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 10, 0 )\r\n   V3 = ( 10, 8 )\r\n   V4 = ( 0, 8 )\r\n   ..\r\n"
    "\"PS\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 4, 0 )\r\n   V3 = ( 4, 3 )\r\n   V4 = ( 0, 3 )\r\n   ..\r\n"
    "\"C-U2\" = CONSTRUCTION\r\n   TYPE = U-VALUE\r\n   U-VALUE = 2.0\r\n   ..\r\n"
    "\"G1\" = GLASS-TYPE\r\n   TYPE = SHADING-COEF\r\n   SHADING-COEF = 0.8\r\n   GLASS-CONDUCTANCE = 3.3\r\n   "
    "..\r\n" +
    objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n");

// claves goes inside the object after the common keys, so each extra key needs its own indent and
// line end. The name is the only thing that tells two spaces apart.
std::string espacio(const std::string& nombre, const std::string& claves = "") {
  return objeto(nombre, "SPACE",
                "   POLYGON = \"PS\"\r\n   HEIGHT = 2.5\r\n   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n"
                "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\r\n" +
                    claves);
}

// The general data must stay ahead of the objects, and resto follows the floor that closes kBase.
// horas has to match the length of the hourly vectors a test fills in.
std::string obra(int horas, const std::string& resto) {
  return "NUM-HORAS = " + std::to_string(horas) + "\r\nBUILDING-TYPE = REFERENCIA\r\n" + kBase + resto;
}

// The run's results writer on a file of the scratch folder, published while it lives.
struct ResultadosPrueba {
  // The initialiser reads the parameter ruta, not the member. The address of resultados is what
  // gets registered, so the object must stay where it was built: a copy would not be the
  // registered writer.
  explicit ResultadosPrueba(const fs::path& ruta) : ruta(ruta), resultados(ruta.string()) {
    Resultados::PonInstancia(&resultados);
  }
  fs::path ruta;
  Resultados resultados;
};

// The blocks of a results file: title and rows (line ends without their CR).
struct Bloque {
  std::string titulo;
  std::vector<std::string> filas;
};
// Cuts the text at the banners. A title sits between two of them and its rows follow the second,
// so the pieces run: preamble, title, rows, title, rows. A file that cannot be opened reads as
// empty text and yields no blocks.
std::vector<Bloque> bloques(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::string texto{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  std::string sinCr;
  for (char c : texto)
    if (c != '\r') sinCr += c;
  // The line end belongs to the banner, so it is cut away with it and the last row of a block
  // leaves no empty row behind.
  const std::string banner = "\n//***********************************";
  std::vector<std::string> trozos;
  size_t pos = 0;
  for (size_t k; (k = sinCr.find(banner, pos)) != std::string::npos; pos = k + banner.size())
    trozos.push_back(sinCr.substr(pos, k - pos));
  trozos.push_back(sinCr.substr(pos));
  std::vector<Bloque> salida;
  // Piece 0 is whatever precedes the first banner. Titles have odd indices and their rows the next
  // even one; a title with no piece after it is dropped. substr(1) removes the line end left after
  // the banner.
  for (size_t i = 1; i + 1 < trozos.size(); i += 2) {
    Bloque b{trozos[i].substr(1), {}};
    std::stringstream filas(trozos[i + 1]);
    std::string linea;
    std::getline(filas, linea);  // the rows begin with a line end
    while (std::getline(filas, linea)) b.filas.push_back(linea);
    salida.push_back(b);
  }
  return salida;
}
size_t cuenta(const std::string& texto, char c) { return size_t(std::count(texto.begin(), texto.end(), c)); }

std::vector<unsigned char> leeBytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
// Puts four bytes together with the lowest first, whatever the byte order of the machine. It works
// unsigned because the top byte is shifted by 24 bits and could reach the sign. pos is not
// checked, so callers assert the file size first.
std::int32_t entero(const std::vector<unsigned char>& b, size_t pos) {
  std::uint32_t u = 0;
  for (int k = 0; k < 4; ++k) u |= std::uint32_t(b[pos + size_t(k)]) << (8 * k);
  return std::int32_t(u);
}
// Copies the bit pattern instead of converting the number: bytes 00 00 C8 42 make 0x42C80000,
// which reads back as 100.0.
float real(const std::vector<unsigned char>& b, size_t pos) {
  const std::uint32_t u = std::uint32_t(entero(b, pos));
  float f = 0.0f;
  std::memcpy(&f, &u, 4);
  return f;
}

}  // namespace

TEST(EdificioConfort, AdaptiveComfortOfAConstantYear) {
  const Edificio::Confort c = Edificio::TemperaturasConfort(std::vector<float>(8760, 10.0f), 8760);
  // With a constant 10 degrees the monthly line gives 17.8 + 0.31 * 10 = 20.9 and the daily one
  // 18.8 + 0.33 * 10 = 22.1.
  for (int m = 0; m < 12; ++m) EXPECT_NEAR(c.confortMensual[size_t(m)], 20.9f, 1e-4f) << m;
  for (int d = 0; d <= 5; ++d) EXPECT_NEAR(c.confortDiario[size_t(d)], 22.1f, 1e-4f) << d;
  // On day 6 the running mean holds six terms with weights 0.2 * 0.8^k, which add up to 1 - 0.8^6
  // = 0.737856, hence 7.37856. Day 7 follows as 0.8 * 7.37856 + 0.2 * 10 = 7.902848. The shortfall
  // fades over the year, so day 364 is back at 22.1.
  EXPECT_NEAR(c.mediaMovil[6], 7.37856f, 1e-4f);
  EXPECT_NEAR(c.confortDiario[6], 21.2349f, 1e-4f);
  EXPECT_NEAR(c.mediaMovil[7], 7.902848f, 1e-4f);
  EXPECT_NEAR(c.confortDiario[7], 21.4079f, 1e-4f);
  EXPECT_NEAR(c.confortDiario[364], 22.1f, 1e-3f);
  // Hour 8759 is 31 December at 23:00, and takes day 364's comfort temperature.
  const float ultima[7] = {8760, 12, 31, 24, 10, 20.9f, c.confortDiario[364]};
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(c.columnas[k][8759], ultima[k], 1e-4f) << k;
  // A run shorter than a month still divides by the whole month.
  const Edificio::Confort corto = Edificio::TemperaturasConfort(std::vector<float>(24, 10.0f), 24);
  // One day at 10 degrees adds up to 240, divided by January's 744 hours: 0.3226. Months the run
  // does not reach stay at 0.
  EXPECT_NEAR(corto.mediaMensual[0], 10.0f / 31.0f, 1e-5f);
  EXPECT_FLOAT_EQ(corto.mediaMensual[1], 0.0f);
}

TEST(EdificioConfort, DiscomfortScoresBySeasonMonthAndZone) {
  pruebas::ObraPrueba o("EdificioResumen", obra(24, espacio("S1") + espacio("S2", "   MULTIPLIED = 1\r\n") +
                                                        espacio("S3", "   RANGO-CONFORT = 0\r\n")));
  Edificio& e = o.construye();
  const Edificio::Confort c = Edificio::TemperaturasConfort(std::vector<float>(24, 10.0f), 24);
  // The last two values are those of the zone without a comfort band, which counts
  // one per hour on the wrong side of its comfort temperature.
  struct Caso {
    float temperatura, invierno, verano, inviernoSinBanda, veranoSinBanda;
  } casos[] = {
      {18.0f, 24 * 1.64f, 0.0f, 24.0f, 0.0f},  // 1 + (19.6 - 18) / 2.5 every hour
      {30.0f, 0.0f, 24 * 3.16f, 0.0f, 24.0f},  // 1 + (30 - 24.6) / 2.5
      {22.0f, 0.0f, 0.0f, 24.0f, 0.0f},
  };
  // The comfort temperature is 22.1 and the band 2.5, so scoring starts below 19.6 or above 24.6.
  // At 22 degrees the zones differ: S1 is inside its band and scores 0, while S3, with no band, is
  // 0.1 below 22.1 and counts 24 winter hours.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.temperatura);
    // Air temperatures are set by hand, one per hour of the run, so no simulation is needed.
    // Entries of zonas may be null.
    for (auto& z : e.zonas)
      if (z) z->temperaturaAire.assign(24, k.temperatura);
    const auto invierno = e.TablaConfort(c, 24, true), verano = e.TablaConfort(c, 24, false);
    ASSERT_EQ(invierno.size(), 12u);
    EXPECT_NEAR(invierno[0][0], k.invierno, 1e-3f);
    EXPECT_NEAR(verano[0][0], k.verano, 1e-3f);
    // A multiplied space stays 0.
    EXPECT_EQ(invierno[0][1], 0.0f);
    EXPECT_FLOAT_EQ(invierno[0][2], k.inviernoSinBanda);
    EXPECT_FLOAT_EQ(verano[0][2], k.veranoSinBanda);
    // February lies beyond the 24 hours of the run, so its row exists but stays 0.
    EXPECT_EQ(invierno[1][0], 0.0f);
  }
}

TEST(EdificioResumen, ResultsSectionsOutsideTarvo) {
  for (const std::string programa : {"DEMANDA", "Tarvo"}) {
    SCOPED_TRACE(programa);
    pruebas::ObraPrueba o("EdificioResumen", obra(24, espacio("S1") + espacio("S2", "   MULTIPLIED = 1\r\n")),
                          programa);
    Edificio& e = o.construye();
    ResultadosPrueba salida(o.dir / "prueba.res");
    e.EscribeResumen();
    // The writer is closed before the file is measured or read, so that no text is still waiting
    // in a buffer.
    salida.resultados.Cierra();
    if (programa == "Tarvo") {
      EXPECT_EQ(fs::file_size(salida.ruta), 0u);
      EXPECT_TRUE(fs::exists(o.dir / "tmp" / "ResumenRCC.bin"));
      continue;
    }
    const std::vector<Bloque> b = bloques(salida.ruta);
    std::vector<std::string> titulos;
    for (const Bloque& k : b) titulos.push_back(k.titulo);
    EXPECT_EQ(titulos,
              (std::vector<std::string>{
                  "i, mes ,dia, hora, Temperatura exterior, Temperatura operativa de confort Metodo adaptativo 1, "
                  "Temperatura operativa de confort Metodo adaptativo 2",
                  "Temperatura real de cada zona",
                  "Resultados de confort para invierno para todos los meses y todas las zonas",
                  "Resultados de confort para verano para todos los meses y todas las zonas"}));
    // Stops the test here if a block is missing, since the checks below index b directly.
    ASSERT_EQ(b.size(), 4u);
    ASSERT_EQ(b[0].filas.size(), 24u);
    for (size_t h = 0; h < 24; ++h) {
      float v[7] = {};
      ASSERT_EQ(std::sscanf(b[0].filas[h].c_str(), "%f, %f, %f, %f, %f, %f, %f", &v[0], &v[1], &v[2], &v[3], &v[4],
                            &v[5], &v[6]),
                7)
          << b[0].filas[h];
      EXPECT_FLOAT_EQ(v[0], float(h + 1));
      EXPECT_NEAR(v[4], o.excitacion->temperaturaExterior[h], 1e-6f);
    }
    // The multiplied space gives no column.
    ASSERT_EQ(b[1].filas.size(), 24u);
    for (const std::string& f : b[1].filas) EXPECT_EQ(cuenta(f, ','), 1u) << f;
    // The comfort tables do keep a place for the multiplied space: two commas per row here,
    // against one in the temperature block for the same two spaces.
    for (size_t t : {2u, 3u}) {
      ASSERT_EQ(b[t].filas.size(), 12u);
      for (const std::string& f : b[t].filas) EXPECT_EQ(cuenta(f, ','), 2u) << f;
    }
  }
}

TEST(EdificioResumen, ZoneSummaryHoldsTheRecordOfEveryHabitableZone) {
  pruebas::ObraPrueba o("EdificioResumen",
                        obra(24, espacio("S1") + espacio("S2", "   MULTIPLIED = 1\r\n") +
                                     espacio("S3", "   MULTIPLIER = 3\r\n") + espacio("S4", "   TYPE = UNHABITED\r\n")),
                        "Tarvo");
  Edificio& e = o.construye();
  // Only S1 and S3 get a record. S2 is multiplied and S4 unhabited, but both still take up a
  // position in zonas, so S3 is zone 2 and yet the second record of the file.
  for (int k : {0, 2}) {
    Zona& z = *e.zonas[size_t(k)];
    z.PreparaResumen();
    // The last entry of the last hourly array marks the end of each record.
    z.EscribeRealResumen(Zona::kResumenMasaAireExterior + 4 * 8759, 100.0f + float(k));
  }
  // S1's record goes to its place in the file as its results end, and is changed there;
  // S3's, still in hand, goes when the summary is written.
  Zona& s1 = *e.zonas[0];
  s1.EscribeRealResumen(Zona::kResumenCalefaccion, 5.0f);
  // The record number is given by hand before parking, because it decides where S1's record goes.
  s1.registroResumen = 0;
  s1.AparcaResultados();
  EXPECT_TRUE(s1.ResumenEnSuSitio(0));
  s1.AnulaResumen(Zona::kResumenCalefaccion, 0, 1);
  // The final name must not appear until EscribeResumen runs, even though S1's record has already
  // been parked.
  EXPECT_FALSE(fs::exists(o.dir / "tmp" / "ResumenRCC.bin"));
  e.EscribeResumen();
  const auto b = leeBytes(o.dir / "tmp" / "ResumenRCC.bin");
  // A count of four bytes, then one fixed-length record per zone. The last hourly array starts at
  // 250856 and 250856 + 4 * 8760 = 285896, so the marks written above fill the last four bytes of
  // each record.
  ASSERT_EQ(b.size(), 4u + 2u * 285896u);
  EXPECT_EQ(entero(b, 0), 2);
  const char* nombres[2] = {"\"S1\"", "\"S3\""};
  for (size_t r = 0; r < 2; ++r) {
    SCOPED_TRACE(r);
    const size_t base = 4 + r * 285896;
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[base]), nombres[r]);
    EXPECT_FLOAT_EQ(real(b, base + 52), 12.0f);
    EXPECT_EQ(entero(b, base + 60), r == 0 ? 1 : 3);
    EXPECT_EQ(entero(b, base + 168), 0);
    EXPECT_FLOAT_EQ(real(b, base + 250856 + 4 * 8759), r == 0 ? 100.0f : 102.0f);
    EXPECT_EQ(entero(b, base + 5576), 0);
  }
  // No temporary file is left beside it.
  for (const auto& f : fs::directory_iterator(o.dir / "tmp")) EXPECT_NE(f.path().extension(), ".tmp") << f.path();
}

TEST(EdificioResumen, SummaryOfNoHabitableZoneAndMissingWriter) {
  {
    pruebas::ObraPrueba o("EdificioResumen", obra(24, espacio("S1", "   TYPE = UNHABITED\r\n")), "Tarvo");
    o.construye().EscribeResumen();
    // The file is still written when there is nothing to list: a count of 0 and no records.
    EXPECT_EQ(leeBytes(o.dir / "tmp" / "ResumenRCC.bin"), (std::vector<unsigned char>{0, 0, 0, 0}));
  }
  {
    // Outside Tarvo the sections need the run's results writer.
    pruebas::ObraPrueba o("EdificioResumen", obra(24, espacio("S1")));
    Edificio& e = o.construye();
    EXPECT_TERMINA(e.EscribeResumen(), 3, "falta el fichero de resultados");
    // The record holds one year: a longer run is refused, not cut.
    ResultadosPrueba salida(o.dir / "prueba.res");
    // The hours are raised after the building is built, so the limit is met in EscribeResumen
    // itself. The writer exists by now, which rules out the previous stop.
    o.global->numHoras = 8761;
    EXPECT_TERMINA(e.EscribeResumen(), 3, "El resumen de zonas admite a lo sumo 8760 horas");
    EXPECT_FALSE(fs::exists(salida.ruta));  // the stop leaves no results file
  }
}

TEST(EdificioRenovaciones, EnvelopeFlowTermsAndOpaqueCoefficients) {
  // Starts at a value no inflow can have, so the first check shows that the call wrote it.
  float entrada = -1.0f;
  // Facade windows alone at x = 0: inflow windward, outflow leeward.
  const float neto = Edificio::CaudalEnvolvente(0.0f, 1.0f, 2.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, entrada);
  // Half of the 1 * 2 faces each side, which leaves a factor of 1. At x = 0 the differences are
  // 2.4 windward and -4.8 leeward.
  EXPECT_NEAR(entrada, std::pow(2.4f, 0.67f), 1e-5f);
  EXPECT_NEAR(neto, std::pow(2.4f, 0.67f) - std::pow(4.8f, 0.67f), 1e-5f);
  // Roofs always draw out; the openings follow the square root.
  EXPECT_NEAR(Edificio::CaudalEnvolvente(0.0f, 0, 0, 1.0f, 2.0f, 0, 0, 0, entrada), -std::pow(5.76f, 0.67f), 1e-5f);
  // entrada still held the inflow of the first call, so a 0 shows that each call overwrites it and
  // does not add to it.
  EXPECT_EQ(entrada, 0.0f);
  // At x = 2.4 the windward difference is 0 and the leeward one -4.8 - 2.4 = -7.2, so half of the
  // opening area of 2 gives -sqrt(7.2).
  EXPECT_NEAR(Edificio::CaudalEnvolvente(2.4f, 0, 0, 0, 0, 0, 0, 2.0f, entrada), -std::sqrt(7.2f), 1e-5f);
  for (auto [tipo, l] : {std::pair{"Unifamiliar", 0.3f}, {"Bloque", 0.24f}, {"Terciario", 0.1f}, {"Otro", 0.3f}})
    EXPECT_FLOAT_EQ(Edificio::CoeficienteOpaco(tipo), l) << tipo;
}

TEST(EdificioRenovaciones, AirChangeBalancesTheEnvelope) {
  // No windows: the opaque envelope takes the whole flow and the openings nothing, so
  // the root of 0.5 l V (s(2.4 - x) + s(-4.8 - x)) = Q gives the inflow.
  Edificio::Envolvente e;
  e.l = 0.3f;
  e.volumen = 100.0f;
  e.caudal = 50.0f;
  // The sign is handled apart because pow of a negative base with a fractional exponent is not a
  // number.
  auto s = [](double d) { return d == 0 ? 0.0 : (d > 0 ? 1 : -1) * std::pow(std::fabs(d), 0.67); };
  auto f = [&](double x) { return 0.5 * 0.3 * 100 * (s(2.4 - x) + s(-4.8 - x)); };
  double a = -100, b = 100;
  // f falls as x grows, so a flow above 50 means the root lies to the right and a moves up. It
  // settles near x = -4.59, with an inflow of about 55.2 and an outflow of about 5.2; the rate is
  // (50 + 55.2) / 2 / 100, about 0.526.
  for (int i = 0; i < 200; ++i) (f(0.5 * (a + b)) > 50 ? a : b) = 0.5 * (a + b);
  const double entrada = 0.5 * 0.3 * 100 * s(2.4 - a);
  EXPECT_NEAR(Edificio::RenovacionesDe(e), ((50 + entrada) / 2) / 100, 1e-5);
  // Windows leakier than the opening model allows make the openings run backwards:
  // the rate stays a number.
  e.aVentanas = 10.0f;
  e.cVentanas = e.cMedio = 5.0f;
  EXPECT_TRUE(std::isfinite(Edificio::RenovacionesDe(e)));
  // Nothing to ventilate.
  EXPECT_EQ(Edificio::RenovacionesDe(Edificio::Envolvente{}), 0.0f);
  // The rate is a flow divided by the volume, so a volume of 0 has to give 0 even with leaky
  // windows and a flow still set.
  e.volumen = 0.0f;
  EXPECT_EQ(Edificio::RenovacionesDe(e), 0.0f);
}

TEST(EdificioRenovaciones, WindowsAreSortedByTiltAndOnlyHabitableZonesCount) {
  // The wall does not name its space, nor the window its wall: position in the text decides, so
  // each muro must follow the space it belongs to.
  auto muro = [](const std::string& n, const std::string& inclinacion, const std::string& lado) {
    return objeto(
               n, "EXTERIOR-WALL",
               "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = SPACE-" + lado + "\r\n   TILT = " + inclinacion + "\r\n") +
           objeto(n + "-V", "WINDOW",
                  "   GLASS-TYPE = \"G1\"\r\n   X = 0.5\r\n   Y = 0.5\r\n   WIDTH = 1\r\n"
                  "   HEIGHT = 1\r\n   INF-COEF = 27\r\n");
  };
  pruebas::ObraPrueba o(
      "EdificioResumen",
      objeto("BP", "BUILD-PARAMETERS", "   TYPE-BUILD = Terciario\r\n") +
          obra(24, espacio("S1") + muro("M60", "60", "V1") + muro("M61", "61", "V2") + muro("M150", "150", "V3") +
                       espacio("S2", "   TYPE = UNHABITED\r\n") + muro("M90", "90", "V1")));
  Edificio& edificio = o.construye();
  const Edificio::Envolvente e = edificio.ReuneEnvolvente(edificio.seriesZona);
  // The power law brings the flow at a difference of 100 down to a difference of 1: 27 / 100^0.67,
  // about 1.234. All windows share it, so the three mean coefficients match.
  const float c = 27.0f / std::pow(100.0f, 0.67f);
  // Each window measures 1 by 1, so the areas count windows: two of S1's go with the skylights and
  // one with the facade. The M90 window is in the unhabited S2 and adds to neither.
  EXPECT_NEAR(e.aLucernarios, 2.0f, 1e-4f);
  EXPECT_NEAR(e.aVentanas, 1.0f, 1e-4f);
  EXPECT_NEAR(e.cVentanas, c, 1e-4f);
  EXPECT_NEAR(e.cLucernarios, c, 1e-4f);
  EXPECT_NEAR(e.cMedio, c, 1e-4f);
  EXPECT_NEAR(e.volumen, (2.5f - 0.2f) * 12.0f, 1e-4f);
  EXPECT_FLOAT_EQ(e.l, 0.1f);
}

TEST(EdificioRenovaciones, EnclosureAccessorsCheckTheirIndex) {
  pruebas::ObraPrueba o("EdificioResumen", obra(24, espacio("S1")));
  Edificio& e = o.construye();
  EXPECT_EQ(e.DameRecintoExteriores(), e.recintoExteriores.get());
  EXPECT_EQ(e.DameRecintoVirtuales(), e.recintoVirtuales.get());
  EXPECT_EQ(e.DameRecintoSombras(), e.recintoSombras.get());
  // The accessors return the pointers that Edificio's own smart pointers hold, so the building
  // keeps ownership. With a single space, 0 is the only valid index and 1 the first one past the
  // end.
  EXPECT_EQ(e.DameRecintoEspacio(0), e.recintosEspacio[0].get());
  EXPECT_TERMINA(e.DameRecintoEspacio(1), 3, "recinto de espacio 1 fuera de rango");
  EXPECT_TERMINA(e.DameRecintoSuperficie(-1), 3, "recinto de superficie -1 fuera de rango");
}

/*
 * Writes small artificial climate years to disk, packed or as text, and checks what the run's
 * reader (Excitacion) and the whole-year reader (Meteo) make of them. Most years are constant or
 * follow a simple formula of the hour, so a value read back tells which hour of the file it came
 * from. The readers take the hours of the run, the reference longitude and the program from a
 * shared Global2, which the fixture installs before each test and withdraws after it. Its window
 * and program must therefore be set before LeeClima is called. Damaged, short or missing files
 * must end the run with code 1 and a message that names the file or the place in it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "TerminaMotor.h"
#include "engine/ClimaTexto.h"
#include "engine/CorrienteAire.h"
#include "engine/Excitacion.h"
#include "engine/Global2.h"
#include "engine/Meteo.h"
#include "engine/MeteoBinDOE2.h"
#include "platform/Ficheros.h"

namespace {

using namespace motor;

const int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Turns the radiation of the packed file into W/m²: 100 becomes 315.46.
constexpr float kBtu = static_cast<float>(1055.05585262 * 0.0029899751157527);

float aCelsius(float f) { return (f - 32.0f) * 5.0f / 9.0f; }

// Reads one raw word of the packed file; record, slot, hour and word count from 1. A record is 60
// bytes of header, 16 day slots of 24 hours × 4 words, and a 4-byte trailing marker: 60 + 6144 + 4
// = 6208. Record 13, slot 7, hour 5, word 2 is at 74496 + 60 + 4 × 593 = 76928.
int32_t palabra(const std::string& datos, int registro, int ranura, int hora, int w) {
  const size_t pos = static_cast<size_t>(registro - 1) * 6208 + 60 +
                     4 * static_cast<size_t>(96 * (ranura - 1) + 4 * (hora - 1) + (w - 1));
  int32_t v;
  std::memcpy(&v, datos.data() + pos, 4);
  return v;
}

// A run-wide state for the readers, with the hours and reference longitude of a test.
class Clima : public ::testing::Test {
 protected:
  // The default is a whole year at meridian 15. Tests that need another window or program change
  // the fields afterwards, and the readers see it because the installed pointer refers to this
  // same object.
  void SetUp() override {
    std::filesystem::create_directories(dir);
    global.numHoras = 8760;
    global.horaInicial = 0;
    global.horaFinal = 8759;
    global.longitudReferencia = 15.0f;
    global.longitudEnRango = true;
    global.programa = "DEMANDA";
    Global2::PonInstancia(&global);
  }
  void TearDown() override { Global2::PonInstancia(nullptr); }

  // Keeps the three fields consistent; the last hour is inclusive, so 4344 and 48 give 4391.
  void ventana(int primera, int horas) {
    global.horaInicial = primera;
    global.numHoras = horas;
    global.horaFinal = primera + horas - 1;
  }

  static AnyoDOE2 anyoConstante(const HoraDOE2& hora) {
    AnyoDOE2 a;
    a.estacion = "PRUEBA";
    a.anyo = 2000;
    a.latitud = 40.4f;
    a.longitud = 3.7f;  // west positive
    a.huso = -1;
    // A different value for each month, 50 to 61, so that an exchange of months would show.
    for (int m = 0; m < 12; ++m) a.temperaturaSuelo[m] = 50.0f + m;
    a.horas.assign(8760, hora);
    return a;
  }

  std::string escribe(const std::string& nombre, const AnyoDOE2& a) {
    const std::string ruta = dir + "/" + nombre;
    std::string error;
    // The function returns a value, so gtest's ASSERT macros cannot be used in it; a failed write
    // is recorded and the test goes on.
    EXPECT_TRUE(EscribeMeteoBinDOE2(ruta, a, &error)) << error;
    return ruta;
  }

  // A text year whose dry bulb is 0.1 × the line's hour of the year.
  static ClimaTexto textoRampa() {
    ClimaTexto c;
    c.titulo = "Rampa";
    c.latitud = 40.4f;
    c.longitud = 15.0f;
    c.altitud = 650.0f;
    for (int m = 1, k = 0; m <= 12; ++m)
      for (int d = 1; d <= kDiasMes[m - 1]; ++d)
        for (int h = 1; h <= 24; ++h, ++k) {
          RegistroClimaTexto r;
          r.mes = m;
          r.dia = d;
          r.hora = h;
          // k counts from 0 at the first line of the year, so 12.5 degrees means line hour 125,
          // and values between two lines show how the reader interpolates.
          r.seca = 0.1f * k;
          r.humedad = 0.003f;
          r.directa = 100.0f;
          r.difusa = 50.0f;
          r.viento = 2.0f;
          r.direccion = 90.0f;
          r.cenit = 90.0f;
          c.registros.push_back(r);
        }
    return c;
  }

  std::string escribe(const std::string& nombre, const ClimaTexto& c) {
    const std::string ruta = dir + "/" + nombre;
    std::string error;
    EXPECT_TRUE(EscribeClimaTexto(ruta, c, &error)) << error;
    return ruta;
  }

  Global2 global;
  const std::string dir = std::string(SUITE_TEST_WORK) + "/clima";
};

TEST_F(Clima, PackedWordsDecodeToTheirUnits) {
  HoraDOE2 h;
  h.seca = 68;
  h.humeda = 59;
  h.presion = 29.8f;
  h.global = 100;
  const std::string ruta = escribe("palabras.bin", anyoConstante(h));
  std::string datos;
  ASSERT_TRUE(ficheros::leeFichero(ruta, datos));
  ASSERT_EQ(datos.size(), 24u * 6208u);
  // The low byte is 68 + 99 = 167 and the next one 59 + 99 = 158, which leaves 148 above them for
  // the pressure: 148 × 65536 + 158 × 256 + 167 = 9739943.
  EXPECT_EQ(palabra(datos, 1, 1, 1, 1), 9739943);
  // The total radiation starts at bit 20 of the second word. Looking at a record in the middle of
  // the file also tests the record, slot and hour sizes.
  EXPECT_EQ(palabra(datos, 13, 7, 5, 2), 100 * 1048576);

  std::vector<int> mes(8760);
  std::vector<float> dia(8760), hora(8760), seca(8760), humeda(8760), dn(8760), gl(8760), w(8760), nubes(8760),
      p(8760), v(8760), dir(8760);
  float lat, lon, huso, mensual[12];
  // The caller supplies arrays for 8760 hours, and 0 means success. The values come back in the
  // file's own units, still unconverted.
  ASSERT_EQ(LeeMeteoBinDOE2(ruta.c_str(), mes.data(), dia.data(), hora.data(), seca.data(), humeda.data(), dn.data(),
                            gl.data(), w.data(), nubes.data(), p.data(), v.data(), dir.data(), &lat, &lon, &huso,
                            mensual),
            0);
  EXPECT_FLOAT_EQ(seca[4000], 68.0f);
  EXPECT_FLOAT_EQ(humeda[4000], 59.0f);
  EXPECT_NEAR(p[4000] * 3386.38815789f, 100914.0f, 1.0f);
  EXPECT_NEAR(gl[4000] * kBtu, 315.46f, 0.01f);
  EXPECT_FLOAT_EQ(lat, 40.4f);
  EXPECT_FLOAT_EQ(lon, 3.7f);
  EXPECT_FLOAT_EQ(huso, -1.0f);
  EXPECT_FLOAT_EQ(mensual[11], 61.0f);

  Excitacion e(ruta.c_str());
  e.LeeClima();
  ASSERT_EQ(e.temperaturaExterior.size(), 8760u);
  EXPECT_NEAR(e.temperaturaExterior[100], 20.0f, 1e-4);
  CorrienteAire aire;
  // 68 and 59 °F are 20 and 15 °C, so the humidity must follow from the wet bulb at the pressure
  // in the file, not at the standard one.
  aire.ponth(20, 15, 29.8f * 3386.38815789f);
  EXPECT_NEAR(e.humedadAbsoluta[100], aire.dame("w"), 1e-6);
  EXPECT_NEAR(e.difusaHorizontal[0], 315.46f, 0.01f);  // night: all of the total is diffuse
  EXPECT_FLOAT_EQ(e.longitud, -3.7f);                  // east positive for a reference within [-30, 30]
  EXPECT_FLOAT_EQ(e.altitud, 0.0f);
}

TEST_F(Clima, DaysFillTheTwoRecordsOfTheirMonth) {
  AnyoDOE2 a = anyoConstante(HoraDOE2{});
  for (int m = 1, k = 0; m <= 12; ++m)
    for (int d = 1; d <= kDiasMes[m - 1]; ++d)
      for (int h = 1; h <= 24; ++h, ++k) {
        // Dry bulb, wet bulb and wind carry the day, the month and the hour, so each hour read
        // back identifies itself.
        a.horas[static_cast<size_t>(k)].seca = 20.0f + d;
        a.horas[static_cast<size_t>(k)].humeda = static_cast<float>(m);
        a.horas[static_cast<size_t>(k)].velocidad = static_cast<float>(h);
      }
  const std::string ruta = escribe("dias.bin", a);
  std::string datos;
  // The low byte of an hour's first word is the dry bulb plus 99: 31 January has 20 + 31 = 51 and
  // so 150.
  ASSERT_TRUE(ficheros::leeFichero(ruta, datos));
  // January's second record: days 17..31 in slots 1..15, slot 16 unused.
  EXPECT_EQ(palabra(datos, 2, 15, 1, 1) % 256, 99 + 20 + 31);
  // An unused slot must stay zero throughout; a packed hour with a temperature could not give 0.
  EXPECT_EQ(palabra(datos, 2, 16, 1, 1), 0);
  // February's second record holds 12 days.
  EXPECT_EQ(palabra(datos, 4, 12, 24, 1) % 256, 99 + 20 + 28);
  EXPECT_EQ(palabra(datos, 4, 13, 1, 1), 0);

  std::vector<int> mes(8760);
  std::vector<float> dia(8760), hora(8760), seca(8760), humeda(8760), dn(8760), gl(8760), w(8760), nubes(8760),
      p(8760), v(8760), dir(8760);
  float lat, lon, huso, mensual[12];
  ASSERT_EQ(LeeMeteoBinDOE2(ruta.c_str(), mes.data(), dia.data(), hora.data(), seca.data(), humeda.data(), dn.data(),
                            gl.data(), w.data(), nubes.data(), p.data(), v.data(), dir.data(), &lat, &lon, &huso,
                            mensual),
            0);
  // Chosen at the joins: the first hour of the year, the last day of January in its second record,
  // the two hours on either side of the change from February to March (1415 and 1416), and the
  // last hour.
  const struct {
    int indice, mes, dia, hora;
  } casos[] = {{0, 1, 1, 1}, {30 * 24, 1, 31, 1}, {(31 + 27) * 24 + 23, 2, 28, 24}, {59 * 24, 3, 1, 1},
               {8759, 12, 31, 24}};
  for (const auto& c : casos) {
    const size_t i = static_cast<size_t>(c.indice);
    EXPECT_EQ(mes[i], c.mes) << c.indice;
    EXPECT_FLOAT_EQ(dia[i], static_cast<float>(c.dia)) << c.indice;
    EXPECT_FLOAT_EQ(hora[i], static_cast<float>(c.hora)) << c.indice;
    EXPECT_FLOAT_EQ(seca[i], 20.0f + c.dia) << c.indice;
    EXPECT_FLOAT_EQ(humeda[i], static_cast<float>(c.mes)) << c.indice;
    EXPECT_FLOAT_EQ(v[i], static_cast<float>(c.hora)) << c.indice;
  }
}

TEST_F(Clima, SummerTimeShiftsThePackedYear) {
  AnyoDOE2 a = anyoConstante(HoraDOE2{});
  // Whole degrees from 20 to 149, at most 248 with the 99 added, so they still fit the low byte;
  // neighbouring hours always differ, which makes a shift of one visible.
  for (int i = 0; i < 8760; ++i) a.horas[static_cast<size_t>(i)].seca = 20.0f + static_cast<float>(i % 130);
  const std::string ruta = escribe("verano.bin", a);
  auto fichero = [&](int i) { return aCelsius(20.0f + static_cast<float>(i % 130)); };

  Excitacion e(ruta.c_str());
  e.LeeClima();
  const std::vector<float>& t = e.temperaturaExterior;
  // 2160 = 90 × 24 is the first hour of 1 April, still on winter time, so it takes its own file
  // hour.
  EXPECT_FLOAT_EQ(t[2160], fichero(2160));
  EXPECT_FLOAT_EQ(t[2161], fichero(2161));  // the skipped clock hour repeats the next one
  EXPECT_FLOAT_EQ(t[2162], fichero(2161));
  // Inside summer time the clock is an hour ahead, so run hour s takes file hour s - 1.
  EXPECT_FLOAT_EQ(t[5000], fichero(4999));
  // 7296 = 304 × 24 opens 1 November and is the last hour still one behind.
  EXPECT_FLOAT_EQ(t[7296], fichero(7295));
  EXPECT_FLOAT_EQ(t[7297], fichero(7297));  // file hours 7296 and 7297 meet here; the later stays
  EXPECT_FLOAT_EQ(t[8759], fichero(8759));

  // A run that starts inside summer time has its first hour filled from the next.
  ventana(4344, 48);
  Excitacion julio(ruta.c_str());
  julio.LeeClima();
  ASSERT_EQ(julio.temperaturaExterior.size(), 48u);
  // Hour 0 would need file hour 4343, which lies before the window, so it repeats its neighbour.
  // Hour 47 is still shifted: 4344 + 47 - 1 = 4390.
  EXPECT_FLOAT_EQ(julio.temperaturaExterior[0], fichero(4344));
  EXPECT_FLOAT_EQ(julio.temperaturaExterior[1], fichero(4344));
  EXPECT_FLOAT_EQ(julio.temperaturaExterior[47], fichero(4390));
}

TEST_F(Clima, SkyTemperatureUsesTheSeasonCloudAmountNotTheFile) {
  HoraDOE2 h;
  h.seca = 50;
  h.humeda = 45;
  h.nubes = 0;
  const std::string despejado = escribe("despejado.bin", anyoConstante(h));
  h.nubes = 10;
  const std::string cubierto = escribe("cubierto.bin", anyoConstante(h));
  Excitacion a(despejado.c_str()), b(cubierto.c_str());
  a.LeeClima();
  b.LeeClima();
  // The two files differ in cloud amount alone, 0 against 10, so exact equality shows that the
  // file's figure has no influence.
  EXPECT_EQ(a.temperaturaCielo, b.temperaturaCielo);
  EXPECT_LT(a.temperaturaCielo[100], a.temperaturaExterior[100]);
  // 3 tenths in summer time give a colder sky than 5 in winter for the same air.
  EXPECT_LT(a.temperaturaCielo[4000], a.temperaturaCielo[100]);
}

TEST_F(Clima, DirectRadiationOnTheHorizontal) {
  HoraDOE2 h;
  h.directaNormal = 100;  // and no total: the diffuse comes out negative
  const std::string ruta = escribe("directa.bin", anyoConstante(h));
  Excitacion e(ruta.c_str());
  e.LeeClima();
  Meteo m;
  m.Lee(ruta.c_str());
  ASSERT_TRUE(m.Leido());
  int bajo = 0, alto = 0;
  for (int i = 0; i < 8760; ++i) {
    // The run's reader drops the direct part once the sun is 7 degrees or less above the horizon;
    // below that zenith limit it is the normal radiation times the cosine of the zenith.
    if (e.cenitSolar[i] >= 83.0f) {
      EXPECT_FLOAT_EQ(e.directaHorizontal[i], 0.0f) << i;
      ++bajo;
    } else {
      EXPECT_NEAR(e.directaHorizontal[i], 100 * kBtu * std::cos(e.cenitSolar[i] * 3.14159265f / 180), 1e-3) << i;
      ++alto;
    }
    EXPECT_FLOAT_EQ(e.difusaHorizontal[i], 0.0f) << i;
    // With a total of 0 the remainder is minus the direct part. The whole-year reader keeps that
    // negative value, while the run's reader raises it to 0.
    EXPECT_NEAR(m.difusaHorizontal[i], -m.directaHorizontal[i], 1e-3) << i;
  }
  // Make sure both branches of the loop really ran; a sun position stuck on one side would
  // otherwise pass.
  EXPECT_GT(bajo, 0);
  EXPECT_GT(alto, 3500);
  // The whole-year reader takes the file hour as solar time and has no cut-off.
  const int mediodia = 11 + 24 * 171;  // hour 12 of 21 June
  // At solar noon the azimuth is 0 and the zenith is latitude less declination, 40.4 - 23.45 =
  // 16.95 degrees. The negative diffuse is then about -301.8.
  EXPECT_NEAR(m.azimut[mediodia], 0.0f, 1e-3);
  EXPECT_NEAR(m.cenit[mediodia], 40.4f - 23.45f, 0.01f);
  EXPECT_NEAR(m.difusaHorizontal[mediodia], -100 * kBtu * std::cos((40.4f - 23.45f) * 3.14159265f / 180), 0.01f);
  EXPECT_FLOAT_EQ(m.longitud, -3.7f);
}

// The text after the last dot has to be exactly "bin" in lower case. A folder called a.bin or a
// name that merely ends in those letters does not count.
TEST_F(Clima, ExtensionDecidesTheLayout) {
  const struct {
    const char* nombre;
    bool binario;
  } casos[] = {{"zonaD3.bin", true}, {"/d/zona.met", false}, {"zonaD3.BIN", false}, {"zonabin", false},
               {"a.bin/clima", false}, {"a.bin.met", false}, {".bin", true}};
  for (const auto& c : casos) EXPECT_EQ(EsClimaBinario(c.nombre), c.binario) << c.nombre;

  // A packed file under an upper-case extension is read as text, and is not text.
  const std::string ruta = escribe("x.BIN", anyoConstante(HoraDOE2{}));
  Excitacion e(ruta.c_str());
  // The message must contain the path, since the same failure can come from any climate file.
  EXPECT_TERMINA(e.LeeClima(), 1, "x.BIN");

  // The file is found whatever the case of its name on disk; the layout follows the
  // name asked for.
  const std::string enDisco = escribe("Mayusculas.bin", anyoConstante(HoraDOE2{}));
  // The name asked for ends in .bin, so the file is read as packed although its name on disk
  // starts with a capital.
  Excitacion otra((dir + "/mayusculas.bin").c_str());
  otra.LeeClima();
  EXPECT_NEAR(otra.temperaturaExterior[0], 15.0f, 1e-4);
}

TEST_F(Clima, ShortOrBrokenPackedFilesEndTheRun) {
  const std::string ruta = escribe("entero.bin", anyoConstante(HoraDOE2{}));
  std::string datos;
  ASSERT_TRUE(ficheros::leeFichero(ruta, datos));
  const std::string corto = dir + "/corto.bin";
  // Takes away one whole record, so the 23 left are each well formed and only the length gives the
  // fault away.
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(corto, datos.substr(0, datos.size() - 6208)));
  Excitacion e(corto.c_str());
  EXPECT_TERMINA(e.LeeClima(), 1, "Error en los datos meteorológicos: " + corto);
  Meteo m;
  EXPECT_TERMINA(m.Lee(corto.c_str()), 1, corto);
  EXPECT_FALSE(m.Leido());

  // Only the last record's trailing marker may be missing.
  const std::string sinMarca = dir + "/sinmarca.bin";
  // Without its last 4 bytes the file still holds all its hours, so the reader has to accept it.
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(sinMarca, datos.substr(0, datos.size() - 4)));
  m.Lee(sinMarca.c_str());
  EXPECT_TRUE(m.Leido());

  std::string cambiado = datos;
  const int32_t otro = 9;
  // Byte 40 of the fifth record lies in its 60-byte header, ahead of the hours. The data are
  // intact, yet the reader must stop and name record 5.
  std::memcpy(&cambiado[4 * 6208 + 40], &otro, 4);
  const std::string malNumerado = dir + "/numeros.bin";
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(malNumerado, cambiado));
  EXPECT_TERMINA(m.Lee(malNumerado.c_str()), 1, "registro 5");

  const std::string falta = dir + "/no-existe.bin";
  EXPECT_TERMINA(m.Lee(falta.c_str()), 1, falta);
}

TEST_F(Clima, TextYearFollowsTheClockThroughTheYear) {
  const std::string ruta = escribe("rampa.met", textoRampa());
  Excitacion e(ruta.c_str());
  e.LeeClima();
  EXPECT_FLOAT_EQ(e.latitud, 40.4f);
  EXPECT_FLOAT_EQ(e.longitud, 15.0f);  // the text file is already in the reference's convention
  EXPECT_FLOAT_EQ(e.altitud, 650.0f);
  // Solar time runs behind the clock by the equation of time (-14.2 min on 11 February).
  const int febrero = (31 + 10) * 24 + 12;
  // The site is on its reference meridian, 15, so no longitude correction mixes in. Hour 996 is
  // read at 996 - 0.237, which gives 99.576 degrees.
  EXPECT_NEAR(e.temperaturaExterior[febrero], 0.1f * (febrero - 14.2f / 60), 2e-3);
  // In summer time the clock is a further hour ahead (equation of time near 0 on 15 June).
  const int junio = (151 + 14) * 24 + 12;
  // Hour 3972 reads the line of 3971 and gives 397.1 degrees.
  EXPECT_NEAR(e.temperaturaExterior[junio], 0.1f * (junio - 1), 5e-3);
  // These columns are the same on every line, so interpolating between hours must leave them
  // unchanged.
  EXPECT_FLOAT_EQ(e.difusaHorizontal[junio], 50.0f);
  EXPECT_FLOAT_EQ(e.direccionViento[junio], 90.0f);
  EXPECT_NEAR(e.humedadAbsoluta[junio], 0.003f, 1e-6);

  // The same file read for the whole-year data.
  Meteo m;
  m.Lee(ruta.c_str());
  ASSERT_TRUE(m.Leido());
  EXPECT_NEAR(m.temperatura[febrero], 0.1f * febrero, 1e-3);
  EXPECT_FLOAT_EQ(m.latitud, 40.4f);
  // After reading, the date fields hold those of the last line.
  EXPECT_EQ(m.mes, 12);
  EXPECT_EQ(m.dia, 31);
  EXPECT_EQ(m.hora, 24);
  CorrienteAire aire;
  // The expected value uses standard pressure although the file gives an altitude of 650 m.
  aire.pontw(m.temperatura[febrero], 0.003f, 101325);
  EXPECT_FLOAT_EQ(m.humedadRelativa[febrero], aire.dame("hr"));
}

TEST_F(Clima, TextRunStartingInSummerKeepsSummerTime) {
  // Summer time goes by the hour of the year, not by the record's place in the run.
  const std::string ruta = escribe("julio.met", textoRampa());
  ventana(4344, 48);
  Excitacion e(ruta.c_str());
  e.LeeClima();
  ASSERT_EQ(e.temperaturaExterior.size(), 48u);
  // At s = 0 the time wanted is 4342.94, which gives 434.29 degrees. The reader must use lines
  // from before the window for it, where the packed year repeats its neighbour.
  for (int s : {0, 12, 47}) EXPECT_NEAR(e.temperaturaExterior[s], 0.1f * (4344 + s - 1 - 3.7f / 60), 0.02f) << s;
}

TEST_F(Clima, TextLineEndsDoNotMatter) {
  const std::string crlf = escribe("crlf.met", textoRampa());
  std::string datos;
  ASSERT_TRUE(ficheros::leeFichero(crlf, datos));
  // If the writer stopped using CR LF, the two files would be equal and the comparison would prove
  // nothing.
  ASSERT_NE(datos.find("\r\n"), std::string::npos);
  std::string lf;
  for (char c : datos)
    if (c != '\r') lf += c;
  const std::string rutaLf = dir + "/lf.met";
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(rutaLf, lf));
  Excitacion a(crlf.c_str()), b(rutaLf.c_str());
  a.LeeClima();
  b.LeeClima();
  // Exact equality is right here: the numbers in both files are the same text.
  EXPECT_EQ(a.temperaturaExterior, b.temperaturaExterior);
  EXPECT_EQ(a.azimutSolar, b.azimutSolar);
}

TEST_F(Clima, PeakRunsTakeTextRecordsInOrder) {
  ClimaTexto c = textoRampa();
  c.registros.resize(48);
  // Night, then the first two daylight hours; one record with the sun below the horizon.
  c.registros[5].azimut = 0;
  // The step between the two daylight records is 10 degrees; carried back one hour from -110 it
  // gives -120 at record 5, instead of the 0 stored there.
  c.registros[6].azimut = -110;
  c.registros[7].azimut = -100;
  c.registros[30].cenit = 95;
  const std::string ruta = escribe("punta.met", c);
  // The program name selects this way of reading, so it must be set before LeeClima. Record s then
  // goes to hour s, with neither equation of time nor summer time.
  global.programa = "PUNTA";
  ventana(0, 48);
  Excitacion e(ruta.c_str());
  e.LeeClima();
  for (int s : {0, 10, 47}) EXPECT_NEAR(e.temperaturaExterior[s], 0.1f * s, 1e-4) << s;
  // Across sunrise the azimuth comes from the two daylight records.
  EXPECT_FLOAT_EQ(e.azimutSolar[5], -120.0f);
  EXPECT_FLOAT_EQ(e.azimutSolar[6], -110.0f);
  // The 95 of the record is held at 90, the horizon.
  EXPECT_FLOAT_EQ(e.cenitSolar[30], 90.0f);
}

TEST_F(Clima, ShortOrMalformedTextFilesEndTheRun) {
  ClimaTexto c = textoRampa();
  // The message counts the hours found against those of a year, even though the 100 present are
  // correct.
  c.registros.resize(100);
  const std::string corto = escribe("corto.met", c);
  Excitacion e(corto.c_str());
  EXPECT_TERMINA(e.LeeClima(), 1, corto + ": faltan datos: 100 horas de las 8760");
  Meteo m;
  EXPECT_TERMINA(m.Lee(corto.c_str()), 1, corto);

  const std::string completo = escribe("roto.met", textoRampa());
  std::vector<std::string> lineas;
  std::string datos;
  ASSERT_TRUE(ficheros::leeFichero(completo, datos));
  const size_t inicio = [&] {
    size_t p = 0;
    for (int i = 0; i < 51; ++i) p = datos.find('\n', p) + 1;
    return p;
  }();
  // The replaced stretch includes the CR, so this line ends in LF alone; what must stop the
  // readers is the missing fields and the x.
  datos.replace(inicio, datos.find('\n', inicio) - inicio, "2 20 3 4.5 x");
  const std::string roto = dir + "/roto2.met";
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(roto, datos));
  Excitacion r(roto.c_str());
  EXPECT_TERMINA(r.LeeClima(), 1, "línea 52");
  EXPECT_TERMINA(m.Lee(roto.c_str()), 1, "línea 52");
}

TEST_F(Clima, TextDatesNoIntegerHoldsEndTheRunNamingTheLine) {
  std::string datos;
  ASSERT_TRUE(ficheros::leeFichero(escribe("fechas.met", textoRampa()), datos));
  size_t inicio = 0;
  for (int i = 0; i < 51; ++i) inicio = datos.find('\n', inicio) + 1;
  // Stops before the CR, so the new line keeps the ending of the old one.
  const size_t largo = datos.find('\r', inicio) - inicio;
  struct Caso {
    const char* fecha;  // month, day and hour of line 52
    bool paraExcitacion;  // the run's reader tests month and day only
  };
  // 1e40 is beyond even a float, and 1e12 fits a float but not a 32-bit integer. Converting such a
  // value to int is undefined in C++, so the range has to be tested on the number as read.
  for (const Caso& c : {Caso{"1e40 3 4", true}, Caso{"3 -1e40 4", true}, Caso{"3 1e12 4", true},
                        Caso{"3 1 1e40", false}}) {
    std::string roto = datos;
    // The other fields are ordinary values, so the date is the one reason left to reject the line.
    roto.replace(inicio, largo, std::string(c.fecha) + " 4.5 0 100 50 0.003 0 2 90 0 90 0");
    const std::string ruta = dir + "/fechas2.met";
    ASSERT_TRUE(ficheros::escribeFicheroAtomico(ruta, roto));
    Meteo m;
    EXPECT_TERMINA(m.Lee(ruta.c_str()), 1, "línea 52: mes, día u hora fuera de rango");
    if (!c.paraExcitacion) continue;
    Excitacion e(ruta.c_str());
    EXPECT_TERMINA(e.LeeClima(), 1, "línea 52: mes o día fuera de rango");
  }
}

}  // namespace

// libJorvel.so through a real JVM (-Xcheck:jni): the Java class with the host's native
// declarations reads synthetic files written here byte by byte after the two layouts,
// the installed packed climate of Madrid (checked against the engine's own reader) and
// the zone results of a real engine run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Hospedador.h"
#include "FicherosPrueba.h"
#include "engine/MeteoBinDOE2.h"

namespace fs = std::filesystem;

namespace {

constexpr int kHoras = 8760;
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The value an array element still holds when the library has not written it; the tests compare
// against it to prove that nothing was copied. It is exact as a float, so equality works, and the
// integer arrays are checked against -7777 in the same way.
constexpr float kMarca = -7777.0f;

using prueba::lee;

// Truncates any earlier file of that name, so a test that reuses a name starts from its own bytes
// alone.
void escribe(const fs::path& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << bytes;
}

// Writes the word low byte first, whatever the machine's order: 6200 (0x1838) becomes 38 18 00 00.
// The shifts are made on the unsigned value so that negative numbers keep their bit pattern. The
// four bytes must already exist in b, because nothing here makes it longer.
void ponEntero(std::string& b, size_t at, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) b[at + size_t(k)] = char((u >> (8 * k)) & 0xFF);
}

// Stores the float's own bits through ponEntero, so 1.0f (0x3F800000) lies in the file as 00 00 80
// 3F.
void ponReal(std::string& b, size_t at, float v) {
  std::int32_t w;
  std::memcpy(&w, &v, 4);
  ponEntero(b, at, w);
}

// Quotes a word for the shell, so that blanks and parentheses in paths reach the program
// unchanged. The word itself must not contain a single quote.
std::string q(const std::string& s) { return "'" + s + "'"; }

// Runs the Java host; its standard output and error.
std::string java(const std::vector<std::string>& argumentos) {
  // Each run overwrites this one file, so the text is read back before the next run starts.
  const fs::path salida = fs::path(SUITE_TEST_WORK) / "java.txt";
  std::string orden = entornoHospedador(false) + " " + q(JAVA_EXE) + " -Xcheck:jni -cp " + q(JORVEL_CLASES) +
                      " pivr2.nucleo.cpp.Jorvel " + q(JORVEL_SO);
  for (const std::string& a : argumentos) orden += " " + q(a);
  orden += " > " + q(salida.string()) + " 2>&1";
  // The status is 0 only if the host ended normally with code 0. The checks below are EXPECT and
  // not ASSERT because ASSERT cannot be used in a function that returns a value; after a failure
  // the caller still gets the text.
  const int estado = std::system(orden.c_str());
  const std::string texto = lee(salida);
  EXPECT_EQ(estado, 0) << texto;
  // -Xcheck:jni reports misuse as warnings on the output.
  EXPECT_EQ(texto.find("WARNING"), std::string::npos) << texto;
  // A JNI error that the virtual machine cannot continue from is announced as "FATAL ERROR in
  // native method".
  EXPECT_EQ(texto.find("FATAL"), std::string::npos) << texto;
  return texto;
}

// The big-endian dump the Java host writes.
class Volcado {
 public:
  // Takes the whole dump into memory; the reading methods then move i_ forward, so they must be
  // called in the order in which the values were written.
  explicit Volcado(const fs::path& p) : b_(lee(p)) {}
  // Reads four bytes, high byte first: 00 00 22 38 gives 8760. When fewer than four remain it
  // records a failure, returns 0 and does not advance, so that a short dump yields zeros and empty
  // arrays instead of reading past the end.
  std::int32_t entero() {
    EXPECT_LE(i_ + 4, b_.size());
    if (i_ + 4 > b_.size()) return 0;
    std::uint32_t u = 0;
    // The cast to unsigned char keeps a byte of 0x80 or more from being extended with its sign and
    // spoiling the bits already gathered.
    for (int k = 0; k < 4; ++k) u = u << 8 | static_cast<unsigned char>(b_[i_++]);
    return static_cast<std::int32_t>(u);
  }
  float real() {
    const std::int32_t w = entero();
    float f;
    std::memcpy(&f, &w, 4);
    return f;
  }
  // An array is its length followed by its elements. A negative length gives an empty vector, so
  // here a null array and an empty one look the same; texto() does tell them apart.
  std::vector<float> reales() {
    std::vector<float> v(size_t(std::max(entero(), 0)));
    for (float& f : v) f = real();
    return v;
  }
  std::vector<std::int32_t> enteros() {
    std::vector<std::int32_t> v(size_t(std::max(entero(), 0)));
    for (auto& e : v) e = entero();
    return v;
  }
  // A negative length stands for a null string, returned as "(null)" so that it differs from an
  // empty one. If the text is cut short, i_ still advances by the full length and alFinal() then
  // fails.
  std::string texto() {
    const std::int32_t n = entero();
    if (n < 0) return "(null)";
    std::string t = b_.substr(i_, size_t(n));
    i_ += size_t(n);
    return t;
  }
  // True only when the dump was consumed exactly, which catches both missing values and values
  // left over.
  bool alFinal() const { return i_ == b_.size(); }

 private:
  std::string b_;
  size_t i_ = 0;
};

struct Meteo {
  // Latitude, longitude and time zone, in that order. Of the other arrays, suelo has one value per
  // month and the rest one per hour of the year.
  std::vector<float> situacion;
  std::vector<std::int32_t> mes;
  std::vector<float> dia, hora, seca, humeda, directa, global, humedad, nubes, presion, suelo, velocidad, direccion;
};

// Has the host unpack the climate and reads its dump. The dump carries no names, so the order of
// the reads below is the only thing that ties each array to its field. A caller that wants to
// check the messages passes salida.
Meteo leeMeteo(const fs::path& clima, std::string* salida = nullptr) {
  const fs::path dump = fs::path(SUITE_TEST_WORK) / "meteo.dump";
  const std::string texto = java({"meteo", clima.string(), dump.string()});
  if (salida) *salida = texto;
  Volcado v(dump);
  Meteo m;
  m.situacion = v.reales();
  m.mes = v.enteros();
  for (auto* a : {&m.dia, &m.hora, &m.seca, &m.humeda, &m.directa, &m.global, &m.humedad, &m.nubes, &m.presion,
                  &m.suelo, &m.velocidad, &m.direccion})
    *a = v.reales();
  EXPECT_TRUE(v.alFinal());
  return m;
}

// The hour's chosen packed values, from its place in the year.
struct Campos {
  // Codes as packed, before any scale or offset: e1 wet bulb, e2 dry bulb, e3 pressure, e4 clouds,
  // e7 wind direction, e8 humidity, e11 global and e12 direct radiation, e14 wind speed. The test
  // does not compare e5, e6, e9, e10 and e13; they fill the neighbouring bits, so that a wrong
  // mask or shift shows in the values that are compared.
  std::int32_t e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14;
};

// Each value must fit its bit field, or it would spill into the next: e12 stays below 1000 in 10
// bits, e14 below 100 in 7. Different moduli make exchanged fields visible. Hour 100 is set by
// hand; the formulas would give 188 for e2 and 4 for e7.
Campos campos(int n) {
  return {n % 200, n == 100 ? 169 : (n * 7) % 256, 150 + n % 100, n % 11, n % 2, (n / 2) % 2, n == 100 ? 15 : n % 16,
          n % 300, n % 128, n % 500, n % 2000, (n * 3) % 1000, n % 3, n % 100};
}

// A packed climate year whose hour n carries campos(n); headers tell records apart.
std::string climaSintetico(int registros = 24) {
  // A record is 6208 bytes: a length word, 6200 bytes of content and the length again. The content
  // is a 56-byte header and 1536 words, that is 16 days of 24 hours with 4 words each.
  std::string b(size_t(registros) * 6208, '\0');
  for (int r = 1; r <= registros; ++r) {
    const size_t base = size_t(r - 1) * 6208;
    ponEntero(b, base, 6200);
    std::memcpy(&b[base + 4], "SINTETICO           ", 20);
    ponEntero(b, base + 24, 1995);
    // Position and time zone change with the record, so the result tells which header was used:
    // record 23 gives 40 + 11.5 = 51.5, -3 - 23 = -26 and 23.
    ponReal(b, base + 28, 40.0f + 0.5f * float(r));
    ponReal(b, base + 32, -3.0f - float(r));
    ponEntero(b, base + 36, r);
    ponEntero(b, base + 40, r);
    ponEntero(b, base + 44, 16);
    ponReal(b, base + 48, 1.0f);
    // Only odd records, the first of each month, carry the ground temperature the test expects:
    // record 1 gives 11, record 23 gives 22. The 99 in the even ones would show up if the wrong
    // record were used.
    ponReal(b, base + 52, r % 2 == 1 ? 10.0f + float((r + 1) / 2) : 99.0f);
    ponEntero(b, base + 56, 0);
    // Day slots a month leaves empty hold words no hour may show.
    for (int k = 0; k < 1536; ++k) ponEntero(b, base + 60 + size_t(k) * 4, 0x7FFFFFFF);
    ponEntero(b, base + 6204, 6200);
  }
  int n = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kDiasMes[m - 1]; ++d)
      for (int h = 1; h <= 24; ++h, ++n) {
        // Two records per month: days 1 to 16 go in the odd one, the rest in the even one. 17
        // March goes in record 6, as its first day.
        const int r = d <= 16 ? 2 * m - 1 : 2 * m;
        // Hours of records that were not asked for are skipped, but n still advances, so the hours
        // that are written keep their place in the year.
        if (r > registros) continue;
        const Campos c = campos(n);
        // Byte position of the hour's four words. For 17 March, hour 3: 5 * 6208 + 60 + (0 * 96 +
        // 2 * 4) * 4 = 31132.
        const size_t p = size_t(r - 1) * 6208 + 60 + size_t(((d - 1) % 16) * 96 + (h - 1) * 4) * 4;
        // The products are shifts to the left. Hour 7 has e3 = 157, e1 = 7 and e2 = 49, which
        // gives 157 * 65536 + 7 * 256 + 49 = 10290993.
        ponEntero(b, p, c.e3 * 65536 + c.e1 * 256 + c.e2);
        // The top field e11 stays below 2000, under the 2048 at which the word would overflow a
        // signed 32-bit integer.
        ponEntero(b, p + 4, c.e11 * 1048576 + c.e12 * 1024 + c.e4 * 64 + c.e5 * 32 + c.e6 * 16 + c.e7);
        ponEntero(b, p + 8, c.e8 * 128 + c.e9);
        ponEntero(b, p + 12, c.e10 * 2048 + c.e13 * 128 + c.e14);
      }
  return b;
}

// Scales in long double and rounds to float once, at the end. The results are compared for exact
// equality, so rounding in between could change the last bit and fail the test.
float magnitud(std::int32_t e, float multiplicador, float desplazamiento) {
  return float(static_cast<long double>(e) * multiplicador + static_cast<long double>(desplazamiento));
}

}  // namespace

TEST(JorvelMeteo, SyntheticYearUnpacked) {
  const fs::path clima = fs::path(SUITE_TEST_WORK) / "sintetico.bin";
  escribe(clima, climaSintetico());
  const Meteo m = leeMeteo(clima);
  // Fatal on purpose: the loops below index up to hour 8759.
  ASSERT_EQ(m.mes.size(), size_t(kHoras));

  // Position from the last header read (record 23), ground temperatures from each
  // month's first record.
  EXPECT_EQ(m.situacion, (std::vector<float>{51.5f, -26.0f, 23.0f}));
  for (int k = 0; k < 12; ++k) EXPECT_EQ(m.suelo[size_t(k)], 11.0f + float(k)) << k;

  int n = 0;
  for (int mes = 1; mes <= 12; ++mes)
    for (int d = 1; d <= kDiasMes[mes - 1]; ++d)
      for (int h = 1; h <= 24; ++h, ++n) {
        const size_t i = size_t(n);
        const Campos c = campos(n);
        ASSERT_EQ(m.mes[i], mes) << n;
        ASSERT_EQ(m.dia[i], float(d)) << n;
        ASSERT_EQ(m.hora[i], float(h)) << n;
        // Temperatures are stored with 99 added so that the code is never negative: hour 7 packs
        // 49 for the dry bulb and must come out as -50.
        ASSERT_EQ(m.seca[i], float(c.e2 - 99)) << n;
        ASSERT_EQ(m.humeda[i], float(c.e1 - 99)) << n;
        ASSERT_EQ(m.presion[i], magnitud(c.e3, 0.1f, 15.0f)) << n;
        ASSERT_EQ(m.nubes[i], float(c.e4)) << n;
        ASSERT_EQ(m.humedad[i], magnitud(c.e8, 0.0001f, 0.0f)) << n;
        ASSERT_EQ(m.global[i], float(c.e11)) << n;
        ASSERT_EQ(m.directa[i], float(c.e12)) << n;
        ASSERT_EQ(m.velocidad[i], float(c.e14)) << n;
        ASSERT_EQ(m.direccion[i], float(c.e7)) << n;
      }
  // The cases by hand: hour 100 packs dry bulb 169 and wind code 15.
  EXPECT_EQ(m.seca[100], 70.0f);
  EXPECT_EQ(m.direccion[100], 15.0f);
  // Written as a literal and not through magnitud, so that an error in that helper cannot hide one
  // in the library: 157 * 0.1 + 15 = 30.7.
  EXPECT_NEAR(m.presion[7], 30.7f, 1e-5f);
  EXPECT_NEAR(m.humedad[7], 0.0007f, 1e-9f);
  // Day 16 from the month's first record, day 17 from its second; no 29 February.
  EXPECT_EQ(m.dia[15 * 24], 16.0f);
  EXPECT_EQ(m.dia[16 * 24], 17.0f);
  EXPECT_EQ(m.mes[(31 + 28) * 24], 3);
  EXPECT_EQ(m.dia[(31 + 28) * 24], 1.0f);
  EXPECT_EQ(m.mes[kHoras - 1], 12);
  EXPECT_EQ(m.dia[kHoras - 1], 31.0f);
  EXPECT_EQ(m.hora[kHoras - 1], 24.0f);
}

TEST(JorvelMeteo, MissingOrShortFileLeavesEveryArray) {
  const fs::path falta = fs::path(SUITE_TEST_WORK) / "no-hay.bin";
  const fs::path corto = fs::path(SUITE_TEST_WORK) / "corto.bin";
  // One record short: only the days from 17 December on are missing, and yet none of the 23
  // complete records may reach the arrays.
  escribe(corto, climaSintetico(23));
  for (const auto& [clima, mensaje] : {std::pair{falta, "Jorvel.dll. Error abriendo fichero: "},
                                       std::pair{corto, "Jorvel.dll. Error leyendo fichero: "}}) {
    SCOPED_TRACE(clima.string());
    std::string salida;
    const Meteo m = leeMeteo(clima, &salida);
    // The message is compared to its end, with the path followed by a blank and a line break.
    EXPECT_NE(salida.find(mensaje + clima.string() + " \n"), std::string::npos) << salida;
    for (const auto* a : {&m.situacion, &m.dia, &m.hora, &m.seca, &m.humeda, &m.directa, &m.global, &m.humedad,
                          &m.nubes, &m.presion, &m.suelo, &m.velocidad, &m.direccion})
      for (float v : *a) ASSERT_EQ(v, kMarca);
    for (std::int32_t v : m.mes) ASSERT_EQ(v, -7777);
  }
}

TEST(JorvelMeteo, InstalledClimateAsTheEngineReadsIt) {
  const fs::path clima = fs::path(SUITE_DATA_DIR) / "meteo" / "zonaD3.bin";
  ASSERT_TRUE(fs::is_regular_file(clima));
  const Meteo m = leeMeteo(clima);
  std::vector<int> mes(kHoras);
  std::vector<float> dia(kHoras), hora(kHoras), seca(kHoras), humeda(kHoras), directa(kHoras), global(kHoras),
      humedad(kHoras), nubes(kHoras), presion(kHoras), velocidad(kHoras), direccion(kHoras);
  float latitud = 0, longitud = 0, huso = 0, suelo[12] = {};
  // Returns 0 on success. Both readers unpack the same file, so the values below must agree to the
  // last bit.
  ASSERT_EQ(motor::LeeMeteoBinDOE2(clima.c_str(), mes.data(), dia.data(), hora.data(), seca.data(), humeda.data(),
                                   directa.data(), global.data(), humedad.data(), nubes.data(), presion.data(),
                                   velocidad.data(), direccion.data(), &latitud, &longitud, &huso, suelo),
            0);
  EXPECT_EQ(m.situacion, (std::vector<float>{latitud, longitud, huso}));
  // An absolute check, since two readers that were wrong in the same way would still agree with
  // each other.
  EXPECT_NEAR(latitud, 40.4f, 0.1f) << "Madrid";
  for (int k = 0; k < 12; ++k) EXPECT_EQ(m.suelo[size_t(k)], suelo[k]);
  for (size_t i = 0; i < size_t(kHoras); ++i) {
    ASSERT_EQ(m.mes[i], mes[i]) << i;
    ASSERT_EQ(m.dia[i], dia[i]) << i;
    ASSERT_EQ(m.hora[i], hora[i]) << i;
    ASSERT_EQ(m.seca[i], seca[i]) << i;
    ASSERT_EQ(m.humeda[i], humeda[i]) << i;
    ASSERT_EQ(m.directa[i], directa[i]) << i;
    ASSERT_EQ(m.global[i], global[i]) << i;
    ASSERT_EQ(m.humedad[i], humedad[i]) << i;
    ASSERT_EQ(m.nubes[i], nubes[i]) << i;
    ASSERT_EQ(m.presion[i], presion[i]) << i;
    ASSERT_EQ(m.velocidad[i], velocidad[i]) << i;
    ASSERT_EQ(m.direccion[i], direccion[i]) << i;
  }
}

namespace {

// Bytes in one zone record, 71474 words of four. The last hourly series starts at word 62714 and
// its 8760 values end exactly there.
constexpr size_t kRegistro = 285896;

// What leeZonaTarvo gives back.
struct Zona {
  // In the record, sv (floor area and volume) is words 13 and 14, den 16 and 17, num 18 to 41, ady
  // (the count of adjacent zones) 42, ua 43, and uaAdy starts at 44. The adjacent names start at
  // byte 576.
  std::string nombre;
  std::vector<float> sv, den, num, ua;
  std::vector<std::int32_t> ady;
  std::vector<float> uaAdy;
  std::vector<std::string> nombres;
  std::vector<std::int32_t> cal, ref;
  std::vector<float> horarias[6];
  std::string salida;
};

// The index counts from 0. adyacentes is the length of the two arrays for adjacent zones; its
// default of 100 is the room the record has, 400 bytes of values from byte 176 and then 100 names
// of 50 bytes. The reads must follow the dump's order.
Zona leeZona(const fs::path& fichero, int indice, int adyacentes = 100) {
  const fs::path dump = fs::path(SUITE_TEST_WORK) / "zona.dump";
  Zona z;
  z.salida = java({"zona", fichero.string(), std::to_string(indice), dump.string(), std::to_string(adyacentes)});
  Volcado v(dump);
  z.nombre = v.texto();
  z.sv = v.reales();
  z.den = v.reales();
  z.num = v.reales();
  z.ua = v.reales();
  z.ady = v.enteros();
  z.uaAdy = v.reales();
  z.nombres.resize(size_t(std::max(v.entero(), 0)));
  for (auto& t : z.nombres) t = v.texto();
  z.cal = v.enteros();
  z.ref = v.enteros();
  for (auto& h : z.horarias) h = v.reales();
  EXPECT_TRUE(v.alFinal());
  return z;
}

// Takes the number after "zonas " in the host's output. It is the count the file declares, even if
// fewer records follow, and -1 if the file is not there.
int zonas(const fs::path& fichero) {
  const std::string s = java({"zonas", fichero.string()});
  return std::atoi(s.substr(s.find("zonas ") + 6).c_str());
}

// First word of each hourly series. They lie 8760 words apart, straight after the two integer
// series at 1394 and 10154.
constexpr int kInicios[6] = {18914, 27674, 36434, 45194, 53954, 62714};

// A record with values derived from its number; record 1 is "Salón" with three
// adjacent zones, the others have none.
std::string registroZona(int i) {
  // Filled with zeros, so that every name copied in below is followed by its closing zero byte.
  std::string r(kRegistro, '\0');
  // The accented letter is a single Latin-1 byte in the record; the test expects it back as UTF-8.
  const std::string nombre = i == 1 ? "Sal\xF3n" : "Z" + std::to_string(i);
  std::memcpy(&r[0], nombre.data(), nombre.size());
  ponReal(r, 13 * 4, 100.0f + float(i));
  ponReal(r, 14 * 4, 250.0f + float(i));
  // Belongs to none of the fields compared. A read of den that began one word early would return
  // it.
  ponEntero(r, 15 * 4, 7);
  ponReal(r, 16 * 4, 1.0f);
  ponReal(r, 17 * 4, -0.5f - float(i));
  for (int k = 0; k < 24; ++k) ponReal(r, size_t(18 + k) * 4, k < 5 ? 0.1f * float(k + 1) + float(i) : 0.0f);
  const int n = i == 1 ? 3 : 0;
  ponEntero(r, 42 * 4, n);
  ponReal(r, 43 * 4, 55.5f + float(i));
  const char* adyacentes[] = {"Cocina", "Ba\xF1o", "Pasillo"};
  for (int k = 0; k < n; ++k) {
    ponReal(r, size_t(44 + k) * 4, 3.25f * float(k + 1));
    // Names take fixed slots of 50 bytes: the third one starts at 576 + 100 = 676.
    std::memcpy(&r[576 + 50 * size_t(k)], adyacentes[k], std::strlen(adyacentes[k]));
  }
  for (int h = 0; h < kHoras; ++h) {
    // One integer series changes every hour and the other every three hours, so exchanging them is
    // noticed: for record 1, hour 1 gives 0 and 1.
    ponEntero(r, size_t(1394 + h) * 4, (h + i) % 2);
    ponEntero(r, size_t(10154 + h) * 4, (h / 3 + i) % 2);
    // Multiples of a quarter this small are exact in a float, so equality can be tested. At any
    // given hour the six series lie 1000 apart and neighbouring records differ by 1.
    for (int s = 0; s < 6; ++s) ponReal(r, size_t(kInicios[s] + h) * 4, 0.25f * float(h) + 1000.0f * float(s) + float(i));
  }
  return r;
}

// The declared count and the number of records written are separate, so that a test can build a
// file whose count is false.
std::string ficheroZonas(std::int32_t cuenta, int registros) {
  std::string b(4, '\0');
  ponEntero(b, 0, cuenta);
  for (int i = 0; i < registros; ++i) b += registroZona(i);
  return b;
}

// The name comes back empty, not null, while the entries of the array of names stay null. Of the
// six hourly series the first and the last are looked at.
void compruebaNadaCopiado(const Zona& z) {
  EXPECT_EQ(z.nombre, "");
  for (const auto* a : {&z.sv, &z.den, &z.num, &z.ua, &z.uaAdy, &z.horarias[0], &z.horarias[5]})
    for (float v : *a) ASSERT_EQ(v, kMarca);
  for (const auto* a : {&z.ady, &z.cal, &z.ref})
    for (std::int32_t v : *a) ASSERT_EQ(v, -7777);
  for (const auto& t : z.nombres) ASSERT_EQ(t, "(null)");
}

}  // namespace

TEST(JorvelZonas, EveryFieldOfARecord) {
  const fs::path f = fs::path(SUITE_TEST_WORK) / "RCC.bin";
  escribe(f, ficheroZonas(2, 2));
  EXPECT_EQ(zonas(f), 2);

  const Zona z = leeZona(f, 1);
  EXPECT_NE(z.salida.find("nombre Salon intacto"), std::string::npos) << z.salida;
  EXPECT_EQ(z.nombre, "Salón");
  EXPECT_EQ(z.sv, (std::vector<float>{101.0f, 251.0f}));
  EXPECT_EQ(z.den, (std::vector<float>{1.0f, -1.5f}));
  ASSERT_EQ(z.num.size(), 24u);
  // The expected value repeats the expression used to build the record, so both round alike. The
  // zeros after the fifth term are copied too.
  for (int k = 0; k < 24; ++k) EXPECT_EQ(z.num[size_t(k)], k < 5 ? 0.1f * float(k + 1) + 1.0f : 0.0f) << k;
  EXPECT_EQ(z.ua, (std::vector<float>{56.5f}));
  EXPECT_EQ(z.ady, (std::vector<std::int32_t>{3}));
  // The fourth element shows that just the three declared values were copied and the rest of the
  // array was left alone.
  EXPECT_EQ(std::vector<float>(z.uaAdy.begin(), z.uaAdy.begin() + 4), (std::vector<float>{3.25f, 6.5f, 9.75f, kMarca}));
  EXPECT_EQ(std::vector<std::string>(z.nombres.begin(), z.nombres.begin() + 4),
            (std::vector<std::string>{"Cocina", "Baño", "Pasillo", "(null)"}));
  ASSERT_EQ(z.cal.size(), size_t(kHoras));
  for (int h = 0; h < kHoras; ++h) {
    ASSERT_EQ(z.cal[size_t(h)], (h + 1) % 2) << h;
    ASSERT_EQ(z.ref[size_t(h)], (h / 3 + 1) % 2) << h;
    for (int s = 0; s < 6; ++s)
      ASSERT_EQ(z.horarias[s][size_t(h)], 0.25f * float(h) + 1000.0f * float(s) + 1.0f) << s << " " << h;
  }
  // The same call again gives the same answer.
  const Zona otra = leeZona(f, 1);
  EXPECT_EQ(otra.nombre, z.nombre);
  EXPECT_EQ(otra.horarias[5], z.horarias[5]);
  EXPECT_EQ(otra.nombres, z.nombres);

  // The first record has no adjacent zone: nothing goes into those arrays.
  const Zona cero = leeZona(f, 0, 2);
  EXPECT_EQ(cero.nombre, "Z0");
  EXPECT_EQ(cero.ady, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(cero.uaAdy, (std::vector<float>{kMarca, kMarca}));
  EXPECT_EQ(cero.horarias[2][0], 2000.0f);
}

TEST(JorvelZonas, RecordsThatAreNotThereCopyNothing) {
  const fs::path f = fs::path(SUITE_TEST_WORK) / "RCC.bin";
  escribe(f, ficheroZonas(2, 2));
  // Just past the last valid index, which is 1, and below the first.
  for (int indice : {2, -1}) {
    SCOPED_TRACE(indice);
    compruebaNadaCopiado(leeZona(f, indice));
  }
  const fs::path vacio = fs::path(SUITE_TEST_WORK) / "vacio.bin";
  // The record is physically there, but a declared count of 0 puts index 0 out of range.
  escribe(vacio, ficheroZonas(0, 1));
  EXPECT_EQ(zonas(vacio), 0);
  compruebaNadaCopiado(leeZona(vacio, 0));
  // A count the file does not hold: the missing record is not read.
  const fs::path truncado = fs::path(SUITE_TEST_WORK) / "truncado.bin";
  // Keeps the count, the whole first record and half of the second.
  escribe(truncado, ficheroZonas(2, 2).substr(0, 4 + kRegistro + kRegistro / 2));
  EXPECT_EQ(zonas(truncado), 2);
  compruebaNadaCopiado(leeZona(truncado, 1));
  const fs::path falta = fs::path(SUITE_TEST_WORK) / "no-hay.bin";
  EXPECT_EQ(zonas(falta), -1);
  compruebaNadaCopiado(leeZona(falta, 0));
}

TEST(JorvelZonas, UndersizedArraysRaiseAJavaException) {
  const fs::path clima = fs::path(SUITE_TEST_WORK) / "sintetico.bin";
  const fs::path f = fs::path(SUITE_TEST_WORK) / "RCC.bin";
  escribe(clima, climaSintetico());
  escribe(f, ficheroZonas(2, 2));
  // All the cases go through one run, so the host must survive each exception to print the next
  // line.
  const std::string salida = java({"cortos", clima.string(), f.string()});
  for (const char* caso : {"meteo corta", "meteo suelo", "meteo nula", "meteo sin ruta", "zona numerador",
                           "zona adyacentes", "zona horaria", "zona sin ruta"})
    EXPECT_NE(salida.find(std::string(caso) + ": IllegalArgumentException"), std::string::npos) << caso << "\n" << salida;
  // Asking for the count without a path is no exception: it gives -1, as a missing file does.
  EXPECT_NE(salida.find("zonas sin ruta: -1"), std::string::npos) << salida;
}

#ifdef ZEMBRA_EXE
TEST(JorvelZonas, ZoneResultsOfARealEngineRun) {
  // The example house through the engine in a scratch installation, as a calculation does.
  const fs::path inst = fs::path(SUITE_TEST_WORK) / "instalacion";
  // Leftovers of an earlier run would make the plain copies below throw, since they do not
  // overwrite.
  fs::remove_all(inst);
  fs::copy(SUITE_DATA_DIR, inst, fs::copy_options::recursive);
  fs::copy_file(fs::path(SUITE_DATA_DIR) / "Tablas(Plox).dat", inst / "librerias" / "Tablas(Plox).dat",
                fs::copy_options::overwrite_existing);
  fs::copy_file(fs::path(SUITE_DATA_DIR) / "defectos.inp", inst / "librerias" / "defectos.inp",
                fs::copy_options::overwrite_existing);
  for (const char* d : {"datos", "resultados", "temporal"}) fs::create_directories(inst / d);
  fs::copy_file(ZEMBRA_EXE, inst / "Zembra");
  const fs::path ejemplo = fs::path(SUITE_SOURCE_DIR) / "examples" / "vivienda";
  fs::copy_file(ejemplo / "NewBDL.inp", inst / "datos" / "NewBDL.inp");
  // The engine is started inside the scratch installation, with the display variables removed. Its
  // five words travel as one quoted argument, which also protects the parentheses from the shell.
  const std::string orden = "cd " + q(inst.string()) +
                            " && env -u DISPLAY -u WAYLAND_DISPLAY ./Zembra 'newBDL.inp zonaD3.bin D3 rr Tablas(Plox).dat'"
                            " > motor.log 2>&1";
  ASSERT_EQ(std::system(orden.c_str()), 0) << lee(inst / "motor.log");
  const fs::path resumen = inst / "temporal" / "ResumenRCC.bin";
  const std::string bytes = lee(resumen);
  ASSERT_GE(bytes.size(), 4u);
  std::int32_t n = 0;
  std::memcpy(&n, bytes.data(), 4);
  ASSERT_GT(n, 0);
  // The size must match exactly: this confirms kRegistro against a real file and makes the pointer
  // arithmetic below stay within bytes.
  ASSERT_EQ(bytes.size(), 4 + size_t(n) * kRegistro);
  EXPECT_EQ(zonas(resumen), n);

  const std::string descripcion = lee(ejemplo / "NewBDL.inp");
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const Zona z = leeZona(resumen, i);
    const char* registro = bytes.data() + 4 + size_t(i) * kRegistro;
    // Reads word k of the raw record independently of the library, so that the two can be
    // compared.
    auto palabra = [&](int k) {
      float f;
      std::memcpy(&f, registro + 4 * k, 4);
      return f;
    };
    // The zone is a space of the description (the engine keeps the name as the
    // description quotes it), with its floor, volume and weather response.
    std::string espacio = z.nombre;
    if (espacio.size() >= 2 && espacio.front() == '"' && espacio.back() == '"') espacio = espacio.substr(1, espacio.size() - 2);
    EXPECT_NE(descripcion.find("\"" + espacio + "\" = SPACE"), std::string::npos) << z.nombre;
    // The text ends at the first zero byte. Comparing it directly with the raw bytes works for
    // names in plain ASCII; an accented letter would differ after its conversion.
    EXPECT_EQ(z.nombre, std::string(registro));
    EXPECT_GT(z.sv[0], 0.0f);
    EXPECT_GT(z.sv[1], z.sv[0]) << "more than a metre high";
    EXPECT_EQ(z.sv, (std::vector<float>{palabra(13), palabra(14)}));
    EXPECT_EQ(z.den[0], 1.0f);
    EXPECT_EQ(z.num[0], palabra(18));
    EXPECT_EQ(z.ua[0], palabra(43));
    EXPECT_GT(z.ua[0], 0.0f);
    std::int32_t ady = 0;
    std::memcpy(&ady, registro + 42 * 4, 4);
    EXPECT_EQ(z.ady[0], ady);
    for (int k = 0; k < ady; ++k) {
      EXPECT_EQ(z.uaAdy[size_t(k)], palabra(44 + k));
      EXPECT_EQ(z.nombres[size_t(k)], std::string(registro + 576 + 50 * k));
    }
    // Samples 91 hours. As 97 is 4 * 24 + 1, each sample falls one hour later in the day than the
    // last, so all hours of the day are covered.
    for (int h = 0; h < kHoras; h += 97) {
      for (int s = 0; s < 6; ++s) ASSERT_EQ(z.horarias[s][size_t(h)], palabra(kInicios[s] + h)) << s << " " << h;
      ASSERT_GT(z.horarias[2][size_t(h)], -20.0f);
      ASSERT_LT(z.horarias[2][size_t(h)], 60.0f) << "air temperature, °C";
    }
  }
}
#endif

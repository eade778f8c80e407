/*
 * Reads and writes a DOE-2 weather year packed in 24 fixed-length records, two per month, with the
 * fourteen variables of an hour squeezed into four 32-bit words. Both directions share one pair of
 * offset and scale tables, so a value within its field's range comes back to within about half a
 * scale step. The reader checks the length first, then record numbers and word signs as it goes,
 * and hands out the file's own units for the caller to convert. The writer builds the whole file
 * in memory before storing it.
 */
#include "engine/MeteoBinDOE2.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/NumeroC.h"
#include "platform/Ficheros.h"

namespace motor {

namespace {

// 60 bytes of heading, 16 days of 24 hours at 16 bytes each (6144) and a closing marker of 4.
constexpr int kBytesRegistro = 6208;
constexpr int kRegistros = 24;
constexpr int kOffsetPalabras = 60;  // then 16 days x 24 hours x 4 words
const int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// (offset, scale) of the fourteen packed variables, in the file's order.
const float kOffset[14] = {-99, -99, 15, 0, 0, 0, 0, 0, 0.02f, -30, 0, 0, 0, 0};
// A value is code times scale plus offset: pressure code 149 is 15 + 14.9 = 29.9. The enum below
// indexes both tables, so all three must keep the same order.
const float kEscala[14] = {1, 1, 0.1f, 1, 1, 1, 1, 0.0001f, 0.001f, 0.5f, 1, 1, 1, 1};
enum { kHumeda, kSeca, kPresion, kNubes, kNieve, kLluvia, kDireccion, kHumedad, kDensidad, kEntalpia, kGlobal,
       kDirecta, kTipoNubes, kViento };

// Puts the bytes together from the lowest up, so the result does not depend on the machine's byte
// order or on alignment. There is no bounds check: callers must have verified the length.
int32_t leeInt(const std::string& b, size_t pos) {
  uint32_t v = static_cast<uint8_t>(b[pos]) | static_cast<uint32_t>(static_cast<uint8_t>(b[pos + 1])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(b[pos + 2])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(b[pos + 3])) << 24;
  int32_t r;
  std::memcpy(&r, &v, 4);
  return r;
}

float leeFloat(const std::string& b, size_t pos) {
  int32_t i = leeInt(b, pos);
  float f;
  std::memcpy(&f, &i, 4);
  return f;
}

void ponInt(std::string& b, size_t pos, int32_t valor) {
  uint32_t v;
  std::memcpy(&v, &valor, 4);
  for (int k = 0; k < 4; ++k) b[pos + k] = static_cast<char>((v >> (8 * k)) & 0xff);
}

void ponFloat(std::string& b, size_t pos, float valor) {
  int32_t i;
  std::memcpy(&i, &valor, 4);
  ponInt(b, pos, i);
}

float valor(int variable, long codigo) { return static_cast<float>(codigo) * kEscala[variable] + kOffset[variable]; }

// The code of a value, rounded and held inside 0..maximo.
long codigo(int variable, float v, long maximo) {
  // A value that is not finite has no defined rounding and is stored as code 0, which reads back
  // as the variable's offset, for example -99 for a temperature.
  if (!std::isfinite(v)) return 0;
  // Rounds to the nearest step before limiting: 70.4 degrees is 169.4 steps above -99, stored as
  // 169 and read back as 70.
  long c = std::lround((v - kOffset[variable]) / kEscala[variable]);
  if (c < 0) c = 0;
  if (c > maximo) c = maximo;
  return c;
}

// Returns false so that a bool function can report and leave in one statement. The message is
// dropped when the caller passes no string.
bool falla(std::string* error, const std::string& texto) {
  if (error) *error = texto;
  return false;
}

}  // namespace

// Returns 0 on success and 1 on failure. The hourly arrays must hold 8760 entries, and only error
// may be null. After a failure part way through, the hours before it have already been written.
int LeeMeteoBinDOE2(const char* fichero, int mes[], float dia[], float hora[], float seca[], float humeda[],
                    float directaNormal[], float global[], float humedad[], float nubes[], float presion[],
                    float velocidad[], float direccion[], float* latitud, float* longitud, float* huso,
                    float mensual[12], std::string* error) {
  std::string datos;
  if (!ficheros::leeFichero(fichero, datos)) {
    falla(error, "no se puede abrir");
    return 1;
  }
  // The trailing marker of the last record is never read, so it may be missing.
  const size_t necesario = static_cast<size_t>(kRegistros - 1) * kBytesRegistro + kBytesRegistro - 4;
  // 148988 bytes are needed. Once this passes, the offsets used below all lie inside the buffer,
  // which leeInt relies on. The message gives the record where the data stop: 10000 bytes end in
  // record 2.
  if (datos.size() < necesario) {
    falla(error, numeroc::formato("fichero incompleto: %zu bytes de %zu (registro %zu de %d)", datos.size(),
                                  necesario, datos.size() / kBytesRegistro + 1, kRegistros));
    return 1;
  }

  for (int m = 1; m <= 12; ++m) {
    // The first of the month's two records, counted from 0. Latitude, longitude and time zone are
    // overwritten each time, so December's values remain.
    const size_t base = static_cast<size_t>(2 * m - 2) * kBytesRegistro;
    mensual[m - 1] = leeFloat(datos, base + 52);
    *latitud = leeFloat(datos, base + 28);
    *longitud = leeFloat(datos, base + 32);
    *huso = static_cast<float>(leeInt(datos, base + 36));
  }

  int ultimoLeido = -1;
  size_t base = 0;
  int k = 0;
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= kDiasMes[m - 1]; ++d) {
      // Days 1 to 16 are in the month's odd record and the rest in the even one: 16 January is
      // record 1, slot 16, and 17 January record 2, slot 1.
      const int buscado = 2 * m - 1 + (d - 1) / 16;
      const int ranura = (d - 1) % 16 + 1;
      if (buscado != ultimoLeido) {
        base = static_cast<size_t>(buscado - 1) * kBytesRegistro;
        // The number stored in the record must match its place in the file, so swapped or shifted
        // records are caught before their hours are used.
        ultimoLeido = leeInt(datos, base + 40);
        if (ultimoLeido != buscado) {
          falla(error, numeroc::formato("el registro %d lleva el número %d", buscado, ultimoLeido));
          return 1;
        }
      }
      for (int h = 1; h <= 24; ++h, ++k) {
        // A day takes 96 words, four per hour. Slot 2, hour 1 starts 444 bytes into the record,
        // and the last word of slot 16 ends exactly where the closing marker begins.
        const size_t palabra = base + kOffsetPalabras + 4 * static_cast<size_t>(96 * (ranura - 1) + 4 * (h - 1));
        const int32_t w1 = leeInt(datos, palabra), w2 = leeInt(datos, palabra + 4);
        const int32_t w3 = leeInt(datos, palabra + 8), w4 = leeInt(datos, palabra + 12);
        // The OR is negative as soon as one word has its sign bit set. The divisions and
        // remainders below pick out bit fields only in non-negative words.
        if ((w1 | w2 | w3 | w4) < 0) {
          falla(error, numeroc::formato("datos no válidos el día %d del mes %d, hora %d", d, m, h));
          return 1;
        }
        mes[k] = m;
        dia[k] = static_cast<float>(d);
        hora[k] = static_cast<float>(h);
        // Each remainder drops the fields above and each division those below. A first word of
        // 9803431 is 149 x 65536 + 150 x 256 + 167: pressure 29.9, wet bulb 51, dry bulb 68. Snow,
        // rain, density, enthalpy and cloud type are not unpacked.
        humeda[k] = valor(kHumeda, (w1 % 65536) / 256);
        seca[k] = valor(kSeca, w1 % 256);
        presion[k] = valor(kPresion, w1 / 65536);
        nubes[k] = valor(kNubes, (w2 % 1024) / 64);
        direccion[k] = std::trunc(valor(kDireccion, w2 % 16) + 0.01f);
        humedad[k] = valor(kHumedad, w3 / 128);
        global[k] = valor(kGlobal, w2 / 1048576);
        directaNormal[k] = valor(kDirecta, (w2 % 1048576) / 1024);
        velocidad[k] = valor(kViento, w4 % 128);
      }
    }
  }
  return 0;
}

bool EscribeMeteoBinDOE2(const std::string& fichero, const AnyoDOE2& anyo, std::string* error) {
  if (anyo.horas.size() != 8760) return falla(error, "un año de clima tiene 8760 horas");
  // Zero-filled, so the day slots a month does not use hold zeros.
  std::string datos(static_cast<size_t>(kRegistros) * kBytesRegistro, '\0');
  for (int r = 1; r <= kRegistros; ++r) {
    const size_t base = static_cast<size_t>(r - 1) * kBytesRegistro;
    const int m = (r + 1) / 2;
    // The second record holds what is left after 16 days: 15, 14 or, in February, 12.
    const int dias = r % 2 == 1 ? 16 : kDiasMes[m - 1] - 16;
    // The length of the content without its two 4-byte markers, 6200, stands at both ends of the
    // record, as in Fortran unformatted files.
    ponInt(datos, base, kBytesRegistro - 8);
    const std::string nombre = anyo.estacion.substr(0, 20);
    // The station name is cut or padded with blanks to exactly 20 bytes; any other length would
    // shift the fields after it.
    std::string campo(20, ' ');
    campo.replace(0, nombre.size(), nombre);
    datos.replace(base + 4, 20, campo);
    ponInt(datos, base + 24, anyo.anyo);
    ponFloat(datos, base + 28, anyo.latitud);
    ponFloat(datos, base + 32, anyo.longitud);
    ponInt(datos, base + 36, anyo.huso);
    ponInt(datos, base + 40, r);
    ponInt(datos, base + 44, dias);
    ponFloat(datos, base + 48, anyo.claridad[m - 1]);
    ponFloat(datos, base + 52, anyo.temperaturaSuelo[m - 1]);
    ponInt(datos, base + 56, 1);
    ponInt(datos, base + kBytesRegistro - 4, kBytesRegistro - 8);
  }
  size_t k = 0;
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= kDiasMes[m - 1]; ++d) {
      const size_t base = static_cast<size_t>(2 * m - 2 + (d - 1) / 16) * kBytesRegistro;
      const int ranura = (d - 1) % 16 + 1;
      for (int h = 1; h <= 24; ++h, ++k) {
        const HoraDOE2& x = anyo.horas[k];
        // The limits are the field widths, so no field spills into its neighbour. With every field
        // at its maximum, each of the four words is exactly 2147483647: it fits a signed 32-bit
        // integer and is never negative, as the reader demands.
        const long w1 = codigo(kPresion, x.presion, 32767) * 65536 + codigo(kHumeda, x.humeda, 255) * 256 +
                        codigo(kSeca, x.seca, 255);
        const long w2 = codigo(kGlobal, x.global, 2047) * 1048576 + codigo(kDirecta, x.directaNormal, 1023) * 1024 +
                        codigo(kNubes, x.nubes, 15) * 64 + codigo(kNieve, x.nieve, 1) * 32 +
                        codigo(kLluvia, x.lluvia, 1) * 16 + codigo(kDireccion, x.direccion, 15);
        const long w3 = codigo(kHumedad, x.humedad, 16777215) * 128 + codigo(kDensidad, x.densidad, 127);
        const long w4 = codigo(kEntalpia, x.entalpia, 1048575) * 2048 + codigo(kTipoNubes, x.tipoNubes, 15) * 128 +
                        codigo(kViento, x.velocidad, 127);
        const size_t palabra = base + kOffsetPalabras + 4 * static_cast<size_t>(96 * (ranura - 1) + 4 * (h - 1));
        ponInt(datos, palabra, static_cast<int32_t>(w1));
        ponInt(datos, palabra + 4, static_cast<int32_t>(w2));
        ponInt(datos, palabra + 8, static_cast<int32_t>(w3));
        ponInt(datos, palabra + 12, static_cast<int32_t>(w4));
      }
    }
  }
  if (!ficheros::escribeFicheroAtomico(fichero, datos)) return falla(error, "no se puede escribir " + fichero);
  return true;
}

bool EsClimaBinario(const std::string& fichero) {
  // Only the text from the last dot counts, and case matters: "clima.bin" is binary, while
  // "clima.BIN" and "clima.bin.txt" are read as text.
  const size_t punto = fichero.rfind('.');
  return punto != std::string::npos && fichero.compare(punto, std::string::npos, ".bin") == 0;
}

}  // namespace motor

/*
 * Reads single records from a counted binary file and converts its 8-bit names for Java. Each call
 * opens and closes the file itself, so no state is kept between calls. Both readers take the count
 * through leeCuenta, and LeeRegistroZona uses it to bound the index before seeking.
 */
#include "jorvel/LeeRegistroZona.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "jorvel/LittleEndian.h"

namespace jorvel {

namespace {

// Windows-1252 0x80-0x9F; the five bytes it leaves undefined keep the C1 control.
constexpr char16_t k1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool leeCuenta(std::FILE* f, std::int32_t& cuenta) {
  unsigned char b[4];
  if (std::fread(b, 1, 4, f) != 4) return false;
  cuenta = entero(b);
  return true;
}

}  // namespace

int LeeNumeroRegistrosZona(const char* fichero) {
  std::FILE* f = std::fopen(fichero, "rb");
  if (!f) return -1;
  std::int32_t cuenta = -1;
  if (!leeCuenta(f, cuenta)) cuenta = -1;
  std::fclose(f);
  return cuenta;
}

bool LeeRegistroZona(const char* fichero, int indice, unsigned char* registro) {
  std::FILE* f = std::fopen(fichero, "rb");
  if (!f) return false;
  std::int32_t cuenta = -1;
  bool leido = false;
  if (leeCuenta(f, cuenta) && indice >= 0 && indice < cuenta) {
    std::vector<unsigned char> buffer(kBytesRegistroZona);
    // The count takes the first four bytes, so record 2 starts at 4 + 2 × 285896 = 571796.
    const long desde = 4L + static_cast<long>(indice) * kBytesRegistroZona;
    // The read goes to a local buffer first, so a record cut short never reaches the caller's
    // memory.
    if (std::fseek(f, desde, SEEK_SET) == 0 && std::fread(buffer.data(), 1, buffer.size(), f) == buffer.size()) {
      std::copy(buffer.begin(), buffer.end(), registro);
      leido = true;
    }
  }
  std::fclose(f);
  return leido;
}

std::string TextoModificadoUtf8(const unsigned char* texto, size_t largo) {
  std::string utf8;
  // Stopping at the first zero means no zero byte is ever encoded, and no character here needs a
  // surrogate pair, so modified and standard UTF-8 coincide.
  for (size_t i = 0; i < largo && texto[i] != 0; ++i) {
    const unsigned char b = texto[i];
    // Outside 0x80-0x9F the byte value is already the Unicode code point. 0xF1 becomes C3 B1,
    // while 0x80 maps to 0x20AC and becomes E2 82 AC.
    const char16_t c = b >= 0x80 && b < 0xA0 ? k1252[b - 0x80] : char16_t(b);
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

}  // namespace jorvel

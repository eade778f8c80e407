#include "core/NombreSinAcentos.h"

#include "core/Texto1252.h"

namespace nombresinacentos {
namespace {

// A text holding a multi-byte UTF-8 sequence and nothing malformed is taken as UTF-8;
// any other as Windows-1252, the code page of the files.
bool esUtf8(std::string_view s) {
  bool multibyte = false;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    for (int k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    multibyte = multibyte || len > 1;
    i += len;
  }
  return multibyte;
}

// The base letter of a Latin-1 byte 0xC0..0xFF, 0 when it has none.
char base(unsigned char b) {
  static constexpr char kBase[65] =
      "aaaaaaaceeeeiiiidnooooo\0ouuuuyts"   // 0xC0..0xDF (0xD7 ×, 0xDE þ, 0xDF ß)
      "aaaaaaaceeeeiiiidnooooo\0ouuuuyty";  // 0xE0..0xFF (0xF7 ÷)
  return b >= 0xC0 ? kBase[b - 0xC0] : 0;
}

}  // namespace

std::string SinAcentos(std::string_view texto) {
  std::string r = esUtf8(texto) ? texto1252::desdeUtf8(texto) : std::string(texto);
  for (char& c : r) {
    const unsigned char b = static_cast<unsigned char>(c);
    // 0xDF (ß) and 0xFF (ÿ) have no capital of their own.
    if (const char l = base(b)) c = b < 0xE0 && b != 0xDF ? static_cast<char>(l - 'a' + 'A') : l;
  }
  return r;
}

std::string Clave(std::string_view texto) {
  std::string clave = SinAcentos(texto);
  for (char& c : clave)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return clave;
}

bool IgualesSinAcentos(std::string_view a, std::string_view b) { return SinAcentos(a) == SinAcentos(b); }

bool Iguales(std::string_view a, std::string_view b) { return Clave(a) == Clave(b); }

}  // namespace nombresinacentos

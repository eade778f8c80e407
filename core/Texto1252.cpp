#include "core/Texto1252.h"
#include <algorithm>


namespace texto1252 {
namespace {

// Unicode code points of 0x80..0x9F in Windows-1252.
constexpr char32_t kAlto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void anadeUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char aByte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kAlto[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

std::string aUtf8(std::string_view in) {
  std::string out;
  out.reserve(in.size() + in.size() / 8);
  for (unsigned char b : in) {
    if (b < 0x80) out += static_cast<char>(b);
    else if (b < 0xA0) anadeUtf8(out, kAlto[b - 0x80]);
    else anadeUtf8(out, b);
  }
  return out;
}

std::string desdeUtf8(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    unsigned char b = static_cast<unsigned char>(in[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    bool ok = len > 0 && i + len <= in.size();
    char32_t c = 0;
    if (ok) {
      c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
      for (int k = 1; k < len; ++k) {
        unsigned char n = static_cast<unsigned char>(in[i + k]);
        if ((n & 0xC0) != 0x80) { ok = false; break; }
        c = (c << 6) | (n & 0x3F);
      }
    }
    if (!ok) {  // not UTF-8: keep the byte as it stands
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    out += aByte(c);
    i += len;
  }
  return out;
}

std::string normalizaFinesDeLinea(std::string_view in) {
  // The text ends at the first end-of-file mark (26); a CR is dropped only before a LF.
  const std::string_view texto = in.substr(0, std::min(in.find('\x1a'), in.size()));
  std::string out;
  out.reserve(texto.size());
  size_t i = 0;
  for (size_t cr = texto.find("\r\n"); cr != std::string_view::npos; cr = texto.find("\r\n", i)) {
    out.append(texto, i, cr - i);
    i = cr + 1;
  }
  out.append(texto, i, std::string_view::npos);
  return out;
}

std::string sinRetornosModoTexto(std::string_view in) {
  const std::string_view texto = in.substr(0, std::min(in.find('\x1a'), in.size()));
  std::string out;
  out.reserve(texto.size());
  for (char c : texto)
    if (c != '\r') out += c;
  return out;
}

std::string aCrLf(std::string_view in) {
  std::string out;
  out.reserve(in.size() + in.size() / 20);
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '\n' && (i == 0 || in[i - 1] != '\r')) out += '\r';
    out += in[i];
  }
  return out;
}

}  // namespace texto1252

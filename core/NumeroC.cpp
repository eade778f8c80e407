/*
 * Formats and parses numbers under a private "C" locale, leaving the locale of the process alone.
 * Parsing passes that locale straight to strtod_l and strtol_l, while formatting switches the
 * calling thread to it for the length of one call. The strict readers demand that the whole text
 * be a number; the lenient ones take the prefix they can read.
 */
#include "core/NumeroC.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace numeroc {
namespace {

// Created on first use and kept for the life of the process, so callers must not free it.
locale_t localeC() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

// Changes the locale of the calling thread only and puts the previous one back on scope exit, also
// when an exception leaves the scope.
class ConLocaleC {
 public:
  ConLocaleC() : anterior_(uselocale(localeC())) {}
  ~ConLocaleC() { uselocale(anterior_); }
  ConLocaleC(const ConLocaleC&) = delete;
  ConLocaleC& operator=(const ConLocaleC&) = delete;

 private:
  locale_t anterior_;
};

bool esBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

std::string formato(const char* fmt, ...) {
  ConLocaleC c;
  va_list ap;
  va_start(ap, fmt);
  va_list ap2;
  // The first vsnprintf uses up ap, so the second pass for long results needs its own copy.
  va_copy(ap2, ap);
  char buf[256];
  int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  std::string out;
  if (n < 0) {
    out.clear();
  } else if (static_cast<size_t>(n) < sizeof buf) {
    out.assign(buf, static_cast<size_t>(n));
  } else {
    std::vector<char> grande(static_cast<size_t>(n) + 1);
    std::vsnprintf(grande.data(), grande.size(), fmt, ap2);
    out.assign(grande.data(), static_cast<size_t>(n));
  }
  va_end(ap2);
  return out;
}

double strtodC(std::string_view texto, size_t* fin) {
  std::string s(texto);  // strtod needs a terminator
  char* end = nullptr;
  double v = strtod_l(s.c_str(), &end, localeC());
  if (fin) *fin = static_cast<size_t>(end - s.c_str());
  return v;
}

bool leeReal(std::string_view texto, double& valor) {
  size_t fin = 0;
  double v = strtodC(texto, &fin);
  // Covers empty and all-blank texts. In "12,5" reading stops at the comma with fin = 2, and the
  // loop below then rejects it; valor is written only on success.
  if (fin == 0) return false;
  for (size_t i = fin; i < texto.size(); ++i)
    if (!esBlanco(texto[i])) return false;
  // strtod accepts leading blanks only; a text of blanks is no number
  valor = v;
  return true;
}

bool leeEntero(std::string_view texto, long& valor) {
  std::string s(texto);
  char* end = nullptr;
  long v = strtol_l(s.c_str(), &end, 10, localeC());
  // No digits were read. "12.5" passes this test but fails at the full stop below, so a real is
  // not cut down to an integer.
  if (end == s.c_str()) return false;
  for (const char* p = end; *p; ++p)
    if (!esBlanco(*p)) return false;
  valor = v;
  return true;
}

double atofC(std::string_view texto) { return strtodC(texto); }

int atoiC(std::string_view texto) {
  std::string s(texto);
  return static_cast<int>(strtol_l(s.c_str(), nullptr, 10, localeC()));
}

}  // namespace numeroc

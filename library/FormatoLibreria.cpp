#include "library/FormatoLibreria.h"

#include "core/ConfiguracionRegional.h"
#include "core/NumeroC.h"

namespace formatolibreria {

std::string entreComillas(const std::string& texto) {
  std::string r = "\"";
  for (char c : texto) {
    if (c == '"')
      r += '\'';
    else if (c == '\r' || c == '\n' || c == '\0')
      r += ' ';
    else
      r += c;
  }
  r += '"';
  return r;
}

std::string formatoG(double valor) {
  std::string s = numeroc::formato("%g", valor);
  const char sep = ConfiguracionRegional::DameSeparadorDecimal();
  if (sep != '.')
    for (char& c : s)
      if (c == '.') c = sep;
  return s;
}

}  // namespace formatolibreria

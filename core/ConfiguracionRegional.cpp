#include "core/ConfiguracionRegional.h"

#include <cmath>

#include "core/NumeroC.h"

namespace {

char& separador() {
  static char s = '.';
  return s;
}

// A number written with a full stop, in the user's decimal separator.
std::string conSeparador(std::string s) {
  if (separador() != '.')
    for (char& c : s)
      if (c == '.') c = separador();
  return s;
}

}  // namespace

bool ConfiguracionRegional::AjustaSeparadorDecimal(std::string& texto) {
  const bool punto = separador() == '.';
  for (char& c : texto) {
    if (punto && c == ',') c = '.';
    else if (!punto && c == '.') c = ',';
  }
  return true;
}

char ConfiguracionRegional::DameSeparadorDecimal() { return separador(); }

void ConfiguracionRegional::PonSeparadorDecimal(char s) { separador() = s; }

bool ConfiguracionRegional::TextoAReal(std::string_view texto, double& valor) {
  std::string s(texto);
  const char sep = separador();
  if (sep != '.') {
    // Under another separator a full stop is no part of a number.
    if (s.find('.') != std::string::npos) return false;
    for (char& c : s)
      if (c == sep) c = '.';
  }
  double v = 0;
  // "inf" and "nan" are no numbers a user types.
  if (!numeroc::leeReal(s, v) || !std::isfinite(v)) return false;
  valor = v;
  return true;
}

std::string ConfiguracionRegional::RealATexto(double valor, int digitos) {
  return conSeparador(numeroc::formato("%.*g", digitos, valor));
}

std::string ConfiguracionRegional::RealATextoFijo(double valor, int decimales) {
  return conSeparador(numeroc::formato("%.*f", decimales, valor));
}

/*
 * Builds the number texts of equipment and factors. Corto finds the shortest digits of a single
 * and passes them through General, which rounds to 15 significant digits, picks the fixed or the
 * exponent form and strips trailing zeros.
 */
#include "systems/equipment/TextosNumero.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/ConfiguracionRegional.h"
#include "core/NumeroC.h"

namespace textosnumero {

namespace {

void quitaCerosFinales(std::string& cifras) {
  // Without a point the zeros belong to the integer: "100" must stay, while "100.000" becomes
  // "100".
  if (cifras.find('.') == std::string::npos) return;
  while (!cifras.empty() && cifras.back() == '0') cifras.pop_back();
  if (!cifras.empty() && cifras.back() == '.') cifras.pop_back();
}

}  // namespace

std::string Corto(float valor) {
  char texto[32];
  const auto fin = std::to_chars(texto, texto + sizeof texto, valor).ptr;
  return General(std::strtod(std::string(texto, fin).c_str(), nullptr));
}

std::string General(double valor) {
  if (valor == 0 || !std::isfinite(valor)) return valor == 0 ? "0" : numeroc::formato("%g", valor);
  // The decimal exponent after rounding to 15 significant digits.
  const std::string cientifico = numeroc::formato("%.14e", valor);
  const size_t e = cientifico.find('e');
  // Rounding can raise the exponent: 999999999999999.875 becomes 1.00000000000000e+15 and is
  // written "1E15".
  const int exponente = std::atoi(cientifico.c_str() + e + 1);
  if (std::fabs(valor) < 0.00001 || exponente >= 15) {
    std::string mantisa = cientifico.substr(0, e);
    quitaCerosFinales(mantisa);
    return mantisa + "E" + std::to_string(exponente);
  }
  // Integer digits and decimals together make 15: 123.5 has exponent 2, so 12 decimals are printed
  // and the zeros cut.
  std::string fijo = numeroc::formato("%.*f", exponente >= 14 ? 0 : 14 - exponente, valor);
  quitaCerosFinales(fijo);
  return fijo;
}

std::string G(float valor) { return numeroc::formato("%g", static_cast<double>(valor)); }

std::string Fijo(float valor, int decimales) {
  return ConfiguracionRegional::RealATextoFijo(static_cast<double>(valor), decimales);
}

std::string ComaAPunto(std::string texto) {
  const size_t coma = texto.find(',');
  if (coma != std::string::npos) texto[coma] = '.';
  return texto;
}

}  // namespace textosnumero

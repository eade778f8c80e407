/*
 * Turns a float or double into its shortest fixed decimal text and then rounds that text digit by
 * digit, without further binary arithmetic. The sign is set aside first and put back last.
 */
#include "results/PatronTarvo.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/ConfiguracionRegional.h"

namespace patrontarvo {

namespace {

// Rounds the plain decimal text of a magnitude ("123.456") to the given decimals.
std::string redondea(std::string texto, int decimales) {
  size_t punto = texto.find('.');
  if (punto == std::string::npos) {
    punto = texto.size();
    texto.push_back('.');
  }
  std::string entero = texto.substr(0, punto);
  std::string fraccion = texto.substr(punto + 1);
  // The first dropped digit alone decides: for "9.96" with one decimal it is the 6, so "99" is
  // carried to "00", gains a leading 1 and becomes 10 and 0 around the separator.
  const bool sube = static_cast<int>(fraccion.size()) > decimales && fraccion[size_t(decimales)] >= '5';
  fraccion.resize(size_t(decimales), '0');
  std::string cifras = entero + fraccion;
  if (sube) {
    int i = static_cast<int>(cifras.size()) - 1;
    for (; i >= 0; --i) {
      if (cifras[size_t(i)] == '9') {
        cifras[size_t(i)] = '0';
      } else {
        ++cifras[size_t(i)];
        break;
      }
    }
    if (i < 0) cifras.insert(cifras.begin(), '1');
  }
  const size_t largoEntero = cifras.size() - size_t(decimales);
  std::string resultado = cifras.substr(0, largoEntero);
  if (resultado.empty()) resultado = "0";
  if (decimales > 0) {
    resultado.push_back(ConfiguracionRegional::DameSeparadorDecimal());
    resultado += cifras.substr(largoEntero);
  }
  return resultado;
}

bool esCero(const std::string& texto) {
  for (char c : texto)
    if (c >= '1' && c <= '9') return false;
  return true;
}

// T stays float for a float: 2.675f reads "2.675" and gives 2.68, while widened to double it would
// read 2.67499995... and give 2.67.
template <typename T>
std::string formatea(T valor, int decimales) {
  if (!std::isfinite(valor)) return std::isnan(valor) ? "NAN" : (valor > 0 ? "INF" : "-INF");
  if (decimales < 0) decimales = 0;
  char buffer[400];
  const T magnitud = std::fabs(valor);
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitud, std::chars_format::fixed);
  std::string texto = redondea(std::string(buffer, r.ptr), decimales);
  // Tested after rounding, so -0.04 with one decimal shows a plain zero without a minus sign.
  if (valor < 0 && !esCero(texto)) texto.insert(texto.begin(), '-');
  return texto;
}

}  // namespace

std::string Formatea(float valor, int decimales) { return formatea(valor, decimales); }
std::string Formatea(double valor, int decimales) { return formatea(valor, decimales); }

}  // namespace patrontarvo

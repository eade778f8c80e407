/*
 * Turns a long double into text by letting snprintf expand it to 40 decimals, then working on the
 * digits as characters. Both conversions share one decimal rounding step, whose carry can lengthen
 * the digit string, so each caller corrects its exponent or integer width afterwards. The
 * separator comes from the caller.
 */
#include "writer/FormatoCodigo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace formatocodigo {

namespace {

// Rounds a digit string at 'n' digits, halves away from zero; true when the carry
// added a digit in front ("999" -> "1000").
bool redondea(std::string& digitos, size_t n) {
  if (digitos.size() <= n) return false;
  const bool sube = digitos[n] >= '5';
  digitos.resize(n);
  if (!sube) return false;
  // Carries leftwards through the nines: "1996" at 3 digits is cut to "199" and becomes "200".
  for (size_t i = n; i-- > 0;) {
    if (digitos[i] != '9') {
      ++digitos[i];
      return false;
    }
    digitos[i] = '0';
  }
  // Only nines were kept, so the result has n + 1 digits and the caller must adjust for it.
  digitos.insert(digitos.begin(), '1');
  return true;
}

}  // namespace

std::string FloatToStr(long double valor, char separador) {
  if (valor == 0 || std::isnan(valor)) return valor == 0 ? "0" : "NAN";
  if (std::isinf(valor)) return valor < 0 ? "-INF" : "INF";
  const bool negativo = valor < 0;
  const long double absoluto = std::fabs(valor);

  // The long expansion is exact far beyond 15 digits, so rounding it again is exact.
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.40Le", absoluto);
  std::string digitos;
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digitos += *p;
  // The loop stopped at the 'e', so p + 1 is the signed decimal exponent.
  int exponente = std::atoi(p + 1);
  if (redondea(digitos, 15)) {
    // The sixteenth digit is a zero left by the carry; dropping it and raising the exponent turns
    // 0.9999999999999996 into 1.
    digitos.resize(15);
    ++exponente;
  }
  while (digitos.size() > 1 && digitos.back() == '0') digitos.pop_back();

  std::string texto = negativo ? "-" : "";
  // 123456789012345 has exponent 14 and stays plain, while 1000000000000000 has 15 and gives
  // "1E15".
  if (exponente >= 15 || absoluto < 0.00001L) {
    texto += digitos[0];
    if (digitos.size() > 1) {
      texto += separador;
      texto.append(digitos, 1, std::string::npos);
    }
    texto += 'E';
    texto += std::to_string(exponente);
    return texto;
  }
  if (exponente >= 0) {
    const size_t enteros = static_cast<size_t>(exponente) + 1;
    if (digitos.size() <= enteros) {
      texto += digitos;
      // Restores zeros stripped above: 1200 arrives as "12" with exponent 3, so two are added.
      texto.append(enteros - digitos.size(), '0');
    } else {
      texto.append(digitos, 0, enteros);
      texto += separador;
      texto.append(digitos, enteros, std::string::npos);
    }
  } else {
    texto += '0';
    texto += separador;
    // For 0.0015 the exponent is -3: two zeros, then "15".
    texto.append(static_cast<size_t>(-exponente - 1), '0');
    texto += digitos;
  }
  return texto;
}

std::string FormatFloat(const std::string& patron, long double valor, char separador) {
  size_t decimales = 0;
  const size_t punto = patron.find('.');
  if (punto != std::string::npos) decimales = patron.size() - punto - 1;

  const bool negativo = valor < 0;
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "%.40Lf", std::fabs(valor));
  const char* coma = std::strchr(buffer, '.');
  std::string enteros(buffer, coma ? static_cast<size_t>(coma - buffer) : std::strlen(buffer));
  std::string digitos = enteros + (coma ? std::string(coma + 1) : std::string());
  const size_t n = enteros.size() + decimales;
  // Only the length of enteros matters from here on. With two decimals 9.996 rounds to "1000", and
  // the wider integer part splits it as "10" and "00".
  if (redondea(digitos, n)) enteros.insert(enteros.begin(), '1');
  digitos.resize(enteros.size() + decimales, '0');

  std::string parteEntera = digitos.substr(0, enteros.size());
  const size_t cero = parteEntera.find_first_not_of('0');
  parteEntera = cero == std::string::npos ? "0" : parteEntera.substr(cero);
  std::string texto = parteEntera;
  if (decimales > 0) {
    texto += separador;
    texto.append(digitos, enteros.size(), decimales);
  }
  // Tests the rounded digits, so -0.004 with two decimals gives "0.00" without a minus.
  if (negativo && digitos.find_first_not_of('0') != std::string::npos) texto.insert(texto.begin(), '-');
  return texto;
}

}  // namespace formatocodigo

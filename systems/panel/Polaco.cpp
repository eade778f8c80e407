/*
 * Evaluates reverse-Polish tokens on a fixed stack: reals are pushed, and an operator replaces the
 * top two values with its result. Each failure adds a message to one list, and a single message
 * there makes the calculator invalid for the rest of its life.
 */
#include "systems/panel/Polaco.h"

#include <charconv>
#include <iostream>

namespace {
// The leading real of a token, "." as decimal point whatever the locale; 0 when the
// token does not start with a number.
double Real(const std::string& t) {
  size_t i = t.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  double v = 0;
  std::from_chars(t.data() + i, t.data() + t.size(), v);
  return v;
}
}  // namespace

void Polaco::Anota(const char* mensaje) {
  errores_.emplace_back(mensaje);
  std::cerr << mensaje;
}

double Polaco::Apila(double valor) {
  if (altura_ >= kCapacidad) {
    Anota(" error : stack full \n ");
    Vacia();
    return 0;
  }
  valores_[altura_++] = valor;
  return valor;
}

double Polaco::Desapila() {
  if (altura_ < 1) {
    Anota("error : stack empty \n");
    Vacia();
    return 0;
  }
  return valores_[--altura_];
}

double Polaco::Evalua(int cuenta, const std::vector<std::string>& tokens) {
  if (cuenta > static_cast<int>(tokens.size())) cuenta = static_cast<int>(tokens.size());
  for (int i = 0; i < cuenta; ++i) {
    const std::string& t = tokens[static_cast<size_t>(i)];
    const char c = t.empty() ? '\0' : t[0];
    if (c == '*' || c == '+' || c == '-') {
      // The right operand is on top and comes off first: the tokens 10, 4, - give 10 - 4 = 6.
      const double b = Desapila();
      const double a = Desapila();
      Apila(c == '*' ? a * b : c == '+' ? a + b : a - b);
    } else if (c == '/') {
      const double b = Desapila();
      if (b != 0) {
        const double a = Desapila();
        Apila(a / b);
      } else {
        Anota("zero divisor popped \n");
      }
    } else {
      Apila(Real(t));
    }
  }
  // Popping and pushing back leaves the result on the stack; with no tokens the pop notes an empty
  // stack.
  return Apila(Desapila());
}

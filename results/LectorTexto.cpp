/*
 * Copies the whole input into a string and moves a single position through it; line, number and
 * literal reads all start where the previous one ended. A number read stops right after its last
 * character, so the caller must take the separator or the rest of the line itself before a
 * whole-line read.
 */
#include "results/LectorTexto.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <iterator>
#include <string_view>

#include "core/NumeroC.h"

namespace {
bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

LectorTexto::LectorTexto(std::istream& entrada)
    : texto_(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()) {}

LectorTexto::LectorTexto(std::string texto) : texto_(std::move(texto)) {}

bool LectorTexto::LeeLinea(std::string& linea) {
  linea.clear();
  if (Fin()) return false;
  const std::size_t fin = texto_.find('\n', posicion_);
  const std::size_t hasta = fin == std::string::npos ? texto_.size() : fin;
  linea.assign(texto_, posicion_, hasta - posicion_);
  if (!linea.empty() && linea.back() == '\r') linea.pop_back();
  // Text that ends in a line feed yields no extra empty line: the position reaches the end and the
  // next call returns false.
  posicion_ = fin == std::string::npos ? texto_.size() : fin + 1;
  return true;
}

// Lines dropped before the text ran out stay consumed when this returns false.
bool LectorTexto::SaltaLineas(int n) {
  std::string linea;
  for (int i = 0; i < n; ++i)
    if (!LeeLinea(linea)) return false;
  return true;
}

void LectorTexto::SaltaBlancos() {
  while (!Fin() && EsBlanco(texto_[posicion_])) ++posicion_;
}

bool LectorTexto::Literal(char c) {
  if (Fin() || texto_[posicion_] != c) return false;
  ++posicion_;
  return true;
}

bool LectorTexto::LeeEntero(int& valor) {
  SaltaBlancos();
  std::size_t p = posicion_;
  if (p < texto_.size() && (texto_[p] == '+' || texto_[p] == '-')) ++p;
  const std::size_t cifras = p;
  while (p < texto_.size() && std::isdigit(static_cast<unsigned char>(texto_[p]))) ++p;
  if (p == cifras) return false;
  long v = 0;
  if (!numeroc::leeEntero(std::string_view(texto_).substr(posicion_, p - posicion_), v)) return false;
  valor = static_cast<int>(v);
  posicion_ = p;
  return true;
}

bool LectorTexto::LeeReal(float& valor) {
  SaltaBlancos();
  if (Fin()) return false;
  // A real the engine writes is far shorter; the window keeps the conversion linear.
  const std::string_view resto = std::string_view(texto_).substr(posicion_, 80);
  // Cuts at the first blank or at the end of the window. For "0.25, 1.5" the piece is "0.25,", of
  // which 4 characters are used, leaving the comma for Literal.
  const std::size_t corte = std::find_if(resto.begin(), resto.end(), EsBlanco) - resto.begin();
  std::size_t usado = 0;
  const double v = numeroc::strtodC(resto.substr(0, corte), &usado);
  if (usado == 0) return false;
  valor = static_cast<float>(v);
  posicion_ += usado;
  return true;
}

int LectorTexto::NumeroLinea() const {
  // Counts line feeds from the start of the text on each call, so the cost grows with the
  // position.
  return 1 + static_cast<int>(std::count(texto_.begin(), texto_.begin() + static_cast<long>(posicion_), '\n'));
}

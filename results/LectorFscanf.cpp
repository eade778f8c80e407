/*
 * Loads the whole text into memory and walks it with one cursor, pos_, which the number, literal
 * and line reads all share. Callers therefore mix them in the order of the file's layout. A failed
 * number read leaves its output untouched and the cursor on the first character after the blanks.
 */
#include "results/LectorFscanf.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <iterator>

#include "core/NumeroC.h"

LectorFscanf::LectorFscanf(std::istream& entrada)
    : texto_(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()) {}

LectorFscanf::LectorFscanf(std::string texto) : texto_(std::move(texto)) {}

void LectorFscanf::SaltaBlancos() {
  while (pos_ < texto_.size() && std::isspace(static_cast<unsigned char>(texto_[pos_]))) ++pos_;
}

bool LectorFscanf::LeeReal(double& valor) {
  SaltaBlancos();
  if (Fin()) return false;
  size_t fin = 0;
  const std::string_view resto(texto_.data() + pos_, texto_.size() - pos_);
  // One token at most: the conversion never looks past the next blank.
  size_t largo = 0;
  while (largo < resto.size() && !std::isspace(static_cast<unsigned char>(resto[largo]))) ++largo;
  // In "12.5,3 7" the token is "12.5,3"; the conversion uses 4 characters, so the cursor stops on
  // the comma, ready for Literal(',').
  const double v = numeroc::strtodC(resto.substr(0, largo), &fin);
  if (fin == 0) return false;
  valor = v;
  pos_ += fin;
  return true;
}

bool LectorFscanf::LeeEntero(long& valor) {
  SaltaBlancos();
  size_t p = pos_;
  if (p < texto_.size() && (texto_[p] == '-' || texto_[p] == '+')) ++p;
  const size_t digitos = p;
  while (p < texto_.size() && std::isdigit(static_cast<unsigned char>(texto_[p]))) ++p;
  // A lone sign is no number, and the cursor stays in front of it because only p has moved.
  if (p == digitos) return false;
  long v = 0;
  if (!numeroc::leeEntero(std::string_view(texto_).substr(pos_, p - pos_), v)) return false;
  valor = v;
  pos_ = p;
  return true;
}

bool LectorFscanf::Literal(char c) {
  if (pos_ < texto_.size() && texto_[pos_] == c) {
    ++pos_;
    return true;
  }
  return false;
}

bool LectorFscanf::LeeLinea(std::string& linea) {
  if (Fin()) return false;
  const size_t fin = texto_.find('\n', pos_);
  const size_t hasta = fin == std::string::npos ? texto_.size() : fin;
  linea.assign(texto_, pos_, hasta - pos_);
  if (!linea.empty() && linea.back() == '\r') linea.pop_back();
  // A last line without a line feed still counts as a line; the cursor then rests at the end.
  pos_ = fin == std::string::npos ? texto_.size() : fin + 1;
  return true;
}

int LectorFscanf::Linea() const {
  return 1 + static_cast<int>(std::count(texto_.begin(), texto_.begin() + static_cast<long>(pos_), '\n'));
}

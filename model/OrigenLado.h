#pragma once
// Readings of an envelope element's "Origen" shared by the operations that cut, join and
// renumber a space's outline: the side number after the first "V", the floor and top
// words, and the side reference of a side number.
#include <cctype>
#include <string>

namespace origenlado {

// The integer after the first "V" (the whole text when there is none); -1 when that
// text is not a whole number.
inline int Numero(const std::string& origen) {
  const size_t v = origen.find('V');
  const std::string resto = v == std::string::npos ? origen : origen.substr(v + 1);
  if (resto.empty() || resto.size() > 6) return -1;
  int n = 0;
  for (char c : resto) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

inline bool EsHorizontal(const std::string& o) {
  return o == "TOP" || o == "BOTTOM" || o == "TECHO" || o == "SUELO";
}

inline bool EsSueloOrigen(const std::string& o) { return o == "SUELO" || o == "BOTTOM"; }

inline std::string Lado(int numero) { return "ESPCO-V" + std::to_string(numero); }

}  // namespace origenlado

#pragma once
// Calendar words and day numbers of the calculation year (it begins on a Tuesday).
// Texts are UTF-8.
#include <string>

class EntradaSalida {
 public:
  static int DiaDelAno(int dia, int mes);
  // "enero" ... "diciembre" for 1 to 12, "Error" otherwise.
  static std::string NombreMes(int mes);
  // "martes" ... "lunes" for 0 to 6, "Error" otherwise.
  static std::string NombreDiaSemana(int dia);
};

#pragma once
// A day and month (1 to 12) of the calculation year; no years, February has 28 days.
#include <string>
#include <vector>

struct Fecha {
  int dia = 1;
  int mes = 1;

  // January accepts days 14 to 31 only (the date thirteen days earlier must exist).
  bool EsValida() const;
  // The date n days earlier, for n smaller than the day or at most one month back.
  void RestaDias(int n, int& diaResultado, int& mesResultado) const;
  // Appends the twelve Spanish month names, capitalised.
  static void LlenaMeses(std::vector<std::string>& lista);
  // Days of a month (28 for February); 0 outside 1 to 12.
  static int DiasDelMes(int mes);
};

/*
 * Day-and-month arithmetic without years, built on one table of month lengths that validation and
 * subtraction share.
 */
#include "core/Fecha.h"

int Fecha::DiasDelMes(int mes) {
  static const int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mes >= 1 && mes <= 12 ? dias[mes - 1] : 0;
}

bool Fecha::EsValida() const {
  if (mes < 1 || mes > 12) return false;
  if (mes == 1) return dia >= 14 && dia <= 31;
  return dia >= 1 && dia <= DiasDelMes(mes);
}

// Crosses one month boundary at most: 5 March minus 13 borrows February's 28 days, giving 5 - 13 +
// 28 = 20 February.
void Fecha::RestaDias(int n, int& d, int& m) const {
  if (n < dia) {
    d = dia - n;
    m = mes;
    return;
  }
  m = mes == 1 ? 12 : mes - 1;
  d = dia - n + DiasDelMes(m);
}

void Fecha::LlenaMeses(std::vector<std::string>& lista) {
  for (const char* m : {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre",
                        "Octubre", "Noviembre", "Diciembre"})
    lista.emplace_back(m);
}

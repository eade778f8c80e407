/*
 * Converts a day and month into a day number, and numbers into Spanish words.
 */
#include "core/EntradaSalida.h"

#include "core/Fecha.h"

int EntradaSalida::DiaDelAno(int dia, int mes) {
  int n = dia;
  // Adds the months before mes: day 10 of month 3 gives 10 plus the lengths of months 1 and 2.
  for (int m = 1; m < mes && m <= 12; ++m) n += Fecha::DiasDelMes(m);
  return n;
}

std::string EntradaSalida::NombreMes(int mes) {
  static const char* nombres[12] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                    "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
  return mes >= 1 && mes <= 12 ? nombres[mes - 1] : "Error";
}

std::string EntradaSalida::NombreDiaSemana(int dia) {
  static const char* nombres[7] = {"martes", "miércoles", "jueves", "viernes", "sabado", "domingo", "lunes"};
  return dia >= 0 && dia <= 6 ? nombres[dia] : "Error";
}

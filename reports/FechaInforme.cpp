/*
 * Turns the current clock time into local day, month and year; tm counts months from 0 and years
 * from 1900, hence the two additions.
 */
#include "reports/FechaInforme.h"

#include <cstdio>
#include <ctime>

namespace fechainforme {

std::string Hoy() {
  const std::time_t ahora = std::time(nullptr);
  std::tm t{};
  localtime_r(&ahora, &t);
  char b[40];
  std::snprintf(b, sizeof b, "%02d/%02d/%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
  return b;
}

}  // namespace fechainforme

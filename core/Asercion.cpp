/*
 * Prints the failed check to stderr, then aborts the process without running destructors.
 */
#include "core/Asercion.h"

#include <cstdio>
#include <cstdlib>

namespace asercion {

void falla(const char* expresion, const char* fichero, int linea) {
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", expresion, fichero, linea);
  std::fflush(stderr);
  std::abort();
}

}  // namespace asercion

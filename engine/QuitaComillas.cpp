/*
 * Strips enclosing double quotes in place from a C string; the std::string overload delegates to
 * Util.
 */
#include "engine/QuitaComillas.h"

#include <cstring>

#include "core/Util.h"

namespace motor {

void QuitaComillas(char* nombre) {
  if (!nombre || nombre[0] != '"') return;
  const char* fin = std::strchr(nombre + 1, '"');
  const size_t n = fin ? size_t(fin - (nombre + 1)) : std::strlen(nombre + 1);
  // Source and destination overlap, so memcpy would not do.
  std::memmove(nombre, nombre + 1, n);
  nombre[n] = '\0';
}

void QuitaComillas(std::string& nombre) { Util::QuitaComillas(nombre); }

}  // namespace motor

#include "core/Version.h"

#include "platform/Uso.h"

namespace {
Version*& instancia() {
  static Version* v = nullptr;
  return v;
}
}  // namespace

Version* Version::DameInstancia() {
  if (!instancia()) instancia() = new Version();
  return instancia();
}

void Version::Libera() {
  delete instancia();
  instancia() = nullptr;
}

// The command line checks the same codes before any of this is made.
bool Version::EsCodigoValido(int c) { return uso::EsCodigoEdicion(c); }

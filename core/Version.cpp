#include "core/Version.h"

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

bool Version::EsCodigoValido(int c) {
  return c == Tarvo || c == Hovnar || c == Brimsel || c == Duskarel || c == CapacidadesAdicionales ||
         c == Preprocesador || c == SegundaMarca;
}

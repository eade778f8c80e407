#include "core/Unicodigo.h"

namespace {

int& contadorCodigoUnico() {
  static int contador = 0;
  return contador;
}

}  // namespace

int DameCodigoUnico() { return ++contadorCodigoUnico(); }

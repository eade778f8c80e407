/*
 * Passes each error line to the single installed receptor, a static built on first use, or to
 * standard error while it is empty.
 */
#include "library/AvisoLibreria.h"

#include <iostream>
#include <utility>

namespace {
AvisoLibreria::Receptor& receptor() {
  static AvisoLibreria::Receptor r;
  return r;
}
}  // namespace

void AvisoLibreria::Instala(Receptor r) { receptor() = std::move(r); }

void AvisoLibreria::AnadeError(int tipo, const std::string& texto) {
  if (receptor()) {
    receptor()(tipo, texto);
    return;
  }
  std::cerr << tipo << ": " << texto << '\n';
}

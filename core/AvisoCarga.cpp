/*
 * Passes load errors to one process-wide receptor, or to the check log while none is installed.
 */
#include "core/AvisoCarga.h"

#include "core/FicheroLog.h"

namespace {
AvisoCarga::Receptor& receptor() {
  static AvisoCarga::Receptor r;
  return r;
}
}  // namespace

void AvisoCarga::Instala(Receptor r) { receptor() = std::move(r); }

void AvisoCarga::AnadeError(int tipo, const std::string& texto) {
  if (receptor()) {
    receptor()(tipo, texto);
    return;
  }
  FicheroLog::DameInstancia()->AnadeError(tipo, texto);
}

/*
 * Keeps the installed maker in a function-local static, so it can be set during static
 * initialisation.
 */
#include "core/HojaInforme.h"

namespace {
HojaInforme::Fabrica& fabrica() {
  static HojaInforme::Fabrica f = nullptr;
  return f;
}
}  // namespace

void HojaInforme::PonFabrica(Fabrica f) { fabrica() = f; }

std::unique_ptr<HojaInforme> HojaInforme::Sobre(DocumentoPDF& documento) {
  return fabrica() ? fabrica()(documento) : nullptr;
}

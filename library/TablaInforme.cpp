/*
 * Turns a report writer into its table writer through one process-wide adapter, built on first
 * use.
 */
#include "library/TablaInforme.h"

#include <utility>

namespace {
TablaInforme::Adaptador& adaptador() {
  static TablaInforme::Adaptador a;
  return a;
}
}  // namespace

void TablaInforme::InstalaAdaptador(Adaptador a) { adaptador() = std::move(a); }

// Calling an empty std::function would throw, hence the test.
TablaInforme* TablaInforme::Desde(DocumentoPDF& documento) { return adaptador() ? adaptador()(documento) : nullptr; }

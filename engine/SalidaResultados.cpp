/*
 * Keeps an unowned pointer to the published writer, which a writer clears on destruction only if
 * it still points to itself.
 */
#include "engine/SalidaResultados.h"

namespace motor {

namespace {
SalidaResultados* instancia = nullptr;
}

SalidaResultados::~SalidaResultados() {
  if (instancia == this) instancia = nullptr;
}

SalidaResultados* SalidaResultados::DameInstancia() { return instancia; }
void SalidaResultados::PonInstancia(SalidaResultados* salida) { instancia = salida; }

}  // namespace motor

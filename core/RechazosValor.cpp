/*
 * Keeps a per-thread chain of nested collectors, linked through anterior_; Abierto() returns the
 * innermost.
 */
#include "core/RechazosValor.h"

namespace rechazosvalor {

namespace {
thread_local Recoge* abierto = nullptr;
}

Recoge::Recoge() : anterior_(abierto) { abierto = this; }
Recoge::~Recoge() { abierto = anterior_; }

Recoge* Abierto() { return abierto; }

}  // namespace rechazosvalor

/*
 * The explicit constructor keeps the given transmittance unchanged, without range checking.
 */
#include "engine/Espaciador.h"

namespace motor {

Espaciador::Espaciador(float t) : transmitanciaLineal(t) {}
Espaciador::~Espaciador() = default;

}  // namespace motor

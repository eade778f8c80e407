/*
 * Keeps one float in a function-local static, built on first use; Pon ignores zero, negatives and
 * NaN.
 */
#include "model/EscalaBooleana.h"

namespace {
float& valor() {
  static float v = EscalaBooleana::kInicial;
  return v;
}
}  // namespace

float EscalaBooleana::Dame() { return valor(); }

void EscalaBooleana::Pon(float escala) {
  if (escala > 0.0f) valor() = escala;
}

void EscalaBooleana::Restablece() { valor() = kInicial; }

/*
 * Stores a frame's three values, which stay publicly writable after construction.
 */
#include "engine/Marco.h"

namespace motor {

Marco::Marco(float c, float a, float w) : conductancia(c), absortancia(a), ancho(w) {}
Marco::~Marco() = default;

}  // namespace motor

#include "engine/Excitacion.h"

namespace motor {

Excitacion::Excitacion(const char* fichero, int sombras)
    : ficheroClima(fichero ? fichero : ""), conSombras(static_cast<unsigned char>(sombras)) {}

Excitacion::~Excitacion() = default;

}  // namespace motor

#include "engine/WaterRadiator.h"

#include "core/Texto1252.h"
#include "engine/Global2.h"

namespace motor {

void WaterRadiator::CalculaHora(float, float) {
  Global2::FallaFatal(texto1252::desdeUtf8("WATER-RADIATOR: el radiador de agua no está disponible en este motor\n"), 3);
}

}  // namespace motor

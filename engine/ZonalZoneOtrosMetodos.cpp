// Conditioning methods whose bodies this engine does not carry yet: a space that asks
// for one stops the run with a message instead of made-up results.
#include "engine/ZonalZone.h"

namespace motor {

void ZonalZone::MetodoEnfriamientoGratuito(int, std::vector<float>&) {
  noDisponible("ZONAL-ZONE-METHOD = FULLY-MIXED-FREE-COOLING");
}
void ZonalZone::MetodoMezclaCompletaPDEC(int, std::vector<float>&) {
  noDisponible("ZONAL-ZONE-METHOD = FULLY-MIXED-PDEC");
}
void ZonalZone::MetodoSistemaIdealPDEC(int, std::vector<float>&) {
  noDisponible("ZONAL-ZONE-METHOD = SISTEMA-IDEAL-PDEC");
}
void ZonalZone::MetodoMezclaCompletaRadiador(int, std::vector<float>&) {
  noDisponible("ZONAL-ZONE-METHOD = FULLY-MIXED-AIR-RADIATOR");
}
void ZonalZone::MetodoSistemaIdealRadiador(int, std::vector<float>&) {
  noDisponible("ZONAL-ZONE-METHOD = SISTEMA-IDEAL-AIR-RADIATOR");
}
void ZonalZone::MetodoZonal(int) { noDisponible("ZONAL-ZONE-METHOD = ZONAL-MODEL (modelo zonal)"); }

}  // namespace motor

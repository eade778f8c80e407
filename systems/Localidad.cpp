#include "systems/Localidad.h"

#include "site/Ciudad.h"

namespace localidad {

float TemperaturaMedia() {
  float t = Ciudad::kSinLocalidad;
  Ciudad::DameInstancia()->DameValorReal("Temperatura media", t);
  return t;
}

int ZonaClimatica() {
  // Left untouched without a locality.
  int zona = 0;
  Ciudad::DameInstancia()->DameValorEntero("Zona climática", zona);
  return zona;
}

}  // namespace localidad

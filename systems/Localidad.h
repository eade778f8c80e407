#pragma once
// What the systems read of the project's locality and building.
#include <string>

namespace localidad {

// The selected locality's "Temperatura media"; -1000 without a locality.
float TemperaturaMedia();
// The selected locality's solar zone for hot water ("Zona climática", 1 to 5); 0
// without a locality.
int ZonaClimatica();

}  // namespace localidad

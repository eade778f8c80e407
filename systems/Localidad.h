#pragma once
// What the systems read of the project's locality and building.
#include <optional>
#include <string>

namespace localidad {

// The selected locality's "Temperatura media"; -1000 without a locality. A placeholder of
// the catalogue: no figure is made from it.
float TemperaturaMedia();
// The year's mean mains water temperature of the selected locality's climate year (°C),
// by the correlation the systems simulator heats the water with; nothing without a
// locality or when its climate file cannot be read whole.
std::optional<float> TemperaturaRedMedia();

}  // namespace localidad

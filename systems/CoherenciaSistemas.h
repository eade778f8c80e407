#pragma once
// The systems of a systems file taken together: each system's equipment and terminal
// units of the kinds that system can have, each unit in one system and in one of its
// zones, each zone given each service (heating, cooling) by one system at most, a
// sensible cooling capacity no larger than the total, and tables whose inputs grow.
// Each of these files the simulator would calculate, with a result that means nothing.
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "systems/LugarSistemas.h"

namespace coherenciasistemas {

void Comprueba(const pugi::xml_node& edificio, const lugarsistemas::Lugar& lugar, std::vector<std::string>& fallos);

}  // namespace coherenciasistemas

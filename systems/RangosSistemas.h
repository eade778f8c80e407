#pragma once
// The values of a systems file as its classes read them: a value a class's reader would
// replace by its default (out of the class's range, or no number) is a fault of the file,
// named with its element, field, value and range, never a default in a calculation.
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "systems/LugarSistemas.h"

namespace rangossistemas {

// Adds to fallos one fault for each value refused, but for a field fallos already names.
void Comprueba(const pugi::xml_node& edificio, const lugarsistemas::Lugar& lugar, std::vector<std::string>& fallos);

}  // namespace rangossistemas

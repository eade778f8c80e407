#pragma once
// What keeps a floor's or a space's plan outline from bounding it.
#include <string>

// The check-log text, after a floor's or space's name, of its outline that cannot bound
// it (its sides cross, or it has no area); empty when it can, or when the polygon library
// holds no polygon of that name.
std::string DefectoPoligono(const std::string& nombrePoligono);

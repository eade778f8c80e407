#pragma once
// Cells that the wall kinds share in the element tables of the reports.
#include <string>

class Muro;

namespace informemuro {

// The text property "Nombre" of the wall's space; empty without one.
std::string NombreEspacio(Muro& muro);
// Area of the wall's vertex list, "0.00".
std::string Area(Muro& muro);
// That area less the real property "Area" of every child (its windows and doors), "0.00".
std::string AreaNeta(Muro& muro);
// "Horizontal" or the azimuth of the vertex list.
std::string Orientacion(Muro& muro);

}  // namespace informemuro

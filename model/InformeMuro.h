#pragma once
// Cells that the wall kinds share in the element tables of the reports.
#include <string>

#include "core/ObjetoBase.h"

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

// The first cells of every wall kind's row: name, construction, space.
void CeldasIniciales(Muro& muro, ListaCadenas& celdas);
// Widths and alignments of the six columns of a table with the absorptance ("Color").
void ColumnasConColor(ListaCadenas& anchuras, ListaCadenas& alineaciones);

}  // namespace informemuro

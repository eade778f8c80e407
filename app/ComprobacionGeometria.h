#pragma once
// The geometry and the data of a project just read that no engine could take as they
// stand: a floor of no height, a space higher than its floor or overlapping another on
// its floor, a window outside its wall, a shading device larger than the building, a day
// schedule without its 24 values or a fraction outside 0-1, a latitude beyond the poles,
// an angle that is no number, a climate zone that is not its locality's. Each fault names
// the file, the line, the element and the field, as the open's other checks do.
#include <string>
#include <vector>

#include "library/CompruebaLibreria.h"

class Edificio;

namespace comprobaciongeometria {

void Comprueba(Edificio& edificio, const std::vector<compruebalibreria::Fuente>& fuentes,
               std::vector<std::string>& fallos);

// The spaces open to the sky (their names, Windows-1252, in the building's order): none of
// their elements is a roof or a ceiling and no space above has its floor on them, so
// nothing closes them at the top.
std::vector<std::string> EspaciosSinTecho(Edificio& edificio);

}  // namespace comprobaciongeometria

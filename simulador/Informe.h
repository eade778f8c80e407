#pragma once
// The simulator's report: INFORME objects of the building-description language, in
// Windows-1252. The three global objects the certification results read ("Global Energía
// Final", "Global Energía Primaria", "Global Emisiones CO2", keys CAL, REF, ACS, TOT),
// then the consultant's: unmet energy, final energy by carrier, by month and by system.
#include <string>

#include "simulador/Simulacion.h"

namespace simulador {

// The report's text, UTF-8 (the writer converts it).
std::string TextoInforme(const Resultados& r);

}  // namespace simulador

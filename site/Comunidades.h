#pragma once
// The autonomous community of each locality of the national climate catalogue (the
// provincial capitals and the two autonomous cities), so the project's community can
// follow the locality it is calculated for.
#include <string>

namespace comunidades {

// The community of a catalogue locality as the catalogue spells it; empty for a name
// the table does not hold (no guess is made).
std::string ComunidadDe(const std::string& localidad);

}  // namespace comunidades

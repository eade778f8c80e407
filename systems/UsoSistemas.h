#pragma once
// Whether a project element (catalogue 3) names another one, by exact name: the answers
// behind the refused renames and deletions, the choice lists and the dimmed tree nodes.
// Only the direction a link is written in is consulted.
#include <string>

namespace usos {

// A system lists it among its equipment.
bool EquipoUsadoPorSistema(const std::string& nombre);
// A system names it as its storage tank (listing it among the equipment does not count).
bool AcumuladorUsadoPorSistema(const std::string& nombre);
// A hot-water or mixed system lists the demand.
bool DemandaUsadaPorSistema(const std::string& nombre);
// A multizone, multizone hot-water heating or mixed system lists the terminal unit.
bool UnidadTerminalUsadaPorSistema(const std::string& nombre);
// An equipment names the correction factor.
bool FactorUsadoPorEquipo(const std::string& nombre);

}  // namespace usos

#pragma once
// Files written elsewhere (climate, library, project files) may differ in case from
// the name the program asks for; Linux is case-sensitive, so every such open goes here.
#include <string>

namespace buscafichero {

// The existing path whose last component equals the given one ignoring ASCII case
// (the exact name wins when it exists). Directories above are matched the same way.
// Empty when nothing matches.
std::string busca(const std::string& ruta);

// busca's path, or the path as given when nothing matches: the name a file is read from,
// written to or removed under.
std::string existente(const std::string& ruta);

// True when the name stays inside its directory: not empty, not absolute,
// no ".." component, no NUL. Backslashes count as separators.
bool nombreSeguro(const std::string& nombre);

}  // namespace buscafichero

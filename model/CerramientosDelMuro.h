#pragma once
// Which closures of a list suit a wall: the catalogue files its closures under groups
// ("Fachadas", "Cubiertas", "Forjados", "Suelos", "Muros enterrados", "Particiones"), and a
// wall's construction list offers those of the groups of its kind and position, as the
// options window's list of each default offers those of the walls it is given to. A group
// none of these (a user's own, "Otro") suits every wall.
#include <string>
#include <vector>

class Muro;
class ObjetoBase;

namespace cerramientosdelmuro {

// The catalogue groups a wall of that kind, slope and party-wall setting takes.
std::vector<std::string> Grupos(Muro& muro);

// The catalogue groups of the walls a project default is given to, by the default's key
// ("PEConstruccionV", "CUConstruccion", ...); every group for any other key.
std::vector<std::string> GruposDelDefecto(const std::string& clave);

// The catalogue groups of a glazed gallery's opaque part, by the row of the special-walls
// form that holds it ("Suelo", "Techo", "Opaco exterior"); every group for any other row.
std::vector<std::string> GruposDeLaGaleria(const std::string& parte);

// Whether a closure of that group suits the wall.
bool Conviene(Muro& muro, const std::string& grupo);

// The names of the list's closures that suit the wall, in list order; the wall's own
// construction is always among them, so a form accepted without edits keeps it.
std::vector<std::string> Nombres(ObjetoBase* lista, Muro& muro);

// The same for the groups given, with `propia` (the construction shown) among them.
std::vector<std::string> Nombres(ObjetoBase* lista, const std::vector<std::string>& grupos,
                                 const std::string& propia);

}  // namespace cerramientosdelmuro

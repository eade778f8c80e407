#pragma once
// The classes the systems files' loaders build from an element name: for each group of
// the file (equipment, terminal units, systems) the element name, the kind code the
// catalogue creates, the temporary name it is created under and its XML reader. Each
// class is registered beside its kind factory registration; a name nobody registered
// is skipped by the loaders.
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <utility>

class ObjetoBase;

namespace lectoresxml {

enum class Grupo { Equipos, UnidadesTerminales, Sistemas };

// Gives the object its name (and its own copy of it) and reads its values.
using Lee = std::function<void(ObjetoBase& objeto, const std::string& nombre, const pugi::xml_node& elemento)>;

struct Lector {
  int tipo = 0;
  std::string temporal;
  Lee lee;
};

// A later registration of the same name replaces the earlier one.
void Registra(Grupo grupo, const std::string& elemento, Lector lector);
// Null when no class answers to that element name in the group.
const Lector* Busca(Grupo grupo, const std::string& elemento);

// The class's own reader, LeeXML(name, element).
template <class Clase>
void RegistraClase(Grupo grupo, const std::string& elemento, std::string temporal) {
  Registra(grupo, elemento,
           Lector{Clase::kTipo, std::move(temporal), [](ObjetoBase& o, const std::string& n, const pugi::xml_node& e) {
                    if (auto* c = dynamic_cast<Clase*>(&o)) c->LeeXML(n, e);
                  }});
}

}  // namespace lectoresxml

/*
 * Keeps one process-wide registry that finds an element's reader by its group and element name.
 */
#include "systems/LectoresXML.h"

#include <map>

namespace lectoresxml {

namespace {
// Built on first use, so registrations made during static initialisation find it ready.
std::map<std::pair<Grupo, std::string>, Lector>& tabla() {
  static auto* t = new std::map<std::pair<Grupo, std::string>, Lector>;
  return *t;
}
}  // namespace

void Registra(Grupo grupo, const std::string& elemento, Lector lector) {
  tabla()[{grupo, elemento}] = std::move(lector);
}

const Lector* Busca(Grupo grupo, const std::string& elemento) {
  auto it = tabla().find({grupo, elemento});
  return it == tabla().end() ? nullptr : &it->second;
}

}  // namespace lectoresxml

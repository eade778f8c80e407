/*
 * Hands out the radiant-element catalogues, one instance per list kind, and forgets an instance
 * when it is destroyed.
 */
#include "special/bdRadiante.h"

#include <map>

#include "special/Radiante.h"

namespace {

// Never destroyed: the instances live until released, and stay reachable at exit.
std::map<std::uint8_t, bdRadiante*>& instancias() {
  static auto* m = new std::map<std::uint8_t, bdRadiante*>;
  return *m;
}

}  // namespace

bdRadiante::bdRadiante(std::uint8_t tipoLista)
    : CatalogoEspecial(NombreLista(tipoLista), tipoLista, Forma{"RADIANTE-ELEMENT ", 101, "$+++++++++++++++++++++++++++++++++\n", "$         ELEMENTO RADIANTE       \n", true}) {}

bdRadiante::~bdRadiante() { Olvida(); }

void bdRadiante::Olvida() {
  auto i = instancias().find(tipoLista);
  // Only an entry that still points at this object is erased, so destroying one catalogue can't
  // drop another registered under the same kind.
  if (i != instancias().end() && i->second == this) instancias().erase(i);
}

bdRadiante* bdRadiante::DameLista(std::uint8_t tipoLista) {
  if (tipoLista == kCapacidadesGeneradas || NombreLista(tipoLista).empty()) return nullptr;
  Radiante::Registra();
  bdRadiante*& p = instancias()[tipoLista];
  if (!p) p = new bdRadiante(tipoLista);
  return p;
}

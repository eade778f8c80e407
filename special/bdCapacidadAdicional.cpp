#include "special/bdCapacidadAdicional.h"

#include <map>

#include "core/FabricaHijos.h"
#include "special/CapacidadAdicional.h"

namespace {

std::map<std::uint8_t, bdCapacidadAdicional*>& instancias() {
  static std::map<std::uint8_t, bdCapacidadAdicional*> m;
  return m;
}

}  // namespace

bdCapacidadAdicional::bdCapacidadAdicional(std::string nombre, std::uint8_t tipoLista)
    : CatalogoEspecial(std::move(nombre), tipoLista,
                       Forma{"CAPACIDAD-ADICIONAL ", CapacidadAdicional::kTipo, "$++++++++++++++++++++++++++++++\n",
                             "$    CAPACIDADES ADICIONALES     \n", true}) {
}

bdCapacidadAdicional::~bdCapacidadAdicional() { Olvida(); }

void bdCapacidadAdicional::Olvida() {
  auto i = instancias().find(tipoLista);
  if (i != instancias().end() && i->second == this) instancias().erase(i);
}

bdCapacidadAdicional* bdCapacidadAdicional::DameListaConNombre(const std::string& nombre, std::uint8_t tipoLista) {
  if (NombreLista(tipoLista).empty()) return nullptr;
  CapacidadAdicional::Registra();
  bdCapacidadAdicional*& p = instancias()[tipoLista];
  if (!p) p = new bdCapacidadAdicional(nombre, tipoLista);
  return p;
}

bdCapacidadAdicional* bdCapacidadAdicional::DameLista(std::uint8_t tipoLista) {
  return DameListaConNombre(NombreLista(tipoLista), tipoLista);
}

void bdCapacidadAdicional::VaciaListaCapa() {
  if (bdCapacidadAdicional* capa = DameLista(kCapacidadesGeneradas)) capa->Vacia();
  // The catalogue's capacities are gone as a container's children go: the numbering
  // starts again, so a project written twice names its capacities the same both times.
  FabricaHijos::reiniciaContadores();
}

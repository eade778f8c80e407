#include "special/bdCapacidadAdicional.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/FabricaHijos.h"
#include "special/CapacidadAdicional.h"
#include "special/bdMEspeciales.h"

namespace {

// Never destroyed: the instances live until released, and stay reachable at exit.
std::map<std::uint8_t, bdCapacidadAdicional*>& instancias() {
  static auto* m = new std::map<std::uint8_t, bdCapacidadAdicional*>;
  return *m;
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

bool bdCapacidadAdicional::EsGenerada(const ObjetoBase& capacidad) {
  if (const auto* c = dynamic_cast<const CapacidadAdicional*>(&capacidad); c && c->EsGenerada()) return true;
  // Read back from a description: the name of a standard capacity of a wall that has a
  // special wall, "<wall><suffix><three digits>".
  const std::string& n = capacidad.nombre;
  if (n.size() < 4 || !std::all_of(n.end() - 3, n.end(), [](char d) { return d >= '0' && d <= '9'; })) return false;
  const std::string base = n.substr(0, n.size() - 3);
  bdMEspeciales* especiales = bdMEspeciales::DameLista(kPrograma);
  for (const char* sufijo : {"_CA_HCEXT", "_CA_HREXT", "_CA_ABS", "_CA_SHGC", "_VENT", "_TEMP"}) {
    const std::string s(sufijo);
    if (base.size() > s.size() && base.compare(base.size() - s.size(), s.size(), s) == 0) {
      ObjetoBase* m = especiales->BuscaPorNombre(base.substr(0, base.size() - s.size()) + "111");
      if (m && m != especiales) return true;
    }
  }
  return false;
}

void bdCapacidadAdicional::VaciaListaCapa() {
  bdCapacidadAdicional* capa = DameLista(kCapacidadesGeneradas);
  // The capacities of the project's own database that no special wall generates stay:
  // the walls that name them would otherwise name capacities the description lacks.
  std::vector<ObjetoBase*> generadas;
  for (int i = 0; i < capa->NumeroHijos(); ++i)
    if (EsGenerada(*capa->DameHijo(i))) generadas.push_back(capa->DameHijo(i));
  for (ObjetoBase* c : generadas) capa->QuitaHijo(c);
  // The catalogue's capacities are gone as a container's children go: the numbering
  // starts again, so a project written twice names its capacities the same both times.
  FabricaHijos::reiniciaContadores();
}

#include "systems/UsoSistemas.h"

#include <algorithm>
#include <initializer_list>

#include "core/ListaCadenas.h"
#include "systems/Catalogos.h"
#include "systems/SistemaBase.h"
#include "systems/equipment/Equipos.h"
#include "systems/equipment/EquiposDeSistema.h"

namespace usos {
namespace {

// The project systems of those kinds (any kind when none is given) that are a 'Sistema',
// in catalogue order, until 'nombra' finds the name among one system's links.
template <class Sistema, class Nombra>
bool AlgunSistema(std::initializer_list<int> tipos, Nombra nombra) {
  bdSistemaBase* sistemas = bdSistemaBase::DameInstancia(catalogos::kPrograma);
  ListaCadenas nombres;
  sistemas->LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    ObjetoBase* objeto = sistemas->BuscaPorNombre(n);
    auto* sistema = dynamic_cast<Sistema*>(objeto);
    if (!sistema) continue;
    if (tipos.size() && std::find(tipos.begin(), tipos.end(), objeto->DameTipo()) == tipos.end()) continue;
    if (nombra(*sistema)) return true;
  }
  return false;
}

}  // namespace

bool EquipoUsadoPorSistema(const std::string& nombre) {
  return AlgunSistema<EquiposDeSistema>({}, [&](EquiposDeSistema& s) {
    for (int i = 0; i < s.DameNumeroEquipos(); ++i)
      if (s.DameEquipo(i) == nombre) return true;
    return false;
  });
}

bool AcumuladorUsadoPorSistema(const std::string& nombre) {
  return AlgunSistema<EquiposDeSistema>({}, [&](EquiposDeSistema& s) { return s.DameAcumulador() == nombre; });
}

bool DemandaUsadaPorSistema(const std::string& nombre) {
  return AlgunSistema<SistemaBase>({85, 86}, [&](SistemaBase& s) {
    for (int i = 0; i < s.DameObjetoAsociado(); ++i)
      if (s.DameNombreAsociado(i) == nombre) return true;
    return false;
  });
}

bool UnidadTerminalUsadaPorSistema(const std::string& nombre) {
  return AlgunSistema<SistemaBase>({82, 81, 84, 83, 80, 86}, [&](SistemaBase& s) {
    for (int i = 0; i < s.DameNumeroUnidadesTerminales(); ++i)
      if (s.DameUnidadTerminal(i) == nombre) return true;
    return false;
  });
}

bool FactorUsadoPorEquipo(const std::string& nombre) {
  bdEquipos* equipos = bdEquipos::DameInstancia(catalogos::kPrograma);
  ListaCadenas nombres;
  equipos->LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    auto* equipo = dynamic_cast<Equipos*>(equipos->BuscaPorNombre(n));
    if (!equipo) continue;
    for (int j = 0; j < equipo->DameNumeroTablas(); ++j)
      if (equipo->DameTabla(j) == nombre) return true;
  }
  return false;
}

}  // namespace usos

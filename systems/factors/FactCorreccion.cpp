#include "systems/factors/FactCorreccion.h"

#include "systems/Catalogos.h"
#include "systems/equipment/Equipos.h"

bool FactCorreccion::UsadoPorEquipo() {
  bdEquipos* proyecto = bdEquipos::DameInstancia(catalogos::kPrograma);
  ListaCadenas nombres;
  proyecto->LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    auto* equipo = dynamic_cast<Equipos*>(proyecto->BuscaPorNombre(n));
    if (!equipo) continue;
    for (int j = 0; j < equipo->DameNumeroTablas(); ++j)
      if (equipo->DameTabla(j) == nombre) return true;
  }
  return false;
}

std::string FactCorreccion::LeeTablaEquipo(ObjetoBase*, bool) { return {}; }

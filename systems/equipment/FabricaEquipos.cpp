#include "systems/equipment/FabricaEquipos.h"

#include <memory>

#include "core/FabricaHijos.h"
#include "systems/LectoresXML.h"
#include "systems/equipment/EQ_Caldera.h"
#include "systems/equipment/EQ_RendimientoCte.h"
#include "systems/equipment/Equipos.h"
#include "systems/factors/Curvas.h"
#include "systems/factors/TablasTip1.h"
#include "systems/factors/TablasTip2.h"
#include "systems/factors/TablasTip3.h"

namespace {
template <class Clase>
void registra() {
  FabricaHijos::registra(Clase::kTipo, [](const std::string& nombre) { return std::make_unique<Clase>(nombre); });
}
}  // namespace

void FabricaEquipos::Registra() {
  registra<Equipos>();
  registra<EQ_Caldera>();
  registra<EQ_RendimientoCte>();
  registra<Curvas>();
  registra<TablasTip1>();
  registra<TablasTip2>();
  registra<TablasTip3>();
  // The element names of the systems files' equipment group, and the temporary names
  // their catalogue creates them under.
  using lectoresxml::Grupo;
  lectoresxml::RegistraClase<EQ_Caldera>(Grupo::Equipos, "EQ_Caldera", "Caldera");
  lectoresxml::RegistraClase<EQ_RendimientoCte>(Grupo::Equipos, "EQ_RendimientoCte", "RendimientoCte");
}

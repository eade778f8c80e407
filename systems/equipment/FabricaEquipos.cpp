#include "systems/equipment/FabricaEquipos.h"

#include <memory>

#include "core/FabricaHijos.h"
#include "systems/equipment/EQ_Acumulador_AC.h"
#include "systems/equipment/EQ_CalefaccionElectrica.h"
#include "systems/equipment/EQ_Caldera.h"
#include "systems/equipment/EQ_ED_AireAgua_BDC.h"
#include "systems/equipment/EQ_ED_AireAire_BDC.h"
#include "systems/equipment/EQ_ED_AireAire_SF.h"
#include "systems/equipment/EQ_ED_UnidadExterior.h"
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
  registra<EQ_ED_AireAire_BDC>();
  registra<EQ_ED_AireAgua_BDC>();
  registra<EQ_ED_AireAire_SF>();
  registra<EQ_RendimientoCte>();
  registra<EQ_CalefaccionElectrica>();
  registra<EQ_Acumulador_AC>();
  registra<EQ_ED_UnidadExterior>();
  registra<Curvas>();
  registra<TablasTip1>();
  registra<TablasTip2>();
  registra<TablasTip3>();
}

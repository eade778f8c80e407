// What the kind factory builds of the systems folder.
#include <memory>

#include "core/FabricaHijos.h"
#include "systems/Catalogos.h"
#include "systems/Perfil_Diario.h"
#include "systems/SIS_Acs.h"
#include "systems/SIS_Cal_Multizona_Agua.h"
#include "systems/SIS_EDUnizona.h"
#include "systems/SIS_Mixto.h"
#include "systems/SIS_Multizona_CD.h"
#include "systems/SIS_Multizona_CD2.h"
#include "systems/SIS_Multizona_ED.h"
#include "systems/SIS_Multizona_ED2.h"
#include "systems/TipoEnergia.h"
#include "systems/UT_AguaCaliente.h"
#include "systems/UT_ED_UnidadInterior.h"
#include "systems/UT_ImpulsionAire.h"
#include "systems/demandaACS.h"
#include "systems/equipment/FabricaEquipos.h"

namespace {
template <class Clase>
void registra() {
  FabricaHijos::registra(Clase::kTipo, [](const std::string& nombre) { return std::make_unique<Clase>(nombre); });
}
}  // namespace

namespace catalogos {

void RegistraClases() {
  FabricaEquipos::Registra();
  registra<SIS_EDUnizona>();
  registra<SIS_Cal_Multizona_Agua>();
  registra<SIS_Multizona_ED>();
  registra<SIS_Multizona_ED2>();
  registra<SIS_Multizona_CD>();
  registra<SIS_Multizona_CD2>();
  registra<SIS_Acs>();
  registra<SIS_Mixto>();
  registra<UT_AguaCaliente>();
  registra<UT_ImpulsionAire>();
  registra<UT_ED_UnidadInterior>();
  registra<demandaACS>();
  registra<Perfil_Diario>();
  registra<TipoEnergia>();
}

}  // namespace catalogos

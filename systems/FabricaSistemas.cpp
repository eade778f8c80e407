// What the kind factory builds of the systems folder.
#include <memory>

#include "core/FabricaHijos.h"
#include "systems/LectoresXML.h"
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
// Ties a class to its own kTipo, so that the factory can make one from a name alone. Clase needs a
// static kTipo and a constructor taking a std::string, or the call does not compile.
template <class Clase>
void registra() {
  FabricaHijos::registra(Clase::kTipo, [](const std::string& nombre) { return std::make_unique<Clase>(nombre); });
}
}  // namespace

namespace catalogos {

// Comprueba calls this for each file that gets past its first checks, before it looks up element
// classes or creates an equipment to ask for its roles, so it can run several times in one
// process.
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
  // These last three kinds get no RegistraClase entry below: their elements are not in the
  // equipment, terminal unit or system groups, whose element names are checked with Busca.
  registra<demandaACS>();
  registra<Perfil_Diario>();
  registra<TipoEnergia>();
  // The element names of the systems files' groups, and the temporary names their
  // catalogues create them under.
  using lectoresxml::Grupo;
  using lectoresxml::RegistraClase;
  // The group and element name are what Busca matches: a UT_AguaCaliente under "Sistemas" would be
  // reported as an unknown class.
  RegistraClase<UT_AguaCaliente>(Grupo::UnidadesTerminales, "UT_AguaCaliente", "UT_AguaCaliente");
  RegistraClase<UT_ImpulsionAire>(Grupo::UnidadesTerminales, "UT_ImpulsionAire", "UT_ImpulsionAire");
  RegistraClase<UT_ED_UnidadInterior>(Grupo::UnidadesTerminales, "UT_ED_UnidadInterior", "UT_ED_UnidadInterior");
  RegistraClase<SIS_Cal_Multizona_Agua>(Grupo::Sistemas, "SIS_CAL_MULTIZONA_AGUA", "Multizona_Cal");
  // The element name drops the "ED" of the class: a SIS_UNIZONA element is read as a
  // SIS_EDUnizona.
  RegistraClase<SIS_EDUnizona>(Grupo::Sistemas, "SIS_UNIZONA", "SIS_EDUnizona");
  RegistraClase<SIS_Multizona_ED>(Grupo::Sistemas, "SIS_MULTIZONA_ED", "Multizona_ED");
  RegistraClase<SIS_Multizona_ED2>(Grupo::Sistemas, "SIS_MULTIZONA_ED2", "Multizona_ED2_");
  RegistraClase<SIS_Multizona_CD>(Grupo::Sistemas, "SIS_MULTIZONA_CD", "Multizona_CD");
  RegistraClase<SIS_Multizona_CD2>(Grupo::Sistemas, "SIS_MULTIZONA_CD2", "Multizona_CD2_");
  RegistraClase<SIS_Acs>(Grupo::Sistemas, "SIS_ACS", "SIS_ACS");
  RegistraClase<SIS_Mixto>(Grupo::Sistemas, "SIS_MIXTO", "SIS_MIXTO");
}

}  // namespace catalogos

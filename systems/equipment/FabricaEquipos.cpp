/*
 * Links each equipment and correction-factor class to the kind number in its kTipo, through a
 * small function that builds an object of the class from a name. The equipment classes other than
 * the base Equipos are then entered a second time, under the element names of the systems files. A
 * new equipment class that those files may hold therefore needs a line in both lists.
 */
#include "systems/equipment/FabricaEquipos.h"

#include <memory>

#include "core/FabricaHijos.h"
#include "systems/LectoresXML.h"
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
// The number is looked up as a member of Clase, so a class derived from Equipos that declared no
// kTipo of its own would inherit 70 and be registered under its base's number.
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
  // The element names of the systems files' equipment group, and the temporary names
  // their catalogue creates them under.
  using lectoresxml::Grupo;
  using lectoresxml::RegistraClase;
  // The four factor classes get no entry in this group: this function registers them by kind
  // number alone.
  RegistraClase<EQ_ED_AireAire_SF>(Grupo::Equipos, "EQ_ED_AireAire_SF", "aire aire solo frio unizona");
  RegistraClase<EQ_ED_AireAire_BDC>(Grupo::Equipos, "EQ_ED_AireAire_BDC", "aire aire bomba de calor");
  RegistraClase<EQ_ED_AireAgua_BDC>(Grupo::Equipos, "EQ_ED_AireAgua_BDC", "aire agua bomba de calor");
  RegistraClase<EQ_Acumulador_AC>(Grupo::Equipos, "EQ_Acumulador_AC", "AcumuladorACS");
  RegistraClase<EQ_ED_UnidadExterior>(Grupo::Equipos, "EQ_ED_UnidadExterior", "UnidadExterior");
  RegistraClase<EQ_Caldera>(Grupo::Equipos, "EQ_Caldera", "Caldera");
  RegistraClase<EQ_RendimientoCte>(Grupo::Equipos, "EQ_RendimientoCte", "RendimientoCte");
  RegistraClase<EQ_CalefaccionElectrica>(Grupo::Equipos, "EQ_CalefaccionElectrica", "CalefaccionElectrica");
}

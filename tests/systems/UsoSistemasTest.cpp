// Which project elements another project element names: equipment, storage tanks,
// hot-water demands, terminal units and correction factors.
#include <gtest/gtest.h>

#include "EntornoSistemas.h"
#include "systems/SIS_Acs.h"
#include "systems/SIS_EDUnizona.h"
#include "systems/SIS_Mixto.h"
#include "systems/SIS_Multizona_ED.h"
#include "systems/UsoSistemas.h"
#include "systems/equipment/EQ_Caldera.h"
#include "systems/vistaGeneral.h"

// Each test fills the project's lists with systems or equipment and then asks, by name, whether
// any of them refers to a given element. The first three tests put the question to the usos
// functions directly; the last one goes through vistaGeneral, whose answers can also leave a
// message in sumidero.
class UsoSistemas : public pruebassistemas::EntornoSistemas {
 protected:
  // Systems added to instance 3 are the ones the queries search.
  static bdSistemaBase* sistemas() { return bdSistemaBase::DameInstancia(3); }
};

TEST_F(UsoSistemas, TankIsInUseOnlyWhereASystemNamesItAsItsTank) {
  auto* acs = new SIS_Acs("ACS");
  acs->PonPropiedad("EquipoAcumulador", "Deposito");
  acs->AnadeEquipo("Caldera");
  auto* unizona = new SIS_EDUnizona("Uni");
  // A tank-like name added as ordinary equipment shows that the answer depends on where the system
  // holds the name, not on the name itself.
  unizona->AnadeEquipo("Deposito 2");
  sistemas()->AnadeHijo(acs);
  sistemas()->AnadeHijo(unizona);

  EXPECT_TRUE(usos::AcumuladorUsadoPorSistema("Deposito"));
  EXPECT_FALSE(usos::EquipoUsadoPorSistema("Deposito"));
  EXPECT_TRUE(usos::EquipoUsadoPorSistema("Deposito 2"));
  EXPECT_FALSE(usos::AcumuladorUsadoPorSistema("Deposito 2"));
  EXPECT_TRUE(usos::EquipoUsadoPorSistema("Caldera"));
  // Names must match exactly: a different capital or one trailing space makes another name.
  for (const char* casi : {"deposito", "Deposito ", "caldera", "Caldera "}) {
    EXPECT_FALSE(usos::AcumuladorUsadoPorSistema(casi)) << casi;
    EXPECT_FALSE(usos::EquipoUsadoPorSistema(casi)) << casi;
  }
}

TEST_F(UsoSistemas, DemandsAndTerminalUnitsAreReadFromTheKindsThatListThem) {
  auto* mixto = new SIS_Mixto("Mixto");
  mixto->AnadeDemanda("Cocina");
  mixto->AnadeUnidadTerminal("Radiador");
  auto* acs = new SIS_Acs("ACS");
  acs->AnadeDemanda("Duchas");
  auto* ed = new SIS_Multizona_ED("ED");
  ed->AnadeUnidadTerminal("Split");
  // The list type is spelled out because the three pointers have different types, from which a
  // bare braced list could not be deduced.
  for (SistemaBase* s : std::initializer_list<SistemaBase*>{mixto, acs, ed}) sistemas()->AnadeHijo(s);

  EXPECT_TRUE(usos::DemandaUsadaPorSistema("Cocina"));
  EXPECT_TRUE(usos::DemandaUsadaPorSistema("Duchas"));
  EXPECT_FALSE(usos::DemandaUsadaPorSistema("Cocina "));
  // The same system does list "Radiador", but as a terminal unit, so the demand query must not
  // find it.
  EXPECT_FALSE(usos::DemandaUsadaPorSistema("Radiador"));
  EXPECT_TRUE(usos::UnidadTerminalUsadaPorSistema("Radiador"));
  EXPECT_TRUE(usos::UnidadTerminalUsadaPorSistema("Split"));
  EXPECT_FALSE(usos::UnidadTerminalUsadaPorSistema("split"));
  EXPECT_FALSE(usos::UnidadTerminalUsadaPorSistema("Suelto"));
}

TEST_F(UsoSistemas, FactorIsInUseWhenAProjectEquipmentNamesIt) {
  auto* caldera = new EQ_Caldera("Caldera");
  // Index 1 is written next, so the boiler needs at least two tables; otherwise the test stops
  // here.
  ASSERT_GT(caldera->DameNumeroTablas(), 1);
  // The name is stored in quotation marks yet found without them below, and in the second table,
  // so looking at table 0 alone would miss it.
  caldera->PonTabla(1, "\"Curva carga\"");
  bdEquipos::DameInstancia(3)->AnadeHijo(caldera);
  auto* libreria = new EQ_Caldera("Libreria");
  libreria->PonTabla(0, "Solo libreria");
  bdEquipos::DameInstancia(0)->AnadeHijo(libreria);

  EXPECT_TRUE(usos::FactorUsadoPorEquipo("Curva carga"));
  EXPECT_FALSE(usos::FactorUsadoPorEquipo("Curva Carga"));
  EXPECT_FALSE(usos::FactorUsadoPorEquipo("Solo libreria"));  // only the project's equipment counts
}

// The controller's queries tell the user only when asked to and the answer is true.
TEST_F(UsoSistemas, ControllerTellsTheUserWhenAskedTo) {
  auto* mixto = new SIS_Mixto("Mixto");
  mixto->AnadeDemanda("n");
  mixto->AnadeUnidadTerminal("u");
  sistemas()->AnadeHijo(mixto);
  auto* caldera = new EQ_Caldera("Caldera");
  caldera->PonTabla(0, "f");
  bdEquipos::DameInstancia(3)->AnadeHijo(caldera);
  vistaGeneral& v = *vistaGeneral::DameInstanciaModo(0);

  EXPECT_TRUE(v.DemandaUsadaPorSistema("n", false));
  EXPECT_TRUE(v.FactorUsadoPorEquipo("f", false));
  EXPECT_TRUE(v.UnidadTerminalUsadaPorSistema("u", false));
  // Asking for a message is not enough: a false answer stays silent.
  EXPECT_FALSE(v.DemandaUsadaPorSistema("x", true));
  // The boiler is in the project's equipment, but no system names it.
  EXPECT_FALSE(v.EquipoUsadoPorSistema("Caldera"));
  EXPECT_FALSE(v.AcumuladorUsadoPorSistema("n"));
  // Checked before the next calls, so the three messages counted below come from them alone.
  EXPECT_TRUE(sumidero.mensajes.empty());

  EXPECT_TRUE(v.DemandaUsadaPorSistema("n", true));
  EXPECT_TRUE(v.FactorUsadoPorEquipo("f", true));
  EXPECT_TRUE(v.UnidadTerminalUsadaPorSistema("u", true));
  // A shorter list must stop the test, since the lines below index it directly.
  ASSERT_EQ(sumidero.mensajes.size(), 3u);
  EXPECT_EQ(sumidero.mensajes[0].texto, "La demanda n esta siendo usada por un sistema");
  EXPECT_EQ(sumidero.mensajes[1].texto, "El factor de corrección 'f' . Esta siendo usado por un equipo");
  EXPECT_EQ(sumidero.mensajes[2].texto, "La unidad terminal u esta siendo usado por un sistema");
  for (const mensajes::Mensaje& m : sumidero.mensajes) {
    EXPECT_EQ(m.titulo, "");
    EXPECT_EQ(m.botones, mensajes::Botones::Ok);
  }
  sumidero.limpia();
  vistaGeneral::Libera();
}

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

class UsoSistemas : public pruebassistemas::EntornoSistemas {
 protected:
  static bdSistemaBase* sistemas() { return bdSistemaBase::DameInstancia(3); }
};

TEST_F(UsoSistemas, TankIsInUseOnlyWhereASystemNamesItAsItsTank) {
  auto* acs = new SIS_Acs("ACS");
  acs->PonPropiedad("EquipoAcumulador", "Deposito");
  acs->AnadeEquipo("Caldera");
  auto* unizona = new SIS_EDUnizona("Uni");
  unizona->AnadeEquipo("Deposito 2");
  sistemas()->AnadeHijo(acs);
  sistemas()->AnadeHijo(unizona);

  EXPECT_TRUE(usos::AcumuladorUsadoPorSistema("Deposito"));
  EXPECT_FALSE(usos::EquipoUsadoPorSistema("Deposito"));
  EXPECT_TRUE(usos::EquipoUsadoPorSistema("Deposito 2"));
  EXPECT_FALSE(usos::AcumuladorUsadoPorSistema("Deposito 2"));
  EXPECT_TRUE(usos::EquipoUsadoPorSistema("Caldera"));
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
  for (SistemaBase* s : std::initializer_list<SistemaBase*>{mixto, acs, ed}) sistemas()->AnadeHijo(s);

  EXPECT_TRUE(usos::DemandaUsadaPorSistema("Cocina"));
  EXPECT_TRUE(usos::DemandaUsadaPorSistema("Duchas"));
  EXPECT_FALSE(usos::DemandaUsadaPorSistema("Cocina "));
  EXPECT_FALSE(usos::DemandaUsadaPorSistema("Radiador"));
  EXPECT_TRUE(usos::UnidadTerminalUsadaPorSistema("Radiador"));
  EXPECT_TRUE(usos::UnidadTerminalUsadaPorSistema("Split"));
  EXPECT_FALSE(usos::UnidadTerminalUsadaPorSistema("split"));
  EXPECT_FALSE(usos::UnidadTerminalUsadaPorSistema("Suelto"));
}

TEST_F(UsoSistemas, FactorIsInUseWhenAProjectEquipmentNamesIt) {
  auto* caldera = new EQ_Caldera("Caldera");
  ASSERT_GT(caldera->DameNumeroTablas(), 1);
  caldera->PonTabla(1, "\"Curva carga\"");
  bdEquipos::DameInstancia(3)->AnadeHijo(caldera);
  auto* libreria = new EQ_Caldera("Libreria");
  libreria->PonTabla(0, "Solo libreria");
  bdEquipos::DameInstancia(0)->AnadeHijo(libreria);

  EXPECT_TRUE(usos::FactorUsadoPorEquipo("Curva carga"));
  EXPECT_FALSE(usos::FactorUsadoPorEquipo("Curva Carga"));
  EXPECT_FALSE(usos::FactorUsadoPorEquipo("Solo libreria"));  // only the project's equipment counts
}

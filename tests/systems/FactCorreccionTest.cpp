// A correction factor counts as used only when a project equipment names it exactly.
#include <gtest/gtest.h>

#include "EntornoEquipos.h"
#include "systems/equipment/EQ_Caldera.h"
#include "systems/factors/FactCorreccion.h"

using namespace pruebasequipos;

namespace {
class Factor : public Entorno {};
}  // namespace

TEST_F(Factor, UsedOnlyThroughProjectEquipmentAndTheExactName) {
  FactCorreccion f("Curva A");
  EXPECT_TRUE(f.tipoObjeto.empty());
  EXPECT_TRUE(f.tipoPropiedad.empty());
  EXPECT_FALSE(f.Valida());  // empty project catalogue

  // The exact name sits in catalogues 0 and 4 too, yet the factor stays unused after this loop,
  // which shows that a match outside catalogue 3 does not count.
  for (int tipo : {0, 4}) {
    bdEquipos::DameInstancia(tipo)->CreaHijoConNombre("B", EQ_Caldera::kTipo, false);
    bdEquipos::DameInstancia(tipo)->BuscaPorNombre("B")->PonPropiedad("cap_T", "Curva A");
  }
  bdEquipos* proyecto = bdEquipos::DameInstancia(3);
  proyecto->CreaHijoConNombre("B1", EQ_Caldera::kTipo, false);
  // Differs from the factor's name in case alone, so a comparison that folded case would make the
  // next check fail.
  proyecto->BuscaPorNombre("B1")->PonPropiedad("ren_T", "curva a");
  EXPECT_FALSE(f.Valida());
  proyecto->CreaHijoConNombre("B2", EQ_Caldera::kTipo, false);
  proyecto->BuscaPorNombre("B2")->PonPropiedad("ren_FCP_Tiempo", "Curva A");
  EXPECT_TRUE(f.Valida());
  // Asking twice must give the same answer, and the count of 2 below shows that the search adds no
  // equipment to the catalogue.
  EXPECT_TRUE(f.Valida());
  EXPECT_EQ(proyecto->NumeroHijos(), 2);
}

// The equipment family as the catalogues build it from kind codes, and the single-zone
// system marking its space from the real classes it names.
#include <gtest/gtest.h>

#include "EntornoSistemas.h"
#include "systems/SIS_EDUnizona.h"
#include "systems/equipment/Equipos.h"

using namespace pruebasequipos;

namespace {
class FamiliaEquipos : public pruebassistemas::EntornoSistemas {};
}  // namespace

TEST_F(FamiliaEquipos, EveryKindCodeBuildsItsClass) {
  // One row per kind code: the group text the built object must carry and how many performance
  // tables it must offer.
  struct Caso {
    int tipo;
    const char* etiqueta;
    int roles;
  };
  const Caso casos[] = {
      {70, "Sin definir", 0},
      {71, "Caldera eléctrica o de combustible", 4},
      {72, "Expansión directa aire-aire bomba de calor", 8},
      {73, "Expansión directa bomba de calor aire-agua", 3},
      {74, "Expansión directa aire-aire sólo frío", 5},
      {75, "Rendimiento Constante", 0},
      {76, "Calefacción eléctrica unizona", 1},
      {77, "Acumulador Agua Caliente", 0},
      {78, "Unidad exterior en expansión directa", 8},
  };
  bdEquipos* proyecto = bdEquipos::DameInstancia(3);
  for (const Caso& c : casos) {
    // The nine creations share one base name, so the catalogue has to number them to keep them
    // apart. The lookup uses the name it returns, and the ninth one must be found as
    // "UnidadExterior9" at the end.
    const std::string n = proyecto->CreaHijo("UnidadExterior", c.tipo);
    auto* e = dynamic_cast<Equipos*>(proyecto->BuscaPorNombre(n));
    // Fatal on purpose, because the lines after it dereference the pointer.
    ASSERT_NE(e, nullptr) << c.tipo;
    EXPECT_EQ(e->DameTipo(), c.tipo);
    EXPECT_EQ(e->grupo, c.etiqueta) << c.tipo;
    EXPECT_EQ(e->DameNumeroTablas(), c.roles) << c.tipo;
    for (int i = 0; i < c.roles; ++i) EXPECT_EQ(e->DameTabla(i), "Sin Definir");
    // The undefined kind is left out: nothing is expected of its multiplier.
    if (c.tipo != 70) {
      EXPECT_EQ(dame(*e, "multiplicador"), "1") << c.tipo;
    }
  }
  EXPECT_NE(proyecto->BuscaPorNombre("UnidadExterior9"), nullptr);
}

TEST_F(FamiliaEquipos, SingleZoneSystemMarksItsSpaceFromTheEquipmentKind) {
  struct Caso {
    int tipo;
    bool calefaccion, refrigeracion;
  };
  // 72 heats and cools, 74 cools, 76 heats, while 73 and 78 name real equipment that must leave
  // the space unmarked.
  for (const Caso& c : {Caso{72, true, true}, Caso{74, false, true}, Caso{76, true, false}, Caso{73, false, false},
                        Caso{78, false, false}}) {
    // Building and catalogues start afresh each turn. Otherwise the marks of an earlier kind, or
    // an earlier equipment "E", could answer for this one.
    Edificio::Libera();
    bdEquipos::LiberaInstancias();
    Espacio* sala = espacio(edificio("Unifamiliar", 50.0), "Sala");
    bdEquipos::DameInstancia(3)->CreaHijoConNombre("E", c.tipo, false);
    SIS_EDUnizona s("U");
    s.PonPropiedad("Zona", "Sala");
    s.PonPropiedad("equipo", "E");
    // Space and equipment are looked up by name here, so both have to exist before the call.
    s.AsignaSistemaAZona();
    EXPECT_EQ(sala->TieneCalefaccion(), c.calefaccion) << c.tipo;
    EXPECT_EQ(sala->TieneRefrigeracion(), c.refrigeracion) << c.tipo;
  }
}

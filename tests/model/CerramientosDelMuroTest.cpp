// Which closures a wall's construction list offers: those of the catalogue groups of its
// kind and position, those of a user's own group, and always the wall's own.
#include <gtest/gtest.h>

#include <memory>

#include "core/Contenedor.h"
#include "library/Layers.h"
#include "model/CerramientosDelMuro.h"
#include "model/MuroCubierta.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"

namespace {

using Nombres = std::vector<std::string>;

// The groups of the installation's catalogue, one closure each, and one of a user's group.
struct Lista : Contenedor {
  // Creation order matters: the expected lists below follow it. "Otro" stands for a group of the
  // user's own, which is why "Mia" turns up in each case.
  Lista() : Contenedor("ListaPrograma") {
    for (const auto& [nombre, grupo] : std::vector<std::pair<const char*, const char*>>{
             {"F01", "Fachadas"}, {"C01", "Cubiertas"}, {"S01", "Forjados"}, {"T01", "Suelos"},
             {"T03", "Muros enterrados"}, {"P01", "Particiones"}, {"Mia", "Otro"}}) {
      auto* c = new Layers(nombre);
      c->PonPropiedad("Grupo", std::string(grupo));
      AnadeHijo(c);
    }
  }
};

// Makes a wall of the given kind; any kind not named in the switch becomes a ParedContactoTerreno.
std::unique_ptr<Muro> muro(int tipo) {
  switch (tipo) {
    case ParedExterior::kTipo: return std::make_unique<ParedExterior>("M");
    case ParedTrombe::kTipo: return std::make_unique<ParedTrombe>("M");
    case MuroCubierta::kTipo: return std::make_unique<MuroCubierta>("M");
    case ParedInterior::kTipo: return std::make_unique<ParedInterior>("M");
    default: return std::make_unique<ParedContactoTerreno>("M");
  }
}

TEST(CerramientosDelMuro, CadaMuroVeLosDeSuTipoYPosicionYLosPropiosDelUsuario) {
  struct Caso {
    int tipo;
    const char* inclinacion;
    const char* paramento;
    Nombres ofrecidos;
  };
  // The inclination matters as much as the kind: a ParedExterior gets façades at 90, floors at 180
  // and roofs at 0. "MEDIANERA" adds the partitions to the façades instead of replacing them.
  const std::vector<Caso> casos = {
      {ParedExterior::kTipo, "90", "", {"F01", "Mia"}},
      {ParedExterior::kTipo, "90", "MEDIANERA", {"F01", "P01", "Mia"}},
      {ParedExterior::kTipo, "180", "", {"S01", "Mia"}},  // a floor over the open air
      {ParedExterior::kTipo, "0", "", {"C01", "Mia"}},    // a flat roof
      {ParedTrombe::kTipo, "90", "", {"F01", "Mia"}},
      {MuroCubierta::kTipo, "30", "", {"C01", "Mia"}},
      {ParedInterior::kTipo, "90", "", {"P01", "Mia"}},
      {ParedInterior::kTipo, "180", "", {"S01", "Mia"}},
      {ParedContactoTerreno::kTipo, "90", "", {"T03", "Mia"}},
      {ParedContactoTerreno::kTipo, "180", "", {"T01", "Mia"}},
  };
  Lista lista;
  for (const Caso& c : casos) {
    auto m = muro(c.tipo);
    m->PonPropiedad("Inclinación", std::string(c.inclinacion));
    // An empty text means the property is not set at all, rather than set to an empty value.
    if (*c.paramento) m->PonPropiedad("TipoParamento", std::string(c.paramento));
    EXPECT_EQ(cerramientosdelmuro::Nombres(&lista, *m), c.ofrecidos) << c.tipo << " at " << c.inclinacion;
  }
}

TEST(CerramientosDelMuro, LaComposicionPropiaSeOfreceAunqueSeaDeOtroTipo) {
  Lista lista;
  ParedExterior m("M");
  m.PonPropiedad("Construcción", std::string("C01"));
  // C01 is a roof closure, offered only because the wall already uses it. It keeps its place in
  // the catalogue order, between F01 and Mia, and is not put at the end.
  EXPECT_EQ(cerramientosdelmuro::Nombres(&lista, m), (Nombres{"F01", "C01", "Mia"}));
  // Without a catalogue the result is empty, even though this wall has a construction of its own.
  EXPECT_TRUE(cerramientosdelmuro::Nombres(nullptr, m).empty());
}

}  // namespace

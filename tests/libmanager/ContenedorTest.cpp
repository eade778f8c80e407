#include <gtest/gtest.h>

#include <memory>

#include "EntornoLibreria.h"
#include "libmanager/Contenedor.h"
#include "libmanager/GestorBD.h"
#include "library/Material.h"

namespace {

using kalp::Contenedor;

class ContenedorKalp : public EntornoLibreria {
 protected:
  void SetUp() override {
    EntornoLibreria::SetUp();
    Contenedor::ReiniciaContadores();
  }
};

// A child with a name and nothing else.
ObjetoBase* anade(::Contenedor& c, const std::string& nombre) {
  auto* o = new Contenedor(nombre);
  c.AnadeHijo(o);
  return o;
}

TEST_F(ContenedorKalp, EmptyContainerFindsOnlyItself) {
  Contenedor c("USUARIO");
  ListaCadenas l;
  EXPECT_EQ(c.BuscaPorNombre("USUARIO"), &c);
  EXPECT_EQ(c.BuscaPorNombre("OTRO"), nullptr);
  EXPECT_EQ(Contenedor::AnadeNombresCompletos(c, l), 0);
  EXPECT_EQ(Contenedor::LlenaListaGrupos(c, l), 0);
  Contenedor::LlenaListaNombres(c, l, 1, true);
  EXPECT_TRUE(l.empty());
}

TEST_F(ContenedorKalp, CreaHijoTakesTheContainersNameAndTheSharedCounter) {
  Contenedor c("USUARIO");
  EXPECT_EQ(c.CreaHijo("", 99), "USUARIO_1");  // an unknown kind creates nothing
  EXPECT_EQ(c.NumeroHijos(), 0);
  kalp::GestorBD bd("BD", 3);
  bdMateriales& materiales = *bd.DameMateriales();
  EXPECT_EQ(Contenedor::CreaHijo(materiales, "Mat", 13), "Mat");
  EXPECT_EQ(Contenedor::CreaHijo(materiales, "Mat", 13), "Mat_2");  // one counter for all
  ASSERT_EQ(materiales.NumeroHijos(), 2);
  EXPECT_NE(dynamic_cast<Material*>(materiales.DameHijo(1)), nullptr);
  EXPECT_EQ(materiales.DameHijo(1)->nombre, "Mat_2");
}

TEST_F(ContenedorKalp, TheScopeTestIsRepeatedUntilTheNameIsFree) {
  // edificio > planta1 (creating a space: scope = the building) and planta2 holding
  // "E" and "E_1" below it.
  Contenedor edificio("Edificio");
  auto* planta1 = new Contenedor("P1");
  auto* planta2 = new Contenedor("P2");
  edificio.AnadeHijo(planta1);
  edificio.AnadeHijo(planta2);
  anade(*planta2, "E");
  auto* espacio = new Contenedor("E_1");
  planta2->AnadeHijo(espacio);
  EXPECT_EQ(planta1->CreaHijo("E", 2), "E_2");
  // Kinds 3 to 6 look from the grandparent: a wall name held by a grandchild of it.
  auto* espacioNuevo = new Contenedor("E9");
  planta1->AnadeHijo(espacioNuevo);
  anade(*espacio, "Muro");
  EXPECT_EQ(espacioNuevo->CreaHijo("Muro", 3), "Muro_3");
  // Kinds without a scope only look into the container itself.
  EXPECT_EQ(espacioNuevo->CreaHijo("Muro", 13), "Muro");
  // A container without a parent has no scope for a space.
  Contenedor suelta("S");
  EXPECT_EQ(suelta.CreaHijo("E", 2), "E");
}

TEST_F(ContenedorKalp, KindCountersAreProcessWideAndResetByAnyContainersEnd) {
  // Kind 8 has a counter but no class here, so only names are made.
  Contenedor lista1("L1"), lista2("L2");
  EXPECT_EQ(lista1.CreaHijoConNombre("Ladrillo", 8, true), "Ladrillo1");
  EXPECT_EQ(lista2.CreaHijoConNombre("Ladrillo", 8, true), "Ladrillo2");
  EXPECT_EQ(Contenedor::NombrePorDefecto("X", 14), "");  // no counter for the kind
  anade(lista1, "Ladrillo1");
  anade(lista1, "Ladrillo2");
  { Contenedor se("Se va"); }
  // Counting starts again and skips the names still in use.
  EXPECT_EQ(lista1.CreaHijoConNombre("Ladrillo", 8, true), "Ladrillo3");
  EXPECT_EQ(lista1.CreaHijoConNombre("Ladrillo", 8, false), "Ladrillo");
  EXPECT_EQ(lista1.CreaHijoConNombre("Ladrillo1", 8, false), "Ladrillo14");  // taken: numbered
  EXPECT_EQ(Contenedor::NombreUnico("N"), "N_1");
  EXPECT_EQ(Contenedor::NombrePorDefecto("Hueco", 16), "Hueco1");
  // The end of a library list resets the manager's counters as well.
  { kalp::GestorBD bd("BD", 2); }
  EXPECT_EQ(Contenedor::NombrePorDefecto("Hueco", 16), "Hueco1");
  EXPECT_EQ(Contenedor::NombreUnico("N"), "N_1");
  // Kind 41 is never built by this operation; a taken name of a kind without a
  // counter numbers to an empty one.
  EXPECT_EQ(lista2.CreaHijoConNombre("Trombe", 41, false), "Trombe");
  EXPECT_EQ(lista2.NumeroHijos(), 0);
  anade(lista2, "T");
  EXPECT_EQ(lista2.CreaHijoConNombre("T", 41, false), "");
}

TEST_F(ContenedorKalp, NombreLibreLooksThroughTheWholeSubtreeCuentaNombreAtChildren) {
  Contenedor raiz("R");
  auto* hijo = anade(raiz, "H");
  anade(*static_cast<::Contenedor*>(hijo), "Nieto");
  EXPECT_FALSE(Contenedor::NombreLibre("Nieto", &raiz));
  EXPECT_FALSE(Contenedor::NombreLibre("H", &raiz));
  EXPECT_TRUE(Contenedor::NombreLibre("R", &raiz));
  EXPECT_TRUE(Contenedor::NombreLibre("Nieto", nullptr));
  EXPECT_EQ(Contenedor::CuentaNombre(raiz, "Nieto"), 0);
  anade(raiz, "H");
  EXPECT_EQ(Contenedor::CuentaNombre(raiz, "H"), 2);
  EXPECT_EQ(Contenedor::CuentaNombre(raiz, "R"), 1);
}

TEST_F(ContenedorKalp, ListFillers) {
  kalp::GestorBD bd("BD", 3);
  bd.CargaFichero(std::string(SUITE_TEST_FIXTURES) + "/libreria_dos.bdc");
  bdMateriales& m = *bd.DameMateriales();
  // One material named "AT" ("C" is obsolete in the file), one with "Grupo" differing only in case.
  Contenedor::CreaHijoConNombre(m, "AT", 13, false);
  m.BuscaPorNombre("AT")->PonPropiedad("Grupo", std::string("morteros"));
  ListaCadenas l;
  Contenedor::LlenaListaNombres(m, l, 1, true);
  EXPECT_EQ(l, (ListaCadenas{"A", "Ladrillo perforado"}));
  l.clear();
  Contenedor::LlenaListaNombres(m, l, 0, true);
  EXPECT_EQ(l, (ListaCadenas{"Morteros", "Fabricas", "Aislantes", "morteros"}));
  l.clear();
  EXPECT_EQ(Contenedor::LlenaListaGrupos(m, l), 4);
  EXPECT_EQ(l, (ListaCadenas{"Morteros", "Fabricas", "Aislantes"}));
  l = {"ladrillo PERFORADO"};
  EXPECT_EQ(Contenedor::AnadeNombresCompletos(m, l), 4);
  EXPECT_EQ(l.size(), 4u);  // A, Lana mineral and AT's full name added
  l.clear();
  Contenedor::LlenaListaPorGrupo(m, "Aislantes", l);
  Contenedor::LlenaListaNombresGrupo(m, "Fabricas", l);
  Contenedor::LlenaListaNombresGrupo(m, "Aislantes", l);  // obsolete: skipped
  EXPECT_EQ(l, (ListaCadenas{"C", "Ladrillo perforado"}));
  // The plain-text form leaves out the "Hueco sin vidrio" text.
  Contenedor::CreaHijoConNombre(m, "HSV", 13, false);
  m.BuscaPorNombre("HSV")->PonPropiedad("Nombre completo", std::string("Hueco sin vidrio"));
  l.clear();
  Contenedor::LlenaListaNombres(m, l, 1, false);
  EXPECT_EQ(l, (ListaCadenas{"A", "Ladrillo perforado"}));
  l.clear();
  Contenedor::LlenaListaNombres(m, l, 1, true);
  EXPECT_EQ(l, (ListaCadenas{"A", "Ladrillo perforado", "Hueco sin vidrio"}));
}

TEST_F(ContenedorKalp, FiltersByZoneAndByEquality) {
  kalp::GestorBD bd("BD", 3);
  bd.CargaFichero(std::string(SUITE_TEST_FIXTURES) + "/libreria_dos.bdc");
  bdPuentesTermicos& p = *bd.DamePuentesTermicos();
  ListaCadenas l1, l2;
  Contenedor::FiltraPorPropiedad(p, "Zona", "CDE", "Floors", l1, l2);  // "D" lies inside "CDE"
  Contenedor::FiltraPorPropiedad(p, "Zona", "AB", "Pilares", l1, l2);
  Contenedor::FiltraPorPropiedadSimple(p, "Zona", "C", "Pilares", l1);
  EXPECT_EQ(l1, (ListaCadenas{"PT1", "PT2"}));
  EXPECT_TRUE(l2.empty());
}

}  // namespace

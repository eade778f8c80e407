/*
 * Checks the container tree: lookup by name, ownership of children, the list fillers and the
 * creation of result children. Trees are built from the test doubles Nodo and Hoja, whose public
 * fields are set directly and whose destructions are counted. Lookups are held against a plain
 * recursive walk while a random tree changes, because an index must give the same answer as the
 * walk after each change. A container deletes the children it still holds, and a child taken out
 * belongs to the caller.
 */
#include "core/Contenedor.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "DoblesModelo.h"
#include "core/FabricaHijos.h"

using dobles::Hoja;
using dobles::Nodo;

namespace {

// The factory's registrations are static and outlive a test, so they are reset before and after; a
// selector registered by one test would otherwise still create children in another.
class ContainerTreeTest : public ::testing::Test {
 protected:
  void SetUp() override { FabricaHijos::reiniciaParaPruebas(); }
  void TearDown() override { FabricaHijos::reiniciaParaPruebas(); }
};

TEST_F(ContainerTreeTest, LookupByNameSearchesTheSubtreeDepthFirst) {
  Nodo edificio("Edificio", 0);
  Nodo* planta = dobles::nodo(edificio, "P01", 1);
  Nodo* espacio = dobles::nodo(*planta, "E01", 2);
  Nodo* muro = dobles::nodo(*espacio, "M001", 3);
  Nodo* otro = dobles::nodo(edificio, "P02", 1);
  Nodo* gemelo = dobles::nodo(*otro, "M001", 3);

  EXPECT_EQ(edificio.BuscaPorNombre("M001"), muro);  // met first
  EXPECT_NE(edificio.BuscaPorNombre("M001"), gemelo);
  EXPECT_EQ(edificio.BuscaPorNombre("Edificio"), &edificio);
  EXPECT_EQ(edificio.BuscaPorNombre("m001"), nullptr);
  EXPECT_EQ(edificio.BuscaPorNombre("Nadie"), nullptr);

  // a space and a wall deeper down sharing a name: the space
  dobles::nodo(*muro, "E01", 4);
  // The first E01 is an ancestor of the second, and a container is compared before its children,
  // so the upper one wins.
  EXPECT_EQ(edificio.BuscaPorNombre("E01"), espacio);

  muro->nombreCompleto = "Muro completo";
  gemelo->nombreCompleto = "Muro completo";
  EXPECT_EQ(edificio.BuscaPorNombre2("Muro completo"), muro);
  // the alternative name is the object's own only
  otro->nombreAlternativo = "Alt";
  EXPECT_EQ(edificio.BuscaPorNombre3("Alt"), nullptr);
  EXPECT_EQ(otro->BuscaPorNombre3("Alt"), otro);
}

// The subtree walk the index must answer as: the container, then each child's subtree
// in list order.
ObjetoBase* recorre(ObjetoBase* o, const std::string& n, bool completo) {
  // The object itself is tested before its children, which gives the first match in depth-first
  // order when names repeat.
  if ((completo ? o->nombreCompleto.str() : o->nombre.str()) == n) return o;
  for (int i = 0; i < o->NumeroHijos(); ++i)
    if (ObjetoBase* r = recorre(o->DameHijo(i), n, completo)) return r;
  return nullptr;
}

// Random trees with shared names, changed by every operation the model uses (a child
// added, taken out, moved to another container, deleted with its subtree, renamed in
// either name, a whole list emptied), each lookup compared with the walk.
TEST_F(ContainerTreeTest, LookupsByNameFollowEveryChangeOfTheTree) {
  // The fixed seed gives the same sequence on each run, so the step number in a failure message
  // can be reached again.
  std::mt19937 azar(214);
  // So few names for a growing tree make duplicates common, which is where the order of the
  // matches matters.
  const std::vector<std::string> nombres = {"A", "B", "C", "D", "E", ""};
  auto unNombre = [&] { return nombres[azar() % nombres.size()]; };
  Nodo raiz("R", 0);
  // Holds the objects now in the tree without owning them. The root lives on the stack, so the
  // cases that take an object out skip it.
  std::vector<ObjetoBase*> vivos{&raiz};
  // Climbs the parents to see whether an object hangs from the root. After a subtree is taken out,
  // its members climb only to its top, whose parent is null, and get false.
  auto enArbol = [&](ObjetoBase* o) {
    for (ObjetoBase* p = o; p; p = p->padre)
      if (p == &raiz) return true;
    return false;
  };
  // Drops the removed object and its descendants from vivos. It follows parent pointers through
  // the subtree, so it must run before the delete.
  auto sinDescendientes = [&](ObjetoBase* quitado) {
    std::vector<ObjetoBase*> r;
    for (ObjetoBase* o : vivos) {
      bool dentro = false;
      for (ObjetoBase* p = o; p; p = p->padre) dentro = dentro || p == quitado;
      if (!dentro) r.push_back(o);
    }
    vivos.swap(r);
  };
  std::vector<std::unique_ptr<ObjetoBase>> sueltos;
  for (int paso = 0; paso < 3000; ++paso) {
    ObjetoBase* o = vivos[azar() % vivos.size()];
    // Null when the object drawn is not a container; cases 0 and 1 then change nothing.
    auto* c = dynamic_cast<Contenedor*>(o);
    // Two draws in seven may add a child, while a deletion comes in at most one in 28 (1/7 by
    // 1/4), so the tree tends to grow.
    switch (azar() % 7) {
      case 0:
      case 1:
        // Two in three new children are containers. The cast gives both branches of the
        // conditional a common pointer type.
        if (c) vivos.push_back(azar() % 3 ? static_cast<ObjetoBase*>(dobles::nodo(*c, unNombre()))
                                          : dobles::hoja(*c, unNombre()));
        break;
      case 2:
        o->nombre = unNombre();
        break;
      case 3:
        o->nombreCompleto = unNombre();
        break;
      case 4:  // out and back in elsewhere, with its subtree
        if (o != &raiz) {
          // Kept before QuitaHijo, which sets the child's parent to null.
          Contenedor* padre = o->padre;
          padre->QuitaHijo(o);
          ObjetoBase* destino = vivos[azar() % vivos.size()];
          auto* d = dynamic_cast<Contenedor*>(destino);
          // The destination may be the moved object or lie inside its subtree; attaching there
          // would close a cycle cut off from the root, so the object then goes back to its old
          // parent.
          if (d && enArbol(d)) d->AnadeHijo(o);
          else padre->AnadeHijo(o);
        }
        break;
      case 5:  // out and deleted
        if (o != &raiz && azar() % 4 == 0) {
          o->padre->QuitaHijo(o);
          sinDescendientes(o);
          delete o;
        }
        break;
      case 6:  // named while out of the tree
        if (o != &raiz && azar() % 4 == 0) {
          Contenedor* padre = o->padre;
          padre->QuitaHijo(o);
          // No container holds the object at this moment, so the new name has to be picked up when
          // it is added back.
          o->nombre = unNombre();
          padre->AnadeHijo(o);
        }
        break;
    }
    for (ObjetoBase* desde : vivos) {
      auto* d = dynamic_cast<Contenedor*>(desde);
      // About one container in eight is compared at each step, which keeps 3000 steps affordable.
      if (!d || azar() % 8) continue;
      for (const std::string& n : nombres) {
        ASSERT_EQ(d->BuscaPorNombre(n), recorre(d, n, false)) << "paso " << paso << " '" << n << "'";
        ASSERT_EQ(d->BuscaPorNombre2(n), recorre(d, n, true)) << "paso " << paso << " '" << n << "'";
        // The expected answer is the first direct child with the name; deeper objects do not
        // count.
        ObjetoBase* hijo = nullptr;
        for (int i = 0; i < d->NumeroHijos() && !hijo; ++i)
          if (d->DameHijo(i)->nombre == n) hijo = d->DameHijo(i);
        ASSERT_EQ(d->HijoLlamado(n), hijo) << "paso " << paso << " '" << n << "'";
      }
    }
  }
}

TEST_F(ContainerTreeTest, RemovingAChildKeepsTheOthersInOrderAndTheChildAlive) {
  Nodo planta("P01", 1);
  Hoja* a = dobles::hoja(planta, "A");
  Hoja* b = dobles::hoja(planta, "B");
  Hoja* c = dobles::hoja(planta, "C");
  EXPECT_EQ(b->padre, &planta);
  // The counter runs on across tests, so only differences from a starting value mean anything.
  const int destruidosAntes = dobles::destruidos();

  planta.QuitaHijo(b);
  ASSERT_EQ(planta.NumeroHijos(), 2);
  EXPECT_EQ(planta.DameHijo(0), a);
  EXPECT_EQ(planta.DameHijo(1), c);
  EXPECT_EQ(b->padre, nullptr);
  EXPECT_EQ(dobles::destruidos(), destruidosAntes);
  EXPECT_EQ(b->nombre, "B");

  // not a child: nothing changes
  planta.QuitaHijo(b);
  Hoja ajena("Ajena", 13);
  planta.QuitaHijo(&ajena);
  EXPECT_EQ(planta.NumeroHijos(), 2);
  // Once taken out, b is no longer deleted by planta, so the test has to do it.
  delete b;
}

TEST_F(ContainerTreeTest, DestroyingAContainerDeletesItsWholeSubtree) {
  const int antes = dobles::destruidos();
  {
    auto* edificio = new Nodo("Edificio", 0);
    Nodo* planta = dobles::nodo(*edificio, "P01", 1);
    Nodo* espacio = dobles::nodo(*planta, "E01", 2);
    dobles::hoja(*espacio, "M001", 3);
    dobles::hoja(*planta, "Suelta");
    delete edificio;
  }
  // Edificio, P01, E01, M001 and Suelta: the container itself counts too.
  EXPECT_EQ(dobles::destruidos() - antes, 5);
}

TEST_F(ContainerTreeTest, ListFillersSelectChildrenByGroupAndProperty) {
  Nodo lista("Lista", 0);
  Hoja* a = dobles::hoja(lista, "A");
  Hoja* b = dobles::hoja(lista, "B");
  Hoja* c = dobles::hoja(lista, "C");
  a->grupo = "Fachadas";
  b->grupo = "Cubiertas";
  c->grupo = "Fachadas";
  a->nombreCompleto = "Muro A";
  b->nombreCompleto = "Muro A";
  c->nombreCompleto = "Muro C";
  a->textos["Zona"] = "ZonaNorte";
  b->textos["Zona"] = "Norte";
  c->textos["Zona"] = "Sur";
  a->textos["Uso"] = "Oficina";
  b->textos["Uso"] = "Oficinas";
  c->textos["Uso"] = "Oficina";

  ListaCadenas l;
  lista.LlenaListaHijos(l);
  EXPECT_EQ(l, (ListaCadenas{"A", "B", "C"}));

  l.clear();
  lista.LlenaListaSi("Fachadas", l);
  EXPECT_EQ(l, (ListaCadenas{"A", "C"}));

  l.clear();
  lista.LlenaListaPorPropiedad("Zona", "Norte", l);  // part of the zone name
  EXPECT_EQ(l, (ListaCadenas{"A", "B"}));
  l.clear();
  lista.LlenaListaPorPropiedad("Uso", "Oficina", l);  // exact value only
  EXPECT_EQ(l, (ListaCadenas{"A", "C"}));
  l.clear();
  lista.LlenaListaPorPropiedad("Uso", "Ofi", l);
  EXPECT_TRUE(l.empty());

  l.clear();
  // Zone and group must both match: A and B contain Norte, but only B is in Cubiertas.
  lista.LlenaListaPorPropiedad2("Zona", "Norte", "Cubiertas", l);
  EXPECT_EQ(l, (ListaCadenas{"B"}));
  l.clear();
  lista.LlenaListaPorPropiedad2("Uso", "Oficina", "Cubiertas", l);  // group not tested
  EXPECT_EQ(l, (ListaCadenas{"A", "C"}));

  l = {"Cubiertas"};
  // Adds the children's groups to what the list already holds. Cubiertas is there already, and
  // Fachadas enters once although A and C share it.
  lista.AnadeNombresNoRepetidos(l);
  EXPECT_EQ(l, (ListaCadenas{"Cubiertas", "Fachadas"}));

  l.clear();
  // Works on the full names, so A and B give a single Muro A.
  lista.AnadeHijosNoRepetidos(l);
  EXPECT_EQ(l, (ListaCadenas{"Muro A", "Muro C"}));

  l.clear();
  // Values are not made unique: A and C each contribute Oficina.
  lista.LlenaListaValores("Uso", "Fachadas", l);
  EXPECT_EQ(l, (ListaCadenas{"Oficina", "Oficina"}));
  l.clear();
  lista.LlenaListaValores("Desconocida", "Fachadas", l);  // unanswered: empty values
  EXPECT_EQ(l, (ListaCadenas{"", ""}));

  Nodo vacia("Vacia", 0);
  l.clear();
  vacia.LlenaListaHijos(l);
  vacia.LlenaListaPorPropiedad("Zona", "", l);
  vacia.AnadeHijosNoRepetidos(l);
  EXPECT_TRUE(l.empty());
  EXPECT_EQ(vacia.BuscaPorNombre("A"), nullptr);
}

TEST_F(ContainerTreeTest, NameListModes) {
  Nodo huecos("Huecos", 0);
  Hoja* a = dobles::hoja(huecos, "H1");
  Hoja* b = dobles::hoja(huecos, "H2");
  a->textos["Grupo"] = "G1";
  b->textos["Grupo"] = "G1";
  a->textos["Nombre completo"] = "Hueco sin vidrio";
  b->textos["Nombre completo"] = "Doble 4-6-4";

  struct Caso {
    unsigned char modo;
    bool todos;
    ListaCadenas esperado;
  };
  const Caso casos[] = {{0, false, {"G1", "G1"}},
                        {1, true, {"H1", "H2"}},
                        {1, false, {"Doble 4-6-4"}},
                        {2, true, {}}};
  for (const Caso& c : casos) {
    ListaCadenas l;
    huecos.LlenaListaNombres(l, c.modo, c.todos);
    EXPECT_EQ(l, c.esperado) << "mode " << int(c.modo) << " all " << c.todos;
  }
}

TEST_F(ContainerTreeTest, ResultChildrenKeepTheirNameAndTakeTheSelectorsClass) {
  const int selectores[] = {1, 2, 4, 56, 57, 59, 60};
  // The lambda copies s because the factory calls it after this loop has ended.
  for (int s : selectores)
    FabricaHijos::registraResultado(s, [s](const std::string& n) { return std::make_unique<Nodo>(n, s); });
  Nodo resultados("Resultados", 0);
  for (int s : selectores) EXPECT_EQ(resultados.CreaResultado("R", "sin uso", s), "R");
  ASSERT_EQ(resultados.NumeroHijos(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(resultados.DameHijo(i)->nombre, "R");  // no uniqueness test
    EXPECT_EQ(resultados.DameHijo(i)->DameTipo(), selectores[i]);
  }
  // No class is registered for selector 3: the name still comes back, but no child is added.
  EXPECT_EQ(resultados.CreaResultado("Otro", "", 3), "Otro");
  EXPECT_EQ(resultados.NumeroHijos(), 7);
}

TEST_F(ContainerTreeTest, ContainerDefaults) {
  Nodo c("C", 0);
  EXPECT_TRUE(c.NombreValido("ñ/á"));
  EXPECT_EQ(c.DameObjetoVinculado(), nullptr);
  EXPECT_EQ(c.DameNombreHijoNuevo("x"), "");
  EXPECT_EQ(c.DameEtiqueta(), "");
  float cal = 7, ref = 8;
  EXPECT_FALSE(c.DameDemandaZona("Z", cal, ref));
  // A false return leaves the caller's value as it was.
  EXPECT_EQ(cal, 7);
  ListaCadenas l;
  EXPECT_TRUE(c.FormateaResumen(l));
  EXPECT_TRUE(l.empty());
  // A null child is ignored rather than stored.
  c.AnadeHijo(nullptr);
  EXPECT_EQ(c.NumeroHijos(), 0);
}

// GoogleTest runs suites whose name ends in DeathTest before the others.
TEST(ContainerTreeDeathTest, ChildIndexOutOfRangeStops) {
  Nodo planta("P01", 1);
  dobles::hoja(planta, "A");
  dobles::hoja(planta, "B");
  // The statement runs in a child process, so planta is intact for the next check. The pattern is
  // the text of the failed condition, its parentheses escaped because it is a regular expression.
  EXPECT_DEATH(planta.DameHijo(5), "i >= 0 && i < hijos.size\\(\\)");
  EXPECT_DEATH(planta.DameHijo(-1), "i >= 0 && i < hijos.size\\(\\)");
}

}  // namespace

/*
 * Exercises the factory that names and builds children by numeric kind, through containers whose
 * creators come from test doubles. A create call turns a base name and a kind into a name still
 * free in the container's subtree, then adds a child if that operation builds the kind; the name
 * comes back either way. Destroying a container restarts the counters, except the polyline one, so
 * several tests destroy a throwaway container and check which number comes next. The last test
 * mixes creation, restarts and removal at random.
 */
#include "core/FabricaHijos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

#include "DoblesModelo.h"
#include "core/Contenedor.h"
#include "core/Unicodigo.h"

using dobles::Nodo;

namespace {

class KindFactoryTest : public ::testing::Test {
 protected:
  // The factory is reached through static calls, so its state outlives a test. Expected names such
  // as "E01" hold only if the counters start afresh here.
  void SetUp() override {
    FabricaHijos::reiniciaParaPruebas();
    // Kind 200 is left out on purpose of this list: the tests below use it as the kind nobody
    // knows.
    std::initializer_list<int> todos = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 16, 17,
                                        27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 41, 63, 64,
                                        65, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80,
                                        81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 94, 99, 100, 101};
    dobles::registraNodos(todos);
  }
  void TearDown() override { FabricaHijos::reiniciaParaPruebas(); }

  // Destroying any container restarts the default names.
  static void destruyeUnContenedor() { delete new Contenedor("temporal"); }
};

TEST_F(KindFactoryTest, DefaultNamesCountUpAndRestartWhenAContainerIsDestroyed) {
  Nodo planta("P01", 1);
  EXPECT_EQ(planta.CreaHijo("E", 2), "E01");
  EXPECT_EQ(planta.CreaHijo("E", 2), "E02");
  ASSERT_EQ(planta.NumeroHijos(), 2);
  EXPECT_EQ(planta.DameHijo(0)->nombre, "E01");
  EXPECT_EQ(planta.DameHijo(1)->DameTipo(), 2);
  EXPECT_EQ(planta.DameHijo(1)->padre, &planta);

  // The restarted counter offers 01 and then 02 again, so the factory has to check each candidate
  // against the existing children before using it.
  destruyeUnContenedor();
  // E01 and E02 are taken: the first free number
  EXPECT_EQ(planta.CreaHijo("E", 2), "E03");

  ObjetoBase* primero = planta.BuscaPorNombre("E01");
  // QuitaHijo only unlinks the child and leaves the caller to delete it. Unlinking comes first so
  // that the parent never holds a pointer to a destroyed object.
  planta.QuitaHijo(primero);
  delete primero;  // a container: restarts the counters as well
  EXPECT_EQ(planta.CreaHijo("E", 2), "E01");
}

TEST_F(KindFactoryTest, CounterFormatsByKind) {
  struct Caso {
    int tipo;
    int valor;
    const char* texto;
  };
  // The width is a minimum, set by the kind: kind 2 pads to two digits but writes 123 whole, kind
  // 64 turns 12 into "012", and kind 70 does not pad. Kinds 83 and 200 have no counter text.
  const Caso casos[] = {{1, 1, "01"},   {2, 123, "123"}, {3, 1, "001"},  {4, 7, "07"},
                        {33, 5, "05"},  {37, 9, "09"},   {64, 12, "012"}, {70, 1, "1"},
                        {92, 10, "10"}, {101, 3, "003"}, {83, 1, ""},     {200, 1, ""}};
  for (const Caso& c : casos)
    EXPECT_EQ(FabricaHijos::escribeContador(c.tipo, c.valor), c.texto) << "kind " << c.tipo;
  Nodo edificio("Edificio", 0);
  EXPECT_EQ(edificio.CreaHijo("M", 3), "M001");
  EXPECT_EQ(edificio.CreaHijo("Eq", 70), "Eq1");
  EXPECT_EQ(edificio.NombrePorDefecto("S", 83), "S");  // no counter, nothing moves
}

TEST_F(KindFactoryTest, ShadesAndBuildingShadesShareOneCounter) {
  Nodo edificio("Edificio", 0);
  EXPECT_EQ(edificio.CreaHijo("S", 7), "S001");
  EXPECT_EQ(edificio.CreaHijo("S", 64), "S002");
  EXPECT_EQ(edificio.DameHijo(1)->DameTipo(), 64);
  // The number belongs to the counter and not to the base name: after S001 and S002, a free base
  // "T" still gets 003.
  EXPECT_EQ(edificio.CreaHijo("T", 7), "T003");
}

TEST_F(KindFactoryTest, PolylineCounterIsNeverReset) {
  Nodo planta("P01", 1);
  EXPECT_EQ(planta.CreaHijo("L", 37), "L01");
  destruyeUnContenedor();
  // Kind 37 goes on to 02 although "Q" is a new base and a container has just been destroyed.
  EXPECT_EQ(planta.CreaHijo("Q", 37), "Q02");
  EXPECT_EQ(planta.CreaHijo("E", 2), "E01");
}

TEST_F(KindFactoryTest, UnknownKindAddsNothingAndReturnsTheName) {
  Nodo edificio("Edificio", 0);
  EXPECT_EQ(edificio.CreaHijo("Libre", 200), "Libre");
  EXPECT_EQ(edificio.CreaHijoConNombre("Libre", 200, false), "Libre");
  EXPECT_EQ(edificio.NumeroHijos(), 0);
  EXPECT_EQ(edificio.BuscaPorNombre("Libre"), nullptr);
}

TEST_F(KindFactoryTest, KindWithoutCreatorRegisteredAddsNothing) {
  // A null creator takes the kind's builder away but leaves its counter, so the numbered name is
  // still returned while no child appears.
  FabricaHijos::registra(3, nullptr);
  Nodo espacio("E01", 2);
  EXPECT_EQ(espacio.CreaHijo("E01_PE", 3), "E01_PE001");
  EXPECT_EQ(espacio.NumeroHijos(), 0);
}

TEST_F(KindFactoryTest, KindWithoutCounterAndATakenNameStillEnds) {
  Nodo sistemas("SIS", 0);
  // an empty name becomes the container's own, which is taken
  EXPECT_EQ(sistemas.CreaHijo("", 83), "SIS001");
  // Kinds without a counter of their own fall back on one common number when the name is taken. It
  // runs through this test across kinds and bases: SIS001, SIS002, Multi003, Tomado004. A free
  // name such as "Libre" uses up no number.
  EXPECT_EQ(sistemas.CreaHijo("", 84), "SIS002");
  EXPECT_EQ(sistemas.CreaHijo("Multi", 83), "Multi");
  EXPECT_EQ(sistemas.CreaHijo("Multi", 83), "Multi003");
  EXPECT_EQ(sistemas.CreaHijo("Libre", 200), "Libre");
  dobles::hoja(sistemas, "Tomado");
  EXPECT_EQ(sistemas.CreaHijo("Tomado", 200), "Tomado004");
  // SIS001, SIS002, Multi, Multi003 and the leaf Tomado; the two calls with kind 200 returned
  // names but added nothing.
  EXPECT_EQ(sistemas.NumeroHijos(), 5);
}

TEST_F(KindFactoryTest, ThermalBridgeIsCreatedOnceByEitherOperation) {
  Nodo puentes("Puentes", 0);
  EXPECT_EQ(puentes.CreaHijo("PT", 63), "PT001");
  EXPECT_EQ(puentes.NumeroHijos(), 1);
  EXPECT_EQ(puentes.CreaHijoConNombre("PT", 63, false), "PT");
  EXPECT_EQ(puentes.NumeroHijos(), 2);
  EXPECT_EQ(puentes.DameHijo(1)->DameTipo(), 63);
}

TEST_F(KindFactoryTest, CreateWithNameKeepsAFreeNameAndNumbersATakenOne) {
  Nodo espacio("E01", 2);
  EXPECT_EQ(espacio.CreaHijoConNombre("Muro", 3, false), "Muro");
  EXPECT_EQ(espacio.CreaHijoConNombre("Muro", 3, false), "Muro001");
  dobles::hoja(espacio, "Muro002");
  // The counter stands at 1 after Muro001; 002 is taken by the leaf, so the search moves on to
  // 003.
  EXPECT_EQ(espacio.CreaHijoConNombre("Muro", 3, false), "Muro003");
  EXPECT_EQ(espacio.CreaHijoConNombre("Muro", 3, true), "Muro004");
}

// Kind 38 is built only by CreaHijoConNombre and kind 83 only by CreaHijo. The other operation
// still returns a name, so callers must look at the number of children to know whether one was
// made.
TEST_F(KindFactoryTest, EachOperationBuildsOnlyItsKinds) {
  Nodo lista("Lista", 0);
  EXPECT_EQ(lista.CreaHijo("D", 38), "D001");
  EXPECT_EQ(lista.NumeroHijos(), 0);
  EXPECT_EQ(lista.CreaHijoConNombre("D", 38, false), "D");
  EXPECT_EQ(lista.NumeroHijos(), 1);
  lista.CreaHijoConNombre("S", 83, false);
  EXPECT_EQ(lista.NumeroHijos(), 1);
  lista.CreaHijo("S", 83);
  EXPECT_EQ(lista.NumeroHijos(), 2);
}

TEST_F(KindFactoryTest, WindowsTakeTheBaseOrAUniqueNameAndTheirSubtype) {
  unsigned char subtipoRecibido = 0;
  // Windows have their own creator, which also receives the subtype; the capture by reference lets
  // the test see what was passed.
  FabricaHijos::registraVentana([&](const std::string& n, unsigned char s) {
    subtipoRecibido = s;
    return std::make_unique<Nodo>(n, 4);
  });
  Nodo muro("M001", 3);
  EXPECT_EQ(muro.CreaHijoVentana("V", 2, 4), "V");
  EXPECT_EQ(subtipoRecibido, 2);
  EXPECT_EQ(muro.CreaHijoVentana("V", 1, 4), "V001");
  // The base becomes the wall's own name, M001, which is taken, so the common number 002 is
  // appended to it.
  EXPECT_EQ(muro.CreaHijoVentana("", 1, 4), "M001002");
  EXPECT_EQ(muro.NumeroHijos(), 3);
  // The last argument is the kind: with 3 instead of 4 the name is returned and no window is
  // built.
  EXPECT_EQ(muro.CreaHijoVentana("X", 1, 3), "X");
  EXPECT_EQ(muro.NumeroHijos(), 3);
}

TEST_F(KindFactoryTest, PolygonsFollowTheSharedCounter) {
  Nodo planta("P01", 1);
  EXPECT_EQ(planta.CreaPoligono(), "P01_1");
  EXPECT_EQ(planta.CreaPoligono(), "P01_2");
  // NombreUnico appends a number even to a free name, and takes it from the counter the polygons
  // use. It adds no child, so U003 is not among the four counted below.
  EXPECT_EQ(planta.NombreUnico("U"), "U003");
  dobles::hoja(planta, "P01_4");
  EXPECT_EQ(planta.CreaPoligono(), "P01_5");
  EXPECT_EQ(planta.NumeroHijos(), 4);
  EXPECT_EQ(planta.DameHijo(0)->DameTipo(), 9);
  destruyeUnContenedor();
  EXPECT_EQ(planta.NombreUnico("U"), "U001");
}

TEST_F(KindFactoryTest, UniqueCodesNeverRepeat) {
  // Codes may have been handed out by earlier tests, so the checks are relative to the first one
  // seen here.
  const int primero = DameCodigoUnico();
  EXPECT_GE(primero, 1);
  EXPECT_EQ(DameCodigoUnico(), primero + 1);
  destruyeUnContenedor();
  FabricaHijos::reiniciaParaPruebas();
  // Neither a destroyed container nor a factory reset rewinds the codes, unlike the default names.
  EXPECT_EQ(DameCodigoUnico(), primero + 2);
}

// Objects refer to each other by name: a new child's name must be unique in the
// subtree of the container that created it, whatever came before.
TEST_F(KindFactoryTest, RandomCreateAndDestroyNeverDuplicateANameInTheSubtree) {
  // The fixed seed makes a failing step repeatable.
  std::mt19937 azar(20261216);
  Nodo edificio("Edificio", 0);
  const int tipos[] = {1, 2, 3, 7, 64, 37, 70, 83, 200};
  const char* bases[] = {"", "E", "E0", "P", "Edificio", "S00", "M"};
  // Counts the objects bearing the name in the whole subtree, the starting container included,
  // since a child must not take its creator's name either.
  std::function<int(ObjetoBase*, const std::string&)> cuenta = [&](ObjetoBase* o, const std::string& n) {
    int total = o->nombre == n ? 1 : 0;
    for (int i = 0; i < o->NumeroHijos(); ++i) total += cuenta(o->DameHijo(i), n);
    return total;
  };
  std::vector<Contenedor*> contenedores = {&edificio};
  for (int paso = 0; paso < 600; ++paso) {
    // Of ten outcomes, 0 to 3 call CreaHijo, 4 to 6 CreaHijoConNombre, 7 and 8 restart the
    // counters, and 9 removes a subtree.
    const int accion = static_cast<int>(azar() % 10);
    Contenedor* c = contenedores[azar() % contenedores.size()];
    if (accion < 7) {
      const int tipo = tipos[azar() % std::size(tipos)];
      const std::string base = bases[azar() % std::size(bases)];
      const int antes = c->NumeroHijos();
      const std::string dado = (accion < 4) ? c->CreaHijo(base, tipo) : c->CreaHijoConNombre(base, tipo, accion == 4);
      // Kind 200 adds nothing, so its returned name is not checked. A new child goes last, which
      // makes the old count its index.
      if (c->NumeroHijos() > antes) {
        ASSERT_EQ(cuenta(c, dado), 1) << "step " << paso << " name " << dado;
        contenedores.push_back(static_cast<Contenedor*>(c->DameHijo(antes)));
      }
    } else if (accion < 9) {
      destruyeUnContenedor();
    } else if (c != &edificio && c->padre) {
      // remove a whole subtree
      std::function<void(ObjetoBase*)> olvida = [&](ObjetoBase* o) {
        contenedores.erase(std::remove(contenedores.begin(), contenedores.end(), o), contenedores.end());
        for (int i = 0; i < o->NumeroHijos(); ++i) olvida(o->DameHijo(i));
      };
      // The list holds plain pointers, so the container and its descendants must leave it while
      // the tree can still be walked, before the delete.
      olvida(c);
      c->padre->QuitaHijo(c);
      delete c;
    }
  }
}

}  // namespace

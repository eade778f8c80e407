#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "core/ObjetoBase.h"
#include "core/AvisoCarga.h"
#include "model/Poligono.h"
#include "model/bdPlanos.h"
#include "model/bdPoligonos.h"

namespace {

// Stand-ins that count their instances and write a recognisable block: the polygon's
// for the list's own bookkeeping, the background plane's for the plane list.
class PoligonoPrueba : public ObjetoBase {
 public:
  explicit PoligonoPrueba(const std::string& n) : ObjetoBase(n) {
    tipo = 9;
    ++vivos;
  }
  // The count falls only on a real delete, so a child that was merely unlinked from its list still
  // shows up in TearDown.
  ~PoligonoPrueba() override { --vivos; }
  void EscribeBDL(std::ostream& salida) override { salida << "\"" << nombre << "\" = POLYGON\n    ..\n"; }
  static int vivos;
};
int PoligonoPrueba::vivos = 0;

class PlanoPrueba : public ObjetoBase {
 public:
  explicit PlanoPrueba(const std::string& n) : ObjetoBase(n) {
    tipo = 32;
    ++vivos;
  }
  ~PlanoPrueba() override { --vivos; }
  void EscribeBDL(std::ostream& salida) override { salida << "\"" << nombre << "\" = PLANE\n    ..\n"; }
  static int vivos;
};
int PlanoPrueba::vivos = 0;

class Listas : public ::testing::Test {
 protected:
  void SetUp() override {
    FabricaHijos::reiniciaParaPruebas();
    FabricaHijos::registra(9, [](const std::string& n) { return std::make_unique<PoligonoPrueba>(n); });
    FabricaHijos::registra(32, [](const std::string& n) { return std::make_unique<PlanoPrueba>(n); });
    // The handler captures this fixture, so TearDown has to uninstall it before the fixture object
    // is gone.
    AvisoCarga::Instala([this](int tipo, const std::string& texto) { avisos.emplace_back(tipo, texto); });
  }
  // The lists go first because the counters mean something only once each list has deleted its
  // children. DameLista(3) makes a list when there is none, so a test that never used the program
  // list just creates and destroys an empty one here.
  void TearDown() override {
    bdPoligonos::DestruyeLista(bdPoligonos::DameLista(2));
    bdPoligonos::DestruyeLista(bdPoligonos::DameLista(3));
    bdPlanos::Destruye();
    EXPECT_EQ(PoligonoPrueba::vivos, 0);
    EXPECT_EQ(PlanoPrueba::vivos, 0);
    AvisoCarga::Instala(nullptr);
    FabricaHijos::reiniciaParaPruebas();
  }
  static Poligono* real(bdPoligonos* l, int i) { return dynamic_cast<Poligono*>(l->DameHijo(i)); }

  // Pairs of object type and message text, in order of arrival; nothing clears them within a test.
  std::vector<std::pair<int, std::string>> avisos;
};

// Starts with a line break, which the plane list's heading does not have.
const char* const kCabeceraPoligonos =
    "\n$ -----------------------------------\n$             POLIGONOS\n$ -----------------------------------\n$\n";

}  // namespace

// Only list numbers 2 and 3 are served; the values 0 and 4 tried here give null instead of making
// a list.
TEST_F(Listas, AccessorsShareTheUserListAndKeepTheProgramList) {
  bdPoligonos* usuario = bdPoligonos::DameInstancia();
  ASSERT_NE(usuario, nullptr);
  EXPECT_EQ(bdPoligonos::DameLista(2), usuario);
  EXPECT_EQ(usuario->DameTipoLista(), 2);
  bdPoligonos* programa = bdPoligonos::DameLista(3);
  ASSERT_NE(programa, nullptr);
  EXPECT_NE(programa, usuario);
  EXPECT_EQ(bdPoligonos::DameLista(3), programa);
  EXPECT_EQ(programa->DameTipoLista(), 3);
  EXPECT_EQ(bdPoligonos::DameLista(0), nullptr);
  EXPECT_EQ(bdPoligonos::DameLista(4), nullptr);

  // The starting text would survive if the list did not answer the property, so the comparison
  // cannot pass by accident.
  std::string nombre = "sin cambiar";
  usuario->DamePropiedad("Nombre", nombre);
  EXPECT_EQ(nombre, "ListaPoligonos");
  programa->DamePropiedad("Nombre", nombre);
  EXPECT_EQ(nombre, "ListaPrograma");
  programa->DamePropiedad("Tipo", nombre);
  EXPECT_EQ(nombre, "ListaPrograma");

  // Destroying the program list leaves the user list; the next request makes a new, empty list.
  programa->CreaHijoConNombre("M1_poli", 9, false);
  // One polygon now lives in each list, so exactly one must be left once the program list is
  // destroyed.
  usuario->CreaHijoConNombre("P01", 9, false);
  bdPoligonos::DestruyeLista(programa);
  EXPECT_EQ(PoligonoPrueba::vivos, 1);
  // The new list may be given the address of the deleted one, so it is recognised by having no
  // children and not by comparing pointers.
  bdPoligonos* nueva = bdPoligonos::DameLista(3);
  ASSERT_NE(nueva, nullptr);
  EXPECT_EQ(nueva->NumeroHijos(), 0);
  EXPECT_EQ(bdPoligonos::DameInstancia()->NumeroHijos(), 1);
}

TEST_F(Listas, VaciaDeletesEveryPolygonAndKeepsTheList) {
  bdPoligonos* l = bdPoligonos::DameInstancia();
  l->CreaHijoConNombre("P01", 9, false);
  l->CreaHijoConNombre("ListaPoligonos", 9, false);  // taken by the list itself: renamed
  l->CreaHijoConNombre("P02", 9, false);
  EXPECT_EQ(l->NumeroHijos(), 3);
  l->Vacia();
  EXPECT_EQ(l->NumeroHijos(), 0);
  EXPECT_EQ(PoligonoPrueba::vivos, 0);
  EXPECT_EQ(bdPoligonos::DameInstancia(), l);
  // A list made outside the accessors empties itself, not the user list.
  l->CreaHijoConNombre("P03", 9, false);
  // This list carries number 2, the same as the user list: a Vacia that looked its list up by
  // number would delete P03 instead of Q.
  auto propia = std::make_unique<bdPoligonos>("Otra", 2);
  propia->CreaHijoConNombre("Q", 9, false);
  propia->Vacia();
  EXPECT_EQ(propia->NumeroHijos(), 0);
  EXPECT_EQ(l->NumeroHijos(), 1);
}

TEST_F(Listas, EmptyUserListWritesOnlyTheHeading) {
  std::ostringstream s;
  bdPoligonos::DameInstancia()->EscribeBDL(s);
  EXPECT_EQ(s.str(), kCabeceraPoligonos);
  bdPoligonos::DameInstancia()->CreaHijoConNombre("P01", 9, false);
  bdPoligonos::DameInstancia()->CreaHijoConNombre("P02", 9, false);
  std::ostringstream t;
  bdPoligonos::DameInstancia()->EscribeBDL(t);
  EXPECT_EQ(t.str(), std::string(kCabeceraPoligonos) + "\"P01\" = POLYGON\n    ..\n\"P02\" = POLYGON\n    ..\n");
}

TEST_F(Listas, LoadingGoesOnPastABlockItCannotRead) {
  Poligono::Registra();
  LeerBDL lector(std::string(SUITE_TEST_FIXTURES) + "/poligonos_final_roto.cte");
  // Stops here when the input has no text; otherwise an empty list would look like a loading
  // failure.
  ASSERT_TRUE(lector.TieneTexto());
  bdPoligonos* l = bdPoligonos::DameInstancia();
  l->LeeBDL(lector);
  // The third object has no end of block: reported, and no empty polygon stays behind.
  ASSERT_EQ(l->NumeroHijos(), 2);
  EXPECT_EQ(l->DameHijo(0)->nombre, "P01");
  EXPECT_EQ(l->DameHijo(1)->nombre, "P02");
  ASSERT_NE(real(l, 0), nullptr);
  ASSERT_NE(real(l, 1), nullptr);
  EXPECT_EQ(real(l, 0)->DameNumeroVertices(), 3);
  ASSERT_EQ(real(l, 1)->DameNumeroVertices(), 4);
  EXPECT_EQ(real(l, 1)->DameX(2), 2.0);
  EXPECT_EQ(real(l, 1)->DameY(2), 2.0);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].first, 9);
  EXPECT_EQ(avisos[0].second, "P03 no se ha podido cargar.");
}

// The two blocks named A have 3 and 5 vertices, so a loader that found the body again by name
// would give both polygons the first block's 3.
TEST_F(Listas, ASecondPolygonOfTheSameNameKeepsItsOwnVertices) {
  Poligono::Registra();
  LeerBDL lector(std::string(SUITE_TEST_FIXTURES) + "/poligonos_repetidos.cte");
  ASSERT_TRUE(lector.TieneTexto());
  bdPoligonos* l = bdPoligonos::DameInstancia();
  l->LeeBDL(lector);
  ASSERT_EQ(l->NumeroHijos(), 3);
  EXPECT_EQ(l->DameHijo(0)->nombre, "A");
  EXPECT_EQ(l->DameHijo(1)->nombre, "A001");  // the factory's replacement name
  EXPECT_EQ(l->DameHijo(2)->nombre, "B");
  for (int i = 0; i < 3; ++i) ASSERT_NE(real(l, i), nullptr);
  EXPECT_EQ(real(l, 0)->DameNumeroVertices(), 3);
  ASSERT_EQ(real(l, 1)->DameNumeroVertices(), 5);
  // Index 4 is the fifth vertex, which only the second block has.
  EXPECT_EQ(real(l, 1)->DameX(4), -1.0);
  EXPECT_EQ(real(l, 1)->DameY(4), 3.0);
  EXPECT_EQ(real(l, 2)->DameNumeroVertices(), 4);
  std::vector<std::uint8_t> visibles;
  real(l, 1)->DamePropiedadIndice("Visible", visibles);
  // Five elements of value 1, one for each vertex.
  EXPECT_EQ(visibles, std::vector<std::uint8_t>(5, 1));
  EXPECT_TRUE(avisos.empty());
  // The reader's own text is left as it was.
  EXPECT_EQ(LeerBDL::DesdeTexto(lector.Texto()).CuentaObjetos("POLYGON"), 3);
  EXPECT_EQ(lector.Texto().find("A001"), std::string::npos);
}

TEST_F(Listas, LoadingWithoutAPolygonClassReportsEachObject) {
  // A null maker takes the class away, so each of the three blocks ends in a notice and no child.
  FabricaHijos::registra(9, nullptr);
  LeerBDL lector(std::string(SUITE_TEST_FIXTURES) + "/poligonos_repetidos.cte");
  bdPoligonos::DameInstancia()->LeeBDL(lector);
  EXPECT_EQ(bdPoligonos::DameInstancia()->NumeroHijos(), 0);
  EXPECT_EQ(avisos.size(), 3u);
  LeerBDL sinTexto;
  bdPoligonos::DameInstancia()->LeeBDL(sinTexto);  // no text: nothing happens
  EXPECT_EQ(avisos.size(), 3u);
}

TEST_F(Listas, PlaneList) {
  bdPlanos* planos = bdPlanos::DameInstancia();
  EXPECT_EQ(bdPlanos::DameInstancia(), planos);
  std::string nombre;
  planos->DamePropiedad("Nombre", nombre);
  EXPECT_EQ(nombre, "Planos");

  std::ostringstream vacio;
  planos->EscribeBDL(vacio);
  const std::string cabecera =
      "$ -----------------------------------\n$              Planos\n$ -----------------------------------\n$\n";
  EXPECT_EQ(vacio.str(), cabecera);

  planos->CreaHijoConNombre("Fondo", 32, false);
  planos->CreaHijoConNombre("Alzado", 32, false);
  std::ostringstream dos;
  planos->EscribeBDL(dos);
  EXPECT_EQ(dos.str(), cabecera + "\"Fondo\" = PLANE\n    ..\n\"Alzado\" = PLANE\n    ..\n");

  // A plane taken out survives the list: its owner is then the caller.
  std::unique_ptr<ObjetoBase> suelto(planos->BuscaPorNombre("Fondo"));
  planos->QuitaHijo(suelto.get());
  // Null is accepted and changes nothing.
  planos->QuitaHijo(nullptr);
  EXPECT_EQ(suelto->padre, nullptr);
  // Alzado is deleted together with the list; the one plane still counted is Fondo, held by the
  // caller's pointer.
  bdPlanos::Destruye();
  EXPECT_EQ(PlanoPrueba::vivos, 1);
  // Must come before the last count, which would otherwise still include this plane.
  suelto.reset();

  bdPlanos* nueva = bdPlanos::DameInstancia();
  EXPECT_EQ(nueva->NumeroHijos(), 0);
  nueva->CreaHijoConNombre("X", 32, false);
  // The name is asked for twice on purpose: the count of live planes would also reveal one that
  // was created but never entered in the list.
  nueva->CreaHijoConNombre("X", 32, false);
  nueva->Vacia();
  EXPECT_EQ(nueva->NumeroHijos(), 0);
  EXPECT_EQ(PlanoPrueba::vivos, 0);
}

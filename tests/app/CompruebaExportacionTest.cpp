// The check before the export for the outside certification program: the limits of each
// kind of element at their boundaries, the order of the findings, and warnings that
// never count as errors.
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "app/CompruebaExportacion.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/Material.h"
#include "core/LeerBDL.h"
#include <fstream>
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMateriales.h"
#include "model/BuildingShade.h"
#include "model/Espacio.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Sombra.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"

namespace {

// The test expects a name of k30's length to pass. Each test appends its own letter to k31, so an
// expected finding shows which kind of element it belongs to.
const std::string k30(30, 'a');
const std::string k31(31, 'b');

// The element lists and the building are shared by the whole process, so each test starts and ends
// by emptying the lists; otherwise leftovers would turn up among the findings, which are compared
// exactly.
class InspectorExportacionTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    instala(4, 0);
    libera();
    Sombra::Registra();
    BuildingShade::Registra();
    edificio = Edificio::DameInstancia("Edificio");
  }
  void TearDown() override {
    libera();
    EntornoPrograma::TearDown();
  }
  // Covers the material, closure, glazing and opening lists numbered 0 and 3 only. A test that
  // fills a list with another number must add it here. Registrada may give null, hence the checks.
  static void libera() {
    for (std::uint8_t k : {0, 3}) {
      if (auto* m = bdMateriales::Registrada(k)) m->Libera();
      if (auto* c = bdCerramientos::Registrada(k)) c->Libera();
      if (auto* a = bdAcristalamientos::Registrada(k)) a->Libera();
      if (auto* h = bdHuecos::Registrada(k)) h->Libera();
    }
    bdPoligonos::DestruyeLista(bdPoligonos::DameInstancia());
    // Asks whether the list exists first, so that cleaning up does not call for the instance when
    // there is none.
    if (bdSombras::Existe()) bdSombras::DameInstancia()->Libera();
    bdBuildingShades::Libera(bdBuildingShades::DameLista());
  }

  // Reuses the floor when the name is already there, so two calls with the same planta put both
  // spaces on one floor. The returned space hangs from that floor, and the caller does not delete
  // it.
  Espacio* espacio(const std::string& planta, const std::string& nombre) {
    auto* p = dynamic_cast<Planta*>(edificio->BuscaPorNombre(planta));
    if (!p) {
      p = new Planta(planta);
      edificio->AnadeHijo(p);
    }
    auto* e = new Espacio(nombre);
    p->AnadeHijo(e);
    return e;
  }

  // Runs a fresh inspector over the current model and returns its errors. It also overwrites
  // avisos, so a test must call this before it looks at the warnings.
  std::vector<std::string> errores() {
    inspectorExportacion i;
    i.Comprueba();
    avisos = i.DameAvisos();
    return i.DameErrores();
  }

  Edificio* edificio = nullptr;
  std::vector<std::string> avisos;
};

std::string nombreLargo(const std::string& n) { return "El elemento: " + n + " tiene mas de 30 caracteres"; }

// The comparison is exact, so it also fixes the order: materials, closures, glazings, polygons,
// shades, floors and then spaces.
TEST_F(InspectorExportacionTest, NombresDeTreintaPasanYDeTreintaYUnoNo) {
  // Every kind of element, one name of 30 and one of 31 characters each.
  for (const std::string& n : {k30, k31 + "M"}) {
    // The two materials are called mataaa and matbbb in the list, while the long name goes in the
    // Brimsel property. The length checked is that of the property, but the finding names matbbb.
    auto* m = new Material("mat" + n.substr(0, 3));
    bdMateriales::DameLista(3)->AnadeHijo(m);
    m->PonPropiedad("Brimsel", n);

  }
  for (const std::string& n : {k30 + "", k31 + "C"}) bdCerramientos::DameLista(3)->CreaHijoConNombre(n, 12, false);
  for (const std::string& n : {k30, k31 + "V"}) bdAcristalamientos::DameLista(3)->CreaHijoConNombre(n, 10, false);
  for (const std::string& n : {k30, k31 + "P"}) bdPoligonos::DameInstancia()->AnadeHijo(new Poligono(n));
  for (const std::string& n : {k30, k31 + "S"}) bdSombras::DameInstancia()->CreaHijoConNombre(n, Sombra::kTipo, false);
  espacio(k31 + "F", "E1");
  espacio(k30, k31 + "E");
  // Dropping one letter and adding another keeps 30 characters (29 + 1) and gives a name different
  // from its floor's, so it must raise nothing.
  espacio(k30, k30.substr(1) + "e");

  EXPECT_EQ(errores(), (std::vector<std::string>{
                           nombreLargo("mat" + (k31 + "M").substr(0, 3)),  // the list's name, not its own
                           nombreLargo(k31 + "C"), nombreLargo(k31 + "V"), nombreLargo(k31 + "P"),
                           nombreLargo(k31 + "S"), nombreLargo(k31 + "F"), nombreLargo(k31 + "E")}));
  EXPECT_TRUE(avisos.empty());
}

// Nine materials in use pass, ten not in use pass, and ten in use give the single finding.
TEST_F(InspectorExportacionTest, CerramientoDeDiezMaterialesSoloCuandoSeUsa) {
  auto conMateriales = [](const std::string& nombre, int n, bool usado) {
    bdCerramientos::DameLista(3)->CreaHijoConNombre(nombre, 12, false);
    ObjetoBase* c = bdCerramientos::DameLista(3)->BuscaPorNombre(nombre);
    ListaCadenas capas;
    for (int i = 0; i < n; ++i) capas.push_back("Capa" + std::to_string(i));
    c->PonLista("Materiales", capas);
    c->PonPropiedad("Utilizado", usado);
    // Starts at a value no count can have, so a property that is not filled in fails the
    // comparison instead of matching by chance.
    int cuenta = -1;
    c->DamePropiedad("Numero materiales", cuenta);
    EXPECT_EQ(cuenta, n) << nombre;
  };
  conMateriales("Nueve", 9, true);
  conMateriales("DiezSinUso", 10, false);
  conMateriales("Diez", 10, true);
  EXPECT_EQ(errores(), (std::vector<std::string>{"El cerramiento: Diez contiene mas de 9 materiales"}));
}

TEST_F(InspectorExportacionTest, PoligonoDeTreintaYUnVerticesDaLaCuenta) {
  for (int n : {30, 31}) {
    auto* p = new Poligono("P" + std::to_string(n));
    // The x grows by one each time, so no two vertices coincide: (0,0), (1,1), (2,4), (3,2) and so
    // on.
    for (int i = 0; i < n; ++i) p->AnadeVertice(i, i * i % 7);
    bdPoligonos::DameInstancia()->AnadeHijo(p);
  }
  EXPECT_EQ(errores(), (std::vector<std::string>{"El elemento: P31 tiene mas de 30 vertices (31)"}));
}

TEST_F(InspectorExportacionTest, MurosYVentanasEnSuOrden) {
  // CreaHijoConNombre gives back the name of the new child, and the object is then looked up by
  // it. The static_cast relies on this list holding Hueco objects.
  auto* hueco = static_cast<Hueco*>(
      bdHuecos::DameLista(3)->BuscaPorNombre(bdHuecos::DameLista(3)->CreaHijoConNombre("Todo marco", 16, false)));
  hueco->PonPropiedad("Porcentaje", "100");
  Espacio* e = espacio("P1", "E1");
  auto* interior = new ParedInterior("MI");
  e->AnadeHijo(interior);
  interior->PonPropiedad("Vecino", "Ninguno");
  interior->PonPropiedad("TipoParamento", "ESTANDAR");
  // Same missing neighbour as MI, but its TipoParamento is FORJADO, and no finding is expected for
  // it.
  auto* otroParamento = new ParedInterior("MI2");
  e->AnadeHijo(otroParamento);
  otroParamento->PonPropiedad("Vecino", "Ninguno");
  otroParamento->PonPropiedad("TipoParamento", "FORJADO");
  auto* exterior = new ParedExterior(k31 + "X");
  e->AnadeHijo(exterior);
  // This one window breaks four rules at once, which fixes the order of its findings: name,
  // height, width, frame percentage.
  auto* mala = new Ventana(k31 + "W");
  exterior->AnadeHijo(mala);
  mala->PonPropiedad("Altura", "0");
  mala->PonPropiedad("Anchura", "0");
  mala->PonPropiedad("Hueco", "Todo marco");
  auto* buena = new Ventana("V2");
  exterior->AnadeHijo(buena);
  buena->PonPropiedad("Altura", "1.2");
  // A width of 0.01 is tiny but not zero, so it must pass.
  buena->PonPropiedad("Anchura", "0.01");

  std::string paramento;
  // Makes sure the value was really kept; without it, MI2's absence from the findings would not
  // show that FORJADO is what exempts it.
  otroParamento->DamePropiedad("TipoParamento", paramento);
  ASSERT_EQ(paramento, "FORJADO");
  const std::string w = k31 + "W";
  EXPECT_EQ(errores(),
            (std::vector<std::string>{
                "El cerramiento MI se ha definido como cerramiento interior, pero no se encuentra su espacio adyacente",
                "El elemento: " + k31 + "Xtiene mas de 30 caracteres", "El elemento: " + w + "tiene mas de 30 caracteres",
                "El alto de la ventana: " + w + " es igual a 0", "El ancho de la ventana: " + w + " es igual a 0",
                "La ventana: " + w + " tiene un porcentaje de marco de 100%"}));
}

TEST_F(InspectorExportacionTest, SombraRemotaPorDefectoSoloAvisa) {
  // A polygon obstacle (its x in the default state) and a rectangle, as a project gives them.
  std::ofstream(dir_ + "sombras.inp", std::ios::binary)
      << "\"Vecino poligonal\" = BUILDING-SHADE\n V1 =( 0, 0, 0 )\n V2 =( 10, 0, 0 )\n V3 =( 10, 0, 5 )\n ..\n"
         "\"Vecino rectangular\" = BUILDING-SHADE\n X = 0\n WIDTH = 2\n HEIGHT = 3\n ..\n";
  // The temporary stream above is closed at the end of its statement, so the file is complete when
  // the reader opens it.
  LeerBDL lector(dir_ + "sombras.inp");
  bdBuildingShades::DameLista()->LeeBDL(lector);
  // Both obstacles must have been read, or the rectangle's absence from the warnings would prove
  // nothing.
  ASSERT_EQ(bdBuildingShades::DameLista()->NumeroHijos(), 2);
  EXPECT_TRUE(errores().empty());
  EXPECT_EQ(avisos, (std::vector<std::string>{
                        "El elemento: Vecino poligonal no es compatible con Brimsel GT, no se exportara"}));
}

}  // namespace

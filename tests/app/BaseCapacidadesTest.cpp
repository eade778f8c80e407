// The preprocessor edition's two-file open: the kind checks, the two project databases
// made from the library's template, the names the calculation uses afterwards, and what
// a cancelled or failed open leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "core/BaseDatosSQLite.h"
#include "model/Edificio.h"

namespace fs = std::filesystem;

namespace {

using prueba::lee;

// Checks the command that opens a base project and a capacities project together and writes them
// to BASE.sdb and CAPA.sdb in the temporary folder. The arranca helper writes two copies of the
// example, the second with a CAPACIDAD-ADICIONAL block added. A test queues the paths in
// v.elegidos, where the file dialogs take them in order, and calls AbreBaseYCapacidades. It then
// counts table rows over separate connections and compares them with the model left in memory,
// along with messages, buttons and the comparison window. The model is reached through a shared
// Edificio instance, so TearDown empties it before the program goes.
void escribe(const std::string& ruta, const std::string& texto) {
  fs::create_directories(fs::path(ruta).parent_path());
  // The temporary stream closes at the end of the statement, so the text is in the file on return;
  // binary mode keeps the line ends as given.
  std::ofstream(ruta, std::ios::binary) << texto;
}

std::int64_t filas(const std::string& base, const std::string& tabla) {
  // Opens a connection of its own, so it counts what has been committed to the file and not what
  // the program's connection still holds.
  BaseDatosSQLite bd(base);
  // A table name cannot be a bound parameter in SQL, so it is joined into the text through
  // identificador.
  auto st = bd.prepara("SELECT COUNT(*) FROM " + BaseDatosSQLite::identificador(tabla));
  st.paso();
  return st.entero(0);
}

const std::string kEjemplo = std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte";

struct ComparacionGrabada : ComparacionProyectos {
  void Mostrar() override { ++veces; }
  int veces = 0;
};

class BaseCapacidadesTest : public EntornoPrograma {
 protected:
  void arranca(bool copiaLibreria = false) {
    instala(9, 0, copiaLibreria);
    p = std::make_unique<ProgramaPrincipal>(v);
    ASSERT_TRUE(p->FormCreate());
    subsistemas::PonComparacionProyectos(&comparacion);
    // The two paths differ in folder and in name, so a path derived from the wrong project shows
    // up in the comparisons.
    base = dir_ + "obra/casa.cte";
    capa = dir_ + "otra/casa con capacidades.cte";
    escribe(base, lee(kEjemplo));
    // This block is the only difference between the two files, so it alone decides the kind of
    // each.
    escribe(capa, lee(kEjemplo) + "\"C1\" = CAPACIDAD-ADICIONAL\n    ..\n");
    // Disabled here so that a test can tell whether the command enabled them.
    v.PonHabilitado("btnCalcular", false);
    v.PonHabilitado("btnPDF", false);
    v.titulo = "PreBrimsel";
    sumidero_->limpia();
  }
  void TearDown() override {
    subsistemas::PonComparacionProyectos(nullptr);
    if (p) p->LimpiaModelo();
    p.reset();
    EntornoPrograma::TearDown();
  }
  std::string temporal(const std::string& f) const { return dir_ + "temporal/" + f; }
  int plantas() const {
    Edificio* e = Edificio::DameInstanciaExistente();
    // No building counts as 0 floors, which the tests use as the sign that nothing was read.
    return e ? e->NumeroHijos() : 0;
  }

  VentanaDoble v;
  std::unique_ptr<ProgramaPrincipal> p;
  ComparacionGrabada comparacion;
  std::string base, capa;
};

TEST_F(BaseCapacidadesTest, LeeAmbosProyectosCadaUnoEnSuBaseDeDatos) {
  arranca();
  const std::string rutaAntes = p->rutaProyecto;
  v.elegidos = {base, capa};
  p->AbreBaseYCapacidades();

  ASSERT_EQ(v.dialogos.size(), 2u);
  EXPECT_EQ(v.dialogos[0].titulo, "Abrir fichero base");
  EXPECT_EQ(v.dialogos[1].titulo, "Abrir fichero Capacidades");
  for (const DialogoFichero& d : v.dialogos) {
    EXPECT_EQ(d.filtro, "Ficheros Tarvo (*.cte)|*.CTE");
    EXPECT_EQ(d.directorio, Directorios::DameInstancia()->DameRutaDatos(""));
  }
  // The streamed text is evaluated only if the check fails, and then there is a first message to
  // read.
  EXPECT_TRUE(sumidero_->mensajes.empty()) << sumidero_->mensajes[0].texto;

  // The names of the later calculation follow the base project, whatever the other is called.
  EXPECT_EQ(p->ficheroBase, base);
  EXPECT_EQ(p->ficheroCapacidades, capa);
  EXPECT_EQ(p->directorioProyecto, dir_ + "obra/");
  // Named after the base: obra/casa.cte gives casa.xml, casa.cmp1 and casa.cmp2 in the same
  // folder.
  EXPECT_EQ(p->ficheroSistemas, dir_ + "obra/casa.xml");
  EXPECT_EQ(p->ficheroComparacion1, dir_ + "obra/casa.cmp1");
  EXPECT_EQ(p->ficheroComparacion2, dir_ + "obra/casa.cmp2");
  // The model, the caption and the project name are the capacities project's.
  EXPECT_EQ(p->nombreProyecto, "casa con capacidades");
  EXPECT_EQ(v.titulo, "PreBrimsel - casa con capacidades");
  EXPECT_EQ(p->rutaProyecto, rutaAntes);

  // With 0 floors the two comparisons that follow could hold as 0 equal to 0.
  ASSERT_GT(plantas(), 0);
  // Both files come from the same example, so the model in memory, the capacities project's, gives
  // the floor count of both databases.
  EXPECT_EQ(filas(temporal("BASE.sdb"), "Planta"), plantas());
  EXPECT_EQ(filas(temporal("CAPA.sdb"), "Planta"), plantas());
  EXPECT_GT(filas(temporal("BASE.sdb"), "Espacio"), 0);
  EXPECT_GT(filas(temporal("BASE.sdb"), "Ventana"), 0);
  EXPECT_EQ(filas(temporal("BASE.sdb"), "Edificio"), 1);
  // The connection is left on the capacities database.
  ASSERT_NE(p->conexion, nullptr);
  // SQLite answers with number, name and file of each open database; column 2, counted from 0, is
  // the file.
  auto st = p->conexion->prepara("PRAGMA database_list");
  ASSERT_TRUE(st.paso());
  EXPECT_EQ(fs::path(st.texto(2)).filename(), "CAPA.sdb");

  // Switched on and off once for the whole command, not once for each project.
  EXPECT_EQ(v.cargando, (std::vector<bool>{true, false}));
  EXPECT_EQ(comparacion.veces, 1);
  EXPECT_TRUE(v.DameHabilitado("btnCalcular"));
  EXPECT_TRUE(v.DameHabilitado("btnPDF"));
}

// The systems defined beside a project have their rows in its database with the rest.
TEST_F(BaseCapacidadesTest, LosSistemasDelProyectoTienenSusFilas) {
  arranca();
  // The systems file is found by name: casa.xml beside casa.cte.
  fs::copy_file(std::string(SUITE_SOURCE_DIR) + "/tests/systems/fixtures/sistemas-proyecto.xml", dir_ + "obra/casa.xml");
  v.elegidos = {base, capa};
  p->AbreBaseYCapacidades();
  const std::string bd = temporal("BASE.sdb");
  EXPECT_EQ(filas(bd, "SIS_Mixto"), 1);
  EXPECT_EQ(filas(bd, "SIS_Acs"), 1);
  EXPECT_EQ(filas(bd, "SIS_EDUnizona"), 1);
  EXPECT_GT(filas(bd, "SIS_Multizona_ED"), 0);
  EXPECT_GT(filas(bd, "EQ_Caldera"), 0);
  // The units may lie in any of the three tables, so the sum is what has to be positive.
  EXPECT_GT(filas(bd, "UnidadesTerminales") + filas(bd, "UT_AguaCaliente") + filas(bd, "UT_ED_UnidadInterior"), 0);
  EXPECT_GT(filas(bd, "demandaACS"), 0);
  // The capacities project has no systems file beside it: none of the base's.
  EXPECT_EQ(filas(temporal("CAPA.sdb"), "SIS_Mixto"), 0);
  EXPECT_EQ(filas(temporal("CAPA.sdb"), "EQ_Caldera"), 0);
}

TEST_F(BaseCapacidadesTest, OtraAperturaEmpiezaDeLaPlantillaVacia) {
  arranca();
  // Two openings with two dialogs each take four paths.
  v.elegidos = {base, capa, base, capa};
  p->AbreBaseYCapacidades();
  p->AbreBaseYCapacidades();
  // If the second opening added to the first one's databases, BASE.sdb would hold twice the floors
  // and CAPA.sdb 2 rows in Edificio.
  EXPECT_EQ(filas(temporal("BASE.sdb"), "Planta"), plantas());
  EXPECT_EQ(filas(temporal("CAPA.sdb"), "Edificio"), 1);
  EXPECT_EQ(comparacion.veces, 2);
  // The template itself is never written.
  EXPECT_EQ(filas(dir_ + "librerias/Modelo.sdb", "Planta"), 0);
}

TEST_F(BaseCapacidadesTest, FicherosDeOtraClaseNoSeLeen) {
  arranca();
  const std::string nada = dir_ + "obra/nada.cte";
  struct Caso {
    std::string primero, segundo;
    std::vector<std::string> mensajes;
  } casos[] = {
      {capa, base, {"El fichero " + capa + " no es un fichero Base.\n"}},
      {base, base, {"El fichero " + base + " no es un fichero con Capacidades Adicionales.\n"}},
      {capa, capa, {"El fichero " + capa + " no es un fichero Base.\n"}},
      {nada, capa, {"No se puede abrir el fichero: " + nada + ".\n", "El fichero " + nada + " no es un fichero Base.\n"}},
  };
  // A wrong first file ends the command before the second is judged: capa followed by base gives
  // one message, although base has no capacities either. The cases share one program, so messages
  // and buttons are reset in each round.
  for (const Caso& c : casos) {
    sumidero_->limpia();
    v.PonHabilitado("btnCalcular", false);
    v.PonHabilitado("btnPDF", false);
    v.elegidos = {c.primero, c.segundo};
    p->AbreBaseYCapacidades();
    ASSERT_EQ(sumidero_->mensajes.size(), c.mensajes.size()) << c.primero;
    for (size_t i = 0; i < c.mensajes.size(); ++i) {
      EXPECT_EQ(sumidero_->mensajes[i].texto, c.mensajes[i]);
      EXPECT_EQ(sumidero_->mensajes[i].titulo, "Información");
      EXPECT_EQ(sumidero_->mensajes[i].icono, mensajes::Icono::Informacion);
    }
    // Nothing was read, and the calculation and report buttons are enabled all the same.
    EXPECT_EQ(plantas(), 0);
    EXPECT_TRUE(p->ficheroBase.empty());
    EXPECT_EQ(v.titulo, "PreBrimsel");
    EXPECT_TRUE(v.DameHabilitado("btnCalcular"));
    EXPECT_TRUE(v.DameHabilitado("btnPDF"));
  }
  EXPECT_FALSE(fs::exists(temporal("BASE.sdb")));
  EXPECT_EQ(comparacion.veces, 0);
}

TEST_F(BaseCapacidadesTest, CancelarNoCambiaNada) {
  arranca();
  for (const std::deque<std::string>& elegidos :
       {std::deque<std::string>{}, std::deque<std::string>{""}, std::deque<std::string>{base}}) {
    v.dialogos.clear();
    v.elegidos = elegidos;
    p->AbreBaseYCapacidades();
    // The test for an empty queue comes first, because elegidos[0] on an empty deque is undefined.
    // The three rounds expect 1, 1 and 2 dialogs.
    EXPECT_EQ(v.dialogos.size(), elegidos.empty() || elegidos[0].empty() ? 1u : 2u);
  }
  EXPECT_TRUE(sumidero_->mensajes.empty());
  // A cancel leaves both buttons as they were, unlike a refused file, which still enables them.
  EXPECT_FALSE(v.DameHabilitado("btnCalcular"));
  EXPECT_FALSE(v.DameHabilitado("btnPDF"));
  EXPECT_TRUE(v.cargando.empty());
}

// A missing template must not let the rows go into a database left by an earlier run.
TEST_F(BaseCapacidadesTest, SinPlantillaNoSeUsaUnaBaseAnterior) {
  arranca(true);
  fs::remove(dir_ + "librerias/Modelo.sdb");
  {
    // This old database has a Planta table that would accept rows, so its use could go unnoticed.
    // The inner block closes the connection before the command runs.
    BaseDatosSQLite anterior(temporal("BASE.sdb"));
    anterior.ejecuta("CREATE TABLE Planta (id INTEGER PRIMARY KEY, nombre)");
  }
  v.elegidos = {base, capa};
  p->AbreBaseYCapacidades();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "ERROR!");
  EXPECT_NE(sumidero_->mensajes[0].texto.find("BASE.sdb"), std::string::npos);
  EXPECT_EQ(plantas(), 0);
  EXPECT_EQ(p->conexion, nullptr);
  // The old file has to be gone, not just left unused.
  EXPECT_FALSE(fs::exists(temporal("BASE.sdb")));
  EXPECT_EQ(v.cargando, (std::vector<bool>{true, false}));
  EXPECT_EQ(comparacion.veces, 0);
  EXPECT_TRUE(v.DameHabilitado("btnCalcular"));
}

// The template holds one table for every class that writes a row, as its schema says.
TEST(PlantillaModelo, TieneElEsquemaDeSuFuente) {
  const std::string libreria = std::string(SUITE_DATA_DIR) + "/librerias/";
  // The expected schema comes from running the SQL source in memory, so Modelo.sql and Modelo.sdb
  // have to be changed together.
  BaseDatosSQLite esperado(":memory:");
  esperado.ejecuta(lee(libreria + "Modelo.sql"));
  auto esquema = [](BaseDatosSQLite& bd) {
    std::vector<std::string> s;
    // SQLite keeps the text of each CREATE statement here. Sorting by name takes out the order of
    // creation, but the wording itself is compared literally.
    auto st = bd.prepara("SELECT sql FROM sqlite_master ORDER BY name");
    while (st.paso()) s.push_back(st.texto(0));
    return s;
  };
  BaseDatosSQLite plantilla(libreria + "Modelo.sdb");
  EXPECT_EQ(esquema(plantilla), esquema(esperado));
  // Two empty schemas would also be equal, so this rules out a source that yielded nothing.
  EXPECT_FALSE(esquema(esperado).empty());
}

}  // namespace

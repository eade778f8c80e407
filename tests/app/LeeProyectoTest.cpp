// The project reader and what it calls: the condition libraries, the catalogue
// reconciliation, the capacities-file test and the window title.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../model/ParedesPrueba.h"
#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "core/Contenedor.h"
#include "core/LeerBDL.h"
#include "core/SelloDescripcion.h"
#include "library/GestorBD.h"
#include "library/bdAcristalamientos.h"
#include "library/bdMateriales.h"
#include "model/Muro.h"
#include "site/Descripcion.h"

namespace {

namespace fs = std::filesystem;

using prueba::lee;

// Binary mode keeps the line ends exactly as they are in the text, so a text obtained with lee
// goes back unaltered.
void escribe(const std::string& ruta, const std::string& texto) { std::ofstream(ruta, std::ios::binary) << texto; }

// Read from a copy only: every read leaves a backup beside the file it reads.
const std::string kVivienda = std::string(SUITE_EXAMPLES_DIR) + "/vivienda/NewBDL.inp";

// Shared ground for the reader tests: arranca starts the program, a test copies or writes a
// project under dir_, reads it, and inspects the resulting tree through hijos and hijo. Failures
// are looked for in two places: messages shown to the user in sumidero_, and loading errors in the
// FicheroLog singleton.
class LeeProyectoTest : public EntornoPrograma {
 protected:
  // A started program of the demand-limitation edition.
  void arranca(int edicion = 0, int idioma = 0, bool copiaLibreria = false) {
    // The third argument is passed as true by the test that deletes a library file, so that the
    // deletion falls on a copy.
    instala(edicion, idioma, copiaLibreria);
    p = std::make_unique<ProgramaPrincipal>(v);
    ASSERT_TRUE(p->FormCreate());
    sumidero_->limpia();
  }
  // The names of a container's children, in order.
  static std::vector<std::string> hijos(ObjetoBase* o) {
    std::vector<std::string> n;
    for (int i = 0; i < o->NumeroHijos(); ++i) n.push_back(o->DameHijo(i)->nombre);
    return n;
  }
  // Looks at direct children only and returns the first with that name, or null when there is
  // none. Callers that go deeper chain one call per level.
  ObjetoBase* hijo(ObjetoBase* o, const std::string& nombre) {
    for (int i = 0; i < o->NumeroHijos(); ++i)
      if (o->DameHijo(i)->nombre == nombre) return o->DameHijo(i);
    return nullptr;
  }
  VentanaDoble v;
  std::unique_ptr<ProgramaPrincipal> p;
};

// The text has no explicit nesting: an object belongs to the last suitable parent declared before
// it. The tree is therefore checked level by level, from floors to spaces, walls and windows.
TEST_F(LeeProyectoTest, CadaPlantaEspacioYMuroRecibeLoQueLeSigueEnElTexto) {
  arranca();
  const std::string ruta = dir_ + "casa.cte";
  fs::copy_file(kVivienda, ruta);
  p->rutaProyecto = ruta;
  ASSERT_TRUE(p->LeeProyecto(ruta, false));
  EXPECT_EQ(v.titulo, "Tarvo - casa");
  EXPECT_EQ(p->nombreObjeto, "casaO");
  // The reader is reachable through this pointer only during the read, so it has to be null again
  // afterwards.
  EXPECT_EQ(p->lectorActual, nullptr);

  ObjetoBase* edificio = Edificio::DameInstanciaExistente();
  ASSERT_NE(edificio, nullptr);
  ASSERT_EQ(hijos(edificio), (std::vector<std::string>{"P01", "P02"}));
  ObjetoBase* p01 = hijo(edificio, "P01");
  ObjetoBase* p02 = hijo(edificio, "P02");
  EXPECT_EQ(hijos(p01), (std::vector<std::string>{"P01_E01", "P01_E02", "P01_E03", "P01_E04"}));
  EXPECT_EQ(hijos(p02), (std::vector<std::string>{"P02_E01", "P02_E02", "P02_E03"}));
  // Walls by kind (exterior, interior, ground contact), each kind in text order.
  ObjetoBase* e01 = hijo(p01, "P01_E01");
  EXPECT_EQ(hijos(e01), (std::vector<std::string>{"P01_E01_MS", "P01_E01_MN", "P01_E01_MO", "P01_E01_MI",
                                                  "P01_E01_FO", "P01_E01_SO"}));
  // A window belongs to the wall before it.
  EXPECT_EQ(hijos(hijo(e01, "P01_E01_MS")), std::vector<std::string>{"P01_E01_VS"});
  EXPECT_EQ(hijos(hijo(e01, "P01_E01_MN")), std::vector<std::string>{"P01_E01_VN"});
  // The interior wall comes between others that do have windows, and an empty list shows that none
  // of theirs was attached to it.
  EXPECT_EQ(hijos(hijo(e01, "P01_E01_MI")), std::vector<std::string>{});
  // The roof records its space; the last space of the text has its own walls only.
  ObjetoBase* e04 = hijo(p01, "P01_E04");
  auto* cubierta = dynamic_cast<Muro*>(hijo(e04, "P01_E04_CU"));
  ASSERT_NE(cubierta, nullptr);
  EXPECT_EQ(cubierta->ElEspacio, "P01_E04");
  ObjetoBase* ultimo = hijo(p02, "P02_E03");
  // Wall names carry their space's name as a prefix, so a wall hung on the wrong space shows up
  // here. The loop would pass on an empty list, hence the check after it.
  for (const std::string& m : hijos(ultimo)) EXPECT_EQ(m.rfind("P02_E03_", 0), 0u) << m;
  EXPECT_FALSE(hijos(ultimo).empty());
  // Nothing failed to load (the engine input's default condition names are reported as
  // obsolete by the space, which is the space's own check).
  for (const auto& e : FicheroLog::DameInstancia()->DameErrores())
    EXPECT_EQ(e.find("no se ha podido cargar"), std::string::npos) << e;
}

// The backup takes the project's name with the extension BAK, so casa.cte gives casa.BAK. It keeps
// the text of the first read, however many reads follow.
TEST_F(LeeProyectoTest, LaCopiaDeSeguridadSeHaceUnaVezYNoSeSobrescribe) {
  arranca();
  const std::string ruta = dir_ + "casa.cte";
  fs::copy_file(kVivienda, ruta);
  ASSERT_TRUE(p->LeeProyecto(ruta, false));
  ASSERT_TRUE(fs::exists(dir_ + "casa.BAK"));
  EXPECT_EQ(lee(dir_ + "casa.BAK"), lee(kVivienda));
  // The project now differs from its backup by one line. A second backup would carry that line and
  // break the comparison below.
  std::ofstream(ruta, std::ios::app | std::ios::binary) << "$ cambiado\n";
  ASSERT_TRUE(p->LeeProyecto(ruta, false));
  EXPECT_EQ(lee(dir_ + "casa.BAK"), lee(kVivienda));
}

TEST_F(LeeProyectoTest, FicheroQueNoExisteVaciaElModeloYLoDice) {
  arranca();
  fs::copy_file(kVivienda, dir_ + "casa.cte");
  // A good project is read first so that the model has something to lose. Without it, zero floors
  // would prove nothing.
  ASSERT_TRUE(p->LeeProyecto(dir_ + "casa.cte", false));
  const std::string ruta = dir_ + "falta.cte";
  p->rutaProyecto = ruta;
  EXPECT_FALSE(p->LeeProyecto(ruta, false));
  EXPECT_EQ(Edificio::DameInstanciaExistente()->NumeroHijos(), 0);
  EXPECT_EQ(v.titulo, "Tarvo - falta");
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "No se puede abrir el fichero: " + ruta + ".\n");
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Información");
  // With no file to copy, no backup may appear either.
  EXPECT_FALSE(fs::exists(dir_ + "falta.BAK"));
}

TEST_F(LeeProyectoTest, UnBloqueSinCierreSeAnotaYLoLeidoSeQueda) {
  arranca();
  // The text ends inside the last space of the first floor: its block has no "..".
  std::string texto = lee(kVivienda);
  const size_t e04 = texto.find("\"P01_E04\" = SPACE");
  ASSERT_NE(e04, std::string::npos);
  // The declaration takes 17 characters, so the cut falls 23 characters after it: the space is
  // announced in full, but its block never closes.
  texto.erase(e04 + 40);
  const std::string ruta = dir_ + "cortado.cte";
  escribe(ruta, texto);
  // The result is false although the objects read before the cut stay in the model. A false result
  // therefore does not mean an empty building.
  EXPECT_FALSE(p->LeeProyecto(ruta, false));
  ObjetoBase* p01 = hijo(Edificio::DameInstanciaExistente(), "P01");
  ASSERT_NE(p01, nullptr);
  // The space just before the cut keeps all its walls, which shows that the failure is confined to
  // the block left open.
  EXPECT_EQ(hijos(hijo(p01, "P01_E03")).size(), 5u);
  const auto& errores = FicheroLog::DameInstancia()->DameErrores();
  EXPECT_NE(std::find(errores.begin(), errores.end(), "ESPACIO: P01_E04 no se ha podido cargar.\n"), errores.end());
}

TEST_F(LeeProyectoTest, UnNombreRepetidoSeLeeDeSuPropioBloque) {
  arranca();
  // The second space of the first floor takes the first one's name.
  std::string texto = lee(kVivienda);
  const size_t e02 = texto.find("\"P01_E02\" = SPACE");
  ASSERT_NE(e02, std::string::npos);
  // Nine characters are the seven of the name plus its quotes. Only the declaration changes: the
  // polygon and walls of that block still say P01_E02, and that is how the test recognises whose
  // data were read.
  texto.replace(e02, 9, "\"P01_E01\"");
  const std::string ruta = dir_ + "repetido.cte";
  escribe(ruta, texto);
  ASSERT_TRUE(p->LeeProyecto(ruta, false));
  ObjetoBase* p01 = hijo(Edificio::DameInstanciaExistente(), "P01");
  // Still four spaces: the repeated one is neither dropped nor merged with the first.
  ASSERT_EQ(p01->NumeroHijos(), 4);
  ObjetoBase* segundo = p01->DameHijo(1);
  // The reader picks the new name, and the test does not fix which one. It only requires that it
  // differ, and then uses it to build the expected log line.
  EXPECT_NE(segundo->nombre, "P01_E01");
  std::string poligono;
  segundo->DamePropiedad("Poligono", poligono);
  // A search for the block by name would find the first P01_E01 and return that space's polygon.
  EXPECT_EQ(poligono, "P01_E02_POL");
  EXPECT_EQ(hijos(segundo).front(), "P01_E02_MS");
  const auto& errores = FicheroLog::DameInstancia()->DameErrores();
  EXPECT_NE(std::find(errores.begin(), errores.end(),
                      "ESPACIO: P01_E01 se ha cargado como " + segundo->nombre + ".\n"),
            errores.end());
}

TEST_F(LeeProyectoTest, TituloYNombresDeResultados) {
  arranca(4);
  // The dot in the folder name must not be taken for the start of the extension. The next path has
  // backslashes and no extension at all, and the base name has to come out of both.
  p->PonTitulo("/obra.v2/Casa.cte");
  EXPECT_EQ(v.titulo, "Brimsel Qyt - Casa");
  EXPECT_EQ(p->nombreProyecto, "Casa");
  EXPECT_EQ(p->nombreReferencia, "CasaR");
  p->PonTitulo("C:\\obra\\otra");
  EXPECT_EQ(v.titulo, "Brimsel Qyt - otra");
  // Without a project the title is the edition's name alone, with no dash after it.
  p->PonTitulo("");
  EXPECT_EQ(v.titulo, "Brimsel Qyt");
}

// ---------------------------------------------------------------- condition libraries

TEST_F(LeeProyectoTest, LibreriaDeCondicionesDejaSoloHorariosAnualesYCondiciones) {
  // The weekly and daily schedules end up empty after the load, while the annual ones and the
  // conditions built on the library stay.
  arranca();
  p->CargaLibreriasCondiciones();
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_EQ(bdHorariosSemanales::DameInstancia(0)->NumeroHijos(), 0);
  EXPECT_EQ(bdHorariosDiarios::DameInstancia(0)->NumeroHijos(), 0);
  EXPECT_GT(bdHorariosAnuales::DameInstancia(0)->NumeroHijos(), 0);
  bdCondicionOperacion* c = bdCondicionOperacion::DameInstancia(0);
  // The conditions container is left marked as modified by the load itself, with no edit by the
  // user.
  EXPECT_TRUE(c->DameModificado());
  EXPECT_NE(c->BuscaPorNombre("Residencial"), nullptr);
}

// A missing library is said with its path; the English texts name none, and nothing is
// looked for (it said "El fichero  no existe." with no name at every open).
TEST_F(LeeProyectoTest, LibreriaDeCondicionesQueFaltaOSinNombre) {
  struct Caso {
    int idioma;
    bool borra;
    std::string texto;  // empty: no message
  };
  // In the first case the language names no library, so silence is expected. In the second the
  // file is named but deleted, so one message is expected. Both must end with the containers
  // empty.
  for (const Caso& c : {Caso{1, false, ""}, Caso{0, true, "El fichero @COF.LIB no existe.\n"}}) {
    SCOPED_TRACE(c.idioma);
    // Each round starts from nothing: the shared objects are released and the folder is rebuilt
    // before the program is installed in it again.
    liberaTodo();
    fs::remove_all(dir_);
    fs::create_directories(dir_ + "temporal");
    arranca(0, c.idioma, c.borra);
    std::string esperado = c.texto;
    if (c.borra) {
      const std::string ruta = Directorios::DameInstancia()->DameRutaLibreria("COF.LIB");
      fs::remove(ruta);
      // The real path is known only after the installation, so the table holds an 8-character mark
      // that is replaced here.
      esperado.replace(esperado.find("@COF.LIB"), 8, ruta);
    }
    p->CargaLibreriasCondiciones();
    ASSERT_EQ(sumidero_->mensajes.size(), esperado.empty() ? 0u : 1u);
    if (!esperado.empty()) {
      EXPECT_EQ(sumidero_->mensajes[0].texto, esperado);
      EXPECT_EQ(sumidero_->mensajes[0].titulo, "Información");
    }
    EXPECT_EQ(bdCondicionOperacion::DameInstancia(0)->NumeroHijos(), 0);
    EXPECT_EQ(bdHorariosAnuales::DameInstancia(0)->NumeroHijos(), 0);
    // The program has to go before the next round releases the shared objects and deletes its
    // folder.
    p.reset();
  }
}

// ---------------------------------------------------------------- catalogue

TEST_F(LeeProyectoTest, CatalogoQuitaLaMarcaALoQueYaNoTieneYATodosLosVidrios) {
  arranca();
  // Builds one complete material block. The name goes both in the declaration and in NAME, and the
  // last argument becomes the LIBRARY value that sets or leaves out the library mark.
  auto material = [](const std::string& nombre, const char* libreria) {
    return "\"" + nombre + "\" = MATERIAL\n    TYPE              = PROPERTIES\n    THICKNESS         = 0.015\n" +
           "    CONDUCTIVITY      = 1.3\n    DENSITY           = 1900\n    SPECIFIC-HEAT     = 1000\n" +
           "    NAME          = \"" + nombre + "\"\n    GROUP         = \"Morteros\"\n    LIBRARY       = " + libreria +
           "\n    ..\n";
  };
  // One entry for each outcome: a marked material the catalogue has, a marked one it lacks, one
  // that was never marked, and a marked glazing.
  const std::string texto = material("Mortero de cemento", "YES") + material("Mortero retirado", "YES") +
                            material("Mortero propio", "NO") +
                            "\"Vidrio de catalogo\" = GLASS-TYPE\n     NAME              = \"Vidrio de catalogo\"\n"
                            "     GROUP             = \"Bajo emisivos\"\n     TYPE              = SHADING-COEF\n"
                            "     SHADING-COEF      = 0.7294\n     GLASS-CONDUCTANCE = 1.1\n"
                            "     LIBRARY       =  YES\n    ..\n";
  escribe(dir_ + "lib.txt", texto);
  LeerBDL lector(dir_ + "lib.txt");
  // The library is read straight from this text, without a project, so it holds known entries when
  // the catalogue is compared with it.
  p->gestorBD->LeeBDL(lector);
  bdMateriales* m = p->gestorBD->DameMateriales();
  // The marks are confirmed before the reconciliation. Otherwise a reader that ignored LIBRARY
  // would make the false values below look right.
  ASSERT_NE(m->BuscaPorNombre("Mortero retirado"), nullptr);
  ASSERT_TRUE(m->BuscaPorNombre("Mortero retirado")->EsDeLibreria());
  ASSERT_TRUE(p->gestorBD->DameAcristalamientos()->BuscaPorNombre("Vidrio de catalogo")->EsDeLibreria());

  // Walks what the library already holds and withdraws marks. The elements themselves remain,
  // which is why they can still be found by name afterwards.
  p->CargaCatalogo();
  EXPECT_TRUE(m->BuscaPorNombre("Mortero de cemento")->EsDeLibreria());
  EXPECT_FALSE(m->BuscaPorNombre("Mortero retirado")->EsDeLibreria());
  EXPECT_FALSE(m->BuscaPorNombre("Mortero propio")->EsDeLibreria());
  EXPECT_FALSE(p->gestorBD->DameAcristalamientos()->BuscaPorNombre("Vidrio de catalogo")->EsDeLibreria());
  // The list names the elements that lost their mark, materials before glazings. The user's own
  // mortar is not in it, since it had no mark to lose.
  EXPECT_EQ(p->elementosObsoletos, (std::vector<std::string>{"Mortero retirado", "Vidrio de catalogo"}));
}

// The answer has three values: 1 for a file without additional capacities, 2 for one with them,
// and 0 when it cannot be opened. Only the last one shows a message.
TEST_F(LeeProyectoTest, FicheroDeCapacidades) {
  arranca(8);
  escribe(dir_ + "base.cte", lee(kVivienda));
  // Same text plus one minimal block, so that block alone accounts for the different answer.
  escribe(dir_ + "capa.cte", lee(kVivienda) + "\"C1\" = CAPACIDAD-ADICIONAL\n    ..\n");
  EXPECT_EQ(p->CompruebaFicheroCapacidades(dir_ + "base.cte"), 1);
  EXPECT_EQ(p->CompruebaFicheroCapacidades(dir_ + "capa.cte"), 2);
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_EQ(p->CompruebaFicheroCapacidades(dir_ + "nada.cte"), 0);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "No se puede abrir el fichero: " + dir_ + "nada.cte.\n");
}

}  // namespace

// ---------------------------------------------------------------- database rows

namespace {

// Adds nothing to the base; it only groups the database tests under their own name.
class LeeProyectoBaseDatosTest : public LeeProyectoTest {};

// Reads a small project with a connection set and follows the ids upwards: the window points to
// its wall, the wall to its space and the space to its floor.
TEST_F(LeeProyectoBaseDatosTest, CadaObjetoDejaSuFilaBajoLaDeSuPadre) {
  using namespace pruebasparedes;
  arranca();
  // The database lives in memory and starts empty, so every table that the objects write to has to
  // be created before the read.
  BaseDatosSQLite bd(":memory:");
  bd.ejecuta(
      "CREATE TABLE Planta (id INTEGER PRIMARY KEY, PlantaSiguiente, PlantaAnterior, PlantaIgual, AceptarCosas, "
      "poligono, shape, z, multiplicador, alturaPlanta, alturaEspacios, x, y, azimuth, crear, nEspacios, co, nombre)");
  creaTabla(bd, "ParedInterior", columnasBase(true, {"tipoParamento", "vecino", "idPadre", "nombre"}));
  creaTabla(bd, "Espacio",
            {"NivelMet", "stpoligono", "Multiplicado", "tieneCalefaccion", "tieneRefrigeracion", "tieneACS",
             "vVentilacion", "altura", "tipoEspacio", "repetidor", "plantaPesada", "origen", "nPilares", "x", "y",
             "z", "azimuth", "pdec", "spacearea", "spacevolume", "x0", "y0", "z0", "crear", "potenciaIluminacion",
             "VEEIObj", "VEEIRef", "renovaciones", "condOper", "systemCond", "spaceCond", "nLineaContorno",
             "radiacion", "bClaseHigro", "iClaseHigro", "bRitmo", "fRitmo", "fTasa", "bHumedad", "iHumedad",
             "nTecho", "tipoCargaPunta", "temInv", "temVer", "idPadre", "nombre"});
  bd.ejecuta(
      "CREATE TABLE Ventana (id INTEGER PRIMARY KEY, Temporal, Modificada, tipoLama, retranqueo, longLD, longLA, "
      "longLB, longLH, longOD, longOA, longOB, longOW, longRD, X, Y, altura, anchura, persiana, transmisividad, "
      "transmisividadInvierno, transmisividadVerano, conductancia, conductanciaInvierno, conductanciaVerano, "
      "hueco, longRA, longRB, longRH, angulo, anchoLama, distanciaLama, anguloLama, transmisividadLama, "
      "reflectividadLama, crear, codigoToldo, codigoRFin, codigoLFin, crearToldo, crearRFin, crearLFin, XOld, "
      "YOld, retranqueoOld, alturaOld, anchuraOld, persianaOld, transmisividadOld, transmisividadInviernoOld, "
      "transmisividadVeranoOld, conductanciaOld, conductanciaInviernoOld, conductanciaVeranoOld, huecoOld, "
      "longLDOld, longLAOld, longLBOld, longLHOld, longODOld, longOAOld, longOBOld, longOWOld, longRDOld, "
      "longRAOld, longRBOld, longRHOld, anguloOld, idPadre, tipoPadre, nombre)");
  // The window follows the second wall, so a row hung on the first would be noticed. The
  // apostrophe in its name would end a quoted SQL value early if it were put in as it stands.
  const std::string texto =
      "\"P01\" = FLOOR\n    ..\n"
      "    \"E01\" = SPACE\n    ..\n"
      "        \"M1\" = INTERIOR-WALL\n" + kCuerpoNuevo +
      "        \"M2\" = INTERIOR-WALL\n" + kCuerpoNuevo +
      "            \"Ventana d'M2\" = WINDOW\n    ..\n";
  const std::string ruta = dir_ + "filas.cte";
  escribe(ruta, texto);
  // Needed before the read, because rows are written while the objects are loaded. The true in the
  // call below is what asks for them.
  p->conexion = &bd;
  ASSERT_TRUE(p->LeeProyecto(ruta, true));
  EXPECT_EQ(hijos(hijo(hijo(Edificio::DameInstanciaExistente()->DameHijo(0), "E01"), "M2")),
            std::vector<std::string>{"Ventana d'M2"});

  auto pl = bd.prepara("SELECT id FROM Planta WHERE nombre = 'P01'");
  ASSERT_TRUE(pl.paso());
  auto es = bd.prepara("SELECT id, idPadre FROM Espacio WHERE nombre = 'E01'");
  ASSERT_TRUE(es.paso());
  // idPadre is read as text and the parent's id as a number, so the number is converted before
  // comparing.
  EXPECT_EQ(es.texto(1), std::to_string(pl.entero(0)));
  auto st = bd.prepara("SELECT id, idPadre FROM ParedInterior WHERE nombre = 'M2'");
  ASSERT_TRUE(st.paso());
  EXPECT_EQ(st.texto(1), std::to_string(es.entero(0)));
  // Kept now because the next query needs it to check the window's parent.
  const std::int64_t idMuro = st.entero(0);
  auto v = bd.prepara("SELECT idPadre, tipoPadre, nombre FROM Ventana");
  ASSERT_TRUE(v.paso());
  EXPECT_EQ(v.texto(0), std::to_string(idMuro));
  // The parent's kind is stored beside its id, and here it is an interior wall.
  EXPECT_EQ(v.texto(1), "MUROINTERIOR");
  EXPECT_EQ(v.texto(2), "Ventana d'M2");
  // A second row would mean that the window had been written twice.
  EXPECT_FALSE(v.paso());
}

TEST_F(LeeProyectoBaseDatosTest, SinBaseDeDatosNoSeEscribeNada) {
  arranca();
  BaseDatosSQLite bd(":memory:");
  // The connection is set on purpose: it is the false passed to LeeProyecto, and not a missing
  // connection, that must prevent the writing.
  p->conexion = &bd;
  // No table exists: any row written would throw.
  fs::copy_file(kVivienda, dir_ + "casa.cte");
  EXPECT_TRUE(p->LeeProyecto(dir_ + "casa.cte", false));
}

}  // namespace

// ---------------------------------------------------------------- the bundled example

namespace {

// Compares whole projects by turning the building into a list of indented names. Two lists are
// equal only if names, order and depth all agree.
class EjemploViviendaTest : public LeeProyectoTest {
 protected:
  // Every floor, space, wall and window by name, indented by depth.
  static void arbol(ObjetoBase* o, int nivel, std::vector<std::string>& lineas) {
    // Parent first, then its children, with one blank per level: floor P01 gives "P01", its first
    // space " P01_E01" and a wall of that space "  P01_E01_MS".
    for (int i = 0; i < o->NumeroHijos(); ++i) {
      lineas.push_back(std::string(static_cast<size_t>(nivel), ' ') + o->DameHijo(i)->nombre);
      arbol(o->DameHijo(i), nivel + 1, lineas);
    }
  }
  // Returns names and not object pointers, so a list stays valid after another project is read.
  // Each call needs a new copy name, since copy_file throws when the destination exists.
  std::vector<std::string> leeArbol(const std::string& origen, const std::string& copia) {
    fs::copy_file(origen, dir_ + copia);
    EXPECT_TRUE(p->LeeProyecto(dir_ + copia, false));
    std::vector<std::string> lineas;
    arbol(Edificio::DameInstanciaExistente(), 0, lineas);
    return lineas;
  }
};

const std::string kProyecto = std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte";

TEST_F(EjemploViviendaTest, ElProyectoEsLaMismaCasaQueLaEntradaDelMotor) {
  arranca();
  const std::vector<std::string> motor = leeArbol(kVivienda, "motor.inp");
  // This second read replaces the building of the first, and only the strings in motor remain of
  // it.
  const std::vector<std::string> proyecto = leeArbol(kProyecto, "vivienda.cte");
  EXPECT_EQ(proyecto, motor);
  // Recovers the depth from the indentation: in " P01_E01" the first character that is not a blank
  // is at index 1, so it counts at level 1.
  auto enNivel = [&](int n) {
    return std::count_if(proyecto.begin(), proyecto.end(), [&](const std::string& l) {
      return l.find_first_not_of(' ') == static_cast<size_t>(n);
    });
  };
  EXPECT_EQ(enNivel(0), 2);  // floors
  EXPECT_EQ(enNivel(1), 7);  // three rooms a floor and the store
  // Its library, defaults and conditions came with it.
  EXPECT_NE(p->gestorBD->DameMateriales()->BuscaPorNombre("Mortero de cemento"), nullptr);
  // Its description, the chosen locality being the building's.
  EXPECT_EQ(p->descripcion->nombreProyecto, "Vivienda pareada de dos plantas con almacen");
  EXPECT_EQ(p->descripcion->localidadElegida, "Madrid");
  EXPECT_EQ(p->descripcion->estadoComunidad, estadovalor::kLeido);
  // Reading a project must not by itself leave it marked as changed.
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  for (const auto& e : FicheroLog::DameInstancia()->DameErrores())
    EXPECT_EQ(e.find("no se ha podido cargar"), std::string::npos) << e;
}

TEST_F(EjemploViviendaTest, ElSelloDelProyectoEsElDeSusDatos) {
  inspectorCTE sello;
  // The file name has to be set before the code is read from it. The check then compares that code
  // with the data of the same file.
  sello.nombreFichero = kProyecto;
  ASSERT_TRUE(sello.LeeCodigoDescripcion());
  EXPECT_TRUE(sello.CompruebaCodigoDescripcion());
}

}  // namespace

namespace {

// The semi-detached example: its Trombe wall in front of "Monolitico 4 mm".
const std::string kPareada = std::string(SUITE_EXAMPLES_DIR) + "/pareada/pareada.cte";

// The example without its library's block of that glazing, and the wall naming it as given.
std::string pareadaSinVidrio(const std::string& vidrioDelMuro) {
  std::string t = lee(kPareada);
  const size_t bloque = t.find("\"Monolitico 4 mm\" = GLASS-TYPE");
  const size_t fin = t.find("    ..\r\n", bloque);
  if (bloque == std::string::npos || fin == std::string::npos) return {};
  // The 8 characters added are the closing line itself: four blanks, two dots and the CRLF. The
  // blocks on either side stay whole.
  t.erase(bloque, fin + 8 - bloque);
  // The attribute is spelled with its own spacing and an equals sign before the name, so it cannot
  // match the declaration of a glazing. Only the first wall found is changed.
  const std::string clave = "GLASS-TYPE    = \"Monolitico 4 mm\"";
  const size_t muro = t.find(clave);
  if (muro == std::string::npos) return {};
  t.replace(muro, clave.size(), "GLASS-TYPE    = \"" + vidrioDelMuro + "\"");
  return t;
}

TEST_F(EjemploViviendaTest, ElEjemploPareadaTraeSuVidrioYSeCalculaSinAvisos) {
  arranca();
  fs::copy_file(kPareada, dir_ + "pareada.cte");
  ASSERT_TRUE(p->LeeProyecto(dir_ + "pareada.cte", false));
  // The message is evaluated only when the expectation fails, and then the list has at least one
  // element, so front() is valid.
  EXPECT_TRUE(sumidero_->mensajes.empty()) << sumidero_->mensajes.front().texto;
  // Checked before writing: each Trombe wall has to have a glazing that can be found.
  EXPECT_TRUE(p->CompruebaVidriosTrombe());
  ASSERT_TRUE(p->EscribeBDL(dir_ + "NewBDL.inp", 0));
  ASSERT_TRUE(p->EscribeBDL2(dir_ + "NewBDL.inp2", 0));
  EXPECT_EQ(cuenta("NO EXISTE"), 0) << "a Trombe wall whose glazing is in the library writes without a warning";
}

// When the library lacks the glazing but the catalogue has it, the read succeeds, copies it into
// the library and reports it in a single message.
TEST_F(EjemploViviendaTest, UnVidrioDeMuroTrombeQueSoloTieneElCatalogoSeTraeYSeDiceUnaVez) {
  arranca();
  const std::string texto = pareadaSinVidrio("Monolitico 4 mm");
  ASSERT_FALSE(texto.empty());
  escribe(dir_ + "pareada.cte", texto);
  ASSERT_TRUE(p->LeeProyecto(dir_ + "pareada.cte", false));
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  const std::string& dicho = sumidero_->mensajes[0].texto;
  // The message has to name the glazing, the wall that uses it and the file it was taken from.
  for (const char* trozo : {"Monolitico 4 mm", "P01_E02_MT", "BDCatalogo.BDC"})
    EXPECT_NE(dicho.find(trozo), std::string::npos) << trozo << " in: " << dicho;
  ObjetoBase* vidrio = p->gestorBD->DameAcristalamientos()->BuscaPorNombre("Monolitico 4 mm");
  ASSERT_NE(vidrio, nullptr);
  float u = 0;
  vidrio->DamePropiedad("Conductancia", u);
  // Comparing a value, and not just the name, shows that the glazing came with its data and was
  // not created empty.
  EXPECT_FLOAT_EQ(u, 5.8f) << "the catalogue's values";
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios")) << "the library changed";
  // Clears the notice from the read, so that the count below covers only the writing.
  sumidero_->limpia();
  ASSERT_TRUE(p->EscribeBDL(dir_ + "NewBDL.inp", 0));
  EXPECT_EQ(cuenta("NO EXISTE"), 0);
  // The glazing now belongs to the project's library, so its block is written out with the rest.
  EXPECT_NE(lee(dir_ + "NewBDL.inp").find("\"Monolitico 4 mm\" = GLASS-TYPE"), std::string::npos);
}

TEST_F(EjemploViviendaTest, UnVidrioDeMuroTrombeQueNadieTieneRechazaElProyectoNombrandoElMuro) {
  arranca();
  const std::string texto = pareadaSinVidrio("Vidrio de nadie");
  ASSERT_FALSE(texto.empty());
  escribe(dir_ + "pareada.cte", texto);
  // The glazing is in neither the library nor the catalogue, so the read fails. The explanation is
  // then asked for separately, with the same path.
  EXPECT_FALSE(p->LeeProyecto(dir_ + "pareada.cte", false));
  const std::string rechazo = p->CompruebaDatosLeidos(dir_ + "pareada.cte");
  for (const char* trozo : {"P01_E02_MT", "GLASS-TYPE = \"Vidrio de nadie\"", "ni en el cat"})
    EXPECT_NE(rechazo.find(trozo), std::string::npos) << trozo << " in: " << rechazo;
}

// The project is read intact and the glazing is taken away afterwards, so the check made before
// calculating is tested apart from those made on reading.
TEST_F(EjemploViviendaTest, UnMuroTrombeSinVidrioNoSeCalcula) {
  arranca();
  fs::copy_file(kPareada, dir_ + "pareada.cte");
  ASSERT_TRUE(p->LeeProyecto(dir_ + "pareada.cte", false));
  ObjetoBase* muro = nullptr;
  // Walks the building with a stack, because the wall's depth and parent do not matter here. It
  // ends when the wall is found or nothing is left, and the null check below covers the second
  // case.
  std::vector<ObjetoBase*> pila{Edificio::DameInstanciaExistente()};
  while (!pila.empty() && !muro) {
    ObjetoBase* o = pila.back();
    pila.pop_back();
    if (o->nombre == "P01_E02_MT") muro = o;
    for (int i = 0; i < o->NumeroHijos(); ++i) pila.push_back(o->DameHijo(i));
  }
  ASSERT_NE(muro, nullptr);
  // The name "Ninguno" stands for having no glazing, and the check has to treat it so instead of
  // looking for a glazing called that.
  muro->PonPropiedad("Acristalamiento", std::string("Ninguno"));
  sumidero_->limpia();
  EXPECT_FALSE(p->CompruebaVidriosTrombe());
  EXPECT_EQ(cuenta("P01_E02_MT\" no tiene vidrio"), 1);
}

// Reads, writes, reads what was written and writes again. The two written files are compared with
// each other, not with the example, so what is required is that a second pass changes nothing.
TEST_F(EjemploViviendaTest, LeerYVolverAEscribirElProyectoDaElMismoFichero) {
  arranca();
  leeArbol(kProyecto, "vivienda.cte");
  ASSERT_TRUE(p->EscribeBDL(dir_ + "vuelta.cte", 0));
  // The example as the desktop program saves it is compared there (with its 3D view's
  // work plane and its bridges window); here the file written comes back the same.
  p->LimpiaModelo();
  leeArbol(dir_ + "vuelta.cte", "vuelta2.cte");
  ASSERT_TRUE(p->EscribeBDL(dir_ + "otra.cte", 0));
  EXPECT_EQ(lee(dir_ + "otra.cte"), lee(dir_ + "vuelta.cte"));
}

}  // namespace


// Project save, new project and open: the dialogs and questions, the files written and
// copied, and what a cancelled, failed or partial operation leaves.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "EntornoPrograma.h"
#include "library/GestorBD.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/CalculoProyecto.h"
#include "app/ComprobacionGeometria.h"
#include "app/ProgramaPrincipal.h"
#include "core/Defectos.h"
#include "core/FicheroLog.h"
#include "platform/Instalacion.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;
using mensajes::Respuesta;

namespace {

using prueba::lee;

// Writes texto byte for byte, creating the folders above it first and replacing what the file
// held. The stream is a temporary, closed at the end of its statement, so the file is complete on
// disk when the caller goes on to open it.
void escribe(const std::string& ruta, const std::string& texto) {
  fs::create_directories(fs::path(ruta).parent_path());
  std::ofstream(ruta, std::ios::binary) << texto;
}

// The folder comes from the build. Tests that edit, save or damage a project write this content
// under dir_, so the original stays fit to be compared byte for byte.
const std::string kEjemplo = std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte";

// Drives the whole program object against a window double. A test queues in v.elegidos the files a
// dialog will return and in sumidero_->respuestas the answers to questions, runs one command, then
// checks the dialogs, messages, files and model. With nothing queued in v.elegidos a dialog counts
// as cancelled.
class ArchivoProyectoTest : public EntornoPrograma {
 protected:
  // Installs the edition and language under dir_ and then starts the program over them; the order
  // matters because the start-up reads the installed files. Tests that write in librerias/ pass
  // copiaLibreria as true. A failed ASSERT here returns from this helper alone, not from the test
  // that called it.
  void arranca(int edicion = 0, int idioma = 0, bool copiaLibreria = false) {
    instala(edicion, idioma, copiaLibreria);
    p = std::make_unique<ProgramaPrincipal>(v);
    ASSERT_TRUE(p->FormCreate());
    // Start-up messages are dropped, so the tests can count messages from zero.
    sumidero_->limpia();
  }
  // The example project opened from a folder of its own.
  void abreEjemplo(const std::string& ruta) {
    // The program gets a copy: a later save overwrites this file and never the example it is
    // compared with.
    escribe(ruta, lee(kEjemplo));
    ASSERT_TRUE(p->AbrirProyecto(ruta));
    sumidero_->limpia();
  }
  // The order is fixed: the model is emptied while the program still exists, then the program
  // goes, then the base class undoes its own set-up. A test that never called arranca has a null
  // p, hence the check.
  void TearDown() override {
    // The project's shades and lines live in lists of their own.
    if (p) p->LimpiaModelo();
    p.reset();
    EntornoPrograma::TearDown();
  }
  // The one instance the program itself uses. Setting "Cambios" on it stands in for an edit by the
  // user, and reading it back shows what a save or an open did with the flag.
  Cambios* cambios() { return Cambios::DameInstancia(); }
  // Declared before p, which is built over it: members are destroyed in reverse order, so the
  // window outlives the program even if TearDown has not released p.
  VentanaDoble v;
  std::unique_ptr<ProgramaPrincipal> p;
};

// Static functions only, so this needs neither the fixture nor an installation.
TEST(FiltrosProyecto, PorEdicionEIdioma) {
  // Each row gives an edition, a language and the exact save and open filters expected. The texts
  // are compared whole, spaces included: for edition 4 in language 1 the save filter has no space
  // before the bracket and the open filter has one. Edition 1 saves one kind of file but opens
  // two.
  struct Caso {
    unsigned char edicion, idioma;
    const char *guardar, *abrir;
  } casos[] = {
      {0, 0, "Ficheros Tarvo (*.cte)|*.CTE", "Ficheros Tarvo (*.cte)|*.CTE"},
      {4, 2, "Ficheros Plox_KW (*.cte)|*.CTE", "Ficheros Plox_KW (*.cte)|*.CTE"},
      {4, 1, "Ficheros Tarvo(*.cte)|*.CTE", "Ficheros Tarvo (*.cte)|*.CTE"},
      {1, 2, "Ficheros Hovnar (*.cdp)|*.CDP", "Ficheros Hovnar (*.cdp)|*.CDP|Ficheros Tarvo (*.cte)|*.CTE"},
  };
  for (const Caso& c : casos) {
    // The casts to int make a failure print numbers; an unsigned char would be streamed as a
    // character, and 0 to 4 are not printable.
    EXPECT_EQ(ProgramaPrincipal::FiltroGuardar(c.edicion, c.idioma), c.guardar) << int(c.edicion) << int(c.idioma);
    EXPECT_EQ(ProgramaPrincipal::FiltroAbrir(c.edicion, c.idioma), c.abrir) << int(c.edicion) << int(c.idioma);
  }
  // The backup sits beside the project, with the extension replaced rather than added.
  EXPECT_EQ(ProgramaPrincipal::RutaCopiaSeguridad("obra/casa.cte"), "obra/casa.BAK");
}

// ---------------------------------------------------------------- save

TEST_F(ArchivoProyectoTest, GuardarCanceladoNoEscribeYLosCambiosSiguen) {
  arranca();
  const std::string ruta = dir_ + "obra/vivienda.cte";
  abreEjemplo(ruta);
  // Set after the open, so that the flag the checks below read is this one and not something the
  // load left.
  cambios()->PonIndicador("Cambios", true);
  // v.elegidos is empty, so the dialog is cancelled and the save reports false.
  EXPECT_FALSE(p->GuardarComoClick());
  ASSERT_EQ(v.dialogos.size(), 1u);
  EXPECT_EQ(v.dialogos[0].titulo, "Guardar");
  EXPECT_EQ(v.dialogos[0].filtro, "Ficheros Tarvo (*.cte)|*.CTE");
  // The open project's folder, not the engine's inputs.
  EXPECT_EQ(v.dialogos[0].directorio, dir_ + "obra/");
  // The dialog proposes the whole path of the open project, not just its name.
  EXPECT_EQ(v.dialogos[0].nombre, ruta);
  EXPECT_EQ(lee(ruta), lee(kEjemplo));
  // Both views of the pending changes must survive, or the next open or new project would discard
  // the edits without asking.
  EXPECT_TRUE(cambios()->DameIndicador("Cambios"));
  EXPECT_TRUE(cambios()->DameSinGuardar());
}

// Results are carried over by swapping the project's name at the front of the file name:
// viviendaO.res becomes casaO.res and vivienda.log becomes casa.log. Each file holds its old name
// as text, so the checks can tell which source every copy came from.
TEST_F(ArchivoProyectoTest, GuardarConOtroNombreLlevaLosResultadosAlNuevo) {
  arranca();
  abreEjemplo(dir_ + "obra/vivienda.cte");
  // The last calculation's kept results, in the project's own folders.
  Directorios* d = Directorios::DameInstancia();
  const std::string nueva = dir_ + "obra.v2/casa.cte";
  // An empty file name yields the folder itself, ending in a separator, which is why names are
  // appended directly below. The old and new paths give separate folders.
  const std::string res = d->DameRutaResultadosDe(dir_ + "obra/vivienda.cte", ""),
                    tmp = d->DameRutaTemporalDe(dir_ + "obra/vivienda.cte", ""),
                    resNueva = d->DameRutaResultadosDe(nueva, ""), tmpNueva = d->DameRutaTemporalDe(nueva, "");
  for (const std::string f : {"viviendaO.res", "viviendaO.cl", "viviendaR.res", "viviendaR.cl"})
    escribe(res + f, "resultado " + f);
  escribe(tmp + "vivienda.log", "registro");
  cambios()->PonIndicador("Cambios", true);

  // A folder whose name holds a dot.
  fs::create_directories(dir_ + "obra.v2");
  // With "obra.v2/casa.cte" the name has to come out as "casa": only a dot in the last part of the
  // path starts an extension.
  v.elegidos = {nueva};
  ASSERT_TRUE(p->GuardarComoClick());
  EXPECT_EQ(p->rutaProyecto, nueva);
  EXPECT_EQ(p->nombreProyecto, "casa");
  EXPECT_EQ(p->nombreObjeto, "casaO");
  EXPECT_NE(v.titulo.find(" - casa"), std::string::npos);
  // A finished save clears both marks of pending changes and releases the button.
  EXPECT_FALSE(cambios()->DameIndicador("Cambios"));
  EXPECT_FALSE(cambios()->DameSinGuardar());
  EXPECT_FALSE(v.DamePulsado("btnGuardar"));
  for (const std::string f : {"O.res", "O.cl", "R.res", "R.cl"}) {
    // The copy has the new name but the old text: "casaO.res" holds "resultado viviendaO.res".
    EXPECT_EQ(lee(resNueva + "casa" + f), "resultado vivienda" + f) << f;
    EXPECT_TRUE(fs::exists(res + "vivienda" + f)) << "the old results stay";
  }
  EXPECT_EQ(lee(tmpNueva + "casa.log"), "registro");
  // Counts the entries of the project's folder. One entry means that the results went to the
  // program's own folders and that no temporary file stayed beside the project.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ + "obra.v2"), fs::directory_iterator()), 1)
      << "the project file alone, no temporary left";

  // Saved again under the same name: each result is its own target and stays whole.
  v.elegidos = {nueva};
  // Source and target are now the same files. A copy that emptied its target before reading the
  // source would leave them blank, so the texts are compared again.
  ASSERT_TRUE(p->GuardarComoClick());
  for (const std::string f : {"O.res", "O.cl", "R.res", "R.cl"})
    EXPECT_EQ(lee(resNueva + "casa" + f), "resultado vivienda" + f);
}

// The failure is real, not simulated: the process is forbidden to write files beyond a size
// smaller than the project. What must hold afterwards is that the old file is intact, the user is
// told and the changes still count as unsaved.
TEST_F(ArchivoProyectoTest, UnGuardadoQueFallaDejaElProyectoAnteriorEntero) {
  arranca();
  const std::string ruta = dir_ + "obra/vivienda.cte";
  abreEjemplo(ruta);
  cambios()->PonIndicador("Cambios", true);
  // The disk fills up half way through the project.
  struct rlimit anterior;
  getrlimit(RLIMIT_FSIZE, &anterior);
  // Going over the limit raises SIGXFSZ, whose default action ends the process. Ignored, the write
  // fails with an error instead, which is the case wanted here.
  auto manejador = std::signal(SIGXFSZ, SIG_IGN);
  // Starts as a copy so that the hard limit stays as it was. Only the soft limit is lowered, to
  // 4096 bytes, and a process may raise that again up to the hard one without privileges.
  struct rlimit limite = anterior;
  limite.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &limite);
  v.elegidos = {ruta};
  // The result is kept and checked later: an ASSERT at this point could leave the test with the
  // limit still in force.
  const bool guardado = p->GuardarComoClick();
  // The limit holds for the whole process, so it is lifted before anything else is checked or
  // written.
  setrlimit(RLIMIT_FSIZE, &anterior);
  std::signal(SIGXFSZ, manejador);

  EXPECT_FALSE(guardado);
  EXPECT_FALSE(sumidero_->mensajes.empty()) << "the failure is reported";
  EXPECT_EQ(lee(ruta), lee(kEjemplo));
  // The two entries are vivienda.cte and the vivienda.BAK made when the project was opened.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ + "obra"), fs::directory_iterator()), 2)
      << "the project and its backup, no half-written temporary";
  EXPECT_TRUE(cambios()->DameIndicador("Cambios"));
  EXPECT_TRUE(cambios()->DameSinGuardar());
}

// The dialog returns a .cte path, and the program replaces the extension: casa.cte is saved as
// casa.CDP. The path the program keeps must be the one really written, and no .cte may appear
// beside it.
TEST_F(ArchivoProyectoTest, LaEdicionDeDemandaGuardaConExtensionCDP) {
  arranca(1);
  fs::create_directories(dir_ + "obra.v2");
  v.elegidos = {dir_ + "obra.v2/casa.cte"};
  ASSERT_TRUE(p->GuardarComoClick());
  // at(0) throws when no dialog was shown, which fails the test cleanly where [0] would read past
  // the end.
  EXPECT_EQ(v.dialogos.at(0).filtro, "Ficheros Hovnar (*.cdp)|*.CDP");
  EXPECT_EQ(p->rutaProyecto, dir_ + "obra.v2/casa.CDP");
  EXPECT_TRUE(fs::exists(dir_ + "obra.v2/casa.CDP"));
  EXPECT_FALSE(fs::exists(dir_ + "obra.v2/casa.cte"));
}

// Edition 8 asks before it replaces the file that is open. Cancel writes nothing and returns
// false; No saves under a derived name, casa.cte becoming casa_CA.cte, and leaves the original
// alone.
TEST_F(ArchivoProyectoTest, LaEdicionDeCapacidadesOfreceOtroNombreAlSustituirElAbierto) {
  arranca(8);
  const std::string abierto = dir_ + "obra.v2/casa.cte";
  // A short marker instead of a project: the file is never read as one, and any write to it shows
  // at once.
  escribe(abierto, "base");
  // The two paths are set by hand to put the program in the state of having this file open,
  // without a load.
  p->rutaFicheroAbierto = abierto;
  p->rutaProyecto = abierto;

  sumidero_->respuestas = {Respuesta::Cancelar};
  v.elegidos = {abierto};
  EXPECT_FALSE(p->GuardarComoClick());
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "ATENCIÓN");
  EXPECT_EQ(sumidero_->mensajes[0].botones, mensajes::Botones::SiNoCancelar);
  EXPECT_NE(sumidero_->mensajes[0].texto.find("\"No\", se le ofrecerá una nomenclatura alternativa."),
            std::string::npos);
  EXPECT_EQ(lee(abierto), "base");

  // The same file is chosen again and only the answer differs, so the new name comes from the
  // answer and not from the dialog.
  sumidero_->respuestas = {Respuesta::No};
  v.elegidos = {abierto};
  ASSERT_TRUE(p->GuardarComoClick());
  EXPECT_EQ(p->rutaProyecto, dir_ + "obra.v2/casa_CA.cte");
  EXPECT_TRUE(fs::exists(dir_ + "obra.v2/casa_CA.cte"));
  EXPECT_EQ(lee(abierto), "base");
}

// Edition 4 writes an .xml beside the project and carries over result files with other endings:
// Obj.res from the results folder and ORCC.bin from the temporary one.
TEST_F(ArchivoProyectoTest, LaCertificacionGuardaSusSistemasYSusInformes) {
  arranca(4);
  // The calls below take a file name alone and resolve it for the current project, so that project
  // has to be set first.
  p->rutaProyecto = dir_ + "obra/vivienda.cte";
  p->PonTitulo(p->rutaProyecto);
  Directorios* d = Directorios::DameInstancia();
  escribe(d->DameRutaResultadosProyecto("viviendaObj.res"), "simulador");
  escribe(d->DameRutaTemporalProyecto("viviendaORCC.bin"), "zonas");
  fs::create_directories(dir_ + "obra");
  const std::string nueva = dir_ + "obra/casa.cte";
  // A leftover in the target folder with no counterpart in the old project. If it stayed, the
  // results of some other building would pass for those of this one, so the save must remove it.
  escribe(d->DameRutaResultadosDe(nueva, "casaRef.res"), "de otro proyecto guardado antes en ese fichero");
  v.elegidos = {nueva};
  ASSERT_TRUE(p->GuardarComoClick());
  EXPECT_TRUE(fs::exists(dir_ + "obra/casa.xml"));
  EXPECT_EQ(lee(d->DameRutaResultadosDe(nueva, "casaObj.res")), "simulador");
  EXPECT_EQ(lee(d->DameRutaTemporalDe(nueva, "casaORCC.bin")), "zonas");
  EXPECT_FALSE(fs::exists(d->DameRutaResultadosDe(nueva, "casaRef.res"))) << "nothing to copy, nothing left";
}

// ---------------------------------------------------------------- new project

TEST_F(ArchivoProyectoTest, NuevoProyectoDesdeLosValoresPorDefecto) {
  arranca(0, 0, true);
  // One default and no catalogue names, so nothing has to be looked up and no message is expected.
  // It is written after the start, which means the new project must read the file itself.
  escribe(dir_ + "librerias/VDef.dat", "\"Por Defecto\" = DEFECTOS\r\n   GAlturaEspacios =            2.7\r\n   ..\r\n");
  abreEjemplo(dir_ + "obra/vivienda.cte");
  p->NuevoProyecto();
  EXPECT_TRUE(sumidero_->mensajes.empty());
  // "Defecto" marks a project that has never been saved. It is a name and not a path, and the save
  // commands take it as a sign to ask for a file.
  EXPECT_EQ(p->rutaProyecto, "Defecto");
  EXPECT_EQ(p->nombreProyecto, "Defecto");
  EXPECT_NE(v.titulo.find(" - Defecto"), std::string::npos);
  // The example has two floors, so zero children shows that the earlier building is gone.
  EXPECT_EQ(Edificio::DameInstanciaExistente()->NumeroHijos(), 0);
  EXPECT_FLOAT_EQ(Defectos::DameInstancia()->GAlturaEspacios, 2.7f);
  // No reader of the example just closed may stay attached to the empty project.
  EXPECT_EQ(p->lectorActual, nullptr);
  EXPECT_TRUE(v.DamePulsado("btnComparar"));
}

// The delivered defaults name catalogue elements: a new project holds them, ready to draw,
// and a name the catalogue lacks is said, naming the default.
TEST_F(ArchivoProyectoTest, NuevoProyectoTraeDelCatalogoLoQueNombranLosValoresPorDefecto) {
  arranca(0, 0, true);
  p->NuevoProyecto();
  EXPECT_TRUE(sumidero_->mensajes.empty()) << sumidero_->mensajes.at(0).texto;
  // The catalogue holds its names in a single-byte encoding, so accented letters are written as
  // escapes: \xF3 is an o with acute accent. A hex escape swallows every hex digit after it; these
  // work because the next letters, such as t, n and m, are not hex digits.
  for (const char* c : {"F02 Fachada SATE y ladrillo", "S01 Forjado entre plantas",
                        "C01 Cubierta plana invertida", "T03 Muro de s\xF3tano de hormig\xF3n",
                        "P03 Medianera con aislante", "P01 Tabique ladrillo hueco",
                        "S02 Forjado sobre exterior", "T02 Solera aislada"})
    EXPECT_NE(p->gestorBD->DameCerramientos()->BuscaPorNombre(c), nullptr) << c;
  // Whole, with their layers, as a project file writes them.
  ListaCadenas capas;
  // Finding the name is not enough: the construction must bring its materials, four here, because
  // the project writes them out in full.
  p->gestorBD->DameCerramientos()->BuscaPorNombre("F02 Fachada SATE y ladrillo")->DameLista("Materiales", capas);
  EXPECT_EQ(capas.size(), 4u);
  std::ostringstream escrito;
  p->gestorBD->EscribeBDL(escrito);
  EXPECT_NE(escrito.str().find("\"F02 Fachada SATE y ladrillo\" = LAYERS"), std::string::npos) << escrito.str();
  EXPECT_NE(p->gestorBD->DameHuecos()->BuscaPorNombre("Bajo emisivo arg\xF3n con marco PVC"), nullptr);
  EXPECT_NE(p->gestorBD->DameAcristalamientos()->BuscaPorNombre("Doble bajo emisivo 4-16-4 Ar"), nullptr);
  EXPECT_NE(p->gestorBD->DameMarcos()->BuscaPorNombre("PVC tres c\xE1maras"), nullptr);
  // Elements brought in by the program are not edits by the user, so a new project has nothing to
  // save.
  EXPECT_FALSE(cambios()->DameIndicador("Cambios"));

  // The second defaults file names something the catalogue lacks. The new project still goes
  // ahead, with one message that quotes the keyword and the name as the defaults give them.
  escribe(dir_ + "librerias/VDef.dat",
          "\"Por Defecto\" = DEFECTOS\r\n   PEConstruccionV = \"No existe\"\r\n   CUConstruccion  = \"Ninguno\"\r\n   ..\r\n");
  p->NuevoProyecto();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_NE(sumidero_->mensajes[0].texto.find("PEConstruccionV = \"No existe\""), std::string::npos)
      << sumidero_->mensajes[0].texto;
  // The constructions that the previous new project brought in must be gone as well: they are not
  // carried from one project to the next.
  EXPECT_EQ(p->gestorBD->DameCerramientos()->NumeroHijos(), 0);
}

TEST_F(ArchivoProyectoTest, NuevoProyectoSinValoresPorDefecto) {
  arranca(0, 0, true);
  // Removed after the start, so only the new project meets the missing file.
  fs::remove(dir_ + "librerias/VDef.dat");
  abreEjemplo(dir_ + "obra/vivienda.cte");
  p->NuevoProyecto();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "No se puede abrir el fichero: VDef.dat.\n");
  EXPECT_EQ(Edificio::DameInstanciaExistente()->NumeroHijos(), 0) << "the model is emptied";
}

// Two passes over one changed project. Yes leads to a save, whose dialog is cancelled, and that
// must stop the new project; No skips the save and empties the model.
TEST_F(ArchivoProyectoTest, NuevoProyectoConCambiosPreguntaYUnGuardadoCanceladoLoDetiene) {
  arranca();
  abreEjemplo(dir_ + "obra/vivienda.cte");
  cambios()->PonIndicador("Cambios", true);
  sumidero_->respuestas = {Respuesta::Si};
  p->rutaProyecto = "Defecto";  // never saved: the save asks for a file
  p->NuevoProyecto();  // the save dialog is cancelled
  EXPECT_EQ(sumidero_->mensajes.at(0).texto, "¿Desea guardar los cambios?");
  EXPECT_EQ(sumidero_->mensajes.at(0).botones, mensajes::Botones::SiNo);
  EXPECT_EQ(v.dialogos.size(), 1u);
  EXPECT_EQ(Edificio::DameInstanciaExistente()->NumeroHijos(), 2) << "the project stays";

  sumidero_->respuestas = {Respuesta::No};
  p->NuevoProyecto();
  // Still one dialog in total, the one from the first pass: answering No asks for no file.
  EXPECT_EQ(v.dialogos.size(), 1u);
  EXPECT_EQ(Edificio::DameInstanciaExistente()->NumeroHijos(), 0);
}

// ---------------------------------------------------------------- open

TEST_F(ArchivoProyectoTest, AbrirGuardaLaRutaTalCualYGuardarEscribeEnElla) {
  arranca();
  // Capitals in both folder and file, to show that the path is kept as given. A lower-cased copy
  // would be a different file where names are case-sensitive, and the check on "Dir/casa.cte"
  // looks for it.
  const std::string ruta = dir_ + "Dir/Casa.cte";
  abreEjemplo(ruta);
  EXPECT_EQ(p->rutaProyecto, ruta);
  EXPECT_TRUE(v.dialogos.empty());
  // "Guardar" writes the project back to its file without asking.
  ASSERT_TRUE(p->btnGuardarClick());
  EXPECT_TRUE(v.dialogos.empty());
  EXPECT_FALSE(fs::exists(dir_ + "Dir/casa.cte"));
  // Without the desktop's 3D view and bridges window their blocks (the example's work
  // plane and bridges) are not written: the file read and written again is the same.
  const std::string primera = lee(ruta);
  p->LimpiaModelo();
  ASSERT_TRUE(p->AbrirProyecto(ruta));
  v.elegidos = {p->rutaProyecto};
  ASSERT_TRUE(p->btnGuardarClick());
  EXPECT_EQ(lee(ruta), primera) << "read and written again, the same file";
}

// Cancel leaves the open project, its path and its flag as they were. Yes saves first and opens
// the other project only then, so the edits are in the first file by the time the model is
// replaced.
TEST_F(ArchivoProyectoTest, AbrirConCambiosPreguntaAntes) {
  arranca();
  const std::string ruta = dir_ + "obra/vivienda.cte";
  abreEjemplo(ruta);
  escribe(dir_ + "otra/casa.cte", lee(kEjemplo));
  cambios()->PonIndicador("Cambios", true);

  sumidero_->respuestas = {Respuesta::Cancelar};
  EXPECT_FALSE(p->AbrirProyecto(dir_ + "otra/casa.cte"));
  EXPECT_EQ(sumidero_->mensajes.at(0).texto, "¿Desea guardar los cambios del proyecto actual?");
  EXPECT_EQ(sumidero_->mensajes.at(0).botones, mensajes::Botones::SiNoCancelar);
  EXPECT_EQ(p->rutaProyecto, ruta);
  EXPECT_TRUE(cambios()->DameIndicador("Cambios"));

  // Yes writes the titled project where it was read from, without a dialog.
  sumidero_->respuestas = {Respuesta::Si};
  EXPECT_TRUE(p->AbrirProyecto(dir_ + "otra/casa.cte"));
  EXPECT_TRUE(v.dialogos.empty());
  // Looked for in the first project's file, to show that it was written before the other one was
  // opened.
  EXPECT_NE(lee(ruta).find("CAMBIO = SI"), std::string::npos);
  EXPECT_EQ(p->rutaProyecto, dir_ + "otra/casa.cte");
}

TEST_F(ArchivoProyectoTest, AbrirUnProyectoSinTituloConCambiosPasaPorElDialogo) {
  arranca();
  cambios()->PonIndicador("Cambios", true);
  sumidero_->respuestas = {Respuesta::Si};
  escribe(dir_ + "obra/vivienda.cte", lee(kEjemplo));
  // The save dialog is cancelled: no file named after the untitled project, no open.
  EXPECT_FALSE(p->AbrirProyecto(dir_ + "obra/vivienda.cte"));
  ASSERT_EQ(v.dialogos.size(), 1u);
  EXPECT_EQ(v.dialogos[0].titulo, "Guardar");
  // "Defecto" must not be taken for a relative path either, so both the test's folder and the
  // working folder are checked.
  EXPECT_FALSE(fs::exists(dir_ + "Defecto"));
  EXPECT_FALSE(fs::exists("Defecto"));
  EXPECT_EQ(p->rutaProyecto, "Defecto");
}

TEST_F(ArchivoProyectoTest, AbrirSinNombreMuestraElDialogo) {
  arranca(0, 2);
  // The empty name and "0" both mean that no file was given, and each leads to the dialog.
  for (const std::string n : {"", "0"}) {
    v.dialogos.clear();
    EXPECT_FALSE(p->AbrirProyecto(n));
    ASSERT_EQ(v.dialogos.size(), 1u);
    EXPECT_EQ(v.dialogos[0].titulo, "Abrir");
    EXPECT_EQ(v.dialogos[0].filtro, "Ficheros Plox_KW (*.cte)|*.CTE");
    // The user's projects, not the engine's inputs: with nothing open, the documents folder.
    EXPECT_EQ(v.dialogos[0].directorio, buscainstalacion::CarpetaDocumentosUsuario());
  }
  escribe(dir_ + "obra/vivienda.cte", lee(kEjemplo));
  v.elegidos = {dir_ + "obra/vivienda.cte"};
  EXPECT_TRUE(p->AbrirProyecto("0"));
  EXPECT_EQ(p->rutaFicheroAbierto, dir_ + "obra/vivienda.cte");
  // One load switches the loading state on and then off. The list starts with the program, so this
  // also shows that the two cancelled dialogs never switched it.
  EXPECT_EQ(v.cargando, (std::vector<bool>{true, false}));
  // The next "Abrir" and "Guardar como" start in the folder of the project chosen.
  v.dialogos.clear();
  v.elegidos.clear();
  EXPECT_FALSE(p->AbrirProyecto("0"));
  EXPECT_FALSE(p->GuardarComoClick());
  ASSERT_EQ(v.dialogos.size(), 2u);
  EXPECT_EQ(v.dialogos[0].directorio, dir_ + "obra/");
  EXPECT_EQ(v.dialogos[1].directorio, dir_ + "obra/");
  // The next run of the program, with nothing open, starts its "Abrir" and the "Guardar"
  // of a new project there too.
  p->LimpiaModelo();
  // The new program is built before the assignment releases the old one. Whatever it knows of the
  // last folder comes from outside the old object, which is what this part checks.
  p = std::make_unique<ProgramaPrincipal>(v);
  ASSERT_TRUE(p->FormCreate());
  v.dialogos.clear();
  EXPECT_FALSE(p->AbrirProyecto("0"));
  EXPECT_FALSE(p->GuardarComoClick());
  ASSERT_EQ(v.dialogos.size(), 2u);
  EXPECT_EQ(v.dialogos[0].directorio, dir_ + "obra/");
  EXPECT_EQ(v.dialogos[1].directorio, dir_ + "obra/");
}

// The buttons are switched off beforehand, so finding them on afterwards is the work of the load.
// The engine's input goes to the project's folder under datos, and the backup equals the file as
// it was read.
TEST_F(ArchivoProyectoTest, AbrirDesdeLaBarraHabilitaLasOrdenesYEscribeLaEntradaDelMotor) {
  arranca();
  for (const char* b : {"btnCalcular", "btnGuardar", "btn3D", "btnSistema"}) v.PonHabilitado(b, false);
  v.PonPulsado("btnAbrir", true);
  const std::string ruta = dir_ + "obra/vivienda.cte";
  escribe(ruta, lee(kEjemplo));
  p->CargaProyecto(ruta);
  for (const char* b : {"btnCalcular", "btnGuardar", "btn3D", "btnSistema"}) EXPECT_TRUE(v.DameHabilitado(b)) << b;
  EXPECT_FALSE(v.DamePulsado("btnAbrir"));
  EXPECT_NE(lee(prueba::propio(dir_ + "datos", "vivienda", "NewBDL.inp")).find("\"P01_E04\" = SPACE"), std::string::npos);
  EXPECT_EQ(lee(dir_ + "obra/vivienda.BAK"), lee(kEjemplo));
  EXPECT_TRUE(v.listas.empty());
}

TEST_F(ArchivoProyectoTest, UnaAperturaFallidaNoPuedeSobrescribirElFichero) {
  arranca();
  v.PonHabilitado("btnGuardar", false);
  // The second floor's block has no end.
  std::string texto = lee(kEjemplo);
  const size_t p02 = texto.find("\"P02\" = FLOOR");
  ASSERT_NE(p02, std::string::npos);
  // The searched text is 13 characters long, so 7 more are kept and the rest of the file is cut.
  // The floor is opened but its closing line never comes.
  texto.erase(p02 + 20);
  const std::string ruta = dir_ + "obra/roto.cte";
  escribe(ruta, texto);
  p->CargaProyecto(ruta);

  // Refused before any reader runs: nothing read, nothing written, not even the backup.
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_NE(sumidero_->mensajes[0].texto.find("objeto \"P02\" (FLOOR): el objeto no se cierra"), std::string::npos)
      << sumidero_->mensajes[0].texto;
  EXPECT_TRUE(v.listas.empty());
  EXPECT_FALSE(v.DameHabilitado("btnGuardar")) << "the commands stay as they were";
  EXPECT_EQ(p->rutaProyecto, "Defecto");
  EXPECT_EQ(Edificio::DameInstanciaExistente()->NumeroHijos(), 0);
  EXPECT_FALSE(fs::exists(dir_ + "obra/roto.BAK"));

  // A save proposes the untitled name, never the file that failed.
  EXPECT_FALSE(p->btnGuardarClick());
  // btnGuardarClick has to ask, since the project is still untitled; the dialog is cancelled and
  // the damaged file keeps its bytes.
  EXPECT_EQ(v.dialogos.at(0).nombre, "Defecto");
  EXPECT_EQ(lee(ruta), texto);
}

// A project that names what no library holds, or carries an impossible value, is refused
// at the open with every fault by file and line; nothing is written for the engine and
// the model is emptied. A value the file leaves out takes its default, and the check log
// says so.
TEST_F(ArchivoProyectoTest, LosDatosQueFaltanOSonImposiblesSeRechazanAlAbrir) {
  arranca();
  v.PonHabilitado("btnGuardar", false);
  std::string texto = lee(kEjemplo);
  // Edits the first match in texto and fails if the text is absent, so a change in the example
  // cannot turn a case into a test of the untouched house. It returns nothing, as ASSERT requires,
  // and a failure leaves the lambda alone.
  auto cambia = [&texto](const std::string& de, const std::string& a) {
    const size_t i = texto.find(de);
    ASSERT_NE(i, std::string::npos) << de;
    texto.replace(i, de.size(), a);
  };
  // Only the reference is misspelt. The file is well formed, so the fault shows up once the
  // project has been read and its names are looked up: hence "no se puede calcular" and an emptied
  // model.
  cambia("\"Mortero de cemento\",\"Poliestireno expandido EPS\"", "\"Mortero de cementX\",\"Poliestireno expandido EPS\"");
  const std::string ruta = dir_ + "obra/mal.cte";
  escribe(ruta, texto);
  p->CargaProyecto(ruta);

  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  const std::string& m = sumidero_->mensajes[0].texto;
  // rfind with position 0 can match only at the start, so this means "begins with". The same form
  // is used for the other messages.
  EXPECT_EQ(m.rfind("El proyecto " + ruta + " no se puede calcular", 0), 0u) << m;
  // The line number is that of the example file: adding or removing lines above this object there
  // changes the numbers expected in this test.
  EXPECT_NE(m.find(ruta + ", línea 248, objeto \"F02 Fachada SATE y ladrillo\": MATERIAL = "
                   "\"Mortero de cementX\": no hay ningún material (MATERIAL) con ese nombre ni en el "
                   "proyecto ni en el catálogo de la instalación.\n"),
            std::string::npos) << m;
  EXPECT_FALSE(prueba::hayEn(dir_ + "datos", "NewBDL.inp"));
  EXPECT_EQ(Edificio::DameInstanciaExistente()->NumeroHijos(), 0);
  EXPECT_EQ(p->rutaProyecto, "Defecto");
  EXPECT_FALSE(v.DameHabilitado("btnGuardar"));
  EXPECT_EQ(lee(ruta), texto);

  // Values outside their declaration are refused before any reader runs: no backup, no
  // model, every fault by line, object, keyword and value.
  texto = lee(kEjemplo);
  // The second thickness goes from 0.08 to -0.04. The message counts values from one and therefore
  // calls it "valor 2".
  cambia("THICKNESS = ( 0.010000, 0.080000", "THICKNESS = ( 0.010000, -0.040000");
  cambia("FRAME-CONDUCT =              2", "FRAME-CONDUCT =             -2");
  const std::string imposible = dir_ + "obra/imposible.cte";
  escribe(imposible, texto);
  sumidero_->limpia();
  p->CargaProyecto(imposible);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  const std::string& n = sumidero_->mensajes[0].texto;
  EXPECT_EQ(n.rfind("El proyecto " + imposible + " no se puede abrir", 0), 0u) << n;
  EXPECT_NE(n.find(imposible + ", línea 249, objeto \"F02 Fachada SATE y ladrillo\" (LAYERS): THICKNESS = ( 0.010000, "
                   "-0.040000, 0.240000,          0.015): el valor 2 (-0.040000) fuera de su rango: se espera de más "
                   "de 0 a 10 m.\n"),
            std::string::npos) << n;
  EXPECT_NE(n.find(imposible + ", línea 439, objeto \"P01_E01_VS\" (WINDOW): FRAME-CONDUCT = -2: fuera de su rango: "
                   "se espera de más de 0 a 10 W/m2K.\n"),
            std::string::npos) << n;
  EXPECT_FALSE(fs::exists(ProgramaPrincipal::RutaCopiaSeguridad(imposible)));
  EXPECT_FALSE(prueba::hayEn(dir_ + "datos", "NewBDL.inp"));
  EXPECT_EQ(p->rutaProyecto, "Defecto");
  EXPECT_EQ(lee(imposible), texto);

  // A material of the project's own without its density: the default, and the log says so.
  texto = lee(kEjemplo);
  // The block goes in right after the section's heading and has every property but DENSITY. The
  // project then opens with no message, and only the log tells which value was taken.
  cambia("$           MATERIALES\r\n",
         "$           MATERIALES\r\n\"Mortero de cemento\" = MATERIAL\r\n    TYPE = PROPERTIES\r\n"
         "    THICKNESS = 0.01\r\n    CONDUCTIVITY = 1.3\r\n    SPECIFIC-HEAT = 1000\r\n    ..\r\n");
  const std::string otra = dir_ + "obra/sin-densidad.cte";
  escribe(otra, texto);
  sumidero_->limpia();
  p->CargaProyecto(otra);
  EXPECT_EQ(p->rutaProyecto, otra);
  EXPECT_EQ(sumidero_->mensajes.size(), 0u);
  // The log is a shared instance that may hold other entries, so the test looks for its own line
  // instead of counting them.
  const auto& errores = FicheroLog::DameInstancia()->DameErrores();
  EXPECT_NE(std::find_if(errores.begin(), errores.end(),
                         [&](const std::string& e) {
                           return e.find("Mortero de cemento: DENSITY no figura en " + otra +
                                         "; se toma el valor por defecto 1500.") != std::string::npos;
                         }),
            errores.end())
      << ::testing::PrintToString(errores);
  EXPECT_TRUE(fs::exists(prueba::propio(dir_ + "datos", "sin-densidad", "NewBDL.inp")));
}

// A space with nothing over it (no roof or ceiling of its own, no space above resting on
// it) is said when the calculation starts, naming it; the house as it stands says nothing.
TEST_F(ArchivoProyectoTest, UnEspacioAbiertoAlCieloSeAvisaAlCalcular) {
  arranca();
  const std::string casa = lee(kEjemplo);
  // The cut runs from the roof to the start of the next space, so P02_E01 loses its roof and
  // whatever follows it in its block. The ASSERT guards the order of the two positions, as substr
  // depends on both.
  const size_t desde = casa.find("            \"P02_E01_CU\" = ROOF"), hasta = casa.find("    \"P02_E02\" = SPACE");
  ASSERT_TRUE(desde != std::string::npos && hasta != std::string::npos && desde < hasta);
  const std::string sinCubierta = casa.substr(0, desde) + casa.substr(hasta);
  struct Caso {
    const char* que;
    std::string texto;
    std::vector<std::string> abiertos;
  };
  const Caso casos[] = {{"la casa tal cual", casa, {}}, {"sin la cubierta de P02_E01", sinCubierta, {"P02_E01"}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const std::string ruta = dir_ + "obra/cielo.cte";
    escribe(ruta, c.texto);
    sumidero_->limpia();
    p->CargaProyecto(ruta);
    ASSERT_EQ(p->rutaProyecto, ruta);
    ASSERT_NE(p->edificio, nullptr);
    // The check is asked directly too, so a failure tells whether the geometry or the warning is
    // wrong.
    EXPECT_EQ(comprobaciongeometria::EspaciosSinTecho(*p->edificio), c.abiertos);
    // Emptied between the load and the calculation, so the warnings counted below come from the
    // start of the calculation.
    sumidero_->limpia();
    {
      // The inner block ends the calculation object before the next round loads another project
      // into the same program.
      CalculoProyecto calculo(*p);
      ASSERT_TRUE(calculo.Empieza(CalculoProyecto::Arranque::DeNuevo));
    }
    const int avisos = cuenta("abierto al cielo");
    EXPECT_EQ(avisos, c.abiertos.empty() ? 0 : 1);
    if (!c.abiertos.empty()) EXPECT_EQ(cuenta("El espacio P02_E01 no tiene cubierta ni techo"), 1);
  }
}

// The calculation takes the library's operating conditions; where the project's own copy
// differs, the calculation says so once, naming the object, the keyword and both values.
TEST_F(ArchivoProyectoTest, LasCondicionesDelProyectoDistintasDeLasDeLaLibreriaSeDicenAlCalcular) {
  arranca();
  std::string texto = lee(kEjemplo);
  const std::string de = "EQUIPMENT-W/AREA      =            4.4";
  ASSERT_NE(texto.find(de), std::string::npos);
  // " 44" is as wide as "4.4", so the columns and all later positions stay in place. The project
  // now states ten times the library's value.
  texto.replace(texto.find(de), de.size(), "EQUIPMENT-W/AREA      =             44");
  const std::string ruta = dir_ + "obra/equipos.cte";
  escribe(ruta, texto);
  p->CargaProyecto(ruta);
  ASSERT_EQ(p->rutaProyecto, ruta);
  {
    CalculoProyecto calculo(*p);
    ASSERT_TRUE(calculo.Empieza(CalculoProyecto::Arranque::DeNuevo));
  }
  // The difference is shown as a list and not as a message: one line per value, with the project's
  // 44 and the 4.4 used.
  ASSERT_EQ(v.listas.size(), 1u);
  EXPECT_NE(v.listas[0].cabecera.find("Se calcula con las condiciones operacionales y los horarios de la librería"),
            std::string::npos) << v.listas[0].cabecera;
  EXPECT_EQ(v.listas[0].lineas, std::vector<std::string>{"\"Residencial\" (SPACE-CONDITIONS): EQUIPMENT-W/AREA = 44 en "
                                                         "el proyecto; se calcula con 4.4"});

  // The house as it stands calculates the library's copy with nothing to say.
  v.listas.clear();
  p->CargaProyecto(kEjemplo);
  {
    CalculoProyecto calculo(*p);
    ASSERT_TRUE(calculo.Empieza(CalculoProyecto::Arranque::DeNuevo));
  }
  EXPECT_TRUE(v.listas.empty());
}

// The installation's library files are in the project language too: a bad one refuses
// the open by its own file and line, before the project is read or backed up.
TEST_F(ArchivoProyectoTest, UnaLibreriaQueElDiccionarioNoDeclaraSeRechazaAlAbrir) {
  arranca(0, 0, true);
  const std::string cof = dir_ + "librerias/COF.LIB";
  std::string libreria = lee(cof);
  const std::string de = "EQUIPMENT-W/AREA      =            4.4";
  const size_t i = libreria.find(de);
  ASSERT_NE(i, std::string::npos);
  const int linea = 1 + static_cast<int>(std::count(libreria.begin(), libreria.begin() + static_cast<long>(i), '\n'));
  // A decimal comma in place of the point, with the same length. replace changes libreria and
  // returns it, so the edited text is what gets written.
  escribe(cof, libreria.replace(i, de.size(), "EQUIPMENT-W/AREA      =            4,4"));
  const std::string ruta = dir_ + "obra/vivienda.cte";
  escribe(ruta, lee(kEjemplo));
  sumidero_->limpia();
  p->CargaProyecto(ruta);
  EXPECT_NE(p->rutaProyecto, ruta);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  const std::string& m = sumidero_->mensajes[0].texto;
  EXPECT_NE(m.find("el fichero " + cof + " de la librería del programa"), std::string::npos) << m;
  EXPECT_NE(m.find(cof + ", línea " + std::to_string(linea) + ", objeto \"Residencial\" (SPACE-CONDITIONS): "
                   "EQUIPMENT-W/AREA = 4,4"),
            std::string::npos)
      << m;
  EXPECT_FALSE(fs::exists(dir_ + "obra/vivienda.BAK"));
}

// Geometry no building has is refused at the open, each class by its own rule, naming
// the file, the line, the object and what is wrong; the house as it stands opens.
TEST_F(ArchivoProyectoTest, LaGeometriaQueNingunEdificioTieneSeRechazaAlAbrir) {
  arranca();
  const std::string casa = lee(kEjemplo);
  // Returns an edited copy of the house, so each case carries one fault only. EXPECT is used
  // because ASSERT cannot appear in a lambda that returns a value; a missing text gives back the
  // house unchanged.
  auto cambia = [&](const std::string& de, const std::string& a) {
    std::string t = casa;
    const size_t i = t.find(de);
    EXPECT_NE(i, std::string::npos) << de;
    return i == std::string::npos ? t : t.replace(i, de.size(), a);
  };
  const size_t v0 = casa.find("                  \"P01_E01_VS\" = WINDOW");
  // The window's whole block: the 4 added covers the closing ".." and the line break of two
  // characters after it.
  const std::string ventana = casa.substr(v0, casa.find("..", v0) + 4 - v0);
  std::string doble = ventana;
  // Only the name in the copy changes, so the second window lies exactly over the first without
  // being a repeated object.
  doble.replace(doble.find("P01_E01_VS"), 10, "P01_E01_VT");
  const std::string almacen = "\"P01_E04_POL\" = POLYGON\r\n    V1   =( 12, 0 )\r\n    V2   =( 15, 0 )\r\n"
                              "    V3   =( 15, 8 )\r\n    V4   =( 12, 8 )\r\n";
  // Swaps the store's outline, a rectangle of 3 by 8 m, for other vertices while keeping the
  // object's name, so the space still refers to it.
  auto contorno = [&](const std::string& vertices) { return cambia(almacen, "\"P01_E04_POL\" = POLYGON\r\n" + vertices); };
  // The store room as a conditioned space without walls.
  std::string sinMuros = casa;
  const size_t muros = sinMuros.find("            \"P01_E04_MS\" = EXTERIOR-WALL");
  // Everything from the store's first wall to the next floor goes. The space is also made
  // conditioned, since the case is about a habitable space without walls.
  sinMuros.erase(muros, sinMuros.find("\"P02\" = FLOOR") - muros);
  sinMuros.replace(sinMuros.find("TYPE              = UNHABITED"), 29, "TYPE              = CONDITIONED");
  struct Caso {
    const char* clase;
    std::string texto, fallo;  // a piece of the message; empty: the project opens
  };
  // Some outlines, traced. The spike climbs from (15, 0) to (15, 11) and comes back to (15, 9)
  // along the same line. The crossing one has its sides V2-V3 and V4-V1 meet at (13.5, 4). The
  // tiny one, 0.12 by 0.08 m, is valid and must open, so size alone is no reason to refuse. The
  // outlying one is the store moved 100 m along X.
  const Caso casos[] = {
      {"la casa tal cual", casa, ""},
      {"dos ventanas en un sitio del muro", cambia(ventana, ventana + doble),
       "objeto \"P01_E01_VT\": X = 1, Y = 0.9: la ventana se solapa con la ventana \"P01_E01_VS\" del mismo muro"},
      {"un muro interior junto a su propio espacio", cambia("NEXT-TO       = \"P01_E02\"", "NEXT-TO       = \"P01_E01\""),
       "objeto \"P01_E01_MI\": NEXT-TO = \"P01_E01\": el muro interior linda con su propio espacio"},
      {"un muro junto a un espacio que no toca", cambia("NEXT-TO       = \"P01_E02\"", "NEXT-TO       = \"P01_E03\""),
       "objeto \"P01_E01_MI\": NEXT-TO = \"P01_E03\": el muro, en el lado 2 del espacio \"P01_E01\", no toca"},
      {"una planta que no descansa sobre la de abajo", cambia("      Z             =               3", "      Z             =               7"),
       "objeto \"P02\": Z = 7: la planta no descansa sobre ninguna otra (P01 acaba a 3 m)"},
      {"un polígono de un punto", contorno("    V1   =( 12, 0 )\r\n"),
       "objeto \"P01_E04_POL\" (POLYGON): un polígono da sus vértices V1, V2, V3… seguidos, al menos tres, y da 1"},
      {"un vértice repetido", contorno("    V1   =( 12, 0 )\r\n    V2   =( 15, 0 )\r\n    V3   =( 15, 0 )\r\n    V4   =( 12, 8 )\r\n"),
       "POLYGON = \"P01_E04_POL\": el polígono repite el vértice V2 en V3"},
      {"una punta", contorno("    V1   =( 12, 0 )\r\n    V2   =( 15, 0 )\r\n    V3   =( 15, 11 )\r\n    V4   =( 15, 9 )\r\n"
                             "    V5   =( 12, 8 )\r\n"),
       "POLYGON = \"P01_E04_POL\": el polígono tiene una punta en el vértice V3"},
      {"un contorno que se corta", contorno("    V1   =( 12, 0 )\r\n    V2   =( 15, 0 )\r\n    V3   =( 12, 8 )\r\n    V4   =( 15, 8 )\r\n"),
       "POLYGON = \"P01_E04_POL\": el polígono se corta a sí mismo"},
      {"una sombra del edificio que atraviesa sus espacios", cambia("      Y        = -12.000000", "      Y        = 4.000000"),
       "objeto \"Edificio vecino sur\": la sombra atraviesa el espacio"},
      {"una tapa de sombra a media altura",
       cambia("      Z        = 0.000000\r\n      HEIGHT   = 7.000000\r\n      WIDTH    = 21.000000\r\n      TILT     = 90.000000",
              "      Z        = 0.500000\r\n      HEIGHT   = 1000.000000\r\n      WIDTH    = 1000.000000\r\n      TILT     = 0.000000"),
       "objeto \"Edificio vecino sur\": la sombra atraviesa el espacio"},
      {"un espacio diminuto dentro de su planta",
       contorno("    V1   =( 12, 0 )\r\n    V2   =( 12.12, 0 )\r\n    V3   =( 12.12, 0.08 )\r\n    V4   =( 12, 0.08 )\r\n"),
       ""},
      {"un espacio habitable sin muros", sinMuros, "objeto \"P01_E04\": el espacio no tiene definido los muros"},
      {"un espacio fuera de su planta",
       contorno("    V1   =( 112, 0 )\r\n    V2   =( 115, 0 )\r\n    V3   =( 115, 8 )\r\n    V4   =( 112, 8 )\r\n"),
       "objeto \"P01_E04\": POLYGON = \"P01_E04_POL\": el espacio queda entero fuera del polígono de su planta \"P01\""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clase);
    const std::string ruta = dir_ + "obra/geometria.cte";
    escribe(ruta, c.texto);
    sumidero_->limpia();
    p->CargaProyecto(ruta);
    // A case with no expected fault must open without a message; the checks of a refusal are then
    // skipped.
    if (c.fallo.empty()) {
      EXPECT_EQ(sumidero_->mensajes.size(), 0u);
      EXPECT_EQ(p->rutaProyecto, ruta);
      continue;
    }
    ASSERT_FALSE(sumidero_->mensajes.empty());
    const std::string& m = sumidero_->mensajes[0].texto;
    // Refused by the dictionary before the readers, or by the check after them.
    EXPECT_TRUE(m.rfind("El proyecto " + ruta + " no se puede calcular", 0) == 0 ||
                m.rfind("El proyecto " + ruta + " no se puede abrir", 0) == 0)
        << m;
    EXPECT_NE(m.find(ruta + ", línea "), std::string::npos) << m;
    EXPECT_NE(m.find(c.fallo), std::string::npos) << m;
    // The order of the cases counts. A refusal after reading sets the path back to "Defecto", but
    // one by the dictionary leaves the path of the project already open. A case the dictionary
    // refuses must therefore not come straight after one that opens.
    EXPECT_EQ(p->rutaProyecto, "Defecto");
  }
}

// In the certification edition the project's systems file is checked with the project:
// a system naming an equipment the file lacks refuses the open before the engine's input
// or the simulator's is written.
TEST_F(ArchivoProyectoTest, LosSistemasQueNombranLoQueNoHaySeRechazanAlAbrir) {
  arranca(4);
  const std::string ruta = dir_ + "obra/vivienda.cte";
  escribe(ruta, lee(kEjemplo));
  std::string sistemas = lee(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.xml");
  const std::string de = "<Equipo>Bomba de calor multisplit</Equipo>";
  const size_t i = sistemas.find(de);
  ASSERT_NE(i, std::string::npos);
  // The reference is changed and the equipment keeps its name, so the system points at nothing.
  sistemas.replace(i, de.size(), "<Equipo>Bomba multisplit</Equipo>");
  escribe(dir_ + "obra/vivienda.xml", sistemas);
  p->CargaProyecto(ruta);

  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  const std::string& m = sumidero_->mensajes[0].texto;
  // Counted up to the edited element, so the message has to give the line of the reference itself
  // and not that of the system around it.
  const std::string linea = std::to_string(1 + std::count(sistemas.begin(), sistemas.begin() + long(i), '\n'));
  EXPECT_NE(m.find(dir_ + "obra/vivienda.xml, línea " + linea + ", SIS_MULTIZONA_ED \"Refrigeracion multisplit\": Equipo = "
                   "\"Bomba multisplit\": no hay ningún equipo con ese nombre en el fichero de sistemas.\n"),
            std::string::npos)
      << m;
  EXPECT_FALSE(prueba::hayEn(dir_ + "datos", "NewBDL.inp"));
  EXPECT_FALSE(prueba::hayEn(dir_ + "datos", "vivienda_DS.XML"));
  EXPECT_EQ(Edificio::DameInstanciaExistente()->NumeroHijos(), 0);
  EXPECT_EQ(p->rutaProyecto, "Defecto");
}

// In the demand and peak-load edition the project carries its own operating conditions:
// the schedules and internal-gain descriptions each names must be there. The example as
// it is opens; with its condition naming neither, the open is refused naming both.
TEST_F(ArchivoProyectoTest, LasCondicionesPropiasNombranHorariosYDescripcionesQueHay) {
  // The example is opened first for two reasons: it shows that its own conditions are complete,
  // and it gives the refusals below an open project to keep or to lose.
  arranca(1);
  const std::string bien = dir_ + "obra/vivienda.cte";
  escribe(bien, lee(kEjemplo));
  p->CargaProyecto(bien);
  EXPECT_EQ(p->rutaProyecto, bien);
  EXPECT_EQ(sumidero_->mensajes.size(), 0u) << (sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto);

  std::string texto = lee(kEjemplo);
  const std::string de = "    PEOPLE-SCHEDULE    = \"Residencial ocupacion\"\r\n";
  const size_t i = texto.find(de);
  ASSERT_NE(i, std::string::npos);
  // Captures texto by reference and so counts in the text as it stands at each call, after the
  // edit of that case. The piece must occur in it.
  const auto linea = [&](const std::string& trozo) {
    return std::to_string(1 + std::count(texto.begin(), texto.begin() + long(texto.find(trozo)), '\n'));
  };
  const std::string ruta = dir_ + "obra/condicion.cte";
  // A schedule the file lacks: the dictionary refuses it before the readers.
  texto.replace(i, de.size(), "    PEOPLE-SCHEDULE    = \"Horario que no hay\"\r\n");
  escribe(ruta, texto);
  sumidero_->limpia();
  p->CargaProyecto(ruta);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_NE(sumidero_->mensajes[0].texto.find(
                ruta + ", línea " + linea("\"Horario que no hay\"") +
                ", objeto \"Residencial\" (SPACE-CONDITIONS): PEOPLE-SCHEDULE = \"Horario que no hay\": el fichero no "
                "tiene el horario anual (SCHEDULE-PD) con ese nombre.\n"),
            std::string::npos)
      << sumidero_->mensajes[0].texto;
  EXPECT_EQ(p->rutaProyecto, bien) << "the open project stays as it was";

  // A description neither the project nor the catalogue holds.
  texto = lee(kEjemplo);
  // The position found earlier still holds, because texto is again the same example. The schedule
  // line stays and a description is added after it, so the only fault is the unknown description.
  texto.replace(i, de.size(), de + "    PEOPLE-DESCRIPTION = \"Descripcion que no hay\"\r\n");
  escribe(ruta, texto);
  sumidero_->limpia();
  p->CargaProyecto(ruta);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  const std::string& m = sumidero_->mensajes[0].texto;
  EXPECT_NE(m.find(ruta + ", línea " + linea("\"Descripcion que no hay\"") +
                   ", objeto \"Residencial\": PEOPLE-DESCRIPTION = \"Descripcion que no hay\": no hay ninguna "
                   "descripción de ganancias internas (DESCRIPTION-CONDICTION) con ese nombre ni en el proyecto "
                   "ni en el catálogo de la instalación.\n"),
            std::string::npos)
      << m;
  // Unlike the schedule above, this fault is found after the project has been read. By then the
  // earlier model has been replaced, so the program ends up untitled.
  EXPECT_EQ(p->rutaProyecto, "Defecto");
}

// Files that are not projects are refused by name with what is wrong; the open project
// stays as it was (path, title, building, commands) and no backup is written.
TEST_F(ArchivoProyectoTest, UnFicheroQueNoEsProyectoSeRechazaYElAbiertoSigue) {
  arranca();
  const std::string abierto = dir_ + "obra/vivienda.cte";
  abreEjemplo(abierto);
  v.PonHabilitado("btnGuardar", true);
  const std::string titulo = v.titulo;
  std::string azar(20000, '\0');
  unsigned x = 12345;
  // A fixed seed and unsigned arithmetic, which wraps by definition, give the same bytes on every
  // run. The shift takes higher bits, as the lowest ones of such a generator repeat in short
  // cycles.
  for (char& c : azar) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
  std::string utf16 = "\xFF\xFE";
  // The example is in a single-byte encoding, so a zero after each byte gives little-endian
  // UTF-16, in keeping with the FF FE mark in front. The braces build a string of two characters,
  // the zero among them.
  for (char c : lee(kEjemplo)) utf16 += std::string{c, '\0'};
  std::string comillas = lee(kEjemplo);
  const size_t espacio = comillas.find("\"P01_E02\" = SPACE");
  ASSERT_NE(espacio, std::string::npos);
  // Same length, nine characters: the underscore becomes a quote, which leaves one inside the
  // name.
  comillas.replace(espacio, 9, "\"P01\"E02\"");
  const int linea = 1 + static_cast<int>(std::count(comillas.begin(), comillas.begin() + espacio, '\n'));
  struct Caso {
    const char* fichero;
    std::string bytes, motivo;
  };
  // The UTF-32 mark begins with the two bytes of the UTF-16 one, so the pair of cases shows that
  // the longer mark is recognised. Its strings are given with their lengths because they contain
  // zeros. In the Greek case the message lists the two Greek letters and not the accented o before
  // them, which Windows-1252 can hold.
  const Caso casos[] = {
      {"vacio.cte", "", " no es un proyecto: está vacío."},
      {"blancos.cte", " \r\n\r\n", " no es un proyecto: está vacío."},
      {"azar.cte", azar, " no es un proyecto: la línea 1 tiene bytes que no son texto."},
      {"informe.cte", "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n", " no es un proyecto: es un documento PDF."},
      {"texto.cte", "Notas de la obra\nsin nada m\xE1s\n", " no es un proyecto: no tiene ningún objeto"},
      {"utf16.cte", utf16, " está escrito en UTF-16, que el programa no lee: guárdelo como texto Windows-1252"},
      {"utf32.cte", std::string("\xFF\xFE\0\0", 4) + std::string("$\0\0\0\n\0\0\0", 8),
       " está escrito en UTF-32, que el programa no lee"},
      {"griego.cte", "\"Salón αβ\" = SPACE\n  HEIGHT = 3\n  ..\n\"空间\" = SPACE\n",
       ", línea 1: el texto lleva letras (αβ) que un proyecto no puede guardar"},
      {"comillas.cte", comillas,
       ", línea " + std::to_string(linea) + ": el nombre \"P01\"E02\" lleva comillas dentro"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fichero);
    const std::string ruta = dir_ + "otros/" + c.fichero;
    escribe(ruta, c.bytes);
    sumidero_->limpia();
    p->CargaProyecto(ruta);
    ASSERT_EQ(sumidero_->mensajes.size(), 1u);
    EXPECT_EQ(sumidero_->mensajes[0].titulo, "Error");
    // Position 0: the message has to begin with the file's name and the reason.
    EXPECT_EQ(sumidero_->mensajes[0].texto.find("El fichero " + ruta + c.motivo), 0u) << sumidero_->mensajes[0].texto;
    EXPECT_FALSE(fs::exists(fs::path(ruta).replace_extension("BAK")));
    // The same project is still open after every case, so each refusal is tried against a program
    // that has something to lose.
    EXPECT_EQ(p->rutaProyecto, abierto);
    EXPECT_EQ(v.titulo, titulo);
    EXPECT_EQ(Edificio::DameInstanciaExistente()->NumeroHijos(), 2);
    EXPECT_TRUE(v.DameHabilitado("btnGuardar"));
    EXPECT_FALSE(v.DamePulsado("btnAbrir"));
    EXPECT_TRUE(v.listas.empty());
  }
}

// A project's own work folder that is a link (here to another user's folder) is refused
// by name when the project is opened or saved there: nothing is written through it.
TEST_F(ArchivoProyectoTest, UnaCarpetaDelProyectoQueEsUnEnlaceSeRechaza) {
  arranca();
  // Two projects with one file name in different folders. Each path has its own work folder, so
  // each gets its own link: one is tried by opening and the other by saving.
  const std::string ruta = dir_ + "obra/vivienda.cte", otra = dir_ + "obra2/vivienda.cte";
  escribe(ruta, lee(kEjemplo));
  escribe(otra, lee(kEjemplo));
  fs::create_directories(dir_ + "ajena");
  Directorios* d = Directorios::DameInstancia();
  for (const std::string& proyecto : {ruta, otra}) {
    // The last separator is removed because the link itself has to be created under the folder's
    // name.
    const std::string carpeta = d->DameRutaDatos("") + Directorios::CarpetaProyecto(proyecto);
    fs::create_directory_symlink(dir_ + "ajena", carpeta.substr(0, carpeta.size() - 1));
  }
  p->CargaProyecto(ruta);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  const std::string enlace = d->DameRutaDatos("") + Directorios::CarpetaProyecto(ruta);
  EXPECT_EQ(sumidero_->mensajes[0].texto.find("La carpeta " + enlace.substr(0, enlace.size() - 1) +
                                              " es un enlace simbólico (a " + dir_ + "ajena)"),
            0u)
      << sumidero_->mensajes[0].texto;
  EXPECT_TRUE(p->AperturaRechazada());
  EXPECT_FALSE(fs::exists(dir_ + "obra/vivienda.BAK"));

  // A third project with no link in its way, so the refusal that follows concerns the target of
  // the save and not the open project.
  abreEjemplo(dir_ + "obra3/vivienda.cte");
  v.elegidos = {otra};
  EXPECT_FALSE(p->GuardarComoClick());
  ASSERT_EQ(cuenta("es un enlace simbólico (a " + dir_ + "ajena)"), 1);
  // The failed save must not move the program to the new path.
  EXPECT_EQ(p->rutaProyecto, dir_ + "obra3/vivienda.cte");
  EXPECT_TRUE(fs::is_empty(dir_ + "ajena"));
}

// "Guardar como" says every result it could not copy to the new project, which then keeps
// no record of the old one.
TEST_F(ArchivoProyectoTest, GuardarComoDiceCadaCopiaQueFalla) {
  arranca();
  abreEjemplo(dir_ + "obra/vivienda.cte");
  Directorios* d = Directorios::DameInstancia();
  const std::string nueva = dir_ + "nueva/casa.cte";
  const std::string res = d->DameRutaResultadosDe(dir_ + "obra/vivienda.cte", ""), resNueva = d->DameRutaResultadosDe(nueva, "");
  for (const std::string f : {"viviendaO.res", "viviendaO.cl", "viviendaR.res"}) escribe(res + f, "resultado " + f);
  // What holds the new names cannot be replaced: two folders.
  for (const char* f : {"casaO.res", "casaR.res"}) fs::create_directories(resNueva + f + "/ocupado");
  fs::create_directories(dir_ + "nueva");
  v.elegidos = {nueva};
  ASSERT_TRUE(p->GuardarComoClick());
  EXPECT_TRUE(fs::is_regular_file(nueva)) << "the project itself is saved";
  ASSERT_EQ(cuenta("El proyecto se ha guardado en " + nueva + ", pero sus resultados no le han seguido"), 1);
  for (const char* f : {"casaO.res", "casaR.res"}) EXPECT_EQ(cuenta("No se puede escribir el fichero " + resNueva + f), 1) << f;
  EXPECT_EQ(lee(resNueva + "casaO.cl"), "resultado viviendaO.cl");
  // The record is looked up for the new project, which is the current one since the save
  // succeeded.
  EXPECT_FALSE(fs::exists(p->RutaSello())) << "no record for results that did not follow";
}

// A name another kind of object already took is read under the container's new name, and
// the open says so; two objects of one kind under one name are refused before.
TEST_F(ArchivoProyectoTest, UnNombreRepetidoSeCargaConOtroYSeDice) {
  arranca();
  std::string texto = lee(kEjemplo);
  const size_t espacio = texto.find("\"P01_E03\" = SPACE");
  ASSERT_NE(espacio, std::string::npos);
  std::string dosVeces = texto;
  // Nine characters for nine: the third space takes the name of the second. The edit is made on a
  // copy, so texto is still whole for the second half of the test.
  dosVeces.replace(espacio, 9, "\"P01_E02\"");
  escribe(dir_ + "obra/dos.cte", dosVeces);
  p->CargaProyecto(dir_ + "obra/dos.cte");
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_NE(sumidero_->mensajes[0].texto.find("objeto \"P01_E02\" (SPACE): el objeto se da otra vez (antes en la línea "),
            std::string::npos)
      << sumidero_->mensajes[0].texto;
  EXPECT_EQ(p->rutaProyecto, "Defecto");

  const size_t ventana = texto.find("\"P01_E01_VS\" = WINDOW");
  ASSERT_NE(ventana, std::string::npos);
  // Here the window takes the name of its wall, an object of another kind, and the file is
  // accepted. The name is made unique by adding digits, P01_E01_MS becoming P01_E01_MS01, and the
  // one line shown gives both.
  texto.replace(ventana, 12, "\"P01_E01_MS\"");
  const std::string ruta = dir_ + "obra/repetido.cte";
  escribe(ruta, texto);
  p->CargaProyecto(ruta);
  EXPECT_EQ(p->rutaProyecto, ruta);
  ASSERT_EQ(v.listas.size(), 1u);
  EXPECT_EQ(v.listas[0].lineas, std::vector<std::string>{"VENTANA: P01_E01_MS se ha cargado como P01_E01_MS01."});
  EXPECT_NE(v.listas[0].cabecera.find("nombre nuevo"), std::string::npos);
}

// The batch entry takes the project, its systems file and the summary to write. It must open the
// project as the normal command does, two floors and a backup included, without ever showing a
// dialog, since nobody is there to answer.
TEST_F(ArchivoProyectoTest, LaAperturaPorLotesNoPreguntaNada) {
  arranca(4);
  const std::string ruta = dir_ + "obra/vivienda.cte";
  escribe(ruta, lee(kEjemplo));
  p->CargaProyectoLote(ruta, dir_ + "obra/vivienda.xml", dir_ + "resumen.txt");
  EXPECT_TRUE(v.dialogos.empty());
  EXPECT_EQ(p->rutaProyecto, ruta);
  EXPECT_EQ(Edificio::DameInstanciaExistente()->NumeroHijos(), 2);
  EXPECT_TRUE(fs::exists(dir_ + "obra/vivienda.BAK"));
}

}  // namespace

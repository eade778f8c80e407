/*
 * Drives the main program object through its start, edition set-up, edition switch, help, closing
 * and project loading, with a doubled window and a message sink in place of a real screen. A test
 * installs an edition and a language under dir_, builds the program on the window, calls a handler
 * and reads back what the window and the sink recorded. The edition, language, change flags and
 * library lists are singletons shared by the whole process, so the order of calls inside a test
 * matters, and a step often starts from the state that the previous one left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "EntornoPrograma.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "results/ArbolResultados.h"
#include "results/UnionResEspacio.h"
#include "core/Contenedor.h"
#include "core/LeerBDL.h"
#include "library/GestorBD.h"
#include "platform/Uso.h"

namespace {

using mensajes::Respuesta;

class ProgramaTest : public EntornoPrograma {
 protected:
  // The window in its design state, as the toolbar is built.
  void estadoDiseno() {
    // The tests that check what an edition shows or leaves alone need a known start. btnCalcular,
    // for example, begins disabled and hidden, so finding it visible later proves that the set-up
    // showed it.
    for (const char* b : {"btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones", "btn3D", "btnCOF",
                          "btnSistema", "btnCalcular", "btnResultados", "btnPDF", "btnGrabarDiscos", "btnExportar",
                          "btnExportarTarvo"})
      v.controles[b].habilitado = false;
    for (const char* b : {"btnCOF", "btnSistema", "btnCalcular", "btnResultados", "btnExportarTarvo", "btnCambiar",
                          "btnCompare"})
      v.controles[b].visible = false;
    v.controles["btnCalcular"].titulo = "Calcular";
    v.controles["btnCambiar"].titulo = "Tarvo";
  }
  VentanaDoble v;
};

// A failed start is seen in two ways: FormCreate returns false and the window is asked once to
// terminate. The message carries the full path that was tried.
TEST_F(ProgramaTest, ArranqueSinConfiguracionMuestraMensaje62YTermina) {
  instala(4, 0, false, /*conConfiguracion=*/false);
  ProgramaPrincipal p(v);
  EXPECT_FALSE(p.FormCreate());
  EXPECT_EQ(v.terminaciones, 1);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  // Message 62, and where the configuration was looked for.
  EXPECT_EQ(sumidero_->mensajes[0].texto,
            "El fichero de configuración no existe, el programa no se puede ejecutar.\nSe ha buscado en: " +
                dir_ + "config.ini.\n");
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Error");
}

// Edition 0 appears twice because its title also depends on the language: "Tarvo" with language 0
// and "PLOX_KW" with language 2.
TEST_F(ProgramaTest, ArranqueDeCadaEdicion) {
  struct Caso {
    int edicion, idioma;
    const char* titulo;
    bool termina;
  };
  for (const Caso& c : {Caso{0, 0, "Tarvo", false}, Caso{0, 2, "PLOX_KW", false}, Caso{1, 0, "Hovnar", false},
                        Caso{4, 0, "Brimsel Qyt", false}, Caso{8, 0, "Brimsel-CA ed2009", false},
                        Caso{9, 0, "PreBrimsel", false}}) {
    SCOPED_TRACE(c.edicion);
    // All cases share dir_, so the singletons are released and the directory is rebuilt before the
    // next installation; otherwise a case could start from the configuration or the lists of the
    // one before.
    liberaTodo();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ + "temporal");
    sumidero_->limpia();
    instala(c.edicion, c.idioma);
    VentanaDoble w;
    ProgramaPrincipal p(w);
    EXPECT_TRUE(p.FormCreate());
    EXPECT_EQ(w.titulo, c.titulo);
    EXPECT_EQ(w.terminaciones, 0);
    // The streamed text is evaluated only when the check fails, that is, when there is a first
    // message to read.
    EXPECT_TRUE(sumidero_->mensajes.empty()) << sumidero_->mensajes[0].texto;
    ASSERT_NE(p.gestorBD, nullptr);
    EXPECT_EQ(p.gestorBD->DameNombre(), "Programa");
    ASSERT_NE(p.puentesEstandar, nullptr);
    EXPECT_GT(p.puentesEstandar->NumeroHijos(), 0);
    // Which optional lists exist depends on the edition: ventilation schedules in 4, 8 and 9, and
    // programme conditions in 1. Edition 0 has neither, so code using these pointers must allow
    // for null.
    EXPECT_EQ(p.horariosVentilacion != nullptr, c.edicion == 4 || c.edicion == 8 || c.edicion == 9);
    EXPECT_EQ(p.condicionesPrograma != nullptr, c.edicion == 1);
    if (c.edicion == 0 && c.idioma == 2) {
      EXPECT_EQ(w.DameTituloBoton("btnPDF"), "Informe");
    }
    p.FormDestroy();
  }
}

// One extra byte at the end of a library file is enough to be reported as corrupt, and this stops
// the start, unlike a missing thermal bridge file.
TEST_F(ProgramaTest, InspeccionFallidaTerminaElArranque) {
  // This test alters a library file, so it asks for the library to be copied into dir_.
  instala(4, 0, /*copiaLibreria=*/true);
  std::ofstream(dir_ + "librerias/HDiario.bin", std::ios::app | std::ios::binary) << 'x';
  ProgramaPrincipal p(v);
  EXPECT_FALSE(p.FormCreate());
  EXPECT_EQ(v.terminaciones, 1);
  EXPECT_EQ(cuenta("HDiario.bin' esta corrupto"), 1);
}

// The missing file costs one message but not the start. puentesEstandar is still created, with no
// children, so later code finds an empty list and not a null pointer.
TEST_F(ProgramaTest, SinPuentesMensaje63YSigue) {
  instala(8, 0, /*copiaLibreria=*/true);
  std::filesystem::remove(dir_ + "librerias/Puentes.inp");
  ProgramaPrincipal p(v);
  EXPECT_TRUE(p.FormCreate());
  EXPECT_EQ(cuenta("puentes térmicos no se puede abrir"), 1);
  ASSERT_NE(p.puentesEstandar, nullptr);
  EXPECT_EQ(p.puentesEstandar->NumeroHijos(), 0);
  EXPECT_NE(p.gestorBD, nullptr);
}

// An edition in which no command of the program does anything, or a code that is no
// edition, is refused at start naming the file that asks for it, with the editions there
// are; the program ends.
TEST_F(ProgramaTest, UnaEdicionSinOrdenesNoArrancaYDiceCualesHay) {
  for (int edicion : {7, 10, 3, 5, 42}) {
    SCOPED_TRACE(edicion);
    // The environment is renewed for each code, so that the count of one message below belongs to
    // this edition alone.
    TearDown();
    SetUp();
    instala(edicion, 0);
    VentanaDoble ventana;
    ProgramaPrincipal p(ventana);
    EXPECT_FALSE(p.FormCreate());
    EXPECT_EQ(ventana.terminaciones, 1);
    ASSERT_EQ(sumidero_->mensajes.size(), 1u);
    const std::string& t = sumidero_->mensajes[0].texto;
    const std::string n = std::to_string(edicion);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with this phrase; what follows it is left to the checks below.
    EXPECT_EQ(t.rfind("La edición " + n + " que pide " + dir_ + "config.ini (EDICION = " + n + ")", 0), 0u)
        << t;
    for (const char* e : {"0 limitación de demanda", "1 demanda y cargas punta", "4 certificación",
                          "8 capacidades adicionales", "9 preprocesador"})
      EXPECT_NE(t.find(e), std::string::npos) << e;
  }
  // Asked for on the command line over a configuration of edition 0: the refusal names
  // the option, not a config.ini the user never touched.
  TearDown();
  SetUp();
  // The request is held outside the installation and wins over the configuration: config.ini says
  // edition 0, yet 7 is the one refused. It has to be in place before FormCreate runs.
  uso::PonEdicionPedida(7);
  instala(0, 0);
  {
    VentanaDoble ventana;
    ProgramaPrincipal p(ventana);
    EXPECT_FALSE(p.FormCreate());
    EXPECT_EQ(ventana.terminaciones, 1);
  }
  // Withdraws the request, which would otherwise override the configured edition in the tests that
  // follow in this process.
  uso::PonEdicionPedida(-1);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  const std::string& t = sumidero_->mensajes[0].texto;
  EXPECT_EQ(t.rfind("La edición 7 que pide la línea de órdenes (--edicion 7) no está "
                    "disponible", 0),
            0u)
      << t;
  EXPECT_NE(t.find("8 capacidades adicionales"), std::string::npos) << t;
  EXPECT_EQ(t.find("config.ini"), std::string::npos) << t;
}

// The edition tables: what each code shows, hides and names.
TEST_F(ProgramaTest, ConfiguraEdicionPorCodigo) {
  // ConfiguraEdicion takes the edition as an argument, so the installed edition 7 does not decide
  // the outcome. The calls below run on one window without resetting it, and each starts from what
  // the previous row left visible.
  instala(7, 0);
  estadoDiseno();
  ProgramaPrincipal p(v);
  // A marker text that shows whether a row changed the caption at all.
  v.titulo = "antes";

  p.ConfiguraEdicion(3);  // no row: only the common step
  EXPECT_EQ(v.titulo, "antes");
  // estadoDiseno hid btnCalcular and btnResultados, so their being visible here comes from the
  // common step.
  for (const char* b : {"btnCalcular", "btnResultados", "btnPDF"}) EXPECT_TRUE(v.DameVisible(b)) << b;
  for (const char* b : {"btnGrabarDiscos", "btnSeparador2", "btnSeparador3", "btnSeparador4", "btnExportarTarvo",
                        "btnSistema"})
    EXPECT_FALSE(v.DameVisible(b)) << b;

  Idioma::DameInstancia()->PonIdioma(1);  // English: caption and icon stay
  p.ConfiguraEdicion(0);
  EXPECT_EQ(v.titulo, "antes");
  EXPECT_EQ(v.iconoVentana, "");
  // The rest of the edition's row is applied even though the language leaves the caption and icon
  // untouched.
  EXPECT_EQ(v.DameImagenBoton("btnCalcular"), 14);
  EXPECT_TRUE(v.DameVisible("btnGrabarDiscos"));
  EXPECT_FALSE(v.DameVisible("btnBrimsel"));  // no certification tool recorded

  Idioma::DameInstancia()->PonIdioma(2);
  p.ConfiguraEdicion(0);
  EXPECT_EQ(v.titulo, "PLOX_KW");
  EXPECT_EQ(v.iconoVentana, dir_ + "librerias/LOGOKWT.ICO");
  for (const char* b : {"btnExportar", "btnGrabarDiscos", "btnBrimsel"}) EXPECT_FALSE(v.DameVisible(b)) << b;
  // The language goes back to 0 before the next rows, whose captions are checked in that language.
  Idioma::DameInstancia()->PonIdioma(0);

  // A pending group is planted to show that setting up edition 1 discards the groups still
  // waiting.
  p.agrupacionesPendientes.push_back(std::make_unique<UnionResEspacio>("G1"));
  p.ConfiguraEdicion(1);
  EXPECT_EQ(v.titulo, "Hovnar");
  EXPECT_TRUE(v.DameVisible("btnCOF"));
  EXPECT_FALSE(v.DameVisible("btnBrimsel"));
  EXPECT_TRUE(v.DameVisible("btnExportarTarvo"));
  EXPECT_EQ(v.DameTituloBoton("btnExportarTarvo"), "Exportar");
  EXPECT_EQ(v.DameImagenBoton("btnExportarTarvo"), 31);
  EXPECT_EQ(v.iconoAplicacion, dir_ + "librerias/Hovnar.ico");
  EXPECT_TRUE(p.agrupacionesPendientes.empty());

  p.ConfiguraEdicion(4);
  EXPECT_EQ(v.titulo, "Brimsel Qyt");
  EXPECT_EQ(v.DameTituloBoton("btnCalcular"), "C.Calif");
  EXPECT_EQ(v.DameImagenBoton("btnCalcular"), 36);
  EXPECT_TRUE(v.DameVisible("btnSistema"));
  // Edition 1 had just shown this button, so row 4 must hide it actively.
  EXPECT_FALSE(v.DameVisible("btnExportarTarvo"));
  // btnCOF was hidden at first and shown by edition 1; it is still visible because row 4 does not
  // touch it. A caller that switches editions therefore inherits such leftovers.
  EXPECT_TRUE(v.DameVisible("btnCOF"));  // not named by the row: keeps its state

  // btnCOF, left visible by the two rows before, is now named by the row and hidden.
  p.ConfiguraEdicion(8);
  EXPECT_EQ(v.titulo, "Brimsel-CA ed2009");
  for (const char* b : {"btnNuevo", "btnComparar", "btnBaseDatos", "btnOpciones", "btnCOF", "btnCompare"})
    EXPECT_FALSE(v.DameVisible(b)) << b;
  EXPECT_TRUE(v.DameVisible("btnPDF"));
  EXPECT_TRUE(v.DameVisible("btnResultados"));

  p.ConfiguraEdicion(9);
  EXPECT_EQ(v.titulo, "PreBrimsel");
  EXPECT_EQ(v.DameTituloBoton("btnCalcular"), "Procesar");
  EXPECT_TRUE(v.DameVisible("btnCalcular"));
  EXPECT_TRUE(v.DameVisible("btnSeparador4"));
  // Edition 8 left btnPDF and btnResultados visible, so these checks prove that row 9 overrides
  // the common step, which shows both.
  for (const char* b : {"btn3D", "btnPDF", "btnGuardar", "btnResultados"}) EXPECT_FALSE(v.DameVisible(b)) << b;
  EXPECT_FALSE(v.DameVisible("btnCambiar"));  // no set-up shows the switch
}

// The button follows the recorded tool path in editions 4 and 0, but language 2 of edition 0 and
// edition 1 hide it even when the tool is recorded.
TEST_F(ProgramaTest, BotonDeLaHerramientaDeCertificacionSegunElRegistro) {
  instala(7, 0);
  std::filesystem::create_directories(dir_ + "configuracion/brimsel-qyt");
  // The registry is played by an ini file whose section is the key. In the literal, the value ends
  // in a single backslash followed by the line end.
  std::ofstream(dir_ + "configuracion/brimsel-qyt/registro.ini")
      << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quenvar\\BRIMSEL]\r\nApp=C:\\Brimsel\\\r\n";
  // Releases the registry singleton so that the next use starts anew, with the file just written
  // in place.
  Registro::Libera();
  ProgramaPrincipal p(v);
  // The button is set to the opposite of the expected result before a call, so that a set-up that
  // did nothing would fail the check.
  v.PonVisible("btnBrimsel", false);
  p.ConfiguraEdicion(4);
  EXPECT_TRUE(v.DameVisible("btnBrimsel"));
  v.PonVisible("btnBrimsel", false);
  p.ConfiguraEdicion(0);
  EXPECT_TRUE(v.DameVisible("btnBrimsel"));
  Idioma::DameInstancia()->PonIdioma(2);  // the regional edition hides it again
  p.ConfiguraEdicion(0);
  EXPECT_FALSE(v.DameVisible("btnBrimsel"));
  v.PonVisible("btnBrimsel", true);
  p.ConfiguraEdicion(1);
  EXPECT_FALSE(v.DameVisible("btnBrimsel"));
}

// Goes from edition 4 to 0 and back with no project loaded. The switch button names the edition it
// would lead to, not the current one, so its caption and image change along with the window title
// in each direction.
TEST_F(ProgramaTest, CambioDeEdicionSinProyecto) {
  instala(4, 0);
  estadoDiseno();
  ProgramaPrincipal p(v);
  v.controles["btnCambiar"].titulo = "Tarvo";
  // Two buttons are pressed beforehand to tell apart what the switch raises from what it leaves
  // down.
  v.controles["btnAyuda"].pulsado = true;
  v.controles["btnCOF"].pulsado = true;
  p.btnCambiarClick();  // to the demand-limitation edition
  EXPECT_EQ(Version::DameInstancia()->DameVersion(), 0);
  EXPECT_EQ(v.titulo, "Tarvo");
  EXPECT_EQ(v.DameTituloBoton("btnCambiar"), "BrimselQyt");
  EXPECT_EQ(v.DameImagenBoton("btnCambiar"), 37);
  EXPECT_FALSE(v.DamePulsado("btnAyuda"));
  EXPECT_TRUE(v.DamePulsado("btnCOF"));  // LevantaBotones leaves btnCOF alone
  EXPECT_FALSE(v.DameVisible("Panel1"));
  EXPECT_EQ(v.blancas, 1);
  p.btnCambiarClick();  // and back
  EXPECT_EQ(Version::DameInstancia()->DameVersion(), 4);
  EXPECT_EQ(v.titulo, "Brimsel Qyt");
  EXPECT_EQ(v.DameTituloBoton("btnCambiar"), "Tarvo");
  EXPECT_EQ(v.DameImagenBoton("btnCambiar"), 38);
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

// DameSplash is static and is called with no installation. The table shows that edition 0 chooses
// its image by language and has none for language 1, while 1 and 7 have none in the cases tried.
TEST(ProgramaPrincipal, SplashPorEdicionEIdioma) {
  struct Caso {
    unsigned char edicion, idioma;
    const char* imagen;
    int ancho, alto;
  };
  for (const Caso& c : {Caso{0, 0, "libreria/VLogo.BMP", 720, 453}, Caso{0, 2, "libreria/VKwelt.bmp", 510, 319},
                        Caso{0, 1, "", 0, 0}, Caso{1, 0, "", 0, 0}, Caso{4, 1, "libreria/logoC.bmp", 720, 586},
                        Caso{8, 2, "libreria/Vcapa.BMP", 720, 453}, Caso{9, 0, "libreria/VLogoCmp.BMP", 720, 453},
                        Caso{7, 0, "", 0, 0}}) {
    std::string imagen;
    int ancho = 0, alto = 0;
    // The expected return value is derived from the table: an empty image name means false, with
    // the name empty and both sizes 0.
    EXPECT_EQ(ProgramaPrincipal::DameSplash(c.edicion, c.idioma, imagen, ancho, alto), *c.imagen != '\0');
    EXPECT_EQ(imagen, c.imagen);
    EXPECT_EQ(ancho, c.ancho);
    EXPECT_EQ(alto, c.alto);
  }
}

// The file name comes from the edition alone in these cases; 7 and 10 have no guide and give an
// empty name.
TEST_F(ProgramaTest, AyudaPorEdicion) {
  instala(4, 0);
  EXPECT_EQ(ProgramaPrincipal::DameFicheroAyuda(0, 0), "ayuda/index.html");
  EXPECT_EQ(ProgramaPrincipal::DameFicheroAyuda(0, 2), "ayuda/index.html");
  EXPECT_EQ(ProgramaPrincipal::DameFicheroAyuda(4, 1), "ayuda/certificacion.html");
  for (unsigned char e : {1, 8, 9}) EXPECT_EQ(ProgramaPrincipal::DameFicheroAyuda(e, 0), "ayuda/instalacion.html");
  for (unsigned char e : {7, 10}) EXPECT_EQ(ProgramaPrincipal::DameFicheroAyuda(e, 0), "");
  ProgramaPrincipal p(v);
  // A guide that is not installed is said so, and nothing is opened.
  const std::string guia = Directorios::DameInstancia()->DameDirectorioPrograma() + "ayuda/certificacion.html";
  // filesystem::remove takes away one entry: a link itself rather than its target, or an empty
  // directory. On a directory with contents it would throw. The folder is created again below
  // before the guide is written.
  std::filesystem::remove(dir_ + "ayuda");
  p.btnAyudaClick();
  EXPECT_TRUE(v.abiertos.empty());
  EXPECT_EQ(cuenta("No se puede abrir el fichero: " + guia), 1);
  std::filesystem::create_directories(std::filesystem::path(guia).parent_path());
  std::ofstream(guia) << "<html></html>";
  p.btnAyudaClick();
  ASSERT_EQ(v.abiertos.size(), 1u);
  EXPECT_EQ(v.abiertos[0], guia);
  // Edition 1 asks for instalacion.html, which has not been written, so the list of opened files
  // stays at one. The edition is thus read at each click and not kept from the start.
  Version::DameInstancia()->PonVersion(1);
  p.btnAyudaClick();
  EXPECT_EQ(v.abiertos.size(), 1u);
}

// Mode 1 shows the panel with one of two trees, chosen by the current edition: tvResultadosTarvo
// for 4 and tvResultados for 1. Mode 2 keeps the panel and splitter but hides the tree, and mode 0
// hides everything. The tree not chosen must be hidden explicitly, since the same window passes
// from one edition to the other.
TEST_F(ProgramaTest, PanelDeResultadosPorModo) {
  instala(4, 0);
  ProgramaPrincipal p(v);
  p.MuestraPanelResultados(1);
  EXPECT_TRUE(v.DameVisible("Panel1"));
  EXPECT_TRUE(v.DameVisible("tvResultadosTarvo"));
  EXPECT_FALSE(v.DameVisible("tvResultados"));
  Version::DameInstancia()->PonVersion(1);
  p.MuestraPanelResultados(1);
  EXPECT_TRUE(v.DameVisible("tvResultados"));
  EXPECT_FALSE(v.DameVisible("tvResultadosTarvo"));
  p.MuestraPanelResultados(2);
  EXPECT_TRUE(v.DameVisible("Panel1"));
  EXPECT_TRUE(v.DameVisible("Splitter1"));
  EXPECT_FALSE(v.DameVisible("tvResultados"));
  p.MuestraPanelResultados(0);
  for (const char* c : {"Panel1", "Splitter1", "tvResultados", "tvResultadosTarvo"}) EXPECT_FALSE(v.DameVisible(c));
}

// ---------------------------------------------------------------- closing

class GuardadoDoble : public ComandosProyecto {
 public:
  // What Guarda will answer; false plays a save that the user cancelled or that did not take
  // place.
  bool resultado = false;
  int guardados = 0;
  bool Guarda() override {
    ++guardados;
    // Only a successful save clears the pending changes. After a false answer they remain, so the
    // next FormClose asks about them again.
    if (resultado) Cambios::DameInstancia()->MarcaGuardado();
    return resultado;
  }
};

// Closing is tested on a fully started edition 4, so the library pointers are set and a release
// can be noticed. btnGuardar starts disabled, which FormClose takes to mean that no project has
// been created or opened.
class CierreTest : public ProgramaTest {
 protected:
  void SetUp() override {
    ProgramaTest::SetUp();
    instala(4, 0);
    estadoDiseno();
    p = std::make_unique<ProgramaPrincipal>(v);
    // A fatal failure here makes the framework skip the test body, so the tests can use p without
    // checking it; TearDown still runs.
    ASSERT_TRUE(p->FormCreate());
    sumidero_->limpia();
    subsistemas::PonComandosProyecto(&guardado);
  }
  void TearDown() override {
    // The program goes first, while the environment still stands. guardado is declared after p, so
    // without this reset it would be destroyed before the program.
    p.reset();
    ProgramaTest::TearDown();
  }
  std::unique_ptr<ProgramaPrincipal> p;
  GuardadoDoble guardado;
};

// Cancelling leaves everything as it was: nothing is saved, the libraries stay loaded and the
// window must not close.
TEST_F(CierreTest, CambiosSinGuardarYCancelarNoCierra) {
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  sumidero_->respuestas = {Respuesta::Cancelar};
  EXPECT_FALSE(p->FormClose());
  EXPECT_EQ(guardado.guardados, 0);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "¿Desea guardar los cambios?");
  EXPECT_EQ(sumidero_->mensajes[0].botones, mensajes::Botones::SiNoCancelar);
  EXPECT_NE(p->gestorBD, nullptr);
}

// "Cambios Brimsel" alone is enough to bring up the save question. A Yes is not enough to close:
// the first attempt fails because Guarda returns false, and the second passes because it returns
// true.
TEST_F(CierreTest, SiConGuardadoCanceladoNoCierraYConGuardadoHechoCierra) {
  Cambios::DameInstancia()->PonIndicador("Cambios Brimsel", true);
  sumidero_->respuestas = {Respuesta::Si};
  EXPECT_FALSE(p->FormClose());
  EXPECT_EQ(guardado.guardados, 1);
  guardado.resultado = true;
  sumidero_->respuestas = {Respuesta::Si};
  EXPECT_TRUE(p->FormClose());
  EXPECT_EQ(guardado.guardados, 2);
}

// Raising a flag leaves a mark of unsaved edits that lowering it does not erase. The question must
// still appear with both flags down, and answering No closes without saving.
TEST_F(CierreTest, UnCalculoNoBorraLosCambiosSinGuardar) {
  // A calculation clears the change flags; the edits are still unsaved.
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  Cambios::DameInstancia()->PonIndicador("Cambios", false);
  Cambios::DameInstancia()->PonIndicador("Cambios Brimsel", false);
  sumidero_->respuestas = {Respuesta::No};
  EXPECT_TRUE(p->FormClose());
  EXPECT_EQ(sumidero_->mensajes.at(0).texto, "¿Desea guardar los cambios?");
}

// With nothing to save, the question is whether to leave, and it has no cancel option: No already
// keeps the window open.
TEST_F(CierreTest, SinCambiosPreguntaSiSalir) {
  sumidero_->respuestas = {Respuesta::No};
  EXPECT_FALSE(p->FormClose());
  EXPECT_EQ(sumidero_->mensajes.at(0).texto, "¿Desea salir de la Aplicación?");
  EXPECT_EQ(sumidero_->mensajes.at(0).botones, mensajes::Botones::SiNo);
  // Save button still disabled: nothing created or opened, nothing released.
  sumidero_->respuestas = {Respuesta::Si};
  EXPECT_TRUE(p->FormClose());
  EXPECT_NE(p->gestorBD, nullptr);
  EXPECT_NE(p->horariosAnuales, nullptr);
}

// The enabled save button is what makes closing release the libraries; compare the test above,
// where it is disabled and they stay.
TEST_F(CierreTest, ConGuardarHabilitadoLiberaLasLibrerias) {
  v.PonHabilitado("btnGuardar", true);
  sumidero_->respuestas = {Respuesta::Si};
  EXPECT_TRUE(p->FormClose());
  EXPECT_EQ(p->gestorBD, nullptr);
  EXPECT_EQ(p->horariosAnuales, nullptr);
  EXPECT_EQ(p->condiciones, nullptr);
  EXPECT_EQ(bdPuentesTermicos::Registrada(0), nullptr);
  // FormDestroy comes after FormClose has already released the libraries, so it has to cope with
  // null pointers.
  p->FormDestroy();
}

// Edition 9 closes at once even with changes flagged, and keeps its libraries loaded.
TEST_F(CierreTest, PreprocesadorNoPreguntaNiLibera) {
  Version::DameInstancia()->PonVersion(9);
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  p->ConfiguraEdicion(9);
  EXPECT_TRUE(p->FormClose());
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_NE(p->gestorBD, nullptr);
}

// ---------------------------------------------------------------- shared services

TEST_F(ProgramaTest, ListaDeErroresDelRegistroDeComprobacion) {
  instala(4, 0);
  const std::string ruta = dir_ + "temporal/VaveRoz.log";
  // The log mixes progress lines with the error list. "PLANTA: mal" comes before the list heading
  // and must be ignored, and the row of asterisks ends the list, so two lines are left.
  std::ofstream(ruta, std::ios::binary) << "EDIFICIO: bien\r\nPLANTA: mal\r\n\r\n**** LISTA DE ERRORES **** \r\n"
                                           "PLANTA: P1 sin altura\r\nespacio: E1 sin suelo\r\n"
                                           "**************************\r\n";
  EXPECT_EQ(ProgramaPrincipal::LeeListaErrores(ruta, false),
            (std::vector<std::string>{"PLANTA: P1 sin altura", "espacio: E1 sin suelo"}));
  // With true, the lines come out in alphabetical order regardless of case. A plain byte
  // comparison would keep PLANTA first, since 'P' (0x50) is below 'e' (0x65).
  EXPECT_EQ(ProgramaPrincipal::LeeListaErrores(ruta, true),
            (std::vector<std::string>{"espacio: E1 sin suelo", "PLANTA: P1 sin altura"}));
  ProgramaPrincipal p(v);
  p.MuestraListasInformacion();
  ASSERT_EQ(v.listas.size(), 1u);
  EXPECT_EQ(v.listas[0].titulo, "Información");
  EXPECT_EQ(v.listas[0].cabecera, "Los siguientes elementos están mal definidos");
  EXPECT_EQ(v.listas[0].lineas.size(), 2u);

  // The check log as the checks write it, with no error: no window.
  FicheroLog::DameInstancia()->Inicializa();
  p.MuestraListasInformacion();
  EXPECT_EQ(v.listas.size(), 1u);
  // A log that does not exist counts as no errors: neither a window nor a message appears.
  std::filesystem::remove(ruta);
  p.MuestraListasInformacion();
  EXPECT_EQ(v.listas.size(), 1u);
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

// Joins both ends of the log: an error added through FicheroLog must come back through the
// information window, so writer and reader have to agree on the heading and closing line.
TEST_F(ProgramaTest, ListaDeErroresEscritaPorElRegistro) {
  instala(4, 0);
  FicheroLog::DameInstancia()->Inicializa();
  FicheroLog::DameInstancia()->AnadeError(0, "B sin localidad");
  ProgramaPrincipal p(v);
  p.MuestraListasInformacion();
  ASSERT_EQ(v.listas.size(), 1u);
  ASSERT_EQ(v.listas[0].lineas.size(), 1u);
  EXPECT_NE(v.listas[0].lineas[0].find("B sin localidad"), std::string::npos);
}

// Ventilation elements that answer their FLOW schedules' names.
class VentilacionDoble : public Contenedor, public ListasCapacidades {
 public:
  // Acts both as the capacity lists and as the ventilation container they hand out, so one object
  // can be registered and then questioned.
  VentilacionDoble() : Contenedor("Ventilacion") {}
  ListaCadenas horarios;
  int leidas = 0, vaciadas = 0;
  void LeeBDL(LeerBDL&) override { ++leidas; }
  void LlenaListaValores(const std::string& propiedad, const std::string& grupo, ListaCadenas& lista) override {
    // Answers one property and group pair and appends to the caller's list without clearing it.
    // Repeated names are passed on as they are, which leaves removing duplicates to the caller.
    if (propiedad == "horario" && grupo == "Horarios") lista.insert(lista.end(), horarios.begin(), horarios.end());
  }
  Contenedor* DameVentilacion() override { return this; }
  void VaciaListas() override {}
  void VaciaAlCerrar() override { ++vaciadas; }
  void VaciaListaCapa() override {}
  void EscribeCapacidades(std::ostream&) override {}
};

TEST_F(ProgramaTest, HorariosDeVentilacionDelProyecto) {
  instala(4, 0);
  const std::string ruta = dir_ + "proyecto.cte";
  // VENT refers to week S1, which refers to day D1, so loading VENT needs the whole chain. OTRO is
  // just as valid but no element names it, so it must not be loaded.
  std::ofstream(ruta, std::ios::binary)
      << "\"D1\" = DAY-SCHEDULE-PD\r\n  TYPE  = FRACTION\r\n  VALUES  = ( 1)\r\n  ..\r\n"
         "\"S1\" = WEEK-SCHEDULE-PD\r\n  TYPE  = FRACTION\r\n  DAY-SCHEDULES = ( \"D1\")\r\n  ..\r\n"
         "\"VENT\" = SCHEDULE-PD\r\n  TYPE  = FRACTION\r\n  MONTH = ( 12)\r\n  DAY   = ( 31)\r\n"
         "  WEEK-SCHEDULES = ( \"S1\")\r\n  ..\r\n"
         "\"OTRO\" = SCHEDULE-PD\r\n  TYPE  = FRACTION\r\n  MONTH = ( 12)\r\n  DAY   = ( 31)\r\n"
         "  WEEK-SCHEDULES = ( \"S1\")\r\n  ..\r\n";
  ProgramaPrincipal p(v);
  bdHorariosAnuales* anuales = bdHorariosAnuales::DameInstancia(7);

  {  // No FLOW element: no annual schedule loaded.
    VentilacionDoble ventilacion;
    subsistemas::PonListasCapacidades(&ventilacion);
    // A new reader is opened for each block, so the second load starts from the top of the file.
    LeerBDL lector(ruta);
    p.CargaHorariosProyecto(lector);
    EXPECT_EQ(ventilacion.leidas, 1);
    EXPECT_EQ(anuales->NumeroHijos(), 0);
    // The lists are unregistered before the local object they point to is destroyed.
    subsistemas::PonListasCapacidades(nullptr);
  }
  {  // Two elements naming one schedule: loaded once; the working lists emptied again.
    VentilacionDoble ventilacion;
    // The name appears twice to show that a schedule shared by two elements gives one entry, not
    // two.
    ventilacion.horarios = {"VENT", "VENT"};
    subsistemas::PonListasCapacidades(&ventilacion);
    LeerBDL lector(ruta);
    p.CargaHorariosProyecto(lector);
    ASSERT_EQ(anuales->NumeroHijos(), 1);
    EXPECT_EQ(anuales->DameHijo(0)->DameNombre(), "VENT");
    // The day and week schedules are needed just to resolve the annual one, so their lists must be
    // empty again when loading ends.
    EXPECT_EQ(bdHorariosDiarios::DameInstancia(7)->NumeroHijos(), 0);
    EXPECT_EQ(bdHorariosSemanales::DameInstancia(7)->NumeroHijos(), 0);
    subsistemas::PonListasCapacidades(nullptr);
  }
}

// Puts something in each kind of project state, cleans the model and checks that each one is back
// to its empty or initial value.
TEST_F(ProgramaTest, LimpiaModeloVaciaLasListasDelProyecto) {
  instala(1, 0);
  ProgramaPrincipal p(v);
  ASSERT_TRUE(p.FormCreate());
  bdHorariosDiarios::DameInstancia(3)->AnadeHijo(new Contenedor("D1"));
  bdCondicionOperacion::DameInstancia(3)->AnadeHijo(new Contenedor("C1"));
  p.agrupacionesPendientes.push_back(std::make_unique<UnionResEspacio>("G1"));
  // A group of the last results: it goes with the tree, in the view too.
  struct Vigilado : UnionResEspacio {
    // Sets an outside flag when destroyed, to show that the group is really deleted and not merely
    // detached from the tree.
    explicit Vigilado(bool& b) : UnionResEspacio("G2"), borrado(b) {}
    ~Vigilado() override { borrado = true; }
    bool& borrado;
  };
  bool borrado = false;
  p.DameArbolResultados().AnadeRaiz("Agrupaciones", 58)->AnadeHijo("G2", 1)->agrupacion = new Vigilado(borrado);
  Defectos::DameInstancia()->PEInclinacion = 45.0f;  // 90 at start
  p.LimpiaModelo();
  EXPECT_TRUE(borrado);
  EXPECT_TRUE(p.DameArbolResultados().Raices().empty());
  // The view holds its own copy of the tree, so emptying the model's tree is not enough: the
  // window must be told as well.
  EXPECT_NE(std::find(v.arbolesVaciados.begin(), v.arbolesVaciados.end(), "tvResultados"), v.arbolesVaciados.end());
  EXPECT_EQ(bdHorariosDiarios::DameInstancia(3)->NumeroHijos(), 0);
  EXPECT_EQ(bdCondicionOperacion::DameInstancia(3)->NumeroHijos(), 0);
  EXPECT_TRUE(p.agrupacionesPendientes.empty());
  EXPECT_EQ(Defectos::DameInstancia()->PEInclinacion, 90.0f);
  EXPECT_EQ(p.DameResultadosTarvo(), nullptr);
  p.FormDestroy();
}

// An empty command line must leave the initial values untouched: the project path stays "Defecto"
// and the batch result stays -1.
TEST_F(ProgramaTest, LineaDeOrdenesVaciaNoHaceNada) {
  instala(4, 0);
  ProgramaPrincipal p(v);
  p.ProcesaLineaComandos("");
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_EQ(p.rutaProyecto, "Defecto");
  EXPECT_EQ(p.resultadoLote, -1);
}

}  // namespace

// The library exchange: the exchange file's header by edition, the library manager
// started on it (a stand-in that rewrites the file), and the reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "library/GestorBD.h"

namespace fs = std::filesystem;

namespace {

using prueba::lee;

// Dashed comment line with its CRLF. Every header expected below opens with it, and for edition 7
// it is the whole file.
const std::string kRegla = "$ ------------------------------------------------------------------\r\n";

// Each test calls arranca first, then writes, alters or reloads the exchange file and compares the
// library text and the change flags before and after. The program is held by pointer because it
// has to be built after instala has prepared the folders.
class IntercambioLibreriaTest : public EntornoPrograma {
 protected:
  // Works on a copy of the example under dir_, so nothing a test does reaches the example itself.
  // The messages are cleared last, which leaves only those of the step under test.
  void arranca(int edicion) {
    instala(edicion, 0);
    p = std::make_unique<ProgramaPrincipal>(v);
    ASSERT_TRUE(p->FormCreate());
    const std::string ruta = dir_ + "obra/Vivienda.cte";
    fs::create_directories(dir_ + "obra");
    fs::copy_file(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte", ruta);
    ASSERT_TRUE(p->AbrirProyecto(ruta));
    sumidero_->limpia();
  }
  // The model is emptied while the program still exists, and the base clean-up comes last. The
  // null check covers a start that failed before the program was built.
  void TearDown() override {
    if (p) p->LimpiaModelo();
    p.reset();
    EntornoPrograma::TearDown();
  }
  // The stand-in library manager in the executables folder, with its script.
  void gestorFalso(const std::string& guion) {
    fs::copy_file(PROGRAMA_FALSO, dir_ + "Kalp");
    std::ofstream(dir_ + "Kalp.guion") << guion;
  }
  // Snapshot of the library as text, so that two states can be compared with one equality.
  std::string biblioteca() {
    std::ostringstream s;
    p->gestorBD->EscribeBDL(s);
    return s.str();
  }
  Cambios* cambios() { return Cambios::DameInstancia(); }
  std::string intercambio() { return Directorios::DameInstancia()->DameRutaTemporal("Vivienda.bdc"); }

  VentanaDoble v;
  std::unique_ptr<ProgramaPrincipal> p;
};

TEST_F(IntercambioLibreriaTest, CabeceraDelFicheroPorEdicion) {
  struct Caso {
    int edicion;
    std::string cabecera;
    bool conLibreria;
  };
  // Spacing matters here: editions 0 and 4 write CAMBIO at the start of its line, while 1, 8 and 9
  // put one blank before it.
  const Caso casos[] = {
      {0, kRegla + "$ Fichero de entrada de datos Tarvo\r\n$PROGRAM = Tarvo\r\n\r\nCAMBIO = NO\r\n", true},
      {4, kRegla + "$ Fichero de entrada de datos Tarvo\r\n$PROGRAM = Tarvo\r\n\r\nCAMBIO = NO\r\n", true},
      {1, kRegla + "$ Fichero de entrada de datos Hovnar\r\n\r\nPROGRAM = HV\r\n CAMBIO = NO\r\n", true},
      {8, kRegla + "$ Fichero de entrada de datos CAPACIDAD ADICIONAL\r\n\r\nPROGRAM = CA\r\n CAMBIO = NO\r\n", false},
      {9, kRegla + "$ Fichero de entrada de datos GESTOR RESULTADOS\r\n\r\nPROGRAM = CA\r\n CAMBIO = NO\r\n", false},
      {7, kRegla, false},
  };
  // Started once. Only the edition changes in the loop, so every case writes the same loaded
  // library.
  arranca(0);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.edicion);
    Version::DameInstancia()->PonVersion(static_cast<unsigned char>(c.edicion));
    ASSERT_TRUE(p->EscribeFicheroIntercambio("x.bdc"));
    const std::string texto = lee(Directorios::DameInstancia()->DameRutaTemporal("x.bdc"));
    // Searching backwards from position 0 can match only at 0, so this means "starts with".
    EXPECT_EQ(texto.rfind(c.cabecera, 0), 0u);
    EXPECT_EQ(texto.find("$ Final de la base de datos ") != std::string::npos, c.conLibreria);
    if (!c.conLibreria && c.edicion == 7) {
      EXPECT_EQ(texto, c.cabecera);
    }
    EXPECT_EQ(texto.find("$CODE"), std::string::npos);
  }
}

TEST_F(IntercambioLibreriaTest, UnFicheroDevueltoSinCambiosDejaLaLibreriaYElIndicador) {
  arranca(0);
  const std::string antes = biblioteca();
  // Both starting values are needed: with false alone, a reload that cleared the flag would go
  // unnoticed.
  for (bool modificado : {false, true}) {
    cambios()->PonIndicador("Cambios", modificado);
    ASSERT_TRUE(p->EscribeFicheroIntercambio("Vivienda.bdc"));
    EXPECT_TRUE(p->RecargaLibreria("Vivienda.bdc"));
    EXPECT_EQ(cambios()->DameIndicador("Cambios"), modificado);
    EXPECT_EQ(biblioteca(), antes);
  }
}

TEST_F(IntercambioLibreriaTest, ElGestorQueGuardaUnCambioMarcaElProyecto) {
  arranca(0);
  cambios()->PonIndicador("Cambios", false);
  // Starts as true so that the false expected below can only come from the reload.
  cambios()->PonIndicador("Calculado", true);
  const std::string antes = biblioteca();
  gestorFalso("antepone $1 CAMBIO = SI\n");
  p->btnBaseDatosClick();
  // One call, with the exchange file's full path as its only argument.
  const std::string llamadas = lee(dir_ + "llamadas.txt");
  EXPECT_EQ(llamadas.rfind("Kalp|", 0), 0u);
  // One bar follows the program name and the other precedes the path, which is why the last bar is
  // where the argument is cut out.
  EXPECT_EQ(std::count(llamadas.begin(), llamadas.end(), '|'), 2);
  EXPECT_EQ(llamadas.substr(llamadas.rfind('|')), "|" + intercambio() + "\n");
  EXPECT_TRUE(cambios()->DameIndicador("Cambios"));
  EXPECT_FALSE(cambios()->DameIndicador("Calculado"));
  EXPECT_EQ(biblioteca(), antes);
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_GE(v.blancas, 1);
}

TEST_F(IntercambioLibreriaTest, ElCambioDeLaEdicionDeCargasSeEncuentraConSuBlanco) {
  arranca(1);
  cambios()->PonIndicador("Cambios", false);
  ASSERT_TRUE(p->EscribeFicheroIntercambio("Vivienda.bdc"));
  std::string texto = lee(intercambio());
  const size_t donde = texto.find(" CAMBIO = NO");
  ASSERT_NE(donde, std::string::npos);
  // The searched text is 12 characters with its leading blank, and its replacement is equally
  // long, so nothing else in the file moves.
  texto.replace(donde, 12, " CAMBIO = SI");
  std::ofstream(intercambio(), std::ios::binary) << texto;
  EXPECT_TRUE(p->RecargaLibreria("Vivienda.bdc"));
  EXPECT_TRUE(cambios()->DameIndicador("Cambios"));
}

TEST_F(IntercambioLibreriaTest, UnFicheroCortadoNoVaciaLaLibreria) {
  arranca(0);
  cambios()->PonIndicador("Cambios", false);
  const std::string antes = biblioteca();
  // An empty library would make the equality below hold for nothing.
  ASSERT_NE(antes.find("MATERIAL"), std::string::npos);
  // The file announces a change and is also cut short. The announcement must not be enough to
  // replace the library or set the flag.
  gestorFalso("antepone $1 CAMBIO = SI\ntrunca $1 400\n");
  p->btnBaseDatosClick();
  EXPECT_EQ(biblioteca(), antes);
  EXPECT_FALSE(cambios()->DameIndicador("Cambios"));
  EXPECT_EQ(cuenta("no está completa"), 1);

  // A file that is gone: both messages, and nothing changes either.
  sumidero_->limpia();
  // The exchange file outlives the click, so it has to be removed by hand to reach the failure to
  // open.
  fs::remove(intercambio());
  EXPECT_FALSE(p->RecargaLibreria("Vivienda.bdc"));
  EXPECT_EQ(cuenta("No se puede abrir la libreria.\n"), 1);
  EXPECT_EQ(cuenta("No se puede abrir el fichero"), 1);
  EXPECT_EQ(biblioteca(), antes);
}

#ifdef KALP_EXE
TEST_F(IntercambioLibreriaTest, ElGestorRealSinPantallaDevuelveElFicheroComoSeEscribio) {
  arranca(0);
  cambios()->PonIndicador("Cambios", false);
  cambios()->PonIndicador("Calculado", true);
  const std::string antes = biblioteca();
  fs::copy_file(KALP_EXE, dir_ + "Kalp");
  // Without a display the manager opens the file and ends, nobody having saved.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  p->btnBaseDatosClick();
  EXPECT_NE(lee(intercambio()).find("CAMBIO = NO"), std::string::npos);
  EXPECT_FALSE(cambios()->DameIndicador("Cambios"));
  EXPECT_EQ(biblioteca(), antes);
  EXPECT_TRUE(sumidero_->mensajes.empty());
}
#endif

TEST_F(IntercambioLibreriaTest, SinGestorNoSeEscribeNiSeArrancaNada) {
  arranca(0);
  p->btnBaseDatosClick();
  // The manager is missing, which is what the message says (no corrupt file).
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "No se pudo abrir el programa: " + dir_ + "Kalp.\n");
  // The manager is looked for before the file is written, so a failed start leaves no exchange
  // file behind.
  EXPECT_FALSE(fs::exists(intercambio()));
}

}  // namespace

#include "core/FicheroLog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;

namespace {

// Each test runs on its own installation folder whose temporary directory holds the log.
class FicheroLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::string(SUITE_TEST_WORK) + "/ficherolog/" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    fs::remove_all(dir_);
    fs::create_directories(dir_ + "tmp");
    ASSERT_TRUE(ficheros::escribeFicheroAtomico(dir_ + "config.ini", "TMP = \"tmp\\\"\r\n"));
    libera();
    Directorios::PonDirectorioPrograma(dir_);
  }
  void TearDown() override {
    libera();
    Directorios::PonDirectorioPrograma("");
  }
  static void libera() {
    FicheroLog::Libera();
    Directorios::Libera();
    Error::Libera();
    Idioma::Libera();
  }
  std::string fichero() const {
    std::string t;
    ficheros::leeFichero(dir_ + "tmp/VaveRoz.log", t);
    return t;
  }
  // The error part of the file, between the heading and the closing asterisks.
  std::string errores() const {
    const std::string t = fichero();
    const std::string cabeza = "**** LISTA DE ERRORES **** \r\n";
    const size_t a = t.find(cabeza);
    const size_t b = t.rfind("**************************");
    if (a == std::string::npos || b == std::string::npos) return "?";
    return t.substr(a + cabeza.size(), b - a - cabeza.size());
  }
  std::string dir_;
};

}  // namespace

TEST_F(FicheroLogTest, AFreshLogWritesTheGoldenFile) {
  FicheroLog::DameInstancia();
  std::string esperado;
  ASSERT_TRUE(ficheros::leeFichero(std::string(SUITE_TEST_FIXTURES) + "/VaveRoz_inicial.log", esperado));
  EXPECT_EQ(fichero(), esperado);
  // Inicializa forgets what the checks had put in.
  FicheroLog::DameInstancia()->PonEstado(2, "mal");
  FicheroLog::DameInstancia()->AnadeError(2, "S1 sin suelo");
  FicheroLog::DameInstancia()->Inicializa();
  EXPECT_EQ(fichero(), esperado);
  EXPECT_FALSE(FicheroLog::DameInstancia()->EstaInspeccionado(FicheroLog::Espacio));
}

TEST_F(FicheroLogTest, ErrorLinesAreSortedWithoutRegardToCaseAndNotRepeated) {
  FicheroLog* log = FicheroLog::DameInstancia();
  log->AnadeError(1, "P01 sin poligono");
  log->AnadeError(2, "S1 sin suelo");
  log->AnadeError(99, "beta");
  log->AnadeError(99, "alfa");
  log->AnadeError(2, "s1 SIN SUELO");  // the same line but for case
  log->AnadeError(2, "S1 sin suelo");
  EXPECT_EQ(errores(), "alfa\r\nbeta\r\nESPACIO: S1 sin suelo\r\nPLANTA: P01 sin poligono\r\n");
  EXPECT_EQ(log->DameErrores().size(), 4u);
}

TEST_F(FicheroLogTest, PrefixesByKind) {
  EXPECT_EQ(FicheroLog::Prefijo(3), "MURO EXTERIOR: ");
  EXPECT_EQ(FicheroLog::Prefijo(6), "MURO CONT TER: ");
  EXPECT_EQ(FicheroLog::Prefijo(7), "SOMBRA: ");
  EXPECT_EQ(FicheroLog::Prefijo(13), "MATERIAL: ");
  EXPECT_EQ(FicheroLog::Prefijo(36), "CONDICI\xd3N OPERACI\xd3N: ");  // Windows-1252 bytes
  EXPECT_EQ(FicheroLog::Prefijo(9), "");
  EXPECT_EQ(FicheroLog::Prefijo(16), "HUECO: ");
  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  EXPECT_EQ(FicheroLog::Prefijo(16), "VANO: ");
  FicheroLog::DameInstancia()->AnadeError(16, "H1 sin marco");
  EXPECT_EQ(errores(), "VANO: H1 sin marco\r\n");
}

TEST_F(FicheroLogTest, AFailedStateStaysFailed) {
  FicheroLog* log = FicheroLog::DameInstancia();
  log->PonEstado(3, "mal");
  log->PonEstado(3, "bien");
  EXPECT_EQ(log->DameEstado(FicheroLog::MuroExt), "mal");
  EXPECT_NE(fichero().find("MUROEXT   =mal\r\n"), std::string::npos);
  log->PonEstado(7, "mal");  // shades set no state
  const std::string t = fichero();
  EXPECT_EQ(t.find("=mal"), t.find("MUROEXT   =mal") + 10);
  EXPECT_EQ(t.find("=mal", t.find("=mal") + 1), std::string::npos);
  EXPECT_FALSE(log->TodoCorrecto());
}

TEST_F(FicheroLogTest, OnlyInspectedKindsCountAsFailed) {
  FicheroLog* log = FicheroLog::DameInstancia();
  log->PonEstado(1, "bien");
  EXPECT_TRUE(log->TodoCorrecto());

  // The file says "mal" for a kind nobody inspected since Inicializa, and for the
  // Trombe walls, which are never examined.
  std::string t = fichero();
  t.replace(t.find("ESPACIO   =bien"), 15, "ESPACIO   =mal");
  t.replace(t.find("MUROTR    =bien"), 15, "MUROTR    =mal");
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(dir_ + "tmp/VaveRoz.log", t));
  EXPECT_TRUE(log->TodoCorrecto());
  EXPECT_EQ(log->DameEstado(FicheroLog::Espacio), "mal");  // read back

  t.replace(t.find("PLANTA    =bien"), 15, "PLANTA    =mal");
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(dir_ + "tmp/VaveRoz.log", t));
  EXPECT_FALSE(log->TodoCorrecto());

  // An unreadable file leaves the states as they were.
  fs::remove(dir_ + "tmp/VaveRoz.log");
  EXPECT_FALSE(log->TodoCorrecto());
}

TEST_F(FicheroLogTest, AFileThatCannotBeWrittenIsReportedAndTheStateKept) {
  mensajes::SumideroGrabador sumidero;
  FicheroLog* log = FicheroLog::DameInstancia();
  sumidero.limpia();
  fs::remove_all(dir_ + "tmp");
  log->AnadeError(0, "sin plantas");
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_EQ(sumidero.mensajes[0].texto, "No se puede abrir el fichero: " + dir_ + "tmp/VaveRoz.log.\n");
  EXPECT_EQ(sumidero.mensajes[0].titulo, "Información");
  ASSERT_EQ(log->DameErrores().size(), 1u);
  EXPECT_EQ(log->DameErrores()[0], "EDIFICIO: sin plantas\n");
  fs::create_directories(dir_ + "tmp");
  log->PonEstado(0, "mal");
  EXPECT_NE(fichero().find("EDIFICIO  =mal\r\n"), std::string::npos);
  EXPECT_EQ(errores(), "EDIFICIO: sin plantas\r\n");
}

// A state set once per wall must not rewrite the file once per wall; a file changed by
// someone else since is written again.
TEST_F(FicheroLogTest, TheFileIsWrittenAgainOnlyWhenItsTextChanges) {
  FicheroLog* log = FicheroLog::DameInstancia();
  log->PonEstado(3, "bien");
  const std::string ruta = dir_ + "tmp/VaveRoz.log";
  const auto nodo = [&] {
    struct stat s {};
    return ::stat(ruta.c_str(), &s) == 0 ? s.st_ino : ino_t(0);
  };
  const ino_t primero = nodo();
  ASSERT_NE(primero, ino_t(0));
  for (int i = 0; i < 50; ++i) log->PonEstado(3, "bien");
  log->AnadeError(3, "sin capas");
  const ino_t conError = nodo();
  EXPECT_NE(conError, primero);  // a new text is a new file (written through a temporary)
  for (int i = 0; i < 50; ++i) {
    log->PonEstado(3, "bien");
    log->AnadeError(3, "SIN CAPAS");  // the same line, case aside
  }
  EXPECT_EQ(nodo(), conError);
  EXPECT_EQ(errores(), "MURO EXTERIOR: sin capas\r\n");

  ASSERT_TRUE(ficheros::escribeFicheroAtomico(ruta, "otro texto"));
  log->PonEstado(3, "bien");
  EXPECT_EQ(errores(), "MURO EXTERIOR: sin capas\r\n");
  fs::remove(ruta);
  log->PonEstado(3, "bien");
  EXPECT_NE(fichero().find("MUROEXT   =bien\r\n"), std::string::npos);
}

// Another project open: its next state goes to that project's own folder, the same text
// and all, and none stays in the folder before.
TEST_F(FicheroLogTest, TheLogFollowsTheProjectOpenNow) {
  FicheroLog* log = FicheroLog::DameInstancia();
  log->PonEstado(3, "bien");
  const std::string comun = dir_ + "tmp/VaveRoz.log";
  ASSERT_TRUE(fs::exists(comun));
  Directorios* d = Directorios::DameInstancia();
  std::string antes = comun;
  for (const char* proyecto : {"casa.cte", "otra.cte"}) {
    d->PonProyecto(dir_ + proyecto);
    const std::string suya = d->DameRutaTemporal("VaveRoz.log");
    ASSERT_NE(suya, antes);
    log->PonEstado(3, "bien");
    EXPECT_TRUE(fs::is_regular_file(suya)) << suya;
    EXPECT_FALSE(fs::exists(antes)) << antes;
    antes = suya;
  }
}

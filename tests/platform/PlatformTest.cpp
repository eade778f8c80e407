/*
 * Exercises the platform helpers against real files, standard error and child processes instead of
 * doubles. Tests that touch the disk start from an emptied folder of their own and then list it,
 * so a temporary file left behind shows up. Where a limit or a lock must belong to another
 * process, the test forks and the child answers through its exit status, since a failed
 * expectation there would not reach the parent. The edition asked for and the installed message
 * sink are shared by the process, so tests set them before relying on them.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/BuscaFichero.h"
#include "platform/CerrojoFichero.h"
#include "platform/FicheroIni.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "platform/Uso.h"

namespace fs = std::filesystem;

namespace {
// Wipes whatever an earlier run left, so the folder starts empty. Two calls with the same name
// destroy each other's files; give each test its own.
fs::path trabajo(const std::string& sub) {
  fs::path p = fs::path(SUITE_TEST_WORK) / sub;
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}
}  // namespace

// "--edicion N" anywhere on the line is taken out before the forms are matched; a code
// that is no edition, or a missing one, is a wrong call.
TEST(Uso, EditionOptionIsTakenOutOfTheLine) {
  struct Caso {
    std::vector<std::string> linea;
    int codigo;
    int edicion;
    std::vector<std::string> queda;
  };
  // In the first row the four arguments become two, "p" and "a". The third fails for another
  // reason than the last three: once its option is taken out no argument is left, and Con(1) wants
  // one.
  const Caso casos[] = {
      {{"p", "--edicion", "4", "a"}, uso::kSigue, 4, {"p", "a"}},
      {{"p", "a", "--edicion", "0"}, uso::kSigue, 0, {"p", "a"}},
      {{"p", "--edicion", "10"}, 2, -1, {}},  // no arguments is not a form here
      {{"p", "a", "--edicion", "5"}, 2, -1, {}},
      {{"p", "a", "--edicion"}, 2, -1, {}},
      {{"p", "a", "--edicion", "x4"}, 2, -1, {}},
  };
  for (const Caso& c : casos) {
    // Cleared for each row, so an edition accepted in the row before cannot pass for this one's.
    uso::PonEdicionPedida(-1);
    std::vector<std::string> copia = c.linea;
    // A writable copy, because argv holds plain char pointers. They point into these strings, so
    // the vector must not change while argv is in use.
    std::vector<char*> argv;
    for (std::string& a : copia) argv.push_back(a.data());
    // Ends the array with null as main's argv does; argc does not count it.
    argv.push_back(nullptr);
    int argc = static_cast<int>(c.linea.size());
    testing::internal::CaptureStderr();
    // Changes both argc and argv in place, which is why the checks below read them again.
    const int codigo = uso::Comprueba(argc, argv.data(), "uso: p A\n", uso::Con(1));
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(codigo, c.codigo) << c.linea.size();
    if (codigo != uso::kSigue) {
      EXPECT_NE(error.find("uso: p A"), std::string::npos);
      EXPECT_NE(error.find("--edicion N"), std::string::npos);
      continue;
    }
    EXPECT_EQ(uso::EdicionPedida(), c.edicion);
    ASSERT_EQ(argc, static_cast<int>(c.queda.size()));
    for (int i = 0; i < argc; ++i) EXPECT_EQ(argv[size_t(i)], c.queda[size_t(i)]);
    // The terminator has to move down with the arguments: with four reduced to two, argv[2] must
    // be null.
    EXPECT_EQ(argv[size_t(argc)], nullptr);
  }
  uso::PonEdicionPedida(-1);
}

TEST(BuscaFichero, FindsNamesIgnoringCase) {
  auto dir = trabajo("busca");
  fs::create_directories(dir / "Meteo");
  std::ofstream(dir / "Meteo" / "ZonaD3.MET") << "x";
  // The answer is the path as spelled on disk, with the folder's case corrected as well as the
  // file's.
  EXPECT_EQ(buscafichero::busca((dir / "meteo" / "zonad3.met").string()), (dir / "Meteo" / "ZonaD3.MET").string());
  EXPECT_EQ(buscafichero::busca((dir / "Meteo" / "ZonaD3.MET").string()), (dir / "Meteo" / "ZonaD3.MET").string());
  // The folder matches when case is ignored but the file does not; a failed search gives an empty
  // string, not the path asked for.
  EXPECT_EQ(buscafichero::busca((dir / "meteo" / "otra.met").string()), "");
}

TEST(BuscaFichero, NameSafety) {
  for (const char* bueno : {"a.bdc", "lib/a.bdc", "Proyecto 1.cte"}) EXPECT_TRUE(buscafichero::nombreSeguro(bueno)) << bueno;
  // Refused are absolute paths, drive letters and any ".." step, with either slash, even below a
  // harmless first folder as in "lib/../../a".
  for (const char* malo : {"", "/etc/passwd", "..", "../a", "lib/../../a", "a\\..\\b", "C:\\x", "\\x"})
    EXPECT_FALSE(buscafichero::nombreSeguro(malo)) << malo;
}

TEST(Ficheros, AtomicWriteReplacesAndLeavesNoTemporary) {
  auto dir = trabajo("atomico");
  auto f = (dir / "a.txt").string();
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(f, "uno"));
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(f, "dos"));
  std::string c;
  ASSERT_TRUE(ficheros::leeFichero(f, c));
  EXPECT_EQ(c, "dos");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  // A missing parent folder is not created: the write just reports failure.
  EXPECT_FALSE(ficheros::escribeFicheroAtomico((dir / "no" / "b.txt").string(), "x"));
  EXPECT_FALSE(ficheros::leeFichero((dir / "nada").string(), c));
}

// Only the names in the folder, so a test sees any temporary file left behind.
std::vector<std::string> nombres(const fs::path& dir) {
  std::vector<std::string> n;
  for (const auto& e : fs::directory_iterator(dir)) n.push_back(e.path().filename().string());
  // A directory is listed in no set order, so the names are sorted to compare with a literal list.
  std::sort(n.begin(), n.end());
  return n;
}

TEST(Ficheros, AnOutputReplacesALinkPlantedAtItsNameAndNeverWritesThroughIt) {
  auto dir = trabajo("enlace");
  std::ofstream(dir / "victima.txt") << "intacto";
  fs::create_symlink(dir / "victima.txt", dir / "salida.txt");
  // What is written goes to a temporary file, and Confirma puts that file at the name. The link is
  // therefore replaced as an entry of the folder and its target is not opened.
  ficheros::SalidaAtomica f((dir / "salida.txt").string());
  ASSERT_TRUE(f.Abierta());
  f << "nuevo";
  ASSERT_TRUE(f.Confirma());
  EXPECT_FALSE(fs::is_symlink(dir / "salida.txt"));
  std::string c;
  ASSERT_TRUE(ficheros::leeFichero((dir / "salida.txt").string(), c));
  EXPECT_EQ(c, "nuevo");
  ASSERT_TRUE(ficheros::leeFichero((dir / "victima.txt").string(), c));
  EXPECT_EQ(c, "intacto");
  EXPECT_EQ(nombres(dir), (std::vector<std::string>{"salida.txt", "victima.txt"}));

  // Removing the stale output takes the link, not what it points to.
  fs::create_symlink(dir / "victima.txt", dir / "viejo.res");
  EXPECT_TRUE(ficheros::borraSalida((dir / "viejo.res").string()));
  // An output that was not there counts as removed: true means that nothing stands at the name.
  EXPECT_TRUE(ficheros::borraSalida((dir / "nunca.res").string()));
  // Looks at the link itself, so the answer does not depend on whether its target exists.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "viejo.res")));
  EXPECT_TRUE(fs::exists(dir / "victima.txt"));
}

TEST(Ficheros, AnOutputWrittenAtItsPlacesReadsBackAndAppearsWhole) {
  auto dir = trabajo("lugares");
  ficheros::SalidaAtomica f((dir / "r.bin").string());
  // Positions count from the start and may come in any order. After the three writes the eight
  // bytes go from "....abcd" to "0123abcd" to "0123abXY", so six bytes read from position 2 are
  // "23abXY".
  ASSERT_TRUE(f.EscribeEn(4, "abcd", 4));
  ASSERT_TRUE(f.EscribeEn(0, "0123", 4));
  ASSERT_TRUE(f.EscribeEn(6, "XY", 2));
  char b[8] = {};
  ASSERT_TRUE(f.LeeDe(2, b, 6));
  EXPECT_EQ(std::string(b, 6), "23abXY");
  EXPECT_FALSE(f.LeeDe(6, b, 4));  // past the end
  // The name stays free until Confirma, so a reader finds no output or a whole one.
  EXPECT_FALSE(fs::exists(dir / "r.bin"));
  ASSERT_TRUE(f.Confirma());
  std::string c;
  ASSERT_TRUE(ficheros::leeFichero((dir / "r.bin").string(), c));
  EXPECT_EQ(c, "0123abXY");
}

TEST(Ficheros, AnUnconfirmedOutputLeavesTheTargetAsItWasAndNoTemporary) {
  auto dir = trabajo("descarta");
  std::ofstream(dir / "a.res") << "anterior";
  {
    ficheros::SalidaAtomica f((dir / "a.res").string());
    f << std::string(100000, 'x');  // past the buffer: bytes reach the temporary file
    // The earlier result and the temporary file, which is made in the same folder as its target.
    EXPECT_EQ(nombres(dir).size(), 2u);
  }  // an early stop unwinds through here
  std::string c;
  ASSERT_TRUE(ficheros::leeFichero((dir / "a.res").string(), c));
  EXPECT_EQ(c, "anterior");
  EXPECT_EQ(nombres(dir), std::vector<std::string>{"a.res"});
  // The folder does not exist, so no temporary file can be made: the stream starts in a failed
  // state and Confirma must report it.
  ficheros::SalidaAtomica nunca((dir / "no" / "b.res").string());
  EXPECT_FALSE(nunca.Abierta());
  EXPECT_TRUE(nunca.fail());
  EXPECT_FALSE(nunca.Confirma());
}

// A full disk, as a file-size limit in a child process (works without privileges):
// the write fails, the output is not there and nothing half-written is left.
TEST(Ficheros, AFullDiskLeavesNoOutputAndNoTemporary) {
  auto dir = trabajo("lleno");
  const std::string ruta = (dir / "grande.res").string();
  // The size limit holds for a whole process, so it is set in a child and the test's own process
  // keeps its limits.
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    const rlimit limite{64 * 1024, 64 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limite) != 0) _exit(10);
    const bool entero = ficheros::escribeFicheroAtomico(ruta, std::string(300000, 'x'));
    ficheros::SalidaAtomica f(ruta);
    f << std::string(300000, 'y');
    const bool flujo = f.Confirma();
    // Exit codes: 10 the limit could not be set, 11 the one-call write claimed success, 12 the
    // stream did, 0 both failed as they should. _exit runs no destructors, so the temporary file
    // must already be gone when Confirma returns.
    _exit(entero ? 11 : flujo ? 12 : 0);
  }
  int estado = 0;
  ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0);
  EXPECT_TRUE(nombres(dir).empty()) << nombres(dir).front();
}

TEST(Ficheros, ReadsWholeFilesPastTheReadBlockAndReplacesTheString) {
  auto dir = trabajo("largo");
  std::string bytes(200001, 'a');
  // Scatters other values among the letters, zero and bytes above 127 included: position 0 gets 0
  // and position 997 gets 244. A reader that stopped at a zero byte would be caught.
  for (size_t i = 0; i < bytes.size(); i += 997) bytes[i] = static_cast<char>(i % 251);
  const auto f = (dir / "b.bin").string();
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(f, bytes));
  std::string c = "lo que habia";
  ASSERT_TRUE(ficheros::leeFichero(f, c));
  EXPECT_EQ(c, bytes);
}

TEST(FicheroIni, ReadsWritesIgnoringCase) {
  auto dir = trabajo("ini");
  auto ruta = (dir / "registro.ini").string();
  {
    // Binary, so the mixed line ends reach the file as written: some lines end in CR LF, others in
    // LF alone.
    std::ofstream f(ruta, std::ios::binary);
    f << "; comment\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRIMSEL-GT]\r\nApp = /opt/gt\r\n\r\n[Otra]\nk=v\n";
  }
  FicheroIni ini(ruta);
  ASSERT_TRUE(ini.carga());
  EXPECT_EQ(ini.lee("hkey_local_machine\\software\\brimsel-gt", "app").value_or(""), "/opt/gt");
  EXPECT_EQ(ini.lee("Otra", "k", "d"), "v");
  EXPECT_EQ(ini.lee("Otra", "nada", "d"), "d");
  ini.escribe("Nueva", "x", "1");
  // Must change k in the existing [Otra] despite the different case, not add a second section or
  // key; the reload below reads "w" under the old spelling.
  ini.escribe("otra", "K", "w");
  ASSERT_TRUE(ini.guarda());
  FicheroIni otra(ruta);
  otra.carga();
  EXPECT_EQ(otra.lee("Nueva", "x", ""), "1");
  EXPECT_EQ(otra.lee("Otra", "k", ""), "w");
  FicheroIni ausente((dir / "nada.ini").string());
  // A file that does not exist loads as an empty one and is no error; without a default, a missing
  // key then gives an empty optional.
  EXPECT_TRUE(ausente.carga());
  EXPECT_FALSE(ausente.lee("a", "b").has_value());
}

TEST(Mensajes, RecordingSinkAnswersFromScriptAndRestores) {
  {
    mensajes::SumideroGrabador g;
    g.respuestas.push_back(mensajes::Respuesta::No);
    EXPECT_EQ(mensajes::muestra("¿Seguro?", "Confirmación", mensajes::Icono::Pregunta, mensajes::Botones::SiNo),
              mensajes::Respuesta::No);
    // The script held one answer and the question above used it up, so this message gets Ok.
    EXPECT_EQ(mensajes::muestra("Hecho", "Información"), mensajes::Respuesta::Ok);
    ASSERT_EQ(g.mensajes.size(), 2u);
    EXPECT_EQ(g.mensajes[0].titulo, "Confirmación");
    EXPECT_EQ(g.mensajes[0].icono, mensajes::Icono::Pregunta);
    {
      // Sinks nest: the inner one takes the messages while it lives, and its end puts the outer
      // one back. That one goes from two messages to three, without the "x".
      mensajes::SumideroGrabador interno;
      mensajes::muestra("x", "y");
      EXPECT_EQ(interno.mensajes.size(), 1u);
    }
    mensajes::muestra("z", "y");
    EXPECT_EQ(g.mensajes.size(), 3u);
  }
}

// Without a display nobody answers: the default sink never says yes to a question.
TEST(Mensajes, SinUsuarioCadaPreguntaTomaLaRespuestaQueNoCambiaNada) {
  using mensajes::Botones;
  using mensajes::Respuesta;
  const std::pair<Botones, Respuesta> casos[] = {{Botones::Ok, Respuesta::Ok},
                                                 {Botones::SiNo, Respuesta::No},
                                                 {Botones::SiNoCancelar, Respuesta::Cancelar},
                                                 {Botones::OkCancelar, Respuesta::Cancelar}};
  // Null puts the default sink back, the one that has no user to ask.
  mensajes::instala(nullptr);
  for (const auto& [botones, respuesta] : casos)
    EXPECT_EQ(mensajes::muestra("¿Desea guardar los cambios?", "Confirmación", mensajes::Icono::Pregunta, botones),
              respuesta);
}

// Without a display a message is a line of the error output, its caption in brackets;
// one without a caption has no empty brackets.
TEST(Mensajes, SinUsuarioElMensajeEsUnaLineaConSuTitulo) {
  mensajes::instala(nullptr);
  for (const auto& [titulo, linea] : {std::pair<std::string, std::string>{"Error", "[Error] Falta algo\n"},
                                      {"", "Falta algo\n"}}) {
    testing::internal::CaptureStderr();
    mensajes::muestra("Falta algo", titulo);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), linea);
  }
}

// The lock is one holder's, across processes; a program the holder starts does not
// keep it once the holder has gone, however it went.
TEST(CerrojoFichero, OneHolderAcrossProcessesAndNotInherited) {
  const std::string ruta = (trabajo("cerrojo") / "Calculo.lck").string();
  // Tells whether another process can take the lock at this moment. The child tries, answers by
  // its exit status and ends, which frees what it took.
  auto otroProceso = [&ruta] {
    const pid_t pid = fork();
    if (pid == 0) {
      CerrojoFichero c;
      _exit(c.Toma(ruta) ? 0 : 1);
    }
    int estado = 0;
    waitpid(pid, &estado, 0);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
  };
  {
    CerrojoFichero uno;
    ASSERT_TRUE(uno.Toma(ruta));
    // A second object is refused even within the same process, so the lock belongs to the object
    // that took it and not to the process.
    CerrojoFichero dos;
    EXPECT_FALSE(dos.Toma(ruta));
    EXPECT_FALSE(otroProceso());
  }
  EXPECT_TRUE(otroProceso());

  // A holder that starts a program and ends without letting go: the program (still
  // running) holds nothing. The pipe closes when the program's exec has happened.
  int tubo[2];
  // Both ends close on exec. The started program thus drops its copy of the writing end at the
  // moment it becomes sleep.
  ASSERT_EQ(pipe2(tubo, O_CLOEXEC), 0);
  const pid_t titular = fork();
  if (titular == 0) {
    CerrojoFichero c;
    if (!c.Toma(ruta)) _exit(1);
    if (fork() == 0) {
      // Not on the test's output, which the test runner reads to its end.
      const int nulo = open("/dev/null", O_WRONLY);
      dup2(nulo, STDOUT_FILENO);
      dup2(nulo, STDERR_FILENO);
      execl("/bin/sleep", "sleep", "3", static_cast<char*>(nullptr));
      _exit(127);
    }
    // Ends without running the destructor of the lock, so the system alone frees it as the process
    // goes.
    _exit(0);
  }
  // The test's own copy of the writing end has to go first, or the read below would never see the
  // end of the pipe.
  close(tubo[1]);
  int estado = 0;
  waitpid(titular, &estado, 0);
  char c;
  // Nobody writes, so this waits until the holder has ended and its child has reached exec; the
  // lock is then tried while sleep is still running.
  while (read(tubo[0], &c, 1) > 0) {
  }
  close(tubo[0]);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
  CerrojoFichero tras;
  EXPECT_TRUE(tras.Toma(ruta));
}

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Escritorio.h"
#include "platform/Procesos.h"

namespace fs = std::filesystem;

namespace {

// A test process a shell without job control starts in the background inherits SIGINT
// ignored, and the handlers keep what they find: SIGINT as a terminal leaves it, set
// before any test takes the signals over.
[[maybe_unused]] const bool kInterrupcionPorDefecto = signal(SIGINT, SIG_DFL) != SIG_ERR;

fs::path carpeta(const std::string& sub) {
  fs::path p = fs::path(SUITE_TEST_WORK) / sub;
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

std::string lee(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The stand-in copied into a folder under a name.
fs::path instalaFalso(const fs::path& dir, const std::string& nombre) {
  fs::copy_file(PROGRAMA_FALSO, dir / nombre);
  return dir / nombre;
}

}  // namespace

TEST(Procesos, ArgumentsReachTheChildOneByOneInItsFolderAndItsExitCodeComesBack) {
  const fs::path dir = carpeta("procesos_argumentos");
  const fs::path programa = instalaFalso(dir, "Zembra");
  std::ofstream(dir / "Zembra.guion") << "codigo 3\n";
  const fs::path antes = fs::current_path();
  // Blanks, quotes and shell characters stay inside their own argument.
  EXPECT_EQ(procesos::EjecutaYEspera(programa.string(), {"a b", "$(rm -rf x)", "'c'", ""}, dir.string()), 3);
  EXPECT_EQ(fs::current_path(), antes);
  EXPECT_EQ(lee(dir / "llamadas.txt"), "Zembra|" + dir.string() + "|a b|$(rm -rf x)|'c'|\n");
}

// Extra variables reach the child, replacing their namesakes; the rest is inherited.
TEST(Procesos, ExtraVariablesReachTheChildOverItsInheritedOnes) {
  setenv("PROCESOS_PRUEBA", "viejo", 1);
  setenv("PROCESOS_PRUEBA_LARGA", "queda", 1);
  const std::string guion =
      "test \"$PROCESOS_PRUEBA\" = nuevo && test \"$PROCESOS_OTRA\" = 1 && test \"$PROCESOS_PRUEBA_LARGA\" = queda "
      "&& test -n \"$PATH\" && test \"$(env | grep -c '^PROCESOS_PRUEBA=')\" = 1";
  EXPECT_EQ(procesos::EjecutaYEspera("/bin/sh", {"-c", guion}, "", {"PROCESOS_PRUEBA=nuevo", "PROCESOS_OTRA=1"}), 0);
  EXPECT_EQ(procesos::EjecutaYEspera("/bin/sh", {"-c", "test \"$PROCESOS_PRUEBA\" = viejo"}), 0);
  unsetenv("PROCESOS_PRUEBA");
  unsetenv("PROCESOS_PRUEBA_LARGA");
}

TEST(Procesos, AProgramThatCannotStart) {
  const fs::path dir = carpeta("procesos_falta");
  EXPECT_EQ(procesos::EjecutaYEspera((dir / "Falta").string(), {}), procesos::kNoArranca);
  std::ofstream(dir / "NoEjecutable") << "x";
  EXPECT_EQ(procesos::EjecutaYEspera((dir / "NoEjecutable").string(), {}), procesos::kNoArranca);
  const fs::path programa = instalaFalso(dir, "Falmet");
  EXPECT_EQ(procesos::EjecutaYEspera(programa.string(), {}, (dir / "no-existe").string()), procesos::kNoArranca);
  EXPECT_FALSE(procesos::Lanza((dir / "Falta").string(), {}));
}

TEST(Procesos, ADetachedStartReturnsAndTheProgramRunsOnItsOwn) {
  const fs::path dir = carpeta("procesos_lanza");
  const fs::path programa = instalaFalso(dir, "Brimsel.exe");
  const fs::path antes = fs::current_path();
  fs::current_path(dir);
  const bool lanzado = procesos::Lanza(programa.string(), {});
  fs::current_path(antes);
  ASSERT_TRUE(lanzado);
  for (int i = 0; i < 100 && !fs::exists(dir / "llamadas.txt"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  for (int i = 0; i < 50 && lee(dir / "llamadas.txt").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(lee(dir / "llamadas.txt"), "Brimsel.exe|" + dir.string() + "\n");
}

// A waiting process ended by a signal ends its child and waits for it before it goes,
// and goes as that signal ends it; a child that ignores SIGTERM is killed.
TEST(Procesos, AStoppedParentEndsAndWaitsForItsChild) {
  const fs::path dir = carpeta("procesos_senal");
  struct Caso {
    const char* guion;
    int senal;
  };
  const Caso casos[] = {{"echo $$ > hijo; exec sleep 30", SIGTERM},
                        {"echo $$ > hijo; exec sleep 30", SIGINT},
                        {"trap '' TERM; echo $$ > hijo; while :; do sleep 1; done", SIGTERM}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.guion);
    fs::remove(dir / "hijo");
    const pid_t padre = fork();
    ASSERT_GE(padre, 0);
    if (padre == 0) {
      procesos::EjecutaYEspera("/bin/sh", {"-c", c.guion}, dir.string());
      _exit(0);
    }
    pid_t hijo = 0;
    for (int i = 0; i < 250 && hijo == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      hijo = static_cast<pid_t>(std::atol(lee(dir / "hijo").c_str()));
    }
    ASSERT_GT(hijo, 0);
    kill(padre, c.senal);
    int estado = 0;
    ASSERT_EQ(waitpid(padre, &estado, 0), padre);
    EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == c.senal);
    // Waited for: not even a zombie is left.
    EXPECT_EQ(kill(hijo, 0), -1);
    EXPECT_EQ(errno, ESRCH);
  }
}

// A program stopped on purpose ends as a failed run; once it has ended and hands its
// results over, a stop no longer fails it.
TEST(Procesos, AStopFailsTheRunUntilItHandsItsResultsOver) {
  for (bool entregando : {false, true}) {
    SCOPED_TRACE(entregando);
    const pid_t programa = fork();
    ASSERT_GE(programa, 0);
    if (programa == 0) {
      procesos::TerminaAlRecibirSenal(1, "");
      if (entregando) procesos::IgnoraSenalesDeParada();
      kill(getpid(), SIGTERM);
      _exit(0);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(programa, &estado, 0), programa);
    EXPECT_TRUE(WIFEXITED(estado)) << estado;
    EXPECT_EQ(WEXITSTATUS(estado), entregando ? 0 : 1);
  }
}

namespace {

// The desktop's opener is waited for a moment: its answer says whether the file was
// shown; one still running then (a viewer in the foreground) is taken as showing it.
TEST(Escritorio, TheOpenersAnswerSaysWhetherTheFileWasShown) {
  const fs::path dir = carpeta("escritorio");
  const fs::path registro = dir / "dado.txt";
  auto abridor = [&](const std::string& nombre, const std::string& fin) {
    const fs::path p = dir / nombre;
    std::ofstream(p) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " << registro.string() << "\n" << fin << "\n";
    fs::permissions(p, fs::perms::owner_all);
    return p.string();
  };
  struct Caso {
    std::string abridor;
    bool mostrado;
  };
  const Caso casos[] = {{abridor("muestra", "exit 0"), true},
                        {abridor("sin-visor", "exit 3"), false},
                        {abridor("visor-delante", "exec sleep 5 >/dev/null 2>&1"), true},
                        {(dir / "no-hay").string(), false}};
  const std::string relativo = fs::relative(dir / "informe.pdf").string();
  for (const Caso& c : casos) {
    fs::remove(registro);
    escritorio::PonAbridor(c.abridor);
    const auto antes = std::chrono::steady_clock::now();
    EXPECT_EQ(escritorio::Abre(relativo), c.mostrado) << c.abridor;
    EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::seconds(4)) << c.abridor;
    // Given as one absolute path, never as an option.
    if (fs::exists(c.abridor)) EXPECT_EQ(lee(registro), (dir / "informe.pdf").string() + "\n") << c.abridor;
  }
  escritorio::PonAbridor("");
  EXPECT_NE(escritorio::NoSeMuestra("/x/y.pdf").find("está en /x/y.pdf."), std::string::npos);
}

}  // namespace

/*
 * Checks how ShellAbre passes a document to the opener program, with a small shell script as the
 * opener. Each test starts from an empty folder, registers its script there and, after a
 * successful call, waits for the text the script leaves behind. The registered opener is shared
 * state that stays in force between calls, so each test sets its own before the first call.
 * Success is a result above 32; failures are compared with the named codes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "results/ShellAbre.h"

namespace fs = std::filesystem;

namespace {

fs::path Carpeta(const std::string& sub) {
  fs::path p = fs::path(SUITE_TEST_WORK) / sub;
  // A recibido.txt left by an earlier run would be taken at once for the answer of this one.
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// A stand-in opener that writes each argument it got on a line of its own.
fs::path Abridor(const fs::path& dir) {
  const fs::path abridor = dir / "abridor";
  // The script writes to recibido.tmp and renames it when complete, so whoever waits for
  // recibido.txt never reads half a list.
  std::ofstream(abridor) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                         << (dir / "recibido.tmp").string() << "\"\nmv \"" << (dir / "recibido.tmp").string()
                         << "\" \"" << (dir / "recibido.txt").string() << "\"\n";
  fs::permissions(abridor, fs::perms::owner_all);
  shellabre::PonAbridor(abridor.string());
  return abridor;
}

std::string Recibido(const fs::path& dir) {
  const fs::path r = dir / "recibido.txt";
  // Waits up to 200 x 25 ms = 5 seconds. If nothing arrives the result is empty and the caller's
  // comparison fails.
  for (int i = 0; i < 200 && !fs::exists(r); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  std::ifstream f(r);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

TEST(ShellAbre, TextFileForTheEditorGoesToTheOpenerAsOneArgumentWithoutShell) {
  const fs::path dir = Carpeta("shell_editor");
  Abridor(dir);
  // Blanks, quotes and shell characters in the name stay part of the one argument.
  const fs::path texto = dir / "Proyecto 1; rm -rf $HOME 'x'.txt";
  std::ofstream(texto) << "resumen\n";
  EXPECT_GT(ShellAbre("notepad.exe", texto.string(), "", 5), 32);
  // The opener gets the document only; the editor's name is not passed on.
  EXPECT_EQ(Recibido(dir), texto.string() + "\n");
  EXPECT_TRUE(fs::exists(texto));
}

TEST(ShellAbre, RelativePathsAreTakenFromTheGivenFolderAndADocumentOpensAlone) {
  const fs::path dir = Carpeta("shell_relativo");
  Abridor(dir);
  std::ofstream(dir / "-informe.txt") << "x\n";
  EXPECT_GT(ShellAbre("NOTEPAD.EXE", "-informe.txt", dir.string(), 5), 32);
  EXPECT_EQ(Recibido(dir), (dir / "-informe.txt").string() + "\n");  // absolute: never an option
  // Without this, Recibido would return the first call's text without waiting for the second.
  fs::remove(dir / "recibido.txt");
  EXPECT_GT(ShellAbre((dir / "-informe.txt").string(), "", "", 3), 32);
  EXPECT_EQ(Recibido(dir), (dir / "-informe.txt").string() + "\n");
}

TEST(ShellAbre, MissingFilesAndMissingOpenerFailWithTheShellCodes) {
  const fs::path dir = Carpeta("shell_fallos");
  Abridor(dir);
  EXPECT_EQ(ShellAbre("notepad.exe", (dir / "no-existe.txt").string(), "", 5), shellabre::kNoEncontrado);
  EXPECT_EQ(ShellAbre("notepad.exe", "", "", 5), shellabre::kNoEncontrado);
  EXPECT_EQ(ShellAbre("", "", "", 5), shellabre::kNoEncontrado);
  EXPECT_EQ(ShellAbre((dir / "programa-que-no-existe").string(), "a", "", 5), shellabre::kNoEncontrado);
  // The opener may finish after ShellAbre returns, so a wrongly started one gets time to leave its
  // file.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(dir / "recibido.txt"));

  // The document must exist here, or the result would be kNoEncontrado and say nothing about the
  // opener.
  std::ofstream(dir / "a.txt") << "x\n";
  shellabre::PonAbridor((dir / "sin-abridor").string());
  EXPECT_EQ(ShellAbre("notepad.exe", (dir / "a.txt").string(), "", 5), shellabre::kSinAsociacion);
  shellabre::PonAbridor("");
}

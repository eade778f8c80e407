/*
 * Checks four small services of the engine: the catalogue of user messages, the reading of the
 * family's folders from an ini-style registry file, the stripping of quotes from names, and the
 * hand-over of those folders to the directories object. The message tests work on a shared
 * instance whose error flag outlives a call, so they reset it first and release the instance at
 * the end. The folder tests write their own registro.ini under the test work folder and then look
 * folders up by program name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Texto1252.h"
#include "engine/Directorios.h"
#include "engine/Error.h"
#include "engine/QuitaComillas.h"
#include "engine/Registro.h"

using namespace motor;

TEST(ErrorMotor, CatalogoDeMensajes) {
  Error* e = Error::DameInstancia();
  ASSERT_EQ(e, Error::DameInstancia());
  // The instance is shared by the whole process, so an earlier test may have left the flag set.
  e->hayError = false;
  struct Caso {
    int codigo;
    const char* texto;
    const char* titulo;
  };
  const Caso casos[] = {
      {0, "No se puede abrir el fichero: X.\n", "Información"},
      {6, "Antes de mostrar los resultados hay q calcular.\n", "Error de omisión"},
      {9, "El Polígono \"X\" no está bien definido.\n Debe modificarlo.\n", "Información"},
      // The second placeholder of 11 receives an empty text.
      {11, "El Edificio X no está bien definido.\nNo se puede realizar  NBE.\n", "Información"},
      {34, "El fichero X no se encuentra.\n", "Información"},
  };
  for (const Caso& c : casos) {
    const Error::Texto t = e->Mensaje(c.codigo, "X");
    EXPECT_EQ(texto1252::aUtf8(t.texto), c.texto) << c.codigo;
    EXPECT_EQ(texto1252::aUtf8(t.titulo), c.titulo) << c.codigo;
  }
  // With no argument the placeholder receives empty text, which leaves two spaces in a row.
  EXPECT_EQ(texto1252::aUtf8(e->Mensaje(34).texto), "El fichero  no se encuentra.\n");
  EXPECT_FALSE(e->hayError);
  // Codes without a message compose nothing and change nothing.
  for (int codigo : {19, 20, 29, 36}) {
    EXPECT_TRUE(e->Mensaje(codigo, "X").texto.empty()) << codigo;
    EXPECT_FALSE(e->hayError);
  }
  // Code 35 is the one here that also raises hayError. The flag belongs to the instance: Libera
  // drops it, and the next DameInstancia starts with it false.
  EXPECT_EQ(texto1252::aUtf8(e->Mensaje(35, "pivote nulo").texto), "Error en cálculo: pivote nulo.\n");
  EXPECT_TRUE(e->hayError);
  Error::Libera();
  EXPECT_FALSE(Error::DameInstancia()->hayError);
  Error::Libera();
}

TEST(RegistroMotor, CarpetasDeLaFamilia) {
  const auto dir = std::filesystem::path(SUITE_TEST_WORK) / "registro";
  std::filesystem::create_directories(dir);
  const std::string ini = (dir / "registro.ini").string();
  // Binary mode writes the \r\n line ends exactly as spelt on every platform.
  std::ofstream(ini, std::ios::binary) << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quenvar\\Tarvo]\r\nApp=/opt/x\r\n"
                                       << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quenvar\\Hovnar]\r\nApp=C:\\Hovnar\r\n"
                                       << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quenvar\\VOSK]\r\nApp=/opt/vosk\r\n"
                                       << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quenvar\\Brimsel]\r\nOtro=1\r\n"
                                       << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Otro\\Vosk]\r\nApp=/no\r\n";
  Registro r;
  r.LeeRegistro(ini);
  struct Caso {
    const char* nombre;
    const char* valor;
  };
  // "Plox" answers the Tarvo folder; a subkey spelt otherwise ("VOSK") is not the
  // program's; a subkey without "App" leaves its folder empty.
  const Caso casos[] = {{"Plox", "/opt/x"}, {"Hovnar", "C:\\Hovnar"}, {"Vosk", ""}, {"Brimsel", ""},
                        {"Path actual", ""}, {"Tarvo", "sin cambio"}, {"plox", "sin cambio"}};
  for (const Caso& c : casos) {
    // The starting text tells two outcomes apart: a known program without a folder overwrites it
    // with an empty string, while an unknown name, such as "Tarvo" or the lower-case "plox",
    // leaves it untouched.
    std::string v = "sin cambio";
    r.DameValor(c.nombre, &v);
    EXPECT_EQ(v, c.valor) << c.nombre;
  }
  EXPECT_TRUE(r.tarvo.leido);
  // leido records that the program's subkey was found, not that it held "App": Brimsel has it true
  // with an empty folder.
  EXPECT_TRUE(r.brimsel.leido);
  EXPECT_FALSE(r.vosk.leido);

  // Without the file every folder is empty.
  r.LeeRegistro((dir / "no-existe.ini").string());
  // The same object held /opt/x for "Plox" a moment ago, so a failed read must clear the earlier
  // folders.
  for (const char* n : {"Plox", "Vosk", "Brimsel", "Hovnar"}) {
    std::string v = "x";
    r.DameValor(n, &v);
    EXPECT_EQ(v, "") << n;
  }
  Registro::Libera();
}

TEST(QuitaComillasMotor, SoloNombresEntreComillas) {
  struct Caso {
    const char* entrada;
    const char* salida;
  };
  // Quotes count only when the text starts with one. The result then runs to the next quote, or to
  // the end if none follows, and what comes after the closing quote is dropped.
  const Caso casos[] = {{"\"Muro\"", "Muro"}, {"Muro", "Muro"}, {"\"Muro 1\" resto", "Muro 1"},
                        {"\"abierto", "abierto"}, {"\"\"", ""}, {"", ""}, {"a\"b\"", "a\"b\""}};
  for (const Caso& c : casos) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s", c.entrada);
    QuitaComillas(buffer);
    EXPECT_STREQ(buffer, c.salida) << c.entrada;
    std::string s = c.entrada;
    QuitaComillas(s);
    EXPECT_EQ(s, c.salida) << c.entrada;
  }
  // No length limit.
  std::string largo = "\"" + std::string(600, 'x') + "\"";
  QuitaComillas(largo.data());
  // The call shortens the text in place through the raw pointer, so the string object still has
  // its old size of 602. Going through c_str() compares only up to the new terminator.
  EXPECT_EQ(std::string(largo.c_str()), std::string(600, 'x'));
}

TEST(RegistroMotor, LosDirectoriosTomanLasCarpetas) {
  const auto dir = std::filesystem::path(SUITE_TEST_WORK) / "registro-xdg";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "registro.ini", std::ios::binary)
      << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quenvar\\Tarvo]\r\nApp=/opt/tarvo\r\n"
      << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quenvar\\Brimsel]\r\nApp=/opt/brimsel\r\n";
  const char* antes = std::getenv("XDG_CONFIG_HOME");
  // A copy is needed because setenv may invalidate the pointer that getenv returned.
  const std::string previo = antes ? antes : "";
  setenv("XDG_CONFIG_HOME", dir.string().c_str(), 1);
  const Directorios d(dir.string());
  EXPECT_EQ(d.DameCarpetaFamilia("Plox"), "/opt/tarvo");
  EXPECT_EQ(d.DameCarpetaFamilia("Brimsel"), "/opt/brimsel");
  EXPECT_EQ(d.DameCarpetaFamilia("Vosk"), "");
  // A variable that was unset is removed again rather than left empty. The checks above are
  // EXPECTs, which do not leave the test on failure, so this restoration still runs.
  if (antes)
    setenv("XDG_CONFIG_HOME", previo.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

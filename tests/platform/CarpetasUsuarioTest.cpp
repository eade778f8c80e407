// The folders a run writes into are real folders of the user's, and the user has a home
// of his own to hold them; both checked as a normal user would meet them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "UsuarioNormal.h"
#include "platform/CarpetasUsuario.h"
#include "platform/Ficheros.h"

namespace fs = std::filesystem;

namespace {

class CarpetasUsuarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The normal user reaches it whatever the checkout's parents.
    raiz_ = prueba::CarpetaAlcanzable("carpetas");
    fs::create_directories(raiz_ / "victima");
    fs::create_directories(raiz_ / "casa");
  }
  // Prepara as the normal user, on folders he was given.
  std::string prepara(const std::string& relativa) {
    prueba::DaAlUsuario(raiz_);
    return prueba::EnHijoComoUsuario([&] { return carpetasusuario::Prepara((raiz_ / "casa").string(), relativa); });
  }
  fs::path raiz_;
};

TEST_F(CarpetasUsuarioTest, LaCarpetaQueFaltaSeHacePrivada) {
  EXPECT_EQ(prepara("brimsel-qyt/resultados/vivienda-0123/"), "");
  const fs::path hecha = raiz_ / "casa" / "brimsel-qyt" / "resultados" / "vivienda-0123";
  ASSERT_TRUE(fs::is_directory(hecha));
  struct stat st {};
  ASSERT_EQ(::stat(hecha.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, prueba::UidDeLaPrueba());
  EXPECT_EQ(prepara("brimsel-qyt/resultados/vivienda-0123"), "") << "an existing folder of his is fine";
}

// A link, a file, another user's folder, one anyone may write into, a way out: each is
// refused naming the folder, nothing is made through it, and what it points to is left.
TEST_F(CarpetasUsuarioTest, LoQueNoEsCarpetaPropiaSeRechazaNombrandolo) {
  const fs::path casa = raiz_ / "casa";
  struct Caso {
    const char* que;
    std::function<void()> prepara;
    const char* relativa;
    std::string nombrada, porque;
  };
  const Caso casos[] = {
      {"link", [&] { fs::create_directory_symlink(raiz_ / "victima", casa / "datos"); }, "datos/vivienda-1",
       (casa / "datos").string(), "es un enlace simbólico (a " + (raiz_ / "victima").string() + ")"},
      {"link lower down", [&] {
         fs::create_directories(casa / "datos");
         fs::create_directory_symlink(raiz_ / "victima", casa / "datos" / "vivienda-1");
       },
       "datos/vivienda-1/", (casa / "datos" / "vivienda-1").string(), "es un enlace simbólico"},
      {"file", [&] { std::ofstream(casa / "datos") << "x"; }, "datos/vivienda-1", (casa / "datos").string(),
       "no es una carpeta"},
      {"anyone's", [&] {
         fs::create_directories(casa / "datos");
         fs::permissions(casa / "datos", fs::perms::all);
       },
       "datos/vivienda-1", (casa / "datos").string(), "está abierta a la escritura de cualquier usuario"},
      {"way out", [] {}, "datos/../../victima", (casa / "datos" / "..").string(), "sale de la carpeta"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    fs::remove_all(casa);
    fs::create_directories(casa);
    c.prepara();
    const std::string r = prepara(c.relativa);
    EXPECT_EQ(r.find("La carpeta " + c.nombrada + " " + c.porque), 0u) << r;
    EXPECT_TRUE(fs::is_empty(raiz_ / "victima"));
  }
  // Another user's folder: the test's own user's, met by the normal user (as root), or
  // root's own for a normal user.
  if (prueba::EsRoot()) {
    fs::remove_all(casa);
    fs::create_directories(casa / "datos");
    prueba::DaAlUsuario(casa);
    ASSERT_EQ(::chown((casa / "datos").c_str(), 0, 0), 0);
    const std::string r =
        prueba::EnHijoComoUsuario([&] { return carpetasusuario::Prepara(casa.string(), "datos/vivienda-1"); });
    EXPECT_EQ(r.find("La carpeta " + (casa / "datos").string() + " es una carpeta de otro usuario (uid 0)"), 0u) << r;
  } else {
    const std::string r = carpetasusuario::Prepara("/", "usr/vivienda-1");
    EXPECT_EQ(r.find("La carpeta /usr es una carpeta de otro usuario"), 0u) << r;
  }
}

// No home of his own: refused, saying which and why, before any folder is made.
TEST_F(CarpetasUsuarioTest, SinCasaPropiaSeRechaza) {
  const fs::path casa = raiz_ / "casa";
  fs::create_directories(raiz_ / "solo-lectura");
  std::ofstream(raiz_ / "fichero") << "x";
  prueba::DaAlUsuario(raiz_);
  fs::permissions(raiz_ / "solo-lectura", fs::perms::owner_read | fs::perms::owner_exec);
  struct Caso {
    const char* home;  // nullptr: unset
    const char* xdgDatos;
    std::string empieza;
  };
  const std::string ajena = prueba::EsRoot() ? raiz_.parent_path().string() : "/usr";
  const std::string fichero = (raiz_ / "fichero").string(), soloLectura = (raiz_ / "solo-lectura").string(),
                    propia = casa.string();
  const Caso casos[] = {
      {"relativa", nullptr, "La carpeta personal HOME=relativa no es una ruta absoluta"},
      {"/no/existe", nullptr, "La carpeta personal HOME=/no/existe no existe"},
      {fichero.c_str(), nullptr, "La carpeta personal HOME=" + fichero + " no es una carpeta"},
      {ajena.c_str(), nullptr, "La carpeta personal HOME=" + ajena + " no es del usuario que ejecuta el programa"},
      {soloLectura.c_str(), nullptr, "La carpeta personal HOME=" + soloLectura + " no se puede escribir"},
      {propia.c_str(), "/tmp/brimsel-compartida",
       "La carpeta de datos del usuario /tmp/brimsel-compartida/ (por hacer en /tmp) no es del usuario"},
      {propia.c_str(), nullptr, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.home ? c.home : "(unset)");
    const std::string r = prueba::EnHijoComoUsuario([&] {
      setenv("HOME", c.home, 1);
      unsetenv("XDG_CACHE_HOME");
      unsetenv("XDG_CONFIG_HOME");
      if (c.xdgDatos) setenv("XDG_DATA_HOME", c.xdgDatos, 1);
      else unsetenv("XDG_DATA_HOME");
      return carpetasusuario::RechazoCasa();
    });
    EXPECT_EQ(r.find(c.empieza), 0u) << r;
    if (c.empieza.empty()) EXPECT_EQ(r, "");
    else EXPECT_NE(r.find("carpeta personal y no escribe en carpetas compartidas"), std::string::npos) << r;
  }
  EXPECT_TRUE(fs::is_empty(casa)) << "nothing is made by the check";
  // HOME unset: the account's home, which a user with no account has not.
  const std::string sinCasa = prueba::EnHijoComoUsuario(
      [] {
        unsetenv("HOME");
        for (const char* v : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) unsetenv(v);
        return carpetasusuario::RechazoCasa();
      },
      prueba::kUidSinCuenta);
  if (prueba::EsRoot())
    EXPECT_EQ(sinCasa.find("No hay carpeta personal: HOME no está definida y el usuario (uid 54321) no tiene una"), 0u)
        << sinCasa;
  else
    EXPECT_EQ(sinCasa, "") << "a normal user's account home is his";
}

// A program ended by a signal while it writes an output leaves no temporary file of it.
TEST_F(CarpetasUsuarioTest, UnaSenalNoDejaElTemporalDeLaSalida) {
  const fs::path carpeta = raiz_ / "casa";
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    ficheros::SalidaAtomica salida((carpeta / "informe.pdf").string());
    salida << "a medias";
    salida.flush();
    ::raise(SIGTERM);
    ::_exit(0);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGTERM) << estado;
  EXPECT_TRUE(fs::is_empty(carpeta)) << fs::directory_iterator(carpeta)->path();
}

}  // namespace

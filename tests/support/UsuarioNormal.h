#pragma once
// What a test checks of a normal user's run, where root would be let through (a folder
// that is not his, one made read-only): as root, the run is made as an unprivileged user
// (a command through setpriv, a piece of the test in a child that gives up root); as a
// normal user, as it is. A root without setpriv cannot make such a user: the test fails.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace prueba {

// The unprivileged user the tests become, and one with no account at all.
constexpr uid_t kUidNormal = 65534;
constexpr uid_t kUidSinCuenta = 54321;

inline bool EsRoot() { return ::geteuid() == 0; }

// The uid a run made through ComoUsuario has.
inline uid_t UidDeLaPrueba(uid_t uid = kUidNormal) { return EsRoot() ? uid : ::geteuid(); }

// The prefix of a shell command that runs it as that user; "" for a normal user.
inline std::string ComoUsuario(uid_t uid = kUidNormal) {
  if (!EsRoot()) return {};
  if (std::system("command -v setpriv > /dev/null 2>&1") != 0) {
    ADD_FAILURE() << "the test runs as root and setpriv is missing: no normal user to run as";
    return {};
  }
  const std::string n = std::to_string(uid);
  return "setpriv --reuid=" + n + " --regid=" + n + " --clear-groups -- ";
}

// A fresh folder of the test's own that the unprivileged user can reach whatever the
// checkout's parents are (a 0700 home, a mktemp -d): below the system's temporary
// folder, in one of this process's that others may pass through but not list, removed
// when the process ends.
inline std::filesystem::path CarpetaAlcanzable(const std::string& nombre) {
  namespace fs = std::filesystem;
  static const std::string base = [] {
    std::string plantilla = (fs::temp_directory_path() / "suite-pruebas-XXXXXX").string();
    if (!::mkdtemp(plantilla.data())) {
      ADD_FAILURE() << "no folder under " << fs::temp_directory_path();
      return std::string();
    }
    fs::permissions(plantilla, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    static std::string quitar;
    quitar = plantilla;
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(quitar, ec);
    });
    return plantilla;
  }();
  const fs::path carpeta = fs::path(base) / nombre;
  std::error_code ec;
  fs::remove_all(carpeta, ec);
  fs::create_directories(carpeta, ec);
  fs::permissions(carpeta, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec, ec);
  return carpeta;
}

// A copy of a built program in such a folder, for the user to run whatever the parents
// of the build tree are.
inline std::string ProgramaAlcanzable(const std::string& programa) {
  namespace fs = std::filesystem;
  const fs::path destino = CarpetaAlcanzable("programas-" + fs::path(programa).filename().string()) /
                           fs::path(programa).filename();
  std::error_code ec;
  fs::copy_file(programa, destino, fs::copy_options::overwrite_existing, ec);
  EXPECT_FALSE(ec) << programa << ": " << ec.message();
  fs::permissions(destino, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec, ec);
  return destino.string();
}

// Gives the folder and all it holds to the user the runs are made as.
inline void DaAlUsuario(const std::filesystem::path& carpeta, uid_t uid = kUidNormal) {
  if (!EsRoot()) return;
  const std::string n = std::to_string(uid);
  ASSERT_EQ(std::system(("chown -R " + n + ":" + n + " '" + carpeta.string() + "'").c_str()), 0) << carpeta;
}

// Runs que in a child of the test as that user (a normal user stays who he is) and gives
// back the text it returns; what que changes of the process stays in the child.
inline std::string EnHijoComoUsuario(const std::function<std::string()>& que, uid_t uid = kUidNormal) {
  int tubo[2];
  if (::pipe(tubo) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    ::close(tubo[0]);
    std::string texto = "(the child could not become uid " + std::to_string(uid) + ")";
    if (!EsRoot() || uid == 0 ||
        (::setgroups(0, nullptr) == 0 && ::setresgid(uid, uid, uid) == 0 && ::setresuid(uid, uid, uid) == 0))
      texto = que();
    size_t hecho = 0;
    while (hecho < texto.size()) {
      const ssize_t n = ::write(tubo[1], texto.data() + hecho, texto.size() - hecho);
      if (n <= 0) break;
      hecho += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(tubo[1]);
  std::string texto;
  char trozo[4096];
  for (ssize_t n; (n = ::read(tubo[0], trozo, sizeof trozo)) > 0;) texto.append(trozo, static_cast<size_t>(n));
  ::close(tubo[0]);
  int estado = 0;
  ::waitpid(hijo, &estado, 0);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "child " << estado;
  return texto;
}

}  // namespace prueba

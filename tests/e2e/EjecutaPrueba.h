#pragma once
// A program of the suite run as a user without a display runs it: its exit code and what
// it wrote to standard output and error (kept beside the given name as .out and .err).
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FicherosPrueba.h"

namespace prueba {

struct Salida {
  int codigo;
  std::string salida, error;
};

inline Salida ejecutaSinPantalla(const std::string& orden, const std::filesystem::path& registro) {
  const std::string out = registro.string() + ".out", err = registro.string() + ".err";
  const std::string todo = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + orden + " > '" + out + "' 2> '" +
                           err + "' < /dev/null";
  const int r = std::system(todo.c_str());
  return {WIFEXITED(r) ? WEXITSTATUS(r) : -1, lee(out), lee(err)};
}

}  // namespace prueba

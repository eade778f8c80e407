#include "platform/Procesos.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace procesos {

namespace {

std::vector<char*> argv(const std::string& programa, const std::vector<std::string>& argumentos) {
  std::vector<char*> v;
  v.push_back(const_cast<char*>(programa.c_str()));
  for (const std::string& a : argumentos) v.push_back(const_cast<char*>(a.c_str()));
  v.push_back(nullptr);
  return v;
}

int espera(pid_t pid) {
  int estado = 0;
  while (waitpid(pid, &estado, 0) < 0)
    if (errno != EINTR) return kNoArranca;
  if (WIFEXITED(estado)) return WEXITSTATUS(estado);
  if (WIFSIGNALED(estado)) return 128 + WTERMSIG(estado);
  return kNoArranca;
}

bool ejecutable(const std::string& programa) {
  struct stat st {};
  return !programa.empty() && stat(programa.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         access(programa.c_str(), X_OK) == 0;
}

}  // namespace

int EjecutaYEspera(const std::string& programa, const std::vector<std::string>& argumentos,
                   const std::string& directorio) {
  if (!ejecutable(programa)) return kNoArranca;
  posix_spawn_file_actions_t acciones;
  if (posix_spawn_file_actions_init(&acciones) != 0) return kNoArranca;
  if (!directorio.empty() && posix_spawn_file_actions_addchdir_np(&acciones, directorio.c_str()) != 0) {
    posix_spawn_file_actions_destroy(&acciones);
    return kNoArranca;
  }
  std::vector<char*> args = argv(programa, argumentos);
  pid_t pid = 0;
  const int r = posix_spawn(&pid, programa.c_str(), &acciones, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  if (r != 0) return kNoArranca;
  return espera(pid);
}

bool Lanza(const std::string& programa, const std::vector<std::string>& argumentos) {
  if (!ejecutable(programa)) return false;
  std::vector<char*> args = argv(programa, argumentos);
  // A go-between starts the program and ends at once, so the program is adopted by the
  // system and never lingers here as an unwaited child. Its exit code tells whether
  // the start worked.
  const pid_t intermedio = fork();
  if (intermedio < 0) return false;
  if (intermedio == 0) {
    setsid();
    pid_t pid = 0;
    const int r = posix_spawn(&pid, programa.c_str(), nullptr, nullptr, args.data(), environ);
    _exit(r == 0 ? 0 : 1);
  }
  return espera(intermedio) == 0;
}

}  // namespace procesos

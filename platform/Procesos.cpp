#include "platform/Procesos.h"

#include "platform/Ficheros.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>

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

// This process's environment with the extra entries, each replacing its namesake.
std::vector<char*> envp(const std::vector<std::string>& extra) {
  std::vector<char*> v;
  for (char** e = environ; e && *e; ++e) {
    const std::string_view actual(*e);
    bool sustituida = false;
    for (const std::string& x : extra) {
      const size_t igual = x.find('=');
      if (igual != std::string::npos && actual.size() > igual && actual.compare(0, igual + 1, x, 0, igual + 1) == 0)
        sustituida = true;
    }
    if (!sustituida) v.push_back(*e);
  }
  for (const std::string& x : extra) v.push_back(const_cast<char*>(x.c_str()));
  v.push_back(nullptr);
  return v;
}

std::atomic<long> picoHijos{0};

int espera(pid_t pid) {
  int estado = 0;
  struct rusage uso {};
  while (wait4(pid, &estado, 0, &uso) < 0)
    if (errno != EINTR) return kNoArranca;
  long previo = picoHijos.load();
  while (uso.ru_maxrss > previo && !picoHijos.compare_exchange_weak(previo, uso.ru_maxrss)) {
  }
  if (WIFEXITED(estado)) return WEXITSTATUS(estado);
  if (WIFSIGNALED(estado)) return 128 + WTERMSIG(estado);
  return kNoArranca;
}

bool ejecutable(const std::string& programa) {
  struct stat st {};
  return !programa.empty() && stat(programa.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         access(programa.c_str(), X_OK) == 0;
}

// The children being waited for, so that a signal that ends this process ends them
// first: a stopped calculation must not leave its engine writing results afterwards.
constexpr int kHuecos = 16;
std::atomic<pid_t> hijos[kHuecos];
const int kSenales[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

void apuntaHijo(pid_t pid) {
  for (auto& h : hijos) {
    pid_t libre = 0;
    if (h.compare_exchange_strong(libre, pid)) return;
  }
}

void borraHijo(pid_t pid) {
  for (auto& h : hijos) {
    pid_t mio = pid;
    if (h.compare_exchange_strong(mio, 0)) return;
  }
}

// A program that ends cleanly on a signal: its exit code (-1: the signal's own end) and
// what it says then.
std::atomic<int> codigoParada{-1};
char mensajeParada[512];
std::atomic<size_t> longitudMensajeParada{0};

// Only async-signal-safe calls: each child is asked to end, given a few seconds, then
// killed, and waited for; then the signal ends this process as it would have.
void alTerminar(int senal) {
  const int guardado = errno;
  for (auto& h : hijos) {
    const pid_t pid = h.load();
    if (pid > 0) kill(pid, SIGTERM);
  }
  for (auto& h : hijos) {
    const pid_t pid = h.load();
    if (pid <= 0) continue;
    int estado = 0;
    bool acabado = false;
    for (int i = 0; i < 100 && !acabado; ++i) {
      const pid_t r = waitpid(pid, &estado, WNOHANG);
      if (r == pid || (r < 0 && errno != EINTR)) acabado = true;  // ended, or reaped by the waiting thread
      else {
        const timespec pausa{0, 50'000'000};
        nanosleep(&pausa, nullptr);
      }
    }
    if (!acabado) {
      kill(pid, SIGKILL);
      while (waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
      }
    }
  }
  // No half-written output stays behind under its temporary name.
  ficheros::BorraTemporalesPendientes();
  if (const int codigo = codigoParada.load(); codigo >= 0) {
    const ssize_t escrito = write(STDERR_FILENO, mensajeParada, longitudMensajeParada.load());
    (void)escrito;
    _exit(codigo);
  }
  errno = guardado;
  signal(senal, SIG_DFL);
  raise(senal);
}

// Only signals left to their default (ending the process) are taken over: a program
// that handles or ignores one keeps doing so.
void instalaManejadores() {
  static std::once_flag una;
  std::call_once(una, [] {
    for (int s : kSenales) {
      struct sigaction actual {};
      if (sigaction(s, nullptr, &actual) != 0 || actual.sa_handler != SIG_DFL ||
          (actual.sa_flags & SA_SIGINFO))
        continue;
      struct sigaction nueva {};
      nueva.sa_handler = alTerminar;
      sigemptyset(&nueva.sa_mask);
      for (int otra : kSenales) sigaddset(&nueva.sa_mask, otra);
      sigaction(s, &nueva, nullptr);
    }
  });
}

}  // namespace

void PreparaSenales() { instalaManejadores(); }

void TerminaAlRecibirSenal(int codigo, const std::string& mensaje) {
  const size_t n = std::min(mensaje.size(), sizeof mensajeParada);
  std::copy_n(mensaje.data(), n, mensajeParada);
  longitudMensajeParada = n;
  codigoParada = codigo;
  instalaManejadores();
}

void IgnoraSenalesDeParada() {
  for (int s : kSenales) {
    struct sigaction actual {};
    if (sigaction(s, nullptr, &actual) == 0 && actual.sa_handler == alTerminar) signal(s, SIG_IGN);
  }
}

int EjecutaYEspera(const std::string& programa, const std::vector<std::string>& argumentos,
                   const std::string& directorio, const std::vector<std::string>& entorno) {
  return EjecutaYEsperaErrores(programa, argumentos, directorio, entorno, "");
}

int EjecutaYEsperaErrores(const std::string& programa, const std::vector<std::string>& argumentos,
                          const std::string& directorio, const std::vector<std::string>& entorno,
                          const std::string& errores) {
  if (!ejecutable(programa)) return kNoArranca;
  instalaManejadores();
  std::vector<char*> args = argv(programa, argumentos);
  std::vector<char*> variables = envp(entorno);
  // The child tells through this pipe why it could not start; exec closes it.
  int aviso[2];
  if (pipe2(aviso, O_CLOEXEC) != 0) return kNoArranca;
  // The ending signals wait until the child is on the list; the child takes the default
  // dispositions back before it unblocks them.
  sigset_t bloqueo, anterior;
  sigemptyset(&bloqueo);
  for (int s : kSenales) sigaddset(&bloqueo, s);
  pthread_sigmask(SIG_BLOCK, &bloqueo, &anterior);
  const pid_t padre = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    for (int s : kSenales) {
      struct sigaction actual {};
      sigaction(s, nullptr, &actual);
      if (actual.sa_handler == alTerminar) signal(s, SIG_DFL);
    }
    // A parent killed outright (no handler runs) still takes its child with it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != padre) _exit(127);
    sigprocmask(SIG_SETMASK, &anterior, nullptr);
    if (!errores.empty()) {
      const int f = open(errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (f < 0 || dup2(f, STDERR_FILENO) < 0) {
        const int e = errno;
        (void)!write(aviso[1], &e, sizeof e);
        _exit(127);
      }
      close(f);
    }
    if (directorio.empty() || chdir(directorio.c_str()) == 0) execve(programa.c_str(), args.data(), variables.data());
    const int e = errno;
    (void)!write(aviso[1], &e, sizeof e);
    _exit(127);
  }
  if (pid > 0) apuntaHijo(pid);
  pthread_sigmask(SIG_SETMASK, &anterior, nullptr);
  close(aviso[1]);
  if (pid < 0) {
    close(aviso[0]);
    return kNoArranca;
  }
  int e = 0;
  ssize_t n;
  while ((n = read(aviso[0], &e, sizeof e)) < 0 && errno == EINTR) {
  }
  close(aviso[0]);
  const int codigo = espera(pid);
  borraHijo(pid);
  // What the child said stays on this program's standard error as well.
  if (!errores.empty() && n <= 0) {
    if (FILE* f = std::fopen(errores.c_str(), "rb")) {
      char trozo[4096];
      size_t leidos;
      while ((leidos = std::fread(trozo, 1, sizeof trozo, f)) > 0) (void)!std::fwrite(trozo, 1, leidos, stderr);
      std::fclose(f);
    }
  }
  return n > 0 ? kNoArranca : codigo;
}

long PicoHijosKiB() { return picoHijos.exchange(0); }

double CpuSegundos(int quien) {
  struct rusage uso {};
  getrusage(quien, &uso);
  auto segundos = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
  };
  return segundos(uso.ru_utime) + segundos(uso.ru_stime);
}

long PicoPropioKiB(bool reinicia) {
  long kib = 0;
  if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
    char linea[256];
    while (std::fgets(linea, sizeof linea, f))
      if (std::sscanf(linea, "VmHWM: %ld", &kib) == 1) break;
    std::fclose(f);
  }
  if (reinicia)
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
      std::fputs("5", f);
      std::fclose(f);
    }
  return kib;
}

std::string BuscaEnPath(const std::string& programa) {
  const char* path = std::getenv("PATH");
  std::string_view carpetas(path ? path : "/usr/bin:/bin");
  while (!carpetas.empty()) {
    const size_t dos = carpetas.find(':');
    const std::string carpeta(carpetas.substr(0, dos));
    carpetas = dos == std::string_view::npos ? std::string_view() : carpetas.substr(dos + 1);
    if (carpeta.empty()) continue;
    const std::string candidato = carpeta + "/" + programa;
    if (::access(candidato.c_str(), X_OK) == 0) return candidato;
  }
  return {};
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

int LanzaYEsperaUnRato(const std::string& programa, const std::vector<std::string>& argumentos,
                       int milisegundos) {
  if (!ejecutable(programa)) return kNoArranca;
  std::vector<char*> args = argv(programa, argumentos);
  // The go-between waits for the program a while and passes its answer on; a program
  // still running then is left to the system, as Lanza leaves it. Only calls that are
  // safe after fork in a threaded process.
  constexpr int kNoArrancaIntermedio = 255;
  const pid_t intermedio = fork();
  if (intermedio < 0) return kNoArranca;
  if (intermedio == 0) {
    setsid();
    pid_t pid = 0;
    if (posix_spawn(&pid, programa.c_str(), nullptr, nullptr, args.data(), environ) != 0)
      _exit(kNoArrancaIntermedio);
    const struct timespec paso {0, 20 * 1000 * 1000};
    for (int esperado = 0; esperado <= milisegundos; esperado += 20) {
      int estado = 0;
      const pid_t r = waitpid(pid, &estado, WNOHANG);
      if (r == pid) {
        if (WIFEXITED(estado)) _exit(WEXITSTATUS(estado) == kNoArrancaIntermedio ? 1 : WEXITSTATUS(estado));
        _exit(WIFSIGNALED(estado) ? 128 + WTERMSIG(estado) : 1);
      }
      if (r < 0 && errno != EINTR) _exit(1);
      nanosleep(&paso, nullptr);
    }
    _exit(0);
  }
  const int r = espera(intermedio);
  return r == kNoArrancaIntermedio ? kNoArranca : r;
}

}  // namespace procesos

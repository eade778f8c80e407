#include "platform/CarpetasUsuario.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Instalacion.h"
#include "platform/MotivoEscritura.h"

namespace carpetasusuario {

namespace {

struct Descriptor {
  int fd = -1;
  explicit Descriptor(int f) : fd(f) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  void cambia(int f) {
    if (fd >= 0) ::close(fd);
    fd = f;
  }
};

std::string conBarra(std::string d) {
  if (!d.empty() && d.back() != '/') d += '/';
  return d;
}

std::string destinoEnlace(int padre, const std::string& nombre) {
  char destino[PATH_MAX];
  const ssize_t n = ::readlinkat(padre, nombre.c_str(), destino, sizeof destino - 1);
  return n < 0 ? std::string() : std::string(destino, static_cast<size_t>(n));
}

// What is wrong with a folder this user is to write into, "" when nothing is.
std::string fallaPropia(const struct stat& st) {
  if (!S_ISDIR(st.st_mode)) return "no es una carpeta";
  if (st.st_uid != ::geteuid()) return "es una carpeta de otro usuario (uid " + std::to_string(st.st_uid) + ")";
  if (st.st_mode & S_IWOTH) return "está abierta a la escritura de cualquier usuario";
  return {};
}

std::string rechazo(const std::string& carpeta, const std::string& porque) {
  return "La carpeta " + carpeta + " " + porque +
         ": el programa solo escribe en carpetas propias del usuario. Bórrela o ponga en su lugar una carpeta suya.";
}

}  // namespace

std::string Prepara(const std::string& raiz, const std::string& relativa, bool crea) {
  Descriptor actual(::open(raiz.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (actual.fd < 0 && errno == ENOENT && !crea) return {};
  if (actual.fd < 0 && errno == ENOENT) {
    // The root itself is the user's choice (his XDG home, checked at start): made as
    // the base-directory rules make it.
    std::error_code ec;
    std::filesystem::create_directories(raiz, ec);
    if (!ec) std::filesystem::permissions(raiz, std::filesystem::perms::owner_all, ec);
    actual.cambia(::open(raiz.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  if (actual.fd < 0) return "No se puede abrir la carpeta " + raiz + ": " + ficheros::motivo(errno) + ".";
  std::string camino = conBarra(raiz);
  size_t desde = 0;
  while (desde <= relativa.size()) {
    const size_t barra = relativa.find('/', desde);
    const std::string nombre = relativa.substr(desde, barra == std::string::npos ? std::string::npos : barra - desde);
    desde = barra == std::string::npos ? relativa.size() + 1 : barra + 1;
    if (nombre.empty() || nombre == ".") continue;
    const std::string carpeta = camino + nombre;
    if (nombre == "..") return rechazo(carpeta, "sale de la carpeta " + raiz);
    int siguiente = ::openat(actual.fd, nombre.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (siguiente < 0 && errno == ENOENT && !crea) return {};
    if (siguiente < 0 && errno == ENOENT) {
      // Private to the user: nobody else has anything to do in a user's work folders.
      if (::mkdirat(actual.fd, nombre.c_str(), 0700) != 0 && errno != EEXIST)
        return "No se puede crear la carpeta " + carpeta + ": " + ficheros::motivo(errno) + ".";
      siguiente = ::openat(actual.fd, nombre.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (siguiente < 0) {
      const int error = errno;
      struct stat st {};
      if (::fstatat(actual.fd, nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
        return rechazo(carpeta, "es un enlace simbólico (a " + destinoEnlace(actual.fd, nombre) + ")");
      if (error == ENOTDIR) return rechazo(carpeta, "no es una carpeta");
      return "No se puede abrir la carpeta " + carpeta + ": " + ficheros::motivo(error) + ".";
    }
    actual.cambia(siguiente);
    struct stat st {};
    if (::fstat(actual.fd, &st) != 0) return "No se puede abrir la carpeta " + carpeta + ": " + ficheros::motivo(errno) + ".";
    // The program's own folder left open to everyone (made under a umask of 000 before
    // runs fixed their modes) is closed again, not refused.
    if (S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & S_IWOTH) && ::fchmod(actual.fd, 0700) == 0)
      st.st_mode = (st.st_mode & ~07777) | 0700;
    if (const std::string falla = fallaPropia(st); !falla.empty()) return rechazo(carpeta, falla);
    camino = carpeta + "/";
  }
  return {};
}

namespace {

std::string variable(const char* nombre) {
  const char* v = std::getenv(nombre);
  return v ? std::string(v) : std::string();
}

const char* const kPorque =
    ": el programa guarda los ficheros de cada usuario (resultados, informes, ajustes) en su carpeta personal y no "
    "escribe en carpetas compartidas.";

// A home of the user's (HOME, or an XDG home, which may be still to make): the folder, or
// when missing its nearest existing folder, is the user's own and he can write into it.
// nombre: how the message names it, with its path.
std::string rechazoCarpeta(const std::string& nombre, const std::string& ruta, bool puedeFaltar) {
  std::string existente = ruta;
  struct stat st {};
  while (::stat(existente.c_str(), &st) != 0) {
    const int error = errno;
    while (existente.size() > 1 && existente.back() == '/') existente.pop_back();
    const size_t barra = existente.rfind('/');
    if (error != ENOENT || !puedeFaltar || barra == std::string::npos || existente.size() <= 1)
      return nombre + " no existe" + kPorque;
    existente.erase(barra == 0 ? 1 : barra);
  }
  const std::string donde = conBarra(existente) == conBarra(ruta) ? nombre : nombre + " (por hacer en " + existente + ")";
  if (!S_ISDIR(st.st_mode)) return donde + " no es una carpeta" + kPorque;
  if (st.st_uid != ::geteuid())
    return donde + " no es del usuario que ejecuta el programa (es del uid " + std::to_string(st.st_uid) + ", no del " +
           std::to_string(::geteuid()) + ")" + kPorque;
  // The owner's write bit as well as the access check: a folder its owner made
  // read-only is not one to write into, whoever runs the program.
  if (!(st.st_mode & S_IWUSR) || ::access(existente.c_str(), W_OK) != 0)
    return donde + " no se puede escribir" + kPorque;
  return {};
}

}  // namespace

std::string RechazoCasa() {
  const std::string casa(variable("HOME"));
  if (!casa.empty() && casa.front() != '/')
    return "La carpeta personal HOME=" + casa + " no es una ruta absoluta" + kPorque;
  const std::string personal = buscainstalacion::CarpetaPersonal();
  if (personal.empty())
    return "No hay carpeta personal: HOME no está definida y el usuario (uid " + std::to_string(::geteuid()) +
           ") no tiene una en el sistema" + kPorque + " Defina HOME con una carpeta suya.";
  const std::string nombre = casa.empty() ? "La carpeta personal de la cuenta, " + personal + "," : "La carpeta personal HOME=" + casa;
  if (std::string r = rechazoCarpeta(nombre, personal, false); !r.empty()) return r;
  const std::pair<std::string, std::string> homes[] = {
      {"de datos", buscainstalacion::CarpetaDatosUsuario()},
      {"de la caché", buscainstalacion::CarpetaCacheUsuario()},
      {"de ajustes", buscainstalacion::CarpetaConfiguracionUsuario()}};
  for (const auto& [que, carpeta] : homes)
    if (std::string r = rechazoCarpeta("La carpeta " + que + " del usuario " + carpeta, carpeta, true); !r.empty())
      return r;
  return {};
}

}  // namespace carpetasusuario

#include "engine/AlmacenTemporal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/Texto1252.h"
#include "engine/Directorios.h"
#include "engine/Global2.h"

namespace motor {

namespace {

std::unique_ptr<AlmacenTemporal>& instancia() {
  static std::unique_ptr<AlmacenTemporal> a;
  return a;
}

}  // namespace

AlmacenTemporal& AlmacenTemporal::DameInstancia() {
  auto& a = instancia();
  if (!a) {
    const Directorios* dirs = DameDirectorios();
    // The folder of the run's temporary files, from the name of one of them.
    std::string carpeta = dirs ? dirs->DameRutaTmp("x") : std::string("x");
    carpeta.pop_back();
    if (carpeta.empty()) carpeta = ".";
    a = std::make_unique<AlmacenTemporal>(carpeta);
  }
  return *a;
}

void AlmacenTemporal::Libera() { instancia().reset(); }

AlmacenTemporal::AlmacenTemporal(const std::string& carpeta) : carpeta_(carpeta) {
  fd_ = open(carpeta.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    // A file system without unnamed files: a named one, removed at once.
    std::string plantilla = carpeta + "/.zembra.XXXXXX";
    fd_ = mkostemp(plantilla.data(), O_CLOEXEC);
    if (fd_ >= 0) unlink(plantilla.c_str());
  }
  if (fd_ < 0) falla("no se puede crear");
}

AlmacenTemporal::~AlmacenTemporal() {
  if (fd_ >= 0) close(fd_);
}

void AlmacenTemporal::falla(const char* que) const {
  const std::string motivo = std::strerror(errno);
  Global2::FallaFatal(texto1252::desdeUtf8(std::string("El fichero temporal de la carpeta ") + carpeta_ + " " + que +
                                           ": " + motivo));
}

std::int64_t AlmacenTemporal::Guarda(const void* datos, size_t n) {
  const std::int64_t lugar = fin_;
  Escribe(lugar, datos, n);
  fin_ = lugar + static_cast<std::int64_t>(n);
  return lugar;
}

void AlmacenTemporal::Lee(std::int64_t lugar, void* datos, size_t n) const {
  auto* p = static_cast<char*>(datos);
  while (n > 0) {
    const ssize_t r = pread(fd_, p, n, lugar);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      if (r == 0) errno = EIO;
      falla("no se puede leer");
    }
    p += r;
    n -= size_t(r);
    lugar += r;
  }
}

void AlmacenTemporal::Escribe(std::int64_t lugar, const void* datos, size_t n) {
  const auto* p = static_cast<const char*>(datos);
  while (n > 0) {
    const ssize_t r = pwrite(fd_, p, n, lugar);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      if (r == 0) errno = ENOSPC;
      falla("no se puede escribir");
    }
    p += r;
    n -= size_t(r);
    lugar += r;
  }
}

}  // namespace motor

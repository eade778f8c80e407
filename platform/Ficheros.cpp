/*
 * Reads whole files and writes outputs so that the destination changes only when the new content
 * is complete. SalidaAtomica is a stream over a Buffer that fills a hidden temporary beside the
 * destination: Abre creates it, Confirma flushes, closes and renames it, and Descarta or
 * destruction removes it. The last write error is kept per thread for callers told only of a
 * failure, and the names of pending temporaries sit in a fixed table that a signal can clean up
 * from. escribeFicheroAtomico runs the whole sequence for one string.
 */
#include "platform/Ficheros.h"
#include "platform/MotivoEscritura.h"
#include "platform/Procesos.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>

namespace ficheros {

namespace {
thread_local int ultimoError = 0;

// The temporary names of the outputs being written, for a signal that ends the program
// to remove: each slot free (0), being filled (1) or holding a name (2).
constexpr int kPendientes = 64;
constexpr size_t kLargoPendiente = 4096;
std::atomic<int> estadoPendiente[kPendientes];
// Fixed storage, so the cleanup needs neither allocation nor a lock.
char pendientes[kPendientes][kLargoPendiente];

// Claims a free slot by exchange, so two threads cannot take the same one, and publishes state 2
// only after the name is fully copied. Returns -1 when the path does not fit with its terminator
// (4095 bytes is the longest) or all slots are taken; the output is still written then, only
// without cleanup on a signal.
int apuntaPendiente(const std::string& ruta) {
  if (ruta.size() >= kLargoPendiente) return -1;
  for (int i = 0; i < kPendientes; ++i) {
    int libre = 0;
    if (!estadoPendiente[i].compare_exchange_strong(libre, 1)) continue;
    std::memcpy(pendientes[i], ruta.c_str(), ruta.size() + 1);
    estadoPendiente[i].store(2);
    return i;
  }
  return -1;
}

void borraPendiente(int i) {
  if (i >= 0) estadoPendiente[i].store(0);
}
}  // namespace

// Uses only atomic loads and unlink, which may be called from a signal handler. A slot in state 1
// is skipped because its name may be half copied.
void BorraTemporalesPendientes() noexcept {
  for (int i = 0; i < kPendientes; ++i)
    if (estadoPendiente[i].load() == 2) ::unlink(pendientes[i]);
}

int ultimoErrorEscritura() { return ultimoError; }

bool leeFichero(const std::string& ruta, std::string& contenido) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return false;
  contenido.clear();
  // In blocks: one copy, and files that cannot seek (pipes) read the same way.
  char trozo[65536];
  while (f.read(trozo, sizeof trozo) || f.gcount() > 0) contenido.append(trozo, static_cast<size_t>(f.gcount()));
  // Reaching the end sets eof and fail but not bad, so only a real read error gives false.
  return !f.bad();
}

// A write buffer over the temporary file's descriptor.
class SalidaAtomica::Buffer : public std::streambuf {
 public:
  Buffer() { setp(datos_, datos_ + sizeof datos_); }
  ~Buffer() override { descarta(); }

  bool abre(const std::string& ruta) {
    descarta();
    namespace fs = std::filesystem;
    const fs::path destino(ruta);
    const fs::path carpeta = destino.parent_path();
    std::random_device azar;
    for (int intento = 0; intento < 100; ++intento) {
      char sufijo[16];
      std::snprintf(sufijo, sizeof sufijo, ".%08x", static_cast<unsigned>(azar()));
      // The temporary shares the destination's folder because rename cannot cross file systems.
      // For "/d/a.txt" the name looks like "/d/.a.txt.0012ab34.tmp".
      const fs::path tmp = carpeta / ("." + destino.filename().string() + sufijo + ".tmp");
      // O_EXCL|O_NOFOLLOW: a name planted beforehand (or a link) is never written into.
      fd_ = ::open(tmp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd_ >= 0) {
        tmp_ = tmp.string();
        procesos::PreparaSenales();
        pendiente_ = apuntaPendiente(tmp_);
        fallo_ = false;
        error_ = 0;
        return true;
      }
      // Only a name already in use is worth another random suffix; other errors would come back on
      // each try.
      if (errno != EEXIST) {
        anota(errno);
        return false;
      }
    }
    anota(EEXIST);
    return false;
  }

  bool abierto() const { return fd_ >= 0; }
  bool fallo() const { return fallo_; }
  int error() const { return error_; }
  // Records the step's error for the caller that is told only that it failed.
  void anota(int e) {
    error_ = e;
    ultimoError = e;
  }

  // The order matters: flush, close, then rename, so a failure in the first two leaves the old
  // destination in place. Whatever the result, the temporary's name and its slot are given up.
  bool confirma(const std::string& ruta) {
    if (fd_ < 0) return false;
    bool ok = vacia() && !fallo_;
    // Some file systems only report a full disk when the file is closed.
    if (::close(fd_) != 0 && ok) {
      ok = false;
      anota(errno);
    }
    fd_ = -1;
    if (ok && std::rename(tmp_.c_str(), ruta.c_str()) != 0) {
      ok = false;
      anota(errno);
    }
    if (!ok) ::unlink(tmp_.c_str());
    borraPendiente(pendiente_);
    pendiente_ = -1;
    tmp_.clear();
    return ok;
  }

  // pwrite or pread of the whole span (a short one asks again for the rest).
  template <class Operacion>
  bool enSuSitio(Operacion operacion, off_t lugar, char* datos, size_t n, int sinNada, bool escribe) {
    // Buffered bytes go out first, so a positioned access sees everything streamed so far. pread
    // and pwrite do not move the file offset, so later stream writes carry on where they were.
    if (!vacia()) return false;
    size_t hecho = 0;
    while (hecho < n) {
      const ssize_t r = operacion(fd_, datos + hecho, n - hecho, lugar + off_t(hecho));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) {
        fallo_ = fallo_ || escribe;  // a read that fails spoils nothing written
        // sinNada is the error recorded when the call moves no bytes, which sets no errno: ENOSPC
        // for a write, EIO for a read past the end.
        anota(r < 0 ? errno : sinNada);
        return false;
      }
      hecho += size_t(r);
    }
    return true;
  }
  bool escribeEn(off_t lugar, const void* datos, size_t n) {
    return enSuSitio([](int fd, char* p, size_t c, off_t d) { return ::pwrite(fd, p, c, d); }, lugar,
                     const_cast<char*>(static_cast<const char*>(datos)), n, ENOSPC, true);
  }
  bool leeDe(off_t lugar, void* datos, size_t n) {
    return enSuSitio([](int fd, char* p, size_t c, off_t d) { return ::pread(fd, p, c, d); }, lugar,
                     static_cast<char*>(datos), n, EIO, false);
  }

  // Does nothing without an open file, so it can be called repeatedly and after confirma. The slot
  // is freed after the unlink, so a signal in between still finds the name.
  void descarta() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(tmp_.c_str());
    borraPendiente(pendiente_);
    pendiente_ = -1;
    tmp_.clear();
    setp(datos_, datos_ + sizeof datos_);
  }

 protected:
  int_type overflow(int_type c) override {
    // Once the buffer is emptied there is room for c, which is stored and not written at once.
    if (!vacia()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return vacia() ? 0 : -1; }

 private:
  // Writes the buffered bytes; a failure is kept for Confirma.
  bool vacia() {
    const char* p = pbase();
    while (p < pptr() && !fallo_) {
      if (fd_ < 0) {
        fallo_ = true;
        // An earlier error is kept, since it tells more than the missing descriptor.
        if (!error_) anota(EBADF);
        break;
      }
      const ssize_t n = ::write(fd_, p, static_cast<size_t>(pptr() - p));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        fallo_ = true;
        anota(n < 0 ? errno : ENOSPC);  // a write that takes nothing: the disk is full
      } else {
        p += n;
      }
    }
    // The buffer is emptied even after a failure; fallo_ stays set until the next abre, so the
    // lost bytes cannot end in a successful confirma.
    setp(datos_, datos_ + sizeof datos_);
    return !fallo_;
  }

  char datos_[65536];
  int fd_ = -1;
  bool fallo_ = false;
  int error_ = 0;
  int pendiente_ = -1;
  std::string tmp_;
};

// The base is built before buffer_ exists, so it starts with no buffer and gets it in the body.
SalidaAtomica::SalidaAtomica() : std::ostream(nullptr), buffer_(std::make_unique<Buffer>()) {
  rdbuf(buffer_.get());
  setstate(std::ios::badbit);  // nothing to write to until Abre
}

SalidaAtomica::SalidaAtomica(const std::string& ruta) : SalidaAtomica() { Abre(ruta); }

SalidaAtomica::~SalidaAtomica() { Descarta(); }

bool SalidaAtomica::Abre(const std::string& ruta) {
  ruta_ = ruta;
  // Drops the badbit left by the constructor, or the errors of an earlier output, which would
  // otherwise block every write.
  clear();
  if (buffer_->abre(ruta)) return true;
  setstate(std::ios::failbit);
  return false;
}

bool SalidaAtomica::Abierta() const { return buffer_->abierto(); }



bool SalidaAtomica::Confirma() {
  // Any earlier stream error also refuses the output, so callers may write without testing each
  // step.
  if (!Abierta() || fail()) {
    Descarta();
    setstate(std::ios::failbit);
    return false;
  }
  const bool ok = buffer_->confirma(ruta_);
  if (!ok) setstate(std::ios::failbit);
  return ok;
}

void SalidaAtomica::Descarta() { buffer_->descarta(); }

bool SalidaAtomica::EscribeEn(std::int64_t lugar, const void* datos, size_t n) {
  // A failed positioned write marks the stream, so Confirma will refuse it; a failed LeeDe leaves
  // the stream state alone.
  if (lugar >= 0 && Abierta() && buffer_->escribeEn(off_t(lugar), datos, n)) return true;
  setstate(std::ios::failbit);
  return false;
}

bool SalidaAtomica::LeeDe(std::int64_t lugar, void* datos, size_t n) {
  return lugar >= 0 && Abierta() && buffer_->leeDe(off_t(lugar), datos, n);
}

bool escribeFicheroAtomico(const std::string& ruta, std::string_view contenido) {
  // Cleared so that a failure here cannot report the error of an earlier write.
  ultimoError = 0;
  SalidaAtomica f(ruta);
  if (f.Abierta()) {
    f.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    if (f.Confirma()) return true;
  }
  errno = ultimoError ? ultimoError : EIO;
  return false;
}

// Each phrase starts in lower case and has no final stop, because noSeEscribe puts it between a
// colon and a full stop.
std::string motivo(int error) {
  switch (error) {
    case ENOSPC: return "no queda espacio en el disco";
    case EDQUOT: return "se ha agotado la cuota de disco";
    case EFBIG: return "el fichero supera el tamaño máximo permitido";
    case EACCES:
    case EPERM: return "no hay permiso para escribir en la carpeta";
    case EROFS: return "el disco es de solo lectura";
    case ENOENT:
    case ENOTDIR: return "la carpeta no existe";
    case EIO: return "error de entrada/salida del disco";
    case ENAMETOOLONG: return "la ruta, o uno de sus nombres, es más larga de lo que el sistema admite";
    case ELOOP: return "la ruta pasa por demasiados enlaces simbólicos";
    default: return std::strerror(error);
  }
}

std::string noSeEscribe(const std::string& ruta, int error) {
  return "No se puede escribir el fichero " + ruta + ": " + motivo(error) + ".";
}

bool borraSalida(const std::string& ruta) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Looks at the link itself and not its target, so a dangling link is found and removed too, and
  // what a link points to is left alone.
  const fs::file_status estado = fs::symlink_status(ruta, ec);
  if (ec || !fs::exists(estado)) return true;
  if (fs::is_directory(estado)) return false;  // not an output of ours
  return fs::remove(ruta, ec) && !ec;
}

}  // namespace ficheros

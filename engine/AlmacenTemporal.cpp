/*
 * Keeps two run-wide stores, each behind a static pointer that is filled on first use and emptied
 * by Libera. AlmacenTemporal gathers appended bytes in a block in memory and moves it to a
 * nameless file when full, so reads and overwrites are split at inicioCola_ between file and
 * block. ResumenEnCurso passes its reads and writes to an atomic output file that takes its name
 * only in Confirma. Failed input or output ends the run, except in Confirma, which answers false.
 */
#include "engine/AlmacenTemporal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/Texto1252.h"
#include "platform/Ficheros.h"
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
    // Dropping the one-letter name leaves the folder with its separator: "tmp/x" becomes "tmp/". A
    // bare "x" leaves nothing, which means the current folder.
    carpeta.pop_back();
    if (carpeta.empty()) carpeta = ".";
    a = std::make_unique<AlmacenTemporal>(carpeta);
  }
  return *a;
}

// Places handed out by Guarda are void after this: the next DameInstancia starts an empty store.
void AlmacenTemporal::Libera() { instancia().reset(); }

AlmacenTemporal::AlmacenTemporal(const std::string& carpeta) : carpeta_(carpeta) {
  fd_ = open(carpeta.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    // A file system without unnamed files: a named one, removed at once.
    std::string plantilla = carpeta + "/.zembra.XXXXXX";
    // mkostemp writes the chosen name over the X's, which is what unlink needs. The unlinked file
    // lives on until its descriptor is closed.
    fd_ = mkostemp(plantilla.data(), O_CLOEXEC);
    if (fd_ >= 0) unlink(plantilla.c_str());
  }
  if (fd_ < 0) falla("no se puede crear");
}

AlmacenTemporal::~AlmacenTemporal() {
  if (fd_ >= 0) close(fd_);
}

void AlmacenTemporal::falla(const char* que) const {
  // errno is read before anything else here can change it; callers must have it set on arrival.
  const std::string motivo = std::strerror(errno);
  Global2::FallaFatal(texto1252::desdeUtf8(std::string("El fichero temporal de la carpeta ") + carpeta_ + " " + que +
                                           ": " + motivo));
}

std::int64_t AlmacenTemporal::Guarda(const void* datos, size_t n) {
  // The place is the end before the append, even when the bytes span blocks. With 4 bytes free in
  // the block and n = 10, the first 4 complete it and send it to the file, and the other 6 open
  // the next one.
  const std::int64_t lugar = fin_;
  const auto* p = static_cast<const char*>(datos);
  while (n > 0) {
    // Reserves once: clear() in vaciaCola keeps the capacity, so the block does not grow by
    // reallocation.
    if (cola_.capacity() < kBloque) cola_.reserve(kBloque);
    const size_t k = std::min(n, kBloque - cola_.size());
    cola_.insert(cola_.end(), p, p + k);
    p += k;
    n -= k;
    fin_ += std::int64_t(k);
    if (cola_.size() == kBloque) vaciaCola();
  }
  return lugar;
}

void AlmacenTemporal::vaciaCola() {
  escribeFichero(inicioCola_, cola_.data(), cola_.size());
  // Moves on only after the write, which needs the old start. This keeps fin_ equal to inicioCola_
  // plus the block's size.
  inicioCola_ += std::int64_t(cola_.size());
  cola_.clear();
}

// pread and pwrite may move fewer bytes than asked: the rest is asked again.
template <class Operacion>
void AlmacenTemporal::entero(Operacion operacion, std::int64_t lugar, size_t n, int sinNada, const char* que) const {
  size_t hecho = 0;
  while (hecho < n) {
    const ssize_t r = operacion(hecho, n - hecho, lugar + std::int64_t(hecho));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      // A transfer of zero bytes sets no errno, so the caller supplies the reason: EIO when
      // reading, ENOSPC when writing.
      if (r == 0) errno = sinNada;
      falla(que);
    }
    hecho += size_t(r);
  }
}

void AlmacenTemporal::leeFichero(std::int64_t lugar, void* datos, size_t n) const {
  auto* p = static_cast<char*>(datos);
  entero([&](size_t desde, size_t cuanto, off_t donde) { return pread(fd_, p + desde, cuanto, donde); }, lugar, n, EIO,
         "no se puede leer");
}

void AlmacenTemporal::escribeFichero(std::int64_t lugar, const void* datos, size_t n) {
  const auto* p = static_cast<const char*>(datos);
  entero([&](size_t desde, size_t cuanto, off_t donde) { return pwrite(fd_, p + desde, cuanto, donde); }, lugar, n,
         ENOSPC, "no se puede escribir");
}

// The bytes before the block still in hand come from the file, the rest from the block.
void AlmacenTemporal::Lee(std::int64_t lugar, void* datos, size_t n) const {
  if (n == 0) return;
  // Subtracting from fin_ instead of adding n to lugar cannot overflow once lugar is known not to
  // be negative.
  if (lugar < 0 || std::int64_t(n) > fin_ - lugar) {
    errno = EIO;
    falla("no se puede leer");
  }
  auto* p = static_cast<char*>(datos);
  // With inicioCola_ = 100, lugar = 90 and n = 30, the file gives 10 bytes and the block the other
  // 20, from its start.
  const size_t enFichero = lugar < inicioCola_ ? size_t(std::min<std::int64_t>(inicioCola_ - lugar, std::int64_t(n))) : 0;
  leeFichero(lugar, p, enFichero);
  if (enFichero < n)
    std::memcpy(p + enFichero, cola_.data() + (lugar + std::int64_t(enFichero) - inicioCola_), n - enFichero);
}

void AlmacenTemporal::Escribe(std::int64_t lugar, const void* datos, size_t n) {
  if (n == 0) return;
  const auto* p = static_cast<const char*>(datos);
  if (lugar < 0 || std::int64_t(n) > fin_ - lugar) {
    // Not within what was appended: straight to the file, the block first.
    vaciaCola();
    escribeFichero(lugar, p, n);
    return;
  }
  // Same split as in Lee. The part still in the block is changed in memory only and reaches the
  // file when the block is written.
  const size_t enFichero = lugar < inicioCola_ ? size_t(std::min<std::int64_t>(inicioCola_ - lugar, std::int64_t(n))) : 0;
  escribeFichero(lugar, p, enFichero);
  if (enFichero < n)
    std::memcpy(cola_.data() + (lugar + std::int64_t(enFichero) - inicioCola_), p + enFichero, n - enFichero);
}

namespace {

std::unique_ptr<ResumenEnCurso>& resumenEnCurso() {
  static std::unique_ptr<ResumenEnCurso> r;
  return r;
}

void fallaResumen() {
  Global2::FallaFatal(
      texto1252::desdeUtf8("Error abriendo archivo de escritura de datos para el cálculo del consumo"));
}

}  // namespace

struct ResumenEnCurso::Fichero {
  ficheros::SalidaAtomica salida;
};

ResumenEnCurso& ResumenEnCurso::DameInstancia(const std::string& ruta) {
  auto& r = resumenEnCurso();
  // The same path returns the file in progress with its records. Another path replaces it, so
  // references to the earlier one no longer hold.
  if (!r || r->Ruta() != ruta) r = std::make_unique<ResumenEnCurso>(ruta);
  return *r;
}

ResumenEnCurso* ResumenEnCurso::EnCurso() { return resumenEnCurso().get(); }

void ResumenEnCurso::Libera() { resumenEnCurso().reset(); }

ResumenEnCurso::ResumenEnCurso(const std::string& ruta) : fichero_(std::make_unique<Fichero>()) {
  if (!fichero_->salida.Abre(ruta)) fallaResumen();
}

// Defined here because the unique_ptr can only destroy Fichero where the type is complete.
ResumenEnCurso::~ResumenEnCurso() = default;

const std::string& ResumenEnCurso::Ruta() const { return fichero_->salida.Ruta(); }

void ResumenEnCurso::Escribe(std::int64_t lugar, const void* datos, size_t n) {
  if (!fichero_->salida.EscribeEn(lugar, datos, n)) fallaResumen();
}

void ResumenEnCurso::Lee(std::int64_t lugar, void* datos, size_t n) {
  if (!fichero_->salida.LeeDe(lugar, datos, n)) fallaResumen();
}

bool ResumenEnCurso::Confirma(std::int32_t registros) {
  unsigned char cuenta[4];
  const auto u = static_cast<std::uint32_t>(registros);
  // Low byte first whatever the host's byte order: 258 is stored as 2, 1, 0, 0.
  for (int b = 0; b < 4; ++b) cuenta[b] = static_cast<unsigned char>(u >> (8 * b));
  // The count takes the first four bytes, so records must start after them. It is written before
  // the file gets its name, and if that write fails the file is not confirmed.
  return fichero_->salida.EscribeEn(0, cuenta, 4) && fichero_->salida.Confirma();
}

}  // namespace motor

#pragma once
// Whole-file reads and atomic writes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace ficheros {

// Reads a whole file as bytes; false when it cannot be opened.
bool leeFichero(const std::string& ruta, std::string& contenido);

// The most an input file of a project (its description, its systems file) may take: far
// above any building, far below what reading it whole would cost.
inline constexpr unsigned long long kTamanoMaximoEntrada = 64ull << 20;

// An output file that appears whole or not at all: the bytes go to a new temporary file
// beside the target (created exclusively, never through a link), and Confirma renames
// it over the target, which replaces a link planted at that name instead of writing
// through it. Destroyed or discarded unconfirmed, the temporary file is removed and the
// target is left as it was. A write that fails (full disk, file-size limit) sets the
// stream's failbit and makes Confirma fail.
class SalidaAtomica : public std::ostream {
 public:
  SalidaAtomica();
  explicit SalidaAtomica(const std::string& ruta);
  ~SalidaAtomica() override;

  SalidaAtomica(const SalidaAtomica&) = delete;
  SalidaAtomica& operator=(const SalidaAtomica&) = delete;

  // Creates the temporary file for the target; false (and failbit) when it cannot.
  bool Abre(const std::string& ruta);
  bool Abierta() const;
  // Writes what is pending and renames the file over the target; false when any step
  // failed, and then nothing is left at the target's temporary name.
  bool Confirma();
  void Descarta();
  const std::string& Ruta() const { return ruta_; }
  // n bytes written at byte `lugar` of the file, or read back from there (what the
  // stream holds goes first): a file laid out in fixed places is written once, each part
  // where it belongs. False when it cannot; a failed write sets failbit and fails
  // Confirma too.
  bool EscribeEn(std::int64_t lugar, const void* datos, size_t n);
  bool LeeDe(std::int64_t lugar, void* datos, size_t n);

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
  std::string ruta_;
};

// Removes the temporary files of the SalidaAtomica still open in this process; only
// async-signal-safe calls (a signal that ends the program runs it).
void BorraTemporalesPendientes() noexcept;

// The whole text through a SalidaAtomica. False when any step fails.
bool escribeFicheroAtomico(const std::string& ruta, std::string_view contenido);

// Removes an output a run is about to write again, so that a failed run leaves none of
// a previous run's behind; a link at that name goes, never what it points to. False
// when something is still there afterwards (missing is fine).
bool borraSalida(const std::string& ruta);

}  // namespace ficheros

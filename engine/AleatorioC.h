#pragma once
// The pseudo-random generator of the Windows C runtime (srand/rand, values 0..32767),
// so that geometry nudged by its draws comes out the same as on that platform and
// independent of the host's own rand().
#include <cstdint>

namespace motor {

class AleatorioC {
 public:
  static constexpr int kMaximo = 32767;

  explicit AleatorioC(std::uint32_t semilla = 1) : estado(semilla) {}
  // The process-wide generator, as the C runtime's rand() is one per process.
  static AleatorioC& DelProceso() {
    static AleatorioC g;
    return g;
  }
  void Siembra(std::uint32_t semilla) { estado = semilla; }
  int Siguiente() {
    estado = estado * 214013u + 2531011u;
    return static_cast<int>((estado >> 16) & 0x7fffu);
  }

 private:
  std::uint32_t estado;
};

}  // namespace motor

/*
 * Computes MD5 digests of files and texts through OpenSSL and turns a digest into its code. Both
 * digest methods feed a local Md5 object and return its hexadecimal text. FormateaCodigo spreads
 * its input over the alphabet and digests the result again, so changing the alphabet or the index
 * formulas invalidates every stored code.
 */
#include "core/inspector.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The code alphabet: a fixed table shared by every writer and checker of codes.
constexpr char kAlfabeto[] =
    "Q7mZ2xK9pL4wR8tV1cN6bH3jF5sD0gAeYuIoWkTnMvBrCyXqPzJhEaSdGfUlOiK2m9Q4x7L1p8R3w6V5t0N"
    "c2H7b4F9j1D6s3A8g5Y0eU7u2I9o4W1k6T3n8M5v0B7r2C9y4X1q6P3z8J5h0E7a2S9d4G1f6U3l8O5i0";

// Owns one OpenSSL context for one digest: any number of calls to actualiza, then final once.
class Md5 {
 public:
  Md5() : ctx_(EVP_MD_CTX_new()) {
    if (!ctx_ || EVP_DigestInit_ex(ctx_, EVP_md5(), nullptr) != 1) throw std::runtime_error("MD5 no disponible");
  }
  ~Md5() { EVP_MD_CTX_free(ctx_); }
  // A copy would free the same context twice.
  Md5(const Md5&) = delete;
  Md5& operator=(const Md5&) = delete;
  void actualiza(const void* datos, std::size_t n) { EVP_DigestUpdate(ctx_, datos, n); }
  std::string final() {
    unsigned char resumen[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_DigestFinal_ex(ctx_, resumen, &n);
    static const char* const kHex = "0123456789ABCDEF";
    std::string texto;
    for (unsigned int i = 0; i < n; ++i) {
      // High half first, so byte 0xAF gives "AF" and the 16 bytes of an MD5 give 32 characters.
      texto += kHex[resumen[i] >> 4];
      texto += kHex[resumen[i] & 0x0F];
    }
    return texto;
  }

 private:
  EVP_MD_CTX* ctx_;
};

}  // namespace

inspector::inspector() : alfabetoCodigo(kAlfabeto) {}

std::string inspector::CalculaMD5Fichero(const std::string& ruta) const {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(ruta.c_str(), "rb"), &std::fclose);
  if (!f) throw std::runtime_error("No se puede abrir el fichero '" + ruta + "'");
  Md5 md5;
  std::vector<char> bloque(kBloque + 1);
  for (;;) {
    const std::size_t n = std::fread(bloque.data(), 1, kBloque, f.get());
    if (n > 0) md5.actualiza(bloque.data(), n);
    // A short read means the end or an error; ferror tells them apart, so a partly read file never
    // yields a digest.
    if (n < kBloque) {
      if (std::ferror(f.get())) throw std::runtime_error("No se puede leer el fichero '" + ruta + "'");
      break;
    }
  }
  return md5.final();
}

std::string inspector::CalculaMD5Texto(const std::string& texto) {
  Md5 md5;
  md5.actualiza(texto.data(), texto.size());
  return md5.final();
}

std::string inspector::FormateaCodigo(const std::string& texto) const {
  // Character i of the input with value v takes the two alphabet entries at
  // (v + 7 i) mod 100 and (3 v + i) mod 100, so equal digits at other places differ.
  std::string intermedio;
  intermedio.reserve(texto.size() * 2);
  for (std::size_t i = 0; i < texto.size(); ++i) {
    // Unsigned, so the indexes cannot go negative. "0" (48) takes entries 48 and 44 at place 0,
    // but 55 and 45 at place 1.
    const unsigned v = static_cast<unsigned char>(texto[i]);
    intermedio += alfabetoCodigo[(v + 7 * i) % 100];
    intermedio += alfabetoCodigo[(3 * v + i) % 100];
  }
  return CalculaMD5Texto(intermedio);
}

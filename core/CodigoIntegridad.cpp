#include "core/CodigoIntegridad.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/Texto1252.h"
#include "platform/Ficheros.h"

namespace {

// The code alphabet: a fixed table shared by every writer and checker of codes.
constexpr char kAlfabeto[] =
    "Q7mZ2xK9pL4wR8tV1cN6bH3jF5sD0gAeYuIoWkTnMvBrCyXqPzJhEaSdGfUlOiK2m9Q4x7L1p8R3w6V5t0N"
    "c2H7b4F9j1D6s3A8g5Y0eU7u2I9o4W1k6T3n8M5v0B7r2C9y4X1q6P3z8J5h0E7a2S9d4G1f6U3l8O5i0";

class Md5 {
 public:
  Md5() : ctx_(EVP_MD_CTX_new()) {
    if (!ctx_ || EVP_DigestInit_ex(ctx_, EVP_md5(), nullptr) != 1) throw std::runtime_error("MD5 no disponible");
  }
  ~Md5() { EVP_MD_CTX_free(ctx_); }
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
    const unsigned v = static_cast<unsigned char>(texto[i]);
    intermedio += alfabetoCodigo[(v + 7 * i) % 100];
    intermedio += alfabetoCodigo[(3 * v + i) % 100];
  }
  return CalculaMD5Texto(intermedio);
}

bool inspector::LeeTextoDescripcion(const std::string& ruta, std::string& texto) {
  texto.clear();
  std::string bytes;
  if (!ficheros::leeFichero(ruta, bytes)) return false;
  texto = TextoDescripcion(std::move(bytes));
  return true;
}

std::string inspector::TextoDescripcion(std::string bytes) {
  std::string texto = texto1252::normalizaFinesDeLinea(bytes);
  texto.erase(std::remove(texto.begin(), texto.end(), '\xFF'), texto.end());
  if (const size_t nul = texto.find('\0'); nul != std::string::npos) texto.resize(nul);
  return texto;
}

namespace {
// 1-based position of the first occurrence, 0 when absent.
long long posicion(const std::string& texto, const char* banner) {
  const size_t p = texto.find(banner);
  return p == std::string::npos ? 0 : static_cast<long long>(p) + 1;
}
}  // namespace

std::string inspector::DatosDescripcion(const std::string& texto) {
  // The count is taken before the start is raised to 1, so a text without the start
  // banner keeps the end banner's dollar sign; stored stamps rely on this cut.
  const long long fin = posicion(texto, kFinDatos);
  long long inicio = posicion(texto, kInicioDatos);
  long long cuenta = fin - inicio;
  if (inicio < 1) inicio = 1;
  const long long largo = static_cast<long long>(texto.size());
  if (cuenta < 1 || inicio > largo) return std::string();
  cuenta = std::min(cuenta, largo - inicio + 1);
  return texto.substr(static_cast<size_t>(inicio - 1), static_cast<size_t>(cuenta));
}

bool inspector::TieneDatosDescripcion(const std::string& texto) {
  const long long fin = posicion(texto, kFinDatos);
  return fin > 0 && fin > posicion(texto, kInicioDatos);
}

std::string inspector::CalculaMD5Datos(const std::string& ruta) const {
  try {
    std::string texto;
    LeeTextoDescripcion(ruta, texto);
    return CalculaMD5Texto(DatosDescripcion(texto));
  } catch (const std::exception&) {
    // Out of memory or a failed digest: no digest, never an end of the program.
    return std::string();
  }
}

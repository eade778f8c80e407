#pragma once
// The key of the engine's stores of what it has already computed: FNV-1a over the bits
// of 32-bit words (floats by their bits). A key only finds candidates; every store
// confirms a match by comparing the values themselves.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace motor {

inline constexpr std::uint64_t kHuellaVacia = 1469598103934665603ull;

// Every paso-th of the n words at v, continuing from h.
inline std::uint64_t huellaBits(const void* v, std::size_t n, std::size_t paso = 1, std::uint64_t h = kHuellaVacia) {
  const auto* p = static_cast<const unsigned char*>(v);
  for (std::size_t i = 0; i < n; i += paso) {
    std::uint32_t w;
    std::memcpy(&w, p + i * sizeof w, sizeof w);
    h = (h ^ w) * 1099511628211ull;
  }
  return h;
}

inline std::uint32_t bitsDe(float v) {
  std::uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Appends the bits of n floats to a key.
inline void anadeBits(std::vector<std::uint32_t>& clave, const float* v, std::size_t n) {
  const std::size_t desde = clave.size();
  clave.resize(desde + n);
  if (n > 0) std::memcpy(clave.data() + desde, v, n * sizeof(float));
}

// Results already computed in this process, found by a key that holds the bits of all
// they read; a match is the whole key. Results are kept while the store holds fewer than
// `maximo` words.
template <class Valor>
class MemoriaPorClave {
 public:
  explicit MemoriaPorClave(std::size_t maximo) : maximo(maximo) {}
  const Valor* busca(const std::vector<std::uint32_t>& clave) const {
    const auto it = porHuella.find(huella(clave));
    if (it == porHuella.end()) return nullptr;
    for (const auto& [c, v] : it->second)
      if (c == clave) return &v;
    return nullptr;
  }
  // palabras: the words the result holds; its key counts too.
  void guarda(std::vector<std::uint32_t> clave, Valor valor, std::size_t palabras) {
    palabras += clave.size();
    if (ocupadas + palabras > maximo) return;
    ocupadas += palabras;
    const std::uint64_t h = huella(clave);
    porHuella[h].emplace_back(std::move(clave), std::move(valor));
  }

 private:
  static std::uint64_t huella(const std::vector<std::uint32_t>& c) {
    return huellaBits(c.data(), c.size(), 1, kHuellaVacia ^ c.size());
  }
  std::size_t maximo, ocupadas = 0;
  std::unordered_map<std::uint64_t, std::vector<std::pair<std::vector<std::uint32_t>, Valor>>> porHuella;
};

// Series kept once each, by content, so that a key holds a series as its number: series
// of the same values get the same number.
class SeriesPorContenido {
 public:
  explicit SeriesPorContenido(std::size_t maximo) : maximo(maximo) {}
  // The number of the series equal to the n values at p, kept now if new; -1 for no
  // series (p null), -2 when a new one no longer fits.
  std::int64_t numero(const float* p, std::size_t n) {
    if (!p) return -1;
    std::vector<std::int64_t>& iguales = porContenido[huellaBits(p, n, 7, kHuellaVacia ^ n)];
    for (std::int64_t k : iguales)
      if (series[std::size_t(k)].size() == n && std::memcmp(series[std::size_t(k)].data(), p, n * sizeof(float)) == 0)
        return k;
    if (ocupadas + n > maximo) return -2;
    ocupadas += n;
    series.emplace_back(p, p + n);
    iguales.push_back(std::int64_t(series.size()) - 1);
    return iguales.back();
  }
  // Appends the series' number to a key; false when it did not fit.
  bool anade(std::vector<std::uint32_t>& clave, const float* p, std::size_t n) {
    const std::int64_t k = numero(p, n);
    clave.push_back(std::uint32_t(std::uint64_t(k) >> 32));
    clave.push_back(std::uint32_t(std::uint64_t(k)));
    return k != -2;
  }

 private:
  std::size_t maximo, ocupadas = 0;
  std::vector<std::vector<float>> series;
  std::unordered_map<std::uint64_t, std::vector<std::int64_t>> porContenido;
};

}  // namespace motor

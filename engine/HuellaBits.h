#pragma once
// The key of the engine's stores of what it has already computed: FNV-1a over the bits
// of 32-bit words (floats by their bits). A key only finds candidates; every store
// confirms a match by comparing the values themselves.
#include <cstddef>
#include <cstdint>
#include <cstring>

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

}  // namespace motor

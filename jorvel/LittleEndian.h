#pragma once
// 32-bit little-endian numbers of the engine's binary files, decoded byte by byte so the
// reading does not depend on the host's byte order or alignment.
#include <cstdint>
#include <cstring>

namespace jorvel {

inline std::uint32_t palabra(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

inline std::int32_t entero(const unsigned char* p) { return static_cast<std::int32_t>(palabra(p)); }

inline float flotante(const unsigned char* p) {
  const std::uint32_t w = palabra(p);
  float f;
  std::memcpy(&f, &w, sizeof f);
  return f;
}

}  // namespace jorvel

#pragma once
// Constants and small helpers the conditioning methods of the zone air node share.
#include <cmath>
#include <cstddef>

#include "engine/CorrienteAire.h"

namespace motor::zonal {

inline constexpr float kPresion = 101325.0f;
inline constexpr float kCp = 1017.0f;
inline constexpr float kLatente = 2501000.0f;

// A stream at (t, w) and standard pressure carrying m kg/s.
inline CorrienteAire corriente(float t, float w, float m) {
  CorrienteAire c;
  c.pontw(t, w, kPresion);
  c.ponm(m, "kg/s");
  return c;
}

// The humidity ratio of air of mass mAire after dt seconds fed by the flows mi at wi
// and the latent gain qLat (W), integrated exactly over the step: the air tends to the
// mix of what enters with its own time constant. A plain explicit step would swing and
// grow once more than twice the room's air enters in one step.
template <std::size_t N>
float humedadPaso(float wz, const float (&m)[N], const float (&w)[N], float qLat, float mAire, float dt) {
  if (mAire <= 0.0f) return wz;
  float mTotal = 0.0f, agua = qLat / kLatente;
  for (std::size_t i = 0; i < N; ++i) {
    mTotal += m[i];
    agua += m[i] * w[i];
  }
  if (mTotal <= 0.0f) return wz + agua * dt / mAire;  // no air: the latent gain alone
  const float x = std::exp(-mTotal * dt / mAire);
  return (1.0f - x) * agua / mTotal + x * wz;
}

inline float horaDelDia(float t) { return t - 24.0f * std::floor(t / 24.0f); }

}  // namespace motor::zonal

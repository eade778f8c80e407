#include "engine/MediaPonderada.h"

#include <cstring>

namespace motor::zona {
namespace {

#if defined(__GNUC__) && defined(__x86_64__)
#define MEDIA_VECTORES 1
// Sixteen lanes, loaded and stored whole from any float address.
typedef float v16 __attribute__((vector_size(64), aligned(4)));

template <int V>
[[gnu::always_inline]] inline void bloque(const float* f, const float* series, size_t n, size_t paso, size_t salto,
                                          size_t k0, float* media) {
  v16 a[V] = {};
  for (size_t i = 0; i < n; ++i) {
    if (i == salto || f[i] == 0.0f) continue;
    const float* t = series + i * paso + k0;
    for (int v = 0; v < V; ++v) {
      v16 x;
      std::memcpy(&x, t + v * kLanes, sizeof x);
      a[v] += f[i] * x;  // a product and a sum: never fused, as the plain loop
    }
  }
  std::memcpy(media + k0, a, sizeof a);
}

[[gnu::always_inline]] inline void cuerpo(const float* f, const float* series, size_t n, size_t paso, size_t salto,
                                          float* media) {
  size_t k0 = 0;
  for (; k0 + 4 * kLanes <= paso; k0 += 4 * kLanes) bloque<4>(f, series, n, paso, salto, k0, media);
  switch ((paso - k0) / kLanes) {
    case 3: bloque<3>(f, series, n, paso, salto, k0, media); break;
    case 2: bloque<2>(f, series, n, paso, salto, k0, media); break;
    case 1: bloque<1>(f, series, n, paso, salto, k0, media); break;
    default: break;
  }
}

void base(const float* f, const float* s, size_t n, size_t paso, size_t salto, float* m) { cuerpo(f, s, n, paso, salto, m); }
__attribute__((target("avx2"))) void avx2(const float* f, const float* s, size_t n, size_t paso, size_t salto, float* m) {
  cuerpo(f, s, n, paso, salto, m);
}
__attribute__((target("avx512f"))) void avx512(const float* f, const float* s, size_t n, size_t paso, size_t salto,
                                               float* m) {
  cuerpo(f, s, n, paso, salto, m);
}

using Variante = void (*)(const float*, const float*, size_t, size_t, size_t, float*);

bool puede(int variante) {
  __builtin_cpu_init();
  switch (variante) {
    case 0: return true;
    case 1: return __builtin_cpu_supports("avx2");
    case 2: return __builtin_cpu_supports("avx512f");
    default: return false;
  }
}

Variante variante(int v) { return v == 2 ? avx512 : v == 1 ? avx2 : base; }

Variante mejor() {
  for (int v = 2; v > 0; --v)
    if (puede(v)) return variante(v);
  return base;
}
#else
void plano(const float* f, const float* series, size_t n, size_t paso, size_t salto, float* media) {
  for (size_t k = 0; k < paso; ++k) media[k] = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    if (i == salto || f[i] == 0.0f) continue;
    const float* t = series + i * paso;
    for (size_t k = 0; k < paso; ++k) media[k] += f[i] * t[k];
  }
}
#endif

}  // namespace

void MediaPonderada(const float* f, const float* series, size_t n, size_t paso, size_t salto, float* media) {
#ifdef MEDIA_VECTORES
  static const Variante elegida = mejor();
  elegida(f, series, n, paso, salto, media);
#else
  plano(f, series, n, paso, salto, media);
#endif
}

bool MediaPonderadaVariante(int v, const float* f, const float* series, size_t n, size_t paso, size_t salto,
                            float* media) {
#ifdef MEDIA_VECTORES
  if (!puede(v)) return false;
  variante(v)(f, series, n, paso, salto, media);
  return true;
#else
  if (v != 0) return false;
  plano(f, series, n, paso, salto, media);
  return true;
#endif
}

}  // namespace motor::zona

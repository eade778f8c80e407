#include "engine/MediaPonderada.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace motor::zona {
namespace {

#if defined(__GNUC__) && defined(__x86_64__)
#define MEDIA_VECTORES 1
// Sixteen lanes, loaded and stored whole from any float address.
typedef float v16 __attribute__((vector_size(64), aligned(4)));

// Continues the sums acc (and acc2 with the shares g) over the series desde..hasta - 1,
// salto left out, a zero share leaving its sum alone.
template <int V, bool Dos>
[[gnu::always_inline]] inline void bloque(const float* f, const float* g, const float* series, size_t paso,
                                          size_t desde, size_t hasta, size_t salto, size_t k0, float* acc,
                                          float* acc2) {
  v16 a[V], b[V];
  std::memcpy(a, acc + k0, sizeof a);
  if (Dos) std::memcpy(b, acc2 + k0, sizeof b);
  for (size_t i = desde; i < hasta; ++i) {
    if (i == salto) continue;
    const float fi = f[i], gi = Dos ? g[i] : 0.0f;
    if (fi == 0.0f && gi == 0.0f) continue;
    const float* t = series + i * paso + k0;
    // Unrolled whole, the sums stay in registers (a loop kept them in memory, each row
    // waiting on the last row's stores).
#pragma GCC unroll 8
    for (int v = 0; v < V; ++v) {
      v16 x;
      std::memcpy(&x, t + v * kLanes, sizeof x);
      if (fi != 0.0f) a[v] += fi * x;  // a product and a sum: never fused, as the plain loop
      if (Dos && gi != 0.0f) b[v] += gi * x;
    }
  }
  std::memcpy(acc + k0, a, sizeof a);
  if (Dos) std::memcpy(acc2 + k0, b, sizeof b);
}

template <bool Dos>
[[gnu::always_inline]] inline void cuerpo(const float* f, const float* g, const float* series, size_t paso,
                                          size_t desde, size_t hasta, size_t salto, float* acc, float* acc2) {
  // Up to eight vectors of sums at once: a row is read in one go (the table does not fit
  // the nearest cache, so reading is what the means cost).
  size_t k0 = 0;
  for (; k0 + 8 * kLanes <= paso; k0 += 8 * kLanes) bloque<8, Dos>(f, g, series, paso, desde, hasta, salto, k0, acc, acc2);
  switch ((paso - k0) / kLanes) {
    case 7: bloque<7, Dos>(f, g, series, paso, desde, hasta, salto, k0, acc, acc2); break;
    case 6: bloque<6, Dos>(f, g, series, paso, desde, hasta, salto, k0, acc, acc2); break;
    case 5: bloque<5, Dos>(f, g, series, paso, desde, hasta, salto, k0, acc, acc2); break;
    case 4: bloque<4, Dos>(f, g, series, paso, desde, hasta, salto, k0, acc, acc2); break;
    case 3: bloque<3, Dos>(f, g, series, paso, desde, hasta, salto, k0, acc, acc2); break;
    case 2: bloque<2, Dos>(f, g, series, paso, desde, hasta, salto, k0, acc, acc2); break;
    case 1: bloque<1, Dos>(f, g, series, paso, desde, hasta, salto, k0, acc, acc2); break;
    default: break;
  }
}

// The convolution with every lane of a kept in registers over all l: for lanes k < l the
// term reads a zero of the padded series, and adding a zero leaves a sum as it was (a
// sum that starts at +0 is never -0), so each a[k] still sees exactly its own terms. A
// vector whose lanes all lie below l takes only such zeros from l on: it stops there,
// which halves the work of the triangle.
template <int V>
[[gnu::always_inline]] inline void bloqueConvolucion(const float* r4, const float* r3, const float* z, size_t N,
                                                     size_t k0, float* a) {
  v16 s[V] = {};
  const size_t fin = std::min(N, k0 + V * kLanes);
  for (size_t l = 1; l < fin; ++l) {
    const float* m = z + k0 + 1 - l;
    const float r4l = r4[l];
    if (r3) {
      const float r3l = r3[l];
#pragma GCC unroll 8
      for (int v = 0; v < V; ++v) {
        if (l >= k0 + (v + 1) * kLanes) continue;
        v16 x;
        std::memcpy(&x, m + v * kLanes, sizeof x);
        s[v] += r4l * x;
        s[v] += r3l * x;
      }
    } else {
#pragma GCC unroll 8
      for (int v = 0; v < V; ++v) {
        if (l >= k0 + (v + 1) * kLanes) continue;
        v16 x;
        std::memcpy(&x, m + v * kLanes, sizeof x);
        s[v] += r4l * x;
      }
    }
  }
  std::memcpy(a + k0, s, sizeof s);
}

// z: the series at z[paso + x] for x from 1 to N - 1, zeros around it.
[[gnu::always_inline]] inline void cuerpoConvolucion(const float* r4, const float* r3, const float* z, size_t N,
                                                     size_t paso, float* a) {
  size_t k0 = 0;
  for (; k0 + 8 * kLanes <= paso; k0 += 8 * kLanes) bloqueConvolucion<8>(r4, r3, z + paso, N, k0, a);
  switch ((paso - k0) / kLanes) {
    case 7: bloqueConvolucion<7>(r4, r3, z + paso, N, k0, a); break;
    case 6: bloqueConvolucion<6>(r4, r3, z + paso, N, k0, a); break;
    case 5: bloqueConvolucion<5>(r4, r3, z + paso, N, k0, a); break;
    case 4: bloqueConvolucion<4>(r4, r3, z + paso, N, k0, a); break;
    case 3: bloqueConvolucion<3>(r4, r3, z + paso, N, k0, a); break;
    case 2: bloqueConvolucion<2>(r4, r3, z + paso, N, k0, a); break;
    case 1: bloqueConvolucion<1>(r4, r3, z + paso, N, k0, a); break;
    default: break;
  }
}

void cBase(const float* r4, const float* r3, const float* z, size_t N, size_t paso, float* a) {
  cuerpoConvolucion(r4, r3, z, N, paso, a);
}
__attribute__((target("avx2"))) void cAvx2(const float* r4, const float* r3, const float* z, size_t N, size_t paso,
                                           float* a) {
  cuerpoConvolucion(r4, r3, z, N, paso, a);
}
__attribute__((target("avx512f"))) void cAvx512(const float* r4, const float* r3, const float* z, size_t N,
                                                size_t paso, float* a) {
  cuerpoConvolucion(r4, r3, z, N, paso, a);
}
using VarianteConvolucion = void (*)(const float*, const float*, const float*, size_t, size_t, float*);

// One entry per instruction set: a stretch with one set of sums, or with two.
struct Tramos {
  void (*uno)(const float*, const float*, size_t, size_t, size_t, size_t, float*);
  void (*dos)(const float*, const float*, const float*, size_t, size_t, float*, float*);
};

#define TRAMOS(nombre, objetivo)                                                                                 \
  objetivo void nombre##Uno(const float* f, const float* s, size_t paso, size_t desde, size_t hasta, size_t salto, \
                            float* acc) {                                                                        \
    cuerpo<false>(f, nullptr, s, paso, desde, hasta, salto, acc, nullptr);                                        \
  }                                                                                                              \
  objetivo void nombre##Dos(const float* f, const float* g, const float* s, size_t paso, size_t hasta, float* a,  \
                            float* b) {                                                                          \
    cuerpo<true>(f, g, s, paso, 0, hasta, size_t(-1), a, b);                                                      \
  }
TRAMOS(base, )
TRAMOS(avx2, __attribute__((target("avx2"))))
TRAMOS(avx512, __attribute__((target("avx512f"))))
#undef TRAMOS

bool puede(int variante) {
  __builtin_cpu_init();
  switch (variante) {
    case 0: return true;
    case 1: return __builtin_cpu_supports("avx2");
    case 2: return __builtin_cpu_supports("avx512f");
    default: return false;
  }
}

Tramos variante(int v) {
  if (v == 2) return {avx512Uno, avx512Dos};
  if (v == 1) return {avx2Uno, avx2Dos};
  return {baseUno, baseDos};
}

Tramos mejor() {
  for (int v = 2; v > 0; --v)
    if (puede(v)) return variante(v);
  return variante(0);
}

VarianteConvolucion varianteConvolucion(int v) { return v == 2 ? cAvx512 : v == 1 ? cAvx2 : cBase; }

VarianteConvolucion mejorConvolucion() {
  for (int v = 2; v > 0; --v)
    if (puede(v)) return varianteConvolucion(v);
  return cBase;
}
#else
void planoConvolucion(const float* r4, const float* r3, const float* m, size_t N, size_t paso, float* a) {
  for (size_t k = 0; k < paso; ++k) a[k] = 0.0f;
  for (size_t l = 1; l < N; ++l)
    for (size_t k = l; k < N; ++k) {
      a[k] += r4[l] * m[k + 1 - l];
      if (r3) a[k] += r3[l] * m[k + 1 - l];
    }
}

void planoUno(const float* f, const float* series, size_t paso, size_t desde, size_t hasta, size_t salto,
              float* acc) {
  for (size_t i = desde; i < hasta; ++i) {
    if (i == salto || f[i] == 0.0f) continue;
    const float* t = series + i * paso;
    for (size_t k = 0; k < paso; ++k) acc[k] += f[i] * t[k];
  }
}
void planoDos(const float* f, const float* g, const float* series, size_t paso, size_t hasta, float* a, float* b) {
  planoUno(f, series, paso, 0, hasta, size_t(-1), a);
  planoUno(g, series, paso, 0, hasta, size_t(-1), b);
}
#endif

// The series between zeros, as the vector convolution reads it.
std::vector<float>& acolchada(const float* m, size_t N, size_t paso) {
  thread_local std::vector<float> z;
  z.assign(3 * paso, 0.0f);
  for (size_t x = 1; x < N; ++x) z[paso + x] = m[x];
  return z;
}

}  // namespace

void MediaPonderada(const float* f, const float* series, size_t n, size_t paso, size_t salto, float* media) {
  std::memset(media, 0, paso * sizeof(float));
  MediaPonderadaTramo(f, series, paso, 0, n, salto, media);
}

void MediaPonderadaTramo(const float* f, const float* series, size_t paso, size_t desde, size_t hasta, size_t salto,
                         float* acc) {
#ifdef MEDIA_VECTORES
  static const Tramos elegida = mejor();
  elegida.uno(f, series, paso, desde, hasta, salto, acc);
#else
  planoUno(f, series, paso, desde, hasta, salto, acc);
#endif
}

void MediaPonderadaPar(const float* f, const float* g, const float* series, size_t paso, size_t hasta, float* accF,
                       float* accG) {
#ifdef MEDIA_VECTORES
  static const Tramos elegida = mejor();
  elegida.dos(f, g, series, paso, hasta, accF, accG);
#else
  planoDos(f, g, series, paso, hasta, accF, accG);
#endif
}

bool MediaPonderadaVariante(int v, const float* f, const float* series, size_t n, size_t paso, size_t salto,
                            float* media) {
#ifdef MEDIA_VECTORES
  if (!puede(v)) return false;
  std::memset(media, 0, paso * sizeof(float));
  variante(v).uno(f, series, paso, 0, n, salto, media);
  return true;
#else
  if (v != 0) return false;
  MediaPonderada(f, series, n, paso, salto, media);
  return true;
#endif
}

bool MediaPonderadaParVariante(int v, const float* f, const float* g, const float* series, size_t paso, size_t hasta,
                               float* accF, float* accG) {
#ifdef MEDIA_VECTORES
  if (!puede(v)) return false;
  variante(v).dos(f, g, series, paso, hasta, accF, accG);
  return true;
#else
  if (v != 0) return false;
  planoDos(f, g, series, paso, hasta, accF, accG);
  return true;
#endif
}

}  // namespace motor::zona

namespace motor::zona {

void Convolucion(const float* r4, const float* r3, const float* m, size_t N, size_t paso, float* a) {
#ifdef MEDIA_VECTORES
  static const VarianteConvolucion elegida = mejorConvolucion();
  elegida(r4, r3, acolchada(m, N, paso).data(), N, paso, a);
#else
  planoConvolucion(r4, r3, m, N, paso, a);
#endif
}

bool ConvolucionVariante(int v, const float* r4, const float* r3, const float* m, size_t N, size_t paso, float* a) {
#ifdef MEDIA_VECTORES
  if (!puede(v)) return false;
  varianteConvolucion(v)(r4, r3, acolchada(m, N, paso).data(), N, paso, a);
  return true;
#else
  if (v != 0) return false;
  planoConvolucion(r4, r3, m, N, paso, a);
  return true;
#endif
}

}  // namespace motor::zona

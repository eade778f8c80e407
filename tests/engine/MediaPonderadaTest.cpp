#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/MediaPonderada.h"

namespace {

using motor::zona::kLanes;

// The plain loop the pulse exchange was written as: each sum takes its terms in the
// order of the series, a rounded product and then a rounded sum.
std::vector<float> plano(const std::vector<float>& f, const std::vector<float>& s, size_t n, size_t paso,
                         size_t salto) {
  std::vector<float> m(paso, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    if (i == salto || f[i] == 0.0f) continue;
    for (size_t k = 0; k < paso; ++k) {
      volatile float p = f[i] * s[i * paso + k];
      m[k] = m[k] + p;
    }
  }
  return m;
}

// Every variant the processor runs gives the plain loop's bits, on series of every block
// shape (one to four, seven and nine vectors of sixteen lanes: the eight-vector block
// and what is left), with zero shares and the left-out surface.
TEST(MediaPonderada, EveryVariantGivesThePlainLoopsBits) {
  std::mt19937 azar(7);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  int probadas = 0;
  for (size_t paso : {kLanes, 2 * kLanes, 3 * kLanes, 4 * kLanes, 7 * kLanes, 9 * kLanes}) {
    const size_t n = 37;
    std::vector<float> f(n), s(n * paso);
    for (float& x : f) x = std::fabs(u(azar)) / n;
    f[5] = 0.0f;
    for (float& x : s) x = u(azar) * 1e3f;
    for (size_t salto : {size_t(0), size_t(11), n - 1}) {
      const std::vector<float> esperado = plano(f, s, n, paso, salto);
      for (int v = 0; v < 3; ++v) {
        std::vector<float> m(paso, 1.0f);
        if (!motor::zona::MediaPonderadaVariante(v, f.data(), s.data(), n, paso, salto, m.data())) continue;
        ++probadas;
        EXPECT_EQ(std::memcmp(m.data(), esperado.data(), paso * sizeof(float)), 0) << "variant " << v << ", " << paso;
      }
      std::vector<float> m(paso, 1.0f);
      motor::zona::MediaPonderada(f.data(), s.data(), n, paso, salto, m.data());
      EXPECT_EQ(std::memcmp(m.data(), esperado.data(), paso * sizeof(float)), 0) << paso;
    }
  }
  EXPECT_GE(probadas, 15);  // the plain variant runs everywhere
}

// Two means in stretches (a shared stretch, then each alone, the second over a series
// changed in between) give the bits of two plain means over the same series.
TEST(MediaPonderada, PairAndStretchesGiveThePlainLoopsBits) {
  std::mt19937 azar(5);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  const size_t n = 23, paso = 7 * kLanes;
  std::vector<float> f(n), g(n), s(n * paso);
  for (size_t i = 0; i < n; ++i) {
    f[i] = std::fabs(u(azar));
    g[i] = std::fabs(u(azar));
  }
  f[3] = 0.0f;
  g[8] = 0.0f;
  for (float& x : s) x = u(azar) * 1e2f;
  for (size_t j : {size_t(0), size_t(8), n - 2}) {
    std::vector<float> t = s;
    const std::vector<float> esperadoA = plano(f, t, n, paso, j);
    for (size_t k = 0; k < paso; ++k) t[j * paso + k] = u(azar);  // surface j answers
    const std::vector<float> esperadoB = plano(g, t, n, paso, j + 1);
    for (int v = -1; v < 3; ++v) {
      std::vector<float> a(paso, 0.0f), b(paso, 0.0f), w = s;
      if (v < 0)
        motor::zona::MediaPonderadaPar(f.data(), g.data(), w.data(), paso, j, a.data(), b.data());
      else if (!motor::zona::MediaPonderadaParVariante(v, f.data(), g.data(), w.data(), paso, j, a.data(), b.data()))
        continue;
      motor::zona::MediaPonderadaTramo(f.data(), w.data(), paso, j + 1, n, j, a.data());
      EXPECT_EQ(std::memcmp(a.data(), esperadoA.data(), paso * sizeof(float)), 0) << v << " " << j;
      for (size_t k = 0; k < paso; ++k) w[j * paso + k] = t[j * paso + k];
      motor::zona::MediaPonderadaTramo(g.data(), w.data(), paso, j, n, j + 1, b.data());
      EXPECT_EQ(std::memcmp(b.data(), esperadoB.data(), paso * sizeof(float)), 0) << v << " " << j;
    }
  }
}

// The convolution of a surface's response with what it takes, each variant against the
// plain loop of the exchange, for a wall and for an element between two zones.
TEST(MediaPonderada, ConvolutionGivesThePlainLoopsBits) {
  std::mt19937 azar(11);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  for (size_t N : {size_t(2), size_t(24), size_t(100), size_t(130)}) {
    const size_t paso = (N + kLanes - 1) / kLanes * kLanes;
    std::vector<float> r4(N), r3(N), m(N);
    for (size_t i = 0; i < N; ++i) {
      r4[i] = u(azar);
      r3[i] = u(azar);
      m[i] = u(azar) * 50.0f;
    }
    for (bool dos : {false, true}) {
      std::vector<float> esperado(N, 0.0f);
      for (size_t l = 1; l < N; ++l)
        for (size_t k = l; k < N; ++k) {
          volatile float p = r4[l] * m[k + 1 - l];
          esperado[k] = esperado[k] + p;
          if (dos) {
            volatile float q = r3[l] * m[k + 1 - l];
            esperado[k] = esperado[k] + q;
          }
        }
      for (int v = -1; v < 3; ++v) {
        std::vector<float> a(paso, 7.0f);
        if (v < 0)
          motor::zona::Convolucion(r4.data(), dos ? r3.data() : nullptr, m.data(), N, paso, a.data());
        else if (!motor::zona::ConvolucionVariante(v, r4.data(), dos ? r3.data() : nullptr, m.data(), N, paso,
                                                   a.data()))
          continue;
        EXPECT_EQ(std::memcmp(a.data(), esperado.data(), N * sizeof(float)), 0) << "variant " << v << ", N " << N;
      }
    }
  }
}

}  // namespace

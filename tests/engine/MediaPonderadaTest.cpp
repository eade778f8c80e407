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
// shape (one to five lanes of sixteen), with zero shares and the left-out surface.
TEST(MediaPonderada, EveryVariantGivesThePlainLoopsBits) {
  std::mt19937 azar(7);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  int probadas = 0;
  for (size_t paso : {kLanes, 2 * kLanes, 3 * kLanes, 4 * kLanes, 7 * kLanes}) {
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

}  // namespace

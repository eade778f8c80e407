#pragma once
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/ElementContour.h"

namespace motor {

// Where the contours of a list lie, by cells of space, so that a segment is tried only
// against the contours it can overlap. Two segments overlap only when each end of one
// sees the other's line within about 0.0045 rad (the parallel and in-line tests), so
// every point of the one lies within 0.0091 (L1 + L2) of the other's line where their
// stretches meet: a box grown by 0.05 of its length plus 5 mm from each side holds
// every pair that can overlap, and every one that can share its ends.
class RejillaContornos {
 public:
  void Anade(int k, const ElementContour& c) {
    recorre(c, [&](std::vector<int>& celda) {
      if (celda.empty() || celda.back() != k) celda.push_back(k);
    });
  }
  // The contours below numero near the segment, in the order of the list.
  void Candidatas(const ElementContour& s, int numero, std::vector<int>& salida) {
    salida.clear();
    recorre(s, [&](std::vector<int>& celda) {
      for (int k : celda)
        if (k < numero) salida.push_back(k);
    });
    std::sort(salida.begin(), salida.end());
    salida.erase(std::unique(salida.begin(), salida.end()), salida.end());
  }

 private:
  static constexpr double kCelda = 2.0;  // m
  template <typename F>
  void recorre(const ElementContour& c, F&& f) {
    const Punto& a = c.puntoA;
    const Punto& b = c.puntoB;
    const double pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z};
    double largo = 0.0;
    for (int k = 0; k < 3; ++k) largo += (pa[k] - pb[k]) * (pa[k] - pb[k]);
    const double margen = 0.05 * std::sqrt(largo) + 0.005;
    long desde[3], hasta[3];
    for (int k = 0; k < 3; ++k) {
      desde[k] = long(std::floor((std::min(pa[k], pb[k]) - margen) / kCelda));
      hasta[k] = long(std::floor((std::max(pa[k], pb[k]) + margen) / kCelda));
    }
    for (long i = desde[0]; i <= hasta[0]; ++i)
      for (long j = desde[1]; j <= hasta[1]; ++j)
        for (long l = desde[2]; l <= hasta[2]; ++l) f(celdas[clave(i, j, l)]);
  }
  static unsigned long long clave(long i, long j, long l) {
    return (static_cast<unsigned long long>(i & 0x1FFFFF) << 42) | (static_cast<unsigned long long>(j & 0x1FFFFF) << 21) |
           static_cast<unsigned long long>(l & 0x1FFFFF);
  }
  std::unordered_map<unsigned long long, std::vector<int>> celdas;
};

}  // namespace motor

/*
 * Builds the exchange matrix in two passes: the first prepares each surface and caches its area,
 * centroid and normal, the second visits each pair i < j once and fills both F[i][j] and F[j][i].
 * Null surfaces keep their index and leave zeros.
 */
#include "engine/FactoresForma.h"

#include <cmath>

#include "engine/Recinto.h"
#include "engine/Superficie.h"
#include "engine/Vector3d.h"

namespace motor {

void FactoresForma::Calcula() {
  factores.clear();
  if (!recinto) return;
  const int n = recinto->NumeroSuperficies();
  factores.assign(size_t(n) * size_t(n), 0.0f);

  std::vector<double> areas(static_cast<size_t>(n), 0.0);
  std::vector<Vector3d> centros(static_cast<size_t>(n)), normales(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    Superficie* s = recinto->DameSuperficie(i);
    if (!s) continue;
    s->Prepara();
    areas[size_t(i)] = s->Area();
    Punto c, nor;
    s->Centro(c);
    s->DameNormal(nor);
    centros[size_t(i)] = Vector3d(c);
    normales[size_t(i)] = Vector3d(nor);
    factores[size_t(i) * n + i] = float(areas[size_t(i)]);
  }

  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      float fij = 0.0f, fji = 0.0f;
      if (recinto->DameSuperficie(i) && recinto->DameSuperficie(j)) {
        const Vector3d r = centros[size_t(j)] - centros[size_t(i)];
        const double rho = r.modulo();
        const double e = r.punto(normales[size_t(i)]);
        const double d = r.punto(normales[size_t(j)]);
        // r runs from i to j, so facing surfaces give e > 0 and d < 0. Coincident centroids give e
        // = 0 and stop here, before the division by rho.
        if (e > 0.0 && d < 0.0) {  // each lies in front of the other
          // e and d each carry a factor rho, hence the fourth power: e = 2, d = -2, rho = 2 give 4
          // / 50.27 = 0.0796.
          const double f = std::fabs(e * d / (rho * rho * rho * rho * 3.1416));
          fij = float(f * areas[size_t(j)]);
          // Reciprocity A_i F_ij = A_j F_ji; a surface of no area receives nothing.
          if (areas[size_t(j)] != 0.0) fji = float(double(fij) * areas[size_t(i)] / areas[size_t(j)]);
        }
      }
      factores[size_t(i) * n + j] = fij;
      factores[size_t(j) * n + i] = fji;
    }
    factores[size_t(i) * n + i] = 0.0f;
  }
}

}  // namespace motor

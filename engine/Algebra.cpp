/*
 * Does the zonal model's geometry on plain float arrays owned by the caller, and solves its dense
 * systems through Eigen. The solvers copy the floats into double matrices, work there and round
 * only the result back. ResuelveSiRegular does the regular solve and reports failure,
 * ResuelveSistema turns that failure into the end of the run, and ResuelveMinimaNorma takes the
 * systems whose matrix is rank deficient.
 */
#include "engine/Algebra.h"

#include <Eigen/Dense>
#include <cmath>

#include "core/Texto1252.h"
#include "engine/Global2.h"

namespace motor {

namespace {
float longitud3(const float* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
float distancia(const float* a, const float* b) {
  const float d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  return longitud3(d);
}
}  // namespace

// Ascending, in place: after pass i, v[i] holds the smallest of what was left. 3, 1, 2 becomes 1,
// 3, 2 and then 1, 2, 3.
void Algebra::Ordena(float* v, int n) const {
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (v[j] < v[i]) {
        const float t = v[i];
        v[i] = v[j];
        v[j] = t;
      }
}

// Exact comparison without tolerance: values that differ by rounding count as different, and zero
// elements count as equal.
bool Algebra::VectoresIguales(const float* a, const float* b, int n) const {
  for (int i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

bool Algebra::MatricesIguales(float* const* a, float* const* b, int filas, int columnas) const {
  for (int i = 0; i < filas; ++i)
    if (!VectoresIguales(a[i], b[i], columnas)) return false;
  return true;
}

float Algebra::Norma(const float* v, int n) const {
  float s = 0.0f;
  for (int i = 0; i < n; ++i) s += v[i] * v[i];
  return std::sqrt(s);
}

void Algebra::Resta(float* salida, const float* a, const float* b, int n) const {
  for (int i = 0; i < n; ++i) salida[i] = a[i] - b[i];
}

void Algebra::Vectorial(float* salida, const float* a, const float* b) const {
  // Worked out in locals first, so salida may be a or b itself.
  const float x = a[1] * b[2] - a[2] * b[1];
  const float y = a[2] * b[0] - a[0] * b[2];
  const float z = a[0] * b[1] - a[1] * b[0];
  salida[0] = x;
  salida[1] = y;
  salida[2] = z;
}

float Algebra::Angulo2D(const float* a, const float* b) const {
  const float na = std::sqrt(a[0] * a[0] + a[1] * a[1]);
  const float nb = std::sqrt(b[0] * b[0] + b[1] * b[1]);
  // Both vectors need a length in the xy plane, since it divides here. The result has no sign: it
  // runs from 0 to pi whichever vector comes first.
  float c = (a[0] * b[0] + a[1] * b[1]) / (na * nb);
  if (c > 1.0f) c = 1.0f;  // rounding of parallel vectors
  if (c < -1.0f) c = -1.0f;
  return std::acos(c);
}

float Algebra::AreaCuadrilatero(const float* p0, const float* p1, const float* p2, const float* p3) const {
  float u[3], v[3], w[3];
  Resta(u, p0, p2, 3);
  Resta(v, p3, p2, 3);
  Vectorial(w, u, v);
  // Each cross product is twice a triangle's area, p0-p2-p3 here and p0-p1-p3 below. For the unit
  // square (0,0), (1,0), (0,1), (1,1) that is 0.5 × (1 + 1) = 1.
  const float s1 = longitud3(w);
  Resta(u, p0, p1, 3);
  Resta(v, p3, p1, 3);
  Vectorial(w, u, v);
  return 0.5f * (s1 + longitud3(w));
}

float Algebra::PerimetroCuadrilatero(const float* p0, const float* p1, const float* p2, const float* p3) const {
  return distancia(p1, p0) + distancia(p2, p1) + distancia(p3, p2) + distancia(p0, p3);
}

float Algebra::AreaTroncoCono(float r1, float r2, float l) const {
  // The lateral surface only, without the end discs. r1 must be the larger radius, as the
  // difference divides; r1 = 2, r2 = 1, l = 1 gives about 13.33.
  const float k = l / (r1 - r2);
  return kPi * (r1 * r1 - r2 * r2) * std::sqrt(k * k + 1.0f);
}

void Algebra::InterseccionRectas(float* salida, const float* a1, const float* a2, const float* b1,
                                 const float* b2) const {
  const float d = (a2[2] - a1[2]) / (a2[0] - a1[0]);
  const float e = (b2[2] - b1[2]) / (b2[0] - b1[0]);
  // Equates the two heights at x, with d and e the slopes dz/dx. Line (0,0)-(1,1) and line
  // (0,2)-(1,1) have slopes 1 and -1, so x = -2 / -2 = 1 and z = 1.
  const float x = (a1[2] - b1[2] - a1[0] * d + b1[0] * e) / (e - d);
  salida[0] = x;
  salida[1] = a1[1];
  salida[2] = a1[2] + d * (x - a1[0]);
}

void Algebra::CentroTriangulo(float* salida, const float* p0, const float* p1, const float* p2) const {
  float m1[3], m2[3];
  for (int i = 0; i < 3; ++i) {
    m1[i] = 0.5f * (p1[i] + p0[i]);
    m2[i] = 0.5f * (p2[i] + p0[i]);
  }
  salida[0] = salida[1] = salida[2] = 0.0f;
  float u[3], v[3], w[3];
  Resta(u, m1, p2, 3);
  Resta(v, m2, p1, 3);
  Vectorial(w, u, v);
  // Two medians meet at the centroid; when they are almost parallel the zeros set above stay.
  if (longitud3(w) > 0.000001f) InterseccionRectas(salida, m1, p2, m2, p1);
}

namespace {
void copia(int n, float* const* a, const float* b, Eigen::MatrixXd& m, Eigen::VectorXd& r) {
  m.resize(n, n);
  r.resize(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) m(i, j) = a[i][j];
    r(i) = b[i];
  }
}
}  // namespace

bool Algebra::ResuelveSiRegular(float* x, int n, float* const* a, const float* b) const {
  // An empty system counts as solved, so ResuelveSistema does not end the run for it.
  if (n <= 0) return true;
  Eigen::MatrixXd m;
  Eigen::VectorXd r;
  copia(n, a, b, m, r);
  Eigen::PartialPivLU<Eigen::MatrixXd> lu(m);
  // Partial pivoting leaves an exact zero (or a vanishing) pivot on U's diagonal.
  const Eigen::MatrixXd& u = lu.matrixLU();
  // The pivot limit follows the largest coefficient: with 1000 as the largest, a pivot of 1e-6 or
  // less is refused. The negated comparison below also refuses a NaN pivot.
  const double escala = std::max(m.cwiseAbs().maxCoeff(), 1e-300);
  for (int i = 0; i < n; ++i)
    if (!(std::abs(u(i, i)) > 1e-9 * escala)) return false;
  const Eigen::VectorXd s = lu.solve(r);
  if (!s.allFinite()) return false;
  for (int i = 0; i < n; ++i) x[i] = float(s(i));
  return true;
}

void Algebra::ResuelveSistema(float* x, int n, float* const* a, const float* b) const {
  if (!ResuelveSiRegular(x, n, a, b))
    Global2::FallaFatal(texto1252::desdeUtf8("Error en cálculo: sistema singular en el modelo zonal"));
}

void Algebra::ResuelveMinimaNorma(float* x, int n, float* const* a, const float* b) const {
  if (n <= 0) return;
  Eigen::MatrixXd m;
  Eigen::VectorXd r;
  copia(n, a, b, m, r);
  // Copes with dependent rows: for x0 - x1 = 1 written twice with opposite signs it gives (0.5,
  // -0.5), the shortest of the solutions.
  Eigen::CompleteOrthogonalDecomposition<Eigen::MatrixXd> cod(m);
  cod.setThreshold(1e-9);
  const Eigen::VectorXd s = cod.solve(r);
  if (!s.allFinite()) Global2::FallaFatal(texto1252::desdeUtf8("Error en cálculo: sistema singular en el modelo zonal"));
  for (int i = 0; i < n; ++i) x[i] = float(s(i));
}

}  // namespace motor

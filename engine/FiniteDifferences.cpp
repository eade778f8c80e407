/*
 * Splits each layer into equal nodes and writes their heat balance as a linear system driven by
 * the two surface temperatures. The constructor diagonalises that system once and keeps three step
 * matrices: A3 weighs the old state, A1 the old boundary values and A2 the new ones. Avanza
 * applies all three to move the state one step, while historia applies only A3 and A1, the part
 * known before the new boundary values are. The history terms must therefore be read before
 * Avanza, which replaces the state and boundaries they rest on.
 */
#include "engine/FiniteDifferences.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/EntornoMotor.h"

namespace motor {

namespace {

// The boundary values are surface temperatures: no film between them and the wall.
constexpr double kRa = 0.0;
constexpr double kRb = 0.0;

}  // namespace

int FiniteDifferences::NodosCapa(double fo) {
  // The negated test also catches NaN, which would fail every comparison below.
  if (!(fo > 0.0)) return 3;  // no finite Fourier number to refine on
  if (fo >= 1.0) return 3;
  if (fo >= 0.6) return 6;
  if (fo >= 0.4) return 7;
  if (fo >= 0.18) return 10;
  if (fo >= 0.12) return 11;
  if (fo >= 0.06) return 14;
  if (fo >= 0.04) return 15;
  if (fo >= 0.02) return 16;
  if (fo >= 0.01) return 20;
  // Below 0.01 the count follows a power law: fo = 0.005 gives 24.7, rounded up to 25. The cap of
  // 150 per layer bounds the dense N × N matrices and is applied before the cast to int.
  const double n = std::ceil(4.54 * std::pow(fo, -0.32));
  return static_cast<int>(std::min(n, 150.0));
}

FiniteDifferences::FiniteDifferences(const char* modoTexto, const char* tipoTexto, int capas,
                                     const float* lambda, const float* rho, const float* c,
                                     const float* e, float T0, float pasoTiempo)
    : modo(modoTexto ? modoTexto : ""),
      tipo(tipoTexto ? tipoTexto : ""),
      L(std::max(capas, 0)),
      dt(pasoTiempo),
      tPrevExt(T0),
      tPrevInt(T0),
      tExt(T0),
      tInt(T0) {
  if (modo.size() > 199) modo.resize(199);
  if (tipo.size() > 199) tipo.resize(199);
  auto m = std::make_shared<Matrices>();
  lambdaCapa.assign(lambda, lambda + L);
  rhoCapa.assign(rho, rho + L);
  cCapa.assign(c, c + L);
  eCapa.assign(e, e + L);

  // Descompone reads nodes 0 and N - 1, so there must be at least one layer.
  entorno::comprobar(L > 0, texto1252::desdeUtf8("Error en Definición Constructiva: el "
                                                 "cerramiento no tiene capas para el modelo "
                                                 "de diferencias finitas"));
  for (int i = 0; i < L; ++i) {
    // A layer without thickness or heat capacity has no node equation.
    const double capacidad = static_cast<double>(rhoCapa[i]) * cCapa[i];
    entorno::comprobar(
        eCapa[i] != 0.0f && capacidad != 0.0 && std::isfinite(capacidad) &&
            std::isfinite(eCapa[i]) && std::isfinite(lambdaCapa[i]),
        texto1252::desdeUtf8(numeroc::formato("Error en Definición Constructiva: la capa %d "
                                              "no tiene espesor o capacidad térmica",
                                              i + 1)));
    // Fourier number of the whole layer over one step. With conductivity 1, capacity 2e6,
    // thickness 0.2 and dt 3600 it is 0.0018 / 0.04 = 0.045, which gives 15 nodes.
    const double fo = lambdaCapa[i] / capacidad * dt /
                      (static_cast<double>(eCapa[i]) * eCapa[i]);
    nodosCapa.push_back(NodosCapa(fo));
    for (int k = 0; k < nodosCapa.back(); ++k) {
      m->lambdaNodo.push_back(lambdaCapa[i]);
      m->rhoNodo.push_back(rhoCapa[i]);
      m->cNodo.push_back(cCapa[i]);
      m->dx.push_back(static_cast<double>(eCapa[i]) / nodosCapa.back());
    }
  }
  N = static_cast<int>(m->dx.size());
  T.assign(N, T0);
  Tnuevo.assign(N, T0);
  Descompone(*m);
  m_ = std::move(m);
}

void FiniteDifferences::Descompone(Matrices& mat) {
  const std::vector<double>&lambdaNodo = mat.lambdaNodo, &rhoNodo = mat.rhoNodo, &cNodo = mat.cNodo, &dx = mat.dx;
  std::vector<double>&V = mat.V, &Vinv = mat.Vinv, &mu = mat.mu;
  // Conductances: K[0] outside surface to node 0, K[i] node i-1 to node i, K[N] node
  // N-1 to the inside surface.
  std::vector<double> K(N + 1);
  // Temperatures sit at node centres, so only half a node separates the surface from node 0:
  // conductivity 1 and dx 0.02 give 100.
  K[0] = 2.0 * lambdaNodo[0] / (2.0 * kRa * lambdaNodo[0] + dx[0]);
  K[N] = 2.0 * lambdaNodo[N - 1] / (2.0 * kRb * lambdaNodo[N - 1] + dx[N - 1]);
  // Two half nodes in series. With the same conductivity 1 and dx 0.02 on both sides this gives
  // 50, and across a layer boundary each half keeps its own material.
  for (int i = 1; i < N; ++i)
    K[i] = 2.0 * lambdaNodo[i - 1] * lambdaNodo[i] /
           (lambdaNodo[i] * dx[i - 1] + lambdaNodo[i - 1] * dx[i]);

  std::vector<double> cap(N), a(N, 0.0), b(N), cs(N, 0.0);
  // Row i of the system: a links to the node before, cs to the node after, b is the loss to both.
  // The end nodes also lose heat to the surfaces through b; the matching gains enter later through
  // b0 and bN.
  for (int i = 0; i < N; ++i) {
    cap[i] = rhoNodo[i] * cNodo[i] * dx[i];
    if (i > 0) a[i] = K[i] / cap[i];
    b[i] = -(K[i] + K[i + 1]) / cap[i];
    if (i < N - 1) cs[i] = K[i + 1] / cap[i];
  }

  // Symmetrise with a diagonal scaling.
  std::vector<double> s(N, 1.0);
  Eigen::MatrixXd sim = Eigen::MatrixXd::Zero(N, N);
  for (int i = 0; i < N; ++i) sim(i, i) = b[i];
  for (int i = 1; i < N; ++i) {
    const double prod = a[i] * cs[i - 1];
    // A negative product has no real root, and a zero product with one nonzero factor cannot be
    // made symmetric. Both factors zero is accepted: the two nodes are simply uncoupled.
    const bool mal = prod < 0.0 || (prod == 0.0 && (a[i] != 0.0 || cs[i - 1] != 0.0));
    entorno::comprobar(
        !mal, texto1252::desdeUtf8(
                  "Error en Definición Constructiva: Error en FIGI2. Puede que "
                  "T(I,1)*T(I-1,3) sea negativo,o bien T(I,1)*T(I-1,3) es cero con alguno de "
                  "los factores no negativo."));
    const double raiz = std::sqrt(prod);
    // This ratio makes both off-diagonal entries equal to raiz. For a = 4 and cs = 1, raiz is 2
    // and s doubles: 4 / 2 below the diagonal and 1 × 2 above it.
    s[i] = cs[i - 1] != 0.0 ? s[i - 1] * raiz / cs[i - 1] : s[i - 1];
    sim(i, i - 1) = raiz;
    sim(i - 1, i) = raiz;
  }

  // The symmetric solver yields real eigenvalues and orthonormal vectors, which is why Vinv needs
  // no matrix inversion.
  Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eig(sim);
  entorno::comprobar(eig.info() == Eigen::Success,
                     texto1252::desdeUtf8("Error en Definición Constructiva: no se puede "
                                          "descomponer el modelo de diferencias finitas"));
  const Eigen::VectorXd& valores = eig.eigenvalues();  // increasing
  const Eigen::MatrixXd& w = eig.eigenvectors();

  // Back to the unsymmetric system: V = S W, and with W orthonormal V^-1 = W^T S^-1.
  mu.assign(valores.data(), valores.data() + N);
  V.assign(static_cast<size_t>(N) * N, 0.0);
  Vinv.assign(static_cast<size_t>(N) * N, 0.0);
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) {
      V[i * N + j] = s[i] * w(i, j);
      Vinv[j * N + i] = w(i, j) / s[i];
    }

  // Rate at which a surface temperature drives its end node; K0 and KN turn the same temperature
  // difference into a flux.
  b0 = K[0] / cap[0];
  bN = K[N] / cap[N - 1];
  K0 = K[0];
  KN = K[N];

  std::vector<double> q(N), r(N), E(N);
  for (int j = 0; j < N; ++j) {
    const double m = mu[j];
    E[j] = std::exp(dt * m);
    // q weighs the boundary value at the start of the step and r the one at its end, for a linear
    // ramp between them. With dt = 1 and m = -1, q = 0.264 and r = 0.368: the later value has had
    // less time to decay.
    if (m != 0.0) {
      q[j] = (E[j] + (1.0 - E[j]) / (dt * m)) / m;
      r[j] = (-1.0 - (1.0 - E[j]) / (dt * m)) / m;
    } else {
      // The limits of the two weights of a mode that does not decay.
      q[j] = dt / 2.0;
      r[j] = dt / 2.0;
    }
  }
  using Fila = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
  const Eigen::Map<const Fila> mV(V.data(), N, N), mVinv(Vinv.data(), N, N);
  // Turns per-mode weights d into a node-to-node matrix, V diag(d) Vinv.
  auto paso = [&](const std::vector<double>& d, std::vector<double>& destino) {
    const Eigen::Map<const Eigen::VectorXd> diag(d.data(), N);
    const Fila m = mV * diag.asDiagonal() * mVinv;
    destino.assign(m.data(), m.data() + static_cast<size_t>(N) * N);
  };
  paso(q, mat.A1);
  paso(r, mat.A2);
  paso(E, mat.A3);

  double ee = 0.0, ei = 0.0, ie = 0.0, ii = 0.0;
  for (int j = 0; j < N; ++j) {
    // These sums are the corner entries of A2 scaled by K and b: how far a new boundary value
    // moves the end nodes within the same step.
    ee += K0 * V[0 * N + j] * r[j] * Vinv[j * N + 0] * b0;
    ei += K0 * V[0 * N + j] * r[j] * Vinv[j * N + (N - 1)] * bN;
    ie += KN * V[(N - 1) * N + j] * r[j] * Vinv[j * N + 0] * b0;
    ii += KN * V[(N - 1) * N + j] * r[j] * Vinv[j * N + (N - 1)] * bN;
  }
  // The flux is K0 × (T[0] - tExt), so the new outside value also enters directly, as -K0.
  cExt = static_cast<float>(-K0 + ee);
  cCruz = static_cast<float>(ei);
  // Equal to cCruz up to rounding, since heat exchange between the two sides is reciprocal.
  cCruzInt = static_cast<float>(ie);
  cInt = static_cast<float>(-KN + ii);
  descompuesto = true;
}

double FiniteDifferences::historia(int fila) const {
  const std::vector<double>&A1 = m_->A1, &A3 = m_->A3;
  double s = 0.0;
  for (int k = 0; k < N; ++k) s += A3[fila * N + k] * T[k];
  // tExt and tInt are still those of the last step here; in Avanza they become the previous
  // values, so both sums agree.
  s += A1[fila * N + 0] * b0 * tExt + A1[fila * N + (N - 1)] * bN * tInt;
  return s;
}

float FiniteDifferences::DameTerminoExterior() const {
  return static_cast<float>(K0 * historia(0));
}

float FiniteDifferences::DameTerminoInterior() const {
  return static_cast<float>(KN * historia(N - 1));
}

void FiniteDifferences::Avanza(float Texterior, float Tinterior) {
  // The old boundary values must be saved before they are overwritten, because A1 needs them
  // below.
  tPrevExt = tExt;
  tPrevInt = tInt;
  tExt = Texterior;
  tInt = Tinterior;
  const std::vector<double>&A1 = m_->A1, &A2 = m_->A2, &A3 = m_->A3;
  for (int i = 0; i < N; ++i) {
    double s = 0.0;
    for (int k = 0; k < N; ++k) s += A3[i * N + k] * T[k];
    s += A1[i * N + 0] * b0 * tPrevExt + A1[i * N + (N - 1)] * bN * tPrevInt;
    s += A2[i * N + 0] * b0 * tExt + A2[i * N + (N - 1)] * bN * tInt;
    // Each row reads the whole old state, so results go to a second buffer until the swap.
    Tnuevo[i] = s;
  }
  T.swap(Tnuevo);
  flujoExt = static_cast<float>(K0 * (T[0] - tExt));
  flujoInt = static_cast<float>(KN * (T[N - 1] - tInt));
}

void FiniteDifferences::AvanzaHoras(float* fExt, float* fInt, const float* Text,
                                    const float* Tint, int n) {
  for (int k = 0; k < n; ++k) {
    // Fluxes come before Avanza, whose call moves the history on. They match the flujoExt and
    // flujoInt it then stores, up to rounding.
    fExt[k] = cExt * Text[k] + cCruz * Tint[k] + DameTerminoExterior();
    fInt[k] = cCruzInt * Text[k] + cInt * Tint[k] + DameTerminoInterior();
    Avanza(Text[k], Tint[k]);
  }
}

void FiniteDifferences::DameEstado(float* estado, int* n) const {
  *n = N;
  // The caller's array must hold N values, the count DameNumeroNodos returns.
  for (int i = 0; i < N; ++i) estado[i] = descompuesto ? static_cast<float>(T[i]) : 0.0f;
}

// Writes one count per layer, outermost first, adding up to N.
void FiniteDifferences::DameNodos(int* nodos) const {
  std::copy(nodosCapa.begin(), nodosCapa.end(), nodos);
}

void FiniteDifferences::DameMitad(float* x) const {
  *x = N > 0 ? static_cast<float>(T[0] / 2.0) : 0.0f;
}

}  // namespace motor

#include "engine/FuncTran.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "core/Texto1252.h"
#include "engine/EntornoMotor.h"
#include "engine/HuellaBits.h"

namespace motor {

namespace {

float valor(const float* serie, int j) { return serie ? serie[j] : 0.0f; }

// The periodic value of hour -m of a 24-hour day held in serie (hours that do not
// exist in a run shorter than a day count as 0).
float horaPeriodica(const std::vector<float>& serie, int m) {
  const int h = (24 - m % 24) % 24;
  return h < static_cast<int>(serie.size()) ? serie[h] : 0.0f;
}

}  // namespace

FuncTran::FuncTran(int nHoras) : nH(std::max(nHoras, 0)) {
  maxDen = std::max(entorno::defectos().maxDen, 1);
  maxNum = std::max(entorno::defectos().maxNum, 1);
}

// The wall's hourly arrays, all 0, made when first needed: a pair applied to a series or
// a fit never uses them.
void FuncTran::reservaSeries() {
  if (hcExt.size() == size_t(nH)) return;
  for (auto* v : {&hcExt, &hcInt, &hrExt, &hrInt, &absExt, &tCombExt, &tCombInt, &tEqExt,
                  &tEqInt, &tSupExt, &tSupInt, &qExt, &qInt})
    v->assign(nH, 0.0f);
}

namespace {

// An array of the wall's, or nH zeros when the wall's arrays were never made.
void copiaSerie(const std::vector<float>& serie, int nH, float* destino) {
  if (serie.empty())
    std::fill(destino, destino + nH, 0.0f);
  else
    std::copy(serie.begin(), serie.end(), destino);
}

}  // namespace

void FuncTran::PonSeries(int n, const float* x, const float* y, const float* z,
                         const float* d) {
  nS = std::max(n, 0);
  X.assign(x, x + nS);
  Y.assign(y, y + nS);
  Z.assign(z, z + nS);
  D.assign(d, d + nS);
  for (auto* h : {&histTExt, &histTInt, &histQExt, &histQInt}) h->assign(nS, 0.0f);
  seriesPuestas = true;
}

void FuncTran::PonAbsortancia(float a, float aInterior) {
  reservaSeries();
  std::fill(absExt.begin(), absExt.end(), a);
  absInt = aInterior;
}

void FuncTran::PonAbsortancias(const float* a, float aInterior) {
  reservaSeries();
  std::copy(a, a + nH, absExt.begin());
  absInt = aInterior;
}

void FuncTran::PonCoeficientes(const float* hcE, const float* hrE, const float* hcI,
                               const float* hrI) {
  reservaSeries();
  std::copy(hcE, hcE + nH, hcExt.begin());
  std::copy(hrE, hrE + nH, hrExt.begin());
  std::copy(hcI, hcI + nH, hcInt.begin());
  std::copy(hrI, hrI + nH, hrInt.begin());
  coeficientesPuestos = true;
  // Film coefficients that never change let the balance be inverted once.
  coeficientesConstantes = true;
  for (int j = 1; j < nH && coeficientesConstantes; ++j)
    coeficientesConstantes = hcExt[j] + hrExt[j] == hcExt[0] + hrExt[0] &&
                             hcInt[j] + hrInt[j] == hcInt[0] + hrInt[0];
}

void FuncTran::PonExcitaciones(int n, const float* dirE, const float* difE,
                               const float* aireE, const float* radE, const float* dirI,
                               const float* difI, const float* aireI, const float* radI) {
  reservaSeries();
  directaExt = dirE;
  difusaExt = difE;
  aireExt = aireE;
  radianteExt = radE;
  directaInt = dirI;
  difusaInt = difI;
  aireInt = aireI;
  radianteInt = radI;
  for (auto* v : {&tCombExt, &tCombInt, &tEqExt, &tEqInt, &tSupExt, &tSupInt, &qExt, &qInt})
    std::fill(v->begin(), v->end(), 0.0f);
  const int horas = std::min(std::max(n, 0), nH);
  for (int t = 0; t < horas; ++t) {
    const float hE = hcExt[t] + hrExt[t];
    const float tAE = valor(aireE, t);
    tCombExt[t] = hE > 0.001f ? (hcExt[t] * tAE + hrExt[t] * valor(radE, t)) / hE : tAE;
    tEqExt[t] = hE > 0.001f
                    ? tCombExt[t] + (valor(dirE, t) + valor(difE, t)) * absExt[t] / hE
                    : tCombExt[t];
    const float hI = hcInt[t] + hrInt[t];
    const float tAI = valor(aireI, t);
    tCombInt[t] = hI > 0.001f ? (hcInt[t] * tAI + hrInt[t] * valor(radI, t)) / hI : tAI;
    tEqInt[t] = hI > 0.001f ? tCombInt[t] + (valor(dirI, t) + valor(difI, t)) * absInt / hI
                            : tCombInt[t];
  }
}

void FuncTran::invierteBalance(int j) {
  const float x0 = nS > 0 ? X[0] : 0.0f;
  const float y0 = nS > 0 ? Y[0] : 0.0f;
  const float z0 = nS > 0 ? Z[0] : 0.0f;
  const float a = hcExt[j] + hrExt[j] - x0;
  const float dd = hcInt[j] + hrInt[j] - z0;
  const float det = a * dd - y0 * y0;
  entorno::comprobar(det != 0.0f && std::isfinite(det),
                     texto1252::desdeUtf8("Error en cálculo: balance de superficies singular "
                                          "en la función de transferencia"));
  inversa[0] = dd / det;
  inversa[1] = y0 / det;
  inversa[2] = y0 / det;
  inversa[3] = a / det;
}

void FuncTran::cargaHistoriasPeriodicas() {
  for (int m = 1; m < nS; ++m) {
    histTExt[m] = horaPeriodica(tSupExt, m);
    histTInt[m] = horaPeriodica(tSupInt, m);
    histQExt[m] = horaPeriodica(qExt, m);
    histQInt[m] = horaPeriodica(qInt, m);
  }
}

void FuncTran::Calcula(bool periodico) {
  if (nH == 0) return;
  reservaSeries();
  const float x0 = nS > 0 ? X[0] : 0.0f;
  const float y0 = nS > 0 ? Y[0] : 0.0f;
  const float z0 = nS > 0 ? Z[0] : 0.0f;
  if (periodico) cargaHistoriasPeriodicas();
  if (coeficientesConstantes) invierteBalance(0);
  int reinicios = 0;
  int j = 0;
  while (j < nH) {
    if (periodico && j == 24 && reinicios < 5) {
      cargaHistoriasPeriodicas();
      ++reinicios;
      j = 0;
    }
    if (!coeficientesConstantes) invierteBalance(j);
    float hExt = 0.0f, hInt = 0.0f;
    for (int k = 1; k < nS; ++k) {
      float tE, tI, fE, fI;
      if (j - k >= 0) {
        tE = tSupExt[j - k];
        tI = tSupInt[j - k];
        fE = qExt[j - k];
        fI = qInt[j - k];
      } else {
        const int m = k - j;
        tE = histTExt[m];
        tI = histTInt[m];
        fE = histQExt[m];
        fI = histQInt[m];
      }
      hExt += Y[k] * tI - X[k] * tE - D[k] * fE;
      hInt += Y[k] * tE - Z[k] * tI - D[k] * fI;
    }
    rhs[0] = hExt + (hcExt[j] + hrExt[j]) * tEqExt[j];
    rhs[1] = hInt + (hcInt[j] + hrInt[j]) * tEqInt[j];
    const float tE = inversa[0] * rhs[0] + inversa[1] * rhs[1];
    const float tI = inversa[2] * rhs[0] + inversa[3] * rhs[1];
    tSupExt[j] = tE;
    tSupInt[j] = tI;
    qExt[j] = x0 * tE + y0 * tI + hExt;
    qInt[j] = y0 * tE + z0 * tI + hInt;
    ++j;
  }
}

void FuncTran::DameFlujosExteriores(float* destino) const { copiaSerie(qExt, nH, destino); }
void FuncTran::DameFlujosInteriores(float* destino) const { copiaSerie(qInt, nH, destino); }
void FuncTran::DameTemperaturasExteriores(float* destino) const { copiaSerie(tSupExt, nH, destino); }
void FuncTran::DameTemperaturasInteriores(float* destino) const { copiaSerie(tSupInt, nH, destino); }

// ---------------------------------------------------------------------------------
// Fitting a numerator/denominator pair.

bool FuncTran::todoCeros(int n, const float* respuesta, int nMin, bool conDenominador) {
  for (int i = 0; i < n; ++i)
    if (respuesta[i] != 0.0f) return false;
  numerador.assign(std::max(nMin, 0), 0.0);
  if (conDenominador) denominador.assign(1, 1.0);
  ajustado = false;
  return true;
}

// Coefficients of prod (1 - r_i z), multiplied out one root at a time: O(n^2), where
// summing the products of every combination of roots grows as 2^n.
void FuncTran::denominadorDesdeRaices(const std::vector<float>& r,
                                      std::vector<double>& d) const {
  const size_t nR = r.size();
  d.assign(nR + 1, 0.0);
  d[0] = 1.0;
  for (size_t k = 0; k < nR; ++k) {
    const double rk = r[k];
    for (size_t p = k + 1; p >= 1; --p) d[p] -= rk * d[p - 1];
  }
}

void FuncTran::calculaNumerador(int nTerminos, int n, const float* respuesta) {
  const int nD = static_cast<int>(denominador.size());
  numerador.assign(std::max(nTerminos, 0), 0.0);
  for (int i = 0; i < nTerminos; ++i) {
    double s = 0.0;
    for (int j = 0; j <= std::min(nD - 1, i); ++j)
      if (i - j < n) s += static_cast<double>(respuesta[i - j]) * denominador[j];
    numerador[i] = s;
  }
}

void FuncTran::DesdeRaices(int nMin, int n, const float* respuesta, int nRaices,
                           const float* r, float gananciaDada, int ajuste) {
  n = std::max(n, 0);
  trabajo.assign(respuesta, respuesta + n);
  raices.assign(r, r + std::max(nRaices, 0));
  constantesTiempo.clear();
  for (float rho : raices)
    constantesTiempo.push_back(rho > 0.0f && rho != 1.0f
                                   ? -1.0f / std::log(rho)
                                   : std::numeric_limits<float>::infinity());
  if (todoCeros(n, respuesta, nMin, true)) return;

  denominadorDesdeRaices(raices, denominador);
  // Negligible terms of the denominator are dropped, the later ones moving down.
  std::vector<double> d{denominador[0]};
  for (size_t p = 1; p < denominador.size(); ++p)
    if (std::fabs(denominador[p]) >= 0.001) d.push_back(denominador[p]);
  denominador = d;

  calculaNumerador(std::min(n, maxNum), n, respuesta);
  if (gananciaDada > 0.0f) {
    ganancia = gananciaDada;
  } else {
    // No steady gain given: the response's own.
    ganancia = 0.0f;
    for (int i = 0; i < n; ++i) ganancia += respuesta[i];
  }
  double sumaD = 0.0;
  for (double v : denominador) sumaD += v;
  ajustaPared(nMin, ajuste, static_cast<double>(ganancia) * sumaD);
}

void FuncTran::ajustaPared(int nMin, int ajuste, double e) {
  ajustado = false;
  if (numerador.empty()) return;
  const int nD = static_cast<int>(denominador.size());
  int s = nMin;
  if (nMin < nD + 1) s = ajuste == 1 ? nD + 1 : nD;
  s = std::min(s, static_cast<int>(numerador.size()));
  s = std::max(s, 1);
  if (ajuste == 1)
    for (double& v : numerador) v = -v;

  auto& nu = numerador;
  int correcciones = 0;
  for (;;) {
    int L = static_cast<int>(nu.size()) - 1;
    for (int i = s; i <= L; ++i)
      if (std::fabs(nu[i]) < 1e-5) {
        L = i - 1;
        break;
      }
    for (int i = s; i <= L; ++i)
      if (nu[i] * nu[i - 1] < 0.0) {
        L = i - 1;
        break;
      }
    nu.resize(L + 1);
    double S = 0.0;
    for (int i = 0; i <= L; ++i) S += nu[i];
    bool otraPasada = false;
    bool fin = false;
    if (std::fabs(e) >= 1e-20 && std::fabs((e - S) / e) >= 1e-5 && correcciones < 1000) {
      int m = L;
      while (m > nD && m > 0 && nu[m] * nu[m - 1] >= 0.0) --m;
      double T = 0.0;
      bool ceros = true;
      for (int i = m; i <= L; ++i) {
        T += nu[i];
        if (nu[i] != 0.0) ceros = false;
      }
      if (ceros) {
        nu[0] = 1.0;
        fin = true;
      } else if (T != 0.0) {
        for (int i = m; i <= L; ++i) nu[i] += (e - S) * nu[i] / T;
        ++correcciones;
        ajustado = true;
        otraPasada = true;
      }
      // A tail summing to zero cannot be scaled: the fit stays as it is.
    }
    if (s < L && nu[L] * nu[L - 1] > 0.0 && std::fabs(nu[L]) > std::fabs(nu[L - 1])) {
      nu.resize(L);
      break;
    }
    if (fin || !otraPasada) break;
  }
  if (ajuste == 1) nu[0] = -nu[0];
}

void FuncTran::buscaRaices(int n) {
  raices.clear();
  constantesTiempo.clear();
  const int nP = std::min(n, 100);
  int c = 0;
  float rho = 0.0f;
  for (int pasada = 0; pasada < maxDen; ++pasada) {
    float mejor = 1e10f;
    float g = 1.0f;
    bool anteriorPositiva = false;
    for (int j = 1; j < nP; ++j) {
      bool positiva = false;
      if (trabajo[j - 1] != 0.0f) {
        const float o = trabajo[j] / trabajo[j - 1];
        if (o > 0.0f) {
          positiva = true;
          const float v = std::fabs(o - g) / g;
          if (v < mejor && v > 0.0f && (j == 1 || anteriorPositiva)) {
            c = j;
            rho = o;
            mejor = v;
          }
          g = o;
        }
      }
      anteriorPositiva = positiva;
    }
    bool aceptada = c >= 2 && rho <= 1.0f;
    if (aceptada && !raices.empty()) aceptada = rho <= raices.back() && c < nP - 1;
    if (!aceptada) break;
    raices.push_back(rho);
    constantesTiempo.push_back(rho != 1.0f ? -1.0f / std::log(rho)
                                           : std::numeric_limits<float>::infinity());
    if (raices.size() == 1 && ganancia == 0.0f && rho != 1.0f) {
      float s = trabajo[c] / (1.0f - rho);
      for (int k = 0; k < c; ++k) s += trabajo[k];
      ganancia = std::fabs(s);
    }
    for (int m = c; m >= 1; --m) trabajo[m] -= rho * trabajo[m - 1];
  }
}

void FuncTran::DesdePolinomio(int nD, int nMin, int nN, int n, const float* respuesta,
                              float gananciaDada) {
  n = std::max(n, 0);
  trabajo.assign(respuesta, respuesta + n);
  if (todoCeros(n, respuesta, nMin, true)) return;
  ganancia = 0.0f;
  for (int i = 0; i < n; ++i) ganancia += respuesta[i];
  buscaRaices(n);
  const int encontradas = static_cast<int>(raices.size());
  int terminos = nD == 0 ? encontradas + 1 : nD;
  terminos = std::max(std::min({terminos, encontradas + 1, maxDen}), 1);
  // A denominator cut short of the roots it was built from no longer has those roots
  // (two slow room modes cut to two terms give a pole above 1 and a series that grows
  // without end): it is built from the roots it has room for.
  const std::vector<float> usadas(raices.begin(), raices.begin() + std::min(terminos - 1, encontradas));
  std::vector<double> completo;
  denominadorDesdeRaices(usadas, completo);
  denominador.assign(completo.begin(), completo.begin() + std::min<size_t>(terminos, completo.size()));
  calculaNumerador(std::min(nN == 0 ? n : nN, maxNum), n, respuesta);
  if (gananciaDada > 0.0f) ganancia = gananciaDada;
  float sumaD = 0.0f;
  for (double v : denominador) sumaD += static_cast<float>(v);
  ajustaZona(nMin, ganancia * sumaD);
}

void FuncTran::DesdePolinomios(int nMin, int nN, int nD, const float* den, int n,
                               const float* respuesta, float gananciaDada) {
  n = std::max(n, 0);
  trabajo.assign(respuesta, respuesta + n);
  if (todoCeros(n, respuesta, nMin, false)) return;
  const int terminos = std::max(std::min(nD, maxDen), 0);
  denominador.assign(den, den + terminos);
  if (denominador.empty()) denominador.assign(1, 1.0);
  float suma = 0.0f;
  for (int i = 0; i < n; ++i) suma += respuesta[i];
  ganancia = gananciaDada > 0.0f ? gananciaDada : std::fabs(suma);
  calculaNumerador(std::min(nN == 0 ? n : nN, maxNum), n, respuesta);
  float sumaD = 0.0f;
  for (double v : denominador) sumaD += static_cast<float>(v);
  ajustaZona(nMin, ganancia * sumaD);
}

// The zone's variant: 4-byte sums, no cut of small terms, no sign reversal; the
// correction scales the final run of terms of one sign, as the wall's does, and a
// target of 0 asks for no correction.
void FuncTran::ajustaZona(int nMin, float e) {
  ajustado = false;
  if (numerador.empty()) return;
  const int nD = static_cast<int>(denominador.size());
  const int s = std::max(std::min(nMin, static_cast<int>(numerador.size())), 1);
  auto& nu = numerador;
  int correcciones = 0;
  for (;;) {
    int L = static_cast<int>(nu.size()) - 1;
    for (int i = s; i <= L; ++i)
      if (nu[i] * nu[i - 1] < 0.0) {
        L = i - 1;
        break;
      }
    nu.resize(L + 1);
    float S = 0.0f;
    for (int i = 0; i <= L; ++i) S += static_cast<float>(nu[i]);
    bool otraPasada = false;
    bool fin = false;
    if (std::fabs(e) >= 1e-20f && std::fabs((e - S) / e) >= 0.001f && correcciones < 100) {
      int m = L;
      while (m > nD && m > 0 && nu[m] * nu[m - 1] >= 0.0) --m;
      float T = 0.0f;
      bool ceros = true;
      for (int i = m; i <= L; ++i) {
        T += static_cast<float>(nu[i]);
        if (nu[i] != 0.0) ceros = false;
      }
      if (ceros) {
        // A tail of zeros has nothing to scale: the gain goes onto the first term. Putting
        // 1 there would throw away what an instantaneous response (a zone of massless
        // walls) carries in it.
        if (nu[0] != 0.0)
          nu[0] = static_cast<float>(nu[0]) + (e - S);
        else
          nu[0] = 1.0;
        fin = true;
      } else if (T != 0.0f) {
        for (int i = m; i <= L; ++i)
          nu[i] = static_cast<float>(nu[i]) + (e - S) * static_cast<float>(nu[i]) / T;
        ++correcciones;
        ajustado = true;
        otraPasada = true;
      }
    }
    if (s < L && nu[L] * nu[L - 1] > 0.0 && std::fabs(nu[L]) > std::fabs(nu[L - 1])) {
      nu.resize(L);
      break;
    }
    if (fin || !otraPasada) break;
  }
}

void FuncTran::DameNumeradores(int* n, float* coef) const {
  *n = static_cast<int>(numerador.size());
  if (coef)
    for (size_t i = 0; i < numerador.size(); ++i) coef[i] = static_cast<float>(numerador[i]);
}

void FuncTran::DameDenominadores(int* n, float* coef) const {
  *n = static_cast<int>(denominador.size());
  if (coef)
    for (size_t i = 0; i < denominador.size(); ++i)
      coef[i] = static_cast<float>(denominador[i]);
}

// ---------------------------------------------------------------------------------
// Applying a pair to an hourly series.

namespace {

// The numerator sums of hours desde..hasta - 1, none of which reaches back before hour 0:
// sums[j - desde] = num[0] x[j] + num[1] x[j - 1] + ... in that order. The hours do not
// depend on one another, so eight of them at a time share each step of k; every hour
// still takes its own terms in the order of k.
void sumasNumerador(int kN, const float* num, const float* x, int desde, int hasta, float* sumas) {
  typedef float v4 __attribute__((vector_size(16), aligned(4)));
  int j = desde;
  for (; j + 8 <= hasta; j += 8) {
    v4 a = {0.0f, 0.0f, 0.0f, 0.0f}, b = a;
    for (int k = 0; k < kN; ++k) {
      v4 xa, xb;
      std::memcpy(&xa, x + j - k, sizeof xa);
      std::memcpy(&xb, x + j + 4 - k, sizeof xb);
      a += num[k] * xa;
      b += num[k] * xb;
    }
    std::memcpy(sumas + (j - desde), &a, sizeof a);
    std::memcpy(sumas + (j - desde) + 4, &b, sizeof b);
  }
  for (; j < hasta; ++j) {
    float s = 0.0f;
    for (int k = 0; k < kN; ++k) s += num[k] * x[j - k];
    sumas[j - desde] = s;
  }
}

// The pair applied to one series: what AplicaFuncionTransferencia computes.
void aplica(int kN, const float* num, int kD, const float* den, int n, const float* x, float* y,
            bool periodico) {
  float hx[24] = {0.0f};
  float hy[24] = {0.0f};
  int reinicios = 0;
  int j = 0;
  // The first day, run again from the first day's own history while periodic.
  while (j < n && (j < 24 || (periodico && j == 24 && reinicios < 5))) {
    if (periodico && j == 24 && reinicios < 5) {
      for (int k = 1; k < 24; ++k) {
        hx[k] = x[24 - k];
        hy[k] = y[24 - k];
      }
      ++reinicios;
      j = 0;
    }
    float s = 0.0f;
    for (int k = 0; k < kN; ++k) s += num[k] * (j - k >= 0 ? x[j - k] : hx[k - j]);
    for (int k = 1; k < kD; ++k) s -= den[k] * (j - k >= 0 ? y[j - k] : hy[k - j]);
    y[j] = s;
    ++j;
  }
  if (j >= n) return;
  // From hour 24 on no term reaches the histories: the numerator, which reads the input
  // alone, is summed for every hour first; the denominator then follows hour by hour.
  thread_local std::vector<float> sumas;
  sumas.resize(size_t(n - j));
  sumasNumerador(kN, num, x, j, n, sumas.data());
  for (const int desde = j; j < n; ++j) {
    float s = sumas[size_t(j - desde)];
    for (int k = 1; k < kD; ++k) s -= den[k] * y[j - k];
    y[j] = s;
  }
}

// Zones alike apply the same pair to the same series many times (walls of one
// construction and orientation, windows of one kind): an application already made is
// answered from its stored result, found by the bits of everything it reads.
struct Aplicacion {
  int kN, kD, n;
  bool periodico;
  std::vector<float> coeficientes;  // the numerator's kN terms, then the denominator's kD
  std::vector<float> entrada, salida;
};

class MemoriaAplicaciones {
 public:
  // The stored result of this application, or null.
  const Aplicacion* busca(std::uint64_t huella, const Aplicacion& a, const float* x) const {
    const auto it = porHuella.find(huella);
    if (it == porHuella.end()) return nullptr;
    for (const Aplicacion& b : it->second)
      if (b.kN == a.kN && b.kD == a.kD && b.n == a.n && b.periodico == a.periodico &&
          std::memcmp(b.coeficientes.data(), a.coeficientes.data(), a.coeficientes.size() * sizeof(float)) == 0 &&
          std::memcmp(b.entrada.data(), x, size_t(a.n) * sizeof(float)) == 0)
        return &b;
    return nullptr;
  }
  // Keeps an application while the store holds fewer than kMaximo values.
  void guarda(std::uint64_t huella, Aplicacion a) {
    const size_t tamano = a.coeficientes.size() + a.entrada.size() + a.salida.size();
    if (valores + tamano > kMaximo) return;
    valores += tamano;
    porHuella[huella].push_back(std::move(a));
  }

 private:
  static constexpr size_t kMaximo = size_t(64) << 20;  // 256 MiB of floats
  size_t valores = 0;
  std::unordered_map<std::uint64_t, std::vector<Aplicacion>> porHuella;
};

}  // namespace

void FuncTran::AplicaFuncionTransferencia(int nNum, const float* num, int nDen,
                                          const float* den, int n, const float* x,
                                          float* y, bool periodico) {
  const int kN = std::max(std::min(nNum, 24), 0);
  const int kD = std::max(std::min(nDen, 24), 0);
  if (n <= 0) return;
  thread_local MemoriaAplicaciones memoria;
  Aplicacion a{kN, kD, n, periodico, {}, {}, {}};
  a.coeficientes.assign(num, num + kN);
  if (kD > 0) a.coeficientes.insert(a.coeficientes.end(), den, den + kD);
  // The series by every seventh hour: enough to tell series apart, and a match is
  // compared whole.
  const std::uint64_t semilla =
      kHuellaVacia ^ (std::uint64_t(n) * 4 + std::uint64_t(periodico) * 2 + std::uint64_t(kN) * 4096 + std::uint64_t(kD));
  const std::uint64_t huella =
      huellaBits(x, size_t(n), 7, huellaBits(a.coeficientes.data(), a.coeficientes.size(), 1, semilla));
  if (const Aplicacion* b = memoria.busca(huella, a, x)) {
    std::copy(b->salida.begin(), b->salida.end(), y);
    return;
  }
  // The result depends on nothing but the input as it is now, even when y is x itself.
  a.entrada.assign(x, x + n);
  aplica(kN, num, kD, den, n, x, y, periodico);
  a.salida.assign(y, y + n);
  memoria.guarda(huella, std::move(a));
}

void FuncTran::AplicaPaso(int nNum, const float* num, int nDen, const float* den, int t,
                          int limite, const float* x, float* y) {
  if (t >= limite || t < 0) return;
  float s = 0.0f;
  for (int k = 0; k < nNum && t - k >= 0; ++k) s += num[k] * x[t - k];
  for (int k = 1; k < nDen && t - k >= 0; ++k) s -= den[k] * y[t - k];
  y[t] = s;
}

}  // namespace motor

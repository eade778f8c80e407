// The zone's own weighting factors, for a zone with floor weight 0: every element takes
// a unit pulse, the pulse is exchanged by long-wave radiation among the zone's surfaces
// until the surface responses settle, and transfer functions are fitted to what reaches
// the air.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/Texto1252.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/FuncTran.h"
#include "engine/HuellaBits.h"
#include "engine/MediaPonderada.h"
#include "engine/Zona.h"
#include "engine/ZonaComun.h"

namespace motor {

using namespace zona;

namespace {

bool entreZonas(const Elemento* e) { return e->codigos.size() >= 2 && e->codigos[0] < 0 && e->codigos[1] < 0; }

constexpr int kMaxPasadas = 100;

}  // namespace

// Everything the pulses' exchange and its two sums read: the unit responses the passes
// use, the areas, which surfaces lie between two zones, the two value sets and the film.
std::vector<std::uint32_t> Zona::ClavePulsos(int N, const float* w1, const float* w0) const {
  const size_t n = elementos.size();
  std::vector<std::uint32_t> clave{std::uint32_t(N), std::uint32_t(n), bitsDe(entorno::defectos().hrInt)};
  for (size_t j = 0; j < n; ++j) {
    clave.insert(clave.end(), {std::uint32_t(entreDosZonas[j]), bitsDe(areaDe(elementos[j])), bitsDe(w1[j]), bitsDe(w0[j])});
    for (const auto* r : {&respuestas[2][j], &respuestas[3][j]}) {
      clave.push_back(std::uint32_t(r->size()));
      anadeBits(clave, r->data(), r->size());
    }
  }
  return clave;
}

void Zona::CalculaFactoresPropios() {
  const ValoresPorDefecto& d = entorno::defectos();
  const int N = std::max(d.nintWf, 2);
  ReservaRespuestas(N);
  CalculaRespuestasUnitarias(N);
  numDenominadores = 0;
  // Room for the longest fit: an all-zero response still gives MIN-NUM + 4 terms.
  const size_t terminos = static_cast<size_t>(std::max({d.maxNum, d.minNum + 4, 3}));
  for (auto* v : {&propios[0], &propios[1], &g, &gCorregido})
    if (v->size() < terminos) v->resize(terminos, 0.0f);
  const int n = static_cast<int>(elementos.size());
  // What reaches the air from every pulse, weighed by the two value sets of the
  // elements (area shares, solar shares). Each pulse adds its surfaces in their order as
  // it ends, so the sums take their terms in the order a table of all pulses would give
  // them, without keeping such a table (elements squared times the series).
  std::vector<float> w1(n, 0.0f), w0(n, 0.0f);
  DameValoresElementos(1, w1.data());
  DameValoresElementos(0, w0.data());
  std::vector<float> suma1(N, 0.0f), suma0(N, 0.0f);
  SumaPulsos(N, w1.data(), w0.data(), suma1, suma0);
  // A constant gain must reach the air, in the end, as the zone's steady balance gives
  // it: the fit of N terms keeps only what the series shows of a long-lived element
  // (a massive wall, the ground), so the gain sets are scaled to their steady value.
  const double estacionaria1 = d.hcInt * (SumaEstacionaria(N, w1.data()) - double(suma1[0]));
  const double estacionaria0 = d.hcInt * (SumaEstacionaria(N, w0.data()) - double(suma0[0]));
  AjustaFuncionZona(N, suma1.data(), &numPropios[0], propios[0].data(), 0.0f);
  AjustaEstacionaria(numPropios[0], propios[0].data(), estacionaria1);
  float areaTotal = 0.0f;
  for (const Elemento* e : elementos) areaTotal += areaDe(e);
  AjustaFuncionZona(N, suma1.data(), &numG, g.data(), d.hcInt * areaTotal);
  gCorregido = g;
  AjustaFuncionZona(N, suma0.data(), &numPropios[1], propios[1].data(), 0.0f);
  AjustaEstacionaria(numPropios[1], propios[1].data(), estacionaria0);
  LiberaRespuestas();
}

void Zona::SumaPulsos(int N, const float* w1, const float* w0, std::vector<float>& suma1,
                      std::vector<float>& suma0) {
  // A room repeated over a building exchanges its pulses as the first of its kind did:
  // the sums are found again by the bits of all they read.
  thread_local MemoriaPorClave<std::array<std::vector<float>, 2>> memoria(size_t(4) << 20);
  std::vector<std::uint32_t> clave = ClavePulsos(N, w1, w0);
  if (const auto* sumas = memoria.busca(clave)) {
    suma1 = (*sumas)[0];
    suma0 = (*sumas)[1];
    return;
  }
  IntercambiaPulsos(N, w1, w0, suma1, suma0);
  memoria.guarda(std::move(clave), {suma1, suma0}, 2 * size_t(N));
}

void Zona::IntercambiaPulsos(int N, const float* w1, const float* w0, std::vector<float>& suma1,
                             std::vector<float>& suma0) {
  const int n = static_cast<int>(elementos.size());
  // The exchange of a pulse does not depend on its kind: one exchange serves both sets.
  bool directa = size_t(n) > kSuperficiesSolucionDirecta && PreparaPulsoDirecto(N);
  if (directa) {
    // The sums change only once every pulse has been solved.
    std::vector<float> directa1(suma1), directa0(suma0);
    for (int e = 0; e < n && directa; ++e) {
      directa = RespuestaPulsoDirecta(N, e);
      AcumulaPulso(N, w1, directa1.data());
      AcumulaPulso(N, w0, directa0.data());
    }
    if (directa) {
      suma1 = std::move(directa1);
      suma0 = std::move(directa0);
    }
    pulsoDirecto = PulsoDirecto{};
  }
  if (!directa)
    for (int e = 0; e < n; ++e) {
      RespuestaPulso(N, e, 1);
      AcumulaPulso(N, w1, suma1.data());
      AcumulaPulso(N, w0, suma0.data());
    }
}

void Zona::AcumulaPulso(int N, const float* w, float* suma) const {
  for (size_t j = 0; j < elementos.size(); ++j) {
    const float* __restrict t = RespuestaAire(static_cast<int>(j));
    const float wj = w[j];
    for (int k = 0; k < N; ++k) suma[k] += wj * t[k];
  }
}

void Zona::ReservaRespuestas(int N) {
  const size_t n = elementos.size();
  for (auto& r : respuestas) r.assign(n, std::vector<float>(N, 0.0f));
  pasoRespuesta = (static_cast<size_t>(std::max(N, 0)) + kLanes - 1) / kLanes * kLanes;
  respuestaAire.assign(n * pasoRespuesta, 0.0f);
  mediaRecinto.assign(N, 0.0f);
  // Every pass of every pulse weighs the others by the same area shares.
  fraccionesSin.assign(n, std::vector<float>(n, 0.0f));
  for (size_t j = 0; j < n; ++j) FraccionesAreaSin(static_cast<int>(j), fraccionesSin[j].data());
  entreDosZonas.resize(n);
  for (size_t j = 0; j < n; ++j) entreDosZonas[j] = entreZonas(elementos[j]);
}

void Zona::LiberaRespuestas() {
  for (auto& r : respuestas) r.clear();
  respuestaAire.clear();
  mediaRecinto.clear();
  fraccionesSin.clear();
  entreDosZonas.clear();
}

void Zona::CalculaRespuestasUnitarias(int N) {
  for (size_t i = 0; i < elementos.size(); ++i)
    elementos[i]->CalculaRespuestasUnitarias(codigo, N, respuestas[0][i].data(), respuestas[1][i].data(),
                                             respuestas[2][i].data(), respuestas[3][i].data());
}

void Zona::IniciaPulso(int N, int e) {
  std::fill(respuestaAire.begin(), respuestaAire.end(), 0.0f);
  const auto& r4 = respuestas[3][size_t(e)];
  std::copy_n(r4.begin(), std::min(r4.size(), pasoRespuesta), respuestaAire.begin() + ptrdiff_t(size_t(e) * pasoRespuesta));
  filasEscritas = 0;
  mediaRecinto.assign(N, 0.0f);
}

void Zona::MediaRespuestaRecinto(int N, int e, int j, float* salida) {
  const size_t n = elementos.size();
  if (fraccionesSin.size() != n) {
    fraccionesSin.assign(n, std::vector<float>(n, 0.0f));
    for (size_t s = 0; s < n; ++s) FraccionesAreaSin(static_cast<int>(s), fraccionesSin[s].data());
  }
  (void)e;  // the table holds the current pulse only
  mediaPaso.resize(pasoRespuesta);
  MediaPonderada(fraccionesSin[size_t(j)].data(), respuestaAire.data(), n, pasoRespuesta, size_t(j), mediaPaso.data());
  std::copy_n(mediaPaso.begin(), std::min(mediaRecinto.size(), mediaPaso.size()), mediaRecinto.begin());
  float suma = 0.0f;
  for (int k = 0; k < N; ++k) suma += mediaRecinto[k];
  salida[j] = suma;
}

void Zona::PasoRespuestaRecinto(int N, int e, int, float* salida) {
  const float hr = entorno::defectos().hrInt;
  const size_t n = static_cast<size_t>(std::max(N, 0));
  const size_t superficies = elementos.size();
  if (fraccionesSin.size() != superficies) {
    fraccionesSin.assign(superficies, std::vector<float>(superficies, 0.0f));
    for (size_t s = 0; s < superficies; ++s) FraccionesAreaSin(static_cast<int>(s), fraccionesSin[s].data());
  }
  std::vector<float> radiada(n), sumaA(pasoRespuesta), mediaA(pasoRespuesta), mediaB(pasoRespuesta);
  // Surface j's mean is complete: it answers, and its response takes the place of the
  // old one before the next surface's mean reads it.
  auto responde = [&](size_t js, const std::vector<float>& media) {
    const int j = static_cast<int>(js);
    std::copy_n(media.begin(), std::min(mediaRecinto.size(), media.size()), mediaRecinto.begin());
    float suma = 0.0f;
    for (int k = 0; k < N; ++k) suma += mediaRecinto[k];
    salida[j] = suma;
    const auto& r3 = respuestas[2][j];
    const auto& r4 = respuestas[3][j];
    const bool dosZonas = entreDosZonas.size() == superficies ? entreDosZonas[js] != 0 : entreZonas(elementos[j]);
    float* t1 = respuestaAire.data() + js * pasoRespuesta;
    for (int k = 0; k < N; ++k) radiada[k] = hr * mediaRecinto[k];
    // a(k) = sum over l = 1..k of R4(l) hr M(k + 1 - l) (and R3 for an element between
    // two zones), every a(k) taking its terms in the order of l. Only the air side is
    // kept: no later step reads the surface side.
    Convolucion(r4.data(), dosZonas ? r3.data() : nullptr, radiada.data(), n, pasoRespuesta, sumaA.data());
    const float* a = sumaA.data();
    for (int k = 0; k < N; ++k) {
      t1[k] = a[k];
      if (j == e) {
        t1[k] += respuestas[3][e][k];
        if (dosZonas) t1[k] += respuestas[2][e][k];
      }
    }
    filasEscritas = std::max(filasEscritas, js + 1);
  };
  // In the first pass the responses not yet given are still the zeros of the start (the
  // pulsed one apart): a zero term leaves a sum as it was, so they are not read.
  auto tramo = [&](const float* f, size_t desde, size_t salto, std::vector<float>& media) {
    const size_t hasta = std::min(superficies, std::max(filasEscritas, desde));
    MediaPonderadaTramo(f, respuestaAire.data(), pasoRespuesta, desde, hasta, salto, media.data());
    const size_t pulso = size_t(e);
    if (pulso >= hasta && pulso < superficies)
      MediaPonderadaTramo(f, respuestaAire.data(), pasoRespuesta, pulso, pulso + 1, salto, media.data());
  };
  // Two surfaces at a time: the responses before the first serve both means in one read;
  // each mean then goes on alone, the second reading the first's new response in its
  // place, so both take their terms in the order of the surfaces.
  const float* tabla = respuestaAire.data();
  size_t j = 0;
  for (; j + 1 < superficies; j += 2) {
    std::fill(mediaA.begin(), mediaA.end(), 0.0f);
    std::fill(mediaB.begin(), mediaB.end(), 0.0f);
    const float* fA = fraccionesSin[j].data();
    const float* fB = fraccionesSin[j + 1].data();
    MediaPonderadaPar(fA, fB, tabla, pasoRespuesta, j, mediaA.data(), mediaB.data());
    tramo(fA, j + 1, j, mediaA);
    responde(j, mediaA);
    tramo(fB, j, j + 1, mediaB);
    responde(j + 1, mediaB);
  }
  if (j < superficies) {
    std::fill(mediaA.begin(), mediaA.end(), 0.0f);
    tramo(fraccionesSin[j].data(), 0, j, mediaA);
    responde(j, mediaA);
  }
}

// The passes settle, term k of the series after term k - 1, on
//   T[j](k) = sum over l = 1..k of c[j](l) M[j](k + 1 - l) + (j = e) s(k),
//   M[j](k) = sum over i != j of A[i] T[i](k) / (sum over i != j of A[i]),
// with c[j](l) = HRINT (R4[j](l) + R3[j](l) for a surface between two zones) and s the
// pulsed element's own response. With S(k) = sum of A[i] T[i](k) and the others' area
// Ā[j], M[j] = (S - A[j] T[j]) / Ā[j]: the system of term k is a diagonal plus one
// product of two vectors, whose factorisation is the diagonal d and one correction.
// Then T[j] = (b[j] + u[j] S) / d[j], u[j] = c[j](1) / Ā[j], d[j] = 1 + A[j] u[j], and
// S = (sum A[i] b[i] / d[i]) / (1 - sum A[i] u[i] / d[i]), b[j] the terms known from
// earlier ones. Worked in doubles, stored as the passes store theirs.
bool Zona::PreparaPulsoDirecto(int N) {
  const float hr = entorno::defectos().hrInt;
  const size_t n = elementos.size(), K = static_cast<size_t>(std::max(N, 0));
  PulsoDirecto& p = pulsoDirecto;
  p = PulsoDirecto{};
  if (n == 0 || K == 0) return false;
  p.A.resize(n);
  double total = 0.0;
  for (size_t i = 0; i < n; ++i) total += p.A[i] = areaDe(elementos[i]);
  // c[l][j]: the surfaces' kernels, term by term, the surfaces side by side.
  p.c.assign(K * n, 0.0);
  for (size_t j = 0; j < n; ++j) {
    const bool dos = entreDosZonas.size() == n ? entreDosZonas[j] != 0 : entreZonas(elementos[j]);
    const auto& r3 = respuestas[2][j];
    const auto& r4 = respuestas[3][j];
    for (size_t l = 1; l < K; ++l)
      p.c[l * n + j] = double(hr) * (double(l < r4.size() ? r4[l] : 0.0f) + (dos && l < r3.size() ? double(r3[l]) : 0.0));
  }
  p.otras.resize(n);
  p.d.resize(n);
  p.u.resize(n);
  double cola = 0.0;  // the sum of A u / d
  for (size_t j = 0; j < n; ++j) {
    p.otras[j] = total - p.A[j];
    p.u[j] = p.otras[j] > 0.0 ? p.c[n + j] / p.otras[j] : 0.0;
    p.d[j] = 1.0 + p.A[j] * p.u[j];
    if (!(std::fabs(p.d[j]) > 1e-12)) return false;
    cola += p.A[j] * p.u[j] / p.d[j];
  }
  p.divisor = 1.0 - cola;
  if (!std::isfinite(p.divisor) || std::fabs(p.divisor) < 1e-12) return false;
  p.M.assign(K * n, 0.0);
  p.b.resize(n);
  p.T.resize(n);
  return true;
}

bool Zona::RespuestaPulsoDirecta(int N, int e) {
  PulsoDirecto& p = pulsoDirecto;
  const size_t n = elementos.size(), K = static_cast<size_t>(std::max(N, 0));
  const size_t pulso = size_t(e);
  const bool dosE = entreDosZonas.size() == n ? entreDosZonas[pulso] != 0 : entreZonas(elementos[pulso]);
  const auto& r3e = respuestas[2][pulso];
  const auto& r4e = respuestas[3][pulso];
  std::fill(respuestaAire.begin(), respuestaAire.end(), 0.0f);
  filasEscritas = size_t(-1);
  const double* A = p.A.data();
  for (size_t k = 0; k < K; ++k) {
    // What the earlier terms bring: b[j] = sum over l = 2..k of c[j](l) M[j](k + 1 - l).
    double* __restrict b = p.b.data();
    std::fill(b, b + n, 0.0);
    for (size_t l = 2; l <= k; ++l) {
      const double* __restrict cl = &p.c[l * n];
      const double* __restrict m = &p.M[(k + 1 - l) * n];
      for (size_t j = 0; j < n; ++j) b[j] += cl[j] * m[j];
    }
    b[pulso] += double(k < r4e.size() ? r4e[k] : 0.0f) + (dosE && k < r3e.size() ? double(r3e[k]) : 0.0);
    double* T = p.T.data();
    if (k > 0) {
      double suma = 0.0;
      for (size_t j = 0; j < n; ++j) suma += A[j] * b[j] / p.d[j];
      const double S = suma / p.divisor;
      for (size_t j = 0; j < n; ++j) T[j] = (b[j] + p.u[j] * S) / p.d[j];
    } else {
      std::copy(b, b + n, T);  // no term before the pulse's own
    }
    double S = 0.0;
    for (size_t j = 0; j < n; ++j) S += A[j] * T[j];
    double* mk = &p.M[k * n];
    for (size_t j = 0; j < n; ++j) {
      mk[j] = p.otras[j] > 0.0 ? (S - A[j] * T[j]) / p.otras[j] : 0.0;
      const float t = static_cast<float>(T[j]);
      if (!std::isfinite(t)) return false;
      respuestaAire[j * pasoRespuesta + k] = t;
    }
  }
  return true;
}

void Zona::HaConvergido(bool& ok, std::vector<float>& anterior, const std::vector<float>& actual) const {
  for (size_t j = 0; j < actual.size(); ++j)
    if (actual[j] != 0.0f && std::fabs((actual[j] - anterior[j]) / actual[j]) > 0.0001f) ok = false;
  anterior = actual;
}

void Zona::RespuestaPulso(int N, int e, int tipo) {
  IniciaPulso(N, e);
  std::vector<float> anterior(elementos.size(), 100.0f), actual(elementos.size(), 0.0f);
  pasadasPulso = 0;
  while (pasadasPulso < kMaxPasadas) {
    PasoRespuestaRecinto(N, e, tipo, actual.data());
    ++pasadasPulso;
    bool ok = true;
    HaConvergido(ok, anterior, actual);
    if (ok) break;
  }
}

void Zona::AjustaFuncionZona(int N, const float* suma, int* nCoef, float* coef, float G) {
  const ValoresPorDefecto& d = entorno::defectos();
  std::vector<float> y(N, 0.0f);
  for (int k = 0; k < N; ++k) y[k] = d.hcInt * suma[k];

  if (G > 0.0f) {
    entorno::comprobar(y[1] > 0.0f && y[1] < 1.0f,
                       texto1252::desdeUtf8("Error en la definición geométrica y/o constructiva del espacio: ") + nombre);
    y[1] = (1.0f - y[1]) * G;
    for (int k = 2; k < N; ++k) y[k] = -G * y[k];
  }

  // The response of the hour after the pulse is the first term.
  std::vector<float> z(N, 0.0f);
  float S = 0.0f;
  for (int k = 0; k < N - 1; ++k) {
    z[k] = y[k + 1];
    S += z[k];
  }
  z[N - 1] = 0.0f;
  if (G > 0.0f) {
    // The last term closes the series on the zone's steady conductance.
    z[N - 1] = CargaRespuestaEscalon(N) - S;
    std::fill(carga.begin(), carga.end(), 0.0f);
  }

  AjustaSerieAire(N, z.data(), nCoef, coef);
}

void Zona::AjustaSerieAire(int N, const float* serie, int* nCoef, float* coef) {
  const ValoresPorDefecto& d = entorno::defectos();
  FuncTran ft(N);
  if (numDenominadores == 0) {
    ft.DesdePolinomio(d.maxDen, d.minNum + 4, d.maxNum, N, serie, 0.0f);
    int nDen = 0;
    ft.DameDenominadores(&nDen, nullptr);
    if (nDen > static_cast<int>(denominadores.size())) denominadores.resize(nDen, 0.0f);
    ft.DameDenominadores(&numDenominadores, denominadores.data());
  } else {
    ft.DesdePolinomios(d.minNum + 4, d.maxNum, numDenominadores, denominadores.data(), N, serie, 0.0f);
  }
  ft.DameNumeradores(nCoef, coef);
}

float Zona::CargaRespuestaEscalon(int n) {
  n = std::min(n, std::max(entorno::numHoras(), 0));
  std::fill(carga.begin(), carga.end(), 0.0f);
  AvanzaElementos(codigo, n);
  CalculaRespuestaEnvolvente(true, n);
  return n > 0 && n <= static_cast<int>(carga.size()) ? -carga[n - 1] / 22.5f : 0.0f;
}

double Zona::SumaEstacionaria(int N, const float* w) const {
  // The steady form of the passes: with each element's own sum S[j] (its response to a
  // pulse of its own, over all time) the sums of all pulses settle on
  //   T[j] = S[j] + HRINT S[j] M[j],  M[j] = sum over i != j of A[i] T[i] / (sum over i != j of A[i]),
  // solved as the direct passes solve each term (a diagonal and one product of vectors).
  const float hr = entorno::defectos().hrInt;
  const size_t n = elementos.size();
  std::vector<double> A(n), S(n), u(n), dd(n);
  double total = 0.0;
  for (size_t j = 0; j < n; ++j) total += A[j] = areaDe(elementos[j]);
  for (size_t j = 0; j < n; ++j) {
    const bool dos = entreDosZonas.size() == n ? entreDosZonas[j] != 0 : entreZonas(elementos[j]);
    double s3 = 0.0, s4 = 0.0;
    if (!elementos[j]->SumasRespuestaUnitaria(codigo, &s3, &s4)) {
      s3 = SumaSerie(respuestas[2][j], N);
      s4 = SumaSerie(respuestas[3][j], N);
    }
    S[j] = s4 + (dos ? s3 : 0.0);
  }
  double cola = 0.0, fuente = 0.0;
  for (size_t j = 0; j < n; ++j) {
    const double otras = total - A[j];
    u[j] = otras > 0.0 ? double(hr) * S[j] / otras : 0.0;
    dd[j] = 1.0 + A[j] * u[j];
    cola += A[j] * u[j] / dd[j];
    fuente += A[j] * S[j] / dd[j];
  }
  const double divisor = 1.0 - cola;
  if (!(std::fabs(divisor) > 1e-12)) return 0.0;
  const double sigma = fuente / divisor;
  double suma = 0.0;
  for (size_t j = 0; j < n; ++j) suma += double(w[j]) * (S[j] + u[j] * sigma) / dd[j];
  return std::isfinite(suma) ? suma : 0.0;
}

// The whole sum of a response from its N terms: the tail after the last decays as the
// last two terms do.
double Zona::SumaSerie(const std::vector<float>& r, int N) {
  const size_t n = std::min(r.size(), static_cast<size_t>(std::max(N, 0)));
  double s = 0.0;
  for (size_t k = 0; k < n; ++k) s += r[k];
  if (n >= 3) {
    const double a = r[n - 2], b = r[n - 1];
    const double razon = a != 0.0 ? b / a : 0.0;
    if (b > 0.0 && razon > 0.0 && razon < 0.999) s += b * razon / (1.0 - razon);
  }
  return s;
}

void Zona::AjustaEstacionaria(int nCoef, float* coef, double estacionaria) const {
  // The hourly sums take at most 24 terms of each set.
  const int kN = std::clamp(nCoef, 0, 24), kD = std::clamp(numDenominadores, 0, 24);
  double num = 0.0, den = 1.0;
  for (int k = 0; k < kN; ++k) num += coef[k];
  for (int k = 1; k < kD; ++k) den += denominadores[size_t(k)];
  if (!(std::fabs(num) > 1e-9) || !(std::fabs(den) > 1e-9) || !(estacionaria > 0.0)) return;
  const double factor = estacionaria / (num / den);
  if (!std::isfinite(factor) || factor <= 0.0) return;
  for (int k = 0; k < nCoef; ++k) coef[k] = static_cast<float>(coef[k] * factor);
}

void Zona::DameValoresElementos(int indice, float* valores) const {
  for (size_t i = 0; i < elementos.size(); ++i) elementos[i]->DameValorZona(codigo, indice, &valores[i]);
}

}  // namespace motor

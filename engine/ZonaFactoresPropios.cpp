// The zone's own weighting factors, for a zone with floor weight 0: every element takes
// a unit pulse, the pulse is exchanged by long-wave radiation among the zone's surfaces
// until the surface responses settle, and transfer functions are fitted to what reaches
// the air.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Texto1252.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/FuncTran.h"
#include "engine/Zona.h"
#include "engine/ZonaComun.h"

namespace motor {

using namespace zona;

namespace {

bool entreZonas(const Elemento* e) { return e->codigos.size() >= 2 && e->codigos[0] < 0 && e->codigos[1] < 0; }

constexpr int kMaxPasadas = 100;

}  // namespace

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
  std::vector<float> w(n, 0.0f);

  for (int e = 0; e < n; ++e) RespuestaPulso(N, e, 1);
  DameValoresElementos(1, w.data());
  AjustaFuncionZona(N, w.data(), &numPropios[0], propios[0].data(), 0.0f);
  float areaTotal = 0.0f;
  for (const Elemento* e : elementos) areaTotal += areaDe(e);
  AjustaFuncionZona(N, w.data(), &numG, g.data(), d.hcInt * areaTotal);
  gCorregido = g;

  // The exchange of a pulse does not depend on its kind, and nothing since the first
  // exchange has changed what it reads: its tables serve the second set as they stand.
  DameValoresElementos(0, w.data());
  AjustaFuncionZona(N, w.data(), &numPropios[1], propios[1].data(), 0.0f);
  LiberaRespuestas();
}

void Zona::ReservaRespuestas(int N) {
  const size_t n = elementos.size();
  for (auto& r : respuestas) r.assign(n, std::vector<float>(N, 0.0f));
  respuestaAire.assign(n, std::vector<std::vector<float>>(n, std::vector<float>(N, 0.0f)));
  respuestaSuperficie = respuestaAire;
  mediaRecinto.assign(N, 0.0f);
  // Every pass of every pulse weighs the others by the same area shares.
  fraccionesSin.assign(n, std::vector<float>(n, 0.0f));
  for (size_t j = 0; j < n; ++j) FraccionesAreaSin(static_cast<int>(j), fraccionesSin[j].data());
}

void Zona::LiberaRespuestas() {
  for (auto& r : respuestas) r.clear();
  respuestaAire.clear();
  respuestaSuperficie.clear();
  mediaRecinto.clear();
  fraccionesSin.clear();
}

void Zona::CalculaRespuestasUnitarias(int N) {
  for (size_t i = 0; i < elementos.size(); ++i)
    elementos[i]->CalculaRespuestasUnitarias(codigo, N, respuestas[0][i].data(), respuestas[1][i].data(),
                                             respuestas[2][i].data(), respuestas[3][i].data());
}

void Zona::IniciaPulso(int N, int e) {
  for (size_t j = 0; j < elementos.size(); ++j) {
    auto& t = respuestaAire[j][e];
    if (static_cast<int>(j) == e)
      t = respuestas[3][e];
    else
      std::fill(t.begin(), t.end(), 0.0f);
  }
  mediaRecinto.assign(N, 0.0f);
}

void Zona::MediaRespuestaRecinto(int N, int e, int j, float* salida) {
  const size_t n = elementos.size();
  if (fraccionesSin.size() != n) {
    fraccionesSin.assign(n, std::vector<float>(n, 0.0f));
    for (size_t s = 0; s < n; ++s) FraccionesAreaSin(static_cast<int>(s), fraccionesSin[s].data());
  }
  const std::vector<float>& fracciones = fraccionesSin[size_t(j)];
  std::fill(mediaRecinto.begin(), mediaRecinto.end(), 0.0f);
  float* __restrict media = mediaRecinto.data();
  for (size_t i = 0; i < n; ++i) {
    if (static_cast<int>(i) == j || fracciones[i] == 0.0f) continue;
    const float* __restrict t = respuestaAire[i][e].data();
    const float f = fracciones[i];
    for (int k = 0; k < N; ++k) media[k] += f * t[k];
  }
  float suma = 0.0f;
  for (int k = 0; k < N; ++k) suma += mediaRecinto[k];
  salida[j] = suma;
}

void Zona::PasoRespuestaRecinto(int N, int e, int, float* salida) {
  const float hr = entorno::defectos().hrInt;
  const size_t n = static_cast<size_t>(std::max(N, 0));
  std::vector<float> radiada(n), sumaA(n), sumaB(n);
  for (size_t js = 0; js < elementos.size(); ++js) {
    const int j = static_cast<int>(js);
    MediaRespuestaRecinto(N, e, j, salida);
    const auto& r3 = respuestas[2][j];
    const auto& r4 = respuestas[3][j];
    const bool dosZonas = entreZonas(elementos[j]);
    auto& t1 = respuestaAire[j][e];
    auto& t2 = respuestaSuperficie[j][e];
    for (int k = 0; k < N; ++k) radiada[k] = hr * mediaRecinto[k];
    // a(k) = sum over l = 1..k of R4(l) hr M(k + 1 - l): l outside, k inside, so that
    // every a(k) still takes its terms in the order of l.
    std::fill(sumaA.begin(), sumaA.end(), 0.0f);
    std::fill(sumaB.begin(), sumaB.end(), 0.0f);
    float* __restrict a = sumaA.data();
    float* __restrict b = sumaB.data();
    for (int l = 1; l < N; ++l) {
      const float* __restrict m = radiada.data();
      const float r4l = r4[l], r3l = r3[l];
      if (dosZonas) {
        for (int k = l; k < N; ++k) {
          a[k] += r4l * m[k + 1 - l];
          b[k] += r3l * m[k + 1 - l];
          a[k] += r3l * m[k + 1 - l];
        }
      } else {
        for (int k = l; k < N; ++k) {
          a[k] += r4l * m[k + 1 - l];
          b[k] += r3l * m[k + 1 - l];
        }
      }
    }
    for (int k = 0; k < N; ++k) {
      t1[k] = a[k];
      t2[k] = b[k];
      if (j == e) {
        t1[k] += respuestas[3][e][k];
        if (dosZonas) t1[k] += respuestas[2][e][k];
        t2[k] += respuestas[2][e][k];
      }
    }
  }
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

void Zona::AjustaFuncionZona(int N, const float* w, int* nCoef, float* coef, float G) {
  const ValoresPorDefecto& d = entorno::defectos();
  const int n = static_cast<int>(elementos.size());
  std::vector<float> y(N, 0.0f);
  for (int k = 0; k < N; ++k) {
    float s = 0.0f;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) s += w[j] * respuestaAire[j][i][k];
    y[k] = d.hcInt * s;
  }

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

void Zona::DameValoresElementos(int indice, float* valores) const {
  for (size_t i = 0; i < elementos.size(); ++i) elementos[i]->DameValorZona(codigo, indice, &valores[i]);
}

}  // namespace motor

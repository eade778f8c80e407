// The zone's hour: its load at the reference temperature with the hour's outdoor air,
// the ideal system between the set points within its capacities, and the air's answer
// to the unmet load through the space air transfer function.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesSistemas.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Zona.h"
#include "engine/ZonaComun.h"

namespace motor {

using namespace zona;

namespace {

constexpr float kDensidadAire = 1.2f;            // kg/m3, the air channel's flow to volume

template <typename T>
void asegura(std::vector<T>& v, int h) {
  if (h >= static_cast<int>(v.size())) v.resize(h + 1, T{});
}

// The two history sums of an hour whose 24 hours lie in the run's series (X and D at
// the hour), each term in the order of the factors.
float sumaDesviacion(int n, const float* p, int m, const float* gc, const float* X, const float* D) {
  float s = 0.0f;
  for (int i = 0; i < n; ++i) s += p[i] * X[-i];
  for (int i = 1; i < m; ++i) s -= gc[i] * D[-i];
  return s / gc[0];
}

float sumaNoExtraido(int n, const float* p, int m, const float* gc, const float* X, const float* D) {
  float s = 0.0f;
  for (int i = 0; i < m; ++i) s += gc[i] * D[-i];
  for (int i = 1; i < n; ++i) s -= p[i] * X[-i];
  return s;
}

bool mismoValor(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

// ---- The hour's values ----

float Zona::PotenciaCalefaccion(int h) const {
  return condicionesSistemas ? en(condicionesSistemas->potenciaCalefaccion, h) : 0.0f;
}
float Zona::PotenciaRefrigeracion(int h) const {
  return condicionesSistemas ? en(condicionesSistemas->potenciaRefrigeracion, h) : 0.0f;
}
float Zona::Ventilador(int h) const { return condicionesSistemas ? en(condicionesSistemas->ventiladorHorario, h) : 0.0f; }

// ---- The solve ----

void Zona::ResuelveHora(bool primeraIteracion, int h, int nZonas, float** caudales, float* desviaciones) {
  if (!primeraIteracion && RepiteHora(h, nZonas, caudales, desviaciones)) return;
  resuelveHora(primeraIteracion, h, nZonas, caudales, desviaciones, false);
}

bool Zona::PreparaHora(int h, int nZonas, float** caudales, float* desviaciones) {
  return resuelveHora(true, h, nZonas, caudales, desviaciones, true);
}

bool Zona::resuelveHora(bool primeraIteracion, int h, int nZonas, float** caudales, float* desviaciones,
                        bool aparte) {
  if (horaRepetida) {
    VuelcaBloque(*horaRepetida);
    horaRepetida->hora = -1;
  }
  caudalesZona = caudales;
  Elemento* acondicionamiento = ElementoAcondicionamiento();
  const bool ocupada = Ocupantes(h) > 0.0f;
  const bool calefaccion = periodoCalefaccion(h);
  if (acondicionamiento && primeraIteracion) AbreCamara(h, caudales);

  const float tr = TemperaturaReferencia(h);
  float* propia = indice >= 0 && indice < nZonas ? &desviaciones[indice] : nullptr;
  const float previa = propia ? *propia : 0.0f;
  if (propia) *propia = en(temperaturaAire, h) - tr;
  if (FactoresPropios())
    CalculaCargaHoraPropia(h, nZonas, caudales, desviaciones);
  else
    CalculaCargaHora(h, nZonas, caudales, desviaciones);
  if (propia) *propia = previa;

  const float th = ConsignaCalefaccion(h), tc = ConsignaRefrigeracion(h);
  const float ph = PotenciaCalefaccion(h), pc = PotenciaRefrigeracion(h);
  pasadasDispositivos = 0;
  if (!acondicionamiento) {
    // The block takes the hour's terms before the thermostat as after it: only the
    // rows of the hour itself change, and the group's solve writes them.
    if (aparte && AnotaHora(h, nZonas, caudales, tr, th, tc, ph, pc)) return true;
    CalculaExtraccion(h, tr, th, tc, ph, pc);
    AnotaHora(h, nZonas, caudales, tr, th, tc, ph, pc);
    return false;
  }
  cargaGuardada = carga[h];
  acondicionamiento->PreparaExcitacion(acondicionamiento->codigos.empty() ? 0 : acondicionamiento->codigos[0]);
  for (int i = 0; i < 10; ++i) {
    CalculaExtraccion(h, tr, th, tc, ph, pc);
    ++pasadasDispositivos;
    ActualizaDispositivos(h, ocupada && temperaturaAire[h] <= th && calefaccion);
    if (!HayCambioDispositivos(h)) break;
  }
  return false;
}

// The first iteration of a zone without a conditioning element has its load (and its
// thermostat, but in PreparaHora): what the later ones read again, if every one of them
// would take the same values (true when it took them). The sums never read the rows of
// the hour itself, which the block's solve writes.
bool Zona::AnotaHora(int h, int nZonas, float** caudales, float tr, float th, float tc, float ph, float pc) {
  if (!horaRepetida || !horaRepetida->cuarteto) return false;
  HoraRepetida& r = *horaRepetida;
  r.hora = -1;
  const auto cabe = [h](const auto& v) { return h < static_cast<int>(v.size()); };
  // Its own factors (CalculaCargaHoraPropia took the terms), outside PUNTA, its
  // deviation in the shared row, the same outdoor air as the flow set holds, and
  // factors that CalculaDesviacionTemperatura keeps.
  if (!FactoresPropios() || programa("PUNTA") || indice < 0 || indice >= nZonas || !enSerie(h)) return false;
  if (!cabe(carga) || !cabe(cargaBase) || !cabe(extraccion) || !cabe(temperaturaAire) || !cabe(sistemaActua))
    return false;
  const int n = std::min(numDenominadores, 24), m = std::min(numG, 24);
  if (n < 1 || static_cast<int>(denominadores.size()) < n || static_cast<int>(gCorregido.size()) < std::max(m, 1) ||
      gCorregido[0] == 0.0f)
    return false;
  if (horaCaudalExterior_ != h || !mismoValor(caudalExterior_, v0Hora) || !mismoValor(caudales[0][h], v0Hora))
    return false;
  const std::vector<ElementoEntreZonas>& entre = ElementosEntreZonas();
  const std::vector<int>& series = SeriesAire(caudales, nZonas);
  if (entre.size() > size_t(HoraRepetida::kEntre) || series.size() > size_t(HoraRepetida::kSeries)) return false;
  // The later iterations read each neighbour's deviation straight from the row.
  for (const ElementoEntreZonas& e : entre)
    if (e.vecina < 0 || e.vecina >= nZonas || e.vecina == indice) return false;
  r.nZonas = nZonas;
  r.caudales = caudales;
  r.v0 = v0Hora;
  r.tr = tr;
  r.th = th;
  r.tc = tc;
  r.ph = ph;
  r.pc = pc;
  r.ventilador = Ventilador(h);
  r.rcExterior = rcExteriorHora;
  r.cargaBase = cargaBaseHora;
  r.termino = terminoHora;
  r.fraccion = fraccionExterior_;
  r.aire = temperaturaAire[h];
  r.indice = indice;
  // The terms the lane's rows hold from its last hour (none yet: 0).
  const int filasN = r.n, filasM = r.m;
  r.n = n;
  r.m = m;
  const int filasE = r.nEntre;
  r.nEntre = static_cast<int>(entre.size());
  r.nSeries = static_cast<int>(series.size());
  for (int j = 0; j < r.nSeries; ++j) r.series[j] = {EspacioDeSerie(series[j]), caudales[series[j]][h]};
  // The zone's lane of its group: rows past its own terms hold zeros (those past the
  // lane's last terms still do).
  // The hour's places in the histories, the 23 hours before it behind them (enSerie).
  float* const X = historiaExtraccion.desde(size_t(h));
  float* const D = historiaDesviacion.desde(size_t(h));
  Cuarteto& q = *r.cuarteto;
  const int l = r.carril;
  const float* const p = denominadores.data();
  const float* const gc = gCorregido.data();
  for (int i = 0; i < n; ++i) {
    q.denominadores[i][l] = p[i];
    q.X[i][l] = X[-i];
  }
  for (int i = n; i < filasN; ++i) q.denominadores[i][l] = q.X[i][l] = 0.0f;
  for (int i = 0; i < m; ++i) {
    q.gCorregido[i][l] = gc[i];
    q.D[i][l] = D[-i];
  }
  for (int i = m; i < filasM; ++i) q.gCorregido[i][l] = q.D[i][l] = 0.0f;
  q.g0[l] = gc[0];
  for (int j = 0; j < r.nEntre; ++j) {
    q.vecina[j][l] = entre[size_t(j)].vecina;
    q.conductancia[j][l] = entre[size_t(j)].conductancia;
  }
  for (int j = r.nEntre; j < filasE; ++j) {
    q.vecina[j][l] = 0;
    q.conductancia[j][l] = 0.0f;
  }
  r.carga = carga.data() + h;
  r.extraccion = extraccion.data() + h;
  r.temperaturaAire = temperaturaAire.data() + h;
  r.historiaExtraccion = X;
  r.historiaDesviacion = D;
  r.sistemaActua = sistemaActua.data() + h;
  r.caudalExterior = caudales[0] + h;
  r.pendiente = false;
  r.conNoExtraido[0] = r.conNoExtraido[1] = false;
  r.hora = h;
  return true;
}

// ResuelveHora, CalculaCargaHoraPropia and CalculaExtraccion for a zone AnotaHora took:
// the load's terms that only the other zones' deviations change are summed again, the
// rest is the first iteration's (its factors gCorregido too, which it recomputed to the
// same values). Within the hour only this zone's solve writes its hour of the series,
// and nothing writes its past hours, so the block's copies stay those values.
bool Zona::RepiteHora(int h, int nZonas, float** caudales, float* desviaciones) {
  if (!horaRepetida) return false;
  HoraRepetida& r = *horaRepetida;
  if (r.hora != h || r.nZonas != nZonas || r.caudales != caudales || !mismoValor(*r.caudalExterior, r.v0)) return false;
  RepiteBloque(r, desviaciones);
  VuelcaBloque(r);
  return true;
}

namespace {

// Four lanes of floats: GCC's vector type, one lane per zone of a group. Each lane's
// product and sum is the scalar one, so a zone's bits do not depend on its group.
using Carriles = float __attribute__((vector_size(16)));

Carriles fila(const float (&f)[Zona::Cuarteto::kCarriles]) {
  Carriles v;
  std::memcpy(&v, f, sizeof v);
  return v;
}

// The rows of one of a group's four arrays.
using Filas = float (Zona::Cuarteto::*)[Zona::HoraRepetida::kTerminos][Zona::Cuarteto::kCarriles];

// For K groups: the hour's own term a[0]·x0, plus a[i]·A[i] for 0 < i < na, less b[i]·B[i]
// for 0 < i < nb, over the lanes' largest counts. With a, A, b, B the factors and X and D,
// it is sumaDesviacion's sum before its division; the other way round, sumaNoExtraido's.
// Each lane takes its zone's terms in its order; its rows past its own terms hold zeros,
// and adding 0 leaves a sum that starts at +0 as it was.
// The loops over the groups unroll so that each group's sum stays in a register.
template <int K>
void sumas4(Zona::Cuarteto* const* q, Filas a, Filas A, Filas b, Filas B, const Carriles* x0, int na, int nb,
            Carriles* s) {
#pragma GCC unroll 4
  for (int g = 0; g < K; ++g) s[g] = Carriles{} + fila((q[g]->*a)[0]) * x0[g];
  for (int i = 1; i < na; ++i) {
#pragma GCC unroll 4
    for (int g = 0; g < K; ++g) s[g] += fila((q[g]->*a)[i]) * fila((q[g]->*A)[i]);
  }
  for (int i = 1; i < nb; ++i) {
#pragma GCC unroll 4
    for (int g = 0; g < K; ++g) s[g] -= fila((q[g]->*b)[i]) * fila((q[g]->*B)[i]);
  }
}

template <int K>
void desviaciones4(Zona::Cuarteto* const* q, const Carriles* x0, int n, int m, Carriles* d) {
  using C = Zona::Cuarteto;
  sumas4<K>(q, &C::denominadores, &C::X, &C::gCorregido, &C::D, x0, n, m, d);
#pragma GCC unroll 4
  for (int g = 0; g < K; ++g) d[g] /= fila(q[g]->g0);
}

template <int K>
void noExtraidos4(Zona::Cuarteto* const* q, const Carriles* d0, int n, int m, Carriles* x) {
  using C = Zona::Cuarteto;
  sumas4<K>(q, &C::gCorregido, &C::D, &C::denominadores, &C::X, d0, m, n, x);
}

// The loads of the active lanes of K groups: each lane's sum over its elements between
// zones, the lanes and the groups side by side (a lane's neighbours are other zones of
// the row; past its own elements a lane adds 0·0 = +0 to a sum that starts at +0), then
// over its flows, in which the zone reads its own entry of the row as its air less its
// reference. The row itself is only read, so that the solves of many zones run side by
// side.
template <int K>
void cargasRepetidas(Zona::Cuarteto* const* q, const unsigned* activos, const float* desviaciones,
                     float (&c)[K][Zona::Cuarteto::kCarriles]) {
  constexpr int L = Zona::Cuarteto::kCarriles;
  using Enteros = int __attribute__((vector_size(16)));
  Enteros nE[K];
  int ne = 0;
  for (int g = 0; g < K; ++g)
    for (int l = 0; l < L; ++l) {
      nE[g][l] = (activos[g] >> l & 1u) != 0 ? q[g]->bloque[l]->nEntre : 0;
      ne = std::max(ne, int(nE[g][l]));
    }
  Carriles S[K] = {};
  for (int j = 0; j < ne; ++j) {
#pragma GCC unroll 4
    for (int g = 0; g < K; ++g) {
      const int(&v)[L] = q[g]->vecina[j];
      const Carriles d = {desviaciones[v[0]], desviaciones[v[1]], desviaciones[v[2]], desviaciones[v[3]]};
      const Enteros propio = nE[g] > j;  // all ones in the lanes with an element j
      S[g] += fila(q[g]->conductancia[j]) * (Carriles)((Enteros)d & propio);
    }
  }
  for (int g = 0; g < K; ++g)
    for (int l = 0; l < L; ++l) {
      if ((activos[g] >> l & 1u) == 0) continue;
      const Zona::HoraRepetida& r = *q[g]->bloque[l];
      const int nZonas = r.nZonas, propia = r.indice;
      const float suya = r.aire - r.tr;
      auto desviacion = [&](int i) { return i == propia ? suya : i >= 0 && i < nZonas ? desviaciones[i] : 0.0f; };
      float s = S[g][l];
      for (int k = 0; k < r.nSeries; ++k)
        s += (desviacion(r.series[k].zona) - desviacion(propia)) * r.rcExterior * r.series[k].caudal;
      c[g][l] = r.cargaBase + s + r.termino;
    }
}

// The hour settled for the active lanes of K groups: each zone's state, and the
// deviation the next hour starts from.
template <int K>
[[gnu::always_inline]] inline void guardaCuartetos(Zona::Cuarteto* const* q, const unsigned* activos,
                                                   const float (&c)[K][Zona::Cuarteto::kCarriles],
                                                   const float (&x)[K][Zona::Cuarteto::kCarriles],
                                                   const float (&d)[K][Zona::Cuarteto::kCarriles],
                                                   const int (&actua)[K][Zona::Cuarteto::kCarriles],
                                                   const float* desviaciones, const Zona::Siguiente* siguiente) {
  constexpr int L = Zona::Cuarteto::kCarriles;
  for (int g = 0; g < K; ++g)
    for (int l = 0; l < L; ++l) {
      if ((activos[g] >> l & 1u) == 0) continue;
      Zona::HoraRepetida& r = *q[g]->bloque[l];
      q[g]->X[0][l] = x[g][l];
      q[g]->D[0][l] = d[g][l];
      r.aire = r.tr + d[g][l];
      r.cargaHora = c[g][l];
      r.actuaHora = actua[g][l];
      r.extraccionHora = c[g][l] - x[g][l];
      r.pendiente = true;
      if (siguiente) {
        const float w = siguiente->peso, t = desviaciones[r.indice];
        siguiente->desviacion[r.indice] = w * (r.aire - r.tr) + (1.0f - w) * t;
        siguiente->dejada[r.indice] = 1;
      }
    }
}

// The thermostat of AplicaTermostato and LimitaPotencia, step by step for the active
// lanes of K groups (pasadasDispositivos stays 0). The zones' solves share nothing but
// the row of deviations, which they only read (cargasRepetidas).
template <int K>
void repiteCuartetos(Zona::Cuarteto* const* q, const unsigned* activos, float* desviaciones,
                     const Zona::Siguiente* siguiente, bool laCarga) {
  constexpr int L = Zona::Cuarteto::kCarriles;
  float c[K][L] = {}, x[K][L] = {}, d[K][L] = {}, potencia[K][L] = {};
  int actua[K][L] = {};
  int consignaDe[K][L] = {};  // 0 heating, 1 cooling
  bool quiere[K][L] = {};
  bool alguna = false, calcula = false;
  int n = 1, m = 1;
  auto activo = [&](int g, int l) { return (activos[g] >> l & 1u) != 0; };
  if (!laCarga) cargasRepetidas<K>(q, activos, desviaciones, c);
  for (int g = 0; g < K; ++g) {
    for (int l = 0; l < L; ++l)
      if (activo(g, l)) {
        const Zona::HoraRepetida& r = *q[g]->bloque[l];
        if (laCarga) c[g][l] = *r.carga;
        n = std::max(n, r.n);
        m = std::max(m, r.m);
      }
  }
  auto carriles = [](const float (&f)[K][L], Carriles* v) {
    for (int g = 0; g < K; ++g) std::memcpy(&v[g], f[g], sizeof v[g]);
  };
  auto desviacion = [&]() {
    Carriles xs[K], ds[K];
    carriles(x, xs);
    desviaciones4<K>(q, xs, n, m, ds);
    for (int g = 0; g < K; ++g)
      for (int l = 0; l < L; ++l)
        if (quiere[g][l]) d[g][l] = ds[g][l];
  };

  for (int g = 0; g < K; ++g)
    for (int l = 0; l < L; ++l) {
      x[g][l] = c[g][l];
      quiere[g][l] = activo(g, l);
    }
  desviacion();
  for (int g = 0; g < K; ++g)
    for (int l = 0; l < L; ++l) {
      if (!activo(g, l)) continue;
      const Zona::HoraRepetida& r = *q[g]->bloque[l];
      const float libre = r.tr + d[g][l];
      quiere[g][l] = false;
      actua[g][l] = 1;
      float consigna = 0.0f;
      if (r.ventilador == 0.0f) {
        actua[g][l] = 0;
      } else if (libre < r.th) {
        quiere[g][l] = true;
        consigna = r.th;
        potencia[g][l] = r.ph;
        consignaDe[g][l] = 0;
      } else if (libre > r.tc) {
        quiere[g][l] = true;
        consigna = r.tc;
        potencia[g][l] = r.pc;
        consignaDe[g][l] = 1;
      } else {
        actua[g][l] = 0;
      }
      if (quiere[g][l]) {
        d[g][l] = consigna - r.tr;
        alguna = true;
        if (!r.conNoExtraido[consignaDe[g][l]]) calcula = true;
      }
    }
  if (alguna) {
    // Each lane's sum alone gives its bits, whichever lanes run with it.
    Carriles xs[K] = {};
    if (calcula) {
      Carriles ds[K];
      carriles(d, ds);
      noExtraidos4<K>(q, ds, n, m, xs);
    }
    alguna = false;
    for (int g = 0; g < K; ++g)
      for (int l = 0; l < L; ++l) {
        if (!quiere[g][l]) continue;
        Zona::HoraRepetida& r = *q[g]->bloque[l];
        const int s = consignaDe[g][l];
        if (!r.conNoExtraido[s]) {
          r.noExtraido[s] = xs[g][l];
          r.conNoExtraido[s] = true;
        }
        x[g][l] = r.noExtraido[s];
        if (std::fabs(x[g][l] - c[g][l]) > std::fabs(potencia[g][l])) {
          x[g][l] = c[g][l] + potencia[g][l];
          if (potencia[g][l] == 0.0f) actua[g][l] = 0;
          alguna = true;
        } else {
          quiere[g][l] = false;
        }
      }
    if (alguna) desviacion();
  }
  guardaCuartetos<K>(q, activos, c, x, d, actua, desviaciones, siguiente);
}

}  // namespace

void Zona::RepiteBloque(HoraRepetida& r, float* desviaciones) {
  Cuarteto* q = r.cuarteto;
  const unsigned activo = 1u << r.carril;
  RepiteCuartetos(&q, &activo, 1, desviaciones);
}

void Zona::RepiteCuartetos(Cuarteto* const* grupos, const unsigned* activos, int k, float* desviaciones,
                           const Siguiente* siguiente, bool laCarga) {
  // The groups with a lane to solve, side by side.
  Cuarteto* q[kGruposJuntos];
  unsigned a[kGruposJuntos];
  int K = 0;
  for (int g = 0; g < k && g < kGruposJuntos; ++g)
    if (grupos[g] && activos[g] != 0) {
      q[K] = grupos[g];
      a[K++] = activos[g];
    }
  switch (K) {
    case 1: repiteCuartetos<1>(q, a, desviaciones, siguiente, laCarga); break;
    case 2: repiteCuartetos<2>(q, a, desviaciones, siguiente, laCarga); break;
    case 3: repiteCuartetos<3>(q, a, desviaciones, siguiente, laCarga); break;
    case 4: repiteCuartetos<4>(q, a, desviaciones, siguiente, laCarga); break;
    default: break;
  }
}

// The outdoor air goes back as RepiteCaudalExteriorHora would give it.
void Zona::VuelcaBloque(HoraRepetida& r) {
  if (!r.pendiente) return;
  *r.carga = r.cargaHora;
  *r.historiaExtraccion = r.cuarteto->X[0][r.carril];
  *r.historiaDesviacion = r.cuarteto->D[0][r.carril];
  *r.sistemaActua = static_cast<std::uint8_t>(r.actuaHora);
  *r.temperaturaAire = r.aire;
  *r.extraccion = r.extraccionHora;
  *r.caudalExterior = r.v0;
  r.pendiente = false;
}

void Zona::CalculaCargaHora(int h, int, float** caudales, float*) {
  const float v0 = caudales[0][h];
  const float tr = TemperaturaReferencia(h);
  const float ts = TemperaturaRecuperador(h, TemperaturaExterior(h), tr, v0);
  const float rc = DensidadCalor(ts);
  const int n = std::min({numDenominadores, numG, 24});
  for (int i = 0; i < n; ++i) gCorregido[i] = g[i] + rc * denominadores[i] * v0;
  carga[h] = cargaBase[h] + (ts - tr) * rc * v0;
}

void Zona::CalculaCargaHoraPropia(int h, int nZonas, float** caudales, float* desviaciones) {
  const ValoresPorDefecto& d = entorno::defectos();
  const float H = d.deltaT != 0.0f ? condicionesOperacionales->pesoMobiliario * d.furnCp / d.deltaT * area : 0.0f;
  auto desviacion = [&](int i) { return i >= 0 && i < nZonas ? desviaciones[i] : 0.0f; };

  float S = 0.0f;
  for (const ElementoEntreZonas& e : ElementosEntreZonas()) S += e.conductancia * desviacion(e.vecina);
  const float sumaU = conductanciaEntreZonas;
  const float rcExterior = DensidadCalor(TemperaturaExterior(h));
  // Zones that send no air add nothing: only the flow set's series are read.
  const std::vector<int>& series = SeriesAire(caudales, nZonas);
  for (int k : series) S += (desviacion(EspacioDeSerie(k)) - desviacion(indice)) * rcExterior * caudales[k][h];

  float fraccion = 1.0f;
  if (programa("PUNTA")) FraccionInfiltracion(h, caudales, &fraccion);
  const float v0 = caudales[0][h];
  const float tr = TemperaturaReferencia(h);
  const float ts = TemperaturaRecuperador(h, TemperaturaExterior(h), tr, v0);
  const float rc = DensidadCalor(ts);
  const float termino = (ts - tr) * rc * fraccion * v0;
  carga[h] = cargaBase[h] + S + termino;
  // What the hour's later iterations take again (AnotaHora tells whether they may).
  v0Hora = v0;
  rcExteriorHora = rcExterior;
  cargaBaseHora = cargaBase[h];
  terminoHora = termino;

  // Hour 0's previous hour is hour 23: the warm-up's histories of X and D stand for the
  // first day's last hours, and dropping that hour's air from the lag term while keeping
  // its X and D would cool or warm a ventilated zone by the whole night's air.
  const int previa = h > 0 ? h - 1 : (entorno::numHoras() >= 24 ? 23 : -1);
  float F = 0.0f, Fprevia = 0.0f;
  auto suma = [&](int k) {
    F += rc * caudales[k][h];
    if (previa >= 0) Fprevia += rc * caudales[k][previa];
  };
  suma(0);
  for (int k : series) suma(k);
  const float p1 = numDenominadores > 1 ? denominadores[1] : 0.0f;
  // Past its first three terms the corrected set is the zone's own, copied when the
  // factors were made: only those three change with the hour.
  if (gCorregido.size() != g.size()) gCorregido = g;
  gCorregido[0] = g[0] + sumaU + F + H;
  gCorregido[1] = g[1] + p1 * (sumaU + Fprevia) - (1.0f - p1) * H;
  gCorregido[2] = g[2] - p1 * H;
}

void Zona::CalculaExtraccion(int h, float tr, float th, float tc, float ph, float pc) {
  AplicaTermostato(h, tr, th, tc, ph, pc);
  temperaturaAire[h] = tr + historiaDesviacion[h];
  extraccion[h] = carga[h] - historiaExtraccion[h];
}

void Zona::AplicaTermostato(int h, float tr, float th, float tc, float ph, float pc) {
  historiaExtraccion[h] = carga[h];
  historiaDesviacion[h] = CalculaDesviacionTemperatura(h);
  const float libre = tr + historiaDesviacion[h];
  if (programa("PUNTA") && h < static_cast<int>(temperaturasPunta[1].size())) temperaturasPunta[1][h] = libre;
  if (Ventilador(h) == 0.0f) {
    sistemaActua[h] = 0;
    return;
  }
  sistemaActua[h] = 1;
  if (libre < th)
    LimitaPotencia(h, th, ph, tr);
  else if (libre > tc)
    LimitaPotencia(h, tc, pc, tr);
  else
    sistemaActua[h] = 0;
}

void Zona::LimitaPotencia(int h, float tConsigna, float potencia, float tr) {
  historiaDesviacion[h] = tConsigna - tr;
  historiaExtraccion[h] = CalculaCalorNoExtraido(h);
  if (std::fabs(historiaExtraccion[h] - carga[h]) > std::fabs(potencia)) {
    historiaExtraccion[h] = carga[h] + potencia;
    historiaDesviacion[h] = CalculaDesviacionTemperatura(h);
    if (potencia == 0.0f) sistemaActua[h] = 0;
  }
}

namespace {

// X or D of hour h - i: the run's series, or the history before hour 0.
float pasado(const HistoriaHoras& serie, const std::vector<float>& historia, int h, int i) {
  const int t = h - i;
  if (t >= 0) return t < static_cast<int>(serie.size()) ? serie[t] : 0.0f;
  return -t < static_cast<int>(historia.size()) ? historia[-t] : 0.0f;
}

}  // namespace

float Zona::CalculaDesviacionTemperatura(int h) {
  if (gCorregido.empty() || gCorregido[0] == 0.0f) {
    // A zone without area or elements: the light factors from now on.
    instalaFactoresLigeros();
    return historiaDesviacion[h];
  }
  const int n = std::min(numDenominadores, 24), m = std::min(numG, 24);
  if (enSerie(h))
    return sumaDesviacion(n, denominadores.data(), m, gCorregido.data(), historiaExtraccion.desde(size_t(h)),
                          historiaDesviacion.desde(size_t(h)));
  float s = 0.0f;
  for (int i = 0; i < n; ++i) s += denominadores[i] * pasado(historiaExtraccion, historiaExtraccion24, h, i);
  for (int i = 1; i < m; ++i) s -= gCorregido[i] * pasado(historiaDesviacion, historiaDesviacion24, h, i);
  return s / gCorregido[0];
}

float Zona::CalculaCalorNoExtraido(int h) {
  const int n = std::min(numDenominadores, 24), m = std::min(numG, 24);
  if (enSerie(h))
    return sumaNoExtraido(n, denominadores.data(), m, gCorregido.data(), historiaExtraccion.desde(size_t(h)),
                          historiaDesviacion.desde(size_t(h)));
  float s = 0.0f;
  for (int i = 0; i < m; ++i) s += gCorregido[i] * pasado(historiaDesviacion, historiaDesviacion24, h, i);
  for (int i = 1; i < n; ++i) s -= denominadores[i] * pasado(historiaExtraccion, historiaExtraccion24, h, i);
  return s;
}

// Whether the 24 hours up to h all lie in the run's series, so that no term of the
// sums above reads the history before hour 0 (the same terms, without the test a term).
bool Zona::enSerie(int h) const {
  return h >= 23 && h < static_cast<int>(historiaExtraccion.size()) && h < static_cast<int>(historiaDesviacion.size());
}

void Zona::instalaFactoresLigeros() {
  pesoForjado = 100.0f;
  for (auto* v : {&denominadores, &conduccion, &solar, &g, &gCorregido, &iluminacion, &propios[0], &propios[1]})
    std::fill(v->begin(), v->end(), 0.0f);
  numPropios[0] = numPropios[1] = 0;
  const ValoresPorDefecto& d = entorno::defectos();
  ua = 0.0f;
  for (Elemento* e : elementos)
    if (EsExterior(e)) ua += ConductanciaElemento(e, d.hcExt, d.hcInt + d.hrInt);
  factoresPrecalculados();
}

// ---- The conditioning element ----

void Zona::AbreCamara(int h, float** caudales) {
  Elemento* e = ElementoAcondicionamiento();
  if (!e) return;
  // The channel's vents open while the zone is occupied in the heating season; a
  // channel that takes outdoor air into the zone replaces that much of its air change.
  asegura(e->camara[0], h);
  if (Ocupantes(h) > 0.0f && periodoCalefaccion(h)) {
    e->camara[0][h] = 1.0f;
    if (e->DameTipoCamara() == 2 && caudales) {
      caudales[0][h] = std::max(0.0f, caudales[0][h] - e->DameCaudalCamara() / kDensidadAire);
      asegura(aireReducido, h);
      aireReducido[h] = 1;
    }
  } else {
    e->camara[0][h] = 0.0f;
  }
}

void Zona::ActualizaDispositivos(int h, bool) {
  Elemento* e = ElementoAcondicionamiento();
  if (!e) return;
  asegura(e->camara[1], h);
  const float A = areaDe(e);
  if (A > 0.0f) e->CalculaCamaraHora(h, &e->camara[1][h], temperaturaAire[h]);
  // The element's active flag is 1 in every pass.
  if (FactoresPropios())
    e->AplicaRespuestaZona(h, numDenominadores, denominadores.data(), numPropios[0], propios[0].data(),
                           fraccionConvectiva, numPropios[1], propios[1].data(), 0.0f, 0.0f, fraccionSolarMobiliario,
                           factorAbsorcion, true);
  else
    e->AplicaRespuestaZona(h, numDenominadores, denominadores.data(), numConduccion, conduccion.data(), 0.0f,
                           numSolar, solar.data(), 0.0f, 0.0f, 0.0f, factorAbsorcion, true);
  float x = 0.0f;
  e->DameFlujoCamara(h, &x, e->camara[1][h], temperaturaAire[h]);
  carga[h] = x * A + cargaGuardada;
}

bool Zona::HayCambioDispositivos(int h) {
  if (std::fabs(carga[h] - cargaComparada) <= 0.01f) return false;
  cargaComparada = carga[h];
  return true;
}

void Zona::RelajaArranque(float x) {
  const int n = std::min(numDenominadores, 24), m = std::min(numG, 24);
  const int horas = static_cast<int>(historiaExtraccion.size());
  for (int k = 0; k < n && 24 - k < horas; ++k)
    historiaExtraccion24[k] = (1.0f - x) * historiaExtraccion24[k] + x * historiaExtraccion[24 - k];
  for (int k = 0; k < m && 24 - k < horas; ++k)
    historiaDesviacion24[k] = (1.0f - x) * historiaDesviacion24[k] + x * historiaDesviacion[24 - k];
}

}  // namespace motor

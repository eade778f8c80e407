// The zone's hour: its load at the reference temperature with the hour's outdoor air,
// the ideal system between the set points within its capacities, and the air's answer
// to the unmet load through the space air transfer function.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

// Collects one byte of each line read ahead; the empty asm keeps the reads without using
// them (prefetch hints for the same lines gained nothing here; plain reads do).
struct Lectura {
  unsigned suma = 0;
  void lee(const void* p) { suma |= *static_cast<const volatile unsigned char*>(p); }
  template <typename T>
  void serie(const std::vector<T>& v, int h, int atras = 0) {
    if (h < 0 || h >= static_cast<int>(v.size())) return;
    lee(v.data() + h);
    if (atras > 0) lee(v.data() + std::max(h - atras, 0));
  }
  template <typename T>
  void todo(const std::vector<T>& v) {
    const char* d = reinterpret_cast<const char*>(v.data());
    for (size_t b = 0; b < v.size() * sizeof(T); b += 64) lee(d + b);
  }
  ~Lectura() { asm volatile("" : : "r"(suma)); }
};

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
  if (horaRepetida) {
    VuelcaBloque(*horaRepetida);
    horaRepetida->hora = -1;
  }
  caudalesZona = caudales;
  Elemento* acondicionamiento = ElementoAcondicionamiento();
  const bool ocupada = Ocupantes(h) > 0.0f;
  const bool calefaccion = periodoCalefaccion(h);
  if (acondicionamiento && primeraIteracion) {
    asegura(acondicionamiento->camara[0], h);
    if (ocupada && calefaccion) {
      acondicionamiento->camara[0][h] = 1.0f;
      if (acondicionamiento->DameTipoCamara() == 2) {
        caudales[0][h] = std::max(0.0f, caudales[0][h] - acondicionamiento->DameCaudalCamara() / kDensidadAire);
        asegura(aireReducido, h);
        aireReducido[h] = 1;
      }
    } else {
      acondicionamiento->camara[0][h] = 0.0f;
    }
  }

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
    CalculaExtraccion(h, tr, th, tc, ph, pc);
    AnotaHora(h, nZonas, caudales, tr, th, tc, ph, pc);
    return;
  }
  cargaGuardada = carga[h];
  acondicionamiento->PreparaExcitacion(acondicionamiento->codigos.empty() ? 0 : acondicionamiento->codigos[0]);
  for (int i = 0; i < 10; ++i) {
    CalculaExtraccion(h, tr, th, tc, ph, pc);
    ++pasadasDispositivos;
    ActualizaDispositivos(h, ocupada && temperaturaAire[h] <= th && calefaccion);
    if (!HayCambioDispositivos(h)) break;
  }
}

// The first iteration's solve of a zone without a conditioning element has run: what
// the later ones read again, if every one of them would take the same values.
void Zona::AnotaHora(int h, int nZonas, float** caudales, float tr, float th, float tc, float ph, float pc) {
  if (!horaRepetida) return;
  HoraRepetida& r = *horaRepetida;
  r.hora = -1;
  const auto cabe = [h](const auto& v) { return h < static_cast<int>(v.size()); };
  // Its own factors (CalculaCargaHoraPropia took the terms), outside PUNTA, its
  // deviation in the shared row, the same outdoor air as the flow set holds, and
  // factors that CalculaDesviacionTemperatura keeps.
  if (!FactoresPropios() || programa("PUNTA") || indice < 0 || indice >= nZonas || !enSerie(h)) return;
  if (!cabe(carga) || !cabe(cargaBase) || !cabe(extraccion) || !cabe(temperaturaAire) || !cabe(sistemaActua)) return;
  const int n = std::min(numDenominadores, 24), m = std::min(numG, 24);
  if (static_cast<int>(denominadores.size()) < n || static_cast<int>(gCorregido.size()) < std::max(m, 1) ||
      gCorregido[0] == 0.0f)
    return;
  if (horaCaudalExterior_ != h || !mismoValor(caudalExterior_, v0Hora) || !mismoValor(caudales[0][h], v0Hora)) return;
  const std::vector<ElementoEntreZonas>& entre = ElementosEntreZonas();
  const std::vector<int>& series = SeriesAire(caudales, nZonas);
  if (entre.size() > size_t(HoraRepetida::kEntre) || series.size() > size_t(HoraRepetida::kSeries)) return;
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
  r.n = n;
  r.m = m;
  r.nEntre = static_cast<int>(entre.size());
  for (int j = 0; j < r.nEntre; ++j) r.entre[j] = {entre[j].vecina, entre[j].conductancia};
  r.nSeries = static_cast<int>(series.size());
  for (int j = 0; j < r.nSeries; ++j) r.series[j] = {EspacioDeSerie(series[j]), caudales[series[j]][h]};
  std::copy(denominadores.begin(), denominadores.begin() + n, r.denominadores);
  std::copy(gCorregido.begin(), gCorregido.begin() + std::max(m, 1), r.gCorregido);
  std::copy(historiaExtraccion.begin() + (h - 23), historiaExtraccion.begin() + (h + 1), r.X);
  std::copy(historiaDesviacion.begin() + (h - 23), historiaDesviacion.begin() + (h + 1), r.D);
  r.carga = carga.data() + h;
  r.extraccion = extraccion.data() + h;
  r.temperaturaAire = temperaturaAire.data() + h;
  r.historiaExtraccion = historiaExtraccion.data() + h;
  r.historiaDesviacion = historiaDesviacion.data() + h;
  r.sistemaActua = sistemaActua.data() + h;
  r.caudalExterior = caudales[0] + h;
  r.pendiente = false;
  r.hora = h;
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

// The sum of sumaDesviacion or sumaNoExtraido for two zones at once (a's terms on A's
// hours from 0, less b's on B's from 1), each zone's terms in its own order: two chains of
// dependent additions that the processor runs side by side.
struct Sumas {
  float s0, s1;
};
inline Sumas sumaPar(int na, int nb, const float* a0, const float* A0, const float* b0, const float* B0,
                     const float* a1, const float* A1, const float* b1, const float* B1) {
  float s0 = 0.0f, s1 = 0.0f;
  for (int i = 0; i < na; ++i) {
    s0 += a0[i] * A0[-i];
    s1 += a1[i] * A1[-i];
  }
  for (int i = 1; i < nb; ++i) {
    s0 -= b0[i] * B0[-i];
    s1 -= b1[i] * B1[-i];
  }
  return {s0, s1};
}

void sumaDesviacion2(int n, int m, const float* p0, const float* g0, const float* X0, float* D0, const float* p1,
                     const float* g1, const float* X1, float* D1) {
  const Sumas s = sumaPar(n, m, p0, X0, g0, D0, p1, X1, g1, D1);
  D0[0] = s.s0 / g0[0];
  D1[0] = s.s1 / g1[0];
}

void sumaNoExtraido2(int n, int m, const float* p0, const float* g0, float* X0, const float* D0, const float* p1,
                     const float* g1, float* X1, const float* D1) {
  const Sumas s = sumaPar(m, n, g0, D0, p0, X0, g1, D1, p1, X1);
  X0[0] = s.s0;
  X1[0] = s.s1;
}

// The load of a zone's later iteration (CalculaCargaHoraPropia's sum over the other zones).
float cargaRepetida(const Zona::HoraRepetida& r, float* desviaciones) {
  const int nZonas = r.nZonas;
  auto desviacion = [&](int i) { return i >= 0 && i < nZonas ? desviaciones[i] : 0.0f; };
  float& propia = desviaciones[r.indice];
  const float previa = propia;
  propia = r.aire - r.tr;
  float S = 0.0f;
  for (int j = 0; j < r.nEntre; ++j) S += r.entre[j].conductancia * desviacion(r.entre[j].zona);
  for (int j = 0; j < r.nSeries; ++j)
    S += (desviacion(r.series[j].zona) - desviacion(r.indice)) * r.rcExterior * r.series[j].caudal;
  const float c = r.cargaBase + S + r.termino;
  propia = previa;
  return c;
}

}  // namespace

void Zona::RepiteBloque(HoraRepetida& r, float* desviaciones) { RepiteBloques(&r, nullptr, desviaciones); }

// The thermostat of AplicaTermostato and LimitaPotencia, step by step for one or two
// zones (pasadasDispositivos stays 0). The zones' solves share nothing but the row of
// deviations, which each reads with its own entry in place of its own and puts back.
void Zona::RepiteBloques(HoraRepetida* a, HoraRepetida* b, float* desviaciones) {
  HoraRepetida* rs[2] = {a, b};
  const int k = b ? 2 : 1;
  const bool pares = b && a->n == b->n && a->m == b->m;
  float c[2], *X[2], *D[2], consigna[2], potencia[2];
  int actua[2] = {1, 1};
  bool quiere[2] = {true, k == 2};
  auto desviacion = [&]() {
    if (pares && quiere[0] && quiere[1]) {
      sumaDesviacion2(a->n, a->m, a->denominadores, a->gCorregido, X[0], D[0], b->denominadores, b->gCorregido, X[1],
                      D[1]);
      return;
    }
    for (int z = 0; z < k; ++z)
      if (quiere[z]) D[z][0] = sumaDesviacion(rs[z]->n, rs[z]->denominadores, rs[z]->m, rs[z]->gCorregido, X[z], D[z]);
  };
  auto noExtraido = [&]() {
    if (pares && quiere[0] && quiere[1]) {
      sumaNoExtraido2(a->n, a->m, a->denominadores, a->gCorregido, X[0], D[0], b->denominadores, b->gCorregido, X[1],
                      D[1]);
      return;
    }
    for (int z = 0; z < k; ++z)
      if (quiere[z]) X[z][0] = sumaNoExtraido(rs[z]->n, rs[z]->denominadores, rs[z]->m, rs[z]->gCorregido, X[z], D[z]);
  };

  for (int z = 0; z < k; ++z) {
    c[z] = cargaRepetida(*rs[z], desviaciones);
    X[z] = rs[z]->X + (HoraRepetida::kTerminos - 1);
    D[z] = rs[z]->D + (HoraRepetida::kTerminos - 1);
    X[z][0] = c[z];
  }
  desviacion();
  for (int z = 0; z < k; ++z) {
    const HoraRepetida& r = *rs[z];
    const float libre = r.tr + D[z][0];
    quiere[z] = false;
    if (r.ventilador == 0.0f) {
      actua[z] = 0;
    } else if (libre < r.th) {
      quiere[z] = true;
      consigna[z] = r.th;
      potencia[z] = r.ph;
    } else if (libre > r.tc) {
      quiere[z] = true;
      consigna[z] = r.tc;
      potencia[z] = r.pc;
    } else {
      actua[z] = 0;
    }
    if (quiere[z]) D[z][0] = consigna[z] - r.tr;
  }
  noExtraido();
  for (int z = 0; z < k; ++z) {
    if (!quiere[z]) continue;
    if (std::fabs(X[z][0] - c[z]) > std::fabs(potencia[z])) {
      X[z][0] = c[z] + potencia[z];
      if (potencia[z] == 0.0f) actua[z] = 0;
    } else {
      quiere[z] = false;
    }
  }
  desviacion();
  for (int z = 0; z < k; ++z) {
    HoraRepetida& r = *rs[z];
    r.aire = r.tr + D[z][0];
    r.cargaHora = c[z];
    r.actuaHora = actua[z];
    r.extraccionHora = c[z] - X[z][0];
    r.pendiente = true;
  }
}

// The outdoor air goes back as RepiteCaudalExteriorHora would give it.
void Zona::VuelcaBloque(HoraRepetida& r) {
  if (!r.pendiente) return;
  *r.carga = r.cargaHora;
  *r.historiaExtraccion = r.X[HoraRepetida::kTerminos - 1];
  *r.historiaDesviacion = r.D[HoraRepetida::kTerminos - 1];
  *r.sistemaActua = r.actuaHora;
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
  std::copy(g.begin(), g.end(), gCorregido.begin());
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
float pasado(const std::vector<float>& serie, const std::vector<float>& historia, int h, int i) {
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
    return sumaDesviacion(n, denominadores.data(), m, gCorregido.data(), historiaExtraccion.data() + h,
                          historiaDesviacion.data() + h);
  float s = 0.0f;
  for (int i = 0; i < n; ++i) s += denominadores[i] * pasado(historiaExtraccion, historiaExtraccion24, h, i);
  for (int i = 1; i < m; ++i) s -= gCorregido[i] * pasado(historiaDesviacion, historiaDesviacion24, h, i);
  return s / gCorregido[0];
}

float Zona::CalculaCalorNoExtraido(int h) {
  const int n = std::min(numDenominadores, 24), m = std::min(numG, 24);
  if (enSerie(h))
    return sumaNoExtraido(n, denominadores.data(), m, gCorregido.data(), historiaExtraccion.data() + h,
                          historiaDesviacion.data() + h);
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

// ---- Reading ahead ----

namespace {


}  // namespace

void Zona::AnticipaHora(int h, float* const* caudales) const {
  Lectura l;
  // The zone's own fields the solve reads first, on lines of their own in the object.
  l.lee(&acondicionamientoHallado);
  l.lee(&acondicionamientoTamano);
  l.lee(&indice);
  l.lee(&elementos);
  l.lee(&condicionesOperacionales);
  l.lee(&numDenominadores);
  l.lee(&v0Hora);
  l.lee(&horaCaudalExterior_);
  l.serie(carga, h);
  l.serie(cargaBase, h);
  l.serie(extraccion, h);
  l.serie(temperaturaAire, h);
  l.serie(sistemaActua, h);
  l.serie(aireReducido, h);
  l.serie(historiaExtraccion, h, 23);
  l.serie(historiaDesviacion, h, 23);
  l.todo(entreZonasHora);
  l.todo(denominadores);
  l.todo(g);
  l.todo(gCorregido);
  if (caudales && h >= 0) {
    if (caudales[0]) l.lee(caudales[0] + h);
    if (caudales == seriesIndexadas && h > 0)
      for (int k : seriesAire)
        if (caudales[k]) l.lee(caudales[k] + h);
  }
  if (const CondicionesOperacionales* c = condicionesOperacionales) {
    l.serie(c->temperaturaHoraria, h);
    l.serie(c->ocupantesSensibleHorario, h);
  }
  if (const CondicionesSistemas* c = condicionesSistemas) {
    if (h < c->NumeroHoras()) {
      if (c->consignaCalefaccion) l.lee(c->consignaCalefaccion + h);
      if (c->consignaRefrigeracion) l.lee(c->consignaRefrigeracion + h);
    }
    l.serie(c->potenciaCalefaccion, h);
    l.serie(c->potenciaRefrigeracion, h);
    l.serie(c->ventiladorHorario, h);
  }
}

}  // namespace motor

// The zone's surface-balance method: every hour the zone solves the temperatures of
// its inner surfaces with a long-wave interchange matrix among them, balances its air
// and finds the ideal load at its set points by regula falsi. Before the hour loop it
// builds and inverts the matrix and fits its air transfer function to the response of
// its surfaces to a unit air temperature.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/CondicionesOperacionales.h"
#include "engine/Elemento.h"
#include "engine/Elemento1D.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/Underground.h"
#include "engine/Zona.h"
#include "engine/ZonaComun.h"

namespace motor {

using namespace zona;

namespace {

bool esVentana(const Elemento* e) { return e->clase == "window"; }

// An element with an air channel (a Trombe wall) solves its own faces with the channel
// each hour and hands the zone what it gives the air: it takes no part in the faces'
// long-wave exchange.
bool conCamara(const Elemento* e) { return e->tieneCamara == 1; }
float areaIntercambio(const Elemento* e) { return conCamara(e) ? 0.0f : areaDe(e); }

// Share of the sun's first incidence that falls on element e, from its share s and the
// zone's factor f (Zona::RepartoPrimeraIncidencia).
float primera(const Elemento* e, float s, float f) { return f > 0.0f ? (esVentana(e) ? 0.0f : s * f) : s; }

// Face code k of the element; a face it does not have looks into the zone itself.
int codigoCara(const Elemento* e, int k, int propio) {
  return k < static_cast<int>(e->codigos.size()) ? e->codigos[k] : propio;
}

// The face of the element that looks into zone `propio` (the second one when both do).
int caraPropia(const Elemento* e, int propio) {
  return codigoCara(e, 1, propio) == propio ? 1 : codigoCara(e, 0, propio) == propio ? 0 : 1;
}

struct Pelicula {
  float hc, hr;
};

// The film coefficients of a face: the exterior ones outside, the interior ones toward
// a zone; hcPropia is the convective film of the face toward this zone.
// A ground-contact element's outer face: the far face of its ground layer, which meets
// the ground's boundary through the film that gives the element the ground's steady
// conductance; null for any other element.
const Underground* terreno(const Elemento* e) {
  return e->clase == "underground_wall" ? dynamic_cast<const Underground*>(e) : nullptr;
}

Pelicula pelicula(const Elemento* e, int k, int propio, float hcPropia) {
  const ValoresPorDefecto& d = entorno::defectos();
  if (codigoCara(e, k, propio) >= 0) {
    if (const Underground* u = terreno(e)) return {u->PeliculaTerreno(), 0.0f};
    return {d.hcExt, d.hrExt};
  }
  return {k == caraPropia(e, propio) ? hcPropia : d.hcInt, d.hrInt};
}

// The element's own coefficient for the face toward the zone, `cara`, the films of its
// first face a and its second b.
float coeficiente(Elemento* e, int cara, Pelicula a, Pelicula b) {
  return cara == 1 ? e->DameCoeficienteInterior(a.hc, a.hr, b.hc, b.hr)
                   : e->DameCoeficienteInteriorA(a.hc, a.hr, b.hc, b.hr);
}

Pelicula pelicula(const Elemento* e, int k, int propio) { return pelicula(e, k, propio, entorno::defectos().hcInt); }

// The films of a face at hour h: an exterior face takes its surface's hourly
// convective and radiative coefficients (the radiative one follows the sky when the
// defaults give no HREXT), the defaults' when the surface has none.
Pelicula peliculaHora(const Elemento* e, int k, int propio, int h, float hcB) {
  Pelicula p = pelicula(e, k, propio, hcB);
  const int c = codigoCara(e, k, propio);
  if (c < 0 || h < 0 || terreno(e)) return p;
  const entorno::SeriesExterior s = entorno::seleccionaSuperficie(c);
  if (s.conveccion && s.conveccion[h] > 0.0f) p.hc = s.conveccion[h];
  // A radiative coefficient of 0 is the exterior emissivity's (EMISIVIDAD = 0), not a
  // missing one.
  if (s.radiacion && s.radiacion[h] >= 0.0f) p.hr = s.radiacion[h];
  // The element's own film functions (wind, sky, sun) take the hour's climate.
  if (e->funcionConveccion != -1 || e->funcionRadiacion != -1) {
    if (auto* u = dynamic_cast<Elemento1D*>(const_cast<Elemento*>(e))) {
      const float tx = en(s.temperatura, h), tr = en(s.radiante, h), rd = en(s.directa, h), rf = en(s.difusa, h),
                  an = en(s.angulo, h);
      if (e->funcionConveccion != -1) p.hc = u->EvaluaFuncion(e->funcionConveccion, propio, h, tx, tr, rd, rf, an);
      if (e->funcionRadiacion != -1) p.hr = u->EvaluaFuncion(e->funcionRadiacion, propio, h, tx, tr, rd, rf, an);
    }
  }
  return p;
}

void multiplica(const std::vector<std::vector<float>>& m, const std::vector<float>& v, std::vector<float>& r) {
  const size_t n = v.size();
  r.assign(n, 0.0f);
  for (size_t i = 0; i < n && i < m.size(); ++i) {
    double s = 0.0;
    for (size_t j = 0; j < n; ++j) s += static_cast<double>(m[i][j]) * v[j];
    r[i] = static_cast<float>(s);
  }
}

void invierte(std::vector<std::vector<float>>& m) {
  if (m.empty()) return;
  if (Global2* g = Global2::DameInstancia()) {
    g->InvertirMatriz(m);
  } else {
    Global2 local;
    local.InvertirMatriz(m);
  }
}

}  // namespace

bool Zona::AvanzaElemento(const Elemento* e) const {
  const int b = codigoCara(e, 1, codigo);
  return b == codigo || b >= 0 || VecinaMatricial(b) == nullptr;
}

Zona* Zona::VecinaMatricial(int c) const {
  Zona* z = c < 0 && c != codigo ? entorno::zona(c) : nullptr;
  return z && !z->contornoSuperficies.empty() && z->contornoSuperficies.size() == z->elementos.size() ? z : nullptr;
}

void Zona::IniciaVecinas() {
  vecinasCaras.assign(elementos.size(), {nullptr, -1});
  for (size_t i = 0; i < elementos.size(); ++i) {
    const Elemento* e = elementos[i];
    Zona* w = VecinaMatricial(codigoCara(e, 1 - CaraZona(e), codigo));
    if (!w) continue;
    const auto j = std::find(w->elementos.begin(), w->elementos.end(), e);
    if (j != w->elementos.end()) vecinasCaras[i] = {w, static_cast<int>(j - w->elementos.begin())};
  }
}

float Zona::AireMatricial(float siNo) const { return std::isfinite(ultimoAire) ? ultimoAire : siNo; }

float Zona::RadianteCara(size_t j, float siNo) const {
  if (!std::isfinite(ultimoAire) || j >= largaSuperficies.size()) return siNo;
  // What face j sees: the zone's other faces as they were last solved, by its exchanges.
  double s = 0.0, g = 0.0;
  for (size_t k = 0; k < largaSuperficies[j].size() && k < contornoSuperficies.size(); ++k) {
    s += double(largaSuperficies[j][k]) * contornoSuperficies[k][0];
    g += largaSuperficies[j][k];
  }
  return g > 0.0 ? static_cast<float>(s / g) : ultimoAire;
}

void Zona::IniciaSentidoCaras() {
  sentidoCaras.assign(elementos.size(), 0);
  for (size_t i = 0; i < elementos.size(); ++i) {
    const Elemento* e = elementos[i];
    if (esVentana(e)) continue;
    if (e->enTerreno) {
      sentidoCaras[i] = 1;
      continue;
    }
    // The first face looks up for a roof, down for a floor: away from the zone on the
    // second face, toward the zone on the first.
    float incl = 0.0f, az = 0.0f;
    OrientacionElemento(e, &incl, &az);
    const signed char haciaZona = CaraZona(e) == 1 ? 1 : -1;
    if (InclinacionDeTecho(incl)) sentidoCaras[i] = static_cast<signed char>(-haciaZona);
    else if (InclinacionDeSuelo(incl)) sentidoCaras[i] = haciaZona;
  }
  hcHora.assign(elementos.size(), entorno::defectos().hcInt);
}

float Zona::HcHora(size_t i) const { return i < hcHora.size() ? hcHora[i] : entorno::defectos().hcInt; }

void Zona::ReservaAcumulados() {
  IniciaSentidoCaras();
  const size_t n = elementos.size();
  contornoSuperficies.assign(n, std::vector<float>(kValoresSuperficie, 0.0f));
  peliculasHora.assign(4 * n, 0.0f);
  correccionDiagonal.assign(n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    const Pelicula a = pelicula(elementos[i], 0, codigo), b = pelicula(elementos[i], 1, codigo);
    float* f = &peliculasHora[4 * i];
    f[0] = a.hc, f[1] = a.hr, f[2] = b.hc, f[3] = b.hr;
  }
  flujoSuperficies.assign(n, 0.0f);
  balancesHora = 0;
  mobiliarioHora = 0.0f;
  ultimoAire = NAN;
  vecinasCaras.clear();
  solarHora.assign(static_cast<size_t>(std::max(entorno::numHoras(), 0)) * kSolarHora, 0.0f);
}

void Zona::LiberaAcumulados() {
  contornoSuperficies.clear();
  flujoSuperficies.clear();
  intercambio.clear();
  vecinasCaras.clear();
}

void Zona::CalculaFactoresForma() {
  const float hr = entorno::defectos().hrInt;
  const int n = static_cast<int>(elementos.size());
  intercambio.assign(n, std::vector<float>(n, 0.0f));
  largaSuperficies.assign(n, std::vector<float>(n, 0.0f));
  float total = 0.0f;
  for (const Elemento* e : elementos) total += areaIntercambio(e);
  // Every pair of faces exchanges through one conductance, the mean of what each face's
  // view by the area shares of the others gives: what i sends to j, j takes from i.
  for (int i = 0; i < n; ++i) {
    const float Ai = areaIntercambio(elementos[i]);
    for (int j = 0; j < n; ++j) {
      const float Aj = areaIntercambio(elementos[j]);
      if (j == i || !(Ai > 0.0f) || !(Aj > 0.0f)) continue;
      const float G = 0.5f * hr * (Ai * Aj / (total - Ai) + Aj * Ai / (total - Aj));
      largaSuperficies[i][j] = G / Ai;
    }
  }
  for (int i = 0; i < n; ++i) {
    Elemento* e = elementos[i];
    if (conCamara(e)) {
      intercambio[i][i] = 1.0f;
      continue;
    }
    const Pelicula a = pelicula(e, 0, codigo), b = pelicula(e, 1, codigo);
    float diagonal = coeficiente(e, CaraZona(e), a, b);
    // The face's own radiative film is the sum of its exchanges with the others.
    float suma = 0.0f;
    for (int j = 0; j < n; ++j) suma += largaSuperficies[i][j];
    diagonal += suma - hr;
    intercambio[i][i] = diagonal;
    for (int j = 0; j < n; ++j)
      if (j != i) intercambio[i][j] = -largaSuperficies[i][j];
  }
  invierte(intercambio);
}

void Zona::PreparaFuncionZona() {
  const ValoresPorDefecto& d = entorno::defectos();
  const int N = std::max(d.nintWf, 2);
  numDenominadores = 0;
  std::vector<float> w(elementos.size(), 0.0f);
  DameValoresElementos(1, w.data());
  float areaTotal = 0.0f;
  for (const Elemento* e : elementos) areaTotal += areaIntercambio(e);
  // Room for the longest fit: an all-zero response still gives MIN-NUM + 4 terms.
  const size_t terminos = static_cast<size_t>(std::max({d.maxNum, d.minNum + 4, 3}));
  if (g.size() < terminos) g.resize(terminos, 0.0f);
  FuncionTransferenciaAire(N, w.data(), &numG, g.data(), d.hcInt * areaTotal);
  gCorregido = g;
}

void Zona::FuncionTransferenciaAire(int N, const float*, int* nCoef, float* coef, float G) {
  // The area shares the caller hands over already shaped the interchange matrix, so
  // the response below needs no further weights.
  const ValoresPorDefecto& d = entorno::defectos();
  N = std::max(N, 2);
  std::vector<float> y(N, 0.0f);
  RespuestaRadiante(N, y.data());

  float UA = 0.0f;
  for (Elemento* e : elementos)
    if (EsExterior(e) && !conCamara(e)) UA += ConductanciaElemento(e, d.hcExt + d.hrExt, d.hcInt + d.hrInt);
  float S = 0.0f;
  for (int k = 0; k < N - 1; ++k) S += y[k];
  if (G > 0.0f) {
    // The last term closes the series on the zone's steady conductance.
    const float h = d.hcInt + d.hrInt;
    y[N - 1] = (d.hcInt / h + d.hrInt / h * (G - S) / G) * UA - S;
    std::fill(carga.begin(), carga.end(), 0.0f);
  }

  AjustaSerieAire(N, y.data(), nCoef, coef);
}

void Zona::RespuestaRadiante(int N, float* y) {
  const float hc = entorno::defectos().hcInt;
  const int n = static_cast<int>(elementos.size());
  std::vector<float> x, r(n, hc);
  // The hour of the unit air temperature: every surface is driven by the air alone.
  multiplica(intercambio, r, x);
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += areaIntercambio(elementos[i]) * hc * (1.0f - x[i]);
  y[0] = static_cast<float>(s);
  for (Elemento* e : elementos) e->IniciaHistoria(0.0f, 0.0f);

  // Then the air is back at 0 and the walls give back what they stored.
  for (int k = 1; k < N; ++k) {
    for (int i = 0; i < n; ++i) {
      Elemento* e = elementos[i];
      r[i] = 0.0f;
      if (esVentana(e) || conCamara(e)) continue;
      const int propia = CaraZona(e);
      const Pelicula p = pelicula(e, 1 - propia, codigo);
      float a = 0.0f, b = 0.0f, c = 0.0f, dA = 0.0f, dB = 0.0f;
      if (propia == 1) {
        e->ActualizaHistoria(e->CalculaTemperaturaCaraA(x[i], 0.0f, p.hc, p.hr), x[i]);
        e->DameCoeficientesCTF(&a, &b, &c, &dA, &dB);
      } else {
        // Seen from the first face the two faces swap their coefficients and histories.
        e->ActualizaHistoria(x[i], e->CalculaTemperaturaCaraB(x[i], 0.0f, p.hc, p.hr));
        e->DameCoeficientesCTF(&c, &b, &a, &dB, &dA);
      }
      const float den = p.hc + p.hr - a;
      r[i] = (den != 0.0f ? b / den * dA : 0.0f) + dB;
    }
    multiplica(intercambio, r, x);
    s = 0.0;
    for (int i = 0; i < n; ++i) s += areaIntercambio(elementos[i]) * hc * (0.0f - x[i]);
    y[k] = static_cast<float>(s);
  }
  // The hour loop starts from the same rest as the response; the ground from its
  // boundary's temperature, where it rests with the zone's air at it.
  for (Elemento* e : elementos) {
    const Underground* u = terreno(e);
    const int c = u ? (codigoCara(e, 0, codigo) >= 0 ? e->codigos[0] : codigoCara(e, 1, codigo)) : -1;
    e->IniciaHistoria(u && c >= 0 ? u->TemperaturaTerreno(c) : 0.0f, 0.0f);
  }
}

void Zona::GananciaVentanas(int h, float* Sa, float* Sb) {
  double a = 0.0, b = 0.0;
  for (Elemento* e : elementos) {
    if (!esVentana(e)) continue;
    const float A = areaDe(e);
    for (int k = 0; k < 2 && k < static_cast<int>(e->codigos.size()); ++k) {
      const int c = e->codigos[k];
      if (c < 0) continue;
      const entorno::SeriesExterior s = entorno::seleccionaSuperficie(c);
      float fU = 0.0f, abs = 0.0f, t1 = 0.0f, t2 = 0.0f, tB = 0.0f, tD = 0.0f;
      e->CalculaGananciaSolarHora(h, en(s.angulo, h), en(s.directa, h), en(s.difusa, h), 0.0f, &fU, &abs, &t1, &t2,
                                  &tB, &tD);
      // The diffuse part spreads by area, the beam by the solar distribution.
      a += tD * A;
      b += tB * A;
    }
  }
  *Sa = static_cast<float>(a);
  *Sb = static_cast<float>(b);
}

int Zona::CaraZona(const Elemento* e) const { return caraPropia(e, codigo); }

void Zona::RepartoPrimeraIncidencia(float* f0, float* f1) const {
  // The sun comes in through the zone's windows, which cannot take it back before it
  // has met another face: their shares go to the other faces in proportion to theirs.
  double w0 = 0.0, w1 = 0.0;
  for (const Elemento* e : elementos) {
    if (!esVentana(e)) continue;
    float s0 = 0.0f, s1 = 0.0f;
    e->DameValorZona(codigo, 0, &s0);
    e->DameValorZona(codigo, 1, &s1);
    w0 += s0;
    w1 += s1;
  }
  // A zone of windows alone keeps the shares as they are (0 says so).
  *f0 = w0 < 0.999 ? static_cast<float>(1.0 / (1.0 - w0)) : 0.0f;
  *f1 = w1 < 0.999 ? static_cast<float>(1.0 / (1.0 - w1)) : 0.0f;
}

float Zona::ReflejoInterior(int h, float Sa, float Sb) {
  const CondicionesOperacionales& co = *condicionesOperacionales;
  const float sinMobiliario = 1.0f - co.fraccionSolarSuelo * co.fraccionMobiliario;
  // What the faces reflect of the first radiation, spread again by area; a share rho of
  // every further round is reflected once more: the rounds add up to R0 / (1 - rho).
  float f0 = 0.0f, f1 = 0.0f;
  RepartoPrimeraIncidencia(&f0, &f1);
  double reflejada = 0.0, rho = 0.0;
  for (Elemento* e : elementos) {
    float s0 = 0.0f, s1 = 0.0f, a = 0.0f, t = 0.0f;
    e->DameValorZona(codigo, 0, &s0);
    e->DameValorZona(codigo, 1, &s1);
    e->OpticaInterior(h, CaraZona(e), &a, &t);
    const double r = std::max(0.0f, 1.0f - a - t);
    reflejada += r * (primera(e, s0, f0) * Sb + primera(e, s1, f1) * Sa) * sinMobiliario;
    rho += s1 * r;
  }
  return rho < 1.0 ? static_cast<float>(reflejada / (1.0 - rho)) : 0.0f;
}

void Zona::AnotaSolar(int h) {
  const CondicionesOperacionales& co = *condicionesOperacionales;
  const float mobiliario = co.fraccionSolarSuelo * co.fraccionMobiliario;
  float Sa = 0.0f, Sb = 0.0f;
  GananciaVentanas(h, &Sa, &Sb);
  mobiliarioHora = (Sa + Sb) * mobiliario;
  if (h < 0 || static_cast<size_t>(h + 1) * kSolarHora > solarHora.size()) return;
  // The sun alone as the faces of this zone absorb it, first and reflected.
  float* s = &solarHora[static_cast<size_t>(h) * kSolarHora];
  std::fill(s, s + kSolarHora, 0.0f);
  const float reflejo = ReflejoInterior(h, Sa, Sb);
  float f0 = 0.0f, f1 = 0.0f;
  RepartoPrimeraIncidencia(&f0, &f1);
  for (size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    float s0 = 0.0f, s1 = 0.0f, a = 0.0f, t = 0.0f;
    e->DameValorZona(codigo, 0, &s0);
    e->DameValorZona(codigo, 1, &s1);
    e->OpticaInterior(h, CaraZona(e), &a, &t);
    const int tipo = esVentana(e) ? kHueco : TipoElemento(static_cast<int>(i));
    const int k = tipo == kMuro ? kMuros : tipo == kInterior ? kInteriores : tipo == kTecho ? kCubiertas
                  : tipo == kSuelo ? kSuelos : kHuecos;
    s[k] += a * ((primera(e, s0, f0) * Sb + primera(e, s1, f1) * Sa) * (1.0f - mobiliario) + s1 * reflejo);
  }
  s[kSolarHora - 1] = mobiliarioHora;
}

void Zona::CondicionesSuperficies(int h, bool radiacion) {
  if (contornoSuperficies.size() != elementos.size()) ReservaAcumulados();
  const float T = en(temperaturaAire, h);
  float Rg = 0.0f;
  struct Sumas {
    int zona;
    float Sa, Sb, reflejo, f0, f1, Rg;
  };
  // Window sums and reflections of the zones on the faces, each taken once.
  std::vector<Sumas> sumas;
  auto sumasZona = [&](int c) -> Sumas {
    for (const auto& s : sumas)
      if (s.zona == c) return s;
    Sumas v{c, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, Rg};
    if (Zona* z = c == codigo ? this : entorno::zona(c)) {
      z->GananciaVentanas(h, &v.Sa, &v.Sb);
      v.reflejo = z->ReflejoInterior(h, v.Sa, v.Sb);
      z->RepartoPrimeraIncidencia(&v.f0, &v.f1);
      // A face in another zone of the loop takes that zone's radiant gains.
      if (z != this && VecinaMatricial(c)) v.Rg = z->CalculaGananciasRadiantes(h);
    }
    sumas.push_back(v);
    return v;
  };
  if (radiacion) {
    Rg = CalculaGananciasRadiantes(h);
    AnotaSolar(h);
    radianteSuperficies.assign(elementos.size(), 0.0f);
    if (h >= 0) {
      if (radianteHora.size() <= size_t(h)) radianteHora.resize(std::max(entorno::numHoras(), h + 1), 0.0f);
      radianteHora[size_t(h)] = Rg;
    }
  }
  const CondicionesOperacionales& co = *condicionesOperacionales;
  const float sinMobiliario = 1.0f - co.fraccionSolarSuelo * co.fraccionMobiliario;

  if (radiacion) PeliculasHora(h);
  if (vecinasCaras.size() != elementos.size()) IniciaVecinas();
  for (size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    const float A = areaDe(e);
    for (int k = 0; k < 2; ++k) {
      float* v = &contornoSuperficies[i][1 + 5 * k];
      const int c = codigoCara(e, k, codigo);
      if (c < 0) {
        if (radiacion) {
          float s0 = 0.0f, s1 = 0.0f;
          e->DameValorZona(c, 0, &s0);
          e->DameValorZona(c, 1, &s1);
          const Sumas s = sumasZona(c);
          // A face without area takes no radiation (its share would divide by 0).
          v[0] = 0.0f;
          const float sol = primera(e, s0, s.f0) * s.Sb + primera(e, s1, s.f1) * s.Sa;
          // The radiant gains are long-wave: the face they fall on keeps them whole
          // (glass lets none through), so they enter as 1/absorptance of the flux.
          float a = 0.0f, t = 0.0f;
          e->OpticaInterior(h, k, &a, &t);
          const float gananciaRadiante = a > 0.0f ? s0 * s.Rg / a : s0 * s.Rg;
          v[1] = A > 0.0f ? (gananciaRadiante + sol * sinMobiliario + s1 * s.reflejo) / A : 0.0f;
          if (c == codigo && k == CaraZona(e) && i < radianteSuperficies.size())
            radianteSuperficies[i] = A > 0.0f ? s0 * s.Rg / A : 0.0f;
          v[2] = 0.0f;
        }
        // A face in another zone of the loop sees that zone's air and faces as last
        // solved (this hour's when it went first); any other, this zone's air.
        const Vecina& w = vecinasCaras[i];
        if (c != codigo && w.zona) {
          v[3] = w.zona->AireMatricial(T);
          v[4] = w.zona->RadianteCara(size_t(w.indice), v[3]);
        } else {
          v[3] = v[4] = T;
        }
      } else if (const Underground* u = radiacion ? terreno(e) : nullptr) {
        // The ground takes no sun and stays at the run's mean outdoor air.
        v[0] = v[1] = v[2] = 0.0f;
        v[3] = v[4] = u->TemperaturaTerreno(c);
      } else if (radiacion) {
        const entorno::SeriesExterior s = entorno::seleccionaSuperficie(c);
        v[0] = en(s.directa, h);
        v[1] = en(s.difusa, h);
        v[2] = en(s.angulo, h);
        v[3] = en(s.temperatura, h);
        v[4] = en(s.radiante, h);
      }
    }
  }
  ResuelveSuperficies(h);
}

void Zona::PeliculasHora(int h) {
  const size_t n = elementos.size();
  if (peliculasHora.size() != 4 * n) peliculasHora.assign(4 * n, 0.0f);
  if (correccionDiagonal.size() != n) correccionDiagonal.assign(n, 0.0f);
  if (sentidoCaras.size() != n) IniciaSentidoCaras();
  const ValoresPorDefecto& d = entorno::defectos();
  for (size_t i = 0; i < n; ++i) {
    Elemento* e = elementos[i];
    // A horizontal face the heat leaves upward (a floor warmer than the air, a ceiling
    // colder) stirs the air and takes the horizontal film; otherwise the air lies still
    // on it. The way the heat went at the end of the last hour decides.
    hcHora[i] = d.hcInt;
    if (sentidoCaras[i] != 0 && h > 0 && i < contornoSuperficies.size()) {
      const float haciaArriba = sentidoCaras[i] * (contornoSuperficies[i][0] - en(temperaturaAire, h - 1));
      if (haciaArriba > 0.0f) hcHora[i] = d.hcIntHor;
    }
    const Pelicula a0 = pelicula(e, 0, codigo), b0 = pelicula(e, 1, codigo);
    const Pelicula a = peliculaHora(e, 0, codigo, h, hcHora[i]), b = peliculaHora(e, 1, codigo, h, hcHora[i]);
    float* f = &peliculasHora[4 * i];
    f[0] = a.hc, f[1] = a.hr, f[2] = b.hc, f[3] = b.hr;
    const bool iguales = a.hc == a0.hc && a.hr == a0.hr && b.hc == b0.hc && b.hr == b0.hr;
    const int propia = CaraZona(e);
    correccionDiagonal[i] = iguales ? 0.0f : coeficiente(e, propia, a, b) - coeficiente(e, propia, a0, b0);
  }
}

void Zona::ResuelveSuperficies(int h) {
  const ValoresPorDefecto& d = entorno::defectos();
  const int n = static_cast<int>(elementos.size());
  std::vector<float>& fuente = fuenteSuperficies;
  std::vector<float>& ts = temperaturasSuperficies;
  fuente.assign(n, 0.0f);
  if (peliculasHora.size() != 4 * size_t(n) || correccionDiagonal.size() != size_t(n)) PeliculasHora(-1);
  bool corrige = false;
  for (int i = 0; i < n; ++i) {
    Elemento* e = elementos[i];
    const float* v = contornoSuperficies[i].data();
    const float* f = &peliculasHora[4 * size_t(i)];
    fuente[i] = CaraZona(e) == 1
                    ? e->DameTerminoIndependiente(h, codigo, HcHora(size_t(i)), v[1], v[2], v[3], v[4], v[5], f[0],
                                                  f[1], v[6], v[7], v[8], v[9], v[10], f[2], f[3], d.hrInt)
                    : e->DameTerminoIndependienteA(h, codigo, HcHora(size_t(i)), v[1], v[2], v[3], v[4], v[5], f[0],
                                                   f[1], v[6], v[7], v[8], v[9], v[10], f[2], f[3], d.hrInt);
    corrige = corrige || correccionDiagonal[size_t(i)] != 0.0f;
  }
  multiplica(intercambio, fuente, ts);
  // The matrix holds the defaults' films; the hour's own differ only on the diagonal
  // and by little: (K + D) T = b is solved as T = K^-1 (b - D T), a contraction.
  if (corrige) {
    std::vector<float> b(fuente), t;
    for (int paso = 0; paso < 50; ++paso) {
      for (int i = 0; i < n; ++i) b[i] = fuente[i] - correccionDiagonal[size_t(i)] * ts[i];
      multiplica(intercambio, b, t);
      float cambio = 0.0f;
      for (int i = 0; i < n; ++i) cambio = std::max(cambio, std::fabs(t[i] - ts[i]));
      ts.swap(t);
      if (cambio < 1e-6f) break;
    }
  }
  if (flujoSuperficies.size() != elementos.size()) flujoSuperficies.assign(n, 0.0f);
  const int horas = std::max(entorno::numHoras(), h + 1);
  for (int i = 0; i < n; ++i) {
    Elemento* e = elementos[i];
    contornoSuperficies[i][0] = ts[i];
    const float q = (ts[i] - contornoSuperficies[i][size_t(4 + 5 * CaraZona(e))]) * HcHora(size_t(i));
    flujoSuperficies[i] = q;
    // The element's series feed the zone's results with what crosses the element: what
    // its face gives the air and the other faces, less the radiant internal gain it
    // took (the sun it took the results move to the window sun). The zone that steps
    // the element writes it.
    if (AvanzaElemento(e) && h >= 0 && !conCamara(e)) {
      double largas = 0.0;
      if (size_t(i) < largaSuperficies.size())
        for (int j = 0; j < n && size_t(j) < largaSuperficies[size_t(i)].size(); ++j)
          largas += double(largaSuperficies[size_t(i)][size_t(j)]) * (ts[i] - ts[j]);
      const float radiante = size_t(i) < radianteSuperficies.size() ? radianteSuperficies[size_t(i)] : 0.0f;
      if (static_cast<int>(e->flujo[1].size()) < horas) e->flujo[1].resize(horas, 0.0f);
      e->flujo[1][h] = q + static_cast<float>(largas) - radiante;
    }
  }
}

float Zona::CalculaCargaSuperficies(int h) {
  const ValoresPorDefecto& d = entorno::defectos();
  double q = 0.0;
  const int horas = std::max(entorno::numHoras(), h + 1);
  for (size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    if (conCamara(e)) {
      q += PesoElemento(static_cast<int>(i)) * areaDe(e) * FlujoCamaraHora(i, h);
      continue;
    }
    // The bridges conduct steadily from the outer face's sol-air temperature to the air.
    const float k = e->ConductanciaPuentes(), A = areaDe(e);
    if (k > 0.0f && A > 0.0f && codigoCara(e, 0, codigo) >= 0 && i < contornoSuperficies.size() &&
        AvanzaElemento(e) && h >= 0) {
      const float* v = contornoSuperficies[i].data();
      const float hc = i < peliculasHora.size() / 4 ? peliculasHora[4 * i] : d.hcExt;
      const float hr = i < peliculasHora.size() / 4 ? peliculasHora[4 * i + 1] : d.hrExt;
      const float he = hc + hr;
      const float tSolAire = he > 0.0f ? (e->absortanciaA * (v[1] + v[2]) + hc * v[4] + hr * v[5]) / he : v[4];
      if (static_cast<int>(e->flujoPuentes[1].size()) < horas) e->flujoPuentes[1].resize(horas, 0.0f);
      e->flujoPuentes[1][h] = k * (tSolAire - v[9]) / A;
    }
    float f = (i < flujoSuperficies.size() ? flujoSuperficies[i] : 0.0f) + en(e->flujoPuentes[1], h);
    if (esVentana(e)) f += e->DameGananciaSolarZona(h);
    q += PesoElemento(static_cast<int>(i)) * areaDe(e) * f;
  }
  return static_cast<float>(q);
}

float Zona::FlujoCamaraHora(size_t i, int h) {
  Elemento* e = elementos[i];
  const float A = areaDe(e);
  if (!(A > 0.0f) || h < 0 || i >= contornoSuperficies.size()) return 0.0f;
  const int horas = std::max(entorno::numHoras(), h + 1);
  for (auto* s : {&e->flujo[0], &e->flujo[1], &e->flujoPuentes[0], &e->flujoPuentes[1], &e->camara[0], &e->camara[1]})
    if (static_cast<int>(s->size()) < horas) s->resize(size_t(horas), 0.0f);
  // The channel solved with the air of this balance gives the wall's flux to the zone
  // (flujo[0]), its bridges' and its outlet air.
  e->PreparaExcitacion(e->codigos.empty() ? 0 : e->codigos[0]);
  const float T = en(temperaturaAire, h);
  float salida = T;
  e->CalculaCamaraHora(h, &salida, T);
  // What falls on its face toward the zone goes to the air at once; the results take
  // the radiant internal gain under internal sources, the sun under window sun.
  float a = 0.0f, tau = 0.0f;
  e->OpticaInterior(h, CaraZona(e), &a, &tau);
  const float recibida = a * contornoSuperficies[i][size_t(2 + 5 * CaraZona(e))];
  const float radiante = i < radianteSuperficies.size() ? radianteSuperficies[i] : 0.0f;
  e->flujo[1][size_t(h)] = e->flujo[0][size_t(h)] + recibida - radiante;
  e->flujoPuentes[1][size_t(h)] = e->flujoPuentes[0][size_t(h)];
  e->camara[1][size_t(h)] = salida;
  float f = 0.0f;
  e->DameFlujoCamara(h, &f, salida, T);
  return f + radiante;
}

float Zona::CalculaCargaAire(int h, float** caudales) {
  if (!caudales) return 0.0f;
  const float T = en(temperaturaAire, h);
  const float To = TemperaturaExterior(h);
  const float rcExterior = DensidadCalor(To);
  double q = 0.0;
  const auto& zonas = entorno::zonas();
  for (int k : SeriesAire(caudales, static_cast<int>(zonas.size()))) {
    Zona* z = zonas[size_t(EspacioDeSerie(k))];
    if (z && z != this) q += rcExterior * caudales[k][h] * (z->DameTemperaturaAire(h) - T);
  }
  float fraccion = 1.0f;
  if (programa("PUNTA")) FraccionInfiltracion(h, caudales, &fraccion);
  const float v0 = caudales[0][h];
  const float ts = TemperaturaRecuperador(h, To, TemperaturaReferencia(h), v0);
  q += fraccion * DensidadCalor(ts) * v0 * (ts - T);
  return static_cast<float>(q);
}

float Zona::CalculaBalanceAire(int h, float** caudales) {
  const ValoresPorDefecto& d = entorno::defectos();
  // The furniture's share of the sun heats the air within the hour.
  const float Q =
      CalculaGananciasConvectivas(h) + CalculaCargaSuperficies(h) + CalculaCargaAire(h, caudales) + mobiliarioHora;
  if (h >= 0 && h < static_cast<int>(carga.size())) carga[h] = Q;
  const float H = d.deltaT != 0.0f ? condicionesOperacionales->pesoMobiliario * d.furnCp / d.deltaT * area : 0.0f;
  const float previa = h > 0 ? en(temperaturaAire, h - 1) : ConsignaCalefaccion(h);
  return Q - (en(temperaturaAire, h) - previa) * H;
}

void Zona::CalculaCargaIdeal(int h, float** caudales) {
  if (h < 0 || h >= static_cast<int>(temperaturaAire.size())) return;
  caudalesZona = caudales;
  balancesHora = 0;
  AbreCamara(h, caudales);
  auto balance = [&](float t) {
    temperaturaAire[h] = t;
    CondicionesSuperficies(h, balancesHora == 0);
    ++balancesHora;
    return CalculaBalanceAire(h, caudales);
  };
  // The air at which the balance meets `objetivo`, from a bracket (t0, l0 above it) and
  // (t1, l1 below it): regula falsi, at most `pasos` points; the last one is the result.
  // Within the hour the balance is linear in the air: the first point is all but exact.
  auto busca = [&](float objetivo, float t0, float l0, float t1, float l1, float& t, float& l, int pasos) {
    if (l1 == l0) {
      t = t1;
      l = balance(t1);
      return;
    }
    for (int paso = 0; paso < pasos; ++paso) {
      t = t0 + (t1 - t0) * (objetivo - l0) / (l1 - l0);
      l = balance(t);
      if (std::fabs(l - objetivo) <= kToleranciaCarga) break;
      if (l > objetivo) {
        t0 = t;
        l0 = l;
      } else {
        t1 = t;
        l1 = l;
      }
    }
  };

  // The system gives at most its capacity of the hour, and nothing while its fan is
  // stopped: a zone without heating or cooling floats.
  const bool actua = Ventilador(h) != 0.0f;
  const float ph = actua ? std::fabs(PotenciaCalefaccion(h)) : 0.0f;
  const float pc = actua ? std::fabs(PotenciaRefrigeracion(h)) : 0.0f;
  const float th = ConsignaCalefaccion(h), tc = ConsignaRefrigeracion(h);
  float t = th, l = balance(th);
  if (l <= 0.0f) {
    // Below the heating set point the balance only falls: a second point 10 K down
    // brackets what the heating cannot give.
    if (-l > ph) {
      const float t1 = th - 10.0f, l1 = balance(t1);
      busca(-ph, t1, l1, th, l, t, l, 2);
    }
  } else {
    const float l1 = l;
    t = tc;
    l = balance(tc);
    if (l < 0.0f) {
      // The air floats between the set points.
      busca(0.0f, th, l1, tc, l, t, l, 3);
    } else if (l > pc) {
      const float t2 = tc + 10.0f, l2 = balance(t2);
      busca(pc, tc, l, t2, l2, t, l, 2);
    }
  }

  // The last balance was at t: the surfaces hold its temperatures. The elements step
  // once every zone has solved the hour (CierraHora).
  carga[h] = l;
  temperaturaAire[h] = t;
  ultimoAire = t;
}

void Zona::CierraHora(int) {
  if (contornoSuperficies.size() != elementos.size() || peliculasHora.size() != 4 * elementos.size()) return;
  for (size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    if (esVentana(e) || conCamara(e) || !AvanzaElemento(e)) continue;
    const int propia = CaraZona(e), otra = 1 - propia;
    const float tPropia = contornoSuperficies[i][0];
    float tOtra = 0.0f;
    const Vecina w = i < vecinasCaras.size() ? vecinasCaras[i] : Vecina{nullptr, -1};
    if (w.zona && w.indice >= 0 && size_t(w.indice) < w.zona->contornoSuperficies.size()) {
      // The other zone solved its face of the element this hour.
      tOtra = w.zona->contornoSuperficies[size_t(w.indice)][0];
    } else {
      // The other face's surroundings as one temperature: air, radiant and absorbed sun.
      const float* v = &contornoSuperficies[i][size_t(1 + 5 * otra)];
      const float hc = peliculasHora[4 * i + size_t(2 * otra)], hr = peliculasHora[4 * i + size_t(2 * otra) + 1];
      const float alfa = otra == 0 ? e->absortanciaA : e->absortanciaB;
      const float hp = hc + hr;
      const float tEntorno = hp != 0.0f ? (hc * v[3] + hr * v[4] + alfa * (v[0] + v[1])) / hp : v[3];
      tOtra = propia == 1 ? e->CalculaTemperaturaCaraA(tPropia, tEntorno, hc, hr)
                          : e->CalculaTemperaturaCaraB(tPropia, tEntorno, hc, hr);
    }
    if (propia == 1)
      e->ActualizaHistoria(tOtra, tPropia);
    else
      e->ActualizaHistoria(tPropia, tOtra);
  }
}

}  // namespace motor

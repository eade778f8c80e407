// The zone's results: its hourly extraction broken down into load components per m2 of
// floor, made to add up to the extraction, written as E%03d.txt (or kept as edition
// rows in the Tarvo program), and the hourly arrays of its summary record.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/CargasPunta.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesSistemas.h"
#include "engine/CorrienteAire.h"
#include "engine/Directorios.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Zona.h"
#include "engine/ZonaComun.h"
#include "platform/Ficheros.h"

namespace motor {

using namespace zona;

namespace {

constexpr float kCalorEspecificoAire = 1017.0f;  // J/(kg K), the air channel's
constexpr float kDensidadAire = 1.2f;
constexpr float kPresion = 101325.0f;

// Components, 0-based: walls, interior, roofs, floors, window conduction, window sun,
// internal convective, outdoor air, furniture, thermal bridges, infiltration share.

// The heat the conditioning element's channel air brings into the zone, W.
float calorCamara(const Elemento* e, int h, float t) {
  const int tipo = e->DameTipoCamara();
  if (tipo != 0 && tipo != 2) return 0.0f;
  return (en(e->camara[1], h) - t) * e->DameCaudalCamara() * kCalorEspecificoAire * en(e->camara[0], h);
}

}  // namespace

int Zona::tipoComponente(size_t i) const {
  if (tiposComponentes_.size() == elementos.size()) return tiposComponentes_[i];
  return elementos[i]->clase == "window" ? kHueco : TipoElemento(static_cast<int>(i));
}

void Zona::CalculaComponentes(int h, float* c) {
  for (int k = 0; k < kComponentes; ++k) c[k] = 0.0f;
  reduceAireHora(h);
  for (size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    const float A = areaDe(e);
    const float q = A * en(e->flujo[1], h);
    const int tipo = tipoComponente(i);
    switch (tipo) {
      case kMuro:
        c[kMuros] += q;
        break;
      case kInterior:
        c[kInteriores] += q;
        break;
      case kTecho:
        c[kCubiertas] += q;
        break;
      case kSuelo:
        c[kSuelos] += q;
        break;
      default:
        c[kHuecos] += q;
        c[kSolar] += A * e->DameGananciaSolarZona(h);
        break;
    }
    c[kPuentes] += A * en(e->flujoPuentes[1], h);
  }
  completaComponentes(h, c);
}

// The conditioning element's outside air replaces part of the zone's, once per hour.
void Zona::reduceAireHora(int h) {
  float** caudales = caudalesZona;
  Elemento* acondicionamiento = ElementoAcondicionamiento();
  if (caudales && acondicionamiento && Ocupantes(h) > 0.0f && periodoCalefaccion(h) &&
      acondicionamiento->DameTipoCamara() == 2 && h < static_cast<int>(aireReducido.size()) && !aireReducido[h]) {
    caudales[0][h] = std::max(0.0f, caudales[0][h] - acondicionamiento->DameCaudalCamara() / kDensidadAire);
    aireReducido[h] = 1;
  }
}

// The hour's terms of the components that the elements' sums do not change.
struct Zona::TerminosHora {
  bool hayCamara = false, hayMobiliario = false;
  float camara = 0.0f, internas = 0.0f, aire = 0.0f, mobiliario = 0.0f, fraccion = 0.0f;
  size_t inicioAire = 0, nAire = 0;  // the other zones' air, in aireZonas
};

Zona::TerminosHora Zona::terminosHora(int h, std::vector<float>& aireZonas) {
  TerminosHora t;
  float** caudales = caudalesZona;
  Elemento* acondicionamiento = ElementoAcondicionamiento();
  const float T = en(temperaturaAire, h);
  const float To = TemperaturaExterior(h);
  if (acondicionamiento) {
    t.hayCamara = true;
    t.camara = calorCamara(acondicionamiento, h, T);
  }
  // The air received from every other simulated zone, once per zone.
  const float rcExterior = DensidadCalor(To);
  const auto& zonas = entorno::zonas();
  t.inicioAire = aireZonas.size();
  if (caudales)
    for (int k : SeriesAire(caudales, static_cast<int>(zonas.size()))) {
      const Zona* z = zonas[size_t(EspacioDeSerie(k))];
      if (z && z != this) aireZonas.push_back(rcExterior * caudales[k][h] * (en(z->temperaturaAire, h) - T));
    }
  t.nAire = aireZonas.size() - t.inicioAire;

  t.internas = convectivasSumadas.empty()
                   ? en(convectivaOcupantes, h) + en(convectivaEquipos, h) + en(convectivaIluminacion, h)
                   : en(convectivasSumadas, h);
  // The surface balance's faces hand over the radiant internal gain they took.
  if (area != 0.0f) t.internas += en(radianteHora, h) / area;
  const float v0 = caudales ? caudales[0][h] : 0.0f;
  const float ts = TemperaturaRecuperador(h, To, T, v0);
  t.aire = (ts - T) * DensidadCalor(ts) * v0;
  const ValoresPorDefecto& d = entorno::defectos();
  if (h > 0 && d.deltaT != 0.0f) {
    t.hayMobiliario = true;
    t.mobiliario = (en(temperaturaAire, h - 1) - T) * condicionesOperacionales->pesoMobiliario * d.furnCp / d.deltaT;
  }
  t.fraccion = FraccionInfiltracion(h, caudales, nullptr);
  return t;
}

// What CalculaComponentes adds after the elements' own sums.
void Zona::aplicaTerminos(int h, const TerminosHora& t, const float* aireZonas, float* c) const {
  // The surface balance lets the sun in through the faces that absorb it: their lines
  // hand it to the window sun, with the furniture's share, the total as it was.
  if (h >= 0 && static_cast<size_t>(h + 1) * kSolarHora <= solarHora.size()) {
    const float* s = &solarHora[static_cast<size_t>(h) * kSolarHora];
    for (int k : {kMuros, kInteriores, kCubiertas, kSuelos, kHuecos}) {
      c[k] -= s[k];
      c[kSolar] += s[k];
    }
    c[kSolar] += s[kSolarHora - 1];
  }
  if (t.hayCamara) c[kMuros] += t.camara;
  for (size_t k = 0; k < t.nAire; ++k) c[kInteriores] += aireZonas[t.inicioAire + k];
  c[kInternas] = t.internas;
  c[kAire] = t.aire;
  if (t.hayMobiliario) c[kMobiliario] = t.mobiliario;
  c[kFraccion] = t.fraccion;
  if (area != 0.0f) {
    c[kMuros] /= area;
    c[kInteriores] /= area;
    c[kCubiertas] /= area;
    c[kSuelos] /= area;
    c[kHuecos] /= area;
    c[kSolar] /= area;
    c[kAire] /= area;
    c[kPuentes] /= area;
  }
}

void Zona::completaComponentes(int h, float* c) {
  std::vector<float> aireZonas;
  const TerminosHora t = terminosHora(h, aireZonas);
  aplicaTerminos(h, t, aireZonas.data(), c);
}

void Zona::CuadraComponentes(int h, float* c) {
  float M = 0.0f;
  for (int k = 0; k <= kPuentes; ++k) M += k == kAire && programa("PUNTA") ? c[k] * c[kFraccion] : c[k];
  const float R = en(extraccion, h) - M * area;

  const float T = en(temperaturaAire, h);
  Elemento* acondicionamiento = ElementoAcondicionamiento();
  float W = 0.0f, Atot = 0.0f;
  std::vector<float>& b = puentesHora;
  b.assign(elementos.size(), 0.0f);
  for (size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    const float A = areaDe(e);
    float q = A * en(e->flujo[1], h);
    if (e == acondicionamiento && e->clase != "window" && TipoElemento(static_cast<int>(i)) == kMuro)
      q += calorCamara(e, h, T);
    b[i] = std::fabs(A * en(e->flujoPuentes[1], h));
    W += std::fabs(q) + b[i];
    Atot += A;
  }
  const float rcExterior = DensidadCalor(TemperaturaExterior(h));
  const auto& zonas = entorno::zonas();
  if (caudalesZona)
    for (int k : SeriesAire(caudalesZona, static_cast<int>(zonas.size()))) {
      const Zona* z = zonas[size_t(EspacioDeSerie(k))];
      if (z && z != this) W += std::fabs(rcExterior * caudalesZona[k][h] * (en(z->temperaturaAire, h) - T));
    }

  for (size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    const float A = areaDe(e);
    if (A == 0.0f || h >= static_cast<int>(e->flujo[1].size())) continue;
    if (W == 0.0f) {
      if (Atot != 0.0f) e->flujo[1][h] += (A / Atot) * R / A;
    } else {
      const float q = std::fabs(A * e->flujo[1][h]);
      e->flujo[1][h] += (q / W) * R / A;
      e->SumaPuenteZona(h, (b[i] / W) * R / A);
    }
  }
  CalculaComponentes(h, c);
}

namespace {

// The element loop's sums, by component: walls, interior, roofs, floors, windows,
// window sun, bridges.
constexpr int kSumas = 7;
constexpr int kSumaDe[kSumas] = {kMuros, kInteriores, kCubiertas, kSuelos, kHuecos, kSolar, kPuentes};

// Four hours side by side: each lane takes the scalar operations of its hour.
typedef float v4 __attribute__((vector_size(16), aligned(4)));
typedef std::uint32_t u4 __attribute__((vector_size(16), aligned(4)));

v4 carga4(const float* x) {
  v4 v;
  std::memcpy(&v, x, sizeof v);
  return v;
}
void guarda4(float* x, v4 v) { std::memcpy(x, &v, sizeof v); }
v4 abs4(v4 v) {  // std::fabs of each lane: the sign bit cleared
  u4 u;
  std::memcpy(&u, &v, sizeof u);
  u &= 0x7fffffffu;
  std::memcpy(&v, &u, sizeof v);
  return v;
}

// s[h] += A * the series' value of h (0 beyond it), for every hour.
void sumaSerie(float* s, float A, const std::vector<float>& v, int horas) {
  const int n = std::min(horas, static_cast<int>(v.size()));
  const float* x = v.data();
  const v4 a = {A, A, A, A};
  int h = 0;
  for (; h + 4 <= n; h += 4) guarda4(s + h, carga4(s + h) + a * carga4(x + h));
  for (; h < n; ++h) s[h] += A * x[h];
  const float cero = A * 0.0f;
  const v4 ceros = {cero, cero, cero, cero};
  for (h = std::max(n, 0); h + 4 <= horas; h += 4) guarda4(s + h, carga4(s + h) + ceros);
  for (; h < horas; ++h) s[h] += cero;
}

// W[h] += |A f[h]| + |A p[h]| for every hour, a series' value 0 beyond its end.
void sumaAbsolutos(float* W, float A, const std::vector<float>& f, const std::vector<float>& p, int horas) {
  const int nf = std::min(horas, static_cast<int>(f.size())), np = std::min(horas, static_cast<int>(p.size()));
  const int n = np <= 0 ? nf : std::min(nf, np);
  const v4 a = {A, A, A, A}, cero = {0.0f, 0.0f, 0.0f, 0.0f};
  int h = 0;
  for (; h + 4 <= n; h += 4) {
    const v4 y = np > 0 ? carga4(p.data() + h) : cero;
    guarda4(W + h, carga4(W + h) + (abs4(a * carga4(f.data() + h)) + abs4(a * y)));
  }
  for (; h < horas; ++h) W[h] += std::fabs(A * en(f, h)) + std::fabs(A * en(p, h));
}

// The residue loop of ComponentesAno over its first hours, four at a time, each lane as
// the scalar loop takes its hour: it stops at the first block that reaches past the
// bridge series, or that would give an empty one the zeros it stands for (a share that
// is not 0), and answers the first hour it left.
int repartoCuatro(float A, float Atot, const float* W, const float* R, int n, float* f, std::vector<float>& p) {
  const v4 a = {A, A, A, A}, cero = {0.0f, 0.0f, 0.0f, 0.0f};
  const float s = Atot != 0.0f ? A / Atot : 0.0f;
  const v4 sv = {s, s, s, s};
  int h = 0;
  for (; h + 4 <= n; h += 4) {
    const bool conP = p.size() >= size_t(h + 4);
    if (!conP && !p.empty()) break;
    const v4 w = carga4(W + h), r = carga4(R + h), x = carga4(f + h);
    const v4 y = conP ? carga4(p.data() + h) : cero;
    const auto nula = w == cero;
    const v4 dp = abs4(a * y) / w * r / a;
    if (!conP) {
      bool cambia = false;
      for (int k = 0; k < 4; ++k) cambia = cambia || (!nula[k] && dp[k] != 0.0f);
      if (cambia) break;
    }
    const v4 dq = abs4(a * x) / w * r / a;
    const v4 libre = Atot != 0.0f ? x + sv * r / a : x;
    guarda4(f + h, nula ? libre : x + dq);
    if (conP) guarda4(p.data() + h, nula ? y : y + dp);
  }
  return h;
}

}  // namespace

// CalculaComponentes' element loop for every hour at once, element by element: each
// hour's sums take the same terms in the same order, the series are read in a row.
void Zona::sumasElementos(int horas, std::vector<float>& sumas) const {
  sumas.assign(size_t(kSumas) * size_t(horas), 0.0f);
  auto fila = [&](int j) { return sumas.data() + size_t(j) * size_t(horas); };
  std::vector<float> solar;
  for (size_t i = 0; i < elementos.size(); ++i) {
    const Elemento* e = elementos[i];
    const float A = areaDe(e);
    const int tipo = tipoComponente(i);
    const int j = tipo == kMuro ? 0 : tipo == kInterior ? 1 : tipo == kTecho ? 2 : tipo == kSuelo ? 3 : 4;
    sumaSerie(fila(j), A, e->flujo[1], horas);
    if (j == 4) {
      float* sol = fila(5);
      solar.resize(size_t(std::max(horas, 0)));
      e->GananciasSolaresZona(0, horas, solar.data());
      for (int h = 0; h < horas; ++h) sol[h] += A * solar[size_t(h)];
    }
    sumaSerie(fila(6), A, e->flujoPuentes[1], horas);
  }
}

void Zona::componentesDeSumas(int h, int horas, const std::vector<float>& sumas, float* c) const {
  for (int k = 0; k < kComponentes; ++k) c[k] = 0.0f;
  for (int j = 0; j < kSumas; ++j) c[kSumaDe[j]] = sumas[size_t(j) * size_t(horas) + size_t(h)];
}

// CalculaComponentes, CuadraComponentes and CalculaComponentes again for every hour,
// into componentes (kComponentes per hour), by the same operations in the same order
// for each hour: the hours do not touch each other's values, so each step can run over
// the whole year before the next. An element listed twice would see its own share of
// the hour before the other's: such a list takes the hours one by one.
void Zona::ComponentesAno(int horas, std::vector<float>& componentes) {
  componentes.assign(size_t(std::max(horas, 0)) * kComponentes, 0.0f);
  std::vector<const Elemento*> distintos(elementos.begin(), elementos.end());
  std::sort(distintos.begin(), distintos.end());
  if (std::adjacent_find(distintos.begin(), distintos.end()) != distintos.end()) {
    for (int h = 0; h < horas; ++h) {
      float* c = &componentes[size_t(h) * kComponentes];
      CalculaComponentes(h, c);
      CuadraComponentes(h, c);
    }
    return;
  }
  if (horas <= 0) return;
  const size_t H = size_t(horas);
  std::vector<float> sumas;
  sumasElementos(horas, sumas);

  // CuadraComponentes' sum of the elements' absolute heat, then per hour its residue.
  Elemento* acondicionamiento = ElementoAcondicionamiento();
  std::vector<float> W(H, 0.0f), R(H, 0.0f);
  float Atot = 0.0f;
  for (size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    const float A = areaDe(e);
    const bool camara = e == acondicionamiento && e->clase != "window" && TipoElemento(static_cast<int>(i)) == kMuro;
    if (camara) {
      for (int h = 0; h < horas; ++h) {
        const float q = A * en(e->flujo[1], h) + calorCamara(e, h, en(temperaturaAire, h));
        W[size_t(h)] += std::fabs(q) + std::fabs(A * en(e->flujoPuentes[1], h));
      }
    } else {
      sumaAbsolutos(W.data(), A, e->flujo[1], e->flujoPuentes[1], horas);
    }
    Atot += A;
  }
  // The hour's other terms are worked out once: the second pass takes them again, and
  // the share's sum takes the other zones' air as the first pass added it.
  const bool punta = programa("PUNTA");
  std::vector<TerminosHora> terminos(H);
  std::vector<float> aireZonas;
  for (int h = 0; h < horas; ++h) {
    float* c = &componentes[size_t(h) * kComponentes];
    componentesDeSumas(h, horas, sumas, c);
    reduceAireHora(h);
    const TerminosHora& t = terminos[size_t(h)] = terminosHora(h, aireZonas);
    aplicaTerminos(h, t, aireZonas.data(), c);
    float M = 0.0f;
    for (int k = 0; k < kAire; ++k) M += c[k];
    M += punta ? c[kAire] * c[kFraccion] : c[kAire];
    for (int k = kAire + 1; k <= kPuentes; ++k) M += c[k];
    R[size_t(h)] = en(extraccion, h) - M * area;
    for (size_t k = 0; k < t.nAire; ++k) W[size_t(h)] += std::fabs(aireZonas[t.inicioAire + k]);
  }

  // The residue shared out, element by element.
  for (size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    const float A = areaDe(e);
    if (A == 0.0f) continue;
    std::vector<float>& f = e->flujo[1];
    const std::vector<float>& p = e->flujoPuentes[1];
    const int n = std::min(horas, static_cast<int>(f.size()));
    const int h4 = repartoCuatro(A, Atot, W.data(), R.data(), n, f.data(), e->flujoPuentes[1]);
    for (int h = h4; h < n; ++h) {
      const float w = W[size_t(h)], r = R[size_t(h)];
      if (w == 0.0f) {
        if (Atot != 0.0f) f[size_t(h)] += (A / Atot) * r / A;
      } else {
        const float b = std::fabs(A * en(p, h));
        const float q = std::fabs(A * f[size_t(h)]);
        f[size_t(h)] += (q / w) * r / A;
        e->SumaPuenteZona(h, (b / w) * r / A);
      }
    }
  }

  sumasElementos(horas, sumas);
  for (int h = 0; h < horas; ++h) {
    float* c = &componentes[size_t(h) * kComponentes];
    componentesDeSumas(h, horas, sumas, c);
    aplicaTerminos(h, terminos[size_t(h)], aireZonas.data(), c);
  }
}

namespace {

// The outdoor stream of an hour, the same for every zone: set once while the hour's
// temperature and humidity keep their bits.
const CorrienteAire& exteriorHora(int h, float To, float wo) {
  struct Hora {
    bool puesta = false;
    std::uint32_t t = 0, w = 0;
    CorrienteAire aire;
  };
  static std::vector<Hora> horas;
  static const CorrienteAire kNueva;
  static Hora suelta;
  if (h >= 0 && size_t(h) >= horas.size()) horas.resize(size_t(h) + 1);
  Hora& x = h >= 0 ? horas[size_t(h)] : (suelta = Hora{});
  const std::uint32_t t = std::bit_cast<std::uint32_t>(To), w = std::bit_cast<std::uint32_t>(wo);
  if (!x.puesta || x.t != t || x.w != w) {
    x.aire = kNueva;
    x.aire.pontw(To, wo, kPresion);
    x.puesta = true;
    x.t = t;
    x.w = w;
  }
  return x.aire;
}

}  // namespace

Zona::CargasAire Zona::CalculaCargasAire(int h, const float* c, float tInterior, float factorLatente) {
  return cargasAire(h, c, tInterior, factorLatente, RecuperaHora(h, TemperaturaExterior(h)));
}

Zona::CargasAire Zona::cargasAire(int h, const float* c, float tInterior, float factorLatente, bool recupera,
                                  bool latentesAire) {
  CargasAire r;
  const float A = area;
  const float f = c[kFraccion];
  const float v0 = caudalesZona ? caudalesZona[0][h] : 0.0f;
  r.infiltracionSensible = c[kAire] * f * A;
  r.ventilacionSensible = c[kAire] * (1.0f - f) * A;

  const float To = TemperaturaExterior(h), wo = HumedadExterior(h);
  const CondicionesOperacionales& co = *condicionesOperacionales;
  const float hr = co.humedadHoraria && h < co.NumeroHoras() ? co.humedadHoraria[h] : 0.5f;
  // Copies of one stream as built (building one works out two saturation pressures).
  static const CorrienteAire kNueva;
  CorrienteAire interior = kNueva, exterior = exteriorHora(h, To, wo);
  // Each flow sets the stream's mass from its state alone, so the outdoor air's mass
  // below does not depend on the two latent loads worked out on the way.
  if (latentesAire) {
    interior.ponthr(tInterior, hr * 100.0f, kPresion);
    exterior.ponmM3S(f * v0);
    interior.ponmKgS(exterior.masa());
    r.infiltracionLatente = dameQLat(interior, exterior);
  }
  const float ts = SalidaRecuperador(recupera, To, tInterior, (1.0f - f) * v0);
  // Without recovery the stream already holds this state (the flow does not change it).
  if (std::bit_cast<std::uint32_t>(ts) != std::bit_cast<std::uint32_t>(To)) exterior.pontw(ts, wo, kPresion);
  if (latentesAire) {
    exterior.ponmM3S((1.0f - f) * v0);
    interior.ponmKgS(exterior.masa());
    r.ventilacionLatente = dameQLat(interior, exterior);
  }
  exterior.ponmM3S(v0);
  r.masaAireExterior = exterior.masa();

  const auto porArea = [&](float v, bool absoluto) { return absoluto ? (A != 0.0f ? v / A : 0.0f) : v; };
  if (co.sensibleOcupante != 0.0f)
    r.ocupantesLatente = porArea(co.latenteOcupante / co.sensibleOcupante * Ocupantes(h) * A * factorLatente,
                                 co.ocupacionAbsoluta != 0);
  if (co.fraccionSensibleEquipos != 0.0f)
    r.equiposLatente = porArea(co.fraccionLatenteEquipos / co.fraccionSensibleEquipos *
                                   en(co.equiposSensibleHorario, h) * A * factorLatente,
                               co.equiposAbsolutos != 0);
  return r;
}

void Zona::EscribeResultados() {
  const bool tarvo = programa("Tarvo");
  const bool punta = programa("PUNTA");
  // The zone's hourly file appears whole once the year is written.
  ficheros::SalidaAtomica fichero;
  if (!tarvo) {
    const Directorios* dirs = directorios ? directorios : DameDirectorios();
    const std::string ruta = dirs->DameRutaTmp(numeroc::formato("E%03d.txt", -codigo));
    if (fichero.Abre(ruta)) fichero << numeroc::formato("%s Area: %f m2", nombre.c_str(), area);
  }
  // The elements' series parked since the loads, for this zone's results.
  for (Elemento* e : elementos) e->TraeSeries();
  PreparaResumen();
  if (tarvo) {
    filasEdicion.assign(static_cast<size_t>(std::max(entorno::numHoras(), 0)) * kValoresEdicion, 0.0f);
    lugarFilas = -1;
  }

  TablasCargasPunta* tablas = punta ? entorno::tablasCargasPunta() : nullptr;
  const int horas = static_cast<int>(carga.size());
  float c[kComponentes];
  std::vector<int> tipos(elementos.size());
  for (size_t i = 0; i < elementos.size(); ++i) tipos[i] = tipoComponente(i);
  tiposComponentes_ = std::move(tipos);
  std::vector<float> componentes;
  ComponentesAno(horas, componentes);
  for (int h = 0; h < horas; ++h) {
    std::copy_n(&componentes[size_t(h) * kComponentes], kComponentes, c);
    const CondicionesOperacionales& co = *condicionesOperacionales;
    const float factor = Temporada(h) != 0.0f ? co.ponderacionCalefaccion : co.ponderacionRefrigeracion;
    const float T = en(temperaturaAire, h);
    const float To = TemperaturaExterior(h);
    const bool recupera = RecuperaHora(h, To);
    // Only the peak tables take the outdoor air's latent loads.
    const CargasAire aire = cargasAire(h, c, T, factor, recupera, tablas != nullptr);
    if (tablas) {
      tablas->AnotarComponentesTV(h, indice, componentesTabla(*this, h, c, aire), 0.0f);
    }

    const float v0 = caudalesZona ? caudalesZona[0][h] : 0.0f;
    const float ts = SalidaRecuperador(recupera, To, T, v0);
    const float fila[kValoresEdicion] = {static_cast<float>(static_cast<int>(Ventilador(h))),
                                         static_cast<float>(h < static_cast<int>(sistemaActua.size()) ? sistemaActua[h] : 0),
                                         c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9],
                                         DensidadCalor(ts),
                                         area != 0.0f ? v0 / area : 0.0f,
                                         c[kFraccion]};
    if (tarvo) {
      std::copy(fila, fila + kValoresEdicion, filasEdicion.begin() + static_cast<size_t>(h) * kValoresEdicion);
    } else if (fichero.Abierta()) {
      std::string linea = numeroc::formato("\r\n%d %d %d", h, static_cast<int>(fila[0]), static_cast<int>(fila[1]));
      for (int k = 2; k < kValoresEdicion; ++k) linea += numeroc::formato(" %f", fila[k]);
      fichero << linea;
    }

    if (h < kResumenHoras) {
      float sensible = 0.0f;
      for (int k = 0; k <= kPuentes; ++k) sensible += c[k];
      EscribeEnteroResumen(kResumenCalefaccion + 4 * h, PotenciaCalefaccion(h) != 0.0f ? 1 : 0);
      EscribeEnteroResumen(kResumenRefrigeracion + 4 * h, PotenciaRefrigeracion(h) != 0.0f ? 1 : 0);
      EscribeRealResumen(kResumenCargaSensible + 4 * h, sensible * area);
      EscribeRealResumen(kResumenCargaLatente + 4 * h, aire.ocupantesLatente + aire.equiposLatente);
      EscribeRealResumen(kResumenTemperatura + 4 * h, T);
      EscribeRealResumen(kResumenConsignaRefrigeracion + 4 * h, ConsignaRefrigeracion(h));
      EscribeRealResumen(kResumenConsignaCalefaccion + 4 * h, ConsignaCalefaccion(h));
      EscribeRealResumen(kResumenMasaAireExterior + 4 * h, aire.masaAireExterior);
    }
  }
  tiposComponentes_.clear();
  // The balance of each hour settled the elements' fluxes and their bridges' shares: they
  // go back as they are now (the sun is as it was).
  for (Elemento* e : elementos) {
    e->MarcaSeriesCambiadas(Elemento::kSerieFlujo | Elemento::kSeriePuentes);
    e->VuelveAAparcar();
  }
  if (fichero.Abierta() && !fichero.Confirma())
    Global2::FallaFatal(texto1252::desdeUtf8("No se puede escribir el fichero: ") + fichero.Ruta());
  AparcaResultados();
}

}  // namespace motor

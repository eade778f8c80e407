// The enclosures handed to the excitations, the building's air change through its
// envelope and the hour loop of the surface-balance method.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Edificio.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/PasosZona.h"
#include "engine/Recinto.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/Zona.h"

namespace motor {

namespace {

// Flow through windows and through the opaque envelope grows with the pressure difference raised
// to this power. RenovacionesDe also uses its inverse as a literal, 1.4925373 = 1 / 0.67, so the
// two numbers have to change together.
constexpr float kExponenteHuecos = 0.67f;
// Tilts come from the faces' normals in single precision: a face laid at 60 degrees
// reads 60.00001.
constexpr float kToleranciaInclinacion = 1e-3f;

// sign(d) |d|^k, 0 for d = 0.
float potenciaConSigno(float d, float k) {
  if (d == 0.0f) return 0.0f;
  // The power is taken of the magnitude because a negative base with a fractional exponent gives
  // NaN; the sign goes back on afterwards. With d = -4 and k = 0.5 the result is -2.
  const float p = std::pow(std::fabs(d), k);
  return d > 0.0f ? p : -p;
}

// The callers index their vector right after this call, so they count on it not returning.
void fueraDeRango(const char* que, int indice, size_t tamano) {
  Global2::FallaFatal(std::string("Edificio: ") + que + " " + std::to_string(indice) + " fuera de rango (hay " +
                          std::to_string(tamano) + ")",
                      3);
}

}  // namespace

// The building keeps ownership of the enclosure: callers get a plain pointer that lasts as long as
// its entry in recintosEspacio, and an empty entry comes back as null.
Recinto* Edificio::DameRecintoEspacio(int espacio) const {
  if (espacio < 0 || size_t(espacio) >= recintosEspacio.size())
    fueraDeRango("recinto de espacio", espacio, recintosEspacio.size());
  return recintosEspacio[size_t(espacio)].get();
}

Recinto* Edificio::DameRecintoSuperficie(int superficie) const {
  if (superficie < 0 || size_t(superficie) >= recintosSuperficie.size())
    fueraDeRango("recinto de superficie", superficie, recintosSuperficie.size());
  return recintosSuperficie[size_t(superficie)].get();
}

// The names are matched exactly, case included. The result is multiplied by the building's volume,
// not by an opaque area, wherever the flow is worked out.
float Edificio::CoeficienteOpaco(const std::string& tipo) {
  if (tipo == "Bloque") return 0.24f;
  if (tipo == "Terciario") return 0.1f;
  return 0.3f;  // "Unifamiliar" and any other type
}

// Adds up the simulated habitable zones. series is indexed by space and needs an entry for each
// zone taken in; of that entry just the first value of the first series is read, as a flow per
// second.
Edificio::Envolvente Edificio::ReuneEnvolvente(std::vector<std::vector<std::vector<float>>>& series) {
  const ValoresPorDefecto& d = entorno::defectos();
  // Turns a permeability measured at the test pressure into the coefficient c of flow = c ·
  // dp^0.67. At a test pressure of 100 the divisor is about 21.88, so a permeability of 27 gives c
  // of about 1.23.
  const float divisor = std::pow(d.deltaPEnsayoPermeabilidad, kExponenteHuecos);
  Envolvente e;
  float caVentanas = 0.0f, caLucernarios = 0.0f, caudalSegundo = 0.0f;
  for (int k = 0; k < numeroEspacios; ++k) {
    if (!Simulado(k) || !zonas[size_t(k)] || !zonas[size_t(k)]->habitable) continue;
    Zona& z = *zonas[size_t(k)];
    z.IniciaNombresElementos();
    // tablasElementos and elementos run in parallel, the table giving kind, tilt and area and the
    // element its permeability, so the loop ends with the shorter one.
    for (size_t i = 0; i < z.tablasElementos.size() && i < z.elementos.size(); ++i) {
      const Zona::TablaElemento& t = z.tablasElementos[i];
      if (t.tipo != Zona::kHueco) continue;
      const float c = divisor > 0.0f ? z.elementos[i]->DamePermeabilidad() / divisor : 0.0f;
      // The tolerance widens the skylight side at both limits: 60.00001 still counts as a
      // skylight, while a vertical window at 90 goes to the other sum.
      if (t.inclinacion <= 60.0f + kToleranciaInclinacion || t.inclinacion >= 150.0f - kToleranciaInclinacion) {
        e.aLucernarios += t.area;
        caLucernarios += c * t.area;
      } else {
        e.aVentanas += t.area;
        caVentanas += c * t.area;
      }
    }
    // Net volume, without the slab: a height of 3, a slab of 0.3 and an area of 100 give 270.
    e.volumen += (z.altura - d.alturaForjado) * z.area;
    const auto& serie = series[size_t(k)];
    if (!serie.empty() && !serie[0].empty()) caudalSegundo += serie[0][0];
  }
  const float aHuecos = e.aVentanas + e.aLucernarios;
  // Area-weighted means: 10 of window with c = 1 and 5 of skylight with c = 4 give (10 + 20) / 15
  // = 2. Without openings the means are 0 instead of a division by zero.
  e.cMedio = aHuecos > 0.0f ? (caVentanas + caLucernarios) / aHuecos : 0.0f;
  e.cVentanas = e.aVentanas > 0.0f ? caVentanas / e.aVentanas : 0.0f;
  e.cLucernarios = e.aLucernarios > 0.0f ? caLucernarios / e.aLucernarios : 0.0f;
  e.caudal = 3600.0f * caudalSegundo;
  e.l = CoeficienteOpaco(tipoEdificio);
  return e;
}

float Edificio::CalculaRenovaciones(std::vector<std::vector<std::vector<float>>>& series) {
  return RenovacionesDe(ReuneEnvolvente(series));
}

// Works in two stages: a starting pressure p0 fixes a coefficient for the openings, then bisection
// finds the x at which the net flow of CaudalEnvolvente equals Q. The inflow at that x gives the
// air changes.
float Edificio::RenovacionesDe(const Envolvente& e) {
  const float Q = e.caudal, V = e.volumen, aHuecos = e.aVentanas + e.aLucernarios;
  // The starting pressure difference; an envelope with nothing to leak through has none.
  const float base = aHuecos * 2.2854f + e.l * V;
  // Inverts base · p0^0.67 = Q. A flow of twice the base gives p0 = 2^1.4925, about 2.81.
  const float p0 = base > 0.0f && Q > 0.0f ? std::pow(Q / base, 1.4925373134328357f) : 0.0f;
  const float p067 = std::pow(p0, kExponenteHuecos);
  const float fHuecos = p067 * e.cMedio * aHuecos * 0.5f;
  const float fOpaco = p067 * e.l * V * 0.5f;
  // What is left of half the flow once windows and opaque parts have leaked at p0. With cMedio
  // equal to the 2.2854 used in base the remainder is about 0; with tighter windows it is positive
  // and falls to the openings.
  const float resto = Q * 0.5f - fHuecos - fOpaco;
  const float cAberturas = p0 > 0.0f ? resto / (std::sqrt(p0) * 0.5f) : 0.0f;

  // entrada is rewritten by each evaluation, so after the loop it holds the inflow at the last
  // midpoint tried, which the return line uses.
  auto f = [&](float x, float& entrada) {
    return CaudalEnvolvente(x, e.cVentanas, e.aVentanas, e.cLucernarios, e.aLucernarios, e.l, V, cAberturas, entrada);
  };
  float entrada = 0.0f;
  float inferior = -100.0f, superior = 100.0f;
  const float fInferior = f(inferior, entrada);
  float anterior = f(superior, entrada);
  for (int i = 0; i < 100; ++i) {
    const float m = 0.5f * (inferior + superior);
    const float fm = f(m, entrada);
    // In single precision a relative change under 1e-10 means that two successive midpoints gave
    // the same flow. The test for zero keeps the division valid.
    if (fm != 0.0f && std::fabs((fm - anterior) / fm) < 1e-10f) break;
    // If the flow at m lies on the same side of Q as at the lower end, the solution is above m.
    // fInferior can stay fixed because the lower end keeps that side as it moves.
    if ((fInferior - Q) * (fm - Q) >= 0.0f)
      inferior = m;
    else
      superior = m;
    anterior = fm;
  }
  // The mean of the given flow and the inflow, per volume: Q = 100, inflow 140 and volume 240 give
  // 120 / 240 = 0.5 changes per hour.
  return V > 0.0f ? ((Q + entrada) / 2.0f) / V : 0.0f;
}

float Edificio::CaudalEnvolvente(float x, float cVentanas, float aVentanas, float cLucernarios, float aLucernarios,
                                 float l, float volumen, float cAberturas, float& entrada) {
  // A positive difference drives air in and a negative one out. At x = 0 they are 2.4, -4.8 and
  // -5.76: air enters through the d1 terms and leaves through the d2 and d3 terms when the
  // coefficients are positive.
  const float d1 = 2.4f - x, d2 = -x - 4.8f, d3 = -x - 5.76f;
  const float terminos[7] = {
      potenciaConSigno(d1, kExponenteHuecos) * cVentanas * aVentanas * 0.5f,
      potenciaConSigno(d2, kExponenteHuecos) * cVentanas * aVentanas * 0.5f,
      potenciaConSigno(d3, kExponenteHuecos) * cLucernarios * aLucernarios * 0.5f,
      potenciaConSigno(d1, kExponenteHuecos) * l * volumen * 0.5f,
      potenciaConSigno(d2, kExponenteHuecos) * l * volumen * 0.5f,
      potenciaConSigno(d1, 0.5f) * cAberturas * 0.5f,
      potenciaConSigno(d2, 0.5f) * cAberturas * 0.5f,
  };
  float neto = 0.0f;
  // Reset here because the caller passes the same variable again and again; without it the inflows
  // of successive trials would add up.
  entrada = 0.0f;
  for (float t : terminos) {
    neto += t;
    if (t > 0.0f) entrada += t;
  }
  return neto;
}

namespace {
// An 8760-hour run warms up over hours 8424 to 8759; a run shorter than 336 hours is gone through
// whole.
constexpr int kHorasCalentamiento = 14 * 24;
}  // namespace

// Prepares each simulated zone, warms the walls up, runs the hours and writes the results. The
// wall state left by the warm-up carries straight into hour 0, so nothing may reset the zones
// between the two loops.
void Edificio::CalculaMatricial() {
  PasosZona& pasos = DamePasosZona();
  const int horas = std::max(Global2::DameInstancia() ? Global2::DameInstancia()->numHoras : 0, 0);
  std::vector<int> simulados;
  for (int k = 0; k < numeroEspacios; ++k)
    if (Simulado(k) && zonas[size_t(k)]) simulados.push_back(k);
  if (punterosSeries.size() != size_t(numeroEspacios)) apuntaSeries();
  // This has to come before the first hour is solved. What ReservaAcumulados sets up is released
  // by LiberaAcumulados after the last hour, so it serves both the warm-up and the run.
  for (int k : simulados) {
    Zona& z = *zonas[size_t(k)];
    pasos.ReservaAcumulados(z);
    pasos.CalculaFactoresForma(z);
    pasos.PreparaFuncionZona(z);
  }
  // Warm-up: the run's last two weeks lead into its first hour, as a year into the
  // next, so that the walls do not start the run at 0 °C; the run then overwrites them.
  // Every zone solves the hour with the walls as the last one left them; then they step.
  for (int h = horas - std::min(horas, kHorasCalentamiento); h < horas; ++h) {
    for (int k : simulados) pasos.CalculaCargaIdeal(*zonas[size_t(k)], h, caudales(k));
    for (int k : simulados) pasos.CierraHora(*zonas[size_t(k)], h);
  }
  for (int h = 0; h < horas; ++h) {
    for (int k : simulados) {
      Zona& z = *zonas[size_t(k)];
      pasos.CalculaCargaIdeal(z, h, caudales(k));
      // The ideal load of the hour is what the system extracts.
      if (size_t(h) < z.carga.size() && size_t(h) < z.extraccion.size()) z.extraccion[size_t(h)] = z.carga[size_t(h)];
    }
    // A separate loop, as in the warm-up: closing a zone's hour inside the loop above would let
    // later zones see walls that had already moved on.
    for (int k : simulados) pasos.CierraHora(*zonas[size_t(k)], h);
  }
  for (int k : simulados) {
    Zona& z = *zonas[size_t(k)];
    pasos.LiberaAcumulados(z);
    pasos.EscribeResultados(z);
  }
}

}  // namespace motor

// The zone's loads at the reference temperature: what its elements and its internal
// gains deliver to the air while the air holds the SPACE-CONDITIONS temperature, the
// delayed parts passed through the zone's weighting factors; and the final pass that
// rebuilds the load from the simulated temperatures.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/CargasPunta.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesSistemas.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/FuncTran.h"
#include "engine/Zona.h"
#include "engine/ZonaComun.h"

namespace motor {

using namespace zona;

namespace {

// Builds carga, the hourly heat that reaches the zone's air in W, and cargaBase, its copy.
// CalculaCargasVentilacion readies the weighting factors and the elements' responses at the
// reference temperature, then CalculaCargaBase adds the envelope flows and the weighted internal
// gains. PasadaFinal runs later on the simulated temperatures: it clears carga, lets the elements
// answer again and goes through the same CalculaCargaBase. Each step adds to carga and none of the
// shared ones clears it, so whoever starts a pass must hand it over zeroed and already sized.
int horasRun() { return std::max(entorno::numHoras(), 0); }

}  // namespace

Elemento* Zona::ElementoAcondicionamiento() const {
  // The answer is kept against the list's buffer and length, so a null result is remembered too
  // and the search runs again only when either changes.
  if (acondicionamientoLista == elementos.data() && acondicionamientoTamano == elementos.size())
    return acondicionamientoHallado;
  Elemento* ultimo = nullptr;
  // With several chamber elements the last in the list wins; with none the result stays null.
  for (Elemento* e : elementos)
    if (e->tieneCamara == 1) ultimo = e;
  acondicionamientoHallado = ultimo;
  acondicionamientoLista = elementos.data();
  acondicionamientoTamano = elementos.size();
  return ultimo;
}

float Zona::Iluminacion(int h) const {
  const CondicionesOperacionales& co = *condicionesOperacionales;
  const float l = en(co.iluminacionHoraria, h);
  // The hourly series already carries the conditions' power, so the ratio swaps it for the zone's
  // own: 12 here against 10 there turns an hourly 5 into 6.
  if (potenciaIluminacion > 0.0f && co.potenciaIluminacion > 0.0f) return potenciaIluminacion / co.potenciaIluminacion * l;
  return l;
}

float Zona::FactorPunta(int h) const {
  if (!programa("PUNTA")) return 1.0f;
  const CondicionesOperacionales& co = *condicionesOperacionales;
  // A nonzero season value counts as heating; without system conditions every hour takes the
  // cooling weight.
  const bool invierno = condicionesSistemas && en(condicionesSistemas->temporada, h) != 0.0f;
  return invierno ? co.ponderacionCalefaccion : co.ponderacionRefrigeracion;
}

void Zona::CalculaCargasVentilacion() {
  // Must come before CalculaCargaBase, which reads the numerators and denominators fitted here.
  if (FactoresPropios()) CalculaFactoresPropios();
  std::vector<float> referencia(horasRun(), 0.0f);
  for (int h = 0; h < static_cast<int>(referencia.size()); ++h)
    referencia[h] = en(condicionesOperacionales->temperaturaHoraria, h);
  PreparaElementos(referencia.data());
  CalculaCargaBase();
  if (programa("PUNTA")) AnotaCargasReferencia();
}

void Zona::PreparaElementos(const float* temperaturas) {
  for (Elemento* e : elementos)
    if (areaDe(e) > 0.0f) e->CalculaRespuestaClima(codigo, temperaturas);
}

void Zona::CalculaCargaBase() {
  CalculaRespuestaEnvolvente(true, horasRun());
  PonderaGananciasInternas();
  // Replaces the envelope-only copy that SumaFlujosElementos left, so cargaBase ends with the
  // internal gains included.
  cargaBase = carga;
}

void Zona::CalculaRespuestaEnvolvente(bool a, int n) {
  const ValoresPorDefecto& d = entorno::defectos();
  const CondicionesOperacionales& co = *condicionesOperacionales;
  // Convective part of the combined inner film: 3 and 5 give 3 / 8 = 0.375. A zero sum gives 0
  // instead of a division by zero.
  fraccionConvectiva = d.hcInt + d.hrInt != 0.0f ? d.hcInt / (d.hcInt + d.hrInt) : 0.0f;
  fraccionSolarMobiliario = co.fraccionSolarSuelo * co.fraccionMobiliario;

  // The share of the sun entering the windows that the opaque surfaces absorb in the end.
  float Ao = 0.0f, alfaO = 0.0f, Aw = 0.0f, alfaW = 0.0f, rhoW = 0.0f;
  // Sums area-weighted absorptance apart for windows and opaque surfaces; the divisions below turn
  // the sums into means, or 0 where a group has no area.
  for (size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    const float A = areaDe(e);
    float alfa = 0.0f, tau = 0.0f;
    e->DameAbsortancia(&alfa);
    if (TipoElemento(static_cast<int>(i)) == kHueco) {
      e->DameTransmitancia(&tau);
      Aw += A;
      alfaW += A * alfa;
      // What a window neither absorbs nor transmits is reflected back; the floor at 0 covers
      // properties that add up to more than 1.
      rhoW += A * std::max(0.0f, 1.0f - alfa - tau);
    } else {
      Ao += A;
      alfaO += A * alfa;
    }
  }
  alfaO = Ao != 0.0f ? alfaO / Ao : 0.0f;
  alfaW = Aw != 0.0f ? alfaW / Aw : 0.0f;
  rhoW = Aw != 0.0f ? rhoW / Aw : 0.0f;
  // Stays at 1, all absorbed, when the zone has no opaque area or v is not positive.
  factorAbsorcion = 1.0f;
  if (Ao > 0.0f) {
    const float r = Aw / Ao;
    const float v = alfaO + (1.0f - alfaO) * (1.0f - rhoW) * r;
    // With alfaO 0.6, r 0.2, rhoW 0.1 and alfaW 0.1, v is 0.6 + 0.4 * 0.9 * 0.2 = 0.672 and the
    // factor 0.893 + 0.012 = 0.905; the rest is lost through the windows. With alfaO 1 it is
    // exactly 1.
    if (v > 0.0f)
      factorAbsorcion = alfaO * ((1.0f - r * (1.0f - rhoW)) * (1.0f - alfaO) / v + 1.0f) + (1.0f - alfaO) * r * alfaW / v;
  }

  const int nDen = numDenominadores;
  for (Elemento* e : elementos) {
    // Chamber elements get no weighting here and no flow in SumaFlujosElementos;
    // AcumulaElementosFinal adds the conditioning one directly.
    if (e->tieneCamara == 1) continue;
    if (FactoresPropios())
      e->AplicaRespuestaZona(n, nDen, denominadores.data(), numPropios[0], propios[0].data(), fraccionConvectiva,
                             numPropios[1], propios[1].data(), 0.0f, 0.0f, fraccionSolarMobiliario, factorAbsorcion, a);
    else
      e->AplicaRespuestaZona(n, nDen, denominadores.data(), numConduccion, conduccion.data(), 0.0f, numSolar,
                             solar.data(), 0.0f, 0.0f, 0.0f, factorAbsorcion, a);
  }
  SumaFlujosElementos(n);
}

void Zona::SumaFlujosElementos(int n) {
  // n is cut to the length of carga, which is never resized here; a negative n becomes 0.
  n = std::clamp(n, 0, static_cast<int>(carga.size()));
  std::vector<float> flujo(n, 0.0f);
  for (size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    if (e->tieneCamara == 1) continue;
    // One buffer serves all elements, so it is cleared to keep one element's flow out of the next
    // one's.
    std::fill(flujo.begin(), flujo.end(), 0.0f);
    e->DameFlujoInterior(codigo, flujo.data(), n);
    const float f = PesoElemento(static_cast<int>(i)) * areaDe(e);
    for (int h = 0; h < n; ++h) carga[h] += f * flujo[h];
  }
  // CargaRespuestaEscalon also passes through here, so cargaBase holds its step load until the
  // next CalculaCargaBase.
  cargaBase = carga;
}

void Zona::PonderaGananciasInternas() {
  const int H = static_cast<int>(carga.size());
  if (H == 0) return;
  const CondicionesOperacionales& co = *condicionesOperacionales;
  const bool propiosUsados = FactoresPropios();
  // Own factors have no separate lighting set: people, equipment and lights then share propios[0].
  const int nSolar = propiosUsados ? numPropios[0] : numSolar;
  const float* wSolar = propiosUsados ? propios[0].data() : solar.data();
  const int nLuz = propiosUsados ? numPropios[0] : numIluminacion;
  const float* wLuz = propiosUsados ? propios[0].data() : iluminacion.data();

  std::vector<float> luz(H);
  for (int h = 0; h < H; ++h) luz[h] = Iluminacion(h);
  std::vector<float> personas(H), equipos(H);
  for (int h = 0; h < H; ++h) {
    personas[h] = en(co.ocupantesSensibleHorario, h);
    equipos[h] = en(co.equiposSensibleHorario, h);
  }
  FuncTran ft(H);
  // The share reparto reaches the air at once and the rest through the transfer function: with
  // reparto 0.4, a gross 10 and a delayed 6 give 0.6 * 6 + 0.4 * 10 = 7.6.
  auto pondera = [&](const std::vector<float>& bruta, int nNum, const float* num, float reparto, bool porArea,
                     std::vector<float>& destino) {
    std::vector<float> retardada(H, 0.0f);
    ft.AplicaFuncionTransferencia(nNum, num, numDenominadores, denominadores.data(), H, bruta.data(),
                                  retardada.data(), true);
    destino.resize(H, 0.0f);
    for (int h = 0; h < H; ++h) {
      float v = (1.0f - reparto) * retardada[h] + reparto * bruta[h];
      // Absolute gains become W/m2 like the others, because SumaCarga multiplies every series by
      // the area again.
      if (porArea) v = area != 0.0f ? v / area : 0.0f;
      destino[h] = v * FactorPunta(h);
    }
  };
  pondera(personas, nSolar, wSolar, co.repartoOcupantes, co.ocupacionAbsoluta != 0, convectivaOcupantes);
  pondera(equipos, nSolar, wSolar, co.repartoEquipos, co.equiposAbsolutos != 0, convectivaEquipos);
  // Lights count as absolute only while the zone's power is exactly -99, a value for which
  // Iluminacion also returns the hourly series unscaled.
  pondera(luz, nLuz, wLuz, co.repartoIluminacion, co.iluminacionAbsoluta != 0 && potenciaIluminacion == -99.0f,
          convectivaIluminacion);
  SumaCarga(area, convectivaOcupantes.data(), H);
  SumaCarga(area, convectivaEquipos.data(), H);
  SumaCarga(area, convectivaIluminacion.data(), H);
  // The three separate series are current again, so the joined one is dropped; the swap gives its
  // memory back, which clear would not.
  std::vector<float>().swap(convectivasSumadas);
}

void Zona::ReuneConvectivas() {
  // Call it once per filling: the sum takes its length from the three series, and they are left
  // empty at the end.
  const int H = static_cast<int>(std::max({convectivaOcupantes.size(), convectivaEquipos.size(), convectivaIluminacion.size()}));
  convectivasSumadas.resize(size_t(H));
  for (int h = 0; h < H; ++h)
    convectivasSumadas[size_t(h)] = en(convectivaOcupantes, h) + en(convectivaEquipos, h) + en(convectivaIluminacion, h);
  for (auto* v : {&convectivaOcupantes, &convectivaEquipos, &convectivaIluminacion}) std::vector<float>().swap(*v);
}

void Zona::SumaCarga(float factor, const float* serie, int n) {
  // serie must hold at least the n terms left after this cut.
  n = std::min(n, static_cast<int>(carga.size()));
  for (int h = 0; h < n; ++h) carga[h] += factor * serie[h];
}

// Gives one hour's undelayed convective gains in W and stores them per m2 in whichever form is in
// use, the three series or their sum. CalculaGananciasRadiantes gives the complement: of 10 W/m2
// with a share of 0.4, 4 come from here and 6 from there.
float Zona::CalculaGananciasConvectivas(int h) {
  const CondicionesOperacionales& co = *condicionesOperacionales;
  const float f = FactorPunta(h);
  const auto porArea = [&](float v, bool absoluto) { return absoluto ? (area != 0.0f ? v / area : 0.0f) : v; };
  const float personas = porArea(co.repartoOcupantes * en(co.ocupantesSensibleHorario, h), co.ocupacionAbsoluta != 0) * f;
  const float equipos = porArea(co.repartoEquipos * en(co.equiposSensibleHorario, h), co.equiposAbsolutos != 0) * f;
  const float luz =
      porArea(co.repartoIluminacion * Iluminacion(h), co.iluminacionAbsoluta != 0 && potenciaIluminacion == -99.0f) * f;
  // Allocates the separate series only when neither form exists, so a zone already joined by
  // ReuneConvectivas stays joined.
  if (convectivaOcupantes.empty() && convectivasSumadas.empty())
    for (auto* v : {&convectivaOcupantes, &convectivaEquipos, &convectivaIluminacion})
      v->assign(size_t(std::max(entorno::numHoras(), 0)), 0.0f);
  // An hour outside the stored series is not written, but its gain is still returned.
  if (h >= 0 && h < static_cast<int>(convectivaOcupantes.size())) {
    convectivaOcupantes[h] = personas;
    convectivaEquipos[h] = equipos;
    convectivaIluminacion[h] = luz;
  } else if (h >= 0 && h < static_cast<int>(convectivasSumadas.size())) {
    convectivasSumadas[size_t(h)] = personas + equipos + luz;
  }
  return (personas + equipos + luz) * area;
}

float Zona::CalculaGananciasRadiantes(int h) {
  const CondicionesOperacionales& co = *condicionesOperacionales;
  const float f = FactorPunta(h);
  const auto porArea = [&](float v, bool absoluto) { return absoluto ? (area != 0.0f ? v / area : 0.0f) : v; };
  const float personas = porArea((1.0f - co.repartoOcupantes) * en(co.ocupantesSensibleHorario, h), co.ocupacionAbsoluta != 0);
  const float equipos = porArea((1.0f - co.repartoEquipos) * en(co.equiposSensibleHorario, h), co.equiposAbsolutos != 0);
  const float luz = porArea((1.0f - co.repartoIluminacion) * Iluminacion(h),
                            co.iluminacionAbsoluta != 0 && potenciaIluminacion == -99.0f);
  return (personas + equipos + luz) * f * area;
}

void Zona::AvanzaElementos(int codigoZona, int n) {
  for (Elemento* e : elementos)
    if (areaDe(e) > 0.0f) e->CalculaRespuestaReferencia(codigoZona, n);
}

void Zona::PasadaFinal() {
  TablasCargasPunta* tablas = programa("PUNTA") ? entorno::tablasCargasPunta() : nullptr;
  for (int h = 0; h < static_cast<int>(carga.size()); ++h) {
    // Runs before the reset in the same turn; tablas is null outside the PUNTA program and nothing
    // is noted then.
    if (tablas) tablas->AnotarCargasTV(h, indice, en(extraccion, h), 99.0f, en(temperaturaAire, h));
    carga[h] = 0.0f;
  }
  // Set on every element before the first of them is asked for its final response.
  for (Elemento* e : elementos) e->conResultados = 1;
  AcumulaElementosFinal(codigo);
  // Adds to what the conditioning element has just put in carga, so it must follow
  // AcumulaElementosFinal.
  CalculaCargaBase();
}

void Zona::AcumulaElementosFinal(int codigoZona) {
  Elemento* acondicionamiento = ElementoAcondicionamiento();
  for (Elemento* e : elementos) {
    const float A = areaDe(e);
    if (e == acondicionamiento) {
      for (int h = 0; h < static_cast<int>(carga.size()); ++h) {
        float x = 0.0f;
        // The chamber's flow depends on the hour's chamber and air temperatures, so it goes
        // straight into carga, without weighting factors.
        e->DameFlujoCamara(h, &x, en(e->camara[1], h), en(temperaturaAire, h));
        carga[h] += x * A;
      }
    } else if (A > 0.0f) {
      // Only the element's own response is worked out here; its flow enters carga later, through
      // SumaFlujosElementos.
      e->CalculaRespuestaZonas(codigoZona);
    }
  }
}

void Zona::EscalaCarga(float factor, float* salida) {
  // salida needs room for carga.size() values; carga itself is not changed.
  for (size_t h = 0; h < carga.size(); ++h) salida[h] = carga[h] * factor;
}

}  // namespace motor

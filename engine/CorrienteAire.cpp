/*
 * Describes a stream of moist air by flow, temperature, pressure and humidity ratio, and the
 * processes that act on it. The setters accept different pairs of properties but reduce them to t,
 * p and w, limiting values on the way; dame derives further properties from those three on
 * request. Inverse relations such as dew point or wet bulb are solved step by step with PasoRaiz.
 * The free functions mix, heat and cool streams through the same setters, so humidity above
 * saturation is cut back there.
 */
#include "engine/CorrienteAire.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "engine/PasoRaiz.h"
#include "core/Texto1252.h"
#include "engine/Global2.h"

namespace motor {

namespace {

constexpr double kEpsilon = 0.6219779385109357;  // molar mass ratio water / dry air
constexpr float kEpsilonF = 0.6219779f;
constexpr float kLatente = 2.501e6f;
constexpr float kTMin = -100.0f, kTMax = 99.0f;
constexpr float kPMin = 0.0014f, kPMax = 1555070.0f;
constexpr float kHMax = 211514.0f;

// Saturation humidity ratio from the saturation pressure ps; where it reaches the total
// pressure there is no limit.
float wsatDe(float ps, float p) {
  if (p - ps <= 0.0f) return FLT_MAX;
  return static_cast<float>(kEpsilon * ps / (p - ps));
}

float wsat(float t, float p) { return wsatDe(CorrienteAire::psat(t), p); }

// Mass of dry air per cubic metre, from the ideal gas law with the vapour's share taken out; flows
// converted with it are dry-air flows, which is what the balances in w and h need. Dry air at 20
// °C and 101325 Pa gives about 1.204.
float densidad(float t, float p, float w) { return p / ((1.6078f * w + 1.0f) * (t + 273.15f) * 287.055f); }

float entalpia(float t, float w) { return 1006.0f * t + (1805.0f * t + kLatente) * w; }

// A failed check ends the run (exit code 3); the texts are written here in UTF-8.
void comprueba(bool ok, const char* mensaje) {
  if (!ok) Global2::FallaFatal(texto1252::desdeUtf8(mensaje));
}

}  // namespace

CorrienteAire::CorrienteAire() : m(15.0f), t(25.0f), p(101325.0f), w(0.0f) { ponthr(25.0f, 50.0f, 101325.0f); }

// Pressure in Pa, with one fit over ice below 0 °C and another over liquid water from there up;
// about 611 at 0 °C and 3169 at 25 °C. At or below absolute zero it returns 0 before the division
// and the logarithm can fail.
float CorrienteAire::psat(float tc) {
  const float T = tc + 273.15f;
  if (T <= 0.0f) return 0.0f;
  float lnp;
  if (T < 273.15f) {
    const float C1 = -5674.5359f, C2 = 6.3925247f, C3 = -0.009677843f, C4 = 6.2215701e-7f,
                C5 = 2.0747825e-9f, C6 = -9.484024e-13f, C7 = 4.1635019f;
    lnp = C1 / T + C2 + C3 * T + C4 * T * T + C5 * T * T * T + C6 * T * T * T * T + C7 * std::log(T);
  } else {
    const float C8 = -5800.2206f, C9 = 1.3914993f, C10 = -0.048640239f, C11 = 4.1764768e-5f,
                C12 = -1.4452093e-8f, C13 = 6.5459673f;
    lnp = C8 / T + C9 + C10 * T + C11 * T * T + C12 * T * T * T + C13 * std::log(T);
  }
  return std::exp(lnp);
}

float CorrienteAire::tsat(float pv) {
  // Below the vapour pressure at the lowest temperature the root lies outside the
  // range the formulas cover; answer that bound instead of iterating into NaN.
  if (!(pv > psat(kTMin))) return kTMin;
  EstadoRaiz estado;
  float x = 100.0f;
  for (int i = 0; i < 50; ++i) {
    bool convergido = false;
    x = PasoRaiz(estado, x, pv - psat(x), i, &convergido);
    if (x < kTMin) x = kTMin;
    if (x > 400.0f) x = 400.0f;
    if (convergido) break;
  }
  return x;
}

float CorrienteAire::trocio(float wv) {
  return tsat(static_cast<float>(p * wv / (wv + kEpsilon)));
}

float CorrienteAire::thumeda(float tc, float wv, float pt) {
  const float tb = tsat(pt);
  float x = std::fmin(tc, tb - 0.1f);
  if (x < 0.0f) x = 0.0f;
  EstadoRaiz estado;
  for (int i = 0; i < 20; ++i) {
    // At the boiling point tb the saturation pressure equals pt and the division below has a zero
    // denominator, so x is held 0.1 K under it.
    if (x >= tb - 0.09f) x = tb - 0.1f;
    const float ps = psat(x);
    const float wsx = kEpsilonF * ps / (pt - ps);
    const float wx = ((2.501e6f - 2381.0f * x) * wsx - 1006.0f * (tc - x)) / (1805.0f * tc + 2.501e6f - 4186.0f * x);
    bool convergido = false;
    x = PasoRaiz(estado, x, wv - wx, i, &convergido);
  }
  const float rocio = trocio(wv);
  return x < rocio ? rocio : x;
}

void CorrienteAire::pontw(float tc, float wv, float pt) {
  Global2::Acotar(&tc, kTMin, kTMax);
  Global2::Acotar(&pt, kPMin, kPMax);
  // Temperature and pressure are limited first because the humidity limit depends on them: at 25
  // °C and 101325 Pa a w of 0.03 is cut to about 0.020, with t unchanged.
  Global2::Acotar(&wv, 0.0f, wsat(tc, pt));
  t = tc;
  p = pt;
  w = wv;
}

void CorrienteAire::ponth(float tc, float th, float pt) {
  Global2::Acotar(&tc, kTMin, kTMax);
  Global2::Acotar(&pt, kPMin, kPMax);
  Global2::Acotar(&th, kTMin, tc);
  t = tc;
  p = pt;
  const float ps = psat(th);
  const float wEstrella = kEpsilonF * ps / (pt - ps);
  float wv = ((2501000.0f - 2381.0f * th) * wEstrella - 1006.0f * (tc - th)) / (2501000.0f + 1805.0f * tc - 4186.0f * th);
  Global2::Acotar(&wv, 0.0001f, wsat(tc, pt));
  w = wv;
}

void CorrienteAire::ponthr(float tc, float hr, float pt) {
  Global2::Acotar(&tc, kTMin, kTMax);
  Global2::Acotar(&pt, kPMin, kPMax);
  Global2::Acotar(&hr, 0.0f, 100.0f);
  t = tc;
  p = pt;
  // One saturation pressure serves both uses.
  const float ps = psat(tc);
  const float pv = 0.01f * hr * ps;
  float wv = kEpsilonF * pv / (pt - pv);
  Global2::Acotar(&wv, 0.0001f, wsatDe(ps, pt));
  w = wv;
}

void CorrienteAire::ponwh(float wv, float h, float pt) {
  Global2::Acotar(&pt, kPMin, kPMax);
  Global2::Acotar(&wv, 0.0f, wsat(99.0f, pt));
  w = wv;
  p = pt;
  // trocio works with the member p, so p is set before this call. The enthalpy is then raised at
  // least to that of saturated air at this w, which keeps t from falling below the dew point.
  t = trocio(wv);
  Global2::Acotar(&h, entalpia(t, wv), kHMax);
  float tc = (h - 2.501e6f * wv) / (1805.0f * wv + 1006.0f);
  Global2::Acotar(&tc, kTMin, kTMax);
  t = tc;
}

void CorrienteAire::ponhr_h(float hr, float h, float pt) {
  Global2::Acotar(&pt, kPMin, kPMax);
  Global2::Acotar(&hr, 0.0f, 100.0f);
  float tc = 0.0f;
  float wv = 0.0f;
  bool convergido = false;
  EstadoRaiz estado;
  for (int i = 0; i < 20 && !convergido; ++i) {
    // Each pass computes w twice at the same tc, from the relative humidity and from the enthalpy,
    // and the iteration drives their difference to zero.
    const float pv = 0.01f * hr * psat(tc);
    wv = kEpsilonF * pv / (pt - pv);
    const float wh = (h - 1006.0f * tc) / (1805.0f * tc + 2.501e6f);
    const float wNuevo = PasoRaiz(estado, wh, wh - wv, i, &convergido);
    tc = (h - 2.501e6f * wNuevo) / (1805.0f * wNuevo + 1006.0f);
  }
  comprueba(convergido, "Fallo en CorrienteAire::ponhr_h");
  Global2::Acotar(&tc, kTMin, kTMax);
  p = pt;
  t = tc;
  Global2::Acotar(&wv, 0.0001f, wsat(tc, pt));
  w = wv;
}

void CorrienteAire::ponmKgS(float valor) {
  Global2::Acotar(&valor, 0.0f, 1e10f);
  m = valor;
}

void CorrienteAire::ponmM3S(float valor) {
  Global2::Acotar(&valor, 0.0f, 1e10f);
  // The volume is converted with the present t, p and w, so the state has to be set first;
  // changing it later leaves m as it is.
  m = densidad(t, p, w) * valor;
}

void CorrienteAire::ponm(float valor, const char* unidad) {
  if (std::strcmp(unidad, "kg/s") == 0) {
    ponmKgS(valor);
    return;
  }
  if (std::strcmp(unidad, "m3/s") == 0) {
    ponmM3S(valor);
    return;
  }
  Global2::Acotar(&valor, 0.0f, 1e10f);
  if (std::strcmp(unidad, "kg/h") == 0) {
    m = valor / 3600.0f;
  } else if (std::strcmp(unidad, "m3/h") == 0) {
    m = densidad(t, p, w) * valor / 3600.0f;
  } else {
    comprueba(false, "Fallo en CorrienteAire::ponm");
  }
}

float CorrienteAire::dame(const char* cod) {
  if (std::strcmp(cod, "m") == 0) return m;
  if (std::strcmp(cod, "p") == 0) return p;
  if (std::strcmp(cod, "t") == 0) return t;
  if (std::strcmp(cod, "w") == 0) return w;
  if (std::strcmp(cod, "th") == 0) return thumeda(t, w, p);
  if (std::strcmp(cod, "tr") == 0) return trocio(w);
  if (std::strcmp(cod, "hr") == 0) return 100.0f * (p * w / (w + kEpsilonF)) / psat(t);
  if (std::strcmp(cod, "h") == 0) return entalpia(t, w);
  if (std::strcmp(cod, "ro") == 0) return densidad(t, p, w);
  if (std::strcmp(cod, "ve") == 0) return ((1.6078f * w + 1.0f) * (t + 273.15f) * 287.055f) / p;
  if (std::strcmp(cod, "pv") == 0) return static_cast<float>(p * w / (kEpsilon + w));
  if (std::strcmp(cod, "psat") == 0) return psat(t);
  comprueba(false, "** cod no valido: float CorrienteAire::dame(char* cod)");
  return 0.0f;
}

void mezclar(CorrienteAire& a, CorrienteAire& b, CorrienteAire& c) {
  comprueba(a.p == b.p, "**Las dos corrientes deben tener la misma presión,mezclar");
  const float mTotal = a.m + b.m;
  const float pa = a.p;
  if (mTotal <= 0.0f) {
    // Nothing flows: the mix is a's state with no flow.
    const float ta = a.t, wa = a.w;
    c.m = 0.0f;
    c.pontw(ta, wa, pa);
    return;
  }
  // a and b are read completely before c is written, so c may be the same object as either.
  const float ta = a.t, tb = b.t;
  const float wm = (a.m * a.w + b.m * b.w) / mTotal;
  const float hm = (a.m * a.dame("h") + b.m * b.dame("h")) / mTotal;
  const float tm = (a.m * ta + b.m * tb) / mTotal;
  c.m = mTotal;
  c.ponwh(wm, hm, pa);
  // If the enthalpy route lands beyond a's temperature on the side away from b, the flow-weighted
  // mean is used: 1 kg/s at 10 °C with 3 kg/s at 30 °C gives 25 °C.
  if ((ta < tb && c.t < ta) || (ta > tb && c.t > ta)) c.pontw(tm, wm, pa);
}

// On entry c carries the target temperature and the total flow; both are saved because mezclar
// overwrites c. The result is the split left in a.m and b.m.
void mezclartSal(CorrienteAire& a, CorrienteAire& b, CorrienteAire& c) {
  comprueba(a.p == b.p, "**Las dos corrientes deben tener la misma presión,mezclartSal");
  comprueba(!((c.t - b.t) * (c.t - a.t) > 0.0f),
                    "**La temperatura de salida no está entre las de entrada,mezclartSal");
  const float T = c.t;
  const float mTotal = c.m;
  if (a.t == b.t) {
    // Any split gives the same temperature: all the flow goes through a.
    a.m = mTotal;
    b.m = 0.0f;
    mezclar(a, b, c);
    return;
  }
  // First guess from the plain temperature balance: with a at 10 °C, b at 30 °C, a target of 25 °C
  // and 4 kg/s in total, a gets 5 * 4 / 20 = 1 kg/s.
  a.m = (b.t - T) * mTotal / (b.t - a.t);
  bool convergido = false;
  EstadoRaiz estado;
  for (int i = 0; i < 20; ++i) {
    b.m = mTotal - a.m;
    mezclar(a, b, c);
    const float siguiente = PasoRaiz(estado, a.m, c.t - T, i, &convergido);
    if (convergido) {
      a.m = siguiente;
      b.m = mTotal - a.m;
      break;
    }
    a.m = siguiente;
  }
  comprueba(convergido, "Fallo en CorrienteAire friend mezclartSal");
}

namespace {

// Both heat terms need the same flow in and out; no flow at all carries no heat.
bool caudalesIguales(float mEnt, float mSal) {
  if (mEnt == 0.0f && mSal == 0.0f) return true;
  // The difference is relative to the inlet: 1.0 and 1.05 kg/s pass, 1.0 and 1.2 do not. A zero
  // inlet with a flowing outlet gives infinity and fails too.
  return std::fabs((mEnt - mSal) / mEnt) < 0.1f;
}

}  // namespace

float dameQSen(CorrienteAire& cEnt, CorrienteAire& cSal) {
  comprueba(caudalesIguales(cEnt.m, cSal.m),
                    "**Corrientes con caudales diferentes:float dameQSen(CorrienteAire& cEnt,CorrienteAire& cSal)");
  return (cSal.t - cEnt.t) * (1805.0f * cEnt.w + 1006.0f) * cEnt.m;
}

// The humidity change is weighted at the outlet temperature, while dameQSen uses the inlet
// humidity; with that pairing the two add up to the inlet flow times the enthalpy difference.
float dameQLat(CorrienteAire& cEnt, CorrienteAire& cSal) {
  comprueba(caudalesIguales(cEnt.m, cSal.m),
                    "**Corrientes con caudales diferentes:float dameQLat(CorrienteAire& cEnt,CorrienteAire& cSal)");
  return (cSal.w - cEnt.w) * (1805.0f * cSal.t + 2.501e6f) * cEnt.m;
}

CorrienteAire enfriar(CorrienteAire& entrada, float tSalida) {
  const float bypass = 0.3f;
  // A share of 0.3 of the air is treated as passing unchanged and the rest as leaving at tAdp:
  // cooling from 25 °C to 11 °C needs (11 - 7.5) / 0.7 = 5 °C.
  const float tAdp = (tSalida - bypass * entrada.t) / (1.0f - bypass);
  const float ps = CorrienteAire::psat(tAdp);
  const float wAdp = kEpsilonF * ps / (entrada.p - ps);
  // Water condenses only when saturated air at tAdp is drier than the inlet; otherwise w is kept.
  const float wSalida = wAdp < entrada.w ? wAdp + bypass * (entrada.w - wAdp) : entrada.w;
  CorrienteAire salida;
  salida.m = entrada.m;
  salida.pontw(tSalida, wSalida, entrada.p);
  return salida;
}

CorrienteAire calentar(CorrienteAire& entrada, const char* cod, float valor) {
  const bool esT = std::strcmp(cod, "t") == 0;
  const bool esH = std::strcmp(cod, "h") == 0;
  if (!esT && !esH) Global2::FallaFatal(texto1252::desdeUtf8("Error en los datos meteorológicos"), 1);
  CorrienteAire salida;
  salida.m = entrada.m;
  CorrienteAire tope;
  tope.pontw(99.0f, entrada.w, entrada.p);
  // The target is held between the inlet's value and that of the same air at 99 °C, so this
  // function does not cool: asking for 15 °C with air at 20 °C returns 20 °C.
  Global2::Acotar(&valor, entrada.dame(cod), tope.dame(cod));
  if (esT) {
    salida.pontw(valor, entrada.w, entrada.p);
  } else {
    salida.ponwh(entrada.w, valor, entrada.p);
  }
  return salida;
}

}  // namespace motor

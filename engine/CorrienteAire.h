#pragma once

namespace motor {
// A stream of moist air (dry-air mass flow, dry bulb, total pressure, humidity ratio)
// with the engine's psychrometrics: set from any usual pair of properties, read any
// property back by a short code, mix, cool, heat, and the heat between two states.

class CorrienteAire {
 public:
  // 15 kg/s of air at 25 °C, 50 % and 101325 Pa.
  CorrienteAire();

  void pontw(float t, float w, float p);       // dry bulb and humidity ratio
  void ponth(float t, float th, float p);      // dry bulb and wet bulb
  void ponthr(float t, float hr, float p);     // dry bulb and relative humidity (%)
  void ponwh(float w, float h, float p);       // humidity ratio and enthalpy (J/kg)
  void ponhr_h(float hr, float h, float p);    // relative humidity and enthalpy
  // Mass flow from a value in "kg/s", "kg/h", "m3/s" or "m3/h" (the volumetric units
  // use the density of the current state).
  void ponm(float valor, const char* unidad);
  // ponm in "kg/s" and in "m3/s", and dame("m"), for callers that take them every hour.
  void ponmKgS(float valor);
  void ponmM3S(float valor);
  float masa() const { return m; }

  // m, p, t, w, th, tr, hr, h, ro, ve, pv, psat.
  float dame(const char* cod);

  static float psat(float t);        // saturation vapour pressure, Pa
  float tsat(float pv);              // temperature whose psat is pv
  float trocio(float w);             // dew point of w at this stream's pressure
  float thumeda(float t, float w, float p);  // wet bulb

  friend void mezclar(CorrienteAire& a, CorrienteAire& b, CorrienteAire& c);
  friend void mezclartSal(CorrienteAire& a, CorrienteAire& b, CorrienteAire& c);
  friend float dameQSen(CorrienteAire& cEnt, CorrienteAire& cSal);
  friend float dameQLat(CorrienteAire& cEnt, CorrienteAire& cSal);
  friend CorrienteAire enfriar(CorrienteAire& entrada, float tSalida);
  friend CorrienteAire calentar(CorrienteAire& entrada, const char* cod, float valor);

 private:
  float m;  // kg/s of dry air
  float t;  // °C
  float p;  // Pa
  float w;  // kg water / kg dry air
};

// c := the adiabatic mix of a and b (same pressure).
void mezclar(CorrienteAire& a, CorrienteAire& b, CorrienteAire& c);
// c holds the total flow and the wanted outlet temperature; sets the flows of a and b
// so that their mix has it. On return c holds the last mix.
void mezclartSal(CorrienteAire& a, CorrienteAire& b, CorrienteAire& c);
// Sensible and latent heat from inlet to outlet, W.
float dameQSen(CorrienteAire& cEnt, CorrienteAire& cSal);
float dameQLat(CorrienteAire& cEnt, CorrienteAire& cSal);
// The stream leaving a cooling coil (bypass factor 0.3) at tSalida.
CorrienteAire enfriar(CorrienteAire& entrada, float tSalida);
// The stream heated to a target "t" (°C) or "h" (J/kg); heating never lowers it.
CorrienteAire calentar(CorrienteAire& entrada, const char* cod, float valor);

}  // namespace motor

// FULLY-MIXED-FREE-COOLING: the fully mixed air balance with an outdoor-air economiser
// and an integral correction of the supply temperature in the proportional bands.
#include <cmath>

#include "engine/CorrienteAire.h"
#include "engine/ZonalZone.h"
#include "engine/ZonalZoneComun.h"

namespace motor {

using zonal::corriente;
using zonal::kCp;
using zonal::kPresion;

// Works from the air state left by the previous step: picks the supply temperature, then the
// outdoor share that reaches it most cheaply, then the coil load, and last solves the new air
// temperature and humidity.
void ZonalZone::MetodoEnfriamientoGratuito(int paso, std::vector<float>& polutantes) {
  DatosHora d;
  DameDatosHora(paso, d);
  const float mAire = d.Cair / kCp;
  const float C = d.Cmueble;
  const float hd = zonal::horaDelDia(d.t);
  if (hd == 6.0f) integralControl = 0.0f;  // the control starts each day afresh
  const float Tz = temperaturaAire, wz = humedadAire;
  const bool enMarcha = C >= 0.5f;
  const float Tref = enMarcha ? d.Th - d.TR / 2.0f : d.Tc + d.TR / 2.0f;

  float mSup = d.mSup, mInf = d.mInf, Ts = 0.0f, Qsen = 0.0f, Qlat = 0.0f;
  CorrienteAire O, R, M, S, I;
  if (enMarcha) {
    float TfrMin = 0.0f, TcalMax = 0.0f;
    MezclaSistema(d, true, O, R, M, TfrMin, TcalMax);
    const float tM = M.dame("t");
    const int banda = BandaControl(d, Tz);
    Ts = ControlImpulsion(d, Tz, tM, TfrMin, TcalMax);
    // The integral is in K·s, so 3600 of it shifts the supply by 1 K.
    if (banda == 1 || banda == 3)
      Ts += integralControl / 3600.0f;
    else
      integralControl = 0.0f;  // saturated or in the dead band
    const bool refrigerando = banda <= 1;

    if (refrigerando) {
      // Outdoor air cooler than the return air (by enthalpy when asked) replaces it.
      const float X = d.entalpia ? O.dame("h") : d.Tout;
      const float Y = d.entalpia ? R.dame("h") : Tz;
      // Resets the flows but not the states, so O keeps whatever temperature and humidity it has
      // at the call.
      auto minimo = [&] {
        O.ponm(d.mOA, "kg/s");
        R.ponm(mSup - d.mOA, "kg/s");
      };
      if (X > Y) {
        minimo();
      } else {
        // Free cooling starts from raw outdoor and room air, dropping the heat recovery
        // MezclaSistema applied to O.
        O.pontw(d.Tout, d.wout, kPresion);
        R.pontw(Tz, wz, kPresion);
        // Even undiluted outdoor air is too warm: with 20 outside and a supply of 16, take it all
        // and let the coil remove the last 4 K.
        if (d.Tout > Ts) {
          O.ponm(mSup, "kg/s");
          R.ponm(0.0f, "kg/s");
        } else if (Tz > Ts) {
          // The supply lies between both streams, so mixing can reach it: 10 outside and 26 inside
          // give 18 at about half each.
          CorrienteAire objetivo;
          objetivo.ponthr(Ts, 60.0f, kPresion);
          objetivo.ponm(mSup, "kg/s");
          mezclartSal(O, R, objetivo);
          if (O.dame("m") < d.mOA) minimo();
        } else {
          minimo();
        }
      }
      mezclar(O, R, M);
    }
    S = M.dame("t") < Ts ? calentar(M, "t", Ts) : enfriar(M, Ts);
    Qsen = dameQSen(M, S);
    Qlat = dameQLat(M, S);
    mInf = 0.0f;
    I = corriente(d.Tout, d.wout, 0.0f);
  } else {
    mSup = 0.0f;
    I = corriente(d.Tout, d.wout, mInf);
    // With the system off, every stream takes the infiltration state, so the outputs stay defined
    // and the loads stay zero.
    O = M = S = I;
    Ts = d.Tout;
  }

  double SA = 0.0, ST = 0.0;
  SumasSuperficie(d, SA, ST);
  // Implicit balance in W/K: exchanges act on the new temperature, which keeps long steps stable.
  const double den = C / d.dt + SA + kCp * (mSup + mInf);
  // Used as they come: this method does not pass the air through a moist-air stream.
  const float Tnew =
      den != 0.0 ? float((ST + d.Qconv + kCp * mSup * Ts + kCp * mInf * d.Tout + C * Tz / d.dt) / den) : Tz;
  const float wS = S.dame("w"), wI = I.dame("w");
  const float wnew = zonal::humedadPaso(wz, {mSup, mInf}, {wS, wI}, d.Qlat, mAire, d.dt);

  BalancePolutantes(d, mSup, d.mOA, polutantes);

  SalidasMetodo& s = salidas;
  s.horaDia = hd;
  s.tAire = Tnew;
  s.tExterior = d.Tout;
  s.wExterior = d.wout;
  s.tImpulsion = Ts;
  s.wImpulsion = wS;
  s.tMezcla = M.dame("t");
  s.wMezcla = M.dame("w");
  s.caudalTotal = mSup + mInf;
  s.caudalExterior = O.dame("m");
  s.wAire = wnew;
  s.cargaSensible = Qsen;
  s.cargaLatente = Qlat;
  s.hrExterior = O.dame("hr");
  s.thExterior = O.dame("th");
  temperaturaAire = Tnew;
  humedadAire = wnew;
  for (int k = 0; k < d.K; ++k) concentracionesZona[size_t(k)] = polutantes[size_t(k)];
  // Added after the supply was set, so it acts from the next step: 0.5 K over 600 s adds 300,
  // fractions dropped.
  integralControl += std::trunc((Tnew - Tref) * d.dt);
}

}  // namespace motor

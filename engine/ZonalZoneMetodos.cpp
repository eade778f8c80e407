// The node's air as one well-mixed volume: the hour's inputs, the supply-air system
// (FULLY-MIXED), the ideal system (SISTEMA-IDEAL) and the pollutant balance they share.
#include <algorithm>
#include <cmath>

#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesSistemas.h"
#include "engine/CorrienteAire.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/ZonalZone.h"
#include "engine/ZonalZoneComun.h"

namespace motor {

namespace {

using zonal::corriente;
using zonal::horaDelDia;
using zonal::kCp;
using zonal::kLatente;
using zonal::kPresion;

// A missing hour, or an empty schedule, reads as 0, so an absent gain, flow or power simply drops
// out of the balances.
float enHora(const std::vector<float>& s, int n) { return n >= 0 && size_t(n) < s.size() ? s[size_t(n)] : 0.0f; }
float enHora(const float* s, int n, int horas) { return s && n >= 0 && n < horas ? s[n] : 0.0f; }

}  // namespace

// Gathers the step's inputs once, so the method bodies work from a snapshot instead of reaching
// into elements, conditions and systems. It changes nothing in the node, and the previous air
// state stays in temperaturaAire, humedadAire and concentracionesZona.
void ZonalZone::DameDatosHora(int paso, DatosHora& d) const {
  d.t = DameTiempo(paso);
  const int horas = std::max(entorno::numHoras(), 1);
  // The clamp keeps the last step inside the year: with 8760 hours, t = 8760.0 reads index 8759.
  const int n = std::clamp(int(std::floor(d.t)), 0, horas - 1);
  d.N = numeroElementos;
  d.K = numeroPolutantes;
  d.Ts.assign(size_t(d.N), 0.0f);
  d.hc.assign(size_t(d.N), 0.0f);
  d.A.assign(size_t(d.N), 0.0f);
  for (int i = 0; i < d.N; ++i) {
    const Elemento* e = elementos[size_t(i)];
    d.Ts[size_t(i)] = tZona[size_t(i)][0];
    d.hc[size_t(i)] = hcZona[size_t(i)];
    d.A[size_t(i)] = e->areas.empty() ? 0.0f : e->areas[0];
  }
  d.cs.assign(size_t(d.K), std::vector<float>(size_t(d.N), 0.0f));
  // Copied only for its K by N shape; the loop below fills in the values.
  d.pZ = d.cs;
  d.E = d.cs;
  for (int k = 0; k < d.K; ++k)
    for (int i = 0; i < d.N; ++i) {
      d.cs[size_t(k)][size_t(i)] = polZona[size_t(k)][size_t(i)][0];
      d.pZ[size_t(k)][size_t(i)] = pZ[size_t(k)][size_t(i)];
      elementos[size_t(i)]->DameEmisionPolutante(k, &d.E[size_t(k)][size_t(i)]);
    }
  // Heat capacity of the air, taking 3 m of height and 1.2 kg/m3. The methods divide by kCp to get
  // the mass back: 100 m2 gives 360 kg.
  d.Cair = 3.0f * area * 1.2f * kCp;
  const entorno::ClimaRun& clima = entorno::clima();
  d.Tout = interpola(clima.temperatura, d.t);
  d.wout = interpola(clima.humedad, d.t);
  if (const CondicionesOperacionales* c = condiciones) {
    d.Cmueble = area * c->pesoMobiliario * 1500.0f;
    d.Qconv = enHora(c->gananciaConvectivaHoraria, n) * area;
    d.Qlat = enHora(c->latenteHorario, n) * area;
    // Turns the hourly infiltration into kg/s. Air changes per hour need the 3 m height as well: 1
    // change in 100 m2 gives 1 * 1.2 / 3600 * 100 * 3 = 0.1 kg/s. Otherwise the value counts as
    // m3/h per m2.
    d.mInf = enHora(c->infiltracionHoraria, n) * 1.2f / 3600.0f * area * (c->infiltracionRenovaciones ? 3.0f : 1.0f);
  } else {
    // With Cmueble at 0 the methods that test C >= 0.5f take their branch without supply air.
    d.Cmueble = d.Qconv = d.Qlat = d.mInf = 0.0f;
  }
  if (const CondicionesSistemas* s = sistemas) {
    const int hs = s->NumeroHoras();
    d.mSup = s->caudalImpulsion * area;
    d.mOA = s->caudalAireExterior * area;
    // Must carry a negative sign: it is added to the mixed temperature to get the coldest supply,
    // and it replaces Qsen when cooling is limited.
    d.QfrMax = enHora(s->potenciaRefrigeracion, n);
    d.QcalMax = enHora(s->potenciaCalefaccion, n);
    d.TRec = s->temperaturaRecuperacion;
    d.QRec = s->potenciaRecuperacion;
    d.effRec = s->eficienciaRecuperacion;
    d.fan = enHora(s->ventiladorHorario, n);
    d.season = enHora(s->temporada, n);
    // The set points are plain arrays, so their length hs has to travel with them for the range
    // check.
    d.Tc = enHora(s->consignaRefrigeracion, n, hs);
    d.Th = enHora(s->consignaCalefaccion, n, hs);
    d.TR = s->rangoEstrangulamiento;
    d.entalpia = s->tipoZona == 1 && s->controlEntalpia != 0;
  }
  const Global2* g = Global2::DameInstancia();
  // In seconds, since the balances add mass / dt to flows in kg/s.
  d.dt = g ? g->pasoTiempo : entorno::defectos().deltaT;
}

// Implicit step for each pollutant: old content, surface exchange, emission and supply go over the
// matching sink terms. It reads the previous concentrations from concentracionesZona, so callers
// overwrite that only afterwards.
void ZonalZone::BalancePolutantes(const DatosHora& d, float mSup, float mOA, std::vector<float>& polutantes) const {
  const float mAire = d.Cair / kCp;
  polutantes.resize(size_t(d.K), 0.0f);
  for (int k = 0; k < d.K; ++k) {
    const size_t q = size_t(k);
    double P = 0.0, Ok = 0.0, G = 0.0;
    for (int i = 0; i < d.N; ++i) {
      const size_t j = size_t(i);
      P += 1.2 * d.A[j] * d.pZ[q][j] * d.cs[q][j];
      Ok += 1.2 * d.A[j] * d.pZ[q][j];
      G += double(d.A[j]) * d.E[q][j];
    }
    const float cz = concentracionesZona[q];
    const float cExterior = 0.0f, fuente = 0.0f;
    // Supply air is outdoor air, taken as free of pollutant, plus return air at the zone's level.
    // With mSup 1, mOA 0.2 and cz 10 it carries 8. Without supply the test avoids a division by
    // zero.
    const float cin = mSup != 0.0f ? (mOA * cExterior + (mSup - mOA) * cz) / mSup : cz;
    const double den = mAire / d.dt + Ok + mSup;
    polutantes[q] = den != 0.0 ? float((G + P + (mAire / d.dt) * cz + mSup * cin + fuente) / den) : cz;
  }
}

// SA is the sum of h * A in W/K and ST the same sum weighted by surface temperature, in W. Two 10
// m2 faces with h = 3 at 20 and 30 degrees give SA = 60 and ST = 1500.
void ZonalZone::SumasSuperficie(const DatosHora& d, double& SA, double& ST) {
  SA = ST = 0.0;
  for (int i = 0; i < d.N; ++i) {
    SA += double(d.hc[size_t(i)]) * d.A[size_t(i)];
    ST += double(d.hc[size_t(i)]) * d.A[size_t(i)] * d.Ts[size_t(i)];
  }
}

// Builds the outdoor, return and mixed streams from the previous air state, then the coldest and
// hottest supply the coil can reach from the mix. Callers must not have stored the new air yet.
void ZonalZone::MezclaSistema(const DatosHora& d, bool recuperacion, CorrienteAire& O, CorrienteAire& R,
                              CorrienteAire& M, float& TfrMin, float& TcalMax) const {
  const float Tz = temperaturaAire, wz = humedadAire;
  O = corriente(d.Tout, d.wout, d.mOA);
  R = corriente(Tz, wz, d.mSup - d.mOA);
  if (recuperacion && d.Tout > d.TRec) {
    // At 35 outside, 25 inside and an efficiency of 0.6 this gives 29. Only temperature is
    // recovered: O keeps the outdoor humidity, and it changes only when the heat exchanged exceeds
    // QRec.
    const float Trec = d.Tout - (d.Tout - Tz) * d.effRec;
    if (std::fabs(O.dame("m") * kCp * (d.Tout - Trec)) > d.QRec) O.pontw(Trec, d.wout, kPresion);
  }
  // Has to follow the recovery, because the mix must see the treated outdoor air.
  mezclar(O, R, M);
  const float tM = M.dame("t"), wM = M.dame("w"), mM = M.dame("m");
  const float cp = 1805.0f * wM + 1006.0f;
  // Without air through the coil the supply cannot leave the mixed state.
  TfrMin = mM > 0.0f ? tM + (d.QfrMax / mM) / cp : tM;
  TcalMax = mM > 0.0f ? tM + (d.QcalMax / mM) / cp : tM;
  // Supply limits in degrees, whatever the coil power: a coil able to reach 6 still delivers 11.
  TfrMin = std::max(TfrMin, 11.0f);
  TcalMax = std::min(TcalMax, 30.0f);
}

// Bands run from hot to cold: full cooling, throttled cooling, dead band, throttled heating, full
// heating. With Tc 25, Th 20 and TR 2 the edges are 26, 24, 21 and 19, and a value on an edge
// belongs to the colder band. The order of the tests matters, as each relies on the earlier ones
// having failed.
int ZonalZone::BandaControl(const DatosHora& d, float Tz) {
  const float b = d.TR / 2.0f;
  if (Tz > d.Tc + b) return 0;
  if (Tz > d.Tc - b) return 1;
  if (Tz > d.Th + b) return 2;
  if (Tz > d.Th - b) return 3;
  return 4;
}

// TR = 0 is harmless here: bands 1 and 3 become empty, so neither division by TR is reached.
float ZonalZone::ControlImpulsion(const DatosHora& d, float Tz, float tM, float TfrMin, float TcalMax) {
  const float b = d.TR / 2.0f;
  switch (BandaControl(d, Tz)) {
    case 0: return TfrMin;
    // Linear from TfrMin at the top edge to tM at the bottom one, so the supply has no jump
    // between bands. With Tc 25, TR 2, Tz 25.5, tM 24 and TfrMin 12 it gives 12 + 0.5 * 12 / 2 =
    // 15.
    case 1: return TfrMin + (d.Tc + b - Tz) * (tM - TfrMin) / d.TR;
    case 2: return tM;
    case 3: return tM + (d.Th + b - Tz) * (TcalMax - tM) / d.TR;
    default: return TcalMax;
  }
}

// Control acts on the previous air temperature; the new temperature then comes from an implicit
// balance and the humidity from an explicit one.
void ZonalZone::MetodoMezclaCompleta(int paso, std::vector<float>& polutantes) {
  DatosHora d;
  DameDatosHora(paso, d);
  const float mAire = d.Cair / kCp;
  const float C = d.Cmueble;
  const float hd = horaDelDia(d.t);
  const float Tz = temperaturaAire, wz = humedadAire;
  float mSup = d.mSup, mInf = d.mInf, Ts = 0.0f, Qsen = 0.0f, Qlat = 0.0f;
  CorrienteAire O, M, S, I;
  if (C >= 0.5f) {
    CorrienteAire R;
    float TfrMin = 0.0f, TcalMax = 0.0f;
    MezclaSistema(d, true, O, R, M, TfrMin, TcalMax);
    Ts = ControlImpulsion(d, Tz, M.dame("t"), TfrMin, TcalMax);
    S = M.dame("t") < Ts ? calentar(M, "t", Ts) : enfriar(M, Ts);
    Qsen = dameQSen(M, S);
    Qlat = dameQLat(M, S);
    mInf = 0.0f;
    I = corriente(d.Tout, d.wout, 0.0f);
  } else {
    mSup = 0.0f;
    I = corriente(d.Tout, d.wout, mInf);
    // With no system the streams all become the infiltration, so the outputs report outdoor air
    // and caudalExterior its flow.
    O = M = S = I;
    Ts = d.Tout;
  }

  double SA = 0.0, ST = 0.0;
  SumasSuperficie(d, SA, ST);
  // Conductance of the node in W/K. With C and both flows at 0, SA 60, ST 1500 and Qconv 300, the
  // air settles at 1800 / 60 = 30 degrees.
  const double den = C / d.dt + SA + kCp * (mSup + mInf);
  float Tnew = den != 0.0 ? float((ST + d.Qconv + kCp * mSup * Ts + kCp * mInf * d.Tout + C * Tz / d.dt) / den) : Tz;
  const float wS = S.dame("w"), wI = I.dame("w");
  // Adds the step's moisture gain to the old humidity. For 360 kg of air, dt 360, mSup 0.1 and
  // supply air 0.002 drier, wz falls by 0.0002.
  float wnew =
      mAire > 0.0f ? wz + ((wS - wz) * mSup + (wI - wz) * mInf + d.Qlat / kLatente) * d.dt / mAire : wz;
  CorrienteAire aire = corriente(Tnew, wnew, 0.0f);
  Tnew = aire.dame("t");
  wnew = aire.dame("w");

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
  // Stored last, since the control and the mix above depend on the previous values.
  temperaturaAire = Tnew;
  humedadAire = wnew;
  for (int k = 0; k < d.K; ++k) concentracionesZona[size_t(k)] = polutantes[size_t(k)];
}

// T and w come in as the state without conditioning and go out as the conditioned one. Returns
// true only when a supply stream was computed; otherwise m and Ts are 0 and M and S stay as the
// caller passed them.
bool ZonalZone::SistemaIdealDesde(const DatosHora& d, float mExt, bool disponible, float& T, float& w, float& Qsen,
                                  float& QlatSis, float& m, float& Ts, CorrienteAire& O, CorrienteAire& M,
                                  CorrienteAire& S) const {
  const float mAire = d.Cair / kCp;
  const float C = d.Cmueble;
  const float Tz = temperaturaAire, wz = humedadAire;
  double SA = 0.0, ST = 0.0;
  SumasSuperficie(d, SA, ST);
  const double den = C / d.dt + SA + kCp * mExt;
  const double libre = ST + d.Qconv + kCp * mExt * d.Tout + C * Tz / d.dt;
  const double denW = mAire / d.dt + mExt;
  const double libreW = d.Qlat / kLatente + mExt * d.wout + wz * mAire / d.dt;
  // A node with nothing to exchange heat or moisture with keeps its state.
  auto temperatura = [&](double q) { return den != 0.0 ? float((q + libre) / den) : Tz; };
  auto humedad = [&](double qLat) { return denW != 0.0 ? float((qLat / kLatente + libreW) / denW) : wz; };

  Qsen = QlatSis = 0.0f;
  // Inverts the balance to find the loads that hold the set point at 50 % humidity. If the
  // sensible one exceeds Qmax, the limit applies and T drifts: with den 100, libre 2800 and Tset
  // 25, Qsen is -300; a limit of -200 leaves T at 26.
  auto consigna = [&](float Tset, float Qmax) {
    T = Tset;
    CorrienteAire x;
    x.ponthr(Tset, 50.0f, kPresion);
    w = x.dame("w");
    Qsen = float(den * T - libre);
    QlatSis = float((denW * w - libreW) * kLatente);
    if (std::fabs(Qsen) > std::fabs(Qmax)) {
      Qsen = Qmax;
      T = temperatura(Qsen);
      w = humedad(QlatSis);
    }
  };
  if (T > d.Tc && disponible) consigna(d.Tc, d.QfrMax);
  // Tests the T left by the cooling line, so with Th below Tc a node just cooled is not heated
  // too.
  if (T < d.Th && disponible) consigna(d.Th, d.QcalMax);

  // Streams not computed keep a new stream's state; the outdoor stream always carries
  // the outdoor air, so its reported state is the real one.
  O = corriente(d.Tout, d.wout, mExt);
  m = 0.0f;
  Ts = 0.0f;
  // Equality counts because consigna leaves T exactly on the set point when the power suffices.
  if (!(disponible && (T >= d.Tc || T <= d.Th))) return false;
  // Design supply is 15 degrees for cooling and 30 for heating, with a 5 degree shift on the
  // return: T = 25 gives -15 and T = 20 gives 15, each times kCp.
  const float salto = T > d.Th ? (15.0f - (T + 5.0f)) * kCp : (30.0f - (T - 5.0f)) * kCp;
  // A set point where the design difference vanishes takes the minimum flow.
  m = salto != 0.0f ? Qsen / salto : mExt;
  // Keeps the return flow m - mExt from going negative.
  m = std::max(m, mExt);
  CorrienteAire R;
  R.ponthr(T, 50.0f, kPresion);
  R.ponm(m - mExt, "kg/s");
  mezclar(O, R, M);
  const float tM = M.dame("t"), wM = M.dame("w");
  // Supply temperature that delivers Qsen at the final flow, using the moist-air heat of the mix.
  Ts = m > 0.0f ? tM + Qsen / ((1805.0f * wM + 1006.0f) * m) : 0.0f;
  S = corriente(Ts, wM, m);
  // The latent load of the streams replaces the estimate from consigna, and w is solved again to
  // agree with it.
  QlatSis = dameQLat(M, S);
  w = humedad(QlatSis);
  return true;
}

void ZonalZone::MetodoSistemaIdeal(int paso, std::vector<float>& polutantes) {
  DatosHora d;
  DameDatosHora(paso, d);
  const float mAire = d.Cair / kCp;
  const float C = d.Cmueble;
  const float hd = horaDelDia(d.t);
  const float Tz = temperaturaAire, wz = humedadAire;
  const float mInf = d.mInf;

  // Free-floating state with the infiltration only.
  double SA = 0.0, ST = 0.0;
  SumasSuperficie(d, SA, ST);
  const double den = C / d.dt + SA + kCp * mInf;
  const double denW = mAire / d.dt + mInf;
  // Same balance as in SistemaIdealDesde with no system heat, so both must use the same outdoor
  // flow, here mInf.
  float T = den != 0.0 ? float((ST + d.Qconv + kCp * mInf * d.Tout + C * Tz / d.dt) / den) : Tz;
  float w = denW != 0.0 ? float((d.Qlat / kLatente + mInf * d.wout + wz * mAire / d.dt) / denW) : wz;

  float Qsen = 0.0f, QlatSis = 0.0f, m = 0.0f, Ts = 0.0f;
  CorrienteAire O, M, S;
  SistemaIdealDesde(d, mInf, d.fan >= 0.5f, T, w, Qsen, QlatSis, m, Ts, O, M, S);
  CorrienteAire aire = corriente(T, w, 0.0f);
  const float Tnew = aire.dame("t"), wnew = aire.dame("w");

  BalancePolutantes(d, m, mInf, polutantes);
  // Well-mixed air: the elements all see the same temperature in front of them.
  std::fill(tAireLocal.begin(), tAireLocal.end(), Tnew);

  SalidasMetodo& s = salidas;
  s.horaDia = hd;
  s.tAire = Tnew;
  s.tExterior = d.Tout;
  s.wExterior = d.wout;
  s.tImpulsion = Ts;  // 0 when no supply air is computed
  s.wImpulsion = S.dame("w");
  s.tMezcla = M.dame("t");
  s.wMezcla = M.dame("w");
  s.caudalTotal = m + mInf;
  s.caudalExterior = O.dame("m");
  s.wAire = wnew;
  s.cargaSensible = Qsen;
  s.cargaLatente = QlatSis;
  s.hrExterior = O.dame("hr");
  s.thExterior = O.dame("th");
  temperaturaAire = Tnew;
  humedadAire = wnew;
  for (int k = 0; k < d.K; ++k) concentracionesZona[size_t(k)] = polutantes[size_t(k)];
}

}  // namespace motor

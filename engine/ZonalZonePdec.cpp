// FULLY-MIXED-PDEC and SISTEMA-IDEAL-PDEC: a downdraught evaporative cooling tower
// feeds the space with outdoor air cooled by the water it evaporates, with the
// supply-air system or the ideal system beside it.
#include <algorithm>
#include <cmath>

#include "core/NumeroC.h"
#include "engine/CorrienteAire.h"
#include "engine/Elemento.h"
#include "engine/Pdec.h"
#include "engine/ZonalZone.h"
#include "engine/ZonalZoneComun.h"

namespace motor {

using zonal::corriente;
using zonal::kCp;
using zonal::kLatente;
using zonal::kPresion;

namespace {

// The tower data of the space: the device of the last element that carries one. A space
// without a device has no tower (no water to evaporate).
struct DatosTorre {
  float RHmax = 60.0f, RHmin = 50.0f, RHmaxT = 80.0f, TmaxT = 35.0f, TminT = 12.0f;
  float Qa = 0.0f, dTd = 0.0f, Qw = 0.0f;
};

DatosTorre datosTorre(const std::vector<Elemento*>& elementos) {
  DatosTorre t;
  for (const Elemento* e : elementos) {
    if (!e->pdec) continue;
    const Pdec& p = *e->pdec;
    p.DameValor("Humedad relativa maxima", &t.RHmax);
    p.DameValor("Humedad relativa minima", &t.RHmin);
    p.DameValor("Humedad relativa maxima salida", &t.RHmaxT);
    p.DameValor("Temperatura maxima salida", &t.TmaxT);
    p.DameValor("Temperatura minima salida", &t.TminT);
    p.DameValor("Caudal aire", &t.Qa);
    p.DameValor("Salto termico", &t.dTd);
    p.DameValor("Caudal agua", &t.Qw);
  }
  return t;
}

// What the first solution of both methods leaves.
struct SolucionPdec {
  float hd = 0.0f, hrO = 0.0f, thO = 0.0f;
  float E = 0.0f, u = 0.0f, mP = 0.0f, Tp = 0.0f, wp = 0.0f;
  float mSup = 0.0f, Ts = 0.0f, Qsen = 0.0f, Qlat = 0.0f;
  float Tnew = 0.0f, wnew = 0.0f, RHnew = 0.0f;
  CorrienteAire O, M, S;
  bool disponible = false;
  double SA = 0.0, ST = 0.0;
};

float hrDe(float t, float w) {
  CorrienteAire c = corriente(t, w, 0.0f);
  return c.dame("hr");
}


// Steps shared by both methods: the tower, the air after it, the supply-air system and
// the balances of the node. The node's tower state N is updated here.
SolucionPdec primeraSolucionPdec(ZonalZone& z, const ZonalZone::DatosHora& d) {
  SolucionPdec r;
  const DatosTorre T = datosTorre(z.elementos);
  const float mAire = d.Cair / kCp;
  const float C = d.Cmueble;
  const float Tz = z.temperaturaAire, wz = z.humedadAire, RHz = z.humedadRelativa;
  r.hd = zonal::horaDelDia(d.t);
  ZonalZone::SumasSuperficie(d, r.SA, r.ST);
  const double SA = r.SA, ST = r.ST;
  r.disponible = C >= 0.5f;
  CorrienteAire& O = r.O;
  O = corriente(d.Tout, d.wout, d.mOA);
  r.thO = O.dame("th");
  r.Tp = d.Tout;
  r.wp = d.wout;

  if (r.disponible) {
    // The tower relation: E kg/s of water evaporated cool the design air by dTc.
    auto torre = [&](float E) {
      const float dTc = std::pow(std::sqrt(T.dTd) * E * kLatente / (T.Qa * kCp), 2.0f / 3.0f);
      if (!(E > 0.0f) || !(dTc > 0.0f)) {
        r.mP = 0.0f;
        r.Tp = d.Tout;
        r.wp = d.wout;
        return;
      }
      r.Tp = d.Tout - dTc;
      r.mP = E * kLatente / (kCp * dTc);
      r.wp = d.wout + E / r.mP;
    };
    const bool conTorre = T.Qa > 0.0f && T.dTd > 0.0f && T.Qw != 0.0f;
    if (conTorre && d.Tout >= T.TminT && O.dame("hr") <= T.RHmaxT) {
      r.u = (d.mOA / T.Qa) * (d.mOA / T.Qa) * d.mOA * kCp * T.dTd / kLatente;
      float Emax = r.u;
      if (!(r.thO > Tz)) {
        O.ponhr_h(T.RHmaxT, O.dame("h"), kPresion);
        const float Tsat = O.dame("t");
        if (!(Tsat > Tz)) {
          Emax = std::sqrt((d.Tout - Tsat) / T.dTd) * T.Qa * kCp * (d.Tout - Tsat) / kLatente;
          if (Emax > T.Qw) {
            const float Tq =
                d.Tout - std::pow(std::sqrt(T.dTd) * T.Qw * kLatente / (T.Qa * kCp), 2.0f / 3.0f);
            Emax = Tq > Tz ? r.u : T.Qw;
          }
        }
      }
      // Equal humidity limits leave no band: below the limit the tower evaporates all it can.
      const float f = T.RHmax != T.RHmin ? (T.RHmax - RHz) / (T.RHmax - T.RHmin) : (RHz < T.RHmax ? 1.0f : 0.0f);
      r.E = r.u + f * (Emax - r.u);
      if (r.E > Emax) r.E = Emax;
      if (r.E < r.u) r.E = r.u;
      torre(r.E);
      if (Tz - r.Tp < -1.0f && z.contadorPdec == 1)
        z.contadorPdec = 0;
      else if (Tz - r.Tp > 1.0f && z.contadorPdec == 0)
        z.contadorPdec = 1;
      if (z.contadorPdec == 0) {
        r.E = r.u;
        torre(r.E);
      }
      if (r.Tp > T.TmaxT || r.Tp < T.TminT) {
        r.mP = 0.0f;
        r.E = 0.0f;
      }
    }
    if (r.mP == 0.0f) r.E = 0.0f;

    // The air of the space with the tower air alone.
    float Ta = Tz, wa = wz;
    if (r.mP == 0.0f) {
      r.Tp = d.Tout;
      r.wp = d.wout;
    } else {
      Ta = float((ST + d.Qconv + kCp * r.mP * r.Tp + C * Tz / d.dt) / (SA + C / d.dt + kCp * r.mP));
      wa = zonal::humedadPaso(wz, {r.mP}, {r.wp}, d.Qlat, mAire, d.dt);
    }

    // The supply-air system on the return air after the tower (no heat recovery).
    r.mSup = d.mSup;
    CorrienteAire R = corriente(Ta, wa, 0.0f);
    if (r.mP != 0.0f) {
      R.ponm(r.mSup, "kg/s");
      O.ponm(0.0f, "kg/s");
    } else {
      O.ponm(d.mOA, "kg/s");
      R.ponm(r.mSup - d.mOA, "kg/s");
    }
    mezclar(O, R, r.M);
    const float tM = r.M.dame("t"), wM = r.M.dame("w"), mM = r.M.dame("m");
    const float cp = 1805.0f * wM + 1006.0f;
    const float TfrMin = std::max(mM > 0.0f ? tM + (d.QfrMax / mM) / cp : tM, 11.0f);
    const float TcalMax = std::min(mM > 0.0f ? tM + (d.QcalMax / mM) / cp : tM, 30.0f);
    r.Ts = ZonalZone::ControlImpulsion(d, Tz, tM, TfrMin, TcalMax);
    if (ZonalZone::BandaControl(d, Tz) == 2 && r.mP >= d.mOA) r.mSup = 0.0f;  // the tower alone ventilates
    if (T.Qw == 0.0f && tM < r.Ts && r.mSup != 0.0f)
      r.Ts = float(((SA + C / d.dt + kCp * (r.mSup + r.mP)) * d.Th - (ST + d.Qconv + kCp * r.mP * r.Tp + C * Tz / d.dt)) /
                   (kCp * r.mSup));
    r.S = tM < r.Ts ? calentar(r.M, "t", r.Ts) : enfriar(r.M, r.Ts);
    r.Qsen = dameQSen(r.M, r.S);
    r.Qlat = dameQLat(r.M, r.S);
  } else {
    z.contadorPdec = 0;
    O.ponm(d.mInf, "kg/s");
    r.M = r.S = O;
    r.Ts = d.Tout;
    r.mSup = 0.0f;
    r.mP = d.mInf;  // the infiltration takes the tower's place in the balances
  }
  r.hrO = O.dame("hr");

  const double den = SA + C / d.dt + kCp * (r.mSup + r.mP);
  r.Tnew = den != 0.0
               ? float((ST + d.Qconv + kCp * r.mSup * r.Ts + kCp * r.mP * r.Tp + C * Tz / d.dt) / den)
               : Tz;
  const float m = r.mP + r.mSup;
  if (m != 0.0f && mAire > 0.0f) {
    const float x = std::exp(-m * d.dt / mAire);
    r.wnew = (1.0f - x) * (r.S.dame("w") * r.mSup + r.wp * r.mP + d.Qlat / kLatente) / m + x * wz;
  } else {
    r.wnew = wz;
  }
  r.RHnew = hrDe(r.Tnew, r.wnew);
  return r;
}

}  // namespace

void ZonalZone::escribeTrazaPdec(float t, const std::array<float, 16>& v) {
  const int H = int(std::floor(t));
  if (H < 1 || H > 8760) return;
  escribeTraza(ficheroPdec, numeroc::formato("%f %f %f %f %f %f %f %f %f %f %f %f %e %e %e %e\r\n", v[0], v[1], v[2],
                                             v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13],
                                             v[14], v[15]));
}

void ZonalZone::MetodoMezclaCompletaPDEC(int paso, std::vector<float>& polutantes) {
  DatosHora d;
  DameDatosHora(paso, d);
  SolucionPdec r = primeraSolucionPdec(*this, d);

  // This method balances no pollutants: the air keeps its concentrations.
  polutantes.assign(concentracionesZona.begin(), concentracionesZona.end());

  SalidasMetodo& s = salidas;
  s.horaDia = r.hd;
  s.tAire = r.Tnew;
  s.tExterior = d.Tout;
  s.wExterior = d.wout;
  s.tImpulsion = r.Ts;
  s.wImpulsion = r.S.dame("w");
  s.tMezcla = r.Tp;
  s.wMezcla = r.wp;
  s.caudalTotal = r.mSup;
  s.caudalExterior = r.mP;
  s.wAire = r.wnew;
  s.cargaSensible = r.Qsen;
  s.cargaLatente = r.Qlat;
  s.hrExterior = r.hrO;
  s.thExterior = r.thO;
  temperaturaAire = r.Tnew;
  humedadAire = r.wnew;
  humedadRelativa = r.RHnew;
  escribeTrazaPdec(d.t, {r.hd, d.Tout, r.hrO, r.thO, r.Ts, r.S.dame("hr"), r.Tp, hrDe(r.Tp, r.wp), r.Tnew,
                         r.RHnew, r.mSup, r.mP, r.Qsen, r.Qlat, r.E, r.u});
}

void ZonalZone::MetodoSistemaIdealPDEC(int paso, std::vector<float>& polutantes) {
  DatosHora d;
  DameDatosHora(paso, d);
  SolucionPdec r = primeraSolucionPdec(*this, d);
  const float mAire = d.Cair / kCp;
  const float C = d.Cmueble;
  const float Tz = temperaturaAire, wz = humedadAire;

  // The air again with the tower alone; then the ideal system from there.
  const double den = r.SA + C / d.dt + kCp * r.mP;
  float T = den != 0.0 ? float((r.ST + d.Qconv + kCp * r.mP * r.Tp + C * Tz / d.dt) / den) : Tz;
  float w = zonal::humedadPaso(wz, {r.mP}, {r.wp}, d.Qlat, mAire, d.dt);
  float Qsen = 0.0f, QlatSis = 0.0f, m = 0.0f, Ts = 0.0f;
  CorrienteAire O, M, S;
  SistemaIdealDesde(d, d.mOA, r.disponible, T, w, Qsen, QlatSis, m, Ts, O, M, S);
  CorrienteAire aire = corriente(T, w, 0.0f);
  const float Tnew = aire.dame("t"), wnew = aire.dame("w");

  BalancePolutantes(d, m, d.mOA, polutantes);
  std::fill(tAireLocal.begin(), tAireLocal.end(), Tnew);

  SalidasMetodo& s = salidas;
  s.horaDia = r.hd;
  s.tAire = Tnew;
  s.tExterior = d.Tout;
  s.wExterior = d.wout;
  s.tImpulsion = Ts;  // 0 when the ideal part computes no supply air
  s.wImpulsion = S.dame("w");
  s.tMezcla = r.Tp;
  s.wMezcla = r.wp;
  s.caudalTotal = m;
  s.caudalExterior = r.mP;
  s.wAire = wnew;
  s.cargaSensible = Qsen;
  s.cargaLatente = QlatSis;
  s.hrExterior = O.dame("hr");
  s.thExterior = r.thO;
  temperaturaAire = Tnew;
  humedadAire = wnew;
  humedadRelativa = r.RHnew;
  for (int k = 0; k < d.K; ++k) concentracionesZona[size_t(k)] = polutantes[size_t(k)];
  escribeTrazaPdec(d.t, {r.hd, d.Tout, r.hrO, r.thO, Ts, S.dame("hr"), r.Tp, hrDe(r.Tp, r.wp), Tnew,
                         r.RHnew, m, r.mP, Qsen, QlatSis, r.E, r.u});
}

}  // namespace motor

// FULLY-MIXED-AIR-RADIATOR and SISTEMA-IDEAL-AIR-RADIATOR: outdoor air cooled in the
// roof air radiator enters the space in place of the infiltration, beside the
// supply-air system or the ideal system.
#include <algorithm>
#include <cmath>

#include "engine/AirRadiator.h"
#include "engine/CorrienteAire.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/ZonalZone.h"
#include "engine/ZonalZoneComun.h"

namespace motor {

using zonal::corriente;
using zonal::kCp;

namespace {

// The fully mixed solution with the radiator air: what both methods start from.
struct SolucionRadiador {
  // mR and Tr are the flow and temperature of the radiator air, kept apart from the supply
  // system's mSup and Ts.
  float hd = 0.0f, mR = 0.0f, Tr = 0.0f;
  float mSup = 0.0f, Ts = 0.0f, Qsen = 0.0f, Qlat = 0.0f, Tnew = 0.0f, wnew = 0.0f;
  CorrienteAire O, M, S;
  // Surface sums kept so that the ideal method can solve the balance again without recomputing
  // them.
  double SA = 0.0, ST = 0.0;
};

}  // namespace

// Uses the first element that carries a radiator. With none, or with it switched off, the result
// is no flow at outdoor temperature, which leaves the balances unchanged.
void ZonalZone::AireRadiador(const DatosHora& d, float& mR, float& Tr) {
  mR = 0.0f;
  Tr = d.Tout;
  AirRadiator* radiador = nullptr;
  for (Elemento* e : elementos)
    if (e->radiadorAire) {
      radiador = e->radiadorAire;
      break;
    }
  if (!radiador) return;
  const int horas = std::max(entorno::numHoras(), 1);
  const int n = std::clamp(int(std::floor(d.t)), 0, horas - 1);
  float op = 0.0f;
  radiador->DameValorHorario("Funcionamiento", n, &op);
  // Has to run before the outlet values are read; it is called even in hours when the radiator is
  // off.
  radiador->CalculaHora(d.Tout, interpola(entorno::clima().cielo, d.t));
  // Only a value of exactly 1 turns it on; 0.5 counts as off.
  if (op == 1.0f) {
    Tr = radiador->temperaturaSalida;
    // Flow per metre of width times the width: 0.05 by 4 m gives 0.2 kg/s.
    mR = radiador->caudalPorAncho * radiador->ancho;
  }
}

namespace {

// Leaves the node's stored air untouched, so the calling method can still start from the previous
// temperature and humidity.
SolucionRadiador mezclaRadiador(ZonalZone& z, const ZonalZone::DatosHora& d) {
  SolucionRadiador r;
  r.hd = zonal::horaDelDia(d.t);
  z.AireRadiador(d, r.mR, r.Tr);
  const float mAire = d.Cair / kCp;
  const float C = d.Cmueble;
  const float Tz = z.temperaturaAire, wz = z.humedadAire;
  if (C >= 0.5f) {
    CorrienteAire R;
    float TfrMin = 0.0f, TcalMax = 0.0f;
    z.MezclaSistema(d, true, r.O, R, r.M, TfrMin, TcalMax);
    r.mSup = d.mSup;
    r.Ts = ZonalZone::ControlImpulsion(d, Tz, r.M.dame("t"), TfrMin, TcalMax);
    r.S = r.M.dame("t") < r.Ts ? calentar(r.M, "t", r.Ts) : enfriar(r.M, r.Ts);
    r.Qsen = dameQSen(r.M, r.S);
    r.Qlat = dameQLat(r.M, r.S);
  } else {
    // Without the system the radiator air stands in for the three streams. mSup stays 0, so it
    // enters the balances once, through mR.
    r.O = corriente(r.Tr, d.wout, r.mR);
    r.M = r.S = r.O;
    r.Ts = r.Tr;
  }
  ZonalZone::SumasSuperficie(d, r.SA, r.ST);
  // With C and mSup at 0, SA 60, ST 1500, Qconv 0, kCp * mR equal to 40 and Tr 15, the air comes
  // to (1500 + 600) / 100 = 21 degrees.
  const double den = C / d.dt + r.SA + kCp * (r.mSup + r.mR);
  r.Tnew = den != 0.0
               ? float((r.ST + d.Qconv + kCp * r.mSup * r.Ts + kCp * r.mR * r.Tr + C * Tz / d.dt) / den)
               : Tz;
  const float wS = r.S.dame("w");
  // Flows and humidities pair up by position. The radiator air enters with the outdoor humidity,
  // as only its temperature has changed.
  r.wnew = zonal::humedadPaso(wz, {r.mSup, r.mR}, {wS, d.wout}, d.Qlat, mAire, d.dt);
  CorrienteAire aire = corriente(r.Tnew, r.wnew, 0.0f);
  r.Tnew = aire.dame("t");
  r.wnew = aire.dame("w");
  return r;
}

}  // namespace

void ZonalZone::MetodoMezclaCompletaRadiador(int paso, std::vector<float>& polutantes) {
  DatosHora d;
  DameDatosHora(paso, d);
  SolucionRadiador r = mezclaRadiador(*this, d);
  // Needs the old concentracionesZona, which the last loop overwrites.
  BalancePolutantes(d, r.mSup, d.mOA, polutantes);

  SalidasMetodo& s = salidas;
  s.horaDia = r.hd;
  s.tAire = r.Tnew;
  s.tExterior = d.Tout;
  s.wExterior = d.wout;
  s.tImpulsion = r.Ts;
  s.wImpulsion = r.S.dame("w");
  s.tMezcla = r.M.dame("t");
  s.wMezcla = r.M.dame("w");
  s.caudalTotal = r.mSup + r.mR;
  s.caudalExterior = r.O.dame("m");
  s.wAire = r.wnew;
  s.cargaSensible = r.Qsen;
  s.cargaLatente = r.Qlat;
  s.hrExterior = r.O.dame("hr");
  s.thExterior = r.O.dame("th");
  temperaturaAire = r.Tnew;
  humedadAire = r.wnew;
  for (int k = 0; k < d.K; ++k) concentracionesZona[size_t(k)] = polutantes[size_t(k)];
}

// Solves the fully mixed case first for the radiator air and the fallback streams, then conditions
// the node with the ideal system.
void ZonalZone::MetodoSistemaIdealRadiador(int paso, std::vector<float>& polutantes) {
  DatosHora d;
  DameDatosHora(paso, d);
  SolucionRadiador r = mezclaRadiador(*this, d);
  const float mAire = d.Cair / kCp;
  const float C = d.Cmueble;
  const float Tz = temperaturaAire, wz = humedadAire;

  // The air again with the radiator alone; then the ideal system from there.
  const double den = C / d.dt + r.SA + kCp * r.mR;
  float T = den != 0.0 ? float((r.ST + d.Qconv + kCp * r.mR * r.Tr + C * Tz / d.dt) / den) : Tz;
  float w = zonal::humedadPaso(wz, {r.mR}, {d.wout}, d.Qlat, mAire, d.dt);
  float Qsen = 0.0f, QlatSis = 0.0f, m = 0.0f, Ts = 0.0f;
  CorrienteAire O, M, S;
  // Uses the same test on C as mezclaRadiador, so both stages agree on whether a system exists.
  const bool ideal = SistemaIdealDesde(d, d.mOA, C >= 0.5f, T, w, Qsen, QlatSis, m, Ts, O, M, S);
  CorrienteAire aire = corriente(T, w, 0.0f);
  const float Tnew = aire.dame("t"), wnew = aire.dame("w");
  std::fill(tAireLocal.begin(), tAireLocal.end(), Tnew);

  // Where the ideal part made no supply air the fully mixed one carries over.
  if (!ideal) {
    // Only flow, supply temperature and streams are carried over; Tnew and wnew remain those of
    // the second stage.
    m = r.mSup;
    Ts = r.Ts;
    O = r.O;
    M = r.M;
    S = r.S;
  }
  // Comes after the fallback so that it sees the final supply flow.
  BalancePolutantes(d, m, d.mOA, polutantes);

  SalidasMetodo& s = salidas;
  s.horaDia = r.hd;
  s.tAire = Tnew;
  s.tExterior = d.Tout;
  s.wExterior = d.wout;
  s.tImpulsion = Ts;
  s.wImpulsion = S.dame("w");
  s.tMezcla = M.dame("t");
  s.wMezcla = M.dame("w");
  s.caudalTotal = m + r.mR;
  s.caudalExterior = O.dame("m");
  s.wAire = wnew;
  // Loads belong to the ideal stage alone: with the fallback streams they are reported as 0, not
  // as r.Qsen and r.Qlat.
  s.cargaSensible = ideal ? Qsen : 0.0f;
  s.cargaLatente = ideal ? QlatSis : 0.0f;
  s.hrExterior = O.dame("hr");
  s.thExterior = O.dame("th");
  temperaturaAire = Tnew;
  humedadAire = wnew;
  for (int k = 0; k < d.K; ++k) concentracionesZona[size_t(k)] = polutantes[size_t(k)];
}

}  // namespace motor

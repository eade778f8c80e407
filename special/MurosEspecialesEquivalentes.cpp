// The equivalent parameters of a special wall: the cavity step shared by the four cavity
// walls, the operation of each kind and the glazed gallery's. Every stored result is a
// 32-bit float; the values the steps read are the stored ones.
#include <cmath>

#include "core/AvisoCarga.h"
#include "core/Texto1252.h"
#include "special/MurosEspeciales.h"

namespace {

// Used as the base in std::pow to obtain exponentials.
constexpr double kE = 2.718281828459045;
// Exterior and interior surface resistances and the volumetric heat capacity of air.
constexpr double kRse = 0.04;
constexpr double kRsi = 0.13;
// Multiplied by an air flow, this gives the heat the air carries per degree.
constexpr double kCapacidadAire = 1200.0;

// Formulas run in double and are rounded once, on storing. The casts to double inside them stop a
// product of two floats from being rounded halfway, so removing one can change the last digits.
float f32(double v) { return static_cast<float>(v); }

}  // namespace

// A snapshot of what the calculations overwrite, including the widths and height that the cavity
// step adjusts. Finitos walks through it as a row of floats beginning at anchura, so members must
// stay float and anchura first. A new result has to be added here, in Guarda and in Restaura.
struct MurosEspeciales::Resultados {
  float anchura, Ancho, AlturaForm;
  float R_vr, U_e, U_i, U_0, R_absv_ext, R_vent, HCamara, AreaCamara, CaudalCamara, kappa;
  float U_cvVent, As_cvVent, A_0, U_cvTotal, A_cvTotal, U_vent, A_vent, U_verano, As_verano;
  float h_cv_ext, h_rv_ext, ALPHA_v, h_c0_ext, h_r0_ext, ALPHA_sv, h_cVerano, h_rVerano, ALPHAVerano;
  float R_EV_GAL, ALPHA_V_GAL, B_ALPHA_V, FI_1_ALPHA_V, FI_2_ALPHA_V, H_OP_ALPHA_V, G_ventanasGal;
};

// The values are matched by position. Since they are floats throughout, two swapped entries would
// compile and silently exchange results, and one left off the end would become zero.
MurosEspeciales::Resultados MurosEspeciales::Guarda() const {
  return {anchura,   Ancho,        AlturaForm,   R_vr,      U_e,         U_i,          U_0,          R_absv_ext,
          R_vent,    HCamara,      AreaCamara,   CaudalCamara, kappa,    U_cvVent,     As_cvVent,    A_0,
          U_cvTotal, A_cvTotal,    U_vent,       A_vent,    U_verano,    As_verano,    h_cv_ext,     h_rv_ext,
          ALPHA_v,   h_c0_ext,     h_r0_ext,     ALPHA_sv,  h_cVerano,   h_rVerano,    ALPHAVerano,  R_EV_GAL,
          ALPHA_V_GAL, B_ALPHA_V,  FI_1_ALPHA_V, FI_2_ALPHA_V, H_OP_ALPHA_V, G_ventanasGal};
}

void MurosEspeciales::Restaura(const Resultados& r) {
  anchura = r.anchura, Ancho = r.Ancho, AlturaForm = r.AlturaForm;
  R_vr = r.R_vr, U_e = r.U_e, U_i = r.U_i, U_0 = r.U_0, R_absv_ext = r.R_absv_ext, R_vent = r.R_vent;
  HCamara = r.HCamara, AreaCamara = r.AreaCamara, CaudalCamara = r.CaudalCamara, kappa = r.kappa;
  U_cvVent = r.U_cvVent, As_cvVent = r.As_cvVent, A_0 = r.A_0, U_cvTotal = r.U_cvTotal, A_cvTotal = r.A_cvTotal;
  U_vent = r.U_vent, A_vent = r.A_vent, U_verano = r.U_verano, As_verano = r.As_verano;
  h_cv_ext = r.h_cv_ext, h_rv_ext = r.h_rv_ext, ALPHA_v = r.ALPHA_v, h_c0_ext = r.h_c0_ext, h_r0_ext = r.h_r0_ext;
  ALPHA_sv = r.ALPHA_sv, h_cVerano = r.h_cVerano, h_rVerano = r.h_rVerano, ALPHAVerano = r.ALPHAVerano;
  R_EV_GAL = r.R_EV_GAL, ALPHA_V_GAL = r.ALPHA_V_GAL, B_ALPHA_V = r.B_ALPHA_V, FI_1_ALPHA_V = r.FI_1_ALPHA_V;
  FI_2_ALPHA_V = r.FI_2_ALPHA_V, H_OP_ALPHA_V = r.H_OP_ALPHA_V, G_ventanasGal = r.G_ventanasGal;
}

// Infinity and NaN both fail. The whole snapshot is tested, not just what the current kind has
// calculated.
bool MurosEspeciales::Finitos() const {
  const Resultados r = Guarda();
  const float* p = &r.anchura;
  for (size_t i = 0; i < sizeof(Resultados) / sizeof(float); ++i)
    if (!std::isfinite(p[i])) return false;
  return true;
}

// A zero width, area or resistance leaves results that are not numbers: those are not
// kept, the previous values come back and the check log says why.
bool MurosEspeciales::Confirma(const Resultados& antes) {
  // antes must have been taken before the first result was written, or the restored values would
  // already be mixed with new ones.
  if (Finitos()) return true;
  Restaura(antes);
  AvisoCarga::AnadeError(kTipo, nombre + texto1252::desdeUtf8(": no se pueden calcular sus parámetros equivalentes "
                                                              "(anchura, altura, área o resistencia nulas); se "
                                                              "conservan los anteriores."));
  return false;
}

// A gallery has its own model and skips the cavity step. The other kinds need that step first,
// because their formulas read the U_0, U_e, U_i, R_vent and kappa it stores. A kind that matches
// none of the names gets the cavity values alone.
void MurosEspeciales::CalculaEquivalentes() {
  if (EsGaleria()) {
    CalculaEquivalentesGaleria();
    return;
  }
  CalculaResistenciasCamara();
  if (tipoElementoCA == tiposmuroespecial::MuroTrombe()) CalculaEquivalentesTrombe();
  else if (tipoElementoCA == tiposmuroespecial::MuroSolar()) CalculaEquivalentesMuroSolar();
  else if (tipoElementoCA == tiposmuroespecial::Parietodinamico()) CalculaEquivalentesParietodinamico();
  else if (tipoElementoCA == tiposmuroespecial::FachadaVentilada()) CalculaEquivalentesFachadaVentilada();
}

void MurosEspeciales::CalculaResistenciasCamara() {
  const Resultados antes = Guarda();
  // A non-zero Ancho wins over anchura, and both end up equal: Ancho 4 with anchura 3 gives 4 for
  // both, Ancho 0 with anchura 3 gives 3.
  if (Ancho != 0.0f) anchura = Ancho;
  AlturaForm = altura;
  Ancho = anchura;
  AreaCamara = f32(static_cast<double>(AlturaForm) * Ancho);
  CaudalCamara = f32(static_cast<double>(Velocidad) * Espesor * Ancho);
  R_vr = f32(h_r / ((2.0 * h_r + h_c) * h_c));
  // Half of the cavity's resistance goes to each side, so U_e and U_i run from the middle of the
  // cavity outwards and inwards. U_0 is the two in series: U_e 2 and U_i 3 give 6 / 5 = 1.2.
  U_e = f32(1.0 / (kRse + Ree + 0.5 * Rc));
  U_i = f32(1.0 / (kRsi + Rei + 0.5 * Rc));
  U_0 = f32(static_cast<double>(U_i) * U_e / (static_cast<double>(U_i) + U_e));
  // Behind a transparent leaf the sun is absorbed past the outer leaf and the cavity, so their
  // resistances count; on an opaque leaf it is absorbed at the outer face and only the surface
  // resistance does.
  if (transparente) {
    R_absv_ext = f32(kRse + Ree + Rc);
    R_vent = f32((Rei + kRsi) * U_0 / U_e);
  } else {
    R_absv_ext = f32(kRse);
    R_vent = f32(kRse * U_0 / U_i);
  }
  HCamara = f32(1.0 / (1.0 / (static_cast<double>(U_e) + U_i) + R_vr));
  // Still air would divide by zero, so kappa is set to 1; the carried heat is zero anyway, as
  // datosCamara multiplies by the flow. Otherwise area 10, HCamara 2.78 and flow 0.05 give 1 -
  // e^(-27.8/60), about 0.37.
  if (CaudalCamara == 0.0f)
    kappa = 1.0f;
  else
    kappa = f32(1.0 - std::pow(kE, -static_cast<double>(AreaCamara) * HCamara / (kCapacidadAire * CaudalCamara)));
  // This needs its own test because a zero area can still leave finite values here, which Confirma
  // would accept. The earlier area comes back too, and that is the one the kind's own step then
  // tests.
  if (AreaCamara <= 0.0f) {
    // Every kind divides by the cavity's area.
    Restaura(antes);
    AvisoCarga::AnadeError(kTipo, nombre + texto1252::desdeUtf8(": la cámara no tiene área (altura o anchura "
                                                                "nulas); se conservan sus parámetros anteriores."));
    return;
  }
  Confirma(antes);
}

namespace {

// What every cavity kind derives from the cavity step.
struct Camara {
  // A is the cavity's area, c the heat its air carries per degree, corrected by kappa, f a factor
  // that falls as Efusividad grows, and alfa the absorptance that applies.
  double A, c, f, alfa;
};

Camara datosCamara(const MurosEspeciales& m, bool alfaSiempreExterior) {
  Camara k{};
  k.A = m.AreaCamara;
  k.c = kCapacidadAire * m.CaudalCamara * m.kappa;
  // For an Efusividad of zero or more, f lies between 1 and 0.1: 0 gives 1, and 1000 gives about
  // 0.43.
  k.f = static_cast<float>(0.9 * std::pow(kE, -0.001 * m.Efusividad) + 0.1);
  // The ventilated façade asks for the exterior absorptance even when its outer leaf is
  // transparent.
  k.alfa = (m.transparente && !alfaSiempreExterior) ? static_cast<double>(m.g) * m.ALPHAInt : m.ALPHAExt;
  return k;
}

}  // namespace

bool MurosEspeciales::CalculaEquivalentesTrombe() {
  // Taken after the cavity step, so a refusal here brings back this kind's earlier results and
  // keeps the new cavity values.
  const Resultados antes = Guarda();
  if (AreaCamara <= 0.0f) return true;  // the cavity step has said why
  const Camara k = datosCamara(*this, false);
  // Negative for positive inputs: here the ventilation lowers the transmittance. With c 22.2, U_0
  // 1.2, area 10 and U_i + U_e = 5 it is about -0.53.
  U_cvVent = f32(-k.c * U_0 / (k.A * (static_cast<double>(U_i) + U_e)));
  U_vent = f32(k.c * k.f * (static_cast<double>(U_0) / U_i) / k.A);
  // An open cavity raises the summer value: the same figures with U_e 2 give 1.2 × 1.667, about
  // 2.0. A closed one keeps U_0.
  U_verano = camara ? f32(U_0 * (1.0 + k.c * (static_cast<double>(U_0) / U_e) / (k.A * U_e))) : U_0;
  A_0 = f32(k.alfa * U_0 * R_absv_ext);
  As_cvVent = f32(-k.alfa * R_vent * (static_cast<double>(U_0) / U_e) * k.c / k.A);
  A_vent = f32(k.alfa * R_vent * k.c * k.f / k.A);
  As_verano = camara ? f32((static_cast<double>(A_0) + As_cvVent) * FS) : f32(static_cast<double>(A_0) * FS);
  const float Rsv = f32(1.0 / U_verano - Rei - kRse);
  ALPHAVerano = f32(As_verano / (static_cast<double>(Rsv) * U_verano));
  const float R1 = f32(static_cast<double>(Rc) + Ree + kRse);
  ALPHA_sv = transparente ? f32(static_cast<double>(g) * ALPHAInt)
                          : f32(ALPHAExt * kRse * U_0 / (1.0 - (Rei + kRsi) * U_0));
  const float R2 = f32(1.0 / (static_cast<double>(U_0) + U_cvVent) - Rei - kRsi);
  ALPHA_v = f32((static_cast<double>(A_0) + As_cvVent) / (1.0 - (Rei + kRsi) * (static_cast<double>(U_0) + U_cvVent)));
  // 0.84 and 0.16 add up to 1, so each h_c and h_r pair sums to the inverse of its resistance: R1
  // 0.5 gives 1.68 and 0.32, together 2.
  h_c0_ext = f32(0.84 / R1);
  h_cv_ext = f32(0.84 / R2);
  h_r0_ext = f32(0.16 / R1);
  h_rv_ext = f32(0.16 / R2);
  h_cVerano = f32(0.84 / Rsv);
  h_rVerano = f32(0.16 / Rsv);
  U_cvTotal = f32(static_cast<double>(U_0) + U_cvVent);
  A_cvTotal = f32(static_cast<double>(A_0) + As_cvVent);
  Confirma(antes);
  // True is returned even when Confirma has put the earlier values back; the refusal shows in the
  // check log.
  return true;
}

// There is no ventilation term here: of k only alfa is used, nothing is divided by the area, and
// so the area is not tested. The totals are plain U_0 and A_0, and camara has no effect.
bool MurosEspeciales::CalculaEquivalentesMuroSolar() {
  const Resultados antes = Guarda();
  const Camara k = datosCamara(*this, false);
  U_verano = U_0;
  A_0 = f32(k.alfa * U_0 * R_absv_ext);
  As_verano = f32(static_cast<double>(A_0) * FS);
  const float Rsv = f32(1.0 / U_verano - Rei - kRsi);
  ALPHAVerano = f32(As_verano / (static_cast<double>(Rsv) * U_verano));
  const float R1 = f32(static_cast<double>(Rc) + Ree + kRse);
  ALPHA_sv = transparente ? f32(static_cast<double>(g) * ALPHAInt)
                          : f32(ALPHAExt * kRse * U_0 / (1.0 - (Rei + kRsi) * U_0));
  h_c0_ext = f32(0.84 / R1);
  h_r0_ext = f32(0.16 / R1);
  h_cVerano = f32(0.84 / Rsv);
  h_rVerano = f32(0.16 / Rsv);
  U_cvTotal = U_0;
  A_cvTotal = A_0;
  Confirma(antes);
  return true;
}

// The ventilated façade gets no summer or unventilated coefficients; those fields keep what they
// held.
bool MurosEspeciales::CalculaEquivalentesFachadaVentilada() {
  const Resultados antes = Guarda();
  if (AreaCamara <= 0.0f) return true;  // the cavity step has said why
  const Camara k = datosCamara(*this, true);
  // Positive here, unlike the Trombe wall's: U_0 / U_e = 0.6, c 22.2 and area 10 add 22.2 × 0.36 /
  // 10, about 0.8.
  U_cvVent = f32(k.c * U_0 * U_0 / (k.A * U_e * U_e));
  A_0 = f32(k.alfa * U_0 * R_absv_ext);
  As_cvVent = f32(-k.alfa * R_vent * (static_cast<double>(U_0) / U_e) * k.c / k.A);
  const float R2 = f32(1.0 / (static_cast<double>(U_0) + U_cvVent) - Rei - kRsi);
  ALPHA_v = f32((static_cast<double>(A_0) + As_cvVent) / (1.0 - (Rei + kRsi) * (static_cast<double>(U_0) + U_cvVent)));
  h_cv_ext = f32(0.84 / R2);
  h_rv_ext = f32(0.16 / R2);
  U_cvTotal = f32(static_cast<double>(U_0) + U_cvVent);
  A_cvTotal = f32(static_cast<double>(A_0) + As_cvVent);
  Confirma(antes);
  return true;
}

bool MurosEspeciales::CalculaEquivalentesParietodinamico() {
  const Resultados antes = Guarda();
  if (AreaCamara <= 0.0f) return true;  // the cavity step has said why
  const Camara k = datosCamara(*this, false);
  U_cvVent = f32(k.c * U_0 * U_0 / (k.A * U_e * U_e));
  // The sign is opposite to the Trombe wall's U_vent, and the ratio is taken to U_e instead of
  // U_i. ALPHA_sv, h_c0_ext and h_r0_ext are not set for this kind.
  U_vent = f32(-k.c * k.f * (static_cast<double>(U_0) / U_e) / k.A);
  U_verano = camara ? f32(U_0 * (1.0 + k.c * (static_cast<double>(U_0) / U_e) / (k.A * U_e))) : U_0;
  A_0 = f32(k.alfa * U_0 * R_absv_ext);
  As_cvVent = f32(-k.alfa * R_vent * (static_cast<double>(U_0) / U_e) * k.c / k.A);
  A_vent = f32(k.alfa * R_vent * k.c * k.f / k.A);
  As_verano = camara ? f32((static_cast<double>(A_0) + As_cvVent) * FS) : f32(static_cast<double>(A_0) * FS);
  const float Rsv = f32(1.0 / U_verano - Rei - kRse);
  ALPHAVerano = f32(As_verano / (static_cast<double>(Rsv) * U_verano));
  const float R2 = f32(1.0 / (static_cast<double>(U_0) + U_cvVent) - Rei - kRsi);
  ALPHA_v = f32((static_cast<double>(A_0) + As_cvVent) / (1.0 - (Rei + kRsi) * (static_cast<double>(U_0) + U_cvVent)));
  h_cv_ext = f32(0.84 / R2);
  h_rv_ext = f32(0.16 / R2);
  h_cVerano = f32(0.84 / Rsv);
  h_rVerano = f32(0.16 / Rsv);
  U_cvTotal = f32(static_cast<double>(U_0) + U_cvVent);
  A_cvTotal = f32(static_cast<double>(A_0) + As_cvVent);
  Confirma(antes);
  return true;
}

bool MurosEspeciales::CalculaEquivalentesGaleria() {
  const Resultados antes = Guarda();
  const double H = altura, W = Ancho;
  const double x1 = X1, x2 = X2, y1 = Y1, y2 = Y2;
  const double Ld = lateralDerecho ? 1.0 : 0.0, Li = lateralIzquierdo ? 1.0 : 0.0;
  const double Aop = AreaOpacaBase, Aw = AreaVentanasBase;
  // Both are divisors further down. Nothing has been written yet, so there is nothing to restore.
  // A base wall without windows is accepted and handled below.
  if (Aop <= 0.0 || W <= 0.0) {
    AvisoCarga::AnadeError(kTipo, nombre + texto1252::desdeUtf8(": la galería no tiene anchura o el muro base no "
                                                                "tiene parte opaca; se conservan sus parámetros "
                                                                "anteriores."));
    return true;
  }
  const double alto = H - y1 - y2;
  // Length of the sloping glazing: x1 2.5, x2 1 and alto 2 give √(2.25 + 4) = 2.5.
  const double s = std::sqrt((x1 - x2) * (x1 - x2) + alto * alto);
  // The 0 or 1 in Ld and Li drops a side that the gallery does not have.
  const double aD = x1 * y1 * Ld, aI = x1 * y1 * Li;
  const double tD = (alto * (x1 + x2) * 0.5 + x1 * y2) * Ld, tI = (alto * (x1 + x2) * 0.5 + x1 * y2) * Li;
  const double R1 = 1.0 / ((Aop + Aw) * 5.7), R2 = 1.0 / ((Aop + Aw) * 2.0);
  const double R3 = 1.0 / ((0.19 * x1 + 4.31 * x2 + 2 * y1 + 2 * y2 + 4.31 * s) * W + (aD + aI + tD + tI) * 2.0);
  const double ro = R_opacoGal + kRse, rst = R_semitranspGal + kRse;
  // Floor, roof, opaque and glazed parts act in parallel, each as its area over its resistance.
  const double R4 =
      1.0 / ((x1 / (R_sueloGal + kRse) + x2 / (R_techoGal + kRse) + y1 / ro + (y2 + s) / rst) * W + (aD + aI) / ro +
             (tD + tI) / rst);
  // Delta to star: each arm is the product of the two adjacent resistances over the sum of the
  // three. R1 1, R2 2 and R3 3 give ra 0.33 and rb 0.5.
  const double D = R2 + R3 + R1;
  const double ra = R2 * R1 / D, rb = R3 * R1 / D;
  R_EV_GAL = f32(ra + rb + R4);
  double t = x1 - std::tan(0.872638888888889) * y1;
  // A tall y1 would make the length negative; at zero the floor's gain FI_2_ALPHA_V vanishes.
  if (t < 0) t = 0;
  FI_1_ALPHA_V = f32(static_cast<double>(g) * ALPHAInt * Aop);
  FI_2_ALPHA_V = f32(static_cast<double>(g) * ALPHASuelo * W * x1 * t);
  const double muro = R_MURO_BASE + 0.5;
  const double R5 = 1.0 / (Aop / muro + Aw / (R_VENTANA_BASE + 0.5));
  const double Ca = 1.0 / (R5 + ra), Cb = 1.0 / (R4 + rb);
  // Share of the outward path: conductances Ca 1 and Cb 4 give 0.8.
  B_ALPHA_V = f32(Cb / (Ca + Cb));
  double c1, c2, c3, c4;
  // Without windows 1 / Aw would be infinite, so the opaque area is treated as two equal halves: 1
  // / (2 × Aop / 2) = 1 / Aop, and likewise for 5.7.
  if (Aw > 0) {
    c1 = 1.0 / (2 * Aop), c2 = 1.0 / (5.7 * Aop), c3 = 1.0 / (2 * Aw), c4 = 1.0 / (5.7 * Aw);
  } else {
    c1 = c3 = 1.0 / Aop;
    c2 = c4 = 2.0 / (5.7 * Aop);
  }
  // Two more delta-to-star steps, the second using the d2 and d3 of the first, so their order
  // can't change.
  const double D1 = c1 + c2 + R3;
  const double d1 = c1 * c2 / D1, d2 = R3 * c2 / D1, d3 = c1 * R3 / D1;
  const double E = c3 + d3, D2 = c4 + d2 + E;
  const double f1 = E * d2 / D2, f2 = c4 * d2 / D2, f3 = c4 * E / D2;
  // The branches through R4 and R5 are in parallel, then in series with d1, f1 and the wall
  // itself; the outer inverse makes it a conductance.
  H_OP_ALPHA_V = f32(1.0 / (1.0 / (1.0 / (f2 + R4) + 1.0 / (f3 + R5)) + d1 + f1 + muro / Aop));
  // No gain on the opaque wall would mean dividing by zero, so the result is set to 0.
  ALPHA_V_GAL = FI_1_ALPHA_V == 0.0f
                    ? 0.0f
                    : f32((1.0 - B_ALPHA_V) * (static_cast<double>(FI_1_ALPHA_V) + FI_2_ALPHA_V) /
                          (static_cast<double>(R_EV_GAL) * H_OP_ALPHA_V * FI_1_ALPHA_V));
  G_ventanasGal = f32(static_cast<double>(g) * G_ventanasBase);
  // R_EV_GAL is for the whole gallery; multiplying by the base wall's area makes the coefficients
  // per unit of area.
  h_cv_ext = f32(0.84 / ((Aop + Aw) * R_EV_GAL));
  h_rv_ext = f32(0.16 / ((Aop + Aw) * R_EV_GAL));
  Confirma(antes);
  return true;
}

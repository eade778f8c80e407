/*
 * Models a glazing described only by shading coefficients and a conductance. The constructor picks
 * one of two fixed sets of optics and strips the surface films from the conductance to get the
 * glass resistance. Hourly fluxes scale those optics by the period's shading coefficient, and
 * surface temperatures come from a closed two-node balance. ClaveHoras gathers the stored state
 * behind the hourly optics into a comparable key.
 */
#include "engine/VidrioSimple.h"

#include <algorithm>
#include <cmath>

#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/HuellaBits.h"

namespace motor {

namespace {

// Values relative to normal incidence, in the order of kCosenos. This table serves both
// absorptance and transmittance in the first set of optics.
const float kAbsClaro[Vidrio::kPuntos] = {1, 0.999f, 0.997f, 0.993f, 0.983f,
                                          0.959f, 0.894f, 0.746f, 0.459f, 0};
const float kAbsOtro[Vidrio::kPuntos] = {1, 1, 1.01f, 1.03f, 1.05f, 1.1f, 1.21f, 1.47f, 1.65f, 0};
const float kTauOtro[Vidrio::kPuntos] = {1, 0.999f, 0.996f, 0.99f, 0.976f,
                                         0.946f, 0.873f, 0.691f, 0.352f, 0};

// Without a run the building does not count as the reference one, so the owner's multipliers
// apply.
bool esReferencia() {
  const Global2* g = Global2::DameInstancia();
  return g && g->tipoEdificio == "REFERENCIA";
}

}  // namespace

VidrioSimple::VidrioSimple(float sc, float scV, float C, float inclinacion, float hcExt,
                           float hrExt) {
  const float g = 0.86f * sc;
  absNormal.assign(1, 0.0f);
  absDifusa.assign(1, 0.0f);
  // The limit corresponds to sc of about 0.988: sc = 1 gives 0.86 and the first set, sc = 0.95
  // gives 0.817 and the second.
  if (g >= 0.85f) {
    std::copy(kAbsClaro, kAbsClaro + kPuntos, tablaAbs);
    std::copy(kAbsClaro, kAbsClaro + kPuntos, tablaTau);
    tauDifusa = 0.7457748f;
    absDifusa[0] = absInterior = 0.0845724f;
    tauNormal = 0.8342f;
    absNormal[0] = 0.0946f;
  } else {
    std::copy(kAbsOtro, kAbsOtro + kPuntos, tablaAbs);
    std::copy(kTauOtro, kTauOtro + kPuntos, tablaTau);
    tauDifusa = 0.6990252f;
    absDifusa[0] = absInterior = 0.1956803f;
    tauNormal = 0.79980004f;
    absNormal[0] = 0.2238905f;
  }
  const ValoresPorDefecto& d = entorno::defectos();
  hce = hcExt > 0.0f ? hcExt : d.hcExt;
  hre = hrExt > 0.0f ? hrExt : d.hrExt;
  // Tilt arrives in radians: 1.5708 becomes 90 degrees and takes the vertical inner films.
  const float grados = static_cast<float>(inclinacion * 57.295827908797776);
  const bool vertical = (grados >= 60.0f && grados <= 150.0f) || (grados >= 210.0f && grados <= 300.0f);
  hci = vertical ? d.hcInt : d.hcIntHor;
  hri = vertical ? d.hrInt : d.hrIntHor;
  hInterior = hci + hri;
  // A conductance of 0 or less would make every later division meaningless.
  entorno::comprobar(C > 0.0f, "Error en Vidrio Simple, GLASS-CONDUCTANCE debe ser positiva");
  // The films must be settled before this step, as C includes them. With C = 3, outer films of 20
  // and inner films of 8, 0.3333 - 0.05 - 0.125 leaves 0.1583. A C above what the films alone
  // allow turns negative and fails the next check.
  resistenciaVidrio = 1.0f / C - 1.0f / (hce + hre) - 1.0f / hInterior;
  entorno::comprobar(resistenciaVidrio >= 0.0f, "Error en Vidrio Simple, U demasiado alto");
  if (!(sc > 0.0f)) sc = 0.001f;
  if (!(scV > 0.0f)) scV = 0.001f;
  scInvierno = scActual = sc;
  scVerano = scV;
  conductancia = C;
}

VidrioSimple::~VidrioSimple() = default;

// The grid descends, so k stops at the first cosine not above x. For x = 0.9 that is k = 3,
// between 0.939693 and 0.866025. The clamp gives angles beyond 90 degrees the last entry, 0.
float VidrioSimple::InterpolaTabla(float x, const float* tabla) {
  x = std::clamp(x, 0.0f, 1.0f);
  int k = 1;
  while (k < kPuntos - 1 && kCosenos[k] > x) ++k;
  return tabla[k - 1] + (tabla[k] - tabla[k - 1]) * (x - kCosenos[k - 1]) / (kCosenos[k] - kCosenos[k - 1]);
}

float VidrioSimple::DameAbsortanciaNormal() { return InterpolaTabla(1.0f, tablaAbs) * absNormal[0]; }

void VidrioSimple::optica(float c, float* alfa, float* tau) const {
  float a = InterpolaTabla(c, tablaAbs) * absNormal[0];
  float t = std::min(InterpolaTabla(c, tablaTau) * tauNormal, 1.0f);
  // Any excess over 1 is taken from absorptance, leaving transmittance as it is. The second set
  // needs this even at normal incidence: 0.2239 + 0.7998 exceeds 1, so absorptance drops to
  // 0.2002.
  if (a + t > 1.0f) a = 1.0f - t;
  *alfa = a;
  *tau = t;
}

void VidrioSimple::PonAnguloIncidencia(float angulo) {
  const float c = std::cos(angulo * 0.017453292f);
  tauDirecta = std::min(InterpolaTabla(c, tablaTau) * tauNormal, 1.0f);
}

// Uses the current outer films but the default vertical inner ones, and overwrites hInterior with
// their sum; hci and hri keep their values.
float VidrioSimple::DameU() {
  const ValoresPorDefecto& d = entorno::defectos();
  hInterior = d.hcInt + d.hrInt;
  return 1.0f / (1.0f / (hce + hre) + resistenciaVidrio + 1.0f / hInterior);
}

void VidrioSimple::PonCoeficientesPelicula(float hcE, float hrE, float hcI, float hrI) {
  hce = hcE;
  hre = hrE;
  hci = hcI;
  hri = hrI;
  hInterior = hcI + hrI;
}

void VidrioSimple::CalculaHora(int hora, float angulo, float Ib, float Id, float Ig, float* fU,
                               float* a, float* t1, float* t2, float* tB, float* tD) {
  const bool calefaccion = esPeriodoCalefaccion(hora);
  scActual = calefaccion ? scInvierno : scVerano;
  const float c = std::cos(angulo * 0.017453292f);
  float F = scActual;
  float u = 1.0f;
  // The reference building ignores the owner's multipliers. Otherwise a coefficient of 0.5 with a
  // multiplier of 0.8 gives F = 0.4.
  if (!esReferencia()) {
    F = scActual * (calefaccion ? multiplicadores[0] : multiplicadores[1]);
    u = calefaccion ? multiplicadores[2] : multiplicadores[3];
  }
  float alfa = 0.0f, tau = 0.0f;
  optica(c, &alfa, &tau);
  // Kept without F, unlike the beam flux.
  tauDirecta = tau;
  *tB = Ib * tau * F;
  *tD = Id * tauDifusa * F;
  *t1 = 0.0f;
  *t2 = Ig * tauDifusa * F;
  *a = (Ib * alfa + Id * absDifusa[0] + Ig * absInterior) * F;
  *fU = u;
}

// The key must cover every stored or run value that CalculaHora reads; a new input there has to be
// added here, or different glazings could share a key. On false nothing has been appended.
bool VidrioSimple::ClaveHoras(std::vector<std::uint32_t>& clave, int horas) const {
  if (absNormal.empty() || absDifusa.empty()) return false;
  for (float x : {scInvierno, scVerano, multiplicadores[0], multiplicadores[1], multiplicadores[2], multiplicadores[3],
                  absNormal[0], tauNormal, tauDifusa, absDifusa[0], absInterior})
    clave.push_back(bitsDe(x));
  anadeBits(clave, tablaAbs, kPuntos);
  anadeBits(clave, tablaTau, kPuntos);
  clave.push_back(esReferencia() ? 1u : 0u);
  std::uint32_t calefaccion = 0;  // 32 hours a word
  for (int h = 0; h < horas; ++h) {
    if (esPeriodoCalefaccion(h)) calefaccion |= 1u << (h % 32);
    // The last word may be partly filled: 40 hours give two words, the second using 8 bits.
    if (h % 32 == 31 || h == horas - 1) {
      clave.push_back(calefaccion);
      calefaccion = 0;
    }
  }
  return true;
}

void VidrioSimple::CalculaHoraSuperficies(int hora, float angulo, float Ib, float Id, float Ig,
                                          float Tao, float Tro, float Tai, float Tri, float* fU,
                                          float* a, float* t1, float* t2, float* tB, float* tD,
                                          float* Tso, float* Tsi) {
  CalculaHora(hora, angulo, Ib, Id, Ig, fU, a, t1, t2, tB, tD);
  CalculaTemperaturasSuperficie(angulo, Ib, Id, Tao, Tro, Ig, Tai, Tri, Tso, Tsi);
}

void VidrioSimple::CalculaTemperaturasSuperficie(float angulo, float Ib, float Id, float Tao,
                                                 float Tro, float Ii, float Tai, float Tri,
                                                 float* Tso, float* Tsi) {
  const float c = std::cos(angulo * 0.017453292f);
  float alfa = 0.0f, tau = 0.0f;
  optica(c, &alfa, &tau);
  tauDirecta = tau;
  const float So = alfa * Ib + absDifusa[0] * Id;
  const float Si = absInterior * Ii;
  const float Go = hce + hre, Gi = hci + hri, R = resistenciaVidrio;
  const float Qo = hce * Tao + hre * Tro + So;
  const float Qi = hci * Tai + hri * Tri + Si;
  // Multiplying the balance through by R avoids dividing by it, so R = 0 simply gives both
  // surfaces the same temperature. With Go = 20, Gi = 8, R = 0.1, 0 °C outside, 20 °C inside and
  // no sun, den is 44, Tso 3.64 and Tsi 10.91.
  const float den = Go * Gi * R + Go + Gi;
  *Tso = (Qo * (1.0f + Gi * R) + Qi) / den;
  *Tsi = (Qi * (1.0f + Go * R) + Qo) / den;
}

}  // namespace motor

/*
 * Steps the heat balance of a layer of water on a roof, carrying the water temperature from one
 * step to the next in temperaturas. PasoHorario adds up the solar gain from the depth polynomials,
 * the evaporation and spray losses, and the exchange with the outdoors through the cover, then
 * solves one linear equation for the new temperature. Steps must run in increasing order, because
 * each reads the entry that the one before it wrote. The two schedules scale the spray and the
 * cover hour by hour. Every second step also fills the trace and the evaporated water.
 */
#include "engine/WaterPondSurface.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/NumeroC.h"
#include "engine/Directorios.h"
#include "engine/EntornoMotor.h"
#include "engine/LeerBDL.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/WaterRadiator.h"

namespace motor {

WaterPondSurface::WaterPondSurface() = default;

// The body reads the member nombre, since n has already been moved from. DirectaAbsorbida and
// DirectaTransmitida take the logarithm of the depth, so they rely on the check made here.
WaterPondSurface::WaterPondSurface(float radio, float prof, float altura, float agua, std::vector<float> rociado,
                                   std::vector<float> cubierta, float tr, float th, float co, bool aire, float emis,
                                   std::string n, float t0, float dt, float t02, float hRef, std::vector<int> vecinos)
    : nombre(std::move(n)),
      espaciosRetorno(std::move(vecinos)),
      radioGota(radio),
      profundidad(prof),
      alturaRociado(altura),
      aguaRociada(agua),
      horarioRociado(std::move(rociado)),
      horarioCubierta(std::move(cubierta)),
      transmitanciaCubierta(tr),
      espesorCubierta(th),
      conductividadCubierta(co),
      aireBajoCubierta(aire),
      emisividad(emis),
      complementoEmisividad(1.0f - emis),
      temperaturaInicial(t0),
      temperaturaInicial2(t02),
      conveccionReferencia(hRef),
      pasoTiempo(dt) {
  // The water's heat capacity and its optics need a depth.
  entorno::comprobar(prof > 0.0f, "ROOFPOND mal definido: " + nombre);
  // One entry per step of the run: 8760 hours with a step of 900 s give 35040. A step that is not
  // positive leaves the vector empty, and PasoHorario then starts from temperaturaInicial each
  // time.
  const int pasos = dt > 0.0f ? int(std::lround(double(std::max(entorno::numHoras(), 0)) * 3600.0 / dt)) : 0;
  temperaturas.assign(size_t(std::max(pasos, 0)), t0);
  if (espaciosRetorno.empty()) espaciosRetorno.push_back(-1);
  abreTraza();
}

// The delegated constructor finishes first, so the object already counts as built when the
// radiator is set up: an exception leaving this body still runs the destructor, which closes the
// trace.
WaterPondSurface::WaterPondSurface(float radio, float prof, float altura, float agua, std::vector<float> rociado,
                                   std::vector<float> cubierta, float tr, float th, float co, bool aire, float emis,
                                   std::string n, float t0, float dt, float t02, float hRef, std::vector<int> vecinos,
                                   const std::string& nombreRadiador)
    : WaterPondSurface(radio, prof, altura, agua, std::move(rociado), std::move(cubierta), tr, th, co, aire, emis,
                       std::move(n), t0, dt, t02, hRef, std::move(vecinos)) {
  const LeerBDL* principal = LeerBDL::DamePrincipal();
  entorno::comprobar(principal != nullptr, "No se encuentra: " + nombreRadiador);
  LeerBDL bloque(*principal, "WATER-RADIATOR", nombreRadiador);
  entorno::comprobar(bloque.DameTexto() != nullptr, "No se encuentra: " + nombreRadiador);
  radiadorPropio = std::make_unique<WaterRadiator>();
  // The name goes in before Lee, which puts it in its error message.
  radiadorPropio->nombre = nombreRadiador;
  radiadorPropio->Lee(bloque);
  radiador = radiadorPropio.get();
  tieneRadiador = true;
}

WaterPondSurface::~WaterPondSurface() {
  if (traza) std::fclose(traza);
  radiadorPropio.reset();  // closes the radiator's trace
}

void WaterPondSurface::abreTraza() {
  const std::string ruta = DameDirectorios()->DameRutaTmp("rp.txt");
  std::error_code ec;
  // The file is opened for appending, so an earlier trace has to go first; with the error code a
  // missing file throws nothing.
  std::filesystem::remove(ruta, ec);
  // The trace is for inspection only: when it cannot be written the run goes on.
  traza = std::fopen(ruta.c_str(), "ab+");
  if (traza) {
    std::fputs("Text\t Tradext\t Twetbulb\t Tin\t Twater\t \r\n", traza);
    std::fflush(traza);
  }
}

// An hour outside the series counts as 0, which means no spray or no cover.
float WaterPondSurface::valorHora(const std::vector<float>& serie, int hora) {
  return hora >= 0 && size_t(hora) < serie.size() ? serie[size_t(hora)] : 0.0f;
}

// Takes °C and shifts by 273, so the branches meet at t = 0. At 20 °C the result is about 2.3 kPa.
float WaterPondSurface::PresionSaturacion(float t) {
  const double T = double(t) + 273.0;
  double ln;
  if (T >= 273.0)
    ln = -5800.2206 / T + 1.3914993 - 0.04864024 * T + 4.1764768e-5 * T * T - 1.4452093e-8 * T * T * T +
         6.5459673 * std::log(T);
  else
    ln = -5674.5359 / T + 6.3925247 - 0.009677843 * T + 6.2215701e-7 * T * T + 2.0747825e-9 * T * T * T -
         9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T);
  return float(std::exp(ln));
}

// A quadratic in the cosine of the incidence angle whose coefficients are linear in the logarithm
// of the depth. For 1 m of water and normal incidence it gives 0.576, and DirectaTransmitida gives
// 0.360.
float WaterPondSurface::DirectaAbsorbida(float angulo) const {
  const float c = std::cos(angulo), l = std::log(profundidad);
  return c * c * (-0.0966f * l - 0.714f) + c * (0.144f * l + 1.0503f) + (0.0322f * l + 0.2394f);
}

float WaterPondSurface::DirectaTransmitida(float angulo) const {
  const float c = std::cos(angulo), l = std::log(profundidad);
  return c * c * (0.0913f * l - 0.3537f) + c * (-0.1358f * l + 0.5896f) + (-0.0303f * l + 0.124f);
}

float WaterPondSurface::DifusaAbsorbida() const {
  const float D = profundidad;
  return -0.144f * D * D + 0.3238f * D + 0.379f;
}

float WaterPondSurface::DifusaTransmitida() const {
  const float D = profundidad;
  return 0.1074f * D * D - 0.305f * D + 0.5252f;
}

float WaterPondSurface::SolarDirectaFondo(int hora, float angulo) const {
  return DirectaTransmitida(angulo) * (1.0f - valorHora(horarioCubierta, hora)) * transmitanciaCubierta;
}

float WaterPondSurface::SolarDifusaFondo(int hora) const {
  return DifusaTransmitida() * (1.0f - valorHora(horarioCubierta, hora)) * transmitanciaCubierta;
}

// A difference of 1 K gives 217.2; below about 0.1 K the lower bound holds, and above about 12.2 K
// the upper one.
float WaterPondSurface::CoeficienteConveccion(float tEstanque, float tAire) {
  const float h = 217.2f * std::cbrt(std::fabs(tEstanque - tAire));
  return std::clamp(h, 100.0f, 500.0f);
}

float WaterPondSurface::PerdidasAgua(int hora, float tw, float to, float tHumeda, float hr, float v, bool trazada) {
  // hr is a percentage. E turns negative when the outdoor vapour pressure exceeds that at the
  // water surface, and the water then gains heat.
  const float E = (PresionSaturacion(tw) - 0.01f * hr * PresionSaturacion(to)) * kTransferenciaMasa * kLatente /
                  ((to + 273.0f) * kConstanteVapor);
  float S = 0.0f;
  // Spray volume per second and m² of pond, with aguaRociada taken as pond depths per hour: 1 for
  // a depth of 0.5 m gives 0.000139 m/s.
  const float rociada = aguaRociada * profundidad * valorHora(horarioRociado, hora) / 3600.0f;
  if (rociada != 0.0f) {
    // Drops of no size reach the water at the wet bulb; no height gives them no time.
    float eficacia = alturaRociado > 0.0f ? 1.0f : 0.0f;
    if (radioGota > 0.0f) {
      const float h = alturaRociado;
      // Smaller drops or a greater height raise x, which brings the efficiency closer to 1.
      const float x = 0.73f * std::sqrt(h) * (0.2562f * std::sqrt(std::sqrt(v * v + h * 9.81f * 0.5f) * radioGota) + 0.0717f) /
                      (radioGota * radioGota);
      eficacia = 1.0f - std::exp(-x);
    }
    S = eficacia * rociada * kDensidadAgua * kCalorAgua * (tw - tHumeda);
  }
  // Heat over latent heat gives kg/s per m²; an untraced step sets the figure to 0.
  aguaEvaporada = trazada ? (E + S) / kLatente : 0.0f;
  return -E - S;
}

void WaterPondSurface::BalanceCubierta(int hora, float hc, float hr, float te, float tr, float* teq, float* u) const {
  // Both outdoor films merge into one towards a weighted temperature: hc 15 to air at 20 °C and hr
  // 5 to a radiant 0 °C give 20 W/m²K towards 15 °C.
  const float l = hc + hr;
  *teq = l != 0.0f ? (hc * te + hr * tr) / l : te;
  *u = l;
  if (valorHora(horarioCubierta, hora) == 0.0f) return;
  const float resistencia = conductividadCubierta != 0.0f ? espesorCubierta / conductividadCubierta : 0.0f;
  if (!aireBajoCubierta) {
    *u = 1.0f / (resistencia + 1.0f / l);
    return;
  }
  // The air gap under the cover: convection from the water to the gap air, radiation
  // across it, and the cover's conduction with the outdoor films in series.
  const float H = entorno::defectos().hrInt;
  const float uc = resistencia > 0.0f ? 1.0f / resistencia : 0.0f;
  const float serie = l + uc != 0.0f ? l * uc / (l + uc) : 0.0f;
  // Conductance left once the temperature of the cover is eliminated: hc 5, H 5 and serie 2 give
  // 10 - 25/12 = 7.92.
  const float v = hc + H - H * H / (hc + H + serie);
  const float ratio = l + uc != 0.0f ? uc / (l + uc) : 0.0f;
  *teq = (hc * te + (hc * te + (hc * te + hr * tr) * ratio) * H / (serie + hc + H)) / v;
  *u = v;
}

void WaterPondSurface::PasoHorario(int paso, int hora, float* tEstanque, float to, float trad, float tHumeda, float hr,
                                   float velocidad, float calorEntrada, float hc, float hrExt, float angulo,
                                   float difusa, float directa, float caudal, float tCirculada) {
  // The flag is read before it flips, so the first step is untraced and the second is traced.
  const bool trazada = escribeTraza;
  escribeTraza = !escribeTraza;
  const float tp = paso > 0 && size_t(paso - 1) < temperaturas.size() ? temperaturas[size_t(paso - 1)]
                                                                       : temperaturaInicial;
  const float cubierta = valorHora(horarioCubierta, hora);
  const float R = (1.0f - cubierta) * transmitanciaCubierta *
                  ((DirectaAbsorbida(angulo) + DirectaTransmitida(angulo)) * directa +
                   (DifusaAbsorbida() + DifusaTransmitida()) * difusa);
  // The losses use the old temperature tp, which keeps the equation for tw linear.
  const float perdidas = PerdidasAgua(hora, tp, to, tHumeda, hr, velocidad, trazada);
  float teq = to, U = 0.0f;
  BalanceCubierta(hora, hc, hrExt, to, trad, &teq, &U);
  const float C = profundidad * kDensidadAgua * kCalorAgua / pasoTiempo;
  const float N = kCalorAgua * caudal;
  const float den = C + U + N;
  // A mean weighted by C, U and N, plus the gains. With C 580, U 20, tp 20 and teq 14 and nothing
  // else, tw is 19.8.
  float tw = den != 0.0f ? (C * tp + U * teq + R + calorEntrada + perdidas + N * tCirculada) / den : tp;
  // The bounded value is the one stored, so the next step starts from it.
  tw = std::clamp(tw, kMinima, kMaxima);
  if (paso >= 0 && size_t(paso) < temperaturas.size()) temperaturas[size_t(paso)] = tw;
  if (tEstanque) *tEstanque = tw;
  if (trazada && traza) {
    const std::string linea =
        numeroc::formato("%2.2f\t %2.2f\t %2.2f\t %2.2f\t %2.2f\t \r\n", to, trad, tHumeda, tCirculada, tw);
    std::fputs(linea.c_str(), traza);
    std::fflush(traza);
  }
}

}  // namespace motor

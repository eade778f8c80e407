/*
 * Turns one AIR-RADIATOR block into an hourly outlet temperature. Lee reads the block, checks the
 * channel's dimensions and then derives the film coefficients once, so CalculaHora only combines
 * the stored hc, hr, hw and hs with the hour's two temperatures. A change to an input field after
 * Lee therefore needs those coefficients worked out again. The constructor opens the trace that
 * CalculaHora writes to.
 */
#include "engine/AirRadiator.h"

#include <cmath>
#include <filesystem>
#include <utility>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/Directorios.h"
#include "engine/EntornoMotor.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"

namespace motor {

namespace {
// sigma × 4 in the linearised long-wave exchange at 20 °C.
constexpr float kT3 = 293.15f * 293.15f * 293.15f;
constexpr float kSigma4 = 2.2712e-7f;
}  // namespace

AirRadiator::AirRadiator() {
  const std::string ruta = DameDirectorios()->DameRutaTmp("ar.txt");
  std::error_code ec;
  // The stream below opens in append mode, so an earlier run's trace has to go first; with the
  // error code a missing file does not throw.
  std::filesystem::remove(ruta, ec);
  // The trace is for inspection only: when it cannot be written the run goes on.
  traza.open(ruta, std::ios::binary | std::ios::app);
  if (traza) traza << "Text\t Tcielo\t Tin\t Tout \r\n" << std::flush;
}

AirRadiator::~AirRadiator() {
  if (traza.is_open()) traza.close();
}

void AirRadiator::Lee(const LeerBDL& bloque) {
  bloque.LeeReal("AIR-INPUT-TEMP", temperaturaEntrada);
  bloque.LeeReal("AIR-FLOW-WIDTH", caudalPorAncho);
  bloque.LeeReal("RADIATOR-LENGTH", longitud);
  const bool conAncho = bloque.LeeReal("RADIATOR-WIDTH", ancho) == 0;
  bloque.LeeReal("CHANNEL-THICKNESS", espesorCanal);
  for (auto [clave, campo] : {std::pair{"EMISIVITY-1", &emisividad1}, std::pair{"EMISIVITY-2", &emisividad2},
                               std::pair{"EMISIVITY-3", &emisividad3}, std::pair{"EMISIVITY-INT", &emisividadInterior}})
    if (bloque.LeeReal(clave, *campo) == 0)
      bloque.CompruebaRango(clave, *campo, 0.0, 1.0, "la emisividad va de más de 0 a 1", true);
  bloque.LeeReal("WIND-VELOCITY", velocidadViento);
  // Without a width the channel and the supply flow are undefined.
  entorno::comprobar(conAncho && ancho > 0.0f && espesorCanal > 0.0f,
                     "AIR-RADIATOR mal definido: " + nombre);
  std::string nombreHorario;
  if (bloque.LeeCadena("FUNCTION-SCHEDULE", nombreHorario) == 0) {
    const ListaSchedule* lista = ListaSchedule::DameInstancia();
    horario = lista ? lista->Busca(nombreHorario) : nullptr;
    entorno::comprobar(horario != nullptr, "No se encuentra: " + nombreHorario);
  }
  // These divide by the thickness and by the width plus thickness, hence after the check above.
  diametro = CalculaDiametroCanal();
  hc = CalculaConveccionCanal();
  hr = CalculaRadiacionInterior();
  hw = CalculaViento();
  hs = CalculaRadiacionCielo();
}

float AirRadiator::CalculaDiametroCanal() const {
  // Four times the section over the wetted perimeter: 0.02 m by 1 m gives 0.04 / 1.02 = 0.039 m.
  return 2.0f * espesorCanal * ancho / (espesorCanal + ancho);
}

float AirRadiator::CalculaVelocidad() const { return caudalPorAncho / (espesorCanal * 1.185f); }

float AirRadiator::CalculaConveccionCanal() const {
  const float dh = CalculaDiametroCanal();
  // With the default flow and thickness and a width of 1 m, the speed is 1.18 m/s, re about 3030,
  // nu about 12.2 and the result about 8.1 W/(m² K).
  const float re = CalculaVelocidad() * dh * 65359.477124183f;
  const float nu = 0.02f * std::pow(re, 0.8f);
  return nu * 0.026f / dh;
}

float AirRadiator::CalculaRadiacionInterior() const {
  // Exchange between two parallel plates of equal emissivity: 0.8 makes the divisor 1.5 and the
  // result about 3.8.
  return kT3 * kSigma4 / (2.0f / emisividadInterior - 1.0f);
}

float AirRadiator::CalculaViento() const {
  const float v = velocidadViento;
  // Exactly 4 m/s still takes the straight line: 3.8 × 4 + 5.7 = 20.9.
  return v > 4.0f ? 7.3f * std::pow(v, 0.8f) : 3.8f * v + 5.7f;
}

float AirRadiator::CalculaRadiacionCielo() const { return kT3 * kSigma4 * emisividad2 * 0.32f; }

void AirRadiator::CalculaHora(float ta, float ts) {
  const float c = caudalPorAncho * 1017.0f;
  const float l = longitud;
  const float k = hc * (hc + 2.0f * hr);
  const float den = 2.0f * c * (k + (hc + hr) * (hw + hs)) + l * k * (hw + hs);
  // Without flow hc, k and c are all zero, and so is den: the air then leaves at ta.
  temperaturaSalida = den != 0.0f ? ta - 2.0f * l * k * hs * (ta - ts) / den : ta;
  // The flag flips at each call, so the trace gets a line every second hour, starting with the
  // second.
  if (escribeTraza) {
    if (traza)
      traza << numeroc::formato("%2.2f\t %2.2f\t %2.2f\t %2.2f\r\n", ta, ts, ta,
                                temperaturaSalida)
            << std::flush;  // readable while the run goes on
    escribeTraza = false;
  } else {
    escribeTraza = true;
  }
}

void AirRadiator::DameValorHorario(const char* nombreValor, int hora, float* valor) const {
  if (!nombreValor || std::string_view(nombreValor) != "Funcionamiento") return;
  if (!horario) {
    *valor = 1.0f;
    return;
  }
  // An hour out of range leaves *valor as the caller had it.
  if (hora >= 0 && hora < entorno::numHoras()) *valor = horario[hora];
}

}  // namespace motor

/*
 * Works out how much heat a plate with water pipes gives off to the outdoor air and the sky, and
 * the temperature at which the water leaves. Lee reads the input once and derives a chain of
 * coefficients, each resting on the ones before it. PasoHorario then needs just the inlet
 * temperature, the air and the sky, so Lee has to come before the first step.
 */
#include "engine/WaterRadiator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/NumeroC.h"
#include "engine/Directorios.h"
#include "engine/EntornoMotor.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"

namespace motor {

namespace {
// About 5.72 W/m²K for an emissivity of 1, taken at 20 °C.
constexpr float kT3Sigma4 = 293.15f * 293.15f * 293.15f * 2.2712e-7f;  // linearised long-wave exchange
constexpr float kCpAgua = 4186.0f;
}  // namespace

WaterRadiator::WaterRadiator() {
  const std::string ruta = DameDirectorios()->DameRutaTmp("wr.txt");
  std::error_code ec;
  std::filesystem::remove(ruta, ec);
  // The trace is for inspection only: when it cannot be written the run goes on.
  traza = std::fopen(ruta.c_str(), "ab+");
  if (traza) {
    std::fputs("Text\t Tcielo\t Tin\t Tout \r\n", traza);
    std::fflush(traza);
  }
}

WaterRadiator::~WaterRadiator() {
  if (traza) std::fclose(traza);
}

void WaterRadiator::Lee(const LeerBDL& bloque) {
  bloque.LeeReal("WATER-INPUT-TEMP ", temperaturaEntrada);
  // LeeReal answers 0 when the key is there. The width is only checked: the plate area comes from
  // the pipes and their spacing.
  const bool conAncho = bloque.LeeReal("RADIATOR-WIDTH ", ancho) == 0;
  bloque.LeeReal("WATER-FLOW-WIDTH ", caudal);
  bloque.LeeEntero("N-PIPES-WIDTH ", numeroTubos);
  bloque.LeeReal("DISTANCE-PIPES ", distanciaTubos);
  bloque.LeeReal("RADIATOR-LENGTH ", longitud);
  bloque.LeeReal("EMISIVITY-1 ", emisividad1);
  bloque.LeeReal("EMISIVITY-2 ", emisividad2);
  bloque.LeeReal("EMISIVITY-3 ", emisividad3);
  bloque.LeeReal("ISOLANT-THICKNESS ", espesorAislante);
  bloque.LeeReal("ISOLANT-K ", conductividadAislante);
  bloque.LeeReal("EXTERIOR-PIPE-D", diametroExterior);
  bloque.LeeReal("INTERIOR-PIPE-D ", diametroInterior);
  bloque.LeeReal("PIPE-K ", conductividadTubo);
  bloque.LeeReal("WIND-VELOCITY ", velocidadViento);
  // Without a width, a water flow or pipes the plate cools nothing.
  entorno::comprobar(conAncho && ancho > 0.0f && caudal > 0.0f && diametroInterior > 0.0f && diametroExterior > 0.0f,
                     "WATER-RADIATOR mal definido: " + nombre);
  const std::string noche = "\"Night\"";
  const ListaSchedule* lista = ListaSchedule::DameInstancia();
  const float* horario = lista ? lista->Busca(noche) : nullptr;
  entorno::comprobar(horario != nullptr, "No se encuentra: " + noche);
  // Copies one value per hour of the run, so the schedule must hold at least that many.
  funcionamiento.assign(horario, horario + std::max(entorno::numHoras(), 0));

  // The order matters: UL needs hw and hr, the fin efficiency needs UL, and the last two factors
  // need all of these.
  velocidad = CalculaVelocidad();
  hw = CalculaConveccionViento();
  CalculaRadiacion(&hr, &hs);
  UL = CalculaCoeficientePerdidas();
  eficienciaAleta = CalculaEficienciaAleta();
  hf = CalculaConveccionInterior(&reynolds, &nusselt);
  factorEficiencia = CalculaFactorEficiencia();
  factorEvacuacion = CalculaFactorEvacuacion();
}

float WaterRadiator::CalculaVelocidad() const {
  return caudal / (3135.309468692f * diametroInterior * diametroInterior * 0.25f);
}

// A wind of 2 m/s gives 13.3, and 4 m/s itself still takes the linear branch.
float WaterRadiator::CalculaConveccionViento() const {
  const float v = velocidadViento;
  return v > 4.0f ? 7.3f * std::pow(v, 0.8f) : 3.8f * v + 5.7f;
}

void WaterRadiator::CalculaRadiacion(float* radiacion, float* cielo) const {
  *radiacion = kT3Sigma4 * (emisividad1 * kF1 + emisividad2 * kF2 + emisividad3 * kF3);
  *cielo = kT3Sigma4 * emisividad2 * kF2;
}

// The front loses hr + hw directly; the back loses the same through the insulation in series. The
// default values give about 18.4 + 1.8 = 20.3.
float WaterRadiator::CalculaCoeficientePerdidas() const {
  return hr + hw + 1.0f / (1.0f / (hw + hr) + espesorAislante / conductividadAislante);
}

float WaterRadiator::CalculaEficienciaAleta() const {
  const float m = std::sqrt(UL / (kConductividadPlaca * kEspesorPlaca));
  const float X = m * (distanciaTubos - diametroExterior) / 2.0f;
  // tanh(X)/X tends to 1 as X goes to 0, the case of pipes that touch, where the division would be
  // 0/0.
  return X != 0.0f ? std::tanh(X) / X : 1.0f;
}

float WaterRadiator::CalculaConveccionInterior(float* re, float* nu) const {
  *re = velocidad * diametroInterior * 1052631.57894736841f;
  *nu = turbulento ? 0.023f * std::pow(*re, 0.8f) * std::pow(kPrandtl, 0.333f) : 3.66f;
  return *nu * 0.604f / diametroInterior;
}

float WaterRadiator::CalculaFactorEficiencia() const {
  const float W = distanciaTubos, De = diametroExterior, Di = diametroInterior;
  return (1.0f / UL) / (W * (1.0f / (UL * (De + (W - De) * eficienciaAleta)) + kResistenciaUnion +
                             std::log(De / Di) / (6.283185308f * conductividadTubo) + 1.0f / (3.141592654f * Di * hf)));
}

float WaterRadiator::CalculaFactorEvacuacion() const {
  // The limit of the formula for a plate of no length, which would otherwise divide by a zero
  // area.
  if (longitud == 0.0f) return 1.0f;
  const float capacidad = caudal * kCpAgua;
  const float area = float(numeroTubos) * distanciaTubos * longitud;
  return capacidad / (area * UL) * (1.0f - std::exp(-area * factorEficiencia * UL / capacidad));
}

void WaterRadiator::PasoHorario(float ta, float ts) {
  const float ti = temperaturaEntrada;
  // Dividing hs by kF2 takes its weight out again and leaves the full exchange for emisividad2. A
  // positive result cools the water. The "Night" schedule is not consulted here.
  calor = ((ti - ta) * UL + (ta - ts) * hs / kF2) * float(numeroTubos) * distanciaTubos * longitud *
          factorEvacuacion;
  temperaturaSalida = ti - calor / (caudal * kCpAgua);
  // The flag starts false, so the first step just sets it and the second writes a line.
  if (escribeTraza) {
    if (traza) {
      const std::string linea = numeroc::formato("%2.2f\t %2.2f\t %2.2f\t %2.2f\r\n", ta, ts, ti, temperaturaSalida);
      std::fputs(linea.c_str(), traza);
      std::fflush(traza);  // readable while the run goes on
    }
    escribeTraza = false;
  } else {
    escribeTraza = true;
  }
}

}  // namespace motor

#pragma once
// A flat plate with water pipes exposed to the sky that cools water by night radiation
// and convection (a flat-plate collector run in reverse). A radiant cooling panel or a
// roof pond that names a WATER-RADIATOR creates one and lets it read its block; the zone
// air node sets the water inlet temperature and steps it once per time step.
#include <cstdio>
#include <string>
#include <vector>

namespace motor {

class LeerBDL;

class WaterRadiator {
 public:
  // Defaults; starts a fresh trace "wr.txt" in the temporary directory.
  WaterRadiator();
  virtual ~WaterRadiator();

  WaterRadiator(const WaterRadiator&) = delete;
  WaterRadiator& operator=(const WaterRadiator&) = delete;

  // Reads the WATER-RADIATOR block (an absent key keeps its value; RADIATOR-WIDTH is
  // required) and the operating schedule "Night", then derives the coefficients.
  void Lee(const LeerBDL& bloque);
  // One step against the outdoor air and sky temperatures (°C): heat removed and outlet.
  void PasoHorario(float tAire, float tCielo);
  virtual void CalculaHora(float tExterior, float tCielo) { PasoHorario(tExterior, tCielo); }

  // The derived values, in the order Lee computes them.
  float CalculaVelocidad() const;
  float CalculaConveccionViento() const;
  void CalculaRadiacion(float* hr, float* hs) const;
  float CalculaCoeficientePerdidas() const;
  float CalculaEficienciaAleta() const;
  float CalculaConveccionInterior(float* reynolds, float* nusselt) const;
  float CalculaFactorEficiencia() const;
  float CalculaFactorEvacuacion() const;

  std::string nombre;                  // quotes included
  float temperaturaEntrada = 22.0f;    // WATER-INPUT-TEMP, °C (the node sets it from a pond)
  float ancho = 0.0f;                  // RADIATOR-WIDTH, m (required)
  float caudal = 0.231f;               // WATER-FLOW-WIDTH, kg/s
  int numeroTubos = 15;                // N-PIPES-WIDTH
  float distanciaTubos = 0.2f;         // DISTANCE-PIPES, m
  float longitud = 10.0f;              // RADIATOR-LENGTH, m
  float emisividad1 = 0.9f, emisividad2 = 0.9f, emisividad3 = 0.9f;  // EMISIVITY-1..3
  float espesorAislante = 0.02f;       // ISOLANT-THICKNESS, m
  float conductividadAislante = 0.04f;  // ISOLANT-K, W/(m K)
  float diametroExterior = 0.012f;     // EXTERIOR-PIPE-D, m
  float diametroInterior = 0.01f;      // INTERIOR-PIPE-D, m
  float conductividadTubo = 30.0f;     // PIPE-K, W/(m K)
  float velocidadViento = 2.0f;        // WIND-VELOCITY, m/s
  std::vector<float> funcionamiento;   // the "Night" schedule, one value per hour of the run
  bool turbulento = true;              // the water flow in the pipes is taken as turbulent

  static constexpr float kEspesorPlaca = 0.02f;        // m
  static constexpr float kConductividadPlaca = 30.0f;  // W/(m K)
  static constexpr float kResistenciaUnion = 0.03f;
  static constexpr float kPrandtl = 6.5f;
  static constexpr float kF1 = 0.14f, kF2 = 0.32f, kF3 = 0.54f;  // weights of the emissivities

  // Derived values.
  float velocidad = 0.0f;                 // water, m/s
  float hw = 0.0f, hr = 0.0f, hs = 0.0f;  // wind, radiation, sky, W/(m² K)
  float UL = 0.0f;                        // loss coefficient
  float eficienciaAleta = 0.0f;           // F
  float reynolds = 0.0f, nusselt = 0.0f, hf = 0.0f;
  float factorEficiencia = 0.0f;          // F'
  float factorEvacuacion = 0.0f;          // FR

  // Results of the last step.
  float calor = 0.0f;                     // heat removed, W
  float temperaturaSalida = 22.0f;        // water leaving, °C

 private:
  std::FILE* traza = nullptr;
  bool escribeTraza = false;
};

}  // namespace motor

#pragma once
// A layer of water on a roof (a roof pond), optionally covered by a movable cover,
// sprayed, and, in one variant, circulated through a water radiator. The roof element
// that names a ROOFPOND creates it; the zone air node steps it every time step and reads
// its water temperature, its evaporated water and the solar shares that reach the roof
// below the water. Each second step is traced in "rp.txt".
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace motor {

class WaterRadiator;

class WaterPondSurface {
 public:
  // Starts a fresh trace "rp.txt" in the temporary directory. vecinos are the spaces
  // whose radiant panels return water to the pond (one entry -1 when there is none).
  WaterPondSurface(float radioGota, float profundidad, float alturaRociado, float aguaRociada,
                   std::vector<float> horarioRociado, std::vector<float> horarioCubierta, float transmitanciaCubierta,
                   float espesorCubierta, float conductividadCubierta, bool aireBajoCubierta, float emisividad,
                   std::string nombre, float temperaturaInicial, float pasoTiempo, float temperaturaInicial2,
                   float conveccionReferencia, std::vector<int> vecinos);
  // The variant whose water circulates through the WATER-RADIATOR of that name: creates
  // it and lets it read its block (a missing block ends the run).
  WaterPondSurface(float radioGota, float profundidad, float alturaRociado, float aguaRociada,
                   std::vector<float> horarioRociado, std::vector<float> horarioCubierta, float transmitanciaCubierta,
                   float espesorCubierta, float conductividadCubierta, bool aireBajoCubierta, float emisividad,
                   std::string nombre, float temperaturaInicial, float pasoTiempo, float temperaturaInicial2,
                   float conveccionReferencia, std::vector<int> vecinos, const std::string& nombreRadiador);
  virtual ~WaterPondSurface();

  WaterPondSurface(const WaterPondSurface&) = delete;
  WaterPondSurface& operator=(const WaterPondSurface&) = delete;

  // One step: tEstanque receives the new water temperature.
  void PasoHorario(int paso, int hora, float* tEstanque, float tExterior, float tRadiante, float tHumeda,
                   float hrExterior, float velocidadRociado, float calorEntrada, float hc, float hr, float angulo,
                   float difusa, float directa, float caudalCirculado, float temperaturaCirculada);
  // Shares of the direct (incidence angle in radians) and diffuse radiation that reach
  // the roof below the water in that hour.
  float SolarDirectaFondo(int hora, float angulo) const;
  float SolarDifusaFondo(int hora) const;
  // 217.2 |tEstanque - tAire|^(1/3), bounded to 100..500 W/m²K.
  static float CoeficienteConveccion(float tEstanque, float tAire);
  // Saturation pressure of water vapour, Pa (over ice below 0 °C).
  static float PresionSaturacion(float t);

  // What the zone air node calls.
  virtual void CalculaPaso(int paso, int hora, float* tEstanque, float tAire, float tRadiante, float tHumeda,
                           float hrExterior, float factor, float conduccion, float hc, float hr, float angulo,
                           float difusa, float directa, float caudalRetorno, float temperaturaRetorno) {
    PasoHorario(paso, hora, tEstanque, tAire, tRadiante, tHumeda, hrExterior, factor, conduccion, hc, hr, angulo,
                difusa, directa, caudalRetorno, temperaturaRetorno);
  }
  virtual float DameFactorDirecta(int hora, float angulo) { return SolarDirectaFondo(hora, angulo); }
  virtual float DameFactorDifusa(int hora) { return SolarDifusaFondo(hora); }
  virtual float DameCoeficiente(float tEstanque, float tAire) { return CoeficienteConveccion(tEstanque, tAire); }

  // Parts of the step.
  // Shares of the direct radiation absorbed in the water and passed to the bottom.
  float DirectaAbsorbida(float angulo) const;
  float DirectaTransmitida(float angulo) const;
  float DifusaAbsorbida() const;
  float DifusaTransmitida() const;
  // Evaporation and spray losses of the water (W/m², negative), with the evaporated
  // water on traced steps.
  float PerdidasAgua(int hora, float tAgua, float tExterior, float tHumeda, float hrExterior, float velocidad,
                     bool trazada);
  // Equivalent outdoor temperature and conductance over the water, with or without cover.
  void BalanceCubierta(int hora, float hc, float hr, float tExterior, float tRadiante, float* tEquivalente,
                       float* conductancia) const;

  static constexpr float kDensidadAgua = 1000.0f;      // kg/m³
  static constexpr float kCalorAgua = 4180.0f;         // J/(kg K)
  static constexpr float kTransferenciaMasa = 0.00938f;
  static constexpr float kConstanteVapor = 461.89f;    // J/(kg K)
  static constexpr float kLatente = 2501000.0f;        // J/kg
  static constexpr float kMinima = 10.0f, kMaxima = 50.0f;  // bounds of the water, °C

  std::vector<float> temperaturas;  // water temperature per step of the run
  std::string nombre;
  std::vector<int> espaciosRetorno;  // spaces that return water to the pond
  float radioGota = 0.0f;            // DROP-RADIUS, m
  float profundidad = 0.0f;          // DEPTH, m
  float alturaRociado = 0.0f;        // SPRAY-HEIGHT, m
  float aguaRociada = 0.0f;          // WCH
  std::vector<float> horarioRociado, horarioCubierta;  // WCH-SCH, COVER-SCH (1 = covered)
  float transmitanciaCubierta = 1.0f;  // COVER-TR
  float espesorCubierta = 0.0f;        // COVER-TH, m
  float conductividadCubierta = 1.0f;  // COVER-CO, W/(m K)
  bool aireBajoCubierta = false;       // COVER-AIR = YES
  float emisividad = 0.9f, complementoEmisividad = 0.1f;
  float temperaturaInicial = 20.0f, temperaturaInicial2 = 20.0f;
  float conveccionReferencia = 100.0f;
  float pasoTiempo = 3600.0f;          // s

  float aguaEvaporada = 0.0f;         // of the last traced step, per m² of pond
  bool tieneRadiador = false;
  WaterRadiator* radiador = nullptr;  // owned through radiadorPropio

 protected:
  // A pond with the built-in values and no trace, for stand-ins.
  WaterPondSurface();

 private:
  void abreTraza();
  static float valorHora(const std::vector<float>& serie, int hora);

  std::unique_ptr<WaterRadiator> radiadorPropio;
  std::FILE* traza = nullptr;
  bool escribeTraza = false;
};

}  // namespace motor

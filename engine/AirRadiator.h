#pragma once
// Night-cooling roof radiator: outdoor air blown through a flat channel under a plate
// that radiates to the sky leaves cooler. The outlet temperature comes from a closed
// steady balance of the channel; the zone air node reads the outlet temperature and the
// supply flow (caudalPorAncho × ancho, kg/s).
#include <fstream>
#include <string>

namespace motor {

class LeerBDL;

class AirRadiator {
 public:
  // Defaults; starts a fresh trace "ar.txt" in the temporary directory.
  AirRadiator();
  ~AirRadiator();

  AirRadiator(const AirRadiator&) = delete;
  AirRadiator& operator=(const AirRadiator&) = delete;

  // Reads the AIR-RADIATOR block and derives the film coefficients. RADIATOR-WIDTH is
  // required, and a named schedule must exist (otherwise the run ends, exit code 3).
  void Lee(const LeerBDL& bloque);
  // One hour: outdoor air temperature and sky temperature (°C).
  void CalculaHora(float tExterior, float tCielo);
  // "Funcionamiento": the schedule's value of the hour; any other name writes nothing.
  void DameValorHorario(const char* nombre, int hora, float* valor) const;

  float CalculaDiametroCanal() const;
  float CalculaVelocidad() const;
  float CalculaConveccionCanal() const;
  float CalculaRadiacionInterior() const;
  float CalculaViento() const;
  float CalculaRadiacionCielo() const;

  std::string nombre;
  float temperaturaEntrada = 25.0f;   // AIR-INPUT-TEMP (kept, the inlet is outdoor air)
  float caudalPorAncho = 0.028f;      // AIR-FLOW-WIDTH, kg/(s m)
  float longitud = 10.0f;             // RADIATOR-LENGTH, m
  float ancho = 0.0f;                 // RADIATOR-WIDTH, m (required)
  float espesorCanal = 0.02f;         // CHANNEL-THICKNESS, m
  float emisividad1 = 0.9f;           // EMISIVITY-1 (kept)
  float emisividad2 = 0.9f;           // EMISIVITY-2, atmospheric-window band
  float emisividad3 = 0.9f;           // EMISIVITY-3 (kept)
  float emisividadInterior = 0.8f;    // EMISIVITY-INT
  float velocidadViento = 2.0f;       // WIND-VELOCITY, m/s
  const float* horario = nullptr;     // FUNCTION-SCHEDULE; none = runs every hour

  float diametro = 0.0f;              // equivalent diameter of the channel, m
  float hc = 0.0f, hr = 0.0f, hw = 0.0f, hs = 0.0f;  // W/(m² K)

  float temperaturaSalida = 0.0f;     // outlet of the last hour, °C

 private:
  std::ofstream traza;
  bool escribeTraza = false;
};

}  // namespace motor

#pragma once
// The operating conditions of a space (one SPACE-CONDITIONS block): internal gains,
// infiltration, furniture and peak-load weights, as hourly series of the run.
#include <cstdint>
#include <string>
#include <vector>

namespace motor {

class LeerBDL;

class CondicionesOperacionales {
 public:
  // The default conditions: no internal gains.
  CondicionesOperacionales();
  // One block read through its sub-reader; nombre is its quoted name.
  CondicionesOperacionales(const LeerBDL& bloque, std::string nombre);
  virtual ~CondicionesOperacionales();

  CondicionesOperacionales(const CondicionesOperacionales&) = delete;
  CondicionesOperacionales& operator=(const CondicionesOperacionales&) = delete;

  std::string nombre;
  std::uint8_t infiltracionRenovaciones = 0;  // infiltration given in air changes
  float infiltracion = 0.0f;
  std::vector<float> temperaturaHoraria;
  const float* humedadHoraria = nullptr;
  std::vector<float> ocupantesSensibleHorario;
  std::vector<float> iluminacionHoraria;
  std::vector<float> equiposSensibleHorario;
  std::vector<float> infiltracionHoraria;
  std::vector<float> gananciaConvectivaHoraria;
  std::vector<float> latenteHorario;
  std::vector<float> ceros;    // absent schedules refer to these
  std::vector<float> mitades;  // 0.5 in every hour
  float repartoOcupantes = 0.0f, repartoIluminacion = 0.0f, repartoEquipos = 0.0f;
  float latenteOcupante = 0.0f, sensibleOcupante = 0.0f;
  float fraccionLatenteEquipos = 0.0f, fraccionSensibleEquipos = 1.0f;
  float ponderacionCalefaccion = 1.0f, ponderacionRefrigeracion = 1.0f;
  const float* horarioOcupacion = nullptr;
  const float* horarioIluminacion = nullptr;
  const float* horarioEquipos = nullptr;
  const float* horarioInfiltracion = nullptr;
  float fraccionSolarSuelo = 0.0f, fraccionMobiliario = 0.0f, pesoMobiliario = 0.0f;
  float gananciaSensibleMedia = 0.0f;
  std::uint8_t ocupacionAbsoluta = 0, iluminacionAbsoluta = 0, equiposAbsolutos = 0;
  float potenciaIluminacion = 0.0f;
  std::string tipoIluminacion = "SUS-FLUOR";
  std::uint8_t metodoInfiltracion = 2;

  int NumeroHoras() const { return static_cast<int>(ceros.size()); }

 private:
  void iniciaPorDefecto();
  void calculaSeries(float basePersonas, float potenciaEquipos);
};

}  // namespace motor

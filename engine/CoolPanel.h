#pragma once
// Radiant cooling panel: an interior partition between two spaces with water pipes
// inside, a three-node element (its two faces and the water circuit) whose conduction
// is given by user transfer functions. Each step the zone air node hands it the two
// boundary temperatures; the panel eliminates the water node and reports the water's
// outlet temperature.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/ElementoND.h"

namespace motor {

class LeerBDL;

class CoolPanel : public ElementoND {
 public:
  // Reads the COOL-PANEL block named like the element (and its transfer functions)
  // from the run's main reader; nombresZonas are the building's zone names in order.
  CoolPanel(const std::string& nombre, int nodos, const float* areas, const int* codigosCara,
            const std::vector<std::string>& nombresZonas);
  CoolPanel(const LeerBDL& descripcion, const std::string& nombre, int nodos, const float* areas,
            const int* codigosCara, const std::vector<std::string>& nombresZonas);
  ~CoolPanel() override;

  float DameConductanciaNodos(int i, int j) override;
  float DameTerminoNodo(int i) override;
  void PonTemperaturasNodos(int paso, float t0, float t1) override;
  void AvanzaPaso(int paso) override;
  float DameSalidaA() override { return caudalAgua; }
  float DameSalidaB() override;
  int DameIndiceEntrada() override { return zonaEntrada; }
  void PonEntrada(float tw) override { temperaturaAgua = tw; }
  void PonNumero(int n) override { numero = n; }

  void CalculaConductanciaAgua();
  void ActualizaCoeficientePelicula();
  void CalculaTemperaturaAgua();
  void CalculaFlujos();
  void CalculaTemperaturaSalida();

  std::string metodo = "TRANSFER_FUNCTION";
  std::vector<float> numeradores[3][3];
  std::vector<std::vector<float>> denominadores;
  float coeficientes[3][3] = {};
  float terminos[3] = {};
  float temperaturaAgua = 0.0f;   // °C
  float caudalAgua = 0.0f;        // kg/s
  float diametro = 0.0f;          // m
  float longitud = 0.0f;          // m
  float nTubos = 0.0f;
  float coefPelicula = 0.0f;      // W/m²K
  const float* horario = nullptr;  // none: the film runs every hour
  float coefPeliculaHora = 0.0f;
  float conductanciaAgua = 0.0f;  // W/K
  int zonaEntrada = -1;
  std::vector<float> salidaAgua;  // per step
  int numero = 0;
  int paso = 0;

 private:
  void lee(const LeerBDL& descripcion, const std::vector<std::string>& nombresZonas);
  void leeFuncionTransferencia(const LeerBDL& descripcion, const std::string& nombreFuncion);
  int posicion(int n) const { return n >= 1 ? n - 1 : 0; }
  float d() const { return conductanciaAgua - coeficientes[2][2]; }

  std::ofstream traza;
  bool trazaPendiente = false;
  // Owners of the devices the element's fields point to: a stop while the panel is
  // read frees them with it.
  std::unique_ptr<WaterRadiator> radiadorAguaPropio;
  std::unique_ptr<AirRadiator> radiadorAirePropio;
  std::unique_ptr<Pdec> pdecPropio;
};

}  // namespace motor

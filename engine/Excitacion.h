#pragma once
// The run's weather and what each exterior surface feels hour by hour. This part
// holds the climate read for the hours of the run and the site's clock/solar time
// converter.
#include <memory>
#include <string>
#include <vector>

#include "engine/Meteorologia.h"

namespace motor {

class Excitacion {
 public:
  Excitacion(const char* ficheroClima, int conSombras = 0);
  virtual ~Excitacion();

  // Allocates the hourly arrays and reads the climate file for the hours of the run
  // (packed binary for ".bin", else the text layout). A climate file that cannot be
  // read in full ends the run.
  void LeeClima();
  void LeeClimaBinario(const char* fichero, int primera, int ultima);
  void LeeClimaTexto(const char* fichero, int primera, int ultima);

  std::string ficheroClima;

  // Site.
  float latitud = 0.0f;
  float longitud = 0.0f;
  float altitud = 0.0f;  // third number of the text file's site line; 0 with the packed file
  float husoHorario = 0.0f;

  // One value per hour of the run, index 0 = the run's first hour.
  std::vector<float> temperaturaExterior;  // °C
  std::vector<float> temperaturaCielo;     // °C
  std::vector<float> directaHorizontal;    // W/m²
  std::vector<float> difusaHorizontal;     // W/m²
  std::vector<float> azimutSolar;          // degrees from south, west positive
  std::vector<float> cenitSolar;           // degrees
  std::vector<float> humedadAbsoluta;      // kg/kg
  std::vector<float> velocidadViento;      // m/s
  std::vector<float> direccionViento;      // degrees

  double gradosARadianes = 0.01745329251994;
  unsigned char modoAntiguo = 1;
  unsigned char conSombras = 0;

  std::unique_ptr<Meteorologia> meteorologia;

 private:
  void reservaSeries(int n);
};

}  // namespace motor

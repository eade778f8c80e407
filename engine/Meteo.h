#pragma once
// The whole climate year (8760 hours) for the monthly climate data of the
// minimum-requirements check.
#include <string>
#include <vector>

namespace motor {

class Meteo {
 public:
  Meteo();
  virtual ~Meteo();

  // Packed binary for ".bin", else the text layout. A file that cannot be read in
  // full ends the run.
  void Lee(const char* fichero);
  void LeeBinario(const char* fichero);
  void LeeTexto(const char* fichero);

  // Whether the last Lee read a whole year.
  bool Leido() const { return leido; }

  std::vector<float> temperatura;        // °C
  std::vector<float> humedadRelativa;    // %
  std::vector<float> directaHorizontal;  // W/m²
  std::vector<float> difusaHorizontal;   // W/m²
  std::vector<float> cenit;              // degrees
  std::vector<float> azimut;             // degrees
  std::vector<float> velocidadViento;    // m/s
  std::vector<float> direccionViento;    // degrees
  float latitud = 0.0f;
  float longitud = 0.0f;
  float husoHorario = 0.0f;
  int mes = 0, dia = 0, hora = 0;  // of the last record read

 private:
  bool leido = false;
};

}  // namespace motor

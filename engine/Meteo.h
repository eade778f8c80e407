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

  // Monthly climate of the year read (index 0 = January), the file read first when no
  // year is: degree-days below and above 20 °C, direct irradiation on the horizontal and
  // on eight vertical orientations (45 k degrees), diffuse horizontal irradiation (each
  // the sum of the hours over 24), the clearness sum and the daylight hours. Keeps the
  // monthly, January and annual means; the latitude becomes radians here and its
  // degrees are written to latitud.
  void DatosMensuales(const char* fichero, float* latitud, float gradosCalefaccion[12],
                      float gradosRefrigeracion[12], float directaHorizontal[12],
                      float directaVertical[8][12], float difusaHorizontal[12],
                      float claridad[12], float horasSol[12]);
  // Winter (December to February) and summer (June to September) climatic severity. A
  // season without daylight hours has a clearness ratio of 0.
  float SeveridadInvierno(const float gradosCalefaccion[12], const float claridad[12],
                          const float horasSol[12]) const;
  float SeveridadVerano(const float gradosRefrigeracion[12], const float claridad[12],
                        const float horasSol[12]) const;

  // Clear-sky direct normal irradiance of each month: A / exp(B / cos z).
  static const float kCieloClaroA[12];
  static const float kCieloClaroB[12];

  float temperaturaMensual[12] = {};   // °C
  float humedadMensual[12] = {};       // %
  float temperaturaEnero = 0.0f;
  float temperaturaAnual = 0.0f;
  float humedadEnero = 0.0f;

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
  bool latitudEnRadianes = false;
};

}  // namespace motor

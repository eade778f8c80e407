#pragma once
// The regulatory limits of one climate zone, read from the limit-table file: mean and
// maximum transmittances by element type, window limits by orientation and glazed share,
// solar-factor limits, window shares, window air permeability and the minimum surface
// temperature factors. Missing keys keep the built-in values below.
#include <string>

namespace motor {

class Tablas {
 public:
  // Orientation groups of the window tables and orientations of the solar factors.
  enum { kNorte = 0, kEsteOeste = 1, kSuresteSuroeste = 2, kSur = 3 };
  // Solar-factor levels, as in the key names.
  enum { kBajo = 0, kMedio = 1, kAlto = 2 };
  // Glazed-share bands: 0-10, 11-20, 21-30, 31-40, 41-50 and 51-60 %.
  static constexpr int kFranjas = 6;

  // zona: the climate-zone code (the ZONA object's name); fichero: the file's full path.
  // A missing zone or orientation object ends the run.
  Tablas(const std::string& zona, const std::string& fichero);
  ~Tablas();

  int porcentajeHuecosMaximo = 100;
  int porcentajeHuecosMaximoNorte = 100;
  float transmitanciaMediaCubierta = 0.5f;
  float transmitanciaMediaSuelos = 0.53f;
  float transmitanciaMediaMuros = 0.94f;
  float transmitanciaFija = 0.67f;
  float transmitanciaHuecosNorte = 5.7f;
  float factorSolarLucernarios = 0.32f;
  float transmitanciaMediaLucernarios = 0.5f;
  // [group north, east/west, south-east/south-west][row][share]; the file replaces row 0.
  float transmitanciaHuecos[3][4][kFranjas];
  // [orientation north, east/west, south-east/south-west, south][level][share].
  float factorSolarHuecos[4][3][kFranjas];
  float transmitanciaMaximaMedianeras = 1.0f;
  float transmitanciaMaximaMuros = 0.74f;
  float transmitanciaMaximaSuelos = 0.62f;
  float transmitanciaMaximaCubiertas = 0.46f;
  float transmitanciaMaximaHuecos = 3.1f;
  float permeabilidadMaximaHuecos = 27.0f;
  float fRsiMinimo[3] = {0.64f, 0.78f, 0.9f};
  float porcentajeMaximoVentanas[3] = {12.0f, 28.0f, 37.0f};
  float transmitanciaMaximaPonderada = 0.0f;
  float porcentajeMaximoPonderadoVentanas = 16.8f;

 private:
  void ponTablasInternas();
};

}  // namespace motor
